// What a newcomer sees with scripts/run --standin: the concept catalogue opened from the
// ribbon against the demo replies, a payroll type's concepts by nature, a concept dragged
// onto another nature, the concept and payroll type editors, and a concept's formula and
// account formula.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/GridDrag.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/CodeEditor.h"
#include "platform/widgets/RibbonBar.h"
#include "platform/widgets/SmallEditors.h"
#include "platform/widgets/TreeList.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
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

    // The other tabs' concepts open in their editor: a deduction stored with its sheet types.
    tabs->setCurrentIndex(3);
    fd::processEvents();
    ASSERT_EQ(conceptos->RecordCount(), 1);
    QString caption, tercero, planillas, refused;
    bool contable = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* edit = w->isVisible() ? w->findChild<CatalogEditorForm*>() : nullptr) {
                caption = edit->Caption();
                tercero = edit->tbRegistro()->FieldByName(QStringLiteral("NombreTerc"))->AsString();
                planillas = edit->findChild<CheckComboBox*>(QStringLiteral("cbPlanilla"))->displayValue().toString();
                contable = edit->sheet(QStringLiteral("tsContabilizacion"))->TabVisible();
                try {
                    edit->btAceptarClick();
                } catch (const std::exception& e) {
                    refused = QString::fromUtf8(e.what());
                }
                if (edit->isVisible())
                    edit->btCerrar()->click();
                return;
            }
    });
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acEditarConc")));
    fd::processEvents();
    EXPECT_EQ(refused, QString());
    EXPECT_EQ(caption, QStringLiteral("Concepto"));
    EXPECT_EQ(tercero, QStringLiteral("BANCO DE BOGOTA"));
    EXPECT_EQ(planillas, QStringLiteral("-- Ninguna Planilla --"));
    EXPECT_TRUE(contable);
    EXPECT_EQ(conceptos->FieldByName(QStringLiteral("NombreConc"))->AsString(), QStringLiteral("LIBRANZA BANCARIA"));

    // A new payroll type opens empty, fortnightly.
    QString frecuencia;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* edit = w->isVisible() ? w->findChild<CatalogEditorForm*>() : nullptr) {
                frecuencia = edit->tbRegistro()->FieldByName(QStringLiteral("Frecuencia"))->AsString();
                edit->btCerrar()->click();
                return;
            }
    });
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acNuevoTNom")));
    fd::processEvents();
    EXPECT_EQ(frecuencia, QStringLiteral("3"));

    // An occasional earning's formula, and its account formula from the template.
    tabs->setCurrentIndex(1);
    fd::processEvents();
    ASSERT_TRUE(conceptos->Locate(QStringLiteral("ConceptoId"), 103));
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acFormula")));
    fd::processEvents();
    TfrmBase* proc = demo.main->activeForm();
    ASSERT_NE(proc, nullptr);
    EXPECT_EQ(proc->Caption(), QStringLiteral("HORAS EXTRAS DIURNAS"));
    auto* formula = fd::find<CodeEditor>(proc, QStringLiteral("fsFormula"));
    EXPECT_TRUE(formula->text().contains(QStringLiteral("Año de 360 días")));
    ASSERT_TRUE(fd::trigger(proc, QStringLiteral("acValidar")));
    EXPECT_EQ(formula->message(), QStringLiteral("La rutina ha sido validada. No presenta errores."));
    ASSERT_TRUE(fd::trigger(proc, QStringLiteral("acCancelar")));
    fd::processEvents();
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acProcCta")));
    fd::processEvents();
    TfrmBase* cuenta = demo.main->activeForm();
    ASSERT_NE(cuenta, nullptr);
    EXPECT_EQ(fd::find<CodeEditor>(cuenta, QStringLiteral("fsFormula"))->lines().first(), QStringLiteral("begin"));
    ASSERT_TRUE(fd::trigger(cuenta, QStringLiteral("acAceptar")));
    fd::processEvents();
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();

    tabs->setCurrentIndex(2);
    tree->setFocusedNode(tree->topNode(0)->childNode(1));
    fd::processEvents();
    EXPECT_EQ(tree->topNode(0)->childNode(1)->Caption(), QStringLiteral("NOMINA ASISTENCIAL - (Quincenal)"));
    EXPECT_EQ(conceptos->RecordCount(), 2);
}

} // namespace
