// "Consultar Precio": the invoice's price list or the product's first, the discount and
// the rounding step of the list, the minimum price, the scale's weight and its total,
// a code that is not found told on the name line with the last price kept, and the scan
// loop that empties the code when it moves on.
#include "sales/salesinvoices/tests/devices/DevicesFixture.h"

#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace salesdev {
namespace {

const QStringList kLinea{"PrecioId:I", "ProductoId:I", "UnidadVta:S10", "UnidadInv:S10", "UnidadAlt1:S10", "UnidadAlt2:S10"};
const QStringList kPrecios{"PrecioId:I", "CodigoLst:S10", "Decimales:F", "Precio:C", "Precio1:C", "Precio2:C",
                           "PrecioIVA:C", "PrecioIVA1:C", "PrecioIVA2:C", "TipoDescId:S1", "DescLista:C", "Descuento:C",
                           "PrecioMin:C", "PadreId:I", "Redondeo:C"};
const QStringList kProducto{"NombreProd", "ProductoId:I", "UnidadBar:S10", "UnidadInv:S10", "UnidadAlt1:S10", "UnidadAlt2:S10"};

QVariantList lista(int id, const char* codigo, double decimales, double precio, double descuento, double minimo,
                   double precioAlt = 0)
{
    return {id, codigo, decimales, precio, precioAlt, 0, precio, precioAlt, 0, "P", 0, descuento, minimo, 0, 0};
}

class PriceChecker : public DevicesFixture {
protected:
    void SetUp() override
    {
        DevicesFixture::SetUp();
        clock = std::make_unique<ManualClock>(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
        scopedClock = std::make_unique<ScopedClock>(*clock);
        invoice(0);
    }
    void TearDown() override
    {
        DevicesFixture::TearDown();
        scopedClock.reset();
        clock.reset();
    }
    void invoice(int precioId)
    {
        reply(QStringLiteral("TInventar.getItemFactura"),
              Reply()
                  .table("result", kLinea, {})
                  .table("Factura", {"PrecioId:I"}, {{precioId}})
                  .table("Precios", kPrecios, {})
                  .table("Empresa", {"PreciosIVA:S1", "IndPrecioDec:S1"}, {{"N", "N"}}));
    }
    void product(const char* code, const QList<QVariantList>& precios, const char* alt1 = "")
    {
        server.on(QStringLiteral("TInventar.getProductoXCodigoBalPrecio"), {{"CodigoProd", QString::fromLatin1(code)}},
                  Reply()
                      .table("result", kProducto, {{QStringLiteral("ARROZ ") + code, 77, "UND", "UND", alt1, ""}})
                      .table("Precios", kPrecios, precios)
                      .json());
    }
    TfrmBase* openChecker()
    {
        return open(QStringLiteral("TfrmSalesInvoicesPrec"), {"TipoDocId=FV", "Documento=501"});
    }
    static QString typeCode(TfrmBase* f, const QString& code) { return typeAndLeave(f, QStringLiteral("dbCodigoProd"), code); }
    static QString nombre(TfrmBase* f) { return fd::find<QLabel>(f, QStringLiteral("lbNombreProd"))->text(); }
    static double precio(TfrmBase* f) { return fd::find<CalcEdit>(f, QStringLiteral("dbPrecioVta"))->Value(); }
    void pesa(const QString& lectura)
    {
        dm->svrParams().setValue(QStringLiteral("LECTURA"), lectura);
        clock->advanceMs(50);
    }

    std::unique_ptr<ManualClock> clock;
    std::unique_ptr<ScopedClock> scopedClock;
};

TEST_F(PriceChecker, TheNetPriceByListDiscountAndStep)
{
    struct Case {
        const char* name;
        int facturaLista;
        QList<QVariantList> precios;
        double neto;
        QString minimo;   // "" hidden
    };
    const QList<Case> cases{
        {"10 % on 10,000 rounded to 100", 0, {lista(1, "A", 100, 10000, 10, 0)}, 9000, ""},
        {"1,234 to steps of 50", 0, {lista(1, "A", 50, 1234, 0, 0)}, 1250, ""},
        {"1,225 to steps of 50, half to even", 0, {lista(1, "A", 50, 1225, 0, 0)}, 1200, ""},
        {"no step", 0, {lista(1, "A", 0, 1234.56, 0, 0)}, 1234.56, ""},
        {"the first list by code without the invoice's", 0, {lista(2, "B", 0, 900, 0, 0), lista(1, "A", 0, 800, 0, 0)}, 800, ""},
        {"the invoice's list", 2, {lista(2, "B", 0, 900, 0, 0), lista(1, "A", 0, 800, 0, 0)}, 900, ""},
        {"a minimum price", 0, {lista(1, "A", 0, 2000, 0, 80)}, 2000, "1,600.00"},
    };
    for (const Case& c : cases) {
        invoice(c.facturaLista);
        product("P1", c.precios);
        TfrmBase* f = openChecker();
        ASSERT_TRUE(f) << c.name;
        EXPECT_EQ(typeCode(f, QStringLiteral("P1")), QString()) << c.name;
        EXPECT_EQ(nombre(f), QStringLiteral("ARROZ P1 - (P1)")) << c.name;
        EXPECT_DOUBLE_EQ(precio(f), c.neto) << c.name;
        auto* minimo = fd::find<QLabel>(f, QStringLiteral("lbValorMin"));
        EXPECT_EQ(minimo->isHidden(), c.minimo.isEmpty()) << c.name;
        if (!c.minimo.isEmpty()) {
            EXPECT_EQ(minimo->text(), c.minimo) << c.name;
        }
        f->Close();
    }
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getItemFactura")), (QStringList{"TipoDocId=FV", "Documento=501", "ItemId=0"}));
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getProductoXCodigoBalPrecio")), QStringList{"CodigoProd=P1"});
}

TEST_F(PriceChecker, TheScalesWeightGivesTheTotalAndAnUnknownCodeKeepsTheLastPrice)
{
    product("P1", {lista(1, "A", 0, 2000, 0, 0)});
    reply(QStringLiteral("TInventar.getProductoXCodigoBalPrecio"), Reply().table("result", kProducto, {}).json());
    product("P1", {lista(1, "A", 0, 2000, 0, 0)});
    TfrmBase* f = openChecker();
    ASSERT_TRUE(f);
    typeCode(f, QStringLiteral("P1"));
    auto* cantidad = fd::find<CalcEdit>(f, QStringLiteral("dbCantidad"));
    auto* total = fd::find<CalcEdit>(f, QStringLiteral("dbTotal"));
    EXPECT_TRUE(cantidad->isHidden());
    pesa(QStringLiteral("1.5"));
    EXPECT_FALSE(cantidad->isHidden());
    EXPECT_EQ(cantidad->Value(), 1.5);
    EXPECT_EQ(total->Value(), 3000.0);
    pesa(QStringLiteral("0"));
    EXPECT_TRUE(cantidad->isHidden());
    EXPECT_TRUE(total->isHidden());

    typeCode(f, QStringLiteral("NOEXISTE"));
    EXPECT_EQ(nombre(f), QStringLiteral("El producto especificado no es un producto válido"));
    EXPECT_EQ(precio(f), 2000.0);
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

TEST_F(PriceChecker, AProductWithoutPriceRowsIsNotShownAtThePriceOfTheOneBefore)
{
    product("P1", {lista(1, "A", 0, 2000, 0, 0)});
    server.on(QStringLiteral("TInventar.getProductoXCodigoBalPrecio"), {{"CodigoProd", QStringLiteral("P2")}},
        Reply().table("result", kProducto, {{QStringLiteral("SAL"), 78, "UND", "UND", "", ""}}).json());
    TfrmBase* f = openChecker();
    ASSERT_TRUE(f);
    typeCode(f, QStringLiteral("P1"));
    EXPECT_EQ(precio(f), 2000.0);
    typeCode(f, QStringLiteral("P2"));
    EXPECT_EQ(nombre(f), QStringLiteral("SAL - (P2)"));
    EXPECT_EQ(precio(f), 0.0);
    // A code the reply finds nothing for at all is not the product before.
    server.on(QStringLiteral("TInventar.getProductoXCodigoBalPrecio"), {{"CodigoProd", QStringLiteral("P3")}},
        Reply().json());
    typeCode(f, QStringLiteral("P3"));
    EXPECT_EQ(nombre(f), QStringLiteral("El producto especificado no es un producto válido"));
}

TEST_F(PriceChecker, TheUnitBoxRepricesAndTheScanLoopEmptiesTheCode)
{
    product("P1", {lista(1, "A", 0, 2000, 0, 0, 24000)}, "CAJA");
    TfrmBase* f = openChecker();
    ASSERT_TRUE(f);
    typeCode(f, QStringLiteral("P1"));
    auto* unidad = fd::find<ImageComboBox>(f, QStringLiteral("dbUnidadVta"));
    ASSERT_EQ(unidad->count(), 2);
    EXPECT_EQ(unidad->currentText(), QStringLiteral("UND"));
    unidad->setCurrentIndex(1);
    EXPECT_EQ(precio(f), 24000.0);
    // The box takes the focus after a code: the code field comes back empty.
    f->activateWindow();
    fd::find<TextEdit>(f, QStringLiteral("dbCodigoProd"))->setText(QStringLiteral("P1"));
    unidad->setFocus();
    QTest::qWait(20);
    EXPECT_TRUE(fd::find<TextEdit>(f, QStringLiteral("dbCodigoProd"))->text().isEmpty());
    EXPECT_EQ(precio(f), 24000.0);
}

} // namespace
} // namespace salesdev
