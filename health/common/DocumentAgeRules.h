#pragma once
// Which identity document fits a person's age. Each form that registers people holds its
// own table of rules (the beneficiary register knows eight types, the accident claims
// six) and asks with it; a type the table does not name fits any age. Ages are the
// approximate spans of AgeMath: whole 365.25-day years and whole 30.4375-day months.
#include <QDateTime>
#include <QString>

#include <span>

namespace DocumentAgeRules {

enum class AgeUnit { Years, Months };

// The type fits while the age, counted in `unit`, is at least `from` and below `below`.
struct Rule {
    const char* type;
    AgeUnit unit;
    int from;
    int below;
};

inline constexpr int kNoLimit = 1 << 30;

// The beneficiary register: "CC" and "AS" from 18 years, "TI" from 7 to 17, "RC" and "NU"
// under 7, "CE" from 7, "MS" up to 1 month, "CN" under 3 months.
inline constexpr Rule kBeneficiaries[] = {
    {"CC", AgeUnit::Years, 18, kNoLimit}, {"AS", AgeUnit::Years, 18, kNoLimit}, {"TI", AgeUnit::Years, 7, 18},
    {"RC", AgeUnit::Years, 0, 7},         {"NU", AgeUnit::Years, 0, 7},         {"CE", AgeUnit::Years, 7, kNoLimit},
    {"MS", AgeUnit::Months, 0, 2},        {"CN", AgeUnit::Months, 0, 3}};

// The victim of an accident claim: the same rules without "CE" and "NU".
inline constexpr Rule kAccidentVictims[] = {
    {"CC", AgeUnit::Years, 18, kNoLimit}, {"TI", AgeUnit::Years, 7, 18}, {"RC", AgeUnit::Years, 0, 7},
    {"AS", AgeUnit::Years, 18, kNoLimit}, {"MS", AgeUnit::Months, 0, 2}, {"CN", AgeUnit::Months, 0, 3}};

struct Age {
    int years = 0;
    int months = 0;
};
// The age between the birth and the moment given, as the rules count it.
Age approximateAge(const QDateTime& birth, const QDateTime& now);

// Whether the type (case and surrounding blanks ignored) does not fit the age by the rules.
bool doesNotFit(const QString& type, const Age& age, std::span<const Rule> rules);

// The question asked when a value does not fit: AWhat is "El Tipo de Documento" or
// "El Tipo de Ocupación", AValue the value, shown between double quotes.
QString question(const QString& AWhat, const QString& AValue);

} // namespace DocumentAgeRules
