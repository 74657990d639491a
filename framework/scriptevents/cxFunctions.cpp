// The editor classes scripts may name, create and inspect. Our platform editors
// stand for them: a script's TcxLabel is a Label, its TcxDateEdit a DateEdit.
#include "framework/scriptevents/EventsUnt.h"

#include "platform/script/ScriptError.h"
#include "platform/script/ScriptUnit.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QLabel>
#include <QWidget>

using script::ScriptCall;
using script::ScriptClass;
using script::ScriptError;
using script::Value;

namespace {

// TAlignment as scripts see it.
enum : int64_t { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };

// The owner given to a constructor is the new control's parent when it is a
// control; otherwise the control waits for the script to set its Parent.
QWidget* parentOf(const ScriptCall& c)
{
    QObject* owner = c.arg(0).toQObject();
    const auto& handle = c.arg(0).object();
    if (handle && handle->isQObject && !owner)
        throw ScriptError(QStringLiteral("%1: el propietario ya no existe").arg(c.name));
    return qobject_cast<QWidget*>(owner);
}

// A control created without a parent belongs to the script until it gets one.
Value created(QWidget* w, const ScriptClass* cls)
{
    Value v = Value::qobject(w, cls);
    if (!w->parentWidget()) {
        auto handle = std::make_shared<script::ObjectHandle>(*v.object());
        handle->owned = std::shared_ptr<void>(static_cast<void*>(w), [guard = QPointer<QWidget>(w)](void*) {
            if (guard && !guard->parentWidget())
                guard->deleteLater();
        });
        v = Value::object(std::move(handle));
    }
    return v;
}

QLabel* labelOf(const Value& self)
{
    auto* l = qobject_cast<QLabel*>(self.toQObject());
    if (!l)
        throw ScriptError(QStringLiteral("El objeto no es un TcxLabel"));
    return l;
}

} // namespace

QString TcxFunctions::moduleName() { return QStringLiteral("TcxFunctions"); }

TcxFunctions::TcxFunctions(script::ScriptUnit& u)
{
    const std::pair<const char*, const char*> classes[] = {
        {"TcxTabSheet", "TCustomControl"},
        {"TcxControl", "TCustomControl"},
        {"TcxContainer", "TcxControl"},
        {"TcxCustomEditContainer", "TcxContainer"},
        {"TcxCustomEdit", "TcxCustomEditContainer"},
        {"TcxCustomLabel", "TcxCustomEdit"},
        {"TcxLabel", "TcxCustomLabel"},
        {"TcxTextEdit", "TcxCustomTextEdit"},
        {"TcxCustomTextEdit", "TcxCustomEdit"},
        {"TcxCustomMaskEdit", "TcxCustomTextEdit"},
        {"TcxCustomDropDownEdit", "TcxCustomMaskEdit"},
        {"TcxCustomPopupEdit", "TcxCustomDropDownEdit"},
        {"TcxCustomDateEdit", "TcxCustomPopupEdit"},
        {"TcxDateEdit", "TcxCustomDateEdit"},
        {"TcxCalcEdit", "TcxCustomCalcEdit"},
        {"TcxMemo", "TcxCustomMemo"},
        {"TcxCheckBox", "TcxCustomCheckBox"},
        {"TcxButton", "TcxCustomButton"},
        {"TcxLookupComboBox", "TcxCustomLookupComboBox"},
    };
    for (const auto& c : classes)
        u.addClass(QString::fromLatin1(c.first), QString::fromLatin1(c.second));

    u.findClass(QStringLiteral("TcxLabel"))
        ->addConstructor(QStringLiteral("constructor Create(AOwner: TComponent)"),
                         [](ScriptCall& c) {
                             auto* l = new Label(QString(), parentOf(c));
                             // Sized by the script, drawn over whatever is behind it.
                             l->setWordWrap(false);
                             l->setAutoFillBackground(false);
                             if (l->parentWidget())
                                 l->show();
                             return created(l, c.self.classValue());
                         })
        .addProperty(
            QStringLiteral("Alignment"), QStringLiteral("TAlignment"),
            [](const Value& self, const std::vector<Value>&) {
                const Qt::Alignment a = labelOf(self)->alignment() & Qt::AlignHorizontal_Mask;
                if (a & Qt::AlignRight)
                    return Value(int64_t(taRightJustify));
                if (a & Qt::AlignHCenter)
                    return Value(int64_t(taCenter));
                return Value(int64_t(taLeftJustify));
            },
            [](const Value& self, const std::vector<Value>&, const Value& v) {
                QLabel* l = labelOf(self);
                Qt::Alignment horz;
                switch (v.toInt()) {
                case taLeftJustify: horz = Qt::AlignLeft; break;
                case taRightJustify: horz = Qt::AlignRight; break;
                case taCenter: horz = Qt::AlignHCenter; break;
                default:
                    throw ScriptError(QStringLiteral("Alineación no válida: %1").arg(v.toString()));
                }
                l->setAlignment(horz | (l->alignment() & Qt::AlignVertical_Mask));
            });

    u.findClass(QStringLiteral("TcxDateEdit"))
        ->addConstructor(QStringLiteral("constructor Create(AOwner: TComponent)"), [](ScriptCall& c) {
            auto* e = new DateEdit(parentOf(c));
            // Sized by the script.
            e->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            if (e->parentWidget())
                e->show();
            return created(e, c.self.classValue());
        });

    // Our editors are these classes for the scripts.
    const std::pair<const char*, const char*> editors[] = {
        {"Label", "TcxLabel"},       {"TextEdit", "TcxTextEdit"},     {"Memo", "TcxMemo"},
        {"CheckBox", "TcxCheckBox"}, {"DateEdit", "TcxDateEdit"},     {"CalcEdit", "TcxCalcEdit"},
        {"LookupComboBox", "TcxLookupComboBox"},
    };
    for (const auto& e : editors)
        u.mapQtClass(QString::fromLatin1(e.first), QString::fromLatin1(e.second));
}

namespace {

// Loading the library makes the editor classes known to every script; unloading
// it takes them away again.
struct CxModuleRegistration {
    CxModuleRegistration()
    {
        script::ScriptUnit::addGlobalModule(TcxFunctions::moduleName(), [](script::ScriptUnit& u) { TcxFunctions{u}; });
    }
    ~CxModuleRegistration() { script::ScriptUnit::removeGlobalModule(TcxFunctions::moduleName()); }
};
const CxModuleRegistration cxModule;

} // namespace
