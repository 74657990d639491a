#include "platform/widgets/GridDrag.h"

#include <QDataStream>
#include <QIODevice>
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

bool GridDragData::fromMime(const QMimeData* mime, GridDragData& out)
{
    if (!mime || !mime->hasFormat(mimeType()))
        return false;
    const QByteArray bytes = mime->data(mimeType());
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 version = 0, count = 0;
    GridDragData d;
    in >> version >> d.fields >> count;
    if (in.status() != QDataStream::Ok || version != 1 || count > quint32(bytes.size()))
        return false;
    for (quint32 i = 0; i < count; ++i) {
        QVariantList row;
        in >> row;
        if (in.status() != QDataStream::Ok || row.size() != d.fields.size())
            return false;
        d.rows.push_back(row);
    }
    out = std::move(d);
    return true;
}
