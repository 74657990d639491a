#pragma once
// The list of the company's treasury documents of one scope (receivables "CC", payables
// "CP", cash receipts "RC", payment vouchers "CE"): the rows the server returns for the
// scope and the current filter and the actions on the focused document — search, new,
// edit, void, delete, open its window, close and reopen, print, renumber, attach a
// support file and open it, copy the grid and, for payment vouchers, save the bank's
// dispersion file. After an action only the focused row is replaced by the server's.
#include "framework/formfoundation/documents/DocumentListForm.h"

#include <QString>

class TdmTreasuryDocuments;

class TfrmTreasuryDocumentsView : public DocumentListForm {
    Q_OBJECT
public:
    explicit TfrmTreasuryDocumentsView(QObject* AOwner = nullptr);

    QString Alcance() const { return FAlcance; }
    // The program the options are asked on and the document window opens under.
    QString programCode() const;

protected:
    void beforeCreate(StringList& AParams) override;
    QString gateProgram() const override { return programCode(); }
    void loadRows() override;

private:
    DocumentListSpec table();
    TdmTreasuryDocuments* dm() const;

    void openHeaderEditor(int AOperacion);
    void acDispersionExecute();

    QString FAlcance;
};
