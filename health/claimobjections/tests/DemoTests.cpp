// What a newcomer sees with scripts/run --standin: the objections register opened from
// the ribbon against the demo replies, its attachments, and two closed objections
// reopened.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/attachments/AttachmentCards.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CardView.h"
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

TEST(ClaimObjectionsDemo, TheRegisterOpensFromTheRibbonWithItsAttachmentsAndReopensClosedObjections)
{
    moduletest::DemoProgram demo({QStringLiteral("ClaimObjections.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(448);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Glosas"));
    fd::click(item);
    fd::processEvents();
    auto* list = dynamic_cast<TfrmBase*>(demo.main->activeForm());
    ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(list->Caption(), QStringLiteral("Glosas"));
    auto* grid = fd::find<GridView>(list, "tvDatos");
    ASSERT_EQ(grid->DataSet()->RecordCount(), 5);
    EXPECT_EQ(grid->footerText(grid->columnByName("tvDatosValorGlosa")), QStringLiteral("758,500.00"));

    // The first objection's attachments.
    grid->selectionModel()->setCurrentIndex(grid->model()->index(0, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    grid->OnCellDblClick(grid->columnByName("tvDatosNroAnexos"));
    auto* cards = list->findChild<AttachmentCards*>("pnArchivos");
    ASSERT_TRUE(cards);
    EXPECT_FALSE(cards->isHidden());
    EXPECT_EQ(cards->tvArchivos->cardLines(0), QStringList{"respuesta_glosa_3101.pdf (240 KB)"});
    EXPECT_EQ(cards->tvArchivos->cardLines(1), QStringList{"factura_FV1520.pdf (1 MB)"});

    // The two closed ones, reopened.
    grid->selectionModel()->clearSelection();
    for (int row : {3, 2})
        grid->selectionModel()->setCurrentIndex(grid->model()->index(row, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
    auto* actions = list->findChild<ActionList*>("acManager");
    actions->updateNow();
    demo.messages.answerDialog(mrYes);
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acGlosaAC")));
    TClientDataSet* rows = grid->DataSet();
    for (int id : {3103, 3104}) {
        ASSERT_TRUE(rows->Locate("GlosaId", id));
        EXPECT_EQ(rows->FieldByName("Estado")->AsString(), QStringLiteral("AC"));
    }
    EXPECT_EQ(demo.messages.texts(), QStringList{"Se seleccionarón  2 glosasConfirma que desea abrirlas?"});
}

TEST(ClaimObjectionsDemo, TheEditorTheNoveltiesAndTheClosingWorkOnTheDemoReplies)
{
    moduletest::DemoProgram demo({QStringLiteral("ClaimObjections.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    fd::click(demo.main->ribbon()->findItem(448));
    fd::processEvents();
    auto* list = dynamic_cast<TfrmBase*>(demo.main->activeForm());
    ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
    auto* grid = fd::find<GridView>(list, "tvDatos");
    grid->selectionModel()->setCurrentIndex(grid->model()->index(0, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    list->findChild<ActionList*>("acManager")->updateNow();

    // The editor on the first objection, left with Cancel.
    QString factura;
    fd::whenModal([&](QWidget* modal) {
        auto* editor = modal ? modal->findChild<TfrmBase*>() : nullptr;
        ASSERT_TRUE(editor);
        factura = fd::find<QLineEdit>(editor, "dbTipoDocId")->text();
        fd::clickButton(editor, "btCancelar");
    });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acEditar")));
    EXPECT_EQ(factura, QStringLiteral("FV"));

    // Its novelties, the credit note among them.
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acDetalle")));
    fd::processEvents();
    auto* novedades = dynamic_cast<TfrmBase*>(demo.main->activeForm());
    ASSERT_NE(novedades, nullptr);
    EXPECT_EQ(novedades->Caption(), QStringLiteral("Novedades Glosa"));
    TClientDataSet* rows = fd::find<GridView>(novedades, "tvDatos")->DataSet();
    ASSERT_EQ(rows->RecordCount(), 2) << demo.messages.texts().join('\n').toStdString();
    rows->Last();
    EXPECT_EQ(rows->FieldByName("NotaCredito")->AsString(), QStringLiteral("DV-88"));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

} // namespace
