// The consultation's own content: a new record's pre-filling, the display and answer
// rules, the save's checks in their order, the anthropometric calculators as the
// measures are typed, the chart links, the orders and SOAT prints and the notes docked
// in view mode.
#include "health/patientadmission/tests/ConsultationFixture.h"

#include "platform/report/Report.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QToolButton>

namespace padm {
namespace {

const QStringList kCurvaColumns = {"GraficaId:S5", "ParamId:F",   "Valorprm1:F", "Valorprm2:F", "Valorprm3:F",
                                   "Valorprm4:F",  "Valorprm5:F", "Valorprm6:F", "Valorprm7:F"};

// The curves of a girl of 30 months (P/T at 90 cm, the rest at 30 months) and the
// pregnancy curve at 20 weeks.
QByteArray curvasNina()
{
    return Reply().table("result", kCurvaColumns,
                         {{"C25", 90, 10.0, 10.8, 11.7, 12.6, 13.6, 14.7, 15.9},
                          {"I25", 30, 12.4, 13.3, 14.3, 15.4, 16.6, 18.0, 19.6},
                          {"T25", 30, 81.0, 84.5, 88.0, 91.5, 95.0, 98.5, 102.0},
                          {"P25", 30, 9.0, 10.0, 11.2, 12.5, 14.0, 15.7, 17.5},
                          {"F05", 30, 44.0, 45.3, 46.6, 47.9, 49.2, 50.5, 51.8},
                          {"G01", 20, 20.0, 25.0, 30.0, 0, 0, 0, 0}});
}

// Born 30 months before the admission (2021-08-30 to 2024-03-01: 914 days).
const QDateTime kNina = dateTime(2021, 8, 30);

class ConsultationContent : public Consultation {
protected:
    static QString value(QObject* form, const char* name)
    {
        return DataEditor::of(at<QWidget>(form, QString::fromLatin1(name)))->editValue().toString();
    }
    static void set(QObject* form, const char* name, const QVariant& v)
    {
        EXPECT_EQ(typeInto(form, QString::fromLatin1(name), v), QString()) << name;
    }
    static bool shown(QObject* form, const char* name)
    {
        // Shown by the form's rules (its page may be another than the current one).
        return !at<QWidget>(form, QString::fromLatin1(name))->isHidden();
    }
    // The names of the ticked markers among these.
    static QStringList ticked(QObject* form, std::initializer_list<const char*> names)
    {
        QStringList out;
        for (const char* n : names)
            if (value(form, n) == QLatin1String("S"))
                out << QString::fromLatin1(n);
        return out;
    }
    // A new consultation ready to save but for what the test leaves out.
    TfrmBase* openComplete(const QVariantMap& ingreso = {})
    {
        replyParams(hubIngreso(ingreso), {});
        TfrmBase* cons = openCons({"IngresoId=1520", "Operacion=0"});
        completar(cons);
        EXPECT_EQ(choose(cons, "TipoDiagnostico", QStringLiteral("2")), QString());
        return cons;
    }
    static void close(TfrmBase* form)
    {
        form->Close(mrCancel);
        fd::processEvents();
    }
};

TEST_F(ConsultationContent, ANewConsultationLayersTheProgrammeTheAdmissionAndThePreviousConsultation)
{
    reply("THospital.getProgramaPyPIngreso",
          Reply().table("result", {"Finalidad:S2", "CausaExt:S2", "Diagnostico:S10", "NombreDiag", "TipoDiagId:S1"},
                        {{"07", "01", "Z001", "CONTROL DE SALUD", "1"}}));
    reply("THospital.getIngresoData", datosForm({{"temperatura", "37"}, {"peso", "60"}, {"talla", "160"},
                                                 {"motivoconsulta", "DOLOR"}}));
    reply("THospital.getHistoriaData", datosForm({{"temperatura", "38"}, {"peso", "61"}, {"presionarts", "120"},
                                                  {"fetocardia", "140"}, {"perimetrocefalico", "50"},
                                                  {"motivoconsulta", "CONTROL"}}));
    TfrmBase* cons = openCons({"IngresoId=1520", "NovedadIn=77", "ItemId=3", "Operacion=0"});
    EXPECT_EQ(lastParams("THospital.getProgramaPyPIngreso"), (QStringList{"IngresoId=1520", "NovedadId=77", "ItemId=3"}));
    EXPECT_EQ(value(cons, "FinalidadConsulta"), QStringLiteral("07"));
    EXPECT_EQ(value(cons, "CausaExtConsulta"), QStringLiteral("01"));
    EXPECT_EQ(value(cons, "DiagnosticoPpal"), QStringLiteral("Z001"));
    EXPECT_EQ(at<Label>(cons, "NomDiagnosticoPpal")->text(), QStringLiteral("CONTROL DE SALUD"));
    EXPECT_EQ(value(cons, "TipoDiagnostico"), QStringLiteral("1"));
    // The previous consultation wins; the signs are taken again, weight and height kept.
    EXPECT_EQ(value(cons, "MotivoConsulta"), QStringLiteral("CONTROL"));
    EXPECT_EQ(value(cons, "Peso"), QStringLiteral("61"));
    EXPECT_EQ(value(cons, "Talla"), QStringLiteral("160"));
    for (const char* medida : {"Temperatura", "PresionArtS", "Fetocardia", "PerimetroCefalico"})
        EXPECT_EQ(value(cons, medida), QStringLiteral("0")) << medida;
    EXPECT_EQ(value(cons, "CancerCervix"), QString());   // a woman answers it
    EXPECT_EQ(text(dataset(cons, "tbFisico"), "Resultado"), QStringLiteral("NORMOCEFALO"));
    close(cons);

    // A man of the outpatient service: the admission's last signs, the default finality
    // and cause, and no cervix.
    reply("THospital.getProgramaPyPIngreso", Reply().table("result", {"Finalidad:S2"}, {}));
    reply("THospital.getParamsFormConsulta",
          formParams(hubIngreso({{"SexoMF", "M"}, {"TipoSerOt", "A"}, {"TipoSerId", "E"}}), {}, dateTime(2024, 3, 1, 9, 0), 0,
                     {{80.0, 175.0, 26.12, 36.5, 70.0, 16.0, 120.0, 80.0}}));
    cons = openCons({"IngresoId=1520", "Operacion=0"});
    EXPECT_EQ(value(cons, "FinalidadConsulta"), QStringLiteral("10"));
    EXPECT_EQ(value(cons, "CausaExtConsulta"), QStringLiteral("13"));
    EXPECT_EQ(value(cons, "CancerCervix"), QStringLiteral("NA"));
    const std::pair<const char*, const char*> signos[] = {
        {"Peso", "80"},           {"Talla", "175"},          {"IMC", "26.12"},       {"Temperatura", "36.5"},
        {"FrecuenciaCard", "70"}, {"FrecuenciaResp", "16"}, {"PresionArtS", "120"}, {"PresionArtD", "80"}};
    for (const auto& [control, expected] : signos)
        EXPECT_EQ(value(cons, control), QString::fromLatin1(expected)) << control;
    close(cons);
}

TEST_F(ConsultationContent, TheSectionsFollowTheServiceSexAndAgeAndTheAnswersGiven)
{
    TfrmBase* cons = openCons({"IngresoId=1520", "Operacion=0"});
    // An emergency: no nutrition page, the "no signs" box; a woman of 33.
    EXPECT_FALSE(at<TabSheet>(cons, "tsNutricional")->TabVisible());
    EXPECT_TRUE(shown(cons, "chSinSignos"));
    EXPECT_FALSE(shown(cons, "SinSignos"));
    EXPECT_TRUE(shown(cons, "gbGestacion"));
    EXPECT_TRUE(at<QWidget>(cons, "CancerCervix")->isEnabled());
    EXPECT_FALSE(at<QWidget>(cons, "gbMenor2")->isEnabled());

    // The external cause shows the violence group ("13", the default, hides it).
    EXPECT_FALSE(shown(cons, "GrupoViolencia"));
    for (const auto& [causa, violencia] : {std::pair{"02", true}, std::pair{"13", false},
                                           std::pair{"01", false}}) {
        EXPECT_EQ(choose(cons, "CausaExtConsulta", QString::fromLatin1(causa)), QString());
        EXPECT_EQ(shown(cons, "GrupoViolencia"), violencia) << causa;
        EXPECT_EQ(shown(cons, "lbSeparador2"), violencia) << causa;
    }

    set(cons, "ActivarRuta", "SI");
    EXPECT_TRUE(at<QWidget>(cons, "ActivarRutaNotas")->isEnabled());
    set(cons, "Alergico", "SI");
    set(cons, "AntAlergicos", "PENICILINA");
    set(cons, "Alergico", "NO");
    EXPECT_EQ(value(cons, "AntAlergicos"), QString());
    EXPECT_FALSE(at<QWidget>(cons, "AntAlergicos")->isEnabled());

    // The gestations leave out live and dead births and macrosomic ones; an empty count gives 0.
    const std::pair<const char*, int> conteos[] = {{"PartosNormal", 2}, {"Cesarias", 1},    {"Abortos", 1},
                                                   {"Ectopicos", 0},    {"PartosVivos", 3}, {"PartosMuertos", 4},
                                                   {"Mortinatos", 1},   {"Macrosomicos", 2}};
    for (const auto& [name, n] : conteos)
        set(cons, name, n);
    EXPECT_EQ(value(cons, "Gestaciones"), QStringLiteral("5"));
    set(cons, "Abortos", QVariant());
    EXPECT_EQ(value(cons, "Gestaciones"), QStringLiteral("0"));

    set(cons, "LactanciaMaterna", "E");
    EXPECT_EQ(at<QLabel>(cons, "lbTiempoLactancia")->text(), QStringLiteral("Número Días :"));
    set(cons, "LactanciaMaterna", "C");
    EXPECT_EQ(at<QLabel>(cons, "lbTiempoLactancia")->text(), QStringLiteral("Número Meses :"));
    close(cons);

    // An outpatient boy under two: the nutrition page, the teleconsultation box, the
    // breastfeeding group, no gestations.
    replyParams(hubIngreso({{"SexoMF", "M"}, {"TipoSerId", "E"}, {"FechaNac", dateTime(2023, 1, 10)}}), {});
    cons = openCons({"IngresoId=1520", "Operacion=0"});
    EXPECT_TRUE(at<TabSheet>(cons, "tsNutricional")->TabVisible());
    EXPECT_FALSE(shown(cons, "chSinSignos"));
    EXPECT_TRUE(shown(cons, "SinSignos"));
    EXPECT_FALSE(shown(cons, "gbGestacion"));
    EXPECT_FALSE(at<QWidget>(cons, "CancerCervix")->isEnabled());
    EXPECT_TRUE(at<QWidget>(cons, "gbMenor2")->isEnabled());
    close(cons);
}

TEST_F(ConsultationContent, AZoneTurnedAbnormalLosesItsDefaultFindingAndNormalTakesItBack)
{
    TfrmBase* cons = openCons({"IngresoId=1520", "Operacion=0"});
    TClientDataSet* fisico = dataset(cons, "tbFisico");
    auto marcar = [&](const char* codigo, const char* indicador) {
        ASSERT_TRUE(fisico->Locate(QStringLiteral("Codigo"), QString::fromLatin1(codigo)));
        fisico->Edit();
        fisico->FieldByName(QStringLiteral("Indicador"))->SetValue(QString::fromLatin1(indicador));
        fisico->Post();
    };
    marcar("Z01", "NO");
    EXPECT_EQ(text(fisico, "Resultado"), QString());
    marcar("Z01", "SI");
    EXPECT_EQ(text(fisico, "Resultado"), QStringLiteral("NORMOCEFALO"));
    // A typed annotation stays both ways.
    fisico->Edit();
    fisico->FieldByName(QStringLiteral("Resultado"))->SetValue(QStringLiteral("MASA OCCIPITAL"));
    fisico->Post();
    marcar("Z01", "NO");
    marcar("Z01", "SI");
    EXPECT_EQ(text(fisico, "Resultado"), QStringLiteral("MASA OCCIPITAL"));
    // A zone whose default is its name gets nothing.
    marcar("Z02", "NO");
    marcar("Z02", "SI");
    EXPECT_EQ(text(fisico, "Resultado"), QString());
    close(cons);
}

TEST_F(ConsultationContent, TheChecksStopTheSaveInTheirOrder)
{
    struct Case {
        const char* control;
        QVariant typed;
        const char* message;
    } cases[] = {
        {"EstadoConciencia", QVariant(), "No se ha especificado el estado de Conciencia"},
        {"MotivoConsulta", QVariant(), "No se ha especificado el motivo de la Consulta"},
        {"FinalidadConsulta", QVariant(), "No se ha especificado la finalidad de la consulta"},
        {"CausaExtConsulta", QVariant(), "No se ha especificado la causa externa de la consulta"},
        {"DiagnosticoPpal", QVariant(), "No se ha especificado el diagnóstico principal"},
        {"TipoDiagnostico", QVariant(), "No se ha especificado el tipo de diagnóstico principal"},
        {"CausaExtConsulta", "02", "No se ha especificado la Fecha y Hora de la ocurrencia del Evento"},
        {"Alergico", QVariant(), "No se ha especificado si el paciente es alérgico"},
        {"Alergico", "SI", "No se ha especificado el antecedente alergico"},
        {"chSinSignos", "NO", "No se ha especificado un valor para el PESO (en kgs)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        TfrmBase* cons = openComplete();
        if (c.typed.isValid())
            set(cons, c.control, c.typed);
        else
            DataEditor::of(at(cons, QString::fromLatin1(c.control)))->setEditValue(c.typed);
        EXPECT_EQ(accept(cons), QString::fromUtf8(c.message));
        close(cons);
    }
    EXPECT_TRUE(calls("THospital.guardarNovedadConsulta").isEmpty());

    // The violence group's three, once its date is given.
    TfrmBase* cons = openComplete();
    EXPECT_EQ(choose(cons, "CausaExtConsulta", QStringLiteral("02")), QString());
    set(cons, "FechaOcurrencia", dateTime(2024, 2, 29));
    EXPECT_EQ(accept(cons), QStringLiteral("No se ha especificado el sitio de la ocurrencia del Evento"));
    set(cons, "SitioOcurrencia", "VIA PUBLICA");
    EXPECT_EQ(accept(cons), QStringLiteral("No se ha especificado la causa de la atención"));
    set(cons, "CausaAtencion", "CHOQUE");
    set(cons, "FechaOcurrenciaHora", QTime(22, 15));
    EXPECT_EQ(accept(cons), QString());
    // The date goes with the time of its box.
    const StandInRequest saved = calls("THospital.guardarNovedadConsulta").last();
    QVariantMap datos;
    for (const QVariantMap& row : formdriver::tableRows(saved.param(QStringLiteral("DatosForm"))))
        datos.insert(row.value("NombreVar").toString(), row.value("ValorStr"));
    EXPECT_EQ(datos.value("fechaocurrenciahora").toString(), QStringLiteral("22:15"));
    EXPECT_EQ(datos.value("fechaocurrencia").toString(), QStringLiteral("29/02/2024"));
}

TEST_F(ConsultationContent, TheSignsAskedFollowTheServiceTheBoxAndTheAge)
{
    struct Case {
        const char* servicio;
        QDateTime nacimiento;
        const char* box;   // ticked
        bool signs;        // all typed but the pressures
        const char* message;
    } cases[] = {
        {"U", dateTime(1990, 5, 10), "chSinSignos", false, ""},
        {"U", dateTime(1990, 5, 10), nullptr, false, "No se ha especificado un valor para el PESO (en kgs)"},
        {"E", dateTime(1990, 5, 10), "SinSignos", false, ""},
        {"E", dateTime(1990, 5, 10), "chSinSignos", false, "No se ha especificado un valor para el PESO (en kgs)"},
        {"U", dateTime(2009, 6, 1), nullptr, true, ""},   // 14 years: no pressure asked
        {"U", dateTime(2008, 6, 1), nullptr, true, "No se ha especificado un valor para la Presión Arterial (Sístole)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.servicio) + " " + (c.box ? c.box : "-") + " " + s(c.nacimiento.toString()));
        TfrmBase* cons = openComplete({{"TipoSerId", c.servicio}, {"FechaNac", c.nacimiento}});
        set(cons, "chSinSignos", "NO");
        if (c.box)
            set(cons, c.box, "SI");
        if (QString::fromLatin1(c.servicio) == QLatin1String("E"))
            EXPECT_EQ(choose(cons, "ProgramaSAN", QStringLiteral("1")), QString());
        if (c.signs)
            for (const auto& [name, v] : {std::pair{"Peso", 50}, std::pair{"Talla", 160}, std::pair{"Temperatura", 37},
                                          std::pair{"FrecuenciaCard", 80}, std::pair{"FrecuenciaResp", 18}})
                set(cons, name, v);
        EXPECT_EQ(accept(cons), QString::fromUtf8(c.message));
        if (*c.message)
            close(cons);
    }
}

TEST_F(ConsultationContent, AnAbnormalSystemNeedsItsAnnotationAndTheWeeksAtBirthAValidValue)
{
    TfrmBase* cons = openComplete();
    TClientDataSet* sistema = dataset(cons, "tbSistema");
    ASSERT_TRUE(sistema->Locate(QStringLiteral("Codigo"), QStringLiteral("S02")));
    sistema->Edit();
    sistema->FieldByName(QStringLiteral("Indicador"))->SetValue(QStringLiteral("NO"));
    sistema->Post();
    sistema->First();
    EXPECT_EQ(accept(cons),
              QStringLiteral("No se ha especificado una anotación para el sistema RESPIRATORIO, encontrado como ANORMAL"));
    EXPECT_EQ(at<PageControl>(cons, "pcAtencion")->ActivePage(), at(cons, "tsSistema"));
    auto* grid = at<GridView>(cons, "tvSistema");
    EXPECT_NE(grid->activeEditor(), nullptr);
    EXPECT_EQ(grid->focusedColumn()->FieldName(), QStringLiteral("Resultado"));
    EXPECT_TRUE(calls("THospital.guardarNovedadConsulta").isEmpty());
    close(cons);

    // The weeks of gestation at birth, on the nutrition page of an outpatient.
    const std::pair<QVariant, const char*> semanas[] = {
        {46, "El valor especificado en semanas de Gestación no es un valor válido"},
        {-1, "No se ha especificado las semanas de gestación al Nacer"},
        {45, ""},
        {0, ""},
    };
    for (const auto& [valor, message] : semanas) {
        SCOPED_TRACE(valor.toString().toStdString());
        cons = openComplete({{"TipoSerId", "E"}, {"FechaNac", dateTime(2023, 1, 10)}});
        set(cons, "SinSignos", "SI");
        EXPECT_EQ(choose(cons, "ProgramaSAN", QStringLiteral("1")), QString());
        DataEditor::of(at(cons, "SemGestacionNacer"))->setEditValue(valor);
        EXPECT_EQ(accept(cons), QString::fromUtf8(message));
        if (*message)
            close(cons);
    }
}

TEST_F(ConsultationContent, TheMeasuresAreClassifiedAsTheyAreTyped)
{
    reply("THospital.getParamsGrafCyDxSexoMF", curvasNina());
    replyParams(hubIngreso({{"TipoSerId", "E"}, {"FechaNac", kNina}}), {});
    TfrmBase* cons = openCons({"IngresoId=1520", "Operacion=0"});
    EXPECT_TRUE(calls("THospital.getParamsGrafCyDxSexoMF").isEmpty());   // not before the first measure
    set(cons, "Peso", 13);
    set(cons, "Talla", 90);
    EXPECT_EQ(value(cons, "IMC"), QStringLiteral("16.05"));
    EXPECT_EQ(ticked(cons, {"PTRg45", "ClasPTRg45", "IMCRg4", "ClasIMCRg4", "TERg3", "ClasTERg3", "PERg3", "ClasPERg3"}).size(), 8);
    EXPECT_EQ(value(cons, "PesoPT"), QStringLiteral("13"));
    EXPECT_EQ(value(cons, "TallaTE"), QStringLiteral("90"));
    EXPECT_EQ(value(cons, "IMCE"), QStringLiteral("16.05"));
    EXPECT_EQ(at<Label>(cons, "EdadPT")->text(), QStringLiteral("30 Meses"));
    EXPECT_TRUE(shown(cons, "gIMCMenorA5"));
    EXPECT_FALSE(shown(cons, "gIMCMayor18"));
    EXPECT_TRUE(shown(cons, "lbGraficaIMC"));

    // Exactly +3 SD for the height: obesity; the curves are not asked again.
    set(cons, "Peso", 15.9);
    EXPECT_EQ(ticked(cons, {"PTRg8", "PTRg7", "PTRg45", "ClasPTRg8"}), (QStringList{"PTRg8", "ClasPTRg8"}));
    set(cons, "Peso", 10.0);
    EXPECT_EQ(ticked(cons, {"PTRg2", "PTRg1", "ClasPTRg2"}), (QStringList{"PTRg2", "ClasPTRg2"}));
    // A height the curves do not hold leaves P/T unmarked.
    set(cons, "Talla", 90.3);
    EXPECT_TRUE(ticked(cons, {"PTRg8", "PTRg7", "PTRg6", "PTRg45", "PTRg3", "PTRg2", "PTRg1"}).isEmpty());
    // Clearing the weight: no index, the markers as they were.
    set(cons, "Talla", 90);
    set(cons, "Peso", QVariant());
    EXPECT_EQ(value(cons, "IMC"), QStringLiteral("0"));
    EXPECT_EQ(ticked(cons, {"PTRg2"}), QStringList{"PTRg2"});
    set(cons, "PerimetroCefalico", 45.3);
    EXPECT_EQ(value(cons, "PerimetroCef"), QStringLiteral("45.3"));
    EXPECT_EQ(ticked(cons, {"PCERg1", "PCERg2", "PCERg3", "ClasPCERg2"}), (QStringList{"PCERg2", "ClasPCERg2"}));
    EXPECT_EQ(lastParams("THospital.getParamsGrafCyDxSexoMF"), QStringList{"Sexo=F"});
    EXPECT_EQ(calls("THospital.getParamsGrafCyDxSexoMF").size(), 1);
    close(cons);
}

TEST_F(ConsultationContent, AnAdultsAndAPregnantWomansIndexHaveTheirOwnGroups)
{
    reply("THospital.getParamsGrafCyDxSexoMF", curvasNina());
    TfrmBase* cons = openCons({"IngresoId=1520", "Operacion=0"});
    set(cons, "Peso", 70);
    set(cons, "Talla", 175);
    EXPECT_EQ(value(cons, "IMC"), QStringLiteral("22.86"));
    EXPECT_EQ(ticked(cons, {"IMCRg1Mayor18", "IMCRg2Mayor18", "IMCRg3Mayor18", "ClasIMCRg2Mayor18"}),
              (QStringList{"IMCRg2Mayor18", "ClasIMCRg2Mayor18"}));
    EXPECT_TRUE(shown(cons, "gIMCMayor18"));
    EXPECT_FALSE(shown(cons, "lbGraficaIMC"));

    // Pregnant at 20 weeks: the pregnancy classes only.
    set(cons, "SemGestacion", 20);
    set(cons, "Gestante", "SI");
    set(cons, "Peso", 60);
    set(cons, "Talla", 160);
    EXPECT_EQ(ticked(cons, {"ClasIMCGest4", "ClasIMCGest5", "ClasIMCGest6", "IMCRg2Mayor18"}), QStringList{"ClasIMCGest5"});
    EXPECT_TRUE(shown(cons, "gClasGestantes"));
    EXPECT_FALSE(shown(cons, "gIMCMayor18"));
    EXPECT_FALSE(shown(cons, "gClasMayor18"));
    close(cons);

    // Without a sex nothing is asked and nothing ticked.
    replyParams(hubIngreso({{"SexoMF", ""}}), {});
    const int asked = int(calls("THospital.getParamsGrafCyDxSexoMF").size());
    cons = openCons({"IngresoId=1520", "Operacion=0"});
    set(cons, "Peso", 70);
    set(cons, "Talla", 175);
    EXPECT_EQ(int(calls("THospital.getParamsGrafCyDxSexoMF").size()), asked);
    EXPECT_TRUE(ticked(cons, {"IMCRg2Mayor18", "ClasIMCRg2Mayor18"}).isEmpty());
    close(cons);

    // A saved record opens with its own markers and asks for no curves.
    replyParams(hubIngreso(), {registro(501, 15, dateTime(2024, 3, 1, 8, 0))});
    reply("THospital.getNovedadDataConsulta",
          datosForm({{"peso", "90"}, {"talla", "175"}, {"imc", "29.39"}, {"imcrg3mayor18", "S"}, {"clasimcrg3mayor18", "S"}}));
    for (const char* modo : {"Operacion=1", "Operacion=6"}) {
        cons = openCons({"IngresoId=1520", "NovedadId=501", modo});
        EXPECT_EQ(ticked(cons, {"IMCRg3Mayor18", "IMCRg2Mayor18"}), QStringList{"IMCRg3Mayor18"}) << modo;
        EXPECT_EQ(value(cons, "IMC"), QStringLiteral("29.39"));
        close(cons);
    }
    EXPECT_EQ(int(calls("THospital.getParamsGrafCyDxSexoMF").size()), asked);
}

TEST_F(ConsultationContent, AChartLinkOpensTheGrowthChartWithTheNewRecordsPoint)
{
    reply("THospital.getParamsGrafCyDxSexoMF", curvasNina());
    replyParams(hubIngreso({{"TipoSerId", "E"}, {"FechaNac", kNina}}), {});
    TfrmBase* cons = openCons({"IngresoId=1520", "Operacion=0"});
    set(cons, "Peso", 13);
    set(cons, "Talla", 90);
    set(cons, "PerimetroCefalico", 46);
    int filas = -1;
    shell->onModal(QStringLiteral("TfrmCareRouteFormsPrimGrfc"), [&](TfrmBase&) { filas = dataset(cons, "tbDatoGrf")->RecordCount(); });
    struct Case {
        const char* link;
        const char* library;
        int grafica;
        double perimetro;
    } cases[] = {{"lbGraficaPT", "CAREROUTEFORMS.BPL", 0, 46}, {"lbGraficaTE", "CLINICALHISTORYFORMS.BPL", 1, 0},
                 {"lbGraficaIMC", "CAREROUTEFORMS.BPL", 3, 46}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        fd::click(at<QWidget>(cons, QString::fromLatin1(c.link)));
        fd::processEvents();
        const fd::TestShell::Request* r = request(QStringLiteral("TfrmCareRouteFormsPrimGrfc"));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->kind, fd::TestShell::Request::Created);
        EXPECT_EQ(r->library, QString::fromLatin1(c.library));
        EXPECT_EQ(r->params, (QStringList{"HistoriaId=12", "EdadMM=30", "Datos", "GraficaId=" + QString::number(c.grafica)}));
        EXPECT_EQ(filas, 1);
        TClientDataSet* datos = dataset(cons, "tbDatoGrf");
        EXPECT_EQ(datos->FieldByName(QStringLiteral("FechaReg"))->AsDateTime(), dateTime(2024, 3, 1));
        EXPECT_EQ(datos->FieldByName(QStringLiteral("Peso"))->AsFloat(), 13);
        EXPECT_EQ(datos->FieldByName(QStringLiteral("IMC"))->AsFloat(), 16.05);
        EXPECT_EQ(datos->FieldByName(QStringLiteral("ParamId"))->AsFloat(), 30);
        EXPECT_EQ(datos->FieldByName(QStringLiteral("Perimetrocefalico"))->AsFloat(), c.perimetro);
    }
    close(cons);

    // A saved record's point is the history's already.
    replyParams(hubIngreso({{"TipoSerId", "E"}, {"FechaNac", kNina}}), {registro(501, 15, dateTime(2024, 3, 1, 8, 0))});
    reply("THospital.getNovedadDataConsulta", datosForm({{"peso", "13"}}));
    cons = openCons({"IngresoId=1520", "NovedadId=501", "Operacion=1"});
    shell->onModal(QStringLiteral("TfrmCareRouteFormsPrimGrfc"), [&](TfrmBase&) { filas = dataset(cons, "tbDatoGrf")->RecordCount(); });
    fd::click(at<QWidget>(cons, "lbGraficaPE"));
    fd::processEvents();
    EXPECT_EQ(filas, 0);
    EXPECT_EQ(request(QStringLiteral("TfrmCareRouteFormsPrimGrfc"))->params.last(), QStringLiteral("GraficaId=4"));
    close(cons);
}

TEST_F(ConsultationContent, TheViewPrintsItsOrdersAndSoatOpensTheChartsAndDocksItsNotes)
{
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    reply("THospital.getNovedadConsultaImpr",
          Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}).table("Detalle", {"ProductoId:I"}, {}));
    reply("THospital.getPlanManejoDetImpr",
          Reply()
              .table("result", {"NovedadId:I", "GrupoSerId:S2", "NombreProd", "Descripcion:M", "NombreEsp"},
                     {{502, "01", "HEMOGRAMA", "", ""}})
              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    replyParams(hubIngreso(), {registro(501, 15, dateTime(2024, 3, 1, 8, 0))});
    for (const auto& [causa, soat] : {std::pair{"02", true}, std::pair{"13", false}}) {
        reply("THospital.getNovedadDataConsulta", datosForm({{"causaextconsulta", causa}}));
        TfrmBase* cons = openCons({"IngresoId=1520", "NovedadId=501", "Operacion=6"});
        EXPECT_EQ(shown(cons, "btImpSoat"), soat) << causa;
        close(cons);
    }
    TfrmBase* cons = openCons({"IngresoId=1520", "NovedadId=501", "Operacion=6"});
    EXPECT_TRUE(fd::find<QToolButton>(cons, QStringLiteral("dxBarButton4")));
    ASSERT_TRUE(fd::trigger(cons, QStringLiteral("acPrelOrden")));
    EXPECT_EQ(lastParams("THospital.getPlanManejoDetImpr"), (QStringList{"IngresoId=1520", "NovedadId=501"}));
    ASSERT_TRUE(fd::trigger(cons, QStringLiteral("acPrelSoat")));
    report::ReportUi::setInstance(nullptr);
    ASSERT_EQ(ui.entries.size(), 2u);
    EXPECT_EQ(ui.entries[0].design, QStringLiteral("PATIENTADMISSIONORDN"));
    EXPECT_EQ(ui.entries[1].design, QStringLiteral("PATIENTADMISSIONSOAT"));
    EXPECT_EQ(ui.entries[1].dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion", "Detalle"}));
    EXPECT_TRUE(calls("THospital.getNotaclinicaIngreso").isEmpty());   // the SOAT print has no notes

    ASSERT_TRUE(fd::trigger(cons, QStringLiteral("acGraficas")));
    const fd::TestShell::Request* graficas = request(QStringLiteral("TfrmPreventionFormsMen5Grfs"));
    ASSERT_TRUE(graficas);
    EXPECT_EQ(graficas->kind, fd::TestShell::Request::Opened);
    EXPECT_EQ(graficas->library, QStringLiteral("PREVENTIONFORMS.BPL"));
    EXPECT_EQ(graficas->params, QStringList{"HistoriaId=12"});
    EXPECT_TRUE(graficas->sameForm);

    // The notes of the record: a page of its own before the record's page, owned by it.
    const fd::TestShell::Request* notas = request(QStringLiteral("TfrmPatientAdmissionNots"));
    ASSERT_TRUE(notas);
    EXPECT_EQ(notas->params, (QStringList{"IngresoId=1520", "AtencionId=0", "TipoNovId=19", "NovedadId=501"}));
    EXPECT_FALSE(notas->hasFinish);
    QPointer<TfrmBase> docked = notas->form;
    ASSERT_FALSE(docked.isNull());
    auto* pages = at<PageControl>(cons, "pcAtencion");
    const int page = pages->indexOf(docked);
    ASSERT_GE(page, 0);
    EXPECT_EQ(pages->tabText(page), QStringLiteral("Anotación"));
    EXPECT_EQ(page + 1, pages->indexOf(at<QWidget>(cons, "tsAtencion")));
    EXPECT_EQ(pages->currentIndex(), 0);
    close(cons);
    EXPECT_TRUE(docked.isNull());

    // A new record docks none.
    auto notasPedidas = [this] {
        int n = 0;
        for (const auto& r : shell->requests())
            n += r.className == QLatin1String("TfrmPatientAdmissionNots");
        return n;
    };
    const int pedidas = notasPedidas();
    replyParams(hubIngreso(), {});
    cons = openCons({"IngresoId=1520", "Operacion=0"});
    EXPECT_EQ(notasPedidas(), pedidas);
    close(cons);
}

} // namespace
} // namespace padm
