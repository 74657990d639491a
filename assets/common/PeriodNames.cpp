#include "assets/common/PeriodNames.h"

#include "framework/formfoundation/reports/ReportParams.h"

#include <QStringList>

namespace AssetPeriods {

QString periodName(const QString& APeriodo)
{
    const QString text = APeriodo.trimmed();
    if (text.size() != 6)
        return text;
    for (const QChar c : text)
        if (!c.isDigit())
            return text;
    const int mes = text.mid(4, 2).toInt();
    static const QStringList meses = ReportParams::monthNames();
    if (mes < 1 || mes > meses.size())
        return text;
    return meses.at(mes - 1).toUpper() + QStringLiteral(" DE ") + text.left(4);
}

QString periodName(qint64 APeriodo)
{
    return periodName(QString::number(APeriodo));
}

} // namespace AssetPeriods
