#include "health/carerouteforms/common/MapEditorForm.h"

#include "framework/formfoundation/FormHelpers.h"
#include "health/formengine/SubFormProtocol.h"
#include "platform/rtl/Base64Lines.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/ToolBar.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QLabel>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const QString kForeignNotice = QStringLiteral("El diagrama fue creado con otra versión y no puede mostrarse");

// The distance from a point to a segment.
double distanceTo(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF d = b - a;
    const double len2 = d.x() * d.x() + d.y() * d.y();
    const double t = len2 <= 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, d) / len2, 0.0, 1.0);
    return QLineF(p, a + t * d).length();
}


} // namespace

// ---------------------------------------------------------------- canvas

MapCanvas::MapCanvas(QWidget* parent, const QString& name) : DiagramView(parent, name)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

void MapCanvas::setRulers(bool on)
{
    // A tick every millimetre, the half and whole centimetre longer.
    DiagramView::setRulers(Ruler::centimetres(10), on);
    horizontalRuler()->setObjectName(QStringLiteral("rulerTop"));
    verticalRuler()->setObjectName(QStringLiteral("rulerLeft"));
}

void MapCanvas::setEditing(bool on)
{
    m_editing = on;
    if (!on) {
        PendingInsert = {};
        m_dragging = 0;
    }
}

void MapCanvas::select(int shapeId, int connectorId)
{
    if (shapeId == m_shape && connectorId == m_connector)
        return;
    m_shape = shapeId;
    m_connector = connectorId;
    refresh(Diagram());
    if (OnSelectionChanged)
        OnSelectionChanged();
}

void MapCanvas::refresh(const diagram::Diagram& d)
{
    const diagram::Diagram copy = d;   // d may be the view's own
    setDiagram(copy);
    if (m_shape && !copy.shape(m_shape))
        m_shape = 0;
    if (m_connector && std::none_of(copy.Connectors.begin(), copy.Connectors.end(),
                                    [this](const diagram::Connector& c) { return c.Id == m_connector; }))
        m_connector = 0;
    drawSelection();
}

void MapCanvas::drawSelection()
{
    QPen pen(QColor(0, 120, 215), 1, Qt::DashLine);
    pen.setCosmetic(true);
    if (const diagram::Shape* s = Diagram().shape(m_shape))
        scene()->addRect(s->Rect.adjusted(-3, -3, 3, 3), pen)->setZValue(1e6);
    for (const diagram::Connector& c : Diagram().Connectors)
        if (c.Id == m_connector) {
            const std::vector<QPointF> line = Diagram().polyline(c);
            for (const QPointF& p : line)
                scene()->addRect(QRectF(p - QPointF(3, 3), QSizeF(6, 6)), pen, QBrush(Qt::white))->setZValue(1e6);
        }
}

int MapCanvas::connectorAt(const QPoint& viewportPos) const
{
    const QPointF p = mapToScene(viewportPos);
    const double tolerance = 4.0 / std::max(0.05, zoom());
    for (auto it = Diagram().Connectors.rbegin(); it != Diagram().Connectors.rend(); ++it) {
        const std::vector<QPointF> line = Diagram().polyline(*it);
        for (size_t i = 0; i + 1 < line.size(); ++i)
            if (distanceTo(p, line[i], line[i + 1]) <= tolerance + it->Width / 2.0)
                return it->Id;
    }
    return 0;
}

void MapCanvas::mousePressEvent(QMouseEvent* e)
{
    DiagramView::mousePressEvent(e);
    if (!m_editing || e->button() != Qt::LeftButton)
        return;
    setFocus();
    if (PendingInsert) {
        auto place = std::move(PendingInsert);
        PendingInsert = {};
        const QPointF at = mapToScene(e->position().toPoint());
        guarded([&] { place(at); });
        return;
    }
    const diagram::Shape* s = shapeAt(e->position().toPoint());
    if (s) {
        m_dragging = s->Id;
        m_dragFrom = mapToScene(e->position().toPoint());
        m_dragBox = s->Rect;
        select(s->Id, 0);
        return;
    }
    const int line = ConnectorsSelectable ? connectorAt(e->position().toPoint()) : 0;
    select(0, line);
}

void MapCanvas::mouseMoveEvent(QMouseEvent* e)
{
    DiagramView::mouseMoveEvent(e);
    if (!m_dragging || !(e->buttons() & Qt::LeftButton))
        return;
    const QPointF delta = mapToScene(e->position().toPoint()) - m_dragFrom;
    if (OnShapeMoved)
        OnShapeMoved(m_dragging, m_dragBox.translated(delta));
}

void MapCanvas::mouseReleaseEvent(QMouseEvent* e)
{
    const bool dragged = m_dragging != 0;
    m_dragging = 0;
    DiagramView::mouseReleaseEvent(e);
    if (m_editing && e->button() == Qt::LeftButton && OnMouseReleased && dragged)
        OnMouseReleased();
}

void MapCanvas::mouseDoubleClickEvent(QMouseEvent* e)
{
    DiagramView::mouseDoubleClickEvent(e);
    if (m_editing && e->button() == Qt::LeftButton && OnDoubleClick)
        guarded([this] { OnDoubleClick(); });
}

void MapCanvas::keyPressEvent(QKeyEvent* e)
{
    if (m_editing && e->key() == Qt::Key_Delete && (m_shape || m_connector) && OnDeleteSelection) {
        guarded([this] { OnDeleteSelection(); });
        return;
    }
    DiagramView::keyPressEvent(e);
}

void MapCanvas::drawBackground(QPainter* painter, const QRectF& rect)
{
    DiagramView::drawBackground(painter, rect);
    if (GridStep <= 0)
        return;
    QPen pen(QColor(239, 239, 255), 0);
    painter->setPen(pen);
    const double left = std::floor(rect.left() / GridStep) * GridStep;
    const double top = std::floor(rect.top() / GridStep) * GridStep;
    for (double x = left; x < rect.right(); x += GridStep)
        painter->drawLine(QPointF(x, rect.top()), QPointF(x, rect.bottom()));
    for (double y = top; y < rect.bottom(); y += GridStep)
        painter->drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
}

// ---------------------------------------------------------------- editor

MapEditorForm::MapEditorForm(QObject* AOwner, const QString& AResultName) : TfrmBase(AOwner), FResultName(AResultName)
{
    acManager = new ActionList(this);
}

MapEditorForm::~MapEditorForm() = default;

void MapEditorForm::buildFrame(const QString& AToolbarName, const QString& AToolbarTitle)
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    mnMenu = new ToolBar(this, AToolbarName);
    mnMenu->setWindowTitle(AToolbarTitle);
    root->addWidget(mnMenu);
    lbAviso = new QLabel(kForeignNotice, this);
    lbAviso->setObjectName(QStringLiteral("lbAviso"));
    lbAviso->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold; padding: 4px;"));
    lbAviso->hide();
    root->addWidget(lbAviso);
    canvas = new MapCanvas(this, QStringLiteral("canvas"));
    canvas->setBackgroundBrush(Qt::white);
    root->addWidget(canvas, 1);
    canvas->OnShapeMoved = [this](int id, const QRectF& box) {
        diagram::Diagram d = FMap;
        for (diagram::Shape& s : d.Shapes)
            if (s.Id == id)
                s.Rect = box;
        setMap(d);
    };
    canvas->OnDeleteSelection = [this] { deleteSelection(); };
    acNuevoMapa = addMapAction(QStringLiteral("acNuevoMapa"), QStringLiteral("Iniciar un diagrama nuevo"),
                               [this] { startNewMap(); });
    acNuevoMapa->setVisible(false);
    FMap = initialMap();
    canvas->refresh(FMap);
    applyEditing();
}

Action* MapEditorForm::addMapAction(const QString& AName, const QString& ACaption, std::function<void()> AExecute,
                                    std::function<bool()> AEnabled, bool AButton)
{
    Action* a = acManager->addAction(AName, ACaption, this);
    a->setExecuteHandler([fn = std::move(AExecute)](Action&) { fn(); });
    a->setUpdateHandler([this, rule = std::move(AEnabled)](Action& self) {
        if (self.objectName() == QLatin1String("acNuevoMapa")) {
            self.setEnabled(FEnabled && !FForeign.isEmpty());
            return;
        }
        self.setEnabled(editable() && (!rule || rule()));
    });
    if (mnMenu && AButton)
        mnMenu->addActionButton(a)->setObjectName(QStringLiteral("bt") + AName.mid(2));
    return a;
}

void MapEditorForm::doUpdateForm(StringList& AParams)
{
    Operacion = SubForm::operation(AParams);
    switch (Operacion) {
    case SubForm::Enable: setMapEnabled(true); break;
    case SubForm::Disable: setMapEnabled(false); break;
    case SubForm::Give:
        Results().clear();
        AddResultParam(FResultName, contentText(), true);
        break;
    case SubForm::Set: {
        const int i = AParams.indexOfName(FResultName);
        setContentText(i < 0 ? QString() : AParams.valueFromIndex(i));
        break;
    }
    case SubForm::Render:
        if (QImage* image = SubForm::picture(AParams))
            renderInto(*image);
        break;
    default: break;
    }
}

void MapEditorForm::setMapEnabled(bool AEnabled)
{
    FEnabled = AEnabled;
    applyEditing();
}

void MapEditorForm::applyEditing()
{
    if (canvas)
        canvas->setEditing(editable());
    if (lbAviso)
        lbAviso->setVisible(!FForeign.isEmpty());
    if (acNuevoMapa)
        acNuevoMapa->setVisible(!FForeign.isEmpty());
    acManager->updateNow();
}

QString MapEditorForm::contentText() const
{
    if (!FForeign.isEmpty())
        return FForeign;
    return Base64Lines::encode(diagram::saveDiagram(FMap));
}

void MapEditorForm::setContentText(const QString& AText)
{
    bool ok = false;
    const QByteArray bytes = Base64Lines::decode(AText, &ok);
    diagram::Diagram loaded;
    try {
        if (!ok)
            throw AppError(kForeignNotice);
        loaded = diagram::loadDiagram(bytes);
    } catch (const AppError&) {
        // Kept byte for byte: handed back as it came until the user starts anew.
        FForeign = AText;
        canvas->clearSelection();
        setMap(initialMap());
        applyEditing();
        return;
    }
    FForeign.clear();
    afterLoad(loaded);
    canvas->clearSelection();
    setMap(loaded);
    applyEditing();
}

void MapEditorForm::startNewMap()
{
    FForeign.clear();
    canvas->clearSelection();
    setMap(initialMap());
    applyEditing();
}

void MapEditorForm::setMap(const diagram::Diagram& AMap)
{
    FMap = AMap;
    canvas->refresh(FMap);
}

void MapEditorForm::renderInto(QImage& AImage) const
{
    AImage.fill(Qt::white);
    QPainter p(&AImage);
    p.setRenderHint(QPainter::Antialiasing);
    // A copy of the drawing without the selection, at scale 1 from the origin.
    DiagramView painterView(nullptr);
    painterView.setDiagram(FMap);
    const QRectF area(QPointF(0, 0), QSizeF(AImage.size()));
    painterView.scene()->render(&p, area, area);
}

int MapEditorForm::nextShapeId() const
{
    int id = 0;
    for (const diagram::Shape& s : FMap.Shapes)
        id = std::max(id, s.Id);
    return id + 1;
}

int MapEditorForm::nextConnectorId() const
{
    int id = 0;
    for (const diagram::Connector& c : FMap.Connectors)
        id = std::max(id, c.Id);
    return id + 1;
}

void MapEditorForm::deleteSelection()
{
    if (!editable())
        return;
    diagram::Diagram d = FMap;
    if (const int shape = canvas->selectedShape()) {
        checkDelete(shape);
        std::erase_if(d.Shapes, [shape](const diagram::Shape& s) { return s.Id == shape; });
        std::erase_if(d.Connectors, [shape](const diagram::Connector& c) { return c.From == shape || c.To == shape; });
    } else if (const int line = canvas->selectedConnector()) {
        std::erase_if(d.Connectors, [line](const diagram::Connector& c) { return c.Id == line; });
    }
    canvas->clearSelection();
    setMap(d);
}
