// The adult record's screens as the user answers them: ASSIST and AUDIT with their skip
// rules, the cardiovascular risk, the body-mass index, waist, FINDRISC and pack-year
// index, the Zarit, APGAR, GAD-2 and Whooley screens, the record's answer rules, and a
// record that saves every page and comes back as it was saved, with no score recomputed.
#include "health/carerouteforms/tests/CareRouteFixture.h"

#include "health/formengine/FormUtilUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QLabel>
#include <QPointer>
#include <QCoreApplication>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <tuple>

namespace careroute {
namespace {

class AdultScreens : public CareRouteFixture {
protected:
    // Clicks the option holding `code` of a single-choice group, as the user does; false
    // when the option cannot be clicked (the group hidden or closed).
    static bool click(QObject* form, const QString& name, const QString& code)
    {
        auto* group = at<TCheckGroup>(form, name);
        const QStringList lines = group->Items();
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].section(QLatin1Char('='), 1) == code) {
                if (!group->isEnabled() || group->isHidden())
                    return false;
                group->button(i)->click();
                return true;
            }
        throw std::runtime_error("no option " + code.toStdString() + " in " + name.toStdString());
    }
    static int itemIndex(QObject* form, const char* name) { return at<ImageComboBox>(form, name)->ItemIndex(); }
    TfrmBase* openAs(const char* sexo, const QDateTime& nacimiento = dateTime(1990, 1, 5))
    {
        reply("THospital.getParamsFormAdultez",
              adultezParams(ingreso({{"SexoMF", sexo}, {"FechaNac", nacimiento}}), {}, dateTime(2024, 3, 1, 9, 0)));
        return open(kAdlt, {"IngresoId=10"});
    }
};

TEST_F(AdultScreens, AssistScoresEachSubstanceByItsBands)
{
    TfrmBase* form = openAs("F");
    // Question 1 "Si", then questions 2 to 7 in order.
    const struct {
        const char* s;
        const char* total;
        const char* level;
        const char* route;
        std::array<const char*, 6> answers;
        const char* score;
        int item;
        const char* action;
    } cases[] = {
        {"Alcohol", "ASSpuntosTotAlcohol", "ASSInterpAlcohol", "ASSRutaAlcohol", {"4", "6", "0", "0", "0", "0"}, "10", 0,
         "Sin intervención"},
        {"Alcohol", "ASSpuntosTotAlcohol", "ASSInterpAlcohol", "ASSRutaAlcohol", {"4", "4", "0", "0", "3", "0"}, "11", 1,
         "Intervención breve"},
        {"Cannabis", "ASSpuntosTotCannabis", "ASSInterpCannabis", "ASSRutaCannabis", {"3", "0", "0", "0", "0", "0"}, "3",
         0, "Sin intervención"},
        {"Cannabis", "ASSpuntosTotCannabis", "ASSInterpCannabis", "ASSRutaCannabis", {"4", "0", "0", "0", "0", "0"}, "4",
         1, "Intervención breve"},
        {"Cocaina", "ASSpuntosTotCocaina", "ASSInterpCocaina", "ASSRutaCocaina", {"6", "6", "7", "7", "0", "0"}, "26", 1,
         "Intervención breve"},
        {"Cocaina", "ASSpuntosTotCocaina", "ASSInterpCocaina", "ASSRutaCocaina", {"6", "6", "7", "8", "0", "0"}, "27", 2,
         "Tratamiento más intensivo"},
    };
    const char* const prefixes[] = {"ASSFrecuen", "ASSDeseo", "ASSProblem", "ASSQueDejo", "ASSPreocupa", "ASSIntentDejar"};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.s) + " " + c.score);
        const QString s = QString::fromLatin1(c.s);
        ASSERT_TRUE(click(form, "ASSCons" + s, "3"));
        for (int q = 0; q < 6; ++q)
            ASSERT_TRUE(click(form, QString::fromLatin1(prefixes[q]) + s, QString::fromLatin1(c.answers[size_t(q)])))
                << prefixes[q];
        EXPECT_EQ(value(form, ("ASSPuntos" + s).toLatin1().constData()), QString::fromLatin1(c.score));
        EXPECT_EQ(value(form, c.total), QString::fromLatin1(c.score));
        EXPECT_EQ(itemIndex(form, c.level), c.item);
        EXPECT_EQ(value(form, c.route), QString::fromUtf8(c.action));
        EXPECT_EQ(value(form, ("ASSAccion" + s).toLatin1().constData()), QString::fromUtf8(c.action));
    }
    // A substance left unanswered has its five fields empty, whatever else is answered.
    for (const char* f : {"ASSPuntosTabaco", "ASSAccionTabaco", "ASSpuntosTotTabaco", "ASSRutaTabaco"})
        EXPECT_EQ(value(form, f), QString()) << f;
    EXPECT_EQ(itemIndex(form, "ASSInterpTabaco"), -1);
}

TEST_F(AdultScreens, AssistSkipRulesClearAndHideTheQuestionsLeftOut)
{
    TfrmBase* form = openAs("F");
    auto shown = [form](const char* name) {
        QWidget* w = at<QWidget>(form, name);
        return !w->isHidden() && w->isEnabled();
    };
    // Before anything: only question 1 and the injection can be answered.
    EXPECT_FALSE(shown("ASSFrecuenCannabis"));
    EXPECT_FALSE(click(form, "ASSFrecuenCannabis", "2"));
    EXPECT_FALSE(shown("ASSInyectadasFrecuen"));

    ASSERT_TRUE(click(form, "ASSConsCannabis", "3"));
    ASSERT_TRUE(click(form, "ASSFrecuenCannabis", "4"));
    for (const char* q : {"ASSDeseoCannabis", "ASSProblemCannabis", "ASSQueDejoCannabis"})
        ASSERT_TRUE(click(form, q, "0")) << q;
    ASSERT_TRUE(click(form, "ASSPreocupaCannabis", "6"));
    // "Nunca" in question 2: 3 to 5 cleared and hidden, only 6 and 7 count.
    ASSERT_TRUE(click(form, "ASSFrecuenCannabis", "0"));
    for (const char* q : {"ASSDeseoCannabis", "ASSProblemCannabis", "ASSQueDejoCannabis"}) {
        EXPECT_FALSE(shown(q)) << q;
        EXPECT_EQ(value(form, q), QString()) << q;
    }
    EXPECT_TRUE(shown("ASSPreocupaCannabis"));
    EXPECT_TRUE(shown("ASSIntentDejarCannabis"));
    EXPECT_EQ(value(form, "ASSpuntosTotCannabis"), QStringLiteral("6"));

    // "No" in question 1: questions 2 to 7 cleared and hidden, score 0, no intervention.
    ASSERT_TRUE(click(form, "ASSConsCannabis", "0"));
    for (const char* q : {"ASSFrecuenCannabis", "ASSPreocupaCannabis", "ASSIntentDejarCannabis"}) {
        EXPECT_FALSE(shown(q)) << q;
        EXPECT_EQ(value(form, q), QString()) << q;
    }
    EXPECT_EQ(value(form, "ASSpuntosTotCannabis"), QStringLiteral("0"));
    EXPECT_EQ(value(form, "ASSRutaCannabis"), QStringLiteral("Sin intervención"));
    EXPECT_EQ(itemIndex(form, "ASSInterpCannabis"), 0);

    // Inhalants follow the same rule on question 2 as the other substances.
    ASSERT_TRUE(click(form, "ASSConsInhalantes", "3"));
    EXPECT_TRUE(shown("ASSFrecuenInhalantes"));
    EXPECT_FALSE(shown("ASSDeseoInhalantes"));

    // Injection: the pattern is asked for a use, and chooses the text.
    ASSERT_TRUE(click(form, "ASSInyectadas", "2"));
    ASSERT_TRUE(click(form, "ASSInyectadasFrecuen", "1"));
    EXPECT_EQ(value(form, "ASSPuntosInyec"), QStringLiteral("2"));
    EXPECT_EQ(value(form, "ASSpuntosTotInyect"), QStringLiteral("2"));
    const QString breve = QStringLiteral("Intervención Breve, incluyendo la tarjeta “riesgos asociados con inyectarse”");
    EXPECT_EQ(value(form, "ASSAccionDrgInyectada"), breve);
    EXPECT_EQ(value(form, "ASSRutaInyectadas"), breve);
    ASSERT_TRUE(click(form, "ASSInyectadas", "0"));
    EXPECT_FALSE(shown("ASSInyectadasFrecuen"));
    EXPECT_EQ(value(form, "ASSInyectadasFrecuen"), QString());
    EXPECT_EQ(value(form, "ASSPuntosInyec"), QStringLiteral("0"));
    EXPECT_EQ(value(form, "ASSAccionDrgInyectada"), QString());
    EXPECT_EQ(value(form, "ASSRutaInyectadas"), QString());
}

TEST_F(AdultScreens, AuditSkipsQuestionsAndZonesTheTotalBySex)
{
    const QColor navy(0, 0, 128), silver(192, 192, 192);
    for (const char* sexo : {"M", "F"}) {
        SCOPED_TRACE(sexo);
        TfrmBase* form = openAs(sexo);
        auto colour = [form](int n) {
            return at<QLabel>(form, QStringLiteral("lblAUDIT_%1").arg(n))->palette().color(QPalette::WindowText);
        };
        EXPECT_EQ(colour(1), navy);
        EXPECT_EQ(colour(2), silver);
        EXPECT_FALSE(click(form, "AUDIT_2", "1"));

        // "Nunca": 2 to 8 skipped, 9 and 10 asked; nothing more answered gives no zone.
        ASSERT_TRUE(click(form, "AUDIT_1", "0"));
        EXPECT_EQ(value(form, "AUDITPuntaje"), QStringLiteral("0"));
        EXPECT_EQ(itemIndex(form, "AUDITRiesgo"), -1);
        EXPECT_EQ(value(form, "AUDITRutaSeguir"), QString());
        EXPECT_EQ(colour(9), navy);
        EXPECT_EQ(colour(5), silver);
        ASSERT_TRUE(click(form, "AUDIT_9", "4"));
        ASSERT_TRUE(click(form, "AUDIT_10", "2"));
        EXPECT_EQ(value(form, "AUDITPuntaje"), QStringLiteral("6"));
        EXPECT_EQ(value(form, "AUDITpuntos"), QStringLiteral("6"));
        EXPECT_EQ(itemIndex(form, "AUDITRiesgo"), 0);
        EXPECT_EQ(itemIndex(form, "AUDITestadoRiesgo"), 0);
        const QString texto = QString::fromLatin1(sexo) == "M" ? QStringLiteral("Sin acciones") : QString();
        EXPECT_EQ(value(form, "AUDITRutaSeguir"), texto);
        EXPECT_EQ(value(form, "AUDITIndicaciones"), texto);

        // Another frequency clears 2 to 10 and counts question 1 alone; question 2 with
        // question 3 still empty skips the rest and leaves the totals.
        ASSERT_TRUE(click(form, "AUDIT_1", "2"));
        EXPECT_EQ(value(form, "AUDIT_9"), QString());
        EXPECT_EQ(value(form, "AUDITPuntaje"), QStringLiteral("2"));
        ASSERT_TRUE(click(form, "AUDIT_2", "3"));
        EXPECT_EQ(value(form, "AUDITPuntaje"), QStringLiteral("2"));
        EXPECT_FALSE(click(form, "AUDIT_4", "1"));
        ASSERT_TRUE(click(form, "AUDIT_3", "4"));
        for (const char* q : {"AUDIT_4", "AUDIT_5", "AUDIT_6", "AUDIT_7"})
            ASSERT_TRUE(click(form, q, "1")) << q;
        // 2 + 3 + 4 + 4 = 13: a man's level II, a woman's level III.
        EXPECT_EQ(value(form, "AUDITPuntaje"), QStringLiteral("13"));
        EXPECT_EQ(itemIndex(form, "AUDITRiesgo"), QString::fromLatin1(sexo) == "M" ? 1 : 2);
        // Clicking the chosen answer of question 1 again clears everything after it.
        ASSERT_TRUE(click(form, "AUDIT_1", "2"));
        EXPECT_EQ(value(form, "AUDIT_4"), QString());
        EXPECT_EQ(value(form, "AUDITPuntaje"), QStringLiteral("2"));
        closeForm(form);
    }
}

TEST_F(AdultScreens, CardiovascularRiskByFraminghamOrTheWhoChart)
{
    struct Case {
        const char* sexo;
        QDateTime nacimiento;
        const char* diabetico;
        const char* fumador;
        const char* tratado;   // "" unanswered
        double total, hdl, presion;
        unsigned rgb;
        const char* texto;
        int posicion;
        const char* tablas;
    };
    const char* const kFram = "Según tablas de estratificación de riesgo cardiovascular de FRAMINGHAM";
    const char* const kOms = "Según tablas de estratificación de riesgo cardiovascular de la OMS";
    const Case cases[] = {
        // A man of 45: 3 + 8 + 1 + 5 + 1 = 18.
        {"M", dateTime(1978, 6, 1), "NO", "SI", "NO", 280, 45, 130, 0xBD0711, " > 10 %", 2, kFram},
        // A man of 55: 8 + 3 + 0 + 0 + 0 = 11.
        {"M", dateTime(1968, 6, 1), "NO", "NO", "NO", 210, 55, 125, 0xCAB51E, "5 - 9 %", 1, kFram},
        // No cholesterol, or the treatment unanswered: the WHO chart.
        {"M", dateTime(1968, 6, 1), "SI", "NO", "NO", 0, 0, 185, 0xB90000, ">40%", 4, kOms},
        {"F", dateTime(1990, 1, 5), "NO", "SI", "", 200, 50, 170, 0xFFFF00, "10% a < 20%", 1, kOms},
        // No pressure: everything cleared.
        {"M", dateTime(1978, 6, 1), "NO", "SI", "NO", 280, 45, 0, 0xFFFFFF, "", -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sexo) + " " + std::to_string(c.presion));
        TfrmBase* form = openAs(c.sexo, c.nacimiento);
        ASSERT_TRUE(click(form, "RCVDiabeticoOMS", c.diabetico));
        ASSERT_TRUE(click(form, "RCVFumadorOMS", c.fumador));
        if (*c.tratado) {
            ASSERT_TRUE(click(form, "RiskMedicamHTA", c.tratado));
        }
        EXPECT_EQ(typeInto(form, "ColesterolTotal", c.total), QString());
        EXPECT_EQ(typeInto(form, "VColesterolHDL", c.hdl), QString());
        EXPECT_EQ(typeInto(form, "PresionArtS", 150), QString());
        EXPECT_EQ(typeInto(form, "PresionArtS", c.presion), QString());
        EXPECT_EQ(value(form, "RiskPASistole"), c.presion ? QString::number(c.presion) : QStringLiteral("0"));
        EXPECT_EQ(at<QWidget>(form, "PRCVColorOMS")->property("colour").toUInt(), c.rgb);
        EXPECT_EQ(at<Label>(form, "LblRCVColorOMS")->text(), QString::fromUtf8(c.texto));
        EXPECT_EQ(itemIndex(form, "PRCVResultadoOMS"), c.posicion);
        EXPECT_EQ(at<Label>(form, "LblTablasUsadas")->text(), QString::fromUtf8(c.tablas));
        closeForm(form);
    }
}

TEST_F(AdultScreens, BodyMassWaistFindriscAndPackYears)
{
    TfrmBase* form = openAs("M", dateTime(1973, 6, 1));   // 50 years
    EXPECT_EQ(value(form, "RiskEdad"), QStringLiteral("50"));
    auto classes = [form] {
        QString out;
        for (int i = 1; i <= 6; ++i)
            out += value(form, QStringLiteral("IMC%1").arg(i).toLatin1().constData())
                   + value(form, QStringLiteral("ClasIMC%1").arg(i).toLatin1().constData());
        return out;
    };
    EXPECT_EQ(typeInto(form, "Peso", 70), QString());
    EXPECT_EQ(typeInto(form, "Talla", 170), QString());
    EXPECT_EQ(value(form, "IMC"), QStringLiteral("24.22"));
    EXPECT_EQ(value(form, "RiskIMC"), QStringLiteral("24.22"));
    EXPECT_EQ(value(form, "IMCE"), QStringLiteral("24.22"));
    EXPECT_EQ(classes(), QStringLiteral("NNSSNNNNNNNN"));
    EXPECT_EQ(typeInto(form, "Peso", 72.25), QString());
    EXPECT_EQ(classes(), QStringLiteral("NNNNSSNNNNNN"));
    // No weight: no index and no class at all.
    EXPECT_EQ(typeInto(form, "Peso", 0), QString());
    EXPECT_EQ(value(form, "IMC"), QStringLiteral("0"));
    EXPECT_EQ(classes(), QStringLiteral("NNNNNNNNNNNN"));

    EXPECT_EQ(at<Label>(form, "LbCircCin")->text(), QStringLiteral("≥ 90"));
    EXPECT_EQ(typeInto(form, "cintura", 90), QString());
    EXPECT_EQ(value(form, "CircCin"), QStringLiteral("S"));
    EXPECT_EQ(value(form, "ClasCircCin"), QStringLiteral("S"));
    EXPECT_EQ(value(form, "CirCintEdit"), QStringLiteral("90"));
    EXPECT_EQ(value(form, "ICC"), QStringLiteral("0"));   // no hip
    EXPECT_EQ(typeInto(form, "cadera", 100), QString());
    EXPECT_EQ(value(form, "ICC"), QStringLiteral("0.9"));

    // FINDRISC: 50 years, BMI 27, waist 98, inactive, no vegetables, treated, no glucose, a parent.
    EXPECT_EQ(typeInto(form, "Peso", 78.03), QString());   // 27.00
    EXPECT_EQ(typeInto(form, "cintura", 98), QString());
    for (const auto& [q, a] : {std::pair{"RiskActivFisica", "NO"}, {"RiskVegetalesFH", "NO"}, {"RiskMedicamHTA", "SI"},
                               {"RiskGlucosaSangre", "NO"}})
        ASSERT_TRUE(click(form, q, a));
    EXPECT_EQ(value(form, "RiskPuntosTotal"), QStringLiteral("0"));   // one question open
    EXPECT_EQ(itemIndex(form, "RiskInterpretacion"), -1);
    ASSERT_TRUE(click(form, "RiskDiagDiabestes", "5"));
    EXPECT_EQ(value(form, "RiskPuntosTotal"), QStringLiteral("16"));
    EXPECT_EQ(itemIndex(form, "RiskInterpretacion"), 3);
    // A new weight leaves it as the last answer left it.
    EXPECT_EQ(typeInto(form, "Peso", 60), QString());
    EXPECT_EQ(value(form, "RiskPuntosTotal"), QStringLiteral("16"));

    // Pack-year index, with the box ticked; unticked, a change sets all three to 0.
    EXPECT_FALSE(at<QWidget>(form, "NumCigarrillo")->isEnabled());
    at<CheckBox>(form, "ToxTabaco")->click();
    EXPECT_TRUE(at<QWidget>(form, "NumCigarrillo")->isEnabled());
    EXPECT_EQ(typeInto(form, "NumCigarrillo", 15), QString());
    EXPECT_EQ(typeInto(form, "Numcigarrxanio", 10), QString());
    EXPECT_EQ(value(form, "PaqueteCigAnio"), QStringLiteral("7"));
    EXPECT_EQ(typeInto(form, "NumCigarrillo", 2.9), QString());
    EXPECT_EQ(value(form, "PaqueteCigAnio"), QStringLiteral("1"));
    at<CheckBox>(form, "ToxTabaco")->click();
    EXPECT_FALSE(at<QWidget>(form, "NumCigarrillo")->isEnabled());
    EXPECT_EQ(value(form, "NumCigarrillo"), QStringLiteral("2.9"));   // kept, closed
    FormControls::setValue(at<QWidget>(form, "Numcigarrxanio"), 12.0);
    for (const char* f : {"NumCigarrillo", "Numcigarrxanio", "PaqueteCigAnio"})
        EXPECT_EQ(value(form, f), QStringLiteral("0")) << f;
    closeForm(form);

    TfrmBase* woman = openAs("F");
    EXPECT_EQ(at<Label>(woman, "LbCircCin")->text(), QStringLiteral("≥ 80"));
    EXPECT_EQ(typeInto(woman, "cintura", 80), QString());
    EXPECT_EQ(value(woman, "CircCin"), QStringLiteral("S"));
}

TEST_F(AdultScreens, ZaritApgarGadAndWhooley)
{
    TfrmBase* form = openAs("F");
    for (int i = 1; i <= 21; ++i)
        ASSERT_TRUE(click(form, QStringLiteral("Zarit%1").arg(i), "4"));
    EXPECT_EQ(value(form, "PuntajeZarit"), QString());
    ASSERT_TRUE(click(form, "Zarit22", "4"));
    EXPECT_EQ(value(form, "PuntajeZarit"), QStringLiteral("88"));
    EXPECT_EQ(value(form, "PuntosZarit"), QStringLiteral("88"));

    const struct {
        std::array<const char*, 5> answers;
        const char* total;
        const char* text;
    } apgar[] = {{{"4", "4", "4", "4", "1"}, "17", "Funcionalidad normal"},
                 {{"4", "4", "4", "4", "0"}, "16", "Disfunción leve"},
                 {{"4", "4", "4", "0", "0"}, "12", "Disfunción moderada"},
                 {{"4", "4", "1", "0", "0"}, "9", "Disfunción severa"}};
    for (const auto& a : apgar) {
        for (int i = 0; i < 5; ++i)
            ASSERT_TRUE(click(form, QStringLiteral("ApgarP%1").arg(i + 1), a.answers[size_t(i)]));
        EXPECT_EQ(value(form, "TotalApgarDF"), QString::fromLatin1(a.total));
        EXPECT_EQ(value(form, "ResultadoApgaDF"), QString::fromUtf8(a.text));
    }

    // The Whooley and GAD-2 pages open with any of the five boxes and keep their answers closed.
    EXPECT_FALSE(at<QWidget>(form, "PWhooleyGad")->isEnabled());
    at<CheckBox>(form, "DueloPerdidaJEF")->click();
    EXPECT_TRUE(at<QWidget>(form, "PWhooleyGad")->isEnabled());
    ASSERT_TRUE(click(form, "GadPregunta1", "2"));
    ASSERT_TRUE(click(form, "GadPregunta2", "2"));
    EXPECT_EQ(value(form, "GadPuntaje"), QStringLiteral("4"));
    EXPECT_TRUE(value(form, "GadSugerencia").startsWith(QStringLiteral("Se debe realizar la valoración")));
    ASSERT_TRUE(click(form, "GadPregunta1", "3"));
    ASSERT_TRUE(click(form, "GadPregunta2", "0"));
    EXPECT_EQ(value(form, "GadPuntaje"), QStringLiteral("3"));
    EXPECT_EQ(value(form, "GadSugerencia"), QString());
    ASSERT_TRUE(click(form, "WhoolPregunta1", "0"));
    EXPECT_EQ(value(form, "WhoolDiagProvisional"), QString());
    ASSERT_TRUE(click(form, "WhoolPregunta2", "0"));
    EXPECT_EQ(value(form, "WhoolDiagProvisional"), QStringLiteral("Paciente no depresivo"));
    ASSERT_TRUE(click(form, "WhoolPregunta1", "1"));
    EXPECT_EQ(value(form, "WhoolDiagProvisional"), QStringLiteral("Requiere evaluación adicional"));
    at<CheckBox>(form, "DueloPerdidaJEF")->click();
    EXPECT_FALSE(at<QWidget>(form, "PWhooleyGad")->isEnabled());
    EXPECT_EQ(value(form, "WhoolPregunta1"), QStringLiteral("1"));

    // The links open their pages while their box is ticked; "Aceptar" comes back.
    auto* riesgos = at<PageControl>(form, "PgASSIST_AUDIT");
    EXPECT_FALSE(riesgos->tabsVisible());
    EXPECT_FALSE(at<QWidget>(form, "LblEscalaZarit")->isEnabled());
    at<CheckBox>(form, "RolCuidadorJEF")->click();
    ASSERT_TRUE(at<QWidget>(form, "LblEscalaZarit")->isEnabled());
    emit at<LinkLabel>(form, "LblEscalaZarit")->clicked();
    EXPECT_EQ(riesgos->currentIndex(), 3);
    fd::clickButton(form, QStringLiteral("btnEscalaZarit"));
    EXPECT_EQ(riesgos->currentIndex(), 0);
    // Each page's "Aceptar" comes back to the risk boxes, at the box that opens it.
    for (const auto& [page, button, box] : {std::tuple{1, "cxButton1", "ConsumoSPAJEF"},
             std::tuple{2, "cxButton2", "ConsumoSPAJEF"}, std::tuple{3, "btnEscalaZarit", "RolCuidadorJEF"}}) {
        riesgos->setCurrentIndex(page);
        fd::clickButton(form, QString::fromLatin1(button));
        EXPECT_EQ(riesgos->currentIndex(), 0) << button;
        EXPECT_EQ(form->focusWidget(), at<QWidget>(form, box)) << button;
    }
}

TEST_F(AdultScreens, RecordRulesOpenClearAndSetTheirControls)
{
    TfrmBase* form = openAs("F");
    ASSERT_TRUE(click(form, "Acompanante", "OT"));
    EXPECT_EQ(typeInto(form, "CualAcompanante", QStringLiteral("VECINA")), QString());
    ASSERT_TRUE(click(form, "Acompanante", "MA"));
    EXPECT_EQ(value(form, "CualAcompanante"), QString());
    EXPECT_FALSE(at<QWidget>(form, "CualAcompanante")->isEnabled());

    ASSERT_TRUE(click(form, "DisSensorialI", "V"));
    EXPECT_EQ(choose(form, "DiscpVis", "T"), QString());
    ASSERT_TRUE(click(form, "DisSensorialI", "A"));
    EXPECT_EQ(value(form, "DiscpVis"), QString());
    EXPECT_FALSE(at<QWidget>(form, "DiscpVis")->isEnabled());
    EXPECT_TRUE(at<QWidget>(form, "DiscpAud")->isEnabled());

    // "Ningún Suplemento": nothing while one is open, "SI" only for four "NO".
    ASSERT_TRUE(click(form, "SupCalcio", "NO"));
    ASSERT_TRUE(click(form, "SupHierro", "NO"));
    ASSERT_TRUE(click(form, "SupZinc", "NO"));
    EXPECT_EQ(value(form, "SupNinguno"), QString());
    ASSERT_TRUE(click(form, "SupVitaminaA", "NO"));
    EXPECT_EQ(value(form, "SupNinguno"), QStringLiteral("SI"));
    ASSERT_TRUE(click(form, "SupCalcio", "SI"));
    EXPECT_EQ(value(form, "SupNinguno"), QStringLiteral("NO"));

    // Physical activity: the intensity is one answer on two pages; "No" clears it. Before
    // the activity is answered the practices page already takes the intensity.
    EXPECT_TRUE(at<QWidget>(form, "ActividadFisicaII")->isEnabled());
    EXPECT_TRUE(FormControls::labelOf(at<QWidget>(form, "ActividadFisicaII"))->isEnabled());
    EXPECT_FALSE(at<QWidget>(form, "ActividadFisicaI")->isEnabled());
    EXPECT_EQ(choose(form, "ActividadFisicaII", "1"), QString());
    EXPECT_EQ(value(form, "ActividadFisicaI"), QStringLiteral("1"));
    ASSERT_TRUE(click(form, "ActFisica", "SI"));
    EXPECT_EQ(choose(form, "ActividadFisicaII", "2"), QString());
    EXPECT_EQ(value(form, "ActividadFisicaI"), QStringLiteral("2"));
    ASSERT_TRUE(click(form, "ActFisica", "NO"));
    EXPECT_EQ(value(form, "ActividadFisicaII"), QString());
    EXPECT_EQ(value(form, "ActividadFisicaI"), QString());
    EXPECT_FALSE(at<QWidget>(form, "ActividadFisicaII")->isEnabled());

    // The history boxes of one sex.
    EXPECT_TRUE(at<QWidget>(form, "APCAUtero")->isEnabled());
    EXPECT_FALSE(at<QWidget>(form, "APCAProstata")->isEnabled());
    closeForm(form);
    TfrmBase* man = openAs("M");
    for (const char* f : {"APCAUtero", "APCAOvario", "APCACervix", "APEnfGine", "APGinecoObst"})
        EXPECT_FALSE(at<QWidget>(man, f)->isEnabled()) << f;
    EXPECT_TRUE(at<QWidget>(man, "APCAProstata")->isEnabled());
}

TEST_F(AdultScreens, EveryPageSavesAndComesBackAsSavedWithNoScoreRecomputed)
{
    TfrmBase* form = openComplete();
    fillEveryControl(form, {"RiskEdad"});   // the patient's age, set by the form
    FormControls::setValue(at<QWidget>(form, "ASSConsAlcohol"), QStringLiteral("3"));
    // Scores that disagree with their answers: a recomputing load would change them.
    FormControls::setValue(at<QWidget>(form, "IMC"), 99.0);
    FormControls::setValue(at<QWidget>(form, "AUDITPuntaje"), 33.0);
    FormControls::setValue(at<QWidget>(form, "ASSpuntosTotAlcohol"), 21.0);
    FormControls::setValue(at<QWidget>(form, "RiskPuntosTotal"), 19.0);
    FormControls::setValue(at<QWidget>(form, "TotalApgarDF"), 3.0);
    QMap<QString, QString> saved;
    for (QWidget* w : TFormUtil::dataControls(form))
        saved.insert(w->objectName(), FormControls::valueText(w));
    EXPECT_EQ(saved.value("SupNinguno"), QStringLiteral("NO"));
    EXPECT_EQ(accept(form), QString());
    fd::processEvents();
    const QList<StandInRequest> saves = calls("THospital.guardarNovedadAdultez");
    ASSERT_EQ(saves.size(), 1);
    QList<std::pair<QString, QString>> rows;
    for (const QVariantMap& row : formdriver::tableRows(saves.last().param(QStringLiteral("DatosForm"))))
        rows << std::pair{row.value("NombreVar").toString(), row.value("ValorStr").toString()};
    EXPECT_GT(rows.size(), 500);

    reply("THospital.getNovedadDataAdultez", datosForm(rows));
    reply("THospital.getParamsFormAdultez", adultezParams(ingreso(), {registro(88, 15, dateTime(2024, 3, 1, 9, 0))},
                                                          dateTime(2024, 3, 1, 9, 30)));
    TfrmBase* again = open(kAdlt, {"IngresoId=10", "NovedadId=88", "Operacion=6"});
    QStringList differ;
    for (QWidget* w : TFormUtil::dataControls(again))
        if (w->objectName() != "ecomapa" && w->objectName() != "FamilioGrama"
            && FormControls::valueText(w) != saved.value(w->objectName()))
            differ << w->objectName() + "=" + FormControls::valueText(w) + " (" + saved.value(w->objectName()) + ")";
    EXPECT_TRUE(differ.isEmpty()) << s(differ.join(", "));
    // The loaded answers show their questions, as they did when given.
    EXPECT_FALSE(at<QWidget>(again, "ASSFrecuenAlcohol")->isHidden());
    EXPECT_TRUE(at<QWidget>(again, "ASSFrecuenTabaco")->isHidden());   // question 1 "No"
    EXPECT_FALSE(at<QWidget>(again, "ASSInyectadasFrecuen")->isHidden());
}

TEST_F(AdultScreens, TheWheelScrollsThePagesByTheirStep)
{
    TfrmBase* form = openAs("F");
    // Wheel notches of 120 on a page's scroll box: the record's pages move by the bar's
    // step plus 10, the instruments' pages by the delta over 10; never past either end.
    const struct {
        const char* page;
        int from, delta, to;
    } cases[] = {{"tsFamiliar", 100, -120, 130}, {"tsFamiliar", 100, 120, 70}, {"tsFamiliar", 5, 120, 0},
                 {"TabASSIST", 100, -120, 112}, {"TabASSIST", 100, 240, 76}, {"TabASSIST", 5, 120, 0},
                 {"TabZARIT", 995, -120, 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + std::to_string(c.delta));
        auto* area = at<QWidget>(form, c.page)->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(area, nullptr);
        QScrollBar* bar = area->verticalScrollBar();
        bar->setRange(0, 1000);
        bar->setSingleStep(20);
        bar->setValue(c.from);
        QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, c.delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(area->viewport(), &wheel);
        EXPECT_EQ(bar->value(), c.to);
    }
}

} // namespace
} // namespace careroute
