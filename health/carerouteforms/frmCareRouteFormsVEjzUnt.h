#pragma once
// The old-age record of the care route ("Atención vejez"): the youth record's frame and
// calls (getParamsFormPyPJoven, getNovedadDataPyPJoven, guardarNovedadPyPJoven) with the
// form number 126, the report "CAREROUTEFORMSVEJZ" and the edit copy asked of
// "CAREROUTEFORMS.BPL".
//
// Its eighteen pages: basic data, family history with its "Valorado" mark, the personal
// history with the COPD risk and the geriatric syndromes, the physical exam with the
// risk identification (ASSIST, AUDIT, Zarit, Whooley and GAD-2, the MMSE) and the
// functional capacity, the anthropometric patterns, the family APGAR, the orders, the
// Barthel index, the Linda Fried test and the Lawton-Brody scale, the action plan,
// vaccines, laboratory results (Enter goes down the grid), the programme's earlier
// controls, nutritional surveillance with the disability kept in step with the history,
// the two maps and the diagnosis. The companion is required.
#include "health/carerouteforms/frmCareRouteFormsAJvnUnt.h"

class GeriatricScreens;

class TfrmCareRouteFormsVEjz : public TfrmCareRouteFormsAJvn {
    Q_OBJECT
public:
    explicit TfrmCareRouteFormsVEjz(QObject* AOwner);
    ~TfrmCareRouteFormsVEjz() override;

    // The youth record's, and the patient's age in the MMSE and sex in the Lawton-Brody scale.
    void MostrarDatosForm() override;

    GeriatricScreens* FGeriatric = nullptr;

protected:
    std::vector<LoadHold> holdAnswers() override;
};
