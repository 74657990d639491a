#include "platform/widgets/diagram/FlowChart.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QLineF>
#include <QMouseEvent>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <set>

namespace diagram {

namespace {

void pick(std::vector<int>& AList, int AId, bool AAdd, bool AToggle)
{
    const auto at = std::find(AList.begin(), AList.end(), AId);
    if (!AAdd) {
        AList.assign(1, AId);
        return;
    }
    if (at != AList.end()) {
        if (AToggle)
            AList.erase(at);
        return;
    }
    AList.push_back(AId);
}

} // namespace

void FlowChart::setDiagram(Diagram ADiagram)
{
    m_diagram = std::move(ADiagram);
    clearSelection();
}

Shape* FlowChart::shape(int AId)
{
    for (Shape& s : m_diagram.Shapes)
        if (s.Id == AId)
            return &s;
    return nullptr;
}

Connector* FlowChart::connector(int AId)
{
    for (Connector& c : m_diagram.Connectors)
        if (c.Id == AId)
            return &c;
    return nullptr;
}

int FlowChart::nextShapeId() const
{
    int id = 0;
    for (const Shape& s : m_diagram.Shapes)
        id = std::max(id, s.Id);
    return id + 1;
}

int FlowChart::nextConnectorId() const
{
    int id = 0;
    for (const Connector& c : m_diagram.Connectors)
        id = std::max(id, c.Id);
    return id + 1;
}

Shape& FlowChart::addShape(const QRectF& ABox)
{
    Shape s;
    s.Id = nextShapeId();
    s.Kind = ShapeKind::Rectangle;
    s.Rect = ABox;
    // On top of what is there.
    for (const Shape& other : m_diagram.Shapes)
        s.ZOrder = std::max(s.ZOrder, other.ZOrder);
    m_diagram.Shapes.push_back(s);
    m_shapes.assign(1, s.Id);
    m_connectors.clear();
    return m_diagram.Shapes.back();
}

Connector& FlowChart::addConnection(const QPointF& AFrom, const QPointF& ATo, ArrowKind AEndArrow)
{
    Connector c;
    c.Id = nextConnectorId();
    c.StartPoint = AFrom;
    c.EndPoint = ATo;
    c.StartArrow = ArrowKind::None;
    c.EndArrow = AEndArrow;
    m_diagram.Connectors.push_back(c);
    m_connectors.assign(1, c.Id);
    m_shapes.clear();
    return m_diagram.Connectors.back();
}

bool FlowChart::isShapeSelected(int AId) const
{
    return std::find(m_shapes.begin(), m_shapes.end(), AId) != m_shapes.end();
}

bool FlowChart::isConnectorSelected(int AId) const
{
    return std::find(m_connectors.begin(), m_connectors.end(), AId) != m_connectors.end();
}

void FlowChart::selectShape(int AId, bool AAdd, bool AToggle)
{
    if (!shape(AId))
        return;
    if (!AAdd)
        m_connectors.clear();
    pick(m_shapes, AId, AAdd, AToggle);
}

void FlowChart::selectConnector(int AId, bool AAdd, bool AToggle)
{
    if (!connector(AId))
        return;
    if (!AAdd)
        m_shapes.clear();
    pick(m_connectors, AId, AAdd, AToggle);
}

void FlowChart::clearSelection()
{
    m_shapes.clear();
    m_connectors.clear();
}

Shape* FlowChart::currentShape()
{
    return m_shapes.empty() ? nullptr : shape(m_shapes.back());
}

Connector* FlowChart::currentConnector()
{
    return m_connectors.empty() ? nullptr : connector(m_connectors.back());
}

void FlowChart::removeSelected()
{
    const std::set<int> shapes(m_shapes.begin(), m_shapes.end());
    const std::set<int> connectors(m_connectors.begin(), m_connectors.end());
    auto& s = m_diagram.Shapes;
    s.erase(std::remove_if(s.begin(), s.end(), [&](const Shape& x) { return shapes.count(x.Id) > 0; }), s.end());
    auto& c = m_diagram.Connectors;
    c.erase(std::remove_if(c.begin(), c.end(),
                           [&](const Connector& x) {
                               return connectors.count(x.Id) > 0 || shapes.count(x.From) > 0 || shapes.count(x.To) > 0;
                           }),
            c.end());
    clearSelection();
}

void FlowChart::alignTop()
{
    const Shape* first = m_shapes.empty() ? nullptr : shape(m_shapes.front());
    if (!first)
        return;
    const double top = first->Rect.top();
    for (int id : m_shapes)
        if (Shape* s = shape(id))
            s->Rect.moveTop(top);
}

void FlowChart::centreVertically()
{
    const Shape* first = m_shapes.empty() ? nullptr : shape(m_shapes.front());
    if (!first)
        return;
    // Whole pixels, as the chart keeps its positions.
    const int centre = int(first->Rect.left()) + int(first->Rect.width()) / 2;
    for (int id : m_shapes)
        if (Shape* s = shape(id))
            s->Rect.moveLeft(centre - int(s->Rect.width()) / 2);
}

void FlowChart::sendToBack()
{
    if (m_shapes.empty())
        return;
    int lowest = 0;
    for (const Shape& s : m_diagram.Shapes)
        lowest = std::min(lowest, s.ZOrder);
    // Below the lowest, the selected keep their order among themselves.
    std::vector<Shape*> chosen;
    for (Shape& s : m_diagram.Shapes)
        if (isShapeSelected(s.Id))
            chosen.push_back(&s);
    std::stable_sort(chosen.begin(), chosen.end(), [](const Shape* a, const Shape* b) { return a->ZOrder < b->ZOrder; });
    int z = lowest - int(chosen.size());
    for (Shape* s : chosen)
        s->ZOrder = z++;
    // Among equal orders the list's order decides: the chosen go first.
    std::stable_partition(m_diagram.Shapes.begin(), m_diagram.Shapes.end(),
                          [this](const Shape& s) { return isShapeSelected(s.Id); });
}

void FlowChart::moveSelected(const QPointF& AOffset)
{
    for (int id : m_shapes)
        if (Shape* s = shape(id))
            s->Rect.translate(AOffset);
}

} // namespace diagram

// ---------------------------------------------------------------- the canvas

namespace {
constexpr double kSelectionZ = 1e6;

double distanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF d = b - a;
    const double len2 = d.x() * d.x() + d.y() * d.y();
    if (len2 <= 0)
        return QLineF(p, a).length();
    const double t = std::clamp(((p.x() - a.x()) * d.x() + (p.y() - a.y()) * d.y()) / len2, 0.0, 1.0);
    return QLineF(p, a + d * t).length();
}
} // namespace

FlowChartView::FlowChartView(QWidget* parent, const QString& name) : DiagramView(parent, name)
{
    setDragMode(QGraphicsView::NoDrag);
    setFocusPolicy(Qt::StrongFocus);
}

void FlowChartView::setChart(const diagram::Diagram& ADiagram)
{
    m_chart.setDiagram(ADiagram);
    refresh();
}

void FlowChartView::refresh()
{
    setDiagram(m_chart.diagram());
    drawSelection();
}

void FlowChartView::drawSelection()
{
    // Hidden while the chart is not focused.
    if (!hasFocus())
        return;
    QPen pen(QColor(0, 90, 200), 1, Qt::DashLine);
    pen.setCosmetic(true);
    for (int id : m_chart.selectedShapes())
        if (const diagram::Shape* s = m_chart.shape(id))
            scene()->addRect(s->Rect.adjusted(-3, -3, 3, 3), pen)->setZValue(kSelectionZ);
    for (int id : m_chart.selectedConnectors())
        if (const diagram::Connector* c = m_chart.connector(id))
            for (const QPointF& p : m_chart.diagram().polyline(*c))
                scene()->addRect(QRectF(p - QPointF(3, 3), QSizeF(6, 6)), pen, QBrush(Qt::white))->setZValue(kSelectionZ);
}

int FlowChartView::connectorAt(const QPoint& AViewportPos) const
{
    const QPointF at = mapToScene(AViewportPos);
    const double tolerance = 4.0 / std::max(zoom(), 0.05);
    const diagram::Diagram& d = m_chart.diagram();
    for (auto it = d.Connectors.rbegin(); it != d.Connectors.rend(); ++it) {
        const std::vector<QPointF> line = d.polyline(*it);
        for (size_t i = 0; i + 1 < line.size(); ++i)
            if (distanceToSegment(at, line[i], line[i + 1]) <= tolerance)
                return it->Id;
    }
    return 0;
}

void FlowChartView::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        DiagramView::mousePressEvent(e);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const QPoint pos = e->position().toPoint();
    const bool add = e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    m_dragging = false;
    m_moved = false;
    if (const diagram::Shape* s = shapeAt(pos)) {
        // A shape already chosen keeps the group for dragging; with Ctrl it leaves it.
        if (add || !m_chart.isShapeSelected(s->Id))
            m_chart.selectShape(s->Id, add, add);
        m_dragging = m_chart.isShapeSelected(s->Id);
        m_dragFrom = mapToScene(pos);
    } else if (const int c = connectorAt(pos)) {
        m_chart.selectConnector(c, add, add);
    } else if (!add) {
        m_chart.clearSelection();
    }
    refresh();
    if (OnSelectionChange)
        OnSelectionChange();
}

void FlowChartView::mouseMoveEvent(QMouseEvent* e)
{
    if (!m_dragging || !(e->buttons() & Qt::LeftButton)) {
        DiagramView::mouseMoveEvent(e);
        return;
    }
    const QPointF at = mapToScene(e->position().toPoint());
    // Whole pixels, as the chart keeps its positions.
    const QPointF step(std::trunc(at.x() - m_dragFrom.x()), std::trunc(at.y() - m_dragFrom.y()));
    if (step.isNull())
        return;
    m_chart.moveSelected(step);
    m_dragFrom += step;
    m_moved = true;
    refresh();
}

void FlowChartView::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        DiagramView::mouseReleaseEvent(e);
        return;
    }
    const bool moved = m_moved;
    m_dragging = false;
    m_moved = false;
    if (moved && OnChange)
        OnChange();
}

void FlowChartView::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && OnDoubleClick && m_chart.hasSelection()) {
        OnDoubleClick();
        return;
    }
    DiagramView::mouseDoubleClickEvent(e);
}

void FlowChartView::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Delete && m_chart.hasSelection()) {
        m_chart.removeSelected();
        refresh();
        if (OnChange)
            OnChange();
        if (OnSelectionChange)
            OnSelectionChange();
        return;
    }
    DiagramView::keyPressEvent(e);
}

void FlowChartView::focusInEvent(QFocusEvent* e)
{
    DiagramView::focusInEvent(e);
    refresh();
}

void FlowChartView::focusOutEvent(QFocusEvent* e)
{
    DiagramView::focusOutEvent(e);
    refresh();
}
