#pragma once
// What the RemoteServerUpdate tests start from: the module fixture over the site's
// server with its settings, two sites and its pending counts, and a second stand-in as
// the central server, which takes the sign-in without a session and then knows the
// session id it handed out. The clock stands on 3 January 2025.
#include "framework/clientruntime/TCPClientUnt.h"
#include "platform/widgets/PageControl.h"
#include "platform/rtl/Clock.h"
#include "platform/system/SystemInfo.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include <memory>
#include <string>

namespace rsutest {

using formdriver::Reply;

inline std::string s(const QString& q) { return q.toStdString(); }

// A control of the form by its name (a test failure when it is missing).
template <class T>
T* w(QObject* form, const char* name)
{
    T* found = formdriver::find<T>(form, QString::fromLatin1(name));
    EXPECT_TRUE(found) << name;
    return found;
}
// Whether a run is going on.
inline bool busy(QObject* form) { return form->property("ocupado").toBool(); }
inline QStringList lines(const QPlainTextEdit* m) { return m->toPlainText().split(QLatin1Char('\n')); }

inline const QString kCentralSid = QStringLiteral("CENTRAL-77");

class RemoteFixture : public moduletest::ModuleFixture {
protected:
    RemoteFixture() : ModuleFixture(QStringLiteral("REMOTESERVERUPDATE.BPL")) {}

    void SetUp() override
    {
        clock = std::make_unique<ManualClock>(QDateTime(QDate(2025, 1, 3), QTime(9, 0)));
        scopedClock = std::make_unique<ScopedClock>(*clock);
        ModuleFixture::SetUp();
        SystemInfo::setComputerName(QStringLiteral("PC-SEDE"));
        central.start();
        central.addPreLoginMethod(QStringLiteral("TConsole.login"));
        central.addPreLoginMethod(QStringLiteral("TConsole.login4"));
        const Reply login = Reply().table("result", {"SessionId", "UsuarioId:I"}, {{kCentralSid, 5}});
        central.on(QStringLiteral("TConsole.login"), login.json());
        central.on(QStringLiteral("TConsole.login4"), login.json());
        permisos(QStringLiteral("RUN=S,ESP=S"));
        settings(QStringLiteral("Server=") + StandInServer::host() + QStringLiteral(",TCPPort=")
                 + QString::number(central.port()) + QStringLiteral(",UserId=ANA,PassId=clave,EmpresaId=3,Version=1"));
        reply(QStringLiteral("TRemote.setRemoteParams"), Reply().value("result", true));
        pendientes(12, 1234567.5);
    }
    void TearDown() override
    {
        ModuleFixture::TearDown();
        central.stop();
        SystemInfo::setComputerName(QString());
        scopedClock.reset();
        clock.reset();
    }

    void settings(const QString& text)
    {
        reply(QStringLiteral("TRemote.getRemoteParams"),
              Reply().value("result", text).table("Sedes", {"SedeId:I", "NombreSede"}, {{1, "PRINCIPAL"}, {4, "NORTE"}}));
    }
    void pendientes(int facturas, double total)
    {
        reply(QStringLiteral("TRemote.getPendientesSyn"), Reply()
                                                            .value("Facturas", facturas)
                                                            .value("Ingresos", 3)
                                                            .value("RegsRIPS", 1234)
                                                            .value("NumeroFac", 1234)
                                                            .value("TotalFac", total)
                                                            .value("Citas", 1500)
                                                            .value("Tratamientos", 2)
                                                            .value("Furips", 0));
    }
    // An empty list for every step but those a test scripts.
    void nothingPending()
    {
        for (const char* m : {"getFacturasVenta", "getIngresos", "getRegistrosRIPS", "getRegistrosCita",
                              "getRegistrosTratam", "getRegistrosFurips"})
            reply(QStringLiteral("TRemote.") + QString::fromLatin1(m), Reply().table("result", {"Id:I"}, {}));
    }
    void centralOn(const QString& method, const QByteArray& json) { central.on(method, json); }
    QList<StandInRequest> centralCalls(const QString& method) const { return central.requests(method); }

    TfrmBase* form()
    {
        TfrmBase* f = open(QStringLiteral("TfrmRemoteServerUpdateView"));
        EXPECT_TRUE(f);
        return f;
    }
    // Presses a button as the user does (its errors shown, not thrown).
    static void press(QAbstractButton* b) { b->click(); }

    StandInServer central;
    std::unique_ptr<ManualClock> clock;
    std::unique_ptr<ScopedClock> scopedClock;
};

} // namespace rsutest
