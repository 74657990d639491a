#pragma once
// The adult stage record of the care route ("Adultez"): the care-route frame with the
// adult row (getParamsFormAdultez, getNovedadDataAdultez, guardarNovedadAdultez, the
// report "CAREROUTEFORMSADLT", the edit copy asked of "PREVENTIONFORMS.BPL").
//
// Its fifteen pages: basic data, family and personal history with the risk
// identification (ASSIST, AUDIT, Zarit, Whooley and GAD-2), habits, diet and work,
// sexual and reproductive rights, the physical exam with the cardiovascular and
// diabetes risk, the anthropometric patterns, the family APGAR, oral, hearing, visual
// and sexual health, laboratory results, nutritional surveillance, the two maps and
// the diagnosis. The scores are computed as the answers are given, never while a
// record's values load.
#include "health/carerouteforms/common/CareRouteRecordForm.h"
#include "health/formengine/FormControls.h"

#include <vector>

class AnswerRules;
class CareRouteScreens;

class TfrmCareRouteFormsAdlt : public CareRouteRecordForm {
    Q_OBJECT
public:
    explicit TfrmCareRouteFormsAdlt(QObject* AOwner);
    ~TfrmCareRouteFormsAdlt() override;

    // The patient's sex and age in the scores, the age and sex labels of the
    // anthropometric sections, the boxes bound to one sex; for a saved record the waist.
    void MostrarDatosForm() override;

    // "OT" opens the companion's "which"; any other answer clears and closes it.
    void AcompananteClick();
    // "SupNinguno": nothing while a supplement is unanswered, "SI" when all four are "NO".
    void SupCalcioClick();

    AnswerRules* FRules = nullptr;
    CareRouteScreens* FScreens = nullptr;
    double EdadCR = 0;   // whole months between birth and the admission

protected:
    // The printed values are the form's: a record saved before some of its pages existed
    // prints them with their starting values.
    void beforePrint() override;

private:
    [[nodiscard]] std::vector<LoadHold> holdAnswers() override;
};
