// The dental consultation: its opening calls and the programme's defaults, the charts drawn
// from the stored odontogram (pixel probes of the marks), the preventive procedures by age
// and their whole-mouth lines, the COP counts, the save's checks and what it sends, the
// print with both charts, and the author and edit-time rules.
#include "health/dentalforms/tests/DentalTestRows.h"

#include "framework/formfoundation/FormRegistry.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include "framework/formfoundation/catalog/CatalogEditorForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace dental {
namespace {

using namespace crf;

const QString kOdon = QStringLiteral("TfrmDentalFormsOdon");

const QStringList kLineaColumns = {"ItemId:I", "DatoTecn1:I", "DatoTecn2:I", "CodigoProd:S20", "ProductoId:I",
                                   "NombreProd",  "Descripcion"};

class Odontologia : public RecordFixture {
protected:
    void SetUp() override
    {
        RecordFixture::SetUp();
        replyParams(ingreso(), {}, {});
        reply("THospital.guardarNovedadOdontologia", novedadGuardada(81));
    }
    void replyParams(const QVariantMap& ing, const QList<QVariantMap>& novedad, const QList<QVariantMap>& odontograma,
                     int tiempoEvl = 0, const QDateTime& fechaSys = dateTime(2024, 3, 1, 9, 0),
                     const QList<QVariantList>& lineas = {})
    {
        Reply r;
        r.member("Ingreso", rowsJson(kIngresoColumns + QStringList{"ProgPyPId:I"}, {with(ing, {{"ProgPyPId", 4}})}));
        r.member("Novedad", rowsJson(kNovedadColumns, novedad));
        r.member("Odontograma", rowsJson(dienteColumns(), odontograma));
        r.table("Tratamiento", {"TratamientoId:I"}, {});
        r.table("TratamientoDet", kLineaColumns, lineas);
        r.table("ProgramaPyP", {"ProgPyPId:I"}, {{4}});
        r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:C", "Amalgama:S1"},
                {{1, "CLINICA SAN RAFAEL", tiempoEvl, amalgama}});
        r.table("CausaExt", {"CausaCod:S2", "CausaNombre"}, {{"13", "ENFERMEDAD GENERAL"}, {"15", "OTRA"}});
        r.table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"10", "NO APLICA"}, {"02", "PLANIFICACION"}});
        reply("THospital.getParamsFormOdontologia", r.table("FechaSys", {"FechaSys:D"}, {{fechaSys}}));
    }
    TfrmBase* openNew(const QStringList& more = {})
    {
        return open(kOdon, QStringList{"IngresoId=1520", "Operacion=0"} + more);
    }
    static QImage picture(QObject* form, const QString& name)
    {
        return at<QLabel>(form, name)->pixmap().toImage();
    }
    static QColor pixel(const QImage& image, int x, int y) { return QColor(image.pixel(x, y)); }
    static bool checked(QObject* form, const char* name) { return at<QCheckBox>(form, QString::fromLatin1(name))->isChecked(); }
    void click(QObject* form, const char* name) { at<QCheckBox>(form, QString::fromLatin1(name))->click(); }
    QStringList lineas(QObject* form)
    {
        TClientDataSet* ds = dataset(form, "tbDetalleTrat");
        QStringList out;
        for (ds->First(); !ds->Eof(); ds->Next())
            out << text(ds, "DatoTecn1") + "," + text(ds, "DatoTecn2") + "," + text(ds, "CodigoProd");
        return out;
    }
    // Every exam group and both marks answered, the diagnosis given.
    void completar(TfrmBase* form)
    {
        QTest::mouseClick(at<QLabel>(form, "ValoradoAntecedente"), Qt::LeftButton);
        QTest::mouseClick(at<QLabel>(form, "ValoradoPreventiva"), Qt::LeftButton);
        completarExamen(form);
    }
    // getProductoXCodigo's reply for one code.
    void producto_(const char* codigo, const QByteArray& json)
    {
        server.on(QStringLiteral("THospital.getProductoXCodigo"),
                  StandInMatches{{QStringLiteral("CodigoProd"), QString::fromLatin1(codigo)}}, json);
    }

    // The catalogue's procedures: code -> id and name.
    void productos(const QList<std::pair<const char*, int>>& codes)
    {
        for (const auto& [codigo, id] : codes)
            producto_(codigo, Reply().table("result", {"ProductoId:I", "CodigoProd:S20", "NombreProd"},
                                            {{id, codigo, QStringLiteral("PROCEDIMIENTO ") + codigo}}));
    }
    // A click on a chart picture at a point of the tooth's drawing.
    static void clic(QObject* form, const char* chart, int tooth, QPoint point)
    {
        QTest::mouseClick(at<QLabel>(form, QString::fromLatin1(chart) + QString::number(tooth)), Qt::LeftButton, {},
                          point + QPoint(4, 4));
    }
    static void diente(QObject* form, int tooth, QPoint point) { clic(form, "imDiente", tooth, point); }
    // The plan lines as "tooth,code,procedure,id,description".
    QStringList plan(QObject* form)
    {
        TClientDataSet* ds = dataset(form, "tbDetalleTrat");
        QStringList out;
        for (ds->First(); !ds->Eof(); ds->Next())
            out << QStringList{text(ds, "DatoTecn1"), text(ds, "DatoTecn2"), text(ds, "CodigoProd"), text(ds, "ProductoId"),
                               text(ds, "Descripcion")}
                       .join(',');
        return out;
    }
    static double valor(QObject* form, const char* name) { return at<CalcEdit>(form, QString::fromLatin1(name))->Value(); }

    const char* amalgama = "N";   // the company's "Amalgama"
};

const QPoint kCentro(16, 28), kArriba(16, 17), kIzquierda(5, 28), kEncia(16, 5);

TEST_F(Odontologia, ANewRecordReadsTheChartThenTheProgramme)
{
    programa({{"Finalidad", ""}, {"CausaExt", ""}}, {{"acompanante", "MADRE"}});
    TfrmBase* odon = open(kOdon, {"IngresoId=1520", "Operacion=0", "NovedadIn=300", "ItemId=7"});
    EXPECT_EQ(lastParams("THospital.getParamsFormOdontologia"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
    EXPECT_EQ(lastParams("THospital.getProgramaPyPIngreso"),
              (QStringList{"IngresoId=1520", "Formulario=TfrmDentalFormsOdon", "NovedadId=300", "ItemId=7"}));
    EXPECT_EQ(odon->Caption(), QStringLiteral("Consulta Odontología"));
    EXPECT_EQ(DataEditor::of(at(odon, "CausaExtConsulta"))->editValue().toString(), QStringLiteral("15"));
    EXPECT_EQ(DataEditor::of(at(odon, "FinalidadConsulta"))->editValue().toString(), QStringLiteral("10"));
    EXPECT_EQ(at<TextEdit>(odon, "Acompanante")->text(), QStringLiteral("MADRE"));
    EXPECT_TRUE(at<QLabel>(odon, "ValoradoAntecedente")->isVisibleTo(odon));
    EXPECT_EQ(at<Label>(odon, "lbPaciente")->text(), QStringLiteral("ANA PEREZ (CC-52123456)  Femenino DE 33a 10m"));
    odon->Close(mrCancel);
    fd::processEvents();

    // The programme's own codes and diagnosis.
    programa({{"Finalidad", "02"}, {"CausaExt", "13"}, {"Diagnostico", "K021"}, {"NombreDiag", "CARIES DE LA DENTINA"},
              {"TipoDiagId", "2"}});
    odon = openNew();
    EXPECT_EQ(DataEditor::of(at(odon, "CausaExtConsulta"))->editValue().toString(), QStringLiteral("13"));
    EXPECT_EQ(DataEditor::of(at(odon, "FinalidadConsulta"))->editValue().toString(), QStringLiteral("02"));
    EXPECT_EQ(DataEditor::of(at(odon, "DiagnosticoPpal"))->editValue().toString(), QStringLiteral("K021"));
    EXPECT_EQ(at<Label>(odon, "NomDiagnosticoPpal")->text(), QStringLiteral("CARIES DE LA DENTINA"));
    EXPECT_EQ(DataEditor::of(at(odon, "TipoDiagnostico"))->editValue().toString(), QStringLiteral("2"));
}

TEST_F(Odontologia, TheStoredChartIsDrawnMarkByMark)
{
    const QColor rojo(255, 0, 0), gris(0x57, 0x57, 0x57), amarillo(255, 255, 0);
    replyParams(ingreso(), {},
                dientes({{16, {{"Caries", 5}, {"Amalgama", 16}}},
                         {26, {{"Caries", 5}, {"Amalgama", 16}, {"Fisura", 2}}},
                         {36, {{"Retraccion", 34}}},
                         {46, {{"Retraccion", 1}}},
                         {14, {{"Placa", 30}}}}));
    TfrmBase* odon = openNew();
    const QImage base = picture(odon, "imDiente11");   // no row: the base picture
    QImage d16 = picture(odon, "imDiente16");
    ASSERT_EQ(d16.size(), QSize(34, 57));
    EXPECT_EQ(pixel(d16, 16, 28), rojo);     // centre
    EXPECT_EQ(pixel(d16, 5, 28), rojo);      // left
    EXPECT_EQ(pixel(d16, 28, 28), gris);     // right, filled
    EXPECT_EQ(pixel(d16, 31, 28), gris);     // its 1-pixel outline
    EXPECT_EQ(pixel(d16, 32, 28), pixel(base, 32, 28));
    EXPECT_EQ(pixel(d16, 16, 40), pixel(base, 16, 40));   // bottom untouched
    // The fracture's 3-pixel pen carries over to the amalgam drawn after it.
    QImage d26 = picture(odon, "imDiente26");
    EXPECT_EQ(pixel(d26, 32, 28), gris);
    EXPECT_EQ(pixel(d26, 28, 28), gris);
    EXPECT_EQ(pixel(d26, 17, 17), rojo);     // the stroke across the top
    // Retraction: bits 2 and 32 paint the cap above; the cap below stays.
    QImage d36 = picture(odon, "imDiente36");
    EXPECT_EQ(pixel(d36, 16, 6), amarillo);
    EXPECT_EQ(pixel(d36, 16, 49), pixel(base, 16, 49));
    EXPECT_EQ(picture(odon, "imDiente46"), base);   // bit 1 draws nothing
    // O'Leary: the four sides red, the centre not.
    QImage o14 = picture(odon, "imOleary14");
    for (const QPoint p : {QPoint(16, 17), QPoint(5, 28), QPoint(16, 39), QPoint(28, 28)})
        EXPECT_EQ(pixel(o14, p.x(), p.y()), rojo) << p.x() << "," << p.y();
    EXPECT_EQ(pixel(o14, 16, 28), pixel(base, 16, 28));
    // 52 teeth and 32 plaque pictures; none for a number that is no tooth.
    EXPECT_EQ(odon->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^imDiente\\d\\d$"))).size(), 52);
    EXPECT_EQ(odon->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^imOleary\\d\\d$"))).size(), 32);
}

TEST_F(Odontologia, ThePreventiveProceduresFollowTheAge)
{
    struct Case {
        QDateTime nacimiento;   // admitted 1 March 2024
        bool gel, barniz, detartraje, placa;
    } cases[] = {
        {dateTime(2023, 3, 1), false, true, false, false},   // 1
        {dateTime(2020, 3, 1), false, true, false, true},    // 4
        {dateTime(2012, 3, 1), true, true, true, true},      // 12
        {dateTime(2007, 3, 1), true, false, true, true},     // 17
        {dateTime(2005, 3, 1), false, false, true, true},    // 19
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(s(c.nacimiento.toString()));
        replyParams(ingreso({{"FechaNac", c.nacimiento}}), {}, {});
        TfrmBase* odon = openNew();
        EXPECT_EQ(at<QWidget>(odon, "FluorPyp")->isEnabled(), c.gel);
        EXPECT_EQ(at<QWidget>(odon, "BarnizPyP")->isEnabled(), c.barniz);
        EXPECT_EQ(at<QWidget>(odon, "DetartrajePyp")->isEnabled(), c.detartraje);
        EXPECT_EQ(at<QWidget>(odon, "ControlPlacaPyp")->isEnabled(), c.placa);
        odon->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(Odontologia, TheFluoridesAddTheirWholeMouthLineAndExcludeEachOther)
{
    replyParams(ingreso({{"FechaNac", dateTime(2012, 3, 1)}}), {}, {});
    const Reply producto = Reply().table("result", {"ProductoId:I", "CodigoProd:S20", "NombreProd"}, {{51, "997106", "FLUOR"}});
    producto_("C00015",
          Reply().table("result", {"ProductoId:I", "CodigoProd:S20", "NombreProd"}, {{54, "C00015", "BARNIZ"}}));
    producto_("997106", Reply().table("result", {"ProductoId:I", "CodigoProd:S20", "NombreProd"}, {}));
    TfrmBase* odon = openNew();
    click(odon, "BarnizPyP");
    QStringList asked;
    for (const StandInRequest& r : calls("THospital.getProductoXCodigo"))
        asked << r.paramLines();
    EXPECT_EQ(asked, (QStringList{"CodigoProd=997106", "CodigoProd=C00015"}));
    EXPECT_EQ(lineas(odon), QStringList{"99,54,C00015"});
    EXPECT_EQ(text(dataset(odon, "tbDetalleTrat"), "NombreProd"), QStringLiteral("BARNIZ"));

    // The gel while the varnish is ticked: only the gel and its line.
    producto_("997106", producto);
    click(odon, "FluorPyp");
    EXPECT_TRUE(checked(odon, "FluorPyp"));
    EXPECT_FALSE(checked(odon, "BarnizPyP"));
    EXPECT_EQ(lineas(odon), QStringList{"99,51,997106"});
    click(odon, "FluorPyp");
    EXPECT_TRUE(lineas(odon).isEmpty());

    // The varnish when the catalogue has its code; an unknown procedure is refused.
    click(odon, "BarnizPyP");
    EXPECT_EQ(lineas(odon), QStringList{"99,54,997106"});
    producto_("997301", Reply().table("result", {"ProductoId:I", "CodigoProd:S20", "NombreProd"}, {}));
    click(odon, "DetartrajePyp");
    EXPECT_EQ(messages.lastText(), QStringLiteral("El código de Procedimiento 997301 NO se encuentra definido"));
}

TEST_F(Odontologia, AVarnishWhoseCodeCannotBeLookedUpIsNotLeftTickedWithoutItsLine)
{
    replyParams(ingreso({{"FechaNac", dateTime(2012, 3, 1)}}), {}, {});
    TfrmBase* odon = openNew();
    server.on(QStringLiteral("THospital.getProductoXCodigo"), StandInReply::exception(QStringLiteral("Sin conexión")));
    messages.clear();
    click(odon, "BarnizPyP");
    EXPECT_EQ(messages.lastText(), QStringLiteral("Server Error: Sin conexión"));
    // Neither ticked nor billed: ticked it would be saved as done with no procedure line.
    EXPECT_FALSE(checked(odon, "BarnizPyP"));
    EXPECT_TRUE(lineas(odon).isEmpty());
}

TEST_F(Odontologia, TheCopCountsComeFromTheChart)
{
    struct Case {
        QList<std::pair<int, QVariantMap>> rows;
        QList<int> counts;   // sound, decayed, non-cavitated, filled, lost, fractured
        const char* consolidado;
    } cases[] = {
        {{}, {0, 0, 0, 0, 0, 0}, "000000000000"},
        {[] {
             QList<std::pair<int, QVariantMap>> r;
             for (int n : {11, 12, 13, 14, 15, 16, 17, 21, 22, 23, 24, 25, 26, 27, 31, 32, 33, 41, 42, 43})
                 r.append({n, {{"Sano", 1}}});
             r.append({36, {{"Caries", 1}}});
             r.append({46, {{"Caries", 1}, {"Amalgama", 2}}});   // decayed only
             r.append({37, {{"Resina", 4}}});
             r.append({47, {{"Exodoncia", 1}}});
             return r;
         }(),
         {20, 2, 0, 1, 1, 0},
         "200002010123"},
        {{{16, {{"CariesNC", 1}, {"Resina", 1}}}, {17, {{"Fisura", 2}, {"ProtFija", 1}}}}, {0, 0, 1, 0, 1, 1}, "000100000102"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.consolidado);
        replyParams(ingreso(), {}, dientes(c.rows));
        TfrmBase* odon = openNew();
        QList<int> counts;
        for (const char* n : {"DientesSanos", "DientesCariados", "DientesCariadosNC", "DientesObturados", "DientesPerdidos",
                              "DientesFracturados"})
            counts << int(at<CalcEdit>(odon, QString::fromLatin1(n))->Value());
        EXPECT_EQ(counts, c.counts);
        EXPECT_EQ(at<TextEdit>(odon, "CoopsConsolidado")->text(), QString::fromLatin1(c.consolidado));
        odon->Close(mrCancel);
        fd::processEvents();
    }
}


TEST_F(Odontologia, TheChecksAskForEveryValidationInOrder)
{
    TfrmBase* odon = openNew();
    auto* pages = at<PageControl>(odon, "pcAtencion");
    EXPECT_EQ(accept(odon), QStringLiteral("Favor indicar que se hizo la validación de los antecedentes"));
    EXPECT_EQ(pages->ActivePage(), at(odon, "tsBasicos"));
    // An antecedent instead of the mark needs its observations.
    at<CheckBox>(odon, "Diabetes")->setChecked(true);
    EXPECT_EQ(accept(odon), QStringLiteral("Debe especificar una observación de acuerdo al antecedente médico indicado"));
    EXPECT_EQ(odon->focusWidget(), at(odon, "ObservacionesAntece"));
    at<Memo>(odon, "ObservacionesAntece")->setText(QStringLiteral("CONTROLADA"));
    EXPECT_EQ(accept(odon), QStringLiteral("Favor indicar que se hizo la validación de Tejidos blandos"));
    EXPECT_EQ(pages->ActivePage(), at(odon, "tsExamen"));
    // Each exam group asks in its turn; "Ninguno Hallazgo" answers it.
    const std::pair<const char*, const char*> grupos[] = {
        {"NingunoBlandoExt", "Favor indicar que se hizo la validación de ATM. Oclusión"},
        {"NingunoOclusion", "Favor indicar que se hizo la validación en Tejidos Dentales"},
        {"NingunoDentales", "Favor indicar que se hizo la validación del Examén Peridontal"},
        {"NingunoPeriodontal", "Favor indicar que se hizo la validación del Examén"},
        {"NingunoExamen", "Favor indicar que se hizo la validación de los hábitos Orales"},
        {"NingunoHabito", "Favor indicar que se hizo la validación de la historia clinica Preventiva"},
    };
    for (const auto& [ninguno, siguiente] : grupos) {
        at<CheckBox>(odon, QString::fromLatin1(ninguno))->setChecked(true);
        EXPECT_EQ(accept(odon), QString::fromUtf8(siguiente)) << ninguno;
    }
    EXPECT_EQ(pages->ActivePage(), at(odon, "tsPreventiva"));
    // A finding needs the exam's observations; "Otros hallazgos" also the other memo.
    at<CheckBox>(odon, "Fumador")->setChecked(true);
    EXPECT_EQ(accept(odon), QStringLiteral("Debe especificar una observación de acuerdo al hallazgo en hábitos Orales"));
    at<Memo>(odon, "ObservacionesExamenEst")->setText(QStringLiteral("48. 10 AL DIA"));
    at<CheckBox>(odon, "OtrosHabitos")->setChecked(true);
    EXPECT_EQ(accept(odon), QStringLiteral("Debe especificar una observación de acuerdo al hallazgo en hábitos Orales"));
    EXPECT_EQ(odon->focusWidget(), at(odon, "Otroshallazgos"));
    at<Memo>(odon, "Otroshallazgos")->setText(QStringLiteral("BRUXISMO"));
    EXPECT_EQ(accept(odon), QStringLiteral("Favor indicar que se hizo la validación de la historia clinica Preventiva"));
    QTest::mouseClick(at<QLabel>(odon, "ValoradoPreventiva"), Qt::LeftButton);
    EXPECT_EQ(accept(odon), QStringLiteral("No se ha especificado el motivo de la Consulta"));
    EXPECT_EQ(typeInto(odon, "MotivoConsulta", QStringLiteral("DOLOR")), QString());
    EXPECT_EQ(accept(odon), QStringLiteral("No se ha especificado el diagnóstico principal"));
    EXPECT_EQ(typeInto(odon, "DiagnosticoPpal", QStringLiteral("K021")), QString());
    EXPECT_EQ(accept(odon), QStringLiteral("No se ha especificado el Tipo de Diagnóstico"));
    EXPECT_TRUE(calls("THospital.guardarNovedadOdontologia").isEmpty());
    EXPECT_EQ(choose(odon, "TipoDiagnostico", QStringLiteral("1")), QString());
    EXPECT_EQ(accept(odon), QString());
    EXPECT_EQ(calls("THospital.guardarNovedadOdontologia").size(), 1);
}

TEST_F(Odontologia, TheSaveSendsTheRecordTheChartAndTheLines)
{
    replyParams(ingreso(), {}, dientes({{16, {{"Caries", 3}}}, {55, {{"Sano", 1}}}}), 0, dateTime(2024, 3, 1, 9, 0),
                {{1, 16, 2, "232102", 700, "OBTURACION", "OCLUSAL,VESTIBULAR"}});
    TfrmBase* odon = open(kOdon, {"IngresoId=1520", "Operacion=0", "NovedadIn=300", "ItemId=7"});
    completar(odon);
    EXPECT_EQ(accept(odon), QString());
    const StandInRequest r = calls("THospital.guardarNovedadOdontologia").last();
    EXPECT_EQ(r.paramNames(), (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId",
                                           "FechaIni", "DatosForm", "Odontograma", "DetalleTrat"}));
    EXPECT_EQ(r.paramLines().mid(0, 6), (QStringList{"IngresoId=1520", "NovedadId=0", "NovedadIn=300", "ItemId=7",
                                                     "Operacion=0", "FormId=70"}));
    EXPECT_EQ(formdriver::tableRows(r.param(QStringLiteral("Odontograma"))).size(), 2);
    EXPECT_EQ(formdriver::tableRows(r.param(QStringLiteral("DetalleTrat"))).size(), 1);
    QVariantMap datos;
    for (const QVariantMap& row : formdriver::tableRows(r.param(QStringLiteral("DatosForm"))))
        datos.insert(row.value("NombreVar").toString(), row.value("ValorStr"));
    EXPECT_EQ(datos.value("coopsconsolidado").toString(), QStringLiteral("010001000002"));
    EXPECT_EQ(datos.value("ningunohabito").toString(), QStringLiteral("SI"));
    EXPECT_EQ(datos.value("motivoconsulta").toString(), QStringLiteral("CONTROL"));
    EXPECT_EQ(request(kOdon)->results, (QStringList{"Operacion=0", "Novedad"}));
}

TEST_F(Odontologia, ThePrintCarriesBothChartsAsTheyShow)
{
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    replyParams(ingreso(), {registro(81, 15, dateTime(2024, 3, 1, 8, 0))}, dientes({{16, {{"Caries", 1}, {"Placa", 2}}}}));
    reply("THospital.getNovedadDataForm", datosForm({{"motivoconsulta", "CONTROL"}}));
    reply("THospital.getNovedadImpr", Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    TfrmBase* odon = open(kOdon, {"IngresoId=1520", "NovedadId=81", "Operacion=6"});
    EXPECT_FALSE(at<QLabel>(odon, "ValoradoAntecedente")->isVisibleTo(odon));
    auto* pages = at<PageControl>(odon, "pcAtencion");
    pages->setActivePage(at(odon, "tsDiagnostico"));
    ASSERT_TRUE(fd::trigger(odon, QStringLiteral("acPreliminar")));
    report::ReportUi::setInstance(nullptr);
    EXPECT_EQ(lastParams("THospital.getNovedadImpr"), (QStringList{"IngresoId=1520", "NovedadId=81"}));
    ASSERT_EQ(ui.entries.size(), 1u);
    const auto& entry = ui.entries.back();
    EXPECT_EQ(entry.design, QStringLiteral("DENTALFORMSPR"));
    EXPECT_EQ(entry.dataSets, (QStringList{"Empresa", "Ingreso", "Novedad", "Atencion", "Tratamiento"}));
    ASSERT_EQ(entry.pictures.count(QStringLiteral("Odontograma")), 1u);
    ASSERT_EQ(entry.pictures.count(QStringLiteral("Oleary")), 1u);
    const QImage odontograma = entry.pictures.at(QStringLiteral("Odontograma"));
    const QImage oleary = entry.pictures.at(QStringLiteral("Oleary"));
    EXPECT_EQ(odontograma.size(), at(odon, "gpOdontograma")->size());
    EXPECT_EQ(oleary.size(), at(odon, "gpOleary")->size());
    EXPECT_EQ(QColor(odontograma.pixel(odontograma.width() / 2, 2)), QColor(Qt::white));   // the gap column's ground
    // The tooth as drawn: tooth 16 is the third picture of the first row.
    const QPoint d16 = at(odon, "imDiente16")->mapTo(at(odon, "gpOdontograma"), QPoint(4 + 16, 4 + 28));
    EXPECT_EQ(QColor(odontograma.pixel(d16)), QColor(255, 0, 0));
    EXPECT_EQ(pages->ActivePage(), at(odon, "tsDiagnostico"));   // the page the user was on
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

TEST_F(Odontologia, ModifyingChecksTheAuthorThenTheEditTime)
{
    reply("THospital.getNovedadDataForm", datosForm({{"motivoconsulta", "CONTROL"}}));
    struct Case {
        const char* rights;
        int responsable;
        QDateTime server;
        const char* refused;
    } cases[] = {
        {"RUN=S,MED=S", 40, dateTime(2024, 3, 1, 10, 5), "No se puede Modificar Consultas Registrada por otro Profesional"},
        {"RUN=S,MED=S", 15, dateTime(2024, 3, 1, 10, 29), ""},
        {"RUN=S,MED=S", 15, dateTime(2024, 3, 1, 10, 31),
         "No se permite modificar La Consulta de Odontología después de 30 min(s) de registrada"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused);
        permisos(QString::fromLatin1(c.rights));
        clock.advanceSecs(120);
        replyParams(ingreso(), {registro(81, c.responsable, dateTime(2024, 3, 1, 8, 0), {{"FechaMod", dateTime(2024, 3, 1, 10, 0)}})},
                    {}, 30, c.server);
        try {
            TfrmBase* odon = open(kOdon, {"IngresoId=1520", "NovedadId=81", "Operacion=1"});
            EXPECT_STREQ(c.refused, "");
            EXPECT_FALSE(at<QLabel>(odon, "ValoradoAntecedente")->isVisibleTo(odon));
            odon->Close(mrCancel);
        } catch (const AppError& e) {
            EXPECT_EQ(s(e.message()), c.refused);
        }
        fd::processEvents();
    }
}

// After the edit copy saves, the consultation shown reads its record again: the chart and
// the plan as saved, not only the name/value rows.
TEST_F(Odontologia, TheEditCopyReloadsTheChartAndThePlanWithTheRecord)
{
    productos({{"232102", 700}});
    reply("THospital.getNovedadDataForm",
          datosForm({{"motivoconsulta", "CONTROL"}, {"diagnosticoppal", "K021"}, {"tipodiagnostico", "1"},
                     {"ningunoblandoext", "SI"}, {"ningunooclusion", "SI"}, {"ningunodentales", "SI"},
                     {"ningunoperiodontal", "SI"}, {"ningunoexamen", "SI"}, {"ningunohabito", "SI"},
                     {"dientescariados", "1"}}));
    replyParams(ingreso(), {registro(81, 15, dateTime(2024, 3, 1, 8, 0))}, dientes({{16, {{"Caries", 1}}}}), 0,
                dateTime(2024, 3, 1, 9, 0), {{1, 16, 2, "232102", 700, "OBTURACION", "OCLUSAL"}});
    TfrmBase* odon = open(kOdon, {"IngresoId=1520", "NovedadId=81", "Operacion=6"});
    ASSERT_TRUE(run(odon, "acEditar"));
    const auto* copia = request(kOdon);
    ASSERT_NE(copia, nullptr);
    ASSERT_TRUE(copia->form);
    EXPECT_EQ(copia->params, (QStringList{"IngresoId=1520", "NovedadId=81", "Operacion=1"}));
    // The copy charts 26 as sound; the server then returns what it saved.
    herramienta(copia->form, 1);
    diente(copia->form, 26, kCentro);
    replyParams(ingreso(), {registro(81, 15, dateTime(2024, 3, 1, 8, 0))},
                dientes({{16, {{"Caries", 1}}}, {26, {{"Sano", 1}}}}), 0, dateTime(2024, 3, 1, 9, 0),
                {{1, 16, 2, "232102", 700, "OBTURACION", "OCLUSAL"}});
    reply("THospital.getNovedadDataForm",
          datosForm({{"motivoconsulta", "CONTROL"}, {"diagnosticoppal", "K021"}, {"tipodiagnostico", "1"},
                     {"dientescariados", "1"}, {"dientessanos", "1"}}));
    EXPECT_EQ(accept(copia->form), QString());
    fd::processEvents();
    EXPECT_EQ(fila(odon, 26), QStringList{"Sano=1"});
    EXPECT_EQ(QColor(picture(odon, "imDiente26").pixel(8, 8)), QColor(0, 255, 0));   // its lime square
    EXPECT_EQ(QColor(picture(odon, "imDiente16").pixel(16, 28)), QColor(255, 0, 0));
    EXPECT_EQ(plan(odon), QStringList{"16,2,232102,700,OCLUSAL"});
    EXPECT_EQ(valor(odon, "DientesSanos"), 1);
    EXPECT_EQ(at<Memo>(odon, "MotivoConsulta")->Text(), QStringLiteral("CONTROL"));
}

// A reload whose reply brings neither the chart nor the plan shows both empty, not the chart
// and the lines the consultation had before the edit.
TEST_F(Odontologia, AReloadWithoutTheChartOrThePlanKeepsNoneOfTheEarlierOnes)
{
    productos({{"232102", 700}});
    reply("THospital.getNovedadDataForm", datosForm({{"motivoconsulta", "CONTROL"}, {"diagnosticoppal", "K021"}, {"tipodiagnostico", "1"},
                     {"ningunoblandoext", "SI"}, {"ningunooclusion", "SI"}, {"ningunodentales", "SI"},
                     {"ningunoperiodontal", "SI"}, {"ningunoexamen", "SI"}, {"ningunohabito", "SI"}}));
    replyParams(ingreso(), {registro(81, 15, dateTime(2024, 3, 1, 8, 0))}, dientes({{16, {{"Caries", 1}}}}), 0,
                dateTime(2024, 3, 1, 9, 0), {{1, 16, 2, "232102", 700, "OBTURACION", "OCLUSAL"}});
    TfrmBase* odon = open(kOdon, {"IngresoId=1520", "NovedadId=81", "Operacion=6"});
    ASSERT_EQ(plan(odon), QStringList{"16,2,232102,700,OCLUSAL"});
    ASSERT_TRUE(run(odon, "acEditar"));
    const auto* copia = request(kOdon);
    ASSERT_NE(copia, nullptr);
    ASSERT_TRUE(copia->form);
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoColumns + QStringList{"ProgPyPId:I"}, {with(ingreso(), {{"ProgPyPId", 4}})}));
    r.member("Novedad", rowsJson(kNovedadColumns, {registro(81, 15, dateTime(2024, 3, 1, 8, 0))}));
    r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:C", "Amalgama:S1"}, {{1, "CLINICA SAN RAFAEL", 0, "N"}});
    reply("THospital.getParamsFormOdontologia", r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}}));
    EXPECT_EQ(accept(copia->form), QString());
    fd::processEvents();
    EXPECT_EQ(plan(odon), QStringList{});
    EXPECT_EQ(fila(odon, 16), QStringList{});
    EXPECT_TRUE(dataset(odon, "tbDetalleTrat")->Active());   // the grid keeps its columns
}

TEST_F(Odontologia, TheAgesAreCountedToTheEntryAndTheModuleRegistersTheConsultation)
{
    replyParams(ingreso({{"FechaNac", dateTime(2000, 5, 20)}, {"FechaEnt", dateTime(2024, 2, 10)}, {"SexoMF", "X"}}), {}, {});
    TfrmBase* odon = openNew();
    TClientDataSet* row = dataset(odon, "tbIngreso");
    EXPECT_EQ(text(row, "EdadMin"), QStringLiteral("23a 9m"));
    EXPECT_EQ(text(row, "Edad"), QStringLiteral("23 Años 8 Meses 21 Dias"));
    EXPECT_EQ(text(row, "SexoCalc"), QString());
    EXPECT_TRUE(FormRegistry::isRegistered(QStringLiteral("TFRMDENTALFORMSODON")));
    EXPECT_TRUE(FormRegistry::isEventForm(kOdon));
}

TEST_F(Odontologia, TheLegendHoldsTheConditionToolsAndDienteSanoItsQuadrantButtons)
{
    replyParams(ingreso(), {}, dientes({{55, {{"Caries", 1}}}}));
    TfrmBase* odon = openNew();
    auto* legend = at<QGroupBox>(odon, "gbOpciones");
    EXPECT_EQ(legend->title(), QStringLiteral("Referencia Odontograma"));
    QMap<int, QString> tools;
    for (QToolButton* b : legend->findChildren<QToolButton*>()) {
        EXPECT_TRUE(b->isCheckable() && b->autoRaise()) << s(b->text());
        tools.insert(b->property("tag").toInt(), b->text());
    }
    EXPECT_EQ(tools.size(), 31);
    EXPECT_EQ(tools.value(2), QStringLiteral("Caries / Obt. Temporal"));
    EXPECT_EQ(tools.value(10), QStringLiteral("Incluido o Semi Incluido"));
    EXPECT_EQ(tools.value(24), QStringLiteral("Ausencia por otra causa"));
    EXPECT_EQ(tools.value(43), QStringLiteral("Caries No Cavitacional"));

    // "Diente Sano" shows the eight quadrant buttons with its glyph; another tool hides them.
    herramienta(odon, 1);
    for (int q = 1; q <= 8; ++q) {
        auto* b = at<QToolButton>(odon, QStringLiteral("cbTodo%1").arg(q));
        EXPECT_FALSE(b->isHidden()) << q;
        EXPECT_EQ(b->icon().cacheKey(), at<QToolButton>(odon, "btSano")->icon().cacheKey());
    }
    // cbTodo5: sound on 51 to 55 (55 was decayed: renewed as sound), nothing asked.
    at<QToolButton>(odon, "cbTodo5")->click();
    for (int n : {51, 52, 53, 54, 55})
        EXPECT_EQ(fila(odon, n), QStringList{"Sano=1"}) << n;
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    EXPECT_EQ(valor(odon, "DientesSanos"), 5);
    // The same button again releases the tool: clicks change nothing.
    herramienta(odon, 1);
    EXPECT_TRUE(at<QToolButton>(odon, "cbTodo5")->isHidden());
    diente(odon, 16, kCentro);
    EXPECT_TRUE(fila(odon, 16).isEmpty());
    herramienta(odon, 2);
    EXPECT_TRUE(at<QToolButton>(odon, "cbTodo1")->isHidden());
    EXPECT_FALSE(at<QToolButton>(odon, "btSano")->isChecked());
}

TEST_F(Odontologia, ClicksChartTheToothAndThePlanFollowsWithCodesAndSurfaces)
{
    productos({{"232102", 700}, {"232101", 701}});
    TfrmBase* odon = openNew();
    diente(odon, 16, kCentro);   // no tool yet
    EXPECT_TRUE(fila(odon, 16).isEmpty());
    herramienta(odon, 2);
    diente(odon, 16, kArriba);
    diente(odon, 16, kCentro);
    EXPECT_EQ(fila(odon, 16), QStringList{"Caries=3"});
    EXPECT_EQ(plan(odon), QStringList{"16,2,232102,700,OCLUSAL,VESTIBULAR"});
    EXPECT_EQ(QColor(picture(odon, "imDiente16").pixel(16, 17)), QColor(255, 0, 0));
    EXPECT_EQ(valor(odon, "DientesCariados"), 1);
    EXPECT_EQ(at<TextEdit>(odon, "CoopsConsolidado")->text(), QStringLiteral("000001000001"));
    // An incisor names its centre "INCISAL"; the procedure is read once per code.
    diente(odon, 11, kArriba);
    diente(odon, 11, kCentro);
    EXPECT_EQ(plan(odon), (QStringList{"11,2,232102,700,INCISAL,VESTIBULAR", "16,2,232102,700,OCLUSAL,VESTIBULAR"}));
    EXPECT_EQ(calls("THospital.getProductoXCodigo").size(), 1);
    // The top again: only the centre is left; the centre again: no caries, no line, no row.
    diente(odon, 16, kArriba);
    EXPECT_EQ(plan(odon).last(), QStringLiteral("16,2,232102,700,OCLUSAL"));
    EXPECT_EQ(QColor(picture(odon, "imDiente16").pixel(16, 17)), QColor(picture(odon, "imDiente12").pixel(16, 17)));
    diente(odon, 16, kCentro);
    EXPECT_EQ(plan(odon), QStringList{"11,2,232102,700,INCISAL,VESTIBULAR"});
    EXPECT_FALSE(dataset(odon, "tbDiente")->Locate(QStringLiteral("DienteId"), 16));
    EXPECT_EQ(valor(odon, "DientesCariados"), 1);
    // A gum bit kept in the set (the row stays) draws nothing and names no surface.
    herramienta(odon, 21);
    diente(odon, 36, kEncia);
    EXPECT_EQ(fila(odon, 36), QStringList{"Retraccion=32"});
    EXPECT_EQ(plan(odon).last(), QStringLiteral("36,21,232102,700,"));
    odon->Close(mrCancel);
    fd::processEvents();

    // The company's amalgam: premolars and molars take "232101".
    amalgama = "S";
    replyParams(ingreso(), {}, {});
    odon = openNew();
    herramienta(odon, 2);
    diente(odon, 16, kCentro);
    diente(odon, 13, kCentro);
    EXPECT_EQ(plan(odon), (QStringList{"13,2,232102,700,INCISAL", "16,2,232101,701,OCLUSAL"}));
}

TEST_F(Odontologia, AnUnknownProcedureStopsTheClickWithItsMessage)
{
    productos({{"230101", 80}});
    producto_("230102", Reply().table("result", {"ProductoId:I", "CodigoProd:S20", "NombreProd"}, {}));
    TfrmBase* odon = openNew();
    herramienta(odon, 8);
    diente(odon, 15, kCentro);
    EXPECT_EQ(plan(odon), QStringList{"15,8,230101,80,"});
    EXPECT_EQ(valor(odon, "DientesPerdidos"), 1);
    diente(odon, 46, kCentro);
    EXPECT_EQ(messages.lastText(), QStringLiteral("El código de Procedimiento 230102 NO se encuentra definido"));
    // The line keeps its code without the procedure; the counts wait for the next click.
    EXPECT_EQ(plan(odon), (QStringList{"15,8,230101,80,", "46,8,230102,,"}));
    EXPECT_EQ(fila(odon, 46), QStringList{"ExodonciaInd=1"});
    EXPECT_EQ(valor(odon, "DientesPerdidos"), 1);
}

TEST_F(Odontologia, TheRulesOfAClickOnATooth)
{
    productos({{"232102", 700}});
    replyParams(ingreso(), {}, dientes({{55, {{"Sano", 1}}}, {26, {{"Placa", 6}}}}));
    TfrmBase* odon = openNew();
    herramienta(odon, 2);
    // The place of 15 is charted as 55: asked; No changes nothing, Yes charts the second tooth.
    messages.answerDialog(mrNo);
    diente(odon, 15, kCentro);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Ya se ha seleccionado un diente. ¿Deseas confirmar que existe un "
                                                  "diente supernumerario en esa posición?"));
    EXPECT_FALSE(dataset(odon, "tbDiente")->Locate(QStringLiteral("DienteId"), 15));
    messages.answerDialog(mrYes);
    diente(odon, 15, kCentro);
    EXPECT_EQ(fila(odon, 15), QStringList{"Caries=1"});
    // A plaque-only row keeps its row when a tool is applied and taken off again.
    diente(odon, 26, kCentro);
    diente(odon, 26, kCentro);
    EXPECT_EQ(fila(odon, 26), QStringList{"Placa=6"});
    // Ionomer alone keeps its row (and counts filled).
    herramienta(odon, 41);
    diente(odon, 37, kCentro);
    EXPECT_EQ(fila(odon, 37), QStringList{"Ionometro=1"});
    EXPECT_EQ(valor(odon, "DientesObturados"), 1);

    // A tooth not erupted: caries drops the tool (this click and the next change nothing);
    // "Diente Sano" still works on it.
    herramienta(odon, 7);
    diente(odon, 47, kCentro);
    EXPECT_EQ(fila(odon, 47), QStringList{"NoErupcion=1"});
    herramienta(odon, 2);
    diente(odon, 47, kCentro);
    diente(odon, 17, kCentro);
    EXPECT_EQ(fila(odon, 47), QStringList{"NoErupcion=1"});
    EXPECT_TRUE(fila(odon, 17).isEmpty());
    EXPECT_TRUE(at<QToolButton>(odon, "btCaries")->isChecked());   // drawn down all the same
    herramienta(odon, 1);
    diente(odon, 47, kCentro);
    EXPECT_EQ(fila(odon, 47), QStringList{"Sano=1"});
}

// The odontogram writes each row's numbers above its pictures; the plaque chart writes
// the lower teeth's numbers below them, between the pictures and the deciduous numbers.
TEST_F(Odontologia, TheToothNumbersSitWhereEachChartWritesThem)
{
    TfrmBase* odon = openNew();
    auto rowOf = [](QWidget* chart, const QString& text, bool picture) {
        auto* grid = qobject_cast<QGridLayout*>(chart->layout());
        for (QLabel* l : chart->findChildren<QLabel*>()) {
            const bool isPicture = l->objectName().startsWith(QLatin1String("im"));
            if (isPicture != picture || (picture ? l->objectName().right(2) : l->text()) != text)
                continue;
            int row = -1, col = -1, rows = 0, cols = 0;
            grid->getItemPosition(grid->indexOf(l), &row, &col, &rows, &cols);
            return row;
        }
        return -1;
    };
    const struct {
        const char* chart;
        const char* tooth;
        int numbers;   // the row of its number
        int picture;   // the row of its picture (-1: a caption only)
    } cases[] = {
        {"gpOdontograma", "18", 0, 1}, {"gpOdontograma", "55", 2, 3}, {"gpOdontograma", "85", 4, 5},
        {"gpOdontograma", "48", 6, 7}, {"gpOleary", "55", 0, -1},     {"gpOleary", "18", 1, 2},
        {"gpOleary", "48", 5, 4},      {"gpOleary", "31", 5, 4},      {"gpOleary", "85", 6, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.chart) + " " + c.tooth);
        QWidget* chart = at(odon, QString::fromLatin1(c.chart));
        EXPECT_EQ(rowOf(chart, QString::fromLatin1(c.tooth), false), c.numbers);
        EXPECT_EQ(rowOf(chart, QString::fromLatin1(c.tooth), true), c.picture);
    }
}

TEST_F(Odontologia, ThePlaqueChartFeedsTheOLearyIndex)
{
    QList<std::pair<int, QVariantMap>> sanos;
    for (int n : {11, 12, 13, 14, 15, 16, 17, 21, 22, 23, 24, 25, 26, 27, 31, 32, 33, 41, 42, 43})
        sanos.append({n, {{"Sano", 1}}});
    replyParams(ingreso(), {}, dientes(sanos));
    TfrmBase* odon = openNew();
    clic(odon, "imOleary", 11, kCentro);   // the four sides
    clic(odon, "imOleary", 12, kCentro);
    clic(odon, "imOleary", 13, kArriba);
    clic(odon, "imOleary", 13, kIzquierda);
    clic(odon, "imOleary", 18, kCentro);   // a tooth in none of the boxes: stained, not present
    clic(odon, "imOleary", 18, kCentro);   // ... and clean again; its row stays
    EXPECT_EQ(fila(odon, 18), QStringList{});
    EXPECT_TRUE(dataset(odon, "tbDiente")->Locate(QStringLiteral("DienteId"), 18));
    EXPECT_EQ(fila(odon, 13), (QStringList{"Sano=1", "Placa=6"}));
    EXPECT_EQ(valor(odon, "DientesPresentes"), 80);
    EXPECT_EQ(valor(odon, "DientesTenidos"), 10);
    EXPECT_EQ(at<CalcEdit>(odon, "IndicePlaca")->text(), QStringLiteral("12.50 %"));
    EXPECT_EQ(QColor(picture(odon, "imOleary13").pixel(16, 17)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(picture(odon, "imOleary11").pixel(16, 28)), QColor(picture(odon, "imOleary17").pixel(16, 28)));
}

// The index counts the present teeth the COP boxes show: a plan line deleted by hand takes
// its mark off the tooth but leaves the boxes, and the plaque index with them, as they were
// until the next click on the odontogram.
TEST_F(Odontologia, ThePlaqueIndexCountsThePresentTeethTheCopBoxesShow)
{
    replyParams(ingreso(), {}, dientes({{16, {{"Caries", 1}}}, {11, {{"Sano", 1}}}}), 0, dateTime(2024, 3, 1, 9, 0),
                {{1, 16, 2, "232102", 700, "OBTURACION", "OCLUSAL"}});
    TfrmBase* odon = openNew();
    ASSERT_TRUE(dataset(odon, "tbDetalleTrat")->Locate(QStringLiteral("DatoTecn1;DatoTecn2"), QVariantList{16, 2}));
    onModal(QStringLiteral("TfrmDentalFormsTrat"), [](TfrmBase& f) { dynamic_cast<CatalogEditorForm&>(f).btAceptar()->click(); });
    EXPECT_TRUE(run(odon, "acEliminarTra"));
    EXPECT_EQ(fila(odon, 16), QStringList{});
    EXPECT_EQ(valor(odon, "DientesCariados"), 1);
    clic(odon, "imOleary", 11, kCentro);
    EXPECT_EQ(valor(odon, "DientesTenidos"), 4);
    EXPECT_EQ(valor(odon, "DientesPresentes"), 8);
    EXPECT_EQ(at<CalcEdit>(odon, "IndicePlaca")->text(), QStringLiteral("50.00 %"));
    // A click on the odontogram counts the chart again, and the index follows.
    herramienta(odon, 1);
    diente(odon, 21, kCentro);
    EXPECT_EQ(valor(odon, "DientesCariados"), 0);
    EXPECT_EQ(valor(odon, "DientesPresentes"), 8);
    EXPECT_EQ(at<CalcEdit>(odon, "IndicePlaca")->text(), QStringLiteral("50.00 %"));
}

TEST_F(Odontologia, PlanLinesByHandGoThroughTheTreatmentEditor)
{
    productos({{"230102", 81}});
    reply("THospital.getProductoXCodigoCCos",
          Reply().table("result", {"ProductoId:I", "CodigoProd:S20", "NombreProd", "Estado:S2", "TipoRegId:S1"},
                        {{90, "890203", "CONSULTA DE CONTROL", "AC", "C"}}));
    replyParams(ingreso(), {}, dientes({{46, {{"ExodonciaInd", 1}, {"Caries", 1}}}}), 0, dateTime(2024, 3, 1, 9, 0),
                {{1, 46, 2, "232102", 700, "OBTURACION", "OCLUSAL"}, {2, 46, 8, "230102", 81, "EXODONCIA", ""}});
    TfrmBase* odon = openNew();
    TClientDataSet* lineas = dataset(odon, "tbDetalleTrat");
    ASSERT_TRUE(lineas->Locate(QStringLiteral("DatoTecn1;DatoTecn2"), QVariantList{46, 8}));
    // Cancel: nothing changes.
    onModal(QStringLiteral("TfrmDentalFormsTrat"), [](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Eliminar Tratamiento?"));
        dynamic_cast<CatalogEditorForm&>(f).btCerrar()->click();
    });
    EXPECT_TRUE(run(odon, "acEliminarTra"));
    EXPECT_EQ(params(QStringLiteral("TfrmDentalFormsTrat")), (QStringList{"Tratamiento", "Operacion=2", "ItemId=2"}));
    EXPECT_EQ(plan(odon).size(), 2);
    EXPECT_EQ(fila(odon, 46), (QStringList{"Caries=1", "ExodonciaInd=1"}));
    // Accept: the line goes, the tooth loses the mark and is redrawn; caries stays.
    ASSERT_TRUE(lineas->Locate(QStringLiteral("DatoTecn1;DatoTecn2"), QVariantList{46, 8}));
    const QImage antes = picture(odon, "imDiente46");
    onModal(QStringLiteral("TfrmDentalFormsTrat"), [](TfrmBase& f) { dynamic_cast<CatalogEditorForm&>(f).btAceptar()->click(); });
    EXPECT_TRUE(run(odon, "acEliminarTra"));
    EXPECT_EQ(plan(odon), QStringList{"46,2,232102,700,OCLUSAL"});
    EXPECT_EQ(fila(odon, 46), QStringList{"Caries=1"});
    EXPECT_NE(picture(odon, "imDiente46"), antes);

    // A new line is the whole mouth's, numbered 1 (no last number is passed), with the
    // procedure the code check found.
    onModal(QStringLiteral("TfrmDentalFormsTrat"), [this](TfrmBase& f) {
        auto& trat = dynamic_cast<CatalogEditorForm&>(f);
        EXPECT_FALSE(trat.control(QStringLiteral("dbDienteId"))->isEnabled());
        trat.btAceptar()->click();
        EXPECT_EQ(messages.lastText(), QStringLiteral("No se ha especificado el Código del Procedimiento"));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbCodigoProc"), QStringLiteral("890203")), QString());
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbDescripcion"), QStringLiteral("CONTROL EN 8 DIAS")), QString());
        trat.btAceptar()->click();
    });
    EXPECT_TRUE(run(odon, "acNuevoTra"));
    EXPECT_EQ(plan(odon), (QStringList{"46,2,232102,700,OCLUSAL", "99,,890203,90,CONTROL EN 8 DIAS"}));
    EXPECT_EQ(lastParams("THospital.getProductoXCodigoCCos"), QStringList{"CodigoProd=890203"});
    ASSERT_TRUE(lineas->Locate(QStringLiteral("DatoTecn1"), 99));
    EXPECT_EQ(text(lineas, "ItemId"), QStringLiteral("1"));
    // Deleting a whole-mouth line changes no tooth.
    onModal(QStringLiteral("TfrmDentalFormsTrat"), [](TfrmBase& f) { dynamic_cast<CatalogEditorForm&>(f).btAceptar()->click(); });
    EXPECT_TRUE(run(odon, "acEliminarTra"));
    EXPECT_EQ(plan(odon), QStringList{"46,2,232102,700,OCLUSAL"});
    EXPECT_EQ(fila(odon, 46), QStringList{"Caries=1"});
}

} // namespace
} // namespace dental
