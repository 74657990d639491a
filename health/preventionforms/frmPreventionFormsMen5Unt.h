#pragma once
// "Crecimiento y Desarrollo": the growth and development visit of a child under five,
// a member of the care-event template: history, physical exam, the abbreviated
// development scale (EAD-1) scored as its items are ticked, vaccines and supplements,
// the integrated assessment of childhood illness, growth classes from the standard
// deviations typed, anaemia, abuse, development, diagnoses and advice with text
// templates; the growth charts open from it.
#include "health/formengine/CareEventForm.h"

#include <QStringList>

enum class GrowthIndicator : unsigned char;
class AnswerRules;
class GridView;
class PageControl;
class TDataSource;
class TemplatePicker;
class VaccinePlanGrid;

class TfrmPreventionFormsMen5 : public CareEventForm {
    Q_OBJECT
public:
    explicit TfrmPreventionFormsMen5(QObject* AOwner = nullptr);
    ~TfrmPreventionFormsMen5() override;

    void doCreateForm(StringList& AParams) override;
    void CrearRegistroNuevo() override;
    void ModificarRegistro() override;
    void ConsultarRegistro() override;
    void MostrarDatosForm() override;
    void CargarDatosForm() override;
    void ValidarDatosEntrada() override;

    // The scale's totals and labels after an item was answered (its basal rule first).
    void CalcularTotalesEscala();
    void acGraficaExecute();
    // The mother's document: "" when accepted, else the editor's error.
    QString CedulaMadrePropertiesValidate(const QString& ADocumento);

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
    ClinicalDataModule* createDataModule() override;
    void readMemberParams(const StringList& AParams) override;
    void afterOpeningCall() override;

private:
    void buildContent();
    void bindHandlers();
    void ValidarExamenFisico();
    void PesoPropertiesEditValueChanged();
    void classify(const char* source, const char* target, GrowthIndicator indicator);
    void tbEscalaBeforePost(TClientDataSet& ds);
    void attachTotals(bool on);
    bool FLoading = false;
    bool FTotals = false;
    TDataSource* dsFisico = nullptr;
    TDataSource* dsEscala = nullptr;
    TDataSource* dsVacuna = nullptr;
};
