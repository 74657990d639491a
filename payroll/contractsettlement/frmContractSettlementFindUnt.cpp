// "Buscar Liquidaciones": the settlement date range, the employee and, for the settlement
// list, the state (open at first); the clearance list's dialog has no state.
#include "payroll/common/EventSearchDialog.h"

namespace {

const EventSearchSpec kFind{
    .formClass = "TfrmContractSettlementFind",
    .page = " Liquidaciones de Contrato ",
    .caption = "Buscar Liquidaciones",
    .dateCaption = "&Fecha Liquidación :",
    .endCaption = "Hasta el :",
    .stateCaption = "&Estado Liquidación :",
    .stateNames = {"Todas las Liquidaciones", "Liquidaciones Abiertas", "Liquidaciones Contabilizadas",
                   "Liquidaciones Anuladas"},
    .endDays = 1,
    .employeeUpper = true,
};

const EventSearchSpec kFinF{
    .formClass = "TfrmContractSettlementFinF",
    .page = " Liquidaciones de Contrato ",
    .caption = "Buscar Liquidaciones",
    .dateCaption = "&Fecha Liquidación :",
    .endCaption = "Hasta el :",
    .estado = false,
    .endDays = 1,
    .employeeUpper = true,
};

} // namespace

QUORLA_REGISTER_EVENT_SEARCH(kFind);
QUORLA_REGISTER_EVENT_SEARCH(kFinF);
