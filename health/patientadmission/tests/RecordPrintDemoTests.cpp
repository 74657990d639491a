// What a newcomer sees with scripts/run --standin: "Imprimir Historia Clínica" of the
// admission desk opens the record print of the focused admission, lists its consultation
// and previews it with its management plans and nursing notes.
#include "shell/program/frmMainUnt.h"

#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/SmallEditors.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QCheckBox>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(PatientAdmissionDemo, TheDeskPrintsTheRecordOfAnAdmission)
{
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    struct Restore {
        ~Restore() { report::ReportUi::setInstance(nullptr); }
    } restore;
    moduletest::DemoProgram demo({QStringLiteral("PatientAdmission.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmMain* main = demo.main.get();
    fd::click(main->ribbon()->findItem(421));
    fd::processEvents();
    TfrmBase* list = main->activeForm();
    ASSERT_NE(list, nullptr) << messages.texts().join('\n').toStdString();
    auto* rows = list->findChild<TClientDataSet*>(QStringLiteral("tbIngresos"));
    ASSERT_NE(rows, nullptr);
    ASSERT_TRUE(rows->Locate(QStringLiteral("IngresoId"), 1520));
    list->findChild<ActionList*>(QStringLiteral("acManager"))->updateNow();
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acImprimirHistoria")));
    fd::processEvents();
    auto* impv = main->findChild<TfrmBase*>(QStringLiteral("frmPatientAdmissionImpV"));
    ASSERT_NE(impv, nullptr) << messages.texts().join('\n').toStdString();
    auto* formas = fd::find<CheckComboBox>(impv, QStringLiteral("cbFormulario"));
    ASSERT_EQ(formas->ItemCount(), 1);
    EXPECT_EQ(formas->itemText(0), QStringLiteral("Consulta Médica"));
    EXPECT_TRUE(formas->ItemEnabled(0));

    for (const char* flag : {"cbPlanManejo", "cbNotasEnf"})
        fd::find<QCheckBox>(impv, QString::fromLatin1(flag))->setChecked(true);
    ASSERT_TRUE(fd::trigger(impv, QStringLiteral("acPreliminar")));
    fd::processEvents();
    ASSERT_EQ(ui.entries.size(), 1u) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(ui.entries[0].kind, report::RecordingReportUi::Kind::Preview);
    EXPECT_GE(ui.entries[0].pages, 3);   // the consultation and its two plans
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

} // namespace
