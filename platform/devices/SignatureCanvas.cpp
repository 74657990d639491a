#include "platform/devices/SignatureCanvas.h"

#include <QBuffer>
#include <QMouseEvent>
#include <QPainter>
#include <QTabletEvent>

namespace {
const QRgb kGround = qRgb(255, 255, 255);
} // namespace

SignatureCanvas::SignatureCanvas(QWidget* parent, const QString& name) : QWidget(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_StaticContents);
    setCursor(Qt::CrossCursor);
    setMinimumSize(200, 80);
}

void SignatureCanvas::Clear()
{
    m_canvas.fill(kGround);
    m_empty = true;
    update();
    emit changed();
}

void SignatureCanvas::resizeEvent(QResizeEvent*)
{
    // Growing keeps what was drawn; shrinking keeps it too (the canvas never shrinks).
    const QSize want = size().expandedTo(m_canvas.size());
    if (want == m_canvas.size())
        return;
    QImage grown(want, QImage::Format_RGB32);
    grown.fill(kGround);
    if (!m_canvas.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, m_canvas);
    }
    m_canvas = grown;
}

void SignatureCanvas::drawTo(const QPoint& to)
{
    if (m_canvas.isNull())
        resizeEvent(nullptr);
    QPainter p(&m_canvas);
    p.setPen(QPen(InkColor, PenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (to == m_last)
        p.drawPoint(to);
    else
        p.drawLine(m_last, to);
    m_last = to;
    m_empty = false;
    update();
}

void SignatureCanvas::startStroke(const QPoint& p)
{
    m_drawing = true;
    m_last = p;
    drawTo(m_last);
}

void SignatureCanvas::endStroke(const QPoint& p)
{
    if (!m_drawing)
        return;
    drawTo(p);
    m_drawing = false;
    emit changed();
}

void SignatureCanvas::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        startStroke(e->position().toPoint());
}

void SignatureCanvas::mouseMoveEvent(QMouseEvent* e)
{
    if (m_drawing)
        drawTo(e->position().toPoint());
}

void SignatureCanvas::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        endStroke(e->position().toPoint());
}

void SignatureCanvas::tabletEvent(QTabletEvent* e)
{
    // The pen draws as the left button does; accepted, so no mouse event follows.
    const QPoint p = e->position().toPoint();
    switch (e->type()) {
    case QEvent::TabletPress:
        startStroke(p);
        break;
    case QEvent::TabletMove:
        if (m_drawing)
            drawTo(p);
        break;
    case QEvent::TabletRelease:
        endStroke(p);
        break;
    default:
        break;
    }
    e->accept();
}

void SignatureCanvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!m_canvas.isNull())
        p.drawImage(0, 0, m_canvas);
}

QImage SignatureCanvas::signature() const
{
    if (m_empty || m_canvas.isNull())
        return {};
    return cropToInk(m_canvas);
}

QImage SignatureCanvas::picture() const
{
    if (!m_canvas.isNull())
        return m_canvas;
    QImage blank(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    blank.fill(kGround);
    return blank;
}

QRect SignatureCanvas::inkBox(const QImage& image)
{
    if (image.isNull())
        return {};
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    int left = rgb.width(), top = rgb.height(), right = -1, bottom = -1;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            if ((line[x] & 0xFFFFFF) != (kGround & 0xFFFFFF)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    if (right < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QImage SignatureCanvas::cropToInk(const QImage& image)
{
    const QRect box = inkBox(image);
    return box.isEmpty() ? QImage() : image.copy(box);
}

QByteArray SignatureCanvas::signaturePng() const
{
    const QImage img = signature();
    if (img.isNull())
        return {};
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes;
}
