#pragma once
// The data module of the transfusion forms: the admission, the transfusion and request
// lines, the vital signs, the reserved units and a form's record. Every form creates its
// own instance, owned by the form, and fills it from its own calls; instances share
// nothing. Ages are taken at the admission's entry (FechaEnt); the edit-time lock and
// the rest of the rules are the clinical data module's.
#include "health/formengine/ClinicalDataModule.h"

class TClientDataSet;

class TdmTransfusionForms : public ClinicalDataModule {
    Q_OBJECT
public:
    explicit TdmTransfusionForms(QObject* AOwner = nullptr);
    ~TdmTransfusionForms() override;

    static ClinicalModuleTexts moduleTexts();

    // NombreEstd of a request row from its Estado and CausaEst (the lists' texts). Not
    // hooked here: the request lists hook it on tbDetalle before they load it.
    static void tbDetalleBeforePost(TClientDataSet& DataSet);

    TClientDataSet* tbIngreso = nullptr;     // the admission row "Ingreso" (+ tbIngresoFld)
    TClientDataSet* tbTrabajo = nullptr;     // scratch: FechaSys, saved rows, report copies
    TClientDataSet* tbDetalle = nullptr;     // vital signs, request rows
    TClientDataSet* tbDatosForm = nullptr;   // NombreVar / ValorStr / ValorNum
    TClientDataSet* tbIngresoFld = nullptr;  // Edad, EdadMin, SexoCalc, EdadAA
    TClientDataSet* tbRegistro = nullptr;    // transfusion lines
    TClientDataSet* tbAtencion = nullptr;    // the record being edited
    TClientDataSet* tbSolicitud = nullptr;   // the request row
    TClientDataSet* tbDatosInf = nullptr;    // NombreEstd, NombreMin, NombreVol, LLave, LlaveGrupo
    TClientDataSet* tbReserva = nullptr;     // reserved units ("Reservas")
    TClientDataSet* tbUnidades = nullptr;    // units of a request
};
