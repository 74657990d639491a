#pragma once
// A read-only view of a diagram: shapes (with their fonts, pictures and drawing order),
// connectors with their bends and arrows, labels; zoom and fit; the shape under the
// mouse and clicks on shapes reported to the owner; the diagram as a picture for
// reports. Editing tools come in this folder.
#include "platform/widgets/diagram/DiagramModel.h"

#include <QGraphicsView>
#include <QImage>
#include <QPixmap>

#include <functional>

namespace report {
class Report;
}

class DiagramView : public QGraphicsView {
    Q_OBJECT
public:
    explicit DiagramView(QWidget* parent = nullptr, const QString& name = {});

    void setDiagram(const diagram::Diagram& d);
    const diagram::Diagram& Diagram() const { return m_diagram; }
    // Opens a file; on a refusal the message is thrown and the view keeps what it showed.
    void loadFromFile(const QString& fileName);
    // Shows an empty diagram.
    void clear() { setDiagram({}); }

    // The pictures of shapes by their ImageName (a null pixmap: none is drawn). Set it
    // before the diagram, or call setDiagram again.
    std::function<QPixmap(const QString& imageName)> OnGetImage;
    // The shape the mouse moved onto (nullptr: onto no shape).
    std::function<void(const diagram::Shape* shape)> OnShapeHover;
    // A shape was clicked with the left button (pressed and released on it unmoved).
    std::function<void(const diagram::Shape& shape)> OnShapeClick;
    // The mouse cursor over a shape (Qt::ArrowCursor: the view's own).
    std::function<Qt::CursorShape(const diagram::Shape& shape)> OnGetShapeCursor;

    // The shape drawn on top at a point of the viewport, nullptr when none.
    const diagram::Shape* shapeAt(const QPoint& viewportPos) const;
    // Where a shape shows in the viewport (empty when it is not in the diagram).
    QRect shapeRect(int shapeId) const;

    double zoom() const { return m_zoom; }
    // Between 5 % and 2000 %.
    void setZoom(double factor);
    void zoomIn() { setZoom(m_zoom * 1.25); }
    void zoomOut() { setZoom(m_zoom / 1.25); }
    // The whole diagram in the window.
    void fitAll();

    // A line grid behind the drawing, every `step` units (0: none), in that colour.
    void setGrid(int step, const QColor& color);
    int gridStep() const { return m_gridStep; }

    QImage renderImage(const QSize& size) const;
    void printTo(report::Report& report, const QString& pictureObject, const QSize& size) const;

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void wheelEvent(QWheelEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void rebuildScene();
    void hoverAt(const QPoint& viewportPos);
    diagram::Diagram m_diagram;
    double m_zoom = 1.0;
    int m_gridStep = 0;
    QColor m_gridColor;
    int m_hoverId = 0;
    int m_pressedId = 0;
    QPoint m_pressPos;
};
