#pragma once
// The bank reconciliations ("Conciliaciones Bancarias"): the reconciliations the server
// returns for the kept search's criteria, each a bank account in one period with its
// book and statement totals. From here a reconciliation is created, edited, deleted
// while open, closed or reopened, its bank statement file is uploaded, its movements are
// opened in the list's tab, it is printed and its attached file is opened.
#include "framework/formfoundation/documents/DocumentListForm.h"

class TdmSubsidiaryLedgers;

class TfrmSubsidiaryLedgersVCon : public DocumentListForm {
    Q_OBJECT
public:
    explicit TfrmSubsidiaryLedgersVCon(QObject* AOwner = nullptr);
    ~TfrmSubsidiaryLedgersVCon() override;

    void acCargarPlanoExecute();
    void acImprimirExecute();

protected:
    void afterCreate(StringList& AParams) override;
    QString gateProgram() const override;
    void loadRows() override;
    void cellDblClick(GridColumn* AColumn) override;

private:
    DocumentListSpec table();
    TdmSubsidiaryLedgers* dm() const;
    // Close or reopen the focused reconciliation: the server's row over it.
    void stateCall(const char* AMethod);
};
