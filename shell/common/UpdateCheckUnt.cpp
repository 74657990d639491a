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

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
        CopiarActualizacion(P + QStringLiteral("Update/"), P, m.report);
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

// A step of a replacement that went wrong: the reason, with the system's text.
QString stepFailed(const char* what, int err)
{
    return QString::fromUtf8(what) + (err ? QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(err)) : QString());
}

// Copies the bytes of one open file into another; false (errno set) on a failure.
bool copyBytes(int from, int to)
{
    std::vector<char> buf(1 << 16);
    for (;;) {
        const ssize_t n = ::read(from, buf.data(), buf.size());
        if (n == 0)
            return true;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(to, buf.data() + done, size_t(n - done));
            if (w < 0) {
                if (errno == EINTR)
                    continue;
                return false;
            }
            done += w;
        }
    }
}

// A file descriptor closed at the end of its scope.
struct Fd {
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

QString replaceFile(const QString& source, const QString& target, const ReplaceFault& fault)
{
    const QByteArray src = QFile::encodeName(source);
    const QByteArray dst = QFile::encodeName(target);
    const QByteArray temp = dst + ".nuevo~";
    const QByteArray old = dst + "_old";
    const auto allowed = [&](ReplaceStep step) { return !fault || fault(step); };

    struct stat st;
    mode_t mode = 0;
    const bool hadOld = ::stat(dst.constData(), &st) == 0;
    if (hadOld) {
        // The program and its modules must stay runnable: the new file takes the old one's mode.
        mode = st.st_mode & 07777;
    } else if (::stat(src.constData(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        return stepFailed("no se pudo leer el archivo nuevo", errno);
    }
    // A temporary file a stopped replacement left behind goes first.
    if (::unlink(temp.constData()) != 0 && errno != ENOENT)
        return stepFailed("no se pudo quitar el archivo temporal anterior", errno);

    QString why;
    {
        Fd in{::open(src.constData(), O_RDONLY | O_CLOEXEC)};
        if (in.fd < 0)
            return stepFailed("no se pudo leer el archivo nuevo", errno);
        Fd out;
        if (!allowed(ReplaceStep::Write))
            why = stepFailed("no se pudo escribir el archivo nuevo junto al anterior", EIO);
        else if ((out.fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR)) < 0)
            return stepFailed("no se pudo crear el archivo nuevo junto al anterior", errno);
        else if (!copyBytes(in.fd, out.fd) || ::fchmod(out.fd, mode) != 0)
            why = stepFailed("no se pudo escribir el archivo nuevo junto al anterior", errno);
        else if (!allowed(ReplaceStep::Sync))
            why = stepFailed("no se pudo guardar en el disco el archivo nuevo", EIO);
        else if (::fsync(out.fd) != 0)
            why = stepFailed("no se pudo guardar en el disco el archivo nuevo", errno);
        if (out.fd >= 0 && ::close(std::exchange(out.fd, -1)) != 0 && why.isEmpty())
            why = stepFailed("no se pudo guardar en el disco el archivo nuevo", errno);
    }
    if (why.isEmpty() && hadOld) {
        // The old file stays reachable as "_old" (the same file, not a copy) until the next update.
        if (::unlink(old.constData()) != 0 && errno != ENOENT)
            why = stepFailed("no se pudo quitar la copia anterior", errno);
        else if (!allowed(ReplaceStep::KeepOld))
            why = stepFailed("no se pudo conservar el archivo anterior", EIO);
        else if (::link(dst.constData(), old.constData()) != 0)
            why = stepFailed("no se pudo conservar el archivo anterior", errno);
    }
    if (why.isEmpty()) {
        if (!allowed(ReplaceStep::Rename))
            why = stepFailed("no se pudo poner el archivo nuevo en su lugar", EIO);
        else if (::rename(temp.constData(), dst.constData()) != 0)
            why = stepFailed("no se pudo poner el archivo nuevo en su lugar", errno);
    }
    if (!why.isEmpty()) {
        ::unlink(temp.constData());
        return why;
    }
    // The rename itself on the disk (best effort: the program is already in place).
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    Fd dir{::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd >= 0)
        ::fsync(dir.fd);
    return QString();
}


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

std::unique_ptr<TTCPClient> connectionFor(TTCPClient& source)
{
    auto conn = std::make_unique<TTCPClient>(nullptr, QStringLiteral("Update"));
    conn->svrParams() = source.svrParams();
    conn->setReadTimeoutSecs(source.readTimeoutSecs());
    conn->setSessionId(source.SessionId());
    conn->setCursorDefault();
    return conn;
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

void CopiarActualizacion(const QString& source, const QString& target, const ReportLine& report)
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
            CopiarActualizacion(entry.filePath(), *placed, report);
        } else if (entry.isFile()) {
            if (!QDir().mkpath(target))
                continue;
            const QFileInfo existing(*placed);
            if (existing.isDir())
                continue;
            const QString why = replaceFile(entry.filePath(), *placed);
            if (why.isEmpty())
                QFile::remove(entry.filePath());
            else if (report)
                report(QStringLiteral("No se pudo actualizar %1 (%2); sigue la versión anterior y se intentará de "
                                      "nuevo en la próxima verificación.")
                           .arg(QDir::toNativeSeparators(*placed), why));
        }
    }
}

namespace {

// Blanks around a name from a row go; line feeds and tabs stay, to be refused.
QString withoutBlanks(const QString& text)
{
    qsizetype from = 0, to = text.size();
    while (from < to && text.at(from) == QLatin1Char(' '))
        ++from;
    while (to > from && text.at(to - 1) == QLatin1Char(' '))
        --to;
    return text.mid(from, to - from);
}

} // namespace

std::optional<QString> bareFileName(const QString& name, QString* why)
{
    const auto refuse = [why](const QString& reason) -> std::optional<QString> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    const QString n = withoutBlanks(name);
    if (n.isEmpty())
        return refuse(QStringLiteral("nombre vacío"));
    if (n.contains(QLatin1Char('/')) || n.contains(QLatin1Char('\\')))
        return refuse(QStringLiteral("debe ser un nombre de archivo, sin carpetas"));
    if (n == QLatin1String(".") || n == QLatin1String(".."))
        return refuse(QStringLiteral("no es un nombre de archivo"));
    // Line feeds, tabs and the like, characters no file system takes, direction marks.
    if (std::any_of(n.begin(), n.end(), SafePath::isRefusedCharacter))
        return refuse(QStringLiteral("contiene caracteres no permitidos"));
    if (n.endsWith(QLatin1Char('.')))
        return refuse(QStringLiteral("termina en punto"));
    if (SafePath::isDeviceName(n))
        return refuse(QStringLiteral("es el nombre de un dispositivo de Windows"));
    return n;
}

std::optional<QString> relativeFolder(const QString& folder, QString* why)
{
    const auto refuse = [why](const QString& reason) -> std::optional<QString> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    const QString f = withoutBlanks(folder);
    if (f.startsWith(QLatin1Char('\\')) || f.startsWith(QLatin1Char('/')))
        return refuse(QStringLiteral("no puede ser una ruta absoluta ni de red"));
    QStringList kept;
    for (const QString& part : f.split(QRegularExpression(QStringLiteral("[\\\\/]")))) {
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        if (part == QLatin1String(".."))
            return refuse(QStringLiteral("no puede salir de la carpeta del programa"));
        if (part.contains(QLatin1Char(':')))
            return refuse(QStringLiteral("no puede nombrar una unidad"));
        if (std::any_of(part.begin(), part.end(), SafePath::isRefusedCharacter) || part.endsWith(QLatin1Char('.'))
            || part.endsWith(QLatin1Char(' ')))
            return refuse(QStringLiteral("contiene caracteres no permitidos"));
        if (SafePath::isDeviceName(part))
            return refuse(QStringLiteral("es el nombre de un dispositivo de Windows"));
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
