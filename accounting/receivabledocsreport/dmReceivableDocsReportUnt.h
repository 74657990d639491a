#pragma once
// The data module of the receivable and payable documents report, one per parameter
// form: the accounts of the kind chosen (tbCuentas), the parameter record of each run
// (tbParams), the columns the client fills (tbDatosFld), the stored snapshots
// (tbPeriodo), the rows (tbInforme), the company row with its age limits (tbEmpresa)
// and scratch replies (tbTrabajo).
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

class TdmReceivableDocsReport : public ModuleData {
    Q_OBJECT
public:
    explicit TdmReceivableDocsReport(QObject* AOwner = nullptr);

    TClientDataSet* tbTrabajo;
    TClientDataSet* tbCuentas;
    TClientDataSet* tbParams;
    TClientDataSet* tbDatosFld;
    TClientDataSet* tbPeriodo;
    TClientDataSet* tbInforme;
    TClientDataSet* tbEmpresa;
};
