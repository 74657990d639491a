// What a newcomer sees with scripts/run --standin: the attachments of admission 1520
// docked from the episode hub's "Archivos Adjuntos" node, with their icons.
#include "shell/program/frmMainUnt.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/GridView.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QTreeWidget>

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
    auto* tree = fd::find<QTreeWidget>(hub, QStringLiteral("tvHistoria"));
    const QList<QTreeWidgetItem*> found =
        tree->findItems(QStringLiteral("Archivos Adjuntos"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1);
    tree->setCurrentItem(found.first());
    fd::pressKey(tree, Qt::Key_Return);
    fd::processEvents();
    TfrmBase* docked = nullptr;
    auto* area = fd::find<QWidget>(hub, QStringLiteral("pcFormas"));
    for (TfrmBase* f : area->findChildren<TfrmBase*>())
        if (f->isVisibleTo(area))
            docked = f;
    ASSERT_NE(docked, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(docked->objectName(), QStringLiteral("frmPatientAdmissionArch"));
    auto* rows = docked->findChild<TClientDataSet*>(QStringLiteral("tbArchivos"));
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->RecordCount(), 3);
    auto* grid = fd::find<GridView>(docked, QStringLiteral("tvArchivo"));
    EXPECT_EQ(grid->recordCount(), 3);
    EXPECT_EQ(grid->columnByName(QStringLiteral("tvArchivoExtension"))->ImageItems.Count(), 2);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

} // namespace
