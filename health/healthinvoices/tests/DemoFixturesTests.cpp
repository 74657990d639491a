// What a newcomer sees with scripts/run --standin: the health invoice with a surgical
// act and the multi-user invoice opened from the ribbon, a line added through the
// "Servicio" dialog, and the list of health documents with an accepted invoice downloaded.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QToolButton>

#include <quazip/quazip.h>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TfrmBase* openItem(TfrmMain* main, int id, const char* text)
{
    QToolButton* item = main->ribbon()->findItem(id);
    if (!item)
        return nullptr;
    EXPECT_EQ(item->text(), QString::fromUtf8(text));
    fd::click(item);
    fd::processEvents();
    return main->activeForm();
}

QString enter(QObject* form, const char* name, const QVariant& value)
{
    DataEditor* e = DataEditor::of(fd::find<QWidget>(form, QString::fromLatin1(name)));
    e->setEditValue(value);
    e->setEditModified(true);
    try {
        e->postEditValue();
    } catch (const AppError& err) {
        return err.message();
    }
    return QString();
}

TEST(HealthInvoicesDemo, TheInvoicesOpenFromTheRibbonAndTakeANewLine)
{
    moduletest::DemoProgram demo({QStringLiteral("HealthInvoices.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmMain* main = demo.main.get();

    TfrmBase* invoice = openItem(main, 441, "Factura de Salud");
    ASSERT_NE(invoice, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(invoice->Caption(), QStringLiteral("Factura # FV-12"));
    auto* lines = fd::find<TClientDataSet>(invoice, QStringLiteral("tbDetalle"));
    EXPECT_EQ(lines->RecordCount(), 3);
    ASSERT_TRUE(lines->Locate(QStringLiteral("ItemId"), 2));
    EXPECT_TRUE(fd::find<TabSheet>(invoice, QStringLiteral("tsActoQx"))->TabVisible());
    EXPECT_EQ(fd::find<GridView>(invoice, QStringLiteral("tvDetalleQx"))->recordCount(), 3);
    EXPECT_EQ(fd::find<QLabel>(invoice, QStringLiteral("lbCoPago"))->text(), QStringLiteral("3,500.00"));

    // A blood count added through the line dialog, which stays for the next line.
    ASSERT_TRUE(lines->Locate(QStringLiteral("ItemId"), 6));
    int linesWhileOpen = 0;
    fd::whenModal([&](QWidget* modal) {
        // The dialog, or the window it is shown in.
        auto* prod = qobject_cast<TfrmBase*>(modal);
        if (!prod && modal)
            prod = modal->findChild<TfrmBase*>(QStringLiteral("frmHealthInvoicesProd"));
        ASSERT_NE(prod, nullptr);
        EXPECT_EQ(enter(prod, "dbProcedimId", "902210"), QString());
        EXPECT_EQ(enter(prod, "dbMedicoId", "MED44"), QString());
        EXPECT_EQ(enter(prod, "dbProyectoId", "11.05"), QString());
        fd::clickButton(prod, QStringLiteral("btAceptar"));
        linesWhileOpen = lines->RecordCount();
        prod->Close();
    });
    fd::find<ActionList>(invoice, QStringLiteral("acManager"))->updateNow();
    ASSERT_TRUE(fd::trigger(invoice, QStringLiteral("acNuevo")));
    fd::processEvents();
    EXPECT_EQ(linesWhileOpen, 4) << messages.texts().join('\n').toStdString();

    TfrmBase* multi = openItem(main, 442, "Factura Multiusuario");
    ASSERT_NE(multi, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(multi->Caption(), QStringLiteral("Factura # FV-13"));
    EXPECT_EQ(fd::find<PageControl>(multi, QStringLiteral("pcDetalle"))->ActivePage(),
              fd::find<TabSheet>(multi, QStringLiteral("tsFacturas")));
    EXPECT_EQ(fd::find<GridView>(multi, QStringLiteral("tvFacturas"))->recordCount(), 3);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

TEST(HealthInvoicesDemo, TheListOpensFromTheRibbonAndDownloadsAnAcceptedInvoice)
{
    moduletest::DemoProgram demo({QStringLiteral("HealthInvoices.bpl")}, {QStringLiteral("health")});
    RecordingDesktopService desktop;
    ScopedDesktopService scopedDesktop(desktop);
    ASSERT_TRUE(demo.signIn());
    TfrmBase* list = demo.openItem(447, "Facturas de Salud");
    ASSERT_NE(list, nullptr) << demo.shownTexts();
    EXPECT_EQ(list->Caption(), QStringLiteral("Facturas de Salud"));
    auto* rows = fd::find<TClientDataSet>(list, QStringLiteral("tbFacturas"));
    EXPECT_EQ(rows->RecordCount(), 9);

    // FV-13 is accepted by the tax authority and has an attachment: it downloads as one ZIP.
    auto* grid = fd::find<GridView>(list, QStringLiteral("tvDatos"));
    grid->selectionModel()->setCurrentIndex(grid->model()->index(1, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    fd::processEvents();
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Documento"))->AsInteger(), 13);
    fd::whenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<TfrmBase*>(modal);
        if (!dialog && modal)
            dialog = modal->findChild<TfrmBase*>(QStringLiteral("frmHealthInvoicesIFcs"));
        ASSERT_NE(dialog, nullptr);
        fd::find<ActionList>(dialog, QStringLiteral("acManager"))->updateNow();
        fd::trigger(dialog, QStringLiteral("acImprimir"));
    });
    fd::find<ActionList>(list, QStringLiteral("acManager"))->updateNow();
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acDescargar")));
    fd::processEvents();
    ASSERT_EQ(desktop.revealed.size(), 1) << demo.shownTexts();
    EXPECT_TRUE(desktop.revealed[0].endsWith(QStringLiteral("docs__FV_13_FV_13_1.zip"))) << desktop.revealed[0].toStdString();
    QuaZip zip(desktop.revealed[0]);
    ASSERT_TRUE(zip.open(QuaZip::mdUnzip));
    EXPECT_EQ(zip.getFileNameList(), (QStringList{"FV13/ADFV13.xml", "FV13/FV13-800000.pdf"}));
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

} // namespace
