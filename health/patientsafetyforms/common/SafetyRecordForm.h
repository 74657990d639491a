#pragma once
// The nursing scale records of the module (pressure-ulcer, recovery, functional and fall
// risk): one form driven by a SafetyRecordSpec row. Each is a care-event form reduced to
// what a scale needs: opened by its list with "IngresoId", "NovedadId" and "Operacion",
// read with getParamsFormSalida, a new record pre-filled from the admission, the saved
// answers loaded as they were saved, the edit-time lock without an owner check, the
// answers checked in order before guardarNovedadSeguridad, and the print from the
// bottom bar in view mode. The score runs when the user clicks an answer, never while a
// record loads, and leaves its one-line summary in the hidden memo DatoGrid1 that the
// list shows.
//
//   const SafetyRecordSpec kBrad{
//       .className = "TfrmPatientSafetyFormsBrad", .caption = "Evaluación Riesgo de Úlcera",
//       .defaultFormId = 90, .reportCode = "PATIENTSAFETYFORMSRBRD",
//       .lockNoun = "La Evaluación de Riesgo de Úlcera", .focusControl = "PercepcionSn",
//       .layout = kLayout, .scored = kGroups, .score = scoreBraden,
//       .required = kGroups, .requiredItems = Scales::kBradenItems};
#include "health/formengine/CareEventForm.h"
#include "health/formengine/RecordLayout.h"

#include <QSize>

#include <initializer_list>
#include <span>

class GridView;
class QToolButton;
class SafetyRecordForm;
struct ScaleResult;

// A grid of rows the server sends with the record (the safety checklist's items, the
// nursing diagnoses and activities): each row Codigo, Nombre, Descripcion and its answer
// Indicador; the catalogue comes with the opening, a saved record's answers are laid
// over it by Codigo, and every row is sent with the save.
struct SafetyCatalog {
    const char* result = nullptr;        // the reply member and the save parameter ("Seguridad")
    const char* dataset = nullptr;       // the data module's dataset ("tbSeguridad")
    const char* grid = nullptr;          // the grid's objectName ("Seguridad")
    const char* page = nullptr;          // the page it stands on (built by the layout)
    const char* codeCaption = nullptr;   // the bands' captions
    const char* nameCaption = nullptr;
    const char* answerCaption = nullptr;
    const char* newAnswer = nullptr;     // Indicador of a new row ("NA", "N")
    bool threeWay = false;               // answered SI / NO / NA; else a check box S / N
    bool typingFilters = false;          // typing opens the filter row
};

// A dataset of the report and the data module's dataset bound to it.
struct SafetyReportData {
    const char* name = nullptr;
    const char* dataset = nullptr;
};

struct SafetyRecordSpec {
    const char* className = nullptr;
    const char* caption = nullptr;
    int defaultFormId = 0;
    const char* reportCode = nullptr;
    const char* lockNoun = nullptr;        // the record in the edit-time lock's refusal
    const char* focusControl = nullptr;    // focused first in new and modify modes
    bool editCopy = true;                  // "Modificar Atención" reopens the record to modify it
    bool readsServerTime = true;           // the opening also reads "Empresa" and "FechaSys"
    bool sendsFechaIni = false;            // the save adds "FechaIni" (memberValue)
    std::span<const LayoutRow> layout{};
    std::span<const char* const> scored{};   // the answers whose click re-scores the record
    void (*score)(SafetyRecordForm&) = nullptr;
    std::span<const char* const> required{};        // answered before saving, in order...
    std::span<const char* const> requiredItems{};   // ...named so in the refusal
    bool zeroIsAnswer = false;             // "0" answers a required group
    QSize size{};
    // The server calls, where the record has its own.
    const char* openMethod = "getParamsFormSalida";
    const char* loadMethod = "getNovedadDataForm";
    const char* saveMethod = "guardarNovedadSeguridad";
    const char* editLibrary = nullptr;     // the edit copy's library ("" = the admission's)
    bool ownerCheck = false;               // another professional's record is modified only with "ACT"
    bool novedadFirst = false;             // the save hands back "Novedad" before "Operacion"
    bool shrinkAlways = false;             // the hidden bar's room is given back in every mode
    std::span<const SafetyCatalog> catalogs{};
    std::span<const char* const> openTables{};   // further tables of the opening: "Result:tbDataset"
    std::span<const SafetyReportData> report{};  // the report's datasets ({} = Empresa, Ingreso, Novedad, Atencion)
    const char* valuesParam = nullptr;     // the save also sends the one-row table of the values under this name
};

// AControl's row of its group's form takes AMore after AControl, each out of its own row
// (its caption going): the box beside it, or a unit.
void followInRow(QWidget* AControl, std::initializer_list<QWidget*> AMore);

class SafetyRecordForm : public CareEventForm {
    Q_OBJECT
public:
    SafetyRecordForm(const SafetyRecordSpec& ASpec, QObject* AOwner);
    ~SafetyRecordForm() override;

    const SafetyRecordSpec& record() const { return FRecord; }

    void CrearRegistroNuevo() override;
    void ModificarRegistro() override;
    void ConsultarRegistro() override;
    void MostrarDatosForm() override;
    void ValidarDatosEntrada() override;

    // The value of an answer as text ("" while unanswered), and a value set by code (no
    // click runs).
    QString answer(const QString& AName) const;
    void setAnswer(const QString& AName, const QString& AValue);
    // The values of the named answers, in order.
    QStringList answers(std::span<const char* const> ANames) const;
    // A scale's result shown: its score in ATotal, its band in ARisk and its one-line
    // summary in DatoGrid1.
    void showScore(const ScaleResult& AResult, const QString& ATotal = QStringLiteral("lbtotal"),
                   const QString& ARisk = QStringLiteral("lbRiesgo"));
    // Runs the record's score as a click does.
    void rescore();
    // The grid of a catalogue, by its objectName.
    GridView* catalogGrid(const QString& AName) const;

    QToolButton* btImprimirEv = nullptr;

protected:
    ClinicalDataModule* createDataModule() override;
    // The new record's row: tbNovedad emptied and given IngresoId and NovedadId 0.
    void memberDefaults() override;
    // The one-row table of the values, when the save sends it.
    void beforeSave() override;
    // Runs fn when the user clicks the named answer (a choice or a check box).
    void onClick(const QString& AName, std::function<void()> fn);

    void giveBackMenuRoom();

private:
    void buildCatalogs();
    const SafetyRecordSpec& FRecord;
    int FMenuHeight = 0;
    bool FShrunk = false;
};
