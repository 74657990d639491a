#include "platform/devices/SignatureCanvas.h"

#include <QBuffer>
#include <QMouseEvent>
#include <QPainter>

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

void SignatureCanvas::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    m_drawing = true;
    m_last = e->position().toPoint();
    drawTo(m_last);
}

void SignatureCanvas::mouseMoveEvent(QMouseEvent* e)
{
    if (m_drawing)
        drawTo(e->position().toPoint());
}

void SignatureCanvas::mouseReleaseEvent(QMouseEvent* e)
{
    if (!m_drawing || e->button() != Qt::LeftButton)
        return;
    drawTo(e->position().toPoint());
    m_drawing = false;
    emit changed();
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
    int left = m_canvas.width(), top = m_canvas.height(), right = -1, bottom = -1;
    for (int y = 0; y < m_canvas.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(m_canvas.constScanLine(y));
        for (int x = 0; x < m_canvas.width(); ++x)
            if (line[x] != kGround) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    if (right < 0)
        return {};
    return m_canvas.copy(QRect(QPoint(left, top), QPoint(right, bottom)));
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
