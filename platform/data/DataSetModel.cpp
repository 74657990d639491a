#include "platform/data/DataSetModel.h"

#include "platform/rtl/Exceptions.h"

DataSetModel::DataSetModel(TDataSource* source, QObject* parent) : QAbstractTableModel(parent), m_source(source)
{
    connectSource();
}

DataSetModel::DataSetModel(TClientDataSet* dataSet, QObject* parent)
    : QAbstractTableModel(parent), m_source(new TDataSource(this))
{
    m_source->SetDataSet(dataSet);
    connectSource();
}

void DataSetModel::connectSource()
{
    if (!m_source)
        return;
    connect(m_source, &TDataSource::dataSetChanged, this, &DataSetModel::onDataSetChanged);
    connect(m_source, &TDataSource::rowChanged, this, &DataSetModel::onRowChanged);
    connect(m_source, &TDataSource::rowInserted, this, &DataSetModel::onRowInserted);
    connect(m_source, &TDataSource::rowRemoved, this, &DataSetModel::onRowRemoved);
    connect(m_source, &TDataSource::scrolled, this, &DataSetModel::onScrolled);
    connect(m_source, &TDataSource::stateChanged, this, [this] {
        // Entering or leaving insert adds or removes the shown row of the new record.
        const TClientDataSet* ds = dataSet();
        const int rows = ds ? ds->displayRowCount() : 0;
        if (rows != m_rows)
            onDataSetChanged();
    });
    TClientDataSet* ds = dataSet();
    m_rows = ds ? ds->displayRowCount() : 0;
    m_columns = ds && ds->Active() ? ds->FieldCount() : 0;
    m_lastRow = currentRow();
}

TClientDataSet* DataSetModel::dataSet() const
{
    return m_source ? m_source->DataSet() : nullptr;
}

int DataSetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int DataSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const
{
    const TClientDataSet* ds = dataSet();
    if (!ds || !index.isValid() || index.row() >= m_rows || index.column() >= m_columns)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole: return ds->cellDisplayText(index.row(), index.column());
    case Qt::EditRole: return ds->cellValue(index.row(), index.column());
    case Qt::TextAlignmentRole: return int(ds->Fields(index.column())->Alignment());
    default: return QVariant();
    }
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    const TField* f = fieldForColumn(section);
    return f ? QVariant(f->DisplayLabel()) : QVariant();
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags fl = QAbstractTableModel::flags(index);
    const TField* f = index.isValid() ? fieldForColumn(index.column()) : nullptr;
    if (f && !f->ReadOnly())
        fl |= Qt::ItemIsEditable;
    return fl;
}

bool DataSetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    TClientDataSet* ds = dataSet();
    if (!ds || role != Qt::EditRole || !index.isValid() || index.row() >= m_rows || index.column() >= m_columns)
        return false;
    const bool pendingInsert = ds->State() == dsInsert && index.row() == ds->currentDisplayRow();
    if (!pendingInsert) {
        const int recNo = recNoForRow(index.row());
        if (recNo <= 0)
            return false;
        ds->SetRecNo(recNo);
    }
    const bool wasEditing = ds->State() == dsEdit || ds->State() == dsInsert;
    try {
        ds->Edit();
        ds->Fields(index.column())->SetValue(value);
        // A record the user is inserting stays open for its other columns.
        if (!pendingInsert)
            ds->Post();
    } catch (const AbortError&) {
        if (!wasEditing)
            ds->Cancel();
        return false;
    } catch (const AppError& e) {
        if (!wasEditing)
            ds->Cancel();
        emit editError(e.message());
        return false;
    }
    return true;
}

TField* DataSetModel::fieldForColumn(int column) const
{
    const TClientDataSet* ds = dataSet();
    if (!ds || column < 0 || column >= m_columns || column >= ds->FieldCount())
        return nullptr;
    return ds->Fields(column);
}

int DataSetModel::columnForField(const QString& fieldName) const
{
    const TClientDataSet* ds = dataSet();
    const TField* f = ds ? ds->FindField(fieldName) : nullptr;
    return f ? f->Index() : -1;
}

int DataSetModel::recNoForRow(int row) const
{
    const TClientDataSet* ds = dataSet();
    return ds ? ds->recNoForDisplayRow(row) : 0;
}

int DataSetModel::rowForRecNo(int recNo) const
{
    const TClientDataSet* ds = dataSet();
    return ds ? ds->displayRowForRecNo(recNo) : -1;
}

int DataSetModel::currentRow() const
{
    const TClientDataSet* ds = dataSet();
    return ds ? ds->currentDisplayRow() : -1;
}

void DataSetModel::setCurrentRow(int row)
{
    TClientDataSet* ds = dataSet();
    if (!ds || row == currentRow())
        return;
    const int recNo = recNoForRow(row);
    if (recNo > 0)
        ds->SetRecNo(recNo);
}

void DataSetModel::onDataSetChanged()
{
    beginResetModel();
    const TClientDataSet* ds = dataSet();
    m_rows = ds ? ds->displayRowCount() : 0;
    m_columns = ds && ds->Active() ? ds->FieldCount() : 0;
    endResetModel();
    m_lastRow = currentRow();
    emit currentRowChanged(m_lastRow);
}

void DataSetModel::onRowChanged(int row)
{
    if (row >= 0 && row < m_rows && m_columns > 0)
        emit dataChanged(index(row, 0), index(row, m_columns - 1));
}

void DataSetModel::onRowInserted(int row)
{
    if (row < 0 || row > m_rows || m_columns == 0) {
        onDataSetChanged();
        return;
    }
    beginInsertRows(QModelIndex(), row, row);
    ++m_rows;
    endInsertRows();
    followCursorWhenSettled();
}

void DataSetModel::onRowRemoved(int row)
{
    if (row < 0 || row >= m_rows || m_columns == 0) {
        onDataSetChanged();
        return;
    }
    beginRemoveRows(QModelIndex(), row, row);
    --m_rows;
    endRemoveRows();
    followCursorWhenSettled();
}

void DataSetModel::followCursorWhenSettled()
{
    const TClientDataSet* ds = dataSet();
    if (!ds || ds->displayRowCount() != m_rows)
        return;
    m_lastRow = currentRow();
    emit currentRowChanged(m_lastRow);
}

void DataSetModel::onScrolled()
{
    const int row = currentRow();
    if (row == m_lastRow)
        return;
    m_lastRow = row;
    emit currentRowChanged(row);
}
