// "Buscar Novedades" of the vacations: dates, employee and state.
#include "payroll/common/EventSearchDialog.h"

namespace {

const EventSearchSpec kFind{.formClass = "TfrmVacationEventsFind", .page = " Novedades de Vacaciones "};

} // namespace

QUORLA_REGISTER_EVENT_SEARCH(kFind);
