// What a newcomer sees with scripts/run --standin: the program against the stand-in
// serving the shell's and the health demo fixtures, the programmes and the care routes
// opened from the "Catálogos" drop-down of the ribbon, and a programme's services.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

CatalogListForm* openFromCatalogues(TfrmMain* main, const QString& caption)
{
    QToolButton* catalogos = main->ribbon()->findItem(402);
    if (!catalogos || !catalogos->menu())
        return nullptr;
    for (QAction* a : catalogos->menu()->actions())
        if (a->text() == caption) {
            a->trigger();
            fd::processEvents();
            return dynamic_cast<CatalogListForm*>(main->activeForm());
        }
    return nullptr;
}

TEST(DemoFixtures, ProgrammesAndCareRoutesOpenFromTheCataloguesMenuWithTheirRows)
{
    moduletest::DemoProgram demo({QStringLiteral("PreventionPrograms.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmMain* main = demo.main.get();

    CatalogListForm* programas = openFromCatalogues(main, QStringLiteral("Programas de P y P"));
    ASSERT_NE(programas, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(programas->Caption(), QStringLiteral("Programas de P y P"));
    EXPECT_EQ(programas->tbDatos()->RecordCount(), 5);

    programas->detailAction(QStringLiteral("acServicios"))->execute();
    fd::processEvents();
    auto* servicios = dynamic_cast<CatalogListForm*>(main->activeForm());
    ASSERT_NE(servicios, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(servicios->Caption(), QStringLiteral("Servicios x Programa"));
    EXPECT_EQ(servicios->tbDatos()->RecordCount(), 3);

    CatalogListForm* rutas = openFromCatalogues(main, QStringLiteral("Rutas Integrales (RIAS)"));
    ASSERT_NE(rutas, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(rutas->Caption(), QStringLiteral("Rutas Integrales (RIAS)"));
    EXPECT_EQ(rutas->tbDatos()->RecordCount(), 2);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

} // namespace
