// The start view "Parámetros Generales": the module's options as the server lists
// them, grouped in the bar, and the one option form docked beside it.
#include "framework/formfoundation/FormHost.h"
#include "admin/generalsettings/tests/GeneralSettingsFixture.h"

#include "platform/widgets/NavBar.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QLabel>
#include <QPointer>
#include <QSplitter>

namespace gs {
namespace {

QByteArray opciones(const QList<QVariantList>& rows)
{
    return Reply().table(QStringLiteral("result"),
                         {"ItemId:I", "GrupoOpc", "NombreItem", "CodigoItem:S10", "bplFile", "FormClass"}, rows);
}

class StartView : public GeneralSettingsFixture {
protected:
    struct View {
        TfrmBase* form;
        NavBar* nbOpcion;
        PageControl* pcPrograma;
    };
    View openView()
    {
        TfrmBase* form = open(QStringLiteral("TfrmGeneralSettingsView"));
        return {form, find<NavBar>(form, QStringLiteral("nbOpcion")), find<PageControl>(form, QStringLiteral("pcPrograma"))};
    }
    static QStringList items(NavBar* bar)
    {
        QStringList out;
        for (int g = 0; g < bar->groupCount(); ++g)
            for (NavBarItem* i : bar->group(g)->items())
                out << bar->group(g)->Caption() + QLatin1Char('/') + QString::number(i->Tag()) + QLatin1Char(':') +
                           i->Caption();
        return out;
    }
};

TEST_F(StartView, OptionsAreGroupedInItemOrderAndRowsWithoutIdAreLeftOut)
{
    reply("TConsole.getOpcionesProgXCod",
          opciones({{3, "X", "Tres", "TRE", kLibrary, "TfrmGeneralSettingsOcup"},
                    {1, "X", "Uno", "UNO", kLibrary, "TfrmGeneralSettingsOcup"},
                    {2, "Y", "Dos", "DOS", kLibrary, "TfrmGeneralSettingsOcup"},
                    {0, "Z", "Cero", "CER", kLibrary, "TfrmGeneralSettingsOcup"}}));
    View view = openView();
    EXPECT_EQ(view.form->Caption(), QStringLiteral("Parámetros Generales"));
    EXPECT_EQ(lastParams("TConsole.getOpcionesProgXCod"), QStringList{"CodigoProg=GENERALSETTINGS.BPL"});
    EXPECT_EQ(view.nbOpcion->groupCaptions(), (QStringList{"X", "Y", "X"}));
    EXPECT_EQ(items(view.nbOpcion), (QStringList{"X/1:Uno", "Y/2:Dos", "X/3:Tres"}));
    EXPECT_EQ(view.nbOpcion->findItem(0), nullptr);

    // The start page alone, without tabs or tool bar; the bar is 240 pixels wide.
    EXPECT_EQ(view.pcPrograma->count(), 1);
    EXPECT_FALSE(view.pcPrograma->tabsVisible());
    EXPECT_FALSE(find<ToolBar>(view.form, QStringLiteral("tbMenu"))->isVisible());
    EXPECT_EQ(find<QSplitter>(view.form, QStringLiteral("spMenu"))->sizes().value(0), 240);
    EXPECT_EQ(find<QLabel>(view.form, QStringLiteral("pnInicio"))->text(),
              QStringLiteral("Seleccione del menú la opción que desea consultar / modificar"));
}

// An option with no group before any group still shows, in a group without caption.
TEST_F(StartView, AnOptionWithoutGroupBeforeAnyGroupIsNotHidden)
{
    reply("TConsole.getOpcionesProgXCod",
          opciones({{1, "", "Suelta", "SUE", kLibrary, "TfrmGeneralSettingsOcup"},
                    {2, "X", "Dos", "DOS", kLibrary, "TfrmGeneralSettingsOcup"}}));
    View view = openView();
    EXPECT_EQ(items(view.nbOpcion), (QStringList{"/1:Suelta", "X/2:Dos"}));
}

TEST_F(StartView, AnOptionDocksItsFormAndAgainFreesItBeforeTheNewOneAsksTheServer)
{
    reply("TConsole.getOpcionesProgXCod",
          opciones({{1, "Tablas", "Ciudades", "CIU", kLibrary, "TfrmGeneralSettingsCiud"},
                    {2, "Tablas", "Ocupaciones", "OCP", "GENERALSETTINGSOCP", "TfrmGeneralSettingsOcup"}}));
    reply("TConsole.getOcupaciones",
          Reply().table("result", {"OcupacId:I", "CodigoOcup:S10", "NombreOcup"}, {{1, "0110", "OFICIALES"}}));
    reply("TConsole.getCiudades", Reply().table("result", kCiudadCols, {medellin()}));
    View view = openView();

    fd::click(view.nbOpcion->findItem(2));
    fd::processEvents();
    const auto* first = request("TfrmGeneralSettingsOcup");
    ASSERT_TRUE(first && first->form);
    EXPECT_EQ(first->library, QStringLiteral("GENERALSETTINGSOCP"));
    EXPECT_EQ(first->params, QStringList{"OpcionId=OCP"});
    EXPECT_FALSE(first->hasFinish);
    EXPECT_EQ(view.pcPrograma->currentWidget(), first->form.data());
    EXPECT_TRUE(view.nbOpcion->findItem(2)->font().bold());

    QPointer<TfrmBase> firstForm = first->form;
    int requestsWhenFreed = -1;
    QObject::connect(firstForm.data(), &QObject::destroyed, [&] { requestsWhenFreed = server.requestCount(); });
    const int listCalls = calls("TConsole.getOcupaciones").size();

    fd::click(view.nbOpcion->findItem(2));
    fd::processEvents();
    EXPECT_TRUE(firstForm.isNull());
    const auto* second = request("TfrmGeneralSettingsOcup");
    ASSERT_TRUE(second && second->form);
    EXPECT_EQ(view.pcPrograma->count(), 2);   // the start page and the one option form
    ASSERT_EQ(calls("TConsole.getOcupaciones").size(), listCalls + 1);
    // The first form was gone before the server received the second form's list call.
    const QList<StandInRequest> all = server.requests();
    int secondCall = -1;
    for (int i = 0; i < all.size(); ++i)
        if (all[i].classMethod() == QLatin1String("TConsole.getOcupaciones"))
            secondCall = i;
    ASSERT_GE(requestsWhenFreed, 0);
    EXPECT_LE(requestsWhenFreed, secondCall);

    // The next option replaces it and takes the highlight.
    fd::click(view.nbOpcion->findItem(1));
    fd::processEvents();
    EXPECT_EQ(view.pcPrograma->count(), 2);
    EXPECT_EQ(view.pcPrograma->currentWidget(), request("TfrmGeneralSettingsCiud")->form.data());
    EXPECT_FALSE(view.nbOpcion->findItem(2)->font().bold());
    EXPECT_TRUE(view.nbOpcion->findItem(1)->font().bold());
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

// An option naming a form the module does not have says so plainly; the bar stays.
TEST_F(StartView, AnOptionWithAnUnknownFormSaysItIsMissing)
{
    reply("TConsole.getOpcionesProgXCod",
          opciones({{1, "General", "Parámetros Viejos", "PRV", kLibrary, "TfrmGeneralSettingsPrmV"}}));
    View view = openView();
    fd::click(view.nbOpcion->findItem(1));
    fd::processEvents();
    EXPECT_EQ(view.pcPrograma->count(), 1);
    ASSERT_FALSE(messages.texts().isEmpty());
    // A plain sentence for the user; the class goes to the log only.
    EXPECT_EQ(messages.texts().last(), FormUnavailable::plainMessage()) << s(messages.texts().last());
    EXPECT_EQ(view.nbOpcion->itemCount(), 1);
}

} // namespace
} // namespace gs
