#pragma once
// "Crecimiento y Desarrollo": the growth and development consultation of a child under
// five: basic and family data with the mother's identity looked up, personal history,
// the physical examination with vital signs and body-mass index, the development
// scale's items, the vaccination plan with the doses applied, the anthropometric
// page's measures, and the diagnoses with the advice given to the family (text
// templates). Saved in one call with the examination, vaccines and scale rows; printed;
// the growth charts open from it.
#include "health/formengine/CareEventForm.h"

#include <QStringList>

enum class GrowthIndicator : unsigned char;

class AnswerRules;
class SaveChecks;
class GridView;
class PageControl;
class TDataSource;
class TemplatePicker;
class VaccinePlanGrid;

class TfrmClinicalHistoryFormsMen5 : public CareEventForm {
    Q_OBJECT
public:
    explicit TfrmClinicalHistoryFormsMen5(QObject* AOwner = nullptr);
    ~TfrmClinicalHistoryFormsMen5() override;

    void setIniParams() override;
    void doCreateForm(StringList& AParams) override;
    void CrearRegistroNuevo() override;
    void ModificarRegistro() override;
    void ConsultarRegistro() override;
    void CargarDatosForm() override;
    void MostrarDatosForm() override;

    // The mother's document: "" when accepted, else the editor's error.
    QString CedulaMadrePropertiesValidate(const QString& ADocumento);
    // The body-mass index from weight and height, and the page of measures' copies.
    // The body-mass index and the growth classifications against the server's
    // reference row of each indicator.
    void PesoPropertiesEditValueChanged();
    void PerimetroCefalicoPropertiesEditValueChanged();
    void Desviacion(GrowthIndicator AIndicator, double AAbscisa, double AValor);
    // Values typed in an open record are classified; values loaded are not.
    bool classifies() const;
    void acGraficaExecute();
    // The scale's scores and ratings after an item was answered (its basal rule first).
    void CalcularTotalesEscala();
    void LbVerGraficasPTClick(int AGraficaId);

    int FTipoConsId = 0;
    QString ASexoMF;
    int EdadMM = 0;
    double EdadCR = 0;
    QString FGrupoEdad;
    int FItemIdI = 0;

    PageControl* pcEscalaEAD = nullptr;
    GridView* tvFisico = nullptr;
    GridView* tvEscala = nullptr;
    GridView* tvVacuna = nullptr;
    Action* acGrafica = nullptr;
    VaccinePlanGrid* FVacunas = nullptr;
    TemplatePicker* FPlantillas = nullptr;
    AnswerRules* FRules = nullptr;

protected:
    ClinicalDataModule* createDataModule() override;
    void readMemberParams(const StringList& AParams) override;
    void afterOpeningCall() override;
    void saveCheckConditions(SaveChecks& AChecks) override;

private:
    void buildContent();
    void ConfigurarBeneficiario(TClientDataSet& AHistoria);
    QString edadCRText() const;
    QWidget* ctl(const char* AName) const;
    QString value(const char* AName) const;
    TDataSource* dsFisico = nullptr;
    TDataSource* dsEscala = nullptr;
    TDataSource* dsVacuna = nullptr;
    bool FCargando = false;
};
