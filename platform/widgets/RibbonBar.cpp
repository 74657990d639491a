#include "platform/widgets/RibbonBar.h"

#include <QBoxLayout>
#include <algorithm>
#include <vector>
#include <QGridLayout>
#include <QLabel>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QMenu>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

namespace {
constexpr int kSmallRows = 3;  // small buttons stack three high, as in a ribbon group

// A caption on two lines, broken at the space that makes the longer line shortest;
// one line when it is a single word or no wider than the image and a little more.
QString twoLines(const QString& caption, const QFontMetrics& fm, int iconWidth)
{
    if (!caption.contains(QLatin1Char(' ')) || fm.horizontalAdvance(caption) <= iconWidth + 24)
        return caption;
    int best = -1;
    int bestWidth = 0;
    for (int i = caption.indexOf(QLatin1Char(' ')); i >= 0; i = caption.indexOf(QLatin1Char(' '), i + 1)) {
        const int w = std::max(fm.horizontalAdvance(caption.left(i)), fm.horizontalAdvance(caption.mid(i + 1)));
        if (best < 0 || w < bestWidth) {
            best = i;
            bestWidth = w;
        }
    }
    return caption.left(best) + QLatin1Char('\n') + caption.mid(best + 1);
}

// A large ribbon button: image over a caption wrapped onto two lines, never cut.
// text() stays the caption as given.
class RibbonLargeButton : public QToolButton {
public:
    using QToolButton::QToolButton;

    QString shownText() const { return twoLines(text(), fontMetrics(), iconSize().width()); }

    QSize sizeHint() const override
    {
        QStyleOptionToolButton opt;
        initStyleOption(&opt);
        const QFontMetrics fm = fontMetrics();
        QSize textSize = fm.size(Qt::TextShowMnemonic, shownText());
        textSize.setWidth(textSize.width() + fm.horizontalAdvance(QLatin1Char(' ')) * 2);
        int w = std::max(opt.iconSize.width(), textSize.width());
        const int h = opt.iconSize.height() + 4 + textSize.height();
        opt.rect.setSize(QSize(w, h));
        if (popupMode() == QToolButton::MenuButtonPopup)
            w += style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, this);
        return style()->sizeFromContents(QStyle::CT_ToolButton, &opt, QSize(w, h), this).expandedTo(QSize(48, 0));
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter p(this);
        QStyleOptionToolButton opt;
        initStyleOption(&opt);
        opt.text = shownText();
        p.drawComplexControl(QStyle::CC_ToolButton, opt);
    }
};

} // namespace

RibbonGroup::RibbonGroup(const QString& caption, QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    setObjectName(QStringLiteral("ribbonGroup"));
    setStyleSheet(QStringLiteral("#ribbonGroup { border-right: 1px solid #B6CBE6; }"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 2, 4, 0);
    v->setSpacing(0);
    m_itemBox = new QWidget(this);
    m_items = new QGridLayout(m_itemBox);
    m_items->setContentsMargins(0, 0, 0, 0);
    m_items->setHorizontalSpacing(2);
    m_items->setVerticalSpacing(0);
    v->addWidget(m_itemBox, 1);
    // The group as one drop-down, shown instead of the items when short of room.
    m_dropDown = new RibbonLargeButton(this);
    m_dropDown->setObjectName(QStringLiteral("ribbonGroupDropDown"));
    m_dropDown->setText(caption);
    m_dropDown->setAutoRaise(true);
    m_dropDown->setIconSize(QSize(32, 32));
    m_dropDown->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_dropDown->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(m_dropDown);
    m_dropDown->setMenu(menu);
    connect(menu, &QMenu::aboutToShow, this, [this] { fillCollapsedMenu(); });
    m_dropDown->hide();
    v->addWidget(m_dropDown, 1, Qt::AlignTop | Qt::AlignHCenter);
    m_caption = new QLabel(caption, this);
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setStyleSheet(QStringLiteral("color: #3E6AAA;"));
    v->addWidget(m_caption);
}

QString RibbonGroup::caption() const
{
    return m_caption->text();
}

QToolButton* RibbonGroup::addItem(RibbonItemKind kind, const QString& caption, const QIcon& icon, int tag)
{
    const bool large = kind == RibbonItemKind::LargeButton || kind == RibbonItemKind::LargeSubMenu;
    QToolButton* b = large ? new RibbonLargeButton(m_itemBox) : new QToolButton(m_itemBox);
    b->setText(caption);
    b->setIcon(icon);
    b->setAutoRaise(true);
    b->setProperty("Tag", tag);
    b->setProperty("ribbonKind", int(kind));
    if (kind == RibbonItemKind::SubMenu || kind == RibbonItemKind::SplitButton || kind == RibbonItemKind::LargeSubMenu) {
        auto* menu = new QMenu(b);
        b->setMenu(menu);
        b->setPopupMode(kind == RibbonItemKind::SplitButton ? QToolButton::MenuButtonPopup
                                                            : QToolButton::InstantPopup);
    }
    if (large) {
        b->setIconSize(QSize(32, 32));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        if (m_smallRow != 0) {
            ++m_column;
            m_smallRow = 0;
        }
        m_items->addWidget(b, 0, m_column, kSmallRows, 1, Qt::AlignTop);
        ++m_column;
    } else {
        b->setIconSize(QSize(16, 16));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        m_items->addWidget(b, m_smallRow, m_column, Qt::AlignLeft);
        if (++m_smallRow == kSmallRows) {
            m_smallRow = 0;
            ++m_column;
        }
    }
    // The drop-down shows the group's first picture.
    if (m_dropDown->icon().isNull() && !icon.isNull())
        m_dropDown->setIcon(icon);
    return b;
}

QList<QToolButton*> RibbonGroup::items() const
{
    return m_itemBox->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
}

void RibbonGroup::setCollapsed(bool collapsed)
{
    if (collapsed == m_collapsed)
        return;
    m_collapsed = collapsed;
    m_itemBox->setVisible(!collapsed);
    m_caption->setVisible(!collapsed);
    m_dropDown->setVisible(collapsed);
}

int RibbonGroup::expandedWidth() const
{
    const QMargins m = layout()->contentsMargins();
    return m.left() + m.right() + std::max(m_items->sizeHint().width(), m_caption->sizeHint().width());
}

int RibbonGroup::collapsedWidth() const
{
    const QMargins m = layout()->contentsMargins();
    return m.left() + m.right() + m_dropDown->sizeHint().width();
}

QMenu* RibbonGroup::collapsedMenu()
{
    fillCollapsedMenu();
    return m_dropDown->menu();
}

void RibbonGroup::fillCollapsedMenu()
{
    // Made again at each opening, so it always holds the items as they are now.
    QMenu* menu = m_dropDown->menu();
    menu->clear();
    for (const QObject* child : menu->children())
        if (auto* sub = qobject_cast<const QMenu*>(child))
            const_cast<QMenu*>(sub)->deleteLater();
    for (QToolButton* b : items()) {
        if (b->isHidden())
            continue;
        QAction* a = nullptr;
        const auto kind = RibbonItemKind(b->property("ribbonKind").toInt());
        if (kind == RibbonItemKind::SubMenu || kind == RibbonItemKind::LargeSubMenu) {
            a = menu->addMenu(b->menu());
            a->setText(b->text());
            a->setIcon(b->icon());
        } else if (kind == RibbonItemKind::SplitButton) {
            // The button's own action first, then its menu's entries.
            QMenu* sub = menu->addMenu(b->icon(), b->text());
            QAction* run = sub->addAction(b->icon(), b->text());
            connect(run, &QAction::triggered, b, [b] { b->click(); });
            sub->addSeparator();
            sub->addActions(b->menu()->actions());
            a = sub->menuAction();
        } else {
            a = menu->addAction(b->icon(), b->text());
            connect(a, &QAction::triggered, b, [b] { b->click(); });
        }
        a->setEnabled(b->isEnabled());
        a->setProperty("Tag", b->property("Tag"));
    }
}

RibbonTab::RibbonTab(QWidget* parent) : QWidget(parent)
{
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(2, 2, 2, 2);
    m_row->setSpacing(4);
    m_row->addStretch(1);
}

RibbonGroup* RibbonTab::addGroup(const QString& caption)
{
    auto* g = new RibbonGroup(caption, this);
    m_row->insertWidget(m_row->count() - 1, g);
    return g;
}

QList<RibbonGroup*> RibbonTab::groups() const
{
    return findChildren<RibbonGroup*>(QString(), Qt::FindDirectChildrenOnly);
}

QSize RibbonTab::minimumSizeHint() const
{
    return QSize(0, QWidget::minimumSizeHint().height());
}

void RibbonTab::fitWidth(int width)
{
    const QList<RibbonGroup*> all = groups();
    const QMargins m = m_row->contentsMargins();
    const int fixed = m.left() + m.right() + m_row->spacing() * int(all.size());
    std::vector<int> expanded, collapsed;
    int total = fixed;
    for (RibbonGroup* g : all) {
        expanded.push_back(g->expandedWidth());
        collapsed.push_back(g->collapsedWidth());
        total += expanded.back();
    }
    // From the right, each group that does not fit becomes its drop-down.
    qsizetype firstCollapsed = all.size();
    while (total > width && firstCollapsed > 0) {
        --firstCollapsed;
        total += collapsed[size_t(firstCollapsed)] - expanded[size_t(firstCollapsed)];
    }
    for (qsizetype i = 0; i < all.size(); ++i)
        all[i]->setCollapsed(i >= firstCollapsed);
}

void RibbonTab::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    fitWidth(width());
}

void RibbonTab::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    fitWidth(width());
}

RibbonBar::RibbonBar(QWidget* parent, const QString& name) : QWidget(parent)
{
    setObjectName(name);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(4);
    m_appButton = new QToolButton(this);
    m_appButton->setObjectName(QStringLiteral("btAplicacion"));
    m_appButton->setText(QStringLiteral("Archivo"));
    m_appButton->setPopupMode(QToolButton::InstantPopup);
    m_appButton->setStyleSheet(QStringLiteral(
        "QToolButton { background: #2B579A; color: white; padding: 3px 14px; border: none; }"
        "QToolButton::menu-indicator { image: none; }"));
    m_appMenu = new QMenu(m_appButton);
    m_appButton->setMenu(m_appMenu);
    top->addWidget(m_appButton);

    m_quick = new QToolBar(this);
    m_quick->setObjectName(QStringLiteral("mbRapido"));
    m_quick->setWindowTitle(QStringLiteral("Accesos Rápidos"));
    m_quick->setIconSize(QSize(16, 16));
    m_quick->setStyleSheet(QStringLiteral("QToolBar { border: none; background: transparent; }"));
    top->addWidget(m_quick);

    m_tabs = new QTabBar(this);
    m_tabs->setExpanding(false);
    m_tabs->setDrawBase(false);
    // Many modules scroll along the row rather than widen the window.
    m_tabs->setUsesScrollButtons(true);
    m_tabs->setElideMode(Qt::ElideNone);
    top->addWidget(m_tabs, 1);
    v->addLayout(top);

    m_pages = new QStackedWidget(this);
    // Three rows of small buttons at their full height (a drop-down's arrow makes one a
    // pixel taller than a plain button) over the group's caption.
    m_pages->setFixedHeight(99);
    m_pages->setStyleSheet(QStringLiteral(
        "QStackedWidget { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:1 #DCE7F5);"
        " border-top: 1px solid #A5BFE1; border-bottom: 1px solid #A5BFE1; }"));
    v->addWidget(m_pages);

    connect(m_tabs, &QTabBar::currentChanged, this, [this](int i) {
        if (i >= 0 && i < m_pages->count())
            m_pages->setCurrentIndex(i);
        emit tabChanged(i);
    });
}

RibbonTab* RibbonBar::addTab(const QString& caption, int tag)
{
    auto* page = new RibbonTab(m_pages);
    m_pages->addWidget(page);
    const int i = m_tabs->addTab(caption);
    m_tabs->setTabData(i, tag);
    if (m_tabs->count() == 1)
        m_pages->setCurrentIndex(0);
    return page;
}

int RibbonBar::tabCount() const
{
    return m_tabs->count();
}

RibbonTab* RibbonBar::tab(int i) const
{
    return qobject_cast<RibbonTab*>(m_pages->widget(i));
}

QString RibbonBar::tabCaption(int i) const
{
    return m_tabs->tabText(i);
}

int RibbonBar::tabTag(int i) const
{
    return m_tabs->tabData(i).toInt();
}

int RibbonBar::currentIndex() const
{
    return m_tabs->currentIndex();
}

void RibbonBar::setCurrentIndex(int i)
{
    m_tabs->setCurrentIndex(i);
}

int RibbonBar::indexOfTag(int tag) const
{
    for (int i = 0; i < m_tabs->count(); ++i)
        if (tabTag(i) == tag)
            return i;
    return -1;
}

void RibbonBar::clearTabs()
{
    {
        const QSignalBlocker block(m_tabs);
        while (m_tabs->count() > 0)
            m_tabs->removeTab(m_tabs->count() - 1);
    }
    while (m_pages->count() > 0) {
        QWidget* w = m_pages->widget(m_pages->count() - 1);
        m_pages->removeWidget(w);
        delete w;
    }
}

void RibbonBar::setTabGroupsVisible(bool visible)
{
    m_groupsVisible = visible;
    m_pages->setVisible(visible);
}

QToolButton* RibbonBar::findItem(int tag) const
{
    for (int i = 0; i < m_pages->count(); ++i)
        for (auto* b : m_pages->widget(i)->findChildren<QToolButton*>())
            if (b->property("Tag").toInt() == tag)
                return b;
    return nullptr;
}
