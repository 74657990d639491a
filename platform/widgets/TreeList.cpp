#include "platform/widgets/TreeList.h"

#include "platform/widgets/GridDrag.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/WidgetGuard.h"

#include "platform/data/ClientDataSet.h"

#include <QDropEvent>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QSet>

#include <algorithm>

// ===================================================================== TreeListNode
TreeListNode::TreeListNode(const QStringList& texts) : QTreeWidgetItem(texts, QTreeWidgetItem::UserType) {}

void TreeListNode::setHint(const QString& h)
{
    for (int c = 0; c < std::max(1, columnCount()); ++c)
        setToolTip(c, h);
}

bool TreeListNode::isSpacer() const
{
    return !(flags() & Qt::ItemIsSelectable);
}

// ===================================================================== TreeList
TreeList::TreeList(QWidget* parent, const QString& name) : QTreeWidget(parent)
{
    setObjectName(name);
    setColumnCount(0);
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAcceptDrops(true);  // grid rows, when OnDropRows is set
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { fireClick(static_cast<TreeListNode*>(item)); });
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        auto* node = static_cast<TreeListNode*>(item);
        if (OnDblClick && !node->isSpacer())
            widgets_detail::runGuarded([&] { OnDblClick(node); });
    });
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current, QTreeWidgetItem* previous) {
        // The selected picture shows on the focused node only. A node being destroyed
        // also moves the focus: by then it is no longer a TreeListNode, and it is skipped.
        for (QTreeWidgetItem* item : {previous, current}) {
            auto* node = dynamic_cast<TreeListNode*>(item);
            if (node && !node->SelectedImageName.isEmpty())
                setNodeImage(node, node->m_image);
        }
    });
}

int TreeList::addColumn(const QString& caption, int width, bool visible)
{
    const int column = columnCount();
    setColumnCount(column + 1);
    QTreeWidgetItem* h = headerItem();
    h->setText(column, caption);
    setColumnWidth(column, width);
    setColumnHidden(column, !visible);
    return column;
}

TreeListNode* TreeList::addNode(TreeListNode* parent, const QString& caption, const QString& imageName, int kind, const QVariant& data)
{
    if (columnCount() == 0)
        addColumn(QString());
    auto* node = new TreeListNode(QStringList{caption});
    node->Kind = kind;
    node->Data = data;
    if (caption.isEmpty())
        node->setFlags(Qt::ItemIsEnabled);  // a spacer: no focus, no selection
    if (parent)
        parent->addChild(node);
    else
        addTopLevelItem(node);
    setNodeImage(node, imageName);
    return node;
}

void TreeList::setNodeImage(TreeListNode* node, const QString& imageName)
{
    node->m_image = imageName;
    QString shown = imageName;
    if (node == currentItem() && !node->SelectedImageName.isEmpty())
        shown = node->SelectedImageName;
    const int i = m_images && !shown.isEmpty() ? m_images->getImageIndex(shown) : -1;
    node->setIcon(0, i >= 0 ? m_images->icon(i) : QIcon());
}

std::vector<TreeListNode*> TreeList::allNodes() const
{
    std::vector<TreeListNode*> out;
    std::vector<QTreeWidgetItem*> stack;
    for (int i = topLevelItemCount() - 1; i >= 0; --i)
        stack.push_back(topLevelItem(i));
    while (!stack.empty()) {
        QTreeWidgetItem* item = stack.back();
        stack.pop_back();
        out.push_back(static_cast<TreeListNode*>(item));
        for (int i = item->childCount() - 1; i >= 0; --i)
            stack.push_back(item->child(i));
    }
    return out;
}

TreeListNode* TreeList::findByData(const QVariant& data) const
{
    for (TreeListNode* n : allNodes())
        if (n->Data == data)
            return n;
    return nullptr;
}

QString ParentRowsReport::message() const
{
    auto keys = [](const QList<QVariant>& list, const QString& joiner) {
        QStringList out;
        for (const QVariant& k : list)
            out << k.toString();
        return out.join(joiner);
    };
    QStringList lines;
    if (!orphans.isEmpty())
        lines << QStringLiteral("Registros cuyo padre no existe: %1").arg(keys(orphans, QStringLiteral(", ")));
    for (const QList<QVariant>& loop : cycles)
        lines << QStringLiteral("Registros que son su propio ascendiente: %1").arg(keys(loop, QStringLiteral(" → ")));
    if (!repeatedKeys.isEmpty())
        lines << QStringLiteral("Códigos repetidos: %1").arg(keys(repeatedKeys, QStringLiteral(", ")));
    return lines.join(QLatin1Char('\n'));
}

namespace {
bool isTopKey(const QVariant& k)
{
    return !k.isValid() || k.isNull() || k.toString().isEmpty() || k.toString() == QLatin1String("0");
}
} // namespace

ParentRowsReport TreeList::fillFromParentRows(const std::vector<ParentRow>& rows)
{
    return fillFromParentRows(rows, ParentRowsOptions{});
}

ParentRowsReport TreeList::fillFromParentRows(const std::vector<ParentRow>& rows, const ParentRowsOptions& options)
{
    if (options.under)
        qDeleteAll(options.under->takeChildren());
    else
        clear();
    ParentRowsReport report;
    const int n = int(rows.size());
    QHash<QString, int> byKey;
    byKey.reserve(n);
    for (int i = 0; i < n; ++i) {
        const QString k = rows[size_t(i)].key.toString();
        if (byKey.contains(k))
            report.repeatedKeys << rows[size_t(i)].key;
        else
            byKey.insert(k, i);
    }
    // Each row's parent row: -1 at the top. Rows that cannot hang where they ask are
    // marked unplaced.
    std::vector<int> parent(size_t(n), -1);
    std::vector<char> unplaced(size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        const ParentRow& r = rows[size_t(i)];
        if (byKey.value(r.key.toString()) != i) {
            unplaced[size_t(i)] = 1;  // a repeated key stands at the top
            continue;
        }
        if (isTopKey(r.parentKey))
            continue;
        const auto it = byKey.constFind(r.parentKey.toString());
        if (it == byKey.constEnd()) {
            report.orphans << r.key;
            unplaced[size_t(i)] = 1;
        } else {
            parent[size_t(i)] = it.value();
        }
    }
    // Loops: each walk up from an unvisited row stops at a row seen before; when that row
    // is on this walk, the walk closed a loop, cut at the row where it was entered.
    std::vector<char> state(size_t(n), 0);  // 0 not seen, 1 on this walk, 2 done
    std::vector<int> path;
    for (int i = 0; i < n; ++i) {
        if (state[size_t(i)])
            continue;
        path.clear();
        int x = i;
        while (x >= 0 && state[size_t(x)] == 0) {
            state[size_t(x)] = 1;
            path.push_back(x);
            x = parent[size_t(x)];
        }
        if (x >= 0 && state[size_t(x)] == 1) {
            QList<QVariant> loop;
            const auto from = std::find(path.begin(), path.end(), x);
            for (auto it = from; it != path.end(); ++it)
                loop << rows[size_t(*it)].key;
            report.cycles << loop;
            parent[size_t(x)] = -1;
            unplaced[size_t(x)] = 1;
        }
        for (int p : path)
            state[size_t(p)] = 2;
    }
    // The nodes, built apart and handed to the tree at once.
    int columns = 1;
    for (const ParentRow& r : rows)
        columns = std::max(columns, int(r.texts.size()) + 1);
    while (columnCount() < columns)
        addColumn(QString());
    // Left out: an unplaced row and every row below one (parents are settled first).
    std::vector<char> leftOut(size_t(n), 0);
    if (options.leaveOutUnplaced) {
        std::vector<char> settled(size_t(n), 0);
        for (int i = 0; i < n; ++i) {
            path.clear();
            for (int x = i; x >= 0 && !settled[size_t(x)]; x = parent[size_t(x)])
                path.push_back(x);
            for (auto it = path.rbegin(); it != path.rend(); ++it) {
                const int x = *it;
                const int up = parent[size_t(x)];
                leftOut[size_t(x)] = unplaced[size_t(x)] || (up >= 0 && leftOut[size_t(up)]);
                settled[size_t(x)] = 1;
            }
        }
    }
    std::vector<TreeListNode*> nodes(size_t(n), nullptr);
    for (int i = 0; i < n; ++i) {
        if (leftOut[size_t(i)])
            continue;
        const ParentRow& r = rows[size_t(i)];
        auto* node = new TreeListNode(QStringList{r.caption} + r.texts);
        node->SelectedImageName = r.selectedImageName;
        node->Data = r.key;
        if (r.caption.isEmpty())
            node->setFlags(Qt::ItemIsEnabled);
        node->m_image = r.imageName;
        const int img = m_images && !r.imageName.isEmpty() ? m_images->getImageIndex(r.imageName) : -1;
        if (img >= 0)
            node->setIcon(0, m_images->icon(img));
        nodes[size_t(i)] = node;
    }
    std::vector<QList<QTreeWidgetItem*>> children(static_cast<size_t>(n));
    QList<QTreeWidgetItem*> tops;
    for (int i = 0; i < n; ++i)
        if (nodes[size_t(i)])
            (parent[size_t(i)] < 0 ? tops : children[size_t(parent[size_t(i)])]) << nodes[size_t(i)];
    const auto byCaption = [](const QTreeWidgetItem* a, const QTreeWidgetItem* b) { return a->text(0) < b->text(0); };
    if (options.sortByCaption) {
        std::stable_sort(tops.begin(), tops.end(), byCaption);
        for (QList<QTreeWidgetItem*>& list : children)
            std::stable_sort(list.begin(), list.end(), byCaption);
    }
    for (int i = 0; i < n; ++i)
        if (!children[size_t(i)].isEmpty())
            nodes[size_t(i)]->addChildren(children[size_t(i)]);
    if (options.under)
        options.under->addChildren(tops);
    else
        addTopLevelItems(tops);
    return report;
}

ParentRowsReport TreeList::loadFromDataSet(TClientDataSet& rows, const QString& keyField, const QString& parentField,
                                           const QStringList& columnFields, const QString& imageField,
                                           const ParentRowsOptions& options)
{
    TField* key = rows.FieldByName(keyField);
    TField* parent = rows.FieldByName(parentField);
    std::vector<TField*> cols;
    for (const QString& f : columnFields)
        cols.push_back(rows.FieldByName(f));
    TField* image = imageField.isEmpty() ? nullptr : rows.FieldByName(imageField);
    std::vector<ParentRow> all;
    all.reserve(size_t(rows.RecordCount()));
    for (rows.First(); !rows.Eof(); rows.Next()) {
        ParentRow r{key->Value(), parent->IsNull() ? QVariant() : parent->Value(), {}, {}, image ? image->AsString() : QString()};
        for (size_t c = 0; c < cols.size(); ++c) {
            if (c == 0)
                r.caption = cols[c]->AsString();
            else
                r.texts << cols[c]->AsString();
        }
        all.push_back(std::move(r));
    }
    while (columnCount() < int(columnFields.size()))
        addColumn(QString());
    return fillFromParentRows(all, options);
}

void TreeList::fireClick(TreeListNode* node)
{
    if (!node || node->isSpacer())
        return;
    emit nodeClicked(node);
    if (OnClick)
        widgets_detail::runGuarded([&] { OnClick(node); });
}

void TreeList::keyPressEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && focusedNode()) {
        fireClick(focusedNode());
        e->accept();
        return;
    }
    QTreeWidget::keyPressEvent(e);
}

QModelIndex TreeList::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // Spacers are passed over; at an end with only spacers beyond, the focus stays.
    const QModelIndex start = currentIndex();
    QModelIndex next = QTreeWidget::moveCursor(action, modifiers);
    QModelIndex last = start;
    while (next.isValid() && next != last && !(model()->flags(next) & Qt::ItemIsSelectable)) {
        last = next;
        setCurrentIndex(next);  // moveCursor steps from the current index
        next = QTreeWidget::moveCursor(action, modifiers);
    }
    if (currentIndex() != start)
        setCurrentIndex(start);
    if (!next.isValid() || !(model()->flags(next) & Qt::ItemIsSelectable))
        return start;
    return next;
}

bool TreeList::acceptsDropOn(TreeListNode* node) const
{
    if (!OnDropRows || !node || node->isSpacer())
        return false;
    return !AcceptDrop || AcceptDrop(node);
}

void TreeList::dragEnterEvent(QDragEnterEvent* e)
{
    if (OnDropRows && e->mimeData()->hasFormat(GridDragData::mimeType()))
        e->acceptProposedAction();
    else
        QTreeWidget::dragEnterEvent(e);
}

void TreeList::dragMoveEvent(QDragMoveEvent* e)
{
    if (OnDropRows && e->mimeData()->hasFormat(GridDragData::mimeType())) {
        auto* node = static_cast<TreeListNode*>(itemAt(e->position().toPoint()));
        if (acceptsDropOn(node))
            e->acceptProposedAction();
        else
            e->ignore();
        return;
    }
    QTreeWidget::dragMoveEvent(e);
}

void TreeList::dropEvent(QDropEvent* e)
{
    GridDragData rows;
    auto* node = static_cast<TreeListNode*>(itemAt(e->position().toPoint()));
    if (!acceptsDropOn(node) || !GridDragData::fromMime(e->mimeData(), rows)) {
        e->ignore();
        return;
    }
    e->acceptProposedAction();
    widgets_detail::runGuarded([&] { OnDropRows(node, rows); });
}
