#pragma once
// The DiagnosticResults module's data module: every form of the module (worklist, search
// dialog, worksheet, labels, result print, analyzer links and their settings editor)
// creates its own, owned by the form, so no two forms share a dataset. Rows posted into
// the list and the admission datasets get the patient's age and sex texts; the result
// formulas of a result's detail rows are evaluated here, in expression mode only.
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QDateTime>
#include <memory>

class TClientDataSet;
namespace DiagnosticRows {
class FormulaPass;
}

// The library the module's forms are opened under, also the program of its rights.
inline const QString kDiagnosticResultsLibrary = QStringLiteral("DIAGNOSTICRESULTS.BPL");

class TdmDiagnosticResults : public ModuleData {
    Q_OBJECT
public:
    explicit TdmDiagnosticResults(QObject* AOwner = nullptr);
    ~TdmDiagnosticResults() override;

    // A list row: Selected "S"; Edad and EdadMin from FechaNac to the day of FechaIng.
    static void tbDatosBeforePost(TClientDataSet& DataSet);
    // An admission row: EdadAA, Edad and EdadMin from FechaNac to FechaEnt (when the row
    // has Edad and FechaNac is set); SexoCalc from SexoMF.
    static void tbIngresoBeforePost(TClientDataSet& DataSet);

    // A printer shared from this workstation ("\\PC1\Etiquetas" on PC1) by its local
    // name; any other name unchanged.
    static QString getImpresasoraRed(const QString& AImpresora);
    // Evaluates every formula row of tbDetalle (TipoDato "F", Valores the expression over
    // the variables V<CodigoVar>) into its Resultado: "0.##", or "ERROR FORMULA".
    void procesarFormulas();

    // "%d Años %d Meses %d Dias" and "%dA %dM" (months begun) of the age at ARef; empty
    // when the birth is later.
    static QString getNombreEdad(const QDateTime& ARef, const QDateTime& ANac);
    static QString getNombreEdadMin(const QDateTime& ARef, const QDateTime& ANac);

    TClientDataSet* tbDatos;       // the form's main list
    TClientDataSet* tbTrabajo;     // single-row replies
    TClientDataSet* tbParams;      // the filter sent as "Params"; no row at first
    TClientDataSet* tbEmpresa;     // the company row of the reports
    TClientDataSet* tbDetalle;     // result variables of a result event
    TClientDataSet* tbIngreso;     // admission and patient
    TClientDataSet* tbIngresoFld;  // Selected, Edad, EdadAA, EdadMin, SexoCalc, ... CodigoBar
    TClientDataSet* tbNovedad;     // result events
    TClientDataSet* tbRegistro;    // the analyzer row being edited
    TClientDataSet* tbDetalleFld;  // Resultado, EditarPlan
    TClientDataSet* tbMuestra;     // sample rows, label rows
    TClientDataSet* tbEquipo;      // the analyzers' catalogue

private:
    std::unique_ptr<DiagnosticRows::FormulaPass> fsFormula;
};
