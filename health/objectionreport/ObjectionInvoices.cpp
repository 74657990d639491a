#include "health/objectionreport/ObjectionInvoices.h"

namespace ObjectionInvoices {

QString refusal(const QString& ATipoDoc, const QString& AFacturas)
{
    const QString tipo = ATipoDoc.trimmed();
    const QString facturas = AFacturas.trimmed();
    if (!tipo.isEmpty() && facturas.isEmpty())
        return QStringLiteral("Debe Especificar al menos una Factura");
    if (facturas.isEmpty())
        return {};
    if (tipo.isEmpty())
        return QStringLiteral("Debe Especificar el Tipo de Factura");
    const QChar last = facturas.back();
    if (last < QLatin1Char('0') || last > QLatin1Char('9'))
        return QStringLiteral("Existe un Caracter que no es Númerico al Final del Campo Facturas");
    for (const QChar c : facturas) {
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!digit && !QStringLiteral(",;- \t\r\n").contains(c))
            return QStringLiteral("El campo Facturas solo admite números separados por comas, punto y coma, guiones o "
                                  "saltos de línea");
    }
    return {};
}

} // namespace ObjectionInvoices
