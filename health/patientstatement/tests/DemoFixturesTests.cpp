// What a newcomer sees with scripts/run --standin: the account statement of admission 55
// opened from the ribbon, its surgical act with its procedures, and a charge moved to
// another contract.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(PatientStatementDemo, TheStatementOpensFromTheRibbonAndMovesAChargeToAnotherContract)
{
    moduletest::DemoProgram demo({QStringLiteral("PatientStatement.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmMain* main = demo.main.get();

    QToolButton* item = main->ribbon()->findItem(460);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Estado de Cuenta"));
    fd::click(item);
    fd::processEvents();
    TfrmBase* statement = main->activeForm();
    ASSERT_NE(statement, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(statement->Caption(), QStringLiteral("Estado Cuenta # 55"));
    auto* rows = fd::find<TClientDataSet>(statement, QStringLiteral("tbDetalle"));
    EXPECT_EQ(rows->RecordCount(), 5);
    auto* grid = fd::find<GridView>(statement, QStringLiteral("tvDetalle"));
    grid->selectionModel()->setCurrentIndex(grid->model()->index(1, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    fd::processEvents();
    EXPECT_TRUE(fd::find<TabSheet>(statement, QStringLiteral("tsActoQx"))->TabVisible());
    EXPECT_EQ(fd::find<GridView>(statement, QStringLiteral("tvDetalleQx"))->recordCount(), 3);
    EXPECT_EQ(fd::find<GridView>(statement, QStringLiteral("tvDespacho"))->recordCount(), 2);

    // The stay moved to the capitation contract.
    grid->selectionModel()->setCurrentIndex(grid->model()->index(0, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    fd::processEvents();
    fd::whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<TfrmBase*>(modal);
        if (!dialog && modal)
            dialog = modal->findChild<TfrmBase*>(QStringLiteral("frmPatientStatementCont"));
        ASSERT_NE(dialog, nullptr);
        fd::clickButton(dialog, QStringLiteral("btAceptar"));
    });
    fd::find<ActionList>(statement, QStringLiteral("acManager"))->updateNow();
    ASSERT_TRUE(fd::trigger(statement, QStringLiteral("acContrato")));
    fd::processEvents();
    ASSERT_TRUE(rows->Locate(QStringLiteral("RegistroId"), 1));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("ContratoNro"))->AsString(), QStringLiteral("C-20"));
    // The stay edited through the item editor, saved with three days.
    fd::whenModal([&](QWidget* modal) {
        auto* editor = qobject_cast<TfrmBase*>(modal);
        if (!editor && modal)
            editor = modal->findChild<TfrmBase*>(QStringLiteral("frmPatientStatementProd"));
        ASSERT_NE(editor, nullptr);
        fd::clickButton(editor, QStringLiteral("btAceptar"));
        // A refused save leaves it open: it is closed so that the demo goes on.
        if (editor->isVisible())
            editor->Close(mrCancel);
    });
    fd::find<ActionList>(statement, QStringLiteral("acManager"))->updateNow();
    ASSERT_TRUE(fd::trigger(statement, QStringLiteral("acEditar")));
    fd::processEvents();
    EXPECT_EQ(rows->FieldByName(QStringLiteral("RegistroId"))->AsInteger(), 1);
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Cantidad"))->AsFloat(), 3.0);

    // Other tests of this program may have left their doubles of other modules' forms
    // registered; the notice of the module taking those names over is not the demo's.
    QStringList shown = messages.texts();
    shown.removeIf([](const QString& t) { return t.startsWith(QStringLiteral("La clase ")); });
    EXPECT_TRUE(shown.isEmpty()) << shown.join('\n').toStdString();
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

} // namespace
