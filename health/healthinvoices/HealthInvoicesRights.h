#pragma once
// The program a health invoice form asks its rights on: "HEALTHINVOICES.BPL", and from
// server "4.0" on (dotted compare) the credit notes' "HEALTHINVOICESNC" and the debit
// notes' "HEALTHINVOICESND".
#include "framework/formfoundation/catalog/PermissionRule.h"

#include <QString>

namespace healthinvoicing {

inline QString healthVariantSuffix(const QString& ATipoFactura)
{
    if (ATipoFactura == QLatin1String("D"))
        return QStringLiteral("NC");
    if (ATipoFactura == QLatin1String("N"))
        return QStringLiteral("ND");
    return QString();
}

inline PermissionRule healthRule(const QString& ATipoFactura, const QString& AOption)
{
    return variant(QStringLiteral("HEALTHINVOICES"), healthVariantSuffix(ATipoFactura), AOption);
}

} // namespace healthinvoicing
