// The vacation summary as a payroll clerk uses it: the panel's employee and cost-centre
// checks, the parameter record "Ver Consolidado" hands to the balance, which opens in a
// tab of its own, asks the server and shows the contracts' periods grouped by contract
// with the last running total marked, and is copied to a spreadsheet under its name.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "testing/moduletest/ReportFixture.h"

#include <QFileInfo>
#include <QLabel>

namespace {

using moduletest::Reply;
using moduletest::sentField;
namespace fd = formdriver;

class VacationSummaryTest : public moduletest::ReportFixture {
protected:
    VacationSummaryTest() : ReportFixture(QStringLiteral("VACATIONSUMMARY.BPL")) {}

    void SetUp() override
    {
        ReportFixture::SetUp();
        const QStringList empleado{"TerceroId:I", "NombreTerc"};
        reply("TNomina.getContratoXNit", Reply().table("result", empleado, {}).json());
        server.on(QStringLiteral("TNomina.getContratoXNit"), {{QStringLiteral("NumeroNit"), QStringLiteral("52100")}},
                  StandInReply::object(Reply().table("result", empleado, {{31, "RUIZ ANA"}}).json()));
        const QStringList proyecto{"ProyectoId:I", "NombreProy"};
        reply("TContable.getProyectoXCodigo", Reply().table("result", proyecto, {}).json());
        server.on(QStringLiteral("TContable.getProyectoXCodigo"), {{QStringLiteral("CodigoProy"), QStringLiteral("01.02")}},
                  StandInReply::object(Reply().table("result", proyecto, {{12, "ADMINISTRACION"}}).json()));
        reply("TNomina.getConsolidadoVac", consolidado());
    }

    // Two contracts: one hired long ago with one event, one of five months.
    static QByteArray consolidado()
    {
        Reply r;
        r.table("Contrato", {"ContratoId:I", "NumeroNit", "NombreTerc", "FechaIngreso:D", "FechaVacacion:D"},
                {{5, "52100", "RUIZ ANA", naive::dateTime(2023, 2, 1), QVariant()},
                 {6, "80200", "PEREZ LUIS", naive::today().addMonths(-5), QVariant()}});
        r.table("result", {"ContratoId:I", "NovedadId:I", "FechaIni:D", "FechaFin:D", "DiasVac:I", "DiasPago:I"},
                {{5, 900, naive::dateTime(2024, 6, 3), naive::dateTime(2024, 6, 20), 15, 0}});
        return r.json();
    }

    ReportResultGridForm* openBalance(ReportLauncherForm* form)
    {
        if (!form)
            return nullptr;
        const QStringList shown = shownBy(form, "acDatos");
        EXPECT_EQ(shown, QStringList());
        const fd::TestShell::Request* opened = request(QStringLiteral("TfrmVacationSummaryData"));
        if (!opened)
            return nullptr;
        EXPECT_FALSE(opened->sameForm) << "a tab of its own";
        EXPECT_EQ(opened->library, QStringLiteral("VACATIONSUMMARY.BPL"));
        return qobject_cast<ReportResultGridForm*>(opened->form.data());
    }
};

TEST_F(VacationSummaryTest, ThePanelOpensOnTheEmployeeWithItsExplanation)
{
    ReportLauncherForm* form = launcher("TfrmVacationSummaryView");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Consolidado Vacaciones"));
    EXPECT_EQ(form->btAceptar->text(), QStringLiteral("Ver Consolidado"));
    EXPECT_TRUE(fd::find<QLabel>(form, "lbExplicacion")->text().startsWith(QStringLiteral("Especifique el empleado")));
    EXPECT_EQ(form->FocusCtl(), fd::find<LookupComboBox>(form, "edTerceroId"));
    EXPECT_FALSE(form->edFechaIni);
}

TEST_F(VacationSummaryTest, UnknownEmployeesAndCostCentresAreRefusedAndLeaveNoId)
{
    ReportLauncherForm* form = launcher("TfrmVacationSummaryView");
    ASSERT_TRUE(form);
    struct Case {
        const char* box;
        const char* label;
        const char* code;
        const char* refused;   // "" = taken
        int tag;
        const char* name;
    };
    const Case cases[] = {
        {"edTerceroId", "lbNombreTerc", "999",
         "El Número de Identificación especificado no es válido o no tiene un Contrato de Trabajo Vigente", 0, ""},
        {"edTerceroId", "lbNombreTerc", "52100", "", 31, "RUIZ ANA"},
        {"edProyectoId", "lbNombreProy", "99", "El Código de Proyecto especificado no es válido", 0, ""},
        {"edProyectoId", "lbNombreProy", "01.02", "", 12, "ADMINISTRACION"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(typeAndLeave(form, QLatin1String(c.box), QLatin1String(c.code)), QString::fromUtf8(c.refused)) << c.code;
        EXPECT_EQ(fd::find<LookupComboBox>(form, QLatin1String(c.box))->Tag(), c.tag) << c.code;
        EXPECT_EQ(fd::find<QLabel>(form, QLatin1String(c.label))->text(), QString::fromUtf8(c.name)) << c.code;
    }
}

TEST_F(VacationSummaryTest, TheBalanceGetsTheCostCentreAndEmployeeIdsAndShowsThePeriodsByContract)
{
    RecordingDesktopService desktop;
    ScopedDesktopService scoped(desktop);
    ReportLauncherForm* form = launcher("TfrmVacationSummaryView");
    ASSERT_TRUE(form);
    ASSERT_EQ(typeAndLeave(form, "edTerceroId", "52100"), QString());
    ASSERT_EQ(typeAndLeave(form, "edProyectoId", "01.02"), QString());
    ReportResultGridForm* v = openBalance(form);
    ASSERT_TRUE(v);
    const StandInRequest r = calls("TNomina.getConsolidadoVac").last();
    EXPECT_EQ(sentField(r, "ProyectoIni").toInt(), 12);
    EXPECT_EQ(sentField(r, "ProyectoFin").toInt(), 0);
    EXPECT_EQ(sentField(r, "TerceroId").toInt(), 31);

    GridView* grid = v->gvDatos();
    EXPECT_EQ(v->Caption(), QStringLiteral("Consolidado Vacaciones"));
    // The contract of five months has earned nothing yet: only contract 5's lines.
    const int lines = grid->recordCount();
    ASSERT_GE(lines, 3);
    EXPECT_EQ(grid->cellText(0, v->column("PeriodoId")), QStringLiteral("1"));
    EXPECT_EQ(grid->cellText(0, v->column("DiasVac")), QStringLiteral("15"));
    EXPECT_EQ(grid->cellText(0, v->column("SaldoTot")), QString()) << "a zero shows empty";
    EXPECT_EQ(grid->cellText(1, v->column("NovedadId")), QString()) << "a period without events";
    ASSERT_TRUE(grid->OnGetGroupText);
    QString group;
    grid->OnGetGroupText(v->column("ContratoId"), GridRecord(grid, 0), group);
    EXPECT_EQ(group, QStringLiteral("52100 - RUIZ ANA (Contrato: 5)"));
    // The last line's running total in the session's "annulled" style, no other cell.
    ASSERT_TRUE(grid->OnGetContentStyle);
    CellStyle* marked = grid->OnGetContentStyle(GridRecord(grid, lines - 1), v->column("SaldoTot"));
    EXPECT_TRUE(marked);
    EXPECT_EQ(marked, dm->getStyle(QStringLiteral("StateAN")));
    EXPECT_NE(grid->OnGetContentStyle(GridRecord(grid, 0), v->column("SaldoTot")), marked);
    EXPECT_NE(grid->OnGetContentStyle(GridRecord(grid, lines - 1), v->column("SaldoPer")), marked);
    EXPECT_EQ(QFileInfo(v->acExcelExecute()).fileName(), QStringLiteral("Consolidado Vacaciones_1.xlsx"));
}

TEST_F(VacationSummaryTest, WithNothingTypedZerosGoAndTheServerDecides)
{
    ReportLauncherForm* form = launcher("TfrmVacationSummaryView");
    ASSERT_TRUE(openBalance(form));
    const StandInRequest r = calls("TNomina.getConsolidadoVac").last();
    EXPECT_EQ(sentField(r, "ProyectoIni").toInt(), 0);
    EXPECT_EQ(sentField(r, "TerceroId").toInt(), 0);
}

TEST_F(VacationSummaryTest, AskedAgainForNoContractsTheBalanceShowsNoneOfTheFirstAnswer)
{
    ReportLauncherForm* form = launcher("TfrmVacationSummaryView");
    ASSERT_TRUE(form);
    ASSERT_EQ(typeAndLeave(form, "edTerceroId", "52100"), QString());
    ReportResultGridForm* v = openBalance(form);
    ASSERT_TRUE(v);
    ASSERT_GE(v->gvDatos()->recordCount(), 3);
    // A cost centre without active employees: the reply names no contracts and no events.
    reply("TNomina.getConsolidadoVac", Reply().value("Mensaje", QString()).json());
    StringList again;
    auto* params = new TClientDataSet(v);
    params->FieldDefs().Add(QStringLiteral("ProyectoIni"), ftInteger);
    params->FieldDefs().Add(QStringLiteral("ProyectoFin"), ftInteger);
    params->FieldDefs().Add(QStringLiteral("TerceroId"), ftInteger);
    params->CreateDataSet();
    params->AppendRecord({12, 0, 0});
    again.addObject(QStringLiteral("Params"), params);
    v->doUpdateForm(again);
    EXPECT_EQ(sentField(calls("TNomina.getConsolidadoVac").last(), "ProyectoIni").toInt(), 12);
    EXPECT_EQ(v->gvDatos()->recordCount(), 0) << "the first employee's periods stand under the cost centre";
    // Asked once more, the contracts are back.
    server.on(QStringLiteral("TNomina.getConsolidadoVac"), {}, StandInReply::object(consolidado()));
    v->doUpdateForm(again);
    EXPECT_GE(v->gvDatos()->recordCount(), 3);
}

TEST_F(VacationSummaryTest, AServerErrorOpensNoBalanceAndKeepsWhatWasTyped)
{
    server.on(QStringLiteral("TNomina.getConsolidadoVac"), {}, StandInReply::exception(QStringLiteral("Periodo no disponible")));
    ReportLauncherForm* form = launcher("TfrmVacationSummaryView");
    ASSERT_TRUE(form);
    ASSERT_EQ(typeAndLeave(form, "edTerceroId", "52100"), QString());
    const QStringList shown = shownBy(form, "acDatos");
    EXPECT_TRUE(shown.join(' ').contains(QStringLiteral("Periodo no disponible"))) << shown.join('\n').toStdString();
    const fd::TestShell::Request* opened = request(QStringLiteral("TfrmVacationSummaryData"));
    EXPECT_TRUE(!opened || !opened->form);
    EXPECT_EQ(fd::find<LookupComboBox>(form, "edTerceroId")->Text(), QStringLiteral("52100"));
}

} // namespace
