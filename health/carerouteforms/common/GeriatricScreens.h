#pragma once
// The geriatric instruments of the care-route records bound to a form's controls by
// name: the MMSE (its page of the risk page control and its summary), the Linda Fried
// frailty test, the Lawton-Brody scale, the Barthel index and the COPD risk questions.
// The old-age record binds all five; the short Barthel and Lawton-Brody record the two
// scales of its name, with their one-line summaries in its hidden memos. The scores are
// the pure functions of GeriatricScales.h.
//
// The calculators run as the answers are given; while a record's values load
// (holdForLoad) nothing is computed, so the saved totals and classes come back as saved;
// when the load ends the COPD questions open as their gate was answered.
//
//   rows = joinRows({..., GeriatricLayout::barthelPage(), GeriatricLayout::lawtonPage()});
//   FGeriatric = new GeriatricScreens(this, {.summaries = true});
//   FGeriatric->bind();                          // once every page stands
//   FGeriatric->setPatient("M");                 // when the admission is shown
#include "health/formengine/FormControls.h"
#include "health/formengine/RecordLayout.h"

#include <QObject>
#include <QWidget>

#include <span>

namespace GeriatricLayout {
// The pages in their old-age captions (each scale's heading as a label on top).
std::span<const LayoutRow> barthelPage();      // "tsIndiceBarthel" "8. Índice de Barthel"
std::span<const LayoutRow> lindaFriedPage();   // "tsLindaFried" "9. Test Linda Fried"
std::span<const LayoutRow> lawtonPage();       // "LawtonBrody" "10. Escala de Lawton-Brody"
// The MMSE page of the risk page control ("PMinimentalState"), and its summary group
// "GMinimentalState" for the page that holds the instruments' results.
std::span<const LayoutRow> mmsePage();
std::span<const LayoutRow> mmseSummary();
// The group "Factores de riesgo para EPOC", after the toxicological history.
std::span<const LayoutRow> copdGroup();

inline constexpr const char* kBarthelItems[] = {"BrthComer",        "BrthBanarse",    "BrthVestirse",     "BrthAseoPersonal",
                                                "BrthDeposicion",   "BrthMiccion",    "BrthUsoRetrete",   "BrthTransladarse",
                                                "BrthDesplazamiento", "BrthSubirEscaleras"};
inline constexpr const char* kLawtonItems[] = {"UsoTelefono", "HaceCompras",   "PreparaComida",    "CuidaCasa",
                                               "LavaRopa",    "UsaTransporte", "ResponsableMedic", "AsuntosEconomicos"};
inline constexpr const char* kFriedQuestions[] = {"LFriedPeso1",         "LFriedPeso2",        "LFriedPeso3",
                                                  "LFriedActivFisica1",  "LFriedActivFisica2", "LFriedActivFisica3",
                                                  "LFriedCansancFisico1", "LFriedFuAgarre1",   "LFriedFuAgarre2"};
inline constexpr const char* kCopdQuestions[] = {"TosMayoriaDias", "FlemaMayoriaDias", "FaltaAire", "MayorCuarenta",
                                                 "FumaActualmte"};
} // namespace GeriatricLayout

class GeriatricScreens : public QObject {
    Q_OBJECT
public:
    struct Options {
        bool oldAge = true;       // the MMSE, Linda Fried and COPD besides the two scales
        bool summaries = false;   // "DatoGrid1" / "DatoGrid2" take the scales' summaries
    };
    GeriatricScreens(QWidget* form, Options options);

    // Binds the instruments to the form's controls (AppError naming one missing).
    void bind();
    // The admission's sex code ("SexoMF"), read by the Lawton-Brody transport item.
    void setPatient(const QString& sexo) { m_sexo = sexo; }

    [[nodiscard]] LoadHold holdForLoad();
    bool loading() const { return m_holds > 0; }

    void CalculaMinimental();
    void CalculaLindaFried();
    void CalculaLawtonBrody();
    void PuntajeBarthel();
    void CalculaRiesgoEPOC();
    // The tobacco box: the cigarettes, the years, the pack-year label and the COPD gate
    // follow it; unticked, the gate is cleared and the COPD result recomputed.
    void AntToxTabacoClick();

private:
    QWidget* ctl(const char* name) const;
    QString value(const char* name) const;
    double number(const char* name) const;
    void setEnabledWithLabel(const char* name, bool enabled);
    void onChange(const char* name, void (GeriatricScreens::*run)());
    void applyStates();

    QWidget* m_form;
    Options m_options;
    QString m_sexo;
    int m_holds = 0;
};
