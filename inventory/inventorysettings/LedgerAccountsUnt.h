#pragma once
// The ledger-account combos of the module's editors: the check of an account typed
// (auxiliary and known, its name into the record) and the chart of accounts as its pick list.
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/PickListOpener.h"

namespace LedgerAccounts {
// The account of the combo AObjectName; the record's ANameField takes the account's name.
CodeCheck check(const char* AObjectName, const char* ANameField);
// Ctrl+B or a leading space on the combo opens the chart of accounts.
PickBinding pick(const char* AObjectName);
} // namespace LedgerAccounts
