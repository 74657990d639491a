// The depreciation liquidations report (its periods named and latest first, summed per
// group or per asset) and the maintenance report in its two kinds, as the accountant
// runs them.
#include "assets/fixedassetreport/tests/FixedAssetReportFixture.h"

#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QLabel>

namespace fartest {
namespace {

const QString kLiquidaciones = QStringLiteral("TActivoFijo.getLiquidacionesImpr");

class LiquidationTest : public FixedAssetReportTest {
protected:
    void SetUp() override
    {
        FixedAssetReportTest::SetUp();
        periodos({{202501}, {202503}, {202502}});
        rows(QStringLiteral("getLiquidacionesImpr"),
             {"PeriodoId:I", "CodigoAct:S20", "NombreAct", "CodigoGrp:S8", "NombreGrp", "DeprMes:C", "ValorAct:C",
              "DeprMesNif:C", "ValorActNif:C", "CuentaDepId:S20", "CuentaDepNifId:S20"},
             {{202503, "AF-003", "ESCRITORIO", "MUE", "MUEBLES", 10000, 900000, 9000, 910000, "5160.15", "5160.16"},
              {202503, "AF-001", "PORTATIL", "ECO", "EQUIPO DE COMPUTO", 58333, 2300000, 72916, 2250000, "5160.25", "5160.26"},
              {202503, "AF-002", "IMPRESORA", "ECO", "EQUIPO DE COMPUTO", 20000, 400000, 25000, 380000, "5160.25", "5160.26"}});
    }

    void periodos(const QList<QVariantList>& ids)
    {
        reply(QStringLiteral("TActivoFijo.getPeriodosLiq"), Reply().table("result", {"PeriodoId:I"}, ids).json());
    }

    static QStringList items(ImageComboBox* box)
    {
        QStringList out;
        for (int i = 0; i < box->Items().Count(); ++i)
            out << box->itemText(i);
        return out;
    }
};

TEST_F(LiquidationTest, ThePeriodsAreNamedByMonthAndListedLatestFirst)
{
    ReportLauncherForm* form = launcher(QStringLiteral("TfrmFixedAssetReportLiqV"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Informe de Depreciciones de de Activos Fijos"));
    EXPECT_EQ(form->pcInforme->tabText(0), QStringLiteral(" Depreciciones de Activos Fijos "));
    EXPECT_EQ(calls(QStringLiteral("TActivoFijo.getPeriodosLiq")).size(), 1);
    for (const char* name : {"cbPeriodoIni", "cbPeriodoFin"}) {
        auto* box = fd::find<ImageComboBox>(form, name);
        EXPECT_EQ(items(box), (QStringList{"MARZO DE 2025", "FEBRERO DE 2025", "ENERO DE 2025"})) << name;
        EXPECT_EQ(box->ItemIndex(), 0) << name;
        EXPECT_EQ(box->editValue().toInt(), 202503) << name;
    }
    EXPECT_FALSE(fd::find<CheckBox>(form, "cbResumido")->Checked());
    EXPECT_EQ(form->FocusCtl(), fd::find<QWidget>(form, "dbGrupo"));
    for (const char* label : {"lbGrupo", "lbActivo"})
        EXPECT_TRUE(fd::find<QLabel>(form, label)->text().isEmpty()) << label;
}

TEST_F(LiquidationTest, EachPeriodIsNamedAfterItsMonthOrKeepsItsNumber)
{
    periodos({{202409}, {202401}, {202312}, {202313}, {202400}});
    ReportLauncherForm* form = launcher(QStringLiteral("TfrmFixedAssetReportLiqV"));
    ASSERT_TRUE(form);
    EXPECT_EQ(items(fd::find<ImageComboBox>(form, "cbPeriodoIni")),
              (QStringList{"SEPTIEMBRE DE 2024", "ENERO DE 2024", "202400", "202313", "DICIEMBRE DE 2023"}));
}

TEST_F(LiquidationTest, SummedPerGroupOrPerAssetChoosesTheDesignTheOrderAndTheColumns)
{
    const struct {
        bool resumido;
        const char* sent;
        const char* design;
        QStringList order;
        bool assetShown;
    } cases[] = {
        {true, "S", "LQGFIXEDASSETREPORT", {"EQUIPO DE COMPUTO", "EQUIPO DE COMPUTO", "MUEBLES"}, false},
        {false, "N", "LQFIXEDASSETREPORT", {"EQUIPO DE COMPUTO|IMPRESORA", "EQUIPO DE COMPUTO|PORTATIL", "MUEBLES|ESCRITORIO"},
         true},
    };
    for (const auto& c : cases) {
        ReportLauncherForm* form = launcher(QStringLiteral("TfrmFixedAssetReportLiqV"));
        ASSERT_TRUE(form);
        fd::find<ImageComboBox>(form, "cbPeriodoIni")->setItemIndex(2);
        fd::find<CheckBox>(form, "cbResumido")->setChecked(c.resumido);
        ASSERT_EQ(runAction(form, "acDatos"), QStringList());
        EXPECT_EQ(sentParam(kLiquidaciones, "Resumido").toString(), QLatin1String(c.sent));
        EXPECT_EQ(sentParam(kLiquidaciones, "PeriodoIni").toInt(), 202501);
        EXPECT_EQ(sentParam(kLiquidaciones, "PeriodoFin").toInt(), 202503);
        EXPECT_EQ(sentParam(kLiquidaciones, "GrupoActId").toInt(), 0);
        EXPECT_EQ(sentParam(kLiquidaciones, "ActivoId").toInt(), 0);
        // "Vista de Datos" loads the design first.
        EXPECT_EQ(form->dmPrint->frInforme->designTemplate().name, QLatin1String(c.design));
        const QStringList fields = c.resumido ? QStringList{"NombreGrp"} : QStringList{"NombreGrp", "NombreAct"};
        EXPECT_EQ(rowsOf(form->tbInforme(), fields), c.order);
        const fd::TestShell::Request* opened = request(QStringLiteral("TfrmFixedAssetReportLiqD"));
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->library, QStringLiteral("FIXEDASSETREPORTLIQ"));
        EXPECT_EQ(opened->params, (QStringList{"Informe", QStringLiteral("Resumido=") + QLatin1String(c.sent)}));
        ReportResultGridForm* v = view(QStringLiteral("TfrmFixedAssetReportLiqD"));
        ASSERT_TRUE(v);
        EXPECT_EQ(v->Caption(), QStringLiteral("Liquidaciones de Activos Fijos"));
        EXPECT_EQ(v->column(QStringLiteral("CodigoAct"))->Visible(), c.assetShown);
        EXPECT_EQ(v->column(QStringLiteral("NombreAct"))->Visible(), c.assetShown);
        GridView* grid = v->gvDatos();
        EXPECT_EQ(grid->footerText(v->column(QStringLiteral("DeprMes"))), QStringLiteral("88,333.00"));
        EXPECT_EQ(grid->footerText(v->column(QStringLiteral("ValorActNif"))), QStringLiteral("3,540,000.00"));
        EXPECT_EQ(v->spec().excelName, QStringLiteral("Liq_Activos_Fijos"));
        // Printing takes the same design.
        ui.entries.clear();
        ASSERT_EQ(runAction(form, "acPreliminar"), QStringList());
        ASSERT_EQ(ui.entries.size(), 1u);
        EXPECT_EQ(ui.entries.front().design, QLatin1String(c.design));
        delete form;
    }
}

TEST_F(LiquidationTest, WithoutPeriodsARunIsRefusedBeforeAnyRequest)
{
    periodos({});
    ReportLauncherForm* form = launcher(QStringLiteral("TfrmFixedAssetReportLiqV"));
    ASSERT_TRUE(form);
    EXPECT_EQ(fd::find<ImageComboBox>(form, "cbPeriodoIni")->Items().Count(), 0);
    const int before = int(server.requests().size());
    for (const char* tag : {"acImprimir", "acDatos"})
        EXPECT_EQ(runAction(form, tag), QStringList{"No existen periodos de liquidación"}) << tag;
    EXPECT_TRUE(sentMethods(before).isEmpty()) << s(sentMethods(before).join(' '));
    EXPECT_TRUE(ui.entries.empty());
}

TEST_F(LiquidationTest, AServerErrorReadingThePeriodsKeepsTheFormClosed)
{
    server.on(QStringLiteral("TActivoFijo.getPeriodosLiq"), StandInReply::exception(QStringLiteral("Sin periodos")));
    try {
        open(QStringLiteral("TfrmFixedAssetReportLiqV"));
        ADD_FAILURE() << "the form opened";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Server Error: Sin periodos"));
    }
}

// ---------------------------------------------------------------- maintenance

class MaintenanceTest : public FixedAssetReportTest {
protected:
    void SetUp() override
    {
        FixedAssetReportTest::SetUp();
        const QStringList cols{"CodigoAct:S20", "NombreAct", "FechaSig:D", "FechaPrxMnt:D", "FechaMnt:D", "Descripcion",
                               "Estado:S2"};
        const QList<QVariantList> data{{"AF-002", "SILLA", QDateTime(QDate(2025, 4, 1), QTime()),
                                        QDateTime(QDate(2025, 4, 2), QTime()), QDateTime(QDate(2025, 3, 3), QTime()),
                                        "AJUSTE", "CE"},
                                       {"AF-001", "PORTATIL", QDateTime(QDate(2025, 6, 1), QTime()),
                                        QDateTime(QDate(2025, 6, 2), QTime()), QDateTime(QDate(2025, 3, 5), QTime()),
                                        "LIMPIEZA", "AC"}};
        rows(QStringLiteral("getMantoActivosImpr"), cols, data);
        rows(QStringLiteral("getProxMantoActivosImpr"), cols, data);
    }
};

TEST_F(MaintenanceTest, TheMenuLineChoosesTheKindItsCallDesignAndView)
{
    const struct {
        QStringList lines;
        const char* vista;
        const char* caption;
        const char* method;
        const char* design;
        bool proximos;
    } cases[] = {
        {{"Informe=prox"}, "PROX", "Informe de Próximos Mantenimientos", "getProxMantoActivosImpr", "FIXEDASSETREPORTPRO", true},
        {{}, "MAN", "Informe de Mantenimientos Realizados", "getMantoActivosImpr", "FIXEDASSETREPORTMAN", false},
        {{"Informe=otro"}, "OTRO", "Informe de Mantenimientos Realizados", "getMantoActivosImpr", "FIXEDASSETREPORTMAN",
         false},
    };
    for (const auto& c : cases) {
        const QString label = c.lines.join(',');
        ReportLauncherForm* form = launcher(QStringLiteral("TfrmFixedAssetReportManV"), c.lines);
        ASSERT_TRUE(form);
        EXPECT_EQ(form->Caption(), QString::fromUtf8(c.caption)) << s(label);
        EXPECT_EQ(form->FocusCtl(), fd::find<QWidget>(form, "dbGrupo"));
        const int before = int(server.requests().size());
        ASSERT_EQ(runAction(form, "acDatos"), QStringList()) << s(label);
        EXPECT_TRUE(sentMethods(before).contains(QStringLiteral("TActivoFijo.") + QLatin1String(c.method))) << s(label);
        EXPECT_EQ(form->dmPrint->frInforme->designTemplate().name, QLatin1String(c.design)) << s(label);
        EXPECT_EQ(rowsOf(form->tbInforme(), {"NombreAct"}), (QStringList{"PORTATIL", "SILLA"}));
        const fd::TestShell::Request* opened = request(QStringLiteral("TfrmFixedAssetReportManD"));
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->library, QStringLiteral("FIXEDASSETREPORTMAN"));
        EXPECT_EQ(opened->params, (QStringList{"Informe", QStringLiteral("Vista=") + QLatin1String(c.vista)}));
        ReportResultGridForm* v = view(QStringLiteral("TfrmFixedAssetReportManD"));
        ASSERT_TRUE(v);
        EXPECT_EQ(v->Caption(), QString::fromUtf8(c.caption)) << s(label);
        GridColumn* siguiente = v->column(QStringLiteral("tvDatosFechaSig"));
        GridColumn* ultimo = v->column(QStringLiteral("tvDatosFechaMnt"));
        EXPECT_EQ(siguiente->Visible(), c.proximos) << s(label);
        EXPECT_EQ(v->column(QStringLiteral("tvDatosDescripcion"))->Visible(), !c.proximos) << s(label);
        EXPECT_EQ(ultimo->Caption(), c.proximos ? QStringLiteral("Último Mantenimiento") : QStringLiteral("Mantenimiento"));
        GridView* grid = v->gvDatos();
        if (c.proximos) {
            EXPECT_EQ(siguiente->FieldName(), QStringLiteral("FechaPrxMnt"));
            EXPECT_EQ(grid->cellText(0, siguiente), QStringLiteral("02/06/2025"));
        }
        EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, 1), ultimo), dm->getStyle(QStringLiteral("StateSU")));
        EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, 0), ultimo), nullptr);
        EXPECT_EQ(v->spec().excelName, QStringLiteral("Mantenimientos"));
        delete form;
    }
}

TEST_F(MaintenanceTest, TheRecordCarriesTheFiveLookUpsAndTheDates)
{
    ReportLauncherForm* form = launcher(QStringLiteral("TfrmFixedAssetReportManV"));
    ASSERT_TRUE(form);
    for (const char* label : {"lbActivo", "lbGrupo", "lbDependencia", "lbResponsable", "lbProyectoId"})
        EXPECT_TRUE(fd::find<QLabel>(form, label)->text().isEmpty()) << label;
    const struct {
        const char* box;
        const char* code;
    } typed[] = {{"dbGrupo", "ECO"}, {"dbCarpetaId", "ADM"}, {"dbResponsableId", "52100200"},
                 {"edProyectoId", "01.01"}, {"dbActivo", "AF-001"}};
    for (const auto& t : typed)
        ASSERT_EQ(typeAndLeave(form, QLatin1String(t.box), QLatin1String(t.code)), QString()) << t.box;
    ASSERT_EQ(runAction(form, "acImprimir"), QStringList());
    const QString metodo = QStringLiteral("TActivoFijo.getMantoActivosImpr");
    const struct {
        const char* field;
        QVariant value;
    } expected[] = {{"GrupoActId", 3},       {"CarpetaId", 8},          {"ResponsableId", 40},
                    {"ProyectoId", 17},      {"ActivoId", 11},          {"CodigoProy", "01.01"},
                    {"NombreProy", "GERENCIA"}, {"FechaIni", 1740787200}, {"FechaFin", 1741996800}};
    for (const auto& e : expected)
        EXPECT_EQ(sentParam(metodo, QLatin1String(e.field)).toString(), e.value.toString()) << e.field;
    EXPECT_EQ(ui.entries.back().kind, report::RecordingReportUi::Kind::Print);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("FIXEDASSETREPORTMAN"));
}

} // namespace
} // namespace fartest
