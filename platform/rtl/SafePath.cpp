#include "platform/rtl/SafePath.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace SafePath {

std::optional<QString> resolve(const QString& rootFolder, const QString& nameFromData)
{
    QString name = nameFromData;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.trimmed().isEmpty() || rootFolder.isEmpty())
        return std::nullopt;
    // Absolute names: "/etc", "//server/share", "C:", "C:/x".
    if (name.startsWith(QLatin1Char('/')) || (name.size() >= 2 && name.at(1) == QLatin1Char(':')))
        return std::nullopt;
    if (name.contains(QChar(0)))
        return std::nullopt;

    QStringList parts;
    for (const QString& c : name.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (c == QLatin1String("."))
            continue;
        if (c == QLatin1String("..")) {
            if (parts.isEmpty())
                return std::nullopt;
            parts.removeLast();
            continue;
        }
        parts << c;
    }
    if (parts.isEmpty())
        return std::nullopt;

    QString root = QDir::cleanPath(QDir::fromNativeSeparators(rootFolder));
    QString current = root;
    bool exists = QFileInfo(root).isDir();
    for (const QString& c : parts) {
        QString chosen = c;
        if (exists) {
            QDir dir(current);
            if (!QFileInfo::exists(dir.filePath(c))) {
                const QStringList entries =
                    dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
                for (const QString& e : entries) {
                    if (QString::compare(e, c, Qt::CaseInsensitive) == 0) {
                        chosen = e;
                        break;
                    }
                }
            }
            exists = QFileInfo::exists(dir.filePath(chosen));
        }
        current += QLatin1Char('/') + chosen;
    }

    // A link inside the root must not lead out of it either.
    const QString realRoot = QFileInfo(root).canonicalFilePath();
    if (!realRoot.isEmpty()) {
        QString probe = current;
        while (!QFileInfo::exists(probe) && probe.size() > root.size())
            probe = QFileInfo(probe).path();
        const QString realProbe = QFileInfo(probe).canonicalFilePath();
        if (!realProbe.isEmpty() && realProbe != realRoot
            && !realProbe.startsWith(realRoot.endsWith(QLatin1Char('/')) ? realRoot : realRoot + QLatin1Char('/')))
            return std::nullopt;
    }
    return current;
}

QString fileNameOnly(const QString& name)
{
    QString out;
    out.reserve(name.size());
    for (QChar c : name) {
        if (c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c))
            continue;
        out += c;
    }
    return out;
}

} // namespace SafePath
