// The billing reports against the stand-in: the monthly billing panel's checks, look-ups
// and parameters with its banded view; the production panel's matrix, the drill-down of a
// cell to its invoice lines and from a line to its invoice.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "testing/moduletest/ReportFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <QCheckBox>
#include <QLabel>

namespace {

using moduletest::Reply;
using moduletest::sentField;
namespace fd = formdriver;

qint64 secs(const QDate& d)
{
    return naive::toUnixSeconds(naive::dateTime(d));
}

class MonthlyBillingReportTest : public moduletest::ReportFixture {
protected:
    MonthlyBillingReportTest() : ReportFixture(QStringLiteral("MONTHLYBILLINGREPORT.BPL")) {}

    void SetUp() override
    {
        ReportFixture::SetUp();
        picklists::installDouble(QStringLiteral("TfrmHealthInvoicesFact"));
        workParam(QStringLiteral("NombreSede"), QStringLiteral("SEDE NORTE"));
        const QStringList entidad{"FondoId:I", "CodigoFdo", "NombreFdo", "Estado:S2"};
        reply("THospital.getEntidadXCodigo", Reply().table("result", entidad, {}).json());
        server.on(QStringLiteral("THospital.getEntidadXCodigo"), {{QStringLiteral("CodigoFdo"), QStringLiteral("EPS1")}},
                  StandInReply::object(Reply().table("result", entidad, {{9, "EPS1", "ENTIDAD DEL NORTE", "AC"}}).json()));
        server.on(QStringLiteral("THospital.getEntidadXCodigo"), {{QStringLiteral("CodigoFdo"), QStringLiteral("EPS2")}},
                  StandInReply::object(Reply().table("result", entidad, {{11, "EPS2", "ENTIDAD RETIRADA", "IN"}}).json()));
        const QStringList contrato{"ContratoId:I", "ContratoNro", "EntidadId:I", "Objeto"};
        reply("THospital.getContratoXNumero", Reply().table("result", contrato, {}).json());
        server.on(QStringLiteral("THospital.getContratoXNumero"), {{QStringLiteral("ContratoNro"), QStringLiteral("C-15")}},
                  StandInReply::object(Reply().table("result", contrato, {{15, "C-15", 9, "CAPITA NORTE"}}).json()));
        server.on(QStringLiteral("THospital.getContratoXNumero"), {{QStringLiteral("ContratoNro"), QStringLiteral("C-20")}},
                  StandInReply::object(Reply().table("result", contrato, {{20, "C-20", 30, "OTRA ENTIDAD"}}).json()));
        reply("THospitalInf.getInformeFacturacion",
              Reply()
                  .table("result",
                         {"CuentaId", "NombreCuenta", "CodigoFdo", "NombreFdo", "ContratoNro", "ContratoEnt", "ValorEvt:C",
                          "ValorCap:C", "ValorPrd:C", "TotalFac:C", "TotalPrd:C"},
                         {{"41250502", "CAPITACION", "EPS1", "ENTIDAD DEL NORTE", "C-15", "N-15", 0, 5000000, 4200000,
                           5000000, 4200000},
                          {"41250501", "EVENTO", "EPS2", "ENTIDAD RETIRADA", "C-20", "N-20", 1250000.5, 0, 0, 1250000.5, 0},
                          {"41250501", "EVENTO", "EPS1", "ENTIDAD DEL NORTE", "C-16", "N-16", 300000, 0, 0, 300000, 0}})
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
                  .json());
        reply("THospitalInf.GetInformeProduccion",
              Reply()
                  .table("result",
                         {"TipoSerId:S2", "GrupoSerId:I", "NombreGrp", "EspecialId:I", "NombreEsp", "IndEspecial:S1",
                          "Cantidad:C", "ValorTOT:C"},
                         {{"H", 2, "HOSPITALIZACION", 0, "", "N", 2, 900000},
                          {"P", 2, "HOSPITALIZACION", 0, "", "N", 1, 300000},
                          {"E", 1, "CONSULTA EXTERNA", 5, "PEDIATRIA", "S", 10, 350000},
                          {"A", 1, "CONSULTA EXTERNA", 3, "MEDICINA GENERAL", "S", 4, 80000},
                          {"E", 1, "CONSULTA EXTERNA", 3, "MEDICINA GENERAL", "S", 6, 120000}})
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
                  .json());
        reply("THospitalInf.GetDetalleInfProduccion",
              Reply()
                  .table("result",
                         {"TipoDocId:S4", "Documento:I", "ItemId:I", "FechaDoc:D", "CodigoProd", "NombreProd", "Cantidad:C",
                          "ValorTOT:C", "CodigoFdo", "ContratoNro"},
                         {{"FV", 1201, 3, naive::dateTime(2024, 3, 4), "S12101", "ESTANCIA GENERAL", 2, 900000, "EPS1", "C-15"},
                          {"FV", 1230, 1, naive::dateTime(2024, 3, 9), "S12101", "ESTANCIA GENERAL", 1, 300000.25, "EPS1",
                           "C-15"}})
                  .json());
    }
    void TearDown() override
    {
        picklists::reset();
        ReportFixture::TearDown();
    }

    // The view opened last for that class, as the shell got it.
    ReportResultGridForm* view(const char* cls)
    {
        const fd::TestShell::Request* r = request(QLatin1String(cls));
        return r ? qobject_cast<ReportResultGridForm*>(r->form.data()) : nullptr;
    }

    // A double click on the cell of the matrix row (its RecNo) in that column.
    static void dblClick(GridView* grid, int recNo, const char* column)
    {
        GridColumn* c = grid->columnByName(QLatin1String(column));
        ASSERT_TRUE(c) << column;
        ASSERT_TRUE(grid->focusRecNo(recNo, c)) << column;
        fd::processEvents();
        ASSERT_TRUE(grid->OnCellDblClick);
        grid->OnCellDblClick(c);
        fd::processEvents();
    }
};

TEST_F(MonthlyBillingReportTest, TheMonthlyPanelChecksItsLookupsAndSendsItsChoices)
{
    ReportLauncherForm* form = launcher("TfrmMonthlyBillingReportView");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Mensual de Facturación"));
    EXPECT_EQ(form->pcInforme->tabText(0), QStringLiteral(" Informe Mensual de Facturación "));
    const QDate today = naive::today().date();
    EXPECT_EQ(form->edFechaIni->Date().date(), today);
    EXPECT_EQ(form->edFechaFin->Date().date(), today);
    EXPECT_EQ(form->FocusCtl(), form->edFechaIni);
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("MONTHLYBILLINGREPORT.BPL")));
    // The session's site, with its name.
    EXPECT_EQ(form->editor(QStringLiteral("dbSedeId"))->Tag(), 4);
    EXPECT_EQ(fd::find<QLabel>(form, "lbNombreSede")->text(), QStringLiteral("SEDE NORTE"));
    auto* modalidad = fd::find<ImageComboBox>(form, "edTipoContrato");
    ASSERT_EQ(modalidad->count(), 3);
    EXPECT_EQ(modalidad->currentText(), QStringLiteral("Todos los Contratos"));
    EXPECT_EQ(fd::find<QCheckBox>(form, "cbAddNotas")->text(), QStringLiteral("Incluir Notas Crédito"));

    // Each date is required; nothing goes out while one is missing.
    const int before = int(server.requests().size());
    form->edFechaIni->clear();
    EXPECT_EQ(runReport(form, "acDatos"), QStringList{"No se ha especificado la Fecha Inicial"});
    form->edFechaIni->setDate(naive::dateTime(2024, 3, 1, 10, 30));
    form->edFechaFin->clear();
    EXPECT_EQ(runReport(form, "acDatos"), QStringList{"No se ha especificado la Fecha Final"});
    EXPECT_TRUE(sentMethods(before).filter(QStringLiteral("THospitalInf")).isEmpty());
    form->edFechaFin->setDate(naive::dateTime(2024, 3, 31, 18, 0));

    // The insurer: unknown, inactive, then found; a refused code shows no name.
    struct Look {
        const char* box;
        const char* text;
        const char* message;
        int tag;
        const char* label;
        const char* labelText;
    };
    const Look looks[] = {
        {"dbEntidadId", "EPS1", "", 9, "lbEntidad", "ENTIDAD DEL NORTE"},
        {"dbEntidadId", "NADA", "El código de Aseguradora especificado no fue encontrado", 0, "lbEntidad", ""},
        {"dbEntidadId", "EPS2", "La entidad Aseguradora especificada no se encuentra Activa", 0, "lbEntidad", ""},
        {"dbEntidadId", "EPS1", "", 9, "lbEntidad", "ENTIDAD DEL NORTE"},
        {"edContratoId", "X-1", "El contrato especificado no fue encontrado", 0, "LbObjeto", ""},
        {"edContratoId", "C-20", "El Contrato no pertenece a la Entidad Seleccionada", 0, "LbObjeto", ""},
        {"edContratoId", "C-15", "", 15, "LbObjeto", "CAPITA NORTE"},
    };
    for (const Look& l : looks) {
        EXPECT_EQ(typeAndLeave(form, QLatin1String(l.box), QLatin1String(l.text)), QString::fromUtf8(l.message)) << l.text;
        EXPECT_EQ(form->editor(QLatin1String(l.box))->Tag(), l.tag) << l.text;
        EXPECT_EQ(fd::find<QLabel>(form, l.label)->text(), QString::fromUtf8(l.labelText)) << l.text;
        fd::find<LookupComboBox>(form, l.box)->setText(QString());
    }
    typeAndLeave(form, "dbEntidadId", "EPS1");
    typeAndLeave(form, "edContratoId", "C-15");

    // Unticked credit notes and every modality, then the credit notes of the capitation.
    struct Run {
        int modalidad;
        bool notas;
        const char* tipoCont;
        const char* addNotas;
    };
    for (const Run& r : {Run{0, false, "T", "N"}, Run{2, true, "C", "S"}, Run{1, false, "E", "N"}}) {
        modalidad->setCurrentIndex(r.modalidad);
        fd::find<QCheckBox>(form, "cbAddNotas")->setChecked(r.notas);
        ASSERT_EQ(runReport(form, "acDatos"), QStringList()) << r.tipoCont;
        const StandInRequest sent = calls(QStringLiteral("THospitalInf.getInformeFacturacion")).last();
        EXPECT_EQ(sentField(sent, "TipoCont").toString(), QLatin1String(r.tipoCont));
        EXPECT_EQ(sentField(sent, "AddNotas").toString(), QLatin1String(r.addNotas));
        EXPECT_EQ(sentField(sent, "FechaIni").toLongLong(), secs(QDate(2024, 3, 1)));
        EXPECT_EQ(sentField(sent, "FechaFin").toLongLong(), secs(QDate(2024, 3, 31)));
        EXPECT_EQ(sentField(sent, "EntidadId").toInt(), 9);
        EXPECT_EQ(sentField(sent, "ContratoId").toInt(), 15);
        EXPECT_EQ(sentField(sent, "SedeId").toInt(), 4);
    }
    EXPECT_EQ(form->tbParams()->RecordCount(), 1);
}

// Neither panel checks again what was typed last, but a code its box refused is checked
// again on the run: the report would cover every insurer or contract under the code typed.
TEST_F(MonthlyBillingReportTest, ACodeRefusedAndLeftAsItIsStopsTheRunOfBothPanels)
{
    const struct {
        const char* form;
        const char* insurer;   // typed first, accepted
        const char* box;
        const char* code;
        const char* method;
        const char* refused;
    } cases[] = {
        {"TfrmMonthlyBillingReportView", "", "dbEntidadId", "NADA", "THospitalInf.getInformeFacturacion",
         "El código de Aseguradora especificado no fue encontrado"},
        {"TfrmMonthlyBillingReportView", "EPS1", "edContratoId", "C-20", "THospitalInf.getInformeFacturacion",
         "El Contrato no pertenece a la Entidad Seleccionada"},
        {"TfrmMonthlyBillingReportPrdV", "", "dbEntidadId", "EPS2", "THospitalInf.GetInformeProduccion",
         "La entidad Aseguradora especificada no se encuentra Activa"},
        {"TfrmMonthlyBillingReportPrdV", "EPS1", "edContratoId", "X-1", "THospitalInf.GetInformeProduccion",
         "El contrato especificado no fue encontrado"},
    };
    for (const auto& c : cases) {
        ReportLauncherForm* form = launcher(c.form);
        ASSERT_TRUE(form) << c.form;
        if (*c.insurer)
            ASSERT_EQ(typeAndLeave(form, "dbEntidadId", QLatin1String(c.insurer)), QString()) << c.form;
        ASSERT_EQ(typeAndLeave(form, QLatin1String(c.box), QLatin1String(c.code)), QString::fromUtf8(c.refused))
            << c.form << " " << c.code;
        const int runs = int(calls(QLatin1String(c.method)).size());
        EXPECT_EQ(runReport(form, "acDatos").join(QLatin1Char('\n')).toStdString(), c.refused) << c.form << " " << c.code;
        EXPECT_EQ(int(calls(QLatin1String(c.method)).size()), runs) << c.form << " " << c.code;
        form->Close();
    }
}

TEST_F(MonthlyBillingReportTest, TheMonthlyViewShowsItsBandsInAccountOrderWithTheSums)
{
    ReportLauncherForm* form = launcher("TfrmMonthlyBillingReportView");
    ASSERT_TRUE(form);
    ASSERT_EQ(runReport(form, "acDatos"), QStringList());
    ReportResultGridForm* data = view("TfrmMonthlyBillingReportData");
    ASSERT_TRUE(data);
    EXPECT_TRUE(request("TfrmMonthlyBillingReportData")->sameForm);
    EXPECT_EQ(request("TfrmMonthlyBillingReportData")->library, QStringLiteral("MONTHLYBILLINGREPORT.BPL"));
    EXPECT_EQ(data->Caption(), QStringLiteral("Informe Mensual de Facturación"));
    GridView* g = data->tvDatos;
    ASSERT_EQ(g->recordCount(), 3);
    QStringList order;
    TClientDataSet* rows = data->tbInforme();
    for (rows->First(); !rows->Eof(); rows->Next())
        order << rows->FieldByName("CuentaId")->AsString() + QLatin1Char('/') + rows->FieldByName("NombreFdo")->AsString();
    EXPECT_EQ(order, (QStringList{"41250501/ENTIDAD DEL NORTE", "41250501/ENTIDAD RETIRADA", "41250502/ENTIDAD DEL NORTE"}));
    const std::pair<const char*, const char*> columns[] = {
        {"ValorEvt", "Evento"},    {"ValorCap", "Capitación"}, {"ValorPrd", "Capitación"},
        {"TotalFac", "Total Mes"}, {"TotalPrd", "Total Mes"}};
    for (const auto& [field, band] : columns) {
        GridColumn* c = data->column(QLatin1String(field));
        ASSERT_TRUE(c) << field;
        EXPECT_EQ(g->Bands().at(size_t(c->Band)).Caption, QString::fromUtf8(band)) << field;
        EXPECT_EQ(c->DisplayFormat, QStringLiteral("#,##0")) << field;
        EXPECT_EQ(c->FooterSummary.Kind, SummaryKind::Sum) << field;
    }
    EXPECT_EQ(g->footerText(data->column(QStringLiteral("ValorEvt"))), QStringLiteral("1,550,001"));
    EXPECT_EQ(data->column(QStringLiteral("ContratoEnt"))->Caption(), QStringLiteral("Contrato Entidad"));
}

TEST_F(MonthlyBillingReportTest, TheProductionMatrixDrillsDownToItsInvoiceLinesAndTheirInvoices)
{
    ReportLauncherForm* form = launcher("TfrmMonthlyBillingReportPrdV");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Informe de Producción"));
    EXPECT_EQ(form->pcInforme->tabText(0), QStringLiteral(" Informe de Producción "));
    EXPECT_FALSE(form->control(QStringLiteral("cbAddNotas")));
    ASSERT_EQ(runReport(form, "acDatos"), QStringList());
    const StandInRequest sent = calls(QStringLiteral("THospitalInf.GetInformeProduccion")).last();
    EXPECT_EQ(sentField(sent, "SedeId").toInt(), 4);
    EXPECT_TRUE(sentField(sent, "TipoSerId").isNull());

    ReportResultGridForm* matrix = view("TfrmMonthlyBillingReportPrdD");
    ASSERT_TRUE(matrix);
    EXPECT_EQ(matrix->Caption(), QStringLiteral("Producción x Concepto"));
    EXPECT_EQ(request("TfrmMonthlyBillingReportPrdD")->params, (QStringList{"Informe", "Params"}));
    TClientDataSet* rows = matrix->tbInforme();
    ASSERT_EQ(rows->RecordCount(), 3);
    EXPECT_EQ(matrix->tvDatos->GroupRowHeight(), 25);
    EXPECT_TRUE(matrix->tvDatos->GroupFootersAlways);
    EXPECT_EQ(matrix->column(QStringLiteral("NombreGrp"))->GroupIndex(), 0);
    // CONSULTA EXTERNA / MEDICINA GENERAL, CONSULTA EXTERNA / PEDIATRIA, HOSPITALIZACION.
    rows->SetRecNo(3);
    EXPECT_EQ(rows->FieldByName("CantidadH")->AsCurrency(), Currency::fromInt(3));
    EXPECT_EQ(rows->FieldByName("ValorTOT")->AsCurrency(), Currency::fromInt(1200000));
    EXPECT_EQ(matrix->tvDatos->footerText(matrix->column(QStringLiteral("ValorTOT"))), QStringLiteral("1,750,000"));

    // The hospitalization quantity of the unit: its lines of types H and P.
    dblClick(matrix->tvDatos, 3, "tvDatosCantidadH");
    TClientDataSet* params = form->tbParams();
    EXPECT_EQ(params->FieldByName("TipoSerId")->AsString(), QStringLiteral(" IN ('H', 'P') "));
    EXPECT_EQ(params->FieldByName("GrupoSerId")->AsInteger(), 2);
    EXPECT_EQ(params->FieldByName("EspecialId")->AsInteger(), 0);
    const StandInRequest detalle = calls(QStringLiteral("THospitalInf.GetDetalleInfProduccion")).last();
    EXPECT_EQ(sentField(detalle, "TipoSerId").toString(), QStringLiteral(" IN ('H', 'P') "));
    EXPECT_EQ(sentField(detalle, "GrupoSerId").toInt(), 2);
    EXPECT_EQ(sentField(detalle, "FechaIni").toLongLong(), secs(naive::today().date()));
    ReportResultGridForm* lines = view("TfrmMonthlyBillingReportPrdF");
    ASSERT_TRUE(lines);
    EXPECT_EQ(request("TfrmMonthlyBillingReportPrdF")->library, QStringLiteral("MONTHLYBILLINGREPORT.BPL"));
    EXPECT_EQ(lines->Caption(), QStringLiteral("Facturas Producción"));
    EXPECT_EQ(lines->tvDatos->recordCount(), 2);
    EXPECT_EQ(lines->tvDatos->footerText(lines->column(QStringLiteral("ValorTOT"))), QStringLiteral("1,200,000.25"));
    EXPECT_EQ(lines->tvDatos->footerText(lines->column(QStringLiteral("CodigoProd"))), QStringLiteral("2"));

    // The ambulatory amount of general medicine: type A alone, of that unit and specialty.
    dblClick(matrix->tvDatos, 1, "tvDatosValorTOTA");
    EXPECT_EQ(params->FieldByName("TipoSerId")->AsString(), QStringLiteral(" = 'A'"));
    EXPECT_EQ(params->FieldByName("GrupoSerId")->AsInteger(), 1);
    EXPECT_EQ(params->FieldByName("EspecialId")->AsInteger(), 3);
    // The totals and the names open nothing.
    const int opened = int(calls(QStringLiteral("THospitalInf.GetDetalleInfProduccion")).size());
    dblClick(matrix->tvDatos, 2, "tvDatosCantidad");
    dblClick(matrix->tvDatos, 2, "tvDatosNombreEsp");
    EXPECT_EQ(int(calls(QStringLiteral("THospitalInf.GetDetalleInfProduccion")).size()), opened);
    EXPECT_EQ(params->FieldByName("TipoSerId")->AsString(), QStringLiteral(" = 'A'"));

    // From the first view of lines: its invoice by the number, nothing by the code.
    dblClick(lines->tvDatos, 2, "tvDatosCodigoProd");
    EXPECT_TRUE(picklists::openings(QStringLiteral("TfrmHealthInvoicesFact")).isEmpty());
    dblClick(lines->tvDatos, 2, "tvDatosDocumento");
    dblClick(lines->tvDatos, 1, "tvDatosTipoDocId");
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmHealthInvoicesFact")),
              (QList<QStringList>{{"TipoDocId=FV", "Documento=1230", "ItemId=1"}, {"TipoDocId=FV", "Documento=1201", "ItemId=3"}}));
    EXPECT_EQ(request("TfrmHealthInvoicesFact")->library, QStringLiteral("HEALTHINVOICES.BPL"));
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("HEALTHINVOICES.BPL")));

    // A new run starts from a fresh record: the drill-down does not carry over.
    ASSERT_EQ(runReport(form, "acDatos"), QStringList());
    EXPECT_TRUE(sentField(calls(QStringLiteral("THospitalInf.GetInformeProduccion")).last(), "TipoSerId").isNull());
}

TEST_F(MonthlyBillingReportTest, BothReportsPrintTheirDesignsWithTheirDatasets)
{
    const std::pair<const char*, const char*> reports[] = {{"TfrmMonthlyBillingReportView", "MONTHLYBILLINGREPORTPROD"},
                                                           {"TfrmMonthlyBillingReportPrdV", "MONTHLYBILLINGREPORTPRDF"}};
    for (const auto& [cls, code] : reports) {
        ReportLauncherForm* form = launcher(cls);
        ASSERT_TRUE(form);
        EXPECT_EQ(form->reportCode(), QLatin1String(code));
        ASSERT_EQ(runReport(form, "acPreliminar"), QStringList()) << cls;
        ASSERT_FALSE(ui.entries.empty()) << cls;
        EXPECT_EQ(ui.entries.back().design, QLatin1String(code)) << cls;
        EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Informe", "Empresa", "Params"})) << cls;
        form->Close();
        fd::processEvents();
    }
}

// Both parameter forms design with "DSG" on the module's program; refused, the design
// action has no handler.
TEST_F(MonthlyBillingReportTest, BothPanelsDesignOnlyWithTheDesignRightOfTheModule)
{
    expectDesignFollowsItsRight({
        {"TfrmMonthlyBillingReportView", "MONTHLYBILLINGREPORT.BPL"},
        {"TfrmMonthlyBillingReportPrdV", "MONTHLYBILLINGREPORT.BPL"},
    });
}

} // namespace
