#pragma once
// The base of the map editors the care-route records dock as pages (the ecomap and the
// genogram): a drawing on the diagram canvas that the host drives through the page
// protocol (SubFormProtocol.h) and that travels as one base64 text of the diagram's own
// file, in lines of 76 characters.
//
// A text that does not read as a diagram (an older format, damaged base64) is kept as it
// came: the page shows the starting map read-only with a notice, and operation 6 hands
// the same text back until the user starts a new map, so saving the record never wipes
// a drawing this program cannot show.
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/widgets/diagram/DiagramView.h"

#include <QString>

#include <functional>

class ActionList;
class Action;
class QLabel;
class QToolButton;
class ToolBar;

// The canvas of a map editor: the diagram with one element selected at a time, shapes
// dragged with the mouse, an insertion placed by a click, Delete on the selection.
class MapCanvas : public DiagramView {
    Q_OBJECT
public:
    explicit MapCanvas(QWidget* parent, const QString& name);

    // The selected shape or connector (0: none).
    int selectedShape() const { return m_shape; }
    int selectedConnector() const { return m_connector; }
    void select(int shapeId, int connectorId = 0);
    void clearSelection() { select(0, 0); }
    // Connectors may be selected too (the genogram's lines; the ecomap selects shapes only).
    bool ConnectorsSelectable = false;
    // A visible grid of this step behind the drawing (0: none).
    int GridStep = 0;
    // Rulers in centimetres along the top and left edges.
    void setRulers(bool on);
    // Editing on: selection, drags, insertions and deletion.
    bool editing() const { return m_editing; }
    void setEditing(bool on);

    // The diagram again with the selection drawn.
    void refresh(const diagram::Diagram& d);

    // A shape was moved by the mouse (its new box, in the diagram's coordinates).
    std::function<void(int shapeId, const QRectF& box)> OnShapeMoved;
    // The button was released after a press on the canvas (a drag ended).
    std::function<void()> OnMouseReleased;
    std::function<void()> OnSelectionChanged;
    std::function<void()> OnDoubleClick;
    // Delete pressed with something selected.
    std::function<void()> OnDeleteSelection;
    // While set, the next click places it at the diagram point clicked.
    std::function<void(const QPointF& at)> PendingInsert;
    // The connector under a viewport point (0: none).
    int connectorAt(const QPoint& viewportPos) const;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;

private:
    void drawSelection();
    int m_shape = 0;
    int m_connector = 0;
    bool m_editing = false;
    int m_dragging = 0;
    QPointF m_dragFrom;
    QRectF m_dragBox;
};

class MapEditorForm : public TfrmBase {
    Q_OBJECT
public:
    // `AResultName` is the line the content travels on ("EcoMapa", "FamilioGrama").
    MapEditorForm(QObject* AOwner, const QString& AResultName);
    ~MapEditorForm() override;

    void doUpdateForm(StringList& AParams) override;

    // The last operation received.
    int Operacion = 0;
    // Whether the host has the map enabled (operations 1 and 4).
    bool mapEnabled() const { return FEnabled; }
    void setMapEnabled(bool AEnabled);
    // The content as it travels: base64 lines of the diagram's file (or the text kept
    // from a drawing that could not be read).
    QString contentText() const;
    // Replaces the whole map by such a text; a text that does not read is kept (see above).
    void setContentText(const QString& AText);
    // Renders the map at scale 1 from the diagram's origin into the picture.
    void renderInto(QImage& AImage) const;
    // A drawing was kept unread: the notice shows and the map cannot be edited.
    bool keepsForeignText() const { return !FForeign.isEmpty(); }
    // Drops a kept drawing and starts from the starting map.
    void startNewMap();

    const diagram::Diagram& map() const { return FMap; }
    // Replaces the map (and redraws it); the selection stays when its element does.
    void setMap(const diagram::Diagram& AMap);

    MapCanvas* canvas = nullptr;
    ToolBar* mnMenu = nullptr;
    ActionList* acManager = nullptr;
    Action* acNuevoMapa = nullptr;
    QLabel* lbAviso = nullptr;

protected:
    // The map a new record starts from.
    virtual diagram::Diagram initialMap() const = 0;
    // After a stored map is read (the ecomap restores its pen widths).
    virtual void afterLoad(diagram::Diagram& AMap) { (void)AMap; }
    // Whether a shape may be deleted; raises the refusal otherwise.
    virtual void checkDelete(int AShapeId) const { (void)AShapeId; }
    // An action of the map, enabled by `AEnabled` while the map is editable; with a
    // button of its own on the tool bar unless `AButton` is false.
    Action* addMapAction(const QString& AName, const QString& ACaption, std::function<void()> AExecute,
                         std::function<bool()> AEnabled = {}, bool AButton = true);
    // The whole form: the tool bar on top, the canvas below.
    void buildFrame(const QString& AToolbarName, const QString& AToolbarTitle);
    bool editable() const { return FEnabled && FForeign.isEmpty(); }
    // The next free id of a shape / connector.
    int nextShapeId() const;
    int nextConnectorId() const;
    void deleteSelection();

private:
    void applyEditing();
    QString FResultName;
    diagram::Diagram FMap;
    QString FForeign;
    bool FEnabled = false;
};
