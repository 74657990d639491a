#pragma once
// The dialog of one ventilation reading of an admission ("Monitoreo Respiratorio"): the
// ventilation mode and settings, blood gases and the prevention checks, with the date
// and time of the reading. Opened modally by a ventilation list with "IngresoId",
// "LecturaId" and "Operacion" (0 new, 1 modify, 2 delete); it reads the reading with
// getLecturaVentilacion, sends the whole row with ActualizarVentilacion and hands back
// "Lectura" (the saved row) and "Operacion". The admission and patient-safety modules
// each have a copy of it, told apart by a VentilationProfile row (the admission's copy
// binds the peak pressure to PP and dates a new reading wholly by the workstation).
//
//   const VentilationProfile kVenE{.className = "TfrmPatientSafetyFormsVenE", .peakField = "PPICO",
//       .numberFormat = "#,##0.00", .limitsDates = true,
//       .dataModule = [](QObject* o) -> ClinicalDataModule* { return new TdmPatientSafetyForms(o); }};
#include "framework/formfoundation/frmBaseUnt.h"

#include <QDateTime>

class CheckBox;
class ClinicalDataModule;
class DateEdit;
class QPushButton;
class TabSheet;
class TDataSource;
class TimeEdit;

struct VentilationProfile {
    const char* className = nullptr;
    const char* peakField = "PPICO";        // the field of the "Presión Pico (PP)" editor
    const char* numberFormat = nullptr;     // the numeric editors' display format (nullptr: plain)
    bool limitsDates = false;               // the date lies between the entry and today or the discharge
    bool serverDay = true;                  // a new reading's day is the server's (else the workstation's)
    ClinicalDataModule* (*dataModule)(QObject* owner) = nullptr;
};

class VentilationReadingForm : public TfrmBase {
    Q_OBJECT
public:
    VentilationReadingForm(const VentilationProfile& AProfile, QObject* AOwner = nullptr);
    ~VentilationReadingForm() override;

    void doCreateForm(StringList& AParams) override;
    // Saves the reading and closes with OK; a refused save leaves it open as it was.
    void btAceptarClick();

    int FIngresoId = 0;
    int FLecturaId = 0;
    TRecOperation FOperation = rcAdd;
    QDateTime FechaSys;
    ClinicalDataModule* dmLocal = nullptr;

    TabSheet* tsRegistro = nullptr;
    DateEdit* dbFechaToma = nullptr;
    TimeEdit* dbHoraToma = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
    TDataSource* dsNovedad = nullptr;

private:
    void newReading();
    void limitDates();
    const VentilationProfile& FProfile;
};
