#pragma once
// The header of a bank reconciliation ("Conciliación Bancaria"): its date, the bank
// account, the period and the statement's closing balance. Opened by the list to create
// (Operacion 0), edit (1, the date fixed) or delete (2, every box read-only and the
// caption asking); the saved row goes back to the list as "Conciliacion".
#include "framework/formfoundation/frmBaseUnt.h"

class CalcEdit;
class DateEdit;
class ImageComboBox;
class QPushButton;
class QWidget;
class TDataSource;
class TdmSubsidiaryLedgers;

class TfrmSubsidiaryLedgersEdit : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmSubsidiaryLedgersEdit(QObject* AOwner = nullptr);
    ~TfrmSubsidiaryLedgersEdit() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    QWidget* tsConcilia = nullptr;
    DateEdit* dbFechaDoc = nullptr;
    ImageComboBox* dbCuentaId = nullptr;
    ImageComboBox* cbPeriodoId = nullptr;
    CalcEdit* dbValorPago = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
    TDataSource* dsConcilia = nullptr;
    TdmSubsidiaryLedgers* dmLocal = nullptr;

private:
    int FOperacion = 1;
};
