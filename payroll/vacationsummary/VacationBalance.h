#pragma once
// The vacation balance of employment contracts, worked out on the client from the
// contracts and their vacation events: 15 days are earned per period of 12 months (6 for
// a high-risk job) counted from the contract's vacation date, or from its date of hire
// when none is set. Events use the oldest open period first (rest days, then paid days);
// an event larger than a period's balance goes on in the next one, even one not yet
// complete. A period without events is listed only once it has been completed.
#include <QDateTime>

class TClientDataSet;

namespace VacationBalance {

inline constexpr int kDaysPerPeriod = 15;

// The fields of the result, in order (tbNovedad).
void createResult(TClientDataSet& ANovedad);

// Fills ANovedad (recreated empty) with one line per earning period and vacation event
// consumed in it, for every contract of AContratos (ContratoId order), from the events
// of AEventos (ContratoId;FechaIni order). Periods count up to ANow. A contract without
// a date to count from has no lines.
void GenerarInformeVac(TClientDataSet& AContratos, TClientDataSet& AEventos, TClientDataSet& ANovedad,
                       const QDateTime& ANow);

} // namespace VacationBalance
