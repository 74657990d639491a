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

void TreeList::loadFromDataSet(TClientDataSet& rows, const QString& keyField, const QString& parentField,
                               const QStringList& columnFields, const QString& imageField)
{
    clear();
    struct Row {
        QVariant key, parent;
        QStringList texts;
        QString image;
    };
    std::vector<Row> all;
    QHash<QString, int> byKey;
    TField* key = rows.FieldByName(keyField);
    TField* parent = rows.FieldByName(parentField);
    std::vector<TField*> cols;
    for (const QString& f : columnFields)
        cols.push_back(rows.FieldByName(f));
    TField* image = imageField.isEmpty() ? nullptr : rows.FieldByName(imageField);
    for (rows.First(); !rows.Eof(); rows.Next()) {
        Row r{key->Value(), parent->IsNull() ? QVariant() : parent->Value(), {}, image ? image->AsString() : QString()};
        for (TField* c : cols)
            r.texts << c->AsString();
        byKey.insert(r.key.toString(), int(all.size()));
        all.push_back(std::move(r));
    }
    while (columnCount() < int(columnFields.size()))
        addColumn(QString());
    // Parents first, however the rows come; a chain that loops back on itself is cut at
    // the row that closes it.
    std::vector<TreeListNode*> nodes(all.size(), nullptr);
    std::function<TreeListNode*(int, QSet<int>&)> place = [&](int i, QSet<int>& path) -> TreeListNode* {
        if (nodes[size_t(i)])
            return nodes[size_t(i)];
        path.insert(i);
        const Row& r = all[size_t(i)];
        TreeListNode* parentNode = nullptr;
        const auto it = r.parent.isValid() ? byKey.constFind(r.parent.toString()) : byKey.constEnd();
        if (it != byKey.constEnd() && !path.contains(it.value()))
            parentNode = place(it.value(), path);
        TreeListNode* n = addNode(parentNode, r.texts.value(0), r.image, 0, r.key);
        for (int c = 1; c < r.texts.size(); ++c)
            n->setText(c, r.texts[c]);
        nodes[size_t(i)] = n;
        return n;
    };
    for (int i = 0; i < int(all.size()); ++i) {
        QSet<int> path;
        place(i, path);
    }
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
