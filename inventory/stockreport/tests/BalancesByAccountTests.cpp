// Inventory balances by accounting account: today or a period, each with its call,
// the button showing the data, printing closing the form, and the design right on its program.
#include "inventory/stockreport/tests/StockFormsFixture.h"

namespace {

using namespace stockforms;

const QStringList kBalanceFields{"CuentaInv", "NombreCuenta", "CodigoProd", "NombreProd", "Cantidad:C", "UnidadInv",
                                 "CostoProm:C", "CostoTotal:C"};

class StockBalancesTest : public StockFormsTest {
protected:
    void SetUp() override
    {
        StockFormsTest::SetUp();
        periods({{201, "ENERO 2026"}, {202, "FEBRERO 2026"}, {203, "MARZO 2026"}});
        const QByteArray balances = Reply()
                                        .table("result", kBalanceFields,
                                               {{"1435", "MERCANCIAS", "A1", "ACETAMINOFEN", 10.0, "UND", 85.5, 855.0}})
                                        .table("Empresa", kCompany, kCompanyRow)
                                        .json();
        reply("TInventar.SaldosInvxCtaContable", balances);
        reply("TInventar.SaldosInvxCtaContPeriodo", balances);
    }
    void periods(const QList<QVariantList>& ARows)
    {
        reply("TInventar.getPeriodosInv", Reply().table("result", {"PeriodoId:I", "NombrePer"}, ARows).json());
    }
    static QStringList items(ReportLauncherForm* AForm)
    {
        auto* box = fd::find<ImageComboBox>(AForm, "cbPeriodo");
        QStringList out;
        for (int i = 0; i < box->Items().Count(); ++i)
            out << box->Items()[i].Description + QLatin1Char('=') + box->Items()[i].Value;
        return out;
    }
};

TEST_F(StockBalancesTest, ThePeriodsFollowTodayFromTheLastAndEachChoiceAsksItsOwnCall)
{
    ReportLauncherForm* form = launcher("TfrmStockReportVscc");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Saldos de Inventario por Cuenta Contable"));
    EXPECT_EQ(items(form), (QStringList{"Informe al día de Hoy=0", "MARZO 2026=203", "FEBRERO 2026=202", "ENERO 2026=201"}));
    EXPECT_EQ(fd::find<ImageComboBox>(form, "cbPeriodo")->ItemIndex(), 0);

    // The button shows the data.
    ASSERT_EQ(run(form, "acImprime"), QStringList());
    EXPECT_TRUE(ui.entries.empty());
    ASSERT_EQ(calls(QStringLiteral("TInventar.SaldosInvxCtaContable")).size(), 1);
    EXPECT_EQ(lastParamNames(QStringLiteral("TInventar.SaldosInvxCtaContable")), QStringList());
    EXPECT_EQ(form->tbParams()->FieldByName(QStringLiteral("NomPeriodo"))->AsString(), QStringLiteral("Al día de Hoy"));
    const fd::TestShell::Request* opened = request(QStringLiteral("TfrmStockReportDSCC"));
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->library, QStringLiteral("STOCKREPORTICC"));
    ReportResultGridForm* v = view("TfrmStockReportDSCC");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->object(QStringLiteral("Params")), nullptr);
    EXPECT_EQ(v->gvDatos()->footerText(v->column("tvDatosCostoTotal")), QStringLiteral("855.00"));

    choose(form, "cbPeriodo", 2);
    ASSERT_EQ(run(form, "acPreliminar"), QStringList());
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.SaldosInvxCtaContPeriodo")), QStringList{"PeriodoId=202"});
    EXPECT_EQ(form->tbParams()->FieldByName(QStringLiteral("NomPeriodo"))->AsString(), QStringLiteral("FEBRERO 2026"));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().kind, K::Preview);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("SALDINVCC"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"SALDINVCC", "Empresa", "Params"}));
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("STOCKREPORTICC")));
}

TEST_F(StockBalancesTest, APeriodAnsweredWithoutBalancesShowsNoneOfTheDayBefore)
{
    ReportLauncherForm* form = launcher("TfrmStockReportVscc");
    ASSERT_TRUE(form);
    ASSERT_EQ(run(form, "acPreliminar"), QStringList());
    ASSERT_EQ(form->tbInforme()->RecordCount(), 1);
    reply("TInventar.SaldosInvxCtaContPeriodo", Reply().table("Empresa", kCompany, kCompanyRow).json());
    choose(form, "cbPeriodo", 3);
    ASSERT_EQ(run(form, "acPreliminar"), QStringList());
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.SaldosInvxCtaContPeriodo")), QStringList{"PeriodoId=201"});
    TClientDataSet* rows = form->tbInforme();
    EXPECT_EQ(rows->Active() ? rows->RecordCount() : 0, 0) << "the balances of today under the period's name";
}

TEST_F(StockBalancesTest, PrintingClosesTheFormAndACompanyWithoutPeriodsOffersOnlyToday)
{
    periods({});
    QPointer<ReportLauncherForm> form = launcher("TfrmStockReportVscc");
    ASSERT_TRUE(form);
    EXPECT_EQ(items(form), QStringList{"Informe al día de Hoy=0"});
    ASSERT_EQ(run(form, "acImprimir"), QStringList());
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().kind, K::Print);
    fd::processEvents();
    EXPECT_TRUE(form.isNull());
}

TEST_F(StockBalancesTest, WithoutTheDesignRightOnItsProgramTheDesignEntryDoesNothing)
{
    server.on(QStringLiteral("TConsole.getPermisosPrg"), {{QStringLiteral("CodigoProg"), QStringLiteral("STOCKREPORTICC")}},
              StandInReply::value(QStringLiteral("RUN=S,DSG=N")));
    ReportLauncherForm* form = launcher("TfrmStockReportVscc");
    ASSERT_TRUE(form);
    EXPECT_FALSE(action(form, "acDiseno")->isEnabled());
    run(form, "acDiseno");
    EXPECT_TRUE(ui.entries.empty());
}

} // namespace
