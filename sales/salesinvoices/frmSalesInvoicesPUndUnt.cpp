// The price list, unit price and discount of one line of a point-of-sale document. A
// cashier without the discount right is asked for a supervisor at once; the
// supervisor's consent frees the price and the discount whatever the cashier's rights.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "sales/salesinvoices/SalesDialogKit.h"
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

class TfrmSalesInvoicesPUnd : public SalesLineDialog {
public:
    explicit TfrmSalesInvoicesPUnd(QObject* AOwner = nullptr)
        : SalesLineDialog(AOwner, QStringLiteral("frmSalesInvoicesPUnd"), QStringLiteral("Cantidad"))
    {
        cbPrecioId = new ImageComboBox(tsProducto, QStringLiteral("cbPrecioId"));
        dbPrecioVta = new CalcEdit(tsProducto, QStringLiteral("dbPrecioVta"));
        dbPrecioVta->setDisplayFormat(QStringLiteral("#,##0.00"));
        dbDescuento = new CalcEdit(tsProducto, QStringLiteral("dbDescuento"));
        dbDescuento->setDisplayFormat(QStringLiteral("#,##0.00 %"));
        lbPrecioMin = new QLabel(QStringLiteral("Precio Mínimo :"), tsProducto);
        lbPrecioMin->setObjectName(QStringLiteral("lbPrecioMin"));
        lbValorMin = new QLabel(tsProducto);
        lbValorMin->setObjectName(QStringLiteral("lbValorMin"));
        addCaption("Lista Precios :", cbPrecioId);
        FGrid->addWidget(cbPrecioId, FRow++, 1, 1, 3);
        addCaption("Precio Unidad :", dbPrecioVta);
        FGrid->addWidget(dbPrecioVta, FRow, 1);
        FGrid->addWidget(lbPrecioMin, FRow, 2);
        FGrid->addWidget(lbValorMin, FRow++, 3);
        addCaption("Descuento (%) :", dbDescuento);
        FGrid->addWidget(dbDescuento, FRow++, 1);
        lbPrecioMin->setVisible(false);
        lbValorMin->setVisible(false);
    }

    void doCreateForm(StringList& AParams) override
    {
        openLine(AParams, salesdlg::kPuntoVenta);
        TdmBase* dm = dmData();
        const bool permitido = btAceptar->isEnabled();
        dbPrecioVta->setEnabled(permitido && dm->getPermiso(salesdlg::kPuntoVenta, QStringLiteral("PRC")));
        FPermisoDesc = dm->getPermiso(salesdlg::kPuntoVenta, salesdlg::kDescuentos);
        dbDescuento->setEnabled(permitido && FPermisoDesc);
        // Without the discount right a supervisor may free the price and the discount.
        if (!FPermisoDesc && salesdlg::authorize(*this, salesdlg::kDescuentos)) {
            setControlEnabled(tsProducto, true);
            dbCodigoProd->setEnabled(false);
            for (QWidget* w : std::initializer_list<QWidget*>{dbPrecioVta, dbDescuento, btAceptar})
                w->setEnabled(true);
        }

        salesdlg::loadProductPrices(*dmLocal);
        salesdlg::fillPriceLists(*cbPrecioId, *dmLocal, true);
        bindLine({{cbPrecioId, "PrecioId"}, {dbPrecioVta, "PrecioVta"}, {dbDescuento, "Descuento"}});
        cbPrecioId->OnChange = [this] { guarded([this] { PrecioIdChange(); }); };

        if (cbPrecioId->isEnabled() && cbPrecioId->Items().Count() > 0)
            setFocusCtl(cbPrecioId);
        else if (dbPrecioVta->isEnabled())
            setFocusCtl(dbPrecioVta);
        else if (dbDescuento->isEnabled())
            setFocusCtl(dbDescuento);
    }

    // A price list chosen: its price and discount for the line's unit.
    void PrecioIdChange() { salesdlg::applyPriceList(*dmLocal, cbPrecioId->editValue(), *lbPrecioMin, *lbValorMin); }

    void checkLine() override
    {
        VerificarRequerido(dbPrecioVta, QStringLiteral("No se ha especificado el precio de Venta"));
        if (dbPrecioVta->Value() < 0)
            RaiseException(dbPrecioVta, QStringLiteral("El valor especificado para el precio de Venta no es un valor válido"));
    }

    ImageComboBox* cbPrecioId = nullptr;
    CalcEdit* dbPrecioVta = nullptr;
    CalcEdit* dbDescuento = nullptr;
    QLabel* lbPrecioMin = nullptr;
    QLabel* lbValorMin = nullptr;

private:
    bool FPermisoDesc = false;
};

QUORLA_REGISTER_FORM(TfrmSalesInvoicesPUnd);
