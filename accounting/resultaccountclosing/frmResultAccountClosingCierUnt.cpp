// "Cancelación Traslado de Costos": the server generates the voucher that cancels the cost
// accounts of a period, as the accounts are set up, by the closing type chosen (and by cost
// centre when asked).
#include "accounting/resultaccountclosing/ResultClosingForm.h"
#include "accounting/resultaccountclosing/dmResultAccountClosingUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/periods/PeriodCombo.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Editors.h"

#include <QFormLayout>

namespace {

class TfrmResultAccountClosingCier;
TfrmResultAccountClosingCier& costForm(ProcessPanel& p);
void checkCostChoices(ProcessPanel& p);
void fillCostParams(ProcessPanel& p, TTCPClient& cn);

const ProcessSpec kCostTransfer{
    .formClass = "TfrmResultAccountClosingCier",
    .caption = "Cancelación Traslado de Costos",
    .page = "Traslado de Costos",
    .library = kResultAccountClosingBpl,
    .dataModule = [](QObject* o) { return new TdmResultAccountClosing(o); },
    .steps = {{.name = "acAceptar",
               .text = "Genera los asientos contables (documento contable) para cancelar las cuentas de Costos. El saldo de la "
                       "cancelación de las cuentas de Costos se registra de acuerdo a la parametrización de las cuentas.",
               .button = "&Aceptar",
               .checks = checkCostChoices,
               .cls = "TContable",
               .method = "generarComprobanteCostos",
               .params = fillCostParams,
               .done = [](ProcessPanel& p, TClientDataSet& rows) { return static_cast<ResultClosingForm&>(p).reportVoucher(rows); },
               .reload = false}},
    .lookups = true,
};

class TfrmResultAccountClosingCier : public ResultClosingForm {
public:
    explicit TfrmResultAccountClosingCier(QObject* AOwner = nullptr) : ResultClosingForm(kCostTransfer, AOwner) {}

    ImageComboBox* cbPeriodoId = nullptr;
    ImageComboBox* cbCierreId = nullptr;
    CheckBox* cbCierrexCostos = nullptr;

protected:
    void buildChoices(int, QFormLayout& AForm) override
    {
        cbPeriodoId = new ImageComboBox(this, QStringLiteral("cbPeriodoId"));
        AForm.addRow(QStringLiteral("&Periodo :"), cbPeriodoId);
        addDocumentRow(AForm);
        cbCierreId = new ImageComboBox(this, QStringLiteral("cbCierreId"));
        AForm.addRow(QStringLiteral("&Tipo de cierre :"), cbCierreId);
        cbCierrexCostos =
            new CheckBox(QStringLiteral("Generar Cierre por centro de costo"), this, QStringLiteral("cbCierrexCostos"));
        AForm.addRow(QString(), cbCierrexCostos);
        addBranchRow(AForm);
        setFocusCtl(cbPeriodoId);
    }
    // One reply: the closing types as its result, the periods as "Periodos", listed from
    // the server's last row (the latest) to its first; no closing type is chosen for the user.
    void load() override
    {
        TdmResultAccountClosing& d = dm();
        {
            TTCPClientCall call(svrCont(), QStringLiteral("getCierresContables"), QStringLiteral("TContable"));
            call->getDataSet(d.tbCierres, nullptr, QStringLiteral("result"), true);
            call->getDataSet(d.tbPeriodo, nullptr, QStringLiteral("Periodos"), false);
        }
        PeriodCombo::fill(*cbPeriodoId, *d.tbPeriodo,
                          {.order = PeriodCombo::Order::LatestFirst, .emptyText = {}, .valueField = QStringLiteral("periodoId")});
        FormHelpers::fillImageCombo(cbCierreId, d.tbCierres, QStringLiteral("NombreCie"), QStringLiteral("CierreId"));
        cbCierreId->setItemIndex(-1);
    }
};

TfrmResultAccountClosingCier& costForm(ProcessPanel& p)
{
    return static_cast<TfrmResultAccountClosingCier&>(p);
}

void checkCostChoices(ProcessPanel& p)
{
    TfrmResultAccountClosingCier& f = costForm(p);
    if (!PeriodCombo::hasPeriod(*f.cbPeriodoId)) {
        SetFocusControl(f.cbPeriodoId);
        throw AppError(QStringLiteral("No se ha especificado el periodo para la cancelación de cuentas"));
    }
    f.checkDocument();
    // A transfer of no closing type would leave the server to guess which accounts it cancels.
    if (f.cbCierreId->ItemIndex() < 0) {
        SetFocusControl(f.cbCierreId);
        throw AppError(QStringLiteral("No se ha especificado el tipo de cierre"));
    }
}

void fillCostParams(ProcessPanel& p, TTCPClient& cn)
{
    TfrmResultAccountClosingCier& f = costForm(p);
    TClientDataSet& params = f.startParams(f.cbCierrexCostos->Checked());
    params.FieldByName(QStringLiteral("PeriodoId"))->SetAsInteger(PeriodCombo::periodoId(*f.cbPeriodoId));
    params.FieldByName(QStringLiteral("CierreId"))->SetAsInteger(f.cbCierreId->editValue().toInt());
    params.Post();
    cn.AddParam(QStringLiteral("Params"), &params);
}

} // namespace

QUORLA_REGISTER_FORM(TfrmResultAccountClosingCier);
