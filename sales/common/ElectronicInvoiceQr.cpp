#include "sales/common/ElectronicInvoiceQr.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/documents/EInvoiceSteps.h"
#include "platform/data/ClientDataSet.h"

#include <QStringList>

QString ElectronicInvoiceQr::amount(Currency AValue)
{
    const int64_t cents = AValue.roundTo(2, Currency::Rounding::HalfAwayFromZero).raw() / 100;
    const bool negative = cents < 0;
    const uint64_t a = negative ? uint64_t(-(cents + 1)) + 1 : uint64_t(cents);
    return (negative ? QStringLiteral("-") : QString()) + QString::number(a / 100) + QLatin1Char('.') +
           QString::number(a % 100).rightJustified(2, QLatin1Char('0'));
}

QString ElectronicInvoiceQr::text(const Fields& AFields, const QString& AHost)
{
    const QString fecha =
        AFields.fechaFirma.isValid() ? AFields.fechaFirma.toString(QStringLiteral("yyyyMMddHHmmss")) : QString();
    const QStringList lines{
        QStringLiteral("NumFac:") + AFields.tipoDocId + QString::number(AFields.documento),
        QStringLiteral("FecFac:") + fecha,
        QStringLiteral("NitFac:") + AFields.nitEmpresa,
        QStringLiteral("DocAdq:") + AFields.nitAdquiriente,
        QStringLiteral("ValFac:") + amount(AFields.subTotal),
        QStringLiteral("ValIva:") + amount(AFields.iva),
        QStringLiteral("ValOtroIm:0.00"),
        QStringLiteral("ValFacIm:") + amount(AFields.total),
        QStringLiteral("CUFE:") + AFields.cufe,
        EInvoiceSteps::lookupAddress(AHost, AFields.cufe),
    };
    return lines.join(QStringLiteral("\r\n"));
}

ElectronicInvoiceQr::Fields ElectronicInvoiceQr::fieldsOf(TClientDataSet& AHeader, TClientDataSet& ACompany)
{
    const auto text = [](TClientDataSet& ds, const char* name) {
        return FormHelpers::fieldText(&ds, QString::fromLatin1(name));
    };
    const auto money = [&AHeader](const char* name) { return FormHelpers::fieldMoney(&AHeader, QString::fromLatin1(name)); };
    Fields f;
    f.tipoDocId = text(AHeader, "TipoDocId");
    f.documento = FormHelpers::fieldLargeInt(&AHeader, QStringLiteral("Documento"));
    if (const TField* firma = AHeader.Active() && !AHeader.IsEmpty() ? AHeader.FindField(QStringLiteral("FechaFirma")) : nullptr;
        firma && !firma->IsNull())
        f.fechaFirma = firma->AsDateTime();
    f.nitEmpresa = text(ACompany, "NumeroNit");
    f.nitAdquiriente = text(AHeader, "NumeroNit");
    f.subTotal = money("SubTotalMon");
    f.iva = money("TotalIvaMon");
    f.total = money("TotalFacMon");
    f.cufe = text(AHeader, "CUFE");
    return f;
}

void ElectronicInvoiceQr::write(TClientDataSet& AHeader, TClientDataSet& ACompany, const QString& AHost)
{
    if (!AHeader.Active() || AHeader.IsEmpty())
        return;
    TField* target = AHeader.FindField(QStringLiteral("CUFEStr"));
    if (!target)
        return;
    const QString qr = text(fieldsOf(AHeader, ACompany), AHost);
    AHeader.Edit();
    target->SetAsString(qr);
    AHeader.Post();
}

QString ElectronicInvoiceQr::lookupHost()
{
    return EInvoiceSteps::lookupHost();
}
