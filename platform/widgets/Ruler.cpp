#include "platform/widgets/Ruler.h"

#include <QPainter>

#include <cmath>

Ruler::Ruler(QWidget* AParent, Qt::Orientation AOrientation) : QWidget(AParent), m_orientation(AOrientation)
{
    setObjectName(AOrientation == Qt::Horizontal ? QStringLiteral("rlHorizontal") : QStringLiteral("rlVertical"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

Ruler::Style Ruler::centimetres(int ADivisions)
{
    Style s;
    s.Unit = Units::Centimetres;
    s.Divisions = ADivisions;
    s.Size = 14;
    s.MinorTick = 2;
    s.HalfTick = 4;
    s.MajorTick = 4;
    s.Background = Qt::white;
    s.TickColor = QColor(175, 175, 255);
    s.FontColor = QColor(0, 51, 153);
    return s;
}

void Ruler::setStyle(const Style& AStyle)
{
    m_style = AStyle;
    m_style.Divisions = std::max(1, m_style.Divisions);
    update();
}

void Ruler::setScale(double AScale)
{
    if (!std::isfinite(AScale) || AScale <= 0)
        return;
    m_scale = AScale;
    update();
}

void Ruler::setIndicator(std::optional<double> APos)
{
    if (APos == m_indicator)
        return;
    m_indicator = APos;
    update();
}

void Ruler::placeAlong(const QRect& AViewport, Ruler& AHorizontal, Ruler& AVertical)
{
    const int top = AHorizontal.style().Size;
    const int left = AVertical.style().Size;
    AHorizontal.setGeometry(AViewport.left(), AViewport.top() - top, AViewport.width(), top);
    AVertical.setGeometry(AViewport.left() - left, AViewport.top(), left, AViewport.height());
}

double Ruler::unitLength(Units AUnit)
{
    switch (AUnit) {
    case Units::Centimetres: return 96.0 / 2.54;
    case Units::Millimetres: return 96.0 / 25.4;
    case Units::Inches: return 96.0;
    case Units::Pixels: break;
    }
    return 100.0;
}

std::vector<Ruler::Tick> Ruler::ticks() const
{
    std::vector<Tick> out;
    const double origin = OnGetOrigin ? OnGetOrigin() : 0.0;
    const double length = m_orientation == Qt::Horizontal ? width() : height();
    const double unit = unitLength(m_style.Unit) * m_scale;
    if (!std::isfinite(origin) || unit <= 0)
        return out;
    // Divisions closer than 3 pixels are left out, and the numbers spaced to stay apart.
    const int divisions = unit / m_style.Divisions >= 3 ? m_style.Divisions : 1;
    const long long labelEvery = std::max(1LL, static_cast<long long>(std::ceil(24.0 / unit)));
    const double step = unit / divisions;
    const long long first = std::max(0LL, static_cast<long long>(std::ceil(-origin / step)));
    for (long long i = first;; ++i) {
        const double at = origin + i * step;
        if (at >= length)
            break;
        Tick t;
        t.Pos = at;
        if (i % divisions == 0) {
            const long long n = i / divisions;
            t.Length = m_style.MajorTick;
            if (n > 0 && n % labelEvery == 0)
                t.Label = QString::number(m_style.Unit == Units::Pixels ? n * 100 : n);
        } else if (divisions % 2 == 0 && i % divisions == divisions / 2 && m_style.HalfTick > 0) {
            t.Length = m_style.HalfTick;
        } else {
            t.Length = m_style.MinorTick;
        }
        out.push_back(t);
    }
    return out;
}

void Ruler::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const auto colour = [this](const QColor& AOwn, QPalette::ColorRole ARole) {
        return AOwn.isValid() ? AOwn : palette().color(ARole);
    };
    p.fillRect(rect(), colour(m_style.Background, QPalette::Button));
    const QColor tickColour = colour(m_style.TickColor, QPalette::ButtonText);
    const QColor fontColour = colour(m_style.FontColor, QPalette::ButtonText);
    const bool across = m_orientation == Qt::Horizontal;
    const int depth = across ? height() : width();
    QFont small = font();
    small.setPointSize(std::max(1, m_style.FontPointSize));
    p.setFont(small);
    const int baseline = std::min(depth, p.fontMetrics().ascent() + 1);
    for (const Tick& t : ticks()) {
        const int at = static_cast<int>(std::lround(t.Pos));
        p.setPen(tickColour);
        if (across)
            p.drawLine(at, depth - t.Length, at, depth);
        else
            p.drawLine(depth - t.Length, at, depth, at);
        if (t.Label.isEmpty())
            continue;
        p.setPen(fontColour);
        if (across)
            p.drawText(at + 2, baseline, t.Label);
        else
            p.drawText(1, at - 2, t.Label);
    }
    if (m_indicator) {
        const int at = static_cast<int>(std::lround(*m_indicator));
        p.setPen(fontColour);
        if (across)
            p.drawLine(at, 0, at, depth);
        else
            p.drawLine(0, at, depth, at);
    }
}
