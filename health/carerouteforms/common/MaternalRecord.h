#pragma once
// The maternal care-route records (the puerperium, the termination of pregnancy, the
// breastfeeding counselling): what they share over the care-route frame.
//
//  - the server family "PyPrenatal": the opening (IngresoId, NovedadId) with the
//    admission, the record, the programme, the company, the examination zones, the habits
//    and the laboratory rows, the lists and the server's time; the record's read with its
//    habits and examination merged back; the save with the record's datasets; the company
//    row (getDatosEmpresa) for the print;
//  - the maternal history pages 1 to 5 (basic data and companion, family history,
//    personal history and habits, gynaecological and obstetric history, interpersonal
//    relations), their answer rules, the obstetric counts and the sex rule;
//  - the checks those pages ask before the save, in their order;
//  - the plan memos written from text templates: each memo with its template button,
//    the button's Tag naming the memo;
//  - the habits grid (tbHabito, a new habit answered "NO").
#include "health/carerouteforms/common/CareRouteRecordForm.h"
#include "health/formengine/scales/Scales.h"

#include <QStringList>

#include <span>
#include <vector>

class Action;
class AnswerRules;
class TemplatePicker;
struct AnswerRule;
struct LayoutRow;

namespace MaternalRecord {

// The supplements' answers, and the abuse's present state.
inline constexpr const char* kSuministro =
    "1. Si se Suministra=1|16. No se suministra por una tradición =16|17. No se suministra por una condición de salud=17|"
    "18. No se suministra por negación de la usuaria=18|20. No se suministra por otras razones=20|21. Riesgo no evaluado=21";
inline constexpr const char* kMaltratoActual =
    "0. No Aplica=0|1. Mujer Victima de Maltrato=1|2. Menor Victima de Maltrato=2|3. No es Victima de Maltrato=3|"
    "21. Riesgo no Evaluado=21";

// The family's table: the care-route table with the "PyPrenatal" calls. `habitos` says
// whether the record carries the history pages' habits (opening "Habitos", its merge and
// its save); `datasets` are the save's datasets after "DatosForm", in order, each a
// pair of the parameter's name and the data module's dataset.
struct Datasets {
    const char* name;
    const char* dataset;
};
CareEventSpec prenatalSpec(const CareRouteTexts& ATexts, std::span<const SaveCheck> AChecks, bool AHabitos,
                           std::span<const Datasets> ASaved, std::span<const Datasets> APrinted);

// The pages 1 to 5 of the maternal history; page 3 has the group "gbHabitos" the form
// builds the habits grid into.
std::span<const LayoutRow> historyPages();
// The page 1 alone (the breastfeeding record's basic data).
std::span<const LayoutRow> basicDataPage();
// The physical examination page "tsExamen" (the group "gbExamen" for its grid, the vital
// signs "gbSignos"), the laboratory page "tsLaboratorio" (the group "gbLaboratorio"), the
// plan page "tsPlan" with its memos, and the diagnosis page "tsDiagnostico".
std::span<const LayoutRow> examPage();
std::span<const LayoutRow> labPage();
std::span<const LayoutRow> planPage();
std::span<const LayoutRow> diagnosisPage();
// The answer rules of those pages: the companion's other relationship, sexual health and
// maltreatment, the cytology's date, the past pregnancies' counts, the caesareans' causes.
std::span<const AnswerRule> historyRules();
// The companion's rule alone (page 1).
std::span<const AnswerRule> companionRules();

// The checks of the maternal history after the reason for consultation: the vital signs
// (the pressures under the condition "quince"), the doses, the patient and the family,
// the last birth (rules "fupMes" and "fupFum"), sexual health and the coding, and the
// past pregnancies' counts against the births (rule "partos").
std::span<const SaveCheck> historyChecks();

// The Edinburgh postnatal depression scale: with every one of the ten answers given
// ("0" to "3"), their sum; with any missing, 0 (a valid score either way).
ScaleResult epdsTotal(const QStringList& AAnswers);

// A memo of the plan written from templates, its template action's Tag and the caption of
// the tab it stands under.
struct PlanMemo {
    int tag;
    const char* memo;
    const char* caption;
    bool inView = false;   // its template button stays enabled while the record is viewed
};
// The past pregnancies' counts against the births (rule "partos").
std::span<const SaveCheck> birthCountsCheck();
// The maintenance plan's memos, Tags 1 to 4.
std::span<const PlanMemo> planMemos();

} // namespace MaternalRecord

class MaternalRecordForm : public CareRouteRecordForm {
    Q_OBJECT
public:
    MaternalRecordForm(const CareEventSpec& ASpec, const CareRouteMember& AMember, QObject* AOwner);

    void CrearRegistroNuevo() override;
    void ConsultarRegistro() override;
    void MostrarDatosForm() override;

    // The counts of the obstetric history from its six boxes (an empty box leaves its
    // count empty).
    void CalcularObstetricos();
    // The body-mass index from the weight and height (0 unless both are above 0).
    void CalcularIMC();
    // A template's text: "PlantillaId" picks the memo, "Plantilla" goes at its end.
    void PlantillaEditFinish(StringList& AResults);

    int FEdadAA = 0;   // the patient's age in whole years (the admission's EdadAA)
    std::vector<Action*> FPlantillaActions;
    TemplatePicker* FPlantillas = nullptr;
    AnswerRules* FRules = nullptr;
    GridView* tvHabitos = nullptr;

protected:
    // A new record's own defaults, after the programme's and before the habits history.
    virtual void nuevoRegistroMiembro() {}
    ClinicalDataModule* createDataModule() override;
    void readMemberParams(const StringList& AParams) override;
    void afterOpeningCall() override;
    void saveCheckConditions(SaveChecks& AChecks) override;
    std::vector<LoadHold> holdAnswers() override;

    // Builds the memos into their tabs on the page `APage` with a template button each.
    void buildPlanMemos(const char* APage, std::span<const MaternalRecord::PlanMemo> AMemos);
    // The habits grid in the group "gbHabitos" (records with the history pages).
    void buildHabitsGrid();
    // The examination grid in "gbExamen" and the laboratory grid in "gbLaboratorio"; the
    // result's date is kept with each row but not shown in these records.
    void buildExamAndLabGrids();
    // The answer rules (the member's own after the shared ones) and the counts' handlers.
    void bindHistory(std::span<const AnswerRule> ARules, bool AObstetric);
    // The counts and the index follow their boxes in a new record (its earlier answers
    // included) and while the user types; a saved record shows what was stored.
    bool calculando() const { return FOperation == rcAdd || typingOpen(); }
    // The record's value as a number (0 when empty or not a number).
    double numero(const char* AName) const;
    QWidget* ctl(const char* AName) const;

private:
    std::vector<std::pair<int, const char*>> FMemos;
    TDataSource* dsHabito = nullptr;
};
