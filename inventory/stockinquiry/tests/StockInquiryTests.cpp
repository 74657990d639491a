// The stock inquiry: the balance list from the session's warehouse with the figures the
// client adds, its search and the forms a row opens; the lots of a product; the stock card
// month by month; the one-product view with its second unit, its kind of detail and the
// lot's data; and the lot editor.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

namespace fd = formdriver;
using formdriver::Reply;

const QStringList kBalanceCols{"BodegaId:I", "ProductoId:I", "FamiliaId:I", "CodigoProd:S20", "NombreProd:S120", "UnidadInv:S10",
                               "Cantidad:C", "Pedidos:C",   "CompBodPed:C", "BodegaAPed:C",   "CostoProm:C"};
const QStringList kMovtCols{"MovitoId:I",  "TipoMovito:S1", "CantidadInv:C", "CostoMov:C",  "TrasladoId:I", "TipoDocId:S4",
                            "Documento:I", "FechaMov:D",    "SaldoInv:C",    "ValorTran:C", "NombreMot:S60"};

class StockInquiryTest : public moduletest::ModuleFixture {
protected:
    StockInquiryTest() : ModuleFixture("STOCKINQUIRY.BPL") {}

    void SetUp() override
    {
        clock = std::make_unique<ManualClock>(naive::dateTime(2024, 3, 15, 9, 0));
        scopedClock = std::make_unique<ScopedClock>(*clock);
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S,LOT=S"));
        workParam(QStringLiteral("BodegaId"), 3);
        workParam(QStringLiteral("CodigoBod"), QStringLiteral("B03"));
        workParam(QStringLiteral("NombreBod"), QStringLiteral("FARMACIA"));
        reply("TInventar.getBodegasFam",
              Reply()
                  .table("Bodegas", {"BodegaId:I", "CodigoBod:S10", "NombreBod"}, {{3, "B03", "FARMACIA"}, {1, "B01", "PRINCIPAL"}})
                  .table("Familias", {"FamiliaId:I", "CodigoFam:S10", "NombreFam"}, {{5, "MED", "MEDICAMENTOS"}}));
        reply("TInventar.getBalanceInv", Reply().table("result", kBalanceCols,
                                                       {{3, 70, 5, "P70", "ACETAMINOFEN", "UND", 100, 30, 10, 12, 85},
                                                        {1, 71, 9, "P71", "GASA", "UND", 5, 0, 0, 0, 40},
                                                        {8, 72, 5, "P72", "JERINGA", "UND", 1, 2, 0, 3, 300}}));
        reply("TInventar.getProductoXCodigo", Reply().table("result", {"ProductoId:I", "NombreProd"}, {{70, "ACETAMINOFEN"}}));
        reply("TInventar.getBodegaXCod", Reply().table("result", {"BodegaId:I", "NombreBod"}, {{1, "PRINCIPAL"}}));
        reply("TInventar.getFamiliaXCodigo", Reply().table("result", {"FamiliaId:I", "NombreFam"}, {{5, "MEDICAMENTOS"}}));
    }
    void TearDown() override
    {
        ModuleFixture::TearDown();
        scopedClock.reset();
        clock.reset();
    }
    CatalogListForm* openList() { return catalog->openList("TfrmStockInquiryView"); }
    static GridView* grid(TfrmBase* f, const char* name = "tvDatos") { return find<GridView>(f, QString::fromLatin1(name)); }
    static QString typeInto(TfrmBase& f, const char* name, const QString& text) { return typeAndLeave(&f, name, text); }

    std::unique_ptr<ManualClock> clock;
    std::unique_ptr<ScopedClock> scopedClock;
};

TEST_F(StockInquiryTest, TheListStartsFromTheSessionsWarehouseAndAddsItsOwnFigures)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Consulta Inventario"));
    EXPECT_EQ(sentMethods().filter(QStringLiteral("TInventar.")),
              (QStringList{"TInventar.getBodegasFam", "TInventar.getBalanceInv"}));
    const QList<QVariantMap> sent = fd::tableRows(calls("TInventar.getBalanceInv").first().param("Params"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().value("BodegaId").toInt(), 3);
    EXPECT_TRUE(sent.first().value("NombreProd").isNull());
    EXPECT_EQ(moduletest::rowsOf(*list->tbDatos(), {"CodigoProd", "Disponible", "SaldoPed", "CodigoFam", "NombreFam", "CodigoBod",
                                                    "NombreBod"}),
              (QStringList{"P70|88|18|MED|MEDICAMENTOS|B03|FARMACIA", "P71|5|0|||B01|PRINCIPAL", "P72|-2|-1|MED|MEDICAMENTOS||"}));
    GridView* tv = list->tvDatos;
    EXPECT_EQ(tv->columnByField("Cantidad")->Caption(), QStringLiteral("Saldo Actual"));
    EXPECT_EQ(tv->columnByField("CostoProm")->Caption(), QStringLiteral("Costo Total"));
    EXPECT_EQ(tv->cellText(1, tv->columnByField("Pedidos")), QString());
    EXPECT_EQ(tv->cellText(2, tv->columnByField("Disponible")), QStringLiteral("(2.00)"));
    EXPECT_EQ(list->detailAction("acDetalleLotes")->shortcut(), QKeySequence(Qt::Key_F6));
    EXPECT_EQ(list->detailAction("acMovimientos")->shortcut(), QKeySequence(Qt::Key_Return));
    EXPECT_TRUE(catalog->enabled(*list, "acBuscar"));
    EXPECT_TRUE(catalog->enabled(*list, "acExcel"));
}

TEST_F(StockInquiryTest, ARowOpensItsLotsAndItsMovementsAndADoubleClickTheMovements)
{
    reply("TInventar.getDetalleLotes", Reply().table("result", {"LoteNro:S20", "Cantidad:C"}, {}));
    reply("TInventar.getPeriodosMovtoInv", Reply().table("result", {"PeriodoId:I", "NombrePer"}, {}));
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    focusCell(list->tvDatos, 0);
    ASSERT_TRUE(list->tvDatos->OnDblClick);
    list->tvDatos->OnDblClick();
    const auto* movt = request("TfrmStockInquiryMovt");
    ASSERT_TRUE(movt);
    EXPECT_EQ(movt->kind, fd::TestShell::Request::Opened);
    EXPECT_EQ(movt->params, (QStringList{"ProductoId=70", "BodegaId=3"}));
    focusCell(list->tvDatos, 1);
    ASSERT_TRUE(run(list, "acDetalleLotes"));
    const auto* lote = request("TfrmStockInquiryLote");
    ASSERT_TRUE(lote);
    EXPECT_EQ(lote->params, (QStringList{"BodegaId=1", "ProductoId=71"}));
}

TEST_F(StockInquiryTest, TheSearchSendsTheIdsItsChecksKeptInItsOrder)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    onModal("TfrmStockInquiryFind", [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Buscar Productos"));
        // The session's warehouse is there from the start.
        EXPECT_EQ(fd::find<LookupComboBox>(&f, "edBodegaId")->text(), QStringLiteral("B03"));
        EXPECT_EQ(fd::find<QLabel>(&f, "lbBodegaId")->text(), QStringLiteral("FARMACIA"));
        reply("TInventar.getProductoXCodigo", Reply().table("result", {"ProductoId:I", "NombreProd"}, {}));
        EXPECT_EQ(typeInto(f, "edProductoId", "X1"), QStringLiteral("El código de Servicio especificado no fue encontrado"));
        reply("TInventar.getProductoXCodigo", Reply().table("result", {"ProductoId:I", "NombreProd"}, {{70, "ACETAMINOFEN"}}));
        EXPECT_EQ(typeInto(f, "edProductoId", "P70"), QString());
        reply("TInventar.getBodegaXCod", Reply().table("result", {"BodegaId:I", "NombreBod"}, {}));
        EXPECT_EQ(typeInto(f, "edBodegaId", "B99"), QStringLiteral("El código de bodega especificado no es una bodega válida"));
        reply("TInventar.getBodegaXCod", Reply().table("result", {"BodegaId:I", "NombreBod"}, {{1, "PRINCIPAL"}}));
        EXPECT_EQ(typeInto(f, "edBodegaId", "B01"), QString());
        reply("TInventar.getFamiliaXCodigo", Reply().table("result", {"FamiliaId:I", "NombreFam"}, {}));
        EXPECT_EQ(typeInto(f, "edFamiliaId", "ZZ"), QStringLiteral("El código de Familia especificado no corresponde a una Familia válida"));
        reply("TInventar.getFamiliaXCodigo", Reply().table("result", {"FamiliaId:I", "NombreFam"}, {{5, "MEDICAMENTOS"}}));
        EXPECT_EQ(typeInto(f, "edFamiliaId", "MED"), QString());
        fd::find<TextEdit>(&f, "edNombreProd")->setText(QStringLiteral("acet"));
        // A worked-out count asks for the whole rows its box shows.
        auto* registros = fd::find<CalcEdit>(&f, "edRegistros");
        registros->setValue(24.6);
        EXPECT_EQ(registros->text(), QStringLiteral("25"));
        fd::clickButton(&f, "btAceptar");
        EXPECT_EQ(f.Results().toStringList(),
                  (QStringList{"BODEGAID=1", "PRODUCTOID=70", "NOMBREPROD=ACET", "FAMILIAID=5", "REGISTROS=25"}));
    });
    ASSERT_TRUE(fd::trigger(list, "acBuscar"));
    QList<QVariantMap> sent = fd::tableRows(calls("TInventar.getBalanceInv").last().param("Params"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().value("BodegaId").toInt(), 1);
    EXPECT_EQ(sent.first().value("ProductoId").toInt(), 70);
    EXPECT_EQ(sent.first().value("FamiliaId").toInt(), 5);
    EXPECT_EQ(sent.first().value("NombreProd").toString(), QStringLiteral("ACET"));
    EXPECT_EQ(sent.first().value("Registros").toInt(), 25);

    // Every box emptied: only the empty name, which loads nothing: no filter at all.
    fd::whenModal([&](QWidget* modal) {
        ASSERT_TRUE(modal);
        TfrmBase& f = *modal->findChild<TfrmBase*>();
        for (const char* box : {"edProductoId", "edBodegaId", "edFamiliaId"})
            EXPECT_EQ(typeInto(f, box, QString()), QString());
        fd::find<TextEdit>(&f, "edNombreProd")->setText(QString());
        fd::find<CalcEdit>(&f, "edRegistros")->setValue(0);
        fd::clickButton(&f, "btAceptar");
        EXPECT_EQ(f.Results().toStringList(), QStringList{"NOMBREPROD="});
    });
    ASSERT_TRUE(fd::trigger(list, "acBuscar"));
    sent = fd::tableRows(calls("TInventar.getBalanceInv").last().param("Params"));
    ASSERT_EQ(sent.size(), 1);
    for (const char* field : {"BodegaId", "ProductoId", "FamiliaId", "NombreProd", "Registros"})
        EXPECT_TRUE(sent.first().value(QLatin1String(field)).isNull()) << field;
}

TEST_F(StockInquiryTest, TheLotsShowTheirProductAndWarehouseAndModifyNeedsMod)
{
    reply("TInventar.getDetalleLotes",
          Reply()
              .table("result", {"LoteNro:S20", "Cantidad:C", "Vencimiento:D", "Ubicacion:S30", "NomProduce:S60"},
                     {{"L1", 10, naive::dateTime(2025, 1, 31), "A1", "LAB UNO"}, {"L2", 5.5, naive::dateTime(2025, 6, 30), "", ""}})
              .table("Bodega", {"CodigoBod:S10", "NombreBod"}, {{"B03", "FARMACIA"}})
              .table("Producto", {"CodigoProd:S20", "NombreProd"}, {{"P70", "ACETAMINOFEN"}}));
    TfrmBase* f = open("TfrmStockInquiryLote", {"BodegaId=3", "ProductoId=70"});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Detalle de Lotes"));
    EXPECT_EQ(lastParams("TInventar.getDetalleLotes"), (QStringList{"BodegaId=3", "ProductoId=70"}));
    EXPECT_EQ(find<QLabel>(f, "lbProducto")->text(), QStringLiteral("P70 - ACETAMINOFEN"));
    EXPECT_EQ(find<QLabel>(f, "lbBodega")->text(), QStringLiteral("B03 - FARMACIA"));
    GridView* tv = grid(f);
    EXPECT_EQ(tv->footerText(tv->columnByField("Cantidad")), QStringLiteral("15.50"));
    EXPECT_EQ(tv->columnByField("NomProduce")->Caption(), QStringLiteral("Fabricante / Laboratorio"));
    EXPECT_TRUE(action(f, "acModificarLote")->isEnabled());

    clock->advanceSecs(61);
    permisos(QStringLiteral("RUN=S"));
    TfrmBase* g = open("TfrmStockInquiryLote", {"BodegaId=3", "ProductoId=70"});
    ASSERT_TRUE(g);
    EXPECT_FALSE(action(g, "acModificarLote")->isEnabled());
}

TEST_F(StockInquiryTest, TheStockCardLoadsTheNewestMonthAndWorksOutEachMovement)
{
    reply("TInventar.getPeriodosMovtoInv",
          Reply()
              .table("result", {"PeriodoId:I", "NombrePer"}, {{202312, "Diciembre 2023"}, {202313, "Cierre 2023"}, {202401, "Enero 2024"}})
              .table("Bodega", {"CodigoBod:S10", "NombreBod"}, {{"B03", "FARMACIA"}})
              .table("Producto", {"CodigoProd:S20", "NombreProd"}, {{"P70", "ACETAMINOFEN"}}));
    reply("TInventar.getMovimientoKardexImpr",
          Reply().table("result", kMovtCols,
                        {{1, "E", 10, 850, 0, "FC", 1021, naive::dateTime(2024, 1, 3), 10, 900, "COMPRA"},
                         {2, "S", 4, 340, 10, "", 0, naive::dateTime(2024, 1, 9), 6, 0, "TRASLADO"},
                         {3, "S", 0, 0, 0, "FV", 77, naive::dateTime(2024, 1, 20), 6, 0, "VENTA"}}));
    TfrmBase* f = open("TfrmStockInquiryMovt", {"ProductoId=70", "BodegaId=3"});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Movimientos Inventario"));
    EXPECT_EQ(lastParams("TInventar.getPeriodosMovtoInv"), (QStringList{"ProductoId=70", "BodegaId=3"}));
    EXPECT_EQ(find<QLabel>(f, "lbProducto")->text(), QStringLiteral("P70 - ACETAMINOFEN"));
    auto* periodos = find<QComboBox>(f, "cbPeriodoId");
    ASSERT_EQ(periodos->count(), 3);
    EXPECT_EQ(periodos->itemText(0), QStringLiteral("Enero 2024"));
    EXPECT_EQ(periodos->itemText(2), QStringLiteral("Diciembre 2023"));
    EXPECT_EQ(periodos->currentIndex(), 0);
    QList<QVariantMap> sent = fd::tableRows(calls("TInventar.getMovimientoKardexImpr").last().param("Params"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().value("ProductoId").toInt(), 70);
    EXPECT_EQ(sent.first().value("BodegaId").toInt(), 3);
    EXPECT_EQ(moduletest::sentField(calls("TInventar.getMovimientoKardexImpr").last(), "FechaIni").toLongLong(),
              naive::dateTime(2024, 1, 1).toSecsSinceEpoch());
    EXPECT_EQ(moduletest::sentField(calls("TInventar.getMovimientoKardexImpr").last(), "FechaFin").toLongLong(),
              naive::dateTime(2024, 1, 31).toSecsSinceEpoch());
    GridView* tv = grid(f);
    EXPECT_EQ(moduletest::rowsOf(*tv->DataSet(), {"NumeroDoc", "Entrada", "Salida", "CostoUnd"}),
              (QStringList{"FC-1021|10||85", "TR -10||4|85", "FV-77||0|"}));
    EXPECT_EQ(tv->footerText(tv->columnByField("Entrada")), QStringLiteral("10.00"));
    EXPECT_FALSE(tv->columnByField("MovitoId")->Visible());

    // The closing month reads as December.
    periodos->setCurrentIndex(1);
    emit periodos->activated(1);
    EXPECT_EQ(moduletest::sentField(calls("TInventar.getMovimientoKardexImpr").last(), "FechaIni").toLongLong(),
              naive::dateTime(2023, 12, 1).toSecsSinceEpoch());
    EXPECT_EQ(moduletest::sentField(calls("TInventar.getMovimientoKardexImpr").last(), "FechaFin").toLongLong(),
              naive::dateTime(2023, 12, 31).toSecsSinceEpoch());

    // A month whose reply names no movements shows none, never those of the month before.
    reply("TInventar.getMovimientoKardexImpr", Reply().value("result", QVariant()));
    periodos->setCurrentIndex(2);
    emit periodos->activated(2);
    EXPECT_EQ(moduletest::sentField(calls("TInventar.getMovimientoKardexImpr").last(), "FechaIni").toLongLong(),
              naive::dateTime(2023, 12, 1).toSecsSinceEpoch());
    EXPECT_EQ(tv->recordCount(), 0);
}

class StockOfOneProduct : public StockInquiryTest {
protected:
    void balance(const QString& detalleInv)
    {
        reply("TInventar.getBalanceProducto",
              Reply()
                  .table("result", {"BodegaId:I", "CodigoBod:S10", "NombreBod", "Cantidad:C", "UnidadInv:S10", "FactorAlt1:C", "UnidadAlt1:S10"},
                         {{3, "B03", "FARMACIA", 10, "UND", 3, "CJ"}, {1, "B01", "PRINCIPAL", 7, "UND", 0, ""}})
                  .table("Producto", {"ProductoId:I", "DetalleInv:S1"}, {{70, detalleInv}}));
        reply("TInventar.getDetalleLotes",
              Reply().table("result", {"LoteNro:S20", "Vencimiento:D", "Talla:S10", "NomTalla", "Color:S10", "NomColor", "Cantidad:C"},
                            {{"L1", naive::dateTime(2025, 1, 31), "", "", "", "", 6}, {"L2", naive::dateTime(2025, 5, 31), "", "", "", "", 4}}));
    }
    TfrmBase* form()
    {
        TfrmBase* f = open("TfrmStockInquirySald", {"ProductoId=70"});
        EXPECT_TRUE(f);
        return f;
    }
};

TEST_F(StockOfOneProduct, TheSecondUnitAndTheKindOfDetailFollowTheProduct)
{
    balance("L");
    TfrmBase* f = form();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Consulta Inventario"));
    EXPECT_EQ(lastParams("TInventar.getBalanceProducto"), QStringList{"ProductoId=70"});
    EXPECT_EQ(moduletest::rowsOf(*grid(f)->DataSet(), {"CodigoBod", "Cantidad2"}), (QStringList{"B03|3.33", "B01|"}));
    EXPECT_EQ(action(f, "acDetalle")->text(), QStringLiteral("Detalle Lotes"));
    EXPECT_TRUE(action(f, "acDetalle")->isEnabled());
    EXPECT_EQ(grid(f)->columnByField("Cantidad2")->Caption(), QStringLiteral("Cant.  2° Unidad"));

    struct Case {
        const char* kind;
        const char* caption;
        bool enabled, tallas;
    };
    for (const Case& c : {Case{"T", "Detalle Tallas", true, true}, Case{"E", "Detalle Seriales", true, false},
                          Case{"", "Detalle Lotes", false, false}, Case{"S", "Detalle Lotes", false, false}}) {
        SCOPED_TRACE(c.kind);
        balance(QString::fromLatin1(c.kind));
        TfrmBase* g = form();
        ASSERT_TRUE(g);
        EXPECT_EQ(action(g, "acDetalle")->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(action(g, "acDetalle")->isEnabled(), c.enabled);
        GridView* lots = grid(g, "tvDetalle");
        EXPECT_EQ(lots->columnByField("Talla")->Visible(), c.tallas);
        EXPECT_EQ(lots->columnByField("LoteNro")->Visible(), !c.tallas);
        g->Close();
    }
}

TEST_F(StockOfOneProduct, TheDetailShowsBelowAndGoesASecondAfterAnotherWarehouseIsChosen)
{
    balance("L");
    TfrmBase* f = form();
    ASSERT_TRUE(f);
    auto* panel = find<QWidget>(f, "pnDetalle");
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(action(f, "acDatosLote")->isEnabled());
    ASSERT_TRUE(run(f, "acDetalle"));
    EXPECT_EQ(lastParams("TInventar.getDetalleLotes"), (QStringList{"BodegaId=3", "ProductoId=70"}));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(grid(f, "tvDetalle")->recordCount(), 2);
    EXPECT_TRUE(action(f, "acDatosLote")->isEnabled());
    auto* timer = find<QTimer>(f, "tDetalle");
    ASSERT_TRUE(timer);
    EXPECT_FALSE(timer->isActive());
    focusCell(grid(f), 1);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);
    QTest::qWait(1300);
    EXPECT_FALSE(timer->isActive());
    EXPECT_FALSE(panel->isVisible());
}

// Another warehouse whose reply names no lots shows none: never the lots of the warehouse
// before, which the lot data would open under this one.
TEST_F(StockOfOneProduct, AWarehouseWithoutLotsInItsReplyShowsNoneOfTheOneBefore)
{
    balance("L");
    TfrmBase* f = form();
    ASSERT_TRUE(f);
    ASSERT_TRUE(run(f, "acDetalle"));
    EXPECT_EQ(grid(f, "tvDetalle")->recordCount(), 2);
    focusCell(grid(f), 1);
    reply("TInventar.getDetalleLotes", Reply().value("result", QVariant()));
    ASSERT_TRUE(run(f, "acDetalle"));
    EXPECT_EQ(lastParams("TInventar.getDetalleLotes"), (QStringList{"BodegaId=1", "ProductoId=70"}));
    EXPECT_EQ(grid(f, "tvDetalle")->recordCount(), 0);
    EXPECT_FALSE(action(f, "acDatosLote")->isEnabled());
}

TEST_F(StockOfOneProduct, TheLotsDataNeedsLotAndReloadsTheDetailAfterwards)
{
    balance("L");
    TfrmBase* f = form();
    ASSERT_TRUE(f);
    ASSERT_TRUE(run(f, "acDetalle"));
    focusCell(grid(f, "tvDetalle"), 1);
    const int loads = calls("TInventar.getDetalleLotes").size();
    reply("TInventar.getDetalleLote",
          Reply()
              .table("result", {"LoteNro:S20", "Vencimiento:D", "Ubicacion:S30"}, {{"L2", naive::dateTime(2025, 5, 31), "A2"}})
              .table("Producto", {"CodigoProd:S20", "NombreProd"}, {{"P70", "ACETAMINOFEN"}}));
    reply("TInventar.ActualizarVencLote",
          Reply().table("result", {"LoteNro:S20", "Vencimiento:D", "Ubicacion:S30"}, {{"L2", naive::dateTime(2025, 7, 31), "B9"}}));
    onModal("TfrmStockInquiryDLot", [&](TfrmBase& lot) {
        auto& ed = dynamic_cast<CatalogEditorForm&>(lot);
        EXPECT_EQ(ed.Caption(), QStringLiteral("Datos de Lote"));
        EXPECT_EQ(catalog->accept(ed), QString());
    });
    ASSERT_TRUE(run(f, "acDatosLote"));
    EXPECT_EQ(params("TfrmStockInquiryDLot"), (QStringList{"BodegaId=3", "ProductoId=70", "LoteNro=L2"}));
    EXPECT_EQ(calls("TInventar.getDetalleLotes").size(), loads + 1);

    // Without "LOT" on the product catalogue it stays off.
    clock->advanceSecs(61);
    permisos(QStringLiteral("RUN=S"));
    TfrmBase* g = form();
    ASSERT_TRUE(run(g, "acDetalle"));
    EXPECT_FALSE(action(g, "acDatosLote")->isEnabled());
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("PRODUCTCATALOG.BPL")));
}

TEST_F(StockOfOneProduct, TheLabelsPrintForTheWarehouseOrTheLot)
{
    balance("L");
    TfrmBase* f = form();
    ASSERT_TRUE(f);
    ASSERT_TRUE(run(f, "acEtiquetas"));
    const auto* labels = request("TfrmProductCatalogIBar");
    ASSERT_TRUE(labels);
    EXPECT_EQ(labels->library, QStringLiteral("PRODUCTCATALOG.BPL"));
    EXPECT_EQ(labels->params, (QStringList{"BodegaId=3", "ProductoId=70"}));
    ASSERT_TRUE(run(f, "acDetalle"));
    ASSERT_TRUE(run(f, "acEtiquetasLote"));
    EXPECT_EQ(request("TfrmProductCatalogIBar")->params, (QStringList{"BodegaId=3", "ProductoId=70", "LoteNro=L1"}));
}

TEST_F(StockInquiryTest, TheLotEditorNeedsTheExpiryAndSavesTheLotAsAModify)
{
    reply("TInventar.getDetalleLote",
          Reply()
              .table("result", {"LoteNro:S20", "Vencimiento:D", "Ubicacion:S30"}, {{"L2", QVariant(), ""}})
              .table("Producto", {"CodigoProd:S20", "NombreProd"}, {{"P70", "ACETAMINOFEN"}}));
    reply("TInventar.ActualizarVencLote",
          Reply().table("result", {"LoteNro:S20", "Vencimiento:D", "Ubicacion:S30"}, {{"L2", naive::dateTime(2025, 7, 31), "B9"}}));
    CatalogEditorForm* ed = catalog->openEditor("TfrmStockInquiryDLot", {"BodegaId=3", "ProductoId=70", "LoteNro=L2"});
    ASSERT_TRUE(ed);
    EXPECT_EQ(lastParams("TInventar.getDetalleLote"), (QStringList{"BodegaId=3", "ProductoId=70", "LoteNro=L2"}));
    EXPECT_EQ(find<QLabel>(ed, "lbCodigoProd")->text(), QStringLiteral("P70"));
    EXPECT_EQ(find<QLabel>(ed, "lbNombreProd")->text(), QStringLiteral("ACETAMINOFEN"));
    EXPECT_EQ(find<QLabel>(ed, "lbLoteNro")->text(), QStringLiteral("L2"));
    EXPECT_EQ(catalog->accept(*ed), QStringLiteral("No se ha especificado la fecha de vencimiento del lote"));
    EXPECT_TRUE(calls("TInventar.ActualizarVencLote").isEmpty());
    catalog->type(*ed, "dbVencimiento", naive::dateTime(2025, 7, 31));
    catalog->type(*ed, "dbUbicacion", "b9");
    EXPECT_EQ(catalog->accept(*ed), QString());
    EXPECT_EQ(lastParamNames("TInventar.ActualizarVencLote"), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(calls("TInventar.ActualizarVencLote").last().param("Operacion"), QStringLiteral("1"));
    const QVariantMap sent = savedRecord("TInventar.ActualizarVencLote");
    EXPECT_EQ(sent.value("Ubicacion").toString(), QStringLiteral("B9"));
    EXPECT_EQ(ed->Results().indexOf(QStringLiteral("Lote")), 0);
    EXPECT_EQ(ed->Results().values(QStringLiteral("Operacion")), QStringLiteral("1"));
}

} // namespace
