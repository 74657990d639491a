#pragma once
// The nested level of a grid: under each row, the rows of a second dataset whose key
// fields hold that row's values, with columns of their own, read-only. A row that has
// such rows shows an expander and opens its level under it, with the level's captions
// above its rows; rows start closed, and a row opened (by the user or by code) stays
// open while its key values stay, whatever the two datasets do in between. Rows of the
// level are found once per change of either dataset, never on painting.
//
//   GridDetailLevel* tvDetalle = tvOrden->addDetailLevel(QStringLiteral("tvDetalle"));
//   tvDetalle->setKeyFields(QStringLiteral("ComponenTrsId;ItemId"));
//   tvDetalle->addColumn("colFecha", "FechaToma", "Fecha - Hora")->DisplayFormat = "dd/mm/yyyy";
//   tvDetalle->setDataSource(dsDetalle);
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

class DataSetModel;
class GridView;
class QFontMetrics;
class TClientDataSet;
class TDataSource;

struct GridDetailColumn {
    QString Name;
    QString FieldName;
    QString Caption;
    // The least width it takes (0: fitted to its caption and values, at most 400 pixels).
    int Width = 0;
    // A number or date format for the cells ("#,##0.00", "hh:nn").
    QString DisplayFormat;
    // 0: the field's own (numbers right).
    Qt::Alignment Alignment = {};
    bool Visible = true;
};

class GridDetailLevel : public QObject {
    Q_OBJECT
public:
    explicit GridDetailLevel(GridView* view, const QString& name);
    ~GridDetailLevel() override;

    GridView* view() const { return m_view; }
    void setDataSource(TDataSource* source);
    TDataSource* DataSource() const { return m_source; }
    TClientDataSet* DataSet() const;
    DataSetModel* model() const { return m_model; }

    // The master's key fields ("ComponenTrsId;ItemId") and the level's that hold the same
    // values, in the same order (empty: the same names).
    void setKeyFields(const QString& masterFields, const QString& detailFields = {});
    QString MasterKeyFields() const { return m_masterKeys.join(QLatin1Char(';')); }
    QString DetailKeyFields() const { return m_detailKeys.join(QLatin1Char(';')); }

    GridDetailColumn* addColumn(const QString& name, const QString& fieldName, const QString& caption, int width = 0);
    int ColumnCount() const { return int(m_columns.size()); }
    GridDetailColumn* Columns(int i) const { return m_columns.at(size_t(i)).get(); }
    // Case-insensitive; nullptr when missing.
    GridDetailColumn* columnByName(const QString& name) const;
    std::vector<GridDetailColumn*> visibleColumns() const;

    // A dataset and key fields on both sides.
    bool isLinked() const;
    // The level's rows under a master row (rows of the level's model, in its order).
    std::vector<int> rowsOf(int masterSourceRow) const;
    QVariant cellValue(int detailRow, const GridDetailColumn* column) const;
    QString cellText(int detailRow, const GridDetailColumn* column) const;
    Qt::Alignment cellAlignment(int detailRow, const GridDetailColumn* column) const;
    // The width a column is shown with (its own, or fitted when the rows last changed).
    int columnWidth(const GridDetailColumn* column) const;

    // ---- internals shared with the grid
    // Finds the level's rows of every key again (once per change of the rows).
    void reindex();
    void fitColumns(const QFontMetrics& cells, const QFontMetrics& captions);
    // The text of the master row's key, the same for equal values of either side.
    QString masterKey(int masterSourceRow) const;
    // The master rows opened, by their key.
    QSet<QString> expanded;
    // Notes a master row opened or closed; false when its key cannot be read.
    bool rememberExpanded(int masterSourceRow, bool open);

private:
    QString keyOf(const DataSetModel* model, const std::vector<int>& columns, int row) const;

    GridView* m_view;
    QPointer<TDataSource> m_source;
    DataSetModel* m_model = nullptr;
    QStringList m_masterKeys;
    QStringList m_detailKeys;
    std::vector<std::unique_ptr<GridDetailColumn>> m_columns;
    QHash<QString, std::vector<int>> m_rowsByKey;
    std::vector<int> m_masterColumns;
    QHash<const GridDetailColumn*, int> m_widths;
};
