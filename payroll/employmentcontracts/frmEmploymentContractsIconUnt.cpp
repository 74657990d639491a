// "Contrato de Trabajo": the printed employment contract of one contract with the
// company's data, printed (closing the dialog), previewed or designed (with "DSG" on the
// module's program).
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/PrintOutputDialog.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "payroll/employmentcontracts/dmEmploymentContractsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"

#include <QPushButton>
#include <QToolButton>

namespace {

// The contract first, then the company.
const PrintBinding kContrato{.code = QStringLiteral("EMPLOYMENTCONTRACTSICON"),
                             .datasets = {{.userName = QStringLiteral("Empleado"), .dataset = QStringLiteral("tbContrato")},
                                          {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")}}};

class TfrmEmploymentContractsIcon : public PrintOutputDialog {
public:
    explicit TfrmEmploymentContractsIcon(QObject* AOwner = nullptr)
        : PrintOutputDialog(QStringLiteral(" Contrato de Trabajo "), QStringLiteral("Imprimir"), AOwner)
    {
        setObjectName(QStringLiteral("frmEmploymentContractsIcon"));
        setCaption(QStringLiteral("Contrato de Trabajo"));
        lbContratoId = addHeader(QStringLiteral("Contrato :"), QStringLiteral("lbContratoId"));
        lbEmpleado = addHeader(QStringLiteral("Empleado :"), QStringLiteral("lbEmpleado"));
        acPreliminar->setText(QStringLiteral("Vista Preliminar"));
    }

    void doCreateForm(StringList& AParams) override
    {
        TdmBase* session = dmData();
        if (!session)
            throw AppError(QStringLiteral("No hay una sesión activa para imprimir el contrato."));
        dmLocal = new TdmEmploymentContracts(this);
        dmLocal->setConexion(*session);
        if (!dmLocal->svrCont)
            throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
        dmPrint = new TdmPrint(this);
        dmPrint->setServerConn(session->svrConn(), session->getEmpresaId());
        checkDesignRight(kEmploymentContractsLibrary);
        bool ok = false;
        FContratoId = AParams.values(QStringLiteral("ContratoId")).trimmed().toInt(&ok);
        if (!ok)
            FContratoId = 0;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getContratoImpr"), QStringLiteral("TNomina"));
            call->AddParam(QStringLiteral("ContratoId"), FContratoId);
            call->getDataSet(dmLocal->tbContrato, dmLocal->dataset(QStringLiteral("tbContratoFld")),
                             QStringLiteral("result"), true);
            call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
        }
        // A print without the contract's row would name no employee.
        if (!dmLocal->tbContrato->Active() || dmLocal->tbContrato->IsEmpty())
            throw AppError(QStringLiteral("El servidor no devolvió el contrato %1 para imprimirlo.").arg(FContratoId));
        lbContratoId->setText(QString::number(FContratoId));
        TClientDataSet* c = dmLocal->tbContrato;
        const auto texto = [c](const char* name) {
            const TField* f = c->Active() && !c->IsEmpty() ? c->FindField(QLatin1String(name)) : nullptr;
            return f ? f->AsString() : QString();
        };
        lbEmpleado->setText(texto("NumeroNit") + QStringLiteral(" - ") + texto("NombreTerc"));
        setFocusCtl(btImprimir);
    }

    Label* lbContratoId = nullptr;
    Label* lbEmpleado = nullptr;

protected:
    void imprimir(int ATag) override
    {
        runBindingOutput(*dmPrint, kContrato, [this](const QString& name) { return dmLocal->dataset(name); }, ATag);
    }

private:
    TdmEmploymentContracts* dmLocal = nullptr;
    TdmPrint* dmPrint = nullptr;
    int FContratoId = 0;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmEmploymentContractsIcon);
