#include "framework/formfoundation/documents/DocKey.h"

#include "platform/data/ClientDataSet.h"

namespace {

qint64 wholeNumber(const QString& AText)
{
    bool ok = false;
    const qint64 v = AText.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

} // namespace

QString DocKey::typePart(const QString& AText)
{
    const int dash = AText.indexOf(QLatin1Char('-'));
    return dash < 0 ? QString() : AText.left(dash);
}

QString DocKey::numberPart(const QString& AText)
{
    const int dash = AText.indexOf(QLatin1Char('-'));
    return dash < 0 ? AText : AText.mid(dash + 1);
}

DocKey DocKey::parse(const QString& AText)
{
    DocKey key{typePart(AText)};
    const QString rest = numberPart(AText);
    const int second = rest.indexOf(QLatin1Char('-'));
    if (second >= 0) {
        key.cuotaNro = int(wholeNumber(rest.mid(second + 1)));
        key.documento = wholeNumber(rest.left(second));
    } else {
        key.documento = wholeNumber(rest);
    }
    return key;
}

DocKey DocKey::parseTypeAndNumber(const QString& AText)
{
    return {typePart(AText), wholeNumber(numberPart(AText))};
}

QString DocKey::text(int AMaxLength) const
{
    if (isEmpty())
        return QString();
    QString out = tipoDocId + QLatin1Char('-') + QString::number(documento);
    if (cuotaNro > 0)
        out += QLatin1Char('-') + QString::number(cuotaNro);
    return AMaxLength > 0 ? out.left(AMaxLength) : out;
}

DocKey DocKey::ofRow(const TClientDataSet& ARows, const QString& ATipo, const QString& ADocumento, const QString& ACuota)
{
    DocKey key;
    if (!ARows.Active() || ARows.IsEmpty())
        return key;
    if (const TField* tipo = ARows.FindField(ATipo))
        key.tipoDocId = tipo->AsString();
    if (const TField* numero = ARows.FindField(ADocumento); numero && !numero->IsNull())
        key.documento = numero->AsLargeInt();
    if (const TField* cuota = ACuota.isEmpty() ? nullptr : ARows.FindField(ACuota); cuota && !cuota->IsNull())
        key.cuotaNro = cuota->AsInteger();
    return key;
}
