// The delivery-note report and the inventory summary against the stand-in, as a
// warehouse manager runs them: the panel and its captions, outgoing and incoming notes,
// the look-ups, the one parameter record, each kind's call, order, design and data view,
// the balance of each row while it loads (and only then), a failed run, the periods of
// the summary with the newest first and its warehouse detail.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "inventory/deliverynotereport/dmDeliveryNoteReportUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"
#include "testing/moduletest/ReportFixture.h"

#include <QLabel>

namespace {

using moduletest::Reply;
namespace fd = formdriver;

// ---------------------------------------------------------------- the rules alone

TEST(DeliveryNoteRules, TheRowsAreOrderedByKindSummaryAndOrigin)
{
    struct Case {
        bool product, summary, incoming;
        const char* order;
    };
    const Case cases[] = {
        {false, true, false, "NumeroNit;"},
        {false, true, true, "NumeroNit;"},
        {false, false, false, "FechaMov;TrasladoId;"},
        {false, false, true, "FechaMov;TipoDocId;Documento;"},
        {true, true, false, "CodigoProd;"},
        {true, true, true, "CodigoProd;"},
        {true, false, false, "CodigoProd;FechaMov;TrasladoId;"},
        {true, false, true, "CodigoProd;FechaMov;TipoDocId;Documento;"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeliveryNoteReport::sortOrder(c.product, c.summary, c.incoming), QLatin1String(c.order))
            << c.product << c.summary << c.incoming;
}

TEST(DeliveryNoteRules, TheBalanceIsWhatIsNeitherReturnedNorInvoiced)
{
    TClientDataSet rows;
    rows.FieldDefs().Add(QStringLiteral("Cantidad"), ftCurrency);
    rows.FieldDefs().Add(QStringLiteral("Devuelto"), ftCurrency);
    rows.FieldDefs().Add(QStringLiteral("Facturado"), ftCurrency);
    rows.FieldDefs().Add(QStringLiteral("Saldo"), ftCurrency);
    rows.CreateDataSet();
    rows.BeforePost = DeliveryNoteReport::applyBalance;
    const auto balance = [&rows](const char* cantidad, const char* devuelto, const char* facturado) {
        rows.Append();
        rows.FieldByName(QStringLiteral("Cantidad"))->SetAsCurrency(Currency::fromText(cantidad));
        if (devuelto)
            rows.FieldByName(QStringLiteral("Devuelto"))->SetAsCurrency(Currency::fromText(devuelto));
        rows.FieldByName(QStringLiteral("Facturado"))->SetAsCurrency(Currency::fromText(facturado));
        rows.Post();
        return rows.FieldByName(QStringLiteral("Saldo"))->AsCurrency().toString();
    };
    EXPECT_EQ(balance("10", "2", "5"), QStringLiteral("3"));
    EXPECT_EQ(balance("4.5", nullptr, "1.25"), QStringLiteral("3.25"));
    EXPECT_EQ(balance("2", "1", "3"), QStringLiteral("-2"));
}

// ---------------------------------------------------------------- the forms

const QStringList kNoteFields{"TrasladoId:I", "TipoDocId", "Documento:I", "FechaMov", "NumeroNit", "NombreTerc",
                              "CodigoBod", "NombreBod", "Cantidad:C", "Devuelto:C", "Facturado:C", "TotalPend:C"};
const QStringList kProductFields{"TrasladoId:I", "CodigoProd", "NombreProd", "TipoDocId", "Documento:I", "FechaMov",
                                 "Cantidad:C", "Devuelto:C", "Facturado:C"};

class DeliveryNoteReportTest : public moduletest::ReportFixture {
protected:
    DeliveryNoteReportTest() : ReportFixture(QStringLiteral("DELIVERYNOTEREPORT.BPL")) {}

    void SetUp() override
    {
        ReportFixture::SetUp();
        reply("TInventar.getBodegasTipoDocs",
              Reply()
                  .table("Bodegas", {"BodegaId:I", "CodigoBod", "NombreBod"},
                         {{3, "B03", "CENTRAL"}, {12, "B12", "NORTE"}, {15, "B15", "SUR"}})
                  .table("TiposDoc", {"TipoDocId"}, {})
                  .json());
        const QStringList tercero{"TerceroId:I", "NombreTerc"};
        reply("TContable.getTerceroXNit", Reply().table("result", tercero, {}).json());
        server.on(QStringLiteral("TContable.getTerceroXNit"), {{QStringLiteral("NumeroNit"), QStringLiteral("900")}},
                  StandInReply::object(Reply().table("result", tercero, {{44, "CLIENTE UNO"}}).json()));
        const QStringList producto{"ProductoId:I", "CodigoProd", "NombreProd"};
        reply("TInventar.getProductoXCodigo", Reply().table("result", producto, {}).json());
        server.on(QStringLiteral("TInventar.getProductoXCodigo"), {{QStringLiteral("CodigoProd"), QStringLiteral("A1")}},
                  StandInReply::object(Reply().table("result", producto, {{31, "A1", "ARROZ"}}).json()));
        reply("TInventar.getGrupoProdXCod", Reply().table("result", {"GrupoId:I", "NombreGrp"}, {}).json());
        const QList<QVariantList> notes{{8, "RM", 12, "2026-12-03", "900", "CLIENTE UNO", "B03", "CENTRAL", 10.0, 2.0, 5.0, 0.0},
                                        {7, "RM", 11, "2026-12-03", "800", "CLIENTE DOS", "B03", "CENTRAL", 4.0, 0.0, 4.0, 0.0},
                                        {9, "RM", 13, "2026-12-01", "900", "CLIENTE UNO", "B12", "NORTE", 6.0, 0.0, 0.0, 90.0}};
        for (const char* m : {"TInventar.getInformeRemisiones", "TInventar.getInformeRemisionesEnt"})
            reply(QLatin1String(m), result(kNoteFields, notes));
        const QList<QVariantList> products{{8, "P2", "ARROZ", "RM", 12, "2026-12-03", 3.0, 0.0, 1.0},
                                           {7, "P1", "AZUCAR", "RM", 11, "2026-12-02", 5.0, 1.0, 0.0}};
        for (const char* m : {"TInventar.getInformeRemisionesProd", "TInventar.getInformeRemisionesEntProd"})
            reply(QLatin1String(m), result(kProductFields, products));
    }

    static QByteArray result(const QStringList& AFields, const QList<QVariantList>& ARows)
    {
        return Reply().table("result", AFields, ARows).table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "DEMO"}}).json();
    }
    QVariantMap sent(const QString& AMethod)
    {
        const QList<StandInRequest> runs = calls(AMethod);
        if (runs.isEmpty())
            return {};
        const QList<QVariantMap> records = fd::tableRows(runs.last().param(QStringLiteral("Params")));
        EXPECT_EQ(records.size(), 1);
        return records.value(0);
    }
    static void choose(ReportLauncherForm* form, const char* box, int index)
    {
        fd::find<ImageComboBox>(form, box)->setItemIndex(index);
    }
    TClientDataSet* rowsOf(ReportLauncherForm* form) { return form->dataset(QStringLiteral("tbInforme")); }
    ReportResultGridForm* view(const char* AClass)
    {
        const fd::TestShell::Request* r = request(QLatin1String(AClass));
        return r ? qobject_cast<ReportResultGridForm*>(r->form.data()) : nullptr;
    }
};

TEST_F(DeliveryNoteReportTest, OpeningShowsTheMonthTheWarehousesAndTheSummaryCaptionOfTheKindChosen)
{
    ReportLauncherForm* form = launcher("TfrmDeliveryNoteReportView");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Informe de Remisiones "));
    EXPECT_EQ(form->tsInforme->Caption(), QStringLiteral(" Informe de Remisiones "));
    const QDate today = naive::today().date();
    EXPECT_EQ(form->edFechaIni->Date(), naive::dateTime(QDate(today.year(), today.month(), 1)));
    EXPECT_EQ(form->edFechaFin->Date(), naive::dateTime(today));
    EXPECT_EQ(form->FocusCtl(), form->edFechaIni);
    auto* bodegas = fd::find<CheckComboBox>(form, "edBodega");
    ASSERT_EQ(bodegas->ItemCount(), 3);
    EXPECT_EQ(bodegas->itemText(1), QStringLiteral("B12 - NORTE"));
    EXPECT_EQ(bodegas->ItemTag(1), 12);
    EXPECT_EQ(bodegas->ItemShortText(1), QStringLiteral("B12"));
    for (const char* label : {"lbTerceroId", "lbGrupoIni", "lbGrupoFin", "lbProdIni", "lbProdFin"})
        EXPECT_TRUE(fd::find<QLabel>(form, label)->text().isEmpty()) << label;
    EXPECT_EQ(fd::find<ImageComboBox>(form, "cbEstado")->editValue().toString(), QStringLiteral("T"));
    EXPECT_EQ(action(form, "acImprime")->Tag(), 1);

    auto* resumen = fd::find<CheckBox>(form, "chResumen");
    EXPECT_EQ(resumen->text(), QStringLiteral("Resumido por Cliente"));
    choose(form, "cbInforme", 1);
    EXPECT_EQ(resumen->text(), QStringLiteral("Resumido por Producto"));
    choose(form, "cbEstado", 2);
    EXPECT_EQ(resumen->text(), QStringLiteral("Resumido por Producto"));
    choose(form, "cbInforme", 0);
    EXPECT_EQ(resumen->text(), QStringLiteral("Resumido por Cliente"));
}

// "Modificar Diseño Informe" needs "DSG" on the module's library; without it the entry
// is off and runs nothing.
TEST_F(DeliveryNoteReportTest, WithoutTheDesignRightTheDesignEntryDoesNothing)
{
    server.on(QStringLiteral("TConsole.getPermisosPrg"),
        {{QStringLiteral("CodigoProg"), QStringLiteral("DELIVERYNOTEREPORT.BPL")}},
        StandInReply::value(QStringLiteral("RUN=S,DSG=N")));
    ReportLauncherForm* form = launcher("TfrmDeliveryNoteReportView");
    ASSERT_TRUE(form);
    EXPECT_FALSE(action(form, "acDiseno")->isEnabled());
    ui.entries.clear();
    const qsizetype before = server.requests().size();
    run(form, "acDiseno");
    EXPECT_TRUE(ui.entries.empty());
    EXPECT_EQ(server.requests().size(), before);
}

TEST_F(DeliveryNoteReportTest, IncomingNotesAreChosenByTheOpeningLineInAnyLetterCase)
{
    ReportLauncherForm* form = launcher("TfrmDeliveryNoteReportView", {QStringLiteral("OrigenId=RemisionEnt")});
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral(" Informe de Remisiones de Entrada"));
    EXPECT_EQ(form->tsInforme->Caption(), QStringLiteral(" Informe de Remisiones de Entrada"));
    ASSERT_EQ(runReport(form, "acImprimir"), QStringList());
    EXPECT_EQ(calls(QStringLiteral("TInventar.getInformeRemisionesEnt")).size(), 1);
    EXPECT_TRUE(calls(QStringLiteral("TInventar.getInformeRemisiones")).isEmpty());
    EXPECT_EQ(rowsOf(form)->IndexFieldNames(), QStringLiteral("FechaMov;TipoDocId;Documento;"));
    choose(form, "cbInforme", 1);
    ASSERT_EQ(runReport(form, "acImprimir"), QStringList());
    EXPECT_EQ(calls(QStringLiteral("TInventar.getInformeRemisionesEntProd")).size(), 1);
    EXPECT_EQ(rowsOf(form)->IndexFieldNames(), QStringLiteral("CodigoProd;FechaMov;TipoDocId;Documento;"));

    // Any other origin is the outgoing notes.
    ReportLauncherForm* other = launcher("TfrmDeliveryNoteReportView", {QStringLiteral("OrigenId=POS")});
    ASSERT_TRUE(other);
    EXPECT_EQ(other->Caption(), QStringLiteral("Informe de Remisiones "));
    ASSERT_EQ(runReport(other, "acImprimir"), QStringList());
    EXPECT_EQ(calls(QStringLiteral("TInventar.getInformeRemisiones")).size(), 1);
}

TEST_F(DeliveryNoteReportTest, TheRecordCarriesTheNotesFiltersAndTheProductRangeOnlyForTheProductReport)
{
    ReportLauncherForm* form = launcher("TfrmDeliveryNoteReportView");
    ASSERT_TRUE(form);
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edTerceroId"), QStringLiteral("900")), QString());
    EXPECT_EQ(fd::find<QLabel>(form, "lbTerceroId")->text(), QStringLiteral("CLIENTE UNO"));
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edGrupoIni"), QStringLiteral("G1")), QString());
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edProdIni"), QStringLiteral("A1")), QString());
    EXPECT_EQ(fd::find<QLabel>(form, "lbProdIni")->text(), QStringLiteral("ARROZ"));
    auto* bodegas = fd::find<CheckComboBox>(form, "edBodega");
    bodegas->setChecked(0, true);
    bodegas->setChecked(2, true);
    choose(form, "cbEstado", 2);

    ASSERT_EQ(runReport(form, "acImprimir"), QStringList());
    QVariantMap record = sent(QStringLiteral("TInventar.getInformeRemisiones"));
    EXPECT_EQ(record.size(), 36);
    EXPECT_EQ(record.value("Resumen").toString(), QStringLiteral("N"));
    EXPECT_EQ(record.value("FechaFin").toLongLong(), naive::toUnixSeconds(naive::dateTime(naive::today().date())));
    EXPECT_EQ(record.value("Bodegas").toString(), QStringLiteral("3,15"));
    EXPECT_EQ(record.value("TerceroId").toInt(), 44);
    EXPECT_EQ(record.value("GrupoIni").toString(), QStringLiteral("G1"));
    EXPECT_EQ(record.value("GrupoFin").toString(), QStringLiteral("G1ZZZZZZ"));
    EXPECT_EQ(record.value("Estado").toString(), QStringLiteral("P"));
    EXPECT_TRUE(record.value("CodigoProdIni").isNull());
    EXPECT_TRUE(record.value("CodigoProdFin").isNull());
    EXPECT_TRUE(record.value("PeriodoId").isNull());

    choose(form, "cbInforme", 1);
    fd::find<CheckBox>(form, "chResumen")->setChecked(true);
    ASSERT_EQ(runReport(form, "acImprimir"), QStringList());
    record = sent(QStringLiteral("TInventar.getInformeRemisionesProd"));
    EXPECT_EQ(record.value("CodigoProdIni").toString(), QStringLiteral("A1"));
    EXPECT_EQ(record.value("CodigoProdFin").toString(), QStringLiteral("A1ZZZZZZ"));
    EXPECT_EQ(record.value("Resumen").toString(), QStringLiteral("S"));
    EXPECT_EQ(rowsOf(form)->IndexFieldNames(), QStringLiteral("CodigoProd;"));

    // No warehouse and no customer: the empty list and 0.
    ReportLauncherForm* plain = launcher("TfrmDeliveryNoteReportView");
    ASSERT_TRUE(plain);
    ASSERT_EQ(runReport(plain, "acImprimir"), QStringList());
    record = sent(QStringLiteral("TInventar.getInformeRemisiones"));
    EXPECT_EQ(record.value("Bodegas").toString(), QString());
    EXPECT_EQ(record.value("TerceroId").toInt(), 0);
    EXPECT_EQ(record.value("GrupoFin").toString(), QStringLiteral("ZZZZZZ"));
}

TEST_F(DeliveryNoteReportTest, TheLookUpsRefuseUnknownProductsAndCustomersButNotGroups)
{
    ReportLauncherForm* form = launcher("TfrmDeliveryNoteReportView");
    ASSERT_TRUE(form);
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edGrupoFin"), QStringLiteral("NADA")), QString());
    EXPECT_TRUE(fd::find<QLabel>(form, "lbGrupoFin")->text().isEmpty());
    EXPECT_EQ(typeAndLeave(form, QStringLiteral("edTerceroId"), QStringLiteral("123")),
              QStringLiteral("El Número de Identificación especificado no es válido"));
    // A refused code keeps the focus: the product is tried on a form of its own.
    ReportLauncherForm* other = launcher("TfrmDeliveryNoteReportView");
    ASSERT_TRUE(other);
    EXPECT_EQ(typeAndLeave(other, QStringLiteral("edProdFin"), QStringLiteral("ZZ")),
              QStringLiteral("El producto especificado no es válido"));
}

TEST_F(DeliveryNoteReportTest, EachRowGetsItsBalanceAsItLoadsAndTheReportPrintsItsDesign)
{
    ReportLauncherForm* form = launcher("TfrmDeliveryNoteReportView");
    ASSERT_TRUE(form);
    ASSERT_EQ(runReport(form, "acImprimir"), QStringList());
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().kind, report::RecordingReportUi::Kind::Print);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("DELIVERYNOTEREPORTFACT"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Informe", "Empresa", "Params"}));
    TClientDataSet* rows = rowsOf(form);
    EXPECT_EQ(rows->IndexFieldNames(), QStringLiteral("FechaMov;TrasladoId;"));
    EXPECT_EQ(moduletest::rowsOf(*rows, {"Documento", "Saldo"}), (QStringList{"13|6", "11|0", "12|3"}));
    // The handler is gone once the rows are in: an edited row keeps what it is given.
    rows->First();
    rows->Edit();
    rows->FieldByName(QStringLiteral("Cantidad"))->SetAsCurrency(Currency::fromInt(100));
    rows->Post();
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Saldo"))->AsCurrency(), Currency::fromInt(6));

    runReport(form, "acPreliminar");
    EXPECT_EQ(ui.entries.back().kind, report::RecordingReportUi::Kind::Preview);
    choose(form, "cbInforme", 1);
    ASSERT_EQ(runReport(form, "acImprime"), QStringList());
    EXPECT_EQ(ui.entries.back().kind, report::RecordingReportUi::Kind::Preview);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("DELIVERYNOTEREPORTPROD"));
}

TEST_F(DeliveryNoteReportTest, MissingDatesAndAFailingQuerySendOrPrintNothing)
{
    ReportLauncherForm* form = launcher("TfrmDeliveryNoteReportView");
    ASSERT_TRUE(form);
    form->edFechaIni->clear();
    EXPECT_EQ(runReport(form, "acImprimir"), QStringList{QStringLiteral("No se ha especificado la Fecha Inicial")});
    form->edFechaIni->setDate(naive::dateTime(naive::today().date()));
    form->edFechaFin->clear();
    EXPECT_EQ(runReport(form, "acImprimir"), QStringList{QStringLiteral("No se ha especificado la Fecha Final")});
    EXPECT_TRUE(calls(QStringLiteral("TInventar.getInformeRemisiones")).isEmpty());
    EXPECT_EQ(form->FocusCtl(), form->edFechaIni);

    form->edFechaFin->setDate(naive::dateTime(naive::today().date()));
    server.on(QStringLiteral("TInventar.getInformeRemisiones"), StandInReply::exception(QStringLiteral("Sin conexión")));
    const QStringList shown = runReport(form, "acImprimir");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().contains(QStringLiteral("Sin conexión"))) << shown.first().toStdString();
    EXPECT_TRUE(ui.entries.empty());
    EXPECT_FALSE(rowsOf(form)->BeforePost);
}

TEST_F(DeliveryNoteReportTest, TheDataViewsLoadNoDesignAndFollowTheOriginAndTheSummary)
{
    ReportLauncherForm* form = launcher("TfrmDeliveryNoteReportView");
    ASSERT_TRUE(form);
    ASSERT_EQ(runReport(form, "acDatos"), QStringList());
    EXPECT_TRUE(ui.entries.empty());
    EXPECT_EQ(form->dmPrint->frInforme->pagesCount(), 0);
    ReportResultGridForm* v = view("TfrmDeliveryNoteReportData");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->line(QStringLiteral("OrigenId")), QString());
    EXPECT_EQ(v->Caption(), QStringLiteral("Informe de Remisiones"));
    EXPECT_EQ(v->gvDatos()->recordCount(), 3);
    EXPECT_TRUE(v->column(QStringLiteral("tvDatosNombreBodOt"))->Visible());
    EXPECT_EQ(v->column(QStringLiteral("tvDatosNumeroNit"))->Caption(), QStringLiteral("Cliente"));
    EXPECT_EQ(v->column(QStringLiteral("tvDatosSaldo"))->DisplayFormat, QStringLiteral(",0.00;-,0.00;#"));
    EXPECT_EQ(v->gvDatos()->footerText(v->column(QStringLiteral("tvDatosSaldo"))), QStringLiteral("9.00"));
    EXPECT_EQ(v->gvDatos()->Bands().size(), 4u);

    ReportLauncherForm* entrada = launcher("TfrmDeliveryNoteReportView", {QStringLiteral("OrigenId=REMISIONENT")});
    ASSERT_TRUE(entrada);
    fd::find<CheckBox>(entrada, "chResumen")->setChecked(true);
    ASSERT_EQ(runReport(entrada, "acDatos"), QStringList());
    v = view("TfrmDeliveryNoteReportData");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->line(QStringLiteral("OrigenId")), QStringLiteral("REMISIONENT"));
    EXPECT_EQ(v->Caption(), QStringLiteral("Informe de Remisiones de Entrada"));
    EXPECT_EQ(v->column(QStringLiteral("tvDatosNumeroNit"))->Caption(), QStringLiteral("Proveedor"));
    EXPECT_EQ(v->column(QStringLiteral("tvDatosNombreTerc"))->Caption(), QStringLiteral("Nombre del Proveedor"));
    EXPECT_EQ(v->column(QStringLiteral("tvDatosNombreBod"))->Caption(), QStringLiteral("Bodega"));
    for (const char* hidden : {"tvDatosCodigoBodOt", "tvDatosNombreBodOt", "tvDatosFactura", "tvDatosFechaFactura",
                               "tvDatosTipoDocId", "tvDatosDocumento", "tvDatosFechaMov", "tvDatosCodigoBod"})
        EXPECT_FALSE(v->column(QLatin1String(hidden))->Visible()) << hidden;
    EXPECT_EQ(v->gvDatos()->Bands().at(3).Caption, QStringLiteral("Totales"));

    choose(entrada, "cbInforme", 1);
    ASSERT_EQ(runReport(entrada, "acDatos"), QStringList());
    ReportResultGridForm* p = view("TfrmDeliveryNoteReportDPro");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->gvDatos()->Bands().size(), 5u);
    for (const char* hidden : {"tvDatosCodigoBod", "tvDatosNombreBod", "tvDatosPrecioUnd", "tvDatosDescripcion",
                               "tvDatosCiudadId", "tvDatosNumeroNit"})
        EXPECT_FALSE(p->column(QLatin1String(hidden))->Visible()) << hidden;
    EXPECT_TRUE(p->column(QStringLiteral("tvDatosNombreProd"))->Visible());
    EXPECT_EQ(p->column(QStringLiteral("tvDatosNombreBodOr"))->Caption(), QStringLiteral("Bodega"));
    EXPECT_EQ(p->gvDatos()->recordCount(), 2);
}

// ---------------------------------------------------------------- the inventory summary

class InventorySummaryTest : public DeliveryNoteReportTest {
protected:
    void SetUp() override
    {
        DeliveryNoteReportTest::SetUp();
        reply("TContable.getPeriodosContables",
              Reply()
                  .table("result", {"PeriodoId:I", "NombrePer"},
                         {{202610, "OCTUBRE 2026"}, {202612, "DICIEMBRE 2026"}, {202611, "NOVIEMBRE 2026"}})
                  .json());
        reply("TInventar.getResumenInventario",
              result({"IndConsigna", "CodigoBod", "NombreBod", "CodigoFam", "NombreFam", "LoteNro", "Cantidad:C",
                      "CostoTotal:C"},
                     {{"N", "B03", "CENTRAL", "MED", "MEDICAMENTOS", "", 10.0, 1000.0},
                      {"S", "B03", "CENTRAL", "ALI", "ALIMENTOS", "", 5.0, 250.0},
                      {"N", "B01", "NORTE", "ALI", "ALIMENTOS", "", 2.0, 80.0}}));
    }
};

TEST_F(InventorySummaryTest, TheNewestPeriodComesFirstAndTheWarehouseDetailStartsChecked)
{
    ReportLauncherForm* form = launcher("TfrmDeliveryNoteReportVBal");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral(" Resumen de Inventario "));
    EXPECT_EQ(form->tsInforme->Caption(), QStringLiteral("Resumen de Inventario"));
    auto* periods = fd::find<ImageComboBox>(form, "cbPeriodoId");
    ASSERT_EQ(periods->Items().Count(), 3);
    EXPECT_EQ(periods->Items()[0].Description, QStringLiteral("DICIEMBRE 2026"));
    EXPECT_EQ(periods->Items()[2].Description, QStringLiteral("OCTUBRE 2026"));
    EXPECT_EQ(periods->ItemIndex(), 0);
    EXPECT_TRUE(fd::find<CheckBox>(form, "cbBodega")->Checked());
    EXPECT_EQ(form->FocusCtl(), periods);
    EXPECT_FALSE(form->findChild<QWidget*>(QStringLiteral("edFechaIni")));
    // A form of a table: its designs are still looked up in the module's own folder.
    EXPECT_EQ(form->dmPrint->module(), QStringLiteral("DeliveryNoteReport"));

    ASSERT_EQ(runReport(form, "acImprime"), QStringList());
    const QVariantMap record = sent(QStringLiteral("TInventar.getResumenInventario"));
    EXPECT_EQ(record.value("PeriodoId").toInt(), 202612);
    EXPECT_EQ(record.value("DetalleBod").toString(), QStringLiteral("S"));
    EXPECT_EQ(ui.entries.back().kind, report::RecordingReportUi::Kind::Preview);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("DELIVERYNOTEREPORTRESINV"));
    EXPECT_EQ(rowsOf(form)->IndexFieldNames(), QStringLiteral("CodigoBod;CodigoFam"));

    ASSERT_EQ(runReport(form, "acDatos"), QStringList());
    ReportResultGridForm* v = view("TfrmDeliveryNoteReportDBal");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Caption(), QStringLiteral("Resumen de Inventario"));
    EXPECT_TRUE(v->column(QStringLiteral("tvDatosCodigoBod"))->Visible());
    EXPECT_FALSE(v->column(QStringLiteral("tvDatosLoteNro"))->Visible());
    EXPECT_EQ(v->gvDatos()->groupColumns().size(), 1u);
    EXPECT_EQ(v->gvDatos()->footerText(v->column(QStringLiteral("tvDatosCostoTotal"))), QStringLiteral("1,330.00"));

    // Unchecked: by family only, and no warehouse columns.
    fd::find<CheckBox>(form, "cbBodega")->setChecked(false);
    choose(form, "cbPeriodoId", 2);
    ASSERT_EQ(runReport(form, "acDatos"), QStringList());
    EXPECT_EQ(sent(QStringLiteral("TInventar.getResumenInventario")).value("DetalleBod").toString(), QStringLiteral("N"));
    EXPECT_EQ(sent(QStringLiteral("TInventar.getResumenInventario")).value("PeriodoId").toInt(), 202610);
    EXPECT_EQ(rowsOf(form)->IndexFieldNames(), QStringLiteral("CodigoFam"));
    v = view("TfrmDeliveryNoteReportDBal");
    ASSERT_TRUE(v);
    EXPECT_FALSE(v->column(QStringLiteral("tvDatosCodigoBod"))->Visible());
    EXPECT_FALSE(v->column(QStringLiteral("tvDatosNombreBod"))->Visible());
}

TEST_F(InventorySummaryTest, WithoutAnAccountingPeriodTheSummaryAsksForOneAndSendsNothing)
{
    reply("TContable.getPeriodosContables", Reply().table("result", {"PeriodoId:I", "NombrePer"}, {}).json());
    ReportLauncherForm* form = launcher("TfrmDeliveryNoteReportVBal");
    ASSERT_TRUE(form);
    EXPECT_EQ(fd::find<ImageComboBox>(form, "cbPeriodoId")->Items().Count(), 0);
    EXPECT_EQ(runReport(form, "acImprime"), QStringList{QStringLiteral("No se ha especificado el Periodo")});
    EXPECT_TRUE(calls(QStringLiteral("TInventar.getResumenInventario")).isEmpty());
    EXPECT_TRUE(ui.entries.empty());
}

TEST_F(InventorySummaryTest, TheDesignRightIsAskedOnTheLibraryOrTheSummarysProgramByServerVersion)
{
    for (const auto& [version, program] : {std::pair{"3.0", "DELIVERYNOTEREPORT.BPL"}, std::pair{"4.0", "DELIVERYNOTEREPORTRSN"}}) {
        dm->svrParams().setValue(QStringLiteral("VERSION"), QLatin1String(version));
        ReportLauncherForm* form = launcher("TfrmDeliveryNoteReportVBal");
        ASSERT_TRUE(form);
        EXPECT_EQ(form->FCodigoProg, QLatin1String(program)) << version;
    }
}

} // namespace
