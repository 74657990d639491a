// The voucher list's search dialog ("Buscar Documentos", with the description): the
// shared dialog of the voucher lists, under this module's form name.
#include "accounting/vouchercommon/DocumentSearchDialog.h"
#include "framework/formfoundation/FormRegistry.h"

namespace {

const FormRegistrar kFind("TfrmAccountingVouchersFind", [](QObject* owner) -> TfrmBase* {
    return new DocumentSearchDialog(QStringLiteral("TfrmAccountingVouchersFind"), true, owner);
});

} // namespace
