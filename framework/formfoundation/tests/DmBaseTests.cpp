// The session data module against the stand-in server: connections by name, the
// permission cache, session values, styles, images and background transfers.
#include "framework/clientruntime/TCPClientUnt.h"
#include "testing/moduletest/ModuleFixture.h"
#include "framework/clientruntime/iniFilesUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/CellStyle.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/standin/StandInServer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// A program folder whose ini points at a running stand-in server, and the session
// data module with its "client" connection and a session id the server knows.
class DmBaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        moduletest::pointProgramAt(server, folder.path());
        dm = moduletest::openSession(server, QStringLiteral("S-1"));
    }
    void TearDown() override
    {
        dm.reset();
        server.stop();
        ProgramFolder::setPath(QString());
    }

    // Runs the event loop until the condition holds (the transfers hand over queued).
    bool waitUntil(const std::function<bool()>& condition, int giveUpMs = 10000)
    {
        QElapsedTimer t;
        t.start();
        while (!condition()) {
            if (t.elapsed() > giveUpMs)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
        return true;
    }

    int callsOf(const QString& classMethod) const { return int(server.requests(classMethod).size()); }

    QTemporaryDir folder;
    StandInServer server;
    std::unique_ptr<TdmBase> dm;
};

TEST_F(DmBaseTest, ConnectionsByNameCarryTheSessionId)
{
    TTCPClient* find = dm->getConexion(QStringLiteral("Find"));
    EXPECT_EQ(dm->getConexion(QStringLiteral("find")), find);
    EXPECT_EQ(dm->getConexion(QStringLiteral("FIND")), find);
    TTCPClient* other = dm->getConexion(QStringLiteral("Find"), true);
    EXPECT_NE(other, find);
    EXPECT_EQ(find->parent(), dm.get());

    // Written later, the id reaches only the connections created afterwards.
    server.addSession(QStringLiteral("S-2"));
    dm->setSessionId(QStringLiteral("S-2"));
    TTCPClient* print = dm->getConexion(QStringLiteral("Print"));
    EXPECT_EQ(find->SessionId(), QStringLiteral("S-1"));
    server.on(QStringLiteral("TInventar.getBodegas"), StandInReply::value(QStringLiteral("1")));
    {
        TTCPClientCall call(*print, QStringLiteral("getBodegas"), QStringLiteral("TInventar"));
        EXPECT_EQ(call->getValueInt(), 1);
    }
    EXPECT_EQ(server.lastRequest().sid, QStringLiteral("S-2"));
}

TEST_F(DmBaseTest, PermissionsAreCachedPerProgramForUpToAMinute)
{
    ManualClock clock(QDateTime(QDate(2024, 3, 1), QTime(10, 0, 5), Qt::UTC));
    ScopedClock scoped(clock);
    const QString permisos = QStringLiteral("TConsole.getPermisosPrg");
    server.on(permisos, StandInReply::value(QStringLiteral("RUN=S,MOD=N,DEL=s")));

    EXPECT_TRUE(dm->getPermiso(QStringLiteral("HOME.BPL"), QStringLiteral("RUN")));
    clock.advanceSecs(40);
    EXPECT_FALSE(dm->getPermiso(QStringLiteral("home.bpl"), QStringLiteral("MOD")));
    EXPECT_FALSE(dm->getPermiso(QStringLiteral("HOME.BPL"), QStringLiteral("DEL")));   // only "S" grants
    EXPECT_FALSE(dm->getPermiso(QStringLiteral("HOME.BPL"), QStringLiteral("ANL")));   // missing option
    ASSERT_EQ(callsOf(permisos), 1);
    const StandInRequest first = server.lastRequest();
    EXPECT_EQ(first.param(QStringLiteral("CodigoProg")), QStringLiteral("HOME.BPL"));
    EXPECT_EQ(first.sid, QStringLiteral("S-1"));

    // Last use at 10:00:45, kept as 10:00; 61 seconds later it is fetched again.
    clock.advanceSecs(61);
    EXPECT_TRUE(dm->getPermiso(QStringLiteral("HOME.BPL"), QStringLiteral("RUN")));
    EXPECT_EQ(callsOf(permisos), 2);
    // Another program has its own line.
    dm->getPermiso(QStringLiteral("LOGIN.BPL"), QStringLiteral("RUN"));
    EXPECT_EQ(callsOf(permisos), 3);
}

TEST_F(DmBaseTest, PermissionsFetchedForOneSessionDoNotServeTheNextOne)
{
    // A company change may sign another user in; what the first one may do is not asked
    // again within the minute otherwise.
    const QString permisos = QStringLiteral("TConsole.getPermisosPrg");
    server.on(permisos, StandInReply::value(QStringLiteral("RUN=S,DEL=S")));
    dm->svrParams().setValue(QStringLiteral("EmpresaId"), QStringLiteral("1"));
    dm->svrParams().setValue(QStringLiteral("UsuarioId"), QStringLiteral("7"));
    EXPECT_TRUE(dm->getPermiso(QStringLiteral("HOME.BPL"), QStringLiteral("DEL")));
    ASSERT_EQ(callsOf(permisos), 1);

    server.on(permisos, StandInReply::value(QStringLiteral("RUN=S,DEL=N")));
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"another company", [&] { dm->svrParams().setValue(QStringLiteral("EmpresaId"), QStringLiteral("2")); }},
        {"another user", [&] { dm->svrParams().setValue(QStringLiteral("UsuarioId"), QStringLiteral("8")); }},
        {"another session", [&] {
             server.addSession(QStringLiteral("S-2"));
             dm->setSessionId(QStringLiteral("S-2"));
             dm->svrConn()->setSessionId(QStringLiteral("S-2"));
         }},
    };
    int calls = 1;
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.apply();
        EXPECT_FALSE(dm->getPermiso(QStringLiteral("HOME.BPL"), QStringLiteral("DEL")));
        EXPECT_EQ(callsOf(permisos), ++calls);
        // The new session's answer is cached as before.
        EXPECT_TRUE(dm->getPermiso(QStringLiteral("HOME.BPL"), QStringLiteral("RUN")));
        EXPECT_EQ(callsOf(permisos), calls);
    }
    EXPECT_EQ(server.lastRequest().sid, QStringLiteral("S-2"));
}

TEST_F(DmBaseTest, APermissionErrorPropagatesAndCachesNothing)
{
    const QString permisos = QStringLiteral("TConsole.getPermisosPrg");
    server.on(permisos, StandInReply::exception(QStringLiteral("Programa desconocido")));
    server.queue(permisos, StandInReply::value(QStringLiteral("RUN=S")));
    try {
        dm->getPermiso(QStringLiteral("HOME.BPL"), QStringLiteral("RUN"));
        FAIL() << "the server's error was expected";
    } catch (const ServerError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Server Error: Programa desconocido"));
    }
    EXPECT_TRUE(dm->getPermiso(QStringLiteral("HOME.BPL"), QStringLiteral("RUN")));
    EXPECT_EQ(callsOf(permisos), 2);
}

TEST_F(DmBaseTest, APermissionCheckNeverLosesAPreparedCall)
{
    server.on(QStringLiteral("TConsole.getPermisosPrg"), StandInReply::value(QStringLiteral("RUN=S")));
    server.on(QStringLiteral("THospital.guardarSede"), StandInReply::value(QStringLiteral("ok")));
    TTCPClient* cn = dm->svrConn();
    TTCPClientCall call(*cn, QStringLiteral("guardarSede"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("SedeId"), 5);
    EXPECT_TRUE(dm->getPermiso(QStringLiteral("HEALTHSETTINGS.BPL"), QStringLiteral("RUN")));
    EXPECT_EQ(call->getValueStr(), QStringLiteral("ok"));
    const StandInRequest r = server.lastRequest();
    EXPECT_EQ(r.classMethod(), QStringLiteral("THospital.guardarSede"));
    EXPECT_EQ(r.param(QStringLiteral("SedeId")), QStringLiteral("5"));
}

TEST_F(DmBaseTest, SessionValues)
{
    // Before sign-in the session record is empty.
    dm->tbSession->FieldDefs().Add(QStringLiteral("EmpresaId"), ftInteger);
    dm->tbSession->FieldDefs().Add(QStringLiteral("NombreEmpr"), ftString, 60);
    dm->tbSession->CreateDataSet();
    EXPECT_EQ(dm->getEmpresaId(), 0);
    dm->tbSession->AppendRecord({42, QStringLiteral("Clínica Norte")});
    EXPECT_EQ(dm->getEmpresaId(), 42);

    dm->tbSessionPrm->FieldDefs().Add(QStringLiteral("PARAMID"), ftString, 20);
    dm->tbSessionPrm->FieldDefs().Add(QStringLiteral("ValorId"), ftInteger);
    dm->tbSessionPrm->FieldDefs().Add(QStringLiteral("ValorCod"), ftString, 20);
    dm->tbSessionPrm->CreateDataSet();
    dm->tbSessionPrm->AppendRecord({QStringLiteral("SEDE"), 3, QStringLiteral("S03")});
    dm->tbSessionPrm->AppendRecord({QStringLiteral("VIGENCIA"), 2024, QVariant()});
    dm->tbSessionPrm->First();
    EXPECT_EQ(dm->SessionPrmInt(QStringLiteral("VIGENCIA")), 2024);
    EXPECT_EQ(dm->SessionPrmStr(QStringLiteral("SEDE")), QStringLiteral("S03"));
    EXPECT_EQ(dm->SessionPrmInt(QStringLiteral("NADA")), 0);
    EXPECT_EQ(dm->SessionPrmStr(QStringLiteral("NADA")), QString());
    EXPECT_EQ(dm->tbSessionPrm->RecNo(), 1);   // the cursor stays

    TClientDataSet* prm = dm->tbSessionPrm;
    // The work place is read by field name from the current row of the sign-in's table.
    EXPECT_FALSE(dm->workPlaceValue(QStringLiteral("SedeId")).isValid());
    prm->Close();
    prm->FieldDefs().Clear();
    prm->FieldDefs().Add(QStringLiteral("SedeId"), ftInteger);
    prm->FieldDefs().Add(QStringLiteral("TipoSerId"), ftString, 2);
    prm->CreateDataSet();
    EXPECT_FALSE(dm->workPlaceValue(QStringLiteral("SedeId")).isValid());
    prm->AppendRecord({3, QStringLiteral("U")});
    EXPECT_EQ(dm->workPlaceValue(QStringLiteral("SedeId")).toInt(), 3);
    EXPECT_EQ(dm->workPlaceValue(QStringLiteral("tiposerid")).toString(), QStringLiteral("U"));
    EXPECT_FALSE(dm->workPlaceValue(QStringLiteral("UbicacionId")).isValid());
    prm->Close();
    prm->FieldDefs().Clear();
    prm->FieldDefs().Add(QStringLiteral("Otro"), ftString, 5);
    prm->CreateDataSet();
    EXPECT_THROW(dm->SessionPrmInt(QStringLiteral("SEDE")), AppError);
}

TEST_F(DmBaseTest, EachSessionValueIsReadWhereTheServerPutsIt)
{
    // Every table holds every name, each with a value telling the tables apart: a value
    // must come from its own source only.
    const QStringList names{"PresuptoOf", "PresuptoMs", "Sistema", "VigenciaPr", "SedeId", "VERSION"};
    for (TClientDataSet* t : {dm->tbSession, dm->tbSessionPrm}) {
        for (const QString& n : names)
            t->FieldDefs().Add(n, ftString, 10);
        t->CreateDataSet();
        QVariantList row;
        for (int i = 0; i < names.size(); ++i)
            row << (t == dm->tbSession ? QStringLiteral("S") : QStringLiteral("P"));
        t->AppendRecord(row);
    }
    for (const QString& n : names)
        dm->svrParams().setValue(n, QStringLiteral("V"));

    struct Case {
        const char* name;
        const char* text;
        bool flag;
    };
    const Case cases[] = {
        {"PresuptoOf", "S", true}, {"presuptoms", "S", true}, {"Sistema", "S", true},
        {"VigenciaPr", "P", false}, {"SedeId", "P", false},   {"VERSION", "V", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dm->sessionText(QLatin1String(c.name)), QLatin1String(c.text)) << c.name;
        EXPECT_EQ(dm->sessionFlag(QLatin1String(c.name)), c.flag) << c.name;
    }

    // A value its source lacks reads as empty, a flag as "N"; a name nobody listed is refused.
    dm->tbSession->Close();
    dm->tbSession->FieldDefs().Clear();
    dm->tbSession->FieldDefs().Add(QStringLiteral("EmpresaId"), ftInteger);
    dm->tbSession->CreateDataSet();
    EXPECT_FALSE(dm->sessionValue(QStringLiteral("PresuptoOf")).isValid());
    EXPECT_FALSE(dm->sessionFlag(QStringLiteral("PresuptoOf")));
    EXPECT_EQ(dm->sessionInt(QStringLiteral("EmpresaId")), 0);   // no row yet
    dm->tbSession->AppendRecord({42});
    EXPECT_EQ(dm->sessionInt(QStringLiteral("EmpresaId")), 42);
    EXPECT_EQ(dm->sessionInt(QStringLiteral("VERSION")), 0);     // "V" is no number
    try {
        dm->sessionFlag(QStringLiteral("PresuptoXX"));
        ADD_FAILURE() << "an unlisted name was read";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Valor de sesión no registrado: PresuptoXX"));
    }
}

TEST_F(DmBaseTest, NamedStylesAndImages)
{
    struct Expected {
        const char* name;
        QColor color, text;
    };
    const Expected styles[] = {
        {"StateCA", QColor(224, 240, 224), Qt::black}, {"StateAC", Qt::white, QColor(0, 48, 48)},
        {"StateSU", QColor(232, 245, 253), Qt::black}, {"StateAN", QColor(255, 255, 192), Qt::black},
        {"StateCE", Qt::white, QColor(0, 0, 128)},     {"Negative", Qt::white, QColor(128, 0, 0)},
        {"NoSelection", Qt::white, Qt::black},         {"LinkStyle", Qt::white, QColor(17, 85, 204)},
    };
    for (const Expected& e : styles) {
        CellStyle* s = dm->getStyle(QString::fromLatin1(e.name));
        ASSERT_NE(s, nullptr) << e.name;
        EXPECT_EQ(s->Color, e.color) << e.name;
        EXPECT_EQ(s->TextColor, e.text) << e.name;
        EXPECT_EQ(s->Font.family(), QStringLiteral("Verdana"));
    }
    CellStyle* an = dm->getStyle(QStringLiteral("StateAN"));
    EXPECT_EQ(dm->AddAppStyle(QStringLiteral("StateAN"), Qt::red, Qt::green), an);
    EXPECT_EQ(an->Color, QColor(255, 255, 192));
    EXPECT_EQ(dm->getStyle(QStringLiteral("NoExiste")), nullptr);

    // Images from "Images" beside the program; names from data never leave it.
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(QColor(255, 0, 255));
    QDir(folder.path()).mkpath(QStringLiteral("Images"));
    ASSERT_TRUE(small.save(folder.filePath(QStringLiteral("Images/New.bmp")), "BMP"));
    ASSERT_TRUE(small.save(folder.filePath(QStringLiteral("secret.bmp")), "BMP"));
    EXPECT_EQ(dm->getImageIndex(QStringLiteral("new")), 0);
    EXPECT_EQ(dm->getImageIndex(QStringLiteral("NEW")), 0);
    EXPECT_EQ(dm->getImageLarge(QStringLiteral("new")), -1);   // a 16-pixel bitmap is not a large image
    EXPECT_EQ(dm->getImageIndex(QStringLiteral("..\\secret")), -1);
    EXPECT_EQ(dm->getImageIndex(QStringLiteral("x\\..\\..\\secret")), -1);
}

// ---- background transfers

struct Finish {
    int calls = 0;
    QByteArray bytes;
    qint64 pos = -1;
    QString state;
    QString result;
    bool onMainThread = false;
};

TEST_F(DmBaseTest, DownloadAndUploadFinishOnTheMainThread)
{
    StandInReply files = StandInReply::object(R"({"files":1})");
    files.files.insert(QStringLiteral("informe.pdf"), QByteArray("%PDF-1.4 contenido"));
    server.on(QStringLiteral("THospital.getInforme"), files);
    QObject form;
    Finish down;
    int progressCalls = 0;
    TTCPClient* cn = dm->svrConn();
    {
        TTCPClientCall call(*cn, QStringLiteral("getInforme"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("InformeId"), 9);
        dm->getStreamAsync(
            &form, cn, QStringLiteral("informe.pdf"),
            [&](QIODevice* stream, const QString& state) {
                ++down.calls;
                down.onMainThread = QThread::currentThread() == qApp->thread();
                down.pos = stream->pos();
                stream->seek(0);
                down.bytes = stream->readAll();
                down.state = state;
            },
            [&](TUpDownThread* t, const QString& name, int64_t, int64_t) {
                ++progressCalls;
                EXPECT_EQ(name, QStringLiteral("informe.pdf"));
                EXPECT_EQ(t->FileName(), QStringLiteral("informe.pdf"));
            });
    }
    ASSERT_TRUE(waitUntil([&] { return dm->transferCount() == 0; }));
    EXPECT_EQ(down.calls, 1);
    EXPECT_TRUE(down.onMainThread);
    EXPECT_EQ(down.bytes, QByteArray("%PDF-1.4 contenido"));
    EXPECT_EQ(down.pos, down.bytes.size());
    EXPECT_TRUE(down.state.isEmpty());
    EXPECT_EQ(server.lastRequest().param(QStringLiteral("InformeId")), QStringLiteral("9"));
    EXPECT_EQ(server.lastRequest().downloads, QStringList({QStringLiteral("informe.pdf")}));

    StandInReply upload = StandInReply::value(QStringLiteral("77"));
    upload.askUploads = QStringList({QStringLiteral("Archivo")});
    server.on(QStringLiteral("THospital.guardarAdjunto"), upload);
    QByteArray data("contenido del adjunto");
    QBuffer stream(&data);
    stream.open(QIODevice::ReadOnly);
    Finish up;
    {
        TTCPClientCall call(*cn, QStringLiteral("guardarAdjunto"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("Archivo"), &stream);
        dm->sendStreamAsync(&form, cn, [&](TTCPClient* result, const QString& state) {
            ++up.calls;
            up.onMainThread = QThread::currentThread() == qApp->thread();
            up.state = state;
            up.result = result->getValueStr(QString(), false);
        });
    }
    ASSERT_TRUE(waitUntil([&] { return dm->transferCount() == 0; }));
    EXPECT_EQ(up.calls, 1);
    EXPECT_TRUE(up.onMainThread);
    EXPECT_TRUE(up.state.isEmpty());
    EXPECT_EQ(up.result, QStringLiteral("77"));
    ASSERT_EQ(server.lastRequest().uploads.size(), 1);
    EXPECT_EQ(server.lastRequest().uploads[0].second, data);
}

TEST_F(DmBaseTest, ATransferErrorReachesTheFinishCallback)
{
    server.on(QStringLiteral("THospital.guardarAdjunto"), StandInReply::exception(QStringLiteral("Sin espacio")));
    Finish up;
    {
        TTCPClientCall call(*dm->svrConn(), QStringLiteral("guardarAdjunto"), QStringLiteral("THospital"));
        dm->sendStreamAsync(nullptr, dm->svrConn(), [&](TTCPClient*, const QString& state) {
            ++up.calls;
            up.state = state;
        });
    }
    ASSERT_TRUE(waitUntil([&] { return dm->transferCount() == 0; }));
    EXPECT_EQ(up.calls, 1);
    EXPECT_EQ(up.state, QStringLiteral("Server Error: Sin espacio"));
}

TEST_F(DmBaseTest, AFormThatClosesBeforeTheReplyGetsNoCallback)
{
    StandInReply slow = StandInReply::value(QStringLiteral("1"));
    slow.delayMs = 300;
    server.on(QStringLiteral("THospital.guardarAdjunto"), slow);
    auto* form = new TfrmBase;
    form->setDataModuleBase(dm.get());
    int calls = 0;
    {
        TTCPClientCall call(*dm->svrConn(), QStringLiteral("guardarAdjunto"), QStringLiteral("THospital"));
        dm->sendStreamAsync(form, dm->svrConn(), [&](TTCPClient*, const QString&) { ++calls; });
    }
    EXPECT_EQ(dm->transferCount(), 1);
    form->Close();   // frees the form (FreeOnClose) and stops its transfers
    // The exchange still ends on the network; then the clone is freed.
    ASSERT_TRUE(waitUntil([&] { return dm->transferCount() == 0; }));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(callsOf(QStringLiteral("THospital.guardarAdjunto")), 1);
    EXPECT_TRUE(dm->LastError().isEmpty());
}

TEST_F(DmBaseTest, DestroyingTheModuleStopsAndJoinsRunningTransfers)
{
    StandInReply stall = StandInReply::value(QStringLiteral("1"));
    stall.fault = StandInReply::Fault::Stall;
    server.on(QStringLiteral("THospital.getInforme"), stall);
    QObject form;
    int calls = 0;
    {
        TTCPClientCall call(*dm->svrConn(), QStringLiteral("getInforme"), QStringLiteral("THospital"));
        dm->getStreamAsync(&form, dm->svrConn(), QStringLiteral("x.pdf"),
                           [&](QIODevice*, const QString&) { ++calls; });
    }
    ASSERT_TRUE(server.waitFor([&] { return server.requestCount() >= 1; }));
    dm.reset();   // returns only once the transfer thread has ended
    formdriver::processEvents();
    EXPECT_EQ(calls, 0);
}

} // namespace
