// What a newcomer sees with scripts/run --standin: the program against the stand-in
// serving the shell's and the sales demo fixtures, the cash box menu group opened from
// the ribbon: the station's open box to amend, its closing (count, then print) and the
// list of boxes.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/system/SystemInfo.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TfrmBase* dialogOf(QWidget* modal)
{
    return modal ? modal->findChild<TfrmBase*>() : nullptr;
}

TEST(CashBoxesDemo, TheCashBoxMenuOpensTheBoxItsClosingAndTheListOfBoxes)
{
    SystemInfo::setComputerName(QStringLiteral("CAJA1"));
    moduletest::DemoProgram demo({QStringLiteral("CashBoxes.bpl")}, {QStringLiteral("sales")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmMain* main = demo.main.get();

    // The list of boxes.
    QToolButton* cuadres = main->ribbon()->findItem(713);
    ASSERT_NE(cuadres, nullptr);
    EXPECT_EQ(cuadres->text(), QStringLiteral("Cuadres de Caja"));
    fd::click(cuadres);
    fd::processEvents();
    auto* list = dynamic_cast<CatalogListForm*>(main->activeForm());
    ASSERT_NE(list, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(list->Caption(), QStringLiteral("Cuadres de Caja"));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 4);

    // The station's open box, amended.
    QString editor;
    fd::whenModal([&](QWidget* modal) {
        TfrmBase* f = dialogOf(modal);
        ASSERT_NE(f, nullptr);
        editor = f->Caption();
        fd::clickButton(f, QStringLiteral("btAceptar"));
    });
    QToolButton* abrir = main->ribbon()->findItem(711);
    ASSERT_NE(abrir, nullptr);
    fd::click(abrir);
    fd::processEvents();
    EXPECT_EQ(editor, QStringLiteral("Abrir/Iniciar Caja"));
    EXPECT_EQ(messages.texts().value(0).left(21), QStringLiteral("YA se ha iniciado caj"));
    EXPECT_EQ(messages.texts().size(), 1) << messages.texts().join('\n').toStdString();

    // The closing: the count accepted, then the print dialog.
    QString conteo, impresion;
    fd::whenModal([&](QWidget* modal) {
        TfrmBase* f = dialogOf(modal);
        ASSERT_NE(f, nullptr);
        conteo = f->Caption();
        EXPECT_EQ(fd::find<GridView>(f, QStringLiteral("tvDatos"))->recordCount(), 6);
        fd::whenModal([&](QWidget* next) {
            TfrmBase* p = dialogOf(next);
            ASSERT_NE(p, nullptr);
            impresion = p->Caption();
            fd::clickButton(p, QStringLiteral("btCancelar"));
        });
        fd::clickButton(f, QStringLiteral("btAceptar"));
    });
    QToolButton* cerrar = main->ribbon()->findItem(712);
    ASSERT_NE(cerrar, nullptr);
    fd::click(cerrar);
    fd::processEvents();
    EXPECT_EQ(conteo, QStringLiteral("Arqueo de Caja"));
    EXPECT_EQ(impresion, QStringLiteral("Imprimir Cuadre Caja"));
    EXPECT_EQ(messages.texts().size(), 1) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(main->activeForm(), list) << "the movement form never shows in the closing";
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
    SystemInfo::setComputerName(QString());
}

} // namespace
