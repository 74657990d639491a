#pragma once
// The module's data module, made by the form and owned by it: the session's "client"
// connection for the imports, its "Find" connection for the company look-up, and a
// work dataset for the company check.
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

class TdmCompanyMigration : public ModuleData {
    Q_OBJECT
public:
    explicit TdmCompanyMigration(QObject* AOwner = nullptr);

    TClientDataSet* tbTrabajo;
};
