// What a newcomer sees with scripts/run --standin: the purchase invoices opened from the
// ribbon, a closed invoice's "Generar Consumo Automático " opening the note editor on the
// demo purchase, and the note created.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"
#include "testing/moduletest/EditorDriving.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(StockMovementsDemo, AClosedPurchaseIsConsumedFromTheList)
{
    moduletest::DemoProgram demo({QStringLiteral("PurchaseInvoices.bpl"), QStringLiteral("StockMovements.bpl")},
                                 {QStringLiteral("purchasing"), QStringLiteral("inventory")});
    ASSERT_TRUE(demo.signIn());
    TfrmBase* list = demo.openItem(921, "Factura de Compra");
    ASSERT_NE(list, nullptr) << demo.shownTexts();
    // FC1-16, the closed invoice.
    auto* grid = fd::find<GridView>(list, QStringLiteral("tvDatos"));
    grid->selectionModel()->setCurrentIndex(grid->model()->index(1, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    fd::processEvents();

    QString compra;
    fd::whenModal([&](QWidget* modal) {
        auto* editor = qobject_cast<TfrmBase*>(modal);
        if (!editor && modal)
            editor = modal->findChild<TfrmBase*>(QStringLiteral("TfrmStockMovementsEdit"));
        ASSERT_NE(editor, nullptr);
        compra = fd::find<QLabel>(editor, QStringLiteral("lbCompra"))->text();
        EXPECT_EQ(moduletest::typeAndLeave(editor, QStringLiteral("dbTipoDocId"), QStringLiteral("NI")), QString());
        EXPECT_EQ(moduletest::typeAndLeave(editor, QStringLiteral("dbCodigoMot"), QStringLiteral("C01")), QString());
        fd::clickButton(editor, QStringLiteral("btAceptar"));
        if (editor->isVisible())
            editor->Close(mrCancel);
    });
    auto* consumo = fd::find<Action>(list, QStringLiteral("acConsumo"));
    consumo->update();
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acConsumo")));
    fd::processEvents();
    EXPECT_TRUE(compra.startsWith(QStringLiteral("FC1-16"))) << compra.toStdString();
    EXPECT_EQ(demo.messages.texts(), QStringList{QStringLiteral("Se creó la Nota de Inventario NI - 1033")}) << demo.shownTexts();
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

} // namespace
