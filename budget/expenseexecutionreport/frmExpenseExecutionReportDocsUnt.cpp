#include "budget/expenseexecutionreport/frmExpenseExecutionReportDocsUnt.h"

#include "budget/expenseexecutionreport/dmExpenseExecutionReportUnt.h"

namespace {

ModuleData* expenseDocData(QObject* AOwner)
{
    return new TdmExpenseExecutionReport(AOwner);
}

BudgetDocReportDef docDef(const char* AForm, const char* ACaption, const char* AMethod, const char* AIndex, const char* ACode,
                       const char* AView, BudgetDocReportKind AKind)
{
    return {.formClass = QLatin1String(AForm), .caption = QString::fromUtf8(ACaption),
            .module = QStringLiteral("EXPENSEEXECUTIONREPORT"), .method = QLatin1String(AMethod),
            .index = QLatin1String(AIndex), .printCode = QLatin1String(ACode), .programCode = QLatin1String(ACode),
            .resultClass = QLatin1String(AView), .kind = AKind, .dataModule = expenseDocData};
}

const BudgetDocReportDef kDsp = docDef("TfrmExpenseExecutionReportDspV", "Informe Disponibilidades", "getDisponibilidadesDetImpr",
                                    "FechaDoc;DisponId", "EXPENSEEXECUTIONREPORTDSP", "TfrmExpenseExecutionReportDspD",
                                    BudgetDocReportKind::Range);

BudgetDocReportDef registrations()
{
    BudgetDocReportDef d = docDef("TfrmExpenseExecutionReportRegV", "Planilla de Registros Presupuestales", "getReservaDetImpr",
                               "FechaDoc;ReservaId", "EXPENSEEXECUTIONREPORTREG", "TfrmExpenseExecutionReportRegD",
                               BudgetDocReportKind::Listing);
    d.detailCode = QStringLiteral("EXPENSEEXECUTIONREPORTDET");
    return d;
}

// Its data view opens under its program code.
BudgetDocReportDef definitives()
{
    BudgetDocReportDef d = docDef("TfrmExpenseExecutionReportDefV", "Informe de Definitivas de pagos", "getDefPagoDetImpr",
                               "FechaDoc;DefPagoId", "EXPENSEEXECUTIONREPORTDEF", "TfrmExpenseExecutionReportDefD",
                               BudgetDocReportKind::Listing);
    d.detailCode = QStringLiteral("EXPENSEEXECUTIONREPORTDDF");
    d.resultLibrary = QStringLiteral("EXPENSEEXECUTIONREPORTDEF");
    return d;
}

BudgetDocReportDef accountingDef(const char* AForm, const char* ACaption, const char* AMethod, const char* ACode,
                              const char* AView, const char* AItemMethod, bool AIncome)
{
    BudgetDocReportDef d = docDef(AForm, ACaption, AMethod, "TipoDocId;Documento", ACode, AView, BudgetDocReportKind::Accounting);
    d.itemMethod = QLatin1String(AItemMethod);
    d.income = AIncome;
    if (AIncome)
        d.alcance = QStringLiteral("RC");
    return d;
}

const BudgetDocReportDef kReg = registrations();
const BudgetDocReportDef kDef = definitives();
const BudgetDocReportDef kCnd = accountingDef("TfrmExpenseExecutionReportCndV", "Informe Contabilidad - Definitivas de Pago",
                                           "getContabilidadDefPago", "EXPENSEEXECUTIONREPORTCND",
                                           "TfrmExpenseExecutionReportCndD", "getRubroEgreso", false);
const BudgetDocReportDef kCnp = accountingDef("TfrmExpenseExecutionReportCnpV", "Informe Contabilidad - Presupuesto",
                                           "getContabilidadPresupuesto", "EXPENSEEXECUTIONREPORTCNP",
                                           "TfrmExpenseExecutionReportCnpD", "getRubroIngreso", true);
const ReportSpec kDspSpec = budgetDocReportSpec(kDsp);
const ReportSpec kRegSpec = budgetDocReportSpec(kReg);
const ReportSpec kDefSpec = budgetDocReportSpec(kDef);
const ReportSpec kCndSpec = budgetDocReportSpec(kCnd);
const ReportSpec kCnpSpec = budgetDocReportSpec(kCnp);

} // namespace

TfrmExpenseExecutionReportDspV::TfrmExpenseExecutionReportDspV(QObject* AOwner)
    : BudgetDocReportForm(kDspSpec, kDsp, AOwner)
{
}

TfrmExpenseExecutionReportRegV::TfrmExpenseExecutionReportRegV(QObject* AOwner)
    : BudgetDocReportForm(kRegSpec, kReg, AOwner)
{
}

TfrmExpenseExecutionReportDefV::TfrmExpenseExecutionReportDefV(QObject* AOwner)
    : BudgetDocReportForm(kDefSpec, kDef, AOwner)
{
}

TfrmExpenseExecutionReportCndV::TfrmExpenseExecutionReportCndV(QObject* AOwner)
    : BudgetDocReportForm(kCndSpec, kCnd, AOwner)
{
}

TfrmExpenseExecutionReportCnpV::TfrmExpenseExecutionReportCnpV(QObject* AOwner)
    : BudgetDocReportForm(kCnpSpec, kCnp, AOwner)
{
}

QUORLA_REGISTER_FORM(TfrmExpenseExecutionReportDspV);
QUORLA_REGISTER_FORM(TfrmExpenseExecutionReportRegV);
QUORLA_REGISTER_FORM(TfrmExpenseExecutionReportDefV);
QUORLA_REGISTER_FORM(TfrmExpenseExecutionReportCndV);
QUORLA_REGISTER_FORM(TfrmExpenseExecutionReportCnpV);
