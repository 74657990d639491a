// What a newcomer sees with scripts/run --standin: the concept catalogue opened from the
// ribbon against the demo replies, a payroll type's concepts by nature, and a concept
// dragged onto another nature.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/GridDrag.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RibbonBar.h"
#include "platform/widgets/TreeList.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(PayrollConceptsDemo, TheCatalogueOpensFromTheRibbonAndAConceptChangesNature)
{
    moduletest::DemoProgram demo({QStringLiteral("PayrollConcepts.bpl")}, {QStringLiteral("payroll")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* button = demo.main->ribbon()->findItem(3162);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Conceptos de Liquidación"));
    fd::click(button);
    fd::processEvents();
    TfrmBase* view = demo.main->activeForm();
    ASSERT_NE(view, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(view->Caption(), QStringLiteral("Conceptos de Liquidación"));
    auto* tree = fd::find<TreeList>(view, QStringLiteral("tvTipoNom"));
    ASSERT_EQ(tree->topNode(0)->childCount(), 2);
    EXPECT_EQ(tree->topNode(0)->childNode(0)->Caption(), QStringLiteral("NOMINA ADMINISTRATIVA - (Mensual)"));
    auto* conceptos = view->findChild<TClientDataSet*>(QStringLiteral("tbConceptos"));
    ASSERT_EQ(conceptos->RecordCount(), 2);
    EXPECT_EQ(conceptos->FieldByName(QStringLiteral("NombrePlan"))->AsString(), QStringLiteral("QUI;MEN;PRI;"));

    auto* tabs = fd::find<PageControl>(view, QStringLiteral("tsFiltro"));
    tabs->setCurrentIndex(2);
    fd::processEvents();
    ASSERT_EQ(conceptos->RecordCount(), 2);
    GridDragData rows;
    rows.fields = QStringList{"ConceptoId"};
    rows.rows = {{202}};
    tabs->OnDropRowsOnTab(3, rows);
    EXPECT_EQ(conceptos->RecordCount(), 1);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();

    tree->setFocusedNode(tree->topNode(0)->childNode(1));
    fd::processEvents();
    EXPECT_EQ(tree->topNode(0)->childNode(1)->Caption(), QStringLiteral("NOMINA ASISTENCIAL - (Quincenal)"));
    EXPECT_EQ(conceptos->RecordCount(), 2);
}

} // namespace
