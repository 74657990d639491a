#include "platform/widgets/GridView.h"

#include "platform/rtl/NumericValue.h"

#include "platform/widgets/ApplicationHints.h"
#include "platform/widgets/GridDetail.h"
#include "platform/widgets/GridViewInternal.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/WidgetGuard.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Formats.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QSaveFile>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextStream>
#include <algorithm>

using namespace grid_detail;

namespace {
constexpr int kFilterHeight = 24;

// A horizontal alignment alone stands centred on the row's height, as text does.
Qt::Alignment withVCenter(Qt::Alignment a)
{
    return (a & Qt::AlignVertical_Mask) ? a : a | Qt::AlignVCenter;
}

} // namespace

// ===================================================================== cell texts
QString grid_detail::formatCellValue(const QModelIndex& cell, bool money, const QString& format, bool keepLineBreaks)
{
    if (!format.isEmpty()) {
        const QVariant v = cell.data(Qt::EditRole);
        if (!v.isValid() || v.isNull())
            return {};
        if (v.typeId() == QMetaType::QDateTime)
            return FormatDateTime(format, v.toDateTime());
        if (money) {
            // The dataset's amount itself: the variant holds a double.
            const auto* model = qobject_cast<const DataSetModel*>(cell.model());
            const TClientDataSet* ds = model ? model->dataSet() : nullptr;
            return FormatCurr(format, ds ? ds->cellCurrency(cell.row(), cell.column()) : Currency::fromDouble(v.toDouble()));
        }
        if (isNumeric(v))
            return FormatFloat(format, v.toDouble());
    }
    QString t = cell.data(Qt::DisplayRole).toString();
    if (!keepLineBreaks)
        t.replace(QLatin1Char('\n'), QLatin1Char(' ')).remove(QLatin1Char('\r'));
    return t;
}

// ===================================================================== GridColumn
GridColumn::GridColumn(GridView* view, const QString& name, const QString& fieldName, const QString& caption, int width)
    : QObject(view), m_view(view), m_logical(view->ColumnCount()), m_caption(caption), m_fieldName(fieldName)
{
    setObjectName(name);
    ImageItems.onChanged = [this] {
        if (m_view->treeModel())
            emit m_view->treeModel()->dataChanged(QModelIndex(), QModelIndex());
        m_view->viewport()->update();
    };
    Q_UNUSED(width)
}

void GridColumn::setCaption(const QString& c)
{
    m_caption = c;
    m_view->columnsChanged();
    if (CaptionVertical)
        m_view->updateGeometries();
    // A longer caption widens the column to show it whole (not a width of the user's).
    if (m_widthKind != WidthKind::Own && m_logical < m_view->modelColumnCount() && Visible()
        && Width() < m_view->captionWidthNeeded(this)) {
        const bool fitting = m_view->m_fitting;
        m_view->m_fitting = true;
        m_view->header()->resizeSection(m_logical, m_view->captionWidthNeeded(this));
        m_view->m_fitting = fitting;
    }
}

void GridColumn::setFieldName(const QString& f)
{
    m_fieldName = f;
    m_view->rebuild();
}

int GridColumn::Width() const
{
    return m_view->header()->sectionSize(m_logical);
}

void GridColumn::setWidth(int w)
{
    // A layout file holds the user's widths, kept as they are; a width the form gives
    // is the least the column takes (its caption and first values may need more).
    m_widthKind = m_view->m_loadingLayout ? WidthKind::Own : WidthKind::Designed;
    m_designedWidth = w;
    if (m_logical >= m_view->modelColumnCount()) {  // inside BeginUpdate: taken at EndUpdate
        m_pendingWidth = w;
        return;
    }
    const int width = m_widthKind == WidthKind::Own ? w : std::max(w, m_view->captionWidthNeeded(this));
    const bool fitting = m_view->m_fitting;
    m_view->m_fitting = true;
    m_view->header()->resizeSection(m_logical, width);
    m_view->m_fitting = fitting;
}

int GridColumn::Index() const
{
    return m_view->header()->visualIndex(m_logical);
}

void GridColumn::setIndex(int i, bool remember)
{
    QHeaderView* h = m_view->header();
    i = std::clamp(i, 0, h->count() - 1);
    const int from = h->visualIndex(m_logical);
    if (from == i || from < 0)
        return;
    const bool quiet = m_view->m_loadingLayout;
    m_view->m_loadingLayout = quiet || !remember;
    h->moveSection(from, i);
    m_view->m_loadingLayout = quiet;
}

bool GridColumn::Visible() const
{
    if (m_logical >= m_view->modelColumnCount())
        return !m_pendingHidden;
    return !m_view->header()->isSectionHidden(m_logical);
}

void GridColumn::setVisible(bool v)
{
    if (m_logical >= m_view->modelColumnCount()) {  // inside BeginUpdate: taken at EndUpdate
        m_pendingHidden = !v;
        return;
    }
    QHeaderView* h = m_view->header();
    if (v == !h->isSectionHidden(m_logical))
        return;
    // The header sizes a section it hides or shows: that is no width of the column's.
    m_view->m_fitting = true;
    h->setSectionHidden(m_logical, !v);
    m_view->m_fitting = false;
    m_view->stretchColumns();
    m_view->updateTreeColumn();
    if (auto* gh = qobject_cast<GridHeader*>(m_view->header()))
        gh->layoutEditors();
}

void GridColumn::setGroupIndex(int i)
{
    m_groupIndex = i;
    m_view->rebuild();
}

void GridColumn::setSortOrder(GridSortOrder o)
{
    m_sortOrder = o;
    m_view->rebuild();
}

// ===================================================================== GridRecord
QVariant GridRecord::Values(const QString& fieldName) const
{
    DataSetModel* m = m_view->sourceModel();
    if (!m)
        return {};
    const int c = m->columnForField(fieldName);
    return c < 0 ? QVariant() : m->index(m_row, c).data(Qt::EditRole);
}

QString GridRecord::DisplayText(const QString& fieldName) const
{
    DataSetModel* m = m_view->sourceModel();
    if (!m)
        return {};
    const int c = m->columnForField(fieldName);
    return c < 0 ? QString() : m->index(m_row, c).data(Qt::DisplayRole).toString();
}

int GridRecord::RecNo() const
{
    DataSetModel* m = m_view->sourceModel();
    return m ? m->recNoForRow(m_row) : 0;
}

// ===================================================================== FilterProxy
QRegularExpression FilterProxy::likeToRegex(const QString& text)
{
    QString p = text;
    if (!p.contains(QLatin1Char('%')))
        p += QLatin1Char('%');
    QString rx = QStringLiteral("^");
    for (const QChar c : p) {
        if (c == QLatin1Char('%'))
            rx += QStringLiteral(".*");
        else if (c == QLatin1Char('_'))
            rx += QLatin1Char('.');
        else
            rx += QRegularExpression::escape(QString(c));
    }
    rx += QLatin1Char('$');
    return QRegularExpression(rx, QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
}

void FilterProxy::setPattern(const GridColumn* column, const QString& text)
{
    if (text.isEmpty())
        m_patterns.erase(column);
    else
        m_patterns[column] = {text, likeToRegex(text)};
    invalidateFilter();
}

QString FilterProxy::pattern(const GridColumn* column) const
{
    auto it = m_patterns.find(column);
    return it == m_patterns.end() ? QString() : it->second.first;
}

void FilterProxy::clearPatterns()
{
    m_patterns.clear();
    invalidateFilter();
}

bool FilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    for (const auto& [column, pat] : m_patterns)
        if (!pat.second.match(m_view->cellText(sourceRow, column)).hasMatch())
            return false;
    return true;
}

// ===================================================================== TreeModel
TreeModel::TreeModel(GridView* view, FilterProxy* filter) : QAbstractItemModel(view), m_view(view), m_filter(filter) {}

int TreeModel::addNode(Node n)
{
    m_nodes.push_back(std::move(n));
    return int(m_nodes.size()) - 1;
}

void TreeModel::columnsChanged()
{
    beginResetModel();
    m_columns = m_view->ColumnCount();
    endResetModel();
}

void TreeModel::rebuild()
{
    beginResetModel();
    m_nodes.clear();
    m_roots.clear();
    m_dataRows.clear();
    m_nodeOfSourceRow.assign(m_filter->sourceModel() ? size_t(m_filter->sourceModel()->rowCount()) : 0, -1);
    m_columns = m_view->modelColumnCount();
    GridDetailLevel* detail = m_view->detailLevel();
    m_hasDetail = detail && detail->isLinked();
    m_nodeOfDetailRow.clear();
    if (m_hasDetail) {
        detail->reindex();
        m_nodeOfDetailRow.assign(size_t(detail->model()->rowCount()), -1);
    }
    m_hasGroupSummary = false;
    for (int i = 0; i < m_view->ColumnCount(); ++i)
        if (m_view->Columns(i)->GroupSummary.Kind != SummaryKind::None)
            m_hasGroupSummary = true;

    std::vector<int> rows;
    if (m_filter->sourceModel()) {
        const int n = m_filter->rowCount();
        rows.reserve(size_t(n));
        for (int r = 0; r < n; ++r)
            rows.push_back(m_filter->mapToSource(m_filter->index(r, 0)).row());
    }
    const std::vector<GridColumn*> groups = m_view->groupColumns();
    m_order = groups;
    for (int i = 0; i < m_view->ColumnCount(); ++i) {
        GridColumn* c = m_view->Columns(i);
        if (c->SortOrder() != GridSortOrder::None && std::find(m_order.begin(), m_order.end(), c) == m_order.end())
            m_order.push_back(c);
    }
    if (!m_order.empty())
        std::sort(rows.begin(), rows.end(), [this](int a, int b) { return lessRow(a, b); });
    m_grouped = !groups.empty();
    buildLevel(rows, -1, 0, groups);
    endResetModel();
}

bool TreeModel::lessRow(int a, int b) const
{
    for (GridColumn* c : m_order) {
        int cmp = compareCellValues(m_view->cellValue(a, c), m_view->cellValue(b, c));
        if (c->SortOrder() == GridSortOrder::Descending)
            cmp = -cmp;
        if (cmp != 0)
            return cmp < 0;
    }
    return a < b;  // equal rows keep the dataset's order
}

bool TreeModel::placeRow(int sourceRow)
{
    if (m_grouped || m_hasDetail || sourceRow < 0 || !m_filter->sourceModel() || sourceRow >= m_filter->sourceModel()->rowCount())
        return false;
    const bool passes = m_filter->acceptsSourceRow(sourceRow);
    const int shownNode = sourceRow < int(m_nodeOfSourceRow.size()) ? m_nodeOfSourceRow[size_t(sourceRow)] : -1;
    const bool shown = shownNode >= 0;
    const int n = int(m_dataRows.size());
    auto renumber = [this](int from, int to) {
        for (int i = std::max(0, from); i <= to && i < int(m_roots.size()); ++i)
            m_nodes[size_t(m_roots[size_t(i)])].row = i;
    };
    // Where the row goes among the others (pos: its old place, skipped; -1: none).
    auto placeAmongOthers = [&](int pos) {
        int lo = 0, hi = pos < 0 ? n : n - 1;
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            const int other = m_dataRows[size_t(pos >= 0 && mid >= pos ? mid + 1 : mid)];
            if (lessRow(other, sourceRow))
                lo = mid + 1;
            else
                hi = mid;
        }
        return lo;
    };
    if (shown && passes) {
        const int id = shownNode;
        const int pos = m_nodes[size_t(id)].row;
        const int to = m_order.empty() ? pos : placeAmongOthers(pos);
        if (to != pos) {
            beginMoveRows(QModelIndex(), pos, pos, QModelIndex(), to > pos ? to + 1 : to);
            m_dataRows.erase(m_dataRows.begin() + pos);
            m_dataRows.insert(m_dataRows.begin() + to, sourceRow);
            m_roots.erase(m_roots.begin() + pos);
            m_roots.insert(m_roots.begin() + to, id);
            renumber(std::min(pos, to), std::max(pos, to));
            endMoveRows();
        }
        emit dataChanged(index(to, 0), index(to, std::max(0, m_columns - 1)));
        return true;
    }
    if (shown) {
        const int id = shownNode;
        const int pos = m_nodes[size_t(id)].row;
        beginRemoveRows(QModelIndex(), pos, pos);
        m_dataRows.erase(m_dataRows.begin() + pos);
        m_roots.erase(m_roots.begin() + pos);
        m_nodeOfSourceRow[size_t(sourceRow)] = -1;
        m_nodes[size_t(id)].parent = -2;  // no longer shown; its slot stays until the next rebuild
        renumber(pos, int(m_roots.size()) - 1);
        endRemoveRows();
        return true;
    }
    if (!passes)
        return true;
    const int to = m_order.empty() ? [&] {
        // Without an order the rows keep the dataset's: after the last shown row before it.
        return int(std::lower_bound(m_dataRows.begin(), m_dataRows.end(), sourceRow) - m_dataRows.begin());
    }() : placeAmongOthers(-1);
    beginInsertRows(QModelIndex(), to, to);
    Node node;
    node.kind = Node::Data;
    node.sourceRow = sourceRow;
    const int id = addNode(std::move(node));
    m_dataRows.insert(m_dataRows.begin() + to, sourceRow);
    m_roots.insert(m_roots.begin() + to, id);
    if (sourceRow >= int(m_nodeOfSourceRow.size()))
        m_nodeOfSourceRow.resize(size_t(sourceRow) + 1, -1);
    m_nodeOfSourceRow[size_t(sourceRow)] = id;
    renumber(to, int(m_roots.size()) - 1);
    endInsertRows();
    return true;
}

void TreeModel::shiftSourceRows(int from, int delta)
{
    // Only the shown rows from `from` on change; rows appended at the end move none.
    for (size_t i = 0; i < m_dataRows.size(); ++i) {
        if (m_dataRows[i] < from)
            continue;
        m_dataRows[i] += delta;
        m_nodes[size_t(m_roots[i])].sourceRow += delta;
    }
}

bool TreeModel::sourceRowInserted(int sourceRow)
{
    if (m_grouped || m_hasDetail || sourceRow < 0 || sourceRow > int(m_nodeOfSourceRow.size()))
        return false;
    shiftSourceRows(sourceRow, 1);
    m_nodeOfSourceRow.insert(m_nodeOfSourceRow.begin() + sourceRow, -1);
    return placeRow(sourceRow);
}

bool TreeModel::sourceRowRemoved(int sourceRow)
{
    if (m_grouped || m_hasDetail || sourceRow < 0 || sourceRow >= int(m_nodeOfSourceRow.size()))
        return false;
    if (const int id = m_nodeOfSourceRow[size_t(sourceRow)]; id >= 0) {
        const int pos = m_nodes[size_t(id)].row;
        beginRemoveRows(QModelIndex(), pos, pos);
        m_dataRows.erase(m_dataRows.begin() + pos);
        m_roots.erase(m_roots.begin() + pos);
        m_nodes[size_t(id)].parent = -2;  // no longer shown; its slot stays until the next rebuild
        for (int i = pos; i < int(m_roots.size()); ++i)
            m_nodes[size_t(m_roots[size_t(i)])].row = i;
        endRemoveRows();
    }
    m_nodeOfSourceRow.erase(m_nodeOfSourceRow.begin() + sourceRow);
    shiftSourceRows(sourceRow + 1, -1);
    return true;
}

void TreeModel::buildLevel(const std::vector<int>& rows, int parent, size_t level, const std::vector<GridColumn*>& groups)
{
    auto attach = [&](int id) {
        std::vector<int>& siblings = parent < 0 ? m_roots : m_nodes[size_t(parent)].children;
        m_nodes[size_t(id)].row = int(siblings.size());
        siblings.push_back(id);
    };
    if (level >= groups.size()) {
        for (int r : rows) {
            Node n;
            n.kind = Node::Data;
            n.parent = parent;
            n.sourceRow = r;
            n.level = int(level);
            const int id = addNode(std::move(n));
            attach(id);
            if (r >= 0 && r < int(m_nodeOfSourceRow.size()))
                m_nodeOfSourceRow[size_t(r)] = id;
            m_dataRows.push_back(r);
            if (m_hasDetail)
                addDetailRows(id);
        }
        return;
    }
    GridColumn* gc = groups[level];
    size_t i = 0;
    while (i < rows.size()) {
        const QVariant v = m_view->cellValue(rows[i], gc);
        size_t j = i + 1;
        while (j < rows.size() && compareCellValues(m_view->cellValue(rows[j], gc), v) == 0)
            ++j;
        std::vector<int> part(rows.begin() + long(i), rows.begin() + long(j));
        Node g;
        g.kind = Node::Group;
        g.parent = parent;
        g.groupColumn = gc;
        g.level = int(level);
        g.text = gc->Caption() + QStringLiteral(" : ") + m_view->cellText(rows[i], gc);
        if (m_view->OnGetGroupText) {
            QString& text = g.text;
            const int first = rows[i];
            widgets_detail::runGuarded([&] { m_view->OnGetGroupText(gc, GridRecord(m_view, first), text); });
        }
        if (m_view->GroupRowShowsCount)
            g.text += QStringLiteral(" (%1)").arg(qsizetype(j - i));
        g.leafRows = part;
        const int gid = addNode(std::move(g));
        attach(gid);
        buildLevel(part, gid, level + 1, groups);
        if (m_hasGroupSummary || m_view->GroupFootersAlways) {
            Node f;
            f.kind = Node::GroupFooter;
            f.parent = gid;
            f.level = int(level) + 1;
            f.leafRows = part;
            const int fid = addNode(std::move(f));
            m_nodes[size_t(fid)].row = int(m_nodes[size_t(gid)].children.size());
            m_nodes[size_t(gid)].children.push_back(fid);
        }
        i = j;
    }
}

void TreeModel::addDetailRows(int dataNode)
{
    const std::vector<int> rows = m_view->detailLevel()->rowsOf(m_nodes[size_t(dataNode)].sourceRow);
    if (rows.empty())
        return;
    const int level = m_nodes[size_t(dataNode)].level + 1;
    auto add = [&](Node::Kind kind, int row) {
        Node n;
        n.kind = kind;
        n.parent = dataNode;
        n.sourceRow = row;
        n.level = level;
        const int id = addNode(std::move(n));
        std::vector<int>& children = m_nodes[size_t(dataNode)].children;
        m_nodes[size_t(id)].row = int(children.size());
        children.push_back(id);
        return id;
    };
    add(Node::DetailCaption, -1);
    for (int r : rows) {
        const int id = add(Node::Detail, r);
        if (r >= 0 && r < int(m_nodeOfDetailRow.size()))
            m_nodeOfDetailRow[size_t(r)] = id;
    }
}

QModelIndex TreeModel::indexOfDetailRow(int detailRow) const
{
    const int id = detailRow >= 0 && detailRow < int(m_nodeOfDetailRow.size()) ? m_nodeOfDetailRow[size_t(detailRow)] : -1;
    return id < 0 ? QModelIndex() : indexOfNode(id, 0);
}

QModelIndex TreeModel::indexOfNode(int id, int column) const
{
    if (id < 0 || id >= int(m_nodes.size()))
        return {};
    return createIndex(m_nodes[size_t(id)].row, column, quintptr(id));
}

QModelIndex TreeModel::indexOfSourceRow(int sourceRow, int column) const
{
    const int id = sourceRow >= 0 && sourceRow < int(m_nodeOfSourceRow.size()) ? m_nodeOfSourceRow[size_t(sourceRow)] : -1;
    return id < 0 ? QModelIndex() : indexOfNode(id, column);
}

QModelIndex TreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column < 0 || column >= m_columns || row < 0)
        return {};
    if (!parent.isValid())
        return row < int(m_roots.size()) ? createIndex(row, column, quintptr(m_roots[size_t(row)])) : QModelIndex();
    const Node& p = node(parent);
    return row < int(p.children.size()) ? createIndex(row, column, quintptr(p.children[size_t(row)])) : QModelIndex();
}

QModelIndex TreeModel::parent(const QModelIndex& child) const
{
    if (!child.isValid())
        return {};
    const Node& n = node(child);
    return n.parent < 0 ? QModelIndex() : indexOfNode(n.parent, 0);
}

int TreeModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return int(m_roots.size());
    if (parent.column() != 0)
        return 0;
    return int(node(parent).children.size());
}

int TreeModel::columnCount(const QModelIndex&) const
{
    return m_columns;
}

QVariant TreeModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (o != Qt::Horizontal || section < 0 || section >= m_view->ColumnCount())
        return {};
    GridColumn* c = m_view->Columns(section);
    if (role == Qt::DisplayRole)
        return c->Caption();
    if (role == Qt::TextAlignmentRole)
        return int(withVCenter(c->HeaderAlignment));
    if (role == Qt::ToolTipRole && !c->HeaderHint.isEmpty())
        return ApplicationHints::displayText(c->HeaderHint);
    return {};
}

Qt::ItemFlags TreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Node& n = node(index);
    if (n.kind == Node::GroupFooter)
        return Qt::ItemIsEnabled;
    // The nested level's captions are passed over by the keys; its rows are read-only.
    if (n.kind == Node::DetailCaption)
        return Qt::NoItemFlags;
    if (n.kind == Node::Detail)
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    Qt::ItemFlags fl = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (n.kind != Node::Data)
        return fl;
    if (!m_view->DragKeyFields().isEmpty())
        fl |= Qt::ItemIsDragEnabled;
    GridColumn* col = m_view->columnAt(index.column());
    if (col && col->Options.Editing && m_view->sourceModel()) {
        DataSetModel* m = m_view->sourceModel();
        const int fc = m->columnForField(col->FieldName());
        if (fc >= 0 && (m->flags(m->index(n.sourceRow, fc)) & Qt::ItemIsEditable))
            fl |= Qt::ItemIsEditable;
    }
    return fl;
}

bool TreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || node(index).kind != Node::Data)
        return false;
    return m_view->postCellValue(node(index).sourceRow, m_view->columnAt(index.column()), value);
}

void TreeModel::appendColumns(int count)
{
    if (count <= 0)
        return;
    beginInsertColumns(QModelIndex(), m_columns, m_columns + count - 1);
    m_columns += count;
    endInsertColumns();
}

void TreeModel::removeColumn(int logical)
{
    beginRemoveColumns(QModelIndex(), logical, logical);
    --m_columns;
    endRemoveColumns();
}

QVariant TreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() >= m_view->ColumnCount())
        return {};
    const Node& n = node(index);
    GridColumn* col = m_view->Columns(index.column());
    switch (n.kind) {
    case Node::DetailCaption:
    case Node::Detail:
        // Painted by the grid across the row, with the level's own columns.
        return {};
    case Node::Group:
        // A group row spans the row from its first shown column, whichever that is.
        if (role == Qt::DisplayRole)
            return m_view->groupRowText(int(index.internalId()));
        if (role == Qt::FontRole) {
            if (m_view->GroupRowStyle.HasFont)
                return m_view->GroupRowStyle.Font;
            QFont f = m_view->font();
            f.setBold(true);
            return f;
        }
        return {};
    case Node::GroupFooter:
        if (role == Qt::DisplayRole && (col->GroupSummary.Kind != SummaryKind::None || m_view->OnGetGroupFooterText)) {
            const int id = int(index.internalId());
            QString text = col->GroupSummary.Kind == SummaryKind::None ? QString() : m_view->groupFooterText(id, col);
            if (m_view->OnGetGroupFooterText && !n.leafRows.empty())
                widgets_detail::runGuarded([&] { m_view->OnGetGroupFooterText(col, GridRecord(m_view, n.leafRows.front()), text); });
            return text;
        }
        if (role == Qt::EditRole && col->GroupSummary.Kind != SummaryKind::None)
            return m_view->groupFooterValue(int(index.internalId()), col);
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (role == Qt::BackgroundRole)
            return QColor(0xF1, 0xF5, 0xFB);
        if (role == Qt::FontRole) {
            QFont f = m_view->font();
            f.setBold(true);
            return f;
        }
        return {};
    case Node::Data:
        break;
    }
    const int r = n.sourceRow;
    switch (role) {
    case Qt::DisplayRole:
        if (col->Kind == GridCellKind::Check)
            return {};
        return m_view->cellText(r, col);
    case Qt::EditRole:
        return m_view->cellValue(r, col);
    case Qt::ToolTipRole:
        if (col->OnGetCellHint) {
            QString hint;
            widgets_detail::runGuarded([&] { hint = col->OnGetCellHint(GridRecord(m_view, r), col); });
            return hint.isEmpty() ? QVariant() : QVariant(ApplicationHints::displayText(hint));
        }
        if (col->Kind == GridCellKind::Memo || col->Kind == GridCellKind::MultiLineText)
            return m_view->cellText(r, col);
        return {};
    case Qt::DecorationRole:
        if (col->Kind == GridCellKind::ImageCombo && col->Images)
            return col->Images->icon(col->ImageItems.imageOf(m_view->cellValue(r, col).toString()));
        return {};
    case Qt::TextAlignmentRole:
        return int(m_view->cellAlignment(col));
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
    case Qt::FontRole: {
        if (!m_view->OnGetContentStyle)
            return {};
        CellStyle* s = nullptr;
        try {
            s = m_view->OnGetContentStyle(GridRecord(m_view, r), col);
        } catch (...) {
            return {};  // painting must go on
        }
        if (!s)
            return {};
        if (role == Qt::BackgroundRole)
            return s->Color.isValid() ? QVariant(s->Color) : QVariant();
        if (role == Qt::ForegroundRole)
            return s->TextColor.isValid() ? QVariant(s->TextColor) : QVariant();
        if (s->HasFont) {
            QFont f = m_view->font();
            f.setFamily(s->Font.family());
            if (s->Font.bold())
                f.setBold(true);
            return f;
        }
        return {};
    }
    default:
        return {};
    }
}

// ===================================================================== GridHeader
GridHeader::GridHeader(GridView* view) : QHeaderView(Qt::Horizontal, view), m_grid(view)
{
    setSectionsMovable(true);
    setSectionsClickable(true);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setStretchLastSection(false);
    connect(this, &QHeaderView::sectionResized, this, [this] { layoutEditors(); });
    connect(this, &QHeaderView::sectionMoved, this, [this] { layoutEditors(); });
    connect(this, &QHeaderView::geometriesChanged, this, [this] { layoutEditors(); });
}

int GridHeader::bandHeight() const
{
    return m_grid->bandLevels() * m_grid->BandHeaderHeight();
}

int GridHeader::filterHeight() const
{
    return m_filterVisible ? kFilterHeight : 0;
}

void GridHeader::setSectionHeight(int h)
{
    m_sectionHeight = h;
    updateGeometry();
}

int GridHeader::sectionHeight() const
{
    return std::max(m_sectionHeight, m_measuredCaptions);
}

void GridHeader::measureCaptions()
{
    // Captions written upwards need the row as high as the longest of them; with the
    // automatic height, each caption as high as its lines (wrapped to the column's width).
    int h = 0;
    const QFontMetrics fm(font());
    const bool automatic = m_sectionHeight <= 0;
    if (automatic)
        h = fm.height() + 8;
    for (int i = 0; i < m_grid->ColumnCount() && i < count(); ++i) {
        if (isSectionHidden(i))
            continue;
        const GridColumn* c = m_grid->Columns(i);
        if (c->CaptionVertical)
            h = std::max(h, fm.horizontalAdvance(c->Caption()) + 12);
        else if (automatic && m_grid->HeaderWordWrap())
            h = std::max(h, fm.boundingRect(QRect(0, 0, std::max(1, sectionSize(i) - 8), 100000),
                                            int(Qt::TextWordWrap), c->Caption()).height() + 8);
    }
    if (h != m_measuredCaptions) {
        m_measuredCaptions = h;
        updateGeometry();
    }
}

QSize GridHeader::sizeHint() const
{
    QSize s = QHeaderView::sizeHint();
    s.setHeight(bandHeight() + sectionHeight() + filterHeight());
    return s;
}

void GridHeader::setFilterVisible(bool v)
{
    if (m_filterVisible == v)
        return;
    m_filterVisible = v;
    for (auto& [logical, ed] : m_editors)
        ed->setVisible(v && !isSectionHidden(logical));
    updateGeometry();
    layoutEditors();
}

QLineEdit* GridHeader::existingEditor(int logical) const
{
    auto it = m_editors.find(logical);
    return it == m_editors.end() ? nullptr : it->second;
}

QLineEdit* GridHeader::editor(int logical)
{
    if (QLineEdit* e = existingEditor(logical))
        return e;
    auto* ed = new QLineEdit(this);
    ed->setObjectName(m_grid->Columns(logical)->objectName() + QStringLiteral("_filter"));
    ed->setFrame(false);
    ed->setPlaceholderText(QString());
    ed->setStyleSheet(QStringLiteral("QLineEdit { background: #FFFFF0; border: none; border-right: 1px solid #D5E0EF;"
                                     " border-top: 1px solid #D5E0EF; padding-left: 3px; }"));
    ed->setProperty("enterKeepsMeaning", true);
    GridColumn* col = m_grid->Columns(logical);
    connect(ed, &QLineEdit::textChanged, m_grid, [this, col](const QString& t) {
        // Applied on Enter instead, unless the cell was emptied (Esc): all rows again.
        if (m_grid->FilterOnEnter && !t.isEmpty())
            return;
        widgets_detail::runGuarded([&] { m_grid->setFilterText(col, t); });
    });
    ed->installEventFilter(m_grid);
    m_editors[logical] = ed;
    ed->setVisible(m_filterVisible && !isSectionHidden(logical));
    layoutEditors();
    return ed;
}

void GridHeader::layoutEditors()
{
    if (m_grid->m_fitting || (!m_filterVisible && m_editors.empty()))
        return;
    const int y = bandHeight() + sectionHeight();
    std::vector<QLineEdit*> frozen;
    for (int logical = 0; logical < count(); ++logical) {
        QLineEdit* ed = nullptr;
        if (m_filterVisible)
            ed = editor(logical);
        else
            ed = existingEditor(logical);
        if (!ed)
            continue;
        const bool show = m_filterVisible && !isSectionHidden(logical) && m_grid->Columns(logical)->Options.Filtering;
        ed->setVisible(show);
        if (show)
            ed->setGeometry(m_grid->columnViewportX(m_grid->Columns(logical)), y, sectionSize(logical), kFilterHeight);
        if (show && m_grid->isFixedColumn(m_grid->Columns(logical)))
            frozen.push_back(ed);
    }
    // The frozen cells cover those that scrolled under them.
    for (QLineEdit* ed : frozen)
        ed->raise();
}

bool GridHeader::editorHasFocus() const
{
    QWidget* f = QApplication::focusWidget();
    for (const auto& [logical, ed] : m_editors)
        if (ed == f)
            return true;
    return false;
}

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    const QRect r(rect.x(), bandHeight(), rect.width(), sectionHeight());
    GridColumn* c = logicalIndex < m_grid->ColumnCount() ? m_grid->Columns(logicalIndex) : nullptr;
    if (c && !c->CaptionVertical && m_grid->HeaderWordWrap()) {
        // The section without its text, then the caption wrapped within the column.
        QStyleOptionHeader opt;
        initStyleOption(&opt);
        opt.rect = r;
        opt.section = logicalIndex;
        // The sort mark as the plain section draws it.
        const int sorted = sortIndicatorSection();
        if (isSortIndicatorShown() && sorted == logicalIndex)
            opt.sortIndicator = sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                             : QStyleOptionHeader::SortUp;
        opt.text.clear();
        style()->drawControl(QStyle::CE_Header, &opt, painter, this);
        painter->save();
        painter->setClipRect(r);
        painter->setPen(palette().color(QPalette::ButtonText));
        const Qt::Alignment horizontal = c->HeaderAlignment & Qt::AlignHorizontal_Mask;
        painter->drawText(r.adjusted(4, 2, -4, -2),
                          int((horizontal ? horizontal : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextWordWrap), c->Caption());
        painter->restore();
        return;
    }
    if (!c || !c->CaptionVertical) {
        QHeaderView::paintSection(painter, r, logicalIndex);
        return;
    }
    // The section without its text, then the caption turned a quarter to the left,
    // read from the bottom up and centred across the column.
    QStyleOptionHeader opt;
    initStyleOption(&opt);
    opt.rect = r;
    opt.section = logicalIndex;
    style()->drawControl(QStyle::CE_HeaderSection, &opt, painter, this);
    painter->save();
    painter->setClipRect(r);
    painter->translate(r.left(), r.bottom() + 1);
    painter->rotate(-90);
    painter->setPen(palette().color(QPalette::ButtonText));
    painter->drawText(QRect(6, 0, r.height() - 12, r.width()), int(Qt::AlignLeft | Qt::AlignVCenter), c->Caption());
    painter->restore();
}

void GridHeader::paintBands(QPainter& p, bool frozen) const
{
    // A band spans its visible columns and those of its sub-bands (they stand side by
    // side); a sub-band's caption sits one level below its parent's.
    const auto& bands = m_grid->Bands();
    for (int b = 0; b < int(bands.size()); ++b) {
        if (!bands[size_t(b)].Visible || m_grid->isFixedBand(b) != frozen)
            continue;
        const QRect r = m_grid->bandRect(b);
        if (r.isEmpty())
            continue;
        QStyleOptionHeader opt;
        initStyleOption(&opt);
        opt.rect = r;
        opt.text = bands[size_t(b)].Caption;
        opt.textAlignment = Qt::AlignCenter;
        opt.section = 0;
        opt.position = QStyleOptionHeader::Middle;
        style()->drawControl(QStyle::CE_Header, &opt, &p, this);
    }
}

void GridHeader::paintEvent(QPaintEvent* e)
{
    QHeaderView::paintEvent(e);
    QPainter p(viewport());
    const int frozenWidth = offset() > 0 ? m_grid->fixedWidth() : 0;
    if (m_filterVisible)
        p.fillRect(QRect(0, bandHeight() + sectionHeight(), viewport()->width(), kFilterHeight), QColor(0xFF, 0xFF, 0xF0));
    if (bandHeight() > 0) {
        p.save();
        p.setClipRect(QRect(frozenWidth, 0, viewport()->width(), height()));
        paintBands(p, false);
        p.restore();
    }
    if (frozenWidth == 0) {
        if (bandHeight() > 0)
            paintBands(p, true);
        return;
    }
    // The frozen columns' captions, again where they stay, over those scrolled under them.
    p.fillRect(QRect(0, 0, frozenWidth, bandHeight() + sectionHeight()), palette().button());
    for (GridColumn* c : m_grid->visibleColumns()) {
        if (!m_grid->isFixedColumn(c))
            continue;
        const int l = c->logicalIndex();
        paintSection(&p, QRect(sectionPosition(l), 0, sectionSize(l), height()), l);
    }
    paintBands(p, true);
    p.setPen(QColor(0x8B, 0xA7, 0xCC));
    p.drawLine(frozenWidth - 1, 0, frozenWidth - 1, height());
}

bool GridHeader::inBandOrFilter(const QPoint& p) const
{
    return p.y() < bandHeight() || p.y() >= bandHeight() + sectionHeight();
}

bool GridHeader::inFrozen(const QPoint& p) const
{
    return offset() > 0 && p.x() < m_grid->fixedWidth();
}

// The header finds sections by where they would be scrolled: a point over a frozen
// caption goes to it by moving back by the scrolled distance.
static QMouseEvent movedBy(const QMouseEvent* e, int dx)
{
    const QPointF local = e->position() + QPointF(dx, 0);
    return QMouseEvent(e->type(), local, e->scenePosition() + QPointF(dx, 0), e->globalPosition() + QPointF(dx, 0), e->button(),
                       e->buttons(), e->modifiers(), e->pointingDevice());
}

void GridHeader::mousePressEvent(QMouseEvent* e)
{
    // Shift+click adds a sort field: the modifiers of this click, not the keyboard's now.
    m_grid->m_clickModifiers = e->modifiers();
    if (inBandOrFilter(e->position().toPoint()))
        return;
    m_frozenPress = inFrozen(e->position().toPoint());
    if (!m_frozenPress) {
        QHeaderView::mousePressEvent(e);
        return;
    }
    QMouseEvent moved = movedBy(e, -offset());
    QHeaderView::mousePressEvent(&moved);
}

void GridHeader::mouseReleaseEvent(QMouseEvent* e)
{
    if (!m_frozenPress) {
        QHeaderView::mouseReleaseEvent(e);
        return;
    }
    m_frozenPress = false;
    QMouseEvent moved = movedBy(e, -offset());
    QHeaderView::mouseReleaseEvent(&moved);
}

void GridHeader::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (inBandOrFilter(e->position().toPoint()))
        return;
    if (!inFrozen(e->position().toPoint())) {
        QHeaderView::mouseDoubleClickEvent(e);
        return;
    }
    QMouseEvent moved = movedBy(e, -offset());
    QHeaderView::mouseDoubleClickEvent(&moved);
}

void GridHeader::mouseMoveEvent(QMouseEvent* e)
{
    const bool frozen = e->buttons() != Qt::NoButton ? m_frozenPress : inFrozen(e->position().toPoint());
    if (!frozen) {
        QHeaderView::mouseMoveEvent(e);
        return;
    }
    QMouseEvent moved = movedBy(e, -offset());
    QHeaderView::mouseMoveEvent(&moved);
}

bool GridHeader::viewportEvent(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* he = static_cast<QHelpEvent*>(e);
        if (inFrozen(he->pos())) {
            QHelpEvent moved(QEvent::ToolTip, he->pos() - QPoint(offset(), 0), he->globalPos());
            return QHeaderView::viewportEvent(&moved);
        }
    }
    return QHeaderView::viewportEvent(e);
}

// ===================================================================== FooterStrip
FooterStrip::FooterStrip(GridView* view) : QWidget(view), m_grid(view)
{
    setAutoFillBackground(false);
}

void FooterStrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0xF3, 0xF7, 0xFC));
    g.setColorAt(1, QColor(0xDD, 0xE8, 0xF5));
    p.fillRect(rect(), g);
    p.setPen(QColor(0xA5, 0xBF, 0xE1));
    p.drawLine(0, 0, width(), 0);
    QFont f = m_grid->font();
    f.setBold(true);
    p.setFont(f);
    const int frozen = m_grid->header()->offset() > 0 ? m_grid->fixedWidth() : 0;
    // The scrolling cells first, then the frozen ones over those scrolled under them.
    for (const bool fixed : {false, true}) {
        p.save();
        if (!fixed && frozen > 0)
            p.setClipRect(QRect(frozen, 0, width(), height()));
        if (fixed && frozen > 0)
            p.fillRect(QRect(0, 1, frozen, height() - 1), g);
        for (GridColumn* c : m_grid->visibleColumns()) {
            if (m_grid->isFixedColumn(c) != fixed || c->FooterSummary.Kind == SummaryKind::None)
                continue;
            const QRect r = m_grid->footerRect(c).adjusted(2, 3, -4, -3);
            p.setPen(QColor(0xB6, 0xCB, 0xE6));
            p.drawRect(r.adjusted(-1, -1, 1, 0));
            p.setPen(QColor(0x1E, 0x39, 0x5B));
            // Numbers stand under their numbers: the cells' own alignment, right when none.
            const Qt::Alignment a = c->Alignment ? m_grid->cellAlignment(c) : Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter);
            p.drawText(r.adjusted(3, 0, -3, 0), int(a), m_grid->footerText(c));
        }
        p.restore();
    }
}

// ===================================================================== CellDelegate
bool CellDelegate::mergedWithAbove(const QModelIndex& index, GridColumn* col) const
{
    if (!col->MergeCells || m_grid->treeModel()->node(index).kind != TreeModel::Node::Data)
        return false;
    return m_grid->mergeBlock(index).first < index.row();
}

QSize CellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    if (m_grid->GroupRowHeight() > 0 && m_grid->treeModel()->node(index).kind == TreeModel::Node::Group) {
        s.setHeight(m_grid->GroupRowHeight());
        return s;
    }
    s.setHeight(m_grid->RowHeight > 0 ? m_grid->RowHeight
                                      : std::max(s.height(), option.fontMetrics.height() + 2) + m_grid->CellHeightExtra);
    if (GridColumn* col = m_grid->Columns(index.column());
        col && col->OnGetHtml && m_grid->treeModel()->node(index).kind == TreeModel::Node::Data) {
        QTextDocument doc;
        if (formattedCell(doc, col, index, option.font, m_grid->columnWidth(index.column())))
            s.setHeight(std::max(s.height(), int(doc.size().height()) + m_grid->CellHeightExtra));
    }
    return s;
}

bool CellDelegate::formattedCell(QTextDocument& doc, GridColumn* col, const QModelIndex& index, const QFont& font,
                                 int width) const
{
    QString html;
    widgets_detail::runGuarded([&] { html = col->OnGetHtml(GridRecord(m_grid, m_grid->treeModel()->node(index).sourceRow)); });
    if (html.isEmpty())
        return false;
    doc.setDefaultFont(font);
    doc.setDocumentMargin(2);
    doc.setHtml(html);
    doc.setTextWidth(std::max(10, width - 4));
    return true;
}

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    auto* tree = m_grid->treeModel();
    const auto& n = tree->node(index);
    if (n.kind != TreeModel::Node::Data) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    GridColumn* col = m_grid->Columns(index.column());
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    QStyle* st = opt.widget ? opt.widget->style() : QApplication::style();
    if (col->Kind == GridCellKind::Check) {
        opt.text.clear();
        st->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        QStyleOptionButton cb;
        const QVariant v = m_grid->cellValue(n.sourceRow, col);
        const bool on = v.typeId() == QMetaType::Bool ? v.toBool() : v.toString() == col->ValueChecked;
        cb.state = QStyle::State_Enabled | (on ? QStyle::State_On : QStyle::State_Off);
        const int s = 13;
        cb.rect = QRect(opt.rect.center().x() - s / 2, opt.rect.center().y() - s / 2, s, s);
        st->drawPrimitive(QStyle::PE_IndicatorCheckBox, &cb, painter, opt.widget);
        return;
    }
    if (col->OnGetHtml) {
        QTextDocument doc;
        if (formattedCell(doc, col, index, opt.font, opt.rect.width())) {
            opt.text.clear();
            st->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
            painter->save();
            painter->setClipRect(opt.rect, Qt::IntersectClip);
            painter->translate(opt.rect.left() + 1, opt.rect.top());
            QAbstractTextDocumentLayout::PaintContext context;
            const QPalette::ColorGroup cg = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
            context.palette.setColor(QPalette::Text, opt.palette.color(cg, opt.state & QStyle::State_Selected
                                                                               ? QPalette::HighlightedText
                                                                               : QPalette::Text));
            context.clip = QRectF(0, 0, opt.rect.width(), opt.rect.height());
            doc.documentLayout()->draw(painter, context);
            painter->restore();
            return;
        }
    }
    if (!col->MergeCells && !col->TextVertical) {
        st->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        return;
    }
    // Merged cells show their value once, across the whole block of rows (each row
    // paints its part of it); a vertical text is turned a quarter to the left.
    const auto [first, last] = m_grid->mergeBlock(index);
    const QString text = opt.text;
    const QIcon icon = opt.icon;
    opt.text.clear();
    opt.icon = QIcon();
    st->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    if (text.isEmpty() && icon.isNull())
        return;
    const int h = opt.rect.height();
    QRect block(opt.rect.left(), opt.rect.top() - (index.row() - first) * h, opt.rect.width(), (last - first + 1) * h);
    block.adjust(3, 1, -3, -1);
    painter->save();
    painter->setClipRect(option.rect, Qt::IntersectClip);
    painter->setFont(opt.font);
    const QPalette::ColorGroup cg = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    painter->setPen(opt.palette.color(cg, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    const Qt::Alignment a = opt.displayAlignment;
    if (col->TextVertical) {
        painter->translate(block.left(), block.bottom() + 1);
        painter->rotate(-90);
        const QRect turned(0, 0, block.height(), block.width());
        painter->drawText(turned, int(Qt::AlignCenter | Qt::TextWordWrap), text);
    } else {
        if (!icon.isNull()) {
            const QSize is = opt.decorationSize;
            icon.paint(painter, QRect(block.left(), block.top() + (block.height() - is.height()) / 2, is.width(), is.height()));
            block.setLeft(block.left() + is.width() + 4);
        }
        painter->drawText(block, int(a | (opt.features & QStyleOptionViewItem::WrapText ? Qt::TextWordWrap : 0)), text);
    }
    painter->restore();
}

// ===================================================================== GridView
GridView::GridView(QWidget* parent, const QString& name)
    : QTreeView(parent), m_selection(std::make_unique<SelectionTracker>()), m_footers(std::make_unique<FooterCache>()),
      m_merges(std::make_unique<MergeCache>())
{
    setObjectName(name);
    auto* h = new GridHeader(this);
    setHeader(h);
    m_filter = new FilterProxy(this);
    m_tree = new TreeModel(this, m_filter);
    setModel(m_tree);
    m_delegate = new CellDelegate(this);
    setItemDelegate(m_delegate);
    m_footer = new FooterStrip(this);
    m_footer->hide();
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setAlternatingRowColors(false);
    setItemsExpandable(true);
    setExpandsOnDoubleClick(true);
    setIndentation(14);
    setSortingEnabled(false);
    h->setSortIndicatorShown(false);
    // setHeader and setSortingEnabled(false) both leave the sections unclickable; the
    // grid sorts on a click itself.
    h->setSectionsClickable(true);
    setMouseTracking(true);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    connect(h, &QHeaderView::sectionMoved, this, [this](int logical, int from, int to) {
        // A column designed not to move goes back to its place; so does one moved into
        // or out of the frozen band.
        if (!m_loadingLayout && logical >= 0 && logical < ColumnCount() && (!Columns(logical)->Options.Moving || fixedOrderBroken())) {
            m_loadingLayout = true;
            header()->moveSection(to, from);
            m_loadingLayout = false;
            return;
        }
        onSectionMoved();
    });
    connect(h, &QHeaderView::sectionResized, this, [this] {
        m_footer->update();
        // Wrapped captions take more or fewer lines in the new width.
        if (m_headerWordWrap && m_headerHeight <= 0)
            updateGeometries();
        header()->viewport()->update();
    });
    connect(h, &QHeaderView::sectionClicked, this, [this](int logical) { widgets_detail::runGuarded([&] { headerClicked(logical); }); });
    connect(h, &QHeaderView::sectionResized, this, [this](int logical, int, int) {
        // A width the user gives is kept from then on, as it is.
        if (GridColumn* c = columnAt(logical); c && !m_fitting) {
            c->m_widthKind = GridColumn::WidthKind::Own;
            stretchColumns(logical);
        }
    });
    connect(h, &QHeaderView::sectionMoved, this, [this] { updateTreeColumn(); });
    applyStandardOptions();
}

void GridView::headerClicked(int logical)
{
    GridColumn* c = columnAt(logical);
    if (!c || !c->Options.Sorting)
        return;
    const GridSortOrder next = c->SortOrder() == GridSortOrder::Ascending ? GridSortOrder::Descending : GridSortOrder::Ascending;
    if (!(m_clickModifiers & Qt::ShiftModifier))
        for (GridColumn* o : m_columns)
            if (o != c && o->GroupIndex() < 0)
                o->m_sortOrder = GridSortOrder::None;
    m_clickModifiers = {};
    c->m_sortOrder = next;
    header()->setSortIndicatorShown(true);
    header()->setSortIndicator(logical, next == GridSortOrder::Ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    rebuild();
}

GridView::~GridView() = default;

void GridView::applyStandardOptions()
{
    setHeaderHeight(25);
    CellHeightExtra = 4;
    NoDataText = QStringLiteral("<No hay datos para mostrar>");
    setWordWrap(false);
}

void GridView::setHeaderHeight(int h)
{
    m_headerHeight = h;
    if (auto* gh = qobject_cast<GridHeader*>(header())) {
        gh->setSectionHeight(h);
        gh->measureCaptions();
    }
    updateGeometries();
}

void GridView::setHeaderWordWrap(bool wrap)
{
    m_headerWordWrap = wrap;
    if (auto* gh = qobject_cast<GridHeader*>(header()))
        gh->measureCaptions();
    updateGeometries();
    header()->viewport()->update();
}

void GridView::setDataSource(TDataSource* source)
{
    if (m_model) {
        m_filter->setSourceModel(nullptr);
        delete m_model;
        m_model = nullptr;
    }
    m_source = source;
    m_fitDue = true;
    if (source) {
        m_model = new DataSetModel(source, this);
        m_filter->setSourceModel(m_model);
        // Fields may change with a reset: forget their columns before the filter re-reads rows.
        connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_fieldColumns.clear(); });
        // New rows: the columns fit them once.
        connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
            m_fitDue = true;
            rebuild();
        });
        // One row come or gone is put in or taken out alone; more (or groups) are read again.
        connect(m_model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex&, int first, int last) { rowCameOrWent(first, last, true); });
        connect(m_model, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex&, int first, int last) { rowCameOrWent(first, last, false); });
        connect(m_model, &QAbstractItemModel::layoutChanged, this, [this] { rebuild(); });
        connect(m_model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
            // Values under a filter, a group or an order may move the row: one row is put
            // in its place alone, more rows (or groups) are read again.
            if (isGrouped() || m_filter->hasPatterns()
                || std::any_of(m_columns.begin(), m_columns.end(), [](GridColumn* c) { return c->SortOrder() != GridSortOrder::None; })) {
                if (!(from.isValid() && from.row() == to.row() && m_tree->placeRow(from.row())))
                    rebuild();
                else
                    syncFromCursor();
            }
            rowsChanged();
            viewport()->update();
            m_footer->update();
        });
        connect(m_model, &DataSetModel::currentRowChanged, this, [this](int) { syncFromCursor(); });
        connect(m_model, &DataSetModel::editError, this, [this](const QString& message) { reportEditError(message); });
    }
    rebuild();
}

TClientDataSet* GridView::DataSet() const
{
    return m_source ? m_source->DataSet() : nullptr;
}

GridColumn* GridView::addColumn(const QString& name, const QString& fieldName, const QString& caption, int width)
{
    auto* c = new GridColumn(this, name, fieldName, caption, width);
    m_columns.push_back(c);
    c->m_widthKind = width > 0 ? GridColumn::WidthKind::Designed : GridColumn::WidthKind::Fit;
    c->m_designedWidth = width > 0 ? width : 0;
    c->m_pendingWidth = width > 0 ? width : 0;
    ++m_pendingColumns;
    if (m_updating == 0)
        flushPendingColumns();
    return c;
}

void GridView::flushPendingColumns()
{
    if (m_pendingColumns == 0)
        return;
    const int first = ColumnCount() - m_pendingColumns;
    m_pendingColumns = 0;
    // The rows stay as they are: a new column only reads their values. Sizing many
    // sections with updates on would re-place every section after each one.
    QHeaderView* h = header();
    const bool updates = h->updatesEnabled();
    h->setUpdatesEnabled(false);
    m_fitting = true;
    m_tree->appendColumns(ColumnCount() - first);
    for (int i = first; i < ColumnCount(); ++i) {
        GridColumn* c = m_columns[size_t(i)];
        h->resizeSection(i, c->m_pendingWidth > 0 ? c->m_pendingWidth : h->defaultSectionSize());
        if (c->m_pendingHidden)
            h->setSectionHidden(i, true);
    }
    m_fitting = false;
    h->setUpdatesEnabled(updates);
    // Group rows span the new columns too.
    if (isGrouped())
        afterRebuild();
    m_fitDue = true;
    fitColumnsIfDue();
    columnsChanged();
    relayoutBands();
    if (auto* gh = qobject_cast<GridHeader*>(h))
        gh->layoutEditors();
}

void GridView::BeginUpdate()
{
    ++m_updating;
}

void GridView::EndUpdate()
{
    if (m_updating > 0 && --m_updating == 0)
        flushPendingColumns();
}

int GridView::removeColumnsByTag(qint64 tag)
{
    flushPendingColumns();
    int removed = 0;
    for (int i = ColumnCount() - 1; i >= 0; --i) {
        GridColumn* c = m_columns[size_t(i)];
        if (c->Tag != tag)
            continue;
        // The header keeps the others' widths, places and hidden state as it drops the section.
        m_tree->removeColumn(i);
        m_columns.erase(m_columns.begin() + i);
        for (int j = i; j < ColumnCount(); ++j)
            m_columns[size_t(j)]->m_logical = j;
        if (m_dblClickedColumn == c)
            m_dblClickedColumn = nullptr;
        m_fieldColumns.clear();
        m_filter->setPattern(c, QString());
        delete c;
        ++removed;
    }
    for (int b = int(m_bands.size()) - 1; b >= 0; --b) {
        if (m_bands[size_t(b)].Tag != tag || tag == 0)
            continue;
        m_bands.erase(m_bands.begin() + b);
        for (GridColumn* c : m_columns)
            if (c->Band == b)
                c->Band = -1;
            else if (c->Band > b)
                --c->Band;
        for (GridBand& other : m_bands)
            if (other.ParentBand == b)
                other.ParentBand = -1;
            else if (other.ParentBand > b)
                --other.ParentBand;
    }
    if (removed > 0) {
        rowsChanged();  // the cached summaries and blocks were kept by column position
        if (isGrouped() || std::any_of(m_columns.begin(), m_columns.end(), [](GridColumn* c) { return c->SortOrder() != GridSortOrder::None; }))
            rebuild();
    }
    relayoutBands();
    return removed;
}

int GridView::captionWidthNeeded(const GridColumn* column) const
{
    const int l = column->logicalIndex();
    if (l >= modelColumnCount())
        return 0;
    if (column->CaptionVertical)
        return QFontMetrics(header()->font()).height() + 12;
    // The header's own measure (margins, the sort arrow) of the caption.
    return static_cast<GridHeader*>(header())->captionWidth(l);
}

int GridView::firstScreenRows() const
{
    // The rows one screen shows: the viewport's height over a row's, or a screenful of 40
    // before the grid has a size of its own.
    const int rowHeight = std::max(1, RowHeight > 0 ? RowHeight : fontMetrics().height() + 2 + CellHeightExtra);
    const int h = isVisible() ? viewport()->height() : 0;
    return h > rowHeight ? h / rowHeight + 1 : 40;
}

void GridView::fitColumnsIfDue()
{
    if (!m_fitDue || m_updating > 0)
        return;
    fitColumns();
    // Until rows come, only the captions were measured.
    m_fitDue = m_tree->dataRows().empty();
}

void GridView::fitColumns()
{
    if (m_updating > 0)
        return;
    const QFontMetrics cf(font());
    const auto& rows = m_tree->dataRows();
    const size_t screen = std::min(rows.size(), size_t(firstScreenRows()));
    const int padding = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 6;
    const int indent = isGrouped() || m_tree->hasDetail() ? indentation() * int(groupColumns().size() + 1) : 0;
    m_fitting = true;
    for (GridColumn* c : m_columns) {
        if (c->m_widthKind == GridColumn::WidthKind::Own || c->logicalIndex() >= modelColumnCount())
            continue;
        int values = 0;
        if (c->Kind == GridCellKind::Check) {
            values = 30;
        } else if (c->TextVertical) {
            values = cf.height() + padding;
        } else {
            for (size_t i = 0; i < screen; ++i)
                values = std::max(values, cf.horizontalAdvance(cellText(rows[i], c)));
            values += padding + (c->Images ? 20 : 0) + (c->logicalIndex() == treePosition() ? indent : 0);
        }
        const int caption = captionWidthNeeded(c);
        int w = 0;
        if (c->m_widthKind == GridColumn::WidthKind::Designed)
            w = std::max({c->m_designedWidth, caption, std::min(values, std::max(c->m_designedWidth, kMaxFittedWidth))});
        else
            w = std::max(caption, std::clamp(values, 40, kMaxFittedWidth));
        // A hidden section keeps the width for when it shows.
        if (header()->sectionSize(c->logicalIndex()) != w)
            header()->resizeSection(c->logicalIndex(), w);
    }
    m_fitting = false;
    stretchColumns();
}

void GridView::setColumnAutoWidth(bool on)
{
    m_columnAutoWidth = on;
    setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    if (on)
        stretchColumns();
}

void GridView::stretchColumns(int keepLogical)
{
    if (!m_columnAutoWidth || m_stretching || m_updating > 0)
        return;
    QHeaderView* h = header();
    const int avail = viewport()->width();
    std::vector<int> flexible;
    bool keep = false;
    int fixed = 0;   // the widths of the columns the user cannot size, kept as they are
    for (int v = 0; v < h->count(); ++v) {
        const int l = h->logicalIndex(v);
        if (l < 0 || l >= modelColumnCount() || h->isSectionHidden(l))
            continue;
        if (!m_columns[size_t(l)]->Options.HorzSizing)
            fixed += h->sectionSize(l);
        else if (l == keepLogical)
            keep = true;
        else
            flexible.push_back(l);
    }
    if (flexible.empty() || avail <= 0)
        return;
    const int n = int(flexible.size());
    const int space = std::max(0, avail - fixed);
    // The dragged column keeps its width while the others can still show theirs narrowed.
    const int kept = keep ? std::clamp(h->sectionSize(keepLogical), kMinAutoWidth, std::max(kMinAutoWidth, space - n * kMinAutoWidth)) : 0;
    const int room = space - kept;
    qint64 total = 0;
    for (int l : flexible)
        total += h->sectionSize(l);
    if (total == room && (!keep || h->sectionSize(keepLogical) == kept))
        return;
    m_stretching = true;
    const bool fitting = m_fitting;
    m_fitting = true;
    if (keep)
        h->resizeSection(keepLogical, kept);
    // Each column ends where its share of the widths before it ends, so the last one
    // closes the width exactly.
    qint64 before = 0;
    int given = 0;
    for (int i = 0; i < n; ++i) {
        before += total > 0 ? h->sectionSize(flexible[size_t(i)]) : 1;
        const int end = int((before * room + (total > 0 ? total : n) / 2) / (total > 0 ? total : n));
        const int w = std::max(kMinAutoWidth, end - given);
        h->resizeSection(flexible[size_t(i)], w);
        given += w;
    }
    m_fitting = fitting;
    m_stretching = false;
}

GridColumn* GridView::columnByName(const QString& name) const
{
    for (GridColumn* c : m_columns)
        if (c->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

GridColumn* GridView::columnByField(const QString& fieldName) const
{
    for (GridColumn* c : m_columns)
        if (c->FieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

std::vector<GridColumn*> GridView::visibleColumns() const
{
    std::vector<GridColumn*> out;
    for (int v = 0; v < header()->count(); ++v) {
        const int logical = header()->logicalIndex(v);
        if (logical >= 0 && logical < ColumnCount() && !header()->isSectionHidden(logical))
            out.push_back(m_columns[size_t(logical)]);
    }
    return out;
}

void GridView::createColumnsFromFields()
{
    TClientDataSet* ds = DataSet();
    if (!ds)
        return;
    for (int i = 0; i < ds->FieldCount(); ++i) {
        TField* f = ds->Fields(i);
        if (!f->Visible())
            continue;
        GridColumn* c = addColumn(objectName() + f->FieldName(), f->FieldName(), f->DisplayLabel(), 100);
        c->DisplayFormat = f->DisplayFormat();
    }
}

bool GridView::isCellMergedWithAbove(const QModelIndex& index) const
{
    GridColumn* col = index.isValid() ? columnAt(index.column()) : nullptr;
    return col && m_delegate->mergedWithAbove(index, col);
}

void GridView::columnsChanged()
{
    header()->viewport()->update();
    m_footer->update();
}

bool GridView::isGrouped() const
{
    return std::any_of(m_columns.begin(), m_columns.end(), [](GridColumn* c) { return c->GroupIndex() >= 0; });
}

std::vector<GridColumn*> GridView::groupColumns() const
{
    std::vector<GridColumn*> out;
    for (GridColumn* c : m_columns)
        if (c->GroupIndex() >= 0)
            out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](GridColumn* a, GridColumn* b) { return a->GroupIndex() < b->GroupIndex(); });
    return out;
}

void GridView::rowCameOrWent(int first, int last, bool came)
{
    if (!m_tree)
        return;
    m_syncing = true;  // the view's current row must not move the dataset's cursor meanwhile
    const bool alone = first == last && (came ? m_tree->sourceRowInserted(first) : m_tree->sourceRowRemoved(first));
    m_syncing = false;
    if (!alone) {
        rebuild();
        return;
    }
    // The selection names source rows: they shift with the rest.
    shiftSelection(first, came);
    rowsChanged();
    syncFromCursor();
    m_footer->update();
    viewport()->update();
}

void GridView::rebuild()
{
    if (!m_tree)
        return;
    m_fieldColumns.clear();  // the dataset's fields may have changed
    clearSelectionTracking();
    rowsChanged();
    m_syncing = true;
    m_tree->rebuild();
    m_syncing = false;
    if (m_tree->hasDetail())
        m_detail->fitColumns(QFontMetrics(font()), QFontMetrics(header()->font()));
    afterRebuild();
    fitColumnsIfDue();
}

void GridView::afterRebuild()
{
    const bool onDetail = m_detailFocused;
    setRootIsDecorated(isGrouped() || m_tree->hasDetail());
    updateUniformRowHeights();
    // Group rows span the row; groups start expanded.
    for (int id = 0; id < m_tree->nodeCount(); ++id) {
        const auto& n = m_tree->nodeAt(id);
        if (n.kind == TreeModel::Node::Group) {
            const QModelIndex idx = m_tree->indexOfNode(id);
            setFirstColumnSpanned(idx.row(), idx.parent(), true);
        }
    }
    if (m_tree->hasDetail())
        expandAfterRebuild();
    else if (isGrouped())
        expandAll();
    updateTreeColumn();
    syncFromCursor();
    // A row of the nested level that had the focus has it again, when it is still shown
    // under the dataset's row.
    if (onDetail && m_detail && m_detail->model() && m_model) {
        const QModelIndex idx = m_tree->indexOfDetailRow(m_detail->model()->currentRow());
        if (idx.isValid() && m_tree->node(idx.parent()).sourceRow == m_model->currentRow() && isExpanded(idx.parent())) {
            m_syncing = true;
            selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            m_syncing = false;
        }
    }
    m_footer->update();
    viewport()->update();
}

int GridView::fieldColumn(const GridColumn* column) const
{
    if (!m_model)
        return -1;
    auto it = m_fieldColumns.constFind(column);
    if (it != m_fieldColumns.constEnd())
        return it.value();
    const int fc = m_model->columnForField(column->FieldName());
    m_fieldColumns.insert(column, fc);
    return fc;
}

QVariant GridView::cellValue(int sourceRow, const GridColumn* column) const
{
    if (!m_model)
        return {};
    const int fc = fieldColumn(column);
    return fc < 0 ? QVariant() : m_model->index(sourceRow, fc).data(Qt::EditRole);
}

Currency GridView::cellCurrency(int sourceRow, const GridColumn* column) const
{
    const int fc = fieldColumn(column);
    const TClientDataSet* ds = m_model ? m_model->dataSet() : nullptr;
    return fc < 0 || !ds ? Currency() : ds->cellCurrency(sourceRow, fc);
}

QString GridView::cellText(int sourceRow, const GridColumn* column) const
{
    QString text = formattedCellText(sourceRow, column);
    if (column && column->OnGetDisplayText && m_model)
        column->OnGetDisplayText(GridRecord(this, sourceRow), text);
    return text;
}

QString GridView::formattedCellText(int sourceRow, const GridColumn* column) const
{
    if (!m_model)
        return {};
    const int fc = fieldColumn(column);
    if (fc < 0)
        return {};
    const QModelIndex idx = m_model->index(sourceRow, fc);
    if (column->Kind == GridCellKind::ImageCombo)
        return column->ImageItems.descriptionOf(idx.data(Qt::EditRole).toString());
    // Money shows in its column's format, else its field's, else "#,##0.00": never bare.
    const bool money = isMoneyField(m_model->dataSet()->Fields(fc)->DataType());
    return formatCellValue(idx, money, money ? cellFormat(column) : column->DisplayFormat,
                           column->Kind == GridCellKind::MultiLineText || column->Kind == GridCellKind::Memo);
}

void GridView::setFooterVisible(bool v)
{
    m_footerVisible = v;
    m_footer->setVisible(v);
    updateGeometries();
}

int GridView::sectionX(int logical) const
{
    return header()->sectionViewportPosition(logical);
}

// ---- filter row
void GridView::showFilterRow(GridColumn* focusColumn)
{
    auto* gh = static_cast<GridHeader*>(header());
    gh->setFilterVisible(true);
    updateGeometries();
    if (focusColumn) {
        if (QLineEdit* ed = gh->editor(focusColumn->logicalIndex()))
            ed->setFocus(Qt::OtherFocusReason);
    }
}

void GridView::hideFilterRow()
{
    static_cast<GridHeader*>(header())->setFilterVisible(false);
    updateGeometries();
}

bool GridView::isFilterRowVisible() const
{
    return static_cast<GridHeader*>(header())->filterVisible();
}

bool GridView::isFilterRowFocused() const
{
    return isFilterRowVisible() && static_cast<GridHeader*>(header())->editorHasFocus();
}

QLineEdit* GridView::filterEditor(const GridColumn* column) const
{
    return static_cast<GridHeader*>(header())->existingEditor(column->logicalIndex());
}

void GridView::setFilterText(GridColumn* column, const QString& text)
{
    if (m_filter->pattern(column) == text)
        return;
    if (QLineEdit* ed = filterEditor(column); ed && ed->text() != text) {
        const QSignalBlocker block(ed);
        ed->setText(text);
    }
    m_filter->setPattern(column, text);
    rebuild();
    emit filterChanged();
}

QString GridView::filterText(const GridColumn* column) const
{
    return m_filter->pattern(column);
}

void GridView::clearFilter()
{
    for (GridColumn* c : m_columns)
        if (QLineEdit* ed = filterEditor(c)) {
            const QSignalBlocker block(ed);
            ed->clear();
        }
    const bool hadFilter = std::any_of(m_columns.begin(), m_columns.end(),
                                       [this](GridColumn* c) { return !m_filter->pattern(c).isEmpty(); });
    m_filter->clearPatterns();
    rebuild();
    if (hadFilter)
        emit filterChanged();
}

void GridView::clearAndHideFilterRow()
{
    clearFilter();
    hideFilterRow();
}

// ---- rows
int GridView::recordCount() const
{
    return int(m_tree->dataRows().size());
}

bool GridView::hasFocusedRow() const
{
    return currentIndex().isValid();
}

bool GridView::isFocusedRowDataRow() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() && m_tree->node(i).kind == TreeModel::Node::Data;
}

void GridView::updateUniformRowHeights()
{
    // Group rows of a height of their own and data rows cannot share one row height; while
    // no column groups, one height serves (otherwise every row is measured to lay a large
    // view out). A view whose rows grow with their text keeps measuring them.
    if (m_groupRowHeight > 0 && isGrouped()) {
        if (uniformRowHeights()) {
            setUniformRowHeights(false);
            m_rowsMeasuredForGroups = true;
        }
    } else if (m_rowsMeasuredForGroups) {
        setUniformRowHeights(true);
        m_rowsMeasuredForGroups = false;
    }
}

void GridView::setGroupRowHeight(int height)
{
    m_groupRowHeight = std::max(0, height);
    updateUniformRowHeights();
    doItemsLayout();
}

bool GridView::isFocusedRowGroupRow() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() && m_tree->node(i).kind == TreeModel::Node::Group;
}

int GridView::focusedSourceRow() const
{
    return isFocusedRowDataRow() ? m_tree->node(currentIndex()).sourceRow : -1;
}

GridColumn* GridView::focusedColumn() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? columnAt(i.column()) : nullptr;
}

bool GridView::focusRecNo(int recNo)
{
    return focusRecNo(recNo, nullptr);
}

bool GridView::focusRecNo(int recNo, const GridColumn* AColumn)
{
    if (!m_model)
        return false;
    const int column = AColumn && columnAt(AColumn->logicalIndex()) == AColumn ? AColumn->logicalIndex() : 0;
    const QModelIndex idx = m_tree->indexOfSourceRow(m_model->rowForRecNo(recNo), column);
    if (!idx.isValid())
        return false;
    setCurrentIndex(idx);
    return true;
}

void GridView::syncFromCursor()
{
    if (!m_model || m_syncing)
        return;
    const int row = m_model->currentRow();
    // The focused cell keeps its column as the row follows the cursor.
    const QModelIndex cur = currentIndex();
    // A row of the nested level keeps the focus while its master row is the cursor's.
    if (cur.isValid() && m_tree->node(cur).kind == TreeModel::Node::Detail && m_tree->node(cur.parent()).sourceRow == row)
        return;
    const int column = cur.isValid() ? cur.column() : 0;
    const QModelIndex idx = row >= 0 ? m_tree->indexOfSourceRow(row, column) : QModelIndex();
    if (!idx.isValid() || (cur.isValid() && idx.row() == cur.row() && idx.parent() == cur.parent()))
        return;
    m_syncing = true;
    if (m_multiSelect)
        selectionModel()->setCurrentIndex(idx, QItemSelectionModel::NoUpdate);
    else
        selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(idx);
    m_syncing = false;
}

int GridView::focusableColumnFrom(int visual, int step) const
{
    for (int v = visual; v >= 0 && v < header()->count(); v += step) {
        const int logical = header()->logicalIndex(v);
        if (logical >= 0 && logical < ColumnCount() && !header()->isSectionHidden(logical)
            && Columns(logical)->Options.Focusing)
            return logical;
    }
    return -1;
}

QModelIndex GridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex cur = currentIndex();
    QModelIndex next = QTreeView::moveCursor(action, modifiers);
    if (!next.isValid() || next.column() >= ColumnCount() || Columns(next.column())->Options.Focusing)
        return next;
    const int visual = header()->visualIndex(next.column());
    const bool back = action == MoveLeft || action == MovePrevious || action == MoveHome;
    int logical = focusableColumnFrom(visual, back ? -1 : 1);
    if (logical < 0)
        logical = focusableColumnFrom(visual, back ? 1 : -1);
    if (logical < 0)
        return cur;
    return next.sibling(next.row(), logical);
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (current.isValid() && current.column() < ColumnCount() && !Columns(current.column())->Options.Focusing) {
        const int visual = header()->visualIndex(current.column());
        int logical = focusableColumnFrom(visual, 1);
        if (logical < 0)
            logical = focusableColumnFrom(visual, -1);
        if (logical >= 0) {
            // The row is taken; the focus goes to the nearest column that takes it.
            setCurrentIndex(current.sibling(current.row(), logical));
            return;
        }
    }
    QTreeView::currentChanged(current, previous);
    if (current.isValid())
        m_detailFocused = m_tree->node(current).kind == TreeModel::Node::Detail;
    if (m_syncing || !m_model || !current.isValid())
        return;
    const auto& n = m_tree->node(current);
    if (n.kind == TreeModel::Node::Detail) {
        // The level's dataset goes to the row, and the master's to the row it stands under.
        const int master = m_tree->node(current.parent()).sourceRow;
        const bool moved = m_model->currentRow() != master;
        m_syncing = true;
        widgets_detail::runGuarded([&] {
            if (moved)
                m_model->setCurrentRow(master);
            if (DataSetModel* level = m_detail ? m_detail->model() : nullptr)
                level->setCurrentRow(n.sourceRow);
        });
        m_syncing = false;
        if (!moved)
            return;
        emit focusedRecordChanged();
        if (OnFocusedRecordChanged)
            widgets_detail::runGuarded([&] { OnFocusedRecordChanged(); });
        return;
    }
    if (n.kind != TreeModel::Node::Data)
        return;
    m_syncing = true;
    widgets_detail::runGuarded([&] { m_model->setCurrentRow(n.sourceRow); });
    m_syncing = false;
    emit focusedRecordChanged();
    if (OnFocusedRecordChanged)
        widgets_detail::runGuarded([&] { OnFocusedRecordChanged(); });
}

// ---- selection
void GridView::setMultiSelect(bool on)
{
    m_multiSelect = on;
    setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void GridView::selectAllRecords()
{
    if (m_multiSelect)
        selectAll();
}

void GridView::copySelectedTo(TClientDataSet* target) const
{
    TClientDataSet* src = DataSet();
    if (!target || !src)
        return;
    target->Close();
    target->FieldDefs().Clear();
    for (int i = 0; i < src->FieldCount(); ++i) {
        TField* f = src->Fields(i);
        target->FieldDefs().Add(f->FieldName(), f->DataType(), f->Size());
    }
    target->CreateDataSet();
    target->DisableControls();
    struct Enable {
        TClientDataSet* ds;
        ~Enable() { ds->EnableControls(); }
    } enable{target};
    for (int recNo : selectedRecNos()) {
        const int row = src->displayRowForRecNo(recNo);
        if (row < 0)
            continue;
        target->Append();
        for (int f = 0; f < src->FieldCount(); ++f)
            target->Fields(f)->SetValue(src->cellIsNull(row, f) ? QVariant() : src->cellValue(row, f));
        target->Post();
    }
    target->First();
}

// ---- events
void GridView::keyPressEvent(QKeyEvent* e)
{
    if (OnKeyPress) {
        e->ignore();
        bool handled = false;
        widgets_detail::runGuarded([&] {
            OnKeyPress(e);
            handled = e->isAccepted();
        });
        if (handled)
            return;
        e->accept();
    }
    // An editable cell: Space toggles a check, typing starts its editor.
    const QModelIndex cur0 = currentIndex();
    if (cur0.isValid() && state() != QAbstractItemView::EditingState && canEdit(cur0)) {
        GridColumn* col = columnAt(cur0.column());
        const int row = m_tree->node(cur0).sourceRow;
        if (col->editorKindFor(row) == GridEditorKind::Check) {
            if (e->key() == Qt::Key_Space) {
                widgets_detail::runGuarded([&] { toggleCheck(row, col); });
                return;
            }
        } else if (!e->text().isEmpty() && e->text()[0].isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            QTreeView::keyPressEvent(e);
            return;
        }
    }
    // Typing a digit, an ASCII letter or "%" opens the filter row on the focused column.
    const QString t = e->text();
    if (t.size() == 1 && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const QChar c = t[0];
        const bool opens = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                           || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c == QLatin1Char('%');
        if (opens) {
            GridColumn* col = nullptr;
            const QModelIndex cur = currentIndex();
            if (cur.isValid() && cur.column() < ColumnCount() && Columns(cur.column())->Options.Filtering
                && !header()->isSectionHidden(cur.column()))
                col = Columns(cur.column());
            if (!col)
                for (GridColumn* v : visibleColumns())
                    if (v->Options.Filtering) {
                        col = v;
                        break;
                    }
            if (col) {
                showFilterRow(col);
                if (QLineEdit* ed = filterEditor(col)) {
                    ed->setFocus(Qt::OtherFocusReason);
                    ed->insert(t);
                }
                return;
            }
        }
    }
    QTreeView::keyPressEvent(e);
}

void GridView::mouseDoubleClickEvent(QMouseEvent* e)
{
    const QModelIndex i = indexAt(e->position().toPoint());
    if (i.isValid() && m_tree->node(i).kind == TreeModel::Node::Data)
        m_dblClickedColumn = columnAt(i.column());
    // A double click on a row opens what the form gives it, not the row's nested level.
    const bool expands = expandsOnDoubleClick();
    if (i.isValid() && m_tree->node(i).kind == TreeModel::Node::Data)
        setExpandsOnDoubleClick(false);
    QTreeView::mouseDoubleClickEvent(e);
    setExpandsOnDoubleClick(expands);
    if (!i.isValid() || m_tree->node(i).kind != TreeModel::Node::Data)
        return;
    if (OnDblClick)
        widgets_detail::runGuarded([&] { OnDblClick(); });
    if (OnCellDblClick && m_dblClickedColumn)
        widgets_detail::runGuarded([&] { OnCellDblClick(m_dblClickedColumn); });
}

void GridView::paintEvent(QPaintEvent* e)
{
    QTreeView::paintEvent(e);
    if (m_tree->rowCount() == 0 && !NoDataText.isEmpty()) {
        QPainter p(viewport());
        p.setPen(QColor(128, 128, 128));
        p.drawText(viewport()->rect().adjusted(0, 12, 0, 0), Qt::AlignHCenter | Qt::AlignTop, NoDataText);
    }
}

void GridView::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (index.isValid()
        && (m_tree->node(index).kind == TreeModel::Node::DetailCaption || m_tree->node(index).kind == TreeModel::Node::Detail)) {
        drawDetailRow(painter, option, index);
        return;
    }
    if (index.isValid() && m_tree->node(index).kind == TreeModel::Node::Group) {
        // Painted here across the row: the tree's own spanning draws logical column 0,
        // which is often the hidden grouping column.
        const auto& n = m_tree->node(index);
        const QRect row(0, option.rect.top(), viewport()->width(), option.rect.height());
        painter->save();
        const bool selected = selectionModel()->isSelected(index);
        const QColor back = GroupRowStyle.Color.isValid() ? GroupRowStyle.Color : QColor(0xE4, 0xEC, 0xF7);
        painter->fillRect(row, selected ? QColor(0xC9, 0xDA, 0xF2) : back);
        painter->setPen(QColor(0xB6, 0xCB, 0xE6));
        painter->drawLine(row.bottomLeft(), row.bottomRight());
        // With a frozen band the group's caption stays in place as the columns scroll.
        const int x0 = (fixedWidth() > 0 ? 0 : -horizontalOffset()) + indentation() * n.level;
        QStyleOption branch;
        branch.initFrom(this);
        branch.rect = QRect(x0, row.top(), indentation(), row.height());
        branch.state = QStyle::State_Children | QStyle::State_Item | (isExpanded(index) ? QStyle::State_Open : QStyle::State_None);
        style()->drawPrimitive(QStyle::PE_IndicatorBranch, &branch, painter, this);
        QFont f = font();
        f.setBold(true);
        painter->setFont(GroupRowStyle.HasFont ? GroupRowStyle.Font : f);
        painter->setPen(!selected && GroupRowStyle.TextColor.isValid() ? GroupRowStyle.TextColor : palette().color(QPalette::Text));
        const QRect text(x0 + indentation() + 2, row.top(), row.width(), row.height());
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, groupRowText(int(index.internalId())));
        if (currentIndex().isValid() && currentIndex().row() == index.row() && currentIndex().parent() == index.parent() && hasFocus()) {
            painter->setPen(QPen(QColor(0x5B, 0x8B, 0xD0), 1, Qt::DotLine));
            painter->drawRect(row.adjusted(0, 0, -1, -1));
        }
        painter->restore();
        return;
    }
    QTreeView::drawRow(painter, option, index);
    drawFixedCells(painter, option, index);
    drawRowLine(painter, option, index);
}

void GridView::updateGeometries()
{
    if (m_inGeometry)
        return;
    m_inGeometry = true;
    if (auto* gh = qobject_cast<GridHeader*>(header()))
        gh->measureCaptions();
    // A column the user may not size offers no handle to drag.
    // (Only the sections the header has yet: the model may be ahead of it.)
    for (int l = 0; l < std::min(modelColumnCount(), header()->count()); ++l) {
        const auto mode = m_columns[size_t(l)]->Options.HorzSizing ? QHeaderView::Interactive : QHeaderView::Fixed;
        if (header()->sectionResizeMode(l) != mode)
            header()->setSectionResizeMode(l, mode);
    }
    stretchColumns();
    QTreeView::updateGeometries();
    if (m_footerVisible) {
        // The footer covers the bottom of the rows' area; the rows scroll clear of it.
        const QRect vg = viewport()->geometry();
        m_footer->setGeometry(vg.left(), vg.bottom() + 1 - kGridFooterHeight, vg.width(), kGridFooterHeight);
        m_footer->raise();
        QScrollBar* sb = verticalScrollBar();
        const int room = viewport()->height() - kGridFooterHeight;
        int content = sb->maximum() + viewport()->height();
        if (sb->maximum() == 0) {
            // Everything fits the viewport: measure the rows that reach under the footer.
            content = 0;
            for (QModelIndex i = indexAt(QPoint(1, std::max(0, room))); i.isValid(); i = indexBelow(i))
                content = visualRect(i).bottom() + 1 + verticalOffset();
        }
        if (content > room)
            sb->setRange(0, content - room);
    }
    if (auto* gh = qobject_cast<GridHeader*>(header()))
        gh->layoutEditors();
    m_inGeometry = false;
}

void GridView::scrollContentsBy(int dx, int dy)
{
    QTreeView::scrollContentsBy(dx, dy);
    if (dx != 0) {
        // The frozen columns stay: what was moved sideways is painted again whole.
        if (fixedWidth() > 0) {
            viewport()->update();
            header()->viewport()->update();
        }
        m_footer->update();
        if (auto* gh = qobject_cast<GridHeader*>(header()))
            gh->layoutEditors();
    }
}

// ---- layout file
void GridView::onSectionMoved()
{
    m_footer->update();
    if (m_loadingLayout)
        return;
    emit columnMoved();
    if (!m_layoutFile.isEmpty())
        saveLayout(m_layoutFile);
}

void GridView::setLayoutFile(const QString& fileName)
{
    m_layoutFile = fileName;
    loadLayout(fileName);
}

void GridView::loadLayout(const QString& fileName)
{
    QFile f(fileName);
    if (!f.exists() || !f.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    m_loadingLayout = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{m_loadingLayout};
    // Reads "name=index,width" lines; a malformed line ends the reading, and what was
    // read before it is applied.
    std::vector<std::pair<GridColumn*, std::pair<int, int>>> wanted;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty())
            continue;
        const int eq = line.indexOf(QLatin1Char('='));
        const QString name = eq > 0 ? line.left(eq).trimmed() : QString();
        const QStringList parts = eq > 0 ? line.mid(eq + 1).split(QLatin1Char(',')) : QStringList();
        bool ok1 = false, ok2 = false;
        const int index = parts.size() == 2 ? parts[0].trimmed().toInt(&ok1) : 0;
        const int width = parts.size() == 2 ? parts[1].trimmed().toInt(&ok2) : 0;
        if (name.isEmpty() || !ok1 || !ok2)
            break;
        if (GridColumn* c = columnByName(name); c && std::none_of(wanted.begin(), wanted.end(), [c](const auto& w) { return w.first == c; }))
            wanted.push_back({c, {index, width}});
    }
    // The columns the file names take their places; the others keep their designed
    // order in the places left, and their designed widths. (Placing the named columns
    // one by one and then putting the others back at their designed indexes would move
    // the named ones again.)
    const int n = ColumnCount();
    std::vector<GridColumn*> places(size_t(n), nullptr);
    std::vector<std::pair<GridColumn*, std::pair<int, int>>> byIndex = wanted;
    std::stable_sort(byIndex.begin(), byIndex.end(), [](const auto& a, const auto& b) { return a.second.first < b.second.first; });
    for (const auto& [c, iw] : byIndex) {
        int i = std::clamp(iw.first, 0, n - 1);
        while (i < n && places[size_t(i)])
            ++i;
        if (i == n) {
            i = n - 1;
            while (i >= 0 && places[size_t(i)])
                --i;
        }
        if (i >= 0)
            places[size_t(i)] = c;
    }
    std::vector<GridColumn*> designed = visibleOrderAll();
    size_t next = 0;
    for (auto& place : places) {
        if (place)
            continue;
        while (next < designed.size() && std::find(places.begin(), places.end(), designed[next]) != places.end())
            ++next;
        if (next < designed.size())
            place = designed[next++];
    }
    for (int i = 0; i < n; ++i)
        if (places[size_t(i)])
            places[size_t(i)]->setIndex(i);
    for (const auto& [c, iw] : wanted)
        c->setWidth(iw.second);
}

std::vector<GridColumn*> GridView::visibleOrderAll() const
{
    std::vector<GridColumn*> out;
    for (int v = 0; v < header()->count(); ++v) {
        const int logical = header()->logicalIndex(v);
        if (logical >= 0 && logical < ColumnCount())
            out.push_back(m_columns[size_t(logical)]);
    }
    return out;
}

bool GridView::saveLayout(const QString& fileName) const
{
    const QFileInfo fi(fileName);
    if (!QDir().mkpath(fi.absolutePath()))
        return false;
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&f);
    for (GridColumn* c : m_columns)
        out << c->objectName() << '=' << c->Index() << ',' << c->Width() << '\n';
    out.flush();
    return f.commit();
}

bool GridView::eventFilter(QObject* watched, QEvent* event)
{
    // Keys in the filter row: Down or Enter go back to the rows, Esc clears the text.
    if (event->type() == QEvent::KeyPress) {
        if (auto* ed = qobject_cast<QLineEdit*>(watched); ed && ed->parent() == header()) {
            auto* ke = static_cast<QKeyEvent*>(event);
            if (ke->key() == Qt::Key_Down || ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
                if (FilterOnEnter && ke->key() != Qt::Key_Down)
                    for (GridColumn* c : m_columns)
                        if (QLineEdit* cell = filterEditor(c))
                            setFilterText(c, cell->text());
                setFocus(Qt::OtherFocusReason);
                if (!currentIndex().isValid() && m_tree->rowCount() > 0)
                    setCurrentIndex(m_tree->index(0, 0));
                return true;
            }
            if (ke->key() == Qt::Key_Escape) {
                ed->clear();
                return true;
            }
        }
    }
    return QTreeView::eventFilter(watched, event);
}
