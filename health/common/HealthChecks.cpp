#include "health/common/HealthChecks.h"
#include "health/common/OrderProductCheck.h"

#include "accounting/common/CostCentreCheck.h"

#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "platform/widgets/LookupComboBox.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/widgets/DataEditor.h"

#include <QLabel>
#include <QPointer>
#include <QWidget>

void VerificarNivelesVinculacion(TClientDataSet& ANiveles)
{
    if (!ANiveles.Active())
        return;
    for (int level = 0; level <= 6; ++level) {
        const QString digit = QString::number(level);
        if (ANiveles.Locate(QStringLiteral("NivelVinc"), digit))
            continue;
        ANiveles.Append();
        ANiveles.FieldByName(QStringLiteral("NivelVinc"))->SetAsString(digit);
        ANiveles.FieldByName(QStringLiteral("NombreNiv"))->SetAsString(digit);
        ANiveles.Post();
    }
}

CodeCheck productCheck(const QString& AObjectName, const ProductCheckTexts& ATexts, const QString& AMethod)
{
    CodeCheck c;
    c.objectName = AObjectName;
    c.method = AMethod;
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoProd")}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = ATexts.notFound},
                  {.kind = CodeRefusal::FieldNotIn,
                   .field = QStringLiteral("Estado"),
                   .values = {QStringLiteral("AC")},
                   .message = ATexts.blocked}};
    if (!ATexts.notService.isEmpty())
        c.refusals.append({.kind = CodeRefusal::FieldNotIn,
                           .field = QStringLiteral("TipoRegId"),
                           .values = {QStringLiteral("C")},
                           .message = ATexts.notService});
    c.assign = {{QStringLiteral("ProductoId"), QStringLiteral("ProductoId")},
                {QStringLiteral("NombreProd"), QStringLiteral("NombreProd")}};
    return c;
}

CodeCheck orderProductCheck(const QString& AObjectName, const ProductCheckTexts& ATexts,
                            std::function<QString()> AIngresoId)
{
    CodeCheck c = productCheck(AObjectName, ATexts, QStringLiteral("getProductoXCodigoBal"));
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoProd")},
                {.src = CodeCheckParam::Computed, .name = QStringLiteral("IngresoId"), .compute = std::move(AIngresoId)}};
    c.assign = {};
    return c;
}

QString deceasedPatientText(TClientDataSet& APatient, const QString& AComo)
{
    TField* fallecido = APatient.Active() && !APatient.IsEmpty() ? APatient.FindField(QStringLiteral("Fallecido")) : nullptr;
    if (!fallecido || fallecido->AsString() != QLatin1String("S"))
        return QString();
    QString text = QStringLiteral("El usuario especificado se encuentra reportado ") + AComo + QStringLiteral(" Fallecido.");
    TField* fecha = APatient.FindField(QStringLiteral("FechaDef"));
    if (fecha && !fecha->IsNull() && fecha->AsDateTime().isValid() && naive::toSerial(fecha->AsDateTime()) > 0)
        text += QStringLiteral(" Fecha de Defunción ") + FormatDateTime(QStringLiteral("dd/mm/yyyy"), fecha->AsDateTime());
    return text;
}

bool isFixedContract(const QString& AContratoNro)
{
    const QString n = AContratoNro.trimmed();
    return n.compare(kContratoEvento, Qt::CaseInsensitive) == 0 || n.compare(kContratoParticular, Qt::CaseInsensitive) == 0;
}

CodeCheck insurerCheck(const QString& AObjectName, const InsurerCheckTexts& ATexts)
{
    CodeCheck c;
    c.objectName = AObjectName;
    c.method = QStringLiteral("getEntidadXCodigo");
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoFdo")}};
    QList<CodeRefusal> refusals;
    if (ATexts.refuseParticular)
        refusals.append({.kind = CodeRefusal::TextIn, .values = {kEntidadParticular}, .message = ATexts.particular});
    refusals.append({.kind = CodeRefusal::NoRow, .message = ATexts.notFound});
    if (!ATexts.inactive.isEmpty())
        refusals.append({.kind = CodeRefusal::FieldNotIn, .field = QStringLiteral("Estado"), .values = {QStringLiteral("AC")},
                         .message = ATexts.inactive});
    c.refusals = refusals;
    c.tagField = QStringLiteral("FondoId");
    return c;
}

TFindHosp* bindSearchInsurer(QWidget& AForm, LookupComboBox& ACombo, ModuleData& ADm, const QString& ALabelObject,
                             const QString& ANotFound)
{
    auto* find = new TFindHosp(&AForm, ADm.svrFind);
    find->setProperty("deleteBeforeControls", true);
    find->BuscarEntidad(&ACombo);
    InsurerCheckTexts texts;
    texts.notFound = ANotFound;
    texts.inactive.clear();
    CodeCheck check = insurerCheck(ACombo.objectName(), texts);
    check.labelObject = ALabelObject;
    check.labelField = QStringLiteral("NombreFdo");
    CodeCheckEnv env;
    env.conn = ADm.svrCont;
    QPointer<ModuleData> dm(&ADm);
    env.dataset = [dm](const QString&) { return dm ? dm->dataset(QStringLiteral("tbTrabajo")) : nullptr; };
    env.form = &AForm;
    LookupComboBox* combo = &ACombo;
    ACombo.OnValidate = [combo, check, env](QVariant& AValue, QString& AErrorText, bool& AError) {
        combo->setTag(0);
        AErrorText = runCodeCheck(check, env, *combo, AValue.toString());
        AError = !AErrorText.isEmpty();
    };
    find->setActive(true);
    return find;
}

void bindSearchCheck(QWidget& AForm, DataEditor& ABox, ModuleData& ADm, CodeCheck ACheck)
{
    // The Tag goes with the box's code: cleared before each check and when emptied.
    if (ACheck.preClear.isEmpty())
        ACheck.preClear = {QStringLiteral("Tag")};
    ACheck.clearWhenEmpty = true;
    CodeCheckEnv env;
    env.conn = ADm.svrCont;
    QPointer<ModuleData> dm(&ADm);
    env.dataset = [dm](const QString&) { return dm ? dm->dataset(QStringLiteral("tbTrabajo")) : nullptr; };
    env.form = &AForm;
    bindCodeCheck(ABox, std::move(ACheck), std::move(env));
}

void clearNameBeforeCheck(DataEditor& ABox, QLabel* AName)
{
    ABox.OnValidate = [check = ABox.OnValidate, AName](QVariant& AValue, QString& AErrorText, bool& AError) {
        AName->clear();
        if (check)
            check(AValue, AErrorText, AError);
    };
    markCodeBox(ABox);
}

CodeCheck contractCheck(const QString& AObjectName, const QString& AInsurerObject, const QString& ANotFound,
                        const QString& AOtherInsurer)
{
    CodeCheck c;
    c.objectName = AObjectName;
    c.method = QStringLiteral("getContratoXNumero");
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("ContratoNro")}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = ANotFound}};
    c.tagField = QStringLiteral("ContratoId");
    if (!AInsurerObject.isEmpty()) {
        c.after = [AInsurerObject, AOtherInsurer](TClientDataSet& AReply, DataEditor& AEditor) {
            TField* number = AReply.FindField(QStringLiteral("ContratoNro"));
            if (isFixedContract(number ? number->AsString() : AEditor.displayValue().toString()))
                return;
            qint64 insurer = 0;
            if (QWidget* w = AEditor.widget())
                if (auto* other = dynamic_cast<DataEditor*>(w->window()->findChild<QWidget*>(AInsurerObject)))
                    insurer = other->Tag();
            if (AReply.FieldByName(QStringLiteral("EntidadId"))->AsLargeInt() != insurer)
                throw AppError(AOtherInsurer);
        };
    }
    return c;
}

CodeCheck referringIpsCheck(const QString& AObjectName)
{
    CodeCheck c;
    c.objectName = AObjectName;
    c.method = QStringLiteral("getEntidadXCodigo");
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoFdo")}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = HealthTexts::IpsNoEncontrada},
                  {.kind = CodeRefusal::FieldNotIn,
                   .field = QStringLiteral("Estado"),
                   .values = {QStringLiteral("AC")},
                   .message = HealthTexts::EntidadInactiva},
                  {.kind = CodeRefusal::FieldNotIn,
                   .field = QStringLiteral("TipoFondo"),
                   .values = {QStringLiteral("IPS")},
                   .message = HealthTexts::EntidadNoEsIps}};
    c.assign = {{QStringLiteral("EntidadId"), QStringLiteral("FondoId")},
                {QStringLiteral("NombreFdo"), QStringLiteral("NombreFdo")}};
    return c;
}

CodeCheck diagnosisCheck(const QString& AObjectName, const QString& ANotFound)
{
    CodeCheck c;
    c.objectName = AObjectName;
    c.method = QStringLiteral("getDiagnostico");
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("Diagnostico")}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = ANotFound}};
    return c;
}

CodeCheck diagnosisNameCheck(const QString& AObjectName, const QString& ALabelObject, const QString& ANotFound)
{
    CodeCheck c = diagnosisCheck(AObjectName, ANotFound);
    c.labelObject = ALabelObject;
    c.labelField = QStringLiteral("NombreDiag");
    return c;
}

CodeCheck diagnosisRecordCheck(const QString& AObjectName)
{
    CodeCheck c = diagnosisCheck(AObjectName);
    c.assign = {{QStringLiteral("NombreDiag"), QStringLiteral("NombreDiag")}};
    return c;
}

CodeCheck professionalCheck(const QString& AObjectName, const QString& ANotFound, const QString& AIdField,
                            const QString& ANameField)
{
    CodeCheck c;
    c.objectName = AObjectName;
    c.method = QStringLiteral("getPersonalXCodigo");
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoUsr")}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = ANotFound}};
    StringPairs assign;
    if (!AIdField.isEmpty())
        assign.append({AIdField, QStringLiteral("UsuarioId")});
    if (!ANameField.isEmpty())
        assign.append({ANameField, QStringLiteral("NombreUsr")});
    c.assign = assign;
    return c;
}

CodeCheck searchProfessionalCheck(const QString& AObjectName, const QString& ALabelObject)
{
    CodeCheck c = professionalCheck(AObjectName, HealthTexts::IdentificacionNoEncontrada);
    c.tagField = QStringLiteral("UsuarioId");
    c.labelObject = ALabelObject;
    c.labelField = QStringLiteral("NombreUsr");
    return c;
}

namespace {

// The label of that name beside a box: among the children of its nearest ancestor that has one.
void showNear(QWidget* ABox, const QString& ALabel, const QString& AText)
{
    if (ALabel.isEmpty())
        return;
    for (QWidget* p = ABox ? ABox->parentWidget() : nullptr; p; p = p->parentWidget())
        if (auto* label = p->findChild<QLabel*>(ALabel)) {
            label->setText(AText);
            return;
        }
}

// Each label beside the editor's box shows its field of the reply.
std::function<void(TClientDataSet&, DataEditor&)> showFields(const QList<std::pair<QString, QString>>& ALabelFields)
{
    return [ALabelFields](TClientDataSet& AReply, DataEditor& AEditor) {
        for (const auto& [label, field] : ALabelFields) {
            TField* f = AReply.FindField(field);
            showNear(AEditor.widget(), label, f ? f->AsString() : QString());
        }
    };
}

} // namespace

CodeCheck referringProfessionalCheck(const QString& AObjectName, const ReferringLabels& ALabels, const QString& ANotFound)
{
    CodeCheck c = professionalCheck(AObjectName, ANotFound);
    c.after = showFields({{ALabels.name, QStringLiteral("NombreUsr")},
                          {ALabels.specialty, QStringLiteral("NombreEsp")},
                          {ALabels.registration, QStringLiteral("TarjetaNro")}});
    return c;
}

CodeCheck companionCityCheck(const QString& AObjectName, const QString& ACityLabel, const QString& ARegionLabel,
                             const QString& ANotFound)
{
    CodeCheck c;
    c.objectName = AObjectName;
    c.cls = QStringLiteral("TContable");
    c.method = QStringLiteral("getCiudad");
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CiudadId")}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = ANotFound}};
    c.after = showFields({{ACityLabel, QStringLiteral("NombreCiudad")}, {ARegionLabel, QStringLiteral("Region")}});
    return c;
}

CodeCheck occupationCheck(const QString& AObjectName, const QString& ALabelObject, const QString& ANotFound)
{
    CodeCheck c;
    c.objectName = AObjectName;
    c.cls = QStringLiteral("TConsole");
    c.method = QStringLiteral("getOcupacionXCodigo");
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoOcup")}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = ANotFound}};
    c.labelObject = ALabelObject;
    c.labelField = QStringLiteral("NombreOcup");
    return c;
}

void bindServiceProfessionals(DataEditor& APerformer, DataEditor& AOrderer, const CodeCheckEnv& AEnv)
{
    CodeCheck performer = professionalCheck(APerformer.widget()->objectName(), HealthTexts::ProfesionalNoEncontrado,
                                            QStringLiteral("MedicoId"), QStringLiteral("NombreUsr"));
    QPointer<QWidget> form = AEnv.form;
    QPointer<QWidget> orderer = AOrderer.widget();
    TClientDataSet* record = AEnv.record;
    performer.after = [form, orderer, record](TClientDataSet& AReply, DataEditor& AEditor) {
        if (!orderer || !form || !record || !orderer->isVisibleTo(form) || !orderer->isEnabled())
            return;
        if (record->State() == dsBrowse)
            record->Edit();
        const auto put = [record](const QString& AName, const QVariant& AValue) {
            if (TField* f = record->FindField(AName))
                AValue.isValid() ? f->SetValue(AValue) : f->Clear();
        };
        put(QStringLiteral("CodigoOrd"), AEditor.displayValue().toString());
        put(QStringLiteral("OrdenaId"), AReply.FieldByName(QStringLiteral("UsuarioId"))->Value());
        put(QStringLiteral("NombreOrd"), AReply.FieldByName(QStringLiteral("NombreUsr"))->Value());
    };
    bindCodeCheck(APerformer, std::move(performer), AEnv);
    bindCodeCheck(AOrderer,
                  professionalCheck(AOrderer.widget()->objectName(), HealthTexts::UsuarioNoValido,
                                    QStringLiteral("OrdenaId"), QStringLiteral("NombreOrd")),
                  AEnv);
}

CodeCheck serviceProgrammeCheck(const QString& AObjectName)
{
    CodeCheck c;
    c.objectName = AObjectName;
    c.method = QStringLiteral("getProgPyPXCodigoServ");
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoPyP")},
                {.src = CodeCheckParam::RecordField,
                 .name = QStringLiteral("ProductoId"),
                 .field = QStringLiteral("ProductoId")}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = HealthTexts::ProgramaNoValido},
                  {.kind = CodeRefusal::FieldNotIn,
                   .field = QStringLiteral("Estado"),
                   .values = {QStringLiteral("AC")},
                   .message = HealthTexts::ProgramaInactivo}};
    c.assign = {{QStringLiteral("ProgPyPId"), QStringLiteral("ProgPyPId")},
                {QStringLiteral("NombrePyP"), QStringLiteral("NombrePyP")}};
    return c;
}

void bindServiceProgramme(DataEditor& ABox, CodeCheck ACheck, const CodeCheckEnv& AEnv, std::function<void()> AForget)
{
    DataEditor* box = &ABox;
    ABox.OnValidate = [box, check = std::move(ACheck), env = AEnv, forget = std::move(AForget)](
                          QVariant& AValue, QString& AError, bool& AFailed) {
        const QString code = AValue.toString();
        if (code.isEmpty())
            return;
        if (TClientDataSet* record = env.record) {
            if (record->State() == dsBrowse)
                record->Edit();
            if (TField* f = record->FindField(QStringLiteral("ProgPyPId")))
                f->SetValue(0);
        }
        if (forget)
            forget();
        AError = runCodeCheck(check, env, *box, code);
        AFailed = !AError.isEmpty();
    };
    markCodeBox(ABox);
}

CodeCheck recordCostCentreCheck(const QString& AObjectName)
{
    CodeCheck c = costCentreCheck(AObjectName, QString(), {.notAuxiliary = HealthTexts::ProyectoNoAuxiliar});
    c.assign = {{QStringLiteral("ProyectoId"), QStringLiteral("ProyectoId")},
                {QStringLiteral("NombreProy"), QStringLiteral("NombreProy")}};
    return c;
}

namespace {

// Shows in the form's label the reply's two fields joined by a full stop and two blanks.
std::function<void(TClientDataSet&, DataEditor&)> joinedLabel(const QString& ALabelObject, const char* AFirst,
                                                              const char* ASecond)
{
    return [ALabelObject, AFirst, ASecond](TClientDataSet& AReply, DataEditor& AEditor) {
        const auto text = [&](const char* name) {
            TField* f = AReply.FindField(QString::fromLatin1(name));
            return f ? f->AsString() : QString();
        };
        QWidget* w = AEditor.widget();
        if (QLabel* label = w && w->window() ? w->window()->findChild<QLabel*>(ALabelObject) : nullptr)
            label->setText(text(AFirst) + QStringLiteral(".  ") + text(ASecond));
    };
}

} // namespace

CodeCheck patientCheck(const QString& AObjectName, const QString& ALabelObject, std::function<QString()> ATipoDoc)
{
    CodeCheck c;
    c.objectName = AObjectName;
    c.method = QStringLiteral("getBeneficiXNit");
    c.params = {{.src = CodeCheckParam::Computed, .name = QStringLiteral("TipoDoc"), .compute = std::move(ATipoDoc)},
                {.src = CodeCheckParam::Text, .name = QStringLiteral("NumeroNit")}};
    c.refusals = {{.kind = CodeRefusal::NoRow,
                   .message = QStringLiteral("El Número de Identificación especificado no es válido")}};
    c.tagField = QStringLiteral("HistoriaId");
    c.labelObject = ALabelObject;
    c.labelField = QStringLiteral("NombreBen");
    return c;
}

CodeCheck contractObjectCheck(const QString& AObjectName, const QString& ALabelObject)
{
    CodeCheck c = contractCheck(AObjectName);
    c.after = joinedLabel(ALabelObject, "NombreFdo", "Objeto");
    return c;
}

CodeCheck programmeCheck(const QString& AObjectName, const QString& ALabelObject)
{
    CodeCheck c;
    c.objectName = AObjectName;
    c.method = QStringLiteral("getProgPyPXCodigo");
    c.params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoPyP")}};
    c.refusals = {{.kind = CodeRefusal::NoRow, .message = QStringLiteral("El programa especificado no fue encontrado")}};
    c.tagField = QStringLiteral("ProgPyPId");
    c.after = joinedLabel(ALabelObject, "CodigoPyP", "NombrePyP");
    return c;
}
