// Home's update thread: its messages in the memo, its share of the one-check-at-a-time
// rule with the program's task, the update switched off, and its end with Home.
#include "shell/home/tests/HomeFixture.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/iniFilesUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "shell/common/UpdateCheckUnt.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QToolButton>

#include <thread>

namespace {

using namespace hometest;
namespace fd = formdriver;

class HomeUpdate : public HomeTest {
protected:
    QStringList memo() const
    {
        const QString text = fd::find<QPlainTextEdit>(home, QStringLiteral("mActualizacion"))->toPlainText();
        return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    }
    // Runs events until the memo holds that many lines (or 10 seconds went by).
    bool memoReaches(int lines)
    {
        QElapsedTimer t;
        t.start();
        while (memo().size() < lines && t.elapsed() < 10000)
            fd::processEvents();
        return memo().size() >= lines;
    }
    void autoUpdate()
    {
        setIniParam(QStringLiteral("SERVER"), QStringLiteral("AutoUpdate"), QStringLiteral("SI"), getProgramIniFile());
    }
    TfrmBase* home = nullptr;
};

StandInReply fileReply(int size)
{
    StandInReply r = StandInReply::object(R"({"files":1})");
    r.files.insert(QStringLiteral("file"), QByteArray(size, 'x'));
    return r;
}

TEST_F(HomeUpdate, ACheckOnDemandReportsIntoTheMemo)
{
    autoUpdate();
    reply(QStringLiteral("TConsole.getMenuAppUpdate"),
          formdriver::Reply().table(QStringLiteral("result"), {"CodigoProg", "TipoPrgId:I", "FormClass", "VersionId", "NombreProg"},
                                    {{"EXTRA.BPL", 2, "", "2.0", "Extra"}}));
    server.on(QStringLiteral("TConsole.getProgramFile"), fileReply(2048));
    reply(QStringLiteral("TConsole.getLibreriasUpdate"),
          formdriver::Reply().table(QStringLiteral("result"), {"UpdateId:I", "NombreUpd", "Carpeta"}, {{3, "x/y.dll", ""}}));
    home = openHome();
    ASSERT_TRUE(fd::trigger(home, QStringLiteral("acActualizacion")));
    EXPECT_EQ(s(fd::find<PageControl>(home, QStringLiteral("pcMenu"))->currentWidget()->objectName()), "tsActualizacion");
    ASSERT_TRUE(memoReaches(2)) << s(memo().join('|'));
    EXPECT_EQ(s(memo()[0]), "Extra - (2 KB)");
    EXPECT_TRUE(memo()[1].startsWith(QStringLiteral("Error al verificar x/y.dll --> Nombre de archivo no permitido")))
        << s(memo()[1]);
    // Home asks its own catalogue, on a connection of its own with the session's id.
    ASSERT_EQ(calls(QStringLiteral("TConsole.getMenuAppUpdate")).size(), 1);
    EXPECT_TRUE(calls(QStringLiteral("TConsole.getMenuApp2Update")).isEmpty());
    EXPECT_EQ(s(calls(QStringLiteral("TConsole.getMenuAppUpdate")).first().sid), s(sessionId));
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(QStringLiteral("Update/Modules/EXTRA.BPL"))));

    // The page's own button asks again; what this thread already fetched is not fetched twice.
    auto* button = fd::find<QToolButton>(home, QStringLiteral("btActualizar"));
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(s(button->text()), "Verificar Actualizaciones");
    fd::click(button);
    ASSERT_TRUE(memoReaches(3)) << s(memo().join('|'));
    EXPECT_TRUE(memo()[2].startsWith(QStringLiteral("Error al verificar x/y.dll"))) << s(memo()[2]);
    EXPECT_EQ(calls(QStringLiteral("TConsole.getMenuAppUpdate")).size(), 2);
    EXPECT_EQ(calls(QStringLiteral("TConsole.getProgramFile")).size(), 1);
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(QStringLiteral("Modules/EXTRA.BPL"))));
}

TEST_F(HomeUpdate, ACheckWhileTheProgramsRunsIsSkipped)
{
    autoUpdate();
    StandInReply slow = StandInReply::object(
        formdriver::Reply().table(QStringLiteral("result"), {"CodigoProg", "TipoPrgId:I", "FormClass", "VersionId", "NombreProg"}, {}));
    slow.delayMs = 2000;
    server.on(QStringLiteral("TConsole.getMenuApp2Update"), slow);
    reply(QStringLiteral("TConsole.getLibreriasUpdate"),
          formdriver::Reply().table(QStringLiteral("result"), {"UpdateId:I", "NombreUpd", "Carpeta"}, {}));
    home = openHome();

    // The program's check, as its task runs it.
    TTCPClient programConn(nullptr, QStringLiteral("Update"));
    server.signIn(programConn, sessionId);
    std::thread program([&] {
        ClientUpdate::CheckContext ctx;
        ctx.conn = &programConn;
        ctx.programFolder = folder.path() + QLatin1Char('/');
        ctx.iniFile = getProgramIniFile();
        ctx.report = [](const QString&) {};
        ClientUpdate::runCheck(ctx);
    });
    ASSERT_TRUE(server.waitFor([&] { return !calls(QStringLiteral("TConsole.getMenuApp2Update")).isEmpty(); }));
    ASSERT_TRUE(fd::trigger(home, QStringLiteral("acActualizacion")));
    const bool reported = memoReaches(1);
    program.join();
    ASSERT_TRUE(reported);
    EXPECT_EQ(memo(), QStringList{ClientUpdate::skippedLine()});
    EXPECT_TRUE(calls(QStringLiteral("TConsole.getMenuAppUpdate")).isEmpty());
}

TEST_F(HomeUpdate, SwitchedOffItSaysSoOnceAndWhenAsked)
{
    TUpdateThread::setWaitTimes(10, 30);
    home = openHome();
    // Several periodic checks: one line.
    ASSERT_TRUE(memoReaches(1));
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 300)
        fd::processEvents();
    EXPECT_EQ(memo(), QStringList{ClientUpdate::disabledLine()});
    ASSERT_TRUE(fd::trigger(home, QStringLiteral("acActualizacion")));
    ASSERT_TRUE(memoReaches(2));
    EXPECT_EQ(memo().size(), 2);
    EXPECT_TRUE(calls(QStringLiteral("TConsole.getMenuAppUpdate")).isEmpty());
}

TEST_F(HomeUpdate, AfterACompanyChangeTheChecksGoUnderTheNewSession)
{
    autoUpdate();
    reply(QStringLiteral("TConsole.getMenuAppUpdate"),
          formdriver::Reply().table(QStringLiteral("result"), {"CodigoProg", "TipoPrgId:I", "FormClass", "VersionId", "NombreProg"}, {}));
    reply(QStringLiteral("TConsole.getLibreriasUpdate"),
          formdriver::Reply().table(QStringLiteral("result"), {"UpdateId:I", "NombreUpd", "Carpeta"}, {}));
    reply(QStringLiteral("TConsole.getPlanEmpresas4"),
          StandInReply::object(R"({"Version":"4.0","result":{"table":[["EmpresaId",3,0],["NombreEmpr",1,100]],"data":[[1,"CLINICA"],[2,"IPS SALUD TOTAL"]]}})").json);
    reply(QStringLiteral("TConsole.CambiarDeEmpresa4"),
          R"({"result":{"table":[["EmpresaId",3,0],["NombreEmpr",1,100],["UsuarioId",3,0],["NombreUsr",1,100],["SessionId",1,40]],)"
          R"("data":[[2,"IPS SALUD TOTAL",7,"ANA PEREZ","SID-EMPRESA-2"]]},"params":{"table":[["PeriodoId",1,6]],"data":[["202403"]]}})");
    server.addSession(QStringLiteral("SID-EMPRESA-2"));
    home = openHome();
    onModal(QStringLiteral("TfrmEmpr"), [&](TfrmBase& f) {
        auto* combo = fd::find<ImageComboBox>(&f, QStringLiteral("cbEmpresaId"));
        combo->setItemIndex(combo->Items().indexOfValue(2));
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(fd::trigger(home, QStringLiteral("acEmpresa")));
    fd::processEvents();
    ASSERT_EQ(calls(QStringLiteral("TConsole.CambiarDeEmpresa4")).size(), 1);

    ASSERT_TRUE(fd::trigger(home, QStringLiteral("acActualizacion")));
    ASSERT_TRUE(server.waitFor([&] { return !calls(QStringLiteral("TConsole.getLibreriasUpdate")).isEmpty(); }));
    EXPECT_EQ(s(calls(QStringLiteral("TConsole.getMenuAppUpdate")).last().sid), "SID-EMPRESA-2");
    EXPECT_EQ(s(calls(QStringLiteral("TConsole.getLibreriasUpdate")).last().sid), "SID-EMPRESA-2");
}

TEST_F(HomeUpdate, ClosingHomeEndsItsThreadAlsoWhileACheckWaitsOnTheServer)
{
    autoUpdate();
    StandInReply stalled = StandInReply::object("{}");
    stalled.fault = StandInReply::Fault::Stall;
    server.on(QStringLiteral("TConsole.getMenuAppUpdate"), stalled);
    home = openHome();
    ASSERT_TRUE(fd::trigger(home, QStringLiteral("acActualizacion")));
    ASSERT_TRUE(server.waitFor([&] { return !calls(QStringLiteral("TConsole.getMenuAppUpdate")).isEmpty(); }));
    QPointer<TfrmBase> guard(home);
    QElapsedTimer t;
    t.start();
    home->Close();
    fd::processEvents();
    EXPECT_TRUE(guard.isNull());
    // Not the read time-out of five minutes.
    EXPECT_LT(t.elapsed(), 10000);
}

} // namespace
