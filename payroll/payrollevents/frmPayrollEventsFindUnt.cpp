// "Buscar Novedades" of the liquidation events: with the concept and the number of rows.
#include "payroll/common/EventSearchDialog.h"

namespace {

const EventSearchSpec kFind{.formClass = "TfrmPayrollEventsFind", .concepto = true};

} // namespace

QUORLA_REGISTER_EVENT_SEARCH(kFind);
