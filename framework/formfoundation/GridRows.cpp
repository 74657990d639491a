#include "framework/formfoundation/GridRows.h"

#include <QGridLayout>
#include <QList>

void openGridRow(QGridLayout& AGrid, int ARow)
{
    struct Placed {
        QLayoutItem* item;
        int row, column, rowSpan, columnSpan;
    };
    QList<Placed> placed;
    for (int i = AGrid.count() - 1; i >= 0; --i) {
        Placed p{};
        AGrid.getItemPosition(i, &p.row, &p.column, &p.rowSpan, &p.columnSpan);
        if (p.row < ARow)
            continue;
        p.item = AGrid.takeAt(i);
        placed.prepend(p);
    }
    for (int r = AGrid.rowCount() - 1; r >= ARow; --r) {
        AGrid.setRowStretch(r + 1, AGrid.rowStretch(r));
        AGrid.setRowStretch(r, 0);
    }
    for (const Placed& p : placed)
        AGrid.addItem(p.item, p.row + 1, p.column, p.rowSpan, p.columnSpan);
}
