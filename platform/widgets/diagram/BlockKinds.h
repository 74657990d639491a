#pragma once
// The kinds of block the diagram designers draw (the process designer and the
// restaurant map designer): each kind's palette entry and group, the shape drawn, its
// default caption and size, and how a new block of it is formatted (the contrast pen,
// the gradient, the shadow, the restriction flags and link points). The kind is kept in
// the block's Look.Tag; each designer lists the palette entries it offers, in its order.
//
//   Shape s = diagram::newBlock(18, point, font);   // a "Rectángulo" at the point
#include "platform/widgets/diagram/FlowChart.h"

#include <functional>
#include <initializer_list>

class Action;
class ActionList;
class QObject;
class QToolBox;

namespace diagram {

struct BlockKind {
    int code;
    const char* action;     // palette action name, nullptr: not in a palette
    const char* caption;    // palette caption
    bool design;            // palette group "Diseño" (else "Diagrama")
    ShapeKind shape;
    const char* text;       // default caption, nullptr: none
    double width, height;
};

// Kind codes the designers name.
inline constexpr int kBlockConnector = 2;
inline constexpr int kBlockComment = 9;
inline constexpr int kBlockRoleBand = 12;
// The restriction flags of value 4 and 32.
inline constexpr quint32 kRestrictionInsert = 1u << 2;
inline constexpr quint32 kRestrictionStart = 1u << 5;

// The kind of that code (nullptr when there is none).
const BlockKind* blockKind(int ACode);
// The outline and shadow colour of a fill: white on a dark fill (bytes adding up to 384
// at most), grey blue on a light one.
QColor contrastColour(const QColor& AFill);
// Formats a block (its kind in Look.Tag) over a fill colour: the contrast pen, solid
// (dash-dot-dot for a comment); the fill with a white-to-fill gradient and a shadow, or
// for a role band the contrast fill with a fill-to-fill gradient; joins and forks
// opaque. The text takes the font.
void formatBlock(Shape& ABlock, const QColor& AFill, const ShapeFont& AFont);
// A new block of the kind with its top-left corner at the point: its size, never under
// 20 x 20, its default caption placed as ATextDown says, formatted on white (a comment
// again on light yellow), and the restriction flags and link points of its kind. Id 0.
Shape newBlock(int AKind, const QPointF& AAt, const ShapeFont& AFont, TextAlign ATextDown = TextAlign::Center);
// A new connector's look: kind 2, both pens in the contrast of white, solid.
void formatLink(Connector& ALink);
// The kind of a block drawn without one, by its shape.
int kindOfShape(const Shape& AShape);

// One group of a designer's palette: a page of the box (objectName AName) with a button
// ("bt" + the action's name after "ac") for each kind in the order given, each one an
// action of the list whose tag is the kind; picking one runs AOnPick.
void addPaletteGroup(QToolBox& ABox, const char* AName, const QString& ACaption, std::initializer_list<int> AKinds,
                     ActionList& AList, QObject* AOwner, const std::function<void(Action&)>& AOnPick);

// The designers' alignment steps: action name, caption, how.
struct AlignStep {
    const char* action;
    const char* caption;
    FlowChart::Align how;
};
inline constexpr AlignStep kAlignSteps[] = {
    {"acAlinearIzquierda", "Alinear a la Izquierda", FlowChart::Align::Left},
    {"acAlinearDerecha", "Alinear a la Derecha", FlowChart::Align::Right},
    {"acAlinearArriba", "Alinear Arriba", FlowChart::Align::Top},
    {"acAlinearAbajo", "Alinear Abajo", FlowChart::Align::Bottom},
    {"acCentrarHorizontal", "Centrar Horizontalmente", FlowChart::Align::CentreAcross},
    {"acCentrarVertical", "Centrar Verticalmente", FlowChart::Align::CentreDown},
    {"acMismoAncho", "Mismo Ancho", FlowChart::Align::SameWidth},
    {"acMismoAlto", "Mismo Alto", FlowChart::Align::SameHeight},
};

} // namespace diagram
