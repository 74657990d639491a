// Mail accounts and mail templates: a new account on the installation's server and port
// 465, the required values in their order, the security chosen, Insert saving, the
// password masked and kept out of the list; the templates' rights by server generation
// and their pick-list result.
#include "admin/generalsettings/tests/GeneralSettingsFixture.h"

#include "framework/clientruntime/iniFilesUnt.h"
#include "platform/rtl/Clock.h"
#include "platform/widgets/Editors.h"

#include <QApplication>
#include <QDateTime>
#include <QLineEdit>

namespace gs {
namespace {

const QStringList kMailAccountCols{"CorreoId:I", "Codigo:S20", "FromName", "UserName", "Password", "Host", "Port:S10",
                              "TipoSSL:S3", "Cantidad:I",  "Tiempo:I",  "Descripcion"};
const QStringList kPlantillaCols{"PlantillaId:I", "CodigoPlan:S20", "NombrePlan", "NombreAdj", "Asunto", "Contenido:M"};

QVariantList cuenta(int id, const char* codigo)
{
    return {id, codigo, "IPS DEMO", "citas@ips.co", "s3cr3t", "smtp.ips.co", "587", "TLS", 50, 10, ""};
}

class Mail : public GeneralSettingsFixture {
protected:
    void SetUp() override
    {
        GeneralSettingsFixture::SetUp();
        setIniParam(QStringLiteral("CLIENT"), QStringLiteral("ServidorCorreo"), QStringLiteral("smtp.demo.co"), getProgramIniFile());
        reply("TConsole.getCuentasCorreo", Reply().table("result", kMailAccountCols, {cuenta(2, "NOTIFICA"), cuenta(1, "CITAS")}));
        reply("TConsole.getCuentaCorreo", Reply().table("result", kMailAccountCols, {}));
        reply("TConsole.ActualizarCtaCorreo", Reply().table("result", kMailAccountCols, {cuenta(3, "NUEVA")}));
        reply("TConsole.getPlantillas", Reply().table("result", kPlantillaCols, {{4, "CITA", "RECORDATORIO", "", "Su cita", ""}}));
        reply("TConsole.getPlantilla", Reply().table("result", kPlantillaCols, {}));
        reply("TConsole.ActualizarPlantilla", Reply().table("result", kPlantillaCols, {{5, "NUEVA", "NUEVA", "", "", ""}}));
    }
    CatalogEditorForm* newAccount()
    {
        return catalog->openEditor(QStringLiteral("TfrmGeneralSettingsCtaE"), {"Operacion=0", "CorreoId=0"});
    }
};

TEST_F(Mail, TheAccountsListShowsNoPassword)
{
    CatalogListForm* list = catalog->openList(QStringLiteral("TfrmGeneralSettingsCtaV"));
    ASSERT_TRUE(list);
    EXPECT_EQ(catalog->column(list->tbDatos(), "Codigo"), (QStringList{"CITAS", "NOTIFICA"}));
    EXPECT_EQ(shownCaptions(*list), (QStringList{"Cuenta", "Nombre de Correo", "Correo", "Descripción"}));
    EXPECT_EQ(list->tvDatos->columnByField(QStringLiteral("Password")), nullptr);
    EXPECT_EQ(list->acExcel, nullptr);
}

TEST_F(Mail, ANewAccountStartsOnTheDefaultServerAndNeedsEveryValueInOrder)
{
    CatalogEditorForm* f = newAccount();
    ASSERT_TRUE(f);
    TClientDataSet* rec = f->tbRegistro();
    EXPECT_EQ(rec->FieldByName("Host")->AsString(), QStringLiteral("smtp.demo.co"));
    EXPECT_EQ(rec->FieldByName("Port")->AsString(), QStringLiteral("465"));
    EXPECT_EQ(rec->FieldByName("TipoSSL")->AsString(), QString());
    EXPECT_EQ(find<QLineEdit>(f, "dbPassword")->echoMode(), QLineEdit::Password);

    catalog->type(*f, "dbHost", "");
    catalog->type(*f, "dbPort", "");
    const struct {
        const char* control;
        const char* value;
        const char* message;
    } steps[] = {{"dbCodigo", "NUEVA", "No se ha especificado un código"},
                 {"dbFromName", "IPS", "No se ha especificado un Nombre"},
                 {"dbUserName", "a@ips.co", "No se ha especificado un EMail"},
                 {"dbPassword", "k", "No se ha especificado el Password de la Cuenta"},
                 {"dbHost", "smtp.ips.co", "No se ha especificado un Servidor"},
                 {"dbPort", "25", "No se ha especificado un puerto"}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.control);
        EXPECT_EQ(catalog->accept(*f), QString::fromUtf8(s.message));
        catalog->type(*f, s.control, s.value);
    }
    EXPECT_TRUE(calls("TConsole.ActualizarCtaCorreo").isEmpty());
    catalog->choose(*f, "dbTipoSSL", "TLS");
    EXPECT_EQ(catalog->accept(*f), QString());
    EXPECT_EQ(lastParamNames("TConsole.ActualizarCtaCorreo"), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(savedRecord("TConsole.ActualizarCtaCorreo").value("TipoSSL").toString(), QStringLiteral("TLS"));
    EXPECT_EQ(savedRecord("TConsole.ActualizarCtaCorreo").value("Password").toString(), QStringLiteral("k"));
}

// The port is the server's port number: anything else is refused on its box, which
// keeps it, and nothing is sent; the server's own port 587 goes out as it was.
TEST_F(Mail, APortThatIsNoPortNumberIsRefusedOnItsBox)
{
    reply("TConsole.getCuentaCorreo", Reply().table("result", kMailAccountCols, {cuenta(2, "NOTIFICA")}));
    for (const char* port : {"abc", "46S", "465.5", "0", "-25", "65536", "+25"}) {
        SCOPED_TRACE(port);
        CatalogEditorForm* f = catalog->openEditor(QStringLiteral("TfrmGeneralSettingsCtaE"), {"Operacion=1", "CorreoId=2"});
        ASSERT_TRUE(f);
        catalog->type(*f, "dbPort", port);
        EXPECT_EQ(catalog->accept(*f), QStringLiteral("El Puerto debe ser un número entero entre 1 y 65535"));
        EXPECT_EQ(QApplication::focusWidget(), find<QWidget>(f, "dbPort"));
        EXPECT_EQ(find<QLineEdit>(f, "dbPort")->text(), QString::fromLatin1(port));
        EXPECT_TRUE(f->isVisible());
        catalog->close(f);
    }
    EXPECT_TRUE(calls("TConsole.ActualizarCtaCorreo").isEmpty());
    CatalogEditorForm* f = catalog->openEditor(QStringLiteral("TfrmGeneralSettingsCtaE"), {"Operacion=1", "CorreoId=2"});
    ASSERT_TRUE(f);
    EXPECT_EQ(catalog->accept(*f), QString());
    EXPECT_EQ(savedRecord("TConsole.ActualizarCtaCorreo").value("Port").toString(), QStringLiteral("587"));
}

TEST_F(Mail, InsertSavesLikeAccept)
{
    reply("TConsole.getCuentaCorreo", Reply().table("result", kMailAccountCols, {cuenta(2, "NOTIFICA")}));
    CatalogEditorForm* f = catalog->openEditor(QStringLiteral("TfrmGeneralSettingsCtaE"), {"Operacion=1", "CorreoId=2"});
    ASSERT_TRUE(f);
    EXPECT_EQ(lastParams("TConsole.getCuentaCorreo"), QStringList{"CorreoId=2"});
    auto* guardar = f->findChild<Action*>(QStringLiteral("acGuardar"));
    ASSERT_TRUE(guardar);
    EXPECT_EQ(guardar->text(), QStringLiteral("Guardar Cambios"));
    EXPECT_EQ(guardar->shortcut(), QKeySequence(Qt::Key_Insert));
    guardar->trigger();
    ASSERT_EQ(calls("TConsole.ActualizarCtaCorreo").size(), 1);
    EXPECT_EQ(calls("TConsole.ActualizarCtaCorreo").last().param(QStringLiteral("Operacion")), QStringLiteral("1"));
}

// Without "CTA" no account is added or removed, by button or key; an account still opens.
TEST_F(Mail, WithoutTheirOptionAccountsAreNeitherAddedNorRemoved)
{
    permisos("RUN=S");
    CatalogListForm* list = catalog->openList(QStringLiteral("TfrmGeneralSettingsCtaV"));
    ASSERT_TRUE(list);
    EXPECT_EQ(programsAsked(), QStringList{"GENERALSETTINGSCTA"});
    for (const char* a : {"acNuevo", "acEliminar"}) {
        EXPECT_FALSE(catalog->enabled(*list, a)) << a;
        EXPECT_FALSE(catalog->run(*list, a)) << a;
    }
    fd::focus(list->tvDatos);
    for (Qt::Key key : {Qt::Key_Insert, Qt::Key_Delete})
        fd::pressKey(list->tvDatos, key);
    fd::processEvents();
    EXPECT_EQ(request(QStringLiteral("TfrmGeneralSettingsCtaE")), nullptr);
    bool shown = false;
    catalog->onEditor(QStringLiteral("TfrmGeneralSettingsCtaE"), [&](CatalogEditorForm&) { shown = true; });
    ASSERT_TRUE(catalog->run(*list, "acEditar"));
    EXPECT_TRUE(shown);
}

TEST_F(Mail, TemplatesAskTheirRightByServerGenerationAndPickTheirCode)
{
    ManualClock clock(QDateTime(QDate(2025, 3, 1), QTime(8, 0)));
    ScopedClock scoped(clock);
    const struct {
        const char* version;
        const char* program;
    } cases[] = {{"3.0", "GENERALSETTINGS.BPL"}, {"4.0", "GENERALSETTINGSPLN"}, {"10.0", "GENERALSETTINGSPLN"}};
    permisos("RUN=S,MOD=N,PLN=N");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        dm->svrParams().setValue("VERSION", QString::fromLatin1(c.version));
        clock.advanceSecs(120);
        int asked = programsAsked().size();
        CatalogListForm* list = catalog->openList(QStringLiteral("TfrmGeneralSettingsPlnV"));
        ASSERT_TRUE(list);
        EXPECT_EQ(programsAsked().mid(asked), QStringList{QString::fromLatin1(c.program)});
        EXPECT_FALSE(catalog->enabled(*list, "acNuevo"));
        EXPECT_TRUE(catalog->enabled(*list, "acEditar"));
        catalog->close(list);
        clock.advanceSecs(120);
        asked = programsAsked().size();
        CatalogEditorForm* f = catalog->openEditor(QStringLiteral("TfrmGeneralSettingsPlnE"), {"Operacion=1", "PlantillaId=4"});
        ASSERT_TRUE(f);
        EXPECT_EQ(programsAsked().mid(asked), QStringList{QString::fromLatin1(c.program)});
        EXPECT_FALSE(f->btAceptar()->isEnabled());
        catalog->close(f);
    }

    bool finished = false;
    QStringList results;
    pickList(QStringLiteral("TfrmGeneralSettingsPlnV"), {},
             [](TfrmBase& form) { dynamic_cast<CatalogListForm&>(form).acAceptar->trigger(); }, finished, results);
    EXPECT_EQ(results, QStringList{"result=CITA"});
}

TEST_F(Mail, ATemplateNeedsCodeAndName)
{
    permisos("RUN=S,MOD=S");
    CatalogEditorForm* f = catalog->openEditor(QStringLiteral("TfrmGeneralSettingsPlnE"), {"Operacion=0", "PlantillaId=0"});
    ASSERT_TRUE(f);
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado un Código para la Plantilla"));
    catalog->type(*f, "dbCodigoPlan", "nueva");
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado un Nombre para la Plantilla"));
    catalog->type(*f, "dbNombrePlan", "nueva");
    EXPECT_EQ(catalog->accept(*f), QString());
    EXPECT_EQ(lastParamNames("TConsole.ActualizarPlantilla"), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(savedRecord("TConsole.ActualizarPlantilla").value("CodigoPlan").toString(), QStringLiteral("NUEVA"));
}

} // namespace
} // namespace gs
