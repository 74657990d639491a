#pragma once
// "Control Prenatal": one prenatal control of a pregnant patient, first-time or
// follow-up: identification and consultation, family, personal, gynaecological and
// obstetric history, relations and abuse, physical examination with vital signs,
// nutritional assessment, the Zung scale, the thromboembolism risk, the control's own
// findings, laboratory results, the fetuses, the care plan with text templates and the
// diagnoses. A new control is pre-filled from the pregnancy's earlier ones; the record
// is saved in one call with its examination, habits, Zung, products and laboratory rows,
// and printed.
// The earlier record of form type 117 (TfrmClinicalHistoryFormsPrn2) is this form on
// its own table and pages: the protected constructor takes them, and the steps read the
// generation where the two differ.
#include "health/formengine/CareEventForm.h"

#include <QDate>
#include <QStringList>

#include <functional>
#include <optional>

class AnswerRules;
class GridView;
namespace PrenatalPages {
enum class Generation;
}
class LabResultsGrid;
class PageControl;
class TDataSource;
class TFindCont;
class TTCPClient;
class TemplatePicker;
class QWidget;

class TfrmClinicalHistoryFormsPre3 : public CareEventForm {
    Q_OBJECT
public:
    explicit TfrmClinicalHistoryFormsPre3(QObject* AOwner = nullptr);
    ~TfrmClinicalHistoryFormsPre3() override;

    // The record's table of the third generation, which the earlier one's starts from.
    static const CareEventSpec& thirdSpec();

    void doCreateForm(StringList& AParams) override;
    void setIniParams() override;
    void CrearRegistroNuevo() override;
    void ModificarRegistro() override;
    void ConsultarRegistro() override;
    void CargarDatosForm() override;
    void MostrarDatosForm() override;

    // The product editor's actions (Tag 0 new, 1 edit, 2 delete) and its result.
    void acProductoExecute(int ATag);
    void ProductoEditFinish(StringList& AResults);
    // The prenatal charts: all of them, one by its number, the nomogram.
    void acGraficaExecute();
    void LbVerGraficasPTClick(int AGraficaId);
    void lbNomogramaClick();
    // The neighbourhoods of the city typed or loaded into "Barrio".
    void CargarBarrios(const QString& ACiudadId);
    // The biopsychosocial scale's period columns enabled for the gestational weeks.
    void ParametrosBiopsicosocial();
    // The laboratory rows' set-up while they load.
    void tbVariableBeforePost(TClientDataSet& ARow);

    // --- The calculators, each run by the changes of its inputs (not while a saved
    // record loads: it shows what was stored) ---
    // The weeks and probable delivery date from the last period: "" or the refusal.
    QString CalcularSemanas();
    // The week's cut points of the body-mass index for the gestational age, the period
    // columns and the class.
    void SemanaGestacionChange();
    void CargarEscalaIMC();
    void ClasificarIMCGE();
    void PesoChange();
    void IMCChange();
    void PresionArtChange();
    void PartosChange();
    // The biopsychosocial scale: a column's subtotals, the reproductive history, the
    // period's psychosocial and family scores and its total.
    void SubtotalColumna(int AColumna);
    void TotalHistoriaRep();
    void PuntajePeriodo(bool APsicosocial);
    void ResultadosTotales();
    // The Zung scale's sum, index and class.
    void ZungResumen();
    // The thromboembolism class from its boxes, and the stored class repainted.
    void CalculaRiesgoEVT();
    void MostarRiesgoEVT();

    int FTipoConsId = 0;
    int FEdadAA = 0;
    QDateTime FechaEnt;
    bool FLoading = false;
    // The laboratory codes in the order of their first row, for the rows' colours.
    QStringList FGrupoVac;

    PageControl* pcConsulta = nullptr;
    GridView* tvHabitos = nullptr;
    GridView* tvFisico = nullptr;
    GridView* tvZung = nullptr;
    GridView* tvControles = nullptr;
    GridView* tvCtrlProd = nullptr;
    GridView* tvDetalle = nullptr;
    GridView* tvProducto = nullptr;
    QWidget* PnResumen = nullptr;
    Action* acGrafica = nullptr;
    Action* acNuevoProd = nullptr;
    Action* acEditarProd = nullptr;
    Action* acEliminarProd = nullptr;
    Action* acPlanilla = nullptr;
    Action* acPlantillaInt = nullptr;
    Action* acPlantillaDx = nullptr;
    Action* acPlantillaRec = nullptr;
    LabResultsGrid* FLab = nullptr;
    AnswerRules* FRules = nullptr;
    TemplatePicker* FPlantillas = nullptr;
    TFindCont* FFindCont = nullptr;

protected:
    // A generation of the record over this one's: its table and pages.
    TfrmClinicalHistoryFormsPre3(const CareEventSpec& ASpec, PrenatalPages::Generation AGeneracion, QObject* AOwner);
    bool tercera() const;
    bool primera() const;
    // The controls the generations spell apart (the stored names are the same).
    const char* fechaControlName() const { return tercera() ? "fechacontrol" : "FechaControl"; }
    const char* fppName() const { return tercera() ? "fpp" : "FPP"; }
    const char* lactanciaName() const { return tercera() ? "consejerialactancia" : "ConsejeriaLactancia"; }
    QWidget* ctl(const char* AName) const;
    QString value(const char* AName) const;
    double number(const char* AName) const;
    QDate dateValue(const char* AName) const;
    void ActualizarProducto();
    void setChartLinksEnabled(bool AEnabled);
    void ConfigurarBeneficiario(TClientDataSet& AHistoria);
    // A saved record's details from its load call: the habits, examination and Zung rows
    // onto theirs by code, the laboratory results onto their variables (a result of a
    // variable no longer listed added), the products rebuilt.
    // `AAfterZung`, when given, runs between the Zung rows and the laboratory results.
    void CargarDetalles(TTCPClient& ACall, const std::function<void()>& AAfterZung = {});

    ClinicalDataModule* createDataModule() override;
    void readMemberParams(const StringList& AParams) override;
    void beforeOpeningCall() override;
    void afterOpeningCall() override;
    void memberRights() override;
    void saveCheckConditions(SaveChecks& AChecks) override;
    // A last period, a week or a code refused when its field was left is checked again
    // before anything else: the record is never saved with it.
    void ValidarDatosEntrada() override;

    TDataSource* dsFisico = nullptr;
    TDataSource* dsHabito = nullptr;
    TDataSource* dsZung = nullptr;
    TDataSource* dsLaboratorio = nullptr;
    TDataSource* dsControles = nullptr;
    TDataSource* dsHijosCtl = nullptr;
    TDataSource* dsDetalle = nullptr;
    TClientDataSet* FLabHook = nullptr;

private:
    void buildContent();
    void buildGrids();
    void buildProductGrid();
    void bindHandlers();
    void PrepararPrimeraVez(const QDateTime& AFechaUltCPN);
    void PrepararControl();
    void CopiarAntecedenteAnt(TClientDataSet& AAnterior);
    void bindCalculators();
    // The calculators follow their inputs once the record is open (a new one runs them
    // once at the end of its set-up; a saved one shows what was stored).
    bool calculating() const { return !FLoading; }
    QString ValidarProductos();
    PrenatalPages::Generation FGeneracion;
    bool FRecalculandoIMC = false;
};
