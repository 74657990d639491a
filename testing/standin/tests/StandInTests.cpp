#include "testing/standin/StandInServer.h"

#include "framework/clientruntime/BlockingSocket.h"
#include "framework/clientruntime/IndyUtilsUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Json.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Sends one request frame as given and returns the reply text and its mode.
QPair<QByteArray, QString> exchange(quint16 port, QByteArray request, const QString& mode)
{
    BlockingSocket s;
    s.connectTo(StandInServer::host(), port, 5000);
    s.setReadTimeoutMs(5000);
    SendBuffer(s, request, mode);
    QByteArray reply;
    QString replyMode;
    ReceiveBuffer(s, reply, replyMode);
    return {reply, replyMode};
}

const QByteArray kRequest = R"({"cmd":"exec","cls":"TConsole","mth":"getPlanEmpresas4","sid":""})";

} // namespace

TEST(StandIn, CiphersAndStrictness)
{
    StandInServer server;
    server.on("TConsole.getPlanEmpresas4", StandInReply::value("2"));
    server.start();

    struct Case { bool plainReplies; bool strict; QString requestMode; QByteArray reply; QString replyMode; };
    const Case cases[] = {
        {false, false, "11", R"({"result":"2"})", "11"},
        {false, false, "", R"({"result":"2"})", "11"},   // plain requests are accepted
        {true, false, "11", R"({"result":"2"})", ""},
        {false, true, "", R"({"exception":"Solicitud sin cifrar"})", "11"},
    };
    for (const Case& c : cases) {
        server.setPlainReplies(c.plainReplies);
        server.setStrictEnciphered(c.strict);
        const auto got = exchange(server.port(), kRequest, c.requestMode);
        EXPECT_EQ(got.first, c.reply);
        EXPECT_EQ(got.second, c.replyMode);
        EXPECT_EQ(server.lastRequest().enciphered, !c.requestMode.isEmpty());
    }
    EXPECT_EQ(server.problems().size(), 1);   // the plain request under strict mode

    // The client reads plain replies as well.
    server.setStrictEnciphered(false);
    server.setPlainReplies(true);
    TTCPClient cn;
    cn.svrParams().setValue("Server", StandInServer::host());
    cn.svrParams().setValue("TCPPort", QString::number(server.port()));
    TTCPClientCall call(cn, "getPlanEmpresas4", "TConsole");
    EXPECT_EQ(cn.getValueInt(), 2);
}

TEST(StandIn, RefusesUnknownParametersAndSessions)
{
    StandInServer server;
    server.on("TConsole.logIn4", StandInReply::value("x"));
    server.on("TVentas.lista", StandInReply::value("y"));
    server.setKnownParams("TConsole.logIn4", {"userId", "passWd", "PCName"});
    server.start();
    TTCPClient cn;
    cn.svrParams().setValue("Server", StandInServer::host());
    cn.svrParams().setValue("TCPPort", QString::number(server.port()));
    auto run = [&](const QString& mth, const QString& cls, const QString& param) {
        try {
            TTCPClientCall call(cn, mth, cls);
            cn.AddParam(param, "1");
            return cn.getValueStr();
        } catch (const AppError& e) {
            return e.message();
        }
    };
    EXPECT_EQ(run("logIn4", "TConsole", "userId"), "x");
    EXPECT_EQ(run("logIn4", "TConsole", "UserId"), QString::fromUtf8("Server Error: Parámetro desconocido: UserId"));
    EXPECT_EQ(run("lista", "TVentas", "A"), QString::fromUtf8("Server Error: Sesión no válida"));
    cn.setSessionId("otra");
    EXPECT_EQ(run("lista", "TVentas", "A"), QString::fromUtf8("Server Error: Sesión no válida"));
    server.addSession("otra");
    EXPECT_EQ(run("lista", "TVentas", "A"), "y");
    EXPECT_EQ(run("nada", "TVentas", "A"),
              QString::fromUtf8("Server Error: Método no disponible en el servidor de pruebas: TVentas.nada"));
}

TEST(StandIn, ServesAFixtureFolder)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("files");
    auto write = [&](const QString& name, const QByteArray& text) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write("TConsole.logIn4.json", "{\n \"result\": {\"table\": [[\"SessionId\", 1, 40]],\n \"data\": [[\"fx-1\"]]}\n}\n");
    write("TConsole.getProgramFile.json", R"({"files":1})");
    write("files/Quorla.exe", "BINARIO");
    StandInServer server;
    server.loadFixtures(dir.path());
    server.start();
    TTCPClient cn;
    cn.svrParams().setValue("Server", StandInServer::host());
    cn.svrParams().setValue("TCPPort", QString::number(server.port()));
    TClientDataSet session;
    {
        TTCPClientCall call(cn, "logIn4", "TConsole");
        cn.getDataSet(&session);
    }
    cn.setSessionId(session.FieldByName("SessionId")->AsString());
    QByteArray data;
    QBuffer buf(&data);
    buf.open(QIODevice::WriteOnly);
    {
        TTCPClientCall call(cn, "getProgramFile", "TConsole");
        cn.getStream(buf, "Quorla.exe", true);
    }
    EXPECT_EQ(data, "BINARIO");
    EXPECT_EQ(server.lastRequest().sid, "fx-1");

    // A broken fixture is reported when loaded, naming the file.
    write("TConsole.roto.json", "{");
    StandInServer other;
    try {
        other.loadFixtures(dir.path());
        FAIL() << "a broken fixture loaded";
    } catch (const ConversionError& e) {
        EXPECT_TRUE(e.message().startsWith("TConsole.roto.json")) << e.message().toStdString();
    }
}
