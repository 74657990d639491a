#include "health/patientadmission/frmPatientAdmissionTrigUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "health/common/HealthChecks.h"
#include "health/common/AgeMath.h"
#include "health/formengine/AnswerRules.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/SaveChecks.h"
#include "health/formengine/scales/Glasgow.h"
#include "health/formengine/scales/Scales.h"
#include "health/formengine/scales/TriageScales.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/PatientAdmissionRights.h"
#include "health/patientadmission/StayOrderForm.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

#include <cmath>
#include <iterator>

using namespace PatientAdmissionRights;

TfrmBase* newTfrmPatientAdmissionTrig(QObject* AOwner) { return new TfrmPatientAdmissionTrig(AOwner); }

namespace {

using K = LayoutKind;

const char* const kTrigSiNo = "Si=S|No=N";

const LayoutRow kTrigLayout[] = {
    {K::Page, "tsBasicos", " Atención Triage "},
    {K::Group, "gbTriage", nullptr},
    {K::Date, "FechaTriage", "Fecha del Triage * :", nullptr, 2},
    {K::Time, "FechaTriageHora", nullptr, nullptr, 2},
    {K::Memo, "MotivoTriage", "Motivo del Triage :", nullptr, 2},
    {K::Memo, "AntecedentesRel", "Antecedentes Relevantes :", nullptr, 3},
    {K::Memo, "ConductaTomada", "Conducta Tomada :", nullptr, 2},
    {K::Memo, "Motivo", "Motivo del Ingreso :", nullptr, 2},
    {K::Memo, "Observacion", "Observación General :", nullptr, 2},
    {K::Group, "gbSignos", " Signos Vitales "},
    {K::Check, "chSinSignos", "El paciente no presenta Signos Vitales", nullptr, 1},
    {K::Number, "Peso", "Peso (Kg) * :", nullptr, 6, 80},
    {K::Number, "Talla", "Talla (cms)  * :", nullptr, 6, 80},
    {K::Number, "IMC", "IMC (kg/m2) :", nullptr, 6, 80, nullptr, 0, true},
    {K::Number, "Temperatura", "Temperatura * :", nullptr, 6, 80},
    {K::Number, "FrecuenciaCard", "Frecuencia Cardiaca * :", nullptr, 6, 80},
    {K::Number, "FrecuenciaResp", "Frecuencia Respiratoria * :", nullptr, 6, 80},
    {K::Number, "PresionArtS", "Presión Arterial Sistole * :", nullptr, 6, 80},
    {K::Number, "PresionArtD", "Presión Arterial Diástole * :", nullptr, 6, 80},
    {K::Number, "SaturacionOxi", "Saturación de Oxígeno * :", nullptr, 6, 80},
    {K::Choice, "SintoResp", "Pacientes con Síntomas Respiratorios :", kTrigSiNo, 1, 0, nullptr, 2},
    {K::Choice, "PulsoTriage", "Pulso", "Regular=R|Irregular=I", 2, 0, nullptr, 2},
    {K::Group, "gbPrioridad", nullptr},
    {K::Choice, "PrioridadTriage", " Prioridad * : ", nullptr, 2, 0, nullptr, 5},
    {K::Group, "gbDolor", nullptr},
    {K::Choice, "ManifDolor", "Manifiesta Dolor :", kTrigSiNo, 2, 0, nullptr, 2},
    {K::List, "PuntajeEVA", "Puntaje EVA :", "1=1|2=2|3=3|4=4|5=5|6=6|7=7|8=8|9=9|10=10", 2, 80},
    {K::Label, "ValoracionEva", nullptr, nullptr, 1},
    {K::Choice, "AlterConc", "Alteración de Conciencia :", kTrigSiNo, 2, 0, nullptr, 2},
    {K::Group, "gbProfesional", nullptr},
    {K::Lookup, "dbprofesionalId", "Profesional sugerido:", nullptr, 0, 120},
    {K::Label, "lbProfesional", nullptr},

    {K::Page, "tsAdicional", "Covid-19"},
    {K::Group, "gbAntecedentesCovid", "Antecedentes Clínicos y de Hospitalización"},
    {K::Choice, "SignosIng",
     "Signos y síntomas al ingreso y días previos: ¿está consumiendo medicamentos antinflamatorios o acetaminofén ? :",
     kTrigSiNo, 1, 0, nullptr, 2},
    {K::Choice, "FiebrCuant", "Fiebre Cuantificada :", kTrigSiNo, 1, 0, nullptr, 2},
    {K::Choice, "Tos", "Tos :", kTrigSiNo, 1, 0, nullptr, 2},
    {K::Choice, "DificResp", "Dificultad Respiratoria :", kTrigSiNo, 1, 0, nullptr, 2},
    {K::Choice, "Taquipnea", "Taquipnea :", kTrigSiNo, 1, 0, nullptr, 2},
    {K::Choice, "Escalofrios", "Escalofríos :", kTrigSiNo, 1, 0, nullptr, 2},
    {K::Choice, "DolToracico", "Dolor Torácico :", kTrigSiNo, 1, 0, nullptr, 2},
    {K::Choice, "Mialgia", "Mialgia :", kTrigSiNo, 1, 0, nullptr, 2},
    {K::Choice, "MalestGral", "Malestar General :", kTrigSiNo, 1, 0, nullptr, 2},
    {K::Choice, "DolorGarg", "Dolor de Garganta :", kTrigSiNo, 1, 0, nullptr, 2},
    {K::Choice, "Cefalea", "Cefalea :", kTrigSiNo, 1, 0, nullptr, 2},
    {K::Date, "FechaCons1", "Consulta :", nullptr, 1},
    {K::Text, "IPS1", "Institución de salud :", nullptr, 1},
    {K::Date, "FechaCons2", "Consulta :", nullptr, 1},
    {K::Text, "IPS2", "Institución de salud :", nullptr, 1},
    {K::Group, "gbPreguntasCovid", "Preguntas Generales"},
    {K::Choice, "Desplaz14dias", "Desplazamiento en los últimos 14 días :", kTrigSiNo, 1, 0, nullptr, 2},
    {K::Text, "Pais1", "País :", nullptr, 1, 0, nullptr, 0, true},
    {K::Text, "Ciudad1", "Ciudad :", nullptr, 1, 0, nullptr, 0, true},
    {K::Text, "Desde1", "Desde :", nullptr, 1, 0, nullptr, 0, true},
    {K::Text, "Hasta1", "Hasta :", nullptr, 1, 0, nullptr, 0, true},
    {K::Text, "Pais2", "País :", nullptr, 1, 0, nullptr, 0, true},
    {K::Text, "Ciudad2", "Ciudad :", nullptr, 1, 0, nullptr, 0, true},
    {K::Text, "Desde2", "Desde :", nullptr, 1, 0, nullptr, 0, true},
    {K::Text, "Hasta2", "Hasta :", nullptr, 1, 0, nullptr, 0, true},
    {K::Text, "Pais3", "País :", nullptr, 1, 0, nullptr, 0, true},
    {K::Text, "Ciudad3", "Ciudad :", nullptr, 1, 0, nullptr, 0, true},
    {K::Text, "Desde3", "Desde :", nullptr, 1, 0, nullptr, 0, true},
    {K::Text, "Hasta3", "Hasta :", nullptr, 1, 0, nullptr, 0, true},
    {K::Choice, "ContactCerc",
     "¿ Tuvo contacto cercano con un caso confirmado o probable de infección por covid-19 ? :", kTrigSiNo, 1, 0, nullptr,
     2},
    {K::Text, "LugarContact", "Lugar :", nullptr, 1, 0, nullptr, 0, true},

    {K::Page, "tbEscala", "Escala Glasgow"},
    {K::Group, "gbGlasgow", nullptr},
    {K::Choice, "AperturaOcular", "Apertura Ocular :", nullptr, 1},
    {K::Choice, "RespuestaVerbal", "Respuesta Verbal :", nullptr, 1},
    {K::Choice, "RespuestaMotriz", "Respuesta Motriz :", nullptr, 1},
    {K::Label, "Glasgow", "Puntaje Glasgow :", nullptr, 1, 0, "0"},
};

#define TRIG_VIAJE "Pais1,Pais2,Pais3,Ciudad1,Ciudad2,Ciudad3,Desde1,Desde2,Desde3,Hasta1,Hasta2,Hasta3"
#define TRIG_SINTOMAS "SignosIng,FiebrCuant,Tos,DificResp,Taquipnea,Escalofrios,DolToracico,Mialgia,MalestGral,DolorGarg,Cefalea"

const AnswerRule kTrigRules[] = {
    {"ManifDolor", "S", RuleEffect::Show, "PuntajeEVA"},
    {"ManifDolor", "!S", RuleEffect::Clear, "PuntajeEVA"},
    {"AlterConc", "S", RuleEffect::Show, "tbEscala"},
    {"SintoResp", "S", RuleEffect::Show, "tsAdicional"},
    {"SintoResp", "!S", RuleEffect::Clear,
     TRIG_VIAJE ",LugarContact,FechaCons1,FechaCons2,IPS1,IPS2,Desplaz14dias,ContactCerc," TRIG_SINTOMAS},
    {"Desplaz14dias", "S", RuleEffect::Enable, TRIG_VIAJE},
    {"Desplaz14dias", "!S", RuleEffect::Clear, TRIG_VIAJE},
    {"ContactCerc", "S", RuleEffect::Enable, "LugarContact"},
    {"ContactCerc", "!S", RuleEffect::Clear, "LugarContact"},
    {"chSinSignos", "SI", RuleEffect::Disable,
     "Peso,Talla,Temperatura,FrecuenciaCard,FrecuenciaResp,SintoResp,PresionArtS,PresionArtD,PulsoTriage,"
     "PrioridadTriage,SaturacionOxi"},
};

#undef TRIG_VIAJE
#undef TRIG_SINTOMAS

using C = SaveCheck;

const SaveCheck kTrigChecks[] = {
    {.kind = C::Rule, .control = "FechaTriage", .rule = "fecha"},
    {.kind = C::NotNegative, .control = "Peso", .message = "El valor especificado para PESO no es un valor válido", .when = "signos"},
    {.kind = C::Rule, .control = "Peso", .message = "No se ha especificado un valor para el PESO del paciente", .when = "signos",
     .rule = "sinPeso"},
    {.kind = C::NotNegative, .control = "Talla", .message = "El valor especificado para TALLA no es un valor válido",
     .when = "signos"},
    {.kind = C::Rule, .control = "Talla", .message = "No se ha especificado un valor para la TALLA del paciente",
     .when = "signos", .rule = "sinTalla"},
    {.kind = C::NotNegative, .control = "Temperatura", .message = "El valor especificado para TEMPERATURA no es un valor válido",
     .when = "signos"},
    {.kind = C::Rule, .control = "Temperatura", .message = "No se ha especificado un valor para la TEMPERATURA del paciente",
     .when = "signos", .rule = "sinTemperatura"},
    {.kind = C::Positive, .control = "FrecuenciaCard", .message = "No se ha especificado un valor para la Frecuencia Cardiaca",
     .when = "signos"},
    {.kind = C::Positive, .control = "FrecuenciaResp", .message = "No se ha especificado un valor para la Frecuencia Respiratoria",
     .when = "signos"},
    {.kind = C::Positive, .control = "SaturacionOxi", .message = "No se ha especificado un valor para la Saturación de Oxígeno",
     .when = "signos"},
    {.kind = C::Required, .control = "SintoResp", .message = "No se ha especificado si presenta sintomas respiratorios",
     .when = "signos"},
    {.kind = C::Positive, .control = "PresionArtS", .message = "No se ha especificado un valor para la Presión Arterial (Sístole)",
     .when = "adulto"},
    {.kind = C::Positive, .control = "PresionArtD",
     .message = "No se ha especificado un valor para la Presión Arterial (Diástole)", .when = "adulto"},
    {.kind = C::Required, .control = "PulsoTriage", .message = "No se ha especificado un valor para el pulso (Regular / Irregular)",
     .when = "signos"},
    {.kind = C::Required, .control = "PrioridadTriage", .message = "No se ha especificado la Prioridad asignada a la atención",
     .when = "signos"},
    {.kind = C::Required, .control = "Desplaz14dias", .message = "No se ha indagado por Desplazamiento en los últimos 14 días ",
     .when = "covid"},
    {.kind = C::Rule, .control = "Pais1",
     .message = "Si Marca SI en Desplazamiento en los últimos 14 días, Debe especificar datos de desplazamientos ",
     .when = "viaje", .rule = "sinPais"},
    {.kind = C::Rule, .control = "Ciudad1", .when = "viaje", .rule = "sinCiudad"},
    {.kind = C::Required, .control = "ContactCerc",
     .message = "No se ha indagado la pregunta ¿ Tuvo contacto cercano con un caso confirmado o probable de infección por "
                "covid-19 ? ",
     .when = "covid"},
    {.kind = C::Required, .control = "LugarContact",
     .message = "No se ha especificado el lugar donde tuvo contacto cercano con un caso confirmado o probable de infección "
                "por covid-19 ",
     .when = "contacto"},
    {.kind = C::Required, .control = "SignosIng",
     .message = "No se ha indagado Signos y síntomas al ingreso y días previos: ¿está consumiendo medicamentos "
                "antinflamatorios o acetaminofén ?",
     .when = "covid"},
    {.kind = C::Required, .control = "FiebrCuant", .message = "No se ha indagado Fiebre Cuantificada ", .when = "covid"},
    {.kind = C::Required, .control = "Tos", .message = "No se ha indagado Tos ", .when = "covid"},
    {.kind = C::Required, .control = "DificResp", .message = "No se ha indagado Dificultad Respiratoria", .when = "covid"},
    {.kind = C::Required, .control = "Taquipnea", .message = "No se ha indagado Taquipnea", .when = "covid"},
    {.kind = C::Required, .control = "Escalofrios", .message = "No se ha indagado Escalofríos ", .when = "covid"},
    {.kind = C::Required, .control = "DolToracico", .message = "No se ha indagado Dolor Torácico ", .when = "covid"},
    {.kind = C::Required, .control = "Mialgia", .message = "No se ha indagado Mialgia", .when = "covid"},
    {.kind = C::Required, .control = "MalestGral", .message = "No se ha indagado Malestar General ", .when = "covid"},
    {.kind = C::Required, .control = "DolorGarg", .message = "No se ha indagado Dolor de Garganta ", .when = "covid"},
    {.kind = C::Required, .control = "Cefalea", .message = "No se ha indagado Cefalea ", .when = "covid"},
    {C::FieldRules},
};

const CareEventSpec kTriageSpec{
    .className = QStringLiteral("TfrmPatientAdmissionTrig"),
    .caption = QStringLiteral("Atención Triage"),
    .library = kPrograma,
    .defaultFormId = 9,
    .openMethod = QStringLiteral("getParamsFormTriage"),
    .openParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::FormId)},
    .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                    careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                    careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                    careTable(QStringLiteral("CamposForm"), QStringLiteral("tbCampos")),
                    careServerTime(QStringLiteral("FechaSys"))},
    .loadMethod = QStringLiteral("getNovedadDataForm"),
    .saveMethod = QStringLiteral("guardarNovedadTriage"),
    .saveParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::Operacion),
                   careParam(CareParam::FormId), careParam(CareParam::DatosForm), careMember(QStringLiteral("ProfesionalId"))},
    .printMethod = QStringLiteral("getNovedadImpr"),
    .printResults = {careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa"))},
    .reportCode = QStringLiteral("PATIENTADMISSIONTRIG"),
    .reportDataSets = careRecordReportData(),
    .lockNoun = QStringLiteral("La Atencion Triage"),
    .ownershipMessage = QStringLiteral("No se puede Modificar Triage Registrado por otro Profesional"),
    .forceViewWhenClosed = false,
    .editRule = CareEditRule::OpenAdmission,
    .hideEditWhenLocked = false,
    .rights = {{.option = Opcion::DSG, .actions = {QStringLiteral("acDiseno")}},
               {.option = Opcion::TRG, .actions = {QStringLiteral("acEditar")}},
               {.option = Opcion::ACT}},
    .checks = kTrigChecks,
    .prefill = {},
    .historyBar = false,
    .attentionTime = false,
    .registroPage = false,
    .patientHeader = false,
    .focusControl = QStringLiteral("FechaTriage"),
    .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir")},
};

const char* const kTrigGlasgow[] = {"AperturaOcular", "RespuestaVerbal", "RespuestaMotriz"};

} // namespace

TfrmPatientAdmissionTrig::TfrmPatientAdmissionTrig(QObject* AOwner) : CareEventForm(kTriageSpec, AOwner)
{
    buildPages(RecordLayout(kTrigLayout));
    hourBesideDate(ctl("FechaTriage"), ctl("FechaTriageHora"));
    tsBasicos = findChild<TabSheet*>(QStringLiteral("tsBasicos"));
    tsAdicional = findChild<TabSheet*>(QStringLiteral("tsAdicional"));
    tbEscala = findChild<TabSheet*>(QStringLiteral("tbEscala"));
    dbprofesionalId = findChild<LookupComboBox*>(QStringLiteral("dbprofesionalId"));
    lbProfesional = findChild<Label*>(QStringLiteral("lbProfesional"));
    ValoracionEva = findChild<Label*>(QStringLiteral("ValoracionEva"));
    acEditar->setText(QStringLiteral("Modificar Triage"));
    acImprimir->setText(QStringLiteral("Imprimir Triage"));

    // The admission's reason and remarks are shown, not typed.
    for (const char* name : {"Motivo", "Observacion"})
        if (auto* memo = qobject_cast<Memo*>(ctl(name)))
            memo->setReadOnly(true);

    // The priority levels and their colour legend under them.
    auto* prioridad = qobject_cast<TCheckGroup*>(ctl("PrioridadTriage"));
    prioridad->setItems(TriageScales::priorityItems());
    prioridad->Loaded();
    if (auto* form = qobject_cast<QFormLayout*>(ctl("gbPrioridad")->layout())) {
        auto* leyenda = new QWidget(ctl("gbPrioridad"));
        leyenda->setObjectName(QStringLiteral("pnLeyenda"));
        auto* row = new QHBoxLayout(leyenda);
        row->setContentsMargins(0, 0, 0, 0);
        int level = 0;
        for (const TriageScales::Priority& p : TriageScales::priorities()) {
            auto* label = new QLabel(QString::fromUtf8(p.legend), leyenda);
            label->setObjectName(QStringLiteral("lbPrioridad") + QString::number(++level));
            label->setToolTip(QString::fromUtf8(p.colour));
            label->setAlignment(Qt::AlignCenter);
            label->setStyleSheet(QStringLiteral("background-color: %1; color: white; padding: 2px;")
                                     .arg(QColor(QRgb(p.rgb)).name()));
            row->addWidget(label, 1);
        }
        form->addRow(leyenda);
    }

    for (const char* name : {"Peso", "Talla"})
        FormControls::onChange(ctl(name), this, [this] { PesoPropertiesChange(); });
    for (const char* name : kTrigGlasgow)
        FormControls::onChange(ctl(name), this, [this] { GlasgowClick(); });
    FormControls::onChange(ctl("PuntajeEVA"), this, [this] { PuntajeEVAPropertiesChange(); });
    // The rating goes whatever the answer; the rules show or hide the score.
    FormControls::onChange(ctl("ManifDolor"), this, [this] {
        ValoracionEva->setText(QString());
        ValoracionEva->setStyleSheet(QString());
        ValoracionEva->setVisible(false);
    });
    FRules = new AnswerRules(this, kTrigRules);

    dbprofesionalId->OnValidate = [this](QVariant& value, QString& text, bool& error) {
        if (DataEditor::insideClosing(this))
            return;
        text = dbprofesionalIdValidate(value.toString());
        error = !text.isEmpty();
    };
    // A code refused on leaving the box is looked up again when the triage is saved.
    markCodeBox(*dbprofesionalId);
}

TfrmPatientAdmissionTrig::~TfrmPatientAdmissionTrig() = default;

QWidget* TfrmPatientAdmissionTrig::ctl(const char* AName) const
{
    return FormControls::control(const_cast<TfrmPatientAdmissionTrig*>(this), QString::fromLatin1(AName));
}

QString TfrmPatientAdmissionTrig::value(const char* AName) const
{
    return FormControls::valueText(ctl(AName));
}

ClinicalDataModule* TfrmPatientAdmissionTrig::createDataModule()
{
    return new TdmPatientAdmission(this);
}

void TfrmPatientAdmissionTrig::setIniParams()
{
    CareEventForm::setIniParams();
    limpiarProfesional();
    pcAtencion->setCurrentWidget(tsBasicos);
    tsAdicional->setTabVisible(false);
    tbEscala->setTabVisible(false);
    for (QWidget* w : {ctl("PuntajeEVA"), static_cast<QWidget*>(ValoracionEva)}) {
        w->hide();
        if (QLabel* label = FormControls::labelOf(w))
            label->hide();
    }
}

void TfrmPatientAdmissionTrig::memberRights()
{
    // The triage is modified while the admission is open and has no consultation yet.
    acEditar->setUpdateHandler([this](Action& a) {
        a.setEnabled(a.hasExecuteHandler() && dmLocal && ingresoText(QStringLiteral("Estado")) == QLatin1String("AC")
                     && FormHelpers::fieldInt(dataset(QStringLiteral("tbIngreso")), QStringLiteral("ConsultaId")) == 0);
    });
}

void TfrmPatientAdmissionTrig::beforeOpeningCall()
{
    FFindHosp->BuscarPersonal(dbprofesionalId);
}

void TfrmPatientAdmissionTrig::afterOpeningCall()
{
    TClientDataSet* ingreso = dataset(QStringLiteral("tbIngreso"));
    TField* nac = ingreso->Active() && !ingreso->IsEmpty() ? ingreso->FindField(QStringLiteral("FechaNac")) : nullptr;
    TField* ent = ingreso->Active() && !ingreso->IsEmpty() ? ingreso->FindField(QStringLiteral("FechaEnt")) : nullptr;
    // Without a birth date (a patient brought in not yet identified) the adult's items are
    // offered, not a baby's.
    constexpr int kEdadSinFecha = 18;
    FEdad = nac && ent && !nac->IsNull() && !ent->IsNull() ? AgeMath::calendarYears(nac->AsDateTime(), ent->AsDateTime())
                                                          : kEdadSinFecha;
    CargaParamGlsw();
}

void TfrmPatientAdmissionTrig::CargaParamGlsw()
{
    for (size_t i = 0; i < std::size(kTrigGlasgow); ++i) {
        auto* group = qobject_cast<TCheckGroup*>(ctl(kTrigGlasgow[i]));
        group->setItems(Glasgow::itemLines(Glasgow::items(Glasgow::Group(i), FEdad)));
        group->Loaded();
    }
}

void TfrmPatientAdmissionTrig::CrearRegistroNuevo()
{
    CareEventForm::CrearRegistroNuevo();
    const QDateTime sys = fechaSys();
    FormControls::setValue(ctl("FechaTriage"), sys.isValid() ? QVariant(sys) : QVariant());
    FormControls::setValue(ctl("FechaTriageHora"), sys.isValid() ? QVariant(sys.time()) : QVariant());
    limpiarProfesional();
}

void TfrmPatientAdmissionTrig::CargarDatosForm()
{
    {
        auto hold = FRules->holdForLoad();
        CareEventForm::CargarDatosForm();
    }
    // The suggested professional is not kept with the triage.
    limpiarProfesional();
}

void TfrmPatientAdmissionTrig::MostrarDatosForm()
{
    CareEventForm::MostrarDatosForm();
    FormControls::setValue(ctl("Motivo"), ingresoText(QStringLiteral("Motivo")));
    FormControls::setValue(ctl("Observacion"), ingresoText(QStringLiteral("Observacion")));
}

void TfrmPatientAdmissionTrig::limpiarProfesional()
{
    FProfesionalId = 0;
    dbprofesionalId->setText(QString());
    lbProfesional->setText(QString());
}

// ---------------------------------------------------------------- calculators

void TfrmPatientAdmissionTrig::PesoPropertiesChange()
{
    double peso = 0;
    double talla = 0;
    const bool read = FormControls::numberValue(ctl("Peso"), peso) && FormControls::numberValue(ctl("Talla"), talla);
    FormControls::setValue(ctl("IMC"), read ? Scales::bodyMassIndex(peso, talla) : 0.0);
}

void TfrmPatientAdmissionTrig::GlasgowClick()
{
    const int score = Glasgow::score(value("AperturaOcular"), value("RespuestaVerbal"), value("RespuestaMotriz"));
    FormControls::setValue(ctl("Glasgow"), QString::number(score));
}

void TfrmPatientAdmissionTrig::PuntajeEVAPropertiesChange()
{
    bool ok = false;
    const int score = value("PuntajeEVA").toInt(&ok);
    const std::optional<TriageScales::PainRating> rating = ok ? TriageScales::painRating(score) : std::nullopt;
    if (!rating)
        return;
    ValoracionEva->setText(rating->text);
    ValoracionEva->setStyleSheet(QStringLiteral("background-color: %1; color: white; padding: 2px;").arg(rating->colour.name()));
    ValoracionEva->setVisible(value("ManifDolor") == QLatin1String("S"));
}

QString TfrmPatientAdmissionTrig::dbprofesionalIdValidate(const QString& ACodigo)
{
    FProfesionalId = 0;
    lbProfesional->setText(QString());
    if (!dmLocal)
        return QString();
    CodeCheck check = professionalCheck(dbprofesionalId->objectName(),
                                        QStringLiteral("El Código de Usuario especificado no es un código de usuario válido"));
    check.cls = spec().serverClass;
    check.labelObject = lbProfesional->objectName();
    check.labelField = QStringLiteral("NombreUsr");
    check.after = [this](TClientDataSet& reply, DataEditor&) {
        FProfesionalId = FormHelpers::fieldInt(&reply, QStringLiteral("UsuarioId"));
    };
    CodeCheckEnv env;
    env.conn = dmLocal->svrCont;
    env.dataset = [this](const QString& AName) { return dataset(AName); };
    env.form = this;
    // An empty box (or one of spaces only) is no suggested professional: nothing to look up.
    return runCodeCheck(check, env, *dbprofesionalId, ACodigo.trimmed().isEmpty() ? QString() : ACodigo);
}

// ---------------------------------------------------------------- saving

void TfrmPatientAdmissionTrig::saveCheckConditions(SaveChecks& AChecks)
{
    const bool signos = value("chSinSignos") != QLatin1String("SI");
    const bool covid = value("SintoResp") == QLatin1String("S");
    const int edadAA = FormHelpers::fieldInt(dataset(QStringLiteral("tbIngreso")), QStringLiteral("EdadAA"));
    auto wholeZero = [this](const char* name) {
        return [this, name] {
            double v = 0;
            FormControls::numberValue(ctl(name), v);
            return std::trunc(v) == 0;
        };
    };
    AChecks.when("signos", signos)
        .when("adulto", signos && edadAA > 14)
        .when("covid", covid)
        .when("viaje", covid && value("Desplaz14dias") == QLatin1String("S"))
        .when("contacto", covid && value("ContactCerc") == QLatin1String("S"))
        .rule("sinPeso", wholeZero("Peso"))
        .rule("sinTalla", wholeZero("Talla"))
        .rule("sinTemperatura", wholeZero("Temperatura"))
        .ruleText("fecha",
                  [this]() -> QString {
                      // The triage's moment: the date's day with the hour's time.
                      auto* dia = qobject_cast<DateEdit*>(ctl("FechaTriage"));
                      auto* hora = qobject_cast<TimeEdit*>(ctl("FechaTriageHora"));
                      if (!dia->Date().isValid())
                          return QStringLiteral("No se ha especificado la Fecha del Triage");
                      const QDateTime fecha(dia->Date().date(), hora->Time().isValid() ? hora->Time() : QTime(0, 0));
                      dia->setDate(fecha);
                      TClientDataSet* ingreso = dataset(QStringLiteral("tbIngreso"));
                      TField* entrada = ingreso->Active() && !ingreso->IsEmpty() ? ingreso->FindField(QStringLiteral("HoraEnt"))
                                                                                   : nullptr;
                      if (entrada && !entrada->IsNull() && fecha < entrada->AsDateTime())
                          return QStringLiteral("La fecha del Triage no puede ser menor a la fecha del Ingreso");
                      const QDateTime sys = fechaSys();
                      if (sys.isValid() && fecha > sys.addSecs(12 * 3600))
                          return QStringLiteral("La fecha del Triage no puede ser mayor a la fecha actual");
                      return QString();
                  })
        .rule("sinPais",
              [this] { return value("Pais1").isEmpty() && value("Pais2").isEmpty() && value("Pais3").isEmpty(); })
        .ruleText("sinCiudad", [this]() -> QString {
            // Each travel row with a country names its city; the empty city takes the focus.
            for (int i = 1; i <= 3; ++i) {
                const QByteArray pais = "Pais" + QByteArray::number(i);
                const QByteArray ciudad = "Ciudad" + QByteArray::number(i);
                if (!value(pais.constData()).isEmpty() && value(ciudad.constData()).isEmpty())
                    RaiseException(ctl(ciudad.constData()), QStringLiteral("Debe especificar la ciudad"));
            }
            return QString();
        })
        .fieldRules(dataset(QStringLiteral("tbCampos")));
}

QVariant TfrmPatientAdmissionTrig::memberValue(const QString& AName) const
{
    if (AName == QLatin1String("ProfesionalId"))
        return FProfesionalId;
    return CareEventForm::memberValue(AName);
}
