#include "platform/widgets/ImageList.h"

#include "platform/rtl/Clock.h"
#include "platform/rtl/ProgramFolder.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

ImageList::ImageList(int imageSize, QObject* parent) : QObject(parent), m_size(imageSize) {}

QString ImageList::folder() const
{
    if (!m_folder.isEmpty())
        return m_folder;
    return ProgramFolder::path() + QStringLiteral("Images");
}

int ImageList::add(const QPixmap& pixmap)
{
    QPixmap p = pixmap;
    if (!p.isNull() && (p.width() != m_size || p.height() != m_size))
        p = p.scaled(m_size, m_size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_pixmaps.push_back(p);
    m_names.append(QString());
    emit changed();
    return count() - 1;
}

int ImageList::addNamed(const QString& name, const QPixmap& pixmap)
{
    const int i = add(pixmap);
    m_names[i] = name;
    m_index.insert(name.toLower(), i);
    return i;
}

int ImageList::indexOf(const QString& name) const
{
    return m_index.value(name.toLower(), -1);
}

namespace {
// A file of the folder by name, without regard to case (the image names were written on
// a case-insensitive file system).
QString findIn(const QDir& dir, const QString& wanted)
{
    if (!dir.exists())
        return {};
    if (QFileInfo::exists(dir.filePath(wanted)))
        return dir.filePath(wanted);
    const QStringList entries = dir.entryList(QDir::Files);
    for (const QString& e : entries)
        if (e.compare(wanted, Qt::CaseInsensitive) == 0)
            return dir.filePath(e);
    return {};
}
} // namespace

bool ImageList::plainName(const QString& name)
{
    // Names come from server rows: one plain file name inside the folder, nothing else.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(QChar(0));
}

QString ImageList::findFile(const QString& name) const
{
    return plainName(name) ? findIn(QDir(folder()), name + QStringLiteral(".bmp")) : QString();
}

QString ImageList::findShipped(const QString& name) const
{
    if (!plainName(name))
        return {};
    const QString size = QStringLiteral("%1x%1").arg(m_size);
    return findIn(QDir(folder() + QLatin1Char('/') + size), name + QStringLiteral(".png"));
}

QImage ImageList::readImage(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix != QLatin1String("png") && suffix != QLatin1String("bmp"))
        return QImage(fileName);
    // Without detection the reader takes the format it is given to its own handler, as
    // detection would have for these suffixes once no plug-in claimed them.
    QImageReader reader(fileName, suffix.toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QPixmap ImageList::loadTransparentBitmap(const QString& fileName)
{
    const QImage img = readImage(fileName);
    if (img.isNull())
        return {};
    QPixmap pix = QPixmap::fromImage(img);
    const QBitmap mask = QBitmap::fromImage(img.createMaskFromColor(qRgb(255, 0, 255), Qt::MaskInColor));
    pix.setMask(mask);
    return pix;
}

int ImageList::getImageIndex(const QString& name)
{
    const QString key = name.toLower();
    if (auto it = m_index.constFind(key); it != m_index.constEnd())
        return it.value();
    const qint64 now = Clock::instance().monotonicMs();
    if (auto it = m_failedAt.constFind(key); it != m_failedAt.constEnd() && now - it.value() < 1000)
        return -1;
    const QString file = findFile(name);
    QPixmap pix;
    if (!file.isEmpty())
        pix = loadTransparentBitmap(file);
    // The site's own bitmap first; otherwise the shipped picture of this size.
    if (pix.isNull() || pix.height() != m_size) {
        const QString shipped = findShipped(name);
        pix = shipped.isEmpty() ? QPixmap() : QPixmap::fromImage(readImage(shipped));
    }
    if (pix.isNull() || pix.height() != m_size) {
        m_failedAt.insert(key, now);
        return -1;
    }
    m_failedAt.remove(key);
    m_pixmaps.push_back(pix);
    m_names.append(name);
    m_index.insert(key, count() - 1);
    emit changed();
    return count() - 1;
}

QPixmap ImageList::pixmap(int index) const
{
    if (index < 0 || index >= count())
        return {};
    return m_pixmaps[size_t(index)];
}

QIcon ImageList::icon(int index) const
{
    const QPixmap p = pixmap(index);
    return p.isNull() ? QIcon() : QIcon(p);
}
