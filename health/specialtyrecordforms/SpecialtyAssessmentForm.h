#pragma once
// The initial assessments of a course of sessions (occupational therapy, psychology):
// records tied to an ordered procedure item, opened with the item's call
// (getParamsProcNovedad: the admission, the record, the sessions given, the item's
// values, the company, the item, the finalities and causes, the server time), loaded and
// saved with the consultation's calls, with the sessions ordered and given shown on the
// first page, the previous attentions on the bar "Nutrición" merged into the main bar,
// the five required fields of a consultation and a new record that starts from the
// patient's previous one of the class (finality "10" and external cause "13" unless it
// brings them). Each member gives its texts and its pages; the pages name the two count
// labels "lbCantidad" and "lbEjecutado".
#include "health/formengine/CareEventForm.h"

#include <span>

struct LayoutRow;

struct SpecialtyAssessmentArgs {
    const char* className;
    const char* caption;
    int formId;
    const char* reportCode;
    const char* lockNoun;
    bool othersRecords;   // the right "ACT" lifts the ownership check
    bool hideEditWhenLocked;
};

CareEventSpec specialtyAssessmentSpec(const SpecialtyAssessmentArgs& A);

// The first page, " Datos Consulta " (tsBasicos): the reason, the external cause and the
// finality, the sessions ordered and given, then in the group gbPlan the objectives, the
// analysis, the observations and the phase (Tag 1).
std::span<const LayoutRow> assessmentFirstPage();

class SpecialtyAssessmentForm : public CareEventForm {
    Q_OBJECT
public:
    // Where the bar of the previous attentions stands: merged into the main bar and shown
    // in every mode, or docked atop the form as the template has it (new and modify
    // modes), with the laboratory results and the copy of the last record.
    enum class HistoryBar { Merged, Docked };
    SpecialtyAssessmentForm(const CareEventSpec& ASpec, std::span<const LayoutRow> APages, QObject* AOwner,
                            HistoryBar ABar = HistoryBar::Merged);
    ~SpecialtyAssessmentForm() override;

    // The header without the differential-approach notes, the sessions ordered and given.
    void MostrarDatosForm() override;
    void ConsultarRegistro() override;

protected:
    ClinicalDataModule* createDataModule() override;
    void memberDefaults() override;

private:
    HistoryBar FHistoryBar;
};
