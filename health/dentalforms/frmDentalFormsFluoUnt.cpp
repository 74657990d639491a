// "Registro Indivindual de Odonotologia": the individual dental record of an admission
// (the date and hour of the service, the companion with his identification, the informed
// consent, the antecedents that matter to dental care, whether the patient is redirected
// for one of them, an observation). A new record takes the admission's values; the date
// and hour default to now and the companion to the admission's. It is saved as the
// generic name/value record of the admission's program (the rights and the edit copy are
// those of "PATIENTADMISSION.BPL"); the admission's state is the server's to check.
#include "framework/formfoundation/FormRegistry.h"
#include "health/dentalforms/DentalFormsForms.h"
#include "health/dentalforms/dmDentalFormsUnt.h"
#include "health/formengine/CareEventForm.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/RecordLayout.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/SmallEditors.h"

#include <QDateTime>
#include <QFormLayout>
#include <QGridLayout>

namespace {

using K = LayoutKind;

const QString kCaption = QStringLiteral("Registro Indivindual de Odonotologia");
const QString kCompanion = QStringLiteral("AcompañanteRIOdonoto");

const CareEventSpec kFluo{
    .className = QStringLiteral("TfrmDentalFormsFluo"),
    .caption = kCaption,
    .library = QStringLiteral("PATIENTADMISSION.BPL"),
    .defaultFormId = 113,
    .openMethod = QStringLiteral("getParamsFormSalida"),
    .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                    careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                    careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                    careCombo(QStringLiteral("TipoDoc"), QStringLiteral("TipDocAcomRIOdonto"), QStringLiteral("NombreTipoDc"),
                              QStringLiteral("TipoDocId")),
                    careServerTime(QStringLiteral("FechaSys"))},
    .loadMethod = QStringLiteral("getNovedadDataForm"),
    .saveMethod = QStringLiteral("guardarNovedadForm"),
    .saveParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::Operacion),
                   careParam(CareParam::FormId), careParam(CareParam::DatosForm)},
    .printMethod = QStringLiteral("getNovedadConsultaImpr"),
    .printParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId)},
    .printResults = {careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa"))},
    .reportCode = QStringLiteral("PATIENTSTATEMENTODONT"),
    .reportDataSets = careRecordReportData(),
    .lockNoun = kCaption,
    .ownershipMessage = QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"),
    .forceViewWhenClosed = false,
    .editRule = CareEditRule::OpenAdmission,
    .hideEditWhenLocked = false,
    .notificationReminder = false,
    .rights = {{.option = QStringLiteral("MED"), .actions = {QStringLiteral("acEditar")}},
               {.option = QStringLiteral("DSG"), .actions = {QStringLiteral("acDiseno")}},
               {.option = QStringLiteral("ACT")}},
    .prefill = {CarePrefill::AdmissionData, CarePrefill::MemberDefaults},
    .historyBar = false,
    .attentionTime = false,
    .registroPage = false,
    .viewSkin = false,
    .focusControl = kCompanion,
    .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir")},
    .designApart = false,
};

const LayoutRow kRegistro[] = {
    {K::Page, "tsBasicos", "Registro Individual de Odontologia"},
    {K::Group, "gbServicio", nullptr},
    {K::Date, "FechaEntRIOdonto", "Fecha De Prestacion de Servicio :", nullptr, 1, 0, nullptr, 0, true},
    {K::Time, "HoraRIOdonto", nullptr, nullptr, 1, 0, nullptr, 0, true},
    {K::Group, "gbPaciente", nullptr},
    {K::Label, "lbBenficiario", "Paciente  :"},
    {K::Label, "lbSexo", "Sexo :"},
    {K::Label, "lbFechaNac", "Fecha de Nacimiento :"},
    {K::Label, "lbEdad", "Edad :"},
    {K::Group, "gbAcompanante", nullptr},
    {K::Text, "AcompañanteRIOdonoto", "Acompañante / Acudiente :", nullptr, 1},
    {K::Text, "NumeroNitRIOdonoto", "Identificación :", nullptr, 1},
    {K::List, "TipDocAcomRIOdonto", nullptr, nullptr, 1},
    {K::Choice, "ConsetimientoInfRIOdonto", "Consentimiento Informa :", "Si=1|No=0", 1, 0, "1", 2},
    {K::Group, "gbAntecedentes", "Antecedentes :"},
    {K::Flag, "AsmaRIOdonoto", "&Asma", nullptr, 1},
    {K::Flag, "AlergiasRIOdonoto", "&Alergias", nullptr, 1},
    {K::Flag, "ProblemGastroRIOdonoto", "&Problemas Gastrointestinales", nullptr, 1},
    {K::Flag, "VomitoRIOdonoto", "&Vómito", nullptr, 1},
    {K::Flag, "EnfInmunoRIOdonoto", "&Enf. Inmunológicas", nullptr, 1},
    {K::Flag, "EstomatitisRIOdonoto", "&Estomatitis", nullptr, 1},
    {K::Flag, "AftasRIOdonoto", "&Aftas", nullptr, 1},
    {K::Flag, "HerpesRIOdonoto", "&Herpes", nullptr, 1},
    {K::Flag, "EmbarazadasRIOdonoto", "&Embarazadas (edades diferentes a 1 y 2 Años)", nullptr, 1},
    {K::Flag, "CondDiscapRIOdonoto", "&Condiciones de Discapacidad", nullptr, 1},
    {K::Text, "OtroRIOdonoto", "Otro :", nullptr, 1},
    {K::Group, "gbRedireccion", nullptr},
    {K::Choice, "AnteMedRIOdonoto", "Se redirecciona por presencia de antecedente medico : ", "Si=1|No=0", 1, 0, "1", 2},
    {K::Memo, "ObservacionRIOdonoto", "Observación :", nullptr, 1},
};

// The antecedents' check boxes, two per row in this order; "Otro :" follows them.
const char* const kFluoAntecedentes[] = {"AsmaRIOdonoto",      "AlergiasRIOdonoto",    "ProblemGastroRIOdonoto",
                                     "VomitoRIOdonoto",    "EnfInmunoRIOdonoto",   "EstomatitisRIOdonoto",
                                     "AftasRIOdonoto",     "HerpesRIOdonoto",      "EmbarazadasRIOdonoto",
                                     "CondDiscapRIOdonoto"};

// Takes a control out of its row of the group's form (the row's caption goes with it).
QFormLayout* fluoTakeOut(QWidget* AControl)
{
    auto* form = AControl ? qobject_cast<QFormLayout*>(AControl->parentWidget()->layout()) : nullptr;
    return FormControls::takeOutOfFormRow(form, AControl) ? form : nullptr;
}

// ASecond stands beside AFirst, on AFirst's row and under its caption.
void fluoBesideOf(QWidget* AForm, const char* AFirst, const char* ASecond)
{
    FormControls::putBeside(FormControls::control(AForm, QString::fromUtf8(AFirst)),
                            {FormControls::control(AForm, QString::fromUtf8(ASecond))});
}

class TfrmDentalFormsFluo : public CareEventForm {
public:
    explicit TfrmDentalFormsFluo(QObject* AOwner) : CareEventForm(kFluo, AOwner)
    {
        acEditar->setText(QStringLiteral("Modificar Atención"));
        acImprimir->setText(QStringLiteral("Imprimir Atención"));
        buildPages(RecordLayout(kRegistro));
        fluoBesideOf(this, "FechaEntRIOdonto", "HoraRIOdonto");
        fluoBesideOf(this, "NumeroNitRIOdonoto", "TipDocAcomRIOdonto");
        // The antecedents two per row, as they are read.
        QWidget* grupo = FormControls::control(this, QStringLiteral("gbAntecedentes"));
        if (auto* form = grupo ? qobject_cast<QFormLayout*>(grupo->layout()) : nullptr) {
            auto* tabla = new QWidget(grupo);
            tabla->setObjectName(QStringLiteral("pnAntecedentes"));
            auto* celdas = new QGridLayout(tabla);
            celdas->setContentsMargins(0, 0, 0, 0);
            int n = 0;
            for (const char* name : kFluoAntecedentes) {
                QWidget* check = FormControls::control(this, QString::fromLatin1(name));
                if (!check || !fluoTakeOut(check))
                    continue;
                check->setParent(tabla);
                celdas->addWidget(check, n / 2, n % 2);
                ++n;
            }
            form->insertRow(0, tabla);
        }
    }

    void MostrarDatosForm() override
    {
        showPlainPatientHeader(QStringLiteral("EdadMin"));
        show("lbBenficiario", ingresoText(QStringLiteral("NumeroNit")) + QStringLiteral("  ") + ingresoText(QStringLiteral("TipoDoc"))
                                  + QStringLiteral("  ") + ingresoText(QStringLiteral("NombreBen")));
        show("lbSexo", ingresoText(QStringLiteral("SexoCalc")));
        show("lbEdad", ingresoText(QStringLiteral("EdadMin")));
        show("lbFechaNac", ingresoText(QStringLiteral("FechaNac")));
    }

protected:
    ClinicalDataModule* createDataModule() override { return new TdmDentalForms(this); }

    // The admission's values are in: the date and hour of now where they left none
    // (an empty hour box reads as midnight), the admission's companion where none came.
    void memberDefaults() override
    {
        const QDateTime now = naive::now();
        QWidget* fecha = FormControls::control(this, QStringLiteral("FechaEntRIOdonto"));
        if (!FormControls::dateValue(fecha).isValid())
            FormControls::setValue(fecha, naive::dateTime(now.date()));
        auto* hora = static_cast<TimeEdit*>(FormControls::control(this, QStringLiteral("HoraRIOdonto")));
        if (hora->isNull() || hora->Time() == QTime(0, 0))
            FormControls::setValue(hora, QTime(now.time().hour(), now.time().minute()));
        QWidget* acompanante = FormControls::control(this, kCompanion);
        if (FormControls::valueText(acompanante).trimmed().isEmpty())
            FormControls::setValue(acompanante, ingresoText(QStringLiteral("Acompanante")));
    }

private:
    void show(const char* AName, const QString& AText) { FormControls::setValue(FormControls::control(this, QLatin1String(AName)), AText); }
};

} // namespace

TfrmBase* newTfrmDentalFormsFluo(QObject* AOwner) { return new TfrmDentalFormsFluo(AOwner); }
