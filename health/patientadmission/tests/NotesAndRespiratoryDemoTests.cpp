// What a newcomer sees of the admission notes and the respiratory readings with
// scripts/run --standin: the hub of 1521 docks its two nursing notes under "Notas de
// Enfermeria" and the dialog opens on the second one with its text; the respiratory
// readings of the emergency admission 1523 open by their class name, as an event row
// names them, with the two readings of the day.
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/RichTextEdit.h"
#include "shell/program/frmMainUnt.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(PatientAdmissionDemo, TheHubDocksTheNursingNotesAndTheRespiratoryReadingsOpen)
{
    moduletest::DemoProgram demo({QStringLiteral("PatientAdmission.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    TfrmBase* hub = demo.openEpisodeHub(1521);
    ASSERT_NE(hub, nullptr) << demo.shownTexts();
    ASSERT_TRUE(moduletest::DemoProgram::openHubNode(hub, QStringLiteral("Notas de Enfermeria")));
    TfrmBase* notes = moduletest::DemoProgram::hubDockedForm(hub);
    ASSERT_NE(notes, nullptr) << demo.shownTexts();
    EXPECT_EQ(notes->formClassName(), QStringLiteral("TfrmPatientAdmissionNots"));
    auto* rows = notes->findChild<TClientDataSet*>(QStringLiteral("tbDetalle"));
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->RecordCount(), 2);
    ASSERT_TRUE(rows->Locate(QStringLiteral("ComentarId"), 612));
    EXPECT_TRUE(rows->FieldByName(QStringLiteral("AnotacionTxt"))->AsString().startsWith(QStringLiteral("Tolera la vía oral.")));

    // A new note starts empty, at the server's time.
    QString caption = QStringLiteral("(none)");
    QString opened = QStringLiteral("(none)");
    fd::whenModal([&](QWidget* modal) {
        TfrmBase* note = modal ? modal->findChild<TfrmBase*>() : nullptr;
        if (!note && modal)
            note = qobject_cast<TfrmBase*>(modal);
        if (!note) {
            if (modal)
                modal->close();
            return;
        }
        caption = note->Caption();
        if (auto* editor = note->findChild<RichTextEdit*>(QStringLiteral("edAnotacion")))
            opened = editor->plainText();
        fd::clickButton(note, QStringLiteral("btCancelar"));
    });
    ASSERT_TRUE(fd::trigger(notes, QStringLiteral("acNuevo")));
    fd::processEvents();
    EXPECT_EQ(caption, QStringLiteral(" Nota de Enfermería "));
    EXPECT_EQ(opened, QString());
    EXPECT_EQ(rows->RecordCount(), 2);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    hub->Close();
    fd::processEvents();

    StringList params{QStringLiteral("IngresoId=1523"), QStringLiteral("AtencionId=0"), QStringLiteral("TipoNovId=0")};
    TfrmBase* vent = demo.main->openForm(QStringLiteral("PATIENTADMISSION.BPL"), QStringLiteral("TfrmPatientAdmissionVent"),
                                         false, &params, {});
    ASSERT_NE(vent, nullptr) << demo.shownTexts();
    EXPECT_EQ(vent->Caption(), QStringLiteral("Monitoreo Respiratorio"));
    auto* lecturas = vent->findChild<TClientDataSet*>(QStringLiteral("tbDetalle"));
    ASSERT_NE(lecturas, nullptr);
    EXPECT_EQ(lecturas->RecordCount(), 2);
    ASSERT_TRUE(lecturas->Locate(QStringLiteral("LecturaId"), 932));
    EXPECT_EQ(lecturas->FieldByName(QStringLiteral("PP"))->AsString(), QStringLiteral("24"));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
}

} // namespace
