// What a newcomer sees with scripts/run --standin: the program against the stand-in
// serving the demo fixtures, "Registros de Pacientes" opened from the ribbon with the
// work place's admissions and an admission opened for modification.
#include "shell/program/frmMainUnt.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(PatientAdmissionDemo, TheDeskListsTheWorkPlaceAndOpensTheRecord)
{
    moduletest::DemoProgram demo({QStringLiteral("PatientAdmission.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    {
        ASSERT_TRUE(demo.signIn());
        TfrmMain* main = demo.main.get();

        QToolButton* item = main->ribbon()->findItem(421);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), QStringLiteral("Registros de Pacientes"));
        fd::click(item);
        fd::processEvents();
        TfrmBase* list = main->activeForm();
        ASSERT_NE(list, nullptr) << messages.texts().join('\n').toStdString();
        EXPECT_EQ(list->Caption(), QStringLiteral("Registros de Pacientes"));
        auto* rows = list->findChild<TClientDataSet*>(QStringLiteral("tbIngresos"));
        ASSERT_NE(rows, nullptr);
        EXPECT_EQ(rows->RecordCount(), 4);
        EXPECT_EQ(fd::find<GridView>(list, QStringLiteral("tvIngreso"))->recordCount(), 4);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();

        // The first admission, opened for modification.
        ASSERT_TRUE(rows->Locate(QStringLiteral("IngresoId"), 1520));
        auto* actions = list->findChild<ActionList*>(QStringLiteral("acManager"));
        actions->updateNow();
        ASSERT_TRUE(fd::trigger(list, QStringLiteral("acModificar")));
        fd::processEvents();
        auto* record = main->findChild<TfrmBase*>(QStringLiteral("frmPatientAdmissionEdit"));
        ASSERT_NE(record, nullptr) << messages.texts().join('\n').toStdString();
        EXPECT_EQ(fd::find<QLineEdit>(record, QStringLiteral("dbHistoriaId"))->text(), QStringLiteral("1098765432"));
        EXPECT_EQ(record->findChild<TClientDataSet*>(QStringLiteral("tbDetalle"))->RecordCount(), 1);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    }
}

} // namespace
