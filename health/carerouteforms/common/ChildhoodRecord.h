#pragma once
// What the early-childhood and newborn records share beyond the care-route frame:
//
//  - the page of the anthropometric patterns (the copies of the measures, the child's age
//    and sex, each band's flag and its class's flag as the growth classifier's tables
//    give them, and a "(Ver Gráficas)" link per indicator);
//  - ChildhoodGrowth: the body-mass index and the five growth classifications as the
//    weight, height and head circumference are typed, against the curve rows read once
//    per form (getParamsGrafCyDxSexoMF by the child's sex), the chart of a measure from
//    its link and the growth charts of the history from the "Graficas" action;
//  - the companion's relationship of older records read back into its codes;
//  - the "none" flag of the supplements.
//
//   rows = ChildhoodRecord::patternRows();                 // after the page's own row
//   FGrowth = new ChildhoodGrowth(this, {.olderCurves = true, .classifyFrom60 = true});
//   FGrowth->setPatient(FEdadCR, sexoMF, edadText, sexoCalc);   // MostrarDatosForm
#include "health/formengine/RecordLayout.h"
#include "health/formengine/scales/GrowthClassifier.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <span>
#include <vector>

class CareRouteRecordForm;
struct CareEventSpec;
class ClinicalDataModule;
class GridView;
class PageControl;
class QWidget;
class TClientDataSet;
class TDataSource;
class ValeGrids;

namespace ChildhoodRecord {

// The groups of the anthropometric page in their order, each with its copies of the
// measures, the labels of the child's age and sex, and the flags of its bands and classes:
// the early-childhood records' five indicators, or the childhood record's four (no head
// circumference; its weight for height labelled "lbEdad" and "lbSexo").
const std::vector<LayoutRow>& patternRows(GrowthRecord record = GrowthRecord::EarlyChildhood);

// The curve of an indicator for the adolescent record: "I18" for the index, "T18" for
// the height, whatever the age; none for another indicator.
QString adolescentCurveCode(GrowthIndicator indicator);

// The curve of an indicator for the childhood record: as the early-childhood records'
// under 60 months; from 60 months "C25", "T18", "." (no weight-for-age curve) and "I18".
QString childhoodCurveCode(GrowthIndicator indicator, int months);

// The "(Ver Gráficas)" links by the chart they open (0 weight for length, 1 length for
// age, 2 head circumference, 3 BMI, 4 weight for age).
inline constexpr const char* kChartLinks[] = {"LbVerGraficasPT", "LbVerGraficaTE", "LbVerGraficaPC", "LbVerGraficaIMC",
                                              "LbVerGraficaPE"};

// The Tanner stages as the help text shows them: "GRADO", then "GENITALES" (any sex
// but "F") or "MAMAS", then "VELLO", lines ended by carriage returns, an empty line
// after each stage.
QString tannerHint(const QString& sexoMF);

// The mental-health assessment and the RQC questionnaire its link opens: two pages with
// hidden tabs in the group `group` of the record's layout, each holding a group of the
// layout; the questionnaire's "Aceptar" ("btAceptarRQC") goes back to the first page,
// and the link "lbInstrumentoRQC" (a label of the layout, its text set here: blue, a
// hand cursor) shows the questionnaire while it is enabled.
struct QuestionnairePage {
    const char* sheet;
    const char* caption;
    const char* group;
};
PageControl* buildQuestionnairePages(QWidget* form, const char* group, const char* name,
                                     std::span<const QuestionnairePage, 2> pages);

// The relationship code of a stored value: "PA", "MA", "HE", "TI", "AM" as they are;
// older free texts "MADRE" "MA", "PADRE" "PA", "HERMANA"/"HERMANO" "HE", "TIO"/"TIA"
// "TI" (upper-cased and trimmed first); anything else, empty included, "OT" with the text
// for `CualAcompanante` in `other`.
QString companionCode(const QString& stored, QString* other);

// Applies companionCode to the stored row "ParentescoAcompanante" of a record's
// name/value rows (none: an empty value) on the form's controls.
void restoreCompanion(QWidget* form, TClientDataSet& datosForm);

// "SupNinguno" from the supplements' answers: empty while any is unanswered, "SI" when
// every one is "NO", "NO" otherwise.
QString noneFlag(QWidget* form, std::span<const char* const> supplements);

} // namespace ChildhoodRecord

// The VALE page of the children's records in its group (the record's "gbVale"): the
// instrument's introduction, the option group "ROpcionesVale" choosing one of the four
// lists ("tvRiesgosGral", "tvEstructural", "tvValoracion", "tvVestibular") on hidden
// tabs, and the counts of each recount in "PuntComprension", "PuntExpresion",
// "PuntInteraccion", "PuntVestibular" and "TotalValora" (with the "valorado" marks
// "Valevaloracion" and "ValorVale" where the record has them).
class ChildhoodVale : public QObject {
    Q_OBJECT
public:
    ChildhoodVale(CareRouteRecordForm* form, QWidget* group);

    // The four lists' datasets ("tbPerinatal", "tbEstructural", "tbValoracion",
    // "tbVestibular") with the VALE fields ("tbValeFld") and their new-row step; with
    // `codeFromItem` a new row also takes the text of its "ItemId" as its "Codigo".
    static void addDataSets(ClinicalDataModule& dm, bool codeFromItem);
    // The lists in a record's calls: each read from the opening ("Generales",
    // "Estructurales", "Valoracion", "Vestibular", with the VALE fields), merged from a
    // saved record by "Codigo" ("Perinatal", "Estructural", "Valoracion", "Vestibular")
    // and saved ("Valoracion", "Vestibular", "Perinatal", "Estructural").
    static void addToSpec(CareEventSpec& spec);

    // The lists on their grids, once the opening call has filled them.
    void bind();
    // A stored record's counts, read back from the result boxes: the next recount of
    // one list keeps the stored count of the other.
    void restoreCounters();

    std::array<GridView*, 4> grids{};
    ValeGrids* vale = nullptr;

private:
    void showCounts(const QString* valoracion, const QString* vestibular);
    CareRouteRecordForm* m_form;
    std::array<TDataSource*, 4> m_sources{};
};

class ChildhoodGrowth : public QObject {
    Q_OBJECT
public:
    struct Options {
        // From 24 months the "25" curves (and "I18" from 60); false: no curve from 24
        // months, so nothing is classed.
        bool olderCurves = true;
        // From 60 months height, BMI and weight for age are still classed (weight for
        // height is not); false: nothing is classed from 60 months.
        bool classifyFrom60 = true;
        // The record's band tables. The childhood record classes its four indicators
        // at every age with its own curves (childhoodCurveCode), copies the measures
        // to the nutritional page ("PesoValNutr", "IMCValNutr", "TallaValNutr") and
        // shows the weight-for-height link only below 60 months; the adolescent record
        // classes the index ("I18") and the height ("T18") at every age, each as soon as
        // its measure is given, and its index chart's point is the current one.
        GrowthRecord record = GrowthRecord::EarlyChildhood;
    };

    // Adds the links into their groups and hooks the measures (they class only once the
    // form is open and not viewed).
    ChildhoodGrowth(CareRouteRecordForm* form, Options options);

    // The child's age in whole months and sex, and the groups' labels: the months and
    // `sexoCalc`, weight for height the admission's age text.
    void setPatient(int months, const QString& sexoMF, const QString& edadText, const QString& sexoCalc);
    // The links are hidden while viewing.
    void setLinksVisible(bool visible);

    // The index and every classification from the weight and height (and their copies).
    void PesoPropertiesEditValueChanged();
    // The head circumference's copy and class.
    void PerimetroCefalicoPropertiesEditValueChanged();
    // The chart of a link (modal), with the new record's measures as its point.
    void LbVerGraficaClick(int graficaId);
    // The growth charts of the history, docked.
    void acGraficaExecute();

    // The curve code of an indicator at the child's age (empty: none).
    QString curveCode(GrowthIndicator indicator) const
    {
        if (m_options.record == GrowthRecord::Childhood)
            return ChildhoodRecord::childhoodCurveCode(indicator, m_months);
        if (m_options.record == GrowthRecord::Adolescent)
            return ChildhoodRecord::adolescentCurveCode(indicator);
        if (indicator != GrowthIndicator::HeadForAge && !m_options.olderCurves && m_months >= 24)
            return QString();
        return GrowthClassifier::curveCode(indicator, m_months);
    }

private:
    bool classifies() const;
    // One classification: every flag "N", then the band of the row (code, position) "S".
    void Desviacion(GrowthIndicator indicator, double position, double value);
    bool loadCuts();
    // The adolescent record's index and its two classes.
    void classifyAdolescent(double peso, double talla);

    CareRouteRecordForm* m_form;
    Options m_options;
    int m_months = 0;
    QString m_sexo;
    bool m_loaded = false;
};
