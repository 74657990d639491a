// "Plan de Trabajo": the tasks a request is broken down into, each with its person in
// charge, its period, the hours it needs and a supporting file. New tasks only while
// the request is open and only where the requests are attended.
#include "admin/supportrequests/SupportSessionUnt.h"
#include "admin/supportrequests/SupportListForm.h"
#include "admin/supportrequests/dmSupportRequestsUnt.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"

#include <QMenu>

namespace {
namespace workPlan {

QString solicitud(CatalogListForm& AForm, const char* AField)
{
    return AForm.str(QStringLiteral("tbSolicitud"), QString::fromLatin1(AField));
}

const CatalogListSpec kPlan{
    .formClass = "TfrmSupportRequestsPlan",
    .caption = "Plan de Trabajo",
    .editorClass = "TfrmSupportRequestsTask",
    .contextKeys = {"TicketId"},
    .contextStrings = {"LicenciaId"},
    .list = {.method = "getTareasPlan", .params = {ctx("TicketId")}, .target = "tbPlanes",
             .sides = {{"Solicitud", "tbSolicitud"}}, .fieldsTemplate = "tbPlanesFld"},
    .columns = {{.field = "Asunto", .caption = "Asunto", .width = 240},
                {.field = "NombreEje", .caption = "Responsable", .width = 180},
                {.field = "FechaIni", .caption = "Fecha Inicial", .format = "dd/mm/yyyy hh:nn", .width = 110,
                 .align = Qt::AlignCenter},
                {.field = "FechaFin", .caption = "Fecha Final", .format = "dd/mm/yyyy hh:nn", .width = 110,
                 .align = Qt::AlignCenter},
                {.field = "Tiempo", .caption = "Tiempo", .format = "0.00;(0.00);#", .width = 60},
                {.field = "Descripcion", .caption = "Descripción", .width = 360}},
    .editorParams = {opLine(), ctxLine("TicketId"), rowLine("PlanId", "PlanId", "0")},
    .keyFields = {"PlanId"},
    .resultName = "Tarea",
    .excelName = "AvancesSolicitud",
    .dataModule = makeSupportRequestsData,
    .hints = {"Nueva Plantilla", "Modificar Plantilla", "Eliminar Plantilla"},
    .header = {{.caption = "Solicitud :", .value = [](CatalogListForm& f) { return solicitud(f, "TicketId"); }},
               {.caption = "Asunto :", .value = [](CatalogListForm& f) { return solicitud(f, "Asunto"); }}},
};

class TfrmSupportRequestsPlan : public SupportListForm {
public:
    explicit TfrmSupportRequestsPlan(QObject* AOwner = nullptr) : SupportListForm(kPlan, AOwner) {}

    void doUpdateForm(StringList& AParams) override
    {
        TClientDataSet* tareas = data()->tbPlanes;
        tareas->SetIndexFieldNames(QString());
        tareas->Close();
        SupportListForm::doUpdateForm(AParams);
    }

    // The task's supporting file goes with the annotation the task keeps it on.
    void acAdjuntarExecute()
    {
        if (!GridHaveRecords(tvDatos))
            return;
        const QString path = MessageService::instance().getOpenFileName(
            QStringLiteral("Adjuntar Soporte"), QString(), QStringLiteral("Todos los Archivos (*.*)|*.*"));
        if (path.isEmpty())
            return;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarSoporteAvance"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("TicketId"), ctx(QStringLiteral("TicketId")));
            call->AddParam(QStringLiteral("ComentarId"), FormHelpers::fieldInt(data()->tbPlanes, QStringLiteral("ComentarId")));
            const auto file = ServerFiles::attachFile(call.client(), path);
            // A reply without the task changes none: an earlier call's task would go over it.
            takeReplyTable(call.client(), data()->tbTrabajo);
        }
        replaceRow(QStringLiteral("PlanId"));
    }

protected:
    void createActions() override
    {
        acNuevo->setUpdateHandler([this](Action& a) {
            const bool abierta = QStringList{"CA", "CL", "NV", "AC", "DV"}.contains(solicitud(*this, "Estado"));
            a.setEnabled(a.hasExecuteHandler() && !FSite.remote() && abierta);
        });
        acAdjuntar = FormHelpers::addAction(*acManager, this, QStringLiteral("acAdjuntar"),
                                            QStringLiteral("Adjuntar Soporte"), QStringLiteral("attach"));
        acAdjuntar->setExecuteHandler([this](Action&) { acAdjuntarExecute(); });
        acAdjuntar->setUpdateHandler([this](Action& a) { a.setEnabled(a.hasExecuteHandler() && GridHaveRecords(tvDatos)); });
        if (auto* tools = findChild<QMenu*>(QStringLiteral("mnHerramientas")))
            tools->insertAction(tools->actions().value(0), acAdjuntar);
        // Long descriptions show every line.
        if (GridColumn* descripcion = tvDatos->columnByField(QStringLiteral("Descripcion")))
            descripcion->Kind = GridCellKind::MultiLineText;
        setFocusCtl(tvDatos);
    }

    void afterCreate(StringList& AParams) override
    {
        TdmBase* dm = dmData();
        FSite = SupportSession::open(*data(), *dm, AParams);
        // A customer site's plan is read where its requests are kept: nothing is asked here.
        if (!FSite.remote())
            applyOptionGates(*acManager, *dm, kSupportRequestsLibrary, {{QStringLiteral("MOD"), {QStringLiteral("acNuevo")}}});
    }

    // The request as the task's save left it.
    void afterEdit(TRecOperation AOp, StringList& AResults) override
    {
        UpdateRecordEdit(data()->tbSolicitud, AResults, QStringLiteral("Solicitud"), AOp == rcNone ? rcNone : rcMod);
        for (int i = 0; i < spec().header.size(); ++i)
            headerValue(i)->setText(spec().header.at(i).value(*this));
        updateActions();
    }

private:
    SupportSession FSite;
    Action* acAdjuntar = nullptr;
};

} // namespace workPlan
} // namespace

using workPlan::TfrmSupportRequestsPlan;
QUORLA_REGISTER_FORM(TfrmSupportRequestsPlan);
