// The module's entry form: the options the server lists, grouped in the bar, and
// the one option form docked at a time.
#include "framework/formfoundation/FormHost.h"
#include "health/healthsettings/tests/HealthSettingsFixture.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "platform/widgets/NavBar.h"
#include "platform/widgets/PageControl.h"

#include <QLabel>

namespace hs {
namespace {

// An option form that asks the server for its list when it is made, as every list does.
class TfrmEntryProbe : public TfrmBase {
public:
    using TfrmBase::TfrmBase;
    void doCreateForm(StringList& p) override
    {
        opcion = p.values(QStringLiteral("OpcionId"));
        setCaption(QStringLiteral("Sonda ") + opcion);
        TTCPClientCall call(*dmData()->getConexion(QStringLiteral("client")), QStringLiteral("getSonda"),
                            QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("OpcionId"), opcion);
        call->ExecuteUpdate();
    }
    QString opcion;
};
QUORLA_REGISTER_FORM(TfrmEntryProbe);

QByteArray opciones(const QList<QVariantList>& rows)
{
    return Reply().table(QStringLiteral("result"),
                         {"ItemId:I", "GrupoOpc", "NombreItem", "CodigoItem:S10", "bplFile", "FormClass"}, rows);
}

class EntryForm : public HealthSettingsFixture {
protected:
    void SetUp() override
    {
        HealthSettingsFixture::SetUp();
        reply(QStringLiteral("THospital.getSonda"), Reply().value(QStringLiteral("result"), 0));
    }
    // The module's forms are reached by name only: the test does not link the module.
    struct View {
        TfrmBase* form;
        NavBar* nbOpcion;
        PageControl* pcPrograma;
        TabSheet* tsInicio;
    };
    View openView()
    {
        TfrmBase* form = open(QStringLiteral("TfrmHealthSettingsView"));
        return {form, find<NavBar>(form, QStringLiteral("nbOpcion")), find<PageControl>(form, QStringLiteral("pcPrograma")),
                find<TabSheet>(form, QStringLiteral("tsInicio"))};
    }
};

TEST_F(EntryForm, GroupsFollowItemOrderAndSkipRowsWithoutId)
{
    reply(QStringLiteral("TConsole.getOpcionesProgXCod"),
          opciones({{3, "Camas", "Camas UCI", "CMU", kLibrary, "TfrmEntryProbe"},
                    {1, "Camas", "Camas", "CMA", kLibrary, "TfrmEntryProbe"},
                    {2, "Sedes", "Sedes", "SDE", kLibrary, "TfrmEntryProbe"},
                    {0, "X", "Oculta", "XXX", kLibrary, "TfrmEntryProbe"},
                    {4, "Camas", "Tipos de Cama", "TCM", kLibrary, "TfrmEntryProbe"}}));
    View view = openView();

    EXPECT_EQ(view.form->Caption(), QStringLiteral("Parámetros Gestión Salud"));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getOpcionesProgXCod")), QStringList{"CodigoProg=HEALTHSETTINGS.BPL"});
    EXPECT_EQ(view.nbOpcion->groupCaptions(), (QStringList{"Camas", "Sedes", "Camas"}));
    ASSERT_EQ(view.nbOpcion->itemCount(), 4);
    QStringList captions;
    for (int g = 0; g < view.nbOpcion->groupCount(); ++g)
        for (NavBarItem* i : view.nbOpcion->group(g)->items())
            captions << QString::number(i->Tag()) + QLatin1Char(':') + i->Caption();
    EXPECT_EQ(captions, (QStringList{"1:Camas", "2:Sedes", "3:Camas UCI", "4:Tipos de Cama"}));
    EXPECT_EQ(view.nbOpcion->findItem(0), nullptr);
    for (auto* body : view.nbOpcion->findChildren<QWidget*>(QStringLiteral("nbGroupBody")))
        EXPECT_EQ(body->palette().color(QPalette::Window), QColor(Qt::white));

    // Nothing docked yet: the start page shows what to do.
    EXPECT_EQ(view.pcPrograma->count(), 1);
    EXPECT_EQ(view.tsInicio->Caption(), QStringLiteral("Inicio"));
    EXPECT_EQ(find<QLabel>(view.tsInicio, QStringLiteral("pnInicio"))->text(),
              QStringLiteral("Seleccione del menú la opción que desea consultar / modificar"));
}

TEST_F(EntryForm, AnOptionDocksItsFormAndTheNextFreesItFirst)
{
    reply(QStringLiteral("TConsole.getOpcionesProgXCod"),
          opciones({{1, "Camas", "Camas", "CMA", kLibrary, "TfrmEntryProbe"},
                    {2, "Sedes", "Sedes", "SDE", "HEALTHSETTINGSSDE", "TfrmEntryProbe"}}));
    View view = openView();

    fd::click(view.nbOpcion->findItem(2));
    fd::processEvents();
    const auto* first = request(QStringLiteral("TfrmEntryProbe"));
    ASSERT_TRUE(first && first->form);
    EXPECT_EQ(first->params, QStringList{"OpcionId=SDE"});
    EXPECT_EQ(first->library, QStringLiteral("HEALTHSETTINGSSDE"));
    EXPECT_FALSE(first->hasFinish);
    QPointer<TfrmBase> firstForm = first->form;
        EXPECT_EQ(view.pcPrograma->currentWidget(), firstForm.data());
        EXPECT_TRUE(view.nbOpcion->findItem(2)->font().bold());

    int requestsWhenFreed = -1;
    QObject::connect(firstForm.data(), &QObject::destroyed, [&] { requestsWhenFreed = server.requestCount(); });

    fd::click(view.nbOpcion->findItem(1));
    fd::processEvents();
    EXPECT_TRUE(firstForm.isNull());
    const auto* second = request(QStringLiteral("TfrmEntryProbe"));
    ASSERT_TRUE(second && second->form);
    EXPECT_EQ(second->params, QStringList{"OpcionId=CMA"});
    EXPECT_EQ(view.pcPrograma->currentWidget(), second->form.data());
    EXPECT_EQ(view.pcPrograma->count(), 2);   // "Inicio" and the one option form
    EXPECT_FALSE(view.nbOpcion->findItem(2)->font().bold());
    EXPECT_TRUE(view.nbOpcion->findItem(1)->font().bold());

    // The first form was gone before the server saw the second form's call.
    const QList<StandInRequest> all = server.requests();
    int secondCall = -1;
    for (int i = 0; i < all.size(); ++i)
        if (all[i].classMethod() == QLatin1String("THospital.getSonda") && all[i].param("OpcionId") == "CMA")
            secondCall = i;
    ASSERT_GE(secondCall, 0);
    ASSERT_GE(requestsWhenFreed, 0);
    EXPECT_LE(requestsWhenFreed, secondCall);
}

TEST_F(EntryForm, AnOptionWhoseFormCannotBeMadeShowsWhyAndKeepsTheBar)
{
    reply(QStringLiteral("TConsole.getOpcionesProgXCod"),
          opciones({{1, "Camas", "Camas", "CMA", kLibrary, "TfrmNoExisteEnElModulo"}}));
    View view = openView();
    fd::click(view.nbOpcion->findItem(1));
    fd::processEvents();
        EXPECT_EQ(view.pcPrograma->count(), 1);
    ASSERT_FALSE(messages.texts().isEmpty());
    // A plain sentence for the user; the class goes to the log only.
    EXPECT_EQ(messages.texts().last(), FormUnavailable::plainMessage()) << s(messages.texts().last());
}

} // namespace
} // namespace hs
