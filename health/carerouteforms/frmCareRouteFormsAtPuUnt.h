#pragma once
// "Atención del Puerperio": one postpartum attention of the maternal care route, on the
// maternal frame (the "PyPrenatal" calls, the form number 158, the print
// "CAREROUTEFORMSATPU", the ecomap docked as its tenth page).
//
// Its thirteen pages: the maternal history (basic data and companion, family, personal
// history with the habits, gynaecological and obstetric history, relations), the physical
// examination with the vital signs, the consultation's data (uterus, lochia, sutures,
// alarm signs, supplements, breastfeeding, the depression questions and the Edinburgh
// scale), the laboratory, the maintenance plan written from templates, the ecomap, the
// thromboembolism risk, the alarm-signs checklist and the diagnosis. A new record takes
// the programme's defaults, the patient's earlier answers and habits and her last
// laboratory results.
#include "health/carerouteforms/common/MaternalRecord.h"

class ScaleBinding;

class TfrmCareRouteFormsAtPu : public MaternalRecordForm {
    Q_OBJECT
public:
    explicit TfrmCareRouteFormsAtPu(QObject* AOwner);

    void doCreateForm(StringList& AParams) override;
    void MostrarDatosForm() override;

    // The Edinburgh scale's total from its ten answers.
    void puntajeEPDS();
    // The thromboembolism class from the ticked boxes, in its colour.
    void CalculaRiesgoEVT();
    // The label's colour from the class it shows (a saved record's).
    void MostarRiesgoEVT();
    // The pre-pregnancy weight boxes from the body-mass index.
    void IMCPropertiesChange();

    // True for the whole of the opening.
    bool FLoading = false;
    GridView* tvSignos = nullptr;

protected:
    ClinicalDataModule* createDataModule() override;
    void afterOpeningCall() override;
    std::vector<LoadHold> holdAnswers() override;

private:
    // A box change recomputes the class but while a saved record opens.
    bool riesgoSigue() const { return !FLoading || FOperation == rcAdd; }
    void UltimosLaboratorios();
    ScaleBinding* FEpds = nullptr;
    TDataSource* dsSignos = nullptr;
};
