#pragma once
// What the chronic-disease consultations (the morbidity programme's and the prevention
// programme's diabetes and hypertension visits) do alike, on the controls named as in
// ChronicCodes.h: their answer grids, the patient's data from the programme, the
// occupation's look-up, the classifiers of the vital-signs page and the checks before
// saving. Each form calls these in its own handlers and order.
//
//   tvHabitos = ChronicConsultation::addAnswerGrid(this, "gbHabitos", "tvHabitos", dsHabito, false, "Hábito");
//   ChronicConsultation::classifyPressure(this);            // on leaving a pressure box
//   ChronicConsultation::checkSections(this, {"Familiares", "AntHereditarios"});
#include <QDateTime>
#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>

class GridView;
class ModuleData;
class QWidget;
class TClientDataSet;
class TDataSource;
class TTCPClient;

namespace ChronicConsultation {

// The answer tables tbHabito, tbFisico and tbEduSalud (Codigo, Nombre, Indicador,
// Resultado) on the form's data module: a habit added starts "NO", a zone or a topic "SI".
void addAnswerTables(ModuleData* dm);

// A grid of answers on the group `host`: the row's name captioned `caption` (after its
// code when `code`), "SI" and "NO" both on Indicador, and the annotation "Anotación".
GridView* addAnswerGrid(QWidget* form, const char* host, const char* name, TDataSource* source, bool code,
                        const char* caption);

// The patient's occupation, education and ethnicity from the programme's "Historia"
// row (CodigoOcup, NombreOcup, NivEducacion, GrupoEtnia); an empty field sets nothing.
// The occupation's code box is `occupation` (the records name it apart).
void setPatientData(QWidget* form, TClientDataSet& AHistoria, const char* occupation = "Ocupacion");

// TAPromedioS/D and IndicadorHTA from the six pressures; returns the class (none when
// the means fit none), TensionControlada being each form's own rule.
std::optional<int> classifyPressure(QWidget* form);
// cbERC and FechaDxERC from the stage in IndicadorTFG: the date emptied and closed, then
// opened for stage 5.
void applyKidneyStage(QWidget* form);
// FechaDxERC open only while cbERC says the disease is present (emptied when closed).
void applyKidneyDisease(QWidget* form);
// The age at diagnosis (EdadDxHTA, EdadDxDiabetis) from each diagnosis date, in calendar
// years from `birth`, while `loading` says the user is typing.
void bindDiagnosisAges(QWidget* form, const bool& loading, std::function<QDateTime()> birth);
// edDiscapLOB emptied, and open only while LesionTejidoBlando is "SI", whenever the
// lesion or a control answer changes.
void bindLesionDetail(QWidget* form, const bool& loading);

// The sections' "Valorado" marks (ChronicCodes::kSecciones) on their groups.
void addMarks(QWidget* form);
void showMarks(QWidget* form, bool visible);
// Each named section filled or marked assessed, in that order; the first that is not
// raises its message on its focus control.
void checkSections(QWidget* form, std::initializer_list<const char*> groups);
// The twenty diet answers, each refused on its group.
void checkDiet(QWidget* form);
// Purpose, external cause, diagnosis and its type; the control answers while enabled;
// then the server's required fields (`fieldRules`: "CamposForm").
void checkDiagnosis(QWidget* form, TClientDataSet* fieldRules);
// The laboratory rows from the first: a result needs a date not later than `admission`,
// a date needs a result; the messages name the row's `nameField`. Raised on `focus`, or
// without focusing a control when it is null.
void checkLaboratory(TClientDataSet* rows, const char* nameField, const QDateTime& admission, QWidget* focus);

} // namespace ChronicConsultation
