#pragma once
// Program codes of the invoicing forms' variants, for permissions. Below server "4.0"
// every variant asks on the module's library name; from "4.0" each variant with a
// code of its own asks there (PermissionRule's "variant" kind).
//
//   salesRule("DEVOLUCION", "MOD").resolve(dm)  -> ("SALESINVOICESDEV", "MOD") on "4.0"
#include "framework/formfoundation/catalog/PermissionRule.h"

#include <QString>

namespace invoicing {

// The sales module's name in its program codes ("SALESINVOICES": "SALESINVOICES.BPL").
QString salesModule();
// What the sales invoice form's origin adds to the module's name: "POS" "POS",
// "NOTA_DEBITO" "NDE", "DEVOLUCION" "DEV", "PREFACTURA" "COT"; other origins "".
QString salesVariantSuffix(const QString& AOrigenId);
// The rule of an option of the sales invoice form opened with that origin.
PermissionRule salesRule(const QString& AOrigenId, const QString& AOption);

} // namespace invoicing
