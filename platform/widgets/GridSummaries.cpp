// Summaries of GridView (footers over the rows shown or over the selection, group
// footers), the selection kept in the order it was made, and the merged blocks of
// merging columns. Each is worked out once per change of the rows and kept, so painting
// never walks the rows.
#include "platform/widgets/GridView.h"
#include "platform/widgets/GridViewInternal.h"
#include "platform/widgets/WidgetGuard.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/NumericValue.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <algorithm>

using namespace grid_detail;

namespace {

const QString kGridMoneyFormat = QStringLiteral("#,##0.00");

bool isNullValue(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

bool summaryRunsBySum(SummaryKind k)
{
    return k == SummaryKind::Sum || k == SummaryKind::Count || k == SummaryKind::Average;
}

// A money average, rounded half away from zero to the fourth decimal.
Currency moneyAverage(Currency total, qint64 count)
{
    const qint64 raw = total.raw();
    qint64 q = raw / count;
    const qint64 r = raw % count;
    if (2 * (r < 0 ? -r : r) >= count)
        q += raw < 0 ? -1 : 1;
    return Currency::fromRaw(q);
}

} // namespace

// ===================================================================== SelectionTracker
bool GridView::SelectionTracker::select(int row)
{
    if (row < 0)
        return false;
    if (row >= int(place.size()))
        place.resize(size_t(row) + 1, 0);
    if (place[size_t(row)] > 0)
        return false;
    order.push_back(row);
    place[size_t(row)] = int(order.size());
    ++live;
    return true;
}

bool GridView::SelectionTracker::deselect(int row)
{
    if (!isSelected(row))
        return false;
    order[size_t(place[size_t(row)] - 1)] = -1;
    place[size_t(row)] = 0;
    --live;
    if (int(order.size()) > 2 * live + 64)
        compact();
    return true;
}

void GridView::SelectionTracker::compact()
{
    size_t out = 0;
    for (int r : order)
        if (r >= 0) {
            order[out++] = r;
            place[size_t(r)] = int(out);
        }
    order.resize(out);
}

void GridView::SelectionTracker::clear()
{
    order.clear();
    place.clear();
    live = 0;
}

void GridView::SelectionTracker::rowCame(int row)
{
    if (row < 0 || row > int(place.size()))
        return;
    place.insert(place.begin() + row, 0);
    for (int& r : order)
        if (r >= row)
            ++r;
}

void GridView::SelectionTracker::rowWent(int row)
{
    deselect(row);
    if (row < 0 || row >= int(place.size()))
        return;
    place.erase(place.begin() + row);
    for (int& r : order)
        if (r > row)
            --r;
}

std::vector<int> GridView::SelectionTracker::rows() const
{
    std::vector<int> out;
    out.reserve(size_t(live));
    for (int r : order)
        if (r >= 0)
            out.push_back(r);
    return out;
}

// ===================================================================== values
GridView::ValueKind GridView::valueKind(const GridColumn* column) const
{
    const TClientDataSet* ds = DataSet();
    const TField* f = ds && column ? ds->FindField(column->FieldName()) : nullptr;
    if (!f)
        return ValueKind::Other;
    switch (f->DataType()) {
    case ftCurrency:
    case ftBCD:
    case ftFMTBcd:
        return ValueKind::Money;
    case ftSmallint: case ftInteger: case ftWord: case ftFloat: case ftAutoInc: case ftLargeint:
    case ftLongWord: case ftShortint: case ftByte:
        return ValueKind::Number;
    default:
        return ValueKind::Other;
    }
}

GridView::Summary GridView::summary(const GridColumn* column, SummaryKind kind, const std::vector<int>& sourceRows) const
{
    Summary s;
    if (kind == SummaryKind::None || !column)
        return s;
    if (kind == SummaryKind::Count) {
        int n = 0;
        for (int r : sourceRows)
            if (!isNullValue(cellValue(r, column)))
                ++n;
        s.value = n;
        return s;
    }
    const bool money = valueKind(column) == ValueKind::Money;
    Currency total, mn, mx;
    double sum = 0;
    QVariant vmin, vmax;
    qint64 count = 0;
    for (int r : sourceRows) {
        const QVariant v = cellValue(r, column);
        if (isNullValue(v))
            continue;
        if (money) {
            const Currency c = cellCurrency(r, column);
            total += c;
            mn = count == 0 || c < mn ? c : mn;
            mx = count == 0 || mx < c ? c : mx;
        } else if (isNumeric(v)) {
            sum += v.toDouble();
        }
        if (!money) {
            if (!vmin.isValid() || compareCellValues(v, vmin) < 0)
                vmin = v;
            if (!vmax.isValid() || compareCellValues(v, vmax) > 0)
                vmax = v;
        }
        ++count;
    }
    if (money) {
        if (kind != SummaryKind::Sum && count == 0)
            return s;
        s.money = true;
        s.total = kind == SummaryKind::Sum ? total
                  : kind == SummaryKind::Average ? moneyAverage(total, count)
                  : kind == SummaryKind::Min ? mn : mx;
        s.value = s.total.toDouble();
        return s;
    }
    switch (kind) {
    case SummaryKind::Sum: s.value = sum; break;
    case SummaryKind::Average: s.value = count ? QVariant(sum / double(count)) : QVariant(); break;
    case SummaryKind::Min: s.value = isNumeric(vmin) ? QVariant(vmin.toDouble()) : vmin; break;
    case SummaryKind::Max: s.value = isNumeric(vmax) ? QVariant(vmax.toDouble()) : vmax; break;
    default: break;
    }
    return s;
}

QVariant GridView::summarize(const GridColumn* column, SummaryKind kind, const std::vector<int>& sourceRows) const
{
    return summary(column, kind, sourceRows).value;
}

QString GridView::formatSummaryValue(const GridColumn* column, SummaryKind kind, const QString& format, const Summary& s) const
{
    if (isNullValue(s.value))
        return {};
    if (s.money) {
        const QString f = !format.isEmpty() ? format : cellFormat(column);
        return FormatCurr(f.isEmpty() ? kGridMoneyFormat : f, s.total);
    }
    return formatSummary(column, kind, format, s.value);
}

QString GridView::formatSummary(const GridColumn* column, SummaryKind kind, const QString& format, const QVariant& v) const
{
    if (isNullValue(v))
        return {};
    if (v.typeId() == QMetaType::QDateTime)
        return FormatDateTime(!format.isEmpty() ? format : (!column->DisplayFormat.isEmpty() ? column->DisplayFormat : QStringLiteral("dd/mm/yyyy")), v.toDateTime());
    if (!isNumeric(v))
        return v.toString();
    if (!format.isEmpty())
        return FormatFloat(format, v.toDouble());
    if (kind == SummaryKind::Count)
        return QString::number(v.toInt());
    if (const QString f = cellFormat(column); !f.isEmpty())
        return FormatFloat(f, v.toDouble());
    return FloatToStr(v.toDouble());
}

QString GridView::cellFormat(const GridColumn* column) const
{
    if (!column)
        return {};
    if (!column->DisplayFormat.isEmpty())
        return column->DisplayFormat;
    const TClientDataSet* ds = DataSet();
    const TField* f = ds ? ds->FindField(column->FieldName()) : nullptr;
    if (f && !f->DisplayFormat().isEmpty())
        return f->DisplayFormat();
    return valueKind(column) == ValueKind::Money ? kGridMoneyFormat : QString();
}

// ===================================================================== footers
void GridView::rowsChanged()
{
    m_footers->invalidate();
    m_merges->invalidate();
}

GridView::Summary GridView::footerSummary(const GridColumn* column) const
{
    const SummaryKind kind = column->FooterSummary.Kind;
    if (kind == SummaryKind::None)
        return {};
    const size_t l = size_t(column->logicalIndex());
    if (FooterOverSelection && m_selection->live >= 2) {
        if (m_footers->selected.size() <= l)
            m_footers->selected.resize(l + 1);
        FooterCache::Selected& c = m_footers->selected[l];
        if (c.valid && c.kind == kind && summaryRunsBySum(kind)) {
            Summary s;
            if (kind == SummaryKind::Count) {
                s.value = c.count;
            } else if (valueKind(column) == ValueKind::Money) {
                if (kind == SummaryKind::Average && c.count == 0)
                    return s;
                s.money = true;
                s.total = kind == SummaryKind::Sum ? c.money : moneyAverage(c.money, c.count);
                s.value = s.total.toDouble();
            } else if (kind == SummaryKind::Sum) {
                s.value = c.real;
            } else if (c.count > 0) {
                s.value = c.real / double(c.count);
            }
            return s;
        }
        if (c.valueValid && c.kind == kind)
            return c.value;
        // Worked out over the selected rows once, then kept up as rows are (de)selected.
        const std::vector<int> rows = m_selection->rows();
        c = {};
        c.kind = kind;
        c.value = summary(column, kind, rows);
        c.valueValid = true;
        if (summaryRunsBySum(kind)) {
            const bool money = valueKind(column) == ValueKind::Money;
            for (int r : rows) {
                const QVariant v = cellValue(r, column);
                if (isNullValue(v))
                    continue;
                ++c.count;
                if (money)
                    c.money += cellCurrency(r, column);
                else if (isNumeric(v))
                    c.real += v.toDouble();
            }
            c.valid = true;
        }
        return c.value;
    }
    if (m_footers->shown.size() <= l)
        m_footers->shown.resize(l + 1);
    FooterCache::Shown& c = m_footers->shown[l];
    if (!c.valid || c.kind != kind) {
        c.kind = kind;
        c.value = summary(column, kind, m_tree->dataRows());
        c.valid = true;
    }
    return c.value;
}

QVariant GridView::footerValue(const GridColumn* column) const
{
    return footerSummary(column).value;
}

QString GridView::footerText(const GridColumn* column) const
{
    return formatSummaryValue(column, column->FooterSummary.Kind, column->FooterSummary.Format, footerSummary(column));
}

GridView::Summary GridView::groupFooterSummary(int node, const GridColumn* column) const
{
    const SummaryKind kind = column->GroupSummary.Kind;
    const auto key = std::make_pair(node, column->logicalIndex());
    auto& groups = m_footers->groups;
    auto it = groups.find(key);
    if (it == groups.end() || it->second.first != kind) {
        const auto& n = m_tree->nodeAt(node);
        it = groups.insert_or_assign(key, std::make_pair(kind, summary(column, kind, n.leafRows))).first;
    }
    return it->second.second;
}

QVariant GridView::groupFooterValue(int node, const GridColumn* column) const
{
    return groupFooterSummary(node, column).value;
}

QString GridView::groupFooterText(int node, const GridColumn* column) const
{
    return formatSummaryValue(column, column->GroupSummary.Kind, column->GroupSummary.Format, groupFooterSummary(node, column));
}

QString GridView::groupRowText(int node) const
{
    const auto& n = m_tree->nodeAt(node);
    QString text = n.text;
    const QHeaderView* h = header();
    for (int v = 0; v < int(m_columns.size()); ++v) {
        const int l = h && v < h->count() ? h->logicalIndex(v) : v;
        if (l < 0 || l >= int(m_columns.size()))
            continue;
        const GridColumn* column = m_columns[size_t(l)];
        const SummaryKind kind = column->GroupRowSummary.Kind;
        if (kind == SummaryKind::None)
            continue;
        // Kept with the group footers, under the group row's own node.
        const auto key = std::make_pair(node, l);
        auto& groups = m_footers->groups;
        auto it = groups.find(key);
        if (it == groups.end() || it->second.first != kind)
            it = groups.insert_or_assign(key, std::make_pair(kind, summary(column, kind, n.leafRows))).first;
        text += QStringLiteral("    ") + column->Caption() + QStringLiteral(": ")
              + formatSummaryValue(column, kind, column->GroupRowSummary.Format, it->second.second);
    }
    return text;
}

// ===================================================================== selection
void GridView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTreeView::selectionChanged(selected, deselected);
    trackSelection(selected, deselected);
    // Frozen cells stand where the view's own repaint of the selection does not reach.
    if (horizontalOffset() > 0 && fixedWidth() > 0)
        viewport()->update(QRect(0, 0, fixedWidth(), viewport()->height()));
    if (FooterOverSelection)
        m_footer->update();
}

void GridView::trackSelection(const QItemSelection& selected, const QItemSelection& deselected)
{
    std::vector<GridColumn*> sums;
    if (FooterOverSelection)
        for (size_t l = 0; l < m_footers->selected.size() && l < m_columns.size(); ++l)
            if (m_footers->selected[l].valid)
                sums.push_back(m_columns[l]);
    auto account = [&](int row, int sign) {
        for (GridColumn* c : sums) {
            FooterCache::Selected& acc = m_footers->selected[size_t(c->logicalIndex())];
            acc.valueValid = false;
            if (!acc.valid || acc.kind != c->FooterSummary.Kind)
                continue;
            const QVariant v = cellValue(row, c);
            if (isNullValue(v))
                continue;
            acc.count += sign;
            if (valueKind(c) == ValueKind::Money)
                acc.money += sign > 0 ? cellCurrency(row, c) : -cellCurrency(row, c);
            else if (isNumeric(v))
                acc.real += sign * v.toDouble();
        }
    };
    for (const QItemSelectionRange& range : deselected) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            const QModelIndex i = m_tree->index(row, 0, range.parent());
            if (!i.isValid() || m_tree->node(i).kind != TreeModel::Node::Data)
                continue;
            // Still selected in another range of the same row.
            if (selectionModel() && selectionModel()->isSelected(i))
                continue;
            const int r = m_tree->node(i).sourceRow;
            if (m_selection->deselect(r))
                account(r, -1);
        }
    }
    const QModelIndex current = currentIndex();
    for (const QItemSelectionRange& range : selected) {
        // A range taken upwards (Shift+click or Shift+Up above where it started) runs
        // from its bottom row to the focused one at its top.
        const bool upwards = range.height() > 1 && current.isValid() && current.row() == range.top()
                             && current.parent() == range.parent();
        for (int k = 0; k < range.height(); ++k) {
            const int row = upwards ? range.bottom() - k : range.top() + k;
            const QModelIndex i = m_tree->index(row, 0, range.parent());
            if (!i.isValid() || m_tree->node(i).kind != TreeModel::Node::Data)
                continue;
            const int r = m_tree->node(i).sourceRow;
            if (m_selection->select(r))
                account(r, +1);
        }
    }
}

void GridView::shiftSelection(int sourceRow, bool came)
{
    if (came)
        m_selection->rowCame(sourceRow);
    else
        m_selection->rowWent(sourceRow);
}

void GridView::clearSelectionTracking()
{
    m_selection->clear();
}

int GridView::selectedRecordCount() const
{
    return m_selection->live;
}

std::vector<int> GridView::selectedRecNosInSelectionOrder() const
{
    std::vector<int> out;
    if (!m_model)
        return out;
    out.reserve(size_t(m_selection->live));
    for (int r : m_selection->order)
        if (r >= 0)
            out.push_back(m_model->recNoForRow(r));
    return out;
}

std::vector<int> GridView::selectedRecNos() const
{
    std::vector<int> out;
    if (!m_model)
        return out;
    // In the order shown.
    out.reserve(size_t(m_selection->live));
    for (int r : m_tree->dataRows())
        if (m_selection->isSelected(r))
            out.push_back(m_model->recNoForRow(r));
    return out;
}

// ===================================================================== merged blocks
bool GridView::rowsMerge(int a, int b, const GridColumn* column) const
{
    if (column->OnCompareRowValuesForCellMerging) {
        bool equal = false;
        widgets_detail::runGuarded([&] {
            equal = column->OnCompareRowValuesForCellMerging(GridRecord(this, a), GridRecord(this, b), const_cast<GridColumn*>(column));
        });
        return equal;
    }
    return cellText(a, column) == cellText(b, column);
}

std::pair<int, int> GridView::mergeBlock(const QModelIndex& index) const
{
    const int row = index.row();
    GridColumn* col = index.isValid() ? columnAt(index.column()) : nullptr;
    if (!col || !col->MergeCells || m_tree->node(index).kind != TreeModel::Node::Data)
        return {row, row};
    const QModelIndex parent = index.parent();
    const auto key = std::make_pair(static_cast<const GridColumn*>(col), parent.isValid() ? parent.internalId() + 1 : quintptr(0));
    auto it = m_merges->blocks.find(key);
    if (it == m_merges->blocks.end()) {
        MergeCache::Blocks b;
        const int n = m_tree->rowCount(parent);
        b.first.resize(size_t(n));
        b.last.resize(size_t(n));
        int prev = -1;   // source row of the data row above, -1 when none
        for (int r = 0; r < n; ++r) {
            const auto& node = m_tree->node(m_tree->index(r, 0, parent));
            const bool data = node.kind == TreeModel::Node::Data;
            const bool merged = data && prev >= 0 && rowsMerge(prev, node.sourceRow, col);
            b.first[size_t(r)] = merged ? b.first[size_t(r - 1)] : r;
            prev = data ? node.sourceRow : -1;
        }
        for (int r = n - 1; r >= 0; --r)
            b.last[size_t(r)] = r + 1 < n && b.first[size_t(r + 1)] == b.first[size_t(r)] ? b.last[size_t(r + 1)] : r;
        it = m_merges->blocks.emplace(key, std::move(b)).first;
    }
    const MergeCache::Blocks& b = it->second;
    if (row < 0 || row >= int(b.first.size()))
        return {row, row};
    return {b.first[size_t(row)], b.last[size_t(row)]};
}
