// The outside database connections: the list and its pick-list contract, the rights,
// and the editor reading the connection text into its fields and writing it back in
// each kind's order, with its required values and the delete confirmation.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {

namespace fd = formdriver;
using formdriver::Reply;

const QStringList kCols{"DatabaseId:I", "NombreCon", "TipoConId:I", "Conexion:M"};
const QString kTnsText = QStringLiteral(
    "Protocol=firebird\r\nDriverName=FB\r\nHostName=10.0.0.5\r\nDatabase=C:\\TNS\\DATOS.FDB\r\nUser_Name=SYSDBA\r\nPassword=clave1\r\n");

QString s(const char* t) { return QString::fromUtf8(t); }

class DatabaseConnections : public moduletest::ModuleFixture {
protected:
    DatabaseConnections() : ModuleFixture(QStringLiteral("DATABASECONNECTIONS.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S"));
        reply("TConsole.getConexiones", Reply().table("result", kCols,
                                                      {{8, "CLINICA", 3, "HostName=SQL01\r\nDatabase=CLINICA\r\n"},
                                                       {2, "CONTABLE TNS", 1, kTnsText}}));
        reply("TConsole.getConexion", Reply().table("result", kCols, {{2, "CONTABLE TNS", 1, kTnsText}}));
        reply("TConsole.ActualizarConexion", Reply().table("result", kCols, {{2, "CONTABLE TNS", 1, kTnsText}}));
    }

    CatalogListForm* openList() { return catalog->openList("TfrmDatabaseConnectionsView"); }
    CatalogEditorForm* openEditor(const QStringList& lines) { return catalog->openEditor("TfrmDatabaseConnectionsEdit", lines); }
    static QString text(CatalogEditorForm& ed, const char* name)
    {
        return fd::find<QLineEdit>(&ed, QString::fromLatin1(name))->text();
    }
    static void typeText(CatalogEditorForm& ed, const char* name, const QString& value)
    {
        auto* edit = fd::find<TextEdit>(&ed, QString::fromLatin1(name));
        edit->setText(value);
    }
    QString sentText() const { return savedRecord("TConsole.ActualizarConexion").value("Conexion").toString(); }
};

TEST_F(DatabaseConnections, TheListShowsNoConnectionTextAndPicksTheId)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(list->Caption(), s("Conexiones"));
    EXPECT_TRUE(lastParams("TConsole.getConexiones").isEmpty());
    EXPECT_EQ(catalog->column(list->tbDatos(), "DatabaseId"), (QStringList{"2", "8"}));
    QStringList shown;
    for (GridColumn* c : list->tvDatos->visibleColumns())
        shown << c->FieldName();
    EXPECT_EQ(shown, (QStringList{"DatabaseId", "NombreCon", "TipoConId"}));
    EXPECT_EQ(list->tbMenu->windowTitle(), s("Menú Principal"));
    EXPECT_FALSE(list->acAceptar->isVisible());
    catalog->close(list);

    bool finished = false;
    QStringList results;
    const int ok = pickList("TfrmDatabaseConnectionsView", {},
                            [](TfrmBase& f) {
                                auto& l = dynamic_cast<CatalogListForm&>(f);
                                EXPECT_TRUE(l.acAceptar->isVisible());
                                l.tvDatos->focusRecNo(2);
                                fd::focus(l.tvDatos);
                                fd::pressKey(l.tvDatos, Qt::Key_Tab);
                            },
                            finished, results);
    EXPECT_EQ(ok, mrOk);
    EXPECT_EQ(results, QStringList{"result=8"});

    finished = false;
    results.clear();
    const int cancelled = pickList("TfrmDatabaseConnectionsView", {},
                                   [](TfrmBase& f) {
                                       auto& l = dynamic_cast<CatalogListForm&>(f);
                                       fd::focus(l.tvDatos);
                                       fd::pressKey(l.tvDatos, Qt::Key_Escape);
                                   },
                                   finished, results);
    EXPECT_EQ(cancelled, mrCancel);
    EXPECT_FALSE(finished);
}

TEST_F(DatabaseConnections, WithoutModOnlyReadingIsLeft)
{
    permisos(QStringLiteral("RUN=S,MOD=N"));
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    EXPECT_EQ(programsAsked(), QStringList{"DATABASECONNECTIONS.BPL"});
    EXPECT_FALSE(list->acNuevo->hasExecuteHandler());
    EXPECT_FALSE(list->acEliminar->hasExecuteHandler());
    EXPECT_FALSE(catalog->enabled(*list, "acNuevo"));
    bool readOnly = false;
    catalog->onEditor("TfrmDatabaseConnectionsEdit", [&](CatalogEditorForm& ed) {
        readOnly = !ed.btAceptar()->isEnabled() && !ed.tsCaptura()->isEnabled();
        // Not even the masked password is revealed by a read-only editor.
        EXPECT_EQ(fd::find<QLineEdit>(&ed, "edPassword")->echoMode(), QLineEdit::Password);
    });
    ASSERT_TRUE(catalog->run(*list, "acEditar"));
    EXPECT_TRUE(readOnly);
    // The editor follows the connections' own right, not another program's.
    EXPECT_EQ(programsAsked(), QStringList{"DATABASECONNECTIONS.BPL"});
    EXPECT_TRUE(calls("TConsole.ActualizarConexion").isEmpty());
}

TEST_F(DatabaseConnections, AStoredTextFillsTheFieldsAndAMissingKeyShowsEmpty)
{
    reply("TConsole.getConexion",
          Reply().table("result", kCols, {{4, "HIS", 5, "Port=3307\r\nDatabase=his\nHostName=db.local\r\nOtro=x\r\n"}}));
    CatalogEditorForm* ed = openEditor({"Operacion=1", "DatabaseId=4"});
    ASSERT_TRUE(ed);
    EXPECT_EQ(lastParams("TConsole.getConexion"), QStringList{"DatabaseId=4"});
    EXPECT_EQ(text(*ed, "edServidor"), s("db.local"));
    EXPECT_EQ(text(*ed, "edPuerto"), s("3307"));
    EXPECT_EQ(text(*ed, "edBaseDatos"), s("his"));
    EXPECT_EQ(text(*ed, "edUsuario"), QString());
    EXPECT_EQ(text(*ed, "edPassword"), QString());
    EXPECT_EQ(fd::find<QLineEdit>(ed, "edPassword")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(catalog->items(*ed, "dbTipoConId"),
              (QStringList{"1=TNS", "2=Ondara", "3=Manager Clinic", "4=TNS Salud", "5=Generips - Vida Medical", "6=Rutavia",
                           "99=Otro"}));
}

// A new connection: every field empty and kind 1; the text written follows the kind.
TEST_F(DatabaseConnections, ANewConnectionWritesItsTextInTheKindsOrder)
{
    reply("TConsole.getConexion", Reply().table("result", kCols, {}));
    const QString common = QStringLiteral("HostName=srv\r\nDatabase=base\r\nUser_Name=usr\r\nPassword=p=1\r\n");
    struct Case {
        const char* kind;
        const char* port;
        QString text;
    };
    const Case cases[] = {
        {"1", "3050", "Protocol=firebird\r\nDriverName=FB\r\n" + common},
        {"4", "", "Protocol=firebird\r\nDriverName=FB\r\n" + common},
        {"6", "", "Protocol=firebird\r\nDriverName=FB\r\n" + common},
        {"3", "1433", "Protocol=mssql\r\nDriverName=MSSQL\r\n" + common},
        {"5", "3306", "Protocol=mysql\r\nDriverName=MySQL\r\nPort=3306\r\n" + common},
        {"5", "", "Protocol=mysql\r\nDriverName=MySQL\r\n" + common},
        {"2", "9000", common},
        {"99", "", common},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " port " + c.port);
        CatalogEditorForm* ed = openEditor({"Operacion=0", "DatabaseId=0"});
        ASSERT_TRUE(ed);
        EXPECT_EQ(lastParams("TConsole.getConexion"), QStringList{"DatabaseId=0"});
        for (const char* name : {"dbNombreCon", "edServidor", "edPuerto", "edBaseDatos", "edUsuario", "edPassword"})
            EXPECT_EQ(text(*ed, name), QString()) << name;
        EXPECT_EQ(ed->tbRegistro()->FieldByName("TipoConId")->AsInteger(), 1);
        EXPECT_EQ(ed->tbRegistro()->FieldByName("DatabaseId")->AsInteger(), 0);
        catalog->type(*ed, "dbNombreCon", "NUEVA");
        catalog->choose(*ed, "dbTipoConId", QString::fromLatin1(c.kind));
        typeText(*ed, "edServidor", "srv");
        typeText(*ed, "edPuerto", QString::fromLatin1(c.port));
        typeText(*ed, "edBaseDatos", "base");
        typeText(*ed, "edUsuario", "usr");
        typeText(*ed, "edPassword", "p=1");
        EXPECT_EQ(catalog->accept(*ed), QString());
        EXPECT_EQ(calls("TConsole.ActualizarConexion").last().param("Operacion"), "0");
        EXPECT_EQ(sentText(), c.text);
        EXPECT_EQ(savedRecord("TConsole.ActualizarConexion").value("NombreCon").toString(), s("NUEVA"));
    }
}

TEST_F(DatabaseConnections, TheFourValuesAreRequiredInOrderAndNothingIsSent)
{
    struct Case {
        const char* emptied;
        const char* message;
    };
    const Case cases[] = {
        {"dbNombreCon", "No se ha especificado el Nombre de la Conexión"},
        {"edServidor", "No se ha especificado el servidor de base de datos"},
        {"edBaseDatos", "No se ha especificado la base de datos"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.emptied);
        CatalogEditorForm* ed = openEditor({"Operacion=1", "DatabaseId=2"});
        ASSERT_TRUE(ed);
        typeText(*ed, "edUsuario", "OTRO");
        if (QString::fromLatin1(c.emptied).startsWith("db"))
            catalog->type(*ed, QString::fromLatin1(c.emptied), "");
        else
            typeText(*ed, c.emptied, "");
        EXPECT_EQ(catalog->accept(*ed), s(c.message));
        EXPECT_EQ(QApplication::focusWidget(), fd::find<QWidget>(ed, QString::fromLatin1(c.emptied)));
        EXPECT_EQ(text(*ed, "edUsuario"), s("OTRO"));
        EXPECT_TRUE(ed->isVisible());
        catalog->close(ed);
    }
    EXPECT_TRUE(calls("TConsole.ActualizarConexion").isEmpty());
}

// The port goes into the text of the kind that takes one as typed: a port that is no
// whole number from 1 to 65535 is refused on its box, which keeps it, and nothing is sent.
TEST_F(DatabaseConnections, APortThatIsNoPortNumberIsRefusedOnItsBox)
{
    const QString refused = s("El Puerto debe ser un número entero entre 1 y 65535");
    for (const char* port : {"abc", "33O6", "3306.5", "0", "-1", "65536", "+3306"}) {
        SCOPED_TRACE(port);
        CatalogEditorForm* ed = openEditor({"Operacion=1", "DatabaseId=2"});
        ASSERT_TRUE(ed);
        catalog->choose(*ed, "dbTipoConId", QStringLiteral("5"));
        typeText(*ed, "edPuerto", QString::fromLatin1(port));
        EXPECT_EQ(catalog->accept(*ed), refused);
        EXPECT_EQ(QApplication::focusWidget(), fd::find<QWidget>(ed, QStringLiteral("edPuerto")));
        EXPECT_EQ(text(*ed, "edPuerto"), QString::fromLatin1(port));
        EXPECT_TRUE(ed->isVisible());
        catalog->close(ed);
    }
    EXPECT_TRUE(calls("TConsole.ActualizarConexion").isEmpty());

    // A kind that writes no port leaves what is in the box out of the text, as before.
    CatalogEditorForm* ed = openEditor({"Operacion=1", "DatabaseId=2"});
    ASSERT_TRUE(ed);
    typeText(*ed, "edPuerto", QStringLiteral("abc"));
    EXPECT_EQ(catalog->accept(*ed), QString());
    EXPECT_EQ(sentText(), kTnsText);
}

TEST_F(DatabaseConnections, AnEditReplacesTheRowAndADeleteRemovesIt)
{
    const QString changed = QStringLiteral("HostName=10.0.0.9\r\nDatabase=D\r\nUser_Name=U\r\nPassword=P\r\n");
    reply("TConsole.ActualizarConexion", Reply().table("result", kCols, {{2, "CONTABLE", 2, changed}}));
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    list->tvDatos->focusRecNo(1);
    catalog->onEditor("TfrmDatabaseConnectionsEdit", [&](CatalogEditorForm& ed) {
        EXPECT_EQ(text(ed, "edPassword"), s("clave1"));
        catalog->type(ed, "dbNombreCon", "CONTABLE");
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    ASSERT_TRUE(catalog->run(*list, "acEditar"));
    EXPECT_EQ(params("TfrmDatabaseConnectionsEdit"), (QStringList{"Operacion=1", "DatabaseId=2"}));
    EXPECT_EQ(calls("TConsole.ActualizarConexion").last().param("Operacion"), "1");
    EXPECT_EQ(sentText(), kTnsText);
    EXPECT_EQ(results("TfrmDatabaseConnectionsEdit").last(), s("Operacion=1"));
    ASSERT_TRUE(list->tbDatos()->Locate("DatabaseId", 2));
    EXPECT_EQ(list->tbDatos()->FieldByName("NombreCon")->AsString(), s("CONTABLE"));

    catalog->onEditor("TfrmDatabaseConnectionsEdit", [&](CatalogEditorForm& ed) {
        EXPECT_EQ(ed.Caption(), s("Eliminar Conexión?"));
        EXPECT_FALSE(ed.tsCaptura()->isEnabled());
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    list->tvDatos->focusRecNo(1);
    ASSERT_TRUE(catalog->run(*list, "acEliminar"));
    EXPECT_EQ(calls("TConsole.ActualizarConexion").last().param("Operacion"), "2");
    EXPECT_EQ(catalog->column(list->tbDatos(), "DatabaseId"), QStringList{"8"});
}

TEST_F(DatabaseConnections, ARefusedSaveKeepsTheEditorOpenWithWhatWasTyped)
{
    server.on("TConsole.ActualizarConexion", StandInReply::exception(s("Nombre repetido")));
    CatalogEditorForm* ed = openEditor({"Operacion=1", "DatabaseId=2"});
    ASSERT_TRUE(ed);
    typeText(*ed, "edServidor", "nuevo");
    EXPECT_EQ(catalog->accept(*ed), s("Server Error: Nombre repetido"));
    EXPECT_TRUE(ed->isVisible());
    EXPECT_EQ(text(*ed, "edServidor"), s("nuevo"));
}

} // namespace
