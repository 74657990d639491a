// Which identity document fits an age, by each register's own table of rules.
#include "health/common/DocumentAgeRules.h"

#include "platform/rtl/DateTimeUtil.h"

#include <gtest/gtest.h>

namespace documentagerules_tests {

namespace dar = DocumentAgeRules;

struct Case {
    const char* type;
    int days;          // the age in days at the moment asked
    bool victimFits;   // by the accident victims' rules
    bool beneficiaryFits;
};

// 6,574 days are 17.998 years of 365.25 days, 6,575 are 18.001; 60.875 days are two
// months of 30.4375 days, 91.3125 three.
const Case kCases[] = {
    {"TI", 6574, true, true},  {"TI", 6575, false, false}, {"CC", 6574, false, false}, {"CC", 6575, true, true},
    {"AS", 6574, false, false}, {"TI", 2556, false, false}, {"TI", 2557, true, true},  {"RC", 2556, true, true},
    {"RC", 2557, false, false}, {"MS", 60, true, true},    {"MS", 61, false, false},   {"CN", 91, true, true},
    {"CN", 92, false, false},   {"ms", 30, true, true},    {" cc ", 30, false, false},
    // Types only the beneficiary register knows fit any age for a claim's victim.
    {"CE", 30, true, false},    {"NU", 9000, true, false}, {"PA", 30, true, true},     {"", 30, true, true},
};

TEST(DocumentAgeRules, EachTableJudgesTheTypeByTheApproximateAge)
{
    const QDateTime now = naive::dateTime(2026, 6, 15, 10, 30);
    for (const Case& c : kCases) {
        const dar::Age age = dar::approximateAge(now.addDays(-c.days), now);
        EXPECT_EQ(!dar::doesNotFit(QString::fromLatin1(c.type), age, dar::kAccidentVictims), c.victimFits) << c.type << " " << c.days;
        EXPECT_EQ(!dar::doesNotFit(QString::fromLatin1(c.type), age, dar::kBeneficiaries), c.beneficiaryFits) << c.type << " " << c.days;
    }
}

TEST(DocumentAgeRules, TheQuestionNamesTheValueBetweenQuotes)
{
    EXPECT_EQ(dar::question(QStringLiteral("El Tipo de Documento"), QStringLiteral("TI")),
              QStringLiteral("El Tipo de Documento \"TI\" No Corresponde Para la Edad del paciente. "
                             "Continuar con la Actualización de los datos del usuario?"));
}

} // namespace
