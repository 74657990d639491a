// "Buscar Novedades" of the absences: dates, employee, absence type and state.
#include "payroll/common/EventSearchDialog.h"

namespace {

const EventSearchSpec kFind{.formClass = "TfrmAbsenceEventsFind", .page = " Novedades de Ausencia ", .tipoAusencia = true};

} // namespace

QUORLA_REGISTER_EVENT_SEARCH(kFind);
