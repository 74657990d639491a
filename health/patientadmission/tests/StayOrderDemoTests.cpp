// What a newcomer sees of the stay orders with scripts/run --standin: the hub of the
// emergency admission 1523 docks its hospitalization order, read-only with its exit at
// hand, and its delivery-room order with the three dilatation readings, the partograph of
// the morbidity module under them and the partograph's print with its picture.
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

std::string texts(const RecordingMessageService& messages) { return messages.texts().join('\n').toStdString(); }

TEST(PatientAdmissionDemo, TheHubDocksTheStayOrdersWithTheLabourReadingsAndPartograph)
{
    moduletest::DemoProgram demo({QStringLiteral("PatientAdmission.bpl"), QStringLiteral("MorbidityForms.bpl")},
                                 {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.shipDesigns(QStringLiteral("PatientAdmission")));
    report::RecordingReportUi& printed = demo.recordPrints();
    ASSERT_TRUE(demo.signIn());
    TfrmBase* hub = demo.openEpisodeHub(1523);
    ASSERT_NE(hub, nullptr) << texts(messages);

    ASSERT_TRUE(demo.openHubNode(hub, QStringLiteral("Hospitalización")));
    auto* hosp = hub->findChild<TfrmBase*>(QStringLiteral("frmPatientAdmissionHosp"));
    ASSERT_NE(hosp, nullptr) << texts(messages);
    EXPECT_EQ(DataEditor::of(fd::find<QWidget>(hosp, QStringLiteral("JustificacionHosp")))->editValue().toString(),
              QStringLiteral("VIGILANCIA DEL TRABAJO DE PARTO EN FASE LATENTE"));
    auto* acSalida = fd::find<Action>(hosp, QStringLiteral("acSalida"));
    fd::find<ActionList>(hosp, QStringLiteral("acManager"))->updateNow();
    EXPECT_TRUE(acSalida->isEnabled());
    EXPECT_EQ(acSalida->text(), QStringLiteral("Dar Salida de Hospitalización"));

    ASSERT_TRUE(demo.openHubNode(hub, QStringLiteral("Sala de Parto")));
    auto* part = hub->findChild<TfrmBase*>(QStringLiteral("frmPatientAdmissionPart"));
    ASSERT_NE(part, nullptr) << texts(messages);
    auto* grid = fd::find<GridView>(part, QStringLiteral("tvDatos"));
    TClientDataSet* rows = grid->DataSet();
    ASSERT_EQ(rows->RecordCount(), 3);
    ASSERT_TRUE(rows->Locate(QStringLiteral("ItemId"), 1));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("TensionArt"))->AsString(), QStringLiteral("120/80"));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("HorasReg"))->AsInteger(), 0);
    auto* partograma = fd::find<QWidget>(part, QStringLiteral("tsPartograma"))->findChild<TfrmBase*>();
    ASSERT_NE(partograma, nullptr) << texts(messages);
    EXPECT_EQ(partograma->formClassName(), QStringLiteral("TfrmMorbidityFormsPrgm"));

    ASSERT_TRUE(fd::trigger(part, QStringLiteral("acPreliminarP")));
    ASSERT_FALSE(printed.entries.empty()) << texts(messages);
    EXPECT_EQ(printed.entries.back().design, QStringLiteral("PATIENTADMISSIONPARTG"));
    EXPECT_EQ(printed.entries.back().pictures.count(QStringLiteral("Partograma")), 1u);
    // Nothing else was shown (the loader's notice of a class the suite's other tests
    // registered as a double before the morbidity module loaded is no message of the product's).
    for (const QString& m : messages.texts())
        EXPECT_TRUE(m.startsWith(QLatin1String("La clase ")) && m.contains(QStringLiteral(" ya la registró el módulo")))
            << m.toStdString();
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

} // namespace
