#pragma once
// A diagram as the family maps, the process designer and the menu diagrams keep it:
// shapes, connectors between shapes, and free labels; saved in a versioned file of our
// own that a damaged or foreign file cannot get past.
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

namespace diagram {

enum class ShapeKind { Rectangle, RoundedRectangle, Ellipse, Diamond, Triangle, Text };
enum class LineStyle { Solid, Dashed, Dotted };

struct Shape {
    int Id = 0;
    ShapeKind Kind = ShapeKind::Rectangle;
    QRectF Rect;
    QString Text;
    QColor Fill = Qt::white;
    QColor Line = Qt::black;
    int LineWidth = 1;
    // What the shape stands for, as the owning form sees it (a person's id, a step).
    QString Data;
    bool operator==(const Shape&) const = default;
};

struct Connector {
    int Id = 0;
    int From = 0;  // shape ids
    int To = 0;
    LineStyle Style = LineStyle::Solid;
    QColor Color = Qt::black;
    int Width = 1;
    bool ArrowStart = false;
    bool ArrowEnd = true;
    QString Text;
    bool operator==(const Connector&) const = default;
};

struct Label {
    int Id = 0;
    QPointF Pos;
    QString Text;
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
    // The box holding every shape and label (empty for an empty diagram).
    QRectF bounds() const;
};

// The file: a JSON object {"formato": "quorla-diagrama", "version": 1, ...}.
constexpr int kFormatVersion = 1;
QByteArray saveDiagram(const Diagram& d);
// Throws AppError with a Spanish message for anything that is not a whole, sound diagram
// of this or an older version: another kind of file, a newer version, a damaged one.
Diagram loadDiagram(const QByteArray& bytes);
// The same through a file; FileError when it cannot be read or written.
void saveDiagramFile(const Diagram& d, const QString& fileName);
Diagram loadDiagramFile(const QString& fileName);

} // namespace diagram
