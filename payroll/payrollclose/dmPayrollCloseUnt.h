#pragma once
// The PayrollClose module's data module, owned by its form: the periods the server lets
// close (tbPeriodoAC) and reopen (tbPeriodoCE).
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

// The module's library name: its form is opened and its rights asked under it.
inline const QString kPayrollCloseBpl = QStringLiteral("PAYROLLCLOSE.BPL");

class TdmPayrollClose : public ModuleData {
    Q_OBJECT
public:
    explicit TdmPayrollClose(QObject* AOwner = nullptr);

    TClientDataSet* tbPeriodoAC;   // periods that can be closed
    TClientDataSet* tbPeriodoCE;   // periods that can be reopened
};
