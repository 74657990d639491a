// The cash-count reports against the stand-in: the one parameter record each form sends,
// the query and design chosen by the detail, the checks of dates and codes, the datasets
// bound to the print, and the data views with their formats, footers and spreadsheets.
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
#include "testing/moduletest/ModuleFixture.h"

#include <QFileInfo>
#include <QLabel>

namespace {

using moduletest::Reply;
namespace fd = formdriver;

const QStringList kParamsOrder{"SedeId",    "CodigoSede", "NombreSede", "UsuarioId",  "CodigoUsr",  "NombreUsr",
                               "FechaIni",  "FechaFin",   "EntidadId",  "CodigoFdo",  "NombreFdo",  "ContratoId",
                               "ContratoNro", "Estado",   "Formato",    "MostrarDif", "EstadoCja",  "MostrarDet"};

QVariantMap sent(const StandInRequest& r)
{
    const QList<QVariantMap> rows = fd::tableRows(r.param(QStringLiteral("Params")));
    return rows.size() == 1 ? rows.first() : QVariantMap();
}

class CashCount : public moduletest::ModuleFixture {
protected:
    CashCount() : ModuleFixture(QStringLiteral("BILLERCASHCOUNT.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        sessionUser(7);
        permisos(QStringLiteral("RUN=S,DSG=S"));
        workParam(QStringLiteral("SedeId"), 4);
        workParam(QStringLiteral("CodigoSede"), QStringLiteral("S01"));
        workParam(QStringLiteral("NombreSede"), QStringLiteral("NORTE"));
        report::ReportUi::setInstance(&ui);
        const QStringList cajas{"CodigoUsr", "NombreUsr", "CajaId:I", "FechaApr:D", "CodigoSede", "NombreSede",
                                "Efectivo:C", "Bancos:C", "Cartera:C", "Otros:C"};
        const QByteArray empresa = Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}}).json();
        for (const char* m : {"THospitalInf.getCuadreCaja", "THospitalInf.getCuadreCajaDet"})
            reply(QLatin1String(m), Reply()
                                        .table("result", cajas,
                                               {{"LD", "LUISA DIAZ", 9, QDateTime(QDate(2024, 3, 2), QTime()), "S01", "NORTE", 0, 5, -5, 1234.5},
                                                {"AP", "ANA PEREZ", 8, QDateTime(QDate(2024, 3, 1), QTime()), "S01", "NORTE", 100, 0, 0, 0}})
                                        .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
                                        .json());
        reply("THospitalInf.GetCuadreCajaFormaPag",
              Reply()
                  .table("result", {"CodigoSede", "CodigoProy", "TotalFAC:C"}, {{"S02", "P1", 10}, {"S01", "P2", 20}})
                  .table("CuotaMod", {"CodigoSede", "NombreSede", "TotalFAC:C", "ValorEPS:C", "ValorUSR:C", "CuotaMOD:C",
                                      "ValorOFR:C", "TotalUSR:C", "TotalEPS:C"},
                         {{"S02", "SUR", 10, 8, 2, 0, 0, 2, 8}, {"S01", "NORTE", 20, 20, 0, 0, 0, 0, 20}})
                  .table("Pagos", {"CodigoSede", "NombrePago", "Valor:C"}, {{"S01", "EFECTIVO", 20}})
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
                  .json());
        reply("THospitalInf.GetDetCajaDetPagos",
              Reply()
                  .table("result", {"CodigoUsr", "NombreUsr", "CajaId:I", "TipoDocId", "Documento:L", "Debito:C", "Valpago:C"},
                         {{"AP", "ANA PEREZ", 8, "FV", 12, 1000, 995}})
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
                  .json());
        const QStringList personal{"UsuarioId:I", "CodigoUsr", "NombreUsr"};
        reply("THospital.getPersonalXCodigo", Reply().table("result", personal, {}).json());
        server.on(QStringLiteral("THospital.getPersonalXCodigo"), {{QStringLiteral("CodigoUsr"), QStringLiteral("AP")}},
                  StandInReply::object(Reply().table("result", personal, {{31, "AP", "ANA PEREZ"}}).json()));
        const QStringList fondo{"FondoId:I", "CodigoFdo", "NombreFdo", "Estado:S2"};
        reply("THospital.getEntidadXCodigo", Reply().table("result", fondo, {}).json());
        for (const QVariantList& f : QList<QVariantList>{{5, "EPS05", "SALUD UNO", "AC"}, {6, "EPS06", "SALUD DOS", "IN"}})
            server.on(QStringLiteral("THospital.getEntidadXCodigo"), {{QStringLiteral("CodigoFdo"), f.at(1).toString()}},
                      StandInReply::object(Reply().table("result", fondo, {f}).json()));
        const QStringList contrato{"ContratoId:I", "ContratoNro", "EntidadId:I", "Objeto"};
        reply("THospital.getContratoXNumero", Reply().table("result", contrato, {}).json());
        for (const QVariantList& c : QList<QVariantList>{{1, "CON000", 0, "EVENTO"}, {2, "PAR000", 0, "PARTICULARES"},
                                                         {9, "C-9", 8, "CAPITA OTRA EPS"}, {10, "C-10", 5, "EVENTO EPS05"}})
            server.on(QStringLiteral("THospital.getContratoXNumero"), {{QStringLiteral("ContratoNro"), c.at(1).toString()}},
                      StandInReply::object(Reply().table("result", contrato, {c}).json()));
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        ModuleFixture::TearDown();
    }

    ReportLauncherForm* launcher(const char* cls)
    {
        auto* f = qobject_cast<ReportLauncherForm*>(open(QLatin1String(cls)));
        EXPECT_TRUE(f) << cls << ": " << messages.texts().join('\n').toStdString();
        return f;
    }

    QStringList run(ReportLauncherForm* form, const char* actionName)
    {
        messages.clear();
        fd::trigger(form, QString::fromLatin1(actionName));
        return messages.texts();
    }

    ReportResultGridForm* view(const char* cls)
    {
        const fd::TestShell::Request* r = request(QLatin1String(cls));
        return r ? qobject_cast<ReportResultGridForm*>(r->form.data()) : nullptr;
    }

    static QStringList boundNames(ReportLauncherForm* form)
    {
        QStringList names;
        for (const auto& slot : form->dmPrint->frInforme->dataSets())
            names << slot->userName();
        return names;
    }

    report::RecordingReportUi ui;
    RecordingDesktopService desktop;
    ScopedDesktopService scopedDesktop{desktop};
};

TEST_F(CashCount, TheBillersCountGoesSummaryOrDetailedByTheDetailAsked)
{
    ReportLauncherForm* form = launcher("TfrmBillerCashCountView");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Cuadre de Caja"));
    const QDate today = naive::today().date();
    EXPECT_EQ(form->edFechaIni->Date().date(), today.addDays(-7));
    EXPECT_EQ(fd::find<LookupComboBox>(form, "dbSedeId")->Text(), QStringLiteral("S01"));
    EXPECT_EQ(fd::find<ImageComboBox>(form, "cbEstadoCja")->currentText(), QStringLiteral("Cajas Cerradas"));

    // No biller chosen: UsuarioId 0 with empty code and name.
    ASSERT_EQ(run(form, "acPreliminar"), QStringList());
    const StandInRequest r = calls(QStringLiteral("THospitalInf.getCuadreCaja")).last();
    EXPECT_EQ(fd::tableFields(r.param(QStringLiteral("Params"))), kParamsOrder);
    const QVariantMap p = sent(r);
    EXPECT_EQ(p.value("UsuarioId").toInt(), 0);
    EXPECT_EQ(p.value("CodigoUsr").toString(), QString());
    EXPECT_EQ(p.value("SedeId").toInt(), 4);
    EXPECT_EQ(p.value("CodigoSede").toString(), QStringLiteral("S01"));
    EXPECT_EQ(p.value("NombreSede").toString(), QStringLiteral("NORTE"));
    EXPECT_EQ(p.value("EstadoCja").toString(), QStringLiteral("CE"));
    EXPECT_EQ(p.value("MostrarDet").toString(), QStringLiteral("N"));
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("BILLERCASHCOUNTCAJA"));
    EXPECT_EQ(boundNames(form), (QStringList{"Informe", "Empresa", "Params"}));
    TClientDataSet* rows = form->tbInforme();
    rows->First();
    EXPECT_EQ(rows->FieldByName(QStringLiteral("NombreUsr"))->AsString(), QStringLiteral("ANA PEREZ"));
    ASSERT_EQ(run(form, "acDatos"), QStringList());
    ASSERT_TRUE(view("TfrmBillerCashCountData"));
    EXPECT_EQ(params(QStringLiteral("TfrmBillerCashCountData")).first(), QStringLiteral("Informe"));

    // A biller and the detail.
    ASSERT_EQ(typeAndLeave(form, QStringLiteral("edUsuarioId"), QStringLiteral("X")),
              QStringLiteral("El número de Identificación especificado no fue encontrado."));
    ASSERT_EQ(typeAndLeave(form, QStringLiteral("edUsuarioId"), QStringLiteral("AP")), QString());
    fd::find<CheckBox>(form, "cbMostrarDet")->setChecked(true);
    ASSERT_EQ(run(form, "acPreliminar"), QStringList());
    const QVariantMap d = sent(calls(QStringLiteral("THospitalInf.getCuadreCajaDet")).last());
    EXPECT_EQ(d.value("UsuarioId").toInt(), 31);
    EXPECT_EQ(d.value("NombreUsr").toString(), QStringLiteral("ANA PEREZ"));
    EXPECT_EQ(d.value("MostrarDet").toString(), QStringLiteral("S"));
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("BILLERCASHCOUNTCJD"));
    ASSERT_EQ(run(form, "acDatos"), QStringList());
    ReportResultGridForm* detail = view("TfrmBillerCashCountDdet");
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->Caption(), QStringLiteral("Cuadre de Caja Detallado"));
}

TEST_F(CashCount, MoneyShowsBracketsAndBlanksAndFootersWholeUnits)
{
    ReportLauncherForm* form = launcher("TfrmBillerCashCountView");
    ASSERT_TRUE(form);
    ASSERT_EQ(run(form, "acDatos"), QStringList());
    ReportResultGridForm* v = view("TfrmBillerCashCountData");
    ASSERT_TRUE(v);
    GridView* grid = v->gvDatos();
    // Rows by biller name: ANA PEREZ (0, 0, 0) then LUISA DIAZ (5, -5, 1234.5).
    const struct {
        int row;
        const char* field;
        const char* text;
    } cells[] = {{1, "Efectivo", ""}, {1, "Cartera", "(5.00)"}, {1, "Otros", "1,234.50"}, {0, "Efectivo", "100.00"}};
    for (const auto& c : cells)
        EXPECT_EQ(grid->cellText(c.row, v->column(QLatin1String(c.field))), QLatin1String(c.text)) << c.field;
    EXPECT_EQ(grid->footerText(v->column(QStringLiteral("Otros"))), QStringLiteral("1,235"));
    EXPECT_EQ(grid->footerText(v->column(QStringLiteral("Cartera"))), QStringLiteral("-5"));
    EXPECT_EQ(QFileInfo(v->acExcelExecute()).fileName(), QStringLiteral("CuadresCaja_1.xlsx"));
}

TEST_F(CashCount, PaymentFormsNeedBothDatesAndAContractOfTheInsurer)
{
    ReportLauncherForm* form = launcher("TfrmBillerCashCountVPgo");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->edFechaIni->Date().date(), naive::today().date());
    form->edFechaIni->clear();
    EXPECT_EQ(run(form, "acImprime"), QStringList{"No se ha especificado la Fecha Inicial"});
    form->edFechaIni->setDate(naive::dateTime(2024, 3, 1, 10, 30));
    form->edFechaFin->clear();
    EXPECT_EQ(run(form, "acImprime"), QStringList{"No se ha especificado la Fecha Final"});
    EXPECT_TRUE(calls(QStringLiteral("THospitalInf.GetCuadreCajaFormaPag")).isEmpty());

    const struct {
        const char* box;
        const char* code;
        const char* refused;
    } codes[] = {
        {"dbEntidadId", "EPS06", "La entidad Aseguradora especificada no se encuentra Activa"},
        {"dbEntidadId", "", ""},
        {"edContratoId", "C-10", "El Contrato no pertenece a la Entidad Seleccionada"},   // no insurer chosen
        {"edContratoId", "", ""},
        {"dbEntidadId", "EPS05", ""},
        {"edContratoId", "C-9", "El Contrato no pertenece a la Entidad Seleccionada"},
        {"edContratoId", "CON000", ""},
        {"edContratoId", "PAR000", ""},
        {"edContratoId", "C-10", ""},
    };
    for (const auto& c : codes)
        EXPECT_EQ(typeAndLeave(form, QLatin1String(c.box), QLatin1String(c.code)), QString::fromUtf8(c.refused)) << c.code;

    form->edFechaFin->setDate(naive::dateTime(2024, 3, 31, 18, 0));
    ASSERT_EQ(run(form, "acPreliminar"), QStringList());
    const QVariantMap p = sent(calls(QStringLiteral("THospitalInf.GetCuadreCajaFormaPag")).last());
    EXPECT_EQ(p.value("FechaIni").toLongLong(), naive::toUnixSeconds(naive::dateTime(2024, 3, 1)));
    EXPECT_EQ(p.value("EntidadId").toInt(), 5);
    EXPECT_EQ(p.value("CodigoFdo").toString(), QStringLiteral("EPS05"));
    EXPECT_EQ(p.value("ContratoId").toInt(), 10);
    EXPECT_EQ(p.value("SedeId").toInt(), 4);
    EXPECT_EQ(p.value("EstadoCja").toString(), QString());
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("BILLERCASHCOUNTFPS"));
    EXPECT_EQ(boundNames(form), (QStringList{"Informe", "Empresa", "Params", "Detalle", "Pagos"}));
    ASSERT_EQ(run(form, "acDatos"), QStringList());
    ReportResultGridForm* v = view("TfrmBillerCashCountDPgo");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->tbInforme()->RecordCount(), 2);
    EXPECT_EQ(v->tbInforme()->FieldByName(QStringLiteral("CodigoSede"))->AsString(), QStringLiteral("S01"));
}

TEST_F(CashCount, DifferencesSendTheirMarkAndExportByInvoice)
{
    permisos(QStringLiteral("RUN=S"));
    ReportLauncherForm* form = launcher("TfrmBillerCashCountICaj");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->edFechaIni->Date().date(), naive::today().date().addDays(-30));
    // Without the design right the designer never opens.
    ASSERT_EQ(run(form, "acDiseno"), QStringList());
    EXPECT_TRUE(calls(QStringLiteral("THospitalInf.GetDetCajaDetPagos")).isEmpty());

    auto* diferentes = fd::find<CheckBox>(form, "cbMostrarDif");
    EXPECT_TRUE(diferentes->isChecked());
    for (const bool checked : {true, false}) {
        diferentes->setChecked(checked);
        ASSERT_EQ(run(form, "acPreliminar"), QStringList());
        const QVariantMap p = sent(calls(QStringLiteral("THospitalInf.GetDetCajaDetPagos")).last());
        EXPECT_EQ(p.value("MostrarDif").toString(), checked ? QStringLiteral("S") : QString());
        EXPECT_EQ(p.value("SedeId").toInt(), 0);
        EXPECT_EQ(p.value("FechaFin").toLongLong(), naive::toUnixSeconds(naive::dateTime(naive::today().date())));
    }
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("BILLERCASHCOUNTCJPG"));
    ASSERT_EQ(run(form, "acDatos"), QStringList());
    ReportResultGridForm* v = view("TfrmBillerCashCountDCaj");
    ASSERT_TRUE(v);
    EXPECT_EQ(QFileInfo(v->acExcelExecute()).fileName(), QStringLiteral("CuadresCajaporFactura_1.xlsx"));
}

// The report designer opens only for those with "DSG" on the module: refused, the three
// reports keep "Modificar Diseño Informe" without a handler, so it does nothing.
TEST_F(CashCount, TheDesignerFollowsTheModulesDesignRight)
{
    expectDesignFollowsItsRight({
        {"TfrmBillerCashCountView", "BILLERCASHCOUNT.BPL"},
        {"TfrmBillerCashCountVPgo", "BILLERCASHCOUNT.BPL"},
        {"TfrmBillerCashCountICaj", "BILLERCASHCOUNT.BPL"},
    });
}

} // namespace
