// What a newcomer sees with scripts/run --standin: the contract list opened from the
// ribbon against the demo replies, a contract's editor, its tariff manual and its goals.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QLabel>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(HealthContractsDemo, TheContractListOpensFromTheRibbonWithItsEditorManualAndGoals)
{
    moduletest::DemoProgram demo({QStringLiteral("HealthContracts.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(412);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Contratos de Salud"));
    fd::click(item);
    fd::processEvents();
    auto* list = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(list->Caption(), QStringLiteral("Contratos de Salud"));
    ASSERT_EQ(list->tbDatos()->RecordCount(), 3);
    list->acManager->updateNow();

    fd::whenModal([&](QWidget* modal) {
        ASSERT_TRUE(modal);
        auto* editor = modal->findChild<TfrmBase*>();
        ASSERT_TRUE(editor);
        EXPECT_EQ(fd::find<TextEdit>(editor, QStringLiteral("dbContratoNro"))->text(), QStringLiteral("EV-2024-001"));
        EXPECT_EQ(fd::find<LookupComboBox>(editor, QStringLiteral("dbEntidadId"))->text(), QStringLiteral("EPS001"));
        EXPECT_EQ(fd::find<ImageComboBox>(editor, QStringLiteral("dbTarifa"))->currentText(), QStringLiteral("L01 - SOAT 2024"));
        EXPECT_EQ(fd::find<TCheckGroup>(editor, QStringLiteral("cgCobraCuota"))->Value(), QStringLiteral("S"));
        fd::clickButton(editor, QStringLiteral("btCerrar"));
    });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acEditar")));

    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acManual")));
    fd::processEvents();
    auto* manual = demo.main->findChild<CatalogListForm*>(QStringLiteral("TfrmHealthContractsLsta"));
    ASSERT_NE(manual, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(manual->Caption(), QStringLiteral("Precios L01"));
    EXPECT_EQ(manual->dataset(QStringLiteral("tbDetalle"))->RecordCount(), 6);
    EXPECT_EQ(fd::find<QLabel>(manual, QStringLiteral("lbLista"))->text(), QStringLiteral("L01 - SOAT 2024   (SOAT - 12.50 %)"));
    manual->Close();
    fd::processEvents();

    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acMetas")));
    fd::processEvents();
    auto* metas = demo.main->findChild<CatalogListForm*>(QStringLiteral("TfrmHealthContractsServ"));
    ASSERT_NE(metas, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(metas->tbDatos()->RecordCount(), 3);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

} // namespace
