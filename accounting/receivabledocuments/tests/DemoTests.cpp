// What a newcomer sees with scripts/run --standin: the receivable and payable documents
// from the ribbon, the filing data of two of them recorded at once with the server's
// collection states, and both rows showing what was saved.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/documents/DocumentListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(ReceivableDocumentsDemo, TwoDocumentsGetTheirFilingDataFromTheList)
{
    moduletest::DemoProgram demo({QStringLiteral("ReceivableDocuments.bpl")}, {QStringLiteral("accounting")});
    ASSERT_TRUE(demo.signIn());
    auto* list = qobject_cast<DocumentListForm*>(demo.openItem(9341, "Documentos de Cartera (CxC / CxP)"));
    ASSERT_NE(list, nullptr) << demo.shownTexts();
    EXPECT_EQ(list->Caption(), QStringLiteral("Documentos CxC / CxP"));
    ASSERT_EQ(list->tvDatos->recordCount(), 8);
    TClientDataSet* docs = list->dataset(QStringLiteral("tbDocumentos"));
    EXPECT_EQ(moduletest::rowsOf(*docs, {"Documento", "SaldoDocMon", "Plazo"}).first(), QStringLiteral("1301|3650000|30"));

    GridView* grid = list->tvDatos;
    grid->selectionModel()->setCurrentIndex(grid->model()->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    grid->selectionModel()->select(grid->model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    fd::processEvents();
    int estados = 0;
    fd::whenModal([&](QWidget* modal) {
        auto* e = qobject_cast<TfrmBase*>(modal);
        if (!e && modal)
            e = modal->findChild<TfrmBase*>(QStringLiteral("TfrmReceivableDocumentsDocu"));
        ASSERT_NE(e, nullptr);
        estados = fd::find<ImageComboBox>(e, QStringLiteral("cbEstado"))->Items().Count();
        fd::click(fd::find<QPushButton>(e, QStringLiteral("btAceptar")));
    });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acDocumentar")));
    fd::processEvents();
    EXPECT_EQ(estados, 4);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    const QStringList filed = moduletest::rowsOf(*docs, {"Documento", "NumGuia"});
    EXPECT_EQ(filed.mid(0, 3), (QStringList{"1301|G-4501", "1302|", "1303|G-4501"}));
}

} // namespace
