// quorla-standin: serves the replies of one or more fixture folders on
// 127.0.0.1 until interrupted.
//   quorla-standin [--port N] [--plain] [--any-session] FOLDER...
#include "testing/standin/StandInServer.h"

#include "platform/rtl/Exceptions.h"

#include <QCoreApplication>
#include <QStringList>

#include <csignal>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    quint16 port = 11221;
    StandInServer server;
    QStringList folders;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--port") && i + 1 < args.size())
            port = quint16(args[++i].toUInt());
        else if (a == QLatin1String("--plain"))
            server.setPlainReplies(true);
        else if (a == QLatin1String("--any-session"))
            server.setRequireSession(false);
        else if (a.startsWith(QLatin1String("--"))) {
            std::fprintf(stderr, "usage: quorla-standin [--port N] [--plain] [--any-session] FOLDER...\n");
            return 2;
        } else
            folders << a;
    }
    if (folders.isEmpty()) {
        std::fprintf(stderr, "usage: quorla-standin [--port N] [--plain] [--any-session] FOLDER...\n");
        return 2;
    }
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);   // before the server's threads start
    try {
        for (const QString& f : folders)
            server.loadFixtures(f);
        server.start(port);
    } catch (const AppError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::printf("quorla-standin listening on %s:%u\n", qPrintable(StandInServer::host()), unsigned(server.port()));
    std::fflush(stdout);
    int sig = 0;
    sigwait(&set, &sig);
    server.stop();
    const QStringList problems = server.problems();
    for (const QString& p : problems)
        std::fprintf(stderr, "%s\n", qPrintable(p));
    std::printf("%d requests on %d connections\n", server.requestCount(), server.connectionCount());
    return 0;
}
