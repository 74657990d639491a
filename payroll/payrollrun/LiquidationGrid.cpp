#include "payroll/payrollrun/LiquidationGrid.h"

#include "platform/widgets/GridView.h"

#include <QHBoxLayout>
#include <QLabel>

namespace LiquidationGrid {

void addColumns(GridView& AGrid, const QList<Column>& AColumns)
{
    static const QString kMoney = QStringLiteral("#,##0;-#,##0;#");
    static const QString kTotalSum = QStringLiteral("#,##0.00;-#,##0.00;#");
    for (const Column& c : AColumns) {
        GridColumn* col = AGrid.addColumn(QStringLiteral("tvDatos") + QLatin1String(c.field), QLatin1String(c.field),
                                          QString::fromUtf8(c.caption));
        if (c.kind == Column::Text)
            continue;
        col->Kind = GridCellKind::Currency;
        col->DisplayFormat = kMoney;
        col->Alignment = Qt::AlignRight | Qt::AlignVCenter;
        col->HeaderAlignment = Qt::AlignRight | Qt::AlignVCenter;
        if (c.kind == Column::Total)
            col->FooterSummary = {SummaryKind::Sum, kTotalSum};
    }
}

QLabel* addHeaderValue(QWidget* AParent, QHBoxLayout* ARow, const char* ACaption, const char* AName)
{
    ARow->addWidget(new QLabel(QString::fromUtf8(ACaption), AParent));
    auto* value = new QLabel(AParent);
    value->setObjectName(QLatin1String(AName));
    QFont bold = value->font();
    bold.setBold(true);
    value->setFont(bold);
    ARow->addWidget(value, 1);
    return value;
}

} // namespace LiquidationGrid
