#include "health/preventionforms/frmPreventionFormsMen5Unt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/common/AgeMath.h"
#include "health/formengine/AnswerRules.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/SaveChecks.h"
#include "health/formengine/TemplatePicker.h"
#include "health/formengine/grids/VaccinePlanGrid.h"
#include "health/formengine/scales/ChildGrowth.h"
#include "health/formengine/scales/GrowthClassifier.h"
#include "health/formengine/scales/MotherLookup.h"
#include "health/formengine/scales/Scales.h"
#include "health/preventionforms/PreventionFormsForms.h"
#include "health/preventionforms/common/ChildVisitRows.h"
#include "health/preventionforms/common/PreventionCodes.h"
#include "health/preventionforms/dmPreventionFormsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QFormLayout>
#include <QRegularExpression>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using namespace PreventionCodes;
using FormControls::numberValue;
using FormControls::valueText;
using K = LayoutKind;


// The growth and development record, pages 1 to 4.
const LayoutRow kDatosBasicosMen5[] = {
    {K::Page, "tsBasicos", "1. Datos Básicos"},
    {K::Date, "FechaPrimeraVezMen5", "Fecha Primera Vez :", nullptr, 1},
    {K::Memo, "MotivoConsulta", "Motivo de la Consulta * :", nullptr, 1},
    {K::Memo, "EnfermedadActual", "Enfermedad Actual :", nullptr, 1},
};
const LayoutRow kPaginaFamiliarMen5[] = {
    {K::Page, "tsFamiliares", "2. Antecedentes Familiares"},
};
const LayoutRow kPatologicosYExamenMen5[] = {
    {K::Page, "tsPatologicos", "3. Antecedentes Patológicos"},
    {K::Group, "gbNacimiento", " Nacimiento "},
    {K::Number, "PesoNacer", "Peso al Nacer (gr) :", nullptr, 1, 80},
    {K::Number, "TallaNacer", "Talla al Nacer (cms) :", nullptr, 1, 80},
    {K::Number, "EdadGestacional", "Edad Gestacional (sem) :", nullptr, 1, 80},
    {K::Choice, "EmbarazoMultiple", "Embarazo Múltiple :", kSiNo, 1, 0, nullptr, 2},
    {K::Memo, "Embarazo", "Embarazo :", nullptr, 1},
    {K::Memo, "Parto", "Parto :", nullptr, 1},
    {K::Memo, "ProblemasNeonatales", "Problemas Neonatales :", nullptr, 1},
    {K::Group, "gbPersonales", nullptr},
    {K::Memo, "AntPatologicos", "Patológicos :", nullptr, 1},
    {K::Memo, "AntQuirurgicos", "Quirúrgicos :", nullptr, 1},
    {K::Memo, "AntAlergicos", "Alérgicos :", nullptr, 1},
    {K::Memo, "AntHospitalizacion", "Hospitalizaciones :", nullptr, 1},

    {K::Page, "tsExamen", "4. Exámen Físico"},
    {K::Group, "gbSignosVitales", " Signos Vitales "},
    {K::Number, "Peso", "Peso (Kg) * :", nullptr, 1, 80, "0"},
    {K::Number, "Talla", "Talla (cms) * :", nullptr, 1, 80, "0"},
    {K::Number, "IMC", "IMC (kg/m2) :", nullptr, 1, 80, "0", 0, true},
    {K::Number, "PerimetroCefalico", "Perímetro Cefálico (cms) :", nullptr, 1, 80, "0"},
    {K::Number, "muneca", "Muñeca (cm) :", nullptr, 1, 80, "0"},
    {K::Number, "cintura", "Cintura (cm) :", nullptr, 1, 80, "0"},
    {K::Number, "Temperatura", "Temperatura * :", nullptr, 1, 80, "0"},
    {K::Number, "FrecuenciaCard", "Frecuencia Cardiaca :", nullptr, 1, 80, "0"},
    {K::Number, "FrecuenciaResp", "Frecuencia Respiratoria :", nullptr, 1, 80, "0"},
    {K::Check, "SinSignos", "No Tomar Signos Vitales (Teleconsulta)", nullptr, 1},
    {K::Group, "gbFisico", nullptr},
};

// The development scale's two pages, with this visit's observations box.
const auto kPaginasEscala = UnderFiveVisitForm::scalePages("ObservacionesEscala");

// Pages 6 to 14.
const LayoutRow kPaginasFinales[] = {
    {K::Page, "tsVacunas", "6. Vacunas y Multivitamínicos"},
    {K::List, "SumSulfatoFerroso", "Suministro de Sulfato Ferroso * :", kSuministro, 1},
    {K::List, "SumVitaminaA", "Suministro de Vitamina A * :", kSuministro, 1},
    {K::Memo, "VacunasPendientes", "Vacunas Pendientes :", nullptr, 1},
    {K::Group, "gbVacunas", nullptr},

    {K::Page, "tsEvaluacion1", "7. Evaluación "},
    {K::Group, "gbSigPeligro", " Evaluar Signos de Peligro "},
    {K::Choice, "PuedeBeber", "¿Puede beber o tomar el pecho? :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "TieneVomito", "¿Vomita? :", kSiNo, 1, 0, nullptr, 2},
    {K::Number, "VomitosUltimas4h", "Vómitos en las últimas 4 hrs :", nullptr, 1, 80, nullptr, 0, true},
    {K::Choice, "VomitaTodo", "¿Vomita todo? :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "Convulsiones", "¿Ha tenido convulsiones? :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "Letargico", "¿Letárgico o inconsciente? :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "Piel", "Piel :", kPiel, 1, 0, nullptr, 4},
    {K::Choice, "EvalEnfermedad", "Clasificación :", kEvalEnfermedad, 1, 0, nullptr, 2},
    {K::Group, "gbRespirar", " Evaluar Tos o Dificultad para Respirar "},
    {K::Choice, "DifultadRespirar", "¿Tiene tos o dificultad para respirar? :", kSiNo, 1, 0, nullptr, 2},
    {K::Number, "DiasTos", "¿Hace cuántos días? :", nullptr, 1, 80, nullptr, 0, true},
    {K::Number, "RespiracionesMinuto", "Respiraciones por minuto :", nullptr, 1, 80, nullptr, 0, true},
    {K::Choice, "EvalRespirar", "Clasificación :", kEvalRespirar, 1, 0, nullptr, 4},
    {K::Group, "gbDiarrea", " Evaluar Diarrea "},
    {K::Choice, "TieneDiarrea", "¿Tiene diarrea? :", kSiNo, 1, 0, nullptr, 2},
    {K::Number, "DiasDiarrea", "¿Hace cuántos días? :", nullptr, 1, 80, nullptr, 0, true},
    {K::Number, "Diarreas24h", "Diarreas en las últimas 24 hrs :", nullptr, 1, 80, nullptr, 0, true},
    {K::Number, "Diarreas4h", "Diarreas en las últimas 4 hrs :", nullptr, 1, 80, nullptr, 0, true},
    {K::Choice, "SangreHeces", "¿Hay sangre en las heces? :", kSiNo, 1, 0, nullptr, 2, true},
    {K::Choice, "Situacion", "Signo del pliegue :", kPliegue, 1, 0, nullptr, 3},
    {K::Choice, "EvalDiarrea", "Clasificación :", kEvalDiarrea, 1, 0, nullptr, 4},

    {K::Page, "tsEvaluacion2", "8. Evaluación 2"},
    {K::Group, "gbFiebre", " Evaluar Fiebre "},
    {K::Choice, "TieneFiebre", "¿Tiene fiebre? :", kSiNo, 1, 0, nullptr, 2},
    {K::Number, "DiasFiebre", "¿Hace cuántos días? :", nullptr, 1, 80, nullptr, 0, true},
    {K::Choice, "FiebreTodosDias", "¿Ha tenido fiebre todos los días? :", kSiNo, 1, 0, nullptr, 2, true},
    {K::Choice, "FiebreMayor38", "¿Fiebre mayor de 38 ºC? :", kSiNo, 1, 0, nullptr, 2, true},
    {K::Choice, "FiebreMayor39", "¿Fiebre mayor de 39 ºC? :", kSiNo, 1, 0, nullptr, 2, true},
    {K::Choice, "ZonaMalaria", "Zona de malaria :", kZonaMalaria, 1, 0, nullptr, 2},
    {K::Choice, "EvalFiebre", "Clasificación :", kEvalFiebre, 1, 0, nullptr, 3},
    {K::Group, "gbOido", " Evaluar Problemas de Oído "},
    {K::Choice, "Problemasdeoido", "¿Tiene problemas de oído? :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "DolorOido", "¿Tiene dolor de oído? :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "SupuracionOido", "¿Tiene supuración del oído? :", kSiNo, 1, 0, nullptr, 2},
    {K::Number, "DiasSupuracion", "¿Hace cuántos días? :", nullptr, 1, 80},
    {K::Memo, "ObservacionOido", "Observaciones :", nullptr, 1},
    {K::Group, "gbClasOido", nullptr},
    {K::Choice, "EvalOido", "Clasificación :", kEvalOido, 1, 0, nullptr, 3},

    {K::Page, "tsEvaluacion3", "9. Evaluación 3"},
    {K::Group, "gbGarganta", " Evaluar Problemas de Garganta "},
    {K::Choice, "ProblemaGarganta", "¿Tiene problemas de garganta? :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "DolorGarganta", "¿Tiene dolor de garganta? :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "GanglioCuello", "¿Ganglios del cuello crecidos? :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "ExudadoGarganta", "¿Exudado blanco en la garganta? :", kSiNo, 1, 0, nullptr, 2},
    {K::Memo, "ObservacionGarganta", "Observaciones :", nullptr, 1},
    {K::Group, "gbClasGarganta", nullptr},
    {K::Choice, "EvalGarganta", "Clasificación :", kEvalGarganta, 1, 0, nullptr, 3},
    {K::Group, "gbBucal", " Evaluar Salud Bucal "},
    {K::Choice, "SupervisaLimpieza", "Limpieza de los dientes :", kSupervisaLimpieza, 1, 0, nullptr, 2},
    {K::Choice, "Manchas", "Manchas en los dientes :", kManchas, 1, 0, nullptr, 2},
    {K::Choice, "DolorBoca", "¿Dolor o inflamación en la boca? :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "EvalBucal", "Clasificación :", kEvalBucal, 1, 0, nullptr, 4},

    {K::Page, "tsEvaluacion4", "10. Evaluación 4"},
    {K::Group, "gbMedidas", " Medidas "},
    {K::Number, "PesoCrecimiento", "Peso (Kg) :", nullptr, 1, 80, nullptr, 0, true},
    {K::Number, "TallaCrecimiento", "Talla (cms) :", nullptr, 1, 80, nullptr, 0, true},
    {K::Number, "IMCCrecimiento", "IMC (kg/m2) :", nullptr, 1, 80, nullptr, 0, true},
    {K::Number, "PerimetroCefCrecimiento", "Perímetro Cefálico :", nullptr, 1, 80, nullptr, 0, true},
    {K::Choice, "TendenciaPeso", "Tendencia del Peso :", kTendencia, 1, 0, nullptr, 3},
    {K::Choice, "TendeciaTalla", "Tendencia de la Talla :", kTendencia, 1, 0, nullptr, 3},
    {K::Group, "gbTallaEdad", " Talla para la Edad "},
    {K::Number, "IMCTallaEdad", "Desviación estándar :", nullptr, 1, 80},
    {K::Choice, "ClasTallaEdad", "Clasificación :", kClasTallaEdad, 1, 0, nullptr, 3},
    {K::Group, "EdadPesoCrecimiento", " Peso para la Edad (solo menores de 2 años) "},
    {K::Number, "PesoEdad", "Desviación estándar :", nullptr, 1, 80},
    {K::Choice, "ClasPesoEdad", "Clasificación :", kClasPesoEdad, 1, 0, nullptr, 2},
    {K::Group, "PesoTallaCrecimiento", " Peso para la Talla "},
    {K::Number, "TendenciaPesoTalla", "Desviación estándar :", nullptr, 1, 80},
    {K::Choice, "ClasPesoTalla", "Clasificación :", kClasPesoTalla, 1, 0, nullptr, 2},
    {K::Group, "gbIMCEdad", " IMC para la Edad "},
    {K::Number, "IMCEdadDe", "Desviación estándar :", nullptr, 1, 80},
    {K::Choice, "ClasIMCEdad", "Clasificación :", kClasIMCEdad, 1, 0, nullptr, 2},
    {K::Group, "gbEvalCrecimiento", nullptr},
    {K::Choice, "EvalCrecimiento", "Evaluación del Crecimiento :", kEvalCrecimiento, 1, 0, nullptr, 3},

    {K::Page, "tsAnemia", "11. Evaluar Anemia"},
    {K::Choice, "PalidezPalmar", "Palidez palmar :", kPalidez, 1, 0, nullptr, 2},
    {K::Choice, "PalidezConjuntival", "Palidez conjuntival :", kPalidez, 1, 0, nullptr, 2},
    {K::Choice, "HierroAnemia", "¿Ha recibido hierro en los últimos 6 meses? :", kSiNo, 1, 0, nullptr, 2},
    {K::Date, "CuandoHierro", "¿Cuándo? :", nullptr, 1, 0, nullptr, 0, true},
    {K::Text, "TiempoHierro", "¿Por cuánto tiempo? :", nullptr, 1, 0, nullptr, 0, true},
    {K::Choice, "ClasAnemia", "Clasificación :", kClasAnemia, 1, 0, nullptr, 3},

    {K::Page, "tsMaltrato", "12. Evaluar Maltrato"},
    {K::Choice, "DetectaMaltrato", "¿El profesional detecta maltrato? :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "relataMaltrato", "¿El niño relata maltrato? :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "TestigoMaltrato", "¿Un testigo relata maltrato? :", kSiNo, 1, 0, nullptr, 2},
    {K::Group, "gbActitud", " Actitud del Niño "},
    {K::Choice, "ActitudAnormalNino", "¿Actitud anormal del niño? :", kSiNo, 1, 0, nullptr, 2},
    {K::Check, "NinoTemeroso", "Temeroso, retraído", nullptr, 1},
    {K::Check, "NinoAgresivo", "Agresivo", nullptr, 1},
    {K::Memo, "ObservacionActitud", "Observaciones :", nullptr, 1},
    {K::Group, "gbClasMaltrato", nullptr},
    {K::Choice, "ClasMaltrato", "Clasificación :", kClasMaltrato, 1, 0, nullptr, 2},

    {K::Page, "tsDesarrollo", "13. Evaluar Desarrollo"},
    {K::Choice, "ClasDesarrollo", "Clasificación :", kClasDesarrollo, 1, 0, nullptr, 2},
    {K::Choice, "ObsDesarrollo", "Observación :", kObsDesarrollo, 1, 0, nullptr, 1},

    {K::Page, "tsDiagnostico", "14. Diagnóstico "},
};
const LayoutRow kFinalidadMen5[] = {
    {K::List, "FinalidadConsulta", "Finalidad de la Consulta :", nullptr, 1},
    {K::List, "CausaExtConsulta", "Causa Externa :", nullptr, 1},
};

// Answers that enable their follow-up questions ("SI"); any other answer disables and
// empties them.
const AnswerRule kReglas[] = {
    {"TieneVomito", "SI", RuleEffect::Enable, "VomitosUltimas4h"},
    {"TieneVomito", "!SI", RuleEffect::Clear, "VomitosUltimas4h"},
    {"DifultadRespirar", "SI", RuleEffect::Enable, "DiasTos,RespiracionesMinuto"},
    {"DifultadRespirar", "!SI", RuleEffect::Clear, "DiasTos,RespiracionesMinuto"},
    {"TieneDiarrea", "SI", RuleEffect::Enable, "DiasDiarrea,Diarreas24h,Diarreas4h,SangreHeces"},
    {"TieneDiarrea", "!SI", RuleEffect::Clear, "DiasDiarrea,Diarreas24h,Diarreas4h,SangreHeces"},
    {"TieneFiebre", "SI", RuleEffect::Enable, "DiasFiebre,FiebreTodosDias,FiebreMayor38,FiebreMayor39"},
    {"TieneFiebre", "!SI", RuleEffect::Clear, "DiasFiebre,FiebreTodosDias,FiebreMayor38,FiebreMayor39"},
    {"HierroAnemia", "SI", RuleEffect::Enable, "CuandoHierro,TiempoHierro"},
    {"HierroAnemia", "!SI", RuleEffect::Clear, "CuandoHierro,TiempoHierro"},
};

// Groups whose question opens them, with the controls that stay open.
const UnderFiveGroup kGrupos[] = {
    {"ProblemaGarganta", "gbGarganta", ";lbProblemaGarganta;ProblemaGarganta;lbObservacionGarganta;ObservacionGarganta;"},
    {"Problemasdeoido", "gbOido", ";lbProblemasdeoido;Problemasdeoido;lbObservacionOido;ObservacionOido;"},
    {"ActitudAnormalNino", "gbActitud", ";ActitudAnormalNino;"},
};

// The checks before saving, in order: the wrist's perimeter is "muneca" and each symptom is asked before its assessment.
const std::vector<SaveCheck> kChecksMen5 = UnderFiveVisitForm::saveChecks("muneca", true);

const CareEventSpec kMen5{
    .className = QStringLiteral("TfrmPreventionFormsMen5"),
    .caption = QStringLiteral("Crecimiento y Desarrollo"),
    .library = QStringLiteral("PATIENTADMISSION.BPL"),
    .editLibrary = QStringLiteral("PREVENTIONFORMS.BPL"),
    .defaultFormId = 32,
    .openMethod = QStringLiteral("getParamsFormPyPMen5"),
    .openResults = UnderFiveVisitForm::openResults(true),
    .loadMethod = QStringLiteral("getNovedadDataPyPMenor"),
    .loadMerges = UnderFiveVisitForm::loadMerges(false),
    .saveMethod = QStringLiteral("guardarNovedadPyPMenor"),
    .saveParams = UnderFiveVisitForm::saveParams(),
    .printMethod = QStringLiteral("getDatosEmpresa"),
    .printResults = {careTable(QString(), QStringLiteral("tbEmpresa"))},
    .reportCode = QStringLiteral("PREVENTIONFORMSM5"),
    .reportDataSets = UnderFiveVisitForm::reportDataSets(),
    .lockNoun = QStringLiteral("Crecimiento y Desarrollo"),
    .ownershipMessage = QStringLiteral("No se puede Modificar Evolución Registrada por otro Profesional"),
    .actLiftsOwnership = false,
    .forceViewWhenClosed = false,
    .hideEditWhenLocked = false,
    .notificationReminder = false,
    .clearDiagnosisLabel = false,
    .rights = careClinicalRights(),
    .checks = kChecksMen5,
    .diagnoses = careDiagnoses(),
    .historyBar = false,
    .attentionTime = false,
    .registroPage = true,
    .patientHeader = true,
    .viewSkin = false,
    .focusControl = QStringLiteral("MotivoConsulta"),
    .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir"), QStringLiteral("|acGrafica")},
};

const auto kPaginasMen5 = joinRows({kDatosBasicosMen5, ChildVisitRows::kInformacionPersonal, kPaginaFamiliarMen5,
                                    ChildVisitRows::kAntecedentesFamiliares, ChildVisitRows::kPadres, kPatologicosYExamenMen5});
const auto kFinalesMen5 = joinRows({kPaginasFinales, ChildVisitRows::kDiagnosticos, kFinalidadMen5, ChildVisitRows::kConsejeria});

const UnderFiveVisit kVisitaMen5{
    .pages = kPaginasMen5,
    .scalePages = kPaginasEscala,
    .lastPages = kFinalesMen5,
    .rules = kReglas,
    .groups = kGrupos,
    .growth = GrowthRecord::PreventionTyped,
    .templateLibrary = QStringLiteral("MORBIDITYFORMS.BPL"),
    .programmePresets = true,
};

} // namespace

TfrmBase* newTfrmPreventionFormsMen5(QObject* AOwner)
{
    return new TfrmPreventionFormsMen5(AOwner);
}

TfrmPreventionFormsMen5::TfrmPreventionFormsMen5(QObject* AOwner) : UnderFiveVisitForm(kMen5, kVisitaMen5, AOwner) {}

ClinicalDataModule* TfrmPreventionFormsMen5::createDataModule()
{
    auto* dm = new TdmPreventionForms(this);
    addVisitDataSets(*dm);
    return dm;
}

