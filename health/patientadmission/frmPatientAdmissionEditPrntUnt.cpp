// The admission record's print bar "Atencion" (evolutions, material orders, medical
// orders, laboratory results: each printed, previewed or designed), the laboratory
// request and the patient's treatments.
#include "health/patientadmission/frmPatientAdmissionEditUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/PrintOutputDialog.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "health/patientadmission/AdmissionCarePrints.h"
#include "health/patientadmission/PatientAdmissionRights.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"

using FormHelpers::fieldLargeInt;
using FormHelpers::fieldText;

namespace {

// One print of the bar: the server's method (THospitalInf, "IngresoId") and the report.
struct AdmissionPrint {
    const char* method;
    PrintBinding binding;
};

PrintDataSet named(const char* AUserName, const char* ADataSet, const char* ASlot = "")
{
    return {.userName = QString::fromLatin1(AUserName), .dataset = QString::fromLatin1(ADataSet),
            .slot = QString::fromLatin1(ASlot)};
}

const AdmissionPrint& printOf(int AIndex)
{
    // The rows to print go into datasets of their own: the lines on screen stay.
    static const AdmissionPrint kPrints[] = {
        {admissioncare::method(admissioncare::Print::Evoluciones),
         admissioncare::binding(admissioncare::Print::Evoluciones, QStringLiteral("tbAtencion"))},
        {admissioncare::method(admissioncare::Print::Materiales),
         admissioncare::binding(admissioncare::Print::Materiales, QStringLiteral("tbAtencion"))},
        {admissioncare::method(admissioncare::Print::Ordenes),
         admissioncare::binding(admissioncare::Print::Ordenes, QStringLiteral("tbAtencion"))},
        // The laboratory results print on the clinical record's result design, in the slots it reads.
        {"getLaboratorioImpr",
         {.code = QStringLiteral("CLINICALRECORDFORMSAD"),
          .datasets = {named("Ingreso", "tbIngreso", "dbDatos1"), named("Variables", "tbDetalleTmp", "dbDatos7"),
                       named("Resultado", "tbNovedad", "dbDatos2"), named("Empresa", "tbEmpresa")}}},
    };
    return kPrints[AIndex];
}

enum PrintIndex { kEvoluciones = 0, kMateriales = 1, kOrdenes = 2, kLaboratorio = 3 };

} // namespace

void TfrmPatientAdmissionEdit::bindPrintActions()
{
    struct Menu {
        Action* actions[3];   // print, preview, design
        int print;
    };
    const Menu bar[] = {
        {{acEvolucion, acPrelimEvol, acDisenoEvol}, kEvoluciones},
        {{acMaterial, acPrelimMat, acDisenoMat}, kMateriales},
        {{acOrdenes, acPrelimOrdn, acDisenoOrdn}, kOrdenes},
        {{acLaboratorio, acPrelimLab, acDisenoLab}, kLaboratorio},
    };
    for (const Menu& m : bar)
        for (Action* a : m.actions) {
            a->setExecuteHandler([this, index = m.print](Action& act) { imprimirAtencion(index, act.Tag()); });
            a->setUpdateHandler([](Action& act) { act.setEnabled(handlerOrKeptRule(act)); });
        }
    acEnviarLab->setExecuteHandler([this](Action&) { acEnviarLabExecute(); });
    acEnviarLab->setUpdateHandler([this](Action& a) {
        a.setEnabled(handlerOrKeptRule(a) && dmLocal
                     && fieldText(dmLocal->tbIngreso, QStringLiteral("Estado")) == QLatin1String("AC"));
    });
    acTratamiento->setExecuteHandler([this](Action&) { acTratamientoExecute(); });
    acTratamiento->setUpdateHandler([this](Action& a) {
        a.setEnabled(handlerOrKeptRule(a) && dmLocal
                     && fieldLargeInt(dmLocal->tbIngreso, QStringLiteral("HistoriaId")) > 0);
    });
    lbTratamientos->OnClick = [this] { guarded([this] { acTratamientoExecute(); }); };
}

void TfrmPatientAdmissionEdit::imprimirAtencion(int APrint, int ATag)
{
    const AdmissionPrint& p = printOf(APrint);
    TTCPClient& cn = *dmLocal->svrCont;
    FormHelpers::ScopeExit close([&cn] { cn.CloseConexion(); });
    TdmBase* dm = dmData();
    TdmPrint print(this);
    print.setServerConn(&cn, dm ? dm->sessionInt(QStringLiteral("EmpresaId")) : 0);
    {
        TTCPClientCall call(cn, QString::fromLatin1(p.method), QStringLiteral("THospitalInf"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        // This print's rows alone: a reply without them prints none of another print's, nor
        // the service lines or laboratory send left in the same work tables.
        if (APrint == kLaboratorio) {
            takeReplyRows(cn, dmLocal->tbDetalleTmp, nullptr, QStringLiteral("Variables"), true, true);
            takeReplyRows(cn, dmLocal->tbNovedad, nullptr, QStringLiteral("Resultado"), false, true);
        } else {
            takeReplyRows(cn, dmLocal->tbAtencion, nullptr, QStringLiteral("result"), true, true);
        }
        call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false, true);
    }
    if (APrint == kLaboratorio && dmLocal->tbDetalleTmp->Active()) {
        QStringList orden;
        for (const char* f : {"NovedadId", "GrupoVar", "OrdenId", "VariableId"})
            if (dmLocal->tbDetalleTmp->FindField(QString::fromLatin1(f)))
                orden << QString::fromLatin1(f);
        dmLocal->tbDetalleTmp->SetIndexFieldNames(orden.join(QLatin1Char(';')));
    }
    if (APrint == kLaboratorio)
        print.setModule(QStringLiteral("ClinicalRecordForms"));
    runPrintBinding(print, p.binding, [this](const QString& name) { return dmLocal->dataset(name); }, ATag,
                    sessionDesignOptions(*this, QStringLiteral("PATIENTADMISSION.BPL")));
}

void TfrmPatientAdmissionEdit::acEnviarLabExecute()
{
    if (MessageDlg(QStringLiteral("Confirma que desea enviar los examenes para ser procesados por el laboratorio "),
                   mtConfirmation, mbYesNo)
        != mrYes)
        return;
    TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("GuardarSolicitudLabIngreso"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
    call->getDataSet(dmLocal->tbNovedad, nullptr, QStringLiteral("result"), true, true);
}

void TfrmPatientAdmissionEdit::acTratamientoExecute()
{
    const qint64 historia = fieldLargeInt(dmLocal->tbIngreso, QStringLiteral("HistoriaId"));
    if (historia <= 0)
        return;
    StringList params{QStringLiteral("HistoriaId=") + QString::number(historia)};
    if (TfrmBase* form = CreateNewForm(QStringLiteral("PATIENTADMISSION.BPL"), QStringLiteral("TfrmPatientAdmissionTrat"),
                                       &params, TProcFrmBase{}))
        form->showModal();
}
