// The growth and development visit of a child under five: the opening call and a new
// record's programme, patient and previous values; the child's band and what her age
// disables; the development scale's basal rule, totals and labels; the growth classes of
// the standard deviations typed; the checks before saving in their order and the save;
// the author and edit-time rules; the mother's look-up, the text templates, the charts
// and the print.
#include "health/preventionforms/tests/PreventionFormsFixture.h"

#include "platform/report/Report.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QToolButton>

namespace pvf {
namespace {

const QStringList kEscalaColumns = {"Codigo:S8", "Nombre:S120", "ValorCar:M", "ValorInt:I", "Resultado:I"};

// Items 10 to 20 of gross motor skills and 16 to 18 of fine motor skills, each of its band.
QList<QVariantMap> escala()
{
    auto banda = [](int item) {
        return item <= 12 ? "10 A 12" : item <= 15 ? "13 A 18" : item <= 18 ? "19 A 24" : "25 A 36";
    };
    QList<QVariantMap> rows;
    int orden = 0;
    for (int i = 10; i <= 20; ++i)
        rows << QVariantMap{{"Codigo", QStringLiteral("A%1").arg(i)},
                            {"Nombre", "A. MOTRICIDAD GRUESA"},
                            {"ValorCar", QStringLiteral("ITEM=%1\r\nEDAD=%2\r\nEVALUA=Item %1 de motricidad gruesa").arg(i).arg(banda(i))},
                            {"ValorInt", ++orden},
                            {"Resultado", 0}};
    for (int i = 16; i <= 18; ++i)
        rows << QVariantMap{{"Codigo", QStringLiteral("B%1").arg(i)},
                            {"Nombre", "B. MOTRICIDAD FINO ADAPTATIVA"},
                            {"ValorCar", QStringLiteral("ITEM=%1\r\nEDAD=%2\r\nEVALUA=Item %1 fino").arg(i).arg(banda(i))},
                            {"ValorInt", ++orden},
                            {"Resultado", 0}};
    return rows;
}

// getParamsFormPyPMen5's twelve results.
QByteArray men5Params(const QVariantMap& ing, const QList<QVariantMap>& novedad, int tiempoEvl = 0,
                      const QDateTime& fechaSys = dateTime(2024, 3, 1, 9, 0))
{
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    r.member("PlanVacunas", rowsJson(kVacunaColumns, plan()));
    r.table("ProgramaPyP", {"ProgramaId:I", "Finalidad:S2", "CausaExt:S2"}, {{4, "04", "13"}});
    r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:C"}, {{1, "CLINICA SAN RAFAEL", tiempoEvl}});
    r.member("Vacunas", rowsJson(kAplicadaColumns, {{{"VacunaId", 1}, {"FechaApl", dateTime(2020, 5, 21)},
                                                     {"Vacunador", "LUIS ROJAS"}, {"IngresoId", 1400}}}));
    r.table("Zonas", {"Codigo:S8", "Nombre:S120", "Indicador:S2", "Resultado:M"},
            {{"01", "CABEZA", "SI", ""}, {"02", "TORAX", "SI", ""}, {"03", "ABDOMEN", "SI", ""}});
    r.member("Escala", rowsJson(kEscalaColumns, escala()));
    r.table("EscalaClas", {"GrupoId:S2", "GrupoEdad:S20", "PuntoInf:F", "PuntoSup:F", "NombreEsc:S60"},
            {{"A", "19 A 24", 0, 6, "ALERTA"},
             {"A", "19 A 24", 5, 20, "MEDIO"},
             {"B", "19 A 24", 0, 20, "MEDIO FINO"},
             {"T", "19 A 24", 0, 100, "TOTAL ADECUADO"},
             {"A", "13 A 18", 0, 20, "OTRA EDAD"}});
    r.table("CausaExt", {"CausaCod:S2", "CausaNombre"}, {{"13", "ENFERMEDAD GENERAL"}, {"15", "OTRA"}});
    r.table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"04", "DETECCION ALTERACIONES CRECIMIENTO"}, {"10", "NO APLICA"}});
    return r.table("FechaSys", {"FechaSys:D"}, {{fechaSys}});
}

// A child of 2 years at her admission (731 days: 24 months).
QVariantMap nino(const QVariantMap& more = {})
{
    return ingreso(with({{"FechaNac", dateTime(2022, 3, 1)}, {"FechaEnt", dateTime(2024, 3, 1)}}, more));
}

class Men5 : public PreventionFormsFixture {
protected:
    void SetUp() override
    {
        PreventionFormsFixture::SetUp();
        reply("THospital.getParamsFormPyPMen5", men5Params(nino(), {}));
        reply("THospital.getProgramaPyPIngreso",
              Reply()
                  .table("result", {"ProgramaId:I", "Finalidad:S2", "CausaExt:S2", "Diagnostico:S10", "NombreDiag", "TipoDiagId:S2"},
                         {{4, "04", "13", "Z001", "CONTROL DE SALUD DE RUTINA DEL NIÑO", "1"}})
                  .table("Historia", {"HistoriaId:I", "NivEducacion:S2", "GrupoEtnia:S2"}, {{12, "1", "6"}})
                  .table("HistoriaData", {"NombreVar:S60", "ValorStr:M", "ValorNum:F"},
                         {{"antalergicos", "NINGUNO CONOCIDO", 0.0}}));
        reply("THospital.getDiagnostico",
              Reply().table("result", {"Codigo:S10", "NombreDiag", "TipoNotId:I"}, {{"Z001", "CONTROL DE SALUD DE RUTINA DEL NIÑO", 0}}));
        reply("THospital.guardarNovedadPyPMenor", novedadGuardada(91));
        reply("THospital.getNovedadDataPyPMenor",
              datosForm({{"motivoconsulta", "CONTROL"}, {"puntmotgruesa", "7"}})
                  .member("Fisico", rowsJson({"Codigo:S8", "Indicador:S2", "Resultado:M"},
                                             {{{"Codigo", "02"}, {"Indicador", "NO"}, {"Resultado", "SIBILANCIAS"}}}))
                  .member("Escala", rowsJson({"Codigo:S8", "Resultado:I"}, {{{"Codigo", "A10"}, {"Resultado", 1}}})));
    }
    TfrmBase* openNew(const QStringList& more = {}) { return open(kMen5, QStringList{"IngresoId=1520", "Operacion=0"} + more); }
    static GridView* escalaGrid(TfrmBase* f) { return at<GridView>(f, "tvEscala"); }
    // Ticks the scale item at that row of the plan's order (1-based).
    static void tick(TfrmBase* f, int recNo)
    {
        GridView* tv = escalaGrid(f);
        tv->focusRecNo(recNo);
        ASSERT_TRUE(tv->toggleCheck(tv->focusedSourceRow(), tv->columnByField("Resultado")));
        fd::processEvents();
    }
    static QString passed(TfrmBase* f)
    {
        TClientDataSet* rows = dataset(f, "tbEscala");
        QString out;
        for (rows->First(); !rows->Eof(); rows->Next())
            out += rows->FieldByName("Resultado")->AsInteger() == 1 ? QLatin1Char('1') : QLatin1Char('0');
        return out;
    }
    // Every answer the save requires.
    void complete(TfrmBase* f)
    {
        const std::pair<const char*, QVariant> values[] = {
            {"MotivoConsulta", "CONTROL DE CRECIMIENTO"}, {"Peso", 12.2}, {"Talla", 87.0}, {"Temperatura", 36.5},
            {"SumSulfatoFerroso", "1"}, {"SumVitaminaA", "1"}, {"EvalEnfermedad", "NG"}, {"DifultadRespirar", "NO"},
            {"EvalRespirar", "NO"}, {"TieneDiarrea", "NO"}, {"EvalDiarrea", "NO"}, {"TieneFiebre", "NO"},
            {"EvalFiebre", "NO"}, {"Problemasdeoido", "NO"}, {"EvalOido", "NO"}, {"ProblemaGarganta", "NO"},
            {"EvalGarganta", "NO"}, {"EvalBucal", "BR"}, {"ClasTallaEdad", "3"}, {"ClasPesoTalla", "4"},
            {"ClasIMCEdad", "3"}, {"EvalCrecimiento", "AN"}, {"HierroAnemia", "NO"}, {"ClasAnemia", "NA"},
            {"DetectaMaltrato", "NO"}, {"relataMaltrato", "NO"}, {"TestigoMaltrato", "NO"}, {"ClasMaltrato", "NM"},
            {"ClasDesarrollo", "DN"}, {"DiagnosticoPpal", "Z001"}, {"TipoDiagnostico", "1"},
        };
        for (const auto& [name, v] : values)
            EXPECT_EQ(typeInto(f, QString::fromLatin1(name), v), QString()) << name;
    }
};

TEST_F(Men5, ANewRecordOpensWithTheProgrammeThePatientAndThePreviousValues)
{
    // A closed admission still opens a new record.
    reply("THospital.getParamsFormPyPMen5", men5Params(nino({{"Estado", "CE"}, {"ProgPyPId", 4}}), {}));
    TfrmBase* f = openNew({"TipoConsId=1"});
    EXPECT_EQ(lastParams("THospital.getParamsFormPyPMen5"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
    EXPECT_EQ(lastParams("THospital.getProgramaPyPIngreso"), QStringList{"IngresoId=1520"});
    EXPECT_TRUE(calls("THospital.getNovedadDataPyPMenor").isEmpty());
    EXPECT_TRUE(at<QWidget>(f, "pnAceptar")->isVisibleTo(f));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Crecimiento y Desarrollo"));
    // The programme's diagnosis, finality and cause; the patient's education and group.
    EXPECT_EQ(value(f, "DiagnosticoPpal"), QStringLiteral("Z001"));
    EXPECT_EQ(value(f, "FinalidadConsulta"), QStringLiteral("04"));
    EXPECT_FALSE(at<QWidget>(f, "FinalidadConsulta")->isEnabled());   // as the programme gives it
    EXPECT_EQ(value(f, "NivelEducativo"), QStringLiteral("1"));
    EXPECT_EQ(value(f, "PertenenciaEtnica"), QStringLiteral("6"));
    EXPECT_EQ(value(f, "AntAlergicos"), QStringLiteral("NINGUNO CONOCIDO"));
    EXPECT_EQ(at<DateEdit>(f, "FechaPrimeraVezMen5")->displayValue().toString(), QStringLiteral("01/03/2024"));
    // The plan's saved doses, the exam zones and the scale's items parsed.
    EXPECT_EQ(text(dataset(f, "tbVacuna"), "Vacunador"), QStringLiteral("LUIS ROJAS"));
    EXPECT_EQ(dataset(f, "tbFisico")->RecordCount(), 3);
    TClientDataSet* items = dataset(f, "tbEscala");
    items->First();
    EXPECT_EQ(text(items, "Item"), QStringLiteral("10"));
    EXPECT_EQ(text(items, "Edad"), QStringLiteral("10 A 12"));
    EXPECT_EQ(text(items, "Evalua"), QStringLiteral("Item 10 de motricidad gruesa"));
    f->Close(mrCancel);
    fd::processEvents();

    // Another kind of visit keeps the first-visit date as it came.
    TfrmBase* control = openNew({"TipoConsId=2"});
    EXPECT_EQ(at<DateEdit>(control, "FechaPrimeraVezMen5")->displayValue().toString(), QString());
}

TEST_F(Men5, TheChildsAgeChoosesHerBandAndWhatStaysOpen)
{
    const struct {
        QDateTime nacimiento;
        const char* band;      // the items painted as the child's
        bool pesoEdad;         // weight for age open (under 2 years)
        bool pesoTalla;        // weight for height and head circumference open (under 5)
    } cases[] = {
        {dateTime(2024, 2, 20), "<1", true, true},                 // 0 months
        {dateTime(2022, 7, 20), "19 A 24", true, true},            // 590 days: 19 months
        {dateTime(2022, 3, 1), "19 A 24", false, true},            // 2 years
        {dateTime(2019, 1, 31), "61 A 72", false, false},          // 61 months, 5 years
        {dateTime(2017, 11, 20), "75", false, false},              // past the scale
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(s(c.nacimiento.toString()));
        reply("THospital.getParamsFormPyPMen5", men5Params(nino({{"FechaNac", c.nacimiento}}), {}));
        TfrmBase* f = openNew();
        EXPECT_EQ(at<QWidget>(f, "EdadPesoCrecimiento")->isEnabled(), c.pesoEdad);
        EXPECT_EQ(at<QWidget>(f, "PesoTallaCrecimiento")->isEnabled(), c.pesoTalla);
        EXPECT_EQ(at<QWidget>(f, "PerimetroCefalico")->isEnabled(), c.pesoTalla);
        // The items of the band are painted as the child's.
        GridView* tv = escalaGrid(f);
        QStringList painted;
        TClientDataSet* rows = dataset(f, "tbEscala");
        for (int recNo = 1; recNo <= rows->RecordCount(); ++recNo) {
            tv->focusRecNo(recNo);
            CellStyle* st = tv->OnGetContentStyle(GridRecord(tv, tv->focusedSourceRow()), nullptr);
            rows->SetRecNo(recNo);
            if (st && st->Name == QLatin1String("StateSU"))
                painted << text(rows, "Edad");
        }
        painted.removeDuplicates();
        EXPECT_EQ(painted, QLatin1String(c.band) == QLatin1String("19 A 24") ? QStringList{"19 A 24"} : QStringList());
        f->Close(mrCancel);
        fd::processEvents();
    }

    // A value typed in a group that closes is emptied.
    reply("THospital.getParamsFormPyPMen5", men5Params(nino({{"FechaNac", dateTime(2023, 3, 1)}}), {}));
    TfrmBase* f = openNew();
    EXPECT_EQ(typeInto(f, "PesoEdad", -1.5), QString());
    EXPECT_EQ(value(f, "ClasPesoEdad"), QStringLiteral("3"));
}

TEST_F(Men5, TheScaleIsScoredAsItsItemsAreTicked)
{
    TfrmBase* f = openNew();   // band "19 A 24": first item 16
    // Item 16 of gross motor skills passes every earlier one of its area, not of another.
    tick(f, 7);
    EXPECT_EQ(passed(f), QStringLiteral("11111110000" "000"));
    EXPECT_EQ(value(f, "PuntMotGruesa"), QStringLiteral("7"));
    EXPECT_EQ(value(f, "TotEscala"), QStringLiteral("7"));
    // The last class row that holds the score wins.
    EXPECT_EQ(at<QLabel>(f, "LbValoracionMGruesa")->text(), QStringLiteral("MEDIO"));
    EXPECT_EQ(at<QLabel>(f, "lbvaloraciontotal")->text(), QStringLiteral("TOTAL ADECUADO"));
    EXPECT_EQ(at<QLabel>(f, "lbvaloracionMotFino")->text(), QStringLiteral("MEDIO FINO"));
    EXPECT_EQ(at<QLabel>(f, "lbvaloracionleng")->text(), QString());
    f->Close(mrCancel);
    fd::processEvents();

    // Three passes in a row below the first item pass the items before them.
    f = openNew();
    for (int recNo : {4, 5})
        tick(f, recNo);
    EXPECT_EQ(passed(f), QStringLiteral("00011000000" "000"));
    tick(f, 6);
    EXPECT_EQ(passed(f), QStringLiteral("11111100000" "000"));
    EXPECT_EQ(value(f, "PuntMotGruesa"), QStringLiteral("6"));
    EXPECT_EQ(at<QLabel>(f, "LbValoracionMGruesa")->text(), QStringLiteral("MEDIO"));
    f->Close(mrCancel);
    fd::processEvents();

    // Past the scale's bands no class row matches.
    reply("THospital.getParamsFormPyPMen5", men5Params(nino({{"FechaNac", dateTime(2017, 11, 20)}}), {}));
    f = openNew();
    tick(f, 1);
    EXPECT_EQ(value(f, "PuntMotGruesa"), QStringLiteral("1"));
    for (const char* label : {"LbValoracionMGruesa", "lbvaloracionMotFino", "lbvaloracionleng", "lbvaloracionPsocial",
                              "lbvaloraciontotal"})
        EXPECT_EQ(at<QLabel>(f, label)->text(), QString()) << label;
}

TEST_F(Men5, ASavedRecordLoadsWithoutScoringUntilTheFirstTick)
{
    reply("THospital.getParamsFormPyPMen5", men5Params(nino(), {registro(91, 15, dateTime(2024, 3, 1, 8, 50))}));
    TfrmBase* f = open(kMen5, {"IngresoId=1520", "NovedadId=91", "Operacion=1"});
    EXPECT_EQ(lastParams("THospital.getNovedadDataPyPMenor"), (QStringList{"IngresoId=1520", "NovedadId=91"}));
    EXPECT_EQ(value(f, "MotivoConsulta"), QStringLiteral("CONTROL"));
    EXPECT_EQ(passed(f), QStringLiteral("10000000000" "000"));
    EXPECT_EQ(value(f, "PuntMotGruesa"), QStringLiteral("7"));   // as saved
    ASSERT_TRUE(dataset(f, "tbFisico")->Locate("Codigo", "02"));
    EXPECT_EQ(text(dataset(f, "tbFisico"), "Resultado"), QStringLiteral("SIBILANCIAS"));
    tick(f, 12);   // fine motor item 16
    EXPECT_EQ(value(f, "PuntMotGruesa"), QStringLiteral("1"));
    EXPECT_EQ(value(f, "PuntMotFino"), QStringLiteral("1"));
    EXPECT_EQ(value(f, "TotEscala"), QStringLiteral("2"));
}

TEST_F(Men5, GrowthClassesFollowTheStandardDeviationsTyped)
{
    reply("THospital.getParamsFormPyPMen5", men5Params(nino({{"FechaNac", dateTime(2023, 3, 1)}}), {}));
    TfrmBase* f = openNew();
    const struct {
        const char* source;
        double z;
        const char* target;
        const char* klass;
    } cases[] = {
        {"TendenciaPesoTalla", -3.01, "ClasPesoTalla", "1"}, {"TendenciaPesoTalla", -3, "ClasPesoTalla", "2"},
        {"TendenciaPesoTalla", -1, "ClasPesoTalla", "4"},    {"TendenciaPesoTalla", 1, "ClasPesoTalla", "4"},
        {"TendenciaPesoTalla", 1.01, "ClasPesoTalla", "5"},  {"TendenciaPesoTalla", 2.01, "ClasPesoTalla", "6"},
        {"IMCEdadDe", 1, "ClasIMCEdad", "3"},                {"IMCEdadDe", 2, "ClasIMCEdad", "4"},
        {"IMCEdadDe", 2.01, "ClasIMCEdad", "5"},             {"IMCTallaEdad", -1, "ClasTallaEdad", "3"},
        {"PesoEdad", -0.5, "ClasPesoEdad", "4"},
        // No class for a weight for age of 1 or more: the choice stays.
        {"PesoEdad", 1.5, "ClasPesoEdad", "4"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(typeInto(f, QString::fromLatin1(c.source), c.z), QString());
        EXPECT_EQ(value(f, c.target), QString::fromLatin1(c.klass)) << c.source << " " << c.z;
    }
    // The body-mass index and the measures copied to the growth page.
    EXPECT_EQ(typeInto(f, "Peso", 12), QString());
    EXPECT_EQ(typeInto(f, "Talla", 85), QString());
    EXPECT_EQ(typeInto(f, "PerimetroCefalico", 47.5), QString());
    EXPECT_EQ(value(f, "IMC"), QStringLiteral("16.61"));
    EXPECT_EQ(value(f, "IMCCrecimiento"), QStringLiteral("16.61"));
    EXPECT_EQ(value(f, "PesoCrecimiento"), QStringLiteral("12"));
    EXPECT_EQ(value(f, "TallaCrecimiento"), QStringLiteral("85"));
    EXPECT_EQ(value(f, "PerimetroCefCrecimiento"), QStringLiteral("47.5"));
}

TEST_F(Men5, TheChecksBeforeSavingRunInTheirOrder)
{
    // Each missing answer in turn, the others given.
    const struct {
        const char* control;
        QVariant empty;
        const char* message;
    } cases[] = {
        {"NivelEducativo", QVariant(), "No se ha especificado el Nivel Educativo"},
        {"PertenenciaEtnica", QVariant(), "No se ha especificado la Pertenencia Etnica del paciente"},
        {"MotivoConsulta", QVariant(), "No se ha especificado el motivo de la Consulta"},
        {"Peso", 0, "No se ha especificado un valor para el PESO (en kgs)"},
        {"Talla", 0, "No se ha especificado un valor para la TALLA (en cms)"},
        {"Temperatura", 0, "No se ha especificado un valor para la TEMPERATURA (en c°)"},
        {"muneca", -1, "El valor especificado no es un valor válido para el périmetro de Muñeca (en cms)"},
        {"cintura", -1, "El valor especificado no es un valor válido para Cintura (en cms)"},
        {"SumSulfatoFerroso", QVariant(), "No se ha especificado Suministro de Sulfato Ferroso"},
        {"SumVitaminaA", QVariant(), "No se ha especificado Suministro de Vitamina A"},
        {"EvalEnfermedad", QVariant(), "No se ha especificado el resultado de Evaluar Enfermedad Grave"},
        {"DifultadRespirar", QVariant(), "No se ha especificado si presenta Tos o Dificultad para Respirar"},
        {"EvalDiarrea", QVariant(), "No se ha especificado el resultado de Evaluar la condición de Diarrea"},
        {"Problemasdeoido", QVariant(), "No se ha especificado si presenta Problemas de Oido"},
        {"EvalGarganta", QVariant(), "No se ha especificado el resultado de Evaluar problemas de Garganta"},
        {"ClasPesoTalla", QVariant(), "No se ha especificado el resultado de Evaluar Peso/Talla"},
        {"EvalCrecimiento", QVariant(), "No se ha especificado el resultado de Evaluar el Crecimiento"},
        {"ClasAnemia", QVariant(), "No se ha especificado el resultado de Evaluar la Anemia"},
        {"relataMaltrato", QVariant(), "No se ha especificado si el niño relata maltrato"},
        {"ClasDesarrollo", QVariant(), "No se ha especificado el resultado de Evaluar el Desarrollo"},
        {"TipoDiagnostico", QVariant(), "No se ha especificado el tipo de diagnóstico principal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        TfrmBase* f = openNew();
        complete(f);
        typeInto(f, QString::fromLatin1(c.control), c.empty);
        EXPECT_EQ(accept(f), QString::fromUtf8(c.message));
        EXPECT_TRUE(calls("THospital.guardarNovedadPyPMenor").isEmpty());
        f->Close(mrCancel);
        fd::processEvents();
    }

    // The throat's page is shown before its checks.
    TfrmBase* f = openNew();
    complete(f);
    typeInto(f, "EvalBucal", QVariant());
    at<PageControl>(f, "pcAtencion")->setCurrentIndex(0);
    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado el resultado de Evaluar la Salud Bucal"));
    EXPECT_EQ(at<PageControl>(f, "pcAtencion")->currentWidget()->objectName(), QStringLiteral("tsEvaluacion3"));
    f->Close(mrCancel);
    fd::processEvents();

    // Vital signs not taken: no measure is asked; a class whose group is closed is not either.
    reply("THospital.getParamsFormPyPMen5", men5Params(nino({{"FechaNac", dateTime(2018, 3, 1)}}), {}));
    f = openNew();
    complete(f);
    typeInto(f, "Peso", 0);
    typeInto(f, "SinSignos", "SI");
    ASSERT_FALSE(at<QWidget>(f, "ClasPesoTalla")->isEnabled());
    typeInto(f, "ClasPesoTalla", QVariant());
    EXPECT_EQ(accept(f), QString());
    const QList<StandInRequest> saved = calls("THospital.guardarNovedadPyPMenor");
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.front().paramNames(), (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId",
                                                       "FechaIni", "DatosForm", "Fisico", "Vacunas", "Escala"}));
    EXPECT_EQ(saved.front().paramLines().value(5), QStringLiteral("FormId=32"));
    EXPECT_EQ(formdriver::tableRows(saved.front().param(QStringLiteral("Escala"))).size(), 14);
    EXPECT_EQ(request(kMen5)->results, (QStringList{"Operacion=0", "Novedad"}));
    // The record keeps no draft on the workstation.
    EXPECT_TRUE(QDir(ProgramFolder::subFolder(QStringLiteral("Recursos")))
                    .entryList({QStringLiteral("DataForm_*")}, QDir::Files)
                    .isEmpty());
}

TEST_F(Men5, ModifyingChecksTheAuthorThenTheEditTime)
{
    reply("THospital.getNovedadDataPyPMenor", datosForm({{"motivoconsulta", "CONTROL"}}));
    const struct {
        const char* rights;
        int responsable;
        int tiempoEvl;
        const char* refused;
    } cases[] = {
        {"RUN=S,MED=S,ACT=S", 40, 0, "No se puede Modificar Evolución Registrada por otro Profesional"},
        {"RUN=S,MED=S", 15, 29, "No se permite modificar Crecimiento y Desarrollo después de 29 min(s) de registrada"},
        {"RUN=S,MED=S", 15, 30, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tiempoEvl);
        permisos(QString::fromLatin1(c.rights));
        clock.advanceSecs(120);
        reply("THospital.getParamsFormPyPMen5",
              men5Params(nino(), {registro(91, c.responsable, dateTime(2024, 3, 1, 8, 0), {{"FechaMod", dateTime(2024, 3, 1, 8, 30)}})},
                         c.tiempoEvl, dateTime(2024, 3, 1, 9, 0)));
        try {
            TfrmBase* f = open(kMen5, {"IngresoId=1520", "NovedadId=91", "Operacion=1"});
            EXPECT_STREQ(c.refused, "");
            EXPECT_EQ(at<PageControl>(f, "pcEscala")->currentIndex(), 0);
            f->Close(mrCancel);
        } catch (const AppError& e) {
            EXPECT_EQ(s(e.message()), c.refused);
        }
        fd::processEvents();
    }
}

TEST_F(Men5, TheMothersDocumentFillsHerDataWhenSheIsAPatient)
{
    reply("THospital.getBeneficiXNit",
          Reply().table("result", {"Nombre1:S30", "Nombre2:S30", "Apellido1:S30", "Apellido2:S30", "NombreOcup", "NivEducacion:I"},
                        {{"ANA", "MARIA", "PEREZ", "GOMEZ", "DOCENTE", 4}}));
    TfrmBase* f = openNew();
    EXPECT_EQ(typeInto(f, "CedulaMadre", "1234"), QString());
    EXPECT_EQ(lastParams("THospital.getBeneficiXNit"), QStringList{"NumeroNit=1234"});
    EXPECT_EQ(value(f, "NombresMadre"), QStringLiteral("ANA MARIA"));
    EXPECT_EQ(value(f, "ApellidosMadre"), QStringLiteral("PEREZ GOMEZ"));
    EXPECT_EQ(value(f, "OcupacionMadre"), QStringLiteral("DOCENTE"));
    EXPECT_EQ(value(f, "EstudioMadre"), QStringLiteral("Básica Secundaria(Bachillerato Básico)"));
    EXPECT_FALSE(at<QWidget>(f, "NombresMadre")->isEnabled());
    EXPECT_FALSE(at<QWidget>(f, "ApellidosMadre")->isEnabled());

    // An unknown document opens the names again and changes nothing else.
    reply("THospital.getBeneficiXNit", Reply().table("result", {"Nombre1:S30"}, {}));
    EXPECT_EQ(typeInto(f, "CedulaMadre", "999"), QString());
    EXPECT_TRUE(at<QWidget>(f, "NombresMadre")->isEnabled());
    EXPECT_TRUE(at<QWidget>(f, "ApellidosMadre")->isEnabled());
    EXPECT_EQ(value(f, "NombresMadre"), QStringLiteral("ANA MARIA"));
    EXPECT_EQ(value(f, "OcupacionMadre"), QStringLiteral("DOCENTE"));

    // A server error is the editor's refusal.
    server.on(QStringLiteral("THospital.getBeneficiXNit"), StandInReply::exception(QStringLiteral("sin conexion")));
    EXPECT_EQ(typeInto(f, "CedulaMadre", "555"), QStringLiteral("Server Error: sin conexion"));
    // While the look-up still fails the save is refused; once it answers, the record goes.
    complete(f);
    EXPECT_EQ(accept(f), QStringLiteral("Server Error: sin conexion"));
    EXPECT_TRUE(calls("THospital.guardarNovedadPyPMenor").isEmpty());
    reply("THospital.getBeneficiXNit", Reply().table("result", {"Nombre1:S30"}, {}));
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(lastParams("THospital.getBeneficiXNit"), QStringList{"NumeroNit=555"});
    EXPECT_EQ(calls("THospital.guardarNovedadPyPMenor").size(), 1);
}

TEST_F(Men5, TemplatesChartsAndThePrint)
{
    picklists::installDouble("TfrmMorbidityFormsPlntView");
    picklists::script("TfrmMorbidityFormsPlntView", {"Plantilla=Volver en 8 días", "PlantillaId=3"});
    TfrmBase* f = openNew();
    fd::click(at<QToolButton>(f, "cxImage3"));
    fd::processEvents();
    const auto* asked = shell->last("TfrmMorbidityFormsPlntView");
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->params, (QStringList{"PlantillaId=3", "FormId=32"}));
    auto* memo = at<QPlainTextEdit>(f, "CuandoVolver");
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Volver en 8 días"));
    EXPECT_EQ(memo->textCursor().position(), memo->toPlainText().size());

    ASSERT_TRUE(fd::trigger(f, QStringLiteral("acGrafica")));
    fd::processEvents();
    EXPECT_EQ(params(kGrfs), QStringList{"HistoriaId=12"});
    f->Close(mrCancel);
    fd::processEvents();

    reply("THospital.getParamsFormPyPMen5", men5Params(nino(), {registro(91, 15, dateTime(2024, 3, 1, 8, 0))}));
    reply("THospital.getDatosEmpresa", empresaRow());
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    TfrmBase* view = open(kMen5, {"IngresoId=1520", "NovedadId=91", "Operacion=6"});
    EXPECT_EQ(at<PageControl>(view, "pcEscala")->currentIndex(), 1);
    const bool printed = fd::trigger(view, QStringLiteral("acPreliminar"));
    report::ReportUi::setInstance(nullptr);
    ASSERT_TRUE(printed);
    EXPECT_TRUE(lastParams("THospital.getDatosEmpresa").isEmpty());
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PREVENTIONFORMSM5"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion", "Fisico", "Vacunas"}));
}

} // namespace
} // namespace pvf
