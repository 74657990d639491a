// The monthly sales report against the stand-in, as a store manager runs it: the
// company's classification captions, the filter record (warehouse, group and
// classification ranges, grouping), each row's value and total sales, the sort of a
// grouped run, the print and the data view with its month columns.
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"
#include "testing/moduletest/ReportFixture.h"

#include <QLabel>

namespace {

using moduletest::Reply;
namespace fd = formdriver;

Currency money(const char* AText)
{
    return Currency::fromText(AText);
}

class MonthlySalesReportTest : public moduletest::ReportFixture {
protected:
    MonthlySalesReportTest() : ReportFixture(QStringLiteral("MONTHLYSALESREPORT.BPL")) {}

    void SetUp() override
    {
        ReportFixture::SetUp();
        reply("TInventar.getParamsEmpresa",
              Reply()
                  .table("result", {"EmpresaId:I", "CodClasif1", "CodClasif2", "CodClasif3"}, {{1, "LINEA", "", "MARCA"}})
                  .json());
        reply("TInventar.getBodegaXCod", Reply().table("result", {"BodegaId:I", "NombreBod"}, {}).json());
        server.on(QStringLiteral("TInventar.getBodegaXCod"), {{QStringLiteral("CodigoBod"), QStringLiteral("B03")}},
                  StandInReply::object(Reply().table("result", {"BodegaId:I", "NombreBod"}, {{3, "CENTRAL"}}).json()));
        reply("TInventar.getClasificaProdXCodigo",
              Reply().table("result", {"CodigoClas", "NombreClas"}, {{"L1", "LINEA UNO"}}).json());
        reply("TInventar.getInformeExitVenxMes",
              Reply()
                  .table("result",
                         {"CodigoBod", "CodigoProd", "NombreProd", "CodigoGrp", "NombreGrp", "Cantidad:C", "CostoProm:C",
                          "ventas0:C", "ventas1:C", "ventas2:C", "ventas3:C", "ventas4:C", "ventas5:C"},
                         {{"B03", "P2", "ZAPATO", "02", "CALZADO", 3.0, 2500.5, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0},
                          {"B03", "P1", "ARROZ", "01", "GRANOS", 10.0, 100.0, 7.0, 0.0, 0.0, 0.0, 0.0, 0.0}})
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "DROGUERIA DEMO"}})
                  .table("salidas", {"CodigoProd", "Cantidad:C"}, {{"P1", 7.0}})
                  .table("entradas", {"CodigoProd", "Cantidad:C"}, {{"P1", 17.0}, {"P2", 3.0}})
                  .json());
    }
    ReportLauncherForm* launcher() { return ReportFixture::launcher("TfrmMonthlySalesReportView"); }
    QVariantMap sent()
    {
        const QList<StandInRequest> runs = calls(QStringLiteral("TInventar.getInformeExitVenxMes"));
        return runs.isEmpty() ? QVariantMap() : fd::tableRows(runs.last().param(QStringLiteral("Params"))).value(0);
    }
};

TEST_F(MonthlySalesReportTest, OpeningNamesTheCompanysClassificationsAndFocusesTheWarehouse)
{
    ReportLauncherForm* form = launcher();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Ventas por Mes"));
    EXPECT_EQ(form->tsInforme->Caption(), QStringLiteral(" Ventas por Mes"));
    EXPECT_EQ(fd::find<QLabel>(form, "ttCodigoClasI1")->text(), QStringLiteral("LINEA I&nicial :"));
    EXPECT_EQ(fd::find<QLabel>(form, "ttCodigoClasF3")->text(), QStringLiteral("MARCA &Final :"));
    EXPECT_TRUE(fd::find<QWidget>(form, "edClasiIni2")->isHidden());
    EXPECT_TRUE(fd::find<QWidget>(form, "edClasiFin2")->isHidden());
    EXPECT_FALSE(fd::find<QWidget>(form, "edClasiFin3")->isHidden());
    EXPECT_EQ(fd::find<QLabel>(form, "lbBodegaId")->text(), QString());
    EXPECT_TRUE(fd::find<CheckBox>(form, "cbBodega")->Checked());
    EXPECT_EQ(form->FocusCtl(), fd::find<QWidget>(form, "edBodegaId"));
    EXPECT_FALSE(form->findChild<QWidget*>(QStringLiteral("edFechaIni")));
}

// "Modificar Diseño Informe" needs "DSG" on the module's library; without it the entry
// is off and runs nothing.
TEST_F(MonthlySalesReportTest, WithoutTheDesignRightTheDesignEntryDoesNothing)
{
    server.on(QStringLiteral("TConsole.getPermisosPrg"),
        {{QStringLiteral("CodigoProg"), QStringLiteral("MONTHLYSALESREPORT.BPL")}},
        StandInReply::value(QStringLiteral("RUN=S,DSG=N")));
    ReportLauncherForm* form = launcher();
    ASSERT_TRUE(form);
    EXPECT_FALSE(action(form, "acDiseno")->isEnabled());
    ui.entries.clear();
    run(form, "acDiseno");
    EXPECT_TRUE(ui.entries.empty());
    EXPECT_TRUE(calls(QStringLiteral("TInventar.getInformeExitVenxMes")).isEmpty());
}

TEST_F(MonthlySalesReportTest, TheFilterRecordCarriesTheWarehouseRangesAndGrouping)
{
    ReportLauncherForm* form = launcher();
    ASSERT_TRUE(form);
    // No warehouse: all of them.
    ASSERT_EQ(runReport(form, "acImprimir"), QStringList());
    QVariantMap p = sent();
    EXPECT_EQ(p.value("BodegaId").toInt(), 0);
    EXPECT_EQ(p.value("NombreBod").toString(), QString());
    EXPECT_EQ(p.value("IndSaldo").toString(), QStringLiteral("N"));
    EXPECT_EQ(p.value("Bodega").toString(), QStringLiteral("S"));
    EXPECT_EQ(p.value("OrdGrup").toString(), QStringLiteral("N"));
    EXPECT_EQ(p.value("GrupoFin").toString(), QStringLiteral("ZZZZZZ"));
    EXPECT_TRUE(p.value("Grupo1").isNull());
    EXPECT_TRUE(p.value("Detalle").isNull());
    EXPECT_TRUE(p.value("FechaCorte").isNull());
    EXPECT_EQ(form->tbInforme()->IndexFieldNames(), QString());
    EXPECT_EQ(form->dataset(QStringLiteral("tbsalidas"))->RecordCount(), 1);
    EXPECT_EQ(form->dataset(QStringLiteral("tbentradas"))->RecordCount(), 2);

    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edBodegaId"), QStringLiteral("B99")),
              QStringLiteral("El código de bodega especificado no es una bodega válida"));
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edBodegaId"), QStringLiteral("B03")), QString());
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edClasiIni1"), QStringLiteral("L1")), QString());
    EXPECT_TRUE(lastParams(QStringLiteral("TInventar.getClasificaProdXCodigo")).contains(QStringLiteral("CodClasif=1")));
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edClasiIni3"), QStringLiteral("L1")), QString());
    EXPECT_TRUE(lastParams(QStringLiteral("TInventar.getClasificaProdXCodigo")).contains(QStringLiteral("CodClasif=3")));
    fd::find<CheckBox>(form, "cbBodega")->setChecked(false);
    fd::find<ImageComboBox>(form, "cbAgrupa1")->setItemIndex(1);
    ASSERT_EQ(runReport(form, "acImprimir"), QStringList());
    p = sent();
    const QVariantMap expected{
        {"BodegaId", 3},
        {"NombreBod", "CENTRAL"},
        {"Bodega", "N"},
        {"CodClaIni1", "L1"},
        {"CodClaFin1", "L1ZZZZZZ"},
        {"CodClaIni3", "L1"},
        {"CodClaFin2", "ZZZZZZ"},
        {"Grupo1", "GrupoId"},
        {"Condicion1", "Informe.\"CodigoGrp\""},
        {"TituloGrp1", "[Informe.\"CodigoGrp\"] - [Informe.\"NombreGrp\"]"},
        {"OrdGrup", "S"},
    };
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(p.value(it.key()).toString(), it.value().toString()) << it.key().toStdString();
    EXPECT_EQ(form->tbInforme()->IndexFieldNames(), QStringLiteral("CodigoGrp;NombreProd"));
    EXPECT_EQ(form->FocusCtl(), fd::find<QWidget>(form, "edBodegaId"));
}

TEST_F(MonthlySalesReportTest, EachRowIsValuedAndItsSalesTotalled)
{
    ReportLauncherForm* form = launcher();
    ASSERT_TRUE(form);
    ui.entries.clear();
    ASSERT_EQ(runReport(form, "acImprime"), QStringList());
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("MONTHLYSALESREPORTPROD"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Informe", "Empresa", "Params"}));
    TClientDataSet* t = form->tbInforme();
    ASSERT_TRUE(t->Locate(QStringLiteral("CodigoProd"), QStringLiteral("P2")));
    EXPECT_EQ(t->FieldByName("ValorTotal")->AsCurrency(), money("7501.5"));
    EXPECT_EQ(t->FieldByName("ventastotal")->AsCurrency(), money("21"));
    // Sales only in the current month.
    ASSERT_TRUE(t->Locate(QStringLiteral("CodigoProd"), QStringLiteral("P1")));
    EXPECT_EQ(t->FieldByName("ventastotal")->AsCurrency(), money("7"));
}

TEST_F(MonthlySalesReportTest, TheDataViewShowsTheMonthsOldestFirstAndTheWarehouseWhenAsked)
{
    ReportLauncherForm* form = launcher();
    ASSERT_TRUE(form);
    ASSERT_EQ(runReport(form, "acDatos"), QStringList());
    const fd::TestShell::Request* opened = request(QStringLiteral("TfrmMonthlySalesReportData"));
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->library, QStringLiteral("MONTHLYSALESREPORT.BPL"));
    auto* v = qobject_cast<ReportResultGridForm*>(opened->form.data());
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Caption(), QStringLiteral("Informe de Existencias"));
    EXPECT_EQ(v->object(QStringLiteral("Params")), form->tbParams());
    EXPECT_EQ(v->column("tvDatosVentasmes1")->FieldName(), QStringLiteral("ventas5"));
    EXPECT_EQ(v->column("tvDatosVentasmes5")->FieldName(), QStringLiteral("ventas1"));
    EXPECT_EQ(v->column("tvDatosVentasmes0")->Caption(), QStringLiteral("Mes Actual"));
    EXPECT_TRUE(v->column("tvDatosCodigoBod")->Visible());
    EXPECT_FALSE(v->column("tvDatosDetalle")->Visible());
    EXPECT_EQ(v->gvDatos()->footerText(v->column("tvDatosCantidad")), QStringLiteral("13.00"));
    form->Close();
    fd::processEvents();

    form = launcher();
    ASSERT_TRUE(form);
    fd::find<CheckBox>(form, "cbBodega")->setChecked(false);
    ASSERT_EQ(runReport(form, "acDatos"), QStringList());
    v = qobject_cast<ReportResultGridForm*>(request(QStringLiteral("TfrmMonthlySalesReportData"))->form.data());
    ASSERT_TRUE(v);
    EXPECT_FALSE(v->column("tvDatosCodigoBod")->Visible());
}

} // namespace
