#include "platform/widgets/CheckStateTree.h"

#include "platform/widgets/WidgetGuard.h"

#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>

namespace {
constexpr int kStateRole = Qt::UserRole + 1;
constexpr int kKeyRole = Qt::UserRole + 2;
} // namespace

CheckStateTree::CheckStateTree(QWidget* parent, const QString& name) : QTreeWidget(parent)
{
    setObjectName(name);
    setHeaderHidden(true);
    setColumnCount(1);
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

QTreeWidgetItem* CheckStateTree::addNode(QTreeWidgetItem* parent, const QString& text, int state, const QVariant& key)
{
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    node->setText(0, text);
    // The tree takes the clicks itself: Qt's own toggling would skip the partly state.
    node->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    node->setData(0, kKeyRole, key);
    if (FNodeHeight > 0)
        node->setSizeHint(0, QSize(0, FNodeHeight));
    if (!parent && FTopLevelColor.isValid())
        node->setForeground(0, FTopLevelColor);
    setState(node, state);
    return node;
}

int CheckStateTree::stateOf(const QTreeWidgetItem* node)
{
    return node ? node->data(0, kStateRole).toInt() : NoBox;
}

QVariant CheckStateTree::keyOf(const QTreeWidgetItem* node)
{
    return node ? node->data(0, kKeyRole) : QVariant();
}

void CheckStateTree::setState(QTreeWidgetItem* node, int state)
{
    if (!node || state < NoBox || state > Partly)
        return;
    node->setData(0, kStateRole, state);
    show(node);
}

void CheckStateTree::setStatePictures(int AWidth)
{
    FPictures.clear();
    QStyleOptionButton box;
    const int w = style()->pixelMetric(QStyle::PM_IndicatorWidth, &box, this);
    const int h = style()->pixelMetric(QStyle::PM_IndicatorHeight, &box, this);
    const int width = qMax(AWidth, w);
    for (const QStyle::State state : {QStyle::State_Off, QStyle::State_On, QStyle::State_NoChange}) {
        QPixmap picture(width, h);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        box.rect = QRect((width - w) / 2, 0, w, h);
        box.state = QStyle::State_Enabled | state;
        box.palette = palette();
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &painter, this);
        painter.end();
        FPictures << QIcon(picture);
    }
    setIconSize(QSize(width, h));
}

void CheckStateTree::show(QTreeWidgetItem* node)
{
    if (!FPictures.isEmpty()) {
        const int s = stateOf(node);
        node->setData(0, Qt::DecorationRole, s >= Unchecked && s <= Partly ? QVariant(FPictures.at(s - 1)) : QVariant());
        return;
    }
    switch (stateOf(node)) {
    case Unchecked: node->setCheckState(0, Qt::Unchecked); break;
    case Checked: node->setCheckState(0, Qt::Checked); break;
    case Partly: node->setCheckState(0, Qt::PartiallyChecked); break;
    default: node->setData(0, Qt::CheckStateRole, QVariant()); break;
    }
}

void CheckStateTree::applyDown(QTreeWidgetItem* node, int state)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QTreeWidgetItem* c = node->child(i);
        if (stateOf(c) != NoBox)
            setState(c, state);
        applyDown(c, state);
    }
}

void CheckStateTree::recomputeUp(QTreeWidgetItem* node)
{
    for (QTreeWidgetItem* n = node; n; n = n->parent()) {
        if (n->childCount() == 0)
            continue;
        // Children without a box (spacers) do not count, wherever they stand.
        int running = NoBox;
        for (int i = 0; i < n->childCount(); ++i) {
            const int s = stateOf(n->child(i));
            if (s == NoBox)
                continue;
            if (running == NoBox)
                running = s;
            else if (s != running)
                running = Partly;
        }
        if (running != NoBox && stateOf(n) != NoBox)
            setState(n, running);
    }
}

void CheckStateTree::recomputeAll()
{
    // Deepest first: collect the nodes depth first and walk them backwards.
    std::vector<QTreeWidgetItem*> order;
    std::vector<QTreeWidgetItem*> stack;
    for (int i = 0; i < topLevelItemCount(); ++i)
        stack.push_back(topLevelItem(i));
    while (!stack.empty()) {
        QTreeWidgetItem* n = stack.back();
        stack.pop_back();
        order.push_back(n);
        for (int i = 0; i < n->childCount(); ++i)
            stack.push_back(n->child(i));
    }
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        QTreeWidgetItem* n = *it;
        if (n->childCount() == 0 || stateOf(n) == NoBox)
            continue;
        int running = NoBox;
        for (int i = 0; i < n->childCount(); ++i) {
            const int s = stateOf(n->child(i));
            if (s == NoBox)
                continue;
            running = running == NoBox ? s : (s != running ? int(Partly) : running);
        }
        if (running != NoBox)
            setState(n, running);
    }
}

void CheckStateTree::clickNode(QTreeWidgetItem* node)
{
    const int s = stateOf(node);
    if (s == NoBox)
        return;
    if (OnBoxClick) {
        widgets_detail::runGuarded([&] { OnBoxClick(node); });
        return;
    }
    const int next = s == Unchecked ? Checked : Unchecked;
    setState(node, next);
    applyDown(node, next);
    recomputeUp(node->parent());
    if (OnStateChanged)
        widgets_detail::runGuarded([&] { OnStateChanged(node); });
}

std::vector<CheckStateRow> CheckStateTree::table() const
{
    std::vector<CheckStateRow> out;
    std::vector<QTreeWidgetItem*> stack;
    for (int i = topLevelItemCount() - 1; i >= 0; --i)
        stack.push_back(topLevelItem(i));
    while (!stack.empty()) {
        QTreeWidgetItem* n = stack.back();
        stack.pop_back();
        if (keyOf(n).isValid())
            out.push_back({keyOf(n), stateOf(n)});
        for (int i = n->childCount() - 1; i >= 0; --i)
            stack.push_back(n->child(i));
    }
    return out;
}

void CheckStateTree::setTable(const std::vector<CheckStateRow>& rows)
{
    QHash<QString, int> wanted;
    for (const CheckStateRow& r : rows)
        wanted.insert(r.Key.toString(), r.State);
    std::vector<QTreeWidgetItem*> stack;
    for (int i = 0; i < topLevelItemCount(); ++i)
        stack.push_back(topLevelItem(i));
    while (!stack.empty()) {
        QTreeWidgetItem* n = stack.back();
        stack.pop_back();
        if (keyOf(n).isValid()) {
            const auto it = wanted.constFind(keyOf(n).toString());
            if (it != wanted.constEnd())
                setState(n, it.value());
        }
        for (int i = 0; i < n->childCount(); ++i)
            stack.push_back(n->child(i));
    }
    recomputeAll();
}

bool CheckStateTree::overBox(QTreeWidgetItem* node, const QPoint& p) const
{
    const QModelIndex index = indexFromItem(node);
    QStyleOptionViewItem opt;
    initViewItemOption(&opt);
    opt.rect = visualRect(index);
    opt.index = index;
    if (!FPictures.isEmpty()) {
        opt.features |= QStyleOptionViewItem::HasDecoration;
        opt.decorationSize = iconSize();
        const QRect picture = style()->subElementRect(QStyle::SE_ItemViewItemDecoration, &opt, this);
        return picture.contains(p);
    }
    opt.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, this);
    return box.adjusted(-2, -2, 2, 2).contains(p);
}

void CheckStateTree::mouseReleaseEvent(QMouseEvent* e)
{
    QTreeWidget::mouseReleaseEvent(e);
    // Only a release over a node's box changes it.
    QTreeWidgetItem* node = itemAt(e->position().toPoint());
    if (e->button() == Qt::LeftButton && node && stateOf(node) != NoBox && overBox(node, e->position().toPoint()))
        clickNode(node);
}

void CheckStateTree::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Space && currentItem()) {
        clickNode(currentItem());
        return;
    }
    QTreeWidget::keyPressEvent(e);
}
