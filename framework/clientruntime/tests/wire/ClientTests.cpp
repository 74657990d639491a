#include "framework/clientruntime/TCPClientUnt.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/ProgramFolder.h"
#include "testing/standin/StandInServer.h"
#include "framework/clientruntime/tests/wire/ErrorOf.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <thread>

namespace {

const QString kUnexpected = QStringLiteral("Ha ocurrido un error inesperado al conectar con el servidor.");

class WireClient : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.start();
        server.addSession("S1");
        cn = makeClient();
    }
    void TearDown() override
    {
        cn.reset();
        server.stop();
    }
    std::unique_ptr<TTCPClient> makeClient(const QString& name = QString())
    {
        auto c = std::make_unique<TTCPClient>(nullptr, name);
        server.signIn(*c, "S1");
        return c;
    }
    // One whole call of a method that answers with its scripted reply.
    QString call(TTCPClient& c, const QString& mth)
    {
        TTCPClientCall call(c, mth, "TPruebas");
        return c.getValueStr();
    }

    StandInServer server;
    std::unique_ptr<TTCPClient> cn;
    RecordingMessageService messages;
    ScopedMessageService scopedMessages{messages};
};

} // namespace

TEST_F(WireClient, RequestReachesTheServerEncipheredInOrder)
{
    server.on("TConsole.getPermisosPrg", StandInReply::value("RUN=S"));
    server.addPreLoginMethod("TConsole.getPermisosPrg");
    cn->setSessionId(QString());
    {
        TTCPClientCall call(*cn, "getPermisosPrg", "TConsole");
        cn->AddParam("CodigoProg", "HOME.BPL");
        cn->AddParam("EmpresaId", 42);
        cn->AddParam("Fecha", naive::dateTime(2024, 3, 1, 8, 30));
        EXPECT_EQ(cn->getValueStr(), "RUN=S");
    }
    const StandInRequest r = server.lastRequest();
    EXPECT_EQ(r.json, R"({"cmd":"exec","cls":"TConsole","mth":"getPermisosPrg","sid":"","CodigoProg":"HOME.BPL","EmpresaId":"42","Fecha":"1709281800"})");
    EXPECT_TRUE(r.enciphered);

    // Values as the wire writes them; repeated names make repeated members.
    server.on("TPruebas.valores", StandInReply::value("ok"));
    cn->setSessionId("S1");
    {
        TTCPClientCall call(*cn, "valores", "TPruebas");
        cn->AddParam("Cero", naive::dateTime(1970, 1, 1));
        cn->AddParam("Neg", int64_t(-7));
        cn->AddParam("Texto", QString::fromUtf8("Año \"1\""));
        cn->AddParam("Texto", "otra");
        cn->ExecuteUpdate();
    }
    const StandInRequest v = server.lastRequest();
    EXPECT_EQ(v.sid, "S1");
    EXPECT_EQ(v.param("Cero"), "0");
    EXPECT_EQ(v.param("Neg"), "-7");
    EXPECT_EQ(v.param("Texto"), QString::fromUtf8("Año \"1\""));
    EXPECT_EQ(v.paramNames(), (QStringList{"Cero", "Neg", "Texto", "Texto"}));
    EXPECT_TRUE(server.problems().isEmpty()) << server.problems().join('\n').toStdString();
}

TEST_F(WireClient, RepliesRaiseWarnOrAnswer)
{
    struct Case {
        const char* name;
        StandInReply reply;
        QString error;        // expected message, empty for success
        QStringList shown;    // message boxes
        bool keepsSocket;
    };
    StandInReply raw;
    raw.raw = "abc";
    StandInReply array = StandInReply::object("[1,2]");
    const Case cases[] = {
        {"exception", StandInReply::exception("X"), "Server Error: X", {}, true},
        {"warning", StandInReply::object(R"({"warning":"W","result":"5"})"), "", {"Alerta: W"}, true},
        {"both", StandInReply::object(R"({"exception":"E","warning":"W"})"), "Server Error: E", {}, true},
        {"notjson", raw, kUnexpected + "\rabc", {}, false},
        {"array", array, kUnexpected + "\r[1,2]", {}, false},
    };
    for (const Case& c : cases) {
        server.on(QString("TPruebas.") + c.name, c.reply);
        server.on("TPruebas.despues", StandInReply::value("7"));
        messages.clear();
        cn->CloseConexion(true);
        const int before = server.connectionCount();
        QString result;
        const QString err = errorOf([&] { result = call(*cn, c.name); });
        if (c.error.isEmpty()) {
            EXPECT_EQ(err, "<no error>") << c.name;
            EXPECT_EQ(cn->getValueInt(QString(), false), 5) << c.name;
        } else {
            EXPECT_EQ(err, c.error) << c.name;
        }
        EXPECT_EQ(messages.messages(), c.shown) << c.name;
        // The next call works, on the same socket only when the reply was well formed.
        EXPECT_EQ(call(*cn, "despues"), "7") << c.name;
        EXPECT_EQ(server.connectionCount() - before, c.keepsSocket ? 1 : 2) << c.name;
    }
}

TEST_F(WireClient, NonJsonReplyIsShownShortAndClean)
{
    StandInReply r;
    r.raw = QByteArray("x\x01y\n") + QByteArray(1000, 'z');
    server.on("TPruebas.basura", r);
    const QString err = errorOf([&] { call(*cn, "basura"); });
    ASSERT_TRUE(err.startsWith(kUnexpected + "\r"));
    const QString shown = err.mid(kUnexpected.size() + 1);
    EXPECT_EQ(shown.size(), 300);
    EXPECT_TRUE(shown.startsWith("x?y?zzz"));
}

TEST_F(WireClient, UploadsWhatTheServerAsksFor)
{
    QByteArray formula("FORMULA\0binaria\xff", 16);
    QBuffer stream(&formula);
    stream.open(QIODevice::ReadOnly);
    stream.seek(5);   // sent whole anyway
    StandInReply up = StandInReply::value("guardado");
    up.askUploads = QStringList{"Formula"};
    server.on("TPruebas.subir", up);
    std::vector<int64_t> progress;
    cn->setWorkProgress([&](QObject*, const QString&, int64_t max, int64_t done) {
        EXPECT_EQ(max, 16);
        progress.push_back(done);
    });
    {
        TTCPClientCall call(*cn, "subir", "TPruebas");
        cn->AddParam("Formula", &stream);
        EXPECT_EQ(cn->getValueStr(), "guardado");
    }
    ASSERT_EQ(server.lastRequest().uploads.size(), 1);
    EXPECT_EQ(server.lastRequest().uploads[0].first, "Formula");
    EXPECT_EQ(server.lastRequest().uploads[0].second, formula);
    EXPECT_EQ(progress.back(), 16);
    EXPECT_TRUE(server.lastRequest().paramNames().isEmpty());   // streams are not in the JSON

    // A name that was not queued: the call fails and the socket is dropped.
    StandInReply other = StandInReply::value("x");
    other.askUploads = QStringList{"Diagrama"};
    server.on("TPruebas.otro", other);
    const int before = server.connectionCount();
    const QString err = errorOf([&] {
        TTCPClientCall call(*cn, "otro", "TPruebas");
        cn->AddParam("Formula", &stream);
        cn->ExecuteUpdate();
    });
    EXPECT_EQ(err, "Archivo Diagrama no disponible");
    EXPECT_FALSE(cn->Connected());
    server.on("TPruebas.despues", StandInReply::value("7"));
    EXPECT_EQ(call(*cn, "despues"), "7");
    EXPECT_EQ(server.connectionCount(), before + 1);

    // An exception in the reply that ends the uploads ends the call; the socket stays.
    StandInReply failing = StandInReply::value("nunca");
    failing.askUploads = QStringList{"Formula"};
    failing.afterUploads = R"({"exception":"Formato errado"})";
    server.on("TPruebas.falla", failing);
    EXPECT_EQ(errorOf([&] {
        TTCPClientCall call(*cn, "falla", "TPruebas");
        cn->AddParam("Formula", &stream);
        cn->ExecuteUpdate();
    }), "Server Error: Formato errado");
    EXPECT_EQ(call(*cn, "despues"), "7");

    // Two streams under one name are refused.
    TTCPClientCall c(*cn, "subir", "TPruebas");
    cn->AddParam("Formula", &stream);
    EXPECT_THROW(cn->AddParam("Formula", &stream), AppError);
}

TEST_F(WireClient, DownloadsAnnouncedFilesAndAcknowledgesOnce)
{
    StandInReply r = StandInReply::object(R"({"files":2,"result":"listo"})");
    r.files["Informe"] = QByteArray(300000, 'i');
    r.files["Diagrama"] = "<svg/>";
    server.on("TPruebas.bajar", r);
    server.on("TPruebas.despues", StandInReply::value("7"));
    QByteArray a, b, c;
    QBuffer ba(&a), bb(&b), bc(&c);
    ba.open(QIODevice::WriteOnly);
    bb.open(QIODevice::WriteOnly);
    bc.open(QIODevice::WriteOnly);
    {
        TTCPClientCall call(*cn, "bajar", "TPruebas");
        cn->getStream(ba, "Informe", true);
        cn->getStream(bb, "Diagrama");
        cn->getStream(bc, "NoExiste");   // unknown names come back empty
    }
    EXPECT_EQ(a, QByteArray(300000, 'i'));
    EXPECT_EQ(b, "<svg/>");
    EXPECT_TRUE(c.isEmpty());
    ASSERT_TRUE(server.waitFor([&] { return server.lastRequest().acknowledged; }));
    EXPECT_EQ(server.lastRequest().downloads, (QStringList{"Informe", "Diagrama", "NoExiste"}));
    // The "ok" was written once: the next request arrives as a clean frame.
    EXPECT_EQ(call(*cn, "despues"), "7");
    EXPECT_TRUE(server.problems().isEmpty());
    EXPECT_EQ(server.connectionCount(), 1);

    // Files announced but none fetched: the next call still acknowledges first.
    {
        TTCPClientCall call(*cn, "bajar", "TPruebas");
        cn->ExecuteUpdate();
        cn->ExecuteUpdate();
    }
    EXPECT_TRUE(server.waitFor([&] { return server.requestCount() == 4 && server.lastRequest().acknowledged; }));
    EXPECT_TRUE(server.requests()[2].acknowledged);

    // Asking for a file no reply announced gives nothing and writes nothing into the
    // frame stream.
    QByteArray none;
    QBuffer bn(&none);
    bn.open(QIODevice::WriteOnly);
    {
        TTCPClientCall call(*cn, "despues", "TPruebas");
        cn->ExecuteUpdate();
        cn->getStream(bn, "Informe");
    }
    EXPECT_TRUE(none.isEmpty());
    EXPECT_TRUE(server.lastRequest().downloads.isEmpty());
    EXPECT_EQ(call(*cn, "despues"), "7");
    EXPECT_TRUE(server.problems().isEmpty());
}

TEST_F(WireClient, IdleConnectionIsReusedForTwentySeconds)
{
    ManualClock clock(naive::dateTime(2024, 3, 1, 8, 0));
    ScopedClock scoped(clock);
    server.on("TPruebas.m", StandInReply::value("1"));
    call(*cn, "m");
    clock.advanceSecs(5);
    call(*cn, "m");
    EXPECT_EQ(server.connectionCount(), 1);
    // The idle timer closes the socket once 20 s pass without a call.
    clock.advanceSecs(19);
    EXPECT_TRUE(cn->Connected());
    clock.advanceSecs(1);
    EXPECT_FALSE(cn->Connected());
    ASSERT_TRUE(server.waitFor([&] { return server.openConnections() == 0; }));
    call(*cn, "m");
    EXPECT_EQ(server.connectionCount(), 2);

    // The server closed the idle socket: the next call connects again, no error.
    StandInReply closing = StandInReply::value("2");
    closing.fault = StandInReply::Fault::CloseAfterReply;
    server.on("TPruebas.cierra", closing);
    EXPECT_EQ(call(*cn, "cierra"), "2");
    ASSERT_TRUE(server.waitFor([&] { return server.openConnections() == 0; }));
    EXPECT_EQ(call(*cn, "m"), "1");
    EXPECT_EQ(server.connectionCount(), 3);

    // An immediate close always ends the socket.
    {
        TTCPClientCall c(*cn, "m", "TPruebas");
        cn->ExecuteUpdate();
        cn->CloseConexion(true);
        EXPECT_FALSE(cn->Connected());
    }
}

TEST_F(WireClient, BrokenConnectionsAreDroppedAndReported)
{
    server.on("TPruebas.m", StandInReply::value("1"));
    // A send that fails: the lost-connection text with the original error.
    {
        TTCPClientCall c(*cn, "m", "TPruebas");
        cn->ExecuteUpdate();
    }
    const QString err = errorOf([&] {
        TTCPClientCall c(*cn, "m", "TPruebas");
        cn->Abort();
        cn->ExecuteUpdate();
    });
    EXPECT_TRUE(err.startsWith("Se ha perdido la conexión con el servidor. Verifique su conexión con el servidor de "
                               "la Aplicación e Intente hacer la operación nuevamente\rMensaje de error original: "))
        << err.toStdString();
    EXPECT_FALSE(cn->Connected());

    // Faults while reading: ConnectionLost, socket dropped, next call fine.
    struct Case { const char* name; StandInReply::Fault fault; };
    const Case cases[] = {
        {"parcial", StandInReply::Fault::PartialFrame},
        {"cierra", StandInReply::Fault::CloseBeforeReply},
        {"calla", StandInReply::Fault::Stall},
    };
    cn->setReadTimeoutSecs(1);
    for (const Case& c : cases) {
        StandInReply r = StandInReply::value("x");
        r.fault = c.fault;
        server.on(QString("TPruebas.") + c.name, r);
        EXPECT_THROW(call(*cn, c.name), ConnectionLost) << c.name;
        EXPECT_FALSE(cn->Connected()) << c.name;
        EXPECT_EQ(call(*cn, "m"), "1") << c.name;
    }
    EXPECT_EQ(cn->readTimeoutSecs(), 1);

    // Nobody listening: the connect error, nothing marked.
    const quint16 port = server.port();
    server.stop();
    cn->CloseConexion(true);
    cn->svrParams().setValue("TCPPort", QString::number(port));
    EXPECT_THROW(call(*cn, "m"), ConnectionLost);
    EXPECT_FALSE(cn->Connected());
}

TEST_F(WireClient, SessionIdTravelsOrTheCallIsRefused)
{
    server.on("TConsole.logIn4", StandInReply::object(
        R"({"result":{"table":[["SessionId",1,40],["UsuarioId",3,0]],"data":[["abc-123",7]]}})"));
    server.on("TPruebas.m", StandInReply::value("1"));
    cn->setSessionId(QString());
    EXPECT_EQ(errorOf([&] { call(*cn, "m"); }), QString::fromUtf8("Server Error: Sesión no válida"));
    TClientDataSet session;
    {
        TTCPClientCall c(*cn, "logIn4", "TConsole");
        cn->AddParam("userId", "ANA");
        cn->getDataSet(&session);
    }
    cn->setSessionId(session.FieldByName("SessionId")->AsString());
    EXPECT_EQ(call(*cn, "m"), "1");
    EXPECT_EQ(server.lastRequest().sid, "abc-123");
}

TEST_F(WireClient, CloneCarriesTheCallOnItsOwnConnection)
{
    QByteArray data = "contenido";
    QBuffer stream(&data);
    stream.open(QIODevice::ReadOnly);
    StandInReply up = StandInReply::value("ok");
    up.askUploads = QStringList{"file"};
    server.on("TPruebas.subir", up);
    {
        TTCPClientCall c(*cn, "subir", "TPruebas");
        cn->AddParam("Nombre", "a.pdf");
        cn->AddParam("file", &stream);
        TTCPClient clone;
        clone.Clone(*cn);
        data = "cambiado";   // the clone holds its own copy
        EXPECT_EQ(clone.getValueStr(), "ok");
        clone.CloseConexion(true);
        EXPECT_TRUE(clone.IsClone());
    }
    const StandInRequest r = server.lastRequest();
    EXPECT_EQ(r.param("Nombre"), "a.pdf");
    EXPECT_EQ(r.sid, "S1");
    EXPECT_EQ(r.uploads.value(0).second, "contenido");
    EXPECT_EQ(server.connectionCount(), 1);   // the source never connected

    // A stream positioned at its end cannot be copied.
    stream.seek(stream.size());
    TTCPClientCall c(*cn, "subir", "TPruebas");
    cn->AddParam("file", &stream);
    TTCPClient clone;
    EXPECT_THROW(clone.Clone(*cn), FileError);
    clone.CloseConexion(true);
}

TEST_F(WireClient, CallsOnASharedConnectionNeverInterleave)
{
    // Each worker calls its own method; any interleaving would hand one
    // worker the other's reply or break a frame.
    for (int w = 0; w < 3; ++w) {
        StandInReply r = StandInReply::value(QString("w%1").arg(w));
        r.delayMs = 5;
        server.on(QString("TPruebas.w%1").arg(w), r);
    }
    auto find = makeClient("Find");
    find->setCursorDefault();
    std::atomic<int> wrong{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < 3; ++w)
        workers.emplace_back([&, w] {
            for (int i = 0; i < 10; ++i) {
                try {
                    if (call(*find, QString("w%1").arg(w)) != QString("w%1").arg(w))
                        ++wrong;
                } catch (...) {
                    ++wrong;
                }
            }
        });
    for (auto& t : workers)
        t.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(server.connectionCount(), 1);
    EXPECT_EQ(find->readTimeoutSecs(), 30);
}

TEST_F(WireClient, WarningsFromWorkersAreQueuedToTheMainThread)
{
    server.on("TPruebas.w", StandInReply::object(R"({"warning":"desde hilo","result":"1"})"));
    std::thread worker([&] { call(*cn, "w"); });
    worker.join();   // the worker did not wait for the message box
    EXPECT_TRUE(messages.messages().isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(messages.messages(), QStringList{"Alerta: desde hilo"});
}

TEST_F(WireClient, ReadersOfNamedValues)
{
    server.on("TPruebas.v", StandInReply::object(
        R"({"result":"12","Version":"4.1","Num":"2.5","Fecha":45352.5,"Grande":9007199254740993,"Texto":"abc"})"));
    TTCPClient fresh;
    EXPECT_EQ(fresh.getValueStr(QString(), false), "");   // nothing read yet
    TTCPClientCall c(*cn, "v", "TPruebas");
    EXPECT_EQ(cn->getValueInt(), 12);
    EXPECT_EQ(cn->getValueStr("Version", false), "4.1");
    EXPECT_EQ(cn->getValueStr("version", false), "4.1");
    EXPECT_DOUBLE_EQ(cn->getValueNum("Num", false), 2.5);
    EXPECT_EQ(cn->getValueDate("Fecha", false), naive::dateTime(2024, 3, 1, 12, 0));
    EXPECT_EQ(cn->getValueInt("Grande", false), INT64_C(9007199254740993));
    EXPECT_EQ(cn->getValueInt("NoEsta", false), 0);
    EXPECT_EQ(cn->getValueStr("NoEsta", false), "");
    EXPECT_THROW(cn->getValueInt("Texto", false), ConversionError);
    TClientDataSet untouched;
    cn->getDataSet(&untouched, nullptr, "Version", false, true);   // not a table: left alone
    EXPECT_FALSE(untouched.Active());
}

TEST(WireSettings, ServerComesFromTheIniWithSafeDefaults)
{
    QTemporaryDir dir;
    ProgramFolder::setPath(dir.path());
    const QString ini = dir.filePath(ProgramFolder::programName() + ".ini");
    TTCPClient::setDefaultHosts("localhost", "servidor.viejo.example");
    struct Case { QByteArray ini; QString host; int port; };
    const Case cases[] = {
        {"", "localhost", 11221},                                              // no ini at all
        {"[CLIENT]\r\nEnterAsTab=1\r\n", "localhost", 11221},                  // no SERVER section
        {"[SERVER]\r\nServer=srv1\r\nTCPPort=abc\r\n", "srv1", 11221},
        {"[SERVER]\r\nServer=srv1\r\nTCPPort=12000\r\n", "srv1", 12000},
        {"[SERVER]\r\nServer=SERVIDOR.Viejo.example\r\n", "localhost", 11221}, // the retired host, exactly
        {"[SERVER]\r\nServer=app.servidor.viejo.example.co\r\n", "app.servidor.viejo.example.co", 11221},
    };
    for (const Case& c : cases) {
        QFile::remove(ini);
        if (!c.ini.isEmpty()) {
            QFile f(ini);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.ini);
        }
        TTCPClient cn;
        EXPECT_EQ(cn.serverHost(), c.host) << c.ini.constData();
        EXPECT_EQ(cn.serverPort(), c.port) << c.ini.constData();
    }
    QFile::remove(ini);
    TTCPClient defaults;
    EXPECT_EQ(defaults.svrParams().values("HttpPort"), "80");
    EXPECT_EQ(defaults.readTimeoutSecs(), 300);
    TTCPClient::setDefaultHosts("localhost", QString());
}

TEST_F(WireClient, BusyCursorAfterFiftyMillisecondsOfWaiting)
{
    struct RecordingHooks : TTCPClientHooks {
        QStringList calls;
        void showBusyCursor(Qt::CursorShape shape) override { calls << QString("busy %1").arg(int(shape)); }
        void restoreCursor() override { calls << "restore"; }
    } hooks;
    TTCPClientHooks::setInstance(&hooks);
    StandInReply slow = StandInReply::value("1");
    slow.delayMs = 200;
    server.on("TPruebas.lento", slow);
    call(*cn, "lento");
    EXPECT_EQ(hooks.calls, (QStringList{QString("busy %1").arg(int(Qt::WaitCursor)), "restore"}));

    // A lookup's connection never shows it, and still restores the cursor.
    hooks.calls.clear();
    cn->setCursorDefault();
    call(*cn, "lento");
    EXPECT_EQ(hooks.calls, QStringList{"restore"});
    TTCPClientHooks::setInstance(nullptr);
}

TEST_F(WireClient, TheWindowRepaintsWhileACallWaitsAndNothingElseRuns)
{
    struct Panel : QWidget {
        bool inCall = false;
        int paintsInCall = 0;
        void paintEvent(QPaintEvent*) override { paintsInCall += inCall ? 1 : 0; }
    } panel;
    panel.resize(200, 100);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    QCoreApplication::processEvents();

    StandInReply slow = StandInReply::value("1");
    slow.delayMs = 600;
    server.on("TPruebas.lento", slow);
    bool queuedRan = false, timerRan = false;
    QMetaObject::invokeMethod(qApp, [&] { queuedRan = true; }, Qt::QueuedConnection);
    QTimer::singleShot(0, qApp, [&] { timerRan = true; });
    panel.inCall = true;
    panel.update();   // something shown just before the call
    EXPECT_EQ(call(*cn, "lento"), "1");
    panel.inCall = false;
    EXPECT_GE(panel.paintsInCall, 1);
    // Queued calls and timers wait for the call to end.
    EXPECT_FALSE(queuedRan);
    EXPECT_FALSE(timerRan);
    QCoreApplication::processEvents();
    EXPECT_TRUE(queuedRan);
}
