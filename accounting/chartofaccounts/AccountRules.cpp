#include "accounting/chartofaccounts/AccountRules.h"

namespace AccountRules {

QString proposeCode(const QString& ASource)
{
    const qsizetype dot = ASource.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return ASource.size() == 6 ? ASource + QStringLiteral(".01") : QString();
    const QString number = ASource.mid(dot + 1);
    bool ok = false;
    const qlonglong n = number.toLongLong(&ok);
    const QString next = QString::number((ok ? n : 0) + 1);
    // A number wider than its place would read as another account's sibling once cut
    // back to that width: better to propose nothing than a code that collides.
    if (next.size() > number.size() && !number.isEmpty())
        return QString();
    return ASource.left(dot + 1) + next.rightJustified(number.size(), QLatin1Char('0'));
}

QString proyectoFor(const QString& ACode)
{
    return !ACode.isEmpty() && ACode.at(0) < QLatin1Char('4') ? QStringLiteral("N") : QStringLiteral("S");
}

Layout layoutFor(bool ADetalle, const QString& ACode, int ATipo)
{
    Layout l;
    l.detalle = ADetalle;
    const QChar first = ACode.isEmpty() ? QChar() : ACode.at(0);
    const QString two = ACode.left(2);
    if (ADetalle && !first.isNull()) {
        l.ivaCosto = QStringLiteral("567").contains(first) || QStringList{"14", "15", "16", "17", "19"}.contains(two);
        l.corriente = first <= QLatin1Char('3');
        l.deducible = QStringLiteral("4567").contains(first);
    }
    // The tax type and the cash check go with the type combo, which only a detail
    // account shows; the other fields follow the type as it is.
    l.banco = ATipo == 2;
    l.impuesto = ADetalle && ATipo == 5;
    l.cartera = ATipo == 3 || ATipo == 4;
    l.caja = ADetalle && ATipo == 1;
    l.cobrar = ATipo == 3;
    l.pagar = ATipo == 4;
    l.circular = ATipo == 3 || ATipo == 4;
    return l;
}

bool importOnOpen(bool ADetalle, const QString& ACode)
{
    return ADetalle && ACode.left(2) >= QLatin1String("14");
}

bool importOnTyped(const QString& ACode)
{
    return ACode.contains(QLatin1Char('.')) && ACode.startsWith(QLatin1String("14"));
}

QString conceptosValue(const QStringList& AIds)
{
    if (AIds.isEmpty())
        return QString();
    return QLatin1Char(';') + AIds.join(QLatin1Char(';')) + QLatin1Char(';');
}

bool conceptoIn(const QString& AStored, const QString& AId)
{
    return !AId.isEmpty() && AStored.contains(QLatin1Char(';') + AId + QLatin1Char(';'));
}

} // namespace AccountRules
