#include "accounting/vouchercommon/VoucherRules.h"

#include "platform/rtl/Formats.h"

namespace VoucherRules {

namespace {

qint64 wholeNumber(const QString& text)
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

} // namespace

DocumentRef parseDocumentRef(const QString& text)
{
    DocumentRef ref;
    const int dash = text.indexOf(QLatin1Char('-'));
    const QString rest = dash < 0 ? text : text.mid(dash + 1);
    if (dash >= 0)
        ref.tipoDocId = text.left(dash);
    const int second = rest.indexOf(QLatin1Char('-'));
    if (second >= 0) {
        ref.cuotaNro = int(wholeNumber(rest.mid(second + 1)));
        ref.documento = wholeNumber(rest.left(second));
    } else {
        ref.documento = wholeNumber(rest);
    }
    return ref;
}

DocumentRef parseTypeAndNumber(const QString& text)
{
    DocumentRef ref;
    const int dash = text.indexOf(QLatin1Char('-'));
    if (dash >= 0)
        ref.tipoDocId = text.left(dash);
    ref.documento = wholeNumber(dash < 0 ? text : text.mid(dash + 1));
    return ref;
}

QString documentRefText(const QString& tipoDocId, qint64 documento, int cuotaNro, int maxLength)
{
    if (documento <= 0)
        return QString();
    QString text = tipoDocId + QLatin1Char('-') + QString::number(documento);
    if (cuotaNro > 0)
        text += QLatin1Char('-') + QString::number(cuotaNro);
    return maxLength > 0 ? text.left(maxLength) : text;
}

QString stateCaption(const QString& estado)
{
    if (estado == QLatin1String("AC"))
        return QStringLiteral("ABIERTO");
    if (estado == QLatin1String("CE"))
        return QStringLiteral("CERRADO");
    if (estado == QLatin1String("AN"))
        return QStringLiteral("ANULADO");
    return QString();
}

QString stateName(const QString& estado)
{
    const QString caption = stateCaption(estado);
    return caption.isEmpty() ? caption : caption.left(1) + caption.mid(1).toLower();
}

bool originNeedsFll(int origenId)
{
    return origenId == 4 || origenId == 5 || origenId == 6;
}

bool originAllowed(int origenId, bool holdsFll)
{
    return holdsFll || !originNeedsFll(origenId);
}

QStringList bookItems(bool sistemaN)
{
    if (sistemaN)
        return {QStringLiteral("NIIF"), QStringLiteral("FISCAL"), QStringLiteral("NIIF/FISCAL")};
    return {QStringLiteral("PCGA"), QStringLiteral("NIIF"), QStringLiteral("PCGA/NIIF")};
}

int bookIndex(const QString& stored, bool keepsNiif, int itemCount)
{
    bool ok = false;
    int index = stored.trimmed().toInt(&ok);
    if (!ok || index < 0)
        index = keepsNiif ? 2 : 0;
    if (itemCount > 0 && index >= itemCount)
        index = itemCount - 1;
    return index;
}

BookColumns bookColumns(int index, bool foreignCurrency)
{
    BookColumns c;
    c.main = index == 0 || index == 2;
    c.second = index == 1 || index == 2;
    c.company = c.main && foreignCurrency;
    return c;
}

TotalsLook totalsLook(Currency debitos, Currency creditos, Currency debitoMon, Currency creditoMon)
{
    TotalsLook look;
    look.balanced = debitoMon == creditoMon;
    look.color = look.balanced ? kBalancedColor : kUnbalancedColor;
    look.difference = FormatCurr(kDifferenceFormat, debitos - creditos);
    look.differenceMon = FormatCurr(kDifferenceFormat, debitoMon - creditoMon);
    return look;
}

} // namespace VoucherRules
