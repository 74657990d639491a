// What a newcomer sees of the designers with scripts/run --standin: the demo process's
// form opened in the form designer with its controls and script, the server routine
// opened from its list with its stored code, each passing the check, and the stored
// template of a report that the report designer reads.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CodeEditor.h"
#include "platform/widgets/RibbonBar.h"
#include "platform/widgets/TreeList.h"
#include "platform/widgets/formdesigner/DesignSurface.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

class DesignerDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(demo.signIn());
        QToolButton* item = demo.main->ribbon()->findItem(3361);
        ASSERT_NE(item, nullptr);
        fd::click(item);
        fd::processEvents();
        view = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
        ASSERT_NE(view, nullptr) << texts();
        TreeList* arbol = fd::find<TreeList>(view, QStringLiteral("tvCarpetas"));
        ASSERT_TRUE(arbol);
        for (TreeListNode* n : arbol->allNodes())
            if (n->Caption() == QStringLiteral("TES - TESORERIA"))
                arbol->setFocusedNode(n);
        fd::processEvents();
        ASSERT_TRUE(view->tbDatos()->Locate(QStringLiteral("CodigoProc"), QStringLiteral("PRC01")));
        view->acManager->updateNow();
    }
    // The component list the view's action opens, on its first row.
    CatalogListForm* list(const char* AAction)
    {
        if (!fd::trigger(view, QLatin1String(AAction)))
            return nullptr;
        fd::processEvents();
        auto* l = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
        if (l)
            l->acManager->updateNow();
        return l;
    }
    std::string texts() const { return demo.messages.texts().join('\n').toStdString(); }

    moduletest::DemoProgram demo{{QStringLiteral("ProcessDefinitions.bpl")}, {QStringLiteral("process")}};
    CatalogListForm* view = nullptr;
};

TEST_F(DesignerDemo, TheFormOpensInTheDesignerWithItsControlsAndAScriptThatPassesTheCheck)
{
    CatalogListForm* formas = list("acForma");
    ASSERT_NE(formas, nullptr) << texts();
    ASSERT_TRUE(fd::trigger(formas, QStringLiteral("acDiseno"))) << texts();
    fd::processEvents();
    TfrmBase* frmd = demo.main->activeForm();
    ASSERT_NE(frmd, nullptr) << texts();
    auto* surface = fd::find<formdesigner::DesignSurface>(frmd, QStringLiteral("sfFormulario"));
    ASSERT_NE(surface, nullptr) << texts();
    EXPECT_EQ(surface->controls().size(), 10);
    EXPECT_EQ(surface->eventBindings(), QStringList{"btAprobar.OnClick=Aprobar"});
    ASSERT_TRUE(fd::trigger(frmd, QStringLiteral("acValidar")));
    auto* editor = fd::find<CodeEditor>(frmd, QStringLiteral("fsFormula"));
    EXPECT_EQ(editor->message(), QStringLiteral("La rutina ha sido validada. No presenta errores."));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << texts();
}

TEST_F(DesignerDemo, TheRoutineOpensWithItsCodeThatPassesTheCheck)
{
    CatalogListForm* rutinas = list("acRutinas");
    ASSERT_NE(rutinas, nullptr) << texts();
    ASSERT_TRUE(fd::trigger(rutinas, QStringLiteral("acCodigo")));
    fd::processEvents();
    TfrmBase* serv = demo.main->activeForm();
    ASSERT_NE(serv, nullptr) << texts();
    auto* editor = fd::find<CodeEditor>(serv, QStringLiteral("fsFormula"));
    ASSERT_NE(editor, nullptr) << texts();
    EXPECT_TRUE(editor->text().contains(QStringLiteral("OpenQuery"))) << editor->text().toStdString();
    ASSERT_TRUE(fd::trigger(serv, QStringLiteral("acValidar")));
    EXPECT_EQ(editor->message(), QStringLiteral("La rutina ha sido validada. No presenta errores."));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << texts();
}

TEST_F(DesignerDemo, TheReportsTemplateIsReadForTheDesigner)
{
    CatalogListForm* informes = list("acInforme");
    ASSERT_NE(informes, nullptr) << texts();
    // Headless, the designer does not show: the template is fetched and read.
    ASSERT_TRUE(fd::trigger(informes, QStringLiteral("acDiseno"))) << texts();
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << texts();
}

} // namespace
