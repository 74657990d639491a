// What a newcomer sees with scripts/run --standin: the filings register opened from the
// ribbon against the demo replies, the attachments of the open filing, its editor and its
// closing dialog.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/attachments/AttachmentCards.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CardView.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(ObjectionFilingsDemo, TheRegisterOpensWithItsAttachmentsEditorAndClosing)
{
    moduletest::DemoProgram demo({QStringLiteral("ObjectionFilings.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(4481);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Radicados Glosas"));
    fd::click(item);
    fd::processEvents();
    auto* list = dynamic_cast<TfrmBase*>(demo.main->activeForm());
    ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(list->Caption(), QStringLiteral("Radicados Glosas"));
    auto* grid = fd::find<GridView>(list, "tvDatos");
    ASSERT_EQ(grid->DataSet()->RecordCount(), 4);

    // The open filing's attachments.
    grid->selectionModel()->setCurrentIndex(grid->model()->index(0, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    list->findChild<ActionList*>("acManager")->updateNow();
    grid->OnCellDblClick(grid->columnByName("tvDatosNroAnexos"));
    auto* cards = list->findChild<AttachmentCards*>("pnArchivos");
    ASSERT_TRUE(cards);
    EXPECT_FALSE(cards->isHidden());
    EXPECT_EQ(cards->tvArchivos->cardLines(0), QStringList{"oficio_glosas_ST-88120.pdf (305 KB)"});
    EXPECT_EQ(cards->tvArchivos->cardLines(1), QStringList{"relacion_glosas.xlsx (1 MB)"});

    // Its editor, left with Cancel, and its closing dialog, partial by default.
    QString radicado;
    fd::whenModal([&](QWidget* modal) {
        auto* editor = modal ? modal->findChild<TfrmBase*>() : nullptr;
        ASSERT_TRUE(editor);
        radicado = fd::find<QLineEdit>(editor, "dbRadicado")->text();
        fd::clickButton(editor, "btCerrar");
    });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acEditar")));
    EXPECT_EQ(radicado, QStringLiteral("C-2024-0501"));
    bool parcial = false;
    fd::whenModal([&](QWidget* modal) {
        auto* cierre = modal ? modal->findChild<TfrmBase*>() : nullptr;
        ASSERT_TRUE(cierre);
        parcial = fd::find<CheckBox>(cierre, "cbParcial")->Checked();
        fd::clickButton(cierre, "btCerrar");
    });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acCerrar")));
    EXPECT_TRUE(parcial);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

} // namespace
