#pragma once
// Helper classes of GridView: the filtering proxy, the grouping tree model, the header
// (bands, captions and the filter row), the footer and the cell painter.
#include "platform/widgets/GridView.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QHeaderView>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <QWidget>
#include <map>

class QLineEdit;

namespace grid_detail {

// Keeps the rows whose cells match every filter-row text ("%" any text, "_" any
// character; a text without "%" matches the beginning), without regard to case.
class FilterProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit FilterProxy(GridView* view) : QSortFilterProxyModel(view), m_view(view) {}
    void setPattern(const GridColumn* column, const QString& text);
    bool acceptsSourceRow(int sourceRow) const { return filterAcceptsRow(sourceRow, QModelIndex()); }
    QString pattern(const GridColumn* column) const;
    void clearPatterns();
    bool hasPatterns() const { return !m_patterns.empty(); }
    static QRegularExpression likeToRegex(const QString& text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    GridView* m_view;
    std::map<const GridColumn*, std::pair<QString, QRegularExpression>> m_patterns;
};

// Rows of the view: data rows, group rows and group footers, built from the filtered
// rows in the order of the group and sort columns.
class TreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    struct Node {
        enum Kind { Data, Group, GroupFooter } kind = Data;
        int parent = -1;
        int row = 0;                  // position among the parent's children
        std::vector<int> children;
        int sourceRow = -1;           // data rows: row of the dataset model
        GridColumn* groupColumn = nullptr;
        QString text;                 // group rows: "Caption : value"
        std::vector<int> leafRows;    // groups and footers: source rows under the group
        int level = 0;
    };

    TreeModel(GridView* view, FilterProxy* filter);

    void rebuild();
    // One source row changed: an ungrouped view moves, adds or drops just that row
    // (false when only a rebuild will do).
    bool placeRow(int sourceRow);
    // One source row came at sourceRow, or the one there went (the rows after it moved
    // by one): an ungrouped view shows or drops just that row (false when only a
    // rebuild will do).
    bool sourceRowInserted(int sourceRow);
    bool sourceRowRemoved(int sourceRow);
    const Node& node(const QModelIndex& index) const { return m_nodes[size_t(index.internalId())]; }
    const Node& nodeAt(int id) const { return m_nodes[size_t(id)]; }
    int nodeCount() const { return int(m_nodes.size()); }
    QModelIndex indexOfNode(int id, int column = 0) const;
    QModelIndex indexOfSourceRow(int sourceRow, int column = 0) const;
    // Source rows shown, in order.
    const std::vector<int>& dataRows() const { return m_dataRows; }
    const std::vector<int>& roots() const { return m_roots; }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    void columnsChanged();
    // Columns appended after the rows were built: no row is rebuilt.
    void appendColumns(int count);
    void removeColumn(int logical);

private:
    // The order of the rows shown: by the group and sort columns, then by source row.
    bool lessRow(int a, int b) const;
    std::vector<GridColumn*> m_order;
    void buildLevel(const std::vector<int>& rows, int parent, size_t level, const std::vector<GridColumn*>& groups);
    int addNode(Node n);

    GridView* m_view;
    FilterProxy* m_filter;
    std::vector<Node> m_nodes;
    std::vector<int> m_roots;
    std::vector<int> m_dataRows;
    // Renumbers the source rows from `from` on by delta (a row came or went before them).
    void shiftSourceRows(int from, int delta);
    std::vector<int> m_nodeOfSourceRow;   // by source row: its node, -1 when not shown
    int m_columns = 0;
    bool m_hasGroupSummary = false;
    bool m_grouped = false;
};

class GridHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit GridHeader(GridView* view);
    int bandHeight() const;
    int filterHeight() const;
    void setSectionHeight(int h);
    int sectionHeight() const { return m_sectionHeight; }
    QSize sizeHint() const override;
    void setFilterVisible(bool v);
    bool filterVisible() const { return m_filterVisible; }
    QLineEdit* editor(int logical);
    QLineEdit* existingEditor(int logical) const;
    void layoutEditors();
    bool editorHasFocus() const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool viewportEvent(QEvent* e) override;

private:
    bool inBandOrFilter(const QPoint& p) const;
    GridView* m_grid;
    int m_sectionHeight = 25;
    bool m_filterVisible = false;
    std::map<int, QLineEdit*> m_editors;
};

class FooterStrip : public QWidget {
    Q_OBJECT
public:
    explicit FooterStrip(GridView* view);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    GridView* m_grid;
};

class CellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CellDelegate(GridView* view) : QStyledItemDelegate(view), m_grid(view) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Equal to the row above for a merged column (the cell shows empty).
    bool mergedWithAbove(const QModelIndex& index, GridColumn* col) const;

private:
    GridView* m_grid;
};

} // namespace grid_detail
