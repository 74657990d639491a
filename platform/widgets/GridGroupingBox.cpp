#include "platform/widgets/GridGroupingBox.h"

#include "platform/widgets/GridView.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QPointer>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

QString shownCaption(const GridColumn* c)
{
    return c->Caption().trimmed().isEmpty() ? c->FieldName() : c->Caption().trimmed();
}

} // namespace

GridGroupingBox::GridGroupingBox(GridView* grid, QWidget* parent, const QString& name) : QWidget(parent), m_grid(grid)
{
    setObjectName(name);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    m_groups = new QHBoxLayout;
    m_groups->setSpacing(2);
    row->addLayout(m_groups);
    m_hint = new QLabel(QStringLiteral("Elija una columna para agrupar por ella"), this);
    m_hint->setEnabled(false);
    row->addWidget(m_hint);
    row->addStretch(1);
    auto* caption = new QLabel(QStringLiteral("Agrupar por :"), this);
    row->addWidget(caption);
    m_list = new QComboBox(this);
    m_list->setObjectName(objectName() + QStringLiteral("Columna"));
    m_list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    caption->setBuddy(m_list);
    row->addWidget(m_list);
    QPointer<GridGroupingBox> self(this);
    connect(m_list, &QComboBox::activated, this, [self](int index) {
        if (self && index > 0)
            self->groupBy(self->m_list->itemData(index).toString());
    });
    refresh();
}

void GridGroupingBox::showEvent(QShowEvent* event)
{
    refresh();
    QWidget::showEvent(event);
}

void GridGroupingBox::refresh()
{
    // A button may be the one being clicked: it goes once its click is over.
    while (QLayoutItem* item = m_groups->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            w->setObjectName(QString());
            w->deleteLater();
        }
        delete item;
    }
    const std::vector<GridColumn*> groups = m_grid ? m_grid->groupColumns() : std::vector<GridColumn*>();
    for (GridColumn* c : groups) {
        auto* button = new QToolButton(this);
        button->setObjectName(objectName() + QStringLiteral("_") + c->objectName());
        button->setText(shownCaption(c) + QStringLiteral("  ×"));
        button->setToolTip(QStringLiteral("Quitar de la agrupación"));
        const QString column = c->objectName();
        QPointer<GridGroupingBox> self(this);
        connect(button, &QToolButton::clicked, this, [self, column] {
            if (self)
                self->ungroup(column);
        });
        m_groups->addWidget(button);
    }
    m_hint->setVisible(groups.empty());
    const QSignalBlocker block(m_list);
    m_list->clear();
    m_list->addItem(QString(), QString());
    if (!m_grid)
        return;
    for (GridColumn* c : m_grid->visibleColumns())
        if (c->GroupIndex() < 0)
            m_list->addItem(shownCaption(c), c->objectName());
    m_list->setCurrentIndex(0);
}

bool GridGroupingBox::groupBy(const QString& columnName)
{
    GridColumn* c = m_grid ? m_grid->columnByName(columnName) : nullptr;
    if (!c || c->GroupIndex() >= 0 || !c->Visible())
        return false;
    c->setGroupIndex(int(m_grid->groupColumns().size()));
    refresh();
    return true;
}

void GridGroupingBox::ungroup(const QString& columnName)
{
    GridColumn* c = m_grid ? m_grid->columnByName(columnName) : nullptr;
    if (!c || c->GroupIndex() < 0)
        return;
    c->setGroupIndex(-1);
    int next = 0;
    for (GridColumn* g : m_grid->groupColumns())
        g->setGroupIndex(next++);
    refresh();
}
