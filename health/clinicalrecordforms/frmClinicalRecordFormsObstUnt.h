#pragma once
// "Consulta Obstetrica": the obstetric consultation of a pregnant patient within an
// admission, a member of the care-event template with a server family of its own
// (getParamsFormObstetricia, getNovedadDataObstetricia, guardarNovedadObst). Reason and
// current illness, personal and family data, family and personal history, the habits
// grid, the gynaecological and obstetric history with its totals, the examination zones
// with the vital signs, body-mass index, gestational week and probable delivery date,
// the admission's laboratory results typed in the editor of each variable, and the
// diagnoses. The habits, zones and laboratory rows travel beside the name/value rows.
#include "health/formengine/CareEventForm.h"

class AnswerRules;
class GridView;
class LabResultsGrid;
class TFindCont;

class TfrmClinicalRecordFormsObst : public CareEventForm {
    Q_OBJECT
public:
    explicit TfrmClinicalRecordFormsObst(QObject* AOwner = nullptr);
    ~TfrmClinicalRecordFormsObst() override;

    void doCreateForm(StringList& AParams) override;
    void setIniParams() override;
    void CrearRegistroNuevo() override;
    void ConsultarRegistro() override;
    void MostrarDatosForm() override;
    void CargarDatosForm() override;
    // The save's checks, after the week and the occupation refused when they were left
    // are checked again.
    void ValidarDatosEntrada() override;

    // A new record's patient row (getObstetriciaIngreso): occupation, education and
    // ethnicity, unless the row is missing.
    void ConfigurarBeneficiario(TClientDataSet& AHistoria);
    // Gestaciones and PartosVivos (normal births + caesareans - births dead) from the
    // counts; both emptied while a count is.
    void PartosNormalesPropertiesEditValueChanged();
    // A gestational week outside 0..42: the message, the focus back on the week.
    QString SemanaGestacionExit() const;
    // Cancel: the opener receives an empty results list, and nothing is applied.
    void btCerrarClick();

    int FEdadAA = 0;
    TFindCont* FFindCont = nullptr;
    GridView* gvHabitos = nullptr;
    GridView* ExamenFisico = nullptr;
    GridView* gvDetalle = nullptr;
    LabResultsGrid* FLab = nullptr;
    TDataSource* dsHabito = nullptr;
    TDataSource* dsFisico = nullptr;
    TDataSource* dsLaboratorio = nullptr;

protected:
    ClinicalDataModule* createDataModule() override;
    void readMemberParams(const StringList& AParams) override;
    void afterOpeningCall() override;
    void saveCheckConditions(SaveChecks& AChecks) override;

private:
    void buildContent();
    void bindHandlers();
    void loadLaboratory(TTCPClient& ACall, bool AWithFieldTemplate);
    QWidget* ctl(const char* AName) const;

    AnswerRules* FRules = nullptr;
    // The laboratory rows are set up as they load (reference text, list editors) while
    // the form opens; later reloads keep the editors made then.
    bool FOpening = false;
};
