// What a newcomer sees with scripts/run --standin: the purchase invoices and the entry
// remissions opened from the ribbon against the demo replies, an open invoice in its
// document form, a closed remission reopened from its row; the received electronic
// invoices with a receipt sent, a purchase from an invoice's file, and the prints with
// the designs the module ships.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QPushButton>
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

Action* ready(TfrmBase* form, const char* name)
{
    auto* a = form->findChild<Action*>(QLatin1String(name));
    if (a)
        a->update();
    return a && a->isEnabled() ? a : nullptr;
}

void focusFirst(TfrmBase* form)
{
    auto* grid = fd::find<GridView>(form, QStringLiteral("tvDatos"));
    grid->selectionModel()->setCurrentIndex(grid->model()->index(0, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    fd::processEvents();
}

TEST(PurchaseInvoicesDemo, TheReceivedElectronicInvoicesTakeAReceiptAndAnInvoicesFileMakesAPurchase)
{
    moduletest::DemoProgram demo({QStringLiteral("PurchaseInvoices.bpl")}, {QStringLiteral("purchasing")});
    ASSERT_TRUE(demo.signIn());
    TfrmBase* fec = demo.openItem(923, "Facturas Electrónicas Recibidas");
    ASSERT_NE(fec, nullptr) << demo.shownTexts();
    EXPECT_EQ(fec->Caption(), QStringLiteral("Facturas Electrónicas de Compras"));
    auto* rows = fec->findChild<TClientDataSet*>(QStringLiteral("tbFacturas"));
    ASSERT_EQ(rows->RecordCount(), 3);
    focusFirst(fec);
    Action* recibido = ready(fec, "acRecibidoFE");
    ASSERT_NE(recibido, nullptr);
    demo.messages.answerDialog(mrYes);
    recibido->execute();
    fd::processEvents();
    EXPECT_EQ(rows->FieldByName(QStringLiteral("IndAnexo030"))->AsInteger(), 1);
    EXPECT_EQ(ready(fec, "acRecibidoFE"), nullptr);
    EXPECT_NE(ready(fec, "acRecibidoBS"), nullptr);

    // A supplier's file, turned into a purchase: one of its lines still needs a product.
    TfrmBase* list = demo.openItem(921, "Factura de Compra");
    ASSERT_NE(list, nullptr);
    const QString xml = demo.folder.filePath(QStringLiteral("FV1250.xml"));
    QFile f(xml);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<?xml version=\"1.0\"?><AttachedDocument/>");
    f.close();
    demo.messages.answerFile(xml);
    bool shown = false;
    fd::whenModal([&](QWidget* modal) {
        auto* imfe = modal ? modal->findChild<TfrmBase*>() : nullptr;
        if (!imfe && modal)
            imfe = qobject_cast<TfrmBase*>(modal);
        ASSERT_NE(imfe, nullptr);
        shown = true;
        EXPECT_EQ(fd::find<GridView>(imfe, QStringLiteral("tvDatos"))->recordCount(), 2);
        EXPECT_FALSE(fd::find<QPushButton>(imfe, QStringLiteral("btAceptar"))->isEnabled());
        imfe->Close(mrCancel);
    });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acImportarFE")));
    fd::processEvents();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(demo.messages.texts().join('|').contains(QStringLiteral("DIAN"))) << demo.shownTexts();
}

TEST(PurchaseInvoicesDemo, TheShippedDesignsPrintTheDocumentItsTechnicalReceptionAndItsLabels)
{
    moduletest::DemoProgram demo({QStringLiteral("PurchaseInvoices.bpl")}, {QStringLiteral("purchasing")});
    ASSERT_TRUE(demo.shipDesigns(QStringLiteral("PurchaseInvoices")));
    report::RecordingReportUi& printed = demo.recordPrints();
    ASSERT_TRUE(demo.signIn());
    TfrmBase* list = demo.openItem(921, "Factura de Compra");
    ASSERT_NE(list, nullptr);
    const struct {
        const char* cls;
        QStringList lines;
        const char* design;
    } prints[] = {{"TfrmPurchaseInvoicesIFac", {"TipoDocId=FC1", "Documento=15", "Alcance=FC"}, "PURCHASEINVOICESFC=0"},
                  {"TfrmPurchaseInvoicesIFac", {"TipoDocId=FC1", "Documento=15", "Alcance=FC", "AlcanceImp=RT"},
                   "PURCHASEINVOICESRTFC1"},
                  {"TfrmPurchaseInvoicesIBar", {"TipoDocId=FC1", "Documento=15"}, "PRODUCTCATALOGBARR"}};
    for (const auto& p : prints) {
        SCOPED_TRACE(p.design);
        printed.entries.clear();
        fd::whenModal([&](QWidget* modal) {
            auto* dialog = modal ? modal->findChild<TfrmBase*>() : nullptr;
            if (!dialog && modal)
                dialog = qobject_cast<TfrmBase*>(modal);
            ASSERT_NE(dialog, nullptr);
            Action* preview = ready(dialog, "acPreliminar");
            ASSERT_NE(preview, nullptr);
            preview->execute();
            dialog->Close(mrCancel);
        });
        StringList lines(p.lines);
        TfrmBase* dialog = list->CreateNewForm(QStringLiteral("PURCHASEINVOICES.BPL"), QLatin1String(p.cls), &lines, nullptr);
        ASSERT_NE(dialog, nullptr) << demo.shownTexts();
        dialog->showModal();
        fd::processEvents();
        ASSERT_EQ(printed.entries.size(), 1u) << demo.shownTexts();
        EXPECT_EQ(printed.entries[0].design, QString::fromUtf8(p.design));
        EXPECT_GT(printed.entries[0].pages, 0);
    }
    // The labels: 3 of the first product and 2 of the second, one a page.
    EXPECT_EQ(printed.entries[0].pages, 5);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
}

} // namespace
