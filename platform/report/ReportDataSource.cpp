#include "platform/report/ReportDataSource.h"

#include "platform/report/ReportFormat.h"
#include "platform/rtl/Exceptions.h"

namespace report {

int ReportDataSource::displayWidth(int i) const {
    switch (fieldKind(i)) {
    case FieldKind::Integer:
        return 10;
    case FieldKind::Number:
    case FieldKind::Currency:
        return 14;
    case FieldKind::Date:
        return 10;
    case FieldKind::DateTime:
        return 16;
    case FieldKind::Time:
        return 5;
    case FieldKind::Boolean:
        return 5;
    case FieldKind::Blob:
        return 0;
    case FieldKind::Text:
        return 20;
    }
    return 20;
}

int ReportDataSource::indexOf(const QString& field) const {
    for (int i = 0; i < fieldCount(); ++i)
        if (fieldName(i).compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString ReportDataSource::displayText(int field) const {
    return formatValue(value(field), QString(), fieldKind(field));
}

void ReportTable::addField(const QString& name, FieldKind kind, int size, const QString& label) {
    m_fields.push_back({name, kind, size, label});
}

void ReportTable::appendRow(QVariantList row) {
    if (row.size() != int(m_fields.size()))
        throw AppError(QStringLiteral("La fila tiene %1 valores y la tabla %2 campos")
                           .arg(row.size())
                           .arg(m_fields.size()));
    m_rows.push_back(std::move(row));
}

QString ReportTable::displayLabel(int i) const {
    const auto& f = m_fields.at(i);
    return f.label.isEmpty() ? f.name : f.label;
}

int ReportTable::displayWidth(int i) const {
    const auto& f = m_fields.at(i);
    if (f.kind == FieldKind::Text && f.size > 0)
        return f.size;
    return ReportDataSource::displayWidth(i);
}

QVariant ReportTable::value(int field) const {
    if (m_pos >= m_rows.size())
        return {};
    return m_rows[m_pos].at(field);
}

}  // namespace report
