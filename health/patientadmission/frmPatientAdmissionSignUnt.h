#pragma once
// "Lectura Signos Vitales" (TfrmPatientAdmissionSign), the vital-signs readings of an
// admission on the engine's reading list, and "Signos Vitales" (TfrmPatientAdmissionSigE),
// the dialog adding, modifying or deleting one reading. The module's registration makes
// them (newTfrmPatientAdmissionSign, newTfrmPatientAdmissionSigE); what the list adds to
// the rows it reads is here.
class TClientDataSet;

namespace sign {

// PresMed := (2 x PresDias + PresSist) / 3, two decimals, for each row with both above 0.
void meanPressures(TClientDataSet& ARows);

} // namespace sign
