// The care-route screening instruments as tables of cases: the band edges, the skip
// rules, the point tables and the chart cells that differ from their neighbours.
#include "health/formengine/scales/CareRouteScales.h"

#include <gtest/gtest.h>

namespace careroutescales {

std::string utf8(const QString& q) { return q.toStdString(); }

using Answers = std::array<int, Assist::kQuestions>;
const std::array<bool, Assist::kQuestions> kDesign{true, false, false, false, false, false, false};

TEST(Assist, BandsByScoreWithAlcoholsOwnCut)
{
    // Question 1 "Si" (3), then questions 2..7; the score leaves question 1 out.
    const struct {
        int substance;
        Answers answers;
        int score;
        int level;
    } cases[] = {
        {Assist::kAlcohol, {3, 4, 0, 0, 0, 6, 0}, 10, 0},
        {Assist::kAlcohol, {3, 4, 0, 0, 0, 6, 1}, 11, 1},
        {2, {3, 2, 0, 0, 0, 0, 1}, 3, 0},
        {2, {3, 2, 0, 0, 0, 0, 2}, 4, 1},
        {0, {3, 6, 6, 7, 1, 6, 0}, 26, 1},
        {0, {3, 6, 6, 7, 2, 6, 0}, 27, 2},
        {9, {3, 6, 6, 7, 8, 6, 6}, 39, 2},
        {3, {3, -1, 5, 5, 5, 6, 6}, 0, 0},   // question 2 unanswered: nothing read
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        const Assist::Substance r = Assist::substance(c.substance, c.answers, {true, true, true, true, true, true, true});
        EXPECT_TRUE(r.scored);
        EXPECT_EQ(r.score, c.score);
        EXPECT_EQ(r.level, c.level);
        EXPECT_EQ(r.action, Assist::actionText(c.level));
    }
    EXPECT_EQ(Assist::actionText(2), QStringLiteral("Tratamiento más intensivo"));
}

TEST(Assist, SkipRulesClearAndCloseTheQuestionsLeftOut)
{
    // Unanswered: nothing written, nothing changed.
    const Assist::Substance none = Assist::substance(0, {-1, 2, 3, -1, -1, -1, -1}, kDesign);
    EXPECT_FALSE(none.scored);
    EXPECT_EQ(none.answers, (Answers{-1, 2, 3, -1, -1, -1, -1}));

    // "No": question 2 closed, every later answer cleared, score 0 with no intervention.
    const Assist::Substance no = Assist::substance(4, {0, 2, 3, 4, 5, 6, 6}, {true, true, true, true, true, true, true});
    EXPECT_EQ(no.answers, (Answers{0, -1, -1, -1, -1, -1, -1}));
    EXPECT_FALSE(no.enabled[1]);
    EXPECT_EQ(no.score, 0);
    EXPECT_EQ(no.level, 0);

    // "Nunca" in question 2 after 3 to 5 were answered: those cleared and closed, 6 and 7 count.
    const Assist::Substance nunca = Assist::substance(0, {3, 0, 3, 4, 5, 6, 3}, {true, true, true, true, true, true, true});
    EXPECT_EQ(nunca.answers, (Answers{3, 0, -1, -1, -1, 6, 3}));
    EXPECT_EQ(nunca.enabled, (std::array<bool, 7>{true, true, false, false, false, true, true}));
    EXPECT_EQ(nunca.score, 9);

    // Question 2 unanswered keeps 3 to 7 as they were.
    const Assist::Substance open = Assist::substance(0, {3, -1, -1, -1, -1, -1, -1}, kDesign);
    EXPECT_EQ(open.enabled, (std::array<bool, 7>{true, true, false, false, false, false, false}));

    using S = Assist::Shown;
    EXPECT_EQ(Assist::afterQuestion1(3), (S{std::nullopt, true}));
    EXPECT_EQ(Assist::afterQuestion1(0), (S{std::nullopt, false, false, false, false, false, false}));
    EXPECT_EQ(Assist::afterQuestion1(-1), (S{std::nullopt, false, false, false, false, false, false}));
    EXPECT_EQ(Assist::afterQuestion2(0), (S{std::nullopt, std::nullopt, false, false, false, true, true}));
    EXPECT_EQ(Assist::afterQuestion2(4), (S{std::nullopt, std::nullopt, true, true, true, true, true}));
    EXPECT_EQ(Assist::afterQuestion2(-1), (S{std::nullopt, std::nullopt, false, false, false, false, false}));
}

TEST(Assist, InjectionScoresItsAnswerAndThePatternChoosesTheText)
{
    const struct {
        int answer, pattern, score;
        bool answered;
        const char* action;
    } cases[] = {
        {2, 1, 2, true, "Intervención Breve, incluyendo la tarjeta “riesgos asociados con inyectarse”"},
        {1, 2, 1, true, "Requiere mayor evaluación y tratamiento más intensivo"},
        {2, -1, 2, true, ""},
        {0, -1, 0, true, ""},
        {-1, 1, 0, false, ""},
    };
    for (const auto& c : cases) {
        const Assist::Injection r = Assist::injection(c.answer, c.pattern);
        EXPECT_EQ(r.score, c.score);
        EXPECT_EQ(r.answered, c.answered);
        EXPECT_EQ(r.action, QString::fromUtf8(c.action)) << c.answer << "/" << c.pattern;
    }
    EXPECT_FALSE(Assist::injectionPatternAsked(0));
    EXPECT_TRUE(Assist::injectionPatternAsked(1));
}

TEST(Audit, ZonesByTotalAndSex)
{
    const char* const kII = "Fuerte probabilidad de daños debido al consumo de alcohol(Consejería + Información)";
    const char* const kIII = "Indicativo de una probable dependencia(Intervención breve + Grupo de apoyo)";
    const char* const kIV = "Dependencia del alcohol(Intervención breve + Remisión)";
    const struct {
        bool male;
        int total, level;
        const char* action;
    } cases[] = {
        {true, 0, -1, ""},      {true, 7, 0, "Sin acciones"}, {true, 8, 1, kII},  {true, 14, 1, kII},
        {true, 15, 2, kIII},    {true, 19, 2, kIII},          {true, 20, 3, kIV}, {true, 40, 3, kIV},
        {false, 0, -1, ""},     {false, 6, 0, ""},            {false, 7, 1, kII}, {false, 11, 1, kII},
        {false, 12, 1, kII},    {false, 13, 2, kIII},         {false, 19, 2, kIII}, {false, 20, 3, kIV},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + (c.male ? " M" : " F"));
        // The total spread over the ten answers, 4 at most each.
        std::array<int, Audit::kItems> answers;
        answers.fill(-1);
        for (int i = 0, left = c.total; left > 0; ++i, left -= 4)
            answers[i] = std::min(4, left);
        const Audit::Result r = Audit::score(answers, c.male);
        EXPECT_EQ(r.total, c.total);
        EXPECT_EQ(r.level, c.level);
        EXPECT_EQ(utf8(r.action), c.action);
    }
    // "Nunca", then 9 "Si, en el último año" and 10 "Sí, pero no en el curso del último año".
    const std::array<int, 10> nunca{0, -1, -1, -1, -1, -1, -1, -1, 4, 2};
    EXPECT_EQ(Audit::score(nunca, true).action, QStringLiteral("Sin acciones"));
    EXPECT_EQ(Audit::score(nunca, false).level, 0);
    EXPECT_EQ(Audit::score(nunca, false).action, QString());
}

TEST(Audit, SkipRulesOfQuestionsOneToThree)
{
    const auto asked = [](const Audit::Skip& k) {
        std::string out;
        for (const auto& q : k.asked)
            out += !q ? '.' : *q ? 'A' : 's';
        return out + (k.calculate ? " calc" : "");
    };
    EXPECT_EQ(asked(Audit::afterQuestion1(-1)), ".sssssssss");
    EXPECT_EQ(asked(Audit::afterQuestion1(0)), ".sssssssAA calc");
    EXPECT_EQ(asked(Audit::afterQuestion1(2)), ".AAsssssss calc");
    EXPECT_EQ(asked(Audit::afterQuestion2or3(1, -1)), "...sssssss");
    EXPECT_EQ(asked(Audit::afterQuestion2or3(0, 0)), "...sssssAA calc");
    EXPECT_EQ(asked(Audit::afterQuestion2or3(0, 1)), "...AAAAAAA calc");
}

TEST(Framingham, PointTablesAndClasses)
{
    using In = Framingham::Input;
    const struct {
        In in;
        int points;
    } cases[] = {
        {{.age = 45, .totalCholesterol = 280, .hdl = 45, .smoker = true, .systolic = 130}, 18},
        {{.age = 55, .totalCholesterol = 210, .hdl = 55, .systolic = 125}, 11},
        {{.age = 55, .totalCholesterol = 210, .hdl = 60, .systolic = 125}, 10},
        {{.age = 55, .totalCholesterol = 210, .hdl = 59, .systolic = 125}, 11},
        // 159.5 and 160.5 both round to 160 and score the 160-199 row (2 at 50-59).
        {{.age = 55, .totalCholesterol = 159.5, .hdl = 55, .systolic = 110}, 10},
        {{.age = 55, .totalCholesterol = 160.5, .hdl = 55, .systolic = 110}, 10},
        {{.age = 55, .totalCholesterol = 159.4, .hdl = 55, .systolic = 110}, 8},
        // Half-open systolic bands: 129.5 is still 120-129 (woman untreated: 1).
        {{.age = 40, .female = true, .totalCholesterol = 150, .hdl = 55, .systolic = 129.5}, 1},
        {{.age = 40, .female = true, .totalCholesterol = 150, .hdl = 55, .systolic = 130}, 2},
        {{.age = 40, .female = true, .totalCholesterol = 150, .hdl = 55, .treated = true, .systolic = 165}, 6},
        // Outside 20-79: no age, cholesterol or smoking points; HDL and pressure count.
        {{.age = 85, .totalCholesterol = 300, .hdl = 35, .smoker = true, .systolic = 165}, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Framingham::points(c.in), c.points) << c.in.age << " " << c.in.totalCholesterol << " " << c.in.systolic;

    const struct {
        int points;
        unsigned rgb;
        const char* text;
        int position;
    } classes[] = {{-1, 0x39906F, "< 5 %", 0},   {10, 0x39906F, "< 5 %", 0},   {11, 0xCAB51E, "5 - 9 %", 1},
                   {13, 0xCAB51E, "5 - 9 %", 1}, {14, 0xBD0711, " > 10 %", 2}, {16, 0xBD0711, " > 10 %", 2},
                   {18, 0xBD0711, " > 10 %", 2}};
    for (const auto& c : classes) {
        const CardioRisk r = Framingham::risk(c.points);
        EXPECT_EQ(r, (CardioRisk{c.rgb, QString::fromUtf8(c.text), c.position})) << c.points;
    }
}

TEST(WhoRiskChart, CellsOfTheChart)
{
    using In = WhoRiskChart::Input;
    const struct {
        In in;
        unsigned rgb;
        const char* text;
        int position;
    } cases[] = {
        {{.age = 45, .systolic = 119}, 0x00FF00, "< 10 %", 0},
        {{.age = 45, .systolic = 185}, 0xFF0000, "30% a < 40%", 3},
        {{.age = 45, .smoker = true, .systolic = 170}, 0xFFFF00, "10% a < 20%", 1},
        {{.age = 45, .male = true, .systolic = 180}, 0xFF8000, "20% a < 30%", 2},
        {{.age = 49, .male = true, .smoker = true, .systolic = 200}, 0xB90000, ">= 40%", 4},
        {{.age = 65, .male = true, .diabetic = true, .smoker = true, .systolic = 100}, 0xFFFF00, "10% a < 20%", 1},
        {{.age = 85, .male = true, .diabetic = true, .smoker = true, .systolic = 139.9}, 0xFF8000, "20% a < 30%", 2},
        // The cells shown as ">40%".
        {{.age = 55, .male = true, .diabetic = true, .systolic = 180}, 0xB90000, ">40%", 4},
        {{.age = 72, .male = true, .diabetic = true, .systolic = 190}, 0xB90000, ">40%", 4},
        // The two cells whose position differed from their colour store the class shown.
        {{.age = 55, .male = true, .smoker = true, .systolic = 150}, 0x00FF00, "< 10%", 0},
        {{.age = 65, .male = true, .diabetic = true, .systolic = 180}, 0xB90000, ">40%", 4},
    };
    for (const auto& c : cases) {
        const CardioRisk r = WhoRiskChart::risk(c.in);
        EXPECT_EQ(r, (CardioRisk{c.rgb, QString::fromUtf8(c.text), c.position}))
            << c.in.age << (c.in.male ? " M" : " F") << c.in.diabetic << c.in.smoker << " " << c.in.systolic;
    }
}

TEST(Findrisc, PointsAndClasses)
{
    using In = Findrisc::Input;
    const In base{.age = 50, .bmi = 27, .waist = 98, .sex = "M", .activity = "NO", .vegetables = "NO",
                  .treated = "SI", .glucose = "NO", .familyDiabetes = "5"};
    const struct {
        In in;
        double score;
        int klass;
    } cases[] = {
        {base, 16, 3},
        {[&] { In i = base; i.bmi = 25; return i; }(), 16, 3},   // 25 still scores 1
        {[&] { In i = base; i.bmi = 30.01; i.glucose = "SI"; return i; }(), 23, 3},   // above 20: the last class
        {[&] { In i = base; i.age = 44; i.bmi = 24.9; i.waist = 93; i.activity = "SI"; return i; }(), 8, 1},
        {[&] { In i = base; i.sex = "F"; i.waist = 80; return i; }(), 16, 3},
        {[&] { In i = base; i.sex = ""; return i; }(), 13, 2},
        {[&] { In i = base; i.age = 30; i.bmi = 20; i.waist = 70; i.activity = "SI"; i.vegetables = "SI";
                i.treated = "NO"; i.familyDiabetes = "0"; return i; }(), 0, 0},
    };
    for (const auto& c : cases) {
        const ScaleResult r = Findrisc::score(c.in);
        EXPECT_TRUE(r.valid);
        EXPECT_EQ(r.score, c.score) << c.in.age << " " << c.in.bmi;
        EXPECT_EQ(r.klass, c.klass) << c.in.age << " " << c.in.bmi;
    }
    In open = base;
    open.glucose.clear();
    const ScaleResult r = Findrisc::score(open);
    EXPECT_EQ(r.score, 0);
    EXPECT_EQ(r.klass, -1);
}

TEST(Anthropometry, PackYearsBmiClassesAndWaist)
{
    EXPECT_EQ(PackYears::index(15, 10, true), 7);
    EXPECT_EQ(PackYears::index(2.9, 10, true), 1);   // 2 x 10 / 20
    EXPECT_EQ(PackYears::index(15, 10, false), 0);

    const struct {
        double bmi;
        int klass;
    } bmis[] = {{0, 0}, {18.49, 1}, {18.5, 2}, {24.22, 2}, {25, 3}, {30, 4}, {35, 5}, {39.99, 5}, {40, 6}};
    for (const auto& b : bmis)
        EXPECT_EQ(Anthropometry::bmiClass(b.bmi), b.klass) << b.bmi;
    EXPECT_EQ(Scales::bodyMassIndex(70, 170), 24.22);

    EXPECT_TRUE(Anthropometry::abdominalObesity(90, "M"));
    EXPECT_FALSE(Anthropometry::abdominalObesity(89.9, "M"));
    EXPECT_TRUE(Anthropometry::abdominalObesity(80, "F"));
    EXPECT_FALSE(Anthropometry::abdominalObesity(120, ""));
    EXPECT_EQ(Anthropometry::waistHipRatio(90, 100), 0.9);
    EXPECT_EQ(Anthropometry::waistHipRatio(85, 0), 0);
    EXPECT_EQ(Anthropometry::waistThreshold("M"), QStringLiteral("≥ 90"));
    EXPECT_EQ(Anthropometry::waistThreshold("F"), QStringLiteral("≥ 80"));
}

TEST(Anthropometry, TheYouthAndOldAgeNutritionalStateAndWaistRisk)
{
    // The state's list position, its colour; 5 "Sobrepeso" and 7 "Obeso" are never chosen.
    const struct {
        double bmi;
        int position;
        unsigned colour;
    } states[] = {{15.99, 0, 0x811828}, {16, 1, 0x811828}, {17, 2, 0x811828}, {18.5, 3, 0x39906F}, {24.22, 3, 0x39906F},
                  {25, 5, 0xCAB51E},    {30, 7, 0xFFC000}, {35, 8, 0xFF0000}, {40, 9, 0x811828}};
    for (const auto& c : states) {
        SCOPED_TRACE(c.bmi);
        EXPECT_EQ(Anthropometry::nutritionalPosition(c.bmi, true), c.position);
        EXPECT_EQ(Anthropometry::nutritionalColour(c.bmi, true).value_or(0), c.colour);
    }
    EXPECT_EQ(Anthropometry::nutritionalPosition(0, false), -1);
    EXPECT_FALSE(Anthropometry::nutritionalColour(0, false).has_value());

    const struct {
        double waist;
        const char* sex;
        int position;
    } waists[] = {{90, "M", 0}, {94.9, "M", 0}, {95, "M", 1}, {102, "M", 1}, {102.1, "M", 2}, {80, "F", 0},
                  {82, "F", 1}, {88, "F", 1},   {88.5, "F", 2}, {100, "I", -1}, {0, "M", -1}};
    for (const auto& w : waists) {
        SCOPED_TRACE(std::to_string(w.waist) + w.sex);
        EXPECT_EQ(Anthropometry::waistRiskPosition(w.waist, QString::fromLatin1(w.sex)), w.position);
    }
}

TEST(CaregiverAndMood, ZaritApgarGad2Whooley)
{
    std::array<int, Zarit::kItems> zarit;
    zarit.fill(4);
    EXPECT_EQ(Zarit::total(zarit), 88);
    zarit[21] = -1;
    EXPECT_EQ(Zarit::total(zarit), std::nullopt);

    const struct {
        std::array<int, 5> answers;
        double total;
        const char* text;
    } apgar[] = {{{4, 4, 4, 4, 1}, 17, "Funcionalidad normal"},
                 {{4, 4, 4, 4, 0}, 16, "Disfunción leve"},
                 {{4, 4, 4, 0, 0}, 12, "Disfunción moderada"},
                 {{4, 4, 1, 0, 0}, 9, "Disfunción severa"},
                 {{4, 4, 4, 4, -1}, 0, ""}};
    for (const auto& a : apgar) {
        const ScaleResult r = FamilyApgar::score(a.answers);
        EXPECT_EQ(r.score, a.total);
        EXPECT_EQ(utf8(r.label), a.text);
    }

    EXPECT_EQ(Gad2::score(2, 2).score, 4);
    EXPECT_FALSE(Gad2::score(2, 2).label.isEmpty());
    EXPECT_EQ(Gad2::score(3, 0).score, 3);
    EXPECT_TRUE(Gad2::score(3, 0).label.isEmpty());
    EXPECT_EQ(Gad2::score(3, -1).score, 3);
    EXPECT_TRUE(Gad2::score(3, -1).label.isEmpty());

    EXPECT_EQ(Whooley::result(0, 0), QStringLiteral("Paciente no depresivo"));
    EXPECT_EQ(Whooley::result(1, 0), QStringLiteral("Requiere evaluación adicional"));
    EXPECT_EQ(Whooley::result(1, -1), QString());
    EXPECT_EQ(screenAnswer(QStringLiteral("3")), 3);
    EXPECT_EQ(screenAnswer(QString()), -1);
}

} // namespace careroutescales
