#pragma once
// What the module tests and the demo tests do with editors as a user does: type a code
// into a box and leave it, and read a drop-down's entries.
#include <QObject>
#include <QString>
#include <QStringList>

class QComboBox;

namespace moduletest {

// Types the text into the named editor (emptied first) and checks it as leaving it
// does: the message its check refused with, "" when accepted.
QString typeAndLeave(QObject* form, const QString& control, const QString& text);
// The texts of a drop-down's entries, in order.
QStringList comboTexts(const QComboBox& combo);

} // namespace moduletest
