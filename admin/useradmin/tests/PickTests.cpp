// The user list as another form's pick list of user codes.
#include "admin/useradmin/tests/UserAdminFixture.h"

namespace useradmin {
namespace {

class UserPickTest : public UserAdminFixture {};

TEST_F(UserPickTest, EnterReturnsTheCodeCtrlEnterEditsAndWithoutReturnEnterEdits)
{
    bool finished = false;
    QStringList results;
    const int answer = pickList(QStringLiteral("TfrmUserAdminView"), {}, [](TfrmBase& form) {
        auto* grid = find<GridView>(&form, QStringLiteral("tvDatos"));
        fd::pressKey(grid, Qt::Key_Return);
    }, finished, results);
    EXPECT_EQ(answer, int(mrOk));
    EXPECT_TRUE(finished);
    EXPECT_EQ(results, QStringList{"result=ANA"});
    EXPECT_EQ(openings(QStringLiteral("TfrmUserAdminEdit")), 0);

    cancelNext(QStringLiteral("TfrmUserAdminEdit"));
    pickList(QStringLiteral("TfrmUserAdminView"), {}, [](TfrmBase& form) {
        auto* grid = find<GridView>(&form, QStringLiteral("tvDatos"));
        fd::pressKey(grid, Qt::Key_Return, Qt::ControlModifier);
        fd::processEvents();
        form.Close(mrCancel);
    }, finished, results);
    EXPECT_FALSE(finished);
    ASSERT_EQ(openings(QStringLiteral("TfrmUserAdminEdit")), 1);
    EXPECT_EQ(params(QStringLiteral("TfrmUserAdminEdit")), (QStringList{"Operacion=1", "UsuarioId=1"}));

    CatalogListForm* f = openList();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->acAceptar->isVisible());
    cancelNext(QStringLiteral("TfrmUserAdminEdit"));
    fd::pressKey(f->gvDatos(), Qt::Key_Return);
    fd::processEvents();
    EXPECT_EQ(openings(QStringLiteral("TfrmUserAdminEdit")), 2);
}

} // namespace
} // namespace useradmin
