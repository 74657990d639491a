// The inventory balance, the sales orders, the restaurant sales and the summary by
// prefix against the stand-in, as a sales manager runs them: their opening lists, the
// filter record, each choice's call and design, the rows as they load and their data
// views.
#include "sales/salesreport/tests/SalesReportFixture.h"

#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QLabel>

namespace {

using moduletest::Reply;
namespace fd = formdriver;

class SalesOtherReportsTest : public salesreporttest::SalesReportFixture {
protected:
    void SetUp() override
    {
        SalesReportFixture::SetUp();
        reply("TConsole.getParamsEmpresa",
              Reply()
                  .table("result", {"EmpresaId:I", "NombreEmp", "CodClasif1", "CodClasif2", "CodClasif3", "CodClasif4"},
                         {{1, "DEMO", "ZONA", "", "", ""}})
                  .json());
        reply("TInventar.getParamsEmpresa",
              Reply()
                  .table("result", {"EmpresaId:I", "CodClasif1", "CodClasif2", "CodClasif3", "CodClasif4", "CodClasif5"},
                         {{1, "LINEA", "", "TALLA", "", ""}})
                  .json());
        reply("TInventar.getBodegasTipoDocs",
              Reply().table("Bodegas", {"BodegaId:I", "CodigoBod", "NombreBod"}, {{3, "B03", "CENTRAL"}, {12, "B12", "NORTE"}}).json());
        reply("TContable.getPrefijosTiposDocXUsu",
              Reply()
                  .table("result", {"PrefijoId:I", "CodigoPre", "NombrePre"}, {{5, "PV", "PUNTO DE VENTA"}})
                  .table("TiposDoc", {"TipoDocId", "NombreTDoc", "Alcance"},
                         {{"FV1", "FACTURA", "FV"}, {"RC1", "RECIBO", "RC"}, {"DV1", "DEVOLUCION", "DV"}})
                  .json());
        reply("TContable.getTerceroXNit", Reply().table("result", {"TerceroId:I", "NombreTerc"}, {}).json());
        server.on(QStringLiteral("TContable.getTerceroXNit"), {{QStringLiteral("NumeroNit"), QStringLiteral("900")}},
                  StandInReply::object(Reply().table("result", {"TerceroId:I", "NombreTerc"}, {{44, "CLIENTE UNO"}}).json()));
        reply("TInventar.getBodegaXCod", Reply().table("result", {"BodegaId:I", "NombreBod"}, {}).json());
        server.on(QStringLiteral("TInventar.getBodegaXCod"), {{QStringLiteral("CodigoBod"), QStringLiteral("B12")}},
                  StandInReply::object(Reply().table("result", {"BodegaId:I", "NombreBod"}, {{12, "NORTE"}}).json()));
        reply("TInventar.getProductoXCodigo",
              Reply().table("result", {"ProductoId:I", "CodigoProd", "NombreProd"}, {{31, "100", "ARROZ"}}).json());
        reply("TInventar.getGrupoProdXCod", Reply().table("result", {"GrupoId:I", "NombreGrp"}, {}).json());
        const QByteArray balance =
            rows({"CodigoProd", "NombreProd", "UnidadInv", "CodigoBod", "LoteNro", "GrupoId", "NombreGrp", "SalIni:C",
                  "entradas:C", "salidas:C", "Nuevosal:C"},
                 {{"P2", "SAL", "UND", "B03", "", "G1", "GRANOS", 10.0, 5.0, 3.0, 12.0},
                  {"P1", "JABON", "UND", "B03", "", "G2", "ASEO", 4.0, 0.0, 1.0, 3.0},
                  {"P3", "ARROZ", "KG", "B03", "", "G1", "GRANOS", 7.0, 2.0, 2.0, 7.0}});
        reply("TInventar.getInformeBalanceInv", balance);
        reply("TInventar.getInformeBalanceMov", balance);
    }
    static void choose(ReportLauncherForm* form, const char* box, int index)
    {
        fd::find<ImageComboBox>(form, box)->setItemIndex(index);
    }
    static void tick(ReportLauncherForm* form, const char* box, bool AOn)
    {
        fd::find<CheckBox>(form, box)->setChecked(AOn);
    }
    static bool shown(ReportResultGridForm* AView, const char* AColumn)
    {
        GridColumn* c = AView->column(QLatin1String(AColumn));
        return c && c->Visible();
    }
};

// ---------------------------------------------------------------- every report

TEST_F(SalesOtherReportsTest, TheImprimirButtonOfEveryReportPreviews)
{
    const QByteArray some = rows({"TipoDocId", "Documento:I", "FechaDoc", "CodigoProd", "NombreProd", "TotalFac:C", "SubTotal:C"},
                                 {{"FV1", 1, "2026-12-01", "P1", "ARROZ", 10.0, 9.0}});
    for (const char* m : {"TInventar.getInformeVentasFact", "TInventar.getInformeABCProd", "TInventar.getInformeVentasxCliente",
                          "TInventar.getInformePedidosProd", "TInventar.getInformeVentasRestFact",
                          "TInventar.getInformeVentasPrefijo"})
        reply(m, some);
    for (const char* form : {"TfrmSalesReportView", "TfrmSalesReportVabcProd", "TfrmSalesReportVBal", "TfrmSalesReportVCli",
                             "TfrmSalesReportVPed", "TfrmSalesReportVRes", "TfrmSalesReportVPrf"}) {
        ReportLauncherForm* f = launcher(form);
        ASSERT_TRUE(f) << form;
        ui.entries.clear();
        ASSERT_EQ(run(f, "acImprime"), QStringList()) << form;
        ASSERT_EQ(ui.entries.size(), 1u) << form;
        EXPECT_EQ(ui.entries.back().kind, report::RecordingReportUi::Kind::Preview) << form;
        f->Close();
        fd::processEvents();
    }
}

// ---------------------------------------------------------------- inventory balance

TEST_F(SalesOtherReportsTest, TheBalanceOpensOnTheLastThirtyDaysWithTheStockByWarehouse)
{
    ReportLauncherForm* form = launcher("TfrmSalesReportVBal");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral(" Balance de Inventario"));
    const QDate today = naive::today().date();
    EXPECT_EQ(form->edFechaIni->Date(), naive::dateTime(today.addDays(-30)));
    EXPECT_EQ(form->edFechaFin->Date(), naive::dateTime(today));
    EXPECT_TRUE(fd::find<CheckBox>(form, "cbBodega")->Checked());
    EXPECT_FALSE(fd::find<CheckBox>(form, "cbDetalle")->Checked());
    EXPECT_FALSE(fd::find<CheckBox>(form, "cbSinMov")->Checked());
    EXPECT_EQ(fd::find<ImageComboBox>(form, "cbAgrupa1")->currentText(), QStringLiteral("Sin Agrupar"));
    EXPECT_EQ(fd::find<QLabel>(form, "ttCodigoClasI3")->text(), QStringLiteral("TALLA I&nicial :"));
    EXPECT_TRUE(fd::find<QWidget>(form, "edClasiIni2")->isHidden());
    // No lists of warehouses, prefixes or document types.
    EXPECT_TRUE(calls(QStringLiteral("TInventar.getBodegasTipoDocs")).isEmpty());
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edBodegaId"), QStringLiteral("B99")),
              QStringLiteral("El código de bodega especificado no es una bodega válida"));
}

TEST_F(SalesOtherReportsTest, TheBalanceSendsItsChoicesAndOrdersTheRowsByGroupingOrName)
{
    struct Case {
        const char* name;
        int grouping;
        bool sinMov;
        const char* method;
        QVariantMap expected;
        const char* order;
        QStringList names;
    };
    const Case cases[] = {
        {"without grouping", 0, false, "TInventar.getInformeBalanceInv",
         {{"Grupo1", ""}, {"Condicion1", ""}, {"TituloGrp1", ""}, {"AgrupadoPor1", "Sin Agrupar"}},
         "NombreProd", {"ARROZ", "JABON", "SAL"}},
        {"by product group, only products without movement", 1, true, "TInventar.getInformeBalanceMov",
         {{"Grupo1", "GrupoId"},
          {"Condicion1", "Informe.\"GrupoId\""},
          {"TituloGrp1", "[Informe.\"GrupoId\"] - [Informe.\"NombreGrp\"]"},
          {"AgrupadoPor1", "Grupo de Artículos"}},
         "GrupoId;NombreProd", {"ARROZ", "SAL", "JABON"}},
    };
    for (const Case& c : cases) {
        ReportLauncherForm* form = launcher("TfrmSalesReportVBal");
        ASSERT_TRUE(form);
        choose(form, "cbAgrupa1", c.grouping);
        tick(form, "cbSinMov", c.sinMov);
        tick(form, "cbDetalle", true);
        EXPECT_EQ(typeAndLeave(form, QStringLiteral("edBodegaId"), QStringLiteral("B12")), QString());
        EXPECT_EQ(typeAndLeave(form, QStringLiteral("edCodigoProdIni"), QStringLiteral("100")), QString());
        const int before = int(server.requests().size());
        ASSERT_EQ(run(form, "acPreliminar"), QStringList()) << c.name;
        EXPECT_TRUE(sentMethods(before).contains(QLatin1String(c.method))) << c.name;
        QVariantMap expected = c.expected;
        expected.insert({{"IndSaldo", "N"}, {"Bodega", "S"}, {"Detalle", "S"}, {"BodegaId", 12}, {"CodigoBod", "B12"},
                         {"NombreBod", "NORTE"}, {"CodigoProdIni", "100"}, {"CodigoProdFin", "100ZZZZZZ"},
                         {"NombreProdIni", "ARROZ"}, {"GrupoFin", "ZZZZZZ"}, {"CodClaFin3", "ZZZZZZ"}});
        expectSent(sent(c.method), expected, c.name);
        EXPECT_EQ(form->tbInforme()->IndexFieldNames(), QLatin1String(c.order)) << c.name;
        EXPECT_EQ(column(form->tbInforme(), "NombreProd"), c.names) << c.name;
        form->Close();
    }
}

TEST_F(SalesOtherReportsTest, TheBalanceRunsWithoutDatesAndItsViewShowsTheColumnsOfTheChoices)
{
    ReportLauncherForm* form = launcher("TfrmSalesReportVBal");
    ASSERT_TRUE(form);
    form->edFechaIni->setDate(QDateTime());
    form->edFechaFin->setDate(QDateTime());
    struct Case {
        bool bodega, detalle;
        bool warehouseShown, batchShown;
    };
    const Case cases[] = {{false, false, false, false}, {true, false, true, false}, {false, true, true, true}};
    for (const Case& c : cases) {
        tick(form, "cbBodega", c.bodega);
        tick(form, "cbDetalle", c.detalle);
        ASSERT_EQ(run(form, "acDatos"), QStringList());
        ReportResultGridForm* v = view("TfrmSalesReportDBal");
        ASSERT_TRUE(v);
        EXPECT_EQ(shown(v, "tvDatosCodigoBod"), c.warehouseShown) << c.bodega << c.detalle;
        EXPECT_EQ(shown(v, "tvDatosLoteNro"), c.batchShown) << c.bodega << c.detalle;
        EXPECT_EQ(v->tvDatos->footerText(v->column(QStringLiteral("Nuevosal"))), QStringLiteral("22.00"));
        EXPECT_EQ(v->tvDatos->footerText(v->column(QStringLiteral("entradas"))), QString());
        // The quantities offer no filter; the product's columns do.
        for (const char* field : {"SalIni", "entradas", "salidas", "Nuevosal"})
            EXPECT_FALSE(v->column(QLatin1String(field))->Options.Filtering) << field;
        EXPECT_TRUE(v->column(QStringLiteral("CodigoProd"))->Options.Filtering);
        v->Close();
    }
}

// ---------------------------------------------------------------- sales orders

class SalesOrdersTest : public SalesOtherReportsTest {
protected:
    void SetUp() override
    {
        SalesOtherReportsTest::SetUp();
        reply("TInventar.getClasificaProd", Reply().table("result", {"CodigoClas", "NombreClas"}, {}).json());
        reply("TInventar.getInformePedidosProd",
              rows({"TipoDocId", "Documento:I", "FechaPed", "CodigoProd", "NombreProd", "Cantidad:C", "FechaDoc",
                    "NombreTerc", "NombreTercAg", "GrupoId", "CodigoClas1", "CantidadFact:C"},
                   {{"PD1", 2, "2026-12-02", "P2", "SAL", 4.0, "2026-12-03", "ZETA", "ANA", "G1", "L1", 4.0},
                    {"PD1", 1, "2026-12-01", "P1", "ARROZ", 6.0, "2026-12-02", "ALFA", "BETO", "G2", "L1", 5.0}}));
    }
    static QStringList items(ImageComboBox* box)
    {
        QStringList out;
        for (int i = 0; i < box->Items().Count(); ++i)
            out << box->Items()[i].Description;
        return out;
    }
};

TEST_F(SalesOrdersTest, TheOrdersOpenWithTheirListsGroupingsAndClassifications)
{
    const int before = int(server.requests().size());
    ReportLauncherForm* form = launcher("TfrmSalesReportVPed");
    ASSERT_TRUE(form);
    const QStringList loads = loadsSince(before);
    EXPECT_EQ(loads, (QStringList{"TConsole.getParamsEmpresa", "TInventar.getBodegasTipoDocs",
                                  "TContable.getPrefijosTiposDocXUsu", "TInventar.getParamsEmpresa"}));
    EXPECT_EQ(fd::find<CheckComboBox>(form, "cbTipoDoc")->ItemCount(), 3);
    EXPECT_EQ(items(fd::find<ImageComboBox>(form, "cbAgrupaP1")),
              (QStringList{"Sin Agrupar", "Cliente", "Vendedor", "Grupo Productos", "LINEA", "TALLA"}));
    EXPECT_FALSE(fd::find<ImageComboBox>(form, "cbAgrupaP2")->isEnabled());
    EXPECT_EQ(fd::find<QLabel>(form, "ttCodigoTerClasF1")->text(), QStringLiteral("ZONA &Final :"));
    EXPECT_TRUE(fd::find<QWidget>(form, "edClasiTerIni2")->isHidden());
    EXPECT_TRUE(fd::find<TabSheet>(form, "tsOtrosFiltros")->isAncestorOf(fd::find<QWidget>(form, "edProdIni")));
    EXPECT_FALSE(calls(QStringLiteral("TConsole.getPermisosPrg")).isEmpty());
    EXPECT_EQ(calls(QStringLiteral("TConsole.getPermisosPrg")).last().param(QStringLiteral("CodigoProg")),
              QStringLiteral("SALESREPORTPED"));
    // A classification of third parties is looked up by its code.
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edClasiTerIni1"), QStringLiteral("A")),
              QStringLiteral("El valor especificado no es un valor válido"));
    const StandInRequest check = calls(QStringLiteral("TInventar.getClasificaProd")).last();
    EXPECT_EQ(check.param(QStringLiteral("CodClasif")), QStringLiteral("11"));
    EXPECT_EQ(check.param(QStringLiteral("CodigoClas")), QStringLiteral("A"));
}

TEST_F(SalesOrdersTest, TheGroupingLevelsGoToTheRecordAndOrderTheRows)
{
    struct Case {
        const char* name;
        QList<int> levels;   // the item chosen on each level, in turn
        QVariantMap expected;
        QStringList unset;
        const char* order;
    };
    const Case cases[] = {
        {"no grouping", {}, {}, {"Grupo1", "Condicion1", "TituloGrp1"}, "CodigoProd;FechaDoc;TipoDocId;Documento"},
        {"customer then seller",
         {1, 1},
         {{"Grupo1", "NombreTerc"},
          {"Condicion1", "Informe.\"TerceroId\""},
          {"TituloGrp1", "[Informe.\"NumeroNit\"] - [Informe.\"NombreTerc\"]"},
          {"Grupo2", "NombreTercAg"},
          {"Condicion2", "Informe.\"AgenteId\""},
          {"TituloGrp2", "[Informe.\"NumeroNitAg\"] - [Informe.\"NombreTercAg\"]"}},
         {"Grupo3"},
         "NombreTerc;NombreTercAg;CodigoProd;FechaDoc;TipoDocId;Documento"},
        {"a product classification, then its group",
         {4, 3},
         {{"Grupo1", "CodigoClas1"},
          {"Condicion1", "Informe.\"CodigoClas1\""},
          {"TituloGrp1", "[Informe.\"CodClasif1\"] - [Informe.\"CodigoClas1\"]"},
          {"Grupo2", "GrupoId"},
          {"Condicion2", "Informe.\"CodigoGrp\""}},
         {"Grupo3"},
         "CodigoClas1;GrupoId;CodigoProd;FechaDoc;TipoDocId;Documento"},
    };
    ReportLauncherForm* form = launcher("TfrmSalesReportVPed");
    ASSERT_TRUE(form);
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edProdIni"), QStringLiteral("100")), QString());
    for (const Case& c : cases) {
        choose(form, "cbAgrupaP1", 0);
        for (int level = 0; level < c.levels.size(); ++level)
            choose(form, level == 0 ? "cbAgrupaP1" : level == 1 ? "cbAgrupaP2" : "cbAgrupaP3", c.levels[level]);
        ASSERT_EQ(run(form, "acImprimir"), QStringList()) << c.name;
        const QVariantMap p = sent("TInventar.getInformePedidosProd");
        QVariantMap expected = c.expected;
        expected.insert({{"CodigoProdIni", "100"}, {"CodigoProdFin", "100ZZZZZZ"}, {"GrupoFin", "ZZZZZZ"},
                         {"CodClaTerFin1", "ZZZZZZ"}, {"TerceroId", 0}});
        expectSent(p, expected, c.name);
        for (const QString& field : c.unset)
            EXPECT_TRUE(p.value(field).isNull()) << c.name << " " << field.toStdString();
        EXPECT_TRUE(p.value("NomBodegas").isNull()) << c.name;
        EXPECT_EQ(form->tbInforme()->IndexFieldNames(), QLatin1String(c.order)) << c.name;
    }
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("SALESREPORTPEDV"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Informe", "Empresa", "Params", "Pagos", "TiposIva"}));
}

TEST_F(SalesOrdersTest, TheOrdersViewOpensUnderItsProgramWithTheOrderedTotal)
{
    ReportLauncherForm* form = launcher("TfrmSalesReportVPed");
    ASSERT_TRUE(form);
    ASSERT_EQ(run(form, "acDatos"), QStringList());
    const fd::TestShell::Request* r = request(QStringLiteral("TfrmSalesReportDPed"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->library, QStringLiteral("SALESREPORTPED"));
    ReportResultGridForm* v = view("TfrmSalesReportDPed");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->tvDatos->footerText(v->column(QStringLiteral("Cantidad"))), QStringLiteral("10.00"));
    EXPECT_EQ(v->tvDatos->footerText(v->column(QStringLiteral("CantidadFact"))), QString());
    for (const char* field : {"FechaPed", "Cantidad", "FacturaNro", "CantidadFact", "LoteNro", "FechaDoc", "NombreTerc"})
        EXPECT_FALSE(v->column(QLatin1String(field))->Options.Filtering) << field;
    for (const char* field : {"TipoDocId", "Documento", "CodigoProd", "NombreProd", "NumeroNit", "NombreFam"})
        EXPECT_TRUE(v->column(QLatin1String(field))->Options.Filtering) << field;
}

TEST_F(SalesOrdersTest, WithoutTheRightToRunItsProgramTheOrdersStillPrintButShowNoData)
{
    server.on(QStringLiteral("TConsole.getPermisosPrg"), {{QStringLiteral("CodigoProg"), QStringLiteral("SALESREPORTPED")}},
              StandInReply::value(QStringLiteral("RUN=N,DSG=S")));
    ReportLauncherForm* form = launcher("TfrmSalesReportVPed");
    ASSERT_TRUE(form);
    EXPECT_EQ(run(form, "acPreliminar"), QStringList());
    EXPECT_EQ(run(form, "acDatos"),
              QStringList{"No esta autorizado para utilizar esta opción / programa. Consulte con el administrador de la "
                          "aplicación por la autorización."});
    EXPECT_EQ(request(QStringLiteral("TfrmSalesReportDPed")), nullptr);
}

// ---------------------------------------------------------------- restaurant sales

TEST_F(SalesOtherReportsTest, TheRestaurantSalesRunTheirKindsCallDesignAndColumns)
{
    const QByteArray sales =
        rows({"TipoDocId", "Documento:I", "Soporte", "HoraPedido:D", "SubTotal:C", "TotalCon:C", "TotalIVA:C", "TotalFac:C",
              "CodigoProd", "NombreProd"},
             {{"FV1", 2, "MESA 4", 1796213100, 100.0, 8.0, 0.0, 108.0, "P1", "SOPA"},
              {"FV1", 1, "MESA 1", 1796214600, 50.0, 4.0, 0.0, 54.0, "P2", "JUGO"}});
    reply("TInventar.getInformeVentasRestFact", sales);
    reply("TInventar.getInformeVentasRestProd", sales);
    struct Case {
        int kind;
        const char* method;
        const char* design;
        bool productsShown;
    };
    const Case cases[] = {{0, "TInventar.getInformeVentasRestFact", "SALESREPORTRFAC", false},
                          {1, "TInventar.getInformeVentasRestProd", "SALESREPORTRPRO", true}};
    ReportLauncherForm* form = launcher("TfrmSalesReportVRes");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->tsInforme->Caption(), QStringLiteral("Informe de ventas - Restaurante  "));
    EXPECT_EQ(fd::find<CheckComboBox>(form, "cbTipoDoc")->ItemCount(), 3);
    EXPECT_TRUE(calls(QStringLiteral("TConsole.getParamsEmpresa")).isEmpty());
    for (const Case& c : cases) {
        choose(form, "edTipoInforme", c.kind);
        ui.entries.clear();
        const qsizetype before = calls(QLatin1String(c.method)).size();
        ASSERT_EQ(run(form, "acPreliminar"), QStringList()) << c.method;
        EXPECT_EQ(calls(QLatin1String(c.method)).size(), before + 1) << c.method;
        ASSERT_EQ(ui.entries.size(), 1u);
        EXPECT_EQ(ui.entries.back().design, QLatin1String(c.design));
        EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Informe", "Empresa", "Params"}));
        // The rows keep the server's order.
        EXPECT_EQ(column(form->tbInforme(), "Soporte"), (QStringList{"MESA 4", "MESA 1"}));
        ASSERT_EQ(run(form, "acDatos"), QStringList());
        ReportResultGridForm* v = view("TfrmSalesReportDRes");
        ASSERT_TRUE(v);
        EXPECT_EQ(shown(v, "tvDatosCodigoProd"), c.productsShown) << c.method;
        EXPECT_EQ(shown(v, "tvDatosNombreProd"), c.productsShown) << c.method;
        EXPECT_FALSE(shown(v, "tvDatosTipoDoc"));
        EXPECT_EQ(v->tvDatos->footerText(v->column(QStringLiteral("TotalFac"))), QStringLiteral("162.00"));
        EXPECT_EQ(v->tvDatos->cellText(0, v->column(QStringLiteral("tvDatosHoraPedido"))), QStringLiteral("12:05"));
        v->Close();
    }
}

TEST_F(SalesOtherReportsTest, TheRestaurantSalesSendTheChosenListsAndNames)
{
    reply("TInventar.getInformeVentasRestFact", rows({"TipoDocId", "TotalFac:C"}, {}));
    ReportLauncherForm* form = launcher("TfrmSalesReportVRes");
    ASSERT_TRUE(form);
    auto* bodegas = fd::find<CheckComboBox>(form, "edBodega");
    bodegas->setChecked(0, true);
    bodegas->setChecked(1, true);
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edTerceroId"), QStringLiteral("900")), QString());
    ASSERT_EQ(run(form, "acImprimir"), QStringList());
    expectSent(sent("TInventar.getInformeVentasRestFact"),
               {{"Bodegas", "3,12"}, {"NomBodegas", "B03 - CENTRAL,B12 - NORTE"}, {"TerceroId", 44},
                {"NomTercero", "CLIENTE UNO"}, {"CreadorId", 0}, {"NomCreador", ""}, {"CiudadId", 0},
                {"NomCiudad", ""}, {"AgenteId", 0}, {"TiposDoc", ""}});
}

// A user whose reply brings prefixes but no document types gets the forms with an empty
// list of invoice types, not the prefixes read as document types.
TEST_F(SalesOtherReportsTest, WithoutDocumentTypesInTheReplyTheListOfInvoiceTypesIsEmpty)
{
    reply("TContable.getPrefijosTiposDocXUsu",
          Reply().table("result", {"PrefijoId:I", "CodigoPre", "NombrePre"}, {{5, "PV", "PUNTO DE VENTA"}}).json());
    for (const char* name : {"TfrmSalesReportVRes", "TfrmSalesReportVPrf", "TfrmSalesReportVPed"}) {
        ReportLauncherForm* form = launcher(name);
        ASSERT_TRUE(form) << name;
        EXPECT_EQ(fd::find<CheckComboBox>(form, "edPrefijos")->ItemCount(), 1) << name;
        EXPECT_EQ(fd::find<CheckComboBox>(form, "cbTipoDoc")->ItemCount(), 0) << name;
        form->Close();
    }
}

// ---------------------------------------------------------------- summary by prefix

TEST_F(SalesOtherReportsTest, TheSummaryByPrefixOpensWithTheSalesDocumentTypesAndOtherFilters)
{
    const int before = int(server.requests().size());
    ReportLauncherForm* form = launcher("TfrmSalesReportVPrf");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Resumen de Ventas"));
    const QStringList loads = loadsSince(before);
    EXPECT_EQ(loads, (QStringList{"TConsole.getParamsEmpresa", "TInventar.getBodegasTipoDocs",
                                  "TContable.getPrefijosTiposDocXUsu", "TInventar.getParamsEmpresa"}));
    auto* types = fd::find<CheckComboBox>(form, "cbTipoDoc");
    ASSERT_EQ(types->ItemCount(), 2);
    EXPECT_EQ(types->itemText(1), QStringLiteral("DV1 - DEVOLUCION"));
    auto* other = fd::find<TabSheet>(form, "tsOtrosFiltros");
    EXPECT_EQ(other->Caption(), QStringLiteral(" Otros Filtros "));
    EXPECT_TRUE(other->isAncestorOf(fd::find<QWidget>(form, "edProdFin")));
    EXPECT_TRUE(other->isAncestorOf(fd::find<QWidget>(form, "edClasiTerIni1")));
    EXPECT_EQ(fd::find<QLabel>(form, "ttCodigoTerClasI1")->text(), QStringLiteral("ZONA I&nicial :"));
    EXPECT_TRUE(fd::find<QWidget>(form, "edClasiTerFin2")->isHidden());
    // An unknown group goes as typed with no name; the product is looked up.
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edGrupoIni"), QStringLiteral("G9")), QString());
    EXPECT_EQ(fd::find<QLabel>(form, "lbGrupoIni")->text(), QString());
}

TEST_F(SalesOtherReportsTest, EachPrefixRowLoadsWithItsGrossSalesAndAverages)
{
    reply("TInventar.getInformeVentasPrefijo",
          rows({"CodigoPre", "NombrePre", "Documentos:I", "Cantidad:C", "SubTotal:C", "Descuento:C"},
               {{"PV", "PUNTO DE VENTA", 8, 40.0, 900.0, 100.0}, {"NC", "NOTAS", 0, 0.0, -50.0, 0.0}}));
    ReportLauncherForm* form = launcher("TfrmSalesReportVPrf");
    ASSERT_TRUE(form);
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edProdIni"), QStringLiteral("100")), QString());
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edTerceroId"), QStringLiteral("900")), QString());
    ASSERT_EQ(run(form, "acImprimir"), QStringList());
    expectSent(sent("TInventar.getInformeVentasPrefijo"),
               {{"Formato", "V"}, {"CodigoProdIni", "100"}, {"CodigoProdFin", "100ZZZZZZ"}, {"GrupoFin", "ZZZZZZ"},
                {"CodClaTerFin1", "ZZZZZZ"}, {"TerceroId", 44}, {"NomTercero", "CLIENTE UNO"}, {"Bodegas", ""}});
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("SALESREPORTRPRF"));
    TClientDataSet* rows = form->tbInforme();
    // The rows keep the server's order.
    EXPECT_EQ(column(rows, "CodigoPre"), (QStringList{"PV", "NC"}));
    EXPECT_EQ(column(rows, "SubTotal"), (QStringList{"1000", "-50"}));
    EXPECT_EQ(column(rows, "TotalFac"), (QStringList{"900", "-50"}));
    EXPECT_EQ(column(rows, "PrecioUnd"), (QStringList{"22.5", ""}));
    EXPECT_EQ(column(rows, "ItemsXDoc"), (QStringList{"5", ""}));
    EXPECT_EQ(column(rows, "TotalFacDoc"), (QStringList{"112.5", ""}));
    EXPECT_EQ(column(rows, "PorcDcto"), (QStringList{"10", ""}));
    rows->Last();
    EXPECT_TRUE(rows->FieldByName(QStringLiteral("PrecioUnd"))->IsNull());

    ui.entries.clear();
    ASSERT_EQ(run(form, "acDatos"), QStringList());
    EXPECT_TRUE(ui.entries.empty());
    ReportResultGridForm* v = view("TfrmSalesReportDPrf");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Caption(), QStringLiteral("Resumen Ventas x Prefijo"));
    EXPECT_EQ(v->tvDatos->footerText(v->column(QStringLiteral("SubTotal"))), QStringLiteral("950.00"));
    EXPECT_EQ(v->tvDatos->footerText(v->column(QStringLiteral("PrecioUnd"))), QString());
    EXPECT_EQ(v->object(QStringLiteral("Empresa")), form->dataset(QStringLiteral("tbEmpresaIn")));
}

// ---------------------------------------------------------------- the design right

// Each report form asks the design right of its own program when it opens; a program's
// rights are asked once per session, so one form and one answer per case.
struct DesignCase {
    const char* form;
    const char* program;
    const char* rights;   // what that program answers
    bool designs;
};

class SalesReportDesign : public SalesOtherReportsTest, public ::testing::WithParamInterface<DesignCase> {};

TEST_P(SalesReportDesign, TheDesignerNeedsTheDesignRightOfTheReportsProgram)
{
    const DesignCase& c = GetParam();
    // Any other program grants no design.
    permisos(QStringLiteral("RUN=S"));
    server.on(QStringLiteral("TConsole.getPermisosPrg"), {{QStringLiteral("CodigoProg"), QLatin1String(c.program)}},
              StandInReply::value(QLatin1String(c.rights)));
    ReportLauncherForm* form = launcher(c.form);
    ASSERT_TRUE(form);
    EXPECT_TRUE(programsAsked().contains(QLatin1String(c.program))) << programsAsked().join(',').toStdString();
    EXPECT_EQ(action(form, QStringLiteral("acDiseno"))->isEnabled(), c.designs);
    if (c.designs)
        return;
    // Refused, its entry does nothing: no report is read for the designer.
    ui.entries.clear();
    const int before = int(server.requests().size());
    EXPECT_EQ(run(form, "acDiseno"), QStringList());
    EXPECT_TRUE(ui.entries.empty());
    EXPECT_EQ(loadsSince(before), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Forms, SalesReportDesign,
    ::testing::Values(DesignCase{"TfrmSalesReportView", "SALESREPORT.BPL", "RUN=S,DSG=S", true},
                      DesignCase{"TfrmSalesReportView", "SALESREPORT.BPL", "RUN=S,DSG=N", false},
                      DesignCase{"TfrmSalesReportVabcProd", "SALESREPORT.BPL", "RUN=S,DSG=S", true},
                      DesignCase{"TfrmSalesReportVBal", "SALESREPORT.BPL", "RUN=S,DSG=S", true},
                      DesignCase{"TfrmSalesReportVCli", "SALESREPORT.BPL", "RUN=S,DSG=S", true},
                      DesignCase{"TfrmSalesReportVRes", "SALESREPORT.BPL", "RUN=S,DSG=S", true},
                      DesignCase{"TfrmSalesReportVPrf", "SALESREPORT.BPL", "RUN=S,DSG=S", true},
                      DesignCase{"TfrmSalesReportVPed", "SALESREPORTPED", "RUN=S,DSG=S", true},
                      DesignCase{"TfrmSalesReportVPed", "SALESREPORTPED", "RUN=S", false}));

} // namespace
