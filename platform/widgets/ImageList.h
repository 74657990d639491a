#pragma once
// A list of equally sized images addressed by index, optionally by name. Named images
// are loaded on demand from "<name>.bmp" files of one folder (the program's "Images"),
// fuchsia being the transparent colour.
#include <QHash>
#include <QIcon>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <vector>

class ImageList : public QObject {
    Q_OBJECT
public:
    explicit ImageList(int imageSize, QObject* parent = nullptr);

    int imageSize() const { return m_size; }
    int count() const { return int(m_pixmaps.size()); }

    // Folder of the named images; empty = "Images" in the program's folder.
    void setFolder(const QString& folder) { m_folder = folder; }
    QString folder() const;

    // Adds one image (scaled when its size differs); returns its index.
    int add(const QPixmap& pixmap);
    int addNamed(const QString& name, const QPixmap& pixmap);

    // Index of a name already loaded (case-insensitive), -1 when absent. Loads nothing.
    int indexOf(const QString& name) const;

    // Index of the named image, loading "<name>.bmp" from the folder on first use, or else
    // the shipped picture "<size>x<size>/<name>.png" of the same folder. A picture whose
    // height is not the list's size, or that cannot be read, gives -1; such a name is
    // looked up again on a later request (at most once a second).
    int getImageIndex(const QString& name);

    QPixmap pixmap(int index) const;
    QIcon icon(int index) const;
    // Names in load order (unnamed images have empty names).
    QStringList names() const { return m_names; }

    // Loads a bitmap making fuchsia RGB(255,0,255) transparent; null on failure.
    static QPixmap loadTransparentBitmap(const QString& fileName);
    // Reads an image file (null on failure). A ".png" or ".bmp" file is read by Qt's own
    // reader of that format without asking the image plug-ins first: asking loads every
    // plug-in installed (svg, gif, jpeg...), which the program's start need not wait for.
    static QImage readImage(const QString& fileName);

signals:
    void changed();

private:
    static bool plainName(const QString& name);
    QString findFile(const QString& name) const;
    QString findShipped(const QString& name) const;

    int m_size;
    QString m_folder;
    std::vector<QPixmap> m_pixmaps;
    QStringList m_names;
    QHash<QString, int> m_index;          // lower-case name -> index
    QHash<QString, qint64> m_failedAt;    // lower-case name -> monotonic ms of the last miss
};
