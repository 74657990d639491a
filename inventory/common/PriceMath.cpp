#include "inventory/common/PriceMath.h"

#include "platform/data/ClientDataSet.h"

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

} // namespace PriceMath
