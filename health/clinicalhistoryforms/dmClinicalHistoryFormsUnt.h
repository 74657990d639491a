#pragma once
// The data module of the clinical-history forms (the medical consultation, the
// homeopathic one, optometry, respiratory therapy, growth and development, the prenatal
// controls and their charts). Every form creates its own instance, owned by the form, as
// the first step of opening, and fills it; instances share nothing and the module makes
// no server call of its own. Its texts: ages as "%d Años %d Meses %d Dias" and "%da %dm"
// (months begun), both counted to the admission's entry (FechaEnt). The edit-time lock
// (counted from FechaMod, or FechaAtn when the record has none) and the rest of the
// rules are the clinical data module's.
#include "health/formengine/ClinicalDataModule.h"

#include <QDateTime>
#include <QString>

class TClientDataSet;

class TdmClinicalHistoryForms : public ClinicalDataModule {
    Q_OBJECT
public:
    explicit TdmClinicalHistoryForms(QObject* AOwner = nullptr);
    ~TdmClinicalHistoryForms() override;

    // The module's texts (ClinicalModuleTexts) as every form of the module reads them.
    static ClinicalModuleTexts moduleTexts();

    // "%d Años %d Meses %d Dias" and "%da %dm" of someone born on FechaNac at FechaEnt;
    // empty when FechaNac is later.
    QString getNombreEdad(const QDateTime& FechaEnt, const QDateTime& FechaNac) const { return ageText(FechaEnt, FechaNac); }
    QString getNombreEdadMin(const QDateTime& FechaEnt, const QDateTime& FechaNac) const
    {
        return shortAgeText(FechaEnt, FechaNac);
    }

    TClientDataSet* tbIngreso = nullptr;           // the admission row "Ingreso" (+ tbIngresoFld)
    TClientDataSet* tbTrabajo = nullptr;           // scratch results: lists, look-ups, a save's row
    TClientDataSet* tbDatosForm = nullptr;         // NombreVar / ValorStr / ValorNum
    TClientDataSet* tbAtencion = nullptr;          // the one-row print table "Atencion"
    TClientDataSet* tbDetalle = nullptr;           // print details, order lines, chart points
    TClientDataSet* tbPrograma = nullptr;          // the admission's care programme row
    TClientDataSet* tbParams = nullptr;            // chart curves ("Params"), scale classes
    TClientDataSet* tbParamsGrf = nullptr;         // growth-curve cut-offs
    TClientDataSet* tbBenefi = nullptr;            // the patient row of the chart forms
    TClientDataSet* tbBenefici = nullptr;          // prenatal controls: the patient
    TClientDataSet* tbLaboratorioCtrl = nullptr;   // prenatal controls: laboratory rows
    TClientDataSet* tbControl = nullptr;           // prenatal controls: previous controls
    TClientDataSet* tbCampos = nullptr;            // prenatal controls: form fields
    TClientDataSet* tbBarrios = nullptr;           // neighbourhoods of a city
    // The education levels 1 to 12 (NivelId, NombreNiv), filled when the module is made.
    TClientDataSet* tbNivelEduc = nullptr;

    // Field templates appended to results as client-side fields; never filled.
    TClientDataSet* tbIngresoFld = nullptr;   // Edad, EdadAA, EdadMin, SexoCalc
    TClientDataSet* tbPlanFld = nullptr;      // NombreCalc (order lines)
    TClientDataSet* tbDetalleFld = nullptr;   // Resultado, Fechalab (laboratory rows)
};
