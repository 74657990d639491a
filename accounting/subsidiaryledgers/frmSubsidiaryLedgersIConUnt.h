#pragma once
// The print of a bank reconciliation ("Imprimir Conciliación"): the reconciliation read
// again from the server with its company, and only its movements not reconciled yet
// printed under the design SUBSIDIARYLEDGERSCONC.
#include "framework/formfoundation/reports/PrintOutputDialog.h"

class Label;
class TdmPrint;
class TdmSubsidiaryLedgers;

class TfrmSubsidiaryLedgersICon : public PrintOutputDialog {
    Q_OBJECT
public:
    explicit TfrmSubsidiaryLedgersICon(QObject* AOwner = nullptr);
    ~TfrmSubsidiaryLedgersICon() override;

    void doCreateForm(StringList& AParams) override;

    Label* lbCuenta = nullptr;
    Label* lbPeriodo = nullptr;
    Label* lbDescripcion = nullptr;
    TdmSubsidiaryLedgers* dmLocal = nullptr;
    TdmPrint* dmPrint = nullptr;

protected:
    void imprimir(int ATag) override;
};
