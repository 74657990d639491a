// The import of an income budget document's lines ("Importar Presupuesto Ingresos"), opened in the
// document's tab: the template, a flat file or the clipboard sent to the server; the
// lines stored go back as "Presupuesto", the refused ones may be listed in Temp.
#include "budget/common/BudgetSide.h"
#include "framework/formfoundation/catalog/CatalogImportForm.h"

QUORLA_REGISTER_CATALOG_IMPORT(TfrmInitialIncomeBudgetCarg, budgetLinesImportSpec(incomeBudgetSide()));
