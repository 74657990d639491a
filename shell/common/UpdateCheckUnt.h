#pragma once
// The client's self-update, shared by the program's task after sign-in and Home's
// periodic thread. A check first moves into place what the previous one left under
// "Update/", then compares the server's catalogue of program files and modules with
// the local versions, downloads the newer ones into "Update/" (their final layout
// mirrored there) and fetches the extra libraries listed since the last one received.
//
// Names and folders come from the server's rows, so a file name must be a bare name
// and a folder a relative one that stays inside the program's folder; anything else is
// refused and reported, and the check goes on with the next row. Only one check runs
// at a time in the process: a check asked for while another runs is skipped.
#include "cmake/QuorlaExport.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class TTCPClient;

namespace ClientUpdate {

// What differs between the program's check and Home's.
struct CheckOptions {
    // The catalogue call: "getMenuApp2Update" (program) or "getMenuAppUpdate" (Home).
    QString catalogueMethod = QStringLiteral("getMenuApp2Update");
    // The program's log lines: the two phases announced, "<name> - (n KB)    Versión: a --> b",
    // "Actualizado: <path>" and bare error texts. Otherwise Home's progress lines:
    // "<name> - (n KB)" and "Error al verificar <file> --> <error>".
    bool programLog = true;
};

// Receives each line of the check (called on the checking thread).
using ReportLine = std::function<void(const QString& line)>;
// Whether the check should stop now (its owner is going away).
using StopRequested = std::function<bool()>;

// The versions downloaded, by file name without regard to case: the program keeps them
// for one check, Home for its thread's life.
using DownloadedVersions = QHash<QString, QString>;

struct CheckContext {
    TTCPClient* conn = nullptr;   // the update connection, used by this check alone
    QString programFolder;        // with a trailing "/"
    QString iniFile;              // holds SERVER/UpdateId
    CheckOptions options;
    ReportLine report;
    StopRequested stopRequested;  // may be empty
    DownloadedVersions* downloaded = nullptr;   // may be null: a list of this check's own
};

// Runs one check. False when another check was running: nothing was done but the line
// saying so. A failed catalogue or library-list call ends the check with its error.
QUORLA_EXPORT bool runCheck(const CheckContext& ctx);

// The line reported for a check skipped because another one runs.
QUORLA_EXPORT QString skippedLine();

// The update is off unless the ini's SERVER/AutoUpdate says "SI": the server's catalogue
// may hold files built for another system, which must not replace ours.
QUORLA_EXPORT bool autoUpdateEnabled(const QString& iniFile);
// A connection of a check's own, made (on the window's thread) as a copy of the window's
// update connection: its server, time-out and session. The check's thread is then the
// only one using it, while the window goes on with (and a company change re-keys) its own.
QUORLA_EXPORT std::unique_ptr<TTCPClient> connectionFor(TTCPClient& source);
QUORLA_EXPORT QString disabledLine();

// Moves every regular file under source (and under its folders) to the same place under
// target through replaceFile. A file that could not be replaced stays in source for the
// next check, and report (when given) receives the reason. Links are left alone.
QUORLA_EXPORT void CopiarActualizacion(const QString& source, const QString& target, const ReportLine& report = {});

// The steps of putting a new file in place of a program file, in their order.
enum class ReplaceStep {
    Write,     // the new bytes into "<target>.nuevo~", with the old file's mode
    Sync,      // flushed to the disk
    KeepOld,   // the old file kept as the hard link "<target>_old"
    Rename,    // "<target>.nuevo~" renamed over target, in one step
};
// Called before each step: false makes it fail there (tests inject faults so).
using ReplaceFault = std::function<bool(ReplaceStep)>;

// Puts source's bytes in place of target so that at every instant target names a
// whole file with the old one's mode (the program stays runnable whenever the process
// ends): written beside it, flushed, the old one kept as "<target>_old", then one
// rename over target. Returns "" when done; otherwise the reason, and target is the
// old file untouched (no temporary file is left). A target that does not exist yet
// takes the source's mode.
QUORLA_EXPORT QString replaceFile(const QString& source, const QString& target, const ReplaceFault& fault = {});

// A file name from the server as a bare name: nullopt (with the reason) for an empty
// name, a path, ".", "..", a name holding ":", a control character (a line feed, a
// tab) or a direction mark, a name ending in a dot, or a Windows device name ("CON",
// "NUL.txt", "COM1").
QUORLA_EXPORT std::optional<QString> bareFileName(const QString& name, QString* why = nullptr);
// A folder from the server as the relative path it names ("" for the program's folder
// itself: "" or "."), split on "\" and "/": nullopt (with the reason) when it holds
// "..", a drive or ":", a part with a control character or ending in a dot or a blank,
// or a Windows device name, or is rooted or a network path.
QUORLA_EXPORT std::optional<QString> relativeFolder(const QString& folder, QString* why = nullptr);

// The ".upd" log beside the program: every line of this run, the whole file rewritten
// (UTF-8, atomically) after each line. Safe to use from any thread.
class QUORLA_EXPORT UpdateLog {
public:
    explicit UpdateLog(QString fileName);
    void AgregarLog(const QString& line);
    QStringList lines() const;
    QString fileName() const { return m_fileName; }
    // Runs fn once for the log's life (the "update is off" line).
    void once(const QString& key, const std::function<void()>& fn);

private:
    const QString m_fileName;
    mutable std::mutex m_lock;
    QStringList m_lines;
    QStringList m_onceKeys;
};

} // namespace ClientUpdate
