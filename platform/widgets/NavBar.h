#pragma once
// A navigation bar: captioned groups, one under the other, each listing the items
// linked into it (caption, tag, small and large image). A click on an item emits
// itemClicked; each item can carry its own look (selected item) and a look while
// the pointer is over it. The bar scrolls when its groups do not fit.
#include <QColor>
#include <QFont>
#include <QList>
#include <QPointer>
#include <QScrollArea>
#include <QString>
#include <QStringList>
#include <QToolButton>

class ImageList;
class QVBoxLayout;
struct CellStyle;

class NavBarItem : public QToolButton {
    Q_OBJECT
public:
    NavBarItem(const QString& caption, int tag, QWidget* parent = nullptr);

    // The whole caption; a caption wider than the bar is shown cut with "…" and
    // whole in the item's tool tip.
    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    int Tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    int SmallImageIndex() const { return m_small; }
    int LargeImageIndex() const { return m_large; }
    void setImageIndexes(int small, int large);

    // The item's own look (null: the bar's); applied at once.
    const CellStyle* ItemStyle() const { return m_style; }
    void setItemStyle(const CellStyle* style);
    // The look while the pointer is over the item (null: the item's own).
    const CellStyle* HotTrackedStyle() const { return m_hotStyle; }
    void setHotTrackedStyle(const CellStyle* style) { m_hotStyle = style; }

    class NavBarGroup* group() const { return m_group; }

    QSize minimumSizeHint() const override;

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    friend class NavBar;
    void applyStyle(const CellStyle* style);
    void refreshIcon();
    void fitCaption();

    QString m_caption;
    int m_tag = 0;
    int m_small = -1;
    int m_large = -1;
    const CellStyle* m_style = nullptr;
    const CellStyle* m_hotStyle = nullptr;
    QPointer<class NavBarGroup> m_group;
    QPointer<class NavBar> m_bar;
};

class NavBarGroup : public QWidget {
    Q_OBJECT
public:
    NavBarGroup(const QString& caption, QWidget* parent = nullptr);

    QString Caption() const;
    // Items linked into the group, in link order.
    QList<NavBarItem*> items() const;
    // Collapsed groups hide their items; the header toggles it and its arrow
    // points down while the group is open, right while it is closed.
    bool Expanded() const { return m_expanded; }
    void setExpanded(bool on);

private:
    friend class NavBar;
    QToolButton* m_header;
    QWidget* m_body;
    QVBoxLayout* m_bodyLayout;
    QList<QPointer<NavBarItem>> m_items;
    bool m_expanded = true;
};

class NavBar : public QScrollArea {
    Q_OBJECT
public:
    explicit NavBar(QWidget* parent = nullptr, const QString& name = {});

    // Images of the items: small ones when set, else none.
    void setImages(ImageList* small, ImageList* large = nullptr);
    // Background of the bar (a vertical gradient when the colours differ).
    void setBackground(const QColor& top, const QColor& bottom);
    // Background of every group's items, groups added later included (the same way).
    void setGroupBackground(const QColor& top, const QColor& bottom);
    // Font of group headers and items.
    void setBarFont(const QFont& font);

    NavBarGroup* addGroup(const QString& caption);
    // A new item, not shown until it is linked into a group.
    NavBarItem* addItem(const QString& caption, int tag, int smallImage = -1, int largeImage = -1);
    void linkItem(NavBarGroup* group, NavBarItem* item);
    // Removes every group and item.
    void clear();

    int groupCount() const { return int(m_groups.size()); }
    NavBarGroup* group(int i) const { return m_groups.value(i); }
    QStringList groupCaptions() const;
    int itemCount() const { return int(m_items.size()); }
    NavBarItem* item(int i) const { return m_items.value(i); }
    // The first item with that tag, nullptr when none.
    NavBarItem* findItem(int tag) const;

signals:
    void itemClicked(NavBarItem* item);

private:
    friend class NavBarItem;
    QWidget* m_content;
    QVBoxLayout* m_layout;
    QList<QPointer<NavBarGroup>> m_groups;
    QList<QPointer<NavBarItem>> m_items;
    QPointer<ImageList> m_small;
    QPointer<ImageList> m_large;
    QFont m_font;
    bool m_hasFont = false;
    QColor m_groupTop;
    QColor m_groupBottom;
};
