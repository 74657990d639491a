#include "platform/widgets/diagram/FlowChart.h"

#include <QApplication>
#include <QClipboard>
#include <QHash>
#include <QMimeData>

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

void copyToClipboard(const Diagram& AItems)
{
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(kClipboardFormat), saveDiagram(AItems));
    QApplication::clipboard()->setMimeData(mime);
}

std::optional<Diagram> diagramFromClipboard()
{
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    if (!mime || !mime->hasFormat(QString::fromLatin1(kClipboardFormat)))
        return std::nullopt;
    return loadDiagram(mime->data(QString::fromLatin1(kClipboardFormat)));
}

void FlowChart::paste(const Diagram& AItems, const QPointF& AOffset, const std::function<void(Shape&)>& ANewShape,
                      const std::function<void(Connector&)>& ANewConnector)
{
    QHash<int, int> ids;
    std::vector<int> shapes, connectors;
    for (Shape s : AItems.Shapes) {
        const int old = s.Id;
        s.Id = nextShapeId();
        s.Rect.translate(AOffset);
        m_diagram.Shapes.push_back(s);
        Shape& added = m_diagram.Shapes.back();
        if (ANewShape)
            ANewShape(added);
        ids.insert(old, added.Id);
        shapes.push_back(added.Id);
    }
    for (Connector c : AItems.Connectors) {
        c.Id = nextConnectorId();
        c.From = c.From ? ids.value(c.From) : 0;
        c.To = c.To ? ids.value(c.To) : 0;
        c.StartPoint += AOffset;
        c.EndPoint += AOffset;
        for (QPointF& p : c.Points)
            p += AOffset;
        m_diagram.Connectors.push_back(c);
        Connector& added = m_diagram.Connectors.back();
        if (ANewConnector)
            ANewConnector(added);
        connectors.push_back(added.Id);
    }
    m_shapes = shapes;
    m_connectors = connectors;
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

FlowChart::Removed FlowChart::removeSelected()
{
    const std::set<int> shapes(m_shapes.begin(), m_shapes.end());
    const std::set<int> connectors(m_connectors.begin(), m_connectors.end());
    Removed removed;
    auto& s = m_diagram.Shapes;
    for (const Shape& x : s)
        if (shapes.count(x.Id) > 0)
            removed.shapes.push_back(x.Id);
    s.erase(std::remove_if(s.begin(), s.end(), [&](const Shape& x) { return shapes.count(x.Id) > 0; }), s.end());
    auto& c = m_diagram.Connectors;
    const auto goes = [&](const Connector& x) {
        return connectors.count(x.Id) > 0 || shapes.count(x.From) > 0 || shapes.count(x.To) > 0;
    };
    for (const Connector& x : c)
        if (goes(x))
            removed.connectors.push_back(x.Id);
    c.erase(std::remove_if(c.begin(), c.end(), goes), c.end());
    clearSelection();
    return removed;
}

Diagram FlowChart::selectionDiagram() const
{
    Diagram out;
    for (const Shape& s : m_diagram.Shapes)
        if (isShapeSelected(s.Id))
            out.Shapes.push_back(s);
    for (const Connector& c : m_diagram.Connectors) {
        if (!isConnectorSelected(c.Id))
            continue;
        Connector copy = c;
        const std::vector<QPointF> line = m_diagram.polyline(c);
        if (copy.From != 0 && !isShapeSelected(copy.From)) {
            copy.From = 0;
            copy.StartPoint = line.front();
            copy.StartLink = -1;
        }
        if (copy.To != 0 && !isShapeSelected(copy.To)) {
            copy.To = 0;
            copy.EndPoint = line.back();
            copy.EndLink = -1;
        }
        out.Connectors.push_back(copy);
    }
    return out;
}

void FlowChart::align(Align AHow)
{
    const Shape* firstShape = m_shapes.empty() ? nullptr : shape(m_shapes.front());
    if (!firstShape)
        return;
    const QRectF first = firstShape->Rect;
    for (int id : m_shapes) {
        Shape* s = shape(id);
        if (!s)
            continue;
        QRectF& r = s->Rect;
        switch (AHow) {
        case Align::Left: r.moveLeft(first.left()); break;
        case Align::Right: r.moveRight(first.right()); break;
        case Align::Top: r.moveTop(first.top()); break;
        case Align::Bottom: r.moveBottom(first.bottom()); break;
        case Align::CentreAcross: r.moveCenter(QPointF(first.center().x(), r.center().y())); break;
        case Align::CentreDown: r.moveCenter(QPointF(r.center().x(), first.center().y())); break;
        case Align::SameWidth: r.setWidth(first.width()); break;
        case Align::SameHeight: r.setHeight(first.height()); break;
        }
    }
}

void FlowChart::setSelectedFont(const ShapeFont& AFont)
{
    for (Shape& s : m_diagram.Shapes)
        if (isShapeSelected(s.Id))
            s.Font = AFont;
    for (Connector& c : m_diagram.Connectors)
        if (isConnectorSelected(c.Id))
            c.TextSize = AFont.Size;
}

ShapeFont FlowChart::selectionFont() const
{
    ShapeFont font;
    if (!m_shapes.empty()) {
        if (const Shape* s = m_diagram.shape(m_shapes.front()))
            return s->Font;
    }
    if (!m_connectors.empty()) {
        for (const Connector& c : m_diagram.Connectors)
            if (c.Id == m_connectors.front() && c.TextSize > 0)
                font.Size = c.TextSize;
    }
    return font;
}

void FlowChart::bringToFront()
{
    if (m_shapes.empty())
        return;
    int highest = 0;
    for (const Shape& s : m_diagram.Shapes)
        highest = std::max(highest, s.ZOrder);
    std::vector<Shape*> chosen;
    for (Shape& s : m_diagram.Shapes)
        if (isShapeSelected(s.Id))
            chosen.push_back(&s);
    std::stable_sort(chosen.begin(), chosen.end(), [](const Shape* a, const Shape* b) { return a->ZOrder < b->ZOrder; });
    int z = highest + 1;
    for (Shape* s : chosen)
        s->ZOrder = z++;
    std::stable_partition(m_diagram.Shapes.begin(), m_diagram.Shapes.end(),
                          [this](const Shape& s) { return !isShapeSelected(s.Id); });
}

void FlowChart::rotateSelected(double ADegrees)
{
    for (int id : m_shapes)
        if (Shape* s = shape(id))
            s->Look.Angle = std::fmod(s->Look.Angle + ADegrees, 360.0);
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
    for (int id : m_connectors) {
        Connector* c = connector(id);
        if (!c)
            continue;
        if (c->From == 0)
            c->StartPoint += AOffset;
        if (c->To == 0)
            c->EndPoint += AOffset;
        for (QPointF& p : c->Points)
            p += AOffset;
    }
}

void FlowChart::setConnectorEnd(int AConnector, bool AEnd, const QPointF& APoint, int AShape)
{
    Connector* c = connector(AConnector);
    if (!c)
        return;
    const int joined = AShape != 0 && shape(AShape) ? AShape : 0;
    if (AEnd) {
        c->To = joined;
        c->EndPoint = APoint;
        c->EndLink = -1;
    } else {
        c->From = joined;
        c->StartPoint = APoint;
        c->StartLink = -1;
    }
}

void FlowChart::resizeShape(int AShape, const QPointF& ABottomRight)
{
    Shape* s = shape(AShape);
    if (!s)
        return;
    s->Rect.setRight(std::max(ABottomRight.x(), s->Rect.left() + 5));
    s->Rect.setBottom(std::max(ABottomRight.y(), s->Rect.top() + 5));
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
        if (const diagram::Shape* s = m_chart.shape(id)) {
            scene()->addRect(s->Rect.adjusted(-3, -3, 3, 3), pen)->setZValue(kSelectionZ);
            // The resize handle at the bottom-right corner.
            scene()->addRect(QRectF(s->Rect.bottomRight() - QPointF(3, 3), QSizeF(6, 6)), pen, QBrush(Qt::white))
                ->setZValue(kSelectionZ);
        }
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

FlowChartView::Drag FlowChartView::handleAt(const QPoint& AViewportPos, int& AId) const
{
    if (!hasFocus())
        return Drag::None;
    const QPointF at = mapToScene(AViewportPos);
    const double reach = 5.0 / std::max(zoom(), 0.05);
    const auto near = [&](const QPointF& p) { return std::abs(p.x() - at.x()) <= reach && std::abs(p.y() - at.y()) <= reach; };
    const diagram::Diagram& d = m_chart.diagram();
    for (int id : m_chart.selectedConnectors())
        for (const diagram::Connector& c : d.Connectors)
            if (c.Id == id) {
                const std::vector<QPointF> line = d.polyline(c);
                AId = id;
                if (!line.empty() && near(line.back()))
                    return Drag::End;
                if (!line.empty() && near(line.front()))
                    return Drag::Start;
            }
    for (int id : m_chart.selectedShapes())
        if (const diagram::Shape* s = d.shape(id); s && near(s->Rect.bottomRight())) {
            AId = id;
            return Drag::Resize;
        }
    return Drag::None;
}

void FlowChartView::startInsert()
{
    m_inserting = true;
    viewport()->setCursor(Qt::CrossCursor);
}

void FlowChartView::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        DiagramView::mousePressEvent(e);
        return;
    }
    const QPoint pos = e->position().toPoint();
    if (m_inserting) {
        m_inserting = false;
        viewport()->setCursor(Qt::ArrowCursor);
        setFocus(Qt::MouseFocusReason);
        if (OnInsertAt)
            OnInsertAt(snapped(mapToScene(pos)));
        if (OnSelectionChange)
            OnSelectionChange();
        return;
    }
    const bool add = e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    m_drag = Drag::None;
    m_moved = false;
    m_dragFrom = mapToScene(pos);
    // A handle of what is selected first: the selection stays as it is.
    int handle = 0;
    if (const Drag h = handleAt(pos, handle); h != Drag::None && !add) {
        m_drag = h;
        m_dragId = handle;
        return;
    }
    setFocus(Qt::MouseFocusReason);
    if (const diagram::Shape* s = shapeAt(pos)) {
        // A shape already chosen keeps the group for dragging; with Ctrl it leaves it.
        if (add || !m_chart.isShapeSelected(s->Id))
            m_chart.selectShape(s->Id, add, add);
        if (m_chart.isShapeSelected(s->Id))
            m_drag = Drag::Move;
    } else if (const int c = connectorAt(pos)) {
        if (add || !m_chart.isConnectorSelected(c))
            m_chart.selectConnector(c, add, add);
        if (m_chart.isConnectorSelected(c))
            m_drag = Drag::Move;
    } else if (!add) {
        m_chart.clearSelection();
    }
    refresh();
    if (OnSelectionChange)
        OnSelectionChange();
}

void FlowChartView::mouseMoveEvent(QMouseEvent* e)
{
    if (m_drag == Drag::None || !(e->buttons() & Qt::LeftButton)) {
        DiagramView::mouseMoveEvent(e);
        return;
    }
    const QPointF at = mapToScene(e->position().toPoint());
    // Whole pixels, as the chart keeps its positions (grid steps when snapping).
    const QPointF whole = snapped(at);
    switch (m_drag) {
    case Drag::Move: {
        const QPointF step = snapped(at - m_dragFrom);
        if (step.isNull())
            return;
        m_chart.moveSelected(step);
        m_dragFrom += step;
        break;
    }
    case Drag::Resize: m_chart.resizeShape(m_dragId, whole); break;
    case Drag::Start:
    case Drag::End: m_chart.setConnectorEnd(m_dragId, m_drag == Drag::End, whole); break;
    case Drag::None: return;
    }
    m_moved = true;
    refresh();
}

void FlowChartView::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        DiagramView::mouseReleaseEvent(e);
        return;
    }
    const Drag drag = m_drag;
    const bool moved = m_moved;
    m_drag = Drag::None;
    m_moved = false;
    // An end let go over a shape joins it.
    if (moved && (drag == Drag::Start || drag == Drag::End)) {
        const QPoint pos = e->position().toPoint();
        // (Not a shape that takes no connectors.)
        if (const diagram::Shape* s = shapeAt(pos); s && s->Look.LinkPoints) {
            m_chart.setConnectorEnd(m_dragId, drag == Drag::End, snapped(mapToScene(pos)), s->Id);
            refresh();
        }
    }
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
    if (e->key() == Qt::Key_Escape && m_inserting) {
        m_inserting = false;
        viewport()->setCursor(Qt::ArrowCursor);
        return;
    }
    if (e->key() == Qt::Key_Delete && m_chart.hasSelection()) {
        const diagram::FlowChart::Removed removed = m_chart.removeSelected();
        refresh();
        if (OnRemove)
            OnRemove(removed);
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
