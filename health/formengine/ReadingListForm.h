#pragma once
// The reading lists of an admission's nursing records (the patient-safety module's
// Braden, adverse events, fall risk, checklist, nursing care, Barthel & Lawton-Brody,
// Aldrete, Karnofsky, neurological and ventilation readings; the morbidity module's
// neurological signs): one form driven by a ReadingListSpec row, over the module's own
// clinical data module. The episode hub docks a list with "IngresoId"; the
// list reads the records of its kind (getParamsListaSalida with "IngresoId" and "FormId"),
// opens the record form to add (Tag 0), modify (1) or view (6) one, applies the row the
// record form hands back and prints the list with the company's row.
//
//   const ReadingListSpec kVBrd{.className = "TfrmPatientSafetyFormsVBrd", .caption = "Escala de Braden ",
//       .pageCaption = " Escala de Braden ", .defaultFormId = 90,
//       .recordClass = "TfrmPatientSafetyFormsBrad", ...};
#include "framework/formfoundation/catalog/CatalogListForm.h"

#include <functional>
#include <span>

class Action;
class ActionList;
class PageControl;
class QAction;
class ClinicalDataModule;
class ReadingListForm;
class TTCPClient;

struct ReadingListColumn {
    const char* caption = nullptr;
    const char* field = nullptr;   // matched without regard to case ("dato1" is Dato1)
    bool date = false;             // a centred date
    const char* format = nullptr;  // a number's display format
    const char* items = nullptr;   // codes shown by their captions: "Caption=Code|..."
    const char* fallback = nullptr;    // the field shown instead when the rows lack this one
    bool centred = false;
};

// A reading's number as the lists show it: two decimals, nothing for 0.
inline constexpr const char* kReadingNumber = "#,##0.00;(#,##0.00);#";

// A list's own data module of class T (.dataModule = newReadingData<TdmPatientAdmission>).
template <class T>
ClinicalDataModule* newReadingData(QObject* AOwner)
{
    return new T(AOwner);
}

struct ReadingListSpec {
    const char* className = nullptr;
    const char* caption = nullptr;
    const char* pageCaption = nullptr;
    int defaultFormId = 0;                   // "FormId" when the opener gives none
    const char* recordClass = nullptr;       // the record form opened
    const char* recordLibrary = nullptr;     // the record form's module
    ClinicalDataModule* (*dataModule)(QObject* owner) = nullptr;   // the list's own data module
    bool docked = false;                     // opened docked through OpenNewForm ("RUN" checked), not modally
    const char* barTitle = nullptr;          // the bar's title (none: the list's own)
    const char* newCaption = nullptr;
    const char* modifyCaption = nullptr;
    const char* viewCaption = nullptr;
    const char* viewAction = "acImpVal";     // the view action's name
    std::span<const ReadingListColumn> columns{};
    const char* reportCode = nullptr;
    const char* rowsName = "Notas";          // the name the report gives the list rows
    const char* finishName = "SignoEditFinish";   // the record form's close callback
    // A reading list reads its rows as the main result of its own call with "IngresoId"
    // alone; its rows are modified only by their author within a day of the server time.
    const char* loadMethod = nullptr;
    const char* keyField = "NovedadId";      // the record's key, passed to the record form
    const char* resultName = "Novedad";      // the row the record form hands back
    bool passesAge = false;                  // "Edad=" (calendar years at entry) goes to the record form
    const char* viewImage = "print";
    bool wrapHeaders = false;                // captions wrap; the caption row as high as they need
    bool newNeedsRight = true;               // "AMD" gates the new action
    bool detailFields = false;               // the rows get the data module's tbDetalleFld (PresMed)
    // Reads the further results of the list's own call, after the rows and the admission.
    void (*loaded)(ReadingListForm& AList, TTCPClient& ACall) = nullptr;
    // Adds the further parameters of the list's own call, after "IngresoId".
    void (*loadParams)(ReadingListForm& AList, TTCPClient& ACall) = nullptr;
    // The rows the report gets: the data module's dataset of that name, made ready by
    // printRowsReady (when given) just before each print.
    const char* printRows = "tbDetalle";
    void (*printRowsReady)(ReadingListForm& AList) = nullptr;
};

// The print drop-down of the module's reading lists: "Imprimir Lecturas", "Presentación
// Preliminar" and "Modificar Diseño" (tags 0, 1, 2) running APrint with the tag, and the
// bar's action holding them as its menu.
struct ListPrintActions {
    Action* imprimir = nullptr;
    Action* preliminar = nullptr;
    Action* diseno = nullptr;
    QAction* menu = nullptr;
};
ListPrintActions addListPrintActions(ActionList& AActions, QWidget* AOwner, std::function<void(int)> APrint);

// The admission's weight and height for a list's print: the call's "NovedadData" rows read
// into the data module's tbTrabajo, each named "peso" or "talla" (NombreVar compared
// exactly) giving its ValorNum to tbIngreso's Peso or Talla.
void readWeightAndHeight(ClinicalDataModule& ADm, TTCPClient& ACall);

// Puts a list's bar and grid on the one page of a page control ("pcDatos", its page
// "tsDatos" captioned ACaption) that fills the form.
PageControl* putOnOnePage(CatalogListForm& AList, const QString& ACaption);

class ReadingListForm : public CatalogListForm {
    Q_OBJECT
public:
    ReadingListForm(const ReadingListSpec& ASpec, QObject* AOwner = nullptr);
    ~ReadingListForm() override;

    const ReadingListSpec& list() const { return FList; }

    // Reloads the rows of the admission and form type read when the list opened.
    void doUpdateForm(StringList& AParams) override;

    // The new, modify and view actions: opens the record form with the operation of the tag.
    void acNuevoExecute(int ATag);
    // The record form's close callback: its returned row goes into the list.
    void recordClosed(StringList& AResults);
    // Tag 0 prints, 1 previews, 2 opens the designer.
    void acImprimirExecute(int ATag);

    // The patient's age in calendar years at entry (day and month not counted).
    int Edad() const;

    int FIngresoId = 0;
    int FFormId = 0;
    int FUsuarioId = 0;
    ClinicalDataModule* dm() const;

    PageControl* pcDatos = nullptr;
    Action* acVer = nullptr;        // the view action (acImpVal, acImpEven, acImpRies)
    Action* acImprimir = nullptr;
    Action* acPreliminar = nullptr;
    Action* acDiseno = nullptr;

protected:
    void createActions() override;
    void afterCreate(StringList& AParams) override;
    // The design the list prints on (the row's report code unless a list picks its own).
    virtual QString reportCode() const;
    bool admissionOpen() const;
    // The current row was captured by the user within a day of the server's time.
    bool ownRecentRow() const;

private:
    void loadReadings();
    const ReadingListSpec& FList;
};
