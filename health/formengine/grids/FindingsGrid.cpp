#include "health/formengine/grids/FindingsGrid.h"

#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ImageList.h"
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

GridColumn* addNotApplicable(GridView* AGrid)
{
    GridColumn* no = AGrid->columnByName(QStringLiteral("colNO"));
    GridColumn* na = AGrid->addColumn(QStringLiteral("colNA"), kIndicador, QStringLiteral("No Aplica"), 60);
    na->Kind = GridCellKind::Check;
    na->ValueChecked = QStringLiteral("NA");
    na->ValueUnchecked = QString();
    na->Options.Editing = true;
    if (no) {
        na->Band = no->Band;
        na->setIndex(no->Index() + 1, false);
    }
    return na;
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
                        const QString& AAbnormal, const QString& ANameField)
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
    ShowMessage(APrefix + rows->FieldByName(ANameField)->AsString() + ASuffix);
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

QList<TFieldDef> templateFields()
{
    return {{QStringLiteral("EditarPlan"), ftString, 1}};
}

GridView* buildWithTemplates(QWidget* AParent, const QString& AName, TDataSource* ASource, int APopupWidth,
                             int APopupHeight)
{
    auto* grid = new GridView(AParent, AName);
    grid->setDataSource(ASource);
    grid->CellHeightExtra += 10;
    GridColumn* nombre = grid->addColumn(QStringLiteral("colNombre"), QStringLiteral("Nombre"), QStringLiteral("Descripción"), 240);
    nombre->Options.Editing = false;
    nombre->Alignment = Qt::AlignRight | Qt::AlignVCenter;
    GridColumn* resultado = grid->addColumn(QStringLiteral("colResultado"), kResultado, QStringLiteral("Anotación(es)"), 420);
    resultado->Kind = GridCellKind::MultiLineText;
    resultado->Properties.Kind = GridEditorKind::Memo;
    resultado->Properties.PopupWidth = APopupWidth;
    resultado->Properties.PopupHeight = APopupHeight;
    resultado->Options.Editing = true;
    GridColumn* plantilla = grid->addColumn(QStringLiteral("colPlantilla"), QStringLiteral("EditarPlan"), QStringLiteral("Plantilla"), 60);
    plantilla->Kind = GridCellKind::ImageCombo;
    plantilla->Alignment = Qt::AlignCenter;
    plantilla->Options.Editing = false;
    for (GridColumn* c : {nombre, resultado, plantilla}) {
        c->Options.Sorting = false;
        c->Options.Filtering = false;
    }
    return grid;
}

void bindTemplateLink(TfrmBase* AForm, GridView* AGrid, const QString& AImage)
{
    GridColumn* link = AGrid->columnByName(QStringLiteral("colPlantilla"));
    TdmBase* dm = AForm->dmData();
    link->Images = dm ? dm->ilImages : nullptr;
    link->ImageItems.Clear();
    link->ImageItems.Add(QStringLiteral("Plantilla"), QStringLiteral("1"), link->Images ? link->Images->indexOf(AImage) : -1);
    AGrid->OnGetContentStyle = [AForm, link](const GridRecord&, GridColumn* c) -> CellStyle* {
        TdmBase* session = AForm->dmData();
        return session && c == link ? session->getStyle(QStringLiteral("LinkStyle")) : nullptr;
    };
    AGrid->OnGetCellCursor = [link](const GridRecord&, GridColumn* c) {
        return c == link ? Qt::PointingHandCursor : Qt::ArrowCursor;
    };
}

} // namespace FindingsGrid
