// What a newcomer sees with scripts/run --standin: "Historia Clínica" in the ribbon opening
// new Braden and fall-risk evaluations of the woman of admission 1550, answered, scored and
// saved, and the Aldrete and Karnofsky records beside them.
#include "shell/program/frmMainUnt.h"

#include "health/formengine/FormControls.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QCheckBox>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

QString value(TfrmBase* f, const char* name)
{
    return FormControls::valueText(fd::find<QWidget>(f, QString::fromLatin1(name)));
}

void pick(TfrmBase* f, const char* group, int index)
{
    fd::find<RadioGroup>(f, QString::fromLatin1(group))->button(index)->click();
}

TEST(PatientSafetyFormsDemo, BradenAndFallRiskEvaluationsAreRecorded)
{
    moduletest::DemoProgram demo({QStringLiteral("PatientSafetyForms.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());

    TfrmBase* brad = demo.openItem(4150, "Escala de Braden");
    ASSERT_NE(brad, nullptr) << demo.shownTexts();
    EXPECT_EQ(brad->Caption(), QStringLiteral("Evaluación Riesgo de Úlcera"));
    for (const char* g : {"PercepcionSn", "Actividad", "Nutricion", "Humedad", "Movilidad", "LesionesCut"})
        pick(brad, g, 1);
    EXPECT_EQ(value(brad, "DatoGrid1"), QStringLiteral("12 Riesgo Alto"));
    fd::clickButton(brad, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.guardarNovedadSeguridad"));

    TfrmBase* ries = demo.openItem(4151, "Riesgo de Caídas");
    ASSERT_NE(ries, nullptr) << demo.shownTexts();
    EXPECT_EQ(ries->Caption(), QStringLiteral("Valoración Riesgo Caidas"));
    EXPECT_EQ(fd::find<PageControl>(ries, QStringLiteral("pcAtencion"))->currentWidget()->objectName(),
              QStringLiteral("tsBasicos"));
    pick(ries, "CaidasPrevia", 0);
    fd::find<QCheckBox>(ries, QStringLiteral("Medicamento2"))->click();
    pick(ries, "Edadadcaida", 1);
    EXPECT_EQ(value(ries, "DatoGrid1"), QStringLiteral("3 Riesgo Medio"));
    fd::clickButton(ries, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.guardarNovedadSeguridad"));

    TfrmBase* aldr = demo.openItem(4152, "Escala de Aldrete");
    ASSERT_NE(aldr, nullptr) << demo.shownTexts();
    EXPECT_EQ(aldr->Caption(), QStringLiteral("Escala de Aldrete "));
    TfrmBase* ekar = demo.openItem(4153, "Índice de Karnofsky");
    ASSERT_NE(ekar, nullptr) << demo.shownTexts();
    EXPECT_EQ(value(ekar, "lbtotal"), QStringLiteral("100"));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

TEST(PatientSafetyFormsDemo, TheSafetyListsShowTheAdmissionsRecords)
{
    moduletest::DemoProgram demo({QStringLiteral("PatientSafetyForms.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    const struct {
        int item;
        const char* name;
        const char* caption;
    } lists[] = {{4190, "Lista Escala de Braden", "Escala de Braden "},
                 {4191, "Eventos Adversos", "Eventos Adversos"},
                 {4192, "Lista Riesgo de Caídas", "Riesgo de Caidas"},
                 {4193, "Valoración de Seguridad", "Valoración Seguridad"},
                 {4194, "Cuidado Estándar Enfermería", "Cuidado estandarizado de Enfermeria"},
                 {4195, "Barthel & Lawton-Brody", " Escalas de Barthel & Lawton-Brody"},
                 {4196, "Lista Escala de Aldrete", "Escala de Aldrete "},
                 {4197, "Lista Escala de Karnofsky", "Escala de Karnofsky "}};
    for (const auto& l : lists) {
        SCOPED_TRACE(l.name);
        TfrmBase* list = demo.openItem(l.item, l.name);
        ASSERT_NE(list, nullptr) << demo.shownTexts();
        EXPECT_EQ(list->Caption(), QString::fromUtf8(l.caption));
        EXPECT_EQ(fd::find<GridView>(list, QStringLiteral("tvDatos"))->recordCount(), 2);
    }
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

TEST(PatientSafetyFormsDemo, NeurologicalAndRespiratoryReadingsAreListed)
{
    moduletest::DemoProgram demo({QStringLiteral("PatientSafetyForms.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    TfrmBase* nerg = demo.openItem(4198, "Evaluación Neurológica");
    ASSERT_NE(nerg, nullptr) << demo.shownTexts();
    EXPECT_EQ(fd::find<GridView>(nerg, QStringLiteral("tvDatos"))->recordCount(), 3);
    TfrmBase* sabn = demo.openItem(4200, "Hoja de Sabana");
    ASSERT_NE(sabn, nullptr) << demo.shownTexts();
    // Today's sheet with its intake, output and balance rows; the night before, its readings
    // (the drain's only on that night).
    auto* sheet = fd::find<GridView>(sabn, QStringLiteral("tvDatos"));
    const auto names = [sheet] {
        QStringList out;
        for (int i = 0; i < sheet->recordCount(); ++i)
            out << sheet->cellText(i, sheet->columnByField(QStringLiteral("NombreVar")));
        return out;
    };
    EXPECT_TRUE(names().contains(QStringLiteral("BALANCE")));
    EXPECT_FALSE(names().contains(QStringLiteral("Drenaje")));
    fd::find<DateEdit>(sabn, QStringLiteral("btFechaLct"))->setDate(naive::dateTime(2024, 2, 29));
    EXPECT_TRUE(names().contains(QStringLiteral("Drenaje")));
    EXPECT_FALSE(names().contains(QStringLiteral("Via Oral")));
    TfrmBase* vent = demo.openItem(4199, "Monitoreo Respiratorio");
    ASSERT_NE(vent, nullptr) << demo.shownTexts();
    EXPECT_EQ(fd::find<GridView>(vent, QStringLiteral("tvDatos"))->recordCount(), 4);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

TEST(PatientSafetyFormsDemo, TheProgrammesConsultationsAndNotesOpenForTheAdmission)
{
    moduletest::DemoProgram demo({QStringLiteral("PatientSafetyForms.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    const struct {
        int item;
        const char* name;
        const char* caption;
    } items[] = {{4201, "Consulta Médica Programa", "Consulta Médica"},
                 {4202, "Riesgo Cardiovascular", "Riesgo Cardiovascular"},
                 {4203, "Nefroprotección", "Nefroprotección"},
                 {4204, "Evolución Médica Programa", "Evolución Médica"},
                 {4205, "Evolución SOAP Programa", "Evolución Médica"}};
    for (const auto& i : items) {
        TfrmBase* f = demo.openItem(i.item, i.name);
        ASSERT_NE(f, nullptr) << i.name << demo.shownTexts();
        EXPECT_EQ(f->Caption(), QString::fromUtf8(i.caption));
    }
    // The visits start from the patient's previous one: its lipids, its kidney stage.
    TfrmBase* card = demo.openItem(4202, "Riesgo Cardiovascular");
    EXPECT_EQ(value(card, "LDL"), QStringLiteral("136"));
    EXPECT_EQ(value(card, "IMC"), QStringLiteral("26.84"));
    TfrmBase* nefr = demo.openItem(4203, "Nefroprotección");
    EXPECT_EQ(value(nefr, "IndicadorTFG"), QStringLiteral("32"));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    // The SOAP note copies the last evolution of the admission.
    TfrmBase* soap = demo.openItem(4205, "Evolución SOAP Programa");
    demo.messages.answerDialog(mrYes);
    ASSERT_TRUE(fd::trigger(soap, QStringLiteral("acCopiarUltEvol")));
    EXPECT_EQ(value(soap, "Objetivo"), QStringLiteral("ALERTA, AFEBRIL, HEMODINAMICAMENTE ESTABLE"));
    // The note of that morning, shown as it was written.
    TfrmBase* registrada = demo.openItem(4206, "Evolución Médica Registrada");
    ASSERT_NE(registrada, nullptr) << demo.shownTexts();
    EXPECT_EQ(registrada->Caption(), QStringLiteral("Evolución Médica"));
    EXPECT_EQ(value(registrada, "Objetivo"), QStringLiteral("ALERTA, AFEBRIL, PALIDEZ MUCOCUTANEA, HERIDA QUIRURGICA LIMPIA"));
    EXPECT_EQ(value(registrada, "FrecuenciaCard"), QStringLiteral("88"));
    EXPECT_TRUE(fd::find<QWidget>(registrada, QStringLiteral("pnAceptar"))->isHidden());
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

TEST(PatientSafetyFormsDemo, ANeuralTherapyIsRecordedAndAnEarlierOneShown)
{
    moduletest::DemoProgram demo({QStringLiteral("PatientSafetyForms.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    TfrmBase* neur = demo.openItem(9820, "Terapia Neural");
    ASSERT_NE(neur, nullptr) << demo.shownTexts();
    EXPECT_EQ(neur->Caption(), QStringLiteral("Terapia Neural"));
    fd::find<Memo>(neur, QStringLiteral("Descrip"))->setText(QStringLiteral("INFILTRACION PERICICATRIZAL"));
    fd::clickButton(neur, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.guardarNovedadConsulta"));

    // The procedure of that morning, with its findings over the parameter table's rows.
    TfrmBase* registrada = demo.openItem(9821, "Terapia Neural Registrada");
    ASSERT_NE(registrada, nullptr) << demo.shownTexts();
    EXPECT_EQ(value(registrada, "Sustancia"), QStringLiteral("PROCAINA 0,5%"));
    EXPECT_EQ(value(registrada, "Fenomeno"), QStringLiteral("SI"));
    EXPECT_TRUE(fd::find<QWidget>(registrada, QStringLiteral("pnAceptar"))->isHidden());
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

TEST(PatientSafetyFormsDemo, AnOccupationalExaminationIsRecordedAndAnEarlierOneShown)
{
    moduletest::DemoProgram demo({QStringLiteral("PatientSafetyForms.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    TfrmBase* mlab = demo.openItem(9822, "Medicina Laboral");
    ASSERT_NE(mlab, nullptr) << demo.shownTexts();
    EXPECT_EQ(mlab->Caption(), QStringLiteral("Medicina Laboral"));
    // The worker's data of the last examination; the laboratory's references from its limits.
    EXPECT_EQ(value(mlab, "Cargo"), QStringLiteral("AUXILIAR DE ENFERMERIA"));
    auto* lab = fd::find<GridView>(mlab, QStringLiteral("gvLaboratorio"));
    EXPECT_EQ(lab->cellText(0, lab->columnByField(QStringLiteral("Referencia"))), QStringLiteral("70 - 110"));
    EXPECT_EQ(fd::find<GridView>(mlab, QStringLiteral("AntecedentePers"))->recordCount(), 3);

    TfrmBase* registrada = demo.openItem(9823, "Medicina Laboral Registrada");
    ASSERT_NE(registrada, nullptr) << demo.shownTexts();
    EXPECT_EQ(value(registrada, "lbEntidadEPS"), QStringLiteral("SALUD VIDA EPS"));
    EXPECT_EQ(value(registrada, "Apto"), QStringLiteral("SI"));
    auto* registrados = fd::find<GridView>(registrada, QStringLiteral("gvLaboratorio"));
    EXPECT_EQ(registrados->cellText(0, registrados->columnByField(QStringLiteral("Resultado"))), QStringLiteral("92"));
    EXPECT_TRUE(fd::find<QWidget>(registrada, QStringLiteral("pnAceptar"))->isHidden());
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

} // namespace
