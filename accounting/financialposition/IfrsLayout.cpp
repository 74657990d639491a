#include "accounting/financialposition/IfrsLayout.h"

#include <algorithm>
#include <tuple>

namespace ifrs {

namespace {

QString sectionTitle(int grupo)
{
    switch (grupo) {
    case 1: return QStringLiteral("ACTIVO");
    case 2: return QStringLiteral("PASIVO");
    case 3: return QStringLiteral("PATRIMONIO");
    default: return QString();
    }
}

struct Totals {
    Currency saldo;
    Currency saldoAnt;
    bool isZero() const { return saldo == Currency() && saldoAnt == Currency(); }
};

class Layout {
public:
    Layout(const std::vector<IfrsRow>& rows, Statement statement, bool byAccount)
        : m_rows(rows), m_statement(statement), m_byAccount(byAccount)
    {
    }

    // One section from the current row, while the rows are of that section; gives the
    // section's totals.
    Totals addSection(int g)
    {
        const QString title = sectionTitle(g);
        const bool titled = g >= 1 && g <= 3;
        const bool split = g == 1 || g == 2;
        Totals section;
        Totals sub;
        int lastLevel = -1;
        bool first = true;
        for (; m_pos < m_rows.size() && m_rows[m_pos].grupo == g; ++m_pos) {
            const IfrsRow& row = m_rows[m_pos];
            if (first && titled)
                add(g, 0, QString(), title, QString(), QString(), {});
            first = false;
            if (split && row.nivel > lastLevel) {
                if (lastLevel == 0) {
                    add(g, 0, QString::number(g) + QString::number(lastLevel) + QStringLiteral("99"),
                        QStringLiteral("TOTAL ") + title + QStringLiteral(" CORRIENTE "), QString(), QString(), sub);
                    sub = {};
                }
                lastLevel = row.nivel;
                add(g, lastLevel, QStringLiteral("0"),
                    title + (lastLevel == 0 ? QStringLiteral(" CORRIENTE ") : QStringLiteral(" NO CORRIENTE ")), QString(),
                    QString(), {});
            } else {
                lastLevel = row.nivel;
            }
            section.saldo += row.saldo;
            section.saldoAnt += row.saldoAnt;
            sub.saldo += row.saldo;
            sub.saldoAnt += row.saldoAnt;
            add(g, row.nivel, row.codigoGrp, row.nombreGrp.isEmpty() ? QStringLiteral("SIN IDENTIFICAR") : row.nombreGrp,
                m_byAccount ? row.cuentaId : QString(), m_byAccount ? row.nombreCta : QString(), {row.saldo, row.saldoAnt});
        }
        if (split && !sub.isZero())
            add(g, lastLevel, QStringLiteral("9"),
                QStringLiteral("TOTAL ") + title + (lastLevel == 0 ? QStringLiteral(" CORRIENTE ") : QStringLiteral(" NO CORRIENTE ")),
                QString(), QString(), sub);
        if (m_statement != Statement::Equity && titled && !section.isZero())
            add(g, lastLevel, QStringLiteral("99"), QStringLiteral("TOTAL ") + title, QString(), QString(), section);
        return section;
    }

    void add(int grupo, int nivel, const QString& codigo, const QString& nombre, const QString& cuenta,
             const QString& nombreCta, Totals amounts)
    {
        m_out.push_back({.grupo = grupo,
                         .nivel = nivel,
                         .codigoGrp = codigo,
                         .nombreGrp = nombre,
                         .cuentaId = cuenta,
                         .nombreCta = nombreCta,
                         .saldo = amounts.saldo,
                         .saldoAnt = amounts.saldoAnt,
                         .diferencia = amounts.saldo - amounts.saldoAnt});
    }

    bool startsWithSection(int g) const { return !m_rows.empty() && m_rows.front().grupo == g; }
    std::vector<IfrsRow> take() { return std::move(m_out); }

private:
    const std::vector<IfrsRow>& m_rows;
    Statement m_statement;
    bool m_byAccount;
    size_t m_pos = 0;
    std::vector<IfrsRow> m_out;
};

} // namespace

bool isHeadingCode(const QString& codigoGrp)
{
    return codigoGrp.isEmpty() || codigoGrp == QLatin1String("0") || codigoGrp == QLatin1String("9")
        || codigoGrp == QLatin1String("99");
}

std::vector<IfrsRow> layout(std::vector<IfrsRow> rows, Statement statement, bool byAccount)
{
    // The server's rows in section, level and group order (by account at the auxiliary level).
    std::stable_sort(rows.begin(), rows.end(), [byAccount](const IfrsRow& a, const IfrsRow& b) {
        if (byAccount)
            return std::tie(a.grupo, a.nivel, a.codigoGrp, a.cuentaId) < std::tie(b.grupo, b.nivel, b.codigoGrp, b.cuentaId);
        return std::tie(a.grupo, a.nivel, a.codigoGrp) < std::tie(b.grupo, b.nivel, b.codigoGrp);
    });
    Layout l(rows, statement, byAccount);
    switch (statement) {
    case Statement::FinancialPosition: {
        if (l.startsWithSection(0))
            l.addSection(0);
        l.addSection(1);
        const Totals liabilities = l.addSection(2);
        const Totals equity = l.addSection(3);
        l.add(4, 0, QStringLiteral("0"), QStringLiteral("Total Pasivo + Patrimonio "), QString(), QString(),
              {liabilities.saldo + equity.saldo, liabilities.saldoAnt + equity.saldoAnt});
        break;
    }
    case Statement::Results:
        if (l.startsWithSection(0))
            l.addSection(0);
        for (const int g : {4, 5, 6, 7, 9})
            l.addSection(g);
        break;
    case Statement::Equity:
        l.addSection(3);
        break;
    case Statement::CashFlow:
        break;
    }
    std::vector<IfrsRow> out = l.take();
    std::stable_sort(out.begin(), out.end(), [](const IfrsRow& a, const IfrsRow& b) {
        return std::tie(a.grupo, a.nivel, a.codigoGrp) < std::tie(b.grupo, b.nivel, b.codigoGrp);
    });
    return out;
}

} // namespace ifrs
