// The income execution reports against the stand-in: the by-item twins of the expense
// reports (their title, their preview buttons, the five figure pairs rolled up, every
// year column shown) and the income execution book (its dates and inclusion flags, the
// document named by type and number, the order of its rows and the drill to the voucher).
#include "budget/common/BudgetExecutionReport.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/SmallEditors.h"
#include "testing/moduletest/ModuleFixture.h"
#include "budget/common/tests/ExecutionReportFixture.h"

#include <QItemSelectionModel>

namespace {

using moduletest::Reply;
namespace fd = formdriver;
using K = report::RecordingReportUi::Kind;

const QString kItems = QStringLiteral("TPresupto.getEjecucionIngresosImpr");
const QString kBook = QStringLiteral("TPresupto.getLibEjecucionIngresos");
const QStringList kItemFields{"RubroId",    "NombreRubro", "NivelRubro",  "RubroPadre", "VigenciaAnt",
                              "ValorDEF:C", "TotalDSP:C",  "ValorDSP:C",  "ValorDSPAnt:C", "TotalPAG:C",
                              "ValorPAG:C", "ValorPAGAnt:C"};
const QStringList kBookFields{"Orden:I",   "RubroId",  "NombreRubro", "FechaDoc:D", "TipoDocId", "Documento:I",
                              "DocCn:I",   "NumeroNit", "NombreTerc", "valorPAC:C", "ValorDSP:C", "valorPAG:C"};

class IncomeExecutionReportTest : public budgettests::ExecutionReportFixture {
protected:
    IncomeExecutionReportTest() : ExecutionReportFixture(QStringLiteral("INCOMEEXECUTIONREPORT.BPL"), naive::dateTime(2026, 3, 31, 9, 0))
    {
    }

    void SetUp() override
    {
        ExecutionReportFixture::SetUp();
        reply("TContable.getSucursales", Reply().table("result", {"SucursalId:I", "NombreSuc"}, {{3, "CENTRO"}}).json());
        const QList<QVariantList> items{
            {"1", "INGRESOS", "T", "", "", 0.0, 0.0, 9.0, 9.0, 0.0, 9.0, 9.0},
            {"11", "VENTA DE SERVICIOS", "T", "1", "", 0.0, 0.0, 9.0, 9.0, 0.0, 9.0, 9.0},
            {"1101", "REGIMEN CONTRIBUTIVO", "D", "11", "", 500.0, 300.0, 0.0, 0.0, 200.0, 0.0, 0.0},
            {"1102", "CUENTAS POR COBRAR", "D", "11", "S", 80.0, 60.0, 0.0, 0.0, 50.0, 0.0, 0.0}};
        reply(kItems, Reply().table("result", kItemFields, items).table("Empresa", {"NombreEmp"}, {{"E.S.E. DEMO"}}).json());
        const QList<QVariantList> book{
            {2, "1102", "CARTERA", naive::dateTime(2026, 3, 2, 0, 0), "RC", 16, 0, "800", "EPS SUR", 0.0, 0.0, 40.0},
            {1, "1101", "CONTRIBUTIVO", naive::dateTime(2026, 3, 5, 0, 0), "RC", 15, 88, "900", "EPS NORTE", 0.0, 0.0, 100.0},
            {1, "1101", "CONTRIBUTIVO", naive::dateTime(2026, 3, 1, 0, 0), "FV", 7, 87, "900", "EPS NORTE", 0.0, 300.0, 0.0}};
        reply(kBook, Reply().table("result", kBookFields, book).table("Empresa", {"NombreEmp"}, {{"E.S.E. DEMO"}}).json());
    }
    QVariantMap sent(const QString& AMethod)
    {
        const QList<StandInRequest> runs = calls(AMethod);
        if (runs.isEmpty())
            return {};
        return fd::tableRows(runs.last().param(QStringLiteral("Params"))).value(0);
    }
};

TEST_F(IncomeExecutionReportTest, TheByItemReportsPreviewTheirDesignsWithTheIncomeTitle)
{
    struct Case {
        const char* form;
        const char* design;
        const char* program;
    };
    const Case cases[] = {
        {"TfrmIncomeExecutionReportView", "INCOMEEXECUTIONREPORTEMES", "INCOMEEXECUTIONREPORT.BPL"},
        {"TfrmIncomeExecutionReportVTri", "INCOMEEXECUTIONREPORTETRI", "INCOMEEXECUTIONREPORTTRI"},
        {"TfrmIncomeExecutionReportVVig", "INCOMEEXECUTIONREPORTEVIG", "INCOMEEXECUTIONREPORTVIG"},
    };
    for (const Case& c : cases) {
        BudgetExecutionForm* form = launcher(c.form);
        ASSERT_TRUE(form);
        EXPECT_EQ(fd::find<TextEdit>(form, "edTitulo")->text(), QStringLiteral("EJECUCIÓN PRESUPUESTAL DE INGRESOS"));
        EXPECT_EQ(form->FCodigoProg, QLatin1String(c.program));
        ui.entries.clear();
        ASSERT_EQ(runAction(form, "acImprime"), QStringList()) << c.form;
        ASSERT_EQ(ui.entries.size(), 1u) << c.form;
        EXPECT_EQ(ui.entries.back().kind, K::Preview) << c.form;
        EXPECT_EQ(ui.entries.back().design, QLatin1String(c.design));
        EXPECT_EQ(sent(kItems).value(QStringLiteral("Titulo")), QStringLiteral("EJECUCIÓN PRESUPUESTAL DE INGRESOS"));
        EXPECT_EQ(sent(kItems).value(QStringLiteral("Vigencia")), 2026);
        form->Close();
        fd::processEvents();
    }
}

// "Modificar Diseño Informe" of each form needs "DSG" (on the program each form names).
TEST_F(IncomeExecutionReportTest, EachDesignerNeedsTheDesignRight)
{
    const char* forms[] = {"TfrmIncomeExecutionReportView", "TfrmIncomeExecutionReportVTri",
        "TfrmIncomeExecutionReportVVig", "TfrmIncomeExecutionReportEjIV"};
    for (const bool derecho : {true, false}) {
        // Rights are asked again once a minute has passed.
        clock.advanceMs(61 * 1000);
        permisos(derecho ? QStringLiteral("RUN=S,DSG=S") : QStringLiteral("RUN=S,DSG=N"));
        for (const char* cls : forms) {
            SCOPED_TRACE(std::string(cls) + (derecho ? " DSG=S" : " DSG=N"));
            BudgetExecutionForm* form = launcher(cls);
            ASSERT_TRUE(form);
            EXPECT_EQ(fd::find<Action>(form, "acDiseno")->isEnabled(), derecho);
            ui.entries.clear();
            runAction(form, "acDiseno");
            ASSERT_EQ(ui.entries.size(), derecho ? 1u : 0u);
            if (derecho)
                EXPECT_EQ(ui.entries.back().kind, K::Design);
            form->Close();
            fd::processEvents();
        }
    }
}

TEST_F(IncomeExecutionReportTest, AnItemCodeLongerThanItsParameterIsRefusedNotCut)
{
    // The item range travels in 20 characters: a longer code cut there would be another range.
    struct Case {
        const char* form;
        const char* method;
        const char* action;
    };
    const Case cases[] = {
        {"TfrmIncomeExecutionReportView", "TPresupto.getEjecucionIngresosImpr", "acImprime"},
        {"TfrmIncomeExecutionReportEjIV", "TPresupto.getLibEjecucionIngresos", "acImprime"},
    };
    const QString fits = QStringLiteral("1.1.02.05.001.00.001");   // 20
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        BudgetExecutionForm* form = launcher(c.form);
        ASSERT_TRUE(form);
        fd::find<LookupComboBox>(form, "edRubroFin")->setEditValue(fits + QLatin1Char('9'));
        const int before = calls(QLatin1String(c.method)).size();
        EXPECT_EQ(runAction(form, c.action),
                  QStringList{QStringLiteral("El código de Rubro Final no puede tener más de 20 caracteres")});
        EXPECT_EQ(calls(QLatin1String(c.method)).size(), before);
        fd::find<LookupComboBox>(form, "edRubroFin")->setEditValue(fits);
        ASSERT_EQ(runAction(form, c.action), QStringList());
        EXPECT_EQ(sent(QLatin1String(c.method)).value(QStringLiteral("RubroFin")), fits);
        form->Close();
        fd::processEvents();
    }
}

TEST_F(IncomeExecutionReportTest, TheByYearRollUpMovesTheFivePairsAndTheViewShowsEveryColumn)
{
    BudgetExecutionForm* form = launcher("TfrmIncomeExecutionReportVVig");
    ASSERT_TRUE(form);
    fd::find<ImageComboBox>(form, "cbFiltroRubro")->setEditValue(QStringLiteral("V"));
    ASSERT_EQ(runAction(form, "acDatos"), QStringList());
    TClientDataSet* rows = form->tbInforme();
    QStringList shown;
    for (rows->First(); !rows->Eof(); rows->Next())
        shown << rows->FieldByName(QStringLiteral("RubroId"))->AsString();
    EXPECT_EQ(shown, (QStringList{"1", "11", "1101"}));
    rows->SetFiltered(false);
    struct Case {
        const char *id, *field;
        int value;
    };
    const Case cases[] = {
        {"1", "TotalDEF", 500},    {"1", "TotalDEFAnt", 80}, {"1", "ValorDSP", 300}, {"1", "ValorDSPAnt", 60},
        {"11", "ValorPAG", 200},   {"11", "ValorPAGAnt", 50}, {"1102", "ValorDSP", 0}, {"1102", "ValorDSPAnt", 60},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(rows->Locate(QStringLiteral("RubroId"), QLatin1String(c.id)));
        EXPECT_EQ(rows->FieldByName(QLatin1String(c.field))->AsCurrency(), Currency::fromInt(c.value)) << c.id << " " << c.field;
    }
    ReportResultGridForm* v = view("TfrmIncomeExecutionReportDVig");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->line(QStringLiteral("FiltroRubro")), QStringLiteral("V"));
    for (const char* f : {"tvDatosTotalDEF", "tvDatosTotalDEFAnt", "tvDatosValorDSPAnt", "tvDatosValorPAGAnt"})
        EXPECT_TRUE(v->column(QLatin1String(f))->Visible()) << f;
}

TEST_F(IncomeExecutionReportTest, TheBookSendsAFreshRowWithItsDatesAndFlags)
{
    BudgetExecutionForm* form = launcher("TfrmIncomeExecutionReportEjIV");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Libro de Ejecución de Ingresos"));
    EXPECT_EQ(form->edFechaIni->Date().date(), QDate(2026, 3, 1));
    EXPECT_EQ(form->edFechaFin->Date().date(), QDate(2026, 3, 31));
    struct Case {
        const char* name;
        std::function<void(BudgetExecutionForm*)> set;
        QVariantMap expected;
    };
    const QList<Case> cases{
        {"nothing ticked", [](BudgetExecutionForm*) {},
         {{"IncModifica", "N"}, {"IncReconoc", "N"}, {"IncRecaudo", "N"}, {"Vigencia", 2026},
          {"NombreSuc", "CONSOLIDADO EMPRESA"}, // 1 and 31 March 2026 (the date part), in seconds as the wire carries dates.
          {"FechaIni", "1772323200"}, {"FechaFin", "1774915200"}}},
        {"recognitions and collections",
         [](BudgetExecutionForm* f) {
             fd::find<CheckBox>(f, "cbReconocimientos")->setChecked(true);
             fd::find<CheckBox>(f, "cbRecaudos")->setChecked(true);
         },
         {{"IncModifica", "N"}, {"IncReconoc", "S"}, {"IncRecaudo", "S"}}},
    };
    for (const Case& c : cases) {
        c.set(form);
        ASSERT_EQ(runAction(form, "acPreliminar"), QStringList()) << c.name;
        const QVariantMap record = sent(kBook);
        for (auto it = c.expected.cbegin(); it != c.expected.cend(); ++it)
            EXPECT_TRUE(record.value(it.key()).toString().startsWith(it.value().toString()))
                << c.name << ": " << it.key().toStdString() << " = " << record.value(it.key()).toString().toStdString();
        EXPECT_TRUE(record.value(QStringLiteral("PeriodoId")).isNull()) << c.name;
    }
    // Without a start date nothing is sent.
    const int before = int(calls(kBook).size());
    form->edFechaIni->clear();
    EXPECT_EQ(runAction(form, "acPreliminar"), QStringList{"No se ha especificado la Fecha Inicial"});
    EXPECT_EQ(int(calls(kBook).size()), before);
}

TEST_F(IncomeExecutionReportTest, TheBookNamesEachDocumentAndOpensItsVoucher)
{
    BudgetExecutionForm* form = launcher("TfrmIncomeExecutionReportEjIV");
    ASSERT_TRUE(form);
    ui.entries.clear();
    ASSERT_EQ(runAction(form, "acImprime"), QStringList());
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design.toUpper(), QStringLiteral("INCOMEEXECUTIONREPORTLING"));

    ASSERT_EQ(runAction(form, "acDatos"), QStringList());
    TClientDataSet* rows = form->tbInforme();
    EXPECT_EQ(rows->IndexFieldNames(), QStringLiteral("Orden;RubroId; FechaDoc"));
    QStringList order;
    for (rows->First(); !rows->Eof(); rows->Next())
        order << rows->FieldByName(QStringLiteral("DocumentoNro"))->AsString();
    EXPECT_EQ(order, (QStringList{"FV-7", "RC-15", "RC-16"}));

    ReportResultGridForm* v = view("TfrmIncomeExecutionReportEjID");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->gvDatos()->recordCount(), 3);
    EXPECT_EQ(v->gvDatos()->footerText(v->column("tvDatosvalorPAG")), QStringLiteral("140.00"));
    // A double click on a cell of the row holding that document.
    GridView* grid = v->gvDatos();
    const auto dblClick = [&](const char* documento, const char* column) {
        GridColumn* col = grid->columnByName(QLatin1String(column));
        for (int row = 0; row < grid->recordCount(); ++row) {
            if (grid->cellValue(row, grid->columnByName(QStringLiteral("tvDatosDocumentoNro"))).toString() !=
                QLatin1String(documento))
                continue;
            grid->selectionModel()->setCurrentIndex(grid->indexOf(row, col), QItemSelectionModel::ClearAndSelect);
            fd::processEvents();
            ASSERT_EQ(grid->focusedSourceRow(), row);
            // The accounting module is not beside the test: the request is what counts.
            try {
                grid->OnCellDblClick(col);
            } catch (const AppError&) {
            }
            fd::processEvents();
            return;
        }
        FAIL() << documento;
    };
    struct Case {
        const char* documento;
        const char* column;
        bool opens;
    };
    const Case cases[] = {
        {"RC-15", "tvDatosDocumentoNro", true},
        {"RC-16", "tvDatosDocumentoNro", false},   // no voucher (DocCn 0)
        {"RC-15", "tvDatosNombreTerc", false},     // another column
    };
    for (const Case& c : cases) {
        const qsizetype before = shell->requests().size();
        dblClick(c.documento, c.column);
        const bool opened = shell->requests().size() > before &&
                            shell->requests().last().className == QLatin1String("TfrmAccountingVouchersDocm");
        EXPECT_EQ(opened, c.opens) << c.documento << " " << c.column;
        const fd::TestShell::Request* r = request(QStringLiteral("TfrmAccountingVouchersDocm"));
        if (r && opened) {
            EXPECT_EQ(r->library, QStringLiteral("ACCOUNTINGVOUCHERS.BPL"));
            EXPECT_EQ(r->params, (QStringList{"TipoDocId=RC", "Documento=15"}));
        }
    }
}

} // namespace
