#pragma once
// A new payroll sheet for a period: its sheet type and the payroll types it covers, from
// those of the period's frequency. The sheet the server creates goes back to the list.
#include "framework/formfoundation/frmBaseUnt.h"

class CheckListBox;
class ImageComboBox;
class QPushButton;
class TClientDataSet;
class TdmPayrollRun;

class TfrmPayrollRunPlan : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPayrollRunPlan(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;

    TdmPayrollRun* dmLocal = nullptr;
    TClientDataSet* tbTiposNom = nullptr;   // the payroll types chosen (TipoNomId)
    ImageComboBox* cbTipoLiqId = nullptr;
    CheckListBox* clTiposNom = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    void btAceptarClick();

    int FPeriodoId = 0;
    int FFrecuencia = 0;
};
