// The clinical form engine's costs a user could feel: one autosave tick of a long new
// record (it runs between keystrokes, so it must stay far below a keystroke's time), a
// growth chart prepared and drawn to a print-sized picture, a child's five growth
// charts with their data pages and pictures, a long vaccination plan shown, and ten
// years of a patient's laboratory results pivoted into months.
#include "health/formengine/DraftAutosave.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/charts/ReferenceChart.h"
#include "health/formengine/charts/ReferenceCurves.h"
#include "health/formengine/charts/GrowthCharts.h"
#include "health/formengine/grids/LabHistoryPivot.h"
#include "health/formengine/grids/VaccinePlanGrid.h"
#include "health/formengine/ClinicalDataModule.h"
#include "health/formengine/procedure/ProcedureAttentionForm.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/GridView.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/charts/ChartWidget.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <deque>
#include <iterator>
#include <memory>

namespace {

// A 15-page record: on each page a group of 40 controls of every kind, answered.
struct LongRecord {
    QWidget form;
    PageControl* pages = new PageControl(&form, QStringLiteral("pcAtencion"));
    std::deque<QByteArray> names;   // the table's texts live as long as the record
    std::vector<LayoutRow> rows;

    LongRecord()
    {
        const LayoutKind kinds[] = {LayoutKind::Text, LayoutKind::Memo, LayoutKind::Number, LayoutKind::Choice,
                                    LayoutKind::Check, LayoutKind::List, LayoutKind::Date, LayoutKind::UpperText};
        auto keep = [this](const QString& s) { return names.emplace_back(s.toUtf8()).constData(); };
        for (int p = 1; p <= 15; ++p) {
            rows.push_back({LayoutKind::Page, keep(QStringLiteral("tsPagina%1").arg(p)), keep(QStringLiteral("%1. Página").arg(p))});
            rows.push_back({LayoutKind::Group, keep(QStringLiteral("gbGrupo%1").arg(p)), "Grupo"});
            for (int c = 0; c < 40; ++c) {
                const LayoutKind k = kinds[c % 8];
                const bool list = k == LayoutKind::Choice || k == LayoutKind::List;
                rows.push_back({k, keep(QStringLiteral("Campo%1_%2").arg(p).arg(c)), "Campo :",
                                list ? "Si=SI|No=NO|No aplica=NA" : nullptr, 3});
            }
        }
        RecordLayout(rows).build(pages);
        const QString note = QStringLiteral("Paciente refiere dolor abdominal de tres días de evolución. ").repeated(5);
        for (QWidget* w : form.findChildren<QWidget*>())
            if (DataEditor* e = DataEditor::of(w); e && e->widget() == w && e->Tag())
                FormControls::setValue(w, qobject_cast<Memo*>(w) ? QVariant(note)
                                          : qobject_cast<CalcEdit*>(w) ? QVariant(12.5) : QVariant(QStringLiteral("SI")));
    }
};

void writeRows(QWidget* form, TClientDataSet& rows)
{
    if (!rows.Active()) {
        rows.FieldDefs().Add(QStringLiteral("NombreVar"), ftString, 60);
        rows.FieldDefs().Add(QStringLiteral("ValorStr"), ftMemo);
        rows.FieldDefs().Add(QStringLiteral("ValorNum"), ftFloat);
        rows.CreateDataSet();
    }
    rows.EmptyDataSet();
    for (QWidget* w : form->findChildren<QWidget*>()) {
        DataEditor* e = DataEditor::of(w);
        if (!e || e->widget() != w || !e->Tag())
            continue;
        double n = 0;
        FormControls::numberValue(w, n);
        rows.AppendRecord({w->objectName().toLower(), FormControls::valueText(w), n});
    }
}

// One tick of the autosave: the record's rows built and written to its draft.
void BM_DraftTickOf15Pages(benchmark::State& state)
{
    QTemporaryDir dir;
    ProgramFolder::setPath(dir.path());
    LongRecord record;
    QWidget* form = &record.form;
    DraftAutosave saver(nullptr, 1520, 2, {7, QStringLiteral("ANA")}, [form](TClientDataSet& r) { writeRows(form, r); }, {});
    for (auto _ : state)
        saver.tick();
    saver.removeDraft();
    state.counters["controls"] = double(RecordLayout(record.rows).controlNames().size());
    ProgramFolder::setPath({});
}
BENCHMARK(BM_DraftTickOf15Pages)->Unit(benchmark::kMillisecond);

const CurveLook kCurves[] = {
    {"-3", qRgb(255, 0, 0)},   {"-2", qRgb(255, 0, 0), Qt::DashDotLine}, {"-1", qRgb(255, 128, 0)}, {"0", qRgb(0, 128, 0)},
    {"+1", qRgb(0, 0, 0)},     {"+2", qRgb(0, 0, 0)},                    {"+3", qRgb(255, 0, 0)},
};
const ChartBand kBands[] = {{kAnyAge, "T18", " 5 a 18 años", 90, 190, 10, 60, 220, 12, hideCurve(0) | hideCurve(6)}};
const SexLook kSexes[] = {{"M", " Niños de ", qRgb(12, 173, 246)}, {"F", " Niñas de ", qRgb(230, 127, 183)}};
const ChartProfile kTalla = {"chTallaEdad", "Talla para la edad", "Meses", "Longitud(cm)", "ParamId", "Talla", "Talla",
                             kCurves,       kBands,               kSexes,  qRgb(255, 255, 255), 1, 9};

// An empty table of reference rows: the curve's code, its abscissa and seven values.
void createCurveTable(TClientDataSet& params)
{
    params.FieldDefs().Add(QStringLiteral("GraficaId"), ftString, 10);
    params.FieldDefs().Add(QStringLiteral("ParamId"), ftFloat);
    for (int v = 1; v <= 7; ++v)
        params.FieldDefs().Add(QStringLiteral("ValorPrm%1").arg(v), ftFloat);
    params.CreateDataSet();
}

// A growth chart of 160 reference rows and a patient's line, drawn at 1000 x 700 for a print.
void BM_GrowthChartPicture(benchmark::State& state)
{
    TClientDataSet params;
    createCurveTable(params);
    for (int m = 60; m < 220; ++m) {
        QVariantList row{QStringLiteral("T18"), m};
        for (int v = 1; v <= 7; ++v)
            row << 100 + (m - 60) * 0.45 + (v - 4) * 6;
        params.AppendRecord(row);
    }
    ReferenceCurveTable curves;
    curves.load(params);
    std::vector<QPointF> patient;
    for (int i = 0; i < 12; ++i)
        patient.emplace_back(62 + i * 6, 103 + i * 2.6);
    ChartWidget chart;
    for (auto _ : state) {
        ReferenceChart::prepare(chart, kTalla, 70, QStringLiteral("M"), curves, patient, QStringLiteral("JUAN PEREZ"));
        benchmark::DoNotOptimize(chart.renderImage(QSize(1000, 700)));
    }
    state.counters["rows"] = curves.rowCount(QStringLiteral("T18"));
}
BENCHMARK(BM_GrowthChartPicture)->Unit(benchmark::kMillisecond);

// A child's five growth charts over 3,000 reference rows (every table of the under-five
// charts) and 200 visits: the charts and their data pages prepared, then the five
// pictures of the print drawn at 1000 x 700.
void BM_UnderFiveGrowthCharts(benchmark::State& state)
{
    TClientDataSet params;
    createCurveTable(params);
    const char* const codes[] = {"P02", "P25", "T02", "T25", "T18", "C02", "C25", "I02", "I25", "I18", "F05"};
    int rows = 0;
    for (int i = 0; rows < 3000; ++i) {
        const char* code = codes[i % std::size(codes)];
        const double x = i / int(std::size(codes)) * 0.25;
        QVariantList row{QString::fromLatin1(code), x};
        for (int v = 1; v <= 7; ++v)
            row << 10 + x * 0.3 + (v - 4) * 1.5;
        params.AppendRecord(row);
        ++rows;
    }
    ReferenceCurveTable curves;
    curves.load(params);
    TClientDataSet visits;
    visits.FieldDefs().Add(QStringLiteral("FechaReg"), ftDateTime);
    visits.FieldDefs().Add(QStringLiteral("ParamId"), ftInteger);
    for (const char* f : {"Peso", "Talla", "IMC", "PerimetroCefalico"})
        visits.FieldDefs().Add(QString::fromLatin1(f), ftFloat);
    visits.CreateDataSet();
    for (int i = 0; i < 200; ++i)
        visits.AppendRecord({naive::dateTime(2020, 1, 1).addDays(i * 9), i * 9 / 30, 3.2 + i * 0.07, 49 + i * 0.3,
                             15 + (i % 7) * 0.1, i % 5 ? 34 + i * 0.08 : 0.0});
    QWidget form;
    auto* pages = new PageControl(&form, QStringLiteral("pcContenido"));
    GrowthChartPages charts(pages, GrowthCharts::underFive());
    for (auto _ : state) {
        charts.prepare(curves, visits, 36, QStringLiteral("F"), QStringLiteral("SOFIA VALENTINA"));
        for (size_t i = 0; i < charts.size(); ++i)
            benchmark::DoNotOptimize(charts.chart(i)->renderImage(QSize(1000, 700)));
    }
    state.counters["curveRows"] = params.RecordCount();
    state.counters["visits"] = visits.RecordCount();
}
BENCHMARK(BM_UnderFiveGrowthCharts)->Unit(benchmark::kMillisecond);

// A vaccination plan of 400 doses over 40 due ages: loaded, grouped, styled and painted.
void BM_VaccinePlan400(benchmark::State& state)
{
    QWidget form;
    form.resize(1000, 700);
    auto* tv = new GridView(&form, QStringLiteral("tvVacuna"));
    tv->setGeometry(0, 0, 1000, 700);
    auto* ds = new TDataSource(QStringLiteral("dsVacuna"), &form);
    std::vector<std::unique_ptr<CellStyle>> styles;
    std::vector<CellStyle*> five;
    for (int i = 0; i < 5; ++i) {
        styles.push_back(std::make_unique<CellStyle>(QColor(255, 230 + i * 5, 200), Qt::black, QStringLiteral("Vacuna%1").arg(i)));
        five.push_back(styles.back().get());
    }
    auto* plan = new VaccinePlanGrid(tv, 1520);
    plan->createColumns(23);
    plan->setStyles(five, 4);
    for (auto _ : state) {
        TClientDataSet rows(QStringLiteral("tbVacuna"));
        rows.FieldDefs().Add(QStringLiteral("VacunaId"), ftInteger);
        rows.FieldDefs().Add(QStringLiteral("OrdenId"), ftInteger);
        for (const char* f : {"EdadVacuna", "GrupoVacuna", "NombreVacuna", "DosisVacuna", "Vacunador", "CodigoProd"})
            rows.FieldDefs().Add(QString::fromLatin1(f), ftString, 50);
        rows.FieldDefs().Add(QStringLiteral("FechaApl"), ftDateTime);
        rows.FieldDefs().Add(QStringLiteral("IngresoId"), ftInteger);
        rows.FieldDefs().Add(QStringLiteral("ProductoId"), ftInteger);
        rows.CreateDataSet();
        for (int i = 400; i >= 1; --i)
            rows.AppendRecord({i, i, QStringLiteral("%1 meses").arg((i - 1) / 10), QStringLiteral("GRUPO %1").arg(i % 7),
                               QStringLiteral("Vacuna %1").arg(i % 13), QStringLiteral("Dosis %1").arg(i % 3),
                               i % 4 ? QVariant() : QVariant(QStringLiteral("ANA PEREZ")), QStringLiteral("V%1").arg(i),
                               i % 4 ? QVariant() : QVariant(naive::dateTime(2023, 1, 1)), i % 4 ? QVariant() : QVariant(1400),
                               900 + i});
        rows.SetIndexFieldNames(QStringLiteral("OrdenId"));
        ds->SetDataSet(&rows);
        tv->setDataSource(ds);
        plan->buildGroups();
        benchmark::DoNotOptimize(tv->grab());
        ds->SetDataSet(nullptr);
    }
    state.counters["doses"] = 400;
}
BENCHMARK(BM_VaccinePlan400)->Unit(benchmark::kMillisecond);

// 20,000 results of 30 exams with 5 variables each over 120 months, pivoted into one row
// per variable and one column per month, as the laboratory history shows them.
void BM_LabHistoryPivot20000(benchmark::State& state)
{
    TClientDataSet rows(QStringLiteral("tbHLab"));
    for (const char* f : {"LabYear", "LabMes", "ProductoId", "VariableId"})
        rows.FieldDefs().Add(QString::fromLatin1(f), ftInteger);
    for (const char* f : {"CodigoProd", "NombreProd", "CodigoVar", "NombreVar", "Unidad", "Referencia", "Resultado"})
        rows.FieldDefs().Add(QString::fromLatin1(f), ftString, 150);
    rows.CreateDataSet();
    for (int i = 0; i < 20000; ++i) {
        const int month = i % 120;
        const int exam = (i / 120) % 30;
        const int variable = (i / 3600) % 5;
        rows.AppendRecord({2015 + month / 12, 1 + month % 12, 300 + exam, variable, QStringLiteral("9022%1").arg(exam),
                           QStringLiteral("EXAMEN %1").arg(exam), QStringLiteral("V%1").arg(variable),
                           QStringLiteral("VARIABLE %1").arg(variable), QStringLiteral("mg/dL"),
                           QStringLiteral("70 - 100"), i % 9 ? QString::number(70 + i % 40) : QString()});
    }
    rows.SetIndexFieldNames(QStringLiteral("LabYear;LabMes;ProductoId;VariableId"));
    for (auto _ : state) {
        TClientDataSet result(QStringLiteral("tbResultados"));
        benchmark::DoNotOptimize(LabHistoryPivot::build(rows, result));
    }
    state.counters["results"] = 20000;
}
BENCHMARK(BM_LabHistoryPivot20000)->Unit(benchmark::kMillisecond);

// The sessions of a long procedure attention (a caregiver's year of daily sessions, each
// shown in eight lines) put in the attention form's own session grid: bound, every row
// sized to its text, and painted.
class SessionsForm : public ProcedureAttentionForm {
public:
    SessionsForm(const CareEventSpec& spec, const ProcedureMember& member) : ProcedureAttentionForm(spec, member, {}, nullptr) {}

protected:
    ClinicalDataModule* createDataModule() override { return new ClinicalDataModule(this); }
};

void BM_ProcedureSessions500(benchmark::State& state)
{
    static const ProcedureMember member{.className = "TfrmBenchSesiones", .caption = "Sesiones", .defaultFormId = 145,
                                        .reportCode = "BENCH", .lockNoun = "Sesiones", .sessionLibrary = "BENCH.BPL",
                                        .sessionClass = "TfrmBenchSesion", .caregiverSessions = true};
    static const CareEventSpec spec = procedureAttentionSpec(member);
    SessionsForm form(spec, member);
    form.resize(1200, 700);
    form.tvDatos->setUniformRowHeights(false);
    form.tvDatos->setWordWrap(true);
    const QString lines = QStringLiteral("Recibido: Paciente despierto\rHigiene Bucal: Realizada\rAlimentación Oral: Desayuno "
                                         "completo\rMedicación Oral: Losartán 50 mg\rBaño del Paciente: Asistido\rTendido de "
                                         "Cama: Cambio de sábanas\rAseo Genital y/o Cambio de Pañal: Realizado\rEntregado: A la hija");
    for (auto _ : state) {
        TClientDataSet rows(QStringLiteral("tbDetalle"));
        rows.FieldDefs().Add(QStringLiteral("ItemId"), ftInteger);
        rows.FieldDefs().Add(QStringLiteral("HoraAtn"), ftDateTime);
        rows.FieldDefs().Add(QStringLiteral("ResultadoCalc"), ftMemo);
        rows.FieldDefs().Add(QStringLiteral("ValorNum1"), ftFloat);
        rows.FieldDefs().Add(QStringLiteral("ValorNum2"), ftFloat);
        rows.FieldDefs().Add(QStringLiteral("NombreUsr"), ftString, 80);
        rows.FieldDefs().Add(QStringLiteral("Modifica"), ftString, 1);
        rows.CreateDataSet();
        for (int i = 0; i < 500; ++i)
            rows.AppendRecord({i + 1, naive::dateTime(2023, 1, 1, 7, 0).addDays(i), lines, 0.0, 0.0,
                               QStringLiteral("CUIDADOR %1").arg(i % 5), QStringLiteral("N")});
        form.dsDetalle->SetDataSet(&rows);
        form.tvDatos->setDataSource(form.dsDetalle);
        // The view lays out every row at its own height (the scroll range needs them all).
        form.tvDatos->doItemsLayout();
        benchmark::DoNotOptimize(form.tvDatos->grab());
        form.tvDatos->setDataSource(nullptr);
        form.dsDetalle->SetDataSet(nullptr);
    }
    state.counters["sessions"] = 500;
}
BENCHMARK(BM_ProcedureSessions500)->Unit(benchmark::kMillisecond);

} // namespace
