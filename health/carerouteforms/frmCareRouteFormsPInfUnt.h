#pragma once
// "Atención Primera Infancia": the early-childhood care-route record on the care-route
// frame (getParamsFormPrimeraInf, getNovedadDataPrimeraInf, guardarNovedadPrimInfanc,
// the report "CAREROUTEFORMSPINF"), FormId 121, with the EAD-3 scale walked area by
// area, the VALE instrument's four lists and counts, the vaccination plan, the ecomap
// and genogram as pages 15 and 16, and a draft kept every five seconds for a new record.
#include "health/carerouteforms/common/CareRouteRecordForm.h"
#include "health/carerouteforms/common/ChildhoodRecord.h"
#include "health/formengine/AnswerRules.h"

#include <vector>

class Action;
class Ead3Grid;
class ScaleBinding;
class ValeGrids;
class VaccinePlanGrid;

// The table of the early-childhood record and of its newborn copy, which reads no
// company nor zones, keeps no examination grid and asks no right.
CareEventSpec childhoodRecordSpec(const CareRouteTexts& ATexts, bool ANewborn);

// What the early-childhood record and its newborn copy differ in.
struct ChildhoodVariant {
    std::span<const LayoutRow> rows;           // the whole record
    std::span<const char* const> hidden;       // kept with the record, out of sight
    bool examGrid = true;                      // the examination grid in "gbExamen"
    std::span<const AnswerRule> rules;
    std::span<const char* const> supplements;  // the answers "SupNinguno" follows
    bool familyApgar = true;                   // ApgarP1..5 scored as the family's
    ChildhoodGrowth::Options growth;
    bool deworming = true;                     // shown from 12 months
    bool childhoodScale = false;               // the EAD-3 walked as the childhood record walks it
    const char* counselling = "ConsejeriaLactancia";  // open up to 7 months; nullptr: none
    bool restoreCompanion = true;              // older free-text relationships read back into codes
    // A care programme's diagnosis and its type stay as the programme set them, the
    // purpose and cause the user's; false: the frame's rule (purpose and cause kept).
    bool programmeDiagnosis = true;
    const char* labHost = nullptr;             // the group holding the laboratory grid; nullptr: none
};

class TfrmCareRouteFormsPInf : public CareRouteRecordForm {
    Q_OBJECT
public:
    explicit TfrmCareRouteFormsPInf(QObject* AOwner);
    ~TfrmCareRouteFormsPInf() override;

    // The record's rows and the answer rules its newborn copy takes too.
    static std::span<const LayoutRow> recordRows();
    static std::span<const AnswerRule> sharedRules();

    void MostrarDatosForm() override;
    void CargarDatosForm() override;

    // The child's whole months at the admission (30.4375-day months) and the VALE band.
    int FEdadCR = 0;
    QString EdadVal;
    GridView* tvEscala = nullptr;
    GridView* tvVacuna = nullptr;
    std::array<GridView*, 4> tvVale{};
    Ead3Grid* FEscala = nullptr;
    ValeGrids* FVale = nullptr;
    ChildhoodVale* FValePage = nullptr;
    VaccinePlanGrid* FVacunas = nullptr;
    AnswerRules* FRules = nullptr;
    ScaleBinding* FApgar = nullptr;
    ChildhoodGrowth* FGrowth = nullptr;
    Action* acGrafica = nullptr;

protected:
    TfrmCareRouteFormsPInf(const CareEventSpec& ASpec, const CareRouteMember& AMember, const ChildhoodVariant& AVariant,
                           QObject* AOwner);
    // The rules and scores held while values load.
    std::vector<LoadHold> holdAnswers() override;
    const ChildhoodVariant& FVariant;
    std::vector<ScaleBinding*> FScales;
    ClinicalDataModule* createDataModule() override;
    void afterOpeningCall() override;
    void ValidarDatosMiembro() override;

private:
    void buildScalePage();
    void showPanel(const QString& area, const QString& estado, const QString& descripcion);
    void verificarFecha(const char* control);
    void verificarSuplemento(const char* answer, const char* date, bool byCode, const char* missingDate,
                             const char* notGiven);
    class TDataSource* dsEscala = nullptr;
    class TDataSource* dsVacuna = nullptr;
};
