// "Registro Auditoría": an audit annotation of a request with its development stage,
// internal and without mail; for a customer site it is kept on the central support
// server under the local user's name. Hands back the annotation and the request.
#include "admin/supportrequests/SupportSessionUnt.h"
#include "admin/supportrequests/dmSupportRequestsUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"

namespace {
namespace auditDialog {

const CatalogEditorSpec kAudt{
    .formClass = "TfrmSupportRequestsAudt",
    .caption = "Registro Auditoría",
    .page = " Anotación ",
    .dataModule = makeSupportRequestsData,
    .keys = {"TicketId", "ComentarId", "TipoNovId", {"LicenciaId", EditorKey::Str}},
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

class TfrmSupportRequestsAudt : public CatalogEditorForm {
public:
    explicit TfrmSupportRequestsAudt(QObject* AOwner = nullptr) : CatalogEditorForm(kAudt, AOwner) {}

    void doCreateForm(StringList& AParams) override
    {
        FParams.setText(AParams.text());
        CatalogEditorForm::doCreateForm(AParams);
    }

protected:
    // Every call goes where the site's requests are kept.
    void afterBuild() override { FSite = SupportSession::open(*static_cast<TdmSupportRequests*>(dmLocal()), *dmData(), FParams); }

    void onNewRecord(TClientDataSet& ARec) override
    {
        if (!FSite.remote())
            return;
        if (TField* f = ARec.FindField(QStringLiteral("NombreUsrS")))
            f->SetAsString(dmData()->sessionText(QStringLiteral("NombreUsr")));
    }

    void afterSave() override
    {
        AddResultParam(QStringLiteral("Solicitud"), static_cast<TdmSupportRequests*>(dmLocal())->tbSolicitud);
        CatalogEditorForm::afterSave();
    }

private:
    StringList FParams;
    SupportSession FSite;
};

} // namespace auditDialog
} // namespace

using auditDialog::TfrmSupportRequestsAudt;
QUORLA_REGISTER_FORM(TfrmSupportRequestsAudt);
