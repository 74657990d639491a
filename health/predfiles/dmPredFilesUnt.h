#pragma once
// The data module of the PRED form: the company row (tbEmpresa), scratch replies
// (tbTrabajo) and the parameter record of each run (tbParams).
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

class TdmPredFiles : public ModuleData {
    Q_OBJECT
public:
    explicit TdmPredFiles(QObject* AOwner = nullptr);

    TClientDataSet* tbEmpresa;
    TClientDataSet* tbTrabajo;
    TClientDataSet* tbParams;
};
