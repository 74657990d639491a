#pragma once
// An order line's text as the order grids and prints show it (NombreCalc): the product's
// name, then, each on a line of its own, the description and "ESPECIALIDAD: " with the
// specialty, when given. Hooked as BeforePost of the order lines (the care-event
// template's orders print, the management plan's lines).
class TClientDataSet;

void orderRowBeforePost(TClientDataSet& ds);
