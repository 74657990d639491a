#include "framework/formfoundation/FormHelpers.h"

#include "platform/widgets/GridView.h"

#include <QKeyEvent>

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/DevUtilsUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringListHolder.h"
#include "platform/widgets/Editors.h"

#include "platform/widgets/ActionList.h"
#include "platform/widgets/ImageList.h"

#include <QEvent>
#include <QMouseEvent>
#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace FormHelpers {

void addDialogButtons(TfrmBase* form, QVBoxLayout* v, QPushButton*& ok, QPushButton*& cancel, const QString& okText,
                      bool okIsDefault)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    ok = new QPushButton(okText, form);
    ok->setObjectName(QStringLiteral("btAceptar"));
    ok->setDefault(okIsDefault);
    cancel = new QPushButton(QStringLiteral("Cancelar"), form);
    cancel->setObjectName(QStringLiteral("btCancelar"));
    row->addWidget(ok);
    row->addWidget(cancel);
    v->addLayout(row);
    QObject::connect(cancel, &QPushButton::clicked, form, [form] { form->setModalResult(mrCancel); });
}

void requireValue(DataEditor* editor, const QString& message)
{
    VerificarRequerido(editor, message);
}

void verifyEdits(std::initializer_list<DataEditor*> editors)
{
    for (DataEditor* e : editors) {
        if (!e)
            continue;
        try {
            e->postEditValue();
        } catch (...) {
            if (QWidget* w = e->widget())
                SetFocusControl(w);
            throw;
        }
    }
}

void fillImageCombo(ImageComboBox* combo, TClientDataSet* ds, const QString& descField, const QString& valueField)
{
    combo->Items().Clear();
    if (!ds->Active())
        return;
    ds->First();
    while (!ds->Eof()) {
        combo->Items().Add(ds->FieldByName(descField)->AsString(), ds->FieldByName(valueField)->AsString());
        ds->Next();
    }
    ds->First();
}

bool selectValue(ImageComboBox* combo, const QVariant& value)
{
    const int i = combo->Items().indexOfValue(value);
    combo->setItemIndex(i);
    return i >= 0;
}

void forEachRow(TClientDataSet& ARows, const std::function<void()>& AFn)
{
    if (!ARows.Active())
        return;
    const int keep = ARows.RecNo();
    ARows.DisableControls();
    const ScopeExit restore([&ARows, keep] {
        if (keep > 0)
            ARows.SetRecNo(keep);
        ARows.EnableControls();
    });
    for (ARows.First(); !ARows.Eof(); ARows.Next())
        AFn();
}

QString fieldText(TClientDataSet* ds, const QString& name)
{
    if (!ds || !ds->Active() || ds->IsEmpty())
        return QString();
    TField* f = ds->FindField(name);
    return f && !f->IsNull() ? f->AsString() : QString();
}

int fieldInt(TClientDataSet* ds, const QString& name)
{
    if (!ds || !ds->Active() || ds->IsEmpty())
        return 0;
    TField* f = ds->FindField(name);
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

void setActionImages(TdmBase* dm, const QList<QAction*>& actions)
{
    if (!dm || !dm->ilImages)
        return;
    for (QAction* a : actions) {
        const QString image = a ? a->property("imageName").toString() : QString();
        if (image.isEmpty())
            continue;
        const int index = dm->getImageIndex(image);
        if (index >= 0)
            a->setIcon(dm->ilImages->icon(index));
    }
}

void setActionImages(TdmBase* dm, const ActionList& list, const QList<QAction*>& more)
{
    QList<QAction*> actions = more;
    for (const auto& a : list.actions())
        if (a)
            actions << a.data();
    setActionImages(dm, actions);
}

Action* addAction(ActionList& list, QObject* owner, const QString& name, const QString& caption,
                  const QString& imageName, int tag)
{
    Action* a = list.addAction(name, caption, owner);
    if (!imageName.isEmpty())
        a->setProperty("imageName", imageName);
    a->setTag(tag);
    return a;
}

QToolButton* addMenuButton(QToolBar* bar, const QString& name, const QString& caption,
                           const QList<QAction*>& items, const QString& imageName)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(name);
    auto* menu = new QMenu(button);
    for (QAction* a : items)
        if (a)
            menu->addAction(a);
        else
            menu->addSeparator();
    auto* action = new QAction(caption, button);
    action->setObjectName(name + QStringLiteral("Menu"));
    if (!imageName.isEmpty())
        action->setProperty("imageName", imageName);
    action->setMenu(menu);
    button->setDefaultAction(action);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->addWidget(button);
    return button;
}

int showModalForm(TfrmBase& opener, const QString& library, const QString& cls, StringList& params,
                  std::function<void(StringList& results)> finish)
{
    QPointer<TfrmBase> self(&opener);
    TProcFrmBase done;
    if (finish)
        done = [self, finish = std::move(finish)](QObject*, StringList& results) {
            if (self)
                finish(results);
        };
    TfrmBase* form = opener.CreateNewForm(library, cls, &params, std::move(done));
    return form ? form->showModal() : int(mrCancel);
}

bool companyHasModule(const TdmBase* dm, const QString& moduleNo)
{
    if (!dm)
        return false;
    const StringList& params = dm->svrParams();
    const int line = params.indexOf(QStringLiteral("Modulos"));
    const StringList* modules = line < 0 ? nullptr : StringListHolder::of(params.objects(line));
    return modules && !modules->values(moduleNo).isEmpty();
}

namespace {

// Runs a callback when the watched widget is clicked with the left button.
class LeftClickFilter : public QObject {
public:
    LeftClickFilter(QObject* parent, std::function<void()> fn) : QObject(parent), m_fn(std::move(fn)) {}
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            guarded(m_fn);
            return true;
        }
        return QObject::eventFilter(watched, e);
    }

private:
    std::function<void()> m_fn;
};

} // namespace

void onLeftClick(QWidget* widget, std::function<void()> fn)
{
    if (widget)
        widget->installEventFilter(new LeftClickFilter(widget, std::move(fn)));
}

qint64 fieldLargeInt(TClientDataSet* ds, const QString& name)
{
    if (!ds || !ds->Active() || ds->IsEmpty())
        return 0;
    TField* f = ds->FindField(name);
    return f && !f->IsNull() ? f->AsLargeInt() : 0;
}

Currency fieldMoney(TClientDataSet* ds, const QString& name)
{
    if (!ds || !ds->Active() || ds->IsEmpty())
        return Currency();
    TField* f = ds->FindField(name);
    return f && !f->IsNull() ? f->AsCurrency() : Currency();
}

void openFilterOnTyping(GridView* grid)
{
    if (!grid)
        return;
    grid->OnKeyPress = [grid](QKeyEvent* e) {
        const QString text = e->text();
        if (text.size() != 1 || grid->isFilterRowFocused())
            return;
        const QChar c = text.at(0);
        const bool letra = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
        if (letra || c.isDigit() || c == QLatin1Char('%')) {
            grid->showFilterRow(grid->focusedColumn());
            e->accept();
        }
    };
}

} // namespace FormHelpers
