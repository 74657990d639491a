// The purchase report against the stand-in, as a purchasing clerk runs it: the opening
// loads and lists, the filter tabs and classification captions, the grouping lists of
// each kind chained, the filter record, the row adjustments while the result loads, the
// sort, each kind's call, design and data view, the look-ups and the refused runs.
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"
#include "testing/moduletest/ReportFixture.h"

#include <QFileInfo>
#include <QLabel>

namespace {

using moduletest::Reply;
namespace fd = formdriver;

Currency money(const char* AText)
{
    return Currency::fromText(AText);
}

class PurchaseReportTest : public moduletest::ReportFixture {
protected:
    PurchaseReportTest() : ReportFixture(QStringLiteral("PURCHASEREPORT.BPL")) {}

    void SetUp() override
    {
        ReportFixture::SetUp();
        reply("TInventar.getBodegasTipoDocs",
              Reply()
                  .table("Bodegas", {"BodegaId:I", "CodigoBod", "NombreBod"},
                         {{3, "B03", "CENTRAL"}, {12, "B12", "NORTE"}, {15, "B15", "SUR"}})
                  .table("TiposDoc", {"TipoDocId", "NombreTDoc"}, {{"FC", "FACTURA COMPRA"}, {"FE", "FACTURA ELECTRONICA"}})
                  .json());
        reply("TInventar.getParamsEmpresa",
              Reply()
                  .table("result", {"EmpresaId:I", "CodClasif1", "CodClasif2", "CodClasif3", "CodClasif4", "CodClasif5"},
                         {{1, "LINEA", "MARCA", "", "", "TALLA"}})
                  .json());
        reply("TConsole.getParamsEmpresa",
              Reply()
                  .table("result", {"EmpresaId:I", "NombreEmp", "CodClasif1", "CodClasif2", "CodClasif3", "CodClasif4"},
                         {{1, "DROGUERIA DEMO", "ZONA", "", "", ""}})
                  .json());
        reply("TContable.getTerceroXNit", Reply().table("result", {"TerceroId:I", "NombreTerc"}, {}).json());
        server.on(QStringLiteral("TContable.getTerceroXNit"), {{QStringLiteral("NumeroNit"), QStringLiteral("800")}},
                  StandInReply::object(Reply().table("result", {"TerceroId:I", "NombreTerc"}, {{44, "PROVEEDOR UNO"}}).json()));
        reply("TContable.getProyectoXCodigo", Reply().table("result", {"ProyectoId:I", "NombreProy"}, {{8, "COMPRAS"}}).json());
        reply("TInventar.getGrupoProdXCod", Reply().table("result", {"GrupoId:I", "NombreGrp"}, {}).json());
        server.on(QStringLiteral("TInventar.getGrupoProdXCod"), {{QStringLiteral("CodigoGrp"), QStringLiteral("01")}},
                  StandInReply::object(Reply().table("result", {"GrupoId:I", "NombreGrp"}, {{1, "DROGAS"}}).json()));
        reply("TInventar.getClasificaProdXCodigo",
              Reply().table("result", {"CodigoClas", "NombreClas"}, {{"Z1", "ZONA UNO"}}).json());
        invoices({{"FC", 2, "2026-12-02", "ZETA", "B03", "", "FC", 900.0, 171.0, 1071.0, 0.0, 30.0, 20.0, 5.0, 5.0},
                  {"DC", 1, "2026-12-03", "ALFA", "B12", "", "DC", 100.0, 19.0, 119.0, 10.0, 4.0, 2.0, 1.0, 1.0},
                  {"FC", 1, "2026-12-01", "ALFA", "B03", "AN", "DC", 300.0, 57.0, 357.0, 3.0, 0.0, 0.0, 0.0, 0.0}});
        reply("TInventar.getInformeComprasProd",
              result({"CodigoProd", "NombreProd", "FechaDoc", "TipoDocId", "Documento:I", "NombreTerc", "CodigoGrp",
                      "CodigoClas2", "Estado", "Alcance", "Cantidad:C", "SubTotal:C", "TotalIVA:C", "TotalFac:C", "TotalDes:C"},
                     {{"P2", "PAPEL", "2026-12-01", "FC", 1, "ALFA", "G1", "M1", "", "FC", 2.0, 50.0, 9.5, 59.5, 0.0},
                      {"P1", "LAPIZ", "2026-12-02", "DC", 2, "ZETA", "G1", "M1", "", "DC", 3.0, 60.0, 11.4, 71.4, 0.0},
                      {"P1", "LAPIZ", "2026-12-02", "FC", 3, "ZETA", "G2", "M2", "AN", "FC", 4.0, 80.0, 15.2, 95.2, 0.0}}));
    }

    static QByteArray result(const QStringList& AFields, const QList<QVariantList>& ARows)
    {
        return Reply()
            .table("result", AFields, ARows)
            .table("TiposIva", {"TarifaIva:C", "BaseIva:C"}, {{19.0, 900.0}})
            .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "DROGUERIA DEMO"}})
            .json();
    }
    void invoices(const QList<QVariantList>& ARows)
    {
        reply("TInventar.getInformeComprasFact",
              result({"TipoDocId", "Documento:I", "FechaDoc", "NombreTerc", "CodigoBod", "Estado", "Alcance", "SubTotal:C",
                      "TotalIVA:C", "TotalFac:C", "TotalDes:C", "TotalRet:C", "VlrRetRta:C", "VlrRetIva:C", "VlrRetIca:C"},
                     ARows));
    }

    ReportLauncherForm* launcher() { return ReportFixture::launcher("TfrmPurchaseReportView"); }
    // Typed on its own tab, brought forward as the user does.
    static QString typeIn(QObject* form, const char* AEditor, const char* AText)
    {
        activateParentPages(fd::find<QWidget>(form, AEditor));
        return typeAndLeave(form, QLatin1String(AEditor), QString::fromUtf8(AText));
    }
    QVariantMap sent(const char* AMethod = "TInventar.getInformeComprasFact")
    {
        const QList<StandInRequest> runs = calls(QLatin1String(AMethod));
        if (runs.isEmpty())
            return {};
        const QList<QVariantMap> records = fd::tableRows(runs.last().param(QStringLiteral("Params")));
        EXPECT_EQ(records.size(), 1);
        return records.value(0);
    }
    static QStringList items(ImageComboBox* box)
    {
        QStringList out;
        for (int i = 0; i < box->Items().Count(); ++i)
            out << box->Items()[i].Description;
        return out;
    }
    static void choose(QObject* form, const char* box, int index) { fd::find<ImageComboBox>(form, box)->setItemIndex(index); }
    static void products(QObject* form) { choose(form, "cbInforme", 1); }
    ReportResultGridForm* view(const char* AClass)
    {
        const fd::TestShell::Request* r = request(QLatin1String(AClass));
        return r ? qobject_cast<ReportResultGridForm*>(r->form.data()) : nullptr;
    }
};

TEST_F(PurchaseReportTest, OpeningLoadsTheListsAndTheCompanysClassifications)
{
    const int before = int(server.requests().size());
    ReportLauncherForm* form = launcher();
    ASSERT_TRUE(form);
    QStringList loads;
    for (const QString& m : sentMethods(before))
        if (m.contains(QLatin1String("getParamsEmpresa")) || m.contains(QLatin1String("getBodegasTipoDocs")))
            loads << m;
    EXPECT_EQ(loads, (QStringList{"TInventar.getBodegasTipoDocs", "TInventar.getParamsEmpresa", "TConsole.getParamsEmpresa"}));
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.getBodegasTipoDocs")), QStringList{"Tipo=FC"});
    EXPECT_EQ(form->Caption(), QStringLiteral("Informe de Compras"));
    EXPECT_EQ(form->tsInforme->Caption(), QStringLiteral(" Informe de Compras "));
    auto* bodegas = fd::find<CheckComboBox>(form, "edBodega");
    ASSERT_EQ(bodegas->ItemCount(), 3);
    EXPECT_EQ(bodegas->itemText(1), QStringLiteral("B12 - NORTE"));
    EXPECT_EQ(bodegas->ItemTag(1), 12);
    EXPECT_EQ(bodegas->ItemShortText(1), QStringLiteral("B12")) << "a checked warehouse shows its code in the box";
    EXPECT_EQ(fd::find<CheckComboBox>(form, "cbTipoDoc")->itemText(0), QStringLiteral("FC - FACTURA COMPRA"));
    EXPECT_EQ(fd::find<CheckComboBox>(form, "cbTipoDoc")->ItemShortText(0), QStringLiteral("FC"));
    const QDate today = naive::today().date();
    EXPECT_EQ(fd::find<DateEdit>(form, "edFechaIni")->Date(), naive::dateTime(QDate(today.year(), today.month(), 1)));
    EXPECT_EQ(fd::find<DateEdit>(form, "edFechaFin")->Date(), naive::dateTime(today));
    // The filters stand on their tabs; only the classifications the company names show.
    EXPECT_EQ(fd::find<TabSheet>(form, "tsFiltrosCompras")->Caption(), QStringLiteral("  Filtros Compras "));
    EXPECT_TRUE(fd::find<TabSheet>(form, "tsFiltrosDetalle")->isAncestorOf(fd::find<QWidget>(form, "edGrupoIni")));
    EXPECT_EQ(fd::find<QLabel>(form, "ttCodigoTerClasI1")->text(), QStringLiteral("ZONA I&nicial :"));
    EXPECT_EQ(fd::find<QLabel>(form, "ttCodigoTerClasF1")->text(), QStringLiteral("ZONA &Final :"));
    EXPECT_TRUE(fd::find<QWidget>(form, "edClasiTerIni2")->isHidden());
    EXPECT_EQ(fd::find<QLabel>(form, "ttCodigoClasI2")->text(), QStringLiteral("MARCA I&nicial :"));
    EXPECT_TRUE(fd::find<QWidget>(form, "edClasiIni3")->isHidden());
    EXPECT_TRUE(fd::find<QWidget>(form, "edClasiFin3")->isHidden());
    // The product groupings: the company's classifications 1, 2 and 5, no third.
    EXPECT_EQ(items(fd::find<ImageComboBox>(form, "cbAgrupaP1")),
              (QStringList{"Sin Agrupar", "Proveedor", "Grupo Productos", "Centro de Costo", "LINEA", "MARCA", "TALLA"}));
    // The report kind shows its page of groupings.
    auto* pages = fd::find<PageControl>(form, "pcAgrupa");
    EXPECT_EQ(pages->ActivePage()->objectName(), QStringLiteral("tsFactura"));
    products(form);
    EXPECT_EQ(pages->ActivePage()->objectName(), QStringLiteral("tsDetalle"));
}

// A reply without the document types offers none: never the warehouses read just before.
TEST_F(PurchaseReportTest, AReplyWithoutDocumentTypesOffersNone)
{
    reply("TInventar.getBodegasTipoDocs",
          Reply().table("Bodegas", {"BodegaId:I", "CodigoBod", "NombreBod"}, {{3, "B03", "CENTRAL"}}).json());
    ReportLauncherForm* form = launcher();
    ASSERT_TRUE(form);
    EXPECT_EQ(fd::find<CheckComboBox>(form, "edBodega")->ItemCount(), 1);
    EXPECT_EQ(fd::find<CheckComboBox>(form, "cbTipoDoc")->ItemCount(), 0);
}

TEST_F(PurchaseReportTest, EachGroupingLevelOffersWhatTheOneBeforeLeaves)
{
    ReportLauncherForm* form = launcher();
    ASSERT_TRUE(form);
    auto* second = fd::find<ImageComboBox>(form, "cbAgrupa2");
    EXPECT_FALSE(second->isEnabled());
    choose(form, "cbAgrupa1", 2);   // Proveedor
    EXPECT_TRUE(second->isEnabled());
    EXPECT_EQ(items(second), (QStringList{"Sin Agrupar", "Capturado por", "Bodega", "Tipo de Factura", "Centro de Costos"}));
    second->setItemIndex(2);
    choose(form, "cbAgrupa1", 0);
    EXPECT_FALSE(second->isEnabled());
    EXPECT_EQ(second->ItemIndex(), 0);
    products(form);
    choose(form, "cbAgrupaP1", 4);   // LINEA
    choose(form, "cbAgrupaP2", 1);   // Proveedor
    auto* third = fd::find<ImageComboBox>(form, "cbAgrupaP3");
    EXPECT_TRUE(third->isEnabled());
    EXPECT_EQ(items(third), (QStringList{"Sin Agrupar", "Grupo Productos", "Centro de Costo", "MARCA", "TALLA"}));
    choose(form, "cbAgrupaP1", 0);
    EXPECT_FALSE(fd::find<ImageComboBox>(form, "cbAgrupaP2")->isEnabled());
    EXPECT_FALSE(third->isEnabled());
}

TEST_F(PurchaseReportTest, TheFilterRecordCarriesTheListsRangesLookUpsAndGroupings)
{
    ReportLauncherForm* form = launcher();
    ASSERT_TRUE(form);
    auto* bodegas = fd::find<CheckComboBox>(form, "edBodega");
    bodegas->setChecked(0, true);
    bodegas->setChecked(1, true);
    auto* types = fd::find<CheckComboBox>(form, "cbTipoDoc");
    types->setChecked(0, true);
    types->setChecked(1, true);
    EXPECT_EQ(typeIn(form, "edTerceroId", "800"), QString());
    EXPECT_EQ(typeIn(form, "edProyectoId", "1.01"), QString());
    EXPECT_EQ(typeIn(form, "edGrupoIni", "01"), QString());
    EXPECT_EQ(typeIn(form, "edClasiTerIni1", "Z1"), QString());
    EXPECT_EQ(typeIn(form, "edClasiIni2", "M1"), QString());
    choose(form, "cbAgrupa1", 3);   // Bodega
    choose(form, "cbAgrupa2", 2);   // Proveedor
    ASSERT_EQ(runReport(form, "acImprimir"), QStringList());
    const QVariantMap p = sent();
    const QVariantMap expected{
        {"Bodegas", "3,12"},
        {"TiposDoc", "'FC','FE'"},
        {"TerceroId", 44},
        {"AgenteId", 0},
        {"ProyectoId", 8},
        {"NombreProy", "COMPRAS"},
        {"CodigoProy", "1.01"},
        {"GrupoIni", "01"},
        {"GrupoFin", "01ZZZZZZ"},
        {"NombreGrpI", "DROGAS"},
        {"NombreGrpF", ""},
        {"CodClaTerIni1", "Z1"},
        {"CodClaTerFin1", "Z1ZZZZZZ"},
        {"CodClaTerFin2", "ZZZZZZ"},
        {"CodClaIni2", "M1"},
        {"CodClaFin2", "M1ZZZZZZ"},
        {"CodigoProdIni", ""},
        {"CodigoProdFin", "ZZZZZZ"},
        {"Grupo1", "CodigoBod"},
        {"Condicion1", "Informe.\"CodigoBod\""},
        {"TituloGrp1", "[Informe.\"CodigoBod\"] - [Informe.\"NombreBod\"]"},
        {"Grupo2", "NombreTerc"},
        {"Condicion2", "Informe.\"TerceroId\""},
        {"TituloGrp2", "[Informe.\"NumeroNit\"] - [Informe.\"NombreTerc\"]"},
    };
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(p.value(it.key()).toString(), it.value().toString()) << it.key().toStdString();
    EXPECT_TRUE(p.value("Grupo3").isNull());
    EXPECT_EQ(fd::tableFields(calls(QStringLiteral("TInventar.getInformeComprasFact")).last().param(QStringLiteral("Params"))).size(),
              47);

    // Product lines: the levels chosen, a classification titled by its name and code.
    products(form);
    choose(form, "cbAgrupaP1", 5);   // MARCA
    ASSERT_EQ(runReport(form, "acImprimir"), QStringList());
    const QVariantMap q = sent("TInventar.getInformeComprasProd");
    EXPECT_EQ(q.value("Grupo1").toString(), QStringLiteral("CodigoClas2"));
    EXPECT_EQ(q.value("Condicion1").toString(), QStringLiteral("Informe.\"CodigoClas2\""));
    EXPECT_EQ(q.value("TituloGrp1").toString(), QStringLiteral("[Informe.\"CodClasif2\"] - [Informe.\"CodigoClas2\"]"));
    EXPECT_TRUE(q.value("Grupo2").isNull());
}

TEST_F(PurchaseReportTest, RowsAreSortedByTheGroupingsOfTheirKind)
{
    reply("TInventar.getInformeComprasFact",
          result({"TipoDocId", "Documento:I", "FechaDoc", "NombreTerc", "CodigoBod", "SubTotal:C"},
                 {{"FC", 1, "2026-12-01", "ALFA", "B03", 10.0}}));
    reply("TInventar.getInformeComprasProd",
          result({"CodigoProd", "FechaDoc", "TipoDocId", "Documento:I", "NombreTerc", "CodigoGrp", "CodigoProy",
                  "CodigoClas1", "Cantidad:C", "SubTotal:C"},
                 {{"P1", "2026-12-01", "FC", 1, "ALFA", "G1", "1.01", "L1", 1.0, 10.0}}));
    struct Case {
        const char* name;
        bool products;
        QList<std::pair<const char*, int>> choices;
        const char* order;
    };
    const QList<Case> cases{
        {"invoices ungrouped", false, {}, "FechaDoc;TipoDocId;Documento"},
        {"invoices by warehouse and supplier", false, {{"cbAgrupa1", 3}, {"cbAgrupa2", 2}}, "CodigoBod;FechaDoc"},
        {"product lines ungrouped", true, {}, "CodigoProd;FechaDoc;TipoDocId;Documento"},
        {"product lines by supplier and group", true, {{"cbAgrupaP1", 1}, {"cbAgrupaP2", 1}}, "NombreTerc;CodigoGrp;CodigoProd"},
        {"product lines by three levels", true, {{"cbAgrupaP1", 4}, {"cbAgrupaP2", 3}, {"cbAgrupaP3", 2}},
         "CodigoClas1;CodigoProy;CodigoGrp;CodigoProd"},
    };
    for (const Case& c : cases) {
        ReportLauncherForm* form = launcher();
        ASSERT_TRUE(form) << c.name;
        if (c.products)
            products(form);
        for (const auto& [box, index] : c.choices)
            choose(form, box, index);
        ASSERT_EQ(runReport(form, "acImprimir"), QStringList()) << c.name;
        EXPECT_EQ(form->tbInforme()->IndexFieldNames(), QLatin1String(c.order)) << c.name;
        form->Close();
        fd::processEvents();
    }
}

TEST_F(PurchaseReportTest, VoidedRowsCountNothingAndReturnsCountAgainstThePurchases)
{
    ReportLauncherForm* form = launcher();
    ASSERT_TRUE(form);
    ASSERT_EQ(runReport(form, "acImprimir"), QStringList());
    TClientDataSet* t = form->tbInforme();
    ASSERT_EQ(t->RecordCount(), 3);
    // By date: the voided return, the invoice, the return.
    t->First();
    for (const char* f : {"SubTotal", "TotalIVA", "TotalFac", "TotalDes"})
        EXPECT_EQ(t->FieldByName(QLatin1String(f))->AsCurrency(), Currency()) << f;
    t->Next();
    EXPECT_EQ(t->FieldByName("SubTotal")->AsCurrency(), money("900"));
    EXPECT_EQ(t->FieldByName("TotalRet")->AsCurrency(), money("30"));
    t->Next();
    const std::pair<const char*, const char*> negated[] = {{"SubTotal", "-100"}, {"TotalIVA", "-19"}, {"TotalFac", "-119"},
                                                            {"TotalDes", "-10"},  {"TotalRet", "-4"},  {"VlrRetRta", "-2"},
                                                            {"VlrRetIva", "-1"},  {"VlrRetIca", "-1"}};
    for (const auto& [field, value] : negated)
        EXPECT_EQ(t->FieldByName(QLatin1String(field))->AsCurrency(), money(value)) << field;

    // A table without retentions loads as well; the product lines' quantity goes with them.
    invoices({});
    reply("TInventar.getInformeComprasFact",
          result({"TipoDocId", "Documento:I", "FechaDoc", "Estado", "Alcance", "SubTotal:C", "TotalIVA:C", "TotalFac:C",
                  "TotalDes:C"},
                 {{"DC", 1, "2026-12-03", "", "DC", 100.0, 19.0, 119.0, 0.0}}));
    ASSERT_EQ(runReport(form, "acImprimir"), QStringList());
    EXPECT_EQ(t->FieldByName("SubTotal")->AsCurrency(), money("-100"));
    products(form);
    ASSERT_EQ(runReport(form, "acImprimir"), QStringList());
    ASSERT_TRUE(t->Locate(QStringLiteral("Documento"), 2));
    EXPECT_EQ(t->FieldByName("Cantidad")->AsCurrency(), money("-3"));
    ASSERT_TRUE(t->Locate(QStringLiteral("Documento"), 3));
    EXPECT_EQ(t->FieldByName("Cantidad")->AsCurrency(), Currency());
}

TEST_F(PurchaseReportTest, TypedCodesAreCheckedAndRefusedWithTheirTexts)
{
    ReportLauncherForm* form = launcher();
    ASSERT_TRUE(form);
    EXPECT_EQ(typeIn(form, "edTerceroId", "123"),
              QStringLiteral("El Número de Identificación especificado no es válido"));
    EXPECT_EQ(fd::find<LookupComboBox>(form, "edTerceroId")->Tag(), 0);
    EXPECT_EQ(typeIn(form, "edTerceroId", ""), QString());
    const int before = int(server.requests().size());
    EXPECT_EQ(typeIn(form, "edProyectoId", "100"),
              QStringLiteral("Solo se permite movimientos con proyectos Auxiliares.El proyecto especificado no permite "
                             "captura de registros"));
    EXPECT_FALSE(sentMethods(before).contains(QStringLiteral("TContable.getProyectoXCodigo")));
    EXPECT_EQ(typeIn(form, "edGrupoFin", "G9"),
              QStringLiteral("El producto especificado no es válido"));
    EXPECT_EQ(typeIn(form, "edGrupoFin", "01"), QString());
    EXPECT_EQ(fd::find<QLabel>(form, "lbGrupoFin")->text(), QStringLiteral("DROGAS"));
    EXPECT_EQ(fd::find<QLabel>(form, "lbGrupoIni")->text(), QString());
    // The classification look-up asks the supplier classes by pair.
    EXPECT_EQ(typeIn(form, "edClasiTerFin1", "Z1"), QString());
    EXPECT_TRUE(lastParams(QStringLiteral("TInventar.getClasificaProdXCodigo")).contains(QStringLiteral("CodClasif=11")));
}

TEST_F(PurchaseReportTest, EachKindAsksItsMethodPrintsItsDesignAndOpensItsView)
{
    struct Case {
        const char* name;
        bool products;
        const char* method;
        const char* design;
        const char* view;
        const char* excel;
    };
    const Case cases[] = {
        {"invoices", false, "TInventar.getInformeComprasFact", "PURCHASEREPORTFACT", "TfrmPurchaseReportData",
         "Listado_Ventas_1.xlsx"},
        {"product lines", true, "TInventar.getInformeComprasProd", "PURCHASEREPORTPROD", "TfrmPurchaseReportDPro",
         "Listado_Ventas_Productos_1.xlsx"},
    };
    for (const Case& c : cases) {
        ReportLauncherForm* form = launcher();
        ASSERT_TRUE(form) << c.name;
        if (c.products)
            products(form);
        ui.entries.clear();
        ASSERT_EQ(runReport(form, "acImprime"), QStringList()) << c.name;
        ASSERT_EQ(ui.entries.size(), 1u) << c.name;
        EXPECT_EQ(ui.entries.back().design, QLatin1String(c.design)) << c.name;
        EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Informe", "Empresa", "Params", "TiposIva"})) << c.name;
        EXPECT_EQ(calls(QLatin1String(c.method)).last().paramNames(), QStringList{"Params"}) << c.name;
        EXPECT_EQ(form->dataset(QStringLiteral("tbTiposIva"))->RecordCount(), 1) << c.name;
        ASSERT_EQ(runReport(form, "acDatos"), QStringList()) << c.name;
        const fd::TestShell::Request* opened = request(QLatin1String(c.view));
        ASSERT_TRUE(opened) << c.name;
        EXPECT_EQ(opened->library, QStringLiteral("PURCHASEREPORT.BPL"));
        EXPECT_TRUE(opened->sameForm);
        ReportResultGridForm* v = view(c.view);
        ASSERT_TRUE(v) << c.name;
        EXPECT_EQ(v->Caption(), QStringLiteral("Informe de Compras"));
        EXPECT_EQ(v->tbInforme(), form->tbInforme());
        EXPECT_EQ(v->gvDatos()->recordCount(), 3) << c.name;
        EXPECT_EQ(QFileInfo(v->acExcelExecute()).fileName(), QLatin1String(c.excel)) << c.name;
        form->Close();
        fd::processEvents();
    }
}

TEST_F(PurchaseReportTest, TheViewsSumTheirMoneyColumns)
{
    ReportLauncherForm* form = launcher();
    ASSERT_TRUE(form);
    ASSERT_EQ(runReport(form, "acDatos"), QStringList());
    ReportResultGridForm* v = view("TfrmPurchaseReportData");
    ASSERT_TRUE(v);
    // 0 (voided) + 900 - 100 (the return).
    EXPECT_EQ(v->gvDatos()->footerText(v->column("tvDatosSubTotal")), QStringLiteral("800.00"));
    EXPECT_EQ(v->gvDatos()->footerText(v->column("tvDatosVlrRetRta")), QStringLiteral("18.00"));
    EXPECT_FALSE(v->column("tvDatosTipoDoc")->Visible());
    products(form);
    ASSERT_EQ(runReport(form, "acDatos"), QStringList());
    ReportResultGridForm* p = view("TfrmPurchaseReportDPro");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->gvDatos()->footerText(p->column("tvDatosCantidad")), QStringLiteral("-1.00"));
    EXPECT_EQ(p->column("tvDatosUnidadCPra")->Caption(), QStringLiteral("UM"));
}

TEST_F(PurchaseReportTest, RefusedRunsSendNothingAndTheDesignNeedsItsRight)
{
    server.on(QStringLiteral("TConsole.getPermisosPrg"), {{QStringLiteral("CodigoProg"), QStringLiteral("PURCHASEREPORT.BPL")}},
              StandInReply::value(QStringLiteral("RUN=S,DSG=N")));
    ReportLauncherForm* form = launcher();
    ASSERT_TRUE(form);
    EXPECT_FALSE(form->acDiseno->hasExecuteHandler());
    ui.entries.clear();
    fd::trigger(form, QStringLiteral("acDiseno"));
    EXPECT_TRUE(ui.entries.empty());
    fd::find<DateEdit>(form, "edFechaIni")->clear();
    const int before = int(server.requests().size());
    EXPECT_EQ(runReport(form, "acImprimir"), QStringList{"No se ha especificado la Fecha Inicial"});
    EXPECT_FALSE(sentMethods(before).contains(QStringLiteral("TInventar.getInformeComprasFact")));
    // A server error reaches the user; nothing is printed.
    fd::find<DateEdit>(form, "edFechaIni")->setDate(naive::today());
    server.on(QStringLiteral("TInventar.getInformeComprasFact"), StandInReply::exception(QStringLiteral("Sin conexión")));
    const QStringList shown = runReport(form, "acImprimir");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains(QStringLiteral("Sin conexión")));
    EXPECT_TRUE(ui.entries.empty());
}

} // namespace
