#pragma once
// The choices of the reconciliation forms: the bank accounts after the placeholder
// "-- Seleccione una Cuenta -- ", and the periods (latest first in the header editor, in
// the server's order in the search) or "No hay periodos disponibles" (0) when there is none.
class ImageComboBox;
class TClientDataSet;

namespace ReconciliationLists {

// The placeholder (value "") and one item per row: NombreCuenta, CuentaId.
void fillAccounts(ImageComboBox& ABox, TClientDataSet& ARows);
// One item per row: NombrePer, PeriodoId; ALatestFirst orders them by PeriodoId down.
void fillPeriods(ImageComboBox& ABox, TClientDataSet& ARows, bool ALatestFirst);

} // namespace ReconciliationLists
