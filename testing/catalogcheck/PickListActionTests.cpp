// The pick-list action every form with look-ups gets from the catalogue kit, as the user
// meets it on the forms that name it: "Búsqueda ..." with Ctrl+B, opening the list of the
// look-up that has the focus. Each form is opened the way its opener opens it, against the
// stand-in serving the demo replies, with every built module loaded.
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/widgets/ActionList.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/formdriver/TestShell.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/standin/StandInServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeySequence>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace fd = formdriver;

class PickListAction : public ::testing::Test {
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(folder.isValid());
        moduletest::loadBuiltModules();
        server.loadFixtures(QDir(qEnvironmentVariable("QUORLA_SOURCE_DIR")).filePath(QStringLiteral("testing/fixtures")));
        moduletest::pointProgramAt(server, folder.path());
        dm = moduletest::openSession(server, QStringLiteral("SID-BUSQUEDA"));
        dm->svrParams().setValue(QStringLiteral("VERSION"), QStringLiteral("4.0"));
        shell = std::make_unique<fd::TestShell>(dm.get());
        messages.onUnscriptedDialog = [](const QString&, TMsgDlgType, TMsgDlgButtons) { return mrCancel; };
    }
    void TearDown() override
    {
        shell.reset();
        dm.reset();
        server.stop();
        ProgramFolder::setPath(QString());
    }

    QTemporaryDir folder;
    StandInServer server;
    std::unique_ptr<TdmBase> dm;
    std::unique_ptr<fd::TestShell> shell;
    RecordingMessageService messages;
    ScopedMessageService scoped{messages};
};

TEST_F(PickListAction, IsCalledBusquedaWithCtrlBAndOpensTheFocusedLookUpsList)
{
    struct Case {
        const char* form;
        QStringList lines;
        const char* lookUp;    // the box with the focus
        const char* list;      // the pick list it opens
    };
    const Case cases[] = {
        {"TfrmHealthSettingsConf", {}, "dbTipoDocNC", "TfrmDocumentTypesView"},
        {"TfrmHealthContractsCont", {"Operacion=0"}, "dbCiudadId", "TfrmGeneralSettingsCiud"},
        {"TfrmAccountingVouchersEdit", {"Operacion=0", "TipoDocId=", "Documento=0"}, "dbTerceroId", "TfrmThirdPartyRegistryView"},
        {"TfrmAccountingVouchersMovt", {"Operacion=0", "TipoDocId=NC", "Documento=4294967301", "RegistroId=0"}, "dbCuentaId",
         "TfrmChartOfAccountsView"},
        {"TfrmPurchaseInvoicesProd", {"Operacion=0", "TipoDocId=FC1", "Documento=15", "ItemId=0"}, "dbProductoId",
         "TfrmProductCatalogView"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        TfrmBase* form = nullptr;
        try {
            form = shell->open(QString::fromLatin1(c.form), c.lines);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "no se abrió: " << e.what();
            continue;
        }
        ASSERT_NE(form, nullptr);
        fd::processEvents();
        auto* buscar = fd::find<Action>(form, QStringLiteral("acBuscar"));
        ASSERT_NE(buscar, nullptr);
        EXPECT_EQ(buscar->text(), QStringLiteral("Búsqueda ..."));
        EXPECT_EQ(buscar->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
        QWidget* box = fd::find<QWidget>(form, QString::fromLatin1(c.lookUp));
        ASSERT_NE(box, nullptr) << c.lookUp;
        box->setFocus();
        fd::processEvents();
        bool listShown = false;
        shell->onModal(QString::fromLatin1(c.list), [&](TfrmBase&) { listShown = true; });   // then cancelled
        EXPECT_TRUE(fd::trigger(form, QStringLiteral("acBuscar"))) << messages.texts().join('\n').toStdString();
        fd::processEvents();
        EXPECT_TRUE(listShown) << messages.texts().join('\n').toStdString();
        form->close();
        fd::processEvents();
    }
}

} // namespace
