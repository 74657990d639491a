// What a newcomer sees of the stay exits with scripts/run --standin: the hub of the
// emergency admission 1522 docks its exits from observation, intensive care and
// hospitalization read-only, each with its saved destination, condition and diagnoses.
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/DataEditor.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QStackedWidget>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(PatientAdmissionDemo, TheHubDocksTheStayExits)
{
    moduletest::DemoProgram demo({QStringLiteral("PatientAdmission.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmBase* hub = demo.openEpisodeHub(1522);
    ASSERT_NE(hub, nullptr) << messages.texts().join('\n').toStdString();
    const struct {
        const char* node;
        const char* form;
        const char* diagnosis;
        bool justification;
    } exits[] = {
        {"Salida de Observación", "frmPatientAdmissionSObs", "K358", true},
        {"Salida de U. C. I.", "frmPatientAdmissionSUci", "K650", true},
        {"Salida de Hospitalización", "frmPatientAdmissionSHsp", "K650", false},
    };
    for (const auto& e : exits) {
        SCOPED_TRACE(e.node);
        ASSERT_TRUE(moduletest::DemoProgram::openHubNode(hub, QString::fromUtf8(e.node)));
        TfrmBase* form = moduletest::DemoProgram::hubDockedForm(hub);
        ASSERT_NE(form, nullptr) << messages.texts().join('\n').toStdString();
        EXPECT_EQ(form->objectName(), QString::fromLatin1(e.form));
        auto value = [form](const char* name) {
            return DataEditor::of(fd::find<QWidget>(form, QString::fromLatin1(name)))->editValue().toString();
        };
        EXPECT_EQ(value("DiagnosticoSal"), QString::fromLatin1(e.diagnosis));
        EXPECT_EQ(value("CondicionSalida"), QStringLiteral("1"));
        EXPECT_EQ(fd::find<QStackedWidget>(form, QStringLiteral("nbCondicion"))->currentIndex(), 1);
        if (e.justification)
            EXPECT_TRUE(fd::find<QWidget>(form, QStringLiteral("JustificacionHosp"))->isVisibleTo(form));
        EXPECT_FALSE(fd::find<QWidget>(form, QStringLiteral("pnAceptar"))->isVisibleTo(form));
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

} // namespace
