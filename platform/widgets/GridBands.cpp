// Bands of GridView (up to three levels, the frozen first band) and the geometry the
// header, the rows and the footer share: a column's caption, cells, filter cell and
// footer cell all stand at the same x, frozen columns included.
#include "platform/widgets/GridView.h"
#include "platform/widgets/GridViewInternal.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"

#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <climits>

using namespace grid_detail;

namespace {
constexpr int kMaxBandLevels = 3;
} // namespace

// ===================================================================== bands
int GridView::addBand(const QString& caption, int parentBand, qint64 tag)
{
    return insertBand(int(m_bands.size()), caption, parentBand, tag);
}

int GridView::insertBand(int position, const QString& caption, int parentBand, qint64 tag)
{
    position = std::clamp(position, 0, int(m_bands.size()));
    if (parentBand >= int(m_bands.size()))
        parentBand = -1;
    // Three levels at most: under a third-level band, beside it.
    while (parentBand >= 0 && bandLevel(parentBand) >= kMaxBandLevels - 1)
        parentBand = m_bands[size_t(parentBand)].ParentBand;
    for (GridColumn* c : m_columns)
        if (c->Band >= position)
            ++c->Band;
    for (GridBand& b : m_bands)
        if (b.ParentBand >= position)
            ++b.ParentBand;
    if (parentBand >= position)
        ++parentBand;
    m_bands.insert(m_bands.begin() + position, GridBand{caption, parentBand, tag, true, false});
    relayoutBands();
    return position;
}

void GridView::setBandCaption(int band, const QString& caption)
{
    if (band < 0 || band >= int(m_bands.size()))
        return;
    m_bands[size_t(band)].Caption = caption;
    relayoutBands();
}

void GridView::setBandVisible(int band, bool visible)
{
    if (band < 0 || band >= int(m_bands.size()))
        return;
    m_bands[size_t(band)].Visible = visible;
    // A hidden band hides its columns (and those of its sub-bands).
    for (GridColumn* c : m_columns)
        for (int x = c->Band; x >= 0 && x < int(m_bands.size()); x = m_bands[size_t(x)].ParentBand)
            if (x == band) {
                c->setVisible(visible);
                break;
            }
    relayoutBands();
}

void GridView::setBandFixed(int band, bool fixed)
{
    if (band < 0 || band >= int(m_bands.size()))
        return;
    while (m_bands[size_t(band)].ParentBand >= 0)
        band = m_bands[size_t(band)].ParentBand;
    m_bands[size_t(band)].Fixed = fixed;
    relayoutBands();
}

bool GridView::isFixedBand(int band) const
{
    for (int x = band, depth = 0; x >= 0 && x < int(m_bands.size()) && depth <= int(m_bands.size()); x = m_bands[size_t(x)].ParentBand, ++depth)
        if (m_bands[size_t(x)].Fixed)
            return true;
    return false;
}

bool GridView::isFixedColumn(const GridColumn* column) const
{
    return column && isFixedBand(column->Band);
}

int GridView::fixedWidth() const
{
    int w = 0;
    for (GridColumn* c : m_columns)
        if (c->logicalIndex() < modelColumnCount() && isFixedColumn(c) && !header()->isSectionHidden(c->logicalIndex()))
            w += header()->sectionSize(c->logicalIndex());
    return w;
}

void GridView::setBandHeadersVisible(bool v)
{
    m_bandHeaders = v;
    relayoutBands();
}

void GridView::setBandHeaderHeight(int h)
{
    m_bandHeaderHeight = std::max(1, h);
    relayoutBands();
}

int GridView::bandLevel(int band) const
{
    int level = 0;
    for (int x = band; x >= 0 && x < int(m_bands.size()) && m_bands[size_t(x)].ParentBand >= 0 && level < int(m_bands.size());
         x = m_bands[size_t(x)].ParentBand)
        ++level;
    return std::min(level, kMaxBandLevels - 1);
}

int GridView::bandLevels() const
{
    if (!m_bandHeaders || m_bands.empty())
        return 0;
    int levels = 0;
    for (int b = 0; b < int(m_bands.size()); ++b)
        levels = std::max(levels, bandLevel(b) + 1);
    return levels;
}

bool GridView::fixedOrderBroken() const
{
    bool scrolling = false;
    for (int v = 0; v < header()->count(); ++v) {
        const bool fixed = isFixedColumn(columnAt(header()->logicalIndex(v)));
        if (fixed && scrolling)
            return true;
        scrolling = scrolling || !fixed;
    }
    return false;
}

bool GridView::arrangeFixedColumns()
{
    if (!fixedOrderBroken())
        return false;
    QHeaderView* h = header();
    const bool quiet = m_loadingLayout;
    m_loadingLayout = true;
    int next = 0;
    for (int v = 0; v < h->count(); ++v) {
        if (!isFixedColumn(columnAt(h->logicalIndex(v))))
            continue;
        if (v != next)
            h->moveSection(v, next);
        ++next;
    }
    m_loadingLayout = quiet;
    return true;
}

void GridView::relayoutBands()
{
    arrangeFixedColumns();
    updateTreeColumn();
    header()->updateGeometry();
    updateGeometries();
    header()->viewport()->update();
    viewport()->update();
    m_footer->update();
}

void GridView::refresh()
{
    relayoutBands();
    rebuild();
}

// ===================================================================== geometry
int GridView::columnViewportX(const GridColumn* column) const
{
    const int l = column->logicalIndex();
    return isFixedColumn(column) ? header()->sectionPosition(l) : header()->sectionViewportPosition(l);
}

QRect GridView::captionRect(const GridColumn* column) const
{
    const int l = column ? column->logicalIndex() : -1;
    if (l < 0 || l >= modelColumnCount() || header()->isSectionHidden(l))
        return {};
    auto* gh = static_cast<GridHeader*>(header());
    return QRect(columnViewportX(column), gh->bandHeight(), header()->sectionSize(l), gh->sectionHeight());
}

QRect GridView::footerRect(const GridColumn* column) const
{
    const int l = column ? column->logicalIndex() : -1;
    if (l < 0 || l >= modelColumnCount() || header()->isSectionHidden(l))
        return {};
    return QRect(columnViewportX(column), 0, header()->sectionSize(l), kGridFooterHeight);
}

QWidget* GridView::footerStrip() const
{
    return m_footer;
}

QRect GridView::bandRect(int band) const
{
    if (band < 0 || band >= int(m_bands.size()) || !m_bands[size_t(band)].Visible || bandLevels() == 0)
        return {};
    auto within = [&](int b) {
        for (int x = b, depth = 0; x >= 0 && x < int(m_bands.size()) && depth <= int(m_bands.size()); x = m_bands[size_t(x)].ParentBand, ++depth)
            if (x == band)
                return true;
        return false;
    };
    int left = INT_MAX, right = INT_MIN;
    bool hasChildBand = false;
    for (GridColumn* c : m_columns) {
        const int l = c->logicalIndex();
        if (l >= modelColumnCount() || c->Band < 0 || c->Band >= int(m_bands.size()) || !within(c->Band) || header()->isSectionHidden(l))
            continue;
        hasChildBand = hasChildBand || bandLevel(c->Band) > bandLevel(band);
        const int x = columnViewportX(c);
        left = std::min(left, x);
        right = std::max(right, x + header()->sectionSize(l));
    }
    if (left >= right)
        return {};
    const int level = bandLevel(band);
    // A band without sub-bands reaches down to the column captions.
    const int rows = hasChildBand ? 1 : bandLevels() - level;
    return QRect(left, level * m_bandHeaderHeight, right - left, rows * m_bandHeaderHeight);
}

Qt::Alignment GridView::cellAlignment(const GridColumn* column) const
{
    Qt::Alignment a = column->Alignment;
    if (!a) {
        if (column->Kind == GridCellKind::Check) {
            a = Qt::AlignCenter;
        } else if (const int fc = fieldColumn(column); fc >= 0) {
            a = m_model->dataSet()->Fields(fc)->Alignment();
        } else {
            a = Qt::AlignLeft;
        }
    }
    return (a & Qt::AlignVertical_Mask) ? a : a | Qt::AlignVCenter;
}

void GridView::updateTreeColumn()
{
    // Rows under groups are indented in the first column shown, whichever it is: the
    // grouping columns are mostly hidden.
    for (int v = 0; v < header()->count(); ++v) {
        const int l = header()->logicalIndex(v);
        if (l >= 0 && !header()->isSectionHidden(l)) {
            if (treePosition() != l)
                setTreePosition(l);
            return;
        }
    }
}

// ===================================================================== frozen columns
QModelIndex GridView::indexAt(const QPoint& point) const
{
    const int off = horizontalOffset();
    if (off > 0 && point.x() < fixedWidth())
        return QTreeView::indexAt(QPoint(point.x() - off, point.y()));
    const QModelIndex i = QTreeView::indexAt(point);
    if (i.isValid() || !m_tree->hasDetail() || treePosition() < 0)
        return i;
    // The nested level's columns may reach past the grid's own: its row is found by height.
    const QModelIndex row = QTreeView::indexAt(QPoint(header()->sectionViewportPosition(treePosition()) + 1, point.y()));
    const auto kind = row.isValid() ? m_tree->node(row).kind : TreeModel::Node::Data;
    return kind == TreeModel::Node::Detail || kind == TreeModel::Node::DetailCaption ? row : QModelIndex();
}

QRect GridView::visualRect(const QModelIndex& index) const
{
    QRect r = QTreeView::visualRect(index);
    const int off = horizontalOffset();
    if (off > 0 && r.isValid() && index.column() < ColumnCount() && m_tree->node(index).kind == TreeModel::Node::Data
        && isFixedColumn(columnAt(index.column())))
        r.translate(off, 0);
    return r;
}

void GridView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    const int frozen = fixedWidth();
    if (frozen == 0 || !index.isValid()) {
        QTreeView::scrollTo(index, hint);
        return;
    }
    QScrollBar* bar = horizontalScrollBar();
    const int kept = bar->value();
    QTreeView::scrollTo(index, hint);
    GridColumn* c = columnAt(index.column());
    if (!c || m_tree->node(index).kind != TreeModel::Node::Data || isFixedColumn(c)) {
        bar->setValue(kept);  // a frozen cell is always in view
        return;
    }
    // A cell scrolled under the frozen columns comes out beside them.
    const int x = header()->sectionViewportPosition(c->logicalIndex());
    if (x < frozen)
        bar->setValue(bar->value() - (frozen - x));
}

void GridView::drawFixedCells(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int off = horizontalOffset();
    const int frozen = off > 0 ? fixedWidth() : 0;
    if (frozen == 0)
        return;
    QHeaderView* h = header();
    const auto& n = m_tree->node(index);
    painter->save();
    const QRect area(0, option.rect.top(), frozen, option.rect.height());
    painter->setClipRect(area, Qt::IntersectClip);
    painter->fillRect(area, palette().brush(QPalette::Base));
    for (GridColumn* c : visibleColumns()) {
        if (!isFixedColumn(c))
            continue;
        const int l = c->logicalIndex();
        const QModelIndex cell = index.siblingAtColumn(l);
        QStyleOptionViewItem o = option;
        o.rect = QRect(h->sectionPosition(l), option.rect.top(), h->sectionSize(l), option.rect.height());
        if (l == treePosition())
            o.rect.setLeft(o.rect.left() + indentation() * n.level);
        // As the tree paints a cell: selected or not, the focus shown by the whole row.
        o.showDecorationSelected = true;   // rows are selected whole
        o.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        if (selectionModel() && selectionModel()->isSelected(cell))
            o.state |= QStyle::State_Selected;
        o.palette.setCurrentColorGroup(!(o.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (o.state & QStyle::State_Active) ? QPalette::Normal : QPalette::Inactive);
        itemDelegateForIndex(cell)->paint(painter, o, cell);
    }
    // The focused row's frame, as the tree draws it across the row, where it now starts.
    const QModelIndex current = currentIndex();
    if ((hasFocus() || viewport()->hasFocus()) && current.isValid() && current.row() == index.row()
        && current.parent() == index.parent()) {
        QStyleOptionFocusRect f;
        f.QStyleOption::operator=(option);
        f.state |= QStyle::State_KeyboardFocusChange;
        const QPalette::ColorGroup cg = option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        f.backgroundColor = option.palette.color(cg, selectionModel()->isSelected(index) ? QPalette::Highlight : QPalette::Window);
        f.rect = QRect(0, option.rect.top(), h->length(), option.rect.height());
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &f, painter);
    }
    painter->setPen(QColor(0x8B, 0xA7, 0xCC));
    painter->drawLine(frozen - 1, option.rect.top(), frozen - 1, option.rect.bottom());
    painter->restore();
}

void GridView::drawRowLine(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->setPen(QColor(0xE3, 0xE9, 0xF1));
    const int y = option.rect.bottom();
    // Where a merged block goes on below this row, the line is left out under that column.
    std::vector<std::pair<int, int>> gaps;
    for (GridColumn* c : m_columns) {
        if (!c->MergeCells || c->logicalIndex() >= modelColumnCount() || header()->isSectionHidden(c->logicalIndex()))
            continue;
        const QModelIndex cell = index.siblingAtColumn(c->logicalIndex());
        if (cell.isValid() && mergeBlock(cell).second > index.row()) {
            const int x = columnViewportX(c);
            gaps.emplace_back(x, x + header()->sectionSize(c->logicalIndex()));
        }
    }
    std::sort(gaps.begin(), gaps.end());
    int x = option.rect.left();
    for (const auto& [from, to] : gaps) {
        if (from > x)
            painter->drawLine(x, y, from - 1, y);
        x = std::max(x, to);
    }
    if (x <= option.rect.right())
        painter->drawLine(x, y, option.rect.right(), y);
}
