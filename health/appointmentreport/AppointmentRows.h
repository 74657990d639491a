#pragma once
// The rows of the appointment reports, worked out as they load: the patient's age at the
// appointment (or, for the waiting list, at the request), the state's and the reason's
// names and the service shown.
#include <QString>

class TClientDataSet;

namespace AppointmentRows {

// The twelve appointment states, {code, name}, in their order.
struct State {
    const char* code;
    const char* name;
};
extern const State kStates[12];
// The name of a state ("" when the code is none of the twelve).
QString stateName(const QString& ACode);
// The reason of an appointment by its code: 1, 2, 3, 4 and 99 have names, any other none.
QString reasonName(int ACode);

// An appointment (AAtField "FechaCta") or a request of the waiting list ("FechaSol"):
// the age (EdadAA, EdadMM, EdadDD, EdadCita) unless the birth date is in the future; the
// state's name when the code is known (else NombreEstd keeps its value); the reason;
// with AService, the service of the appointment (another one given, else its own).
void compute(TClientDataSet& ARow, const QString& AAtField, bool AService);

} // namespace AppointmentRows
