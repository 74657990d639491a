#pragma once
// The data module of the financial statements: the periods, the one-row parameter record
// of a run (created empty with the module), the server's working rows, the statement's
// rows (tbInforme), the company header, the movement totals of the trial balance, the
// layout of the statements built on the client (tbBalance), the cost centres of the
// result and of the selector, the branches, and the balances by account and third party.
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

// The module's library name, also the program its rights are asked on.
inline const QString kFinancialReportsLibrary = QStringLiteral("FINANCIALREPORTS.BPL");

class TdmFinancialReports : public ModuleData {
    Q_OBJECT
public:
    explicit TdmFinancialReports(QObject* AOwner = nullptr);

    TClientDataSet* tbPeriodo;      // the accounting periods (PeriodoId, NombrePer)
    TClientDataSet* tbParams;       // Sistema .. Sucursales, one row per run ("Params")
    TClientDataSet* tbTrabajo;      // the server's rows before they are laid out
    TClientDataSet* tbInforme;      // the statement's rows ("Informe")
    TClientDataSet* tbInformeFld;   // NumeroNit: the third party's column of the trial balance
    TClientDataSet* tbEmpresa;      // the company header ("Empresa")
    TClientDataSet* tbTotales;      // TotalDeb, TotalCre ("Totales")
    TClientDataSet* tbBalance;      // the fields of the statements built on the client
    TClientDataSet* tbProyecto;     // the cost centres of the trial balance's result
    TClientDataSet* tbCentroCos;    // the cost centres offered in the selector
    TClientDataSet* tbSucursales;   // the branches offered (SucursalId, NombreSuc)
    TClientDataSet* tbBalanceTer;   // balances per account and third party

    // Empties tbTotales and puts in one row the movements of the auxiliary accounts of
    // the dataset (levels are not counted twice); the dataset is left on its first row.
    void generarTotalMovto(TClientDataSet& ABalance);
};
