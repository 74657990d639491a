#pragma once
// "Facturas Electrónicas de Compras": the electronic invoices suppliers sent, as the
// server read them from their XML files, with the tax authority's acknowledgement
// events of each one (receipt of the invoice, receipt of the goods or services, then
// acceptance or rejection with its cause and a mail to the supplier), the check of the
// events' states, the supporting files of each invoice and the load of a new one from
// its file. The client sends files and keys as they are; every event is recorded by
// the server and its row put back in place.
#include "framework/formfoundation/documents/DocumentListForm.h"

#include <QString>

#include <functional>

class TTCPClient;
class TdmPurchaseInvoices;

class TfrmPurchaseInvoicesFecE : public DocumentListForm {
    Q_OBJECT
public:
    explicit TfrmPurchaseInvoicesFecE(QObject* AOwner = nullptr);

    // The actions' work (public so scripts and tests run them).
    void acNuevoExecute();
    // Events "030", "032" and "033": asked first for the two receipts.
    void notificarEvento(const QString& AEvento);
    void acRechazarExecute();
    void acNuevoArcExecute();

protected:
    void afterCreate(StringList& AParams) override;
    QString gateProgram() const override { return QStringLiteral("PURCHASEINVOICESFEC"); }
    void loadRows() override;

private:
    DocumentListSpec table();
    TdmPurchaseInvoices* dm() const;
    // The event's call on the focused invoice; its row comes back in place.
    void eventoCall(const QString& AEvento, const QString& ACausal = {}, const QString& ADescripcion = {});
    // AMethod of "TInventar" on the focused invoice; its reply's row is put back in place.
    void rowBack(const QString& AMethod, const std::function<void(TTCPClient&)>& AParams);
    // The supplier of the rejected invoice told by mail, with that invoice alone.
    void notificarRechazo();
};
