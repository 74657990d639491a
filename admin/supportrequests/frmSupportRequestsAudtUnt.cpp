// "Registro Auditoría": an audit annotation of a request with its development stage,
// internal and without mail; for a customer site it is kept on the central support
// server under the local user's name. Hands back the annotation and the request.
#include "admin/supportrequests/SupportEditorForm.h"

namespace {
namespace auditDialog {

const CatalogEditorSpec kAudt{
    .formClass = "TfrmSupportRequestsAudt",
    .caption = "Registro Auditoría",
    .page = " Anotación ",
    .dataModule = makeSupportRequestsData,
    .keys = {"TicketId", "ComentarId", "TipoNovId"},
    .load = {.method = "getAnotacionSol", .params = {ctx("TicketId"), ctx("ComentarId")}, .target = "tbAnotacion",
             .sides = {{"Solicitud", "tbSolicitud"}}},
    .fields = {{.field = "TipoAudId", .label = "Etapa :", .kind = EditorKind::ImageCombo,
                .source = {.dataset = "tbEtapa", .descFields = {"NombreAud"}, .valueField = "TipoAudId"}},
               {.field = "Descripcion", .label = "Anotación :", .kind = EditorKind::Memo}},
    .newDefaults = {{"TicketId", NewDefault::Key}, {"Notifica", "N"}, {"Publico", "N"}, {"TipoNovId", NewDefault::Key}},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "dbDescripcion", .message = "No se ha especificad el texto de la Anotación"}},
    .saveMethod = "ActualizarAnotacionSol",
    .resultName = "Anotacion",
    .saveSides = {{"Solicitud", "tbSolicitud"}},
};

// Every call goes where the site's requests are kept.
class TfrmSupportRequestsAudt : public SupportEditorForm {
public:
    explicit TfrmSupportRequestsAudt(QObject* AOwner = nullptr) : SupportEditorForm(kAudt, AOwner) {}

protected:
    void onNewRecord(TClientDataSet& ARec) override
    {
        if (FSite.remote())
            setField(ARec, "NombreUsrS", dmData()->sessionText(QStringLiteral("NombreUsr")));
    }

    void afterSave() override
    {
        AddResultParam(QStringLiteral("Solicitud"), data()->tbSolicitud);
        SupportEditorForm::afterSave();
    }
};

} // namespace auditDialog
} // namespace

using auditDialog::TfrmSupportRequestsAudt;
QUORLA_REGISTER_FORM(TfrmSupportRequestsAudt);
