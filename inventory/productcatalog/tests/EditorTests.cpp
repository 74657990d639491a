// The product editor: a new product's load and empty record, the required values in
// order, the save and its results; a copy and a deletion; the units' controls and price
// columns; the prices grid's dependent lists (computed, drawn apart, not typed into);
// prices with VAT, the cost and modify rights, and the health variant.
#include "inventory/productcatalog/tests/ProductCatalogFixture.h"

#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Skins.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace pc {
namespace {

class ProductEditor : public ProductCatalogFixture {
protected:
    TfrmBase* openEditor(const QStringList& lines) { return open(QStringLiteral("TfrmProductCatalogEdit"), lines); }
    static TClientDataSet* ds(TfrmBase* f, const char* name)
    {
        auto* d = f->findChild<TClientDataSet*>(QLatin1String(name));
        EXPECT_TRUE(d) << name;
        return d;
    }
    // Writes a value into an editor as typed and leaves it.
    static void type(TfrmBase* f, const char* control, const QString& text)
    {
        auto* e = fd::find<QWidget>(f, QLatin1String(control));
        DataEditor* ed = DataEditor::of(e);
        if (auto* calc = qobject_cast<CalcEdit*>(e)) {
            calc->setValue(text.toDouble());
            ed->setEditModified(true);
        } else if (auto* line = qobject_cast<QLineEdit*>(e)) {
            line->setText(text);
            ed->setEditModified(true);
            if (ed->OnChange)
                ed->OnChange();
        }
        if (ed->Modified())
            ed->postEditValue();
    }
    // Presses "&Aceptar": the message it showed ("" when it saved).
    QString aceptar(TfrmBase* f)
    {
        const int before = int(messages.entries().size());
        fd::clickButton(f, QStringLiteral("btAceptar"));
        return int(messages.entries().size()) > before ? messages.entries().back().text : QString();
    }
    static bool visible(TfrmBase* f, const char* name)
    {
        auto* w = f->findChild<QWidget*>(QLatin1String(name));
        return w && !w->isHidden();
    }
    static GridView* precios(TfrmBase* f) { return fd::find<GridView>(f, QStringLiteral("tvPrecios")); }
    static QStringList shownPrices(TfrmBase* f)
    {
        QStringList out;
        for (const char* field : {"Precio", "PrecioIVA", "Precio1", "PrecioIVA1", "Precio2", "PrecioIVA2"}) {
            GridColumn* c = precios(f)->columnByField(QLatin1String(field));
            if (c->Visible())
                out << QLatin1String(field) + QLatin1Char('=') + c->Caption();
        }
        return out;
    }
};

TEST_F(ProductEditor, ANewProductLoadsTheFocusedOnesListsAndNeedsItsValuesInOrder)
{
    TfrmBase* f = openEditor({"Operacion=0", "MODULO=", "ProductoId=57"});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Producto / Servicio"));
    const StandInRequest load = calls("TInventar.getProductoParam").value(0);
    EXPECT_EQ(load.paramNames(), QStringList{"ProductoId"});
    EXPECT_EQ(load.param("ProductoId"), QStringLiteral("57"));
    TClientDataSet* rec = ds(f, "tbProducto");
    ASSERT_EQ(rec->RecordCount(), 1);
    const QVariantMap defaults{{"UnidadInv", "UN"}, {"Estado", "AC"}, {"OrigenId", "I"}, {"NivelComp", "1"},
                               {"IndAgenda", "N"},  {"IndDosis", "N"}, {"CodigoProd", ""}, {"ProductoId", ""}};
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it)
        EXPECT_EQ(rec->FieldByName(it.key())->AsString(), it.value().toString()) << it.key().toStdString();
    TClientDataSet* lists = ds(f, "tbPrecio");
    ASSERT_EQ(lists->RecordCount(), 3);
    for (lists->First(); !lists->Eof(); lists->Next())
        for (const char* field : {"Precio", "PrecioIVA", "Precio1", "PrecioIVA1", "Precio2", "PrecioIVA2", "Descuento"})
            EXPECT_EQ(lists->FieldByName(QLatin1String(field))->AsCurrency(), Currency()) << field;
    // Nor does it show product 57's margins over its cost.
    EXPECT_EQ(ds(f, "tbCostos")->RecordCount(), 0);

    struct Step {
        const char* control;
        const char* value;   // typed after the refusal
        const char* message;
    };
    const Step steps[] = {
        {"dbCodigoProd", "P90", "No se ha especificado el código del producto"},
        {"dbNombreProd", "JABON NUEVO", "No se ha especificado el Nombre del Producto"},
        {"dbCodigoFam", "F01", "No se ha especificado la famila / tipo de producto"},
        {"dbCodigoGrp", "G01", "No se ha especificado un grupo de productos"},
        {"dbCodigoTar", "IVA19", "No se ha especificado la tarifa de I.V.A."},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(aceptar(f), QString::fromUtf8(s.message));
        EXPECT_EQ(f->focusWidget(), f->findChild<QWidget*>(QLatin1String(s.control))) << s.control;
        type(f, s.control, QLatin1String(s.value));
    }
    EXPECT_TRUE(calls("TInventar.ActualizarProducto").isEmpty());

    reply("TInventar.ActualizarProducto", listReply({producto(90, "P90", "JABON NUEVO")}));
    // The results are read by the list's finish callback (see the list's test).
    QStringList results;
    QPointer<TfrmBase> alive(f);
    f->doCloseForm = [&results](QObject*, StringList& r) {
        for (int i = 0; i < r.count(); ++i)
            results << r[i];
    };
    EXPECT_EQ(aceptar(f), QString());
    fd::processEvents();
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(results, (QStringList{"Producto", "Operacion=0"}));
    const StandInRequest save = calls("TInventar.ActualizarProducto").value(0);
    EXPECT_EQ(save.paramNames(), (QStringList{"Registro", "Precios", "Operacion"}));
    EXPECT_EQ(save.param("Operacion"), QStringLiteral("0"));
    EXPECT_EQ(savedRecord("TInventar.ActualizarProducto").value("CodigoProd"), QStringLiteral("P90"));
    EXPECT_EQ(fd::tableRows(save.param("Precios")).size(), 3);
}

TEST_F(ProductEditor, NewFromTheListAppendsTheSavedProduct)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    focusProduct(*list, 57);
    reply("TInventar.ActualizarProducto", listReply({producto(90, "P90", "JABON NUEVO")}));
    onModal("TfrmProductCatalogEdit", [](TfrmBase& f) {
        for (const auto& [control, value] : {std::pair{"dbCodigoProd", "P90"}, std::pair{"dbNombreProd", "JABON NUEVO"},
                                             std::pair{"dbCodigoFam", "F01"}, std::pair{"dbCodigoGrp", "G01"},
                                             std::pair{"dbCodigoTar", "IVA19"}})
            type(&f, control, QLatin1String(value));
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(action(*list, "acNuevo")->execute());
    EXPECT_EQ(params("TfrmProductCatalogEdit"), (QStringList{"Operacion=0", "MODULO=", "ProductoId=57"}));
    EXPECT_EQ(lastParams("TInventar.getProductoParam"), QStringList{"ProductoId=57"});
    EXPECT_EQ(column(*list, "CodigoProd"), (QStringList{"P55", "P57", "P58", "P90"}));
}

// The product is stored when the list cannot take its answer (the row comes without its
// key): the editor still closes with the error shown, instead of staying open for a second
// Aceptar to save it again.
TEST_F(ProductEditor, AChangeTheListCannotTakeClosesTheEditorOnce)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    focusProduct(*list, 57);
    reply(
        "TInventar.ActualizarProducto", Reply().table("result", {"CodigoProd:S15", "NombreProd"}, {{"P57", "JABON"}}));
    bool open = true;
    onModal("TfrmProductCatalogEdit", [&](TfrmBase& f) {
        fd::clickButton(&f, QStringLiteral("btAceptar"));
        open = f.isVisible();
    });
    const int before = int(messages.texts().size());
    action(*list, "acEditar")->execute();
    fd::processEvents();
    EXPECT_FALSE(open);
    EXPECT_EQ(calls("TInventar.ActualizarProducto").size(), 1);
    EXPECT_GT(int(messages.texts().size()), before);
}

TEST_F(ProductEditor, ACopyEmptiesItsCodesAndSavesAsNewAndADeletionOnlyConfirms)
{
    QVariantMap fuente = registro(57, "CAJ", 12);
    fuente.insert({{"UnidadAlt2", "PAQ"}, {"FactorAlt2", 6}, {"CodigoAlt1", "7702"}, {"CodigoAlt2", "7703"}});
    reply("TInventar.getProductoParam", productoParam(fuente));
    TfrmBase* f = openEditor({"Operacion=7", "ProductoId=57"});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Copiar Producto / Servicio como..."));
    TClientDataSet* rec = ds(f, "tbProducto");
    // The product's code and the bar code of each of its units are the source's own.
    for (const char* codigo : {"CodigoProd", "CodigoAlt", "CodigoAlt1", "CodigoAlt2"})
        EXPECT_EQ(rec->FieldByName(QLatin1String(codigo))->AsString(), QString()) << codigo;
    EXPECT_EQ(rec->FieldByName("FotoId")->AsInteger(), 0);
    EXPECT_EQ(rec->FieldByName("NombreProd")->AsString(), QStringLiteral("JABON"));
    EXPECT_EQ(rec->FieldByName("UnidadAlt2")->AsString(), QStringLiteral("PAQ"));
    EXPECT_EQ(aceptar(f), QString::fromUtf8("No se ha especificado el código del producto"));
    type(f, "dbCodigoProd", QStringLiteral("P91"));
    // A refusal of the server keeps the form open with what was typed.
    server.on(QStringLiteral("TInventar.ActualizarProducto"), StandInReply::exception(QStringLiteral("Código duplicado")));
    QPointer<TfrmBase> alive(f);
    EXPECT_EQ(aceptar(f), QString::fromUtf8("Server Error: Código duplicado"));
    fd::processEvents();
    ASSERT_FALSE(alive.isNull());
    EXPECT_EQ(rec->FieldByName("CodigoProd")->AsString(), QStringLiteral("P91"));
    reply("TInventar.ActualizarProducto", listReply({producto(91, "P91", "JABON")}));
    EXPECT_EQ(aceptar(f), QString());
    const StandInRequest save = calls("TInventar.ActualizarProducto").last();
    EXPECT_EQ(save.param("Operacion"), QStringLiteral("0"));
    // The source's prices go with the copy (the dependent list recomputed: 1,000 x 0.9 in steps of 100).
    const QList<QVariantMap> sent = fd::tableRows(save.param("Precios"));
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent[0].value("Precio").toDouble(), 1000);
    EXPECT_EQ(sent[1].value("Precio").toDouble(), 900);

    reply("TInventar.getProductoParam", productoParam(registro()));
    TfrmBase* del = openEditor({"Operacion=2", "ProductoId=57"});
    ASSERT_TRUE(del);
    EXPECT_EQ(del->Caption(), QStringLiteral("Eliminar Producto / Servicio?"));
    for (const char* control : {"dbCodigoProd", "dbNombreProd", "dbCodigoFam", "tvPrecios", "dbReferencia", "dbCostoStd"})
        EXPECT_FALSE(fd::find<QWidget>(del, QLatin1String(control))->isEnabled()) << control;
    EXPECT_TRUE(fd::find<QPushButton>(del, QStringLiteral("btAceptar"))->isEnabled());
    reply("TInventar.ActualizarProducto", listReply({producto(57, "P57", "JABON")}));
    EXPECT_EQ(aceptar(del), QString());
    EXPECT_EQ(calls("TInventar.ActualizarProducto").last().param("Operacion"), QStringLiteral("2"));

    // The checks still run on the record as loaded.
    reply("TInventar.getProductoParam", productoParam(QVariantMap{{"ProductoId", 58}, {"CodigoProd", "P58"}}));
    TfrmBase* incompleto = openEditor({"Operacion=2", "ProductoId=58"});
    ASSERT_TRUE(incompleto);
    EXPECT_EQ(aceptar(incompleto), QStringLiteral("No se ha especificado el Nombre del Producto"));
}

TEST_F(ProductEditor, TheUnitsShowTheirControlsAndPriceColumnsAndAZeroFactorStopsTheSave)
{
    TfrmBase* f = openEditor({"Operacion=1", "ProductoId=57"});
    ASSERT_TRUE(f);
    for (const char* hidden : {"dbFactorAlt1", "dbUndFactor1", "dbCodigoAlt1", "lbCodigoAlt1", "dbFactorAlt2"})
        EXPECT_FALSE(visible(f, hidden)) << hidden;
    EXPECT_EQ(shownPrices(f), QStringList{"Precio=Precio x UND"});

    type(f, "dbUnidadAlt1", QStringLiteral("CAJ"));
    for (const char* shown : {"dbFactorAlt1", "lbFactorAlt1", "dbUndFactor1", "dbCodigoAlt1", "lbCodigoAlt1"})
        EXPECT_TRUE(visible(f, shown)) << shown;
    EXPECT_EQ(fd::find<QLabel>(f, QStringLiteral("dbUndFactor1"))->text(), QStringLiteral("UNDs x CAJ"));
    EXPECT_EQ(fd::find<QLabel>(f, QStringLiteral("lbCodigoAlt1"))->text(), QStringLiteral("Barras 2da Und :"));
    EXPECT_EQ(shownPrices(f), (QStringList{"Precio=Precio x UND", "Precio1=Precio x CAJ"}));
    // A second unit without a factor, then a third one with factor 0.
    EXPECT_EQ(aceptar(f), QStringLiteral("No se ha especificado el factor entre la unidad de inventario y la unidad alternativa"));
    EXPECT_EQ(f->focusWidget(), f->findChild<QWidget*>(QStringLiteral("dbFactorAlt1")));
    type(f, "dbFactorAlt1", QStringLiteral("12"));
    type(f, "dbUnidadAlt2", QStringLiteral("PAQ"));
    EXPECT_EQ(aceptar(f), QStringLiteral("No se ha especificado el factor entre la unidad de inventario y la unidad alternativa"));
    EXPECT_EQ(f->focusWidget(), f->findChild<QWidget*>(QStringLiteral("dbFactorAlt2")));
    EXPECT_TRUE(calls("TInventar.ActualizarProducto").isEmpty());

    // The company's third classification is not used: its combo hides and its label is empty.
    EXPECT_EQ(fd::find<QLabel>(f, QStringLiteral("lbCodClasif1"))->text(), QStringLiteral("MARCA :"));
    EXPECT_TRUE(visible(f, "dbCodigoCAlt2"));
    EXPECT_EQ(fd::find<QLabel>(f, QStringLiteral("lbCodClasif3"))->text(), QString());
    EXPECT_FALSE(visible(f, "dbCodigoCAlt3"));
}

TEST_F(ProductEditor, DependentListsFollowTheirParentAreDrawnApartAndTakeNoTyping)
{
    // 2 derives from 1 (10 %, steps of 100); 3 has PadreId 0; 4 derives from 2 and comes before it... in a chain.
    reply("TInventar.getProductoParam",
          productoParam(registro(), {precio(1, -1, 12345), precio(4, 2, 0, 50, 1), precio(2, 1, 0, 10, 100), precio(3, 0, 700)}));
    TfrmBase* f = openEditor({"Operacion=1", "ProductoId=57"});
    ASSERT_TRUE(f);
    TClientDataSet* lists = ds(f, "tbPrecio");
    const auto price = [lists](int id) { return lists->Lookup(QStringLiteral("PrecioId"), id, QStringLiteral("Precio")).toDouble(); };
    // Computed once as loaded: 2 follows 1; 4 came before 2 and has 2's loaded price.
    EXPECT_EQ(price(2), 11100);
    EXPECT_EQ(price(4), 0);
    EXPECT_EQ(price(3), 700);

    GridView* grid = precios(f);
    GridColumn* precio = grid->columnByField(QStringLiteral("Precio"));
    struct Case {
        int id;
        bool editable;
        bool computedStyle;
    };
    const Case cases[] = {{1, true, false}, {2, false, true}, {3, false, false}, {4, false, true}};
    TdmBase* session = dm.get();
    for (const Case& c : cases) {
        ASSERT_TRUE(lists->Locate(QStringLiteral("PrecioId"), c.id));
        const int row = lists->RecNo() - 1;
        EXPECT_EQ(grid->canEdit(grid->model()->index(row, precio->logicalIndex())), c.editable) << c.id;
        EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, row), precio) == session->getStyle(QStringLiteral("StateCE")),
                  c.computedStyle)
            << c.id;
    }
    // The list's code is neither typed into nor focused.
    EXPECT_FALSE(grid->columnByField(QStringLiteral("CodigoLst"))->Options.Focusing);
    EXPECT_FALSE(grid->columnByField(QStringLiteral("CodigoLst"))->Options.Editing);

    // A price typed in the parent list: 2 follows at once, 4 at the next post.
    ASSERT_TRUE(lists->Locate(QStringLiteral("PrecioId"), 1));
    lists->Edit();
    lists->FieldByName(QStringLiteral("Precio"))->SetAsCurrency(Currency::fromInt(2000));
    lists->Post();
    EXPECT_EQ(price(2), 1800);
    EXPECT_EQ(price(4), 11100 * 0.5);
    ASSERT_TRUE(lists->Locate(QStringLiteral("PrecioId"), 3));
    lists->Edit();
    lists->Post();
    EXPECT_EQ(price(4), 900);
}

TEST_F(ProductEditor, PricesWithVatCostsAndModifyRightsAndTheHealthVariant)
{
    reply("TInventar.getProductoParam", productoParam(registro(), {precio(1, -1, 1000)}, empresa("S")));
    permisos(QStringLiteral("RUN=S,MOD=S,CST=N"));
    TfrmBase* f = openEditor({"Operacion=1", "ProductoId=57"});
    ASSERT_TRUE(f);
    EXPECT_EQ(shownPrices(f), QStringList{"PrecioIVA=Precio x UND"});
    EXPECT_EQ(fd::find<QLabel>(f, QStringLiteral("lbPrecios"))->text(),
              QStringLiteral("Los valores deben ser es&pecificados con IVA Incluido"));
    auto* inner = fd::find<PageControl>(f, QStringLiteral("pcProducto"));
    EXPECT_FALSE(inner->isTabVisible(inner->indexOf(f->findChild<QWidget*>(QStringLiteral("tsCostos")))));
    EXPECT_TRUE(fd::find<QPushButton>(f, QStringLiteral("btAceptar"))->isEnabled());
    f->Close(mrCancel);

    // The health program from "4.0" on: without its MOD nothing is saved and the inner pages are off.
    permisos(QStringLiteral("RUN=S,MOD=N,CST=S"));
    const int asked = int(programsAsked().size());
    reply("TInventar.getProductoParam", productoParam(registro(), {precio(1, -1, 1000), precio(2, 1, 0, 10, 100)}));
    TfrmBase* salud = openEditor({"Operacion=1", "MODULO=SALUD", "ProductoId=57"});
    ASSERT_TRUE(salud);
    EXPECT_EQ(programsAsked().mid(asked).value(0), QStringLiteral("PRODUCTCATALOGHSP"));
    EXPECT_FALSE(fd::find<QPushButton>(salud, QStringLiteral("btAceptar"))->isEnabled());
    EXPECT_FALSE(fd::find<QWidget>(salud, QStringLiteral("dbReferencia"))->isEnabled());
    EXPECT_TRUE(fd::find<QWidget>(salud, QStringLiteral("dbNombreProd"))->isEnabled());
    auto* outer = fd::find<PageControl>(salud, QStringLiteral("pcDatos"));
    EXPECT_TRUE(outer->isTabVisible(outer->indexOf(salud->findChild<QWidget*>(QStringLiteral("tsSalud")))));
    // Both grids show nothing; the prices are still loaded (and computed) for the save.
    EXPECT_EQ(precios(salud)->DataSource()->DataSet(), nullptr);
    EXPECT_EQ(fd::find<GridView>(salud, QStringLiteral("tvCostos"))->DataSource()->DataSet(), nullptr);
    EXPECT_EQ(ds(salud, "tbPrecio")->RecordCount(), 2);
}

TEST_F(ProductEditor, TheInnerPagesTakeTheApplicationsMainSkin)
{
    Skins::ChangeSkin(QStringLiteral("Office2010Blue"));
    TfrmBase* f = openEditor({"Operacion=1", "ProductoId=57"});
    Skins::ChangeSkin(QString());
    ASSERT_TRUE(f);
    EXPECT_EQ(Skins::skinOf(fd::find<PageControl>(f, QStringLiteral("pcProducto"))), "Office2010BlueMain");
    EXPECT_TRUE(Skins::skinOf(fd::find<PageControl>(f, QStringLiteral("pcDatos"))).isEmpty());
}

} // namespace
} // namespace pc
