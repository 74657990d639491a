#pragma once
// The order that sends an admitted patient to a stay (hospitalization, observation room,
// intensive care, delivery room), a member of the care-event template. The orders are
// one design: the entry date and time into the stay, an authorization number, the
// clinical justification, the diagnoses with their type, the external cause and the
// purpose; what each stay changes is its row of StayOrderKind. A new order starts at the
// server's time with the admission's recorded data; the entry may not fall before the
// admission's entry nor more than 12 hours after the server's time. Read-only from the
// episode hub, a recorded order prints, is modified within the edit-time lock and opens
// its stay's exit form, whose results go straight to the hub.
#include "health/formengine/CareEventForm.h"

class DateEdit;
class TimeEdit;

// One stay's differences.
struct StayOrderKind {
    const char* className;
    const char* caption;
    const char* page;          // the page's caption
    const char* group;         // the entry group's caption
    int formId;                // "FormId" when the opener gives none
    const char* openMethod;
    const char* saveMethod;
    const char* tipoSerOt;     // sent as "TipoSerOt" before "DatosForm" on saving; nullptr: not sent
    const char* reportCode;
    const char* lockNoun;      // the record's name in the edit-time lock message
    const char* stayName;      // the stay in the entry-date messages ("Observación")
    const char* exitCaption;   // the exit action's caption
    const char* exitClass;     // the exit form it opens
    const char* justification = "JustificacionHosp";   // the justification memo's name
    bool authorization = true;                          // the order carries "AutorizacionNro"
};

// The care-event table of a stay order; a member with more (the delivery room) adds to it.
CareEventSpec stayOrderSpec(const StayOrderKind& AKind);

// An hour:minute box moved beside its date box, on the date's row and under the date's
// caption (the stay orders' entry, the triage's date); nothing when either is not in a
// form row of the same form.
void hourBesideDate(QWidget* ADate, QWidget* AHour);

class StayOrderForm : public CareEventForm {
    Q_OBJECT
public:
    StayOrderForm(const StayOrderKind& AKind, const CareEventSpec& ASpec, QObject* AOwner);
    ~StayOrderForm() override;

    const StayOrderKind& kind() const { return FKind; }

    void ConsultarRegistro() override;
    void ValidarDatosEntrada() override;

    // Opens the stay's exit form on the current tab for this order, its results handed
    // to the callback this order was opened with.
    virtual void acSalidaExecute();
    bool acSalidaEnabled() const;

    // The entry date and its hour:minute box as one date-time (invalid without a date).
    QDateTime fechaIngreso() const;

    Action* acSalida = nullptr;
    TabSheet* tsOrden = nullptr;
    DateEdit* FechaIngreso = nullptr;
    TimeEdit* FechaIngresoHora = nullptr;

protected:
    ClinicalDataModule* createDataModule() override;
    void memberDefaults() override;
    QVariant memberValue(const QString& AName) const override;
    // The admission and this order are both open.
    bool orderOpen() const;
    // The exit's opening lines: the admission, this order as "NovedadIn", Operacion 0.
    StringList exitParams() const;

private:
    const StayOrderKind& FKind;
};
