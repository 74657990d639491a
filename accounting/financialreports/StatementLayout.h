#pragma once
// The balance sheet and the income statement laid out on the client from the balances of
// the chart of accounts the server returns (one row per account, class rows of one
// character, group rows of two). Pure functions of the rows: the parameter form copies
// their result into the statement's dataset, the tests compare it with golden tables.
#include "platform/rtl/Currency.h"

#include <QString>

#include <optional>
#include <vector>

namespace statements {

// An account's balances as the server gives them (NuevoSaldo: debit positive).
struct AccountBalance {
    QString cuentaId{};
    QString nombreCuenta{};
    Currency debitos{};
    Currency creditos{};
    Currency nuevoSaldo{};
};

// One row of the statement (the fields of tbBalance). The balance sheet fills a left and
// a right column set (CuentaId/NombreCta/SaldoCta and CuentaId2/NombreCta2/SaldoCta2), a
// set left unwritten stays null; the income statement fills GrupoId, NombreGrp, the left
// set with the value of the period and SaldoCta2 with the accumulated value.
struct StatementRow {
    std::optional<int> grupoId{};
    QString nombreGrp{};
    std::optional<QString> cuentaId{};
    std::optional<QString> nombreCta{};
    std::optional<Currency> saldoCta{};
    std::optional<QString> cuentaId2{};
    std::optional<QString> nombreCta2{};
    std::optional<Currency> saldoCta2{};
};

enum class Orientation { Horizontal, Vertical };

// "H" side by side (default), "V" one column.
Orientation orientationOf(const QString& code);

// The balance sheet: the result of the year (classes 4 to 7) closed into 3605 "UTILIDAD DEL
// EJERCICIO" or, when it is a debit, 3610 "PERDIDA DEL EJERCICIO", class 3 grown by it;
// then the assets, liabilities and equity with their "TOTAL " rows, and side by side the
// memorandum classes 8 and 9 under the longer side.
std::vector<StatementRow> balanceSheet(std::vector<AccountBalance> rows, Orientation orientation);

// The income statement: operating income, cost of sales, operating expenses, other income
// and other expenses with their totals and the three results. A company whose group 43
// is named for health ("SALUD") has 43 as its operating income, any other 41.
std::vector<StatementRow> incomeStatement(std::vector<AccountBalance> rows);

} // namespace statements
