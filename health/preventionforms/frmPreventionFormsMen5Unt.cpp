#include "health/preventionforms/frmPreventionFormsMen5Unt.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/common/AgeMath.h"
#include "health/formengine/AnswerRules.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/TemplatePicker.h"
#include "health/formengine/grids/VaccinePlanGrid.h"
#include "health/formengine/scales/ChildGrowth.h"
#include "health/formengine/scales/GrowthClassifier.h"
#include "health/formengine/scales/MotherLookup.h"
#include "health/formengine/scales/Scales.h"
#include "health/preventionforms/PreventionFormsForms.h"
#include "health/preventionforms/common/ChildVisitRows.h"
#include "health/preventionforms/common/DescriptionLines.h"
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
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using namespace PreventionCodes;
using FormControls::numberValue;
using FormControls::valueText;
using K = LayoutKind;

const QString kVacunaMen5 = QStringLiteral("tbVacuna");
const QString kFisicoMen5 = QStringLiteral("tbFisico");
const QString kEscalaMen5 = QStringLiteral("tbEscala");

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

// The development scale's two pages.
const LayoutRow kPaginasEscala[] = {
    {K::Page, "tsEscalaItems", " Escala EAD-1 "},
    {K::Group, "gbEscalaItems", nullptr},
    {K::Page, "tsEscalaResultados", " Resultados y Observaciones "},
    {K::Group, "gbPuntajes", " Puntajes "},
    {K::Number, "PuntMotGruesa", "Motricidad Gruesa :", nullptr, 1, 80, nullptr, 0, true},
    {K::Label, "LbValoracionMGruesa", nullptr, nullptr, 1},
    {K::Number, "PuntMotFino", "Motricidad Fino Adaptativa :", nullptr, 1, 80, nullptr, 0, true},
    {K::Label, "lbvaloracionMotFino", nullptr, nullptr, 1},
    {K::Number, "PuntAudLeng", "Audición y Lenguaje :", nullptr, 1, 80, nullptr, 0, true},
    {K::Label, "lbvaloracionleng", nullptr, nullptr, 1},
    {K::Number, "PuntPSocial", "Personal Social :", nullptr, 1, 80, nullptr, 0, true},
    {K::Label, "lbvaloracionPsocial", nullptr, nullptr, 1},
    {K::Number, "TotEscala", "Total Escala :", nullptr, 1, 80, nullptr, 0, true},
    {K::Label, "lbvaloraciontotal", nullptr, nullptr, 1},
    {K::Memo, "ObservacionesEscala", "Observaciones :", nullptr, 1},
};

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

// The advice memos, by the number of their template button.
const char* const kMemosPlantilla[] = {"Recomendaciones", "ConsultaControl", "CuandoVolver", "MedidasPreventivas",
                                       "Tratamiento",     "Evolucion",       "Alimentacion"};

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
const struct {
    const char* question;
    const char* group;
    const char* excepted;
} kGrupos[] = {
    {"ProblemaGarganta", "gbGarganta", ";lbProblemaGarganta;ProblemaGarganta;lbObservacionGarganta;ObservacionGarganta;"},
    {"Problemasdeoido", "gbOido", ";lbProblemasdeoido;Problemasdeoido;lbObservacionOido;ObservacionOido;"},
    {"ActitudAnormalNino", "gbActitud", ";ActitudAnormalNino;"},
};

struct Required {
    const char* control;
    const char* message;
};
const Required kDatosBasicos[] = {
    {"NivelEducativo", "No se ha especificado el Nivel Educativo"},
    {"PertenenciaEtnica", "No se ha especificado la Pertenencia Etnica del paciente"},
    {"MotivoConsulta", "No se ha especificado el motivo de la Consulta"},
};
const Required kVacunaMen5s[] = {
    {"SumSulfatoFerroso", "No se ha especificado Suministro de Sulfato Ferroso"},
    {"SumVitaminaA", "No se ha especificado Suministro de Vitamina A"},
};
const Required kEvaluacion1[] = {
    {"EvalEnfermedad", "No se ha especificado el resultado de Evaluar Enfermedad Grave"},
    {"DifultadRespirar", "No se ha especificado si presenta Tos o Dificultad para Respirar"},
    {"EvalRespirar", "No se ha especificado el resultado de Evaluar la Respiración"},
    {"TieneDiarrea", "No se ha especificado si presenta Diarrea"},
    {"EvalDiarrea", "No se ha especificado el resultado de Evaluar la condición de Diarrea"},
};
const Required kEvaluacion2[] = {
    {"TieneFiebre", "No se ha especificado si presenta Fiebre"},
    {"EvalFiebre", "No se ha especificado el resultado de Evaluar la Fiebre"},
    {"Problemasdeoido", "No se ha especificado si presenta Problemas de Oido"},
    {"EvalOido", "No se ha especificado el resultado de Evaluar problemas de Oido"},
};
const Required kEvaluacion3[] = {
    {"ProblemaGarganta", "No se ha especificado si presenta Problemas de Garganta"},
    {"EvalGarganta", "No se ha especificado el resultado de Evaluar problemas de Garganta"},
    {"EvalBucal", "No se ha especificado el resultado de Evaluar la Salud Bucal"},
};
// Only while their groups are enabled.
const Required kEvaluacion4[] = {
    {"ClasTallaEdad", "No se ha especificado el resultado de Evaluar Talla/Edad"},
    {"ClasPesoTalla", "No se ha especificado el resultado de Evaluar Peso/Talla"},
    {"ClasIMCEdad", "No se ha especificado el resultado de Evaluar IMC/Edad"},
    {"EvalCrecimiento", "No se ha especificado el resultado de Evaluar el Crecimiento"},
};
const Required kAnemia[] = {
    {"HierroAnemia", "No se ha especificado si el menor ha recibido Hierro en los últimos 6 meses"},
    {"ClasAnemia", "No se ha especificado el resultado de Evaluar la Anemia"},
};
const Required kMaltrato[] = {
    {"DetectaMaltrato", "No se ha especificado si el profesional detecta el maltrato"},
    {"relataMaltrato", "No se ha especificado si el niño relata maltrato"},
    {"TestigoMaltrato", "No se ha especificado si un Testigo relata maltrato"},
    {"ClasMaltrato", "No se ha especificado el resultado de Evaluar Maltrato"},
};
const Required kDesarrollo[] = {
    {"ClasDesarrollo", "No se ha especificado el resultado de Evaluar el Desarrollo"},
};
const Required kDiagnostico[] = {
    {"DiagnosticoPpal", "No se ha especificado el diagnóstico principal"},
    {"TipoDiagnostico", "No se ha especificado el tipo de diagnóstico principal"},
};


QString text(const char* s)
{
    return QString::fromUtf8(s);
}

const CareEventSpec kMen5{
    .className = QStringLiteral("TfrmPreventionFormsMen5"),
    .caption = QStringLiteral("Crecimiento y Desarrollo"),
    .library = QStringLiteral("PATIENTADMISSION.BPL"),
    .editLibrary = QStringLiteral("PREVENTIONFORMS.BPL"),
    .defaultFormId = 32,
    .openMethod = QStringLiteral("getParamsFormPyPMen5"),
    .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                    careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                    careTable(QStringLiteral("PlanVacunas"), kVacunaMen5, QStringLiteral("tbVacunaFld")),
                    careTable(QStringLiteral("ProgramaPyP"), QStringLiteral("tbPrograma")),
                    careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                    careMergeRows(QStringLiteral("Vacunas"), kVacunaMen5, QStringLiteral("VacunaId")),
                    careRows(QStringLiteral("Zonas"), kFisicoMen5),
                    careRows(QStringLiteral("Escala"), kEscalaMen5),
                    careTable(QStringLiteral("EscalaClas"), QStringLiteral("tbParams")),
                    careCombo(QStringLiteral("CausaExt"), QStringLiteral("CausaExtConsulta"), QStringLiteral("CausaNombre"),
                              QStringLiteral("CausaCod")),
                    careCombo(QStringLiteral("Finalidad"), QStringLiteral("FinalidadConsulta"), QStringLiteral("ValorCar"),
                              QStringLiteral("Codigo")),
                    careServerTime(QStringLiteral("FechaSys"))},
    .loadMethod = QStringLiteral("getNovedadDataPyPMenor"),
    .loadMerges = {{QStringLiteral("Fisico"), kFisicoMen5, QStringLiteral("Codigo")},
                   {QStringLiteral("Escala"), kEscalaMen5, QStringLiteral("Codigo")}},
    .saveMethod = QStringLiteral("guardarNovedadPyPMenor"),
    .saveParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::NovedadIn),
                   careParam(CareParam::ItemId), careParam(CareParam::Operacion), careParam(CareParam::FormId),
                   careParam(CareParam::FechaIni), careParam(CareParam::DatosForm),
                   careDataSet(QStringLiteral("Fisico"), kFisicoMen5), careDataSet(QStringLiteral("Vacunas"), kVacunaMen5),
                   careDataSet(QStringLiteral("Escala"), kEscalaMen5)},
    .printMethod = QStringLiteral("getDatosEmpresa"),
    .printResults = {careTable(QString(), QStringLiteral("tbEmpresa"))},
    .reportCode = QStringLiteral("PREVENTIONFORMSM5"),
    .reportDataSets = {{QStringLiteral("Ingreso"), QStringLiteral("tbIngreso")},
                       {QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")},
                       {QStringLiteral("Novedad"), QStringLiteral("tbNovedad")},
                       {QStringLiteral("Atencion"), QStringLiteral("tbAtencion")},
                       {QStringLiteral("Fisico"), kFisicoMen5},
                       {QStringLiteral("Vacunas"), kVacunaMen5}},
    .lockNoun = QStringLiteral("Crecimiento y Desarrollo"),
    .ownershipMessage = QStringLiteral("No se puede Modificar Evolución Registrada por otro Profesional"),
    .actLiftsOwnership = false,
    .forceViewWhenClosed = false,
    .hideEditWhenLocked = false,
    .notificationReminder = false,
    .clearDiagnosisLabel = false,
    .rights = careClinicalRights(),
    .diagnoses = careDiagnoses(),
    .historyBar = false,
    .attentionTime = false,
    .registroPage = true,
    .patientHeader = true,
    .viewSkin = false,
    .focusControl = QStringLiteral("MotivoConsulta"),
    .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir"), QStringLiteral("|acGrafica")},
};

QDateTime rowDate(TClientDataSet* ds, const char* field)
{
    TField* f = ds && ds->Active() && !ds->IsEmpty() ? ds->FindField(QString::fromLatin1(field)) : nullptr;
    return f && !f->IsNull() ? f->AsDateTime() : QDateTime();
}

} // namespace

TfrmBase* newTfrmPreventionFormsMen5(QObject* AOwner)
{
    return new TfrmPreventionFormsMen5(AOwner);
}

TfrmPreventionFormsMen5::TfrmPreventionFormsMen5(QObject* AOwner) : CareEventForm(kMen5, AOwner)
{
    resize(1000, 720);
    acEditar->setText(QStringLiteral("Modificar Atención"));
    acGrafica = addAction(QStringLiteral("acGrafica"), QStringLiteral("Gráficas C y D"), QStringLiteral("graph"));
    acGrafica->setExecuteHandler([this](Action&) { acGraficaExecute(); });
    buildContent();
}

TfrmPreventionFormsMen5::~TfrmPreventionFormsMen5()
{
    // The grids let go of the data module's rows before it goes.
    for (TDataSource* ds : {dsFisico, dsEscala, dsVacuna})
        if (ds)
            ds->SetDataSet(nullptr);
}

void TfrmPreventionFormsMen5::buildContent()
{
    using namespace ChildVisitRows;
    buildPages(RecordLayout(joinRows({kDatosBasicosMen5, kInformacionPersonal, kPaginaFamiliarMen5, kAntecedentesFamiliares,
                                      kPadres, kPatologicosYExamenMen5})));
    TabSheet* escala = addPage(QStringLiteral("tsEscala"), QStringLiteral("5. Escala Abreviada (EAD-1)"));
    auto* box = new QVBoxLayout(escala);
    box->setContentsMargins(0, 0, 0, 0);
    pcEscala = new PageControl(escala, QStringLiteral("pcEscala"));
    box->addWidget(pcEscala);
    RecordLayout(kPaginasEscala).build(pcEscala);
    buildPages(RecordLayout(joinRows({kPaginasFinales, kDiagnosticos, kFinalidadMen5, kConsejeria})));

    auto grid = [this](const char* host, const char* name, int height) {
        auto* form = qobject_cast<QFormLayout*>(FormControls::control(this, text(host))->layout());
        auto* g = new GridView(form->parentWidget(), text(name));
        g->setMinimumHeight(height);
        form->addRow(g);
        return g;
    };
    dsFisico = new TDataSource(QStringLiteral("dsFisico"), this);
    dsEscala = new TDataSource(QStringLiteral("dsEscala"), this);
    dsVacuna = new TDataSource(QStringLiteral("dsVacuna"), this);

    // The exam zones: normal ("SI") or not ("NO"), with an annotation.
    tvFisico = grid("gbFisico", "tvFisico", 240);
    tvFisico->BeginUpdate();
    tvFisico->addColumn(QStringLiteral("tvFisicoNombre"), QStringLiteral("Nombre"), QStringLiteral("Zona"), 220);
    for (const char* v : {"SI", "NO"}) {
        GridColumn* c = tvFisico->addColumn(QStringLiteral("tvFisico") + text(v), QStringLiteral("Indicador"), text(v), 40);
        c->Kind = GridCellKind::Check;
        c->ValueChecked = text(v);
        c->ValueUnchecked = text(qstrcmp(v, "SI") == 0 ? "NO" : "SI");
        c->Options.Editing = true;
    }
    GridColumn* anotacion =
        tvFisico->addColumn(QStringLiteral("tvFisicoResultado"), QStringLiteral("Resultado"), QStringLiteral("Anotación"), 360);
    anotacion->Options.Editing = true;
    anotacion->Properties.Kind = GridEditorKind::Text;
    tvFisico->EndUpdate();

    // The development scale's items by area; the child's band stands out.
    tvEscala = grid("gbEscalaItems", "tvEscala", 420);
    tvEscala->BeginUpdate();
    GridColumn* area = tvEscala->addColumn(QStringLiteral("tvEscalaNombre"), QStringLiteral("Nombre"), QStringLiteral("Área"), 200);
    GridColumn* edad = tvEscala->addColumn(QStringLiteral("tvEscalaEdad"), QStringLiteral("Edad"), QStringLiteral("Edad"), 80);
    edad->MergeCells = true;
    tvEscala->addColumn(QStringLiteral("tvEscalaItem"), QStringLiteral("Item"), QStringLiteral("Item"), 50);
    tvEscala->addColumn(QStringLiteral("tvEscalaEvalua"), QStringLiteral("Evalua"), QStringLiteral("Evalúa"), 420);
    GridColumn* resultado =
        tvEscala->addColumn(QStringLiteral("tvEscalaResultado"), QStringLiteral("Resultado"), QStringLiteral("Cumple"), 60);
    resultado->Kind = GridCellKind::Check;
    resultado->ValueChecked = QStringLiteral("1");
    resultado->ValueUnchecked = QStringLiteral("0");
    resultado->Options.Editing = true;
    tvEscala->EndUpdate();
    area->setGroupIndex(0);
    tvEscala->OnGetContentStyle = [this](const GridRecord& row, GridColumn*) -> CellStyle* {
        TdmBase* session = dmData();
        if (!session || FGrupoEdad.isEmpty() || row.Values(QStringLiteral("Edad")).toString() != FGrupoEdad)
            return nullptr;
        return session->getStyle(QStringLiteral("StateSU"));
    };

    tvVacuna = grid("gbVacunas", "tvVacuna", 320);

    // A template button beside each advice memo, numbered as its memo.
    for (int i = 0; i < int(std::size(kMemosPlantilla)); ++i) {
        QWidget* memo = FormControls::control(this, text(kMemosPlantilla[i]));
        auto* form = qobject_cast<QFormLayout*>(memo->parentWidget()->layout());
        auto* boton = new QToolButton(memo->parentWidget());
        boton->setObjectName(QStringLiteral("btPlantilla%1").arg(i + 1));
        boton->setText(QStringLiteral("Plantillas"));
        boton->setProperty("Tag", i + 1);
        if (form)
            form->addRow(QString(), boton);
        connect(boton, &QToolButton::clicked, this, [this, tag = i + 1] { guarded([this, tag] {
            if (FPlantillas)
                FPlantillas->open(tag);
        }); });
    }

    // The danger signs' "Valorado" mark: clicked once the signs are reviewed.
    auto* sig = qobject_cast<QFormLayout*>(FormControls::control(this, QStringLiteral("gbSigPeligro"))->layout());
    auto* valorado = new QToolButton(FormControls::control(this, QStringLiteral("gbSigPeligro")));
    valorado->setObjectName(QStringLiteral("ValoradoSigPeligro"));
    valorado->setText(QStringLiteral("Valorado"));
    valorado->setAutoRaise(true);
    valorado->setCursor(Qt::PointingHandCursor);
    valorado->setProperty("Tag", 0);
    sig->insertRow(0, QString(), valorado);
    connect(valorado, &QToolButton::clicked, this, [valorado] {
        valorado->setStyleSheet(QStringLiteral("color: green; font-weight: bold;"));
        valorado->setCursor(Qt::ArrowCursor);
        valorado->setProperty("Tag", 1);
    });

    // The growth charts, also from the growth page.
    auto* crecimiento = qobject_cast<QFormLayout*>(FormControls::control(this, QStringLiteral("gbMedidas"))->layout());
    auto* graficas = new QToolButton(FormControls::control(this, QStringLiteral("gbMedidas")));
    graficas->setObjectName(QStringLiteral("btGrafica"));
    graficas->setDefaultAction(acGrafica);
    graficas->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    crecimiento->addRow(QString(), graficas);

    auto* lbEdad = new Label(QString(), pnAceptar, QStringLiteral("lbEdad"));
    auto* lbSexo = new Label(QString(), pnAceptar, QStringLiteral("lbSexo"));
    if (auto* row = qobject_cast<QBoxLayout*>(pnAceptar->layout())) {
        row->insertWidget(1, lbEdad);
        row->insertWidget(2, lbSexo);
    }
    bindHandlers();
}

void TfrmPreventionFormsMen5::bindHandlers()
{
    FRules = new AnswerRules(this, kReglas);
    for (const auto& g : kGrupos) {
        QWidget* question = FormControls::control(this, text(g.question));
        QWidget* group = FormControls::control(this, text(g.group));
        const QString excepted = text(g.excepted);
        FormControls::onChange(question, this, [this, question, group, excepted] {
            if (!FLoading)
                FormControls::setControlsActive(group, excepted, valueText(question) == QLatin1String("SI"));
        });
        FormControls::setControlsActive(group, excepted, false);
    }
    for (const char* name : {"Peso", "Talla"})
        FormControls::onChange(FormControls::control(this, text(name)), this, [this] { PesoPropertiesEditValueChanged(); });
    FormControls::onChange(FormControls::control(this, QStringLiteral("PerimetroCefalico")), this, [this] {
        FormControls::setValue(FormControls::control(this, QStringLiteral("PerimetroCefCrecimiento")),
                               valueText(FormControls::control(this, QStringLiteral("PerimetroCefalico"))));
    });
    const struct {
        const char* source;
        const char* target;
        GrowthIndicator indicator;
    } clases[] = {
        {"TendenciaPesoTalla", "ClasPesoTalla", GrowthIndicator::WeightForHeight},
        {"IMCEdadDe", "ClasIMCEdad", GrowthIndicator::BmiForAge},
        {"IMCTallaEdad", "ClasTallaEdad", GrowthIndicator::HeightForAge},
        {"PesoEdad", "ClasPesoEdad", GrowthIndicator::WeightForAge},
    };
    for (const auto& c : clases)
        FormControls::onChange(FormControls::control(this, text(c.source)), this,
                               [this, c] { classify(c.source, c.target, c.indicator); });
    if (auto* cedula = DataEditor::of(FormControls::control(this, QStringLiteral("CedulaMadre"))))
        cedula->OnValidate = [this](QVariant& value, QString& error, bool& refused) {
            if (DataEditor::insideClosing(this))
                return;
            error = CedulaMadrePropertiesValidate(value.toString());
            refused = !error.isEmpty();
        };
}

ClinicalDataModule* TfrmPreventionFormsMen5::createDataModule()
{
    auto* dm = new TdmPreventionForms(this);
    dm->addDataSets({{.name = kFisicoMen5,
                      .fields = {{QStringLiteral("Codigo"), ftString, 8},
                                 {QStringLiteral("Nombre"), ftString, 120},
                                 {QStringLiteral("Indicador"), ftString, 2},
                                 {QStringLiteral("Resultado"), ftMemo}}},
                     {.name = kEscalaMen5,
                      .fields = {{QStringLiteral("Codigo"), ftString, 8},
                                 {QStringLiteral("Nombre"), ftString, 120},
                                 {QStringLiteral("ValorCar"), ftMemo},
                                 {QStringLiteral("Item"), ftString, 20},
                                 {QStringLiteral("Evalua"), ftMemo},
                                 {QStringLiteral("Edad"), ftString, 20},
                                 {QStringLiteral("ValorInt"), ftInteger},
                                 {QStringLiteral("Resultado"), ftInteger}},
                      .beforePost = [this](TClientDataSet& ds) { tbEscalaBeforePost(ds); }},
                     {.name = kVacunaMen5},
                     {.name = QStringLiteral("tbVacunaFld"),
                      .fields = ClinicalDataModule::vacunaFldFields()}});
    // A new item starts not passed.
    dm->requireDataSet(kEscalaMen5).OnNewRecord = [](TClientDataSet& ds) {
        ds.FieldByName(QStringLiteral("Resultado"))->SetAsInteger(0);
    };
    return dm;
}

void TfrmPreventionFormsMen5::readMemberParams(const StringList& AParams)
{
    bool ok = false;
    FTipoConsId = AParams.values(QStringLiteral("TipoConsId")).trimmed().toInt(&ok);
    if (!ok)
        FTipoConsId = 0;
    FPlantillas = new TemplatePicker(this, FFormId);
    for (int i = 0; i < int(std::size(kMemosPlantilla)); ++i)
        FPlantillas->addMemo(i + 1, FormControls::control(this, text(kMemosPlantilla[i])));
}

void TfrmPreventionFormsMen5::afterOpeningCall()
{
    TClientDataSet* escala = dataset(kEscalaMen5);
    escala->SetIndexFieldNames(QStringLiteral("ValorInt"));
    escala->First();
    TClientDataSet* plan = dataset(kVacunaMen5);
    if (plan->Active() && plan->FindField(QStringLiteral("OrdenId")))
        plan->SetIndexFieldNames(QStringLiteral("OrdenId"));
    FVacunas = new VaccinePlanGrid(tvVacuna, FIngresoId);
    FVacunas->createColumns(23);
    if (TdmBase* session = dmData())
        FVacunas->setStyles(session, ChildVisitRows::kColoresVacuna);
    dsFisico->SetDataSet(dataset(kFisicoMen5));
    tvFisico->setDataSource(dsFisico);
    dsEscala->SetDataSet(escala);
    tvEscala->setDataSource(dsEscala);
    dsVacuna->SetDataSet(plan);
    tvVacuna->setDataSource(dsVacuna);
    FVacunas->buildGroups();
    if (TField* f = dmLocal->tbNovedad->FindField(QStringLiteral("FechaAtn")))
        f->SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
}

void TfrmPreventionFormsMen5::doCreateForm(StringList& AParams)
{
    CareEventForm::doCreateForm(AParams);
    // From now on every item answered scores the scale; the load scored nothing.
    attachTotals(true);
}

void TfrmPreventionFormsMen5::attachTotals(bool on)
{
    FTotals = on;
    TClientDataSet* escala = dataset(kEscalaMen5);
    if (on)
        escala->AfterPost = [this](TClientDataSet&) { CalcularTotalesEscala(); };
    else
        escala->AfterPost = {};
}

void TfrmPreventionFormsMen5::CrearRegistroNuevo()
{
    setFocusCtl(FormControls::control(this, QStringLiteral("MotivoConsulta")));
    loadVisitProgramme();
    TClientDataSet* programa = dataset(QStringLiteral("tbPrograma"));
    TClientDataSet* trabajo = dataset(QStringLiteral("tbTrabajo"));
    TClientDataSet* datos = dataset(QStringLiteral("tbDatosForm"));
    ConfigurarDiagnostico(*programa);
    ChildVisitRows::setPatientRow(this, *trabajo);
    if (datos->Active() && datos->FindField(QStringLiteral("NombreVar"))) {
        auto hold = FRules->holdForLoad();
        TFormUtil::cargarDataForm(this, datos);
    }
    if (FTipoConsId == 1 && FFechaIni.isValid())
        FormControls::setValue(FormControls::control(this, QStringLiteral("FechaPrimeraVezMen5")), QDateTime(FFechaIni.date(), QTime(0, 0)));
    pcEscala->setCurrentIndex(0);
}

void TfrmPreventionFormsMen5::ModificarRegistro()
{
    CareEventForm::ModificarRegistro();
    pcEscala->setCurrentIndex(0);
}

void TfrmPreventionFormsMen5::ConsultarRegistro()
{
    CareEventForm::ConsultarRegistro();
    pcEscala->setCurrentIndex(1);
}

void TfrmPreventionFormsMen5::MostrarDatosForm()
{
    TClientDataSet* ingreso = dataset(QStringLiteral("tbIngreso"));
    const int edadAA = FormHelpers::fieldInt(ingreso, QStringLiteral("EdadAA"));
    // 1. From five years on, no head circumference and no weight for height.
    if (edadAA >= 5) {
        QWidget* cefalico = FormControls::control(this, QStringLiteral("PerimetroCefalico"));
        cefalico->setEnabled(false);
        if (QLabel* label = FormControls::labelOf(cefalico))
            label->setEnabled(false);
        QWidget* grupo = FormControls::control(this, QStringLiteral("PesoTallaCrecimiento"));
        FormControls::setControlsActive(grupo, QString(), false);
        grupo->setEnabled(false);
    }
    // 2. The header, without the differential-approach notes.
    showPlainPatientHeader(QStringLiteral("EdadMin"));
    FormControls::control(this, QStringLiteral("lbEdad"))->setProperty("text", QStringLiteral("Edad : ") + ingresoText(QStringLiteral("Edad")));
    FormControls::control(this, QStringLiteral("lbSexo"))->setProperty("text", QStringLiteral("Sexo: ") + ingresoText(QStringLiteral("SexoCalc")));
    // 3. From two years on, no weight for age.
    if (edadAA >= 2) {
        QWidget* grupo = FormControls::control(this, QStringLiteral("EdadPesoCrecimiento"));
        FormControls::setControlsActive(grupo, QString(), false);
        grupo->setEnabled(false);
    }
    // 4. The child's band of the development scale.
    const QDateTime nacimiento = rowDate(ingreso, "FechaNac");
    const QDateTime entrada = rowDate(ingreso, "FechaEnt");
    if (nacimiento.isValid() && entrada.isValid() && naive::toSerial(nacimiento) > 0) {
        const ChildGrowth::AgeBand band = ChildGrowth::ageBand(AgeMath::monthsBetween(nacimiento, entrada));
        FGrupoEdad = band.group;
        FItemIdI = band.firstItem;
    }
    tvEscala->refresh();
    // 5. Values preset from the care programme stay as the programme gives them.
    if (FOperation != rcCon)
        lockProgrammeValues({{QStringLiteral("FinalidadConsulta"), QStringLiteral("Finalidad")},
                             {QStringLiteral("CausaExtConsulta"), QStringLiteral("CausaExt")}});
}

void TfrmPreventionFormsMen5::CargarDatosForm()
{
    const bool totals = FTotals;
    attachTotals(false);
    FLoading = true;
    {
        auto hold = FRules->holdForLoad();
        struct Done {
            TfrmPreventionFormsMen5* f;
            bool totals;
            ~Done()
            {
                f->FLoading = false;
                f->attachTotals(totals);
            }
        } done{this, totals};
        CareEventForm::CargarDatosForm();
        for (const auto& g : kGrupos)
            FormControls::setControlsActive(FormControls::control(this, text(g.group)), text(g.excepted),
                                            valueText(FormControls::control(this, text(g.question))) == QLatin1String("SI"));
    }
    dataset(kEscalaMen5)->First();
}

void TfrmPreventionFormsMen5::tbEscalaBeforePost(TClientDataSet& ds)
{
    const QString lines = FormHelpers::fieldText(&ds, QStringLiteral("ValorCar"));
    if (lines.isEmpty())
        return;
    ds.FieldByName(QStringLiteral("Item"))->SetAsString(DescriptionLines::value(lines, QStringLiteral("ITEM")));
    ds.FieldByName(QStringLiteral("Edad"))->SetAsString(DescriptionLines::value(lines, QStringLiteral("EDAD")));
    ds.FieldByName(QStringLiteral("Evalua"))->SetAsString(DescriptionLines::value(lines, QStringLiteral("EVALUA")));
}

void TfrmPreventionFormsMen5::CalcularTotalesEscala()
{
    TClientDataSet* escala = dataset(kEscalaMen5);
    attachTotals(false);
    const int posted = escala->RecNo();
    tvEscala->setEnabled(false);
    struct Restore {
        TfrmPreventionFormsMen5* f;
        TClientDataSet* escala;
        int recNo;
        ~Restore()
        {
            if (recNo > 0 && recNo <= escala->RecordCount())
                escala->SetRecNo(recNo);
            escala->EnableControls();
            f->tvEscala->setEnabled(true);
            f->attachTotals(true);
        }
    } restore{this, escala, posted};
    escala->DisableControls();

    std::vector<ChildGrowth::ScaleItem> items;
    for (escala->First(); !escala->Eof(); escala->Next())
        items.push_back({FormHelpers::fieldText(escala, QStringLiteral("Nombre")),
                         FormHelpers::fieldText(escala, QStringLiteral("Item")).toInt(),
                         FormHelpers::fieldInt(escala, QStringLiteral("Resultado")) == 1});
    if (posted > 0 && ChildGrowth::applyBasalRule(items, size_t(posted - 1), FItemIdI)) {
        int recNo = 0;
        for (escala->First(); !escala->Eof(); escala->Next(), ++recNo)
            if (items[size_t(recNo)].passed && FormHelpers::fieldInt(escala, QStringLiteral("Resultado")) != 1) {
                escala->Edit();
                escala->FieldByName(QStringLiteral("Resultado"))->SetAsInteger(1);
                escala->Post();
            }
    }
    const ChildGrowth::ScaleTotals t = ChildGrowth::totals(items);
    std::vector<ChildGrowth::ClassRow> clases;
    TClientDataSet* params = dataset(QStringLiteral("tbParams"));
    if (params->Active() && params->FindField(QStringLiteral("GrupoId")))
        for (params->First(); !params->Eof(); params->Next())
            clases.push_back({FormHelpers::fieldText(params, QStringLiteral("GrupoId")),
                              FormHelpers::fieldText(params, QStringLiteral("GrupoEdad")),
                              params->FieldByName(QStringLiteral("PuntoInf"))->AsFloat(),
                              params->FieldByName(QStringLiteral("PuntoSup"))->AsFloat(),
                              FormHelpers::fieldText(params, QStringLiteral("NombreEsc"))});
    const struct {
        const char* score;
        const char* label;
        const char* group;
        int value;
    } salidas[] = {
        {"PuntMotGruesa", "LbValoracionMGruesa", "A", t.motorGruesa},
        {"PuntMotFino", "lbvaloracionMotFino", "B", t.motorFino},
        {"PuntAudLeng", "lbvaloracionleng", "C", t.lenguaje},
        {"PuntPSocial", "lbvaloracionPsocial", "D", t.social},
        {"TotEscala", "lbvaloraciontotal", "T", t.total},
    };
    for (const auto& s : salidas) {
        FormControls::setValue(FormControls::control(this, text(s.score)), double(s.value));
        FormControls::setValue(FormControls::control(this, text(s.label)),
                               ChildGrowth::classLabel(clases, text(s.group), FGrupoEdad, s.value));
    }
}

void TfrmPreventionFormsMen5::PesoPropertiesEditValueChanged()
{
    double peso = 0;
    double talla = 0;
    const bool read = numberValue(FormControls::control(this, QStringLiteral("Peso")), peso)
                      && numberValue(FormControls::control(this, QStringLiteral("Talla")), talla);
    const double imc = read ? Scales::bodyMassIndex(peso, talla) : 0.0;
    FormControls::setValue(FormControls::control(this, QStringLiteral("IMC")), imc);
    FormControls::setValue(FormControls::control(this, QStringLiteral("IMCCrecimiento")), imc);
    FormControls::setValue(FormControls::control(this, QStringLiteral("PesoCrecimiento")), valueText(FormControls::control(this, QStringLiteral("Peso"))));
    FormControls::setValue(FormControls::control(this, QStringLiteral("TallaCrecimiento")), valueText(FormControls::control(this, QStringLiteral("Talla"))));
}

void TfrmPreventionFormsMen5::classify(const char* source, const char* target, GrowthIndicator indicator)
{
    if (FLoading)
        return;
    double z = 0;
    if (!numberValue(FormControls::control(this, text(source)), z))
        return;
    // A z in no class leaves the choice as it was.
    if (const GrowthBand* band = GrowthClassifier::band(GrowthRecord::PreventionTyped, indicator, z))
        FormControls::setValue(FormControls::control(this, text(target)), QString::fromLatin1(band->flag));
}

QString TfrmPreventionFormsMen5::CedulaMadrePropertiesValidate(const QString& ADocumento)
{
    if (!dmLocal || !dmLocal->svrCont)
        return {};
    return MotherLookup::validate(this, *dmLocal->svrCont, ADocumento);
}

void TfrmPreventionFormsMen5::acGraficaExecute()
{
    StringList params{QStringLiteral("HistoriaId=") + ingresoText(QStringLiteral("HistoriaId"))};
    OpenNewForm(QStringLiteral("PREVENTIONFORMS.BPL"), QStringLiteral("TfrmPreventionFormsMen5Grfs"), &params, {});
}

void TfrmPreventionFormsMen5::ValidarExamenFisico()
{
    if (valueText(FormControls::control(this, QStringLiteral("SinSignos"))) == QLatin1String("SI"))
        return;
    const struct {
        const char* name;
        bool positive;   // above 0; else not negative
        const char* message;
    } medidas[] = {
        {"Peso", true, "No se ha especificado un valor para el PESO (en kgs)"},
        {"Talla", true, "No se ha especificado un valor para la TALLA (en cms)"},
        {"Temperatura", true, "No se ha especificado un valor para la TEMPERATURA (en c°)"},
        {"muneca", false, "El valor especificado no es un valor válido para el périmetro de Muñeca (en cms)"},
        {"cintura", false, "El valor especificado no es un valor válido para Cintura (en cms)"},
    };
    for (const auto& m : medidas) {
        QWidget* w = FormControls::control(this, text(m.name));
        double v = 0;
        const bool read = numberValue(w, v);
        if (m.positive ? (!read || v <= 0) : (read && v < 0))
            RaiseException(w, text(m.message));
    }
}

void TfrmPreventionFormsMen5::ValidarDatosEntrada()
{
    auto require = [this](std::span<const Required> rows, bool onlyEnabled = false) {
        for (const Required& r : rows) {
            QWidget* w = FormControls::control(this, text(r.control));
            if (onlyEnabled && !w->isEnabled())
                continue;
            VerificarRequerido(w, text(r.message));
        }
    };
    require(kDatosBasicos);
    ValidarExamenFisico();
    require(kVacunaMen5s);
    require(kEvaluacion1);
    require(kEvaluacion2);
    pcAtencion->setCurrentWidget(FormControls::control(this, QStringLiteral("tsEvaluacion3")));
    require(kEvaluacion3);
    require(kEvaluacion4, true);
    require(kAnemia);
    require(kMaltrato);
    require(kDesarrollo);
    require(kDiagnostico);
}
