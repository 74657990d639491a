#pragma once
// The PayrollConcepts module's data module: every form of the module makes its own
// instance, owned by the form. Besides the datasets it fills the display fields of the
// payroll types and concepts as their rows are stored (names of the frequencies, the
// account each nature shows, when a concept applies, the sheet types of a concept).
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

// The module's library name: its forms are opened and its rights asked under it.
inline const QString kPayrollConceptsBpl = QStringLiteral("PAYROLLCONCEPTS.BPL");

class TdmPayrollConcepts : public ModuleData {
    Q_OBJECT
public:
    explicit TdmPayrollConcepts(QObject* AOwner = nullptr);

    TClientDataSet* tbTiposNom;     // payroll types of the view (+ tbTiposNomFld)
    TClientDataSet* tbTipoNom;      // one payroll type
    TClientDataSet* tbConceptos;    // concepts of the selected payroll type (+ tbConceptoFld)
    TClientDataSet* tbConcepto;     // one concept
    TClientDataSet* tbPlanilla;     // sheet types
    TClientDataSet* tbPlanXConc;    // sheet types of the listed concepts
    TClientDataSet* tbCodigoLiq;    // predefined liquidation procedures
    TClientDataSet* tbCodigoNE;     // electronic-payroll codes
    TClientDataSet* tbTrabajo;      // the reply of an update, a move or a check
    TClientDataSet* tbTiposNomFld;  // extra columns: NodoPadre, NombreCalc
    TClientDataSet* tbConceptoFld;  // extra columns: CuentaId, FrecuenciaNom, PerGraciaNom, NombrePlan

    // NombrePlan of every concept: the titles of its sheet types in tbPlanXConc (indexed
    // on ConceptoId;TipoLiqId), each followed by ";". One ordered pass over tbPlanXConc;
    // a concept without sheet types keeps its text.
    void CalcularPlanillasXConcepto();

    // The row rules, as the datasets run them.
    static void tbTiposNomBeforePost(TClientDataSet& ds);
    // AFrecuenciaTipo: the frequency of the payroll type being shown.
    static void tbConceptosBeforePost(TClientDataSet& ds, int AFrecuenciaTipo);
};

// The data module as the catalogue editors' tables create it.
ModuleData* makePayrollConceptsData(QObject* AOwner);
