#include "health/accountingexport/TnsFiles.h"

#include "framework/clientruntime/ShellUnt.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/AnsiText.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/PrivateFile.h"

namespace TnsFiles {

namespace {

const QString kSubFolder = QStringLiteral("InterfaceContable");
const QChar kTab = QLatin1Char('\t');

QString text(TClientDataSet& ARows, const char* AField)
{
    TField* f = ARows.FindField(QLatin1String(AField));
    return f ? f->AsString() : QString();
}

Currency amount(TClientDataSet& ARows, const char* AField)
{
    TField* f = ARows.FindField(QLatin1String(AField));
    return f && !f->IsNull() ? f->AsCurrency() : Currency();
}

void setAmount(TClientDataSet& ARows, const char* AField, Currency AValue)
{
    if (TField* f = ARows.FindField(QLatin1String(AField)))
        f->SetAsCurrency(AValue);
}

QString whole(Currency AValue)
{
    return FormatCurr(QStringLiteral("0"), AValue);
}

QString percent(Currency AValue)
{
    return FormatCurr(QStringLiteral("0.0000"), AValue);
}

QString invoiceNumber(TClientDataSet& ARows)
{
    TField* f = ARows.FindField(QStringLiteral("Documento"));
    return f ? QString::number(f->AsLargeInt()) : QString();
}

// Rows from the current one to the end; the error part of a line when there is one.
QString errorPart(TClientDataSet& ARows)
{
    const QString error = text(ARows, "msgError");
    return error.isEmpty() ? QString() : QStringLiteral("  => ") + error;
}

} // namespace

QString folder()
{
    return PrivateFile::makeFolder(GetTempDirectory() + kSubFolder);
}

QString saveBody(const QByteArray& ABytes, const QString& AName, const QString& AExtension)
{
    return ServerFiles::saveAsNew(ABytes, kSubFolder, AName, AExtension);
}

QString saveLines(const QStringList& ALines, const QString& AName, const QString& AExtension)
{
    return saveBody(AnsiText::linesToAnsiText(ALines), AName, AExtension);
}

QStringList loadLog(TClientDataSet& AResult)
{
    QStringList lines;
    const bool hasInsurer = AResult.FindField(QStringLiteral("NombreFdo")) != nullptr;
    for (; !AResult.Eof(); AResult.Next()) {
        const QString insurer = hasInsurer ? text(AResult, "NombreFdo") : QStringLiteral("** ENTIDAD NO ESPECIFICADA **");
        lines << text(AResult, "TipoDocId") + QLatin1Char('-') + text(AResult, "Documento") + kTab +
                     FormatCurr(QStringLiteral("0.00"), amount(AResult, "ValorEPS")) + kTab + insurer + kTab +
                     errorPart(AResult);
    }
    return lines;
}

QStringList plainLoadLog(TClientDataSet& AResult)
{
    QStringList lines;
    for (; !AResult.Eof(); AResult.Next())
        lines << text(AResult, "TipoDocId") + QStringLiteral(" - ") + text(AResult, "Documento") +
                     QStringLiteral("  Valor: ") + FormatCurr(QStringLiteral("#,##0.00"), amount(AResult, "ValorEPS")) +
                     errorPart(AResult);
    return lines;
}

QList<Summary> spreadTotals(TClientDataSet& ATotales)
{
    QList<Summary> out;
    if (!ATotales.Active())
        return out;
    const Currency hundred = Currency::fromInt(100);
    ATotales.SetIndexFieldNames(QStringLiteral("NombreFdo;TipoDocId;Documento;Proyecto"));
    ATotales.First();
    while (!ATotales.Eof()) {
        Summary summary;
        summary.insurer = text(ATotales, "NombreFdo");
        summary.lines << QStringList{QStringLiteral("EPS"), QStringLiteral("IPS"), QStringLiteral("REGLA 3 100%"),
                                     QStringLiteral("FACTURADO"), QStringLiteral("VLR RIPS"),
                                     QString::fromUtf8("MARGEN CONTRATACIÓN")}
                                 .join(kTab);
        while (!ATotales.Eof() && text(ATotales, "NombreFdo") == summary.insurer) {
            const QString type = text(ATotales, "TipoDocId");
            const QString number = invoiceNumber(ATotales);
            const auto sameInvoice = [&] {
                return text(ATotales, "NombreFdo") == summary.insurer && text(ATotales, "TipoDocId") == type &&
                       invoiceNumber(ATotales) == number;
            };
            // First pass: the services of the invoice and its billed value (its last line's).
            const int first = ATotales.RecNo();
            int last = first;
            Currency services;
            Currency billed;
            for (; !ATotales.Eof() && sameInvoice(); ATotales.Next()) {
                services += amount(ATotales, "Servicio");
                billed = amount(ATotales, "Facturado");
                last = ATotales.RecNo();
            }
            // Second pass: each line's share, the last one taking what is left.
            Currency leftPercent = hundred;
            Currency leftBilled = billed;
            Currency totalBilled, totalServices, totalMargin;
            QString prefix = summary.insurer + QStringLiteral("  ") + type + QLatin1Char('-') + number;
            for (int rec = first; rec <= last; ++rec) {
                ATotales.SetRecNo(rec);
                const Currency service = amount(ATotales, "Servicio");
                const Currency share =
                    services == Currency() ? Currency()
                                           : Currency::mulDiv(service, hundred, services, 4, Currency::Rounding::HalfEven);
                Currency part = Currency::mulDiv(billed, share, hundred, 0, Currency::Rounding::HalfEven);
                leftBilled -= part;
                leftPercent -= share;
                Currency pct = share;
                if (rec == last) {
                    part += leftBilled;
                    pct += leftPercent;
                }
                const Currency margin = part - service;
                ATotales.Edit();
                setAmount(ATotales, "Porcentaje", pct);
                setAmount(ATotales, "Facturado", part);
                setAmount(ATotales, "Utilidad", margin);
                ATotales.Post();
                totalBilled += part;
                totalServices += service;
                totalMargin += margin;
                summary.lines << prefix + kTab + text(ATotales, "NombreSede") + kTab + percent(pct) + kTab + whole(part) +
                                     kTab + whole(service) + kTab + whole(margin);
                prefix.clear();
            }
            summary.lines << QString() + kTab + QString() + kTab + percent(hundred) + kTab + whole(totalBilled) + kTab +
                                 whole(totalServices) + kTab + whole(totalMargin);
            summary.lines << QString() << QString();
            ATotales.SetRecNo(last);
            ATotales.Next();
        }
        out << summary;
    }
    return out;
}

QStringList writeSummaries(TClientDataSet& ATotales)
{
    folder();
    QStringList files;
    for (const Summary& s : spreadTotals(ATotales))
        files << saveLines(s.lines, QStringLiteral("Resumen_") + s.insurer);
    return files;
}

} // namespace TnsFiles
