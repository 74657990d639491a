#pragma once
// "Control Prenatal": one antenatal visit of a pregnant patient in the promotion-and-
// prevention programme, a member of the care-event template: background, gynaecological
// and obstetric history, sexual health and abuse, vital signs and exam, the
// biopsychosocial risk scale by gestational period, the Zung depression scale, this
// control's data with the pregnancy's earlier controls, laboratory results, the products
// of the pregnancy (through the product editor), the care plan with text templates and
// the diagnoses; the prenatal charts open from it.
#include "health/formengine/CareEventForm.h"

#include <memory>

class AnswerRules;
class GridView;
class LabResultsGrid;
class PageControl;
class TemplatePicker;
class TFindCont;

class TfrmPreventionFormsPreN : public CareEventForm {
    Q_OBJECT
public:
    explicit TfrmPreventionFormsPreN(QObject* AOwner = nullptr);
    ~TfrmPreventionFormsPreN() override;

    void doCreateForm(StringList& AParams) override;
    void CrearRegistroNuevo() override;
    void ModificarRegistro() override;
    void ConsultarRegistro() override;
    void MostrarDatosForm() override;
    void CargarDatosForm() override;
    void ValidarDatosEntrada() override;

    // The biopsychosocial scale: the columns the week opens, and the subtotals and the
    // total of the week's period after an item changed.
    void SemanaGestacionPropertiesChange();
    void ResultadosTotales();
    // New (0), edit (1) or delete (2) of a product through the product editor.
    void acNuevoProdExecute(int ATag);
    void acGraficaExecute();

    int FTipoConsId = 0;
    int FEdadAA = 0;
    TFindCont* FFindCont = nullptr;
    GridView* tvFisico = nullptr;
    GridView* tvHabitos = nullptr;
    GridView* tvZung = nullptr;
    GridView* tvLaboratorio = nullptr;
    GridView* tvControl = nullptr;
    GridView* tvHijosCtl = nullptr;
    GridView* tvHijos = nullptr;
    PageControl* pcConsulta = nullptr;
    Action* acNuevoProd = nullptr;
    Action* acEditarProd = nullptr;
    Action* acEliminarProd = nullptr;
    Action* acGrafica = nullptr;
    LabResultsGrid* FLab = nullptr;
    AnswerRules* FRules = nullptr;
    TemplatePicker* FPlantillas = nullptr;

protected:
    ClinicalDataModule* createDataModule() override;
    void readMemberParams(const StringList& AParams) override;
    void beforeOpeningCall() override;
    void afterOpeningCall() override;
    void saveCheckConditions(SaveChecks& AChecks) override;

private:
    void buildContent();
    void buildGrids();
    void bindHandlers();
    void sumColumn(const char* total, const char* const* stems, int count, int column, const char* extra = nullptr);
    void TotalHistoriaReproductiva();
    void RiesgoMaterno(bool anxiety);
    void ZungResumen();
    QString ValidarProductos();
    void ObstetricFormula();
    bool FLoading = false;
    struct Hooks;
    std::unique_ptr<Hooks> FHooks;
};
