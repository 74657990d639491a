#pragma once
// "Nutrición y Dietética" (second form): the nutrition and dietetics consultation of an
// admission with the whole food history. Beside the first nutrition consultation's
// reason, accident data, history and vital signs it keeps the laboratory results and
// the zones of the physical exploration in grids that travel with the record, the
// nutritional requirement, the food history and the day's meals and food-group intake,
// and classes weight for height, height for age, weight for age, head circumference and
// the body-mass index (by age group or, for a pregnant woman, by gestational week)
// against the server's curves, with links to the care-route growth charts.
#include "health/clinicalrecordforms/ClinicalConsultation.h"

class GridView;
class LabResultsGrid;
class TDataSource;
class ToolBar;

class TfrmClinicalRecordFormsNut2 : public ClinicalConsultationForm {
    Q_OBJECT
public:
    explicit TfrmClinicalRecordFormsNut2(QObject* AOwner = nullptr);
    ~TfrmClinicalRecordFormsNut2() override;

    void doCreateForm(StringList& AParams) override;
    void setIniParams() override;
    void MostrarDatosForm() override;
    void CargarDatosForm() override;
    void ValidarDatosEntrada() override;

    void CausaExtConsultaPropertiesChange();
    // IMC, the copies of the measures and the four classifications.
    void PesoPropertiesEditValueChanged();
    // The head circumference's copy and class.
    void PerimetroCefalicoPropertiesEditValueChanged();
    void cinturaPropertiesEditValueChanged();
    // The body-mass-index groups by pregnancy, then by age.
    void OcultarPanelesIMC();
    // "Gráficas Crecimiento": the growth charts of the history.
    void acGraficaExecute();
    // A "(Ver Gráficas)" link: one chart (0 weight for height, 1 height for age, 2 head
    // circumference, 3 body-mass index, 4 weight for age) with this record's point.
    void verGrafica(int AGraficaId);

    int FEdadAA = 0;
    int FEdadMM = 0;
    QString FSexoMF;

    Action* acGrafica = nullptr;
    ToolBar* mnNutricion = nullptr;
    GridView* gvLaboratorio = nullptr;
    GridView* gvFisico = nullptr;
    LabResultsGrid* FLab = nullptr;
    TDataSource* dsFisico = nullptr;
    TDataSource* dsLaboratorio = nullptr;

protected:
    ClinicalDataModule* createDataModule() override;
    void afterOpeningCall() override;
    void memberDefaults() override;
    void beforeSave() override;

private:
    bool pregnant() const;
    bool FOpening = false;
    bool FClassifying = false;
};
