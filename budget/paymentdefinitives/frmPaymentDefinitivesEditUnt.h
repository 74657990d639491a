#pragma once
// The header editor of a payment definitive ("Definitiva de Pago") or adjustment ("Ajuste a
// Definitiva de Pago"), modal: creates one (Operacion 0), copies one (7: a new one keeping
// the beneficiary, registration, concept and payable documents), changes it (1) or voids
// it (3). The source document (a closed registration, or a closed definitive) brings the
// requester, the beneficiary and the concept; the payable documents are typed ("FC-1234")
// or picked from the beneficiary's open payables, the others listed beside the first.
#include "budget/common/BudgetHeaderEditor.h"

class QLabel;
class TFindCont;

class TfrmPaymentDefinitivesEdit : public BudgetHeaderEditor {
    Q_OBJECT
public:
    explicit TfrmPaymentDefinitivesEdit(QObject* AOwner = nullptr);

    // The picker of the beneficiary's payables; the rows it hands back become the
    // definitive's payable documents.
    void btNumeroDocClick();
    // The payable documents other than the header's, as "TT-N" joined with ", ".
    QString otrosDocumentos() const;

protected:
    void bindLookups() override;
    void activateLookups() override;
    void bindChecks() override;
    void addSaveSides(TTCPClient& ACall) override;

private:
    void MostrarDocumentos();
    TClientDataSet* documentos() const;
    TFindCont* FFindCont = nullptr;
};
