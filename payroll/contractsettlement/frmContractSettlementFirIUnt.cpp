// "Imprimir Paz y Salvo": the clearance certificate of a contract, with its settlement,
// the company and the signatures of every area, printed (closing the dialog), previewed
// (the button itself) or designed (with "DSG" on the clearance program).
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/PrintOutputDialog.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "payroll/contractsettlement/dmContractSettlementUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"

#include <QPushButton>
#include <QToolButton>

namespace {

const PrintBinding kPazYSalvo{.code = QStringLiteral("CONTRACTSETTLEMENTFIRM"),
                              .datasets = {{.userName = QStringLiteral("Contrato"), .dataset = QStringLiteral("tbLiquida")},
                                           {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")},
                                           {.userName = QStringLiteral("Detalle"), .dataset = QStringLiteral("tbDetalle")}}};

class TfrmContractSettlementFirI : public PrintOutputDialog {
public:
    explicit TfrmContractSettlementFirI(QObject* AOwner = nullptr)
        : PrintOutputDialog(QStringLiteral(" Paz y Salvo "), QStringLiteral("Imprimir Paz y Salvo"), AOwner)
    {
        setObjectName(QStringLiteral("frmContractSettlementFirI"));
        setCaption(QStringLiteral("Imprimir Paz y Salvo"));
        lbNombreTerc = addHeader(QStringLiteral("Empleado :"), QStringLiteral("lbNombreTerc"));
        // The button itself previews.
        acImprimir->setTag(1);
        acImprimir->setExecuteHandler([this](Action&) { runOutput(1); });
        btCancelar->setText(QStringLiteral("Cerrar"));
        btCancelar->setObjectName(QStringLiteral("btCerrar"));
    }

    void doCreateForm(StringList& AParams) override
    {
        TdmBase* session = dmData();
        if (!session)
            throw AppError(QStringLiteral("No hay una sesión activa para imprimir el paz y salvo."));
        dmLocal = new TdmContractSettlement(this);
        dmLocal->setConexion(*session);
        if (!dmLocal->svrCont)
            throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
        dmPrint = new TdmPrint(this);
        dmPrint->setServerConn(session->svrConn(), session->getEmpresaId());
        checkDesignRight(kClearanceProgram);
        bool ok = false;
        FContratoId = AParams.values(QStringLiteral("ContratoId")).trimmed().toInt(&ok);
        if (!ok)
            FContratoId = 0;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getFirmasAprobadas"), QStringLiteral("TNomina"));
            call->AddParam(QStringLiteral("ContratoId"), FContratoId);
            call->getDataSet(dmLocal->tbDetalle, nullptr, QStringLiteral("result"), true);
            call->getDataSet(dmLocal->tbLiquida, nullptr, QStringLiteral("Liquidacion"), false);
            call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
        }
        const TField* nombre = dmLocal->tbLiquida->Active() ? dmLocal->tbLiquida->FindField(QStringLiteral("NombreTerc"))
                                                            : nullptr;
        lbNombreTerc->setText(nombre && !dmLocal->tbLiquida->IsEmpty() ? nombre->AsString() : QString());
        setFocusCtl(btImprimir);
    }

    Label* lbNombreTerc = nullptr;

protected:
    void imprimir(int ATag) override
    {
        runBindingOutput(*dmPrint, kPazYSalvo, [this](const QString& name) { return dmLocal->dataset(name); }, ATag);
    }

private:
    TdmContractSettlement* dmLocal = nullptr;
    TdmPrint* dmPrint = nullptr;
    int FContratoId = 0;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmContractSettlementFirI);
