#pragma once
// Captions with a marked letter ("&Contrato :") draw it underlined, and Alt+letter
// focuses the control the caption names, as users expect; the "&" is never drawn. Forms
// set the caption's text and put the control beside it (or under it): a caption left
// without a buddy gets the control that follows it in its layout, else the next control
// of its parent in the tab order; one with no such control shows its text without
// the mark. Installed once on the application by the shell:
//
//   LabelMnemonics::install();
//
// A label showing data (not a caption) sets the property "noMnemonic" and is left alone.
class QLabel;
class QWidget;

namespace LabelMnemonics {

void install();
bool installed();
// Whether the text marks a letter ("&C"; "&&" is a plain ampersand).
bool hasMnemonic(const QString& text);
// The text as drawn without the mark ("&Contrato" -> "Contrato", "A && B" -> "A & B").
QString withoutMnemonic(const QString& text);
// The control a caption names: the next one in its layout, else the next control of its
// parent in the tab order; nullptr when none.
QWidget* buddyFor(QLabel* label);
// Gives the label its buddy, or drops the mark when it has none (done by the installed
// filter when a label is first shown).
void fix(QLabel* label);

} // namespace LabelMnemonics
