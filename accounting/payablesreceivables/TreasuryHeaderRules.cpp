#include "accounting/payablesreceivables/TreasuryHeaderRules.h"

namespace TreasuryHeader {

Fields fields(const Choice& c)
{
    const bool rc = c.alcance == QLatin1String("RC");
    const bool ce = c.alcance == QLatin1String("CE");
    Fields f;
    f.terceroLabel = rc ? QStringLiteral("Recibido de :") : ce ? QStringLiteral("Pagado a :") : QStringLiteral("Documentos de :");
    f.cajaBancoLabel = rc ? QStringLiteral("Recibido en :") : ce ? QStringLiteral("Pagado en :") : QStringLiteral("Caja / Banco :");
    f.cuentaLabel = c.cajaBanco == kBanco ? QStringLiteral("Banco :") : QStringLiteral("Caja :");
    const PaymentKind cheque{QStringLiteral("CHEQUE"), QStringLiteral("C")};
    // Cash: cheque or cash; a bank: a payment by transfer, or a receipt also by transfer.
    if (c.cajaBanco == kBanco && ce)
        f.pagosItems = {cheque, {QStringLiteral("TRANSFERENCIA"), QStringLiteral("T")}};
    else if (c.cajaBanco == kBanco)
        f.pagosItems = {cheque, {QStringLiteral("EFECTIVO"), QStringLiteral("T")}, {QStringLiteral("TRANSFERENCIA"), QStringLiteral("B")}};
    else
        f.pagosItems = {cheque, {QStringLiteral("EFECTIVO"), QStringLiteral("T")}};
    if (!c.tipoDoc || c.alcance.isEmpty())
        return f;
    f.tercero = true;
    f.montoEnabled = c.alcance != QLatin1String("AP");
    f.pagos = rc;
    f.consignacion = c.cajaBanco == kBanco && rc;
    f.tipoPago = c.cajaBanco == kBanco || (c.cajaBanco == kCaja && rc);
    const bool porCheque = f.tipoPago && c.tipoPago == QLatin1String("C");
    f.cheque = porCheque && rc;
    f.chequera = porCheque && ce;
    f.proyecto = c.cajaBanco != 0 && c.proyecto;
    return f;
}

QString keptPaymentKind(const QList<PaymentKind>& AItems, const QString& AValue)
{
    for (const PaymentKind& k : AItems)
        if (k.value == AValue)
            return AValue;
    return AItems.size() > 1 ? AItems.at(1).value : QString();
}

} // namespace TreasuryHeader
