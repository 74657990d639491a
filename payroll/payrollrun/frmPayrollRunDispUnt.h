#pragma once
// The bank dispersion of a liquidated sheet: each employee's net pay with the bank and
// account it goes to, printed or shown as data, and the bank transfer file the server
// builds for the company account chosen to pay from, saved under Temp/PlanosBanco (the
// folder is then opened).
#include "payroll/payrollrun/SheetPrintDialog.h"

class TfrmPayrollRunDisp : public SheetPrintDialog {
    Q_OBJECT
public:
    explicit TfrmPayrollRunDisp(QObject* AOwner = nullptr);
    ~TfrmPayrollRunDisp() override;

    void doCreateForm(StringList& AParams) override;
    // "Generar Planos x Bancos": the file written, "" when nothing was chosen.
    QString GenerarPlanosxBancos1Click();

    ImageComboBox* dbCuenta = nullptr;
    Action* acPlanos = nullptr;

protected:
    void imprimir(int ATag) override;
};
