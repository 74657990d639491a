#pragma once
// Home's own update check: a thread that checks two seconds after Home opens, then
// every five minutes or when asked, on a connection of its own (a copy of the
// session's), and hands each message to Home on the main thread. Destroying it stops
// the check under way and waits for the thread.
#include "shell/common/UpdateCheckUnt.h"

#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class QObject;
class TTCPClient;

class QUORLA_EXPORT TUpdateThread {
public:
    // Receives each message, on the main thread, while the thread lives.
    using Progress = std::function<void(const QString& message)>;

    // Copies the connection's server settings and session; the first check comes after
    // the first wait.
    TUpdateThread(TTCPClient& source, Progress progress);
    ~TUpdateThread();
    TUpdateThread(const TUpdateThread&) = delete;
    TUpdateThread& operator=(const TUpdateThread&) = delete;

    // A check now.
    void ForceUpdateExecution();
    // The session after a company change: the next check goes under it.
    void setSessionId(const QString& sessionId);
    // The thread ends after the check under way (which is cut short).
    void FinishUpdateExecution();

    // The waits, in milliseconds: before the first check and between two (tests).
    static void setWaitTimes(int firstMs, int periodMs);
    static int firstWaitMs();
    static int periodMs();

private:
    void Execute();
    void VerificarActualizacion();
    void ActualizarAvance(const QString& message);

    std::unique_ptr<TTCPClient> FSvrConn;
    std::unique_ptr<QObject> FMailbox;   // lives on the main thread; queued messages go through it
    Progress FProgress;
    QString FProgramFolder;
    QString FIniFile;
    ClientUpdate::DownloadedVersions FVersionAct;
    bool FOffNoted = false;
    bool FForced = false;

    std::mutex FLock;
    std::condition_variable FEvent;
    bool FFinal = false;
    bool FUpdate = false;
    QString FNextSessionId;   // taken up by the thread before its next check
    bool FNewSession = false;
    std::atomic<bool> FStop{false};
    std::atomic<bool> FDone{false};
    std::thread FThread;
};
