// The margin report against the stand-in, as a sales manager runs it: the opening
// loads and lists, the profit of each row as it loads, the grouping lists and their
// descriptions in the filter record, the sort, each kind's call, design and data view,
// and the look-ups of its filters.
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"
#include "platform/widgets/SmallEditors.h"
#include "testing/moduletest/ReportFixture.h"

#include <QFileInfo>
#include <QLabel>
#include <QToolBar>

namespace {

using moduletest::Reply;
namespace fd = formdriver;

Currency money(const char* AText)
{
    return Currency::fromText(AText);
}

class MarginReportTest : public moduletest::ReportFixture {
protected:
    MarginReportTest() : ReportFixture(QStringLiteral("MARGINREPORT.BPL")) {}

    void SetUp() override
    {
        ReportFixture::SetUp();
        reply("TInventar.getBodegasTipoDocs",
              Reply().table("Bodegas", {"BodegaId:I", "CodigoBod", "NombreBod"}, {{3, "B03", "CENTRAL"}, {12, "B12", "NORTE"}}).json());
        reply("TContable.getPrefijosTiposDocXUsu",
              Reply()
                  .table("result", {"PrefijoId:I", "CodigoPre", "NombrePre"}, {{5, "PV", "PUNTO DE VENTA"}, {6, "EL", "ELECTRONICA"}})
                  .table("TiposDoc", {"TipoDocId", "NombreTDoc"}, {{"FV", "FACTURA"}, {"FE", "FACTURA ELECTRONICA"}})
                  .json());
        reply("TInventar.getParamsEmpresa",
              Reply()
                  .table("result", {"EmpresaId:I", "CodClasif1", "CodClasif2", "CodClasif3", "CodClasif4", "CodClasif5"},
                         {{1, "LINEA", "", "TALLA", "COLOR", ""}})
                  .json());
        reply("TConsole.getParamsEmpresa",
              Reply()
                  .table("result", {"EmpresaId:I", "NombreEmp", "CodClasif1", "CodClasif2", "CodClasif3", "CodClasif4"},
                         {{1, "DROGUERIA DEMO", "ZONA", "CANAL", "", ""}})
                  .json());
        reply("TInventar.getGrupoProdXCod", Reply().table("result", {"GrupoId:I", "NombreGrp"}, {}).json());
        server.on(QStringLiteral("TInventar.getGrupoProdXCod"), {{QStringLiteral("CodigoGrp"), QStringLiteral("02")}},
                  StandInReply::object(Reply().table("result", {"GrupoId:I", "NombreGrp"}, {{2, "ASEO"}}).json()));
        reply("TInventar.getInformeVentasFact",
              result({"TipoDocId", "Documento:I", "FechaDoc", "NombreTerc", "NombreTercAg", "Estado", "SubTotal:C", "CostoMov:C",
                      "TotalIVA:C", "TotalFac:C", "TotalDes:C"},
                     {{"FV", 1, "2026-12-01", "ALFA", "VENDEDOR", "", 1000.0, 750.0, 190.0, 1190.0, 0.0},
                      {"FV", 2, "2026-12-02", "BETA", "VENDEDOR", "", 300.0, 100.0, 57.0, 357.0, 0.0},
                      {"FV", 3, "2026-12-03", "ALFA", "VENDEDOR", "", 0.0, 0.0, 0.0, 0.0, 0.0},
                      {"FV", 4, "2026-12-04", "ALFA", "VENDEDOR", "", -80.0, 0.0, 0.0, -80.0, 0.0},
                      {"FV", 5, "2026-12-05", "BETA", "VENDEDOR", "", 0.0, 50.0, 0.0, 0.0, 0.0},
                      {"DV", 6, "2026-12-06", "BETA", "VENDEDOR", "", -200.0, -150.0, -38.0, -238.0, 0.0},
                      {"FV", 7, "2026-12-07", "ALFA", "VENDEDOR", "AN", 500.0, 400.0, 95.0, 595.0, 10.0}}));
        reply("TInventar.getInformeVtaProducto",
              result({"CodigoProd", "NombreProd", "GrupoId", "CodigoGrp", "NombreGrp", "CodigoClas3", "Cantidad:C", "SubTotal:C",
                      "CostoMov:C"},
                     {{"P2", "JABON", 2, "02", "ASEO", "T1", 4.0, 400.0, 300.0},
                      {"P1", "ARROZ", 1, "01", "GRANOS", "T2", 2.0, 100.0, 60.0}}));
    }

    static QByteArray result(const QStringList& AFields, const QList<QVariantList>& ARows)
    {
        return Reply()
            .table("result", AFields, ARows)
            .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "DROGUERIA DEMO"}})
            .json();
    }
    ReportLauncherForm* launcher() { return ReportFixture::launcher("TfrmMarginReportView"); }
    QVariantMap sent(const char* AMethod = "TInventar.getInformeVentasFact")
    {
        const QList<StandInRequest> runs = calls(QLatin1String(AMethod));
        if (runs.isEmpty())
            return {};
        return fd::tableRows(runs.last().param(QStringLiteral("Params"))).value(0);
    }
    static QStringList items(ImageComboBox* box)
    {
        QStringList out;
        for (int i = 0; i < box->Items().Count(); ++i)
            out << box->Items()[i].Description;
        return out;
    }
    static void choose(QObject* form, const char* box, int index) { fd::find<ImageComboBox>(form, box)->setItemIndex(index); }
    static QString typeIn(QObject* form, const char* AEditor, const char* AText)
    {
        activateParentPages(fd::find<QWidget>(form, AEditor));
        return typeAndLeave(form, QLatin1String(AEditor), QString::fromUtf8(AText));
    }
};

TEST_F(MarginReportTest, OpeningLoadsTheListsPrefixesAndClassifications)
{
    const int before = int(server.requests().size());
    ReportLauncherForm* form = launcher();
    ASSERT_TRUE(form);
    QStringList loads;
    for (const QString& m : sentMethods(before))
        if (!m.contains(QLatin1String("Permisos")) && !m.contains(QLatin1String("Opciones")))
            loads << m;
    EXPECT_EQ(loads, (QStringList{"TInventar.getBodegasTipoDocs", "TContable.getPrefijosTiposDocXUsu",
                                  "TInventar.getParamsEmpresa", "TConsole.getParamsEmpresa"}));
    EXPECT_TRUE(lastParams(QStringLiteral("TInventar.getBodegasTipoDocs")).isEmpty());
    EXPECT_EQ(form->Caption(), QStringLiteral("Margen de Utilidad"));
    EXPECT_EQ(form->tsInforme->Caption(), QStringLiteral("  Margen de Utilidad"));
    auto* prefijos = fd::find<CheckComboBox>(form, "edPrefijos");
    ASSERT_EQ(prefijos->ItemCount(), 2);
    EXPECT_EQ(prefijos->itemText(0), QStringLiteral("PV - PUNTO DE VENTA"));
    EXPECT_EQ(prefijos->ItemTag(1), 6);
    EXPECT_EQ(fd::find<CheckComboBox>(form, "cbTipoDoc")->itemText(1), QStringLiteral("FE - FACTURA ELECTRONICA"));
    EXPECT_EQ(fd::find<TabSheet>(form, "tsFiltrosFacturas")->Caption(), QStringLiteral("  Filtros Facturas"));
    EXPECT_EQ(fd::find<QLabel>(form, "ttCodigoTerClasF2")->text(), QStringLiteral("CANAL &Final :"));
    EXPECT_TRUE(fd::find<QWidget>(form, "edClasiTerIni3")->isHidden());
    EXPECT_TRUE(fd::find<QWidget>(form, "edClasiIni2")->isHidden());
    EXPECT_FALSE(fd::find<QWidget>(form, "edClasiIni3")->isHidden());
    // Products group by their group or the classifications 1 to 3 the company names.
    EXPECT_EQ(items(fd::find<ImageComboBox>(form, "cbAgrupaP1")), (QStringList{"Sin Agrupar", "Grupo Productos", "LINEA", "TALLA"}));
    EXPECT_EQ(items(fd::find<ImageComboBox>(form, "cbAgrupa1")),
              (QStringList{"Sin Agrupar", "Vendedor", "Facturador", "Cliente", "Bodega", "Tipo de Factura"}));
    choose(form, "cbAgrupa1", 3);
    EXPECT_EQ(items(fd::find<ImageComboBox>(form, "cbAgrupa2")),
              (QStringList{"Sin Agrupar", "Vendedor", "Facturador", "Bodega", "Tipo de Factura"}));
}

TEST_F(MarginReportTest, AListTheOpeningReplyLacksStaysEmptyInsteadOfShowingTheListBefore)
{
    const QStringList kPrefijo{"PrefijoId:I", "CodigoPre", "NombrePre"};
    const QList<QVariantList> prefijos{{5, "PV", "PUNTO DE VENTA"}, {6, "EL", "ELECTRONICA"}};
    struct Case {
        const char* lacking;
        Reply reply;
        int prefixes, types;
    };
    const Case cases[] = {
        {"result", Reply().table("TiposDoc", {"TipoDocId", "NombreTDoc"}, {{"FV", "FACTURA"}}), 0, 1},
        {"TiposDoc", Reply().table("result", kPrefijo, prefijos), 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lacking);
        reply("TContable.getPrefijosTiposDocXUsu", c.reply.json());
        ReportLauncherForm* form = launcher();
        ASSERT_TRUE(form);
        EXPECT_EQ(fd::find<CheckComboBox>(form, "edPrefijos")->ItemCount(), c.prefixes);
        EXPECT_EQ(fd::find<CheckComboBox>(form, "cbTipoDoc")->ItemCount(), c.types);
        form->Close();
    }
}

TEST_F(MarginReportTest, EachRowGetsItsProfitAndPercentageAsItLoads)
{
    ReportLauncherForm* form = launcher();
    ASSERT_TRUE(form);
    ASSERT_EQ(runReport(form, "acImprimir"), QStringList());
    TClientDataSet* t = form->tbInforme();
    struct Case {
        int documento;
        const char* utilidad;
        const char* porcUtil;   // nullptr: left empty
    };
    const Case cases[] = {
        {1, "250", "25"},         {2, "200", "66.6667"}, {3, "0", "100"},   {4, "-80", "100"},
        {5, "-50", nullptr},      {6, "-50", nullptr},   {7, "0", "0"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(t->Locate(QStringLiteral("Documento"), c.documento)) << c.documento;
        EXPECT_EQ(t->FieldByName("Utilidad")->AsCurrency(), money(c.utilidad)) << c.documento;
        if (c.porcUtil)
            EXPECT_EQ(t->FieldByName("PorcUtil")->AsCurrency(), money(c.porcUtil)) << c.documento;
        else
            EXPECT_TRUE(t->FieldByName("PorcUtil")->IsNull()) << c.documento;
    }
    // The voided invoice counts nothing.
    ASSERT_TRUE(t->Locate(QStringLiteral("Documento"), 7));
    for (const char* f : {"SubTotal", "TotalIVA", "TotalFac", "TotalDes", "CostoMov"})
        EXPECT_EQ(t->FieldByName(QLatin1String(f))->AsCurrency(), Currency()) << f;
    // Rows of a table without Estado are never zeroed.
    fd::find<ImageComboBox>(form, "cbInforme")->setItemIndex(1);
    ASSERT_EQ(runReport(form, "acImprimir"), QStringList());
    ASSERT_TRUE(t->Locate(QStringLiteral("CodigoProd"), QStringLiteral("P2")));
    EXPECT_EQ(t->FieldByName("Cantidad")->AsCurrency(), money("4"));
    EXPECT_EQ(t->FieldByName("PorcUtil")->AsCurrency(), money("25"));
}

TEST_F(MarginReportTest, TheFilterRecordCarriesTheListsWithTheirNamesAndTheGroupings)
{
    ReportLauncherForm* form = launcher();
    ASSERT_TRUE(form);
    fd::find<CheckComboBox>(form, "edBodega")->setChecked(1, true);
    fd::find<CheckComboBox>(form, "edPrefijos")->setChecked(0, true);
    fd::find<CheckComboBox>(form, "edPrefijos")->setChecked(1, true);
    fd::find<CheckComboBox>(form, "cbTipoDoc")->setChecked(0, true);
    EXPECT_EQ(typeIn(form, "edGrupoFin", "02"), QString());
    choose(form, "cbAgrupa1", 1);   // Vendedor
    ASSERT_EQ(runReport(form, "acImprimir"), QStringList());
    const QVariantMap p = sent();
    const QVariantMap expected{
        {"Bodegas", "12"},
        {"NomBodegas", "B12 - NORTE"},
        {"Prefijos", "5,6"},
        {"NomPrefijos", "PV - PUNTO DE VENTA,EL - ELECTRONICA"},
        {"TiposDoc", "'FV'"},
        {"NomTiposDoc", "FV - FACTURA"},
        {"GrupoIni", ""},
        {"GrupoFin", "02ZZZZZZ"},
        {"NombreGrpI", ""},
        {"NombreGrpF", "ASEO"},
        {"Grupo1", "NombreTercAg"},
        {"Condicion1", "Informe.\"AgenteId\""},
        {"TituloGrp1", "[Informe.\"NumeroNitAg\"] - [Informe.\"NombreTercAg\"]"},
        {"Grupo2", ""},
        {"AgrupadoPor1", "Vendedor"},
        {"AgrupadoPor2", "Sin Agrupar"},
        {"NomTercero", ""},
    };
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(p.value(it.key()).toString(), it.value().toString()) << it.key().toStdString();
    EXPECT_EQ(fd::tableFields(calls(QStringLiteral("TInventar.getInformeVentasFact")).last().param(QStringLiteral("Params"))).size(),
              53);
    // The product report still says the invoice page's groupings; its own classification
    // grouping is titled by the classification's name, code and the code's name.
    fd::find<ImageComboBox>(form, "cbInforme")->setItemIndex(1);
    choose(form, "cbAgrupaP1", 3);   // TALLA
    ASSERT_EQ(runReport(form, "acImprimir"), QStringList());
    const QVariantMap q = sent("TInventar.getInformeVtaProducto");
    EXPECT_EQ(q.value("AgrupadoPor1").toString(), QStringLiteral("Vendedor"));
    EXPECT_EQ(q.value("Grupo1").toString(), QStringLiteral("CodigoClas3"));
    EXPECT_EQ(q.value("TituloGrp1").toString(),
              QStringLiteral("[Informe.\"CodClasif3\"] - [Informe.\"CodigoAlt3\"] - [Informe.\"NombreClas3\"]"));
    EXPECT_TRUE(q.value("Grupo2").isNull());
}

TEST_F(MarginReportTest, RowsAreSortedByTheGroupingsThenTheDocumentOrTheProduct)
{
    struct Case {
        const char* name;
        bool products;
        const char* box;
        int index;
        const char* order;
    };
    const Case cases[] = {
        {"invoices ungrouped", false, nullptr, 0, "FechaDoc;TipoDocId;Documento;"},
        {"invoices by type", false, "cbAgrupa1", 5, "TipoDocId;FechaDoc;Documento;"},
        {"products ungrouped", true, nullptr, 0, "CodigoProd;"},
        {"products by group", true, "cbAgrupaP1", 1, "GrupoId;CodigoProd;"},
    };
    for (const Case& c : cases) {
        ReportLauncherForm* form = launcher();
        ASSERT_TRUE(form) << c.name;
        if (c.products)
            choose(form, "cbInforme", 1);
        if (c.box)
            choose(form, c.box, c.index);
        ASSERT_EQ(runReport(form, "acImprimir"), QStringList()) << c.name;
        EXPECT_EQ(form->tbInforme()->IndexFieldNames(), QLatin1String(c.order)) << c.name;
        form->Close();
        fd::processEvents();
    }
}

TEST_F(MarginReportTest, EachKindAsksItsMethodPrintsItsDesignAndOpensItsView)
{
    struct Case {
        const char* name;
        bool products;
        const char* method;
        const char* design;
        const char* view;
        const char* caption;
        const char* sum;
        const char* total;
        int rows;
        bool barJoinsTheShell;   // else the tool bar stays on the view
    };
    const Case cases[] = {
        {"invoices", false, "TInventar.getInformeVentasFact", "MARGINREPORTFACT", "TfrmMarginReportData",
         " Margen de Utilidad", "tvDatosCostoMov", "750.00", 7, false},
        {"products", true, "TInventar.getInformeVtaProducto", "MARGINREPORTPROD", "TfrmMarginReportDPro",
         "Margen de Utilidad", "tvDatosUtilidad", "140.00", 2, true},
    };
    for (const Case& c : cases) {
        ReportLauncherForm* form = launcher();
        ASSERT_TRUE(form) << c.name;
        if (c.products)
            choose(form, "cbInforme", 1);
        ui.entries.clear();
        ASSERT_EQ(runReport(form, "acImprime"), QStringList()) << c.name;
        ASSERT_EQ(ui.entries.size(), 1u) << c.name;
        EXPECT_EQ(ui.entries.back().design, QLatin1String(c.design)) << c.name;
        EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Informe", "Empresa", "Params"})) << c.name;
        EXPECT_EQ(calls(QLatin1String(c.method)).last().paramNames(), QStringList{"Params"}) << c.name;
        ASSERT_EQ(runReport(form, "acDatos"), QStringList()) << c.name;
        const fd::TestShell::Request* opened = request(QLatin1String(c.view));
        ASSERT_TRUE(opened) << c.name;
        EXPECT_EQ(opened->library, QStringLiteral("MARGINREPORT.BPL"));
        EXPECT_TRUE(opened->sameForm);
        auto* v = qobject_cast<ReportResultGridForm*>(opened->form.data());
        ASSERT_TRUE(v) << c.name;
        EXPECT_EQ(v->Caption(), QLatin1String(c.caption));
        EXPECT_EQ(v->gvDatos()->recordCount(), c.rows) << c.name;
        EXPECT_EQ(v->gvDatos()->footerText(v->column(QLatin1String(c.sum))), QLatin1String(c.total)) << c.name;
        EXPECT_EQ(v->tbMenu->windowTitle(), QStringLiteral("Informe Ventas"));
        EXPECT_EQ(v->Menus().contains(static_cast<QToolBar*>(v->tbMenu)), c.barJoinsTheShell) << c.name;
        EXPECT_EQ(v->tbMenu->parentWidget(), v) << c.name;
        form->Close();
        fd::processEvents();
    }
}

// The rights of a program are asked once per session: one set of rights per case.
struct DesignCase {
    const char* rights;   // what the module's own program answers
    bool designs;
};

class MarginReportDesign : public MarginReportTest, public ::testing::WithParamInterface<DesignCase> {};

TEST_P(MarginReportDesign, TheDesignerNeedsTheDesignRightOfTheModule)
{
    const DesignCase& c = GetParam();
    // Any other program grants no design: the right must be the module's.
    permisos(QStringLiteral("RUN=S"));
    server.on(QStringLiteral("TConsole.getPermisosPrg"), {{QStringLiteral("CodigoProg"), QStringLiteral("MARGINREPORT.BPL")}},
              StandInReply::value(QLatin1String(c.rights)));
    ReportLauncherForm* form = launcher();
    ASSERT_TRUE(form);
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("MARGINREPORT.BPL"))) << programsAsked().join(',').toStdString();
    EXPECT_EQ(action(form, "acDiseno")->isEnabled(), c.designs);
    ui.entries.clear();
    EXPECT_EQ(runReport(form, "acDiseno"), QStringList());
    const bool designed = !ui.entries.empty() && ui.entries.back().kind == report::RecordingReportUi::Kind::Design;
    EXPECT_EQ(designed, c.designs);
    // The report itself prints either way.
    ui.entries.clear();
    EXPECT_EQ(runReport(form, "acImprime"), QStringList());
    EXPECT_EQ(ui.entries.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Rights, MarginReportDesign,
                         ::testing::Values(DesignCase{"RUN=S,DSG=S", true}, DesignCase{"RUN=S,DSG=N", false},
                                           DesignCase{"RUN=S", false}));

TEST_F(MarginReportTest, AnUnknownGroupIsSentAsTypedAndMissingDatesStopTheRun)
{
    ReportLauncherForm* form = launcher();
    ASSERT_TRUE(form);
    EXPECT_EQ(typeIn(form, "edGrupoIni", "G9"), QString());
    EXPECT_EQ(fd::find<QLabel>(form, "lbGrupoIni")->text(), QString());
    EXPECT_EQ(typeIn(form, "edGrupoFin", "02"), QString());
    EXPECT_EQ(fd::find<QLabel>(form, "lbGrupoFin")->text(), QStringLiteral("ASEO"));
    EXPECT_EQ(fd::find<QLabel>(form, "lbGrupoIni")->text(), QString());
    fd::find<DateEdit>(form, "edFechaFin")->clear();
    const int before = int(server.requests().size());
    EXPECT_EQ(runReport(form, "acImprimir"), QStringList{"No se ha especificado la Fecha Final"});
    EXPECT_FALSE(sentMethods(before).contains(QStringLiteral("TInventar.getInformeVentasFact")));
}

} // namespace
