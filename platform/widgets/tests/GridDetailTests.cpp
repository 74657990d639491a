// The grid's nested level: a second dataset's rows under the rows whose key they hold,
// with their own captions and columns; which rows open, and stay open, as either
// dataset changes; the focus and the two datasets' cursors; where its cells stand.
#include "GridFixture.h"

#include "platform/widgets/GridDetail.h"
#include "testing/formdriver/FormDriver.h"

#include <QHeaderView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

// The sales list with the payments of each document under it.
struct PaymentsGrid : SalesGrid {
    TClientDataSet* tbPagos = new TClientDataSet("tbPagos", form.get());
    TDataSource* dsPagos = new TDataSource("dsPagos", form.get());
    GridDetailLevel* tvPagos = nullptr;

    PaymentsGrid()
    {
        tbPagos->FieldDefs().Add("DocumentoId", ftInteger);
        tbPagos->FieldDefs().Add("Cuota", ftInteger);
        tbPagos->FieldDefs().Add("Fecha", ftDateTime);
        tbPagos->FieldDefs().Add("Valor", ftCurrency);
        tbPagos->CreateDataSet();
        // Document 1009 is not listed: its payment shows nowhere.
        const struct { int doc, cuota, dia; double valor; } rows[] = {
            {1001, 1, 2, 50000}, {1003, 1, 6, 600000}, {1001, 2, 9, 100000.5}, {1009, 1, 9, 10}, {1003, 2, 12, 600000},
        };
        for (const auto& r : rows)
            tbPagos->AppendRecord({r.doc, r.cuota, naive::dateTime(2024, 3, r.dia, 10, 30), r.valor});
        tbPagos->First();
        dsPagos->SetDataSet(tbPagos);
        tvPagos = tvDatos->addDetailLevel("tvPagos");
        tvPagos->addColumn("colCuota", "Cuota", "Cuota");
        tvPagos->addColumn("colFecha", "Fecha", "Fecha")->DisplayFormat = "dd/mm/yyyy";
        tvPagos->addColumn("colHora", "Fecha", "Hora")->DisplayFormat = "hh:nn";
        tvPagos->addColumn("colValor", "Valor", "Valor pagado", 120);
        tvPagos->setKeyFields("Documento", "DocumentoId");
        tvPagos->setDataSource(dsPagos);
    }

    // The row of a document as shown (ungrouped).
    QModelIndex document(int doc) const
    {
        EXPECT_TRUE(tbDatos->Locate("Documento", doc)) << doc;
        return tvDatos->indexOf(tbDatos->RecNo() - 1, col("colDocumento"));
    }
    int sourceRowOf(int doc) const
    {
        EXPECT_TRUE(tbDatos->Locate("Documento", doc)) << doc;
        return tbDatos->RecNo() - 1;
    }
    // The payments shown under a document, as "cuota fecha hora valor" lines.
    QStringList payments(int doc) const
    {
        QStringList out;
        const QModelIndex master = document(doc).siblingAtColumn(0);
        QAbstractItemModel* m = tvDatos->model();
        for (int r = 1; r < m->rowCount(master); ++r) {
            const QModelIndex row = m->index(r, 0, master);
            QStringList cells;
            for (GridDetailColumn* c : tvPagos->visibleColumns())
                cells << tvPagos->cellText(detailRowOf(row), c);
            out << cells.join(' ');
        }
        return out;
    }
    int detailRowOf(const QModelIndex& row) const
    {
        for (int r = 0; r < tbPagos->RecordCount(); ++r)
            if (tvDatos->indexOfDetailRow(r) == row.siblingAtColumn(0))
                return r;
        return -1;
    }
};

TEST(GridDetail, EachRowHoldsTheRowsOfItsKeyUnderTheLevelsCaptions)
{
    PaymentsGrid g;
    QAbstractItemModel* m = g.tvDatos->model();
    EXPECT_EQ(g.tvDatos->recordCount(), 5);
    ASSERT_EQ(m->rowCount(), 5);
    const QModelIndex d1001 = g.document(1001).siblingAtColumn(0);
    ASSERT_EQ(m->rowCount(d1001), 3);   // the captions, then two payments
    EXPECT_FALSE(m->hasChildren(g.document(1002).siblingAtColumn(0)));
    EXPECT_EQ(m->rowCount(g.document(1003).siblingAtColumn(0)), 3);
    // Rows start closed.
    EXPECT_FALSE(g.tvDatos->isExpanded(d1001));
    EXPECT_FALSE(g.tvDatos->isDetailExpanded(g.sourceRowOf(1001)));
    // The captions are passed over; the payments are read-only rows.
    EXPECT_EQ(m->flags(m->index(0, 0, d1001)), Qt::NoItemFlags);
    EXPECT_EQ(m->flags(m->index(1, 0, d1001)), Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // In the level's dataset order, in the columns' formats (money in its own).
    EXPECT_EQ(g.payments(1001), (QStringList{"1 02/03/2024 10:30 50,000.00", "2 09/03/2024 10:30 100,000.50"}));
    EXPECT_EQ(g.payments(1003), (QStringList{"1 06/03/2024 10:30 600,000.00", "2 12/03/2024 10:30 600,000.00"}));
    // The payment of a document not listed is nowhere.
    EXPECT_FALSE(g.tvDatos->indexOfDetailRow(3).isValid());
    // The footer keeps to the documents.
    EXPECT_EQ(g.tvDatos->footerText(g.col("colValor")), "1,775,000.75");
}

TEST(GridDetail, ItsCellsStandUnderTheirCaptionsBesideEachOther)
{
    PaymentsGrid g;
    g.form->show();
    g.tvDatos->setDetailExpanded(g.sourceRowOf(1001), true);
    fd::processEvents();
    QAbstractItemModel* m = g.tvDatos->model();
    const QModelIndex master = g.document(1001).siblingAtColumn(0);
    const QModelIndex captions = m->index(0, 0, master);
    const QModelIndex first = m->index(1, 0, master);
    const QRect masterRow = g.tvDatos->visualRect(g.document(1001));
    int x = -1;
    for (GridDetailColumn* c : g.tvPagos->visibleColumns()) {
        SCOPED_TRACE(c->Name.toStdString());
        const QRect caption = g.tvDatos->detailCellRect(captions, c);
        const QRect cell = g.tvDatos->detailCellRect(first, c);
        ASSERT_FALSE(caption.isEmpty());
        EXPECT_EQ(cell.x(), caption.x());
        EXPECT_EQ(cell.width(), caption.width());
        EXPECT_EQ(caption.top(), masterRow.bottom() + 1);
        EXPECT_EQ(cell.top(), caption.bottom() + 1);
        EXPECT_GE(caption.width(), QFontMetrics(g.tvDatos->header()->font()).horizontalAdvance(c->Caption));
        EXPECT_GE(cell.width(), g.tvDatos->fontMetrics().horizontalAdvance(g.tvPagos->cellText(0, c)));
        if (x >= 0)
            EXPECT_EQ(caption.x(), x);
        else
            EXPECT_GT(caption.x(), masterRow.x());   // one step in from its master row
        x = caption.right() + 1;
    }
    EXPECT_GE(g.tvDatos->detailCellRect(first, g.tvPagos->columnByName("colValor")).width(), 120);
    // A hidden column takes no place; the master's rows have no cells of the level.
    g.tvPagos->columnByName("colHora")->Visible = false;
    EXPECT_TRUE(g.tvDatos->detailCellRect(first, g.tvPagos->columnByName("colHora")).isEmpty());
    EXPECT_EQ(g.tvDatos->detailCellRect(first, g.tvPagos->columnByName("colValor")).x(),
              g.tvDatos->detailCellRect(first, g.tvPagos->columnByName("colFecha")).right() + 1);
    EXPECT_TRUE(g.tvDatos->detailCellRect(g.document(1001), g.tvPagos->columnByName("colValor")).isEmpty());
    // Painted without a fault, open and closed.
    EXPECT_FALSE(g.tvDatos->viewport()->grab().isNull());
}

TEST(GridDetail, AnOpenRowStaysOpenWhateverEitherDatasetDoes)
{
    PaymentsGrid g;
    g.form->show();
    QAbstractItemModel* m = g.tvDatos->model();
    g.tvDatos->setDetailExpanded(g.sourceRowOf(1001), true);
    EXPECT_TRUE(g.tvDatos->isDetailExpanded(g.sourceRowOf(1001)));

    // A first payment of 1002 gives it its level, closed; 1001 stays open.
    g.tbPagos->AppendRecord({1002, 1, naive::dateTime(2024, 3, 4, 8, 0), 80000});
    EXPECT_EQ(m->rowCount(g.document(1002).siblingAtColumn(0)), 2);
    EXPECT_FALSE(g.tvDatos->isDetailExpanded(g.sourceRowOf(1002)));
    EXPECT_TRUE(g.tvDatos->isDetailExpanded(g.sourceRowOf(1001)));

    // The documents sorted again by a changed name: 1001 is open where it now stands.
    g.col("colNombre")->setSortOrder(GridSortOrder::Descending);
    ASSERT_TRUE(g.tbDatos->Locate("Documento", 1001));
    g.tbDatos->Edit();
    g.tbDatos->FieldByName("Nombre")->SetAsString("Zoila Pérez");
    g.tbDatos->Post();
    EXPECT_EQ(g.document(1001).row(), 0);
    EXPECT_TRUE(g.tvDatos->isDetailExpanded(g.sourceRowOf(1001)));

    // Closed by the user, it stays closed through the next change.
    g.tvDatos->collapse(g.document(1001).siblingAtColumn(0));
    g.tbPagos->AppendRecord({1001, 3, naive::dateTime(2024, 3, 20, 8, 0), 5000});
    EXPECT_EQ(m->rowCount(g.document(1001).siblingAtColumn(0)), 4);
    EXPECT_FALSE(g.tvDatos->isDetailExpanded(g.sourceRowOf(1001)));

    // Its last payment gone, a document has no level; one coming back finds it closed.
    g.tvDatos->setDetailExpanded(g.sourceRowOf(1002), true);
    ASSERT_TRUE(g.tbPagos->Locate("DocumentoId", 1002));
    g.tbPagos->Delete();
    EXPECT_FALSE(m->hasChildren(g.document(1002).siblingAtColumn(0)));
    EXPECT_FALSE(g.tvDatos->isDetailExpanded(g.sourceRowOf(1002)));
    g.tvDatos->setDetailExpanded(g.sourceRowOf(1002), false);
    g.tbPagos->AppendRecord({1002, 1, naive::dateTime(2024, 3, 4, 8, 0), 80000});
    EXPECT_FALSE(g.tvDatos->isDetailExpanded(g.sourceRowOf(1002)));

    // Under groups: the groups open, the documents as they were left.
    g.tvDatos->setDetailExpanded(g.sourceRowOf(1003), true);
    g.col("colEstado")->setGroupIndex(0);
    const QModelIndex ac = m->index(0, 0);
    EXPECT_EQ(ac.data().toString(), "Estado : AC");
    EXPECT_TRUE(g.tvDatos->isExpanded(ac));
    EXPECT_TRUE(g.tvDatos->isDetailExpanded(g.sourceRowOf(1003)));
    EXPECT_FALSE(g.tvDatos->isDetailExpanded(g.sourceRowOf(1001)));
    const QModelIndex d1003 = g.tvDatos->indexOf(g.sourceRowOf(1003), g.col("colDocumento")).siblingAtColumn(0);
    EXPECT_EQ(d1003.parent(), ac);
    EXPECT_EQ(m->rowCount(d1003), 3);
}

TEST(GridDetail, AFocusedRowOfTheLevelMovesBothCursorsAndKeepsTheFocus)
{
    PaymentsGrid g;
    g.form->show();
    int changes = 0;
    g.tvDatos->OnFocusedRecordChanged = [&] { ++changes; };
    QAbstractItemModel* m = g.tvDatos->model();
    g.tvDatos->setFocus();
    g.tvDatos->setDetailExpanded(g.sourceRowOf(1003), true);
    const QModelIndex master = g.document(1003).siblingAtColumn(0);
    g.tvDatos->setCurrentIndex(g.document(1001));
    changes = 0;

    // The second payment of 1003: its dataset's cursor there, the documents' on 1003.
    g.tvDatos->setCurrentIndex(m->index(2, 0, master));
    EXPECT_TRUE(g.tvDatos->isFocusedRowDetailRow());
    EXPECT_FALSE(g.tvDatos->isFocusedRowDataRow());
    EXPECT_EQ(g.tvDatos->focusedSourceRow(), -1);
    EXPECT_EQ(g.tbPagos->FieldByName("Cuota")->AsInteger(), 2);
    EXPECT_EQ(g.tbPagos->FieldByName("DocumentoId")->AsInteger(), 1003);
    EXPECT_EQ(g.tbDatos->FieldByName("Documento")->AsInteger(), 1003);
    EXPECT_EQ(g.tvDatos->focusedDetailRow(), g.tbPagos->RecNo() - 1);
    EXPECT_EQ(changes, 1);
    // Its first payment: the document stays, nothing is told.
    g.tvDatos->setCurrentIndex(m->index(1, 0, master));
    EXPECT_EQ(g.tbPagos->FieldByName("Cuota")->AsInteger(), 1);
    EXPECT_EQ(changes, 1);

    // The rows built again keep the focus on the payment.
    g.col("colNombre")->setSortOrder(GridSortOrder::Ascending);
    EXPECT_TRUE(g.tvDatos->isFocusedRowDetailRow());
    EXPECT_EQ(g.tvDatos->currentIndex().parent(), g.document(1003).siblingAtColumn(0));
    EXPECT_EQ(g.tbPagos->FieldByName("Cuota")->AsInteger(), 1);
    // A payment added elsewhere takes its dataset's cursor: the focus goes back to the document.
    g.tbPagos->AppendRecord({1005, 1, naive::dateTime(2024, 3, 21, 8, 0), 300000});
    EXPECT_TRUE(g.tvDatos->isFocusedRowDataRow());
    EXPECT_EQ(g.tbDatos->FieldByName("Documento")->AsInteger(), 1003);

    // The documents' cursor moved by code takes the focus to its row.
    g.tbDatos->Locate("Documento", 1004);
    EXPECT_TRUE(g.tvDatos->isFocusedRowDataRow());
    EXPECT_EQ(g.tvDatos->focusedSourceRow(), g.sourceRowOf(1004));

    // Down from an open document passes over the captions to its first payment.
    g.tvDatos->setCurrentIndex(g.document(1003));
    QTest::keyClick(g.tvDatos, Qt::Key_Down);
    EXPECT_EQ(g.tvDatos->currentIndex().siblingAtColumn(0), m->index(1, 0, g.document(1003).siblingAtColumn(0)));

    // A click on a payment past the documents' columns takes it too.
    g.tvPagos->columnByName("colValor")->Width = 900;
    g.tvDatos->refresh();
    const QModelIndex second = m->index(2, 0, g.document(1003).siblingAtColumn(0));
    const QRect far = g.tvDatos->detailCellRect(second, g.tvPagos->columnByName("colValor"));
    const QHeaderView* h = g.tvDatos->header();
    const int lastColumnEnd = h->sectionViewportPosition(g.col("colValor")->logicalIndex()) + h->sectionSize(g.col("colValor")->logicalIndex());
    ASSERT_GT(std::min(far.right(), g.tvDatos->viewport()->width() - 1), lastColumnEnd + 5);
    const QPoint at(lastColumnEnd + 5, far.center().y());
    EXPECT_EQ(g.tvDatos->indexAt(at).siblingAtColumn(0), second);
    QTest::mouseClick(g.tvDatos->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(g.tbPagos->FieldByName("Cuota")->AsInteger(), 2);
}

TEST(GridDetail, ADoubleClickOnARowRunsTheFormsHandlerAndLeavesTheLevelAsItIs)
{
    PaymentsGrid g;
    g.form->show();
    int opened = 0;
    g.tvDatos->OnDblClick = [&] { ++opened; };
    const QRect r = g.tvDatos->visualRect(g.document(1001).siblingAtColumn(g.col("colNombre")->logicalIndex()));
    QTest::mouseDClick(g.tvDatos->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(g.tvDatos->isDetailExpanded(g.sourceRowOf(1001)));
    // Its expander opens it.
    g.tvDatos->setExpanded(g.document(1001).siblingAtColumn(0), true);
    EXPECT_TRUE(g.tvDatos->isDetailExpanded(g.sourceRowOf(1001)));
}

} // namespace
