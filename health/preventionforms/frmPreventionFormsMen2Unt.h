#pragma once
// "Atención al Recién Nacido": the promotion-and-prevention visit of a newborn or young
// infant, a member of the care-event template: history with the mother looked up by her
// document, birth data, physical exam, the mother's and the child's vaccines with the
// vaccine plan, danger signs, diarrhoea, feeding and growth, abuse, development,
// diagnoses and advice. No development scale, no charts, no text templates.
#include "health/formengine/CareEventForm.h"

class AnswerRules;
class GridView;
class QLabel;
class VaccinePlanGrid;

class TfrmPreventionFormsMen2 : public CareEventForm {
    Q_OBJECT
public:
    explicit TfrmPreventionFormsMen2(QObject* AOwner = nullptr);
    ~TfrmPreventionFormsMen2() override;

    void CrearRegistroNuevo() override;
    void MostrarDatosForm() override;
    void CargarDatosForm() override;

    // The mother's document: "" when accepted, else the editor's error.
    QString CedulaMadrePropertiesValidate(const QString& ADocumento);

    int FTipoConsId = 0;
    GridView* tvFisico = nullptr;
    GridView* tvVacuna = nullptr;
    QLabel* ValoradoSigPeligro = nullptr;
    VaccinePlanGrid* FVacunas = nullptr;
    AnswerRules* FRules = nullptr;

protected:
    ClinicalDataModule* createDataModule() override;
    void readMemberParams(const StringList& AParams) override;
    void afterOpeningCall() override;
    void saveCheckConditions(SaveChecks& AChecks) override;
    void beforeSave() override;

private:
    void buildContent();
    void bindHandlers();
    // The groups their question opens or closes (diarrhoea, abuse, the child's attitude).
    void applyGroups();
    bool FLoading = false;
    bool FApplying = false;
    TDataSource* dsFisico = nullptr;
    TDataSource* dsVacuna = nullptr;
};
