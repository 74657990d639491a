// The line editor of entry-remission returns: the pending remission lines of the
// supplier's product with their balance, what choosing one copies, the checks on saving
// in their order, delete and duplicate sent as they come, and a closed document.
#include "purchasing/purchaseinvoices/tests/dialogs/DialogsFixture.h"

#include "platform/widgets/Editors.h"

#include <QStackedWidget>

namespace pitest {
namespace {

const QStringList kRemLineCols{"TipoDocId:S4", "Documento:I", "ItemId:I",   "FechaDoc:D", "CantidadInv:C",
                           "Despacho:C",   "PrecioCpra:C", "Descuento:C", "TarifaIva:C"};
const QStringList kReturnProductCols{"ProductoId:I", "NombreProd", "DetalleInv:S1", "SaldoBod:C", "UnidadInv:S10",
                               "UnidadBar:S10", "PrecioCpra:C", "TarifaIvaId:I"};

class ReturnLine : public DialogsFixture {
protected:
    // The line (of a "DE" document of supplier 55 in warehouse 3) and its header.
    void replyLine(const QVariantMap& values, const QString& estado = QStringLiteral("AC"))
    {
        QStringList cols = kItemCols;
        cols << "TerceroId:I";
        QVariantMap v{{"TipoDocId", "DE1"}, {"Documento", 4}, {"TerceroId", 55}, {"DetalleInv", "S"}};
        for (auto it = values.begin(); it != values.end(); ++it)
            v.insert(it.key(), it.value());
        QVariantList row = item(v);
        row << v.value("TerceroId");
        reply(QStringLiteral("TInventar.getItemCompra"),
              Reply()
                  .table(QStringLiteral("result"), cols, {row})
                  .table(QStringLiteral("Factura"), {"Alcance:S2", "Estado:S2", "BodegaId:I", "TerceroId:I"},
                         {{"DE", estado, 3, 55}}));
    }
    void replyRemisiones()
    {
        const QList<QVariantList> rows{{"RE1", 7, 3, naive::dateTime(2024, 3, 1), 10.0, 4.0, 250.0, 5.0, 19.0},
                                       {"RE1", 9, 1, naive::dateTime(2024, 3, 5), 2.0, 0.0, 260.0, 0.0, 19.0}};
        reply(QStringLiteral("TInventar.getRemEntradas"), Reply().table(QStringLiteral("result"), kRemLineCols, rows));
        reply(QStringLiteral("TInventar.getRemEntrada"), Reply().table(QStringLiteral("result"), kRemLineCols, {rows[0]}));
    }
    void replySaved()
    {
        reply(QStringLiteral("TInventar.ActualizarCompraItem"),
              Reply()
                  .table(QStringLiteral("result"), kLineCols, {line(9, "7701")})
                  .table(QStringLiteral("Factura"), kDocumentCols, {document({{"Alcance", "DE"}})}));
    }
    static QStringList lines(int op, int itemId = 4)
    {
        return {QStringLiteral("Operacion=%1").arg(op), "TipoDocId=DE1", "Documento=4", QStringLiteral("ItemId=%1").arg(itemId)};
    }
    static QWidget* editor(TfrmBase& f, const char* name) { return fd::find<QWidget>(&f, QLatin1String(name)); }
    static ImageComboBox* remisiones(TfrmBase& f) { return fd::find<ImageComboBox>(&f, QStringLiteral("cbRemision")); }
    static QVariant field(TfrmBase& f, const char* name)
    {
        return dataset(&f, QStringLiteral("tbRegistro"))->FieldByName(QLatin1String(name))->Value();
    }
};

TEST_F(ReturnLine, PendingRemissionLinesShowTheirBalanceAndChoosingOneCopiesItsPrices)
{
    replyLine({});
    replyRemisiones();
    reply(QStringLiteral("TInventar.getProductoXCodigoBalPrecio"),
          Reply()
              .table(QStringLiteral("result"), kReturnProductCols, {{70, "ACETAMINOFEN", "S", 8.0, "UND", "UND", 240.0, 1}})
              .table(QStringLiteral("Precios"), {"CodigoLst:S10"}, {}));
    replySaved();
    const QStringList got = runModal(QStringLiteral("TfrmPurchaseInvoicesProR"), lines(0, 0), [&](TfrmBase& f) {
        EXPECT_EQ(lastParams(QStringLiteral("TInventar.getRemEntradas")),
                  (QStringList{"TipoDocId=", "Documento=0", "ProductoId=0", "TerceroId=55", "BodegaId=3"}));
        EXPECT_EQ(field(f, "TerceroId").toInt(), 55);
        EXPECT_EQ(enter(editor(f, "dbProductoId"), "7701"), "");
        EXPECT_EQ(lastParams(QStringLiteral("TInventar.getRemEntradas")),
                  (QStringList{"TipoDocId=", "Documento=0", "ProductoId=70", "TerceroId=55", "BodegaId=3"}));
        ASSERT_EQ(remisiones(f)->Items().Count(), 2);
        EXPECT_EQ(remisiones(f)->Items()[0].Description, "RE1-7 del 01/03/2024  Saldo : 6.00 de 10.00");
        EXPECT_EQ(remisiones(f)->ItemIndex(), -1);
        // No remission line chosen yet: refused.
        EXPECT_EQ(enter(editor(f, "dbCantidad"), 3.0), "");
        EXPECT_EQ(accept(f), QString::fromUtf8("No se ha especificado el número de remisión para la cual hacer la devolución"));
        remisiones(f)->setItemIndex(0);
        EXPECT_EQ(field(f, "PrecioCpra").toDouble(), 250.0);
        EXPECT_EQ(field(f, "Descuento").toDouble(), 5.0);
        EXPECT_EQ(field(f, "TipoDocAf").toString(), "RE1");
        EXPECT_EQ(field(f, "DocumentoAf").toInt(), 7);
        EXPECT_EQ(field(f, "ItemRe").toInt(), 3);
        EXPECT_EQ(field(f, "Cantidad").toDouble(), 3.0);
        EXPECT_EQ(accept(f), "");
    });
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.ActualizarCompraItem")).last(), "Operacion=0");
    const QList<QVariantMap> sent = sentRows(QStringLiteral("TInventar.ActualizarCompraItem"), QStringLiteral("Registro"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].value("TarifaIVA").toDouble(), 19.0);
    EXPECT_EQ(sent[0].value("ProductoId").toInt(), 70);
    EXPECT_EQ(got, (QStringList{"Producto", "Factura", "Operacion=0"}));
}

// A return line stored is never offered for a second Aceptar: a return that fails to take
// it has its error shown, and the editor closes all the same.
TEST_F(ReturnLine, AReturnLineStoredClosesItsEditorWhenTheReturnFailsToTakeIt)
{
    replyLine({});
    replyRemisiones();
    replySaved();
    bool open = true;
    runModal(QStringLiteral("TfrmPurchaseInvoicesProR"), lines(2), [&](TfrmBase& f) {
        f.doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("sin conexión")); };
        EXPECT_EQ(accept(f), "Server Error: sin conexión");
        open = f.isVisible();
        if (open)
            fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
    EXPECT_FALSE(open) << "the editor of a return line stored stayed open";
    EXPECT_EQ(calls(QStringLiteral("TInventar.ActualizarCompraItem")).size(), 1);
}

// A product whose pending lines the server names none of lists none: the remission
// lines of the product entered before are not offered for it.
TEST_F(ReturnLine, AnotherProductListsOnlyItsOwnRemissionLines)
{
    replyLine({});
    replyRemisiones();
    reply(QStringLiteral("TInventar.getProductoXCodigoBalPrecio"),
        Reply()
            .table(
                QStringLiteral("result"), kReturnProductCols, {{70, "ACETAMINOFEN", "S", 8.0, "UND", "UND", 240.0, 1}})
            .table(QStringLiteral("Precios"), {"CodigoLst:S10"}, {}));
    runModal(QStringLiteral("TfrmPurchaseInvoicesProR"), lines(0, 0), [&](TfrmBase& f) {
        EXPECT_EQ(enter(editor(f, "dbProductoId"), "7701"), "");
        ASSERT_EQ(remisiones(f)->Items().Count(), 2);
        reply(QStringLiteral("TInventar.getProductoXCodigoBalPrecio"),
            Reply()
                .table(QStringLiteral("result"), kReturnProductCols, {{71, "JERINGA", "S", 0.0, "UND", "UND", 90.0, 1}})
                .table(QStringLiteral("Precios"), {"CodigoLst:S10"}, {}));
        reply(QStringLiteral("TInventar.getRemEntradas"), Reply());
        EXPECT_EQ(enter(editor(f, "dbProductoId"), "7702"), "");
        EXPECT_EQ(lastParams(QStringLiteral("TInventar.getRemEntradas")),
            (QStringList{"TipoDocId=", "Documento=0", "ProductoId=71", "TerceroId=55", "BodegaId=3"}));
        EXPECT_EQ(remisiones(f)->Items().Count(), 0);
        EXPECT_EQ(accept(f),
            QString::fromUtf8("No se ha especificado el número de remisión para la cual hacer la devolución"));
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
    EXPECT_TRUE(calls(QStringLiteral("TInventar.ActualizarCompraItem")).isEmpty());
}

// A reply of the pending remission lines that names none opens the editor with none to
// choose, whether the line is new, changed, or of a closed document.
TEST_F(ReturnLine, RemissionLinesLeftOutOfTheirReplyOpenTheEditorWithNone)
{
    const struct {
        int op, itemId;
        const char* estado;
        const char* method;
    } cases[] = {{0, 0, "AC", "TInventar.getRemEntradas"},
                 {1, 4, "AC", "TInventar.getRemEntradas"},
                 {1, 4, "CE", "TInventar.getRemEntrada"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        SCOPED_TRACE(c.op);
        replyLine({{"TipoDocAf", "RE1"}, {"DocumentoAf", 7}, {"ItemRe", 3}}, QLatin1String(c.estado));
        reply(QLatin1String(c.method), Reply());
        messages.clear();
        runModal(QStringLiteral("TfrmPurchaseInvoicesProR"), lines(c.op, c.itemId), [&](TfrmBase& f) {
            EXPECT_EQ(remisiones(f)->Items().Count(), 0);
            EXPECT_EQ(remisiones(f)->ItemIndex(), -1);
            fd::clickButton(&f, QStringLiteral("btCancelar"));
        });
        EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    }
}

TEST_F(ReturnLine, TheSaveChecksComeInOrder)
{
    replyRemisiones();
    const struct {
        const char* detalle;
        const char* producto;
        double cantidad;
        const char* message;
        bool typed = false;   // the quantity typed into its box instead of loaded
    } cases[] = {
        {"S", "", 1.0, "No se ha especificado el producto que se desea Trasladar"},
        {"S", "7701", 0.0, "El valor especificado para cantidad no es válido"},
        {"S", "7701", -2.0, "El valor especificado para cantidad no es válido"},
        // Below the smallest amount it is stored as 0: no quantity returned.
        {"S", "7701", 0.00004, "El valor especificado para cantidad no es válido", true},
        {"L", "7701", 1.0, "No se ha especificado un número de Lote"},
        {"T", "7701", 1.0, "No se ha especificado un número de Talla -color del producto"},
        {"E", "7701", 1.0, "No se ha especificado un número de SERIAL para el producto"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        replyLine({{"DetalleInv", c.detalle}, {"CodigoProd", c.producto}, {"Cantidad", c.typed ? 1.0 : c.cantidad},
                   {"LoteNro", ""}, {"TipoDocAf", "RE1"}, {"DocumentoAf", 7}, {"ItemRe", 3}});
        runModal(QStringLiteral("TfrmPurchaseInvoicesProR"), lines(1), [&](TfrmBase& f) {
            EXPECT_EQ(remisiones(f)->ItemIndex(), 0);
            if (c.typed)
                EXPECT_EQ(enter(editor(f, "dbCantidad"), c.cantidad), "");
            EXPECT_EQ(accept(f), QString::fromUtf8(c.message));
            fd::clickButton(&f, QStringLiteral("btCancelar"));
        });
    }
    EXPECT_TRUE(calls(QStringLiteral("TInventar.ActualizarCompraItem")).isEmpty());
}

// A product refused when typed over the line's own stays in its box while the line keeps
// the earlier product and remission line: accepting checks it again and stops, so the
// return is never sent for another product than the one shown.
TEST_F(ReturnLine, AProductRefusedWhenTypedIsNotSavedUnderTheEarlierOne)
{
    replyLine({{"TipoDocAf", "RE1"}, {"DocumentoAf", 7}, {"ItemRe", 3}});
    replyRemisiones();
    reply(QStringLiteral("TInventar.getProductoXCodigoBalPrecio"),
          Reply().table(QStringLiteral("result"), kReturnProductCols, {}).table(QStringLiteral("Precios"), {"CodigoLst:S10"}, {}));
    replySaved();
    runModal(QStringLiteral("TfrmPurchaseInvoicesProR"), lines(1), [&](TfrmBase& f) {
        ASSERT_EQ(remisiones(f)->ItemIndex(), 0);
        EXPECT_EQ(enter(editor(f, "dbProductoId"), "999"), "El producto especificado no es válido");
        EXPECT_EQ(accept(f), "El producto especificado no es válido");
        EXPECT_TRUE(calls(QStringLiteral("TInventar.ActualizarCompraItem")).isEmpty());
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
}

TEST_F(ReturnLine, DeleteAndDuplicateSendTheLoadedLineWithTheirOperation)
{
    replyRemisiones();
    replySaved();
    for (int op : {2, 7}) {
        SCOPED_TRACE(op);
        // A line that would fail every check: deleting checks nothing.
        replyLine({{"DetalleInv", "L"}, {"LoteNro", ""}, {"TipoDocAf", "RE1"}, {"DocumentoAf", 7}, {"ItemRe", 3}});
        const QStringList got = runModal(QStringLiteral("TfrmPurchaseInvoicesProR"), lines(op), [&](TfrmBase& f) {
            if (op == 2) {
                EXPECT_EQ(f.Caption(), "Eliminar Producto?");
                EXPECT_FALSE(editor(f, "dbProductoId")->isEnabled());
                EXPECT_EQ(accept(f), "");
            } else {
                EXPECT_EQ(enter(editor(f, "dbLoteNro"), "L7"), "");
                EXPECT_EQ(accept(f), "");
            }
        });
        EXPECT_EQ(lastParams(QStringLiteral("TInventar.ActualizarCompraItem")).last(), QStringLiteral("Operacion=%1").arg(op));
        EXPECT_TRUE(got.contains(QStringLiteral("Operacion=%1").arg(op)));
    }
}

TEST_F(ReturnLine, AClosedDocumentListsOnlyTheLinesOwnRemissionAndIsViewOnly)
{
    replyLine({{"TipoDocAf", "RE1"}, {"DocumentoAf", 7}, {"ItemRe", 3}}, QStringLiteral("CE"));
    replyRemisiones();
    runModal(QStringLiteral("TfrmPurchaseInvoicesProR"), lines(1), [&](TfrmBase& f) {
        EXPECT_TRUE(calls(QStringLiteral("TInventar.getRemEntradas")).isEmpty());
        EXPECT_EQ(lastParams(QStringLiteral("TInventar.getRemEntrada")), (QStringList{"TipoDocId=RE1", "Documento=7", "ItemRe=3"}));
        ASSERT_EQ(remisiones(f)->Items().Count(), 1);
        EXPECT_EQ(remisiones(f)->Items()[0].Description, "RE1-7 Item 3 del 01/03/2024");
        EXPECT_EQ(remisiones(f)->ItemIndex(), 0);
        EXPECT_FALSE(editor(f, "btAceptar")->isEnabled());
        EXPECT_FALSE(editor(f, "dbCantidad")->isEnabled());
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
}

} // namespace
} // namespace pitest
