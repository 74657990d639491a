// Below-minimum stock: the warehouse, ranges and grouping sent, the classification
// captions, the side tables of the reply, the order of the rows and the data view.
#include "inventory/stockreport/tests/StockFormsFixture.h"

namespace {

using namespace stockforms;

const QStringList kMinimumFields{"CodigoBod", "CodigoProd", "NombreProd", "CodigoGrp", "NombreGrp", "Cantidad:C",
                                 "Minimo:C"};

TEST_F(StockFormsTest, BelowMinimumSendsTheWarehouseRangesAndGroupingAndOrdersByGroup)
{
    struct Case {
        RecordCase record;
        const char* order;
    };
    const QList<Case> cases{
        {"defaults", [](ReportLauncherForm*) {},
         {{"BodegaId", 0}, {"NombreBod", ""}, {"IndSaldo", "N"}, {"OrdGrup", "N"}, {"Bodega", "N"}, {"ProdIni", ""},
          {"ProdFin", "ZZZZZZ"}, {"GrupoFin", "ZZZZZZ"}, {"CodClaFin3", "ZZZZZZ"}, {"Grupo1", QVariant()},
          {"Condicion1", QVariant()}, {"NomProdIni", QVariant()}, {"Detalle", QVariant()}, {"FechaCorte", QVariant()}},
         ""},
        {"one warehouse, one product, by product group",
         [&](ReportLauncherForm* f) {
             accepted(f, "edBodegaId", "B03");
             accepted(f, "edProdIni", "A1");
             choose(f, "cbAgrupa1", 1);
             tick(f, "cbBodega");
             tick(f, "ChkMosExis0");
         },
         {{"BodegaId", 3}, {"NombreBod", "CENTRAL"}, {"ProdIni", "A1"}, {"ProdFin", "A1ZZZZZZ"}, {"Grupo1", "GrupoId"},
          {"Condicion1", "Informe.\"CodigoGrp\""}, {"TituloGrp1", "[Informe.\"CodigoGrp\"] - [Informe.\"NombreGrp\"]"},
          {"OrdGrup", "S"}, {"Bodega", "S"}, {"IndSaldo", "S"}},
         "CodigoGrp;NombreProd"},
    };
    for (const auto& [c, order] : cases) {
        rows("TInventar.getInformeExisMin", kMinimumFields, {{"B03", "A1", "ACETAMINOFEN", "G1", "ANALGESICOS", 2.0, 10.0}});
        ReportLauncherForm* form = launcher("TfrmStockReportEMin");
        ASSERT_TRUE(form);
        c.set(form);
        ASSERT_EQ(run(form, "acPreliminar"), QStringList()) << c.name;
        expectRecord(sent("TInventar.getInformeExisMin"), c.expected, c.name);
        EXPECT_EQ(form->tbInforme()->IndexFieldNames(), QLatin1String(order)) << c.name;
        ASSERT_EQ(ui.entries.size(), 1u) << c.name;
        EXPECT_EQ(ui.entries.back().design, QStringLiteral("STOCKREPORTEMIN")) << c.name;
        form->Close();
        fd::processEvents();
    }
}

TEST_F(StockFormsTest, BelowMinimumTitlesTheClassificationsReadsTheSideTablesAndShowsTheWarehouseColumn)
{
    ReportLauncherForm* form = launcher("TfrmStockReportEMin");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->FocusCtl(), fd::find<QWidget>(form, "edBodegaId"));
    EXPECT_EQ(fd::find<QLabel>(form, "ttCodigoClasI1")->text(), QStringLiteral("LINEA I&nicial :"));
    EXPECT_EQ(fd::find<QLabel>(form, "ttCodigoClasF3")->text(), QStringLiteral("MARCA &Final :"));
    EXPECT_TRUE(fd::find<QWidget>(form, "edClasiIni2")->isHidden());
    EXPECT_FALSE(fd::find<QWidget>(form, "edClasiFin3")->isHidden());
    EXPECT_EQ(typeAndLeave(form, "edProdFin", "X"), QStringLiteral("El producto especificado no es válido"));
    EXPECT_EQ(typeAndLeave(form, "edProdFin", ""), QString());

    reply("TInventar.getInformeExisMin",
          Reply()
              .table("result", kMinimumFields, {{"B03", "A1", "ACETAMINOFEN", "G1", "ANALGESICOS", 2.0, 10.0}})
              .table("Empresa", kCompany, kCompanyRow)
              .table("salidas", {"ProductoId:I", "Cantidad:C"}, {{31, 5.0}, {32, 1.0}})
              .table("entradas", {"ProductoId:I", "Cantidad:C"}, {{31, 3.0}})
              .json());
    tick(form, "cbBodega");
    ASSERT_EQ(run(form, "acDatos"), QStringList());
    EXPECT_EQ(form->dataset(QStringLiteral("tbsalidas"))->RecordCount(), 2);
    EXPECT_EQ(form->dataset(QStringLiteral("tbentradas"))->RecordCount(), 1);
    EXPECT_EQ(form->tbEmpresa()->FieldByName(QStringLiteral("NombreEmp"))->AsString(), QStringLiteral("CLINICA DEMO"));
    ReportResultGridForm* v = view("TfrmStockReportDMin");
    ASSERT_TRUE(v);
    EXPECT_EQ(shownColumns(v, {"tvDatosCodigoBod", "tvDatosDetalle", "tvDatosVencimiento", "tvDatosExisMin"}),
              (QStringList{"tvDatosCodigoBod", "tvDatosExisMin"}));
    EXPECT_EQ(v->column("tvDatosExisMin")->Caption(), QStringLiteral("Mínimo"));
}

} // namespace
