#include "accounting/vouchercommon/VoucherRules.h"

#include "framework/formfoundation/documents/DocKey.h"
#include "platform/rtl/Formats.h"

namespace VoucherRules {

QString searchEscaped(QString AText)
{
    return AText.replace(QLatin1Char('\''), QStringLiteral("''"));
}

QString searchQuoted(const QString& AText)
{
    return QLatin1Char('\'') + searchEscaped(AText) + QLatin1Char('\'');
}

QString typedDocumentError(const QString& AText, bool AInstalment)
{
    const QString text = AText.trimmed();
    if (text.isEmpty())
        return QString();
    const QString rest = DocKey::numberPart(text);
    const int second = AInstalment ? rest.indexOf(QLatin1Char('-')) : -1;
    bool numberOk = false;
    const qint64 numero = (second >= 0 ? rest.left(second) : rest).trimmed().toLongLong(&numberOk);
    bool instalmentOk = true;
    if (second >= 0) {
        const int cuota = rest.mid(second + 1).trimmed().toInt(&instalmentOk);
        instalmentOk = instalmentOk && cuota >= 0;
    }
    if (numberOk && numero > 0 && instalmentOk)
        return QString();
    return AInstalment ? QStringLiteral("El Documento de Cruce especificado no es válido. Escríbalo como Tipo-Número o "
                                        "Tipo-Número-Cuota (por ejemplo FV-1520 o FV-1520-2)")
                       : QStringLiteral("El Documento de Cruce especificado no es válido. Escríbalo como Tipo-Número "
                                        "(por ejemplo FV-1520)");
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

StringPairs stateItems()
{
    QList<StringPair> items;
    for (const char* code : {"AC", "CE", "AN"})
        items << StringPair{QLatin1String(code), stateName(QLatin1String(code))};
    return items;
}

StringPairs responseItems()
{
    return {{QStringLiteral("100"), QStringLiteral("Firmado")},
            {QStringLiteral("200"), QStringLiteral("Enviado")},
            {QStringLiteral("7200002"), QStringLiteral("Aceptado")},
            {QStringLiteral("150"), QStringLiteral("Rechazado")}};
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
