#pragma once
// Page control with tab sheets: a QTabWidget whose pages are TabSheets (caption, Tag,
// tab visibility). Also the routine that brings to the front every page on a
// control's parent chain, so that the control can be focused.
#include <QTabWidget>
#include <QWidget>
#include <functional>

class QTabBar;
struct GridDragData;

class TabSheet : public QWidget {
    Q_OBJECT
public:
    explicit TabSheet(const QString& name = {}, const QString& caption = {}, QWidget* parent = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    int Tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    // TabVisible: the sheet's tab is shown (a hidden sheet cannot be activated by the user).
    bool TabVisible() const { return m_tabVisible; }
    void setTabVisible(bool visible);

    class PageControl* pageControl() const;

private:
    QString m_caption;
    int m_tag = 0;
    bool m_tabVisible = true;
};

class PageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget* parent = nullptr, const QString& name = {});

    // Appends a new sheet (owned by the control).
    TabSheet* addSheet(const QString& name, const QString& caption);
    // Appends an existing widget as a page.
    int addPage(QWidget* page, const QString& caption);

    int PageCount() const { return count(); }
    QWidget* Pages(int i) const { return widget(i); }
    QWidget* ActivePage() const { return currentWidget(); }
    void setActivePage(QWidget* page) { setCurrentWidget(page); }
    int ActivePageIndex() const { return currentIndex(); }

    // Tag of a page: a TabSheet's Tag, or the "Tag" property of another widget.
    int pageTag(int i) const;
    void setPageTag(int i, int tag);
    // Index of the first page with that tag, -1 when none.
    int indexOfTag(int tag) const;

    // Shows or hides the row of tabs (the pages stay).
    void setTabsVisible(bool visible);
    bool tabsVisible() const;

    // Grid rows dropped on a tab (its page is brought forward first, unless
    // DropBringsPageForward is off).
    std::function<void(int tab, const GridDragData& rows)> OnDropRowsOnTab;
    // Which tabs take dropped rows (not set: every visible, enabled tab).
    std::function<bool(int tab)> AcceptDropOnTab;
    // Off: a drag over a tab leaves the current page as it is (tabs that filter a list).
    bool DropBringsPageForward = true;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Makes every page on the parent chain of `control` the current page of its page
// control (tab widget, stacked widget or tool box), from the outermost down.
void activateParentPages(QWidget* control);
