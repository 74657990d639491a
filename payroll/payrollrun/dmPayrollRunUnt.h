#pragma once
// The PayrollRun module's data module: every form of the module makes its own instance,
// owned by the form. The sheets of a period get the template's columns (how many payroll
// types a sheet covers and their names, each voucher as type-number text), filled as each
// row is stored.
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

// The module's library name: its forms are opened and its rights asked under it.
inline const QString kPayrollRunBpl = QStringLiteral("PAYROLLRUN.BPL");

class TdmPayrollRun : public ModuleData {
    Q_OBJECT
public:
    explicit TdmPayrollRun(QObject* AOwner = nullptr);

    TClientDataSet* tbPlanillas;     // the sheets of the chosen period (+ tbPlanillasFld)
    TClientDataSet* tbPeriodo;       // the periods offered
    TClientDataSet* tbTrabajo;       // replies and secondary results
    TClientDataSet* tbTipoPlan;      // sheet types
    TClientDataSet* tbPlanillasFld;  // extra columns: TiposNomina, NombreTNom, the voucher texts, OrdenFld
    TClientDataSet* tbLiquida;
    TClientDataSet* tbConcepto;
    TClientDataSet* tbDetalle;
    TClientDataSet* tbPlanilla;
    TClientDataSet* tbEmpresa;
    TClientDataSet* tbRegistro;

    // The voucher texts of a sheet row: "<TipoDocId>-<number>" for each voucher number above
    // 0 (a reply without the parafiscal voucher leaves its text empty).
    static void tbPlanillasBeforePost(TClientDataSet& ds);
    static void tbPlanillasAfterOpen(TClientDataSet& ds);
    static void tbLiquidaAfterOpen(TClientDataSet& ds);
};
