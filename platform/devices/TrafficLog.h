#pragma once
// The traffic log of a device link: one text file, appended to, where every chunk
// received ("E") or sent ("S") is written as it went, carriage returns as "<CR>" and
// line feeds as "<LF>". A change of direction starts a new line with the time:
// "\r" + "dd/mm/yyyy hh:nn:ss" + two spaces + the direction + ": ". Bytes are written
// as they are (the devices speak the ANSI code page), so the file reads as Windows-1252.
#include <QByteArray>
#include <QString>

class TrafficLog {
public:
    explicit TrafficLog(QString path) : m_path(std::move(path)) {}
    const QString& path() const { return m_path; }

    // Appends the chunk under the direction letter; an empty chunk only makes sure the
    // file (and its folder) exists. Throws FileError (Spanish) when it cannot write.
    void write(char direction, const QByteArray& chunk);
    // Empties the file (the links that start each session afresh).
    void truncate();

private:
    QString m_path;
    char m_last = 0;
};
