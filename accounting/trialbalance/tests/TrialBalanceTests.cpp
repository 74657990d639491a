// The trial balance: the periods and projects listed, the balance asked for a period or
// a range (one band per period), the books remembered, the accounts without balance,
// one third party's balance, the drill-downs and a company without periods.
#include "framework/clientruntime/RegisterUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <QComboBox>

#include <string>

namespace {

namespace fd = formdriver;
using formdriver::Reply;

constexpr const char* kLibrary = "TRIALBALANCE.BPL";

std::string s(const QString& q) { return q.toStdString(); }

QStringList items(QComboBox* c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

// The user's choice in a list: its item, then the list's handler.
void choose(QComboBox* c, int index)
{
    c->setCurrentIndex(index);
    emit c->activated(index);
    fd::processEvents();
}

class TrialBalanceTest : public moduletest::ModuleFixture {
protected:
    TrialBalanceTest() : ModuleFixture(QString::fromLatin1(kLibrary)) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        picklists::reset();
        SaveToRegister(QStringLiteral("cbSistema"), QStringLiteral("ItemIndex"), QString());
        session(QString());
        reply(QStringLiteral("TContable.getPeriodosContables"),
              Reply()
                  .table("result", {"PeriodoId:I", "NombrePer:S40"},
                         {{202312, "DICIEMBRE 2023"}, {202401, "ENERO 2024"}, {202402, "FEBRERO 2024"}, {202403, "MARZO 2024"}})
                  .table("Proyectos", {"ProyectoId:I", "CodigoProy:S20", "NombreProy:S80"},
                         {{11, "P01", "SEDE NORTE"}, {12, "P02", "SEDE SUR"}}));
        reply(QStringLiteral("TContable.getBalancePeriodos"), balance({}));
        // What the drill-down forms ask when they open.
        reply(QStringLiteral("TContable.getCuentaYPeriodos"),
              Reply().table("result", {"NombrePerIni:S40", "NombrePerFin:S40"}, {{"MARZO 2024", "MARZO 2024"}}));
        reply(QStringLiteral("TContable.getBalancePeriodosDet"),
              Reply().table("result", {"CodigoId:S20", "Codigo:S20", "Nombre", "NuevoSaldo:C"}, {}));
        reply(QStringLiteral("TContable.getMovimientoCuentaPers"),
              Reply().table("result", {"FechaDoc:D", "Debito:C", "Credito:C", "NuevoSaldo:C"}, {}));
    }
    void TearDown() override
    {
        ModuleFixture::TearDown();
        picklists::reset();
    }

    void session(const QString& sistema)
    {
        TClientDataSet* ses = dm->tbSession;
        ses->Close();
        ses->FieldDefs().Clear();
        ses->FieldDefs().Add(QStringLiteral("EmpresaId"), ftInteger);
        ses->FieldDefs().Add(QStringLiteral("Sistema"), ftString, 1);
        ses->CreateDataSet();
        ses->AppendRecord({1, sistema});
    }

    // A balance reply with the columns of the periods given.
    static QByteArray balance(const QList<int>& periods)
    {
        QStringList cols{"CuentaId:S20", "NombreCuenta:S120", "NombreNIF:S120", "SaldoAnt:C", "Debitos:C", "Creditos:C", "NuevoSaldo:C"};
        for (int p : periods)
            cols << QStringLiteral("Deb%1:C").arg(p) << QStringLiteral("Cre%1:C").arg(p);
        QList<QVariantList> rows;
        const struct {
            const char* cuenta;
            const char* nombre;
            const char* nif;
            double saldo;
        } accounts[] = {{"1105", "CAJA", "", 100.0}, {"110505.01", "CAJA GENERAL", "EFECTIVO", -50.0}, {"1110", "BANCOS", "", 0}};
        int k = 0;
        for (const auto& a : accounts) {
            QVariantList row{a.cuenta, a.nombre, a.nif, a.saldo, 10.0, 5.0, a.saldo + 5.0};
            for (int i = 0; i < periods.size(); ++i)
                row << double(++k) << 0.5;
            rows << row;
        }
        return Reply().table("result", cols, rows);
    }

    TfrmBase* openBalance(const QStringList& lines = {})
    {
        StringList params(lines);
        TfrmBase* f = shell->openForm(library, QStringLiteral("TfrmTrialBalanceView"), false, &params, {});
        fd::processEvents();
        return f;
    }
    static QComboBox* cb(TfrmBase* f, const char* name) { return fd::find<QComboBox>(f, QLatin1String(name)); }
    static GridView* grid(TfrmBase* f) { return fd::find<GridView>(f, QStringLiteral("tvDatos")); }
    static TClientDataSet* tbBalance(TfrmBase* f) { return fd::find<TClientDataSet>(f, QStringLiteral("tbBalance")); }
    static Action* action(TfrmBase* f, const char* name)
    {
        Action* a = fd::find<ActionList>(f, QStringLiteral("acManager"))->find(QLatin1String(name));
        a->update();
        return a;
    }
    static void focus(TfrmBase* f, const QString& cuenta)
    {
        ASSERT_TRUE(tbBalance(f)->Locate(QStringLiteral("CuentaId"), cuenta)) << s(cuenta);
        ASSERT_TRUE(grid(f)->focusRecNo(tbBalance(f)->RecNo()));
    }
    QStringList balanceCall(int i) const { return calls(QStringLiteral("TContable.getBalancePeriodos")).at(i).paramLines(); }
};

TEST_F(TrialBalanceTest, OpeningListsThePeriodsAndAsksTheLatestPeriodTwice)
{
    TfrmBase* f = openBalance();
    ASSERT_NE(f, nullptr);
    QStringList order;
    for (const StandInRequest& r : server.requests())
        if (r.classMethod().startsWith(QStringLiteral("TContable.")))
            order << r.classMethod();
    EXPECT_EQ(order, (QStringList{"TContable.getPeriodosContables", "TContable.getBalancePeriodos",
                                  "TContable.getBalancePeriodos"}));
    EXPECT_TRUE(calls(QStringLiteral("TContable.getPeriodosContables")).first().paramNames().isEmpty());
    EXPECT_EQ(items(cb(f, "cbSistema")), (QStringList{"PCGA", "NIIF"}));
    EXPECT_EQ(items(cb(f, "cbPerIni")), (QStringList{"MARZO 2024", "FEBRERO 2024", "ENERO 2024", "DICIEMBRE 2023"}));
    EXPECT_EQ(items(cb(f, "cbPerFin")), QStringList{"MARZO 2024"});
    EXPECT_EQ(items(cb(f, "cbProyecto")), (QStringList{"Todos los Proyectos", "P01 - SEDE NORTE", "P02 - SEDE SUR"}));
    EXPECT_EQ(balanceCall(1), (QStringList{"Sistema=0", "PeriodoIni=202403", "PeriodoFin=202403", "ProyectoId=0",
                                           "TerceroId=0", "MostrarSinSaldo=0"}));
    EXPECT_EQ(f->Caption(), QStringLiteral("Balance Comprobación"));
    EXPECT_EQ(grid(f)->recordCount(), 3);
    // Sorted by account; a negative balance in the session's style.
    EXPECT_EQ(tbBalance(f)->FieldByName(QStringLiteral("CuentaId"))->AsString(), QStringLiteral("1105"));
    focus(f, QStringLiteral("110505.01"));
    GridView* tv = grid(f);
    const GridRecord row(tv, tv->focusedSourceRow());
    EXPECT_EQ(tv->OnGetContentStyle(row, tv->columnByField(QStringLiteral("SaldoAnt"))), dm->getStyle(QStringLiteral("Negative")));
    EXPECT_EQ(tv->OnGetContentStyle(row, tv->columnByField(QStringLiteral("NuevoSaldo"))), dm->getStyle(QStringLiteral("Negative")));
    EXPECT_EQ(tv->cellText(tv->focusedSourceRow(), tv->columnByField(QStringLiteral("Debitos"))), QStringLiteral("10.00"));
}

TEST_F(TrialBalanceTest, ARangeShowsOneBandPerPeriodBetweenTheOpeningBalanceAndTheTotals)
{
    TfrmBase* f = openBalance();
    GridView* tv = grid(f);
    const int designed = tv->ColumnCount();
    // From January: the last-period list runs from January to March.
    choose(cb(f, "cbPerIni"), 2);
    EXPECT_EQ(items(cb(f, "cbPerFin")), (QStringList{"ENERO 2024", "FEBRERO 2024", "MARZO 2024"}));
    EXPECT_EQ(cb(f, "cbPerFin")->currentIndex(), 0);
    reply(QStringLiteral("TContable.getBalancePeriodos"), balance({202401, 202402, 202403}));
    choose(cb(f, "cbPerFin"), 2);
    const int n = int(calls(QStringLiteral("TContable.getBalancePeriodos")).size());
    EXPECT_EQ(balanceCall(n - 1), (QStringList{"Sistema=0", "PeriodoIni=202401", "PeriodoFin=202403", "ProyectoId=0",
                                               "TerceroId=0", "MostrarSinSaldo=0"}));
    QStringList bands;
    for (const GridBand& b : tv->Bands())
        bands << b.Caption;
    EXPECT_EQ(bands, (QStringList{"", "", "ENERO 2024", "FEBRERO 2024", "MARZO 2024", "Totales", ""}));
    EXPECT_TRUE(tv->BandHeadersVisible());
    EXPECT_EQ(tv->BandHeaderHeight(), 25);
    QStringList shown;
    for (GridColumn* c : tv->visibleColumns())
        shown << c->FieldName();
    EXPECT_EQ(shown, (QStringList{"CuentaId", "NombreCuenta", "SaldoAnt", "Deb202401", "Cre202401", "Deb202402", "Cre202402",
                                  "Deb202403", "Cre202403", "Debitos", "Creditos", "NuevoSaldo"}));
    GridColumn* feb = tv->columnByField(QStringLiteral("Deb202402"));
    EXPECT_EQ(feb->Caption(), QStringLiteral("Débitos"));
    EXPECT_EQ(tv->Bands().at(size_t(feb->Band)).Caption, QStringLiteral("FEBRERO 2024"));
    // The footer sums the period's column: 2 + 5 + 8.
    EXPECT_TRUE(tv->FooterVisible());
    EXPECT_EQ(tv->footerText(feb), QStringLiteral("15.00"));
    EXPECT_EQ(tv->footerText(tv->columnByField(QStringLiteral("Cre202403"))), QStringLiteral("1.50"));

    // A later first period keeps the number of periods while enough follow, else it is cut.
    reply(QStringLiteral("TContable.getBalancePeriodos"), balance({202402, 202403}));
    choose(cb(f, "cbPerIni"), 1);
    EXPECT_EQ(items(cb(f, "cbPerFin")), (QStringList{"FEBRERO 2024", "MARZO 2024"}));
    EXPECT_EQ(cb(f, "cbPerFin")->currentIndex(), 1);
    EXPECT_EQ(tv->ColumnCount(), designed + 4);
    // The latest period alone.
    reply(QStringLiteral("TContable.getBalancePeriodos"), balance({}));
    choose(cb(f, "cbPerIni"), 0);
    EXPECT_EQ(items(cb(f, "cbPerFin")), QStringList{"MARZO 2024"});
    EXPECT_EQ(tv->ColumnCount(), designed);
    EXPECT_EQ(tv->Bands().size(), 4u);
    EXPECT_FALSE(tv->BandHeadersVisible());
    // Back to January, the three periods chosen before come back.
    reply(QStringLiteral("TContable.getBalancePeriodos"), balance({202401, 202402, 202403}));
    choose(cb(f, "cbPerIni"), 2);
    EXPECT_EQ(cb(f, "cbPerFin")->currentIndex(), 2);
    // One period again: only the designed columns, no band headers.
    reply(QStringLiteral("TContable.getBalancePeriodos"), balance({}));
    choose(cb(f, "cbPerFin"), 0);
    EXPECT_EQ(tv->ColumnCount(), designed);
    EXPECT_FALSE(tv->BandHeadersVisible());
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getBalancePeriodos")).at(2), QStringLiteral("PeriodoFin=202401"));
}

TEST_F(TrialBalanceTest, AccountsWithoutBalanceForOneQueryAndTheProject)
{
    TfrmBase* f = openBalance();
    ASSERT_TRUE(fd::trigger(f, QStringLiteral("acSinSaldo")));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getBalancePeriodos")).at(5), QStringLiteral("MostrarSinSaldo=1"));
    choose(cb(f, "cbProyecto"), 2);
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getBalancePeriodos")).at(3), QStringLiteral("ProyectoId=12"));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getBalancePeriodos")).at(5), QStringLiteral("MostrarSinSaldo=0"));
}

// A refresh whose reply brings no balance shows none, not the rows of the choice before.
TEST_F(TrialBalanceTest, ARefreshWithoutABalanceShowsNoRowsOfTheChoiceBefore)
{
    TfrmBase* f = openBalance();
    ASSERT_EQ(tbBalance(f)->RecordCount(), 3);
    reply(QStringLiteral("TContable.getBalancePeriodos"), Reply());
    choose(cb(f, "cbProyecto"), 2);
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getBalancePeriodos")).at(3), QStringLiteral("ProyectoId=12"));
    EXPECT_TRUE(!tbBalance(f)->Active() || tbBalance(f)->IsEmpty());
    EXPECT_EQ(grid(f)->recordCount(), 0);
}

TEST_F(TrialBalanceTest, TheBooksAreNamedByTheSessionAndRememberedPerUser)
{
    TfrmBase* f = openBalance();
    EXPECT_EQ(ReadFromRegister(QStringLiteral("cbSistema"), QStringLiteral("ItemIndex")), QStringLiteral("0"));
    choose(cb(f, "cbSistema"), 1);
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getBalancePeriodos")).first(), QStringLiteral("Sistema=1"));
    EXPECT_EQ(ReadFromRegister(QStringLiteral("cbSistema"), QStringLiteral("ItemIndex")), QStringLiteral("1"));
    // The second books show their own account name where there is one.
    GridView* tv = grid(f);
    focus(f, QStringLiteral("110505.01"));
    EXPECT_EQ(tv->cellText(tv->focusedSourceRow(), tv->columnByField(QStringLiteral("NombreCuenta"))), QStringLiteral("EFECTIVO"));
    focus(f, QStringLiteral("1105"));
    EXPECT_EQ(tv->cellText(tv->focusedSourceRow(), tv->columnByField(QStringLiteral("NombreCuenta"))), QStringLiteral("CAJA"));

    // A saved index beyond the list selects its last item; "N" names the books NIIF / FISCAL.
    SaveToRegister(QStringLiteral("cbSistema"), QStringLiteral("ItemIndex"), QStringLiteral("5"));
    session(QStringLiteral("N"));
    TfrmBase* g = openBalance();
    EXPECT_EQ(items(cb(g, "cbSistema")), (QStringList{"NIIF", "FISCAL"}));
    EXPECT_EQ(cb(g, "cbSistema")->currentIndex(), 1);
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getBalancePeriodos")).first(), QStringLiteral("Sistema=1"));
}

TEST_F(TrialBalanceTest, OneThirdPartysBalanceAndItsDrillDowns)
{
    TfrmBase* f = openBalance({QStringLiteral("TerceroId=77"), QStringLiteral("NumeroNit=900")});
    EXPECT_EQ(f->Caption(), QStringLiteral("Balance Comprobación - 900"));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getBalancePeriodos")).at(4), QStringLiteral("TerceroId=77"));
    choose(cb(f, "cbProyecto"), 1);

    // Movements: only a detail account, by action or double click, in the same tab.
    focus(f, QStringLiteral("1105"));
    EXPECT_FALSE(action(f, "acMovimientos")->isEnabled());
    grid(f)->OnDblClick();
    EXPECT_EQ(request(QStringLiteral("TfrmTrialBalanceMovt")), nullptr);
    focus(f, QStringLiteral("110505.01"));
    grid(f)->OnDblClick();
    const auto* movt = request(QStringLiteral("TfrmTrialBalanceMovt"));
    ASSERT_NE(movt, nullptr);
    EXPECT_EQ(movt->kind, fd::TestShell::Request::Opened);
    EXPECT_TRUE(movt->sameForm);
    EXPECT_FALSE(movt->hasFinish);
    EXPECT_EQ(movt->library, QString::fromLatin1(kLibrary));
    EXPECT_EQ(movt->params, (QStringList{"Sistema=0", "CuentaId=110505.01", "PeriodoIni=202403", "PeriodoFin=202403",
                                         "SucursalId=0", "ProyectoId=11", "TerceroId=0"}));
    // Back to the balance, as the user closes the movements stacked over it.
    ASSERT_NE(movt->form, nullptr) << s(messages.texts().join('\n'));
    movt->form->Close();
    fd::processEvents();

    // F8: by third party.
    fd::pressKey(grid(f), Qt::Key_F8);
    const auto* baln = request(QStringLiteral("TfrmTrialBalanceBaln"));
    ASSERT_NE(baln, nullptr);
    EXPECT_TRUE(baln->sameForm);
    EXPECT_EQ(baln->params, (QStringList{"Sistema=0", "TipoCons=T", "CuentaId=110505.01", "PeriodoIni=202403",
                                         "PeriodoFin=202403", "SucursalId=0", "TerceroId=0", "ProyectoId=11"}));
    for (const auto& [name, tipo] : {std::pair{"acSucursal", "S"}, std::pair{"acProyecto", "P"}}) {
        ASSERT_TRUE(fd::trigger(f, QLatin1String(name)));
        EXPECT_EQ(request(QStringLiteral("TfrmTrialBalanceBaln"))->params.at(1), QStringLiteral("TipoCons=") + QLatin1String(tipo));
    }
}

TEST_F(TrialBalanceTest, WithoutRunTheDrillDownsAreRefused)
{
    permisos(QStringLiteral("MOD=S"));
    TfrmBase* f = openBalance();
    focus(f, QStringLiteral("110505.01"));
    ASSERT_TRUE(action(f, "acMovimientos")->isEnabled());
    ASSERT_TRUE(fd::trigger(f, QStringLiteral("acMovimientos")));
    EXPECT_EQ(request(QStringLiteral("TfrmTrialBalanceMovt")), nullptr);
    EXPECT_EQ(messages.lastText(), TfrmBase::refusedRunMessage());
}

TEST_F(TrialBalanceTest, ACompanyWithoutPeriodsAsksNoBalance)
{
    reply(QStringLiteral("TContable.getPeriodosContables"),
          Reply().table("result", {"PeriodoId:I", "NombrePer:S40"}, {}).table("Proyectos", {"ProyectoId:I", "CodigoProy", "NombreProy"}, {}));
    TfrmBase* f = openBalance();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    EXPECT_TRUE(calls(QStringLiteral("TContable.getBalancePeriodos")).isEmpty());
    EXPECT_EQ(grid(f)->recordCount(), 0);
    EXPECT_EQ(items(cb(f, "cbProyecto")), QStringList{"Todos los Proyectos"});
    for (const char* a : {"acMovimientos", "acSucursal", "acProyecto", "acTercero"})
        EXPECT_FALSE(action(f, a)->isEnabled()) << a;
    ASSERT_TRUE(fd::trigger(f, QStringLiteral("acSinSaldo")));
    EXPECT_TRUE(calls(QStringLiteral("TContable.getBalancePeriodos")).isEmpty());
}

TEST_F(TrialBalanceTest, AFailedQueryIsShownAndTheGridKeepsWorking)
{
    TfrmBase* f = openBalance();
    reply(QStringLiteral("TContable.getBalancePeriodos"),
          Reply().value("exception", "Periodo no disponible"));
    choose(cb(f, "cbPerIni"), 1);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Server Error: Periodo no disponible"));
    EXPECT_EQ(grid(f)->DataSource()->DataSet(), tbBalance(f));
    // The flag of accounts without balance does not outlive a failed query.
    ASSERT_TRUE(fd::trigger(f, QStringLiteral("acSinSaldo")));
    reply(QStringLiteral("TContable.getBalancePeriodos"), balance({}));
    choose(cb(f, "cbProyecto"), 0);
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getBalancePeriodos")).at(5), QStringLiteral("MostrarSinSaldo=0"));
    EXPECT_EQ(grid(f)->recordCount(), 3);
}

} // namespace
