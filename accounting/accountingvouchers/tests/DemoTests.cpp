// What a newcomer sees with scripts/run --standin: the voucher list opened from the
// ribbon against the demo replies, a closed voucher opened in its window and the
// movements of its payables line; documents pasted into the list and lines into an open
// voucher through the import forms.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Guarded.h"
#include "platform/system/ClipboardService.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QLabel>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

// The voucher of a row of the list, in its window; null when none opened.
TfrmBase* openRow(moduletest::DemoProgram& demo, TfrmBase* list, int row)
{
    auto* grid = fd::find<GridView>(list, QStringLiteral("tvDatos"));
    grid->selectionModel()->setCurrentIndex(grid->model()->index(row, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    fd::processEvents();
    if (!fd::trigger(list, QStringLiteral("acDetalle")))
        return nullptr;
    fd::processEvents();
    TfrmBase* window = demo.main->activeForm();
    return window == list ? nullptr : window;
}

TEST(AccountingVouchersDemo, TheListOpensFromTheRibbonAndAClosedVoucherShowsItsMovements)
{
    // The other tests of this program register their doubles again each time: those
    // repeats are theirs, not the demo's.
    FormRegistry::takeConflicts();
    moduletest::DemoProgram demo({QStringLiteral("AccountingVouchers.bpl")}, {QStringLiteral("accounting")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(801);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Documentos Contables"));
    fd::click(item);
    fd::processEvents();
    TfrmBase* list = demo.main->activeForm();
    ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(list->Caption(), QStringLiteral("Documentos Contables"));
    auto* docs = list->findChild<TClientDataSet*>(QStringLiteral("tbDocumentos"));
    ASSERT_NE(docs, nullptr);
    ASSERT_EQ(docs->RecordCount(), 4);

    // The closed voucher, in its window over the list.
    TfrmBase* window = openRow(demo, list, 1);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Caption(), QStringLiteral("Documento: NC-1002"));
    EXPECT_EQ(fd::find<QLabel>(window, QStringLiteral("lbEstado"))->text(), QStringLiteral("CERRADO"));
    auto* lines = fd::find<GridView>(window, QStringLiteral("tvDetalle"));
    ASSERT_EQ(lines->recordCount(), 3);

    lines->selectionModel()->setCurrentIndex(lines->model()->index(2, 0),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    fd::processEvents();
    guarded([&] { lines->OnCellDblClick(lines->columnByName(QStringLiteral("tvDetalleCuentaId"))); });
    EXPECT_TRUE(fd::find<PageControl>(window, QStringLiteral("pcMovito"))->isVisibleTo(window));
    EXPECT_EQ(fd::find<GridView>(window, QStringLiteral("tvMovito"))->recordCount(), 2);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

TEST(AccountingVouchersDemo, PastedDocumentsJoinTheListAndPastedLinesAnOpenVoucher)
{
    FormRegistry::takeConflicts();
    MemoryClipboardService clipboard;
    ClipboardService::setInstance(&clipboard);
    struct Restore {
        ~Restore() { ClipboardService::setInstance(nullptr); }
    } restore;
    moduletest::DemoProgram demo({QStringLiteral("AccountingVouchers.bpl")}, {QStringLiteral("accounting")});
    ASSERT_TRUE(demo.signIn());
    fd::click(demo.main->ribbon()->findItem(801));
    fd::processEvents();
    TfrmBase* list = demo.main->activeForm();
    ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
    auto* docs = list->findChild<TClientDataSet*>(QStringLiteral("tbDocumentos"));
    ASSERT_NE(docs, nullptr);

    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acImportar")));
    fd::processEvents();
    TfrmBase* carg = demo.main->activeForm();
    ASSERT_NE(carg, nullptr);
    EXPECT_EQ(carg->Caption(), QStringLiteral("Importar documentos contables"));
    clipboard.setText(QStringLiteral("NC\t1004\t01/04/2024\nNC\t1005\t01/04/2024\n"));
    fd::processEvents();
    demo.messages.answerDialog(mrNo);
    ASSERT_TRUE(fd::trigger(carg, QStringLiteral("acPegar")));
    fd::processEvents();
    EXPECT_TRUE(demo.messages.lastText().startsWith(QStringLiteral("Se cargaron 1 documentos correctamente y ")))
        << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(docs->RecordCount(), 5);

    // NC-1001, open: its window takes the pasted lines.
    TfrmBase* window = openRow(demo, list, 0);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Caption(), QStringLiteral("Documento: NC-1001"));
    ASSERT_TRUE(fd::trigger(window, QStringLiteral("acImportar")));
    fd::processEvents();
    TfrmBase* cdet = demo.main->activeForm();
    ASSERT_NE(cdet, nullptr);
    EXPECT_EQ(cdet->Caption(), QStringLiteral("Importar Registros Contables"));
    const int before = demo.messages.texts().size();
    clipboard.setText(QStringLiteral("1105.05\tRECLASIFICACION\t50000\t0\n4295.81\tRECLASIFICACION\t0\t50000\n"));
    fd::processEvents();
    ASSERT_TRUE(fd::trigger(cdet, QStringLiteral("acPegar")));
    fd::processEvents();
    EXPECT_EQ(fd::find<GridView>(window, QStringLiteral("tvDetalle"))->recordCount(), 4);
    EXPECT_EQ(demo.messages.texts().size(), before) << demo.messages.texts().join('\n').toStdString();
}

TEST(AccountingVouchersDemo, TheClosedVouchersTraceShowsThePaymentOfItsPayable)
{
    FormRegistry::takeConflicts();
    moduletest::DemoProgram demo({QStringLiteral("AccountingVouchers.bpl")}, {QStringLiteral("accounting")});
    ASSERT_TRUE(demo.signIn());
    fd::click(demo.main->ribbon()->findItem(801));
    fd::processEvents();
    TfrmBase* list = demo.main->activeForm();
    ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
    auto* grid = fd::find<GridView>(list, QStringLiteral("tvDatos"));
    grid->selectionModel()->setCurrentIndex(grid->model()->index(1, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    fd::processEvents();
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("AcTrazabilidad")));
    fd::processEvents();
    TfrmBase* trace = demo.main->activeForm();
    ASSERT_NE(trace, nullptr);
    ASSERT_NE(trace, list) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(trace->Caption(), QStringLiteral("Documento: NC-1002"));
    EXPECT_EQ(fd::find<GridView>(trace, QStringLiteral("tvDetalle"))->recordCount(), 4);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

} // namespace
