// What a newcomer sees with scripts/run --standin: "Historia Clínica" in the ribbon
// opening a first-time chronic-disease consultation of admission 1540 (presets from the
// programme and the previous record, the calculators as the vital signs are typed,
// saved), and the consultation recorded before, loaded and printed; the other records
// and lists with their sample data, the nursing flow sheet from the menu and the hub.
#include "shell/program/frmMainUnt.h"

#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "platform/widgets/charts/ChartWidget.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"
#include "testing/moduletest/FormDrivingFixture.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>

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

QString valueOf(TfrmBase* f, const char* name)
{
    DataEditor* e = DataEditor::of(fd::find<QWidget>(f, QString::fromLatin1(name)));
    const QVariant v = e->editValue();
    return v.typeId() == QMetaType::Double ? QString::number(v.toDouble()) : v.toString();
}

TEST(MorbidityFormsDemo, AFirstTimeChronicDiseaseConsultationIsRecorded)
{
    moduletest::DemoProgram demo({QStringLiteral("MorbidityForms.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmBase* cron = openItem(demo.main.get(), 4120, "Diabetes / Hipertensión");
    ASSERT_NE(cron, nullptr) << texts(messages);
    EXPECT_EQ(cron->Caption(), QStringLiteral("Diabetes / Hipertensión"));
    EXPECT_EQ(valueOf(cron, "Ocupacion"), QStringLiteral("2221"));
    EXPECT_EQ(valueOf(cron, "HTA"), QStringLiteral("SI"));
    EXPECT_EQ(valueOf(cron, "EdadDxHTA"), QStringLiteral("55"));
    const std::pair<const char*, QVariant> values[] = {
        {"MotivoConsulta", "CONTROL PROGRAMA DE RIESGO CARDIOVASCULAR"}, {"DiabetesFam", "SI"},
        {"AntHeredaPadres", "PADRE CON HTA"}, {"TipoEjercicio", "CAMINAR 30 MINUTOS"}, {"Cefalea", "SI"},
        {"Losartan", "50 MG CADA 12 HORAS"}, {"Peso", 72.0}, {"Talla", 160.0}, {"Temperatura", 36.5},
        {"FrecuenciaCard", 76.0}, {"FrecuenciaResp", 16.0}, {"PerMuneca", 16.0}, {"cintura", 90.0},
        {"PerAbdominal", 92.0}, {"TASentadoS", 150.0}, {"TASentadoD", 95.0}, {"TAAcostadoS", 148.0},
        {"TAAcostadoD", 94.0}, {"TAParadoS", 152.0}, {"TAParadoD", 96.0}, {"Creatinina", 1.1},
        {"IndicadorCardio", "3"}, {"cbHTAControlado", "NO"},
    };
    for (const auto& [name, v] : values)
        EXPECT_EQ(moduletest::enterValue(cron, QString::fromLatin1(name), v), QString()) << name;
    EXPECT_EQ(valueOf(cron, "IMC"), QStringLiteral("28.12"));   // 28.125, halves to even
    EXPECT_EQ(valueOf(cron, "EstadoNutricional"), QStringLiteral("6"));
    EXPECT_EQ(valueOf(cron, "RiesgoPerimAbdominal"), QStringLiteral("SI"));
    EXPECT_EQ(valueOf(cron, "IndicadorHTA"), QStringLiteral("1"));
    EXPECT_EQ(valueOf(cron, "IndicadorTFG"), QStringLiteral("2"));
    fd::clickButton(cron, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.guardarNovedadDiabetes"));
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

TEST(MorbidityFormsDemo, TheRecordedConsultationOpensAndPrints)
{
    moduletest::DemoProgram demo({QStringLiteral("MorbidityForms.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmBase* cron = openItem(demo.main.get(), 4121, "Consulta Crónicos Registrada");
    ASSERT_NE(cron, nullptr) << texts(messages);
    EXPECT_EQ(valueOf(cron, "MotivoConsulta"), QStringLiteral("CONTROL DE HIPERTENSION ARTERIAL Y DIABETES"));
    EXPECT_EQ(valueOf(cron, "TipoDiabetisM"), QStringLiteral("3"));
    TClientDataSet* fisico = fd::find<GridView>(cron, QStringLiteral("tvFisico"))->DataSet();
    ASSERT_NE(fisico, nullptr);
    ASSERT_TRUE(fisico->Locate(QStringLiteral("Codigo"), QStringLiteral("07")));
    EXPECT_EQ(fisico->FieldByName(QStringLiteral("Resultado"))->AsString(), QStringLiteral("CALLOSIDAD PLANTAR DERECHA"));
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    EXPECT_TRUE(fd::trigger(cron, QStringLiteral("acPreliminar")));
    report::ReportUi::setInstance(nullptr);
    EXPECT_EQ(ui.entries.size(), 1u);
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

TEST(MorbidityFormsDemo, TheTransfusionMonitorShowsItsReservationsAndAUnitStarts)
{
    moduletest::DemoProgram demo({QStringLiteral("MorbidityForms.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmBase* monitor = openItem(demo.main.get(), 4122, "Monitoreo Transfusional (Morbilidad)");
    ASSERT_NE(monitor, nullptr) << texts(messages);
    EXPECT_EQ(monitor->Caption(), QStringLiteral("Monitoreo Transfusional"));
    auto* lines = fd::find<GridView>(monitor, QStringLiteral("tvOrden"));
    EXPECT_EQ(lines->DataSet()->RecordCount(), 3);
    QAbstractItemModel* m = lines->model();
    ASSERT_EQ(m->rowCount(), 2);
    // Reservation 5, its platelets, the unit not started: its start link.
    const QModelIndex unidad = m->index(0, 0, m->index(0, 0, m->index(1, 0)));
    ASSERT_TRUE(unidad.isValid());
    const QModelIndex link = unidad.siblingAtColumn(lines->columnByName(QStringLiteral("lkIniciar"))->logicalIndex());
    lines->selectionModel()->setCurrentIndex(link, QItemSelectionModel::ClearAndSelect);
    fd::processEvents();
    fd::whenModal([&](QWidget* modal) {
        ASSERT_NE(modal, nullptr);
        auto* dialog = modal->findChild<TfrmBase*>(QStringLiteral("frmMorbidityFormsInicTfs"));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Caption(), QStringLiteral("Inicio Transfusión"));
        fd::clickButton(dialog, QStringLiteral("btAceptar"));
    });
    emit lines->clicked(link);
    fd::processEvents();
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.IniciaTransfusion"));
    TClientDataSet* registro = lines->DataSet();
    ASSERT_TRUE(registro->Locate(QStringLiteral("ReservId;ComponenTrsId;ItemId"), QVariantList{5, 3, 1}));
    EXPECT_EQ(registro->FieldByName(QStringLiteral("CausaEst"))->AsString(), QStringLiteral("TR"));
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

} // namespace

namespace {

TEST(MorbidityFormsDemo, TheSpecialistAndCounsellingRecordsOpenWithTheirSampleData)
{
    moduletest::DemoProgram demo({QStringLiteral("MorbidityForms.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    const struct {
        int item;
        const char* caption;
        const char* control;
        const char* value;
        const char* title = nullptr;   // the form's, when not the menu's
    } forms[] = {
        {4123, "Consulta Médica Preanéstesica", "MotivoConsulta", "VALORACION PARA COLECISTECTOMIA"},
        {4124, "Consulta Endocrinología", "AntPatologicos", "HIPOTIROIDISMO EN TRATAMIENTO"},
        {4125, "Curación de Heridas", "antFarmacologicos", "LEVOTIROXINA 50 MCG"},
        {4126, "Asesoría Pre-Prueba VIH", "Ocupacion", "2221"},
        {4127, "Asesoría Pos-Prueba VIH", "Procedencia", "BOGOTA"},
        {4128, "Crecimiento y Desarrollo (Morbilidad)", "NombresMadre", "LUISA FERNANDA", "Crecimiento y Desarrollo"},
        {9800, "Terapia Ocupacional (Morbilidad)", "DiagnosticoSal", "M545", "Terapia Ocupacional"},
        {9801, "Terapia Respiratoria (Morbilidad)", "NomDiagnosticoSal", "LUMBAGO NO ESPECIFICADO", "Terapia Respiratoria"},
        {9802, "Ecográfia de Tiroides", "VolumenDer", "4.72"},
        {9803, "Incapacidad Médica (Morbilidad)", "DiagnosticoPpal", "M545", "Incapacidad Médica"},
        {9804, "Consulta Médica (Morbilidad)", "AntQuirurgicos", "COLECISTECTOMIA 2015", "Consulta Médica"},
        {9805, "Consulta de Detección Temprana de Cáncer de Próstata", "AntQuirurgicos", "HERNIORRAFIA INGUINAL 2010"},
    };
    for (const auto& c : forms) {
        SCOPED_TRACE(c.caption);
        TfrmBase* f = openItem(demo.main.get(), c.item, c.caption);
        ASSERT_NE(f, nullptr) << texts(messages);
        ASSERT_EQ(f->Caption(), QString::fromUtf8(c.title ? c.title : c.caption)) << texts(messages);
        EXPECT_EQ(valueOf(f, c.control), QString::fromUtf8(c.value));
        EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    }
    // The pre-anaesthetic consultation, completed, is saved.
    TfrmBase* cpqx = openItem(demo.main.get(), 4123, "Consulta Médica Preanéstesica");
    ASSERT_NE(cpqx, nullptr);
    const std::pair<const char*, QVariant> values[] = {
        {"EstadoConciencia", "ALERTA"}, {"DiagnosticoPpal", "I10X"}, {"TipoDiagnostico", "1"}, {"Peso", 68.0},
        {"Talla", 160.0},               {"Temperatura", 36.4},       {"FrecuenciaCard", 70.0}, {"FrecuenciaResp", 16.0},
        {"PresionArtS", 120.0},         {"PresionArtD", 80.0},
    };
    for (const auto& [name, v] : values)
        EXPECT_EQ(moduletest::enterValue(cpqx, QString::fromLatin1(name), v), QString()) << name;
    fd::clickButton(cpqx, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
}

// The under-five visit's template button opens the real template list of its memo and
// the template chosen there goes into the memo.
TEST(MorbidityFormsDemo, AnUnderFiveVisitTakesATemplateFromItsList)
{
    moduletest::DemoProgram demo({QStringLiteral("MorbidityForms.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmBase* men5 = openItem(demo.main.get(), 4128, "Crecimiento y Desarrollo (Morbilidad)");
    ASSERT_NE(men5, nullptr) << texts(messages);
    QString shown;
    QTimer::singleShot(0, [&shown] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* list = w->isVisible() ? w->findChild<TfrmBase*>(QStringLiteral("frmMorbidityFormsPlntView")) : nullptr) {
                shown = fd::find<GridView>(list, QStringLiteral("tvDatos"))->model()->index(0, 1).data().toString();
                fd::trigger(list, QStringLiteral("acSeleccionar"));
                return;
            }
        ADD_FAILURE() << "the template list did not open";
    });
    fd::click(fd::find<QToolButton>(men5, QStringLiteral("cxImage3")));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(shown, QStringLiteral("OFRECER LIQUIDOS ABUNDANTES Y CONTINUAR LA ALIMENTACION"));
    auto* memo = fd::find<QPlainTextEdit>(men5, QStringLiteral("CuandoVolver"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("OFRECER LIQUIDOS ABUNDANTES Y CONTINUAR LA ALIMENTACION"));
}

} // namespace

namespace {

// A therapy note of admission 1540, its diagnosis from the admission, completed and saved.
TEST(MorbidityFormsDemo, AnOccupationalTherapyNoteIsSaved)
{
    moduletest::DemoProgram demo({QStringLiteral("MorbidityForms.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmBase* nota = openItem(demo.main.get(), 9800, "Terapia Ocupacional (Morbilidad)");
    ASSERT_NE(nota, nullptr);
    const std::pair<const char*, QVariant> values[] = {
        {"inspeccion", "MARCHA ANTALGICA"}, {"Palpacion", "DOLOR A LA PALPACION EN L5"}, {"FinalidadConsulta", "10"},
        {"CausaExtConsulta", "13"},
    };
    for (const auto& [name, v] : values)
        EXPECT_EQ(moduletest::enterValue(nota, QString::fromLatin1(name), v), QString()) << name;
    fd::clickButton(nota, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.guardarNovedadForm"));
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

} // namespace

namespace {

// The partograph of admission 1540: its readings from 4 cm, the adjusted curve from the
// 6 cm the alert curve and the readings both reach, the stations with their varieties.
TEST(MorbidityFormsDemo, ThePartographDrawsTheLabourOfItsSampleAdmission)
{
    moduletest::DemoProgram demo({QStringLiteral("MorbidityForms.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmBase* f = openItem(demo.main.get(), 9806, "Partograma");
    ASSERT_NE(f, nullptr) << texts(messages);
    EXPECT_EQ(f->Caption(), QStringLiteral("Partograma"));
    auto* chart = fd::find<ChartWidget>(f, QStringLiteral("chParogram"));
    std::map<QString, std::vector<QPointF>> series;
    for (int i = 0; i < chart->seriesCount(); ++i)
        series[chart->seriesName(i)] = chart->seriesPoints(i);
    EXPECT_EQ(series[QStringLiteral("Curva Dilatación")].front(), QPointF(0, 4.5));
    EXPECT_EQ(series[QStringLiteral("Curva Ajustada")].front(), QPointF(4, 6));
    EXPECT_EQ(series[QStringLiteral("Estaciones")].size(), 6u);
    EXPECT_TRUE(series.count(QStringLiteral("RM ESPONTANEA")));
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

} // namespace

namespace {

// The neurological-signs readings of admission 1540 and a new one: its Glasgow items
// from the server, the full score ticked, saved and merged into the list.
TEST(MorbidityFormsDemo, ANeurologicalReadingIsAddedToItsList)
{
    moduletest::DemoProgram demo({QStringLiteral("MorbidityForms.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmBase* list = openItem(demo.main.get(), 9807, "Lectura Signos Neurólogicos");
    ASSERT_NE(list, nullptr) << texts(messages);
    TClientDataSet* rows = fd::find<GridView>(list, QStringLiteral("tvDatos"))->DataSet();
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->RecordCount(), 2);
    fd::whenModal([&](QWidget* modal) {
        auto* entry = modal ? modal->findChild<TfrmBase*>(QStringLiteral("frmMorbidityFormsNrgE")) : nullptr;
        if (!entry && modal)
            entry = qobject_cast<TfrmBase*>(modal);
        ASSERT_NE(entry, nullptr);
        TClientDataSet* items = fd::find<GridView>(entry, QStringLiteral("tvGlasgow"))->DataSet();
        for (const char* codigo : {"O4", "V5", "M6"}) {
            ASSERT_TRUE(items->Locate(QStringLiteral("Codigo"), QString::fromLatin1(codigo)));
            items->Edit();
            items->FieldByName(QStringLiteral("Selecciona"))->SetAsString(QStringLiteral("SI"));
            items->Post();
        }
        EXPECT_EQ(fd::find<QLabel>(entry, QStringLiteral("lbECG"))->text(), QStringLiteral("CONSCIENTE"));
        fd::clickButton(entry, QStringLiteral("btAceptar"));
    });
    EXPECT_TRUE(fd::trigger(list, QStringLiteral("acNuevo")));
    fd::processEvents();
    EXPECT_EQ(rows->RecordCount(), 3);
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

} // namespace

namespace {

// The nursing flow sheet of admission 1523 from the menu: the day the server chooses with
// its vital signs, intakes and outputs, the day's balance, and a new reading captured for
// the current hour; then the same sheet docked from its event in the episode hub.
TEST(MorbidityFormsDemo, TheFlowSheetShowsItsDayAndTakesANewReading)
{
    moduletest::DemoProgram demo({QStringLiteral("MorbidityForms.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmBase* sheet = openItem(demo.main.get(), 9940, "Sabana (Morbilidad)");
    ASSERT_NE(sheet, nullptr) << texts(messages);
    EXPECT_EQ(sheet->Caption(), QStringLiteral("Sabana"));
    TClientDataSet* rows = fd::find<GridView>(sheet, QStringLiteral("tvDatos"))->DataSet();
    ASSERT_NE(rows, nullptr);
    ASSERT_TRUE(rows->Locate(QStringLiteral("NombreVar"), QStringLiteral("BALANCE")));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Acum6"))->AsString(), QStringLiteral("400"));
    ASSERT_TRUE(rows->Locate(QStringLiteral("NombreVar"), QStringLiteral("TOTAL INGRESOS")));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Acum6"))->AsString(), QStringLiteral("1850"));
    fd::whenModal([&](QWidget* modal) {
        auto* capture = modal ? modal->findChild<TfrmBase*>(QStringLiteral("frmMorbidityFormsSReg")) : nullptr;
        if (!capture && modal)
            capture = qobject_cast<TfrmBase*>(modal);
        ASSERT_NE(capture, nullptr);
        EXPECT_EQ(fd::find<ImageComboBox>(capture, QStringLiteral("edHoraLct"))->currentText(), QStringLiteral("6"));
        TClientDataSet* values = fd::find<GridView>(capture, QStringLiteral("tvDatos"))->DataSet();
        ASSERT_TRUE(values->Locate(QStringLiteral("NombreVar"), QStringLiteral("Diuresis")));
        values->Edit();
        values->FieldByName(QStringLiteral("Valor"))->SetAsCurrency(Currency::fromDouble(250));
        values->Post();
        fd::clickButton(capture, QStringLiteral("btAceptar"));
    });
    EXPECT_TRUE(fd::trigger(sheet, QStringLiteral("acNuevo")));
    fd::processEvents();
    QStringList sent;
    for (const auto& r : demo.server.requests())
        if (r.classMethod().endsWith(QLatin1String("Sabana")))
            sent << r.classMethod();
    EXPECT_EQ(sent, (QStringList{"THospital.getLecturaSabana", "THospital.getVariablesDataSabana",
                                 "THospital.ActualizarDatosSabana", "THospital.getLecturaSabana"}));
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

TEST(MorbidityFormsDemo, TheEpisodeHubDocksTheFlowSheetFromItsEvent)
{
    moduletest::DemoProgram demo({QStringLiteral("PatientAdmission.bpl"), QStringLiteral("MorbidityForms.bpl")},
                                 {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmBase* hub = demo.openEpisodeHub(1523);
    ASSERT_NE(hub, nullptr) << texts(messages);
    ASSERT_TRUE(demo.openHubNode(hub, QStringLiteral("Hoja de Sabana"), QStringLiteral("URGENCIAS")));
    auto* sheet = hub->findChild<TfrmBase*>(QStringLiteral("TfrmMorbidityFormsSabn"));
    ASSERT_NE(sheet, nullptr) << texts(messages);
    TClientDataSet* rows = fd::find<GridView>(sheet, QStringLiteral("tvDatos"))->DataSet();
    ASSERT_TRUE(rows->Locate(QStringLiteral("NombreVar"), QStringLiteral("Diuresis")));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Acum6"))->AsString(), QStringLiteral("1350"));
    // Nothing else was shown. (The loader's notice of a class the suite's other tests
    // registered as a double before the real admission module loaded is no message of
    // the product's.)
    for (const QString& m : messages.texts())
        EXPECT_TRUE(m.startsWith(QLatin1String("La clase ")) && m.contains(QStringLiteral(" ya la registró el módulo")))
            << m.toStdString();
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

} // namespace
