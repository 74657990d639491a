// The line editor: the product typed and what it brings (inventory detail, units,
// prices), the checks of size, colour, production order and cost centre, the
// suggested sale prices, the series of new and replicated lines handed to the document
// one by one, and a document that can no longer be changed.
#include "purchasing/purchaseinvoices/tests/PurchaseFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace pitest {
namespace {

const QStringList kProductCols{"ProductoId:I", "NombreProd", "DetalleInv:S1", "TipoRegId:S1", "SaldoBod:C", "UnidadInv:S10",
                               "UnidadAlt1:S10", "UnidadAlt2:S10", "FactorAlt1:C", "FactorAlt2:C", "UnidadBar:S10",
                               "CostoProd:S1", "ClaseProd:S1", "PrecioCpra:C", "CodigoTar:S4", "TarifaIVA:C",
                               "TarifaIvaId:I", "TarifaConId:I", "TarifaCon:C", "CodigoTarCon:S4", "ValorIco:C",
                               "Utilidad:C", "UtlGrupo:C"};

class LineEditor : public PurchaseFixture {
protected:
    void replyProduct(const QVariantMap& values, const QList<QVariantList>& precios = {})
    {
        QVariantMap v{{"ProductoId", 70}, {"NombreProd", "ACETAMINOFEN"}, {"DetalleInv", "S"}, {"TipoRegId", ""},
                      {"SaldoBod", 12.0}, {"UnidadInv", "UND"}, {"UnidadAlt1", ""}, {"UnidadAlt2", ""},
                      {"FactorAlt1", 0.0}, {"FactorAlt2", 0.0}, {"UnidadBar", "UND"}, {"CostoProd", "N"},
                      {"ClaseProd", ""}, {"PrecioCpra", 100.0}, {"CodigoTar", "19"}, {"TarifaIVA", 19.0},
                      {"TarifaIvaId", 1}, {"TarifaConId", 0}, {"TarifaCon", 0.0}, {"CodigoTarCon", ""},
                      {"ValorIco", 0.0}, {"Utilidad", 0.0}, {"UtlGrupo", 0.0}};
        for (auto it = values.begin(); it != values.end(); ++it)
            v.insert(it.key(), it.value());
        QVariantList row;
        for (const QString& c : kProductCols)
            row << v.value(c.section(QLatin1Char(':'), 0, 0));
        reply(QStringLiteral("TInventar.getProductoXCodigoBalPrecio"),
              Reply()
                  .table(QStringLiteral("result"), kProductCols, {row})
                  .table(QStringLiteral("Precios"), {"CodigoLst:S10", "PrecioId:I", "Precio:C", "Precio1:C", "Precio2:C"},
                         precios));
    }
    void replySaved()
    {
        reply(QStringLiteral("TInventar.ActualizarCompraItem"),
              Reply()
                  .table(QStringLiteral("result"), kLineCols, {line(9, "7701")})
                  .table(QStringLiteral("Factura"), kDocumentCols, {document()}));
    }
    static QWidget* editor(TfrmBase& f, const char* name) { return fd::find<QWidget>(&f, QLatin1String(name)); }
    static QVariant field(TfrmBase& f, const char* name)
    {
        return dataset(&f, QStringLiteral("tbRegistro"))->FieldByName(QLatin1String(name))->Value();
    }
    QStringList lines(const char* op, const char* itemId = "0")
    {
        return {QStringLiteral("Operacion=") + QLatin1String(op), "TipoDocId=FC1", "Documento=15",
                QStringLiteral("ItemId=") + QLatin1String(itemId)};
    }
};

TEST_F(LineEditor, TheProductIsLookedUpInTheDocumentsWarehouseAndAnUnknownOneIsRefused)
{
    replyItem({item()});
    reply(QStringLiteral("TInventar.getProductoXCodigoBalPrecio"),
          Reply().table(QStringLiteral("result"), kProductCols, {}).table(QStringLiteral("Precios"), {"CodigoLst:S10"}, {}));
    runModal(QStringLiteral("TfrmPurchaseInvoicesProd"), lines("0"), [&](TfrmBase& f) {
        EXPECT_EQ(lastParams(QStringLiteral("TInventar.getItemCompra")), (QStringList{"TipoDocId=FC1", "Documento=15", "ItemId=0"}));
        EXPECT_EQ(field(f, "Cantidad").toDouble(), 1.0);
        EXPECT_EQ(enter(editor(f, "dbProductoId"), "7701"), "El producto especificado no es un producto válido");
        EXPECT_EQ(calls(QStringLiteral("TInventar.getProductoXCodigoBalPrecio")).value(0).paramLines(),
                  (QStringList{"CodigoProd=7701", "BodegaId=3"}));
        replyProduct({{"SaldoBod", 12.0}, {"PrecioCpra", 250.0}, {"UnidadAlt1", "CAJA"}});
        EXPECT_EQ(enter(editor(f, "dbProductoId"), "7701"), "");
        EXPECT_EQ(field(f, "ProductoId").toInt(), 70);
        EXPECT_EQ(field(f, "PrecioCpra").toDouble(), 250.0);
        EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("lbSaldo"))->text(), "12.00 UND");
        EXPECT_EQ(fd::find<ImageComboBox>(&f, QStringLiteral("dbUnidadCPra"))->Items().Count(), 2);
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
}

// A product whose reply names no price lists carries none: the line takes neither the
// price list nor the stored sale prices of the product entered before.
TEST_F(LineEditor, AProductWithoutPriceListsKeepsNoneOfTheProductBefore)
{
    replyItem({item()});
    replyProduct({}, {{"L1", 3, 500.0, 0.0, 0.0}});
    runModal(QStringLiteral("TfrmPurchaseInvoicesProd"), lines("0"), [&](TfrmBase& f) {
        EXPECT_EQ(enter(editor(f, "dbProductoId"), "7701"), "");
        EXPECT_EQ(field(f, "PrecioIdVta").toInt(), 3);
        EXPECT_EQ(field(f, "Precio").toDouble(), 500.0);
        QVariantList row;
        const QVariantMap other{{"ProductoId", 71}, {"NombreProd", "JERINGA"}, {"DetalleInv", "S"},
            {"UnidadInv", "UND"}, {"UnidadBar", "UND"}, {"PrecioCpra", 90.0}};
        for (const QString& c : kProductCols)
            row << other.value(c.section(QLatin1Char(':'), 0, 0));
        reply(QStringLiteral("TInventar.getProductoXCodigoBalPrecio"),
            Reply().table(QStringLiteral("result"), kProductCols, {row}));
        EXPECT_EQ(enter(editor(f, "dbProductoId"), "7702"), "");
        EXPECT_EQ(field(f, "ProductoId").toInt(), 71);
        EXPECT_EQ(field(f, "PrecioIdVta").toInt(), 0);
        EXPECT_NE(field(f, "Precio").toDouble(), 500.0);
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
}

TEST_F(LineEditor, TheInventoryDetailDecidesWhatIsRequired)
{
    const struct {
        const char* kind;
        int page;
        bool quantityReadOnly;
        const char* message;   // accepting with the detail empty
    } cases[] = {{"E", 3, true, "No se ha especificado un número de SERIAL para el producto"},
                 {"L", 1, false, "No se ha especificado un número de Lote"},
                 {"T", 2, false, "No se ha especificado un número de Talla del producto"},
                 {"", 0, false, ""},
                 {"S", 0, false, ""}};
    replyItem({item()});
    replySaved();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        replyProduct({{"DetalleInv", c.kind}});
        runModal(QStringLiteral("TfrmPurchaseInvoicesProd"), lines("0"), [&](TfrmBase& f) {
            EXPECT_EQ(enter(editor(f, "dbProductoId"), "7701"), "");
            EXPECT_EQ(fd::find<QStackedWidget>(&f, QStringLiteral("pcDetalle"))->currentIndex(), c.page);
            EXPECT_EQ(DataEditor::of(editor(f, "dbCantidad"))->editorReadOnly(), c.quantityReadOnly);
            const QString said = accept(f);
            EXPECT_EQ(said, QString::fromUtf8(c.message));
            fd::clickButton(&f, QStringLiteral("btCancelar"));
        });
    }
    // Size and colour: both required, each checked against its table.
    replyProduct({{"DetalleInv", "T"}});
    reply(QStringLiteral("TConsole.getRegistroTabla"), Reply().table(QStringLiteral("result"), {"Codigo"}, {{"XL"}}));
    runModal(QStringLiteral("TfrmPurchaseInvoicesProd"), lines("0"), [&](TfrmBase& f) {
        EXPECT_EQ(enter(editor(f, "dbProductoId"), "7701"), "");
        EXPECT_EQ(enter(editor(f, "dbTalla"), "XL"), "");
        EXPECT_EQ(lastParams(QStringLiteral("TConsole.getRegistroTabla")), (QStringList{"Tabla=TALLA", "Llave=Codigo=XL"}));
        EXPECT_EQ(accept(f), "No se ha especificado un color de producto");
        reply(QStringLiteral("TConsole.getRegistroTabla"), Reply().table(QStringLiteral("result"), {"Codigo"}, {}));
        EXPECT_EQ(enter(editor(f, "dbColor"), "ZZ"), "El Código de COLOR especificado no es válido");
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
}

// Quantity and unit price are judged as they are stored, to four decimals: a quantity
// below that is no quantity, and a price below it is a price of 0, which is accepted.
TEST_F(LineEditor, QuantityAndPriceAreCheckedAsTheAmountsStored)
{
    const struct {
        const char* box;
        double value;
        const char* message;   // "" = the line is stored
    } cases[] = {{"dbCantidad", 0.0, "No se ha especificado la Cantidad del producto"},
                 {"dbCantidad", 0.00004, "No se ha especificado la Cantidad del producto"},
                 {"dbCantidad", -2.0, "El valor especificado para cantidad no es válido"},
                 {"dbPrecioCpra", -5.0, "El valor de Precio Unidad especificado no es un valor válido"},
                 {"dbPrecioCpra", -0.00004, ""},
                 {"dbPrecioCpra", 0.0, ""}};
    replyItem({item()});
    replySaved();
    replyProduct({});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + std::to_string(c.value));
        const int stores = calls(QStringLiteral("TInventar.ActualizarCompraItem")).size();
        runModal(QStringLiteral("TfrmPurchaseInvoicesProd"), lines("0"), [&](TfrmBase& f) {
            EXPECT_EQ(enter(editor(f, "dbProductoId"), "7701"), "");
            EXPECT_EQ(enter(editor(f, c.box), c.value), "");
            EXPECT_EQ(accept(f), QString::fromUtf8(c.message));
            if (*c.message)
                EXPECT_TRUE(editor(f, c.box)->hasFocus());
            fd::clickButton(&f, QStringLiteral("btCancelar"));
        });
        EXPECT_EQ(calls(QStringLiteral("TInventar.ActualizarCompraItem")).size(), stores + (*c.message ? 0 : 1));
    }
}

TEST_F(LineEditor, ProductionOrderAndCostCentreChecks)
{
    replyItem({item({{"CostoProd", "S"}})});
    reply(QStringLiteral("TInventar.getOrdenXTipoDoc"),
          Reply().table(QStringLiteral("result"), {"OrdenProId:I", "TipoDocId:S4", "Documento:I"}, {{500, "OP", 12}}));
    runModal(QStringLiteral("TfrmPurchaseInvoicesProd"), lines("1", "4"), [&](TfrmBase& f) {
        EXPECT_TRUE(editor(f, "dbNumeroDoc")->isVisibleTo(&f));
        EXPECT_EQ(enter(editor(f, "dbNumeroDoc"), "OP-12"), "");
        EXPECT_EQ(lastParams(QStringLiteral("TInventar.getOrdenXTipoDoc")), (QStringList{"TipoDocId=OP", "Documento=12"}));
        EXPECT_EQ(field(f, "OrdenProId").toInt(), 500);
        EXPECT_EQ(field(f, "TipoDocOp").toString(), "OP");
        EXPECT_EQ(enter(editor(f, "dbNumeroDoc"), ""), "");
        EXPECT_TRUE(field(f, "OrdenProId").isNull());
        EXPECT_EQ(enter(editor(f, "dbProyectoId"), "01"),
                  "Solo se permite movimientos con proyectos Auxiliares.El proyecto especificado no permite captura de "
                  "registros");
        EXPECT_TRUE(calls(QStringLiteral("TContable.getProyectoXCodigo")).isEmpty());
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
}

// A manufacturer or production order whose reply names none is refused: it is never
// taken as the one checked before it (whose row the scratch table still holds).
TEST_F(LineEditor, AManufacturerOrOrderTheServerNamesNoneOfIsRefused)
{
    const struct {
        const char* box;
        const char* method;
        QStringList cols;
        QVariantList row;
        const char* first;
        const char* second;
        const char* idField;
        int id;
        const char* refusal;
    } cases[] = {
        {"dbProduceId", "TInventar.getTerceroXNitXProd",
            {"TerceroId:I", "NombreTerc", "CodigoCUM", "Invima", "CodigoIUM"}, {30, "LAB UNO", "CUM1", "INV1", "IUM1"},
            "860001", "860002", "ProduceId", 30, "El Número de Identificación especificado no es válido"},
        {"dbNumeroDoc", "TInventar.getOrdenXTipoDoc", {"OrdenProId:I", "TipoDocId:S4", "Documento:I"}, {500, "OP", 12},
            "OP-12", "OP-13", "OrdenProId", 500, "La Orden especificada no es una orden válida"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        replyItem({item({{"CostoProd", "S"}, {"TipoRegId", "M"}})});
        reply(QLatin1String(c.method), Reply().table(QStringLiteral("result"), c.cols, {c.row}));
        runModal(QStringLiteral("TfrmPurchaseInvoicesProd"), lines("1", "4"), [&](TfrmBase& f) {
            EXPECT_EQ(enter(editor(f, c.box), c.first), "");
            EXPECT_EQ(field(f, c.idField).toInt(), c.id);
            reply(QLatin1String(c.method), Reply());
            EXPECT_EQ(enter(editor(f, c.box), c.second), QString::fromUtf8(c.refusal));
            EXPECT_NE(field(f, c.idField).toInt(), c.id);
            fd::clickButton(&f, QStringLiteral("btCancelar"));
        });
    }
}

// A save whose reply names no line hands back none: never the remission line read
// when the dialog opened, which the document would take for this one.
TEST_F(LineEditor, ASaveWithoutTheSavedLineHandsBackNoOtherLine)
{
    replyItem({item({{"TipoDocAf", "RE1"}, {"DocumentoAf", 8}, {"ItemRe", 2}})});
    reply(QStringLiteral("TInventar.ActualizarCompraItem"),
        Reply().table(QStringLiteral("Factura"), kDocumentCols, {document()}));
    const QStringList got = runModal(QStringLiteral("TfrmPurchaseInvoicesProd"), lines("1", "4"), [&](TfrmBase& f) {
        EXPECT_TRUE(fd::find<QLabel>(&f, QStringLiteral("lbRemision"))->isVisibleTo(&f));
        EXPECT_EQ(accept(f), "");
    });
    EXPECT_EQ(calls(QStringLiteral("TInventar.ActualizarCompraItem")).size(), 1);
    EXPECT_TRUE(got.contains("Operacion=1"));
    EXPECT_FALSE(returned.contains("Producto"));
}

// A save whose reply names no header hands none back: never the header read when the
// dialog opened, whose totals are those before this line.
TEST_F(LineEditor, ASaveWithoutTheHeaderHandsBackNoEarlierHeader)
{
    replyItem({item()});
    reply(QStringLiteral("TInventar.ActualizarCompraItem"), Reply().table(QStringLiteral("result"), kItemCols, {item()}));
    const QStringList got = runModal(QStringLiteral("TfrmPurchaseInvoicesProd"), lines("1", "4"),
                                     [&](TfrmBase& f) { EXPECT_EQ(accept(f), ""); });
    EXPECT_EQ(calls(QStringLiteral("TInventar.ActualizarCompraItem")).size(), 1);
    EXPECT_TRUE(got.contains("Operacion=1"));
    EXPECT_TRUE(returned.contains("Producto"));
    EXPECT_FALSE(got.contains("Factura"));
}

// A product, manufacturer, production order or cost centre refused when typed over the
// line's own stays in its box while the line keeps the earlier ids: accepting checks it
// again and stops, so the line is never saved for another product than the one shown.
TEST_F(LineEditor, ACodeRefusedWhenTypedIsNotSavedUnderTheEarlierOne)
{
    const struct {
        const char* box;
        const char* typed;
        const char* refusal;
    } cases[] = {
        {"dbProductoId", "999", "El producto especificado no es un producto válido"},
        {"dbProduceId", "555", "El Número de Identificación especificado no es válido"},
        {"dbNumeroDoc", "OP-99", "La Orden especificada no es una orden válida"},
        {"dbProyectoId", "01",
         "Solo se permite movimientos con proyectos Auxiliares.El proyecto especificado no permite captura de registros"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        replyItem({item({{"CostoProd", "S"}, {"TipoRegId", "M"}, {"ProduceId", 30}, {"NitProduce", "860001"}})});
        reply(QStringLiteral("TInventar.getProductoXCodigoBalPrecio"),
              Reply().table(QStringLiteral("result"), kProductCols, {}).table(QStringLiteral("Precios"), {"CodigoLst:S10"}, {}));
        reply(QStringLiteral("TInventar.getTerceroXNitXProd"),
              Reply().table(QStringLiteral("result"), {"TerceroId:I", "NombreTerc", "CodigoCUM", "Invima", "CodigoIUM"}, {}));
        reply(QStringLiteral("TInventar.getOrdenXTipoDoc"),
              Reply().table(QStringLiteral("result"), {"OrdenProId:I", "TipoDocId:S4", "Documento:I"}, {}));
        replySaved();
        runModal(QStringLiteral("TfrmPurchaseInvoicesProd"), lines("1", "4"), [&](TfrmBase& f) {
            EXPECT_EQ(enter(editor(f, c.box), c.typed), QString::fromUtf8(c.refusal));
            EXPECT_EQ(accept(f), QString::fromUtf8(c.refusal));
            EXPECT_TRUE(calls(QStringLiteral("TInventar.ActualizarCompraItem")).isEmpty());
            fd::clickButton(&f, QStringLiteral("btCancelar"));
        });
    }
}

TEST_F(LineEditor, SalePricesFollowCostUnitAndMargin)
{
    replyItem({item()});
    runModal(QStringLiteral("TfrmPurchaseInvoicesProd"), lines("0"), [&](TfrmBase& f) {
        EXPECT_TRUE(editor(f, "pnPrecios")->isVisibleTo(&f));
        // No margin: the first price list's prices.
        replyProduct({{"PrecioCpra", 49.99}}, {{"A", 3, 70.0, 700.0, 0.0}, {"B", 4, 90.0, 900.0, 0.0}});
        EXPECT_EQ(enter(editor(f, "dbProductoId"), "7701"), "");
        EXPECT_EQ(field(f, "Precio").toDouble(), 70.0);
        EXPECT_EQ(field(f, "PrecioIdVta").toInt(), 3);
        // A margin of 10: to the cent below 50, whole units from 50.
        EXPECT_EQ(enter(editor(f, "dbUtilidad"), 10), "");
        EXPECT_EQ(field(f, "Precio").toDouble(), 55.54);
        EXPECT_EQ(enter(editor(f, "dbPrecioCpra"), 50), "");
        EXPECT_EQ(field(f, "Precio").toDouble(), 56.0);
        // A margin of 100 or more suggests nothing and raises nothing.
        for (double margen : {100.0, 150.0}) {
            EXPECT_EQ(enter(editor(f, "dbUtilidad"), margen), "");
            EXPECT_EQ(field(f, "Precio").toDouble(), 56.0);
        }
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
}

TEST_F(LineEditor, NewLinesGoToTheOpenerOneByOneAndReplicasAreNewLinesWithoutDetail)
{
    replyItem({item()});
    replySaved();
    replyProduct({});
    const QStringList got = runModal(QStringLiteral("TfrmPurchaseInvoicesProd"), lines("0"), [&](TfrmBase& f) {
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(enter(editor(f, "dbProductoId"), "7701"), "");
            EXPECT_EQ(accept(f), "");
            EXPECT_TRUE(f.isVisible());
            EXPECT_TRUE(field(f, "CodigoProd").toString().isEmpty());   // ready for the next
        }
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
    EXPECT_EQ(calls(QStringLiteral("TInventar.ActualizarCompraItem")).size(), 2);
    EXPECT_EQ(got, (QStringList{"Producto", "Factura", "Operacion=0", "Producto", "Factura", "Operacion=0"})) << s(got.join(QLatin1Char(',')));

    runModal(QStringLiteral("TfrmPurchaseInvoicesProd"), lines("7", "4"), [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), "Duplicar : 7701-ACETAMINOFEN");
        EXPECT_FALSE(editor(f, "dbProductoId")->isEnabled());
        EXPECT_TRUE(editor(f, "dbCantidad")->isEnabled());
        EXPECT_EQ(accept(f), "");
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
    const StandInRequest sent = calls(QStringLiteral("TInventar.ActualizarCompraItem")).last();
    EXPECT_EQ(sent.param(QStringLiteral("Operacion")), "0");
    const QList<QVariantMap> record = fd::tableRows(sent.param(QStringLiteral("Registro")));
    ASSERT_EQ(record.size(), 1);
    EXPECT_EQ(record.first().value(QStringLiteral("ItemId")).toInt(), 0);
    for (const char* f : {"LoteNro", "Talla", "Color"})
        EXPECT_TRUE(record.first().value(QLatin1String(f)).toString().isEmpty()) << f;
    EXPECT_EQ(record.first().value(QStringLiteral("CodigoProd")).toString(), "7701");
}

// A line the editor stored is never offered for a second Aceptar: a purchase that fails
// to take it has its error shown; a new line's editor starts the next line, a changed
// line's editor closes.
TEST_F(LineEditor, ALineStoredIsNotLeftToBeStoredAgainWhenThePurchaseFailsToTakeIt)
{
    replyItem({item()});
    replySaved();
    replyProduct({});
    for (const char* operacion : {"0", "1"}) {
        SCOPED_TRACE(operacion);
        const int stores = calls(QStringLiteral("TInventar.ActualizarCompraItem")).size();
        runModal(QStringLiteral("TfrmPurchaseInvoicesProd"), lines(operacion, "4"), [&](TfrmBase& f) {
            f.doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("sin conexión")); };
            const bool nueva = QLatin1String(operacion) == QLatin1String("0");
            if (nueva)
                EXPECT_EQ(enter(editor(f, "dbProductoId"), "7701"), "");
            EXPECT_EQ(accept(f), "Server Error: sin conexión");
            if (nueva) {
                EXPECT_TRUE(f.isVisible());
                EXPECT_TRUE(field(f, "CodigoProd").toString().isEmpty()) << "the line stored is still typed";
            } else {
                EXPECT_FALSE(f.isVisible()) << "the editor of a line stored stayed open";
            }
            if (f.isVisible())
                fd::clickButton(&f, QStringLiteral("btCancelar"));
        });
        EXPECT_EQ(calls(QStringLiteral("TInventar.ActualizarCompraItem")).size(), stores + 1);
    }
}

TEST_F(LineEditor, ADocumentThatIsNotOpenShowsTheLineOnly)
{
    replyItem({item()}, QStringLiteral("CE"));
    runModal(QStringLiteral("TfrmPurchaseInvoicesProd"), lines("1", "4"), [&](TfrmBase& f) {
        EXPECT_FALSE(fd::find<QPushButton>(&f, QStringLiteral("btAceptar"))->isEnabled());
        for (const char* name : {"dbProductoId", "dbCantidad", "dbPrecioCpra", "cbtipoivaId", "dbDescripcion"})
            EXPECT_FALSE(editor(f, name)->isEnabled()) << name;
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
}

// Without the right to change purchases every editor of the tab is off, the
// manufacturer's and the sale prices' among them.
TEST_F(LineEditor, WithoutTheModifyRightEveryEditorOfTheTabIsOff)
{
    permisos(QStringLiteral("RUN=S"));
    replyItem({item()});
    runModal(QStringLiteral("TfrmPurchaseInvoicesProd"), lines("1", "4"), [&](TfrmBase& f) {
        EXPECT_FALSE(fd::find<QPushButton>(&f, QStringLiteral("btAceptar"))->isEnabled());
        for (const char* name :
             {"dbProductoId", "dbCantidad", "dbProduceId", "dbCodigoCUM", "dbInvima", "dbUtilidad", "dbPrecio"})
            EXPECT_FALSE(editor(f, name)->isEnabled()) << name;
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
}

} // namespace
} // namespace pitest
