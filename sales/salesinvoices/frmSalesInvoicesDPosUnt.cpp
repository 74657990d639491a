// The point of sale's editor of one line: its description and quantity. The price list,
// unit price and discount are kept on the dialog, hidden: choosing a list still works out
// the line's price and discount, and the rights say which of them could be changed.
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "sales/salesinvoices/SalesDialogKit.h"
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <climits>

class TfrmSalesInvoicesDPos : public SalesLineDialog {
public:
    explicit TfrmSalesInvoicesDPos(QObject* AOwner = nullptr)
        : SalesLineDialog(AOwner, QStringLiteral("frmSalesInvoicesDPos"), QStringLiteral("Cantidad"))
    {
        dbDescripcion = new TextEdit(tsProducto, QStringLiteral("dbDescripcion"));
        addCaption("&Descripción :", dbDescripcion);
        FGrid->addWidget(dbDescripcion, FRow++, 1, 1, 3);
        addQuantityEditors();
        // Kept hidden: the price list, the unit price and the discount.
        addPriceEditors();
        for (QWidget* w : FPriceWidgets)
            w->setVisible(false);
    }

    void doCreateForm(StringList& AParams) override
    {
        // The point of sale's lines first: the similar-price rule reads them.
        salesdlg::LineKey key = salesdlg::readLineKey(AParams);
        TClientDataSet* detalle = getClientDataSet(AParams, QStringLiteral("Detalle"));
        openLine(AParams, salesdlg::kPuntoVenta, [&](TdmSalesInvoices& dm) {
            dm.FRecordEdit = INT_MAX;
            salesdlg::copyLines(dm, detalle, key.operacion);
        });
        TdmBase* dm = dmData();
        const bool permitido = btAceptar->isEnabled();
        dbPrecioVta->setEnabled(permitido && dm->getPermiso(salesdlg::kPuntoVenta, QStringLiteral("PRC")));
        dbDescuento->setEnabled(permitido && dm->getPermiso(salesdlg::kPuntoVenta, salesdlg::kDescuentos));

        salesdlg::loadProductPrices(*dmLocal);
        salesdlg::fillPriceLists(*cbPrecioId, *dmLocal, true);
        TClientDataSet* line = dmLocal->tbRegistro;
        const auto text = [line](const char* f) { return FormHelpers::fieldText(line, QLatin1String(f)); };
        salesdlg::fillUnits(*dbUnidadVta, text("UnidadInv"), text("UnidadAlt1"), text("UnidadAlt2"), text("UnidadVta"));
        dbUnidadVta->setEnabled(false);
        bindLine({{dbDescripcion, "Descripcion"},
                  {dbCantidad, "Cantidad"},
                  {dbUnidadVta, "UnidadVta"},
                  {cbPrecioId, "PrecioId"},
                  {dbPrecioVta, "PrecioVta"},
                  {dbDescuento, "Descuento"}});
        hookPriceList();
        setFocusCtl(dbCantidad);
    }

    void checkLine() override { checkPrice(); }

    TextEdit* dbDescripcion = nullptr;
};

QUORLA_REGISTER_FORM(TfrmSalesInvoicesDPos);
