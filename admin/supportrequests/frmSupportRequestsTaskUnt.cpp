// "Tarea": one task of a request's work plan, new, modified or presented for deletion;
// a new one starts now, lasts an hour and is the signed-in user's. The saved task and
// the request as the server left it go back to the plan.
#include "admin/supportrequests/SupportChecks.h"
#include "admin/supportrequests/dmSupportRequestsUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"

namespace {
namespace planTask {

const CatalogEditorSpec kTask{
    .formClass = "TfrmSupportRequestsTask",
    .caption = "Tarea",
    .page = " Tarea ",
    .dataModule = makeSupportRequestsData,
    .keys = {"TicketId", "PlanId"},
    .load = {.method = "getTareaPlan", .params = {ctx("TicketId"), ctx("PlanId")}, .target = "TbTarea",
             .sides = {{"Solicitud", "tbSolicitud"}}},
    .fields = {{.field = "Asunto", .label = "Asunto :"},
               // The person's name is shown under the box.
               {.field = "CodigoUsr", .label = "Responsable :", .kind = EditorKind::Lookup, .lookup = "BuscarUsuario",
                .upperCase = true},
               {.field = "NombreUsr", .kind = EditorKind::Display},
               {.field = "FechaIni", .label = "&Fecha Inicial :", .kind = EditorKind::DateTime},
               {.field = "FechaFin", .label = "&Fecha Final :", .kind = EditorKind::DateTime},
               {.field = "Tiempo", .label = "Tiempo :", .kind = EditorKind::Calc, .format = "0.00",
                .unit = "(Horas requeridos para entregar solución)"},
               {.field = "Descripcion", .label = "Descripción :", .kind = EditorKind::Memo}},
    .newDefaults = {{"TicketId", NewDefault::Key}},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "dbAsunto", .message = "No se ha especificado una Tarea para el responsable"},
                 {.objectName = "dbCodigoUsr", .message = "No se ha especificado la persona responsable de la Tarea de la Solicitud"},
                 {.objectName = "dbFechaIni", .message = "No se ha especificado la Fecha Inicial para la tarea"},
                 {.objectName = "dbFechaFin", .message = "No se ha especificado la Fecha final para la tarea"}},
    .checks = {supportUserCheck(QStringLiteral("dbCodigoUsr"), QStringLiteral("EjecutaId"), false)},
    .saveMethod = "ActualizarTareaPlan",
    .resultName = "Tarea",
    .saveSides = {{"Solicitud", "tbSolicitud"}},
    .extraChecks = [](CatalogEditorForm& AForm) { refuseNegativeTime(AForm); },
};

class TfrmSupportRequestsTask : public CatalogEditorForm {
public:
    explicit TfrmSupportRequestsTask(QObject* AOwner = nullptr) : CatalogEditorForm(kTask, AOwner) {}

protected:
    void onNewRecord(TClientDataSet& ARec) override
    {
        const QDateTime now = Clock::instance().now();
        ARec.FieldByName(QStringLiteral("FechaIni"))->SetValue(now);
        ARec.FieldByName(QStringLiteral("FechaFin"))->SetValue(now.addSecs(3600));
        if (TdmBase* dm = dmData()) {
            ARec.FieldByName(QStringLiteral("EjecutaId"))->SetAsInteger(dm->sessionInt(QStringLiteral("UsuarioId")));
            ARec.FieldByName(QStringLiteral("CodigoUsr"))->SetAsString(dm->sessionText(QStringLiteral("CodigoUsr")));
            ARec.FieldByName(QStringLiteral("NombreUsr"))->SetAsString(dm->sessionText(QStringLiteral("NombreUsr")));
        }
        CatalogEditorForm::onNewRecord(ARec);
    }

    // The request as the save left it goes back beside the task.
    void afterSave() override
    {
        AddResultParam(QStringLiteral("Solicitud"), dataset(QStringLiteral("tbSolicitud")));
        CatalogEditorForm::afterSave();
    }
};

} // namespace planTask
} // namespace

using planTask::TfrmSupportRequestsTask;
QUORLA_REGISTER_FORM(TfrmSupportRequestsTask);
