#include "platform/widgets/RibbonBar.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

namespace {
constexpr int kSmallRows = 3;  // small buttons stack three high, as in a ribbon group
}

RibbonGroup::RibbonGroup(const QString& caption, QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    setObjectName(QStringLiteral("ribbonGroup"));
    setStyleSheet(QStringLiteral("#ribbonGroup { border-right: 1px solid #B6CBE6; }"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 2, 4, 0);
    v->setSpacing(0);
    m_items = new QGridLayout;
    m_items->setContentsMargins(0, 0, 0, 0);
    m_items->setHorizontalSpacing(2);
    m_items->setVerticalSpacing(0);
    v->addLayout(m_items, 1);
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
    auto* b = new QToolButton(this);
    b->setText(caption);
    b->setIcon(icon);
    b->setAutoRaise(true);
    b->setProperty("Tag", tag);
    b->setProperty("ribbonKind", int(kind));
    const bool large = kind == RibbonItemKind::LargeButton || kind == RibbonItemKind::LargeSubMenu;
    if (kind == RibbonItemKind::SubMenu || kind == RibbonItemKind::SplitButton || kind == RibbonItemKind::LargeSubMenu) {
        auto* menu = new QMenu(b);
        b->setMenu(menu);
        b->setPopupMode(kind == RibbonItemKind::SplitButton ? QToolButton::MenuButtonPopup
                                                            : QToolButton::InstantPopup);
    }
    if (large) {
        b->setIconSize(QSize(32, 32));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setMinimumWidth(48);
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
    return b;
}

QList<QToolButton*> RibbonGroup::items() const
{
    return findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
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
    top->addWidget(m_tabs, 1);
    v->addLayout(top);

    m_pages = new QStackedWidget(this);
    m_pages->setFixedHeight(96);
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
