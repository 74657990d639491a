// The clinical scores as pure functions, and a score bound to a form's controls.
#include "health/formengine/FormControls.h"
#include "health/formengine/scales/ScaleBinding.h"
#include "health/formengine/scales/Scales.h"

#include "platform/rtl/Formats.h"
#include "platform/widgets/Editors.h"
#include "testing/formdriver/FormDriver.h"

#include <QRadioButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

// A family-function questionnaire's bands, as the care-route records class it.
const ScoreBand kApgar[] = {
    {17, 20, "Funcionalidad normal"},
    {13, 16, "Disfunción leve"},
    {10, 12, "Disfunción moderada"},
    {0, 9, "Disfunción severa"},
};

TEST(Scales, BodyMassIndexRoundsToTwoDecimalsAndNeedsBothMeasures)
{
    const struct {
        double weight, height, bmi;
    } cases[] = {
        {20, 110, 16.53}, {70, 175, 22.86}, {3.2, 50, 12.8}, {80, 0, 0}, {0, 170, 0}, {-5, 170, 0}, {70, -1, 0},
        // Exactly half a hundredth, which binary fractions put on either side of it.
        {25.8432, 160, 10.10}, {26.0224, 160, 10.16},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Scales::bodyMassIndex(c.weight, c.height), c.bmi) << c.weight << " / " << c.height;
}

TEST(Scales, MeanArterialPressureRoundsToTwoDecimalsAndNeedsBothPressures)
{
    const struct {
        double systolic, diastolic, pam;
    } cases[] = {
        {120, 80, 93.33}, {120, 0, 0}, {0, 80, 0}, {-120, 80, 0}, {90, 60, 70},
        // Exactly half a hundredth: to the even neighbour.
        {100.015, 100, 100.00}, {100.045, 100, 100.02},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Scales::meanArterialPressure(c.systolic, c.diastolic), c.pam) << c.systolic << " / " << c.diastolic;
}

TEST(Scales, ThyroidLobeVolumeIsTheEllipsoidInCubicCentimetresToTwoDecimals)
{
    const struct {
        double depth, width, length, volume;
    } cases[] = {
        {10, 20, 45, 4.72},   // 471.6 hundredths
        {0, 20, 45, 0},       {10, 0, 45, 0}, {10, 20, 0, 0},
        // Exactly half a hundredth: to the even neighbour.
        {10, 12.5, 10, 0.66}, {10, 15, 25, 1.96},
        {2e6, 20, 45, 0},     // no lobe's measure
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Scales::thyroidLobeVolume(c.depth, c.width, c.length), c.volume)
            << c.depth << " x " << c.width << " x " << c.length;
}

TEST(Scales, ObstetricCountsNeedEveryCountThatIsAdded)
{
    using O = std::optional<double>;
    const struct {
        Scales::ObstetricHistory history;   // normales, cesareas, abortos, ectopicos, mortinatos, muertos
        Scales::ObstetricCounts counts;
    } cases[] = {
        {{2, 1, 1, 0, 1, 1}, {5, 1}},
        {{0, 0, 0, 0, 0, 0}, {0, 0}},
        {{2, O(), 1, 0, 1, 1}, {0, 0}},  // an emptied box
        {{2, 1, 1, 0, 1, 1, false}, {5, 2}},   // the obstetric consultation: stillbirths stay among the live
        {{2, O(), 1, 0, 1, 1, false}, {0, 0}},
    };
    for (const auto& c : cases) {
        const Scales::ObstetricCounts got = Scales::obstetricCounts(c.history);
        EXPECT_EQ(got, c.counts) << got.gestaciones << " " << got.vivos;
    }
}

TEST(Scales, ObstetricCountsOfTheEmptyVariantLeaveEachResultEmptyWhileABoxItAddsIsEmpty)
{
    using O = std::optional<double>;
    const struct {
        Scales::ObstetricHistory history;   // normales, cesareas, abortos, ectopicos, mortinatos, muertos
        O gestaciones, vivos;
    } cases[] = {
        {{2, 1, 1, 0, 0, 0}, 4, 3},
        // Stillbirths add to the pregnancies but are not taken from the live births.
        {{2, 1, 1, 0, 1, 1}, 5, 2},
        {{2, O(), 1, 0, 0, 0}, O(), O()},   // caesareans enter both
        {{2, 1, O(), 0, 0, 0}, O(), 3},     // abortions only the pregnancies
        {{2, 1, 1, 0, 0, O()}, 4, O()},     // births dead only the live births
        {{0, 0, 0, 0, 0, 0}, 0, 0},
    };
    for (const auto& c : cases) {
        const Scales::ObstetricTotals got = Scales::obstetricCountsOrEmpty(c.history);
        EXPECT_EQ(got.gestaciones, c.gestaciones);
        EXPECT_EQ(got.vivos, c.vivos);
    }
}

TEST(Scales, GestationsAddFiveCountsAndIgnoreTheBirthsDead)
{
    using O = std::optional<double>;
    const struct {
        Scales::ObstetricHistory history;   // normales, cesareas, abortos, ectopicos, mortinatos, muertos
        double gestations;
    } cases[] = {
        {{2, 1, 1, 0, 1, 1}, 5},
        {{2, 1, 1, 0, 1, O()}, 5},   // the births dead do not enter
        {{2, 1, O(), 0, 1, 0}, 0},   // an emptied count of the five
        {{0, 0, 0, 0, O(), 0}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Scales::gestations(c.history), c.gestations);
}

TEST(Scales, BodyMassIndexOfTheChronicRecordAndItsNutritionalState)
{
    const struct {
        double weight, height, bmi;
        int state;
    } cases[] = {
        {70, 175, 22.86, 4},
        {90.02, 200, 22.50, 4},   // 22.505: the half goes to the even neighbour
        {90.06, 200, 22.52, 4},   // 22.515
        {0, 175, 0, 1},           // a cleared weight: index 0, "Delgadez Severa"
    };
    for (const auto& c : cases) {
        const double bmi = Scales::bodyMassIndex(c.weight, c.height);
        EXPECT_DOUBLE_EQ(bmi, c.bmi) << c.weight << " / " << c.height;
        EXPECT_EQ(Scales::nutritionalState(bmi), c.state) << bmi;
    }
    // Each band from its lower edge; 5 and 7 are never chosen.
    const struct {
        double bmi;
        int state;
    } bands[] = {{15.99, 1}, {16, 2}, {16.99, 2}, {17, 3}, {18.49, 3}, {18.5, 4}, {24.99, 4}, {25, 6},
                 {29.99, 6}, {30, 8}, {34.99, 8}, {35, 9}, {39.99, 9}, {40, 10}, {55, 10}};
    for (const auto& b : bands)
        EXPECT_EQ(Scales::nutritionalState(b.bmi), b.state) << b.bmi;
}

TEST(Scales, AbdominalRiskDependsOnSex)
{
    const struct {
        double perimeter;
        bool male;
        std::optional<bool> risk;
    } cases[] = {
        {90, true, false}, {90.1, true, true}, {80, false, false}, {80.1, false, true},
        {85, true, false}, {85, false, true}, {0, true, std::nullopt}, {-3, false, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Scales::abdominalRisk(c.perimeter, c.male), c.risk) << c.perimeter << " " << c.male;
}

TEST(Scales, PressureAveragesAndTheirClass)
{
    using R = Scales::PressureReadings;   // seated, lying, standing systolic; then diastolic
    const struct {
        R readings;
        long long s, d;
        std::optional<int> klass;
    } cases[] = {
        {{150, 150, 150, 95, 95, 95}, 150, 95, 1},
        {{150, 150, 150, 85, 85, 85}, 150, 85, std::nullopt},   // S and D in different classes
        {{120, 121, 121, 80, 80, 81}, 121, 80, 0},              // 120.67 and 80.33
        {{139, 140, 140, 89, 90, 90}, 140, 90, 1},              // 139.67 and 89.67 round up into class 1
        {{159, 160, 160, 99, 100, 100}, 160, 100, 2},
        {{179, 179, 179, 109, 109, 109}, 179, 109, 2},
        {{180, 180, 180, 110, 110, 110}, 180, 110, 3},
        {{139.5, 140, 139, 89, 89, 89}, 140, 89, std::nullopt},  // 139.5: the half to the even 140
        {{140.5, 141, 141, 90, 90, 90}, 141, 90, 1},             // 140.8333
        {{140.5, 141, 140, 90, 90, 90}, 140, 90, 1},             // 140.5: the half to the even 140
        {{0, 0, 0, 0, 0, 0}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const Scales::PressureClass got = Scales::pressureClass(c.readings);
        EXPECT_EQ(got.promedioS, c.s) << c.s << "/" << c.d;
        EXPECT_EQ(got.promedioD, c.d) << c.s << "/" << c.d;
        EXPECT_EQ(got.indicadorHTA, c.klass) << c.s << "/" << c.d;
        EXPECT_EQ(got.controlada, c.klass.has_value()) << c.s << "/" << c.d;
    }
}

TEST(Scales, FiltrationRateAdultAndPaediatric)
{
    const struct {
        double age;
        bool female;
        double weight, height, creatinine;
        std::optional<double> rate;
    } cases[] = {
        {60, true, 70, 160, 1.0, 66.11},     // 80 x 70 / 72 x 0.85 = 66.1111
        {60, false, 70, 160, 1.0, 77.78},    // 77.7778
        {18, false, 72, 170, 1.22, 100},     // the adult formula from 18 years
        {17.9, false, 70, 170, 1.1, 85},     // 0.55 x 170 / 1.1
        {17.9, true, 0, 170, 1.1, 85},       // a child's rate does not need the weight
        {50, false, 72, 170, 0.8, 112.5},
        {50, false, 90.1, 170, 1.6, 70.39},  // 70.390625
        {50, false, 56.004, 170, 1, 70},     // 70.005: the half to the even 70.00
        {50, false, 56.012, 170, 1, 70.02},  // 70.015
        {60, true, 0, 160, 1.0, std::nullopt},  // a cleared weight never reads as stage 5
        {10, false, 30, 0, 0.5, std::nullopt},  // nor a cleared height for a child
        {60, true, 70, 160, 0, std::nullopt},
        {60, true, 70, 160, -1, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Scales::filtrationRate(c.age, c.female, c.weight, c.height, c.creatinine), c.rate)
            << c.age << " " << c.weight << " " << c.height << " " << c.creatinine;
}

TEST(Scales, CockcroftGaultHoldsAtEveryAgeAndNeedsWeightAndCreatinine)
{
    const struct {
        double age;
        bool female;
        double weight, creatinine;
        std::optional<double> rate;
    } cases[] = {
        {60, false, 70, 1.0, 77.78}, {60, true, 70, 1.0, 66.11},
        // A child is worked out by the same formula (no height-based one here).
        {10, false, 30, 0.5, 108.33},
        {60, false, 0, 1.0, std::nullopt}, {60, false, 70, 0, std::nullopt}, {60, false, 70, -1, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Scales::cockcroftGault(c.age, c.female, c.weight, c.creatinine), c.rate) << c.age << " " << c.weight;
}

TEST(Scales, FriedewaldLdlCountsAnEmptyValueAsZero)
{
    const auto c = [](const char* t) { return Currency::fromText(t); };
    EXPECT_EQ(Scales::friedewaldLdl(c("200"), c("50"), c("150")), c("120"));
    EXPECT_EQ(Scales::friedewaldLdl(c("200"), c("50"), std::nullopt), c("150"));
    EXPECT_EQ(Scales::friedewaldLdl(std::nullopt, std::nullopt, std::nullopt), Currency());
    // Exact in decimals: no binary fraction creeps into the result.
    EXPECT_EQ(Scales::friedewaldLdl(c("180.1"), c("40.2"), c("100.3")), c("119.84"));
}

TEST(Scales, FiltrationRateTextDropsTrailingDecimals)
{
    const struct {
        double rate;
        const char* text;
    } cases[] = {{66.11, "66.11"}, {85, "85"}, {112.5, "112.5"}, {1234.5, "1,234.5"}};
    for (const auto& c : cases) {
        QString expected = QString::fromLatin1(c.text);
        const FormatSettings fs = formatSettings();
        expected.replace(QLatin1Char(','), QChar(0x1)).replace(QLatin1Char('.'), fs.decimalSeparator)
            .replace(QChar(0x1), fs.thousandSeparator);
        EXPECT_EQ(Scales::filtrationRateText(c.rate), expected) << c.rate;
    }
}

TEST(Scales, KidneyStageAndTheDiseaseAnswerItSets)
{
    const struct {
        double rate;
        int stage;
        std::optional<int> disease;
    } cases[] = {
        {14, 5, 1}, {14.99, 5, 1}, {15, 4, 1}, {29.99, 4, 1}, {30, 32, 1}, {44, 32, 1}, {44.5, 31, 1},
        {59.99, 31, 1}, {60, 2, 2}, {66.11, 2, 2}, {89.99, 2, 2}, {90, 1, 2}, {99, 1, 2}, {99.01, 0, 0},
        {150, 0, 0},
    };
    for (const auto& c : cases) {
        const int stage = Scales::kidneyStage(c.rate);
        EXPECT_EQ(stage, c.stage) << c.rate;
        EXPECT_EQ(Scales::kidneyDiseaseForStage(stage), c.disease) << c.rate;
    }
    // "No Aplica" and "No hay Reporte" leave the answer as it is.
    EXPECT_EQ(Scales::kidneyDiseaseForStage(Scales::kStageNotApplicable), std::nullopt);
    EXPECT_EQ(Scales::kidneyDiseaseForStage(Scales::kStageNoReport), std::nullopt);
    // The diagnosis date is asked with the disease only (stage 5 gives it).
    EXPECT_TRUE(Scales::kidneyDiagnosisDateEnabled(*Scales::kidneyDiseaseForStage(5)));
    EXPECT_FALSE(Scales::kidneyDiagnosisDateEnabled(*Scales::kidneyDiseaseForStage(2)));
    EXPECT_FALSE(Scales::kidneyDiagnosisDateEnabled(*Scales::kidneyDiseaseForStage(0)));
}

TEST(Scales, ASumScoreNeedsEveryAnswerAndClassesTheSumByItsBands)
{
    const struct {
        QStringList answers;
        bool valid;
        double score;
        int klass;
        const char* label;
    } cases[] = {
        {{"4", "4", "4", "4", "4"}, true, 20, 0, "Funcionalidad normal"},
        {{"4", "4", "4", "4", "1"}, true, 17, 0, "Funcionalidad normal"},
        {{"4", "4", "4", "3", "1"}, true, 16, 1, "Disfunción leve"},
        {{"2", "2", "2", "2", "2"}, true, 10, 2, "Disfunción moderada"},
        {{"0", "0", "0", "0", "0"}, true, 0, 3, "Disfunción severa"},
        {{"4", "4", "", "4", "4"}, false, 0, -1, ""},
        {{"4", "x", "4", "4", "4"}, false, 0, -1, ""},
        {{"9", "9", "9", "9", "9"}, true, 45, -1, ""},
    };
    for (const auto& c : cases) {
        const ScaleResult r = Scales::sumScore(c.answers, kApgar);
        SCOPED_TRACE(c.answers.join(',').toStdString());
        EXPECT_EQ(r.valid, c.valid);
        EXPECT_EQ(r.score, c.score);
        EXPECT_EQ(r.klass, c.klass);
        EXPECT_EQ(r.label, QString::fromUtf8(c.label));
    }
}

TEST(ScaleBinding, AnswersComputeTheScoreAndALoadedRecordKeepsItsSavedResult)
{
    QWidget form;
    auto* v = new QVBoxLayout(&form);
    std::vector<TCheckGroup*> answers;
    for (int i = 1; i <= 3; ++i) {
        auto* g = new TCheckGroup(QString(), &form, QStringLiteral("ApgarP%1").arg(i));
        g->setItems({" Nunca=0", " A veces=2", " Siempre=4"});
        v->addWidget(g);
        answers.push_back(g);
    }
    auto* total = new CalcEdit(&form, "TotalApgarDF");
    auto* result = new TextEdit(&form, "ResultadoApgaDF");
    auto* klass = new ImageComboBox(&form, "ClaseApgar");
    for (const char* band : {"N", "L", "M", "S"})
        klass->Items().Add(band, band);
    v->addWidget(total);
    v->addWidget(result);
    v->addWidget(klass);
    static const ScoreBand bands[] = {{10, 12, "Funcionalidad normal"}, {6, 9, "Disfunción leve"}, {0, 5, "Disfunción severa"}};
    new ScaleBinding(&form, {"ApgarP1", "ApgarP2", "ApgarP3"},
                     [](const QStringList& values) { return Scales::sumScore(values, bands); },
                     {.score = "TotalApgarDF", .label = "ResultadoApgaDF", .klass = "ClaseApgar"});
    fd::show(&form);

    answers[0]->button(2)->click();
    answers[1]->button(2)->click();
    EXPECT_EQ(FormControls::valueText(total), "");   // one answer still missing
    answers[2]->button(1)->click();
    EXPECT_EQ(total->Value(), 10);
    EXPECT_EQ(result->Text(), "Funcionalidad normal");
    EXPECT_EQ(klass->ItemIndex(), 0);
    answers[0]->button(0)->click();
    EXPECT_EQ(total->Value(), 6);
    EXPECT_EQ(result->Text(), "Disfunción leve");
    EXPECT_EQ(klass->ItemIndex(), 1);

    // Values loaded under a hold compute nothing: the saved total stays.
    auto binding = form.findChild<ScaleBinding*>();
    {
        auto hold = binding->holdForLoad();
        answers[0]->setValue("4");
        answers[1]->setValue("4");
        answers[2]->setValue("4");
        total->setValue(11);
        result->setText("Funcionalidad normal");
    }
    EXPECT_EQ(total->Value(), 11);
    // Typing afterwards computes again; taking an answer away empties the results.
    answers[2]->button(0)->click();
    EXPECT_EQ(total->Value(), 8);
    answers[2]->setValue(QString());
    EXPECT_EQ(FormControls::valueText(total), "");
    EXPECT_EQ(result->Text(), "");
    EXPECT_EQ(klass->ItemIndex(), -1);
}

} // namespace
