// The billing by cost centre against the stand-in, as the billing office runs it: the
// form opening on the session's site with today's dates, the filters sent in the
// parameter record (credit notes in or out), a contract of another insurer refused
// with its object shown, the rows in the order of insurer and contract, the printed
// report's code and datasets, and the data view's bands, formats and sums.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "testing/moduletest/ReportFixture.h"

#include <QLabel>

namespace {

using moduletest::Reply;
using moduletest::sentField;
namespace fd = formdriver;

const QStringList kRowFields{"CodigoFdo",  "NombreFdo", "ContratoNro", "CodigoProy", "NombreProy",
                             "Cantidad:C", "ValorEvt:C", "ValorCap:C", "ValorPrd:C", "TotalFac:C",
                             "TotalPrd:C", "ValorEPS:C", "ValorUSR:C", "CuotaMod:C"};

class BillingByCostCentreTest : public moduletest::ReportFixture {
protected:
    BillingByCostCentreTest() : ReportFixture(QStringLiteral("ECONOMICREPORTS.BPL")) {}

    void SetUp() override
    {
        ReportFixture::SetUp();
        const QStringList entidad{"FondoId:I", "CodigoFdo", "NombreFdo", "Estado:S2"};
        reply("THospital.getEntidadXCodigo", Reply().table("result", entidad, {}).json());
        server.on(QStringLiteral("THospital.getEntidadXCodigo"), {{QStringLiteral("CodigoFdo"), QStringLiteral("EPS1")}},
                  StandInReply::object(Reply().table("result", entidad, {{9, "EPS1", "SALUD TOTAL", "IN"}}).json()));
        const QStringList contrato{"ContratoId:I", "ContratoNro", "EntidadId:I", "Objeto"};
        reply("THospital.getContratoXNumero", Reply().table("result", contrato, {}).json());
        for (const QVariantList& c : QList<QVariantList>{{77, "C-77", 3, "CAPITA OTRA EPS"},
                                                         {78, "C-78", 9, "EVENTO SALUD TOTAL"},
                                                         {1, "CON000", 0, "ATENCION POR EVENTO"}})
            server.on(QStringLiteral("THospital.getContratoXNumero"), {{QStringLiteral("ContratoNro"), c[1].toString()}},
                      StandInReply::object(Reply().table("result", contrato, {c}).json()));
        reply("THospitalInf.getFacturaCentroCosto",
              Reply()
                  .table("result", kRowFields,
                         {{"EPS5", "SANITAS", "CAP-2", "0201", "CONSULTA", 350, 0, 42000000, 38750000, 42000000, 38750000,
                           42000000, 0, 0},
                          {"EPS1", "SALUD TOTAL", "C-78", "0305", "URGENCIAS", 96, "9650000.5", 0, 0, "9650000.5", 0,
                           "9650000.5", 0, 0},
                          {"EPS1", "SALUD TOTAL", "C-11", "0201", "CONSULTA", 412, "18500000.25", 0, 0, "18500000.25", 0,
                           17350000, "1150000.25", 820000}})
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
                  .json());
    }
};

TEST_F(BillingByCostCentreTest, OpensOnTheSessionSiteWithTodayAndTheDesignRightAsked)
{
    ReportLauncherForm* form = launcher("TfrmEconomicReportsView");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Facturación x Centro Costo"));
    EXPECT_EQ(form->pcInforme->tabText(0), QStringLiteral(" Facturación por Centros de Costo "));
    EXPECT_EQ(lastParams("TConsole.getPermisosPrg"), QStringList{"CodigoProg=ECONOMICREPORTS.BPL"});
    const QDate today = naive::today().date();
    EXPECT_EQ(form->edFechaIni->Date().date(), today);
    EXPECT_EQ(form->edFechaFin->Date().date(), today);
    EXPECT_EQ(fd::find<LookupComboBox>(form, "dbSedeId")->Tag(), 4);
    EXPECT_EQ(fd::find<QLabel>(form, "lbNombreSede")->text(), QStringLiteral("NORTE"));
    for (const char* label : {"lbEntidad", "LbObjeto"})
        EXPECT_TRUE(fd::find<QLabel>(form, label)->text().isEmpty()) << label;
    auto* notas = fd::find<CheckBox>(form, "cbAddNotas");
    EXPECT_EQ(notas->text(), QStringLiteral("Incluir Notas Crédito"));
    EXPECT_FALSE(notas->isChecked());
    EXPECT_EQ(form->FocusCtl(), form->edFechaIni);
    EXPECT_TRUE(form->acDiseno->isEnabled());
}

TEST_F(BillingByCostCentreTest, WithoutTheDesignRightTheDesignerStaysClosed)
{
    permisos(QStringLiteral("RUN=S"));
    ReportLauncherForm* form = launcher("TfrmEconomicReportsView");
    ASSERT_TRUE(form);
    EXPECT_FALSE(form->acDiseno->isEnabled());
}

TEST_F(BillingByCostCentreTest, AContractMustBelongToTheInsurerChosenUnlessItIsTheEventOne)
{
    ReportLauncherForm* form = launcher("TfrmEconomicReportsView");
    ASSERT_TRUE(form);
    ASSERT_EQ(typeAndLeave(form, "dbEntidadId", "EPS1"), QString());   // inactive insurers are taken too
    EXPECT_EQ(fd::find<QLabel>(form, "lbEntidad")->text(), QStringLiteral("SALUD TOTAL"));
    struct Case {
        const char* contract;
        const char* refused;
        const char* object;
    };
    const Case cases[] = {
        {"C-77", "El Contrato no pertenece a la Entidad Seleccionada", "CAPITA OTRA EPS"},
        {"C-99", "El contrato especificado no fue encontrado", ""},
        {"C-78", "", "EVENTO SALUD TOTAL"},
        {"CON000", "", "ATENCION POR EVENTO"},
    };
    for (const Case& c : cases) {
        fd::find<QLabel>(form, "LbObjeto")->clear();
        EXPECT_EQ(typeAndLeave(form, "dbContratoId", QString::fromLatin1(c.contract)), QString::fromUtf8(c.refused))
            << c.contract;
        EXPECT_EQ(fd::find<QLabel>(form, "LbObjeto")->text(), QString::fromUtf8(c.object)) << c.contract;
    }
}

TEST_F(BillingByCostCentreTest, TheRunSendsThePeriodAndFiltersAndOrdersTheRowsByInsurerAndContract)
{
    ReportLauncherForm* form = launcher("TfrmEconomicReportsView");
    ASSERT_TRUE(form);
    form->edFechaIni->setDate(QDateTime(QDate(2024, 11, 1), QTime(15, 30)));
    form->edFechaFin->setDate(QDateTime(QDate(2024, 11, 30), QTime(8, 0)));
    ASSERT_EQ(typeAndLeave(form, "dbEntidadId", "EPS1"), QString());
    ASSERT_EQ(typeAndLeave(form, "dbContratoId", "C-78"), QString());
    ASSERT_EQ(runReport(form, "acImprime"), QStringList());

    const StandInRequest first = calls("THospitalInf.getFacturaCentroCosto").last();
    EXPECT_EQ(first.paramNames(), QStringList{"Params"});
    EXPECT_EQ(sentField(first, "FechaIni").toLongLong(), naive::toUnixSeconds(naive::dateTime(QDate(2024, 11, 1))));
    EXPECT_EQ(sentField(first, "FechaFin").toLongLong(), naive::toUnixSeconds(naive::dateTime(QDate(2024, 11, 30))));
    EXPECT_EQ(sentField(first, "SedeId").toInt(), 4);
    EXPECT_EQ(sentField(first, "EntidadId").toInt(), 9);
    EXPECT_EQ(sentField(first, "ContratoId").toInt(), 78);
    EXPECT_EQ(sentField(first, "AddNotas").toString(), QStringLiteral("N"));
    EXPECT_EQ(form->reportCode(), QStringLiteral("ECONOMICREPORTSFXCC"));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.front().kind, report::RecordingReportUi::Kind::Print);
    EXPECT_EQ(ui.entries.front().dataSets, (QStringList{"Informe", "Empresa", "Params"}));

    TClientDataSet* rows = form->tbInforme();
    QStringList order;
    for (rows->First(); !rows->Eof(); rows->Next())
        order << rows->FieldByName(QStringLiteral("CodigoFdo"))->AsString() + QLatin1Char('/') +
                     rows->FieldByName(QStringLiteral("ContratoNro"))->AsString();
    EXPECT_EQ(order, (QStringList{"EPS1/C-11", "EPS1/C-78", "EPS5/CAP-2"}));

    // Site, insurer and contract emptied, credit notes in: every row of the period.
    for (const char* box : {"dbSedeId", "dbEntidadId", "dbContratoId"})
    {
        DataEditor* ed = form->editor(QString::fromLatin1(box));
        ed->setEditValue(QString());
        ed->setEditModified(true);   // as the user's delete leaves it
    }
    fd::find<CheckBox>(form, "cbAddNotas")->setChecked(true);
    ASSERT_EQ(runReport(form, "acDatos"), QStringList());
    const StandInRequest second = calls("THospitalInf.getFacturaCentroCosto").last();
    for (const char* id : {"SedeId", "EntidadId", "ContratoId"})
        EXPECT_EQ(sentField(second, QString::fromLatin1(id)).toInt(), 0) << id;
    EXPECT_EQ(sentField(second, "AddNotas").toString(), QStringLiteral("S"));
}

TEST_F(BillingByCostCentreTest, RequiredDatesAreRefusedBeforeTheServerIsAsked)
{
    ReportLauncherForm* form = launcher("TfrmEconomicReportsView");
    ASSERT_TRUE(form);
    struct Case {
        DateEdit* empty;
        const char* refused;
    };
    for (const Case& c : {Case{form->edFechaIni, "No se ha especificado la Fecha Inicial"},
                          Case{form->edFechaFin, "No se ha especificado la Fecha Final"}}) {
        form->edFechaIni->setDate(QDateTime(naive::today().date(), QTime()));
        form->edFechaFin->setDate(QDateTime(naive::today().date(), QTime()));
        c.empty->clear();
        EXPECT_EQ(runReport(form, "acImprime"), QStringList{QString::fromLatin1(c.refused)});
    }
    EXPECT_TRUE(calls("THospitalInf.getFacturaCentroCosto").isEmpty());
}

TEST_F(BillingByCostCentreTest, TheDataViewBandsTheAmountsAndSumsThemExactly)
{
    ReportLauncherForm* form = launcher("TfrmEconomicReportsView");
    ASSERT_TRUE(form);
    ASSERT_EQ(runReport(form, "acDatos"), QStringList());
    const fd::TestShell::Request* opened = request(QStringLiteral("TfrmEconomicReportsData"));
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->library, QStringLiteral("EconomicReports.BPL"));
    auto* v = qobject_cast<ReportResultGridForm*>(opened->form.data());
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Caption(), QStringLiteral(" Facturación por Centros de Costo "));
    GridView* grid = v->gvDatos();
    ASSERT_EQ(grid->recordCount(), 3);
    QStringList bands;
    for (const GridBand& b : grid->Bands())
        bands << b.Caption;
    EXPECT_EQ(bands, (QStringList{"", "Evento", "Capitación", "Total Mes"}));
    EXPECT_EQ(grid->cellText(0, v->column(QStringLiteral("ValorEvt"))), QStringLiteral("18,500,000"));
    EXPECT_EQ(grid->cellText(0, v->column(QStringLiteral("Cantidad"))), QStringLiteral("412.00"));
    // The last three leave a zero blank.
    EXPECT_EQ(grid->cellText(1, v->column(QStringLiteral("ValorUSR"))), QString());
    EXPECT_EQ(grid->cellText(0, v->column(QStringLiteral("CuotaMod"))), QStringLiteral("820,000"));
    // 18,500,000.25 + 9,650,000.50: the cents add up exactly before the display rounds.
    EXPECT_EQ(grid->footerText(v->column(QStringLiteral("ValorEvt"))), QStringLiteral("28,150,001"));
    EXPECT_EQ(grid->footerText(v->column(QStringLiteral("TotalFac"))), QStringLiteral("70,150,001"));
    EXPECT_EQ(grid->footerText(v->column(QStringLiteral("CuotaMod"))), QString());
}

} // namespace
