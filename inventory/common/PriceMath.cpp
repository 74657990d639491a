#include "inventory/common/PriceMath.h"

#include "platform/data/ClientDataSet.h"

#include <algorithm>

namespace PriceMath {

namespace {

constexpr Currency::Rounding kHalfEven = Currency::Rounding::HalfEven;

Currency moneyOf(TClientDataSet& ADataSet, const char* AField)
{
    TField* f = ADataSet.FindField(QLatin1String(AField));
    return f && !f->IsNull() ? f->AsCurrency() : Currency();
}

} // namespace

Currency listFactor(Currency ADescuento)
{
    return (Currency::fromInt(100) - ADescuento).dividedBy(Currency::fromInt(100), kHalfEven);
}

Currency dependentPrice(Currency AParent, Currency AFactor, Currency AStep)
{
    return AParent.timesToStep(AFactor, AStep, kHalfEven);
}

Currency discountedItemPrice(Currency APrice, Currency ADescuento)
{
    if (ADescuento == Currency())
        return APrice;
    return APrice.timesToStep(listFactor(ADescuento), Currency::fromInt(1), kHalfEven);
}

void updateDependentPrices(TClientDataSet& APrecios)
{
    TClientDataSet& ds = APrecios;
    if (!ds.Active() || ds.IsEmpty() || !ds.FindField(QStringLiteral("PadreId")))
        return;
    const int start = ds.RecNo();
    // A copy: the rule may be the very handler running now.
    TClientDataSet::Event afterPost = ds.AfterPost;
    ds.AfterPost = nullptr;
    ds.DisableControls();
    struct Restore {
        TClientDataSet& ds;
        int start;
        TClientDataSet::Event& afterPost;
        ~Restore()
        {
            if (ds.State() != dsBrowse)
                ds.Cancel();
            if (start > 0 && start <= ds.RecordCount())
                ds.SetRecNo(start);
            ds.EnableControls();
            ds.AfterPost = afterPost;
        }
    } restore{ds, start, afterPost};

    ds.First();
    while (!ds.Eof()) {
        TField* padreField = ds.FieldByName(QStringLiteral("PadreId"));
        const int padre = padreField->IsNull() ? 0 : padreField->AsInteger();
        if (padre > 0) {
            const int recNo = ds.RecNo();
            if (ds.Locate(QStringLiteral("PrecioId"), padre)) {
                Currency parent[6];
                for (int i = 0; i < 6; ++i)
                    parent[i] = moneyOf(ds, kPriceFields[i]);
                ds.SetRecNo(recNo);
                const Currency factor = listFactor(moneyOf(ds, "DescLista"));
                const Currency step = moneyOf(ds, "Redondeo");
                ds.Edit();
                for (int i = 0; i < 6; ++i)
                    if (TField* f = ds.FindField(QLatin1String(kPriceFields[i])))
                        f->SetAsCurrency(dependentPrice(parent[i], factor, step));
                ds.Post();
            }
            ds.SetRecNo(recNo);
        }
        ds.Next();
    }
}

void applyListDiscount(TClientDataSet& AItem, Currency ADescuento)
{
    if (ADescuento == Currency())
        return;
    for (const char* name : kPriceFields)
        if (TField* f = AItem.FindField(QLatin1String(name)); f && !f->IsNull())
            f->SetAsCurrency(discountedItemPrice(f->AsCurrency(), ADescuento));
}

Currency minimumPercent(Currency APercent)
{
    return std::clamp(APercent, Currency(), Currency::fromInt(100));
}

Currency minimumPrice(Currency APrice, Currency APercent)
{
    return Currency::mulDiv(APrice, APercent, Currency::fromInt(100), 0, kHalfEven);
}

void updateMinimumPrices(TClientDataSet& AItem, bool AConIva)
{
    if (AItem.State() != dsEdit && AItem.State() != dsInsert)
        return;
    static constexpr const char* kMinimos[] = {"PrecioMinCalc", "PrecioMin1Calc", "PrecioMin2Calc"};
    static constexpr const char* kSinIva[] = {"Precio", "Precio1", "Precio2"};
    static constexpr const char* kConIva[] = {"PrecioIVA", "PrecioIVA1", "PrecioIVA2"};
    for (const char* name : kMinimos)
        if (TField* f = AItem.FindField(QLatin1String(name)))
            f->SetAsCurrency(Currency());
    TField* porcentaje = AItem.FindField(QStringLiteral("PrecioMin"));
    if (!porcentaje)
        return;
    const Currency pct = minimumPercent(porcentaje->IsNull() ? Currency() : porcentaje->AsCurrency());
    if (porcentaje->IsNull() || porcentaje->AsCurrency() != pct)
        porcentaje->SetAsCurrency(pct);
    if (pct == Currency())
        return;
    for (int i = 0; i < 3; ++i)
        if (TField* f = AItem.FindField(QLatin1String(kMinimos[i])))
            f->SetAsCurrency(minimumPrice(moneyOf(AItem, AConIva ? kConIva[i] : kSinIva[i]), pct));
}

} // namespace PriceMath
