#pragma once
// The therapists' consultations of an admission's promotion-and-prevention programme
// (optometry, respiratory therapy) on the short "FinCausa" server calls: opened with
// getParamsFormFinCausa, a new record preset from the admission's programme
// (getProgramaPyPIngreso: finality, external cause, main diagnosis and its type, then
// the patient's earlier answers "HistoriaData"), loaded with getNovedadDataForm, saved
// with guardarNovedadForm and printed with the company row and the record's orders
// ("PlanManejo"). Each member gives its texts and its layout table; the rest is here.
//
// The edit copy is asked on "PREVENTIONFORMS.BPL", so the "RUN" right that lets a
// user modify one of these records is the prevention forms' one, as users hold it.
#include "health/formengine/CareEventForm.h"

#include <span>

struct LayoutRow;

struct FinCausaTexts {
    const char* className;
    const char* caption;
    int defaultFormId;
    const char* reportCode;
    const char* lockNoun;
};

// The table of a member: the calls above, the rights "DSG", "MED" and "ACT" of
// "PATIENTADMISSION.BPL", the five required values, the edit copy enabled while the
// admission is open (a closed admission does not force the view mode).
CareEventSpec finCausaSpec(const FinCausaTexts& ATexts);

class FinCausaConsultForm : public CareEventForm {
    Q_OBJECT
public:
    // APages: the member's rows between the first rows of " Datos Básicos " (reason,
    // current illness, companion) and the page " Diagnóstico ", whose memo
    // "Recomendaciones" takes the caption ARecomendaciones.
    FinCausaConsultForm(const CareEventSpec& ASpec, std::span<const LayoutRow> APages, const char* ARecomendaciones,
                        QObject* AOwner);
    ~FinCausaConsultForm() override;

    // The programme's presets, then the earlier answers, then finality "10" and cause "13"
    // when still empty.
    void CrearRegistroNuevo() override;
    // While the admission belongs to a programme, a finality or cause equal to the
    // programme's stays as it is.
    void MostrarDatosForm() override;

protected:
    ClinicalDataModule* createDataModule() override;
    // The order lines of the record, bound as "PlanManejo".
    void beforePrint() override;
};
