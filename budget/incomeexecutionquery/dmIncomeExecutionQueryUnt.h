#pragma once
// The IncomeExecutionQuery module's data module, one per inquiry or movement form: the
// inquiry's rows (tbBalance), the documents behind a figure (tbAuxiliar, each with its
// document shown as "<type>-<number>" from the template tbAuxiliarInf), the branches
// (tbTrabajo) and the drill-down request (tbParams).
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

inline const QString kIncomeExecutionQueryBpl = QStringLiteral("INCOMEEXECUTIONQUERY.BPL");

class TdmIncomeExecutionQuery : public ModuleData {
    Q_OBJECT
public:
    explicit TdmIncomeExecutionQuery(QObject* AOwner = nullptr);

    TClientDataSet* tbBalance;
    TClientDataSet* tbAuxiliar;
    TClientDataSet* tbAuxiliarInf;
    TClientDataSet* tbTrabajo;
    TClientDataSet* tbParams;
};
