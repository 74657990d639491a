#pragma once
// The data module of the IFRS statements: the periods, the one-row parameter record of a
// run ("Params", also handed to the data view as "Parametro"), the server's classified
// rows, the laid-out statement (tbInforme), the company header, the totals the designs
// bind (left empty here) and the fields of the laid-out rows (tbBalance).
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

class TdmFinancialPosition : public ModuleData {
    Q_OBJECT
public:
    explicit TdmFinancialPosition(QObject* AOwner = nullptr);

    TClientDataSet* tbPeriodo;
    TClientDataSet* tbParams;
    TClientDataSet* tbTrabajo;
    TClientDataSet* tbInforme;
    TClientDataSet* tbEmpresa;
    TClientDataSet* tbTotales;
    TClientDataSet* tbBalance;
};
