// "Buscar Facturas de Compra": the search dialog of the purchase documents list, titled
// by the list's scope and offering its document types.
#include "framework/formfoundation/FormRegistry.h"
#include "purchasing/purchaseinvoices/PurchaseSearchDialog.h"

static const FormRegistrar kFindRegistrar("TfrmPurchaseInvoicesFind", [](QObject* AOwner) -> TfrmBase* {
    return new PurchaseSearchDialog(PurchaseSearchDialog::Kind::Documents, AOwner);
});
