#pragma once
// The parameter form of a report, built from its ReportSpec (ReportSpec.h shows one):
// the framed panel kept centred (pnForma, with the tab tsInforme), the date range and
// the editors of the table, the look-ups resolving typed codes, the button with its
// menu ("Imprimir Informe", "Presentación Preliminar", "Vista de Datos", "Modificar
// Diseño Informe", every item running btAceptarClick with its tag) and "Cerrar".
//
// A run: the pending look-up is checked again; the checks in order (required dates,
// "desde" <= "hasta", the longest range, required editors and lists, the form's own);
// one parameter record; the one call with its parameter names; the result, the company
// row and the further tables of the same reply; the rows computed as they load; the
// display order and numbering; a run the table says found nothing to put out ends
// there, silently; then by the tag: 0 print, 1 preview, 2 design (only with
// "DSG" on the program), 3 the data view in the same tab (the design loaded first unless
// the report says not). The focus goes back to the first editor (or the table's runFocus) however the run ends,
// after the table's afterAnyRun. A refused check sends nothing.
//
// The data view shows this form's datasets themselves: a second run refreshes it, and
// when this form closes first the view keeps a copy of the rows (never the freed ones).
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "framework/formfoundation/reports/ReportSpec.h"

#include <QHash>
#include <QPointer>
#include <QString>

class Action;
class ActionList;
class DataEditor;
class DateEdit;
class LookupBinder;
class ModuleData;
class PageControl;
class QAbstractButton;
class QGroupBox;
class QGridLayout;
class QLabel;
class QMenu;
class QPushButton;
class TabSheet;
class TClientDataSet;
class TdmPrint;
class TTCPClient;

class ReportLauncherForm : public TfrmBase {
    Q_OBJECT
public:
    explicit ReportLauncherForm(const ReportSpec& ASpec, QObject* AOwner = nullptr);
    ~ReportLauncherForm() override;

    const ReportSpec& spec() const { return FSpec; }

    // setIniParams; the data module and the printing module; the look-ups; the program
    // code and its rights; the session's site; "Informe"; the form's own lists
    // (afterCreate); the look-ups start answering last.
    void doCreateForm(StringList& AParams) override;

    // --- Components
    ModuleData* dmLocal = nullptr;
    TdmPrint* dmPrint = nullptr;
    QGroupBox* pnForma = nullptr;
    PageControl* pcInforme = nullptr;
    TabSheet* tsInforme = nullptr;
    DateEdit* edFechaIni = nullptr;
    DateEdit* edFechaFin = nullptr;
    QWidget* pnOpciones = nullptr;
    QAbstractButton* btAceptar = nullptr;   // a drop-down tool button, or a plain button for data forms
    QPushButton* btCerrar = nullptr;
    ActionList* acManager = nullptr;
    QMenu* pImprimir = nullptr;
    Action* acImprime = nullptr;      // the button: tag 0 or 1 (MainButton)
    Action* acImprimir = nullptr;     // tag 0
    Action* acPreliminar = nullptr;   // tag 1
    Action* acDiseno = nullptr;       // tag 2
    Action* acDatos = nullptr;        // tag 3 (null without a data view)

    // --- Values the hooks read
    QString FInforme;      // the opening line "Informe" (the report variant)
    QString FCodigoProg;   // the program code the design right is asked on
    // A text line of the opening parameters ("TipoInf"; "" when missing).
    QString line(const QString& AName) const;
    // A plain value of the last reply named in the query's values ("" before a run or
    // when the reply held none).
    QString replyValue(const QString& AName) const;
    // The dataset of dmLocal with that name (one made empty when missing).
    TClientDataSet* dataset(const QString& AName) const;
    TClientDataSet* tbParams() const;
    TClientDataSet* tbInforme() const;
    TClientDataSet* tbEmpresa() const;
    TClientDataSet* tbTrabajo() const;
    // A control of the panel by objectName (nullptr when none), and its editor.
    QWidget* control(const QString& AObjectName) const;
    DataEditor* editor(const QString& AObjectName) const;
    // The name label beside a look-up (its labelName, or "lb" + the combo's name without
    // its two-letter prefix).
    QLabel* nameLabel(const QString& ALookupName) const;
    // The "client" connection.
    TTCPClient& svrCont() const;
    // A value of an editor as the run sends it (a look-up's Tag, a list joined, ...).
    QVariant fieldValue(const ReportField& AField) const;
    // Refuses the run: focuses the control (its page in front) and raises the text.
    [[noreturn]] void refuse(QWidget* AControl, const QString& AMessage) const;
    // Fills a check list or a choice from the rows of a dataset (clearing its items).
    void fillItems(const QString& AObjectName, TClientDataSet& ARows, const ReportItems& ASource);

    // --- The run (public so that scripts and tests run it as the actions do)
    void btAceptarClick(int ATag);
    // The family's checks and the form's own, in order; raises the first refusal.
    void ValidarDatosCaptura();
    // Checks, fills the parameter record, runs the call and loads the reply.
    void CargarDatosInforme();
    // Loads the design of the run's code and binds the datasets.
    void PrepararInforme();
    // Opens the data view in this form's tab.
    void MostrarDatosInforme();
    // The design's code of this run.
    QString reportCode();
    // The library the data view opens under.
    QString resultLibrary() const;
    // An action of the form's own (a file the server builds, saved where a regulation
    // names it), in acManager: its handler runs with the focus back on the first editor
    // however it ends, as the report actions do.
    Action* addOwnAction(const QString& AName, const QString& ACaption, const QString& AImage,
                         std::function<void(ReportLauncherForm&)> AHandler);

protected:
    // --- Hooks for forms with code of their own (the table's hooks run from these)
    virtual void afterCreate();
    virtual void validate();
    virtual void fillParams(TClientDataSet& AParams);
    virtual void computeRow(TClientDataSet& ARow);
    // Whether computeRow has work (the table's hook, or a form of its own class); a form
    // of its own that computes nothing may say no, and its rows load in one piece.
    virtual bool computesRows() const;
    virtual void afterLoad();
    // The report's queries: its own (the table's load) or the one call.
    virtual void loadData();
    virtual QString printCode();
    virtual bool printsText();
    virtual QString queryMethod();
    virtual void resultLines(StringList& ALines);

    void setIniParams();
    void VerificarPermisos();

    ReportSpec FSpec;

private:
    void buildPanel();
    void buildButtons();
    QWidget* createEditor(const ReportField& AField, QWidget* AParent);
    void bindLookups();
    void bindChecks();
    void presetSessionSite();
    void fillSourcedItems();
    void setBindersActive(bool AOn);
    void checkRequired(const ReportField& AField);
    void writeParams();
    void loadReply();
    // After the rows: the table's afterLoad, the display order, the numbering, the first row.
    void finishLoad();
    void numberRows();
    QString libraryName() const;
    QWidget* firstEditor() const;

    QHash<QString, QWidget*> FControls;         // objectName (lower case) -> control
    QHash<QString, LookupBinder*> FBinders;     // family (upper case) -> binder
    QHash<QString, QString> FReplyValues;       // value name (lower case) -> text of the last reply
    QHash<QString, QString> FLines;             // opening text line (lower case) -> value
};

// Registers a table-built report form under its table's formClass (the table must
// outlive the program, as a global of the form's unit).
struct ReportLauncherRegistrar {
    explicit ReportLauncherRegistrar(const ReportSpec& ASpec);
};

#define QUORLA_REPORT_CONCAT2(a, b) a##b
#define QUORLA_REPORT_CONCAT(a, b) QUORLA_REPORT_CONCAT2(a, b)
#define QUORLA_REGISTER_REPORT_LAUNCHER(table) \
    static const ReportLauncherRegistrar QUORLA_REPORT_CONCAT(quorlaReportLauncher_, __COUNTER__)(table)
