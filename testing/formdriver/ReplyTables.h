#pragma once
// Replies of the application server written compactly in tests:
//
//   server.on("THospital.getSalas",
//             Reply().table("result", {"SalaId:I", "CodigoSala:S10", "NombreSala"}, {{1, "Q1", "SALA UNO"}})
//                    .table("Sede", {"SedeId:I", "CodigoSede", "NombreSede"}, {{4, "S01", "NORTE"}}));
//
// A column is "Name" (string of 60), "Name:S20" (string of 20), "Name:I" (integer),
// "Name:F" (float), "Name:C" (currency), "Name:M" (memo), "Name:L" (64-bit integer),
// "Name:D" (date and time, the value a QDateTime taken as wall-clock time, or Unix seconds).
#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <utility>

namespace formdriver {

// One value as JSON text.
inline QByteArray jsonValue(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return "null";
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return QByteArray::number(v.toLongLong());
    case QMetaType::Double:
        return QByteArray::number(v.toDouble(), 'g', 17);
    case QMetaType::Bool:
        return v.toBool() ? "true" : "false";
    case QMetaType::QDateTime: {
        // Wall-clock time travels as if it were UTC.
        const QDateTime d = v.toDateTime();
        return QByteArray::number(QDateTime(d.date(), d.time(), Qt::UTC).toSecsSinceEpoch());
    }
    default: {
        const QByteArray a = QJsonDocument(QJsonArray{v.toString()}).toJson(QJsonDocument::Compact);
        return a.mid(1, a.size() - 2);
    }
    }
}

// A table object: {"table":[[name,type,size],...],"data":[[...],...]}.
inline QByteArray tableJson(const QStringList& columns, const QList<QVariantList>& rows)
{
    QByteArray out = "{\"table\":[";
    for (int i = 0; i < columns.size(); ++i) {
        const QString spec = columns[i];
        const int colon = spec.indexOf(QLatin1Char(':'));
        const QString name = colon < 0 ? spec : spec.left(colon);
        const QString kind = colon < 0 ? QStringLiteral("S60") : spec.mid(colon + 1);
        int type = 1;
        int size = 0;
        switch (kind.isEmpty() ? QChar('S').unicode() : kind.at(0).toUpper().unicode()) {
        case 'I': type = 3; break;
        case 'L': type = 25; break;
        case 'F': type = 6; break;
        case 'C': type = 7; break;
        case 'D': type = 11; break;
        case 'M': type = 16; break;
        default:
            type = 1;
            size = kind.size() > 1 ? kind.mid(1).toInt() : 60;
            break;
        }
        out += (i ? "," : "") + QByteArray("[") + jsonValue(name) + "," + QByteArray::number(type) + ","
               + QByteArray::number(size) + "]";
    }
    out += "],\"data\":[";
    for (int r = 0; r < rows.size(); ++r) {
        out += r ? ",[" : "[";
        for (int c = 0; c < rows[r].size(); ++c)
            out += (c ? "," : "") + jsonValue(rows[r][c]);
        out += "]";
    }
    return out + "]}";
}

// One row of a table written as above, its values taken by column name (missing ones null).
inline QVariantList rowOf(const QStringList& columns, const QVariantMap& values)
{
    QVariantList row;
    for (const QString& column : columns)
        row << values.value(column.section(QLatin1Char(':'), 0, 0));
    return row;
}

// A table object whose rows name only the values they hold (the rest null):
//   rowsJson({"IngresoId:I", "NombreBen"}, {{{"IngresoId", 1520}}})
inline QByteArray rowsJson(const QStringList& columns, const QList<QVariantMap>& rows)
{
    QList<QVariantList> values;
    for (const QVariantMap& r : rows)
        values << rowOf(columns, r);
    return tableJson(columns, values);
}

// The rows of a table object the client sent (a request parameter), as field -> value.
inline QList<QVariantMap> tableRows(const QString& tableJson)
{
    const QJsonObject t = QJsonDocument::fromJson(tableJson.toUtf8()).object();
    const QJsonArray cols = t.value(QStringLiteral("table")).toArray();
    QList<QVariantMap> out;
    for (const QJsonValue& r : t.value(QStringLiteral("data")).toArray()) {
        QVariantMap m;
        const QJsonArray a = r.toArray();
        for (int i = 0; i < cols.size() && i < a.size(); ++i)
            m.insert(cols[i].toArray().at(0).toString(), a[i].toVariant());
        out << m;
    }
    return out;
}

// The field names of a table object the client sent, in the order sent.
inline QStringList tableFields(const QString& tableJson)
{
    QStringList out;
    for (const QJsonValue& c : QJsonDocument::fromJson(tableJson.toUtf8()).object().value(QStringLiteral("table")).toArray())
        out << c.toArray().at(0).toString();
    return out;
}

// A reply object built member by member, in order.
class Reply {
public:
    Reply& table(const QString& name, const QStringList& columns, const QList<QVariantList>& rows)
    {
        return member(name, tableJson(columns, rows));
    }
    Reply& value(const QString& name, const QVariant& v) { return member(name, jsonValue(v)); }
    Reply& member(const QString& name, const QByteArray& json)
    {
        m_members << jsonValue(name) + ":" + json;
        return *this;
    }
    QByteArray json() const { return "{" + m_members.join(',') + "}"; }
    operator QByteArray() const { return json(); }

private:
    QList<QByteArray> m_members;
};

// A clinical record's name/value rows ("DatosForm") as the server sends them, as the
// reply's first result; further results chain on.
inline Reply nameValueRows(const QList<std::pair<QString, QString>>& rows)
{
    QList<QVariantList> values;
    for (const auto& [name, value] : rows)
        values << QVariantList{name, value, 0.0};
    Reply reply;
    reply.table(QStringLiteral("result"), {"NombreVar:S60", "ValorStr:M", "ValorNum:F"}, values);
    return reply;
}

// A row of sample values with some of them replaced or added.
inline QVariantMap withValues(QVariantMap base, const QVariantMap& more)
{
    for (auto it = more.begin(); it != more.end(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

} // namespace formdriver
