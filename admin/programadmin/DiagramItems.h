#pragma once
// The menu diagram's shapes and connections go to their property dialogs as the object
// "Object" (DiagramShapeItem, DiagramConnectorItem of the diagram kit).
#include "platform/widgets/diagram/DiagramItems.h"

// The arrow types of the connection dialog ("fcaNone", "fcaArrow", "fcaEllipse",
// "fcaRectangle", 0 to 3) as the diagram draws them.
diagram::ArrowKind arrowOfType(int AType);
int typeOfArrow(diagram::ArrowKind AArrow);

// A shape's data as the older diagrams kept it: at most one line, no "IMAGEN" and no
// "Name=" of its own is the picture's name, rewritten as the line "IMAGEN=<name>" (an
// empty data becomes "IMAGEN="). Other data is left as it is.
void upgradeShapeData(diagram::Shape& AShape);
