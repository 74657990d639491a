#pragma once
// The IFRS statements laid out on the client: the server classifies the accounts into
// IFRS groups and returns one row per group (or per account) with the balance of the
// period and of the same period a year before; the layout puts the sections under their
// titles, current and non-current sub-titles and totals, and sorts the result as the
// report and the data view show it. A pure function of the rows.
#include "platform/rtl/Currency.h"

#include <QString>

#include <vector>

namespace ifrs {

// The statement asked (the server's `Informe`): 1 financial position, 2 results, 3 changes
// in equity (4, the cash flow, is not laid out).
enum class Statement { FinancialPosition = 1, Results = 2, Equity = 3, CashFlow = 4 };

// A classified row as the server gives it, and a row of the statement (tbBalance's
// fields; Diferencia is Saldo - SaldoAnt).
struct IfrsRow {
    int grupo = 0;      // section: 1 assets, 2 liabilities, 3 equity; 0, 4..9 of the results
    int nivel = 0;      // 0 current, 1 non-current
    QString codigoGrp{}; // IFRS group; "", "0", "9", "99" (and G, level, "99") mark titles and totals
    QString nombreGrp{};
    QString cuentaId{};
    QString nombreCta{};
    Currency saldo{};    // current year
    Currency saldoAnt{}; // previous year
    Currency diferencia{};
};

// Lays out the statement; `byAccount` is the level "Auxiliar" (rows carry their account).
// The rows come back sorted on Grupo, Nivel, Codigogrp (ties in layout order).
std::vector<IfrsRow> layout(std::vector<IfrsRow> rows, Statement statement, bool byAccount);

// Titles, sub-titles and totals (drawn bold): an empty code, "0", "9" or "99".
bool isHeadingCode(const QString& codigoGrp);

} // namespace ifrs
