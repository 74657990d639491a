#include "accounting/financialreports/StatementLayout.h"

#include <algorithm>

namespace statements {

namespace {

const Currency kMinusOne = Currency::fromInt(-1);
const Currency kPlusOne = Currency::fromInt(1);

// The rows in account order (text order of CuentaId), ties in arrival order.
void sortByAccount(std::vector<AccountBalance>& rows)
{
    std::stable_sort(rows.begin(), rows.end(),
                     [](const AccountBalance& a, const AccountBalance& b) { return a.cuentaId < b.cuentaId; });
}

// ---------------------------------------------------------------- balance sheet

// Writes rows at 1-based positions of the statement: past its end a row is appended.
class SheetWriter {
public:
    explicit SheetWriter(std::vector<StatementRow>& rows) : m_rows(rows) {}

    void write(int& counter, bool right, const QString& cuenta, const QString& nombre, Currency saldo)
    {
        if (counter > int(m_rows.size()))
            m_rows.emplace_back();
        StatementRow& r = m_rows[size_t(counter - 1)];
        (right ? r.cuentaId2 : r.cuentaId) = cuenta;
        (right ? r.nombreCta2 : r.nombreCta) = nombre;
        (right ? r.saldoCta2 : r.saldoCta) = saldo;
        ++counter;
    }
    int count() const { return int(m_rows.size()); }
    void appendEmpty() { m_rows.emplace_back(); }

private:
    std::vector<StatementRow>& m_rows;
};

// Lays out one class from the current position: its accounts longer than `minLength`,
// then "TOTAL " and the class's name with the class's balance, and a blank row. Balances
// other than the assets' are shown as credits (negated).
void addClass(const std::vector<AccountBalance>& rows, size_t& pos, QChar digit, bool right, int minLength,
              int& counter, SheetWriter& out)
{
    const QString classCode(digit);
    while (pos < rows.size() && !rows[pos].cuentaId.startsWith(digit) && rows[pos].cuentaId < classCode)
        ++pos;
    const bool assets = digit == QLatin1Char('1');
    bool classMet = false;
    QString name;
    Currency total;
    for (; pos < rows.size() && rows[pos].cuentaId.startsWith(digit); ++pos) {
        const AccountBalance& row = rows[pos];
        const Currency saldo = assets ? row.nuevoSaldo : -row.nuevoSaldo;
        if (row.cuentaId == classCode) {
            classMet = true;
            name = row.nombreCuenta;
            total = saldo;
        }
        if (row.cuentaId.size() > minLength)
            out.write(counter, right, row.cuentaId, row.nombreCuenta, saldo);
    }
    if (!classMet)
        return;
    out.write(counter, right, QString(), QStringLiteral("TOTAL ") + name, total);
    ++counter;
    if (counter > out.count())
        out.appendEmpty();
}

// Closes the result of the year (classes 4 to 7) into its equity account and class 3.
void closeResult(std::vector<AccountBalance>& rows)
{
    Currency result;
    for (const AccountBalance& row : rows)
        if (row.cuentaId.size() == 1 && QStringLiteral("4567").contains(row.cuentaId))
            result += row.nuevoSaldo;
    const bool loss = result > Currency();
    const QString code = loss ? QStringLiteral("3610") : QStringLiteral("3605");
    const QString name = loss ? QStringLiteral("PERDIDA DEL EJERCICIO") : QStringLiteral("UTILIDAD DEL EJERCICIO");
    const auto grow = [&rows, &result](const QString& cuenta, const QString& newName, bool rename) {
        auto it = std::find_if(rows.begin(), rows.end(), [&cuenta](const AccountBalance& r) { return r.cuentaId == cuenta; });
        if (it == rows.end()) {
            rows.push_back({.cuentaId = cuenta, .nombreCuenta = newName});
            it = rows.end() - 1;
        } else if (rename) {
            it->nombreCuenta = newName;
        }
        it->nuevoSaldo += result;
    };
    grow(code, name, true);
    grow(QStringLiteral("3"), QStringLiteral("PATRIMONIO"), false);
    sortByAccount(rows);
}

// ---------------------------------------------------------------- income statement

struct Section {
    Currency period;      // T
    Currency accumulated; // B
};

class ResultWriter {
public:
    ResultWriter(const std::vector<AccountBalance>& rows, std::vector<StatementRow>& out) : m_rows(rows), m_out(out) {}

    void restart() { m_pos = 0; }

    // The accounts under a prefix (groups excluded by their two first digits), from the
    // current position; only group rows add to the section's totals.
    void addPrefix(const QString& prefix, const QString& excluded, Currency factor, Section& s, int grupoId,
                   const QString& nombreGrp)
    {
        while (m_pos < m_rows.size() && !m_rows[m_pos].cuentaId.startsWith(prefix) && m_rows[m_pos].cuentaId < prefix)
            ++m_pos;
        for (; m_pos < m_rows.size() && m_rows[m_pos].cuentaId.startsWith(prefix); ++m_pos) {
            const AccountBalance& row = m_rows[m_pos];
            if (row.cuentaId.size() < 2 || (!excluded.isEmpty() && excluded.contains(row.cuentaId.left(2))))
                continue;
            const Currency period = (row.debitos - row.creditos) * factor;
            const Currency accumulated = row.nuevoSaldo * factor;
            if (row.cuentaId.size() == 2) {
                s.period += period;
                s.accumulated += accumulated;
            }
            m_out.push_back({.grupoId = grupoId,
                             .nombreGrp = nombreGrp,
                             .cuentaId = row.cuentaId,
                             .nombreCta = row.nombreCuenta,
                             .saldoCta = period,
                             .saldoCta2 = accumulated});
        }
    }

    void addLine(int grupoId, const QString& text, Currency period, Currency accumulated)
    {
        m_out.push_back({.grupoId = grupoId, .nombreGrp = text, .nombreCta = text, .saldoCta = period, .saldoCta2 = accumulated});
    }
    void addTotal(int grupoId, const QString& text, const Section& s, bool always = false)
    {
        if (always || s.period != Currency() || s.accumulated != Currency())
            addLine(grupoId, text, s.period, s.accumulated);
    }

private:
    const std::vector<AccountBalance>& m_rows;
    std::vector<StatementRow>& m_out;
    size_t m_pos = 0;
};

QString operatingIncomeGroup(const std::vector<AccountBalance>& rows)
{
    const auto it = std::find_if(rows.begin(), rows.end(), [](const AccountBalance& r) { return r.cuentaId == QLatin1String("43"); });
    return it != rows.end() && it->nombreCuenta.toUpper().contains(QLatin1String("SALUD")) ? QStringLiteral("43")
                                                                                            : QStringLiteral("41");
}

} // namespace

Orientation orientationOf(const QString& code)
{
    return code.trimmed().compare(QLatin1String("V"), Qt::CaseInsensitive) == 0 ? Orientation::Vertical
                                                                                 : Orientation::Horizontal;
}

std::vector<StatementRow> balanceSheet(std::vector<AccountBalance> rows, Orientation orientation)
{
    sortByAccount(rows);
    closeResult(rows);
    std::vector<StatementRow> out;
    SheetWriter writer(out);
    size_t pos = 0;
    int left = 1;
    int right = 1;
    if (orientation == Orientation::Horizontal) {
        addClass(rows, pos, QLatin1Char('1'), false, 1, left, writer);
        addClass(rows, pos, QLatin1Char('2'), true, 1, right, writer);
        addClass(rows, pos, QLatin1Char('3'), true, 1, right, writer);
        writer.appendEmpty();
        left = right = writer.count();
        addClass(rows, pos, QLatin1Char('8'), false, 1, left, writer);
        addClass(rows, pos, QLatin1Char('9'), true, 1, right, writer);
    } else {
        for (const QChar digit : {QLatin1Char('1'), QLatin1Char('2'), QLatin1Char('3')})
            addClass(rows, pos, digit, false, 0, left, writer);
    }
    return out;
}

std::vector<StatementRow> incomeStatement(std::vector<AccountBalance> rows)
{
    sortByAccount(rows);
    const QString operating = operatingIncomeGroup(rows);
    std::vector<StatementRow> out;
    ResultWriter w(rows, out);

    Section income;
    w.addPrefix(operating, QString(), kMinusOne, income, 10, QStringLiteral("INGRESOS"));
    w.addTotal(10, QStringLiteral("TOTAL INGRESOS"), income, true);
    Currency r = income.period;
    Currency a = income.accumulated;

    Section costs;
    w.addPrefix(QStringLiteral("6"), QString(), kPlusOne, costs, 20, QStringLiteral("COSTO DE VENTA"));
    w.addPrefix(QStringLiteral("7"), QString(), kPlusOne, costs, 20, QStringLiteral("COSTO DE VENTA"));
    w.addTotal(20, QStringLiteral("TOTAL COSTO DE VENTA"), costs);
    r -= costs.period;
    a -= costs.accumulated;
    w.addLine(30, QStringLiteral("UTILIDAD O PERDIDA BRUTA"), r, a);

    Section expenses;
    w.restart();
    w.addPrefix(QStringLiteral("51"), QString(), kPlusOne, expenses, 40, QStringLiteral("GASTOS OPERACIONALES"));
    w.addPrefix(QStringLiteral("52"), QString(), kPlusOne, expenses, 40, QStringLiteral("GASTOS OPERACIONALES"));
    w.addTotal(40, QStringLiteral("TOTAL GASTOS OPERACIONALES"), expenses);
    r -= expenses.period;
    a -= expenses.accumulated;
    w.addLine(50, QStringLiteral("UTILIDAD O PERDIDA OPERACIONAL"), r, a);

    Section otherIncome;
    w.restart();
    w.addPrefix(QStringLiteral("4"), operating, kMinusOne, otherIncome, 60, QStringLiteral("INGRESOS NO OPERACIONALES"));
    w.addTotal(60, QStringLiteral("TOTAL INGRESOS NO OPERACIONALES"), otherIncome);
    r += otherIncome.period;
    a += otherIncome.accumulated;

    Section otherExpenses;
    w.addPrefix(QStringLiteral("5"), QStringLiteral("51 52"), kPlusOne, otherExpenses, 70, QStringLiteral("GASTOS NO OPERACIONALES"));
    w.addTotal(70, QStringLiteral("TOTAL GASTOS NO OPERACIONALES"), otherExpenses);
    r -= otherExpenses.period;
    a -= otherExpenses.accumulated;
    w.addLine(80, QStringLiteral("UTILIDAD O PERDIDA ANTES DE IMPUESTO"), r, a);
    return out;
}

} // namespace statements
