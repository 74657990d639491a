// The permission report of a user: its caption, the rows in the server's order, the date
// column and the export.
#include "admin/useradmin/tests/UserAdminFixture.h"

#include "platform/widgets/ToolBar.h"

#include "framework/clientruntime/ShellUnt.h"

#include <QDateTime>
#include <QFile>

namespace useradmin {
namespace {

class PermissionReportTest : public UserAdminFixture {};

TEST_F(PermissionReportTest, TheUsersPermissionsShowInTheServersOrderUnderItsNameAndExport)
{
    reply(QStringLiteral("TConsole.getPermisosxUsuarios"),
          Reply().table("result", {"NombrePrf", "NombreItm", "NombreItem", "NombreUsr", "FechaIng:D"},
                        {{"MEDICOS", "Ordenes", "Modificar", "ADMIN", QDateTime(QDate(2024, 3, 5), QTime(9, 0))},
                         {"ADMINISTRADORES", "Usuarios", "Consultar", "ADMIN", QDateTime(QDate(2023, 12, 1), QTime(0, 0))}}));
    auto* f = dynamic_cast<CatalogListForm*>(
        open(QStringLiteral("TfrmUserAdminPerm"), {QStringLiteral("UsuarioId=7"), QStringLiteral("NombreUsr=ANA LOPEZ")}));
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(f->Caption(), QStringLiteral("Permisos - ANA LOPEZ"));
    EXPECT_EQ(f->tbMenu->windowTitle(), QStringLiteral("Usuarios"));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getPermisosxUsuarios")), QStringList{"UsuarioId=7"});
    GridView* grid = f->gvDatos();
    QStringList captions;
    for (int i = 0; i < grid->ColumnCount(); ++i)
        captions << grid->Columns(i)->Caption();
    EXPECT_EQ(captions, (QStringList{"Nombre del Perfil", "Permiso", "Opción", "Asignado por", "Fecha"}));
    EXPECT_EQ(grid->cellText(0, grid->columnByName(QStringLiteral("tvDatosNombrePrf"))), QStringLiteral("MEDICOS"));
    EXPECT_EQ(grid->cellText(1, grid->columnByName(QStringLiteral("tvDatosNombrePrf"))), QStringLiteral("ADMINISTRADORES"));
    EXPECT_EQ(grid->cellText(0, grid->columnByName(QStringLiteral("tvDatosFechaIng"))), QStringLiteral("05/03/2024"));
    EXPECT_EQ(f->acExcel->text(), QStringLiteral("Copiar a Excel"));
    ASSERT_TRUE(run(f, QStringLiteral("acExcel")));
    EXPECT_TRUE(QFile::exists(GetTempDirectory() + QStringLiteral("Usuario_Permisos_1.xlsx")));
}

TEST_F(PermissionReportTest, OpenedForNoUserItAsksForKeyZeroUnderTheBareCaption)
{
    reply(QStringLiteral("TConsole.getPermisosxUsuarios"),
          Reply().table("result", {"NombrePrf", "NombreItm", "NombreItem", "NombreUsr", "FechaIng:D"}, {}));
    auto* f = dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmUserAdminPerm"), {"UsuarioId=0", "NombreUsr="}));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), QStringLiteral("Permisos - "));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getPermisosxUsuarios")), QStringList{"UsuarioId=0"});
    EXPECT_EQ(f->tbDatos()->RecordCount(), 0);
}

} // namespace
} // namespace useradmin
