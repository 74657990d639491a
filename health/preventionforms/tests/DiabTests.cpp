// The chronic-disease programme visit (diabetes and hypertension): the opening calls and
// a new record's programme, patient, previous results and habits; the classifiers as the
// professional types (nutritional state, pressure class, clearance, kidney stage, waist
// risk); the diagnosis answers on opening and afterwards; the checks before saving in
// their order; the save; the author rule; the print and the history menu.
#include "health/preventionforms/tests/PreventionFormsFixture.h"

#include "platform/report/Report.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"

#include <QLabel>
#include <QTest>
#include <QToolBar>

#include <functional>

namespace pvf {
namespace {

const QString kDiab = QStringLiteral("TfrmPreventionFormsDiab");

const QStringList kCheckRowColumns = {"Codigo:S8", "Nombre:S120", "Indicador:S2", "Resultado:M"};
const QStringList kLabDiabColumns = {"ExamenId:I", "NombreLab:S120", "Resultado:S100", "FechaLab:D"};

// A woman of the chronic programme: 60 by the calendar years of her admission (59 by days).
QVariantMap paciente(const QVariantMap& more = {})
{
    return ingreso(with({{"NombreBen", "MARIA LOPEZ DIAZ"},
                         {"TipoDoc", "CC"},
                         {"NumeroNit", "41234567"},
                         {"SexoMF", "F"},
                         {"FechaNac", dateTime(1964, 5, 10)},
                         {"ProgPyPId", 3}},
                        more));
}

// getParamsFormDiabetes's results, in their order.
QByteArray diabParams(const QVariantMap& ing, const QList<QVariantMap>& novedad, const QList<QVariantList>& campos = {})
{
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    r.table("Zonas", kCheckRowColumns, {{"01", "CABEZA", "SI", ""}, {"02", "CUELLO", "SI", ""}});
    r.table("Habitos", kCheckRowColumns, {{"H1", "FUMA", "NO", ""}, {"H2", "CONSUME ALCOHOL", "NO", ""}});
    r.table("EduSalud", kCheckRowColumns, {{"E1", "DIETA", "SI", ""}});
    r.table("Laboratorio", kLabDiabColumns,
            {{101, "GLICEMIA", "", QVariant()}, {102, "CREATININA", "", QVariant()}, {103, "COLESTEROL", "", QVariant()}});
    r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:C"}, {{1, "CLINICA SAN RAFAEL", 0}});
    r.table("CamposForm", {"NombreVar:S60", "Obligatorio:S1", "msjError:S200"}, campos);
    r.table("CausaExt", {"CausaCod:S2", "CausaNombre"}, {{"13", "ENFERMEDAD GENERAL"}});
    r.table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"10", "NO APLICA"}});
    return r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}});
}

QByteArray historiaAnterior(double atencionAnt)
{
    return Reply()
        .value("AtencionAnt", atencionAnt)
        .table("Laboratorio", kLabDiabColumns, {{103, "COLESTEROL", "185", dateTime(2024, 1, 10)}, {999, "OTRO", "7", dateTime(2024, 1, 10)}})
        .table("Habitos", kCheckRowColumns, {{"H2", "CONSUME ALCOHOL", "SI", "FINES DE SEMANA"}});
}

class Diab : public PreventionFormsFixture {
protected:
    void SetUp() override
    {
        PreventionFormsFixture::SetUp();
        reply("THospital.getParamsFormDiabetes", diabParams(paciente(), {}));
        reply("THospital.getProgramaPyPIngreso",
              Reply()
                  .table("result", {"ProgramaId:I", "Finalidad:S2", "CausaExt:S2", "Diagnostico:S10", "NombreDiag", "TipoDiagId:S2"},
                         {{3, "10", "13", "I10X", "HIPERTENSION ESENCIAL (PRIMARIA)", "3"}})
                  .table("Historia", {"HistoriaId:I", "CodigoOcup:S10", "NombreOcup", "NivEducacion:S2", "GrupoEtnia:S2"},
                         {{12, "5131", "AMA DE CASA", "2", "6"}})
                  .table("HistoriaData", {"NombreVar:S60", "ValorStr:M", "ValorNum:F"}, {{"antalergicos", "PENICILINA", 0.0}}));
        reply("THospital.getHistoriaAntDiabetes", historiaAnterior(45352.5));
        reply("THospital.getDiagnostico",
              Reply().table("result", {"Codigo:S10", "NombreDiag", "TipoNotId:I"}, {{"I10X", "HIPERTENSION ESENCIAL (PRIMARIA)", 0}}));
        reply("TConsole.getOcupacionXCodigo", Reply().table("result", {"CodigoOcup:S10", "NombreOcup"}, {{"5131", "AMA DE CASA"}}));
        reply("THospital.guardarNovedadDiabetes", novedadGuardada(77));
    }
    TfrmBase* openNew(const QStringList& more = {"TipoConsId=2"})
    {
        return open(kDiab, QStringList{"IngresoId=1520", "NovedadId=0", "Operacion=0"} + more);
    }
    static void close(TfrmBase* f)
    {
        f->Close(mrCancel);
        fd::processEvents();
    }
    // Every answer the save asks of a control visit (no section marks).
    static void complete(TfrmBase* f)
    {
        const std::pair<const char*, QVariant> values[] = {
            {"MotivoConsulta", "CONTROL DE HIPERTENSION"},
            {"HTA", "SI"},
            {"FechaIngresoHTA", dateTime(2020, 5, 1)},
            {"FechaDxHTA", dateTime(2019, 6, 1)},
            {"Peso", 70.0},
            {"Talla", 160.0},
            {"Temperatura", 36.5},
            {"FrecuenciaCard", 72.0},
            {"FrecuenciaResp", 16.0},
            {"TASentadoS", 130.0},
            {"TASentadoD", 80.0},
            {"TAAcostadoS", 128.0},
            {"TAAcostadoD", 82.0},
            {"TAParadoS", 132.0},
            {"TAParadoD", 78.0},
            {"IndicadorCardio", "2"},
            {"cbHTAControlado", "SI"},
        };
        for (const auto& [name, v] : values)
            EXPECT_EQ(typeInto(f, QString::fromLatin1(name), v), QString()) << name;
    }
    static void labRow(TfrmBase* f, int examen, const QVariant& resultado, const QVariant& fecha)
    {
        TClientDataSet* rows = dataset(f, "tbLaboratorio");
        ASSERT_TRUE(rows->Locate("ExamenId", examen));
        rows->Edit();
        rows->FieldByName("Resultado")->SetValue(resultado);
        rows->FieldByName("FechaLab")->SetValue(fecha);
        rows->Post();
    }
};

TEST_F(Diab, ANewFirstVisitOpensWithItsCallsProgrammePatientAndPreviousResults)
{
    TfrmBase* f = openNew({"TipoConsId=1"});
    EXPECT_EQ(lastParams("THospital.getParamsFormDiabetes"), (QStringList{"IngresoId=1520", "NovedadId=0", "FormId=40"}));
    EXPECT_EQ(lastParams("THospital.getProgramaPyPIngreso"), QStringList{"IngresoId=1520"});
    EXPECT_EQ(lastParams("THospital.getHistoriaAntDiabetes"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
    EXPECT_TRUE(calls("THospital.getNovedadDataDiabetes").isEmpty());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Diabetes / Hipertensión"));
    EXPECT_EQ(value(f, "DiagnosticoPpal"), QStringLiteral("I10X"));
    EXPECT_EQ(value(f, "Ocupacion"), QStringLiteral("5131"));
    EXPECT_EQ(value(f, "NivelEducativo"), QStringLiteral("2"));
    EXPECT_EQ(value(f, "AntAlergicos"), QStringLiteral("PENICILINA"));
    // The previous attention's day serial loses its time of day; the first visit is today.
    EXPECT_EQ(at<DateEdit>(f, "FechaUltAtencion")->displayValue().toString(), QStringLiteral("01/03/2024"));
    EXPECT_EQ(at<DateEdit>(f, "FechaPrimeraVezDiab")->displayValue().toString(), QStringLiteral("01/03/2024"));
    // The latest results onto the rows by exam (another exam is not added); habits by code.
    TClientDataSet* lab = dataset(f, "tbLaboratorio");
    EXPECT_EQ(column(lab, "ExamenId"), QStringLiteral("101,102,103"));
    EXPECT_EQ(column(lab, "Resultado"), QStringLiteral(",,185"));
    EXPECT_EQ(column(dataset(f, "tbHabito"), "Indicador"), QStringLiteral("NO,SI"));
    EXPECT_EQ(column(dataset(f, "tbHabito"), "Resultado"), QStringLiteral(",FINES DE SEMANA"));
    // A woman: her cancers and gestations, not the prostate; the marks of a first visit.
    EXPECT_TRUE(at<QWidget>(f, "gbGestacion")->isEnabled());
    EXPECT_FALSE(at<QWidget>(f, "CancerProstata")->isEnabled());
    for (const char* mark : {"ValoradoAntFam", "ValoradoAntHered", "ValoradoActividadFis", "ValoradoSintomas", "ValoradoTratamiento"})
        EXPECT_FALSE(at<QLabel>(f, mark)->isHidden()) << mark;
    // What the diagnosis answers open starts closed.
    for (const char* name : {"edDiscapLOB", "FechaDxERC", "cbHTAControlado", "cbDMControlado", "cbARA2", "ProgramaERC"})
        EXPECT_FALSE(at<QWidget>(f, name)->isEnabled()) << name;
    close(f);

    // No previous attention: the date stays empty; a control visit asks no marks.
    reply("THospital.getHistoriaAntDiabetes", historiaAnterior(0));
    TfrmBase* control = openNew();
    EXPECT_EQ(at<DateEdit>(control, "FechaUltAtencion")->displayValue().toString(), QString());
    EXPECT_EQ(at<DateEdit>(control, "FechaPrimeraVezDiab")->displayValue().toString(), QString());
    EXPECT_TRUE(at<QLabel>(control, "ValoradoAntFam")->isHidden());
}

TEST_F(Diab, TheClassifiersFollowWhatIsTyped)
{
    TfrmBase* f = openNew();
    const struct {
        double peso, talla;
        const char* imc;
        const char* estado;
    } imc[] = {{64, 160, "25", "6"}, {47.33, 160, "18.49", "3"}, {40, 170, "13.84", "1"}, {102.4, 160, "40", "10"}, {0, 160, "0", "1"}};
    for (const auto& c : imc) {
        SCOPED_TRACE(c.imc);
        typeInto(f, "Peso", c.peso);
        typeInto(f, "Talla", c.talla);
        EXPECT_EQ(value(f, "IMC"), QString::fromLatin1(c.imc));
        EXPECT_EQ(value(f, "EstadoNutricional"), QString::fromLatin1(c.estado));
    }

    const struct {
        double s, d;
        const char* indicador;
        const char* controlada;
    } tension[] = {{150, 85, "", "NO"}, {130, 80, "0", "SI"}, {165, 105, "2", "NO"}, {150, 95, "1", "NO"}};
    for (const auto& c : tension) {
        SCOPED_TRACE(c.s);
        for (const char* n : {"TASentadoS", "TAAcostadoS", "TAParadoS"})
            typeInto(f, n, c.s);
        for (const char* n : {"TASentadoD", "TAAcostadoD", "TAParadoD"})
            typeInto(f, n, c.d);
        EXPECT_EQ(value(f, "IndicadorHTA"), QString::fromLatin1(c.indicador));
        EXPECT_EQ(value(f, "TensionControlada"), QString::fromLatin1(c.controlada));
    }

    const struct {
        double tfg;
        const char* stage;
        const char* erc;
        bool fecha;
    } stages[] = {{44, "32", "1", true}, {44.5, "31", "1", true}, {99, "1", "2", false}, {99.5, "0", "0", false}, {14, "5", "1", true}};
    for (const auto& c : stages) {
        SCOPED_TRACE(c.tfg);
        typeInto(f, "TFG", c.tfg);
        EXPECT_EQ(value(f, "IndicadorTFG"), QString::fromLatin1(c.stage));
        EXPECT_EQ(value(f, "cbERC"), QString::fromLatin1(c.erc));
        EXPECT_EQ(at<QWidget>(f, "FechaDxERC")->isEnabled(), c.fecha);
    }
    // Stage 5's diagnosis date opens the programme answer; clearing it closes it again.
    EXPECT_FALSE(at<QWidget>(f, "ProgramaERC")->isEnabled());
    typeInto(f, "FechaDxERC", dateTime(2023, 6, 1));
    EXPECT_TRUE(at<QWidget>(f, "ProgramaERC")->isEnabled());
    typeInto(f, "ProgramaERC", "1");
    typeInto(f, "FechaDxERC", QVariant());
    EXPECT_FALSE(at<QWidget>(f, "ProgramaERC")->isEnabled());
    EXPECT_EQ(value(f, "ProgramaERC"), QString());

    // The waist: above 80 cm is a woman's risk.
    const std::pair<double, const char*> cintura[] = {{80, "NO"}, {80.5, "SI"}};
    for (const auto& [cm, riesgo] : cintura) {
        typeInto(f, "PerAbdominal", cm);
        EXPECT_EQ(value(f, "RiesgoPerimAbdominal"), QString::fromLatin1(riesgo)) << cm;
    }

    // Obstetric counts: live births leave out the dead, macrosomic ones count in neither.
    for (const char* n : {"PartosNormal", "Cesarias", "Abortos", "Ectopicos", "PartosMuertos", "Mortinatos", "Macrosomicos"})
        typeInto(f, n, 1.0);
    EXPECT_EQ(value(f, "Gestaciones"), QStringLiteral("5"));
    EXPECT_EQ(value(f, "PartosVivos"), QStringLiteral("0"));
}

TEST_F(Diab, TheClearanceTakesTheCalendarAgeTheSexAndTheWeight)
{
    const struct {
        const char* sexo;
        const char* tfg;
        const char* stage;
    } cases[] = {{"F", "66.11", "2"}, {"M", "77.78", "2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sexo);
        reply("THospital.getParamsFormDiabetes", diabParams(paciente({{"SexoMF", c.sexo}}), {}));
        TfrmBase* f = openNew();
        typeInto(f, "Peso", 70.0);
        typeInto(f, "Talla", 160.0);
        typeInto(f, "Creatinina", 1.0);
        EXPECT_EQ(value(f, "TFG"), QString::fromLatin1(c.tfg));
        EXPECT_EQ(at<CalcEdit>(f, "TFG")->DisplayFormat(), QStringLiteral("#,##0.##"));
        EXPECT_EQ(value(f, "IndicadorTFG"), QString::fromLatin1(c.stage));
        EXPECT_EQ(value(f, "cbERC"), QStringLiteral("2"));
        // A new weight does not work the clearance out again.
        typeInto(f, "Peso", 80.0);
        EXPECT_EQ(value(f, "TFG"), QString::fromLatin1(c.tfg));
        close(f);
    }
    // Without a weight the clearance is emptied, never read as a kidney failure.
    TfrmBase* f = openNew();
    typeInto(f, "Creatinina", 1.0);
    EXPECT_EQ(value(f, "TFG"), QString());
    EXPECT_EQ(value(f, "IndicadorTFG"), QString());
}

TEST_F(Diab, ANewVisitOpensWhatThePreviousRecordsAnswersAsk)
{
    // The previous visit found kidney disease, dated it with its programme, and a lesion
    // with its detail: a new visit starts from them and can correct each one.
    reply("THospital.getProgramaPyPIngreso",
          Reply()
              .table("result", {"ProgramaId:I", "Finalidad:S2", "CausaExt:S2", "Diagnostico:S10", "NombreDiag", "TipoDiagId:S2"},
                     {{3, "10", "13", "I10X", "HIPERTENSION ESENCIAL (PRIMARIA)", "3"}})
              .table("Historia", {"HistoriaId:I", "CodigoOcup:S10", "NombreOcup", "NivEducacion:S2", "GrupoEtnia:S2"},
                     {{12, "5131", "AMA DE CASA", "2", "6"}})
              .table("HistoriaData", {"NombreVar:S60", "ValorStr:M", "ValorNum:F"},
                     {{"cberc", "1", 0.0},
                      {"fechadxerc", "10/01/2023", 0.0},
                      {"programaerc", "1", 0.0},
                      {"lesiontejidoblando", "SI", 0.0},
                      {"eddiscaplob", "RETINOPATIA", 0.0}}));
    TfrmBase* f = openNew();
    EXPECT_EQ(value(f, "cbERC"), QStringLiteral("1"));
    EXPECT_EQ(at<DateEdit>(f, "FechaDxERC")->displayValue().toString(), QStringLiteral("10/01/2023"));
    EXPECT_EQ(value(f, "ProgramaERC"), QStringLiteral("1"));
    EXPECT_EQ(value(f, "edDiscapLOB"), QStringLiteral("RETINOPATIA"));
    for (const char* name : {"FechaDxERC", "ProgramaERC", "edDiscapLOB"})
        EXPECT_TRUE(at<QWidget>(f, name)->isEnabled()) << name;
    close(f);
}

TEST_F(Diab, TheDiagnosisAnswersKeepWhatWasSavedAndStartOverWhenChanged)
{
    reply("THospital.getNovedadDataDiabetes",
          datosForm({{"motivoconsulta", "CONTROL"}, {"hta", "SI"}, {"cbhtacontrolado", "SI"}, {"diabetism", "SI"},
                     {"cbdmcontrolado", "NO"}, {"cbara2", "2"}, {"fechadxhta", "01/06/2019"}})
              .table("Habitos", kCheckRowColumns, {{"H1", "FUMA", "SI", "10 AL DIA"}})
              .table("Laboratorio", kLabDiabColumns, {{102, "CREATININA", "1.3", dateTime(2024, 2, 20)}}));
    reply("THospital.getParamsFormDiabetes", diabParams(paciente(), {registro(77, 15, dateTime(2024, 3, 1, 8, 30))}));
    TfrmBase* f = open(kDiab, {"IngresoId=1520", "NovedadId=77", "Operacion=1"});
    EXPECT_EQ(lastParams("THospital.getNovedadDataDiabetes"), (QStringList{"IngresoId=1520", "NovedadId=77", "FormId=40"}));
    EXPECT_EQ(value(f, "cbHTAControlado"), QStringLiteral("SI"));
    EXPECT_EQ(value(f, "cbDMControlado"), QStringLiteral("NO"));
    EXPECT_EQ(value(f, "cbARA2"), QStringLiteral("2"));
    EXPECT_TRUE(at<QWidget>(f, "cbDMControlado")->isEnabled());
    EXPECT_EQ(column(dataset(f, "tbHabito"), "Resultado"), QStringLiteral("10 AL DIA,"));
    EXPECT_EQ(column(dataset(f, "tbLaboratorio"), "Resultado"), QStringLiteral(",1.3,"));

    typeInto(f, "DiabetisM", "NO");
    EXPECT_FALSE(at<QWidget>(f, "cbDMControlado")->isEnabled());
    typeInto(f, "DiabetisM", "SI");
    EXPECT_TRUE(at<QWidget>(f, "cbDMControlado")->isEnabled());
    EXPECT_EQ(value(f, "cbDMControlado"), QString());

    // HTA "NO" empties what it opened; "SI" again proposes the ARA II received.
    typeInto(f, "HTA", "NO");
    EXPECT_EQ(value(f, "cbARA2"), QString());
    EXPECT_EQ(value(f, "FechaDxHTA"), QString());
    EXPECT_FALSE(at<QWidget>(f, "lbFechaDxHTA")->isEnabled());
    typeInto(f, "HTA", "SI");
    EXPECT_EQ(value(f, "cbARA2"), QStringLiteral("1"));
    EXPECT_EQ(value(f, "cbHTAControlado"), QString());
}

TEST_F(Diab, TheChecksBeforeSavingRunInTheirOrderAndSendNothing)
{
    const struct {
        const char* name;
        std::function<void(TfrmBase*)> change;
        const char* message;
    } cases[] = {
        {"ocupacion", [](TfrmBase* f) { typeInto(f, "Ocupacion", ""); }, "No se ha especificado la Ocupación del paciente"},
        {"ambos NO", [](TfrmBase* f) { typeInto(f, "HTA", "NO"); },
         "No se ha especificado Diagnostisco confirmado (SI), de HTA ó DM"},
        {"sin fecha de programa", [](TfrmBase* f) { typeInto(f, "FechaIngresoHTA", QVariant()); },
         "La Fecha del Diagnóstico de HTA debe ser Inferior a la Fecha de Ingreso al Programa"},
        {"dx HTA posterior", [](TfrmBase* f) { typeInto(f, "FechaDxHTA", dateTime(2021, 2, 1)); },
         "La Fecha del Diagnóstico de HTA debe ser Inferior a la Fecha de Ingreso al Programa"},
        {"dx DM vacio", [](TfrmBase* f) { typeInto(f, "DiabetisM", "SI"); }, "No se ha especificado la Fecha del Diagnóstico de DM"},
        {"ingreso futuro", [](TfrmBase* f) { typeInto(f, "FechaIngresoHTA", dateTime(2024, 3, 2)); },
         "La Fecha de Ingreso al Programa es Mayor a la Fecha Actual"},
        {"diastole parado", [](TfrmBase* f) { typeInto(f, "TAParadoD", 0.0); }, "No se ha especificado un valor de Diástole Parado"},
        {"cardio", [](TfrmBase* f) { typeInto(f, "IndicadorCardio", QVariant()); },
         "No se ha especificado el factor de Riesgo CardioVascular"},
        {"fruta desayuno", [](TfrmBase* f) { typeInto(f, "DesFruta", QVariant()); },
         "No se ha especificado si consume Fruta en el Desayuno"},
        {"controlado", [](TfrmBase* f) { typeInto(f, "cbHTAControlado", QVariant()); },
         "No se ha especificado HTA Controlado por Cifras Tensionales"},
        {"resultado sin fecha", [](TfrmBase* f) { labRow(f, 101, "120", QVariant()); },
         "No se ha especificado la fecha del resultado para  GLICEMIA"},
        {"fecha sin resultado", [](TfrmBase* f) { labRow(f, 101, "", dateTime(2024, 2, 1)); },
         "Ha indicado fecha pero no ha especificado el resultado para  GLICEMIA"},
        {"resultado futuro", [](TfrmBase* f) { labRow(f, 101, "120", dateTime(2024, 3, 2)); },
         "La fecha del resultado para  GLICEMIA No puede ser mayor a la actual"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmBase* f = openNew();
        complete(f);
        c.change(f);
        EXPECT_EQ(accept(f), QString::fromUtf8(c.message));
        EXPECT_TRUE(calls("THospital.guardarNovedadDiabetes").isEmpty());
        close(f);
    }

    // The server's required field, on a data control only: a button named by a row asks nothing.
    reply("THospital.getParamsFormDiabetes",
          diabParams(paciente(), {}, {{"Observaciones", "S", "Falta obs"}, {"btAceptar", "S", "Boton"}, {"NoExiste", "S", "Nada"}}));
    TfrmBase* campos = openNew();
    complete(campos);
    // Signs not taken (a teleconsultation): no measure asked, but the diet still is.
    typeInto(campos, "Peso", 0.0);
    typeInto(campos, "SinSignos", "SI");
    typeInto(campos, "CenaGrasa", QVariant());
    EXPECT_EQ(accept(campos), QStringLiteral("No se ha especificado si consume Grasa en la Cena"));
    typeInto(campos, "CenaGrasa", "NO");
    EXPECT_EQ(accept(campos), QStringLiteral("Falta obs"));
    typeInto(campos, "Observaciones", "SIN NOVEDAD");
    EXPECT_EQ(accept(campos), QString());
    EXPECT_EQ(calls("THospital.guardarNovedadDiabetes").size(), 1);
}

TEST_F(Diab, AnOccupationRefusedWhenTypedIsNotSaved)
{
    TfrmBase* f = openNew();
    complete(f);
    reply("TConsole.getOcupacionXCodigo", Reply().table("result", {"CodigoOcup:S10", "NombreOcup"}, {}));
    EXPECT_EQ(typeAndLeave(f, "Ocupacion", "0000"), QStringLiteral("La Ocupación especificada no es válida"));
    // Still refused on saving: nothing is sent and the form stays open.
    EXPECT_EQ(accept(f), QStringLiteral("La Ocupación especificada no es válida"));
    EXPECT_TRUE(calls("THospital.guardarNovedadDiabetes").isEmpty());
    reply("TConsole.getOcupacionXCodigo", Reply().table("result", {"CodigoOcup:S10", "NombreOcup"}, {{"5131", "AMA DE CASA"}}));
    EXPECT_EQ(typeAndLeave(f, "Ocupacion", "5131"), QString());
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(calls("THospital.guardarNovedadDiabetes").size(), 1);
}

TEST_F(Diab, AFirstVisitAsksEachSectionAssessed)
{
    TfrmBase* f = openNew({"TipoConsId=1"});
    complete(f);
    EXPECT_EQ(accept(f), QStringLiteral("No se ha indicado si se ha realizado la Valoración de los Antecedentes Médicos Familiares"));
    typeInto(f, "InfartosFam", "SI");
    QTest::mouseClick(at<QLabel>(f, "ValoradoAntHered"), Qt::LeftButton);
    EXPECT_EQ(accept(f), QStringLiteral("No se ha indicado si se ha realizado la Valoración de Actividades Físicas"));
    typeInto(f, "TipoEjercicio", "CAMINAR");
    EXPECT_EQ(accept(f), QStringLiteral("No se ha indicado si se ha realizado la Valoración de los Sintomas Actuales"));
    typeInto(f, "Cetoacidosis", "SI");
    EXPECT_EQ(accept(f), QStringLiteral("No se ha indicado si se ha realizado la Valoración del Tratamiento Farmacológico"));
    typeInto(f, "Losartan", "50 MG CADA 12 HORAS");
    EXPECT_EQ(accept(f), QString());
}

TEST_F(Diab, SavingSendsTheRecordAndItsFourGrids)
{
    TfrmBase* f = openNew();
    complete(f);
    server.on(QStringLiteral("THospital.guardarNovedadDiabetes"), StandInReply::exception(QStringLiteral("sin conexion")));
    EXPECT_EQ(accept(f), QStringLiteral("Server Error: sin conexion"));
    EXPECT_EQ(value(f, "MotivoConsulta"), QStringLiteral("CONTROL DE HIPERTENSION"));

    reply("THospital.guardarNovedadDiabetes", novedadGuardada(77));
    EXPECT_EQ(accept(f), QString());
    const QList<StandInRequest> saved = calls("THospital.guardarNovedadDiabetes");
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved.back().paramNames(), (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId",
                                                      "FechaIni", "DatosForm", "Habitos", "Fisico", "EduSalud", "Laboratorio"}));
    EXPECT_EQ(saved.back().paramLines().mid(0, 6),
              (QStringList{"IngresoId=1520", "NovedadId=0", "NovedadIn=0", "ItemId=0", "Operacion=0", "FormId=40"}));
    QStringList names;
    for (const QVariantMap& row : formdriver::tableRows(saved.back().param(QStringLiteral("DatosForm"))))
        names << row.value("NombreVar").toString();
    EXPECT_TRUE(names.contains("tfg"));
    EXPECT_TRUE(names.contains("programaerc"));
    EXPECT_EQ(formdriver::tableRows(saved.back().param(QStringLiteral("Laboratorio"))).size(), 3);
    EXPECT_EQ(request(kDiab)->results, (QStringList{"Operacion=0", "Novedad"}));
}

TEST_F(Diab, AnotherProfessionalsRecordIsRefusedWhateverTheRights)
{
    permisos(QStringLiteral("RUN=S,MED=S,DSG=S,ACT=S"));
    reply("THospital.getParamsFormDiabetes", diabParams(paciente(), {registro(77, 40, dateTime(2024, 3, 1, 8, 30))}));
    try {
        open(kDiab, {"IngresoId=1520", "NovedadId=77", "Operacion=1"});
        ADD_FAILURE() << "opened";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("No se puede Modificar Evolución Registrada por otro Profesional"));
    }
    EXPECT_TRUE(calls("THospital.getNovedadDataDiabetes").isEmpty());
}

TEST_F(Diab, TheViewPrintsItsNineDataSetsAndOpensTheHistory)
{
    reply("THospital.getNovedadDataDiabetes", datosForm({{"motivoconsulta", "CONTROL"}}));
    reply("THospital.getParamsFormDiabetes", diabParams(paciente(), {registro(77, 15, dateTime(2024, 3, 1, 8, 30))}));
    picklists::installDouble(QStringLiteral("TfrmPatientAdmissionHist"));
    picklists::installDouble(QStringLiteral("TfrmClinicalHistoryFormsHlab"));
    TfrmBase* view = open(kDiab, {"IngresoId=1520", "NovedadId=77", "Operacion=6"});
    EXPECT_FALSE(at<QWidget>(view, "pnAceptar")->isVisibleTo(view));
    // The bar "Consulta" is offered to the shell's main bar.
    ASSERT_EQ(view->Menus().size(), 1);
    EXPECT_EQ(view->Menus().front()->windowTitle(), QStringLiteral("Consulta"));

    ASSERT_TRUE(run(view, "acHistoria"));
    fd::processEvents();
    EXPECT_EQ(params(QStringLiteral("TfrmPatientAdmissionHist")), (QStringList{"IngresoId=1520", "HistoriaId=12"}));
    ASSERT_TRUE(run(view, "acLaboratorio"));
    fd::processEvents();
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("CLINICALHISTORYFORMS.BPL")));
    EXPECT_EQ(params(QStringLiteral("TfrmClinicalHistoryFormsHlab")), QStringList{"HistoriaId=12"});

    reply("THospital.getNovedadConsultaImpr",
          Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}})
              .table("Detalle", {"NovedadId:I", "NombreProd", "Cantidad:F"}, {{77, "LOSARTAN 50 MG", 60.0}}));
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    const bool printed = fd::trigger(view, QStringLiteral("acPreliminar"));
    report::ReportUi::setInstance(nullptr);
    ASSERT_TRUE(printed);
    EXPECT_EQ(lastParams("THospital.getNovedadConsultaImpr"), (QStringList{"IngresoId=1520", "NovedadId=77"}));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONMHTA"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Empresa", "Ingreso", "Novedad", "Ordenes", "Atencion", "Fisico",
                                                       "EduSalud", "Habitos", "Laboratorio"}));

    // The edit copy: this class under this module's name.
    ASSERT_TRUE(run(view, "acEditar"));
    fd::processEvents();
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("PREVENTIONFORMS.BPL")));
    EXPECT_EQ(params(kDiab), (QStringList{"IngresoId=1520", "NovedadId=77", "Operacion=1"}));
}

} // namespace
} // namespace pvf
