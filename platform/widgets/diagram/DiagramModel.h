#pragma once
// A diagram as the family maps, the process designer and the menu diagrams keep it:
// shapes, connectors between shapes (or with free ends), and free labels; saved in a
// versioned file of our own that a damaged or foreign file cannot get past.
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

namespace diagram {

enum class ShapeKind { Rectangle, RoundedRectangle, Ellipse, Diamond, Triangle, Text };
enum class LineStyle { Solid, Dashed, Dotted, DashDot, DashDotDot };
// Where a shape's text sits across (Near = left) and down (Near = top) its box.
enum class TextAlign { Near, Center, Far };
// The end of a connector: nothing, an open "V", a filled triangle, a diamond, a circle,
// a square.
enum class ArrowKind { None, Open, Filled, Diamond, Circle, Rectangle };

struct ShapeFont {
    QString Family{};   // empty: the view's own
    int Size = 9;     // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    QColor Color = Qt::black;
    bool operator==(const ShapeFont&) const = default;
};

// How a shape of the process designer looks beyond its fill and outline: fill pattern,
// gradient, shadow, turn, text turn and margin, and what a designer keeps about it (its
// kind code, its restriction flags, whether connectors may join it).
struct ShapeLook {
    int Tag = 0;             // the owner's kind code of the shape
    double Angle = 0;        // degrees the shape is turned
    int Transparency = 0;    // 0 to 100 %
    int FillStyle = 0;       // 0 solid, 1 none, 2 horizontal, 3 vertical, 4 / diagonal, 5 \ diagonal, 6 cross, 7 diagonal cross
    bool Gradient = false;
    QColor GradientStart = Qt::white;
    QColor GradientEnd = Qt::white;
    int GradientDirection = 0;   // 0 top-bottom ... 13 (the designer's list)
    bool Shadow = false;
    QColor ShadowColor = Qt::gray;
    int ShadowDx = 0;
    int ShadowDy = 0;
    int ShadowTransparency = 0;
    double TextAngle = 0;
    int TextMargin = 0;
    bool LinkPoints = true;      // connectors may join the shape
    quint32 Restrictions = 0;    // the designer's flags, bit n = flag n
    double MinWidth = 0;
    double MinHeight = 0;
    // Arrow shapes: a chevron's shaft length and width (% of the box); 0 for other shapes.
    double ShaftLength = 0;
    double ShaftWidth = 0;
    bool operator==(const ShapeLook&) const = default;
};

struct Shape {
    int Id = 0;
    ShapeKind Kind = ShapeKind::Rectangle;
    QRectF Rect{};
    QString Text{};
    QColor Fill = Qt::white;
    QColor Line = Qt::black;
    int LineWidth = 1;
    // What the shape stands for, as the owning form sees it: "Name=Value" lines (a
    // person's id, a step, the program a menu shape opens).
    QString Data{};
    ShapeFont Font{};
    TextAlign HAlign = TextAlign::Center;
    TextAlign VAlign = TextAlign::Center;
    // The picture drawn in the shape, by name (the owner's image list decides which),
    // and where it sits across and down the box. Down, Center puts it above the text when
    // there is one (centred in the box otherwise), Near at the top, Far at the bottom.
    QString ImageName{};
    TextAlign ImageHAlign = TextAlign::Center;
    TextAlign ImageVAlign = TextAlign::Center;
    LineStyle LineDash = LineStyle::Solid;
    // No background at all (what lies behind shows through).
    bool Transparent = false;
    // Drawing order: higher comes on top; equal orders keep the list's order.
    int ZOrder = 0;
    ShapeLook Look{};
    bool operator==(const Shape&) const = default;

    // The value of a "Name=Value" line of Data (names without regard to case); empty
    // when there is none.
    QString dataValue(const QString& name) const;
    bool hasDataValue(const QString& name) const;
    QStringList dataLines() const;
};

struct Connector {
    int Id = 0;
    int From = 0;  // shape ids; 0: a free end at StartPoint / EndPoint
    int To = 0;
    LineStyle Style = LineStyle::Solid;
    QColor Color = Qt::black;
    int Width = 1;
    ArrowKind StartArrow = ArrowKind::None;
    ArrowKind EndArrow = ArrowKind::Open;
    double StartArrowSize = 8;
    double EndArrowSize = 8;
    QString Text{};
    QPointF StartPoint{};
    QPointF EndPoint{};
    // The bends between the two ends, in order.
    std::vector<QPointF> Points{};
    // The link point each end joins on its shape (linkPoint: 0 to 15); -1: the edge
    // point towards the other end.
    int StartLink = -1;
    int EndLink = -1;
    // The size of Text's font in points (the view's own when 0).
    int TextSize = 0;
    // A text per segment of the polyline (cell i labels the segment from point i to
    // point i + 1, the ends included); drawn at the segment's middle, framed or not.
    struct Cell {
        QString Text{};
        bool Frame = false;
        bool operator==(const Cell&) const = default;
    };
    std::vector<Cell> Cells{};
    // What the connector stands for, as the owning form sees it: "Name=Value" lines.
    QString Data{};
    // The owner's kind code of the connector.
    int Tag = 0;
    bool operator==(const Connector&) const = default;
};

// Link point `index` (0 to 15) of a box: clockwise from the top-left corner, four to a
// side, so 2, 6, 10 and 14 are the middles of the top, right, bottom and left edges.
QPointF linkPoint(const QRectF& box, int index);
// The segment of a polyline that carries its label: the longest along the line's main
// axis (x when its first two points differ in x, else y), lengths truncated to whole
// units; a segment across that axis takes it only when longer than 1.2 times the best so
// far (truncated). 0 for fewer than two points.
int labelSegment(const std::vector<QPointF>& points);
// Moves a connector's label into the cell of labelSegment alone: the last non-empty text
// of its cells, every other cell emptied (cells the line lacks are added); frames are
// hidden, the chosen one shown when the connector carries Data.
void moveLabelToLongestSegment(Connector& c, const std::vector<QPointF>& points);
// Where the line from the box's centre towards `toward` leaves the box.
QPointF edgePoint(const QRectF& box, const QPointF& toward);

struct Label {
    int Id = 0;
    QPointF Pos{};
    QString Text{};
    QColor Color = Qt::black;
    int FontSize = 9;
    bool Bold = false;
    bool operator==(const Label&) const = default;
};

struct Diagram {
    QString Title;
    std::vector<Shape> Shapes;
    std::vector<Connector> Connectors;
    std::vector<Label> Labels;
    bool operator==(const Diagram&) const = default;

    const Shape* shape(int id) const;
    // The points a connector runs through: its start (the link point it joins, or where
    // the line towards the next point leaves the shape's box, or its free point), its
    // bends, its end. Just the bends when a shape it names is not in the diagram.
    std::vector<QPointF> polyline(const Connector& c) const;
    // The box holding every shape, connector and label (empty for an empty diagram).
    QRectF bounds() const;
};

// The file: a JSON object {"formato": "quorla-diagrama", "version": 4, ...}. Version 1
// files (no fonts, pictures or free ends; arrows as yes/no), version 2 files (no link
// points, segment texts or connector data) and version 3 files (no picture positions or
// square arrow ends) and version 4 files (no shape looks or connector kinds) are read too.
constexpr int kFormatVersion = 5;
QByteArray saveDiagram(const Diagram& d);
// Throws AppError with a Spanish message for anything that is not a whole, sound diagram
// of this or an older version: another kind of file, a newer version, a damaged one.
Diagram loadDiagram(const QByteArray& bytes);
// The same through a file; FileError when it cannot be read or written.
void saveDiagramFile(const Diagram& d, const QString& fileName);
Diagram loadDiagramFile(const QString& fileName);

} // namespace diagram
