#pragma once
// The data module of the PreventionForms forms. Every form creates its own instance,
// owned by the form, as the first step of opening; instances share nothing and the
// module makes no server call of its own. Its texts: ages as "%d Años %d Meses %d Dias"
// and "%da %dm" (months begun) always at the admission's entry, the whole years as the
// day span over 365.25; attachment rows named with their size. The edit-time lock and
// the rest of the rules are the clinical data module's.
#include "health/formengine/ClinicalDataModule.h"

#include <QDateTime>
#include <QString>

class TClientDataSet;

class TdmPreventionForms : public ClinicalDataModule {
    Q_OBJECT
public:
    explicit TdmPreventionForms(QObject* AOwner = nullptr);
    ~TdmPreventionForms() override;

    static ClinicalModuleTexts moduleTexts();

    QString getNombreEdad(const QDateTime& FechaEnt, const QDateTime& FechaNac) const { return ageText(FechaEnt, FechaNac); }
    QString getNombreEdadMin(const QDateTime& FechaEnt, const QDateTime& FechaNac) const
    {
        return shortAgeText(FechaEnt, FechaNac);
    }

    TClientDataSet* tbIngreso = nullptr;      // the admission row (+ tbIngresoFld)
    TClientDataSet* tbTrabajo = nullptr;      // scratch results: look-ups, a save's row
    TClientDataSet* tbDetalle = nullptr;      // detail rows of prints and charts
    TClientDataSet* tbDatosForm = nullptr;    // NombreVar / ValorStr / ValorNum
    TClientDataSet* tbArchivos = nullptr;     // attachments (+ tbArchivosFld)
    TClientDataSet* tbBenefi = nullptr;       // the patient row of the charts
    TClientDataSet* tbParams = nullptr;       // scale classes ("EscalaClas") or chart curves
    TClientDataSet* tbProducto = nullptr;     // the pregnancy product being edited
    TClientDataSet* tbControl = nullptr;      // control rows of the programme forms
    TClientDataSet* tbPlantilla = nullptr;
    TClientDataSet* tbPrograma = nullptr;     // the care programme's row
    TClientDataSet* tbCampos = nullptr;       // the server's per-form field rules ("CamposForm")
    // The education levels 1 to 12 (NivelId, NombreNiv), filled when the module is made.
    TClientDataSet* tbNivelEduc = nullptr;

    // Field templates appended to results as client-side fields; never filled.
    TClientDataSet* tbDetalleFld = nullptr;
    TClientDataSet* tbArchivosFld = nullptr;
    TClientDataSet* tbIngresoFld = nullptr;
    TClientDataSet* tbPlanFld = nullptr;
};
