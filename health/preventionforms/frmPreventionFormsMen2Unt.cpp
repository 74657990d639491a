#include "health/preventionforms/frmPreventionFormsMen2Unt.h"

#include "framework/formfoundation/catalog/CodeCheck.h"
#include "health/formengine/AnswerRules.h"
#include "health/formengine/AssessedSections.h"
#include "health/formengine/ClinicalDataModule.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/RecordCalculators.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/SaveChecks.h"
#include "health/formengine/grids/FindingsGrid.h"
#include "health/formengine/grids/VaccinePlanGrid.h"
#include "health/formengine/scales/MotherLookup.h"
#include "health/preventionforms/PreventionFormsForms.h"
#include "health/preventionforms/common/ChildVisitRows.h"
#include "health/preventionforms/common/PreventionCodes.h"
#include "health/preventionforms/dmPreventionFormsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"

#include <QFormLayout>
#include <QLabel>
#include <QToolButton>

#include <vector>

namespace {
// The module's sources share one unit in a batch build: this file's names stay in `men2`.
namespace men2 {

using K = LayoutKind;
using PreventionCodes::kSiNo;

const QString kFisico = QStringLiteral("tbFisico");
const QString kVacuna = QStringLiteral("tbVacuna");

// The growth classification's last option is stored as "AA".
const char* const kEvalCrecimiento = "PROBLEMA SEVERO DE ALIMENTACIÓN PESO MUY BAJO=PS|PROBLEMAS DE ALIMENTACIÓN=PA|"
                                     "PESO BAJO O RIESGO=PB|ADECUADAS PRÁCTICAS DE ALIMENTACIÓN Y PESO ADECUADO=AA";

const LayoutRow kBasicos[] = {
    {K::Page, "tsBasicos", "Datos Básicos"},
    {K::Date, "FechaPrimeraVezMen2", "Fecha Primera Vez :", nullptr, 1, 120, nullptr, 0, true},
    {K::Memo, "MotivoConsulta", "Motivo de la Consulta * :", nullptr, 1},
    {K::Memo, "EnfermedadActual", "Enfermedad Actual :", nullptr, 1},
    {K::Group, "gbAcompanante", " Acompañante "},
    {K::UpperText, "NombreAcompanante", "Nombre del Acompañante :", nullptr, 1},
    {K::Text, "ParentescoAcompanante", "Parentesco :", nullptr, 1},
    {K::Text, "TelefonoAcompanante", "Teléfono :", nullptr, 1, 140},
};

const LayoutRow kPaginaFamiliar[] = {
    {K::Page, "tsFamiliares", "Antecedentes Familiares"},
};

const LayoutRow kAutoridad[] = {
    {K::Group, "gbAutoridad", " Figura de Autoridad "},
    {K::UpperText, "AutoridadHogar", "Figura de Autoridad en el Hogar :", nullptr, 1},
};

const LayoutRow kPatologicosYExamen[] = {
    {K::Page, "tsPatologicos", "Antecedentes Patológicos"},
    {K::Group, "gbNacimiento", " Nacimiento "},
    {K::Number, "PesoNacer", "Peso al Nacer (gr.) :", nullptr, 1, 80},
    {K::Number, "TallaNacer", "Talla al Nacer(cm) :", nullptr, 1, 80},
    {K::Number, "EdadGestacional", "Edad Gestacional al Nacer (Sem.) :", nullptr, 1, 80},
    {K::Date, "FechaNacimiento", "Fecha de Nacimiento :", nullptr, 1, 120},
    {K::Choice, "TSHNeonatal", "TSH Neonatal :", "Normal=N|Anormal=A|Sin Dato=SD", 1, 0, nullptr, 3},
    {K::Choice, "Hemoclasifica", "Hemoclasificación :", "A+|A-|AB+|AB-|B+|B-|O+|O-", 1, 0, nullptr, 8},
    {K::Choice, "EmbarazoMultiple", "Embarazo Múltiple :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "Registrado", "Registrado(a) :", kSiNo, 1, 0, nullptr, 2},
    {K::Memo, "Embarazo", "Embarazo :", nullptr, 1},
    {K::Memo, "Parto", "Parto :", nullptr, 1},
    {K::Memo, "ProblemasNeonatales", "Problemas Neonatales :", nullptr, 1},
    {K::Memo, "EnfermedadesPrevias", "Enfermedades Previas :", nullptr, 1},
    {K::Group, "gbPersonales", " Antecedentes Personales "},
    {K::Memo, "AntPatologicos", "Patológicos :", nullptr, 1},
    {K::Memo, "AntQuirurgicos", "Quirúrgicos :", nullptr, 1},
    {K::Memo, "AntAlergicos", "Alérgicos :", nullptr, 1},
    {K::Memo, "AntHospitalizacion", "Hospitalizaciones :", nullptr, 1},
    {K::Group, "gbCancer", "Antecedentes Cancer :"},
    {K::Check, "CancerSeno", "Seno", nullptr, 1},
    {K::Check, "CancerUtero", "Útero", nullptr, 1},
    {K::Check, "CancerOvario", "Ovario", nullptr, 1},
    {K::Check, "CancerCervix", "Cervix", nullptr, 1},
    {K::Check, "CancerProstata", "Próstata", nullptr, 1},
    {K::Check, "Leucemia", "Leucemia", nullptr, 1},

    {K::Page, "tsExamen", "Exámen Físico"},
    {K::Group, "gbSignosVitales", " Signos Vitales "},
    {K::Number, "Peso", "Peso (Kg) * :", nullptr, 1, 80, "0"},
    {K::Number, "Talla", "Talla (cms) * :", nullptr, 1, 80, "0"},
    {K::Number, "IMC", "IMC (kg/m2) :", nullptr, 1, 80, "0", 0, true},
    {K::Number, "Temperatura", "Temperatura * :", nullptr, 1, 80, "0"},
    {K::Number, "FrecuenciaCard", "Frecuencia Cardiaca :", nullptr, 1, 80, "0"},
    {K::Number, "FrecuenciaResp", "Frecuencia Respiratoria :", nullptr, 1, 80, "0"},
    {K::Number, "PresionArtS", "Presión Arterial (Sístole) :", nullptr, 1, 80, "0"},
    {K::Number, "PresionArtD", "Presión Arterial (Diástole) :", nullptr, 1, 80, "0"},
    {K::Number, "PerimetroCefalico", "Perímetro Cefálico (cms) * :", nullptr, 1, 80, "0"},
    {K::Number, "muneca", "Muñeca (cm) :", nullptr, 1, 80, "0"},
    {K::Number, "cintura", "Cintura (cm) :", nullptr, 1, 80, "0"},
    {K::Number, "PerimetroBrazo", "Perímetro del Brazo (cm) :", nullptr, 1, 80, "0"},
    {K::Check, "SinSignos", "No Tomar Signos Vitales (Teleconsulta)", nullptr, 1},
    {K::Group, "gbFisico", nullptr},

    {K::Page, "tsVacunas", "Vacunas y Multivitamínicos"},
    {K::Group, "Vacunas",
     " Verificar los antecedentes de vacunación del menor de 2 meses y la madre (marca con x las vacunas pendientes)  "},
    {K::Check, "Antitetanica1", "Antitetánica Madre 1ra Dosis", nullptr, 1},
    {K::Check, "Antitetanica2", "Antitetánica Madre 2da Dosis", nullptr, 1},
    {K::Date, "ProximaDosisMadre", "Próxima Dosis de la Madre :", nullptr, 1, 120},
    {K::Check, "BCG", "BCG", nullptr, 1},
    {K::Date, "FechaAplBCG", "Fecha Aplicación BCG :", nullptr, 1, 120},
    {K::Check, "HeB1", "Hepatitis B (HepB1)", nullptr, 1},
    {K::Date, "FechaAplHEPB1", "Fecha Aplicación HepB1 :", nullptr, 1, 120},
    {K::Memo, "OtrasVacunas", "Otras Vacunas :", nullptr, 1},
    {K::Date, "ProximaDosisNino", "Próxima Dosis del Niño(a) :", nullptr, 1, 120},
    {K::Group, "gbVacunas", nullptr},

    {K::Page, "tsSigPeligro", "Evaluar Signos de Peligro"},
    {K::Group, "gbSigPeligro", " Evaluar Signos de Peligro "},
    {K::Choice, "TomaPecho", "¿Puede tomar el pecho? :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "Vomito", "¿Ha tenido vómito? :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "VomitaTodo", "¿Vomita todo? :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "DificultadRespirar", "¿Tiene dificultad para respirar? :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "Fiebre", "¿Ha tenido fiebre? :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "Hipotermia", "¿Ha tenido hipotermia? :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "Convulciones", "¿Ha tenido convulsiones? :", kSiNo, 1, 0, nullptr, 2},
    {K::Number, "PanalesMojados", "Pañales mojados en 24 hrs :", nullptr, 1, 80},
    {K::Group, "gbObservar", " Observar y Determinar "},
    {K::Check, "ObsLetargico", "Letárgico, inconsciente o flácido", nullptr, 1},
    {K::Check, "ObsTiraje", "Tiraje subcostal grave", nullptr, 1},
    {K::Check, "ObsAleteo", "Aleteo nasal", nullptr, 1},
    {K::Check, "ObsQuejido", "Quejido, estridor o sibilancia", nullptr, 1},
    {K::Check, "ObsCianosis", "Cianosis central", nullptr, 1},
    {K::Check, "ObsPalidez", "Palidez severa", nullptr, 1},
    {K::Check, "ObsIctericia", "Ictericia por debajo del ombligo", nullptr, 1},
    {K::Check, "ObsPustulas", "Pústulas o vesículas en la piel", nullptr, 1},
    {K::Check, "ObsOmbligo", "Secreción purulenta del ombligo", nullptr, 1},
    {K::Check, "ObsConjuntiva", "Secreción purulenta de conjuntiva", nullptr, 1},
    {K::Check, "ObsFontanela", "Fontanela abombada", nullptr, 1},
    {K::Check, "ObsPlacas", "Placas blancas en la boca", nullptr, 1},
    {K::Check, "ObsAnomalias", "Anomalías congénitas mayores", nullptr, 1},
    {K::Choice, "EvalEnfermedad", "Clasificación :", "ENFERMEDAD GRAVE=EG|INFECCIÓN LOCAL=IL|NINGUNA=NO", 1, 0, nullptr, 3},
    {K::Group, "Diarrea", " Evaluar Diarrea "},
    {K::Choice, "TieneDiarrea", "¿Tiene diarrea? :", kSiNo, 1, 0, nullptr, 2},
    {K::Number, "DiasDiarrea", "¿Hace cuántos días? :", nullptr, 1, 80},
    {K::Number, "Diarreas24h", "Diarreas en las últimas 24 hrs :", nullptr, 1, 80},
    {K::Number, "Diarreas4h", "Diarreas en las últimas 4 hrs :", nullptr, 1, 80},
    {K::Choice, "SangreHeces", "¿Hay sangre en las heces? :", kSiNo, 1, 0, nullptr, 2},
    {K::Check, "DeshLetargico", "Letárgico o comatoso", nullptr, 1},
    {K::Check, "DeshIntranquilo", "Intranquilo o irritable", nullptr, 1},
    {K::Check, "DeshOjosHundidos", "Ojos hundidos", nullptr, 1},
    {K::Check, "DeshPliegueMuyLento", "Signo del pliegue: la piel vuelve muy lentamente", nullptr, 1},
    {K::Check, "DeshPliegueLento", "Signo del pliegue: la piel vuelve lentamente", nullptr, 1},
    {K::Group, "gbClasDiarrea", nullptr},
    {K::Choice, "EvalDiarrea", "Clasificación :",
     "DESHIDRATACIÓN=DE|NO DESHIDRATACIÓN=ND|DIARREA PROLONGADA=DP|DIARREA CON SANGRE=DS", 1, 0, nullptr, 2},

    {K::Page, "tsCrecimiento", "Evaluar Crecimiento"},
    {K::Group, "gbAlimentacion", " Alimentación "},
    {K::Choice, "DificultadAlimentarse", "¿Tiene alguna dificultad para alimentarse? :", kSiNo, 1, 0, nullptr, 2},
    {K::Memo, "DescripDificultad", "¿Cuál? :", nullptr, 1, 0, nullptr, 0, true},
    {K::Choice, "NoCome", "¿Ha dejado de comer? :", kSiNo, 1, 0, nullptr, 2},
    {K::Text, "DesdeCuandoNoCome", "Desde Cuándo :", nullptr, 1, 0, nullptr, 0, true},
    {K::Choice, "LecheMaterna", "¿Recibe leche materna? :", kSiNo, 1, 0, nullptr, 2},
    {K::Number, "CuantasVecesLeche", "¿Cuántas veces en 24 hrs? :", nullptr, 1, 80, nullptr, 0, true},
    {K::Choice, "FormaExclusiva", "¿La ofrece de forma exclusiva? :", kSiNo, 1, 0, nullptr, 2, true},
    {K::Choice, "OtroAlimento", "¿Recibe otro alimento o líquido? :", kSiNo, 1, 0, nullptr, 2},
    {K::Memo, "CualesAlimentos", "Cuáles y con que frecuencia :", nullptr, 1, 0, nullptr, 0, true},
    {K::Memo, "ComoPreparaLeche", "Como prepara la otra leche :", nullptr, 1, 0, nullptr, 0, true},
    {K::Memo, "UtilizaParaAlimentar", "Qué utiliza para alimentarlo :", nullptr, 1, 0, nullptr, 0, true},
    {K::Group, "gbAmamantamiento", " Observar el Amamantamiento "},
    {K::Choice, "AgarrePecho", "Agarre :", "Adecuado=AD|Inadecuado=IN", 1, 0, nullptr, 2},
    {K::Choice, "PosicionPecho", "Posición :", "Adecuada=AD|Inadecuada=IN", 1, 0, nullptr, 2},
    {K::Choice, "SuccionPecho", "Succión :", "Eficaz=EF|No Eficaz=NE", 1, 0, nullptr, 2},
    {K::Group, "gbPeso", " Peso "},
    {K::Number, "PesoEdad", "Peso para la Edad (DE) :", nullptr, 1, 80},
    {K::Number, "PesoTalla", "Peso para la Talla (DE) :", nullptr, 1, 80},
    {K::Number, "PorcentajePerdidaPeso", "Pérdida de Peso (%) :", nullptr, 1, 80},
    {K::Choice, "TendenciaPeso", "Tendencia del Peso :", PreventionCodes::kTendencia, 1, 0, nullptr, 3},
    {K::Group, "gbEvalCrecimiento", nullptr},
    {K::Choice, "EvalCrecimiento", "Clasificación :", kEvalCrecimiento, 1, 0, nullptr, 1},

    {K::Page, "tsMaltrato", "Evaluar Maltrato"},
    {K::Group, "Maltrato", " Evaluar Maltrato "},
    {K::Check, "ReportaMaltrato", "No Reporta Maltrato ", nullptr, 1},
    {K::Choice, "DetectaMaltrato", "¿El profesional detecta maltrato? :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "relataMaltrato", "¿El niño relata maltrato? :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "TestigoMaltrato", "¿Un testigo relata maltrato? :", kSiNo, 1, 0, nullptr, 2},
    {K::Check, "FisicoMaltrato", "Tipo de Maltrato: Físico", nullptr, 1},
    {K::Check, "SexualMaltrato", "Tipo de Maltrato: Sexual", nullptr, 1},
    {K::Check, "Negligencia", "Tipo de Maltrato: Negligencia o Abandono", nullptr, 1},
    {K::Choice, "TraumaSignificante", "¿Presenta trauma significante? :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "IncongruenciaLesion", "¿Incongruencia entre lesión - edad - desarrollo del niño? :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "DiferentesVersiones", "¿Hay diferentes versiones? :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "ConsultaTardia", "¿Es tardía la consulta? :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "DesesperoPadres", "Conducta de los padres: Desespero :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "IntoleranciaPadres", "Conducta de los padres: Intolerancia :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "ImpacienciaPadres", "Conducta de los padres: Impaciencia :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "AgresividadPadres", "Conducta de los padres: Agresividad :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "DescuidoSalud", "¿Descuido en su salud? :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "Discapacidad", "¿Presenta discapacidad? :", kSiNo, 1, 0, nullptr, 2},
    {K::Group, "ActitudAnormal", " Actitud del Niño "},
    {K::Choice, "ActitudAnormalNino", "¿Actitud anormal del niño? :", kSiNo, 1, 0, nullptr, 2},
    {K::Check, "NinoTemeroso", "Temeroso, retraído", nullptr, 1},
    {K::Check, "NinoAgresivo", "Agresivo", nullptr, 1},
    {K::Check, "NinoIndiferente", "Indiferente", nullptr, 1},
    {K::Memo, "ObservacionActitud", "Observaciones :", nullptr, 1},
    {K::Group, "gbHallazgos", " Hallazgos "},
    {K::Memo, "HallazgosFisicos", "Hallazgos de Maltrato Físico :", nullptr, 1},
    {K::Memo, "HallazgosSexuales", "Hallazgos de Abuso Sexual :", nullptr, 1},
    {K::Group, "gbClasMaltrato", nullptr},
    {K::Choice, "ClasMaltrato", "Clasificación :", PreventionCodes::kClasMaltrato, 1, 0, nullptr, 2},

    {K::Page, "tsDesarrollo", "Evaluar Desarrollo"},
    {K::Group, "gbDesarrollo", " Evaluar Desarrollo "},
    {K::Choice, "PacientesPadres", "¿Son pacientes los padres? :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "Familiarproblemas", "¿Tiene familiares con problemas mentales o físicos? :", kSiNo, 1, 0, nullptr, 2},
    {K::UpperText, "CuidadorNino", "¿Quién cuida al niño(a)? :", nullptr, 1},
    {K::Memo, "AntecedentesDesarrollo", "Antecedentes :", nullptr, 1},
    {K::Check, "AlteracionFenotipo", "Presenta alteraciones fenotípicas", nullptr, 1},
    {K::Group, "gbMenor1Mes", " Menor de 1 mes "},
    {K::Check, "ReflejoMoro", "Reflejo de Moro", nullptr, 1},
    {K::Check, "ReflejoCocleo", "Reflejo cocleopalpebral", nullptr, 1},
    {K::Check, "ReflejoSuccion", "Reflejo de succión", nullptr, 1},
    {K::Check, "BrazosFlexionados", "Brazos y piernas flexionados", nullptr, 1},
    {K::Check, "ManosCerradas", "Manos cerradas", nullptr, 1},
    {K::Group, "gbUnoADosMeses", " De 1 a 2 meses "},
    {K::Check, "Vocaliza", "Vocaliza", nullptr, 1},
    {K::Check, "PiernasAlternadas", "Movimiento de piernas alternado", nullptr, 1},
    {K::Check, "SonrisaSocial", "Sonrisa social", nullptr, 1},
    {K::Check, "AbreManos", "Abre las manos", nullptr, 1},
    {K::Group, "gbPerimetroDesarrollo", " Perímetro Cefálico "},
    {K::Number, "PerimetroCefDesarrollo", "Perímetro Cefálico (cms) :", nullptr, 1, 80},
    {K::Number, "DesviacionPerimetro", "Desviación Estándar :", nullptr, 1, 80},
    {K::Group, "gbClasDesarrollo", nullptr},
    {K::Choice, "ClasDesarrollo", "Clasificación :",
     "PROBABLE RETRASO EN EL DESARROLLO=RD|RIESGO DE PROBLEMA O CON FACTORES DE RIESGO=FR|DESARROLLO NORMAL=DN", 1, 0, nullptr,
     1},

    {K::Page, "tsDiagnostico", " Diagnóstico "},
};

const LayoutRow kDiagnosticoMedico[] = {
    {K::Memo, "DiagnosticoMedico", "Diagnóstico Médico :", nullptr, 1},
};

// Answers that open their follow-up questions ("SI"); any other answer closes and
// empties them.
const AnswerRule kReglas[] = {
    {"DificultadAlimentarse", "SI", RuleEffect::Enable, "DescripDificultad"},
    {"DificultadAlimentarse", "!SI", RuleEffect::Clear, "DescripDificultad"},
    {"NoCome", "SI", RuleEffect::Enable, "DesdeCuandoNoCome"},
    {"NoCome", "!SI", RuleEffect::Clear, "DesdeCuandoNoCome"},
    {"LecheMaterna", "SI", RuleEffect::Enable, "CuantasVecesLeche,FormaExclusiva"},
    {"LecheMaterna", "!SI", RuleEffect::Clear, "CuantasVecesLeche,FormaExclusiva"},
    {"OtroAlimento", "SI", RuleEffect::Enable, "CualesAlimentos,ComoPreparaLeche,UtilizaParaAlimentar"},
    {"OtroAlimento", "!SI", RuleEffect::Clear, "CualesAlimentos,ComoPreparaLeche,UtilizaParaAlimentar"},
};

// Groups their question opens (or, `closes`, shuts), with the controls that stay open.
// The abuse group holds the child's attitude: it goes first, so the attitude's own rule
// has the last word.
const struct {
    const char* question;
    const char* group;
    const char* excepted;
    bool closes;
} kGrupos[] = {
    {"ReportaMaltrato", "Maltrato", ";ReportaMaltrato;", true},
    {"ActitudAnormalNino", "ActitudAnormal", ";lbActitudAnormalNino;ActitudAnormalNino;", false},
    {"TieneDiarrea", "Diarrea", ";lbTieneDiarrea;TieneDiarrea;", false},
};

const char* const kTiposMaltrato[] = {"FisicoMaltrato", "SexualMaltrato", "Negligencia"};

const SaveCheck kChecks[] = {
    {SaveCheck::Required, "MotivoConsulta", "No se ha especificado el motivo de la Consulta"},
    {SaveCheck::Required, "NivelEducativo", "No se ha especificado el Nivel Educativo"},
    {SaveCheck::Required, "PertenenciaEtnica", "No se ha especificado la Pertenencia Etnica del paciente"},
    // Birth.
    {SaveCheck::Positive, "EdadGestacional", "No se ha especificado un valor para la Edad gestacional al Nacer"},
    {SaveCheck::Positive, "PesoNacer", "No se ha especificado un valor para Peso al Nacer"},
    {SaveCheck::Positive, "TallaNacer", "No se ha especificado un valor para la Talla al Nacer"},
    {SaveCheck::Required, "TSHNeonatal", "No se ha especificado el Resultado del TSH Neonatal"},
    {SaveCheck::Required, "EmbarazoMultiple", "No se ha especificado si el embarazo fue Múltiple"},
    {SaveCheck::Required, "Registrado", "No se ha especificado si el niño(a) está Registrado(a)"},
    // Physical exam, unless the vital signs are not taken.
    {.kind = SaveCheck::Positive, .control = "Peso", .message = "No se ha especificado un valor para el PESO (en kgs)",
     .unlessYes = "SinSignos"},
    {.kind = SaveCheck::Positive, .control = "Talla", .message = "No se ha especificado un valor para la TALLA (en cms)",
     .unlessYes = "SinSignos"},
    {.kind = SaveCheck::Positive, .control = "Temperatura",
     .message = "No se ha especificado un valor para la TEMPERATURA (en c°)", .unlessYes = "SinSignos"},
    {.kind = SaveCheck::NotNegative, .control = "muneca",
     .message = "El valor especificado no es un valor válido para el périmetro de Muñeca (en cms)", .unlessYes = "SinSignos"},
    {.kind = SaveCheck::NotNegative, .control = "cintura",
     .message = "El valor especificado no es un valor válido para Cintura (en cms)", .unlessYes = "SinSignos"},
    {.kind = SaveCheck::Positive, .control = "PerimetroCefalico",
     .message = "No se ha especificado un valor para el perimetro cefálico (en cms)", .unlessYes = "SinSignos"},
    // Vaccines.
    {.kind = SaveCheck::Rule, .control = "Antitetanica1",
     .message = "No se ha indicado si se ha realizado la Valoración de las Vacunas", .rule = "vacunas"},
    {.kind = SaveCheck::Required, .control = "FechaAplBCG",
     .message = "No se ha especificado la fecha de la aplicación de la vacuna BCG", .when = "bcg"},
    {.kind = SaveCheck::Required, .control = "FechaAplHEPB1",
     .message = "No se ha especificado la fecha de la aplicación de la vacuna HepB1", .when = "hepb1"},
    // Danger signs and diarrhoea.
    {SaveCheck::Required, "TomaPecho", "No se ha especificado si el niño(a) puede Tomar del Pecho"},
    {SaveCheck::Required, "Vomito", "No se ha especificado si el niño(a) ha tenido Vómito"},
    {SaveCheck::Required, "VomitaTodo", "No se ha especificado si el niño(a) Vómita Todo"},
    {SaveCheck::Required, "DificultadRespirar", "No se ha especificado si el niño(a) presenta Dificultad para Respirar"},
    {SaveCheck::Required, "Convulciones", "No se ha especificado si el niño(a) presenta Convulciones"},
    {SaveCheck::Required, "EvalEnfermedad", "No se ha especificado el resultado de Evaluar Signos de Peligro"},
    {SaveCheck::Required, "TieneDiarrea", "No se ha especificado si presenta Diarrea"},
    {.kind = SaveCheck::Positive, .control = "DiasDiarrea",
     .message = "No se ha especificado desde hace cuántos días presenta Diarrea", .onlyEnabled = true},
    // A count of stools may be 0; an empty or negative one is refused.
    {.kind = SaveCheck::Rule, .control = "Diarreas24h", .message = "No se ha especificado número de Diarreas en las últimas 24 hrs",
     .rule = "diarreas24h", .onlyEnabled = true},
    {.kind = SaveCheck::Rule, .control = "Diarreas4h", .message = "No se ha especificado número de Diarreas en las últimas 4 hrs",
     .rule = "diarreas4h", .onlyEnabled = true},
    {.kind = SaveCheck::Required, .control = "SangreHeces", .message = "No se ha especificado si presenta Sangre en las Heces",
     .onlyEnabled = true},
    {SaveCheck::Required, "EvalDiarrea", "No se ha especificado el resultado de Evaluar la condición de Diarrea"},
    // Feeding and growth.
    {SaveCheck::Required, "DificultadAlimentarse", "No se ha especificado si presenta Dificultad para Alimentarse"},
    {.kind = SaveCheck::Required, .control = "DescripDificultad", .message = "No se ha explicado la Dificultad para Alimentarse",
     .onlyEnabled = true},
    {SaveCheck::Required, "NoCome", "No se ha especificado si No Come"},
    {.kind = SaveCheck::Required, .control = "DesdeCuandoNoCome", .message = "No se ha especificado Desde Cuándo no Come",
     .onlyEnabled = true},
    {SaveCheck::Required, "LecheMaterna", "No se ha especificado si se Alimenta con Leche Materna"},
    // A negative number of feeds is refused like none.
    {.kind = SaveCheck::Positive, .control = "CuantasVecesLeche", .message = "No se ha especificado número de Veces en 24 hrs",
     .onlyEnabled = true},
    {.kind = SaveCheck::Required, .control = "FormaExclusiva", .message = "No se ha especificado si la Ofrece de Forma Exclusiva",
     .onlyEnabled = true},
    {SaveCheck::Required, "OtroAlimento", "No se ha especificado si Recibe Otro Alimento"},
    {.kind = SaveCheck::Required, .control = "CualesAlimentos", .message = "No se ha especificado Cuáles y con qué Frecuencia",
     .onlyEnabled = true},
    {.kind = SaveCheck::Required, .control = "ComoPreparaLeche", .message = "No se ha especificado Cómo Prepara la Otra Leche",
     .onlyEnabled = true},
    {.kind = SaveCheck::Required, .control = "UtilizaParaAlimentar",
     .message = "No se ha especificado qué Utiliza para Alimentarlo(a)", .onlyEnabled = true},
    {SaveCheck::Required, "EvalCrecimiento", "No se ha especificado el Resultado de Evaluar el Crecimiento"},
    // Abuse, unless none is reported; its classification in every case.
    {.kind = SaveCheck::Required, .control = "DetectaMaltrato", .message = "No se ha especificado si el profesional detecta el maltrato",
     .when = "maltrato"},
    {.kind = SaveCheck::Required, .control = "relataMaltrato", .message = "No se ha especificado si el niño relata maltrato",
     .when = "maltrato"},
    {.kind = SaveCheck::Required, .control = "TestigoMaltrato", .message = "No se ha especificado si un Testigo relata maltrato",
     .when = "maltrato"},
    {.kind = SaveCheck::Rule, .control = "DetectaMaltrato", .message = "No se ha especificado el Tipo de Maltrato",
     .when = "maltrato", .rule = "tipoMaltrato"},
    {.kind = SaveCheck::Required, .control = "TraumaSignificante", .message = "No se ha especificado si presenta Trauma Significante",
     .when = "maltrato"},
    {.kind = SaveCheck::Required, .control = "IncongruenciaLesion",
     .message = "No se ha especificado si existe incogruencia entre lesión - edad - desarrollo del niño", .when = "maltrato"},
    {.kind = SaveCheck::Required, .control = "DiferentesVersiones", .message = "No se ha especificado si hay diferentes versiones",
     .when = "maltrato"},
    {.kind = SaveCheck::Required, .control = "ConsultaTardia", .message = "No se ha especificado si es Tardia la Consulta",
     .when = "maltrato"},
    {.kind = SaveCheck::Required, .control = "DesesperoPadres",
     .message = "No se ha especificado si existe Desespero en la conducta de los padres", .when = "maltrato"},
    {.kind = SaveCheck::Required, .control = "IntoleranciaPadres",
     .message = "No se ha especificado si existe Intolerancia en la conducta de los padres", .when = "maltrato"},
    {.kind = SaveCheck::Required, .control = "ImpacienciaPadres",
     .message = "No se ha especificado si existe Impaciencia en la conducta de los padres", .when = "maltrato"},
    {.kind = SaveCheck::Required, .control = "AgresividadPadres",
     .message = "No se ha especificado si existe Agresividad en la conducta de los padres", .when = "maltrato"},
    {.kind = SaveCheck::Required, .control = "DescuidoSalud", .message = "No se ha especificado si el menor presenta Descuido en Salud",
     .when = "maltrato"},
    {.kind = SaveCheck::Required, .control = "Discapacidad", .message = "No se ha especificado si el menor presenta Descapacidad",
     .when = "maltrato"},
    {.kind = SaveCheck::Required, .control = "ActitudAnormalNino",
     .message = "No se ha especificado si el menor presenta Actitud Anormal", .when = "maltrato"},
    {SaveCheck::Required, "ClasMaltrato", "No se ha especificado el resultado de Evaluar Maltrato"},
    // Development.
    {SaveCheck::Required, "PacientesPadres", "No se ha especificado si son Pacientes los Padres"},
    {SaveCheck::Required, "Familiarproblemas", "No se ha especificado si tiene Familiares con Problemas Mentales o Físicos"},
    {SaveCheck::Required, "ClasDesarrollo", "No se ha especificado el resultado de Evaluar el Desarrollo"},
    // Diagnosis.
    {SaveCheck::Required, "DiagnosticoPpal", "No se ha especificado el diagnóstico principal"},
    {SaveCheck::Required, "TipoDiagnostico", "No se ha especificado el tipo de diagnóstico principal"},
};

const CareEventSpec kMen2{
    .className = QStringLiteral("TfrmPreventionFormsMen2"),
    .caption = QStringLiteral("Atención al Recién Nacido"),
    .library = QStringLiteral("PATIENTADMISSION.BPL"),
    .editLibrary = QStringLiteral("PREVENTIONFORMS.BPL"),
    .defaultFormId = 31,
    .openMethod = QStringLiteral("getParamsFormMenor2"),
    .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                    careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                    careTable(QStringLiteral("PlanVacunas"), kVacuna, QStringLiteral("tbVacunaFld")),
                    careTable(QStringLiteral("ProgramaPyP"), QStringLiteral("tbPrograma")),
                    careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                    careMergeRows(QStringLiteral("Vacunas"), kVacuna, QStringLiteral("VacunaId")),
                    careRows(QStringLiteral("Zonas"), kFisico),
                    careServerTime(QStringLiteral("FechaSys"))},
    .loadMethod = QStringLiteral("getNovedadDataPyPMenor"),
    .loadMerges = {{QStringLiteral("Fisico"), kFisico, QStringLiteral("Codigo")}},
    .saveMethod = QStringLiteral("guardarNovedadPyPMenor"),
    .saveParams = careRecordSaveParams({careDataSet(QStringLiteral("Fisico"), kFisico),
                                        careDataSet(QStringLiteral("Vacunas"), kVacuna)}),
    .printMethod = QStringLiteral("getDatosEmpresa"),
    .printResults = {careTable(QString(), QStringLiteral("tbEmpresa"))},
    .reportCode = QStringLiteral("PATIENTADMISSIONMEN2"),
    .reportDataSets = careRecordReportData({{QStringLiteral("Fisico"), kFisico},
                                            {QStringLiteral("Vacunas"), kVacuna}}),
    .lockNoun = QStringLiteral("La Atención al Recién Nacido"),
    .ownershipMessage = QStringLiteral("No se puede Modificar Evolución Registrada por otro Profesional"),
    .actLiftsOwnership = false,
    .forceViewWhenClosed = false,
    .hideEditWhenLocked = false,
    .notificationReminder = false,
    .clearDiagnosisLabel = false,
    .rights = careClinicalRights(),
    .checks = kChecks,
    .diagnoses = careDiagnoses(),
    .historyBar = false,
    .attentionTime = false,
    .viewSkin = false,
    .focusControl = QStringLiteral("MotivoConsulta"),
    .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir")},
};

QString text(const char* s)
{
    return QString::fromUtf8(s);
}

// Moves a group built on the page into another group, as its last row.
void nestGroup(QWidget* form, const char* child, const char* parent)
{
    QWidget* inner = FormControls::control(form, text(child));
    auto* host = qobject_cast<QFormLayout*>(FormControls::control(form, text(parent))->layout());
    if (QLayout* old = inner->parentWidget() ? inner->parentWidget()->layout() : nullptr)
        old->removeWidget(inner);
    inner->setParent(host->parentWidget());
    host->addRow(inner);
}

} // namespace men2
} // namespace

TfrmBase* newTfrmPreventionFormsMen2(QObject* AOwner)
{
    return new TfrmPreventionFormsMen2(AOwner);
}

TfrmPreventionFormsMen2::TfrmPreventionFormsMen2(QObject* AOwner) : CareEventForm(men2::kMen2, AOwner)
{
    resize(1000, 720);
    acEditar->setText(QStringLiteral("Modificar Atención"));
    btnCopiarUltCns->hide();
    buildContent();
}

TfrmPreventionFormsMen2::~TfrmPreventionFormsMen2()
{
    // The grids let go of the data module's rows before it goes.
    for (TDataSource* ds : {dsFisico, dsVacuna})
        if (ds)
            ds->SetDataSet(nullptr);
}

void TfrmPreventionFormsMen2::buildContent()
{
    using namespace ChildVisitRows;
    buildPages(RecordLayout(joinRows({men2::kBasicos, kInformacionPersonal, men2::kPaginaFamiliar, kAntecedentesFamiliares,
                                      kPadres, men2::kAutoridad, men2::kPatologicosYExamen, kDiagnosticos,
                                      men2::kDiagnosticoMedico, kConsejeria})));
    // The child's attitude and the findings belong to the abuse group.
    men2::nestGroup(this, "ActitudAnormal", "Maltrato");
    men2::nestGroup(this, "gbHallazgos", "Maltrato");

    dsFisico = new TDataSource(QStringLiteral("dsFisico"), this);
    dsVacuna = new TDataSource(QStringLiteral("dsVacuna"), this);
    auto place = [this](const char* host, GridView* grid, int height) {
        grid->setMinimumHeight(height);
        qobject_cast<QFormLayout*>(FormControls::control(this, men2::text(host))->layout())->addRow(grid);
    };
    QWidget* fisico = FormControls::control(this, QStringLiteral("gbFisico"));
    tvFisico = FindingsGrid::build(fisico, QStringLiteral("tvFisico"), dsFisico, QStringLiteral("Zona"));
    place("gbFisico", tvFisico, 240);
    tvVacuna = new GridView(FormControls::control(this, QStringLiteral("gbVacunas")), QStringLiteral("tvVacuna"));
    place("gbVacunas", tvVacuna, 320);

    // The vaccines' "Valorado" mark: clicked once the vaccination history is reviewed.
    ValoradoSigPeligro = AssessedSections::addMark(FormControls::control(this, QStringLiteral("Vacunas")),
                                                   QStringLiteral("ValoradoSigPeligro"));
    bindHandlers();
}

void TfrmPreventionFormsMen2::bindHandlers()
{
    RecordCalculators::bindBodyMassIndex(this);
    FRules = new AnswerRules(this, men2::kReglas);
    for (const auto& g : men2::kGrupos)
        FormControls::onChange(FormControls::control(this, men2::text(g.question)), this, [this] {
            if (!FLoading)
                applyGroups();
        });
    applyGroups();
    if (auto* cedula = DataEditor::of(FormControls::control(this, QStringLiteral("CedulaMadre")))) {
        cedula->OnValidate = [this](QVariant& value, QString& error, bool& refused) {
            if (DataEditor::insideClosing(this))
                return;
            error = CedulaMadrePropertiesValidate(value.toString());
            refused = !error.isEmpty();
        };
        // A document whose look-up failed when it was left is looked up again by the save.
        markCodeBox(*cedula);
    }
}

void TfrmPreventionFormsMen2::applyGroups()
{
    // One pass in table order settles them: a question emptied by its closing group
    // does not start another.
    if (FApplying)
        return;
    FApplying = true;
    struct Done {
        bool& applying;
        ~Done() { applying = false; }
    } done{FApplying};
    for (const auto& g : men2::kGrupos) {
        const bool yes = FormControls::valueText(FormControls::control(this, men2::text(g.question))) == QLatin1String("SI");
        FormControls::setControlsActive(FormControls::control(this, men2::text(g.group)), men2::text(g.excepted), yes != g.closes);
    }
}

ClinicalDataModule* TfrmPreventionFormsMen2::createDataModule()
{
    auto* dm = new TdmPreventionForms(this);
    dm->addDataSets({{.name = men2::kFisico, .fields = FindingsGrid::fields()},
                     {.name = men2::kVacuna},
                     {.name = QStringLiteral("tbVacunaFld"), .fields = ClinicalDataModule::vacunaFldFields()}});
    return dm;
}

void TfrmPreventionFormsMen2::readMemberParams(const StringList& AParams)
{
    bool ok = false;
    FTipoConsId = AParams.values(QStringLiteral("TipoConsId")).trimmed().toInt(&ok);
    if (!ok)
        FTipoConsId = 0;
}

void TfrmPreventionFormsMen2::afterOpeningCall()
{
    TClientDataSet* plan = dataset(men2::kVacuna);
    if (plan->Active() && plan->FindField(QStringLiteral("OrdenId")))
        plan->SetIndexFieldNames(QStringLiteral("OrdenId"));
    // The plan grouped and coloured by due age; no vaccinator is filled in by default.
    FVacunas = new VaccinePlanGrid(tvVacuna, FIngresoId);
    FVacunas->createColumns(23);
    if (TdmBase* session = dmData())
        FVacunas->setStyles(session, ChildVisitRows::kColoresVacuna);
    dsFisico->SetDataSet(dataset(men2::kFisico));
    dsVacuna->SetDataSet(plan);
    tvVacuna->setDataSource(dsVacuna);
    FVacunas->buildGroups();
}

void TfrmPreventionFormsMen2::CrearRegistroNuevo()
{
    CareEventForm::CrearRegistroNuevo();
    // The programme's diagnosis and the patient's education and ethnic group; no earlier
    // record's values.
    loadVisitProgramme();
    ConfigurarDiagnostico(*dataset(QStringLiteral("tbPrograma")));
    ChildVisitRows::setPatientRow(this, *dataset(QStringLiteral("tbTrabajo")));
    if (FTipoConsId == 1 && FFechaIni.isValid())
        FormControls::setValue(FormControls::control(this, QStringLiteral("FechaPrimeraVezMen2")),
                               QDateTime(FFechaIni.date(), QTime(0, 0)));
}

void TfrmPreventionFormsMen2::MostrarDatosForm()
{
    showPlainPatientHeader(QStringLiteral("EdadMin"));
    TClientDataSet* ingreso = dataset(QStringLiteral("tbIngreso"));
    // A new record is born on the patient's birth date unless one was typed.
    QWidget* nacimiento = FormControls::control(this, QStringLiteral("FechaNacimiento"));
    if (FOperation == rcAdd && FormControls::valueText(nacimiento).isEmpty())
        if (TField* f = ingreso->Active() && !ingreso->IsEmpty() ? ingreso->FindField(QStringLiteral("FechaNac")) : nullptr;
            f && !f->IsNull())
            FormControls::setValue(nacimiento, f->AsDateTime());
    // The cancers of the patient's sex.
    const QString sexo = ingresoText(QStringLiteral("SexoMF"));
    for (const char* name : {"CancerSeno", "CancerUtero", "CancerOvario", "CancerCervix"})
        FormControls::control(this, men2::text(name))->setEnabled(sexo == QLatin1String("F"));
    FormControls::control(this, QStringLiteral("CancerProstata"))->setEnabled(sexo == QLatin1String("M"));
    // What the care programme presets stays; a value it leaves empty is the user's to give.
    lockProgrammeValues({{QStringLiteral("DiagnosticoPpal"), QStringLiteral("Diagnostico")},
                         {QStringLiteral("TipoDiagnostico"), QStringLiteral("TipoDiagId")}},
                        true);
}

void TfrmPreventionFormsMen2::CargarDatosForm()
{
    FLoading = true;
    {
        auto hold = FRules->holdForLoad();
        struct Done {
            bool& loading;
            ~Done() { loading = false; }
        } done{FLoading};
        CareEventForm::CargarDatosForm();
    }
    applyGroups();
}

void TfrmPreventionFormsMen2::saveCheckConditions(SaveChecks& AChecks)
{
    auto ticked = [this](const char* name) {
        return FormControls::valueText(FormControls::control(this, men2::text(name))) == QLatin1String("SI");
    };
    // A count of stools may be 0; an empty or negative one is no count.
    auto uncounted = [this](const char* name) {
        QWidget* w = FormControls::control(this, men2::text(name));
        double v = 0;
        return FormControls::valueText(w).isEmpty() || (FormControls::numberValue(w, v) && v < 0);
    };
    AChecks.when("bcg", ticked("BCG"))
        .when("hepb1", ticked("HeB1"))
        .when("maltrato", !ticked("ReportaMaltrato"))
        .rule("vacunas",
              [this] {
                  // An unreviewed vaccine history needs some answer in it.
                  const bool asks = !ValoradoSigPeligro->isHidden() && ValoradoSigPeligro->isEnabled()
                                    && !AssessedSections::marked(ValoradoSigPeligro);
                  return asks && !AssessedSections::holdsValues(FormControls::control(this, QStringLiteral("Vacunas")));
              })
        .rule("diarreas24h", [uncounted] { return uncounted("Diarreas24h"); })
        .rule("diarreas4h", [uncounted] { return uncounted("Diarreas4h"); })
        .rule("tipoMaltrato", [ticked] {
            for (const char* tipo : men2::kTiposMaltrato)
                if (ticked(tipo))
                    return false;
            return true;
        });
}

QString TfrmPreventionFormsMen2::CedulaMadrePropertiesValidate(const QString& ADocumento)
{
    if (!dmLocal || !dmLocal->svrCont)
        return {};
    // A known patient's data come from her data call, not from the patient row found.
    return MotherLookup::validate(this, *dmLocal->svrCont, ADocumento, {.dataMethod = "getDatosBeneficiXNit"});
}

// A cell still being typed (a zone's note, a vaccine's date or vaccinator) goes into its
// row before the save: it is never dropped with the editor.
void TfrmPreventionFormsMen2::beforeSave()
{
    for (GridView* g : {tvFisico, tvVacuna})
        if (g && !g->postEditor())
            Abort();
}
