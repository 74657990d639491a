// "Clasificar Avance": one annotation of a request put right: when it happened, its kind
// and who is responsible for it. The annotation and the request as the server leaves
// them go back to the request's detail.
#include "admin/supportrequests/SupportChecks.h"
#include "admin/supportrequests/dmSupportRequestsUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "platform/data/ClientDataSet.h"

namespace {
namespace progressClassification {

const CatalogEditorSpec kAvan{
    .formClass = "TfrmSupportRequestsAvan",
    .caption = "Clasificar Avance",
    .page = " Clasificar Avance ",
    .dataModule = makeSupportRequestsData,
    .keys = {"TicketId", "ComentarId"},
    .load = {.method = "getAnotacionSol", .params = {ctx("TicketId"), ctx("ComentarId")}, .target = "tbAnotacion",
             .sides = {{"Solicitud", "tbSolicitud"}}},
    .fields = {{.field = "NombreUsr", .label = "Capturado por :", .kind = EditorKind::Display},
               {.field = "FechaIng", .label = "Fecha Avance :", .kind = EditorKind::DateTime},
               {.field = "TipoNovId", .label = "Tipo Novedad :", .kind = EditorKind::ImageCombo,
                .items = {{"1", "Anotación al PQRSF"}, {"2", "Asignar Responsable"}, {"3", "Solicitar Cierre"},
                          {"4", "Aceptar Cierre"}, {"5", "Rechazar Cierre"}, {"6", "Devolver al Solicitante"},
                          {"7", "Escalar Segundo Nivel"}, {"8", "Asignar Fecha Compromiso"}, {"9", "Seguimiento Diario"},
                          {"10", "Registro de Auditoria"}, {"11", "Control de Cambios"}, {"12", "Comite de Desarrollo"}}},
               {.field = "CodigoUsr", .label = "Responsable :", .kind = EditorKind::Lookup, .lookup = "BuscarUsuario",
                .upperCase = true}},
    // The user chosen becomes the annotation's author and the one who changed it.
    .checks = {supportUserCheck(QStringLiteral("dbCodigoUsr"), QStringLiteral("ModificaId"), false)},
    .saveMethod = "ActualizarAnotacionSol",
    .resultName = "Anotacion",
    .saveSides = {{"Solicitud", "tbSolicitud"}},
    .acceptCaption = "Aceptar",
};

class TfrmSupportRequestsAvan : public CatalogEditorForm {
public:
    explicit TfrmSupportRequestsAvan(QObject* AOwner = nullptr) : CatalogEditorForm(kAvan, AOwner) {}

protected:
    // The refreshed request goes back beside the annotation.
    void afterSave() override
    {
        AddResultParam(QStringLiteral("Solicitud"), dataset(QStringLiteral("tbSolicitud")));
        CatalogEditorForm::afterSave();
    }
};

} // namespace progressClassification
} // namespace

using progressClassification::TfrmSupportRequestsAvan;
QUORLA_REGISTER_FORM(TfrmSupportRequestsAvan);
