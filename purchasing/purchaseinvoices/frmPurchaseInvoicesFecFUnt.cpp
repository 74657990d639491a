// "Buscar Facturas Electrónicas de Compra": the search dialog of the received electronic
// invoices.
#include "framework/formfoundation/FormRegistry.h"
#include "purchasing/purchaseinvoices/PurchaseSearchDialog.h"

static const FormRegistrar kFecFRegistrar("TfrmPurchaseInvoicesFecF", [](QObject* AOwner) -> TfrmBase* {
    return new PurchaseSearchDialog(PurchaseSearchDialog::Kind::ElectronicInvoices, AOwner);
});
