#include "platform/widgets/NavBar.h"

#include "platform/widgets/CellStyle.h"
#include "platform/widgets/ImageList.h"

#include <QEnterEvent>
#include <QEvent>
#include <QLinearGradient>
#include <QPalette>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A plain colour, or a vertical gradient from top to bottom when they differ.
void fillBackground(QWidget* w, const QColor& top, const QColor& bottom)
{
    QPalette pal = w->palette();
    if (top == bottom) {
        pal.setColor(QPalette::Window, top);
    } else {
        QLinearGradient g(0, 0, 0, 1);
        g.setCoordinateMode(QGradient::ObjectMode);
        g.setColorAt(0, top);
        g.setColorAt(1, bottom);
        pal.setBrush(QPalette::Window, QBrush(g));
    }
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

}  // namespace

// ---------------------------------------------------------------- item

NavBarItem::NavBarItem(const QString& caption, int tag, QWidget* parent) : QToolButton(parent), m_tag(tag)
{
    m_caption = caption;
    setText(caption);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setAutoRaise(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void NavBarItem::setCaption(const QString& caption)
{
    m_caption = caption;
    fitCaption();
}

QSize NavBarItem::minimumSizeHint() const
{
    // Room for the picture and a few letters: longer captions are cut to the bar.
    const QSize full = QToolButton::minimumSizeHint();
    const int pic = icon().isNull() ? 0 : iconSize().width() + 4;
    return {std::min(full.width(), pic + fontMetrics().horizontalAdvance(QStringLiteral("MMMM…")) + 12), full.height()};
}

void NavBarItem::resizeEvent(QResizeEvent* e)
{
    QToolButton::resizeEvent(e);
    fitCaption();
}

void NavBarItem::changeEvent(QEvent* e)
{
    QToolButton::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        fitCaption();
}

void NavBarItem::fitCaption()
{
    const int pic = icon().isNull() ? 0 : iconSize().width() + 4;
    // The button's frame and the gap its style leaves around the text.
    const int room = width() - pic - 12;
    const QString shown =
        room > 0 ? fontMetrics().elidedText(m_caption, Qt::ElideRight, room) : m_caption;
    if (shown != text())
        setText(shown);
    setToolTip(shown == m_caption ? QString() : m_caption);
}

void NavBarItem::setImageIndexes(int small, int large)
{
    m_small = small;
    m_large = large;
    refreshIcon();
}

void NavBarItem::refreshIcon()
{
    ImageList* images = m_bar ? m_bar->m_small.data() : nullptr;
    if (images && m_small >= 0 && m_small < images->count()) {
        setIcon(images->icon(m_small));
        setIconSize(QSize(images->imageSize(), images->imageSize()));
    } else {
        setIcon(QIcon());
    }
}

void NavBarItem::setItemStyle(const CellStyle* style)
{
    m_style = style;
    applyStyle(style);
}

void NavBarItem::applyStyle(const CellStyle* style)
{
    QFont f = m_bar && m_bar->m_hasFont ? m_bar->m_font : QFont();
    QPalette pal;
    if (style) {
        if (style->HasFont)
            f = style->Font;
        if (style->TextColor.isValid())
            pal.setColor(QPalette::ButtonText, style->TextColor);
        if (style->Color.isValid()) {
            pal.setColor(QPalette::Button, style->Color);
            setAutoFillBackground(true);
        }
    }
    setFont(f);
    setPalette(pal);
}

void NavBarItem::enterEvent(QEnterEvent* e)
{
    QToolButton::enterEvent(e);
    if (m_hotStyle)
        applyStyle(m_hotStyle);
}

void NavBarItem::leaveEvent(QEvent* e)
{
    QToolButton::leaveEvent(e);
    if (m_hotStyle)
        applyStyle(m_style);
}

// ---------------------------------------------------------------- group

NavBarGroup::NavBarGroup(const QString& caption, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->setSpacing(0);
    m_header = new QToolButton(this);
    m_header->setObjectName(QStringLiteral("nbGroupHeader"));
    m_header->setText(caption);
    m_header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_header->setArrowType(Qt::DownArrow);
    m_header->setAutoRaise(true);
    m_header->setFocusPolicy(Qt::NoFocus);
    QFont bold = m_header->font();
    bold.setBold(true);
    m_header->setFont(bold);
    connect(m_header, &QToolButton::clicked, this, [this] { setExpanded(!m_expanded); });
    layout->addWidget(m_header);
    m_body = new QWidget(this);
    m_body->setObjectName(QStringLiteral("nbGroupBody"));
    m_bodyLayout = new QVBoxLayout(m_body);
    m_bodyLayout->setContentsMargins(8, 2, 2, 2);
    m_bodyLayout->setSpacing(1);
    layout->addWidget(m_body);
}

QString NavBarGroup::Caption() const
{
    return m_header->text();
}

QList<NavBarItem*> NavBarGroup::items() const
{
    QList<NavBarItem*> out;
    for (const QPointer<NavBarItem>& i : m_items)
        if (i)
            out << i.data();
    return out;
}

void NavBarGroup::setExpanded(bool on)
{
    m_expanded = on;
    m_body->setVisible(on);
    m_header->setArrowType(on ? Qt::DownArrow : Qt::RightArrow);
}

// ---------------------------------------------------------------- bar

NavBar::NavBar(QWidget* parent, const QString& name) : QScrollArea(parent)
{
    if (!name.isEmpty())
        setObjectName(name);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("nbContent"));
    m_layout = new QVBoxLayout(m_content);
    m_layout->setContentsMargins(2, 2, 2, 2);
    m_layout->setSpacing(2);
    m_layout->addStretch(1);
    setWidget(m_content);
    setMinimumWidth(160);
}

void NavBar::setImages(ImageList* small, ImageList* large)
{
    m_small = small;
    m_large = large;
    for (const QPointer<NavBarItem>& i : std::as_const(m_items))
        if (i)
            i->refreshIcon();
}

void NavBar::setBackground(const QColor& top, const QColor& bottom)
{
    fillBackground(m_content, top, bottom);
}

void NavBar::setGroupBackground(const QColor& top, const QColor& bottom)
{
    m_groupTop = top;
    m_groupBottom = bottom;
    for (const QPointer<NavBarGroup>& g : std::as_const(m_groups))
        if (g)
            fillBackground(g->m_body, top, bottom);
}

void NavBar::setBarFont(const QFont& font)
{
    m_font = font;
    m_hasFont = true;
    for (const QPointer<NavBarGroup>& g : std::as_const(m_groups))
        if (g) {
            QFont bold = font;
            bold.setBold(true);
            g->m_header->setFont(bold);
        }
    for (const QPointer<NavBarItem>& i : std::as_const(m_items))
        if (i)
            i->applyStyle(i->m_style);
}

NavBarGroup* NavBar::addGroup(const QString& caption)
{
    auto* g = new NavBarGroup(caption, m_content);
    g->setObjectName(QStringLiteral("nbGroup%1").arg(m_groups.size()));
    if (m_hasFont) {
        QFont bold = m_font;
        bold.setBold(true);
        g->m_header->setFont(bold);
    }
    if (m_groupTop.isValid())
        fillBackground(g->m_body, m_groupTop, m_groupBottom);
    // Before the closing stretch.
    m_layout->insertWidget(m_layout->count() - 1, g);
    m_groups.append(g);
    return g;
}

NavBarItem* NavBar::addItem(const QString& caption, int tag, int smallImage, int largeImage)
{
    auto* item = new NavBarItem(caption, tag, m_content);
    item->setObjectName(QStringLiteral("nbItem%1").arg(tag));
    item->m_bar = this;
    item->hide();
    item->setImageIndexes(smallImage, largeImage);
    item->applyStyle(nullptr);
    connect(item, &QToolButton::clicked, this, [this, p = QPointer<NavBarItem>(item)] {
        if (p)
            emit itemClicked(p.data());
    });
    m_items.append(item);
    return item;
}

void NavBar::linkItem(NavBarGroup* group, NavBarItem* item)
{
    if (!group || !item)
        return;
    item->setParent(group->m_body);
    group->m_bodyLayout->addWidget(item);
    group->m_items.append(item);
    item->m_group = group;
    item->show();
}

void NavBar::clear()
{
    for (const QPointer<NavBarItem>& i : std::as_const(m_items))
        delete i.data();
    for (const QPointer<NavBarGroup>& g : std::as_const(m_groups))
        delete g.data();
    m_items.clear();
    m_groups.clear();
}

QStringList NavBar::groupCaptions() const
{
    QStringList out;
    for (const QPointer<NavBarGroup>& g : m_groups)
        if (g)
            out << g->Caption();
    return out;
}

NavBarItem* NavBar::findItem(int tag) const
{
    for (const QPointer<NavBarItem>& i : m_items)
        if (i && i->Tag() == tag)
            return i.data();
    return nullptr;
}
