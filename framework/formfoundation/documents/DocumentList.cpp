#include "framework/formfoundation/documents/DocumentList.h"

#include "platform/data/DataSource.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QItemSelectionModel>
#include <QMenu>
#include <QToolButton>

namespace DocumentList {

void enableWhen(Action* AAction, std::function<bool()> AWhen)
{
    AAction->setUpdateHandler(
        [when = std::move(AWhen)](Action& self) { self.setEnabled(self.hasExecuteHandler() && when()); });
}

QToolButton* addButton(ToolBar& ABar, QAction* AAction, QMenu* ADrop)
{
    QToolButton* b = ABar.addActionButton(AAction);
    b->setObjectName(QStringLiteral("bt") + AAction->objectName().mid(2));
    if (ADrop) {
        b->setMenu(ADrop);
        b->setPopupMode(QToolButton::MenuButtonPopup);
    }
    return b;
}

void selectFocusedRowOnly(GridView& AGrid)
{
    QItemSelectionModel* sel = AGrid.selectionModel();
    if (!sel)
        return;
    const QModelIndex current = AGrid.currentIndex();
    sel->clearSelection();
    if (current.isValid())
        sel->select(current, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

Reload::Reload(GridView& AGrid, TDataSource& ASource, TClientDataSet& ARows, ActionList& AActions)
    : FGrid(AGrid), FSource(ASource), FRows(ARows), FActions(AActions)
{
    FGrid.setUpdatesEnabled(false);
    FSource.SetDataSet(nullptr);
}

Reload::~Reload()
{
    FSource.SetDataSet(&FRows);
    FGrid.setDataSource(&FSource);
    FGrid.setUpdatesEnabled(true);
    if (afterwards)
        afterwards();
    FActions.updateNow();
}

} // namespace DocumentList
