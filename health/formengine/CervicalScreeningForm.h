#pragma once
// The frame of the cervical screening records (the cytology, the HPV sample, the
// colposcopy): the care-event template on the generic record calls (getParamsFormNovedad,
// getNovedadDataForm, guardarNovedadForm), with what these records share:
//
//  - the group " Información Personal " of their personal page (personalRows): the
//    companion, the ethnic group, the socio-economic level, the origin, the education
//    level, the occupation with its name and the marital status;
//  - a new record pre-filled from the patient's history (getProgramaPyPIngreso by the
//    record's class: the "HistoriaData" name/value rows, then the patient's row
//    "Historia": occupation, education, ethnic group, stratum, marital status and, when
//    the origin is still empty, the patient's city);
//  - the occupation look-up, refused with "La Ocupación especificada no es válida";
//  - the patient's header without the differential approach;
//  - the two reopening actions of the view toolbar: "Modificar Atención" (Tag 1, right
//    "MED", while the admission is open) and "Resultado Laboratorio" (Tag 4, right
//    "LAB", whatever the admission's state), both reopening the record's own class with
//    "ModificarHC=S" and reloading it when that window closes;
//  - the rights "DSG", "MED", "LAB" and "ACT" of "PATIENTADMISSION.BPL".
#include "health/formengine/CareEventForm.h"
#include "health/formengine/AnswerRules.h"
#include "health/formengine/RecordLayout.h"

#include <QString>

#include <span>

class TFindCont;

namespace CervicalScreening {

// The rows of the group " Información Personal " (its group row first).
std::span<const LayoutRow> personalRows();
// The page " Datos Consulta " of the two-stage records (the colposcopy): planning, the
// cervix's earlier procedures and appearance, the pregnancies, sexual health and abuse.
std::span<const LayoutRow> consultationRows();
// The page " Resumen Atención " (view mode only): who recorded the attention and who the
// result, each with the time and the hidden user number.
std::span<const LayoutRow> summaryRows();
// The consultation page's answer rules.
std::span<const AnswerRule> consultationRules();

struct Texts {
    const char* className;
    const char* caption;
    int defaultFormId;
    const char* reportCode;
    const char* editLibrary;   // the library the toolbar's reopening names
    const char* focusControl;
};
CareEventSpec spec(const Texts& ATexts, std::span<const SaveCheck> AChecks);

} // namespace CervicalScreening

class CervicalScreeningForm : public CareEventForm {
    Q_OBJECT
public:
    CervicalScreeningForm(const CareEventSpec& ASpec, QObject* AOwner);
    ~CervicalScreeningForm() override;

    void doCreateForm(StringList& AParams) override;
    void setIniParams() override;
    void CrearRegistroNuevo() override;
    void ModificarRegistro() override;
    void ConsultarRegistro() override;
    void MostrarDatosForm() override;

    // The toolbar's reopening with the action's Tag as "Operacion".
    void acEditarExecute(int ATag);
    // The patient's row of the history into the personal group.
    void ConfigurarBeneficiario(TClientDataSet& AHistoria);

    QString FModHC;   // "ModificarHC" as the opener gave it

    // The two-stage records: the session's user and the opening time into a responsible's
    // name, number and time boxes (the record's: "Atencion"; the result's: "Laboratorio").
    void setUsuario(const QString& ASuffix);
    // Gestaciones and PartosVivos from the counts typed (both 0 while one is empty).
    void PartosNormalPropertiesChange();

    // The two-stage records (the cytology, the colposcopy): the visit, then the result on
    // a page of its own. Opened with 0 or with 1 and "ModificarHC=S" the visit is typed
    // (focus AVisitFocus) and the record's responsible stamped; with 1 from the hub, or 4,
    // the result (ModificarLaboratorio) and, for 4, its responsible; 6 shows the summary
    // page " Resumen Atención ". A new record takes its taker (TomoCitologia, the
    // session's user) and the take date (the opening's day).
    void setTwoStages(const char* AResultPage, const char* AResultFocus, const char* AVisitFocus);
    // Result entry: the result's page current, the personal and consultation pages read-only.
    void ModificarLaboratorio();

protected:
    // The member gives its module's data module (createDataModule).
    void readMemberParams(const StringList& AParams) override;
    void afterOpeningCall() override;

    // The birth counts follow every change of their boxes.
    void bindBirthCounts();

    // The result's page closed while the visit is typed.
    void lockResultPage();

private:
    TClientDataSet* scratch(const QString& AName);
    QString FResultPage, FResultFocus, FVisitFocus;
    void bindOccupation();
    TFindCont* FFindCont = nullptr;
};
