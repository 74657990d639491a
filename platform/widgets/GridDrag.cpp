#include "platform/widgets/GridDrag.h"

#include <QDataStream>
#include <QIODevice>
#include <QMetaType>
#include <QMimeData>

QString GridDragData::mimeType()
{
    return QStringLiteral("application/x-quorla-grid-rows");
}

QMimeData* GridDragData::toMime() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << quint32(1) << fields << quint32(rows.size());
    for (const QVariantList& r : rows)
        out << r;
    auto* mime = new QMimeData;
    mime->setData(mimeType(), bytes);
    return mime;
}

namespace {

// The data may come from another program: every count is checked against the bytes that
// are left before anything is reserved for it (QDataStream's own list reading trusts it).
bool readCount(QDataStream& in, quint32 minItemBytes, quint32& count)
{
    in >> count;
    if (in.status() != QDataStream::Ok)
        return false;
    const qint64 left = in.device()->bytesAvailable();
    return qint64(count) * minItemBytes <= left;
}

// A key value is a scalar: a list, a map or a type of another program is refused before
// QVariant reads it (its own counts would be trusted again).
bool readKeyValue(QDataStream& in, QVariant& value)
{
    const qint64 start = in.device()->pos();
    quint32 typeId = 0;
    in >> typeId;
    if (in.status() != QDataStream::Ok)
        return false;
    switch (typeId) {
    case QMetaType::UnknownType:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::QChar:
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime:
        break;
    default:
        return false;
    }
    in.device()->seek(start);
    in >> value;
    return in.status() == QDataStream::Ok;
}

}  // namespace

bool GridDragData::fromMime(const QMimeData* mime, GridDragData& out)
{
    if (!mime || !mime->hasFormat(mimeType()))
        return false;
    const QByteArray bytes = mime->data(mimeType());
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 version = 0;
    in >> version;
    if (in.status() != QDataStream::Ok || version != 1)
        return false;
    GridDragData d;
    quint32 fieldCount = 0;
    if (!readCount(in, sizeof(quint32), fieldCount))  // a string is at least its length
        return false;
    d.fields.reserve(fieldCount);
    for (quint32 i = 0; i < fieldCount; ++i) {
        QString name;
        in >> name;
        if (in.status() != QDataStream::Ok)
            return false;
        d.fields.append(name);
    }
    quint32 rowCount = 0;
    if (!readCount(in, sizeof(quint32), rowCount))  // a row is at least its count
        return false;
    d.rows.reserve(rowCount);
    for (quint32 r = 0; r < rowCount; ++r) {
        quint32 valueCount = 0;
        in >> valueCount;
        if (in.status() != QDataStream::Ok || valueCount != quint32(d.fields.size()))
            return false;
        QVariantList row;
        row.reserve(valueCount);
        for (quint32 v = 0; v < valueCount; ++v) {
            QVariant value;
            if (!readKeyValue(in, value))
                return false;
            row.append(value);
        }
        d.rows.push_back(std::move(row));
    }
    if (!in.atEnd())
        return false;
    out = std::move(d);
    return true;
}
