// What a newcomer sees with scripts/run --standin: "Historia Clínica" in the ribbon
// opening a new evolution note of admission 1520 (filled in and saved), a new
// physiotherapy attention, the home nursing attention 310 with its sessions (one more
// recorded through the nursing dialog), the caregiver attention 311 with its lines, the
// disability report 330 (saved again), a new psychology consultation with the last
// vital signs, a new social-work assessment with its eco-map page (saved) and a new
// occupational-therapy assessment of an ordered item; and a new family orientation of
// the admission's care programme (saved).
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"
#include "testing/moduletest/FormDrivingFixture.h"

#include <QCheckBox>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(SpecialtyRecordFormsDemo, TheEvolutionNoteAndTheAttentionsOpenFromTheRibbon)
{
    // The care-route eco-map editor is the test program's own double (EcoMapaDouble.h).
    moduletest::DemoProgram demo({QStringLiteral("SpecialtyRecordForms.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());

    // A new note: the consultation's diagnosis and the last vital signs taken; saved.
    TfrmBase* evol = demo.openItem(4180, "Evolución Médica");
    ASSERT_NE(evol, nullptr) << demo.shownTexts();
    EXPECT_EQ(fd::find<LookupComboBox>(evol, QStringLiteral("DiagnosticoSal"))->Text(), QStringLiteral("I10X"));
    EXPECT_EQ(fd::find<CalcEdit>(evol, QStringLiteral("Peso"))->editValue().toString(), QStringLiteral("58"));
    EXPECT_TRUE(messages.texts().isEmpty()) << demo.shownTexts();
    EXPECT_EQ(moduletest::enterValue(evol, "Diagnostico", QStringLiteral("Hipertensión controlada")), QString());
    EXPECT_EQ(moduletest::enterValue(evol, "HallazgosSub", QStringLiteral("Refiere cefalea leve")), QString());
    EXPECT_EQ(moduletest::enterValue(evol, "Objetivo", QStringLiteral("Alerta, orientada")), QString());
    auto* fase = fd::find<ImageComboBox>(evol, QStringLiteral("Fase"));
    fase->setCurrentIndex(fase->Items().indexOfValue(QStringLiteral("1")));
    fase->postEditValue();
    fd::clickButton(evol, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << demo.shownTexts();
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.guardarEvolucion"));

    // A new physiotherapy attention: the ordered item and the previous record of the class.
    TfrmBase* fite = demo.openItem(4181, "Fisioterapía");
    ASSERT_NE(fite, nullptr) << demo.shownTexts();
    EXPECT_EQ(fd::find<Label>(fite, QStringLiteral("lbNombreProc"))->text(), QStringLiteral("931000 - TERAPIA FISICA INTEGRAL"));
    EXPECT_EQ(fd::find<QPlainTextEdit>(fite, QStringLiteral("antquirurgicos"))->toPlainText(),
              QStringLiteral("ARTROSCOPIA DE RODILLA 2019"));
    EXPECT_TRUE(messages.texts().isEmpty()) << demo.shownTexts();

    // The home nursing attention: two sessions, a third through the nursing dialog.
    TfrmBase* aden = demo.openItem(4182, "Atención Domiciliaria Enfermería");
    ASSERT_NE(aden, nullptr) << demo.shownTexts();
    auto* grid = fd::find<GridView>(aden, QStringLiteral("tvDatos"));
    EXPECT_EQ(grid->recordCount(), 2);
    EXPECT_EQ(fd::find<Label>(aden, QStringLiteral("lbEjecutado"))->text(), QStringLiteral("2"));
    fd::whenModal([](QWidget* dlg) {
        EXPECT_EQ(moduletest::enterValue(dlg, "anotacion", QStringLiteral("Curación sin complicaciones")), QString());
        fd::clickButton(dlg, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(fd::trigger(aden, QStringLiteral("acNuevoEvl")));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << demo.shownTexts();
    EXPECT_EQ(grid->recordCount(), 3);

    // The caregiver attention: a caregiver's session in eight lines, an older one in six.
    TfrmBase* cdom = demo.openItem(4183, "Cuidador de Paciente Domiciliario");
    ASSERT_NE(cdom, nullptr) << demo.shownTexts();
    TClientDataSet* rows = fd::find<GridView>(cdom, QStringLiteral("tvDatos"))->DataSet();
    rows->First();
    EXPECT_EQ(rows->FieldByName(QStringLiteral("ResultadoCalc"))->AsString().split(QChar(13)).size(), 8);
    rows->Next();
    EXPECT_EQ(rows->FieldByName(QStringLiteral("ResultadoCalc"))->AsString().split(QChar(13)).size(), 6);
    EXPECT_TRUE(messages.texts().isEmpty()) << demo.shownTexts();

    // The disability report of the demo user, saved again.
    TfrmBase* cdis = demo.openItem(9840, "Informe de Discapacidad");
    ASSERT_NE(cdis, nullptr) << demo.shownTexts();
    EXPECT_TRUE(fd::find<QCheckBox>(cdis, QStringLiteral("DiscFisica"))->isChecked());
    EXPECT_FALSE(fd::find<QPlainTextEdit>(cdis, QStringLiteral("HistoriaClin"))->toPlainText().isEmpty());
    fd::find<QCheckBox>(cdis, QStringLiteral("DiscMental"))->setChecked(true);
    fd::clickButton(cdis, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << demo.shownTexts();
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.guardarNovedadForm"));

    // A new psychology consultation: the previous one's support network, the last reading locked.
    TfrmBase* psic = demo.openItem(9841, "Consulta de Psicología");
    ASSERT_NE(psic, nullptr) << demo.shownTexts();
    EXPECT_EQ(fd::find<QPlainTextEdit>(psic, QStringLiteral("ConQuienVive"))->toPlainText(),
              QStringLiteral("CON SU MADRE Y DOS HERMANOS"));
    EXPECT_EQ(fd::find<CalcEdit>(psic, QStringLiteral("Peso"))->editValue().toString(), QStringLiteral("58"));
    EXPECT_FALSE(fd::find<CalcEdit>(psic, QStringLiteral("Peso"))->isEnabled());
    EXPECT_TRUE(messages.texts().isEmpty()) << demo.shownTexts();

    // A new social-work assessment: its factors, the eco-map page; saved as it stands.
    TfrmBase* tsoc = demo.openItem(9842, "Trabajo Social");
    ASSERT_NE(tsoc, nullptr) << demo.shownTexts();
    EXPECT_EQ(fd::find<TextEdit>(tsoc, QStringLiteral("NombreFam1"))->Text(), QStringLiteral("ROSA DIAZ"));
    EXPECT_EQ(fd::find<GridView>(tsoc, QStringLiteral("tvRiesgo"))->recordCount(), 3);
    auto* pages = fd::find<PageControl>(tsoc, QStringLiteral("pcAtencion"));
    EXPECT_EQ(pages->tabText(pages->count() - 3), QStringLiteral("9. EcoMapa"));
    fd::clickButton(tsoc, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << demo.shownTexts();
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.guardarNovedadConsulta"));

    // A new occupational-therapy assessment of an ordered item: the sessions ordered, the previous one's model.
    TfrmBase* vtoc = demo.openItem(9843, "Valoración Inicial Terapia Ocupacional");
    ASSERT_NE(vtoc, nullptr) << demo.shownTexts();
    EXPECT_EQ(fd::find<Label>(vtoc, QStringLiteral("lbCantidad"))->text(), QStringLiteral("12"));
    EXPECT_EQ(fd::find<QPlainTextEdit>(vtoc, QStringLiteral("SistemaVolitivo"))->toPlainText(),
              QStringLiteral("INTERES POR ACTIVIDADES MANUALES"));
    EXPECT_TRUE(messages.texts().isEmpty()) << demo.shownTexts();

    // A new initial psychology assessment: the previous one's criteria and births, the gestations counted.
    TfrmBase* vpsi = demo.openItem(9844, "Valoración Inicial Psicología");
    ASSERT_NE(vpsi, nullptr) << demo.shownTexts();
    EXPECT_EQ(fd::find<QPlainTextEdit>(vpsi, QStringLiteral("Intoxicacionaguda"))->toPlainText(),
              QStringLiteral("SIN SIGNOS DE ABSTINENCIA"));
    EXPECT_EQ(fd::find<CalcEdit>(vpsi, QStringLiteral("Gestaciones"))->editValue().toString(), QStringLiteral("3"));
    EXPECT_TRUE(messages.texts().isEmpty()) << demo.shownTexts();
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

TEST(SpecialtyRecordFormsDemo, TheFamilyOrientationOpensFromTheRibbonAndIsSaved)
{
    moduletest::DemoProgram demo({QStringLiteral("SpecialtyRecordForms.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());

    // A new record of admission 1520's care programme: its presets, the patient's own data
    // with her city's neighbourhoods, the previous record's family; the eco-map page before
    // the diagnoses.
    TfrmBase* ofam = demo.openItem(9950, "Orientación Familiar");
    ASSERT_NE(ofam, nullptr) << demo.shownTexts();
    EXPECT_EQ(fd::find<LookupComboBox>(ofam, QStringLiteral("DiagnosticoPpal"))->Text(), QStringLiteral("Z631"));
    EXPECT_EQ(fd::find<Label>(ofam, QStringLiteral("lbNombreCiudad"))->text(), QStringLiteral("PALMIRA"));
    auto* barrio = fd::find<ImageComboBox>(ofam, QStringLiteral("Barrio"));
    EXPECT_EQ(barrio->Items().Count(), 3);
    EXPECT_EQ(barrio->editValue().toString(), QStringLiteral("21"));
    EXPECT_EQ(fd::find<TextEdit>(ofam, QStringLiteral("NombreFam2"))->Text(), QStringLiteral("SOFIA GOMEZ"));
    auto* pages = fd::find<PageControl>(ofam, QStringLiteral("pcAtencion"));
    const int diagnostico = pages->indexOf(fd::find<QWidget>(ofam, QStringLiteral("tsDiagnostico")));
    EXPECT_EQ(pages->tabText(diagnostico - 1), QStringLiteral(" EcoMapa "));
    EXPECT_TRUE(messages.texts().isEmpty()) << demo.shownTexts();

    // What the professional writes; then saved.
    EXPECT_EQ(moduletest::enterValue(ofam, "MotivoConsulta", QStringLiteral("Conflictos de pareja")), QString());
    EXPECT_EQ(moduletest::enterValue(ofam, "ConceptoMedico", QStringLiteral("Familia con disfunción leve")), QString());
    fd::clickButton(ofam, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << demo.shownTexts();
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.guardarNovedadForm"));
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

} // namespace
