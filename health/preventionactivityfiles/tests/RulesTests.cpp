// The rules the editors, the generator and the import share: the body-mass index, the
// cut dates, the laboratory ranges, the period a new record copies, the file's name and
// the error list's lines.
#include "health/preventionactivityfiles/ActivityRules.h"

#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

namespace {

using namespace ActivityRules;

TEST(PreventionActivityRules, BodyMassIndex)
{
    EXPECT_DOUBLE_EQ(bmiOfTexts("70", "175"), 22.86);
    EXPECT_DOUBLE_EQ(bmiOfTexts("70", "0"), 0);
    EXPECT_DOUBLE_EQ(bmiOfTexts("70", ""), 0);
    EXPECT_DOUBLE_EQ(bmiOfTexts("abc", "175"), 0);
    EXPECT_DOUBLE_EQ(bmiOfTexts("-4", "175"), 0);
}

TEST(PreventionActivityRules, CutDatesAndPrecedingPeriod)
{
    EXPECT_EQ(cutDate(202401, 1), QDate(2024, 1, 31));
    EXPECT_EQ(cutDate(202401, 3), QDate(2024, 3, 31));
    EXPECT_EQ(cutDate(202402, 1), QDate(2024, 2, 29));
    EXPECT_EQ(cutDate(202411, 3), QDate(2025, 1, 31));
    EXPECT_FALSE(cutDate(202400, 1).isValid());
    EXPECT_FALSE(cutDate(0, 1).isValid());
    EXPECT_EQ(precedingPeriod(202401), 202312);
    EXPECT_EQ(precedingPeriod(202405), 202404);
    EXPECT_EQ(precedingPeriod(202413), 0);

    const QDate corte(2024, 1, 31);
    EXPECT_EQ(cutDateRefusal(QDate(2024, 1, 31), corte), QString());
    EXPECT_EQ(cutDateRefusal(QDate(), corte), QString());
    EXPECT_EQ(cutDateRefusal(QDate(2024, 2, 1), corte),
              QStringLiteral("La Fecha no puede ser Superior a la fecha de Corte (31/01/2024)"));
}

TEST(PreventionActivityRules, LaboratoryRanges)
{
    const QString creat = QStringLiteral("El valor debe estar entre el Rango 0.2 a 25");
    const struct {
        const char* text;
        bool refused;
    } creatinina[] = {{"0.1", true}, {"0", false}, {"0.2", false}, {"25", false}, {"25.1", true}, {"999", false}, {"", false}};
    for (const auto& c : creatinina)
        EXPECT_EQ(creatinineRefusal(QString::fromLatin1(c.text)), c.refused ? creat : QString()) << c.text;

    const QString glic = QStringLiteral("El valor debe estar entre el Rango 5 y 20");
    const struct {
        const char* text;
        bool refused;
    } glicosilada[] = {{"4", true}, {"21", true}, {"0", false}, {"5", false}, {"20", false}, {"999", false}};
    for (const auto& c : glicosilada)
        EXPECT_EQ(glycatedRefusal(QString::fromLatin1(c.text)), c.refused ? glic : QString()) << c.text;
    EXPECT_THROW(glycatedRefusal(QStringLiteral("6.5")), ConversionError);
}

TEST(PreventionActivityRules, FileNameAndErrorLines)
{
    EXPECT_EQ(fileName4505(QDate(2024, 3, 31), QStringLiteral("800100200"), QStringLiteral("S")),
              QStringLiteral("SGD280RPED20240331NI000800100200S01"));
    EXPECT_EQ(fileName4505(QDate(2024, 3, 31), QStringLiteral("8001002003456"), QStringLiteral("C")),
              QStringLiteral("SGD280RPED20240331NI8001002003456C01"));
    EXPECT_EQ(errorLine(QStringLiteral("CC"), QStringLiteral("123"), QStringLiteral("M")), QStringLiteral("CC - 123  => M"));

    EXPECT_TRUE(sameMonth(QDate(2024, 1, 1), QDate(2024, 1, 31)));
    EXPECT_FALSE(sameMonth(QDate(2024, 1, 31), QDate(2024, 2, 1)));
    EXPECT_FALSE(sameMonth(QDate(2024, 1, 1), QDate(2025, 1, 31)));
    EXPECT_TRUE(sameMonth(QDate(), QDate()));
}

} // namespace
