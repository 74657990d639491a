#pragma once
// Keys an editor takes: a filter installed on an editor discards every typed character
// its rule refuses, as the key is pressed (Backspace, Tab, Enter and keys without a
// character always pass). Text put by code or pasted is not filtered.
//
//   keepKeys(dbDescripcion, KeyRules::lettersDigitsAndBlank);
#include <QChar>

#include <functional>

class QPlainTextEdit;
class QWidget;

namespace KeyRules {
// A to Z and a to z, "Ñ" and "ñ", the digits and the blank.
bool lettersDigitsAndBlank(QChar c);
// The digits.
bool digits(QChar c);
} // namespace KeyRules

// Installs the filter on the editor (and on the inner editor of a composite one); the
// filter belongs to the editor.
void keepKeys(QWidget* AEditor, std::function<bool(QChar)> AAllowed);

// A memo that holds at most AMax characters: typing or pasting beyond them is cut.
void limitText(QPlainTextEdit* AMemo, int AMax);
