#pragma once
// "Diabetes / Hipertensión": a consultation of the chronic-disease programme (diabetes
// mellitus and arterial hypertension, with the kidney-disease follow-up), a member of
// the care-event template. Ten pages: basic data, family and personal history, habits,
// physical examination, vital signs and measures, health education and symptoms,
// laboratory and current treatment, diet, diagnosis. While the physician types, the
// body-mass index with the nutritional state, the abdominal risk, the pressure averages
// with their class, the gestations, the filtration rate with the kidney stage and the
// kidney-disease answer are worked out; the creatinine and the laboratory's creatinine
// row ("903825") follow each other.
#include "health/formengine/ChronicConsultationForm.h"

#include <QString>

class AnswerRules;
class GridView;
class LabResultsGrid;
class QLabel;

class TfrmMorbidityFormsCron : public ChronicConsultationForm {
    Q_OBJECT
public:
    explicit TfrmMorbidityFormsCron(QObject* AOwner = nullptr);
    ~TfrmMorbidityFormsCron() override;

    void doCreateForm(StringList& AParams) override;
    void CrearRegistroNuevo() override;
    void MostrarDatosForm() override;
    void CargarDatosForm() override;
    void ValidarDatosEntrada() override;

    // --- Calculators, each bound to its inputs ---
    void PesoPropertiesEditValueChanged();     // IMC, EstadoNutricional, then the rate
    void PerAbdominalPropertiesExit();         // RiesgoPerimAbdominal
    void TASentadoSPropertiesExit();           // TAPromedioS/D, IndicadorHTA, TensionControlada
    void PartosNormalPropertiesChange();       // Gestaciones
    void CalcularTFG();                        // TFG from the age, sex, weight, height and creatinine
    void TFGPropertiesChange();                // IndicadorTFG
    void IndicadorTFGPropertiesChange();       // cbERC, FechaDxERC
    void cbERCPropertiesChange();              // FechaDxERC
    // The creatinine typed into the laboratory's creatinine row.
    void CreatininaPropertiesChange();
    // A laboratory row being posted: the creatinine row's result into Creatinina.
    void tbLaboratorioBeforePost(TClientDataSet& ARow);

    // The patient's age in years at the admission, four decimals.
    double FAnios = 0;
    // How many times the filtration rate was worked out (each change runs it once).
    int FCalculosTFG = 0;

    GridView* tvHabitos = nullptr;
    GridView* tvFisico = nullptr;
    GridView* tvEducacionSalud = nullptr;
    GridView* tvLaboratorio = nullptr;
    LabResultsGrid* FLab = nullptr;
    AnswerRules* FRules = nullptr;

protected:
    ClinicalDataModule* createDataModule() override;
    void readMemberParams(const StringList& AParams) override;
    void beforeOpeningCall() override;
    void afterOpeningCall() override;
    void beforeSave() override;

private:
    void buildContent();
    void buildGrids();
    void bindHandlers();
    void ConfigurarDiagnostico(TClientDataSet& APrograma);
    void CargarHistoriaAnterior();
    QString OcupacionPropertiesValidate(const QString& ACodigo);
    void ValidarAntecedentes();
    void ValidarSignos();
    bool FSyncCreatinina = false;
};
