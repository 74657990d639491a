#include "payroll/payrollrun/LiquidationGrid.h"

#include "framework/formfoundation/FormHelpers.h"
#include "payroll/payrollrun/LiquidationDetailPanel.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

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

QList<Column> withLiquidationColumns(const QList<Column>& ALeading)
{
    QList<Column> out = ALeading;
    out << Column{"DiasTrab", "Dias Trab", Column::Text} << Column{"Salario", "Sueldo Mensual", Column::Money}
        << Column{"Devengados", "Total Devengado", Column::Total} << Column{"Descuentos", "Total Descuento", Column::Total}
        << Column{"NetoPagar", "Neto a Pagar", Column::Total} << Column{"CodigoCar", "Cargo", Column::Text}
        << Column{"NombreCar", "Descripción del Cargo", Column::Text} << Column{"CodigoProy", "C.Costo", Column::Text}
        << Column{"NombreProy", "Centro de Costo", Column::Text};
    return out;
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

RowActions addRowActions(ActionList& AList, QWidget* AOwner, std::function<bool()> AHasRow, std::function<void()> AImprimir,
                         std::function<void()> ADetalle)
{
    using FormHelpers::addAction;
    RowActions out;
    out.imprimir = addAction(AList, AOwner, QStringLiteral("acImprimir"), QStringLiteral("Imprimir Desprendible"),
                             QStringLiteral("print"));
    out.imprimir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    out.imprimir->setExecuteHandler([AImprimir](Action&) { AImprimir(); });
    out.detalle = addAction(AList, AOwner, QStringLiteral("acDetalle"), QStringLiteral("Ver Liquidación"), QStringLiteral("detail"));
    out.detalle->setHint(QStringLiteral("Ver detalle de la Liquidación"));
    out.detalle->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    out.detalle->setExecuteHandler([ADetalle](Action&) { ADetalle(); });
    for (Action* a : {out.imprimir, out.detalle})
        a->setUpdateHandler([AHasRow](Action& self) { self.setEnabled(AHasRow()); });
    return out;
}

Split addGridAndDetail(QWidget* AOwner, QVBoxLayout* ALayout, ActionList& AActions, Action& ADetalle, TDataSource* ATotals,
                       const GridSpec& AGrid)
{
    Split out;
    out.splitter = new QSplitter(Qt::Vertical, AOwner);
    out.splitter->setObjectName(QStringLiteral("spDetalle"));
    ALayout->addWidget(out.splitter, 1);
    out.grid = new GridView(out.splitter, QStringLiteral("tvDatos"));
    addColumns(*out.grid, AGrid.columns);
    out.grid->columnByName(QStringLiteral("tvDatos") + QLatin1String(AGrid.countField))->FooterSummary = {
        SummaryKind::Count, QString::fromUtf8(AGrid.countFormat)};
    out.grid->setFooterVisible(true);
    out.grid->OnDblClick = [detalle = &ADetalle] {
        detalle->update();
        if (detalle->isEnabled())
            detalle->execute();
    };
    QObject::connect(out.grid, &GridView::focusedRecordChanged, AOwner, [actions = &AActions] { actions->updateNow(); });
    out.detail = new LiquidationDetailPanel(out.splitter, ATotals);
    out.splitter->setStretchFactor(0, 3);
    out.splitter->setStretchFactor(1, 2);
    out.splitter->setCollapsible(0, false);
    return out;
}

void reload(GridView& AGrid, TDataSource& ASource, TClientDataSet& ARows, LiquidationDetailPanel& ADetail,
            ActionList& AActions, const std::function<void()>& ALoad)
{
    AGrid.setDataSource(nullptr);
    ASource.SetDataSet(nullptr);
    ARows.AfterScroll = nullptr;
    struct Reattach {
        GridView& grid;
        TDataSource& source;
        TClientDataSet& rows;
        LiquidationDetailPanel& detail;
        ActionList& actions;
        ~Reattach()
        {
            source.SetDataSet(&rows);
            grid.setDataSource(&source);
            rows.AfterScroll = [panel = &detail](TClientDataSet&) { panel->ownerRowChanged(); };
            actions.updateNow();
        }
    } reattach{AGrid, ASource, ARows, ADetail, AActions};
    ALoad();
}

} // namespace LiquidationGrid
