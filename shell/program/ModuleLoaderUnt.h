#pragma once
// Finding and loading the module file that registers a form class.
// A form is asked for by library name and class name; the class decides, and the
// library name only tells which file to load when the class is not registered yet.
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace ModuleLoader {

// The module files present in modulesDir (names ending in ".bpl", any case).
QStringList moduleFiles(const QString& modulesDir);

// The file name, relative to "Modules/", that a library name stands for:
// - a library name or program code that starts with the base name of one of the
//   present module files (longest base name first, without regard to case) is that
//   file: "PATIENTADMISSION.BPL" and "PATIENTADMISSIONSAL" both load
//   "PatientAdmission.bpl";
// - otherwise the classic rule: without extension, the first six characters
//   plus ".BPL"; a name of 10 or 11 characters gives its first six characters
//   plus ".BPL"; any other name is used as given.
QString moduleFileName(const QString& libraryName, const QStringList& presentFiles);

// The existing file under modulesDir that relativeName names, components matched
// without regard to case. Refuses absolute names and anything leaving modulesDir.
std::optional<QString> resolveInside(const QString& modulesDir, const QString& relativeName);

// The module file of modulesDir that a library name loads, nullopt when absent.
std::optional<QString> findModule(const QString& modulesDir, const QString& libraryName);

// The present module file a class's name points at: the name after "Tfrm" (or "Tdm")
// starts with the module's name, longest first ("TfrmCareRouteFormsPInf" is in
// "CareRouteForms.bpl"); empty when none does.
QString moduleFileOfClass(const QString& className, const QStringList& presentFiles);

using ClassLookup = std::function<bool(const QString& className)>;

// Makes sure className is registered: when lookup already finds it nothing is
// loaded; otherwise the library's module file is loaded from
// <programFolder>/Modules (a bare file name: never one in a folder below or beside it)
// and the class looked up again; when the library names no present module, or its
// module has no such class, the module the class's name points at is tried, so a form
// opens another module's form by class name alone. A file that is no module, or does
// not load, throws AppError with the loader's message; a class no present module has
// throws FormUnavailable (the plain sentence; the reason goes to the log). Loaded
// modules stay loaded for the rest of the run.
// A class the module registers that another module registered first keeps the
// first one; the user is warned with both modules' names.
void ensureClass(const QString& libraryName, const QString& className, const QString& programFolder,
                 const ClassLookup& lookup);

} // namespace ModuleLoader
