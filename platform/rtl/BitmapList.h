#pragma once
// Small bitmaps of one height, found by index or by name, kept without a GUI (images,
// not pixmaps) so that non-visual code can fill it; the widgets' image lists take
// their pixmaps from here. Bitmaps come with a "transparent colour" (fuchsia by
// custom) that becomes see-through when they are added.
#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <vector>

class BitmapList {
public:
    explicit BitmapList(int width = 16, int height = 16) : m_width(width), m_height(height) {}

    int width() const { return m_width; }
    int height() const { return m_height; }
    int count() const { return int(m_images.size()); }

    // Adds an image of the list's height: a strip several widths wide gives one image per
    // width. Pixels of the transparent colour become see-through. Returns the first
    // new index, or -1 when the height differs or the image is empty.
    int addMasked(const QImage& image, const QColor& transparent, const QString& name = QString());
    int add(const QImage& image, const QString& name = QString());
    void clear();

    QImage image(int index) const;
    // Needs a GUI application.
    QPixmap pixmap(int index) const;
    QIcon icon(int index) const;

    // The first image added under the name (case ignored), or -1.
    int indexOfName(const QString& name) const;

    static QColor fuchsia() { return QColor(255, 0, 255); }

private:
    int m_width;
    int m_height;
    std::vector<QImage> m_images;
    std::vector<QString> m_names;
};
