#pragma once
// "Monitoreo Respiratorio": the respiratory readings of an admission (TfrmPatientAdmissionVent,
// on the engine's reading list) and the dialog adding, modifying or deleting one
// (TfrmPatientAdmissionVenE, the engine's ventilation reading). The module's registration
// makes them (newTfrmPatientAdmissionVent, newTfrmPatientAdmissionVenE).
