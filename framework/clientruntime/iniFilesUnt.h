#pragma once
// Values of the ini files beside the program: the program's own ("SERVER", "CLIENT"
// and per-feature sections) and device files such as "Balanza.ini".
#include <QString>

// The value of the key in the section, or def when the file, section or key is
// missing or the value is empty. A relative file name is taken beside the program.
QString getIniParam(const QString& section, const QString& key, const QString& fileName, const QString& def);
// Writes the value, creating the file and the section when needed; the rest of the
// file is left as it was. Throws FileError when the file cannot be written.
void setIniParam(const QString& section, const QString& key, const QString& value, const QString& fileName);
// <program folder>/<program name>.ini
QString getProgramIniFile();
