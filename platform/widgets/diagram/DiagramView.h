#pragma once
// A read-only view of a diagram: shapes (with their fonts, pictures and drawing order),
// connectors with their bends and arrows, labels; zoom and fit; the shape under the
// mouse and clicks on shapes reported to the owner; a grid, rulers with the mouse's cross
// indicators and a page with its margins around the drawing; the diagram as a picture
// for reports. Editing tools come in this folder.
#include "platform/widgets/Ruler.h"
#include "platform/widgets/diagram/DiagramModel.h"

#include <QFont>
#include <QGraphicsView>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPixmap>

#include <functional>
#include <optional>

namespace report {
class Report;
}

namespace diagram {
// A shape's font as Qt draws it, over a base font (the view's, for an empty family).
QFont qtFont(const ShapeFont& AFont, const QFont& ABase);
// The shape's font of a Qt font and a colour.
ShapeFont shapeFont(const QFont& AFont, const QColor& AColor);
} // namespace diagram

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
    // Items moved, sized and placed with the mouse land on the grid (off: on whole units).
    void setSnapToGrid(bool AOn) { m_snap = AOn; }
    bool snapToGrid() const { return m_snap; }
    // A point (or an offset) as the mouse tools keep it: on the grid when snapping, else
    // in whole units.
    QPointF snapped(const QPointF& APoint) const;

    // Both rulers along the top and the left, following the scrolling and the zoom
    // (hidden until shown here).
    void setRulers(const Ruler::Style& AStyle, bool AVisible = true);
    Ruler* horizontalRuler() const { return m_hRuler; }
    Ruler* verticalRuler() const { return m_vRuler; }
    // The mouse's position marked on both rulers while it moves over the canvas.
    void setCrossIndicators(bool AOn);
    bool crossIndicators() const { return m_cross; }

    // A page drawn under the drawing, its top-left corner at the diagram's 0, with its
    // margins; the drawing may go beyond it.
    struct Page {
        QPageSize::PageSizeId Paper = QPageSize::Letter;
        QPageLayout::Orientation Orientation = QPageLayout::Portrait;
        QMarginsF MarginsMm{25.4, 25.4, 25.4, 25.4};
    };
    void setPage(std::optional<Page> APage);
    const std::optional<Page>& page() const { return m_page; }
    // The page and the area within its margins, in diagram units (pixels at 100 %, 96 to
    // the inch); empty without a page.
    QRectF pageRect() const;
    QRectF marginRect() const;

    QImage renderImage(const QSize& size) const;
    void printTo(report::Report& report, const QString& pictureObject, const QSize& size) const;

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void wheelEvent(QWheelEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void rebuildScene();
    void updateRulers();
    void drawGrid(QPainter* painter, const QRectF& rect);
    // The scene's extent: the drawing's and the page's.
    void fitSceneRect();
    void hoverAt(const QPoint& viewportPos);
    diagram::Diagram m_diagram;
    double m_zoom = 1.0;
    int m_gridStep = 0;
    QColor m_gridColor;
    int m_hoverId = 0;
    int m_pressedId = 0;
    QPoint m_pressPos;
    bool m_snap = false;
    bool m_cross = false;
    Ruler* m_hRuler = nullptr;
    Ruler* m_vRuler = nullptr;
    std::optional<Page> m_page;
};
