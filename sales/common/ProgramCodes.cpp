#include "sales/common/ProgramCodes.h"

namespace invoicing {

QString salesModule()
{
    return QStringLiteral("SALESINVOICES");
}

QString salesVariantSuffix(const QString& AOrigenId)
{
    static const struct {
        const char* origin;
        const char* suffix;
    } kVariants[] = {
        {"POS", "POS"}, {"NOTA_DEBITO", "NDE"}, {"DEVOLUCION", "DEV"}, {"PREFACTURA", "COT"},
    };
    for (const auto& v : kVariants)
        if (AOrigenId == QLatin1String(v.origin))
            return QString::fromLatin1(v.suffix);
    return QString();
}

PermissionRule salesRule(const QString& AOrigenId, const QString& AOption)
{
    return variant(salesModule(), salesVariantSuffix(AOrigenId), AOption);
}

} // namespace invoicing
