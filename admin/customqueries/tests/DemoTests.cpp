// What a newcomer sees with scripts/run --standin: the query builder opened from the
// ribbon, a query chosen and run, and its result rows against the demo replies.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(CustomQueriesDemo, AQueryChosenFromTheRibbonRunsAndShowsItsRows)
{
    moduletest::DemoProgram demo({QStringLiteral("CustomQueries.bpl")}, {QStringLiteral("admin")});
    ASSERT_TRUE(demo.signIn());

    TfrmBase* builder = demo.openItem(9493, "Consultas Personalizadas");
    ASSERT_NE(builder, nullptr) << demo.messages.texts().join('\n').toStdString();
    auto* lista = fd::find<ImageComboBox>(builder, QStringLiteral("cbConsulta"));
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->Items().Count(), 3);
    lista->setItemIndex(1);
    fd::processEvents();
    auto* criterios = fd::find<GridView>(builder, QStringLiteral("tvFiltro"));
    ASSERT_TRUE(criterios);
    ASSERT_TRUE(criterios->columnByField(QStringLiteral("NOMBREPAC")));
    EXPECT_EQ(criterios->columnByField(QStringLiteral("NOMBREPAC"))->Caption(), QStringLiteral("Paciente"));

    ASSERT_TRUE(fd::trigger(builder, QStringLiteral("acEjecutar")));
    TfrmBase* result = demo.main->activeForm();
    ASSERT_NE(result, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(result->Caption(), QStringLiteral("Pacientes atendidos por ciudad"));
    auto* filas = fd::find<GridView>(result, QStringLiteral("tvDatos"));
    ASSERT_TRUE(filas);
    EXPECT_EQ(filas->recordCount(), 3);
    EXPECT_EQ(filas->columnByField(QStringLiteral("VALOR"))->Caption(), QStringLiteral("Valor Facturado"));
    EXPECT_FALSE(filas->columnByField(QStringLiteral("EmpresaId"))->Visible());
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

} // namespace
