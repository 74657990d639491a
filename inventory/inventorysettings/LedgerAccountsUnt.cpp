#include "inventory/inventorysettings/LedgerAccountsUnt.h"

#include "framework/formfoundation/catalog/AccountingChecks.h"

namespace LedgerAccounts {

CodeCheck check(const char* AObjectName, const char* ANameField)
{
    CodeCheck c = accountCheck(QLatin1String(AObjectName));
    c.assign = {{QLatin1String(ANameField), QStringLiteral("NombreCuenta")}};
    // An account taken away no longer shows, nor keeps, the name of the one it had.
    c.emptiedClears = {QLatin1String(ANameField)};
    return c;
}

PickBinding pick(const char* AObjectName)
{
    return PickBinding{.objectName = QLatin1String(AObjectName),
        .library = QStringLiteral("CHARTOFACCOUNTS.BPL"),
        .cls = QStringLiteral("TfrmChartOfAccountsView")};
}

} // namespace LedgerAccounts
