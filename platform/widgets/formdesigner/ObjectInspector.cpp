#include "platform/widgets/formdesigner/ObjectInspector.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/formdesigner/DesignSurface.h"

#include <QComboBox>
#include <QHeaderView>
#include <QMetaProperty>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace formdesigner {

namespace {

enum Kind { NameRow = 1, GeometryRow, CaptionRow, SettingRow, MetaRow };
constexpr int kKindRole = Qt::UserRole;
constexpr int kIndexRole = Qt::UserRole + 1;

bool scalar(int type)
{
    return type == QMetaType::Bool || type == QMetaType::Int || type == QMetaType::Double || type == QMetaType::QString;
}

void setValue(QTreeWidgetItem* AItem, const QVariant& AValue, bool AEditable)
{
    if (AValue.typeId() == QMetaType::Bool) {
        AItem->setData(1, Qt::CheckStateRole, AValue.toBool() ? Qt::Checked : Qt::Unchecked);
        AItem->setText(1, AValue.toBool() ? QStringLiteral("True") : QStringLiteral("False"));
    } else {
        AItem->setText(1, AValue.toString());
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (AEditable)
        flags |= AValue.typeId() == QMetaType::Bool ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    else
        AItem->setForeground(1, QColor(0, 0, 255));
    AItem->setFlags(flags);
}

// The typed value of a row's text; false when it does not convert.
bool parse(int AType, const QString& AText, QVariant& AOut)
{
    bool ok = true;
    switch (AType) {
    case QMetaType::Int: AOut = AText.trimmed().toInt(&ok); break;
    case QMetaType::Double: AOut = AText.trimmed().toDouble(&ok); break;
    case QMetaType::Bool: {
        const QString t = AText.trimmed().toLower();
        ok = t == QLatin1String("true") || t == QLatin1String("false");
        AOut = t == QLatin1String("true");
        break;
    }
    default: AOut = AText; break;
    }
    return ok;
}

} // namespace

ObjectInspector::ObjectInspector(QWidget* AParent) : QWidget(AParent)
{
    setObjectName(QStringLiteral("ObjectInspector"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_combo = new QComboBox(this);
    m_combo->setObjectName(QStringLiteral("cbComponentes"));
    layout->addWidget(m_combo);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("pcInspector"));
    layout->addWidget(m_tabs, 1);
    for (QTreeWidget** tree : {&m_properties, &m_events}) {
        *tree = new QTreeWidget(m_tabs);
        (*tree)->setColumnCount(2);
        (*tree)->setRootIsDecorated(false);
        (*tree)->header()->resizeSection(0, 100);
        (*tree)->setEditTriggers(QAbstractItemView::AllEditTriggers);
    }
    m_properties->setObjectName(QStringLiteral("tvPropiedades"));
    m_properties->setHeaderLabels({QStringLiteral("Propiedad"), QStringLiteral("Valor")});
    m_events->setObjectName(QStringLiteral("tvEventos"));
    m_events->setHeaderLabels({QStringLiteral("Evento"), QStringLiteral("Función")});
    m_tabs->addTab(m_properties, QStringLiteral("Propiedades"));
    m_tabs->addTab(m_events, QStringLiteral("Eventos"));

    connect(m_combo, &QComboBox::activated, this, [this](int index) {
        if (m_filling || !m_surface)
            return;
        QWidget* w = m_surface->control(m_combo->itemData(index).toString());
        m_surface->select(w);
    });
    connect(m_properties, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (!m_filling && column == 1)
            applyProperty(item);
    });
    connect(m_events, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (!m_filling && column == 1)
            applyEvent(item);
    });
}

ObjectInspector::~ObjectInspector()
{
    if (m_surface)
        disconnect(m_surface, nullptr, this, nullptr);
}

void ObjectInspector::setSurface(DesignSurface* ASurface)
{
    if (m_surface)
        disconnect(m_surface, nullptr, this, nullptr);
    m_surface = ASurface;
    if (ASurface) {
        connect(ASurface, &DesignSurface::selectionChanged, this, &ObjectInspector::refresh);
        connect(ASurface, &DesignSurface::changed, this, &ObjectInspector::refresh);
    }
    refresh();
}

QWidget* ObjectInspector::current() const
{
    if (!m_surface)
        return nullptr;
    const QList<QWidget*> sel = m_surface->selection();
    return sel.size() == 1 ? sel.first() : nullptr;
}

void ObjectInspector::refresh()
{
    // Rows are rebuilt only between edits: a change made from a row lands here too.
    if (m_filling)
        return;
    fill();
}

void ObjectInspector::fill()
{
    m_filling = true;
    m_combo->clear();
    m_properties->clear();
    m_events->clear();
    if (!m_surface || !m_surface->root()) {
        m_filling = false;
        return;
    }
    QList<QWidget*> all = m_surface->controls();
    std::sort(all.begin(), all.end(), [](QWidget* a, QWidget* b) {
        return a->objectName().compare(b->objectName(), Qt::CaseInsensitive) < 0;
    });
    QWidget* root = m_surface->root();
    m_combo->addItem(root->objectName() + QStringLiteral(": TForm"), root->objectName());
    for (QWidget* w : all)
        m_combo->addItem(w->objectName() + QStringLiteral(": ") + m_surface->classOf(w)->name, w->objectName());
    QWidget* w = current();
    m_combo->setCurrentIndex(w ? m_combo->findData(w->objectName()) : 0);
    if (!w) {
        m_filling = false;
        return;
    }
    const ComponentClass* cls = m_surface->classOf(w);
    auto row = [this](const QString& name, int kind, int index, const QVariant& value, bool editable) {
        auto* item = new QTreeWidgetItem(m_properties, {name});
        item->setData(0, kKindRole, kind);
        item->setData(0, kIndexRole, index);
        setValue(item, value, editable);
    };
    row(QStringLiteral("Name"), NameRow, 0, w->objectName(), true);
    const int geometry[4] = {w->x(), w->y(), w->width(), w->height()};
    const char* const geometryNames[4] = {"Left", "Top", "Width", "Height"};
    for (int i = 0; i < 4; ++i)
        row(QLatin1String(geometryNames[i]), GeometryRow, i, geometry[i], true);
    if (!cls->captionProperty.isEmpty())
        row(QStringLiteral("Caption"), CaptionRow, 0, w->property(cls->captionProperty.constData()).toString(), true);
    QStringList shown{QStringLiteral("objectName")};
    for (int i = 0; i < cls->settings.size(); ++i) {
        const StoredSetting& s = cls->settings.at(i);
        QVariant v = s.get ? s.get(w) : QVariant();
        v.convert(QMetaType(s.type));
        row(s.name, SettingRow, i, v, bool(s.set));
        shown << s.name;
    }
    // The class's own Qt properties, and of a widget's only whether it is enabled and its hint.
    const QMetaObject* mo = w->metaObject();
    for (int i = QWidget::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        const QString name = QLatin1String(p.name());
        if (shown.contains(name, Qt::CaseInsensitive) || !p.isReadable() || !p.isDesignable())
            continue;
        shown << name;
        if (scalar(p.typeId()))
            row(name, MetaRow, i, p.read(w), p.isWritable());
        else if (p.metaType().flags() & QMetaType::PointerToQObject)
            row(name, MetaRow, i, [&] {
                QObject* o = p.read(w).value<QObject*>();
                return o ? o->objectName() : QStringLiteral("(ninguno)");
            }(), false);
    }
    for (const char* name : {"enabled", "toolTip"}) {
        const int i = mo->indexOfProperty(name);
        if (i >= 0)
            row(QLatin1String(name), MetaRow, i, mo->property(i).read(w), true);
    }
    for (const QString& event : cls->events) {
        auto* item = new QTreeWidgetItem(m_events, {event, m_surface->eventBinding(w->objectName(), event)});
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    }
    m_filling = false;
}

QTreeWidgetItem* ObjectInspector::propertyItem(const QString& AName) const
{
    for (int i = 0; i < m_properties->topLevelItemCount(); ++i)
        if (m_properties->topLevelItem(i)->text(0).compare(AName, Qt::CaseInsensitive) == 0)
            return m_properties->topLevelItem(i);
    return nullptr;
}

QTreeWidgetItem* ObjectInspector::eventItem(const QString& AName) const
{
    for (int i = 0; i < m_events->topLevelItemCount(); ++i)
        if (m_events->topLevelItem(i)->text(0).compare(AName, Qt::CaseInsensitive) == 0)
            return m_events->topLevelItem(i);
    return nullptr;
}

void ObjectInspector::editProperty(const QString& AName, const QString& AValue)
{
    if (QTreeWidgetItem* item = propertyItem(AName)) {
        if (item->flags() & Qt::ItemIsUserCheckable)
            item->setData(1, Qt::CheckStateRole,
                          AValue.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ? Qt::Checked : Qt::Unchecked);
        else
            item->setText(1, AValue);
    }
}

void ObjectInspector::editEvent(const QString& AName, const QString& AFunction)
{
    if (QTreeWidgetItem* item = eventItem(AName))
        item->setText(1, AFunction);
}

void ObjectInspector::applyProperty(QTreeWidgetItem* AItem)
{
    QWidget* w = current();
    if (!w || !m_surface)
        return;
    const ComponentClass* cls = m_surface->classOf(w);
    const int kind = AItem->data(0, kKindRole).toInt();
    const int index = AItem->data(0, kIndexRole).toInt();
    const bool checkable = AItem->flags() & Qt::ItemIsUserCheckable;
    const QString text = checkable ? (AItem->checkState(1) == Qt::Checked ? QStringLiteral("True") : QStringLiteral("False"))
                                   : AItem->text(1);
    QString refused;
    m_filling = true;
    switch (kind) {
    case NameRow:
        if (!m_surface->renameControl(w, text.trimmed()))
            refused = QStringLiteral("\"%1\" no es un nombre válido o ya lo tiene otro control.").arg(text.trimmed());
        break;
    case GeometryRow: {
        QVariant v;
        if (!parse(QMetaType::Int, text, v) || (index >= 2 && v.toInt() < 0)) {
            refused = QStringLiteral("\"%1\" no es un valor válido para %2.").arg(text, AItem->text(0));
            break;
        }
        QRect g = w->geometry();
        const int n = v.toInt();
        if (index == 0) g.moveLeft(n);
        else if (index == 1) g.moveTop(n);
        else if (index == 2) g.setWidth(n);
        else g.setHeight(n);
        w->setGeometry(g);
        m_surface->controlChanged();
        break;
    }
    case CaptionRow:
        w->setProperty(cls->captionProperty.constData(), text);
        m_surface->controlChanged();
        break;
    case SettingRow: {
        const StoredSetting& s = cls->settings.at(index);
        QVariant v;
        if (!parse(s.type, text, v))
            refused = QStringLiteral("\"%1\" no es un valor válido para %2.").arg(text, s.name);
        else if (s.set) {
            s.set(w, v);
            m_surface->controlChanged();
        }
        break;
    }
    case MetaRow: {
        const QMetaProperty p = w->metaObject()->property(index);
        QVariant v;
        if (!parse(p.typeId(), text, v) || !p.write(w, v))
            refused = QStringLiteral("\"%1\" no es un valor válido para %2.").arg(text, AItem->text(0));
        else
            m_surface->controlChanged();
        break;
    }
    default: break;
    }
    m_filling = false;
    // The rows show what the control now holds (a refused value goes back).
    fill();
    if (!refused.isEmpty())
        MessageService::instance().showMessage(refused);
}

void ObjectInspector::applyEvent(QTreeWidgetItem* AItem)
{
    QWidget* w = current();
    if (!w || !m_surface)
        return;
    QString refused;
    m_filling = true;
    try {
        m_surface->setEventBinding(w->objectName(), AItem->text(0), AItem->text(1));
    } catch (const AppError& e) {
        refused = e.message();
    }
    m_filling = false;
    fill();
    if (!refused.isEmpty())
        MessageService::instance().showMessage(refused);
}

} // namespace formdesigner
