// What a newcomer sees with scripts/run --standin: "Pacientes por Especialidad" in the
// health tab listing the demo user's paediatric requests, another specialty chosen in its
// search dialog, and a row's admission opened in its episode hub, stacked in the tab.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/documents/DocumentListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(SpecialtyQueriesDemo, TheListOpensOnTheUsersSpecialtyChangesItAndOpensAnAdmission)
{
    moduletest::DemoProgram demo({QStringLiteral("SpecialtyQueries.bpl"), QStringLiteral("PatientAdmission.bpl")},
                                 {QStringLiteral("health")});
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

    TClientDataSet* rows = list->list();
    ASSERT_TRUE(rows->Locate(QStringLiteral("IngresoId"), 1520));
    list->acManager->updateNow();
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acDetalle")));
    fd::processEvents();
    TfrmBase* hub = demo.main->activeForm();
    ASSERT_NE(hub, nullptr) << demo.shownTexts();
    EXPECT_EQ(hub->objectName(), QStringLiteral("frmPatientAdmissionIngr")) << demo.shownTexts();
}

} // namespace
