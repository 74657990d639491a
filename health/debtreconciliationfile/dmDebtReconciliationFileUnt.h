#pragma once
// The data module of the Circular 030 and billing interface files: the company row, the
// look-up answers with the account and regime lists, and the one-row parameter record
// of every request.
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

class TdmDebtReconciliationFile : public ModuleData {
    Q_OBJECT
public:
    explicit TdmDebtReconciliationFile(QObject* AOwner = nullptr);

    TClientDataSet* tbEmpresa;
    TClientDataSet* tbTrabajo;
    TClientDataSet* tbParams;
};
