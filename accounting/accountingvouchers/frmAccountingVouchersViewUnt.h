#pragma once
// The list of the company's accounting vouchers ("Documentos Contables"): the rows the
// server returns for the current filter and every action on them — search, new,
// edit, void, revive, delete, open, close and reopen one or many, print one or many,
// present support documents to the tax authority and check their state, paste and
// import, renumber, trace, and the attachments of a document. After an action only the
// rows the server returns are brought up to date.
#include "framework/formfoundation/documents/DocumentListForm.h"

#include <memory>

class TdmAccountingVouchers;
struct CellStyle;

class TfrmAccountingVouchersView : public DocumentListForm {
    Q_OBJECT
public:
    explicit TfrmAccountingVouchersView(QObject* AOwner = nullptr);
    ~TfrmAccountingVouchersView() override;

protected:
    void afterCreate(StringList& AParams) override;
    void loadRows() override;

private:
    DocumentListSpec table();
    TdmAccountingVouchers* dm() const;

    void openHeaderEditor(int AOperacion);
    void removeDocument();
    void acDesAnularExecute();
    // Close, reopen, present, verify: one call with the selection, the reply applied by key.
    void documentosAction(const QString& AMethod, bool AReportError, bool AGuardOrigins);
    void acImportarExecute();
    bool sistemaN() const;

    std::unique_ptr<CellStyle> FDFStyle;
    bool FOtrosMods = false;
};
