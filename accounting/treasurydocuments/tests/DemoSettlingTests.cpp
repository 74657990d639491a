// What a newcomer sees with scripts/run --standin on a receipt: its open items applied
// from the window, and a payment voucher printed and mailed.
#include "shell/program/frmMainUnt.h"

#include "framework/clientruntime/ShellUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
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

TfrmBase* modalForm(QWidget* modal)
{
    auto* f = modal ? modal->findChild<TfrmBase*>() : nullptr;
    return f ? f : qobject_cast<TfrmBase*>(modal);
}

TfrmBase* openDocument(moduletest::DemoProgram& demo, int item, int row)
{
    QToolButton* button = demo.main->ribbon()->findItem(item);
    if (!button)
        return nullptr;
    fd::click(button);
    fd::processEvents();
    TfrmBase* list = demo.main->activeForm();
    if (!list)
        return nullptr;
    auto* grid = fd::find<GridView>(list, QStringLiteral("tvDatos"));
    grid->selectionModel()->setCurrentIndex(grid->model()->index(row, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    fd::processEvents();
    return list;
}

TEST(TreasuryDocumentsDemo, AReceiptSettlesOpenItemsAndAPaymentIsPrintedAndMailed)
{
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    moduletest::DemoProgram demo({QStringLiteral("TreasuryDocuments.bpl")}, {QStringLiteral("accounting")});
    ASSERT_TRUE(demo.signIn());
    TfrmBase* receipts = openDocument(demo, 802, 0);
    ASSERT_NE(receipts, nullptr) << demo.messages.texts().join('\n').toStdString();
    ASSERT_TRUE(fd::trigger(receipts, QStringLiteral("acDetalle")));
    fd::processEvents();
    TfrmBase* window = demo.main->activeForm();
    ASSERT_NE(window, nullptr);

    // The 200,000 still to apply: the invoice due first whole, the rest to the next.
    fd::whenModal([](QWidget* modal) {
        TfrmBase* f = modalForm(modal);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Caption(), QStringLiteral("Documentos con Saldo"));
        auto* items = f->findChild<TClientDataSet*>(QStringLiteral("tbDocumentos"));
        ASSERT_NE(items, nullptr);
        ASSERT_EQ(items->RecordCount(), 3);
        items->First();
        EXPECT_EQ(items->FieldByName(QStringLiteral("NumeroDoc"))->AsString(), QStringLiteral("NC-77"));
        items->Next();
        EXPECT_EQ(items->FieldByName(QStringLiteral("ValorAplMon"))->AsCurrency().toDouble(), 150000.0);
        fd::clickButton(f, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(fd::trigger(window, QStringLiteral("acNuevo")));
    fd::processEvents();
    EXPECT_EQ(fd::find<GridView>(window, QStringLiteral("tvDetalle"))->recordCount(), 4);

    // A settling line opens its own editor.
    fd::whenModal([](QWidget* modal) {
        TfrmBase* f = modalForm(modal);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Caption(), QStringLiteral("Documento"));
        f->Close(mrCancel);
    });
    auto* lines = fd::find<GridView>(window, QStringLiteral("tvDetalle"));
    lines->selectionModel()->setCurrentIndex(lines->model()->index(0, 0),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ASSERT_TRUE(fd::trigger(window, QStringLiteral("acEditar")));
    fd::processEvents();

    // CE-125 mailed, and previewed with the cheque chosen.
    TfrmBase* payments = openDocument(demo, 803, 0);
    ASSERT_NE(payments, nullptr);
    fd::whenModal([](QWidget* modal) {
        TfrmBase* f = modalForm(modal);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Caption(), QStringLiteral("Imprimir Documento"));
        EXPECT_TRUE(fd::trigger(f, QStringLiteral("acCorreo")));
        fd::find<QCheckBox>(f, QStringLiteral("cbImpCheque"))->setChecked(true);
        EXPECT_TRUE(fd::trigger(f, QStringLiteral("acPreliminar")));
        f->Close(mrCancel);
    });
    ASSERT_TRUE(fd::trigger(payments, QStringLiteral("acImprimir")));
    fd::processEvents();
    report::ReportUi::setInstance(nullptr);
    ASSERT_EQ(ui.entries.size(), 1u) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(ui.entries[0].kind, report::RecordingReportUi::Kind::Preview);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

} // namespace
