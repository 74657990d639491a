#pragma once
// The nursing flow sheet ("Sabana") of an admission as the clinical modules show it, one
// set of three forms driven by a FlowSheetFormSpec row per module:
//
//  - the sheet of one day: the variables chosen for the patient by row, grouped, one
//    reading per hour in the nursing day's order (07 to 06), each hour cell showing its
//    reading and the day's running total, and the intake, output and balance rows
//    (FlowSheetModel); read again whenever a dialog closes or the day changes;
//  - the capture dialog ("Captura Sabana"): every variable's value at one date and hour,
//    all sent at once;
//  - the variable picker ("Agregar Variables"): the catalogue of variables, ticked ones
//    added to the admission's sheet.
//
// All three read "IngresoId"; the dialogs hand the server's answer back under an empty
// name. Where the modules' sheets differ, the row says so:
//
//   const FlowSheetFormSpec kSabana{.sheetClass = "TfrmMorbidityFormsSabn", .captureClass = "TfrmMorbidityFormsSReg",
//       .captureLibrary = "MORBIDITYFORMS.BPL", .pickerClass = "TfrmMorbidityFormsSVar",
//       .reportCode = "MORBIDITYFORMSSABN", .dataModule = ..., .firstHour = 1};
//   TfrmBase* newTfrmMorbidityFormsSabn(QObject* o) { return newFlowSheet(kSabana, o); }
class ClinicalDataModule;
class QObject;
class TfrmBase;

struct FlowSheetFormSpec {
    const char* sheetClass = nullptr;
    const char* captureClass = nullptr;
    const char* captureLibrary = nullptr;
    const char* pickerClass = nullptr;
    const char* pickerLibrary = "PATIENTADMISSION.BPL";
    const char* reportCode = nullptr;
    ClinicalDataModule* (*dataModule)(QObject* owner) = nullptr;   // each form's own
    // The hour fields: "DatoHor0".."DatoHor23" (0) or "DatoHor1".."DatoHor24" (1, hour 24
    // being midnight); the capture dialog's hour list numbers them the same way.
    int firstHour = 0;

    // The sheet.
    int earliestDays = 0;            // the first day offered: the entry's date plus these days
    bool todayOnceLoaded = false;    // a day not chosen yet becomes the server's today after the first load
    bool hidesEmptyRows = false;     // only rows with a reading, today's chosen variables and the balance
    bool typingFilters = true;       // typing in the sheet opens its filter row

    // The capture dialog.
    bool captureSorted = false;          // rows by group and order; else as the server sends them
    bool captureShowsRecorded = false;   // choosing a date or hour shows (and sends again) what was recorded then

    // The picker.
    bool pickerDefaults = false;     // the variables marked "Defecto" start ticked; else none does
};

TfrmBase* newFlowSheet(const FlowSheetFormSpec& ASpec, QObject* AOwner);
TfrmBase* newFlowSheetCapture(const FlowSheetFormSpec& ASpec, QObject* AOwner);
TfrmBase* newFlowSheetPicker(const FlowSheetFormSpec& ASpec, QObject* AOwner);
