#include "platform/widgets/GridDetail.h"

#include "platform/widgets/GridViewInternal.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/DataSource.h"

#include <QPainter>
#include <QStyleOptionHeader>

#include <algorithm>

using namespace grid_detail;

namespace {

// How far the level scans its rows to fit a column's width.
constexpr int kFitRows = 1000;
constexpr int kMinFittedWidth = 40;

Qt::Alignment centredOnRow(Qt::Alignment a)
{
    return (a & Qt::AlignVertical_Mask) ? a : a | Qt::AlignVCenter;
}

} // namespace

// ===================================================================== GridDetailLevel
GridDetailLevel::GridDetailLevel(GridView* view, const QString& name) : QObject(view), m_view(view)
{
    setObjectName(name);
}

GridDetailLevel::~GridDetailLevel() = default;

void GridDetailLevel::setDataSource(TDataSource* source)
{
    delete m_model;
    m_model = nullptr;
    m_source = source;
    if (source) {
        m_model = new DataSetModel(source, this);
        // Any change of the level's rows finds them again under their master rows.
        const auto again = [this] {
            if (isLinked())
                m_view->rebuild();
        };
        connect(m_model, &QAbstractItemModel::modelReset, this, again);
        connect(m_model, &QAbstractItemModel::rowsInserted, this, again);
        connect(m_model, &QAbstractItemModel::rowsRemoved, this, again);
        connect(m_model, &QAbstractItemModel::layoutChanged, this, again);
        connect(m_model, &QAbstractItemModel::dataChanged, this, again);
    }
    m_view->rebuild();
}

TClientDataSet* GridDetailLevel::DataSet() const
{
    return m_source ? m_source->DataSet() : nullptr;
}

void GridDetailLevel::setKeyFields(const QString& masterFields, const QString& detailFields)
{
    m_masterKeys = masterFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    m_detailKeys = detailFields.isEmpty() ? m_masterKeys : detailFields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& k : m_masterKeys)
        k = k.trimmed();
    for (QString& k : m_detailKeys)
        k = k.trimmed();
    m_view->rebuild();
}

GridDetailColumn* GridDetailLevel::addColumn(const QString& name, const QString& fieldName, const QString& caption, int width)
{
    auto c = std::make_unique<GridDetailColumn>();
    c->Name = name;
    c->FieldName = fieldName;
    c->Caption = caption;
    c->Width = std::max(0, width);
    m_columns.push_back(std::move(c));
    return m_columns.back().get();
}

GridDetailColumn* GridDetailLevel::columnByName(const QString& name) const
{
    for (const auto& c : m_columns)
        if (c->Name.compare(name, Qt::CaseInsensitive) == 0)
            return c.get();
    return nullptr;
}

std::vector<GridDetailColumn*> GridDetailLevel::visibleColumns() const
{
    std::vector<GridDetailColumn*> out;
    for (const auto& c : m_columns)
        if (c->Visible)
            out.push_back(c.get());
    return out;
}

bool GridDetailLevel::isLinked() const
{
    return m_model && !m_masterKeys.isEmpty() && m_masterKeys.size() == m_detailKeys.size();
}

QString GridDetailLevel::keyOf(const DataSetModel* model, const std::vector<int>& columns, int row) const
{
    // Equal values give equal texts whatever their type on either side (an integer and a
    // float of the same value, a date and a date-time of the same moment).
    QString key;
    for (int c : columns) {
        if (c < 0)
            return {};
        const QVariant v = model->index(row, c).data(Qt::EditRole);
        key += QLatin1Char('\x1f');
        if (!v.isValid() || v.isNull())
            key += QLatin1Char('\x1e');
        else if (v.typeId() == QMetaType::QDateTime)
            key += v.toDateTime().toString(Qt::ISODateWithMs);
        else if (isNumeric(v))
            key += QString::number(v.toDouble(), 'g', 17);
        else
            key += v.toString();
    }
    return key;
}

void GridDetailLevel::reindex()
{
    m_rowsByKey.clear();
    m_masterColumns.clear();
    DataSetModel* master = m_view->sourceModel();
    if (!isLinked() || !master)
        return;
    for (const QString& k : m_masterKeys)
        m_masterColumns.push_back(master->columnForField(k));
    std::vector<int> detail;
    for (const QString& k : m_detailKeys)
        detail.push_back(m_model->columnForField(k));
    const int n = m_model->rowCount();
    for (int r = 0; r < n; ++r) {
        const QString key = keyOf(m_model, detail, r);
        if (!key.isEmpty())
            m_rowsByKey[key].push_back(r);
    }
}

QString GridDetailLevel::masterKey(int masterSourceRow) const
{
    DataSetModel* master = m_view->sourceModel();
    if (!master || m_masterColumns.size() != size_t(m_masterKeys.size()))
        return {};
    return keyOf(master, m_masterColumns, masterSourceRow);
}

bool GridDetailLevel::rememberExpanded(int masterSourceRow, bool open)
{
    const QString key = masterKey(masterSourceRow);
    if (key.isEmpty())
        return false;
    if (open)
        expanded.insert(key);
    else
        expanded.remove(key);
    return true;
}

std::vector<int> GridDetailLevel::rowsOf(int masterSourceRow) const
{
    const QString key = masterKey(masterSourceRow);
    if (key.isEmpty())
        return {};
    auto it = m_rowsByKey.constFind(key);
    return it == m_rowsByKey.constEnd() ? std::vector<int>() : it.value();
}

QVariant GridDetailLevel::cellValue(int detailRow, const GridDetailColumn* column) const
{
    const int c = m_model && column ? m_model->columnForField(column->FieldName) : -1;
    return c < 0 ? QVariant() : m_model->index(detailRow, c).data(Qt::EditRole);
}

QString GridDetailLevel::cellText(int detailRow, const GridDetailColumn* column) const
{
    const int c = m_model && column ? m_model->columnForField(column->FieldName) : -1;
    if (c < 0)
        return {};
    // Money never shows bare: its column's format, else "#,##0.00".
    const bool money = isMoneyField(m_model->dataSet()->Fields(c)->DataType());
    const QString format = !column->DisplayFormat.isEmpty() ? column->DisplayFormat
                           : money                         ? QStringLiteral("#,##0.00")
                                                           : QString();
    return formatCellValue(m_model->index(detailRow, c), money, format, false);
}

Qt::Alignment GridDetailLevel::cellAlignment(int detailRow, const GridDetailColumn* column) const
{
    if (column && column->Alignment)
        return centredOnRow(column->Alignment);
    const int c = m_model && column ? m_model->columnForField(column->FieldName) : -1;
    const QVariant a = c < 0 ? QVariant() : m_model->index(detailRow, c).data(Qt::TextAlignmentRole);
    return centredOnRow(a.isValid() ? Qt::Alignment(a.toInt()) : Qt::Alignment(Qt::AlignLeft));
}

int GridDetailLevel::columnWidth(const GridDetailColumn* column) const
{
    return m_widths.value(column, std::max(column->Width, kMinFittedWidth));
}

void GridDetailLevel::fitColumns(const QFontMetrics& cells, const QFontMetrics& captions)
{
    m_widths.clear();
    const int rows = m_model ? std::min(m_model->rowCount(), kFitRows) : 0;
    for (const auto& c : m_columns) {
        const int caption = captions.horizontalAdvance(c->Caption) + 14;
        int values = 0;
        for (int r = 0; r < rows; ++r)
            values = std::max(values, cells.horizontalAdvance(cellText(r, c.get())));
        values += 10;
        const int w = c->Width > 0 ? std::max({c->Width, caption, std::min(values, std::max(c->Width, GridView::kMaxFittedWidth))})
                                   : std::max(caption, std::clamp(values, kMinFittedWidth, GridView::kMaxFittedWidth));
        m_widths.insert(c.get(), w);
    }
}

// ===================================================================== GridView: the nested level
GridDetailLevel* GridView::addDetailLevel(const QString& name)
{
    if (m_detail)
        return m_detail;
    m_detail = new GridDetailLevel(this, name);
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex& i) { detailExpandedChanged(i, true); });
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex& i) { detailExpandedChanged(i, false); });
    return m_detail;
}

void GridView::detailExpandedChanged(const QModelIndex& index, bool expanded)
{
    if (!m_tree->hasDetail() || !index.isValid() || m_tree->node(index).kind != TreeModel::Node::Data)
        return;
    m_detail->rememberExpanded(m_tree->node(index).sourceRow, expanded);
}

void GridView::expandAfterRebuild()
{
    // Opened while a layout is due, each row is only noted: the rows are laid out once.
    scheduleDelayedItemsLayout();
    for (int id = 0; id < m_tree->nodeCount(); ++id) {
        const auto& n = m_tree->nodeAt(id);
        const bool open = n.kind == TreeModel::Node::Group
                          || (n.kind == TreeModel::Node::Data && !n.children.empty()
                              && m_detail->expanded.contains(m_detail->masterKey(n.sourceRow)));
        if (open)
            expand(m_tree->indexOfNode(id));
    }
}

bool GridView::isDetailExpanded(int sourceRow) const
{
    const QModelIndex i = m_tree->indexOfSourceRow(sourceRow);
    return i.isValid() && m_tree->rowCount(i) > 0 && isExpanded(i);
}

void GridView::setDetailExpanded(int sourceRow, bool expanded)
{
    if (!m_tree->hasDetail() || !m_detail->rememberExpanded(sourceRow, expanded))
        return;
    const QModelIndex i = m_tree->indexOfSourceRow(sourceRow);
    if (i.isValid() && m_tree->rowCount(i) > 0)
        setExpanded(i, expanded);
}

bool GridView::isFocusedRowDetailRow() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() && m_tree->node(i).kind == TreeModel::Node::Detail;
}

int GridView::focusedDetailRow() const
{
    return isFocusedRowDetailRow() ? m_tree->node(currentIndex()).sourceRow : -1;
}

QModelIndex GridView::indexOfDetailRow(int detailRow) const
{
    return m_tree->indexOfDetailRow(detailRow);
}

int GridView::detailLeft(int level) const
{
    // Under its master row's content, one step in, as the tree indents a child.
    return (fixedWidth() > 0 ? 0 : -horizontalOffset()) + indentation() * (level + 1);
}

QRect GridView::detailCellRect(const QModelIndex& row, const GridDetailColumn* column) const
{
    if (!m_detail || !column || !column->Visible || !row.isValid() || treePosition() < 0)
        return {};
    const auto& n = m_tree->node(row);
    if (n.kind != TreeModel::Node::Detail && n.kind != TreeModel::Node::DetailCaption)
        return {};
    int x = detailLeft(n.level);
    for (GridDetailColumn* c : m_detail->visibleColumns()) {
        if (c == column)
            break;
        x += m_detail->columnWidth(c);
    }
    const QRect r = QTreeView::visualRect(row.siblingAtColumn(treePosition()));
    if (!r.isValid())
        return {};
    return QRect(x, r.top(), m_detail->columnWidth(column), r.height());
}

void GridView::drawDetailRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto& n = m_tree->node(index);
    const bool caption = n.kind == TreeModel::Node::DetailCaption;
    const QRect row(0, option.rect.top(), viewport()->width(), option.rect.height());
    const bool selected = !caption && selectionModel() && selectionModel()->isSelected(index);
    painter->save();
    painter->fillRect(row, palette().base());
    const int left = detailLeft(n.level);
    int x = left;
    const QColor line(0xE3, 0xE9, 0xF1);
    for (GridDetailColumn* c : m_detail->visibleColumns()) {
        const QRect cell(x, row.top(), m_detail->columnWidth(c), row.height());
        x += cell.width();
        if (cell.right() < 0 || cell.left() > row.right())
            continue;
        if (caption) {
            QStyleOptionHeader opt;
            opt.initFrom(this);
            opt.rect = cell;
            opt.text = c->Caption;
            opt.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
            opt.position = QStyleOptionHeader::Middle;
            style()->drawControl(QStyle::CE_Header, &opt, painter, this);
            continue;
        }
        if (selected)
            painter->fillRect(cell, palette().brush(hasFocus() ? QPalette::Active : QPalette::Inactive, QPalette::Highlight));
        painter->setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
        const QRect text = cell.adjusted(4, 0, -4, 0);
        painter->drawText(text, int(m_detail->cellAlignment(n.sourceRow, c)),
                          painter->fontMetrics().elidedText(m_detail->cellText(n.sourceRow, c), Qt::ElideRight, text.width()));
        painter->setPen(line);
        painter->drawLine(cell.right(), cell.top(), cell.right(), cell.bottom());
        painter->drawLine(cell.left(), cell.bottom(), cell.right(), cell.bottom());
    }
    // The level stands apart from its master row's columns.
    painter->setPen(QColor(0xB6, 0xCB, 0xE6));
    painter->drawLine(left - 1, row.top(), left - 1, row.bottom());
    const QModelIndex cur = currentIndex();
    if (!caption && hasFocus() && cur.isValid() && cur.row() == index.row() && cur.parent() == index.parent()) {
        painter->setPen(QPen(QColor(0x5B, 0x8B, 0xD0), 1, Qt::DotLine));
        painter->drawRect(QRect(left, row.top(), x - left, row.height()).adjusted(0, 0, -1, -1));
    }
    painter->restore();
}
