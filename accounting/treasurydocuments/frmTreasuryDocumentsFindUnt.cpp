// The treasury list's search dialog ("Buscar Documentos", without the description): the
// shared dialog of the voucher lists, under this module's form name.
#include "accounting/vouchercommon/DocumentSearchDialog.h"
#include "framework/formfoundation/FormRegistry.h"

namespace {

const FormRegistrar kFind("TfrmTreasuryDocumentsFind", [](QObject* owner) -> TfrmBase* {
    return new DocumentSearchDialog(QStringLiteral("TfrmTreasuryDocumentsFind"), false, owner);
});

} // namespace
