#pragma once
// The rows of a laboratory result as its form keeps them: each variable's stored result
// (Resultado, any length) edited as a copy of at most 250 characters (ResultadoCar),
// and the previous result of the same variable shown beside it.
class TClientDataSet;

namespace LabResults {

// Every row's copy for editing: ResultadoCar := the first 250 characters of Resultado.
void copyForEditing(TClientDataSet& ARows);
// Back into Resultado only where the copy was changed, so a stored result longer than
// the copy comes through a save whole.
void writeBackEdited(TClientDataSet& ARows);
// The previous results ("DetalleAnt": ProductoId, VariableId, Resultado, FechaIng) onto
// the rows of the same variable: ResultadoAnt, and FechaAnt when that result is not
// blank. Previous rows of variables not shown are skipped.
void ActualizarDataLabAnt(TClientDataSet& APrevious, TClientDataSet& ARows);

} // namespace LabResults
