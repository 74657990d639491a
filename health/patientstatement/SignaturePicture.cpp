#include "health/patientstatement/SignaturePicture.h"

#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Editors.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

SignaturePicture::SignaturePicture(QWidget* parent, const QString& name) : QWidget(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
}

void SignaturePicture::setPicture(const QImage& image)
{
    m_image = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
    update();
    emit changed();
}

void SignaturePicture::loadFromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("No fue posible abrir el archivo %1: %2").arg(fileName, file.errorString()));
    const QImage image = ImageBox::decodeBytes(file.readAll());
    if (image.isNull())
        throw AppError(QStringLiteral("El archivo %1 no es una imagen válida").arg(fileName));
    setPicture(image);
}

QPoint SignaturePicture::toImage(const QPoint& p) const
{
    if (m_image.isNull() || width() <= 0 || height() <= 0)
        return p;
    return QPoint(int(qint64(p.x()) * m_image.width() / width()), int(qint64(p.y()) * m_image.height() / height()));
}

void SignaturePicture::mousePressEvent(QMouseEvent* e)
{
    // An empty picture is signed on a white sheet of the box's size.
    if (m_image.isNull()) {
        m_image = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        m_image.fill(Qt::white);
    }
    m_pen = toImage(e->position().toPoint());
}

void SignaturePicture::mouseMoveEvent(QMouseEvent* e)
{
    if (!(e->buttons() & Qt::LeftButton) || m_image.isNull())
        return;
    const QPoint to = toImage(e->position().toPoint());
    {
        QPainter painter(&m_image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(m_pen, to);
    }
    m_pen = to;
    update();
    emit changed();
}

void SignaturePicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!m_image.isNull())
        painter.drawImage(rect(), m_image);
    painter.setPen(Qt::gray);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
