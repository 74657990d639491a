#include "health/common/InvoiceHeader.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "health/common/AgeMath.h"
#include "platform/rtl/DateTimeUtil.h"

#include <utility>

namespace InvoiceHeader {

namespace {

TField* field(TClientDataSet& ds, const char* name)
{
    return ds.FindField(QString::fromLatin1(name));
}

} // namespace

QList<TFieldDef> extraFields()
{
    return {{QStringLiteral("Edad"), ftString, 30},       {QStringLiteral("SexoCalc"), ftString, 20},
            {QStringLiteral("EdadAA"), ftInteger},        {QStringLiteral("EdadMM"), ftInteger},
            {QStringLiteral("EdadDD"), ftInteger},        {QStringLiteral("CufeStr"), ftString, 1024},
            {QStringLiteral("DiscapacidadCalc"), ftString, 50}};
}

void tbFacturaAfterOpen(TClientDataSet& ds)
{
    if (!field(ds, "ValorTOT"))
        return;
    for (const char* name : {"ValorTOT", "ValorEPS", "ValorCGO", "ValorIPS", "ValorOFR", "ValorUSR"})
        if (TField* f = field(ds, name))
            f->SetDisplayFormat(QStringLiteral("#,##0.00"));
}

void fillComputed(TClientDataSet& ds, QDateTime& AReferenceDate)
{
    if (TField* fecha = field(ds, "FechaDoc"))
        AReferenceDate = fecha->IsNull() ? naive::fromSerial(0) : fecha->AsDateTime();
    if (TField* edad = field(ds, "Edad")) {
        TField* nac = field(ds, "FechaNac");
        const QDateTime birth = nac && !nac->IsNull() ? nac->AsDateTime() : QDateTime();
        if (birth.isValid() && naive::toSerial(birth) > 0) {
            edad->SetAsString(AgeMath::ageText(birth, AReferenceDate, AgeMath::AgeFormat::YearsMonthsDays));
            if (birth <= AReferenceDate) {
                const AgeMath::Age age = AgeMath::calendarAge(birth, AReferenceDate);
                const std::pair<const char*, int> parts[] = {{"EdadAA", age.years}, {"EdadMM", age.months}, {"EdadDD", age.days}};
                for (const auto& [name, value] : parts)
                    if (TField* f = field(ds, name))
                        f->SetAsInteger(value);
            }
        }
        if (TField* sexo = field(ds, "SexoCalc")) {
            TField* mf = field(ds, "SexoMF");
            const QString sexoMF = mf ? mf->AsString() : QString();
            sexo->SetAsString(sexoMF == QLatin1String("M")   ? QStringLiteral("Masculino")
                              : sexoMF == QLatin1String("F") ? QStringLiteral("Femenino")
                                                             : QString());
        }
    }
    if (TField* disc = field(ds, "DiscapacidadCalc"); disc && field(ds, "DiscFisica")) {
        static const std::pair<const char*, const char*> kFlags[] = {
            {"DiscFisica", "Física,"}, {"DiscSensor", " Sensorial,"}, {"DiscIntelect", " Intelectual,"},
            {"DiscPsiquica", " Psíquica,"}};
        QString value;
        // Read while the row is being posted: the row in the buffer.
        for (const auto& [flag, name] : kFlags)
            if (TField* f = field(ds, flag); f && f->AsString() == QLatin1String("S"))
                value += QString::fromUtf8(name);
        value.chop(1);
        disc->SetAsString(value);
    }
}

void loadPrint(TTCPClient& AConn, const PrintTables& t, const QString& ATipoDocId, qint64 ADocumento)
{
    for (TClientDataSet* ds : {t.detalle, t.detalleQx})
        if (ds && ds->Active())
            ds->SetIndexFieldNames(QString());
    TTCPClientCall call(AConn, QStringLiteral("getFacturaVentaImprQx"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("TipoDocId"), ATipoDocId);
    call->AddParam(QStringLiteral("Documento"), int64_t(ADocumento));
    // Each table is this invoice's or none: a part the reply leaves out prints empty, never
    // with the rows of the invoice printed before (the designs keep their fields).
    takeReplyRows(call.client(), t.factura, t.beneficiaFld, QStringLiteral("result"), true);
    takeReplyRows(call.client(), t.empresa, nullptr, QStringLiteral("Empresa"), false);
    takeReplyRows(call.client(), t.detalle, nullptr, QStringLiteral("Detalle"), false);
    if (t.facturasM)
        takeReplyRows(call.client(), t.facturasM, nullptr, QStringLiteral("FacturasM"), false);
    takeReplyRows(call.client(), t.detalleQx, nullptr, QStringLiteral("DetalleQx"), false);
    takeReplyRows(call.client(), t.liquida, nullptr, QStringLiteral("Liquida"), false);
}

} // namespace InvoiceHeader
