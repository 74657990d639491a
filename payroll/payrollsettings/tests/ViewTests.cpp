// "Parámetros Nómina": the options the server lists for the module, grouped in the bar in
// item order, and the chosen option's form docked with its one line, the one before freed
// before the new one asks the server anything.
#include "payroll/payrollsettings/tests/PayrollSettingsFixture.h"

#include "platform/widgets/NavBar.h"
#include "platform/widgets/PageControl.h"

#include <QPointer>
#include <QSplitter>

namespace pstest {
namespace {

class View : public PayrollSettingsFixture {};

TEST_F(View, OptionsAreGroupedInItemOrderAndTheChosenOneIsDockedAlone)
{
    reply("TConsole.getOpcionesProgXCod",
          Reply().table("result", {"ItemId:I", "GrupoOpc", "NombreItem", "CodigoItem:S10", "bplFile", "FormClass"},
                        {{3, "A", "Causales", "RET", "PAYROLLSETTINGSRET", "TfrmPayrollSettingsCRet"},
                         {1, "A", "Bancos", "BAN", kLibrary, "TfrmPayrollSettingsBanc"},
                         {2, "B", "Centros", "CEN", "PAYROLLSETTINGSCEN", "TfrmPayrollSettingsCent"},
                         {0, "X", "Oculta", "OCU", kLibrary, "TfrmPayrollSettingsBanc"},
                         {4, "A", "Firmas", "FRM", "PAYROLLSETTINGSFRM", "TfrmPayrollSettingsFirm"}}));
    TfrmBase* view = open("TfrmPayrollSettingsView");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Caption(), QStringLiteral("Parámetros Nómina"));
    EXPECT_EQ(lastParams("TConsole.getOpcionesProgXCod"), QStringList{"CodigoProg=PAYROLLSETTINGS.BPL"});
    auto* bar = find<NavBar>(view, "nbOpcion");
    auto* pages = find<PageControl>(view, "pcPrograma");
    EXPECT_EQ(bar->groupCaptions(), (QStringList{"A", "B", "A"}));
    EXPECT_EQ(bar->findItem(0), nullptr);
    EXPECT_FALSE(pages->tabsVisible());
    EXPECT_EQ(find<QSplitter>(view, "spMenu")->sizes().value(0), 240);

    fd::click(bar->findItem(1));
    fd::processEvents();
    const auto* banks = request("TfrmPayrollSettingsBanc");
    ASSERT_TRUE(banks && banks->form);
    EXPECT_EQ(banks->library, QString::fromLatin1(kLibrary));
    EXPECT_EQ(banks->params, QStringList{"OpcionId=BAN"});
    EXPECT_EQ(pages->currentWidget(), banks->form.data());
    EXPECT_TRUE(bar->findItem(1)->font().bold());

    QPointer<TfrmBase> first = banks->form;
    int requestsWhenFreed = -1;
    QObject::connect(first.data(), &QObject::destroyed, [&] { requestsWhenFreed = server.requestCount(); });
    const int before = server.requestCount();
    fd::click(bar->findItem(2));
    fd::processEvents();
    EXPECT_TRUE(first.isNull());
    const auto* centres = request("TfrmPayrollSettingsCent");
    ASSERT_TRUE(centres && centres->form);
    EXPECT_EQ(centres->library, QStringLiteral("PAYROLLSETTINGSCEN"));
    EXPECT_EQ(centres->params, QStringList{"OpcionId=CEN"});
    EXPECT_EQ(pages->count(), 2);   // the start page and the one option form
    EXPECT_EQ(requestsWhenFreed, before);
    EXPECT_FALSE(bar->findItem(1)->font().bold());
    EXPECT_TRUE(bar->findItem(2)->font().bold());
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

} // namespace
} // namespace pstest
