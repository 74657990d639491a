#pragma once
// Per-user values remembered by forms (check boxes, last choices, column widths), one
// string value per control and property, named "<control>_<property>", under the
// organisation "Talvex" and the program's name (the registry on Windows, the user's
// settings file elsewhere).
#include <QString>

// Writes the value; nothing happens when the store cannot be written.
void SaveToRegister(const QString& name, const QString& property, const QString& value);
// The value, or empty when it was never saved or the store cannot be read. The
// program's key is created when missing.
QString ReadFromRegister(const QString& name, const QString& property);
