// The lists where grids were seen out of line, opened from the ribbon as a newcomer does
// (1600 by 1000, the demo replies): in every grid each column's caption, cells and footer
// cell share one x and one width; captions and the first screen of values show whole;
// numbers stand at the right and text at the left, both centred on the row's height (one
// baseline); money shows in its format; the last column keeps its own width instead of
// stretching its values away from its caption.
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Formats.h"
#include "platform/widgets/GridView.h"
#include "shell/program/frmMainUnt.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QHeaderView>
#include <QStyle>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

bool isNumberField(TFieldType t)
{
    switch (t) {
    case ftSmallint: case ftInteger: case ftWord: case ftFloat: case ftCurrency: case ftBCD: case ftLargeint:
    case ftFMTBcd: case ftLongWord: case ftShortint: case ftByte: case ftAutoInc:
        return true;
    default:
        return false;
    }
}

bool isMoneyField(TFieldType t)
{
    return t == ftCurrency || t == ftBCD || t == ftFMTBcd;
}

// Data rows the viewport shows, top down.
std::vector<QModelIndex> rowsOnScreen(GridView* g)
{
    std::vector<QModelIndex> out;
    for (QModelIndex i = g->indexAt(QPoint(1, 1)); i.isValid() && g->visualRect(i).top() < g->viewport()->height(); i = g->indexBelow(i))
        if (!g->model()->hasChildren(i) && (g->model()->flags(i) & Qt::ItemIsSelectable))   // not a group row nor its footer
            out.push_back(i);
    return out;
}

// Checks one grid; the number of cells looked at.
int checkGrid(GridView* g)
{
    const QString where = g->window()->windowTitle() + " / " + g->objectName();
    SCOPED_TRACE(where.toStdString());
    QHeaderView* h = g->header();
    const QFontMetrics cells(g->font());
    const int margin = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1);
    TClientDataSet* ds = g->DataSet();
    const std::vector<QModelIndex> rows = rowsOnScreen(g);
    const std::vector<GridColumn*> columns = g->visibleColumns();
    int looked = 0;
    for (GridColumn* c : columns) {
        SCOPED_TRACE((c->objectName() + " '" + c->Caption() + "'").toStdString());
        const int l = c->logicalIndex();
        const QRect caption = g->captionRect(c);
        EXPECT_EQ(caption.x(), g->isFixedColumn(c) ? h->sectionPosition(l) : h->sectionViewportPosition(l));
        EXPECT_EQ(caption.width(), h->sectionSize(l));
        EXPECT_GE(caption.width(), g->captionWidthNeeded(c)) << "the caption is cut";
        if (g->FooterVisible() && c->FooterSummary.Kind != SummaryKind::None) {
            EXPECT_EQ(g->footerRect(c).x(), caption.x());
            EXPECT_EQ(g->footerRect(c).width(), caption.width());
        }
        const TField* f = ds ? ds->FindField(c->FieldName()) : nullptr;
        for (const QModelIndex& row : rows) {
            const QModelIndex cell = row.siblingAtColumn(l);
            const QRect r = g->visualRect(cell);
            // The tree's column is indented under groups; its right edge is the caption's.
            if (l != g->treePosition() || !g->isGrouped())
                EXPECT_EQ(r.left(), caption.left());
            EXPECT_EQ(r.right(), caption.right());
            const int a = cell.data(Qt::TextAlignmentRole).toInt();
            EXPECT_EQ(a & Qt::AlignVertical_Mask, int(Qt::AlignVCenter)) << "off the row's baseline";
            if (f && !c->Alignment && c->Kind == GridCellKind::Text)
                EXPECT_EQ(a & Qt::AlignHorizontal_Mask, int(isNumberField(f->DataType()) ? Qt::AlignRight : Qt::AlignLeft));
            const QString text = cell.data().toString();
            if (!c->TextVertical && c->Kind != GridCellKind::Check && cells.horizontalAdvance(text) + margin < GridView::kMaxFittedWidth)
                EXPECT_LE(cells.horizontalAdvance(text) + margin + (c->Images ? 16 : 0), r.width()) << "'" << text.toStdString() << "' is cut";
            if (f && isMoneyField(f->DataType()) && c->Kind != GridCellKind::ImageCombo && !c->OnGetDisplayText && !text.isEmpty()) {
                const QVariant v = cell.data(Qt::EditRole);
                EXPECT_EQ(text, FormatCurr(g->cellFormat(c), Currency::fromDouble(v.toDouble())));
                EXPECT_FALSE(g->cellFormat(c).isEmpty());
            }
            ++looked;
        }
    }
    // The last column keeps its own width: it does not stretch to the grid's edge.
    if (!columns.empty())
        EXPECT_LE(h->sectionSize(columns.back()->logicalIndex()), std::max(GridView::kMaxFittedWidth, g->captionWidthNeeded(columns.back())));
    return looked;
}

TEST(GridGeometry, ListsSeenOutOfLineLineUp)
{
    moduletest::DemoProgram demo({"InventorySettings.bpl", "PriceLists.bpl", "EmploymentContracts.bpl", "PayrollRun.bpl",
                                  "ThirdPartyRegistry.bpl", "HealthInvoices.bpl", "ProgramAdmin.bpl"},
                                 {"inventory", "payroll", "accounting", "health", "admin"});
    ASSERT_TRUE(demo.signIn());
    demo.main->resize(1600, 1000);
    fd::processEvents();
    struct Case {
        int item;
        const char* caption;
        const char* seen;
    };
    const Case cases[] = {
        {902, "Bodegas", "the last column's caption far from its values"},
        {904, "Listas de Precios", "the last column's caption far from its values"},
        {3101, "Contratos de Trabajo", "numbers above the text line"},
        {3161, "Liquidación Nómina", "numbers above the text line"},
        {813, "Terceros", "\"Tipo Client\""},
        {442, "Factura Multiusuario", "\"45000\""},
        {3311, "Programas y Componentes", "\"Versión Sil\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + ": " + c.seen);
        TfrmBase* form = demo.openItem(c.item, c.caption);
        ASSERT_NE(form, nullptr) << demo.shownTexts();
        fd::processEvents();
        int looked = 0;
        for (GridView* g : form->findChildren<GridView*>())
            if (g->isVisible())
                looked += checkGrid(g);
        EXPECT_GT(looked, 0) << "no grid with rows";
    }
}

} // namespace
