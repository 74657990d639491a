// What a newcomer sees with scripts/run --standin: the attachments of admission 1520
// docked from the episode hub's "Archivos Adjuntos" node, with their icons.
#include "shell/program/frmMainUnt.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/GridView.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(PatientAdmissionDemo, TheHubDocksTheAdmissionsAttachments)
{
    moduletest::DemoProgram demo({QStringLiteral("PatientAdmission.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmBase* hub = demo.openEpisodeHub(1520);
    ASSERT_NE(hub, nullptr) << messages.texts().join('\n').toStdString();
    ASSERT_TRUE(moduletest::DemoProgram::openHubNode(hub, QStringLiteral("Archivos Adjuntos")));
    fd::processEvents();
    TfrmBase* docked = hub->findChild<TfrmBase*>(QStringLiteral("frmPatientAdmissionArch"));
    ASSERT_NE(docked, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_TRUE(docked->isVisible());
    auto* rows = docked->findChild<TClientDataSet*>(QStringLiteral("tbArchivos"));
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->RecordCount(), 3);
    auto* grid = fd::find<GridView>(docked, QStringLiteral("tvArchivo"));
    EXPECT_EQ(grid->recordCount(), 3);
    EXPECT_EQ(grid->columnByName(QStringLiteral("tvArchivoExtension"))->ImageItems.Count(), 2);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

} // namespace
