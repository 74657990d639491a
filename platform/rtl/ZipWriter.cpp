#include "platform/rtl/ZipWriter.h"

#include "platform/rtl/Exceptions.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <zlib.h>

#include <limits>

// The archive is written here on zlib alone: local header, deflated bytes, and at the
// end the central directory (classic ZIP, no ZIP64: an entry or archive past 4 GiB, or
// more than 65,535 entries, is refused).
namespace {

void put16(QByteArray& out, quint32 v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

void put32(QByteArray& out, quint32 v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// MS-DOS date and time of the entry (local time, two-second steps, from 1980).
void dosDateTime(const QDateTime& when, quint32& date, quint32& time)
{
    QDateTime t = when.isValid() ? when.toLocalTime() : QDateTime::currentDateTime();
    if (t.date().year() < 1980)
        t = QDateTime(QDate(1980, 1, 1), QTime(0, 0));
    date = quint32(((t.date().year() - 1980) << 9) | (t.date().month() << 5) | t.date().day());
    time = quint32((t.time().hour() << 11) | (t.time().minute() << 5) | (t.time().second() / 2));
}

quint32 unixMode(QFileDevice::Permissions p)
{
    quint32 m = 0;
    if (p & QFileDevice::ReadOwner) m |= 0400;
    if (p & QFileDevice::WriteOwner) m |= 0200;
    if (p & QFileDevice::ExeOwner) m |= 0100;
    if (p & QFileDevice::ReadGroup) m |= 0040;
    if (p & QFileDevice::WriteGroup) m |= 0020;
    if (p & QFileDevice::ExeGroup) m |= 0010;
    if (p & QFileDevice::ReadOther) m |= 0004;
    if (p & QFileDevice::WriteOther) m |= 0002;
    if (p & QFileDevice::ExeOther) m |= 0001;
    return m;
}

bool deflateRaw(const QByteArray& in, int level, QByteArray& out)
{
    z_stream z{};
    if (deflateInit2(&z, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    out.resize(qsizetype(deflateBound(&z, uLong(in.size()))));
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    z.avail_in = uInt(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    const int rc = deflate(&z, Z_FINISH);
    out.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return rc == Z_STREAM_END;
}

} // namespace

struct ZipWriter::Archive {
    QFile file;                 // the archive when the writer names it
    QIODevice* out = nullptr;   // where the bytes go
    QByteArray central;         // the central directory, written at the end
    quint64 written = 0;        // bytes of the archive so far
    quint32 entries = 0;
    bool open = false;

    bool write(const QByteArray& bytes)
    {
        if (out->write(bytes) != bytes.size())
            return false;
        written += quint64(bytes.size());
        return true;
    }

    bool finish()
    {
        open = false;
        QByteArray end;
        put32(end, 0x06054b50);
        put16(end, 0);
        put16(end, 0);
        put16(end, entries);
        put16(end, entries);
        put32(end, quint32(central.size()));
        put32(end, quint32(written));
        put16(end, 0);
        const bool ok = written + quint64(central.size()) <= std::numeric_limits<quint32>::max() && write(central)
                        && write(end);
        if (!file.isOpen())
            return ok;
        const bool flushed = file.flush();
        file.close();
        return ok && flushed && file.error() == QFileDevice::NoError;
    }
};

ZipWriter::ZipWriter(const QString& zipFileName) : m_fileName(zipFileName), m_zip(std::make_unique<Archive>())
{
    if (QFileInfo::exists(m_fileName) && !QFile::remove(m_fileName))
        throw FileError(QStringLiteral("No se puede reemplazar el archivo \"%1\"").arg(m_fileName));
    m_zip->file.setFileName(m_fileName);
    if (!m_zip->file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        m_zip.reset();
        throw FileError(QStringLiteral("No se puede crear el archivo comprimido \"%1\"").arg(m_fileName));
    }
    m_zip->out = &m_zip->file;
    m_zip->open = true;
}

ZipWriter::ZipWriter(QIODevice* ATarget, const QString& AName)
    : m_fileName(AName), m_zip(std::make_unique<Archive>()), m_ownFile(false)
{
    if (!ATarget)
        throw FileError(QStringLiteral("No hay dónde escribir el archivo comprimido \"%1\"").arg(m_fileName));
    if (!ATarget->isOpen() && !ATarget->open(QIODevice::WriteOnly)) {
        m_zip.reset();
        throw FileError(QStringLiteral("No se puede crear el archivo comprimido \"%1\"").arg(m_fileName));
    }
    if (!ATarget->isWritable()) {
        m_zip.reset();
        throw FileError(QStringLiteral("No se puede crear el archivo comprimido \"%1\"").arg(m_fileName));
    }
    m_zip->out = ATarget;
    m_zip->open = true;
}

ZipWriter::~ZipWriter()
{
    if (m_zip && m_zip->open)
        m_zip->finish();
}

void ZipWriter::setCompressionLevel(int level)
{
    m_level = level < 0 ? Z_DEFAULT_COMPRESSION : std::min(level, 9);
}

void ZipWriter::ensureOpen() const
{
    if (!m_zip || !m_zip->open)
        throw FileError(QStringLiteral("El archivo comprimido \"%1\" ya fue cerrado").arg(m_fileName));
}

void ZipWriter::addEntry(const QString& nameInZip, const QByteArray& data, const QString& sourceFile)
{
    ensureOpen();
    if (nameInZip.isEmpty())
        throw FileError(QStringLiteral("Falta el nombre de una entrada del archivo comprimido \"%1\"").arg(m_fileName));
    // An entry unpacks where its name says: never above the folder it is unpacked in,
    // nor at a root or on a drive ("\\" separates folders on Windows too).
    const QStringList parts = QString(nameInZip).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    const bool rooted = parts.first().isEmpty() || parts.first().contains(QLatin1Char(':'));
    if (rooted || parts.contains(QStringLiteral("..")))
        throw FileError(QStringLiteral("El nombre \"%1\" no es válido para una entrada del archivo comprimido \"%2\": "
                                       "no puede subir de carpeta, empezar por \"/\" ni nombrar una unidad")
                            .arg(nameInZip, m_fileName));
    const QString failed =
        QStringLiteral("No se pudo agregar \"%1\" al archivo comprimido \"%2\"").arg(nameInZip, m_fileName);
    const QByteArray name = nameInZip.toUtf8();
    const bool folder = nameInZip.endsWith(QLatin1Char('/'));
    Archive& z = *m_zip;
    if (name.size() > 0xFFFF || z.entries == 0xFFFF || quint64(data.size()) > std::numeric_limits<quint32>::max())
        throw FileError(failed);

    QByteArray packed;
    if (!deflateRaw(data, m_level, packed))
        throw FileError(failed);
    const quint32 crc = quint32(crc32(crc32(0L, nullptr, 0), reinterpret_cast<const Bytef*>(data.constData()),
                                      uInt(data.size())));
    quint32 date = 0, time = 0;
    dosDateTime(sourceFile.isEmpty() ? QDateTime() : QFileInfo(sourceFile).lastModified(), date, time);
    const quint32 mode = folder ? (0040000u | (sourceFile.isEmpty() ? 0755u : unixMode(QFile::permissions(sourceFile))))
                                : (0100000u | (sourceFile.isEmpty() ? 0644u : unixMode(QFile::permissions(sourceFile))));
    const quint32 method = 8;   // every entry deflated, folders too
    const quint64 offset = z.written;
    if (offset > std::numeric_limits<quint32>::max())
        throw FileError(failed);

    QByteArray local;
    put32(local, 0x04034b50);
    put16(local, 20);       // version needed: deflate
    put16(local, 0x0800);   // names in UTF-8
    put16(local, method);
    put16(local, time);
    put16(local, date);
    put32(local, crc);
    put32(local, quint32(packed.size()));
    put32(local, quint32(data.size()));
    put16(local, quint32(name.size()));
    put16(local, 0);
    local.append(name);
    if (!z.write(local) || !z.write(packed))
        throw FileError(failed);

    QByteArray& c = z.central;
    put32(c, 0x02014b50);
    put16(c, (3u << 8) | 20);   // made on Unix: the high half of the attributes is the mode
    put16(c, 20);
    put16(c, 0x0800);
    put16(c, method);
    put16(c, time);
    put16(c, date);
    put32(c, crc);
    put32(c, quint32(packed.size()));
    put32(c, quint32(data.size()));
    put16(c, quint32(name.size()));
    put16(c, 0);
    put16(c, 0);
    put16(c, 0);
    put16(c, 0);
    put32(c, (mode << 16) | (folder ? 0x10u : 0u));
    put32(c, quint32(offset));
    c.append(name);
    ++z.entries;
    ++m_count;
}

void ZipWriter::addData(const QString& nameInZip, const QByteArray& data) { addEntry(nameInZip, data, QString()); }

void ZipWriter::addFile(const QString& fileName, const QString& nameInZip)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("No se puede leer el archivo \"%1\": %2").arg(fileName, f.errorString()));
    const QByteArray data = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw FileError(QStringLiteral("No se puede leer el archivo \"%1\": %2").arg(fileName, f.errorString()));
    addEntry(nameInZip.isEmpty() ? QFileInfo(fileName).fileName() : nameInZip, data, fileName);
}

int ZipWriter::addFolder(const QString& folder, const QString& prefixInZip, bool recursive)
{
    ensureOpen();
    const QDir root(folder);
    if (!root.exists())
        throw FileError(QStringLiteral("No existe la carpeta \"%1\"").arg(folder));
    QString prefix = prefixInZip;
    while (prefix.endsWith(QLatin1Char('/')))
        prefix.chop(1);
    auto inZip = [&](const QString& path) {
        const QString rel = root.relativeFilePath(path);
        return prefix.isEmpty() ? rel : prefix + QLatin1Char('/') + rel;
    };
    // Sorted, so that the same folder always gives the same archive.
    QStringList files, emptyDirs;
    QDirIterator it(root.path(), QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                    recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isDir()) {
            if (recursive && QDir(path).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
                emptyDirs << path;
        } else {
            files << path;
        }
    }
    files.sort();
    emptyDirs.sort();
    for (const QString& f : files)
        addFile(f, inZip(f));
    for (const QString& d : emptyDirs)
        addEntry(inZip(d) + QLatin1Char('/'), QByteArray(), d);
    return int(files.size());
}

void ZipWriter::close()
{
    ensureOpen();
    if (!m_zip->finish()) {
        if (m_ownFile)
            QFile::remove(m_fileName);
        throw FileError(QStringLiteral("No se pudo completar el archivo comprimido \"%1\"").arg(m_fileName));
    }
}

void ZipWriter::discard()
{
    if (m_zip) {
        m_zip->open = false;
        if (m_zip->file.isOpen())
            m_zip->file.close();
    }
    if (m_ownFile)
        QFile::remove(m_fileName);
}
