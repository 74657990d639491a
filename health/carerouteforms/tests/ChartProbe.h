#pragma once
// What the growth-chart tests read of a drawn chart: a series by its name, the reference
// table the curves come from (graficaParams puts curve n of table k at 100 k + n) and the
// curves drawn hidden.
#include "health/carerouteforms/tests/CareRouteFixture.h"
#include "platform/report/Report.h"
#include "platform/widgets/charts/ChartWidget.h"

#include <QImage>

#include <map>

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

// The chart pictures a report holds when it is previewed.
struct ChartPictureUi : report::RecordingReportUi {
    std::map<QString, QImage> pictures;
    void preview(report::Report& r) override
    {
        for (const char* name : {"chartPeso", "chartTalla", "chartPesoTalla", "chartIMC", "chartCefalico"})
            pictures[QString::fromLatin1(name)] = r.picture(QString::fromLatin1(name));
        RecordingReportUi::preview(r);
    }
};

// Whether a picture has anything drawn on it (not one colour all over).
inline bool drawn(const QImage& picture)
{
    if (picture.isNull())
        return false;
    const QRgb first = picture.pixel(0, 0);
    for (int y = 0; y < picture.height(); y += 3)
        for (int x = 0; x < picture.width(); x += 3)
            if (picture.pixel(x, y) != first)
                return true;
    return false;
}

} // namespace careroute
