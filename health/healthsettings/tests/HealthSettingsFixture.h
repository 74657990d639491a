#pragma once
// What every test of the HealthSettings module starts from: a stand-in server, a
// signed-in session data module pointing at it, the module loaded by the shell's
// loader from a program folder of the test's own (by the library name
// "HEALTHSETTINGS.BPL"), and a test shell that creates forms the way the main
// window does.
//
//   TfrmBase* list = open("TfrmHealthSettingsSala", {"SedeId=4"});
//   onModal("TfrmHealthSettingsSalE", [&](TfrmBase& editor) { ...; click(editor, "btAceptar"); });
//   fd::trigger(list, "acNuevo");
//   calls("THospital.ActualizarSala") ... results("TfrmHealthSettingsSalE") ...
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/iniFilesUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/rtl/StringList.h"
#include "shell/program/ModuleLoaderUnt.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/formdriver/ReplyTables.h"
#include "testing/formdriver/TestShell.h"
#include "testing/standin/StandInServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace hs {

namespace fd = formdriver;
using formdriver::Reply;

inline constexpr const char* kLibrary = "HEALTHSETTINGS.BPL";
inline constexpr const char* kSid = "SID-HEALTHSETTINGS";

inline std::string s(const QString& q) { return q.toStdString(); }

// The module file the build wrote.
inline QString builtModule()
{
    return QDir(qEnvironmentVariable("QUORLA_TEST_BINARY_DIR")).filePath(QStringLiteral("bin/Modules/HealthSettings.bpl"));
}

class HealthSettingsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(folder.isValid());
        ProgramFolder::setPath(folder.path());
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Modules")));
        // Copied: the loader refuses links that leave the Modules folder.
        ASSERT_TRUE(QFile::copy(builtModule(), folder.filePath(QStringLiteral("Modules/HealthSettings.bpl"))))
            << s(builtModule());

        server.start();
        server.addSession(QString::fromLatin1(kSid));
        const QString ini = getProgramIniFile();
        setIniParam(QStringLiteral("SERVER"), QStringLiteral("Server"), StandInServer::host(), ini);
        setIniParam(QStringLiteral("SERVER"), QStringLiteral("TCPPort"), QString::number(server.port()), ini);

        dm = std::make_unique<TdmBase>();
        dm->setSessionId(QString::fromLatin1(kSid));
        dm->setSvrConn(dm->getConexion(QStringLiteral("client")));
        dm->svrParams().setValue(QStringLiteral("VERSION"), QStringLiteral("4.0"));
        permisos(QStringLiteral("RUN=S,MOD=S,DEL=S,DSG=S,CON=S"));

        shell = std::make_unique<fd::TestShell>(dm.get(), [](const QString& library, const QString& className) {
            ModuleLoader::ensureClass(library, className, ProgramFolder::path(),
                                      [](const QString& c) { return FormRegistry::isRegistered(c); });
        });
    }

    void TearDown() override
    {
        EXPECT_TRUE(shell->scriptErrors().isEmpty()) << s(shell->scriptErrors().join('\n'));
        shell.reset();
        fd::processEvents();
        dm.reset();
        server.stop();
        ProgramFolder::setPath(QString());
    }

    // --- Forms ---
    // Creates a form of the module as the shell does (library "HEALTHSETTINGS.BPL"
    // unless given), with those parameter lines, and shows it.
    TfrmBase* open(const QString& className, const QStringList& lines = {},
                   const QString& library = QString::fromLatin1(kLibrary))
    {
        return shell->open(className, lines, library);
    }
    // The next modal form of the class runs fn; left open, it is cancelled.
    void onModal(const QString& className, std::function<void(TfrmBase&)> fn)
    {
        shell->onModal(className, std::move(fn));
    }
    // The latest request for a class: its parameter lines and the results it handed back.
    const fd::TestShell::Request* request(const QString& className) const { return shell->last(className); }
    QStringList params(const QString& className) const
    {
        const auto* r = shell->last(className);
        return r ? r->params : QStringList();
    }
    QStringList results(const QString& className) const
    {
        const auto* r = shell->last(className);
        return r ? r->results : QStringList();
    }
    template <class T = QWidget>
    static T* find(QObject* root, const QString& name)
    {
        return fd::find<T>(root, name);
    }

    // --- Server ---
    // Every right granted by the comma list ("RUN=S,MOD=S"); answers every program asked.
    void permisos(const QString& commaText)
    {
        reply(QStringLiteral("TConsole.getPermisosPrg"), Reply().value(QStringLiteral("result"), commaText));
    }
    // The reply of every later call of the method (replacing an earlier one). For a
    // queue of different replies, use server.on directly.
    void reply(const QString& classMethod, const QByteArray& json)
    {
        replies.insert(classMethod, json);
        server.clearReplies();
        for (auto it = replies.cbegin(); it != replies.cend(); ++it)
            server.on(it.key(), it.value());
    }
    QList<StandInRequest> calls(const QString& classMethod) const
    {
        QList<StandInRequest> out;
        for (const StandInRequest& r : server.requests())
            if (r.classMethod() == classMethod)
                out.append(r);
        return out;
    }
    // The parameters of the latest call of the method as "Name=Value" lines, in order.
    QStringList lastParams(const QString& classMethod) const
    {
        const QList<StandInRequest> all = calls(classMethod);
        QStringList out;
        if (!all.isEmpty())
            for (const auto& p : all.last().params)
                out << p.first + QLatin1Char('=') + p.second;
        return out;
    }
    // The programs asked for rights, in order.
    QStringList programsAsked() const
    {
        QStringList out;
        for (const StandInRequest& r : calls(QStringLiteral("TConsole.getPermisosPrg")))
            out << r.param(QStringLiteral("CodigoProg"));
        return out;
    }

    QTemporaryDir folder;
    StandInServer server;
    RecordingMessageService messages;
    ScopedMessageService scopedMessages{messages};
    std::unique_ptr<TdmBase> dm;
    std::unique_ptr<fd::TestShell> shell;
    QMap<QString, QByteArray> replies;   // what reply() scripted, by method
};

} // namespace hs
