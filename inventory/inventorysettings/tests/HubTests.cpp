// "Parámetros Inventario": the module's options in the bar, grouped as the server lists
// them, and the option chosen docked beside it with its code.
#include "inventory/inventorysettings/tests/InventorySettingsFixture.h"

#include "platform/widgets/NavBar.h"
#include "platform/widgets/PageControl.h"

#include <QLabel>
#include <QPointer>

namespace inv {
namespace {

QByteArray opciones(const QList<QVariantList>& rows)
{
    return Reply().table("result", {"ItemId:I", "GrupoOpc", "NombreItem", "CodigoItem:S10", "bplFile", "FormClass"}, rows);
}

class Hub : public InventorySettingsFixture {};

TEST_F(Hub, OptionsFormGroupsInOrderAndAClickDocksTheOptionsFormAlone)
{
    reply("TConsole.getOpcionesProgXCod",
          opciones({{3, "A", "Grupos de Productos", "GRP", kLibrary, "TfrmInventorySettingsGrup"},
                    {1, "A", "Bodegas", "BOD", kLibrary, "TfrmInventorySettingsBode"},
                    {2, "B", "Familias de Productos", "FAM", kLibrary, "TfrmInventorySettingsFaml"},
                    {0, "X", "Oculta", "OCU", kLibrary, "TfrmInventorySettingsBode"}}));
    reply("TInventar.getBodegas", Reply().table("result", kBodegaCols, {bodega(3, "B03", "PRINCIPAL")}));
    reply("TInventar.getFamilias", Reply().table("result", kFamiliaCols, {familia(1, "MED", "MEDICAMENTOS")}));
    TfrmBase* hub = open(QStringLiteral("TfrmInventorySettingsView"));
    ASSERT_TRUE(hub);
    EXPECT_EQ(hub->Caption(), QString::fromUtf8("Parámetros Inventario"));
    EXPECT_EQ(lastParams("TConsole.getOpcionesProgXCod"), QStringList{"CodigoProg=INVENTORYSETTINGS.BPL"});
    auto* bar = find<NavBar>(hub, QStringLiteral("nbOpcion"));
    auto* pages = find<PageControl>(hub, QStringLiteral("pcPrograma"));
    EXPECT_EQ(bar->groupCaptions(), (QStringList{"A", "B", "A"}));
    EXPECT_EQ(bar->findItem(0), nullptr);
    EXPECT_EQ(pages->count(), 1);

    fd::click(bar->findItem(1));
    fd::processEvents();
    const auto* bode = request(QStringLiteral("TfrmInventorySettingsBode"));
    ASSERT_TRUE(bode && bode->form);
    EXPECT_EQ(bode->params, QStringList{"OpcionId=BOD"});
    EXPECT_EQ(pages->currentWidget(), bode->form.data());
    QPointer<TfrmBase> first = bode->form;

    fd::click(bar->findItem(2));
    fd::processEvents();
    EXPECT_TRUE(first.isNull());
    const auto* faml = request(QStringLiteral("TfrmInventorySettingsFaml"));
    ASSERT_TRUE(faml && faml->form);
    EXPECT_EQ(faml->params, QStringList{"OpcionId=FAM"});
    EXPECT_EQ(pages->count(), 2);
    EXPECT_TRUE(bar->findItem(2)->font().bold());
    EXPECT_FALSE(bar->findItem(1)->font().bold());
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

TEST_F(Hub, WithoutOptionsTheStartPageAsksForAChoice)
{
    reply("TConsole.getOpcionesProgXCod", opciones({{0, "X", "Oculta", "OCU", kLibrary, "TfrmInventorySettingsBode"}}));
    TfrmBase* hub = open(QStringLiteral("TfrmInventorySettingsView"));
    ASSERT_TRUE(hub);
    EXPECT_EQ(find<NavBar>(hub, QStringLiteral("nbOpcion"))->itemCount(), 0);
    EXPECT_EQ(find<QLabel>(hub, QStringLiteral("pnInicio"))->text(),
              QString::fromUtf8("Seleccione del menú la opción que desea consultar / modificar"));
}

} // namespace
} // namespace inv
