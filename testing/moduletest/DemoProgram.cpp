#include "testing/moduletest/DemoProgram.h"

#include "framework/clientruntime/iniFilesUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/RibbonBar.h"
#include "shell/program/frmMainUnt.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QSettings>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <stdexcept>

namespace moduletest {

namespace fd = formdriver;

DemoProgram::DemoProgram(const QStringList& modules, const QStringList& fixtureAreas)
{
    QStandardPaths::setTestModeEnabled(true);
    if (!folder.isValid())
        throw std::runtime_error("no folder for the demo program");
    ProgramFolder::setPath(folder.path());
    // The remembered values of this run only: other test programs sign in at the same time.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.filePath(QStringLiteral("settings")));
    QDir(folder.path()).mkpath(QStringLiteral("Modules"));
    const QDir built(QDir(qEnvironmentVariable("QUORLA_TEST_BINARY_DIR")).filePath(QStringLiteral("bin/Modules")));
    for (const QString& m : QStringList{QStringLiteral("Login.bpl")} + modules)
        if (!QFile::copy(built.filePath(m), folder.filePath(QStringLiteral("Modules/") + m)))
            throw std::runtime_error("module not built: " + m.toStdString());
    linkBuildLibraries(folder.path());
    // The pictures the program ships beside it, as an installed program has them.
    QFile::link(QDir(qEnvironmentVariable("QUORLA_TEST_BINARY_DIR")).filePath(QStringLiteral("bin/Images")),
                folder.filePath(QStringLiteral("Images")));

    const QDir fixtures(QDir(qEnvironmentVariable("QUORLA_SOURCE_DIR")).filePath(QStringLiteral("testing/fixtures")));
    server.loadFixtures(fixtures.filePath(QStringLiteral("shell")));
    for (const QString& area : fixtureAreas)
        server.loadFixtures(fixtures.filePath(area));
    server.start();
    const QString ini = getProgramIniFile();
    server.writeIni(ini);
    setIniParam(QStringLiteral("CLIENT"), QStringLiteral("EnterAsTab"), QStringLiteral("NO"), ini);
}

DemoProgram::~DemoProgram()
{
    close();
    ProgramFolder::setPath(QString());
}

TfrmBase* DemoProgram::openItem(int itemMenuId, const char* caption)
{
    QToolButton* button = main ? main->ribbon()->findItem(itemMenuId) : nullptr;
    if (!button) {
        ADD_FAILURE() << "no ribbon item " << itemMenuId;
        return nullptr;
    }
    EXPECT_EQ(button->text().toStdString(), caption);
    fd::click(button);
    fd::processEvents();
    return main->activeForm();
}

TfrmBase* DemoProgram::openEpisodeHub(int ingresoId)
{
    if (!main)
        return nullptr;
    fd::click(main->ribbon()->findItem(421));
    fd::processEvents();
    TfrmBase* list = main->activeForm();
    auto* ingresos = list ? list->findChild<TClientDataSet*>(QStringLiteral("tbIngresos")) : nullptr;
    if (!ingresos || !ingresos->Locate(QStringLiteral("IngresoId"), ingresoId))
        return nullptr;
    list->findChild<ActionList*>(QStringLiteral("acManager"))->updateNow();
    if (!fd::trigger(list, QStringLiteral("acDetalle")))
        return nullptr;
    fd::processEvents();
    return main->activeForm();
}

bool DemoProgram::openHubNode(TfrmBase* hub, const QString& caption, const QString& parent)
{
    auto* tree = hub ? hub->findChild<QTreeWidget*>(QStringLiteral("tvHistoria")) : nullptr;
    if (!tree)
        return false;
    QTreeWidgetItem* node = nullptr;
    for (QTreeWidgetItem* item : tree->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive))
        if (parent.isEmpty() || (item->parent() && item->parent()->text(0) == parent)) {
            node = item;
            break;
        }
    if (!node)
        return false;
    tree->setCurrentItem(node);
    fd::pressKey(tree, Qt::Key_Return);
    fd::processEvents();
    return true;
}

TfrmBase* DemoProgram::hubDockedForm(TfrmBase* hub)
{
    auto* area = hub ? hub->findChild<QWidget*>(QStringLiteral("pcFormas")) : nullptr;
    if (!area)
        return nullptr;
    for (TfrmBase* f : area->findChildren<TfrmBase*>())
        if (f->isVisibleTo(area))
            return f;
    return nullptr;
}

bool DemoProgram::shipDesigns(const QString& AModule)
{
    const QDir shipped(QDir(qEnvironmentVariable("QUORLA_TEST_BINARY_DIR")).filePath(QStringLiteral("bin/Reportes/") + AModule));
    const QString target = QStringLiteral("Reportes/") + AModule;
    QDir(folder.path()).mkpath(target);
    for (const QString& name : shipped.entryList({QStringLiteral("*.qrep")}, QDir::Files))
        if (!QFile::copy(shipped.filePath(name), folder.filePath(target + QLatin1Char('/') + name)))
            return false;
    return true;
}

std::string DemoProgram::shownTexts() const
{
    return messages.texts().join('\n').toStdString();
}

bool DemoProgram::signIn()
{
    main = std::make_unique<TfrmMain>();
    fd::show(main.get());
    fd::find<TextEdit>(main.get(), QStringLiteral("edUserId"))->setText(QStringLiteral("APEREZ"));
    fd::find<TextEdit>(main.get(), QStringLiteral("edPassWd"))->setText(QStringLiteral("demo"));
    fd::clickButton(main.get(), QStringLiteral("btIngresar"));
    fd::processEvents();
    return main->signedIn();
}

void DemoProgram::close()
{
    if (main) {
        main->setAttribute(Qt::WA_DeleteOnClose, false);
        messages.onUnscriptedDialog = [](const QString&, TMsgDlgType, TMsgDlgButtons) { return mrYes; };
        main->close();
        main.reset();
        fd::processEvents();
    }
    server.stop();
    if (m_prints) {
        report::ReportUi::setInstance(nullptr);
        m_prints.reset();
    }
}

report::RecordingReportUi& DemoProgram::recordPrints()
{
    if (!m_prints) {
        m_prints = std::make_unique<report::RecordingReportUi>();
        report::ReportUi::setInstance(m_prints.get());
    }
    return *m_prints;
}

} // namespace moduletest
