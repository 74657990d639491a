#include "health/common/ReportLookups.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/lookupcore/LookupBinder.h"
#include "health/common/HealthChecks.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/LookupComboBox.h"

#include <QLabel>
#include <QPointer>
#include "health/common/RegulatoryParams.h"

namespace ReportLookups {

ReportField site(const QString& ALabel, const QString& ANotFound)
{
    return {.objectName = QStringLiteral("dbSedeId"),
            .label = ALabel,
            .field = QStringLiteral("SedeId"),
            .lookup = QStringLiteral("BuscarSede"),
            .check = siteCheck(QStringLiteral("dbSedeId"), ANotFound, QStringLiteral("lbSedeId")),
            .codeField = QStringLiteral("CodigoSede"),
            .nameField = QStringLiteral("NombreSede"),
            .sessionSite = true};
}

ReportField insurer(const QString& AObjectName, const QString& ALabel, const InsurerCheckTexts& ATexts)
{
    CodeCheck check = insurerCheck(AObjectName, ATexts);
    check.labelObject = QStringLiteral("lb") + AObjectName.mid(2);
    check.labelField = QStringLiteral("NombreFdo");
    return {.objectName = AObjectName,
            .label = ALabel,
            .field = QStringLiteral("EntidadId"),
            .lookup = QStringLiteral("BuscarEntidad"),
            .check = check,
            .codeField = QStringLiteral("CodigoFdo"),
            .nameField = QStringLiteral("NombreFdo")};
}

ReportField contract(const QString& AObjectName, const QString& AInsurerObject, const QString& ALookup,
                     const CallParams& AParams)
{
    CodeCheck check = contractCheck(AObjectName, AInsurerObject);
    check.labelObject = QStringLiteral("lb") + AObjectName.mid(2);
    check.labelField = QStringLiteral("Objeto");
    return {.objectName = AObjectName,
            .label = QStringLiteral("Contrato :"),
            .field = QStringLiteral("ContratoId"),
            .lookup = ALookup,
            .lookupParams = AParams,
            .check = check};
}

ReportField siteId(const QString& ALabel, const QString& ANotFound)
{
    ReportField f = site(ALabel, ANotFound);
    f.codeField.clear();
    f.nameField.clear();
    return f;
}

ReportField insurerId(const QString& AObjectName, const QString& ALabel, const InsurerCheckTexts& ATexts)
{
    ReportField f = insurer(AObjectName, ALabel, ATexts);
    f.codeField.clear();
    f.nameField.clear();
    return f;
}

ReportField specialty(const QString& AObjectName, const QString& ALabel, const QString& ANotFound)
{
    CodeCheck check;
    check.objectName = AObjectName;
    check.cls = QStringLiteral("TConsole");
    check.method = QStringLiteral("getEspecialidadXCod");
    check.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoEsp")}};
    check.refusals = {{.kind = CodeRefusal::NoRow, .message = ANotFound}};
    check.tagField = QStringLiteral("EspecialId");
    check.labelObject = QStringLiteral("lb") + AObjectName.mid(2);
    check.labelField = QStringLiteral("NombreEsp");
    return {.objectName = AObjectName,
            .label = ALabel,
            .field = QStringLiteral("EspecialId"),
            .lookup = QStringLiteral("BuscarEspecialidad"),
            .check = check};
}

ReportField professional(const QString& AObjectName, const QString& ALabel, const QString& AField,
                         const QString& ALabelObject, const QString& ANotFound)
{
    CodeCheck check = professionalCheck(AObjectName, ANotFound);
    check.tagField = QStringLiteral("UsuarioId");
    check.labelObject = ALabelObject;
    check.labelField = QStringLiteral("NombreUsr");
    return {.objectName = AObjectName,
            .label = ALabel,
            .field = AField,
            .lookup = QStringLiteral("BuscarPersonal"),
            .check = check,
            .labelName = ALabelObject};
}

void bindPatient(ReportLauncherForm& AForm, const QString& ABox, const QString& ANotFound)
{
    auto* box = qobject_cast<LookupComboBox*>(AForm.control(ABox));
    if (!box)
        return;
    QPointer<ReportLauncherForm> form(&AForm);
    CodeCheck check = patientCheck(box->objectName(), QString(), [form, box] {
        if (form)
            for (LookupBinder* b : form->findChildren<LookupBinder*>())
                if (b->listDataSet(box)) {
                    const QVariant tipo = b->highlightedValue(box, QStringLiteral("TipoDoc"));
                    return tipo.isNull() ? QString() : tipo.toString();
                }
        return QString();
    });
    check.refusals = {{.kind = CodeRefusal::NoRow, .message = ANotFound}};
    check.after = [form, ABox](TClientDataSet& AReply, DataEditor&) {
        if (QLabel* name = form ? form->nameLabel(ABox) : nullptr)
            name->setText(FormHelpers::fieldText(&AReply, QStringLiteral("TipoDoc")) + QStringLiteral(" - ") +
                          FormHelpers::fieldText(&AReply, QStringLiteral("NombreBen")));
    };
    CodeCheckEnv env;
    env.conn = &AForm.svrCont();
    env.dataset = [form](const QString& AName) { return form ? form->dataset(AName) : nullptr; };
    env.form = &AForm;
    bindCodeCheck(*box, std::move(check), env);
    // The label goes before every check: a patient refused shows no name.
    if (auto validate = box->OnValidate)
        box->OnValidate = [form, ABox, validate](QVariant& AValue, QString& AErrorText, bool& AError) {
            if (QLabel* name = form ? form->nameLabel(ABox) : nullptr)
                name->clear();
            validate(AValue, AErrorText, AError);
        };
}

} // namespace ReportLookups
