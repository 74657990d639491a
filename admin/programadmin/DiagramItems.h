#pragma once
// A shape or a connection of the menu diagram handed to its property dialog as the
// object "Object" of the dialog's parameters: the dialog edits the copy it holds and the
// diagram editor takes it back once the dialog was accepted.
#include "platform/widgets/diagram/DiagramModel.h"

#include <QObject>

class DiagramShapeItem : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    diagram::Shape shape;
};

class DiagramConnectorItem : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    diagram::Connector connector;
};

// The arrow types of the connection dialog ("fcaNone", "fcaArrow", "fcaEllipse",
// "fcaRectangle", 0 to 3) as the diagram draws them.
diagram::ArrowKind arrowOfType(int AType);
int typeOfArrow(diagram::ArrowKind AArrow);

// A shape's data as the older diagrams kept it: at most one line, no "IMAGEN" and no
// "Name=" of its own is the picture's name, rewritten as the line "IMAGEN=<name>" (an
// empty data becomes "IMAGEN="). Other data is left as it is.
void upgradeShapeData(diagram::Shape& AShape);
