// "Ejecución Presupuestal": the expense budget's execution for one month, one row per
// item, with budget and modifications, availabilities, commitments, obligations and
// payments; a figure of a detail item opens the documents behind it.
#include "budget/common/BudgetExecutionInquiry.h"
#include "budget/expenseexecutionquery/dmExpenseExecutionQueryUnt.h"
#include "framework/formfoundation/FormRegistry.h"

namespace {

const BudgetInquiryDef kGastos{
    .formClass = "TfrmExpenseExecutionQueryView",
    .caption = "Ejecución Presupuestal",
    .balanceMethod = "getBalancePeriodos",
    .branchMethod = "getSucursalesPre",
    .companyCredits = true,
    .yearOnUpdate = true,
    .bands = {"PRESUPUESTO Y MODIFICACIONES", "DISPONIBILIDAD PRESUPUESTAL", "COMPROMISOS", "OBLIGACIONES", "PAGOS"},
    .columns = {{.field = "ValorPRE", .caption = "Presupuesto Inicial", .band = 1, .consulta = "I", .hand = true},
                {.field = "ValorADD", .caption = "Incorporaciones", .band = 1, .consulta = "A", .hand = true},
                {.field = "ValorRED", .caption = "Reducciones", .band = 1, .consulta = "S", .hand = true},
                {.field = "ValorCRE", .caption = "Créditos", .band = 1},
                {.field = "ValorCON", .caption = "Contra Créditos", .band = 1},
                {.field = "ValorDEF", .caption = "Presupuesto Definitivo", .band = 1, .consulta = "F", .hand = true},
                {.field = "SaldoPRE", .caption = "Saldo Presupuesto", .band = 1},
                {.field = "ValorDSP", .caption = "Disponiblidades Mes", .band = 2, .consulta = "D", .fromMonth = true, .hand = true},
                {.field = "TotalDSP", .caption = "Total Disponiblidades", .band = 2, .consulta = "D", .hand = true},
                {.field = "SaldoDSP", .caption = "Saldo Disponibilidades", .band = 2, .consulta = "E", .hand = true},
                {.field = "ValorREGAnt", .caption = "Meses Anteriores", .band = 3},
                {.field = "ValorREG", .caption = "Compromisos del Mes", .band = 3, .consulta = "R", .fromMonth = true, .hand = true},
                {.field = "TotalREG", .caption = "Total Compromisos", .band = 3, .consulta = "R", .hand = true},
                {.field = "SaldoREG", .caption = "Saldo Compromisos", .band = 3, .consulta = "L", .hand = true},
                {.field = "ValorPAGAnt", .caption = "Meses Anteriores", .band = 4},
                {.field = "ValorPAG", .caption = "Definitivas del Mes", .band = 4, .consulta = "G", .fromMonth = true, .hand = true},
                {.field = "TotalPAG", .caption = "Total Obligaciones", .band = 4, .consulta = "G", .hand = true},
                {.field = "ValorCXPAnt", .caption = "Meses Anteriores", .band = 5},
                {.field = "ValorCXP", .caption = "Pagos del Mes", .band = 5, .consulta = "P", .fromMonth = true, .hand = true},
                {.field = "TotalCXP", .caption = "Total Pagos", .band = 5, .consulta = "P"},
                {.field = "SaldoCXP", .caption = "Saldo por Pagar", .band = 5}},
    .movementLibrary = kExpenseExecutionQueryBpl,
    .movementClass = "TfrmExpenseExecutionQueryMovt",
    .dataModule = [](QObject* AOwner) -> ModuleData* { return new TdmExpenseExecutionQuery(AOwner); },
};

class TfrmExpenseExecutionQueryView : public BudgetExecutionInquiryForm {
public:
    explicit TfrmExpenseExecutionQueryView(QObject* AOwner = nullptr) : BudgetExecutionInquiryForm(kGastos, AOwner) {}
};

} // namespace

QUORLA_REGISTER_FORM(TfrmExpenseExecutionQueryView);
