#pragma once
// Texts the client exchanges with the server as files (scripts, loads pasted from the
// clipboard, refused-row lists) travel in the workstation's ANSI code page
// (Windows-1252 here) with CR LF line ends and no byte-order mark.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace AnsiText {

// Characters Windows-1252 lacks become '?'.
QByteArray encodeWindows1252(const QString& text);
QString decodeWindows1252(const QByteArray& bytes);
// How many characters of the text Windows-1252 lacks (each would travel as '?'); a
// character outside the Basic Multilingual Plane counts once.
int unencodableCount(const QString& text);

// The first character of the lines that Windows-1252 lacks, where it stands: its line
// and column counted from 1 (the column in UTF-16 units, as editors place the caret).
// line 0 when every character can be stored.
struct Unencodable {
    int line = 0;
    int column = 0;
    QString character;   // the character itself (both halves of a surrogate pair)
    bool found() const { return line > 0; }
};
Unencodable firstUnencodable(const QStringList& lines);

// The lines joined with CR LF, a line end after the last one too, in Windows-1252.
QByteArray linesToAnsiText(const QStringList& lines);
// Reads a stored text: a leading byte-order mark (UTF-8, UTF-16) selects its
// encoding, otherwise Windows-1252. Lines end at CR LF, LF or CR; a final line
// end adds no empty line.
QString decodeStoredText(const QByteArray& bytes);
QStringList linesFromStoredText(const QByteArray& bytes);

} // namespace AnsiText
