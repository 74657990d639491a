#pragma once
// The totals of every concept of a liquidated sheet, printed plain or grouped by
// department, cost centre or branch; the server computes every total.
#include "payroll/payrollrun/SheetPrintDialog.h"

class TfrmPayrollRunTCon : public SheetPrintDialog {
    Q_OBJECT
public:
    explicit TfrmPayrollRunTCon(QObject* AOwner = nullptr);
    ~TfrmPayrollRunTCon() override;

    void doCreateForm(StringList& AParams) override;

    ImageComboBox* cbOrden = nullptr;
    QString FOrden;

protected:
    void imprimir(int ATag) override;
};
