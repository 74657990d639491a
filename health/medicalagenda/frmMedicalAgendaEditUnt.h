#pragma once
// "Agenda": one professional's agenda definition at a site: the service, the period, up
// to three daily shifts, the attention and preparation times, the patients attended at
// once, the other services bookable in its slots and the non-working days of the period.
// The server builds the slots from it. Opened by the list with "Operacion" (0 new,
// 1 modify, 2 delete, 7 copy for another professional) and "AgendaId"; returns the saved
// definition as "Agenda" with the operation saved (0 for a copy).
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

#include <QDate>
#include <QList>

class CheckListBox;
class HolidayCalendar;

class TfrmMedicalAgendaEdit : public CatalogEditorForm {
    Q_OBJECT
public:
    explicit TfrmMedicalAgendaEdit(QObject* AOwner = nullptr);

    CheckListBox* clServicios = nullptr;   // "Otros Servicios"
    HolidayCalendar* clFestivos = nullptr; // "Días NO hábiles"

    // The non-working days marked, in the order marked.
    QList<QDate> festivos() const;
    // "Fecha Inicio" changed: the calendar moves there, and an earlier end follows it.
    void dbFechaIniPropertiesChange();

protected:
    void afterBuild() override;
    void afterLoad() override;
    void onNewRecord(TClientDataSet& ARecord) override;
    void CopiarRegistro() override;
    // The schedule checks, in order, and the question of a period longer than 15 days.
    void extraChecks() override;
    // Festivos and ProductoOt written from the calendar and the check list.
    void beforeSave() override;

private:
    void CargarFestivos();
    void CargarServicios();
};
