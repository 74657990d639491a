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
enum class LineStyle { Solid, Dashed, Dotted };
// Where a shape's text sits across (Near = left) and down (Near = top) its box.
enum class TextAlign { Near, Center, Far };
// The end of a connector: nothing, an open "V", a filled triangle, a diamond, a circle.
enum class ArrowKind { None, Open, Filled, Diamond, Circle };

struct ShapeFont {
    QString Family{};   // empty: the view's own
    int Size = 9;     // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    QColor Color = Qt::black;
    bool operator==(const ShapeFont&) const = default;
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
    // The picture drawn in the shape, by name (the owner's image list decides which).
    QString ImageName{};
    LineStyle LineDash = LineStyle::Solid;
    // No background at all (what lies behind shows through).
    bool Transparent = false;
    // Drawing order: higher comes on top; equal orders keep the list's order.
    int ZOrder = 0;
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
    bool operator==(const Connector&) const = default;
};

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
    // The box holding every shape, connector and label (empty for an empty diagram).
    QRectF bounds() const;
};

// The file: a JSON object {"formato": "quorla-diagrama", "version": 2, ...}. Version 1
// files (no fonts, pictures or free ends; arrows as yes/no) are read too.
constexpr int kFormatVersion = 2;
QByteArray saveDiagram(const Diagram& d);
// Throws AppError with a Spanish message for anything that is not a whole, sound diagram
// of this or an older version: another kind of file, a newer version, a damaged one.
Diagram loadDiagram(const QByteArray& bytes);
// The same through a file; FileError when it cannot be read or written.
void saveDiagramFile(const Diagram& d, const QString& fileName);
Diagram loadDiagramFile(const QString& fileName);

} // namespace diagram
