#include "health/formengine/AssessedSections.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "health/formengine/FormUtilUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

const char* const kTag = "Tag";
// Set on every mark, so that a record finds its marks among its controls.
const char* const kMark = "assessedMark";

// A click on the mark declares its section assessed.
class MarkClick : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* mark = qobject_cast<QLabel*>(watched);
        if (mark && event->type() == QEvent::MouseButtonRelease && mark->isEnabled()
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            AssessedSections::setMarked(mark);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

bool holdsAnswer(const QWidget* w)
{
    // A box still without an answer (no value yet) is not a ticked one.
    if (auto* box = qobject_cast<const QCheckBox*>(w))
        return box->checkState() == Qt::Checked;
    // Memos and text boxes; calculator, date and spin boxes are not notes.
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(w))
        return !memo->toPlainText().trimmed().isEmpty();
    if (auto* rich = qobject_cast<const QTextEdit*>(w))
        return !rich->toPlainText().trimmed().isEmpty();
    if (auto* text = dynamic_cast<const TextEdit*>(w))
        return !text->text().trimmed().isEmpty();
    return false;
}

bool searchFilled(const QWidget* parent)
{
    for (const QObject* child : parent->children()) {
        auto* w = qobject_cast<const QWidget*>(child);
        if (!w)
            continue;
        if (holdsAnswer(w) || searchFilled(w))
            return true;
    }
    return false;
}

bool holdsValue(QWidget* w)
{
    DataEditor* editor = dynamic_cast<DataEditor*>(w);
    if (!editor || editor->Tag() <= 0 || !w->isEnabled() || qobject_cast<QLabel*>(w))
        return false;
    if (auto* box = qobject_cast<QCheckBox*>(w))
        return box->isChecked();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
        return !memo->toPlainText().trimmed().isEmpty();
    if (auto* text = dynamic_cast<TextEdit*>(w))
        return !text->text().trimmed().isEmpty();
    return !editor->isEmptyValue();
}

bool searchValues(const QWidget* parent)
{
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && (holdsValue(w) || searchValues(w)))
            return true;
    }
    return false;
}

} // namespace

namespace AssessedSections {

QLabel* addMark(QWidget* section, const QString& name, bool clickable)
{
    auto* mark = new QLabel(QStringLiteral("Valorado"), section);
    mark->setObjectName(name);
    mark->setProperty(kMark, true);
    if (clickable)
        mark->installEventFilter(new MarkClick(mark));
    clearMark(mark);
    if (auto* form = qobject_cast<QFormLayout*>(section->layout()))
        form->insertRow(0, QString(), mark);
    else if (auto* box = qobject_cast<QBoxLayout*>(section->layout()))
        box->insertWidget(0, mark);
    else if (auto* grid = qobject_cast<QGridLayout*>(section->layout()))
        grid->addWidget(mark, grid->rowCount(), 0);
    return mark;
}

void setMarked(QLabel* mark)
{
    mark->setStyleSheet(QStringLiteral("color: green; font-weight: bold;"));
    mark->setCursor(Qt::ArrowCursor);
    mark->setProperty(kTag, 1);
}

void clearMark(QLabel* mark)
{
    mark->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    mark->setCursor(Qt::PointingHandCursor);
    mark->setProperty(kTag, 0);
}

bool marked(const QLabel* mark)
{
    return mark && mark->property(kTag).toInt() == 1;
}

bool filled(const QWidget* section)
{
    return section && searchFilled(section);
}

bool holdsValues(const QWidget* section)
{
    return section && searchValues(section);
}

bool check(const QWidget* section, QLabel* mark)
{
    if (!mark)
        return true;
    if (filled(section))
        setMarked(mark);
    return mark->isHidden() || !mark->isEnabled() || marked(mark);
}

QList<QLabel*> marksOf(QWidget* AForm)
{
    QList<QLabel*> out;
    if (!AForm)
        return out;
    for (QLabel* mark : AForm->findChildren<QLabel*>()) {
        if (!mark->property(kMark).toBool())
            continue;
        bool own = true;
        for (QWidget* p = mark->parentWidget(); p && p != AForm && own; p = p->parentWidget())
            own = !qobject_cast<TfrmBase*>(p);   // a form docked inside keeps its own marks
        if (own)
            out << mark;
    }
    return out;
}

void storeMarks(TClientDataSet& ARows, const QList<QLabel*>& AMarks)
{
    for (QLabel* mark : AMarks) {
        if (!marked(mark))
            continue;
        ARows.Append();
        ARows.FieldByName(QStringLiteral("NombreVar"))->SetAsString(mark->objectName().toLower());
        ARows.FieldByName(QStringLiteral("ValorStr"))->SetAsString(mark->text());
        ARows.FieldByName(QStringLiteral("ValorNum"))->SetValue(0.0);
        ARows.Post();
    }
}

void loadMarks(TClientDataSet& ARows, const QList<QLabel*>& AMarks)
{
    const int keep = ARows.Active() ? ARows.RecNo() : 0;
    for (QLabel* mark : AMarks)
        if (mark && !TFormUtil::getVarValueStr(&ARows, mark->objectName().toLower()).trimmed().isEmpty())
            setMarked(mark);
    if (keep > 0)
        ARows.SetRecNo(keep);
}

} // namespace AssessedSections
