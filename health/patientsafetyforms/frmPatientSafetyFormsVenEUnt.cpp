// "Monitoreo Respiratorio": the dialog of one ventilation reading, opened by the list of
// readings. This copy binds the peak pressure to PPICO, shows its numbers "#,##0.00"
// and keeps the date between the admission's entry and today (or the discharge).
#include "health/formengine/VentilationReadingForm.h"
#include "health/patientsafetyforms/PatientSafetyFormsForms.h"
#include "health/patientsafetyforms/dmPatientSafetyFormsUnt.h"

namespace {

const VentilationProfile kVenE{
    .className = "TfrmPatientSafetyFormsVenE",
    .peakField = "PPICO",
    .numberFormat = "#,##0.00",
    .limitsDates = true,
    .dataModule = [](QObject* owner) -> ClinicalDataModule* { return new TdmPatientSafetyForms(owner); },
};

} // namespace

TfrmBase* newTfrmPatientSafetyFormsVenE(QObject* AOwner)
{
    return new VentilationReadingForm(kVenE, AOwner);
}
