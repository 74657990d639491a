// What a newcomer sees with scripts/run --standin: "Pacientes por Especialidad" in the
// health tab listing the demo user's paediatric requests, and another specialty chosen in
// its search dialog. (The episode hub a row opens is left out here: loading the admission
// module would put the real hub in place of the double the other tests of this suite use.)
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/documents/DocumentListForm.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(SpecialtyQueriesDemo, TheListOpensOnTheUsersSpecialtyAndTheSearchChangesIt)
{
    moduletest::DemoProgram demo({QStringLiteral("SpecialtyQueries.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    auto* list = qobject_cast<DocumentListForm*>(demo.openItem(9181, "Pacientes por Especialidad"));
    ASSERT_NE(list, nullptr) << demo.shownTexts();
    EXPECT_EQ(list->tvDatos->recordCount(), 4) << demo.shownTexts();

    // Gynaecology from the search dialog.
    fd::whenModal([](QWidget* modal) {
        ASSERT_TRUE(modal);
        auto* combo = modal->findChild<ImageComboBox*>(QStringLiteral("dbEspecialId"));
        ASSERT_TRUE(combo);
        const int gin = combo->findText(QStringLiteral("GINECOLOGIA"));
        ASSERT_GE(gin, 0);
        combo->setItemIndex(gin);
        modal->findChild<QPushButton*>(QStringLiteral("btAceptar"))->click();
    });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acBuscar")));
    fd::processEvents();
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    ASSERT_EQ(list->tvDatos->recordCount(), 2);

    EXPECT_EQ(list->text(QStringLiteral("IngresoId")), QStringLiteral("1520"));
    EXPECT_EQ(fd::find<Memo>(list, QStringLiteral("dbMotivo"))->Text(), QStringLiteral("Dolor pélvico de una semana."));
}

} // namespace
