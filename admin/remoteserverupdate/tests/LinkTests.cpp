// The link with the central server: the stored settings text, the opening (rights, the
// settings into their fields, the sites, the two months and the counts), and the
// sign-in that signs in first and stores the settings only once the central server took
// them.
#include "RemoteFixture.h"

#include "admin/remoteserverupdate/RemoteLink.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

namespace rsutest {
namespace {

TEST(RemoteSettingsText, ReadsBothQuotingsAndWritesTheClassLibraryForm)
{
    struct Case {
        QString stored;
        QString server, port, user, pass, empresa;
        int version;
    };
    const QList<Case> cases{
        {"Server=central.example,TCPPort=11300,UserId=ANA,PassId=\"a,b\",EmpresaId=3,Version=1", "central.example",
         "11300", "ANA", "a,b", "3", 1},
        {"Server=c,\"PassId=x \"\"y\"\",z\",Version=0", "c", "", "", "x \"y\",z", "", 0},
        {"Server=c,Version=cuatro", "c", "", "", "", "", 0},
        {"", "", "", "", "", "", 0},
    };
    for (const Case& c : cases) {
        const RemoteSettings r = RemoteSettings::parse(c.stored);
        EXPECT_EQ(r.Server, c.server) << s(c.stored);
        EXPECT_EQ(r.TCPPort, c.port) << s(c.stored);
        EXPECT_EQ(r.UserId, c.user) << s(c.stored);
        EXPECT_EQ(r.PassId, c.pass) << s(c.stored);
        EXPECT_EQ(r.EmpresaId, c.empresa) << s(c.stored);
        EXPECT_EQ(r.Version, c.version) << s(c.stored);
        // What is written reads back the same.
        const RemoteSettings again = RemoteSettings::parse(r.text());
        EXPECT_EQ(again.PassId, r.PassId) << s(r.text());
        EXPECT_EQ(again.Server, r.Server) << s(r.text());
    }
    RemoteSettings w;
    w.Server = "central.example";
    w.UserId = "ANA";
    w.PassId = "a,b \"c\"";
    w.Version = 1;
    EXPECT_EQ(w.text(), QStringLiteral("Server=central.example,UserId=ANA,\"PassId=a,b \"\"c\"\"\",Version=1"));
}

TEST(RemoteLinkDates, TheTwoMonthsAndWhichOneIsChosen)
{
    struct Case {
        QDate today;
        QStringList names;
        int chosen;
    };
    const QList<Case> cases{{QDate(2025, 1, 3), {"enero 2025", "diciembre 2024"}, 1},
                            {QDate(2025, 1, 4), {"enero 2025", "diciembre 2024"}, 1},
                            {QDate(2025, 3, 5), {"marzo 2025", "febrero 2025"}, 0},
                            {QDate(2024, 12, 31), {"diciembre 2024", "noviembre 2024"}, 0}};
    for (const Case& c : cases) {
        QStringList names;
        for (const RemoteLink::Month& m : RemoteLink::periodChoices(c.today))
            names << m.text;
        EXPECT_EQ(names, c.names) << s(c.today.toString());
        EXPECT_EQ(RemoteLink::preselectedPeriod(c.today), c.chosen) << s(c.today.toString());
    }
    EXPECT_EQ(RemoteLink::lastDayOf(QDate(2024, 2, 1)), QDate(2024, 2, 29));
    EXPECT_EQ(RemoteLink::lastDayOf(QDate(2024, 12, 1)), QDate(2024, 12, 31));
    for (const auto& [text, port] : QList<std::pair<QString, int>>{{"", 11221}, {"abc", 11221}, {"0", 11221},
                                                                     {"70000", 11221}, {" 11300 ", 11300}})
        EXPECT_EQ(RemoteLink::port(text), port) << s(text);
}

using RemoteLinkForm = RemoteFixture;

TEST_F(RemoteLinkForm, OpensWithTheStoredSettingsTheSitesAndThePreviousMonthsCounts)
{
    settings("Server=central.example,TCPPort=11300,UserId=ANA,PassId=\"a,b\",EmpresaId=3,Version=1");
    TfrmBase* f = form();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Actualización Servidor"));
    EXPECT_EQ(lastParams("TConsole.getPermisosPrg"), QStringList{"CodigoProg=REMOTESERVERUPDATE.BPL"});
    EXPECT_TRUE(w<TabSheet>(f, "tsEspeciales")->TabVisible());
    EXPECT_EQ(w<PageControl>(f, "pcDatos")->ActivePage(), w<TabSheet>(f, "tsEnviar"));
    EXPECT_EQ(w<QLineEdit>(f, "edServidor")->text(), QStringLiteral("central.example"));
    EXPECT_EQ(w<QLineEdit>(f, "edPuerto")->text(), QStringLiteral("11300"));
    EXPECT_EQ(w<QLineEdit>(f, "edUsuario")->text(), QStringLiteral("ANA"));
    EXPECT_EQ(w<QLineEdit>(f, "edPassword")->text(), QStringLiteral("a,b"));
    EXPECT_EQ(w<QLineEdit>(f, "edPassword")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(w<QComboBox>(f, "edVersion")->currentText(), QStringLiteral("Versión 4.0"));
    EXPECT_FALSE(w<QLineEdit>(f, "edEmpresaId")->isHidden());
    EXPECT_EQ(w<QLineEdit>(f, "edEmpresaId")->text(), QStringLiteral("3"));
    ASSERT_EQ(w<QComboBox>(f, "cbSedeId")->count(), 2);
    EXPECT_EQ(w<QComboBox>(f, "cbSedeId")->itemText(1), QStringLiteral("NORTE"));
    EXPECT_EQ(w<QComboBox>(f, "cbSedeId")->currentIndex(), -1);
    ASSERT_EQ(w<QComboBox>(f, "cbPeriodo")->count(), 2);
    EXPECT_EQ(w<QComboBox>(f, "cbPeriodo")->itemText(0), QStringLiteral("enero 2025"));
    EXPECT_EQ(w<QComboBox>(f, "cbPeriodo")->itemText(1), QStringLiteral("diciembre 2024"));
    EXPECT_EQ(w<QComboBox>(f, "cbPeriodo")->currentText(), QStringLiteral("diciembre 2024"));
    // One count request at opening, for no site and the preselected December.
    ASSERT_EQ(calls("TRemote.getPendientesSyn").size(), 1);
    EXPECT_EQ(lastParams("TRemote.getPendientesSyn"),
              (QStringList{"SedeId=0", "FechaIni=1733011200", "FechaFin=1735603200"}));
    EXPECT_EQ(w<QLabel>(f, "lbFacturas")->text(), QStringLiteral("12"));
    EXPECT_EQ(w<QLabel>(f, "lbRegsRIPS")->text(), QStringLiteral("1234"));
    EXPECT_EQ(w<QLabel>(f, "lbNumeroFac")->text(), QStringLiteral("1,234"));
    EXPECT_EQ(w<QLabel>(f, "lbTotalFac")->text(), QStringLiteral("1,234,568"));
    EXPECT_EQ(w<QLabel>(f, "lbCitas")->text(), QStringLiteral("1,500"));
    EXPECT_EQ(w<QLabel>(f, "lbFurips")->text(), QStringLiteral("0"));
    EXPECT_TRUE(w<QProgressBar>(f, "pbEnviar")->isHidden());
    EXPECT_TRUE(w<QPlainTextEdit>(f, "mmLogEnv")->isHidden());
    EXPECT_FALSE(w<QCheckBox>(f, "chEntidades")->isChecked());
    EXPECT_FALSE(w<QCheckBox>(f, "chProductos")->isEnabled());

    // Choosing a site or the other month asks again.
    w<QComboBox>(f, "cbSedeId")->setCurrentIndex(1);
    EXPECT_EQ(lastParams("TRemote.getPendientesSyn"),
              (QStringList{"SedeId=4", "FechaIni=1733011200", "FechaFin=1735603200"}));
    w<QComboBox>(f, "cbPeriodo")->setCurrentIndex(0);
    EXPECT_EQ(lastParams("TRemote.getPendientesSyn"),
              (QStringList{"SedeId=4", "FechaIni=1735689600", "FechaFin=1738281600"}));
    EXPECT_EQ(calls("TRemote.getPendientesSyn").size(), 3);
}

TEST_F(RemoteLinkForm, WithoutTheSpecialsRightOrStoredSettingsTheFormOpensPlain)
{
    permisos(QStringLiteral("RUN=S"));
    settings(QString());
    TfrmBase* f = form();
    ASSERT_TRUE(f);
    EXPECT_FALSE(w<TabSheet>(f, "tsEspeciales")->TabVisible());
    EXPECT_TRUE(w<QLineEdit>(f, "edServidor")->text().isEmpty());
    EXPECT_TRUE(w<QLineEdit>(f, "edPassword")->text().isEmpty());
    EXPECT_EQ(w<QComboBox>(f, "edVersion")->currentText(), QStringLiteral("Versión 3.0"));
    // Both stand as the form opens; the version choice shows or hides them.
    EXPECT_FALSE(w<QLineEdit>(f, "edEmpresaId")->isHidden());
    EXPECT_FALSE(w<QLabel>(f, "lbEmpresaId")->isHidden());
    w<QComboBox>(f, "edVersion")->setCurrentIndex(1);
    EXPECT_FALSE(w<QLineEdit>(f, "edEmpresaId")->isHidden());
    w<QComboBox>(f, "edVersion")->setCurrentIndex(0);
    EXPECT_TRUE(w<QLineEdit>(f, "edEmpresaId")->isHidden());
    EXPECT_TRUE(w<QLabel>(f, "lbEmpresaId")->isHidden());
}

TEST_F(RemoteLinkForm, CheckingTheLinkSignsInThenStoresTheSettings)
{
    TfrmBase* f = form();
    ASSERT_TRUE(f);
    w<QLineEdit>(f, "edPassword")->setText(QStringLiteral("a,b"));
    press(w<QPushButton>(f, "btConexion"));
    ASSERT_EQ(centralCalls("TConsole.login4").size(), 1) << s(messages.texts().join('\n'));
    const StandInRequest login = centralCalls("TConsole.login4").first();
    EXPECT_EQ(login.sid, QString());
    EXPECT_EQ(login.paramLines(),
              (QStringList{"userId=ANA", "passWd=a,b", "PCName=PC-SEDE", "Origen=4", "EmpresaId=3"}));
    ASSERT_EQ(calls("TRemote.setRemoteParams").size(), 1);
    EXPECT_EQ(lastParams("TRemote.setRemoteParams"),
              QStringList{QStringLiteral("svrConn=Server=127.0.0.1,TCPPort=%1,UserId=ANA,\"PassId=a,b\",EmpresaId=3,Version=1")
                              .arg(central.port())});
    EXPECT_EQ(messages.lastText(), QStringLiteral("La conexión se ha establecido satisfactoriamente"));
    EXPECT_EQ(w<TTCPClient>(f, "svrRemt")->SessionId(), kCentralSid);

    // Generation 3.0 signs in with "login" and origin 3; the company id goes along.
    w<QComboBox>(f, "edVersion")->setCurrentIndex(0);
    press(w<QPushButton>(f, "btConexion"));
    ASSERT_EQ(centralCalls("TConsole.login").size(), 1);
    EXPECT_EQ(centralCalls("TConsole.login").first().param("Origen"), QStringLiteral("3"));
    EXPECT_EQ(centralCalls("TConsole.login").first().param("EmpresaId"), QStringLiteral("3"));
    EXPECT_TRUE(lastParams("TRemote.setRemoteParams").first().endsWith(QLatin1String("Version=0")));
}

TEST_F(RemoteLinkForm, ASignInWhoseReplyBringsNoSessionKeepsNoneOfTheSignInBefore)
{
    TfrmBase* f = form();
    ASSERT_TRUE(f);
    press(w<QPushButton>(f, "btConexion"));
    ASSERT_EQ(w<TTCPClient>(f, "svrRemt")->SessionId(), kCentralSid) << s(messages.texts().join('\n'));
    // Signed in again as another user: the central server answers without its session.
    centralOn(QStringLiteral("TConsole.login4"), Reply().value("Mensaje", "Bienvenido").json());
    w<QLineEdit>(f, "edUsuario")->setText(QStringLiteral("LUIS"));
    press(w<QPushButton>(f, "btConexion"));
    ASSERT_EQ(centralCalls("TConsole.login4").size(), 2);
    EXPECT_EQ(centralCalls("TConsole.login4").last().param("userId"), QStringLiteral("LUIS"));
    EXPECT_TRUE(w<TTCPClient>(f, "svrRemt")->SessionId().isEmpty()) << s(w<TTCPClient>(f, "svrRemt")->SessionId());
    // Nobody was signed in: no success is told, and the settings that worked stay stored.
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("El servidor central no devolvió la sesión: la conexión no se ha establecido"));
    EXPECT_EQ(calls("TRemote.setRemoteParams").size(), 1);
    EXPECT_FALSE(lastParams("TRemote.setRemoteParams").first().contains(QLatin1String("UserId=LUIS")));
}

TEST_F(RemoteLinkForm, ARefusedOrImpossibleSignInStoresNothing)
{
    TfrmBase* f = form();
    ASSERT_TRUE(f);
    centralOn(QStringLiteral("TConsole.login4"), StandInReply::exception("Usuario o clave no válidos").json);
    w<QLineEdit>(f, "edPassword")->setText(QStringLiteral("mala"));
    press(w<QPushButton>(f, "btConexion"));
    EXPECT_EQ(centralCalls("TConsole.login4").size(), 1);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Server Error: Usuario o clave no válidos"));
    EXPECT_TRUE(calls("TRemote.setRemoteParams").isEmpty());

    // No address: nothing is asked of any server (the connection would otherwise fall
    // back on the program's own server).
    w<QLineEdit>(f, "edServidor")->setText(QString());
    const int before = server.requestCount();
    press(w<QPushButton>(f, "btConexion"));
    EXPECT_EQ(messages.lastText(), QStringLiteral("No se ha especificado el Servidor central"));
    EXPECT_EQ(server.requestCount(), before);
    EXPECT_EQ(centralCalls("TConsole.login4").size(), 1);
    EXPECT_TRUE(calls("TRemote.setRemoteParams").isEmpty());
}

} // namespace
} // namespace rsutest
