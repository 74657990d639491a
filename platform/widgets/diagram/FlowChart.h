#pragma once
// The flow chart as its editors draw it (the menu diagrams): a diagram with the items
// selected in the order they were chosen, the editing steps of the chart's own bar (new
// shape and connection, delete, align the tops, centre on one vertical, send to back),
// and FlowChartView, the canvas that edits it with the mouse: a click selects (with Ctrl
// or Shift it adds to the selection or takes an item out), dragging moves the selected
// shapes and connections, the handle at a shape's bottom-right corner resizes it, the
// handles at a connection's ends move them (an end dropped on a shape joins it), Delete
// removes the selection. The selection shows only while the canvas has the focus. It is
// saved in the diagram kit's own file (saveDiagram).
#include "platform/widgets/diagram/DiagramView.h"

#include <functional>
#include <optional>
#include <vector>

namespace diagram {

// The clipboard format of copied diagram items.
inline constexpr const char* kClipboardFormat = "application/x-quorla-diagrama";
// Copied items onto the clipboard in that format, and back (nothing when the clipboard
// holds none; a damaged copy raises the file's message).
void copyToClipboard(const Diagram& AItems);
std::optional<Diagram> diagramFromClipboard();

class FlowChart {
public:
    FlowChart() = default;
    explicit FlowChart(Diagram ADiagram) : m_diagram(std::move(ADiagram)) {}

    const Diagram& diagram() const { return m_diagram; }
    Diagram& diagram() { return m_diagram; }
    // Replaces the content; nothing stays selected.
    void setDiagram(Diagram ADiagram);
    void clear() { setDiagram({}); }

    Shape* shape(int AId);
    Connector* connector(int AId);

    // A rectangle at the box, with the next free id; it becomes the only selection.
    Shape& addShape(const QRectF& ABox);
    // A connection with both ends free, at those points, with that arrow at its end; it
    // becomes the only selection.
    Connector& addConnection(const QPointF& AFrom, const QPointF& ATo, ArrowKind AEndArrow);

    // --- Selection, in the order chosen.
    const std::vector<int>& selectedShapes() const { return m_shapes; }
    const std::vector<int>& selectedConnectors() const { return m_connectors; }
    bool isShapeSelected(int AId) const;
    bool isConnectorSelected(int AId) const;
    // Alone, or added to the selection (AAdd); added again it is taken out (AToggle).
    void selectShape(int AId, bool AAdd = false, bool AToggle = false);
    void selectConnector(int AId, bool AAdd = false, bool AToggle = false);
    void clearSelection();
    bool hasSelection() const { return !m_shapes.empty() || !m_connectors.empty(); }
    // The item chosen last of its kind (nullptr when none is selected).
    Shape* currentShape();
    Connector* currentConnector();

    // --- The bar's steps on the selection.
    // What a removal took away.
    struct Removed {
        std::vector<int> shapes;
        std::vector<int> connectors;
    };
    // Every selected shape, then every selected connection; connections joined to a
    // removed shape go with it (a connection never names a shape that is gone).
    Removed removeSelected();
    // The selected shapes and the selected connections (with their ends on shapes that
    // are not selected left free where they were), as a diagram of their own: what a
    // copy puts on the clipboard (kClipboardFormat, in the diagram file's form).
    Diagram selectionDiagram() const;
    // Every selected shape lined up with the first one selected: its left, right, top or
    // bottom edge, its centre across or down, or its width or height.
    enum class Align { Left, Right, Top, Bottom, CentreAcross, CentreDown, SameWidth, SameHeight };
    void align(Align AHow);
    // The selected shapes come before every other, keeping their own order.
    void bringToFront();
    // Every selected shape takes the font (family, size, styles and colour); every
    // selected connection its size for its texts.
    void setSelectedFont(const ShapeFont& AFont);
    // The font of the first shape selected; of a connection alone selected, the size
    // its texts take (nothing selected: the default).
    ShapeFont selectionFont() const;
    // Every selected shape turns by the angle (degrees; connections are not turned).
    void rotateSelected(double ADegrees);
    // Every selected shape takes the top of the first one selected.
    void alignTop();
    // Every selected shape is moved across so that its centre lies on the first one's
    // (left = centre - width / 2, in whole pixels).
    void centreVertically();
    // The selected shapes go behind every other, keeping their own order.
    void sendToBack();
    // Moves the selected shapes, and the selected connections' free ends and bends, by
    // the offset.
    void moveSelected(const QPointF& AOffset);
    // Puts an end of a connection (AEnd false: its start) at a point, joined to the shape
    // there (AShape, 0: left free at the point).
    void setConnectorEnd(int AConnector, bool AEnd, const QPointF& APoint, int AShape = 0);
    // A shape's box with its bottom-right corner at the point, never smaller than 5 x 5.
    void resizeShape(int AShape, const QPointF& ABottomRight);
    // Pastes copied items moved by the offset: each one new, with the next free id (then
    // handed to the callback, which may give it another), the connections joined to the
    // pasted copies of their shapes; the pasted items become the selection.
    void paste(const Diagram& AItems, const QPointF& AOffset, const std::function<void(Shape&)>& ANewShape = {},
               const std::function<void(Connector&)>& ANewConnector = {});

private:
    int nextShapeId() const;
    int nextConnectorId() const;

    Diagram m_diagram;
    std::vector<int> m_shapes;
    std::vector<int> m_connectors;
};

} // namespace diagram

class FlowChartView : public DiagramView {
    Q_OBJECT
public:
    explicit FlowChartView(QWidget* parent = nullptr, const QString& name = {});

    diagram::FlowChart& chart() { return m_chart; }
    const diagram::FlowChart& chart() const { return m_chart; }
    // The chart's content replaced (the selection cleared) and shown.
    void setChart(const diagram::Diagram& ADiagram);
    // Shows the chart again after its content or selection changed by code.
    void refresh();

    // The connection under a point of the viewport (0: none).
    int connectorAt(const QPoint& AViewportPos) const;

    // The content changed (moved, removed) by the user.
    std::function<void()> OnChange;
    std::function<void()> OnSelectionChange;
    std::function<void()> OnDoubleClick;
    // Shapes and connections the user removed from the canvas (the Delete key).
    std::function<void(const diagram::FlowChart::Removed&)> OnRemove;

    // The next left click on the canvas places something new: OnInsertAt is called with
    // the point (in diagram units) instead of selecting. Escape gives it up.
    void startInsert();
    bool inserting() const { return m_inserting; }
    std::function<void(const QPointF& APoint)> OnInsertAt;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    // What a press on the canvas started dragging.
    enum class Drag { None, Move, Resize, Start, End };
    void drawSelection();
    // The handle of the selection under a viewport point.
    Drag handleAt(const QPoint& AViewportPos, int& AId) const;
    diagram::FlowChart m_chart;
    QPointF m_dragFrom;
    Drag m_drag = Drag::None;
    int m_dragId = 0;
    bool m_moved = false;
    bool m_inserting = false;
};
