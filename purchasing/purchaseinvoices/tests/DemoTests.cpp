// What a newcomer sees with scripts/run --standin: the purchase invoices and the entry
// remissions opened from the ribbon against the demo replies, an open invoice in its
// document form, and a closed remission reopened from its row.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(PurchaseInvoicesDemo, BothScopesOpenFromTheRibbonAndAClosedRemissionReopens)
{
    moduletest::DemoProgram demo({QStringLiteral("PurchaseInvoices.bpl")}, {QStringLiteral("purchasing")});
    ASSERT_TRUE(demo.signIn());
    const struct {
        int item;
        const char* caption;
        int rows;
    } items[] = {{921, "Factura de Compra", 4}, {922, "Remisión de Entrada", 2}};
    TfrmBase* list = nullptr;
    for (const auto& c : items) {
        SCOPED_TRACE(c.item);
        QToolButton* item = demo.main->ribbon()->findItem(c.item);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), QString::fromUtf8(c.caption));
        fd::click(item);
        fd::processEvents();
        list = demo.main->activeForm();
        ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
        EXPECT_EQ(list->Caption(), QString::fromUtf8(c.caption));
        auto* docs = list->findChild<TClientDataSet*>(QStringLiteral("tbFacturas"));
        ASSERT_NE(docs, nullptr);
        EXPECT_EQ(docs->RecordCount(), c.rows);
        if (c.item != 921)
            continue;
        // The open invoice, in its form over the list.
        auto* grid = fd::find<GridView>(list, QStringLiteral("tvDatos"));
        grid->selectionModel()->setCurrentIndex(grid->model()->index(0, 0),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        fd::processEvents();
        ASSERT_TRUE(fd::trigger(list, QStringLiteral("acDetalle")));
        fd::processEvents();
        TfrmBase* factura = demo.main->activeForm();
        ASSERT_NE(factura, nullptr);
        EXPECT_EQ(factura->Caption(), QStringLiteral("Factura FC1-15"));
        EXPECT_EQ(fd::find<GridView>(factura, QStringLiteral("tvDatos"))->recordCount(), 2);
    }

    auto* grid = fd::find<GridView>(list, QStringLiteral("tvDatos"));
    grid->selectionModel()->setCurrentIndex(grid->model()->index(0, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    fd::processEvents();
    auto* toggle = list->findChild<Action*>(QStringLiteral("acContabilizar"));
    ASSERT_NE(toggle, nullptr);
    toggle->update();
    EXPECT_EQ(toggle->text(), QStringLiteral("Abrir Remisión"));
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acContabilizar")));
    fd::processEvents();
    auto* docs = list->findChild<TClientDataSet*>(QStringLiteral("tbFacturas"));
    EXPECT_EQ(docs->FieldByName(QStringLiteral("Estado"))->AsString(), QStringLiteral("AC"));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

} // namespace
