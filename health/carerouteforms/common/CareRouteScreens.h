#pragma once
// The screening instruments of the care-route records bound to a form's controls by
// name: the risk page control (risk boxes, ASSIST, AUDIT, Zarit) with hidden tabs and
// its links, the Whooley and GAD-2 pages, the cardiovascular risk (Framingham or the
// WHO chart, with its colour), the body-mass index with its class boxes, the waist,
// FINDRISC, the pack-year index, the family APGAR. The scores themselves are the pure
// functions of CareRouteScales.h; this is only their wiring.
//
// The calculators run on the user's answers only: while a record's values load
// (holdForLoad) nothing is computed and nothing is cleared; when the load ends, which
// questions are shown and open follows the loaded answers.
//
//   FScreens = new CareRouteScreens(this, kAdultStage);
//   FScreens->buildRiskPages(group, kRiskBoxes);   // into the page's "Identificación de riesgos"
//   FScreens->bind();                              // once every page stands
//   FScreens->setPatient("F", 34);                 // when the admission is shown
#include "health/formengine/FormControls.h"
#include "health/formengine/PersonalDataLists.h"
#include "health/formengine/RecordLayout.h"

#include <QObject>
#include <QWidget>

#include <span>
#include <vector>

class PageControl;
class ScaleBinding;

// A small shape filled with a colour (the cardiovascular risk's class).
class ColourSwatch : public QWidget {
    Q_OBJECT
    Q_PROPERTY(unsigned colour READ colour)
public:
    ColourSwatch(QWidget* parent, const QString& name);
    unsigned colour() const { return m_rgb; }   // 0xRRGGBB
    void setColour(unsigned rgb);
    QSize sizeHint() const override { return {60, 24}; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    unsigned m_rgb = 0xFFFFFF;
};

// How a page's scroll box answers the mouse wheel: by the bar's step plus 10 pixels a
// notch (the record's pages), or by the wheel's delta over 10 (the instruments' pages).
enum class WheelStep : unsigned char { IncrementPlus10, DeltaOver10 };
// The scroll area of a page built by RecordLayout scrolls so; nothing for another widget.
void scrollByWheel(QWidget* page, WheelStep step);

// What differs between the stages binding the screens (names nullptr: none).
struct ScreenStage {
    const char* waist = "cintura";
    const char* tobacco = "ToxTabaco";
    const char* cigarettes = "NumCigarrillo";
    const char* years = "Numcigarrxanio";
    const char* packs = "PaqueteCigAnio";
    const char* alcoholBox = "ConsumoAlcohJEF";
    const char* substanceBox = "ConsumoSPAJEF";
    const char* caregiverBox = "RolCuidadorJEF";
    // The boxes that open the Whooley and GAD-2 pages, separated by commas.
    const char* moodBoxes = "TranstorMentalesJEF,BajoRendiLabJEF,ProblemComerJEF,DisfuncFamiliarJEF,DueloPerdidaJEF";
    const char* friedImc = nullptr;          // old age: the frailty scale's copy of the index
    bool keepRiskImcWhenEmpty = false;       // youth: no index leaves RiskIMC as it was
    bool keepTablesLabel = false;            // youth: a cleared risk leaves LblTablasUsadas
    const char* wrist = "Muneca";            // the adult's wrist also runs the waist; nullptr: none
    // Youth and old age: the nutritional state ("EstadoNutricional") with its colour
    // ("PColorestNutric") after the index, and the waist's risk ("RiesgoPerimAbdominal").
    bool nutritionalState = false;
    // Further values whose change runs the index, the waist or FINDRISC again, separated
    // by commas.
    const char* bmiAlso = nullptr;
    const char* waistAlso = nullptr;
    const char* findriscAlso = nullptr;
};

namespace CareRouteLayout {
// The personal data's value lists the records share (the engine's, PersonalDataLists.h).
using PersonalDataLists::kNivelEducativo;
using PersonalDataLists::kNivelSocioeconomico;
using PersonalDataLists::kPertenenciaEtnica;
inline constexpr const char* kGrupoSanguineo = "A+|A-|B+|B-|AB+|AB-|O+|O-";
// The nutritional complementation programmes of the children's records.
inline constexpr const char* kProgramaComplementacion =
    "Recuperación nutricional ICBF=6|Desayunos infantiles ICBF=7|PAE=5|Cero a Siempre=9|PAIPI UPAS=10|"
    "Hogares Comunitarios=11|Familia en acción Subsidio=19|Restaurante Escolar=20|PMA=21|"
    "Operación prolongada de socorro y recuperación=22|Varios=12|Ninguno=8";
// The summary rows of ASSIST ("GResultadoASSIST"): score, level and route per substance
// and the injected drugs.
const std::vector<LayoutRow>& assistSummary();
// The groups the records share, in the adult record's captions (a later record changes
// its own): the AUDIT and Zarit results ("GAUDIT", "GZarit"); the cardiovascular and
// diabetes risk ("GRiesgoCvscular", "GFinnisRisk", "GEstratOMS"); the index's class
// boxes after the group's age and sex labels ("IMCE".. and "gbClasificacion"); the
// waist's after its labels ("CirCintEdit".."ClasCircCin"); the family APGAR ("gbApgar");
// the disability of the nutritional surveillance ("gbDiscapacidad"); the diagnosis
// page's rows after its Page row, with the maps' hidden texts.
std::span<const LayoutRow> auditZaritSummary();
std::span<const LayoutRow> cardiovascularRows();
std::span<const LayoutRow> bmiClassRows();
std::span<const LayoutRow> waistClassRows();
std::span<const LayoutRow> familyApgarRows();
// The page "7. Ordenamiento" of the youth and old-age records: the educational
// consultations, the physical activity ordered ("ActividadFisicaORD", another in
// "ActividadFisOtrORD") and the healthy eating advice.
std::span<const LayoutRow> orderingPage();
// The physical activity ordered, in its group "gbActividadFisica": "ActividadFisicaORD",
// another frequency in "ActividadFisOtrORD" (opened by its answer rule).
std::span<const LayoutRow> physicalActivityRows();
std::span<const LayoutRow> disabilityRows();
std::span<const LayoutRow> diagnosisRows();
}

class CareRouteScreens : public QObject {
    Q_OBJECT
public:
    CareRouteScreens(QWidget* form, const ScreenStage& stage);
    ~CareRouteScreens() override;

    // The page control "PgASSIST_AUDIT" in `host` (a group of the record's layout): its
    // first page of the stage's risk boxes (`firstPage`, rows without a Page row), then
    // the ASSIST, AUDIT and Zarit pages; tabs hidden, the links and "Aceptar" buttons.
    void buildRiskPages(QWidget* host, std::span<const LayoutRow> firstPage);
    // Binds every instrument to the form's controls (AppError naming one missing).
    void bind();
    // The admission's sex code and age in years, read by the scores.
    void setPatient(const QString& sexo, int edadAA);

    [[nodiscard]] std::vector<LoadHold> holdForLoad();
    bool loading() const { return m_holds > 0; }

    // The instruments, as their controls' handlers run them.
    void calculoASSIST();
    void ASSConsClick(int substance);
    void ASSFrecuenClick(int substance);
    void ASSInyectadasClick();
    void lbInstrumentoASSITClick();
    void calculoAUDIT();
    void AUDIT_1Click();
    void AUDIT_2Click();
    void lbInstrumentoAUDITClick();
    void RCVTablasEstratificacionOMS();
    void PesoPropertiesEditValueChanged();
    // The colour of the nutritional state chosen (youth and old age).
    void EstadoNutricionalPropertiesEditValueChanged();
    void cinturaPropertiesChange();
    void NumCigarrilloPropertiesEditValueChanged();
    void HabilitaWHOlGAD2();
    // Shows a page of the risk page control (0 the risk boxes ... 3 Zarit).
    void showRiskPage(int index);

    PageControl* PgASSIST_AUDIT = nullptr;
    PageControl* PWhooleyGad = nullptr;

private:
    QWidget* ctl(const QString& name) const;
    QWidget* ctl(const char* name) const;
    double number(const char* name) const;
    QString value(const char* name) const;
    void set(const char* name, const QVariant& v);
    void setAuditAsked(int item, bool asked, bool clear);
    void applyStates();
    void bindClick(const QString& group, std::function<void()> fn);

    QWidget* m_form;
    const ScreenStage& m_stage;
    QString m_sexo;
    int m_edad = 0;
    int m_holds = 0;
    bool m_writing = false;
    std::vector<ScaleBinding*> m_scales;
};
