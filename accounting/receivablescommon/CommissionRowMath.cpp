#include "accounting/receivablescommon/CommissionRowMath.h"

#include "platform/data/ClientDataSet.h"

namespace CommissionRowMath {

namespace {

QString text(const TClientDataSet& ARow, const char* AField)
{
    const TField* f = ARow.FindField(QLatin1String(AField));
    return f && !f->IsNull() ? f->AsString() : QString();
}

Currency money(const TClientDataSet& ARow, const char* AField)
{
    const TField* f = ARow.FindField(QLatin1String(AField));
    return f && !f->IsNull() ? f->AsCurrency() : Currency();
}

QDateTime moment(const TClientDataSet& ARow, const char* AField)
{
    const TField* f = ARow.FindField(QLatin1String(AField));
    return f && !f->IsNull() ? f->AsDateTime() : QDateTime();
}

void setMoney(TClientDataSet& ARow, const char* AField, const Currency& AValue)
{
    if (TField* f = ARow.FindField(QLatin1String(AField)))
        f->SetAsCurrency(AValue);
}

void setText(TClientDataSet& ARow, const char* AField, const QString& AValue)
{
    if (TField* f = ARow.FindField(QLatin1String(AField)))
        f->SetAsString(AValue);
}

void numbers(TClientDataSet& ARow)
{
    setText(ARow, "NroRecibo", text(ARow, "TipoDocId") + QLatin1Char('-') + text(ARow, "Documento"));
}

} // namespace

Currency daysBetween(const QDateTime& AFrom, const QDateTime& ATo)
{
    if (!AFrom.isValid() || !ATo.isValid())
        return {};
    return Currency::mulDiv(Currency::fromInt(AFrom.secsTo(ATo)), Currency::fromInt(1), Currency::fromInt(86400), 4,
                            Currency::Rounding::HalfEven);
}

Currency percentOf(const Currency& AAmount, const Currency& APercent)
{
    return Currency::mulDiv(AAmount, APercent, Currency::fromInt(100), 4, Currency::Rounding::HalfEven);
}

void applyPaidInvoice(TClientDataSet& ARow, const Currency& APercent)
{
    numbers(ARow);
    setMoney(ARow, "DiasPago", daysBetween(moment(ARow, "FechaDoc"), moment(ARow, "FechaPago")));
    setMoney(ARow, "PorcentajeRep", APercent);
    const Currency subTotal = money(ARow, "SubTotal");
    const Currency comision = percentOf(subTotal, APercent);
    setMoney(ARow, "ValcomPorcentaje", comision);
    setMoney(ARow, "ValorComSinDev", percentOf(subTotal - money(ARow, "Notas"), APercent));
    if (text(ARow, "Alcance") != QLatin1String("DV"))
        return;
    for (const char* f : {"SubTotal", "TotalFac", "TotalPag", "ValorCon", "ValorComVen", "ValorComPrd", "ValorComGrp"})
        setMoney(ARow, f, -money(ARow, f));
    setMoney(ARow, "ValcomPorcentaje", -comision);
}

void applyCollection(TClientDataSet& ARow)
{
    numbers(ARow);
    setText(ARow, "DocumentoNro", text(ARow, "TipoDocAf") + QLatin1Char('-') + text(ARow, "DocumentoAf"));
    setMoney(ARow, "DiasPago", daysBetween(moment(ARow, "FechaVenta"), moment(ARow, "FechaDoc")));
}

} // namespace CommissionRowMath
