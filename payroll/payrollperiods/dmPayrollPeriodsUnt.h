#pragma once
// The PayrollPeriods module's data module: each form makes its own instance, owned by the
// form. The list keeps its rows in tbPeriodo, the editor its one record; tbTrabajo takes
// the reply of a save, a close or a reopen.
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QDate>
#include <QString>

class TClientDataSet;

// The module's library name: its forms are opened and its rights asked under it.
inline const QString kPayrollPeriodsBpl = QStringLiteral("PAYROLLPERIODS.BPL");

class TdmPayrollPeriods : public ModuleData {
    Q_OBJECT
public:
    explicit TdmPayrollPeriods(QObject* AOwner = nullptr);

    TClientDataSet* tbPeriodo;   // the list's periods; the editor's one record
    TClientDataSet* tbTrabajo;   // the reply of a save, a close or a reopen
};

ModuleData* makePayrollPeriodsData(QObject* owner);

// The end date proposed for a period starting on AStart: the last day of its month, for
// fortnights too (the user corrects a fortnight's end by hand). A null date gives a null date.
QDate payrollPeriodEnd(const QDate& AStart);
