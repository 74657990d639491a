#pragma once
// What the growth-chart tests read of a drawn chart: a series by its name, the reference
// table the curves come from (graficaParams puts curve n of table k at 100 k + n) and the
// curves drawn hidden.
#include "health/carerouteforms/tests/CareRouteFixture.h"
#include "platform/widgets/charts/ChartWidget.h"

namespace careroute {

inline int seriesNamed(ChartWidget* c, const QString& name)
{
    for (int i = 0; i < c->seriesCount(); ++i)
        if (c->seriesName(i) == name)
            return i;
    return -1;
}

inline QString codeOf(ChartWidget* c)
{
    const int zero = seriesNamed(c, QStringLiteral("0"));
    if (zero < 0 || c->seriesPoints(zero).empty())
        return {};
    return QString::fromLatin1(kTablas[int(c->seriesPoints(zero).front().y()) / 100]);
}

inline QStringList hiddenCurves(ChartWidget* c)
{
    QStringList out;
    for (const char* n : {"-3", "-2", "-1", "0", "+1", "+2", "+3"})
        if (!c->isSeriesVisible(seriesNamed(c, QString::fromLatin1(n))))
            out << QString::fromLatin1(n);
    return out;
}

} // namespace careroute
