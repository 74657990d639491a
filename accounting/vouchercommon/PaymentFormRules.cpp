#include "accounting/vouchercommon/PaymentFormRules.h"

namespace PaymentFormRules {

bool modeShown(int tipoCtaId)
{
    return tipoCtaId == kBankAccount;
}

QList<Mode> modes()
{
    return {{"Transferencia", "T"}, {"Cheque", "C"}, {"PSE", "P"}};
}

ChequeBoxes chequeBoxes(const QString& tipoPago, const QString& alcance)
{
    ChequeBoxes b;
    b.cheque = tipoPago == QLatin1String("C");
    b.chequera = b.cheque && alcance == QLatin1String("CE");
    return b;
}

bool crossDocumentShown(int tipoCtaId)
{
    return tipoCtaId == kReceivableAccount || tipoCtaId == kPayableAccount;
}

bool conceptCrossDocumentShown(int tipoCtaId, const QString& tipoCart, const QString& naturaleza)
{
    if (naturaleza.isEmpty())
        return crossDocumentShown(tipoCtaId);
    return (tipoCtaId == kReceivableAccount && tipoCart == QLatin1String("CC") && naturaleza == QLatin1String("D")) ||
           (tipoCtaId == kPayableAccount && tipoCart == QLatin1String("CP") && naturaleza == QLatin1String("C"));
}

QList<Item> chequebookItems(const QList<Chequebook>& ABooks, int AStoredId, const QString& AStoredName)
{
    QList<Item> items{{QString(), QString()}};
    bool stored = false;
    for (const Chequebook& b : ABooks) {
        items.append({b.name, QString::number(b.id)});
        stored = stored || b.id == AStoredId;
    }
    if (AStoredId > 0 && !stored)
        items.append({AStoredName, QString::number(AStoredId)});
    return items;
}

Choice choose(const QList<Chequebook>& ABooks, int AChosenId)
{
    for (const Chequebook& b : ABooks)
        if (AChosenId != 0 && b.id == AChosenId)
            return {b.id, QString::number(b.lastCheque + 1)};
    return {QVariant(), QString()};
}

} // namespace PaymentFormRules

namespace DocumentTypeRules {

Effect apply(const Type& AType, const QString& AEmpresaMoneda)
{
    Effect e;
    e.numberEnabled = AType.numeracion == QLatin1String("M");
    e.documento = e.numberEnabled ? AType.consecutivo + 1 : 0;
    e.currencyLocked = !AType.monedaId.isEmpty();
    e.monedaId = e.currencyLocked ? AType.monedaId : AEmpresaMoneda;
    e.rateOne = e.currencyLocked;
    return e;
}

} // namespace DocumentTypeRules
