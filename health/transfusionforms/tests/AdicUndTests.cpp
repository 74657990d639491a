// The reserved units a unit is picked from: only the ones the server allows may be
// chosen, the choice is confirmed, and the new line goes back to the monitor.
#include "health/transfusionforms/tests/TransfusionFormsFixture.h"

#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"

#include <QPointer>

namespace trf {
namespace {

class AdicUnd : public TransfusionFormsFixture {
protected:
    TfrmBase* openUnits(const QList<QVariantMap>& rows, const QStringList& lines = {"HistoriaId=12", "SedeId=4", "IngresoId=1520"})
    {
        reply("TTransfusiones.GetReservasUnd", Reply().member("result", rowsJson(kReservaColumns, rows)));
        reply("TTransfusiones.getAdicionaReservIng", lineaGuardada(linea(12, 3, 2, "AC", "PC")));
        return open(kAdicUnd, lines);
    }
};

TEST_F(AdicUnd, OnlyAUnitTheServerAllowsCanBeSelected)
{
    TfrmBase* f = openUnits({reserva(7, "U-0012", "S"), reserva(8, "U-0013", "N")});
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(f->Caption(), QStringLiteral("Unidades Disponibles"));
    EXPECT_EQ(lastParams("TTransfusiones.GetReservasUnd"), (QStringList{"HistoriaId=12", "SedeId=4", "IngresoId=1520"}));
    auto* grid = at<GridView>(f, "tvEvolucion");
    focusCell(grid, 1);
    EXPECT_FALSE(enabled(f, QStringLiteral("acSeleccionar")));
    focusCell(grid, 0);
    EXPECT_TRUE(enabled(f, QStringLiteral("acSeleccionar")));

    // No: nothing asked, the dialog stays.
    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(f, QStringLiteral("acSeleccionar")));
    EXPECT_EQ(messages.texts().value(0), QStringLiteral("Confirma que desea adicionar la unidad U-0012 ?"));
    EXPECT_TRUE(calls("TTransfusiones.getAdicionaReservIng").isEmpty());
    EXPECT_TRUE(f->isVisible());

    // A server error keeps it open with nothing handed back.
    reply("TTransfusiones.getAdicionaReservIng", Reply().value("exception", "unidad ya asignada"));
    messages.answerDialog(mrYes);
    EXPECT_ANY_THROW(action(f, QStringLiteral("acSeleccionar"))->execute());
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(results(kAdicUnd).isEmpty());

    reply("TTransfusiones.getAdicionaReservIng", lineaGuardada(linea(12, 3, 2, "AC", "PC")));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(f, QStringLiteral("acSeleccionar")));
    EXPECT_EQ(lastParams("TTransfusiones.getAdicionaReservIng"),
              (QStringList{"IngresoId=1520", "SolicitaId=12", "ItemId=2", "ComponentId=3", "UnidadId=7"}));
    EXPECT_EQ(results(kAdicUnd), (QStringList{"Unidades", "Operacion=0"}));
}

// A unit the server added is never added twice: a monitor that then fails to take it has
// its error shown, and the list closes all the same.
TEST_F(AdicUnd, AUnitAddedClosesTheListEvenWhenItsOpenerFailsToTakeIt)
{
    QPointer<TfrmBase> f = openUnits({reserva(7, "U-0012", "S")});
    ASSERT_NE(f, nullptr);
    f->doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("Sin conexión")); };
    focusCell(at<GridView>(f, "tvEvolucion"), 0);
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(f, QStringLiteral("acSeleccionar")));
    fd::processEvents();
    EXPECT_EQ(calls("TTransfusiones.getAdicionaReservIng").size(), 1);
    EXPECT_EQ(messages.texts().last(), QStringLiteral("Server Error: Sin conexión"));
    EXPECT_TRUE(!f || !f->isVisible());
}

TEST_F(AdicUnd, AnEmptyListSelectsNothingAndMissingLinesAreSentAs0)
{
    TfrmBase* f = openUnits({}, {"HistoriaId=abc"});
    EXPECT_EQ(lastParams("TTransfusiones.GetReservasUnd"), (QStringList{"HistoriaId=0", "SedeId=0", "IngresoId=0"}));
    EXPECT_FALSE(enabled(f, QStringLiteral("acSeleccionar")));
}

} // namespace
} // namespace trf
