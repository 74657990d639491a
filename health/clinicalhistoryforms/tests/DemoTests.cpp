// What a newcomer sees with scripts/run --standin: "Historia Clínica" in the ribbon opening
// a new medical consultation of admission 1520 (the previous consultation taken, filled in
// and saved), the server-defined delivery form built from its definition, a new dental
// consultation with the patient's stored chart drawn and its counts, a patient's laboratory
// history, a follow-up prenatal control of each of the two forms saved, and an under-five
// consultation with its vaccination plan.
#include "shell/program/frmMainUnt.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"
#include "testing/moduletest/FormDrivingFixture.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

std::string texts(const RecordingMessageService& messages) { return messages.texts().join('\n').toStdString(); }

TfrmBase* openItem(TfrmMain* main, int item, const char* caption)
{
    QToolButton* button = main->ribbon()->findItem(item);
    if (!button) {
        ADD_FAILURE() << "no ribbon item " << item;
        return nullptr;
    }
    EXPECT_EQ(button->text(), QString::fromUtf8(caption));
    fd::click(button);
    fd::processEvents();
    return main->activeForm();
}

TEST(ClinicalHistoryFormsDemo, TheConsultationsOpenFromTheRibbon)
{
    moduletest::DemoProgram demo({QStringLiteral("ClinicalHistoryForms.bpl"), QStringLiteral("ClinicalRecordForms.bpl"),
                                  QStringLiteral("DentalForms.bpl"), QStringLiteral("PreventionForms.bpl")},
                                 {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmMain* main = demo.main.get();

    // The medical consultation: the previous one's history, then saved.
    TfrmBase* con2 = openItem(main, 4110, "Consulta Médica");
    ASSERT_NE(con2, nullptr) << texts(messages);
    EXPECT_EQ(con2->Caption(), QStringLiteral("Consulta Médica"));
    EXPECT_EQ(fd::find<QPlainTextEdit>(con2, QStringLiteral("AntQuirurgicos"))->toPlainText(),
              QStringLiteral("COLECISTECTOMIA 2019"));
    const std::pair<const char*, QVariant> values[] = {
        {"EstadoConciencia", "ALERTA"}, {"MotivoConsulta", "CEFALEA"}, {"DiagnosticoPpal", "I10X"},
        {"Temperatura", 37},            {"FrecuenciaCard", 78},      {"FrecuenciaResp", 16},
        {"PresionArtS", 150},           {"PresionArtD", 95},
    };
    for (const auto& [name, value] : values)
        EXPECT_EQ(moduletest::enterValue(con2, QString::fromLatin1(name), value), QString()) << name;
    for (const auto& [name, code] : {std::pair{"TipoDiagnostico", "1"}, {"ProgramaSAN", "1"}}) {
        auto* combo = fd::find<ImageComboBox>(con2, QString::fromLatin1(name));
        combo->setCurrentIndex(combo->Items().indexOfValue(QString::fromLatin1(code)));
        combo->postEditValue();
    }
    fd::clickButton(con2, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.guardarNovedadConsulta"));

    // The delivery form defined on the server: its two pages and fields.
    TfrmBase* tble = openItem(main, 4111, "Parto Humanizado");
    ASSERT_NE(tble, nullptr) << texts(messages);
    EXPECT_EQ(fd::find<PageControl>(tble, QStringLiteral("pcCaptura"))->count(), 2);
    EXPECT_NE(fd::find<QWidget>(tble, QStringLiteral("Posicion")), nullptr);
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);

    // The dental consultation: the stored chart drawn and counted.
    TfrmBase* odon = openItem(main, 4112, "Consulta Odontología");
    ASSERT_NE(odon, nullptr) << texts(messages);
    ASSERT_EQ(odon->objectName(), QStringLiteral("frmDentalFormsOdon")) << texts(messages);
    const QImage d16 = fd::find<QLabel>(odon, QStringLiteral("imDiente16"))->pixmap().toImage();
    EXPECT_EQ(QColor(d16.pixel(16, 28)), QColor(255, 0, 0));
    EXPECT_EQ(fd::find<QLineEdit>(odon, QStringLiteral("CoopsConsolidado"))->text(), QStringLiteral("040002020109"));
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    // The patient's laboratory history, month by month.
    TfrmBase* hlab = openItem(main, 4170, "Histórico Laboratorios");
    ASSERT_NE(hlab, nullptr) << texts(messages);
    EXPECT_EQ(hlab->Caption(), QStringLiteral("Histórico Laboratorios"));
    auto* grid = fd::find<GridView>(hlab, QStringLiteral("tvDatos"));
    ASSERT_EQ(grid->ColumnCount(), 9);
    EXPECT_EQ(grid->Columns(5)->Caption(), QStringLiteral("3-2024"));
    EXPECT_EQ(grid->Columns(8)->Caption(), QStringLiteral("11-2023"));
    EXPECT_EQ(grid->recordCount(), 5);
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    // A follow-up prenatal control of admission 1540, after two earlier controls.
    TfrmBase* pre3 = openItem(main, 4171, "Control Prenatal");
    ASSERT_NE(pre3, nullptr) << texts(messages);
    ASSERT_EQ(pre3->Caption(), QStringLiteral("Control Prenatal")) << texts(messages);
    EXPECT_EQ(fd::find<QLineEdit>(pre3, QStringLiteral("ControlNro"))->text(), QStringLiteral("3"));
    EXPECT_EQ(fd::find<QPlainTextEdit>(pre3, QStringLiteral("Intervenciones"))->toPlainText(),
              QStringLiteral("CONTROL PRENATAL MENSUAL"));
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    // A product added through the prevention module's product editor.
    TClientDataSet* productos = fd::find<GridView>(pre3, QStringLiteral("Producto"))->DataSet();
    ASSERT_NE(productos, nullptr);
    const int antes = productos->RecordCount();
    fd::whenModal([](QWidget* modal) {
        ASSERT_NE(modal, nullptr);
        auto* editor = modal->findChild<TfrmBase*>(QStringLiteral("frmPreventionFormsPrEdit"));
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(moduletest::enterValue(editor, QStringLiteral("dbSexo"), QStringLiteral("M")), QString());
        EXPECT_EQ(moduletest::enterValue(editor, QStringLiteral("dbFCF"), 142.0), QString());
        fd::clickButton(editor, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(fd::trigger(pre3, QStringLiteral("acNuevoProd")));
    fd::processEvents();
    EXPECT_EQ(productos->RecordCount(), antes + 1);
    productos->Last();
    EXPECT_EQ(productos->FieldByName(QStringLiteral("Sexo"))->AsString(), QStringLiteral("M"));
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    // The weeks come from the last period; the save asks for this control's vital signs.
    EXPECT_EQ(fd::find<QLineEdit>(pre3, QStringLiteral("SemanaGestacion"))->text(), QStringLiteral("18.2"));
    fd::clickButton(pre3, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_EQ(texts(messages), "No se ha especificado un valor para el porcentaje de peso/Talla");
    messages.clear();
    const std::pair<const char*, double> signos[] = {{"PesoTalla", 108},     {"Temperatura", 36.6}, {"FrecuenciaCard", 80},
                                                     {"FrecuenciaResp", 18}, {"PresionArtS", 110},  {"PresionArtD", 70}};
    for (const auto& [name, v] : signos)
        EXPECT_EQ(moduletest::enterValue(pre3, QString::fromLatin1(name), v), QString()) << name;
    EXPECT_EQ(fd::find<QLineEdit>(pre3, QStringLiteral("edPam"))->text(), QStringLiteral("83"));
    // The pregnancy's charts, from its earlier controls.
    ASSERT_TRUE(fd::trigger(pre3, QStringLiteral("acGrafica")));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.getParamsGraphPreN"));
    fd::clickButton(pre3, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.guardarNovedadPyPrenatal"));
    // The earlier prenatal control (form type 117) of admission 1541: the pregnancy's two
    // controls before it, the weeks from the last period typed on the control's date.
    TfrmBase* prn2 = openItem(main, 9930, "Control Prenatal (Formato 117)");
    ASSERT_NE(prn2, nullptr) << texts(messages);
    ASSERT_EQ(prn2->objectName(), QStringLiteral("frmClinicalHistoryFormsPrn2")) << texts(messages);
    EXPECT_EQ(fd::find<QLineEdit>(prn2, QStringLiteral("ControlNro"))->text(), QStringLiteral("3"));
    EXPECT_EQ(fd::find<GridView>(prn2, QStringLiteral("gvControles"))->recordCount(), 2);
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(moduletest::enterValue(prn2, QStringLiteral("FUM"), QDateTime(QDate(2023, 11, 1), QTime(0, 0))), QString());
    EXPECT_EQ(fd::find<QLineEdit>(prn2, QStringLiteral("SemanaGestacion"))->text(), QStringLiteral("18.2"));
    fd::clickButton(prn2, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_EQ(texts(messages), "No se ha especificado un valor para el porcentaje de peso/Talla");
    messages.clear();
    for (const auto& [name, v] : signos)
        EXPECT_EQ(moduletest::enterValue(prn2, QString::fromLatin1(name), v), QString()) << name;
    ASSERT_TRUE(fd::trigger(prn2, QStringLiteral("acGrafica")));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.getParamsGraphPreN"));
    fd::clickButton(prn2, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.guardarNovedadPyPrenatal"));
    EXPECT_EQ(demo.server.requests().last().param(QStringLiteral("FormId")), QStringLiteral("117"));
    // The earliest prenatal control (form type 107) of the same admission: the weeks typed,
    // the alarm signs' mark asked, the chart link beside the curves' analysis.
    TfrmBase* pren = openItem(main, 9970, "Control Prenatal (Formato 107)");
    ASSERT_NE(pren, nullptr) << texts(messages);
    ASSERT_EQ(pren->objectName(), QStringLiteral("frmClinicalHistoryFormsPren")) << texts(messages);
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(fd::find<QLineEdit>(pren, QStringLiteral("ControlNro"))->text(), QStringLiteral("3"));
    EXPECT_EQ(fd::find<GridView>(pren, QStringLiteral("gvControles"))->recordCount(), 2);
    EXPECT_EQ(moduletest::enterValue(pren, QStringLiteral("SemanaGestacion"), QStringLiteral("43")),
              QStringLiteral("El valor para la semana de gestación no es válido"));
    EXPECT_EQ(moduletest::enterValue(pren, QStringLiteral("SemanaGestacion"), QStringLiteral("20")), QString());
    fd::clickButton(pren, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_FALSE(messages.texts().isEmpty());
    // Refused before anything is sent: the first consultation's data are still to be typed.
    EXPECT_NE(demo.server.requests().last().classMethod(), QStringLiteral("THospital.guardarNovedadPyPrenatal"));
    messages.clear();
    // The under-five consultation of admission 1530 with its vaccination plan.
    TfrmBase* men5 = openItem(main, 4172, "Crecimiento y Desarrollo (Historia)");
    ASSERT_NE(men5, nullptr) << texts(messages);
    ASSERT_EQ(men5->objectName(), QStringLiteral("frmClinicalHistoryFormsMen5")) << texts(messages);
    EXPECT_GT(fd::find<GridView>(men5, QStringLiteral("gvVacunas"))->recordCount(), 0);
    EXPECT_EQ(fd::find<QPlainTextEdit>(men5, QStringLiteral("MotivoConsulta"))->toPlainText(), QString());
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    // The child's five growth charts, from the history's measurements.
    ASSERT_TRUE(fd::trigger(men5, QStringLiteral("acGrafica")));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.getParamsGraphMen5"));
    // Optometry and respiratory therapy of the admissions' prevention programmes: preset
    // from the programme, then saved once the reason is given.
    const struct {
        int item;
        const char* caption;
        const char* diagnostico;
        const char* formId;
    } terapias[] = {{4173, "Optometría", "H522", "110"}, {4174, "Terapia Respiratoria", "J449", "111"}};
    for (const auto& t : terapias) {
        TfrmBase* form = openItem(main, t.item, t.caption);
        ASSERT_NE(form, nullptr) << texts(messages);
        ASSERT_EQ(form->Caption(), QString::fromUtf8(t.caption)) << texts(messages);
        EXPECT_EQ(fd::find<QLineEdit>(form, QStringLiteral("DiagnosticoPpal"))->text(), QString::fromLatin1(t.diagnostico));
        EXPECT_EQ(moduletest::enterValue(form, QStringLiteral("MotivoConsulta"), QStringLiteral("CONTROL")), QString());
        fd::clickButton(form, QStringLiteral("btAceptar"));
        fd::processEvents();
        EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
        EXPECT_EQ(demo.server.requests().last().param(QStringLiteral("FormId")), QString::fromLatin1(t.formId));
    }
    // The homeopathic consultation of admission 1572 with the points to measure.
    TfrmBase* biom = openItem(main, 4175, "Consulta Médica Homeopática");
    ASSERT_NE(biom, nullptr) << texts(messages);
    ASSERT_EQ(biom->objectName(), QStringLiteral("frmClinicalHistoryFormsBiom")) << texts(messages);
    EXPECT_EQ(fd::find<GridView>(biom, QStringLiteral("Electromedicion"))->recordCount(), 5);
    EXPECT_EQ(fd::find<QPlainTextEdit>(biom, QStringLiteral("Tratamiento"))->toPlainText(), QStringLiteral("NUX VOMICA 30CH"));
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

} // namespace
