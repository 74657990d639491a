#pragma once
// "Control Prenatal" of form type 117, the record before the current one: the same
// pregnancy control on its own pages (no city, disability, nutrition groups or anaemia;
// the abuse questions and the family support asked apart), pre-filled from the
// pregnancy's earlier controls and the patient's latest laboratory results, its charts
// and nomogram of its own, and its laboratory results checked before the save.
#include "health/clinicalhistoryforms/frmClinicalHistoryFormsPre3Unt.h"

class TfrmClinicalHistoryFormsPrn2 : public TfrmClinicalHistoryFormsPre3 {
    Q_OBJECT
public:
    explicit TfrmClinicalHistoryFormsPrn2(QObject* AOwner = nullptr);

    void CrearRegistroNuevo() override;
    void CargarDatosForm() override;
    void MostrarDatosForm() override;
    void ValidarDatosEntrada() override;

    // Any abuse question answered "SI" opens the specific route.
    void MaltratoP1Click();
    // The family support's boxes and descriptions are asked while the patient is not
    // satisfied with it ("NO").
    void SoporteFmPeClick();
    // Each laboratory row: a result with its date, not later than the admission's, and no
    // date without a result. Raises the first refusal.
    void ValidarLaboratorio();

protected:
    // The earliest generation's record over this one's: its table, without the abuse
    // route, the family support or the laboratory dates.
    TfrmClinicalHistoryFormsPrn2(const CareEventSpec& ASpec, PrenatalPages::Generation AGeneracion, QObject* AOwner);
    void saveCheckConditions(SaveChecks& AChecks) override;
};
