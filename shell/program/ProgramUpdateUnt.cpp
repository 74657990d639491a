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
    TTCPClient* conn = main.dmLocal()->svrUpdate;
    if (!conn)
        return;
    std::shared_ptr<ClientUpdate::UpdateLog> log = main.updateLog();
    const QString ini = getProgramIniFile();
    if (!ClientUpdate::autoUpdateEnabled(ini)) {
        log->once(QStringLiteral("apagada"), [&] { log->AgregarLog(ClientUpdate::disabledLine()); });
        return;
    }
    const QString folder = ProgramFolder::path();
    auto stop = std::make_shared<std::atomic<bool>>(false);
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
    main.keepBackgroundTask(task, [stop, conn] {
        stop->store(true);
        conn->Abort();
    });
}

} // namespace ProgramUpdate
