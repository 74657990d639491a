// The quantity of one line of a sales document, changed without the line editor.
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "sales/salesinvoices/SalesDialogKit.h"
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

#include <QGridLayout>
#include <QGroupBox>

class TfrmSalesInvoicesCant : public SalesLineDialog {
public:
    explicit TfrmSalesInvoicesCant(QObject* AOwner = nullptr)
        : SalesLineDialog(AOwner, QStringLiteral("frmSalesInvoicesCant"), QStringLiteral("Cantidad"))
    {
        addQuantityEditors();
    }

    void doCreateForm(StringList& AParams) override
    {
        openLine(AParams, salesLibrary());
        dbUnidadVta->setEnabled(false);
        TClientDataSet* line = dmLocal->tbRegistro;
        const auto text = [line](const char* f) { return FormHelpers::fieldText(line, QLatin1String(f)); };
        salesdlg::fillUnits(*dbUnidadVta, text("UnidadInv"), text("UnidadAlt1"), text("UnidadAlt2"), text("UnidadVta"));
        bindLine({{dbCantidad, "Cantidad"}, {dbUnidadVta, "UnidadVta"}});
        setFocusCtl(dbCantidad);
    }

    void checkLine() override
    {
        VerificarRequerido(dbCantidad, QStringLiteral("No se ha especificado la Cantidad del producto"));
        if (dbCantidad->Value() < 0)
            RaiseException(dbCantidad, QStringLiteral("El valor especificado para Cantidad no es un valor válido"));
    }

};

QUORLA_REGISTER_FORM(TfrmSalesInvoicesCant);
