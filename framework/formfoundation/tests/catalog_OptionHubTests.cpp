// A settings hub reloading its options: the bar shows what this reply lists, so a reply
// that lists none leaves the bar empty, never the options of the load before.
#include "framework/formfoundation/catalog/OptionHubForm.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/NavBar.h"
#include "testing/moduletest/ModuleFixture.h"

#include <gtest/gtest.h>

namespace {

using formdriver::Reply;

const OptionHubSpec kHubTest{.formClass = "TfrmOptionHubTest", .caption = "Parámetros de prueba", .program = "HUBTEST.BPL"};
QUORLA_REGISTER_OPTION_HUB(kHubTest);

QByteArray hubOptions(const QList<QVariantList>& rows)
{
    return Reply().table(QStringLiteral("result"),
                         {"ItemId:I", "GrupoOpc", "NombreItem", "CodigoItem:S10", "bplFile", "FormClass"}, rows);
}

class OptionHubTest : public moduletest::ModuleFixture {
protected:
    void SetUp() override
    {
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S"));
    }
};

TEST_F(OptionHubTest, AReloadThatListsNoOptionsLeavesTheBarEmpty)
{
    reply("TConsole.getOpcionesProgXCod", hubOptions({{1, "X", "Uno", "UNO", "HUBTEST.BPL", "TfrmHubTestOpc"},
                                                    {2, "X", "Dos", "DOS", "HUBTEST.BPL", "TfrmHubTestOpc"}}));
    auto* hub = dynamic_cast<OptionHubForm*>(open(QStringLiteral("TfrmOptionHubTest")));
    ASSERT_TRUE(hub);
    ASSERT_EQ(hub->nbOpcion->itemCount(), 2);

    reply("TConsole.getOpcionesProgXCod", Reply().value("Mensaje", "sin opciones"));
    StringList params;
    hub->doUpdateForm(params);
    EXPECT_EQ(calls("TConsole.getOpcionesProgXCod").size(), 2);
    EXPECT_EQ(hub->nbOpcion->itemCount(), 0);
    EXPECT_EQ(hub->nbOpcion->groupCount(), 0);

    // The next reply that lists them shows them again.
    reply("TConsole.getOpcionesProgXCod", hubOptions({{2, "X", "Dos", "DOS", "HUBTEST.BPL", "TfrmHubTestOpc"}}));
    hub->doUpdateForm(params);
    EXPECT_EQ(hub->nbOpcion->itemCount(), 1);
}

} // namespace
