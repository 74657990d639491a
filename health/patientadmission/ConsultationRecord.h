#pragma once
// The medical consultation's record as tables: its eight sections with their controls
// (the anthropometric groups on the nutrition page), the answer rules between them and
// the save's checks in their order. The form (frmPatientAdmissionConsUnt) builds them
// and adds the grids, the links and its own calculators.
#include <span>

class GridView;
class QWidget;
class SaveChecks;
struct AnswerRule;
struct LayoutRow;
struct SaveCheck;

namespace ConsultationRecord {

std::span<const LayoutRow> layout();
std::span<const AnswerRule> rules();
std::span<const SaveCheck> checks();
// The save's rules "sistemas" and "examen" (the consultation's and the epicrisis'): the
// first abnormal system, then zone, without annotation stops the save on its grid.
void findingsRules(SaveChecks& AChecks, GridView* ASistema, QWidget* APaginaSistema, GridView* AFisico,
                   QWidget* APaginaFisico);

// The anthropometric groups: each one's box, its inputs' copies, its age and sex labels,
// its chart link and the chart number the link passes ("GraficaId").
struct ChartGroup {
    const char* group;
    const char* edad;
    const char* sexo;
    const char* link;
    int chart;
};
std::span<const ChartGroup> chartGroups();

// The index groups' boxes: standard deviation and classification, per age group.
inline constexpr const char* kImcGroups[] = {"gIMCMenorA5", "gClasMenorA5", "gIMCHasta17", "gClas5A17",
                                              "gIMCMayor18", "gClasMayor18", "gClasGestantes"};

// The isolation measures a record may order (the items of "medidaAislamiento").
inline constexpr const char* kMedidasAislamiento =
    "No Aplica=0|1 - Aislamiento estándar o universal=1|2 - Aislamiento Protector=2|3 - Aislamiento por contacto=3|"
    "4 - Aislamiento Respiratorio o aéreo=4|5 - Aislamiento por gotas=5|6 - Aislamiento estricto=6|"
    "7 - Aislamiento vectorial=7";

} // namespace ConsultationRecord
