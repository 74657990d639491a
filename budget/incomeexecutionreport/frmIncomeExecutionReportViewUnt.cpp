#include "budget/incomeexecutionreport/frmIncomeExecutionReportViewUnt.h"

#include "budget/incomeexecutionreport/dmIncomeExecutionReportUnt.h"

namespace {

ModuleData* incomeData(QObject* AOwner)
{
    return new TdmIncomeExecutionReport(AOwner);
}

BudgetExecutionDef income(const char* AForm, const char* ACaption, const char* ATitle, const char* AMethod,
                          const char* ACode, const char* AProgram, const char* AView, BudgetExecutionKind AKind)
{
    const bool book = AKind == BudgetExecutionKind::Book;
    return {.formClass = QLatin1String(AForm), .caption = QString::fromUtf8(ACaption), .title = QString::fromUtf8(ATitle),
            .module = QStringLiteral("INCOMEEXECUTIONREPORT"), .method = QLatin1String(AMethod),
            .printCode = QLatin1String(ACode), .programCode = QLatin1String(AProgram), .resultClass = QLatin1String(AView),
            .defaultTitle = book ? QString() : QStringLiteral("EJECUCIÓN PRESUPUESTAL DE INGRESOS"), .kind = AKind,
            .previewButton = true, .income = true, .dataModule = incomeData};
}

// Every form's button previews.
const BudgetExecutionDef kMes = income("TfrmIncomeExecutionReportView", "Ejecución Mensual Ingresos",
                                       " Ejecución Mensual Ingresos ", "getEjecucionIngresosImpr",
                                       "INCOMEEXECUTIONREPORTEMES", "", "TfrmIncomeExecutionReportData",
                                       BudgetExecutionKind::Monthly);
const BudgetExecutionDef kTri = income("TfrmIncomeExecutionReportVTri", "Ejecución Ingresos x Periodo",
                                       " Ejecución Mensual Ingresos ", "getEjecucionIngresosImpr",
                                       "INCOMEEXECUTIONREPORTETRI", "INCOMEEXECUTIONREPORTTRI",
                                       "TfrmIncomeExecutionReportDTri", BudgetExecutionKind::Period);
const BudgetExecutionDef kVig = income("TfrmIncomeExecutionReportVVig", "Ejecución Ingresos x Vigencia",
                                       " Ejecución Mensual Ingresos ", "getEjecucionIngresosImpr",
                                       "INCOMEEXECUTIONREPORTEVIG", "INCOMEEXECUTIONREPORTVIG",
                                       "TfrmIncomeExecutionReportDVig", BudgetExecutionKind::Year);
const BudgetExecutionDef kLibro = income("TfrmIncomeExecutionReportEjIV", "Libro de Ejecución de Ingresos",
                                         "Libro de Ejecución de Ingresos", "getLibEjecucionIngresos",
                                         "IncomeExecutionReportLING", "", "TfrmIncomeExecutionReportEjID",
                                         BudgetExecutionKind::Book);

const ReportSpec kMesSpec = budgetExecutionSpec(kMes);
const ReportSpec kTriSpec = budgetExecutionSpec(kTri);
const ReportSpec kVigSpec = budgetExecutionSpec(kVig);
const ReportSpec kLibroSpec = budgetExecutionSpec(kLibro);

} // namespace

TfrmIncomeExecutionReportView::TfrmIncomeExecutionReportView(QObject* AOwner)
    : BudgetExecutionForm(kMesSpec, kMes, AOwner)
{
}

TfrmIncomeExecutionReportVTri::TfrmIncomeExecutionReportVTri(QObject* AOwner)
    : BudgetExecutionForm(kTriSpec, kTri, AOwner)
{
}

TfrmIncomeExecutionReportVVig::TfrmIncomeExecutionReportVVig(QObject* AOwner)
    : BudgetExecutionForm(kVigSpec, kVig, AOwner)
{
}

TfrmIncomeExecutionReportEjIV::TfrmIncomeExecutionReportEjIV(QObject* AOwner)
    : BudgetExecutionForm(kLibroSpec, kLibro, AOwner)
{
}

QUORLA_REGISTER_FORM(TfrmIncomeExecutionReportView);
QUORLA_REGISTER_FORM(TfrmIncomeExecutionReportVTri);
QUORLA_REGISTER_FORM(TfrmIncomeExecutionReportVVig);
QUORLA_REGISTER_FORM(TfrmIncomeExecutionReportEjIV);
