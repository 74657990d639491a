// What a newcomer sees with scripts/run --standin: the program against the stand-in
// serving the health demo fixtures, "Historia Clínica" in the ribbon opening a new
// physiotherapy consultation of admission 1520 (filled in and saved), the recorded
// consultation 77 with its print, and a hemogram's laboratory result from the worklist;
// and the same consultation docked in the episode hub of admission 1520.
#include "shell/program/frmMainUnt.h"

#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "platform/widgets/RichTextEdit.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"
#include "testing/moduletest/FormDrivingFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

std::string texts(const RecordingMessageService& messages) { return messages.texts().join('\n').toStdString(); }

// Opens a ribbon item; the form it made active.
// The preview of a form's print action as the demo's designs lay it out: its design and
// the pages made (an empty design and 0 pages when the action did not preview once).
struct Preview {
    QString design;
    int pages = 0;
};
Preview preview(TfrmBase* form, const QString& action)
{
    report::RecordingReportUi printed;
    report::ReportUi::setInstance(&printed);
    const bool ran = fd::trigger(form, action);
    report::ReportUi::setInstance(nullptr);
    if (!ran || printed.entries.size() != 1)
        return {};
    return {printed.entries.back().design, printed.entries.back().pages};
}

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

TEST(ClinicalRecordFormsDemo, TheConsultationAndTheLaboratoryResultOpenFromTheRibbon)
{
    moduletest::DemoProgram demo({QStringLiteral("ClinicalRecordForms.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmMain* main = demo.main.get();

    // A new consultation: the admission's data and the previous record of the class taken;
    // the required values typed, then saved.
    TfrmBase* fist = openItem(main, 431, "Consulta de Fisioterapia");
    ASSERT_NE(fist, nullptr) << texts(messages);
    EXPECT_EQ(fist->Caption(), QStringLiteral("Consulta FisioTerapia"));
    auto* ingreso = fist->findChild<TClientDataSet*>(QStringLiteral("tbIngreso"));
    ASSERT_NE(ingreso, nullptr);
    EXPECT_EQ(ingreso->FieldByName(QStringLiteral("NombreBen"))->AsString(), QStringLiteral("LUISA FERNANDA ROJAS DIAZ"));
    EXPECT_EQ(fd::find<QPlainTextEdit>(fist, QStringLiteral("AntQuirurgicos"))->toPlainText(),
              QStringLiteral("APENDICECTOMIA 2010"));
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(moduletest::enterValue(fist, "MotivoConsulta", QStringLiteral("DOLOR EN HOMBRO DERECHO")), QString());
    EXPECT_EQ(moduletest::enterValue(fist, "DiagnosticoPpal", QStringLiteral("I10X")), QString());
    auto* tipo = fd::find<ImageComboBox>(fist, QStringLiteral("TipoDiagnostico"));
    tipo->setCurrentIndex(tipo->Items().indexOfValue(QStringLiteral("1")));
    tipo->postEditValue();
    EXPECT_EQ(moduletest::enterValue(fist, "Peso", 58), QString());
    EXPECT_EQ(moduletest::enterValue(fist, "Talla", 158), QString());
    fd::clickButton(fist, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.guardarNovedadConsulta"));

    // The consultation recorded by the demo user: its values, and its print.
    TfrmBase* view = openItem(main, 432, "Consulta de Fisioterapia 77");
    ASSERT_NE(view, nullptr) << texts(messages);
    EXPECT_EQ(fd::find<QPlainTextEdit>(view, QStringLiteral("MotivoConsulta"))->toPlainText(),
              QStringLiteral("DOLOR LUMBAR DE 3 SEMANAS, EMPEORA AL ESTAR SENTADA"));
    EXPECT_FALSE(fd::find<QWidget>(view, QStringLiteral("pnAceptar"))->isVisibleTo(view));
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    EXPECT_TRUE(fd::trigger(view, QStringLiteral("acPreliminar")));
    EXPECT_TRUE(fd::trigger(view, QStringLiteral("acPrelOrden")));
    report::ReportUi::setInstance(nullptr);
    EXPECT_EQ(ui.entries.size(), 2u);
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);

    // The hemogram ordered by the worklist: its variables with their references.
    TfrmBase* lab = openItem(main, 433, "Resultado de Laboratorio");
    ASSERT_NE(lab, nullptr) << texts(messages);
    EXPECT_EQ(lab->Caption(), QStringLiteral("Resultado Laboratorio"));
    auto* grid = fd::find<GridView>(lab, QStringLiteral("tvDetalle"));
    EXPECT_EQ(grid->recordCount(), 6);
    TClientDataSet* rows = grid->DataSet();
    ASSERT_TRUE(rows->Locate(QStringLiteral("VariableId"), 1));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Referencia"))->AsString(), QStringLiteral("12 - 16.5"));
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

TEST(ClinicalRecordFormsDemo, TheNutritionBirthAndReferralFormsOpenWithTheirSampleData)
{
    moduletest::DemoProgram demo({QStringLiteral("ClinicalRecordForms.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmMain* main = demo.main.get();

    // A new nutrition consultation: the previous record's history taken, its vital signs not.
    TfrmBase* nutr = openItem(main, 4341, "Nutrición y Dietética");
    ASSERT_NE(nutr, nullptr) << texts(messages);
    EXPECT_EQ(nutr->Caption(), QStringLiteral("Nutrición y Dietética"));
    EXPECT_EQ(fd::find<QPlainTextEdit>(nutr, QStringLiteral("NeoNatales"))->toPlainText(),
              QStringLiteral("PARTO A TERMINO, SIN COMPLICACIONES"));
    EXPECT_EQ(DataEditor::of(fd::find<QWidget>(nutr, QStringLiteral("Temperatura")))->editValue().toDouble(), 0);
    EXPECT_EQ(moduletest::enterValue(nutr, "Peso", 58), QString());
    EXPECT_EQ(moduletest::enterValue(nutr, "Talla", 158), QString());
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);

    // The second nutrition consultation: the zones to explore and the admission's tests.
    TfrmBase* nut2 = openItem(main, 9865, "Nutrición y Dietética (Alimentaria)");
    ASSERT_NE(nut2, nullptr) << texts(messages);
    ASSERT_TRUE(nut2->inherits("TfrmClinicalRecordFormsNut2")) << texts(messages) << nut2->metaObject()->className();
    EXPECT_EQ(nut2->Caption(), QStringLiteral("Nutrición y Dietética"));
    EXPECT_EQ(fd::find<GridView>(nut2, QStringLiteral("gvFisico"))->recordCount(), 4);
    EXPECT_GT(fd::find<GridView>(nut2, QStringLiteral("gvLaboratorio"))->recordCount(), 0);
    EXPECT_EQ(moduletest::enterValue(nut2, "Peso", 58), QString());
    EXPECT_EQ(moduletest::enterValue(nut2, "Talla", 158), QString());
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);

    // The recorded birth with its two newborns.
    TfrmBase* nacm = openItem(main, 4342, "Datos del Nacimiento 130");
    ASSERT_NE(nacm, nullptr) << texts(messages);
    EXPECT_EQ(nacm->Caption(), QStringLiteral("Datos del Nacimiento"));
    EXPECT_EQ(fd::find<GridView>(nacm, QStringLiteral("Producto"))->recordCount(), 2);
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);

    // A new referral from the consultation 77: its professional, its examination, referred.
    TfrmBase* rems = openItem(main, 4343, "Referencia / ContraReferencia");
    ASSERT_NE(rems, nullptr) << texts(messages);
    EXPECT_EQ(rems->Caption(), QStringLiteral("Referencia / ContraReferencia"));
    EXPECT_EQ(DataEditor::of(fd::find<QWidget>(rems, QStringLiteral("MedicoRemite")))->editValue().toString(),
              QStringLiteral("1015"));
    EXPECT_EQ(DataEditor::of(fd::find<QWidget>(rems, QStringLiteral("Remision")))->editValue().toString(), QStringLiteral("SI"));
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

TEST(ClinicalRecordFormsDemo, TheHubDocksTheRecordedConsultation)
{
    moduletest::DemoProgram demo({QStringLiteral("PatientAdmission.bpl"), QStringLiteral("ClinicalRecordForms.bpl")},
                                 {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmMain* main = demo.main.get();
    TfrmBase* list = openItem(main, 421, "Registros de Pacientes");
    ASSERT_NE(list, nullptr) << texts(messages);
    auto* rows = list->findChild<TClientDataSet*>(QStringLiteral("tbIngresos"));
    ASSERT_NE(rows, nullptr);
    ASSERT_TRUE(rows->Locate(QStringLiteral("IngresoId"), 1520));
    list->findChild<ActionList*>(QStringLiteral("acManager"))->updateNow();
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acDetalle")));
    fd::processEvents();
    TfrmBase* hub = main->activeForm();
    ASSERT_NE(hub, nullptr) << texts(messages);
    ASSERT_EQ(hub->objectName(), QStringLiteral("frmPatientAdmissionIngr")) << texts(messages);

    auto* tree = fd::find<QTreeWidget>(hub, QStringLiteral("tvHistoria"));
    const QList<QTreeWidgetItem*> found =
        tree->findItems(QStringLiteral("Consulta Fisioterapia"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1);
    tree->setCurrentItem(found.first());
    fd::pressKey(tree, Qt::Key_Return);
    fd::processEvents();
    auto* area = fd::find<QWidget>(hub, QStringLiteral("pcFormas"));
    TfrmBase* docked = nullptr;
    for (TfrmBase* f : area->findChildren<TfrmBase*>())
        if (f->isVisibleTo(area))
            docked = f;
    ASSERT_NE(docked, nullptr) << texts(messages);
    EXPECT_EQ(docked->objectName(), QStringLiteral("frmClinicalRecordFormsFist"));
    EXPECT_EQ(fd::find<QPlainTextEdit>(docked, QStringLiteral("MotivoConsulta"))->toPlainText(),
              QStringLiteral("DOLOR LUMBAR DE 3 SEMANAS, EMPEORA AL ESTAR SENTADA"));
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

TEST(ClinicalRecordFormsDemo, TheAlliedHealthConsultationsOpenFilledAndSave)
{
    moduletest::DemoProgram demo({QStringLiteral("ClinicalRecordForms.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmMain* main = demo.main.get();
    const struct {
        int item;
        const char* caption;
        const char* copied;   // a control with the previous record's value
        const char* value;
    } members[] = {
        {4344, "Consulta Psicología", "ConQuienVive", "CON SU MADRE Y DOS HERMANOS"},
        {4345, "Consulta NeuroPsicologica", "AntPersonales", "TRAUMA CRANEOENCEFALICO LEVE EN 2019"},
        {4346, "Terapia de Lenguaje", "HablaOFA", "ESTRUCTURAS SIMETRICAS"},
        {4347, "Consulta FonoAudiología", "AntQuirurgicos", "AMIGDALECTOMIA 2005"},
        {4348, "Terapia Ocupacional", "OcupacionalManual", "DIESTRA"},
    };
    for (const auto& m : members) {
        SCOPED_TRACE(m.caption);
        TfrmBase* form = openItem(main, m.item, m.caption);
        ASSERT_NE(form, nullptr) << texts(messages);
        EXPECT_EQ(form->Caption(), QString::fromUtf8(m.caption));
        EXPECT_EQ(fd::find<QPlainTextEdit>(form, QString::fromLatin1(m.copied))->toPlainText(), QString::fromUtf8(m.value));
        EXPECT_EQ(moduletest::enterValue(form, "MotivoConsulta", QStringLiteral("VALORACION INICIAL")), QString());
        for (const char* name : {"FinalidadConsulta", "CausaExtConsulta"}) {
            auto* combo = fd::find<ImageComboBox>(form, QString::fromLatin1(name));
            if (combo->ItemIndex() < 0)
                combo->setItemIndex(0);
        }
        EXPECT_EQ(moduletest::enterValue(form, "DiagnosticoPpal", QStringLiteral("I10X")), QString());
        auto* tipo = fd::find<ImageComboBox>(form, QStringLiteral("TipoDiagnostico"));
        tipo->setCurrentIndex(tipo->Items().indexOfValue(QStringLiteral("1")));
        tipo->postEditValue();
        if (form->findChild<QWidget*>(QStringLiteral("ExamenMental")))
            EXPECT_EQ(moduletest::enterValue(form, "ExamenMental", QStringLiteral("ALERTA Y ORIENTADA")), QString());
        fd::clickButton(form, QStringLiteral("btAceptar"));
        fd::processEvents();
        EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
        EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.guardarNovedadConsulta"));
    }
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

TEST(ClinicalRecordFormsDemo, TheResultsAndReportsOpenWithTheirSampleData)
{
    moduletest::DemoProgram demo({QStringLiteral("ClinicalRecordForms.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmMain* main = demo.main.get();

    // The abdominal ultrasound's result: its rich text, its two studies and its attachment.
    TfrmBase* exam = openItem(main, 4371, "Resultado Ayudas Diagnósticas 140");
    ASSERT_NE(exam, nullptr) << texts(messages);
    EXPECT_EQ(exam->Caption(), QStringLiteral("Resultado"));
    EXPECT_TRUE(fd::find<RichTextEdit>(exam, QStringLiteral("editor"))->plainText().startsWith(QStringLiteral("HIGADO: de tamaño")));
    EXPECT_EQ(fd::find<QComboBox>(exam, QStringLiteral("cbEstudio"))->count(), 2);
    EXPECT_EQ(exam->findChild<TClientDataSet*>(QStringLiteral("tbArchivos"))->RecordCount(), 1);
    {
        // Its design prints the sample data.
        EXPECT_GT(preview(exam, QStringLiteral("acPreliminar")).pages, 0);
        EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    }
    fd::clickButton(exam, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.guardarNovedadLab"));

    // The knee therapy with its three attentions and its two variables.
    TfrmBase* proc = openItem(main, 4372, "Procedimiento 320");
    ASSERT_NE(proc, nullptr) << texts(messages);
    EXPECT_EQ(proc->Caption(), QStringLiteral("Procedimiento"));
    auto* sesiones = fd::find<GridView>(proc, QStringLiteral("tvDatos"));
    EXPECT_EQ(sesiones->recordCount(), 3);
    EXPECT_EQ(sesiones->columnByName(QStringLiteral("colValorNum2"))->Caption(), QStringLiteral("Dolor (EVA)"));
    EXPECT_EQ(fd::find<QLabel>(proc, QStringLiteral("lbEjecutado"))->text(), QStringLiteral("3"));
    {
        // Its design prints the sample data.
        EXPECT_GT(preview(proc, QStringLiteral("acPreliminar")).pages, 0);
        EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    }
    fd::clickButton(proc, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.guardarNovedadProc"));

    // The upper endoscopy: its findings in their templates' order, two of them written.
    TfrmBase* gast = openItem(main, 4376, "Gastroenterología 160");
    ASSERT_NE(gast, nullptr) << texts(messages);
    EXPECT_EQ(gast->Caption(), QStringLiteral("Gastroenterología"));
    TClientDataSet* hallazgos = fd::find<GridView>(gast, QStringLiteral("tvDetalle"))->DataSet();
    ASSERT_EQ(hallazgos->RecordCount(), 4);
    hallazgos->SetRecNo(3);
    EXPECT_EQ(hallazgos->FieldByName(QStringLiteral("Nombre"))->AsString(), QStringLiteral("ESTOMAGO"));
    EXPECT_TRUE(hallazgos->FieldByName(QStringLiteral("Resultado"))->AsString().startsWith(QStringLiteral("Mucosa antral")));
    {
        // Its design prints the sample data.
        EXPECT_GT(preview(gast, QStringLiteral("acPreliminar")).pages, 0);
        EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    }
    fd::clickButton(gast, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.guardarNovedadDetalle"));
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

TEST(ClinicalRecordFormsDemo, TheObstetricConsultationOpensFilledAndSaves)
{
    moduletest::DemoProgram demo({QStringLiteral("ClinicalRecordForms.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmBase* form = openItem(demo.main.get(), 4361, "Consulta Obstetrica");
    ASSERT_NE(form, nullptr) << texts(messages);
    EXPECT_EQ(form->Caption(), QStringLiteral("Consulta Obstetrica"));
    // The patient's occupation and the previous record's values; the admission's laboratory.
    EXPECT_EQ(fd::find<QLabel>(form, QStringLiteral("NombreOcupacion"))->text(), QStringLiteral("ENFERMERA"));
    EXPECT_EQ(fd::find<ImageComboBox>(form, QStringLiteral("EstadoCivil"))->editValue().toString(), QStringLiteral("UL"));
    auto* lab = form->findChild<TClientDataSet*>(QStringLiteral("tbLaboratorio"));
    ASSERT_NE(lab, nullptr);
    EXPECT_EQ(lab->RecordCount(), 5);
    const struct {
        const char* control;
        QVariant value;
    } valores[] = {{"MotivoConsulta", QStringLiteral("CONTROL PRENATAL")},
                   {"Peso", 62},
                   {"Talla", 158},
                   {"Temperatura", 36.6},
                   {"FrecuenciaCard", 78},
                   {"FrecuenciaResp", 16},
                   {"PresionArtS", 110},
                   {"PresionArtD", 70},
                   {"SemanaGestacion", 22},
                   {"SituacionEconomica", QStringLiteral("RE")},
                   {"RelacionFamiliar", QStringLiteral("B")},
                   {"ComunicacionFamiliar", QStringLiteral("B")},
                   {"FPP", QDateTime(QDate(2024, 7, 5), QTime(0, 0))},
                   {"FinalidadConsulta", QStringLiteral("06")},
                   {"CausaExtConsulta", QStringLiteral("13")},
                   {"DiagnosticoPpal", QStringLiteral("Z348")},
                   {"TipoDiagnostico", QStringLiteral("1")}};
    for (const auto& v : valores)
        EXPECT_EQ(moduletest::enterValue(form, QString::fromLatin1(v.control), v.value), QString()) << v.control;
    fd::clickButton(form, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.guardarNovedadObst"));
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

} // namespace

namespace {

TEST(ClinicalRecordFormsDemo, TheSurgicalReportItsExpenseSheetAndTheAnaesthesiaRecordOpenFromTheRibbon)
{
    moduletest::DemoProgram demo({QStringLiteral("ClinicalRecordForms.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmMain* main = demo.main.get();

    // A new report of the order 44: its two procedures.
    TfrmBase* nuevo = openItem(main, 4373, "Informe Quirúrgico");
    ASSERT_NE(nuevo, nullptr) << texts(messages);
    EXPECT_EQ(nuevo->Caption(), QStringLiteral("Informe Quirúrgico"));
    EXPECT_EQ(fd::find<GridView>(nuevo, QStringLiteral("Procedimiento"))->recordCount(), 2);
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);

    // The recorded act 150 on its expense sheet: two supplies and the service, then saved.
    TfrmBase* acto = openItem(main, 4374, "Informe Quirúrgico 150 (Hoja de Gastos)");
    ASSERT_NE(acto, nullptr) << texts(messages);
    EXPECT_EQ(fd::find<GridView>(acto, QStringLiteral("tvDespacho"))->recordCount(), 3);
    fd::clickButton(acto, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.guardarNovedadDetalleQx"));

    // Its anaesthesia record: the window 08:05 to 08:20 with its stored signs.
    TfrmBase* anestesia = openItem(main, 4375, "Registro de Anestesia 150");
    ASSERT_NE(anestesia, nullptr) << texts(messages);
    EXPECT_EQ(anestesia->Caption(), QStringLiteral("Registro de Anestesia"));
    auto* captura = anestesia->findChild<TClientDataSet*>(QStringLiteral("tbCapturaAns"));
    ASSERT_NE(captura, nullptr);
    ASSERT_TRUE(captura->Locate(QStringLiteral("Variable"), QStringLiteral("FrecCard")));
    EXPECT_EQ(captura->FieldByName(QStringLiteral("HORA_2024_03_05_08_10"))->AsString(), QStringLiteral("84"));
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

TEST(ClinicalRecordFormsDemo, TheUltrasoundReportsAndThePathologyCycleOpenFilledAndSave)
{
    moduletest::DemoProgram demo({QStringLiteral("ClinicalRecordForms.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmMain* main = demo.main.get();
    const struct {
        int item;
        const char* caption;
        const char* title;
        const char* control;   // a value of the recorded report
        const char* value;
        const char* save;
        QStringList prints;   // their designs print the sample data
    } cases[] = {
        {9860, "Ecografía Pélvica/Obstétrica 180", "Ecografia Pelvica/Obstétrica", "UteroGravido", "GESTACION GEMELAR",
         "THospital.guardarNovedadForm", {"acPreliminar", "acPreliminarO"}},
        {9861, "Ecografía Pélvica 181", "Ecográfia Pélvica", "Endometrio", "LINEAL DE 6 MM", "THospital.guardarNovedadForm",
         {"acPreliminar"}},
        {9862, "Ecografía Obstétrica 182", "Ecografia Obstétrica", "UteroGravido", "GESTACION UNICA INTRAUTERINA",
         "THospital.guardarNovedadForm", {"acPreliminar"}},
        {9863, "Ciclo Patología", "Ciclo Patología", nullptr, nullptr, "THospital.guardarNovedadLab", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        TfrmBase* form = openItem(main, c.item, c.caption);
        ASSERT_NE(form, nullptr) << texts(messages);
        EXPECT_EQ(form->Caption(), QString::fromUtf8(c.title));
        if (c.control)
            EXPECT_EQ(fd::find<QWidget>(form, QString::fromLatin1(c.control))->property("text").toString()
                          + fd::find<QWidget>(form, QString::fromLatin1(c.control))->property("plainText").toString(),
                      QString::fromUtf8(c.value));
        for (const QString& print : c.prints) {
            EXPECT_GT(preview(form, print).pages, 0) << print.toStdString();
            EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
        }
        fd::clickButton(form, QStringLiteral("btAceptar"));
        fd::processEvents();
        EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
        EXPECT_EQ(demo.server.requests().last().classMethod(), QString::fromLatin1(c.save));
    }
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

TEST(ClinicalRecordFormsDemo, TheRecordedCytologyOpensWithItsResultAndWhoRecordedEach)
{
    moduletest::DemoProgram demo({QStringLiteral("ClinicalRecordForms.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmBase* form = openItem(demo.main.get(), 9864, "Citología 183");
    ASSERT_NE(form, nullptr) << texts(messages);
    EXPECT_EQ(form->Caption(), QStringLiteral("Citología"));
    EXPECT_EQ(fd::find<QLineEdit>(form, QStringLiteral("CodigoMuestra"))->text(), QStringLiteral("M-5521"));
    EXPECT_EQ(fd::find<QLineEdit>(form, QStringLiteral("NombreLaboratorio"))->text(), QStringLiteral("DR LUIS MORA"));
    EXPECT_FALSE(fd::find<QWidget>(form, QStringLiteral("pnAceptar"))->isVisibleTo(form));
    const Preview printed = preview(form, QStringLiteral("acPreliminar"));
    EXPECT_EQ(printed.design, QStringLiteral("PATIENTADMISSIONCITO"));
    EXPECT_GT(printed.pages, 0);
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

} // namespace
