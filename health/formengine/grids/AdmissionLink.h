#pragma once
// A grid column that links each row to its admission (the programme controls of the
// prevention records): the cells take the session's "LinkStyle", the mouse shows a hand
// only over them, and a double click while the column is focused opens the admission
// view of the row ("PATIENTADMISSION.BPL", which asks the user's "RUN" right first).
//
//   AdmissionLink::bind(this, tvControl, tvControl->columnByField("IngresoId"));
class GridColumn;
class GridView;
class QVariant;
class TfrmBase;

namespace AdmissionLink {

void bind(TfrmBase* form, GridView* grid, GridColumn* column);
// Opens the admission view with the single line "IngresoId=" and no close callback.
void open(TfrmBase* form, const QVariant& ingresoId);

} // namespace AdmissionLink
