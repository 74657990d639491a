#pragma once
// A form's print as a table: the report code, the code tried when it has no design,
// and the form's datasets bound to the report by the names the design calls them,
// in the order given. The company dataset goes under "Empresa" as every design expects.
//
//   const PrintBinding kFactura{.code = "HEALTHINVOICESF12", .defaultCode = "HEALTHINVOICES",
//                               .datasets = {{.userName = "Factura", .dataset = "tbFactura"},
//                                            {.userName = "Detalle", .dataset = "tbDetalle"}}};
//   runPrintBinding(*dmPrint, kFactura, datasetOf, action.Tag());
#include "framework/reportprinting/PrintActions.h"

#include <QList>
#include <QString>
#include <functional>

class TClientDataSet;
class TdmPrint;

struct PrintBindingNamedOnly {
    explicit constexpr PrintBindingNamedOnly() = default;
};

struct PrintDataSet {
    [[no_unique_address]] PrintBindingNamedOnly named{};
    QString userName{};   // the name the design reads ("Detalle"); "Empresa" takes the company slot
    QString dataset{};    // the form's dataset ("tbDetalle")
    QString slot{};       // a slot of its own ("dbDatos7") where the design expects it there; "" = the next free one
    // Rows that follow a master of the same binding, as a detail table kept on its master's
    // current row: under the master's band, a detail band naming no keys prints only the
    // rows whose rangeField equals the master row's rangeMasterField ("" = rangeField).
    QString rangeMaster{};        // the master's userName ("Empleado"); "" = every row
    QString rangeField{};         // this dataset's field ("ContratoId")
    QString rangeMasterField{};   // the master's field
};

struct PrintBinding {
    [[no_unique_address]] PrintBindingNamedOnly named{};
    QString code{};          // report code
    QString defaultCode{};   // without a design: "<defaultCode>=<tag of the empty report>" ("" = none)
    QList<PrintDataSet> datasets{};   // at most nine besides "Empresa", in the design's order
    bool textMode = false;   // a dot-matrix design: the report prints as text once loaded
};

// Loads the design (the code, then the default one), binds the datasets into the
// printing module's slots in order (dbDatos1...; "Empresa" into dbEmpresa) with their
// names, and runs the output of the tag (RunPrintAction). A dataset may name its slot;
// the others take the free ones in order. A dataset the form does not have, an unknown
// or twice-named slot, or more datasets than slots, is refused naming it before
// anything is printed.
// Returns false when the user cancelled the print dialog.
bool runPrintBinding(TdmPrint& dm, const PrintBinding& binding,
                     const std::function<TClientDataSet*(const QString& name)>& datasetOf, int tag,
                     const PrintActionOptions& options = {});
// The loading and binding alone, for the forms that prepare and export the report
// themselves (a PDF mailed or downloaded); refusals as above.
void bindPrintBinding(TdmPrint& dm, const PrintBinding& binding,
                      const std::function<TClientDataSet*(const QString& name)>& datasetOf);
