#pragma once
// "Atención al Adolescente": the adolescent care-route record on the care-route frame,
// with its own calls (getParamsFormAdolc, getNovedadDataAdolc, guardarNovedadAdolc),
// FormId 123, and the print "PATIENTADMISSIONADOL" of the admission's print call.
//
// Its eighteen pages: basic data with the companion, personal history and habits (its
// "Valorado" mark), family history (its own mark), gynaecological and psychosocial
// history with the sexual rights, medical history, the physical examination with the
// visual assessment and the Tanner stage (its help text by sex), the anthropometric
// patterns (the index and the height for age against the 5-to-18 curves, the waist),
// the family APGAR, the oral, physical and mental health with the RQC questionnaire,
// sexual and reproductive rights, the VALE instrument, the care plan, the programme's
// earlier controls, the nutritional surveillance, the laboratory, the ecomap and
// genogram and the diagnosis. The Tanner rows travel from the opening call to the save
// and the print without a grid.
#include "health/carerouteforms/common/CareRouteRecordForm.h"
#include "health/formengine/AnswerRules.h"

#include <array>
#include <vector>

class Action;
class ChildhoodGrowth;
class ChildhoodVale;
class PageControl;
class QLabel;
class ScaleBinding;
class ValeGrids;

namespace AdolescentRecord {

// The waist's class and the waist-hip index as the record shows them.
struct Waist {
    QString threshold;       // "≥ 90" for a boy ("M"), "≥ 80" otherwise
    bool abdominalObesity;   // a boy from 90 cm, a girl ("F") from 80 cm; another sex never
    double icc;              // waist / hip to two decimals (halves to even); 0 without a hip
};
Waist waist(const QString& sexoMF, double cintura, double cadera);

} // namespace AdolescentRecord

class TfrmCareRouteFormsAdol : public CareRouteRecordForm {
    Q_OBJECT
public:
    explicit TfrmCareRouteFormsAdol(QObject* AOwner);
    ~TfrmCareRouteFormsAdol() override;

    // The patient's age and sex in the classes and the VALE band, the sex's sections,
    // the "Valorado" marks of a new first-time consultation, the Tanner help.
    void MostrarDatosForm() override;
    void CargarDatosForm() override;

    // The waist's class and the waist-hip index.
    void cinturaPropertiesEditValueChanged();

    int FEdadAA = 0;
    double EdadCR = 0;
    QString ASexoMF;
    QString EdadVal;
    QLabel* ValoradoAntFam = nullptr;
    QLabel* ValoradoAntPer = nullptr;
    QLabel* lbEscTanner = nullptr;
    QLabel* lbInstrumentoRQC = nullptr;
    PageControl* pcSaludMental = nullptr;
    std::array<GridView*, 4> tvVale{};
    ValeGrids* FVale = nullptr;
    AnswerRules* FRules = nullptr;
    ChildhoodGrowth* FGrowth = nullptr;
    Action* acGrafica = nullptr;

protected:
    ClinicalDataModule* createDataModule() override;
    void afterOpeningCall() override;
    void ValidarDatosMiembro() override;
    [[nodiscard]] std::vector<LoadHold> holdAnswers() override;

private:
    ChildhoodVale* FValePage = nullptr;
    ScaleBinding* FApgar = nullptr;
};
