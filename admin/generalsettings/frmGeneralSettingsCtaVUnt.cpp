// Outgoing mail: the company's mail accounts (the credentials and server the
// application server sends through) and its mail templates, each a list and an editor.
#include "admin/generalsettings/GeneralSettingsMailUnt.h"
#include "admin/generalsettings/dmGeneralSettingsUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"

#include <QKeySequence>

namespace {

// The password is not a column of the list.
const CatalogListSpec kCtaV{
    .formClass = "TfrmGeneralSettingsCtaV",
    .caption = "Cuentas de Correo",
    .editorClass = "TfrmGeneralSettingsCtaE",
    .list = {.method = "getCuentasCorreo", .index = "Codigo"},
    .columns = {{.field = "Codigo", .caption = "Cuenta"},
                {.field = "FromName", .caption = "Nombre de Correo"},
                {.field = "UserName", .caption = "Correo"},
                {.field = "Descripcion", .caption = "Descripción"}},
    .editorParams = {opLine(), rowLine("CorreoId", "CorreoId", "0")},
    .keyFields = {"CorreoId"},
    .resultName = "Correo",
    .gates = {{.rule = byOption("CTA"), .withheld = Act::New | Act::Delete}},
    // The account's code, as CodigoCta where the rows carry it.
    .pick = {.supported = true,
             .selectNeedsRow = false,
             .result =
                 [](CatalogListForm& f) {
                     const QString cta = f.str(QStringLiteral("tbDatos"), QStringLiteral("CodigoCta"));
                     return cta.isEmpty() ? f.str(QStringLiteral("tbDatos"), QStringLiteral("Codigo")) : cta;
                 }},
    .dataModule = makeGeneralSettingsData,
    .hints = {"Nueva Cuenta", "Modificar Cuenta", "Eliminar Cuenta", "Seleccionar Cuenta"},
};

const CatalogEditorSpec kCtaE{
    .formClass = "TfrmGeneralSettingsCtaE",
    .caption = "Cuenta de Correo",
    .page = "Correo Electrónico",
    .dataModule = makeGeneralSettingsData,
    .keys = {"CorreoId"},
    .load = {.method = "getCuentaCorreo", .params = {ctx("CorreoId")}, .target = "tbDatos"},
    .fields = {{.field = "Codigo", .label = "Codigo :"},
               {.field = "FromName", .label = "Nombre :"},
               {.field = "UserName", .label = "EMail :"},
               {.field = "Password", .label = "Palabra Clave :"},
               {.field = "Host", .label = "Servidor SMTP :"},
               {.field = "Port", .label = "Puerto :"},
               {.field = "TipoSSL",
                .label = "Seguridad :",
                .kind = EditorKind::ImageCombo,
                .items = {{"SSL", "SSL"}, {"TLS", "TLS"}, {"NO", "NO"}}},
               {.field = "Cantidad", .label = "Cantidad :", .kind = EditorKind::Calc, .format = "0"},
               {.field = "Tiempo", .label = "Tiempo :", .kind = EditorKind::Calc, .format = "0", .unit = "Segundos"},
               {.field = "Descripcion", .label = "&Descripción :", .kind = EditorKind::Memo}},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "dbCodigo", .message = "No se ha especificado un código"},
                 {.objectName = "dbFromName", .message = "No se ha especificado un Nombre"},
                 {.objectName = "dbUserName", .message = "No se ha especificado un EMail"},
                 {.objectName = "dbPassword", .message = "No se ha especificado el Password de la Cuenta"},
                 {.objectName = "dbHost", .message = "No se ha especificado un Servidor"},
                 {.objectName = "dbPort", .message = "No se ha especificado un puerto"}},
    .saveMethod = "ActualizarCtaCorreo",
    .resultName = "Correo",
    // A new account starts on the installation's mail server and port 465.
    .onNewRecord =
        [](CatalogEditorForm&, TClientDataSet& rec) {
            if (TField* f = rec.FindField(QStringLiteral("Host")))
                f->SetAsString(defaultMailServer());
            if (TField* f = rec.FindField(QStringLiteral("Port")))
                f->SetAsString(QStringLiteral("465"));
        },
};

class TfrmGeneralSettingsCtaE : public CatalogEditorForm {
public:
    explicit TfrmGeneralSettingsCtaE(QObject* AOwner = nullptr) : CatalogEditorForm(kCtaE, AOwner) {}

protected:
    void afterBuild() override
    {
        if (auto* password = dynamic_cast<TextEdit*>(control(QStringLiteral("dbPassword"))))
            password->setPasswordChar(true);
        // "Guardar Cambios" (Insert) saves as the Accept button does.
        auto* acGuardar = new Action(QStringLiteral("acGuardar"), QStringLiteral("Guardar Cambios"), this);
        acGuardar->setShortcut(QKeySequence(Qt::Key_Insert));
        acGuardar->setProperty("imageName", QStringLiteral("Save"));
        FormHelpers::setActionImages(dmData(), QList<QAction*>{acGuardar});
        acGuardar->setExecuteHandler([this](Action&) { btAceptarClick(); });
        addAction(acGuardar);
    }

    // The port the server sends through: one that is no whole number from 1 to 65535 is
    // refused on its box, which keeps it, instead of being stored with the account.
    void extraChecks() override
    {
        CatalogEditorForm::extraChecks();
        if (FOperacion() != rcDel)
            VerificarPuerto(dynamic_cast<TextEdit*>(control(QStringLiteral("dbPort"))));
    }
};

const CatalogListSpec kPlnV{
    .formClass = "TfrmGeneralSettingsPlnV",
    .caption = "Tabla de Pantillas",
    .editorClass = "TfrmGeneralSettingsPlnE",
    .list = {.method = "getPlantillas", .index = "CodigoPlan"},
    .columns = {{.field = "CodigoPlan", .caption = "Plantilla"},
                {.field = "NombrePlan", .caption = "Nombre de la Plantilla"},
                {.field = "Asunto", .caption = "Asunto"},
                {.field = "NombreAdj", .caption = "Nombre Adjunto"}},
    .editorParams = {opLine(), rowLine("PlantillaId", "PlantillaId", "0")},
    .keyFields = {"PlantillaId"},
    .resultName = "Plantilla",
    .gates = {{.rule = byOption("PLN"), .withheld = Act::New | Act::Delete}},
    .pick = {.supported = true, .resultField = "CodigoPlan", .selectNeedsRow = false},
    .dataModule = makeGeneralSettingsData,
    .hints = {"Nueva Plantilla", "Modificar Plantilla", "Eliminar Plantilla", "Seleccionar Plantilla"},
};

const CatalogEditorSpec kPlnE{
    .formClass = "TfrmGeneralSettingsPlnE",
    .caption = "Plantilla de Correo",
    .page = " Plantilla de Correo ",
    .dataModule = makeGeneralSettingsData,
    .keys = {"PlantillaId"},
    .load = {.method = "getPlantilla", .params = {ctx("PlantillaId")}},
    .fields = {{.field = "CodigoPlan", .label = "&Código :", .kind = EditorKind::Upper},
               {.field = "NombrePlan", .label = "&Nombre :", .kind = EditorKind::Upper},
               {.field = "NombreAdj", .label = "Nombre &Adjunto :"},
               {.field = "Asunto", .label = "&Asunto :"},
               {.field = "Contenido", .label = "Con&tenido :", .kind = EditorKind::Memo}},
    .required = {{.objectName = "dbCodigoPlan", .message = "No se ha especificado un Código para la Plantilla"},
                 {.objectName = "dbNombrePlan", .message = "No se ha especificado un Nombre para la Plantilla"}},
    .saveMethod = "ActualizarPlantilla",
    .resultName = "Plantilla",
    .gate = byOption("PLN"),
    .gateDisablesPage = true,
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kCtaV);
QUORLA_REGISTER_FORM(TfrmGeneralSettingsCtaE);
QUORLA_REGISTER_CATALOG_LIST(kPlnV);
QUORLA_REGISTER_CATALOG_EDITOR(kPlnE);
