#include "platform/widgets/Skins.h"

#include "platform/widgets/ImageList.h"

#include <QApplication>
#include <QCoreApplication>
#include <QResource>
#include <QGuiApplication>
#include <QIcon>
#include <QEvent>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

QString g_current;
QString g_nativeStyle;

QPalette bluePalette()
{
    QPalette p;
    const QColor window(0xDF, 0xE9, 0xF5);
    const QColor text(0x1E, 0x39, 0x5B);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, QColor(48, 48, 48));
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(0xF4, 0xF8, 0xFC));
    p.setColor(QPalette::Text, QColor(32, 32, 32));
    p.setColor(QPalette::Button, QColor(0xE7, 0xEF, 0xF9));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, QColor(0x3D, 0x7B, 0xC8));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
    p.setColor(QPalette::ToolTipText, Qt::black);
    p.setColor(QPalette::Link, QColor(17, 85, 204));
    p.setColor(QPalette::Mid, QColor(0xA5, 0xBF, 0xE1));
    p.setColor(QPalette::Dark, QColor(0x8D, 0xA9, 0xCF));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(96, 96, 96));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    p.setColor(QPalette::Disabled, QPalette::Base, QColor(0xF2, 0xF4, 0xF7));
    return p;
}

// The skin's look is drawn by a proxy of Fusion rather than by a style sheet: a sheet
// puts every widget of the program through rule matching when it is polished, which
// made the sign-in page alone a third slower to come up. The colours are the skin's.
struct TabLook {
    QColor top, bottom, text, border, pane;
    int padX, padY, gap, radius;
};
const TabLook kBlueTabs{QColor(0xF2, 0xF6, 0xFB), QColor(0xD9, 0xE5, 0xF4), QColor(0x1E, 0x39, 0x5B),
                        QColor(0xA5, 0xBF, 0xE1), QColor(0xA5, 0xBF, 0xE1), 12, 4, 1, 0};
const TabLook kMainTabs{QColor(0xE9, 0xF0, 0xF9), QColor(0xC9, 0xD9, 0xEE), QColor(0x15, 0x42, 0x8B),
                        QColor(0x8D, 0xA9, 0xCF), QColor(0x8D, 0xA9, 0xCF), 14, 5, 2, 3};
const char* const kSkinProperty = "quorlaSkin";

QLinearGradient vertical(const QRect& r, const QColor& top, const QColor& bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

class SkinStyle : public QProxyStyle {
public:
    SkinStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
        setObjectName(QStringLiteral("Office2010Blue"));
    }

    // The tabs of a page control take the look of the nearest skin given to it or to a
    // widget holding it (the main page control's own look).
    static const TabLook& tabsOf(const QWidget* w)
    {
        for (; w; w = w->parentWidget()) {
            const QVariant v = w->property(kSkinProperty);
            if (v.isValid())
                return v.toString() == QLatin1String("Office2010BlueMain") ? kMainTabs : kBlueTabs;
        }
        return kBlueTabs;
    }

    void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p, const QWidget* w) const override
    {
        switch (pe) {
        case PE_PanelButtonTool: {
            const bool on = opt->state & (State_Sunken | State_On);
            const bool hover = (opt->state & State_MouseOver) && (opt->state & State_Enabled);
            if (!on && !hover)
                return;
            p->save();
            p->setRenderHint(QPainter::Antialiasing);
            p->setPen(on ? QColor(0xC2, 0xA1, 0x4E) : QColor(0xE3, 0xC0, 0x6B));
            p->setBrush(on ? QColor(0xFF, 0xD5, 0x7A) : QColor(0xFF, 0xE8, 0xA6));
            p->drawRoundedRect(QRectF(opt->rect).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
            p->restore();
            return;
        }
        case PE_FrameTabWidget: {
            const TabLook& t = tabsOf(w);
            p->save();
            p->fillRect(opt->rect, Qt::white);
            p->setPen(t.pane);
            p->drawRect(opt->rect.adjusted(0, 0, -1, -1));
            p->restore();
            return;
        }
        case PE_PanelLineEdit:
            if (const auto* f = qstyleoption_cast<const QStyleOptionFrame*>(opt)) {
                p->fillRect(opt->rect, (opt->state & State_Enabled) ? QColor(Qt::white) : QColor(0xF2, 0xF4, 0xF7));
                if (f->lineWidth > 0)
                    proxy()->drawPrimitive(PE_FrameLineEdit, opt, p, w);
                return;
            }
            break;
        case PE_FrameLineEdit:
            p->save();
            p->setPen((opt->state & State_HasFocus) ? QColor(0xE3, 0xB3, 0x4C) : QColor(0xA5, 0xBF, 0xE1));
            p->setBrush(Qt::NoBrush);
            p->drawRect(opt->rect.adjusted(0, 0, -1, -1));
            p->restore();
            return;
        case PE_FrameGroupBox:
            p->save();
            p->setRenderHint(QPainter::Antialiasing);
            p->setPen(QColor(0xA5, 0xBF, 0xE1));
            p->setBrush(Qt::NoBrush);
            p->drawRoundedRect(QRectF(opt->rect).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
            p->restore();
            return;
        default:
            break;
        }
        QProxyStyle::drawPrimitive(pe, opt, p, w);
    }

    void drawControl(ControlElement ce, const QStyleOption* opt, QPainter* p, const QWidget* w) const override
    {
        switch (ce) {
        case CE_HeaderSection: {
            const QRect r = opt->rect;
            p->save();
            p->fillRect(r, vertical(r, QColor(0xF7, 0xFA, 0xFD), QColor(0xDC, 0xE7, 0xF5)));
            p->setPen(QColor(0xB6, 0xCB, 0xE6));
            p->drawLine(r.topRight(), r.bottomRight());
            p->setPen(QColor(0xA5, 0xBF, 0xE1));
            p->drawLine(r.bottomLeft(), r.bottomRight());
            p->restore();
            return;
        }
        case CE_TabBarTabShape:
            if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(opt);
                tab && (tab->shape == QTabBar::RoundedNorth || tab->shape == QTabBar::TriangularNorth)) {
                const TabLook& t = tabsOf(w);
                QRect r = opt->rect.adjusted(0, 0, -t.gap, 0);
                const bool selected = opt->state & State_Selected;
                if (!selected)
                    r.setTop(r.top() + 2);
                const bool hover = !selected && (opt->state & State_MouseOver);
                p->save();
                p->setRenderHint(QPainter::Antialiasing, t.radius > 0);
                QPainterPath path;
                const QRectF f = QRectF(r).adjusted(0.5, 0.5, -0.5, 0.5);
                path.moveTo(f.bottomLeft());
                path.lineTo(f.left(), f.top() + t.radius);
                if (t.radius > 0)
                    path.quadTo(f.topLeft(), QPointF(f.left() + t.radius, f.top()));
                path.lineTo(f.right() - t.radius, f.top());
                if (t.radius > 0)
                    path.quadTo(f.topRight(), QPointF(f.right(), f.top() + t.radius));
                path.lineTo(f.bottomRight());
                p->fillPath(path, selected ? QBrush(Qt::white)
                                           : hover ? QBrush(QColor(0xFF, 0xF1, 0xC5)) : QBrush(vertical(r, t.top, t.bottom)));
                p->setPen(t.border);
                p->drawPath(path);
                p->restore();
                return;
            }
            break;
        case CE_TabBarTabLabel:
            if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(opt)) {
                QStyleOptionTab own(*tab);
                if (opt->state & State_Enabled)
                    own.palette.setColor(QPalette::WindowText, tabsOf(w).text);
                QProxyStyle::drawControl(ce, &own, p, w);
                return;
            }
            break;
        case CE_ToolBar: {
            const QRect r = opt->rect;
            p->save();
            p->fillRect(r, vertical(r, QColor(0xF5, 0xF8, 0xFC), QColor(0xDD, 0xE8, 0xF5)));
            p->setPen(QColor(0xA5, 0xBF, 0xE1));
            p->drawLine(r.bottomLeft(), r.bottomRight());
            p->restore();
            return;
        }
        case CE_ToolButtonLabel:
            if (const auto* b = qstyleoption_cast<const QStyleOptionToolButton*>(opt); b && !(opt->state & State_Enabled)) {
                QStyleOptionToolButton own(*b);
                own.palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x9A, 0xA6, 0xB5));
                QProxyStyle::drawControl(ce, &own, p, w);
                return;
            }
            break;
        default:
            break;
        }
        QProxyStyle::drawControl(ce, opt, p, w);
    }

    QSize sizeFromContents(ContentsType ct, const QStyleOption* opt, const QSize& size, const QWidget* w) const override
    {
        QSize s = QProxyStyle::sizeFromContents(ct, opt, size, w);
        if (ct == CT_TabBarTab) {
            const TabLook& t = tabsOf(w);
            const QFontMetrics fm = w ? w->fontMetrics() : opt->fontMetrics;
            s.setHeight(std::max(s.height(), fm.height() + 2 * t.padY + 2));
            s.setWidth(s.width() + t.gap);
        }
        return s;
    }

    int pixelMetric(PixelMetric pm, const QStyleOption* opt, const QWidget* w) const override
    {
        if (pm == PM_ToolBarItemSpacing)
            return 2;
        if (pm == PM_TabBarTabHSpace)
            return 2 * tabsOf(w).padX;
        return QProxyStyle::pixelMetric(pm, opt, w);
    }

    // A tool bar's overflow arrow: the pictures Qt's own style gives it, read without asking
    // the image plug-ins about them (every tool bar asks for the arrow when it is made, and
    // asking loads each plug-in installed).
    QIcon standardIcon(StandardPixmap sp, const QStyleOption* opt, const QWidget* w) const override
    {
        if (sp == SP_ToolBarHorizontalExtensionButton || sp == SP_ToolBarVerticalExtensionButton) {
            const bool rtl = opt ? opt->direction == Qt::RightToLeft
                                 : QGuiApplication::layoutDirection() == Qt::RightToLeft;
            const QString prefix = sp == SP_ToolBarVerticalExtensionButton ? QStringLiteral("toolbar-ext-v-")
                                   : rtl                                   ? QStringLiteral("toolbar-ext-h-rtl-")
                                                                           : QStringLiteral("toolbar-ext-h-");
            if (QIcon icon = bundledIcon(prefix); !icon.isNull())
                return icon;
        }
        return QProxyStyle::standardIcon(sp, opt, w);
    }

    // Every size "<prefix><size>.png" of the pictures Qt's styles bring with them, smallest
    // first as Qt adds them.
    static QIcon bundledIcon(const QString& prefix)
    {
        static const QString folder = QStringLiteral(":/qt-project.org/styles/commonstyle/images/");
        // The names straight from the resource tree (a directory listing would make a file
        // information of each of its pictures).
        struct ResourceFolder : QResource {
            using QResource::children;
            using QResource::QResource;
        };
        std::vector<std::pair<int, QString>> sizes;
        for (const QString& name : ResourceFolder(folder).children()) {
            if (!name.startsWith(prefix) || !name.endsWith(QLatin1String(".png")))
                continue;
            bool ok = false;
            const int size = name.mid(prefix.size(), name.size() - prefix.size() - 4).toInt(&ok);
            if (ok && size > 0)
                sizes.emplace_back(size, name);
        }
        std::sort(sizes.begin(), sizes.end());
        QIcon icon;
        for (const auto& [size, name] : sizes)
            if (const QImage image = ImageList::readImage(folder + name); !image.isNull())
                icon.addPixmap(QPixmap::fromImage(image));
        return icon;
    }

    int styleHint(StyleHint sh, const QStyleOption* opt, const QWidget* w, QStyleHintReturn* ret) const override
    {
        if (sh == SH_Table_GridLineColor)
            return int(qRgb(0xD5, 0xE0, 0xEF));
        return QProxyStyle::styleHint(sh, opt, w, ret);
    }
};

} // namespace

namespace Skins {

bool isKnown(const QString& skinName)
{
    return skinName == QLatin1String("Office2010Blue") || skinName == QLatin1String("Office2010BlueMain");
}

void ChangeSkin(const QString& skinName)
{
    auto* app = qobject_cast<QApplication*>(QApplication::instance());
    if (!app)
        return;
    if (g_nativeStyle.isEmpty() && QApplication::style())
        g_nativeStyle = QApplication::style()->name();
    if (skinName.isEmpty()) {
        if (!g_nativeStyle.isEmpty())
            QApplication::setStyle(QStyleFactory::create(g_nativeStyle));
        QApplication::setPalette(QApplication::style()->standardPalette());
        g_current.clear();
        return;
    }
    if (!isKnown(skinName))
        return;
    if (!dynamic_cast<SkinStyle*>(QApplication::style()))
        QApplication::setStyle(new SkinStyle);
    QApplication::setPalette(bluePalette());
    g_current = skinName;
}

void applyTo(QWidget* widget, const QString& skinName)
{
    if (!widget)
        return;
    if (skinName.isEmpty()) {
        widget->setProperty(kSkinProperty, QVariant());
        widget->update();
        return;
    }
    if (!isKnown(skinName))
        return;
    widget->setPalette(bluePalette());
    widget->setProperty(kSkinProperty, skinName);
    // Tab sizes depend on the look: the page control lays its tabs out again.
    for (QTabBar* bar : widget->findChildren<QTabBar*>()) {
        QEvent changed(QEvent::StyleChange);
        QCoreApplication::sendEvent(bar, &changed);
    }
    widget->update();
}

QString skinOf(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget())
        if (const QVariant v = widget->property(kSkinProperty); v.isValid())
            return v.toString();
    return {};
}

QString currentSkin()
{
    return g_current;
}

} // namespace Skins
