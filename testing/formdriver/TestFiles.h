#pragma once
// A file a test hands to a form (an import's flat file, a picture): written whole, its
// path returned. Header only.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace formdriver {

// Writes the bytes as the file of that name in the folder (replacing it) and returns its path.
inline QString writeTestFile(const QString& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = QDir(folder).filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
    return path;
}

} // namespace formdriver
