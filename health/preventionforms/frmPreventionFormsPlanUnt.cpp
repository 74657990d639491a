#include "health/preventionforms/frmPreventionFormsPlanUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "health/formengine/AnswerRules.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/HistoryRows.h"
#include "health/formengine/RecordCalculators.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/SaveChecks.h"
#include "health/preventionforms/PreventionFormsForms.h"
#include "health/preventionforms/common/FamilyPlanningRules.h"
#include "health/preventionforms/common/PreventionCodes.h"
#include "health/preventionforms/common/PreventionVisitRows.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"

#include <QToolButton>

#include <vector>

namespace {
// The module's sources share one unit in a batch build: this file's names stay in `pla`.
namespace pla {

using K = LayoutKind;

// The methods of both method lists: 1 to 15 are supplied, 16 and above say none is.
const char* const kMetodos =
    "1- Dispositivo Intrauterino=1|2- Dispositivo Intrauterino y Barrera=2|3- Implante Subdérmico=3|"
    "4- Implante Subdérmico y Barrera=4|5- Oral=5|6- Oral y Barrera=6|7- Inyectable Mensual=7|"
    "8- Inyectable Mensual y Barrera=8|9- Inyectable  Trimestral=9|10- Inyectable Trimestral y Barrera=10|"
    "11- Emergencia=11|12- Emergencia y Barrera=12|13- Esterilización=13|14- Esterilización y Barrera=14|15- Barrera=15|"
    "16- No se suministra por una tradición=16|17- No se suministra por una condición de Salud=17|"
    "18- No se suministra por negación de la usuaria=18|20- No se suministra por otras razones=20|"
    "21- Registro no Evaluado=21";

const LayoutRow kDatos[] = {
    {K::Page, "tsBasicos", "1. Datos Básicos "},
    {K::Memo, "MotivoConsulta", "Motivo de la Consulta * :", nullptr, 2},
    {K::Memo, "EnfermedadActual", "Enfermedad Actual :", nullptr, 2},
    {K::Date, "PrimeraVezPlanifica", "Fecha consulta de primera vez :", nullptr, 3, 120, nullptr, 0, true},
    {K::Group, "gbPersonal", " Información Personal "},
    {K::Lookup, "Ocupacion", "Ocupación * :", nullptr, 3, 100},
    {K::Label, "NombreOcupacion", nullptr, nullptr, 3},
    {K::List, "PertenenciaEtnica", "Pertenencia Étnica * :", ChronicCodes::kPertenenciaEtnica, 3},
    {K::List, "EstadoCivil", "Estado Civil * :", ChronicCodes::kEstadoCivil, 3},
    {K::UpperText, "Procedencia", "Procedencia * :", nullptr, 3},
    {K::List, "NivelSocioeconomico", "Nivel Socioeconómico * :", ChronicCodes::kNivelSocioeconomico, 3},
    {K::List, "NivelEducativo", "Nivel Educativo * :", ChronicCodes::kNivelEducativo, 3},
};

const LayoutRow kPersonales[] = {
    {K::Page, "tsPersonales", "3. Antecedentes Personales"},
    {K::Group, "gbMestrual", " Ciclo Mestrual "},
    {K::Number, "Menarquia", "Menarquía :", nullptr, 3, 60},
    {K::Date, "FUR", "F.U.R. :", nullptr, 3, 120},
    {K::Text, "CicloMestrual", "Ciclos :", nullptr, 3},
    {K::Group, "gbGestacion", " Gestaciones "},
    {K::Number, "PartosNormal", "Partos Normales :", nullptr, 3, 60},
    {K::Number, "Cesarias", "Cesáreas :", nullptr, 3, 60},
    {K::Number, "Abortos", "Abortos :", nullptr, 3, 60},
    {K::Number, "Ectopicos", "Ectópico :", nullptr, 3, 60},
    {K::Number, "PartosMuertos", "Muertos :", nullptr, 3, 60},
    {K::Number, "Mortinatos", "Mortinatos :", nullptr, 3, 60},
    {K::Number, "Gestaciones", "Gestaciones :", nullptr, 3, 60, nullptr, 0, true},
    {K::Number, "PartosVivos", "Vivos :", nullptr, 3, 60, nullptr, 0, true},
    {K::Number, "PrimeraGestacion", "Primera Gestación :", nullptr, 3, 60},
    {K::Date, "FUP", "F.U.P. :", nullptr, 3, 120},
    {K::Group, "gbSexual", " Salud Sexual "},
    {K::Choice, "AutoExamenSeno", "AutoExamen de Seno :", PreventionCodes::kSiNo, 3, 0, nullptr, 2},
    {K::Text, "ObsAutoExamenSeno", "Observación :", nullptr, 3},
    {K::Choice, "AutoExamenTesticular", "AutoExamen Testículos :", PreventionCodes::kSiNo, 3, 0, nullptr, 2},
    {K::Text, "ObsAutoExamenTesticular", "Observación :", nullptr, 3},
    {K::Number, "CompanerosSexuales", "Compañ. sexuales :", nullptr, 3, 60},
    {K::Choice, "ActividadSexual", "Actividad Sexual :", PreventionCodes::kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "PlanificacionFamiliar", "Planificación Familiar :", PreventionCodes::kSiNo, 3, 0, nullptr, 2},
    {K::List, "MetodoPlanUsado", "Método Actual :", PreventionCodes::kMetodoActual, 1, 0, "N"},
    {K::Text, "TiempoUsoPlan", "Tiempo uso :", nullptr, 3},
    {K::Choice, "ConocimientosETS", "Conocimiento ETS :", PreventionCodes::kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "AntecedentesETS", "Antecedentes de ETS :", PreventionCodes::kSiNo, 3, 0, nullptr, 2},
    {K::Text, "AntecedenteETS", "Cúal (es) :", nullptr, 3},
    {K::Text, "CuandoETS", "Cuando :", nullptr, 3},
    {K::Choice, "UltimaCitologia", "CITOLOGIA :", PreventionCodes::kCitologia, 3, 0, nullptr, 4},
    {K::Date, "FechaUltCitologia", "Fecha :", nullptr, 3, 120},
    {K::Choice, "ResultadoCitologia", "Resultado :", PreventionCodes::kResultadoCitologia, 3, 0, "N", 2},
    {K::List, "infeccionets", "Infecciones de transmisión sexual :", "No=2|Si=1|No Evaluado=21", 1},
    {K::Group, "Personales", " Antecedentes Patológicos Personales "},
};

const LayoutRow kHabitos[] = {
    {K::Page, "tsHabitos", "4. Antecedentes y Hábitos Personales"},
    {K::Group, "gbHabitos", nullptr},
};

const LayoutRow kResto[] = {
    {K::Page, "tsExamen", "5. Exámen Físico"},
    {K::Group, "gbSignos", " Signos Vitales "},
    {K::Check, "SinSignos", "No Tomar Signos Vitales (Teleconsulta)", nullptr, 1},
    {K::Number, "Peso", "Peso (Kg) * :", nullptr, 6, 80},
    {K::Number, "Talla", "Talla (cms) * :", nullptr, 6, 80},
    {K::Number, "IMC", "IMC (kg/m2) :", nullptr, 6, 80, nullptr, 0, true},
    {K::Number, "Temperatura", "Temperatura * :", nullptr, 6, 80},
    {K::Number, "FrecuenciaCard", "Frecuencia Cardiaca :", nullptr, 6, 80},
    {K::Number, "FrecuenciaResp", "Frecuencia Respiratoria :", nullptr, 6, 80},
    {K::Number, "PresionArtS", "Presión Arterial Sístole :", nullptr, 6, 80},
    {K::Number, "PresionArtD", "Presión Arterial Diástole :", nullptr, 6, 80},
    {K::Group, "gbFisico", nullptr},

    {K::Page, "tsControl", "6. Control "},
    {K::Group, "gbMetodo", " Método Planificación "},
    {K::List, "MetodoPlanifica", "Método Actual :", kMetodos, 3, 0, "21"},
    {K::List, "MetodoPlanificaNuevo", "Cambio de Método :", kMetodos, 3, 0, "N"},
    {K::Date, "FechaSuministroMetodo", "Suministrado :", nullptr, 1, 120},
    {K::Check, "CrlUsoCorrectoMet", "Uso Correcto del Método", nullptr, 1},
    {K::Date, "FURControl", "FUR :", nullptr, 1, 120},
    {K::Memo, "ObsMetodoPlanifica", "Observación al Método :", nullptr, 1},
    {K::Memo, "EfectoAdversoPlanifica", "Efecto Adverso :", nullptr, 1},
    {K::Memo, "CuelloUterino", "Cuello Uterino :", nullptr, 1},
    {K::Group, "gbSintomas", " Síntomas "},
    {K::Check, "SintLeucorrea", "Leucorrea", nullptr, 1},
    {K::Check, "SintAcne", "Acné", nullptr, 1},
    {K::Check, "SintGalactorrea", "Galactorrea", nullptr, 1},
    {K::Check, "SintMastalgia", "Mastalgia", nullptr, 1},
    {K::Check, "SintVarices", "Várices", nullptr, 1},
    {K::Check, "SintEdema", "Edema", nullptr, 1},
    {K::Check, "SintAmenorrea", "Amenorrea", nullptr, 1},
    {K::Check, "SintDismenorrea", "Dismenorrea", nullptr, 1},
    {K::Check, "SintNauseas", "Nauseas", nullptr, 1},
    {K::Check, "SintManchas", "Manchas de Piel", nullptr, 1},
    {K::Check, "SintMareo", "Mareo", nullptr, 1},
    {K::Check, "SintCefalea", "Cefalea", nullptr, 1},
    {K::Group, "gbEgreso", nullptr},
    {K::Choice, "EgresoPlanificacion", "Egreso del Programa :", PreventionCodes::kSiNo, 1, 0, nullptr, 2},
    {K::Memo, "MetivoRetiroPlanifca", "Motivo del Retiro :", nullptr, 1, 0, nullptr, 0, true},
    {K::Date, "ProxControlPlan", "Próximo Control :", nullptr, 3, 120, nullptr, 0, true},
    {K::Group, "gbControles", nullptr},

    {K::Page, "tsPlan", "7. Plan de Acción Consulta"},
    {K::Group, "gbTemas", " Temas educativos desarrollados "},
    {K::UpperText, "Autoestima", "Autoestima y Cuidado :", nullptr, 3},
    {K::UpperText, "PrevencionMaltrato", "Prevención del Maltrato :", nullptr, 3},
    {K::UpperText, "VentajasDesventajasMet", "Ventajas y Desventajas del Método :", nullptr, 3},
    {K::UpperText, "RiesgoMetodo", "Riesgo del Método :", nullptr, 3},
    {K::UpperText, "PrevencionITS", "Prevención de ITS :", nullptr, 3},
    {K::UpperText, "SignosAlarma", "Signos de Alarma :", nullptr, 3},
    {K::Memo, "AnalisisRiesgo", "Analisis del Riesgo :", nullptr, 1},
    {K::Memo, "Intervenciones", "Notas y Recomendaciones :", nullptr, 1},

    {K::Page, "tsDiagnostico", "8. Diagnóstico "},
};

const std::vector<LayoutRow> kFilasPlan =
    joinRows({kDatos, VisitRows::kPaginaFamiliar, VisitRows::kAntecedentesFamiliares, VisitRows::kHistoriaFamiliar,
              kPersonales, VisitRows::kPatologicosPat, VisitRows::kCancerPersonal, VisitRows::kVacunasTexto, kHabitos,
              VisitRows::kMaltrato, kResto, HistoryRows::consultationDiagnoses(), VisitRows::kCierreDiagnostico});

// The adult's rows with this record's caption.
const LayoutChange kCambiosPlan[] = {
    {LayoutOp::Remove, "CancercervixFam"},
    {LayoutOp::Insert, "CancerUteroFam", {K::Check, "CancerCervixFam", "Cervix", nullptr, 3}},
    {LayoutOp::Change, "IntoxicacionesPat", {K::Check, nullptr, "Intoxicaciones"}},
};

const AnswerRule kReglasPlan[] = {
    {"ActividadSexual", "SI", RuleEffect::Enable, "CompanerosSexuales"},
    {"PlanificacionFamiliar", "SI", RuleEffect::Enable, "MetodoPlanUsado,TiempoUsoPlan"},
    {"PlanificacionFamiliar", "NO", RuleEffect::Clear, "MetodoPlanUsado,TiempoUsoPlan"},
    {"AntecedentesETS", "SI", RuleEffect::Enable, "CuandoETS,AntecedenteETS"},
    {"VictimaMaltrato", "SI", RuleEffect::Enable, "DescripcionMaltrato,ParentescoMaltratador"},
    {"VictimaMaltrato", "!SI", RuleEffect::Clear, "DescripcionMaltrato,ParentescoMaltratador"},
    {"EgresoPlanificacion", "NO", RuleEffect::Enable, "ProxControlPlan"},
    {"EgresoPlanificacion", "SI", RuleEffect::Enable, "MetivoRetiroPlanifca"},
};

const VisitSection kSeccionesPlan[] = {
    {"Familiares", "ValoradoAntFam", "EnferMentalesFam",
     "No se ha indicado si se ha realizado la Valoración de los Antecedentes Familiares"},
    {"Personales", "ValoradoAntPer", "ProblemasPielPat",
     "No se ha indicado si se ha realizado la Valoración de los  Antecedentes Patológicos Personales "},
};

const SaveCheck kChecksInicio[] = {
    {SaveCheck::Required, "MotivoConsulta", "No se ha especificado el motivo de la Consulta"},
};
const SaveCheck kChecksResto[] = {
    {.kind = SaveCheck::Rule, .control = "Familiares", .rule = "secciones"},
    {.kind = SaveCheck::Rule, .control = "Menarquia", .rule = "obstetricos"},
    {.kind = SaveCheck::Rule, .control = "FechaUltCitologia", .rule = "citologia"},
    {.kind = SaveCheck::Rule, .control = "MetodoPlanifica", .rule = "metodo"},
    {.kind = SaveCheck::Positive, .control = "Peso", .message = "No se ha especificado un valor para el PESO (en kgs)",
     .unlessYes = "SinSignos"},
    {.kind = SaveCheck::Positive, .control = "Talla", .message = "No se ha especificado un valor para la TALLA (en cms)",
     .unlessYes = "SinSignos"},
    {.kind = SaveCheck::Positive, .control = "Temperatura",
     .message = "No se ha especificado un valor para la TEMPERATURA (en c°)", .unlessYes = "SinSignos"},
    {SaveCheck::Required, "DiagnosticoPpal", "No se ha especificado el diagnóstico principal"},
    {SaveCheck::Required, "TipoDiagnostico", "No se ha especificado el tipo de diagnóstico principal"},
};
const std::vector<SaveCheck> kChecksPlan = joinChecks({kChecksInicio, patientAndFamilyChecks(), kChecksResto});

const CareEventSpec kPlan{
    .className = QStringLiteral("TfrmPreventionFormsPlan"),
    .caption = QStringLiteral("Planificación Familiar"),
    .library = QStringLiteral("PATIENTADMISSION.BPL"),
    .editLibrary = QStringLiteral("PREVENTIONFORMS.BPL"),
    .defaultFormId = 53,
    .openMethod = QStringLiteral("getParamsFormPyPPlan"),
    .openParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careMember(QStringLiteral("HistoriaId"))},
    .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                    careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                    careTable(QStringLiteral("HistoriaPyPCtl"), QStringLiteral("tbControl")),
                    careTable(QStringLiteral("ProgramaPyP"), QStringLiteral("tbPrograma")),
                    careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                    careRows(QStringLiteral("Zonas"), QStringLiteral("tbFisico")),
                    careRows(QStringLiteral("Habitos"), QStringLiteral("tbHabito")),
                    careCombo(QStringLiteral("CausaExt"), QStringLiteral("CausaExtConsulta"), QStringLiteral("CausaNombre"),
                              QStringLiteral("CausaCod")),
                    careCombo(QStringLiteral("Finalidad"), QStringLiteral("FinalidadConsulta"), QStringLiteral("ValorCar"),
                              QStringLiteral("Codigo")),
                    careServerTime(QStringLiteral("FechaSys"))},
    .loadMethod = QStringLiteral("getNovedadDataPyPPlan"),
    .loadMerges = {{QStringLiteral("Fisico"), QStringLiteral("tbFisico"), QStringLiteral("Codigo")},
                   {QStringLiteral("Habitos"), QStringLiteral("tbHabito"), QStringLiteral("Codigo")}},
    .saveMethod = QStringLiteral("guardarNovedadPyPPlan"),
    .saveParams = careRecordSaveParams({careDataSet(QStringLiteral("Fisico"), QStringLiteral("tbFisico")),
                                        careDataSet(QStringLiteral("Habitos"), QStringLiteral("tbHabito"))}),
    .printMethod = QStringLiteral("getDatosEmpresa"),
    .printResults = {careTable(QString(), QStringLiteral("tbEmpresa"))},
    .reportCode = QStringLiteral("PATIENTADMISSIONPLAN"),
    .reportDataSets = careRecordReportData({{QStringLiteral("Fisico"), QStringLiteral("tbFisico")},
                                            {QStringLiteral("Habitos"), QStringLiteral("tbHabito")}}),
    .lockNoun = QStringLiteral("La Planificación Familiar"),
    .ownershipMessage = QStringLiteral("No se puede Modificar Evolución Registrada por otro Profesional"),
    .actLiftsOwnership = false,
    .forceViewWhenClosed = false,
    .editRule = CareEditRule::Always,
    .hideEditWhenLocked = false,
    .notificationReminder = false,
    .clearDiagnosisLabel = false,
    .rights = careClinicalRights(false),
    .checks = kChecksPlan,
    .diagnoses = careDiagnoses(),
    .historyBar = false,
    .attentionTime = false,
    .focusControl = QStringLiteral("Ocupacion"),
    .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir")},
};

// Both grids start a row "SI"; the programme row is that of the event and item answered.
const PreventionVisitMember kMiembroPlan{.firstVisitControl = "PrimeraVezPlanifica",
                                         .sections = kSeccionesPlan,
                                         .habitStart = "SI",
                                         .programmeOfItem = true};

QWidget* control(QWidget* form, const char* name)
{
    return FormControls::control(form, FormControls::tableText(name));
}

double number(QWidget* form, const char* name)
{
    double v = 0;
    return FormControls::numberValue(control(form, name), v) ? v : 0.0;
}

} // namespace pla
} // namespace

TfrmBase* newTfrmPreventionFormsPlan(QObject* AOwner)
{
    return new TfrmPreventionFormsPlan(AOwner);
}

TfrmPreventionFormsPlan::TfrmPreventionFormsPlan(QObject* AOwner) : PreventionVisitForm(pla::kPlan, pla::kMiembroPlan, AOwner)
{
    buildPages(RecordLayout(pla::kFilasPlan, pla::kCambiosPlan));
    // The last period's date is kept with the record but not shown.
    for (const char* name : {"FUR", "lbFUR"})
        pla::control(this, name)->hide();
    addSectionMarks();
    buildVisitGrids("gbFisico", "gbHabitos", nullptr, "gbControles");
    RecordCalculators::bindBodyMassIndex(this);
    RecordCalculators::bindObstetricCounts(this);
    FormControls::onChange(pla::control(this, "UltimaCitologia"), this, [this] { applyCytology("UltimaCitologia"); });
    FRules = new AnswerRules(this, pla::kReglasPlan);
}

TfrmPreventionFormsPlan::~TfrmPreventionFormsPlan() = default;

void TfrmPreventionFormsPlan::readMemberParams(const StringList& AParams)
{
    PreventionVisitForm::readMemberParams(AParams);
    FHistoriaId = AParams.values(QStringLiteral("HistoriaId")).trimmed().toInt();
}

QVariant TfrmPreventionFormsPlan::memberValue(const QString& AName) const
{
    if (AName == QLatin1String("HistoriaId"))
        return FHistoriaId;
    return PreventionVisitForm::memberValue(AName);
}

void TfrmPreventionFormsPlan::addLoadParams(TTCPClient& ACall) const
{
    // The programme and the history as the admission row gives them, as texts.
    ACall.AddParam(QStringLiteral("ProgPyPId"), ingresoText(QStringLiteral("ProgPyPId")));
    ACall.AddParam(QStringLiteral("HistoriaId"), ingresoText(QStringLiteral("HistoriaId")));
}

void TfrmPreventionFormsPlan::MostrarDatosForm()
{
    PreventionVisitForm::MostrarDatosForm();
    const QString sexo = ingresoText(QStringLiteral("SexoMF"));
    const bool mujer = sexo == QLatin1String("F");
    const bool hombre = sexo == QLatin1String("M");
    // A woman's cycle, gestations and cytology; the totals stay worked out.
    for (const char* name : {"gbMestrual", "gbGestacion"})
        pla::control(this, name)->setEnabled(mujer);
    for (const char* name : {"UltimaCitologia", "FechaUltCitologia", "ResultadoCitologia", "CuelloUterino", "FURControl"})
        enableWithLabel(name, mujer);
    for (const char* name : {"AutoExamenTesticular", "ObsAutoExamenTesticular"})
        enableWithLabel(name, hombre);
    for (const char* name : {"CancerUtero", "CancerOvario", "CancerCervix"})
        enableWithLabel(name, mujer);
    enableWithLabel("CancerProstata", hombre);
    applyCytology("UltimaCitologia");
}

void TfrmPreventionFormsPlan::ValidarObstetricos()
{
    QWidget* menarquia = pla::control(this, "Menarquia");
    if (!menarquia->isEnabled())
        return;
    // An empty age (0) is not checked; a negative one is no age and is refused with the range.
    const double edadMenarquia = pla::number(this, "Menarquia");
    if (edadMenarquia != 0 && (edadMenarquia < 7 || edadMenarquia > 17))
        RaiseException(menarquia, QStringLiteral("La edad Menarquia no esta en el rango esperado (7 - 17)"));
    QWidget* primera = pla::control(this, "PrimeraGestacion");
    const double edadPrimera = pla::number(this, "PrimeraGestacion");
    if (edadPrimera != 0) {
        if (edadPrimera > ingresoText(QStringLiteral("EdadAA")).toInt())
            RaiseException(primera, QStringLiteral("La edad de la primera gestación no puede ser mayor a la edad del paciente"));
        if (edadPrimera < 8 || edadPrimera > 55)
            RaiseException(primera, QStringLiteral("La edad de la primera gestación no es una edad fértil"));
        if (edadPrimera < edadMenarquia)
            RaiseException(primera, QStringLiteral("La edad de la primera gestación no puede ser menor a la edad de menarquia"));
        const QDateTime fup = FormControls::dateValue(pla::control(this, "FUP"));
        if (fup.isValid() && FFechaIni.isValid() && fup > FFechaIni)
            RaiseException(pla::control(this, "FUP"), QStringLiteral("FUP no puede ser mayor a la fecha actual"));
    }
    if (pla::number(this, "Gestaciones") > 0 && edadPrimera <= 0)
        RaiseException(primera,
                       QStringLiteral("Debe registrar la edad de la primera gestación ya que el campo Gestaciones es mayor a cero"));
}

void TfrmPreventionFormsPlan::ValidarMetodo()
{
    const std::optional<FamilyPlanning::Refusal> refusal = FamilyPlanning::checkMethod({
        .male = ingresoText(QStringLiteral("SexoMF")) == QLatin1String("M"),
        .metodo = FormControls::valueText(pla::control(this, "MetodoPlanifica")),
        .metodoNuevo = FormControls::valueText(pla::control(this, "MetodoPlanificaNuevo")),
        .suministro = FormControls::dateValue(pla::control(this, "FechaSuministroMetodo")),
        .proximoControl = FormControls::dateValue(pla::control(this, "ProxControlPlan")),
        .atencion = FFechaIni,
        .nacimiento = ingresoDate(QStringLiteral("FechaNac")),
    });
    if (refusal)
        RaiseException(pla::control(this, refusal->control), refusal->message);
}

void TfrmPreventionFormsPlan::saveCheckConditions(SaveChecks& AChecks)
{
    AChecks
        .rule("secciones",
              [this] {
                  checkSections();
                  return false;
              })
        .rule("obstetricos",
              [this] {
                  ValidarObstetricos();
                  return false;
              })
        .ruleText("citologia",
                  [this]() -> QString {
                      QWidget* fecha = pla::control(this, "FechaUltCitologia");
                      const QDateTime d = FormControls::dateValue(pla::control(this, "FechaUltCitologia"));
                      if (fecha->isEnabled() && d.isValid() && FFechaIni.isValid() && d > FFechaIni)
                          return QStringLiteral("La Fecha última citologia no puede ser mayor a la fecha actual");
                      return cytologyRefusal("UltimaCitologia");
                  })
        .rule("metodo", [this] {
            ValidarMetodo();
            return false;
        });
}
