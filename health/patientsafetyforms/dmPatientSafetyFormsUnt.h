#pragma once
// The data module of the patient-safety forms. Every form creates its own instance,
// owned by the form, as the first step of opening, and fills it; instances share nothing
// and the module makes no server call of its own. Its texts: ages as
// "%d Años %d Meses %d Dias" and "%da %dm", both counted to the admission's entry
// (FechaEnt); attachment rows show their size after the name (NombreCalc). The edit-time
// lock and the rest of the rules are the clinical data module's.
#include "health/formengine/ClinicalDataModule.h"

#include <QDateTime>
#include <QString>

#include <optional>

class TClientDataSet;

class TdmPatientSafetyForms : public ClinicalDataModule {
    Q_OBJECT
public:
    explicit TdmPatientSafetyForms(QObject* AOwner = nullptr);
    ~TdmPatientSafetyForms() override;

    // The module's texts (ClinicalModuleTexts) as every form of the module reads them.
    static ClinicalModuleTexts moduleTexts();

    QString getNombreEdad(const QDateTime& FechaEnt, const QDateTime& FechaNac) const { return ageText(FechaEnt, FechaNac); }
    QString getNombreEdadMin(const QDateTime& FechaEnt, const QDateTime& FechaNac) const
    {
        return shortAgeText(FechaEnt, FechaNac);
    }

    // The patient's age as the difference of the calendar years of the admission's entry
    // (FechaEnt) and birth (FechaNac) in the admission row; day and month are not counted.
    // Unknown (no value) without the row or either date: a patient brought in unidentified
    // has no birth date, and is no newborn for that.
    static std::optional<int> calendarYears(TClientDataSet* AIngreso);

    // tbNovedad and tbEmpresa come from the clinical data module.
    TClientDataSet* tbIngreso = nullptr;      // the admission row "Ingreso" (+ tbIngresoFld)
    TClientDataSet* tbTrabajo = nullptr;      // scratch: FechaSys, a save's row, one-row results
    TClientDataSet* tbDetalle = nullptr;      // list rows, detail and order rows, flow-sheet rows
    TClientDataSet* tbDatosForm = nullptr;    // NombreVar / ValorStr / ValorNum
    TClientDataSet* tbArchivos = nullptr;     // attachment rows
    TClientDataSet* tbAtencion = nullptr;     // the one-row print table "Atencion"
    TClientDataSet* tbSignoVital = nullptr;   // vital-sign readings "SignosVitales"
    TClientDataSet* tbLaboratorio = nullptr;  // the laboratory grid of the occupational-medicine form
    // The education levels 1 to 12 (NivelId, NombreNiv), filled when the module is made.
    TClientDataSet* tbNivelEduc = nullptr;

    // Field templates appended to results as client-side fields; never filled.
    TClientDataSet* tbDetalleFld = nullptr;   // Resultado (detail rows)
    TClientDataSet* tbArchivosFld = nullptr;  // Extension, NombreCalc (attachment rows)
    TClientDataSet* tbIngresoFld = nullptr;   // Edad, EdadAA, EdadMin, SexoCalc
    TClientDataSet* tbPlanFld = nullptr;      // NombreCalc (order lines of an orders print)
};
