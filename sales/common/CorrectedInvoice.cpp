#include "sales/common/CorrectedInvoice.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/StringList.h"

namespace invoicing {

QList<std::pair<QString, QString>> correctionConcepts(const QString& AAlcance)
{
    if (AAlcance == QLatin1String("DV"))
        return {{QStringLiteral("1"), QStringLiteral("Devolución parcial de los bienes / servicios")},
                {QStringLiteral("2"), QStringLiteral("Anulación de factura electrónica")},
                {QStringLiteral("3"), QStringLiteral("Rebaja o descuento parcial o total")},
                {QStringLiteral("4"), QStringLiteral("Ajuste de precio")},
                {QStringLiteral("5"), QStringLiteral("Descuento comercial por pronto pago")},
                {QStringLiteral("6"), QStringLiteral("Descuento comercial por volumen de ventas")}};
    if (AAlcance == QLatin1String("ND"))
        return {{QStringLiteral("1"), QStringLiteral("Intereses")},
                {QStringLiteral("2"), QStringLiteral("Gastos por cobrar")},
                {QStringLiteral("3"), QStringLiteral("Cambio del valor")},
                {QStringLiteral("4"), QStringLiteral("Otro")}};
    return {};
}

namespace {

QString text(TClientDataSet& ADs, const char* AField)
{
    TField* f = ADs.Active() && !ADs.IsEmpty() ? ADs.FindField(QLatin1String(AField)) : nullptr;
    return f ? f->AsString() : QString();
}

QString dateText(TClientDataSet& ADs, const char* AField)
{
    TField* f = ADs.Active() && !ADs.IsEmpty() ? ADs.FindField(QLatin1String(AField)) : nullptr;
    return f && !f->IsNull() && f->AsDateTime().isValid() && naive::toSerial(f->AsDateTime()) > 0
               ? DateTimeToStr(f->AsDateTime())
               : QString();
}

void put(TClientDataSet& ADs, const char* AField, const QVariant& AValue)
{
    if (TField* f = ADs.FindField(QLatin1String(AField)))
        f->SetValue(AValue);
}

} // namespace

void openCufeDialog(TfrmBase& AOpener, TClientDataSet& ANote, const QString& AReference, const std::function<void()>& AAfter)
{
    const QString tipoAn = text(ANote, "TipoDocAn");
    if (!AReference.trimmed().isEmpty() && tipoAn.isEmpty())
        return;
    StringList lines;
    lines.add(QStringLiteral("TipoDocAn=") + tipoAn);
    lines.add(QStringLiteral("DocumentoAn=") + QString::number(text(ANote, "DocumentoAn").toLongLong()));
    lines.add(QStringLiteral("CufeOt=") + text(ANote, "CufeOt"));
    lines.add(QStringLiteral("FechaIniOt=") + dateText(ANote, "FechaIniOt"));
    lines.add(QStringLiteral("FechaFinOt=") + dateText(ANote, "FechaFinOt"));
    TClientDataSet* note = &ANote;
    FormHelpers::showModalForm(AOpener, QStringLiteral("SALESINVOICES.BPL"), QStringLiteral("TfrmSalesInvoicesCufe"), lines,
                               [note, AAfter](StringList& r) {
                                   if (r.count() == 0)
                                       return;
                                   if (note->State() != dsEdit && note->State() != dsInsert)
                                       note->Edit();
                                   const QString cufe = r.values(QStringLiteral("Cufe"));
                                   if (!cufe.isEmpty())
                                       put(*note, "CufeOt", cufe);
                                   for (const char* name : {"FechaIniOt", "FechaFinOt"}) {
                                       const QString typed = r.values(QLatin1String(name)).trimmed();
                                       QDateTime when;
                                       if (!TryStrToDateTime(typed, when) && !TryStrToDate(typed, when))
                                           when = naive::dateTime(naive::epochOfSerials());   // unreadable: 0
                                       put(*note, name, typed.isEmpty() ? QVariant() : QVariant(when));
                                   }
                                   if (AAfter)
                                       AAfter();
                               });
}

} // namespace invoicing
