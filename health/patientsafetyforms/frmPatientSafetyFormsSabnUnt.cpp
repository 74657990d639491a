// "Sabana": the nursing flow sheet of one admission and one day, with its capture dialog
// and variable picker, on the clinical form engine's flow sheet. This module's sheet
// numbers the hours 0 to 23, offers from the day before the entry, shows today until
// another day is chosen and, on a past day, only the rows that carry a reading; its
// capture dialog shows what was recorded at the date and hour chosen, and its picker
// starts with the default variables ticked.
#include "health/formengine/FlowSheetForm.h"
#include "health/patientsafetyforms/PatientSafetyFormsForms.h"
#include "health/patientsafetyforms/dmPatientSafetyFormsUnt.h"

namespace {

const FlowSheetFormSpec kSabana{
    .sheetClass = "TfrmPatientSafetyFormsSabn",
    .captureClass = "TfrmPatientSafetyFormsSReg",
    .captureLibrary = "PATIENTSAFETYFORMS.BPL",
    .pickerClass = "TfrmPatientSafetyFormsSVar",
    .reportCode = "PATIENTSAFETYFORMSSABN",
    .dataModule = [](QObject* owner) -> ClinicalDataModule* { return new TdmPatientSafetyForms(owner); },
    .firstHour = 0,
    .earliestDays = -1,
    .todayOnceLoaded = true,
    .hidesEmptyRows = true,
    .typingFilters = false,
    .captureSorted = true,
    .captureShowsRecorded = true,
    .pickerDefaults = true,
};

} // namespace

TfrmBase* newTfrmPatientSafetyFormsSabn(QObject* AOwner) { return newFlowSheet(kSabana, AOwner); }
TfrmBase* newTfrmPatientSafetyFormsSReg(QObject* AOwner) { return newFlowSheetCapture(kSabana, AOwner); }
TfrmBase* newTfrmPatientSafetyFormsSVar(QObject* AOwner) { return newFlowSheetPicker(kSabana, AOwner); }
