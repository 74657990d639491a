// The profiles: the list beside the members of the focused profile (reloaded on every
// move), the keys of each grid, the rights of the profiles' program, the profile editor
// and the member form, adding and removing members.
#include "admin/useradmin/tests/UserAdminFixture.h"

#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "platform/data/DataSource.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/ToolBar.h"

#include <QPointer>
#include <QPushButton>
#include <QSplitter>

namespace useradmin {
namespace {

const QStringList kPerfilCols{"PerfilId:I", "CodigoPrf:S20", "NombrePrf", "Descripcion:M", "Estado:S2"};
const QStringList kMiembroCols{"UsuarioId:I", "CodigoUsr:S50", "NombreUsr", "Estado:S2"};

class ProfileTest : public UserAdminFixture {
protected:
    void SetUp() override
    {
        UserAdminFixture::SetUp();
        reply(QStringLiteral("TConsole.getPerfiles"),
              Reply().table("result", kPerfilCols,
                            {{5, "MED", "MEDICOS", "", "AC"}, {3, "ADM", "ADMINISTRADORES", "Todo", "AC"},
                             {4, "CAJ", "CAJEROS", "", "AC"}}));
        server.on(QStringLiteral("TConsole.getUsuarioXPrf"), {{"PerfilId", "3"}},
                  Reply().table("result", kMiembroCols, {{21, "LUIS", "LUIS DIAZ", "AC"}, {7, "ANA", "ANA LOPEZ", "AC"}}));
        server.on(QStringLiteral("TConsole.getUsuarioXPrf"), Reply().table("result", kMiembroCols, {}));
        reply(QStringLiteral("TConsole.getPerfil"), Reply().table("result", kPerfilCols, {{3, "ADM", "ADMINISTRADORES", "Todo", "AC"}}));
    }
    CatalogListForm* openProfiles() { return dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmUserAdminPerf"))); }
    static GridView* miembros(QObject* f) { return find<GridView>(f, QStringLiteral("tvUsuarios")); }
    static TClientDataSet* tbUsuarios(QObject* f) { return find<TClientDataSet>(f, QStringLiteral("tbUsuarios")); }
    static QStringList codigos(TClientDataSet* ds)
    {
        QStringList out;
        for (ds->First(); !ds->Eof(); ds->Next())
            out << ds->FieldByName(QStringLiteral("CodigoUsr"))->AsString();
        ds->First();
        return out;
    }
    static void focusProfile(CatalogListForm* f, int row)
    {
        focusCell(f->gvDatos(), row);
        f->acManager->updateNow();
    }
    QStringList asked() const
    {
        QStringList out;
        for (const StandInRequest& r : calls(QStringLiteral("TConsole.getUsuarioXPrf")))
            out << r.param(QStringLiteral("PerfilId"));
        return out;
    }
};

TEST_F(ProfileTest, EveryMoveThroughTheProfilesLoadsTheMembersOfTheProfileReached)
{
    CatalogListForm* f = openProfiles();
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(f->Caption(), QStringLiteral("Perfiles de Usuario"));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getPerfiles")), QStringList());
    EXPECT_EQ(f->tbMenu->windowTitle(), QStringLiteral("Perfiles"));
    EXPECT_EQ(find<ToolBar>(f, QStringLiteral("tbUsuarios"))->windowTitle(), QStringLiteral("Usuarios"));
    // The profiles on the left, 400 wide, beside their users.
    auto* split = find<QSplitter>(f, QStringLiteral("spDivisor"));
    ASSERT_NE(split, nullptr);
    EXPECT_EQ(split->widget(0)->objectName(), QStringLiteral("pnPerfiles"));
    EXPECT_TRUE(split->widget(0)->isAncestorOf(f->gvDatos()));
    EXPECT_TRUE(split->widget(1)->isAncestorOf(miembros(f)));
    EXPECT_EQ(split->sizes().first(), 400);
    EXPECT_EQ(split->handleWidth(), 1);

    // In code order, the first profile's members once.
    EXPECT_EQ(f->tbDatos()->FieldByName(QStringLiteral("CodigoPrf"))->AsString(), QStringLiteral("ADM"));
    EXPECT_EQ(asked(), QStringList{"3"});
    EXPECT_EQ(codigos(tbUsuarios(f)), (QStringList{"ANA", "LUIS"}));
    EXPECT_NE(tbUsuarios(f)->FindField(QStringLiteral("CodigoUsrEdt")), nullptr);
    EXPECT_EQ(miembros(f)->cellText(0, miembros(f)->columnByName(QStringLiteral("tvUsuariosNombreUsr"))),
              QStringLiteral("ANA LOPEZ"));
    EXPECT_FALSE(miembros(f)->columnByName(QStringLiteral("tvUsuariosEstado"))->Visible());

    focusProfile(f, 1);
    EXPECT_EQ(asked(), (QStringList{"3", "4"}));
    EXPECT_EQ(tbUsuarios(f)->RecordCount(), 0);
    EXPECT_EQ(miembros(f)->NoDataText, QStringLiteral("<No hay datos para mostrar>"));
    EXPECT_FALSE(action(f, QStringLiteral("acRetirarUsr"))->isEnabled());
    focusProfile(f, 0);
    EXPECT_EQ(asked(), (QStringList{"3", "4", "3"}));
    EXPECT_TRUE(action(f, QStringLiteral("acRetirarUsr"))->isEnabled());

    // A reply that brings no member list shows none, not the members shown before.
    server.on(QStringLiteral("TConsole.getUsuarioXPrf"), {{"PerfilId", "5"}}, Reply().value("Mensaje", "Sin usuarios"));
    focusProfile(f, 2);
    EXPECT_EQ(asked(), (QStringList{"3", "4", "3", "5"}));
    EXPECT_EQ(tbUsuarios(f)->Active() ? tbUsuarios(f)->RecordCount() : 0, 0);
    EXPECT_FALSE(action(f, QStringLiteral("acRetirarUsr"))->isEnabled());
}

TEST_F(ProfileTest, KeysActOnTheGridThatHasTheFocusAndEnterEditsOnlyFromTheProfiles)
{
    CatalogListForm* f = openProfiles();
    ASSERT_NE(f, nullptr);
    reply(QStringLiteral("TConsole.RetirarUsrPerfil"), Reply().value("result", "ok"));
    const struct {
        bool profiles;   // the key is pressed on the profile grid, else on the members
        Qt::Key key;
        const char* opens;   // the form it opens; nullptr: none
        QStringList lines;
    } cases[] = {
        {true, Qt::Key_Return, "TfrmUserAdminPrfE", {"Operacion=1", "PerfilId=3"}},
        {true, Qt::Key_Insert, "TfrmUserAdminPrfE", {"Operacion=0", "PerfilId=3"}},
        {true, Qt::Key_Delete, "TfrmUserAdminPrfE", {"Operacion=2", "PerfilId=3"}},
        {false, Qt::Key_Return, nullptr, {}},
        {false, Qt::Key_Insert, "TfrmUserAdminUsrG", {"PerfilId=3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.profiles ? "perfiles " : "usuarios ") + std::to_string(int(c.key)));
        const int before = int(shell->requests().size());
        if (c.opens)
            cancelNext(QLatin1String(c.opens));
        GridView* grid = c.profiles ? f->gvDatos() : miembros(f);
        grid->setFocus();
        fd::pressKey(grid, c.key);
        fd::processEvents();
        if (!c.opens) {
            EXPECT_EQ(int(shell->requests().size()), before);
            continue;
        }
        ASSERT_EQ(int(shell->requests().size()), before + 1);
        EXPECT_EQ(shell->requests().last().className, QLatin1String(c.opens));
        EXPECT_EQ(shell->requests().last().params, c.lines);
        EXPECT_EQ(shell->requests().last().library, QStringLiteral("USERADMIN.BPL"));
    }
    // Delete on the members takes the focused one out, unasked.
    const int shown = int(messages.entries().size());
    miembros(f)->setFocus();
    fd::pressKey(miembros(f), Qt::Key_Delete);
    fd::processEvents();
    EXPECT_EQ(int(messages.entries().size()), shown);
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.RetirarUsrPerfil")), (QStringList{"PerfilId=3", "UsuarioId=7"}));
    EXPECT_EQ(codigos(tbUsuarios(f)), QStringList{"LUIS"});

    // A double click on the members edits the profile.
    cancelNext(QStringLiteral("TfrmUserAdminPrfE"));
    miembros(f)->OnDblClick();
    EXPECT_EQ(params(QStringLiteral("TfrmUserAdminPrfE")), (QStringList{"Operacion=1", "PerfilId=3"}));
}

TEST_F(ProfileTest, WithoutTheRightOnProfilesNothingChangesButThePermissionsStillOpen)
{
    permisos(QStringLiteral("RUN=S,PER=S"));
    CatalogListForm* f = openProfiles();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(programsAsked().count(QStringLiteral("USERADMINPRF")), 1);
    EXPECT_TRUE(action(f, QStringLiteral("acNuevo"))->isEnabled());
    for (const char* off : {"acEditar", "acEliminar", "acAgregarUsr", "acRetirarUsr"})
        EXPECT_FALSE(action(f, QLatin1String(off))->isEnabled()) << off;
    const int before = int(shell->requests().size());
    run(f, QStringLiteral("acNuevo"));
    f->gvDatos()->setFocus();
    fd::pressKey(f->gvDatos(), Qt::Key_Insert);
    fd::processEvents();
    EXPECT_EQ(int(shell->requests().size()), before) << "new stays enabled and does nothing";

    reply(QStringLiteral("TConsole.getPermisosPerfil4"),
          Reply().table("Modulos", {"ModuloId:I"}, {}).table("Permisos", {"ModuloId:I"}, {}));
    cancelNext(QStringLiteral("TfrmUserAdminAutr"));
    ASSERT_TRUE(run(f, QStringLiteral("acPermisos")));
    EXPECT_EQ(params(QStringLiteral("TfrmUserAdminAutr")), QStringList{"PerfilId=3"});
    EXPECT_EQ(request(QStringLiteral("TfrmUserAdminAutr"))->library, QStringLiteral("USERADMIN.BPL"));
}

TEST_F(ProfileTest, WithoutTheRightToEditPermissionsThePermissionsDoNothing)
{
    permisos(QStringLiteral("RUN=S,MOD=S"));
    CatalogListForm* f = openProfiles();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(action(f, QStringLiteral("acPermisos"))->isEnabled());
    run(f, QStringLiteral("acPermisos"));
    EXPECT_EQ(request(QStringLiteral("TfrmUserAdminAutr")), nullptr);
    EXPECT_TRUE(action(f, QStringLiteral("acAgregarUsr"))->isEnabled());
}

TEST_F(ProfileTest, TheProfileEditorChecksItsValuesAndADeletionReloadsTheMembersOfTheNextProfile)
{
    const struct {
        const char* codigo;
        const char* nombre;
        const char* message;
    } cases[] = {{"", "X", "No se ha especificado el Código del Perfil"}, {"X", "", "No se ha especificado el Nombre del Perfil"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        auto* e = dynamic_cast<CatalogEditorForm*>(open(QStringLiteral("TfrmUserAdminPrfE"), {"Operacion=1", "PerfilId=3"}));
        ASSERT_NE(e, nullptr) << messages.texts().join('\n').toStdString();
        EXPECT_EQ(lastParams(QStringLiteral("TConsole.getPerfil")), QStringList{"PerfilId=3"});
        EXPECT_EQ(e->tsCaptura()->Caption(), QStringLiteral(" Perfil "));
        EXPECT_TRUE(find<QWidget>(e, QStringLiteral("dbCodigoPrf"))->isEnabled()) << "the code stays editable";
        typeAndLeave(e, QStringLiteral("dbCodigoPrf"), QLatin1String(c.codigo));
        typeAndLeave(e, QStringLiteral("dbNombrePrf"), QLatin1String(c.nombre));
        const int before = int(messages.texts().size());
        fd::clickButton(e, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.texts().mid(before), QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(calls(QStringLiteral("TConsole.ActualizarPerfil")).isEmpty());
        catalog->close(e);
    }

    // New: the saved profile joins the list.
    CatalogListForm* f = openProfiles();
    ASSERT_NE(f, nullptr);
    reply(QStringLiteral("TConsole.ActualizarPerfil"), Reply().table("result", kPerfilCols, {{9, "ENF", "ENFERMERIA", "", "AC"}}));
    onModal(QStringLiteral("TfrmUserAdminPrfE"), [](TfrmBase& e) {
        typeAndLeave(&e, QStringLiteral("dbCodigoPrf"), QStringLiteral("enf"));
        typeAndLeave(&e, QStringLiteral("dbNombrePrf"), QStringLiteral("ENFERMERIA"));
        fd::clickButton(&e, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acNuevo")));
    EXPECT_EQ(savedRecord(QStringLiteral("TConsole.ActualizarPerfil")).value("CodigoPrf").toString(), QStringLiteral("ENF"));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.ActualizarPerfil")).last(), QStringLiteral("Operacion=0"));
    EXPECT_EQ(f->tbDatos()->RecordCount(), 4);

    // Delete: the row goes and the members of the row then current are loaded, once.
    focusProfile(f, 0);
    ASSERT_EQ(f->tbDatos()->FieldByName(QStringLiteral("PerfilId"))->AsInteger(), 3);
    reply(QStringLiteral("TConsole.ActualizarPerfil"), Reply().table("result", kPerfilCols, {{3, "ADM", "ADMINISTRADORES", "", "AC"}}));
    onModal(QStringLiteral("TfrmUserAdminPrfE"), [](TfrmBase& e) {
        EXPECT_EQ(e.Caption(), QStringLiteral("Eliminar Perfil?"));
        EXPECT_FALSE(find<QWidget>(&e, QStringLiteral("dbNombrePrf"))->isEnabled());
        fd::clickButton(&e, QStringLiteral("btAceptar"));
    });
    const int before = int(calls(QStringLiteral("TConsole.getUsuarioXPrf")).size());
    ASSERT_TRUE(run(f, QStringLiteral("acEliminar")));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.ActualizarPerfil")).last(), QStringLiteral("Operacion=2"));
    EXPECT_FALSE(f->tbDatos()->Locate(QStringLiteral("PerfilId"), 3));
    f->tbDatos()->First();
    ASSERT_EQ(int(calls(QStringLiteral("TConsole.getUsuarioXPrf")).size()), before + 1);
    EXPECT_EQ(asked().last(), QStringLiteral("4"));
    EXPECT_EQ(tbUsuarios(f)->RecordCount(), 0);
}

// A member the server added is never added twice: an opener that fails to take it has
// its error shown, and the dialog closes all the same.
TEST_F(ProfileTest, AMemberAddedWhoseOpenerFailsToTakeItClosesTheDialogOnce)
{
    const QByteArray pedro = Reply().table("result", kMiembroCols, {{12, "PEDRO", "PEDRO RUIZ", "AC"}});
    reply(QStringLiteral("TConsole.getUsuarioXCod"), pedro);
    reply(QStringLiteral("TConsole.AgregarUsrPerfil"), pedro);
    QPointer<TfrmBase> g = open(QStringLiteral("TfrmUserAdminUsrG"), {"PerfilId=3"});
    ASSERT_NE(g, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(typeAndLeave(g, QStringLiteral("edCodigoUsr"), QStringLiteral("PEDRO")), QString());
    int finished = 0;
    g->doCloseForm = [&finished](QObject*, StringList&) {
        ++finished;
        throw ServerError(QStringLiteral("Sin conexión"));
    };
    messages.clear();
    fd::clickButton(g, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_EQ(calls(QStringLiteral("TConsole.AgregarUsrPerfil")).size(), 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(messages.texts(), QStringList{"Server Error: Sin conexión"});
    EXPECT_TRUE(!g || !g->isVisible()) << "the dialog stayed open on the member added";
    if (g && g->isVisible())
        catalog->close(g);
}

TEST_F(ProfileTest, AMemberIsFoundByCodeAddedWithTheServersRowAndRemovedOnlyWhenTheServerAgrees)
{
    reply(QStringLiteral("TConsole.getUsuarioXCod"), Reply().table("result", kMiembroCols, {}));
    TfrmBase* g = open(QStringLiteral("TfrmUserAdminUsrG"), {"PerfilId=3"});
    ASSERT_NE(g, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(g->Caption(), QStringLiteral("Usuario Perfil"));
    EXPECT_EQ(typeAndLeave(g, QStringLiteral("edCodigoUsr"), QStringLiteral("nadie")),
              QStringLiteral("El código de usuario especificado no fue encontrado"));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getUsuarioXCod")), QStringList{"CodigoUsr=NADIE"});
    typeAndLeave(g, QStringLiteral("edCodigoUsr"), QString());
    fd::clickButton(g, QStringLiteral("btAceptar"));
    EXPECT_EQ(messages.texts().last(), QStringLiteral("No se ha especificado el código del Usuario"));
    EXPECT_TRUE(calls(QStringLiteral("TConsole.AgregarUsrPerfil")).isEmpty());
    catalog->close(g);

    CatalogListForm* f = openProfiles();
    ASSERT_NE(f, nullptr);
    reply(QStringLiteral("TConsole.getUsuarioXCod"), Reply().table("result", kMiembroCols, {{12, "PEDRO", "PEDRO RUIZ", "AC"}}));
    reply(QStringLiteral("TConsole.AgregarUsrPerfil"), Reply().table("result", kMiembroCols, {{12, "PEDRO", "PEDRO RUIZ", "AC"}}));
    onModal(QStringLiteral("TfrmUserAdminUsrG"), [](TfrmBase& e) {
        EXPECT_EQ(typeAndLeave(&e, QStringLiteral("edCodigoUsr"), QStringLiteral("PEDRO")), QString());
        EXPECT_EQ(find<Label>(&e, QStringLiteral("lbNombreUsr"))->text(), QStringLiteral("PEDRO RUIZ"));
        fd::clickButton(&e, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acAgregarUsr")));
    const StandInRequest sent = calls(QStringLiteral("TConsole.AgregarUsrPerfil")).last();
    EXPECT_EQ(sent.paramLines(), (QStringList{"PerfilId=3", "UsuarioId=12"}));
    EXPECT_EQ(results(QStringLiteral("TfrmUserAdminUsrG")), (QStringList{"Usuario", "Operacion=0"}));
    EXPECT_EQ(tbUsuarios(f)->RecordCount(), 3);
    EXPECT_TRUE(tbUsuarios(f)->Locate(QStringLiteral("CodigoUsr"), QStringLiteral("PEDRO")));

    // A removal the server refuses keeps the member.
    tbUsuarios(f)->Locate(QStringLiteral("CodigoUsr"), QStringLiteral("LUIS"));
    miembros(f)->focusRecNo(tbUsuarios(f)->RecNo());
    server.on(QStringLiteral("TConsole.RetirarUsrPerfil"), StandInReply::exception(QStringLiteral("en uso")));
    run(f, QStringLiteral("acRetirarUsr"));
    EXPECT_EQ(messages.texts().last(), QStringLiteral("Server Error: en uso"));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.RetirarUsrPerfil")), (QStringList{"PerfilId=3", "UsuarioId=21"}));
    EXPECT_EQ(tbUsuarios(f)->RecordCount(), 3);
}

TEST_F(ProfileTest, AnAdditionWhoseReplyBringsNoMemberAddsNoneToTheList)
{
    CatalogListForm* f = openProfiles();
    ASSERT_NE(f, nullptr);
    focusProfile(f, 0);
    const QStringList antes = codigos(tbUsuarios(f));
    reply(QStringLiteral("TConsole.getUsuarioXCod"),
        Reply().table("result", kMiembroCols, {{12, "PEDRO", "PEDRO RUIZ", "AC"}}));
    // The server takes the member in and answers nothing about it.
    reply(QStringLiteral("TConsole.AgregarUsrPerfil"), Reply().value(QStringLiteral("ok"), QStringLiteral("S")));
    onModal(QStringLiteral("TfrmUserAdminUsrG"), [](TfrmBase& e) {
        EXPECT_EQ(typeAndLeave(&e, QStringLiteral("edCodigoUsr"), QStringLiteral("PEDRO")), QString());
        fd::clickButton(&e, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acAgregarUsr")));
    ASSERT_EQ(calls(QStringLiteral("TConsole.AgregarUsrPerfil")).size(), 1);
    // Not the row the code was looked up with.
    EXPECT_EQ(codigos(tbUsuarios(f)), antes);
}

} // namespace
} // namespace useradmin
