// The chronic-disease consultation: a new record's calls and presets, the calculators as
// the physician types (body-mass index, nutritional state, abdominal risk, pressure
// class, gestations, filtration rate, kidney stage), the creatinine and its laboratory
// row, the checks before saving in their order, the save, modifying (author, edit time,
// loading without clearing), the edit copy, the print and the history actions.
#include "health/morbidityforms/tests/MorbidityFormsFixture.h"

#include "framework/formfoundation/FormRegistry.h"
#include "health/formengine/scales/Scales.h"
#include "platform/report/Report.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QLabel>
#include <QTest>

namespace mbf {
namespace {

int cronCalculos(TfrmBase* f)
{
    return f->property("FCalculosTFG").toInt();
}

class Cron : public MorbidityFormsFixture {
protected:
    void SetUp() override
    {
        MorbidityFormsFixture::SetUp();
        reply("THospital.getParamsFormDiabetes", cronParams(ingreso(), {}));
        reply("THospital.getProgramaPyPIngreso",
              Reply()
                  .table("result", {"ProgramaId:I", "Finalidad:S2", "CausaExt:S2", "Diagnostico:S10", "NombreDiag", "TipoDiagId:S2"},
                         {{3, "10", "13", "I10X", "HIPERTENSION ESENCIAL (PRIMARIA)", "3"}})
                  .table("Historia", {"HistoriaId:I", "CodigoOcup:S10", "NombreOcup", "NivEducacion:S2", "GrupoEtnia:S2"},
                         {{12, "5131", "AMA DE CASA", "2", "6"}})
                  .table("HistoriaData", {"NombreVar:S60", "ValorStr:M", "ValorNum:F"},
                         {{"antalergicos", "PENICILINA", 0.0}}));
        reply("THospital.getHistoriaAntDiabetes",
              Reply()
                  .value("AtencionAnt", 45352)
                  .member("Laboratorio",
                          rowsJson({"ProductoId:I", "VariableId:I", "Resultado:S250", "FechaLab:D"},
                                   {{{"ProductoId", 103}, {"VariableId", 1}, {"Resultado", "185"}, {"FechaLab", dateTime(2024, 1, 10)}},
                                    {{"ProductoId", 999}, {"VariableId", 1}, {"Resultado", "7"}, {"FechaLab", dateTime(2024, 1, 10)}},
                                    {{"ProductoId", 101}, {"VariableId", 1}, {"Resultado", "126"}, {"FechaLab", dateTime(2024, 1, 10)}}})));
        reply("THospital.getDiagnostico",
              Reply().table("result", {"Codigo:S10", "NombreDiag", "TipoNotId:I"}, {{"I10X", "HIPERTENSION ESENCIAL (PRIMARIA)", 0}}));
        reply("TConsole.getOcupacionXCodigo", Reply().table("result", {"CodigoOcup:S10", "NombreOcup"}, {{"5131", "AMA DE CASA"}}));
        reply("THospital.guardarNovedadDiabetes", novedadGuardada(77));
    }
    TfrmBase* openNew(const QStringList& more = {"TipoConsId=2"})
    {
        return open(kCron, QStringList{"IngresoId=1520", "NovedadId=0", "Operacion=0"} + more);
    }
    // Every answer the save asks (a consultation that is not the first one: no section marks).
    void complete(TfrmBase* f)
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
            {"PerMuneca", 16.0},
            {"cintura", 88.0},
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
    static TClientDataSet* lab(TfrmBase* f) { return dataset(f, "tbLaboratorio"); }
    static QString labResult(TfrmBase* f, int producto)
    {
        TClientDataSet* rows = lab(f);
        return rows->Locate("ProductoId", producto) ? text(rows, "Resultado") : QStringLiteral("<none>");
    }
    static QString order(TClientDataSet* rows, const char* field)
    {
        QStringList out;
        for (rows->First(); !rows->Eof(); rows->Next())
            out << text(rows, QString::fromLatin1(field));
        return out.join(QLatin1Char(','));
    }
};

TEST_F(Cron, ANewFirstTimeConsultationOpensWithItsCallsAndPresets)
{
    TfrmBase* f = openNew({"TipoConsId=1"});
    EXPECT_EQ(programsAsked().value(0), QStringLiteral("PATIENTADMISSION.BPL"));
    EXPECT_EQ(lastParams("THospital.getParamsFormDiabetes"), (QStringList{"IngresoId=1520", "NovedadId=0", "FormId=41"}));
    EXPECT_EQ(lastParams("THospital.getProgramaPyPIngreso"), QStringList{"IngresoId=1520"});
    EXPECT_EQ(lastParams("THospital.getHistoriaAntDiabetes"), (QStringList{"IngresoId=1520", "NovedadId=0", "FormId=41"}));
    EXPECT_TRUE(calls("THospital.getNovedadDataDiabetes").isEmpty());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Diabetes / Hipertensión"));
    EXPECT_EQ(at<QLabel>(f, "lbPaciente")->text(), QStringLiteral("MARIA LOPEZ DIAZ (CC-41234567)  Femenino DE 60a 0m"));

    // The programme's diagnosis and purpose, the patient's data, the previous answers.
    EXPECT_EQ(value(f, "DiagnosticoPpal"), QStringLiteral("I10X"));
    EXPECT_EQ(value(f, "FinalidadConsulta"), QStringLiteral("10"));
    EXPECT_EQ(value(f, "TipoDiagnostico"), QStringLiteral("3"));
    EXPECT_EQ(value(f, "Ocupacion"), QStringLiteral("5131"));
    EXPECT_EQ(at<QLabel>(f, "NombreOcupacion")->text(), QStringLiteral("AMA DE CASA"));
    EXPECT_EQ(value(f, "NivelEducativo"), QStringLiteral("2"));
    EXPECT_EQ(value(f, "PertenenciaEtnica"), QStringLiteral("6"));
    EXPECT_EQ(value(f, "AntAlergicos"), QStringLiteral("PENICILINA"));
    // The day of the last attention and the first-time date from the server's clock.
    EXPECT_EQ(at<DateEdit>(f, "FechaUltAtencion")->displayValue().toString(), QStringLiteral("01/03/2024"));
    EXPECT_EQ(at<DateEdit>(f, "FechaPrimeraVezDiab")->displayValue().toString(), QStringLiteral("01/03/2024"));
    EXPECT_FALSE(at<QWidget>(f, "FechaPrimeraVezDiab")->isEnabled());
    // The earlier results onto the opened rows, in the opening order; one of another exam is not added.
    EXPECT_EQ(order(lab(f), "ProductoId"), QStringLiteral("101,102,103"));
    EXPECT_EQ(order(lab(f), "Resultado"), QStringLiteral("126,,185"));
    // The rows of the three check grids keep the server's answers and a height of their own.
    EXPECT_EQ(order(dataset(f, "tbHabito"), "Indicador"), QStringLiteral("NO,NO"));
    EXPECT_EQ(at<GridView>(f, "tvFisico")->RowHeight, 31);
    // A woman is asked the gestations and her cancers, not the prostate's.
    EXPECT_TRUE(at<QWidget>(f, "gbGestacion")->isEnabled());
    EXPECT_TRUE(at<QWidget>(f, "CancerCervix")->isEnabled());
    EXPECT_FALSE(at<QWidget>(f, "CancerProstata")->isEnabled());
    for (const char* mark : {"ValoradoAntFam", "ValoradoAntHered", "ValoradoActividadFis", "ValoradoSintomas", "ValoradoTratamiento"})
        EXPECT_FALSE(at<QLabel>(f, mark)->isHidden()) << mark;
    f->Close(mrCancel);
    fd::processEvents();

    // A control visit keeps the first-time date empty and asks no section marks.
    TfrmBase* control = openNew({"TipoConsId=0"});
    EXPECT_EQ(at<DateEdit>(control, "FechaPrimeraVezDiab")->displayValue().toString(), QString());
    EXPECT_TRUE(at<QLabel>(control, "ValoradoAntFam")->isHidden());
}

TEST_F(Cron, TheCalculatorsFollowWhatIsTyped)
{
    TfrmBase* f = openNew();
    // Body-mass index and nutritional state.
    const struct {
        double peso, talla;
        const char* imc;
        const char* estado;
    } imc[] = {{70, 175, "22.86", "4"}, {90.02, 200, "22.5", "4"}, {90.06, 200, "22.52", "4"},
               {40, 170, "13.84", "1"}, {95, 160, "37.11", "9"},   {0, 170, "0", "1"}};
    for (const auto& c : imc) {
        SCOPED_TRACE(c.peso);
        typeInto(f, "Peso", c.peso);
        typeInto(f, "Talla", c.talla);
        EXPECT_EQ(value(f, "IMC"), QString::fromLatin1(c.imc));
        EXPECT_EQ(value(f, "EstadoNutricional"), QString::fromLatin1(c.estado));
    }

    // Abdominal risk: the woman's threshold is 80 cm.
    typeInto(f, "PerAbdominal", 80.1);
    EXPECT_EQ(value(f, "RiesgoPerimAbdominal"), QStringLiteral("SI"));
    typeInto(f, "PerAbdominal", 80.0);
    EXPECT_EQ(value(f, "RiesgoPerimAbdominal"), QStringLiteral("NO"));

    // Pressure averages and class.
    const struct {
        double s, d;
        const char* indicador;
        const char* controlada;
    } tension[] = {{150, 95, "1", "SI"}, {150, 85, "", "NO"}, {120, 70, "0", "SI"}, {185, 115, "3", "SI"}};
    for (const auto& c : tension) {
        SCOPED_TRACE(c.s);
        for (const char* n : {"TASentadoS", "TAAcostadoS", "TAParadoS"})
            typeInto(f, n, c.s);
        for (const char* n : {"TASentadoD", "TAAcostadoD", "TAParadoD"})
            typeInto(f, n, c.d);
        EXPECT_EQ(value(f, "TAPromedioS"), QString::number(c.s));
        EXPECT_EQ(value(f, "TAPromedioD"), QString::number(c.d));
        EXPECT_EQ(value(f, "IndicadorHTA"), QString::fromLatin1(c.indicador));
        EXPECT_EQ(value(f, "TensionControlada"), QString::fromLatin1(c.controlada));
    }

    // Gestations: the five counts, 0 while one is empty.
    for (const char* n : {"PartosNormal", "Cesarias", "Abortos", "Ectopicos"})
        typeInto(f, n, 1.0);
    EXPECT_EQ(value(f, "Gestaciones"), QStringLiteral("0"));
    typeInto(f, "Mortinatos", 1.0);
    EXPECT_EQ(value(f, "Gestaciones"), QStringLiteral("5"));

    // The stage and the kidney-disease answer of a rate typed.
    const struct {
        const char* tfg;
        const char* stage;
        const char* erc;
        bool fecha;
    } stages[] = {{"44", "32", "1", true},  {"44.5", "31", "1", true}, {"99", "1", "2", false},
                  {"99.01", "0", "0", false}, {"14", "5", "1", true},   {"75", "2", "2", false}};
    for (const auto& c : stages) {
        SCOPED_TRACE(c.tfg);
        typeInto(f, "TFG", QString::fromLatin1(c.tfg));
        EXPECT_EQ(value(f, "IndicadorTFG"), QString::fromLatin1(c.stage));
        EXPECT_EQ(value(f, "cbERC"), QString::fromLatin1(c.erc));
        EXPECT_EQ(at<QWidget>(f, "FechaDxERC")->isEnabled(), c.fecha);
    }
    // A stage that is not a measure leaves the answer as it was.
    typeInto(f, "cbERC", "3");
    typeInto(f, "IndicadorTFG", "999");
    EXPECT_EQ(value(f, "cbERC"), QStringLiteral("3"));
}

TEST_F(Cron, TheFiltrationRateTakesTheAdultOrTheChildFormula)
{
    TfrmBase* woman = openNew();
    typeInto(woman, "Peso", 70.0);
    typeInto(woman, "Talla", 160.0);
    typeInto(woman, "Creatinina", 1.0);
    EXPECT_EQ(value(woman, "TFG"), Scales::filtrationRateText(66.11));
    EXPECT_EQ(value(woman, "IndicadorTFG"), QStringLiteral("2"));
    EXPECT_EQ(value(woman, "cbERC"), QStringLiteral("2"));
    // A cleared weight empties the rate and keeps the stage: a slip is no kidney failure.
    typeInto(woman, "Peso", QVariant());
    EXPECT_EQ(value(woman, "TFG"), QString());
    EXPECT_EQ(value(woman, "IndicadorTFG"), QStringLiteral("2"));
    EXPECT_EQ(value(woman, "IMC"), QStringLiteral("0"));
    EXPECT_EQ(value(woman, "EstadoNutricional"), QStringLiteral("1"));
    woman->Close(mrCancel);
    fd::processEvents();

    // 17.9 years at the admission: 0.55 x height / creatinine.
    reply("THospital.getParamsFormDiabetes",
          cronParams(ingreso({{"FechaNac", dateTime(2006, 4, 5)}, {"SexoMF", "M"}}), {}));
    TfrmBase* young = openNew();
    EXPECT_FALSE(at<QWidget>(young, "gbGestacion")->isEnabled());
    EXPECT_TRUE(at<QWidget>(young, "CancerProstata")->isEnabled());
    typeInto(young, "Peso", 60.0);
    typeInto(young, "Talla", 170.0);
    typeInto(young, "Creatinina", 1.1);
    EXPECT_EQ(value(young, "TFG"), Scales::filtrationRateText(85));
    // A man's waist risk starts above 90 cm.
    typeInto(young, "PerAbdominal", 90.0);
    EXPECT_EQ(value(young, "RiesgoPerimAbdominal"), QStringLiteral("NO"));
    typeInto(young, "PerAbdominal", 90.1);
    EXPECT_EQ(value(young, "RiesgoPerimAbdominal"), QStringLiteral("SI"));
}

TEST_F(Cron, TheCreatinineAndItsLaboratoryRowFollowEachOther)
{
    TfrmBase* f = openNew();
    typeInto(f, "Peso", 70.0);
    typeInto(f, "Talla", 160.0);
    typeInto(f, "Creatinina", 1.0);
    EXPECT_EQ(labResult(f, 102), value(f, "Creatinina"));

    // The laboratory row posted: Creatinina takes it, the rate is worked out once.
    const int before = cronCalculos(f);
    TClientDataSet* rows = lab(f);
    ASSERT_TRUE(rows->Locate("ProductoId", 102));
    rows->Edit();
    rows->FieldByName("Resultado")->SetAsString("2");
    rows->Post();
    EXPECT_EQ(value(f, "Creatinina"), QStringLiteral("2"));
    EXPECT_EQ(cronCalculos(f) - before, 1);
    EXPECT_EQ(value(f, "TFG"), Scales::filtrationRateText(*Scales::filtrationRate(60.0009, true, 70, 160, 2)));
    EXPECT_EQ(labResult(f, 102), QStringLiteral("2"));
    // Another exam's result leaves the creatinine alone.
    ASSERT_TRUE(rows->Locate("ProductoId", 101));
    rows->Edit();
    rows->FieldByName("Resultado")->SetAsString("140");
    rows->Post();
    EXPECT_EQ(value(f, "Creatinina"), QStringLiteral("2"));
}

TEST_F(Cron, TheChecksBeforeSavingRunInTheirOrderAndSendNothing)
{
    auto labRow = [](TfrmBase* f, const QVariant& resultado, const QVariant& fecha) {
        TClientDataSet* rows = lab(f);
        ASSERT_TRUE(rows->Locate("ProductoId", 101));
        rows->Edit();
        rows->FieldByName("Resultado")->SetValue(resultado);
        rows->FieldByName("FechaLab")->SetValue(fecha);
        rows->Post();
    };
    const struct {
        const char* name;
        std::function<void(TfrmBase*)> change;
        const char* message;
    } cases[] = {
        {"ocupacion", [](TfrmBase* f) { typeInto(f, "Ocupacion", ""); }, "No se ha especificado la Ocupación del paciente"},
        {"ambos NO", [](TfrmBase* f) { typeInto(f, "HTA", "NO"); },
         "No se ha especificado Diagnostico confirmado (SI), de HTA ó DM"},
        {"fechas dx", [](TfrmBase* f) {
             typeInto(f, "DiabetisM", "SI");
             typeInto(f, "FechaDxDiabetisM", dateTime(2021, 1, 1));
             typeInto(f, "FechaDxHTA", dateTime(2021, 2, 1));
             typeInto(f, "cbDMControlado", "SI");
         },
         "La Fecha del Diagnóstico de DM  o HTA debe ser Inferior a la Fecha de Ingreso al Programa"},
        {"solo HTA", [](TfrmBase* f) { typeInto(f, "FechaDxHTA", dateTime(2021, 2, 1)); },
         "La Fecha del Diagnóstico de HTA debe ser Inferior a la Fecha de Ingreso al Programa"},
        {"ingreso futuro", [](TfrmBase* f) { typeInto(f, "FechaIngresoHTA", dateTime(2024, 3, 2)); },
         "La Fecha de Ingreso al Programa es Mayor a la Fecha Actual"},
        {"sistole acostado", [](TfrmBase* f) { typeInto(f, "TAAcostadoS", 0.0); },
         "No se ha especificado un valor de Sístole Acostado"},
        {"cardio", [](TfrmBase* f) { typeInto(f, "IndicadorCardio", QVariant()); },
         "No se ha especificado el factor de Riesgo CardioVascular"},
        {"fruta desayuno", [](TfrmBase* f) { typeInto(f, "DesFruta", QVariant()); },
         "No se ha especificado si consume Fruta en el Desayuno"},
        {"leche tarde", [](TfrmBase* f) { typeInto(f, "TardeLeche", QVariant()); },
         "No se ha especificado si consume Leche a la media Tarde"},
        {"controlado", [](TfrmBase* f) { typeInto(f, "cbHTAControlado", QVariant()); },
         "No se ha especificado HTA Controlado por Cifras Tensionales"},
        {"resultado sin fecha", [&](TfrmBase* f) { labRow(f, "120", QVariant()); },
         "No se ha especificado la fecha del resultado para  Glicemia"},
        {"fecha sin resultado", [&](TfrmBase* f) { labRow(f, "", dateTime(2024, 2, 1)); },
         "Ha indicado fecha pero no ha especificado el resultado para  Glicemia"},
        {"resultado futuro", [&](TfrmBase* f) { labRow(f, "120", dateTime(2024, 3, 2)); },
         "La fecha del resultado para  Glicemia No puede ser mayor a la actual"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmBase* f = openNew();
        complete(f);
        c.change(f);
        EXPECT_EQ(accept(f), QString::fromUtf8(c.message));
        EXPECT_TRUE(calls("THospital.guardarNovedadDiabetes").isEmpty());
        f->Close(mrCancel);
        fd::processEvents();
    }

    // Vital signs not taken (a teleconsultation): no measure is asked.
    TfrmBase* tele = openNew();
    complete(tele);
    typeInto(tele, "Peso", 0.0);
    typeInto(tele, "IndicadorCardio", QVariant());
    typeInto(tele, "SinSignos", "SI");
    // A row with neither result nor date passes; the server's required field is asked last.
    reply("THospital.getParamsFormDiabetes", cronParams(ingreso(), {}, 0, {{"Observaciones", "S", "Falta obs"}}));
    tele->Close(mrCancel);
    fd::processEvents();
    TfrmBase* campos = openNew();
    complete(campos);
    typeInto(campos, "Peso", 0.0);
    typeInto(campos, "SinSignos", "SI");
    EXPECT_EQ(accept(campos), QStringLiteral("Falta obs"));
    typeInto(campos, "Observaciones", "SIN NOVEDAD");
    EXPECT_EQ(accept(campos), QString());
    EXPECT_EQ(calls("THospital.guardarNovedadDiabetes").size(), 1);
}

TEST_F(Cron, AnOccupationRefusedWhenTypedIsNotSaved)
{
    TfrmBase* f = openNew();
    complete(f);
    reply("TConsole.getOcupacionXCodigo", Reply().table("result", {"CodigoOcup:S10", "NombreOcup"}, {}));
    EXPECT_EQ(typeInto(f, "Ocupacion", "0000"), QStringLiteral("La Ocupación especificada no es válida"));
    // The refused code is still in its box: Aceptar looks it up again and stops.
    ASSERT_EQ(accept(f), QStringLiteral("La Ocupación especificada no es válida"));
    EXPECT_TRUE(calls("THospital.guardarNovedadDiabetes").isEmpty());
    // Corrected, the consultation is saved with the occupation found.
    reply("TConsole.getOcupacionXCodigo", Reply().table("result", {"CodigoOcup:S10", "NombreOcup"}, {{"5131", "AMA DE CASA"}}));
    EXPECT_EQ(typeInto(f, "Ocupacion", "5131"), QString());
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(calls("THospital.guardarNovedadDiabetes").size(), 1);
}

TEST_F(Cron, AFirstTimeConsultationAsksEachSectionAssessed)
{
    TfrmBase* f = openNew({"TipoConsId=1"});
    complete(f);
    EXPECT_EQ(accept(f), QStringLiteral("No se ha indicado si se ha realizado la Valoración de los Antecedentes Médicos Familiares"));
    // A family condition ticked fills the section; a click marks the next one assessed.
    typeInto(f, "DiabetesFam", "SI");
    QTest::mouseClick(at<QLabel>(f, "ValoradoAntHered"), Qt::LeftButton);
    EXPECT_EQ(accept(f), QStringLiteral("No se ha indicado si se ha realizado la Valoración de Actividades Físicas"));
    EXPECT_EQ(at<QLabel>(f, "ValoradoAntFam")->property("Tag").toInt(), 1);
    typeInto(f, "TipoEjercicio", "CAMINAR");
    EXPECT_EQ(accept(f), QStringLiteral("No se ha indicado si se ha realizado la Valoración de los Sintomas Actuales"));
    QTest::mouseClick(at<QLabel>(f, "ValoradoSintomas"), Qt::LeftButton);
    typeInto(f, "Losartan", "50 MG CADA 12 HORAS");
    EXPECT_EQ(accept(f), QString());
}

TEST_F(Cron, SavingSendsTheRecordAndItsGridsInOrder)
{
    TfrmBase* f = openNew();
    complete(f);
    // A server error leaves the form open with what was typed.
    server.on(QStringLiteral("THospital.guardarNovedadDiabetes"), StandInReply::exception(QStringLiteral("sin conexion")));
    EXPECT_EQ(accept(f), QStringLiteral("Server Error: sin conexion"));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(value(f, "MotivoConsulta"), QStringLiteral("CONTROL DE HIPERTENSION"));

    reply("THospital.guardarNovedadDiabetes", novedadGuardada(77));
    EXPECT_EQ(accept(f), QString());
    const QList<StandInRequest> saved = calls("THospital.guardarNovedadDiabetes");
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved.back().paramNames(), (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId",
                                                      "FechaIni", "DatosForm", "Habitos", "Fisico", "EduSalud", "Laboratorio"}));
    EXPECT_EQ(saved.back().paramLines().mid(0, 6),
              (QStringList{"IngresoId=1520", "NovedadId=0", "NovedadIn=0", "ItemId=0", "Operacion=0", "FormId=41"}));
    QStringList names;
    for (const QVariantMap& row : formdriver::tableRows(saved.back().param(QStringLiteral("DatosForm"))))
        names << row.value("NombreVar").toString();
    EXPECT_TRUE(names.contains("motivoconsulta"));
    EXPECT_TRUE(names.contains("tasentados"));
    EXPECT_FALSE(names.contains("FechaAtn"));
    EXPECT_EQ(formdriver::tableRows(saved.back().param(QStringLiteral("Laboratorio"))).size(), 3);
    EXPECT_EQ(formdriver::tableRows(saved.back().param(QStringLiteral("Habitos"))).size(), 2);
    EXPECT_EQ(request(kCron)->results, (QStringList{"Operacion=0", "Novedad"}));
}

TEST_F(Cron, ModifyingChecksTheAuthorAndTheEditTimeAndLoadsWithoutClearing)
{
    reply("THospital.getNovedadDataDiabetes",
          datosForm({{"motivoconsulta", "CONTROL"}, {"hta", "SI"}, {"edaddxhta", "55"}, {"cbara2", "2"},
                     {"fechadxhta", "01/06/2019"}, {"estadonutricional", "5"}, {"peso", "80"}, {"talla", "160"}})
              .member("Fisico", rowsJson(kCheckColumns, {{{"Codigo", "02"}, {"Indicador", "NO"}, {"Resultado", "BOCIO"}},
                                                           {{"Codigo", "99"}, {"Indicador", "NO"}, {"Resultado", "OTRA"}}}))
              .member("Laboratorio", rowsJson({"ProductoId:I", "VariableId:I", "Resultado:S250", "FechaLab:D"},
                                              {{{"ProductoId", 102}, {"VariableId", 1}, {"Resultado", "1.3"},
                                                {"FechaLab", dateTime(2024, 2, 20)}}})));
    // Another professional's record, without "ACT": refused before it shows.
    reply("THospital.getParamsFormDiabetes", cronParams(ingreso(), {registro(77, 40)}));
    try {
        open(kCron, {"IngresoId=1520", "NovedadId=77", "Operacion=1"});
        ADD_FAILURE() << "opened";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"));
    }
    EXPECT_TRUE(calls("THospital.getNovedadDataDiabetes").isEmpty());
    fd::processEvents();

    // The user's own record, modified 60 minutes and a second after its last change.
    reply("THospital.getParamsFormDiabetes",
          cronParams(ingreso(), {registro(77, 15, {{"FechaMod", dateTime(2024, 3, 1, 10, 0)}})}, 60, {},
                     dateTime(2024, 3, 1, 11, 0, 1)));
    try {
        open(kCron, {"IngresoId=1520", "NovedadId=77", "Operacion=1"});
        ADD_FAILURE() << "opened";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("No se permite modificar Diabetes/Hipertensión después de 60 min(s) de registrada"));
    }
    fd::processEvents();

    reply("THospital.getParamsFormDiabetes", cronParams(ingreso(), {registro(77, 15)}));
    TfrmBase* f = open(kCron, {"IngresoId=1520", "NovedadId=77", "Operacion=1"});
    EXPECT_EQ(lastParams("THospital.getNovedadDataDiabetes"), (QStringList{"IngresoId=1520", "NovedadId=77", "FormId=41"}));
    EXPECT_TRUE(calls("THospital.getProgramaPyPIngreso").isEmpty());
    // HTA arrived "SI" while loading: its age and the ARA II stay as saved; a hand-picked state too.
    EXPECT_EQ(value(f, "HTA"), QStringLiteral("SI"));
    EXPECT_EQ(value(f, "EdadDxHTA"), QStringLiteral("55"));
    EXPECT_EQ(value(f, "cbARA2"), QStringLiteral("2"));
    EXPECT_TRUE(at<QWidget>(f, "FechaDxHTA")->isEnabled());
    EXPECT_EQ(value(f, "EstadoNutricional"), QStringLiteral("5"));
    // The saved zone onto its row; one the catalogue no longer has is dropped.
    EXPECT_EQ(order(dataset(f, "tbFisico"), "Codigo"), QStringLiteral("01,02,03"));
    EXPECT_EQ(order(dataset(f, "tbFisico"), "Resultado"), QStringLiteral(",BOCIO,"));
    EXPECT_EQ(labResult(f, 102), QStringLiteral("1.3"));
    // Loading wrote nothing back into the creatinine.
    EXPECT_EQ(value(f, "Creatinina"), QString());
    EXPECT_TRUE(at<QLabel>(f, "ValoradoAntFam")->isHidden());
}

TEST_F(Cron, TheViewEditsInASecondTabPrintsAndOpensTheHistory)
{
    reply("THospital.getNovedadDataDiabetes", datosForm({{"motivoconsulta", "CONTROL"}, {"peso", "70"}}));
    reply("THospital.getParamsFormDiabetes", cronParams(ingreso(), {registro(77, 15)}));
    picklists::installDouble(QStringLiteral("TfrmPatientAdmissionHist"));
    picklists::installDouble(QStringLiteral("TfrmClinicalHistoryFormsHlab"));
    TfrmBase* view = open(kCron, {"IngresoId=1520", "NovedadId=77", "Operacion=6"});
    EXPECT_FALSE(at<QWidget>(view, "pnAceptar")->isVisibleTo(view));
    EXPECT_TRUE(enabled(view, "acEditar"));

    ASSERT_TRUE(run(view, "acConsultas"));
    fd::processEvents();
    EXPECT_EQ(params(QStringLiteral("TfrmPatientAdmissionHist")), (QStringList{"IngresoId=1520", "HistoriaId=12"}));
    ASSERT_TRUE(run(view, "acLaboratorio"));
    fd::processEvents();
    EXPECT_EQ(params(QStringLiteral("TfrmClinicalHistoryFormsHlab")), QStringList{"HistoriaId=12"});

    reply("THospital.getNovedadConsultaImpr",
          Reply()
              .table("Empresa", {"EmpresaId:I", "NombreEmp", "Nit:S20"}, {{1, "CLINICA SAN RAFAEL", "900123456"}})
              .table("Detalle", {"NovedadId:I", "NombreProd", "Cantidad:F"}, {{77, "LOSARTAN 50 MG", 60.0}}));
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    const bool printed = fd::trigger(view, QStringLiteral("acPreliminar"));
    report::ReportUi::setInstance(nullptr);
    ASSERT_TRUE(printed);
    EXPECT_EQ(lastParams("THospital.getNovedadConsultaImpr"), (QStringList{"IngresoId=1520", "NovedadId=77"}));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONHTA2"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion", "Fisico", "EduSalud",
                                                       "Habitos", "Ordenes", "Laboratorio"}));

    // "Modificar Atención": this class again, under this module's name, for the record.
    permisos(QStringLiteral("RUN=S,MED=S,DSG=S"));
    ASSERT_TRUE(run(view, "acEditar"));
    fd::processEvents();
    EXPECT_EQ(programsAsked().contains(QStringLiteral("MORBIDITYFORMS.BPL")), true);
    EXPECT_EQ(params(kCron), (QStringList{"IngresoId=1520", "NovedadId=77", "Operacion=1"}));
}

TEST_F(Cron, AClosedAdmissionGivesNoEditCopyAndNoDesignWithoutItsRight)
{
    permisos(QStringLiteral("RUN=S,MED=S"));
    reply("THospital.getNovedadDataDiabetes", datosForm({{"motivoconsulta", "CONTROL"}}));
    reply("THospital.getParamsFormDiabetes", cronParams(ingreso({{"Estado", "CE"}}), {registro(77, 15)}));
    TfrmBase* closed = open(kCron, {"IngresoId=1520", "NovedadId=77", "Operacion=6"});
    EXPECT_FALSE(enabled(closed, "acEditar"));
    EXPECT_FALSE(enabled(closed, "acDiseno"));
    EXPECT_TRUE(enabled(closed, "acPreliminar"));
}

TEST_F(Cron, LoadingTheModuleRegistersTheConsultationAsAnEventForm)
{
    TfrmBase* f = openNew();
    f->Close(mrCancel);
    fd::processEvents();
    EXPECT_TRUE(FormRegistry::isRegistered(kCron));
    EXPECT_TRUE(FormRegistry::isEventForm(kCron));
}

} // namespace
} // namespace mbf
