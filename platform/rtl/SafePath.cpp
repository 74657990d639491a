#include "platform/rtl/SafePath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#ifndef Q_OS_WIN
#include <climits>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace SafePath {

namespace {

constexpr int kMaxLinks = 40;

struct Limits {
    long nameBytes = 255;
    long pathBytes = 4096;
};

// What the file system under `dir` (or its nearest existing parent) accepts.
Limits limitsAt(QString dir)
{
    Limits l;
#ifdef Q_OS_WIN
    Q_UNUSED(dir);
    l.pathBytes = 32767;
#else
    while (!dir.isEmpty() && !QFileInfo(dir).isDir()) {
        const QString up = QFileInfo(dir).path();
        if (up == dir)
            break;
        dir = up;
    }
    const QByteArray d = QFile::encodeName(dir.isEmpty() ? QStringLiteral("/") : dir);
    if (const long n = pathconf(d.constData(), _PC_NAME_MAX); n > 0)
        l.nameBytes = n;
    if (const long p = pathconf(d.constData(), _PC_PATH_MAX); p > 0)
        l.pathBytes = p;
#endif
    return l;
}

// Length as the file system counts it (bytes of the local encoding; UTF-16 units on Windows).
qsizetype fsLength(const QString& s)
{
#ifdef Q_OS_WIN
    return s.size();
#else
    return QFile::encodeName(s).size();
#endif
}

QString joined(const QString& dir, const QString& name)
{
    return dir.endsWith(QLatin1Char('/')) ? dir + name : dir + QLatin1Char('/') + name;
}

// The raw target of a symbolic link (relative targets stay relative); nullopt when the
// path is not a link.
std::optional<QString> linkTarget(const QString& path)
{
#ifdef Q_OS_WIN
    const QFileInfo fi(path);
    if (!fi.isSymLink())
        return std::nullopt;
    return fi.symLinkTarget();
#else
    const QByteArray p = QFile::encodeName(path);
    struct stat st;
    if (lstat(p.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
        return std::nullopt;
    QByteArray buf(PATH_MAX, Qt::Uninitialized);
    const ssize_t n = readlink(p.constData(), buf.data(), size_t(buf.size()));
    if (n < 0)
        return QString();
    buf.truncate(qsizetype(n));
    return QFile::decodeName(buf);
#endif
}

bool inside(const QString& path, const QString& root)
{
    if (path == root)
        return true;
    return path.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
}

} // namespace

QString physicalPath(const QString& path)
{
    const QString abs = QDir::cleanPath(QDir::fromNativeSeparators(QFileInfo(path).absoluteFilePath()));
    // The path's top ("/" or "C:/") and the components still to walk, front first.
    QString current = abs.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : abs.section(QLatin1Char('/'), 0, 0) + QLatin1Char('/');
    QStringList todo = abs.mid(current.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    int links = 0;
    while (!todo.isEmpty()) {
        const QString c = todo.takeFirst();
        if (c == QLatin1String("."))
            continue;
        if (c == QLatin1String("..")) {
            const QString up = QFileInfo(current).path();
            current = up.isEmpty() ? current : up;
            continue;
        }
        const QString next = joined(current, c);
        const std::optional<QString> target = linkTarget(next);
        if (!target) {
            current = next;
            continue;
        }
        if (++links > kMaxLinks || target->isEmpty())
            return QString();
        QString t = QDir::fromNativeSeparators(*target);
        if (QDir::isAbsolutePath(t)) {
            current = t.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : t.section(QLatin1Char('/'), 0, 0) + QLatin1Char('/');
            t = t.mid(current.size());
        }
        todo = t.split(QLatin1Char('/'), Qt::SkipEmptyParts) + todo;
    }
    return QDir::cleanPath(current);
}

std::optional<QString> resolve(const QString& rootFolder, const QString& nameFromData, QString* whyRefused)
{
    auto refuse = [&](const QString& why) -> std::optional<QString> {
        if (whyRefused)
            *whyRefused = why;
        return std::nullopt;
    };
    QString name = nameFromData;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.trimmed().isEmpty() || rootFolder.isEmpty())
        return refuse(QStringLiteral("No se indicó el nombre del archivo"));
    // Absolute names: "/etc", "//server/share", "C:", "C:/x".
    if (name.startsWith(QLatin1Char('/')) || (name.size() >= 2 && name.at(1) == QLatin1Char(':')))
        return refuse(QStringLiteral("El nombre \"%1\" no puede ser una ruta completa").arg(nameFromData));
    if (name.contains(QChar(0)))
        return refuse(QStringLiteral("El nombre \"%1\" contiene caracteres no válidos").arg(nameFromData));
    const QString outside = QStringLiteral("El nombre \"%1\" lleva fuera de la carpeta permitida").arg(nameFromData);

    QStringList parts;
    for (const QString& c : name.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (c == QLatin1String("."))
            continue;
        if (c == QLatin1String("..")) {
            if (parts.isEmpty())
                return refuse(outside);
            parts.removeLast();
            continue;
        }
        parts << c;
    }
    if (parts.isEmpty())
        return refuse(QStringLiteral("No se indicó el nombre del archivo"));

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

    const Limits limits = limitsAt(root);
    for (const QString& c : parts)
        if (fsLength(c) > limits.nameBytes)
            return refuse(QStringLiteral("El nombre \"%1\" es demasiado largo: cada parte admite hasta %2 caracteres")
                              .arg(c)
                              .arg(limits.nameBytes));
    if (fsLength(current) >= limits.pathBytes)
        return refuse(QStringLiteral("La ruta \"%1\" es demasiado larga: admite hasta %2 caracteres")
                          .arg(current)
                          .arg(limits.pathBytes - 1));

    // A link inside the root must not lead out of it, whether its target exists or not:
    // a file written through a dangling link would be created outside.
    const QString realRoot = physicalPath(root);
    const QString realPath = physicalPath(current);
    if (realRoot.isEmpty() || realPath.isEmpty() || !inside(realPath, realRoot))
        return refuse(outside);
    return current;
}

bool isRefusedCharacter(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 32 || u == 0x7F || QStringLiteral("/\\:*?\"<>|").contains(c))
        return true;
    // Direction marks, embeddings, overrides and isolates.
    return u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

bool isDeviceName(const QString& name)
{
    QString base = name.section(QLatin1Char('.'), 0, 0);
    while (base.endsWith(QLatin1Char(' ')))
        base.chop(1);
    base = base.toUpper();
    if (base == QLatin1String("CON") || base == QLatin1String("PRN") || base == QLatin1String("AUX")
        || base == QLatin1String("NUL") || base == QLatin1String("CONIN$") || base == QLatin1String("CONOUT$"))
        return true;
    if (base.size() != 4 || !(base.startsWith(QLatin1String("COM")) || base.startsWith(QLatin1String("LPT"))))
        return false;
    const QChar d = base.at(3);
    return (d >= QLatin1Char('0') && d <= QLatin1Char('9')) || d == QChar(0x00B9) || d == QChar(0x00B2) || d == QChar(0x00B3);
}

namespace {

bool droppedAtEnd(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('.'); }

} // namespace

QString fileNameOnly(const QString& name)
{
    QString out;
    out.reserve(name.size());
    for (QChar c : name)
        if (!isRefusedCharacter(c))
            out += c;
    while (!out.isEmpty() && droppedAtEnd(out.back()))
        out.chop(1);
    qsizetype lead = 0;
    while (lead < out.size() && out.at(lead) == QLatin1Char(' '))
        ++lead;
    out.remove(0, lead);
    if (isDeviceName(out))
        out.prepend(QLatin1Char('_'));
    return out;
}

QString plainName(const QString& name)
{
    QString out;
    out.reserve(name.size());
    for (QChar c : name)
        out += isRefusedCharacter(c) ? QChar(QLatin1Char('_')) : c;
    if (out.isEmpty() || out == QLatin1String(".") || out == QLatin1String(".."))
        return QStringLiteral("_");
    for (qsizetype i = out.size(); i > 0 && droppedAtEnd(out.at(i - 1)); --i)
        out[i - 1] = QLatin1Char('_');
    if (isDeviceName(out))
        out.prepend(QLatin1Char('_'));
    return out;
}

} // namespace SafePath
