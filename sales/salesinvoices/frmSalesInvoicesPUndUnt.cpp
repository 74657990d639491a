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
        addPriceEditors();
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
            // The consent frees the price and the discount only: the price list keeps what
            // the cashier's rights give it, and its caption with it.
            cbPrecioId->setEnabled(permitido);
            for (QLabel* l : tsProducto->findChildren<QLabel*>())
                if (l->buddy() == cbPrecioId)
                    l->setEnabled(permitido);
        }

        salesdlg::loadProductPrices(*dmLocal);
        salesdlg::fillPriceLists(*cbPrecioId, *dmLocal, true);
        bindLine({{cbPrecioId, "PrecioId"}, {dbPrecioVta, "PrecioVta"}, {dbDescuento, "Descuento"}});
        hookPriceList();

        if (cbPrecioId->isEnabled() && cbPrecioId->Items().Count() > 0)
            setFocusCtl(cbPrecioId);
        else if (dbPrecioVta->isEnabled())
            setFocusCtl(dbPrecioVta);
        else if (dbDescuento->isEnabled())
            setFocusCtl(dbDescuento);
    }

    void checkLine() override { checkPrice(); }

private:
    bool FPermisoDesc = false;
};

QUORLA_REGISTER_FORM(TfrmSalesInvoicesPUnd);
