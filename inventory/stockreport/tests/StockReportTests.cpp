// The existences report against the stand-in, as a warehouse manager runs it: the
// panel adapted to the company's classifications, the one parameter record sent, the
// rows computed as they load (value and alternate units), costs hidden without the
// cost right, the design by summary and valuation, the look-ups, the sort order, and
// the data view docked in the tab (detail or summary) that follows a second run and
// outlives its form.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "inventory/stockreport/dmStockReportUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/SmallEditors.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>

namespace {

using moduletest::Reply;
namespace fd = formdriver;

Currency cur(const char* AText)
{
    return Currency::fromText(AText);
}

// ---------------------------------------------------------------- the row computation alone

TEST(StockUnits, TheStockBreaksDownIntoWholeAlternateUnitsAtFourDecimalsHalfEven)
{
    struct Case {
        const char *q, *f1, *f2;
        const char *cant3, *cant2;   // "" = not written
        const char *n3, *n2, *r1;
    };
    const Case cases[] = {
        {"130", "10", "50", "2.6", "3", "2", "3", "0"},
        {"7", "3", "0", "", "2.33", "0", "2", "0.9999"},
        {"-130", "10", "50", "-2.6", "-3", "-2", "-3", "0"},
        {"17", "0", "-1", "", "", "0", "0", "17"},
        {"55", "0", "50", "1.1", "", "1", "0", "5"},
        // 1 / 8 = 0.125 at four decimals, 0.12 at hundredths (half to even).
        {"1", "8", "0", "", "0.12", "0", "0", "1"},
    };
    for (const Case& c : cases) {
        const StockUnits u = splitStockUnits(cur(c.q), cur(c.f1), cur(c.f2));
        const std::string at = std::string(c.q) + "/" + c.f1 + "/" + c.f2;
        EXPECT_EQ(u.cantidad3 ? u.cantidad3->toString() : QString(), QString::fromLatin1(c.cant3)) << at;
        EXPECT_EQ(u.cantidad2 ? u.cantidad2->toString() : QString(), QString::fromLatin1(c.cant2)) << at;
        EXPECT_EQ(u.whole3, cur(c.n3)) << at;
        EXPECT_EQ(u.whole2, cur(c.n2)) << at;
        EXPECT_EQ(u.rest, cur(c.r1)) << at;
    }
}

// ---------------------------------------------------------------- the form

const QStringList kRowFields{"CodigoProd",  "NombreProd",   "NombreProd2:S60", "CodigoGrp", "CodigoGrp2",
                             "NombreGrp",   "CodigoBod",    "LoteNro",        "Cantidad:C", "CostoProm:C",
                             "FactorAlt1:C", "FactorAlt2:C", "NombreClas1",    "Precio:C"};

class StockReportTest : public moduletest::ModuleFixture {
protected:
    StockReportTest() : ModuleFixture(QStringLiteral("STOCKREPORT.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        sessionUser(7);
        permisos(QStringLiteral("RUN=S,DSG=S,CST=S"));
        report::ReportUi::setInstance(&ui);
        company({"LINEA", "", "MARCA", "", ""});
        reply("TInventar.getListasPreciosViventes",
              Reply().table("result", {"PrecioId:I", "NombreLst"}, {{4, "LISTA GENERAL"}, {9, "MAYORISTAS"}}).json());
        warehouses({{3, "B03", "CENTRAL"}, {12, "B12", "NORTE"}, {15, "B15", "SUR"}});
        const QStringList producto{"ProductoId:I", "CodigoProd", "NombreProd"};
        reply("TInventar.getProductoXCodigo", Reply().table("result", producto, {}).json());
        server.on(QStringLiteral("TInventar.getProductoXCodigo"), {{QStringLiteral("CodigoProd"), QStringLiteral("A1")}},
                  StandInReply::object(Reply().table("result", producto, {{31, "A1", "ACETAMINOFEN"}}).json()));
        reply("TInventar.getGrupoProdXCod", Reply().table("result", {"GrupoId:I", "NombreGrp"}, {}).json());
        reply("TInventar.getClasificaProdXCodigo",
              Reply().table("result", {"CodigoClas", "NombreClas"}, {{"L1", "LINEA UNO"}}).json());
        rows({{"A1", "ACETAMINOFEN", "", "G1", "", "ANALGESICOS", "B03", "", 130.0, 1250.5, 10.0, 50.0, "L1", 0.0},
              {"A2", "IBUPROFENO", "", "G1", "", "ANALGESICOS", "B03", "", 7.0, 300.0, 3.0, 0.0, "L1", 0.0}});
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        ModuleFixture::TearDown();
    }

    void company(const QStringList& ANames)
    {
        QVariantList row{1, "DROGUERIA DEMO"};
        for (const QString& n : ANames)
            row << n;
        reply("TInventar.getParamsEmpresa",
              Reply()
                  .table("result",
                         {"EmpresaId:I", "NombreEmp", "CodClasif1", "CodClasif2", "CodClasif3", "CodClasif4", "CodClasif5"},
                         {row})
                  .json());
    }
    void warehouses(const QList<QVariantList>& ARows)
    {
        reply("TInventar.getBodegasTipoDocs",
              Reply()
                  .table("Bodegas", {"BodegaId:I", "CodigoBod", "NombreBod"}, ARows)
                  .table("TiposDoc", {"TipoDocId"}, {})
                  .json());
    }
    void rows(const QList<QVariantList>& ARows, const QStringList& AFields = kRowFields)
    {
        reply("TInventar.getInformeExistencias",
              Reply().table("result", AFields, ARows).table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "DROGUERIA DEMO"}}).json());
    }

    ReportLauncherForm* launcher()
    {
        auto* f = qobject_cast<ReportLauncherForm*>(open(QStringLiteral("TfrmStockReportView")));
        EXPECT_TRUE(f) << messages.texts().join('\n').toStdString();
        return f;
    }
    QStringList run(ReportLauncherForm* form, const char* actionName)
    {
        messages.clear();
        fd::trigger(form, QString::fromLatin1(actionName));
        return messages.texts();
    }
    // The one record of the latest report call, field -> value.
    QVariantMap sent()
    {
        const QList<StandInRequest> runs = calls(QStringLiteral("TInventar.getInformeExistencias"));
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
            out << box->Items()[i].Description + QLatin1Char('=') + box->Items()[i].Value;
        return out;
    }
    static void choose(ReportLauncherForm* form, const char* box, int index)
    {
        fd::find<ImageComboBox>(form, box)->setItemIndex(index);
    }
    static void tick(ReportLauncherForm* form, const char* box, bool on = true)
    {
        fd::find<CheckBox>(form, box)->setChecked(on);
    }
    ReportResultGridForm* view()
    {
        const fd::TestShell::Request* r = request(QStringLiteral("TfrmStockReportData"));
        return r ? qobject_cast<ReportResultGridForm*>(r->form.data()) : nullptr;
    }

    report::RecordingReportUi ui;
};

TEST_F(StockReportTest, OpeningReadsTheCompanyPriceListsAndWarehousesAndAdaptsThePanel)
{
    const int before = int(server.requests().size());
    ReportLauncherForm* form = launcher();
    ASSERT_TRUE(form);
    QStringList inventar;
    for (const QString& m : sentMethods(before)) {
        EXPECT_FALSE(m.endsWith(QLatin1String("Find"))) << m.toStdString();
        if (m.startsWith(QLatin1String("TInventar.")))
            inventar << m;
    }
    EXPECT_EQ(inventar, (QStringList{"TInventar.getParamsEmpresa", "TInventar.getListasPreciosViventes",
                                     "TInventar.getBodegasTipoDocs"}));
    EXPECT_EQ(form->Caption(), QStringLiteral("Existencias de Inventario"));
    EXPECT_EQ(items(fd::find<ImageComboBox>(form, "cbAgrupa1")),
              (QStringList{"Sin Agrupar=", "Grupo de Artículos=GrupoId", "LINEA=CodigoAlt1", "MARCA=CodigoAlt3"}));
    EXPECT_EQ(items(fd::find<ImageComboBox>(form, "cbAgrupa2")), items(fd::find<ImageComboBox>(form, "cbAgrupa1")));
    EXPECT_EQ(items(fd::find<ImageComboBox>(form, "dbPrecioId")), (QStringList{"LISTA GENERAL=4", "MAYORISTAS=9"}));
    EXPECT_EQ(fd::find<ImageComboBox>(form, "dbPrecioId")->ItemIndex(), 0);
    auto* bodegas = fd::find<CheckComboBox>(form, "edBodega");
    ASSERT_EQ(bodegas->ItemCount(), 3);
    EXPECT_EQ(bodegas->itemText(1), QStringLiteral("B12 - NORTE"));
    EXPECT_EQ(bodegas->ItemTag(1), 12);
    EXPECT_EQ(bodegas->ItemShortText(1), QStringLiteral("B12")) << "a checked warehouse shows its code in the box";

    EXPECT_EQ(fd::find<QLabel>(form, "ttCodigoClasI1")->text(), QStringLiteral("LINEA I&nicial :"));
    EXPECT_EQ(fd::find<QLabel>(form, "ttCodigoClasF3")->text(), QStringLiteral("MARCA &Final :"));
    for (const char* shown : {"edClasiIni1", "edClasiFin1", "edClasiIni3", "edClasiFin3"})
        EXPECT_FALSE(fd::find<QWidget>(form, shown)->isHidden()) << shown;
    for (const char* hidden : {"edClasiIni2", "edClasiFin2", "ttCodigoClasI2"})
        EXPECT_TRUE(fd::find<QWidget>(form, hidden)->isHidden()) << hidden;

    // The defaults: today, nothing grouped, no detail, no price list, focus on the warehouses.
    EXPECT_EQ(fd::find<DateEdit>(form, "edFechaCorte")->Date(), naive::dateTime(naive::today().date()));
    EXPECT_TRUE(fd::find<QWidget>(form, "cbResumen")->isHidden());
    EXPECT_FALSE(fd::find<QWidget>(form, "cbAgrupa2")->isEnabled());
    EXPECT_FALSE(fd::find<QWidget>(form, "edDetalle")->isEnabled());
    EXPECT_FALSE(fd::find<QWidget>(form, "dbPrecioId")->isEnabled());
    EXPECT_EQ(form->FocusCtl(), fd::find<QWidget>(form, "edBodega"));
    EXPECT_EQ(action(form, "acImprime")->Tag(), 1);

    // The reactions of the panel.
    choose(form, "cbAgrupa1", 2);
    EXPECT_FALSE(fd::find<QWidget>(form, "cbResumen")->isHidden());
    EXPECT_EQ(fd::find<CheckBox>(form, "cbResumen")->text(), QStringLiteral("Resumido por LINEA"));
    EXPECT_TRUE(fd::find<QWidget>(form, "cbAgrupa2")->isEnabled());
    choose(form, "cbAgrupa2", 3);
    choose(form, "cbAgrupa1", 0);
    EXPECT_TRUE(fd::find<QWidget>(form, "cbResumen")->isHidden());
    EXPECT_FALSE(fd::find<QWidget>(form, "cbAgrupa2")->isEnabled());
    EXPECT_EQ(fd::find<ImageComboBox>(form, "cbAgrupa2")->ItemIndex(), 3);
    tick(form, "cbDetalle");
    EXPECT_TRUE(fd::find<QWidget>(form, "edDetalle")->isEnabled());
    choose(form, "cbValor", 2);
    EXPECT_TRUE(fd::find<QWidget>(form, "dbPrecioId")->isEnabled());
}

// A reply without the warehouses offers none: never the price lists read just before.
TEST_F(StockReportTest, AReplyWithoutWarehousesOffersNone)
{
    reply("TInventar.getBodegasTipoDocs", Reply().table("TiposDoc", {"TipoDocId"}, {}).json());
    ReportLauncherForm* form = launcher();
    ASSERT_TRUE(form);
    EXPECT_EQ(fd::find<CheckComboBox>(form, "edBodega")->ItemCount(), 0);
}

TEST_F(StockReportTest, ACompanyWithoutClassificationsGroupsByProductGroupOnly)
{
    company({"", "", "", "", ""});
    ReportLauncherForm* form = launcher();
    ASSERT_TRUE(form);
    EXPECT_EQ(items(fd::find<ImageComboBox>(form, "cbAgrupa1")), (QStringList{"Sin Agrupar=", "Grupo de Artículos=GrupoId"}));
    for (const char* hidden : {"edClasiIni1", "edClasiFin1", "edClasiIni2", "edClasiFin2", "edClasiIni3", "edClasiFin3"})
        EXPECT_TRUE(fd::find<QWidget>(form, hidden)->isHidden()) << hidden;
    ASSERT_EQ(run(form, "acDatos"), QStringList());
    ReportResultGridForm* v = view();
    ASSERT_TRUE(v);
    for (int n = 1; n <= 5; ++n)
        EXPECT_FALSE(v->column(QStringLiteral("tvDatosNombreClas") + QString::number(n))->Visible()) << n;
}

TEST_F(StockReportTest, TheParameterRecordCarriesEveryFieldInOrderWithThePanelsValues)
{
    struct Case {
        const char* name;
        std::function<void(ReportLauncherForm*)> set;
        QVariantMap expected;
    };
    const auto type = [](ReportLauncherForm* f, const char* box, const char* text) {
        EXPECT_EQ(typeAndLeave(f, QLatin1String(box), QLatin1String(text)), QString()) << box;
    };
    const QList<Case> cases{
        {"defaults", [](ReportLauncherForm*) {},
         {{"ProdIni", ""}, {"ProdFin", "ZZZZZZ"}, {"GrupoIni", ""}, {"GrupoFin", "ZZZZZZ"}, {"CodClaFin2", "ZZZZZZ"},
          {"Bodegas", ""}, {"NomBodegas", ""}, {"Resumido", "N"}, {"IndSaldo", "N"}, {"OrdGrup", "N"},
          {"Bodega", "N"}, {"Detalle", "N"}, {"MostrarInact", "N"}, {"PrecioId", 0},
          {"AgrupadoPor", "Sin Agrupar"}, {"AgrupadoDos", "Sin Agrupar"}, {"ValorizarA", "No mostrar Valor"},
          {"Grupo1", QVariant()}, {"Condicion1", QVariant()}, {"TituloGrp1", QVariant()}, {"Grupo2", QVariant()}}},
        {"one product and two warehouses",
         [&](ReportLauncherForm* f) {
             type(f, "edProdIni", "A1");
             auto* b = fd::find<CheckComboBox>(f, "edBodega");
             b->setChecked(0, true);
             b->setChecked(1, true);
         },
         {{"ProdIni", "A1"}, {"ProdFin", "A1ZZZZZZ"}, {"NomProdIni", "ACETAMINOFEN"}, {"NomProdFin", ""},
          {"Bodegas", "3,12"}, {"NomBodegas", "B03 - CENTRAL,B12 - NORTE"}}},
        {"grouped by product group, then by a classification",
         [](ReportLauncherForm* f) {
             choose(f, "cbAgrupa1", 1);
             choose(f, "cbAgrupa2", 3);
             tick(f, "ChkMosExis0");
         },
         {{"Grupo1", "GrupoId"}, {"Condicion1", "Informe.\"CodigoGrp\""},
          {"TituloGrp1", "[Informe.\"CodigoGrp\"] - [Informe.\"NombreGrp\"]"}, {"OrdGrup", "S"},
          {"Grupo2", "CodigoAlt3"}, {"Condicion2", QVariant()}, {"TituloGrp2", QVariant()},
          {"AgrupadoPor", "Grupo de Artículos"}, {"AgrupadoDos", "MARCA"}, {"IndSaldo", "S"}}},
        {"grouped by a classification; the second level is off with the first",
         [](ReportLauncherForm* f) {
             choose(f, "cbAgrupa2", 1);
             choose(f, "cbAgrupa1", 2);
             tick(f, "cbResumen");
             choose(f, "cbAgrupa1", 0);
             choose(f, "cbAgrupa1", 2);
         },
         {{"Grupo1", "CodigoAlt1"}, {"Condicion1", QVariant()}, {"TituloGrp1", QVariant()}, {"OrdGrup", "S"},
          {"Grupo2", "GrupoId"}, {"Resumido", "S"}}},
        {"a summary ticked, then the grouping taken back",
         [](ReportLauncherForm* f) {
             choose(f, "cbAgrupa1", 1);
             tick(f, "cbResumen");
             choose(f, "cbAgrupa1", 0);
         },
         {{"Resumido", "N"}, {"OrdGrup", "N"}, {"Grupo1", QVariant()}, {"AgrupadoPor", "Sin Agrupar"}}},
        {"a second level chosen, then the first taken back",
         [](ReportLauncherForm* f) {
             choose(f, "cbAgrupa1", 1);
             choose(f, "cbAgrupa2", 3);
             choose(f, "cbAgrupa1", 0);
         },
         {{"Grupo2", QVariant()}, {"AgrupadoPor", "Sin Agrupar"}, {"AgrupadoDos", "Sin Agrupar"}}},
        {"sale price with its list", [](ReportLauncherForm* f) {
             choose(f, "cbValor", 2);
             choose(f, "dbPrecioId", 1);
         },
         {{"PrecioId", 9}, {"ValorizarA", "Precio de Venta"}}},
        {"sale price without a list", [](ReportLauncherForm* f) {
             choose(f, "cbValor", 2);
             fd::find<ImageComboBox>(f, "dbPrecioId")->setItemIndex(-1);
         },
         {{"PrecioId", 0}}},
        {"a list chosen but valued at cost", [](ReportLauncherForm* f) {
             choose(f, "cbValor", 1);
             choose(f, "dbPrecioId", 1);
         },
         {{"PrecioId", 0}, {"ValorizarA", "A Costo Promedio"}}},
        {"the lot typed while its editor is off",
         [](ReportLauncherForm* f) {
             fd::find<TextEdit>(f, "edDetalle")->setText(QStringLiteral("L-7"));
             tick(f, "cbBodega");
             tick(f, "cbMostrarInact");
         },
         {{"LoteNro", "L-7"}, {"Detalle", "N"}, {"Bodega", "S"}, {"MostrarInact", "S"}}},
    };
    const QStringList order{
        "BodegaId",   "GrupoIni",   "GrupoFin",    "IndSaldo",    "Detalle",     "Bodega",      "Grupo1",
        "Condicion1", "TituloGrp1", "Grupo2",      "Condicion2",  "TituloGrp2",  "CodClaIni1",  "CodClaFin1",
        "CodClaIni2", "CodClaFin2", "CodClaIni3",  "CodClaFin3",  "FechaCorte",  "NombreBod",   "NombreGrpI",
        "NombreGrpF", "ProdIni",    "ProdFin",     "OrdGrup",     "HistoriaId",  "SedeId",      "UbicacionId",
        "FechaIni",   "FechaFin",   "Consolidado", "CarpetaId",   "UsuarioId",   "Bodegas",     "PrecioId",
        "LoteNro",    "IndFecVen",  "FamiliaIni",  "FamiliaFin",  "NombreFmlI",  "NombreFmlF",  "Estado",
        "IndCompra",  "IndBodega",  "NomBodegas",  "AgrupadoPor", "AgrupadoDos", "ValorizarA",  "NomProdIni",
        "NomProdFin", "TipoDocId",  "Documento",   "DocFinal",    "Soporte",     "NomPeriodo",  "MostrarInact",
        "Resumido"};
    ASSERT_EQ(order.size(), 57);
    for (const Case& c : cases) {
        ReportLauncherForm* form = launcher();
        ASSERT_TRUE(form);
        c.set(form);
        ASSERT_EQ(run(form, "acImprimir"), QStringList()) << c.name;
        const QList<StandInRequest> runs = calls(QStringLiteral("TInventar.getInformeExistencias"));
        ASSERT_FALSE(runs.isEmpty());
        EXPECT_EQ(runs.last().paramNames(), QStringList{"Params"});
        EXPECT_EQ(fd::tableFields(runs.last().param(QStringLiteral("Params"))), order) << c.name;
        const QVariantMap record = sent();
        for (auto it = c.expected.cbegin(); it != c.expected.cend(); ++it) {
            const QVariant got = record.value(it.key());
            if (it.value().isNull())
                EXPECT_TRUE(got.isNull()) << c.name << " " << it.key().toStdString() << "=" << got.toString().toStdString();
            else
                EXPECT_EQ(got.toString(), it.value().toString()) << c.name << " " << it.key().toStdString();
        }
        EXPECT_EQ(record.value("FechaCorte").toLongLong(), naive::toUnixSeconds(naive::dateTime(naive::today().date())))
            << c.name;
        form->Close();
        fd::processEvents();
    }
}

TEST_F(StockReportTest, TooManyWarehousesForTheRecordAreRefusedBeforeSending)
{
    QList<QVariantList> many;
    for (int i = 0; i < 60; ++i)
        many << QVariantList{100000 + i, QStringLiteral("W%1").arg(i), QStringLiteral("BODEGA %1").arg(i)};
    warehouses(many);
    ReportLauncherForm* form = launcher();
    ASSERT_TRUE(form);
    auto* list = fd::find<CheckComboBox>(form, "edBodega");
    for (int i = 0; i < list->ItemCount(); ++i)
        list->setChecked(i, true);
    const int before = int(server.requests().size());
    EXPECT_EQ(run(form, "acImprime"),
              QStringList{"Ha seleccionado demasiados elementos en Bodega(s). Seleccione menos, o ninguno para incluirlos todos."});
    EXPECT_FALSE(sentMethods(before).contains(QStringLiteral("TInventar.getInformeExistencias")));
    // Forty of them fit whole (40 x 7 - 1 = 279 > 250; 35 x 7 - 1 = 244).
    for (int i = 35; i < list->ItemCount(); ++i)
        list->setChecked(i, false);
    ASSERT_EQ(run(form, "acImprime"), QStringList());
    EXPECT_EQ(sent().value("Bodegas").toString().size(), 244);
    // The names shown are only cut, as the record cuts them.
    EXPECT_EQ(sent().value("NomBodegas").toString().size(), 500);
}

TEST_F(StockReportTest, RowsLoadWithTheirValueAndAlternateUnits)
{
    ReportLauncherForm* form = launcher();
    ASSERT_TRUE(form);
    ASSERT_EQ(run(form, "acImprimir"), QStringList());
    TClientDataSet* t = form->tbInforme();
    ASSERT_EQ(t->RecordCount(), 2);
    t->First();
    EXPECT_EQ(t->FieldByName("ValorTotal")->AsCurrency(), cur("162565"));
    EXPECT_EQ(t->FieldByName("Cantidad3")->AsCurrency(), cur("2.6"));
    EXPECT_EQ(t->FieldByName("vcantidad2")->AsCurrency(), cur("3"));
    t->Next();
    EXPECT_EQ(t->FieldByName("vcantidad1")->AsCurrency(), cur("0.9999"));
    EXPECT_TRUE(t->FieldByName("Cantidad3")->IsNull());

    // A reply without costs or factors loads without the value or the units.
    rows({{"A3", "GASA", 4.0}}, {"CodigoProd", "NombreProd", "Cantidad:C"});
    ASSERT_EQ(run(form, "acImprimir"), QStringList());
    ASSERT_EQ(t->RecordCount(), 1);
    EXPECT_TRUE(t->FieldByName("ValorTotal")->IsNull());
    EXPECT_TRUE(t->FieldByName("vcantidad1")->IsNull());
}

TEST_F(StockReportTest, WithoutTheCostRightCostsAndValuesAreZeroInPrintAndView)
{
    server.on(QStringLiteral("TConsole.getPermisosPrg"), {{QStringLiteral("CodigoProg"), QStringLiteral("PRODUCTCATALOG.BPL")}},
              StandInReply::value(QStringLiteral("RUN=S,CST=N")));
    ReportLauncherForm* form = launcher();
    ASSERT_TRUE(form);
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("PRODUCTCATALOG.BPL")));
    choose(form, "cbValor", 1);
    ASSERT_EQ(run(form, "acImprimir"), QStringList());
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("STOCKREPORTCOS"));
    TClientDataSet* t = form->tbInforme();
    for (t->First(); !t->Eof(); t->Next()) {
        EXPECT_EQ(t->FieldByName("CostoProm")->AsCurrency(), Currency());
        EXPECT_EQ(t->FieldByName("ValorTotal")->AsCurrency(), Currency());
    }
    ASSERT_EQ(run(form, "acDatos"), QStringList());
    ReportResultGridForm* v = view();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->gvDatos()->recordCount(), 2);
    EXPECT_EQ(GridRecord(v->gvDatos(), 0).Values("CostoProm").toDouble(), 0.0);
}

TEST_F(StockReportTest, EachOutputRunsWithItsDesignAndTheDesignNeedsTheRight)
{
    struct Case {
        const char* name;
        const char* action;
        std::function<void(ReportLauncherForm*)> set;
        const char* design;
        report::RecordingReportUi::Kind kind;
    };
    using K = report::RecordingReportUi::Kind;
    const QList<Case> cases{
        {"the button previews", "acImprime", [](ReportLauncherForm*) {}, "STOCKREPORTPROD", K::Preview},
        {"print", "acImprimir", [](ReportLauncherForm*) {}, "STOCKREPORTPROD", K::Print},
        {"summary", "acPreliminar", [](ReportLauncherForm* f) {
             choose(f, "cbAgrupa1", 1);
             choose(f, "cbValor", 1);
             tick(f, "cbResumen");
         }, "STOCKREPORTRESM", K::Preview},
        {"a summary whose grouping was taken back", "acImprimir", [](ReportLauncherForm* f) {
             choose(f, "cbAgrupa1", 1);
             tick(f, "cbResumen");
             choose(f, "cbAgrupa1", 0);
         }, "STOCKREPORTPROD", K::Print},
        {"at cost", "acImprimir", [](ReportLauncherForm* f) { choose(f, "cbValor", 1); }, "STOCKREPORTCOS", K::Print},
        {"at sale price", "acImprimir", [](ReportLauncherForm* f) { choose(f, "cbValor", 2); }, "STOCKREPORTPVEN", K::Print},
        {"design", "acDiseno", [](ReportLauncherForm*) {}, "STOCKREPORTPROD", K::Design},
    };
    for (const Case& c : cases) {
        ReportLauncherForm* form = launcher();
        ASSERT_TRUE(form);
        c.set(form);
        ui.entries.clear();
        ASSERT_EQ(run(form, c.action), QStringList()) << c.name;
        ASSERT_EQ(ui.entries.size(), 1u) << c.name;
        EXPECT_EQ(ui.entries.back().kind, c.kind) << c.name;
        EXPECT_EQ(ui.entries.back().design, QLatin1String(c.design)) << c.name;
        EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Informe", "Empresa", "Params"})) << c.name;
        form->Close();
        fd::processEvents();
    }
}

TEST_F(StockReportTest, WithoutTheDesignRightTheDesignEntryDoesNothing)
{
    server.on(QStringLiteral("TConsole.getPermisosPrg"), {{QStringLiteral("CodigoProg"), QStringLiteral("STOCKREPORT.BPL")}},
              StandInReply::value(QStringLiteral("RUN=S,DSG=N")));
    ReportLauncherForm* form = launcher();
    ASSERT_TRUE(form);
    EXPECT_FALSE(action(form, "acDiseno")->isEnabled());
    ui.entries.clear();
    const int before = int(server.requests().size());
    run(form, "acDiseno");
    EXPECT_TRUE(ui.entries.empty());
    EXPECT_FALSE(sentMethods(before).contains(QStringLiteral("TInventar.getInformeExistencias")));
}

TEST_F(StockReportTest, LookUpsNameTheCodesAndAnUnknownProductStopsTheRun)
{
    ReportLauncherForm* form = launcher();
    ASSERT_TRUE(form);
    EXPECT_EQ(typeAndLeave(form, "edProdIni", "A1"), QString());
    EXPECT_EQ(fd::find<QLabel>(form, "lbProdIni")->text(), QStringLiteral("ACETAMINOFEN"));
    EXPECT_EQ(typeAndLeave(form, "edGrupoIni", "G9"), QString());
    EXPECT_EQ(fd::find<QLabel>(form, "lbGrupoIni")->text(), QString());
    EXPECT_EQ(lastParams("TInventar.getGrupoProdXCod"), QStringList{"CodigoGrp=G9"});
    EXPECT_EQ(typeAndLeave(form, "edClasiIni3", "L1"), QString());
    EXPECT_EQ(lastParams("TInventar.getClasificaProdXCodigo"), (QStringList{"CodClasif=3", "CodigoAlt=L1"}));
    EXPECT_EQ(fd::find<QLabel>(form, "lbCodigoClasI3")->text(), QStringLiteral("LINEA UNO"));
    EXPECT_EQ(typeAndLeave(form, "edClasiFin1", "L1"), QString());
    EXPECT_EQ(lastParams("TInventar.getClasificaProdXCodigo"), (QStringList{"CodClasif=1", "CodigoAlt=L1"}));

    EXPECT_EQ(typeAndLeave(form, "edProdFin", "X"), QStringLiteral("El producto especificado no es válido"));
    EXPECT_EQ(fd::find<QLabel>(form, "lbProdFin")->text(), QString());
    const int before = int(server.requests().size());
    EXPECT_EQ(run(form, "acImprime"), QStringList{"El producto especificado no es válido"});
    EXPECT_FALSE(sentMethods(before).contains(QStringLiteral("TInventar.getInformeExistencias")));
    EXPECT_EQ(QApplication::focusWidget(), fd::find<QWidget>(form, "edProdFin"));
}

TEST_F(StockReportTest, RowsAreOrderedByTheGroupingSummaryAndDetail)
{
    struct Case {
        int grouping;
        bool summary, detail;
        const char* order;
    };
    const Case cases[] = {
        {0, false, false, "CodigoProd"},
        {0, false, true, "CodigoProd;LoteNro"},
        {1, true, false, "NombreProd;NombreProd2"},
        {2, false, false, "CodigoGrp;NombreProd"},
        {3, false, true, "CodigoGrp;NombreProd;LoteNro"},
    };
    ReportLauncherForm* form = launcher();
    ASSERT_TRUE(form);
    for (const Case& c : cases) {
        choose(form, "cbAgrupa1", c.grouping);
        tick(form, "cbResumen", c.summary);
        tick(form, "cbDetalle", c.detail);
        ASSERT_EQ(run(form, "acImprimir"), QStringList());
        EXPECT_EQ(form->tbInforme()->IndexFieldNames(), QLatin1String(c.order)) << c.order;
    }
    // A failed run leaves the earlier rows without an order, and shows the server's text.
    server.on(QStringLiteral("TInventar.getInformeExistencias"), StandInReply::exception(QStringLiteral("Sin conexión")));
    ui.entries.clear();
    const QStringList shown = run(form, "acImprimir");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains(QStringLiteral("Sin conexión"))) << shown.first().toStdString();
    EXPECT_TRUE(ui.entries.empty());
    EXPECT_EQ(form->tbInforme()->IndexFieldNames(), QString());
    EXPECT_EQ(form->tbInforme()->RecordCount(), 2);
    // The load's own row step is gone: an edited row is computed by the data module alone.
    TClientDataSet* t = form->tbInforme();
    t->First();
    t->Edit();
    t->FieldByName("Cantidad")->SetAsCurrency(cur("260"));
    t->Post();
    EXPECT_EQ(t->FieldByName("vcantidad3")->AsCurrency(), cur("5"));
}

TEST_F(StockReportTest, TheDataViewDocksShowsDetailOrSummaryFollowsASecondRunAndExports)
{
    RecordingDesktopService desktop;
    ScopedDesktopService scoped(desktop);
    ReportLauncherForm* form = launcher();
    ASSERT_TRUE(form);
    tick(form, "cbDetalle");
    ASSERT_EQ(run(form, "acDatos"), QStringList());
    const fd::TestShell::Request* opened = request(QStringLiteral("TfrmStockReportData"));
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->sameForm);
    EXPECT_EQ(opened->library, QStringLiteral("STOCKREPORT.BPL"));
    ReportResultGridForm* v = view();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Caption(), QStringLiteral("Informe de Existencias"));
    EXPECT_EQ(v->object(QStringLiteral("Informe")), form->tbInforme());
    EXPECT_EQ(v->object(QStringLiteral("Params")), form->tbParams());
    EXPECT_EQ(v->object(QStringLiteral("Empresa")), form->dataset(QStringLiteral("tbEmpresaCl")));
    EXPECT_FALSE(v->summaryShown());
    EXPECT_EQ(v->gvDatos(), v->tvDatos);
    EXPECT_EQ(v->column("tvDatosNombreClas1")->Caption(), QStringLiteral("LINEA"));
    EXPECT_TRUE(v->column("tvDatosNombreClas1")->Visible());
    for (const char* hidden : {"tvDatosNombreClas2", "tvDatosNombreClas4", "tvDatosNombreClas5", "tvDatosprecio",
                               "tvDatosPrecio1", "tvDatosPrecio2"})
        EXPECT_FALSE(v->column(QLatin1String(hidden))->Visible()) << hidden;
    for (const char* shown : {"tvDatosCodigoBod", "tvDatosDetalle", "tvDatosVencimiento"})
        EXPECT_TRUE(v->column(QLatin1String(shown))->Visible()) << shown;
    EXPECT_EQ(v->column("tvDatosCantUnd3")->Caption(), QStringLiteral("Cant. 3° Unidad "));
    EXPECT_FALSE(v->column("tvDatosCantidad")->Options.Sorting);
    EXPECT_EQ(v->gvDatos()->recordCount(), 2);
    EXPECT_EQ(v->gvDatos()->footerText(v->column("tvDatosCantidad")), QStringLiteral("137.00"));

    rows({{"A1", "ACETAMINOFEN", "", "G1", "", "ANALGESICOS", "B03", "", 5.0, 1.0, 0.0, 0.0, "L1", 0.0}});
    ASSERT_EQ(run(form, "acImprimir"), QStringList());
    EXPECT_EQ(v->gvDatos()->recordCount(), 1);
    const QString sheet = v->acExcelExecute();
    EXPECT_EQ(QFileInfo(sheet).fileName(), QStringLiteral("Informe_Existencias_1.xlsx"));
    EXPECT_EQ(QFileInfo(sheet).dir().dirName(), QStringLiteral("Temp"));

    // Summarized by group, then by a classification: the summary view.
    rows({{"", "ANALGESICOS", "MARCA X", "G1", "M1", "", "", "", 12.0, 0.0, 0.0, 0.0, "", 0.0}});
    ReportLauncherForm* second = launcher();
    ASSERT_TRUE(second);
    choose(second, "cbAgrupa1", 1);
    choose(second, "cbAgrupa2", 3);
    tick(second, "cbResumen");
    choose(second, "cbValor", 2);
    ASSERT_EQ(run(second, "acDatos"), QStringList());
    ReportResultGridForm* summary = view();
    ASSERT_TRUE(summary);
    ASSERT_NE(summary, v);
    EXPECT_TRUE(summary->summaryShown());
    EXPECT_EQ(summary->gvDatos(), summary->tvResumen);
    EXPECT_TRUE(summary->tvDatos->isHidden());
    EXPECT_EQ(summary->tvResumen->recordCount(), 1);
    EXPECT_TRUE(summary->column("tvResumenNombreProd2")->Visible());
    EXPECT_TRUE(QFileInfo(summary->acExcelExecute()).fileName().startsWith(QLatin1String("Informe_Existencias_")));
}

TEST_F(StockReportTest, ClosingTheFormLeavesItsDataViewShowingTheRows)
{
    ReportLauncherForm* form = launcher();
    ASSERT_TRUE(form);
    ASSERT_EQ(run(form, "acDatos"), QStringList());
    QPointer<ReportResultGridForm> v = view();
    ASSERT_TRUE(v);
    form->Close();
    fd::processEvents();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->gvDatos()->recordCount(), 2);
    EXPECT_EQ(v->column("tvDatosNombreClas1")->Caption(), QStringLiteral("LINEA"));
    EXPECT_EQ(v->gvDatos()->footerText(v->column("tvDatosCantidad")), QStringLiteral("137.00"));
}

} // namespace
