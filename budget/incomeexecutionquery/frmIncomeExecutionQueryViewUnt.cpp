// "Ejecución Ingresos": the income budget's execution for one month, one row per item,
// with budget and modifications, recognitions and collections; a figure of a detail item
// opens the documents behind it.
#include "budget/common/BudgetExecutionInquiry.h"
#include "budget/incomeexecutionquery/dmIncomeExecutionQueryUnt.h"
#include "framework/formfoundation/FormRegistry.h"

namespace {

const BudgetInquiryDef kIngresos{
    .formClass = "TfrmIncomeExecutionQueryView",
    .caption = "Ejecución Ingresos",
    .balanceMethod = "getBalanceIngPeriodos",
    .branchMethod = "getSucursales",
    .bands = {"PRESUPUESTO Y MODIFICACIONES", "RECONOCIMIENTOS", "RECAUDOS"},
    .columns = {{.field = "ValorPRE", .caption = "Presupuesto Inicial", .band = 1, .consulta = "I", .hand = true},
                {.field = "ValorADD", .caption = "Incorporaciones", .band = 1, .consulta = "A", .hand = true},
                {.field = "ValorRED", .caption = "Reducciones", .band = 1, .consulta = "S", .hand = true},
                {.field = "ValorDEF", .caption = "Presupuesto Definitivo", .band = 1, .consulta = "F", .hand = true},
                {.field = "SaldoPRE", .caption = "Saldo Presupuesto", .band = 1},
                {.field = "ValorDSPAnt", .caption = "Meses Anteriores", .band = 2},
                {.field = "ValorDSP", .caption = "Reconocimientos Mes", .band = 2, .consulta = "D", .fromMonth = true, .hand = true},
                {.field = "TotalDSP", .caption = "Total Reconocimientos", .band = 2, .consulta = "D", .hand = true},
                {.field = "ValorPAGAnt", .caption = "Meses Anteriores", .band = 3},
                {.field = "ValorPAG", .caption = "Recaudo del Mes", .band = 3, .consulta = "G", .fromMonth = true, .hand = true},
                {.field = "TotalPAG", .caption = "Total Recaudos", .band = 3, .consulta = "G", .hand = true}},
    .movementLibrary = kIncomeExecutionQueryBpl,
    .movementClass = "TfrmIncomeExecutionQueryMovt",
    .dataModule = [](QObject* AOwner) -> ModuleData* { return new TdmIncomeExecutionQuery(AOwner); },
};

class TfrmIncomeExecutionQueryView : public BudgetExecutionInquiryForm {
public:
    explicit TfrmIncomeExecutionQueryView(QObject* AOwner = nullptr) : BudgetExecutionInquiryForm(kIngresos, AOwner) {}
};

} // namespace

QUORLA_REGISTER_FORM(TfrmIncomeExecutionQueryView);
