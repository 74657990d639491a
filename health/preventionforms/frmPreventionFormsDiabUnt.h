#pragma once
// "Diabetes / Hipertensión": a control visit of the chronic-disease programme of the
// promotion-and-prevention records (hypertension, diabetes mellitus and the kidney
// disease), a member of the care-event template. Its pages are the chronic-disease
// consultation's with this programme's differences: while the professional types, the
// body-mass index with the nutritional state, the abdominal risk, the pressure means
// with their class, the obstetric counts, the creatinine clearance with the kidney stage
// and the kidney-disease answer are worked out.
#include "health/formengine/ChronicConsultationForm.h"

#include <QString>

class AnswerRules;
class GridView;

class TfrmPreventionFormsDiab : public ChronicConsultationForm {
    Q_OBJECT
public:
    explicit TfrmPreventionFormsDiab(QObject* AOwner = nullptr);
    ~TfrmPreventionFormsDiab() override;

    void CrearRegistroNuevo() override;
    void MostrarDatosForm() override;
    void CargarDatosForm() override;
    void ValidarDatosEntrada() override;

    // --- Classifiers, each bound to its inputs ---
    void PesoPropertiesEditValueChanged();            // EstadoNutricional from IMC
    void PerAbdominalExit();                          // RiesgoPerimAbdominal
    void TASentadoSExit();                            // means, IndicadorHTA, TensionControlada
    void CreatininaPropertiesEditValueChanged();      // TFG
    void TFGPropertiesEditValueChanged();             // IndicadorTFG
    void IndicadorTFGPropertiesEditValueChanged();    // cbERC, FechaDxERC
    void cbERCPropertiesEditValueChanged();           // FechaDxERC
    void FechaDxERCPropertiesEditValueChanged();      // ProgramaERC
    void HTAClick();
    void DiabetisMClick();

    // The patient's age for the clearance: calendar year of the admission minus that of birth.
    int FAnios = 0;

    GridView* tvHabitos = nullptr;
    GridView* tvFisico = nullptr;
    GridView* tvEducacionSalud = nullptr;
    GridView* tvLaboratorio = nullptr;
    AnswerRules* FRules = nullptr;

protected:
    ClinicalDataModule* createDataModule() override;
    void readMemberParams(const StringList& AParams) override;
    void afterOpeningCall() override;
    void beforeSave() override;

private:
    void buildContent();
    void buildGrids();
    void bindHandlers();
    void CargarHistoriaAnterior();
    void applyLoadedAnswers();
    QString OcupacionPropertiesValidate(const QString& ACodigo);
    void ValidarAntPersonales();
    void ValidarSignosVitales();
};
