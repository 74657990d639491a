#pragma once
// The "Valorado" marks of a clinical record: a section of check boxes and notes (the
// family history, the symptoms, the treatment...) that the professional must either
// fill or declare assessed. A mark is a label at the top of its section; clicking it
// declares the section assessed (green, bold, its Tag 1). Before saving, a section
// counts as assessed when its mark was clicked or when, searching its controls depth
// first, a check box is checked or a memo or text box holds text (the mark is then
// set). A mark that is hidden or disabled asks nothing.
//
//   QLabel* mark = AssessedSections::addMark(FormControls::control(this, "Familiares"), "ValoradoAntFam");
//   ...
//   if (!AssessedSections::check(familiares, mark))
//       RaiseException(EnferMentalesFam, "No se ha indicado si se ha realizado ...");
#include <QList>
#include <QString>

class QLabel;
class QWidget;
class TClientDataSet;

namespace AssessedSections {

// A "Valorado" mark named `name`, first in the section's layout (or its own row when
// the section has no layout), not marked; a click marks it unless it is not `clickable`
// (a mark shown with no action).
QLabel* addMark(QWidget* section, const QString& name, bool clickable = true);
// Declares the section assessed: the mark green and bold, the default cursor, Tag 1.
void setMarked(QLabel* mark);
// Back to not marked (a new record).
void clearMark(QLabel* mark);
bool marked(const QLabel* mark);

// Whether a check box inside the section is checked or a memo or text box holds text.
bool filled(const QWidget* section);
// The programme records' wider test of a section: whether any enabled data control in
// it with a Tag above 0 holds a value (a box checked, text other than blanks, a date, a
// chosen item or option, a number other than 0). Labels do not count.
bool holdsValues(const QWidget* section);
// The check before saving: a filled section marks its mark; true unless the mark is
// shown, enabled and still not marked.
bool check(const QWidget* section, QLabel* mark);

// The marks made by addMark among a form's controls (not those of a form docked in it).
QList<QLabel*> marksOf(QWidget* AForm);
// The marks travel with the record: each marked one as a row of the record's
// name/value rows (its name in lower case, its text), and a saved record's rows mark
// the marks stored in them again (so a record modified keeps them).
void storeMarks(TClientDataSet& ARows, const QList<QLabel*>& AMarks);
void loadMarks(TClientDataSet& ARows, const QList<QLabel*>& AMarks);

} // namespace AssessedSections
