// A document list built from its table, against the stand-in server: the bar and its
// menus, the actions' rules over the focused row, the selection and the rights; the
// server's and the editors' rows put back on the rows they belong to; the cells that
// open what they show.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/DocumentListForm.h"
#include "framework/formfoundation/documents/SelectionDataset.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <QItemSelectionModel>
#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

const QStringList kDocListCols{"TipoDocId:S4", "Documento:L", "Estado:S2", "IndAnexo:I", "TipoCon:S4", "DocumentoCon:L"};

class TfrmDocListTest : public DocumentListForm {
public:
    explicit TfrmDocListTest(QObject* AOwner = nullptr) : DocumentListForm(AOwner) { build(table()); }

protected:
    void loadRows() override
    {
        TTCPClientCall call(connection(), QStringLiteral("getDocumentos"), QStringLiteral("TContable"));
        call->getDataSet(list(), nullptr, QStringLiteral("result"), true);
    }

private:
    DocumentListSpec table()
    {
        const auto edit = [this](int op) { editDocument("TfrmDocListTestEdit", operation(op), "Documento"); };
        return {.objectName = "frmDocListTest",
                .caption = "Documentos de prueba",
                .program = "DOCLISTTEST",
                .dataModule = [](QObject* o) { return new ModuleData(o, {"tbDocumentos", "tbTrabajo"}); },
                .noSession = "Sin sesión.",
                .emptyKey = {"", "0"},
                .bar = "tbDocumentos",
                .actions = {DocRow::nuevo([edit] { edit(0); }),
                            DocRow::anular([edit] { edit(3); }),
                            DocRow::anularDoc("Anular Documento", [edit] { edit(3); }),
                            DocRow::detalle("Detalle", [this] { openDocked("TfrmDocListTestDocm", keyLines(), "Documento"); }),
                            {.name = "acCerrar", .caption = "Cerrar", .needs = Needs::Rows, .states = {"AC"},
                             .run = [this] {
                                 auto docs = selection("Documentos", {{"TipoDocId", ftString, 4}, {"Documento", ftLargeint}}, false);
                                 selectionCall("TContable", "Cerrar", *docs, *dataset("tbTrabajo"), true);
                             }},
                            {.name = "acReabrir", .caption = "Reabrir", .needs = Needs::Row, .states = {"CE"},
                             .run = [this] { rowCall("TContable", "Reabrir", {}, *dataset("tbTrabajo")); }},
                            {.name = "acBloqueo", .caption = "Bloquear", .needs = Needs::Row, .withoutHandler = true}},
                .items = {DocBar::button("acNuevo"), DocBar::separator(),
                          DocBar::button("acAnular", {"acAnularDoc"}, "mnAnular"), DocBar::button("acDetalle"),
                          DocBar::menu("mnHerramientas", "Herramientas", {"acCerrar", "-", "acReabrir", "acExcel"}, "tools")},
                .gates = {{"ANL", {"acAnular"}}, {"BLQ", {"acBloqueo"}}},
                .columns = {{.field = "TipoDocId"}, {.field = "Documento"}, {.field = "Estado"}, {.field = "IndAnexo"},
                            {.field = "DocumentoCon", .caption = "Comprobante"}},
                .multiSelect = true,
                .links = {DrillLinks::voucher("tvDatosDocumentoCon", "TipoCon", "DocumentoCon")},
                .files = DocumentFiles::Open,
                .mark = "IndAnexo",
                .excel = "Documentos"};
    }
};
QUORLA_REGISTER_FORM(TfrmDocListTest);

class DocumentListFormTest : public moduletest::ModuleFixture {
protected:
    void SetUp() override
    {
        ModuleFixture::SetUp();
        picklists::install();
        for (const char* cls : {"TfrmDocListTestEdit", "TfrmDocListTestDocm", "TfrmAccountingVouchersDocm"})
            picklists::installDouble(QLatin1String(cls));
        picklists::reset();
        permisos(QStringLiteral("RUN=S,ANL=S"));
        reply(QStringLiteral("TContable.getDocumentos"),
              formdriver::Reply().table("result", kDocListCols,
                                        {{"NC", 1, "AC", 0, "CG", 77}, {"NC", 2, "CE", 1, "", 0}, {"NC", 3, "AC", 0, "", 0}}));
    }
    TfrmBase* openList() { return open(QStringLiteral("TfrmDocListTest")); }
    static GridView* grid(TfrmBase* f) { return find<GridView>(f, QStringLiteral("tvDatos")); }
    static TClientDataSet* rows(TfrmBase* f) { return f->findChild<TClientDataSet*>(QStringLiteral("tbDocumentos")); }
    static void select(TfrmBase* f, std::initializer_list<int> shown)
    {
        focusCell(grid(f), *shown.begin());
        for (int r : shown)
            grid(f)->selectionModel()->select(grid(f)->model()->index(r, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    static QStringList states(TfrmBase* f)
    {
        QStringList out;
        TClientDataSet* d = rows(f);
        for (int r = 0; r < d->displayRowCount(); ++r)
            out << d->cellValue(r, d->FieldByName(QStringLiteral("Estado"))->Index()).toString();
        return out;
    }
    static bool on(TfrmBase* f, const char* name) { return action(f, QLatin1String(name))->isEnabled(); }

    ManualClock clock{naive::dateTime(2024, 3, 1, 8, 0)};   // rights are kept a minute
    ScopedClock scopedClock{clock};
};

TEST_F(DocumentListFormTest, TheTableBecomesTheBarAndTheRulesFollowTheRowTheSelectionAndTheRights)
{
    TfrmBase* f = openList();
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    auto* anular = find<QToolButton>(f, QStringLiteral("btAnular"));
    ASSERT_NE(anular->menu(), nullptr);
    EXPECT_EQ(anular->menu()->objectName(), "mnAnular");
    auto* tools = find<QToolButton>(f, QStringLiteral("btHerramientas"));
    EXPECT_EQ(tools->defaultAction()->objectName(), "acHerramientas");
    EXPECT_EQ(find<QMenu>(f, QStringLiteral("mnHerramientas"))->actions().size(), 4);   // a separator among them

    const struct {
        std::initializer_list<int> rows;
        bool anular, detalle, cerrar, reabrir, bloqueo;
    } cases[] = {
        {{0}, true, true, true, false, false},      // open: void and close
        {{1}, false, true, false, true, false},     // closed: reopen only
        {{0, 2}, false, false, true, false, false}, // two rows: the actions on several documents
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(*c.rows.begin());
        select(f, c.rows);
        EXPECT_EQ(on(f, "acAnular"), c.anular);
        EXPECT_EQ(on(f, "acAnularDoc"), c.anular);
        EXPECT_EQ(on(f, "acDetalle"), c.detalle);
        EXPECT_EQ(on(f, "acCerrar"), c.cerrar);
        EXPECT_EQ(on(f, "acReabrir"), c.reabrir);
        EXPECT_EQ(on(f, "acBloqueo"), c.bloqueo) << "withheld without its right, though it has no handler";
    }

    // Without "ANL" the void goes, and the drop-down's action that follows its right.
    permisos(QStringLiteral("RUN=S,BLQ=S"));
    clock.advanceSecs(120);
    TfrmBase* second = openList();
    select(second, {0});
    EXPECT_FALSE(on(second, "acAnular"));
    EXPECT_FALSE(on(second, "acAnularDoc"));
    EXPECT_TRUE(on(second, "acBloqueo"));
}

TEST_F(DocumentListFormTest, RepliesAndEditorsPutTheirRowsBackOnTheRowsTheyBelongTo)
{
    TfrmBase* f = openList();
    ASSERT_NE(f, nullptr);
    // Mixed states: refused before anything is sent.
    select(f, {0, 1});
    ASSERT_TRUE(run(f, QStringLiteral("acCerrar")));
    EXPECT_EQ(messages.lastText(), DocumentList::kMismoEstado);
    EXPECT_TRUE(calls(QStringLiteral("TContable.Cerrar")).isEmpty());

    // The reply's rows by their key, whatever their order.
    select(f, {0, 2});
    reply(QStringLiteral("TContable.Cerrar"),
          formdriver::Reply().table("result", kDocListCols, {{"NC", 3, "CE", 0, "", 0}, {"NC", 1, "CE", 0, "CG", 77}}).value("Error", "NC-3 sin DIAN"));
    ASSERT_TRUE(run(f, QStringLiteral("acCerrar")));
    EXPECT_EQ(formdriver::tableRows(calls(QStringLiteral("TContable.Cerrar")).first().param(QStringLiteral("Documentos"))).size(), 2);
    EXPECT_EQ(states(f), (QStringList{"CE", "CE", "CE"}));
    EXPECT_EQ(messages.lastText(), "NC-3 sin DIAN");
    // NC-3 open again (the list reloaded since): a reply that names no rows changes none,
    // never with the rows the close before returned.
    ASSERT_TRUE(rows(f)->Locate(QStringLiteral("Documento"), QVariant(3)));
    rows(f)->Edit();
    rows(f)->FieldByName(QStringLiteral("Estado"))->SetAsString(QStringLiteral("AC"));
    rows(f)->Post();
    select(f, {2});
    reply(QStringLiteral("TContable.Cerrar"), formdriver::Reply().value("Error", "NC-3 rechazado"));
    ASSERT_TRUE(run(f, QStringLiteral("acCerrar")));
    EXPECT_EQ(states(f), (QStringList{"CE", "CE", "AC"}));
    EXPECT_EQ(messages.lastText(), "NC-3 rechazado");
    reply(QStringLiteral("TContable.Cerrar"), formdriver::Reply().table("result", kDocListCols, {{"NC", 3, "CE", 0, "", 0}}));
    ASSERT_TRUE(run(f, QStringLiteral("acCerrar")));
    EXPECT_EQ(states(f), (QStringList{"CE", "CE", "CE"}));

    // One call on the focused document: its key sent as typed, the reply over its row.
    select(f, {1});
    reply(QStringLiteral("TContable.Reabrir"), formdriver::Reply().table("result", kDocListCols, {{"NC", 2, "AC", 1, "", 0}}));
    ASSERT_TRUE(run(f, QStringLiteral("acReabrir")));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.Reabrir")), (QStringList{"TipoDocId=NC", "Documento=2"}));
    EXPECT_EQ(states(f), (QStringList{"CE", "AC", "CE"}));
    // A reply that names no row changes none, not even with the row the call before returned.
    select(f, {0});
    reply(QStringLiteral("TContable.Reabrir"), formdriver::Reply());
    ASSERT_TRUE(run(f, QStringLiteral("acReabrir")));
    EXPECT_EQ(states(f), (QStringList{"CE", "AC", "CE"}));

    // A window left open while the user moves on hands its record back to its own row.
    picklists::stayOpen(QStringLiteral("TfrmDocListTestDocm"));
    picklists::scriptResults(QStringLiteral("TfrmDocListTestDocm"),
                             {picklists::ResultLine::table("Documento", kDocListCols, {{"NC", 1, "AN", 0, "CG", 77}}),
                              picklists::ResultLine::value("Operacion=3")});
    select(f, {0});
    ASSERT_TRUE(run(f, QStringLiteral("acDetalle")));
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmDocListTestDocm")).last(), (QStringList{"TipoDocId=NC", "Documento=1"}));
    select(f, {2});
    ASSERT_TRUE(picklists::answerNow(request(QStringLiteral("TfrmDocListTestDocm"))->form));
    EXPECT_EQ(states(f), (QStringList{"AN", "AC", "CE"}));

    // A new document from an empty list: the key lines' empty values.
    reply(QStringLiteral("TContable.getDocumentos"), formdriver::Reply().table("result", kDocListCols, {}));
    TfrmBase* empty = openList();
    ASSERT_TRUE(run(empty, QStringLiteral("acNuevo")));
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmDocListTestEdit")).last(),
              (QStringList{"Operacion=0", "TipoDocId=", "Documento=0"}));
}

TEST_F(DocumentListFormTest, ALinkCellOpensItsVoucherAndNothingWithoutOne)
{
    TfrmBase* f = openList();
    ASSERT_NE(f, nullptr);
    GridView* g = grid(f);
    GridColumn* link = g->columnByName(QStringLiteral("tvDatosDocumentoCon"));
    EXPECT_EQ(g->OnGetContentStyle(GridRecord(g, 1), link), dm->getStyle(QStringLiteral("LinkStyle")));
    EXPECT_EQ(g->OnGetCellCursor(GridRecord(g, 0), link), Qt::PointingHandCursor);
    EXPECT_EQ(g->OnGetCellCursor(GridRecord(g, 1), link), Qt::ArrowCursor);
    // The mark shows a hand where there are files.
    EXPECT_EQ(g->OnGetCellCursor(GridRecord(g, 1), g->columnByName(QStringLiteral("tvDatosIndAnexo"))), Qt::PointingHandCursor);

    dblClickCell(g, 0, QStringLiteral("tvDatosDocumentoCon"));
    ASSERT_EQ(picklists::openings(QStringLiteral("TfrmAccountingVouchersDocm")).size(), 1);
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmAccountingVouchersDocm")).last(), (QStringList{"TipoDocId=CG", "Documento=77"}));
    EXPECT_TRUE(shell->last(QStringLiteral("TfrmAccountingVouchersDocm"))->sameForm);
    // No voucher in the cell: nothing, not even the row's detail.
    dblClickCell(g, 1, QStringLiteral("tvDatosDocumentoCon"));
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmAccountingVouchersDocm")).size(), 1);
    EXPECT_TRUE(picklists::openings(QStringLiteral("TfrmDocListTestDocm")).isEmpty());
    // Any other cell: the detail.
    dblClickCell(g, 1, QStringLiteral("tvDatosEstado"));
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmDocListTestDocm")).size(), 1);
}

TEST(DocumentActions, ABarNamingAnActionTheFormLacksIsRefused)
{
    QWidget form;
    ActionList list(&form);
    list.setAutoUpdate(false);
    DocumentActions::add(list, &form, {DocRow::nuevo([] {})});
    ToolBar bar(&form);
    EXPECT_THROW(DocumentActions::addBar(bar, list, {DocBar::button("acNuevo"), DocBar::button("acNuevos")}, &form), AppError);
    EXPECT_THROW(DocumentActions::addBar(bar, list, {DocBar::menu("mnHerramientas", "Herramientas", {"acExcel"})}, &form),
                 AppError);
}

} // namespace
