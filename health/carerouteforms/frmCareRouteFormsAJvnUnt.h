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
#include "health/carerouteforms/common/CareRouteScreens.h"
#include "health/formengine/AnswerRules.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/RecordLayout.h"

#include <span>

#include <vector>

class QLabel;
class TDataSource;
class VaccinePlanGrid;
class TClientDataSet;
class TdmBase;

// What the old-age record changes of the youth record's frame.
struct YouthVariant {
    std::span<const LayoutRow> rows;           // the record's pages
    std::span<const LayoutChange> changes;     // its captions of the shared groups
    std::span<const LayoutRow> riskBoxes;      // the first page of the risk identification
    std::span<const AnswerRule> rules;
    const ScreenStage& stage;
    std::span<const char* const> hidden;       // controls kept out of sight
    std::span<const char* const> wheelPages;   // pages scrolled by the wheel's delta over 10
    const char* companion = nullptr;           // the companion's relationship, required; nullptr: not asked
    bool labEnterDown = false;                 // Enter in the laboratory grid goes to the next row
};

// The youth and old-age records' calls ("PyPJoven"): the opening's tables (habits, Tanner
// stages, vaccination plan and the doses applied, the programme's controls), the saved
// record's merges and the save's and print's datasets in their order.
CareEventSpec youthFamilySpec(const CareRouteTexts& ATexts, std::span<const SaveCheck> AChecks);
// The family's own datasets: the habits (a new one answered "NO"), the Tanner stages and
// the vaccination plan with its client-side fields.
void addYouthFamilyDataSets(ClinicalDataModule& ADm);
// The plan in its order on its grid, made once (`AGrid`) with the session's age colours.
void showVaccinePlan(TClientDataSet& APlan, GridView& AView, TDataSource& ASource, VaccinePlanGrid*& AGrid, int AIngresoId,
                     TdmBase* ASession);

class TfrmCareRouteFormsAJvn : public CareRouteRecordForm {
    Q_OBJECT
public:
    explicit TfrmCareRouteFormsAJvn(QObject* AOwner);
    ~TfrmCareRouteFormsAJvn() override;

    // The patient's sex and age in the scores and the anthropometric labels, the
    // sections of one sex, the "Valorado" mark of a new first-time consultation.
    void MostrarDatosForm() override;

    AnswerRules* FRules = nullptr;
    CareRouteScreens* FScreens = nullptr;
    VaccinePlanGrid* FVacunas = nullptr;
    QLabel* ValoradoAntFam = nullptr;
    GridView* tvVacuna = nullptr;
    int FEdadAA = 0;
    QString ASexoMF;
    double EdadCR = 0;

protected:
    TfrmCareRouteFormsAJvn(const CareEventSpec& ASpec, const CareRouteMember& AMember, const YouthVariant& AVariant,
                           QObject* AOwner);
    ClinicalDataModule* createDataModule() override;
    void afterOpeningCall() override;
    void ValidarDatosMiembro() override;
    // The answers' handlers held while a record's values load.
    [[nodiscard]] std::vector<LoadHold> holdAnswers() override;
    void FrecHigieneJHSClick();

    const YouthVariant& FVariant;

private:

    TDataSource* dsVacuna = nullptr;
};
