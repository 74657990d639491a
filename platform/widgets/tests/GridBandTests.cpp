// The banded grid: a frozen first band, band captions on three levels, columns and
// footers added after the data, footers over the selection, the selection's order,
// captions and cells written at 90 degrees, rows indented under hidden grouping columns
// and the upper-case cell editor.
#include "GridFixture.h"

#include "testing/formdriver/FormDriver.h"

#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

// The box around the dark pixels of a widget's picture inside `area`.
QRect inkIn(QWidget* w, const QRect& area)
{
    const QImage img = w->grab().toImage();
    QRect box;
    for (int y = std::max(0, area.top()); y <= std::min(img.height() - 1, area.bottom()); ++y)
        for (int x = std::max(0, area.left()); x <= std::min(img.width() - 1, area.right()); ++x)
            if (qGray(img.pixel(x, y)) < 110)
                box |= QRect(x, y, 1, 1);
    return box;
}

QPoint cellCenter(GridView* tv, int sourceRow, GridColumn* c)
{
    return tv->visualRect(tv->indexOf(sourceRow, c)).center();
}

// The sales grid with a frozen band of document and name, the rest scrolling, in a
// window narrower than its columns.
struct FrozenGrid : SalesGrid {
    int fija = -1;
    int resto = -1;
    FrozenGrid()
    {
        fija = tvDatos->addBand("Documento");
        resto = tvDatos->addBand("Datos");
        for (const char* c : {"colDocumento", "colNombre"})
            col(c)->Band = fija;
        for (const char* c : {"colEstado", "colFecha", "colValor"}) {
            col(c)->Band = resto;
            col(c)->setWidth(220);
        }
        tvDatos->setBandFixed(fija);
        form->resize(500, 320);
        tvDatos->setGeometry(0, 0, 500, 320);
        fd::show(form.get());
    }
    void scrollToEnd() const
    {
        tvDatos->horizontalScrollBar()->setValue(tvDatos->horizontalScrollBar()->maximum());
        fd::processEvents();
    }
};

TEST(GridFrozenBand, StaysInPlaceWhileTheOthersScrollUnderIt)
{
    FrozenGrid g;
    GridView* tv = g.tvDatos;
    EXPECT_EQ(tv->fixedWidth(), 290);
    // The frozen part looks the same scrolled as not (up to the line that marks its edge).
    const QRect rows(0, 0, 288, 60);
    const QRect captions(0, 0, 288, tv->header()->height());
    const QImage rowsBefore = tv->viewport()->grab(rows).toImage();
    const QImage captionsBefore = tv->header()->viewport()->grab(captions).toImage();
    g.scrollToEnd();
    ASSERT_GT(tv->header()->offset(), 200);
    EXPECT_EQ(tv->viewport()->grab(rows).toImage(), rowsBefore);
    EXPECT_EQ(tv->header()->viewport()->grab(captions).toImage(), captionsBefore);

    // Caption, cells and footer cell of each column share one x: frozen ones at the left.
    tv->setFooterVisible(true);
    for (const char* name : {"colDocumento", "colNombre", "colFecha", "colValor"}) {
        SCOPED_TRACE(name);
        GridColumn* c = g.col(name);
        const int x = tv->captionRect(c).x();
        EXPECT_EQ(tv->visualRect(tv->indexOf(1, c)).x(), x);
        EXPECT_EQ(tv->footerRect(c).x(), x);
        if (tv->isFixedColumn(c))
            EXPECT_EQ(x, tv->header()->sectionPosition(c->logicalIndex()));
        else
            EXPECT_EQ(x, tv->header()->sectionViewportPosition(c->logicalIndex()));
    }
    EXPECT_EQ(tv->captionRect(g.col("colNombre")).x(), 90);
    EXPECT_EQ(tv->bandRect(g.fija), QRect(0, 0, 290, 22));

    // A click on a frozen cell takes that cell, not the one scrolled under it.
    QTest::mouseClick(tv->viewport(), Qt::LeftButton, {}, QPoint(20, cellCenter(tv, 2, g.col("colDocumento")).y()));
    EXPECT_EQ(tv->focusedColumn(), g.col("colDocumento"));
    EXPECT_EQ(g.tbDatos->FieldByName("Documento")->AsInteger(), 1003);
    EXPECT_GT(tv->header()->offset(), 200);  // the focus in a frozen cell scrolls nothing

    // A header click on a frozen caption sorts by it.
    QTest::mouseClick(tv->header()->viewport(), Qt::LeftButton, {}, tv->captionRect(g.col("colNombre")).center());
    EXPECT_EQ(g.col("colNombre")->SortOrder(), GridSortOrder::Ascending);

    // A cell scrolled under the frozen columns comes out beside them.
    tv->horizontalScrollBar()->setValue(300);
    tv->scrollTo(tv->indexOf(0, g.col("colEstado")));
    EXPECT_GE(tv->visualRect(tv->indexOf(0, g.col("colEstado"))).x(), tv->fixedWidth());
}

TEST(GridFrozenBand, ItsColumnsComeFirstAndStayTogether)
{
    FrozenGrid g;
    GridView* tv = g.tvDatos;
    QHeaderView* h = tv->header();
    // A column moved into the frozen band, or one moved out of it, goes back.
    h->moveSection(h->visualIndex(g.col("colValor")->logicalIndex()), 0);
    EXPECT_EQ(g.col("colValor")->Index(), 4);
    h->moveSection(0, 3);
    EXPECT_EQ(g.col("colDocumento")->Index(), 0);
    // Moves inside either part are the user's.
    h->moveSection(0, 1);
    EXPECT_EQ(g.col("colNombre")->Index(), 0);

    // A frozen column added later comes before the scrolling ones.
    tv->BeginUpdate();
    GridColumn* late = tv->addColumn("colClave", "Estado", "Clave", 70);
    late->Band = g.fija;
    tv->EndUpdate();
    EXPECT_EQ(late->Index(), 2);
    EXPECT_EQ(tv->fixedWidth(), 360);
}

TEST(GridBandLevels, ThreeLevelsOfCaptionsOverTheirColumns)
{
    SalesGrid g;
    GridView* tv = g.tvDatos;
    const int ventas = tv->addBand("Ventas");
    const int cliente = tv->addBand("Cliente", ventas);
    const int nombre = tv->addBand("Nombre", cliente);
    // A fourth level stands beside the third, under the same parent.
    const int cuarto = tv->addBand("Cuarto", nombre);
    EXPECT_EQ(tv->Bands()[size_t(cuarto)].ParentBand, cliente);
    const int valores = tv->addBand("Valores");
    g.col("colDocumento")->Band = cliente;
    g.col("colNombre")->Band = nombre;
    g.col("colEstado")->Band = cuarto;
    g.col("colFecha")->Band = valores;
    g.col("colValor")->Band = valores;
    tv->setBandHeaderHeight(25);
    fd::show(g.form.get());
    EXPECT_EQ(tv->bandLevels(), 3);
    EXPECT_EQ(tv->header()->height(), 3 * 25 + 25);

    auto span = [&](std::initializer_list<const char*> cols) {
        QRect r;
        for (const char* c : cols)
            r |= tv->captionRect(g.col(c));
        return std::make_pair(r.left(), r.right());
    };
    struct Case {
        int band;
        std::initializer_list<const char*> columns;
        int top, rows;
    };
    for (const Case& c : {Case{ventas, {"colDocumento", "colNombre", "colEstado"}, 0, 1},
                          Case{cliente, {"colDocumento", "colNombre", "colEstado"}, 25, 1},
                          Case{nombre, {"colNombre"}, 50, 1},
                          Case{cuarto, {"colEstado"}, 50, 1},
                          Case{valores, {"colFecha", "colValor"}, 0, 3}}) {
        SCOPED_TRACE(tv->Bands()[size_t(c.band)].Caption.toStdString());
        const QRect r = tv->bandRect(c.band);
        EXPECT_EQ(std::make_pair(r.left(), r.right()), span(c.columns));
        EXPECT_EQ(r.top(), c.top);
        EXPECT_EQ(r.height(), c.rows * 25);
    }
    // The column captions sit under the last level.
    EXPECT_EQ(tv->captionRect(g.col("colNombre")).top(), 75);
}

TEST(GridRunTime, ColumnsBandsAndFootersAddedAfterTheDataAndRemovedByTag)
{
    SalesGrid g;
    GridView* tv = g.tvDatos;
    tv->setFooterVisible(true);
    fd::show(g.form.get());
    const int headerBefore = tv->header()->height();
    EXPECT_EQ(tv->footerText(g.col("colValor")), "1,775,000.75");

    tv->BeginUpdate();
    const int mes = tv->addBand("Marzo", -1, 9);
    GridColumn* cuenta = tv->addColumn("colCuenta", "Documento", "Documentos", 120);
    GridColumn* mayor = tv->addColumn("colMayor", "Valor", "Mayor", 120);
    for (GridColumn* c : {cuenta, mayor}) {
        c->Tag = 9;
        c->Band = mes;
    }
    cuenta->FooterSummary = {SummaryKind::Count, "0 docs"};
    mayor->FooterSummary = {SummaryKind::Max, {}};
    tv->EndUpdate();
    fd::processEvents();
    EXPECT_EQ(tv->footerText(cuenta), "5 docs");
    EXPECT_EQ(tv->footerText(mayor), "1,200,000.00");  // a money column in its field's default format
    EXPECT_EQ(tv->header()->height(), headerBefore + 22);
    EXPECT_EQ(tv->bandRect(mes).width(), 240);

    // A summary changed by code shows at once; the footer kept for the old one is not used.
    cuenta->FooterSummary = {SummaryKind::Sum, "#,##0"};
    EXPECT_EQ(tv->footerText(cuenta), "5,015");
    // A row's new value is in the footer (worked out again once, after the change).
    g.tbDatos->First();
    g.tbDatos->Edit();
    g.tbDatos->FieldByName("Valor")->SetValue(2000000);
    g.tbDatos->Post();
    EXPECT_EQ(tv->footerText(mayor), "2,000,000.00");

    EXPECT_EQ(tv->removeColumnsByTag(9), 2);
    EXPECT_TRUE(tv->Bands().empty());
    fd::processEvents();
    EXPECT_EQ(tv->header()->height(), headerBefore);
    EXPECT_EQ(tv->footerText(g.col("colValor")), "3,625,000.25");
}

TEST(GridFooter, MoneyAddsUpExactlyAndShowsInTheFieldsFormat)
{
    SalesGrid g;
    g.tbDatos->EmptyDataSet();
    g.tbDatos->AppendRecord({1, "A", "AC", QVariant(), 1.005});
    g.tbDatos->AppendRecord({2, "B", "AC", QVariant(), 0.1});
    g.tbDatos->AppendRecord({3, "C", "AC", QVariant(), 0.2});
    GridColumn* valor = g.col("colValor");
    valor->FooterSummary = {SummaryKind::Sum, "#,##0.0000"};
    EXPECT_EQ(g.tvDatos->footerText(valor), "1.3050");
    valor->FooterSummary = {SummaryKind::Average, "#,##0.0000"};
    EXPECT_EQ(g.tvDatos->footerText(valor), "0.4350");
    // 1.005 is 1.01 when rounded as money, 1.00 through a double.
    valor->FooterSummary = {SummaryKind::Max, "#,##0.00"};
    EXPECT_EQ(g.tvDatos->footerText(valor), "1.01");
    EXPECT_EQ(g.tvDatos->model()->index(0, valor->logicalIndex()).data().toString(), "1.01");

    // Amounts past the digits a double holds add up and compare exactly.
    g.tbDatos->EmptyDataSet();
    int documento = 1;
    for (const char* amount : {"98765432109876.54", "0.01", "0.0001"}) {
        g.tbDatos->Append();
        g.tbDatos->FieldByName("Documento")->SetValue(documento++);
        g.tbDatos->FieldByName("Valor")->SetAsCurrency(Currency::fromText(amount));
        g.tbDatos->Post();
    }
    valor->FooterSummary = {SummaryKind::Sum, "#,##0.0000"};
    EXPECT_EQ(g.tvDatos->footerText(valor), "98,765,432,109,876.5501");
    valor->FooterSummary = {SummaryKind::Max, "#,##0.0000"};
    EXPECT_EQ(g.tvDatos->footerText(valor), "98,765,432,109,876.5400");
    EXPECT_EQ(g.tbDatos->cellCurrency(0, g.tbDatos->FieldByName("Valor")->Index()), Currency::fromText("98765432109876.54"));
    // And a cell shows its own amount: .535 is .54 as money, .53 through a double.
    g.tbDatos->First();
    g.tbDatos->Edit();
    g.tbDatos->FieldByName("Valor")->SetAsCurrency(Currency::fromText("98765432109876.535"));
    g.tbDatos->Post();
    EXPECT_EQ(g.tvDatos->cellText(0, valor), "98,765,432,109,876.54");
}

TEST(GridFooter, OverTheSelectedRowsWhileTwoOrMoreAreSelected)
{
    SalesGrid g;
    GridView* tv = g.tvDatos;
    tv->FooterOverSelection = true;
    tv->setMultiSelect(true);
    g.col("colDocumento")->FooterSummary = {SummaryKind::Count, "0"};
    tv->setFooterVisible(true);
    fd::show(g.form.get());
    GridColumn* valor = g.col("colValor");
    auto click = [&](int row, Qt::KeyboardModifiers mods) {
        QTest::mouseClick(tv->viewport(), Qt::LeftButton, mods, cellCenter(tv, row, g.col("colNombre")));
    };
    struct Step {
        int row;
        Qt::KeyboardModifiers mods;
        const char* sum;
        const char* count;
    };
    for (const Step& s : {Step{0, {}, "1,775,000.75", "5"},                        // one row: every row
                          Step{2, Qt::ControlModifier, "1,350,000.50", "2"},        // Ana and Carmen
                          Step{3, Qt::ControlModifier, "1,395,000.75", "3"},
                          Step{0, Qt::ControlModifier, "1,245,000.25", "2"},        // Ana dropped
                          Step{3, {}, "1,775,000.75", "5"},
                          Step{4, Qt::ShiftModifier, "345,000.25", "2"},            // Andrés to Beatriz
                          Step{1, {}, "1,775,000.75", "5"}}) {
        click(s.row, s.mods);
        EXPECT_EQ(tv->footerText(valor), s.sum) << s.row;
        EXPECT_EQ(tv->footerText(g.col("colDocumento")), s.count) << s.row;
    }
    // A selected row's new value counts at once.
    click(2, Qt::ControlModifier);
    EXPECT_EQ(tv->footerText(valor), "1,280,000.00");
    g.tbDatos->SetRecNo(3);
    g.tbDatos->Edit();
    g.tbDatos->FieldByName("Valor")->SetValue(1000);
    g.tbDatos->Post();
    EXPECT_EQ(tv->footerText(valor), "81,000.00");
    tv->selectAllRecords();
    EXPECT_EQ(tv->footerText(valor), "576,000.75");
}

TEST(GridSelection, ReadInTheOrderTheUserMadeIt)
{
    SalesGrid g;
    GridView* tv = g.tvDatos;
    tv->setMultiSelect(true);
    fd::show(g.form.get());
    auto click = [&](int row, Qt::KeyboardModifiers mods = {}) {
        QTest::mouseClick(tv->viewport(), Qt::LeftButton, mods, cellCenter(tv, row, g.col("colNombre")));
    };
    click(3);
    click(0, Qt::ControlModifier);
    click(2, Qt::ControlModifier);
    EXPECT_EQ(tv->selectedRecNosInSelectionOrder(), (std::vector<int>{4, 1, 3}));
    EXPECT_EQ(tv->selectedRecNos(), (std::vector<int>{1, 3, 4}));
    // A range taken upwards runs from where it started.
    click(4);
    click(1, Qt::ShiftModifier);
    EXPECT_EQ(tv->selectedRecNosInSelectionOrder(), (std::vector<int>{5, 4, 3, 2}));
    // Shrunk with Shift, then a row taken out: the rest keep their order.
    click(3, Qt::ShiftModifier);
    EXPECT_EQ(tv->selectedRecNosInSelectionOrder(), (std::vector<int>{5, 4}));
    click(0, Qt::ControlModifier);
    g.tbDatos->SetRecNo(5);
    g.tbDatos->Delete();
    EXPECT_EQ(tv->selectedRecNosInSelectionOrder(), (std::vector<int>{4, 1}));
    EXPECT_EQ(tv->selectedRecordCount(), 2);
}

TEST(GridVertical, CaptionsAndMergedCellsWrittenAtNinetyDegrees)
{
    SalesGrid g;
    GridView* tv = g.tvDatos;
    GridColumn* estado = g.col("colEstado");
    estado->setCaption("Estado del documento");
    estado->CaptionVertical = true;
    // The first two rows name one group: one block, its name written upwards across both.
    GridColumn* nombre = g.col("colNombre");
    nombre->TextVertical = true;
    nombre->MergeCells = true;
    nombre->Alignment = Qt::AlignCenter;
    for (int recNo : {1, 2}) {
        g.tbDatos->SetRecNo(recNo);
        g.tbDatos->Edit();
        g.tbDatos->FieldByName("Nombre")->SetValue("Polio");
        g.tbDatos->Post();
    }
    fd::show(g.form.get());

    // The caption row grows to hold the caption, which reads upwards.
    const QRect caption = tv->captionRect(estado);
    const int textWidth = QFontMetrics(tv->header()->font()).horizontalAdvance("Estado del documento");
    EXPECT_GE(caption.height(), textWidth);
    const QRect captionInk = inkIn(tv->header()->viewport(), caption.adjusted(2, 2, -2, -2));
    EXPECT_GT(captionInk.height(), 2 * captionInk.width());
    EXPECT_GE(captionInk.height(), textWidth - 4);

    QAbstractItemModel* m = tv->model();
    const QModelIndex first = m->index(0, nombre->logicalIndex());
    const QModelIndex second = m->index(1, nombre->logicalIndex());
    EXPECT_EQ(tv->mergeBlock(first), std::make_pair(0, 1));
    EXPECT_EQ(tv->mergeBlock(second), std::make_pair(0, 1));
    EXPECT_EQ(tv->mergeBlock(m->index(2, nombre->logicalIndex())), std::make_pair(2, 2));
    tv->setCurrentIndex(m->index(4, 0));
    const QRect block = tv->visualRect(first) | tv->visualRect(second);
    const QRect ink = inkIn(tv->viewport(), block.adjusted(1, 1, -1, -2));
    EXPECT_GT(ink.height(), 2 * ink.width());
    EXPECT_LT(ink.top(), tv->visualRect(second).top());   // across the line between the two rows
    EXPECT_GT(ink.bottom(), tv->visualRect(second).top());
}

TEST(GridGroups, RowsUnderHiddenGroupingColumnsAreIndented)
{
    SalesGrid g;
    GridView* tv = g.tvDatos;
    fd::show(g.form.get());
    GridColumn* nombre = g.col("colNombre");
    const int plain = tv->visualRect(tv->indexOf(0, nombre)).x();
    // Grouped by the first column, hidden: the first column shown takes the indentation.
    g.col("colDocumento")->setVisible(false);
    g.col("colEstado")->setVisible(false);
    g.col("colEstado")->setGroupIndex(0);
    fd::processEvents();
    const QRect section = tv->captionRect(nombre);
    EXPECT_EQ(section.x(), 0);
    EXPECT_GE(tv->visualRect(tv->indexOf(0, nombre)).x(), section.x() + tv->indentation());
    EXPECT_EQ(tv->visualRect(tv->indexOf(0, g.col("colValor"))).x(), tv->captionRect(g.col("colValor")).x());
    g.col("colEstado")->setGroupIndex(-1);
    g.col("colDocumento")->setVisible(true);
    EXPECT_EQ(tv->visualRect(tv->indexOf(0, nombre)).x(), plain);
}

TEST(GridEditing, UpperCaseEditorTurnsTypedLettersToCapitals)
{
    SalesGrid g;
    GridView* tv = g.tvDatos;
    GridColumn* nombre = g.col("colNombre");
    nombre->Options.Editing = true;
    nombre->Properties.CharCase = TEditCharCase::ecUpperCase;
    fd::show(g.form.get());
    tv->setFocus();
    tv->setCurrentIndex(tv->indexOf(1, nombre));
    ASSERT_TRUE(tv->editFocusedCell());
    auto* ed = qobject_cast<QLineEdit*>(tv->activeEditor());
    ASSERT_NE(ed, nullptr);
    ed->clear();
    // Typed as the keyboard sends them, accented letters included.
    for (const QChar ch : QString("josé ñuñez")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(ed, &press);
    }
    EXPECT_EQ(ed->text(), "JOSÉ ÑUÑEZ");
    ed->setCursorPosition(4);
    QTest::keyClicks(ed, "x");
    EXPECT_EQ(ed->text(), "JOSÉX ÑUÑEZ");
    EXPECT_EQ(ed->cursorPosition(), 5);
    ASSERT_TRUE(tv->postEditor());
    g.tbDatos->SetRecNo(2);
    EXPECT_EQ(g.tbDatos->FieldByName("Nombre")->AsString(), "JOSÉX ÑUÑEZ");
}

// A caption row of automatic height (0) with wrapping captions: as high as the longest
// caption needs in its column's width, lower again when the column is widened; without
// wrapping, one line high. The caption's ink stays within its section.
TEST(GridHeaderWrap, AutomaticHeightHoldsWrappedCaptions)
{
    SalesGrid g;
    GridView* tv = g.tvDatos;
    GridColumn* estado = g.col("colEstado");
    estado->setCaption("Presión Meseta del Paciente");
    fd::show(g.form.get());
    const QFontMetrics fm(tv->header()->font());

    tv->setHeaderHeight(0);
    const int oneLine = tv->captionRect(estado).height();
    EXPECT_GE(oneLine, fm.height());
    EXPECT_LT(oneLine, 2 * fm.height());

    tv->setHeaderWordWrap(true);
    tv->header()->resizeSection(estado->logicalIndex(), 60);
    const QRect narrow = tv->captionRect(estado);
    EXPECT_GE(narrow.height(), 3 * fm.height()) << narrow.height();
    const QRect ink = inkIn(tv->header()->viewport(), narrow.adjusted(2, 2, -2, -2));
    EXPECT_GT(ink.height(), 2 * fm.height());
    EXPECT_LE(ink.right(), narrow.right());

    tv->header()->resizeSection(estado->logicalIndex(), 400);
    EXPECT_LT(tv->captionRect(estado).height(), 2 * fm.height());

    // A fixed height stays as set, wrapped or not.
    tv->setHeaderHeight(25);
    tv->header()->resizeSection(estado->logicalIndex(), 60);
    EXPECT_EQ(tv->captionRect(estado).height(), 25);
}

// Group footers always shown: an (empty) footer row ends each group even when no column
// sums it.
TEST(GridHeaderWrap, GroupFootersAlwaysShownWithoutSummaries)
{
    SalesGrid g;
    g.col("colEstado")->setGroupIndex(0);
    g.tvDatos->refresh();
    QAbstractItemModel* m = g.tvDatos->model();
    ASSERT_EQ(m->rowCount(), 3);
    EXPECT_EQ(m->rowCount(m->index(0, 0)), 3);  // "AC": its three rows

    g.tvDatos->GroupFootersAlways = true;
    g.tvDatos->refresh();
    const QModelIndex ac = m->index(0, 0);
    ASSERT_EQ(m->rowCount(ac), 4);
    const QModelIndex footer = m->index(3, g.col("colValor")->logicalIndex(), ac);
    EXPECT_TRUE(footer.data().toString().isEmpty());
    EXPECT_FALSE(footer.flags() & Qt::ItemIsSelectable);
}

} // namespace
