#pragma once
// Shows a dataset in a grid without copying it: rows are the visible records (and
// the record being inserted), columns are the fields. Reading never moves the
// dataset's cursor; the model reports where the cursor is and moves it on request,
// so a view's current row and the dataset's current record follow each other.
// Sorting, filtering and grouping in a grid belong on a proxy over this model.
#include "platform/data/DataSource.h"

#include <QAbstractTableModel>
#include <QPointer>

class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DataSetModel(TDataSource* source, QObject* parent = nullptr);
    // Shows the dataset through a data source of its own.
    explicit DataSetModel(TClientDataSet* dataSet, QObject* parent = nullptr);

    TDataSource* dataSource() const { return m_source; }
    TClientDataSet* dataSet() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // DisplayRole: the field's display text; EditRole: the typed value;
    // TextAlignmentRole: the field's alignment.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Moves to the row, edits, assigns and posts through the dataset (a record being
    // inserted stays open for its other columns). Errors never leave the model: a
    // refusal (a bad value, a BeforePost error) cancels the edit, returns false and
    // is reported through editError; AbortError is silent.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    TField* fieldForColumn(int column) const;
    // -1 when the dataset has no such field.
    int columnForField(const QString& fieldName) const;
    int recNoForRow(int row) const;
    int rowForRecNo(int recNo) const;
    // The row of the dataset's current record (-1 when none) and moving the cursor to a row.
    int currentRow() const;
    void setCurrentRow(int row);

signals:
    // The dataset's cursor is now on this row (after a scroll or a reset).
    void currentRowChanged(int row);
    // An edit through setData was refused with this message.
    void editError(const QString& message);

private:
    void connectSource();
    void onDataSetChanged();
    void onRowChanged(int row);
    void onRowInserted(int row);
    void onRowRemoved(int row);
    void onScrolled();
    // After a row came or went: the cursor's row, once the rows shown match the dataset's
    // (a moved row is removed, then inserted).
    void followCursorWhenSettled();

    QPointer<TDataSource> m_source;
    int m_columns = 0;
    int m_rows = 0;
    int m_lastRow = -1;
};
