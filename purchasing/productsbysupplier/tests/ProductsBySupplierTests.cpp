// The cross-references of suppliers' articles: the list and its kept search, the rights,
// the editor opened from purchasing with the supplier's article filled in, the name of
// the article a chosen product gives, the required values in order, modify and delete.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QLabel>
#include <QPushButton>

namespace {

namespace fd = formdriver;
using formdriver::Reply;

const QStringList kCols{"TerceroId:I", "NumeroNit:S20", "NombreTerc:S120", "ProductoId:I", "CodigoProd:S20", "NombreProd:S120",
                        "CodigoArt:S30", "NombreArt:S120", "Invima:S30", "CodigoCUM:S20", "CodigoIUM:S30"};

QVariantList fila(int tercero, int producto, const QString& codigoArt)
{
    return {tercero, "900" + QString::number(tercero), "PROVEEDOR " + QString::number(tercero), producto,
            "P" + QString::number(producto), "PRODUCTO " + QString::number(producto), codigoArt, "ARTICULO " + codigoArt,
            "INV-1", "", ""};
}

class ProductsBySupplierTest : public moduletest::ModuleFixture {
protected:
    ProductsBySupplierTest() : ModuleFixture("PRODUCTSBYSUPPLIER.BPL") {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        reply("TInventar.getProductosXTercero", Reply().table("result", kCols, {fila(7, 70, "A-1"), fila(7, 71, "A-2")}));
        // A record the server does not hold: only its fields.
        reply("TInventar.getProductoXTercero", Reply().table("result", kCols, {}));
        reply("TContable.getTerceroXNit", Reply().table("result", {"TerceroId:I", "NombreTerc"}, {{88, "DROGUERIA CENTRAL"}}));
        reply("TInventar.getProductoXCodigo", Reply().table("result", {"ProductoId:I", "NombreProd"}, {{70, "ACETAMINOFEN 500"}}));
        reply("TInventar.ActualizarProductoXTercero", Reply().table("result", kCols, {fila(88, 70, "ACE-500")}));
    }

    CatalogListForm* openList() { return catalog->openList("TfrmProductsBySupplierView"); }

    QList<QVariantMap> criteria(int call) const
    {
        const QList<StandInRequest> all = calls("TInventar.getProductosXTercero");
        return call < all.size() ? fd::tableRows(all[call].param("Params")) : QList<QVariantMap>();
    }
    static QString typeInto(TfrmBase& f, const char* name, const QString& text) { return typeAndLeave(&f, name, text); }
};

TEST_F(ProductsBySupplierTest, TheListLoadsWithoutCriteriaAndASearchSendsTheIdsEvenForNone)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Productos x Tercero"));
    ASSERT_EQ(calls("TInventar.getProductosXTercero").size(), 1);
    EXPECT_EQ(calls("TInventar.getProductosXTercero").first().param("Params"),
              QStringLiteral(R"({"table":[["TerceroId",3,0],["ProductoId",3,0],["NombreArt",1,30],["Registros",3,0]],"data":[]})"));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 2);
    EXPECT_EQ(list->tvDatos->columnByField("NombreTerc")->Caption(), QStringLiteral("Nombre del Cliente / proveedor"));

    struct Case {
        const char* tercero;
        const char* producto;
        const char* nombre;
        int registros;
        QStringList lines;
        QVariantMap sent;
    };
    const QList<Case> cases{
        {"", "", "", 0, {"TERCEROID=0", "PRODUCTOID=0", "NOMBREART="}, {{"TerceroId", 0}, {"ProductoId", 0}}},
        {"900100", "p70", "jarabe", 50, {"TERCEROID=88", "PRODUCTOID=70", "REGISTROS=50", "NOMBREART=JARABE"},
         {{"TerceroId", 88}, {"ProductoId", 70}, {"NombreArt", "JARABE"}, {"Registros", 50}}},
    };
    int call = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tercero);
        // The dialog is made at the first search, and shown again afterwards.
        const auto fill = [&](TfrmBase& f) {
            EXPECT_EQ(f.Caption(), QStringLiteral("Buscar Productos X Tercero"));
            EXPECT_EQ(typeInto(f, "edTerceroId", QString::fromUtf8(c.tercero)), QString());
            EXPECT_EQ(typeInto(f, "edProductoId", QString::fromUtf8(c.producto)), QString());
            fd::find<CalcEdit>(&f, "edRegistros")->setValue(c.registros);
            fd::find<TextEdit>(&f, "edNombreArt")->setText(QString::fromUtf8(c.nombre));
            fd::clickButton(&f, "btAceptar");
            EXPECT_EQ(f.Results().toStringList(), c.lines);
        };
        if (call == 1)
            onModal("TfrmProductsBySupplierFind", fill);
        else
            fd::whenModal([&](QWidget* modal) {
                ASSERT_TRUE(modal);
                fill(*modal->findChild<TfrmBase*>());
            });
        ASSERT_TRUE(fd::trigger(list, "acBuscar"));
        const QList<QVariantMap> rows = criteria(call++);
        ASSERT_EQ(rows.size(), 1);
        for (const QString& field : QStringList{"TerceroId", "ProductoId", "NombreArt", "Registros"}) {
            const QVariant got = rows.first().value(field);
            const QVariant want = c.sent.value(field);
            EXPECT_EQ(got.isNull(), want.isNull()) << field.toStdString();
            EXPECT_EQ(got.toString(), want.toString()) << field.toStdString();
        }
        // The dialog is kept: the next search shows the last criteria.
        if (&c == &cases.first())
            continue;
        fd::whenModal([&](QWidget* modal) {
            ASSERT_TRUE(modal);
            TfrmBase& f = *modal->findChild<TfrmBase*>();
            EXPECT_EQ(fd::find<LookupComboBox>(&f, "edTerceroId")->text(), QStringLiteral("900100"));
            EXPECT_EQ(fd::find<QLabel>(&f, "lbProductoId")->text(), QStringLiteral("ACETAMINOFEN 500"));
            fd::clickButton(&f, "btCancelar");
        });
        ASSERT_TRUE(fd::trigger(list, "acBuscar"));
        EXPECT_EQ(calls("TInventar.getProductosXTercero").size(), call);
    }
}

TEST_F(ProductsBySupplierTest, TheSearchAsksForTheRowCountTheBoxShows)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    struct Case {
        double registros;
        const char* shown;
        QStringList lines;
    };
    // A calculator box holds what was worked out; it shows, and asks for, whole rows.
    const QList<Case> cases{
        {2.6, "3", {"TERCEROID=0", "PRODUCTOID=0", "REGISTROS=3", "NOMBREART="}},
        {0.6, "1", {"TERCEROID=0", "PRODUCTOID=0", "REGISTROS=1", "NOMBREART="}},
        {0.4, "0", {"TERCEROID=0", "PRODUCTOID=0", "NOMBREART="}},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.registros);
        const auto fill = [&](TfrmBase& f) {
            auto* box = fd::find<CalcEdit>(&f, "edRegistros");
            box->setValue(c.registros);
            EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
            fd::clickButton(&f, "btAceptar");
            EXPECT_EQ(f.Results().toStringList(), c.lines);
        };
        if (first)
            onModal("TfrmProductsBySupplierFind", fill);
        else
            fd::whenModal([&](QWidget* modal) {
                ASSERT_TRUE(modal);
                fill(*modal->findChild<TfrmBase*>());
            });
        first = false;
        ASSERT_TRUE(fd::trigger(list, "acBuscar"));
    }
}

TEST_F(ProductsBySupplierTest, TheSearchRefusesUnknownCodesAtTheirBox)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    onModal("TfrmProductsBySupplierFind", [&](TfrmBase& f) {
        reply("TContable.getTerceroXNit", Reply().table("result", {"TerceroId:I", "NombreTerc"}, {}));
        EXPECT_EQ(typeInto(f, "edTerceroId", "123"), QStringLiteral("El Número de Identificación especificado no es válido"));
        EXPECT_EQ(fd::find<LookupComboBox>(&f, "edTerceroId")->Tag(), 0);
        EXPECT_EQ(typeInto(f, "edTerceroId", ""), QString());
        reply("TInventar.getProductoXCodigo", Reply().table("result", {"ProductoId:I", "NombreProd"}, {}));
        EXPECT_EQ(typeInto(f, "edProductoId", "X9"), QStringLiteral("El producto especificado no es un producto válido"));
        EXPECT_EQ(fd::find<LookupComboBox>(&f, "edProductoId")->Tag(), 0);
        f.Close(mrCancel);
    });
    ASSERT_TRUE(fd::trigger(list, "acBuscar"));
    EXPECT_EQ(calls("TInventar.getProductosXTercero").size(), 1);
}

TEST_F(ProductsBySupplierTest, WithoutModNewAndDeleteAreOffAndTheEditorOnlyShows)
{
    permisos("RUN=S");
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    for (const char* name : {"acBuscar", "acExcel", "acEditar"})
        EXPECT_TRUE(catalog->enabled(*list, name)) << name;
    for (const char* name : {"acNuevo", "acEliminar"})
        EXPECT_FALSE(catalog->enabled(*list, name)) << name;
    bool ran = false;
    catalog->onEditor("TfrmProductsBySupplierEdit", [&](CatalogEditorForm& ed) {
        ran = true;
        EXPECT_FALSE(ed.btAceptar()->isEnabled());
        EXPECT_FALSE(ed.tsCaptura()->isEnabled());
    });
    ASSERT_TRUE(catalog->run(*list, "acEditar"));
    EXPECT_TRUE(ran);
    EXPECT_EQ(params("TfrmProductsBySupplierEdit"), (QStringList{"Operacion=1", "TerceroId=7", "ProductoId=70"}));
}

TEST_F(ProductsBySupplierTest, FromPurchasingTheNewRecordTakesTheSupplierAndItsArticleAndKeepsTheArticleName)
{
    CatalogEditorForm* ed = catalog->openEditor("TfrmProductsBySupplierEdit",
                                                {"Operacion=0", "TerceroId=88", "ProductoId=0", "Proveedor=900100",
                                                 "NombreProv=DROGUERIA CENTRAL", "CodigoArt=ACE-500", "NombreArt=ACETAMINOFEN TAB X 100"});
    ASSERT_TRUE(ed);
    EXPECT_EQ(lastParams("TInventar.getProductoXTercero"), (QStringList{"TerceroId=88", "ProductoId=0"}));
    TClientDataSet* rec = ed->tbRegistro();
    ASSERT_EQ(rec->RecordCount(), 1);
    EXPECT_EQ(rec->FieldByName("NumeroNit")->AsString(), QStringLiteral("900100"));
    EXPECT_EQ(rec->FieldByName("NombreTerc")->AsString(), QStringLiteral("DROGUERIA CENTRAL"));
    EXPECT_EQ(rec->FieldByName("TerceroId")->AsInteger(), 88);
    EXPECT_EQ(rec->FieldByName("CodigoArt")->AsString(), QStringLiteral("ACE-500"));
    catalog->type(*ed, "dbCodigoProd", "P70");
    EXPECT_EQ(rec->FieldByName("ProductoId")->AsInteger(), 70);
    EXPECT_EQ(rec->FieldByName("NombreProd")->AsString(), QStringLiteral("ACETAMINOFEN 500"));
    EXPECT_EQ(rec->FieldByName("NombreArt")->AsString(), QStringLiteral("ACETAMINOFEN TAB X 100"));
    EXPECT_EQ(catalog->accept(*ed), QString());
    EXPECT_EQ(lastParamNames("TInventar.ActualizarProductoXTercero"), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(calls("TInventar.ActualizarProductoXTercero").last().param("Operacion"), QStringLiteral("0"));
    const QVariantMap sent = savedRecord("TInventar.ActualizarProductoXTercero");
    EXPECT_EQ(sent.value("TerceroId").toInt(), 88);
    EXPECT_EQ(sent.value("ProductoId").toInt(), 70);
    EXPECT_EQ(sent.value("CodigoArt").toString(), QStringLiteral("ACE-500"));
    EXPECT_EQ(ed->Results().indexOf(QStringLiteral("Producto")), 0);
    EXPECT_EQ(ed->Results().values(QStringLiteral("Operacion")), QStringLiteral("0"));
}

TEST_F(ProductsBySupplierTest, ANewRecordStartsEmptyTakesTheProductsNameAndNeedsItsValuesInOrder)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    catalog->onEditor("TfrmProductsBySupplierEdit", [&](CatalogEditorForm& ed) {
        TClientDataSet* rec = ed.tbRegistro();
        EXPECT_TRUE(rec->FieldByName("NumeroNit")->AsString().isEmpty());
        EXPECT_EQ(catalog->accept(ed), QStringLiteral("No se ha especificado un NIT para el Tercero"));
        catalog->type(ed, "dbNumeroNit", "900100");
        EXPECT_EQ(rec->FieldByName("TerceroId")->AsInteger(), 88);
        EXPECT_EQ(catalog->accept(ed), QStringLiteral("No se ha especificado un Producto"));
        catalog->type(ed, "dbCodigoProd", "P70");
        EXPECT_EQ(rec->FieldByName("NombreArt")->AsString(), QStringLiteral("ACETAMINOFEN 500"));
        EXPECT_EQ(catalog->accept(ed), QStringLiteral("No se ha especificado un Còdigo para el Producto x Tercero"));
        EXPECT_TRUE(calls("TInventar.ActualizarProductoXTercero").isEmpty());
        // A save the server refuses leaves the record as typed.
        catalog->type(ed, "dbCodigoArt", "ace-500");
        server.on("TInventar.ActualizarProductoXTercero", StandInReply::exception("El producto ya tiene un código para el tercero"));
        EXPECT_EQ(catalog->accept(ed), QStringLiteral("Server Error: El producto ya tiene un código para el tercero"));
        EXPECT_TRUE(ed.isVisible());
        EXPECT_EQ(rec->FieldByName("CodigoArt")->AsString(), QStringLiteral("ACE-500"));
        reply("TInventar.ActualizarProductoXTercero", Reply().table("result", kCols, {fila(88, 70, "ACE-500")}));
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    ASSERT_TRUE(catalog->run(*list, "acNuevo"));
    EXPECT_EQ(params("TfrmProductsBySupplierEdit"), (QStringList{"Operacion=0", "TerceroId=7", "ProductoId=70"}));
    EXPECT_EQ(catalog->column(list->tbDatos(), "CodigoArt"), (QStringList{"A-1", "A-2", "ACE-500"}));
}

TEST_F(ProductsBySupplierTest, ModifyKeepsTheKeyAndDeleteRemovesTheFocusedRow)
{
    reply("TInventar.getProductoXTercero", Reply().table("result", kCols, {fila(7, 71, "A-2")}));
    reply("TInventar.ActualizarProductoXTercero", Reply().table("result", kCols, {fila(7, 71, "A-2")}));
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    list->tbDatos()->Last();
    catalog->onEditor("TfrmProductsBySupplierEdit", [&](CatalogEditorForm& ed) {
        EXPECT_FALSE(ed.control("dbNumeroNit")->isEnabled());
        EXPECT_FALSE(ed.control("dbCodigoProd")->isEnabled());
        EXPECT_TRUE(ed.control("dbCodigoArt")->isEnabled());
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    ASSERT_TRUE(catalog->run(*list, "acEditar"));
    EXPECT_EQ(lastParams("TInventar.getProductoXTercero"), (QStringList{"TerceroId=7", "ProductoId=71"}));
    catalog->onEditor("TfrmProductsBySupplierEdit", [&](CatalogEditorForm& ed) {
        EXPECT_EQ(ed.Caption(), QStringLiteral("Eliminar Productos x Tercero?"));
        EXPECT_FALSE(ed.tsCaptura()->isEnabled());
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    ASSERT_TRUE(catalog->run(*list, "acEliminar"));
    EXPECT_EQ(calls("TInventar.ActualizarProductoXTercero").last().param("Operacion"), QStringLiteral("2"));
    EXPECT_EQ(catalog->column(list->tbDatos(), "CodigoArt"), QStringList{"A-1"});
}

} // namespace
