#include "framework/formfoundation/catalog/CodeCheck.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/CatalogSpecList.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/widgets/DataEditor.h"

#include <QLabel>
#include <QWidget>

template class SpecList<CodeCheckParam>;
template class SpecList<CodeRefusal>;
template class SpecList<CodeCheck>;

CodeCheckParam::~CodeCheckParam() = default;
CodeRefusal::~CodeRefusal() = default;
CodeCheck::~CodeCheck() = default;

namespace {

// Kept on the editor's widget: it is a code box, and whether its last check refused.
constexpr char kCodeBox[] = "quorlaCodeBox";
constexpr char kCodeRefused[] = "quorlaCodeRefused";

void ensureEditing(TClientDataSet& rec)
{
    if (rec.State() == dsBrowse)
        rec.Edit();
}

bool isIntegerField(const TField& f)
{
    return f.kind() == TField::Kind::Int32 || f.kind() == TField::Kind::Int64;
}

bool refuses(const CodeRefusal& r, TClientDataSet& reply)
{
    switch (r.kind) {
    case CodeRefusal::NoRow:
        return !reply.Active() || reply.IsEmpty();
    case CodeRefusal::FieldNotIn:
    case CodeRefusal::FieldIn: {
        if (!reply.Active() || reply.IsEmpty())
            return r.kind == CodeRefusal::FieldNotIn;
        TField* f = reply.FindField(r.field);
        const QString value = f ? f->AsString().trimmed() : QString();
        const bool in = !value.isEmpty() && r.values.contains(value);
        return r.kind == CodeRefusal::FieldNotIn ? !in : in;
    }
    case CodeRefusal::TextIn:
    case CodeRefusal::NotWholeNumber:
        return false; // tried before the call
    }
    return false;
}

bool isTextField(const TField& f)
{
    switch (f.DataType()) {
    case ftString:
    case ftFixedChar:
    case ftWideString:
    case ftMemo:
    case ftWideMemo:
        return true;
    default:
        return false;
    }
}

// The id and the name of a code taken away from its combo.
void clearEmptied(const CodeCheck& check, const CodeCheckEnv& env, DataEditor& editor)
{
    TClientDataSet* rec = env.record;
    if (rec && rec->Active() && !rec->IsEmpty()) {
        ensureEditing(*rec);
        for (const QString& name : check.emptiedClears)
            if (TField* f = rec->FindField(name)) {
                if (isTextField(*f))
                    f->SetAsString(QString());
                else
                    f->SetAsInteger(0);
            }
    }
    editor.setTag(0);
}

void clearFirst(const CodeCheck& check, const CodeCheckEnv& env, DataEditor& editor)
{
    if (check.preClear.isEmpty())
        return;
    TClientDataSet* rec = env.record;
    if (rec && rec->Active()) {
        ensureEditing(*rec);
        for (const QString& name : check.preClear)
            if (TField* f = rec->FindField(name)) {
                if (check.clearToZero)
                    f->SetAsInteger(0);
                else
                    f->Clear();
            }
    }
    editor.setTag(0);
}

QString runChecked(const CodeCheck& check, const CodeCheckEnv& env, DataEditor& editor, const QString& text)
{
    TClientDataSet* rec = env.record;
    clearFirst(check, env, editor);
    if (!check.mustContain.isEmpty() && !text.contains(check.mustContain))
        return check.mustContainMessage;
    for (const CodeRefusal& r : check.refusals) {
        if (r.kind == CodeRefusal::TextIn && r.values.contains(text.trimmed(), Qt::CaseInsensitive))
            return r.message;
        if (r.kind == CodeRefusal::NotWholeNumber) {
            bool ok = false;
            text.trimmed().toLongLong(&ok);
            if (!ok)
                return r.message;
        }
    }

    if (!env.conn)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    TClientDataSet* reply = env.dataset ? env.dataset(check.target) : nullptr;
    if (!reply)
        throw AppError(QStringLiteral("No existe el conjunto de datos %1.").arg(check.target));
    {
        TTCPClientCall call(*env.conn, check.method, check.cls);
        for (const CodeCheckParam& p : check.params) {
            switch (p.src) {
            case CodeCheckParam::Text:
                call->AddParam(p.name, text);
                break;
            case CodeCheckParam::IntText: {
                bool ok = false;
                const int64_t v = text.trimmed().toLongLong(&ok);
                call->AddParam(p.name, ok ? v : int64_t(0));
                break;
            }
            case CodeCheckParam::RecordField: {
                TField* f = rec && rec->Active() ? rec->FindField(p.field) : nullptr;
                if (f && isIntegerField(*f))
                    call->AddParam(p.name, int64_t(f->AsLargeInt()));
                else
                    call->AddParam(p.name, f ? f->AsString() : QString());
                break;
            }
            case CodeCheckParam::Const:
                call->AddParam(p.name, p.value);
                break;
            case CodeCheckParam::Integer:
                call->AddParam(p.name, int64_t(StrToInt64(text.trimmed())));
                break;
            case CodeCheckParam::Tag:
                call->AddParam(p.name, int64_t(editor.Tag()));
                break;
            case CodeCheckParam::Computed:
                call->AddParam(p.name, p.compute ? p.compute() : QString());
                break;
            }
        }
        // A reply without the table finds nothing: never the row an earlier check left.
        takeReplyTable(call.client(), reply, nullptr, QStringLiteral("result"), true);
        // Nor does a side table the reply leaves out keep the rows of the check before.
        for (const auto& [name, target] : check.sides) {
            TClientDataSet* side = env.dataset(target);
            if (!side)
                throw AppError(QStringLiteral("No existe el conjunto de datos %1.").arg(target));
            takeReplyRows(call.client(), side, nullptr, name, false);
        }
    }

    for (const CodeRefusal& r : check.refusals)
        if (refuses(r, *reply))
            return r.message;
    // Nothing to copy from an empty reply the table accepts.
    if (!reply->Active() || reply->IsEmpty())
        return QString();
    if (check.refuseIf)
        if (const QString refused = check.refuseIf(*reply); !refused.isEmpty())
            return refused;

    if (!check.assign.isEmpty() && rec && rec->Active()) {
        ensureEditing(*rec);
        for (const auto& [recordField, replyField] : check.assign)
            copyFieldValue(reply->FieldByName(replyField), rec->FieldByName(recordField));
    }
    if (!check.tagField.isEmpty())
        editor.setTag(reply->FieldByName(check.tagField)->AsLargeInt());
    if (!check.labelObject.isEmpty() && env.form)
        if (auto* label = env.form->findChild<QLabel*>(check.labelObject))
            label->setText(reply->FieldByName(check.labelField)->AsString());
    if (check.after)
        check.after(*reply, editor);
    return QString();
}

} // namespace

QString runCodeCheck(const CodeCheck& check, const CodeCheckEnv& env, DataEditor& editor, const QString& AText)
{
    const QString text = check.trimText ? AText.trimmed() : AText;
    QString error;
    if (text.isEmpty() && !check.runWhenEmpty && check.clearWhenEmpty)
        clearFirst(check, env, editor);
    if (text.isEmpty() && !check.runWhenEmpty && !check.emptiedClears.isEmpty())
        clearEmptied(check, env, editor);
    bool needed = true;
    if (!check.needsField.isEmpty()) {
        const TField* own = env.record && env.record->Active() ? env.record->FindField(check.needsField) : nullptr;
        needed = own && !env.record->IsEmpty() && !own->AsString().isEmpty();
    }
    if (needed && (!text.isEmpty() || check.runWhenEmpty)) {
        try {
            error = runChecked(check, env, editor, text);
        } catch (const AppError& e) {
            error = e.message();
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
    }
    // A check that could not be made (a server error) counts as a refusal: checked again.
    if (QWidget* w = editor.widget())
        w->setProperty(kCodeRefused, !error.isEmpty());
    return error;
}

void markCodeBox(DataEditor& editor)
{
    if (QWidget* w = editor.widget())
        w->setProperty(kCodeBox, true);
}

void recheckCodeBoxes(QWidget* form)
{
    if (!form)
        return;
    const QList<QWidget*> widgets = form->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!w->property(kCodeBox).toBool())
            continue;
        DataEditor* ed = DataEditor::of(w);
        if (ed && ed->widget() == w)
            recheckCodeBox(*ed);
    }
}

void recheckCodeBox(DataEditor& editor)
{
    QWidget* w = editor.widget();
    if (!w || (!editor.Modified() && !w->property(kCodeRefused).toBool()))
        return;
    editor.setEditModified(true);
    try {
        editor.postEditValue();
    } catch (...) {
        SetFocusControl(w);
        throw;
    }
}

void bindCodeCheck(DataEditor& editor, CodeCheck check, CodeCheckEnv env)
{
    DataEditor* ed = &editor;
    markCodeBox(editor);
    editor.OnValidate = [check = std::move(check), env = std::move(env), ed](QVariant& displayValue,
                                                                          QString& errorText, bool& error) {
        // Nothing is checked for a form that is going (its datasets may be gone).
        if (!env.form || DataEditor::insideClosing(env.form))
            return;
        const QString msg = runCodeCheck(check, env, *ed, displayValue.toString());
        if (!msg.isEmpty()) {
            error = true;
            errorText = msg;
        }
    };
}

void bindCompanyCheck(DataEditor& ABox, const QString& AMethod, const QString& ALabel, TTCPClient* AConn,
                      TClientDataSet* AReply, QWidget* AForm)
{
    CodeCheckEnv env;
    env.conn = AConn;
    env.dataset = [AReply](const QString&) { return AReply; };
    env.form = AForm;
    bindCodeCheck(ABox,
                  CodeCheck{.objectName = ABox.widget() ? ABox.widget()->objectName() : QString(),
                            .cls = QStringLiteral("TConsole"),
                            .method = AMethod,
                            .params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("EmpresaId")}},
                            .refusals = {{.kind = CodeRefusal::NoRow,
                                          .message = QStringLiteral(
                                              "El número de Empresa especificado no corresponde a una Empresa válida")}},
                            .labelObject = ALabel,
                            .labelField = QStringLiteral("NombreEmpr")},
                  std::move(env));
}
