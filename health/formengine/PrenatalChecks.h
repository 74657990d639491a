#pragma once
// The checks before the save that the prenatal controls share, as runs of rows of their
// tables (SaveChecks) joined in each control's own order, the check of the fetuses, and
// the answer rules (AnswerRules) they share, joined the same way.
//
//   const std::vector<SaveCheck> kChecks = joinChecks({kOwnRows, PrenatalChecks::vitalSigns(), ...});
//   const std::vector<AnswerRule> kRules = joinRules({PrenatalChecks::pastPregnancyRules(), kOwnRules});
//   AChecks.when("quince", FEdadAA > 14).rule("semanaAnterior", ...)
//          .ruleText("productos", [this] { return PrenatalChecks::productsGap(this, *hijos, semanas); });
#include "health/formengine/SaveChecks.h"

#include <QString>

#include <span>
#include <vector>

class QWidget;
class TClientDataSet;
struct AnswerRule;

namespace PrenatalChecks {

// Weight, height, weight for height, temperature, heart and breathing rates, each above 0
// unless "SinSignos" holds "SI"; the two pressures too while the condition "quince" holds
// (15 years or more).
std::span<const SaveCheck> vitalSigns();
// The doses of yellow fever (0 to 1), TD (0 to 5) and HPV (0 to 3), then the weeks against
// the last control's (the rule "semanaAnterior", on "SemanaGestacion").
std::span<const SaveCheck> dosesAndWeeks();
// Sexual activity, family planning, knowledge and history of sexually transmitted
// infections answered; the consultation's finality, external cause, main diagnosis and
// its type given.
std::span<const SaveCheck> sexualHealthAndCoding();
// The last birth a month or more before the consultation (the rule "fupMes") and before
// the last period ("fupFum"), both on "FUP"; the last period before the consultation
// ("fumControl", on "FUM").
std::span<const SaveCheck> lastBirthAndPeriod();

// The reason of the consultation and the date of the pregnancy's first one given.
std::span<const SaveCheck> reasonAndFirstVisit();
// The probable delivery date not before the control's ("fppControl") nor the last
// period's ("fppFum"), on the record's date control of that name.
std::vector<SaveCheck> deliveryDate(const char* AControl);
// The breastfeeding counselling's date not before the birth ("lactanciaNacimiento") nor
// after the admission ("lactanciaActual"), on the record's date control of that name.
std::vector<SaveCheck> breastfeedingCounselling(const char* AControl);
// The counts of past births against the births ("cantidades", on "CantidadEmbProl"), the
// fetuses ("productos", on the grid "Producto") and the server's required fields.
std::span<const SaveCheck> countsProductsAndFields();

// The past pregnancies: "Embprolongado", "PartoPrem" and "PartoTermino" "SI" open their
// counts (CantidadEmbProl, CantidadPartPrem, CantidadPartTermino), "NO" sets them to 0.
std::span<const AnswerRule> pastPregnancyRules();
// Sexual health: the partners, the family planning method and its time, the infections'
// date and name, the maltreatment's description and relative each opened by "SI"; the last
// cytology's date opened by "SI" and emptied by any other answer.
std::span<const AnswerRule> sexualHealthRules();

// The first gap of the fetuses: none at all (the message, for the row's control), else a
// product without its sex (raised on "SexoRN") or, from week 12, without its heart rate
// (on "fcFetal"); the failing product stays current. Empty when all pass, the list then
// back on its first row.
QString productsGap(QWidget* AForm, TClientDataSet& AHijos, double ASemanas);

} // namespace PrenatalChecks
