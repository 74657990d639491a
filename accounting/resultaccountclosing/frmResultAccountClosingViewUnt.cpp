// "Cancelación Cuentas Resultado": the server generates the year-end voucher that cancels
// the income and expense accounts of a fiscal year against the profit or loss accounts
// (or by cost centre). The three accounts are remembered per user: written on every run,
// before the call, and offered again the next time, whatever the company.
#include "accounting/resultaccountclosing/ResultClosingForm.h"
#include "accounting/resultaccountclosing/dmResultAccountClosingUnt.h"
#include "framework/clientruntime/RegisterUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace {

class TfrmResultAccountClosingView;

// The three accounts: the box (its name is the per-user value's), its caption, its
// name label and the parameter it fills.
struct AccountBox {
    const char* name;
    const char* caption;
    const char* label;
    const char* field;
};
const AccountBox kAccounts[] = {
    {"dbCuentaUtl", "&Utilidad (Patrimonio) :", "lbCuentaUtl", "CuentaUtl"},
    {"dbCuentaPrd", "&Perdida (Patrimonio) :", "lbCuentaPrd", "CuentaPrd"},
    {"dbCuentaGyP", "&Ganancias / Perdida :", "lbCuentaGyP", "CuentaGyP"},
};
const QString kRegisterProperty = QStringLiteral("Text");

TfrmResultAccountClosingView& yearEndForm(ProcessPanel& p);
void checkYear(ProcessPanel& p);
void fillYearEndParams(ProcessPanel& p, TTCPClient& cn);

const ProcessSpec kYearEnd{
    .formClass = "TfrmResultAccountClosingView",
    .caption = "Cancelación Cuentas Resultado",
    .page = " Cancelación Cuentas de Resultado ",
    .library = kResultAccountClosingBpl,
    .dataModule = [](QObject* o) { return new TdmResultAccountClosing(o); },
    .steps = {{.name = "acAceptar",
               .text = "Genera los asientos contables (documento contable) para cancelar las cuentas de resultado. El saldo de la "
                       "cancelación de las cuentas de resultado se registra contra la cuenta de utilidad o perdida .",
               .button = "&Aceptar",
               .checks = checkYear,
               .cls = "TContable",
               .method = "generarComprobanteCierre",
               .params = fillYearEndParams,
               .done = [](ProcessPanel& p, TClientDataSet& rows) { return static_cast<ResultClosingForm&>(p).reportVoucher(rows); },
               .reload = false}},
    .lookups = true,
};

class TfrmResultAccountClosingView : public ResultClosingForm {
public:
    explicit TfrmResultAccountClosingView(QObject* AOwner = nullptr) : ResultClosingForm(kYearEnd, AOwner) {}

    SpinEdit* edAnoFiscal = nullptr;
    LookupComboBox* dbCuenta[3] = {};
    CheckBox* cbCierrexCostos = nullptr;

    void doCreateForm(StringList& AParams) override
    {
        ResultClosingForm::doCreateForm(AParams);
        // Whatever way a run ends, the year has the focus again.
        action(0)->setExecuteHandler([this](Action&) {
            const FormHelpers::ScopeExit refocus([this] { edAnoFiscal->setFocus(); });
            run(0);
        });
        setFocusCtl(edAnoFiscal);
    }

protected:
    void buildChoices(int, QFormLayout& AForm) override
    {
        edAnoFiscal = new SpinEdit(this, QStringLiteral("edAnoFiscal"));
        edAnoFiscal->setRange(0, 9999);
        edAnoFiscal->setValueByCode(Clock::instance().now().date().year() - 1);
        AForm.addRow(QStringLiteral("Año &Fiscal :"), edAnoFiscal);
        addBranchRow(AForm);
        addDocumentRow(AForm);
        for (int i = 0; i < 3; ++i) {
            const AccountBox& a = kAccounts[i];
            dbCuenta[i] = new LookupComboBox(this, QLatin1String(a.name));
            dbCuenta[i]->setEditValue(ReadFromRegister(QLatin1String(a.name), kRegisterProperty));
            auto* nombre = new QLabel(this);
            nombre->setObjectName(QLatin1String(a.label));
            auto* row = new QHBoxLayout;
            row->addWidget(dbCuenta[i]);
            row->addWidget(nombre, 1);
            AForm.addRow(QString::fromUtf8(a.caption), row);
        }
        cbCierrexCostos = new CheckBox(QStringLiteral("Generar utilidad / perdida por centro de costo"), this,
                                       QStringLiteral("cbCierrexCostos"));
        AForm.addRow(QString(), cbCierrexCostos);
    }
    void bindMore(TFindCont2& AFind) override
    {
        for (int i = 0; i < 3; ++i) {
            AFind.BuscarCuenta(dbCuenta[i]);
            bindLookupCheck(*dbCuenta[i], findChild<QLabel*>(QLatin1String(kAccounts[i].label)), [&] {
                CodeCheck c = accountCheck(dbCuenta[i]->objectName(), {.notAuxiliary = AccountingTexts::CuentaSinMovimientos},
                                           QStringLiteral("getCuentaContableImpt"));
                c.labelObject = QLatin1String(kAccounts[i].label);
                c.labelField = QStringLiteral("NombreCuenta");
                return c;
            }());
        }
        // Leaving the year checks the branch again.
        edAnoFiscal->OnValidate = [this](QVariant&, QString& AError, bool& AFailed) {
            if (!edSucursal->OnValidate || isTearingDown())
                return;
            QVariant branch = edSucursal->text();
            edSucursal->OnValidate(branch, AError, AFailed);
        };
    }
};

TfrmResultAccountClosingView& yearEndForm(ProcessPanel& p)
{
    return static_cast<TfrmResultAccountClosingView&>(p);
}

void checkYear(ProcessPanel& p)
{
    TfrmResultAccountClosingView& f = yearEndForm(p);
    if (f.edAnoFiscal->Value() <= 0) {
        SetFocusControl(f.edAnoFiscal);
        throw AppError(QStringLiteral("No se ha especificado el año para la cancelación de cuentas de resultado"));
    }
    f.checkDocument();
}

// The record, then the accounts remembered, then the call's one parameter.
void fillYearEndParams(ProcessPanel& p, TTCPClient& cn)
{
    TfrmResultAccountClosingView& f = yearEndForm(p);
    TClientDataSet& params = f.startParams(f.cbCierrexCostos->Checked());
    params.FieldByName(QStringLiteral("AnoFiscal"))->SetAsInteger(f.edAnoFiscal->Value());
    for (int i = 0; i < 3; ++i)
        params.FieldByName(QLatin1String(kAccounts[i].field))->SetAsString(f.dbCuenta[i]->text().trimmed());
    params.Post();
    for (int i = 0; i < 3; ++i)
        SaveToRegister(QLatin1String(kAccounts[i].name), kRegisterProperty, f.dbCuenta[i]->text());
    cn.AddParam(QStringLiteral("Params"), &params);
}

} // namespace

QUORLA_REGISTER_FORM(TfrmResultAccountClosingView);
