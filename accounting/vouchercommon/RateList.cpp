#include "accounting/vouchercommon/RateList.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Formats.h"

#include <algorithm>

namespace RateList {

namespace {

QDate dateOf(const TField* f)
{
    if (!f || f->IsNull())
        return {};
    const QDate d = f->AsDateTime().date();
    return d.isValid() && d > QDate(1899, 12, 30) ? d : QDate();
}

} // namespace

std::vector<Row> rowsOf(const TClientDataSet* ds)
{
    std::vector<Row> rows;
    if (!ds || !ds->Active())
        return rows;
    auto* data = const_cast<TClientDataSet*>(ds);
    const TField* concepto = data->FindField(QStringLiteral("ConceptoId"));
    const TField* tasa = data->FindField(QStringLiteral("TasaImpto"));
    const TField* ini = data->FindField(QStringLiteral("FechaIni"));
    const TField* fin = data->FindField(QStringLiteral("FechaFin"));
    if (!tasa)
        return rows;
    const int keep = data->RecNo();
    for (data->First(); !data->Eof(); data->Next())
        rows.push_back({concepto ? concepto->AsString() : QString(), tasa->AsCurrency(), dateOf(ini), dateOf(fin)});
    if (keep > 0)
        data->SetRecNo(keep);
    return rows;
}

bool appliesTo(const Row& row, const QString& conceptos)
{
    return conceptos.isEmpty() || conceptos.contains(QLatin1Char(';') + row.conceptoId.trimmed() + QLatin1Char(';'));
}

bool inForce(const Row& row, const QDate& fechaDoc)
{
    // A rate starting on the voucher's date is in force that day; no start: always.
    if (!fechaDoc.isValid() || (row.fechaIni.isValid() && row.fechaIni > fechaDoc))
        return false;
    return !row.fechaFin.isValid() || row.fechaFin > fechaDoc;
}

Entries build(std::vector<Row> rows, const Request& request)
{
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.fechaIni < b.fechaIni; });
    Entries r;
    int selection = request.newLine ? 0 : -1;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (!appliesTo(*it, request.conceptos) || !inForce(*it, request.fechaDoc))
            continue;
        r.entries << entryText(it->tasa);
        if (request.match && it->tasa == request.rate)
            selection = int(r.entries.size()) - 1;
    }
    if (!r.entries.isEmpty())
        r.selected = selection < int(r.entries.size()) ? selection : -1;
    if (request.match && selection == -1) {
        r.entries << entryText(request.rate);
        r.selected = int(r.entries.size()) - 1;
    }
    return r;
}

QString entryText(Currency rate)
{
    return FormatCurr(QStringLiteral("#,##0.0000 %"), rate);
}

Currency entryRate(const QString& entry)
{
    QString digits;
    for (const QChar c : entry)
        if (c.isDigit() || c == QLatin1Char('.'))
            digits += c;
    if (digits.isEmpty())
        return Currency();
    return Currency::fromText(digits.toStdString());
}

} // namespace RateList
