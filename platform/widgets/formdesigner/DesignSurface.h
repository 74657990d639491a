#pragma once
// The form designer kit: a design surface over a form designed at run time, with
// selection handles, guide lines while moving and sizing, a rubber band, placing from a
// palette (one control per click, or several while multiple creation is on), align
// commands, cut, copy and paste through the clipboard under a private type, and the
// form stored and read back as a FormDocument. Controls are made by class name from a
// ComponentRegistry, which also says what each class stores and which events it has.
//
//   formdesigner::ComponentRegistry registry;   // filled by whoever owns the controls
//   auto* surface = new formdesigner::DesignSurface(registry, this);
//   surface->setRoot(form);                      // the designed form; the surface owns it
//   surface->setActive(true);
//   surface->setComponentClass("TBPMTextEdit");  // the next click on the form places one
#include "platform/widgets/formdesigner/FormDocument.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QScrollArea>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

class QRubberBand;

class Ruler;

namespace formdesigner {

// A setting a class stores and the inspector edits, beyond the place, size and caption.
struct StoredSetting {
    QString name{};                                      // "NombreVar"
    QMetaType::Type type = QMetaType::QString;           // QString, Bool or Int
    std::function<QVariant(QWidget*)> get{};
    std::function<void(QWidget*, const QVariant&)> set{};
};

struct ComponentClass {
    QString name{};                                      // "TBPMTextEdit"
    std::function<QWidget*(QWidget* parent)> create{};
    QSize defaultSize{120, 21};
    QByteArray captionProperty{};                        // "text"; empty: the class has no caption
    QList<StoredSetting> settings{};
    QStringList events{QStringLiteral("OnClick")};
};

class ComponentRegistry {
public:
    void add(ComponentClass AClass);
    // By name, case ignored; nullptr when the class is unknown.
    const ComponentClass* find(const QString& AName) const;
    QStringList names() const;

private:
    std::vector<ComponentClass> m_classes;
};

class DesignOverlay;

class DesignSurface : public QScrollArea {
    Q_OBJECT
public:
    explicit DesignSurface(const ComponentRegistry& ARegistry, QWidget* AParent = nullptr);
    ~DesignSurface() override;

    // The designed form; the surface takes it over (and frees it).
    void setRoot(QWidget* ARoot);
    QWidget* root() const { return m_root; }
    // Designing on: clicks and keys on the form edit it; off: nothing is caught.
    void setActive(bool AActive);
    bool isActive() const { return m_active; }

    // The palette: the class the next click places ("" = none), and whether it stays
    // chosen for several placements.
    void setComponentClass(const QString& AClassName);
    QString componentClass() const { return m_componentClass; }
    void setMultiCreate(bool AMulti) { m_multiCreate = AMulti; }
    bool multiCreate() const { return m_multiCreate; }

    // The controls of the form, at every depth, in creation order.
    QList<QWidget*> controls() const;
    QWidget* control(const QString& AName) const;
    const ComponentClass* classOf(const QWidget* AControl) const;
    // A control of the chosen class at the point of the form (its coordinates); nullptr
    // when no class is chosen. Without multiple creation the choice is then cleared.
    QWidget* placeAt(const QPoint& APos);
    // A control of the class, placed and named as the palette does.
    QWidget* createControl(const QString& AClassName, const QRect& AGeometry, QWidget* AParent = nullptr);

    QList<QWidget*> selection() const;
    void select(QWidget* AControl, bool AAdd = false);
    void selectMany(const QList<QWidget*>& AControls);
    void clearSelection();

    // Moves and sizes what is selected.
    void moveSelected(int ADx, int ADy);
    void resizeSelected(int ADw, int ADh);
    // Horizontal mode 1 left, 2 centres, 3 right; vertical mode 1 top, 2 middles,
    // 3 bottom; 0 leaves that direction. The first selected control is the reference.
    void alignSelected(int AHorizontal, int AVertical);

    void copySelection();
    void cutSelection();
    // Pastes what a copy left on the clipboard (our type only); false when nothing.
    bool paste();
    void deleteSelection();

    // Event bindings, "control.Event=function", in the order they were given.
    QStringList eventBindings() const { return m_events; }
    QString eventBinding(const QString& AControl, const QString& AEvent) const;
    void setEventBinding(const QString& AControl, const QString& AEvent, const QString& AFunction);
    // Renames a control (and its bindings); false when the name is not valid or taken.
    bool renameControl(QWidget* AControl, const QString& ANewName);

    FormDocument document() const;
    // Replaces the form's controls and bindings with the document's; an unknown class
    // raises AppError and leaves the form empty.
    void loadDocument(const FormDocument& ADocument);
    QByteArray saveToBytes() const { return document().write(); }
    void loadFromBytes(const QByteArray& ABytes) { loadDocument(FormDocument::read(ABytes)); }

    bool isModified() const { return m_modified; }
    // A control was changed from outside (the inspector): marks the form modified.
    void controlChanged() { touch(); }
    void setModified(bool AModified) { m_modified = AModified; }

    // The guide lines shown while moving or sizing: x of vertical ones, y of horizontal ones.
    const QList<int>& verticalGuides() const { return m_vGuides; }
    const QList<int>& horizontalGuides() const { return m_hGuides; }
    // The handles' rectangles of a selected control, in the form's coordinates.
    static QList<QRect> handleRects(const QRect& AGeometry);
    static constexpr int kSnap = 5;
    static constexpr int kRulerSize = 18;
    static inline const QString kMimeType = QStringLiteral("application/x-quorla-formulario");

signals:
    void selectionChanged();
    void changed();

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    enum class Drag { None, Move, Resize, Band };
    void adopt(QWidget* AControl);
    QWidget* designControlOf(QWidget* AWidget) const;
    QString uniqueName(const QString& AClassName) const;
    void touch();
    void updateOverlay();
    int hitHandle(const QPoint& APos, QWidget** AControl) const;
    // Snaps the dragged rectangle to the other controls' edges, filling the guides.
    QPoint snap(const QRect& AMoving, bool AX, bool AY);
    QRect selectionBounds() const;
    void removeBindingsOf(const QString& AName);
    // The caption and the settings of a stored control onto a made one.
    void applyStored(QWidget* AControl, const ControlRecord& ARecord) const;

    const ComponentRegistry& m_registry;
    QPointer<QWidget> m_root;
    DesignOverlay* m_overlay = nullptr;
    ::Ruler* m_hRuler = nullptr;   // the rulers on the form's top and left, in points
    ::Ruler* m_vRuler = nullptr;
    QRubberBand* m_band = nullptr;
    bool m_active = false;
    QString m_componentClass;
    bool m_multiCreate = false;
    QList<QPointer<QWidget>> m_selection;
    QStringList m_events;
    bool m_modified = false;
    Drag m_drag = Drag::None;
    QPoint m_dragStart;
    QPoint m_dragDone;     // the offset already applied during this drag
    int m_handle = -1;
    QList<int> m_vGuides;
    QList<int> m_hGuides;
};

} // namespace formdesigner
