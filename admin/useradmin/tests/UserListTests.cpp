// The user list: the two server lists merged, the state shown and styled, voiding and
// reactivating, the rights, the actions' lines and the pick mode.
#include "admin/useradmin/tests/UserAdminFixture.h"

#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/clientruntime/ShellUnt.h"
#include "platform/widgets/ToolBar.h"

#include <QFile>
#include <QPushButton>

namespace useradmin {
namespace {

class UserListTest : public UserAdminFixture {};

TEST_F(UserListTest, BothListsAreMergedByKeyInCodeOrderWithTheStateShownAndVoidedRowsStyled)
{
    CatalogListForm* f = openList();
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getUsuarios4")), QStringList());
    EXPECT_EQ(codes(f), (QStringList{"ANA", "BETO", "CARLOS"}));

    GridView* grid = f->gvDatos();
    GridColumn* estado = grid->columnByName(QStringLiteral("tvDatosEstado"));
    ASSERT_TRUE(focusUser(f, "CARLOS"));
    const int carlos = grid->focusedSourceRow();
    // The first list's row wins: CARLOS stays voided.
    EXPECT_EQ(grid->cellText(carlos, estado), QStringLiteral("Anulado"));
    EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, carlos), estado), dm->getStyle(QStringLiteral("StateAN")));
    Action* anular = action(f, QStringLiteral("acAnular"));
    EXPECT_EQ(anular->text(), QStringLiteral("DesAnular"));
    EXPECT_EQ(anular->property("imageName").toString(), QStringLiteral("unLock"));

    ASSERT_TRUE(focusUser(f, "ANA"));
    const int ana = grid->focusedSourceRow();
    EXPECT_EQ(grid->cellText(ana, estado), QStringLiteral("Activo"));
    EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, ana), estado), nullptr);
    EXPECT_EQ(action(f, QStringLiteral("acAnular"))->text(), QStringLiteral("Anular"));
    EXPECT_EQ(action(f, QStringLiteral("acAnular"))->property("imageName").toString(), QStringLiteral("Lock"));
}

TEST_F(UserListTest, VoidAndReactivateSendTheNewStateAndTakeTheServersRowAnErrorKeepsTheRow)
{
    CatalogListForm* f = openList();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(focusUser(f, "ANA"));
    QVariantList anulada = usuario(1, "ANA", "AN");
    anulada[2] = QStringLiteral("ANA MARIA PEREZ");
    reply(QStringLiteral("TConsole.CambiarEstadoUsuario"), Reply().table("result", kUsuarioCols, {anulada}));
    const int before = int(messages.entries().size());
    ASSERT_TRUE(run(f, QStringLiteral("acAnular")));
    EXPECT_EQ(int(messages.entries().size()), before) << "no question is asked";
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.CambiarEstadoUsuario")), (QStringList{"UsuarioId=1", "Estado=AN"}));
    EXPECT_EQ(f->tbDatos()->FieldByName(QStringLiteral("Estado"))->AsString(), QStringLiteral("AN"));
    EXPECT_EQ(f->tbDatos()->FieldByName(QStringLiteral("NombreUsr"))->AsString(), QStringLiteral("ANA MARIA PEREZ"));
    EXPECT_EQ(action(f, QStringLiteral("acAnular"))->text(), QStringLiteral("DesAnular"));

    reply(QStringLiteral("TConsole.CambiarEstadoUsuario"), Reply().table("result", kUsuarioCols, {usuario(1, "ANA")}));
    ASSERT_TRUE(run(f, QStringLiteral("acAnular")));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.CambiarEstadoUsuario")), (QStringList{"UsuarioId=1", "Estado=AC"}));
    EXPECT_EQ(f->tbDatos()->FieldByName(QStringLiteral("Estado"))->AsString(), QStringLiteral("AC"));

    server.on(QStringLiteral("TConsole.CambiarEstadoUsuario"), StandInReply::exception(QStringLiteral("X")));
    run(f, QStringLiteral("acAnular"));
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("Server Error: X"))) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(f->tbDatos()->FieldByName(QStringLiteral("CodigoUsr"))->AsString(), QStringLiteral("ANA"));
    EXPECT_EQ(f->tbDatos()->FieldByName(QStringLiteral("Estado"))->AsString(), QStringLiteral("AC"));

    // A reply without the user copies nothing over the focused one, not the user an
    // earlier reply brought.
    reply(QStringLiteral("TConsole.CambiarEstadoUsuario"), Reply().value("Mensaje", "Sin cambios"));
    ASSERT_TRUE(focusUser(f, "BETO"));
    ASSERT_TRUE(run(f, QStringLiteral("acAnular")));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.CambiarEstadoUsuario")), (QStringList{"UsuarioId=2", "Estado=AN"}));
    EXPECT_EQ(f->tbDatos()->FieldByName(QStringLiteral("UsuarioId"))->AsString(), QStringLiteral("2"));
    EXPECT_EQ(f->tbDatos()->FieldByName(QStringLiteral("CodigoUsr"))->AsString(), QStringLiteral("BETO"));
}

struct RightsCase {
    const char* rights;
    bool anular, password, nuevoOpens, permisosOpens;
};

class UserRightsTest : public UserAdminFixture, public ::testing::WithParamInterface<RightsCase> {};

TEST_P(UserRightsTest, ARefusedRightWithholdsItsActionsAsTheListAsks)
{
    const RightsCase& c = GetParam();
    permisos(QString::fromLatin1(c.rights));
    CatalogListForm* f = openList();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(focusUser(f, "ANA"));
    EXPECT_EQ(action(f, QStringLiteral("acAnular"))->isEnabled(), c.anular);
    EXPECT_EQ(action(f, QStringLiteral("acPassword"))->isEnabled(), c.password);
    EXPECT_TRUE(action(f, QStringLiteral("acNuevo"))->isEnabled());
    if (c.nuevoOpens)
        cancelNext(QStringLiteral("TfrmUserAdminEdit"));
    run(f, QStringLiteral("acNuevo"));
    EXPECT_EQ(openings(QStringLiteral("TfrmUserAdminEdit")), c.nuevoOpens ? 1 : 0);
    // Editing stays: the editor refuses saving itself.
    bool aceptar = true;
    onModal(QStringLiteral("TfrmUserAdminEdit"),
            [&aceptar](TfrmBase& e) { aceptar = find<QPushButton>(&e, QStringLiteral("btAceptar"))->isEnabled(); });
    ASSERT_TRUE(run(f, QStringLiteral("acEditar")));
    EXPECT_EQ(params(QStringLiteral("TfrmUserAdminEdit")), (QStringList{"Operacion=1", "UsuarioId=1"}));
    EXPECT_EQ(aceptar, c.password) << "the editor saves with MOD only";
    // Without PER the permissions stay enabled and do nothing.
    EXPECT_TRUE(action(f, QStringLiteral("acPermisos"))->isEnabled());
    reply(QStringLiteral("TConsole.getPermisosUsuario4"),
          Reply().table("Modulos", {"ModuloId:I"}, {}).table("Permisos", {"ModuloId:I"}, {}));
    run(f, QStringLiteral("acPermisos"));
    EXPECT_EQ(request(QStringLiteral("TfrmUserAdminAutr")) != nullptr, c.permisosOpens);
}

INSTANTIATE_TEST_SUITE_P(Rights, UserRightsTest,
                         ::testing::Values(RightsCase{"RUN=S,MOD=S,PER=S", true, true, true, true},
                                           RightsCase{"RUN=S,PER=S", false, false, false, true},
                                           RightsCase{"RUN=S,MOD=S", true, true, true, false}));

TEST_F(UserListTest, AnEmptyListLeavesOnlyNewAndTheReportWhichPassesTheKeyZero)
{
    reply(QStringLiteral("TConsole.getUsuarios4"), usuarios({}, {}));
    CatalogListForm* f = openList();
    ASSERT_NE(f, nullptr);
    f->acManager->updateNow();
    for (const char* off : {"acEditar", "acAnular", "acPassword", "acPermisos", "acEmpresas", "acRegistro"})
        EXPECT_FALSE(action(f, QString::fromLatin1(off))->isEnabled()) << off;
    EXPECT_TRUE(action(f, QStringLiteral("acNuevo"))->isEnabled());
    ASSERT_TRUE(run(f, QStringLiteral("acPermisosUsr")));
    const auto* report = request(QStringLiteral("TfrmUserAdminPerm"));
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->kind, fd::TestShell::Request::Opened);
    EXPECT_TRUE(report->sameForm);
    EXPECT_EQ(report->library, QStringLiteral("USERADMIN.BPL"));
    EXPECT_EQ(report->params, (QStringList{"UsuarioId=0", "NombreUsr="}));
}

TEST_F(UserListTest, TheFocusedUsersFormsOpenWithItsKey)
{
    CatalogListForm* f = openList();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(focusUser(f, "ANA"));
    struct Case {
        const char* action;
        const char* cls;
        const char* library;
        fd::TestShell::Request::Kind kind;
        QStringList lines;
    };
    const Case cases[] = {
        {"acPermisos", "TfrmUserAdminAutr", "USERADMIN.BPL", fd::TestShell::Request::Created, {"UsuarioId=1"}},
        {"acEmpresas", "TfrmUserAdminEmpr", "USERADMIN.BPL", fd::TestShell::Request::Created, {"UsuarioId=1"}},
        {"acPassword", "TfrmUserAdminPass", "USERADMIN.BPL", fd::TestShell::Request::Created,
         {"Operacion=0", "UsuarioId=1"}},
        {"acRegistro", "TfrmAuditLogQueryData", "AUDITLOGQUERY.BPL", fd::TestShell::Request::Opened,
         {"Objeto=DT_USUARIO", "Documento=1"}},
    };
    // The permission editor is the real one: it loads and is cancelled.
    reply(QStringLiteral("TConsole.getPermisosUsuario4"),
          Reply().table("Modulos", {"ModuloId:I"}, {}).table("Permisos", {"ModuloId:I"}, {}));
    reply(QStringLiteral("TConsole.getEmpresasUsuario"), Reply().table("result", {"EmpresaId:I", "NombreEmpr"}, {}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        if (c.kind == fd::TestShell::Request::Created)
            cancelNext(QString::fromLatin1(c.cls));
        ASSERT_TRUE(run(f, QString::fromLatin1(c.action)));
        const auto* r = request(QString::fromLatin1(c.cls));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->kind, c.kind);
        EXPECT_EQ(r->library, QString::fromLatin1(c.library));
        EXPECT_EQ(r->params, c.lines);
    }
    ASSERT_TRUE(run(f, QStringLiteral("acExcel")));
    EXPECT_TRUE(QFile::exists(GetTempDirectory() + QStringLiteral("Usuarios_1.xlsx")));
}

} // namespace
} // namespace useradmin
