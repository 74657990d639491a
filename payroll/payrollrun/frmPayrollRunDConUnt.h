#pragma once
// The employees who received a chosen concept of a liquidated sheet (every concept when
// none is chosen), printed plain or grouped by department, cost centre or branch, and
// shown as data. The concept is typed or picked by its code; its id rides on the box's Tag.
#include "payroll/payrollrun/SheetPrintDialog.h"

class LookupComboBox;
class QLabel;
class TFindCont3;

class TfrmPayrollRunDCon : public SheetPrintDialog {
    Q_OBJECT
public:
    explicit TfrmPayrollRunDCon(QObject* AOwner = nullptr);
    ~TfrmPayrollRunDCon() override;

    void doCreateForm(StringList& AParams) override;
    // The typed code checked against the liquidation concepts.
    void edConceptoIdPropertiesValidate(QVariant& ADisplayValue, QString& AErrorText, bool& AError);

    LookupComboBox* edConceptoId = nullptr;
    QLabel* lbNombreConc = nullptr;
    ImageComboBox* cbOrden = nullptr;
    TFindCont3* FFindCont = nullptr;

protected:
    void imprimir(int ATag) override;

private:
    void showData();
    void frameInTab();
};
