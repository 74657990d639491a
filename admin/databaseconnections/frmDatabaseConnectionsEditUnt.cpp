// The editor of one outside database connection: its name and kind are fields of the
// row; server, port, database, user and password are read from the row's connection
// text and written back into it, in the kind's order, when the row is saved. The
// password is only ever shown masked.
#include "admin/databaseconnections/ConnectionText.h"
#include "admin/databaseconnections/dmDatabaseConnectionsUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>

namespace {

const CatalogEditorSpec kEdit{
    .formClass = "TfrmDatabaseConnectionsEdit",
    .caption = "Conexión",
    .page = "Conexión a Bases de Datos",
    .dataModule = makeDatabaseConnectionsData,
    .keys = {{"DatabaseId", EditorKey::Str}},
    .load = {.method = "getConexion", .params = {ctx("DatabaseId")}, .target = "tbConexion"},
    .fields = {{.objectName = "dbNombreCon", .field = "NombreCon", .label = "&Nombre :"},
               {.objectName = "dbTipoConId",
                .field = "TipoConId",
                .label = "&Tipo Conexion :",
                .kind = EditorKind::ImageCombo,
                .items = {{"1", "TNS"}, {"2", "Ondara"}, {"3", "Manager Clinic"}, {"4", "TNS Salud"},
                          {"5", "Generips - Vida Medical"}, {"6", "Rutavia"}, {"99", "Otro"}}}},
    .newDefaults = {{"DatabaseId", 0}, {"TipoConId", 1}, {"NombreCon", ""}, {"Conexion", ""}},
    .required = {{.objectName = "dbNombreCon", .message = "No se ha especificado el Nombre de la Conexión"},
                 {.objectName = "dbTipoConId", .message = "No se ha especificado el Tipo de la Conexión"}},
    .saveMethod = "ActualizarConexion",
    .resultName = "Conexion",
    // The connections' own right: a user who may not change them may not save one either.
    .gate = moduleWide(),
    .gateDisablesPage = true,
};

class TfrmDatabaseConnectionsEdit : public CatalogEditorForm {
public:
    explicit TfrmDatabaseConnectionsEdit(QObject* AOwner = nullptr) : CatalogEditorForm(kEdit, AOwner) {}

protected:
    void afterBuild() override
    {
        auto* grid = static_cast<QGridLayout*>(tsCaptura()->layout());
        const auto add = [&](const char* name, const char* label) {
            const int row = grid->rowCount();
            auto* caption = new QLabel(QString::fromUtf8(label), tsCaptura());
            caption->setObjectName(QStringLiteral("lb") + QLatin1String(name).mid(2));
            auto* edit = new TextEdit(tsCaptura(), QString::fromLatin1(name));
            grid->addWidget(caption, row, 0);
            grid->addWidget(edit, row, 1, 1, 2);
            return edit;
        };
        edServidor = add("edServidor", "Servidor :");
        edPuerto = add("edPuerto", "Puerto :");
        edBaseDatos = add("edBaseDatos", "Base de Datos :");
        edUsuario = add("edUsuario", "Usuario :");
        edPassword = add("edPassword", "Contraseña :");
        edPassword->setPasswordChar(true);
    }

    void afterLoad() override
    {
        CatalogEditorForm::afterLoad();
        TField* text = tbRegistro()->FindField(QStringLiteral("Conexion"));
        const ConnectionFields f = readConnectionText(text && tbRegistro()->RecordCount() > 0 ? text->AsString() : QString());
        edServidor->setText(f.host);
        edPuerto->setText(f.port);
        edBaseDatos->setText(f.database);
        edUsuario->setText(f.user);
        edPassword->setText(f.password);
    }

    void showEvent(QShowEvent* AEvent) override
    {
        CatalogEditorForm::showEvent(AEvent);
        if (auto* name = qobject_cast<QLineEdit*>(control(QStringLiteral("dbNombreCon"))))
            name->end(false);
    }

    void extraChecks() override
    {
        VerificarRequerido(edServidor, QStringLiteral("No se ha especificado el servidor de base de datos"));
        VerificarRequerido(edBaseDatos, QStringLiteral("No se ha especificado la base de datos"));
        // The kind that takes a port writes it as typed: one that is no port number is
        // refused on its box, which keeps it, instead of going into the connection text.
        const int tipo = tbRegistro()->FieldByName(QStringLiteral("TipoConId"))->AsInteger();
        if (FOperacion() != rcDel && tipo == ConnectionKind::Generips && !edPuerto->text().trimmed().isEmpty())
            VerificarPuerto(edPuerto);
    }

    void beforeSave() override
    {
        TClientDataSet* rec = tbRegistro();
        const int tipo = rec->FieldByName(QStringLiteral("TipoConId"))->AsInteger();
        rec->Edit();
        rec->FieldByName(QStringLiteral("Conexion"))
            ->SetAsString(buildConnectionText(tipo, {edServidor->text(), edPuerto->text(), edBaseDatos->text(),
                                                     edUsuario->text(), edPassword->text()}));
        rec->Post();
    }

private:
    TextEdit* edServidor = nullptr;
    TextEdit* edPuerto = nullptr;
    TextEdit* edBaseDatos = nullptr;
    TextEdit* edUsuario = nullptr;
    TextEdit* edPassword = nullptr;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmDatabaseConnectionsEdit);
