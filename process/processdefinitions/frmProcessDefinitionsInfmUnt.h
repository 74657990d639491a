#pragma once
// The reports of a process version, with "Diseño": the focused report's template is
// fetched from the server and edited in the report designer over the four datasets a
// process report prints from; saving stores it back on the server, "Guardar como"
// writes it to a file only.
#include "framework/formfoundation/catalog/CatalogListForm.h"

class TdmPrint;
namespace report {
class Report;
}

// The reports list's table (its class, columns, calls and header dialog).
const CatalogListSpec& processReportsListSpec();

class TfrmProcessDefinitionsInfm : public CatalogListForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmProcessDefinitionsInfm(QObject* AOwner = nullptr);
    ~TfrmProcessDefinitionsInfm() override;

    // Opens the report designer on the focused report's template (modal).
    void acDisenoExecute();
    // The designer's save: to the server, or with ASaveAs to a file the user picks.
    // True only when something was saved (a cancelled file choice answers false).
    bool frDisenoSaveReport(report::Report& AReport, bool ASaveAs);

    Action* acDiseno = nullptr;
    // The save dialog's filter and default extension.
    static const char* const kInformeFilter;
    static const char* const kInformeExt;

protected:
    void createActions() override;
    void afterCreate(StringList& AParams) override;

private:
    int FInformeId = 0;
};
