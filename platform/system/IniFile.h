#pragma once
// A Windows ini file read and written as plain text: "[Section]" headers and raw
// "Name=Value" lines, names compared without regard to case, comments, blank lines,
// order, encoding and line ends of everything else kept byte for byte. (QSettings'
// ini format rewrites lists and escapes keys, so it is not used for these files.)
// Every call reads the file again and every write saves it at once.
#include "platform/rtl/StringList.h"

#include <QString>
#include <QStringList>

class IniFile {
public:
    explicit IniFile(const QString& fileName);
    const QString& fileName() const { return m_fileName; }

    // The raw value (blanks around it trimmed), or def when the key is missing.
    QString readString(const QString& section, const QString& key, const QString& def) const;
    int readInteger(const QString& section, const QString& key, int def) const;
    // "0" is false, any other number true; a value that is not a number gives def.
    bool readBool(const QString& section, const QString& key, bool def) const;

    // Throw FileError when the file cannot be written, and AppError, writing nothing,
    // for what the file could not give back as written: a section name with "]", a key
    // with "=" or starting with ";" or "[", a name with a line break, or characters
    // outside the file's code page (files without UTF-8 are Windows-1252). Blanks around
    // names do not count, on reading as on writing.
    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);
    void deleteKey(const QString& section, const QString& key);
    void eraseSection(const QString& section);

    bool sectionExists(const QString& section) const;
    bool valueExists(const QString& section, const QString& key) const;
    QStringList readSections() const;
    // The key names of a section, in file order.
    QStringList readSection(const QString& section) const;
    // The section's lines as "Name=Value".
    StringList readSectionValues(const QString& section) const;

private:
    QString m_fileName;
};
