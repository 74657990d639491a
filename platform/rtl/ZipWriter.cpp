#include "platform/rtl/ZipWriter.h"

#include "platform/rtl/Exceptions.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

struct ZipWriter::Archive {
    QuaZip zip;
};

ZipWriter::ZipWriter(const QString& zipFileName) : m_fileName(zipFileName), m_zip(std::make_unique<Archive>())
{
    if (QFileInfo::exists(m_fileName) && !QFile::remove(m_fileName))
        throw FileError(QStringLiteral("No se puede reemplazar el archivo \"%1\"").arg(m_fileName));
    m_zip->zip.setZipName(m_fileName);
    m_zip->zip.setUtf8Enabled(true);
    if (!m_zip->zip.open(QuaZip::mdCreate)) {
        m_zip.reset();
        throw FileError(QStringLiteral("No se puede crear el archivo comprimido \"%1\"").arg(m_fileName));
    }
}

ZipWriter::ZipWriter(QIODevice* ATarget, const QString& AName)
    : m_fileName(AName), m_zip(std::make_unique<Archive>()), m_ownFile(false)
{
    if (!ATarget)
        throw FileError(QStringLiteral("No hay dónde escribir el archivo comprimido \"%1\"").arg(m_fileName));
    m_zip->zip.setIoDevice(ATarget);
    m_zip->zip.setUtf8Enabled(true);
    if (!m_zip->zip.open(QuaZip::mdCreate)) {
        m_zip.reset();
        throw FileError(QStringLiteral("No se puede crear el archivo comprimido \"%1\"").arg(m_fileName));
    }
}

ZipWriter::~ZipWriter()
{
    if (m_zip && m_zip->zip.isOpen())
        m_zip->zip.close();
}

void ZipWriter::ensureOpen() const
{
    if (!m_zip || !m_zip->zip.isOpen())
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
    QuaZipNewInfo info = sourceFile.isEmpty() ? QuaZipNewInfo(nameInZip) : QuaZipNewInfo(nameInZip, sourceFile);
    if (!sourceFile.isEmpty())
        info.setPermissions(QFile::permissions(sourceFile));
    QuaZipFile entry(&m_zip->zip);
    const bool written = entry.open(QIODevice::WriteOnly, info, nullptr, 0, Z_DEFLATED, Z_DEFAULT_COMPRESSION)
                         && entry.write(data) == data.size();
    entry.close();
    if (!written || entry.getZipError() != ZIP_OK)
        throw FileError(QStringLiteral("No se pudo agregar \"%1\" al archivo comprimido \"%2\"").arg(nameInZip, m_fileName));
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
    m_zip->zip.close();
    if (m_zip->zip.getZipError() != ZIP_OK) {
        if (m_ownFile)
            QFile::remove(m_fileName);
        throw FileError(QStringLiteral("No se pudo completar el archivo comprimido \"%1\"").arg(m_fileName));
    }
}

void ZipWriter::discard()
{
    if (m_zip && m_zip->zip.isOpen())
        m_zip->zip.close();
    if (m_ownFile)
        QFile::remove(m_fileName);
}
