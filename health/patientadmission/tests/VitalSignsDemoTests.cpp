// What a newcomer sees of the vital signs with scripts/run --standin: the hub's "Signos
// Vitales" folder of 1520 docks the day's three readings with their mean arterial pressure.
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/PageControl.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(PatientAdmissionDemo, TheHubOpensTheVitalSigns)
{
    moduletest::DemoProgram demo({QStringLiteral("PatientAdmission.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmBase* hub = demo.openEpisodeHub(1520);
    ASSERT_NE(hub, nullptr) << messages.texts().join('\n').toStdString();
    auto* tree = fd::find<QTreeWidget>(hub, QStringLiteral("tvHistoria"));
    const QList<QTreeWidgetItem*> found = tree->findItems(QStringLiteral("Signos Vitales"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1);
    tree->setCurrentItem(found.first());
    fd::pressKey(tree, Qt::Key_Return);
    fd::processEvents();
    TfrmBase* list = nullptr;
    auto* area = fd::find<QWidget>(hub, QStringLiteral("pcFormas"));
    for (TfrmBase* f : area->findChildren<TfrmBase*>())
        if (f->isVisibleTo(area))
            list = f;
    ASSERT_NE(list, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(list->Caption(), QStringLiteral("Lectura Signos Vitales"));
    auto* rows = list->findChild<TClientDataSet*>(QStringLiteral("tbDetalle"));
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->RecordCount(), 3);
    ASSERT_TRUE(rows->Locate(QStringLiteral("LecturaId"), 71));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("PresMed"))->AsCurrency(), Currency::fromText("93.33"));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

} // namespace
