// "Crecimiento y Desarrollo" (FormId 33) of the morbidity forms: the under-five visit
// (UnderFiveVisitForm) with this record's pages and names, its follow-up questions, the
// growth classes in which a height of exactly -1 standard deviations takes no class, its
// checks, and its text templates asked for under the prevention programme's library.
#include "health/formengine/ChronicCodes.h"
#include "health/formengine/SaveChecks.h"
#include "health/formengine/UnderFiveVisitForm.h"
#include "health/formengine/scales/GrowthClassifier.h"
#include "health/morbidityforms/MorbidityFormsForms.h"
#include "health/morbidityforms/dmMorbidityFormsUnt.h"

namespace men5 {

using K = LayoutKind;
using ChronicCodes::kSiNo;


const char* const kSuministro =
    "0 - No aplica=0|1 - Si se suministra=1|16 - No se suministra por una tradición=16|"
    "17 - No se suministra por una condición de salud=17|18 - No se suministra por negacion del usuario=18|"
    "20 - No se suministra por otras razones=20|21 - Registro no evaluado=21";
const char* const kEvalEnfermedad = "ENFERMEDAD MUY GRAVE=MG|NO ENFERMEDAD GRAVE=NG";
const char* const kEvalRespirar = "CRUP GRAVE=CG|BRONQUIOLITIS GRAVE=BG|CRUP=CR|BRONQUIOLITIS=BR|SIBILANCIA (RECURRENTE)=SB|"
                                  "NEUMONÍA=NE|TOS O RESFRIADO=RS|NINGUNO=NO";
const char* const kEvalDiarrea = "DESHIDRATACIÓN GRAVE=DG|ALGÚN GRADO DESHIDRATACIÓN=GD|ALTO RIESGO DESHIDRATACIÓN=RD|"
                                 "SIN DESHIDRATACIÓN=SD|DIARREA PERSISTENTE GRAVE=DP|DIARREA PERSISTENTE=DI|DESINTERÍA=DE|NINGUNO=NO";
const char* const kEvalFiebre = "ENF FEBRIL DE RIESGO ALTO=FA|ENF FEBRIL RIESGO INTERMEDIO=FI|ENF FEBRIL DE RIESGO BAJO=FB|"
                                "MALARIA COMPLICADA=MC|MALARIA=ML|DENGUE GRAVE=DG|DENGUE CON SIGNOS ALARMA=DA|PROBABLE DENGUE=PD|"
                                "NINGUNO=NO";
const char* const kEvalOido =
    "MASTODITIS=MA|OTITIS MEDIA CRÓNICA=OC|OTITIS MEDIA RECURRENTE=OR|OTITIS MEDIA AGUDA=OA|NO TIENE OTITIS=NO";
const char* const kEvalGarganta =
    "FARINGOAMIGDALITIS=FG|ESTREPTOCÓCICA=ET|FARINGOAMIGDALITIS VIRAL=FV|NO TIENE FARINGOAMIGDALITIS=NF|NINGUNO=NO";
const char* const kEvalBucal = "CELULITIS FACIAL=CF|ENFERMEDAD BUCAL GRAVE=EG|TRAUMA BUCODENTAL=TB|ESTOMATITIS=EM|"
                               "ENFERM DENTAL Y GINGIVAL=ED|ALTO RIESGO DE ENFER BUCAL=AR|BAJO RIESGO DE ENFER BUCAL=BR|NINGUNO=NO";
const char* const kClasTallaEdad = "Desnutrición Crónico=1|Riesgo DNT con bajo P/T=2|Talla adecuada /edad=3";
const char* const kClasPesoEdad =
    "Desnutrición global severa=1|Desnutrición global=2|Riesgo de Desnutrición=3|Peso adecuado para edad=4";
const char* const kClasPesoTalla = "Desnutrición aguda severa=1|DNT aguda peso bajo/talla=2|Riesgo DNT con bajo P/T=3|"
                                   "Peso adecuado para talla=4|Sobre peso=5|Obesidad=6";
const char* const kClasIMCEdad = "Delgadez=1|Riesgo de Delgadez=2|Adecuado para la Edad=3|Sobrepeso=4|Obesidad=5";
const char* const kTendencia = "Ascendente=AC|Horizontal=HR|Descendente=DC";
const char* const kEvalCrecimiento = "OBESO=OB|SOBREPESO=SP|DESNUTRICIÓN SEVERA=DS|DESNUTRICIÓN=DN|RIESGO DESNUTRICIÓN=RD|"
                                     "ADECUADO ESTADO NUTRICIONAL=AN|NINGUNO=NO";
const char* const kClasAnemia = "ANEMIA SEVERA=AS|ANEMIA=AN|NO TIENE ANEMIA=NA";
const char* const kPalidez = "Intensa=IN|Leve=LE";
const char* const kClasMaltrato = "MALTRATO FÍSICO MUY GRAVE=MG|ABUSO SEXUAL=AS|MALTRATO FÍSICO=MF|SOSPECHA ABUSO SEXUAL=SS|"
                                  "MALTRATO EMOCIONAL, NEGLICENCIA O ABANDONO=ME|NO HAY SOSPECHA  MALTRATO=NM";
const char* const kClasDesarrollo = "PROBABLE RETRASO DESARROLLO=RD|RIESGO PROBLEMA DESARROLLO=PR|"
                                    "DESARROLLO NORMAL CON FACTOR DE RIESGO=FR|DESARROLLO NORMAL=DN";

const LayoutRow kPaginas[] = {
    {K::Page, "tsBasicos", "1. Datos Básicos"},
    {K::Date, "FechaPrimeraVezMen5", "Fecha Primera Vez :", nullptr, 1},
    {K::Group, "gbPersonal", " Información Personal "},
    {K::List, "NivelEducativo", "Nivel Educativo * :", ChronicCodes::kNivelEducativo, 1},
    {K::List, "PertenenciaEtnica", "Pertenencia Etnica * :", ChronicCodes::kPertenenciaEtnica, 1},
    {K::List, "NivelSocioEconomico", "Nivel Socio Económico :", ChronicCodes::kNivelSocioeconomico, 1},
    {K::Text, "Procedencia", "Procedencia :", nullptr, 1},
    {K::Group, "gbMadre", " Datos de la Madre "},
    {K::Text, "CedulaMadre", "Documento de la Madre :", nullptr, 1, 140},
    {K::UpperText, "NombresMadre", "Nombres :", nullptr, 1},
    {K::UpperText, "ApellidosMadre", "Apellidos :", nullptr, 1},
    {K::Text, "OcupacionMadre", "Ocupación :", nullptr, 1},
    {K::Text, "EstudioMadre", "Escolaridad :", nullptr, 1},
    {K::Group, "gbMotivo", nullptr},
    {K::Memo, "MotivoConsulta", "Motivo de la Consulta * :", nullptr, 1},
    {K::Memo, "EnfermedadActual", "Enfermedad Actual :", nullptr, 1},

    {K::Page, "tsFamiliares", "2. Antecedentes Familiares"},
    {K::Group, "gbFamiliares", " Antecedentes Médicos Familiares "},
    {K::Check, "HipertensionFam", "Hipertensión", nullptr, 1},
    {K::Check, "DiabetesFam", "Diabetes", nullptr, 1},
    {K::Check, "AsmaFam", "Asma", nullptr, 1},
    {K::Check, "CardiopatiaFam", "Cardiopatías", nullptr, 1},
    {K::Check, "EnferMentalesFam", "Enfermedades Mentales", nullptr, 1},
    {K::Check, "ConvulsionesFam", "Convulsiones", nullptr, 1},
    {K::Check, "TuberculosisFam", "Tuberculosis", nullptr, 1},
    {K::Check, "AlcoholismoFam", "Alcoholismo", nullptr, 1},
    {K::Memo, "OtrosAntecedentesFam", "Otros Anteced Familiares :", nullptr, 1},

    {K::Page, "tsPatologicos", "3. Antecedentes Patológicos"},
    {K::Group, "gbNacimiento", " Nacimiento "},
    {K::Number, "PesoNacer", "Peso al Nacer (gr) :", nullptr, 1, 80},
    {K::Number, "TallaNacer", "Talla al Nacer (cms) :", nullptr, 1, 80},
    {K::Number, "EdadGestacional", "Edad Gestacional (sem) :", nullptr, 1, 80},
    {K::Memo, "Embarazo", "Embarazo :", nullptr, 1},
    {K::Memo, "Parto", "Parto :", nullptr, 1},
    {K::Group, "gbPersonales", nullptr},
    {K::Memo, "AntPatologicos", "Patológicos :", nullptr, 1},
    {K::Memo, "AntQuirurgicos", "Quirúrgicos :", nullptr, 1},
    {K::Memo, "AntAlergicos", "Alérgicos :", nullptr, 1},
    {K::Memo, "AntHospitalizacion", "Hospitalizaciones :", nullptr, 1},

    {K::Page, "tsExamen", "4. Exámen Físico"},
    {K::Group, "gbSignosVitales", " Signos Vitales "},
    {K::Check, "SinSignos", "No Tomar Signos Vitales (Teleconsulta)", nullptr, 1},
    {K::Number, "Peso", "Peso (Kg) * :", nullptr, 1, 80, "0"},
    {K::Number, "Talla", "Talla (cms) * :", nullptr, 1, 80, "0"},
    {K::Number, "IMC", "IMC (kg/m2) :", nullptr, 1, 80, "0", 0, true},
    {K::Number, "Temperatura", "Temperatura * :", nullptr, 1, 80, "0"},
    {K::Number, "PerMuneca", "Perímetro Muñeca (cm) :", nullptr, 1, 80, "0"},
    {K::Number, "cintura", "Cintura (cm) :", nullptr, 1, 80, "0"},
    {K::Number, "PerimetroCefalico", "Perímetro Cefálico (cms) :", nullptr, 1, 80, "0"},
    {K::Group, "gbFisico", nullptr},
};

const auto kPaginasEscala = UnderFiveVisitForm::scalePages("Observacionescala");

const LayoutRow kPaginasFinales[] = {
    {K::Page, "tsVacunas", "6. Vacunas y Multivitamínicos"},
    {K::List, "SumSulfatoFerroso", "Suministro de Sulfato Ferroso * :", kSuministro, 1},
    {K::List, "SumVitaminaA", "Suministro de Vitamina A * :", kSuministro, 1},
    {K::Memo, "VacunasPendientes", "Vacunas Pendientes :", nullptr, 1},
    {K::Group, "gbVacunas", nullptr},

    {K::Page, "tsEvaluacion1", "7. Evaluación "},
    {K::Group, "gbSigPeligro", " Evaluar Signos de Peligro "},
    {K::Choice, "PuedeBeber", "¿Puede beber o tomar el pecho? :", kSiNo, 1, 0, nullptr, 2},
    {K::Check, "TieneVomito", "¿Vomita?", nullptr, 1},
    {K::Number, "Vomitoultimas4h", "Vómitos en las últimas 4 hrs :", nullptr, 1, 80, nullptr, 0, true},
    {K::Choice, "VomitaTodo", "¿Vomita todo? :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "Convulsiones", "¿Ha tenido convulsiones? :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "Letargico", "¿Letárgico o inconsciente? :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "EvalEnfermedad", "Clasificación :", kEvalEnfermedad, 1, 0, nullptr, 2},
    {K::Group, "gbRespirar", " Evaluar Tos o Dificultad para Respirar "},
    {K::Check, "DifultadRespirar", "¿Tiene tos o dificultad para respirar?", nullptr, 1},
    {K::Number, "TosHaceDias", "¿Hace cuántos días? :", nullptr, 1, 80, nullptr, 0, true},
    {K::Number, "Respiracionporminutos", "Respiraciones por minuto :", nullptr, 1, 80, nullptr, 0, true},
    {K::Choice, "EvalRespirar", "Clasificación :", kEvalRespirar, 1, 0, nullptr, 4},
    {K::Group, "gbDiarrea", " Evaluar Diarrea "},
    {K::Check, "TieneDiarrea", "¿Tiene diarrea?", nullptr, 1},
    {K::Number, "DiasConDiarrea", "¿Hace cuántos días? :", nullptr, 1, 80, nullptr, 0, true},
    {K::Number, "DiarreaUltimas24h", "Diarreas en las últimas 24 hrs :", nullptr, 1, 80, nullptr, 0, true},
    {K::Number, "DiarreaUltimas4h", "Diarreas en las últimas 4 hrs :", nullptr, 1, 80, nullptr, 0, true},
    {K::Check, "SangreHeces", "¿Hay sangre en las heces?", nullptr, 1, 0, nullptr, 0, true},
    {K::Choice, "EvalDiarrea", "Clasificación :", kEvalDiarrea, 1, 0, nullptr, 4},

    {K::Page, "tsEvaluacion2", "8. Evaluación 2"},
    {K::Group, "gbFiebre", " Evaluar Fiebre "},
    {K::Check, "TieneFiebre", "¿Tiene fiebre?", nullptr, 1},
    {K::Number, "DiasConFiebre", "¿Hace cuántos días? :", nullptr, 1, 80, nullptr, 0, true},
    {K::Choice, "TodosLosDias", "¿Ha tenido fiebre todos los días? :", kSiNo, 1, 0, nullptr, 2, true},
    {K::Choice, "FiebreMayor38C", "¿Fiebre mayor de 38 ºC? :", kSiNo, 1, 0, nullptr, 2, true},
    {K::Choice, "FiebreMayor39C", "¿Fiebre mayor de 39 ºC? :", kSiNo, 1, 0, nullptr, 2, true},
    {K::Choice, "EvalFiebre", "Clasificación :", kEvalFiebre, 1, 0, nullptr, 3},
    {K::Group, "oido", " Evaluar Problemas de Oído "},
    {K::Check, "Problemasdeoido", "¿Tiene problemas de oído?", nullptr, 1},
    {K::Choice, "DolorOido", "¿Tiene dolor de oído? :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "SupuracionOido", "¿Tiene supuración del oído? :", kSiNo, 1, 0, nullptr, 2},
    {K::Number, "DiasSupuracion", "¿Hace cuántos días? :", nullptr, 1, 80},
    {K::Memo, "ObservacionOido", "Observaciones :", nullptr, 1},
    {K::Group, "gbClasOido", nullptr},
    {K::Choice, "EvalOido", "Clasificación :", kEvalOido, 1, 0, nullptr, 3},

    {K::Page, "tsEvaluacion3", "9. Evaluación 3"},
    {K::Group, "Garganta", " Evaluar Problemas de Garganta "},
    {K::Check, "ProblemaGarganta", "¿Tiene problemas de garganta?", nullptr, 1},
    {K::Choice, "DolorGarganta", "¿Tiene dolor de garganta? :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "GanglioCuello", "¿Ganglios del cuello crecidos? :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "ExudadoGarganta", "¿Exudado blanco en la garganta? :", kSiNo, 1, 0, nullptr, 2},
    {K::Memo, "ObservacionGarganta", "Observaciones :", nullptr, 1},
    {K::Group, "gbClasGarganta", nullptr},
    {K::Choice, "EvalGarganta", "Clasificación :", kEvalGarganta, 1, 0, nullptr, 3},
    {K::Group, "gbBucal", " Salud Bucal "},
    {K::Choice, "DolorBoca", "¿Dolor o inflamación en la boca? :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "ManchasDientes", "¿Manchas en los dientes? :", kSiNo, 1, 0, nullptr, 2},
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
    {K::Choice, "EmaciacionVisible", "Emaciación visible :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "EdemaPies", "Edema en ambos pies :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "EvalCrecimiento", "Evaluación del Crecimiento :", kEvalCrecimiento, 1, 0, nullptr, 3},

    {K::Page, "tsAnemia", "11. Evaluar Anemia"},
    {K::Choice, "HierroAnemia", "¿Ha recibido hierro en los últimos 6 meses? :", kSiNo, 1, 0, nullptr, 2},
    {K::Date, "CuandoHierro", "¿Cuándo? :", nullptr, 1, 0, nullptr, 0, true},
    {K::Text, "CuantoHierro", "¿Cuánto? :", nullptr, 1, 0, nullptr, 0, true},
    {K::Choice, "PalidezPalmar", "Palidez palmar :", kPalidez, 1, 0, nullptr, 2},
    {K::Choice, "PalidezConjuntival", "Palidez conjuntival :", kPalidez, 1, 0, nullptr, 2},
    {K::Choice, "ClasAnemia", "Clasificación :", kClasAnemia, 1, 0, nullptr, 3},

    {K::Page, "tsMaltrato", "12. Evaluar Maltrato"},
    {K::Choice, "DetectaMaltrato", "¿El profesional detecta maltrato? :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "relataMaltrato", "¿El niño relata maltrato? :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "TestigoMaltrato", "¿Un testigo relata maltrato? :", kSiNo, 1, 0, nullptr, 2},
    {K::Group, "gbMaltratoFisico", " Maltrato Físico "},
    {K::Check, "LesionesFisicas", "Lesiones físicas sospechosas", nullptr, 1},
    {K::Check, "Fracturas", "Fracturas", nullptr, 1},
    {K::Group, "gbAbusoSexual", " Abuso Sexual "},
    {K::Check, "LesionesGenitales", "Lesiones genitales o anales", nullptr, 1},
    {K::Check, "InfeccionSexual", "Infección de transmisión sexual", nullptr, 1},
    {K::Group, "ActitudAnormal", " Comportamiento "},
    {K::Choice, "ActitudAnormalNino", "¿Actitud anormal del niño? :", kSiNo, 1, 0, nullptr, 2},
    {K::Check, "NinoTemeroso", "Temeroso, retraído", nullptr, 1},
    {K::Check, "NinoAgresivo", "Agresivo", nullptr, 1},
    {K::Memo, "ObservacionActitud", "Observaciones :", nullptr, 1},
    {K::Group, "gbClasMaltrato", nullptr},
    {K::Choice, "ClasMaltrato", "Clasificación :", kClasMaltrato, 1, 0, nullptr, 2},

    {K::Page, "tsDesarrollo", "13. Evaluar Desarrollo"},
    {K::Choice, "ClasDesarrollo", "Clasificación :", kClasDesarrollo, 1, 0, nullptr, 2},
    {K::Memo, "ObsDesarrollo", "Observaciones :", nullptr, 1},

    {K::Page, "tsDiagnostico", "14. Diagnóstico "},
    {K::Group, "gbDiagnostico", " Diagnósticos "},
    {K::Lookup, "DiagnosticoPpal", "Diagnóstico Principal * :", nullptr, 1, 100},
    {K::Label, "NomDiagnosticoPpal", nullptr, nullptr, 1},
    {K::List, "TipoDiagnostico", "Tipo Diagnóstico Principal * :", ChronicCodes::kTipoDiagnostico, 1},
    {K::Lookup, "DiagnosticoRel1", "Diagnóstico Relacionado 1 :", nullptr, 1, 100},
    {K::Label, "NomDiagnosticoRel1", nullptr, nullptr, 1},
    {K::Lookup, "DiagnosticoRel2", "Diagnóstico Relacionado 2 :", nullptr, 1, 100},
    {K::Label, "NomDiagnosticoRel2", nullptr, nullptr, 1},
    {K::Lookup, "DiagnosticoRel3", "Diagnóstico Relacionado 3 :", nullptr, 1, 100},
    {K::Label, "NomDiagnosticoRel3", nullptr, nullptr, 1},
    {K::List, "FinalidadConsulta", "Finalidad de la Consulta :", nullptr, 1},
    {K::List, "CausaExtConsulta", "Causa Externa :", nullptr, 1},
    {K::Group, "gbConsejeria", " Recomendaciones "},
    {K::Memo, "CuandoVolver", "Cuándo Volver :", nullptr, 1},
    {K::Memo, "ConsultaControl", "Consulta de Control :", nullptr, 1},
    {K::Memo, "MedidasPreventivas", "Medidas Preventivas :", nullptr, 1},
    {K::Memo, "Recomendaciones", "Recomendaciones :", nullptr, 1},
    {K::Memo, "Tratamiento", "Tratamiento :", nullptr, 1},
    {K::Memo, "Evolucion", "Evolución :", nullptr, 1},
    {K::Memo, "Alimentacion", "Alimentación :", nullptr, 1},
};

// The follow-up questions: each opens its details while it holds; otherwise they are
// disabled and emptied.
const AnswerRule kReglas[] = {
    {"TieneVomito", "SI", RuleEffect::Enable, "Vomitoultimas4h"},
    {"TieneVomito", "!SI", RuleEffect::Clear, "Vomitoultimas4h"},
    {"DifultadRespirar", "SI", RuleEffect::Enable, "TosHaceDias,Respiracionporminutos"},
    {"DifultadRespirar", "!SI", RuleEffect::Clear, "TosHaceDias,Respiracionporminutos"},
    {"TieneDiarrea", "SI", RuleEffect::Enable, "DiasConDiarrea,DiarreaUltimas24h,DiarreaUltimas4h,SangreHeces"},
    {"TieneDiarrea", "!SI", RuleEffect::Clear, "DiasConDiarrea,DiarreaUltimas24h,DiarreaUltimas4h,SangreHeces"},
    {"TieneFiebre", "SI", RuleEffect::Enable, "DiasConFiebre,TodosLosDias,FiebreMayor38C,FiebreMayor39C"},
    {"TieneFiebre", "!SI", RuleEffect::Clear, "DiasConFiebre,TodosLosDias,FiebreMayor38C,FiebreMayor39C"},
    {"HierroAnemia", "SI", RuleEffect::Enable, "CuandoHierro,CuantoHierro"},
    {"HierroAnemia", "!SI", RuleEffect::Clear, "CuandoHierro,CuantoHierro"},
};

const UnderFiveGroup kGrupos[] = {
    {"ProblemaGarganta", "Garganta", ";lbProblemaGarganta;ProblemaGarganta;lbObservacionGarganta;ObservacionGarganta;"},
    {"Problemasdeoido", "oido", ";lbProblemasdeoido;Problemasdeoido;lbObservacionOido;ObservacionOido;"},
    {"ActitudAnormalNino", "ActitudAnormal", ";ActitudAnormalNino;"},
};

// The checks before saving, in order: the wrist's perimeter is "PerMuneca", the symptoms are not asked.
const std::vector<SaveCheck> kChecks = UnderFiveVisitForm::saveChecks("PerMuneca", false);

const CareEventSpec kMen5{
    .className = QStringLiteral("TfrmMorbidityFormsMen5"),
    .caption = QStringLiteral("Crecimiento y Desarrollo"),
    .library = QStringLiteral("PATIENTADMISSION.BPL"),
    .editLibrary = QStringLiteral("MORBIDITYFORMS.BPL"),
    .defaultFormId = 33,
    .openMethod = QStringLiteral("getParamsFormPyPMen5"),
    .openResults = UnderFiveVisitForm::openResults(false),
    .loadMethod = QStringLiteral("getNovedadDataPyPMenor"),
    .loadMerges = UnderFiveVisitForm::loadMerges(true),
    .saveMethod = QStringLiteral("guardarNovedadPyPMenor"),
    .saveParams = UnderFiveVisitForm::saveParams(),
    .printMethod = QStringLiteral("getDatosEmpresa"),
    .printResults = {careTable(QString(), QStringLiteral("tbEmpresa"))},
    .reportCode = QStringLiteral("MORBIDITYFORMSM5"),
    .reportDataSets = UnderFiveVisitForm::reportDataSets(),
    .lockNoun = QStringLiteral("El Crecimiento y Desarrollo"),
    .ownershipMessage = QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"),
    .actLiftsOwnership = true,
    .forceViewWhenClosed = false,
    .hideEditWhenLocked = false,
    .notificationReminder = false,
    .clearDiagnosisLabel = false,
    .rights = careClinicalRights(),
    .checks = kChecks,
    .diagnoses = careDiagnoses(),
    .historyBar = false,
    .attentionTime = false,
    .registroPage = true,
    .patientHeader = true,
    .viewSkin = false,
    .focusControl = QStringLiteral("MotivoConsulta"),
    .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir"), QStringLiteral("|acGrafica")},
};

const UnderFiveVisit kVisita{
    .pages = kPaginas,
    .scalePages = kPaginasEscala,
    .lastPages = kPaginasFinales,
    .rules = kReglas,
    .groups = kGrupos,
    .growth = GrowthRecord::UnderFiveTyped,
    .templateLibrary = QStringLiteral("PREVENTIONFORMS.BPL"),
    .programmePresets = false,
    .defaultTemplateMemo = "Recomendaciones",
};

class TfrmMorbidityFormsMen5 : public UnderFiveVisitForm {
public:
    explicit TfrmMorbidityFormsMen5(QObject* AOwner) : UnderFiveVisitForm(kMen5, kVisita, AOwner) {}

protected:
    ClinicalDataModule* createDataModule() override
    {
        auto* dm = new TdmMorbidityForms(this);
        addVisitDataSets(*dm);
        return dm;
    }
};

} // namespace men5

TfrmBase* newTfrmMorbidityFormsMen5(QObject* AOwner)
{
    return new men5::TfrmMorbidityFormsMen5(AOwner);
}
