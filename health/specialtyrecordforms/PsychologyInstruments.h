#pragma once
// The screening instruments of the initial psychology assessment, each a page of the
// record scored as the professional answers it: the alcohol withdrawal scale (CIWA-Ar),
// the mini-mental state examination, the Beck depression inventory and the SAD PERSONS
// suicide-risk scale. Answers, scores and band texts are data controls saved with the
// record (the mini-mental's result label excepted); the scores run on the answers'
// changes and, while a record loads, recompute what was stored from the same answers.
//
//   rows = joinRows({..., PsychologyInstruments::pages(), ...});
//   PsychologyInstruments::bind(this);                       // once the pages stand
//   PsychologyInstruments::setPatient(this, 67, "2");        // when the admission is shown
#include <QString>

#include <span>

struct LayoutRow;
class QWidget;

namespace PsychologyInstruments {

// The four pages in order: "CIWA-AR", "MINIMENTAL", "Inventario de Depresión de Beck ",
// "SAD PERSON".
std::span<const LayoutRow> pages();
// Binds the scores to the form's controls by name.
void bind(QWidget* AForm);
// The mini-mental's adjustments from the admission: the age in years, and the schooling
// whose code is the admission's (no item when none matches).
void setPatient(QWidget* AForm, int AEdadAA, const QString& ANivEducacion);

} // namespace PsychologyInstruments
