#pragma once
// The data module of the clinical-record viewer: every form of the module creates its
// own instance, owned by the form, and fills it; instances share nothing and the module
// makes no server call of its own. Its admission rows age against the clock ("now"),
// the long text "%d Años %d Meses %d Dias" and the short "%dA %dM" counting the month
// begun; the row's sex is spelled out, and no other computed field is touched.
#include "health/formengine/ClinicalDataModule.h"

class TClientDataSet;

class TdmClinicalRecordViewer : public ClinicalDataModule {
    Q_OBJECT
public:
    explicit TdmClinicalRecordViewer(QObject* AOwner = nullptr);
    ~TdmClinicalRecordViewer() override;

    static ClinicalModuleTexts moduleTexts();

    // Edad, EdadMin (when FechaNac is above day zero) and SexoCalc of the current row,
    // only when the row has an Edad field.
    void tbIngresoBeforePost(TClientDataSet& DataSet) const;

    TClientDataSet* tbTrabajo = nullptr;       // single-row look-ups, short lists
    TClientDataSet* tbHistoria = nullptr;      // consultations of the patient's programmes
    TClientDataSet* tbIngresoFld = nullptr;    // Edad, EdadMin, SexoCalc, Nombres, Apellidos
    TClientDataSet* tbIngreso = nullptr;       // patient and admission header
    TClientDataSet* tbControl = nullptr;       // controls of those consultations
    TClientDataSet* tbParams = nullptr;        // report parameters, one row from creation
    TClientDataSet* tbInforme = nullptr;       // report rows
    TClientDataSet* tbBeneficiario = nullptr;  // patient of the growth certificate
    TClientDataSet* tbDatos = nullptr;         // result of a history merge
    TClientDataSet* tbInformeFld = nullptr;    // columns of the childhood-illness report
    TClientDataSet* tbDetalleTmp = nullptr;    // printable forms, then one attention's records
    TClientDataSet* tbDetalle = nullptr;       // detail lines of a printed record
    TClientDataSet* tbDatosForm = nullptr;     // NombreVar / ValorStr / ValorNum
    TClientDataSet* tbAtencion = nullptr;      // work table of a printed record
    TClientDataSet* tbDetalleFld = nullptr;    // PresMed, Resultado, FechaLab
    TClientDataSet* tbContrato = nullptr;
    TClientDataSet* tbPlanFld = nullptr;       // NombreCalc, TextoColum
};
