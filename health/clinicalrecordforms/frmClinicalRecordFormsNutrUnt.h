#pragma once
// "Nutrición y Dietética": the nutrition and dietetics consultation of an admission, a
// consultation member of the care-event template beside the physiotherapy one: reason,
// current illness and the accident data, personal and family history, vital signs with
// the body-mass and waist-hip indexes, recommendations, the nutritional surveillance
// page and the growth classifications (weight for height, height for age, body-mass
// index by age group or, for a pregnant woman, by gestational week) against the
// server's curves of the patient's sex, with links to the growth and pregnancy charts.
// The record row is read before the admission, so its ages count to the date of care.
#include "health/clinicalrecordforms/ClinicalConsultation.h"
#include "health/formengine/scales/GrowthClassifier.h"

class QLabel;
class ToolBar;

class TfrmClinicalRecordFormsNutr : public ClinicalConsultationForm {
    Q_OBJECT
public:
    explicit TfrmClinicalRecordFormsNutr(QObject* AOwner = nullptr);
    ~TfrmClinicalRecordFormsNutr() override;

    void ConsultarRegistro() override;
    void MostrarDatosForm() override;
    void ValidarDatosEntrada() override;

    // The accident group shows for the external causes of an accident, poisoning or violence.
    void CausaExtConsultaPropertiesChange();
    // The index, the copies of the measures and the three classifications.
    void PesoPropertiesEditValueChanged();
    // ICC from the waist and hip perimeters (0 unless both are above 0).
    void cinturaPropertiesEditValueChanged();
    // Which body-mass-index groups show: by pregnancy, then by age.
    void OcultarPanelesIMC();

    // The charts: the growth charts of the history, the prenatal charts, and the height
    // for age chart of this record (modal).
    void acGraficasExecute();
    void lbGraficaGestanteClick();
    void LbVerGraficaTEClick();

    int FEdadAA = 0;
    QString FSexoMF;
    double FEdadMM = 0;

    Action* acGraficas = nullptr;
    ToolBar* mnNutricion = nullptr;

protected:
    void afterOpeningCall() override;
    void memberDefaults() override;
    void beforeSave() override;

private:
    bool pregnant() const;
    void Desviacion(GrowthIndicator AIndicator, const QString& ACurve, double AX, double AValue);
    void DesviacionIMC(const QString& ACurve, double AX, double AValue);

    bool FClassifying = false;
};
