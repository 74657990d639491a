#include "admin/programadmin/RequestCheck.h"

#include "admin/supportrequests/SupportChecks.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/DataEditor.h"

#include <QLabel>

namespace {

RequestCheckTexts versionTexts()
{
    return {.noRow = QStringLiteral("La Solicitud especificada no es un número de solicitud válido"),
            .notOpen = QStringLiteral("El número de solicitud especificado no se encuentra Abierto"),
            .noExecutor = QStringLiteral("El número de solicitud especificado no tiene Responsable asignado")};
}

void setLabel(QWidget* AForm, const QString& AName, const QString& AText)
{
    if (AName.isEmpty())
        return;
    if (auto* label = AForm->findChild<QLabel*>(AName))
        label->setText(AText);
}

} // namespace

void bindProgramRequestCheck(CatalogEditorForm& AForm, const ProgramRequestBox& ABox)
{
    DataEditor* ed = AForm.editor(ABox.box);
    if (!ed)
        return;
    CodeCheck check = requestCheck(ABox.box, QStringLiteral("getSolicitudVers"),
                                   {.src = CodeCheckParam::IntText, .name = QStringLiteral("TicketId")}, versionTexts(),
                                   ABox.executorLabel);
    check.labelObject = ABox.subjectLabel;
    check.labelField = QStringLiteral("Asunto");
    check.assign = ABox.assign;
    if (!ABox.executorLabel.isEmpty()) {
        const QString executor = ABox.executorLabel;
        QWidget* form = &AForm;
        check.after = [form, executor](TClientDataSet& reply, DataEditor&) {
            TField* nombre = reply.FindField(QStringLiteral("NombreEje"));
            setLabel(form, executor, nombre ? nombre->AsString() : QString());
        };
    }
    markCodeBox(*ed);
    CodeCheckEnv env = AForm.codeCheckEnv();
    ed->OnValidate = [check = std::move(check), env = std::move(env), box = ABox, ed, form = &AForm](
                         QVariant& displayValue, QString& errorText, bool& error) {
        setLabel(form, box.subjectLabel, QString());
        setLabel(form, box.executorLabel, QString());
        if (TClientDataSet* rec = env.record; rec && rec->Active() && !rec->IsEmpty()) {
            for (const QString& name : box.clearedFields) {
                TField* f = rec->FindField(name);
                if (!f)
                    continue;
                if (rec->State() == dsBrowse)
                    rec->Edit();
                f->Clear();
            }
        }
        const QString text = displayValue.toString().trimmed();
        bool number = false;
        const qint64 ticket = text.toLongLong(&number);
        if (!number || ticket == 0)
            return;
        errorText = runCodeCheck(check, env, *ed, text);
        error = !errorText.isEmpty();
    };
}
