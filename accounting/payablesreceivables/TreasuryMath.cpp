#include "accounting/payablesreceivables/TreasuryMath.h"

#include "accounting/vouchercommon/LineAmounts.h"

#include "platform/data/ClientDataSet.h"

namespace TreasuryMath {

namespace {

constexpr auto kEven = Currency::Rounding::HalfEven;

} // namespace

SideSums sumSelected(const TClientDataSet* ds)
{
    SideSums sums;
    if (!ds || !ds->Active())
        return sums;
    const TField* selected = ds->FindField(QStringLiteral("Selected"));
    const TField* applied = ds->FindField(QStringLiteral("ValorApl"));
    const TField* total = ds->FindField(QStringLiteral("TotalApl"));
    if (!selected || !applied || !total)
        return sums;
    const int rows = ds->displayRowCount();
    for (int r = 0; r < rows; ++r) {
        if (ds->cellValue(r, selected->Index()).toString() != QLatin1String("S"))
            continue;
        sums.applied += ds->cellCurrency(r, applied->Index());
        sums.total += ds->cellCurrency(r, total->Index());
    }
    return sums;
}

Totals totals(const QString& alcance, Currency montoIni, SideSums cxc, SideSums cxp)
{
    Totals t;
    t.appliedCxC = cxc.applied;
    t.otherCxC = cxc.total - cxc.applied;
    t.appliedCxP = cxp.applied;
    t.otherCxP = cxp.total - cxp.applied;
    const bool ce = alcance == QLatin1String("CE");
    if (alcance != QLatin1String("AP") && montoIni == Currency()) {
        const Currency amount = ce ? t.appliedCxP - t.appliedCxC : t.appliedCxC - t.appliedCxP;
        if (amount < Currency()) {
            t.balance = amount;
            t.amount = Currency();
        } else {
            t.amount = amount;
            t.balance = Currency();
        }
        return t;
    }
    t.amount = montoIni;
    if (alcance == QLatin1String("RC"))
        t.balance = t.amount - t.appliedCxC + t.appliedCxP;
    else
        t.balance = t.amount + t.appliedCxC - t.appliedCxP;
    return t;
}

Totals documentTotals(const QString& alcance, Currency montoIni, const TClientDataSet* cxc, const TClientDataSet* cxp)
{
    return totals(alcance, montoIni, sumSelected(cxc), sumSelected(cxp));
}

Currency toCents(Currency exactProduct4)
{
    return exactProduct4.roundTo(2, kEven);
}

// The product is kept at four decimals (as a stored amount) before it goes to cents, so
// a figure such as 0.12505 first becomes 0.1250 and then 0.12, not 0.13.
Currency valueFromBase(Currency base, Currency rate)
{
    return toCents(LineAmounts::valueFromBase(base, rate, 4));
}

Currency baseFromValue(Currency value, Currency rate)
{
    const std::optional<Currency> base = LineAmounts::baseFromValue(value, rate, 4);
    return base ? toCents(*base) : Currency();
}

Cut cutAdditional(Currency balance, Currency applied, Currency others, Currency value)
{
    Cut c{value, applied};
    if (value + applied + others > balance) {
        const Currency room = balance - others;
        if (c.value > room)
            c.value = room;
        c.applied = balance - others - c.value;
    }
    return c;
}

Currency cutApplied(Currency balance, Currency others, Currency applied)
{
    return applied + others > balance ? balance - others : applied;
}

} // namespace TreasuryMath
