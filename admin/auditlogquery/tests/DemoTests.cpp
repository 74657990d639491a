// What a newcomer sees with scripts/run --standin: "Informe de Auditoria" opening from
// the ribbon with the company's modules, its data view opening the audit grid in a tab of
// its own, and the user list's "Registro de Modifcaciones" opening the real audit grid on
// a user's changes.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

ReportResultGridForm* activeGrid(moduletest::DemoProgram& demo)
{
    auto* grid = qobject_cast<ReportResultGridForm*>(demo.main->activeForm());
    return grid && grid->objectName() == QLatin1String("TfrmAuditLogQueryData") ? grid : nullptr;
}

TEST(AuditLogQueryDemo, TheInquiryOpensFromTheRibbonAndShowsTheChanges)
{
    moduletest::DemoProgram demo({QStringLiteral("AuditLogQuery.bpl")}, {QStringLiteral("admin")});
    ASSERT_TRUE(demo.signIn());
    auto* form = qobject_cast<ReportLauncherForm*>(demo.openItem(9900, "Informe de Auditoria"));
    ASSERT_NE(form, nullptr) << demo.shownTexts();
    auto* modulo = fd::find<ImageComboBox>(form, QStringLiteral("edModuloId"));
    auto* objeto = fd::find<ImageComboBox>(form, QStringLiteral("edObjeto"));
    ASSERT_TRUE(modulo && objeto);
    const int salud = modulo->Items().indexOfValue(QStringLiteral("4"));
    ASSERT_GE(salud, 0);
    EXPECT_EQ(modulo->Items()[salud].Description, QStringLiteral("Gestión Salud"));
    modulo->setItemIndex(salud);
    objeto->setItemIndex(objeto->Items().indexOfValue(QStringLiteral("HC_INGRESO")));
    fd::saveScreenshot(form, QStringLiteral("auditlogquery_demo"));

    fd::trigger(form, QStringLiteral("acDatos"));
    fd::processEvents();
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    ReportResultGridForm* grid = activeGrid(demo);
    ASSERT_NE(grid, nullptr);
    EXPECT_NE(grid->parentWidget(), form->parentWidget());
    EXPECT_EQ(grid->tvDatos->recordCount(), 6);
    EXPECT_EQ(grid->tvDatos->cellText(0, grid->column(QStringLiteral("TipoRegId"))), QStringLiteral("Crear Registro"));
    grid->window()->resize(1300, 600);
    fd::saveScreenshot(grid, QStringLiteral("auditlogquery_data_demo"));
}

TEST(AuditLogQueryDemo, TheUserListOpensTheAuditGridOnAUsersChanges)
{
    moduletest::DemoProgram demo({QStringLiteral("AuditLogQuery.bpl"), QStringLiteral("UserAdmin.bpl")},
                                 {QStringLiteral("admin")});
    ASSERT_TRUE(demo.signIn());
    auto* list = dynamic_cast<CatalogListForm*>(demo.openItem(3341, "Usuarios"));
    ASSERT_NE(list, nullptr) << demo.shownTexts();
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("CodigoUsr"), QStringLiteral("JGOMEZ")));
    list->gvDatos()->focusRecNo(list->tbDatos()->RecNo());
    list->acManager->updateNow();

    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acRegistro")));
    fd::processEvents();
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    ReportResultGridForm* grid = activeGrid(demo);
    ASSERT_NE(grid, nullptr);
    const QList<StandInRequest> asked = demo.server.requests(QStringLiteral("TConsole.getInformeAuditoria"));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.first().param(QStringLiteral("Params")).contains(QStringLiteral("\"DT_USUARIO\",\"7\"")));
    // The user's trail, the newest change first, its data beside the grid.
    ASSERT_EQ(grid->tvDatos->recordCount(), 3);
    EXPECT_EQ(grid->tvDatos->cellText(0, grid->column(QStringLiteral("CodigoUsr"))), QStringLiteral("APEREZ"));
    auto* memo = fd::find<Memo>(grid, QStringLiteral("mmContenido"));
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->Text().startsWith(QStringLiteral("BodegaId: 3 -> 7")));
}

} // namespace
