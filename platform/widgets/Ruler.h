#pragma once
// A ruler along the top or the left of a scrolled view (the form designer's surface, the
// diagram canvas): a numbered mark every unit, the unit split into divisions (a longer
// mark at the half when the divisions are even), drawn from where the owner says the
// document's 0 lies, at the owner's scale, and a mark where the mouse is (the cross
// indicator). Lengths are in the document's units: pixels at 96 per inch.
#include <QColor>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class Ruler : public QWidget {
    Q_OBJECT
public:
    // Pixels: a numbered mark every 100 pixels (numbered in pixels); the others every
    // centimetre, millimetre or inch, numbered 1, 2, 3 ...
    enum class Units { Pixels, Centimetres, Millimetres, Inches };

    struct Style {
        Units Unit = Units::Pixels;
        int Divisions = 10;
        int Size = 18;        // across the ruler, in pixels
        int MinorTick = 4;    // the divisions' marks
        int HalfTick = 9;     // the half unit's mark (even divisions only; 0: none)
        int MajorTick = 18;   // the numbered marks
        // Invalid colours: the widget's palette (button and button text).
        QColor Background{};
        QColor TickColor{};
        QColor FontColor{};
        int FontPointSize = 6;
    };

    struct Tick {
        double Pos = 0;   // along the ruler, in its own pixels
        int Length = 0;
        QString Label{};  // empty: none
        bool operator==(const Tick&) const = default;
    };

    Ruler(QWidget* AParent, Qt::Orientation AOrientation);

    // The canvases' rulers in centimetres: 14 pixels across on white, marks of 2 (4 at the
    // half and the whole centimetre) in a light blue, the numbers in a dark blue.
    static Style centimetres(int ADivisions);

    Qt::Orientation orientation() const { return m_orientation; }
    const Style& style() const { return m_style; }
    void setStyle(const Style& AStyle);

    // Where the document's 0 lies along the ruler, asked at each painting (the owner's
    // scrolling moves it).
    std::function<double()> OnGetOrigin;
    // Ruler pixels per document unit (the owner's zoom).
    double scale() const { return m_scale; }
    void setScale(double AScale);

    // The length of one numbered unit in document units.
    static double unitLength(Units AUnit);
    // The marks that show along the ruler's current length, first to last; nothing
    // before the document's 0.
    std::vector<Tick> ticks() const;

    // The mouse's position along the ruler (none: not over the view).
    std::optional<double> indicator() const { return m_indicator; }
    void setIndicator(std::optional<double> APos);

    // Both rulers along the top and the left of a scrolled view's viewport (its geometry
    // in the view; the view leaves them room with its viewport margins).
    static void placeAlong(const QRect& AViewport, Ruler& AHorizontal, Ruler& AVertical);

protected:
    void paintEvent(QPaintEvent* AEvent) override;

private:
    Qt::Orientation m_orientation;
    Style m_style;
    double m_scale = 1.0;
    std::optional<double> m_indicator;
};
