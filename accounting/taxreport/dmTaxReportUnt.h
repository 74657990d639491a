#pragma once
// The data module of the tax report: the tax periods (latest first) and tax types, the
// one-row parameter record of a run (created empty with the module), the accounts of the
// result, the report's rows (the structure the server gives plus the account's name),
// the company header and a scratch table for the cost-centre check.
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

// The module's library name, also the program its rights are asked on.
inline const QString kTaxReportLibrary = QStringLiteral("TAXREPORT.BPL");

class TdmTaxReport : public ModuleData {
    Q_OBJECT
public:
    explicit TdmTaxReport(QObject* AOwner = nullptr);

    TClientDataSet* tbPeriodo;      // PeriodoId, NombrePer; index "Periodo" descending
    TClientDataSet* tbTipoImpto;    // ImpuestoId, NombreTImp
    TClientDataSet* tbParams;       // TipoImpuesto .. ProyectoId, one row per run ("Params")
    TClientDataSet* tbCuentas;      // CuentaId, NombreCuenta of the result ("Cuentas")
    TClientDataSet* tbInformeFld;   // the client column of the rows: NombreCta
    TClientDataSet* tbInforme;      // the report's rows ("Informe")
    TClientDataSet* tbEmpresa;      // the company header ("Empresa")
    TClientDataSet* tbTrabajo;      // the reply of the cost-centre check
};
