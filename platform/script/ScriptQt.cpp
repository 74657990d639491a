// The bridge between scripts and Qt objects: the control classes scripts know,
// a binding table of the usual control properties, then whatever the
// meta-object offers.
#include "platform/rtl/DateTimeUtil.h"
#include "platform/script/ScriptError.h"
#include "platform/script/ScriptLibrary.h"
#include "platform/script/ScriptUnit.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QTextEdit>
#include <QWidget>

#ifdef QUORLA_SCRIPT_WITH_WIDGETS
#include "platform/widgets/DataEditor.h"
#endif

namespace script {

namespace {

QString lower(const QString& s) { return s.toLower(); }

// A Q_PROPERTY of the object, found without regard to case.
int findProperty(const QObject* o, const QString& name)
{
    const QMetaObject* mo = o->metaObject();
    const QByteArray exact = name.toLatin1();
    int i = mo->indexOfProperty(exact.constData());
    if (i >= 0)
        return i;
    for (int k = 0; k < mo->propertyCount(); ++k)
        if (QString::fromLatin1(mo->property(k).name()).compare(name, Qt::CaseInsensitive) == 0)
            return k;
    return -1;
}

// A property declared with exactly the script's spelling ("Text", "Caption")
// wins over the Qt widget's own: our platform controls use those names.
bool exactProperty(QObject* o, const char* name, Value& out)
{
    const int i = o->metaObject()->indexOfProperty(name);
    if (i < 0)
        return false;
    out = Value::fromVariant(o->metaObject()->property(i).read(o));
    return true;
}

bool writeExactProperty(QObject* o, const char* name, const Value& v)
{
    const int i = o->metaObject()->indexOfProperty(name);
    if (i < 0)
        return false;
    QMetaProperty p = o->metaObject()->property(i);
    if (!p.isWritable())
        throw ScriptError(QStringLiteral("La propiedad '%1' es de solo lectura").arg(QString::fromLatin1(name)));
    QVariant qv = v.toVariant();
    if (!qv.convert(p.metaType()) || !p.write(o, qv))
        throw ConversionError(QStringLiteral("Valor no válido para la propiedad '%1'").arg(QString::fromLatin1(name)));
    return true;
}

QObject* findChildByName(QObject* o, const QString& name)
{
    for (QObject* child : o->children()) {
        if (child->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return child;
    }
    for (QObject* child : o->children())
        if (QObject* found = findChildByName(child, name))
            return found;
    return nullptr;
}

QDateTime dateTimeOf(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate)
        return naive::dateTime(v.toDate());
    return naive::fromWallClock(v.toDateTime());
}

#ifdef QUORLA_SCRIPT_WITH_WIDGETS
DataEditor* editorOf(QObject* o)
{
    auto* w = qobject_cast<QWidget*>(o);
    return w ? DataEditor::of(w) : nullptr;
}
#endif

enum class Bound { Name, Text, Caption, Enabled, Visible, Tag, Checked, Date, Value, Left, Top, Width, Height, Hint, None };

Bound boundName(const QString& name)
{
    static const QHash<QString, Bound> table = {
        {QStringLiteral("name"), Bound::Name}, {QStringLiteral("text"), Bound::Text},
        {QStringLiteral("caption"), Bound::Caption}, {QStringLiteral("enabled"), Bound::Enabled},
        {QStringLiteral("visible"), Bound::Visible}, {QStringLiteral("tag"), Bound::Tag},
        {QStringLiteral("checked"), Bound::Checked}, {QStringLiteral("date"), Bound::Date},
        {QStringLiteral("value"), Bound::Value}, {QStringLiteral("left"), Bound::Left},
        {QStringLiteral("top"), Bound::Top}, {QStringLiteral("width"), Bound::Width},
        {QStringLiteral("height"), Bound::Height}, {QStringLiteral("hint"), Bound::Hint},
    };
    return table.value(lower(name), Bound::None);
}

bool readBound(QObject* o, Bound b, Value& out)
{
    auto* w = qobject_cast<QWidget*>(o);
    switch (b) {
    case Bound::Name:
        out = Value(o->objectName());
        return true;
    case Bound::Text:
        if (exactProperty(o, "Text", out))
            return true;
        if (auto* e = qobject_cast<QLineEdit*>(o)) { out = Value(e->text()); return true; }
        if (auto* e = qobject_cast<QPlainTextEdit*>(o)) { out = Value(e->toPlainText()); return true; }
        if (auto* e = qobject_cast<QTextEdit*>(o)) { out = Value(e->toPlainText()); return true; }
        if (auto* e = qobject_cast<QLabel*>(o)) { out = Value(e->text()); return true; }
        if (auto* e = qobject_cast<QAbstractButton*>(o)) { out = Value(e->text()); return true; }
        if (auto* e = qobject_cast<QComboBox*>(o)) { out = Value(e->currentText()); return true; }
        if (auto* e = qobject_cast<QAbstractSpinBox*>(o)) { out = Value(e->text()); return true; }
        if (auto* e = qobject_cast<QAction*>(o)) { out = Value(e->text()); return true; }
        return false;
    case Bound::Caption:
        if (exactProperty(o, "Caption", out))
            return true;
        if (auto* e = qobject_cast<QLabel*>(o)) { out = Value(e->text()); return true; }
        if (auto* e = qobject_cast<QAbstractButton*>(o)) { out = Value(e->text()); return true; }
        if (auto* e = qobject_cast<QGroupBox*>(o)) { out = Value(e->title()); return true; }
        if (auto* e = qobject_cast<QAction*>(o)) { out = Value(e->text()); return true; }
        if (w) { out = Value(w->windowTitle()); return true; }
        return false;
    case Bound::Enabled:
        if (w) { out = Value(w->isEnabled()); return true; }
        if (auto* a = qobject_cast<QAction*>(o)) { out = Value(a->isEnabled()); return true; }
        return false;
    case Bound::Visible:
        // The control's own flag, not whether its window is on screen.
        if (w) { out = Value(!w->isHidden()); return true; }
        if (auto* a = qobject_cast<QAction*>(o)) { out = Value(a->isVisible()); return true; }
        return false;
    case Bound::Tag: {
        if (exactProperty(o, "Tag", out))
            return true;
#ifdef QUORLA_SCRIPT_WITH_WIDGETS
        if (DataEditor* e = editorOf(o)) { out = Value(int64_t(e->Tag())); return true; }
#endif
        const QVariant dyn = o->property("Tag");
        out = dyn.isValid() ? Value(int64_t(dyn.toLongLong())) : Value(int64_t(0));
        return true;
    }
    case Bound::Checked:
        if (exactProperty(o, "Checked", out))
            return true;
        if (auto* e = qobject_cast<QAbstractButton*>(o)) { out = Value(e->isChecked()); return true; }
        if (auto* e = qobject_cast<QAction*>(o)) { out = Value(e->isChecked()); return true; }
        if (auto* e = qobject_cast<QGroupBox*>(o)) { out = Value(e->isChecked()); return true; }
        return false;
    case Bound::Date:
        if (exactProperty(o, "Date", out))
            return true;
#ifdef QUORLA_SCRIPT_WITH_WIDGETS
        if (qobject_cast<QDateTimeEdit*>(o))
            if (DataEditor* e = editorOf(o)) {
                const QVariant v = e->editValue();
                out = v.isValid() ? Value::dateTime(dateTimeOf(v)) : Value::dateTime(0.0);
                return true;
            }
#endif
        if (auto* e = qobject_cast<QDateTimeEdit*>(o)) { out = Value::dateTime(naive::dateTime(e->date())); return true; }
        if (auto* e = qobject_cast<QCalendarWidget*>(o)) { out = Value::dateTime(naive::dateTime(e->selectedDate())); return true; }
        return false;
    case Bound::Value:
        if (exactProperty(o, "Value", out))
            return true;
#ifdef QUORLA_SCRIPT_WITH_WIDGETS
        if (DataEditor* e = editorOf(o)) {
            const QVariant v = e->editValue();
            if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
                out = Value::dateTime(dateTimeOf(v));
            else
                out = v.isValid() ? Value::fromVariant(v) : Value::null();
            return true;
        }
#endif
        if (auto* e = qobject_cast<QSpinBox*>(o)) { out = Value(int64_t(e->value())); return true; }
        if (auto* e = qobject_cast<QDoubleSpinBox*>(o)) { out = Value(e->value()); return true; }
        if (auto* e = qobject_cast<QAbstractSlider*>(o)) { out = Value(int64_t(e->value())); return true; }
        if (auto* e = qobject_cast<QProgressBar*>(o)) { out = Value(int64_t(e->value())); return true; }
        if (auto* e = qobject_cast<QDateTimeEdit*>(o)) { out = Value::dateTime(naive::fromWallClock(e->dateTime())); return true; }
        return false;
    case Bound::Left:
        if (w) { out = Value(int64_t(w->x())); return true; }
        return false;
    case Bound::Top:
        if (w) { out = Value(int64_t(w->y())); return true; }
        return false;
    case Bound::Width:
        if (w) { out = Value(int64_t(w->width())); return true; }
        return false;
    case Bound::Height:
        if (w) { out = Value(int64_t(w->height())); return true; }
        return false;
    case Bound::Hint:
        if (w) { out = Value(w->toolTip()); return true; }
        return false;
    case Bound::None:
        return false;
    }
    return false;
}

bool writeBound(QObject* o, Bound b, const Value& v)
{
    auto* w = qobject_cast<QWidget*>(o);
    switch (b) {
    case Bound::Name:
        o->setObjectName(v.toString());
        return true;
    case Bound::Text:
        if (writeExactProperty(o, "Text", v))
            return true;
        if (auto* e = qobject_cast<QLineEdit*>(o)) { e->setText(v.toString()); return true; }
        if (auto* e = qobject_cast<QPlainTextEdit*>(o)) { e->setPlainText(v.toString()); return true; }
        if (auto* e = qobject_cast<QTextEdit*>(o)) { e->setPlainText(v.toString()); return true; }
        if (auto* e = qobject_cast<QLabel*>(o)) { e->setText(v.toString()); return true; }
        if (auto* e = qobject_cast<QAbstractButton*>(o)) { e->setText(v.toString()); return true; }
        if (auto* e = qobject_cast<QComboBox*>(o)) {
            if (e->isEditable())
                e->setEditText(v.toString());
            else
                e->setCurrentIndex(e->findText(v.toString()));
            return true;
        }
        if (auto* e = qobject_cast<QAction*>(o)) { e->setText(v.toString()); return true; }
        return false;
    case Bound::Caption:
        if (writeExactProperty(o, "Caption", v))
            return true;
        if (auto* e = qobject_cast<QLabel*>(o)) { e->setText(v.toString()); return true; }
        if (auto* e = qobject_cast<QAbstractButton*>(o)) { e->setText(v.toString()); return true; }
        if (auto* e = qobject_cast<QGroupBox*>(o)) { e->setTitle(v.toString()); return true; }
        if (auto* e = qobject_cast<QAction*>(o)) { e->setText(v.toString()); return true; }
        if (w) { w->setWindowTitle(v.toString()); return true; }
        return false;
    case Bound::Enabled:
        if (w) { w->setEnabled(v.toBool()); return true; }
        if (auto* a = qobject_cast<QAction*>(o)) { a->setEnabled(v.toBool()); return true; }
        return false;
    case Bound::Visible:
        if (w) { w->setVisible(v.toBool()); return true; }
        if (auto* a = qobject_cast<QAction*>(o)) { a->setVisible(v.toBool()); return true; }
        return false;
    case Bound::Tag:
        if (writeExactProperty(o, "Tag", v))
            return true;
#ifdef QUORLA_SCRIPT_WITH_WIDGETS
        if (DataEditor* e = editorOf(o)) { e->setTag(v.toInt()); return true; }
#endif
        o->setProperty("Tag", QVariant(qlonglong(v.toInt())));
        return true;
    case Bound::Checked:
        if (writeExactProperty(o, "Checked", v))
            return true;
        if (auto* e = qobject_cast<QAbstractButton*>(o)) { e->setChecked(v.toBool()); return true; }
        if (auto* e = qobject_cast<QAction*>(o)) { e->setChecked(v.toBool()); return true; }
        if (auto* e = qobject_cast<QGroupBox*>(o)) { e->setChecked(v.toBool()); return true; }
        return false;
    case Bound::Date:
        if (writeExactProperty(o, "Date", v))
            return true;
#ifdef QUORLA_SCRIPT_WITH_WIDGETS
        if (qobject_cast<QDateTimeEdit*>(o))
            if (DataEditor* e = editorOf(o)) {
                e->setEditValue(v.isEmptyOrNull() ? QVariant() : QVariant(v.toDateTime()));
                return true;
            }
#endif
        if (auto* e = qobject_cast<QDateTimeEdit*>(o)) { e->setDate(v.toDateTime().date()); return true; }
        if (auto* e = qobject_cast<QCalendarWidget*>(o)) { e->setSelectedDate(v.toDateTime().date()); return true; }
        return false;
    case Bound::Value:
        if (writeExactProperty(o, "Value", v))
            return true;
#ifdef QUORLA_SCRIPT_WITH_WIDGETS
        if (DataEditor* e = editorOf(o)) {
            if (v.kind() == ValueKind::Date)
                e->setEditValue(v.toDateTime());
            else if (v.kind() == ValueKind::Currency)
                e->setEditValue(v.toDouble());
            else
                e->setEditValue(v.toVariant());
            return true;
        }
#endif
        if (auto* e = qobject_cast<QSpinBox*>(o)) { e->setValue(int(v.toInt())); return true; }
        if (auto* e = qobject_cast<QDoubleSpinBox*>(o)) { e->setValue(v.toDouble()); return true; }
        if (auto* e = qobject_cast<QAbstractSlider*>(o)) { e->setValue(int(v.toInt())); return true; }
        if (auto* e = qobject_cast<QProgressBar*>(o)) { e->setValue(int(v.toInt())); return true; }
        if (auto* e = qobject_cast<QDateTimeEdit*>(o)) { e->setDateTime(v.toDateTime()); return true; }
        return false;
    case Bound::Left:
        if (w) { w->move(int(v.toInt()), w->y()); return true; }
        return false;
    case Bound::Top:
        if (w) { w->move(w->x(), int(v.toInt())); return true; }
        return false;
    case Bound::Width:
        if (w) { w->resize(int(v.toInt()), w->height()); return true; }
        return false;
    case Bound::Height:
        if (w) { w->resize(w->width(), int(v.toInt())); return true; }
        return false;
    case Bound::Hint:
        if (w) { w->setToolTip(v.toString()); return true; }
        return false;
    case Bound::None:
        return false;
    }
    return false;
}

} // namespace

bool qtGetProperty(QObject* o, const QString& name, Value& out, const ScriptUnit& unit)
{
    if (readBound(o, boundName(name), out))
        return true;
    const int i = findProperty(o, name);
    if (i >= 0) {
        out = Value::fromVariant(o->metaObject()->property(i).read(o));
        if (QObject* child = out.toQObject())
            out = Value::qobject(child, unit.classForQObject(child));
        return true;
    }
    const QVariant dyn = o->property(name.toLatin1().constData());
    if (dyn.isValid()) {
        out = Value::fromVariant(dyn);
        return true;
    }
    if (lower(name) == QLatin1String("owner") || lower(name) == QLatin1String("parent")) {
        QObject* p = o->parent();
        out = p ? Value::qobject(p, unit.classForQObject(p)) : Value::nil();
        return true;
    }
    if (QObject* child = findChildByName(o, name)) {
        out = Value::qobject(child, unit.classForQObject(child));
        return true;
    }
    return false;
}

bool qtSetProperty(QObject* o, const QString& name, const Value& v)
{
    if (writeBound(o, boundName(name), v))
        return true;
    // A control the script created is placed on the form by setting its Parent.
    if (auto* w = qobject_cast<QWidget*>(o); w && lower(name) == QLatin1String("parent")) {
        if (v.isNil()) {
            w->hide();
            w->setParent(nullptr);
            return true;
        }
        auto* parent = qobject_cast<QWidget*>(v.toQObject());
        if (!parent)
            throw ScriptError(QStringLiteral("El padre de '%1' debe ser un control").arg(o->objectName()));
        if (parent == w || w->isAncestorOf(parent))
            throw ScriptError(QStringLiteral("Un control no puede ser padre de sí mismo ni de sus contenedores"));
        const bool wasHidden = w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
        w->setParent(parent);
        if (!wasHidden)
            w->show();
        return true;
    }
    const int i = findProperty(o, name);
    if (i < 0)
        return false;
    QMetaProperty p = o->metaObject()->property(i);
    if (!p.isWritable())
        throw ScriptError(QStringLiteral("La propiedad '%1' es de solo lectura").arg(name));
    QVariant qv = v.toVariant();
    if (!qv.convert(p.metaType()) || !p.write(o, qv))
        throw ConversionError(QStringLiteral("Valor no válido para la propiedad '%1'").arg(name));
    return true;
}

bool qtHasMember(QObject* o, const QString& name)
{
    const QString l = lower(name);
    Value ignored;
    if (boundName(name) != Bound::None && readBound(o, boundName(name), ignored))
        return true;
    if (findProperty(o, name) >= 0 || o->property(name.toLatin1().constData()).isValid())
        return true;
    static const QStringList methods = {QStringLiteral("setfocus"), QStringLiteral("show"), QStringLiteral("hide"),
                                        QStringLiteral("close"), QStringLiteral("repaint"), QStringLiteral("refresh"),
                                        QStringLiteral("update"), QStringLiteral("bringtofront"),
                                        QStringLiteral("sendtoback"), QStringLiteral("clear"),
                                        QStringLiteral("owner"), QStringLiteral("parent")};
    if (methods.contains(l))
        return true;
    return findChildByName(o, name) != nullptr;
}

bool qtCallMethod(QObject* o, const QString& name, std::vector<Value>& args, Value& out, const ScriptUnit& unit)
{
    const QString l = lower(name);
    auto* w = qobject_cast<QWidget*>(o);
    out = Value();
    if (args.empty() && w) {
        if (l == QLatin1String("setfocus")) { w->setFocus(Qt::OtherFocusReason); return true; }
        if (l == QLatin1String("show")) { w->show(); return true; }
        if (l == QLatin1String("hide")) { w->hide(); return true; }
        if (l == QLatin1String("close")) { w->close(); return true; }
        if (l == QLatin1String("repaint") || l == QLatin1String("refresh") || l == QLatin1String("update")) { w->update(); return true; }
        if (l == QLatin1String("bringtofront")) { w->raise(); return true; }
        if (l == QLatin1String("sendtoback")) { w->lower(); return true; }
        if (l == QLatin1String("clear")) {
            if (auto* e = qobject_cast<QLineEdit*>(o)) { e->clear(); return true; }
            if (auto* e = qobject_cast<QPlainTextEdit*>(o)) { e->clear(); return true; }
            if (auto* e = qobject_cast<QTextEdit*>(o)) { e->clear(); return true; }
            if (auto* e = qobject_cast<QComboBox*>(o)) { e->clear(); return true; }
        }
    }
    if (args.empty())
        return qtGetProperty(o, name, out, unit);
    return false;
}

void registerControlClasses(ScriptUnit& u)
{
    u.addClass(QStringLiteral("TComponent"), QStringLiteral("TPersistent"));
    u.addClass(QStringLiteral("TControl"), QStringLiteral("TComponent"));
    u.addClass(QStringLiteral("TWinControl"), QStringLiteral("TControl"));
    u.addClass(QStringLiteral("TGraphicControl"), QStringLiteral("TControl"));
    u.addClass(QStringLiteral("TCustomControl"), QStringLiteral("TWinControl"));
    u.addClass(QStringLiteral("TScrollingWinControl"), QStringLiteral("TWinControl"));
    u.addClass(QStringLiteral("TCustomForm"), QStringLiteral("TScrollingWinControl"));
    u.addClass(QStringLiteral("TForm"), QStringLiteral("TCustomForm"));
    u.addClass(QStringLiteral("TDataModule"), QStringLiteral("TComponent"));
    u.addClass(QStringLiteral("TButtonControl"), QStringLiteral("TWinControl"));
    u.addClass(QStringLiteral("TButton"), QStringLiteral("TButtonControl"));
    u.addClass(QStringLiteral("TCustomLabel"), QStringLiteral("TGraphicControl"));
    u.addClass(QStringLiteral("TLabel"), QStringLiteral("TCustomLabel"));
    u.addClass(QStringLiteral("TCustomEdit"), QStringLiteral("TWinControl"));
    u.addClass(QStringLiteral("TEdit"), QStringLiteral("TCustomEdit"));
    u.addClass(QStringLiteral("TCustomMemo"), QStringLiteral("TCustomEdit"));
    u.addClass(QStringLiteral("TMemo"), QStringLiteral("TCustomMemo"));
    u.addClass(QStringLiteral("TCheckBox"), QStringLiteral("TButtonControl"));
    u.addClass(QStringLiteral("TFont"), QStringLiteral("TPersistent"));
    u.addClass(QStringLiteral("TAction"), QStringLiteral("TComponent"));

    const std::pair<const char*, const char*> qt[] = {
        {"QObject", "TComponent"}, {"QWidget", "TWinControl"}, {"QDialog", "TForm"}, {"QMainWindow", "TForm"},
        {"QAbstractButton", "TButtonControl"}, {"QPushButton", "TButton"}, {"QToolButton", "TButton"},
        {"QLabel", "TLabel"}, {"QLineEdit", "TEdit"}, {"QPlainTextEdit", "TMemo"}, {"QTextEdit", "TMemo"},
        {"QCheckBox", "TCheckBox"}, {"QAction", "TAction"},
        // Our platform editors.
        {"TextEdit", "TEdit"}, {"Memo", "TMemo"}, {"Label", "TLabel"}, {"CheckBox", "TCheckBox"},
    };
    for (const auto& m : qt)
        u.mapQtClass(QString::fromLatin1(m.first), QString::fromLatin1(m.second));

    registerDataSetClasses(u);
}

} // namespace script
