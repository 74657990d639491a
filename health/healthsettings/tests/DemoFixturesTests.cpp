// What a newcomer sees with scripts/run --standin: the program against the stand-in
// serving the shell's and the module's demo fixtures, the module opened from the
// ribbon and one of its options chosen.
#include "shell/program/frmMainUnt.h"

#include "framework/clientruntime/iniFilesUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/NavBar.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/standin/StandInServer.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

QString fixtures(const char* folder)
{
    return QDir(qEnvironmentVariable("QUORLA_SOURCE_DIR")).filePath(QStringLiteral("testing/fixtures/") + folder);
}

TEST(DemoFixtures, TheModuleOpensFromTheRibbonAndListsItsOptions)
{
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ProgramFolder::setPath(dir.path());
    QDir(dir.path()).mkpath(QStringLiteral("Modules"));
    const QDir built(QDir(qEnvironmentVariable("QUORLA_TEST_BINARY_DIR")).filePath(QStringLiteral("bin/Modules")));
    for (const char* m : {"Login.bpl", "HealthSettings.bpl"})
        ASSERT_TRUE(QFile::copy(built.filePath(QLatin1String(m)), dir.filePath(QStringLiteral("Modules/") + m))) << m;

    StandInServer server;
    server.loadFixtures(fixtures("shell"));
    server.loadFixtures(fixtures("health"));
    server.start();
    const QString ini = getProgramIniFile();
    server.writeIni(ini);
    setIniParam(QStringLiteral("CLIENT"), QStringLiteral("EnterAsTab"), QStringLiteral("NO"), ini);

    RecordingMessageService messages;
    ScopedMessageService scoped(messages);
    {
        auto main = std::make_unique<TfrmMain>();
        fd::show(main.get());
        fd::find<TextEdit>(main.get(), QStringLiteral("edUserId"))->setText(QStringLiteral("APEREZ"));
        fd::find<TextEdit>(main.get(), QStringLiteral("edPassWd"))->setText(QStringLiteral("demo"));
        fd::clickButton(main.get(), QStringLiteral("btIngresar"));
        fd::processEvents();
        ASSERT_TRUE(main->signedIn());

        QToolButton* item = main->ribbon()->findItem(401);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), QStringLiteral("Parámetros Gestión Salud"));
        fd::click(item);
        fd::processEvents();
        TfrmBase* view = main->activeForm();
        ASSERT_NE(view, nullptr) << messages.texts().join('\n').toStdString();
        EXPECT_EQ(view->Caption(), QStringLiteral("Parámetros Gestión Salud"));
        auto* bar = fd::find<NavBar>(view, QStringLiteral("nbOpcion"));
        EXPECT_GE(bar->groupCount(), 2);
        ASSERT_NE(bar->findItem(1), nullptr);
        EXPECT_EQ(bar->findItem(1)->Caption(), QStringLiteral("Formularios Salud"));

        fd::click(bar->findItem(1));
        fd::processEvents();
        auto* pages = fd::find<PageControl>(view, QStringLiteral("pcPrograma"));
        auto* list = dynamic_cast<CatalogListForm*>(pages->currentWidget());
        ASSERT_NE(list, nullptr) << messages.texts().join('\n').toStdString();
        EXPECT_EQ(list->Caption(), QStringLiteral("Formularios Salud"));
        EXPECT_EQ(list->tbDatos()->RecordCount(), 3);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();

        main->setAttribute(Qt::WA_DeleteOnClose, false);
        messages.onUnscriptedDialog = [](const QString&, TMsgDlgType, TMsgDlgButtons) { return mrYes; };
        main->close();
    }
    fd::processEvents();
    server.stop();
    ProgramFolder::setPath(QString());
}

} // namespace
