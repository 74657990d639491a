#include "platform/report/ClientDataSetSource.h"

#include "platform/data/ClientDataSet.h"

namespace report {

FieldKind fieldKindOf(int t) {
    switch (t) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftAutoInc:
    case ftLargeint:
    case ftLongWord:
    case ftShortint:
    case ftByte:
        return FieldKind::Integer;
    case ftFloat:
    case ftBCD:
    case ftFMTBcd:
        return FieldKind::Number;
    case ftCurrency:
        return FieldKind::Currency;
    case ftDate:
        return FieldKind::Date;
    case ftTime:
        return FieldKind::Time;
    case ftDateTime:
    case ftTimeStamp:
        return FieldKind::DateTime;
    case ftBoolean:
        return FieldKind::Boolean;
    case ftBytes:
    case ftVarBytes:
    case ftBlob:
    case ftGraphic:
        return FieldKind::Blob;
    default:
        return FieldKind::Text;
    }
}

ClientDataSetSource::ClientDataSetSource(TClientDataSet* ds) : m_ds(ds) {}

int ClientDataSetSource::fieldCount() const {
    return m_ds && m_ds->Active() ? m_ds->FieldCount() : 0;
}

QString ClientDataSetSource::fieldName(int i) const {
    return m_ds->Fields(i)->FieldName();
}

QString ClientDataSetSource::displayLabel(int i) const {
    return m_ds->Fields(i)->DisplayLabel();
}

FieldKind ClientDataSetSource::fieldKind(int i) const {
    return fieldKindOf(m_ds->Fields(i)->DataType());
}

int ClientDataSetSource::displayWidth(int i) const {
    const TField* f = m_ds->Fields(i);
    if (fieldKind(i) == FieldKind::Text && f->Size() > 0)
        return f->Size();
    if (f->DataType() == ftMemo || f->DataType() == ftWideMemo)
        return 40;
    return ReportDataSource::displayWidth(i);
}

bool ClientDataSetSource::fieldVisible(int i) const {
    return m_ds->Fields(i)->Visible();
}

void ClientDataSetSource::next() {
    if (!eof())
        ++m_row;
}

int ClientDataSetSource::rowCount() const {
    return m_ds && m_ds->Active() ? m_ds->displayRowCount() : 0;
}

bool ClientDataSetSource::eof() const {
    return !m_ds || !m_ds->Active() || m_row >= m_ds->displayRowCount();
}

QVariant ClientDataSetSource::value(int field) const {
    if (eof())
        return {};
    return m_ds->cellValue(m_row, field);
}

QString ClientDataSetSource::displayText(int field) const {
    if (eof())
        return {};
    return m_ds->cellDisplayText(m_row, field);
}

}  // namespace report
