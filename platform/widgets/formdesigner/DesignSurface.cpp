#include "platform/widgets/formdesigner/DesignSurface.h"

#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Ruler.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QScrollBar>
#include <QSet>

#include <algorithm>
#include <climits>

namespace formdesigner {

// ---------------------------------------------------------------- registry

void ComponentRegistry::add(ComponentClass AClass)
{
    for (ComponentClass& c : m_classes)
        if (c.name.compare(AClass.name, Qt::CaseInsensitive) == 0) {
            c = std::move(AClass);
            return;
        }
    m_classes.push_back(std::move(AClass));
}

const ComponentClass* ComponentRegistry::find(const QString& AName) const
{
    for (const ComponentClass& c : m_classes)
        if (c.name.compare(AName, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

QStringList ComponentRegistry::names() const
{
    QStringList out;
    for (const ComponentClass& c : m_classes)
        out << c.name;
    return out;
}

// ---------------------------------------------------------------- overlay

namespace {
const char* const kClassProperty = "designClass";
const int kHandle = 6;
} // namespace

// Drawn over the form: the selection's frames and handles, and the guide lines.
class DesignOverlay : public QWidget {
public:
    DesignOverlay(DesignSurface& ASurface, QWidget* ARoot) : QWidget(ARoot), m_surface(ASurface)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setObjectName(QStringLiteral("designOverlay"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QList<QWidget*> sel = m_surface.selection();
        const QColor handle = sel.size() > 1 ? QColor(Qt::gray) : QColor(0, 0, 128);
        for (QWidget* w : sel) {
            const QRect g(w->mapTo(parentWidget(), QPoint(0, 0)), w->size());
            p.setPen(QPen(handle, 1, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(g.adjusted(-1, -1, 0, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(handle);
            for (const QRect& h : DesignSurface::handleRects(g))
                p.drawRect(h);
        }
        p.setPen(QPen(QColor(255, 0, 255), 1, Qt::DashLine));
        for (int x : m_surface.verticalGuides())
            p.drawLine(x, 0, x, height());
        for (int y : m_surface.horizontalGuides())
            p.drawLine(0, y, width(), y);
    }

private:
    DesignSurface& m_surface;
};

// ---------------------------------------------------------------- surface

DesignSurface::DesignSurface(const ComponentRegistry& ARegistry, QWidget* AParent)
    : QScrollArea(AParent), m_registry(ARegistry)
{
    setObjectName(QStringLiteral("sfFormulario"));
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Dark);
    setViewportMargins(kRulerSize, kRulerSize, 0, 0);
    // A tick every 10 points of the form, a longer one every 50 and the number every 100.
    m_hRuler = new Ruler(this, Qt::Horizontal);
    m_vRuler = new Ruler(this, Qt::Vertical);
    m_hRuler->OnGetOrigin = [this] { return m_root ? double(m_root->x()) : 0.0; };
    m_vRuler->OnGetOrigin = [this] { return m_root ? double(m_root->y()) : 0.0; };
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            m_hRuler->update();
            m_vRuler->update();
        });
}

void DesignSurface::resizeEvent(QResizeEvent* AEvent)
{
    QScrollArea::resizeEvent(AEvent);
    Ruler::placeAlong(viewport()->geometry(), *m_hRuler, *m_vRuler);
}

DesignSurface::~DesignSurface()
{
    // The form goes with the scroll area; nothing may reach this surface on the way.
    m_active = false;
    if (m_root)
        m_root->removeEventFilter(this);
    for (QWidget* w : controls()) {
        w->removeEventFilter(this);
        for (QWidget* c : w->findChildren<QWidget*>())
            c->removeEventFilter(this);
    }
}

void DesignSurface::setRoot(QWidget* ARoot)
{
    if (m_root)
        delete takeWidget();
    m_selection.clear();
    m_events.clear();
    m_root = ARoot;
    if (!ARoot)
        return;
    if (ARoot->size().isEmpty() || ARoot->size() == QSize(640, 480))
        ARoot->resize(640, 480);
    setWidget(ARoot);
    setWidgetResizable(false);
    ARoot->installEventFilter(this);
    m_overlay = new DesignOverlay(*this, ARoot);
    m_overlay->setGeometry(ARoot->rect());
    m_overlay->raise();
    m_band = new QRubberBand(QRubberBand::Rectangle, ARoot);
    m_band->setObjectName(QStringLiteral("designBand"));
    m_band->hide();
    for (QWidget* w : ARoot->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->property(kClassProperty).isValid())
            adopt(w);
}

void DesignSurface::setActive(bool AActive)
{
    m_active = AActive;
    if (!AActive) {
        clearSelection();
        m_componentClass.clear();
    }
}

void DesignSurface::setComponentClass(const QString& AClassName)
{
    m_componentClass = m_registry.find(AClassName) ? AClassName : QString();
}

QList<QWidget*> DesignSurface::controls() const
{
    QList<QWidget*> out;
    if (!m_root)
        return out;
    // Creation order at every depth: a parent before its children.
    std::function<void(QWidget*)> walk = [&](QWidget* parent) {
        for (QObject* o : parent->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && w->property(kClassProperty).isValid()) {
                out << w;
                walk(w);
            }
        }
    };
    walk(m_root);
    std::stable_sort(out.begin(), out.end(), [](QWidget* a, QWidget* b) {
        return a->property("designOrder").toLongLong() < b->property("designOrder").toLongLong();
    });
    return out;
}

QWidget* DesignSurface::control(const QString& AName) const
{
    for (QWidget* w : controls())
        if (w->objectName().compare(AName, Qt::CaseInsensitive) == 0)
            return w;
    return nullptr;
}

const ComponentClass* DesignSurface::classOf(const QWidget* AControl) const
{
    return AControl ? m_registry.find(AControl->property(kClassProperty).toString()) : nullptr;
}

QString DesignSurface::uniqueName(const QString& AClassName) const
{
    // As a designer names them: the class without its leading "T" and a number.
    QString base = AClassName;
    if (base.size() > 1 && base.startsWith(QLatin1Char('T')))
        base.remove(0, 1);
    for (int n = 1;; ++n) {
        const QString name = base + QString::number(n);
        if (!control(name) && (!m_root || m_root->objectName().compare(name, Qt::CaseInsensitive) != 0))
            return name;
    }
}

void DesignSurface::adopt(QWidget* AControl)
{
    static qint64 order = 0;
    AControl->setProperty("designOrder", ++order);
    // The control is looked at, never used, while it is designed.
    for (QWidget* w : QList<QWidget*>{AControl} + AControl->findChildren<QWidget*>()) {
        w->installEventFilter(this);
        w->setFocusPolicy(Qt::NoFocus);
        w->setContextMenuPolicy(Qt::NoContextMenu);
    }
    AControl->show();
    if (m_overlay)
        m_overlay->raise();
}

QWidget* DesignSurface::createControl(const QString& AClassName, const QRect& AGeometry, QWidget* AParent)
{
    const ComponentClass* cls = m_registry.find(AClassName);
    if (!cls || !m_root)
        return nullptr;
    QWidget* parent = AParent ? AParent : m_root.data();
    QWidget* w = cls->create(parent);
    if (!w)
        return nullptr;
    w->setParent(parent);
    w->setProperty(kClassProperty, cls->name);
    w->setObjectName(uniqueName(cls->name));
    w->setGeometry(AGeometry.size().isEmpty() ? QRect(AGeometry.topLeft(), cls->defaultSize) : AGeometry);
    if (!cls->captionProperty.isEmpty() && w->property(cls->captionProperty.constData()).toString().isEmpty())
        w->setProperty(cls->captionProperty.constData(), w->objectName());
    adopt(w);
    return w;
}

QWidget* DesignSurface::placeAt(const QPoint& APos)
{
    if (m_componentClass.isEmpty())
        return nullptr;
    QWidget* w = createControl(m_componentClass, QRect(APos, QSize()));
    if (!m_multiCreate)
        m_componentClass.clear();
    if (w) {
        select(w);
        touch();
    }
    return w;
}

QList<QWidget*> DesignSurface::selection() const
{
    QList<QWidget*> out;
    for (const QPointer<QWidget>& w : m_selection)
        if (w)
            out << w.data();
    return out;
}

void DesignSurface::select(QWidget* AControl, bool AAdd)
{
    if (!AAdd)
        m_selection.clear();
    if (AControl && AControl != m_root && !selection().contains(AControl))
        m_selection << AControl;
    updateOverlay();
    emit selectionChanged();
}

void DesignSurface::selectMany(const QList<QWidget*>& AControls)
{
    m_selection.clear();
    for (QWidget* w : AControls)
        if (w && w != m_root)
            m_selection << w;
    updateOverlay();
    emit selectionChanged();
}

void DesignSurface::clearSelection()
{
    if (m_selection.isEmpty())
        return;
    m_selection.clear();
    updateOverlay();
    emit selectionChanged();
}

void DesignSurface::touch()
{
    m_modified = true;
    updateOverlay();
    emit changed();
}

void DesignSurface::updateOverlay()
{
    if (!m_overlay || !m_root)
        return;
    m_overlay->setGeometry(m_root->rect());
    m_overlay->raise();
    m_overlay->update();
}

void DesignSurface::moveSelected(int ADx, int ADy)
{
    if (selection().isEmpty() || (ADx == 0 && ADy == 0))
        return;
    for (QWidget* w : selection())
        w->move(w->pos() + QPoint(ADx, ADy));
    touch();
}

void DesignSurface::resizeSelected(int ADw, int ADh)
{
    if (selection().isEmpty())
        return;
    for (QWidget* w : selection())
        w->resize(std::max(4, w->width() + ADw), std::max(4, w->height() + ADh));
    touch();
}

void DesignSurface::alignSelected(int AHorizontal, int AVertical)
{
    const QList<QWidget*> sel = selection();
    if (sel.size() < 2)
        return;
    const QRect ref = sel.first()->geometry();
    for (QWidget* w : sel.mid(1)) {
        QRect g = w->geometry();
        switch (AHorizontal) {
        case 1: g.moveLeft(ref.left()); break;
        case 2: g.moveLeft(ref.left() + (ref.width() - g.width()) / 2); break;
        case 3: g.moveLeft(ref.left() + ref.width() - g.width()); break;
        default: break;
        }
        switch (AVertical) {
        case 1: g.moveTop(ref.top()); break;
        case 2: g.moveTop(ref.top() + (ref.height() - g.height()) / 2); break;
        case 3: g.moveTop(ref.top() + ref.height() - g.height()); break;
        default: break;
        }
        w->setGeometry(g);
    }
    touch();
}

void DesignSurface::applyStored(QWidget* AControl, const ControlRecord& ARecord) const
{
    const ComponentClass* cls = classOf(AControl);
    if (!cls)
        return;
    if (!cls->captionProperty.isEmpty())
        AControl->setProperty(cls->captionProperty.constData(), ARecord.caption);
    // Settings the class does not store are passed over.
    for (const auto& [key, value] : ARecord.settings)
        for (const StoredSetting& setting : cls->settings)
            if (setting.name.compare(key, Qt::CaseInsensitive) == 0 && setting.set)
                setting.set(AControl, value);
}

// ---------------------------------------------------------------- clipboard

void DesignSurface::copySelection()
{
    if (!m_root || selection().isEmpty())
        return;
    // The selected controls with everything inside them, as a document of their own.
    FormDocument all = document();
    QSet<QString> taken;
    for (QWidget* w : selection())
        taken.insert(w->objectName().toLower());
    FormDocument part;
    part.name = all.name;
    part.size = all.size;
    for (const ControlRecord& c : all.controls)
        if (taken.contains(c.name.toLower()) || taken.contains(c.parent.toLower())) {
            taken.insert(c.name.toLower());
            ControlRecord r = c;
            if (!taken.contains(r.parent.toLower()) || r.parent.compare(all.name, Qt::CaseInsensitive) == 0)
                r.parent = all.name;
            part.controls << r;
        }
    auto* mime = new QMimeData;
    mime->setData(kMimeType, part.write());
    QApplication::clipboard()->setMimeData(mime);
}

void DesignSurface::cutSelection()
{
    copySelection();
    deleteSelection();
}

bool DesignSurface::paste()
{
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    if (!m_root || !mime || !mime->hasFormat(kMimeType))
        return false;
    const FormDocument part = FormDocument::read(mime->data(kMimeType));
    QHash<QString, QWidget*> made;
    QList<QWidget*> pasted;
    for (const ControlRecord& c : part.controls) {
        if (!m_registry.find(c.className))
            continue;
        QWidget* parent = made.value(c.parent.toLower(), m_root.data());
        QRect g = c.geometry;
        // A copy over its original is set off a little, so both show.
        if (parent == m_root && control(c.name))
            g.translate(8, 8);
        QWidget* w = createControl(c.className, g, parent);
        if (!w)
            continue;
        applyStored(w, c);
        made.insert(c.name.toLower(), w);
        if (parent == m_root)
            pasted << w;
    }
    if (pasted.isEmpty())
        return false;
    selectMany(pasted);
    touch();
    return true;
}

void DesignSurface::deleteSelection()
{
    const QList<QWidget*> sel = selection();
    if (sel.isEmpty())
        return;
    m_selection.clear();
    for (QWidget* w : sel) {
        removeBindingsOf(w->objectName());
        for (QWidget* c : w->findChildren<QWidget*>())
            if (c->property(kClassProperty).isValid())
                removeBindingsOf(c->objectName());
        delete w;
    }
    touch();
    emit selectionChanged();
}

// ---------------------------------------------------------------- events and names

QString DesignSurface::eventBinding(const QString& AControl, const QString& AEvent) const
{
    const QString key = AControl + QLatin1Char('.') + AEvent + QLatin1Char('=');
    for (const QString& line : m_events)
        if (line.startsWith(key, Qt::CaseInsensitive))
            return line.mid(key.size());
    return QString();
}

void DesignSurface::setEventBinding(const QString& AControl, const QString& AEvent, const QString& AFunction)
{
    const QString function = AFunction.trimmed();
    if (!function.isEmpty() && !isValidControlName(function))
        throw AppError(QStringLiteral("\"%1\" no es un nombre de función válido.").arg(function));
    const QString key = AControl + QLatin1Char('.') + AEvent + QLatin1Char('=');
    const qsizetype at = [&] {
        for (qsizetype i = 0; i < m_events.size(); ++i)
            if (m_events.at(i).startsWith(key, Qt::CaseInsensitive))
                return i;
        return qsizetype(-1);
    }();
    if (function.isEmpty()) {
        if (at >= 0)
            m_events.removeAt(at);
    } else if (at >= 0) {
        m_events[at] = key + function;
    } else {
        m_events << key + function;
    }
    touch();
}

void DesignSurface::removeBindingsOf(const QString& AName)
{
    const QString prefix = AName + QLatin1Char('.');
    m_events.removeIf([&](const QString& line) { return line.startsWith(prefix, Qt::CaseInsensitive); });
}

bool DesignSurface::renameControl(QWidget* AControl, const QString& ANewName)
{
    if (!AControl || !isValidControlName(ANewName))
        return false;
    QWidget* other = control(ANewName);
    if ((other && other != AControl) || (m_root && m_root->objectName().compare(ANewName, Qt::CaseInsensitive) == 0))
        return false;
    const QString prefix = AControl->objectName() + QLatin1Char('.');
    for (QString& line : m_events)
        if (line.startsWith(prefix, Qt::CaseInsensitive))
            line = ANewName + QLatin1Char('.') + line.mid(prefix.size());
    AControl->setObjectName(ANewName);
    touch();
    return true;
}

// ---------------------------------------------------------------- the stored form

FormDocument DesignSurface::document() const
{
    FormDocument doc;
    if (!m_root)
        return doc;
    doc.name = m_root->objectName();
    doc.size = m_root->size();
    for (QWidget* w : controls()) {
        ControlRecord r;
        r.className = w->property(kClassProperty).toString();
        r.name = w->objectName();
        QWidget* parent = designControlOf(w->parentWidget());
        r.parent = parent ? parent->objectName() : doc.name;
        r.geometry = w->geometry();
        if (const ComponentClass* cls = classOf(w)) {
            if (!cls->captionProperty.isEmpty())
                r.caption = w->property(cls->captionProperty.constData()).toString();
            for (const StoredSetting& s : cls->settings)
                if (s.get)
                    r.settings.append({s.name, s.get(w)});
        }
        doc.controls << r;
    }
    doc.events = m_events;
    return doc;
}

void DesignSurface::loadDocument(const FormDocument& ADocument)
{
    if (!m_root)
        return;
    m_selection.clear();
    for (QWidget* w : m_root->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->property(kClassProperty).isValid())
            delete w;
    m_events.clear();
    try {
        m_root->setObjectName(ADocument.name);
        if (!ADocument.size.isEmpty())
            m_root->resize(ADocument.size);
        QHash<QString, QWidget*> made;
        for (const ControlRecord& c : ADocument.controls) {
            if (!m_registry.find(c.className))
                throw AppError(QStringLiteral("El formulario guardado usa la clase \"%1\", que no existe en este sistema.")
                                   .arg(c.className));
            QWidget* parent = made.value(c.parent.toLower(), m_root.data());
            QWidget* w = createControl(c.className, c.geometry, parent);
            if (!w)
                throw AppError(QStringLiteral("No se pudo crear el control \"%1\".").arg(c.name));
            w->setObjectName(c.name);
            w->setGeometry(c.geometry);
            applyStored(w, c);
            made.insert(c.name.toLower(), w);
        }
        m_events = ADocument.events;
    } catch (...) {
        for (QWidget* w : m_root->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->property(kClassProperty).isValid())
                delete w;
        m_events.clear();
        throw;
    }
    m_modified = false;
    updateOverlay();
    emit selectionChanged();
    emit changed();
}

// ---------------------------------------------------------------- mouse and keys

QList<QRect> DesignSurface::handleRects(const QRect& g)
{
    const int h = kHandle;
    const int l = g.left() - h / 2, r = g.left() + g.width() - h / 2, t = g.top() - h / 2, b = g.top() + g.height() - h / 2;
    const int cx = g.left() + g.width() / 2 - h / 2, cy = g.top() + g.height() / 2 - h / 2;
    // Clockwise from the top left: 0 TL, 1 T, 2 TR, 3 R, 4 BR, 5 B, 6 BL, 7 L.
    return {QRect(l, t, h, h), QRect(cx, t, h, h), QRect(r, t, h, h), QRect(r, cy, h, h),
            QRect(r, b, h, h), QRect(cx, b, h, h), QRect(l, b, h, h), QRect(l, cy, h, h)};
}

int DesignSurface::hitHandle(const QPoint& APos, QWidget** AControl) const
{
    for (QWidget* w : selection()) {
        const QList<QRect> handles = handleRects(QRect(w->mapTo(m_root, QPoint(0, 0)), w->size()));
        for (int i = 0; i < handles.size(); ++i)
            if (handles.at(i).adjusted(-1, -1, 1, 1).contains(APos)) {
                *AControl = w;
                return i;
            }
    }
    return -1;
}

QWidget* DesignSurface::designControlOf(QWidget* AWidget) const
{
    for (QWidget* w = AWidget; w && w != m_root; w = w->parentWidget())
        if (w->property(kClassProperty).isValid())
            return w;
    return nullptr;
}

QRect DesignSurface::selectionBounds() const
{
    QRect r;
    for (QWidget* w : selection())
        r = r.united(QRect(w->mapTo(m_root, QPoint(0, 0)), w->size()));
    return r;
}

QPoint DesignSurface::snap(const QRect& AMoving, bool AX, bool AY)
{
    m_vGuides.clear();
    m_hGuides.clear();
    const QList<QWidget*> sel = selection();
    int bestX = kSnap + 1, bestY = kSnap + 1, guideX = 0, guideY = 0;
    const int mx[3] = {AMoving.left(), AMoving.left() + AMoving.width() / 2, AMoving.left() + AMoving.width()};
    const int my[3] = {AMoving.top(), AMoving.top() + AMoving.height() / 2, AMoving.top() + AMoving.height()};
    for (QWidget* w : controls()) {
        if (sel.contains(w))
            continue;
        const QRect g(w->mapTo(m_root, QPoint(0, 0)), w->size());
        const int ox[3] = {g.left(), g.left() + g.width() / 2, g.left() + g.width()};
        const int oy[3] = {g.top(), g.top() + g.height() / 2, g.top() + g.height()};
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b) {
                if (AX && std::abs(ox[b] - mx[a]) < std::abs(bestX)) {
                    bestX = ox[b] - mx[a];
                    guideX = ox[b];
                }
                if (AY && std::abs(oy[b] - my[a]) < std::abs(bestY)) {
                    bestY = oy[b] - my[a];
                    guideY = oy[b];
                }
            }
    }
    QPoint adjust;
    if (std::abs(bestX) <= kSnap) {
        adjust.setX(bestX);
        m_vGuides << guideX;
    }
    if (std::abs(bestY) <= kSnap) {
        adjust.setY(bestY);
        m_hGuides << guideY;
    }
    return adjust;
}

bool DesignSurface::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (!m_active || !m_root)
        return QScrollArea::eventFilter(AWatched, AEvent);
    auto* widget = qobject_cast<QWidget*>(AWatched);
    if (AWatched == m_root && AEvent->type() == QEvent::Resize) {
        updateOverlay();
        return false;
    }
    const bool onControl = widget && widget != m_root && designControlOf(widget);
    switch (AEvent->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(AEvent);
        if (e->button() != Qt::LeftButton)
            return true;
        setFocus();
        const QPoint p = widget == m_root ? e->position().toPoint() : widget->mapTo(m_root, e->position().toPoint());
        m_dragStart = p;
        m_dragDone = QPoint();
        if (!m_componentClass.isEmpty()) {
            placeAt(p);
            return true;
        }
        QWidget* grabbed = nullptr;
        if ((m_handle = hitHandle(p, &grabbed)) >= 0) {
            select(grabbed, selection().contains(grabbed));
            m_drag = Drag::Resize;
            return true;
        }
        if (onControl) {
            QWidget* ctl = designControlOf(widget);
            const bool shift = e->modifiers() & Qt::ShiftModifier;
            if (shift && selection().contains(ctl)) {
                m_selection.removeAll(ctl);
                updateOverlay();
                emit selectionChanged();
            } else if (shift || !selection().contains(ctl)) {
                select(ctl, shift);
            }
            m_drag = Drag::Move;
            return true;
        }
        if (!(e->modifiers() & Qt::ShiftModifier))
            clearSelection();
        m_drag = Drag::Band;
        m_band->setGeometry(QRect(p, QSize()));
        m_band->show();
        return true;
    }
    case QEvent::MouseMove: {
        if (m_drag == Drag::None)
            return onControl;
        auto* e = static_cast<QMouseEvent*>(AEvent);
        const QPoint p = widget == m_root ? e->position().toPoint() : widget->mapTo(m_root, e->position().toPoint());
        QPoint delta = p - m_dragStart;
        if (m_drag == Drag::Band) {
            m_band->setGeometry(QRect(m_dragStart, p).normalized());
            return true;
        }
        if (m_drag == Drag::Move) {
            const QRect moved = selectionBounds().translated(delta - m_dragDone);
            delta += snap(moved, true, true);
            moveSelected(delta.x() - m_dragDone.x(), delta.y() - m_dragDone.y());
            m_dragDone = delta;
            return true;
        }
        // Sizing by a handle: the edges it holds follow the mouse.
        const int step[2] = {delta.x() - m_dragDone.x(), delta.y() - m_dragDone.y()};
        const bool left = m_handle == 0 || m_handle == 6 || m_handle == 7;
        const bool right = m_handle >= 2 && m_handle <= 4;
        const bool top = m_handle <= 2;
        const bool bottom = m_handle >= 4 && m_handle <= 6;
        for (QWidget* w : selection()) {
            QRect g = w->geometry();
            if (left)
                g.setLeft(std::min(g.left() + step[0], g.right() - 3));
            if (right)
                g.setRight(std::max(g.right() + step[0], g.left() + 3));
            if (top)
                g.setTop(std::min(g.top() + step[1], g.bottom() - 3));
            if (bottom)
                g.setBottom(std::max(g.bottom() + step[1], g.top() + 3));
            w->setGeometry(g);
        }
        m_dragDone = delta;
        m_vGuides.clear();
        m_hGuides.clear();
        if (QWidget* first = selection().value(0))
            (void)snap(QRect(first->mapTo(m_root, QPoint(0, 0)), first->size()), left || right, top || bottom);
        touch();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (m_drag == Drag::Band) {
            const QRect band = m_band->geometry();
            m_band->hide();
            QList<QWidget*> hit = selection();
            for (QWidget* w : controls())
                if (w->parentWidget() == m_root && band.intersects(w->geometry()) && !hit.contains(w))
                    hit << w;
            selectMany(hit);
        }
        m_drag = Drag::None;
        m_vGuides.clear();
        m_hGuides.clear();
        updateOverlay();
        return true;
    }
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::FocusIn:
        // The designed controls never take input while they are designed.
        return onControl;
    default:
        return QScrollArea::eventFilter(AWatched, AEvent);
    }
}

void DesignSurface::keyPressEvent(QKeyEvent* AEvent)
{
    if (!m_active) {
        QScrollArea::keyPressEvent(AEvent);
        return;
    }
    const bool shift = AEvent->modifiers() & Qt::ShiftModifier;
    int dx = 0, dy = 0;
    switch (AEvent->key()) {
    case Qt::Key_Left: dx = -1; break;
    case Qt::Key_Right: dx = 1; break;
    case Qt::Key_Up: dy = -1; break;
    case Qt::Key_Down: dy = 1; break;
    case Qt::Key_Escape:
        clearSelection();
        m_componentClass.clear();
        return;
    default:
        QScrollArea::keyPressEvent(AEvent);
        return;
    }
    // Arrows move by one point, with Shift they size; guides show where edges meet.
    if (shift) {
        resizeSelected(dx, dy);
    } else {
        moveSelected(dx, dy);
        // Only edges that meet exactly show a guide: the keys do not snap.
        const QPoint off = snap(selectionBounds(), true, true);
        if (off.x() != 0)
            m_vGuides.clear();
        if (off.y() != 0)
            m_hGuides.clear();
    }
    updateOverlay();
}

} // namespace formdesigner
