#include "health/healthcontracts/ContractPriceRule.h"

#include "platform/data/ClientDataSet.h"

#include <cfenv>
#include <cmath>

namespace {

constexpr auto kHalfEven = Currency::Rounding::HalfEven;
constexpr int64_t kScale = Currency::Scale;

// Rounded to nearest, halves to even, as the processor rounds by default.
int64_t roundEven(long double v)
{
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const long double r = std::nearbyint(v);
    std::fesetround(mode);
    return int64_t(r);
}

} // namespace

ContractPrice contractPrice(const PriceRow& ARow, Currency ADescuento, const ContractTerms& ATerms, int64_t ASalarioMin)
{
    const Currency cien = Currency::fromInt(100);
    // F: (100 - discount) x 100 in whole units, so 10000 without discount.
    const Currency f = Currency::mulDiv(cien - ADescuento, cien, Currency::fromInt(1), 0, kHalfEven);
    const Currency diezMil = Currency::fromInt(10000);
    ContractPrice out;
    out.precio = Currency::mulDiv(ARow.precio, f, diezMil, 0, kHalfEven);
    out.precioIVA = Currency::mulDiv(ARow.precioIVA, f, diezMil, 0, kHalfEven);

    Currency base = out.precio;
    // A price in minimum wages: the factor times a thirtieth of the wage; the list price does not enter.
    if (ARow.factorSM > 0)
        base = Currency::fromInt(roundEven((long double)ASalarioMin * (long double)ARow.factorSM / 30 / kScale));

    Currency pct = ATerms.porcentaje;
    if (ARow.tipoRegId == QLatin1String("M"))
        pct = ATerms.porcenMed + cien;
    else if (ARow.tipoRegId == QLatin1String("T"))
        pct = ATerms.porcenMat + cien;
    out.precio1 = Currency::mulDiv(base, pct, cien, 0, kHalfEven);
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
