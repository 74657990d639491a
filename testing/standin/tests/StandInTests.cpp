#include "testing/standin/StandInServer.h"

#include "framework/clientruntime/BlockingSocket.h"
#include "framework/clientruntime/IndyUtilsUnt.h"
#include "framework/clientruntime/JSONTools.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Json.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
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

// The file a call of cls.mth offers under that name.
QByteArray download(TTCPClient& cn, const QString& cls, const QString& mth, const QString& name)
{
    QByteArray data;
    QBuffer buf(&data);
    buf.open(QIODevice::WriteOnly);
    TTCPClientCall call(cn, mth, cls);
    cn.getStream(buf, name, true);
    return data;
}

// One fixture file under the folder, its folders made.
void writeFixture(const QTemporaryDir& dir, const QString& name, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(dir.filePath(name)).path());
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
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

TEST(StandIn, KeepsRequestsOnlyWhileRecording)
{
    StandInServer server;
    server.setRequireSession(false);
    StandInReply withFile = StandInReply::object(R"({"files":1,"result":"ok"})");
    withFile.files["Archivo"] = "PLANTILLA";
    server.on("TConsole.getFormatoFile", withFile);
    server.start();
    TTCPClient cn;
    cn.svrParams().setValue("Server", StandInServer::host());
    cn.svrParams().setValue("TCPPort", QString::number(server.port()));

    // Answered whole, the file and its acknowledgement included, and not kept.
    server.setRecording(false);
    EXPECT_EQ(download(cn, "TConsole", "getFormatoFile", "Archivo"), "PLANTILLA");
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_TRUE(server.problems().isEmpty());

    server.setRecording(true);
    EXPECT_EQ(download(cn, "TConsole", "getFormatoFile", "Archivo"), "PLANTILLA");
    ASSERT_EQ(server.requestCount(), 1);
    EXPECT_EQ(server.lastRequest().downloads, QStringList{"Archivo"});
    EXPECT_TRUE(server.waitFor([&] { return server.lastRequest().acknowledged; }));
}

// Modules loaded together that answer one method with files of their own: each reply
// sends its own folder's file.
TEST(StandIn, EachModuleFolderSendsItsOwnFiles)
{
    QTemporaryDir dir;
    const auto write = [&](const QString& name, const QByteArray& text) { writeFixture(dir, name, text); };
    write("assets/fixedassets/TConsole.getArchivoAdjunto@ArchivoId=21.json", R"({"files":1,"Nombre":"acta.pdf"})");
    write("assets/fixedassets/files/TConsole.getArchivoAdjunto/Archivo", "ACTA");
    write("health/beneficiaries/TConsole.getArchivoAdjunto.json", R"({"@match":{"ArchivoId":"50[12]"},"files":1})");
    write("health/beneficiaries/files/TConsole.getArchivoAdjunto/Archivo", "HEMOGRAMA");
    write("sales/TConsole.getArchivoAdjunto.json", R"({"files":1})");
    StandInServer server;
    server.loadFixtures(dir.path());
    server.setRequireSession(false);
    server.start();
    TTCPClient cn;
    cn.svrParams().setValue("Server", StandInServer::host());
    cn.svrParams().setValue("TCPPort", QString::number(server.port()));
    const auto attachment = [&](int archivoId) {
        QByteArray data;
        QBuffer buf(&data);
        buf.open(QIODevice::WriteOnly);
        TTCPClientCall call(cn, "getArchivoAdjunto", "TConsole");
        call->AddParam("ArchivoId", archivoId);
        cn.getStream(buf, "Archivo", true);
        return data;
    };
    EXPECT_EQ(attachment(21), "ACTA");
    EXPECT_EQ(attachment(502), "HEMOGRAMA");
    EXPECT_EQ(attachment(21), "ACTA");
    // A reply without a folder of its own still finds one of the method's files.
    EXPECT_FALSE(attachment(7).isEmpty());
}

TEST(StandIn, ServesAFixtureFolder)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("files");
    const auto write = [&](const QString& name, const QByteArray& text) { writeFixture(dir, name, text); };
    write("TConsole.logIn4.json", "{\n \"result\": {\"table\": [[\"SessionId\", 1, 40]],\n \"data\": [[\"fx-1\"]]}\n}\n");
    write("TConsole.getProgramFile.json", R"({"files":1})");
    write("files/Quorla.exe", "BINARIO");
    // A file of one method's own: served after that method's replies, before the shared one.
    write("TConsole.getFormatoFile.json", R"({"files":1})");
    QDir(dir.path()).mkpath("files/TConsole.getFormatoFile");
    write("files/Archivo", "COMUN");
    write("files/TConsole.getFormatoFile/Archivo", "PLANTILLA");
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
    EXPECT_EQ(download(cn, "TConsole", "getProgramFile", "Quorla.exe"), "BINARIO");
    EXPECT_EQ(server.lastRequest().sid, "fx-1");
    EXPECT_EQ(download(cn, "TConsole", "getFormatoFile", "Archivo"), "PLANTILLA");
    EXPECT_EQ(download(cn, "TConsole", "getProgramFile", "Archivo"), "COMUN");

    // A call that uploads a stream: asked for it by name, then answered without the stand-in's member.
    write("THospital.GuardarArchivo.json", R"({"@askUploads":["Archivo"],"result":"guardado"})");
    StandInServer uploads;
    uploads.loadFixtures(dir.path());
    uploads.start();
    TTCPClient up;
    up.svrParams().setValue("Server", StandInServer::host());
    up.svrParams().setValue("TCPPort", QString::number(uploads.port()));
    uploads.setRequireSession(false);
    QByteArray pdf("%PDF-1");
    QBuffer stream(&pdf);
    stream.open(QIODevice::ReadOnly);
    {
        TTCPClientCall call(up, "GuardarArchivo", "THospital");
        up.AddParam("Archivo", &stream);
        EXPECT_EQ(up.getValueStr(), "guardado");
        ASSERT_NE(up.lastReply(), nullptr);
        EXPECT_EQ(up.lastReply()->member("@askUploads"), nullptr);
    }
    ASSERT_EQ(uploads.requests("THospital.GuardarArchivo").size(), 1);
    EXPECT_EQ(uploads.lastRequest().uploads.value(0).second, pdf);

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

namespace {

// One call of THospital.getSala with those parameters (integers sent as numbers);
// the reply's "result", or the server's error.
QString getSala(TTCPClient& cn, const QList<QPair<QString, QVariant>>& params, const QString& method = "getSala")
{
    try {
        TTCPClientCall call(cn, method, "THospital");
        for (const auto& p : params) {
            if (p.second.typeId() == QMetaType::Int)
                cn.AddParam(p.first, int64_t(p.second.toInt()));
            else
                cn.AddParam(p.first, p.second.toString());
        }
        return cn.getValueStr();
    } catch (const AppError& e) {
        return e.message();
    }
}

} // namespace

TEST(StandIn, AnswersByParameterValues)
{
    StandInServer server;
    server.on("THospital.getSala", {{"SedeId", "7"}}, StandInReply::value("siete"));
    server.on("THospital.getSala", StandInReply::value("otra"));
    server.on("THospital.getSala", {{"Tipo", "Q"}, {"SedeId", "7"}}, StandInReply::value("siete-q"));
    server.on("THospital.getSala", {StandInMatch::pattern("Nombre", "ANA.*")}, StandInReply::value("anas"));
    server.on("THospital.getSala", {StandInMatch::pattern("Nombre", "ANA.*"), {"SedeId", "7"}},
              StandInReply::value("anas-siete"));
    server.on("THospital.getSala", {StandInMatch::pattern("SedeId", "[0-7]")}, StandInReply::value("hasta-siete"));
    server.start();
    TTCPClient cn;
    server.signIn(cn, "S1");

    struct Case {
        QList<QPair<QString, QVariant>> params;
        const char* reply;
    };
    const Case cases[] = {
        {{{"SedeId", 7}}, "siete"},                                // a number matches its text; exact beats a pattern
        {{{"SedeId", "7"}}, "siete"},
        {{{"SedeId", 5}}, "hasta-siete"},
        {{{"SedeId", 9}}, "otra"},                                 // no match: the plain reply
        {{}, "otra"},
        {{{"SedeId", 17}}, "otra"},                                // exact is exact
        {{{"Tipo", "Q"}, {"SedeId", 7}}, "siete-q"},               // more conditions win
        {{{"SedeId", 7}, {"Tipo", "X"}}, "siete"},
        {{{"Nombre", "ANA MARIA"}}, "anas"},
        {{{"Nombre", "MARIANA"}}, "otra"},                         // a pattern matches the whole value
        {{{"Nombre", "ANA"}, {"SedeId", 7}}, "anas-siete"},
        {{{"Nombre", "LUIS"}, {"SedeId", 7}}, "siete"},
    };
    for (const Case& c : cases) {
        QStringList shown;
        for (const auto& p : c.params)
            shown << p.first + "=" + p.second.toString();
        EXPECT_EQ(getSala(cn, c.params), QString::fromUtf8(c.reply)) << shown.join(",").toStdString();
    }

    // Scripted again, a reply replaces what was queued for its method and match;
    // queue() adds one behind it.
    server.on("THospital.getSala", {{"SedeId", "7"}}, StandInReply::value("nuevo"));
    server.queue("THospital.getSala", {{"SedeId", "7"}}, StandInReply::value("despues"));
    EXPECT_EQ(getSala(cn, {{"SedeId", 7}}), "nuevo");
    EXPECT_EQ(getSala(cn, {{"SedeId", 7}}), "despues");
    EXPECT_EQ(getSala(cn, {{"SedeId", 7}}), "despues");
    EXPECT_EQ(getSala(cn, {{"SedeId", 9}}), "otra");

    // Only matched replies and none matching: the error names the request's values.
    server.on("THospital.getCama", {{"CamaId", "1"}}, StandInReply::value("uno"));
    EXPECT_EQ(getSala(cn, {{"CamaId", 2}}, "getCama"),
              QString::fromUtf8("Server Error: Ninguna respuesta del servidor de pruebas para THospital.getCama con "
                                "CamaId=2"));
    EXPECT_THROW(server.on("THospital.getCama", {StandInMatch::pattern("CamaId", "(")}, StandInReply::value("x")),
                 ConversionError);
}

TEST(StandIn, FixtureFoldersNestAndFileNamesCarryParameterValues)
{
    QTemporaryDir dir;
    const auto write = [&](const QString& name, const QByteArray& text) { writeFixture(dir, name, text); };
    write("health/patientadmission/THospital.getSala@SedeId=7.json", R"({"result": "siete"})");
    write("health/patientadmission/THospital.getSala@SedeId=7@Tipo=Q.json", R"({"result": "siete-q"})");
    write("health/THospital.getSala.json", R"({"result": "otra"})");
    write("health/patientadmission/THospital.getInforme.json", R"({"files": 1})");
    write("health/patientadmission/files/Informe.pdf", "PDF");

    // As scripts/run starts it: the program over the folder, on a free port.
    QProcess program;
    program.start(QDir(qEnvironmentVariable("QUORLA_TEST_BINARY_DIR")).filePath("bin/quorla-standin"),
                  {"--port", "0", "--any-session", dir.path()});
    ASSERT_TRUE(program.waitForStarted());
    QByteArray banner;
    while (!banner.contains('\n') && program.waitForReadyRead(5000))
        banner += program.readAllStandardOutput();
    const QRegularExpressionMatch m = QRegularExpression(":(\\d+)\\s*$").match(QString::fromUtf8(banner.trimmed()));
    ASSERT_TRUE(m.hasMatch()) << banner.toStdString();

    TTCPClient cn;
    cn.svrParams().setValue("Server", StandInServer::host());
    cn.svrParams().setValue("TCPPort", m.captured(1));
    cn.setSessionId("cualquiera");
    EXPECT_EQ(getSala(cn, {{"SedeId", 7}}), "siete");
    EXPECT_EQ(getSala(cn, {{"SedeId", 9}}), "otra");
    EXPECT_EQ(getSala(cn, {{"SedeId", 7}, {"Tipo", "Q"}}), "siete-q");
    EXPECT_EQ(download(cn, "THospital", "getInforme", "Informe.pdf"), "PDF");
    program.terminate();
    EXPECT_TRUE(program.waitForFinished(5000));

    // Conditions a name cannot hold: "@match" compares a whole value with an expression,
    // and is not sent. A malformed one is refused, naming the file.
    write("health/THospital.getSala@SedeId=9.json", R"({"@match": {"Tipo": "R.*"}, "result": "nueve-r"})");
    {
        StandInServer patterns;
        patterns.loadFixtures(dir.path());
        patterns.setRequireSession(false);
        patterns.start();
        TTCPClient local;
        local.svrParams().setValue("Server", StandInServer::host());
        local.svrParams().setValue("TCPPort", QString::number(patterns.port()));
        EXPECT_EQ(getSala(local, {{"SedeId", 9}, {"Tipo", "RX"}}), "nueve-r");
        ASSERT_NE(local.lastReply(), nullptr);
        EXPECT_EQ(local.lastReply()->member("@match"), nullptr);
        EXPECT_EQ(getSala(local, {{"SedeId", 9}, {"Tipo", "XR"}}), "otra");
        EXPECT_EQ(getSala(local, {{"SedeId", 9}}), "otra");
    }
    write("THospital.getSala@SedeId=8.json", R"({"@match": ["Tipo"], "result": "ocho"})");
    try {
        StandInServer broken;
        broken.loadFixtures(dir.path());
        FAIL() << "a malformed @match loaded";
    } catch (const ConversionError& e) {
        EXPECT_TRUE(e.message().startsWith("THospital.getSala@SedeId=8")) << e.message().toStdString();
    }
    QFile::remove(dir.filePath("THospital.getSala@SedeId=8.json"));

    // A name part that is not Name=Value is refused, naming the file.
    write("THospital.getSala@SedeId.json", "{}");
    StandInServer server;
    try {
        server.loadFixtures(dir.path());
        FAIL() << "a malformed fixture name loaded";
    } catch (const ConversionError& e) {
        EXPECT_TRUE(e.message().startsWith("THospital.getSala@SedeId")) << e.message().toStdString();
    }
}
