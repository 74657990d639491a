#pragma once
// The log of a bulk load of users: the counts of the load, the server's error lines
// of every chunk and, when a chunk failed, where the load stopped. Each chunk's error
// file is read by its own byte-order mark (none: Windows-1252), so no mark lands inside
// the log; the log is written in the encoding the first mark declared, else in
// Windows-1252, with CR LF line ends.
#include <QByteArray>
#include <QString>
#include <QStringList>

class UserLoadLog {
public:
    enum class Encoding { Windows1252, Utf8, Utf16LE, Utf16BE };

    // Adds a chunk's "Errores" file (nothing for an empty one).
    void addErrors(const QByteArray& bytes);
    bool hasErrors() const { return !m_errors.isEmpty(); }
    Encoding encoding() const { return m_encoding; }

    // The totals of the load so far.
    QString fileName;      // the file loaded, without its folder
    int found = 0;         // users found in the chunks the server took
    int loaded = 0;        // sum of "Cargados"
    int refused = 0;       // sum of "Errados"
    QString interrupted;   // where and why the load stopped ("" when it ran to the end)

    // The log's lines, in order.
    QStringList lines() const;
    // Its bytes as written.
    QByteArray bytes() const;

    // The folder of the log: Descargas/Beneficiarios beside the program, then the
    // insurer's code and the contract's number when given, each made one plain name;
    // created when missing. With a trailing "/".
    static QString folder(const QString& AInsurer, const QString& AContract);
    // Writes the log as "Cargue_Usuarios.txt" in the folder (an older one deleted),
    // readable by the user alone. Returns the file written.
    QString write(const QString& AFolder) const;

private:
    QString m_errors;
    Encoding m_encoding = Encoding::Windows1252;
    bool m_marked = false;
};
