#pragma once
// The Barthel and Lawton-Brody record (" Escalas de Barthel & Lawton-Brody"): the two
// scales of the old-age record as a short record of an admission, kept through the
// patient-safety records' calls (getParamsFormSalida, getIngresoData for a new record,
// getNovedadDataForm, guardarNovedadSeguridad), printed as "CAREROUTEFORMSINS". The
// patient-safety list opens it; no look-ups, grids, maps, draft or checks of its own: an
// incomplete scale is saved as it stands. Each scale, once complete, leaves its one-line
// summary ("85 Dependencia moderada") in the hidden memos DatoGrid1 and DatoGrid2.
#include "health/formengine/CareEventForm.h"

class GeriatricScreens;

class TfrmCareRouteFormsInst : public CareEventForm {
    Q_OBJECT
public:
    explicit TfrmCareRouteFormsInst(QObject* AOwner);
    ~TfrmCareRouteFormsInst() override;

    void doCreateForm(StringList& AParams) override;
    void ModificarRegistro() override;
    void MostrarDatosForm() override;
    void CargarDatosForm() override;

    GeriatricScreens* FGeriatric = nullptr;

protected:
    ClinicalDataModule* createDataModule() override;
    // A new record's row: the event table holds one row of this admission, record 0.
    void memberDefaults() override;
};
