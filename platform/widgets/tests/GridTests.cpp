#include "GridFixture.h"

#include "platform/widgets/DevUtilsUnt.h"
#include "testing/formdriver/FormDriver.h"

#include "platform/data/DataSetModel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {
QString readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}
void writeText(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}
} // namespace

TEST(GridLayout, FileIsAppliedAndSavedOnMoveOnly)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("Recursos/TfrmX_tvDatos.txt");
    // colViejo no longer exists; the other columns are not mentioned.
    writeText(file, "colViejo=0,50\ncolNombre=2,180\n");
    SalesGrid g;
    g.tvDatos->setLayoutFile(file);

    EXPECT_EQ(g.col("colNombre")->Index(), 2);
    EXPECT_EQ(g.col("colNombre")->Width(), 180);
    EXPECT_EQ(g.col("colDocumento")->Index(), 0);
    EXPECT_EQ(g.col("colEstado")->Index(), 1);
    EXPECT_EQ(g.col("colEstado")->Width(), 70);   // designed width kept
    EXPECT_EQ(g.col("colValor")->Index(), 4);     // designed index kept
    EXPECT_EQ(g.col("colValor")->Width(), 120);
    const QString before = readAll(file);

    // Widening alone does not save.
    g.col("colEstado")->setWidth(130);
    EXPECT_EQ(readAll(file), before);

    // Moving a column (as the user drags a header) rewrites every line.
    QHeaderView* h = g.tvDatos->header();
    h->moveSection(h->visualIndex(g.col("colValor")->logicalIndex()), 0);
    const QString after = readAll(file);
    EXPECT_NE(after, before);
    EXPECT_TRUE(after.contains("colValor=0,120\n"));
    EXPECT_TRUE(after.contains("colEstado=" + QString::number(g.col("colEstado")->Index()) + ",130\n"));
    EXPECT_EQ(after.count('\n'), 5);

    // A form arranging its own columns by code may leave the saved layout alone.
    g.col("colNombre")->setIndex(0, false);
    EXPECT_EQ(g.col("colNombre")->Index(), 0);
    EXPECT_EQ(readAll(file), after);
    g.col("colNombre")->setIndex(1);
    EXPECT_TRUE(readAll(file).contains("colNombre=1,180\n"));
}

TEST(GridLayout, MalformedLineStopsSilentlyKeepingWhatWasApplied)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("Recursos/TfrmX_tvDatos.txt");
    writeText(file, "colValor=0,150\ncolNombre=x,12\ncolEstado=1,99\n");
    SalesGrid g;
    g.tvDatos->loadLayout(file);
    EXPECT_EQ(g.col("colValor")->Index(), 0);
    EXPECT_EQ(g.col("colValor")->Width(), 150);
    EXPECT_EQ(g.col("colEstado")->Width(), 70);
    EXPECT_EQ(g.col("colEstado")->Index(), 3);
}

TEST(GridLayout, SavingCreatesTheFolder)
{
    QTemporaryDir dir;
    SalesGrid g;
    const QString file = dir.filePath("nuevo/Recursos/TfrmX_tvDatos.txt");
    EXPECT_TRUE(g.tvDatos->saveLayout(file));
    EXPECT_TRUE(readAll(file).startsWith("colDocumento=0,90\ncolNombre=1,200\n"));
}

TEST(GridFilterRow, ChangesAreSignalledAndClearAndHideEndsTheFilter)
{
    SalesGrid g;
    formdriver::show(g.tvDatos);
    int changes = 0;
    QObject::connect(g.tvDatos, &GridView::filterChanged, [&] { ++changes; });
    g.tvDatos->setFocus();
    g.tvDatos->setCurrentIndex(g.tvDatos->model()->index(0, 1));
    QTest::keyClicks(g.tvDatos, "a");
    ASSERT_TRUE(g.tvDatos->isFilterRowVisible());
    EXPECT_EQ(changes, 1);
    g.tvDatos->setFilterText(g.col("colNombre"), "a");   // the same text changes nothing
    EXPECT_EQ(changes, 1);

    g.tvDatos->clearAndHideFilterRow();
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(g.tvDatos->isFilterRowVisible());
    EXPECT_EQ(g.tvDatos->recordCount(), 5);
    EXPECT_EQ(g.tvDatos->filterText(g.col("colNombre")), "");
    g.tvDatos->clearAndHideFilterRow();   // nothing left to clear
    EXPECT_EQ(changes, 2);
}

TEST(GridFilterRow, ACellThatFiltersOnEnterWaitsForIt)
{
    SalesGrid g;
    g.tvDatos->FilterOnEnter = true;
    formdriver::show(g.tvDatos);
    g.tvDatos->setFocus();
    g.tvDatos->setCurrentIndex(g.tvDatos->model()->index(0, 1));
    QTest::keyClicks(g.tvDatos, "a");
    QLineEdit* ed = g.tvDatos->filterEditor(g.col("colNombre"));
    ASSERT_NE(ed, nullptr);
    QTest::keyClicks(ed, "nd");
    EXPECT_EQ(g.tvDatos->recordCount(), 5);
    QTest::keyClick(ed, Qt::Key_Return);
    EXPECT_EQ(g.tvDatos->recordCount(), 1);
    EXPECT_TRUE(g.tvDatos->hasFocus());
    // Esc empties the cell: every row again at once.
    ed->setFocus();
    QTest::keyClick(ed, Qt::Key_Escape);
    EXPECT_EQ(g.tvDatos->recordCount(), 5);
}

TEST(GridFilterRow, TypingOpensItAndFilters)
{
    SalesGrid g;
    formdriver::show(g.tvDatos);
    g.tvDatos->setFocus();
    g.tvDatos->setCurrentIndex(g.tvDatos->model()->index(0, 1));
    EXPECT_TRUE(GridHaveRecords(g.tvDatos));

    // Keys that do not open it.
    for (const char* key : {"ñ", "-"}) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8(key));
        QApplication::sendEvent(g.tvDatos, &press);
        EXPECT_FALSE(g.tvDatos->isFilterRowVisible()) << key;
    }

    QTest::keyClicks(g.tvDatos, "a");
    ASSERT_TRUE(g.tvDatos->isFilterRowVisible());
    QLineEdit* ed = g.tvDatos->filterEditor(g.col("colNombre"));
    ASSERT_NE(ed, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), ed);
    EXPECT_EQ(ed->text(), "a");
    EXPECT_TRUE(g.tvDatos->isFilterRowFocused());
    EXPECT_FALSE(GridHaveRecords(g.tvDatos));  // the focused row is the filter row

    // "a" keeps the names starting with A, without regard to case.
    EXPECT_EQ(g.tvDatos->recordCount(), 2);
    QTest::keyClicks(ed, "n");
    EXPECT_EQ(g.tvDatos->recordCount(), 2);   // Ana, Andrés
    QTest::keyClicks(ed, "d");
    EXPECT_EQ(g.tvDatos->recordCount(), 1);
    EXPECT_EQ(g.tvDatos->footerValue(g.col("colValor")).toDouble(), 45000.25);

    // "%" searches inside the text.
    g.tvDatos->setFilterText(g.col("colNombre"), "%ri%");
    EXPECT_EQ(g.tvDatos->recordCount(), 1);  // Bernardo Ríos
    g.tvDatos->clearFilter();
    EXPECT_EQ(g.tvDatos->recordCount(), 5);

    // Back in the rows the grid has records again.
    QTest::keyClick(ed, Qt::Key_Down);
    EXPECT_TRUE(g.tvDatos->hasFocus());
    EXPECT_TRUE(GridHaveRecords(g.tvDatos));
}

TEST(GridRows, FocusedRowAndCursorFollowEachOther)
{
    SalesGrid g;
    formdriver::show(g.tvDatos);
    g.tbDatos->SetRecNo(3);
    EXPECT_EQ(g.tvDatos->focusedSourceRow(), g.tvDatos->sourceModel()->rowForRecNo(3));

    g.tvDatos->setFocus();
    QTest::keyClick(g.tvDatos, Qt::Key_Down);
    EXPECT_EQ(g.tbDatos->RecNo(), 4);
    EXPECT_EQ(g.tbDatos->FieldByName("Documento")->AsInteger(), 1004);

    // Sorted descending by value, the grid still moves the cursor to the right record.
    g.col("colValor")->setSortOrder(GridSortOrder::Descending);
    g.tvDatos->setCurrentIndex(g.tvDatos->model()->index(0, 0));
    EXPECT_EQ(g.tbDatos->FieldByName("Documento")->AsInteger(), 1003);
}

TEST(GridRows, GroupRowsTakeTheirOwnHeight)
{
    SalesGrid g;
    g.col("colEstado")->setGroupIndex(0);
    g.tvDatos->setGroupRowHeight(40);
    formdriver::show(g.tvDatos);
    QAbstractItemModel* m = g.tvDatos->model();
    const QModelIndex group = m->index(0, 0);
    const QModelIndex row = m->index(0, 0, group);
    EXPECT_EQ(g.tvDatos->visualRect(group).height(), 40);
    EXPECT_NE(g.tvDatos->visualRect(row).height(), 40);
    // Back to one height for every row.
    g.tvDatos->setGroupRowHeight(0);
    EXPECT_EQ(g.tvDatos->visualRect(m->index(0, 0)).height(), g.tvDatos->visualRect(m->index(0, 0, m->index(0, 0))).height());
}

TEST(GridRows, AHeightGivenBeforeGroupingServesTheGroupsMadeLater)
{
    // As a report's view sets it: before any column groups. Until one does, every row
    // has one height, so the view is laid out without measuring each row.
    SalesGrid g;
    g.tvDatos->setGroupRowHeight(40);
    formdriver::show(g.tvDatos);
    EXPECT_TRUE(g.tvDatos->uniformRowHeights());
    g.col("colEstado")->setGroupIndex(0);
    QAbstractItemModel* m = g.tvDatos->model();
    EXPECT_FALSE(g.tvDatos->uniformRowHeights());
    EXPECT_EQ(g.tvDatos->visualRect(m->index(0, 0)).height(), 40);
    g.col("colEstado")->setGroupIndex(-1);
    EXPECT_TRUE(g.tvDatos->uniformRowHeights());
}

TEST(GridRows, RowsThatGrowWithTheirTextKeepBeingMeasured)
{
    // A form that wraps long text asks every row to be measured; grouping, ungrouping and
    // a group row height given or taken away leave that as it asked.
    SalesGrid tall;
    tall.tvDatos->setUniformRowHeights(false);
    tall.tvDatos->setGroupRowHeight(40);
    tall.col("colEstado")->setGroupIndex(0);
    EXPECT_FALSE(tall.tvDatos->uniformRowHeights());
    tall.col("colEstado")->setGroupIndex(-1);
    EXPECT_FALSE(tall.tvDatos->uniformRowHeights());
    tall.tvDatos->setGroupRowHeight(0);
    EXPECT_FALSE(tall.tvDatos->uniformRowHeights());
    tall.tvDatos->setGroupRowHeight(40);
    EXPECT_FALSE(tall.tvDatos->uniformRowHeights());
}

TEST(GridRows, GroupsFootersAndSelection)
{
    SalesGrid g;
    g.col("colEstado")->setGroupIndex(0);
    g.col("colValor")->GroupSummary = {SummaryKind::Sum, "#,##0.00"};
    g.col("colDocumento")->FooterSummary = {SummaryKind::Count, "0 documentos"};
    g.tvDatos->setFooterVisible(true);
    g.tvDatos->refresh();
    QAbstractItemModel* m = g.tvDatos->model();

    ASSERT_EQ(m->rowCount(), 3);
    const QModelIndex ac = m->index(0, 0);
    EXPECT_EQ(ac.data().toString(), "Estado : AC");
    EXPECT_EQ(m->index(1, 0).data().toString(), "Estado : AN");
    ASSERT_EQ(m->rowCount(ac), 4);  // three rows and the group footer
    EXPECT_TRUE(g.tvDatos->isExpanded(ac));
    const int valor = g.col("colValor")->logicalIndex();
    EXPECT_EQ(m->index(3, valor, ac).data().toString(), "1,650,000.50");
    EXPECT_EQ(g.tvDatos->footerText(g.col("colValor")), "1,775,000.75");
    EXPECT_EQ(g.tvDatos->footerText(g.col("colDocumento")), "5 documentos");

    // Descending groups.
    g.col("colEstado")->setSortOrder(GridSortOrder::Descending);
    EXPECT_EQ(m->index(0, 0).data().toString(), "Estado : CE");

    // Several selected rows read back as a dataset, in the order shown.
    g.col("colEstado")->setGroupIndex(-1);
    g.col("colEstado")->setSortOrder(GridSortOrder::None);
    g.tvDatos->setCurrentIndex(m->index(0, 0));
    EXPECT_TRUE(GridHaveRecords(g.tvDatos));
    g.tvDatos->setMultiSelect(true);
    QItemSelectionModel* sel = g.tvDatos->selectionModel();
    for (int r : {4, 0, 2})
        sel->select(m->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(g.tvDatos->selectedRecordCount(), 3);
    EXPECT_FALSE(GridHaveRecords(g.tvDatos, false));
    EXPECT_TRUE(GridHaveRecords(g.tvDatos, true));
    TClientDataSet picked;
    g.tvDatos->copySelectedTo(&picked);
    ASSERT_EQ(picked.RecordCount(), 3);
    EXPECT_EQ(picked.FieldByName("Documento")->AsInteger(), 1001);
    picked.Last();
    EXPECT_EQ(picked.FieldByName("Documento")->AsInteger(), 1005);
    EXPECT_EQ(picked.FieldByName("Valor")->AsCurrency(), Currency::fromDouble(300000));
}

TEST(GridRows, GroupRowsCarryTheirOwnSums)
{
    SalesGrid g;
    g.col("colEstado")->setGroupIndex(0);
    g.col("colValor")->GroupRowSummary = {SummaryKind::Sum, "0.####"};
    g.col("colDocumento")->GroupRowSummary = {SummaryKind::Count, "0"};
    g.tvDatos->refresh();
    QAbstractItemModel* m = g.tvDatos->model();

    // After the caption, in the order the columns stand on screen; no footer row is added.
    const QModelIndex ac = m->index(0, 0);
    EXPECT_EQ(ac.data().toString(), "Estado : AC    Documento: 3    Valor: 1650000.5");
    EXPECT_EQ(m->rowCount(ac), 3);
    EXPECT_EQ(m->index(2, 0).data().toString(), "Estado : CE    Documento: 1    Valor: 45000.25");
    QHeaderView* h = g.tvDatos->header();
    h->moveSection(h->visualIndex(g.col("colValor")->logicalIndex()), 0);
    EXPECT_EQ(m->index(0, 0).data().toString(), "Estado : AC    Valor: 1650000.5    Documento: 3");

    // A changed row changes its group's sum.
    g.tbDatos->First();
    g.tbDatos->Edit();
    g.tbDatos->FieldByName("Valor")->SetAsCurrency(Currency::fromText("150000.25"));
    g.tbDatos->Post();
    EXPECT_EQ(m->index(0, 0).data().toString(), "Estado : AC    Valor: 1650000.25    Documento: 3");

    // The group row's own look, where the form gives one.
    EXPECT_FALSE(g.tvDatos->GroupRowStyle.Color.isValid());
    g.tvDatos->GroupRowStyle = CellStyle(QColor(247, 247, 247), QColor(77, 77, 77));
    g.form->show();
    const QImage shot = g.tvDatos->viewport()->grab().toImage();
    const QRect r = g.tvDatos->visualRect(m->index(0, 0));
    EXPECT_EQ(shot.pixelColor(r.right() - 2, r.center().y()), QColor(247, 247, 247));
}

TEST(GridRows, EmptyOrClosedGridHasNoRecords)
{
    SalesGrid g;
    g.tbDatos->EmptyDataSet();
    EXPECT_FALSE(GridHaveRecords(g.tvDatos));
    EXPECT_EQ(g.tvDatos->recordCount(), 0);
    g.tbDatos->Close();
    EXPECT_FALSE(GridHaveRecords(g.tvDatos));
    EXPECT_FALSE(GridHaveRecords(nullptr));
}

TEST(GridCells, StylesKindsAndMergedCells)
{
    SalesGrid g;
    CellStyle anulado(QColor(255, 255, 192), Qt::black, "StateAN");
    g.tvDatos->OnGetContentStyle = [&](const GridRecord& r, GridColumn*) -> CellStyle* {
        return r.Values("Estado").toString() == "AN" ? &anulado : nullptr;
    };
    GridColumn* estado = g.col("colEstado");
    estado->Kind = GridCellKind::ImageCombo;
    estado->ImageItems.Add("Activo", "AC");
    estado->ImageItems.Add("Anulado", "AN");
    g.tvDatos->refresh();
    QAbstractItemModel* m = g.tvDatos->model();
    EXPECT_EQ(m->index(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 192));
    EXPECT_FALSE(m->index(0, 0).data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(m->index(1, estado->logicalIndex()).data().toString(), "Anulado");
    EXPECT_EQ(m->index(3, estado->logicalIndex()).data().toString(), "");  // no item for "CE"
    EXPECT_EQ(m->index(0, g.col("colFecha")->logicalIndex()).data().toString(), "02/03/2024");

    // A column's own hints, per row.
    g.col("colNombre")->OnGetCellHint = [](const GridRecord& r, GridColumn*) {
        return r.Values("Estado").toString() == "AN" ? QString("Anulado por error") : QString();
    };
    EXPECT_EQ(m->index(1, g.col("colNombre")->logicalIndex()).data(Qt::ToolTipRole).toString(), "Anulado por error");
    EXPECT_FALSE(m->index(0, g.col("colNombre")->logicalIndex()).data(Qt::ToolTipRole).isValid());
    g.col("colEstado")->HeaderHint = "Estado del documento";
    EXPECT_EQ(m->headerData(estado->logicalIndex(), Qt::Horizontal, Qt::ToolTipRole).toString(), "Estado del documento");

    // Filtering an image-combo column matches what is shown.
    g.tvDatos->setFilterText(estado, "anu");
    EXPECT_EQ(g.tvDatos->recordCount(), 1);
}

TEST(GridCells, BandsMergedCellsAndFixedColumns)
{
    SalesGrid g;
    const int datos = g.tvDatos->addBand("Documento");
    const int valores = g.tvDatos->addBand("Valores");
    for (const char* c : {"colDocumento", "colNombre", "colEstado"})
        g.col(c)->Band = datos;
    for (const char* c : {"colFecha", "colValor"})
        g.col(c)->Band = valores;
    g.col("colEstado")->MergeCells = true;
    g.col("colEstado")->setSortOrder(GridSortOrder::Ascending);
    g.col("colDocumento")->Options.Moving = false;
    formdriver::show(g.tvDatos);
    EXPECT_EQ(g.tvDatos->header()->sizeHint().height(), 22 + 25);  // band row over the captions
    formdriver::saveScreenshot(g.tvDatos, "bandas");

    // A fixed column does not move.
    QHeaderView* h = g.tvDatos->header();
    h->moveSection(0, 3);
    EXPECT_EQ(g.col("colDocumento")->Index(), 0);
    h->moveSection(h->visualIndex(g.col("colValor")->logicalIndex()), 1);
    EXPECT_EQ(g.col("colValor")->Index(), 1);
}
