// What a newcomer sees with scripts/run --standin: "Actualización de Datos" opened from
// the ribbon against the demo replies, both companies checked and one catalogue copied.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"
#include "testing/moduletest/EditorDriving.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(DataUpdateDemo, ACatalogueIsCopiedBetweenTwoDemoCompanies)
{
    moduletest::DemoProgram demo({QStringLiteral("DataUpdate.bpl")}, {QStringLiteral("admin")});
    ASSERT_TRUE(demo.signIn());
    TfrmBase* form = demo.openItem(9503, "Actualización de Datos");
    ASSERT_NE(form, nullptr) << demo.shownTexts();
    EXPECT_EQ(moduletest::typeAndLeave(form, QStringLiteral("edEmpresaId"), QStringLiteral("2")), QString());
    EXPECT_EQ(moduletest::typeAndLeave(form, QStringLiteral("edEmpresaOt"), QStringLiteral("1")), QString());
    EXPECT_EQ(fd::find<QLabel>(form, QStringLiteral("lbEmpresa"))->text(), QStringLiteral("CLINICA NORTE"));
    EXPECT_EQ(fd::find<QLabel>(form, QStringLiteral("lbEmpresaOt"))->text(), QStringLiteral("CLINICA SAN RAFAEL"));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    fd::click(fd::find<QPushButton>(form, QStringLiteral("btTiposGlosa")));
    fd::processEvents();
    EXPECT_EQ(demo.messages.texts(), QStringList{QStringLiteral("Se cargaron los Tipos de Glosa de la empresa CLINICA NORTE")});
}

} // namespace
