// The chart of accounts and the trial balance as the user meets them, through the real
// modules and the wire against the stand-in on loopback:
//  - the chart opened: getPlanCuentas of 10,000 accounts with the account types read,
//    loaded, indexed by code and bound to the list's grid;
//  - one refresh of the trial balance over a range of 14 periods: the 14 period bands and
//    their 28 columns with footer sums rebuilt, getBalancePeriodos of 5,000 accounts read
//    and indexed, and the grid painted once;
//  - the running balance of 50,000 movements, and the movements form opened on them;
//  - one run of the subsidiary ledger over 2,000 detail accounts of 50 movements each;
//  - the balance sheet laid out from 5,000 balances (goal 100 ms), and the IFRS
//    statement of financial position from 5,000 classified rows.
#include "accounting/financialposition/IfrsLayout.h"
#include "accounting/financialreports/StatementLayout.h"
#include "accounting/trialbalance/RunningBalance.h"
#include "bench/support/ModuleBenchSession.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"
#include "platform/widgets/GridView.h"

#include <QComboBox>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

QByteArray column(const char* name, int type, int size)
{
    return QByteArray("[\"") + name + "\"," + QByteArray::number(type) + "," + QByteArray::number(size) + "]";
}

QByteArray planCuentas(int rows)
{
    QByteArray out = "{\"TipoCuenta\":{\"table\":[" + column("TipoCtaId", 3, 0) + "," + column("NombreTipCta", 1, 60)
                     + "],\"data\":[[1,\"CAJA\"],[2,\"BANCOS\"],[3,\"CLIENTES\"],[4,\"PROVEEDORES\"],[5,\"IMPUESTOS\"]]},";
    out += "\"result\":{\"table\":[" + column("CuentaId", 1, 20) + "," + column("NombreCuenta", 1, 120) + ","
           + column("Naturaleza", 1, 1) + "," + column("TipoCtaId", 3, 0) + "," + column("ImpuestoId", 1, 5) + ","
           + column("Terceros", 1, 1) + "," + column("Proyecto", 1, 1) + "," + column("NivelCuenta", 1, 1) + ","
           + column("Estado", 1, 2) + "," + column("Deducible", 1, 1) + "," + column("ConcDIANId", 1, 5) + ","
           + column("TipoMovNIF", 3, 0) + "," + column("CodigoGrp", 1, 5) + "],\"data\":[";
    // The server's order is not the code's: the list sorts them.
    for (int r = 0; r < rows; ++r) {
        const int n = (r * 7919) % rows;
        const QByteArray code = QByteArray::number(110000 + n / 100) + "." + QByteArray::number(10 + n % 100);
        out += r ? ",[" : "[";
        out += "\"" + code + "\",\"CUENTA AUXILIAR " + QByteArray::number(n) + "\",\"D\"," + QByteArray::number(n % 6)
               + ",\"\",\"S\",\"N\",\"D\"," + (n % 50 ? "\"AC\"" : "\"SU\"") + ",\"N\",\"5001\"," + QByteArray::number(n % 5)
               + ",\"11\"]";
    }
    return out + "]}}";
}

constexpr int kPeriods = 30;
int periodId(int row) { return (2022 + (row - 1) / 12) * 100 + (row - 1) % 12 + 1; }   // row 1 = 202201

QByteArray periodos()
{
    QByteArray out = "{\"result\":{\"table\":[" + column("PeriodoId", 3, 0) + "," + column("NombrePer", 1, 40) + "],\"data\":[";
    for (int r = 1; r <= kPeriods; ++r)
        out += (r > 1 ? ",[" : "[") + QByteArray::number(periodId(r)) + ",\"PERIODO " + QByteArray::number(periodId(r)) + "\"]";
    out += "]},\"Proyectos\":{\"table\":[" + column("ProyectoId", 3, 0) + "," + column("CodigoProy", 1, 20) + ","
           + column("NombreProy", 1, 80) + "],\"data\":[[1,\"P01\",\"NORTE\"],[2,\"P02\",\"SUR\"]]}}";
    return out;
}

// 5,000 accounts with the debit and credit of the 14 periods from the first row on.
QByteArray balance(int rows, int periods)
{
    QByteArray out = "{\"result\":{\"table\":[" + column("CuentaId", 1, 20) + "," + column("NombreCuenta", 1, 120) + ","
                     + column("NombreNIF", 1, 120) + "," + column("SaldoAnt", 7, 0) + "," + column("Debitos", 7, 0) + ","
                     + column("Creditos", 7, 0) + "," + column("NuevoSaldo", 7, 0);
    for (int p = 1; p <= periods; ++p)
        out += "," + column(("Deb" + QByteArray::number(periodId(p))).constData(), 7, 0) + ","
               + column(("Cre" + QByteArray::number(periodId(p))).constData(), 7, 0);
    out += "],\"data\":[";
    for (int r = 0; r < rows; ++r) {
        const int n = (r * 7919) % rows;
        out += r ? ",[" : "[";
        out += "\"" + QByteArray::number(110000 + n / 100) + "." + QByteArray::number(10 + n % 100) + "\",\"CUENTA "
               + QByteArray::number(n) + "\",\"\"," + QByteArray::number(n * 13 % 9000 - 4500) + ".25,1500000.5,1200000,"
               + QByteArray::number(n * 13 % 9000 - 4500 + 300000.75);
        for (int p = 0; p < periods; ++p)
            out += "," + QByteArray::number(100000 + p * 10 + n % 7) + ".5," + QByteArray::number(80000 + p) + ".25";
        out += "]";
    }
    return out + "]}}";
}

ModuleBenchSession& session()
{
    static ModuleBenchSession s(QUORLA_BENCH_MODULES, {"ChartOfAccounts.bpl", "TrialBalance.bpl", "SubsidiaryLedgers.bpl"},
                                R"({"result":"RUN=S,MOD=S,CRG=S,CHQ=S"})");
    return s;
}

void BM_ChartOfAccountsOpen(benchmark::State& state)
{
    const int rows = int(state.range(0));
    ModuleBenchSession& s = session();
    s.server.on(QStringLiteral("TContable.getPlanCuentas"), planCuentas(rows));
    for (auto _ : state) {
        std::unique_ptr<TfrmBase> list = s.create(QStringLiteral("TfrmChartOfAccountsView"));
        auto* cuentas = list->findChild<TClientDataSet*>(QStringLiteral("tbCuentas"));
        state.PauseTiming();
        if (!cuentas || cuentas->RecordCount() != rows || cuentas->IndexFieldNames() != QLatin1String("CuentaId"))
            state.SkipWithError("the chart did not load");
        list.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_ChartOfAccountsOpen)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_TrialBalanceRefresh(benchmark::State& state)
{
    const int rows = int(state.range(0));
    const int periods = int(state.range(1));
    ModuleBenchSession& s = session();
    s.server.on(QStringLiteral("TContable.getPeriodosContables"), periodos());
    s.server.on(QStringLiteral("TContable.getBalancePeriodos"), balance(rows, periods));
    std::unique_ptr<TfrmBase> form = s.create(QStringLiteral("TfrmTrialBalanceView"));
    auto* ini = form->findChild<QComboBox*>(QStringLiteral("cbPerIni"));
    auto* fin = form->findChild<QComboBox*>(QStringLiteral("cbPerFin"));
    auto* grid = form->findChild<GridView*>(QStringLiteral("tvDatos"));
    // From the earliest period, a range of `periods` periods.
    ini->setCurrentIndex(ini->count() - 1);
    emit ini->activated(ini->currentIndex());
    if (fin->count() < periods)
        state.SkipWithError("too few periods");
    for (auto _ : state) {
        fin->setCurrentIndex(periods - 1);
        emit fin->activated(periods - 1);
        benchmark::DoNotOptimize(grid->grab());
        state.PauseTiming();
        if (grid->recordCount() != rows || grid->Bands().size() != size_t(4 + periods))
            state.SkipWithError("the balance did not load");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TrialBalanceRefresh)->Args({5000, 14})->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- drill-downs and the ledger

QByteArray movimientos(int rows)
{
    QByteArray out = "{\"result\":{\"table\":[" + column("TipoDocId", 1, 5) + "," + column("Documento", 3, 0) + ","
                     + column("AnexosId", 3, 0) + "," + column("FechaDoc", 11, 0) + "," + column("Descripcion", 1, 250) + ","
                     + column("NumeroNit", 1, 20) + "," + column("NombreTerc", 1, 120) + "," + column("Debito", 7, 0) + ","
                     + column("Credito", 7, 0) + "," + column("NuevoSaldo", 7, 0) + "," + column("TipoDocAf", 1, 5) + ","
                     + column("DocumentoAf", 3, 0) + "],\"data\":[";
    // A month of movements, many on each day, the opening balance on the first.
    for (int r = 0; r < rows; ++r) {
        out += r ? ",[" : "[";
        out += "\"NC\"," + QByteArray::number(1000 + r) + "," + QByteArray::number(r % 40 == 0 ? r + 1 : 0) + ","
               + QByteArray::number(1709251200 + (r * 31 / rows) * 86400) + ",\"MOVIMIENTO " + QByteArray::number(r)
               + "\",\"900123456\",\"CLINICA DEMO SAS\"," + (r % 2 ? "0,1234.5678" : "2345.0001,0") + ","
               + (r ? "0" : "2500000") + ",\"\",0]";
    }
    return out + "]}}";
}

// The running balance alone: 50,000 movements indexed by date, each posted once.
void BM_RunningBalance(benchmark::State& state)
{
    const int rows = int(state.range(0));
    TClientDataSet ds;
    for (const auto& [name, type] : {std::pair{"FechaDoc", ftDateTime}, std::pair{"Debito", ftCurrency},
                                     std::pair{"Credito", ftCurrency}, std::pair{"NuevoSaldo", ftCurrency},
                                     std::pair{"AnexosId", ftInteger}, std::pair{"IndAnexo", ftInteger}})
        ds.FieldDefs().Add(QLatin1String(name), type);
    ds.CreateDataSet();
    for (int r = 0; r < rows; ++r)
        ds.AppendRecord({QDateTime(QDate(2024, 3, 1 + r * 31 / rows), QTime(0, 0)), r % 2 ? 0.0 : 2345.0001,
                         r % 2 ? 1234.5678 : 0.0, r ? 0.0 : 2500000.0, r % 40 == 0 ? r + 1 : 0, 0});
    ds.SetIndexFieldNames(QStringLiteral("FechaDoc"));
    ds.BeforePost = [](TClientDataSet& row) {
        row.FieldByName(QStringLiteral("IndAnexo"))->SetAsInteger(row.FieldByName(QStringLiteral("AnexosId"))->AsInteger() > 0);
    };
    for (auto _ : state) {
        state.PauseTiming();
        ds.First();
        ds.Edit();
        ds.FieldByName(QStringLiteral("NuevoSaldo"))->SetAsCurrency(Currency::fromInt(2500000));
        ds.Post();
        state.ResumeTiming();
        applyRunningBalance(ds);
    }
    ds.Last();
    if (ds.FieldByName(QStringLiteral("NuevoSaldo"))->AsCurrency() == Currency())
        state.SkipWithError("no balance");
}
BENCHMARK(BM_RunningBalance)->Arg(50000)->Unit(benchmark::kMillisecond);

// The movements form opened: the header, 50,000 movements read, indexed and balanced, and
// the grid painted once.
void BM_MovementsOpen(benchmark::State& state)
{
    const int rows = int(state.range(0));
    ModuleBenchSession& s = session();
    s.server.on(QStringLiteral("TContable.getCuentaYPeriodos"),
                QByteArray("{\"result\":{\"table\":[" + column("NombrePerIni", 1, 40) + "," + column("NombrePerFin", 1, 40)
                           + "],\"data\":[[\"MARZO 2024\",\"MARZO 2024\"]]}}"));
    s.server.on(QStringLiteral("TContable.getMovimientoCuentaPers"), movimientos(rows));
    for (auto _ : state) {
        StringList lines{QStringLiteral("CuentaId=110505.01"), QStringLiteral("PeriodoIni=202403"),
                         QStringLiteral("PeriodoFin=202403")};
        std::unique_ptr<TfrmBase> form = s.create(QStringLiteral("TfrmTrialBalanceMovt"), lines);
        benchmark::DoNotOptimize(form->findChild<GridView*>(QStringLiteral("tvDatos"))->grab());
        state.PauseTiming();
        if (form->findChild<TClientDataSet*>(QStringLiteral("tbAuxiliar"))->RecordCount() != rows)
            state.SkipWithError("the movements did not load");
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MovementsOpen)->Arg(50000)->Unit(benchmark::kMillisecond);

// One run of the subsidiary ledger: the structure, 2,000 detail accounts and one call of
// 50 movements each, gathered into the report's rows.
void BM_SubsidiaryLedgerRun(benchmark::State& state)
{
    const int accounts = int(state.range(0));
    const int perAccount = int(state.range(1));
    ModuleBenchSession& s = session();
    const QByteArray cols = column("CuentaId", 1, 20) + "," + column("NivelCuenta", 1, 1) + "," + column("FechaDoc", 11, 0)
                            + "," + column("TipoDocId", 1, 5) + "," + column("Documento", 3, 0) + ","
                            + column("NumeroNit", 1, 20) + "," + column("Descripcion", 1, 250) + ","
                            + column("Debito", 7, 0) + "," + column("Credito", 7, 0) + "," + column("NuevoSaldo", 7, 0);
    s.server.on(QStringLiteral("TContableInf.getEstructuraMovAuxiliar"),
                QByteArray("{\"result\":{\"table\":[" + cols + "],\"data\":[]},\"Empresa\":{\"table\":["
                           + column("NombreEmp", 1, 120) + "],\"data\":[[\"CLINICA\"]]}}"));
    QByteArray cuentas = "{\"result\":{\"table\":[" + column("CuentaId", 1, 20) + "," + column("NombreCuenta", 1, 120) + ","
                         + column("NivelCuenta", 1, 1) + "],\"data\":[";
    for (int a = 0; a < accounts; ++a)
        cuentas += (a ? ",[\"" : "[\"") + QByteArray::number(110000 + a / 100) + "." + QByteArray::number(10 + a % 100)
                   + "\",\"CUENTA " + QByteArray::number(a) + "\",\"D\"]";
    s.server.on(QStringLiteral("TContableInf.getCuentasInfAuxiliar"), cuentas + "]}}");
    QByteArray movs = "{\"result\":{\"table\":[" + cols + "],\"data\":[";
    for (int m = 0; m < perAccount; ++m)
        movs += (m ? ",[" : "[") + QByteArray("\"110505.01\",\"D\",") + QByteArray::number(1709251200 + m * 3600)
                + ",\"NC\"," + QByteArray::number(1000 + m) + ",\"900123456\",\"PAGO\",125.5,0," + QByteArray::number(125.5 * (m + 1)) + "]";
    s.server.on(QStringLiteral("TContableInf.getMovimientoAuxiliar"), movs + "]}}");
    // The print module asks the session's company.
    TClientDataSet* ses = s.dm->tbSession;
    if (!ses->FindField(QStringLiteral("EmpresaId"))) {
        ses->Close();
        ses->FieldDefs().Clear();
        ses->FieldDefs().Add(QStringLiteral("EmpresaId"), ftInteger);
        ses->CreateDataSet();
        ses->AppendRecord({1});
    }
    std::unique_ptr<TfrmBase> form = s.create(QStringLiteral("TfrmSubsidiaryLedgersView"));
    auto* ledger = qobject_cast<ReportLauncherForm*>(form.get());
    if (!ledger) {
        state.SkipWithError("no ledger form");
        return;
    }
    for (auto _ : state) {
        ledger->CargarDatosInforme();
        state.PauseTiming();
        if (ledger->tbInforme()->RecordCount() != accounts * perAccount)
            state.SkipWithError("the ledger did not load");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SubsidiaryLedgerRun)->Args({2000, 50})->Unit(benchmark::kMillisecond)->Iterations(3);

// The balance sheet side by side from a chart of `rows` balances: classes 1 to 9, each
// with groups, accounts and auxiliaries, the result of the year closed into equity.
void BM_BalanceSheetLayout(benchmark::State& state)
{
    const int rows = int(state.range(0));
    std::vector<statements::AccountBalance> chart;
    chart.reserve(size_t(rows));
    for (int r = 0; chart.size() < size_t(rows); ++r) {
        const QString cls = QString::number(1 + r % 9);
        const QString code = r < 9 ? cls : cls + QString::number(10 + (r / 9) % 90) + QString::number(10 + r % 89) + QStringLiteral(".") + QString::number(r);
        const Currency amount = Currency::fromRaw(int64_t(r % 17 - 8) * 1234567);
        chart.push_back({code, QStringLiteral("CUENTA ") + code, amount, -amount, amount});
    }
    size_t laid = 0;
    for (auto _ : state) {
        const auto sheet = statements::balanceSheet(chart, statements::Orientation::Horizontal);
        laid = sheet.size();
        benchmark::DoNotOptimize(sheet.data());
    }
    if (laid == 0)
        state.SkipWithError("no rows");
}
BENCHMARK(BM_BalanceSheetLayout)->Arg(5000)->Unit(benchmark::kMillisecond);

// The statement of financial position from `rows` classified rows in three sections.
void BM_IfrsLayout(benchmark::State& state)
{
    const int rows = int(state.range(0));
    std::vector<ifrs::IfrsRow> classified;
    classified.reserve(size_t(rows));
    for (int r = 0; r < rows; ++r)
        classified.push_back({.grupo = 1 + r % 3, .nivel = (r / 3) % 2, .codigoGrp = QString::number(1000 + r % 400),
                              .nombreGrp = QStringLiteral("GRUPO"), .cuentaId = QString::number(110505 + r),
                              .nombreCta = QStringLiteral("CUENTA"), .saldo = Currency::fromInt(r), .saldoAnt = Currency::fromInt(r / 2)});
    for (auto _ : state) {
        const auto laid = ifrs::layout(classified, ifrs::Statement::FinancialPosition, true);
        benchmark::DoNotOptimize(laid.data());
    }
}
BENCHMARK(BM_IfrsLayout)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
