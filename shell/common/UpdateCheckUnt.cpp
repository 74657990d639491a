#include "shell/common/UpdateCheckUnt.h"

#include "framework/clientruntime/ClientAppUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/iniFilesUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/SafePath.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>

namespace ClientUpdate {

namespace {

std::mutex& checkLock()
{
    static std::mutex lock;
    return lock;
}

QString currentErrorText()
{
    try {
        throw;
    } catch (const AppError& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Error desconocido");
    }
}

QString fieldText(TClientDataSet& ds, const char* name)
{
    TField* f = ds.FindField(QString::fromLatin1(name));
    return f && !f->IsNull() ? f->AsString() : QString();
}

int fieldInt(TClientDataSet& ds, const char* name)
{
    TField* f = ds.FindField(QString::fromLatin1(name));
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

QString kilobytes(qint64 bytes) { return FormatFloat(QStringLiteral("#,##0"), double(bytes) / 1024.0); }

QString joinPath(const QString& folder, const QString& name)
{
    return folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
}

// A path from the server's rows inside the program's folder, names matched without
// regard to case as the files were named on a system that ignores it.
QString inside(const QString& root, const QString& relative)
{
    QString why;
    const std::optional<QString> path = SafePath::resolve(root, relative, &why);
    if (!path)
        throw AppError(QStringLiteral("Ruta no permitida: ") + relative + QStringLiteral(" (") + why + QLatin1Char(')'));
    return *path;
}

void writeWhole(const QString& fileName, const QByteArray& bytes)
{
    const QString dir = QFileInfo(fileName).absolutePath();
    if (!QDir().mkpath(dir))
        throw FileError(QStringLiteral("No se pudo crear la carpeta ") + QDir::toNativeSeparators(dir));
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw FileError(QStringLiteral("No se pudo escribir el archivo ") + QDir::toNativeSeparators(fileName)
                        + QStringLiteral(": ") + f.errorString());
}

class Checker {
public:
    explicit Checker(const CheckContext& ctx) : m(ctx), P(ctx.programFolder)
    {
        if (!P.endsWith(QLatin1Char('/')))
            P += QLatin1Char('/');
    }

    void run()
    {
        DownloadedVersions own;
        DownloadedVersions& downloaded = m.downloaded ? *m.downloaded : own;
        if (m.options.programLog)
            m.report(QStringLiteral("Verificando Actualización..."));
        QDir().mkpath(P + QStringLiteral("Update/Modules"));
        // What the last check downloaded goes into place first.
        CopiarActualizacion(P + QStringLiteral("Update/"), P);
        if (stopped())
            return;
        programFiles(downloaded);
        if (stopped())
            return;
        if (m.options.programLog)
            m.report(QStringLiteral("Verificando Librerias..."));
        libraries();
    }

private:
    bool stopped() const { return m.stopRequested && m.stopRequested(); }

    void reportError(const QString& fileName, const QString& text)
    {
        m.report(m.options.programLog ? text
                                       : QStringLiteral("Error al verificar ") + fileName + QStringLiteral(" --> ") + text);
    }

    QByteArray download(const QString& method, const QString& fileName)
    {
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        TTCPClientCall call(*m.conn, method, QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("FileName"), fileName);
        call->getStream(buffer, QStringLiteral("file"), true);
        return buffer.data();
    }

    void programFiles(DownloadedVersions& downloaded)
    {
        TClientDataSet rows(QStringLiteral("tbCatalogo"));
        {
            TTCPClientCall call(*m.conn, m.options.catalogueMethod, QStringLiteral("TConsole"));
            call->getDataSet(&rows, nullptr, QString(), true, true);
        }
        QSet<QString> handled;
        for (rows.First(); !rows.Eof(); rows.Next()) {
            if (stopped())
                return;
            const QString code = fieldText(rows, "CodigoProg");
            const QString key = code.toUpper();
            if (handled.contains(key))
                continue;
            try {
                programFile(rows, code, downloaded);
                handled.insert(key);
            } catch (...) {
                reportError(code, currentErrorText());
            }
        }
    }

    void programFile(TClientDataSet& row, const QString& code, DownloadedVersions& downloaded)
    {
        QString why;
        const std::optional<QString> name = bareFileName(code, &why);
        if (!name)
            throw AppError(QStringLiteral("Nombre de archivo no permitido: ") + code + QStringLiteral(" (") + why
                           + QLatin1Char(')'));
        QString folder = QStringLiteral("Modules");
        if (fieldInt(row, "TipoPrgId") > 98) {
            const QString formClass = fieldText(row, "FormClass");
            const std::optional<QString> f = relativeFolder(formClass, &why);
            if (!f)
                throw AppError(QStringLiteral("Carpeta no permitida: ") + formClass + QStringLiteral(" (") + why
                               + QLatin1Char(')'));
            folder = *f;
        }
        const QString relative = joinPath(folder, *name);
        QString server = fieldText(row, "VersionId").trimmed();
        if (server.isEmpty())
            server = QStringLiteral("1.0.0.0");

        QString local = GetAppVersion(inside(P, relative));
        if (downloaded.contains(name->toUpper()))
            local = downloaded.value(name->toUpper());
        if (local.isEmpty())
            local = QStringLiteral("1.0.0.0");
        const QString waiting = inside(P, QStringLiteral("Update/") + relative);
        if (QFileInfo(waiting).isFile()) {
            const QString w = GetAppVersion(waiting);
            if (VersionReciente(w, local))
                local = w;
        }
        if (!VersionReciente(server, local))
            return;

        const QByteArray bytes = download(QStringLiteral("getProgramFile"), *name);
        if (bytes.isEmpty())
            throw AppError(QStringLiteral("Archivo vacío: ") + *name);
        writeWhole(waiting, bytes);
        const QString shown = fieldText(row, "NombreProg") + QStringLiteral(" - (") + kilobytes(bytes.size())
                              + QStringLiteral(" KB)");
        m.report(m.options.programLog
                     ? shown + QStringLiteral("  ") + QStringLiteral("  Versión: ") + local + QStringLiteral(" --> ") + server
                     : shown);
        downloaded.insert(name->toUpper(), server);
    }

    void libraries()
    {
        const QString last = getIniParam(QStringLiteral("SERVER"), QStringLiteral("UpdateId"), m.iniFile, QStringLiteral("0"));
        TClientDataSet rows(QStringLiteral("tbLibrerias"));
        {
            TTCPClientCall call(*m.conn, QStringLiteral("getLibreriasUpdate"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("UpdateId"), last);
            call->getDataSet(&rows, nullptr, QString(), true, true);
        }
        if (rows.FindField(QStringLiteral("UpdateId")))
            rows.SetIndexFieldNames(QStringLiteral("UpdateId"));
        // The remembered id moves only while every row so far went through: a failed
        // library is fetched again by the next check.
        bool advancing = true;
        for (rows.First(); !rows.Eof(); rows.Next()) {
            if (stopped())
                return;
            const QString name = fieldText(rows, "NombreUpd");
            try {
                library(rows, name);
                if (advancing)
                    setIniParam(QStringLiteral("SERVER"), QStringLiteral("UpdateId"), fieldText(rows, "UpdateId"), m.iniFile);
            } catch (...) {
                advancing = false;
                reportError(name, currentErrorText());
            }
        }
    }

    void library(TClientDataSet& row, const QString& nombreUpd)
    {
        QString why;
        const std::optional<QString> name = bareFileName(nombreUpd, &why);
        if (!name)
            throw AppError(QStringLiteral("Nombre de archivo no permitido: ") + nombreUpd + QStringLiteral(" (") + why
                           + QLatin1Char(')'));
        const QString carpeta = fieldText(row, "Carpeta");
        const std::optional<QString> folder = relativeFolder(carpeta, &why);
        if (!folder)
            throw AppError(QStringLiteral("Carpeta no permitida: ") + carpeta + QStringLiteral(" (") + why
                           + QLatin1Char(')'));
        const QString dir = inside(P, joinPath(QStringLiteral("Update"), *folder));
        if (!QDir().mkpath(dir))
            throw FileError(QStringLiteral("No se pudo crear la carpeta ") + QDir::toNativeSeparators(dir));

        const QByteArray bytes = download(QStringLiteral("getUpdateFile"), *name);
        if (bytes.isEmpty())
            throw AppError(QStringLiteral("Archivo vacío: ") + *name);
        const QString target = inside(P, joinPath(joinPath(QStringLiteral("Update"), *folder), *name));
        writeWhole(target, bytes);
        m.report(m.options.programLog ? QStringLiteral("Actualizado: ") + QDir::toNativeSeparators(target)
                                      : *name + QStringLiteral(" - (") + kilobytes(bytes.size()) + QStringLiteral(" KB)"));
    }

    const CheckContext& m;
    QString P;
};

// Puts the new file in place of target: the old one stays as "<target>_old" and comes
// back when the new one cannot take its place. False when nothing changed.
bool replaceFile(const QString& source, const QString& target)
{
    const QString temp = target + QStringLiteral(".nuevo~");
    const QString old = target + QStringLiteral("_old");
    QFile::remove(temp);
    if (!QFile::copy(source, temp))
        return false;
    const bool hadOld = QFileInfo::exists(target) || QFileInfo(target).isSymLink();
    if (hadOld) {
        // The program and its modules must stay runnable: the new file takes the
        // permissions of the one it replaces.
        QFile::setPermissions(temp, QFile::permissions(target));
        QFile::remove(old);
        if (!QFile::rename(target, old)) {
            QFile::remove(temp);
            return false;
        }
    }
    if (!QFile::rename(temp, target)) {
        if (hadOld)
            QFile::rename(old, target);
        QFile::remove(temp);
        return false;
    }
    return true;
}

} // namespace

bool runCheck(const CheckContext& ctx)
{
    std::unique_lock<std::mutex> lock(checkLock(), std::try_to_lock);
    if (!lock.owns_lock()) {
        ctx.report(skippedLine());
        return false;
    }
    Checker(ctx).run();
    return true;
}

QString skippedLine()
{
    return QStringLiteral("Ya hay una verificación de actualizaciones en curso; esta verificación se omite.");
}

bool autoUpdateEnabled(const QString& iniFile)
{
    return getIniParam(QStringLiteral("SERVER"), QStringLiteral("AutoUpdate"), iniFile, QStringLiteral("NO"))
               .trimmed()
               .compare(QLatin1String("SI"), Qt::CaseInsensitive)
           == 0;
}

QString disabledLine()
{
    return QStringLiteral("La actualización automática está desactivada (SERVER/AutoUpdate=NO en el archivo de "
                          "configuración).");
}

void CopiarActualizacion(const QString& source, const QString& target)
{
    const QDir src(source);
    if (!src.exists())
        return;
    const QFileInfoList entries =
        src.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink())
            continue;
        // The name as it is on disk may differ in case from the one in place.
        const std::optional<QString> placed = SafePath::resolve(target, entry.fileName());
        if (!placed)
            continue;
        if (entry.isDir()) {
            CopiarActualizacion(entry.filePath(), *placed);
        } else if (entry.isFile()) {
            if (!QDir().mkpath(target))
                continue;
            const QFileInfo existing(*placed);
            if (existing.isDir())
                continue;
            if (replaceFile(entry.filePath(), *placed))
                QFile::remove(entry.filePath());
        }
    }
}

std::optional<QString> bareFileName(const QString& name, QString* why)
{
    const auto refuse = [why](const QString& reason) -> std::optional<QString> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    const QString n = name.trimmed();
    if (n.isEmpty())
        return refuse(QStringLiteral("nombre vacío"));
    if (n.contains(QLatin1Char('/')) || n.contains(QLatin1Char('\\')))
        return refuse(QStringLiteral("debe ser un nombre de archivo, sin carpetas"));
    if (n == QLatin1String(".") || n == QLatin1String(".."))
        return refuse(QStringLiteral("no es un nombre de archivo"));
    if (n.contains(QLatin1Char(':')) || n.contains(QChar(0)))
        return refuse(QStringLiteral("contiene caracteres no permitidos"));
    return n;
}

std::optional<QString> relativeFolder(const QString& folder, QString* why)
{
    const auto refuse = [why](const QString& reason) -> std::optional<QString> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    const QString f = folder.trimmed();
    if (f.startsWith(QLatin1Char('\\')) || f.startsWith(QLatin1Char('/')))
        return refuse(QStringLiteral("no puede ser una ruta absoluta ni de red"));
    QStringList kept;
    for (const QString& part : f.split(QRegularExpression(QStringLiteral("[\\\\/]")))) {
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        if (part == QLatin1String(".."))
            return refuse(QStringLiteral("no puede salir de la carpeta del programa"));
        if (part.contains(QLatin1Char(':')) || part.contains(QChar(0)))
            return refuse(QStringLiteral("no puede nombrar una unidad"));
        kept << part;
    }
    return kept.join(QLatin1Char('/'));
}

UpdateLog::UpdateLog(QString fileName) : m_fileName(std::move(fileName)) {}

void UpdateLog::AgregarLog(const QString& line)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_lines << line;
    // The whole log replaces the file at once: a reader never sees half of it. A log
    // that cannot be written keeps its lines for the next one.
    QSaveFile f(m_fileName);
    if (f.open(QIODevice::WriteOnly)) {
        QByteArray text;
        for (const QString& l : std::as_const(m_lines))
            text += l.toUtf8() + "\r\n";
        f.write(text);
        f.commit();
    }
}

QStringList UpdateLog::lines() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_lines;
}

void UpdateLog::once(const QString& key, const std::function<void()>& fn)
{
    {
        std::lock_guard<std::mutex> g(m_lock);
        if (m_onceKeys.contains(key))
            return;
        m_onceKeys << key;
    }
    fn();
}

} // namespace ClientUpdate
