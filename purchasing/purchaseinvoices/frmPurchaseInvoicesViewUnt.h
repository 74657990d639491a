#pragma once
// The list of one scope's purchase documents (invoices, returns, entry remissions and
// their returns, orders; the menu item's OrigenId chooses): the rows the server returns
// for the current filter and every action on them — search, new, edit, void, revive,
// delete, duplicate, open, close and reopen, print, pay, discount, renumber, the
// supplier's electronic invoice, the automatic consumption, the support documents'
// steps with the tax authority, and the attachments of a document. After an action only
// the rows the server returns are brought up to date.
#include "framework/formfoundation/documents/DocumentListForm.h"

#include <QString>

class TdmPurchaseInvoices;

class TfrmPurchaseInvoicesView : public DocumentListForm {
    Q_OBJECT
public:
    explicit TfrmPurchaseInvoicesView(QObject* AOwner = nullptr);

    const QString& alcance() const { return FAlcance; }

protected:
    void afterCreate(StringList& AParams) override;
    QString gateProgram() const override { return FProgram; }
    void loadRows() override;

private:
    DocumentListSpec table();
    TdmPurchaseInvoices* dm() const;
    void setScope(const QString& AOrigenId);

    void openHeaderEditor(int AOperacion);
    void openDetail();
    void removeDocument();
    QString documentText() const;   // "FC1-15"
    void acImportarFEExecute();
    // The focused document's type and number, as the purchase calls take them (texts).
    void addTextKey(TTCPClient& ACall) const;
    // Present, verify, sign, send: one call with the selection, the reply applied by key.
    void documentosAction(const QString& AMethod);
    bool remisiones() const { return FAlcance == QLatin1String("RE") || FAlcance == QLatin1String("DE"); }

    QString FOrigenId;
    QString FAlcance = QStringLiteral("FC");
    QString FProgram;
    bool FPermisoDesc = false;
};
