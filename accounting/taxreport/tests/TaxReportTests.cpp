// The tax report against the stand-in: the parameters of a run (the quoted taxes, the
// account range closed with ZZZZZZ, the periods and their dates, the cost centre), the
// rows named after their account, the order and the design of each layout, and the data
// view laid out per layout with its drill-down to vouchers and account movements.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/SmallEditors.h"
#include "testing/moduletest/ReportFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {

using formdriver::Reply;
using moduletest::rowsOf;
using moduletest::sentField;

std::string joined(const QStringList& AList) { return AList.join('\n').toStdString(); }

const QStringList kRowCols{"CuentaId:S20", "FechaDoc:D", "TipoDocId:S5", "Documento:I", "Soporte:S20", "TerceroId:I",
                           "NumeroNit:S20", "NombreTerc", "ValorBase:C", "TasaImpto:F", "ValorBaseDeb:C", "Debito:C",
                           "ValorBaseCre:C", "Credito:C"};

QVariantList movement(const char* cuenta, int day, const char* tipo, int doc, int tercero, const char* nit, double tasa,
                      double debito, double credito)
{
    return {cuenta, QDateTime(QDate(2024, 1, day), QTime(0, 0)), tipo, doc, "S-" + QString::number(doc), tercero, nit,
            "TERCERO " + QString::fromLatin1(nit), 1000, tasa, debito > 0 ? 1000 : 0, debito, credito > 0 ? 1000 : 0, credito};
}

class TaxReportTest : public moduletest::ReportFixture {
protected:
    TaxReportTest() : ReportFixture(QStringLiteral("TAXREPORT.BPL")) {}

    void SetUp() override
    {
        ReportFixture::SetUp();
        picklists::installDouble(QStringLiteral("TfrmAccountingVouchersDocm"));
        picklists::installDouble(QStringLiteral("TfrmTrialBalanceMovt"));
        reply(QStringLiteral("TContable.getPeriodosContImpto"),
              Reply()
                  .table("result", {"PeriodoId:I", "NombrePer:S50"},
                         {{202312, "DICIEMBRE 2023"}, {202401, "ENERO 2024"}, {202402, "FEBRERO 2024"}})
                  .table("TipoImpto", {"ImpuestoId:S10", "NombreTImp:S120"},
                         {{"IVA", "IMPUESTO A LAS VENTAS"}, {"RETFTE", "RETENCION EN LA FUENTE"}, {"O'X", "OTRO"}}));
        reply(QStringLiteral("TContableInf.getMovimientoImpuesto"),
              Reply()
                  .table("Cuentas", {"CuentaId:S20", "NombreCuenta:S120"},
                         {{"240801.01", "IVA GENERADO"}, {"236515.01", "RETEFUENTE HONORARIOS"}})
                  .table("result", kRowCols,
                         {movement("240801.01", 20, "NC", 1002, 45, "901", 19, 0, 190),
                          movement("236515.01", 15, "CE", 7, 44, "900", 11, 0, 110),
                          movement("240801.01", 10, "NC", 1001, 44, "900", 19, 0, 190),
                          movement("999999.01", 12, "NC", 1003, 44, "900", 5, 50, 0),
                          movement("240801.01", 5, "NC", 1000, 45, "901", 5, 0, 50)})
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}}));
        const QStringList proyecto{"ProyectoId:I", "NombreProy"};
        reply(QStringLiteral("TContable.getProyectoXCodigo"), Reply().table("result", proyecto, {}));
        server.on(QStringLiteral("TContable.getProyectoXCodigo"), {{QStringLiteral("CodigoProy"), QStringLiteral("P01")}},
                  StandInReply::object(Reply().table("result", proyecto, {{11, "OBRA NORTE"}}).json()));
    }
    void TearDown() override
    {
        ReportFixture::TearDown();
        picklists::reset();
    }

    ReportLauncherForm* report() { return launcher("TfrmTaxReportView"); }
    static CheckComboBox* taxes(ReportLauncherForm* f) { return find<CheckComboBox>(f, QStringLiteral("cbImpuestoId")); }
    static ImageComboBox* combo(ReportLauncherForm* f, const char* AName) { return find<ImageComboBox>(f, QLatin1String(AName)); }
    // The layout is chosen as a user does, clicking its radio button.
    static void chooseLayout(ReportLauncherForm* f, int ALayout) { find<RadioGroup>(f, QStringLiteral("rgInforme"))->button(ALayout)->click(); }
    StandInRequest lastRun() const { return calls(QStringLiteral("TContableInf.getMovimientoImpuesto")).last(); }
    ReportResultGridForm* dataView() const { return ReportFixture::dataView("TfrmTaxReportData"); }

    RecordingDesktopService desktop;
    ScopedDesktopService scopedDesktop{desktop};
};

TEST_F(TaxReportTest, ARunSendsTheTaxesTheAccountRangeThePeriodsAndTheCostCentre)
{
    ReportLauncherForm* f = report();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Reporte de Impuestos"));
    EXPECT_EQ(f->FocusCtl(), taxes(f));
    EXPECT_EQ(taxes(f)->ItemCount(), 3);
    EXPECT_EQ(f->editor(QStringLiteral("edCuentaIni"))->displayValue().toString(), QStringLiteral("1"));
    EXPECT_EQ(f->editor(QStringLiteral("edCuentaFin"))->displayValue().toString(), QStringLiteral("999"));
    EXPECT_EQ(combo(f, "cbPeriodoIni")->currentText(), QStringLiteral("FEBRERO 2024"));
    // The two periods, with their captions, in the group " &Periodo ", tabbed in their order.
    auto* periodo = find<QGroupBox>(f, QStringLiteral("gbPeriodo"));
    EXPECT_EQ(periodo->title(), QStringLiteral(" &Periodo "));
    for (const char* name : {"cbPeriodoIni", "cbPeriodoFin", "lbPeriodoIniCap", "lbPeriodoFinCap"})
        EXPECT_EQ(find<QWidget>(f, QLatin1String(name))->parentWidget(), periodo) << name;
    EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbPeriodoIniCap"))->text(), QStringLiteral("Periodo Inicial :"));
    EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbPeriodoFinCap"))->text(), QStringLiteral("Periodo Final :"));
    const auto nextTab = [](QWidget* w) {
        do
            w = w->nextInFocusChain();
        while (w && !(w->focusPolicy() & Qt::TabFocus));
        return w;
    };
    EXPECT_EQ(nextTab(find<QWidget>(f, QStringLiteral("edCuentaFin"))), combo(f, "cbPeriodoIni"));
    EXPECT_EQ(nextTab(combo(f, "cbPeriodoIni")), combo(f, "cbPeriodoFin"));
    combo(f, "cbPeriodoIni")->setItemIndex(2);
    EXPECT_EQ(combo(f, "cbPeriodoFin")->count(), 3);
    combo(f, "cbPeriodoFin")->setItemIndex(1);
    taxes(f)->setCheckedValues({"IVA", "O'X"});
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edProyectoId"), QStringLiteral("P01")), QString());
    EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbProyectoId"))->text(), QStringLiteral("OBRA NORTE"));
    ASSERT_EQ(runReport(f, "acImprimir"), QStringList());

    const StandInRequest run = lastRun();
    EXPECT_EQ(run.paramNames(), QStringList{"Params"});
    EXPECT_EQ(sentField(run, QStringLiteral("TipoImpuesto")).toString(), QStringLiteral("'IVA','O''X'"));
    EXPECT_EQ(sentField(run, QStringLiteral("CuentaIni")).toString(), QStringLiteral("1"));
    EXPECT_EQ(sentField(run, QStringLiteral("CuentaFin")).toString(), QStringLiteral("999ZZZZZZ"));
    EXPECT_EQ(sentField(run, QStringLiteral("Informe")).toInt(), 0);
    EXPECT_EQ(sentField(run, QStringLiteral("PeriodoIni")).toInt(), 202312);
    EXPECT_EQ(sentField(run, QStringLiteral("PeriodoFin")).toInt(), 202401);
    EXPECT_EQ(sentField(run, QStringLiteral("ProyectoId")).toInt(), 11);
    TClientDataSet* params = f->tbParams();
    EXPECT_EQ(params->FieldByName(QStringLiteral("FechaIni"))->AsDateTime().date(), QDate(2023, 12, 1));
    EXPECT_EQ(params->FieldByName(QStringLiteral("FechaFin"))->AsDateTime().date(), QDate(2024, 1, 31));
    // Each row named after its account ("" for one not among "Cuentas"), in the detail's order.
    EXPECT_EQ(rowsOf(*f->tbInforme(), {"CuentaId", "TasaImpto", "Documento", "NombreCta"}),
              (QStringList{"236515.01|11|7|RETEFUENTE HONORARIOS", "240801.01|5|1000|IVA GENERADO",
                           "240801.01|19|1001|IVA GENERADO", "240801.01|19|1002|IVA GENERADO", "999999.01|5|1003|"}))
        << joined(rowsOf(*f->tbInforme(), {"CuentaId", "TasaImpto", "Documento", "NombreCta"}));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.front().kind, report::RecordingReportUi::Kind::Print);
    EXPECT_EQ(ui.entries.front().dataSets, (QStringList{"Informe", "Empresa", "Params"}));
    EXPECT_EQ(f->FocusCtl(), f->control(QStringLiteral("edCuentaIni")));

    // An empty final account searches up to the first one; no cost centre sends 0.
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edCuentaIni"), QStringLiteral("2408")), QString());
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edCuentaFin"), QString()), QString());
    ASSERT_EQ(runReport(f, "acPreliminar"), QStringList());
    EXPECT_EQ(sentField(lastRun(), QStringLiteral("CuentaFin")).toString(), QStringLiteral("2408ZZZZZZ"));
    EXPECT_EQ(ui.entries.back().kind, report::RecordingReportUi::Kind::Preview);
    ReportLauncherForm* g = report();
    ASSERT_TRUE(g);
    taxes(g)->setCheckedValues({"RETFTE"});
    ASSERT_EQ(runReport(g, "acPreliminar"), QStringList());
    EXPECT_EQ(sentField(lastRun(), QStringLiteral("ProyectoId")).toInt(), 0);
}

TEST_F(TaxReportTest, EachLayoutHasItsDesignOrderAndDataView)
{
    const struct {
        int layout;
        const char* code;
        QStringList shown;
        QStringList hidden;
        bool grouped;
        bool movimiento;
    } cases[] = {
        {0, "TAXREPORTIMP0", {"tvDatosFechaDoc", "tvDatosTipoDocId", "tvDatosDocumento", "tvDatosSoporte", "tvDatosValorBase", "tvDatosNumeroNit"},
         {"tvDatosValorBaseDeb", "tvDatosValorBaseCre", "tvDatosCuentaGrupo"}, true, false},
        {1, "TAXREPORTIMP1", {"tvDatosValorBaseDeb", "tvDatosValorBaseCre", "tvDatosNumeroNit", "tvDatosNombreTerc"},
         {"tvDatosFechaDoc", "tvDatosTipoDocId", "tvDatosDocumento", "tvDatosSoporte", "tvDatosValorBase"}, true, true},
        {2, "TAXREPORTIMP2", {"tvDatosValorBaseDeb", "tvDatosValorBaseCre", "tvDatosNombreCta"},
         {"tvDatosNumeroNit", "tvDatosNombreTerc", "tvDatosFechaDoc", "tvDatosDocumento"}, false, true},
    };
    ReportLauncherForm* f = report();
    ASSERT_TRUE(f);
    taxes(f)->setCheckedValues({"RETFTE"});
    // Three radio buttons under " Informe ", the detail chosen at first.
    auto* informe = find<RadioGroup>(f, QStringLiteral("rgInforme"));
    EXPECT_EQ(informe->title(), QStringLiteral("I&nforme "));
    ASSERT_EQ(informe->count(), 3);
    EXPECT_EQ(informe->button(0)->text(), QStringLiteral("Detalle de Movimientos"));
    EXPECT_EQ(informe->button(1)->text(), QStringLiteral("Consolidado por Cuenta / Tercero"));
    EXPECT_EQ(informe->button(2)->text(), QStringLiteral("Consolidado por Cuenta"));
    EXPECT_EQ(informe->ItemIndex(), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        chooseLayout(f, c.layout);
        ASSERT_EQ(runReport(f, "acDatos"), QStringList());
        EXPECT_EQ(sentField(lastRun(), QStringLiteral("Informe")).toInt(), c.layout);
        EXPECT_EQ(f->reportCode(), QLatin1String(c.code));
        const auto* r = request(QStringLiteral("TfrmTaxReportData"));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->params, (QStringList{"Params", "Cuentas", "Informe", QStringLiteral("TipoInfId=%1").arg(c.layout)}));
        ReportResultGridForm* data = dataView();
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->Caption(), QStringLiteral("Informe de Impuestos"));
        for (const QString& name : c.shown)
            EXPECT_TRUE(data->column(name)->Visible()) << name.toStdString();
        for (const QString& name : c.hidden)
            EXPECT_FALSE(data->column(name)->Visible()) << name.toStdString();
        EXPECT_EQ(data->tvDatos->isGrouped(), c.grouped);
        EXPECT_TRUE(data->tvDatos->GroupFootersAlways);
        ASSERT_TRUE(data->tvDatos->focusRecNo(1));
        Action* movimiento = action(data, QStringLiteral("acMovimiento"));
        ASSERT_NE(movimiento, nullptr);
        EXPECT_EQ(movimiento->isEnabled(), c.movimiento);
        EXPECT_EQ(data->tvDatos->footerText(data->column(QStringLiteral("tvDatosNombreCta"))), QStringLiteral("5 Registros"));
        EXPECT_EQ(data->tvDatos->footerText(data->column(QStringLiteral("tvDatosCredito"))), QStringLiteral("540.00"));
    }
}

TEST_F(TaxReportTest, TheRowsAreOrderedByTheLayoutsKeys)
{
    ReportLauncherForm* f = report();
    ASSERT_TRUE(f);
    taxes(f)->setCheckedValues({"IVA"});
    const struct {
        int layout;
        QStringList rows;
    } cases[] = {
        {0, {"236515.01|11|7", "240801.01|5|1000", "240801.01|19|1001", "240801.01|19|1002", "999999.01|5|1003"}},
        {1, {"236515.01|11|7", "240801.01|19|1001", "240801.01|5|1000", "240801.01|19|1002", "999999.01|5|1003"}},
        {2, {"236515.01|11|7", "240801.01|5|1000", "240801.01|19|1002", "240801.01|19|1001", "999999.01|5|1003"}},
    };
    for (const auto& c : cases) {
        chooseLayout(f, c.layout);
        ASSERT_EQ(runReport(f, "acPreliminar"), QStringList());
        EXPECT_EQ(rowsOf(*f->tbInforme(), {"CuentaId", "TasaImpto", "Documento"}), c.rows)
            << c.layout << "\n" << joined(rowsOf(*f->tbInforme(), {"CuentaId", "TasaImpto", "Documento"}));
    }
}

TEST_F(TaxReportTest, TheDataViewOpensVouchersAndInTheConsolidatedLayoutsTheAccountsMovements)
{
    ReportLauncherForm* f = report();
    ASSERT_TRUE(f);
    taxes(f)->setCheckedValues({"IVA"});
    ASSERT_EQ(runReport(f, "acDatos"), QStringList());
    ReportResultGridForm* data = dataView();
    ASSERT_NE(data, nullptr);
    GridView* tv = data->tvDatos;
    TClientDataSet* rows = data->tbInforme();
    ASSERT_TRUE(rows->Locate(QStringLiteral("Documento"), 7));
    ASSERT_TRUE(tv->focusRecNo(rows->RecNo()));
    for (const char* column : {"tvDatosTipoDocId", "tvDatosDocumento"})
        ASSERT_NO_FATAL_FAILURE(expectOpensVoucher(data, column, {"TipoDocId=CE", "Documento=7"}));
    const int row = tv->focusedSourceRow();
    EXPECT_EQ(tv->OnGetCellCursor(GridRecord(tv, row), tv->columnByName(QStringLiteral("tvDatosNombreTerc"))), Qt::ArrowCursor);
    // The detail layout: a double click elsewhere opens nothing.
    tv->OnCellDblClick(tv->columnByName(QStringLiteral("tvDatosNombreTerc")));
    EXPECT_EQ(request(QStringLiteral("TfrmTrialBalanceMovt")), nullptr);

    // Consolidated by account and third party: the account's movements of the row's third party.
    chooseLayout(f, 1);
    ASSERT_EQ(runReport(f, "acDatos"), QStringList());
    ReportResultGridForm* consolidated = dataView();
    ASSERT_NE(consolidated, nullptr);
    GridView* grid = consolidated->tvDatos;
    TClientDataSet* consolidatedRows = consolidated->tbInforme();
    ASSERT_TRUE(consolidatedRows->Locate(QStringLiteral("Documento"), 1002));
    ASSERT_TRUE(grid->focusRecNo(consolidatedRows->RecNo()));
    grid->OnCellDblClick(grid->columnByName(QStringLiteral("tvDatosNombreTerc")));
    const auto* movt = request(QStringLiteral("TfrmTrialBalanceMovt"));
    ASSERT_NE(movt, nullptr);
    EXPECT_EQ(movt->library, QStringLiteral("TRIALBALANCE.BPL"));
    EXPECT_TRUE(movt->sameForm);
    EXPECT_FALSE(movt->hasFinish);
    EXPECT_EQ(movt->params, (QStringList{"Sistema=0", "CuentaId=240801.01", "PeriodoIni=202402", "PeriodoFin=202402",
                                         "SucursalId=0", "ProyectoId=0", "TerceroId=45"}));
}

TEST_F(TaxReportTest, ANoTaxOrAnUnknownCostCentreIsRefused)
{
    ReportLauncherForm* f = report();
    ASSERT_TRUE(f);
    EXPECT_EQ(runReport(f, "acImprimir"), QStringList{"No se ha seleccionado ningún Tipo de Impuesto"});
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("edProyectoId"), QStringLiteral("P99")),
              QStringLiteral("El Código de Proyecto especificado no es válido"));
    EXPECT_TRUE(calls(QStringLiteral("TContableInf.getMovimientoImpuesto")).isEmpty());
    EXPECT_TRUE(ui.entries.empty());
}

// The design asks "DSG" on the module's program: without it the designer entry is disabled and opens nothing.
TEST_F(TaxReportTest, TheDesignNeedsItsRightOnTheModule)
{
    permisos(QStringLiteral("RUN=S"));
    ReportLauncherForm* f = report();
    ASSERT_TRUE(f);
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("TAXREPORT.BPL"), Qt::CaseInsensitive))
        << programsAsked().join(' ').toStdString();
    EXPECT_FALSE(f->acDiseno->isEnabled());
    runReport(f, "acDiseno");
    EXPECT_TRUE(ui.entries.empty());
}

} // namespace
