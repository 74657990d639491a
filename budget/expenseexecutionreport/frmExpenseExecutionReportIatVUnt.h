#pragma once
// The tax auxiliary: the movements of one tax account over a date range, shown on
// screen only.
#include "framework/formfoundation/reports/ReportLauncherForm.h"

class TfrmExpenseExecutionReportIatV : public ReportLauncherForm {
    Q_OBJECT
public:
    explicit TfrmExpenseExecutionReportIatV(QObject* AOwner = nullptr);

protected:
    // The tax accounts as the account box's drop-down list.
    void afterCreate() override;
    // The account, then the order of the dates.
    void validate() override;
    void loadData() override;

private:
    void CargarCuentas();
};
