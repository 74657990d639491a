#pragma once
#include <QDate>
#include <QString>

#include <utility>

class TClientDataSet;

// The reply rows of the waiting-time reports, worked out as they load.
namespace WaitTimeRows {

// Resolution 1552: the age at the appointment (EdadAA, EdadMM, EdadDD) and the days
// waited since the registration (Dias, less numFestivos) and since the request
// (DiasSol, less numFestivosReq); a programme appointment (ProgPyPId above 0) was
// requested for its own day. A birth after the appointment leaves all of them empty.
void computeWaits(TClientDataSet& ARow);

// Resolution 0256: the file's sex (F as "M", anything else as "H"), the record type "2"
// and the assigned mark "1"; nothing is computed.
void recode0256(TClientDataSet& ARow);

// The half of the year the 0256 period covers: 1 January to 30 June, or to 31 December
// for the second entry.
std::pair<QDate, QDate> period0256(int AYear, const QString& AEntry);

} // namespace WaitTimeRows
