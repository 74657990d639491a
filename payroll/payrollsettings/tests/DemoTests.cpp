// What a newcomer sees with scripts/run --standin: "Parámetros Nómina" opened from the
// ribbon against the demo replies, each option docked with its sample rows, and a
// contract type's documents.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/NavBar.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(PayrollSettingsDemo, TheViewOpensFromTheRibbonAndEveryOptionShowsItsRows)
{
    moduletest::DemoProgram demo({QStringLiteral("PayrollSettings.bpl")}, {QStringLiteral("payroll")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(3165);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Parámetros Nómina"));
    fd::click(item);
    fd::processEvents();
    TfrmBase* view = demo.main->activeForm();
    ASSERT_NE(view, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(view->Caption(), QStringLiteral("Parámetros Nómina"));
    auto* bar = fd::find<NavBar>(view, QStringLiteral("nbOpcion"));
    auto* pages = fd::find<PageControl>(view, QStringLiteral("pcPrograma"));
    EXPECT_EQ(bar->groupCaptions(), (QStringList{"Tablas Generales", "Novedades", "Contratación", "Liquidación"}));

    const struct {
        int itemId;
        const char* caption;
        int rows;
    } cases[] = {{1, "Bancos", 3},
                 {2, "Causales de Retiro", 2},
                 {3, "Firmas de Paz y Salvo", 2},
                 {10, "Motivos Ausencia", 3},
                 {20, "Centro de Trabajo", 2},
                 {21, "Actividades económica para el Sistema General de Riesgos Laborales", 2},
                 {22, "Empleos Ley 785 / 2005", 3},
                 {23, "Tipos de Contratos", 3},
                 {31, "Parámetros Anuales", 3},
                 {32, "Tipos de Planilla", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.itemId);
        ASSERT_NE(bar->findItem(c.itemId), nullptr);
        fd::click(bar->findItem(c.itemId));
        fd::processEvents();
        auto* list = dynamic_cast<CatalogListForm*>(pages->currentWidget());
        ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
        EXPECT_EQ(list->Caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(list->tbDatos()->RecordCount(), c.rows);
    }

    // The general parameters: the company's one record docked.
    ASSERT_NE(bar->findItem(30), nullptr);
    fd::click(bar->findItem(30));
    fd::processEvents();
    auto* parm = dynamic_cast<TfrmBase*>(pages->currentWidget());
    ASSERT_NE(parm, nullptr);
    EXPECT_EQ(parm->Caption(), QStringLiteral("Parámetros Generales Nómina"));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();

    // The first contract type's documents open as a tab of their own.
    fd::click(bar->findItem(23));
    fd::processEvents();
    auto* types = dynamic_cast<CatalogListForm*>(pages->currentWidget());
    ASSERT_NE(types, nullptr);
    ASSERT_TRUE(types->tvDatos->focusRecNo(1));
    types->updateActions();
    ASSERT_TRUE(fd::trigger(types, QStringLiteral("acDocumentos")));
    fd::processEvents();
    auto* docs = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(docs, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(docs->Caption(), QStringLiteral("Documentos de Vinculación"));
    EXPECT_EQ(docs->tbDatos()->RecordCount(), 3);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

} // namespace
