#pragma once
// A shape or a connector of a diagram handed to a property dialog as an object of the
// dialog's parameters: the dialog edits the copy it holds and the diagram's editor takes
// it back once the dialog was accepted.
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
