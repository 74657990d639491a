#pragma once
// The AccountingClose module's data module, one per form: the periods the server lets
// close (tbPeriodoAC, on the balance check every period), reopen (tbPeriodoCE) and lock
// (tbPeriodoBL).
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

// The module's library name: its forms are opened and its rights asked under it.
inline const QString kAccountingCloseBpl = QStringLiteral("ACCOUNTINGCLOSE.BPL");

class TdmAccountingClose : public ModuleData {
    Q_OBJECT
public:
    explicit TdmAccountingClose(QObject* AOwner = nullptr);

    TClientDataSet* tbPeriodoAC;   // periods that can be closed; every period on the balance check
    TClientDataSet* tbPeriodoCE;   // periods that can be reopened
    TClientDataSet* tbPeriodoBL;   // periods that can be locked
};
