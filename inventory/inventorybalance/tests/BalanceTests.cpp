// "Balance Inventarios": the periods newest first and the warehouses after "Todas las
// Bodegas" from one reply; the balance of every warehouse or of the chosen one, ordered by
// product; negative figures in the "Negative" style and zero ones blank; no period, no load;
// the combos work again after a refused load; "Movimiento" stays off.
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

using formdriver::Reply;

const QStringList kBalanceCols{"ProductoId:I", "CodigoProd:S20", "NombreProd:S120", "SaldoAnt:C", "CostoAnt:C",
                               "Entradas:C",   "CostoEnt:C",     "Salidas:C",       "CostoSal:C", "NuevoSaldo:C",
                               "CostoTotal:C", "CostoProm:C",    "CodigoFam:S10",   "NombreFam",  "CodigoGrp:S20",
                               "NombreGrp"};

QVariantList fila(int id, const QString& codigo, double saldoAnt, double entradas, double salidas)
{
    const double nuevo = saldoAnt + entradas - salidas;
    return {id, codigo, "PRODUCTO " + codigo, saldoAnt, saldoAnt * 100, entradas, entradas * 100, salidas, salidas * 100,
            nuevo, nuevo * 100, 100, "F1", "FAMILIA UNO", "01", "GRUPO UNO"};
}

class InventoryBalance : public moduletest::ModuleFixture {
protected:
    InventoryBalance() : ModuleFixture(QStringLiteral("INVENTORYBALANCE.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        periodos({{202402, "Febrero 2024"}, {202403, "Marzo 2024"}});
        reply("TInventar.getBalancePeriodo",
              Reply().table("result", kBalanceCols, {fila(2, "P20", 10, 5, 3), fila(1, "P10", 0, 0, 4)}));
        reply("TInventar.getBalancePeriodoBod", Reply().table("result", kBalanceCols, {fila(3, "P30", 1, 1, 1)}));
    }
    void periodos(const QList<QVariantList>& rows)
    {
        reply("TInventar.getPeriodosBod",
              Reply()
                  .table("result", {"PeriodoId:I", "NombrePer"}, rows)
                  .table("Bodegas", {"BodegaId:I", "CodigoBod:S10", "NombreBod"}, {{7, "B01", "PRINCIPAL"}, {9, "B02", "FARMACIA"}}));
    }
    TfrmBase* form()
    {
        TfrmBase* f = open(QStringLiteral("TfrmInventoryBalanceView"));
        EXPECT_TRUE(f);
        return f;
    }
    static QComboBox* combo(TfrmBase* f, const char* name) { return find<QComboBox>(f, QString::fromLatin1(name)); }
    static GridView* grid(TfrmBase* f) { return find<GridView>(f, QStringLiteral("tvDatos")); }
    static QStringList texts(QComboBox* c)
    {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }
};

TEST_F(InventoryBalance, ThePeriodsNewestFirstAndTheWarehousesAfterAllOfThem)
{
    TfrmBase* f = form();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Balance Inventarios"));
    EXPECT_EQ(calls("TInventar.getPeriodosBod").size(), 1);
    EXPECT_EQ(texts(combo(f, "cbPeriodoId")), (QStringList{"Marzo 2024", "Febrero 2024"}));
    EXPECT_EQ(texts(combo(f, "cbBodegaId")), (QStringList{"Todas las Bodegas", "B01 - PRINCIPAL", "B02 - FARMACIA"}));
    EXPECT_EQ(combo(f, "cbPeriodoId")->maxVisibleItems(), 18);
    ASSERT_EQ(calls("TInventar.getBalancePeriodo").size(), 1);
    EXPECT_EQ(lastParams("TInventar.getBalancePeriodo"), QStringList{"PeriodoId=202403"});
    EXPECT_TRUE(calls("TInventar.getBalancePeriodoBod").isEmpty());
    TClientDataSet* rows = grid(f)->DataSet();
    ASSERT_TRUE(rows);
    // The first row by product is focused.
    EXPECT_EQ(rows->FieldByName(QStringLiteral("CodigoProd"))->AsString(), QStringLiteral("P10"));
    EXPECT_EQ(moduletest::rowsOf(*rows, {"CodigoProd"}), (QStringList{"P10", "P20"}));
    EXPECT_TRUE(rows->FindField(QStringLiteral("CostoTCalc")));
    GridView* tv = grid(f);
    EXPECT_EQ(tv->columnByField(QStringLiteral("SaldoAnt"))->Caption(), QStringLiteral("Saldo Anterior"));
    EXPECT_EQ(tv->columnByField(QStringLiteral("CostoTotal"))->Caption(), QStringLiteral("Valor Inventario"));
    EXPECT_EQ(tv->footerText(tv->columnByField(QStringLiteral("NuevoSaldo"))), QStringLiteral("8.00"));
    EXPECT_EQ(tv->footerText(tv->columnByField(QStringLiteral("CostoProm"))), QString());
    EXPECT_FALSE(action(f, "acMovimiento")->isEnabled());
    EXPECT_TRUE(action(f, "acExcel")->isEnabled());
}

TEST_F(InventoryBalance, AWarehouseAsksItsOwnBalanceAndAllOfThemTheWholeOneAgain)
{
    TfrmBase* f = form();
    ASSERT_TRUE(f);
    combo(f, "cbBodegaId")->setCurrentIndex(2);
    EXPECT_EQ(lastParams("TInventar.getBalancePeriodoBod"), (QStringList{"BodegaId=9", "PeriodoId=202403"}));
    EXPECT_EQ(moduletest::rowsOf(*grid(f)->DataSet(), {"CodigoProd"}), QStringList{"P30"});
    combo(f, "cbPeriodoId")->setCurrentIndex(1);
    EXPECT_EQ(lastParams("TInventar.getBalancePeriodoBod"), (QStringList{"BodegaId=9", "PeriodoId=202402"}));
    combo(f, "cbBodegaId")->setCurrentIndex(0);
    EXPECT_EQ(calls("TInventar.getBalancePeriodo").size(), 2);
    EXPECT_EQ(lastParams("TInventar.getBalancePeriodo"), QStringList{"PeriodoId=202402"});
    EXPECT_EQ(calls("TInventar.getBalancePeriodoBod").size(), 2);
}

// A choice whose reply names no balance shows none: never the balance of the choice
// before under the new period or warehouse, nor its product's stock card.
TEST_F(InventoryBalance, AChoiceWithoutABalanceInItsReplyShowsNoneOfTheOneBefore)
{
    TfrmBase* f = form();
    ASSERT_TRUE(f);
    ASSERT_EQ(moduletest::rowsOf(*grid(f)->DataSet(), {"CodigoProd"}), (QStringList{"P10", "P20"}));
    reply("TInventar.getBalancePeriodoBod", Reply().value("result", QVariant()));
    combo(f, "cbBodegaId")->setCurrentIndex(2);
    EXPECT_EQ(lastParams("TInventar.getBalancePeriodoBod"), (QStringList{"BodegaId=9", "PeriodoId=202403"}));
    TClientDataSet* rows = grid(f)->DataSet();
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->RecordCount(), 0);
    EXPECT_TRUE(rows->FindField(QStringLiteral("CostoTCalc")));
    EXPECT_FALSE(action(f, "acMovimiento")->isEnabled());
}

TEST_F(InventoryBalance, NegativeFiguresTakeTheNegativeStyleAndZeroOnesShowBlank)
{
    TfrmBase* f = form();
    ASSERT_TRUE(f);
    GridView* tv = grid(f);
    CellStyle* negative = dm->getStyle(QStringLiteral("Negative"));
    ASSERT_TRUE(negative);
    // Row 0 is P10: nothing before, 4 out, -4 left.
    const GridRecord p10(tv, 0);
    EXPECT_EQ(tv->OnGetContentStyle(p10, tv->columnByField(QStringLiteral("NuevoSaldo"))), negative);
    EXPECT_EQ(tv->OnGetContentStyle(p10, tv->columnByField(QStringLiteral("CostoTotal"))), negative);
    // A value column outside the six is never coloured; nor a figure of 0 or above.
    EXPECT_EQ(tv->OnGetContentStyle(p10, tv->columnByField(QStringLiteral("CostoSal"))), nullptr);
    EXPECT_EQ(tv->OnGetContentStyle(p10, tv->columnByField(QStringLiteral("SaldoAnt"))), nullptr);
    EXPECT_EQ(tv->OnGetContentStyle(GridRecord(tv, 1), tv->columnByField(QStringLiteral("NuevoSaldo"))), nullptr);
    EXPECT_EQ(tv->cellText(0, tv->columnByField(QStringLiteral("SaldoAnt"))), QString());
    EXPECT_EQ(tv->cellText(0, tv->columnByField(QStringLiteral("NuevoSaldo"))), QStringLiteral("-4.00"));
    EXPECT_EQ(tv->cellText(1, tv->columnByField(QStringLiteral("CostoTotal"))), QStringLiteral("1,200.00"));
}

TEST_F(InventoryBalance, WithoutAPeriodNothingLoadsAndAWarehouseDoesNothing)
{
    periodos({});
    TfrmBase* f = form();
    ASSERT_TRUE(f);
    EXPECT_EQ(combo(f, "cbPeriodoId")->count(), 0);
    combo(f, "cbBodegaId")->setCurrentIndex(1);
    EXPECT_TRUE(calls("TInventar.getBalancePeriodo").isEmpty());
    EXPECT_TRUE(calls("TInventar.getBalancePeriodoBod").isEmpty());
    EXPECT_EQ(grid(f)->recordCount(), 0);
}

TEST_F(InventoryBalance, AfterARefusedLoadTheCombosLoadAgain)
{
    TfrmBase* f = form();
    ASSERT_TRUE(f);
    server.on("TInventar.getBalancePeriodoBod", StandInReply::exception(QStringLiteral("Bodega inactiva")));
    combo(f, "cbBodegaId")->setCurrentIndex(1);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Server Error: Bodega inactiva"));
    reply("TInventar.getBalancePeriodoBod", Reply().table("result", kBalanceCols, {fila(3, "P30", 1, 1, 1)}));
    combo(f, "cbBodegaId")->setCurrentIndex(2);
    EXPECT_EQ(calls("TInventar.getBalancePeriodoBod").size(), 2);
    EXPECT_EQ(lastParams("TInventar.getBalancePeriodoBod"), (QStringList{"BodegaId=9", "PeriodoId=202403"}));
}

} // namespace
