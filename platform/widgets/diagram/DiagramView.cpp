#include "platform/widgets/diagram/DiagramView.h"

#include "platform/report/Report.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QHash>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QTextOption>
#include <QWheelEvent>
#include <cmath>

using namespace diagram;

namespace {
Qt::PenStyle penStyle(LineStyle s)
{
    switch (s) {
    case LineStyle::Dashed: return Qt::DashLine;
    case LineStyle::Dotted: return Qt::DotLine;
    default: return Qt::SolidLine;
    }
}

// Where the line from the centre towards `toward` leaves the shape's box.
QPointF edgePoint(const QRectF& r, const QPointF& toward)
{
    const QPointF c = r.center();
    const QPointF d = toward - c;
    if (d.isNull() || r.isEmpty())
        return c;
    const double sx = d.x() != 0 ? (r.width() / 2) / std::abs(d.x()) : INFINITY;
    const double sy = d.y() != 0 ? (r.height() / 2) / std::abs(d.y()) : INFINITY;
    return c + d * std::min({sx, sy, 1.0});
}

void addArrow(QPainterPath& path, const QPointF& tip, const QPointF& from, double size)
{
    const QLineF l(tip, from);
    if (l.length() < 1e-6)
        return;
    const double a = std::atan2(-l.dy(), l.dx());
    const QPointF p1 = tip + QPointF(std::cos(a + M_PI / 7) * size, -std::sin(a + M_PI / 7) * size);
    const QPointF p2 = tip + QPointF(std::cos(a - M_PI / 7) * size, -std::sin(a - M_PI / 7) * size);
    path.moveTo(p1);
    path.lineTo(tip);
    path.lineTo(p2);
}
} // namespace

DiagramView::DiagramView(QWidget* parent, const QString& name) : QGraphicsView(parent)
{
    setObjectName(name);
    setScene(new QGraphicsScene(this));
    setRenderHint(QPainter::Antialiasing);
    setDragMode(QGraphicsView::ScrollHandDrag);
    setInteractive(false);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setBackgroundBrush(Qt::white);
}

void DiagramView::setDiagram(const diagram::Diagram& d)
{
    m_diagram = d;
    rebuildScene();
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
    for (const diagram::Shape& sh : m_diagram.Shapes) {
        boxes.insert(sh.Id, sh.Rect);
        QPen pen(sh.Line, sh.LineWidth, sh.LineWidth == 0 ? Qt::NoPen : Qt::SolidLine);
        // Outlines keep their width in pixels, so a diagram fitted small still shows them.
        pen.setCosmetic(true);
        const QBrush brush(sh.Fill);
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
        item->setData(0, sh.Id);
        item->setZValue(1);
        if (!sh.Text.isEmpty()) {
            auto* t = s->addText(sh.Text);
            t->setTextWidth(std::max(10.0, r.width() - 4));
            QTextOption o(Qt::AlignCenter);
            o.setWrapMode(QTextOption::WordWrap);
            t->document()->setDefaultTextOption(o);
            t->setPos(r.left() + 2, r.center().y() - t->boundingRect().height() / 2);
            t->setZValue(2);
        }
    }
    for (const diagram::Connector& c : m_diagram.Connectors) {
        const auto a = boxes.constFind(c.From), b = boxes.constFind(c.To);
        if (a == boxes.constEnd() || b == boxes.constEnd())
            continue;  // a model built by code may name a shape that is gone: nothing drawn
        const QPointF p0 = edgePoint(a.value(), b.value().center());
        const QPointF p1 = edgePoint(b.value(), a.value().center());
        QPainterPath path(p0);
        path.lineTo(p1);
        const double arrow = 6 + 2 * c.Width;
        if (c.ArrowEnd)
            addArrow(path, p1, p0, arrow);
        if (c.ArrowStart)
            addArrow(path, p0, p1, arrow);
        QPen pen(c.Color, c.Width, penStyle(c.Style));
        pen.setCosmetic(true);
        auto* item = s->addPath(path, pen);
        item->setZValue(0);
        if (!c.Text.isEmpty()) {
            auto* t = s->addSimpleText(c.Text);
            t->setPos((p0 + p1) / 2);
            t->setZValue(2);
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
        t->setZValue(3);
    }
    const QRectF bounds = s->itemsBoundingRect();
    s->setSceneRect(bounds.adjusted(-20, -20, 20, 20));
}

void DiagramView::setZoom(double factor)
{
    if (!std::isfinite(factor))
        return;
    m_zoom = std::clamp(factor, 0.05, 20.0);
    setTransform(QTransform::fromScale(m_zoom, m_zoom));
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
