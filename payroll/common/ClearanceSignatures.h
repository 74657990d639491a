#pragma once
// The clearance ("paz y salvo") signatures of a settled contract as the payroll forms show
// them: the states of a signature, the grid columns of a contract's signatures and the
// settlement header above them.
#include "framework/formfoundation/catalog/CatalogListForm.h"

namespace Payroll {

// "AC" "Pendiente", "CE" "Firmado", "AN" "No Aplica".
StringPairs clearanceStates();
// "Area de la Empresa" (Cargo), "Funcionario que Firma" (NombreUsr), "Estado Firma" (Estado).
SpecList<ColumnSpec> clearanceColumns();
// The settlement of the contract read from AHeader (the dataset holding the reply
// "Liquidacion"): the employee, the termination cause, the description, the settlement's
// number and date.
SpecList<HeaderLabel> clearanceHeader(const QString& AHeader);

} // namespace Payroll
