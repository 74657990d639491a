#include "health/carerouteforms/frmCareRouteFormsVEjzUnt.h"

#include "health/carerouteforms/CareRouteFormsForms.h"
#include "health/carerouteforms/common/GeriatricScreens.h"
#include "health/formengine/AnswerRules.h"
#include "health/formengine/scales/MinimentalControls.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <deque>
#include <string>

TfrmBase* newTfrmCareRouteFormsVEjz(QObject* AOwner) { return new TfrmCareRouteFormsVEjz(AOwner); }

namespace {
// The module's sources share one unit in a batch build: this file's names stay in `vjz`.
namespace vjz {

using K = LayoutKind;

const CareRouteTexts kVejez{.className = "TfrmCareRouteFormsVEjz",
                            .caption = "Atención vejez",
                            .defaultFormId = 126,
                            .openMethod = "getParamsFormPyPJoven",
                            .loadMethod = "getNovedadDataPyPJoven",
                            .saveMethod = "guardarNovedadPyPJoven",
                            .reportCode = "CAREROUTEFORMSVEJZ",
                            .editLibrary = "CAREROUTEFORMS.BPL",
                            .lockNoun = "Atención vejez",
                            .focusControl = "MotivoConsulta",
                            .autosave = true};

const CareRouteMember kMiembro{.ecoMapaTab = "16. EcoMapa",
                               .familioGramaTab = "17. FamilioGrama",
                               .measures = youthFamilyMeasures(),
                               .requiredAfter = {},
                               .fieldRules = true,
                               .firstVisitControl = "FechaPrimeraVezJoven",
                               .controlsOnLoad = true};

const CareEventSpec kSpec = youthFamilySpec(kVejez, careRouteReasonChecks());

const char* const kSiNo = "Si=SI|No=NO";
const char* const kNA = "Normal=N|Anormal=A";
const char* const kBRM = "Buena=B|Regular=R|Mala=M";
const char* const kSuministro = "0 - No aplica=0|1 - Si se suministra=1|16 - No se suministra por una tradición=16|"
                                "17 - No se suministra por una condición de salud=17|"
                                "18 - No se suministra por negacion del usuario=18|"
                                "20 - No se suministra por otras razones=20|21 - Registro no evaluado=21";

#define VJZ_NOTE(name) {K::Memo, "M" name, nullptr, nullptr, 3, 0, nullptr, 0, true}
#define VJZ_CHECK_NOTE(name, caption) {K::Check, name, caption, nullptr, 3}, VJZ_NOTE(name)
#define VJZ_CHECK_WHICH(name, caption)                                                                                    \
    {K::Check, name, caption, nullptr, 3}, VJZ_NOTE(name), {K::UpperText, "Cual" name, "Cuál ? :", nullptr, 3, 0, nullptr, 0, true}
#define VJZ_SINO_NOTE(name, caption) {K::Choice, name, caption, kSiNo, 3, 0, nullptr, 2}, VJZ_NOTE(name)
#define VJZ_NA_NOTE(name, caption) {K::Choice, name, caption, kNA, 3, 0, nullptr, 2}, VJZ_NOTE(name)

const LayoutRow kPaginas[] = {
    {K::Page, "tsBasicos", "1. Datos Básicos"},
    {K::Memo, "MotivoConsulta", "Motivo de la Consulta * :", nullptr, 2},
    {K::Memo, "EnfermedadActual", "Enfermedad Actual :", nullptr, 2},
    {K::Date, "FechaPrimeraVezJoven", "Fecha consulta de primera vez :", nullptr, 3, 0, nullptr, 0, true},
    {K::Group, "gbPersonal", " Información Personal "},
    {K::Lookup, "Ocupacion", "Ocupación * :", nullptr, 3, 100},
    {K::Label, "NombreOcupacion", nullptr, nullptr, 1},
    {K::List, "PertenenciaEtnica", "Pertenencia Etnica * :",
     "Indigena=1|ROM(gitano)=2|Raizal(Archipielago de San Andres y Providencia)=3|Palenquero de San Basilio=4|"
     "Negro(a),Mulato(a),Afrocolombiano(a) o Afro descendiente=5|Ninguna de las Anteriores=6",
     3},
    {K::List, "EstadoCivil", "Estado Civil :", "Soltero(a)=SO|Casado(a)=CA|Unión libre=UL|Separado(a)=SE|Viudo(a)=VI", 3},
    {K::List, "NivelSocioeconomico", "Nivel Socioeconómico :",
     "1. Bajo - Bajo=1|2. Bajo=2|3. Medio - Bajo=3|4. Medio=4|5. Medio - Alto=5|6. Alto=6", 3},
    {K::UpperText, "Procedencia", "Procedencia :", nullptr, 3},
    {K::List, "NivelEducativo", "Nivel Educativo * :",
     "Ninguno=13|Preescolar=1|Básica Primaria=2|Básica Secundaria(Bachillerato Básico)=3|"
     "Media Académica o Clásica(Bachillerato Básico)=4|Media Técnica (Bachillerato Técnico)=5|Normalista=6|"
     "Técnico Profesional=7|Tecnológica=8|Profesional=9|Especializacion=10|Maestría=11|Doctorado=12",
     3},
    {K::List, "GrupoSanguineo", "Grupo Sanguíneo :", "A+|A-|B+|B-|AB+|AB-|O+|O-", 3},
    {K::Lookup, "Ciudad", "Ciudad :", nullptr, 3, 100},
    {K::Label, "lbNombreCiudad", nullptr, nullptr, 1},
    {K::List, "Barrio", "Barrio :", nullptr, 3},
    {K::UpperText, "Direccion", "Dirección :", nullptr, 1},
    {K::UpperText, "Telefono", "Teléfono :", nullptr, 1},
    {K::Group, "gbAcompanante", "Acompañante"},
    {K::UpperText, "NombreAcompanante", "Nombre :", nullptr, 1},
    {K::UpperText, "TelefonoAcompanante", "Teléfono :", nullptr, 1},
    {K::UpperText, "DireccionAcompanante", "Dirección :", nullptr, 1},
    {K::Choice, "Acompanante", "Parentesco :", "Padre=PA|Madre=MA|Esposo (a)=ES|Hijo (a)=HI|Hermano=HE|Amigo=AM|Otro  (Cual)=OT",
     1, 0, nullptr, 4},
    {K::UpperText, "CualAcompanante", "Cuál ? :", nullptr, 1, 0, nullptr, 0, true},

    {K::Page, "AntecFamiliar", "2. Antecedentes Familiares"},
    {K::Group, "gbHistoriaFamiliar", " Historia Familiar "},
    {K::UpperText, "NombresMadre", "Nombres de la madre :", nullptr, 3},
    {K::UpperText, "ApellidosMadre", "Apellidos de la madre :", nullptr, 3},
    {K::UpperText, "OcupacionMadre", "Ocupación de la madre :", nullptr, 3},
    {K::UpperText, "EstudioMadre", "Estudios de la madre :", nullptr, 3},
    {K::UpperText, "NombresPadre", "Nombres del padre :", nullptr, 3},
    {K::UpperText, "ApellidosPadre", "Apellidos del padre :", nullptr, 3},
    {K::UpperText, "OcupacionPadre", "Ocupación del padre :", nullptr, 3},
    {K::UpperText, "EstudioPadre", "Estudios del padre :", nullptr, 3},
    {K::UpperText, "AutoridadHogar", "Autoridad en el hogar :", nullptr, 3},
    {K::Choice, "SituacionEconomica", "Situación Económica :", "Dependencia Económica=DE|Responsabilidad Económica=RE", 3,
     0, nullptr, 2},
    {K::Choice, "RelacionFamiliar", "Relación Familiar :", kBRM, 3, 0, nullptr, 3},
    {K::Choice, "ComunicacionFamiliar", "Comunicación Familiar :", kBRM, 3, 0, nullptr, 3},
    {K::Group, "Familiares", " Antecedentes Médicos Familiares "},
    {K::CheckNull, "ConvulsionesFam", "Convulsiones", nullptr, 3},
    {K::CheckNull, "EnferMentalesFam", "Enfermedades Mentales", nullptr, 3},
    {K::CheckNull, "AlcoholismoFam", "Alcoholismo", nullptr, 3},
    {K::CheckNull, "DrogadiccionFam", "Drogadicción", nullptr, 3},
    {K::CheckNull, "TrastornosMetabolicosFam", "Trastornos Metabolismo Lípidos", nullptr, 3},
    {K::CheckNull, "TabaquismoFam", "Tabaquismo", nullptr, 3},
    {K::CheckNull, "HiperlipidemiasFam", "Hiperlipidemias", nullptr, 3},
    {K::CheckNull, "InfartoMenor50Fam", "Infartos a menores de 50 años", nullptr, 3},
    {K::CheckNull, "AFDiabetes", "Diabetes", nullptr, 3},
    {K::CheckNull, "HTA", "Hipertensión arterial", nullptr, 3},
    {K::CheckNull, "AFDemencia", "Demencia", nullptr, 3},
    {K::CheckNull, "AFCondSuicida", "Conducta suicida", nullptr, 3},
    VJZ_CHECK_NOTE("CancerSenoFam", "Mamá hija o hermana  con cáncer de mama"),
    VJZ_CHECK_NOTE("CancerOvarioFam", "Mamá hija o hermana con cáncer de ovario"),
    VJZ_CHECK_NOTE("CancerEstomagoFam", "Familiar primer grado con Ca. de estomago"),
    VJZ_CHECK_NOTE("CancercervixFam", "Mamá hija o hermana con cáncer de cervix"),
    VJZ_CHECK_NOTE("CancerProstataFAM", "Padre o hermano con cáncer de próstata"),
    VJZ_CHECK_NOTE("CancerColonFam", "Familiar en primer grado con cáncer de colon"),
    VJZ_CHECK_NOTE("AntecMuerteHermFam", "Antecedente de muerte en hermanos"),
    VJZ_CHECK_NOTE("TrastornosMentalesFam", "Trastornos mentales"),
    VJZ_CHECK_NOTE("AlgunTipoViolenciaFam", "Algún tipo de violencia"),
    VJZ_CHECK_NOTE("RelacionesProgenitFam", "Problemas en relaciones de los progenitores"),
    VJZ_CHECK_NOTE("CancerUteroFam", "Mamá hija o hermana con cáncer de útero"),
    {K::Memo, "MOtrosAntecedentesFam", "Otros antecedentes :", nullptr, 3},
    {K::Group, "RutaEspecificaFam", "Derivar a ruta especifica"},
    {K::Group, "gbHereditarios", " Antecedentes Hereditarios "},
    {K::Memo, "AntHeredaHermanosJV", "Hermanos :", nullptr, 3},
    {K::Memo, "AntHeredAbuelosJV", "Abuelos :", nullptr, 3},
    {K::Memo, "AntHeredaPadresJV", "Padres :", nullptr, 3},
    {K::Memo, "AntHeredaHijosJV", "Hijos :", nullptr, 3},

    {K::Page, "AntecAnamnesis", "3. Antecedentes y Anamnesis"},
    {K::Group, "gbMetabolicas", "Enfermedades metabólicas"},
    VJZ_CHECK_NOTE("Diabetes", "Diabetes"),
    VJZ_CHECK_NOTE("Dislipidemias", "Dislipidemias"),
    VJZ_CHECK_NOTE("OtraEnfMet", "Otra"),
    VJZ_CHECK_NOTE("Sobrepeso", "Sobrepeso"),
    {K::Group, "gbCardiovasculares", "Enfermedades Cardiovasculares"},
    VJZ_CHECK_NOTE("Crbrvasculares", "Cerebrovasculares"),
    VJZ_CHECK_NOTE("Hipertension", "Hipertensión"),
    VJZ_CHECK_NOTE("Infartos", "Infartos"),
    {K::Group, "gbPulmonares", "Enfermedades Pulmonares"},
    VJZ_CHECK_NOTE("Asma", "Asma"),
    VJZ_CHECK_NOTE("EPOC", "EPOC"),
    {K::Group, "gbGenerales", nullptr},
    VJZ_SINO_NOTE("EnfGinecologica", "Enfermedades ginecológicas :"),
    VJZ_SINO_NOTE("EnfMentalComp", "Enfermedades mentales complementarias :"),
    VJZ_SINO_NOTE("EnfMusEsq", "Enfermedades musculo-esqueléticas :"),
    VJZ_CHECK_NOTE("EnfNeurologicas", "Enfermedades neurológicas"),
    VJZ_SINO_NOTE("EnfUrologica", "Enfermedades urológicas :"),
    VJZ_CHECK_NOTE("Tuberculosis", "Tuberculosis"),
    VJZ_CHECK_NOTE("Calculo", "Cálculos"),
    {K::Group, "gbCancer", "Cáncer"},
    VJZ_CHECK_NOTE("CancerColorrectal", "Colorrectal"),
    VJZ_CHECK_NOTE("CancerCuelloUterino", "Cuello uterino"),
    VJZ_CHECK_NOTE("CancerEstomago", "Estómago"),
    VJZ_CHECK_NOTE("CancerMama", "Mama"),
    {K::Check, "CancerProstata", "Próstata", nullptr, 3},
    {K::Memo, "McancerProstata", nullptr, nullptr, 3, 0, nullptr, 0, true},
    VJZ_CHECK_NOTE("CancerOtro", "Otro"),
    {K::Group, "gbTransmisibles", "Enfermedades transmisibles"},
    VJZ_CHECK_NOTE("Its", "ITS"),
    VJZ_CHECK_NOTE("OTrasET", "Otras"),
    {K::Group, "gbLaborales", nullptr},
    VJZ_SINO_NOTE("EnfAccidentesLabJAP", "Enfermedades o accidentes laborales"),
    {K::Group, "gbDiscapacidadAP", "Discapacidad"},
    VJZ_CHECK_NOTE("DisSensorial", "Sensorial"),
    VJZ_CHECK_NOTE("DisFisica", "Física"),
    VJZ_CHECK_NOTE("DisCognitiva", "Cognitiva"),
    VJZ_CHECK_NOTE("DisPsiquica", "Psíquica"),
    VJZ_CHECK_NOTE("DisOtra", "Otra"),
    {K::Group, "gbSensoriales", "Alteraciones sensoriales"},
    VJZ_CHECK_NOTE("DefRefractarios", "Defectos refractarios"),
    VJZ_CHECK_NOTE("Glaucoma", "Glaucoma"),
    VJZ_CHECK_NOTE("Estrabismo", "Estrabismo"),
    VJZ_CHECK_NOTE("OtroAltSens", "Otro"),
    VJZ_CHECK_NOTE("AlAuditivasCuales", "Auditivas, cuales"),
    {K::Group, "gbHospitalarios", nullptr},
    VJZ_SINO_NOTE("AntTransfuncional", "Antecedentes Transfusionales :"),
    VJZ_SINO_NOTE("AntHospitalarios", "Antecedentes Hospitalarios :"),
    VJZ_SINO_NOTE("AntQuirugicosl", "Antecedentes Quirúrgicos :"),
    VJZ_SINO_NOTE("AntTraumatism", "Antecedentes de traumatismos :"),
    {K::Group, "gbFactoresTrabajo", "Exposición a factores de riesgo derivados del trabajo"},
    VJZ_CHECK_NOTE("FactRieFisicos", "Físicos"),
    VJZ_CHECK_NOTE("FactRieQuimicos", "Químicos"),
    VJZ_CHECK_NOTE("FactRieErgonomicos", "Ergonómicos"),
    VJZ_CHECK_NOTE("FactRieBiologicos", "Biológicos"),
    VJZ_CHECK_NOTE("FactRieMecanicos", "Mecánicos"),
    VJZ_CHECK_NOTE("FactRiePsicosociales", "Psicosociales"),
    VJZ_CHECK_NOTE("FactRieAmbientales", "Ambientales"),
    {K::Group, "gbToxicologicos", "Antecedentes toxicológicos"},
    {K::Check, "AntToxAlcohol", "Alcohol", nullptr, 3},
    {K::Check, "AntToxSpa", "SPA", nullptr, 3},
    {K::UpperText, "SpaTipoSustancia", "Tipo de sustancia :", nullptr, 3, 0, nullptr, 0, true},
    {K::UpperText, "SpaFrecuencia", "Frecuencia :", nullptr, 3, 0, nullptr, 0, true},
    {K::UpperText, "SpaCantidad", "Cantidad :", nullptr, 3, 0, nullptr, 0, true},
    {K::UpperText, "SpaTiempoConsumo", "Tiempo de consumo :", nullptr, 3, 0, nullptr, 0, true},
    {K::Check, "AntToxTabaco", "Tabaco", nullptr, 3},
    {K::Number, "NumCigarriilloDiarios", "Número de cigarrillos diarios :", nullptr, 3, 80, nullptr, 0, true},
    {K::Number, "AnosCosumeCigarri", "Número de años :", nullptr, 3, 80, nullptr, 0, true},
    {K::Number, "NumPaqueteAnoCigarri", "Índice de paquetes año (IPA) :", nullptr, 3, 80, nullptr, 0, true},
};

// After the COPD group: habits, work, sexual rights, the geriatric syndromes and page 4
// up to the risk identification.
const LayoutRow kPaginasSindromes[] = {
    {K::Group, "gbAlimentarios", "Consumo y hábitos alimentarios"},
    {K::Check, "GrasasSaturaJHabA", "Grasas saturadas", nullptr, 3},
    {K::Check, "SodioJHabA", "Sodio", nullptr, 3},
    {K::Check, "AzucarJHabA", "Azúcar", nullptr, 3},
    {K::Check, "FibraJHabA", "Fibra", nullptr, 3},
    {K::Check, "FrutasJHabA", "Frutas", nullptr, 3},
    {K::Check, "VerdurasJHabA", "Verduras", nullptr, 3},
    {K::Choice, "FrecHigieneJHS", "Frecuencia de higiene :", "Más de una vez al día=MU|Diario=DI|Interdiario=ID|Otra (Cual)=OT",
     3, 0, nullptr, 4},
    {K::UpperText, "FrecHigieneOtrJHS", "Cuál ? :", nullptr, 3},
    VJZ_SINO_NOTE("ConsumoDietaEspecifica", "Consumo de dietas especificas :"),
    {K::Choice, "ActiviFisca", "Actividad fisica :", kSiNo, 3, 0, nullptr, 2},
    VJZ_NOTE("ActiviFisca"),
    {K::Memo, "ActiviFiscaFrec", "Frecuencia :", nullptr, 3, 0, nullptr, 0, true},
    {K::Memo, "ActiviFiscaTipo", "Tipo :", nullptr, 3, 0, nullptr, 0, true},
    {K::Number, "HigieneOraldJHS", "Higiene oral (veces al día) :", nullptr, 3, 80},
    {K::Number, "HorasSueñoJHS", "Horas de sueño :", nullptr, 3, 80},
    VJZ_SINO_NOTE("LavadoManos", "Lavado de manos :"),
    {K::Memo, "HabIntestinalJHS", "Hábito intestinal :", nullptr, 3},
    {K::Memo, "HabUrinarioJHS", "Hábito urinario :", nullptr, 3},
    VJZ_SINO_NOTE("MeFotoprotecion", "Medidas de fotoprotección :"),
    VJZ_SINO_NOTE("PrevenAccidentes", "Prevención de accidentes :"),
    VJZ_SINO_NOTE("ActiviTtimpoLibre", "Actividades de tiempo libre :"),
    VJZ_SINO_NOTE("ActividManejoEstres", "Manejo del estrés :"),
    VJZ_SINO_NOTE("ExposViolencia", "Exposición a violencia :"),
    VJZ_SINO_NOTE("ActividadFisica", "Realiza actividad física :"),
    {K::Group, "gbLaboral", "Actividad laboral o economica actual y previa"},
    {K::UpperText, "EdadInicActLAB", "Edad de inicio laboral :", nullptr, 3},
    {K::UpperText, "TipoLaborActLAB", "Tipo de labor actual :", nullptr, 3},
    {K::UpperText, "TipoVinculacioLAB", "Tipo de vinculación laboral :", nullptr, 3},
    {K::UpperText, "AntiguedadLAB", "Antigüedad en la actividad laboral :", nullptr, 3},
    VJZ_SINO_NOTE("CargaLaboralLAB", "Carga laboral :"),
    VJZ_SINO_NOTE("FactorRiesgoLAB", "¿Exposición a factores de riesgo? :"),
    {K::Memo, "ObservacionLAB", "Observaciones :", nullptr, 3},
    {K::Group, "gbDerechosSexuales", "Derechos Sexuales y Reproductivos"},
    {K::Number, "InicioRelacSxAG", "Inicio de relaciones sexuales :", nullptr, 3, 80},
    {K::Number, "NumCompSxAG", "Número de compañeros sexuales :", nullptr, 3, 80},
    VJZ_CHECK_NOTE("ExitacionJAG", "Excitación"),
    VJZ_CHECK_NOTE("LubricacionJAG", "Lubricación"),
    VJZ_CHECK_NOTE("EreccionJAG", "Erección"),
    VJZ_CHECK_NOTE("OrgasmoJAG", "Orgasmo"),
    VJZ_CHECK_NOTE("DolorJAG", "Dolor"),
    VJZ_CHECK_NOTE("EyaculacionJAG", "Eyaculación"),
    VJZ_CHECK_NOTE("OtroJAG", "Otro"),
    VJZ_CHECK_NOTE("SexReprAutonomia", "Autonomía"),
    VJZ_CHECK_NOTE("SexReprMaterPlaneada", "Maternidad planeada"),
    VJZ_CHECK_NOTE("SexReprPaterPlaneada", "Paternidad planeada"),
    VJZ_CHECK_NOTE("SexReprIVE", "IVE"),
    {K::Group, "gbDeterioroCognoscitivo", "Deterioro cognoscitivo"},
    VJZ_CHECK_NOTE("Memoria", "Memoria"),
    VJZ_CHECK_NOTE("Lenguaje", "Lenguaje"),
    VJZ_CHECK_NOTE("Praxias", "Praxias"),
    VJZ_CHECK_NOTE("Gnosias", "Gnosias"),
    VJZ_CHECK_NOTE("Razonamiento", "Razonamiento"),
    VJZ_CHECK_NOTE("OtraDeterioroCog", "Otra"),
    VJZ_SINO_NOTE("DeterioroCognoscitivo", "Deterioro cognoscitivo :"),
    {K::Group, "gbInmovilidad", "Inmovilidad"},
    VJZ_CHECK_WHICH("EnfOsteoarticulares", "Enfermedad osteoarticular"),
    VJZ_CHECK_WHICH("Fracturas", "Fracturas"),
    VJZ_CHECK_WHICH("DebilMuscular", "Debilidad muscular"),
    VJZ_CHECK_WHICH("LesionMMII", "Lesiones en miembros inferiores"),
    VJZ_CHECK_WHICH("PatolCardiovascu", "Patología cardiovascular"),
    VJZ_CHECK_WHICH("TransNeuropsiqui", "Trastornos neuropsiquiátricos"),
    VJZ_CHECK_WHICH("InmovilidadOtro", "Otra"),
    VJZ_SINO_NOTE("LimitacionesMovilidad", "Limitaciones de la movilidad :"),
    VJZ_SINO_NOTE("AlteracionesMarcha", "Alteraciones de la marcha :"),
    VJZ_SINO_NOTE("AlteracionesMovilidad", "Alteraciones de la movilidad :"),
    VJZ_SINO_NOTE("CaidasPrevias", "Caídas previas :"),
    VJZ_SINO_NOTE("HipotensionOrtostatica", "Hipotensión ortostática :"),
    {K::Group, "gbDepresion", "Depresión"},
    VJZ_SINO_NOTE("CambEstadoAnimo", "Cambios en el estado de ánimo :"),
    VJZ_SINO_NOTE("AusenciaEergia", "Ausencia de energía :"),
    VJZ_SINO_NOTE("DepreAislamientoSocial", "Aislamiento social :"),
    VJZ_SINO_NOTE("DepreHipoacusia", "Hipoacusia :"),
    VJZ_SINO_NOTE("DepreInsomnio", "Insomnio :"),
    VJZ_SINO_NOTE("DepreIrritabilidad", "Irritabilidad :"),
    VJZ_SINO_NOTE("DeprePerdidaApetito", "Pérdida del apetito :"),
    VJZ_SINO_NOTE("DeprePerdidaPeso", "Pérdida de peso :"),
    VJZ_SINO_NOTE("DepreSomatizacion", "Somatización :"),
    VJZ_SINO_NOTE("AlteracionesPsicolog", "Alteraciones psicológicas :"),
    VJZ_SINO_NOTE("Entorno", "Entorno :"),
    VJZ_SINO_NOTE("IntergridadFMental", "Integridad de la función mental :"),
    VJZ_SINO_NOTE("Delirio", "Delirio :"),
    VJZ_SINO_NOTE("DeterioroCognitivo", "Deterioro cognitivo :"),
    VJZ_SINO_NOTE("DefectosRefractivos", "Defectos refractivos :"),
    VJZ_SINO_NOTE("DeficitVisual", "Déficit visual :"),
    {K::Group, "gbFragilidad", "Fragilidad"},
    VJZ_SINO_NOTE("PerdidaPeso", "Pérdida de peso :"),
    VJZ_SINO_NOTE("Debilidad", "Debilidad :"),
    VJZ_SINO_NOTE("FuerzaPresion", "Fuerza de presión disminuida :"),
    VJZ_SINO_NOTE("VelocidadMarcha", "Velocidad de la marcha disminuida :"),
    VJZ_SINO_NOTE("DependenciaFuncional", "Dependencia funcional :"),
    {K::Group, "gbIncontinencia", "Incontinencia de esfínteres"},
    VJZ_SINO_NOTE("IncontinenciaUrinaria", "Incontinencia urinaria :"),
    VJZ_SINO_NOTE("InfeccionesGenitourin", "Infecciones genitourinarias :"),
    VJZ_SINO_NOTE("HiperplasiaProstatica", "Hiperplasia prostática :"),
    VJZ_SINO_NOTE("VejigaAcontractil", "Vejiga acontráctil :"),
    VJZ_SINO_NOTE("DiabetesMelliTipoII", "Diabetes mellitus tipo II :"),
    VJZ_SINO_NOTE("ConsumoSedantes", "Consumo de sedantes :"),
    VJZ_SINO_NOTE("TratamientoFarmacol", "Tratamiento farmacológico :"),
    VJZ_SINO_NOTE("IncontinciaEsfOtro", "Otra :"),
    {K::Group, "gbIatrogenia", "Iatrogenia"},
    VJZ_SINO_NOTE("IatroRecibeMedicam", "Recibe medicamentos :"),
    VJZ_SINO_NOTE("IatroInteraccMedicam", "Interacciones entre medicamentos :"),
    VJZ_SINO_NOTE("IatroInteraccFarmacoE", "Interacciones fármaco - enfermedad :"),

    {K::Page, "tsExamen", "4. Examen Físico"},
    {K::Group, "gbSaludAuditiva", "Valoración de la salud auditiva y comunicativa"},
    {K::Choice, "ValAuProbOidoJEF", "¿Tiene usted o ha tenido algún problema en el oído? :", kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "ValEscuchaBienJEF", "¿Cree usted que escucha bien? :", kSiNo, 3, 0, nullptr, 2},
    {K::Memo, "ValAuObservacioJEF", "Observaciones :", nullptr, 3},
    {K::Group, "gbCondicionesSexuales", "Valoración de la salud sexual - Maduración sexual "},
    {K::Check, "SSexAspeNutricionalJEF", "Aspecto nutricional", nullptr, 3},
    {K::Check, "SSexEnfCardiacaJEF", "Enfermedad cardiaca", nullptr, 3},
    {K::Check, "SSexepocJEF", "EPOC", nullptr, 3},
    {K::Check, "SSexDiabetesJEF", "Diabetes", nullptr, 3},
    {K::Check, "ASexFuncionSexJEF", "Funcionalidad sexual", nullptr, 3},
    {K::Check, "ASexDeseoJEF", "Deseo", nullptr, 3},
    {K::Check, "ASexSatisfaccioJEF", "Satisfacción", nullptr, 3},
    {K::Group, "gbExamen", "Examen físico"},
    {K::Group, "gbSaludBucal", "Valoración de la salud bucal"},
    {K::Memo, "BucalObservacionesJEF", "Observaciones :", nullptr, 3},
    {K::Group, "gbSaludMental", "Valoración de la salud mental "},
    VJZ_NA_NOTE("AparienciaComportam", "Apariencia y comportamiento :"),
    VJZ_NA_NOTE("LenguajeComunicacion", "Lenguaje y comunicación :"),
    VJZ_NA_NOTE("Pensamiento", "Pensamiento :"),
    VJZ_NA_NOTE("EstadoAnimoAfecto", "Estado de ánimo y afecto :"),
    VJZ_NA_NOTE("FuncionamientoCognoscitivo", "Funcionamiento cognoscitivo :"),
    VJZ_NA_NOTE("Vocabulario", "Vocabulario :"),
    VJZ_NA_NOTE("FuncSensorialMotor", "Función sensorial y motora :"),
    {K::Group, "GIdentificacionRiesgos", "Identificación de riesgos"},
};


const LayoutRow kResto0[] = {
    {K::Group, "gbSignos", "Valoración del estado nutricional y seguimiento de los parámetros antropométricos"},
    {K::Number, "FrecuenciaResp", "Frecuencia Respiratoria * :", nullptr, 6, 80},
    {K::Number, "FrecuenciaCard", "Frecuencia Cardiaca * :", nullptr, 6, 80},
    {K::Number, "PresionArtS", "Presión Arterial Sístole :", nullptr, 6, 80},
    {K::Number, "PresionArtD", "Presión Arterial Diástole :", nullptr, 6, 80},
    {K::Number, "Peso", "Peso (Kg) * :", nullptr, 6, 80},
    {K::Number, "PesoIdeal", "Peso ideal :", nullptr, 6, 80},
    {K::Number, "IMC", "IMC :", nullptr, 6, 80, nullptr, 0, true},
    {K::Number, "Talla", "Talla (cm) * :", nullptr, 6, 80},
    {K::Number, "PerAbdominal", "Perímetro abdominal (cm) * :", nullptr, 6, 80},
    {K::Number, "PerPantorrilla", "Perímetro de pantorrilla (cm) :", nullptr, 6, 80},
    {K::Number, "PerBrazo", "Perímetro de brazo (cm) :", nullptr, 6, 80},
    {K::Number, "cadera", "Cadera (cm) * :", nullptr, 6, 80},
    {K::Number, "ICC", "ICC :", nullptr, 6, 80, nullptr, 0, true},
    {K::List, "EstadoNutricional", "Estado nutricional :",
     "1. Delgadez Severa (<16)=1|2. Delgadez Moderada (16 a 16,99)=2|3. Delgadez Aceptable (17 a 18,49)=3|"
     "4. Normal (18,50 a 24,99)=4|5. Sobrepeso (>=25)=5|6. Preobeso (25 a 29,99)=6|7. Obeso (>=30)=7|"
     "8. Obeso Tipo 1 (30 a 34,99)=8|9. Obeso Tipo 2 (35 a 39,99)=9|10. Obeso Tipo 3 (>=40)=10",
     1, 0, nullptr, 0, true},
    {K::List, "RiesgoPerimAbdominal", "Riesgo perímetro abdominal :",
     "1. Riesgo Bajo para enfermedad cardiovascular=1|2. Riesgo alto para enfermedad cardiovascular=2|"
     "3.Riesgo muy alto para enfermedad cardiovacular=3",
     1, 0, nullptr, 0, true},
    {K::Choice, "IngestCalorias", "Ingesta de calorías :", "Adecuada=A|Deficiente=D|Excesiva=E", 3, 0, nullptr, 3},
    {K::Choice, "PerdidaPeso3Kg", "¿Ha perdido más de 3 kg en los últimos 3 meses? :", kSiNo, 3, 0, nullptr, 2},
    {K::Check, "SinSignos", "No Tomar Signos Vitales (Teleconsulta)", nullptr, 1},
};

const LayoutRow kResto1[] = {
    {K::Group, "gbSaludVisual", "Valoración de la salud visual"},
    {K::Choice, "VisualEOftalmoJEF", "Examen oftalmológico :", kNA, 3, 0, nullptr, 2},
    {K::Memo, "VisualObservacJEF", "Observaciones :", nullptr, 3},
    {K::Group, "gbCapacidadFuncional", "Valoración de la capacidad funcional "},
    VJZ_NA_NOTE("CapFunFuerza", "Fuerza :"),
    VJZ_NA_NOTE("CapFunSensibilidad", "Sensibilidad :"),
    VJZ_NA_NOTE("CapFunReflejosN", "Reflejos :"),
    VJZ_NA_NOTE("CapFunEquilibrio", "Equilibrio :"),
    VJZ_NA_NOTE("CapFunCoordinacion", "Coordinación :"),
    VJZ_NA_NOTE("CapPosSentadoBip", "De sentado a bípedo :"),
    VJZ_NA_NOTE("CapPasosMarcha", "Pasos de la marcha :"),
    VJZ_NA_NOTE("CapEstabilidad", "Estabilidad :"),
    VJZ_NA_NOTE("Temblor", "Temblor :"),

    {K::Page, "PAntropometricos", "5. Patrones Antropométricos"},
    {K::Group, "gbIMC", "Indice de Masa Corporal IMC(Kg/m²)"},
    {K::Label, "lbEdadIMCE", "Edad :"},
    {K::Label, "lbSexoIMCE", "Sexo :"},
};

const LayoutRow kResto2[] = {
    {K::Group, "gbCircunferencia", "Circunferencia de la Cintura"},
    {K::Label, "lbEdadICI", "Edad :"},
    {K::Label, "lbSexoICI", "Sexo :"},
};

const LayoutRow kResto3[] = {
    {K::Page, "DimamicaFam", "6. Dinámica familiar y comunitaria"},
};


// Pages 11 to 18 after the three scales.
const LayoutRow kFinales0[] = {
    {K::Page, "PlanAccion", "11. Plan de Acción Consulta"},
    {K::Group, "gbTemasEducativos", " Temas educativos desarrollados "},
    {K::UpperText, "Autoestima", "Autoestima :", nullptr, 1},
    {K::UpperText, "PrevencionMaltrato", "Prevención del maltrato :", nullptr, 1},
    {K::UpperText, "PrevencionAccidentes", "Prevención de accidentes :", nullptr, 1},
    {K::UpperText, "AutoexamenMama", "Autoexamen de mama :", nullptr, 1},
    {K::UpperText, "AutoexamenTesticulos", "Autoexamen de testículos :", nullptr, 1},
    {K::Group, "gbIntervenciones", nullptr},
    {K::Memo, "AnalisisRiesgo", "Analisis del Riesgo :", nullptr, 1},
    {K::Memo, "Intervenciones", " Intervenciones a Realizar :", nullptr, 1},

    {K::Page, "PVacunas", "12. Vacunas y Multivitamínicos"},
    {K::Group, "gvVacunas", nullptr},
    {K::Group, "gbSuministros", nullptr},
    {K::List, "SumSulfatoFerroso", "Sulfato ferroso :", kSuministro, 2},
    {K::List, "SumVitaminaA", "Vitamina A :", kSuministro, 2},
    {K::Memo, "VacunasPendientes", "Vacunas pendientes :", nullptr, 1},

    {K::Page, "PLaboratorios", "13. Resultados Laboratorios"},
    {K::Group, "gbLaboratorio", nullptr},
    {K::Group, "gbConcepto", nullptr},
    {K::Memo, "ConceptoMedico", "Concepto Profesional :", nullptr, 1},
    {K::Memo, "ResultadoExamen", "Resultado :", nullptr, 1},

    {K::Page, "PControles", "14. Controles"},
    {K::Group, "Controles", nullptr},

    {K::Page, "tsNutricional", "15. Vigilancia Nutricional"},
};

const LayoutRow kFinales1[] = {
    {K::Group, "gbSuplementacion", "Recibe suplementación alimenticia"},
    {K::Choice, "SupCalcio", "Calcio :", kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "SupHierro", "Hierro :", kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "SupZinc", "Zinc :", kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "SupVitaminaA", "Vitamina A :", kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "SupNinguno", "Ningún Suplemento :", kSiNo, 3, 0, nullptr, 2, true},
    {K::Choice, "OrdenaCompNutricional", "Ordena Complemento Nutricional :", kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "EducacionNutricional", "Educación Nutricional :", kSiNo, 3, 0, nullptr, 2},
    {K::Group, "gbComplementacion", nullptr},
    {K::List, "ActividadFisicaI", "Intensidad Actividad Física :", "Ninguna=0|Ligera=1|Moderada=2|Pesada=3", 3},
    {K::List, "ProgCompl", "Programa Complementación :",
     "Mercado ración para preparar=13|Ancianato municipal=15|Almuerzo ración servida=16|Subsidio económico=17|Varios=14|"
     "Ninguno=18",
     3},

    {K::Page, "PDiagnostico", "18.  Diagnóstico "},
};


#undef VJZ_NA_NOTE
#undef VJZ_SINO_NOTE
#undef VJZ_CHECK_WHICH
#undef VJZ_CHECK_NOTE
#undef VJZ_NOTE

const LayoutRow kRiesgos[] = {
    {K::Check, "ConsumoAlcohol", "Consumo de alcohol", nullptr, 3},
    {K::Check, "ConsumoSPA", "Consumo problemático de SPA propio, hijos, pareja   u otro miembro de la familia", nullptr, 3},
    {K::Check, "RolCuidador", "Rol de cuidador", nullptr, 3},
    {K::Check, "RiesDeterioroCognitivo", "Deterioro cognitivo", nullptr, 3},
    {K::Check, "SintomasDepresivos", "Síntomas depresivos", nullptr, 3},
    {K::Check, "TrastorMentalesFam", "Trastornos mentales familiares", nullptr, 3},
    {K::Check, "DisfuncFamiliar", "Disfuncionalidad familiar", nullptr, 3},
    {K::Check, "DueloPerdida", "Duelo o pérdida significativa", nullptr, 3},
    {K::Check, "DependenFuncional", "Dependencia funcional", nullptr, 3},
};

const char* const kNotasMarcadas[] = {
    "AntecMuerteHermFam", "Asma", "Calculo", "CancercervixFam", "CancerColonFam", "CancerEstomagoFam", "CancerProstataFAM",
    "CancerSenoFam", "CancerUteroFam", "CancerColorrectal", "CancerCuelloUterino", "CancerEstomago", "CancerMama",
    "TrastornosMentalesFam", "CancerOtro", "Crbrvasculares", "DisSensorial", "Diabetes", "Dislipidemias", "DisOtra",
    "DisPsiquica", "DolorJAG", "SexReprIVE", "SexReprMaterPlaneada", "SexReprPaterPlaneada", "SexReprAutonomia",
    "EnfNeurologicas", "EPOC", "EreccionJAG", "ExitacionJAG", "EyaculacionJAG", "FactRieAmbientales", "FactRieBiologicos",
    "FactRieErgonomicos", "FactRieFisicos", "FactRieMecanicos", "FactRiePsicosociales", "FactRieQuimicos", "Hipertension",
    "Infartos", "Its", "Lenguaje", "LubricacionJAG", "Memoria", "OrgasmoJAG", "OtraDeterioroCog", "OtraEnfMet", "OTrasET",
    "OtroJAG", "Praxias", "RelacionesProgenitFam", "Sobrepeso", "Tuberculosis", "AlgunTipoViolenciaFam",
    "AlAuditivasCuales", "DefRefractarios", "Estrabismo", "Glaucoma", "Gnosias", "OtroAltSens", "Razonamiento",
    "DisCognitiva", "DisFisica",
};
const char* const kNotasCual[] = {"EnfOsteoarticulares", "Fracturas",        "DebilMuscular",  "LesionMMII",
                                  "PatolCardiovascu",    "TransNeuropsiqui", "InmovilidadOtro"};
const char* const kNotasSiVacias[] = {
    "ActividadFisica", "ActividManejoEstres", "ActiviTtimpoLibre", "AntHospitalarios", "AntQuirugicosl",
    "AntTransfuncional", "AntTraumatism", "AusenciaEergia", "CaidasPrevias", "CambEstadoAnimo", "TratamientoFarmacol",
    "ConsumoSedantes", "DiabetesMelliTipoII", "ConsumoDietaEspecifica", "EnfAccidentesLabJAP", "EnfGinecologica",
    "EnfMentalComp", "EnfMusEsq", "EnfUrologica", "Entorno", "ExposViolencia", "FuerzaPresion", "HiperplasiaProstatica",
    "HipotensionOrtostatica", "IatroInteraccFarmacoE", "IatroInteraccMedicam", "IatroRecibeMedicam", "IncontinciaEsfOtro",
    "IncontinenciaUrinaria", "InfeccionesGenitourin", "IntergridadFMental", "LavadoManos", "LimitacionesMovilidad",
    "MeFotoprotecion", "PerdidaPeso", "PrevenAccidentes", "VejigaAcontractil", "VelocidadMarcha", "AlteracionesMarcha",
    "AlteracionesMovilidad", "AlteracionesPsicolog", "Debilidad", "DefectosRefractivos", "DeficitVisual", "Delirio",
    "DependenciaFuncional", "DepreAislamientoSocial", "DepreHipoacusia", "DepreInsomnio", "DepreIrritabilidad",
    "DeprePerdidaApetito", "DeprePerdidaPeso", "DepreSomatizacion", "DeterioroCognitivo", "DeterioroCognoscitivo",
    "LFriedPeso1", "LFriedPeso2", "LFriedPeso3", "LFriedActivFisica1", "LFriedActivFisica2", "LFriedActivFisica3",
    "LFriedCansancFisico1", "LFriedFuAgarre1",
};
const char* const kNotasRespondidas[] = {
    "CapEstabilidad", "CapFunCoordinacion", "CapFunEquilibrio", "CapFunFuerza", "CapFunReflejosN", "CapFunSensibilidad",
    "CapPasosMarcha", "CapPosSentadoBip", "Temblor", "Vocabulario", "AparienciaComportam", "EstadoAnimoAfecto",
    "FuncionamientoCognoscitivo", "LenguajeComunicacion", "Pensamiento", "FuncSensorialMotor", "CargaLaboralLAB",
    "FactorRiesgoLAB",
};

std::vector<AnswerRule> reglas()
{
    static std::deque<std::string> textos;
    auto keep = [](std::string t) { return textos.emplace_back(std::move(t)).c_str(); };
    std::vector<AnswerRule> out;
    appendNoteRules(out, kNotasMarcadas, "SI", false);
    out.push_back({"CancerProstata", "SI", RuleEffect::Enable, "McancerProstata"});
    for (const char* n : kNotasCual)
        out.push_back({n, "SI", RuleEffect::Enable, keep(std::string("M") + n + ",Cual" + n)});
    // The disability is one answer on two pages.
    for (const auto& [box, copy] : {std::pair{"DisCognitiva", "DisCognitivaI"}, std::pair{"DisFisica", "DisFisicaI"}}) {
        out.push_back({box, "SI", RuleEffect::SetValue, copy, "SI"});
        out.push_back({box, "NO", RuleEffect::SetValue, copy, "NO"});
        out.push_back({copy, "SI", RuleEffect::SetValue, box, "SI"});
        out.push_back({copy, "!SI", RuleEffect::SetValue, box, "NO"});
    }
    for (const char* n : kNotasSiVacias) {
        out.push_back({n, "SI", RuleEffect::Enable, keep(std::string("M") + n)});
        out.push_back({n, "!SI", RuleEffect::Clear, keep(std::string("M") + n)});
    }
    for (const char* n : kNotasRespondidas) {
        const bool siNo = std::string(n).ends_with("LAB");
        out.push_back({n, siNo ? "SI|NO" : "N|A", RuleEffect::Enable, keep(std::string("M") + n)});
        out.push_back({n, "", RuleEffect::Clear, keep(std::string("M") + n)});
    }
    const AnswerRule fijas[] = {
        {"Acompanante", "OT", RuleEffect::Enable, "CualAcompanante"},
        {"ActiviFisca", "SI", RuleEffect::Enable, "MActiviFisca,ActiviFiscaFrec,ActiviFiscaTipo"},
        {"ActiviFisca", "!SI", RuleEffect::Clear, "MActiviFisca,ActiviFiscaFrec,ActiviFiscaTipo"},
        {"ActividadFisicaORD", "O", RuleEffect::Enable, "ActividadFisOtrORD"},
        {"ActividadFisicaORD", "!O", RuleEffect::Clear, "ActividadFisOtrORD"},
        {"AntToxSpa", "SI", RuleEffect::Enable, "SpaTipoSustancia,SpaFrecuencia,SpaCantidad,SpaTiempoConsumo"},
        {"LFriedFuAgarre1a", "7", RuleEffect::Enable, "LFriedFuAgarreOtro"},
        {"DisSensorialI", "V", RuleEffect::Enable, "DiscpVis"},
        {"DisSensorialI", "!V", RuleEffect::Clear, "DiscpVis"},
        {"DisSensorialI", "A", RuleEffect::Enable, "DiscpAud"},
        {"DisSensorialI", "!A", RuleEffect::Clear, "DiscpAud"},
        {"DisFisicaI", "SI", RuleEffect::Enable, "DiscpMot"},
        {"DisFisicaI", "!SI", RuleEffect::Clear, "DiscpMot"},
        {"ConsumoAlcohol", "SI", RuleEffect::Enable, "lbInstrumentoAUDIT"},
        {"ConsumoSPA", "SI", RuleEffect::Enable, "lbInstrumentoASSIT"},
        {"RolCuidador", "SI", RuleEffect::Enable, "LblEscalaZarit"},
    };
    out.insert(out.end(), std::begin(fijas), std::end(fijas));
    return out;
}

const ScreenStage kVejezStage{
    .waist = "PerAbdominal",
    .tobacco = "AntToxTabaco",
    .cigarettes = "NumCigarriilloDiarios",
    .years = "AnosCosumeCigarri",
    .packs = "NumPaqueteAnoCigarri",
    .alcoholBox = "ConsumoAlcohol",
    .substanceBox = "ConsumoSPA",
    .caregiverBox = "RolCuidador",
    .moodBoxes = "SintomasDepresivos,TrastorMentalesFam,DisfuncFamiliar,DueloPerdida,DependenFuncional",
    .friedImc = "LFriedIMC",
    .wrist = nullptr,
    .nutritionalState = true,
    .bmiAlso = "RiskEdad,HigieneOraldJHS,HorasSueñoJHS,InicioRelacSxAG,NumCompSxAG",
    // The MMSE's own total moves with its copy in the results, which runs the waist too.
    .waistAlso = "RiskPeAbdomin,GadPuntaje,PuntajeZarit,PuntosZarit,AUDITPuntaje,PuntosMinimentalState,"
                 "ASSpuntosTotTabaco,ASSpuntosTotAlcohol,ASSpuntosTotCannabis,ASSpuntosTotCocaina,ASSpuntosTotAnfetamina,"
                 "ASSpuntosTotInhalante,ASSpuntosTotSedante,ASSpuntosTotAlucinogeno,ASSpuntosTotOpiaceos,"
                 "ASSpuntosTotOtras",
    .findriscAlso = "PerdidaPeso3Kg",
};

const std::vector<LayoutRow>& registro()
{
    static const std::vector<LayoutRow> kRecord = [] {
        return joinRows({kPaginas, GeriatricLayout::copdGroup(), kPaginasSindromes, CareRouteLayout::assistSummary(),
                         CareRouteLayout::auditZaritSummary(), GeriatricLayout::mmseSummary(), kResto0, CareRouteLayout::cardiovascularRows(), kResto1, CareRouteLayout::bmiClassRows(), kResto2, CareRouteLayout::waistClassRows(), kResto3, CareRouteLayout::familyApgarRows(), CareRouteLayout::orderingPage(),
                         GeriatricLayout::barthelPage(), GeriatricLayout::lindaFriedPage(), GeriatricLayout::lawtonPage(),
                         kFinales0, CareRouteLayout::disabilityRows(), kFinales1, CareRouteLayout::diagnosisRows()});
    }();
    return kRecord;
}

const std::vector<AnswerRule>& reglasVejez()
{
    static const std::vector<AnswerRule> kReglas = reglas();
    return kReglas;
}

const char* const kOcultos[] = {"ecomapa", "FamilioGrama"};
const char* const kRueda[] = {"tsBasicos", "AntecFamiliar", "AntecAnamnesis", "tsExamen", "PAntropometricos",
                              "DimamicaFam", "POrdenamiento", "tsIndiceBarthel", "tsLindaFried", "LawtonBrody",
                              "PlanAccion", "PVacunas", "PLaboratorios", "PControles", "tsNutricional", "PDiagnostico"};

const YouthVariant& variante()
{
    static const YouthVariant kVariant{.rows = registro(),
                                       .riskBoxes = kRiesgos,
                                       .rules = reglasVejez(),
                                       .stage = kVejezStage,
                                       .hidden = kOcultos,
                                       .wheelPages = kRueda,
                                       .companion = "Acompanante",
                                       .labEnterDown = true};
    return kVariant;
}

QWidget* host(QWidget* form, const char* name) { return FormControls::control(form, QString::fromLatin1(name)); }

// Page 3's groups from `first` up to `end` (not included; null: the page's last), moved
// into a group box of the heading `caption` where the first of them stood.
void gatherUnder(QWidget* form, const char* caption, const char* boxName, const char* first, const char* end)
{
    QVBoxLayout* content = RecordLayout::pageContent(host(form, "AntecAnamnesis"));
    const int from = content ? content->indexOf(host(form, first)) : -1;
    if (from < 0)
        return;
    // The page's column ends with its stretch.
    const int to = end ? content->indexOf(host(form, end)) : content->count() - 1;
    QList<QWidget*> groups;
    for (int i = from; i < to; ++i)
        if (QWidget* w = content->itemAt(i)->widget())
            groups << w;
    auto* box = new QGroupBox(QString::fromUtf8(caption), content->parentWidget());
    box->setObjectName(QString::fromLatin1(boxName));
    content->insertWidget(from, box);
    auto* column = new QVBoxLayout(box);
    for (QWidget* group : groups) {
        content->removeWidget(group);
        group->setParent(box);
        column->addWidget(group);
    }
}

// Page 3's personal history (up to the eating habits) and the geriatric syndromes (after
// the sexual rights), each under its heading.
void gatherHeadings(QWidget* form)
{
    gatherUnder(form, " Antecedentes personales", "gbAntecedentesPersonales", "gbMetabolicas", "gbAlimentarios");
    gatherUnder(form, "Síndromes geriátricos ", "gbSindromesGeriatricos", "gbDeterioroCognoscitivo", nullptr);
}

} // namespace vjz
} // namespace

TfrmCareRouteFormsVEjz::TfrmCareRouteFormsVEjz(QObject* AOwner)
    : TfrmCareRouteFormsAJvn(vjz::kSpec, vjz::kMiembro, vjz::variante(), AOwner)
{
    // The MMSE as the fifth page of the risk identification, opened from its link and
    // closed by its "Aceptar" at the cognitive-impairment box.
    PageControl* riesgos = FScreens->PgASSIST_AUDIT;
    static const std::vector<LayoutRow> kMmse(GeriatricLayout::mmsePage().begin(), GeriatricLayout::mmsePage().end());
    RecordLayout(kMmse).build(riesgos);
    QWidget* mmse = riesgos->widget(riesgos->count() - 1);
    if (auto* copia = qobject_cast<QFormLayout*>(vjz::host(this, "gbCopia")->layout()))
        copia->insertRow(0, new MinimentalCopyFigure(vjz::host(this, "gbCopia"), QStringLiteral("Image1")));
    auto* volver = new QPushButton(QStringLiteral("Aceptar"), mmse);
    volver->setObjectName(QStringLiteral("cxButton4"));
    if (QVBoxLayout* content = RecordLayout::pageContent(mmse))
        content->addWidget(volver);
    connect(volver, &QPushButton::clicked, this, [this] {
        FScreens->showRiskPage(0);
        if (QWidget* w = findChild<QWidget*>(QStringLiteral("RiesDeterioroCognitivo")))
            w->setFocus();
    });
    QWidget* primera = riesgos->widget(0);
    auto* enlace = new LinkLabel(QStringLiteral("Test Minimental State"), primera, QStringLiteral("LblMinimental"));
    if (QVBoxLayout* content = RecordLayout::pageContent(primera))
        content->addWidget(enlace);
    else if (primera->layout())
        primera->layout()->addWidget(enlace);
    const int pagina = riesgos->count() - 1;
    connect(enlace, &LinkLabel::clicked, this, [this, pagina] { FScreens->showRiskPage(pagina); });
    vjz::gatherHeadings(this);
    FGeriatric = new GeriatricScreens(this, {.oldAge = true, .summaries = false});
    FGeriatric->bind();
}

TfrmCareRouteFormsVEjz::~TfrmCareRouteFormsVEjz() = default;

std::vector<LoadHold> TfrmCareRouteFormsVEjz::holdAnswers()
{
    std::vector<LoadHold> holds = TfrmCareRouteFormsAJvn::holdAnswers();
    holds.push_back(FGeriatric->holdForLoad());
    return holds;
}

void TfrmCareRouteFormsVEjz::MostrarDatosForm()
{
    TfrmCareRouteFormsAJvn::MostrarDatosForm();
    FormControls::setValue(vjz::host(this, "MinimEdad"), double(FEdadAA));
    FGeriatric->setPatient(ASexoMF);
}
