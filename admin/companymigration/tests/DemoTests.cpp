// What a newcomer sees with scripts/run --standin: "Importar Datos" opened from the
// ribbon against the demo replies, a source company checked and two kinds imported.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"
#include "testing/moduletest/EditorDriving.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(CompanyMigrationDemo, TwoKindsAreImportedFromADemoCompany)
{
    moduletest::DemoProgram demo({QStringLiteral("CompanyMigration.bpl")}, {QStringLiteral("admin")});
    ASSERT_TRUE(demo.signIn());
    TfrmBase* form = demo.openItem(9504, "Importar Datos");
    ASSERT_NE(form, nullptr) << demo.shownTexts();
    EXPECT_EQ(moduletest::typeAndLeave(form, QStringLiteral("edEmpresa"), QStringLiteral("3")), QString());
    EXPECT_FALSE(fd::find<QLabel>(form, QStringLiteral("lbEmpresa"))->text().isEmpty());
    fd::find<QCheckBox>(form, QStringLiteral("chkProductos"))->setChecked(true);
    fd::find<QCheckBox>(form, QStringLiteral("chkContratos"))->setChecked(true);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    fd::click(fd::find<QPushButton>(form, QStringLiteral("btAceptar")));
    fd::processEvents();
    EXPECT_EQ(demo.messages.texts(), QStringList{QStringLiteral("Se ha finalizado la Importación de los datos")});
}

} // namespace
