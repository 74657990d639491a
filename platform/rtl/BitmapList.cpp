#include "platform/rtl/BitmapList.h"

int BitmapList::addMasked(const QImage& source, const QColor& transparent, const QString& name)
{
    if (source.isNull() || source.height() != m_height)
        return -1;
    QImage img = source.convertToFormat(QImage::Format_ARGB32);
    if (transparent.isValid()) {
        const QRgb key = transparent.rgb() & 0x00FFFFFF;
        for (int y = 0; y < img.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x)
                if ((line[x] & 0x00FFFFFF) == key)
                    line[x] = 0;
        }
    }
    const int first = count();
    if (img.width() > m_width && img.width() % m_width == 0) {
        for (int x = 0; x < img.width(); x += m_width) {
            m_images.push_back(img.copy(x, 0, m_width, m_height));
            m_names.push_back(x == 0 ? name : QString());
        }
    } else {
        m_images.push_back(img);
        m_names.push_back(name);
    }
    return first;
}

int BitmapList::add(const QImage& image, const QString& name) { return addMasked(image, QColor(), name); }

void BitmapList::clear()
{
    m_images.clear();
    m_names.clear();
}

QImage BitmapList::image(int index) const
{
    return index >= 0 && index < count() ? m_images[size_t(index)] : QImage();
}

QPixmap BitmapList::pixmap(int index) const { return QPixmap::fromImage(image(index)); }

QIcon BitmapList::icon(int index) const { return QIcon(pixmap(index)); }

int BitmapList::indexOfName(const QString& name) const
{
    if (name.isEmpty())
        return -1;
    for (size_t i = 0; i < m_names.size(); ++i)
        if (QString::compare(m_names[i], name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}
