#include "health/formengine/grids/FindingsGrid.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

namespace FindingsGrid {

namespace {
const QString kIndicador = QStringLiteral("Indicador");
const QString kResultado = QStringLiteral("Resultado");
const QString kNormal = QStringLiteral("SI");
const QString kAbnormal = QStringLiteral("NO");
} // namespace

QList<TFieldDef> fields()
{
    return {{QStringLiteral("Codigo"), ftString, 8},
            {QStringLiteral("Nombre"), ftString, 120},
            {kIndicador, ftString, 2},
            {kResultado, ftMemo}};
}

void startNormal(TClientDataSet& ADataSet)
{
    if (TField* f = ADataSet.FindField(kIndicador))
        f->SetValue(kNormal);
}

GridView* build(QWidget* AParent, const QString& AName, TDataSource* ASource, const QString& AItemCaption)
{
    auto* grid = new GridView(AParent, AName);
    grid->setDataSource(ASource);
    grid->setHeaderHeight(21);
    grid->CellHeightExtra += 10;
    GridColumn* nombre = grid->addColumn(QStringLiteral("colNombre"), QStringLiteral("Nombre"), AItemCaption, 260);
    nombre->Options.Editing = false;
    const int band = grid->addBand(QStringLiteral("Normal"));
    GridColumn* si = grid->addColumn(QStringLiteral("colSI"), kIndicador, kNormal, 40);
    GridColumn* no = grid->addColumn(QStringLiteral("colNO"), kIndicador, kAbnormal, 40);
    si->Kind = no->Kind = GridCellKind::Check;
    si->ValueChecked = no->ValueUnchecked = kNormal;
    si->ValueUnchecked = no->ValueChecked = kAbnormal;
    si->Band = no->Band = band;
    GridColumn* resultado = grid->addColumn(QStringLiteral("colResultado"), kResultado, QStringLiteral("Anotación"), 380);
    resultado->Properties.Kind = GridEditorKind::Memo;
    for (GridColumn* c : {si, no, resultado})
        c->Options.Editing = true;
    return grid;
}

bool findUnannotated(TClientDataSet& ADataSet, const QString& AAbnormal)
{
    if (!ADataSet.Active() || !ADataSet.FindField(kIndicador) || !ADataSet.FindField(kResultado))
        return false;
    for (ADataSet.First(); !ADataSet.Eof(); ADataSet.Next())
        if (ADataSet.FieldByName(kIndicador)->AsString() == AAbnormal
            && ADataSet.FieldByName(kResultado)->AsString().trimmed().isEmpty())
            return true;
    ADataSet.First();
    return false;
}

void requireAnnotations(GridView* AGrid, QWidget* APage, const QString& APrefix, const QString& ASuffix,
                        const QString& AAbnormal)
{
    TDataSource* source = AGrid ? AGrid->DataSource() : nullptr;
    TClientDataSet* rows = source ? source->DataSet() : nullptr;
    if (!rows || !findUnannotated(*rows, AAbnormal))
        return;
    for (QWidget* w = APage ? APage->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* pages = qobject_cast<PageControl*>(w)) {
            pages->setActivePage(APage);
            break;
        }
    AGrid->setFocus();
    ShowMessage(APrefix + rows->FieldByName(QStringLiteral("Nombre"))->AsString() + ASuffix);
    if (GridColumn* annotation = AGrid->columnByName(QStringLiteral("colResultado"))) {
        AGrid->focusRecNo(rows->RecNo());
        AGrid->setCurrentIndex(AGrid->indexOf(AGrid->focusedSourceRow(), annotation));
        AGrid->editFocusedCell();
    }
    Abort();
}

QString findingsText(TClientDataSet& ADataSet)
{
    QString out;
    if (!ADataSet.Active())
        return out;
    TField* nombre = ADataSet.FindField(QStringLiteral("Nombre"));
    TField* resultado = ADataSet.FindField(QStringLiteral("Resultado"));
    if (!resultado)
        return out;
    for (ADataSet.First(); !ADataSet.Eof(); ADataSet.Next())
        if (const QString r = resultado->AsString(); !r.isEmpty())
            out += (nombre ? nombre->AsString() : QString()) + QStringLiteral(" - ") + r + QChar(13);
    ADataSet.First();
    return out;
}

} // namespace FindingsGrid
