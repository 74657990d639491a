// The clinical scores as pure functions, and a score bound to a form's controls.
#include "health/formengine/FormControls.h"
#include "health/formengine/scales/ScaleBinding.h"
#include "health/formengine/scales/Scales.h"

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
    };
    for (const auto& c : cases) {
        const Scales::ObstetricCounts got = Scales::obstetricCounts(c.history);
        EXPECT_EQ(got, c.counts) << got.gestaciones << " " << got.vivos;
    }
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
