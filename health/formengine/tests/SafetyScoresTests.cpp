// The patient-safety scores: totals, bands, summaries and the unanswered-item messages,
// on the values the nursing records give.
#include "health/formengine/scales/SafetyScores.h"

#include <gtest/gtest.h>

namespace {

using namespace Scales;

QStringList answers(std::initializer_list<const char*> values)
{
    QStringList out;
    for (const char* v : values)
        out << QString::fromUtf8(v);
    return out;
}

TEST(SafetyScores, BradenTotalsAndBands)
{
    const struct {
        QStringList answers;
        int total;
        const char* band;
    } cases[] = {
        {answers({"1", "1", "1", "1", "1", "1"}), 6, "Riesgo Alto"},
        {answers({"2", "2", "2", "2", "2", "2"}), 12, "Riesgo Alto"},
        {answers({"3", "2", "2", "2", "2", "2"}), 13, "Riesgo Moderado"},
        {answers({"3", "3", "3", "3", "3", "3"}), 18, "Riesgo Moderado"},
        {answers({"4", "3", "3", "3", "3", "3"}), 19, "Sin Riesgo"},
        {answers({"4", "4", "4", "4", "4", "3"}), 23, "Sin Riesgo"},
        // Unanswered groups count nothing; the partial total still gets its band.
        {answers({"0", "0", "0", "0", "0", "0"}), 0, "Riesgo Alto"},
        {answers({"4", "4", "", "4", "4", "3"}), 19, "Sin Riesgo"},
        {answers({"4", "x", "4", "4", "4", "3"}), 19, "Sin Riesgo"},
    };
    for (const auto& c : cases) {
        const ScaleResult r = braden(c.answers);
        EXPECT_TRUE(r.valid);
        EXPECT_EQ(r.score, c.total) << c.answers.join(',').toStdString();
        EXPECT_EQ(r.label, QString::fromUtf8(c.band)) << c.answers.join(',').toStdString();
    }
    EXPECT_EQ(scoreSummary(braden(answers({"3", "2", "2", "2", "2", "3"}))), QStringLiteral("14 Riesgo Moderado"));
}

TEST(SafetyScores, UnansweredItemNamesTheFirstGroupInOrder)
{
    const struct {
        QStringList answers;
        std::span<const char* const> items;
        bool zeroIsAnswer;
        const char* message;
    } cases[] = {
        {answers({"1", "1", "1", "1", "1", "1"}), kBradenItems, false, ""},
        {answers({"1", "1", "0", "1", "1", "1"}), kBradenItems, false, "No se ha Evaluado el Item Nutrición"},
        {answers({"0", "1", "", "1", "1", "1"}), kBradenItems, false,
         "No se ha Evaluado el Item Percepción Sensorial"},
        {answers({"1", "1", "1", "1", "1", " "}), kBradenItems, false,
         "No se ha Evaluado el Item Riesgo de Lesiones Cutáneas"},
        // Fewer values than groups: the missing ones are unanswered.
        {answers({"1", "1", "1", "1"}), kBradenItems, false, "No se ha Evaluado el Item Movilidad"},
        // In the recovery scale "0" is an answer, an empty group is not.
        {answers({"0", "0", "0", "0", "0"}), kAldreteItems, true, ""},
        {answers({"2", "2", "", "2", "2"}), kAldreteItems, true, "No se ha Evaluado el Item Circulación"},
        {answers({"2", "2", "2", "2", ""}), kAldreteItems, true, "No se ha Evaluado el Item Saturación Arterial"},
        {answers({"SI", "SI", "SI", "SI", "N"}), kFallPlanItems, false, ""},
        {answers({"", "0", "", "", ""}), kFallPlanItems, false, "No se ha Evaluado el Item Acompañante permanente"},
        {answers({"NO", "0", "", "", ""}), kFallPlanItems, false, "No se ha Evaluado el Item Sujeción Terapéutica"},
        {answers({"NO", "NO", "", "", ""}), kFallPlanItems, false, "No se ha Evaluado el Item Educación Paciente"},
        {answers({"NO", "NO", "SI", "0", ""}), kFallPlanItems, false, "No se ha Evaluado el Item Baño Asistido"},
        {answers({"NO", "NO", "SI", "NO", "0"}), kFallPlanItems, false,
         "No se ha Evaluado el Item Empleo de dispositivos de Aditamiento"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(firstUnanswered(c.answers, c.items, c.zeroIsAnswer), QString::fromUtf8(c.message))
            << c.answers.join(',').toStdString();
}

TEST(SafetyScores, AldreteAddsAnsweredGroupsWithoutBand)
{
    const struct {
        QStringList answers;
        int total;
        const char* summary;
    } cases[] = {
        {answers({"0", "0", "0", "0", "0"}), 0, "Total 0"},
        {answers({"2", "2", "2", "2", "2"}), 10, "Total 10"},
        {answers({"2", "1", "", "0", "1"}), 4, "Total 4"},
    };
    for (const auto& c : cases) {
        const ScaleResult r = aldrete(c.answers);
        EXPECT_EQ(r.score, c.total);
        EXPECT_EQ(r.klass, -1);
        EXPECT_TRUE(r.label.isEmpty());
        EXPECT_EQ(aldreteSummary(r), QString::fromUtf8(c.summary));
    }
}

TEST(SafetyScores, KarnofskyValueSelectsItsText)
{
    const struct {
        const char* value;
        int index;
        const char* summary;
    } cases[] = {
        {"100", 100, "100 Actividad normal. Sin síntomas ni evidencia de enfermedad"},
        {"", 100, "100 Actividad normal. Sin síntomas ni evidencia de enfermedad"},
        {"55", 100, "100 Actividad normal. Sin síntomas ni evidencia de enfermedad"},
        {"110", 100, "100 Actividad normal. Sin síntomas ni evidencia de enfermedad"},
        {"-10", 100, "100 Actividad normal. Sin síntomas ni evidencia de enfermedad"},
        {"90", 90, "90 Capaz de realizar actividad normal. Signos o síntomas leves de enfermedad"},
        {"70", 70, "70 Cuida de sí mismo pero es incapaz de llevar a cabo una actividad o trabajo normal "},
        {"30", 30,
         "30 Severamente incapacitado. Indicación de hospitalización aunque no hay indicios de muerte inminente"},
        {"10", 10, "10 Moribundo"},
        {"0", 0, "0 Fallecido"},
    };
    for (const auto& c : cases) {
        const ScaleResult r = karnofsky(QString::fromUtf8(c.value));
        EXPECT_EQ(r.score, c.index) << c.value;
        EXPECT_EQ(scoreSummary(r), QString::fromUtf8(c.summary)) << c.value;
    }
}

TEST(SafetyScores, DowntonCountsRiskFactors)
{
    const auto with = [](const char* falls, std::array<bool, 6> meds, std::array<bool, 3> deficits,
                         const char* mental, const char* walking, const char* age) {
        return DowntonAnswers{QString::fromUtf8(falls), meds, deficits, QString::fromUtf8(mental),
                              QString::fromUtf8(walking), QString::fromUtf8(age)};
    };
    const struct {
        DowntonAnswers answers;
        int total;
        const char* band;
    } cases[] = {
        {with("0", {}, {}, "0", "0", "0"), 0, "Sin Riesgo"},
        // Unanswered groups are no risk factor.
        {with("", {}, {}, "", "", ""), 0, "Sin Riesgo"},
        {with("1", {}, {}, "0", "A", "0"), 2, "Sin Riesgo"},
        {with("1", {true}, {}, "0", "N", "0"), 3, "Riesgo Medio"},
        {with("0", {true, true}, {false, true}, "1", "0", "0"), 4, "Riesgo Medio"},
        {with("1", {}, {true}, "1", "I", "1"), 5, "Riesgo Alto"},
        // Every factor present: 1 + 6 + 3 + 1 + 1 + 1.
        {with("1", {true, true, true, true, true, true}, {true, true, true}, "1", "I", "1"), 13, "Riesgo Alto"},
    };
    for (const auto& c : cases) {
        const ScaleResult r = downton(c.answers);
        EXPECT_EQ(r.score, c.total);
        EXPECT_EQ(r.label, QString::fromUtf8(c.band)) << c.total;
    }
    EXPECT_EQ(scoreSummary(downton(with("1", {}, {}, "1", "A", "0"))), QStringLiteral("3 Riesgo Medio"));
    // Where unanswered groups count, only "0" is no factor.
    DowntonAnswers blank = with("", {}, {}, "", "0", "1");
    blank.unansweredCounts = true;
    EXPECT_EQ(downton(blank).score, 3);
}

TEST(SafetyScores, HumptyDumptyStartsAtTwo)
{
    const struct {
        QStringList answers;
        int total;
        const char* band;
    } cases[] = {
        {answers({"0", "0", "0", "0", "0"}), 2, "Sin Riesgo"},
        {answers({"", "", "", "", ""}), 2, "Sin Riesgo"},
        {answers({"1", "1", "1", "1", "1"}), 7, "Sin Riesgo"},
        {answers({"2", "1", "1", "1", "1"}), 8, "Riesgo Bajo"},
        {answers({"3", "2", "2", "2", "1"}), 12, "Riesgo Bajo"},
        {answers({"3", "3", "2", "2", "1"}), 13, "Riesgo Alto"},
        {answers({"3", "3", "3", "4", "3"}), 18, "Riesgo Alto"},
    };
    for (const auto& c : cases) {
        const ScaleResult r = humptyDumpty(c.answers);
        EXPECT_EQ(r.score, c.total) << c.answers.join(',').toStdString();
        EXPECT_EQ(r.label, QString::fromUtf8(c.band)) << c.answers.join(',').toStdString();
    }
}

TEST(SafetyScores, EarlierRecordCodesMapToBoxes)
{
    const struct {
        const char* code;
        int medication, deficit;
    } cases[] = {
        {"T", 1, 0}, {"D", 2, 0}, {"H", 3, 0}, {"A", 5, 2}, {"V", 0, 1}, {"E", 0, 3}, {"0", 0, 0}, {"", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(legacyMedicationBox(QString::fromUtf8(c.code)), c.medication) << c.code;
        EXPECT_EQ(legacyDeficitBox(QString::fromUtf8(c.code)), c.deficit) << c.code;
    }
    // Checking a medication box stores the earlier record's code; boxes 4 and 6 had none.
    for (int box = 1; box <= 6; ++box) {
        const QString code = legacyMedicationCode(box);
        EXPECT_EQ(code.isEmpty() ? 0 : legacyMedicationBox(code), (box == 4 || box == 6) ? 0 : box) << box;
    }
}

} // namespace
