// What a newcomer sees with scripts/run --standin: the receipts opened from the ribbon
// against the demo replies, a receipt in its window with its payments, and the bank's
// dispersion file of a payment voucher saved and its folder shown; lines pasted into a
// receipt through its import form.
#include "shell/program/frmMainUnt.h"

#include "framework/clientruntime/ShellUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/system/ClipboardService.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TfrmBase* openFromRibbon(moduletest::DemoProgram& demo, int item, const QString& caption)
{
    QToolButton* button = demo.main->ribbon()->findItem(item);
    if (!button || button->text() != caption)
        return nullptr;
    fd::click(button);
    fd::processEvents();
    return demo.main->activeForm();
}

void focusRow(TfrmBase* form, int row)
{
    auto* grid = fd::find<GridView>(form, QStringLiteral("tvDatos"));
    grid->selectionModel()->setCurrentIndex(grid->model()->index(row, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    fd::processEvents();
}

TEST(TreasuryDocumentsDemo, ReceiptsOpenFromTheRibbonAndAPaymentVoucherSavesItsBankFile)
{
    RecordingDesktopService desktop;
    ScopedDesktopService scopedDesktop(desktop);
    moduletest::DemoProgram demo({QStringLiteral("TreasuryDocuments.bpl")}, {QStringLiteral("accounting")});
    ASSERT_TRUE(demo.signIn());

    TfrmBase* receipts = openFromRibbon(demo, 802, QStringLiteral("Recibos de Caja"));
    ASSERT_NE(receipts, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(receipts->Caption(), QStringLiteral("Recibos de Caja"));
    auto* docs = receipts->findChild<TClientDataSet*>(QStringLiteral("tbDocumentos"));
    ASSERT_NE(docs, nullptr);
    ASSERT_EQ(docs->RecordCount(), 2);

    focusRow(receipts, 0);
    ASSERT_TRUE(fd::trigger(receipts, QStringLiteral("acDetalle")));
    fd::processEvents();
    TfrmBase* window = demo.main->activeForm();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Caption(), QStringLiteral("Recibo de Caja (RC-15)"));
    EXPECT_EQ(fd::find<QLabel>(window, QStringLiteral("lbEstado"))->text(), QStringLiteral("ABIERTO"));
    EXPECT_EQ(fd::find<GridView>(window, QStringLiteral("tvDetalle"))->recordCount(), 2);
    EXPECT_EQ(fd::find<GridView>(window, QStringLiteral("tvPagos"))->recordCount(), 2);
    EXPECT_EQ(fd::find<QLabel>(window, QStringLiteral("dbSaldoDocMon"))->text(), QStringLiteral("2,000,000.00"));

    TfrmBase* payments = openFromRibbon(demo, 803, QStringLiteral("Comprobantes de Pago"));
    ASSERT_NE(payments, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(payments->Caption(), QStringLiteral("Comprobante de Pago"));
    focusRow(payments, 0);
    ASSERT_TRUE(fd::trigger(payments, QStringLiteral("acDispersion")));
    fd::processEvents();
    const QString folder = GetTempDirectory() + QStringLiteral("PlanosBanco/");
    QFile file(folder + QStringLiteral("Banco de Bogota SA_CE125_1.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << demo.messages.texts().join('\n').toStdString();
    EXPECT_TRUE(file.readAll().startsWith("1800555111SERVICIOS MEDICOS DEL NORTE"));
    ASSERT_EQ(desktop.folders.size(), 1);
    EXPECT_EQ(QDir(desktop.folders.first()), QDir(folder));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

TEST(TreasuryDocumentsDemo, AReceiptsImportFormAddsThePastedInstalment)
{
    MemoryClipboardService clipboard;
    ClipboardService::setInstance(&clipboard);
    struct Restore {
        ~Restore() { ClipboardService::setInstance(nullptr); }
    } restore;
    moduletest::DemoProgram demo({QStringLiteral("TreasuryDocuments.bpl")}, {QStringLiteral("accounting")});
    ASSERT_TRUE(demo.signIn());
    TfrmBase* receipts = openFromRibbon(demo, 802, QStringLiteral("Recibos de Caja"));
    ASSERT_NE(receipts, nullptr) << demo.messages.texts().join('\n').toStdString();
    focusRow(receipts, 0);
    ASSERT_TRUE(fd::trigger(receipts, QStringLiteral("acDetalle")));
    fd::processEvents();
    TfrmBase* window = demo.main->activeForm();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(fd::trigger(window, QStringLiteral("acImportarDoc")));
    fd::processEvents();
    TfrmBase* carg = demo.main->activeForm();
    ASSERT_NE(carg, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(carg->Caption(), QStringLiteral("Importar Documentos"));

    clipboard.setText(QStringLiteral("FV\t1522\t400000\nFV\t1599\t10\n"));
    fd::processEvents();
    demo.messages.answerDialog(mrNo);
    ASSERT_TRUE(fd::trigger(carg, QStringLiteral("acPegar")));
    fd::processEvents();
    EXPECT_TRUE(demo.messages.lastText().startsWith(QStringLiteral("No se cargo registro a la Compra y se intento cargar 1 ")))
        << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(fd::find<GridView>(window, QStringLiteral("tvDetalle"))->recordCount(), 3);
}

// Types into a look-up box and leaves it, as the user does; "" when accepted.
QString enter(TfrmBase* form, const char* name, const QString& text)
{
    auto* box = fd::find<LookupComboBox>(form, QLatin1String(name));
    box->setEditValue(text);
    box->setEditModified(true);
    QString error;
    return box->validateEdit(&error) ? QString() : error;
}

TEST(TreasuryDocumentsDemo, APaymentWithAChequeAnotherPaymentLineAndAConceptLine)
{
    moduletest::DemoProgram demo({QStringLiteral("TreasuryDocuments.bpl")}, {QStringLiteral("accounting")});
    ASSERT_TRUE(demo.signIn());
    TfrmBase* payments = openFromRibbon(demo, 803, QStringLiteral("Comprobantes de Pago"));
    ASSERT_NE(payments, nullptr) << demo.messages.texts().join('\n').toStdString();
    focusRow(payments, 0);
    fd::whenModal([](QWidget* modal) {
        auto* f = modal ? modal->findChild<TfrmBase*>() : nullptr;
        if (!f)
            f = qobject_cast<TfrmBase*>(modal);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Caption(), QStringLiteral("Comprobante de Pago"));
        EXPECT_EQ(enter(f, "dbTerceroId", QStringLiteral("900777001")), "");
        EXPECT_EQ(enter(f, "dbFormaPagId", QStringLiteral("BAN1")), "");
        auto* tipo = fd::find<ImageComboBox>(f, QStringLiteral("dbTipoMov"));
        tipo->setItemIndex(tipo->Items().indexOfValue(QStringLiteral("C")));
        auto* chequera = fd::find<ImageComboBox>(f, QStringLiteral("dbChequera"));
        chequera->setItemIndex(chequera->Items().indexOfValue(QStringLiteral("5")));
        EXPECT_EQ(fd::find<TextEdit>(f, QStringLiteral("dbChequeNro"))->Text(), QStringLiteral("232"));
        fd::find<Memo>(f, QStringLiteral("dbDescripcion"))->setPlainText(QStringLiteral("PAGO PROVEEDOR"));
        fd::clickButton(f, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(fd::trigger(payments, QStringLiteral("acNuevo")));
    fd::processEvents();
    TfrmBase* window = demo.main->activeForm();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Caption(), QStringLiteral("Comprobante de Pago (CE-127)")) << demo.messages.texts().join('\n').toStdString();

    // A second payment line from the window.
    fd::whenModal([](QWidget* modal) {
        auto* f = modal ? modal->findChild<TfrmBase*>() : nullptr;
        if (!f)
            f = qobject_cast<TfrmBase*>(modal);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Caption(), QStringLiteral("Forma de Pago"));
        EXPECT_EQ(enter(f, "dbFormaPagId", QStringLiteral("CAJA")), "");
        fd::clickButton(f, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(fd::trigger(window, QStringLiteral("acNuevoPago")));
    fd::processEvents();
    EXPECT_EQ(fd::find<GridView>(window, QStringLiteral("tvPagos"))->recordCount(), 2);

    // And a concept line: an advance to the supplier.
    fd::whenModal([](QWidget* modal) {
        auto* f = modal ? modal->findChild<TfrmBase*>() : nullptr;
        if (!f)
            f = qobject_cast<TfrmBase*>(modal);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Caption(), QStringLiteral("Concepto"));
        EXPECT_EQ(enter(f, "dbConcepto", QStringLiteral("ANT")), "");
        fd::find<CalcEdit>(f, QStringLiteral("dbDebitoMon"))->setValue(750000);
        fd::clickButton(f, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(fd::trigger(window, QStringLiteral("acOtrosConc")));
    fd::processEvents();
    EXPECT_EQ(fd::find<GridView>(window, QStringLiteral("tvDetalle"))->recordCount(), 1);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

} // namespace
