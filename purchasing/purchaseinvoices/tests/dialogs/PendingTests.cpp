// Pending lines of other documents brought into a purchase: the captions by scope,
// ticking a source document gathers its lines and unticking removes them, an unticked
// line leaves the footer, and the server creates the lines and reports the refused ones.
#include "purchasing/purchaseinvoices/tests/dialogs/DialogsFixture.h"

#include "platform/widgets/PageControl.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <tuple>

namespace pitest {
namespace {

const QStringList kRemCols{"TipoDocId:S4", "Documento:I", "FechaDoc:D", "Descripcion", "SubTotal:C"};
const QStringList kProdCols{"TipoDocId:S4", "Documento:I", "ItemId:I", "CodigoProd:S20", "NombreProd", "LoteNro:S30",
                            "Cantidad:C", "UnidadCpra:S10", "PrecioCpra:C", "CodigoTar:S4", "SubTotal:C", "Descuento:C"};

class Pending : public DialogsFixture {
protected:
    void replyPending()
    {
        reply(QStringLiteral("TInventar.getResimionesPendientesxCompra"),
              Reply()
                  .table(QStringLiteral("result"), kRemCols,
                         {{"RE1", 7, naive::dateTime(2024, 3, 1), "REMISION 7", 1500.0},
                          {"RE1", 8, naive::dateTime(2024, 3, 2), "REMISION 8", 200.0}})
                  .table(QStringLiteral("Productos"), kProdCols, {}));
        reply(QStringLiteral("TInventar.getProdPendientexRemEntrada"),
              Reply().table(QStringLiteral("result"), kProdCols,
                            {{"RE1", 7, 1, "P01", "ACETAMINOFEN", "", 10.0, "UND", 100.0, "19", 1000.0, 0.0},
                             {"RE1", 7, 2, "P02", "JERINGA", "", 5.0, "UND", 100.0, "19", 500.0, 0.0}}));
    }
    static GridView* grid(TfrmBase& f, const char* name) { return fd::find<GridView>(&f, QLatin1String(name)); }
    static bool tick(TfrmBase& f, const char* gridName, int row, const char* column)
    {
        GridView* g = grid(f, gridName);
        return g->toggleCheck(row, g->columnByName(QLatin1String(gridName) + QLatin1String(column)));
    }
    static QString footer(TfrmBase& f)
    {
        GridView* g = grid(f, "tvProductos");
        return g->footerText(g->columnByName(QStringLiteral("tvProductosSubTotal")));
    }
    static const QStringList& lines(const char* alcance)
    {
        static QStringList l;
        l = {"TipoDocId=FC1", "Documento=15", QStringLiteral("Alcance=") + QLatin1String(alcance)};
        return l;
    }
};

TEST_F(Pending, TheScopeNamesTheWindowAndItsFirstTab)
{
    const struct {
        const char* alcance;
        const char* caption;
        const char* tab;
    } cases[] = {{"OC", "Ordenes de Compra", "Ordenes de Compra"},
                 {"FC", "Factura de Compra", "Facturas de Compra"},
                 {"RE", "Remisiones de Entrada", " Remisiones de Entrada"}};
    replyPending();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alcance);
        runModal(QStringLiteral("TfrmPurchaseInvoicesRemE"), lines(c.alcance), [&](TfrmBase& f) {
            EXPECT_EQ(f.Caption(), QString::fromUtf8(c.caption));
            auto* pc = fd::find<PageControl>(&f, QStringLiteral("pcRemisiones"));
            EXPECT_EQ(pc->tabText(0), QString::fromUtf8(c.tab));
            // Each page's tool bar, named as the system names it, holds its spreadsheet copy.
            for (const auto& [bar, title, button] : {std::tuple{"barRemisiones", "Remisiones", "btExcelRem"},
                                                     std::tuple{"barProductos", "productos", "btExcelProd"}}) {
                auto* tools = fd::find<QToolBar>(&f, QLatin1String(bar));
                EXPECT_EQ(tools->windowTitle(), QLatin1String(title));
                auto* copy = fd::find<QToolButton>(tools, QLatin1String(button));
                EXPECT_EQ(copy->defaultAction()->text(), QStringLiteral("Copiar a Excel"));
            }
            EXPECT_EQ(lastParams(QStringLiteral("TInventar.getResimionesPendientesxCompra")),
                      (QStringList{"TipoDocId=FC1", "Documento=15", QStringLiteral("Alcance=") + QLatin1String(c.alcance)}));
            fd::clickButton(&f, QStringLiteral("btCancelar"));
        });
    }
}

TEST_F(Pending, TickedDocumentsGatherTheirLinesAndTheServerReportsTheRefusedOnes)
{
    replyPending();
    StandInReply stored = StandInReply::object(
        Reply()
            .table(QStringLiteral("result"), kLineCols, {line(5, "P01", 10)})
            .table(QStringLiteral("Factura"), kDocumentCols, {document({{"SubTotalMon", 2000.0}})})
            .table(QStringLiteral("Errados"), {"CodigoProd:S20", "msgError:S120"},
                   {{"P02", "Producto inactivo"}, {"P03", "Sin saldo"}}));
    server.on(QStringLiteral("TInventar.GetProductosRemEnt"), stored);
    messages.answerDialog(mrNo);
    const QStringList got = runModal(QStringLiteral("TfrmPurchaseInvoicesRemE"), lines("OC"), [&](TfrmBase& f) {
        TClientDataSet* sel = dataset(&f, QStringLiteral("tbProdSel"));
        // Nothing gathered: nothing is sent.
        EXPECT_EQ(accept(f), QString::fromUtf8("No se ha seleccionado ningún Producto a importar"));
        ASSERT_TRUE(tick(f, "tvRemisiones", 0, "Selected"));
        EXPECT_EQ(lastParams(QStringLiteral("TInventar.getProdPendientexRemEntrada")),
                  (QStringList{"TipoDocId=RE1", "Documento=7"}));
        ASSERT_EQ(sel->RecordCount(), 2);
        for (sel->First(); !sel->Eof(); sel->Next()) {
            EXPECT_EQ(sel->FieldByName(QStringLiteral("Seleccionado"))->AsString(), "S");
            EXPECT_EQ(sel->FieldByName(QStringLiteral("Remision"))->AsString(), "RE1-7");
        }
        EXPECT_EQ(footer(f), "1,500.00");
        // Unticking a line keeps its subtotal aside; ticking it again brings it back.
        ASSERT_TRUE(tick(f, "tvProductos", 1, "Seleccionado"));
        EXPECT_EQ(footer(f), "1,000.00");
        sel->Last();
        EXPECT_EQ(sel->FieldByName(QStringLiteral("ValSubtotal"))->AsCurrency(), Currency::fromInt(500));
        ASSERT_TRUE(tick(f, "tvProductos", 1, "Seleccionado"));
        EXPECT_EQ(footer(f), "1,500.00");
        // The document unticked takes its lines away; ticked again they come back.
        ASSERT_TRUE(tick(f, "tvRemisiones", 0, "Selected"));
        EXPECT_EQ(sel->RecordCount(), 0);
        ASSERT_TRUE(tick(f, "tvRemisiones", 0, "Selected"));
        ASSERT_TRUE(tick(f, "tvProductos", 0, "Seleccionado"));
        // The question names the refused rows; No lists nothing and the dialog closes.
        EXPECT_EQ(accept(f), "No se cargo registro a la Compra y se intento cargar 2 registro(s) que presenta(n) "
                             "error(es) al cargue. Desea ver el detalle de los registros que no fueron cargados?");
    });
    // Every line goes with its mark.
    const QList<QVariantMap> sent = sentRows(QStringLiteral("TInventar.GetProductosRemEnt"), QStringLiteral("Documentos"));
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].value("Seleccionado").toString(), "N");
    EXPECT_EQ(sent[0].value("SubTotal").toDouble(), 0.0);
    EXPECT_EQ(sent[1].value("Seleccionado").toString(), "S");
    EXPECT_EQ(lastParamNames(QStringLiteral("TInventar.GetProductosRemEnt")),
              (QStringList{"TipoDocId", "Documento", "Documentos"}));
    EXPECT_EQ(got, (QStringList{"Registros", "Factura", "Errores"}));
    EXPECT_EQ(returned.value("Registros").value("CodigoProd").toString(), "P01");
    EXPECT_EQ(returned.value("Errores").value("msgError").toString(), "Producto inactivo");
    EXPECT_TRUE(desktop.opened.isEmpty());
}

// Lines the server added to the purchase are never offered to be added again: a purchase
// that fails to take them has its error shown, and the dialog closes all the same.
TEST_F(Pending, LinesAddedCloseTheDialogWhenThePurchaseFailsToTakeThem)
{
    replyPending();
    reply(QStringLiteral("TInventar.GetProductosRemEnt"),
          Reply()
              .table(QStringLiteral("result"), kLineCols, {line(5, "P01", 10)})
              .table(QStringLiteral("Factura"), kDocumentCols, {document({{"SubTotalMon", 2000.0}})}));
    bool open = true;
    runModal(QStringLiteral("TfrmPurchaseInvoicesRemE"), lines("OC"), [&](TfrmBase& f) {
        ASSERT_TRUE(tick(f, "tvRemisiones", 0, "Selected"));
        f.doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("sin conexión")); };
        messages.clear();
        fd::clickButton(&f, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.texts().filter(QStringLiteral("sin conexión")).size(), 1) << s(messages.texts().join('\n'));
        open = f.isVisible();
        if (open)
            fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
    EXPECT_FALSE(open) << "the dialog of lines added stayed open";
    EXPECT_EQ(calls(QStringLiteral("TInventar.GetProductosRemEnt")).size(), 1);
}

// A document whose lines the server could not give stays unticked, so ticking it again
// asks for them again rather than taking away lines that never came.
TEST_F(Pending, ADocumentWhoseLinesCouldNotBeReadStaysUnticked)
{
    replyPending();
    server.on(QStringLiteral("TInventar.getProdPendientexRemEntrada"), StandInReply::exception(QStringLiteral("Sin conexión")));
    runModal(QStringLiteral("TfrmPurchaseInvoicesRemE"), lines("RE"), [&](TfrmBase& f) {
        TClientDataSet* docs = dataset(&f, QStringLiteral("tbRemisiones"));
        TClientDataSet* sel = dataset(&f, QStringLiteral("tbProdSel"));
        tick(f, "tvRemisiones", 0, "Selected");
        EXPECT_EQ(messages.lastText(), QStringLiteral("Server Error: Sin conexión"));
        docs->First();
        EXPECT_EQ(docs->FieldByName(QStringLiteral("Selected"))->AsString(), "N");
        EXPECT_EQ(sel->RecordCount(), 0);
        replyPending();
        ASSERT_TRUE(tick(f, "tvRemisiones", 0, "Selected"));
        EXPECT_EQ(sel->RecordCount(), 2);
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
}

// Lines the server hands over already gathered when the dialog opens are ticked like
// every line added, and name their document.
TEST_F(Pending, LinesGatheredWhenOpeningStartTicked)
{
    replyPending();
    reply(QStringLiteral("TInventar.getResimionesPendientesxCompra"),
        Reply()
            .table(QStringLiteral("result"), kRemCols, {{"RE1", 7, naive::dateTime(2024, 3, 1), "REMISION 7", 1500.0}})
            .table(QStringLiteral("Productos"), kProdCols,
                {{"RE1", 7, 1, "P01", "ACETAMINOFEN", "", 10.0, "UND", 100.0, "19", 1000.0, 0.0}}));
    runModal(QStringLiteral("TfrmPurchaseInvoicesRemE"), lines("RE"), [&](TfrmBase& f) {
        TClientDataSet* sel = dataset(&f, QStringLiteral("tbProdSel"));
        ASSERT_EQ(sel->RecordCount(), 1);
        sel->First();
        EXPECT_EQ(sel->FieldByName(QStringLiteral("Seleccionado"))->AsString(), "S");
        EXPECT_EQ(sel->FieldByName(QStringLiteral("Remision"))->AsString(), "RE1-7");
        // Unticked it leaves the footer, ticked again it comes back, like any other line.
        ASSERT_TRUE(tick(f, "tvProductos", 0, "Seleccionado"));
        EXPECT_EQ(footer(f), "0.00");
        ASSERT_TRUE(tick(f, "tvProductos", 0, "Seleccionado"));
        EXPECT_EQ(footer(f), "1,000.00");
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
}

// A document whose reply names no pending lines adds none: the lines of the document
// ticked before (read into the same scratch table) are not gathered a second time.
TEST_F(Pending, ADocumentWithoutPendingLinesAddsNone)
{
    replyPending();
    runModal(QStringLiteral("TfrmPurchaseInvoicesRemE"), lines("RE"), [&](TfrmBase& f) {
        TClientDataSet* sel = dataset(&f, QStringLiteral("tbProdSel"));
        ASSERT_TRUE(tick(f, "tvRemisiones", 0, "Selected"));
        ASSERT_EQ(sel->RecordCount(), 2);
        reply(QStringLiteral("TInventar.getProdPendientexRemEntrada"), Reply());
        ASSERT_TRUE(tick(f, "tvRemisiones", 1, "Selected"));
        EXPECT_EQ(lastParams(QStringLiteral("TInventar.getProdPendientexRemEntrada")),
            (QStringList{"TipoDocId=RE1", "Documento=8"}));
        EXPECT_EQ(sel->RecordCount(), 2);
        EXPECT_EQ(footer(f), "1,500.00");
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
}

// A reply that names no refused rows refuses none: the lines gathered last (read into
// the same scratch table) are neither reported nor handed back as errors.
TEST_F(Pending, AReplyWithoutRefusedRowsReportsNone)
{
    replyPending();
    server.on(QStringLiteral("TInventar.GetProductosRemEnt"),
        StandInReply::object(
            Reply()
                .table(QStringLiteral("result"), kLineCols, {line(5, "P01", 10), line(6, "P02", 5)})
                .table(QStringLiteral("Factura"), kDocumentCols, {document({{"SubTotalMon", 1500.0}})})));
    const size_t before = messages.entries().size();
    const QStringList got = runModal(QStringLiteral("TfrmPurchaseInvoicesRemE"), lines("RE"), [&](TfrmBase& f) {
        ASSERT_TRUE(tick(f, "tvRemisiones", 0, "Selected"));
        EXPECT_EQ(accept(f), QString());
    });
    EXPECT_EQ(messages.entries().size(), before);
    EXPECT_EQ(got, (QStringList{"Registros", "Factura", "Errores"}));
    EXPECT_EQ(returned.value("Registros").value("CodigoProd").toString(), "P01");
    EXPECT_FALSE(returned.contains("Errores"));
}

// A quantity still being typed goes with the lines as it stands; one its line refuses
// stops "Aceptar" with its message, the dialog open and the cell keeping what was typed.
TEST_F(Pending, AQuantityStillBeingTypedIsSentOrStopsTheImport)
{
    replyPending();
    server.on(QStringLiteral("TInventar.GetProductosRemEnt"),
        StandInReply::object(
            Reply()
                .table(QStringLiteral("result"), kLineCols, {line(5, "P01", 12)})
                .table(QStringLiteral("Factura"), kDocumentCols, {document({{"SubTotalMon", 1200.0}})})));
    const struct {
        const char* typed;
        bool sent;
    } cases[] = {{"abc", false}, {"12", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const qsizetype before = calls(QStringLiteral("TInventar.GetProductosRemEnt")).size();
        bool open = false;
        runModal(QStringLiteral("TfrmPurchaseInvoicesRemE"), lines("RE"), [&](TfrmBase& f) {
            ASSERT_TRUE(tick(f, "tvRemisiones", 0, "Selected"));
            fd::find<PageControl>(&f, QStringLiteral("pcRemisiones"))->setCurrentIndex(1);
            GridView* g = grid(f, "tvProductos");
            g->setCurrentIndex(g->model()->index(0, g->columnByName(QStringLiteral("tvProductosCantidad"))->logicalIndex()));
            ASSERT_TRUE(g->editFocusedCell());
            auto* ed = qobject_cast<QLineEdit*>(g->activeEditor());
            ASSERT_TRUE(ed);
            ed->setFocus();
            ed->setText(QString::fromLatin1(c.typed));
            messages.clear();
            fd::clickButton(&f, QStringLiteral("btAceptar"));
            open = f.isVisible();
            if (open) {
                EXPECT_FALSE(messages.texts().isEmpty());
                EXPECT_EQ(g->activeEditor(), ed);
                EXPECT_EQ(ed->text(), QString::fromLatin1(c.typed));
                fd::clickButton(&f, QStringLiteral("btCancelar"));
            }
        });
        EXPECT_EQ(open, !c.sent);
        EXPECT_EQ(calls(QStringLiteral("TInventar.GetProductosRemEnt")).size(), before + (c.sent ? 1 : 0));
        if (c.sent) {
            const QList<QVariantMap> sent = sentRows(QStringLiteral("TInventar.GetProductosRemEnt"), QStringLiteral("Documentos"));
            ASSERT_EQ(sent.size(), 2);
            EXPECT_EQ(sent[0].value("Cantidad").toDouble(), 12.0);
        }
    }
}

// Both grids are worked by typing (ticks, quantities, prices): a key typed on any of
// their columns never opens a filter row that would hide documents or lines.
TEST_F(Pending, TypingOnTheGridsNeverOpensAFilter)
{
    replyPending();
    runModal(QStringLiteral("TfrmPurchaseInvoicesRemE"), lines("RE"), [&](TfrmBase& f) {
        ASSERT_TRUE(tick(f, "tvRemisiones", 0, "Selected"));
        const struct {
            const char* grid;
            const char* column;
        } cases[] = {{"tvRemisiones", "Selected"}, {"tvRemisiones", "TipoDocId"}, {"tvRemisiones", "FechaDoc"},
            {"tvProductos", "Seleccionado"}, {"tvProductos", "Remision"}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.column);
            GridView* g = grid(f, c.grid);
            focusCell(g, 0, QLatin1String(c.grid) + QLatin1String(c.column));
            QTest::keyClick(g, Qt::Key_7);
            EXPECT_FALSE(g->isFilterRowVisible());
            EXPECT_EQ(g->model()->rowCount(), 2);
        }
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
}

} // namespace
} // namespace pitest
