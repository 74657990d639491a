#pragma once
// The file of a clinical draft, as the autosave writes it: who wrote it, when, and the
// form's rows in the dataset's file format. Read from bytes that may be damaged or of
// a later layout: anything but a draft this program writes is refused, never misread.
#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace DraftFile {

// The file's own layout; a later one is refused.
inline constexpr int kVersion = 1;
// How the time of writing is kept.
inline const char* const kTimeFormat = "yyyy-MM-dd HH:mm:ss";

struct Contents {
    int UsuarioId = 0;
    QString NombreUsr;
    QDateTime written;   // invalid when the file does not say
    QByteArray rows;     // the rows' JSON, for TClientDataSet::loadFromJson
};

// Raises FileError (Spanish) when the bytes are not a draft this program can read.
Contents read(const QByteArray& bytes);

} // namespace DraftFile
