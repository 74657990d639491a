#pragma once
// The data module of the morbidity forms (therapy notes, counselling, specialist and
// programme consultations, wound care, medical leave, neurological signs, partograph,
// text templates, the nursing flow sheet and the transfusion forms). Every form creates
// its own instance, owned by the form, and fills it; instances share nothing and the
// module makes no server call of its own. Its texts: EdadAA in whole years to the
// admission's entry (FechaEnt), the short age "%da %dm" counting the month begun,
// attachments named with their size (" (n MB)" from 1,200,000 bytes). The edit-time
// lock and the rest of the rules are the clinical data module's.
#include "health/formengine/ClinicalDataModule.h"

#include <QString>

class TClientDataSet;

class TdmMorbidityForms : public ClinicalDataModule {
    Q_OBJECT
public:
    explicit TdmMorbidityForms(QObject* AOwner = nullptr);
    ~TdmMorbidityForms() override;

    // The module's texts (ClinicalModuleTexts) as every form of the module reads them.
    static ClinicalModuleTexts moduleTexts();

    TClientDataSet* tbIngreso = nullptr;      // the admission row "Ingreso" (+ tbIngresoFld)
    TClientDataSet* tbTrabajo = nullptr;      // scratch: look-ups, pick lists, FechaSys, a save's row
    TClientDataSet* tbDetalle = nullptr;      // order and detail rows of prints, flow-sheet rows
    TClientDataSet* tbDatosForm = nullptr;    // NombreVar / ValorStr / ValorNum
    TClientDataSet* tbArchivos = nullptr;     // attachments (Extension, NombreCalc computed)
    TClientDataSet* tbRegistro = nullptr;     // transfusion monitoring rows
    TClientDataSet* tbAtencion = nullptr;     // the one-row print table "Atencion"
    TClientDataSet* tbNivelEduc = nullptr;    // education levels 1 to 12
    TClientDataSet* tbParmsgrf = nullptr;     // partograph curves
    TClientDataSet* tbParmsgrfI = nullptr;
    TClientDataSet* tbDilatacion = nullptr;
    TClientDataSet* tbPlantilla = nullptr;    // the text-template viewer
    TClientDataSet* tbParams = nullptr;       // chronic-disease programme parameters
    TClientDataSet* tbCampos = nullptr;       // required-field rows of a form

    // Field templates appended to results as client-side fields; never filled.
    TClientDataSet* tbIngresoFld = nullptr;   // Edad, EdadAA, EdadMin, SexoCalc
    TClientDataSet* tbDetalleFld = nullptr;   // Resultado, Fechalab (laboratory rows)
    TClientDataSet* tbArchivosFld = nullptr;  // Extension, NombreCalc
    TClientDataSet* tbPlanFld = nullptr;      // NombreCalc (printed order rows)
};
