// A product's bar codes as the product list opens them: the unit named on every row
// (loaded or handed back by the editor), the size and colour columns only for products
// kept by size and colour, the editor's unit choices, its size and colour checked against
// their tables and joined into the batch text, the required code, a delete, the editor
// read only without "MOD", and a paste that shows the codes as the server then holds them.
#include "inventory/productcatalog/tests/ProductCatalogFixture.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "platform/system/ClipboardService.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pc {
namespace {

const QStringList kBarCols{"ProductoId:I", "ItemBarId:I", "CodigoAlt:S20", "UnidadAlt:I", "LoteNro:S30",
                           "Talla:S10",    "Color:S10",   "NomTalla",      "NomColor"};
const QStringList kBarProdCols{"ProductoId:I", "CodigoProd:S15", "NombreProd", "DetalleInv:S1",
                            "UnidadInv:S5", "UnidadAlt1:S5",  "UnidadAlt2:S5"};

class BarCodeTest : public ProductCatalogFixture {
protected:
    void SetUp() override
    {
        ProductCatalogFixture::SetUp();
        ClipboardService::setInstance(&clipboard);
        codigos("T");
        reply("TInventar.getItemCodBarra",
              Reply()
                  .table("result", kBarCols, {{57, 2, "7702", 2, "M ROJO", "", "", "MEDIANA", "ROJO"}})
                  .table("Producto", kBarProdCols, {{57, "P57", "JABON", "T", "UND", "CAJ", "PAQ"}}));
        reply("TInventar.ActualizarCodBarra",
              Reply().table("result", kBarCols, {{57, 2, "7702", 3, "M ROJO", "M", "ROJO", "MEDIANA", "ROJO"}}));
        const auto tabla = [](const char* code) {
            return StandInReply::object(Reply().table("result", {"Codigo:S10", "Nombre"}, {{code, code}}));
        };
        const StandInReply vacia = StandInReply::object(Reply().table("result", {"Codigo:S10", "Nombre"}, {}));
        server.on(QStringLiteral("TConsole.getRegistroTabla"), vacia);
        server.on(QStringLiteral("TConsole.getRegistroTabla"), {{"Tabla", "TALLA"}, {"Llave", "Codigo=XL"}}, tabla("XL"));
        server.on(QStringLiteral("TConsole.getRegistroTabla"), {{"Tabla", "COLOR"}, {"Llave", "Codigo=AZUL"}},
                  tabla("AZUL"));
    }
    void TearDown() override
    {
        ClipboardService::setInstance(nullptr);
        ProductCatalogFixture::TearDown();
    }
    // The product's codes (out of order: the list sorts them), the product kept as given.
    void codigos(const char* detalle, const char* alt1 = "CAJ", const char* alt2 = "PAQ")
    {
        reply("TInventar.getProductosCodBarras",
              Reply()
                  .table("result", kBarCols,
                         {{57, 2, "7702", 2, "M ROJO", "M", "ROJO", "MEDIANA", "ROJO"},
                          {57, 1, "7701", 1, ".", "", "", "", ""},
                          {57, 3, "7703", 0, ".", "", "", "", ""}})
                  .table("Producto", kBarProdCols, {{57, "P57", "JABON", detalle, "UND", alt1, alt2}}));
    }
    CatalogListForm* lista()
    {
        return dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmProductCatalogVBar"), {"ProductoId=57"}));
    }
    // Runs the list's action (acNuevoCod, acEditar, acEliminar) on the focused row; fn runs
    // while the editor is open.
    void editor(CatalogListForm& list, const char* AAction, std::function<void(CatalogEditorForm&)> fn)
    {
        onModal(QStringLiteral("TfrmProductCatalogEBar"),
                [fn = std::move(fn)](TfrmBase& f) { fn(dynamic_cast<CatalogEditorForm&>(f)); });
        ASSERT_TRUE(run(&list, QLatin1String(AAction)));
    }
    static QStringList unidades(CatalogEditorForm& f)
    {
        QStringList out;
        ImageComboItems& items = find<ImageComboBox>(&f, "dbUnidadAlt")->Items();
        for (int i = 0; i < items.Count(); ++i)
            out << items[i].Value + QLatin1Char('=') + items[i].Description;
        return out;
    }
    MemoryClipboardService clipboard;
};

TEST_F(BarCodeTest, TheListNamesEachRowsUnitAndShowsSizeAndColourOnlyForSizeColourProducts)
{
    const struct {
        const char* detalle;
        bool tallas;
    } cases[] = {{"T", true}, {"N", false}, {"", false}};
    for (const auto& c : cases) {
        codigos(c.detalle);
        CatalogListForm* list = lista();
        ASSERT_TRUE(list);
        EXPECT_EQ(list->Caption(), QStringLiteral("Códigos de Barra"));
        EXPECT_EQ(lastParams("TInventar.getProductosCodBarras"), QStringList{"ProductoId=57"});
        EXPECT_EQ(list->headerValue(0)->text(), QStringLiteral("P57"));
        EXPECT_EQ(list->headerValue(1)->text(), QStringLiteral("JABON"));
        // The product's header, then the bar, then the rows.
        auto* box = qobject_cast<QVBoxLayout*>(list->layout());
        ASSERT_TRUE(box);
        EXPECT_EQ(box->indexOf(list->tbMenu), box->indexOf(list->pnHeader) + 1);
        EXPECT_LT(box->indexOf(list->tbMenu), box->indexOf(list->tvDatos));
        // Ordered by the code; a unit 0 names none.
        EXPECT_EQ(moduletest::rowsOf(*list->tbDatos(), {"CodigoAlt", "UndFactor1"}),
                  (QStringList{"7701|UND", "7702|CAJ", "7703|"}));
        for (const char* field : {"Talla", "NomTalla", "Color", "NomColor"})
            EXPECT_EQ(shown(*list, field), c.tallas) << c.detalle << field;
        EXPECT_TRUE(shown(*list, "ItemBarId"));
        EXPECT_EQ(list->tvDatos->columnByField(QStringLiteral("UndFactor1"))->HeaderAlignment, Qt::AlignCenter);
        list->Close(mrCancel);
    }
}

TEST_F(BarCodeTest, AnEditedUnitIsNamedInTheListWithoutAReload)
{
    CatalogListForm* list = lista();
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("ItemBarId"), 2));
    list->tvDatos->focusRecNo(list->tbDatos()->RecNo());
    QStringList items;
    QString talla, color;
    bool tallaVisible = false;
    const int loads = calls(QStringLiteral("TInventar.getProductosCodBarras")).size();
    editor(*list, "acEditar", [&](CatalogEditorForm& f) {
        items = unidades(f);
        talla = find<LookupComboBox>(&f, "dbTalla")->Text();
        color = find<LookupComboBox>(&f, "dbColor")->Text();
        tallaVisible = !find<LookupComboBox>(&f, "dbTalla")->isHidden();
        auto* unidad = find<ImageComboBox>(&f, "dbUnidadAlt");
        EXPECT_EQ(unidad->currentText(), QStringLiteral("CAJ"));
        unidad->setCurrentIndex(2);
        f.btAceptarClick();
    });
    EXPECT_EQ(lastParams("TInventar.getItemCodBarra"), (QStringList{"ProductoId=57", "ItemBarId=2"}));
    EXPECT_EQ(items, (QStringList{"1=UND", "2=CAJ", "3=PAQ"}));
    // The batch text "M ROJO" gives the size and the colour shown.
    EXPECT_EQ(talla, QStringLiteral("M"));
    EXPECT_EQ(color, QStringLiteral("ROJO"));
    EXPECT_TRUE(tallaVisible);
    EXPECT_EQ(savedRecord(QStringLiteral("TInventar.ActualizarCodBarra")).value("UnidadAlt").toInt(), 3);
    EXPECT_TRUE(lastParams("TInventar.ActualizarCodBarra").contains(QStringLiteral("Operacion=1")));
    EXPECT_EQ(calls(QStringLiteral("TInventar.getProductosCodBarras")).size(), loads);
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("ItemBarId"), 2));
    EXPECT_EQ(list->str(QStringLiteral("tbRegistros"), QStringLiteral("UndFactor1")), QStringLiteral("PAQ"));
}

TEST_F(BarCodeTest, SizeAndColourAreCheckedAndJoinedIntoTheBatchText)
{
    CatalogListForm* list = lista();
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("ItemBarId"), 2));
    list->tvDatos->focusRecNo(list->tbDatos()->RecNo());
    const struct {
        const char* control;
        const char* text;
        const char* refusal;
        const char* lote;   // after the step
    } steps[] = {
        {"dbTalla", "XX", "El Código de TALLA especificado no es válido", "M ROJO"},
        {"dbTalla", "XL", "", "XL ROJO"},
        {"dbColor", "VERDE", "El Código de COLOR especificado no es válido", "XL ROJO"},
        {"dbColor", "AZUL", "", "XL AZUL"},
        // An emptied size is not checked and leaves the batch text.
        {"dbTalla", "", "", "XL AZUL"},
    };
    editor(*list, "acEditar", [&](CatalogEditorForm& f) {
        for (const auto& s : steps) {
            EXPECT_EQ(typeAndLeave(&f, QLatin1String(s.control), QLatin1String(s.text)), QString::fromUtf8(s.refusal))
                << s.control << " " << s.text;
            EXPECT_EQ(FormHelpers::fieldText(f.tbRegistro(), QStringLiteral("LoteNro")), QLatin1String(s.lote))
                << s.control << " " << s.text;
        }
    });
    EXPECT_EQ(lastParams("TConsole.getRegistroTabla"), (QStringList{"Tabla=COLOR", "Llave=Codigo=AZUL"}));
}

TEST_F(BarCodeTest, ANewCodeNeedsItsCodeAndProductsWithoutAlternateUnitsOfferOnlyTheirOwn)
{
    codigos("N", "", "");
    reply("TInventar.getItemCodBarra",
          Reply()
              .table("result", kBarCols, {{57, 1, "7701", 1, ".", "", "", "", ""}})
              .table("Producto", kBarProdCols, {{57, "P57", "JABON", "N", "UND", "", ""}}));
    reply("TInventar.ActualizarCodBarra",
          Reply().table("result", kBarCols, {{57, 4, "7704", 0, ".", "", "", "", ""}}));
    CatalogListForm* list = lista();
    ASSERT_TRUE(list);
    QStringList items;
    QString refusal;
    bool tallaVisible = true;
    editor(*list, "acNuevoCod", [&](CatalogEditorForm& f) {
        items = unidades(f);
        tallaVisible = !find<LookupComboBox>(&f, "dbTalla")->isHidden();
        EXPECT_EQ(FormHelpers::fieldInt(f.tbRegistro(), QStringLiteral("UnidadAlt")), 0);
        EXPECT_EQ(FormHelpers::fieldInt(f.tbRegistro(), QStringLiteral("ProductoId")), 57);
        try {
            f.btAceptarClick();
        } catch (const AppError& e) {
            refusal = e.message();
        }
        EXPECT_TRUE(calls(QStringLiteral("TInventar.ActualizarCodBarra")).isEmpty());
        EXPECT_EQ(typeAndLeave(&f, "dbCodigoAlt", "7704"), QString());
        f.btAceptarClick();
    });
    EXPECT_EQ(refusal, QStringLiteral("No se ha especificado el código de Barra"));
    EXPECT_EQ(items, QStringList{"1=UND"});
    EXPECT_FALSE(tallaVisible);
    EXPECT_TRUE(lastParams("TInventar.ActualizarCodBarra").contains(QStringLiteral("Operacion=0")));
    EXPECT_EQ(moduletest::rowsOf(*list->tbDatos(), {"CodigoAlt"}).size(), 4);
}

TEST_F(BarCodeTest, ADeleteAsksAndRemovesTheRowAndWithoutModifyTheEditorOnlyShows)
{
    reply("TInventar.ActualizarCodBarra",
          Reply().table("result", kBarCols, {{57, 1, "7701", 1, ".", "", "", "", ""}}));
    CatalogListForm* list = lista();
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("ItemBarId"), 1));
    list->tvDatos->focusRecNo(list->tbDatos()->RecNo());
    QString caption;
    editor(*list, "acEliminar", [&](CatalogEditorForm& f) {
        caption = f.Caption();
        EXPECT_FALSE(find<QWidget>(&f, "dbCodigoAlt")->isEnabled());
        f.btAceptarClick();
    });
    EXPECT_EQ(caption, QStringLiteral("Eliminar Código de Barra?"));
    EXPECT_TRUE(lastParams("TInventar.ActualizarCodBarra").contains(QStringLiteral("Operacion=2")));
    EXPECT_EQ(moduletest::rowsOf(*list->tbDatos(), {"CodigoAlt"}), (QStringList{"7702", "7703"}));

    freshSession(QStringLiteral("sinmod"));
    permisos(QStringLiteral("RUN=S"));
    list = lista();
    ASSERT_TRUE(list);
    bool aceptar = true, pagina = true;
    editor(*list, "acEditar", [&](CatalogEditorForm& f) {
        aceptar = f.btAceptar()->isEnabled();
        pagina = f.tsCaptura()->isEnabled();
    });
    EXPECT_FALSE(aceptar);
    EXPECT_FALSE(pagina);
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("PRODUCTCATALOG.BPL")));
}

TEST_F(BarCodeTest, APasteLoadsTheClipboardAndShowsTheCodesTheServerHolds)
{
    CatalogListForm* list = lista();
    ASSERT_TRUE(list);
    list->updateActions();
    EXPECT_FALSE(action(*list, "acPegar")->isEnabled());
    clipboard.setText(QStringLiteral("7709\t1"));
    StandInReply carga = StandInReply::object(Reply()
                                                  .table("result", {"CodigoAlt:S20"}, {{"7709"}})
                                                  .table("Errados", {"CodigoAlt:S20", "msgError"}, {}));
    carga.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("TInventar.cargarCodBarras"), carga);
    reply("TInventar.getProductosCodBarras",
          Reply()
              .table("result", kBarCols, {{57, 9, "7709", 1, ".", "", "", "", ""}})
              .table("Producto", kBarProdCols, {{57, "P57", "JABON", "N", "UND", "", ""}}));
    ASSERT_TRUE(run(list, QStringLiteral("acPegar")));
    EXPECT_EQ(calls(QStringLiteral("TInventar.cargarCodBarras")).size(), 1);
    EXPECT_EQ(moduletest::rowsOf(*list->tbDatos(), {"CodigoAlt", "UndFactor1"}), QStringList{"7709|UND"});
}

} // namespace
} // namespace pc
