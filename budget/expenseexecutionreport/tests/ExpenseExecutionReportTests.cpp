// The expense execution reports against the stand-in, as a budget officer runs them:
// the panel (branches, months, the budget year), the one edited parameter row, the
// outputs by button and the design right by form, the by-budget-year roll-up with its
// year filter, and the banded data views.
#include "budget/common/BudgetExecutionReport.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/SmallEditors.h"
#include "testing/moduletest/ModuleFixture.h"
#include "budget/common/tests/ExecutionReportFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace {

using moduletest::Reply;
namespace fd = formdriver;
using K = report::RecordingReportUi::Kind;

const QString kMethod = QStringLiteral("TPresupto.getEjecucionMensualImpr");
const QStringList kFields{"RubroId",     "NombreRubro", "NivelRubro", "RubroPadre", "VigenciaAnt", "ValorPRE:C",
                          "ValorDEF:C",  "ValorREGAnt:C", "ValorREG:C", "TotalREG:C", "TotalPAG:C",  "TotalCEG:C",
                          "ValorPAG:C",  "ValorPAGAnt:C", "ValorCEG:C", "ValorCEGAnt:C"};

// A three-level tree: 2 > 21 > 2101 (previous year), 2102 (current year).
const QList<QVariantList> kTree{{"2", "GASTOS", "T", "", "", 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 9.0, 9.0, 9.0, 9.0},
                                {"21", "FUNCIONAMIENTO", "T", "2", "", 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 9.0, 9.0, 9.0, 9.0},
                                {"2101", "NOMINA", "D", "21", "S", 0.0, 100.0, 7.0, 0.0, 40.0, 30.0, 20.0, 9.0, 9.0, 9.0, 9.0},
                                {"2102", "SERVICIOS", "D", "21", "", 50.0, 70.0, 0.0, 0.0, 5.0, 4.0, 3.0, 9.0, 9.0, 9.0, 9.0}};

class ExpenseExecutionReportTest : public budgettests::ExecutionReportFixture {
protected:
    ExpenseExecutionReportTest() : ExecutionReportFixture(QStringLiteral("EXPENSEEXECUTIONREPORT.BPL"), naive::dateTime(2026, 3, 15, 9, 0))
    {
    }

    void SetUp() override
    {
        ExecutionReportFixture::SetUp();
        branches({{3, "CENTRO"}, {12, "NORTE"}, {15, "SUR"}});
        rows(kTree);
    }
    void branches(const QList<QVariantList>& ARows)
    {
        reply("TContable.getSucursales", Reply().table("result", {"SucursalId:I", "NombreSuc"}, ARows).json());
    }
    void rows(const QList<QVariantList>& ARows)
    {
        reply(kMethod, Reply().table("result", kFields, ARows).table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "E.S.E. DEMO"}}).json());
    }
    QVariantMap sent()
    {
        const QList<StandInRequest> runs = calls(kMethod);
        if (runs.isEmpty())
            return {};
        const QList<QVariantMap> records = fd::tableRows(runs.last().param(QStringLiteral("Params")));
        EXPECT_EQ(records.size(), 1);
        return records.value(0);
    }
    static QStringList shownIds(TClientDataSet* ARows)
    {
        QStringList ids;
        for (ARows->First(); !ARows->Eof(); ARows->Next())
            ids << ARows->FieldByName(QStringLiteral("RubroId"))->AsString();
        return ids;
    }
};

TEST_F(ExpenseExecutionReportTest, OpeningReadsTheBranchesAndSetsTheMonthsAndTheBudgetYear)
{
    struct Case {
        const char* form;
        const char* caption;
        const char* focus;
        int buttonTag;
        const char* program;
    };
    const Case cases[] = {
        {"TfrmExpenseExecutionReportView", "Ejecución Mensual Egresos", "cbPeriodo", 0, "EXPENSEEXECUTIONREPORT.BPL"},
        {"TfrmExpenseExecutionReportVTri", "Ejecución Egresos Periodo", "cbPerInicial", 1, "EXPENSEEXECUTIONREPORTTRI"},
        {"TfrmExpenseExecutionReportVVig", "Ejecución Egresos x Vigencia", "cbPerInicial", 1, "EXPENSEEXECUTIONREPORTVIG"},
    };
    for (const Case& c : cases) {
        BudgetExecutionForm* form = launcher(c.form);
        ASSERT_TRUE(form) << c.form;
        EXPECT_EQ(form->Caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(form->FocusCtl(), fd::find<QWidget>(form, c.focus)) << c.form;
        EXPECT_EQ(action(form, "acImprime")->Tag(), c.buttonTag) << c.form;
        EXPECT_EQ(form->FCodigoProg, QLatin1String(c.program));
        EXPECT_EQ(form->lbVigencia->text(), QStringLiteral("2026"));
        // The budget year heads the panel, the first month under it and the title further down.
        EXPECT_EQ(panelRow(form, form->lbVigencia), 0) << c.form;
        EXPECT_EQ(panelRow(form, fd::find<QLabel>(form, "lbVigenciaCap")), 0) << c.form;
        EXPECT_EQ(panelRow(form, fd::find<QWidget>(form, c.focus)), 1) << c.form;
        EXPECT_GT(panelRow(form, fd::find<QWidget>(form, "edTitulo")), panelRow(form, fd::find<QWidget>(form, "edSucursal")))
            << c.form;
        EXPECT_EQ(fd::find<ImageComboBox>(form, "cbPeriodo")->currentText(), QStringLiteral("Marzo"));
        if (auto* first = form->findChild<ImageComboBox*>(QStringLiteral("cbPerInicial")))
            EXPECT_EQ(first->currentText(), QStringLiteral("Enero"));
        auto* branchList = fd::find<CheckComboBox>(form, "edSucursal");
        ASSERT_EQ(branchList->ItemCount(), 3);
        EXPECT_EQ(branchList->itemText(1), QStringLiteral("NORTE"));
        EXPECT_EQ(branchList->ItemTag(1), 12);
        EXPECT_EQ(branchList->displayValue().toString(), QStringLiteral("CONSOLIDADO EMPRESA"));
        EXPECT_EQ(fd::find<TextEdit>(form, "edTitulo")->text(), QStringLiteral("EJECUCIÓN PRESUPUESTAL DE GASTOS"));
        form->Close();
        fd::processEvents();
    }
}

TEST_F(ExpenseExecutionReportTest, TheParameterRowIsEditedWithThePanelsValues)
{
    struct Case {
        const char* name;
        const char* form;
        std::function<void(BudgetExecutionForm*)> set;
        QVariantMap expected;
    };
    const QList<Case> cases{
        {"monthly defaults", "TfrmExpenseExecutionReportView", [](BudgetExecutionForm*) {},
         {{"Vigencia", 2026}, {"PeriodoId", 3}, {"NombrePerd", "Marzo"}, {"Sucursales", ""},
          {"NombreSuc", "CONSOLIDADO EMPRESA"}, {"RubroIni", ""}, {"RubroFin", ""},
          {"Titulo", "EJECUCIÓN PRESUPUESTAL DE GASTOS"}, {"PerIniId", QVariant()}, {"NomPerIni", QVariant()},
          {"Alcance", QVariant()}, {"TiposDoc", QVariant()}}},
        {"two branches and a range as typed", "TfrmExpenseExecutionReportView",
         [](BudgetExecutionForm* f) {
             auto* b = fd::find<CheckComboBox>(f, "edSucursal");
             b->setChecked(0, true);
             b->setChecked(1, true);
             fd::find<LookupComboBox>(f, "edRubroIni")->setEditValue(QStringLiteral("21"));
             fd::find<ImageComboBox>(f, "cbPeriodo")->setItemIndex(11);
         },
         {{"Sucursales", "3,12"}, {"NombreSuc", "CENTRO, NORTE"}, {"RubroIni", "21"}, {"RubroFin", ""},
          {"PeriodoId", 12}, {"NombrePerd", "Diciembre"}}},
        {"a span of months", "TfrmExpenseExecutionReportVTri",
         [](BudgetExecutionForm* f) { fd::find<ImageComboBox>(f, "cbPerInicial")->setItemIndex(1); },
         {{"PerIniId", 2}, {"NomPerIni", "Febrero"}, {"PeriodoId", 3}, {"NombrePerd", "Marzo"}}},
        {"a value of an earlier run stays", "TfrmExpenseExecutionReportVVig",
         [](BudgetExecutionForm* f) {
             TClientDataSet* p = f->tbParams();
             p->First();
             p->Edit();
             p->FieldByName(QStringLiteral("RubroId"))->SetAsString(QStringLiteral("2101"));
             p->Post();
         },
         {{"RubroId", "2101"}, {"PerIniId", 1}, {"NomPerIni", "Enero"}}},
    };
    for (const Case& c : cases) {
        BudgetExecutionForm* form = launcher(c.form);
        ASSERT_TRUE(form);
        c.set(form);
        ASSERT_EQ(runAction(form, "acPreliminar"), QStringList()) << c.name;
        const QVariantMap record = sent();
        for (auto it = c.expected.cbegin(); it != c.expected.cend(); ++it) {
            ASSERT_TRUE(record.contains(it.key())) << it.key().toStdString();
            if (it.value().isValid())
                EXPECT_EQ(record.value(it.key()), it.value()) << c.name << ": " << it.key().toStdString();
            else
                EXPECT_TRUE(record.value(it.key()).isNull()) << c.name << ": " << it.key().toStdString();
        }
        EXPECT_EQ(fd::tableFields(calls(kMethod).last().param(QStringLiteral("Params"))),
                  (QStringList{"Vigencia", "PeriodoId", "NombrePerd", "Sucursales", "NombreSuc", "RubroIni", "RubroFin",
                               "Titulo", "RubroId", "FechaIni", "FechaFin", "Rubros", "TerceroId", "PerIniId",
                               "NomPerIni", "TipoDocId", "CuentaId", "Alcance", "TiposDoc"}));
        EXPECT_EQ(form->tbParams()->RecordCount(), 1) << c.name;
        form->Close();
        fd::processEvents();
    }
}

TEST_F(ExpenseExecutionReportTest, ABranchListLongerThanItsFieldIsRefusedBeforeSending)
{
    QList<QVariantList> many;
    for (int i = 0; i < 12; ++i)
        many << QVariantList{100000 + i, QStringLiteral("SUCURSAL %1").arg(i)};
    branches(many);
    BudgetExecutionForm* form = launcher("TfrmExpenseExecutionReportView");
    ASSERT_TRUE(form);
    auto* list = fd::find<CheckComboBox>(form, "edSucursal");
    for (int i = 0; i < list->ItemCount(); ++i)
        list->setChecked(i, true);
    const QStringList refused = runAction(form, "acImprimir");
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused.first().contains(QLatin1String("Sucursal"))) << refused.first().toStdString();
    EXPECT_TRUE(calls(kMethod).isEmpty());
    EXPECT_TRUE(ui.entries.empty());
}

TEST_F(ExpenseExecutionReportTest, EachFormPrintsOrPreviewsItsDesignAndAsksTheDesignRightOnItsProgram)
{
    struct Case {
        const char* form;
        const char* action;
        const char* design;
        K kind;
    };
    const Case cases[] = {
        {"TfrmExpenseExecutionReportView", "acImprime", "EXPENSEEXECUTIONREPORTEMES", K::Print},
        {"TfrmExpenseExecutionReportView", "acPreliminar", "EXPENSEEXECUTIONREPORTEMES", K::Preview},
        {"TfrmExpenseExecutionReportVTri", "acImprime", "EXPENSEEXECUTIONREPORTETRI", K::Preview},
        {"TfrmExpenseExecutionReportVVig", "acImprime", "EXPENSEEXECUTIONREPORTEVIG", K::Preview},
        {"TfrmExpenseExecutionReportView", "acDiseno", "EXPENSEEXECUTIONREPORTEMES", K::Design},
    };
    for (const Case& c : cases) {
        BudgetExecutionForm* form = launcher(c.form);
        ASSERT_TRUE(form);
        ui.entries.clear();
        ASSERT_EQ(runAction(form, c.action), QStringList()) << c.form << " " << c.action;
        ASSERT_EQ(ui.entries.size(), 1u) << c.form << " " << c.action;
        EXPECT_EQ(ui.entries.back().kind, c.kind) << c.form << " " << c.action;
        EXPECT_EQ(ui.entries.back().design, QLatin1String(c.design));
        EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Informe", "Empresa", "Params"}));
        form->Close();
        fd::processEvents();
    }
}

TEST_F(ExpenseExecutionReportTest, TheDesignRightIsAskedOnEachFormsOwnProgram)
{
    server.on(QStringLiteral("TConsole.getPermisosPrg"),
              {{QStringLiteral("CodigoProg"), QStringLiteral("EXPENSEEXECUTIONREPORTTRI")}},
              StandInReply::value(QStringLiteral("RUN=S,DSG=N")));
    BudgetExecutionForm* tri = launcher("TfrmExpenseExecutionReportVTri");
    ASSERT_TRUE(tri);
    runAction(tri, "acDiseno");
    EXPECT_TRUE(ui.entries.empty());
    BudgetExecutionForm* mes = launcher("TfrmExpenseExecutionReportView");
    ASSERT_TRUE(mes);
    ASSERT_EQ(runAction(mes, "acDiseno"), QStringList());
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().kind, K::Design);
}

TEST_F(ExpenseExecutionReportTest, TheByYearRunRollsUpAndFiltersByYear)
{
    BudgetExecutionForm* form = launcher("TfrmExpenseExecutionReportVVig");
    ASSERT_TRUE(form);
    auto* filter = fd::find<ImageComboBox>(form, "cbFiltroRubro");
    EXPECT_EQ(filter->editValue().toString(), QStringLiteral("T"));
    struct Case {
        const char* filter;
        QStringList shown;
    };
    // "A" then "V": the filter of the first run is cleared before the second load.
    const Case cases[] = {
        {"T", {"2", "21", "2101", "2102"}},
        {"A", {"2", "21", "2101"}},
        {"V", {"2", "21", "2102"}},
        {"T", {"2", "21", "2101", "2102"}},
    };
    for (const Case& c : cases) {
        filter->setEditValue(QLatin1String(c.filter));
        ASSERT_EQ(runAction(form, "acPreliminar"), QStringList()) << c.filter;
        EXPECT_EQ(shownIds(form->tbInforme()), c.shown) << c.filter;
    }
    TClientDataSet* result = form->tbInforme();
    ASSERT_TRUE(result->Locate(QStringLiteral("RubroId"), QStringLiteral("2")));
    EXPECT_EQ(result->FieldByName(QStringLiteral("TotalDEFAnt"))->AsCurrency(), Currency::fromInt(100));
    EXPECT_EQ(result->FieldByName(QStringLiteral("ValorREGAnt"))->AsCurrency(), Currency::fromInt(40));
    EXPECT_EQ(result->FieldByName(QStringLiteral("TotalDEF"))->AsCurrency(), Currency::fromInt(70));
    EXPECT_EQ(result->FieldByName(QStringLiteral("ValorREG"))->AsCurrency(), Currency::fromInt(5));
    EXPECT_EQ(result->FieldByName(QStringLiteral("ValorCEGAnt"))->AsCurrency(), Currency::fromInt(20));
    // What the server sent in a rolled-up column gives way to the sums.
    EXPECT_EQ(result->FieldByName(QStringLiteral("ValorPAG"))->AsCurrency(), Currency::fromInt(4));

    // A detail item whose parent is missing stops the run: nothing is printed.
    QList<QVariantList> broken = kTree;
    broken << QVariantList{"2190", "OTROS", "D", "219", "", 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    rows(broken);
    ui.entries.clear();
    EXPECT_EQ(runAction(form, "acPreliminar"),
              QStringList{"No es posible generar el informe. El rubro 219 presenta inconsistencia en el rubro padre"});
    EXPECT_TRUE(ui.entries.empty());
}

TEST_F(ExpenseExecutionReportTest, TheDataViewsShowTheirBandsAndTheYearColumnsOfTheFilter)
{
    BudgetExecutionForm* mes = launcher("TfrmExpenseExecutionReportView");
    ASSERT_TRUE(mes);
    ASSERT_EQ(runAction(mes, "acDatos"), QStringList());
    ReportResultGridForm* v = view("TfrmExpenseExecutionReportData");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->spec().toolbarCaption, QStringLiteral("Ejecución Presupuestal"));
    EXPECT_EQ(v->gvDatos()->recordCount(), 4);
    GridColumn* month = v->column("tvDatosValorREG");
    ASSERT_TRUE(month);
    EXPECT_EQ(month->Caption(), QStringLiteral("Compromisos del Mes"));
    EXPECT_EQ(v->tvDatos->Bands().at(month->Band).Caption, QStringLiteral("COMPROMISOS"));
    EXPECT_FALSE(v->column("tvDatosNivelRubro")->Visible());
    const QString sheet = v->acExcelExecute();
    EXPECT_EQ(QFileInfo(sheet).fileName(), QStringLiteral("Ejecución_Presupuesto_1.xlsx"));
    EXPECT_EQ(QFileInfo(sheet).dir().dirName(), QStringLiteral("Temp"));

    BudgetExecutionForm* vig = launcher("TfrmExpenseExecutionReportVVig");
    ASSERT_TRUE(vig);
    struct Case {
        const char* filter;
        bool current, previous;
    };
    const Case cases[] = {{"V", true, false}, {"A", false, true}, {"T", true, true}};
    for (const Case& c : cases) {
        fd::find<ImageComboBox>(vig, "cbFiltroRubro")->setEditValue(QLatin1String(c.filter));
        ASSERT_EQ(runAction(vig, "acDatos"), QStringList()) << c.filter;
        ReportResultGridForm* d = view("TfrmExpenseExecutionReportDVig");
        ASSERT_TRUE(d);
        EXPECT_EQ(d->tvDatos->BandHeaderHeight(), 25);
        for (const char* f : {"tvDatosTotalDEF", "tvDatosValorREG", "tvDatosValorPAG", "tvDatosValorCEG"})
            EXPECT_EQ(d->column(QLatin1String(f))->Visible(), c.current) << c.filter << " " << f;
        for (const char* f : {"tvDatosTotalDEFAnt", "tvDatosValorREGAnt", "tvDatosValorPAGAnt", "tvDatosValorCEGAnt"})
            EXPECT_EQ(d->column(QLatin1String(f))->Visible(), c.previous) << c.filter << " " << f;
    }
}

} // namespace
