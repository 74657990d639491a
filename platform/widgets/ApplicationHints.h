#pragma once
// The hints (tool tips) of the application's controls, shown one way everywhere: the
// hint colour, the pause before a hint shows and how long it stays are the
// application's, set once by whichever form asks (nothing sets them back); a hint of
// several lines may separate them with carriage returns, as the stored texts do; and a
// form may show the hint of the control holding the focus in a label of its own.
//
//   ApplicationHints::setColor(QColor(0x00, 0xFF, 0xFF));   // aqua
//   ApplicationHints::setPause(250);
//   ApplicationHints::setHidePause(30000);
//   lbTanner->setToolTip(tablaTanner);                        // lines joined by "\r"
//   ApplicationHints::showFocusHintIn(lbAyuda, {dbDebitoMon, dbDebitoNIF});
#include <QColor>
#include <QList>
#include <QString>

class QLabel;
class QWidget;

namespace ApplicationHints {

// The background of every hint (invalid: the style's).
void setColor(const QColor& color);
QColor Color();
// Milliseconds the mouse rests on a control before its hint shows (below 0: the style's).
void setPause(int ms);
int Pause();
// Milliseconds a hint stays shown (0: until the mouse moves away).
void setHidePause(int ms);
int HidePause();
// A hint as shown: carriage returns (alone or before a line feed) end lines.
QString displayText(const QString& hint);
// The label shows the hint of each of the editors while it has the focus, and is
// emptied when the editor loses it.
void showFocusHintIn(QLabel* label, const QList<QWidget*>& editors);

} // namespace ApplicationHints
