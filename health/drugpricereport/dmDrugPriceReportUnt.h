#pragma once
// The data module of the SISMED forms: the company row (tbEmpresa), scratch replies
// (tbTrabajo) and the parameter record of each run (tbParams).
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

class TdmDrugPriceReport : public ModuleData {
    Q_OBJECT
public:
    explicit TdmDrugPriceReport(QObject* AOwner = nullptr);

    TClientDataSet* tbEmpresa;
    TClientDataSet* tbTrabajo;
    TClientDataSet* tbParams;
};
