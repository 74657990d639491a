#pragma once
// The frame of the programme visits of the prevention records (the youth, the adult and
// the family-planning visits): the care-event template with what those visits share:
//  - the examination and habit answer grids (tbFisico "SI" for new rows, tbHabito "NO"
//    unless the member says "SI"), the laboratory grid when the visit has one (an editor
//    per row by its data type, references from the limits) and the list of the
//    patient's previous programme controls, each with a link to its admission;
//  - a new record from the admission's care programme (getProgramaPyPIngreso: purpose,
//    cause and diagnosis, the patient's occupation, education and ethnic group, the
//    patient's earlier answers) and, for a first consultation, its date;
//  - the load merging the saved grids (answers by Codigo, results by exam and variable,
//    appended when new) and the controls;
//  - the "Valorado" marks, asked of a new first consultation only; the purpose and the
//    cause locked while the programme set them; the occupation's look-up;
//  - the window's size (1000 x 720), "Modificar Atención" on the edit action and no
//    button to copy the last consultation.
#include "health/formengine/CareEventForm.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/grids/LabResultsGrid.h"

#include <optional>
#include <span>

class AnswerRules;
class GridView;
class TDataSource;
class TFindCont;
class TTCPClient;

// A section the professional fills or declares assessed.
struct VisitSection {
    const char* group;
    const char* mark;
    const char* focus;
    const char* message;
};

struct PreventionVisitMember {
    const char* firstVisitControl;           // the first consultation's date
    std::span<const VisitSection> sections;  // in the order the save checks them
    const char* habitStart = "NO";           // a habit row added starts with this answer
    // The programme call also names the event and the item the visit answers
    // ("NovedadId" = NovedadIn, "ItemId"); else only "IngresoId".
    bool programmeOfItem = false;
};

class PreventionVisitForm : public CareEventForm {
    Q_OBJECT
public:
    PreventionVisitForm(const CareEventSpec& ASpec, const PreventionVisitMember& AMember, QObject* AOwner);
    ~PreventionVisitForm() override;

    void doCreateForm(StringList& AParams) override;
    void CrearRegistroNuevo() override;
    void CargarDatosForm() override;
    void MostrarDatosForm() override;

    int FTipoConsId = 0;
    GridView* tvFisico = nullptr;
    GridView* tvHabitos = nullptr;
    GridView* tvLaboratorio = nullptr;
    GridView* tvControl = nullptr;
    LabResultsGrid* FLab = nullptr;
    TFindCont* FFindCont = nullptr;

protected:
    ClinicalDataModule* createDataModule() override;
    void readMemberParams(const StringList& AParams) override;
    void beforeOpeningCall() override;
    void afterOpeningCall() override;
    void beforeSave() override;

    // The member's further tables on its data module, and their grids bound after opening.
    virtual void addMemberDataSets(ClinicalDataModule* ADm) { (void)ADm; }
    virtual void bindMemberGrids() {}

    // The load call's further parameters, after "IngresoId" and "NovedadId".
    virtual void addLoadParams(TTCPClient& ACall) const { (void)ACall; }

    // The grids, each into a group of the member's layout (ALabHost null: no laboratory).
    void buildVisitGrids(const char* AFisicoHost, const char* AHabitoHost, const char* ALabHost, const char* AControlHost);
    // The cytology's date and result (FechaUltCitologia, ResultadoCitologia) follow its
    // period APeriod: open while the period is open and not "N" ("Nunca"); "N" chosen in
    // a record being written empties them.
    void applyCytology(const char* APeriod);
    // The period against the cytology's date ("1" the last year, "2" the last three,
    // "3" more than three, counted back from the attention): the refusal, empty when it
    // fits or the period is closed. An empty date stands before every limit.
    QString cytologyRefusal(const char* APeriod) const;
    // The sections' marks on their groups.
    void addSectionMarks();
    // Each section filled or marked, in the member's order.
    void checkSections();
    // Enables a control with its caption.
    void enableWithLabel(const char* AName, bool AEnabled);
    // While the returned hold lives the answer rules run nothing (a record's values arriving).
    std::optional<LoadHold> holdRules() const;

    // The member's answer rules: they hold while a record's values arrive.
    AnswerRules* FRules = nullptr;
    bool FLoading = false;

private:
    const PreventionVisitMember& FMember;
    TDataSource* dsFisico = nullptr;
    TDataSource* dsHabito = nullptr;
    TDataSource* dsLaboratorio = nullptr;
    TDataSource* dsControl = nullptr;
    std::optional<LabResultsGrid::Preparing> FLabLoading;
};
