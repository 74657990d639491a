// "Calificación": the rating of the attention a request received (0 to 10), with the
// cause of the failure for the requests of type 2. The request's annotations are read,
// the rating is saved on the request, then its first annotation is recorded again as the
// note that says so.
#include "admin/supportrequests/SupportChecks.h"
#include "admin/supportrequests/dmSupportRequestsUnt.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"

namespace {
namespace ratingDialog {

const CatalogEditorSpec kCalf{
    .formClass = "TfrmSupportRequestsCalf",
    .caption = "Calificación",
    .page = " Calificar PQRSF",
    .dataModule = makeSupportRequestsData,
    .keys = {"TicketId"},
    .load = {.method = "getSolicitud", .params = {ctx("TicketId")}, .target = "tbSolicitud"},
    // The range is checked on Accept, with its own message.
    .fields = {{.field = "NombreEje", .label = "&Responsable :", .kind = EditorKind::Display},
               {.field = "Calificacion", .label = "&Califiacion :", .kind = EditorKind::Spin, .minValue = -999, .maxValue = 999},
               {.field = "CausaFallo", .label = "Causa Fallo :", .kind = EditorKind::ImageCombo,
                .items = {{"1", "Calidad de validación"}, {"2", "Calidad de Pruebas"}, {"3", "Calidad de Desarrollo "},
                          {"4", "Código sin Revisión"}, {"99", "Causa no Determinada"}}}},
    .saveMethod = "ActualizarSolicitud",
    // Replaced by the note's results once it is recorded.
    .resultName = "Solicitud",
    .acceptCaption = "Aceptar",
};

class TfrmSupportRequestsCalf : public CatalogEditorForm {
public:
    explicit TfrmSupportRequestsCalf(QObject* AOwner = nullptr) : CatalogEditorForm(kCalf, AOwner) {}

    void doCreateForm(StringList& AParams) override
    {
        // The operation the note of the rating is recorded with; the request itself is modified.
        FOperacionAnot = getRecOperation(AParams);
        StringList params;
        params.add(QStringLiteral("Operacion=1"));
        params.add(QStringLiteral("TicketId=") + AParams.values(QStringLiteral("TicketId")));
        CatalogEditorForm::doCreateForm(params);
    }

    TdmSupportRequests* data() const { return static_cast<TdmSupportRequests*>(dmLocal()); }

protected:
    void afterBuild() override
    {
        // Each rating typed asks whether the request can still be rated, and by whom.
        CodeCheck vigente = requestCheck(
            QStringLiteral("dbCalificacion"), QStringLiteral("getSolicitudVers"),
            {.src = CodeCheckParam::Computed, .name = QStringLiteral("TicketId"),
             .compute = [this] { return QString::number(keyInt(QStringLiteral("TicketId"))); }},
            ratingRequestTexts());
        vigente.params = {{.src = CodeCheckParam::Const, .name = QStringLiteral("TicketId"),
                           .value = QString::number(keyInt(QStringLiteral("TicketId")))}};
        vigente.assign = {{QStringLiteral("NombreEje"), QStringLiteral("NombreEje")}};
        vigente.runWhenEmpty = true;
        bindCodeCheck(*editor(QStringLiteral("dbCalificacion")), std::move(vigente), codeCheckEnv());
    }

    void afterLoad() override
    {
        CatalogEditorForm::afterLoad();
        setFieldShown(QStringLiteral("CausaFallo"), FormHelpers::fieldInt(tbRegistro(), QStringLiteral("TipoSolId")) == 2);
    }

    void extraChecks() override
    {
        const int rating = FormHelpers::fieldInt(tbRegistro(), QStringLiteral("Calificacion"));
        if (rating < 0 || rating > 10)
            RaiseException(control(QStringLiteral("dbCalificacion")), QStringLiteral("El valor especificado no es un valor válido"));
    }

    // The annotation the note is made from is read before the rating is stored: a request
    // without one, or annotations that cannot be read, stop the rating with nothing stored.
    void beforeSave() override
    {
        TdmSupportRequests* dm = data();
        {
            TTCPClientCall call(*dm->svrCont, QStringLiteral("getAnotacionesSol"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("TicketId"), keyInt(QStringLiteral("TicketId")));
            // Only this reply's annotations: never those read on an earlier attempt.
            takeReplyTable(call.client(), dm->tbAvances, dm->tbAvancesFld);
        }
        if (!dm->tbAvances->Active() || dm->tbAvances->IsEmpty())
            throw AppError(QStringLiteral("El PQRSF debe tener al menos un avance, para poder ser calificada"));
        dm->tbAvances->First();
        dm->tbAvances->Edit();
        dm->tbAvances->FieldByName(QStringLiteral("Descripcion"))->SetAsString(QStringLiteral("Se realiza Calificacion del PQRSF"));
        dm->tbAvances->Post();
    }

    // The rating is saved: the first annotation is recorded as its note. A note that
    // fails says the rating is stored; the editor stays open to record it again.
    void afterSave() override
    {
        TdmSupportRequests* dm = data();
        try {
            TTCPClientCall call(*dm->svrCont, QStringLiteral("ActualizarAnotacionSol"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("Registro"), dm->tbAvances);
            call->AddParam(QStringLiteral("Operacion"), FOperacionAnot);
            // The request just saved is still in the work table: a reply without the
            // note hands back no note, never the request's row as one.
            takeReplyTable(call.client(), dm->tbTrabajo);
        } catch (const AbortError&) {
            throw;
        } catch (const std::exception& e) {
            const auto* app = dynamic_cast<const AppError*>(&e);
            throw AppError(QStringLiteral("La calificación quedó registrada, pero no fue posible registrar su "
                                          "anotación: ")
                           + (app ? app->message() : QString::fromUtf8(e.what())));
        }
        if (dm->tbTrabajo->Active() && !dm->tbTrabajo->IsEmpty())
            AddResultParam(QStringLiteral("Anotacion"), dm->tbTrabajo, true);
        else
            Results().clear();
        AddResultParam(QStringLiteral("Operacion"), FOperacionAnot);
        // Rating and note are stored: an opener that fails to take them says so, and the
        // editor never stays open to rate the request a second time.
        CloseSaved(mrOk);
    }

private:
    int FOperacionAnot = 0;
};

} // namespace ratingDialog
} // namespace

using ratingDialog::TfrmSupportRequestsCalf;
QUORLA_REGISTER_FORM(TfrmSupportRequestsCalf);
