#include "health/clinicalrecordforms/JpegPicture.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <algorithm>
#include <cmath>

namespace JpegPicture {

QByteArray encode(const QImage& AImage, int AQuality)
{
    if (AImage.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(std::clamp(AQuality, kMinQuality, kMaxQuality));
    writer.write(AImage);
    return bytes;
}

QString sizeText(qint64 ABytes, const QImage& AImage)
{
    return QStringLiteral("%1 KB  %2 x %3")
        .arg(qint64(std::nearbyint(double(ABytes) / 1024.0)))
        .arg(AImage.width())
        .arg(AImage.height());
}

int storedQuality(const QString& AStored)
{
    bool ok = false;
    const int q = AStored.trimmed().toInt(&ok);
    return ok ? std::clamp(q, kMinQuality, kMaxQuality) : kDefaultQuality;
}

QString uploadName(const QString& ATyped)
{
    QString name;
    for (const QChar c : ATyped)
        if (!c.isNull() && c.category() != QChar::Other_Control && c.category() != QChar::Other_Format)
            name += c;
    name += QStringLiteral(".jpeg");
    const qsizetype slash = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    QString base = name.mid(slash + 1).chopped(5).trimmed();
    if (base.isEmpty() || base == QLatin1String(".") || base == QLatin1String(".."))
        return QString();
    return base.left(200) + QStringLiteral(".jpeg");
}

} // namespace JpegPicture
