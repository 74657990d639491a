// The findings grid with its "No Aplica" column; the laboratory and vaccination grids of the clinical records on the grid's in-cell
// editing: editors by data type, list editors per exam and variable, saved rows
// merged by key, the caller's refusals; doses grouped and coloured by due age, merged
// within an age, and editable only where this admission may.
#include "health/formengine/grids/FindingsGrid.h"
#include "health/formengine/grids/LabResultsGrid.h"
#include "health/formengine/grids/VaccinePlanGrid.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/GridView.h"
#include "testing/formdriver/FormDriver.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

// A grid on a dataset, shown.
struct Grid {
    std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
    TClientDataSet* rows;
    TDataSource* ds = new TDataSource("ds", form.get());
    GridView* tv;

    Grid(const char* table, const char* view) : rows(new TClientDataSet(table, form.get())), tv(new GridView(form.get(), view))
    {
        form->resize(900, 400);
        tv->setGeometry(0, 0, 900, 400);
    }
    void bind()
    {
        ds->SetDataSet(rows);
        tv->setDataSource(ds);
        fd::show(form.get());
    }
    QModelIndex cell(int recNo, const char* field) const
    {
        return tv->indexOf(sourceRow(recNo), tv->columnByField(field));
    }
    int sourceRow(int recNo) const
    {
        tv->focusRecNo(recNo);
        return tv->focusedSourceRow();
    }
    QString value(int recNo, const char* field) const
    {
        rows->SetRecNo(recNo);
        return rows->FieldByName(field)->AsString();
    }
};

// Laboratory rows as the server sends them, with the client's result fields.
struct LabGrid : Grid {
    LabResultsGrid* lab;
    explicit LabGrid(LabResultsGrid::ListKey key = LabResultsGrid::ListKey::ExamAndVariable) : Grid("tbLaboratorio", "tvDetalle")
    {
        for (const char* f : {"CodigoProd", "NombreProd", "Titulo", "Unidad", "Referencia", "TipoDato"})
            rows->FieldDefs().Add(f, ftString, 60);
        rows->FieldDefs().Add("ProductoId", ftInteger);
        rows->FieldDefs().Add("VariableId", ftInteger);
        rows->FieldDefs().Add("Valores", ftMemo);
        rows->FieldDefs().Add("LimiteInf", ftFloat);
        rows->FieldDefs().Add("LimiteSup", ftFloat);
        rows->FieldDefs().Add("Resultado", ftString, 250);
        rows->FieldDefs().Add("FechaLab", ftDateTime);
        rows->CreateDataSet();
        lab = new LabResultsGrid(tv, key);
        lab->createColumns();
        auto prepare = lab->prepareWhileLoading(rows);
        // CodigoProd, NombreProd, Titulo, Unidad, Referencia, TipoDato, ProductoId, VariableId, Valores, LimiteInf, LimiteSup
        rows->AppendRecord({"902210", "HEMOGRAMA", "Hemoglobina", "g/dL", "", "N", 10, 1, "", 12, 16.5});
        rows->AppendRecord({"902210", "HEMOGRAMA", "Grupo", "", "", "L", 10, 2, "A\nB\nAB\nO\n", 0, 0});
        rows->AppendRecord({"902210", "HEMOGRAMA", "Observación", "", "", "C", 10, 3, "", 0, 0});
        rows->AppendRecord({"906915", "SEROLOGIA", "VDRL", "", "No reactivo", "L", 20, 2, "Reactivo\r\nNo reactivo", 1, 2});
        rows->AppendRecord({"906915", "SEROLOGIA", "Concepto", "", "", "M", 20, 4, "", 0, 0});
        bind();
    }
    const GridCellEditor* editorOf(int recNo) const
    {
        return lab->editorFor(GridRecord(tv, sourceRow(recNo)));
    }
};

// Pairs whose joined names are one text ("Editor" 1 23, "Editor" 12 3) keep a list each;
// a pair listed again keeps the list of its first row.
TEST(FindingsGrid, ANotApplicableRowShowsNeitherNormalNorAbnormal)
{
    Grid g("tbSistema", "RevisionSistema");
    for (const TFieldDef& f : FindingsGrid::fields())
        g.rows->FieldDefs().Add(f.Name(), f.DataType(), f.Size());
    g.rows->CreateDataSet();
    g.rows->AppendRecord({"S1", "CARDIOVASCULAR", "SI"});
    delete g.tv;
    g.tv = FindingsGrid::build(g.form.get(), QStringLiteral("RevisionSistema"), g.ds, QStringLiteral("Sistema"));
    g.tv->setGeometry(0, 0, 900, 400);
    GridColumn* na = FindingsGrid::addNotApplicable(g.tv);
    g.bind();
    // Between "NO" and the annotation, under the same band.
    GridColumn* no = g.tv->columnByName(QStringLiteral("colNO"));
    EXPECT_EQ(na->Index(), no->Index() + 1);
    EXPECT_EQ(g.tv->columnByName(QStringLiteral("colResultado"))->Index(), na->Index() + 1);
    EXPECT_EQ(na->Band, no->Band);

    const struct {
        const char* toggled;   // the column ticked or unticked, in turn
        const char* indicador;
    } steps[] = {{"colNA", "NA"}, {"colNA", ""}, {"colNO", "NO"}, {"colNA", "NA"}, {"colSI", "SI"}};
    for (const auto& st : steps) {
        SCOPED_TRACE(st.toggled);
        ASSERT_TRUE(g.tv->toggleCheck(g.sourceRow(1), g.tv->columnByName(QString::fromLatin1(st.toggled))));
        EXPECT_EQ(g.value(1, "Indicador"), QString::fromLatin1(st.indicador));
    }
}

TEST(LabResultsGrid, ListsAreKeptByTheExamAndVariablePair)
{
    Grid g("tbLaboratorio", "tvDetalle");
    for (const char* f : {"CodigoProd", "Titulo", "TipoDato", "Referencia"})
        g.rows->FieldDefs().Add(f, ftString, 60);
    g.rows->FieldDefs().Add("ProductoId", ftInteger);
    g.rows->FieldDefs().Add("VariableId", ftInteger);
    g.rows->FieldDefs().Add("Valores", ftMemo);
    g.rows->FieldDefs().Add("Resultado", ftString, 250);
    g.rows->CreateDataSet();
    auto* lab = new LabResultsGrid(g.tv);
    lab->createColumns();
    {
        auto prepare = lab->prepareWhileLoading(g.rows);
        g.rows->AppendRecord({"A", "Uno", "L", "", 1, 23, "SI\nNO"});
        g.rows->AppendRecord({"B", "Dos", "L", "", 12, 3, "POSITIVO\nNEGATIVO\nINDETERMINADO"});
        g.rows->AppendRecord({"A", "Uno otra vez", "L", "", 1, 23, "OTRO"});
    }
    g.bind();
    auto items = [](const GridCellEditor* e) {
        QStringList out;
        for (int i = 0; e && i < e->Items.Count(); ++i)
            out << e->Items[i].Value;
        return out;
    };
    EXPECT_EQ(items(lab->editorFor(GridRecord(g.tv, g.sourceRow(1)))), (QStringList{"SI", "NO"}));
    EXPECT_EQ(items(lab->editorFor(GridRecord(g.tv, g.sourceRow(2)))), (QStringList{"POSITIVO", "NEGATIVO", "INDETERMINADO"}));
    EXPECT_EQ(lab->editorFor(GridRecord(g.tv, g.sourceRow(3))), lab->editorFor(GridRecord(g.tv, g.sourceRow(1))));
    EXPECT_EQ(lab->listEditor(1, 23), lab->editorFor(GridRecord(g.tv, g.sourceRow(1))));
    EXPECT_EQ(lab->listEditor(1, 23)->Name, QStringLiteral("Editor123"));
}

// Money limits become the reference exactly as the reply gave them, however large.
TEST(LabResultsGrid, MoneyLimitsMakeTheReferenceExactly)
{
    Grid g("tbLaboratorio", "tvDetalle");
    for (const char* f : {"CodigoProd", "Titulo", "TipoDato", "Referencia"})
        g.rows->FieldDefs().Add(f, ftString, 60);
    g.rows->FieldDefs().Add("ProductoId", ftInteger);
    g.rows->FieldDefs().Add("VariableId", ftInteger);
    g.rows->FieldDefs().Add("LimiteInf", ftCurrency);
    g.rows->FieldDefs().Add("LimiteSup", ftCurrency);
    g.rows->CreateDataSet();
    auto* lab = new LabResultsGrid(g.tv, LabResultsGrid::ListKey::ExamAndVariable);
    lab->createColumns();
    auto prepare = lab->prepareWhileLoading(g.rows);
    const auto amount = [](const char* text) { return QVariant::fromValue(Currency::fromText(text)); };
    g.rows->AppendRecord({"902210", "Valor", "N", "", 10, 1, amount("0.0001"), amount("98765432109876.54")});
    g.rows->AppendRecord({"902210", "Nada", "N", "", 10, 2, amount("0"), amount("0")});
    g.bind();
    EXPECT_EQ(g.value(1, "Referencia"), "0.0001 - 98765432109876.54");
    EXPECT_EQ(g.value(2, "Referencia"), "");
}

TEST(LabResultsGrid, RowsTakeTheirReferenceAndTheEditorOfTheirType)
{
    LabGrid g;
    // Limits become the reference unless both are 0; a reference sent stays.
    EXPECT_EQ(g.value(1, "Referencia"), "12 - 16.5");
    EXPECT_EQ(g.value(2, "Referencia"), "");
    EXPECT_EQ(g.value(4, "Referencia"), "No reactivo");

    const GridCellEditor* number = g.editorOf(1);
    ASSERT_TRUE(number);
    EXPECT_EQ(number->Kind, GridEditorKind::Text);
    EXPECT_EQ(number->Alignment & Qt::AlignRight, Qt::AlignRight);
    EXPECT_EQ(g.editorOf(3)->Kind, GridEditorKind::Text);
    EXPECT_EQ(g.editorOf(5)->Kind, GridEditorKind::Memo);
    EXPECT_EQ(g.editorOf(5)->PopupWidth, 450);
    // The repository's editors by their names.
    EXPECT_EQ(number->Name, QStringLiteral("edCalcEdit"));
    EXPECT_EQ(g.editorOf(3)->Name, QStringLiteral("edTextEdit"));
    EXPECT_EQ(g.editorOf(5)->Name, QStringLiteral("edBlobEdit"));

    // One variable number in two exams: each keeps its own list.
    const struct {
        LabResultsGrid::ListKey key;
        int recNo;
        const char* name;
        QStringList items;
    } lists[] = {
        {LabResultsGrid::ListKey::ExamAndVariable, 2, "Editor102", {"A", "B", "AB", "O"}},
        {LabResultsGrid::ListKey::ExamAndVariable, 4, "Editor202", {"Reactivo", "No reactivo"}},
        // The forms of one exam name the list by variable alone.
        {LabResultsGrid::ListKey::Variable, 4, "Editor2", {"Reactivo", "No reactivo"}},
    };
    for (const auto& l : lists) {
        LabGrid k(l.key);
        const GridCellEditor* e = k.editorOf(l.recNo);
        ASSERT_TRUE(e) << l.name;
        EXPECT_EQ(e, k.lab->listEditor(l.name));
        EXPECT_EQ(e->Kind, GridEditorKind::List);
        QStringList items;
        for (int i = 0; i < e->Items.Count(); ++i)
            items << e->Items[i].Description;
        EXPECT_EQ(items, l.items) << l.name;
    }

    // In the grid: the list offered in the cell, the value chosen posted.
    g.tv->setCurrentIndex(g.cell(4, "Resultado"));
    ASSERT_TRUE(g.tv->editFocusedCell());
    auto* combo = qobject_cast<QComboBox*>(g.tv->activeEditor());
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->count(), 2);
    combo->setCurrentIndex(combo->findText("Reactivo"));
    g.tv->setCurrentIndex(g.cell(5, "Resultado"));
    fd::processEvents();
    EXPECT_EQ(g.value(4, "Resultado"), "Reactivo");
}

TEST(LabResultsGrid, TheCallersCheckRefusesAValueAndKeepsItTyped)
{
    RecordingMessageService messages;
    ScopedMessageService scope(messages);
    LabGrid g;
    g.lab->setValidation([](const GridRecord& row, QString& typed) -> QString {
        if (row.Values("TipoDato").toString() != QLatin1String("N") || typed.isEmpty())
            return {};
        bool ok = false;
        const double v = QString(typed).replace(',', '.').toDouble(&ok);
        if (!ok)
            return QStringLiteral("El valor especificado no es valor válido para este campo");
        typed = QString::number(v);
        return {};
    });
    const struct {
        const char* typed;
        const char* stored;       // nullptr: refused
    } cases[] = {{"doce", nullptr}, {"13,50", "13.5"}, {"14", "14"}};
    for (const auto& c : cases) {
        messages.clear();
        g.tv->setCurrentIndex(g.cell(1, "Resultado"));
        ASSERT_TRUE(g.tv->editFocusedCell());
        auto* ed = qobject_cast<QLineEdit*>(g.tv->activeEditor());
        ASSERT_TRUE(ed);
        ed->setText(c.typed);
        QTest::keyClick(ed, Qt::Key_Return);
        fd::processEvents();
        if (!c.stored) {
            EXPECT_EQ(messages.texts(), QStringList{"El valor especificado no es valor válido para este campo"});
            ASSERT_TRUE(g.tv->activeEditor());
            EXPECT_EQ(qobject_cast<QLineEdit*>(g.tv->activeEditor())->text(), c.typed);
            EXPECT_EQ(g.value(1, "Resultado"), "");
            QTest::keyClick(g.tv->activeEditor(), Qt::Key_Escape);
            fd::processEvents();
        } else {
            EXPECT_TRUE(messages.texts().isEmpty());
            EXPECT_EQ(g.value(1, "Resultado"), c.stored);
        }
    }
}

TEST(LabResultsGrid, EnterGoesDownTheResultColumnOnceTheValueIsTaken)
{
    RecordingMessageService messages;
    ScopedMessageService scope(messages);
    LabGrid g;
    g.lab->setValidation([](const GridRecord& row, QString& typed) -> QString {
        bool ok = true;
        if (row.Values("TipoDato").toString() == QLatin1String("N") && !typed.isEmpty())
            typed.toDouble(&ok);
        return ok ? QString() : QStringLiteral("El valor especificado no es valor válido para este campo");
    });
    g.lab->moveDownOnEnter();
    // (Finding a cell moves the focus: both are found first.)
    const QModelIndex first = g.cell(1, "Resultado");
    const QModelIndex second = g.cell(2, "Resultado");
    // In the grid: the row below, the same column.
    g.tv->setCurrentIndex(first);
    QTest::keyClick(g.tv, Qt::Key_Return);
    fd::processEvents();
    EXPECT_EQ(g.tv->currentIndex(), second);
    // Inside an editor: the value posted first, then down; a refused one keeps its row.
    for (const char* typed : {"doce", "14"}) {
        g.tv->setCurrentIndex(first);
        ASSERT_TRUE(g.tv->editFocusedCell());
        auto* ed = qobject_cast<QLineEdit*>(g.tv->activeEditor());
        ASSERT_TRUE(ed);
        ed->setText(QString::fromLatin1(typed));
        QTest::keyClick(ed, Qt::Key_Return);
        fd::processEvents();
        const bool refused = qstrcmp(typed, "doce") == 0;
        EXPECT_EQ(g.tv->currentIndex(), refused ? first : second) << typed;
        if (refused) {
            QTest::keyClick(g.tv->activeEditor(), Qt::Key_Escape);
            fd::processEvents();
        }
    }
    EXPECT_EQ(g.value(1, "Resultado"), "14");
}

TEST(LabResultsGrid, SavedRowsMergeOntoTheGridByExamAndVariable)
{
    for (auto unmatched : {LabResultsGrid::Unmatched::Append, LabResultsGrid::Unmatched::Drop}) {
        LabGrid g;
        TClientDataSet saved("tbTrabajo");
        saved.FieldDefs().Add("ProductoId", ftInteger);
        saved.FieldDefs().Add("VariableId", ftInteger);
        saved.FieldDefs().Add("Resultado", ftString, 250);
        saved.FieldDefs().Add("FechaLab", ftDateTime);
        saved.FieldDefs().Add("NombreProd", ftString, 60);
        saved.CreateDataSet();
        saved.AppendRecord({20, 2, "Reactivo", naive::dateTime(2024, 2, 20), "SEROLOGIA"});
        saved.AppendRecord({10, 1, "13.2", naive::dateTime(2024, 2, 21), "HEMOGRAMA"});
        saved.AppendRecord({30, 1, "Positivo", naive::dateTime(2024, 2, 22), "PRUEBA DE EMBARAZO"});
        const bool append = unmatched == LabResultsGrid::Unmatched::Append;
        EXPECT_EQ(g.lab->mergeSaved(&saved, unmatched), append ? 3 : 2);
        EXPECT_EQ(g.value(4, "Resultado"), "Reactivo");
        EXPECT_EQ(g.value(1, "Resultado"), "13.2");
        EXPECT_EQ(g.rows->RecordCount(), append ? 6 : 5);
        if (append)
            EXPECT_EQ(g.value(6, "NombreProd"), "PRUEBA DE EMBARAZO");
    }
}

// The plan of a child, appended out of order and shown by OrdenId.
struct VaccineGrid : Grid {
    VaccinePlanGrid* plan;
    std::vector<std::unique_ptr<CellStyle>> styles;
    VaccineGrid() : Grid("tbVacuna", "tvVacuna")
    {
        rows->FieldDefs().Add("VacunaId", ftInteger);
        rows->FieldDefs().Add("OrdenId", ftInteger);
        for (const char* f : {"EdadVacuna", "GrupoVacuna", "NombreVacuna", "DosisVacuna", "Vacunador"})
            rows->FieldDefs().Add(f, ftString, 50);
        rows->FieldDefs().Add("FechaApl", ftDateTime);
        rows->FieldDefs().Add("IngresoId", ftInteger);
        rows->CreateDataSet();
        const QVariant none;
        rows->AppendRecord({5, 5, "4 meses", "POLIO", "Polio", "Segunda", none, none, none});
        rows->AppendRecord({1, 1, "Recién nacido", "BCG", "Tuberculosis", "Única", "LUIS", naive::dateTime(2023, 1, 2), 90});
        rows->AppendRecord({2, 2, "Recién nacido", "HB", "Hepatitis B", "RN", none, none, none});
        rows->AppendRecord({3, 3, "2 meses", "PENTA", "Difteria", "Primera", none, none, 1520});
        rows->AppendRecord({4, 4, "2 MESES", "POLIO", "Polio", "Primera", none, none, none});
        rows->AppendRecord({6, 6, "6 meses", "INFLUENZA", "Influenza", "Primera", none, none, none});
        rows->AppendRecord({7, 7, "12 meses", "SRP", "Sarampión", "Única", none, none, none});
        rows->SetIndexFieldNames("OrdenId");
        plan = new VaccinePlanGrid(tv, 1520);
        plan->createColumns(29);
        std::vector<CellStyle*> five;
        for (int i = 0; i < 5; ++i) {
            styles.push_back(std::make_unique<CellStyle>(QColor(200 + i, 255, 255), Qt::black, QStringLiteral("Vacuna%1").arg(i)));
            five.push_back(styles.back().get());
        }
        plan->setStyles(five, 4);
        bind();
        plan->buildGroups();
    }
};

TEST(VaccinePlanGrid, DosesAreGroupedByDueAgeInOrderAndTheGroupsTakeTheStylesInTurn)
{
    VaccineGrid g;
    EXPECT_EQ(g.plan->groups(), QStringList({"Recién nacido", "2 meses", "4 meses", "6 meses", "12 meses"}));
    EXPECT_EQ(g.rows->RecNo(), 1);
    const char* styleOfRow[] = {"Vacuna0", "Vacuna0", "Vacuna1", "Vacuna1", "Vacuna2", "Vacuna3", "Vacuna0"};
    for (int recNo = 1; recNo <= 7; ++recNo) {
        CellStyle* s = g.plan->styleFor(GridRecord(g.tv, g.sourceRow(recNo)));
        ASSERT_TRUE(s) << recNo;
        EXPECT_EQ(s->Name, styleOfRow[recNo - 1]) << recNo;
    }
    // Equal ages show once; a vaccine repeated under the next age starts a new block.
    EXPECT_TRUE(g.tv->isCellMergedWithAbove(g.cell(2, "EdadVacuna")));
    EXPECT_FALSE(g.tv->isCellMergedWithAbove(g.cell(5, "NombreVacuna")));
    EXPECT_FALSE(g.tv->isCellMergedWithAbove(g.cell(5, "GrupoVacuna")));
    EXPECT_FALSE(g.tv->isCellMergedWithAbove(g.cell(2, "NombreVacuna")));
    EXPECT_EQ(g.tv->visualRect(g.cell(3, "NombreVacuna")).height(), 29);
}

TEST(VaccinePlanGrid, OnlyTheDosesOfThisAdmissionOrNotAppliedCanBeEdited)
{
    VaccineGrid g;
    g.plan->setDefaultVaccinator("ANA RUIZ");
    const struct {
        int recNo;
        bool editable;
    } rows[] = {{1, false}, {2, true}, {3, true}};
    for (const auto& r : rows) {
        g.tv->setCurrentIndex(g.cell(r.recNo, "FechaApl"));
        EXPECT_EQ(g.tv->editFocusedCell(), r.editable) << r.recNo;
        if (g.tv->activeEditor())
            QTest::keyClick(g.tv->activeEditor(), Qt::Key_Escape);
    }
    // A date typed in a dose without vaccinator names the signed-in user; a name typed
    // stays through another date; clearing the date clears the name.
    GridColumn* fecha = g.tv->columnByField("FechaApl");
    ASSERT_TRUE(g.tv->postCellValue(g.sourceRow(2), fecha, naive::dateTime(2024, 3, 1)));
    EXPECT_EQ(g.value(2, "Vacunador"), "ANA RUIZ");
    g.tv->setCurrentIndex(g.cell(2, "Vacunador"));
    ASSERT_TRUE(g.tv->editFocusedCell());
    auto* ed = qobject_cast<QLineEdit*>(g.tv->activeEditor());
    ASSERT_TRUE(ed);
    ed->setText("jefe de enfermeria");
    QTest::keyClick(ed, Qt::Key_Return);
    fd::processEvents();
    EXPECT_EQ(g.value(2, "Vacunador"), "JEFE DE ENFERMERIA");
    ASSERT_TRUE(g.tv->postCellValue(g.sourceRow(2), fecha, naive::dateTime(2024, 3, 2)));
    EXPECT_EQ(g.value(2, "Vacunador"), "JEFE DE ENFERMERIA");
    ASSERT_TRUE(g.tv->postCellValue(g.sourceRow(2), fecha, QVariant()));
    EXPECT_EQ(g.value(2, "Vacunador"), "");
}

} // namespace
