#pragma once
// The fixed contract and salary types as the payroll forms list them (image combos over
// two small datasets with the fields TipoCont/TipoSal and NombreTipo).
class TClientDataSet;

namespace Payroll {

// Fills the two datasets (open, with their fields) with the labour code's contract types
// and the salary types, each left on its first row.
void fillContractTypes(TClientDataSet& ATipoCont, TClientDataSet& ATipoSal);
// Appends the public-sector contract types 6 to 9, once.
void appendOfficialContractTypes(TClientDataSet& ATipoCont);

} // namespace Payroll
