#include "platform/widgets/diagram/BlockKinds.h"

#include "platform/widgets/ActionList.h"

#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace diagram {
namespace {

constexpr BlockKind kBlockKinds[] = {
    {3, "acEventoInicio", "Evento de Inicio", false, ShapeKind::Ellipse, "Inicio", 50, 50},
    {1, "acActividad", "Actividad", false, ShapeKind::RoundedRectangle, "Actividad", 110, 60},
    {13, "acActividadLibre", "Actividad Libre", false, ShapeKind::RoundedRectangle, "Tarea Libre", 110, 60},
    {8, "acSubProceso", "Sub Proceso", false, ShapeKind::RoundedRectangle, "SubProceso", 110, 60},
    {4, "acDecision", "Decisión", false, ShapeKind::Diamond, "Decisión", 80, 80},
    {2, "acConector", "Conector", false, ShapeKind::Rectangle, nullptr, 0, 0},
    {6, "acUnion", "Unión", false, ShapeKind::Rectangle, nullptr, 100, 8},
    {7, "acBifurcacion", "Bifurcación", false, ShapeKind::Rectangle, nullptr, 100, 8},
    {5, "acEventoFin", "Evento de Fin", false, ShapeKind::Ellipse, "Fin", 50, 50},
    {9, "acComentario", "Comentario", true, ShapeKind::Rectangle, "Comentario", 120, 60},
    {11, "acFlechaStandard", "Flecha Standard", true, ShapeKind::Triangle, ".", 60, 40},
    {15, "acFlechaDoble", "Flecha Doble", true, ShapeKind::Triangle, ".", 60, 40},
    {16, "acFlechaTriple", "Flecha Triple", true, ShapeKind::Triangle, ".", 60, 60},
    {17, "acFlechaCuadruple", "Flecha Cuadruple", true, ShapeKind::Triangle, ".", 60, 60},
    {18, "acRectangulo", "Rectángulo", true, ShapeKind::Rectangle, ".", 100, 60},
    {19, "acElipse", "Elipse / Círculo", true, ShapeKind::Ellipse, nullptr, 70, 70},
    {20, "acCheuron", "Cheurón", true, ShapeKind::Triangle, nullptr, 80, 50},
    {12, "acPerfil", "Perfil / Rol", false, ShapeKind::Rectangle, "PERFIL", 300, 120},
    // Kinds read from older drawings.
    {10, nullptr, "", false, ShapeKind::Rectangle, nullptr, 100, 60},
    {14, nullptr, "", false, ShapeKind::RoundedRectangle, nullptr, 100, 60},
};

} // namespace

const BlockKind* blockKind(int ACode)
{
    for (const BlockKind& k : kBlockKinds)
        if (k.code == ACode)
            return &k;
    return nullptr;
}

QColor contrastColour(const QColor& AFill)
{
    return AFill.red() + AFill.green() + AFill.blue() > 384 ? QColor(0x85, 0x9e, 0xbf) : QColor(Qt::white);
}

void formatBlock(Shape& ABlock, const QColor& AFill, const ShapeFont& AFont)
{
    const QColor outline = contrastColour(AFill);
    const int kind = ABlock.Look.Tag;
    ABlock.Line = outline;
    ABlock.LineDash = LineStyle::Solid;
    if (kind == 6 || kind == 7) {
        ABlock.Look.Transparency = 0;
    } else if (kind == kBlockRoleBand) {
        ABlock.Fill = outline;
        ABlock.Look.Gradient = true;
        ABlock.Look.GradientDirection = 4;
        ABlock.Look.GradientStart = AFill;
        ABlock.Look.GradientEnd = AFill;
    } else {
        ABlock.Fill = AFill;
        ABlock.Look.Gradient = true;
        ABlock.Look.GradientDirection = 4;
        ABlock.Look.GradientStart = Qt::white;
        ABlock.Look.GradientEnd = AFill;
        ABlock.Look.Shadow = true;
        ABlock.Look.ShadowColor = outline;
        ABlock.Look.ShadowDx = 5;
        ABlock.Look.ShadowDy = 5;
        ABlock.Look.ShadowTransparency = 70;
    }
    if (kind == kBlockComment)
        ABlock.LineDash = LineStyle::DashDotDot;
    ABlock.Font.Family = AFont.Family;
    ABlock.Font.Size = AFont.Size;
    ABlock.Font.Color = AFont.Color;
}

Shape newBlock(int AKind, const QPointF& AAt, const ShapeFont& AFont, TextAlign ATextDown)
{
    Shape s;
    const BlockKind* k = blockKind(AKind);
    if (!k)
        return s;
    s.Rect = QRectF(AAt, QSizeF(k->width, k->height));
    s.Kind = k->shape;
    s.Look.Tag = AKind;
    s.Look.MinWidth = 20;
    s.Look.MinHeight = 20;
    s.Look.Restrictions |= kRestrictionInsert;
    s.Text = k->text ? QString::fromUtf8(k->text) : QString();
    s.HAlign = TextAlign::Center;
    s.VAlign = ATextDown;
    formatBlock(s, Qt::white, AFont);
    if (AKind == kBlockComment)
        formatBlock(s, QColor(0xff, 0xff, 0x99), AFont);
    switch (AKind) {
    case 1:
    case 4:
    case 8: s.Look.Restrictions &= ~kRestrictionInsert; break;
    case 3: s.Look.Restrictions |= kRestrictionInsert | kRestrictionStart; break;
    case 5: s.Look.Restrictions &= ~(kRestrictionInsert | kRestrictionStart); break;
    case 9:
    case 11:
    case 12:
    case 13:
    case 15:
    case 16:
    case 17:
    case 18:
        s.Look.LinkPoints = false;
        s.Look.Restrictions &= ~kRestrictionInsert;
        break;
    default: break;
    }
    if (AKind == 20)
        s.Look.ShaftLength = 50, s.Look.ShaftWidth = 50;
    return s;
}

void formatLink(Connector& ALink)
{
    ALink.Tag = kBlockConnector;
    ALink.Color = contrastColour(Qt::white);
    ALink.Style = LineStyle::Solid;
}

int kindOfShape(const Shape& AShape)
{
    switch (AShape.Kind) {
    case ShapeKind::RoundedRectangle: return 1;
    case ShapeKind::Ellipse: return 19;
    case ShapeKind::Diamond: return 4;
    case ShapeKind::Triangle: return 11;
    case ShapeKind::Rectangle: return 18;
    case ShapeKind::Text: return 10;
    }
    return 0;
}

void addPaletteGroup(QToolBox& ABox, const char* AName, const QString& ACaption, std::initializer_list<int> AKinds,
                     ActionList& AList, QObject* AOwner, const std::function<void(Action&)>& AOnPick)
{
    auto* page = new QWidget(&ABox);
    page->setObjectName(QString::fromLatin1(AName));
    auto* list = new QVBoxLayout(page);
    for (const int code : AKinds) {
        const BlockKind* k = blockKind(code);
        if (!k || !k->action)
            continue;
        Action* a = AList.addAction(QString::fromLatin1(k->action), QString::fromUtf8(k->caption), AOwner);
        a->setTag(code);
        a->setExecuteHandler(AOnPick);
        auto* b = new QToolButton(page);
        b->setObjectName(QStringLiteral("bt") + QString::fromLatin1(k->action).mid(2));
        b->setDefaultAction(a);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        list->addWidget(b);
    }
    list->addStretch(1);
    ABox.addItem(page, ACaption);
}

} // namespace diagram
