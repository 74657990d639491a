#pragma once
// The procedure lines of a surgical report ("Detalle"): the fields a line carries, for a
// report or a line editor whose reply brings none.
class TClientDataSet;

namespace surgicallines {

// Gives a closed dataset, or one without the line's fields, the procedure line's
// fields (ItemId, ProductoId, CodigoProd, NombreProd, CodigoTar, Descripcion, Cantidad,
// Estado, PrecioId, TipoRegId, Concepto, TipoSerId), empty. An open dataset with
// ProductoId is left as it is.
void ensureLineFields(TClientDataSet& ALines);

} // namespace surgicallines
