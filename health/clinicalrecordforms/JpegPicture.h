#pragma once
// A picture made a JPEG attachment: the encoding at a quality, the size shown while the
// quality is chosen, and the file name sent for it.
#include <QByteArray>
#include <QString>

class QImage;

namespace JpegPicture {

// The qualities offered and the one a workstation starts with.
constexpr int kMinQuality = 10;
constexpr int kMaxQuality = 100;
constexpr int kDefaultQuality = 100;

// The picture as a JPEG of that quality (10 to 100); empty for a null picture.
QByteArray encode(const QImage& AImage, int AQuality);
// "<kilobytes rounded> KB  <width> x <height>" (halves to even).
QString sizeText(qint64 ABytes, const QImage& AImage);
// A stored quality read back: a whole number kept within 10 to 100, the default when
// it is missing or not a number.
int storedQuality(const QString& AStored);
// The attachment's name from what was typed: control characters taken out, ".jpeg"
// added, then only the last part of a path kept, at most 200 characters before
// ".jpeg" ("dir/scan" sends "scan.jpeg"). Empty when nothing is left to name it.
QString uploadName(const QString& ATyped);

} // namespace JpegPicture
