#pragma once
// Helper classes of GridView: the filtering proxy, the grouping tree model, the header
// (bands, captions and the filter row), the footer and the cell painter.
#include "platform/widgets/GridView.h"

#include "platform/rtl/Currency.h"
#include "platform/rtl/NumericValue.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QHeaderView>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <QWidget>
#include <map>

class QLineEdit;
class QTextDocument;

// A summary's value: what footerValue gives, and money kept exact for its text.
struct GridView::Summary {
    QVariant value;
    bool money = false;
    Currency total;
};

// The rows selected, in the order they were selected. Deselected rows leave a gap in
// the order (filled in when gaps outnumber rows), so selecting or dropping one row
// costs the same in a grid of 100 rows as in one of 100,000.
struct GridView::SelectionTracker {
    std::vector<int> order;   // source rows; -1 where a row was deselected since
    std::vector<int> place;   // by source row: 1 + its place in order, 0 when not selected
    int live = 0;

    bool isSelected(int row) const { return row >= 0 && row < int(place.size()) && place[size_t(row)] > 0; }
    // False when it was already (or still) in that state.
    bool select(int row);
    bool deselect(int row);
    void clear();
    // A source row came at `row` (the ones from there on move down one), or the one at
    // `row` went (the ones after it move up one).
    void rowCame(int row);
    void rowWent(int row);
    std::vector<int> rows() const;

private:
    void compact();
};

// Footer values over the rows shown, worked out at most once per change of the rows;
// and over the selection, added to and taken from as rows are selected and deselected.
struct GridView::FooterCache {
    struct Shown {
        bool valid = false;
        SummaryKind kind = SummaryKind::None;
        Summary value;
    };
    struct Selected {
        bool valid = false;
        SummaryKind kind = SummaryKind::None;
        Currency money;
        double real = 0;
        qint64 count = 0;
        Summary value;   // minimum and maximum: worked out again after each change
        bool valueValid = false;
    };
    std::vector<Shown> shown;        // by logical column
    std::vector<Selected> selected;  // by logical column
    // Group footers by (footer node, logical column).
    std::map<std::pair<int, int>, std::pair<SummaryKind, Summary>> groups;
    void invalidate()
    {
        shown.clear();
        selected.clear();
        groups.clear();
    }
};

// The merged blocks of the merging columns, by parent row: for each row, the first row
// of its block. Worked out once per change of the rows, for the rows under one parent.
struct GridView::MergeCache {
    struct Blocks {
        std::vector<int> first, last;   // by row among the parent's children
    };
    std::map<std::pair<const GridColumn*, quintptr>, Blocks> blocks;
    void invalidate() { blocks.clear(); }
};

namespace grid_detail {

// The footer strip's height.
constexpr int kGridFooterHeight = 24;

inline bool isMoneyField(TFieldType type)
{
    return type == ftCurrency || type == ftBCD || type == ftFMTBcd;
}

// A cell's text: in a format, dates, money (exact) and numbers, a null value empty;
// otherwise the field's display text, on one line unless keepLineBreaks.
QString formatCellValue(const QModelIndex& cell, bool money, const QString& format, bool keepLineBreaks);

// Null first; numbers and dates by value; texts without regard to case.
inline int compareCellValues(const QVariant& a, const QVariant& b)
{
    const bool an = !a.isValid() || a.isNull();
    const bool bn = !b.isValid() || b.isNull();
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    if (isNumeric(a) && isNumeric(b)) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (a.typeId() == QMetaType::QDateTime && b.typeId() == QMetaType::QDateTime) {
        const auto x = a.toDateTime(), y = b.toDateTime();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
}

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
        // DetailCaption and Detail: the nested level under a data row (its captions, its
        // rows; sourceRow is then a row of the level's model).
        enum Kind { Data, Group, GroupFooter, DetailCaption, Detail } kind = Data;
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
    // A row of the nested level (invalid when not shown).
    QModelIndex indexOfDetailRow(int detailRow) const;
    bool hasDetail() const { return m_hasDetail; }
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
    // The nested level's captions and rows under a data row, when it has rows.
    void addDetailRows(int dataNode);
    int addNode(Node n);

    GridView* m_view;
    FilterProxy* m_filter;
    std::vector<Node> m_nodes;
    std::vector<int> m_roots;
    std::vector<int> m_dataRows;
    // Renumbers the source rows from `from` on by delta (a row came or went before them).
    void shiftSourceRows(int from, int delta);
    std::vector<int> m_nodeOfSourceRow;   // by source row: its node, -1 when not shown
    std::vector<int> m_nodeOfDetailRow;   // by row of the nested level's model: its node, -1 when not shown
    bool m_hasDetail = false;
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
    // The caption row's height: as set, or higher to hold captions written upwards, or
    // (automatic height) the captions' own height, wrapped ones included (as measured when
    // the grid last laid itself out).
    int sectionHeight() const;
    void measureCaptions();
    QSize sizeHint() const override;
    void setFilterVisible(bool v);
    bool filterVisible() const { return m_filterVisible; }
    QLineEdit* editor(int logical);
    // The width the section needs to show its caption whole.
    int captionWidth(int logical) const { return sectionSizeFromContents(logical).width(); }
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
    // Over a frozen caption while the columns are scrolled.
    bool inFrozen(const QPoint& p) const;
    void paintBands(QPainter& p, bool frozen) const;
    GridView* m_grid;
    int m_sectionHeight = 25;
    int m_measuredCaptions = 0;
    bool m_frozenPress = false;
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
    // The formatted text of a cell of a column giving one, laid out in that width; false
    // when the cell gives none.
    bool formattedCell(QTextDocument& doc, GridColumn* col, const QModelIndex& index, const QFont& font, int width) const;

private:
    GridView* m_grid;
};

} // namespace grid_detail
