// What a newcomer sees with scripts/run --standin: the health invoice with a surgical
// act and the multi-user invoice opened from the ribbon, and a line added through the
// "Servicio" dialog.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QLabel>
#include <QToolButton>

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

} // namespace
