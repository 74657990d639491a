// "Sabana": the nursing flow sheet of one admission and one day, with its capture dialog
// and variable picker, on the clinical form engine's flow sheet. This module's sheet
// numbers the hours 1 to 24 (24 is midnight), offers from the entry's day, leaves the day
// to the server until one is chosen and shows every variable of the admission; its
// capture dialog keeps the server's order and its picker starts with nothing ticked.
#include "health/formengine/FlowSheetForm.h"
#include "health/morbidityforms/MorbidityFormsForms.h"
#include "health/morbidityforms/dmMorbidityFormsUnt.h"

namespace {

const FlowSheetFormSpec kSabana{
    .sheetClass = "TfrmMorbidityFormsSabn",
    .captureClass = "TfrmMorbidityFormsSReg",
    .captureLibrary = "MORBIDITYFORMS.BPL",
    .pickerClass = "TfrmMorbidityFormsSVar",
    .reportCode = "MORBIDITYFORMSSABN",
    .dataModule = [](QObject* owner) -> ClinicalDataModule* { return new TdmMorbidityForms(owner); },
    .firstHour = 1,
};

} // namespace

TfrmBase* newTfrmMorbidityFormsSabn(QObject* AOwner) { return newFlowSheet(kSabana, AOwner); }
TfrmBase* newTfrmMorbidityFormsSReg(QObject* AOwner) { return newFlowSheetCapture(kSabana, AOwner); }
TfrmBase* newTfrmMorbidityFormsSVar(QObject* AOwner) { return newFlowSheetPicker(kSabana, AOwner); }
