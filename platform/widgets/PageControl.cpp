#include "platform/widgets/PageControl.h"

#include "platform/widgets/GridDrag.h"
#include "platform/widgets/WidgetGuard.h"

#include <QDropEvent>
#include <QMimeData>

#include <QStackedWidget>
#include <QTabBar>
#include <QToolBox>
#include <vector>

TabSheet::TabSheet(const QString& name, const QString& caption, QWidget* parent)
    : QWidget(parent), m_caption(caption)
{
    setObjectName(name);
    setAutoFillBackground(true);
}

PageControl* TabSheet::pageControl() const
{
    for (QWidget* p = parentWidget(); p; p = p->parentWidget())
        if (auto* pc = qobject_cast<PageControl*>(p))
            return pc;
    return nullptr;
}

void TabSheet::setCaption(const QString& caption)
{
    m_caption = caption;
    if (auto* pc = pageControl()) {
        const int i = pc->indexOf(this);
        if (i >= 0)
            pc->setTabText(i, caption);
    }
}

void TabSheet::setTabVisible(bool visible)
{
    m_tabVisible = visible;
    if (auto* pc = pageControl()) {
        const int i = pc->indexOf(this);
        if (i >= 0)
            pc->setTabVisible(i, visible);
    }
}

PageControl::PageControl(QWidget* parent, const QString& name) : QTabWidget(parent)
{
    setObjectName(name);
    setDocumentMode(false);
    // Grid rows dragged over a tab bring its page forward, so they can be dropped there.
    tabBar()->setAcceptDrops(true);
    tabBar()->installEventFilter(this);
}

bool PageControl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != tabBar())
        return QTabWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(event);
        if (!e->mimeData()->hasFormat(GridDragData::mimeType()))
            return false;
        const int tab = tabBar()->tabAt(e->position().toPoint());
        if (tab < 0 || !isTabEnabled(tab) || !isTabVisible(tab) || (AcceptDropOnTab && !AcceptDropOnTab(tab))) {
            e->ignore();
            return true;
        }
        if (DropBringsPageForward)
            setCurrentIndex(tab);
        e->acceptProposedAction();
        if (event->type() == QEvent::Drop && OnDropRowsOnTab) {
            GridDragData rows;
            if (GridDragData::fromMime(e->mimeData(), rows))
                widgets_detail::runGuarded([&] { OnDropRowsOnTab(tab, rows); });
        }
        return true;
    }
    default:
        return false;
    }
}

TabSheet* PageControl::addSheet(const QString& name, const QString& caption)
{
    auto* sheet = new TabSheet(name, caption, this);
    addTab(sheet, caption);
    return sheet;
}

int PageControl::addPage(QWidget* page, const QString& caption)
{
    return addTab(page, caption);
}

int PageControl::pageTag(int i) const
{
    QWidget* w = widget(i);
    if (!w)
        return 0;
    if (auto* s = qobject_cast<TabSheet*>(w))
        return s->Tag();
    return w->property("Tag").toInt();
}

void PageControl::setPageTag(int i, int tag)
{
    QWidget* w = widget(i);
    if (!w)
        return;
    if (auto* s = qobject_cast<TabSheet*>(w))
        s->setTag(tag);
    else
        w->setProperty("Tag", tag);
}

int PageControl::indexOfTag(int tag) const
{
    for (int i = 0; i < count(); ++i)
        if (pageTag(i) == tag)
            return i;
    return -1;
}

void PageControl::setTabsVisible(bool visible)
{
    tabBar()->setVisible(visible);
}

bool PageControl::tabsVisible() const
{
    return !tabBar()->isHidden();
}

void activateParentPages(QWidget* control)
{
    if (!control)
        return;
    // Collect (container, page) pairs from the control up to its window.
    std::vector<std::pair<QWidget*, QWidget*>> chain;
    QWidget* child = control;
    for (QWidget* p = control->parentWidget(); p; child = p, p = p->parentWidget()) {
        if (auto* stack = qobject_cast<QStackedWidget*>(p)) {
            // A tab widget's pages live in its inner stack: switch through the tab widget.
            if (auto* tw = qobject_cast<QTabWidget*>(stack->parentWidget()))
                chain.emplace_back(tw, child);
            else
                chain.emplace_back(stack, child);
        } else if (auto* box = qobject_cast<QToolBox*>(p)) {
            chain.emplace_back(box, child);
        }
        if (p->isWindow())
            break;
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (auto* tw = qobject_cast<QTabWidget*>(it->first)) {
            const int i = tw->indexOf(it->second);
            if (i >= 0)
                tw->setCurrentIndex(i);
        } else if (auto* st = qobject_cast<QStackedWidget*>(it->first)) {
            st->setCurrentWidget(it->second);
        } else if (auto* tb = qobject_cast<QToolBox*>(it->first)) {
            for (int i = 0; i < tb->count(); ++i)
                if (tb->widget(i) == it->second || tb->widget(i)->isAncestorOf(it->second))
                    tb->setCurrentIndex(i);
        }
    }
}
