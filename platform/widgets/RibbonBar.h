#pragma once
// The ribbon of the main window: an application button with its menu, a quick-access
// bar, a row of tabs and, under them, the active tab's page: a row of captioned groups
// of buttons of five kinds.
//
// The ribbon never widens the window: when a tab's groups need more room than the
// window gives, groups collapse, from the right, each into one drop-down button that
// holds its items (the item buttons stay, hidden, and the menu runs them). Large
// buttons wrap their caption onto two lines instead of cutting it.
#include <QFrame>
#include <QIcon>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QMenu;
class QStackedWidget;
class QTabBar;
class QToolBar;
class QToolButton;
class QGridLayout;
class QLabel;

enum class RibbonItemKind {
    SmallButton = 1,   // 16 px image, text beside
    LargeButton = 2,   // 32 px image, text under
    SubMenu = 3,       // small button opening a menu
    SplitButton = 4,   // small button that runs, with a drop-down menu
    LargeSubMenu = 5,  // large button opening a menu
};

class RibbonGroup : public QFrame {
    Q_OBJECT
public:
    RibbonGroup(const QString& caption, QWidget* parent = nullptr);

    QString caption() const;
    // Adds an item; kinds 3, 4 and 5 get an empty menu (button->menu()). The item's Tag is
    // kept as the button's "Tag" property.
    QToolButton* addItem(RibbonItemKind kind, const QString& caption, const QIcon& icon = {}, int tag = 0);
    QList<QToolButton*> items() const;

    // Shown as one drop-down button holding the items, or with its items laid out.
    void setCollapsed(bool collapsed);
    bool isCollapsed() const { return m_collapsed; }
    QToolButton* collapsedButton() const { return m_dropDown; }
    // The drop-down's menu, filled with the items (each action's "Tag" is its item's).
    QMenu* collapsedMenu();
    // Widths the group takes laid out and collapsed.
    int expandedWidth() const;
    int collapsedWidth() const;

private:
    void fillCollapsedMenu();

    QWidget* m_itemBox;
    QGridLayout* m_items;
    QLabel* m_caption;
    QToolButton* m_dropDown;
    int m_column = 0;
    int m_smallRow = 0;
    bool m_collapsed = false;
};

class RibbonTab : public QWidget {
    Q_OBJECT
public:
    explicit RibbonTab(QWidget* parent = nullptr);
    RibbonGroup* addGroup(const QString& caption);
    QList<RibbonGroup*> groups() const;

    // Collapses groups from the right until the row fits the width (all laid out when
    // it does).
    void fitWidth(int width);
    // Any width: groups collapse rather than widen the window.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    QHBoxLayout* m_row;
};

class RibbonBar : public QWidget {
    Q_OBJECT
public:
    explicit RibbonBar(QWidget* parent = nullptr, const QString& name = {});

    // Tabs, each with a Tag (the module id).
    RibbonTab* addTab(const QString& caption, int tag = 0);
    int tabCount() const;
    RibbonTab* tab(int i) const;
    QString tabCaption(int i) const;
    int tabTag(int i) const;
    int currentIndex() const;
    void setCurrentIndex(int i);
    int indexOfTag(int tag) const;
    // Removes every tab (the quick-access bar and the application menu stay).
    void clearTabs();

    // Shows or hides the groups under the tabs (hidden before sign-in, display state 2).
    void setTabGroupsVisible(bool visible);
    bool tabGroupsVisible() const { return m_groupsVisible; }

    // The quick-access bar (never removed by a menu rebuild).
    QToolBar* quickAccessBar() const { return m_quick; }
    // The application button and its menu.
    QToolButton* applicationButton() const { return m_appButton; }
    QMenu* applicationMenu() const { return m_appMenu; }

    // Finds an item button by its Tag across all tabs, nullptr when none.
    QToolButton* findItem(int tag) const;

signals:
    // The user or code changed the active tab (disconnect to detach it while rebuilding).
    void tabChanged(int index);

private:
    QTabBar* m_tabs;
    QStackedWidget* m_pages;
    QToolBar* m_quick;
    QToolButton* m_appButton;
    QMenu* m_appMenu;
    bool m_groupsVisible = true;
};
