// The sales report against the stand-in, as a sales manager runs it: the opening loads
// and lists, the look-ups, the grouping lists chained, the filter record, the row rules
// while the result loads, the sort, each kind's call, design and data view, a failed
// run, and the data views (classification columns, totals, export) that follow a new
// run and outlive their form.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QAbstractItemModel>
#include <QPointer>

namespace {

using moduletest::Reply;
namespace fd = formdriver;

Currency money(const char* AText)
{
    return Currency::fromText(AText);
}

const QStringList kInvoiceFields{"TipoDocId", "Documento:I", "FechaDoc", "NombreTerc", "Estado", "Alcance",
                                 "SubTotal:C", "TotalDes:C", "TotalRet:C", "CostoMov:C", "Comision:C"};

class SalesReportTest : public moduletest::ModuleFixture {
protected:
    SalesReportTest() : ModuleFixture(QStringLiteral("SALESREPORT.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        sessionUser(7);
        permisos(QStringLiteral("RUN=S,DSG=S,CST=S"));
        report::ReportUi::setInstance(&ui);
        reply("TConsole.getParamsEmpresa",
              Reply()
                  .table("result", {"EmpresaId:I", "NombreEmp", "CodClasif1", "CodClasif2", "CodClasif3", "CodClasif4"},
                         {{1, "DROGUERIA DEMO", "ZONA", "", "", ""}})
                  .json());
        reply("TInventar.getBodegasTipoDocs",
              Reply()
                  .table("Bodegas", {"BodegaId:I", "CodigoBod", "NombreBod"},
                         {{3, "B03", "CENTRAL"}, {12, "B12", "NORTE"}, {15, "B15", "SUR"}})
                  .table("TiposDoc", {"TipoDocId"}, {})
                  .json());
        reply("TContable.getPrefijosTiposDocXUsu",
              Reply()
                  .table("result", {"PrefijoId:I", "CodigoPre", "NombrePre"}, {{5, "PV", "PUNTO DE VENTA"}})
                  .table("TiposDoc", {"TipoDocId", "NombreTDoc", "Alcance"},
                         {{"FV1", "FACTURA", "FV"}, {"RC1", "RECIBO", "RC"}, {"DV1", "DEVOLUCION", "DV"},
                          {"ND1", "NOTA DEBITO", "ND"}, {"CE", "EGRESO", "CE"}})
                  .json());
        inventoryCompany({"LINEA", "MARCA", "TALLA", "", ""});
        reply("TContable.getTerceroXNit", Reply().table("result", {"TerceroId:I", "NombreTerc"}, {}).json());
        server.on(QStringLiteral("TContable.getTerceroXNit"), {{QStringLiteral("NumeroNit"), QStringLiteral("900")}},
                  StandInReply::object(Reply().table("result", {"TerceroId:I", "NombreTerc"}, {{44, "CLIENTE UNO"}}).json()));
        reply("TContable.getProyectoXCodigo", Reply().table("result", {"ProyectoId:I", "NombreProy"}, {{8, "VENTAS"}}).json());
        reply("TInventar.getProductoXCodigo",
              Reply().table("result", {"ProductoId:I", "CodigoProd", "NombreProd"}, {{31, "A100", "ARROZ"}}).json());
        reply("TInventar.getGrupoProdXCod", Reply().table("result", {"GrupoId:I", "NombreGrp"}, {}).json());
        invoices({{"FV1", 2, "2026-12-02", "ZETA", "", "FV", 900.0, 100.0, 10.0, 400.0, 2.0},
                  {"DV1", 1, "2026-12-03", "ALFA", "", "DV", 0.0, 0.0, 5.0, 50.0, 2.0},
                  {"FV1", 1, "2026-12-01", "ALFA", "AN", "FV", 300.0, 0.0, 3.0, 70.0, 2.0}});
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        ModuleFixture::TearDown();
    }

    void inventoryCompany(const QStringList& ANames)
    {
        QVariantList row{1};
        for (const QString& n : ANames)
            row << n;
        reply("TInventar.getParamsEmpresa",
              Reply()
                  .table("result", {"EmpresaId:I", "CodClasif1", "CodClasif2", "CodClasif3", "CodClasif4", "CodClasif5"}, {row})
                  .json());
    }
    QByteArray result(const QStringList& AFields, const QList<QVariantList>& ARows)
    {
        return Reply()
            .table("result", AFields, ARows)
            .table("TiposIva", {"TarifaIva:C", "BaseIva:C"}, {{19.0, 850.0}})
            .table("Pagos", {"FormaPago", "Valor:C"}, {{"EFECTIVO", 900.0}})
            .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "DROGUERIA DEMO"}})
            .json();
    }
    void invoices(const QList<QVariantList>& ARows)
    {
        reply("TInventar.getInformeVentasFact", result(kInvoiceFields, ARows));
        reply("TInventar.getInformeVentasProd",
              result({"CodigoProd", "FechaDoc", "TipoDocId", "Documento:I", "CodigoProy", "ProyectoId:I", "Estado",
                      "Cantidad:C", "SubTotal:C", "NombreClas1", "NombreClas2", "NombreClas3"},
                     {{"P2", "2026-12-01", "FV1", 1, "01.01", 8, "", 2.0, 50.0, "L1", "M1", "T1"},
                      {"P1", "2026-12-02", "FV1", 2, "01.01", 8, "AN", 3.0, 60.0, "L1", "M1", "T1"}}));
        reply("TInventar.getInformeVentasHoras",
              result({"FechaDoc", "Hora", "Cantidad:C", "SubTotal:C", "TotalIVA:C", "TotalFac:C", "PorcentajeDia:C"},
                     {{"2026-12-01", "10", 3.0, 1000.0, 190.0, 1190.0, 40.0},
                      {"2026-12-01", "09", 5.0, 1500.0, 285.0, 1785.0, 60.0}}));
    }

    ReportLauncherForm* launcher(const QStringList& ALines = {})
    {
        auto* f = qobject_cast<ReportLauncherForm*>(open(QStringLiteral("TfrmSalesReportView"), ALines));
        EXPECT_TRUE(f) << messages.texts().join('\n').toStdString();
        return f;
    }
    QStringList run(ReportLauncherForm* form, const char* actionName)
    {
        messages.clear();
        fd::trigger(form, QString::fromLatin1(actionName));
        return messages.texts();
    }
    QVariantMap sent(const char* AMethod = "TInventar.getInformeVentasFact")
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
    static void choose(ReportLauncherForm* form, const char* box, int index)
    {
        fd::find<ImageComboBox>(form, box)->setItemIndex(index);
    }
    ReportResultGridForm* view(const char* AClass)
    {
        const fd::TestShell::Request* r = request(QLatin1String(AClass));
        return r ? qobject_cast<ReportResultGridForm*>(r->form.data()) : nullptr;
    }

    report::RecordingReportUi ui;
};

TEST_F(SalesReportTest, OpeningLoadsTheCompanyWarehousesPrefixesAndSalesDocumentTypesInOrder)
{
    const int before = int(server.requests().size());
    ReportLauncherForm* form = launcher();
    ASSERT_TRUE(form);
    QStringList loads;
    for (const QString& m : sentMethods(before))
        if (m.contains(QLatin1String("getParamsEmpresa")) || m.contains(QLatin1String("getBodegasTipoDocs")) ||
            m.contains(QLatin1String("getPrefijosTiposDocXUsu")))
            loads << m;
    EXPECT_EQ(loads, (QStringList{"TConsole.getParamsEmpresa", "TInventar.getBodegasTipoDocs",
                                  "TContable.getPrefijosTiposDocXUsu", "TInventar.getParamsEmpresa"}));
    EXPECT_EQ(form->Caption(), QStringLiteral("Informe de Ventas"));
    auto* types = fd::find<CheckComboBox>(form, "cbTipoDoc");
    ASSERT_EQ(types->ItemCount(), 3);
    EXPECT_EQ(types->itemText(0), QStringLiteral("FV1 - FACTURA"));
    EXPECT_EQ(types->itemText(2), QStringLiteral("ND1 - NOTA DEBITO"));
    EXPECT_EQ(fd::find<CheckComboBox>(form, "edPrefijos")->ItemTag(0), 5);
    // The dates: the first of the month to today (the same day on the 1st).
    const QDate today = naive::today().date();
    EXPECT_EQ(fd::find<DateEdit>(form, "edFechaIni")->Date(), naive::dateTime(QDate(today.year(), today.month(), 1)));
    EXPECT_EQ(fd::find<DateEdit>(form, "edFechaFin")->Date(), naive::dateTime(today));
    // The third party classifications the company names, on the second tab.
    EXPECT_EQ(fd::find<QLabel>(form, "ttCodigoTerClasI1")->text(), QStringLiteral("ZONA I&nicial :"));
    EXPECT_FALSE(fd::find<QWidget>(form, "edClasiTerIni1")->isHidden());
    EXPECT_TRUE(fd::find<QWidget>(form, "edClasiTerIni2")->isHidden());
    EXPECT_EQ(fd::find<TabSheet>(form, "tsOtrosFiltros")->Caption(), QStringLiteral(" Otros Filtros "));
    EXPECT_TRUE(fd::find<TabSheet>(form, "tsOtrosFiltros")->isAncestorOf(fd::find<QWidget>(form, "edProdIni")));
    // The invoice kind: its groupings, no summary, no product ranges.
    EXPECT_EQ(items(fd::find<ImageComboBox>(form, "cbAgrupaP1")),
              (QStringList{"Sin Agrupar", "Cliente", "Vendedor", "Grupo Productos", "Centro de Costo", "LINEA", "MARCA",
                           "TALLA"}));
    // Each kind's groupings stand on their own page of the notebook, which the kind shows.
    auto* pages = fd::find<PageControl>(form, "nbInforme");
    EXPECT_FALSE(pages->isHidden());
    EXPECT_EQ(fd::find<TabSheet>(form, "tsFactura")->Caption(), QStringLiteral("Factura"));
    EXPECT_EQ(fd::find<TabSheet>(form, "tsDetalle")->Caption(), QStringLiteral("Detalle"));
    EXPECT_TRUE(fd::find<TabSheet>(form, "tsFactura")->isAncestorOf(fd::find<QWidget>(form, "cbAgrupa2")));
    EXPECT_TRUE(fd::find<TabSheet>(form, "tsDetalle")->isAncestorOf(fd::find<QWidget>(form, "cbAgrupaP3")));
    EXPECT_EQ(pages->ActivePage()->objectName(), QStringLiteral("tsFactura"));
    EXPECT_TRUE(fd::find<QWidget>(form, "cbResumido")->isHidden());
    EXPECT_FALSE(fd::find<QWidget>(form, "edProdIni")->isEnabled());
    choose(form, "cbInforme", 1);
    EXPECT_FALSE(fd::find<QWidget>(form, "cbResumido")->isHidden());
    EXPECT_EQ(pages->ActivePage()->objectName(), QStringLiteral("tsDetalle"));
    EXPECT_TRUE(fd::find<QWidget>(form, "edProdIni")->isEnabled());
    choose(form, "cbInforme", 0);
    EXPECT_EQ(pages->ActivePage()->objectName(), QStringLiteral("tsFactura"));
}

TEST_F(SalesReportTest, TheSecondGroupingOffersWhatTheFirstLeavesAndFollowsSinAgrupar)
{
    ReportLauncherForm* form = launcher();
    ASSERT_TRUE(form);
    auto* second = fd::find<ImageComboBox>(form, "cbAgrupa2");
    EXPECT_FALSE(second->isEnabled());
    choose(form, "cbAgrupa1", 1);   // Vendedor
    EXPECT_TRUE(second->isEnabled());
    EXPECT_FALSE(items(second).contains(QStringLiteral("Vendedor")));
    EXPECT_EQ(items(second).size(), 6);
    second->setItemIndex(2);
    choose(form, "cbAgrupa1", 0);
    EXPECT_FALSE(second->isEnabled());
    EXPECT_EQ(second->ItemIndex(), 0);
    // The product chain runs to its third list.
    choose(form, "cbInforme", 1);
    choose(form, "cbAgrupaP1", 5);   // LINEA
    choose(form, "cbAgrupaP2", 1);   // Cliente
    auto* third = fd::find<ImageComboBox>(form, "cbAgrupaP3");
    EXPECT_TRUE(third->isEnabled());
    EXPECT_EQ(items(third), (QStringList{"Sin Agrupar", "Vendedor", "Grupo Productos", "Centro de Costo", "MARCA", "TALLA"}));
}

TEST_F(SalesReportTest, TheFilterRecordCarriesTheListsLookUpsAndGroupings)
{
    ReportLauncherForm* form = launcher();
    ASSERT_TRUE(form);
    auto* bodegas = fd::find<CheckComboBox>(form, "edBodega");
    bodegas->setChecked(0, true);
    bodegas->setChecked(1, true);
    auto* types = fd::find<CheckComboBox>(form, "cbTipoDoc");
    types->setChecked(0, true);
    types->setChecked(1, true);
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edTerceroId"), QStringLiteral("900")), QString());
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edProyectoId"), QStringLiteral("01.01")), QString());
    choose(form, "cbAgrupa1", 3);   // Cliente
    choose(form, "cbAgrupa2", 4);   // Tipo de Factura (Cliente left out)
    ASSERT_EQ(run(form, "acImprimir"), QStringList());
    const QVariantMap p = sent();
    const QVariantMap expected{
        {"Bodegas", "3,12"},
        {"NomBodegas", "B03 - CENTRAL,B12 - NORTE"},
        {"TiposDoc", "'FV1','DV1'"},
        {"NomTiposDoc", "FV1 - FACTURA,DV1 - DEVOLUCION"},
        {"Prefijos", ""},
        {"TerceroId", 44},
        {"NomTercero", "CLIENTE UNO"},
        {"ProyectoId", 8},
        {"NombreProy", "VENTAS"},
        {"CodigoProy", "01.01"},
        {"Formato", "V"},
        {"Informe", "Detalle de Facturas"},
        {"Resumido", "N"},
        {"Grupo1", "NombreTerc"},
        {"Condicion1", "Informe.\"TerceroId\""},
        {"TituloGrp2", "[Informe.\"TipoDocId\"] - [Informe.\"NombreTDoc\"]"},
        {"AgrupadoPor1", "Cliente"},
        {"AgrupadoPor2", "Tipo de Factura"},
        {"GrupoFin", "ZZZZZZ"},
        {"CodClaTerFin1", "ZZZZZZ"},
    };
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(p.value(it.key()).toString(), it.value().toString()) << it.key().toStdString();
    EXPECT_TRUE(p.value("CodigoProdFin").isNull());
    EXPECT_EQ(fd::tableFields(calls(QStringLiteral("TInventar.getInformeVentasFact")).last().param(QStringLiteral("Params"))).size(),
              70);
    EXPECT_EQ(form->tbInforme()->IndexFieldNames(), QStringLiteral("NombreTerc;TipoDocId;FechaDoc;Documento"));

    // Product kind: only the groupings chosen, in order; the product range.
    choose(form, "cbInforme", 1);
    choose(form, "cbAgrupaP1", 4);   // Centro de Costo
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edProdIni"), QStringLiteral("A100")), QString());
    ASSERT_EQ(run(form, "acImprimir"), QStringList());
    const QVariantMap q = sent("TInventar.getInformeVentasProd");
    EXPECT_EQ(q.value("Grupo1").toString(), QStringLiteral("ProyectoId"));
    EXPECT_EQ(q.value("TituloGrp1").toString(), QStringLiteral("[Informe.\"CodigoProy\"] - [Informe.\"NombreProy\"]"));
    EXPECT_TRUE(q.value("Grupo2").isNull());
    EXPECT_EQ(q.value("CodigoProdIni").toString(), QStringLiteral("A100"));
    EXPECT_EQ(q.value("CodigoProdFin").toString(), QStringLiteral("A100ZZZZZZ"));
    EXPECT_EQ(q.value("Informe").toString(), QStringLiteral("Detalle de productos"));
    EXPECT_EQ(form->tbInforme()->IndexFieldNames(), QStringLiteral("ProyectoId;CodigoProd;FechaDoc;TipoDocId;Documento"));
}

TEST_F(SalesReportTest, ALongTypeListIsRefusedAndQuotesAreDoubled)
{
    QList<QVariantList> many;
    for (int i = 0; i < 80; ++i)
        many << QVariantList{QStringLiteral("F'%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("FACTURA"), "FV"};
    reply("TContable.getPrefijosTiposDocXUsu",
          Reply().table("result", {"PrefijoId:I", "CodigoPre", "NombrePre"}, {}).table("TiposDoc", {"TipoDocId", "NombreTDoc", "Alcance"}, many).json());
    ReportLauncherForm* form = launcher();
    ASSERT_TRUE(form);
    auto* types = fd::find<CheckComboBox>(form, "cbTipoDoc");
    types->setChecked(0, true);
    ASSERT_EQ(run(form, "acImprimir"), QStringList());
    EXPECT_EQ(sent().value("TiposDoc").toString(), QStringLiteral("'F''00'"));
    // 80 codes of 7 characters and their commas overflow the 400 of the record.
    for (int i = 0; i < types->ItemCount(); ++i)
        types->setChecked(i, true);
    const int before = int(server.requests().size());
    EXPECT_EQ(run(form, "acImprimir"), QStringList{"Ha seleccionado demasiados elementos en Tipo Factura. Seleccione "
                                                    "menos, o ninguno para incluirlos todos."});
    EXPECT_FALSE(sentMethods(before).contains(QStringLiteral("TInventar.getInformeVentasFact")));
}

TEST_F(SalesReportTest, LookUpsRefuseUnknownCodesAndTheGroupIsAcceptedUnknown)
{
    ReportLauncherForm* form = launcher();
    ASSERT_TRUE(form);
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edTerceroId"), QStringLiteral("123")),
              QStringLiteral("El Número de Identificación especificado no es válido"));
    EXPECT_EQ(fd::find<LookupComboBox>(form, "edTerceroId")->Tag(), 0);
    // Cleared, the box covers every customer again and lets the focus go.
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edTerceroId"), QString()), QString());
    const int before = int(server.requests().size());
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edProyectoId"), QStringLiteral("100")),
              QStringLiteral("Solo se permite movimientos con proyectos Auxiliares.El proyecto especificado no permite "
                             "captura de registros"));
    EXPECT_FALSE(sentMethods(before).contains(QStringLiteral("TContable.getProyectoXCodigo")));
    choose(form, "cbInforme", 1);
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edGrupoIni"), QStringLiteral("G9")), QString());
    EXPECT_EQ(fd::find<QLabel>(form, "lbGrupoIni")->text(), QString());
}

TEST_F(SalesReportTest, RowsLoadWithTheRulesAndCostsHideWithoutTheRight)
{
    server.on(QStringLiteral("TConsole.getPermisosPrg"), {{QStringLiteral("CodigoProg"), QStringLiteral("PRODUCTCATALOG.BPL")}},
              StandInReply::value(QStringLiteral("RUN=S,CST=N")));
    ReportLauncherForm* form = launcher();
    ASSERT_TRUE(form);
    ASSERT_EQ(run(form, "acImprimir"), QStringList());
    TClientDataSet* t = form->tbInforme();
    ASSERT_EQ(t->RecordCount(), 3);
    // Sorted by date, type and number.
    t->First();
    EXPECT_EQ(t->FieldByName("Estado")->AsString(), QStringLiteral("AN"));
    EXPECT_EQ(t->FieldByName("SubTotal")->AsCurrency(), Currency());
    EXPECT_EQ(t->FieldByName("TotalRet")->AsCurrency(), Currency());
    t->Next();
    EXPECT_EQ(t->FieldByName("PorcDescuento")->AsCurrency(), money("10"));
    EXPECT_EQ(t->FieldByName("ValorComision")->AsCurrency(), money("18"));
    EXPECT_EQ(t->FieldByName("CostoMov")->AsCurrency(), Currency());
    t->Next();
    EXPECT_EQ(t->FieldByName("TotalRet")->AsCurrency(), money("-5"));
    EXPECT_TRUE(t->FieldByName("PorcDescuento")->IsNull());
    EXPECT_TRUE(t->FindField(QStringLiteral("Participa")));
}

TEST_F(SalesReportTest, EachKindAsksItsMethodPrintsItsDesignAndOpensItsView)
{
    struct Case {
        const char* name;
        QStringList lines;
        std::function<void(ReportLauncherForm*)> set;
        const char* method;
        const char* design;
        const char* view;
    };
    const QList<Case> cases{
        {"invoices", {}, [](ReportLauncherForm*) {}, "TInventar.getInformeVentasFact", "SALESREPORTFACT",
         "TfrmSalesReportData"},
        {"products", {}, [](ReportLauncherForm* f) { choose(f, "cbInforme", 1); }, "TInventar.getInformeVentasProd",
         "SALESREPORTPROD", "TfrmSalesReportDPro"},
        {"products summarised", {},
         [](ReportLauncherForm* f) {
             choose(f, "cbInforme", 1);
             fd::find<CheckBox>(f, "cbResumido")->setChecked(true);
         },
         "TInventar.getInformeVentasProd", "SALESREPORTPRRS", "TfrmSalesReportDPro"},
        {"hours", {"INFORME=hr"}, [](ReportLauncherForm*) {}, "TInventar.getInformeVentasHoras", "SALESREPORTHORS",
         "TfrmSalesReportHora"},
    };
    for (const Case& c : cases) {
        ReportLauncherForm* form = launcher(c.lines);
        ASSERT_TRUE(form) << c.name;
        c.set(form);
        ui.entries.clear();
        const qsizetype asked = calls(QLatin1String(c.method)).size();
        ASSERT_EQ(run(form, "acPreliminar"), QStringList()) << c.name;
        ASSERT_EQ(ui.entries.size(), 1u) << c.name;
        EXPECT_EQ(ui.entries.back().design, QLatin1String(c.design)) << c.name;
        EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Informe", "Empresa", "Params", "Pagos", "TiposIva"})) << c.name;
        EXPECT_EQ(calls(QLatin1String(c.method)).size(), asked + 1) << c.name;
        EXPECT_EQ(calls(QLatin1String(c.method)).last().paramNames(), QStringList{"Params"}) << c.name;
        EXPECT_EQ(form->dataset(QStringLiteral("tbPagos"))->RecordCount(), 1) << c.name;
        EXPECT_EQ(form->dataset(QStringLiteral("tbTiposIva"))->RecordCount(), 1) << c.name;
        ASSERT_EQ(run(form, "acDatos"), QStringList()) << c.name;
        const fd::TestShell::Request* opened = request(QLatin1String(c.view));
        ASSERT_TRUE(opened) << c.name;
        EXPECT_EQ(opened->library, QStringLiteral("SALESREPORT.BPL"));
        EXPECT_TRUE(opened->sameForm);
        form->Close();
        fd::processEvents();
    }
}

// The payments and VAT rates printed are the last run's: a reply without them leaves
// none of the run before.
TEST_F(SalesReportTest, ARunWithoutPaymentsOrRatesPrintsNoneOfTheRunBefore)
{
    invoices({});
    ReportLauncherForm* form = launcher();
    ASSERT_TRUE(form);
    ASSERT_EQ(run(form, "acPreliminar"), QStringList());
    ASSERT_EQ(form->dataset(QStringLiteral("tbPagos"))->RecordCount(), 1);
    reply("TInventar.getInformeVentasProd",
          Reply()
              .table("result",
                     {"CodigoProd", "FechaDoc", "TipoDocId", "Documento:I", "CodigoProy", "ProyectoId:I", "Estado",
                      "Cantidad:C", "SubTotal:C", "NombreClas1", "NombreClas2", "NombreClas3"},
                     {{"P1", "2026-12-02", "FV1", 2, "01.01", 8, "", 3.0, 60.0, "L1", "M1", "T1"}})
              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "DROGUERIA DEMO"}})
              .json());
    choose(form, "cbInforme", 1);
    ASSERT_EQ(run(form, "acPreliminar"), QStringList());
    for (const char* name : {"tbPagos", "tbTiposIva"}) {
        TClientDataSet* rows = form->dataset(QLatin1String(name));
        EXPECT_TRUE(!rows->Active() || rows->IsEmpty()) << name;
    }
}

TEST_F(SalesReportTest, TheDataViewOfEachKindLoadsNoDesign)
{
    const struct {
        const char* name;
        QStringList lines;
        int kind;
        const char* design;
    } cases[] = {{"invoices", {}, 0, "SALESREPORTFACT"},
                 {"products", {}, 1, "SALESREPORTPROD"},
                 {"hours", {"INFORME=HR"}, 0, "SALESREPORTHORS"}};
    for (const auto& c : cases) {
        ReportLauncherForm* form = launcher(c.lines);
        ASSERT_TRUE(form) << c.name;
        if (c.kind > 0)
            choose(form, "cbInforme", c.kind);
        ASSERT_EQ(run(form, "acDatos"), QStringList()) << c.name;
        EXPECT_TRUE(form->dmPrint->frInforme->designTemplate().name.isEmpty()) << c.name;
        // The printing actions load it.
        ASSERT_EQ(run(form, "acPreliminar"), QStringList()) << c.name;
        EXPECT_EQ(form->dmPrint->frInforme->designTemplate().name, QLatin1String(c.design)) << c.name;
        form->Close();
        fd::processEvents();
    }
}

TEST_F(SalesReportTest, TheHourVariantShowsOnlyItsFiltersAndKeepsTheServersOrder)
{
    RecordingDesktopService desktop;
    ScopedDesktopService scoped(desktop);
    ReportLauncherForm* form = launcher({QStringLiteral("INFORME=HR")});
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Informe de Ventas x Horas"));
    EXPECT_EQ(form->tsInforme->Caption(), QStringLiteral("Informe de Ventas x Horas"));
    EXPECT_FALSE(fd::find<TabSheet>(form, "tsOtrosFiltros")->TabVisible());
    for (const char* hidden : {"cbInforme", "nbInforme", "cbAgrupa1", "cbAgrupaP1", "cbResumido"})
        EXPECT_TRUE(fd::find<QWidget>(form, hidden)->isHidden()) << hidden;
    ASSERT_EQ(run(form, "acDatos"), QStringList());
    const QVariantMap p = sent("TInventar.getInformeVentasHoras");
    EXPECT_EQ(p.value("Informe").toString(), QStringLiteral("Ventas x Horas"));
    EXPECT_EQ(p.value("Resumido").toString(), QStringLiteral("N"));
    EXPECT_EQ(form->tbInforme()->IndexFieldNames(), QString());
    EXPECT_FALSE(form->tbInforme()->FindField(QStringLiteral("ValorComision")));
    ReportResultGridForm* v = view("TfrmSalesReportHora");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Caption(), QStringLiteral("Informe de Ventas x Horas"));
    EXPECT_EQ(GridRecord(v->gvDatos(), 0).Values("Hora").toString(), QStringLiteral("10"));
    EXPECT_EQ(v->gvDatos()->footerText(v->column("tvDatosSubTotal")), QStringLiteral("2,500.00"));
    const QString sheet = v->acExcelExecute();
    EXPECT_EQ(QFileInfo(sheet).fileName(), QStringLiteral("Listado_Ventas_xHoras_1.xlsx"));
    EXPECT_EQ(QFileInfo(sheet).dir().dirName(), QStringLiteral("Temp"));

    // Grouped by day, the day's sum shows as the bare number; the footer keeps the money format.
    GridView* g = v->gvDatos();
    GridColumn* subTotal = v->column("tvDatosSubTotal");
    v->column("tvDatosFechaDoc")->setGroupIndex(0);
    QAbstractItemModel* m = g->model();
    const QModelIndex day = m->index(0, 0);
    ASSERT_EQ(m->rowCount(day), 3);   // the two hours and the day's footer
    EXPECT_EQ(m->index(2, subTotal->logicalIndex(), day).data().toString(), QStringLiteral("2500"));
    EXPECT_EQ(g->footerText(subTotal), QStringLiteral("2,500.00"));
}

TEST_F(SalesReportTest, TheAmountsOfferNoFilterAndTheCommissionsSumTheirGroupsUnformatted)
{
    const struct {
        const char* name;
        QStringList lines;
        int kind;
        const char* view;
        QStringList noFilter;    // columns (after "tvDatos") without a filter
        QStringList filter;
        QStringList plainGroup;  // group sums without a display format, also in the group row
        QStringList moneyGroup;
    } cases[] = {
        {"invoices", {}, 0, "TfrmSalesReportData",
         {"Documento", "FechaDoc", "TotalRet", "SubTotal", "TotalDes", "Caja", "Otros", "CostoMov", "Comision", "ValorComision"},
         {"CodigoPre", "NumeroNit", "PorcDescuento", "Descripcion", "CodigoProy"},
         {"ValorComision"},
         {"SubTotal", "TotalFac", "CostoMov"}},
        {"products", {}, 1, "TfrmSalesReportDPro",
         {"Cantidad", "PrecioVta", "LoteNro", "FechaDoc", "Vencimiento", "NombreTerc", "NombreTercAg", "ComisionVen",
          "ValorComGrupo", "ValorComision"},
         {"CodigoProd", "TarifaIva", "Documento", "FechaIng", "NumeroNit"},
         {"ValorComGrupo", "ValorComision"},
         {"SubTotal", "Comisionprod", "ValorComProd"}},
        {"hours", {"INFORME=HR"}, 0, "TfrmSalesReportHora",
         {"FechaDoc", "Cantidad", "SubTotal"},
         {"Hora", "TotalIVA", "TotalFac", "PorcentajeDia"},
         {"SubTotal"},
         {}},
    };
    for (const auto& c : cases) {
        ReportLauncherForm* form = launcher(c.lines);
        ASSERT_TRUE(form) << c.name;
        if (c.kind > 0)
            choose(form, "cbInforme", c.kind);
        ASSERT_EQ(run(form, "acDatos"), QStringList()) << c.name;
        ReportResultGridForm* v = view(c.view);
        ASSERT_TRUE(v) << c.name;
        const auto at = [&](const QString& name) {
            GridColumn* col = v->column(QStringLiteral("tvDatos") + name);
            EXPECT_TRUE(col) << c.name << " " << name.toStdString();
            return col;
        };
        for (const QString& name : c.noFilter)
            if (GridColumn* col = at(name))
                EXPECT_FALSE(col->Options.Filtering) << c.name << " " << name.toStdString();
        for (const QString& name : c.filter)
            if (GridColumn* col = at(name))
                EXPECT_TRUE(col->Options.Filtering) << c.name << " " << name.toStdString();
        for (const QString& name : c.plainGroup)
            if (GridColumn* col = at(name)) {
                EXPECT_EQ(col->GroupSummary.Format, kReportPlainSum) << c.name << " " << name.toStdString();
                EXPECT_EQ(col->GroupRowSummary.Kind, SummaryKind::Sum) << c.name << " " << name.toStdString();
                EXPECT_EQ(col->GroupRowSummary.Format, kReportPlainSum) << c.name << " " << name.toStdString();
                EXPECT_EQ(col->FooterSummary.Format, QStringLiteral(",0.00;-,0.00;#")) << c.name << " " << name.toStdString();
            }
        for (const QString& name : c.moneyGroup)
            if (GridColumn* col = at(name)) {
                EXPECT_EQ(col->GroupSummary.Format, QStringLiteral(",0.00;-,0.00;#")) << c.name << " " << name.toStdString();
                EXPECT_EQ(col->GroupRowSummary.Kind, SummaryKind::None) << c.name << " " << name.toStdString();
            }
        form->Close();
        fd::processEvents();
    }
}

TEST_F(SalesReportTest, TheProductViewNamesTheCompanysClassificationsAndFollowsRuns)
{
    ReportLauncherForm* form = launcher();
    ASSERT_TRUE(form);
    choose(form, "cbInforme", 1);
    ASSERT_EQ(run(form, "acDatos"), QStringList());
    QPointer<ReportResultGridForm> v = view("TfrmSalesReportDPro");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->object(QStringLiteral("Informe")), form->tbInforme());
    EXPECT_EQ(v->object(QStringLiteral("Empresa")), form->dataset(QStringLiteral("tbEmpresaIn")));
    const char* captions[] = {"LINEA", "MARCA", "TALLA"};
    for (int n = 1; n <= 3; ++n) {
        GridColumn* c = v->column(QStringLiteral("tvDatosNombreClas") + QString::number(n));
        EXPECT_EQ(c->Caption(), QLatin1String(captions[n - 1]));
        EXPECT_TRUE(c->Visible()) << n;
    }
    EXPECT_FALSE(v->column("tvDatosNombreClas4")->Visible());
    EXPECT_FALSE(v->column("tvDatosNombreClas5")->Visible());
    EXPECT_EQ(v->gvDatos()->recordCount(), 2);
    // The voided line counts nothing.
    EXPECT_EQ(v->gvDatos()->footerText(v->column("tvDatosCantidad")), QStringLiteral("2.00"));

    // A failed run keeps the rows unsorted, prints and shows nothing.
    server.on(QStringLiteral("TInventar.getInformeVentasProd"), StandInReply::exception(QStringLiteral("Sin conexión")));
    ui.entries.clear();
    const QStringList shown = run(form, "acImprimir");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains(QStringLiteral("Sin conexión")));
    EXPECT_TRUE(ui.entries.empty());
    EXPECT_EQ(form->tbInforme()->IndexFieldNames(), QString());
    EXPECT_EQ(form->tbInforme()->RecordCount(), 2);

    // A new run refreshes the open view; closing the form leaves it its rows.
    reply("TInventar.getInformeVentasProd",
          result({"CodigoProd", "FechaDoc", "TipoDocId", "Documento:I", "CodigoProy", "Cantidad:C", "SubTotal:C"},
                 {{"P9", "2026-12-04", "FV1", 9, "01.01", 7.0, 70.0}}));
    ASSERT_EQ(run(form, "acImprimir"), QStringList());
    EXPECT_EQ(v->gvDatos()->recordCount(), 1);
    form->Close();
    fd::processEvents();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->gvDatos()->recordCount(), 1);
    EXPECT_EQ(v->gvDatos()->footerText(v->column("tvDatosCantidad")), QStringLiteral("7.00"));
}

} // namespace
