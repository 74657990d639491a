#pragma once
// One payment definitive ("Definitiva de Pago") or adjustment ("Ajuste Definitiva de Pago"),
// opened in the list's tab (and by the budget inquiries): its header, its lines by
// registration and item, and, for a definitive, the page of its accounting and of the
// payments made from it, read each time the page is shown; a payment opens its voucher.
#include "budget/common/BudgetDocForm.h"

class GridView;
class TabSheet;
class TDataSource;

class TfrmPaymentDefinitivesDocm : public BudgetDocForm {
    Q_OBJECT
public:
    explicit TfrmPaymentDefinitivesDocm(QObject* AOwner = nullptr);
    ~TfrmPaymentDefinitivesDocm() override;

    // The accounting page: getDetalleContable, the credit lines of accounts other than
    // payables, and the payments.
    void CargarContable();

    TabSheet* tsContable = nullptr;
    GridView* tvContable = nullptr;
    GridView* tvPagos = nullptr;
    TDataSource* dsContable = nullptr;
    TDataSource* dsPagos = nullptr;

protected:
    void MostrarDocumento(bool AAjuste) override;
};
