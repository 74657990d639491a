// The online store's inquiries: the first load with an empty filter, the search dialog
// kept between searches with its criteria sent as "Params", the order filter's lines
// (every order and an emptied date leave their lines out), and the orders' row styles.
#include "inventory/productcatalog/tests/ProductCatalogFixture.h"

#include "platform/rtl/DateTimeUtil.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace pc {
namespace {

const QStringList kShopCols{"VariantId:L", "SkuId:S20", "SkuVarId:S20", "NombreProd", "CodigoProd:S15", "NombreArt",
                            "LoteNro:S30", "PrecioVta:C", "FechaPre:D", "Cantidad:F", "FechaCnt:D"};
const QStringList kVentaCols{"PedidoNro:S20", "FechaPed:D",  "NombreCli", "TotalPed:C", "TipoDocId:S5",
                             "Documento:L",   "NombreTerc",  "TotalFacMon:C", "Estado:S2", "MsgError"};

class StoreInquiryTest : public ProductCatalogFixture {
protected:
    void SetUp() override
    {
        ProductCatalogFixture::SetUp();
        reply("TInventar.getProductosShopify",
              Reply().table("result", kShopCols,
                            {{101, "SKU1", "SKU1-R", "CAMISA", "P55", "CAMISA ROJA", "M ROJO", 50000, QVariant(), 4, QVariant()}}));
        reply("TInventar.getVentasShopify",
              Reply().table("result", kVentaCols,
                            {{"1001", QVariant(), "ANA", 100, "FV", 55, "ANA PEREZ", 100, "AC", ""},
                             {"1002", QVariant(), "LUIS", 80, "FV", 56, "LUIS GOMEZ", 80, "CE", ""},
                             {"1003", QVariant(), "EVA", 60, "", 0, "", 0, "AN", "Sin cliente"}}));
    }
    // Runs fn on the search dialog as it shows: the first time through the shell, which
    // made it; later, the same dialog kept by the list, once its modal loop runs.
    void onSearch(const QString& AClass, TfrmBase* AKept, std::function<void(TfrmBase&)> fn)
    {
        if (!AKept) {
            onModal(AClass, std::move(fn));
            return;
        }
        QPointer<TfrmBase> kept(AKept);
        QTimer::singleShot(50, [kept, fn = std::move(fn)] {
            if (kept && kept->isShownModally())
                fn(*kept);
        });
    }
    QList<QVariantMap> sentFilter(const char* AMethod) const
    {
        const QList<StandInRequest> all = calls(QLatin1String(AMethod));
        return all.isEmpty() ? QList<QVariantMap>{} : fd::tableRows(all.last().param(QStringLiteral("Params")));
    }
};

TEST_F(StoreInquiryTest, ProductsLoadWithAnEmptyFilterAndSearchThroughTheKeptProductSearch)
{
    TfrmBase* list = open(QStringLiteral("TfrmProductCatalogShop"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Productos Shopify"));
    EXPECT_EQ(list->findChild<QToolBar*>(QStringLiteral("tbMenu"))->windowTitle(), QString::fromUtf8("Menú Principal"));
    EXPECT_TRUE(sentFilter("TInventar.getProductosShopify").isEmpty());
    auto* shop = dynamic_cast<CatalogListForm*>(list);
    ASSERT_TRUE(shop);
    EXPECT_EQ(catalog->column(shop->tbDatos(), QStringLiteral("SkuVarId")), QStringList{"SKU1-R"});
    QList<TfrmBase*> dialogs;
    for (const char* sku : {"SKU1", "SKU9"}) {
        onSearch(QStringLiteral("TfrmProductCatalogSFnd"), dialogs.value(0), [&](TfrmBase& f) {
            dialogs << &f;
            find<TextEdit>(&f, "edSKU")->setText(QLatin1String(sku));
            find<QPushButton>(&f, "btAceptar")->click();
        });
        ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
        const QList<QVariantMap> filtro = sentFilter("TInventar.getProductosShopify");
        ASSERT_EQ(filtro.size(), 1);
        EXPECT_EQ(filtro[0].value("SkuId").toString(), QLatin1String(sku));
    }
    ASSERT_EQ(dialogs.size(), 2);
    EXPECT_EQ(dialogs[0], dialogs[1]);
}

TEST_F(StoreInquiryTest, TheOrderFilterSendsOnlyTheDatesHeldAndAStateOtherThanEveryOrder)
{
    TfrmBase* list = open(QStringLiteral("TfrmProductCatalogSFac"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Ventas Tienda Virtual"));
    EXPECT_EQ(list->findChild<QToolBar*>(QStringLiteral("tbMenu"))->windowTitle(), QString::fromUtf8("Menú Principal"));
    EXPECT_TRUE(sentFilter("TInventar.getVentasShopify").isEmpty());
    const QDateTime hoy = naive::today();
    struct Case {
        int estado;          // item chosen
        bool vaciarInicial;  // the initial date emptied
        const char* esperado;
    };
    const Case cases[] = {{0, false, ""}, {3, false, "AN"}, {1, true, "AC"}};
    QStringList resultados;
    TfrmBase* kept = nullptr;
    for (const Case& c : cases) {
        QDateTime inicial, final_;
        onSearch(QStringLiteral("TfrmProductCatalogSFaF"), kept, [&](TfrmBase& f) {
            kept = &f;
            auto* ini = find<DateEdit>(&f, "edFechaIni");
            if (c.vaciarInicial)
                ini->clear();
            find<ImageComboBox>(&f, "cbEstado")->setCurrentIndex(c.estado);
            find<QPushButton>(&f, "btAceptar")->click();
            resultados = f.Results().toStringList();
        });
        ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
        EXPECT_EQ(resultados.filter(QStringLiteral("FECHAINI=")).size(), c.vaciarInicial ? 0 : 1);
        EXPECT_EQ(resultados.filter(QStringLiteral("FECHAFIN=")).size(), 1);
        if (!c.vaciarInicial)
            EXPECT_TRUE(resultados.contains(QStringLiteral("FECHAINI=") + hoy.addDays(-1).toString(QStringLiteral("dd/MM/yyyy"))))
                << resultados.join(' ').toStdString();
        EXPECT_EQ(resultados.filter(QStringLiteral("ESTADO=")),
                  *c.esperado ? QStringList{QStringLiteral("ESTADO=") + QLatin1String(c.esperado)} : QStringList{});
        const QList<QVariantMap> filtro = sentFilter("TInventar.getVentasShopify");
        ASSERT_EQ(filtro.size(), 1);
        EXPECT_EQ(filtro[0].value("Estado").toString(), QLatin1String(c.esperado));
        EXPECT_EQ(filtro[0].value("FechaIni").toString().isEmpty(), c.vaciarInicial)
            << filtro[0].value("FechaIni").toString().toStdString();
        EXPECT_FALSE(filtro[0].value("FechaFin").toString().isEmpty());
    }
}

TEST_F(StoreInquiryTest, PendingOrdersShowBlockedAndFailedOnesVoidedTheRestPlain)
{
    auto* list = dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmProductCatalogSFac")));
    ASSERT_TRUE(list);
    const struct {
        const char* pedido;
        const char* style;   // "" = the grid's own
    } cases[] = {{"1001", "StateSU"}, {"1002", ""}, {"1003", "StateAN"}};
    GridColumn* cliente = list->tvDatos->columnByField(QStringLiteral("NombreCli"));
    for (const auto& c : cases) {
        ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("PedidoNro"), QLatin1String(c.pedido)));
        const int row = list->tbDatos()->RecNo() - 1;
        CellStyle* expected = *c.style ? dm->getStyle(QLatin1String(c.style)) : nullptr;
        EXPECT_EQ(list->tvDatos->OnGetContentStyle(GridRecord(list->tvDatos, row), cliente), expected) << c.pedido;
    }
}

} // namespace
} // namespace pc
