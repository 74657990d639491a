// "Estado de firmas": the clearance signatures of one contract, area by area, with the
// settlement they follow; a pending signature can be marked as not applicable and
// returned to pending, a signed one stays as it is.
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "payroll/common/ClearanceSignatures.h"
#include "payroll/contractsettlement/dmContractSettlementUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"

namespace {

const CatalogListSpec kFird{
    .formClass = "TfrmContractSettlementFird",
    .caption = "Estado de firmas",
    .library = kContractSettlementLibrary,
    .contextKeys = {"ContratoId"},
    .list = {.method = "getFirmasAprobadas", .params = {ctx("ContratoId")}, .target = "tbDetalle",
             .sides = {{"Liquidacion", "tbLiquida"}}},
    .columns = Payroll::clearanceColumns(),
    .gates = {{.rule = fixedRule(kClearanceProgram, "MOD"), .withheld = ActionSet(0, {"acNoaplica"})}},
    .dblClick = CatalogListSpec::Dbl::None,
    .excelName = "Firmas_Contrato",
    .dataModule = makeContractSettlementData,
    .header = Payroll::clearanceHeader(QStringLiteral("tbLiquida")),
};

class TfrmContractSettlementFird : public CatalogListForm {
public:
    explicit TfrmContractSettlementFird(QObject* AOwner = nullptr) : CatalogListForm(kFird, AOwner) {}

protected:
    void createActions() override;

private:
    QString estado() const { return hasRow() ? rowValue(QStringLiteral("Estado")) : QString(); }
    void acNoaplicaExecute();

    Action* acNoaplica = nullptr;
};

void TfrmContractSettlementFird::createActions()
{
    acNoaplica = FormHelpers::addAction(*acManager, this, QStringLiteral("acNoaplica"), QStringLiteral("No Aplica"),
                                        QStringLiteral("verify"), 0);
    acNoaplica->setExecuteHandler([this](Action&) { acNoaplicaExecute(); });
    acNoaplica->setUpdateHandler([this](Action& a) {
        const QString e = estado();
        if (e == QLatin1String("AC")) {
            a.setText(QStringLiteral("No Aplica"));
            a.setHint(QStringLiteral("Establecer como No Aplica"));
            a.setEnabled(a.hasExecuteHandler());
        } else if (e == QLatin1String("AN")) {
            a.setText(QStringLiteral("Pendiente"));
            a.setHint(QStringLiteral("Establecer como Pendiente de Firma"));
            a.setEnabled(a.hasExecuteHandler());
        } else {
            a.setText(QStringLiteral("Firmado"));
            a.setHint(QStringLiteral("Firmado"));
            a.setEnabled(false);
        }
    });
    addBarButton(acNoaplica, QStringLiteral("btNoaplica"), false);
}

void TfrmContractSettlementFird::acNoaplicaExecute()
{
    const QString actual = estado();
    if (actual != QLatin1String("AC") && actual != QLatin1String("AN"))
        return;
    const bool noAplica = actual == QLatin1String("AC");
    const QString cargo = rowValue(QStringLiteral("Cargo"));
    const QString texto = QStringLiteral("Confirma que la firma para ") + cargo +
                          (noAplica ? QStringLiteral(" no Aplica para el paz y salvo?")
                                    : QStringLiteral(" es requerida para el paz y salvo?"));
    if (MessageService::instance().messageDlg(texto, mtConfirmation, mbYes | mbNo, mbYes) != mrYes)
        return;
    if (!dmLocal->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("AprobarFirma"), QStringLiteral("TNomina"));
        call->AddParam(QStringLiteral("ContratoId"), rowValue(QStringLiteral("contratoId")).toInt());
        call->AddParam(QStringLiteral("RegistroId"), rowValue(QStringLiteral("registroId")).toInt());
        call->AddParam(QStringLiteral("Estado"), noAplica ? QStringLiteral("AN") : QStringLiteral("AC"));
        call->AddParam(QStringLiteral("Descripcion"), rowValue(QStringLiteral("descripcion")));
        takeReplyTable(call.client(), dataset(QStringLiteral("tbTrabajo")));
    }
    replaceRow(QStringLiteral("registroId"));
}

} // namespace

QUORLA_REGISTER_FORM(TfrmContractSettlementFird);
