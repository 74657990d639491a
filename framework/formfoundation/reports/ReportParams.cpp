#include "framework/formfoundation/reports/ReportParams.h"

namespace ReportParams {

QString rangeEnd(const QString& AFrom, const QString& ATo)
{
    return (ATo.isEmpty() ? AFrom : ATo) + kRangeTail;
}

DateRange presetRange(DatePreset APreset, const QDate& AToday)
{
    const QDate firstOfMonth(AToday.year(), AToday.month(), 1);
    switch (APreset) {
    case DatePreset::None:
        return {};
    case DatePreset::CurrentMonth:
        return {firstOfMonth, AToday};
    case DatePreset::Today:
        return {AToday, AToday};
    case DatePreset::LastWeek:
        return {AToday.addDays(-7), AToday};
    case DatePreset::PreviousMonth: {
        const QDate first = firstOfMonth.addMonths(-1);
        return {first, first.addMonths(1).addDays(-1)};
    }
    case DatePreset::LastYear:
        return {AToday.addYears(-1), AToday};
    case DatePreset::NextWeek:
        return {AToday, AToday.addDays(7)};
    case DatePreset::NextMonth:
        return {AToday, AToday.addDays(30)};
    case DatePreset::Tomorrow:
        return {AToday.addDays(1), AToday.addDays(1)};
    case DatePreset::Yesterday:
        return {AToday.addDays(-1), AToday};
    case DatePreset::PreviousYear:
        return {QDate(AToday.year() - 1, 1, 1), QDate(AToday.year() - 1, 12, 31)};
    case DatePreset::Last30Days:
        return {AToday.addDays(-30), AToday};
    case DatePreset::CurrentYear:
        return {QDate(AToday.year(), 1, 1), AToday};
    }
    return {};
}

GroupingLevel nextGroupingLevel(const QStringList& AItems, int AChosen)
{
    GroupingLevel next;
    for (int i = 0; i < AItems.size(); ++i)
        if (i == 0 || i != AChosen)
            next.items << AItems.at(i);
    next.enabled = AChosen > 0 && AChosen < AItems.size();
    return next;
}

QList<GroupingChoice> classificationGroupings(const QStringList& AClassNames)
{
    QList<GroupingChoice> out{{QString(), QStringLiteral("Sin Agrupar")},
                              {QStringLiteral("GrupoId"), QStringLiteral("Grupo de Artículos")}};
    for (int n = 1; n <= AClassNames.size(); ++n)
        if (!AClassNames.at(n - 1).isEmpty())
            out << GroupingChoice{QStringLiteral("CodigoAlt") + QString::number(n), AClassNames.at(n - 1)};
    return out;
}

ClassificationCaptions classificationCaptions(const QString& AName)
{
    if (AName.isEmpty())
        return {};
    return {AName + QStringLiteral(" I&nicial :"), AName + QStringLiteral(" &Final :"), true};
}

QString fieldRef(const QString& AField, const QString& ADataSet)
{
    return ADataSet + QStringLiteral(".\"") + AField + QLatin1Char('"');
}

QString groupTitle(const QStringList& AFields, const QString& ADataSet, const QString& ASeparator)
{
    QStringList parts;
    for (const QString& f : AFields)
        parts << QLatin1Char('[') + fieldRef(f, ADataSet) + QLatin1Char(']');
    return parts.join(ASeparator);
}

QStringList monthNames()
{
    return {QStringLiteral("Enero"),      QStringLiteral("Febrero"), QStringLiteral("Marzo"),
            QStringLiteral("Abril"),      QStringLiteral("Mayo"),    QStringLiteral("Junio"),
            QStringLiteral("Julio"),      QStringLiteral("Agosto"),  QStringLiteral("Septiembre"),
            QStringLiteral("Octubre"),    QStringLiteral("Noviembre"), QStringLiteral("Diciembre")};
}

QString sortOrder(const QStringList& AFields)
{
    QStringList out;
    for (const QString& raw : AFields) {
        const QString f = raw.trimmed();
        if (!f.isEmpty() && !out.contains(f, Qt::CaseInsensitive))
            out << f;
    }
    return out.join(QLatin1Char(';'));
}

QString plainCaption(const QString& ACaption)
{
    QString c = ACaption;
    c.remove(QLatin1Char('&'));
    c = c.trimmed();
    if (c.endsWith(QLatin1Char(':')))
        c.chop(1);
    return c.trimmed();
}

} // namespace ReportParams
