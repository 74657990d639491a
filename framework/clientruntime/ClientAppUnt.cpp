#include "framework/clientruntime/ClientAppUnt.h"

#include <QStringList>

#include <algorithm>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/BitmapList.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/rtl/SafePath.h"
#include "platform/rtl/StringList.h"
#include "platform/system/FileVersion.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QRegularExpression>

QString GetAppVersion(const QString& fileName)
{
    static const QString none = QStringLiteral("0.0.0.0");
    // A Windows program or library carries its version resource; our own builds for
    // other systems carry the marker below instead.
    const FileVersion::Info resource = FileVersion::readFile(fileName);
    if (resource.status == FileVersion::Status::Found)
        return resource.file.text();
    // Written in two parts so that this library's own code holds no copy of the marker.
    static const QByteArray marker = QByteArray("@@QUORLA-FILE-") + QByteArray("VERSION@@");
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return none;
    static const QRegularExpression valid(QStringLiteral("^\\d{1,9}(\\.\\d{1,9}){0,3}$"));
    constexpr qint64 chunk = 1 << 20;
    constexpr int tail = 64; // room for the version after the marker
    QByteArray buffer;
    while (true) {
        const QByteArray more = f.read(chunk);
        buffer += more;
        const bool atEnd = more.isEmpty();
        int from = 0;
        while (true) {
            const int at = buffer.indexOf(marker, from);
            if (at < 0)
                break;
            const int start = at + int(marker.size());
            const int end = buffer.indexOf("@@", start);
            if (end < 0 || end - start > tail) {
                if (end < 0 && buffer.size() - start <= tail && !atEnd)
                    break; // the rest is in the next chunk
                from = start;
                continue;
            }
            const QString version = QString::fromLatin1(buffer.mid(start, end - start));
            if (valid.match(version).hasMatch()) {
                QStringList fields = version.split(QLatin1Char('.'));
                while (fields.size() < 4)
                    fields << QStringLiteral("0");
                for (QString& x : fields)
                    x = QString::number(x.toLongLong());
                return fields.join(QLatin1Char('.'));
            }
            from = start;
        }
        if (atEnd)
            return none;
        // Keep enough of the end to catch a marker cut between chunks.
        buffer = buffer.right(marker.size() + tail + 2);
    }
}

QString GetProgramVersion() { return GetAppVersion(QCoreApplication::applicationFilePath()); }

bool VersionReciente(const QString& a, const QString& b)
{
    // Dotted numbers from the left; a field one version lacks counts as 0, so
    // "4.0.28" and "4.0.28.0" are the same version.
    static const QRegularExpression field(QStringLiteral("^\\d{1,9}$"));
    const auto fields = [](const QString& v) {
        const QString t = v.trimmed();
        QStringList parts = t.isEmpty() ? QStringList{QStringLiteral("0")} : t.split(QLatin1Char('.'));
        for (const QString& p : parts)
            if (!field.match(p).hasMatch())
                throw ConversionError(QStringLiteral("'%1' no es un número de versión válido").arg(v));
        return parts;
    };
    const QStringList pa = fields(a);
    const QStringList pb = fields(b);
    const qsizetype n = std::max(pa.size(), pb.size());
    for (qsizetype i = 0; i < n; ++i) {
        const qint64 x = i < pa.size() ? pa[i].toLongLong() : 0;
        const qint64 y = i < pb.size() ? pb[i].toLongLong() : 0;
        if (x != y)
            return x > y;
    }
    return false;
}

int compareVersions(const QString& a, const QString& b)
{
    const QStringList pa = a.trimmed().split(QLatin1Char('.'));
    const QStringList pb = b.trimmed().split(QLatin1Char('.'));
    const qsizetype n = std::max(pa.size(), pb.size());
    for (qsizetype i = 0; i < n; ++i) {
        const qlonglong x = i < pa.size() ? pa[i].trimmed().toLongLong() : 0;
        const qlonglong y = i < pb.size() ? pb[i].trimmed().toLongLong() : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

bool isVersion4(const QString& version) { return compareVersions(version, QStringLiteral("4")) >= 0; }

void loadImage(BitmapList& list, const QString& name, StringList& loaded)
{
    if (loaded.indexOf(name) >= 0)
        return;
    const auto file = SafePath::resolve(ProgramFolder::path(), QStringLiteral("Images/") + name + QStringLiteral(".bmp"));
    if (!file || !QFile::exists(*file))
        return;
    const QImage image(*file);
    if (image.isNull() || image.height() != list.height())
        return;
    if (list.addMasked(image, BitmapList::fuchsia(), name) >= 0)
        loaded.add(name);
}
