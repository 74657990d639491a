#include "budget/expenseexecutionreport/frmExpenseExecutionReportViewUnt.h"

#include "budget/expenseexecutionreport/dmExpenseExecutionReportUnt.h"

namespace {

ModuleData* expenseData(QObject* AOwner)
{
    return new TdmExpenseExecutionReport(AOwner);
}

BudgetExecutionDef expense(const char* AForm, const char* ACaption, const char* ATitle, const char* ACode,
                           const char* AProgram, const char* AView, BudgetExecutionKind AKind, bool APreview)
{
    return {.formClass = QLatin1String(AForm), .caption = QString::fromUtf8(ACaption), .title = QString::fromUtf8(ATitle),
            .module = QStringLiteral("EXPENSEEXECUTIONREPORT"), .method = QStringLiteral("getEjecucionMensualImpr"),
            .printCode = QLatin1String(ACode), .programCode = QLatin1String(AProgram), .resultClass = QLatin1String(AView),
            .defaultTitle = QStringLiteral("EJECUCIÓN PRESUPUESTAL DE GASTOS"), .kind = AKind, .previewButton = APreview,
            .dataModule = expenseData};
}

// The monthly form's button prints; the others preview.
const BudgetExecutionDef kMes = expense("TfrmExpenseExecutionReportView", "Ejecución Mensual Egresos",
                                        " Ejecución Mensual Egresos ", "EXPENSEEXECUTIONREPORTEMES", "",
                                        "TfrmExpenseExecutionReportData", BudgetExecutionKind::Monthly, false);
const BudgetExecutionDef kTri = expense("TfrmExpenseExecutionReportVTri", "Ejecución Egresos Periodo",
                                        " Ejecución Egresos x Periodo", "EXPENSEEXECUTIONREPORTETRI",
                                        "EXPENSEEXECUTIONREPORTTRI", "TfrmExpenseExecutionReportDTri",
                                        BudgetExecutionKind::Period, true);
const BudgetExecutionDef kVig = expense("TfrmExpenseExecutionReportVVig", "Ejecución Egresos x Vigencia",
                                        " Ejecución Egresos x Periodo", "EXPENSEEXECUTIONREPORTEVIG",
                                        "EXPENSEEXECUTIONREPORTVIG", "TfrmExpenseExecutionReportDVig",
                                        BudgetExecutionKind::Year, true);

const ReportSpec kMesSpec = budgetExecutionSpec(kMes);
const ReportSpec kTriSpec = budgetExecutionSpec(kTri);
const ReportSpec kVigSpec = budgetExecutionSpec(kVig);

} // namespace

TfrmExpenseExecutionReportView::TfrmExpenseExecutionReportView(QObject* AOwner)
    : BudgetExecutionForm(kMesSpec, kMes, AOwner)
{
}

TfrmExpenseExecutionReportVTri::TfrmExpenseExecutionReportVTri(QObject* AOwner)
    : BudgetExecutionForm(kTriSpec, kTri, AOwner)
{
}

TfrmExpenseExecutionReportVVig::TfrmExpenseExecutionReportVVig(QObject* AOwner)
    : BudgetExecutionForm(kVigSpec, kVig, AOwner)
{
}

QUORLA_REGISTER_FORM(TfrmExpenseExecutionReportView);
QUORLA_REGISTER_FORM(TfrmExpenseExecutionReportVTri);
QUORLA_REGISTER_FORM(TfrmExpenseExecutionReportVVig);
