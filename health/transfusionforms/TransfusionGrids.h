#pragma once
// The columns of the grids of reserved blood units, which the monitor and the pick
// list of available units both show.
class GridView;

namespace transfusion {

// "Id. Solicita", (with the sample: "Muestra Nro.", "Vigencia"), "Fecha", "Unidad #",
// "Sello Calidad", "Grupo ABO\RH", "Fecha Expiracion", the hidden "Prueba Cruzada" and
// "Habilitado", and "Componente".
void addReservedUnitColumns(GridView* AGrid, bool AWithSample);

} // namespace transfusion
