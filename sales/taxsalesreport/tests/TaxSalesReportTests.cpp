// The fiscal reports against the stand-in, as a cash desk supervisor runs them at the
// day's end: the fiscal sales report (its one call of many tables, the tax rows marked
// and gathered in order, the text-only design remembered per user), the cash-register
// tape saved as the day's PDF, previewed or designed; the cash movement report (one call
// per account checked, the printed parameters, the data view grouped by account and day
// opening vouchers, the program by server version); and the payment-form summary.
#include "framework/clientruntime/RegisterUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"
#include "sales/taxsalesreport/dmTaxSalesReportUnt.h"
#include "testing/moduletest/ReportFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

namespace {

using moduletest::Reply;
namespace fd = formdriver;

// ---------------------------------------------------------------- the tax rows alone

TEST(TaxSalesRules, ConsumptionAndOtherTaxRowsJoinTheSalesTaxRowsWithTheirOwnRateAndAmount)
{
    const auto table = [](std::initializer_list<std::pair<const char*, TFieldType>> AFields) {
        auto* t = new TClientDataSet;
        for (const auto& [name, type] : AFields)
            t->FieldDefs().Add(QLatin1String(name), type, type == ftString ? 4 : 0);
        t->CreateDataSet();
        return std::unique_ptr<TClientDataSet>(t);
    };
    auto informe = table({{"PrefijoId", ftInteger}, {"TipoImpto", ftString}, {"TarifaIva", ftCurrency}, {"TotalIva", ftCurrency}});
    auto consumo = table({{"PrefijoId", ftInteger}, {"TipoImpto", ftString}, {"TarifaCon", ftCurrency}, {"TotalCon", ftCurrency}});
    auto otros = table({{"PrefijoId", ftInteger}, {"TipoImpto", ftString}, {"TarifaIva", ftCurrency}, {"SubTotal", ftCurrency}});
    const auto add = [](TClientDataSet& t, int prefijo, const char* tipo, int rate, int amount) {
        t.Append();
        t.Fields(0)->SetAsInteger(prefijo);
        t.Fields(1)->SetAsString(QLatin1String(tipo));
        t.Fields(2)->SetAsCurrency(Currency::fromInt(rate));
        t.Fields(3)->SetAsCurrency(Currency::fromInt(amount));
        t.Post();
    };
    add(*informe, 5, "I", 19, 1900);
    add(*consumo, 5, "N", 8, 1200);
    add(*otros, 6, "B", 10, 2000);
    TaxSalesReport::appendTaxRows(*informe, *consumo, *otros);
    informe->SetIndexFieldNames(QStringLiteral("PrefijoId;TipoImpto;TarifaIva"));
    EXPECT_EQ(moduletest::rowsOf(*informe, {"PrefijoId", "TipoImpto", "TarifaIva", "TotalIva"}),
              (QStringList{"5|I|19|1900", "5|N|8|1200", "6|B|10|2000"}));
}

// ---------------------------------------------------------------- the forms

class TaxSalesReportTest : public moduletest::ReportFixture {
protected:
    TaxSalesReportTest() : ReportFixture(QStringLiteral("TAXSALESREPORT.BPL")) {}

    void SetUp() override
    {
        ReportFixture::SetUp();
        SaveToRegister(QStringLiteral("cbIndMatrix"), QStringLiteral("Checked"), QString());
        picklists::installDouble(QStringLiteral("TfrmAccountingVouchersDocm"));
        const QStringList prefijo{"PrefijoId:I", "CodigoPre", "NombrePre"};
        reply("TContable.getPrefijosTiposDocXUsu",
              Reply().table("result", prefijo, {{5, "PV", "PUNTO DE VENTA"}, {6, "FE", "ELECTRONICA"}}).json());
        reply("TContable.getPrefijosXUsu", Reply().table("result", prefijo, {{5, "PV", "PUNTO DE VENTA"}}).json());
        const Reply empresa = Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "DEMO"}});
        const QStringList tax{"PrefijoId:I", "TarifaIva:C", "CodigoGrp", "SubTotal:C", "TotalIva:C"};
        reply("TInventar.getInformeFiscalImpr",
              Reply()
                  .table("Prefijos", prefijo, {{5, "PV", "PUNTO DE VENTA"}, {6, "FE", "ELECTRONICA"}})
                  .table("result", tax, {{6, 19.0, "01", 100.0, 19.0}, {5, 19.0, "02", 1000.0, 190.0}, {5, 5.0, "01", 200.0, 10.0}})
                  .table("ImpConsumo", {"PrefijoId:I", "TarifaCon:C", "CodigoGrp", "SubTotal:C", "TotalCon:C"},
                         {{5, 8.0, "04", 15000.0, 1200.0}})
                  .table("Impuestos", {"PrefijoId:I", "TarifaIva:C", "CodigoGrp", "SubTotal:C"}, {{5, 10.0, "05", 2000.0}})
                  .table("Resumen", {"PrefijoId:I", "PuestoPC", "TipoDocId", "DocumentoIni:I", "DocumentoFin:I"},
                         {{6, "CAJA1", "FE", 88, 91}, {5, "CAJA1", "FV", 1515, 1524}})
                  .table("Pagos", {"NombrePago", "Valor:C"}, {{"EFECTIVO", 1000.0}})
                  .table("Anuladas", {"TipoDocId", "Documento:I"}, {{"FV", 1517}})
                  .table("Retenciones", {"NombreRet", "Valor:C"}, {{"RETEFUENTE", 25.0}})
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "DEMO"}})
                  .json());
        reply("TInventar.getFacturaVentaImprCM",
              Reply()
                  .table("result", {"TipoDocId", "Documento:I", "NombreTerc", "TotalFac:C"},
                         {{"FV", 1523, "DON PEPE", 47600.0}, {"FV", 1522, "CONSUMIDOR", 25000.0}})
                  .table("Detalle", {"TipoDocId", "Documento:I", "ItemId:I", "NombreProd", "TotalItem:C"},
                         {{"FV", 1523, 1, "ACEITE", 47600.0}, {"FV", 1522, 2, "CAFE", 13100.0}, {"FV", 1522, 1, "ARROZ", 11900.0}})
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "DEMO"}})
                  .json());
        // The cash movement.
        reply("TContable.getEmpCuentasTipoCuenta",
              Reply().table("result", {"CuentaId", "NombreCuenta"}, {{"110505.01", "CAJA PRINCIPAL"}, {"111005.01", "BANCO"}}).json());
        reply("TContableInf.getEstructuraMovAuxiliar",
              Reply().table("result", kMovimiento, {}).table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "DEMO"}}).json());
        reply("TContableInf.getCuentasInfAuxiliar",
              Reply().table("result", {"CuentaId", "NombreCuenta"}, {{"111005.01", "BANCO"}, {"110505.01", "CAJA PRINCIPAL"}}).json());
        movements("110505.01", {{"110505.01", "2026-12-02", "RC", 7, "900", "CLIENTE", "RECAUDO", 500.0, 0.0, 500.0},
                                {"110505.01", "2026-12-03", "CE", 8, "800", "PROVEEDOR", "PAGO", 0.0, 800.0, -300.0}});
        movements("111005.01", {{"111005.01", "2026-12-02", "NC", 9, "900", "CLIENTE", "CONSIGNACION", 1000.0, 0.0, 1000.0}});
        const QStringList usuario{"UsuarioId:I", "NombreUsr"};
        reply("TConsole.getUsuarioGenXCod", Reply().table("result", usuario, {}).json());
        server.on(QStringLiteral("TConsole.getUsuarioGenXCod"), {{QStringLiteral("CodigoUsr"), QStringLiteral("LDIAZ")}},
                  StandInReply::object(Reply().table("result", usuario, {{9, "LUISA DIAZ"}}).json()));
        reply("THospital.getPersonalXCodigo", Reply().table("result", usuario, {}).json());
        server.on(QStringLiteral("THospital.getPersonalXCodigo"), {{QStringLiteral("CodigoUsr"), QStringLiteral("APEREZ")}},
                  StandInReply::object(Reply().table("result", usuario, {{7, "ANA PEREZ"}}).json()));
        reply("TInventar.getInformeFormaPagosImpr",
              Reply()
                  .table("result", {"NombrePago", "Valor:C"}, {{"EFECTIVO", 1000.0}, {"TARJETA", 500.0}})
                  .table("Usuario", {"UsuarioId:I", "NombreUsr"}, {{7, "ANA PEREZ"}})
                  .table("Documentos", {"PrefijoId:I", "TipoDocId", "DocumentoIni:I", "DocumentoFin:I"}, {{5, "FV", 1, 9}})
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "DEMO"}})
                  .json());
    }

    inline static const QStringList kMovimiento{"CuentaId", "FechaDoc", "TipoDocId", "Documento:I", "NumeroNit", "NombreTerc",
                                                "Descripcion", "Debito:C", "Credito:C", "NuevoSaldo:C"};
    void movements(const char* AAccount, const QList<QVariantList>& ARows)
    {
        server.on(QStringLiteral("TContableInf.getMovimientoAuxiliar"), {{QStringLiteral("CuentaId"), QLatin1String(AAccount)}},
                  StandInReply::object(Reply().table("result", kMovimiento, ARows).json()));
    }
    TClientDataSet* data(ReportLauncherForm* form, const char* AName) { return form->dataset(QLatin1String(AName)); }
    static CheckBox* matrix(ReportLauncherForm* form) { return fd::find<CheckBox>(form, "cbIndMatrix"); }
    static QString remembered() { return ReadFromRegister(QStringLiteral("cbIndMatrix"), QStringLiteral("Checked")); }
    static qint64 today() { return naive::toUnixSeconds(naive::dateTime(naive::today().date())); }
    ReportResultGridForm* view(const char* AClass)
    {
        const fd::TestShell::Request* r = request(QLatin1String(AClass));
        return r ? qobject_cast<ReportResultGridForm*>(r->form.data()) : nullptr;
    }
};

// ---------------------------------------------------------------- the fiscal sales report

TEST_F(TaxSalesReportTest, TheFiscalReportOpensOnTodayWithThePrefixesTheTapeButtonAndTheRememberedChoice)
{
    SaveToRegister(QStringLiteral("cbIndMatrix"), QStringLiteral("Checked"), QStringLiteral("S"));
    ReportLauncherForm* form = launcher("TfrmTaxSalesReportView");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Informe Fiscal Ventas"));
    EXPECT_EQ(form->edFechaIni->Date(), naive::dateTime(naive::today().date()));
    EXPECT_FALSE(form->edFechaFin);
    auto* prefijos = fd::find<CheckComboBox>(form, "edPrefijos");
    ASSERT_EQ(prefijos->ItemCount(), 2);
    EXPECT_EQ(prefijos->itemText(0), QStringLiteral("PV - PUNTO DE VENTA"));
    EXPECT_EQ(prefijos->ItemTag(0), 5);
    EXPECT_EQ(prefijos->ItemShortText(0), QStringLiteral("PV"));
    EXPECT_EQ(prefijos->EmptyText, QStringLiteral("Todos los Prefijos"));
    EXPECT_TRUE(matrix(form)->Checked());
    EXPECT_EQ(form->FocusCtl(), prefijos);
    EXPECT_EQ(action(form, "acImprime")->Tag(), 1);
    EXPECT_FALSE(form->acDatos);
    auto* cinta = fd::find<QToolButton>(form, "btCinta");
    EXPECT_EQ(cinta->defaultAction()->text(), QStringLiteral("Cinta Magnética"));
    ASSERT_TRUE(cinta->menu());
    QStringList items;
    for (QAction* a : cinta->menu()->actions())
        items << a->text();
    EXPECT_EQ(items, (QStringList{"Presentación Preliminar", "Modificar Diseño Cinta"}));
}

TEST_F(TaxSalesReportTest, TheFiscalRunGathersTheTaxRowsInOrderAndPrintsTheDesignOfTheChoice)
{
    ReportLauncherForm* form = launcher("TfrmTaxSalesReportView");
    ASSERT_TRUE(form);
    EXPECT_FALSE(matrix(form)->Checked());
    ASSERT_EQ(runReport(form, "acImprimir"), QStringList());
    const StandInRequest call = calls(QStringLiteral("TInventar.getInformeFiscalImpr")).last();
    EXPECT_EQ(call.paramNames(), (QStringList{"FechaIni", "Prefijos"}));
    EXPECT_EQ(call.param(QStringLiteral("FechaIni")).toLongLong(), today());
    EXPECT_EQ(call.param(QStringLiteral("Prefijos")), QString());
    EXPECT_EQ(remembered(), QStringLiteral("N"));

    TClientDataSet* informe = data(form, "tbInforme");
    EXPECT_EQ(informe->IndexFieldNames(), QStringLiteral("PrefijoId;TipoImpto;TarifaIva;CodigoGrp"));
    EXPECT_EQ(moduletest::rowsOf(*informe, {"PrefijoId", "TipoImpto", "TarifaIva", "TotalIva"}),
              (QStringList{"5|B|10|2000", "5|I|5|10", "5|I|19|190", "5|N|8|1200", "6|I|19|19"}));
    EXPECT_FALSE(informe->BeforePost);
    EXPECT_FALSE(data(form, "tbImpConsumo")->BeforePost);
    EXPECT_EQ(moduletest::rowsOf(*data(form, "tbResumen"), {"PrefijoId", "TipoDocId"}), (QStringList{"5|FV", "6|FE"}));
    // The record holds the date alone.
    TClientDataSet* params = data(form, "tbParams");
    ASSERT_EQ(params->RecordCount(), 1);
    EXPECT_EQ(params->FieldByName(QStringLiteral("FechaIni"))->AsDateTime(), naive::dateTime(naive::today().date()));
    EXPECT_TRUE(params->FieldByName(QStringLiteral("Prefijos"))->IsNull());
    EXPECT_TRUE(params->FieldByName(QStringLiteral("FechaFin"))->IsNull());

    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().kind, report::RecordingReportUi::Kind::Print);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("TAXSALESREPORTFCAL"));
    EXPECT_EQ(ui.entries.back().dataSets,
              (QStringList{"Prefijos", "Informe", "Empresa", "Params", "Retencion", "Pagos", "Resumen", "Anulados"}));
    EXPECT_FALSE(form->dmPrint->frInforme->textMode());
    EXPECT_EQ(form->dmPrint->dbDatos7->userName(), QStringLiteral("Retencion"));
    EXPECT_EQ(form->dmPrint->dbDatos6->userName(), QStringLiteral("Anulados"));

    // Two prefixes and the text-only design, remembered.
    auto* prefijos = fd::find<CheckComboBox>(form, "edPrefijos");
    prefijos->setChecked(0, true);
    prefijos->setChecked(1, true);
    matrix(form)->setChecked(true);
    ASSERT_EQ(runReport(form, "acImprime"), QStringList());
    EXPECT_EQ(calls(QStringLiteral("TInventar.getInformeFiscalImpr")).last().param(QStringLiteral("Prefijos")),
              QStringLiteral("5,6"));
    EXPECT_EQ(ui.entries.back().kind, report::RecordingReportUi::Kind::Preview);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("TAXSALESREPORTFCLM"));
    EXPECT_TRUE(form->dmPrint->frInforme->textMode());
    EXPECT_EQ(remembered(), QStringLiteral("S"));
    EXPECT_EQ(form->FocusCtl(), form->edFechaIni);
    // A run adds no rows to the earlier ones.
    EXPECT_EQ(informe->RecordCount(), 5);
}

TEST_F(TaxSalesReportTest, AFailingFiscalRunPrintsNothingAndLeavesNoMarkingHandler)
{
    ReportLauncherForm* form = launcher("TfrmTaxSalesReportView");
    ASSERT_TRUE(form);
    server.on(QStringLiteral("TInventar.getInformeFiscalImpr"), StandInReply::exception(QStringLiteral("Sin conexión")));
    const QStringList shown = runReport(form, "acImprimir");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains(QStringLiteral("Sin conexión")));
    EXPECT_TRUE(ui.entries.empty());
    for (const char* name : {"tbInforme", "tbImpConsumo", "tbImpuestos"})
        EXPECT_FALSE(data(form, name)->BeforePost) << name;
}

TEST_F(TaxSalesReportTest, ATableTheDaysReplyLeavesOutPrintsNoneOfTheRowsOfTheRunBefore)
{
    ReportLauncherForm* form = launcher("TfrmTaxSalesReportView");
    ASSERT_TRUE(form);
    ASSERT_EQ(runReport(form, "acImprimir"), QStringList());
    ASSERT_EQ(data(form, "tbAnuladas")->RecordCount(), 1);
    const auto rows = [&](const char* AName) {
        TClientDataSet* t = data(form, AName);
        return t->Active() ? t->RecordCount() : 0;
    };
    // A quiet day: sales tax alone, no other taxes, payments, voided documents or withholdings.
    const QStringList tax{"PrefijoId:I", "TarifaIva:C", "CodigoGrp", "SubTotal:C", "TotalIva:C"};
    server.on(QStringLiteral("TInventar.getInformeFiscalImpr"),
        Reply()
            .table("Prefijos", {"PrefijoId:I", "CodigoPre", "NombrePre"}, {{5, "PV", "PUNTO DE VENTA"}})
            .table("result", tax, {{5, 19.0, "02", 500.0, 95.0}})
            .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "DEMO"}})
            .json());
    ASSERT_EQ(runReport(form, "acImprimir"), QStringList());
    EXPECT_EQ(moduletest::rowsOf(*data(form, "tbInforme"), {"PrefijoId", "TipoImpto", "TarifaIva", "TotalIva"}),
        (QStringList{"5|I|19|95"}));
    for (const char* name : {"tbImpConsumo", "tbImpuestos", "tbResumen", "tbPagos", "tbAnuladas", "tbRetencion"})
        EXPECT_EQ(rows(name), 0) << name;
    EXPECT_EQ(ui.entries.back().dataSets,
        (QStringList{"Prefijos", "Informe", "Empresa", "Params", "Retencion", "Pagos", "Resumen", "Anulados"}));

    // No rows at all: none of the earlier ones either.
    server.on(QStringLiteral("TInventar.getInformeFiscalImpr"),
        Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "DEMO"}}).json());
    ASSERT_EQ(runReport(form, "acImprimir"), QStringList());
    EXPECT_EQ(rows("tbInforme"), 0);
    EXPECT_EQ(rows("tbPrefijos"), 0);

    // The tape of a day without items shows none of the day before's.
    fd::trigger(form, QStringLiteral("acPreliminarCm"));
    ASSERT_EQ(rows("tbDetalle"), 3);
    server.on(QStringLiteral("TInventar.getFacturaVentaImprCM"),
        Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "DEMO"}}).json());
    fd::trigger(form, QStringLiteral("acPreliminarCm"));
    EXPECT_EQ(rows("tbInforme"), 0);
    EXPECT_EQ(rows("tbDetalle"), 0);
}

// The company printed is the one of each reply (the session may have changed company
// meanwhile): a reply without it prints no company row of an earlier run.
TEST_F(TaxSalesReportTest, AReplyWithoutTheCompanyPrintsNoneOfTheRunBefore)
{
    const QStringList tax{"PrefijoId:I", "TarifaIva:C", "CodigoGrp", "SubTotal:C", "TotalIva:C"};
    const struct {
        const char* form;
        const char* action;
        const char* method;
        QByteArray withoutCompany;
    } cases[] = {
        {"TfrmTaxSalesReportView", "acImprimir", "TInventar.getInformeFiscalImpr",
         Reply().table("result", tax, {{5, 19.0, "02", 500.0, 95.0}}).json()},
        {"TfrmTaxSalesReportView", "acPreliminarCm", "TInventar.getFacturaVentaImprCM",
         Reply().table("result", {"TipoDocId", "Documento:I", "NombreTerc", "TotalFac:C"}, {{"FV", 1523, "DON PEPE", 47600.0}}).json()},
        {"TfrmTaxSalesReportICaj", "acImprimir", "TContableInf.getEstructuraMovAuxiliar",
         Reply().table("result", kMovimiento, {}).json()},
    };
    for (const auto& c : cases) {
        ReportLauncherForm* form = launcher(c.form);
        ASSERT_TRUE(form) << c.action;
        TClientDataSet* empresa = data(form, "tbEmpresa");
        const auto runIt = [&] {
            if (QLatin1String(c.action) == QLatin1String("acImprimir"))
                return runReport(form, c.action);
            messages.clear();
            fd::trigger(form, QLatin1String(c.action));
            return messages.texts();
        };
        ASSERT_EQ(runIt(), QStringList()) << c.method;
        ASSERT_EQ(empresa->Active() ? empresa->RecordCount() : 0, 1) << c.method;
        server.on(QLatin1String(c.method), StandInReply::object(c.withoutCompany));
        ASSERT_EQ(runIt(), QStringList()) << c.method;
        EXPECT_EQ(empresa->Active() ? empresa->RecordCount() : 0, 0) << c.method;
        form->Close();
    }
}

TEST_F(TaxSalesReportTest, TheTapeIsSavedAsTheDaysPdfSilentlyAndReplacesAnEarlierOne)
{
    permisos(QStringLiteral("RUN=S,DSG=N"));
    ReportLauncherForm* form = launcher("TfrmTaxSalesReportView");
    ASSERT_TRUE(form);
    auto* cinta = fd::find<QToolButton>(form, "btCinta");
    const QString file = QDir(folder.path()).filePath(QStringLiteral("Descargas/Cinta_Magnetica/CM_") +
                                                     naive::today().date().toString(QStringLiteral("yyyy-MM-dd")) +
                                                     QStringLiteral(".pdf"));
    messages.clear();
    fd::click(cinta);
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(4) == "%PDF");
    pdf.close();
    EXPECT_TRUE(ui.entries.empty());
    EXPECT_TRUE(form->dmPrint->frInforme->textMode());
    EXPECT_EQ(form->dmPrint->frInforme->designTemplate().name, QStringLiteral("TAXSALESREPORTCM"));
    EXPECT_EQ(form->dmPrint->dbDatos1->userName(), QStringLiteral("Documento"));
    EXPECT_EQ(form->dmPrint->dbDatos2->userName(), QStringLiteral("Detalle"));
    EXPECT_EQ(calls(QStringLiteral("TInventar.getFacturaVentaImprCM")).last().paramNames(),
              (QStringList{"FechaIni", "Prefijos"}));
    EXPECT_EQ(form->FocusCtl(), form->edFechaIni);

    // The documents and items in order; the document follows the item.
    TClientDataSet* documents = data(form, "tbInforme");
    TClientDataSet* items = data(form, "tbDetalle");
    EXPECT_EQ(moduletest::rowsOf(*items, {"Documento", "ItemId"}), (QStringList{"1522|1", "1522|2", "1523|1"}));
    items->Last();
    EXPECT_EQ(documents->FieldByName(QStringLiteral("Documento"))->AsInteger(), 1523);
    items->First();
    EXPECT_EQ(documents->FieldByName(QStringLiteral("Documento"))->AsInteger(), 1522);

    // Again the same day: the same file, written anew.
    QFile::resize(file, 0);
    messages.clear();
    fd::trigger(form, QStringLiteral("acImprimeCm"));
    EXPECT_GT(QFileInfo(file).size(), 0);
    EXPECT_EQ(QDir(QFileInfo(file).path()).entryList(QDir::Files).size(), 1);

    // Preview, and the tape's designer whatever the design right.
    fd::trigger(form, QStringLiteral("acPreliminarCm"));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().kind, report::RecordingReportUi::Kind::Preview);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("TAXSALESREPORTCM"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Documento", "Detalle", "Empresa"}));
    fd::trigger(form, QStringLiteral("acDisenoCm"));
    EXPECT_EQ(ui.entries.back().kind, report::RecordingReportUi::Kind::Design);
    EXPECT_FALSE(action(form, "acDiseno")->isEnabled());
}

// ---------------------------------------------------------------- the cash movement

TEST_F(TaxSalesReportTest, TheCashMovementGathersOneCallPerAccountCheckedInTheListsOrder)
{
    ReportLauncherForm* form = launcher("TfrmTaxSalesReportICaj");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Movimiento de Caja"));
    EXPECT_EQ(form->tsInforme->Caption(), QStringLiteral("Movimiento diario de Caja"));
    EXPECT_EQ(form->edFechaIni->Date(), naive::dateTime(naive::today().date().addMonths(-1)));
    EXPECT_EQ(form->edFechaFin->Date(), naive::dateTime(naive::today().date()));
    EXPECT_EQ(calls(QStringLiteral("TContable.getEmpCuentasTipoCuenta")).last().param(QStringLiteral("TipoCuenta")),
              QStringLiteral("1, 2"));
    auto* cuentas = fd::find<CheckComboBox>(form, "edCuentaId");
    ASSERT_EQ(cuentas->ItemCount(), 2);
    EXPECT_EQ(cuentas->itemText(0), QStringLiteral("110505.01-CAJA PRINCIPAL"));
    EXPECT_EQ(cuentas->ItemShortText(0), QStringLiteral("110505.01"));
    EXPECT_EQ(cuentas->EmptyText, QStringLiteral("Todas las Cuentas"));
    EXPECT_EQ(fd::find<CheckComboBox>(form, "edPrefijos")->ItemCount(), 1);
    EXPECT_EQ(fd::find<CheckComboBox>(form, "edPrefijos")->EmptyText, QStringLiteral("Todas los Prefijos"));
    EXPECT_EQ(form->FocusCtl(), fd::find<QWidget>(form, "edPrefijos"));

    // No account: no movement call, and a report without movements.
    ASSERT_EQ(runReport(form, "acImprimir"), QStringList());
    EXPECT_TRUE(calls(QStringLiteral("TContableInf.getMovimientoAuxiliar")).isEmpty());
    EXPECT_EQ(data(form, "tbInforme")->RecordCount(), 0);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("TAXSALESREPORTCAJ"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Informe", "Empresa", "Params"}));

    // Both accounts (the second first in the list), one user, a prefix.
    cuentas->setChecked(0, true);
    cuentas->setChecked(1, true);
    fd::find<CheckComboBox>(form, "edPrefijos")->setChecked(0, true);
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edUsuarioId"), QStringLiteral("LDIAZ")), QString());
    EXPECT_EQ(fd::find<QLabel>(form, "lbNombreUsr")->text(), QStringLiteral("LUISA DIAZ"));
    form->edFechaIni->setDate(naive::dateTime(QDate(2026, 11, 5)));
    form->edFechaFin->setDate(naive::dateTime(QDate(2026, 12, 20)));
    ASSERT_EQ(runReport(form, "acImprimir"), QStringList());
    const StandInRequest cuentasCall = calls(QStringLiteral("TContableInf.getCuentasInfAuxiliar")).last();
    EXPECT_EQ(cuentasCall.paramLines(), (QStringList{"Sistema=0", "CuentaIni=110505.01,111005.01", "CuentaFin=110505.01,111005.01",
                                                     "PeriodoIni=202611", "PeriodoFin=202612"}));
    const QList<StandInRequest> moves = calls(QStringLiteral("TContableInf.getMovimientoAuxiliar"));
    ASSERT_EQ(moves.size(), 2);
    EXPECT_EQ(moves[0].param(QStringLiteral("CuentaId")), QStringLiteral("110505.01"));
    EXPECT_EQ(moves[1].param(QStringLiteral("CuentaId")), QStringLiteral("111005.01"));
    EXPECT_EQ(moves[0].paramNames(), (QStringList{"Sistema", "CuentaId", "TerceroId", "CreadoPor", "FechaIni", "FechaFin"}));
    EXPECT_EQ(moves[0].param(QStringLiteral("CreadoPor")), QStringLiteral("9"));
    EXPECT_EQ(moves[0].param(QStringLiteral("TerceroId")), QStringLiteral("0"));
    EXPECT_EQ(moves[0].param(QStringLiteral("FechaIni")).toLongLong(), naive::toUnixSeconds(naive::dateTime(QDate(2026, 11, 5))));
    EXPECT_EQ(moduletest::rowsOf(*data(form, "tbInforme"), {"Documento", "CuentaId", "NombreCuenta", "NuevoSaldo"}),
              (QStringList{"7|110505.01|CAJA PRINCIPAL|500", "8|110505.01|CAJA PRINCIPAL|-300", "9|111005.01|BANCO|1000"}));
    EXPECT_EQ(data(form, "tbCuentas")->IndexFieldNames(), QStringLiteral("CuentaId"));
    TClientDataSet* params = data(form, "tbParams");
    EXPECT_EQ(params->FieldByName(QStringLiteral("UsuarioId"))->AsInteger(), 9);
    EXPECT_EQ(params->FieldByName(QStringLiteral("CodigoUsr"))->AsString(), QStringLiteral("LDIAZ"));
    EXPECT_EQ(params->FieldByName(QStringLiteral("NombreUsr"))->AsString(), QStringLiteral("LUISA DIAZ"));
    EXPECT_EQ(params->FieldByName(QStringLiteral("Prefijos"))->AsString(), QStringLiteral("5"));
    EXPECT_EQ(params->FieldByName(QStringLiteral("CuentaId"))->AsString(), QStringLiteral("110505.01,111005.01"));
    EXPECT_EQ(form->FocusCtl(), form->edFechaIni);
}

TEST_F(TaxSalesReportTest, AnAccountWhoseReplyHoldsNoMovementsAddsNoneOfAnotherAccounts)
{
    ReportLauncherForm* form = launcher("TfrmTaxSalesReportICaj");
    ASSERT_TRUE(form);
    auto* cuentas = fd::find<CheckComboBox>(form, "edCuentaId");
    cuentas->setChecked(0, true);
    cuentas->setChecked(1, true);
    ASSERT_EQ(runReport(form, "acImprimir"), QStringList());
    ASSERT_EQ(data(form, "tbInforme")->RecordCount(), 3);
    // The bank account answers without a table; then the structure call too.
    server.on(QStringLiteral("TContableInf.getMovimientoAuxiliar"),
        {{QStringLiteral("CuentaId"), QStringLiteral("111005.01")}},
        StandInReply::object(Reply().value("Registros", 0).json()));
    ASSERT_EQ(runReport(form, "acImprimir"), QStringList());
    EXPECT_EQ(moduletest::rowsOf(*data(form, "tbInforme"), {"Documento", "CuentaId", "NombreCuenta"}),
        (QStringList{"7|110505.01|CAJA PRINCIPAL", "8|110505.01|CAJA PRINCIPAL"}));
    server.on(QStringLiteral("TContableInf.getEstructuraMovAuxiliar"),
        Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "DEMO"}}).json());
    cuentas->setChecked(0, false);
    ASSERT_EQ(runReport(form, "acImprimir"), QStringList());
    TClientDataSet* informe = data(form, "tbInforme");
    EXPECT_EQ(informe->Active() ? informe->RecordCount() : 0, 0);
}

TEST_F(TaxSalesReportTest, TheCashMovementRefusesMissingDatesAndUnknownUsers)
{
    ReportLauncherForm* form = launcher("TfrmTaxSalesReportICaj");
    ASSERT_TRUE(form);
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edUsuarioId"), QStringLiteral("NADIE")),
              QStringLiteral("El código de usuario especificado no es un usuario válido"));
    EXPECT_EQ(form->editor(QStringLiteral("edUsuarioId"))->Tag(), 0);
    ReportLauncherForm* other = launcher("TfrmTaxSalesReportICaj");
    ASSERT_TRUE(other);
    other->edFechaFin->clear();
    EXPECT_EQ(runReport(other, "acImprimir"), QStringList{QStringLiteral("No se ha especificado la Fecha Final")});
    EXPECT_TRUE(calls(QStringLiteral("TContableInf.getEstructuraMovAuxiliar")).isEmpty());
}

TEST_F(TaxSalesReportTest, TheCashMovementViewGroupsByAccountAndDayAndOpensTheVouchers)
{
    ReportLauncherForm* form = launcher("TfrmTaxSalesReportICaj");
    ASSERT_TRUE(form);
    fd::find<CheckComboBox>(form, "edCuentaId")->setChecked(0, true);
    ASSERT_EQ(runReport(form, "acDatos"), QStringList());
    const fd::TestShell::Request* r = request(QStringLiteral("TfrmTaxSalesReportDCaj"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->library, QStringLiteral("TaxSalesReportICAJ"));
    ReportResultGridForm* v = view("TfrmTaxSalesReportDCaj");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Caption(), QStringLiteral("Movimiento diario de Caja"));
    EXPECT_TRUE(v->object(QStringLiteral("Cuentas")));
    GridView* tv = v->tvDatos;
    EXPECT_EQ(tv->groupColumns().size(), 2u);
    EXPECT_EQ(tv->groupColumns().front()->FieldName(), QStringLiteral("CuentaId"));
    EXPECT_EQ(tv->recordCount(), 2);
    EXPECT_EQ(tv->footerText(v->column(QStringLiteral("tvDatosNumeroNit"))), QStringLiteral("2"));
    TClientDataSet* rows = v->tbInforme();
    ASSERT_TRUE(rows->Locate(QStringLiteral("Documento"), 8));
    ASSERT_TRUE(tv->focusRecNo(rows->RecNo()));
    const int row = tv->focusedSourceRow();
    for (const char* column : {"tvDatosTipoDocId", "tvDatosDocumento"}) {
        EXPECT_EQ(tv->OnGetCellCursor(GridRecord(tv, row), tv->columnByName(QLatin1String(column))), Qt::PointingHandCursor);
        tv->OnCellDblClick(tv->columnByName(QLatin1String(column)));
        const auto* docm = request(QStringLiteral("TfrmAccountingVouchersDocm"));
        ASSERT_NE(docm, nullptr) << column;
        EXPECT_EQ(docm->params, (QStringList{"TipoDocId=CE", "Documento=8"})) << column;
        EXPECT_EQ(docm->library, QStringLiteral("ACCOUNTINGVOUCHERS.BPL"));
        EXPECT_TRUE(docm->sameForm);
    }
    EXPECT_EQ(tv->OnGetContentStyle(GridRecord(tv, row), tv->columnByField(QStringLiteral("NuevoSaldo"))),
              dm->getStyle(QStringLiteral("Negative")));
    EXPECT_EQ(v->acExcelExecute(), QDir(folder.path()).filePath(QStringLiteral("Temp/Movimiento diario de Caja_1.xlsx")));
}

TEST_F(TaxSalesReportTest, TheCashMovementsProgramGoesByTheServersVersion)
{
    for (const auto& [version, program] : {std::pair{"3.0", "TaxSalesReport.BPL"}, std::pair{"4.0", "TaxSalesReportICAJ"}}) {
        dm->svrParams().setValue(QStringLiteral("VERSION"), QLatin1String(version));
        ReportLauncherForm* form = launcher("TfrmTaxSalesReportICaj");
        ASSERT_TRUE(form);
        EXPECT_EQ(form->FCodigoProg, QLatin1String(program)) << version;
        ASSERT_EQ(runReport(form, "acDatos"), QStringList());
        EXPECT_EQ(request(QStringLiteral("TfrmTaxSalesReportDCaj"))->library, QLatin1String(program)) << version;
    }
}

// ---------------------------------------------------------------- the payment-form summary

TEST_F(TaxSalesReportTest, ThePaymentSummarySendsTheDatePrefixesAndUserAndPrintsItsDesigns)
{
    ReportLauncherForm* form = launcher("TfrmTaxSalesReportRFpg");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Resumen Formas de Pago"));
    EXPECT_EQ(form->edFechaIni->Date(), naive::dateTime(naive::today().date()));
    EXPECT_EQ(form->FocusCtl(), fd::find<QWidget>(form, "edPrefijos"));
    EXPECT_FALSE(form->acDatos);
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edUsuarioId"), QStringLiteral("NADIE")),
              QStringLiteral("El número de Identificación especificado no fue encontrado."));
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edUsuarioId"), QStringLiteral("APEREZ")), QString());
    EXPECT_EQ(fd::find<QLabel>(form, "lbNombreUsr")->text(), QStringLiteral("ANA PEREZ"));
    fd::find<CheckComboBox>(form, "edPrefijos")->setChecked(1, true);

    ASSERT_EQ(runReport(form, "acImprimir"), QStringList());
    const StandInRequest call = calls(QStringLiteral("TInventar.getInformeFormaPagosImpr")).last();
    EXPECT_EQ(call.paramNames(), (QStringList{"FechaIni", "Prefijos", "UsuarioId"}));
    EXPECT_EQ(call.param(QStringLiteral("FechaIni")).toLongLong(), today());
    EXPECT_EQ(call.param(QStringLiteral("Prefijos")), QStringLiteral("6"));
    EXPECT_EQ(call.param(QStringLiteral("UsuarioId")), QStringLiteral("7"));
    TClientDataSet* params = data(form, "tbParams");
    EXPECT_EQ(params->FieldByName(QStringLiteral("CodigoUsr"))->AsString(), QStringLiteral("APEREZ"));
    EXPECT_EQ(params->FieldByName(QStringLiteral("NombreUsr"))->AsString(), QStringLiteral("ANA PEREZ"));
    EXPECT_EQ(params->FieldByName(QStringLiteral("Prefijos"))->AsString(), QStringLiteral("6"));
    EXPECT_TRUE(params->FieldByName(QStringLiteral("UsuarioId"))->IsNull());
    EXPECT_EQ(data(form, "tbResumen")->FieldByName(QStringLiteral("NombreUsr"))->AsString(), QStringLiteral("ANA PEREZ"));
    EXPECT_EQ(data(form, "tbPrefijos")->RecordCount(), 1);
    EXPECT_EQ(ui.entries.back().kind, report::RecordingReportUi::Kind::Print);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("TAXSALESREPORTCAJA"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Informe", "Resumen", "Documentos", "Empresa", "Params"}));
    EXPECT_EQ(form->dmPrint->dbDatos7->userName(), QStringLiteral("Resumen"));
    EXPECT_EQ(form->dmPrint->dbDatos4->userName(), QStringLiteral("Documentos"));
    EXPECT_FALSE(form->dmPrint->frInforme->textMode());
    EXPECT_EQ(remembered(), QStringLiteral("N"));

    // No user: 0, everybody; the text-only design remembered for the fiscal report too.
    ReportLauncherForm* everybody = launcher("TfrmTaxSalesReportRFpg");
    ASSERT_TRUE(everybody);
    matrix(everybody)->setChecked(true);
    ASSERT_EQ(runReport(everybody, "acImprime"), QStringList());
    EXPECT_EQ(calls(QStringLiteral("TInventar.getInformeFormaPagosImpr")).last().param(QStringLiteral("UsuarioId")),
              QStringLiteral("0"));
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("TAXSALESREPORTCAJM"));
    EXPECT_TRUE(everybody->dmPrint->frInforme->textMode());
    EXPECT_EQ(remembered(), QStringLiteral("S"));
    ReportLauncherForm* fiscal = launcher("TfrmTaxSalesReportView");
    ASSERT_TRUE(fiscal);
    EXPECT_TRUE(matrix(fiscal)->Checked());
}

// ---------------------------------------------------------------- the design right

// Each form asks "DSG" of its own program when it opens, once per session: one form, one
// server version and one answer per case.
struct DesignCase {
    const char* form;
    const char* version;
    const char* program;
    const char* rights;   // what that program answers
    bool designs;
};

class TaxSalesReportDesign : public TaxSalesReportTest, public ::testing::WithParamInterface<DesignCase> {};

TEST_P(TaxSalesReportDesign, TheReportDesignerNeedsTheDesignRightOfTheFormsProgram)
{
    const DesignCase& c = GetParam();
    dm->svrParams().setValue(QStringLiteral("VERSION"), QLatin1String(c.version));
    // Any other program grants no design.
    permisos(QStringLiteral("RUN=S"));
    server.on(QStringLiteral("TConsole.getPermisosPrg"), {{QStringLiteral("CodigoProg"), QLatin1String(c.program)}},
              StandInReply::value(QLatin1String(c.rights)));
    ReportLauncherForm* form = launcher(c.form);
    ASSERT_TRUE(form);
    EXPECT_TRUE(programsAsked().contains(QLatin1String(c.program))) << programsAsked().join(',').toStdString();
    EXPECT_EQ(action(form, "acDiseno")->isEnabled(), c.designs);
    if (c.designs)
        return;
    ui.entries.clear();
    EXPECT_EQ(runReport(form, "acDiseno"), QStringList());
    EXPECT_TRUE(ui.entries.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Forms, TaxSalesReportDesign,
    ::testing::Values(DesignCase{"TfrmTaxSalesReportView", "4.0", "TAXSALESREPORT.BPL", "RUN=S,DSG=S", true},
                      DesignCase{"TfrmTaxSalesReportRFpg", "4.0", "TAXSALESREPORT.BPL", "RUN=S,DSG=S", true},
                      DesignCase{"TfrmTaxSalesReportRFpg", "4.0", "TAXSALESREPORT.BPL", "RUN=S", false},
                      DesignCase{"TfrmTaxSalesReportICaj", "3.0", "TaxSalesReport.BPL", "RUN=S,DSG=S", true},
                      DesignCase{"TfrmTaxSalesReportICaj", "4.0", "TaxSalesReportICAJ", "RUN=S,DSG=S", true},
                      DesignCase{"TfrmTaxSalesReportICaj", "4.0", "TaxSalesReportICAJ", "RUN=S", false}));

} // namespace
