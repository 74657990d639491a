#include "platform/rtl/QuotedCodes.h"

#include "platform/rtl/Exceptions.h"

QString quotedCodes(const QStringList& AValues, CodeListShape AShape)
{
    if (AValues.isEmpty())
        return QString();
    QStringList items;
    items.reserve(AValues.size());
    for (const QString& v : AValues) {
        if (AShape == CodeListShape::Plain)
            items << v;
        else
            items << QLatin1Char('\'') + QString(v).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    }
    const QString list = items.join(QLatin1Char(','));
    return AShape == CodeListShape::InParentheses ? QLatin1Char('(') + list + QLatin1Char(')') : list;
}

QString quotedCodes(const QStringList& AValues, CodeListShape AShape, int AMaxLength, const QString& ACaption)
{
    QString text = quotedCodes(AValues, AShape);
    if (AMaxLength > 0 && text.size() > AMaxLength)
        throw AppError(tooManyItemsText(ACaption));
    return text;
}

QString tooManyItemsText(const QString& ACaption)
{
    return QStringLiteral("Ha seleccionado demasiados elementos en %1. Seleccione menos, o ninguno para incluirlos todos.")
        .arg(ACaption);
}
