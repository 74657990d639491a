// In-cell editing, check pairs, edit permission, selection order, merging by a
// compare handler, header sorting, group captions, run-time bands and column widths.
#include "GridFixture.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/GridDrag.h"
#include "testing/formdriver/FormDriver.h"

#include <QComboBox>
#include <QDataStream>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Answers of an assessment: a yes/no pair on one field, a list column, a memo.
struct AnswersGrid {
    std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
    TClientDataSet* tbValoracion = new TClientDataSet("tbValoracion", form.get());
    TDataSource* dsValoracion = new TDataSource("dsValoracion", form.get());
    GridView* tv = new GridView(form.get(), "tvValoracion");
    GridColumn* si = nullptr;
    GridColumn* no = nullptr;
    GridColumn* nivel = nullptr;
    GridColumn* nota = nullptr;

    AnswersGrid()
    {
        tbValoracion->FieldDefs().Add("Codigo", ftInteger);
        tbValoracion->FieldDefs().Add("Resultado", ftString, 40);
        tbValoracion->FieldDefs().Add("Indicador", ftString, 4);
        tbValoracion->FieldDefs().Add("Nivel", ftString, 2);
        tbValoracion->FieldDefs().Add("Valor", ftFloat);
        tbValoracion->FieldDefs().Add("IngresoId", ftInteger);
        tbValoracion->CreateDataSet();
        tbValoracion->AppendRecord({1, "OYE", QVariant(), "B", 1.5, QVariant()});
        tbValoracion->AppendRecord({2, "HABLA", "SI", "A", 2.0, 7});
        tbValoracion->AppendRecord({3, "MIRA", "NO", QVariant(), QVariant(), 9});
        tbValoracion->First();
        dsValoracion->SetDataSet(tbValoracion);
        tv->setDataSource(dsValoracion);
        tv->addColumn("tvValoracionResultado", "Resultado", "Item", 150);
        si = tv->addColumn("tvValoracionRespuestaSI", "Indicador", "SI", 40);
        no = tv->addColumn("tvValoracionRespuestaNO", "Indicador", "NO", 40);
        nivel = tv->addColumn("tvValoracionNivel", "Nivel", "Nivel", 80);
        nota = tv->addColumn("tvValoracionValor", "Valor", "Valor", 80);
        for (GridColumn* c : {si, no}) {
            c->Kind = GridCellKind::Check;
            c->Options.Editing = true;
        }
        si->ValueChecked = "SI";
        si->ValueUnchecked = "NO";
        no->ValueChecked = "NO";
        no->ValueUnchecked = "SI";
        nivel->Kind = GridCellKind::ImageCombo;
        nivel->ImageItems.Add("Alto", "A");
        nivel->ImageItems.Add("Bajo", "B");
        nivel->Options.Editing = true;
        nota->Options.Editing = true;
        form->resize(600, 300);
        tv->setGeometry(0, 0, 600, 300);
        formdriver::show(form.get());
    }

    QModelIndex cell(int sourceRow, GridColumn* c) const { return tv->indexOf(sourceRow, c); }
    QString indicador(int recNo) const
    {
        tbValoracion->SetRecNo(recNo);
        return tbValoracion->FieldByName("Indicador")->AsString();
    }
    void clickCell(int sourceRow, GridColumn* c) const
    {
        const QRect r = tv->visualRect(cell(sourceRow, c));
        QTest::mouseClick(tv->viewport(), Qt::LeftButton, {}, r.center());
    }
};

} // namespace

TEST(GridEditing, CheckPairOnOneFieldPostsAtOnce)
{
    AnswersGrid g;
    int changes = 0;
    g.si->OnEditValueChanged = g.no->OnEditValueChanged = [&](GridColumn*) { ++changes; };
    // Each click posts: the dataset is never left in edit.
    const struct { int row; GridColumn* col; const char* after; } steps[] = {
        {0, g.si, "SI"},  // empty: both cleared; SI checks
        {0, g.no, "NO"},  // NO checked clears SI
        {0, g.no, "SI"},  // NO cleared writes the other answer
        {2, g.si, "SI"},  // a row answered NO
    };
    for (const auto& s : steps) {
        g.clickCell(s.row, s.col);
        EXPECT_EQ(g.tbValoracion->State(), dsBrowse);
        EXPECT_EQ(g.indicador(s.row + 1), s.after) << "row " << s.row;
    }
    EXPECT_EQ(changes, 4);
    // Space on a focused check cell toggles it as a click does.
    g.tv->setCurrentIndex(g.cell(1, g.si));
    QTest::keyClick(g.tv, Qt::Key_Space);
    EXPECT_EQ(g.indicador(2), "NO");
}

TEST(GridEditing, ListAndNumberEditorsPostAndRefusalsKeepTheText)
{
    RecordingMessageService messages;
    ScopedMessageService scope(messages);
    AnswersGrid g;
    // List: the column's items, the chosen value posted.
    g.tv->setCurrentIndex(g.cell(0, g.nivel));
    ASSERT_TRUE(g.tv->editFocusedCell());
    auto* combo = qobject_cast<QComboBox*>(g.tv->activeEditor());
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->currentText(), "Bajo");
    combo->setCurrentIndex(combo->findText("Alto"));
    g.tv->setCurrentIndex(g.cell(1, g.nivel));  // leaving the cell commits
    formdriver::processEvents();
    EXPECT_EQ((g.tbValoracion->SetRecNo(1), g.tbValoracion->FieldByName("Nivel")->AsString()), "A");

    // A number the dataset refuses: the message is shown, the editor keeps what was typed.
    g.tbValoracion->BeforePost = [](TClientDataSet& ds) {
        if (ds.FieldByName("Valor")->AsFloat() > 100)
            throw AppError("El valor no puede pasar de 100");
    };
    const struct { const char* typed; const char* message; } refused[] = {
        {"250", "El valor no puede pasar de 100"},
        {"dos", "\"dos\" no es un número válido"},
    };
    for (const auto& r : refused) {
        messages.clear();
        g.tv->setCurrentIndex(g.cell(0, g.nota));
        ASSERT_TRUE(g.tv->editFocusedCell());
        auto* ed = qobject_cast<QLineEdit*>(g.tv->activeEditor());
        ASSERT_TRUE(ed);
        ed->setText(r.typed);
        QTest::keyClick(ed, Qt::Key_Return);
        formdriver::processEvents();  // Enter commits once the editor has seen the key
        EXPECT_EQ(messages.messages(), QStringList{r.message});
        ASSERT_EQ(g.tv->activeEditor(), ed) << r.typed;
        EXPECT_EQ(ed->text(), r.typed);
        EXPECT_EQ((g.tbValoracion->SetRecNo(1), g.tbValoracion->FieldByName("Valor")->AsFloat()), 1.5);
        QTest::keyClick(ed, Qt::Key_Escape);
        formdriver::processEvents();
    }
    // A decimal comma is taken, and so are thousands grouped before a point.
    g.tbValoracion->BeforePost = nullptr;
    const struct { const char* typed; double value; } taken[] = {{"42,5", 42.5}, {"1,234.5", 1234.5}};
    for (const auto& t : taken) {
        g.tv->setCurrentIndex(g.cell(0, g.nota));
        ASSERT_TRUE(g.tv->editFocusedCell());
        auto* ed = qobject_cast<QLineEdit*>(g.tv->activeEditor());
        ASSERT_TRUE(ed);
        ed->setText(t.typed);
        QTest::keyClick(ed, Qt::Key_Return);
        formdriver::processEvents();
        EXPECT_EQ((g.tbValoracion->SetRecNo(1), g.tbValoracion->FieldByName("Valor")->AsFloat()), t.value) << t.typed;
    }
}

TEST(GridEditing, PerRowEditorAndEditPermission)
{
    AnswersGrid g;
    // Rows of another admission are read-only (the dataset is on the row asked about).
    const int admission = 7;
    g.tv->OnEditing = [&](GridColumn*, bool& allow) {
        TField* f = g.tbValoracion->FieldByName("IngresoId");
        allow = f->IsNull() || f->AsInteger() == admission;
    };
    EXPECT_TRUE(g.tv->canEdit(g.cell(0, g.nota)));
    EXPECT_TRUE(g.tv->canEdit(g.cell(1, g.nota)));
    EXPECT_FALSE(g.tv->canEdit(g.cell(2, g.nota)));
    g.tv->setCurrentIndex(g.cell(2, g.nota));
    EXPECT_FALSE(g.tv->editFocusedCell());
    EXPECT_EQ(g.tv->activeEditor(), nullptr);
    g.clickCell(2, g.si);  // a refused check stays as it was
    EXPECT_EQ(g.indicador(3), "NO");
    // Group rows and columns without editing never edit.
    EXPECT_FALSE(g.tv->canEdit(g.tv->indexOf(0, g.tv->columnByName("tvValoracionResultado"))));

    // The editor of one cell chosen per row: a date for row 1, the column's for the others.
    GridCellEditor dateEditor{.Kind = GridEditorKind::Date, .Name = "edDateEdit"};
    g.nota->OnGetProperties = [&](const GridRecord& r, GridColumn*) -> const GridCellEditor* {
        return r.Values("Codigo").toInt() == 1 ? &dateEditor : nullptr;
    };
    EXPECT_EQ(g.nota->editorKindFor(0), GridEditorKind::Date);
    EXPECT_EQ(g.nota->editorKindFor(1), GridEditorKind::Number);
    g.tv->setCurrentIndex(g.cell(0, g.nota));
    ASSERT_TRUE(g.tv->editFocusedCell());
    EXPECT_TRUE(qobject_cast<DateEdit*>(g.tv->activeEditor()));
}

TEST(GridEditing, SelectionOrderMergingFilterAndDoubleClickedColumn)
{
    SalesGrid g;
    GridView* tv = g.tvDatos;
    QAbstractItemModel* m = tv->model();
    tv->setMultiSelect(true);
    for (int r : {2, 0, 4})  // rows 3, 1 and 5
        tv->selectionModel()->select(m->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(tv->selectedRecNosInSelectionOrder(), (std::vector<int>{3, 1, 5}));
    EXPECT_EQ(tv->selectedRecNos(), (std::vector<int>{1, 3, 5}));
    tv->selectionModel()->select(m->index(0, 0), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    EXPECT_EQ(tv->selectedRecNosInSelectionOrder(), (std::vector<int>{3, 5}));

    // Merging by the handler: "Estado" cells merge only within one month's first week.
    GridColumn* estado = g.col("colEstado");
    estado->MergeCells = true;
    estado->OnCompareRowValuesForCellMerging = [](const GridRecord& a, const GridRecord& b, GridColumn*) {
        return a.Values("Estado") == b.Values("Estado") && b.Values("Fecha").toDateTime().date().day() < 6;
    };
    tv->setMultiSelect(false);
    estado->setSortOrder(GridSortOrder::Ascending);  // AC, AC, AC, AN, CE
    std::vector<bool> merged;
    for (int r = 0; r < m->rowCount(); ++r)
        merged.push_back(tv->isCellMergedWithAbove(m->index(r, estado->logicalIndex())));
    // Rows AC(2), AC(5), AC(9): the third is past the 5th, so it shows again.
    EXPECT_EQ(merged, (std::vector<bool>{false, true, false, false, false}));

    // The filter row keeps only passing records.
    estado->setSortOrder(GridSortOrder::None);
    tv->setFilterText(g.col("colNombre"), "ANA");
    EXPECT_EQ(tv->filteredRecNos(), (std::vector<int>{1}));
    tv->setFilterText(g.col("colNombre"), "%ND%");
    EXPECT_EQ(tv->filteredRecNos(), (std::vector<int>{4}));
    tv->clearFilter();

    // The double-clicked column, and the cursor a cell asks for.
    formdriver::show(g.form.get());
    GridColumn* clicked = nullptr;
    tv->OnCellDblClick = [&](GridColumn* c) { clicked = c; };
    const QRect r = tv->visualRect(m->index(1, g.col("colValor")->logicalIndex()));
    QTest::mouseDClick(tv->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(clicked, g.col("colValor"));
    EXPECT_EQ(tv->DblClickedColumn(), g.col("colValor"));
    tv->OnGetCellCursor = [](const GridRecord&, GridColumn* c) {
        return c->FieldName() == "Valor" ? Qt::PointingHandCursor : Qt::ArrowCursor;
    };
    QTest::mouseMove(tv->viewport(), r.center());
    EXPECT_EQ(tv->viewport()->cursor().shape(), Qt::PointingHandCursor);
}

TEST(GridHeaderSort, ClickSortsAndShiftClickAddsAField)
{
    SalesGrid g;
    formdriver::show(g.form.get());
    GridView* tv = g.tvDatos;
    QHeaderView* h = tv->header();
    EXPECT_TRUE(h->sectionsClickable());
    auto clickHeader = [&](const char* col, Qt::KeyboardModifiers mods = {}) {
        const int logical = g.col(col)->logicalIndex();
        const QPoint p(h->sectionViewportPosition(logical) + 5, h->height() / 2);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, mods, p);
    };
    auto docs = [&] {
        std::vector<int> out;
        for (int r = 0; r < tv->model()->rowCount(); ++r)
            out.push_back(tv->model()->index(r, 0).data(Qt::EditRole).toInt());
        return out;
    };
    clickHeader("colEstado");
    EXPECT_EQ(g.col("colEstado")->SortOrder(), GridSortOrder::Ascending);
    clickHeader("colValor", Qt::ShiftModifier);  // AC rows by value
    EXPECT_EQ(docs(), (std::vector<int>{1001, 1005, 1003, 1002, 1004}));
    clickHeader("colNombre");  // a plain click sorts by that field alone
    EXPECT_EQ(g.col("colEstado")->SortOrder(), GridSortOrder::None);
    EXPECT_EQ(docs(), (std::vector<int>{1001, 1004, 1005, 1002, 1003}));
    clickHeader("colNombre");
    EXPECT_EQ(docs(), (std::vector<int>{1003, 1002, 1005, 1004, 1001}));
}

TEST(GridGroups, CaptionShowsOnTheFirstShownColumnWithTextHandlerAndCount)
{
    SalesGrid g;
    formdriver::show(g.form.get());
    GridView* tv = g.tvDatos;
    // Grouped by a hidden column, as lists group.
    g.col("colEstado")->setVisible(false);
    g.col("colDocumento")->setVisible(false);
    tv->GroupRowShowsCount = true;
    tv->OnGetGroupText = [](GridColumn*, const GridRecord& r, QString& text) {
        if (r.Values("Estado") == "AN")
            text = "Anuladas";
    };
    g.col("colEstado")->setGroupIndex(0);
    QAbstractItemModel* m = tv->model();
    const int firstShown = tv->visibleColumns().front()->logicalIndex();
    EXPECT_EQ(m->index(0, firstShown).data().toString(), "Estado : AC (3)");
    EXPECT_EQ(m->index(1, firstShown).data().toString(), "Anuladas (1)");
    EXPECT_TRUE(tv->isFirstColumnSpanned(0, {}));
    // The painted caption: the row's first shown section is wide and has the text.
    EXPECT_GT(tv->visualRect(m->index(0, firstShown)).width(), 0);
}

TEST(GridBands, InsertedAndRemovedAtRunTimeWithFooterSums)
{
    SalesGrid g;
    GridView* tv = g.tvDatos;
    const int datos = tv->addBand("Datos");
    g.col("colNombre")->Band = datos;
    const int valores = tv->addBand("Valores");
    g.col("colValor")->Band = valores;
    // A band inserted before both moves them and their columns up one.
    const int extra = tv->insertBand(0, "Meses", -1, 77);
    EXPECT_EQ(extra, 0);
    EXPECT_EQ(g.col("colNombre")->Band, 1);
    EXPECT_EQ(g.col("colValor")->Band, 2);
    const int sub = tv->addBand("Marzo", extra, 77);
    GridColumn* added = tv->addColumn("colDoble", "Valor", "Doble", 90);
    added->Tag = 77;
    added->Band = sub;
    added->FooterSummary = {SummaryKind::Sum, "#,##0.00"};
    EXPECT_EQ(tv->footerText(added), "1,775,000.75");
    EXPECT_EQ(tv->bandLevels(), 2);
    tv->setBandHeadersVisible(false);
    EXPECT_EQ(tv->bandLevels(), 0);
    tv->setBandHeadersVisible(true);

    EXPECT_EQ(tv->removeColumnsByTag(77), 1);
    EXPECT_EQ(tv->columnByName("colDoble"), nullptr);
    EXPECT_EQ(tv->Bands().size(), 2u);
    EXPECT_EQ(g.col("colNombre")->Band, 0);
    EXPECT_EQ(g.col("colValor")->Band, 1);
    EXPECT_EQ(tv->model()->columnCount(), 5);
    EXPECT_EQ(g.col("colValor")->logicalIndex(), 4);
    EXPECT_EQ(tv->model()->index(0, 4).data().toString(), "150,000.50");
}

TEST(GridFocus, TheFocusedCellsColumnFollowsTheCellAndItsMoves)
{
    SalesGrid g;
    GridView* tv = g.tvDatos;
    tv->setCurrentIndex(QModelIndex());
    EXPECT_EQ(tv->focusedColumn(), nullptr);
    tv->setCurrentIndex(tv->indexOf(2, g.col("colEstado")));
    EXPECT_EQ(tv->focusedColumn(), g.col("colEstado"));
    // A column moved before it keeps the focused one named.
    g.col("colValor")->setIndex(0);
    EXPECT_EQ(tv->focusedColumn(), g.col("colEstado"));
}

TEST(GridColumnWidths, FitCaptionAndFirstScreenOnceAndKeepTheUsers)
{
    SalesGrid g;
    GridView* tv = g.tvDatos;
    g.form->resize(1000, 320);
    tv->setGeometry(0, 0, 1000, 320);
    formdriver::show(g.form.get());
    const QFontMetrics fm(tv->font());
    const QFontMetrics hm(tv->header()->font());
    GridColumn* fitted = tv->addColumn("colNombreLargo", "Nombre", "Nombre del paciente");
    // A width given narrower than its caption widens to show it whole.
    GridColumn* narrow = tv->addColumn("colVersion", "Estado", "Versión Sitio", 40);
    formdriver::processEvents();
    EXPECT_GE(fitted->Width(), fm.horizontalAdvance("Bernardo Ríos"));
    EXPECT_GE(fitted->Width(), hm.horizontalAdvance("Nombre del paciente"));
    EXPECT_GE(narrow->Width(), hm.horizontalAdvance("Versión Sitio"));
    EXPECT_EQ(g.col("colNombre")->Width(), 200);  // a given width that shows everything stays
    // No column stretches to fill the grid: the last one keeps its own width.
    int shown = 0;
    for (GridColumn* c : tv->visibleColumns())
        shown += tv->header()->sectionSize(c->logicalIndex());
    EXPECT_LT(shown, tv->viewport()->width());
    EXPECT_EQ(tv->header()->sectionSize(narrow->logicalIndex()), narrow->Width());

    // A new data set fits the columns again (a filter does not); the user's width stays.
    tv->header()->resizeSection(g.col("colEstado")->logicalIndex(), 33);
    const int before = fitted->Width();
    tv->setFilterText(g.col("colNombre"), "Ana");
    EXPECT_EQ(fitted->Width(), before);
    tv->clearFilter();
    g.tbDatos->DisableControls();
    g.tbDatos->First();
    g.tbDatos->Edit();
    g.tbDatos->FieldByName("Nombre")->SetValue("Bernardo Antonio Ríos de la Espriella");
    g.tbDatos->Post();
    g.tbDatos->EnableControls();   // the rows come again
    EXPECT_GE(fitted->Width(), fm.horizontalAdvance("Bernardo Antonio Ríos de la Espriella"));
    EXPECT_EQ(g.col("colEstado")->Width(), 33);

    // Columns added in one step keep the widths and visibility given before EndUpdate.
    tv->BeginUpdate();
    GridColumn* wide = tv->addColumn("colA", "Nombre", "A");
    wide->setWidth(400);
    GridColumn* hidden = tv->addColumn("colB", "Nombre", "B", 60);
    hidden->setVisible(false);
    EXPECT_FALSE(hidden->Visible());
    tv->EndUpdate();
    EXPECT_EQ(wide->Width(), 400);
    EXPECT_TRUE(tv->header()->isSectionHidden(hidden->logicalIndex()));
    EXPECT_EQ(tv->model()->columnCount(), tv->ColumnCount());
}

TEST(GridColumnWidths, AutoWidthFillsTheGridInTheColumnsProportions)
{
    SalesGrid g;
    GridView* tv = g.tvDatos;
    formdriver::show(g.form.get());
    QHeaderView* h = tv->header();
    const auto shownWidth = [&] {
        int sum = 0;
        for (GridColumn* c : tv->visibleColumns())
            sum += h->sectionSize(c->logicalIndex());
        return sum;
    };
    std::vector<int> natural;
    for (GridColumn* c : tv->visibleColumns())
        natural.push_back(c->Width());
    const int naturalSum = shownWidth();
    ASSERT_LT(naturalSum, tv->viewport()->width());

    tv->setColumnAutoWidth(true);
    formdriver::processEvents();
    EXPECT_EQ(shownWidth(), tv->viewport()->width());
    EXPECT_EQ(tv->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Each column grows in the proportion of the width it had.
    const std::vector<GridColumn*> shown = tv->visibleColumns();
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_NEAR(shown[i]->Width(), double(natural[i]) * tv->viewport()->width() / naturalSum, 1.5)
            << shown[i]->objectName().toStdString();

    // Narrower or wider, the grid stays filled.
    for (int width : {420, 1100}) {
        tv->setGeometry(0, 0, width, 320);
        formdriver::processEvents();
        EXPECT_EQ(shownWidth(), tv->viewport()->width()) << width;
    }
    // A column the user drags keeps its width; the others take the rest.
    h->resizeSection(g.col("colNombre")->logicalIndex(), 500);
    formdriver::processEvents();
    EXPECT_EQ(g.col("colNombre")->Width(), 500);
    EXPECT_EQ(shownWidth(), tv->viewport()->width());
    EXPECT_GE(g.col("colEstado")->Width(), GridView::kMinAutoWidth);
    // A hidden column leaves its width to the others; new rows keep the grid filled.
    g.col("colFecha")->setVisible(false);
    formdriver::processEvents();
    EXPECT_EQ(shownWidth(), tv->viewport()->width());
    g.tbDatos->AppendRecord({1006, QStringLiteral("Daniela Restrepo de la Espriella"), "AC", naive::dateTime(2024, 3, 10), 1});
    formdriver::processEvents();
    EXPECT_EQ(shownWidth(), tv->viewport()->width());

    // Turned off, the columns keep what they have and the bar comes back.
    tv->setColumnAutoWidth(false);
    EXPECT_EQ(tv->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

TEST(GridColumnWidths, AutoWidthLeavesTheColumnsTheUserCannotSize)
{
    SalesGrid g;
    GridView* tv = g.tvDatos;
    GridColumn* documento = g.col("colDocumento");
    GridColumn* fecha = g.col("colFecha");
    documento->Options.HorzSizing = false;
    fecha->Options.HorzSizing = false;
    formdriver::show(g.form.get());
    const int documentoWidth = documento->Width();
    const int fechaWidth = fecha->Width();
    tv->setColumnAutoWidth(true);
    QHeaderView* h = tv->header();
    const auto shownWidth = [&] {
        int sum = 0;
        for (GridColumn* c : tv->visibleColumns())
            sum += h->sectionSize(c->logicalIndex());
        return sum;
    };
    for (int width : {700, 420, 1100}) {
        tv->setGeometry(0, 0, width, 320);
        formdriver::processEvents();
        EXPECT_EQ(shownWidth(), tv->viewport()->width()) << width;
        EXPECT_EQ(documento->Width(), documentoWidth) << width;
        EXPECT_EQ(fecha->Width(), fechaWidth) << width;
    }
    // Dragging the edge of a fixed column changes nothing; a sizable one follows the mouse.
    const auto drag = [&](GridColumn* c, int by) {
        const int l = c->logicalIndex();
        const QPoint edge(h->sectionViewportPosition(l) + h->sectionSize(l) - 1, h->height() / 2);
        QTest::mousePress(h->viewport(), Qt::LeftButton, {}, edge);
        QMouseEvent move(QEvent::MouseMove, QPointF(edge + QPoint(by, 0)), h->viewport()->mapToGlobal(QPointF(edge + QPoint(by, 0))),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(h->viewport(), &move);
        QTest::mouseRelease(h->viewport(), Qt::LeftButton, {}, edge + QPoint(by, 0));
        formdriver::processEvents();
    };
    drag(fecha, 60);
    EXPECT_EQ(fecha->Width(), fechaWidth);
    const int nombre = g.col("colNombre")->Width();
    drag(g.col("colNombre"), -60);
    EXPECT_NEAR(g.col("colNombre")->Width(), nombre - 60, 2);
    EXPECT_EQ(shownWidth(), tv->viewport()->width());
}

TEST(GridDrag, RowsCarryTheirKeysAndForeignDataIsRefused)
{
    GridDragData d;
    d.fields = QStringList{"Documento", "Estado"};
    d.rows = {{1001, "AC"}, {1003, "AC"}};
    std::unique_ptr<QMimeData> mime(d.toMime());
    GridDragData back;
    ASSERT_TRUE(GridDragData::fromMime(mime.get(), back));
    EXPECT_EQ(back.fields, d.fields);
    EXPECT_EQ(back.rows, d.rows);

    QMimeData text;
    text.setText("1001");
    EXPECT_FALSE(GridDragData::fromMime(&text, back));

    // Payloads of another program under our type: refused without reserving what their
    // counts ask for, and without touching what the caller holds.
    auto payload = [](auto write) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        write(out);
        return bytes;
    };
    const struct {
        const char* what;
        QByteArray bytes;
    } foreign[] = {
        {"text after the version", QByteArray("\x00\x00\x00\x01garbage", 11)},
        {"another version", payload([](QDataStream& o) { o << quint32(2) << QStringList{} << quint32(0); })},
        {"a field count past the data", payload([](QDataStream& o) { o << quint32(1) << quint32(0x7fffffff); })},
        {"a row count past the data",
         payload([](QDataStream& o) { o << quint32(1) << QStringList{"Documento"} << quint32(0xfffffff0); })},
        {"a row shorter than the fields",
         payload([](QDataStream& o) { o << quint32(1) << QStringList{"Documento", "Estado"} << quint32(1) << QVariantList{1}; })},
        {"a list inside a key",
         payload([](QDataStream& o) {
             o << quint32(1) << QStringList{"Documento"} << quint32(1) << quint32(1)
               << quint32(QMetaType::QVariantList) << qint8(0) << quint32(0x7fffffff);
         })},
        {"a string cut short",
         payload([](QDataStream& o) { o << quint32(1) << quint32(1) << quint32(0x100000); })},
        {"bytes after the rows",
         payload([](QDataStream& o) { o << quint32(1) << QStringList{"Documento"} << quint32(0) << quint32(7); })},
    };
    for (const auto& f : foreign) {
        SCOPED_TRACE(f.what);
        QMimeData m;
        m.setData(GridDragData::mimeType(), f.bytes);
        GridDragData kept = d;
        EXPECT_FALSE(GridDragData::fromMime(&m, kept));
        EXPECT_EQ(kept.rows, d.rows);
    }
}

TEST(GridOrder, AnEditedRowMovesAloneToWhereARebuildWouldPutIt)
{
    SalesGrid g;
    GridView* tv = g.tvDatos;
    g.col("colEstado")->setSortOrder(GridSortOrder::Ascending);
    g.col("colValor")->setSortOrder(GridSortOrder::Descending);
    tv->setFilterText(g.col("colNombre"), "%e%");  // Bernardo, Carmen, Andrés, Beatriz... and Pérez
    int resets = 0;
    QObject::connect(tv->model(), &QAbstractItemModel::modelReset, [&] { ++resets; });
    auto shown = [&] {
        std::vector<int> out;
        for (int r = 0; r < tv->model()->rowCount(); ++r)
            out.push_back(tv->model()->index(r, 0).data(Qt::EditRole).toInt());
        return out;
    };
    const struct { int doc; const char* field; QVariant value; } edits[] = {
        {1004, "Estado", "AA"},        // to the top
        {1001, "Valor", 1.0},          // to the end of its state
        {1003, "Nombre", "Carla Díaz"},  // no "e": leaves the list
        {1003, "Nombre", "Carmen Díaz"}, // back in
        {1005, "Estado", "ZZ"},        // to the bottom
        {1002, "Valor", 80000.0},      // unchanged place
    };
    for (const auto& e : edits) {
        ASSERT_TRUE(g.tbDatos->Locate("Documento", e.doc));
        g.tbDatos->Edit();
        g.tbDatos->FieldByName(e.field)->SetValue(e.value);
        g.tbDatos->Post();
        const std::vector<int> incremental = shown();
        tv->refresh();
        EXPECT_EQ(incremental, shown()) << e.doc << " " << e.field;
    }
    // Only the refreshes above reset the rows; the edits themselves did not.
    EXPECT_EQ(resets, int(std::size(edits)));
}

TEST(GridOrder, RowsComingAndGoingTakeTheirPlaceAlone)
{
    SalesGrid g;
    GridView* tv = g.tvDatos;
    TClientDataSet* ds = g.tbDatos;
    // The dataset keeps an order of its own, so its rows shift under the grid's.
    ds->SetIndexFieldNames("Nombre");
    g.col("colValor")->setSortOrder(GridSortOrder::Descending);
    tv->setFilterText(g.col("colNombre"), "%e%");
    tv->refresh();
    tv->setMultiSelect(true);
    int resets = 0;
    QObject::connect(tv->model(), &QAbstractItemModel::modelReset, [&] { ++resets; });
    auto shown = [&] {
        std::vector<int> out;
        for (int r = 0; r < tv->model()->rowCount(); ++r)
            out.push_back(tv->model()->index(r, 0).data(Qt::EditRole).toInt());
        return out;
    };
    auto focusedDocument = [&] {
        const int row = tv->focusedSourceRow();
        return row < 0 ? -1 : tv->model()->index(tv->currentIndex().row(), 0).data(Qt::EditRole).toInt();
    };
    auto append = [&](int doc, const char* name, double valor) {
        ds->Append();
        ds->FieldByName("Documento")->SetValue(doc);
        ds->FieldByName("Nombre")->SetValue(QString::fromUtf8(name));
        ds->FieldByName("Valor")->SetValue(valor);
    };
    const struct {
        const char* what;
        std::function<void()> step;
        int focused;   // the document the grid's focused row shows afterwards (0: not checked)
    } steps[] = {
        {"appended, first by name, middle by value", [&] { append(1006, "Aaron Vélez", 200000); ds->Post(); }, 1006},
        {"appended, filtered out", [&] { append(1007, "Zoila Ruiz", 5); ds->Post(); }, 0},
        {"inserted and cancelled", [&] { ds->First(); ds->Insert(); ds->Cancel(); }, 0},
        {"deleted", [&] { ASSERT_TRUE(ds->Locate("Documento", 1003)); ds->Delete(); }, 0},
        {"renamed: moves in the dataset", [&] {
             ASSERT_TRUE(ds->Locate("Documento", 1005));
             ds->Edit();
             ds->FieldByName("Nombre")->SetValue("Eva Benítez");
             ds->Post();
         }, 1005},
        {"renamed out of the filter", [&] {
             ASSERT_TRUE(ds->Locate("Documento", 1006));
             ds->Edit();
             ds->FieldByName("Nombre")->SetValue("Aaron Vlz");
             ds->Post();
         }, 0},
    };
    int refreshes = 0;
    for (const auto& st : steps) {
        SCOPED_TRACE(st.what);
        st.step();
        const std::vector<int> incremental = shown();
        if (st.focused)
            EXPECT_EQ(focusedDocument(), st.focused);
        tv->refresh();
        ++refreshes;
        EXPECT_EQ(incremental, shown());
    }
    EXPECT_EQ(shown(), (std::vector<int>{1005, 1001, 1002}));
    // Only the refreshes above reset the rows; the rows coming and going did not.
    EXPECT_EQ(resets, refreshes);

    // A grouped grid reads its rows again.
    g.col("colEstado")->setGroupIndex(0);
    append(1008, "Elena Mora", 10);
    ds->Post();
    EXPECT_EQ(tv->recordCount(), 4);
}

TEST(GridEditing, MemoPopsUpWideAndEndsWithCtrlEnter)
{
    AnswersGrid g;
    GridColumn* texto = g.tv->addColumn("tvValoracionResultadoMemo", "Resultado", "Resultado", 120);
    texto->Options.Editing = true;
    texto->Properties = GridCellEditor{.Kind = GridEditorKind::Memo, .PopupWidth = 450};
    g.tv->setCurrentIndex(g.cell(0, texto));
    ASSERT_TRUE(g.tv->editFocusedCell());
    auto* memo = qobject_cast<QPlainTextEdit*>(g.tv->activeEditor());
    ASSERT_TRUE(memo);
    EXPECT_EQ(memo->width(), 450);
    EXPECT_EQ(memo->toPlainText(), "OYE");
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_Return);  // a new line, not the end
    QTest::keyClicks(memo, "BIEN");
    EXPECT_EQ(g.tv->activeEditor(), memo);
    QTest::keyClick(memo, Qt::Key_Return, Qt::ControlModifier);
    formdriver::processEvents();
    EXPECT_EQ((g.tbValoracion->SetRecNo(1), g.tbValoracion->FieldByName("Resultado")->AsString()), "OYE\nBIEN");
}

TEST(GridGroups, FooterTextsComeFromTheirHandler)
{
    SalesGrid g;
    g.col("colEstado")->setGroupIndex(0);
    g.col("colValor")->GroupSummary = {SummaryKind::Sum, "#,##0"};
    g.tvDatos->OnGetGroupFooterText = [](GridColumn* c, const GridRecord& r, QString& text) {
        if (c->FieldName() == "Valor")
            text = "Total " + r.DisplayText("Estado") + ": " + text;
    };
    g.tvDatos->refresh();
    QAbstractItemModel* m = g.tvDatos->model();
    const QModelIndex ac = m->index(0, 0);
    const int valor = g.col("colValor")->logicalIndex();
    EXPECT_EQ(m->index(m->rowCount(ac) - 1, valor, ac).data().toString(), "Total AC: 1,650,001");
}

namespace {

// A price grid: the list's code and name cannot take the focus, the prices can.
TEST(GridFocusing, ColumnsThatTakeNoFocusHandItToTheNearestOneThatDoes)
{
    QWidget form;
    auto* ds = new TClientDataSet("tbPrecio", &form);
    ds->FieldDefs().Add("CodigoLst", ftString, 10);
    ds->FieldDefs().Add("Precio", ftCurrency);
    ds->FieldDefs().Add("NombreLst", ftString, 40);
    ds->FieldDefs().Add("Descuento", ftCurrency);
    ds->CreateDataSet();
    ds->AppendRecord({"L01", 100, "GENERAL", 0});
    ds->AppendRecord({"L02", 90, "HIJA", 0});
    ds->First();
    auto* src = new TDataSource("dsPrecio", &form);
    src->SetDataSet(ds);
    auto* tv = new GridView(&form, "tvPrecios");
    tv->setDataSource(src);
    GridColumn* codigo = tv->addColumn("tvPreciosCodigoLst", "CodigoLst", "Lista", 60);
    GridColumn* precio = tv->addColumn("tvPreciosPrecio", "Precio", "Precio", 80);
    GridColumn* nombre = tv->addColumn("tvPreciosNombreLst", "NombreLst", "Nombre", 80);
    GridColumn* descuento = tv->addColumn("tvPreciosDescuento", "Descuento", "Descuento", 80);
    for (GridColumn* c : {codigo, nombre})
        c->Options.Focusing = false;
    for (GridColumn* c : {precio, descuento})
        c->Options.Editing = true;
    form.resize(400, 200);
    form.show();
    QApplication::processEvents();

    // A cell of a column that takes no focus gives the focus to the first one beside it.
    tv->setCurrentIndex(tv->model()->index(1, codigo->logicalIndex()));
    EXPECT_EQ(tv->focusedColumn(), precio);
    EXPECT_EQ(ds->FieldByName("CodigoLst")->AsString(), QStringLiteral("L02"));
    tv->setFocus();
    QTest::keyClick(tv, Qt::Key_Up);
    EXPECT_EQ(ds->FieldByName("CodigoLst")->AsString(), QStringLiteral("L01"));
    EXPECT_EQ(tv->focusedColumn(), precio);
    // The last one that takes no focus: the nearest before it.
    descuento->Options.Focusing = false;
    tv->setCurrentIndex(tv->model()->index(0, descuento->logicalIndex()));
    EXPECT_EQ(tv->focusedColumn(), precio);
    descuento->Options.Focusing = true;

    // A click on the name takes the row and lands in the nearest column that takes the focus.
    const QRect name = tv->visualRect(tv->model()->index(0, nombre->logicalIndex()));
    tv->setCurrentIndex(tv->model()->index(1, precio->logicalIndex()));
    QTest::mouseClick(tv->viewport(), Qt::LeftButton, Qt::NoModifier, name.center());
    EXPECT_EQ(ds->FieldByName("CodigoLst")->AsString(), QStringLiteral("L01"));
    EXPECT_EQ(tv->focusedColumn(), descuento);
}

} // namespace
