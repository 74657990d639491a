#include "health/formengine/FormControls.h"

#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/SmallEditors.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QWidget>

namespace FormControls {

QWidget* control(QWidget* form, const QString& name)
{
    if (form && form->objectName() == name)
        return form;
    QWidget* found = form ? form->findChild<QWidget*>(name) : nullptr;
    if (!found)
        throw AppError(QStringLiteral("El formulario no tiene el control \"%1\"").arg(name));
    return found;
}

QString valueText(QWidget* control)
{
    DataEditor* editor = control ? DataEditor::of(control) : nullptr;
    if (!editor)
        return {};
    const QVariant v = editor->editValue();
    if (!v.isValid() || v.isNull())
        return {};
    if (v.typeId() == QMetaType::Double)
        return FloatToStr(v.toDouble());
    return v.toString();
}

bool numberValue(QWidget* control, double& value)
{
    const QString text = valueText(control);
    if (text.isEmpty())
        return false;
    double parsed = 0;
    if (!TryStrToFloat(text, parsed))
        return false;
    value = parsed;
    return true;
}

QDateTime dateValue(QWidget* control)
{
    DataEditor* editor = control ? DataEditor::of(control) : nullptr;
    const QVariant v = editor ? editor->editValue() : QVariant();
    if (!v.isValid() || v.isNull())
        return {};
    const QDateTime d = v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
    return d.isValid() && naive::toSerial(d) > 0 ? d : QDateTime();
}

bool setValue(QWidget* control, const QVariant& value)
{
    DataEditor* editor = control ? DataEditor::of(control) : nullptr;
    if (!editor)
        return false;
    editor->setEditValue(value);
    return true;
}

void onChange(QWidget* control, QObject* context, std::function<void()> fn)
{
    DataEditor* editor = control ? DataEditor::of(control) : nullptr;
    if (!editor)
        throw AppError(QStringLiteral("El control \"%1\" no guarda un valor").arg(control ? control->objectName() : QString()));
    DataEditor::ChangeHandler before = std::move(editor->OnChange);
    QPointer<QObject> alive(context);
    editor->OnChange = [before = std::move(before), alive, fn = std::move(fn)] {
        if (before)
            before();
        if (alive)
            fn();
    };
}

void setControlsActive(QWidget* container, const QString& excepted, bool active, bool emptyWhenDisabled)
{
    if (!container)
        return;
    for (QObject* child : container->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || (!w->objectName().isEmpty() && excepted.contains(QLatin1Char(';') + w->objectName() + QLatin1Char(';'))))
            continue;
        w->setEnabled(active);
        if (!active && emptyWhenDisabled)
            if (DataEditor* editor = DataEditor::of(w); editor && editor->widget() == w)
                editor->setEditValue(w->inherits("CalcEdit") ? QVariant(0.0) : QVariant());
        setControlsActive(w, excepted, active, emptyWhenDisabled);
    }
}

QLabel* labelOf(QWidget* control)
{
    if (!control)
        return nullptr;
    for (QLabel* label : control->window()->findChildren<QLabel*>())
        if (label->buddy() == control)
            return label;
    return nullptr;
}

void enableWithLabel(QWidget* control, bool enabled)
{
    control->setEnabled(enabled);
    if (QLabel* label = labelOf(control))
        label->setEnabled(enabled);
}

void joinDateAndTime(QWidget* form, const QString& dateName)
{
    auto* dia = form->findChild<DateEdit*>(dateName);
    auto* hora = form->findChild<TimeEdit*>(dateName + QStringLiteral("Hora"));
    if (dia && hora && dia->Date().isValid() && hora->Time().isValid())
        dia->setDate(QDateTime(dia->Date().date(), hora->Time()));
}

void addCodedItems(ImageComboBox* ACombo, const QString& AItems)
{
    for (const QString& line : AItems.split(QLatin1Char('|'))) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        ACombo->Items().Add(eq < 0 ? line : line.left(eq), eq < 0 ? line : line.mid(eq + 1));
    }
}

bool takeOutOfFormRow(QFormLayout* AForm, QWidget* AControl)
{
    if (!AForm || !AControl || AForm->indexOf(AControl) < 0)
        return false;
    const QFormLayout::TakeRowResult row = AForm->takeRow(AControl);
    if (row.labelItem) {
        delete row.labelItem->widget();
        delete row.labelItem;
    }
    delete row.fieldItem;
    return true;
}

QHBoxLayout* putBeside(QWidget* AFirst, std::initializer_list<QWidget*> AMore, RowFill AFill)
{
    QWidget* host = AFirst ? AFirst->parentWidget() : nullptr;
    auto* form = host ? qobject_cast<QFormLayout*>(host->layout()) : nullptr;
    int row = -1;
    QFormLayout::ItemRole role = QFormLayout::LabelRole;
    if (form)
        form->getWidgetPosition(AFirst, &row, &role);
    if (row < 0 || role == QFormLayout::LabelRole)
        return nullptr;
    for (QWidget* w : AMore)
        if (w && w->parentWidget())
            takeOutOfFormRow(qobject_cast<QFormLayout*>(w->parentWidget()->layout()), w);
    // Taking rows out above moves AFirst's row up.
    form->getWidgetPosition(AFirst, &row, &role);
    form->removeWidget(AFirst);
    auto* line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(AFirst, AFill == RowFill::FirstStretches ? 1 : 0);
    for (QWidget* w : AMore)
        if (w)
            line->addWidget(w);
    if (AFill == RowFill::StretchAfter)
        line->addStretch(1);
    form->setLayout(row, role, line);
    return line;
}

void putUnderOneCaption(QWidget* AForm, std::initializer_list<const char*> ANames, const char* APanelName,
                        const char* ACaptionName, const char* ACaption)
{
    if (!AForm || ANames.size() == 0)
        return;
    QWidget* first = AForm->findChild<QWidget*>(QString::fromLatin1(*ANames.begin()));
    QWidget* host = first ? first->parentWidget() : nullptr;
    auto* form = host ? qobject_cast<QFormLayout*>(host->layout()) : nullptr;
    int row = -1;
    QFormLayout::ItemRole role = QFormLayout::FieldRole;
    if (form)
        form->getWidgetPosition(first, &row, &role);
    if (row < 0)
        return;
    auto* panel = new QWidget(host);
    panel->setObjectName(QString::fromLatin1(APanelName));
    auto* cells = new QGridLayout(panel);
    cells->setContentsMargins(0, 0, 0, 0);
    int column = 0;
    for (const char* name : ANames) {
        QWidget* box = AForm->findChild<QWidget*>(QString::fromLatin1(name));
        QLabel* label = box ? labelOf(box) : nullptr;
        const QString caption = label ? label->text() : QString();
        if (!box || !takeOutOfFormRow(form, box))
            continue;
        auto* under = new QLabel(caption, panel);
        under->setObjectName(QStringLiteral("lb") + QString::fromLatin1(name));
        under->setBuddy(box);
        cells->addWidget(box, 0, column);
        cells->addWidget(under, 1, column++);
    }
    auto* rowCaption = new QLabel(QString::fromUtf8(ACaption), host);
    rowCaption->setObjectName(QString::fromLatin1(ACaptionName));
    form->insertRow(row, rowCaption, panel);
}

void headingAbove(QWidget* AControl, const char* AName, const char* AText)
{
    auto* form = AControl && AControl->parentWidget() ? qobject_cast<QFormLayout*>(AControl->parentWidget()->layout())
                                                      : nullptr;
    int row = -1;
    QFormLayout::ItemRole role = QFormLayout::FieldRole;
    if (form)
        form->getWidgetPosition(AControl, &row, &role);
    if (row < 0)
        return;
    auto* heading = new QLabel(QString::fromUtf8(AText), AControl->parentWidget());
    heading->setObjectName(QString::fromLatin1(AName));
    heading->setStyleSheet(QStringLiteral("font-weight: bold;"));
    form->insertRow(row, heading);
}

void showUnitBeside(QWidget* ABox, const char* AName, const char* AUnit)
{
    if (!ABox || !ABox->parentWidget())
        return;
    auto* unidad = new QLabel(QString::fromUtf8(AUnit), ABox->parentWidget());
    unidad->setObjectName(QString::fromLatin1(AName));
    if (!putBeside(ABox, {unidad}))
        delete unidad;
}

} // namespace FormControls

LoadHold::LoadHold(QObject* owner, int& holds, std::function<void()> release)
    : m_owner(owner), m_holds(&holds), m_release(std::move(release))
{
    ++holds;
}

LoadHold::LoadHold(LoadHold&& other) noexcept
    : m_owner(std::move(other.m_owner)), m_holds(std::exchange(other.m_holds, nullptr)),
      m_release(std::move(other.m_release))
{
}

LoadHold::~LoadHold()
{
    if (m_holds && m_owner && --*m_holds == 0 && m_release)
        m_release();
}
