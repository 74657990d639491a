#pragma once
// The data module of the Resolution 2175 form: the company row (tbEmpresa), scratch
// replies (tbTrabajo) and the parameter record of each run (tbParams).
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

class TdmResolution2175Report : public ModuleData {
    Q_OBJECT
public:
    explicit TdmResolution2175Report(QObject* AOwner = nullptr);

    TClientDataSet* tbEmpresa;
    TClientDataSet* tbTrabajo;
    TClientDataSet* tbParams;
};
