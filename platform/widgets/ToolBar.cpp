#include "platform/widgets/ToolBar.h"

#include "platform/widgets/ImageList.h"

#include <QToolButton>

ToolBar::ToolBar(QWidget* parent, const QString& name) : QToolBar(parent)
{
    setObjectName(name);
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(16, 16));
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QToolButton* ToolBar::addActionButton(QAction* action, int imageIndex)
{
    if (m_images && imageIndex >= 0)
        action->setIcon(m_images->icon(imageIndex));
    addAction(action);
    return qobject_cast<QToolButton*>(widgetForAction(action));
}

void ToolBar::setWidgetVisible(QWidget* widget, bool visible)
{
    for (QAction* a : actions())
        if (widgetForAction(a) == widget) {
            a->setVisible(visible);
            return;
        }
    if (widget)
        widget->setVisible(visible);
}
