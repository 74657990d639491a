// The respiratory monitoring of a ventilated or oxygen-supported patient: "Monitoreo
// Respiratorio" lists the readings of the admission (mode and settings, blood gases, care
// checks; new readings with "AMD", corrections by their author within a day of the
// server's time) and prints them; its dialog adds, modifies or deletes one reading, dated
// by the workstation when new. The client computes nothing for these readings. The
// server keeps them (getVentilacionIngreso, getLecturaVentilacion, ActualizarVentilacion).
#include "health/patientadmission/frmPatientAdmissionVentUnt.h"

#include "health/formengine/ReadingListForm.h"
#include "health/formengine/VentilationReadingForm.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"

namespace vent {

ClinicalDataModule* admissionData(QObject* AOwner)
{
    return new TdmPatientAdmission(AOwner);
}

// A column without a caption of its own shows its field's name.
const ReadingListColumn kColumnas[] = {
    {"Fecha de la Toma", "FechaToma", true},
    {"MODO", "modo"},
    {"VC", "VC"},
    {"FR", "FR"},
    {"FIO2", "FIO2"},
    {"FLUJO", "FLUJO"},
    {"PEEP", "PEEP"},
    {"RELIE", "RELIE"},
    {"PCPS", "PCPS"},
    // The peak pressure and the throat swab: PP and HISOPADOFARIN in these rows, PPICO
    // and HISOPADO where the patient-safety copy of the readings names them so.
    {"PP", "PPICO", false, nullptr, nullptr, "PP"},
    {"PMESETA", "PMESETA"},
    {"PH", "PH"},
    {"PAO2", "PAO2"},
    {"PACO2", "PACO2"},
    {"HC03", "HC03"},
    {"LACTATO", "LACTATO"},
    {"BE", "BE"},
    {"SAO2", "SAO2"},
    {"PAFI", "PAFI"},
    {"SECREC", "SECREC"},
    {"POSICION", "POSICION"},
    {"P. MANGUITO", "PMANGUITO"},
    {"CPIS", "CPIS"},
    {"AT", "AT"},
    {"HISOPADOFARING", "HISOPADO", false, nullptr, nullptr, "HISOPADOFARIN"},
    {"RX", "RX"},
    {"DEST", "DEST"},
};

const ReadingListSpec kVent{
    .className = "TfrmPatientAdmissionVent", .caption = "Monitoreo Respiratorio", .pageCaption = " Lectura  ",
    .recordClass = "TfrmPatientAdmissionVenE", .recordLibrary = "PATIENTADMISSION.BPL", .dataModule = admissionData,
    .newCaption = "Nueva Lectura", .modifyCaption = "Modificar Lectura", .columns = kColumnas,
    .reportCode = "PATIENTADMISSIONVENT", .loadMethod = "getVentilacionIngreso", .keyField = "LecturaId",
    .resultName = "Lectura"};

// The peak pressure is PP here; a new reading takes the workstation's date and time.
const VentilationProfile kVenE{
    .className = "TfrmPatientAdmissionVenE",
    .peakField = "PP",
    .serverDay = false,
    .dataModule = admissionData,
};

} // namespace vent

TfrmBase* newTfrmPatientAdmissionVent(QObject* AOwner)
{
    return new ReadingListForm(vent::kVent, AOwner);
}

TfrmBase* newTfrmPatientAdmissionVenE(QObject* AOwner)
{
    return new VentilationReadingForm(vent::kVenE, AOwner);
}
