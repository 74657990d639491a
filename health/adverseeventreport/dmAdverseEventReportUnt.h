#pragma once
// The data module of the adverse events report: the events of the run (tbInforme, with
// their line number from tbInformeFld), the company row (tbEmpresa), the parameter
// record of each run (tbParams) and scratch replies (tbTrabajo).
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

class TdmAdverseEventReport : public ModuleData {
    Q_OBJECT
public:
    explicit TdmAdverseEventReport(QObject* AOwner = nullptr);

    TClientDataSet* tbTrabajo;
    TClientDataSet* tbInforme;
    TClientDataSet* tbEmpresa;
    TClientDataSet* tbInformeFld;
    TClientDataSet* tbParams;
};
