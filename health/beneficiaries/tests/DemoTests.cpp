// What a newcomer sees with scripts/run --standin: the program against the stand-in
// serving the demo fixtures, the patient list opened from the ribbon and a patient's
// editor opened from it.
#include "shell/program/frmMainUnt.h"

#include "framework/clientruntime/iniFilesUnt.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/standin/StandInServer.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

QString demoFixtures(const char* folder)
{
    return QDir(qEnvironmentVariable("QUORLA_SOURCE_DIR")).filePath(QStringLiteral("testing/fixtures/") + folder);
}

TEST(BeneficiariesDemo, ThePatientListOpensFromTheRibbonAndEditsAPatient)
{
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ProgramFolder::setPath(dir.path());
    QDir(dir.path()).mkpath(QStringLiteral("Modules"));
    const QDir built(QDir(qEnvironmentVariable("QUORLA_TEST_BINARY_DIR")).filePath(QStringLiteral("bin/Modules")));
    for (const char* m : {"Login.bpl", "Beneficiaries.bpl"})
        ASSERT_TRUE(QFile::copy(built.filePath(QLatin1String(m)), dir.filePath(QStringLiteral("Modules/") + m))) << m;

    StandInServer server;
    server.loadFixtures(demoFixtures("shell"));
    server.loadFixtures(demoFixtures("health"));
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

        QToolButton* item = main->ribbon()->findItem(411);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), QStringLiteral("Beneficiarios"));
        fd::click(item);
        fd::processEvents();
        auto* list = dynamic_cast<CatalogListForm*>(main->activeForm());
        ASSERT_NE(list, nullptr) << messages.texts().join('\n').toStdString();
        EXPECT_EQ(list->Caption(), QStringLiteral("Usuarios / Beneficiarios"));
        ASSERT_EQ(list->tbDatos()->RecordCount(), 3);

        // The second patient, from his own record.
        list->tbDatos()->SetRecNo(2);
        fd::whenModal([&](QWidget* modal) {
            ASSERT_TRUE(modal);
            auto* editor = modal->findChild<TfrmBase*>();
            ASSERT_TRUE(editor);
            EXPECT_EQ(fd::find<TextEdit>(editor, QStringLiteral("dbNombre1"))->text(), QStringLiteral("LUIS"));
            EXPECT_EQ(fd::find<ImageComboBox>(editor, QStringLiteral("dbTipoDoc"))->currentText(),
                      QStringLiteral("TARJETA DE IDENTIDAD"));
            EXPECT_EQ(fd::find<GridView>(editor, QStringLiteral("tvContrato"))->recordCount(), 1);
            fd::clickButton(editor, QStringLiteral("btCancelar"));
        });
        ASSERT_TRUE(fd::trigger(list, QStringLiteral("acEditar")));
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
