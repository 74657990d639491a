#include "health/patientsafetyforms/common/SafetyRecordForm.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/scales/SafetyScores.h"
#include "health/patientsafetyforms/dmPatientSafetyFormsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Guarded.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include <map>
#include <memory>

using FormControls::tableText;

namespace {

const QString kAdmissionLibrary = QStringLiteral("PATIENTADMISSION.BPL");

// The care-event table every scale record shares, with the row's own values.
CareEventSpec careSpecFor(const SafetyRecordSpec& s)
{
    CareEventSpec c;
    c.className = tableText(s.className);
    c.caption = tableText(s.caption);
    // Rights are asked on the admission's program, and the edit copy opens under its name.
    c.library = kAdmissionLibrary;
    c.defaultFormId = s.defaultFormId;
    c.openMethod = QStringLiteral("getParamsFormSalida");
    QList<CareResult> opening{careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                              careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad"))};
    if (s.readsServerTime) {
        opening << careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa"));
        opening << careServerTime(QStringLiteral("FechaSys"));
    }
    c.openResults = opening;
    c.readsServerTime = s.readsServerTime;
    c.loadMethod = QStringLiteral("getNovedadDataForm");
    c.saveMethod = QStringLiteral("guardarNovedadSeguridad");
    QList<CareParam> save{careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::Operacion),
                          careParam(CareParam::FormId), careParam(CareParam::DatosForm)};
    if (s.sendsFechaIni)
        save << careMember(QStringLiteral("FechaIni"));
    c.saveParams = save;
    c.printMethod = QStringLiteral("getNovedadConsultaImpr");
    c.printParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId)};
    c.printResults = {careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa"))};
    c.reportCode = tableText(s.reportCode);
    c.reportDataSets = {{QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")},
                        {QStringLiteral("Ingreso"), QStringLiteral("tbIngreso")},
                        {QStringLiteral("Novedad"), QStringLiteral("tbNovedad")},
                        {QStringLiteral("Atencion"), QStringLiteral("tbAtencion")}};
    c.lockNoun = tableText(s.lockNoun);
    // A scale is opened by its list whatever the admission's state, and anyone with the
    // right may modify it within the edit time.
    c.forceViewWhenClosed = false;
    c.hideEditWhenLocked = false;
    c.editRule = CareEditRule::OpenAdmission;
    c.notificationReminder = false;
    QList<CareRight> rights;
    if (s.editCopy)
        rights << CareRight{.option = QStringLiteral("MED"), .actions = {QStringLiteral("acEditar")}};
    rights << CareRight{.option = QStringLiteral("DSG"), .actions = {QStringLiteral("acDiseno")}};
    c.rights = rights;
    c.prefill = {CarePrefill::AdmissionData, CarePrefill::MemberDefaults};
    c.historyBar = false;
    c.attentionTime = false;
    c.registroPage = false;
    c.viewSkin = false;
    c.focusControl = tableText(s.focusControl);
    c.toolbar = s.editCopy ? QStringList{QStringLiteral("acEditar"), QStringLiteral("acImprimir")}
                           : QStringList{QStringLiteral("acImprimir")};
    return c;
}

// Built once per row, for the life of the module.
const CareEventSpec& careSpecOf(const SafetyRecordSpec& s)
{
    static std::map<const SafetyRecordSpec*, std::unique_ptr<CareEventSpec>> built;
    std::unique_ptr<CareEventSpec>& slot = built[&s];
    if (!slot)
        slot = std::make_unique<CareEventSpec>(careSpecFor(s));
    return *slot;
}

} // namespace

SafetyRecordForm::SafetyRecordForm(const SafetyRecordSpec& ASpec, QObject* AOwner)
    : CareEventForm(careSpecOf(ASpec), AOwner), FRecord(ASpec)
{
    if (FRecord.size.isValid())
        resize(FRecord.size);
    buildPages(RecordLayout(FRecord.layout));
    // The summary the list shows is saved with the record but never shown.
    for (const char* hidden : {"DatoGrid1", "DatoGrid2"})
        if (auto* memo = findChild<QWidget*>(QString::fromLatin1(hidden))) {
            memo->hide();
            if (QLabel* label = FormControls::labelOf(memo))
                label->hide();
        }

    acImprimir->setText(QStringLiteral("Imprimir"));
    acEditar->setText(QStringLiteral("Modificar Atención"));
    if (!FRecord.editCopy)
        acEditar->setExecuteHandler({});

    // The print button takes the place of "Aceptar" in view mode.
    btImprimirEv = new QToolButton(pnAceptar);
    btImprimirEv->setObjectName(QStringLiteral("btImprimirEv"));
    btImprimirEv->setDefaultAction(acImprimir);
    btImprimirEv->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto* menu = new QMenu(btImprimirEv);
    menu->addAction(acImprimir);
    menu->addAction(acPreliminar);
    menu->addSeparator();
    menu->addAction(acDiseno);
    btImprimirEv->setMenu(menu);
    btImprimirEv->setPopupMode(QToolButton::MenuButtonPopup);
    if (auto* bar = qobject_cast<QHBoxLayout*>(pnAceptar->layout()))
        bar->insertWidget(bar->indexOf(btAceptar), btImprimirEv);

    for (const char* name : FRecord.scored)
        onClick(QString::fromLatin1(name), [this] { rescore(); });
}

SafetyRecordForm::~SafetyRecordForm() = default;

ClinicalDataModule* SafetyRecordForm::createDataModule()
{
    return new TdmPatientSafetyForms(this);
}

void SafetyRecordForm::onClick(const QString& AName, std::function<void()> fn)
{
    QWidget* w = FormControls::control(this, AName);
    if (auto* group = qobject_cast<RadioGroup*>(w)) {
        std::function<void()> before = std::move(group->OnClick);
        group->OnClick = [before = std::move(before), fn = std::move(fn)] {
            if (before)
                before();
            fn();
        };
    } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
        // clicked() comes from the user alone: a value set by code or loaded runs nothing.
        connect(box, &QCheckBox::clicked, this, [fn = std::move(fn)] { guarded(fn); });
    }
}

QString SafetyRecordForm::answer(const QString& AName) const
{
    return FormControls::valueText(FormControls::control(const_cast<SafetyRecordForm*>(this), AName));
}

void SafetyRecordForm::setAnswer(const QString& AName, const QString& AValue)
{
    FormControls::setValue(FormControls::control(this, AName), AValue);
}

QStringList SafetyRecordForm::answers(std::span<const char* const> ANames) const
{
    QStringList out;
    for (const char* name : ANames)
        out << answer(QString::fromLatin1(name));
    return out;
}

void SafetyRecordForm::rescore()
{
    if (FRecord.score)
        FRecord.score(*this);
}

// ---------------------------------------------------------------- modes

void SafetyRecordForm::memberDefaults()
{
    FNovedadId = 0;
    TClientDataSet* novedad = dmLocal->tbNovedad;
    if (!novedad->Active() || !novedad->FindField(QStringLiteral("IngresoId"))
        || !novedad->FindField(QStringLiteral("NovedadId"))) {
        novedad->Close();
        novedad->FieldDefs().Clear();
        novedad->FieldDefs().Add(QStringLiteral("IngresoId"), ftInteger);
        novedad->FieldDefs().Add(QStringLiteral("NovedadId"), ftInteger);
        novedad->FieldDefs().Add(QStringLiteral("FechaAtn"), ftDateTime);
        novedad->CreateDataSet();
    }
    novedad->EmptyDataSet();
    novedad->Append();
    novedad->FieldByName(QStringLiteral("IngresoId"))->SetValue(FIngresoId);
    novedad->FieldByName(QStringLiteral("NovedadId"))->SetValue(0);
    novedad->Post();
}

void SafetyRecordForm::CrearRegistroNuevo()
{
    btImprimirEv->hide();
    CareEventForm::CrearRegistroNuevo();
}

void SafetyRecordForm::ModificarRegistro()
{
    // No owner check: any nurse with the right corrects a scale within the edit time.
    btImprimirEv->hide();
    if (FRecord.lockNoun)
        dmLocal->BloquearModificacion(tableText(FRecord.lockNoun));
    if (FRecord.focusControl)
        setFocusCtl(FormControls::control(this, QString::fromLatin1(FRecord.focusControl)));
}

void SafetyRecordForm::ConsultarRegistro()
{
    btAceptar->hide();
    btImprimirEv->show();
    setControlReadOnly(pcAtencion, true);
    // The records with an edit copy keep its bar hidden and give its room back.
    if (FRecord.editCopy)
        resize(width(), height() - pnMenu->sizeHint().height());
}

void SafetyRecordForm::MostrarDatosForm()
{
    lbPaciente->setText(ingresoText(QStringLiteral("NombreBen")) + QStringLiteral(" (") + ingresoText(QStringLiteral("TipoDoc"))
                        + QLatin1Char('-') + ingresoText(QStringLiteral("NumeroNit")) + QStringLiteral(")  ")
                        + ingresoText(QStringLiteral("SexoCalc")) + QStringLiteral(" DE ")
                        + ingresoText(QStringLiteral("EdadMin")));
}

void SafetyRecordForm::ValidarDatosEntrada()
{
    for (size_t i = 0; i < FRecord.required.size() && i < FRecord.requiredItems.size(); ++i) {
        const QString name = QString::fromLatin1(FRecord.required[i]);
        const QString refusal = Scales::firstUnanswered({answer(name)}, FRecord.requiredItems.subspan(i, 1), FRecord.zeroIsAnswer);
        if (!refusal.isEmpty())
            RaiseException(FormControls::control(this, name), refusal);
    }
}
