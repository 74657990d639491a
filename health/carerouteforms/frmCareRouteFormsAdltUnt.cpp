#include "health/carerouteforms/frmCareRouteFormsAdltUnt.h"

#include "health/carerouteforms/CareRouteFormsForms.h"
#include "health/carerouteforms/common/CareRouteScreens.h"
#include "health/carerouteforms/dmCareRouteFormsUnt.h"
#include "health/formengine/AnswerRules.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/scales/CareRouteScales.h"
#include "platform/data/ClientDataSet.h"

#include <QDate>
#include <QFormLayout>
#include <QWidget>

#include <algorithm>

TfrmBase* newTfrmCareRouteFormsAdlt(QObject* AOwner) { return new TfrmCareRouteFormsAdlt(AOwner); }

namespace {

const CareRouteTexts kAdultez{.className = "TfrmCareRouteFormsAdlt",
                              .caption = "Adultez",
                              .defaultFormId = 56,
                              .openMethod = "getParamsFormAdultez",
                              .loadMethod = "getNovedadDataAdultez",
                              .saveMethod = "guardarNovedadAdultez",
                              .reportCode = "CAREROUTEFORMSADLT",
                              .editLibrary = "PREVENTIONFORMS.BPL",
                              .lockNoun = "Consulta Adultez",
                              .focusControl = "Ocupacion",
                              .autosave = true};

const SaveCheck kRequeridos[] = {
    {SaveCheck::Required, "MotivoConsulta", "No se ha especificado el motivo de la Consulta"},
    {SaveCheck::Required, "Ocupacion", "No se ha especificado la Ocupación del paciente"},
    {SaveCheck::Required, "NivelEducativo", "No se ha especificado el Nivel Educativo"},
    {SaveCheck::Required, "PertenenciaEtnica", "No se ha especificado la Pertenencia Etnica del paciente"},
};

const CareRouteCheck kMedidas[] = {
    {"Peso", "No se ha especificado un valor para el PESO (en kgs)"},
    {"Talla", "No se ha especificado un valor para la TALLA (en cms)"},
    {"Muneca", "No se ha especificado un valor para la MUÑECA (en cms)"},
    {"cintura", "No se ha especificado un valor para la CINTURA (en cms)"},
    {"cadera", "No se ha especificado un valor para la CADERA (en cms)"},
    {"Temperatura", "No se ha especificado un valor para la TEMPERATURA (en c°)"},
};

const CareRouteCheck kDiagnostico[] = {
    {"FinalidadConsulta", "No se ha especificado la finalidad de la consulta"},
    {"CausaExtConsulta", "No se ha especificado la causa externa de la consulta"},
    {"DiagnosticoPpal", "No se ha especificado el diagnóstico principal"},
    {"TipoDiagnostico", "No se ha especificado el tipo de diagnóstico principal"},
};

const CareRouteMember kMiembro{.ecoMapaTab = "13. EcoMapa",
                               .familioGramaTab = "14. FamilioGrama",
                               .measures = kMedidas,
                               .requiredAfter = kDiagnostico,
                               .fieldRules = true,
                               .firstVisitControl = "PrimeraVezAdulto"};

const CareEventSpec kSpec = careRouteSpec(kAdultez, kRequeridos);

const char* const kSiNo = "Si=SI|No=NO";
const char* const kSN = "Si=S|No=N";
const char* const kNormal = "Normal=N|Anormal=A|No Evalua=NA";
const char* const kIntensidad = "Ninguna=0|Ligera=1|Moderada=2|Pesada=3";
const char* const kVisual = "No aplica=0|Menor o igual a 20/20 normal=3|Entre 20/25 y 20/40=4|"
                            "Mayor o igual de 20/50 hasta 1200 anormal=5|Cuenta dedos=6|Percepcion de bultos=7|"
                            "Proyecion y percepcion de luz=8|No percibe luz=9";

// Pages 1 to 3, up to the risk identification (its page control is built apart).
const LayoutRow kPaginas[] = {
    {LayoutKind::Page, "tsBasicos", "1. Datos Básicos"},
    {LayoutKind::Memo, "MotivoConsulta", "Motivo de la Consulta * :", nullptr, 2},
    {LayoutKind::Memo, "EnfermedadActual", "Enfermedad Actual :", nullptr, 2},
    {LayoutKind::Date, "PrimeraVezAdulto", "Fecha consulta de primera vez :", nullptr, 3, 0, nullptr, 0, true},
    {LayoutKind::Group, "gbPersonal", " Información Personal "},
    {LayoutKind::Lookup, "Ocupacion", "Ocupación * :", nullptr, 3, 100},
    {LayoutKind::Label, "NombreOcupacion", nullptr, nullptr, 1},
    {LayoutKind::List, "NivelEducativo", "Nivel Educativo * :",
     "No Definido=1|Preescolar=2|Básica Primaria=3|Básica Secundaria(Bachillerato Básico)=4|"
     "Media Académica o Clásica(Bachillerato Básico)=5|Media Técnica (Bachillerato Técnico)=6|Normalista=7|"
     "Técnico Profesional=8|Tecnológica=9|Profesional=10|Especializacion=11|Maestría=12|Doctorado=13",
     3},
    {LayoutKind::List, "PertenenciaEtnica", "Pertenencia Etnica * :",
     "Indigena=1|ROM(gitano)=2|Raizal(Archipielago de San Andres y Providencia)=3|Palenquero de San Basilio=4|"
     "Negro(a),Mulato(a),Afrocolombiano(a) o Afro descendiente=5|Ninguna de las Anteriores=6",
     3},
    {LayoutKind::List, "EstadoCivil", "Estado Civil :",
     "Soltero(a)=SO|Casado(a)=CA|Unión libre=UL|Separado(a)=SE|Viudo(a)=VI", 3},
    {LayoutKind::List, "NivelSocioeconomico", "Nivel Socioeconómico :",
     "1. Bajo - Bajo=1|2. Bajo=2|3. Medio - Bajo=3|4. Medio=4|5. Medio - Alto=5|6. Alto=6", 3},
    {LayoutKind::Text, "Procedencia", "Procedencia :", nullptr, 3},
    {LayoutKind::List, "GrupoSanguineo", "Grupo Sanguíneo :", "A+|A-|B+|B-|AB+|AB-|O+|O-", 3},
    {LayoutKind::Lookup, "Ciudad", "Ciudad :", nullptr, 1, 100},
    {LayoutKind::Label, "lbNombreCiudad", nullptr, nullptr, 1},
    {LayoutKind::List, "Barrio", "Barrio :", nullptr, 3},
    {LayoutKind::Text, "Telefono", "Teléfono :", nullptr, 1},
    {LayoutKind::Text, "Direccion", "Dirección :", nullptr, 1},
    {LayoutKind::Group, "gbAcompanante", "Acompañante"},
    {LayoutKind::Text, "NombreAcompanante", "Nombre :", nullptr, 1},
    {LayoutKind::Text, "TelefonoAcompanante", "Teléfono :", nullptr, 1},
    {LayoutKind::Text, "DireccionAcompanante", "Dirección :", nullptr, 1},
    {LayoutKind::Choice, "Acompanante", "Parentesco :",
     "Padre=PA|Madre=MA|Esposo (a)=ES|Hijo (a)=HI|Hermano=HE|Amigo=AM|Tía(o)=TI|Otro=OT", 1, 0, nullptr, 4},
    {LayoutKind::Text, "CualAcompanante", "Cuál ? :", nullptr, 1, 0, nullptr, 0, true},

    {LayoutKind::Page, "tsFamiliar", "2. Antecedentes Familiar"},
    {LayoutKind::Group, "gbAntFamiliares", " Antecedentes Médicos Familiares "},
    {LayoutKind::Check, "AFConvulsiones", "Convulsiones", nullptr, 3},
    {LayoutKind::Check, "AFDiabetes", "Diabetes", nullptr, 3},
    {LayoutKind::Group, "gbAFCancer", "Cáncer"},
    {LayoutKind::Check, "AFCASeno", "Seno", nullptr, 3},
    {LayoutKind::Check, "AFCAOvarios", "Ovario", nullptr, 3},
    {LayoutKind::Check, "AFCAUtero", "Útero", nullptr, 3},
    {LayoutKind::Check, "AFCACervix", "Cervix", nullptr, 3},
    {LayoutKind::Check, "AFCAProstata", "Próstata", nullptr, 3},
    {LayoutKind::Check, "AFCAEstomago", "Estomago", nullptr, 3},
    {LayoutKind::Check, "AFCAColon", "Colo Rectal", nullptr, 3},
    {LayoutKind::Group, "gbAFCardio", nullptr},
    {LayoutKind::Check, "AFTabaquismo", "Tabaquismo", nullptr, 3},
    {LayoutKind::Check, "AFDislipidemias", "Dislipidemias o Hiperlipidemias", nullptr, 3},
    {LayoutKind::Check, "AFCoronaria", "Enfermedades Coronarias", nullptr, 3},
    {LayoutKind::Group, "gbAFMental", "Mental"},
    {LayoutKind::Check, "AFDemencia", "Demencia", nullptr, 3},
    {LayoutKind::Check, "AFDepresion", "Depresión", nullptr, 3},
    {LayoutKind::Check, "AFEsquizofrenia", "Esquizofrenia", nullptr, 3},
    {LayoutKind::Check, "AFAfectivoBip", "Trastorno Afectivo Bipolar", nullptr, 3},
    {LayoutKind::Check, "AFCondSuicida", "Conducta Suicida", nullptr, 3},
    {LayoutKind::Check, "AFAlcohol", "Consumo Alcohol", nullptr, 3},
    {LayoutKind::Check, "AFPsicoactiva", "Sustancias Psicoactiva", nullptr, 3},
    {LayoutKind::Group, "gbAFOtros", "Otros"},
    {LayoutKind::Check, "AFSobrepeso", "Sobrepeso", nullptr, 3},
    {LayoutKind::Check, "AFAlergias", "Alergias", nullptr, 3},
    {LayoutKind::Check, "AFHemofilia", "Hemofilia", nullptr, 3},
    {LayoutKind::Check, "AFGota", "Gota", nullptr, 3},
    {LayoutKind::Check, "AFGlaucoma", "Glaucoma", nullptr, 3},
    {LayoutKind::Check, "AFCerebrovascular", "Enfermedad Cerebrovascular", nullptr, 3},
    {LayoutKind::Check, "AFGenetica", "Enfermedad Degenerativa ó genetica", nullptr, 3},
    {LayoutKind::Check, "AFAsma", "Asma", nullptr, 3},
    {LayoutKind::Check, "AFTuberculosis", "Tuberculosis", nullptr, 3},
    {LayoutKind::Check, "HTA", "HTA", nullptr, 3},
    {LayoutKind::Check, "violenciaMaltrato", "violencia o maltrato", nullptr, 3},
    {LayoutKind::Memo, "AFObservaciones", "Observaciones :", nullptr, 3},

    {LayoutKind::Page, "tsPersonales", "3. Antecedentes Personales"},
    {LayoutKind::Group, "gbAntPersonales", " Antecedentes Médicos Personales"},
    {LayoutKind::Check, "APEnfMuscEsq", "Enfermedad Musculo-Esquelético", nullptr, 3},
    {LayoutKind::Check, "APDiabetes", "Diabetes", nullptr, 3},
    {LayoutKind::Group, "gbAPCancer", "Cáncer"},
    {LayoutKind::Check, "APCASeno", "Seno", nullptr, 3},
    {LayoutKind::Check, "APCAOvario", "Ovario", nullptr, 3},
    {LayoutKind::Check, "APCAUtero", "Útero", nullptr, 3},
    {LayoutKind::Check, "APCACervix", "Cervix", nullptr, 3},
    {LayoutKind::Check, "APCAProstata", "Próstata", nullptr, 3},
    {LayoutKind::Check, "APCAEstaomago", "Estomago", nullptr, 3},
    {LayoutKind::Check, "APCAColoRectal", "Colo Rectal", nullptr, 3},
    {LayoutKind::Group, "gbAPCardio", nullptr},
    {LayoutKind::Check, "APDislipidemias", "Dislipidemias", nullptr, 3},
    {LayoutKind::Check, "APHipertension", "Hipertensión", nullptr, 3},
    {LayoutKind::Group, "gbAPMental", "Mental"},
    {LayoutKind::Check, "APDemencia", "Demencia", nullptr, 3},
    {LayoutKind::Check, "ApDepresion", "Depresión", nullptr, 3},
    {LayoutKind::Check, "APEsquizofrenia", "Esquizofrenia", nullptr, 3},
    {LayoutKind::Check, "APAfectBip", "Trastorno Afectivo Bipolar", nullptr, 3},
    {LayoutKind::Check, "APConducta", "Conducta Suicida", nullptr, 3},
    {LayoutKind::Check, "APAlcohol", "Consumo Alcohol", nullptr, 3},
    {LayoutKind::Check, "APPsicoactiva", "Sustancias Psicoactivas", nullptr, 3},
    {LayoutKind::Group, "gbAPOtros", "Otros"},
    {LayoutKind::Check, "APSobrepeso", "Sobrepeso", nullptr, 3},
    {LayoutKind::Check, "APEnfGine", "Enfermedad Ginecológica", nullptr, 3},
    {LayoutKind::Check, "APAlergias", "Alergias", nullptr, 3},
    {LayoutKind::Check, "APAccLab", "Accidentes Laborales", nullptr, 3},
    {LayoutKind::Check, "APGlaucoma", "Glaucoma", nullptr, 3},
    {LayoutKind::Check, "APCerebroCascular", "Cerebrovascular", nullptr, 3},
    {LayoutKind::Check, "APEnfNeuro", "Enfermedad Neurológica", nullptr, 3},
    {LayoutKind::Check, "APEnfUro", "Enfermedad Urológica", nullptr, 3},
    {LayoutKind::Group, "gbAPPulmonar", "Pulmonar"},
    {LayoutKind::Check, "APEpoc", "EPOC", nullptr, 3},
    {LayoutKind::Check, "APAsma", "Asma", nullptr, 3},
    {LayoutKind::Check, "ApTuberculosis", "Tuberculosis", nullptr, 3},
    {LayoutKind::Group, "gbAPSensorial", "Sensorial"},
    {LayoutKind::Check, "APRefractivos", "Defecto Refractivos", nullptr, 3},
    {LayoutKind::Check, "APEstrabismo", "Estrabismo", nullptr, 3},
    {LayoutKind::Group, "gbAPCardiovascular", "Cardiovascular"},
    {LayoutKind::Check, "APInfarto", "Infartos", nullptr, 3},
    {LayoutKind::Group, "gbAPDiscapacidad", "Discapacidad"},
    {LayoutKind::Check, "APSensorial", "Sensorial", nullptr, 3},
    {LayoutKind::Check, "APDisFisica", "Fisica", nullptr, 3},
    {LayoutKind::Check, "APCognitiva", "Cognitiva", nullptr, 3},
    {LayoutKind::Check, "APPsiquica", "Psiquica", nullptr, 3},
    {LayoutKind::Check, "APDiscpOtra", "Otra", nullptr, 3},
    {LayoutKind::Text, "CualDiscapacidad", "Cual :", nullptr, 3},
    {LayoutKind::Group, "gbAPNotas", nullptr},
    {LayoutKind::Memo, "APObservacion", "Observaciones :", nullptr, 3},
    {LayoutKind::Memo, "APQuirurgicos", "Quirúrgicos :", nullptr, 3},
    {LayoutKind::Memo, "APGinecologico", "Hospitalizaciones :", nullptr, 3},
    {LayoutKind::Memo, "APTransfuncionales", "Transfusionales :", nullptr, 3},
    {LayoutKind::Memo, "APTraumaticos", "Traumáticos :", nullptr, 3},
    {LayoutKind::Memo, "APFarmacologico", "Farmacológicos :", nullptr, 3},
    {LayoutKind::Memo, "APGinecoObst", "Gineco-Obstétricos :", nullptr, 3},
    {LayoutKind::Group, "GIdentificacionRiesgos", "Identificación de riesgos"},
};

// The rest of page 3 after the ASSIST summary, and the pages after it.
// The pages after the ASSIST summary, between the rows the care-route records share.
const LayoutRow kResto1[] = {
    {LayoutKind::Page, "tsPracticas", "4. Prácticas y Hábitos Saludables "},
    {LayoutKind::Group, "gbPracticas", "Prácticas y Hábitos"},
    {LayoutKind::Choice, "ActFisica", "Actividad Fisica :", kSiNo, 3, 0, nullptr, 2},
    {LayoutKind::Text, "FrecActividad", "Frecuencia :", nullptr, 3, 0, nullptr, 0, true},
    {LayoutKind::Memo, "CualPractFis", "Cuál Practica ? :", nullptr, 3, 0, nullptr, 0, true},
    {LayoutKind::List, "ActividadFisicaII", "Intensidad :", kIntensidad, 3},
    {LayoutKind::Number, "VecesHigOral", "Número de veces de higiene Oral día :", nullptr, 3, 80},
    {LayoutKind::Number, "HorasSueño", "Horas de sueño al día :", nullptr, 3, 80},
    {LayoutKind::Choice, "LavaManos", "Lavado de manos :", kSiNo, 3, 0, nullptr, 2},
    {LayoutKind::Memo, "HabIntestinal", "Hábito Intestinal :", nullptr, 3},
    {LayoutKind::Memo, "HabUrinario", "Hábito Urinario :", nullptr, 3},
    {LayoutKind::Memo, "FrecBaño", "Frecuencia de Baño :", nullptr, 3},
    {LayoutKind::Memo, "MedidasFotProt", "Medidas de Fotoprotección :", nullptr, 3},
    {LayoutKind::Memo, "AutoSeno", "Autoexamen de Seno :", nullptr, 3},
    {LayoutKind::Memo, "AutoTesticulo", "Autoexamen de Testículo :", nullptr, 3},
    {LayoutKind::Memo, "PrevenAccd", "Prevención de Accidentes :", nullptr, 3},
    {LayoutKind::Memo, "ActTiempLibre", "Actividades de Tiempo Libre :", nullptr, 3},
    {LayoutKind::Memo, "ActEstres", "Manejo del Estrés :", nullptr, 3},
    {LayoutKind::Memo, "ExpViolencia", "Exposición a Violencia :", nullptr, 3},
    {LayoutKind::Group, "gbRiesgosLaborales", "Riesgos Laborales"},
    {LayoutKind::Check, "RiesgFisicos", "Físicos", nullptr, 3},
    {LayoutKind::Check, "RiesgQuimico", "Químicos", nullptr, 3},
    {LayoutKind::Check, "RiesgBiolog", "Biológicos", nullptr, 3},
    {LayoutKind::Check, "RiesgErgo", "Ergonómicos", nullptr, 3},
    {LayoutKind::Check, "RiesgMecan", "Mecánicos", nullptr, 3},
    {LayoutKind::Check, "RiesgPsicos", "Psicosociales", nullptr, 3},
    {LayoutKind::Check, "RiesgAmb", "Ambientales", nullptr, 3},
    {LayoutKind::Group, "gbToxicos", "Antecedentes Tóxicos"},
    {LayoutKind::Check, "ToxAlcohol", "Alcohol", nullptr, 3},
    {LayoutKind::Check, "ToxSPA", "SPA", nullptr, 3},
    {LayoutKind::Check, "ToxHumo", " Exposición al humo de leña o carbón", nullptr, 3},
    {LayoutKind::Check, "ToxTabaco", "Tabaco", nullptr, 3},
    {LayoutKind::Check, "ToxFumador", "Fumador", nullptr, 3},
    {LayoutKind::Check, "ToxExFumador", "Ex Fumador", nullptr, 3},
    {LayoutKind::Number, "NumCigarrillo", "Número de cigarrillos diarios :", nullptr, 3, 80, nullptr, 0, true},
    {LayoutKind::Number, "Numcigarrxanio", "Número de años :", nullptr, 3, 80, nullptr, 0, true},
    {LayoutKind::Number, "PaqueteCigAnio", "No. Paquetes /año :", nullptr, 3, 80, nullptr, 0, true},

    {LayoutKind::Page, "tsAlimenticios", "5. Hábitos alimentarios, Actividad Laboral"},
    {LayoutKind::Group, "gbConsumos", "Consumos y Hábitos"},
    {LayoutKind::Check, "GrasaSatur", "Grasas Saturadas", nullptr, 1},
    {LayoutKind::Check, "Sodio", "Sodio", nullptr, 1},
    {LayoutKind::Check, "Azucar", "Azúcar", nullptr, 1},
    {LayoutKind::Check, "Fibra", "Fibra", nullptr, 1},
    {LayoutKind::Check, "Fruta", "Frutas", nullptr, 1},
    {LayoutKind::Check, "Verduras", "Verduras", nullptr, 1},
    {LayoutKind::Check, "Calcio", "Calcio", nullptr, 1},
    {LayoutKind::Check, "Hierro", "Hierro", nullptr, 1},
    {LayoutKind::Check, "Otros", "Otros", nullptr, 1},
    {LayoutKind::Memo, "ObservConsHab", "Observaciones :", nullptr, 1},
    {LayoutKind::Memo, "DietasEspecif", "Dietas Especificas :", nullptr, 1},
    {LayoutKind::Check, "SaltaComidas", "Se Saltan Comidas ", nullptr, 3},
    {LayoutKind::Group, "gbLaboral", "Actividad laboral o economica actual y previa"},
    {LayoutKind::Memo, "EdadIniLab", "Edad de inicio laboral :", nullptr, 1},
    {LayoutKind::Memo, "TipoLaborAct", "Tipo de labor actual :", nullptr, 1},
    {LayoutKind::Memo, "TipoVincLab", "Tipo de vinculación laboral :", nullptr, 1},
    {LayoutKind::Memo, "AntigActLab", "Antigüedad en la actividad laboral :", nullptr, 1},
    {LayoutKind::Memo, "CargaLabo", "Carga laboral :", nullptr, 1},
    {LayoutKind::Choice, "ExpFactRiesg", "¿Exposición a factores de riesgo? :", kSiNo, 1, 0, nullptr, 2},
    {LayoutKind::Memo, "CualFactRiesg", "Cuál ? :", nullptr, 1, 0, nullptr, 0, true},

    {LayoutKind::Page, "tsSexual", "6. Derechos Sexuales y Reproductivos"},
    {LayoutKind::Group, "gbDerechos", "Derechos Sexuales y Reproductivos"},
    {LayoutKind::Memo, "OrientaSexual", "Orientación Sexual :", nullptr, 1},
    {LayoutKind::Memo, "IdentGenero", "Identidad de Género :", nullptr, 1},
    {LayoutKind::Number, "InicioRelSexual", "Inicio de relaciones sexuales (Años) :", nullptr, 1, 80},
    {LayoutKind::Number, "NumCompSexual", "Número de compañeros sexuales :", nullptr, 1, 80},
    {LayoutKind::List, "MetodoPlanUsado", "Método de planificación usado :",
     "Anticonceptivo Oral (ACO)=ACO|Dispositivo Intrauterino (DIU)=DIU|Inyectable Mensual=IYM|"
     "Inyectable Trimestral=IYT|Preservativo=PRE|Implante Subdérmico=SUB|Esterilización Quirúrjica=EST|Natural=NAT|"
     "Medicamento=MED",
     1, 0, "N"},
    {LayoutKind::Group, "gbDificultades", "Dificultades en las relaciones sexuales"},
    {LayoutKind::Check, "DifRSExcitacion", "Excitación", nullptr, 1},
    {LayoutKind::Check, "DifRSLubricacion", "Lubricación ", nullptr, 1},
    {LayoutKind::Check, "DifRSOrgasmo", "Orgasmo", nullptr, 1},
    {LayoutKind::Check, "DifRSEreccion", "Erección", nullptr, 1},
    {LayoutKind::Check, "DifRSEyacula", "Eyaculación", nullptr, 1},
    {LayoutKind::Check, "DifRSDolor", "Dolor", nullptr, 1},
    {LayoutKind::Check, "DifRSOtro", "Otro", nullptr, 1},
    {LayoutKind::Group, "gbDecisiones", "Toma de decisiones sexuales y reproductivas"},
    {LayoutKind::Check, "TMSRDecAutonom", "Autonomía", nullptr, 1},
    {LayoutKind::Check, "TMSRMatPlan", "Maternidad planeada  ", nullptr, 1},
    {LayoutKind::Check, "TMSRPatPlan", "Paternidad planeada  ", nullptr, 1},
    {LayoutKind::Check, "TMSRIVE", "IVE", nullptr, 1},
    {LayoutKind::Memo, "TMSRObserva", "Observaciones :", nullptr, 1},
    {LayoutKind::Group, "gbValoracionMental", "Valoración Mental"},
    {LayoutKind::Memo, "VMNApariencia", "Apariencia :", nullptr, 1},
    {LayoutKind::Memo, "VMNComprmto", "Comportamiento :", nullptr, 1},
    {LayoutKind::Memo, "VMNPensam", "Pensamiento :", nullptr, 1},
    {LayoutKind::Memo, "VMNAfecto", "Afecto :", nullptr, 1},
    {LayoutKind::Memo, "VMNEstdAnimo", "Estado de Ánimo :", nullptr, 1},
    {LayoutKind::Memo, "VMNCogn", "Cognición :", nullptr, 1},
    {LayoutKind::Memo, "VMNFuncSen", "Funciones Sensoriales :", nullptr, 1},
    {LayoutKind::Memo, "VMNFuncMot", "Funciones Motoras :", nullptr, 1},
    {LayoutKind::Choice, "VMNAfrSucVit", "Afronamiento sucesos vitales :", "Normativo=N|No Normativos=NN", 1, 0, nullptr, 2},
    {LayoutKind::Memo, "VMNJustAfrSucVit", "Justificación :", nullptr, 3, 0, nullptr, 0, true},

    {LayoutKind::Page, "tsExamen", "7. Examen Físico"},
    {LayoutKind::Group, "gbSignos", " Signos Vitales "},
    {LayoutKind::Number, "Peso", "Peso (Kg) * :", nullptr, 6, 80},
    {LayoutKind::Number, "Talla", "Talla (cm) * :", nullptr, 6, 80},
    {LayoutKind::Number, "IMC", "IMC :", nullptr, 6, 80, nullptr, 0, true},
    {LayoutKind::Number, "FrecuenciaResp", "Frecuencia Respiratoria :", nullptr, 6, 80},
    {LayoutKind::Number, "FrecuenciaCard", "Frecuencia Cardiaca :", nullptr, 6, 80},
    {LayoutKind::Number, "Temperatura", "Temperatura * :", nullptr, 6, 80},
    {LayoutKind::Number, "PresionArtS", "Presión Sentado Sístole :", nullptr, 6, 80},
    {LayoutKind::Number, "PresionArtD", "Presión Sentado Diástole :", nullptr, 6, 80},
    {LayoutKind::Number, "PresionArtSP", "Presión de Pie Sístole :", nullptr, 6, 80},
    {LayoutKind::Number, "PresionArtDP", "Presión de Pie Diástole :", nullptr, 6, 80},
    {LayoutKind::Number, "PresionArtSC", "Presión Acostado Sístole :", nullptr, 6, 80},
    {LayoutKind::Number, "PresionArtDC", "Presión Acostado Diástole :", nullptr, 6, 80},
    {LayoutKind::Number, "cintura", "Cintura (cm) * :", nullptr, 6, 80, nullptr, 0, false, "Cintura"},
    {LayoutKind::Number, "cadera", "Cadera (cm) * :", nullptr, 6, 80},
    {LayoutKind::Number, "ICC", "ICC :", nullptr, 6, 80, nullptr, 0, true},
    {LayoutKind::Number, "Muneca", "Muñeca (cm) * :", nullptr, 6, 80},
    {LayoutKind::Number, "Oximetría", "Oximetría :", nullptr, 6, 80},
    {LayoutKind::Check, "SinSignos", "No Tomar Signos Vitales (Teleconsulta)", nullptr, 1},
    {LayoutKind::Group, "gbExamen", " Examen Físico "},
};

const LayoutRow kResto2[] = {
    {LayoutKind::Group, "gbRiesgo", nullptr},
    {LayoutKind::Memo, "ObservRCVJEF", "Observaciones :", nullptr, 3},
    {LayoutKind::Memo, "RutaEspecifRCVJEF", "Derivar a ruta especifica :", nullptr, 3},

    {LayoutKind::Page, "tsPatrones", "8. Patrones Antropométricos"},
    {LayoutKind::Group, "gbIMC", "Indice de Masa Corporal IMC(Kg/m²)"},
    {LayoutKind::Label, "LbEdadIMC", "Edad :"},
    {LayoutKind::Label, "LbSexoIMC", "Sexo :"},
};

const LayoutRow kResto3[] = {
    {LayoutKind::Group, "gbCircunferencia", "Circunferencia de la Cintura"},
    {LayoutKind::Label, "LbEdadCirc", "Edad :"},
    {LayoutKind::Label, "LbSexoCirc", "Sexo :"},
};

const LayoutRow kResto4[] = {
    {LayoutKind::Page, "tsDinamicafam", "9. Dinámica familiar y comunitaria"},
};

const LayoutRow kResto5[] = {
    {LayoutKind::Page, "tsValorar", "10. Valorar Salud"},
    {LayoutKind::Group, "gbSaludBucal", "Salud Bucal"},
    {LayoutKind::Choice, "Maxilar", "Maxilar :", kNormal, 1, 0, nullptr, 3},
    {LayoutKind::Choice, "Cara", "Cara :", kNormal, 1, 0, nullptr, 3},
    {LayoutKind::Choice, "Labios", "Labios :", kNormal, 1, 0, nullptr, 3},
    {LayoutKind::Choice, "Lengua", "Lengua :", kNormal, 1, 0, nullptr, 3},
    {LayoutKind::Choice, "Paladar", "Paladar :", kNormal, 1, 0, nullptr, 3},
    {LayoutKind::Choice, "Orofaringe", "Orofaringe :", kNormal, 1, 0, nullptr, 3},
    {LayoutKind::Choice, "Atm", "ATM :", kNormal, 1, 0, nullptr, 3},
    {LayoutKind::Choice, "EstructDental", "Estructura Dental :", kNormal, 1, 0, nullptr, 3},
    {LayoutKind::Choice, "Masticacion", "Masticación :", kNormal, 1, 0, nullptr, 3},
    {LayoutKind::Choice, "Deglucion", "Deglución :", kNormal, 1, 0, nullptr, 3},
    {LayoutKind::Choice, "Habla", "Habla :", kNormal, 1, 0, nullptr, 3},
    {LayoutKind::Choice, "Fonacion", "Fonación :", kNormal, 1, 0, nullptr, 3},
    {LayoutKind::Choice, "Socializacion", "Socialización :", kNormal, 1, 0, nullptr, 3},
    {LayoutKind::Choice, "Afecto", "Afecto :", kNormal, 1, 0, nullptr, 3},
    {LayoutKind::Choice, "RiesgSaludBuc", "Riesgo en Salud Bucal :", kSN, 1, 0, nullptr, 2},
    {LayoutKind::Group, "gbSaludAuditiva", "Salud Auditiva y Comunicativa"},
    {LayoutKind::Choice, "FactRiesgSaludAud", "Factores de Riesgo :", kSN, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "InspVisual", "Inspección Visual :", kNormal, 1, 0, nullptr, 3},
    {LayoutKind::Choice, "Otoscopia", "Otoscopia :", kNormal, 1, 0, nullptr, 3},
    {LayoutKind::Choice, "FuncArticul", "Función Articulatoria :", kNormal, 1, 0, nullptr, 3},
    {LayoutKind::Choice, "CheckGroup4", "¿Tiene usted o ha tenido algún problema en el oído? :", kSN, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "CheckGroup5", "¿Cree usted que escucha bien? :", kSN, 1, 0, nullptr, 2},
    {LayoutKind::Memo, "ObservSaludAud", "Observaciones :", nullptr, 1},
    {LayoutKind::Group, "gbSaludVisual", "Salud Visual"},
    {LayoutKind::Choice, "FactRiesgSaludVis", "Factores de Riesgo :", kSN, 1, 0, nullptr, 2},
    {LayoutKind::Choice, "ExamOftal", "Examen Oftalmológico :", kNormal, 1, 0, nullptr, 3},
    {LayoutKind::Choice, "AgudezaVis", "Agudeza Visual :", "Sin Alteraciones=SA|Con Alteraciones=CA", 1, 0, nullptr, 2},
    {LayoutKind::List, "VisualEOd", "Ojo Derecho :", kVisual, 1},
    {LayoutKind::List, "VisualEOi", "Ojo Izquierdo :", kVisual, 1},
    {LayoutKind::List, "VisualEAo", "Ambos Ojos :", kVisual, 1},
    {LayoutKind::Number, "OD1", nullptr, nullptr, 1, 60},
    {LayoutKind::Number, "OD2", nullptr, nullptr, 1, 60},
    {LayoutKind::Number, "OI1", nullptr, nullptr, 1, 60},
    {LayoutKind::Number, "OI2", nullptr, nullptr, 1, 60},
    {LayoutKind::Number, "AO1", nullptr, nullptr, 1, 60},
    {LayoutKind::Number, "AO2", nullptr, nullptr, 1, 60},
    {LayoutKind::Memo, "ObservaSaludVis", "Observaciones :", nullptr, 1},
    {LayoutKind::Group, "gbSaludSexual", "Salud Sexual"},
    {LayoutKind::Choice, "SASXFactoresRiesg", "Factores de Riesgo :", kSN, 1, 0, nullptr, 2},
    {LayoutKind::Memo, "SASXObservacion", "Observaciones :", nullptr, 1},
    {LayoutKind::Check, "SASXAspNutri", "Aspecto nutricional", nullptr, 1},
    {LayoutKind::Check, "SASXEPOC", "EPOC", nullptr, 1},
    {LayoutKind::Check, "SASXDiabetes", "Diabetes", nullptr, 1},
    {LayoutKind::Check, "SASXEnfCard", "Enfermedad cardiaca", nullptr, 1},
    {LayoutKind::Check, "SASXEnfCerb", "Enfermedad cerebrovascular", nullptr, 1},
    {LayoutKind::Check, "SASXOtra", "Otra", nullptr, 1},
    {LayoutKind::Check, "SASXFuncSex", "Funcionalidad sexual", nullptr, 1},
    {LayoutKind::Check, "SASXOrientSex", "Orientación sexual", nullptr, 1},
    {LayoutKind::Check, "SASXDeseo", "Deseo", nullptr, 1},
    {LayoutKind::Check, "SASXExcitacion", "Excitación", nullptr, 1},
    {LayoutKind::Check, "SASXLubricaciion", "Lubricación", nullptr, 1},
    {LayoutKind::Check, "SASXOrgasmo", "Orgasmo", nullptr, 1},
    {LayoutKind::Check, "SASXSatisfaccion", "Satisfacción", nullptr, 1},
    {LayoutKind::Check, "SASXEreccion", "Erección", nullptr, 1},
    {LayoutKind::Check, "SASXEyacula", "Eyaculación", nullptr, 1},
    {LayoutKind::Check, "SASXDolor", "Dolor", nullptr, 1},
    {LayoutKind::Check, "Menopausia", "Menopausia", nullptr, 1},

    {LayoutKind::Page, "tsLaboratorio", "11. Resultados Laboratorios"},
    {LayoutKind::Group, "gbLaboratorio", nullptr},
    {LayoutKind::Group, "gbConcepto", nullptr},
    {LayoutKind::Memo, "ConceptoMedico", "Concepto Profesional :", nullptr, 1},
    {LayoutKind::Memo, "ResultadoExamen", "Resultado :", nullptr, 1},

    {LayoutKind::Page, "tsVigilancNutr", "12.  Vigilancia Nutricional"},
};

const LayoutRow kResto6[] = {
    {LayoutKind::Group, "gbSuplementacion", "Recibe suplementación Alimienticia"},
    {LayoutKind::Choice, "SupCalcio", "Calcio :", kSiNo, 3, 0, nullptr, 2},
    {LayoutKind::Choice, "SupHierro", "Hierro :", kSiNo, 3, 0, nullptr, 2},
    {LayoutKind::Choice, "OrdenaCompNutricional", "Ordena Complemento Nutricional :", kSiNo, 3, 0, nullptr, 2},
    {LayoutKind::Choice, "SupZinc", "Zinc :", kSiNo, 3, 0, nullptr, 2},
    {LayoutKind::Choice, "SupVitaminaA", "Vitamina A :", kSiNo, 3, 0, nullptr, 2},
    {LayoutKind::Choice, "EducacionNutricional", "Educación Nutricional :", kSiNo, 3, 0, nullptr, 2},
    {LayoutKind::Choice, "SupNinguno", "Ningún Suplemento :", kSiNo, 3, 0, nullptr, 2, true},
    {LayoutKind::Group, "gbComplementacion", nullptr},
    {LayoutKind::List, "ActividadFisicaI", "Intensidad Actividad Física :", kIntensidad, 3, 0, nullptr, 0, true},
    {LayoutKind::List, "ProgCompl", "Programa Complementación :",
     "Mercado ración para preparar=13|Ancianato municipal=15|Almuerzo ración servida=16|Subsidio económico=17|"
     "Varios=14|Ninguno=18",
     3},

    {LayoutKind::Page, "tsDiagnostico", "15. Diagnóstico "},
};


// The first page of the risk identification: the boxes that open the instruments.
const LayoutRow kRiesgos[] = {
    {LayoutKind::Check, "ConsumoAlcohJEF", "Consumo de alcohol", nullptr, 3},
    {LayoutKind::Check, "ConsumoSPAJEF", "Consumo problemático de SPA propio, hijos, pareja   u otro miembro de la familia",
     nullptr, 3},
    {LayoutKind::Check, "TranstorMentalesJEF", "Trastornos mentales familiares ", nullptr, 3},
    {LayoutKind::Check, "BajoRendiLabJEF", "Bajo rendimiento o fracaso laboral escolar ", nullptr, 3},
    {LayoutKind::Check, "ProblemComerJEF", "Problemas en el hábito de comer", nullptr, 3},
    {LayoutKind::Check, "RolCuidadorJEF", "Rol de cuidador", nullptr, 3},
    {LayoutKind::Check, "DisfuncFamiliarJEF", "Disfuncionalidad familiar", nullptr, 3},
    {LayoutKind::Check, "DueloPerdidaJEF", "Duelo o pérdida significativa", nullptr, 3},
};

// What an answer does to other controls.
const AnswerRule kReglas[] = {
    {"Acompanante", "OT", RuleEffect::Enable, "CualAcompanante"},
    {"Acompanante", "!OT", RuleEffect::Clear, "CualAcompanante"},
    {"ActFisica", "SI", RuleEffect::Enable, "FrecActividad,ActividadFisicaI,CualPractFis"},
    {"ActFisica", "!SI", RuleEffect::Clear, "FrecActividad,ActividadFisicaII,ActividadFisicaI,CualPractFis"},
    {"ExpFactRiesg", "SI", RuleEffect::Enable, "CualFactRiesg"},
    {"ExpFactRiesg", "!SI", RuleEffect::Clear, "CualFactRiesg"},
    // Unticked, the cigarettes keep their values.
    {"ToxTabaco", "SI", RuleEffect::Enable, "NumCigarrillo,Numcigarrxanio"},
    {"VMNAfrSucVit", "N|NN", RuleEffect::Enable, "VMNJustAfrSucVit"},
    {"VMNAfrSucVit", "", RuleEffect::Clear, "VMNJustAfrSucVit"},
    {"ConsumoAlcohJEF", "SI", RuleEffect::Enable, "lbInstrumentoAUDIT"},
    {"ConsumoSPAJEF", "SI", RuleEffect::Enable, "lbInstrumentoASSIT"},
    {"RolCuidadorJEF", "SI", RuleEffect::Enable, "LblEscalaZarit"},
    {"DisSensorialI", "V", RuleEffect::Enable, "DiscpVis"},
    {"DisSensorialI", "!V", RuleEffect::Clear, "DiscpVis"},
    {"DisSensorialI", "A", RuleEffect::Enable, "DiscpAud"},
    {"DisSensorialI", "!A", RuleEffect::Clear, "DiscpAud"},
    {"DisFisicaI", "SI", RuleEffect::Enable, "DiscpMot"},
    {"DisFisicaI", "!SI", RuleEffect::Clear, "DiscpMot"},
};

const ScreenStage kAdulto{};

} // namespace

TfrmCareRouteFormsAdlt::TfrmCareRouteFormsAdlt(QObject* AOwner) : CareRouteRecordForm(kSpec, kMiembro, AOwner)
{
    static const std::vector<LayoutRow> kRecord =
        joinRows({kPaginas, CareRouteLayout::assistSummary(), CareRouteLayout::auditZaritSummary(), kResto1, CareRouteLayout::cardiovascularRows(), kResto2, CareRouteLayout::bmiClassRows(), kResto3, CareRouteLayout::waistClassRows(), kResto4, CareRouteLayout::familyApgarRows(), kResto5, CareRouteLayout::disabilityRows(), kResto6, CareRouteLayout::diagnosisRows()});
    buildPages(RecordLayout(kRecord));
    auto control = [this](const char* name) { return FormControls::control(this, QString::fromUtf8(name)); };
    FScreens = new CareRouteScreens(this, kAdulto);
    FScreens->buildRiskPages(control("GIdentificacionRiesgos"), kRiesgos);
    if (auto* estrat = qobject_cast<QFormLayout*>(control("GEstratOMS")->layout())) {
        auto* swatch = new ColourSwatch(control("GEstratOMS"), QStringLiteral("PRCVColorOMS"));
        estrat->insertRow(estrat->rowCount() - 3, QStringLiteral("Color :"), swatch);
    }
    // The maps ride with the record's values, out of sight; so do the visual acuity's numbers.
    for (const char* name : {"ecomapa", "FamilioGrama", "OD1", "OD2", "OI1", "OI2", "AO1", "AO2"})
        control(name)->hide();
    buildGrids(control("gbExamen"), control("gbLaboratorio"));
    // Page 12 keeps the ordinary wheel.
    for (const char* page : {"tsBasicos", "tsFamiliar", "tsPersonales", "tsPracticas", "tsAlimenticios", "tsSexual",
                             "tsExamen", "tsPatrones", "tsValorar", "tsDiagnostico"})
        scrollByWheel(control(page), WheelStep::IncrementPlus10);
    FScreens->bind();

    // The two intensities are one answer shown on two pages.
    const char* const intensidades[] = {"ActividadFisicaII", "ActividadFisicaI"};
    for (int i = 0; i < 2; ++i) {
        QWidget* from = control(intensidades[i]);
        QWidget* to = control(intensidades[1 - i]);
        FormControls::onChange(from, this, [this, from, to] {
            if (!FRules || FRules->loading())
                return;
            const QString v = FormControls::valueText(from);
            if (FormControls::valueText(to) != v)
                FormControls::setValue(to, v.isEmpty() ? QVariant() : QVariant(v));
        });
    }
    for (const char* name : {"SupCalcio", "SupHierro", "SupZinc", "SupVitaminaA"})
        FormControls::onChange(control(name), this, [this] {
            if (FRules && !FRules->loading())
                SupCalcioClick();
        });
    // The practices page takes the intensity before the activity is answered; the
    // activity's answer opens or closes it from then on.
    QWidget* actividad = control("ActFisica");
    FormControls::onChange(actividad, this, [this, actividad] {
        if (FRules && !FRules->loading())
            FormControls::enableWithLabel(FormControls::control(this, QStringLiteral("ActividadFisicaII")),
                                          FormControls::valueText(actividad) == QLatin1String("SI"));
    });
    FRules = new AnswerRules(this, kReglas);
}

TfrmCareRouteFormsAdlt::~TfrmCareRouteFormsAdlt() = default;

std::vector<LoadHold> TfrmCareRouteFormsAdlt::holdAnswers()
{
    std::vector<LoadHold> holds = FScreens->holdForLoad();
    holds.push_back(FRules->holdForLoad());
    return holds;
}

void TfrmCareRouteFormsAdlt::MostrarDatosForm()
{
    CareRouteRecordForm::MostrarDatosForm();
    const QString sexo = ingresoText(QStringLiteral("SexoMF"));
    const int edad = ingresoText(QStringLiteral("EdadAA")).toInt();
    FScreens->setPatient(sexo, edad);
    EdadCR = 0;
    if (TClientDataSet* ingreso = dmCareRoute()->tbIngreso; ingreso && ingreso->Active()) {
        TField* nac = ingreso->FindField(QStringLiteral("FechaNac"));
        TField* ent = ingreso->FindField(QStringLiteral("FechaEnt"));
        if (nac && ent && !nac->IsNull() && !ent->IsNull()) {
            const QDate n = nac->AsDateTime().date();
            const QDate e = ent->AsDateTime().date();
            const int months = (e.year() * 12 + e.month()) - (n.year() * 12 + n.month()) - (e.day() < n.day() ? 1 : 0);
            EdadCR = std::max(0, months);
        }
    }
    const QString meses = QString::number(int(EdadCR)) + QStringLiteral(" Meses");
    const QString sexoCalc = ingresoText(QStringLiteral("SexoCalc"));
    const struct {
        const char* name;
        const QString& text;
    } labels[] = {{"LbEdadIMC", meses}, {"LbEdadCirc", meses}, {"LbSexoIMC", sexoCalc}, {"LbSexoCirc", sexoCalc}};
    for (const auto& l : labels)
        FormControls::setValue(FormControls::control(this, QString::fromLatin1(l.name)), l.text);
    FormControls::setValue(FormControls::control(this, QStringLiteral("RiskEdad")), double(edad));
    // The history boxes of one sex.
    for (const char* name : {"APCAUtero", "APCAOvario", "APCACervix", "APEnfGine", "APGinecoObst"})
        FormControls::control(this, QString::fromLatin1(name))->setEnabled(sexo == QLatin1String("F"));
    FormControls::control(this, QStringLiteral("APCAProstata"))->setEnabled(sexo == QLatin1String("M"));
    FormControls::setValue(FormControls::control(this, QStringLiteral("LbCircCin")), Anthropometry::waistThreshold(sexo));
    if (FOperation != rcAdd && !FScreens->loading())
        FScreens->cinturaPropertiesChange();
}

void TfrmCareRouteFormsAdlt::beforePrint()
{
    TFormUtil::generarDataForm(this, dmCareRoute()->tbDatosForm);
}

void TfrmCareRouteFormsAdlt::AcompananteClick()
{
    FRules->sourceChanged(FormControls::control(this, QStringLiteral("Acompanante")));
}

void TfrmCareRouteFormsAdlt::SupCalcioClick()
{
    bool todosNo = true;
    for (const char* name : {"SupCalcio", "SupHierro", "SupZinc", "SupVitaminaA"}) {
        const QString v = FormControls::valueText(FormControls::control(this, QString::fromLatin1(name)));
        if (v.isEmpty())
            return;
        todosNo = todosNo && v == QLatin1String("NO");
    }
    FormControls::setValue(FormControls::control(this, QStringLiteral("SupNinguno")),
                           todosNo ? QStringLiteral("SI") : QStringLiteral("NO"));
}
