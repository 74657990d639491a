#pragma once
// The lines an editor keeps in a grid of its own (a template's accounts, an entity's
// services): the delete key on the grid removes the focused line, unasked, while the
// grid is enabled.
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Guarded.h"
#include "platform/widgets/GridView.h"

#include <QShortcut>

inline void deleteRowsWithKey(GridView* AGrid, TClientDataSet* ARows, QObject* AContext)
{
    auto* key = new QShortcut(QKeySequence(Qt::Key_Delete), AGrid, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    QObject::connect(key, &QShortcut::activated, AContext, guardedSlot([AGrid, ARows] {
                         if (AGrid->isEnabled() && ARows->Active() && !ARows->IsEmpty())
                             ARows->Delete();
                     }));
}
