#pragma once
// The youth record of the care route ("Atención al joven"): the care-route frame with the
// youth row (getParamsFormPyPJoven, getNovedadDataPyPJoven, guardarNovedadPyPJoven, the
// report "CAREROUTEFORMSJV", the edit copy asked of "CAREROUTEFORMS.BPL").
//
// Its fifteen pages: basic data, family history with its "Valorado" mark, the personal
// history, sexual health, habits and work, the physical exam with the risk
// identification (ASSIST, AUDIT, Zarit, Whooley and GAD-2), the cardiovascular and
// diabetes risk and the nutritional state, the anthropometric patterns, the family
// APGAR, the orders, the action plan, the vaccination plan, laboratory results, the
// programme's earlier controls (each opening its admission), nutritional surveillance,
// the two maps and the diagnosis. The habits and the Tanner stages travel from the
// opening call to the save and the print without a grid.
#include "health/carerouteforms/common/CareRouteRecordForm.h"
#include "health/formengine/FormControls.h"

#include <vector>

class AnswerRules;
class CareRouteScreens;
class QLabel;
class TDataSource;
class VaccinePlanGrid;

class TfrmCareRouteFormsAJvn : public CareRouteRecordForm {
    Q_OBJECT
public:
    explicit TfrmCareRouteFormsAJvn(QObject* AOwner);
    ~TfrmCareRouteFormsAJvn() override;

    void doCreateForm(StringList& AParams) override;
    void CargarDatosForm() override;
    // The patient's sex and age in the scores and the anthropometric labels, the
    // sections of one sex, the "Valorado" mark of a new first-time consultation.
    void MostrarDatosForm() override;

    AnswerRules* FRules = nullptr;
    CareRouteScreens* FScreens = nullptr;
    VaccinePlanGrid* FVacunas = nullptr;
    QLabel* ValoradoAntFam = nullptr;
    GridView* tvVacuna = nullptr;
    GridView* tvControl = nullptr;
    int FEdadAA = 0;
    QString ASexoMF;
    double EdadCR = 0;

protected:
    ClinicalDataModule* createDataModule() override;
    void afterOpeningCall() override;
    void ValidarDatosMiembro() override;

private:
    [[nodiscard]] std::vector<LoadHold> holdAnswers();
    void FrecHigieneJHSClick();

    TDataSource* dsVacuna = nullptr;
    TDataSource* dsControl = nullptr;
};
