// "Asistente Externo": a person invited to a meeting. A user's code fills their name,
// mail and position from the user register; without a code they are typed by hand.
#include "admin/supportrequests/SupportChecks.h"
#include "admin/supportrequests/dmSupportRequestsUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/widgets/DataEditor.h"

namespace {
namespace externalAttendee {

// The user with their contact data: every field the attendee also has, and the
// position's name as the attendee's position.
CodeCheck contactCheck()
{
    CodeCheck c;
    c.objectName = QStringLiteral("dbCodigoUsr");
    c.cls = QStringLiteral("TConsole");
    c.method = QStringLiteral("getUsuarioContXCod");
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoUsr")}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = SupportTexts::UsuarioNoValido}};
    c.after = [](TClientDataSet& AUser, DataEditor& AEditor) {
        TClientDataSet* rec = AEditor.DataSource() ? AEditor.DataSource()->DataSet() : nullptr;
        if (!rec)
            return;
        CopyRecordCDS(&AUser, rec, false);
        if (TField* cargo = AUser.FindField(QStringLiteral("NombreCar")))
            if (TField* destino = rec->FindField(QStringLiteral("Cargo"))) {
                if (rec->State() == dsBrowse)
                    rec->Edit();
                destino->SetAsString(cargo->AsString());
            }
    };
    return c;
}

const CatalogEditorSpec kEAst{
    .formClass = "TfrmSupportRequestsEAst",
    .caption = "Asistente Externo",
    .page = " Asistente Externo ",
    .dataModule = makeSupportRequestsData,
    .keys = {"ActaId", "ItemId"},
    .load = {.method = "getAsistenteActa", .params = {ctx("ActaId"), ctx("ItemId")}},
    .fields = {{.field = "CodigoUsr", .label = "Asistente :", .kind = EditorKind::Lookup, .lookup = "BuscarUsuario",
                .upperCase = true},
               {.field = "NombreUsr", .label = "Nombre :"},
               {.field = "EMail", .label = "Correo :"},
               {.field = "Cargo", .label = "Cargo :"}},
    .newDefaults = {{"ActaId", NewDefault::Key}},
    .required = {{.objectName = "dbNombreUsr", .message = "No se ha especificado el nombre del externo"},
                 {.objectName = "dbEMail", .message = "No se ha especificado un correo electrónico"},
                 {.objectName = "dbCargo", .message = "No se ha especificado el cargo del externo"}},
    .checks = {contactCheck()},
    .saveMethod = "RegistrarAsistenteExt",
    .resultName = "Asistente",
};
QUORLA_REGISTER_CATALOG_EDITOR(kEAst);

} // namespace externalAttendee
} // namespace
