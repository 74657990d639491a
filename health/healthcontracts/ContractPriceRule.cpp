#include "health/healthcontracts/ContractPriceRule.h"

#include "platform/data/ClientDataSet.h"

#include <cfenv>
#include <cmath>

namespace {

using Wide = __int128;

// n / d rounded to the nearest whole number, halves to the even one; d > 0.
int64_t divideHalfEven(Wide n, Wide d)
{
    Wide q = n / d;
    Wide r = n % d;
    if (r < 0)
        r = -r;
    if (2 * r > d || (2 * r == d && q % 2 != 0))
        q += n < 0 ? -1 : 1;
    return int64_t(q);
}

// Rounded to nearest, halves to even, as the processor rounds by default.
int64_t roundEven(long double v)
{
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const long double r = std::nearbyint(v);
    std::fesetround(mode);
    return int64_t(r);
}

constexpr int64_t kScale = Currency::Scale;

} // namespace

int64_t salarioMinimoFijo(double ASalarioMin)
{
    return roundEven((long double)ASalarioMin * kScale);
}

ContractPrice contractPrice(const PriceRow& ARow, Currency ADescuento, const ContractTerms& ATerms, int64_t ASalarioMin)
{
    // F: (100 - discount) x 100, so 10000 without discount.
    const int64_t f = divideHalfEven(Wide(100 * kScale) - ADescuento.raw(), 100);
    ContractPrice out;
    const int64_t precio = divideHalfEven(Wide(ARow.precio.raw()) * f, Wide(kScale) * 10000);
    out.precio = Currency::fromInt(precio);
    out.precioIVA = Currency::fromInt(divideHalfEven(Wide(ARow.precioIVA.raw()) * f, Wide(kScale) * 10000));

    int64_t base = precio;
    // A price in minimum wages: the factor times a thirtieth of the wage; the list price does not enter.
    if (ARow.factorSM > 0)
        base = roundEven((long double)ASalarioMin * (long double)ARow.factorSM / 30 / kScale);

    int64_t pct = ATerms.porcentaje.raw();
    if (ARow.tipoRegId == QLatin1String("M"))
        pct = ATerms.porcenMed.raw() + 100 * kScale;
    else if (ARow.tipoRegId == QLatin1String("T"))
        pct = ATerms.porcenMat.raw() + 100 * kScale;
    out.precio1 = Currency::fromInt(divideHalfEven(Wide(base) * pct, Wide(100) * kScale));
    return out;
}

void applyContractPrice(TClientDataSet& ARow, Currency ADescuento, const ContractTerms& ATerms, int64_t ASalarioMin)
{
    TField* precio = ARow.FindField(QStringLiteral("Precio"));
    TField* precioIVA = ARow.FindField(QStringLiteral("PrecioIVA"));
    TField* precio1 = ARow.FindField(QStringLiteral("Precio1"));
    TField* factor = ARow.FindField(QStringLiteral("FactorSM"));
    TField* tipo = ARow.FindField(QStringLiteral("TipoRegId"));
    PriceRow row;
    row.precio = precio ? precio->AsCurrency() : Currency();
    row.precioIVA = precioIVA ? precioIVA->AsCurrency() : Currency();
    row.factorSM = factor ? factor->AsFloat() : 0;
    row.tipoRegId = tipo ? tipo->AsString() : QString();
    const ContractPrice p = contractPrice(row, ADescuento, ATerms, ASalarioMin);
    if (precio)
        precio->SetAsCurrency(p.precio);
    if (precioIVA)
        precioIVA->SetAsCurrency(p.precioIVA);
    if (precio1)
        precio1->SetAsCurrency(p.precio1);
}
