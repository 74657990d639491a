// What a newcomer sees of the nursing readings with scripts/run --standin: the hub of 1520 docks the day's
// three vital-signs readings with their mean arterial pressure, the hub of the emergency
// admission 1523 its two oxygen administrations.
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

TEST(PatientAdmissionDemo, TheHubOpensTheNursingReadings)
{
    moduletest::DemoProgram demo({QStringLiteral("PatientAdmission.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    const struct {
        int ingreso;
        const char* folder;
        const char* caption;
        const char* key;
        int id;
        int rows;
    } lists[] = {{1520, "Signos Vitales", "Lectura Signos Vitales", "LecturaId", 71, 3},
                 {1523, "Admón Oxígeno", "Administración de Oxigeno", "ItemId", 52, 2}};
    for (const auto& l : lists) {
        SCOPED_TRACE(l.folder);
        TfrmBase* hub = demo.openEpisodeHub(l.ingreso);
        ASSERT_NE(hub, nullptr) << messages.texts().join('\n').toStdString();
        auto* tree = fd::find<QTreeWidget>(hub, QStringLiteral("tvHistoria"));
        const QList<QTreeWidgetItem*> found =
            tree->findItems(QString::fromUtf8(l.folder), Qt::MatchExactly | Qt::MatchRecursive);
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
        EXPECT_EQ(list->Caption(), QString::fromUtf8(l.caption));
        auto* rows = list->findChild<TClientDataSet*>(QStringLiteral("tbDetalle"));
        ASSERT_NE(rows, nullptr);
        EXPECT_EQ(rows->RecordCount(), l.rows);
        ASSERT_TRUE(rows->Locate(QString::fromLatin1(l.key), l.id));
        if (l.ingreso == 1520)   // the mean arterial pressure, computed as the readings load
            EXPECT_EQ(rows->FieldByName(QStringLiteral("PresMed"))->AsCurrency(), Currency::fromText("93.33"));
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
        hub->Close();
        fd::processEvents();
    }
}

} // namespace
