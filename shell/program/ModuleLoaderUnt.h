#pragma once
// Finding and loading the module file that registers a form class.
// A form is asked for by library name and class name; the class decides, and the
// library name only tells which file to load when the class is not registered yet.
#include <QString>

#include <functional>
#include <optional>

namespace ModuleLoader {

// The file name, relative to "Modules/", that a library name stands for:
// - a program code (no extension) that starts with the name of one of our
//   modules maps to that module's file (longest name wins);
// - otherwise the classic rule: without extension, the first six characters
//   plus ".BPL"; a name of 10 or 11 characters gives its first six characters
//   plus ".BPL"; any other name is used as given.
QString moduleFileName(const QString& libraryName);

// The deliverable names the loader knows, longest first (our mapping table).
const QStringList& knownModules();

// The existing file under modulesDir that relativeName names, components matched
// without regard to case. Refuses absolute names and anything leaving modulesDir.
std::optional<QString> resolveInside(const QString& modulesDir, const QString& relativeName);

using ClassLookup = std::function<bool(const QString& className)>;

// Makes sure className is registered: when lookup already finds it nothing is
// loaded; otherwise the library's module file is loaded from
// <programFolder>/Modules and the class looked up again. Throws AppError with
// the loader's messages. Loaded modules stay loaded for the rest of the run.
void ensureClass(const QString& libraryName, const QString& className, const QString& programFolder,
                 const ClassLookup& lookup);

} // namespace ModuleLoader
