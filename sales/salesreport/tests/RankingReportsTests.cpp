// The sales rankings against the stand-in, as a sales manager runs them: the ABC of
// products, the sales by customer and by seller. Their opening loads, the filter record,
// the rows ranked from the highest sale with their shares and commissions, each
// scope's call and design, and the data views.
#include "sales/salesreport/tests/SalesReportFixture.h"

#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QLabel>

namespace {

using moduletest::Reply;
namespace fd = formdriver;

class SalesRankingTest : public salesreporttest::SalesReportFixture {
protected:
    void SetUp() override
    {
        SalesReportFixture::SetUp();
        reply("TInventar.getParamsEmpresa",
              Reply()
                  .table("result", {"EmpresaId:I", "CodClasif1", "CodClasif2", "CodClasif3"}, {{1, "LINEA", "", "TALLA"}})
                  .json());
        reply("TInventar.getBodegasTipoDocs",
              Reply().table("Bodegas", {"BodegaId:I", "CodigoBod", "NombreBod"}, {{3, "B03", "CENTRAL"}, {12, "B12", "NORTE"}}).json());
        reply("TContable.getPrefijosTiposDocXUsu",
              Reply()
                  .table("result", {"PrefijoId:I", "CodigoPre", "NombrePre"}, {{5, "PV", "PUNTO DE VENTA"}})
                  .table("TiposDoc", {"TipoDocId", "NombreTDoc", "Alcance"}, {{"FV1", "FACTURA", "FV"}, {"RC1", "RECIBO", "RC"}})
                  .json());
        reply("TContable.getTerceroXNit", Reply().table("result", {"TerceroId:I", "NombreTerc"}, {}).json());
        server.on(QStringLiteral("TContable.getTerceroXNit"), {{QStringLiteral("NumeroNit"), QStringLiteral("900")}},
                  StandInReply::object(Reply().table("result", {"TerceroId:I", "NombreTerc"}, {{44, "VENDEDOR UNO"}}).json()));
        reply("TInventar.getGrupoProdXCod", Reply().table("result", {"GrupoId:I", "NombreGrp"}, {{2, "ASEO"}}).json());
        const QStringList fields{"CodigoProd", "NombreProd", "TotalFac:C", "SubTotal:C", "comision:C"};
        const QList<QVariantList> products{{"P2", "JABON", 200.0, 180.0, 1.0}, {"P1", "ARROZ", 500.0, 450.0, 2.0},
                                       {"P3", "SAL", 300.0, 280.0, 5.0}};
        for (const char* m : {"TInventar.getInformeABCProd", "TInventar.getInformeVentasxCliente"})
            reply(m, rows(fields, products));
        reply("TInventar.getInformeVentasxVendedor",
              rows({"NumeroNit", "NombreTerc", "TotalFac:C", "SubTotal:C", "comision:C"},
                   {{"800", "VENDEDOR DOS", 400.0, 300.0, 5.0}, {"900", "VENDEDOR UNO", 600.0, 500.0, 2.0}}));
    }
};

TEST_F(SalesRankingTest, TheAbcOpensWithEveryDocumentTypeAndTheNamedProductClassifications)
{
    const int before = int(server.requests().size());
    ReportLauncherForm* form = launcher("TfrmSalesReportVabcProd");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("A.B.C. de Productos"));
    const QStringList loads = loadsSince(before);
    EXPECT_EQ(loads.mid(0, 3), (QStringList{"TInventar.getParamsEmpresa", "TInventar.getBodegasTipoDocs",
                                            "TContable.getPrefijosTiposDocXUsu"}));
    auto* types = fd::find<CheckComboBox>(form, "cbTipoDoc");
    ASSERT_EQ(types->ItemCount(), 2);
    EXPECT_EQ(types->itemText(1), QStringLiteral("RC1 - RECIBO"));
    EXPECT_EQ(fd::find<QLabel>(form, "ttCodigoClasI1")->text(), QStringLiteral("LINEA I&nicial :"));
    EXPECT_EQ(fd::find<QLabel>(form, "ttCodigoClasF3")->text(), QStringLiteral("TALLA &Final :"));
    EXPECT_TRUE(fd::find<QWidget>(form, "edClasiIni2")->isHidden());
    EXPECT_FALSE(fd::find<QWidget>(form, "edClasiFin3")->isHidden());
    auto* detail = fd::find<TabSheet>(form, "tsDetalle");
    EXPECT_EQ(detail->Caption(), QStringLiteral("Detalle de Productos "));
    EXPECT_TRUE(detail->isAncestorOf(fd::find<QWidget>(form, "edGrupoIni")));
    EXPECT_EQ(fd::find<QLabel>(form, "lbVendedoId")->text(), QString());
}

TEST_F(SalesRankingTest, TheAbcRanksTheProductsWithTheirSharesAndSendsTheRanges)
{
    ReportLauncherForm* form = launcher("TfrmSalesReportVabcProd");
    ASSERT_TRUE(form);
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edGrupoIni"), QStringLiteral("01")), QString());
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edAgenteId"), QStringLiteral("900")), QString());
    fd::find<CheckComboBox>(form, "edBodega")->setChecked(1, true);
    ASSERT_EQ(run(form, "acImprimir"), QStringList());
    const QVariantMap p = sent("TInventar.getInformeABCProd");
    const QVariantMap expected{{"GrupoIni", "01"},         {"GrupoFin", "01ZZZZZZ"}, {"NombreGrpI", "ASEO"},
                               {"CodClaIni2", ""},         {"CodClaFin2", "ZZZZZZ"}, {"CodClaFin1", "ZZZZZZ"},
                               {"Bodegas", "12"},          {"Prefijos", ""},         {"TiposDoc", ""},
                               {"AgenteId", 44},           {"TerceroId", 0},         {"CreadorId", 0}};
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(p.value(it.key()).toString(), it.value().toString()) << it.key().toStdString();
    // The ranking sends no names of what was chosen.
    EXPECT_TRUE(p.value("NomAgente").isNull());
    EXPECT_TRUE(p.value("NomBodegas").isNull());
    TClientDataSet* rows = form->tbInforme();
    EXPECT_EQ(column(rows, "CodigoProd"), (QStringList{"P1", "P3", "P2"}));
    EXPECT_EQ(column(rows, "Participa"), (QStringList{"50", "30", "20"}));
    EXPECT_EQ(column(rows, "PartAcum"), (QStringList{"50", "80", "100"}));
    EXPECT_EQ(column(rows, "ValorComision"), (QStringList{"0", "0", "0"}));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("SALESREPORTABCP"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Informe", "Empresa", "Params"}));

    // The data view needs no design and shows the rows ranked.
    ui.entries.clear();
    ASSERT_EQ(run(form, "acDatos"), QStringList());
    EXPECT_TRUE(ui.entries.empty());
    ReportResultGridForm* v = view("TfrmSalesReportDabcProd");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Caption(), QStringLiteral("Ventas por Producto"));
    EXPECT_EQ(v->tbInforme(), rows);
    EXPECT_EQ(v->column(QStringLiteral("TotalFac"))->Caption(), QStringLiteral("Total Producto"));
    EXPECT_EQ(v->tvDatos->footerText(v->column(QStringLiteral("Participa"))), QStringLiteral("100.00"));
    // Amounts and shares offer no filter; the product's own columns do.
    for (const char* field : {"CantidadInv", "SubTotal", "TotalFac", "Participa", "PartAcum"})
        EXPECT_FALSE(v->column(QLatin1String(field))->Options.Filtering) << field;
    for (const char* field : {"CodigoProd", "NombreProd", "NombreCiudad", "CodigoGrp"})
        EXPECT_TRUE(v->column(QLatin1String(field))->Options.Filtering) << field;
}

TEST_F(SalesRankingTest, TheAbcShowsNingunoBesideAProductFilterWithoutAName)
{
    server.on(QStringLiteral("TInventar.getGrupoProdXCod"), {{QStringLiteral("CodigoGrp"), QStringLiteral("99")}},
              StandInReply::object(Reply().table("result", {"GrupoId:I", "NombreGrp"}, {}).json()));
    reply("TInventar.getClasificaProdXCodigo", Reply().table("result", {"NombreClas"}, {}).json());
    server.on(QStringLiteral("TInventar.getClasificaProdXCodigo"), {{QStringLiteral("CodigoAlt"), QStringLiteral("L1")}},
              StandInReply::object(Reply().table("result", {"NombreClas"}, {{"LINEA UNO"}}).json()));
    ReportLauncherForm* form = launcher("TfrmSalesReportVabcProd");
    ASSERT_TRUE(form);
    const auto label = [form](const char* AName) { return fd::find<QLabel>(form, AName)->text(); };
    // Opening blanks the parties' names only.
    EXPECT_EQ(label("lbTerceroId"), QString());
    for (const char* name : {"lbGrupoIni", "lbGrupoFin", "lbCodigoClasI1", "lbCodigoClasF3"})
        EXPECT_EQ(label(name), QStringLiteral("Ninguno")) << name;
    const struct {
        const char* editor;
        const char* text;
        const char* refused;
        const char* label;
        const char* name;
    } steps[] = {
        {"edGrupoIni", "01", "", "lbGrupoIni", "ASEO"},
        {"edGrupoIni", "99", "", "lbGrupoIni", "Ninguno"},   // unknown: accepted, no name
        {"edGrupoIni", "01", "", "lbGrupoIni", "ASEO"},
        {"edGrupoIni", "", "", "lbGrupoIni", "Ninguno"},
        {"edClasiIni1", "L1", "", "lbCodigoClasI1", "LINEA UNO"},
        {"edClasiFin1", "XX", "El valor especificado no es un valor válido", "lbCodigoClasF1", "Ninguno"},
    };
    for (const auto& s : steps) {
        EXPECT_EQ(typeAndLeave(form, QLatin1String(s.editor), QLatin1String(s.text)), QString::fromUtf8(s.refused))
            << s.editor << " " << s.text;
        EXPECT_EQ(label(s.label), QLatin1String(s.name)) << s.editor << " " << s.text;
    }
    fd::find<LookupComboBox>(form, "edClasiFin1")->setEditValue(QString());
    ASSERT_EQ(run(form, "acImprimir"), QStringList());
    expectSent(sent("TInventar.getInformeABCProd"), {{"NombreGrpI", "Ninguno"}, {"NombreGrpF", "Ninguno"},
                                                     {"NomClaIni1", "LINEA UNO"}, {"NomClaFin1", "Ninguno"},
                                                     {"NomClaIni3", "Ninguno"}});
}

TEST_F(SalesRankingTest, TheAbcRefusesARunWithoutDates)
{
    ReportLauncherForm* form = launcher("TfrmSalesReportVabcProd");
    ASSERT_TRUE(form);
    form->edFechaFin->setDate(QDateTime());
    const int before = int(server.requests().size());
    EXPECT_EQ(run(form, "acImprimir"), QStringList{"No se ha especificado la Fecha Final"});
    EXPECT_FALSE(sentMethods(before).contains(QStringLiteral("TInventar.getInformeABCProd")));
}

TEST_F(SalesRankingTest, EachScopeRanksItsRowsWithItsCallDesignCaptionsAndColumns)
{
    struct Case {
        const char* name;
        QStringList lines;
        const char* method;
        const char* design;
        const char* caption;
        QStringList shares, running, commissions;
        const char* viewCaption;
        bool commissionShown;
    };
    const Case cases[] = {
        {"no scope: customers", {}, "TInventar.getInformeVentasxCliente", "SALESREPORTVCLI", " Ventas por Cliente ",
         {"50", "30", "20"}, {"50", "80", "100"}, {"0", "0", "0"}, "Ventas por Cliente", false},
        {"sellers in lower case", {"Alcance=vv"}, "TInventar.getInformeVentasxVendedor", "SALESREPORTVVEN",
         " Ventas por Vendedor ", {"60", "40"}, {"60", "100"}, {"10", "15"}, "Ventas por Vendedor", true},
        {"another scope: the seller's call without commission", {"Alcance=XX"}, "TInventar.getInformeVentasxVendedor",
         "SALESREPORTVVEN", "Ventas por Clientes", {"60", "40"}, {"60", "100"}, {"0", "0"}, "Ventas por Cliente", false},
    };
    for (const Case& c : cases) {
        ReportLauncherForm* form = launcher("TfrmSalesReportVCli", c.lines);
        ASSERT_TRUE(form) << c.name;
        EXPECT_EQ(form->Caption(), QLatin1String(c.caption)) << c.name;
        EXPECT_EQ(form->tsInforme->Caption(), QLatin1String(c.caption)) << c.name;
        ui.entries.clear();
        const qsizetype before = calls(QLatin1String(c.method)).size();
        ASSERT_EQ(run(form, "acPreliminar"), QStringList()) << c.name;
        EXPECT_EQ(calls(QLatin1String(c.method)).size(), before + 1) << c.name;
        ASSERT_EQ(ui.entries.size(), 1u) << c.name;
        EXPECT_EQ(ui.entries.back().design, QLatin1String(c.design)) << c.name;
        TClientDataSet* rows = form->tbInforme();
        EXPECT_EQ(column(rows, "Participa"), c.shares) << c.name;
        EXPECT_EQ(column(rows, "PartAcum"), c.running) << c.name;
        EXPECT_EQ(column(rows, "ValorComision"), c.commissions) << c.name;
        ASSERT_EQ(run(form, "acDatos"), QStringList()) << c.name;
        ReportResultGridForm* v = view("TfrmSalesReportDCli");
        ASSERT_TRUE(v) << c.name;
        EXPECT_EQ(v->Caption(), QLatin1String(c.viewCaption)) << c.name;
        EXPECT_EQ(v->column(QStringLiteral("tvDatosValorComision"))->Visible(), c.commissionShown) << c.name;
        EXPECT_EQ(v->column(QStringLiteral("tvDatosTotalFac"))->Visible(), !c.commissionShown) << c.name;
        EXPECT_EQ(v->column(QStringLiteral("tvDatosNumeroNit"))->Caption(), QStringLiteral("Cliente")) << c.name;
        for (const char* field : {"SubTotal", "TotalIVA", "ValorComision", "comision", "Participa", "PartAcum"})
            EXPECT_FALSE(v->column(QLatin1String(field))->Options.Filtering) << c.name << " " << field;
        for (const char* field : {"NumeroNit", "NombreTerc", "NombreCiudad"})
            EXPECT_TRUE(v->column(QLatin1String(field))->Options.Filtering) << c.name << " " << field;
        v->Close();
        form->Close();
    }
}

TEST_F(SalesRankingTest, TheSalesByCustomerSendTheNamesOfWhatWasChosen)
{
    ReportLauncherForm* form = launcher("TfrmSalesReportVCli");
    ASSERT_TRUE(form);
    auto* bodegas = fd::find<CheckComboBox>(form, "edBodega");
    bodegas->setChecked(0, true);
    bodegas->setChecked(1, true);
    fd::find<CheckComboBox>(form, "cbTipoDoc")->setChecked(1, true);
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edAgenteId"), QStringLiteral("900")), QString());
    ASSERT_EQ(run(form, "acImprimir"), QStringList());
    const QVariantMap p = sent("TInventar.getInformeVentasxCliente");
    const QVariantMap expected{{"Bodegas", "3,12"},       {"NomBodegas", "B03 - CENTRAL,B12 - NORTE"},
                               {"TiposDoc", "'RC1'"},     {"NomTiposDoc", "RC1 - RECIBO"},
                               {"Prefijos", ""},          {"NomPrefijos", ""},
                               {"AgenteId", 44},          {"NomAgente", "VENDEDOR UNO"},
                               {"TerceroId", 0},          {"NomTercero", ""},
                               {"CiudadId", 0},           {"NomCiudad", ""}};
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(p.value(it.key()).toString(), it.value().toString()) << it.key().toStdString();
}

} // namespace
