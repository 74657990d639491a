#include "shell/program/ModuleLoaderUnt.h"

#include "framework/formfoundation/FormHost.h"
#include "framework/formfoundation/FormRegistry.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/SafePath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <memory>
#include <vector>

namespace ModuleLoader {

namespace {

bool hasExtension(const QString& name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const int slash = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    return dot > slash && dot >= 0;
}

// Module files start like any shared object; anything else is not a module.
bool looksLikeSharedObject(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = f.read(4);
    return head == QByteArray("\x7f" "ELF", 4) || head.startsWith("MZ");
}

// The present module file whose name starts `name` (without regard to case), the
// longest such name; empty when none does.
QString presentModuleStarting(const QString& name, const QStringList& presentFiles)
{
    QString best;
    qsizetype bestLength = 0;
    for (const QString& file : presentFiles) {
        const QString base = QFileInfo(file).completeBaseName();
        if (base.size() > bestLength && name.startsWith(base, Qt::CaseInsensitive)) {
            best = file;
            bestLength = base.size();
        }
    }
    return best;
}

QString loadError(const QString& className, const QString& detail)
{
    return QStringLiteral("No es posible cargar el formulario ") + className + QStringLiteral(". ") + detail;
}

// Two modules with one class name: the first keeps it, and the user learns which
// module lost it, so the wrong form is not opened without a word.
void reportConflicts(const QList<FormRegistry::Conflict>& conflicts)
{
    const auto name = [](const QString& module) { return module.isEmpty() ? QStringLiteral("(desconocido)") : module; };
    QStringList lines;
    for (const FormRegistry::Conflict& c : conflicts)
        lines << QStringLiteral("La clase %1 del módulo %2 ya la registró el módulo %3; se usa la del módulo %3.")
                     .arg(c.className, name(c.refused), name(c.registeredBy));
    if (!lines.isEmpty())
        MessageService::instance().messageDlg(lines.join(QLatin1Char('\n')), mtWarning, mbOK);
}

} // namespace

QStringList moduleFiles(const QString& modulesDir)
{
    QStringList out;
    const QFileInfoList entries = QDir(modulesDir).entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo& fi : entries)
        if (fi.suffix().compare(QLatin1String("bpl"), Qt::CaseInsensitive) == 0)
            out << fi.fileName();
    return out;
}

QString moduleFileName(const QString& libraryName, const QStringList& presentFiles)
{
    // A present module's own name, however long, wins over the six-character
    // rule, which would cut it at the wrong place.
    if (const QString best = presentModuleStarting(libraryName, presentFiles); !best.isEmpty())
        return best;

    QString f = libraryName;
    if (!hasExtension(libraryName))
        f = libraryName.left(6) + QStringLiteral(".BPL");
    if (libraryName.size() == 10 || libraryName.size() == 11)
        return f.left(6) + QStringLiteral(".BPL");
    return f;
}

std::optional<QString> resolveInside(const QString& modulesDir, const QString& relativeName)
{
    const std::optional<QString> path = SafePath::resolve(modulesDir, relativeName);
    if (!path || !QFileInfo(*path).isFile())
        return std::nullopt;
    return path;
}

std::optional<QString> findModule(const QString& modulesDir, const QString& libraryName)
{
    return resolveInside(modulesDir, moduleFileName(libraryName, moduleFiles(modulesDir)));
}

QString moduleFileOfClass(const QString& className, const QStringList& presentFiles)
{
    // "TfrmCareRouteFormsPInf" is a form of "CareRouteForms.bpl": the name after the
    // form prefix starts with its module's name (longest module name first).
    QString rest;
    for (const QLatin1String prefix : {QLatin1String("Tfrm"), QLatin1String("Tdm")})
        if (className.startsWith(prefix, Qt::CaseInsensitive)) {
            rest = className.mid(prefix.size());
            break;
        }
    return rest.isEmpty() ? QString() : presentModuleStarting(rest, presentFiles);
}

namespace {

// Loads one module file of the folder (kept loaded for the rest of the run); throws
// the loader's messages for a file that is no module or does not load.
void loadModule(const QString& path, const QString& libraryName, const QString& className)
{
    if (!looksLikeSharedObject(path))
        throw AppError(loadError(className, QStringLiteral("El archivo ") + libraryName
                                                + QStringLiteral(" no corresponde a una libreria válida.")));
    static QMutex mutex;
    static std::vector<std::unique_ptr<QLibrary>> loaded;
    {
        QMutexLocker lock(&mutex);
        for (const auto& lib : loaded)
            if (lib->fileName() == path)
                return;
        auto lib = std::make_unique<QLibrary>(path);
        if (!lib->load())
            throw AppError(loadError(className, lib->errorString()));
        loaded.push_back(std::move(lib));
    }
    reportConflicts(FormRegistry::takeConflicts());
}

// A bare file name of Modules/ (a name from a menu row or a diagram never reaches a
// file in another folder), resolved without regard to case.
std::optional<QString> bareModule(const QString& modulesDir, const QString& fileName)
{
    const bool bare = !fileName.isEmpty() && !fileName.contains(QLatin1Char('/'))
                      && !fileName.contains(QLatin1Char('\\')) && !fileName.contains(QLatin1Char(':'));
    return bare ? resolveInside(modulesDir, fileName) : std::nullopt;
}

} // namespace

void ensureClass(const QString& libraryName, const QString& className, const QString& programFolder,
                 const ClassLookup& lookup)
{
    if (lookup(className))
        return;

    const QString modulesDir = QDir(programFolder).filePath(QStringLiteral("Modules"));
    const QStringList present = moduleFiles(modulesDir);
    // The library name's module first; then, when it is missing or has no such class,
    // the module the class's own name points at.
    const QString fileName = libraryName.isEmpty() ? QString() : moduleFileName(libraryName, present);
    const std::optional<QString> path = bareModule(modulesDir, fileName);
    if (path) {
        loadModule(*path, libraryName, className);
        if (lookup(className))
            return;
    }
    const std::optional<QString> byClass = bareModule(modulesDir, moduleFileOfClass(className, present));
    if (byClass && byClass != path) {
        loadModule(*byClass, QFileInfo(*byClass).fileName(), className);
        if (lookup(className))
            return;
    }
    // The user reads the plain sentence; the log keeps the loader's own account.
    if (path || byClass)
        throw FormUnavailable(className,
                              QStringLiteral("No es posible cargar el formulario solicitado. No se encontró la "
                                             "definición de clase del formulario ")
                                  + className + QLatin1Char('.'));
    throw FormUnavailable(className,
                          loadError(className, QStringLiteral("No se encontró la libreria asociada al formulario. (")
                                                   + modulesDir + QLatin1Char('/') + fileName + QLatin1Char(')')));
}

} // namespace ModuleLoader
