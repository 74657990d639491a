#include "platform/widgets/diagram/DiagramView.h"

#include "platform/report/Report.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QHash>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextOption>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

using namespace diagram;

namespace {
// Item data: the shape an item belongs to.
constexpr int kShapeIdKey = 0;

Qt::PenStyle penStyle(LineStyle s)
{
    switch (s) {
    case LineStyle::Dashed: return Qt::DashLine;
    case LineStyle::Dotted: return Qt::DotLine;
    case LineStyle::DashDot: return Qt::DashDotLine;
    case LineStyle::DashDotDot: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
    }
}

// The brush of a shape: its fill, pattern and transparency, or its gradient.
QBrush shapeBrush(const Shape& sh)
{
    if (sh.Transparent || sh.Look.FillStyle == 1)
        return QBrush(Qt::NoBrush);
    const auto faded = [&sh](QColor c) {
        c.setAlphaF(c.alphaF() * (100 - std::clamp(sh.Look.Transparency, 0, 100)) / 100.0);
        return c;
    };
    if (sh.Look.Gradient) {
        const QRectF& r = sh.Rect;
        // Start and end points of each direction, in the order of the designer's list.
        static const double kEnds[14][4] = {{0.5, 0, 0.5, 1}, {0.5, 1, 0.5, 0}, {0, 0.5, 1, 0.5}, {1, 0.5, 0, 0.5},
                                            {0, 0, 1, 1},     {1, 0, 0, 1},     {0, 1, 1, 0},     {1, 1, 0, 0},
                                            {0.5, 0.5, 0, 0}, {0, 0, 0.5, 0.5}, {0.5, 0.5, 0, 0.5}, {0, 0.5, 0.5, 0.5},
                                            {0.5, 0.5, 0.5, 0}, {0.5, 0, 0.5, 0.5}};
        const double* e = kEnds[std::clamp(sh.Look.GradientDirection, 0, 13)];
        QLinearGradient g(r.left() + e[0] * r.width(), r.top() + e[1] * r.height(), r.left() + e[2] * r.width(),
                          r.top() + e[3] * r.height());
        if (sh.Look.GradientDirection >= 8)
            g.setSpread(QGradient::ReflectSpread);
        g.setColorAt(0, faded(sh.Look.GradientStart));
        g.setColorAt(1, faded(sh.Look.GradientEnd));
        return QBrush(g);
    }
    static const Qt::BrushStyle kStyles[8] = {Qt::SolidPattern, Qt::NoBrush,     Qt::HorPattern,   Qt::VerPattern,
                                              Qt::BDiagPattern, Qt::FDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    return QBrush(faded(sh.Fill), kStyles[std::clamp(sh.Look.FillStyle, 0, 7)]);
}

Qt::Alignment horizontal(TextAlign a)
{
    switch (a) {
    case TextAlign::Near: return Qt::AlignLeft;
    case TextAlign::Far: return Qt::AlignRight;
    default: return Qt::AlignHCenter;
    }
}

// The arrow head at `tip` of a line coming from `from`: lines for an open head, a
// closed outline (to fill) for the others.
void addArrow(QPainterPath& open, QPainterPath& closed, ArrowKind kind, const QPointF& tip, const QPointF& from,
              double size)
{
    const QLineF l(tip, from);
    if (kind == ArrowKind::None || l.length() < 1e-6 || size <= 0)
        return;
    const double a = std::atan2(-l.dy(), l.dx());
    const auto at = [&](double angle, double length) {
        return tip + QPointF(std::cos(angle) * length, -std::sin(angle) * length);
    };
    const QPointF p1 = at(a + M_PI / 7, size);
    const QPointF p2 = at(a - M_PI / 7, size);
    switch (kind) {
    case ArrowKind::Open:
        open.moveTo(p1);
        open.lineTo(tip);
        open.lineTo(p2);
        break;
    case ArrowKind::Filled: closed.addPolygon(QPolygonF{p1, tip, p2, p1}); break;
    case ArrowKind::Diamond: {
        const QPointF back = at(a, size * 1.6);
        const QPointF q1 = at(a + M_PI / 6, size * 0.8);
        const QPointF q2 = at(a - M_PI / 6, size * 0.8);
        closed.addPolygon(QPolygonF{tip, q1, back, q2, tip});
        break;
    }
    case ArrowKind::Circle: closed.addEllipse(at(a, size / 2), size / 2, size / 2); break;
    case ArrowKind::Rectangle: {
        const QPointF side = at(a + M_PI / 2, size / 2) - tip;
        const QPointF back = at(a, size) - tip;
        closed.addPolygon(QPolygonF{tip + side, tip + side + back, tip - side + back, tip - side, tip + side});
        break;
    }
    case ArrowKind::None: break;
    }
}
} // namespace

QFont diagram::qtFont(const ShapeFont& AFont, const QFont& ABase)
{
    QFont f = ABase;
    if (!AFont.Family.isEmpty())
        f.setFamily(AFont.Family);
    f.setPointSize(std::max(1, AFont.Size));
    f.setBold(AFont.Bold);
    f.setItalic(AFont.Italic);
    f.setUnderline(AFont.Underline);
    return f;
}

ShapeFont diagram::shapeFont(const QFont& AFont, const QColor& AColor)
{
    ShapeFont s;
    s.Family = AFont.family();
    s.Size = AFont.pointSize() > 0 ? AFont.pointSize() : s.Size;
    s.Bold = AFont.bold();
    s.Italic = AFont.italic();
    s.Underline = AFont.underline();
    s.Color = AColor.isValid() ? AColor : QColor(Qt::black);
    return s;
}

DiagramView::DiagramView(QWidget* parent, const QString& name) : QGraphicsView(parent)
{
    setObjectName(name);
    setScene(new QGraphicsScene(this));
    setRenderHint(QPainter::Antialiasing);
    setDragMode(QGraphicsView::ScrollHandDrag);
    setInteractive(false);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setBackgroundBrush(Qt::white);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    m_hRuler = new Ruler(this, Qt::Horizontal);
    m_vRuler = new Ruler(this, Qt::Vertical);
    m_hRuler->OnGetOrigin = [this] { return viewportTransform().map(QPointF(0, 0)).x(); };
    m_vRuler->OnGetOrigin = [this] { return viewportTransform().map(QPointF(0, 0)).y(); };
    m_hRuler->hide();
    m_vRuler->hide();
}

void DiagramView::setRulers(const Ruler::Style& AStyle, bool AVisible)
{
    m_hRuler->setStyle(AStyle);
    m_vRuler->setStyle(AStyle);
    m_hRuler->setVisible(AVisible);
    m_vRuler->setVisible(AVisible);
    const int size = AVisible ? std::max(0, AStyle.Size) : 0;
    setViewportMargins(size, size, 0, 0);
    Ruler::placeAlong(viewport()->geometry(), *m_hRuler, *m_vRuler);
    updateRulers();
}

void DiagramView::setCrossIndicators(bool AOn)
{
    m_cross = AOn;
    if (!AOn) {
        m_hRuler->setIndicator(std::nullopt);
        m_vRuler->setIndicator(std::nullopt);
    }
}

void DiagramView::updateRulers()
{
    for (Ruler* r : {m_hRuler, m_vRuler}) {
        r->setScale(m_zoom);
        r->update();
    }
}

void DiagramView::resizeEvent(QResizeEvent* e)
{
    QGraphicsView::resizeEvent(e);
    Ruler::placeAlong(viewport()->geometry(), *m_hRuler, *m_vRuler);
}

void DiagramView::scrollContentsBy(int dx, int dy)
{
    QGraphicsView::scrollContentsBy(dx, dy);
    updateRulers();
}

bool DiagramView::viewportEvent(QEvent* e)
{
    if (m_cross && e->type() == QEvent::MouseMove) {
        const QPointF at = static_cast<QMouseEvent*>(e)->position();
        m_hRuler->setIndicator(at.x());
        m_vRuler->setIndicator(at.y());
    } else if (e->type() == QEvent::Leave) {
        m_hRuler->setIndicator(std::nullopt);
        m_vRuler->setIndicator(std::nullopt);
    }
    return QGraphicsView::viewportEvent(e);
}

QPointF DiagramView::snapped(const QPointF& APoint) const
{
    if (m_snap && m_gridStep > 0) {
        const double g = m_gridStep;
        return {std::round(APoint.x() / g) * g, std::round(APoint.y() / g) * g};
    }
    return {std::trunc(APoint.x()), std::trunc(APoint.y())};
}

void DiagramView::setPage(std::optional<Page> APage)
{
    m_page = std::move(APage);
    fitSceneRect();
    viewport()->update();
}

QRectF DiagramView::pageRect() const
{
    if (!m_page)
        return {};
    // Millimetres to units of 96 to the inch.
    QSizeF mm = QPageSize(m_page->Paper).size(QPageSize::Millimeter);
    if (m_page->Orientation == QPageLayout::Landscape)
        mm.transpose();
    return QRectF(QPointF(0, 0), mm * (96.0 / 25.4));
}

QRectF DiagramView::marginRect() const
{
    if (!m_page)
        return {};
    const QMarginsF& m = m_page->MarginsMm;
    constexpr double k = 96.0 / 25.4;
    return pageRect().marginsRemoved(QMarginsF(m.left() * k, m.top() * k, m.right() * k, m.bottom() * k));
}

void DiagramView::fitSceneRect()
{
    QRectF bounds = scene()->itemsBoundingRect();
    if (m_page)
        bounds = bounds.united(pageRect().adjusted(0, 0, 4, 4));
    scene()->setSceneRect(bounds.adjusted(-20, -20, 20, 20));
}

void DiagramView::setDiagram(const diagram::Diagram& d)
{
    m_diagram = d;
    m_hoverId = 0;
    m_pressedId = 0;
    rebuildScene();
}

void DiagramView::setGrid(int step, const QColor& color)
{
    m_gridStep = std::max(0, step);
    m_gridColor = color;
    viewport()->update();
}

void DiagramView::drawBackground(QPainter* painter, const QRectF& rect)
{
    QGraphicsView::drawBackground(painter, rect);
    const QRectF sheet = pageRect();
    if (!sheet.isEmpty()) {
        // The sheet with its shadow, under the grid.
        painter->fillRect(sheet.translated(4, 4), QColor(0xc8, 0xc8, 0xc8));
        painter->fillRect(sheet, Qt::white);
    }
    drawGrid(painter, rect);
    if (!sheet.isEmpty()) {
        QPen edge(QColor(0x80, 0x80, 0x80), 0);
        edge.setCosmetic(true);
        painter->setPen(edge);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(sheet);
        QPen margin(QColor(0xb0, 0xb0, 0xb0), 0, Qt::DotLine);
        margin.setCosmetic(true);
        painter->setPen(margin);
        painter->drawRect(marginRect());
    }
}

void DiagramView::drawGrid(QPainter* painter, const QRectF& rect)
{
    // Too fine to see at this zoom: no grid rather than a grey wash.
    if (m_gridStep <= 0 || m_gridStep * m_zoom < 4)
        return;
    QPen pen(m_gridColor, 0);
    pen.setCosmetic(true);
    painter->setPen(pen);
    const double step = m_gridStep;
    for (double x = std::floor(rect.left() / step) * step; x <= rect.right(); x += step)
        painter->drawLine(QPointF(x, rect.top()), QPointF(x, rect.bottom()));
    for (double y = std::floor(rect.top() / step) * step; y <= rect.bottom(); y += step)
        painter->drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
}

void DiagramView::loadFromFile(const QString& fileName)
{
    setDiagram(loadDiagramFile(fileName));
}

void DiagramView::rebuildScene()
{
    QGraphicsScene* s = scene();
    s->clear();
    QHash<int, QRectF> boxes;
    // Drawing order: by ZOrder, equal orders as listed; connectors under every shape.
    std::vector<const diagram::Shape*> order;
    for (const diagram::Shape& sh : m_diagram.Shapes)
        order.push_back(&sh);
    std::stable_sort(order.begin(), order.end(),
                     [](const diagram::Shape* a, const diagram::Shape* b) { return a->ZOrder < b->ZOrder; });
    double z = 1;
    for (const diagram::Shape* shp : order) {
        const diagram::Shape& sh = *shp;
        boxes.insert(sh.Id, sh.Rect);
        QPen pen(sh.Line, sh.LineWidth, sh.LineWidth == 0 ? Qt::NoPen : penStyle(sh.LineDash));
        // Outlines keep their width in pixels, so a diagram fitted small still shows them.
        pen.setCosmetic(true);
        const QBrush brush = shapeBrush(sh);
        QGraphicsItem* item = nullptr;
        const QRectF& r = sh.Rect;
        switch (sh.Kind) {
        case ShapeKind::Ellipse: item = s->addEllipse(r, pen, brush); break;
        case ShapeKind::RoundedRectangle: {
            QPainterPath p;
            p.addRoundedRect(r, std::min(r.width(), r.height()) / 5, std::min(r.width(), r.height()) / 5);
            item = s->addPath(p, pen, brush);
            break;
        }
        case ShapeKind::Diamond:
            item = s->addPolygon(QPolygonF{{r.center().x(), r.top()}, {r.right(), r.center().y()}, {r.center().x(), r.bottom()},
                                           {r.left(), r.center().y()}},
                                 pen, brush);
            break;
        case ShapeKind::Triangle:
            item = s->addPolygon(QPolygonF{{r.center().x(), r.top()}, {r.right(), r.bottom()}, {r.left(), r.bottom()}}, pen, brush);
            break;
        case ShapeKind::Text: item = s->addRect(r, Qt::NoPen, Qt::NoBrush); break;
        case ShapeKind::Rectangle: item = s->addRect(r, pen, brush); break;
        }
        item->setData(kShapeIdKey, sh.Id);
        item->setZValue(z);
        if (sh.Look.Angle != 0) {
            item->setTransformOriginPoint(r.center());
            item->setRotation(-sh.Look.Angle);
        }
        if (sh.Look.Shadow && (sh.Look.ShadowDx != 0 || sh.Look.ShadowDy != 0)) {
            // The same outline, offset, behind the shape.
            QColor shadow = sh.Look.ShadowColor;
            shadow.setAlphaF(shadow.alphaF() * (100 - std::clamp(sh.Look.ShadowTransparency, 0, 100)) / 100.0);
            QPainterPath outline = item->shape();
            auto* behind = s->addPath(outline, Qt::NoPen, QBrush(shadow));
            behind->setTransformOriginPoint(r.center());
            behind->setRotation(item->rotation());
            behind->setPos(sh.Look.ShadowDx, sh.Look.ShadowDy);
            behind->setZValue(z - 0.1);
        }

        // The picture where the shape puts it: at the top or the bottom, or centred (above
        // the text when there is one); the text takes the room left.
        double textTop = r.top();
        double textBottom = r.bottom();
        if (!sh.ImageName.isEmpty() && OnGetImage) {
            const QPixmap pix = OnGetImage(sh.ImageName);
            if (!pix.isNull()) {
                double top = r.top() + 2;
                if (sh.ImageVAlign == TextAlign::Far)
                    top = r.bottom() - 2 - pix.height();
                else if (sh.ImageVAlign == TextAlign::Center && sh.Text.isEmpty())
                    top = r.center().y() - pix.height() / 2.0;
                double left = r.center().x() - pix.width() / 2.0;
                if (sh.ImageHAlign == TextAlign::Near)
                    left = r.left() + 2;
                else if (sh.ImageHAlign == TextAlign::Far)
                    left = r.right() - 2 - pix.width();
                auto* image = s->addPixmap(pix);
                image->setPos(left, top);
                image->setData(kShapeIdKey, sh.Id);
                image->setZValue(z + 0.5);
                if (sh.ImageVAlign == TextAlign::Far)
                    textBottom = top;
                else
                    textTop = top + pix.height();
            }
        }
        if (!sh.Text.isEmpty()) {
            auto* t = s->addText(sh.Text);
            t->setFont(qtFont(sh.Font, font()));
            t->setDefaultTextColor(sh.Font.Color);
            t->setTextWidth(std::max(10.0, r.width() - 4));
            QTextOption o(horizontal(sh.HAlign));
            o.setWrapMode(QTextOption::WordWrap);
            t->document()->setDefaultTextOption(o);
            const double h = t->boundingRect().height();
            const QRectF area(r.left(), textTop, r.width(), std::max(0.0, textBottom - textTop));
            double y = area.center().y() - h / 2;
            if (sh.VAlign == TextAlign::Near)
                y = area.top();
            else if (sh.VAlign == TextAlign::Far)
                y = area.bottom() - h;
            t->setPos(r.left() + 2, y);
            t->setData(kShapeIdKey, sh.Id);
            t->setZValue(z + 0.5);
        }
        z += 1;
    }
    for (const diagram::Connector& c : m_diagram.Connectors) {
        const auto a = boxes.constFind(c.From), b = boxes.constFind(c.To);
        if ((c.From != 0 && a == boxes.constEnd()) || (c.To != 0 && b == boxes.constEnd()))
            continue;  // a model built by code may name a shape that is gone: nothing drawn
        const std::vector<QPointF> line = m_diagram.polyline(c);
        const QPointF p0 = line.front();
        const QPointF p1 = line.back();
        QPainterPath path(p0);
        for (size_t i = 1; i < line.size(); ++i)
            path.lineTo(line[i]);
        QPainterPath heads, filled;
        addArrow(heads, filled, c.EndArrow, p1, c.Points.empty() ? p0 : c.Points.back(), c.EndArrowSize);
        addArrow(heads, filled, c.StartArrow, p0, c.Points.empty() ? p1 : c.Points.front(), c.StartArrowSize);
        path.addPath(heads);
        QPen pen(c.Color, c.Width, penStyle(c.Style));
        pen.setCosmetic(true);
        s->addPath(path, pen)->setZValue(0);
        if (!filled.isEmpty()) {
            QPen solid(c.Color, c.Width);
            solid.setCosmetic(true);
            s->addPath(filled, solid, QBrush(c.Color))->setZValue(0);
        }
        // The connector's texts at its own size (the view's when none).
        const auto text = [&](const QString& AText) {
            auto* t = s->addSimpleText(AText);
            if (c.TextSize > 0) {
                QFont f = font();
                f.setPointSize(c.TextSize);
                t->setFont(f);
            }
            return t;
        };
        if (!c.Text.isEmpty()) {
            auto* t = text(c.Text);
            t->setBrush(c.Color);
            const QPointF mid = c.Points.empty() ? (p0 + p1) / 2 : c.Points[c.Points.size() / 2];
            t->setPos(mid);
            t->setZValue(z);
        }
        // The segments' own texts, at each segment's middle.
        for (size_t i = 0; i < c.Cells.size() && i + 1 < line.size(); ++i) {
            if (c.Cells[i].Text.isEmpty())
                continue;
            auto* t = text(c.Cells[i].Text);
            const QRectF box = t->boundingRect();
            t->setPos((line[i] + line[i + 1]) / 2 - box.center());
            t->setZValue(z + 0.5);
            if (c.Cells[i].Frame)
                s->addRect(t->sceneBoundingRect().adjusted(-2, -1, 2, 1), Qt::NoPen, QBrush(Qt::white))->setZValue(z + 0.4);
        }
    }
    for (const diagram::Label& l : m_diagram.Labels) {
        auto* t = s->addSimpleText(l.Text);
        QFont f = font();
        f.setPointSize(l.FontSize);
        f.setBold(l.Bold);
        t->setFont(f);
        t->setBrush(l.Color);
        t->setPos(l.Pos);
        t->setZValue(z + 1);
    }
    fitSceneRect();
}

const diagram::Shape* DiagramView::shapeAt(const QPoint& viewportPos) const
{
    // Items come topmost first; the first that belongs to a shape names it.
    for (QGraphicsItem* item : items(viewportPos)) {
        const QVariant id = item->data(kShapeIdKey);
        if (id.isValid())
            return m_diagram.shape(id.toInt());
    }
    return nullptr;
}

QRect DiagramView::shapeRect(int shapeId) const
{
    const diagram::Shape* sh = m_diagram.shape(shapeId);
    return sh ? mapFromScene(sh->Rect).boundingRect() : QRect();
}

void DiagramView::hoverAt(const QPoint& viewportPos)
{
    const diagram::Shape* sh = shapeAt(viewportPos);
    const int id = sh ? sh->Id : 0;
    Qt::CursorShape cursor = dragMode() == QGraphicsView::ScrollHandDrag ? Qt::OpenHandCursor : Qt::ArrowCursor;
    if (sh && OnGetShapeCursor) {
        const Qt::CursorShape own = OnGetShapeCursor(*sh);
        if (own != Qt::ArrowCursor)
            cursor = own;
    }
    viewport()->setCursor(cursor);
    if (id == m_hoverId)
        return;
    m_hoverId = id;
    if (OnShapeHover)
        OnShapeHover(sh);
}

void DiagramView::mouseMoveEvent(QMouseEvent* e)
{
    QGraphicsView::mouseMoveEvent(e);
    if (!(e->buttons() & Qt::LeftButton))
        hoverAt(e->position().toPoint());
}

void DiagramView::mousePressEvent(QMouseEvent* e)
{
    m_pressedId = 0;
    if (e->button() == Qt::LeftButton) {
        const diagram::Shape* sh = shapeAt(e->position().toPoint());
        m_pressedId = sh ? sh->Id : 0;
        m_pressPos = e->position().toPoint();
    }
    QGraphicsView::mousePressEvent(e);
}

void DiagramView::mouseReleaseEvent(QMouseEvent* e)
{
    QGraphicsView::mouseReleaseEvent(e);
    const int pressed = m_pressedId;
    m_pressedId = 0;
    hoverAt(e->position().toPoint());
    if (e->button() != Qt::LeftButton || pressed == 0 || !OnShapeClick)
        return;
    // A press that scrolled the view is a drag, not a click.
    if ((e->position().toPoint() - m_pressPos).manhattanLength() > 4)
        return;
    const diagram::Shape* sh = shapeAt(e->position().toPoint());
    if (sh && sh->Id == pressed) {
        const diagram::Shape copy = *sh;   // the handler may replace the diagram
        OnShapeClick(copy);
    }
}

void DiagramView::leaveEvent(QEvent* e)
{
    QGraphicsView::leaveEvent(e);
    if (m_hoverId != 0) {
        m_hoverId = 0;
        if (OnShapeHover)
            OnShapeHover(nullptr);
    }
}

void DiagramView::setZoom(double factor)
{
    if (!std::isfinite(factor))
        return;
    m_zoom = std::clamp(factor, 0.05, 20.0);
    setTransform(QTransform::fromScale(m_zoom, m_zoom));
    updateRulers();
}

void DiagramView::fitAll()
{
    const QRectF r = scene()->itemsBoundingRect();
    if (r.isEmpty()) {
        setZoom(1.0);
        return;
    }
    // Measured without scroll bars: once it fits, none is needed.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fitInView(sceneRect(), Qt::KeepAspectRatio);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_zoom = transform().m11();
    if (m_zoom < 0.05 || m_zoom > 20)
        setZoom(m_zoom);  // kept within the limits
    updateRulers();
}

void DiagramView::wheelEvent(QWheelEvent* e)
{
    // Ctrl+wheel zooms; the wheel alone scrolls.
    if (e->modifiers() & Qt::ControlModifier) {
        if (e->angleDelta().y() > 0)
            zoomIn();
        else if (e->angleDelta().y() < 0)
            zoomOut();
        e->accept();
        return;
    }
    QGraphicsView::wheelEvent(e);
}

QImage DiagramView::renderImage(const QSize& size) const
{
    if (size.isEmpty())
        return {};
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF source = scene()->itemsBoundingRect().adjusted(-10, -10, 10, 10);
    if (!source.isEmpty())
        scene()->render(&p, QRectF(QPointF(0, 0), QSizeF(size)), source, Qt::KeepAspectRatio);
    return img;
}

void DiagramView::printTo(report::Report& report, const QString& pictureObject, const QSize& size) const
{
    report.setPicture(pictureObject, renderImage(size));
}
