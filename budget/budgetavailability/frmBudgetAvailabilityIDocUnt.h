#pragma once
// The prints of a certificate: the certificate itself ("Imprimir Disponibilidad") and
// the request that asked for it ("Imprimir Solicitud"). Both show the document, its
// applicant and concept, and print the header, the lines and the company.
#include "framework/formfoundation/reports/PrintOutputDialog.h"

class Label;
class TdmBudgetAvailability;
class TdmPrint;

class BudgetAvailabilityPrint : public PrintOutputDialog {
    Q_OBJECT
public:
    BudgetAvailabilityPrint(const QString& ACode, const QString& ACaption, QObject* AOwner);
    ~BudgetAvailabilityPrint() override;

    void doCreateForm(StringList& AParams) override;

    Label* lbDocumento = nullptr;
    Label* lbSolicitado = nullptr;
    Label* lbConcepto = nullptr;
    TdmBudgetAvailability* dmLocal = nullptr;
    TdmPrint* dmPrint = nullptr;

protected:
    void imprimir(int ATag) override;

private:
    QString FCode;
};

class TfrmBudgetAvailabilityIDoc : public BudgetAvailabilityPrint {
    Q_OBJECT
public:
    explicit TfrmBudgetAvailabilityIDoc(QObject* AOwner = nullptr);
};

class TfrmBudgetAvailabilityISol : public BudgetAvailabilityPrint {
    Q_OBJECT
public:
    explicit TfrmBudgetAvailabilityISol(QObject* AOwner = nullptr);
};
