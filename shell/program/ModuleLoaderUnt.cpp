#include "shell/program/ModuleLoaderUnt.h"

#include "platform/rtl/Exceptions.h"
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

QString loadError(const QString& className, const QString& detail)
{
    return QStringLiteral("No es posible cargar el formulario ") + className + QStringLiteral(". ") + detail;
}

} // namespace

const QStringList& knownModules()
{
    // Deliverables whose names are longer than the six-character module codes:
    // program codes made of one of these names and option letters load it.
    static const QStringList names = [] {
        QStringList l{QStringLiteral("Login"),
                      QStringLiteral("Home"),
                      QStringLiteral("HealthSettings"),
                      QStringLiteral("Beneficiaries"),
                      QStringLiteral("BeneficiaryImport"),
                      QStringLiteral("HealthContracts"),
                      QStringLiteral("PreventionPrograms"),
                      QStringLiteral("DiagnosisCatalog"),
                      QStringLiteral("InsurerAuthorizations"),
                      QStringLiteral("ProductCatalog"),
                      QStringLiteral("ThirdPartyRegistry"),
                      QStringLiteral("ChartOfAccounts")};
        std::stable_sort(l.begin(), l.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
        return l;
    }();
    return names;
}

QString moduleFileName(const QString& libraryName)
{
    if (!hasExtension(libraryName)) {
        for (const QString& m : knownModules()) {
            // Our module names are not six characters wide, so the classic rule
            // alone would cut them at the wrong place.
            if (libraryName.startsWith(m, Qt::CaseInsensitive))
                return m + QStringLiteral(".bpl");
        }
    }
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

void ensureClass(const QString& libraryName, const QString& className, const QString& programFolder,
                 const ClassLookup& lookup)
{
    if (lookup(className))
        return;

    const QString fileName = moduleFileName(libraryName);
    const QString modulesDir = QDir(programFolder).filePath(QStringLiteral("Modules"));
    const QString shownPath = modulesDir + QLatin1Char('/') + fileName;
    const std::optional<QString> path = resolveInside(modulesDir, fileName);
    if (!path)
        throw AppError(loadError(className, QStringLiteral("No se encontró la libreria asociada al formulario. (")
                                                + shownPath + QStringLiteral(")")));
    if (!looksLikeSharedObject(*path))
        throw AppError(loadError(className, QStringLiteral("El archivo ") + libraryName
                                                + QStringLiteral(" no corresponde a una libreria válida.")));

    // Modules are never unloaded: the library objects are kept for the whole run.
    static QMutex mutex;
    static std::vector<std::unique_ptr<QLibrary>> loaded;
    {
        QMutexLocker lock(&mutex);
        auto lib = std::make_unique<QLibrary>(*path);
        if (!lib->load())
            throw AppError(loadError(className, lib->errorString()));
        loaded.push_back(std::move(lib));
    }

    if (!lookup(className))
        throw AppError(QStringLiteral("No es posible cargar el formulario solicitado. No se encontró la definición de "
                                      "clase del formulario ")
                       + className + QStringLiteral("."));
}

} // namespace ModuleLoader
