#pragma once
// A process form: a framed panel (ShowLikeForm) of one section per process step, each with
// its caption, its explanation, the choices it needs and one button. The button's step
// checks the choices, asks its question (Yes/No: anything but Yes sends nothing), makes
// one server call with a progress window shown meanwhile, and reports the reply's result
// rows: a message made from them, and, where the step lists them, the rows one per line in
// a text file of Temp that is opened. After a step that ran, the panel loads again (its
// lists of periods, say, read anew from the server). A server error ends the step with
// its message; nothing is reported and nothing reloaded.
//
//   const ProcessSpec kClose{
//       .formClass = "TfrmPayrollCloseView", .caption = "Cierre Periodo Nómina", .page = " Cierre Periodo Nómina ",
//       .library = "PAYROLLCLOSE.BPL",
//       .steps = {{.name = "acCerrarPer", .section = "Cerrar Periodo",
//                  .text = "Finaliza el periodo actual de Liquidación de nómina e inicia el siguiente periodo. ...",
//                  .button = "Cerrar Periodo", .permission = "CON",
//                  .enabled = [](ProcessPanel& p) { return PeriodCombo::hasPeriod(*p.choice<QComboBox>("cbPeriodoAC")); },
//                  .question = [](ProcessPanel& p) {
//                      const QString per = PeriodCombo::periodText(*p.choice<QComboBox>("cbPeriodoAC"));
//                      return "Este proceso cierra el periodo de Nómina " + per + ".\r" + "Confirma cerrar el periodo " + per + "?"; },
//                  .cls = "TNomina", .method = "CerrarPeriodoNomina",
//                  .params = [](ProcessPanel& p, TTCPClient& cn) {
//                      cn.AddParam("PeriodoId", PeriodCombo::periodoId(*p.choice<QComboBox>("cbPeriodoAC"))); },
//                  .resultMember = {},                                    // effect only
//                  .done = [](ProcessPanel& p, TClientDataSet&) { return "El periodo de nómina ... ha sido Cerrado. ..."; }}},
//   };
//   class TfrmPayrollCloseView : public ProcessPanel {
//   public:
//       explicit TfrmPayrollCloseView(QObject* o = nullptr) : ProcessPanel(kClose, o) {}
//   protected:
//       void buildChoices(int step, QFormLayout& form) override      // "Periodo a Cerrar:" and its combo
//       { form.addRow("Periodo a Cerrar:", new ImageComboBox(this, "cbPeriodoAC")); }
//       void load() override                                          // getPeriodoACerrarAbrir, PeriodCombo::fill
//   };
//   QUORLA_REGISTER_FORM(TfrmPayrollCloseView);
#include "framework/formfoundation/catalog/CatalogSpec.h"
#include "framework/formfoundation/frmBaseUnt.h"

#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>

class Action;
class ActionList;
class DataEditor;
class QLabel;
struct CodeCheck;
class ModuleData;
class ProcessPanel;
class QFormLayout;
class QGroupBox;
class TClientDataSet;
class TTCPClient;

struct ProcessStep {
    [[no_unique_address]] NamedOnly named{};
    QString name{};                     // the action's objectName ("acCerrarPer"); its button is "bt" + name.mid(2)
    QString section{};                  // the section's caption ("" = no frame of its own)
    QString text{};                     // the explanation above the choices
    QString button{};                   // the button's caption ("Cerrar Periodo")
    QKeySequence shortcut{};
    QString permission{};               // the option on the library that keeps the step's handler ("" = none)
    std::function<bool(ProcessPanel&)> enabled{};     // besides keeping its handler ({} = always)
    std::function<void(ProcessPanel&)> checks{};      // raise to stop before the question
    std::function<QString(ProcessPanel&)> question{}; // asked Yes/No; "" or {} asks nothing
    QString cls{};                      // the one call ("TNomina", "CerrarPeriodoNomina")
    QString method{};
    std::function<void(ProcessPanel&, TTCPClient&)> params{};   // its parameters, in order
    QString resultMember = QStringLiteral("result");  // the reply's rows; "" = the call returns nothing
    // Runs the prepared call and reads its reply in place of resultMember (a file the
    // reply offers, rows into a dataset of the module's own); the progress window is shown
    // and the connection held meanwhile ({} = by resultMember).
    std::function<void(ProcessPanel&, TTCPClient&)> execute{};
    QString progressCaption = QStringLiteral("Progreso");
    QString progressText = QStringLiteral("Procesando, por favor espere ...");   // "" = no window
    std::function<QString(ProcessPanel&, TClientDataSet& rows)> done{};        // the message after it ran ("" = none)
    std::function<QString(const TClientDataSet&)> rowLine{};   // when set, rows go one per line to a file opened
    QString rowsFile{};                 // that file's base name in Temp ("Costeo_Inventario")
    bool reload = true;                 // load() again after the step ran
    ~ProcessStep();
};

struct ProcessSpec {
    [[no_unique_address]] NamedOnly named{};
    QString formClass{};
    QString caption{};                  // the window's caption
    QString page{};                     // the panel's caption
    QString library{};                  // the program the steps' permissions are asked on
    std::function<ModuleData*(QObject* owner)> dataModule{};   // {} = a plain ModuleData
    SpecList<ProcessStep> steps{};
    QString closeButton = QStringLiteral("Cerrar");   // the caption of the button closing the form
    bool lookups = false;               // the choices hold look-up boxes: the data module takes "Find" too
    ~ProcessSpec();
};

extern template class SpecList<ProcessStep>;

class ProcessPanel : public TfrmBase {
    Q_OBJECT
public:
    ProcessPanel(const ProcessSpec& ASpec, QObject* AOwner = nullptr);
    ~ProcessPanel() override;

    void doCreateForm(StringList& AParams) override;
    void doUpdateForm(StringList& AParams) override;

    const ProcessSpec& spec() const { return FSpec; }
    ModuleData* dmLocal() const { return FDmLocal; }
    TTCPClient& svrCont() const;
    // The rows of the latest reply.
    TClientDataSet* tbResultado() const { return FResultado; }
    Action* action(int step) const { return FActions.value(step); }
    // Runs a step as its button does (checks, question, call, report, reload). Returns
    // whether the call was made.
    bool run(int step);
    // A choice a step's hooks read, by objectName.
    template <class T = QWidget>
    T* choice(const QString& name) const
    {
        return findChild<T*>(name);
    }
    // The latest step's message ("" when it showed none) and the rows file it opened.
    QString lastMessage() const { return FLastMessage; }
    QString lastRowsFile() const { return FLastRowsFile; }

    QGroupBox* pnForma = nullptr;
    ActionList* acManager = nullptr;

protected:
    // The choices of a step's section (combos, dates, checks), added to its form layout.
    virtual void buildChoices(int step, QFormLayout& form);
    // Fills the choices from the server (at creation, on doUpdateForm and after a step).
    virtual void load() {}
    // A look-up box among the choices: leaving it puts its Tag back to 0 and empties the
    // label of its name, so the id goes with the code; an empty box stops there (no
    // filter, id 0), any other text is checked (its refusal is the box's validation
    // error). The check's reply goes to the data module's dataset it names.
    void bindLookupCheck(DataEditor& ABox, QLabel* AName, const CodeCheck& ACheck);

private:
    void buildPanel();
    void applyPermissions();

    ProcessSpec FSpec;
    ModuleData* FDmLocal = nullptr;
    TClientDataSet* FResultado = nullptr;
    QList<Action*> FActions;
    QString FLastMessage;
    QString FLastRowsFile;
};
