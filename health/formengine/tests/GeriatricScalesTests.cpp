// The geriatric instruments as tables of cases: the cut points by schooling and age, the
// orientation subtotals, the items over their maximum, the frailty classes, the
// transport item by sex, the Barthel bands and the COPD count.
#include "health/formengine/scales/GeriatricScales.h"

#include <gtest/gtest.h>

namespace geriatricscales {

std::string utf8(const QString& q) { return q.toStdString(); }

const QString kAdecuada = QStringLiteral("La persona presenta una adecuada capacidad cognoscitiva.");
const QString kSospecha = QStringLiteral("Sospecha de deterioro cognoscitivo, remitir a psiquiatría o neurología.");

// An MMSE worth `points` from the typed items alone (everything else unanswered or 0).
Mmse::Input worth(int points, int education)
{
    Mmse::Input in;
    in.age = 60;
    in.educationPosition = education;
    // Attention counts up to 5 here; the rest go to commands as a whole number.
    in.items.attention = std::min(points, 5);
    in.items.commands = points - std::min(points, 5);
    return in;
}

TEST(Mmse, TheReadingTurnsOnTheCutPointOfTheSchooling)
{
    const struct {
        int education;   // the list's position
        int total;
        bool adequate;
    } cases[] = {
        {1, 21, false}, {1, 22, true},    // "Preescolar"
        {-1, 21, false}, {-1, 22, true},  // none chosen
        {0, 21, false},                   // "Ninguno"
        {2, 24, false}, {2, 25, true},    // "Básica Primaria"
        {4, 24, false}, {4, 25, true},
        {5, 25, false}, {5, 26, false},
        {9, 26, false}, {9, 27, true},    // "Profesional"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.education) + " " + std::to_string(c.total));
        const Mmse::Result r = Mmse::score(worth(c.total, c.education));
        EXPECT_EQ(r.total, c.total);
        EXPECT_EQ(r.adequate, c.adequate);
        EXPECT_EQ(utf8(r.text), utf8(c.adequate ? kAdecuada : kSospecha));
    }
}

TEST(Mmse, AgeSightOrientationAndLanguageAddUp)
{
    const struct {
        int age;
        int points;
    } ages[] = {{65, 0}, {66, 1}, {75, 1}, {76, 2}, {90, 2}};
    for (const auto& a : ages) {
        SCOPED_TRACE(a.age);
        EXPECT_EQ(Mmse::agePoints(a.age), a.points);
        Mmse::Input in;
        in.age = a.age;
        EXPECT_EQ(Mmse::score(in).total, a.points);
    }

    Mmse::Input in;
    in.age = 70;
    in.visualImpairment = true;
    in.temporal = {"1", "1", "0", "1", ""};     // one open: no temporal points, no subtotal
    in.spatial = {"1", "1", "1", "0", "1"};
    in.items = {.memory = 3.9, .attention = 4, .recall = 2.5, .naming = 2, .commands = 1};
    in.language = {"1", "", "0", "1"};
    Mmse::Result r = Mmse::score(in);
    EXPECT_FALSE(r.temporal.has_value());
    ASSERT_TRUE(r.spatial.has_value());
    EXPECT_EQ(*r.spatial, 4);
    // 1 age + 2 sight + 4 spatial + (3 + 4 + 2 + 2 + 1) items + 2 language.
    EXPECT_EQ(r.total, 21);
    in.temporal[4] = QStringLiteral("1");
    r = Mmse::score(in);
    EXPECT_EQ(r.temporal.value_or(-1), 4);
    EXPECT_EQ(r.total, 25);
}

TEST(Mmse, AnItemAboveItsMaximumOrBelowZeroIsRefused)
{
    const struct {
        double value;
        int maximum;
        const char* message;   // nullptr: accepted
    } cases[] = {
        {4, 3, "El puntaje para este item no debe exeder de 3"},
        {3, 3, nullptr},
        {3.5, 3, "El puntaje para este item no debe exeder de 3"},
        {6, 5, "El puntaje para este item no debe exeder de 5"},
        {5, 5, nullptr},
        {3, 2, "El puntaje para este item no debe exeder de 2"},
        {0, 2, nullptr},
        {-3, 3, "El puntaje para este item no debe ser negativo"},
        {-0.5, 5, "El puntaje para este item no debe ser negativo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const std::optional<QString> refused = Mmse::overMaximum(c.value, c.maximum);
        EXPECT_EQ(refused.has_value(), c.message != nullptr);
        if (refused && c.message)
            EXPECT_EQ(utf8(*refused), c.message);
    }
}

TEST(LindaFried, CountsTheYesAnswersOnceAllNineAreGiven)
{
    using Answers = std::array<QString, LindaFried::kQuestions>;
    const Answers none{"NO", "NO", "NO", "NO", "NO", "NO", "NO", "NO", "NO"};
    Answers eight = none;
    eight[8].clear();
    EXPECT_FALSE(LindaFried::score(eight).valid);

    const struct {
        int yes;
        int klass;
        const char* label;
    } cases[] = {{0, 0, "RUBUSTO"}, {1, 1, "PREFRÁGIL"}, {2, 1, "PREFRÁGIL"}, {3, 2, "FRÁGIL"}, {9, 2, "FRÁGIL"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yes);
        Answers a = none;
        // The physical-activity questions count a "SI" the same way.
        for (int i = 0; i < c.yes; ++i)
            a[size_t(8 - i)] = QStringLiteral("SI");
        const ScaleResult r = LindaFried::score(a);
        ASSERT_TRUE(r.valid);
        EXPECT_EQ(r.score, c.yes);
        EXPECT_EQ(r.klass, c.klass);
        EXPECT_EQ(utf8(r.label), c.label);
    }
}

TEST(LawtonBrody, TheTransportWithCompanyCountsForAWomanOnly)
{
    using Codes = std::array<QString, LawtonBrody::kItems>;
    const Codes first{"A1", "A1", "A1", "A1", "A1", "A1", "A1", "A1"};
    for (bool male : {false, true}) {
        const ScaleResult r = LawtonBrody::score(first, male);
        EXPECT_EQ(r.score, 8);
        EXPECT_EQ(r.klass, 4);
        EXPECT_EQ(utf8(r.label), "Independiente ");
    }
    Codes accompanied = first;
    accompanied[LawtonBrody::kTransport] = QStringLiteral("C1");
    EXPECT_EQ(LawtonBrody::score(accompanied, false).score, 8);
    EXPECT_EQ(LawtonBrody::score(accompanied, true).score, 7);
    // Another item's "C1" is not the transport's.
    Codes house = first;
    house[3] = QStringLiteral("C1");
    EXPECT_EQ(LawtonBrody::score(house, true).score, 8);

    const struct {
        int points;
        int klass;
        const char* label;
    } bands[] = {{0, 0, "Dependencia total "}, {1, 0, "Dependencia total "}, {2, 1, "Dependencia severa"},
                 {3, 1, "Dependencia severa"}, {4, 2, "Dependencia moderada"}, {5, 2, "Dependencia moderada"},
                 {6, 3, "Dependencia Ligera"}, {7, 3, "Dependencia Ligera"}};
    for (const auto& b : bands) {
        SCOPED_TRACE(b.points);
        Codes c{"D0", "D0", "D0", "E0", "C0", "E0", "C0", "C0"};
        for (int i = 0; i < b.points; ++i)
            c[size_t(i)] = QStringLiteral("A1");
        const ScaleResult r = LawtonBrody::score(c, false);
        EXPECT_EQ(r.score, b.points);
        EXPECT_EQ(r.klass, b.klass);
        EXPECT_EQ(utf8(r.label), b.label);
    }
    // An item unanswered, or the meal's option without a code: 0 and no class.
    for (const char* open : {"", " "}) {
        Codes c = first;
        c[2] = QString::fromLatin1(open);
        const ScaleResult r = LawtonBrody::score(c, false);
        EXPECT_TRUE(r.valid);
        EXPECT_EQ(r.score, 0);
        EXPECT_EQ(r.klass, -1);
    }
}

TEST(Barthel, TheBandsAndTheCodesWithABlank)
{
    using Codes = std::array<QString, Barthel::kItems>;
    // Points spread over the items at their maxima, then the rest in fives.
    auto worth = [](int total) {
        const int maxima[] = {10, 5, 10, 5, 10, 10, 10, 15, 15, 10};
        Codes c;
        int left = total;
        for (size_t i = 0; i < c.size(); ++i) {
            const int v = std::min(left, maxima[i]);
            c[i] = QString::number(v);
            left -= v;
        }
        return c;
    };
    const struct {
        int total;
        int klass;
        const char* label;
    } cases[] = {{0, 0, "Dependencia total "},   {20, 0, "Dependencia total "},   {21, 1, "Dependencia severa"},
                 {60, 1, "Dependencia severa"},  {61, 2, "Dependencia moderada"}, {85, 2, "Dependencia moderada"},
                 {90, 2, "Dependencia moderada"}, {91, 3, "Dependencia escasa"},  {99, 3, "Dependencia escasa"},
                 {100, 4, "Independencia "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        const ScaleResult r = Barthel::score(worth(c.total));
        EXPECT_EQ(r.score, c.total);
        EXPECT_EQ(r.klass, c.klass);
        EXPECT_EQ(utf8(r.label), c.label);
        EXPECT_EQ(utf8(scaleSummary(int(r.score), r.label)), std::to_string(c.total) + " " + c.label);
    }
    Codes minima = worth(100);
    minima[7] = QStringLiteral(" 10");   // "Mínima ayuda= 10"
    EXPECT_EQ(Barthel::score(minima).score, 95);
    Codes open = worth(100);
    open[9].clear();
    const ScaleResult r = Barthel::score(open);
    EXPECT_TRUE(r.valid);
    EXPECT_EQ(r.score, 0);
    EXPECT_EQ(r.klass, -1);
}

TEST(CopdRisk, ThreeYesAnswersMakeItPositive)
{
    using Answers = std::array<QString, CopdRisk::kQuestions>;
    EXPECT_EQ(utf8(CopdRisk::result(Answers{})), "N");
    EXPECT_EQ(utf8(CopdRisk::result(Answers{"SI", "SI", "NO", "", "NO"})), "N");
    EXPECT_EQ(utf8(CopdRisk::result(Answers{"SI", "SI", "NO", "", "SI"})), "P");
    EXPECT_EQ(utf8(CopdRisk::result(Answers{"SI", "SI", "SI", "SI", "SI"})), "P");
    EXPECT_TRUE(CopdRisk::questionsOpen(QStringLiteral("SI")));
    EXPECT_FALSE(CopdRisk::questionsOpen(QStringLiteral("NO")));
    EXPECT_FALSE(CopdRisk::questionsOpen(QString()));
}

} // namespace geriatricscales
