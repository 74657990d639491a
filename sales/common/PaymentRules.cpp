#include "sales/common/PaymentRules.h"

#include "platform/data/ClientDataSet.h"

#include <algorithm>
#include <limits>

namespace invoicing {

namespace {
constexpr auto kHalfEven = Currency::Rounding::HalfEven;
}

PaymentMethodView paymentMethodView(int ATipoCtaId, const QString& ANaturaleza, const QString& AAlcance,
                                    bool ACardTerminal, bool AInstalments)
{
    PaymentMethodView v;
    v.cash = ATipoCtaId == 1;
    v.amount = !v.cash;
    v.description = !v.cash;
    v.card = ATipoCtaId == 2 && ACardTerminal;
    if (ATipoCtaId == 3 || ATipoCtaId == 4) {
        const bool salesSide = AAlcance == QLatin1String("FV") || AAlcance == QLatin1String("ND");
        const QString crossing = salesSide ? QStringLiteral("C") : QStringLiteral("D");
        v.document = ANaturaleza == crossing;
        v.term = !v.document;
    }
    v.instalments = AInstalments;
    return v;
}

Currency cashChange(Currency AReceived, Currency ABalance)
{
    return AReceived > ABalance ? AReceived - ABalance : Currency();
}

Currency cashAmount(Currency AReceived, Currency ABalanceForMethod)
{
    return std::min(AReceived, ABalanceForMethod);
}

Currency balanceForMethod(Currency ABalance, const QVariant& AMethodId, TClientDataSet* APagos)
{
    if (AMethodId.isValid() && APagos->Active()) {
        if (const std::optional<Currency> recorded =
                APagos->LookupCurrency(QStringLiteral("FormaPagId"), AMethodId.toInt(), QStringLiteral("ValorPagMon")))
            ABalance += *recorded;
    }
    return ABalance;
}

int instalmentCount(Currency AAmount, Currency AValue)
{
    if (AValue <= Currency())
        return 0;
    const int64_t count = Currency::mulDiv(AAmount, Currency::fromInt(1), AValue, 0, Currency::Rounding::Up).truncated();
    return int(std::clamp<int64_t>(count, 0, std::numeric_limits<int>::max()));
}

Currency instalmentValue(Currency AAmount, int ACount)
{
    if (ACount <= 0)
        return Currency();
    return Currency::mulDiv(AAmount, Currency::fromInt(1), Currency::fromInt(ACount), 0, Currency::Rounding::Up);
}

CardVat cardVat(Currency ATotalPag, Currency ATotalIva, Currency ASubTotal, Currency ABalance)
{
    CardVat out;
    if (ASubTotal > Currency())
        out.rate = ATotalIva.dividedBy(ASubTotal, kHalfEven);
    out.vat = ATotalIva;
    if (ATotalPag > ABalance)
        out.vat = Currency::mulDiv(ABalance, out.rate, Currency::fromInt(1) + out.rate, 0, kHalfEven);
    return out;
}

} // namespace invoicing
