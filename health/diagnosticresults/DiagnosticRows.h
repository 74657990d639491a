#pragma once
// The rules of the module's rows, plain functions over a dataset so that the data
// module and the tests share them: the age and sex texts of list and admission rows,
// the local name of a printer shared from this workstation, and the result formulas.
#include <QDateTime>
#include <QString>

#include <memory>

class StringList;
class TClientDataSet;
namespace script {
class ScriptEngine;
}

namespace DiagnosticRows {

// An opening parameter as a whole number: 0 when absent or not one.
qint64 paramId(const StringList& params, const QString& name);

// "%d Años %d Meses %d Dias" and "%dA %dM" (calendar months begun) of the age at ref;
// empty when the birth is later.
QString nombreEdad(const QDateTime& ref, const QDateTime& nac);
QString nombreEdadMin(const QDateTime& ref, const QDateTime& nac);

// A list row: Selected "S"; Edad and EdadMin from FechaNac to the day of FechaIng.
void listRow(TClientDataSet& ds);
// An admission row (with an Edad field): EdadAA, Edad and EdadMin from FechaNac to
// FechaEnt when FechaNac is set; SexoCalc from SexoMF in every case.
void admissionRow(TClientDataSet& ds);

// The text a formula's value is stored as: "0.##", halves away from zero.
QString formulaText(double value);

// The formula pass over the detail rows of a result: every row whose TipoDato is "F"
// (exactly) with a non-empty Valores gets in Resultado the value of that expression
// over the variables V<CodigoVar> of all rows (their Resultado at that moment, 0 when
// empty or not a number), or "ERROR FORMULA". Expressions run in expression mode with
// arithmetic functions only and a step budget: no statements, host objects, dialogs,
// files or settings.
class FormulaPass {
public:
    FormulaPass();
    ~FormulaPass();
    FormulaPass(const FormulaPass&) = delete;
    FormulaPass& operator=(const FormulaPass&) = delete;

    // The current row is kept, also when posting a row fails.
    void run(TClientDataSet& detalle);

private:
    void bind(TClientDataSet& detalle);
    std::unique_ptr<script::ScriptEngine> m_engine;
};

} // namespace DiagnosticRows
