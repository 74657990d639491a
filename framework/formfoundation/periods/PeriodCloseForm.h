#pragma once
// A form that closes the current period of a book (payroll, inventory) or reopens a
// closed one: two steps of the process panel, each with its combo of the periods the
// server offers ("Periodo a Cerrar:", "Periodo a Abrir:"), both lists asked in one call
// (its result the periods to close, "PerAbrir" those to reopen, the first of each
// chosen) and asked again after each step. A book is a table of its texts and calls.
//
//   const PeriodCloseDef kClose{.formClass = "TfrmPayrollCloseView", .caption = "Cierre Periodo Nómina", ...,
//                               .closeQuestion = [](const QString& per) { return "Este proceso cierra ... " + per; }};
//   class TfrmPayrollCloseView : public PeriodCloseForm { ... PeriodCloseForm(kClose, o) ... };
#include "framework/formfoundation/catalog/ProcessPanel.h"

#include <QString>
#include <functional>

class ModuleData;

struct PeriodCloseDef {
    [[no_unique_address]] NamedOnly named{};
    QString formClass{};
    QString caption{};
    QString page{};
    QString library{};                       // the program the permissions are asked on
    std::function<ModuleData*(QObject*)> dataModule{};   // holds tbPeriodoAC and tbPeriodoCE
    QString serverClass{};                   // "TNomina", "TInventar"
    QString closeMethod{};                   // "CerrarPeriodoNomina"
    QString openMethod{};                    // "AbrirPeriodoNomina"
    QString closeText{};                     // the explanation of each step
    QString openText{};
    QString closePermission{};               // "" = none beyond the menu's "RUN"
    QString openPermission{};
    // The question and the message after the step, of the period's text ("202403 - Marzo 2024").
    std::function<QString(const QString&)> closeQuestion{};
    std::function<QString(const QString&)> closeDone{};
    std::function<QString(const QString&)> openQuestion{};
    std::function<QString(const QString&)> openDone{};
    int visiblePeriods = 0;                  // rows a combo's list shows (0 = the style's)
    ~PeriodCloseDef();
};

class PeriodCloseForm : public ProcessPanel {
    Q_OBJECT
public:
    PeriodCloseForm(const PeriodCloseDef& ADef, QObject* AOwner = nullptr);
    ~PeriodCloseForm() override;

protected:
    void buildChoices(int step, QFormLayout& form) override;
    void load() override;

private:
    PeriodCloseDef FDef;
};
