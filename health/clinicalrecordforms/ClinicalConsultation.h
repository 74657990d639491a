#pragma once
// The consultation members of the module (the physiotherapy consultation, the nutrition
// consultation after it): one table row of the care-event template with the texts each
// one gives, the layout of the physiotherapy record (the one the others change), and
// the operations they share over the template: the defaults of a new record, the
// cancer-history choices only for women, the obstetric counts, the body-mass index and
// the weight and height required unless vital signs are not taken.
#include "health/formengine/CareEventForm.h"

#include <functional>
#include <span>
#include <vector>

class QLabel;
class ToolBar;
struct LayoutRow;

struct ConsultationTexts {
    const char* className;
    const char* caption;
    int defaultFormId;
    const char* reportCode;   // the attention's report
    const char* lockNoun;     // the record in the edit-time lock's message
    bool eventFirst = false;  // the opening reads "Novedad" before "Ingreso" (ages at the date of care)
    bool patientHeader = false;
};

// The table of a consultation member: getParamsFormConsulta, getNovedadDataConsulta,
// guardarNovedadConsulta, getNovedadConsultaImpr and the orders' print, the rights
// "DSG", "MED", "MES" and "ACT" of "PATIENTADMISSION.BPL", the five required fields.
CareEventSpec consultationSpec(const ConsultationTexts& ATexts);

// The physiotherapy record's pages: consultation data, personal and family history, the
// two assessment pages and the diagnoses.
const std::vector<LayoutRow>& physiotherapyLayout();

// The parts the consultation members share: the first page's finality, external cause
// and reason; the personal and family history pages; the diagnosis page.
// Accident: the current illness and the groups of an accident, poisoning or violence
// (shown by showAccidentGroups).
enum class ConsultationPart { Reason, History, Diagnosis, Accident };
std::span<const LayoutRow> consultationLayoutPart(ConsultationPart APart);

class ClinicalConsultationForm : public CareEventForm {
    Q_OBJECT
public:
    ClinicalConsultationForm(const CareEventSpec& ASpec, QObject* AOwner);
    ~ClinicalConsultationForm() override;

    void MostrarDatosForm() override;
    void ValidarDatosEntrada() override;

    // Gestaciones and PartosVivos from the counts typed (both 0 while one is unreadable).
    void PartosNormalPropertiesEditValueChanged();
    // IMC from Peso and Talla (0 unless both are above 0).
    void PesoPropertiesEditValueChanged();

protected:
    ClinicalDataModule* createDataModule() override;
    void afterOpeningCall() override;
    void memberDefaults() override;

    // Binds the computed values to the controls the pages hold; once the pages are built.
    void bindCalculators();
    // Weight and height above 0 unless vital signs are not taken.
    void checkMeasures();
    bool isWoman() const;

    // The accident groups show for the external causes of an accident, poisoning or
    // violence ("02", "07" .. "12"); while they show, their date, place and cause are
    // required; on saving each of their dates takes its time box's hours and minutes.
    void showAccidentGroups();
    void checkAccident();
    void mergeAccidentTimes();
    // A link label at the foot of the group AGroup.
    QLabel* addLink(const QString& AGroup, const QString& AName, const QString& AText, std::function<void()> AClick);
    // A number control's value (0 when empty or unreadable).
    double numberOf(const char* AName) const;
    // The growth curves of the patient's sex (getParamsGrafCyDxSexoMF into tbParamsGrf),
    // asked once; true when there are rows to class against.
    bool loadGrowthCurves();

    // The nutrition consultations' share: their bar "Nutrición" with the earlier
    // attentions, a new record's vital signs emptied, the waist-hip index (cintura /
    // cadera to two decimals, 0 unless both are above 0), the age in whole months from
    // birth to entry, and the chart point handed to a growth chart (tbDatoGrf): emptied,
    // then for a new record only the measures typed at the entry date.
    ToolBar* addNutritionBar();
    void clearVitalSigns();
    void updateWaistHipIndex();
    int monthsAtEntry() const;
    QDateTime ingresoDate(const QString& AField) const;
    void addChartPointDataSet();
    TClientDataSet* chartPoint(double AMonths, double AHeadCircumference);

private:
    bool FCurvesLoaded = false;
};
