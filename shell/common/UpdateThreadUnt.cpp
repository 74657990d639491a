#include "shell/common/UpdateThreadUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/iniFilesUnt.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/ProgramFolder.h"

#include <QMetaObject>
#include <QObject>

#include <atomic>
#include <chrono>

namespace {
std::atomic<int> g_firstWaitMs{2000};
std::atomic<int> g_periodMs{300000};
} // namespace

void TUpdateThread::setWaitTimes(int firstMs, int periodMs)
{
    g_firstWaitMs = firstMs;
    g_periodMs = periodMs;
}

int TUpdateThread::firstWaitMs() { return g_firstWaitMs; }
int TUpdateThread::periodMs() { return g_periodMs; }

TUpdateThread::TUpdateThread(TTCPClient& source, Progress progress)
    : FSvrConn(ClientUpdate::connectionFor(source)),
      FMailbox(std::make_unique<QObject>()),
      FProgress(std::move(progress)),
      FProgramFolder(ProgramFolder::path()),
      FIniFile(getProgramIniFile())
{
    FThread = std::thread([this] { Execute(); });
}

TUpdateThread::~TUpdateThread()
{
    FinishUpdateExecution();
    // A call waiting on the server ends now instead of at its time-out (also one that
    // was only starting when asked).
    while (!FDone.load()) {
        FSvrConn->Abort();
        std::unique_lock<std::mutex> lock(FLock);
        FEvent.wait_for(lock, std::chrono::milliseconds(20), [this] { return FDone.load(); });
    }
    if (FThread.joinable())
        FThread.join();
}

void TUpdateThread::ForceUpdateExecution()
{
    std::lock_guard<std::mutex> g(FLock);
    FUpdate = true;
    FEvent.notify_all();
}

void TUpdateThread::setSessionId(const QString& sessionId)
{
    std::lock_guard<std::mutex> g(FLock);
    FNextSessionId = sessionId;
    FNewSession = true;
}

void TUpdateThread::FinishUpdateExecution()
{
    std::lock_guard<std::mutex> g(FLock);
    FFinal = true;
    FStop = true;
    FEvent.notify_all();
}

void TUpdateThread::Execute()
{
    struct Done {
        TUpdateThread* t;
        ~Done()
        {
            std::lock_guard<std::mutex> g(t->FLock);
            t->FDone = true;
            t->FEvent.notify_all();
        }
    } done{this};
    int wait = firstWaitMs();
    for (;;) {
        bool forced = false;
        {
            std::unique_lock<std::mutex> lock(FLock);
            FEvent.wait_for(lock, std::chrono::milliseconds(wait), [this] { return FFinal || FUpdate; });
            if (FFinal)
                return;
            forced = FUpdate;
            FUpdate = false;
            // The connection is this thread's alone: the new session is put on it here.
            if (FNewSession)
                FSvrConn->setSessionId(FNextSessionId);
            FNewSession = false;
        }
        wait = periodMs();
        FForced = forced;
        try {
            VerificarActualizacion();
        } catch (const AppError& e) {
            ActualizarAvance(e.message());
        } catch (const std::exception& e) {
            ActualizarAvance(QString::fromUtf8(e.what()));
        }
    }
}

void TUpdateThread::VerificarActualizacion()
{
    if (!ClientUpdate::autoUpdateEnabled(FIniFile)) {
        // Said once, and whenever the user asks for a check.
        if (!FOffNoted || FForced)
            ActualizarAvance(ClientUpdate::disabledLine());
        FOffNoted = true;
        return;
    }
    ClientUpdate::CheckContext ctx;
    ctx.conn = FSvrConn.get();
    ctx.programFolder = FProgramFolder;
    ctx.iniFile = FIniFile;
    ctx.options.catalogueMethod = QStringLiteral("getMenuAppUpdate");
    ctx.options.programLog = false;
    ctx.report = [this](const QString& line) { ActualizarAvance(line); };
    ctx.stopRequested = [this] { return FStop.load(); };
    ctx.downloaded = &FVersionAct;
    ClientUpdate::runCheck(ctx);
}

void TUpdateThread::ActualizarAvance(const QString& message)
{
    // Queued to the main thread through an object that goes only after this thread
    // has ended: a message still on its way when Home closes is dropped with it.
    QMetaObject::invokeMethod(
        FMailbox.get(), [progress = FProgress, message] {
            if (progress)
                progress(message);
        },
        Qt::QueuedConnection);
}
