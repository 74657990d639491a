// The initial psychology assessment: a new record's calls and defaults by the patient's
// sex, the obstetric counts, the instruments' scores and bands, the first missing field
// of a save, the author rule lifted by "ACT" and the edit time, and the view's hidden edit
// button and print.
#include "health/specialtyrecordforms/tests/SpecialtyFixture.h"

#include "health/formengine/FormControls.h"
#include "platform/report/Report.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>

#include <algorithm>
#include <tuple>

namespace srf {
namespace {

const QString kVpsi = QStringLiteral("TfrmSpecialtyRecordFormsVpsi");

class ValoracionPsicologia : public SpecialtyFixture {
protected:
    void SetUp() override
    {
        SpecialtyFixture::SetUp();
        replyParams(ingreso(), {}, 12, 2);
        reply("THospital.getIngresoData", nameValueRows({{"diagnosticoppal", "F102"}}));
        reply("THospital.getHistoriaData", nameValueRows({{"disponibilidadacambio", "CONTEMPLACION"}}));
        reply("THospital.guardarNovedadConsulta", novedadGuardada(99));
    }
    void replyParams(const QVariantMap& ing, const QList<QVariantMap>& novedad, int cantidad, int sesiones, double tiempoEvl = 0)
    {
        reply("THospital.getParamsProcNovedad", procParamsReply(ing, novedad, "PSICOTERAPIA INDIVIDUAL", cantidad, sesiones,
                                                                tiempoEvl, kIngresoServicioColumns + QStringList{"NivEducacion:S2"}));
    }
    TfrmBase* openNew() { return open(kVpsi, {"IngresoId=1520", "NovedadId=0", "Operacion=0", "NovedadIn=44", "ItemId=6"}); }
    static void answer(TfrmBase* form, const QString& name, const QString& code)
    {
        at<TCheckGroup>(form, name)->setValue(code);
    }
    static QString valueOf(TfrmBase* form, const char* name)
    {
        return DataEditor::of(at(form, QString::fromLatin1(name)))->editValue().toString();
    }
    void closeForm(TfrmBase* form)
    {
        form->Close(mrCancel);
        fd::processEvents();
    }
};

TEST_F(ValoracionPsicologia, ANewAssessmentByThePatientsSex)
{
    TfrmBase* vpsi = openNew();
    EXPECT_EQ(sentMethods(), (QStringList{"TConsole.getPermisosPrg", "THospital.getParamsProcNovedad", "THospital.getIngresoData",
                                          "THospital.getHistoriaData"}));
    EXPECT_EQ(lastParams("THospital.getParamsProcNovedad"), (QStringList{"IngresoId=1520", "NovedadId=0", "FormId=150"}));
    EXPECT_EQ(lastParams("THospital.getHistoriaData"), (QStringList{"IngresoId=1520", "Formulario=TfrmSpecialtyRecordFormsVpsi"}));
    EXPECT_EQ(vpsi->Caption(), QStringLiteral("valoración inicial de la consulta psicología"));
    EXPECT_EQ(at<Label>(vpsi, "lbCantidad")->text(), QStringLiteral("12"));
    EXPECT_EQ(at<Label>(vpsi, "lbEjecutado")->text(), QStringLiteral("2"));
    EXPECT_EQ(at<Memo>(vpsi, "Disponibilidadacambio")->Text(), QStringLiteral("CONTEMPLACION"));
    EXPECT_EQ(at<LookupComboBox>(vpsi, "DiagnosticoPpal")->Text(), QStringLiteral("F102"));
    EXPECT_EQ(valueOf(vpsi, "FinalidadConsulta"), QStringLiteral("10"));
    EXPECT_EQ(valueOf(vpsi, "CausaExtConsulta"), QStringLiteral("13"));
    // A woman: her screenings open and unanswered, her gestations shown.
    EXPECT_FALSE(at<QWidget>(vpsi, "gbGestacion")->isHidden());
    for (const char* name : {"CancerCervix", "CancerSeno"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(at<QWidget>(vpsi, QString::fromLatin1(name))->isEnabled());
        EXPECT_EQ(valueOf(vpsi, name), QString());
    }
    closeForm(vpsi);

    // A man: both screenings do not apply and are closed, no gestations; the previous
    // record's finality stays.
    replyParams(ingreso({{"SexoMF", "M"}}), {}, 12, 0);
    reply("THospital.getHistoriaData", nameValueRows({{"finalidadconsulta", "08"}}));
    vpsi = openNew();
    EXPECT_TRUE(at<QWidget>(vpsi, "gbGestacion")->isHidden());
    for (const char* name : {"CancerCervix", "CancerSeno"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(at<QWidget>(vpsi, QString::fromLatin1(name))->isEnabled());
        EXPECT_EQ(valueOf(vpsi, name), QStringLiteral("NA"));
    }
    EXPECT_EQ(valueOf(vpsi, "FinalidadConsulta"), QStringLiteral("08"));
    EXPECT_EQ(at<Label>(vpsi, "lbEjecutado")->text(), QStringLiteral("0"));
    closeForm(vpsi);
}

TEST_F(ValoracionPsicologia, TheObstetricCountsFollowEachBirth)
{
    TfrmBase* vpsi = openNew();
    const struct {
        const char* control;
        int value;
        int gestaciones;
        int vivos;
    } steps[] = {
        {"PartosNormal", 2, 2, 2}, {"Cesarias", 1, 3, 3},   {"Abortos", 1, 4, 3},
        {"Ectopicos", 0, 4, 3},    {"Mortinatos", 1, 5, 2}, {"PartosMuertos", 1, 5, 1},
    };
    for (const auto& st : steps) {
        SCOPED_TRACE(st.control);
        DataEditor::of(at(vpsi, QString::fromLatin1(st.control)))->setEditValue(st.value);
        EXPECT_EQ(valueOf(vpsi, "Gestaciones"), QString::number(st.gestaciones));
        EXPECT_EQ(valueOf(vpsi, "PartosVivos"), QString::number(st.vivos));
    }
    EXPECT_FALSE(at<QWidget>(vpsi, "Gestaciones")->isEnabled());
    EXPECT_FALSE(at<QWidget>(vpsi, "PartosVivos")->isEnabled());
    closeForm(vpsi);
}

TEST_F(ValoracionPsicologia, TheAssistScoresEachSubstanceAndTheInjectedDrugs)
{
    TfrmBase* vpsi = openNew();
    auto give = [vpsi](const char* group, const char* code) { answer(vpsi, QString::fromLatin1(group), QString::fromLatin1(code)); };
    auto shown = [vpsi](const char* group) { return !at<QWidget>(vpsi, QString::fromLatin1(group))->isHidden(); };
    // Only the first question and the injection are asked at first.
    EXPECT_TRUE(shown("ASSConsAlcohol"));
    EXPECT_FALSE(shown("ASSFrecuenAlcohol"));
    EXPECT_FALSE(shown("ASSDeseoAlcohol"));
    EXPECT_FALSE(shown("ASSInyectadasFrecuen"));
    EXPECT_FALSE(at<QWidget>(vpsi, "ASSFrecuenAlcohol")->isEnabled());
    // The result is a table: each substance's points, risk and route on its row, under the heads.
    for (const auto& [head, text] : {std::pair{"lbAssistPuntos", "Puntos"}, std::pair{"lbAssistRiesgo", "Riesgo"},
                                     std::pair{"lbAssistRuta", "Ruta a seguir"}})
        EXPECT_EQ(at<QLabel>(vpsi, head)->text(), QString::fromUtf8(text));
    for (const auto& [puntos, riesgo, ruta] :
         {std::tuple{"ASSpuntosTotAlcohol", "ASSInterpAlcohol", "ASSRutaAlcohol"},
          std::tuple{"ASSpuntosTotOpiaceos", "ASSInterpOpiaceos", "ASSRutaOpiaceos"},
          std::tuple{"ASSpuntosTotInyect", "", "ASSRutaInyectadas"}}) {
        QWidget* p = at(vpsi, puntos);
        const QList<QHBoxLayout*> filas = p->parentWidget()->findChildren<QHBoxLayout*>();
        const auto fila = std::find_if(filas.begin(), filas.end(), [p](QHBoxLayout* f) { return f->indexOf(p) == 0; });
        ASSERT_NE(fila, filas.end()) << puntos;
        if (*riesgo)
            EXPECT_EQ((*fila)->indexOf(at(vpsi, riesgo)), 1) << riesgo;
        EXPECT_GT((*fila)->indexOf(at(vpsi, ruta)), 0) << ruta;
        EXPECT_EQ(FormControls::labelOf(at(vpsi, ruta)), nullptr) << ruta;
    }

    const struct {
        const char* trace;
        std::initializer_list<std::pair<const char*, const char*>> answers;   // the alcohol's, after its first is cleared
        const char* points;   // empty: no result
        const char* risk;
        const char* action;
    } cases[] = {
        {"never used", {{"ASSConsAlcohol", "0"}}, "0", "1", "Sin intervención"},
        {"used, no frequency", {{"ASSConsAlcohol", "3"}}, "0", "1", "Sin intervención"},
        {"monthly", {{"ASSConsAlcohol", "3"}, {"ASSFrecuenAlcohol", "3"}}, "3", "1", "Sin intervención"},
        {"weekly, a worry", {{"ASSConsAlcohol", "3"}, {"ASSFrecuenAlcohol", "4"}, {"ASSPreocupaAlcohol", "6"}}, "10", "1",
         "Intervención breve"},
        {"26",
         {{"ASSConsAlcohol", "3"}, {"ASSFrecuenAlcohol", "6"}, {"ASSDeseoAlcohol", "6"}, {"ASSProblemAlcohol", "7"},
          {"ASSQueDejoAlcohol", "7"}, {"ASSPreocupaAlcohol", "0"}, {"ASSIntentDejarAlcohol", "0"}},
         "26", "2", "Intervención breve"},
        {"31",
         {{"ASSConsAlcohol", "3"}, {"ASSFrecuenAlcohol", "6"}, {"ASSDeseoAlcohol", "6"}, {"ASSProblemAlcohol", "6"},
          {"ASSQueDejoAlcohol", "7"}, {"ASSPreocupaAlcohol", "6"}, {"ASSIntentDejarAlcohol", "0"}},
         "31", "3", "Tratamiento más intensivo"},
        {"unanswered", {}, "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trace);
        give("ASSConsAlcohol", "");
        for (const auto& [group, code] : c.answers)
            give(group, code);
        EXPECT_EQ(valueOf(vpsi, "ASSPuntosAlcohol"), QString::fromLatin1(c.points));
        EXPECT_EQ(valueOf(vpsi, "ASSpuntosTotAlcohol"), QString::fromLatin1(c.points));
        EXPECT_EQ(valueOf(vpsi, "ASSInterpAlcohol"), QString::fromLatin1(c.risk));
        EXPECT_EQ(valueOf(vpsi, "ASSAccionAlcohol"), QString::fromUtf8(c.action));
        EXPECT_EQ(valueOf(vpsi, "ASSRutaAlcohol"), QString::fromUtf8(c.action));
    }

    // "Nunca" in the last three months closes and clears questions 3 to 5 (a "No" first
    // clears what the substance had).
    for (const auto& [group, code] : {std::pair{"ASSConsAlcohol", "0"}, std::pair{"ASSConsAlcohol", "3"}, std::pair{"ASSFrecuenAlcohol", "6"},
                                      std::pair{"ASSDeseoAlcohol", "6"}, std::pair{"ASSPreocupaAlcohol", "6"}})
        give(group, code);
    EXPECT_TRUE(shown("ASSDeseoAlcohol"));
    EXPECT_EQ(valueOf(vpsi, "ASSPuntosAlcohol"), QStringLiteral("18"));
    give("ASSFrecuenAlcohol", "0");
    EXPECT_EQ(valueOf(vpsi, "ASSDeseoAlcohol"), QString());
    EXPECT_FALSE(at<QWidget>(vpsi, "ASSDeseoAlcohol")->isEnabled());
    EXPECT_FALSE(shown("ASSDeseoAlcohol"));
    EXPECT_TRUE(shown("ASSPreocupaAlcohol"));
    EXPECT_EQ(valueOf(vpsi, "ASSPuntosAlcohol"), QStringLiteral("6"));
    // "No" hides the rest again.
    give("ASSConsAlcohol", "0");
    EXPECT_FALSE(shown("ASSFrecuenAlcohol"));
    EXPECT_FALSE(shown("ASSPreocupaAlcohol"));

    // Tobacco's fifth question adds nothing.
    for (const auto& [group, code] : {std::pair{"ASSConsTabaco", "3"}, std::pair{"ASSFrecuenTabaco", "6"},
                                      std::pair{"ASSQueDejoTabaco", "0"}})
        give(group, code);
    EXPECT_EQ(valueOf(vpsi, "ASSPuntosTabaco"), QStringLiteral("6"));

    // The injected drugs: the answer's points and the frequency's indication.
    give("ASSInyectadas", "2");
    EXPECT_TRUE(shown("ASSInyectadasFrecuen"));
    give("ASSInyectadasFrecuen", "2");
    EXPECT_EQ(valueOf(vpsi, "ASSPuntosInyec"), QStringLiteral("2"));
    EXPECT_EQ(valueOf(vpsi, "ASSpuntosTotInyect"), QStringLiteral("2"));
    EXPECT_EQ(valueOf(vpsi, "ASSRutaInyectadas"), QStringLiteral("Requiere mayor evaluación y tratamiento más intensivo"));
    give("ASSInyectadasFrecuen", "1");
    EXPECT_EQ(valueOf(vpsi, "ASSAccionDrgInyectada"),
              QStringLiteral("Intervención Breve, incluyendo la tarjeta “riesgos asociados con inyectarse”"));
    // "Never" hides the frequency, keeping its answer, and no injection guidance stays.
    give("ASSInyectadas", "0");
    EXPECT_FALSE(shown("ASSInyectadasFrecuen"));
    EXPECT_EQ(valueOf(vpsi, "ASSInyectadasFrecuen"), QStringLiteral("1"));
    EXPECT_EQ(valueOf(vpsi, "ASSpuntosTotInyect"), QStringLiteral("0"));
    EXPECT_EQ(valueOf(vpsi, "ASSAccionDrgInyectada"), QString());
    EXPECT_EQ(valueOf(vpsi, "ASSRutaInyectadas"), QString());
    closeForm(vpsi);
}

TEST_F(ValoracionPsicologia, TheAuditOpensItsQuestionsAndScoresBySex)
{
    TfrmBase* vpsi = openNew();
    auto open = [vpsi](int item) { return at<QWidget>(vpsi, QStringLiteral("AUDIT_%1").arg(item))->isEnabled(); };
    auto opened = [&] {
        QString s;
        for (int i = 2; i <= 10; ++i)
            s += open(i) ? QLatin1Char('o') : QLatin1Char('-');
        return s;
    };
    auto give = [&vpsi](int item, const char* code) {
        answer(vpsi, QStringLiteral("AUDIT_%1").arg(item), QString::fromLatin1(code));
    };
    EXPECT_EQ(opened(), QStringLiteral("---------"));
    give(1, "0");   // "Nunca": straight to 9 and 10
    EXPECT_EQ(opened(), QStringLiteral("-------oo"));
    give(9, "4");
    EXPECT_EQ(valueOf(vpsi, "AUDITPuntaje"), QStringLiteral("4"));
    give(1, "2");   // items 2 and 3 open, the rest closed and cleared
    EXPECT_EQ(opened(), QStringLiteral("oo-------"));
    EXPECT_EQ(valueOf(vpsi, "AUDIT_9"), QString());
    EXPECT_EQ(valueOf(vpsi, "AUDITPuntaje"), QStringLiteral("2"));
    give(2, "0");   // item 3 unanswered: nothing more opens
    EXPECT_EQ(opened(), QStringLiteral("oo-------"));
    give(3, "0");   // both 0: straight to 9 and 10
    EXPECT_EQ(opened(), QStringLiteral("oo-----oo"));
    give(3, "1");
    EXPECT_EQ(opened(), QStringLiteral("ooooooooo"));
    give(4, "3");
    give(10, "2");   // 2 + 0 + 1 + 3 + 2
    EXPECT_EQ(valueOf(vpsi, "AUDITPuntaje"), QStringLiteral("8"));
    EXPECT_EQ(at<Label>(vpsi, "lblAUDIT_4")->styleSheet(), QStringLiteral("color: navy"));
    give(1, "");   // emptied: everything closes, nothing is scored
    EXPECT_EQ(opened(), QStringLiteral("---------"));
    EXPECT_EQ(at<Label>(vpsi, "lblAUDIT_4")->styleSheet(), QStringLiteral("color: silver"));
    EXPECT_EQ(valueOf(vpsi, "AUDITPuntaje"), QStringLiteral("8"));
    closeForm(vpsi);

    // The bands by the patient's sex.
    using Answers = std::initializer_list<std::pair<int, const char*>>;
    const struct {
        const char* sexo;
        Answers answers;   // item and code, in order
        int total;
        const char* riesgo;   // the risk's code, empty for none
        const char* indicacion;
    } cases[] = {
        {"M", {{1, "4"}, {2, "0"}, {3, "0"}, {9, "4"}}, 8, "2",
         "Fuerte probabilidad de daños debido al consumo de alcohol(Consejería + Información)"},
        {"F", {{1, "3"}, {2, "0"}, {3, "0"}, {9, "4"}}, 7, "2",
         "Fuerte probabilidad de daños debido al consumo de alcohol(Consejería + Información)"},
        {"F", {{1, "1"}, {2, "0"}, {3, "0"}, {9, "4"}}, 5, "1", ""},
        {"M", {{1, "1"}, {2, "0"}, {3, "0"}, {9, "4"}}, 5, "1", "Sin acciones"},
        {"F", {{1, "4"}, {2, "0"}, {3, "0"}, {9, "4"}, {10, "4"}}, 12, "2",
         "Fuerte probabilidad de daños debido al consumo de alcohol(Consejería + Información)"},
        {"F", {{1, "4"}, {2, "1"}, {3, "0"}, {4, "4"}, {9, "4"}}, 13, "3",
         "Indicativo de una probable dependencia(Intervención breve + Grupo de apoyo)"},
        {"M", {{1, "4"}, {2, "4"}, {3, "4"}, {4, "4"}, {5, "4"}}, 20, "4",
         "Dependencia del alcohol(Intervención breve + Remisión)"},
        {"M", {{1, "0"}, {9, "0"}}, 0, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sexo) + std::to_string(c.total));
        replyParams(ingreso({{"SexoMF", c.sexo}}), {}, 12, 2);
        vpsi = openNew();
        for (const auto& [item, code] : c.answers)
            give(item, code);
        EXPECT_EQ(valueOf(vpsi, "AUDITPuntaje"), QString::number(c.total));
        EXPECT_EQ(valueOf(vpsi, "AUDITRiesgo"), QString::fromLatin1(c.riesgo));
        EXPECT_EQ(valueOf(vpsi, "AUDITRutaSeguir"), QString::fromUtf8(c.indicacion));
        closeForm(vpsi);
    }
}

TEST_F(ValoracionPsicologia, ASavedRecordKeepsItsAnswersAndOpensTheirQuestions)
{
    reply("THospital.getNovedadDataConsulta",
          nameValueRows({{"motivoconsulta", "ANSIEDAD"}, {"audit_1", "0"}, {"audit_9", "2"}, {"audit_10", "4"},
                         {"auditpuntaje", "6"}, {"ciwa_ar_1", "3"}, {"ciwa_arpuntos", "3"},
                         {"assconscannabis", "3"}, {"assfrecuencannabis", "0"}, {"asspreocupacannabis", "6"},
                         {"asspuntoscannabis", "6"}}));
    permisos(QStringLiteral("RUN=S,MED=S,ACT=S"));
    replyParams(ingreso(), {registro(99, 15, dateTime(2024, 3, 1, 8, 0))}, 12, 2);
    TfrmBase* vpsi = open(kVpsi, {"IngresoId=1520", "NovedadId=99", "Operacion=1"});
    EXPECT_EQ(valueOf(vpsi, "AUDIT_9"), QStringLiteral("2"));
    EXPECT_EQ(valueOf(vpsi, "AUDIT_10"), QStringLiteral("4"));
    EXPECT_EQ(valueOf(vpsi, "AUDITPuntaje"), QStringLiteral("6"));
    EXPECT_TRUE(at<QWidget>(vpsi, "AUDIT_9")->isEnabled());
    EXPECT_FALSE(at<QWidget>(vpsi, "AUDIT_2")->isEnabled());
    EXPECT_EQ(valueOf(vpsi, "CIWA_ARpuntos"), QStringLiteral("3"));
    EXPECT_EQ(valueOf(vpsi, "ASSPreocupaCannabis"), QStringLiteral("6"));
    EXPECT_EQ(valueOf(vpsi, "ASSPuntosCannabis"), QStringLiteral("6"));
    EXPECT_FALSE(at<QWidget>(vpsi, "ASSPreocupaCannabis")->isHidden());
    EXPECT_TRUE(at<QWidget>(vpsi, "ASSPreocupaCannabis")->isEnabled());
    EXPECT_TRUE(at<QWidget>(vpsi, "ASSDeseoCannabis")->isHidden());
    closeForm(vpsi);
}

TEST_F(ValoracionPsicologia, TheWithdrawalBeckAndSuicideRiskScores)
{
    TfrmBase* vpsi = openNew();
    const QStringList ciwa = {"CIWA_Ar_1", "CIWA_Ar_2", "CIWA_Ar_3", "CIWA_Ar_4", "CIWA_Ar_5",
                              "CIWA_Ar_6", "CIWA_Ar_7", "CIWA_Ar_8", "CIWA_Ar_9", "CIWA_Ar_10"};
    const struct {
        QStringList codes;   // the first groups answered; the rest unanswered
        const char* total;
        const char* band;
    } ciwaCases[] = {
        {{"0"}, "0", "1"},
        {{"7", "2"}, "9", "1"},
        {{"7", "3"}, "10", "2"},
        {{"7", "7", "2"}, "16", "3"},
        {{"7", "7", "7", "0"}, "21", "4"},
        {{"7", "7", "7", "7", "7", "7", "7", "7", "7", "4"}, "67", "4"},
    };
    for (const auto& c : ciwaCases) {
        SCOPED_TRACE(c.total);
        for (qsizetype i = 0; i < ciwa.size(); ++i)
            answer(vpsi, ciwa[i], i < c.codes.size() ? c.codes[i] : QString());
        EXPECT_EQ(valueOf(vpsi, "CIWA_ARpuntos"), QString::fromLatin1(c.total));
        EXPECT_EQ(valueOf(vpsi, "CIWA_ARTpuntos"), QString::fromLatin1(c.total));
        EXPECT_EQ(valueOf(vpsi, "CIWAInterpretacion"), QString::fromLatin1(c.band));
    }
    EXPECT_EQ(valueOf(vpsi, "PuntosNauseas"), QStringLiteral("7"));
    EXPECT_EQ(valueOf(vpsi, "PuntosOrientacion"), QStringLiteral("4"));
    answer(vpsi, "CIWA_Ar_10", QString());
    EXPECT_EQ(valueOf(vpsi, "PuntosOrientacion"), QStringLiteral("0"));

    // Beck: the sleep's "3b" is level 3; every item at its highest gives 63.
    answer(vpsi, QStringLiteral("BDIHabitoSueño"), QStringLiteral("6"));
    EXPECT_EQ(valueOf(vpsi, "BDITotalPuntos"), QStringLiteral("3"));
    answer(vpsi, QStringLiteral("BDIApetito"), QStringLiteral("2"));
    EXPECT_EQ(valueOf(vpsi, "BDITotalPuntos"), QStringLiteral("4"));
    for (const char* item : {"BDITristeza", "BDIPesimismo", "BDIFracaso", "BDIPerdidaPlacer", "BDISentCulpa", "BDISentCastigo",
                             "BDIDisconform", "BDIAutocritica", "BDIDeseoSuicida", "BDILlanto", "BDIAgitacion",
                             "BDIPerdidaInteres", "BDIIndecision", "BDIDesvalorizacion", "BDIPerdidaEnerg", "BDIIrritabilidad",
                             "BDIConcentracion", "BDICansancio", "BDIInteresSexo"})
        answer(vpsi, QString::fromUtf8(item), QStringLiteral("3"));
    answer(vpsi, QStringLiteral("BDIApetito"), QStringLiteral("5"));
    EXPECT_EQ(valueOf(vpsi, "BDITotalPuntos"), QStringLiteral("63"));

    // SAD PERSONS: the answered points and their indication.
    const QStringList sad = {"SADGenero",        "SADEdad",        "SADDepresion",   "SADTentaSuicidio", "SADAbusoAlcohol",
                             "SADPensaRacional", "SADApoyoSocial", "SADPlanSuicida", "SADNoPareja",      "SADProbleSalud"};
    const struct {
        int si;   // the first ones answered "Si", the rest "No"
        const char* text;
    } sadCases[] = {
        {0, "Riesgo bajo, Alta medica al domicilio con seguimiento ambulatorio "},
        {2, "Riesgo bajo, Alta medica al domicilio con seguimiento ambulatorio "},
        {3, "Riesgo moderado, Seguimiento ambulatorio intensivo, considerar ingreso "},
        {5, "Riesgo alto, se recomienda ingreso, especialmente si presenta ausencia de apoyo social "},
        {7, "Ingreso obligado incluso en contra de su voluntad "},
        {10, "Ingreso obligado incluso en contra de su voluntad "},
    };
    for (const auto& c : sadCases) {
        SCOPED_TRACE(c.si);
        for (qsizetype i = 0; i < sad.size(); ++i)
            answer(vpsi, sad[i], i < c.si ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(valueOf(vpsi, "SADPuntajeTotal"), QString::number(c.si));
        EXPECT_EQ(valueOf(vpsi, "ValoracionPerson"), QString::fromUtf8(c.text));
    }

    // Scores and bands travel with the record.
    EXPECT_EQ(typeInto(vpsi, "MotivoConsulta", QStringLiteral("CONSUMO DE ALCOHOL")), QString());
    EXPECT_EQ(choose(vpsi, "TipoDiagnostico", QStringLiteral("1")), QString());
    EXPECT_EQ(accept(vpsi), QString());
    fd::processEvents();
    const QString datos = calls("THospital.guardarNovedadConsulta").last().param("DatosForm");
    for (const char* stored : {"ciwa_arpuntos", "bditotalpuntos", "sadpuntajetotal", "Ingreso obligado"})
        EXPECT_TRUE(datos.contains(QString::fromUtf8(stored))) << stored;
}

TEST_F(ValoracionPsicologia, TheMiniMentalByAgeSchoolingAndLimits)
{
    const char* const temporal[] = {"MinimAnoEstamos", "MinimMesEstamos", "MinimDiaEstamos", "MinimFechaEstamos",
                                    "MinimHoraEstamos"};
    const char* const espacial[] = {"MinimPaisEstamos", "MinimCiudadEstamos", "MinimDeptoEstamos", "MinimSitioEstamos",
                                    "MinimPisoEstamos"};
    const QString adecuada = QStringLiteral("La persona presenta una adecuada capacidad cognoscitiva.");
    const QString sospecha = QStringLiteral("Sospecha de deterioro cognoscitivo, remitir a psiquiatría o neurología.");
    // Both orientations right, the typed items 3+5+3+2+1: 24 before the adjustments.
    auto fill = [&](TfrmBase* vpsi) {
        for (const char* q : temporal)
            answer(vpsi, QString::fromLatin1(q), QStringLiteral("1"));
        for (const char* q : espacial)
            answer(vpsi, QString::fromLatin1(q), QStringLiteral("1"));
        for (const auto& [item, points] : {std::pair{"MemoriaPuntaje", 3}, std::pair{"PuntosAtencion", 5},
                                            std::pair{"PuntosEvocacion", 3}, std::pair{"puntosDenominacion", 2},
                                            std::pair{"puntosOrdenes", 1}})
            DataEditor::of(at(vpsi, QString::fromLatin1(item)))->setEditValue(points);
    };
    const struct {
        int edad;
        const char* nivel;   // the admission's schooling code
        const char* total;
        bool adequate;
    } cases[] = {
        {30, "2", "24", false},    // Básica Primaria: above 24
        {66, "2", "25", true},     // one point of age
        {65, "9", "24", false},    // no point of age; Profesional: above 26
        {76, "9", "26", false},    // two points of age
        {76, "1", "26", true},     // Preescolar: above 21
        {30, "", "24", true},      // no schooling: above 21
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edad);
        // The age in years is the admission's, from the birth date.
        replyParams(ingreso({{"FechaNac", dateTime(2024 - c.edad, 1, 1)}, {"NivEducacion", c.nivel}}), {}, 12, 2);
        TfrmBase* vpsi = openNew();
        EXPECT_EQ(valueOf(vpsi, "MinimEdad"), QString::number(c.edad));
        fill(vpsi);
        EXPECT_EQ(valueOf(vpsi, "PtosOrTemporal"), QStringLiteral("5"));
        EXPECT_EQ(valueOf(vpsi, "MinimPuntajeTotal"), QString::fromLatin1(c.total));
        EXPECT_EQ(at<Label>(vpsi, "LblResultadoTest")->text(), c.adequate ? adecuada : sospecha);
        closeForm(vpsi);
    }

    replyParams(ingreso({{"FechaNac", dateTime(1994, 1, 1)}, {"NivEducacion", "2"}}), {}, 12, 2);
    TfrmBase* vpsi = openNew();
    fill(vpsi);
    // The copy done right and a visual impairment: 24 + 1 + 2.
    answer(vpsi, QStringLiteral("LengCopia"), QStringLiteral("1"));
    DataEditor::of(at(vpsi, "MinimAlterVisual"))->setEditValue(QStringLiteral("SI"));
    EXPECT_EQ(valueOf(vpsi, "MinimPuntajeTotal"), QStringLiteral("27"));
    // Four of the five temporal items answered: the temporal orientation counts nothing and its
    // points stay as they were.
    answer(vpsi, QStringLiteral("MinimHoraEstamos"), QString());
    EXPECT_EQ(valueOf(vpsi, "MinimPuntajeTotal"), QStringLiteral("22"));
    EXPECT_EQ(valueOf(vpsi, "PtosOrTemporal"), QStringLiteral("5"));
    // A typed item above its maximum goes back to 0.
    EXPECT_EQ(typeInto(vpsi, "MemoriaPuntaje", QStringLiteral("4")),
              QStringLiteral("El puntaje para este item no debe exeder de 3"));
    EXPECT_EQ(valueOf(vpsi, "MemoriaPuntaje"), QStringLiteral("0"));
    EXPECT_EQ(valueOf(vpsi, "MinimPuntajeTotal"), QStringLiteral("19"));
    closeForm(vpsi);
}

TEST_F(ValoracionPsicologia, TheMiniMentalIsScoredOnlyOnceTheProfessionalAnswersIt)
{
    // An examination nobody has given yet shows no total and no reading, whatever the
    // patient's age and schooling.
    replyParams(ingreso({{"FechaNac", dateTime(1944, 1, 1)}, {"NivEducacion", "9"}}), {}, 12, 2);
    TfrmBase* vpsi = openNew();
    EXPECT_EQ(valueOf(vpsi, "MinimEdad"), QStringLiteral("80"));
    EXPECT_EQ(valueOf(vpsi, "MinimPuntajeTotal"), QString());
    EXPECT_EQ(at<Label>(vpsi, "LblResultadoTest")->text(), QString());
    // The first answer scores it, with the age's points.
    answer(vpsi, QStringLiteral("LengCopia"), QStringLiteral("1"));
    EXPECT_EQ(valueOf(vpsi, "MinimPuntajeTotal"), QStringLiteral("3"));
    EXPECT_EQ(at<Label>(vpsi, "LblResultadoTest")->text(),
              QStringLiteral("Sospecha de deterioro cognoscitivo, remitir a psiquiatría o neurología."));
    closeForm(vpsi);
}

TEST_F(ValoracionPsicologia, ASaveReportsTheFirstMissingFieldThenSaves)
{
    TfrmBase* vpsi = openNew();
    DataEditor::of(at(vpsi, "FinalidadConsulta"))->setEditValue(QVariant());
    at<LookupComboBox>(vpsi, "DiagnosticoPpal")->setText(QString());
    EXPECT_EQ(accept(vpsi), QStringLiteral("No se ha especificado el motivo de la Consulta"));
    EXPECT_EQ(typeInto(vpsi, "MotivoConsulta", QStringLiteral("CONSUMO DE ALCOHOL")), QString());
    EXPECT_EQ(accept(vpsi), QStringLiteral("No se ha especificado la finalidad de la consulta"));
    EXPECT_EQ(choose(vpsi, "FinalidadConsulta", QStringLiteral("10")), QString());
    EXPECT_EQ(accept(vpsi), QStringLiteral("No se ha especificado el diagnóstico principal"));
    EXPECT_TRUE(calls("THospital.guardarNovedadConsulta").isEmpty());
    EXPECT_EQ(at<Memo>(vpsi, "MotivoConsulta")->Text(), QStringLiteral("CONSUMO DE ALCOHOL"));

    at<LookupComboBox>(vpsi, "DiagnosticoPpal")->setText(QStringLiteral("F102"));
    EXPECT_EQ(choose(vpsi, "TipoDiagnostico", QStringLiteral("2")), QString());
    QPointer<TfrmBase> guard(vpsi);
    EXPECT_EQ(accept(vpsi), QString());
    fd::processEvents();
    const StandInRequest save = calls("THospital.guardarNovedadConsulta").last();
    EXPECT_EQ(save.param("FormId"), "150");
    EXPECT_TRUE(save.param("DatosForm").contains("CONTEMPLACION"));
    EXPECT_EQ(results(kVpsi), (QStringList{"Operacion=0", "Novedad"}));
    EXPECT_TRUE(guard.isNull());
}

TEST_F(ValoracionPsicologia, TheRightOfOthersRecordsLiftsTheAuthorRuleNotTheEditTime)
{
    reply("THospital.getNovedadDataConsulta", nameValueRows({{"motivoconsulta", "ANSIEDAD"}}));
    const ModifyCase cases[] = {
        {"RUN=S,MED=S", 40, 0, QVariant(), "No se puede Modificar Consultas Registrada por otro Profesional"},
        {"RUN=S,MED=S,ACT=S", 40, 0, QVariant(), ""},
        {"RUN=S,MED=S,ACT=S", 40, 30, dateTime(2024, 3, 1, 8, 29),
         "No se permite modificar valoración inicial de la consulta psicología después de 30 min(s) de registrada"},
    };
    forEachModifyCase(
        cases,
        [this](const QVariantMap& novedad, double tiempoEvl) {
            replyParams(ingreso(), {with(novedad, {{"NovedadId", 99}})}, 12, 2, tiempoEvl);
        },
        [this] { return open(kVpsi, {"IngresoId=1520", "NovedadId=99", "Operacion=1"}); },
        [this](TfrmBase* vpsi) {
            EXPECT_EQ(lastParams("THospital.getNovedadDataConsulta"), (QStringList{"IngresoId=1520", "NovedadId=99"}));
            EXPECT_EQ(at<Memo>(vpsi, "MotivoConsulta")->Text(), QStringLiteral("ANSIEDAD"));
        });
}

TEST_F(ValoracionPsicologia, TheViewHidesItsEditButtonOnceLockedAndPrints)
{
    reply("THospital.getNovedadDataConsulta", nameValueRows({{"motivoconsulta", "ANSIEDAD"}}));
    reply("THospital.getNovedadConsultaImpr", Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}})
                                                  .table("Detalle", {"NovedadId:I", "NombreProd"}, {{99, "CONSULTA"}}));
    const struct {
        int minutes;   // the company's edit time
        bool editButton;
    } cases[] = {{30, false}, {0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minutes);
        replyParams(ingreso({{"SexoMF", "M"}}),
                    {registro(99, 15, dateTime(2024, 3, 1, 8, 0), {{"FechaMod", dateTime(2024, 3, 1, 8, 0)}})}, 12, 2, c.minutes);
        TfrmBase* view = open(kVpsi, {"IngresoId=1520", "NovedadId=99", "Operacion=6"});
        EXPECT_FALSE(at<QWidget>(view, "pnAceptar")->isVisibleTo(view));
        EXPECT_EQ(at<QToolButton>(view, "btEditar")->isVisibleTo(view), c.editButton);
        EXPECT_EQ(at<Memo>(view, "MotivoConsulta")->Text(), QStringLiteral("ANSIEDAD"));
        closeForm(view);
    }

    TfrmBase* view = open(kVpsi, {"IngresoId=1520", "NovedadId=99", "Operacion=6"});
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acPreliminar")));
    report::ReportUi::setInstance(nullptr);
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONVPSI"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion", "Ordenes"}));
    closeForm(view);
}

} // namespace
} // namespace srf
