// The dental control visit: a new visit on the patient's last chart brought up to date,
// the procedure editor opened from the chart, its tools and the bar "Evolución" with
// the lines each sends, what an accepted or deleted procedure does to the chart and how
// it is drawn, the save's checks (the plaque control against the O'Leary index) and what
// it sends, the view with the plan's executed lines, the print, and the edit copy.
#include "health/dentalforms/tests/DentalTestRows.h"

#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "platform/rtl/Formats.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace dentalcontrol {
namespace {

using namespace crf;
using dental::dienteColumns;
using dental::dientes;

const QString kOCtl = QStringLiteral("TfrmDentalFormsOCtl");
const QString kProc = QStringLiteral("TfrmDentalFormsProc");

const QStringList kProcColumns = {"ItemId:I",      "DatoTecn1:I",  "DatoTecn2:I",    "DatoTecn3:I", "Cantidad:I",
                                  "Finalizado:S1", "ProductoId:I", "CodigoProd:S20", "NombreProd",  "TipoRegId:S1",
                                  "Concepto:S20",  "RegistroId:I", "Descripcion",    "Diagnostico:S10", "NombreDiag"};
const QStringList kPlanColumns = {"DatoTecn1:I", "CodigoProd:S20", "NombreProd", "Descripcion",
                                  "FechaProg:D", "FechaEjec:D",    "Estado:S2"};

// A procedure line: number, tooth, code, surfaces, procedure.
QVariantList linea(int item, int tooth, int code, int set, const char* codigo = "232102")
{
    return {item, tooth, code, set, 1, "S", 72, codigo, "PROCEDIMIENTO", "C", "ODO", QVariant(), QVariant(), "K021", "CARIES"};
}

class Control : public dental::RecordFixture {
protected:
    void SetUp() override
    {
        RecordFixture::SetUp();
        replyParams({}, {}, {});
        ultimo({}, {});
        reply("THospital.guardarNovedadOdntControl", novedadGuardada(81));
        // The procedure editor's catalogue and the programme's entitlement.
        const QByteArray producto = Reply().table(
            "result", {"ProductoId:I", "CodigoProd:S20", "NombreProd", "Estado:S2", "TipoRegId:S1", "Concepto:S20"},
            {{72, "232102", "OBTURACION", "AC", "C", "ODO"}});
        for (const char* m : {"THospital.getProductoXCodigoCCos", "THospital.getProductoXCodigoPyP", "THospital.getProductoXCodigo"})
            reply(QString::fromLatin1(m), producto);
        reply("THospital.ValidarDerechosPyP", Reply().table("result", {"Valido:S1"}, {{"S"}}));
    }
    // getParamsFormOdnControl: the admission, the record, its chart, its procedure lines,
    // the consultation's plan lines, the company and the lists.
    void replyParams(const QList<QVariantMap>& novedad, const QList<QVariantMap>& odontograma,
                     const QList<QVariantList>& lineas, const QList<QVariantList>& plan = {})
    {
        Reply r;
        r.member("Ingreso", rowsJson(kIngresoColumns + QStringList{"ProgPyPId:I"}, {with(ingreso(), {{"ProgPyPId", 4}})}));
        r.member("Novedad", rowsJson(kNovedadColumns, novedad));
        r.member("Odontograma", rowsJson(dienteColumns(), odontograma));
        r.table("Evolucion", kProcColumns, lineas);
        r.table("TratamientoDet", kPlanColumns, plan);
        r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:C", "Amalgama:S1"}, {{1, "CLINICA SAN RAFAEL", 0, "N"}});
        r.table("CausaExt", {"CausaCod:S2", "CausaNombre"}, {{"01", "ACCIDENTE DE TRABAJO"}, {"15", "OTRA"}});
        r.table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"10", "NO APLICA"}, {"02", "PLANIFICACION"}});
        reply("THospital.getParamsFormOdnControl", r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}}));
    }
    // getDataControlOdontologia: the patient's last chart, the lines of earlier visits and the plan.
    void ultimo(const QList<QVariantMap>& odontograma, const QList<QVariantList>& anteriores,
                const QList<QVariantList>& plan = {})
    {
        Reply r = Reply().member("result", rowsJson(dienteColumns() + QStringList{"Pulpectomia:I", "Endodoncia:I"}, odontograma));
        r.table("Evolucion", kProcColumns, anteriores);
        r.table("Tratamiento", {"TratamientoId:I"}, {{3}});
        reply("THospital.getDataControlOdontologia", r.table("TratamientoDet", kPlanColumns, plan));
    }
    TfrmBase* openNew(const QStringList& more = {}) { return open(kOCtl, QStringList{"IngresoId=1520", "Operacion=0"} + more); }
    // The visit's lines as "tooth,code,surfaces".
    QStringList lineas(QObject* form)
    {
        TClientDataSet* ds = dataset(form, "tbEvolucion");
        QStringList out;
        for (ds->First(); !ds->Eof(); ds->Next())
            out << text(ds, "DatoTecn1") + "," + text(ds, "DatoTecn2") + "," + text(ds, "DatoTecn3");
        return out;
    }
    static void diente(QObject* form, int tooth)
    {
        QTest::mouseClick(at<QLabel>(form, QStringLiteral("imDiente%1").arg(tooth)), Qt::LeftButton, {}, QPoint(20, 32));
    }
    // The next procedure editor: its surfaces marked (points of its picture), the
    // diagnosis given, accepted.
    void aceptarProc(const QList<QPoint>& superficies = {})
    {
        onModal(kProc, [this, superficies](TfrmBase& f) {
            auto& proc = dynamic_cast<CatalogEditorForm&>(f);
            for (const QPoint& p : superficies)
                QTest::mouseClick(at<QLabel>(&f, "imDiente"), Qt::LeftButton, {}, p + QPoint(4, 4));
            if (!proc.control(QStringLiteral("dbDiagnostico"))->isEnabled()) {
                proc.btAceptar()->click();
                return;
            }
            EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbDiagnostico"), QStringLiteral("K021")), QString());
            proc.btAceptar()->click();
        });
    }
    void cancelarProc()
    {
        onModal(kProc, [](TfrmBase& f) { dynamic_cast<CatalogEditorForm&>(f).btCerrar()->click(); });
    }
    static QImage picture(QObject* form, int tooth)
    {
        return at<QLabel>(form, QStringLiteral("imDiente%1").arg(tooth))->pixmap().toImage();
    }
    // The pixels of that colour inside a rectangle of a tooth's picture.
    static int pixels(const QImage& image, const QRect& area, const QColor& color)
    {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += QColor(image.pixel(x, y)) == color;
        return n;
    }
};

const QColor kAzul(0, 0, 255);

TEST_F(Control, ANewVisitOpensOnTheLastChartBroughtUpToDate)
{
    programa({{"Finalidad", ""}, {"CausaExt", ""}}, {{"causaextconsulta", "01"}, {"acompanante", "MADRE"}});
    ultimo(dientes({{16, {{"Caries", 1}, {"Placa", 6}}},
                    {26, {{"Resina", 1}}},
                    {36, {{"Amalgama", 3}, {"Placa", 30}}},
                    {46, {{"ExodonciaInd", 1}, {"Caries", 2}}}}),
           {linea(1, 26, 4, 16), linea(2, 36, 3, 5), linea(3, 47, 27, 0), linea(4, 46, 9, 0)},
           {{16, "232102", "OBTURACION", "OCLUSAL", dateTime(2024, 2, 1), QVariant(), ""}});
    TfrmBase* ctl = open(kOCtl, {"IngresoId=1520", "Operacion=0", "NovedadIn=300", "ItemId=7"});
    EXPECT_EQ(ctl->Caption(), QStringLiteral("Consulta Odontología"));
    EXPECT_EQ(lastParams("THospital.getParamsFormOdnControl"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
    EXPECT_EQ(lastParams("THospital.getProgramaPyPIngreso"),
              (QStringList{"IngresoId=1520", "Formulario=TfrmDentalFormsOCtl", "NovedadId=300", "ItemId=7"}));
    EXPECT_EQ(lastParams("THospital.getDataControlOdontologia"), QStringList{"HistoriaId=12"});
    QStringList orden = sentMethods();
    orden = orden.filter(QRegularExpression(QStringLiteral("OdnControl|ProgramaPyP|DataControl")));
    EXPECT_EQ(orden, (QStringList{"THospital.getParamsFormOdnControl", "THospital.getProgramaPyPIngreso",
                                  "THospital.getDataControlOdontologia"}));
    // The earlier visits' procedures written in, the plaque not carried over.
    EXPECT_EQ(fila(ctl, 16), QStringList{"Caries=1"});
    EXPECT_EQ(fila(ctl, 26), QStringList{"Resina=17"});
    EXPECT_EQ(fila(ctl, 36), QStringList{"Amalgama=5"});
    EXPECT_EQ(fila(ctl, 46), (QStringList{"Caries=2", "Exodoncia=1"}));
    EXPECT_TRUE(dataset(ctl, "tbDiente")->Locate(QStringLiteral("DienteId"), 47));
    EXPECT_TRUE(fila(ctl, 47).isEmpty());
    EXPECT_EQ(pixels(picture(ctl, 26), QRect(23, 22, 10, 13), kAzul) > 0, true);   // the resin's right sector
    EXPECT_EQ(QColor(at<QLabel>(ctl, "imOleary36")->pixmap().toImage().pixel(16, 17)),
              QColor(at<QLabel>(ctl, "imOleary11")->pixmap().toImage().pixel(16, 17)));
    // The previous values came in, but the cause is the programme's default.
    EXPECT_EQ(at<TextEdit>(ctl, "Acompanante")->text(), QStringLiteral("MADRE"));
    EXPECT_EQ(DataEditor::of(at(ctl, "CausaExtConsulta"))->editValue().toString(), QStringLiteral("15"));
    EXPECT_EQ(DataEditor::of(at(ctl, "FinalidadConsulta"))->editValue().toString(), QStringLiteral("10"));
    // The pages, the plan of the consultation and no lines of this visit yet.
    QStringList paginas;
    auto* pages = at<PageControl>(ctl, "pcAtencion");
    for (int i = 0; i < pages->count(); ++i)
        if (pages->isTabVisible(i))
            paginas << pages->tabText(i);
    EXPECT_EQ(paginas, (QStringList{" Anamnesis ", " Antecedentes Personales ", " Examen Estomatológico ",
                                    " Odontograma de Evolución ", " Indice Oleary ", " Tratamiento ", "Diagnóstico"}));
    EXPECT_EQ(dataset(ctl, "tbDetalleTrat")->RecordCount(), 1);
    EXPECT_TRUE(lineas(ctl).isEmpty());
    EXPECT_TRUE(FormRegistry::isEventForm(kOCtl));
}

TEST_F(Control, TheProcedureEditorGetsTheToothAndItsSurfaces)
{
    ultimo(dientes({{16, {{"Amalgama", 5}, {"Resina", 2}, {"Caries", 8}}}}), {});
    replyParams({}, {}, {linea(1, 11, 4, 1), linea(2, 21, 3, 2), linea(5, 99, 50, 0)});
    TfrmBase* ctl = openNew();
    diente(ctl, 16);   // no tool: nothing opens
    EXPECT_EQ(request(kProc), nullptr);

    const QString fecha = QStringLiteral("FechaAtn=") + DateTimeToStr(dateTime(2024, 3, 1));
    herramienta(ctl, 3);
    // The tooth shows a border while its editor is open.
    onModal(kProc, [ctl](TfrmBase& f) {
        EXPECT_EQ(at<QLabel>(ctl, "imDiente16")->frameShape(), QFrame::Box);
        dynamic_cast<CatalogEditorForm&>(f).btCerrar()->click();
    });
    diente(ctl, 16);
    EXPECT_EQ(at<QLabel>(ctl, "imDiente16")->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(params(kProc), (QStringList{"Evolucion", "LastItemId=5", "DienteId=16", "Diagnostico=3", "HistoriaId=12",
                                          "ProgPyPId=4", fecha, "DatoTecn3=5", "AmalgamaEmp=N"}));
    EXPECT_EQ(lineas(ctl).size(), 3);   // cancelled: nothing changes
    // The cement sends the tooth's other materials; a tooth without a row no set.
    herramienta(ctl, 42);
    cancelarProc();
    diente(ctl, 16);
    EXPECT_EQ(params(kProc).mid(7), (QStringList{"DatoTecn3=0", "Ionometro=0", "Resina=2", "Amalgama=5", "AmalgamaEmp=N"}));
    herramienta(ctl, 3);
    aceptarProc({QPoint(16, 28)});
    diente(ctl, 17);
    EXPECT_EQ(params(kProc).mid(2), (QStringList{"DienteId=17", "Diagnostico=3", "HistoriaId=12", "ProgPyPId=4", fecha,
                                                 "AmalgamaEmp=N"}));
    EXPECT_EQ(lineas(ctl).last(), QStringLiteral("17,3,1"));
    EXPECT_TRUE(dataset(ctl, "tbDiente")->Locate(QStringLiteral("DienteId"), 17));
    EXPECT_TRUE(fila(ctl, 17).isEmpty());   // the amalgam lives in the line
    EXPECT_EQ(QColor(picture(ctl, 17).pixel(16, 28)), QColor(0x57, 0x57, 0x57));

    // The bar: the operation and no tooth.
    cancelarProc();
    ASSERT_TRUE(run(ctl, "acNuevoProc"));
    EXPECT_EQ(params(kProc), (QStringList{"Evolucion", "Operacion=0", "LastItemId=6", "HistoriaId=12", "ProgPyPId=4", fecha,
                                          "AmalgamaEmp=N"}));

    // "Fluor en Gel" opens at once for the whole mouth; accepted, its chart row goes with the save.
    aceptarProc();
    herramienta(ctl, 50);
    EXPECT_EQ(params(kProc).mid(1, 3), (QStringList{"LastItemId=6", "DienteId=99", "Diagnostico=50"}));
    EXPECT_EQ(lineas(ctl).last(), QStringLiteral("99,50,"));
    EXPECT_TRUE(at<QToolButton>(ctl, "btFluorGel")->isChecked());
    completarExamen(ctl);
    EXPECT_EQ(accept(ctl), QString());
    QList<int> enviados;
    for (const QVariantMap& row : formdriver::tableRows(calls("THospital.guardarNovedadOdntControl").last().param(
             QStringLiteral("Odontograma"))))
        enviados << row.value("DienteId").toInt();
    EXPECT_TRUE(enviados.contains(99));
    EXPECT_TRUE(enviados.contains(17));
}

TEST_F(Control, EachProcedureMarksTheChartItsWay)
{
    ultimo(dientes({{16, {{"Sellado", 1}, {"Pulpectomia", 1}}}, {36, {}}, {46, {{"Fisura", 2}}}, {26, {{"Sano", 1}}}}), {});
    replyParams({}, {}, {linea(1, 16, 5, 0, "997107"), linea(2, 16, 27, 0, "237101"), linea(3, 36, 26, 17, "232401")});
    TfrmBase* ctl = openNew();
    EXPECT_EQ(fila(ctl, 16), (QStringList{"Sellado=1", "Pulpectomia=1"}));
    // The reconstruction's blue strokes cross the centre and the right sector of 36 only.
    const QImage d36 = picture(ctl, 36);
    EXPECT_GT(pixels(d36, QRect(11, 23, 11, 12), kAzul), 0);   // centre
    EXPECT_GT(pixels(d36, QRect(23, 22, 10, 13), kAzul), 0);   // right
    EXPECT_EQ(pixels(d36, QRect(7, 11, 19, 11), kAzul), 0);    // top
    EXPECT_EQ(pixels(d36, QRect(1, 22, 9, 13), kAzul), 0);     // left
    EXPECT_EQ(pixels(d36, QRect(7, 36, 19, 9), kAzul), 0);     // bottom

    // Deleting the sealant's line clears the tooth's seal; the pulpectomy's line leaves it.
    TClientDataSet* evolucion = dataset(ctl, "tbEvolucion");
    ASSERT_TRUE(evolucion->Locate(QStringLiteral("ItemId"), 1));
    aceptarProc();
    ASSERT_TRUE(run(ctl, "acEliminarProc"));
    EXPECT_EQ(params(kProc).mid(0, 2), (QStringList{"Evolucion", "Operacion=2"}));
    EXPECT_EQ(fila(ctl, 16), QStringList{"Pulpectomia=1"});
    ASSERT_TRUE(evolucion->Locate(QStringLiteral("ItemId"), 2));
    aceptarProc();
    ASSERT_TRUE(run(ctl, "acEliminarProc"));
    EXPECT_EQ(fila(ctl, 16), QStringList{"Pulpectomia=1"});
    EXPECT_EQ(lineas(ctl), QStringList{"36,26,17"});

    // "Exodoncia Realizada" twice: two lines; the flag flipped twice is back at 0 and the
    // fracture gone, while both lines still draw the blue X.
    herramienta(ctl, 9);
    for (int i = 0; i < 2; ++i) {
        aceptarProc();
        diente(ctl, 46);
    }
    EXPECT_EQ(lineas(ctl).mid(1), (QStringList{"46,9,", "46,9,"}));
    EXPECT_TRUE(fila(ctl, 46).isEmpty());
    EXPECT_GT(pixels(picture(ctl, 46), QRect(10, 32, 16, 20), kAzul), 0);
    // The root canal clears the sound mark and draws its triangle.
    herramienta(ctl, 12);
    aceptarProc();
    diente(ctl, 26);
    EXPECT_EQ(fila(ctl, 26), QStringList{"Endodoncia=1"});
    // A new line from the bar on a tooth without a row is not drawn.
    onModal(kProc, [this](TfrmBase& f) {
        auto& proc = dynamic_cast<CatalogEditorForm&>(f);
        proc.tbRegistro()->Edit();
        proc.tbRegistro()->FieldByName(QStringLiteral("DatoTecn1"))->SetAsInteger(15);
        proc.tbRegistro()->Post();
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbDiagnostico"), QStringLiteral("K021")), QString());
        proc.btAceptar()->click();
    });
    const QImage antes = picture(ctl, 15);
    ASSERT_TRUE(run(ctl, "acNuevoProc"));
    EXPECT_EQ(lineas(ctl).last().section(',', 0, 0), QStringLiteral("15"));
    EXPECT_EQ(picture(ctl, 15), antes);
}

TEST_F(Control, TheSaveChecksTheFindingsThePlaqueControlAndSendsTheVisit)
{
    ultimo(dientes({{16, {{"Caries", 1}, {"Amalgama", 1}}}, {17, {{"CariesNC", 1}}}, {11, {{"Sano", 1}}}, {46, {{"Exodoncia", 1}}}}),
           {});
    replyParams({}, {}, {linea(1, 99, 53, 0, "997002")});
    TfrmBase* ctl = open(kOCtl, {"IngresoId=1520", "Operacion=0", "NovedadIn=300", "ItemId=7"});
    auto* pages = at<PageControl>(ctl, "pcAtencion");
    // No antecedent marked and no preventive mark: the exam is the first to ask.
    EXPECT_EQ(accept(ctl), QStringLiteral("Favor indicar que se hizo la validación de Tejidos blandos"));
    at<CheckBox>(ctl, "AlteracionPreArt")->setChecked(true);
    EXPECT_EQ(accept(ctl), QStringLiteral("Debe especificar una observación de acuerdo al antecedente médico indicado"));
    EXPECT_EQ(pages->ActivePage(), at(ctl, "tsBasicos"));
    at<Memo>(ctl, "ObservacionesAntece")->setText(QStringLiteral("CONTROLADA"));
    completarExamen(ctl);
    EXPECT_EQ(accept(ctl), QStringLiteral("Se ha realizado un procedimiento de Control de Placa pero no se diligenció el "
                                          "Indice Oleary"));
    EXPECT_EQ(pages->ActivePage(), at(ctl, "tsPreventiva"));
    EXPECT_TRUE(calls("THospital.guardarNovedadOdntControl").isEmpty());
    // Present teeth: decayed + non-cavitated + filled + sound (16 counts twice).
    QTest::mouseClick(at<QLabel>(ctl, "imOleary16"), Qt::LeftButton, {}, QPoint(20, 32));
    EXPECT_EQ(at<CalcEdit>(ctl, "DientesTenidos")->Value(), 4);
    EXPECT_EQ(at<CalcEdit>(ctl, "DientesPresentes")->Value(), 16);
    EXPECT_EQ(at<CalcEdit>(ctl, "IndicePlaca")->text(), QStringLiteral("25.00 %"));
    EXPECT_EQ(accept(ctl), QString());
    const StandInRequest r = calls("THospital.guardarNovedadOdntControl").last();
    EXPECT_EQ(r.paramNames(), (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "FechaIni",
                                           "DatosForm", "Odontograma", "Evolucion"}));
    EXPECT_EQ(r.paramLines().mid(0, 6), (QStringList{"IngresoId=1520", "NovedadId=0", "NovedadIn=300", "ItemId=7",
                                                     "Operacion=0", "FormId=71"}));
    EXPECT_EQ(formdriver::tableRows(r.param(QStringLiteral("Evolucion"))).size(), 1);
    EXPECT_EQ(formdriver::tableRows(r.param(QStringLiteral("Odontograma"))).size(), 4);
    EXPECT_EQ(request(kOCtl)->results, (QStringList{"Operacion=0", "Novedad"}));
}

TEST_F(Control, TheViewShowsThePlansExecutedLinesAndPrintsBothCharts)
{
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    replyParams({registro(81, 15, dateTime(2024, 3, 1, 8, 0))}, dientes({{16, {{"Caries", 1}}}}), {linea(1, 16, 3, 1)},
                {{16, "232102", "OBTURACION", "OCLUSAL", dateTime(2024, 2, 1), dateTime(2024, 3, 1), "CE"},
                 {26, "232102", "OBTURACION", "DISTAL", dateTime(2024, 2, 1), QVariant(), "PE"}});
    reply("THospital.getNovedadDataForm", datosForm({{"motivoconsulta", "CONTROL"}, {"evolucion", "SIN COMPLICACIONES"}}));
    reply("THospital.getNovedadImpr", Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    TfrmBase* ctl = open(kOCtl, {"IngresoId=1520", "NovedadId=81", "Operacion=6"});
    EXPECT_TRUE(calls("THospital.getDataControlOdontologia").isEmpty());
    auto* pages = at<PageControl>(ctl, "pcAtencion");
    EXPECT_FALSE(pages->isTabVisible(pages->indexOf(at(ctl, "tsTratamiento"))));
    EXPECT_FALSE(at(ctl, "tbEvolucion")->isVisibleTo(ctl));
    EXPECT_FALSE(at(ctl, "pnAceptar")->isVisibleTo(ctl));
    EXPECT_EQ(at<Memo>(ctl, "Evolucion")->toPlainText(), QStringLiteral("SIN COMPLICACIONES"));
    // The tools release at once.
    herramienta(ctl, 3);
    EXPECT_FALSE(at<QToolButton>(ctl, "btAmalgama")->isChecked());
    auto* plan = at<GridView>(ctl, "tvTratamiento");
    ASSERT_TRUE(plan->OnGetContentStyle);
    EXPECT_EQ(plan->OnGetContentStyle(GridRecord(plan, 0), nullptr), dm->getStyle(QStringLiteral("StateCE")));
    EXPECT_EQ(plan->OnGetContentStyle(GridRecord(plan, 1), nullptr), nullptr);

    pages->setActivePage(at(ctl, "tsDiagnostico"));
    ASSERT_TRUE(fd::trigger(ctl, QStringLiteral("acPreliminar")));
    report::ReportUi::setInstance(nullptr);
    ASSERT_EQ(ui.entries.size(), 1u);
    const auto& entry = ui.entries.back();
    EXPECT_EQ(entry.design, QStringLiteral("DENTALFORMSCT"));
    EXPECT_EQ(entry.dataSets, (QStringList{"Empresa", "Ingreso", "Novedad", "Atencion", "Tratamiento"}));
    ASSERT_EQ(entry.pictures.count(QStringLiteral("Odontograma")), 1u);
    ASSERT_EQ(entry.pictures.count(QStringLiteral("Oleary")), 1u);
    const QImage odontograma = entry.pictures.at(QStringLiteral("Odontograma"));
    const QPoint d16 = at(ctl, "imDiente16")->mapTo(at(ctl, "gpOdontograma"), QPoint(4 + 16, 4 + 28));
    EXPECT_EQ(QColor(odontograma.pixel(d16)), QColor(0x57, 0x57, 0x57));   // the visit's amalgam over the caries
    EXPECT_EQ(pages->ActivePage(), at(ctl, "tsDiagnostico"));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

TEST_F(Control, TheEditCopyReloadsTheChartAndTheLinesWithTheRecord)
{
    replyParams({registro(81, 15, dateTime(2024, 3, 1, 8, 0))}, dientes({{16, {{"Caries", 1}}}}), {linea(1, 16, 3, 1)});
    reply("THospital.getNovedadDataForm",
          datosForm({{"motivoconsulta", "CONTROL"}, {"diagnosticoppal", "K021"}, {"tipodiagnostico", "1"},
                     {"ningunoblandoext", "SI"}, {"ningunooclusion", "SI"}, {"ningunodentales", "SI"},
                     {"ningunoperiodontal", "SI"}, {"ningunoexamen", "SI"}, {"ningunohabito", "SI"}}));
    TfrmBase* ctl = open(kOCtl, {"IngresoId=1520", "NovedadId=81", "Operacion=6"});
    ASSERT_TRUE(run(ctl, "acEditar"));
    const auto* copia = request(kOCtl);
    ASSERT_NE(copia, nullptr);
    ASSERT_TRUE(copia->form);
    EXPECT_EQ(copia->params, (QStringList{"IngresoId=1520", "NovedadId=81", "Operacion=1"}));
    // What the copy saved is what the server now returns.
    replyParams({registro(81, 15, dateTime(2024, 3, 1, 8, 0))}, dientes({{16, {{"Caries", 1}}}, {26, {{"Sellado", 1}}}}),
                {linea(1, 16, 3, 1), linea(2, 26, 5, 0, "997107")});
    EXPECT_EQ(accept(copia->form), QString());
    fd::processEvents();
    EXPECT_EQ(lineas(ctl), (QStringList{"16,3,1", "26,5,0"}));
    EXPECT_EQ(fila(ctl, 26), QStringList{"Sellado=1"});
    EXPECT_GT(pixels(picture(ctl, 26), QRect(10, 32, 16, 20), kAzul), 0);   // its "S"
}

// A reload whose reply brings neither the chart nor the lines shows them empty, not the chart
// and the procedures the visit had before the edit.
TEST_F(Control, AReloadWithoutTheChartOrTheLinesKeepsNoneOfTheEarlierOnes)
{
    replyParams({registro(81, 15, dateTime(2024, 3, 1, 8, 0))}, dientes({{16, {{"Caries", 1}}}}), {linea(1, 16, 3, 1)});
    reply("THospital.getNovedadDataForm", datosForm({{"motivoconsulta", "CONTROL"}, {"diagnosticoppal", "K021"}, {"tipodiagnostico", "1"},
                     {"ningunoblandoext", "SI"}, {"ningunooclusion", "SI"}, {"ningunodentales", "SI"},
                     {"ningunoperiodontal", "SI"}, {"ningunoexamen", "SI"}, {"ningunohabito", "SI"}}));
    TfrmBase* ctl = open(kOCtl, {"IngresoId=1520", "NovedadId=81", "Operacion=6"});
    ASSERT_EQ(lineas(ctl), QStringList{"16,3,1"});
    ASSERT_TRUE(run(ctl, "acEditar"));
    const auto* copia = request(kOCtl);
    ASSERT_NE(copia, nullptr);
    ASSERT_TRUE(copia->form);
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoColumns + QStringList{"ProgPyPId:I"}, {with(ingreso(), {{"ProgPyPId", 4}})}));
    r.member("Novedad", rowsJson(kNovedadColumns, {registro(81, 15, dateTime(2024, 3, 1, 8, 0))}));
    r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:C", "Amalgama:S1"}, {{1, "CLINICA SAN RAFAEL", 0, "N"}});
    reply("THospital.getParamsFormOdnControl", r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}}));
    EXPECT_EQ(accept(copia->form), QString());
    fd::processEvents();
    EXPECT_EQ(lineas(ctl), QStringList{});
    EXPECT_EQ(fila(ctl, 16), QStringList{});
    EXPECT_TRUE(dataset(ctl, "tbEvolucion")->Active());   // the grid keeps its columns
}

} // namespace
} // namespace dentalcontrol
