#include "health/clinicalrecordviewer/PatientBox.h"

#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/lookupcore/LookupBinder.h"
#include "health/common/HealthChecks.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/LookupComboBox.h"

#include <QLabel>
#include <QPointer>

namespace {

// The document type in the second column of the list's focused row, from whichever
// look-up of the form serves the box.
QString tipoDocOf(QWidget* AForm, LookupComboBox* ABox)
{
    if (!AForm || !ABox)
        return QString();
    for (const LookupBinder* binder : AForm->findChildren<LookupBinder*>()) {
        const QVariant v = binder->highlightedValue(ABox, 1);
        if (v.isValid() && !v.isNull())
            return v.toString();
    }
    return QString();
}

} // namespace

void bindPatientBox(const PatientBox& ABox)
{
    QPointer<QWidget> form(ABox.form);
    QPointer<LookupComboBox> box(ABox.box);
    QPointer<QLabel> label(ABox.label);
    CodeCheck check = patientCheck(ABox.box->objectName(), QString(), [form, box] { return tipoDocOf(form, box); });
    check.refusals = {{.kind = CodeRefusal::NoRow, .message = ABox.notFound}};
    check.labelField.clear();
    const auto text = ABox.text;
    check.after = [form, box, label, text](TClientDataSet& reply, DataEditor&) {
        if (label)
            label->setText(text(tipoDocOf(form, box), reply.FieldByName(QStringLiteral("NombreBen"))->AsString()));
    };
    CodeCheckEnv env;
    env.conn = ABox.conn;
    TClientDataSet* work = ABox.work;
    env.dataset = [work](const QString&) { return work; };
    env.form = ABox.form;
    bindCodeCheck(*ABox.box, check, env);
    // The id goes with the number: none until the number is found again.
    const auto validate = ABox.box->OnValidate;
    ABox.box->OnValidate = [box, validate](QVariant& AValue, QString& AErrorText, bool& AError) {
        if (!box)
            return;
        box->setTag(0);
        if (AValue.toString().isEmpty())
            return;
        validate(AValue, AErrorText, AError);
    };
}
