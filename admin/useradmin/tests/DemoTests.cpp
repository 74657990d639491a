// What a newcomer sees with scripts/run --standin: the user list opened from the ribbon
// against the demo replies, a user's permission tree, editor with photo and signature,
// password, companies and permission report, and the profiles with their members.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CheckStateTree.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QGroupBox>
#include <QRegularExpression>
#include <QThread>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(UserAdminDemo, TheUserListAndAUsersPermissionsOpenFromTheRibbon)
{
    moduletest::DemoProgram demo({QStringLiteral("UserAdmin.bpl")}, {QStringLiteral("admin")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(3341);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Usuarios"));
    fd::click(item);
    fd::processEvents();
    auto* list = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(list->Caption(), QStringLiteral("Usuarios"));
    ASSERT_EQ(list->tbDatos()->RecordCount(), 5);
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("CodigoUsr"), QStringLiteral("JGOMEZ")));
    list->gvDatos()->focusRecNo(list->tbDatos()->RecNo());
    list->acManager->updateNow();

    bool shown = false;
    fd::whenModal([&](QWidget* modal) {
        ASSERT_TRUE(modal);
        auto* tree = modal->findChild<CheckStateTree*>(QStringLiteral("tvPermisos"));
        ASSERT_TRUE(tree);
        shown = true;
        EXPECT_EQ(modal->findChild<ImageComboBox*>(QStringLiteral("dbModuloId"))->count(), 2);
        ASSERT_GE(tree->topLevelItemCount(), 2);
        EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("Configuración"));
        EXPECT_EQ(CheckStateTree::stateOf(tree->topLevelItem(0)), 3);
        fd::clickButton(modal, QStringLiteral("btCancelar"));
    });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acPermisos")));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

CatalogListForm* openUsers(moduletest::DemoProgram& demo)
{
    auto* list = dynamic_cast<CatalogListForm*>(demo.openItem(3341, "Usuarios"));
    if (list && list->tbDatos()->Locate(QStringLiteral("CodigoUsr"), QStringLiteral("JGOMEZ"))) {
        list->gvDatos()->focusRecNo(list->tbDatos()->RecNo());
        list->acManager->updateNow();
    }
    return list;
}

TEST(UserAdminDemo, AUserOpensWithItsRestrictionsPicturesCompaniesAndPermissions)
{
    moduletest::DemoProgram demo({QStringLiteral("UserAdmin.bpl")}, {QStringLiteral("admin")});
    ASSERT_TRUE(demo.signIn());
    CatalogListForm* list = openUsers(demo);
    ASSERT_NE(list, nullptr) << demo.shownTexts();

    bool editor = false;
    fd::whenModal([&](QWidget* modal) {
        ASSERT_TRUE(modal);
        editor = true;
        EXPECT_EQ(modal->findChild<TextEdit*>(QStringLiteral("edCodigoUsr"))->text(), QStringLiteral("JGOMEZ"));
        EXPECT_EQ(modal->findChild<Label*>(QStringLiteral("lbDominio"))->text(), QStringLiteral("@clinicanorte.co"));
        auto* bodegas = modal->findChild<CheckListBox*>(QStringLiteral("clBodegas"));
        EXPECT_EQ(bodegas->count(), 3);
        EXPECT_EQ(idListText(*bodegas), QStringLiteral(";3;7;"));
        auto* foto = modal->findChild<ImageBox*>(QStringLiteral("imFoto"));
        auto* firma = modal->findChild<ImageBox*>(QStringLiteral("imFirma"));
        for (int i = 0; i < 300 && (foto->imageData().isEmpty() || firma->imageData().isEmpty()); ++i) {
            fd::processEvents();
            QThread::msleep(5);
        }
        EXPECT_FALSE(foto->imageData().isEmpty());
        EXPECT_FALSE(firma->imageData().isEmpty());
        EXPECT_EQ(modal->findChild<QGroupBox*>(QStringLiteral("gbFirma"))->title(), QStringLiteral("Firma"));
        fd::clickButton(modal, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acEditar")));
    EXPECT_TRUE(editor);
    // Saved: the demo answers each user's save with its own row, found by the key leading the record.
    const QList<StandInRequest> saves = demo.server.requests(QStringLiteral("TConsole.ActualizarUsuario"));
    ASSERT_EQ(saves.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\\A.*\"data\":\\[\\[7,.*\\z"))
                    .match(saves.first().param(QStringLiteral("Registro")))
                    .hasMatch());
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("CodigoUsr"))->AsString(), QStringLiteral("JGOMEZ"));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 5);

    bool password = false;
    fd::whenModal([&](QWidget* modal) {
        ASSERT_TRUE(modal);
        password = modal->findChild<TextEdit*>(QStringLiteral("edPassWd")) != nullptr;
        modal->findChild<TextEdit*>(QStringLiteral("edPassWd"))->setText(QStringLiteral("demo 2024"));
        fd::clickButton(modal, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acPassword")));
    EXPECT_TRUE(password);

    bool companies = false;
    fd::whenModal([&](QWidget* modal) {
        ASSERT_TRUE(modal);
        auto* f = dynamic_cast<CatalogListForm*>(modal);
        if (!f)
            f = modal->findChild<CatalogListForm*>();
        ASSERT_NE(f, nullptr);
        companies = true;
        EXPECT_EQ(f->Caption(), QStringLiteral("Empresas"));
        EXPECT_EQ(f->tbDatos()->RecordCount(), 2);
        fd::trigger(f, QStringLiteral("acCerrar"));
    });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acEmpresas")));
    EXPECT_TRUE(companies);

    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acPermisosUsr")));
    fd::processEvents();
    auto* report = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->Caption(), QStringLiteral("Permisos - JUAN GOMEZ RUIZ"));
    EXPECT_EQ(report->tbDatos()->RecordCount(), 4);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
}

TEST(UserAdminDemo, TheProfilesOpenFromTheRibbonWithTheMembersOfEach)
{
    moduletest::DemoProgram demo({QStringLiteral("UserAdmin.bpl")}, {QStringLiteral("admin")});
    ASSERT_TRUE(demo.signIn());
    auto* f = dynamic_cast<CatalogListForm*>(demo.openItem(3343, "Perfiles de Usuario"));
    ASSERT_NE(f, nullptr) << demo.shownTexts();
    EXPECT_EQ(f->tbDatos()->RecordCount(), 3);
    auto* miembros = f->findChild<TClientDataSet*>(QStringLiteral("tbUsuarios"));
    ASSERT_NE(miembros, nullptr);
    EXPECT_EQ(f->tbDatos()->FieldByName(QStringLiteral("CodigoPrf"))->AsString(), QStringLiteral("ADM"));
    EXPECT_EQ(miembros->RecordCount(), 2);
    f->gvDatos()->focusRecNo(3);
    fd::processEvents();
    EXPECT_EQ(f->tbDatos()->FieldByName(QStringLiteral("CodigoPrf"))->AsString(), QStringLiteral("MED"));
    EXPECT_EQ(miembros->RecordCount(), 1);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
}

} // namespace
