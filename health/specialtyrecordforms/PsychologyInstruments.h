#pragma once
// The screening instruments of the initial psychology assessment, each a page of the
// record scored as the professional answers it: the substance involvement test (ASSIST,
// each substance's questions shown as its first answers call for them), the alcohol use test (AUDIT, its
// questions opened as the first answers call for them), the alcohol withdrawal scale (CIWA-Ar),
// the mini-mental state examination, the Beck depression inventory and the SAD PERSONS
// suicide-risk scale. Answers, scores and band texts are data controls saved with the
// record (the mini-mental's result label excepted); the scores run on the answers'
// changes and, while a record loads, recompute what was stored from the same answers.
//
//   rows = joinRows({..., PsychologyInstruments::pages(), ...});
//   PsychologyInstruments::bind(this, [this] { return sexo(); });   // once the pages stand
//   auto hold = PsychologyInstruments::holdForLoad(this);   // around loading a record's values
//   PsychologyInstruments::setPatient(this, 67, "2");        // when the admission is shown
#include "health/formengine/FormControls.h"

#include <QString>

#include <functional>
#include <span>

struct LayoutRow;
class QWidget;

namespace PsychologyInstruments {

// The pages in order: "ASSIST ", "AUDIT ", "CIWA-AR", "MINIMENTAL", "Inventario de Depresión de Beck ",
// "SAD PERSON".
std::span<const LayoutRow> pages();
// Binds the scores to the form's controls by name; ASexo answers the patient's sex ("M"
// a man), which the AUDIT's bands read.
void bind(QWidget* AForm, std::function<QString()> ASexo);
// While held, the ASSIST's and the AUDIT's answers open, close or clear no question (a
// load keeps what was stored); on release the questions open as the loaded answers call for.
struct Holds {
    LoadHold assist;
    LoadHold audit;
};
[[nodiscard]] Holds holdForLoad(QWidget* AForm);
// The mini-mental's adjustments from the admission: the age in years, and the schooling
// whose code is the admission's (no item when none matches).
void setPatient(QWidget* AForm, int AEdadAA, const QString& ANivEducacion);

} // namespace PsychologyInstruments
