#include "platform/widgets/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ScreenFit {

QMargins frameAllowance()
{
    return QMargins(8, 32, 8, 8);
}

QScreen* screenOf(const QWidget* w)
{
    if (w) {
        const QWidget* win = w->window();
        if (QScreen* s = QGuiApplication::screenAt(win->frameGeometry().center()))
            return s;
        if (QScreen* s = win->screen())
            return s;
    }
    return QGuiApplication::primaryScreen();
}

QRect usableArea(const QWidget* anchor)
{
    QScreen* s = screenOf(anchor);
    if (!s)
        return {};
    return s->availableGeometry().marginsRemoved(frameAllowance());
}

QRect centredInside(const QSize& size, const QRect& area)
{
    const QSize fitted = size.boundedTo(area.size());
    QRect r(QPoint(0, 0), fitted);
    r.moveCenter(area.center());
    return r;
}

void placeOnScreenOf(QWidget* window, const QWidget* anchor)
{
    const QRect area = usableArea(anchor);
    if (!window || area.isEmpty())
        return;
    const QRect r = centredInside(window->size().expandedTo(window->minimumSize()), area);
    window->resize(r.size());
    window->move(r.topLeft());
}

} // namespace ScreenFit
