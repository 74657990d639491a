// The early-childhood record's rules: what answers enable and clear, the relationship of
// older records, the supplements' flags, the family APGAR, what the child's age shows,
// the growth classes as the measures are typed, and the charts opened from the record.
#include "health/carerouteforms/tests/ChartProbe.h"
#include "health/carerouteforms/tests/ChildhoodFixture.h"

#include "health/carerouteforms/common/ChildhoodRecord.h"
#include "platform/widgets/Editors.h"

#include <QLabel>

namespace careroute {
namespace {

// The cut-off rows of getParamsGrafCyDxSexoMF: curve code, position, -3 .. +3.
QByteArray cortes(const QList<QVariantList>& rows)
{
    return Reply()
        .table("result",
               {"GraficaId:S5", "ParamId:F", "Valorprm1:F", "Valorprm2:F", "Valorprm3:F", "Valorprm4:F", "Valorprm5:F",
                "Valorprm6:F", "Valorprm7:F"},
               rows)
        .json();
}

// A boy of 30 months: weight for height at 75 and 65.0 / 65.5 cm, the rest at 30 months.
QList<QVariantList> cortesNino()
{
    return {{"C25", 75, 7.0, 7.6, 8.3, 9.1, 9.9, 10.8, 11.9},
            {"C25", 65.0, 5.9, 6.3, 6.8, 7.4, 8.1, 8.8, 9.6},
            {"C25", 65.5, 6.0, 6.4, 6.9, 7.5, 8.2, 8.9, 9.8},
            {"T25", 30, 81.0, 84.1, 87.1, 90.2, 93.2, 96.3, 99.3},
            {"I25", 30, 13.0, 14.0, 15.0, 16.0, 17.0, 18.0, 19.0},
            {"P25", 30, 9.6, 10.5, 11.5, 12.7, 14.0, 15.3, 16.9},
            {"F05", 30, 45.0, 46.3, 47.5, 48.7, 49.9, 51.1, 52.3}};
}

class ReglasPrimeraInfancia : public PrimeraInfancia {
protected:
    void SetUp() override
    {
        PrimeraInfancia::SetUp();
        reply("THospital.getParamsGrafCyDxSexoMF", cortes(cortesNino()));
    }
    static void set(TfrmBase* form, const char* name, const QVariant& v) { FormControls::setValue(at(form, name), v); }
    static bool enabled(TfrmBase* form, const char* name) { return at<QWidget>(form, QString::fromUtf8(name))->isEnabled(); }
    // Every flag of the anthropometric page.
    static QStringList todosMarcados(TfrmBase* form)
    {
        QStringList out;
        for (const char* p : {"PTRg", "TERg", "IMCRg", "PERg", "PCERg"})
            out += marcados(form, QString::fromLatin1(p));
        return out;
    }
};

TEST_F(ReglasPrimeraInfancia, AnswersEnableTheirFieldsAndOtherAnswersEmptyAndDisableThem)
{
    TfrmBase* form = open(kPInf, {"IngresoId=10"});
    // source, the answer that opens, the field, a value for it, the answer that closes,
    // what the field holds then.
    const struct {
        const char* source;
        const char* on;
        const char* target;
        QVariant typed;
        const char* off;
        const char* after;
    } cases[] = {
        {"ParentescoAcompanante", "OT", "CualAcompanante", QStringLiteral("ABUELA"), "MA", ""},
        {"DisFisicaI", "SI", "DiscpMot", QStringLiteral("2"), "NO", ""},
        {"DisSensorialI", "V", "DiscpVis", QStringLiteral("P"), "O", ""},
        {"DisSensorialI", "A", "DiscpAud", QStringLiteral("T"), "O", ""},
        {"Exclusiva", "SI", "DiasExclusiva", 20, "NO", "0"},
        {"Complementaria", "SI", "MesComplementaria", 4, "NO", "0"},
        {"Prematuro", "SI", "SemPrematuro", 34, "NO", "0"},
        {"ActivaRuta", "SI", "Remitea", QStringLiteral("PE"), "NO", ""},
        {"AnemiaDetect", "SI", "Hemoglobina", 10.5, "NO", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        EXPECT_FALSE(enabled(form, c.target));
        set(form, c.source, QString::fromLatin1(c.on));
        EXPECT_TRUE(enabled(form, c.target));
        set(form, c.target, c.typed);
        set(form, c.source, QString::fromLatin1(c.off));
        EXPECT_EQ(value(form, c.target), QString::fromLatin1(c.after));
        EXPECT_FALSE(enabled(form, c.target));
    }
    // "V" and "A" open one kind of sensory disability each; "O" neither.
    set(form, "DisSensorialI", QStringLiteral("V"));
    EXPECT_TRUE(enabled(form, "DiscpVis"));
    EXPECT_FALSE(enabled(form, "DiscpAud"));

    // Exclusive breastfeeding answers the complementary feeding, which closes its months.
    set(form, "Complementaria", QStringLiteral("SI"));
    set(form, "MesComplementaria", 3);
    set(form, "Exclusiva", QStringLiteral("SI"));
    EXPECT_EQ(value(form, "Complementaria"), QStringLiteral("NO"));
    EXPECT_EQ(value(form, "MesComplementaria"), QStringLiteral("0"));
    EXPECT_FALSE(enabled(form, "MesComplementaria"));
    EXPECT_TRUE(enabled(form, "DiasExclusiva"));

    // No anaemia: the level is cleared and the sample's date closes with the value.
    set(form, "AnemiaDetect", QStringLiteral("SI"));
    EXPECT_TRUE(enabled(form, "FechaTHemo"));
    EXPECT_TRUE(enabled(form, "NivelHemo"));
    set(form, "NivelHemo", QStringLiteral("2"));
    set(form, "AnemiaDetect", QStringLiteral("NO"));
    EXPECT_EQ(value(form, "NivelHemo"), QString());
    EXPECT_FALSE(enabled(form, "FechaTHemo"));
    EXPECT_FALSE(enabled(form, "NivelHemo"));
    closeForm(form);
}

TEST_F(ReglasPrimeraInfancia, AnOlderRecordsRelationshipIsReadBackIntoItsCode)
{
    openWith(nino(), {registro(77, 15, dateTime(2024, 3, 1, 8, 0))});
    const struct {
        const char* stored;
        const char* code;
        const char* cual;
    } cases[] = {
        {"MADRE", "MA", ""}, {"HERMANA", "HE", ""}, {" tio ", "TI", ""}, {"PA", "PA", ""},
        {"abuela", "OT", "abuela"}, {"", "OT", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        reply("THospital.getNovedadDataPrimeraInf",
              datosForm({{"motivoconsulta", "CONTROL"}, {"parentescoacompanante", QString::fromUtf8(c.stored)}}));
        TfrmBase* view = open(kPInf, {"IngresoId=10", "NovedadId=77", "Operacion=6"});
        EXPECT_EQ(value(view, "ParentescoAcompanante"), QString::fromLatin1(c.code));
        EXPECT_EQ(value(view, "CualAcompanante"), QString::fromLatin1(c.cual));
        closeForm(view);
    }
    // A new record's relationship stays the user's to choose (its check still applies).
    TfrmBase* nuevo = open(kPInf, {"IngresoId=10"});
    EXPECT_EQ(value(nuevo, "ParentescoAcompanante"), QString());
    closeForm(nuevo);
}

TEST_F(ReglasPrimeraInfancia, TheSuppliesAreYesOrNoAndNoneWaitsForEverySupplement)
{
    TfrmBase* form = open(kPInf, {"IngresoId=10"});
    set(form, "sumsulfatoferroso", 1);
    EXPECT_EQ(value(form, "SupHierro"), QStringLiteral("SI"));
    set(form, "sumsulfatoferroso", 16);
    EXPECT_EQ(value(form, "SupHierro"), QStringLiteral("NO"));
    set(form, "sumvitaminaa", 1);
    EXPECT_EQ(value(form, "SupVitaminaA"), QStringLiteral("SI"));
    set(form, "sumvitaminaa", QVariant());
    EXPECT_EQ(value(form, "SupVitaminaA"), QStringLiteral("NO"));
    // Five of six answered: none is not known yet.
    for (const char* s : {"SupCalcio", "SupZinc", "SupOtro"})
        set(form, s, QStringLiteral("NO"));
    EXPECT_EQ(value(form, "SupNinguno"), QString());
    set(form, "SumForCasero", 0);
    EXPECT_EQ(value(form, "SupForCasera"), QStringLiteral("NO"));
    EXPECT_EQ(value(form, "SupNinguno"), QStringLiteral("SI"));
    set(form, "SupZinc", QStringLiteral("SI"));
    EXPECT_EQ(value(form, "SupNinguno"), QStringLiteral("NO"));
    set(form, "SupCalcio", QVariant());
    EXPECT_EQ(value(form, "SupNinguno"), QString());
    closeForm(form);
}

TEST_F(ReglasPrimeraInfancia, TheFamilyApgarIsTotalledAsItIsAnswered)
{
    TfrmBase* form = open(kPInf, {"IngresoId=10"});
    for (int i = 1; i <= 4; ++i)
        set(form, QStringLiteral("ApgarP%1").arg(i).toLatin1().constData(), 4);
    EXPECT_EQ(value(form, "TotalApgarDF"), QStringLiteral("0"));
    set(form, "ApgarP5", 2);
    EXPECT_EQ(value(form, "TotalApgarDF"), QStringLiteral("18"));
    EXPECT_EQ(value(form, "ResultadoApgaDF"), QStringLiteral("Funcionalidad normal"));
    closeForm(form);
}

TEST_F(ReglasPrimeraInfancia, TheChildsAgeShowsItsHeaderDewormingCounsellingAndIndicatorLabels)
{
    // 2 years, 6 months and 3 days: deworming shown, counselling closed.
    openWith(nino({{"NombreBen", "SARA ROJAS"}, {"TipoDoc", "CC"}, {"NumeroNit", "1"}, {"SexoMF", "F"},
                   {"FechaNac", dateTime(2021, 8, 27)}}));
    TfrmBase* form = open(kPInf, {"IngresoId=10"});
    EXPECT_EQ(at<QLabel>(form, "lbPaciente")->text(), QStringLiteral("SARA ROJAS (CC-1)  Femenino DE 2a 6m 3d"));
    for (const char* name : {"Adesparacitacion", "DesparacitacionF", "lbDesparacitacionF"})
        EXPECT_FALSE(at<QWidget>(form, name)->isHidden()) << name;
    EXPECT_FALSE(enabled(form, "ConsejeriaLactancia"));
    EXPECT_FALSE(enabled(form, "lbConsejeriaLactancia"));
    EXPECT_EQ(at<QLabel>(form, "lbEdadTE")->text(), QStringLiteral("30 Meses"));
    EXPECT_EQ(at<QLabel>(form, "lbSexoPCE")->text(), QStringLiteral("Femenino"));
    closeForm(form);

    // 6 months: no deworming, counselling open.
    openWith(nino({{"FechaNac", dateTime(2023, 8, 25)}}));
    TfrmBase* bebe = open(kPInf, {"IngresoId=10"});
    for (const char* name : {"Adesparacitacion", "DesparacitacionF", "lbDesparacitacionF"})
        EXPECT_TRUE(at<QWidget>(bebe, name)->isHidden()) << name;
    EXPECT_TRUE(enabled(bebe, "ConsejeriaLactancia"));
    closeForm(bebe);
}

TEST_F(ReglasPrimeraInfancia, TheCurvesOfTheChildsAgeAreChosenAsTheMonthsCount)
{
    // Each curve's rows tell which one classed: the "02" curves above every value (lowest
    // band), the "25" ones below it (top band), "I18" around the index (+1 to +2).
    QList<QVariantList> rows{{"C02", 75, 20, 21, 22, 23, 24, 25, 26}, {"C25", 75, 1, 2, 3, 4, 5, 6, 7}};
    for (int m : {23, 24, 60})
        rows << QVariantList{"T02", m, 100, 101, 102, 103, 104, 105, 106} << QVariantList{"T25", m, 10, 11, 12, 13, 14, 15, 16}
             << QVariantList{"I02", m, 20, 21, 22, 23, 24, 25, 26} << QVariantList{"I25", m, 1, 2, 3, 4, 5, 6, 7}
             << QVariantList{"I18", m, 10, 11, 12, 13, 17, 18, 19} << QVariantList{"P02", m, 20, 21, 22, 23, 24, 25, 26}
             << QVariantList{"P25", m, 1, 2, 3, 4, 5, 6, 7};
    reply("THospital.getParamsGrafCyDxSexoMF", cortes(rows));
    const struct {
        QDateTime nacimiento, entrada;
        const char* months;
        QStringList flags;
    } cases[] = {
        // 730 days: 23 months.
        {dateTime(2022, 3, 1), dateTime(2024, 2, 29), "23 Meses", {"ClasPTRg1", "PTRg1", "ClasTERg1", "TERg1", "ClasIMCRg4",
                                                                   "IMCRg4", "ClasPERg1", "PERg1"}},
        {dateTime(2022, 3, 1), dateTime(2024, 3, 1), "24 Meses", {"ClasPTRg8", "PTRg8", "ClasTERg3", "TERg3", "ClasIMCRg7",
                                                                  "IMCRg7", "ClasPERg4", "PERg4"}},
        // From five years: no weight for height.
        {dateTime(2019, 3, 1), dateTime(2024, 3, 1), "60 Meses", {"ClasTERg3", "TERg3", "ClasIMCRg5", "IMCRg5", "ClasPERg4",
                                                                  "PERg4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.months);
        openWith(nino({{"FechaNac", c.nacimiento}, {"FechaEnt", c.entrada}}));
        TfrmBase* form = open(kPInf, {"IngresoId=10"});
        EXPECT_EQ(at<QLabel>(form, "lbEdadTE")->text(), QString::fromLatin1(c.months));
        EXPECT_EQ(typeInto(form, "Peso", 10), QString());
        EXPECT_EQ(typeInto(form, "Talla", 75), QString());
        EXPECT_EQ(todosMarcados(form), c.flags);
        closeForm(form);
    }
}

TEST_F(ReglasPrimeraInfancia, TheMeasuresAreClassedAgainstTheCurvesReadOnceForTheChildsSex)
{
    TfrmBase* form = open(kPInf, {"IngresoId=10"});
    // The weight alone: no index, no class; the curves are not asked yet.
    EXPECT_EQ(typeInto(form, "Peso", 10), QString());
    EXPECT_EQ(value(form, "IMC"), QStringLiteral("0"));
    EXPECT_EQ(todosMarcados(form), QStringList());
    EXPECT_TRUE(calls("THospital.getParamsGrafCyDxSexoMF").isEmpty());

    EXPECT_EQ(typeInto(form, "Talla", 75), QString());
    EXPECT_EQ(value(form, "IMC"), QStringLiteral("17.78"));
    EXPECT_EQ(value(form, "IMCE"), QStringLiteral("17.78"));
    EXPECT_EQ(value(form, "PesoPT"), QStringLiteral("10"));
    EXPECT_EQ(value(form, "TallaTE"), QStringLiteral("75"));
    // 10 kg at 75 cm: +1 to +2; 75 cm at 30 months: below -2; 17.78: +1 to +2; 10 kg: below -2.
    EXPECT_EQ(todosMarcados(form), (QStringList{"ClasPTRg6", "PTRg6", "ClasTERg1", "TERg1", "ClasIMCRg5", "IMCRg5",
                                                "ClasPERg1", "PERg1"}));
    // On the +3 line: the top band.
    EXPECT_EQ(typeInto(form, "Peso", 11.9), QString());
    EXPECT_EQ(marcados(form, QStringLiteral("PTRg")), (QStringList{"ClasPTRg8", "PTRg8"}));
    // A band change leaves only the new pair.
    EXPECT_EQ(typeInto(form, "Peso", 9.0), QString());
    EXPECT_EQ(marcados(form, QStringLiteral("PTRg")), (QStringList{"ClasPTRg45", "PTRg45"}));
    // A height between two rows: no weight-for-height row, so no band.
    EXPECT_EQ(typeInto(form, "Talla", 65.3), QString());
    EXPECT_EQ(marcados(form, QStringLiteral("PTRg")), QStringList());
    EXPECT_EQ(typeInto(form, "Talla", 65.5), QString());
    EXPECT_EQ(marcados(form, QStringLiteral("PTRg")), (QStringList{"ClasPTRg7", "PTRg7"}));

    EXPECT_EQ(typeInto(form, "PerimetroCefalico", 46), QString());
    EXPECT_EQ(value(form, "PerimetroCef"), QStringLiteral("46"));
    EXPECT_EQ(marcados(form, QStringLiteral("PCERg")), (QStringList{"ClasPCERg1", "PCERg1"}));
    EXPECT_EQ(typeInto(form, "PerimetroCefalico", 48), QString());
    EXPECT_EQ(marcados(form, QStringLiteral("PCERg")), (QStringList{"ClasPCERg2", "PCERg2"}));

    // Read once, for the boy.
    ASSERT_EQ(calls("THospital.getParamsGrafCyDxSexoMF").size(), 1);
    EXPECT_EQ(lastParams("THospital.getParamsGrafCyDxSexoMF"), QStringList{"Sexo=M"});
    closeForm(form);
}

TEST_F(ReglasPrimeraInfancia, AMeasureTakenBackLeavesNoBandOfItsIndicators)
{
    // 10 kg at 75 cm and a head of 46 cm band every indicator; each measure then taken
    // back to 0 or below leaves its indicators' flags at "N" and the others as they were.
    const QStringList peso{"ClasPTRg6", "PTRg6", "ClasTERg1", "TERg1", "ClasIMCRg5", "IMCRg5", "ClasPERg1", "PERg1"};
    const QStringList cabeza{"ClasPCERg1", "PCERg1"};
    const struct {
        const char* medida;
        double valor;
        QStringList quedan;
    } casos[] = {
        {"Talla", 0, cabeza},
        {"Peso", 0, cabeza},
        {"Peso", -10, cabeza},
        {"PerimetroCefalico", 0, peso},
    };
    for (const auto& c : casos) {
        TfrmBase* form = open(kPInf, {"IngresoId=10"});
        for (const auto& [m, v] : {std::pair{"Peso", 10}, {"Talla", 75}, {"PerimetroCefalico", 46}})
            EXPECT_EQ(typeInto(form, m, v), QString()) << m;
        ASSERT_EQ(todosMarcados(form), peso + cabeza);
        EXPECT_EQ(typeInto(form, c.medida, c.valor), QString()) << c.medida;
        EXPECT_EQ(todosMarcados(form), c.quedan) << c.medida << " " << c.valor;
        if (qstrcmp(c.medida, "PerimetroCefalico") != 0)
            EXPECT_EQ(value(form, "IMC"), QStringLiteral("0")) << c.medida;
        closeForm(form);
    }
}

TEST_F(ReglasPrimeraInfancia, WithoutTheChildsSexOrTheCurvesTheIndexIsZeroAndNothingIsShown)
{
    // No sex: nothing is asked, no band.
    openWith(nino({{"SexoMF", ""}}));
    TfrmBase* sinSexo = open(kPInf, {"IngresoId=10"});
    EXPECT_EQ(typeInto(sinSexo, "Peso", 10), QString());
    EXPECT_EQ(typeInto(sinSexo, "Talla", 75), QString());
    EXPECT_EQ(value(sinSexo, "IMC"), QStringLiteral("17.78"));
    EXPECT_EQ(todosMarcados(sinSexo), QStringList());
    EXPECT_TRUE(calls("THospital.getParamsGrafCyDxSexoMF").isEmpty());
    closeForm(sinSexo);

    // The curves' call fails: the index goes back to 0 and nothing is shown.
    openWith(nino());
    server.on(QStringLiteral("THospital.getParamsGrafCyDxSexoMF"), StandInReply::exception(QStringLiteral("Servidor no disponible")));
    TfrmBase* form = open(kPInf, {"IngresoId=10"});
    EXPECT_EQ(typeInto(form, "Peso", 10), QString());
    EXPECT_EQ(typeInto(form, "Talla", 75), QString());
    EXPECT_EQ(value(form, "IMC"), QStringLiteral("0"));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    closeForm(form);
}

TEST_F(ReglasPrimeraInfancia, ALinkOpensTheChartOfItsMeasureWithTheNewRecordsPoint)
{
    reply("THospital.getParamsGraphMen5", graficaParams(QStringLiteral("M"), {}));
    TfrmBase* form = open(kPInf, {"IngresoId=10"});
    EXPECT_EQ(typeInto(form, "PerimetroCefalico", 48), QString());
    QString pagina;
    std::vector<QPointF> puntos;
    shell->onModal(QStringLiteral("TfrmCareRouteFormsPrimGrfc"), [&](TfrmBase& chart) {
        pagina = at<PageControl>(&chart, "pcContenido")->currentWidget()->objectName();
        ChartWidget* cefalico = at<ChartWidget>(&chart, "chCefalico");
        const int paciente = seriesNamed(cefalico, QStringLiteral("SARA LUCIA"));
        if (paciente >= 0)
            puntos = cefalico->seriesPoints(paciente);
    });
    fd::click(at<QWidget>(form, "LbVerGraficaPC"));
    fd::processEvents();
    const fd::TestShell::Request* r = request(QStringLiteral("TfrmCareRouteFormsPrimGrfc"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->kind, fd::TestShell::Request::Created);
    EXPECT_EQ(r->library, QStringLiteral("CLINICALHISTORYFORMS.BPL"));
    EXPECT_EQ(r->params, (QStringList{"HistoriaId=12", "EdadMM=30", "Datos", "GraficaId=2"}));
    // The head circumference's chart with the record's point alone, at the record's age.
    EXPECT_EQ(pagina, QStringLiteral("tsCefalico"));
    EXPECT_EQ(puntos, (std::vector<QPointF>{{30, 48}}));
    TClientDataSet* datos = dataset(form, "tbDatoGrf");
    ASSERT_EQ(datos->RecordCount(), 1);
    EXPECT_EQ(datos->FieldByName(QStringLiteral("FechaReg"))->AsDateTime(), dateTime(2024, 3, 1));
    EXPECT_EQ(datos->FieldByName(QStringLiteral("Perimetrocefalico"))->AsFloat(), 48);
    EXPECT_EQ(datos->FieldByName(QStringLiteral("ParamId"))->AsFloat(), 30);

    // The charts of the history open docked, beside the record.
    ASSERT_TRUE(fd::trigger(form, QStringLiteral("acGrafica")));
    const fd::TestShell::Request* todas = request(QStringLiteral("TfrmCareRouteFormsPrimGrfs"));
    ASSERT_TRUE(todas);
    EXPECT_EQ(todas->kind, fd::TestShell::Request::Opened);
    EXPECT_EQ(todas->library, QStringLiteral("CAREROUTEFORMS.BPL"));
    EXPECT_EQ(todas->params, (QStringList{"HistoriaId=12", "EdadMM=30"}));
    EXPECT_TRUE(todas->sameForm);
    EXPECT_FALSE(todas->hasFinish);
    closeForm(form);

    // A saved record is among the history's points already; viewed, it has no links.
    openWith(nino(), {registro(77, 15, dateTime(2024, 3, 1, 8, 0))});
    reply("THospital.getNovedadDataPrimeraInf", datosForm({{"motivoconsulta", "CONTROL"}, {"peso", "10"}}));
    TfrmBase* edit = open(kPInf, {"IngresoId=10", "NovedadId=77", "Operacion=1"});
    shell->onModal(QStringLiteral("TfrmCareRouteFormsPrimGrfc"), [](TfrmBase&) {});
    fd::click(at<QWidget>(edit, "LbVerGraficaIMC"));
    fd::processEvents();
    EXPECT_EQ(dataset(edit, "tbDatoGrf")->RecordCount(), 0);
    EXPECT_EQ(request(QStringLiteral("TfrmCareRouteFormsPrimGrfc"))->params.last(), QStringLiteral("GraficaId=3"));
    closeForm(edit);
    TfrmBase* view = open(kPInf, {"IngresoId=10", "NovedadId=77", "Operacion=6"});
    for (const char* link : ChildhoodRecord::kChartLinks)
        EXPECT_FALSE(at<QWidget>(view, link)->isVisibleTo(view)) << link;
    closeForm(view);
}

} // namespace
} // namespace careroute
