// The IFRS statements against the stand-in: the statement fixed by the menu entry, the
// cash flow refused before any call, the program the design right is asked on, the
// parameter record of a period (the closing one too), the laid-out rows and the data view.
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/report/Report.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QRadioButton>

#include <string>

namespace {

namespace fd = formdriver;
using formdriver::Reply;

std::string shownText(const QStringList& q) { return q.join('\n').toStdString(); }

class FinancialPositionTest : public moduletest::ModuleFixture {
protected:
    FinancialPositionTest() : ModuleFixture(QStringLiteral("FINANCIALPOSITION.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        sessionUser(7);
        permisos(QStringLiteral("RUN=S,DSG=S"));
        report::ReportUi::setInstance(&ui);
        reply(QStringLiteral("TContable.getPeriodosContables"),
              Reply().table("result", {"PeriodoId:I", "NombrePer:S50"},
                            {{202411, "NOVIEMBRE 2024"}, {202412, "DICIEMBRE 2024"}, {202413, "CIERRE 2024"}, {202501, "ENERO 2025"}}));
        reply(QStringLiteral("TContableInf.getSituacionFinanciera"),
              Reply()
                  .table("result",
                         {"Grupo:I", "Nivel:I", "Codigogrp:S20", "Nombregrp:S120", "CuentaId:S20", "Nombrecta:S200", "Saldo:C", "SaldoAnt:C"},
                         {{1, 0, "1010", "EFECTIVO", "110505", "CAJA", 50, 40}, {3, 0, "3010", "CAPITAL", "310505", "CAPITAL", 50, 40}})
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}}));
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        ModuleFixture::TearDown();
    }

    ReportLauncherForm* statement(const char* informe)
    {
        auto* f = qobject_cast<ReportLauncherForm*>(
            open(QStringLiteral("TfrmFinancialPositionView"), {QStringLiteral("INFORME=") + QLatin1String(informe)}));
        EXPECT_TRUE(f) << shownText(messages.texts());
        return f;
    }
    QStringList runs(ReportLauncherForm* f, const char* actionName)
    {
        messages.clear();
        fd::trigger(f, QLatin1String(actionName));
        return messages.texts();
    }
    static QString param(ReportLauncherForm* f, const char* field)
    {
        return f->tbParams()->FieldByName(QLatin1String(field))->AsString();
    }

    report::RecordingReportUi ui;
};

TEST_F(FinancialPositionTest, TheMenuEntryFixesTheStatement)
{
    const struct {
        const char* informe;
        const char* caption;
        int index;
        const char* code;
    } cases[] = {{"BAL", "Situación Financiera", 0, "FinancialPositionSITF"},
                 {"PYG", "Estado de Resultados", 1, "FinancialPositionINTG"},
                 {"pat", "Cambios en el Patrimonio", 2, "FinancialPositionPATR"},
                 {"XYZ", "Situación Financiera", 0, "FinancialPositionSITF"}};
    for (const auto& c : cases) {
        ReportLauncherForm* f = statement(c.informe);
        ASSERT_TRUE(f) << c.informe;
        EXPECT_EQ(f->Caption(), QString::fromUtf8(c.caption)) << c.informe;
        // The four statements as radio buttons, the entry's one chosen and none to change.
        auto* informe = find<RadioGroup>(f, QStringLiteral("rgInforme"));
        ASSERT_EQ(informe->count(), 4);
        EXPECT_EQ(informe->button(3)->text(), QStringLiteral("Flujos de Efectivo"));
        EXPECT_EQ(informe->ItemIndex(), c.index) << c.informe;
        EXPECT_EQ(informe->button(c.index)->text(), QString::fromUtf8(c.caption)) << c.informe;
        EXPECT_FALSE(informe->isEnabled()) << c.informe;
        ASSERT_EQ(runs(f, "acPreliminar"), QStringList()) << c.informe;
        EXPECT_EQ(f->reportCode(), QLatin1String(c.code)) << c.informe;
        EXPECT_EQ(param(f, "Informe"), QString::number(c.index + 1)) << c.informe;
        f->close();
    }
}

TEST_F(FinancialPositionTest, TheCashFlowIsNotImplementedAndSendsNothing)
{
    ReportLauncherForm* f = statement("FLJ");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Flujos de Efectivo"));
    EXPECT_EQ(runs(f, "acDatos"), QStringList{"Informe no Implementado"});
    EXPECT_TRUE(calls(QStringLiteral("TContableInf.getSituacionFinanciera")).isEmpty());
}

TEST_F(FinancialPositionTest, TheDesignRightAndTheDataViewGoByTheProgramOfTheServerVersion)
{
    const struct {
        const char* version;
        const char* program;
    } cases[] = {{"3.9", "FINANCIALPOSITION.BPL"}, {"4.0", "FINANCIALPOSITIONPYG"}, {"10.0", "FINANCIALPOSITIONPYG"}};
    for (const auto& c : cases) {
        dm->svrParams().setValue(QStringLiteral("VERSION"), QLatin1String(c.version));
        ReportLauncherForm* f = statement("PYG");
        ASSERT_TRUE(f) << c.version;
        EXPECT_EQ(f->FCodigoProg, QLatin1String(c.program)) << c.version;
        // The data view is opened, and its right asked, under the same program.
        ASSERT_EQ(runs(f, "acDatos"), QStringList()) << c.version;
        const auto* opened = request(QStringLiteral("TfrmFinancialPositionData"));
        ASSERT_NE(opened, nullptr) << c.version;
        EXPECT_EQ(opened->library, QLatin1String(c.program)) << c.version;
        if (opened->form)
            opened->form->close();
        f->close();
    }
}

TEST_F(FinancialPositionTest, APeriodSendsItsLastDayAndBothYears)
{
    const struct {
        int index;
        const char* periodo;
        QDate fechaFin;
        const char* yearAct;
        const char* yearAnt;
    } cases[] = {{0, "202501", QDate(2025, 1, 31), "2025", "2024"}, {1, "202413", QDate(2024, 12, 31), "2024", "2023"}};
    ReportLauncherForm* f = statement("BAL");
    ASSERT_TRUE(f);
    for (const auto& c : cases) {
        find<ImageComboBox>(f, QStringLiteral("cbPeriodoId"))->setItemIndex(c.index);
        ASSERT_EQ(runs(f, "acDatos"), QStringList()) << c.periodo;
        EXPECT_EQ(lastParamNames(QStringLiteral("TContableInf.getSituacionFinanciera")), QStringList{"Params"});
        EXPECT_EQ(param(f, "PeriodoId"), QLatin1String(c.periodo));
        EXPECT_EQ(f->tbParams()->FieldByName(QStringLiteral("FechaFin"))->AsDateTime().date(), c.fechaFin);
        EXPECT_EQ(param(f, "YearAct"), QLatin1String(c.yearAct));
        EXPECT_EQ(param(f, "YearAnt"), QLatin1String(c.yearAnt));
    }
}

TEST_F(FinancialPositionTest, TheDataViewShowsTheYearsAndTheAccountsOnlyByAccount)
{
    for (const char* nivel : {"0", "1"}) {
        ReportLauncherForm* f = statement("BAL");
        ASSERT_TRUE(f);
        find<ImageComboBox>(f, QStringLiteral("cbPeriodoId"))->setItemIndex(1);
        find<ImageComboBox>(f, QStringLiteral("cbNivelBal"))->setEditValue(QLatin1String(nivel));
        ASSERT_EQ(runs(f, "acDatos"), QStringList()) << nivel;
        // ACTIVO, ACTIVO CORRIENTE, the row, its sub-total and total; PATRIMONIO, the row,
        // its total; the closing row.
        TClientDataSet* rows = f->tbInforme();
        EXPECT_EQ(rows->RecordCount(), 9) << nivel;
        rows->Last();
        EXPECT_EQ(rows->FieldByName(QStringLiteral("Nombregrp"))->AsString(), QStringLiteral("Total Pasivo + Patrimonio "));
        const auto* opened = request(QStringLiteral("TfrmFinancialPositionData"));
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->params, (QStringList{"Informe", "Parametro"}));
        auto* view = qobject_cast<ReportResultGridForm*>(opened->form.data());
        ASSERT_TRUE(view) << nivel;
        EXPECT_EQ(view->column(QStringLiteral("Saldo"))->Caption(), QStringLiteral("2024"));
        EXPECT_EQ(view->column(QStringLiteral("SaldoAnt"))->Caption(), QStringLiteral("2023"));
        EXPECT_EQ(view->column(QStringLiteral("CuentaId"))->Visible(), QLatin1String(nivel) == QLatin1String("1")) << nivel;
        view->close();
        f->close();
    }
}

// A statement run again whose reply leaves out its balances shows and prints none of the
// accounts of the run before.
TEST_F(FinancialPositionTest, AStatementWhoseReplyLeavesOutItsBalancesShowsNoneOfTheRunBefore)
{
    ReportLauncherForm* f = statement("BAL");
    ASSERT_TRUE(f);
    find<ImageComboBox>(f, QStringLiteral("cbPeriodoId"))->setItemIndex(1);
    find<ImageComboBox>(f, QStringLiteral("cbNivelBal"))->setEditValue(QStringLiteral("1"));
    ASSERT_EQ(runs(f, "acPreliminar"), QStringList());
    ASSERT_TRUE(f->tbInforme()->Locate(QStringLiteral("CuentaId"), QStringLiteral("110505")));
    reply(QStringLiteral("TContableInf.getSituacionFinanciera"),
          Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}}));
    runs(f, "acPreliminar");
    EXPECT_EQ(calls(QStringLiteral("TContableInf.getSituacionFinanciera")).size(), 2);
    TClientDataSet* rows = f->tbInforme();
    EXPECT_FALSE(rows->Active() && rows->Locate(QStringLiteral("CuentaId"), QStringLiteral("110505")));
    EXPECT_FALSE(rows->Active() && rows->Locate(QStringLiteral("CuentaId"), QStringLiteral("310505")));
}

} // namespace
