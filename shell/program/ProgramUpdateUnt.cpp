#include "shell/program/ProgramUpdateUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/iniFilesUnt.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/ProgramFolder.h"
#include "shell/common/UpdateCheckUnt.h"
#include "shell/program/dmMainUnt.h"
#include "shell/program/frmMainUnt.h"

#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <memory>

namespace ProgramUpdate {

void start(TfrmMain& main)
{
    TTCPClient* source = main.dmLocal()->svrUpdate;
    if (!source)
        return;
    std::shared_ptr<ClientUpdate::UpdateLog> log = main.updateLog();
    const QString ini = getProgramIniFile();
    if (!ClientUpdate::autoUpdateEnabled(ini)) {
        log->once(QStringLiteral("apagada"), [&] { log->AgregarLog(ClientUpdate::disabledLine()); });
        return;
    }
    // A check still running for the session before (the company changed meanwhile) ends
    // first, so this session's check is not skipped as one already under way.
    main.endBackgroundTasks();
    const QString folder = ProgramFolder::path();
    auto stop = std::make_shared<std::atomic<bool>>(false);
    // The check's own connection, kept (and in the end let go) on this thread.
    std::shared_ptr<TTCPClient> own = ClientUpdate::connectionFor(*source);
    TTCPClient* conn = own.get();
    QFuture<void> task = QtConcurrent::run([conn, log, ini, folder, stop] {
        ClientUpdate::CheckContext ctx;
        ctx.conn = conn;
        ctx.programFolder = folder;
        ctx.iniFile = ini;
        ctx.report = [log](const QString& line) { log->AgregarLog(line); };
        ctx.stopRequested = [stop] { return stop->load(); };
        try {
            ClientUpdate::runCheck(ctx);
        } catch (const AppError& e) {
            // The user is not troubled with it; the log tells.
            log->AgregarLog(e.message());
        } catch (const std::exception& e) {
            log->AgregarLog(QString::fromUtf8(e.what()));
        }
    });
    main.keepBackgroundTask(task, [stop, own] {
        stop->store(true);
        own->Abort();
    });
}

} // namespace ProgramUpdate
