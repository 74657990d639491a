#pragma once
// The data module of the PatientAdmission forms. Every form creates its own instance
// (owned by the form) and fills it; instances share nothing and the module makes no
// server call of its own. The rules on its rows (ages, stay, reason, attachments, the
// edit-time lock) are the clinical data module's.
#include "health/formengine/ClinicalDataModule.h"

#include <QDateTime>
#include <QString>

class TClientDataSet;

// One order record of the medication sheet, kept as the object of a string-list line
// whose text is the record's NovedadId.
class TPlanManejo {
public:
    int NovedadId = 0;
    QString NombreUsr;     // who registered it
    QDateTime FechaAtn;
    QString NombreTSer;    // service type name
    QString NombreEsp;     // specialty
};

class TdmPatientAdmission : public ClinicalDataModule {
    Q_OBJECT
public:
    explicit TdmPatientAdmission(QObject* AOwner = nullptr);
    ~TdmPatientAdmission() override;

    // The events of the admission and attachment rows: the clinical data module's rules.
    static void tbIngresosAfterOpen(TClientDataSet& DataSet) { admissionListAfterOpen(DataSet); }
    static void tbIngresosBeforePost(TClientDataSet& DataSet) { admissionRowBeforePost(DataSet); }
    static void tbArchivosBeforePost(TClientDataSet& DataSet) { attachmentRowBeforePost(DataSet); }

    // Datasets whose fields come from each load (tbEmpresa and tbNovedad are the base's).
    TClientDataSet* tbIngresos = nullptr;     // the admission list (+ tbIngresoFld)
    TClientDataSet* tbIngreso = nullptr;      // the open form's admission (+ tbIngresoFld)
    TClientDataSet* tbTrabajo = nullptr;      // scratch results
    TClientDataSet* tbBenefici = nullptr;     // the patient
    TClientDataSet* tbContrato = nullptr;     // insurer contracts
    TClientDataSet* tbAtencion = nullptr;     // care events; print table
    TClientDataSet* tbHistoria = nullptr;     // event tree rows
    TClientDataSet* tbDetalle = nullptr;      // detail rows of the open record
    TClientDataSet* tbProducto = nullptr;
    TClientDataSet* tbProductoA = nullptr;
    TClientDataSet* tbProdant = nullptr;
    TClientDataSet* tbDatosForm = nullptr;    // NombreVar / ValorStr / ValorNum
    TClientDataSet* tbRemision = nullptr;     // the referral row
    TClientDataSet* tbArchivos = nullptr;     // attachments (+ tbArchivosFld)
    TClientDataSet* tbCitas = nullptr;
    TClientDataSet* tbDetalleTmp = nullptr;
    TClientDataSet* tbSignoVital = nullptr;
    TClientDataSet* tbMoneda = nullptr;
    TClientDataSet* tbParamsGrf = nullptr;
    TClientDataSet* tbPrograma = nullptr;
    TClientDataSet* tbCampos = nullptr;

    // Field templates, appended to results as client-side fields; never filled.
    TClientDataSet* tbIngresoFld = nullptr;
    TClientDataSet* tbPlanFld = nullptr;
    TClientDataSet* tbArchivosFld = nullptr;
    TClientDataSet* tbPlanFldAnt = nullptr;
    TClientDataSet* tbDetalleFld = nullptr;

    // The admission list's filter record, sent whole as "Params"; created open and empty.
    TClientDataSet* tbParams = nullptr;

    // A list the server answered without its rows is opened, empty, with the fields of a
    // row saved into it afterwards and the client's own of AOwnFields, so that it takes
    // that row. Nothing changes when the list is open or ARow is not.
    static void openLike(TClientDataSet& AList, TClientDataSet* ARow, TClientDataSet* AOwnFields);
};
