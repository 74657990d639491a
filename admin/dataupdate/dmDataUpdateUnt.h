#pragma once
// The module's data module, made by the form and owned by it: the session's "client"
// connection for the copies, its "Find" connection for the company look-ups, and a
// work dataset for the companies' checks.
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

class TdmDataUpdate : public ModuleData {
    Q_OBJECT
public:
    explicit TdmDataUpdate(QObject* AOwner = nullptr);

    TClientDataSet* tbTrabajo;
};
