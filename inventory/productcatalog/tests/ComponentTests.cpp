// A product's components: the list grouped by activity with its costs and sums, its
// size and colour columns, its print rule, the copy in the layout the paste reads and
// the paste read back; the component editor's checks, its series of new components
// refreshing the list behind it, its removal, and the product kinds that change it.
#include "inventory/productcatalog/tests/ProductCatalogFixture.h"

#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "platform/system/ClipboardService.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QVBoxLayout>

namespace pc {
namespace {

const QStringList kComponenteCols{"ProductoId:I", "ItemId:I",   "ProductoOt:I", "CodigoProd:S15", "NombreProd",
                           "UnidadInv:S5", "Cantidad:F", "TipocmpId:I",  "CodigoCmp:S10",  "NombreCmp",
                           "Talla:S10",    "Color:S10",  "CostoStd:C",   "CostoProm:C"};
const QStringList kCabeceraCmpCols{"ProductoId:I", "CodigoProd:S15", "NombreProd", "Estado:S2", "DetalleInv:S1"};

QVariantList filaComponente(int item, const char* codigo, const char* cmp, double cantidad, double std, double prom)
{
    return {57, item, 100 + item, codigo, QStringLiteral("PIEZA %1").arg(codigo), "UND", cantidad, 3,
            cmp, QStringLiteral("ACTIVIDAD %1").arg(cmp), "", "", std, prom};
}

QByteArray componentesReply(const QList<QVariantList>& rows, const char* estado = "AC", const char* detalle = "N")
{
    return Reply()
        .table("result", kComponenteCols, rows)
        .table("producto", kCabeceraCmpCols, {{57, "P57", "MESA", estado, detalle}});
}

class Components : public ProductCatalogFixture {
protected:
    void SetUp() override
    {
        ProductCatalogFixture::SetUp();
        ClipboardService::setInstance(&clipboard);
        reply("TInventar.getProductosComponentes",
              componentesReply({filaComponente(1, "TABLA", "ENS", 2, 0, 1250.5), filaComponente(2, "TORNILLO", "ENS", 0, 1000, 400),
                           filaComponente(3, "BARNIZ", "ACA", 0.5, 0, 0)}));
        reply("TInventar.getItemComponente",
              Reply()
                  .table("result", kComponenteCols, {filaComponente(2, "TORNILLO", "ENS", 4, 1000, 400)})
                  .table("Producto", kCabeceraCmpCols, {{57, "P57", "MESA", "AC", "N"}}));
        reply("TInventar.getProductoXCodigo",
              Reply().table("result", {"ProductoId:I", "CodigoProd:S15", "NombreProd", "UnidadInv:S5"},
                            {{120, "CLAVO", "CLAVO DE ACERO", "GR"}}));
        reply("TInventar.getTipoCmp", Reply().table("result", {"TipocmpId:I", "CodigoCmp:S10", "NombreCmp"},
                                                    {{3, "ENS", "ENSAMBLE"}}));
        reply("TInventar.ActualizarProdComponente",
              Reply().table("result", kComponenteCols, {filaComponente(9, "CLAVO", "ENS", 3, 10, 0)}));
    }
    void TearDown() override
    {
        ClipboardService::setInstance(nullptr);
        ProductCatalogFixture::TearDown();
    }
    CatalogListForm* openComponents()
    {
        return dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmProductCatalogVCom"), {"ProductoId=57"}));
    }
    // Runs the list's action with the component editor answering fn.
    void withEditor(CatalogListForm& list, const char* AAction, std::function<void(CatalogEditorForm&)> fn)
    {
        onModal(QStringLiteral("TfrmProductCatalogECom"),
                [fn = std::move(fn)](TfrmBase& f) { fn(dynamic_cast<CatalogEditorForm&>(f)); });
        ASSERT_TRUE(run(&list, QLatin1String(AAction)));
    }

    // Focuses the component's row (the grid shows its activity's group row above it).
    static void focusComponent(CatalogListForm& list, const char* codigo)
    {
        ASSERT_TRUE(list.tbDatos()->Locate(QStringLiteral("CodigoProd"), QString::fromLatin1(codigo)));
        ASSERT_TRUE(list.tvDatos->focusRecNo(list.tbDatos()->RecNo()));
    }

    MemoryClipboardService clipboard;
};

TEST_F(Components, TheListGroupsByActivityWithItsCostsAndTheProductsTotal)
{
    CatalogListForm* list = openComponents();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Componentes"));
    EXPECT_EQ(lastParams("TInventar.getProductosComponentes"), QStringList{"ProductoId=57"});
    EXPECT_EQ(list->headerValue(0)->text(), QStringLiteral("P57"));
    EXPECT_EQ(list->headerValue(1)->text(), QStringLiteral("MESA"));
    // The product's header, then the bar, then the rows.
    auto* box = qobject_cast<QVBoxLayout*>(list->layout());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->indexOf(list->tbMenu), box->indexOf(list->pnHeader) + 1);
    EXPECT_LT(box->indexOf(list->tbMenu), box->indexOf(list->tvDatos));
    // Ordered by activity, then component.
    EXPECT_EQ(column(*list, "CodigoProd"), (QStringList{"BARNIZ", "TABLA", "TORNILLO"}));
    EXPECT_EQ(column(*list, "NombreAct").value(1), QStringLiteral("ENS - ACTIVIDAD ENS"));
    // 1250.5 x 2 by the average cost; the standard cost for one unit when no quantity is given.
    EXPECT_EQ(column(*list, "CostoTotal"), (QStringList{"0", "2501", "1000"}));
    GridColumn* total = list->tvDatos->columnByField(QStringLiteral("CostoTotal"));
    EXPECT_EQ(list->tvDatos->footerText(total), QStringLiteral("3,501.0000"));
    EXPECT_TRUE(list->tvDatos->isGrouped());
    EXPECT_FALSE(shown(*list, "Talla"));
    EXPECT_FALSE(shown(*list, "Color"));
    EXPECT_FALSE(shown(*list, "NombreAct"));

    reply("TInventar.getProductosComponentes", componentesReply({filaComponente(1, "TABLA", "ENS", 2, 0, 10)}, "AC", "T"));
    list = openComponents();
    ASSERT_TRUE(list);
    EXPECT_TRUE(shown(*list, "Talla"));
    EXPECT_TRUE(shown(*list, "Color"));
}

TEST_F(Components, PrintingNeedsAnActiveProductWithComponentsAndEditingOneRow)
{
    const struct {
        const char* estado;
        bool rows;
        bool imprimir;
    } cases[] = {{"AC", true, true}, {"SU", true, false}, {"AC", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.estado);
        QList<QVariantList> rows;
        if (c.rows)
            rows = {filaComponente(1, "TABLA", "ENS", 2, 0, 10), filaComponente(2, "TORNILLO", "ENS", 1, 5, 0)};
        reply("TInventar.getProductosComponentes", componentesReply(rows, c.estado));
        CatalogListForm* list = openComponents();
        ASSERT_TRUE(list);
        if (c.rows)
            focusComponent(*list, "TORNILLO");
        EXPECT_EQ(enabled(*list, "acImprimir"), c.imprimir);
        EXPECT_EQ(enabled(*list, "acEditar"), c.rows);
        EXPECT_TRUE(enabled(*list, "acNuevo"));
        if (c.imprimir) {
            reply("TInventar.getProductoComponenteImpr", componentesReply(rows));
            onModal(QStringLiteral("TfrmProductCatalogICmp"), [](TfrmBase& f) { f.Close(mrCancel); });
            ASSERT_TRUE(run(list, QStringLiteral("acImprimir")));
            EXPECT_EQ(params(QStringLiteral("TfrmProductCatalogICmp")), QStringList{"ProductoId=57"});
            // Two rows selected: neither edit nor delete.
            list->tvDatos->selectAllRecords();
            EXPECT_FALSE(enabled(*list, "acEditar"));
            EXPECT_FALSE(enabled(*list, "acEliminar"));
        }
    }
}

TEST_F(Components, EveryComponentIsCopiedInThePastesLayoutAndAPasteIsReadBack)
{
    CatalogListForm* list = openComponents();
    ASSERT_TRUE(list);
    focusComponent(*list, "TABLA");
    list->tvDatos->selectAllRecords();
    const int recNo = list->tbDatos()->RecNo();
    ASSERT_TRUE(run(list, QStringLiteral("acPegarP")));
    EXPECT_EQ(clipboard.text(), QStringLiteral("ACTIVIDAD\tPRODUCTO\tCANTIDAD\tTALLA\tCOLOR\r\n"
                                               "ACA\tBARNIZ\t0.5\t\t\r\n"
                                               "ENS\tTABLA\t2\t\t\r\n"
                                               "ENS\tTORNILLO\t0\t\t\r\n"));
    EXPECT_EQ(list->tbDatos()->RecNo(), recNo);

    StandInReply loaded = StandInReply::object(Reply()
                                                   .table("result", kComponenteCols, {filaComponente(4, "LIJA", "ACA", 1, 0, 0)})
                                                   .table("Errados", {"CodigoProd:S15", "NombreProd", "msgError"}, {}));
    loaded.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on("TInventar.cargarComponentes", loaded);
    reply("TInventar.getProductosComponentes",
          componentesReply({filaComponente(1, "TABLA", "ENS", 2, 0, 10), filaComponente(4, "LIJA", "ACA", 1, 0, 0)}));
    ASSERT_TRUE(enabled(*list, "acPegar"));
    const int before = calls("TInventar.getProductosComponentes").size();
    ASSERT_TRUE(run(list, QStringLiteral("acPegar")));
    EXPECT_EQ(lastParams("TInventar.cargarComponentes"), QStringList{"ProductoId=57"});
    EXPECT_EQ(calls("TInventar.cargarComponentes").value(0).uploads.value(0).second.left(9), QByteArray("ACTIVIDAD"));
    EXPECT_EQ(calls("TInventar.getProductosComponentes").size(), before + 1);
    EXPECT_EQ(column(*list, "CodigoProd"), (QStringList{"LIJA", "TABLA"}));
    EXPECT_FALSE(enabled(*list, "acPegar"));
}

// The pasted rows are stored once the load is answered: a list that cannot be read again
// says they were, so the same rows are not copied and pasted a second time.
TEST_F(Components, APasteWhoseListCannotBeReadAgainSaysTheRowsWereStored)
{
    CatalogListForm* list = openComponents();
    ASSERT_TRUE(list);
    clipboard.setText(QStringLiteral("ACTIVIDAD\tPRODUCTO\tCANTIDAD\tTALLA\tCOLOR\r\nACA\tLIJA\t1\t\t\r\n"));
    StandInReply loaded = StandInReply::object(Reply()
                                                   .table("result", kComponenteCols, {filaComponente(4, "LIJA", "ACA", 1, 0, 0)})
                                                   .table("Errados", {"CodigoProd:S15", "NombreProd", "msgError"}, {}));
    loaded.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on("TInventar.cargarComponentes", loaded);
    server.on("TInventar.getProductosComponentes", StandInReply::exception(QStringLiteral("Sin conexión")));
    const qsizetype antes = messages.texts().size();
    ASSERT_TRUE(run(list, QStringLiteral("acPegar")));
    ASSERT_EQ(calls("TInventar.cargarComponentes").size(), 1);
    const QString dicho = messages.texts().mid(antes).join('\n');
    EXPECT_TRUE(dicho.contains(QStringLiteral("1 registro(s) pegado(s) quedaron cargados"))) << dicho.toStdString();
    EXPECT_TRUE(dicho.contains(QStringLiteral("Sin conexión"))) << dicho.toStdString();
    EXPECT_FALSE(enabled(*list, "acPegar"));
}

TEST_F(Components, NewComponentsFollowOneAnotherAndTheListIsReadAgainAfterEach)
{
    CatalogListForm* list = openComponents();
    ASSERT_TRUE(list);
    focusComponent(*list, "BARNIZ");
    const int before = calls("TInventar.getProductosComponentes").size();
    QStringList cantidades;
    QStringList nombres;
    bool tallas = true;
    withEditor(*list, "acNuevo", [&](CatalogEditorForm& f) {
        tallas = f.control(QStringLiteral("dbTalla"))->isVisibleTo(&f);
        for (int i = 0; i < 3; ++i) {
            cantidades << f.tbRegistro()->FieldByName(QStringLiteral("Cantidad"))->AsString();
            EXPECT_EQ(typeAndLeave(&f, "dbTipocmpId", "ens"), QString());
            EXPECT_EQ(typeAndLeave(&f, "dbProductoId", "clavo"), QString());
            nombres << f.tbRegistro()->FieldByName(QStringLiteral("NombreProd"))->AsString();
            EXPECT_EQ(typeAndLeave(&f, "dbCantidad", "3"), QString());
            f.btAceptarClick();
        }
    });
    EXPECT_FALSE(tallas);
    EXPECT_EQ(cantidades, (QStringList{"1", "1", "1"}));
    EXPECT_EQ(nombres, (QStringList{"CLAVO DE ACERO", "CLAVO DE ACERO", "CLAVO DE ACERO"}));
    EXPECT_EQ(lastParams("TInventar.getItemComponente"), (QStringList{"ProductoId=57", "ItemId=3"}));
    EXPECT_EQ(calls("TInventar.ActualizarProdComponente").size(), 3);
    EXPECT_EQ(calls("TInventar.getProductosComponentes").size(), before + 3);
    const QVariantMap saved = savedRecord(QStringLiteral("TInventar.ActualizarProdComponente"));
    EXPECT_EQ(saved.value("ProductoId").toInt(), 57);
    EXPECT_EQ(saved.value("ProductoOt").toInt(), 120);
    EXPECT_EQ(saved.value("UnidadInv").toString(), QStringLiteral("GR"));
    EXPECT_EQ(saved.value("TipocmpId").toInt(), 3);
    EXPECT_EQ(saved.value("NombreCmp").toString(), QStringLiteral("ENSAMBLE"));
    EXPECT_EQ(saved.value("Cantidad").toDouble(), 3.0);
    EXPECT_TRUE(lastParams("TInventar.ActualizarProdComponente").contains(QStringLiteral("Operacion=0")));
}

TEST_F(Components, AListThatCannotBeReadAgainAfterASaveStillLetsTheSeriesGoOnToTheNextComponent)
{
    CatalogListForm* list = openComponents();
    ASSERT_TRUE(list);
    server.on("TInventar.getProductosComponentes", StandInReply::exception(QStringLiteral("Conexión perdida")));
    QStringList shown;
    QString segundo;
    withEditor(*list, "acNuevo", [&](CatalogEditorForm& f) {
        EXPECT_EQ(typeAndLeave(&f, "dbTipocmpId", "ens"), QString());
        EXPECT_EQ(typeAndLeave(&f, "dbProductoId", "clavo"), QString());
        EXPECT_EQ(typeAndLeave(&f, "dbCantidad", "3"), QString());
        messages.clear();
        fd::clickButton(&f, QStringLiteral("btAceptar"));
        shown = messages.texts();
        // The stored component is not offered again: a second "Aceptar" would store it twice.
        EXPECT_EQ(f.tbRegistro()->FieldByName(QStringLiteral("CodigoProd"))->AsString(), QString());
        EXPECT_EQ(f.tbRegistro()->FieldByName(QStringLiteral("Cantidad"))->AsString(), QStringLiteral("1"));
        messages.clear();
        fd::clickButton(&f, QStringLiteral("btAceptar"));
        segundo = messages.texts().value(0);
    });
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains(QString::fromUtf8("Conexión perdida")));
    EXPECT_EQ(segundo, QStringLiteral("No se ha especificado el producto Comprado"));
    EXPECT_EQ(calls("TInventar.ActualizarProdComponente").size(), 1);
    // The stored component is in the list kept on screen.
    EXPECT_TRUE(list->tbDatos()->Locate(QStringLiteral("ItemId"), 9));
}

TEST_F(Components, TheEditorRefusesAMissingProductAZeroOrNegativeQuantityAndUnknownCodes)
{
    CatalogListForm* list = openComponents();
    ASSERT_TRUE(list);
    focusComponent(*list, "TORNILLO");
    const struct {
        const char* control;
        const char* text;
        const char* message;
    } cases[] = {{"dbProductoId", "", "No se ha especificado el producto Comprado"},
                 {"dbCantidad", "0", "No se ha especificado la Cantidad del producto"},
                 {"dbCantidad", "-2", "El valor especificado para cantidad no es válido"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        QStringList shown;
        withEditor(*list, "acEditar", [&](CatalogEditorForm& f) {
            typeAndLeave(&f, QLatin1String(c.control), QLatin1String(c.text));
            messages.clear();
            fd::clickButton(&f, QStringLiteral("btAceptar"));
            shown = messages.texts();
        });
        EXPECT_TRUE(shown.contains(QString::fromUtf8(c.message))) << shown.join('\n').toStdString();
        EXPECT_TRUE(calls(QStringLiteral("TInventar.ActualizarProdComponente")).isEmpty());
    }

    reply("TInventar.getProductoXCodigo", Reply().table("result", {"ProductoId:I", "NombreProd"}, {}));
    reply("TInventar.getTipoCmp", Reply().table("result", {"TipocmpId:I", "NombreCmp"}, {}));
    // Each refused in an editor of its own: a refused box keeps the focus.
    const struct {
        const char* control;
        const char* message;
    } unknown[] = {{"dbTipocmpId", "El Tipo de componente especificado no es válido"},
                   {"dbProductoId", "El producto especificado no es un producto válido"}};
    for (const auto& c : unknown)
        withEditor(*list, "acEditar", [&](CatalogEditorForm& f) {
            EXPECT_EQ(typeAndLeave(&f, QLatin1String(c.control), QStringLiteral("NADA")), QString::fromUtf8(c.message));
        });
}

TEST_F(Components, AnActivityTakenAwayIsNotStoredWithTheComponent)
{
    CatalogListForm* list = openComponents();
    ASSERT_TRUE(list);
    focusComponent(*list, "TORNILLO");
    QString nombreMostrado;
    withEditor(*list, "acEditar", [&](CatalogEditorForm& f) {
        EXPECT_EQ(enter(&f, QStringLiteral("dbTipocmpId"), QString()), QString());
        nombreMostrado = f.tbRegistro()->FieldByName(QStringLiteral("NombreCmp"))->AsString();
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    // Nothing is asked for an empty code, and the activity the row had goes with it.
    EXPECT_TRUE(calls("TInventar.getTipoCmp").isEmpty());
    EXPECT_EQ(nombreMostrado, QString());
    const QVariantMap saved = savedRecord(QStringLiteral("TInventar.ActualizarProdComponente"));
    EXPECT_EQ(saved.value("CodigoCmp").toString(), QString());
    EXPECT_EQ(saved.value("TipocmpId").toInt(), 0);
    EXPECT_EQ(saved.value("NombreCmp").toString(), QString());
    EXPECT_EQ(saved.value("ProductoOt").toInt(), 102);
}

TEST_F(Components, RemovingAComponentAsksWithItsCaptionAndClosesTheEditor)
{
    CatalogListForm* list = openComponents();
    ASSERT_TRUE(list);
    focusComponent(*list, "TORNILLO");
    QString caption;
    bool editable = true;
    reply("TInventar.getProductosComponentes", componentesReply({filaComponente(1, "TABLA", "ENS", 2, 0, 10)}));
    withEditor(*list, "acEliminar", [&](CatalogEditorForm& f) {
        caption = f.Caption();
        editable = f.control(QStringLiteral("dbCantidad"))->isEnabled();
        f.btAceptarClick();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(caption, QStringLiteral("Retirar Componente?"));
    EXPECT_FALSE(editable);
    EXPECT_TRUE(lastParams("TInventar.ActualizarProdComponente").contains(QStringLiteral("Operacion=2")));
    EXPECT_EQ(column(*list, "CodigoProd"), QStringList{"TABLA"});
}

// The editor saves only with "MOD" on the module's library; without it the component is
// only shown, and its "Aceptar" sends nothing.
TEST_F(Components, TheEditorSavesOnlyWithTheModifyRight)
{
    for (const bool derecho : {true, false}) {
        SCOPED_TRACE(derecho ? "MOD=S" : "MOD=N");
        freshSession(derecho ? QStringLiteral("cmpmod") : QStringLiteral("cmpsinmod"));
        permisos(derecho ? QStringLiteral("RUN=S,MOD=S") : QStringLiteral("RUN=S,MOD=N"));
        const qsizetype antes = calls(QStringLiteral("TInventar.ActualizarProdComponente")).size();
        CatalogListForm* list = openComponents();
        ASSERT_TRUE(list);
        focusComponent(*list, "TORNILLO");
        bool aceptar = !derecho;
        bool pagina = !derecho;
        withEditor(*list, "acEditar", [&](CatalogEditorForm& f) {
            aceptar = f.btAceptar()->isEnabled();
            pagina = f.tsCaptura()->isEnabled();
            f.btAceptarClick();
            if (f.isVisible())
                f.Close(mrCancel);
        });
        EXPECT_EQ(aceptar, derecho);
        EXPECT_EQ(pagina, derecho);
        EXPECT_TRUE(programsAsked().contains(QStringLiteral("PRODUCTCATALOG.BPL")));
        EXPECT_EQ(calls(QStringLiteral("TInventar.ActualizarProdComponente")).size() - antes, derecho ? 1 : 0);
        list->Close(mrCancel);
    }
}

TEST_F(Components, TheProductsKindSetsTheQuantityAndTheSizeAndColour)
{
    const struct {
        const char* detalle;
        bool cantidadFija;
        bool tallas;
    } cases[] = {{"E", true, false}, {"T", false, true}, {"", false, false}, {"L", false, false}};
    CatalogListForm* list = openComponents();
    ASSERT_TRUE(list);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.detalle);
        reply("TInventar.getItemComponente",
              Reply()
                  .table("result", kComponenteCols, {filaComponente(2, "TORNILLO", "ENS", 1, 1000, 400)})
                  .table("Producto", kCabeceraCmpCols, {{57, "P57", "MESA", "AC", c.detalle}}));
        bool fija = false;
        bool tallas = false;
        withEditor(*list, "acNuevo", [&](CatalogEditorForm& f) {
            fija = f.editor(QStringLiteral("dbCantidad"))->editorReadOnly();
            tallas = f.control(QStringLiteral("dbTalla"))->isVisibleTo(&f) &&
                     f.control(QStringLiteral("dbColor"))->isVisibleTo(&f);
        });
        EXPECT_EQ(fija, c.cantidadFija);
        EXPECT_EQ(tallas, c.tallas);
    }
}

TEST_F(Components, ABlankStartingTheActivityIsDroppedAndTheProductsOpensItsPickList)
{
    CatalogListForm* list = openComponents();
    ASSERT_TRUE(list);
    bool picked = false;
    withEditor(*list, "acNuevo", [&](CatalogEditorForm& f) {
        auto* actividad = find<LookupComboBox>(&f, "dbTipocmpId");
        actividad->setFocus();
        QTest::keyClicks(actividad, " ");
        EXPECT_EQ(actividad->text(), QString());
        EXPECT_EQ(request(QStringLiteral("TfrmProductCatalogView")), nullptr);
        onModal(QStringLiteral("TfrmProductCatalogView"), [&picked](TfrmBase& pick) {
            picked = true;
            pick.Close(mrCancel);
        });
        auto* producto = find<LookupComboBox>(&f, "dbProductoId");
        producto->setFocus();
        QTest::keyClicks(producto, " ");
        EXPECT_EQ(producto->text(), QString());
    });
    EXPECT_TRUE(picked);
}

} // namespace
} // namespace pc
