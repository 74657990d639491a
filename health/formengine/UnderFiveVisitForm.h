#pragma once
// "Crecimiento y Desarrollo": the growth and development visit of a child under five, a
// member of the care-event template, as the prevention programme and the morbidity forms
// record it: history, physical exam, the abbreviated development scale (EAD-1) scored as
// its items are ticked, vaccines and supplements, the integrated assessment of childhood
// illness, growth classes from the standard deviations typed, anaemia, abuse,
// development, diagnoses and advice with text templates; the growth charts open from it.
//
// What tells the records apart is a table (UnderFiveVisit) beside their care-event row:
// their pages, the follow-up questions and the groups a question opens, the growth
// classes, the library their template list is asked under. Each module's form derives,
// gives both and makes its own data module (with addVisitDataSets).
//
//   const UnderFiveVisit kVisita{.pages = ..., .scalePages = ..., .lastPages = ..., ...};
//   class TfrmPreventionFormsMen5 : public UnderFiveVisitForm {
//       TfrmPreventionFormsMen5(QObject* o) : UnderFiveVisitForm(kMen5, kVisita, o) {}
//       ClinicalDataModule* createDataModule() override { auto* dm = new TdmPreventionForms(this); addVisitDataSets(*dm); return dm; }
//   };
//
// Controls every visit's pages hold by these names: the hosts "gbFisico" (exam grid),
// "gbEscalaItems" (scale grid), "gbVacunas" (vaccine grid), "gbSigPeligro" (its
// "Valorado" mark), "gbMedidas" (the charts' button), "tsEvaluacion3" (brought to the
// front before the throat's checks: the save-check rule "garganta"); Peso, Talla, IMC,
// PerimetroCefalico, the growth page's mirrors and z-scores, the groups
// EdadPesoCrecimiento and PesoTallaCrecimiento, CedulaMadre with the mother's boxes,
// FechaPrimeraVezMen5, MotivoConsulta and the seven advice memos.
#include "health/formengine/AnswerRules.h"
#include "health/formengine/CareEventForm.h"
#include "health/formengine/RecordLayout.h"

#include <QString>

#include <functional>
#include <span>
#include <vector>

enum class GrowthIndicator : unsigned char;
enum class GrowthRecord : unsigned char;
class GridView;
class PageControl;
class TDataSource;
class TemplatePicker;
class VaccinePlanGrid;

// A question whose "SI" opens a group, with the controls of the group that stay open.
struct UnderFiveGroup {
    const char* question;
    const char* group;
    const char* excepted;   // ";name;name;"
};

struct UnderFiveVisit {
    std::span<const LayoutRow> pages;        // pages 1 to 4 (the exam page with "gbFisico")
    std::span<const LayoutRow> scalePages;   // the scale's inner pages
    std::span<const LayoutRow> lastPages;    // pages 6 to 14
    std::span<const AnswerRule> rules;       // follow-up questions
    std::span<const UnderFiveGroup> groups;
    GrowthRecord growth;                     // the classes of the typed z-scores
    QString templateLibrary;                 // the template list is asked under this library
    // The finality and cause stay as the care programme presets them.
    bool programmePresets = false;
    // The memo a template of a number no memo serves goes into (none: it is dropped).
    const char* defaultTemplateMemo = nullptr;
};

class UnderFiveVisitForm : public CareEventForm {
    Q_OBJECT
public:
    UnderFiveVisitForm(const CareEventSpec& ASpec, const UnderFiveVisit& AVisit, QObject* AOwner);
    ~UnderFiveVisitForm() override;

    void doCreateForm(StringList& AParams) override;
    void CrearRegistroNuevo() override;
    void ModificarRegistro() override;
    void ConsultarRegistro() override;
    void MostrarDatosForm() override;
    void CargarDatosForm() override;

    // The scale's totals and labels after an item was answered (its basal rule first).
    void CalcularTotalesEscala();
    void acGraficaExecute();
    // The mother's document: "" when accepted, else the editor's error.
    QString CedulaMadrePropertiesValidate(const QString& ADocumento);

    // The lists of the care-event row every under-five visit shares (server methods
    // getParamsFormPyPMen5, getNovedadDataPyPMenor, guardarNovedadPyPMenor): the opening's
    // results (the programme's presets "ProgramaPyP" where asked), the rows a load merges
    // (the applied doses too where asked), the save's parameters and the print's datasets.
    static SpecList<CareResult> openResults(bool AProgramme);
    static SpecList<CareMerge> loadMerges(bool AVaccines);
    static SpecList<CareParam> saveParams();
    static SpecList<CareReportData> reportDataSets();
    // The checks before the save every under-five visit runs, in order (SaveChecks): the
    // wrist's perimeter in the box named AWrist; with ASymptoms each symptom's question
    // (cough, diarrhoea, fever, ear, throat) answered before its assessment.
    static std::vector<SaveCheck> saveChecks(const char* AWrist, bool ASymptoms);
    // The scale's pages ("tsEscalaItems" with the items' host "gbEscalaItems", then
    // "tsEscalaResultados" with the areas' scores, the total and their valuation labels,
    // which CalcularTotalesEscala fills, and the observations' memo named AObservations).
    static std::vector<LayoutRow> scalePages(const char* AObservations);

    // The development scale's rows (a dataset of the items: Nombre, Item, Edad, Evalua,
    // ValorCar, Resultado): scaleRowBeforePost reads a row's item, age group and text from
    // its "ValorCar" lines; scoreScale, after an item's post, applies the basal rule from
    // the child's first item, writes the four areas' scores and the total into
    // PuntMotGruesa, PuntMotFino, PuntAudLeng, PuntPSocial and TotEscala and their ratings
    // for the age group (the bands of `params`) into their labels; the scale's AfterPost
    // handler is off while it runs, and the current row and the grid come back as they were.
    static void scaleRowBeforePost(TClientDataSet& ds);
    static void scoreScale(QWidget* form, TClientDataSet& escala, TClientDataSet* params, QWidget* grid, int firstItem,
                           const QString& group);

    // The groups a question opens: each group's controls (but the excepted) active while
    // its question answers "SI", inactive and emptied otherwise; bindGroups starts them
    // inactive and follows each question's changes unless `loading` says a record is
    // arriving; applyGroups sets them from the answers shown (after a load).
    static void bindGroups(QWidget* form, std::span<const UnderFiveGroup> groups, std::function<bool()> loading);
    static void applyGroups(QWidget* form, std::span<const UnderFiveGroup> groups);

    // The patient row of a new visit ("Historia"): her education level and ethnic group,
    // each when the row gives it. Nothing for an empty row.
    static void setPatientRow(QWidget* form, TClientDataSet& AHistoria);

    int FTipoConsId = 0;
    QString FGrupoEdad;
    int FItemIdI = 0;

    GridView* tvFisico = nullptr;
    GridView* tvEscala = nullptr;
    GridView* tvVacuna = nullptr;
    PageControl* pcEscala = nullptr;
    Action* acGrafica = nullptr;
    VaccinePlanGrid* FVacunas = nullptr;
    AnswerRules* FRules = nullptr;
    TemplatePicker* FPlantillas = nullptr;

protected:
    // The visit's datasets (exam, scale, vaccines) in the module's data module.
    void addVisitDataSets(ClinicalDataModule& ADm);
    void readMemberParams(const StringList& AParams) override;
    void afterOpeningCall() override;
    void saveCheckConditions(SaveChecks& AChecks) override;

private:
    void buildContent();
    void bindHandlers();
    void PesoPropertiesEditValueChanged();
    void classify(const char* source, const char* target, GrowthIndicator indicator);
    void tbEscalaBeforePost(TClientDataSet& ds);
    void attachTotals(bool on);
    const UnderFiveVisit& FVisit;
    bool FLoading = false;
    bool FTotals = false;
    TDataSource* dsFisico = nullptr;
    TDataSource* dsEscala = nullptr;
    TDataSource* dsVacuna = nullptr;
};
