#include "health/carerouteforms/frmCareRouteFormsAtPrUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "health/carerouteforms/CareRouteFormsForms.h"
#include "health/carerouteforms/common/CareRouteScreens.h"
#include "health/carerouteforms/dmCareRouteFormsUnt.h"
#include "health/carerouteforms/frmCareRouteFormsAJvnUnt.h"
#include "health/common/AgeMath.h"
#include "health/formengine/AnswerRules.h"
#include "health/formengine/AssessedSections.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/SaveChecks.h"
#include "health/formengine/grids/VaccinePlanGrid.h"
#include "health/formengine/scales/CareRouteScales.h"
#include "health/formengine/scales/GrowthClassifier.h"
#include "health/formengine/scales/ScaleBinding.h"
#include "health/formengine/scales/Scales.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <deque>
#include <string>

TfrmBase* newTfrmCareRouteFormsAtPr(QObject* AOwner) { return new TfrmCareRouteFormsAtPr(AOwner); }

// The record's tables, in a namespace of their own: the module builds as one unit.
namespace atpr {

using K = LayoutKind;

constexpr const char* kSN = "Si=S|No=N";
constexpr const char* kSINO = "Si=SI|No=NO";
constexpr const char* kNAV = "Normal=N|Anormal=A|No valorado=S";
constexpr const char* kBRM = "Buena=B|Regular=R|Mala=M";
constexpr const char* kApgar = " Nunca=0| Casi nunca=1| Algunas veces=2| Casi siempre=3| Siempre=4";
constexpr const char* kSuministro = "0 - No aplica=0|1 - Si se suministra=1|16 - No se suministra por una tradición=16|"
                                    "17 - No se suministra por una condición de salud=17|"
                                    "18 - No se suministra por negacion del usuario=18|"
                                    "20 - No se suministra por otras razones=20|21 - Registro no evaluado=21";
// The contraceptive methods' codes as the server keeps them, trailing blanks and all.
constexpr const char* kMetodos =
    "Dispositivo intrauterino=DIU                        |Dispositivo intrauterino y barrera=DIB       |"
    "Implante subdérmico=ISD                          |Implante subdérmico y barrera=IS          |Oral=ORl|"
    "Oral y barrera=OB|Inyectable mensua=IMl |Inyectable mensual y barrera=IMB|Inyectable trimestral=IT|"
    "Inyectable trimestral y barrera=ITB|Emergencia=EM|Emergencia y barrera=EB  |Esterilización=ES|"
    "Esterilización y barrera=ESB|Barrera=BR |No aplica=NA";

const CareRouteTexts kTextos{.className = "TfrmCareRouteFormsAtPr",
                             .caption = "Atención Preconcepcional",
                             .defaultFormId = 162,
                             .openMethod = "getParamsFormPyPJoven",
                             .loadMethod = "getNovedadDataPyPJoven",
                             .saveMethod = "guardarNovedadPyPJoven",
                             .reportCode = "CAREROUTEFORMSAP",
                             .editLibrary = "CAREROUTEFORMS.BPL",
                             // The lock names this record, not the youth record whose calls it shares.
                             .lockNoun = "Atención Preconcepcional",
                             .focusControl = "MotivoConsulta",
                             .autosave = true};

const CareRouteMember kMiembro{.ecoMapaTab = "13. EcoMapa",
                               .familioGramaTab = nullptr,
                               .measures = youthFamilyMeasures(),
                               .requiredAfter = {},
                               .fieldRules = true,
                               .firstVisitControl = "FechaPrimeraVezJoven",
                               .controlsOnLoad = true};

// The rest of the checks, in their order after the measures; the server's required
// fields and the laboratory's follow.
const SaveCheck kCapturaPresion[] = {
    {.kind = SaveCheck::Positive, .control = "PresionArtS",
     .message = "No se ha especificado un valor para la Presión Arterial (Sístole)", .when = "quince", .unlessYes = "SinSignos"},
    {.kind = SaveCheck::Positive, .control = "PresionArtD",
     .message = "No se ha especificado un valor para la Presión Arterial (Diástole)", .when = "quince", .unlessYes = "SinSignos"},
};
const std::vector<SaveCheck> kCaptura =
    joinChecks({kCapturaPresion, patientAndFamilyChecks(), careRouteCodingChecks()});

// An answer, then its note (disabled until the answer's rule opens it).
#define ATPR_NOTE(name) {K::Memo, "M" name, nullptr, nullptr, 3, 0, nullptr, 0, true}
#define ATPR_SN(name, caption) {K::Choice, name, caption, kSN, 3, 0, nullptr, 2}, ATPR_NOTE(name)
#define ATPR_SINO(name, caption) {K::Choice, name, caption, kSINO, 3, 0, nullptr, 2}
#define ATPR_SINO_M(name, caption) ATPR_SINO(name, caption), ATPR_NOTE(name)
#define ATPR_NAV(name, caption) {K::Choice, name, caption, kNAV, 3, 0, nullptr, 3}, ATPR_NOTE(name)
#define ATPR_CB(name, caption) {K::Check, name, caption, nullptr, 3}
#define ATPR_CB_M(name, caption) ATPR_CB(name, caption), ATPR_NOTE(name)
#define ATPR_NUM(name, caption) {K::Number, name, caption, nullptr, 3, 80}
#define ATPR_FLAG(name, caption) {K::Flag, name, caption, nullptr, 1, 0, nullptr, 0, true}
#define ATPR_UP(name, caption) {K::UpperText, name, caption, nullptr, 3}

const LayoutRow kPaginas[] = {
    {K::Page, "tsBasicos", "1. Datos Básicos"},
    {K::Date, "FechaPrimeraVezJoven", "Fecha consulta de primera vez :", nullptr, 3, 0, nullptr, 0, true},
    {K::Memo, "MotivoConsulta", "Motivo de la Consulta * :", nullptr, 1},
    {K::Memo, "EnfermedadActual", "Enfermedad Actual :", nullptr, 1},
    {K::Group, "gbPersonal", " Información Personal "},
    {K::Lookup, "Ocupacion", "Ocupación * :", nullptr, 3, 100},
    {K::Label, "NombreOcupacion", nullptr, nullptr, 1},
    {K::List, "NivelEducativo", "Nivel Educativo * :", CareRouteLayout::kNivelEducativo, 3},
    {K::List, "PertenenciaEtnica", "Pertenencia Etnica * :", CareRouteLayout::kPertenenciaEtnica, 3},
    {K::List, "EstadoCivil", "Estado Civil :", "Soltero(a)=SO|Casado(a)=CA|Unión libre=UL|Separado(a)=SE|Viudo(a)=VI", 3},
    {K::List, "NivelSocioeconomico", "Nivel Socioeconómico :", CareRouteLayout::kNivelSocioeconomico, 3},
    ATPR_UP("Procedencia", "Procedencia :"),
    {K::List, "GrupoSanguineo", "Grupo Sanguíneo :", CareRouteLayout::kGrupoSanguineo, 3},
    {K::Lookup, "Ciudad", "Ciudad :", nullptr, 3, 100},
    {K::Label, "lbNombreCiudad", nullptr, nullptr, 1},
    {K::List, "Barrio", "Barrio :", nullptr, 3},
    {K::UpperText, "Direccion", "Dirección :", nullptr, 1},
    {K::UpperText, "Telefono", "Teléfono :", nullptr, 1},
    ATPR_CB("MadreMayor35", "Madre mayor 35 años"),
    {K::Group, "gbAcompanante", "Acompañante"},
    {K::UpperText, "NombreAcompanante", "Nombre :", nullptr, 1},
    {K::Choice, "AcompananteJVN", "Parentesco :",
     "Padre=PA|Madre=MA|Esposo (a)=ES|Hijo (a)=HI|Hermano=HE|Amigo=AM|Otro  (Cual)=OT", 1, 0, nullptr, 4},
    {K::UpperText, "CualAcompananteJVN", "Cuál ? :", nullptr, 1, 0, nullptr, 0, true},
    {K::UpperText, "DireccionAcompanantejJVN", "Dirección :", nullptr, 1},
    {K::UpperText, "TelefonoAcompananteJVN", "Teléfono :", nullptr, 1},

    {K::Page, "AntecFamiliar", "2. Antecedentes Familiares"},
    {K::Group, "gbHistoriaFamiliar", " Historia Familiar "},
    ATPR_UP("NombresMadre", "Nombres de la madre :"),
    ATPR_UP("ApellidosMadre", "Apellidos de la madre :"),
    ATPR_UP("OcupacionMadre", "Ocupación de la madre :"),
    ATPR_UP("EstudioMadre", "Estudios de la madre :"),
    ATPR_UP("NombresPadre", "Nombres del padre :"),
    ATPR_UP("ApellidosPadre", "Apellidos del padre :"),
    ATPR_UP("OcupacionPadre", "Ocupación del padre :"),
    ATPR_UP("EstudioPadre", "Estudios del padre :"),
    ATPR_UP("AutoridadHogar", "Autoridad en el hogar :"),
    {K::Choice, "SituacionEconomica", "Situación Económica :", "Dependencia Económica=DE|Responsabilidad Económica=RE", 3, 0,
     nullptr, 2},
    {K::Choice, "RelacionFamiliar", "Relación Familiar :", kBRM, 3, 0, nullptr, 3},
    {K::Choice, "ComunicacionFamiliar", "Comunicación Familiar :", kBRM, 3, 0, nullptr, 3},
    {K::Group, "Familiares", " Antecedentes Médicos Familiares "},
    ATPR_CB("ConvulsionesFam", "Convulsiones"),
    ATPR_CB("EnferMentalesFam", "Enfermedades Mentales"),
    ATPR_CB("AlcoholismoFam", "Alcoholismo"),
    ATPR_CB("DrogadiccionFam", "Drogadicción"),
    ATPR_CB("TrastornosMetabolicosFam", "Trastornos Metabolismo Lípidos"),
    ATPR_CB("TabaquismoFam", "Tabaquismo"),
    ATPR_CB("HiperlipidemiasFam", "Hiperlipidemias"),
    ATPR_CB("InfartoMenor50Fam", "Infartos a menores de 50 años"),
    ATPR_CB("HemofiliaFam", "Hemofilia"),
    {K::Choice, "RutaEspecificaFam", "Derivar a ruta específica? :", kSINO, 1, 0, nullptr, 2},
    ATPR_CB_M("CancerUteroFam", "Mamá, hija o hermana con cáncer de útero"),
    ATPR_CB_M("CancerSenoFam", "Mamá, hija o hermana con cáncer de mama"),
    ATPR_CB_M("CancerOvarioFam", "Mamá, hija o hermana con cáncer de ovario"),
    ATPR_CB_M("CancercervixFam", "Mamá, hija o hermana con cáncer de cérvix"),
    ATPR_CB_M("CancerProstataFAM", "Padre o hermano con cáncer de próstata"),
    ATPR_CB_M("CancerEstomagoFam", "Familiar en primer grado con cáncer de estómago"),
    ATPR_CB_M("CancerColonFam", "Familiar en primer grado con cáncer de colon"),
    ATPR_CB_M("AntecMuerteHermFam", "Antecedente de muerte en hermanos"),
    ATPR_CB_M("TrastornosMentalesFam", "Trastornos mentales"),
    ATPR_CB_M("AlgunTipoViolenciaFam", "Algún tipo de violencia"),
    ATPR_CB_M("RelacionesProgenitFam", "Problemas en relaciones de los progenitores"),
    {K::Memo, "MOtrosAntecedentesFam", "Otros Antecedentes Familiares :", nullptr, 3},
    {K::Group, "gbHereditarios", " Antecedentes Hereditarios "},
    {K::Memo, "AntHeredaHermanosJV", "Hermanos :", nullptr, 3},
    {K::Memo, "AntHeredAbuelosJV", "Abuelos :", nullptr, 3},
    {K::Memo, "AntHeredaPadresJV", "Padres :", nullptr, 3},
    {K::Memo, "AntHeredaHijosJV", "Hijos :", nullptr, 3},

    {K::Page, "AntecAnamnesis", "3. Antecedentes y Anamnesis"},
    {K::Group, "gbSexualidad", "Salud Sexual y Reproductiva "},
    ATPR_NUM("EdadMenarquia", "Edad menarquia (años) :"),
    {K::Choice, "Ciclos", "Ciclos :", "Regulares=R|Irregulares=I", 3, 0, nullptr, 2},
    {K::Choice, "AlteracionesCiclos", "Alteraciones de los ciclos :", "Regulares=R|Irregulares=I", 3, 0, nullptr, 2},
    {K::Memo, "ObservacionesGinec", "Observaciones :", nullptr, 3},
    {K::Choice, "MetdAnticoncepJAG", "Método anticonceptivo :", kMetodos, 3, 0, nullptr, 4},
    ATPR_NUM("InicioRelacSxAG", "Inicio de relaciones sexuales (años) :"),
    ATPR_NUM("NumCompSxAG", "Número de compañeros sexuales :"),
    {K::Memo, "FormulaObstAG", "Fórmula obstétrica :", nullptr, 3},
    {K::Memo, "OrientaSexualAG", "Orientación sexual :", nullptr, 3},
    {K::Memo, "IdentidadGenero", "Identidad de género :", nullptr, 3},
    ATPR_SN("IVEJAG", "IVE :"),
    {K::Group, "gbDificultades", "Dificultades durante relaciones sexuales"},
    ATPR_SN("ExitacionJAG", "Excitación :"),
    ATPR_SN("LubricacionJAG", "Lubricación :"),
    ATPR_SN("OrgasmoJAG", "Orgasmo :"),
    ATPR_SN("EreccionJAG", "Erección :"),
    ATPR_SN("EyaculacionJAG", "Eyaculación :"),
    ATPR_SN("DolorJAG", "Dolor :"),
    ATPR_CB_M("OtroJAG", "Otro"),
    {K::Group, "gbDecisiones", "Toma de decisiones alrededor de la sexualidad y la reproducción"},
    {K::Check, "TMSRDecAutonom", "Autonomía", nullptr, 1},
    {K::Check, "TMSRMatPlan", "Maternidad planeada  ", nullptr, 1},
    {K::Check, "TMSRPatPlan", "Paternidad planeada  ", nullptr, 1},
    {K::Check, "TMSRIVE", "IVE", nullptr, 1},
    {K::Group, "gbMetabolicas", "Enfermedades metabólicas"},
    ATPR_SN("DiabetesJAP", "Diabetes :"),
    ATPR_SN("SobrepesoJAP", "Sobrepeso :"),
    ATPR_SN("DislipidemiasJAP", "Dislipidemias :"),
    ATPR_SN("EnfermTiroideaJAP", "Enfermedad tiroidea :"),
    ATPR_SN("FenilcetonuriaJAP", "Fenilcetonuria :"),
    ATPR_SN("OtraJAP", "Otra :"),
    {K::Group, "gbCardiovasculares", "Enfermedades Cardiovasculares"},
    ATPR_SN("InfartosJAP", "Infartos :"),
    ATPR_SN("CrbrvascularesJAP", "Cerebrovasculares :"),
    ATPR_SN("HipertensionJAP", "Hipertensión :"),
    ATPR_SN("EnferTrombVenJAP", "Enfermedad tromboembólica venosa :"),
    {K::Group, "gbPulmonares", "Enfermedades Pulmonares"},
    ATPR_SN("EPOCJAP", "EPOC :"),
    ATPR_SN("AsmaJAP", "Asma :"),
    ATPR_SN("HiperTenPulmonarJAP", "Hipertensión pulmonar :"),
    ATPR_SN("TuberculosisJAP", "Tuberculosis :"),
    {K::Group, "gbOtrasEnfermedades", nullptr},
    ATPR_SINO_M("EnfMusEsqJAP", "Enfermedades musculo-esqueléticas :"),
    ATPR_SINO_M("EnfGinecologicaJAP", "Enfermedades ginecológicas :"),
    ATPR_SINO_M("EnfUrologicaJAP", "Enfermedades urológicas :"),
    ATPR_SINO_M("EnfMentalCompJAP", "Enfermedades mentales o del comportamiento :"),
    ATPR_SINO_M("TrombofiliasJAP", "Trombofilias hereditarias o adquiridas :"),
    ATPR_SINO_M("AnemiaJAP", "Anemia (incluida la de células falciformes) :"),
    ATPR_SINO_M("EnfTrofobGestJAP", "Enfermedad trofoblástica gestacional :"),
    ATPR_SN("LupusESJAP", "Lupus eritematoso sistémico :"),
    ATPR_SN("EnfNeurologicJAP", "Enfermedades neurológicas :"),
    {K::Group, "gbCancer", "Cáncer"},
    ATPR_SN("cProstataJAP", "Próstata :"),
    ATPR_SN("CMamaJAP", "Mama :"),
    ATPR_SN("CColorrectalJAP", "Colorrectal :"),
    ATPR_SN("CEstomagoJAP", "Estómago :"),
    ATPR_SN("CCuelloUterinoJAP", "Cuello uterino :"),
    ATPR_SN("CTamizajeCUJAP", "Cumple esquema de tamizaje de cuello uterino :"),
    {K::Choice, "CCNeoplasiasJAP", "Otras neoplasias :", kSN, 3, 0, nullptr, 2},
    {K::Memo, "MCNeplasiasJAP", nullptr, nullptr, 3, 0, nullptr, 0, true},
    ATPR_SN("COtroJAP", "Otro :"),
    {K::Group, "gbTransmisibles", "Enfermedades transmisibles"},
    ATPR_SN("ItsJAP", "ITS :"),
    ATPR_SN("VphJAP", "VPH :"),
    ATPR_SN("OTrasETJAP", "Otras :"),
    {K::Group, "gbLaborales", nullptr},
    ATPR_SINO_M("EnfAccidentesLabJAP", "Enfermedades o accidentes laborales :"),
    {K::Group, "gbDiscapacidad", "Discapacidad"},
    ATPR_SN("DisSensorialJAP", "Sensorial :"),
    ATPR_SN("DisFisicaJAP", "Física :"),
    ATPR_SN("DisPsiquicaJAP", "Psíquica :"),
    ATPR_SN("DisCognitivaJAP", "Cognitiva :"),
    ATPR_SN("DisOtraJAP", "Otra :"),
    {K::Group, "gbSensoriales", "Alteraciones sensoriales"},
    ATPR_SN("AltSensDrefractarioAP", "Visuales - defectos refractarios :"),
    ATPR_SN("AltSensGlaucomaAP", "Visuales - glaucoma :"),
    ATPR_SN("AltSensEstrabismoAP", "Visuales - estrabismo :"),
    ATPR_SN("AltSensOtroAP", "Visuales - otro :"),
    ATPR_CB_M("AltSensAuCualesAP", "Auditivas - Cuáles"),
    {K::Group, "gbHospitalarios", nullptr},
    ATPR_SINO_M("AntHospitalariJAP", "Antecedentes Hospitalarios :"),
    ATPR_SINO_M("AntTransfuncionalJAP", "Antecedentes Transfusionales :"),
    ATPR_SINO_M("AntQuirugicoslJAP", "Antecedentes Quirúrgicos :"),
    ATPR_SINO_M("AntTraumatismJAP", "Antecedentes de traumatismos :"),
    {K::Group, "gbFactoresTrabajo", "Exposición a factores de riesgo derivados del trabajo"},
    ATPR_SN("FactRieFisicoJAP", "Físicos :"),
    ATPR_SN("FactRieQuimicoJAP", "Químicos :"),
    ATPR_SN("FactRieBiologJAP", "Biológicos :"),
    ATPR_SN("FactRieErgonomJAP", "Ergonómicos :"),
    ATPR_SN("FactRiePsicosoJAP", "Psicosociales :"),
    ATPR_SN("FactRieMecanicJAP", "Mecánicos :"),
    ATPR_SN("FactRieAmbientJAP", "Ambientales :"),
    {K::Group, "gbToxicologicos", "Antecedentes toxicológicos"},
    ATPR_SN("AntToxAlcoholJAP", "Alcohol :"),
    ATPR_SN("AntToxSpaJAP", "Sustancias psicoactivas :"),
    ATPR_SN("AntToxHumoJAP", "Exposición al humo de leña o carbón :"),
    ATPR_SN("AntToxTabacoJAP", "Tabaco :"),
    ATPR_SN("AntToxFumadorJAP", "Fumador :"),
    ATPR_SN("AntToxExFumaJAP", "Ex fumador :"),
    {K::Group, "gbHabitosAlimentarios", "Consumo y hábitos alimentarios"},
    ATPR_CB("GrasasSaturaJHabA", "Grasas saturadas"),
    ATPR_CB("SodioJHabA", "Sodio"),
    ATPR_CB("AzucarJHabA", "Azúcar"),
    ATPR_CB("FibraJHabA", "Fibra"),
    ATPR_CB("FrutasJHabA", "Frutas"),
    ATPR_CB("VerdurasJHabA", "Verduras"),
    ATPR_CB("CalcioJHabA", "Calcio"),
    ATPR_CB("HierroJHabA", "Hierro"),
    ATPR_CB("OtrosJHabA", "Otros"),
    ATPR_CB("SaltaComidas", "Se Saltan Comidas "),
    {K::Memo, "ObservacioJHabA", "Observaciones :", nullptr, 3},
    ATPR_SINO_M("DietaEspecifJHabA", "Consumo de dietas específicas :"),
    {K::Group, "gbHabitosSaludables", "Prácticas y Hábitos Saludables"},
    ATPR_NUM("HigieneOraldJHS", "Higiene oral (veces al día) :"),
    ATPR_NUM("HorasSuenoJHS", "Horas de sueño :"),
    ATPR_NUM("TiempoInternetHS", "Tiempo diario de TV, internet y redes sociales :"),
    {K::Choice, "FrecHigieneJHS", "Frecuencia de baño :", "Más de una vez al día=MU|Diario=DI|Interdiario=ID|Otra (Cual)=OT",
     3, 0, nullptr, 4},
    {K::UpperText, "FrecHigieneOtrJHS", "Cuál :", nullptr, 3, 0, nullptr, 0, true},
    ATPR_SINO("ActiviFiscaJHS", "Actividad física :"),
    ATPR_NOTE("ActiviFiscaJHS"),
    {K::Memo, "ActiviFiscaFrJHS", "Frecuencia :", nullptr, 3, 0, nullptr, 0, true},
    {K::Memo, "ActiviFiscaTiJHS", "Tipo :", nullptr, 3, 0, nullptr, 0, true},
    {K::Memo, "HabUrinarioJHS", "Hábito urinario :", nullptr, 3},
    {K::Memo, "HabIntestinalJHS", "Hábito intestinal :", nullptr, 3},
    ATPR_SINO_M("LavadoManosJHS", "Lavado de manos :"),
    ATPR_SINO_M("AutoexSenoJHS", "Autoexamen de seno :"),
    ATPR_SINO_M("ActividTLibreJHS", "Actividades de tiempo libre :"),
    ATPR_SINO_M("PrevenAccideJHS", "Prevención de accidentes :"),
    ATPR_SINO_M("ExposViolenciaJHS", "Exposición a violencia :"),
    ATPR_SINO_M("ActividMEstresJHS", "Manejo del estrés :"),
    ATPR_SINO_M("SupPerdidaPesoJHS", "Suplementos para perder peso :"),
    ATPR_SINO_M("ConsumMedicJHS", "Consumo de medicamentos :"),
    ATPR_SINO_M("MeFotoprotecJHS", "Medidas de fotoprotección :"),
    {K::Memo, "RutaEspecificaJHS", "Derivar a ruta específica :", nullptr, 3},
    {K::Memo, "ObseracionJHS", "Observaciones :", nullptr, 3},
    {K::Group, "gbLaboral", "Actividad laboral o económica actual y previa"},
    ATPR_UP("EdadInicActLAB", "Edad de inicio de la actividad :"),
    ATPR_UP("TipoLaborActLAB", "Tipo de labor :"),
    ATPR_UP("TipoVinculacioLAB", "Tipo de vinculación :"),
    ATPR_UP("AntiguedadLAB", "Antigüedad :"),
    {K::Memo, "ObservacionLAB", "Observaciones :", nullptr, 3},
    {K::Memo, "RutaEspecificaLAB", "Derivar a ruta específica :", nullptr, 3},
    ATPR_SINO_M("CargaLaboralLAB", "Carga laboral :"),
    ATPR_SINO_M("FactorRiesgoLAB", "¿Exposición a factores de riesgo? :"),
    {K::Group, "gbMaltrato", " Maltrato "},
    {K::Choice, "VictimaMaltrato", "Alguna vez ha sido víctima de maltrato :", kSINO, 3, 0, "NO", 2},
    {K::Text, "DescripcionMaltrato", "Cuál :", nullptr, 3},
    {K::Text, "ParentescoMaltratador", "Parentesco del maltratador :", nullptr, 3},
    {K::List, "VictimaMatrato", "Está siendo maltratada actualmente :",
     "0. No Aplica=0|1. Mujer Victima de Maltrato=1|2. Menor Victima de Maltrato=2|3. No es Victima de Maltrato=3|"
     "21. Riesgo no Evaluado=21",
     3},
    {K::List, "ViolenciaSexual", "Violencia sexual :", "SI=1|NO=2|No Evaluado=21", 3},
    ATPR_SINO("RiesgoMaltratador", "Se siente en riesgo con el maltratador :"),
    ATPR_SINO("DeseaAyudaMaltrato", "Desea ayuda :"),
    {K::Memo, "ObsMaltrato", "Observaciones :", nullptr, 1},

    {K::Page, "tsGinecoObstetricos", "4. Antecedentes Ginecológicos / Obstétricos"},
    {K::Group, "gbGinecologicos", "Antecedendes Ginecológicos"},
    ATPR_NUM("Menarquia", "Menarquia (años) :"),
    {K::List, "CicloM", "Ciclo :", "Regular=R|Irregular=I", 3},
    {K::Text, "PatronCiclos", "Patrón de los ciclos :", nullptr, 3},
    {K::Date, "FUM", "FUM :", nullptr, 3},
    ATPR_SINO("FumConfiable", "FUM confiable :"),
    ATPR_SINO("FlujoVaginal", "Flujo vaginal :"),
    ATPR_SINO("Citologia", "Citología :"),
    {K::Date, "FechaUltCito", "Fecha Ult. Citología :", nullptr, 3, 0, nullptr, 0, true},
    ATPR_SINO("Colposcopia", "Colposcopia :"),
    ATPR_SINO("Intergenesico", "Período intergenésico corto :"),
    {K::UpperText, "CualIntergenesico", "Cual :", nullptr, 3, 0, nullptr, 0, true},
    ATPR_SINO("TratamInfert", "Tratamiento de infertilidad :"),
    ATPR_SINO("PartoPreterminoP", "Parto pretérmino previo :"),
    ATPR_SINO("CesareaPrevia", "Cesárea previa :"),
    ATPR_SINO("Multiparidad", "Multiparidad :"),
    ATPR_SINO("IncompatRH", "Incompatibilidad Rh :"),
    ATPR_SINO("PreeclamsiaAnt", "Preeclampsia anterior :"),
    ATPR_SINO("HemorragiaPostP", "Hemorragia posparto :"),
    ATPR_SINO("EmabarazoMolar", "Embarazo molar :"),
    ATPR_SINO("DeprePostparto", "Depresión posparto :"),
    ATPR_UP("RhPareja", "Rh de la pareja :"),
    {K::Group, "gbDepresionPosparto", "Riesgo de Sufrir Depresión Posparto"},
    {K::Choice, "PocoInteres",
     "Durante el último mes, ¿Se ha preocupado porque con frecuencia sentía poco interés por realizar actividades y además "
     "no sentía que le proporcionaran placer? :",
     "SI=S|NO=N", 1, 0, nullptr, 2},
    {K::Choice, "SienteTriste",
     "Durante el último mes, ¿Se ha preocupado porque con frecuencia se ha sentido triste, deprimida o sin esperanza? :",
     "SI=S|NO=N", 1, 0, nullptr, 2},
    {K::Group, "gbObstetricos", "Antecedentes Obstétricos"},
    {K::Number, "Gestaciones", "Gestaciones :", nullptr, 3, 80, nullptr, 0, true},
    ATPR_NUM("PartosNormales", "Partos normales :"),
    ATPR_NUM("Cesareas", "Cesáreas :"),
    {K::Number, "PartosVivos", "Nacidos vivos :", nullptr, 3, 80, nullptr, 0, true},
    ATPR_NUM("Abortos", "Abortos :"),
    ATPR_NUM("Ectopicos", "Ectópicos :"),
    ATPR_NUM("Mortinatos", "Mortinatos :"),
    ATPR_NUM("PartosMuertos", "Nacidos muertos :"),
    ATPR_NUM("Primeragest", "Edad en la primera gestación (años) :"),
    {K::Date, "FUP", "FUP :", nullptr, 3},
    ATPR_SINO("GestMultipleAntObs", "Gestación múltiple :"),
    ATPR_SINO("AmenazaAbortoAObs", "Amenaza de aborto :"),
    ATPR_SINO("MalformacionesAObs", "Malformaciones :"),
    ATPR_SINO("PartoPrem", "Parto prematuro :"),
    {K::Number, "CantidadPartPrem", "Cantidad :", nullptr, 3, 80, nullptr, 0, true},
    ATPR_SINO("PolihidramniosAObs", "Polihidramnios :"),
    ATPR_SINO("OligohidramniosAObs", "Oligohidramnios :"),
    ATPR_SINO("Embprolongado", "Embarazo prolongado :"),
    {K::Number, "CantidadEmbProl", "Cantidad :", nullptr, 3, 80, nullptr, 0, true},
    ATPR_SINO("TTORecAObs", "Tratamientos recibidos :"),
    ATPR_SINO("RPMAObs", "Ruptura prematura de membranas :"),
    ATPR_SINO("RCIUAObs", "RCIU :"),
    ATPR_SINO("HemoPostPartAObs", "Hemorragia posparto :"),
    ATPR_SINO("PartoTermino", "Partos a término :"),
    {K::Number, "CantidadPartTermino", "Cantidad :", nullptr, 3, 80, nullptr, 0, true},
    ATPR_SINO("RetePlacentAObs", "Retención placentaria :"),
    ATPR_SINO("InfPospartoAObs", "Infección posparto :"),
    {K::Memo, "OtrosAntAObs", "Otros :", nullptr, 3},
    {K::Memo, "CausaCesarea", "Causa de la cesárea :", nullptr, 3, 0, nullptr, 0, true},
    ATPR_NUM("PesoPregestacional", "Peso pregestacional (kg) :"),
    ATPR_NUM("RNMenor2500g", "Recién nacidos de menos de 2.500 g :"),

    {K::Page, "tsExamen", "5. Examen Físico"},
    {K::Group, "gbSaludSexual", "Valoración de la salud sexual - Maduración sexual "},
    {K::Memo, "MASexObservacioJEF", "Observaciones :", nullptr, 3},
    {K::Group, "gbCondicionesSexuales", "Identificar condiciones  médicas que afectan la salud sexual "},
    ATPR_CB("SSexAspeNutricionalJEF", "Aspectos nutricionales"),
    ATPR_CB("SSexEnfCardiacaJEF", "Enfermedad cardiaca"),
    ATPR_CB("SSexepocJEF", "EPOC"),
    ATPR_CB("SSexEnfCerebrovas", "Enfermedad cerebrovascular"),
    ATPR_CB("SSexDiabetesJEF", "Diabetes"),
    ATPR_CB("SSexOtraJEF", "Otra"),
    {K::Group, "gbFactoresSexuales", "Factores que afectan la participación o satisfacción en las actividad sexuales"},
    ATPR_CB("ASexFuncionSexJEF", "Función sexual"),
    ATPR_CB("ASexDeseoJEF", "Deseo"),
    ATPR_CB("ASexOrientacSexJEF", "Orientación sexual"),
    ATPR_CB("ASexExitacionJEF", "Excitación"),
    ATPR_CB("ASexLubricacionJEF", "Lubricación"),
    ATPR_CB("ASexOrgasmoJEF", "Orgasmo"),
    ATPR_CB("ASexSatisfaccioJEF", "Satisfacción"),
    ATPR_CB("ASexEreccionJEF", "Erección"),
    ATPR_CB("ASexEyaculacionJEF", "Eyaculación"),
    ATPR_CB("ASexDolorJEF", "Dolor"),
    ATPR_SINO_M("ASexViolenciaFisJEF", "Signos de violencia física :"),
    ATPR_SINO_M("ASexViolenciaSexJEF", "Signos de violencia sexual :"),
    {K::Memo, "ASexRutaEspecifJEF", "Derivar a ruta específica :", nullptr, 3},
    {K::Group, "gbExamen", "Examen físico"},
    {K::Group, "gbSaludBucal", "Valoración de la salud bucal"},
    {K::Choice, "BucalEstDentoMXFJEF", "Estructura dentomaxilofacial :", kNAV, 3, 0, nullptr, 3},
    {K::Choice, "BucalFuncionalidadJEF", "Funcionalidad :", kNAV, 3, 0, nullptr, 3},
    {K::Memo, "BucalObservacionesJEF", "Observaciones :", nullptr, 3},
    {K::Text, "BucalRutaEspecifJEF", "Derivar a ruta específica :", nullptr, 3},
    {K::Group, "gbSaludMental", "Valoración de la salud mental "},
    ATPR_NAV("PensamLogicaJEF", "Pensamiento - lógica :"),
    ATPR_NAV("PensamVelocidadJEF", "Pensamiento - velocidad :"),
    ATPR_NAV("PensamContenidoJEF", "Pensamiento - contenido :"),
    ATPR_NAV("LengCoherenciaJEF", "Lenguaje - coherencia :"),
    ATPR_NAV("LengFluidezJEF", "Lenguaje - fluidez :"),
    ATPR_NAV("SMentalAfectoJEF", "Afecto :"),
    ATPR_NAV("SMentalOrientacJEF", "Orientación :"),
    ATPR_NAV("SMentalMemoriaJEF", "Memoria :"),
    ATPR_NAV("SMentalCalculoJEF", "Cálculo :"),
    ATPR_NAV("SMentalRAbstactJEF", "Razonamiento abstracto :"),
    ATPR_NAV("SMentalIntrospeccJEF", "Introspección :"),
    ATPR_NAV("SMentalJuicioJEF", "Juicio :"),
    ATPR_NAV("SMentalAfrontamieSVJEF", "Afrontamiento de sucesos vitales :"),
    ATPR_NAV("SMentalConcentraJEF", "Concentración :"),
    ATPR_SINO_M("SMentalLesionViolencJEF", "Lesiones físicas por exposición a violencias :"),
    {K::Memo, "ObsSaludMentalEF", "Observaciones :", nullptr, 3},
    {K::Text, "RutaEspecifSMEF", "Derivar a ruta específica :", nullptr, 3},
    {K::Group, "gbSignos", "Valoración del estado nutricional y seguimiento de los parámetros antropométricos"},
    {K::Number, "FrecuenciaResp", "Frecuencia Respiratoria * :", nullptr, 6, 80},
    {K::Number, "FrecuenciaCard", "Frecuencia Cardiaca * :", nullptr, 6, 80},
    {K::Number, "PresionArtS", "Presión Arterial (Sístole) :", nullptr, 6, 80},
    {K::Number, "PresionArtD", "Presión Arterial (Diástole) :", nullptr, 6, 80},
    {K::Number, "Oximetría", "Oximetría :", nullptr, 6, 80},
    {K::Number, "Peso", "Peso (kg) * :", nullptr, 6, 80},
    {K::Number, "PesoIdeal", "Peso ideal (kg) :", nullptr, 6, 80},
    {K::Number, "Talla", "Talla (cm) * :", nullptr, 6, 80},
    {K::Number, "PerAbdominal", "Cintura * :", nullptr, 6, 80},
    {K::Number, "cadera", "Cadera (cm) :", nullptr, 6, 80},
    {K::Number, "PerimetroCefalico", "Perímetro cefálico :", nullptr, 6, 80},
    {K::Number, "IMC", "IMC (kg/m2) :", nullptr, 6, 80, nullptr, 0, true},
    {K::Number, "ICC", "Índice cintura-cadera :", nullptr, 6, 80, nullptr, 0, true},
    {K::List, "EstadoNutricional", "Estado nutricional :",
     "1. Delgadez Severa (<16)=1|2. Delgadez Moderada (16 a 16,99)=2|3. Delgadez Aceptable (17 a 18,49)=3|"
     "4. Normal (18,50 a 24,99)=4|5. Sobrepeso (>=25)=5|6. Preobeso (25 a 29,99)=6|7. Obeso (>=30)=7|"
     "8. Obeso Tipo 1 (30 a 34,99)=8|9. Obeso Tipo 2 (35 a 39,99)=9|10. Obeso Tipo 3 (>=40)=10",
     1, 0, nullptr, 0, true},
    {K::List, "RiesgoPerimAbdominal", "Riesgo perímetro abdominal :",
     "1. Riesgo Bajo para enfermedad cardiovascular=1|2. Riesgo alto para enfermedad cardiovascular=2|"
     "3.Riesgo muy alto para enfermedad cardiovacular=3",
     1, 0, nullptr, 0, true},
    ATPR_CB("SinSignos", "No Tomar Signos Vitales (Teleconsulta)"),
    {K::Memo, "ObseracioJSV", "Observaciones :", nullptr, 3},
    {K::Choice, "IngestCalorias", "Ingesta de calorías :", "Adecuada=A|Deficiente=D|Excesiva=E", 3, 0, nullptr, 3},

    {K::Page, "PAntropometricos", "6. Patrones Antropométricos"},
    {K::Group, "gbClasCintura", "Clasificación Antropométrica"},
    ATPR_FLAG("ClasCircCin", "Obesidad Abdominal"),
    {K::Group, "gbCircCintura", "Circunferencia de la Cintura"},
    {K::Label, "lbEdadICI", "Edad :"},
    {K::Label, "lbSexoICI", "Sexo :"},
    {K::Number, "CirCintEdit", "Cintura (cm) :", nullptr, 6, 80, nullptr, 0, true},
    {K::Label, "LbCircCin", "Punto de corte :"},
    ATPR_FLAG("CircCin", "Perímetro sobre el punto de corte"),
    {K::Group, "gbIMCEdad", "IMC para la Edad(IMC/E)"},
    {K::Label, "lbEdadIMCE", "Edad :"},
    {K::Label, "lbSexoIMCE", "Sexo :"},
    {K::Text, "IMCE", "IMC :", nullptr, 6, 80, nullptr, 0, true},
    {K::Group, "pnIMCMenor5", nullptr},
    ATPR_FLAG("IMCRg7", "> +3"),
    ATPR_FLAG("IMCRg6", "> +2 a ≤ +3"),
    ATPR_FLAG("IMCRg5", "> +1 a ≤ +2"),
    ATPR_FLAG("IMCRg4", "≤ +1"),
    {K::Group, "pnIMC5a17", nullptr},
    ATPR_FLAG("IMCRg5a17", "> +2"),
    ATPR_FLAG("IMCRg4a17", "> +1 a ≤ +2"),
    ATPR_FLAG("IMCRg3a17", "> -1 a ≤ +1"),
    ATPR_FLAG("IMCRg2a17", "≥ -2 a < -1"),
    ATPR_FLAG("IMCRg1a17", "< -2"),
    {K::Group, "pnIMCMayor18", nullptr},
    ATPR_FLAG("IMCRg6Mayor18", "≥ +40"),
    ATPR_FLAG("IMCRg5Mayor18", "+35 a +39,9"),
    ATPR_FLAG("IMCRg4Mayor18", "+30 a +34,9"),
    ATPR_FLAG("IMCRg3Mayor18", "≥ 25 < +30"),
    ATPR_FLAG("IMCRg2Mayor18", "≥ 18,5 < +25"),
    ATPR_FLAG("IMCRg1Mayor18", "< +18,5"),
    {K::Group, "gbClasIMC", "Clasificación Antropométrica"},
    {K::Group, "pnClasIMCGest", nullptr},
    ATPR_FLAG("ClasIMCGest7", "Obesidad"),
    ATPR_FLAG("ClasIMCGest6", "Sobrepeso"),
    ATPR_FLAG("ClasIMCGest5", "IMC Adecuado"),
    ATPR_FLAG("ClasIMCGest4", "Bajo Peso"),
    {K::Group, "pnClasIMCMenor5", nullptr},
    ATPR_FLAG("ClasIMCRg7", "Obesidad"),
    ATPR_FLAG("ClasIMCRg6", "Sobrepeso"),
    ATPR_FLAG("ClasIMCRg5", "Riesgo de Sobrepeso"),
    ATPR_FLAG("ClasIMCRg4", "No Aplica (Verificar con P/T)"),
    {K::Group, "pnClasIMC5a17", nullptr},
    ATPR_FLAG("ClasIMCRg5a17", "Obesidad"),
    ATPR_FLAG("ClasIMCRg4a17", "Sobrepeso"),
    ATPR_FLAG("ClasIMCRg3a17", "IMC Adecuado para la Edad"),
    ATPR_FLAG("ClasIMCRg2a17", "Riesgo de Delgadez"),
    ATPR_FLAG("ClasIMCRg1a17", "Delgadez"),
    {K::Group, "pnClasIMCMayor18", nullptr},
    ATPR_FLAG("ClasIMCRg6Mayor18", "Obesidad Grado III"),
    ATPR_FLAG("ClasIMCRg5Mayor18", "Obesidad Grado II"),
    ATPR_FLAG("ClasIMCRg4Mayor18", "Obesidad Grado I"),
    ATPR_FLAG("ClasIMCRg3Mayor18", "Sobrepeso"),
    ATPR_FLAG("ClasIMCRg2Mayor18", "Normal"),
    ATPR_FLAG("ClasIMCRg1Mayor18", "Delgadez"),
    {K::Group, "gbPesoTalla", "Peso para la Talla(P/T)"},
    {K::Text, "PesoPT", "Peso :", nullptr, 6, 80, nullptr, 0, true},
    {K::Text, "TallaPT", "Talla :", nullptr, 6, 80, nullptr, 0, true},
    {K::Label, "lbEdadPT", "Edad :"},
    {K::Label, "lbSexoPT", "Sexo :"},
    ATPR_FLAG("PTRg8", "> +3"),
    ATPR_FLAG("PTRg7", "> +2 a ≤ +3"),
    ATPR_FLAG("PTRg6", "> +1 a ≤ +2"),
    ATPR_FLAG("PTRg45", "≥ -1 a ≤ +1"),
    ATPR_FLAG("PTRg3", "≥ -2 a < -1"),
    ATPR_FLAG("PTRg2", "< -2 a ≥ -3"),
    ATPR_FLAG("PTRg1", "< -3"),
    {K::Group, "gbClasPT", "Clasificación Antropométrica"},
    ATPR_FLAG("ClasPTRg8", "Obesidad"),
    ATPR_FLAG("ClasPTRg7", "Sobrepeso"),
    ATPR_FLAG("ClasPTRg6", "Riesgo de Sobrepeso"),
    ATPR_FLAG("ClasPTRg45", "Peso adecuado para la talla"),
    ATPR_FLAG("ClasPTRg3", "Riesgo de desnutrición Aguda"),
    ATPR_FLAG("ClasPTRg2", "Desnutrición Aguda Moderada*"),
    ATPR_FLAG("ClasPTRg1", "Desnutrición Aguda Severa*"),
    {K::Group, "gbTallaEdad", "Talla para la Edad(T/E)"},
    {K::Text, "TallaTE", "Talla :", nullptr, 6, 80, nullptr, 0, true},
    {K::Label, "lbEdadTE", "Edad :"},
    {K::Label, "lbSexoTE", "Sexo :"},
    ATPR_FLAG("TERg3", "≥ -1"),
    ATPR_FLAG("TERg2", "≥ -2 a < -1"),
    ATPR_FLAG("TERg1", "< -2"),
    {K::Group, "gbClasTE", "Clasificación Antropométrica"},
    ATPR_FLAG("ClasTERg3", "Talla Adecuada para la Edad"),
    ATPR_FLAG("ClasTERg2", "Riesgo de Talla Baja"),
    ATPR_FLAG("ClasTERg1", "Talla Baja para la edad o Retraso en Talla"),

    {K::Page, "tsDinamica", "7. Dinámica familiar y comunitaria"},
    {K::Group, "gbApgar", "APGAR familiar"},
    {K::Choice, "ApgarP1", "Me satisface la ayuda que recibo de mi familia cuando tengo algun problema y/o necesidad", kApgar,
     1, 0, nullptr, 5},
    {K::Choice, "ApgarP2", "Me satisface como en mi familia hablamos y compartimos nuestros problemas. ", kApgar, 1, 0,
     nullptr, 5},
    {K::Choice, "ApgarP3", "Me satisface como mi familia acepta  y apoya mi deseo de enprender nuevas actividades", kApgar, 1,
     0, nullptr, 5},
    {K::Choice, "ApgarP4",
     "Me satisface como mi familia expresa afecto y responde a mis emociones tales como rabia, tristeza, amor.", kApgar, 1, 0,
     nullptr, 5},
    {K::Choice, "ApgarP5",
     "Me satisface como compartimos en mi familia: a) El tiempo de estar juntos b) Los espacios en casa c) El dinero", kApgar,
     1, 0, nullptr, 5},
    {K::Number, "TotalApgarDF", "Puntaje :", nullptr, 3, 80, nullptr, 0, true},
    {K::Text, "ResultadoApgaDF", "Resultado :", nullptr, 3, 0, nullptr, 0, true},

    {K::Page, "POrdenamiento", "8. Ordenamiento"},
    {K::Group, "gbEducativas", "Consultas educativas"},
    ATPR_CB("ConsuEducaInd", "Educación individual en Salud"),
    ATPR_CB("ConsuEducaGrup", "Educación grupal en salud"),
    ATPR_CB("ConsuEducaFami", "Educación en salud dirigida a la familia"),
    {K::Group, "gbActividadFisica", "Actividad física"},
    {K::Label, "lbActividad1", "60 minutos al día de actividad física"},
    {K::Label, "lbActividad2", "150 minutos a la semana de actividad física moderada"},
    {K::Label, "lbActividad3", "75 minutos a la semana de actividad física intensa"},
    {K::Label, "lbActividad4", "3 días a la semana para personas con movilidad reducida"},
    {K::Choice, "ActividadFisicaORD", "Frecuencia :",
     "60   Minutos=60M|150 Minutos=150M|75   Minutos=75M|3 Días semana=3D|Otra frecuencia=O|"
     "Actividad física con restricción=RE|Contraindicada la actividad física=CI",
     3, 0, nullptr, 2},
    {K::Memo, "ActividadFisOtrORD", "Otra :", nullptr, 3, 0, nullptr, 0, true},
    {K::Group, "gbAlimentacion", "Alimentación saludable"},
    ATPR_CB("ORConsumoFrtVer", "Consumo de cinco porciones de frutas y verduras al día"),
    ATPR_CB("ORConsumoAgua", "Consumo de agua en lugar de bebidas azucaradas"),
    ATPR_CB("ORDisminucSal", "Disminuir el consumo de sal"),
    ATPR_CB("ORDOtro", "Otro. Cual:"),
    ATPR_UP("ORDOtroCual", nullptr),

    {K::Page, "PlanAccion", "9. Plan de Acción Consulta"},
    {K::Memo, "AnalisisRiesgo", "Análisis del Riesgo :", nullptr, 1},
    {K::Memo, "Intervenciones", " Intervenciones a Realizar :", nullptr, 1},
    {K::Group, "gbPlanIntegral", "Plan integral de cuidado primario"},
    {K::UpperText, "cxTextEdit1", "Parto Pretérmino Previo :", nullptr, 1},
    {K::UpperText, "EnferTrombVen", "Enfermedad Tromboembólica Venosa :", nullptr, 1},
    {K::UpperText, "cxTextEdit2", "Cesárea Previa :", nullptr, 1},
    {K::UpperText, "AbortosPrevios", "Abortos Previos :", nullptr, 1},
    {K::UpperText, "MuerteFPrevia", "Muerte Fetal Previa :", nullptr, 1},
    {K::UpperText, "PeriodoInterg", "Período Intergenésico Menor de 18 Meses :", nullptr, 1},
    {K::UpperText, "IncompRH", "Incompatibilidad RH :", nullptr, 1},
    {K::UpperText, "PreeclamAnt", "Preeclampsia Anterior :", nullptr, 1},
    {K::UpperText, "AntRecNac250g", "Antecedente de Recién Nacido de Menos de 2.500 g :", nullptr, 1},
    {K::UpperText, "AntRecNacMac", "Antecedente de Recién Nacido Macrosómico :", nullptr, 1},
    {K::UpperText, "AntHemPostP", "Antecedente de Hemorragia Posparto :", nullptr, 1},
    {K::UpperText, "AntEnfTromGes", "Antecedente de Enfermedad Trofoblástica Gestacional :", nullptr, 1},
    {K::UpperText, "AntDeprPostP", "Antecedente de Depresión Posparto :", nullptr, 1},
    {K::UpperText, "PlanFamilia", "Planificación Familiar :", nullptr, 1},
    {K::UpperText, "EspacHijos", "Espaciamiento de los Hijos :", nullptr, 1},
    {K::UpperText, "IVE", "IVE :", nullptr, 1},

    {K::Page, "tsVacunas", "10. Vacunas y Multivitamínicos"},
    {K::Group, "gvVacunas", nullptr},
    {K::Group, "gbSuplementos", nullptr},
    {K::List, "SumSulfatoFerroso", "Suministro Sulfato Ferroso :", kSuministro, 1},
    {K::List, "SumVitaminaA", "Vitamina A :", kSuministro, 1},
    {K::List, "SumAcidoFolico", "Ácido Fólico :", "0 - No aplica=0|1 - Sí=1|2 - No=2|21 - Registro no evaluado=21", 3},
    {K::List, "Carbonatocalcio", "Carbonato Calcio :",
     "1. Si se Suministra=1|16. No se suministra por una tradición =16|17. No se suministra por una condición de salud=17|"
     "18. No se suministra por negación de la usuaria=18|20. No se suministra por otras razones=20|"
     "21. Riesgo no evaluado=21",
     1},
    {K::Memo, "VacunasPendientes", "Vacunas pendientes :", nullptr, 1},
    ATPR_SINO("ConsumoVitamA", "Consejería en fuentes de vitamina A :"),
    ATPR_SINO("RiesgoVitamD", "Riesgo de deficiencia de vitamina D :"),
    ATPR_SINO("ConsumoVitamD", "Consejería en fuentes de vitamina D :"),
    ATPR_SINO("RiesgoCalcio", "Riesgo de deficiencia de calcio :"),
    {K::UpperText, "RecSupCalcio", "Suplementación :", nullptr, 3, 0, nullptr, 0, true},

    {K::Page, "tsLaboratorio", "11. Resultados Laboratorios"},
    {K::Group, "gbLaboratorio", nullptr},
    {K::Memo, "ConceptoMedico", "Concepto Profesional :", nullptr, 1},
    {K::Memo, "ResultadoExamen", "Resultado :", nullptr, 1},

    {K::Page, "tsControles", "12. Controles"},
    {K::Group, "Controles", nullptr},

    {K::Page, "tsDiagnostico", "14.  Diagnóstico "},
    {K::Lookup, "DiagnosticoPpal", "Diagnóstico Principal * :", nullptr, 2, 100},
    {K::Label, "NomDiagnosticoPpal", nullptr, nullptr, 2},
    {K::List, "TipoDiagnostico", "Tipo Diagnóstico * :", "Impresión Diagnóstica=1|Confirmado Nuevo=2|Confirmado Repetido=3", 2},
    {K::Lookup, "DiagnosticoRel1", "Diagnóstico Relacionado 1 :", nullptr, 2, 100},
    {K::Label, "NomDiagnosticoRel1", nullptr, nullptr, 2},
    {K::Lookup, "DiagnosticoRel2", "Diagnóstico Relacionado 2 :", nullptr, 2, 100},
    {K::Label, "NomDiagnosticoRel2", nullptr, nullptr, 2},
    {K::Lookup, "DiagnosticoRel3", "Diagnóstico Relacionado 3 :", nullptr, 2, 100},
    {K::Label, "NomDiagnosticoRel3", nullptr, nullptr, 2},
    {K::List, "CausaExtConsulta", "Causa Externa * :", nullptr, 2},
    {K::List, "FinalidadConsulta", "Finalidad de la Consulta * :", nullptr, 2},
    {K::Memo, "DiagnosticoMedico", "Diagnóstico Médico :", nullptr, 2},
    // The ecomap's text, kept as it is with the record.
    {K::Label, "ecomapa", nullptr, nullptr, 3},
};

#undef ATPR_UP
#undef ATPR_FLAG
#undef ATPR_NUM
#undef ATPR_CB_M
#undef ATPR_CB
#undef ATPR_NAV
#undef ATPR_SINO_M
#undef ATPR_SINO
#undef ATPR_SN
#undef ATPR_NOTE

// Answers "S"/"N" whose note opens on "S" and is disabled and emptied otherwise.
const char* const kNotasSN[] = {
    "IVEJAG",           "ExitacionJAG",          "LubricacionJAG",      "OrgasmoJAG",         "EreccionJAG",
    "EyaculacionJAG",   "DolorJAG",              "DiabetesJAP",         "SobrepesoJAP",       "DislipidemiasJAP",
    "EnfermTiroideaJAP", "FenilcetonuriaJAP",    "OtraJAP",             "InfartosJAP",        "CrbrvascularesJAP",
    "HipertensionJAP",  "EnferTrombVenJAP",      "EPOCJAP",             "AsmaJAP",            "HiperTenPulmonarJAP",
    "TuberculosisJAP",  "LupusESJAP",            "EnfNeurologicJAP",    "cProstataJAP",       "CMamaJAP",
    "CColorrectalJAP",  "CEstomagoJAP",          "CCuelloUterinoJAP",   "CTamizajeCUJAP",     "CCNeoplasiasJAP",
    "COtroJAP",         "ItsJAP",                "VphJAP",              "OTrasETJAP",         "DisSensorialJAP",
    "DisFisicaJAP",     "DisPsiquicaJAP",        "DisCognitivaJAP",     "DisOtraJAP",         "AltSensDrefractarioAP",
    "AltSensGlaucomaAP", "AltSensEstrabismoAP",  "AltSensOtroAP",       "FactRieFisicoJAP",   "FactRieQuimicoJAP",
    "FactRieBiologJAP", "FactRieErgonomJAP",     "FactRiePsicosoJAP",   "FactRieMecanicJAP",  "FactRieAmbientJAP",
    "AntToxAlcoholJAP", "AntToxSpaJAP",          "AntToxHumoJAP",       "AntToxTabacoJAP",    "AntToxFumadorJAP",
    "AntToxExFumaJAP",
};
// Answers "SI"/"NO" whose note opens on "SI".
const char* const kNotasSINO[] = {
    "EnfMusEsqJAP",      "EnfGinecologicaJAP",  "EnfUrologicaJAP",   "EnfMentalCompJAP",    "TrombofiliasJAP",
    "AnemiaJAP",         "EnfTrofobGestJAP",    "EnfAccidentesLabJAP", "AntHospitalariJAP", "AntTransfuncionalJAP",
    "AntQuirugicoslJAP", "AntTraumatismJAP",    "DietaEspecifJHabA", "LavadoManosJHS",      "AutoexSenoJHS",
    "ActividTLibreJHS",  "PrevenAccideJHS",     "ExposViolenciaJHS", "ActividMEstresJHS",   "SupPerdidaPesoJHS",
    "ConsumMedicJHS",    "MeFotoprotecJHS",     "CargaLaboralLAB",   "FactorRiesgoLAB",     "ASexViolenciaFisJEF",
    "ASexViolenciaSexJEF", "SMentalLesionViolencJEF",
};
// The mental-health items whose note opens on "N" (Normal).
const char* const kNotasNAV[] = {
    "PensamLogicaJEF",    "PensamVelocidadJEF",   "PensamContenidoJEF",     "LengCoherenciaJEF",  "LengFluidezJEF",
    "SMentalAfectoJEF",   "SMentalOrientacJEF",   "SMentalMemoriaJEF",      "SMentalCalculoJEF",  "SMentalRAbstactJEF",
    "SMentalIntrospeccJEF", "SMentalJuicioJEF",   "SMentalAfrontamieSVJEF", "SMentalConcentraJEF",
};
// Check boxes whose note opens while ticked.
const char* const kNotasCB[] = {
    "CancerUteroFam",        "CancerSenoFam",         "CancerOvarioFam",       "CancerEstomagoFam", "CancercervixFam",
    "CancerProstataFAM",     "CancerColonFam",        "AntecMuerteHermFam",    "TrastornosMentalesFam",
    "AlgunTipoViolenciaFam", "RelacionesProgenitFam", "OtroJAG",               "AltSensAuCualesAP",
};

// The note of an answer: "M" in front, but for the one named apart.
std::string nota(const char* answer)
{
    return qstrcmp(answer, "CCNeoplasiasJAP") == 0 ? std::string("MCNeplasiasJAP") : std::string("M") + answer;
}

// Rule names live as long as the program: the table keeps pointers to them.
const std::vector<AnswerRule>& reglas()
{
    static const std::vector<AnswerRule> rows = [] {
        static std::deque<std::string> textos;
        auto keep = [](std::string t) { return textos.emplace_back(std::move(t)).c_str(); };
        std::vector<AnswerRule> out;
        const struct {
            std::span<const char* const> answers;
            const char* opens;
            const char* closes;
        } familias[] = {{kNotasSN, "S", "!S"}, {kNotasSINO, "SI", "!SI"}, {kNotasNAV, "N", "!N"}, {kNotasCB, "SI", "!SI"}};
        for (const auto& f : familias)
            for (const char* n : f.answers) {
                const char* memo = keep(nota(n));
                out.push_back({n, f.opens, RuleEffect::Enable, memo});
                out.push_back({n, f.closes, RuleEffect::Clear, memo});
            }
        const AnswerRule fijas[] = {
            {"ActiviFiscaJHS", "SI", RuleEffect::Enable, "MActiviFiscaJHS,ActiviFiscaFrJHS,ActiviFiscaTiJHS"},
            {"ActiviFiscaJHS", "!SI", RuleEffect::Clear, "MActiviFiscaJHS,ActiviFiscaFrJHS,ActiviFiscaTiJHS"},
            {"Citologia", "SI", RuleEffect::Enable, "FechaUltCito"},
            {"Citologia", "!SI", RuleEffect::Clear, "FechaUltCito"},
            {"Intergenesico", "SI", RuleEffect::Enable, "CualIntergenesico"},
            {"Intergenesico", "!SI", RuleEffect::Clear, "CualIntergenesico"},
            {"RiesgoCalcio", "SI", RuleEffect::Enable, "RecSupCalcio"},
            {"RiesgoCalcio", "!SI", RuleEffect::Clear, "RecSupCalcio"},
            // The companion's and the bathing's other text is kept while closed.
            {"AcompananteJVN", "OT", RuleEffect::Enable, "CualAcompananteJVN"},
            {"FrecHigieneJHS", "OT", RuleEffect::Enable, "FrecHigieneOtrJHS"},
            // Every click empties the other frequency, whichever is chosen.
            {"ActividadFisicaORD", "O", RuleEffect::Enable, "ActividadFisOtrORD"},
            {"ActividadFisicaORD", "!\x01", RuleEffect::Clear, "ActividadFisOtrORD"},
            // The counts go back to 0 on "NO" and stay as they were while unanswered.
            {"PartoPrem", "SI", RuleEffect::Enable, "CantidadPartPrem"},
            {"PartoPrem", "NO", RuleEffect::SetValue, "CantidadPartPrem", "0"},
            {"PartoTermino", "SI", RuleEffect::Enable, "CantidadPartTermino"},
            {"PartoTermino", "NO", RuleEffect::SetValue, "CantidadPartTermino", "0"},
            {"Embprolongado", "SI", RuleEffect::Enable, "CantidadEmbProl"},
            {"Embprolongado", "NO", RuleEffect::SetValue, "CantidadEmbProl", "0"},
        };
        out.insert(out.end(), std::begin(fijas), std::end(fijas));
        return out;
    }();
    return rows;
}

// Out of sight: kept with the record.
const char* const kOcultos[] = {"ecomapa"};
// The pages whose scroll box moves by the wheel's delta over 10.
const char* const kRueda[] = {"tsBasicos", "AntecFamiliar", "AntecAnamnesis", "tsExamen", "PAntropometricos",
                              "POrdenamiento", "PlanAccion"};
// The pages shown at their top.
const char* const kAlInicio[] = {"AntecFamiliar", "AntecAnamnesis", "tsExamen"};
// Values whose change runs the weight-and-height rule.
const char* const kMedidasIMC[] = {"Peso",           "Talla",           "TallaTE",        "PesoPregestacional",
                                   "EdadMenarquia",  "InicioRelacSxAG", "NumCompSxAG",    "HigieneOraldJHS",
                                   "HorasSuenoJHS",  "TiempoInternetHS", "TotalApgarDF"};
// The panels of the index's bands and classes.
const char* const kPanelesIMC[] = {"pnIMCMenor5", "pnIMC5a17", "pnIMCMayor18", "pnClasIMCGest",
                                   "pnClasIMCMenor5", "pnClasIMC5a17", "pnClasIMCMayor18"};

CareEventSpec especificacion()
{
    CareEventSpec s = youthFamilySpec(kTextos, careRouteReasonChecks());
    // The opening's doses applied are not merged into the plan: only a saved record's are.
    QList<CareResult> abiertos;
    for (const CareResult& r : s.openResults)
        if (r.kind != CareResult::Merge)
            abiertos.append(r);
    s.openResults = SpecList<CareResult>(abiertos);
    return s;
}

const CareEventSpec kSpec = especificacion();

QWidget* host(QWidget* form, const char* name) { return FormControls::control(form, FormControls::tableText(name)); }

double numero(QWidget* form, const char* name)
{
    double v = 0;
    return FormControls::numberValue(host(form, name), v) ? v : 0;
}

std::optional<double> caja(QWidget* form, const char* name)
{
    QWidget* w = host(form, name);
    double v = 0;
    if (FormControls::valueText(w).trimmed().isEmpty() || !FormControls::numberValue(w, v))
        return std::nullopt;
    return v;
}

// The curve of an indicator by the age in months: under 24, to 59, from 60.
QString curva(const char* prefix, int months, bool older)
{
    const char* suffix = months < 24 ? "02" : (months < 60 || !older) ? "25" : "18";
    return QString::fromLatin1(prefix) + QString::fromLatin1(suffix);
}

// Runs `fn` whenever `w` loses the focus (the box itself or an editor inside it).
class FocusLeave : public QObject {
public:
    FocusLeave(QWidget* w, std::function<void()> fn) : QObject(w), m_fn(std::move(fn))
    {
        w->installEventFilter(this);
        for (QWidget* child : w->findChildren<QWidget*>())
            child->installEventFilter(this);
    }
    void stop() { m_fn = nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut && m_fn)
            m_fn();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_fn;
};

} // namespace atpr

TfrmCareRouteFormsAtPr::TfrmCareRouteFormsAtPr(QObject* AOwner) : CareRouteRecordForm(atpr::kSpec, atpr::kMiembro, AOwner)
{
    buildPages(RecordLayout(atpr::kPaginas));
    for (const char* name : atpr::kOcultos) {
        QWidget* w = atpr::host(this, name);
        w->hide();
        if (QLabel* label = FormControls::labelOf(w))
            label->hide();
    }
    buildGrids(atpr::host(this, "gbExamen"), atpr::host(this, "gbLaboratorio"));
    tvVacuna = new GridView(atpr::host(this, "gvVacunas"), QStringLiteral("tvVacuna"));
    tvVacuna->setMinimumHeight(420);
    if (auto* form = qobject_cast<QFormLayout*>(atpr::host(this, "gvVacunas")->layout()))
        form->addRow(tvVacuna);
    dsVacuna = new TDataSource(QStringLiteral("dsVacuna"), this);
    buildControlsGrid(atpr::host(this, "Controles"));
    ValoradoAntFam = AssessedSections::addMark(atpr::host(this, "Familiares"), QStringLiteral("ValoradoAntFam"));
    // "Valorado" of the hereditary history has no action.
    AssessedSections::addMark(atpr::host(this, "gbHereditarios"), QStringLiteral("ValoradoAntHered"), false);

    // The nutritional state's colour, beside it.
    PColorestNutric = new QFrame(atpr::host(this, "gbSignos"));
    PColorestNutric->setObjectName(QStringLiteral("PColorestNutric"));
    PColorestNutric->setFrameShape(QFrame::Box);
    PColorestNutric->setFixedSize(60, 24);
    PColorestNutric->setAutoFillBackground(true);
    if (auto* signos = qobject_cast<QFormLayout*>(atpr::host(this, "gbSignos")->layout()))
        signos->addRow(QStringLiteral("Color :"), PColorestNutric);

    // The charts' links: weight for height (0) and height for age (1) open their chart;
    // the index's (3) has no action.
    const struct {
        const char* group;
        const char* name;
        int grafica;
    } links[] = {{"gbPesoTalla", "LbVerGraficasPT", 0}, {"gbTallaEdad", "LbVerGraficaTE", 1}, {"gbIMCEdad", "LbVerGraficaIMC", 3}};
    for (const auto& l : links) {
        QWidget* group = atpr::host(this, l.group);
        auto* link = new QLabel(QStringLiteral("(Ver Gráficas)"), group);
        link->setObjectName(QString::fromLatin1(l.name));
        link->setProperty("Tag", l.grafica);
        link->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
        if (auto* layout = qobject_cast<QFormLayout*>(group->layout()))
            layout->addRow(QString(), link);
        if (l.grafica == 3)
            continue;
        link->setCursor(Qt::PointingHandCursor);
        FormHelpers::onLeftClick(link, [this, g = l.grafica] { LbVerGraficaClick(g); });
    }

    for (const char* page : atpr::kRueda)
        scrollByWheel(atpr::host(this, page), WheelStep::DeltaOver10);
    connect(pcAtencion, &QTabWidget::currentChanged, this, [this](int index) {
        QWidget* page = pcAtencion->widget(index);
        if (!page || std::none_of(std::begin(atpr::kAlInicio), std::end(atpr::kAlInicio),
                                  [page](const char* n) { return page->objectName() == QLatin1String(n); }))
            return;
        if (auto* area = page->findChild<QScrollArea*>())
            area->verticalScrollBar()->setValue(0);
    });

    for (const char* name : atpr::kMedidasIMC)
        FormControls::onChange(atpr::host(this, name), this, [this] {
            if (typingOpen() && !FRules->loading())
                PesoPropertiesEditValueChanged();
        });
    FormControls::onChange(atpr::host(this, "EstadoNutricional"), this, [this] {
        if (typingOpen() && !FRules->loading())
            EstadoNutricionalPropertiesEditValueChanged();
    });
    for (const char* name : {"PerAbdominal", "cadera"})
        FormControls::onChange(atpr::host(this, name), this, [this] {
            if (typingOpen() && !FRules->loading())
                PerAbdominalPropertiesChange();
        });
    // Changing the caesareans or the stillbirths alone does not count again.
    for (const char* name : {"PartosNormales", "Abortos", "Ectopicos", "PartosMuertos"})
        FormControls::onChange(atpr::host(this, name), this, [this] {
            if (typingOpen() && !FRules->loading())
                CalcularObstetricos();
        });
    FCesareas = new atpr::FocusLeave(atpr::host(this, "Cesareas"), [this] {
        if (typingOpen())
            CesareasExit();
    });
    FApgar = new ScaleBinding(
        this, {"ApgarP1", "ApgarP2", "ApgarP3", "ApgarP4", "ApgarP5"},
        [](const QStringList& v) {
            std::array<int, 5> a{};
            for (size_t i = 0; i < a.size(); ++i)
                a[i] = v[int(i)].trimmed().isEmpty() ? -1 : v[int(i)].trimmed().toInt();
            return FamilyApgar::score(a);
        },
        {.score = "TotalApgarDF", .label = "ResultadoApgaDF"});
    FRules = new AnswerRules(this, atpr::reglas());
}

TfrmCareRouteFormsAtPr::~TfrmCareRouteFormsAtPr()
{
    // A focus lost while the widgets go must not reach this half-destroyed form.
    if (FCesareas)
        FCesareas->stop();
}

ClinicalDataModule* TfrmCareRouteFormsAtPr::createDataModule()
{
    ClinicalDataModule* dm = CareRouteRecordForm::createDataModule();
    addYouthFamilyDataSets(*dm);
    dm->addDataSets({{.name = QStringLiteral("tbDatoGrf"), .fields = ClinicalDataModule::datoGrfFields()}});
    return dm;
}

void TfrmCareRouteFormsAtPr::afterOpeningCall()
{
    CareRouteRecordForm::afterOpeningCall();
    TClientDataSet* plan = dataset(QStringLiteral("tbVacuna"));
    showVaccinePlan(*plan, *tvVacuna, *dsVacuna, FVacunas, FIngresoId, dmData());
    if (plan->Active())
        plan->First();
}

std::vector<LoadHold> TfrmCareRouteFormsAtPr::holdAnswers()
{
    std::vector<LoadHold> holds;
    holds.push_back(FRules->holdForLoad());
    holds.push_back(FApgar->holdForLoad());
    return holds;
}

void TfrmCareRouteFormsAtPr::MostrarDatosForm()
{
    CareRouteRecordForm::MostrarDatosForm();
    ASexoMF = ingresoText(QStringLiteral("SexoMF"));
    FEdadAA = ingresoText(QStringLiteral("EdadAA")).toInt();
    FEdadMM = 0;
    if (TClientDataSet* ingreso = dmCareRoute()->tbIngreso; ingreso && ingreso->Active() && !ingreso->IsEmpty()) {
        TField* nac = ingreso->FindField(QStringLiteral("FechaNac"));
        TField* ent = ingreso->FindField(QStringLiteral("FechaEnt"));
        // Whole months of 30.4375 days, as every clinical form counts the curves' age.
        if (nac && ent && !nac->IsNull() && !ent->IsNull() && nac->AsDateTime() <= ent->AsDateTime())
            FEdadMM = AgeMath::monthsBetween(nac->AsDateTime(), ent->AsDateTime());
    }
    const bool mayor35 = FEdadAA >= 35;
    FormControls::setValue(atpr::host(this, "MadreMayor35"), mayor35 ? QStringLiteral("SI") : QStringLiteral("NO"));
    showPlainPatientHeader(QStringLiteral("EdadMin"));
    if (mayor35)
        lbPaciente->setText(lbPaciente->text() + QStringLiteral(" * "));
    const QString meses = QString::number(FEdadMM) + QStringLiteral(" Meses");
    const QString sexoCalc = ingresoText(QStringLiteral("SexoCalc"));
    for (const char* name : {"lbEdadIMCE", "lbEdadICI", "lbEdadPT", "lbEdadTE"})
        FormControls::setValue(atpr::host(this, name), meses);
    for (const char* name : {"lbSexoIMCE", "lbSexoICI", "lbSexoPT", "lbSexoTE"})
        FormControls::setValue(atpr::host(this, name), sexoCalc);
    // The family history is declared assessed only on a new first-time consultation.
    ValoradoAntFam->setVisible(FOperation == rcAdd && FTipoConsId == 1);
}

void TfrmCareRouteFormsAtPr::ValidarDatosMiembro()
{
    SaveChecks(this, atpr::kCaptura)
        .when("quince", FEdadAA > 14)
        .rule("familiares", [this] { return !AssessedSections::check(atpr::host(this, "Familiares"), ValoradoAntFam); })
        .run();
}

// ---------------------------------------------------------------- obstetric history

void TfrmCareRouteFormsAtPr::CalcularObstetricos()
{
    const Scales::ObstetricHistory h{.normales = atpr::caja(this, "PartosNormales"),
                                     .cesareas = atpr::caja(this, "Cesareas"),
                                     .abortos = atpr::caja(this, "Abortos"),
                                     .ectopicos = atpr::caja(this, "Ectopicos"),
                                     .mortinatos = atpr::caja(this, "Mortinatos"),
                                     .muertos = atpr::caja(this, "PartosMuertos")};
    const Scales::ObstetricTotals t = Scales::obstetricCountsOrEmpty(h);
    FormControls::setValue(atpr::host(this, "Gestaciones"), t.gestaciones ? QVariant(*t.gestaciones) : QVariant());
    FormControls::setValue(atpr::host(this, "PartosVivos"), t.vivos ? QVariant(*t.vivos) : QVariant());
}

void TfrmCareRouteFormsAtPr::CesareasExit()
{
    const double cesareas = atpr::numero(this, "Cesareas");
    QWidget* causa = atpr::host(this, "CausaCesarea");
    causa->setEnabled(cesareas > 0);
    if (QLabel* label = FormControls::labelOf(causa))
        label->setEnabled(cesareas > 0);
    if (cesareas <= 0)
        FormControls::setValue(causa, QString());
}

// ---------------------------------------------------------------- anthropometry

bool TfrmCareRouteFormsAtPr::cargarCurvas()
{
    if (!FCurvas) {
        TdmCareRouteForms* dm = dmCareRoute();
        TTCPClientCall call(*dm->svrCont, QStringLiteral("getParamsGrafCyDxSexoMF"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("Sexo"), ingresoText(QStringLiteral("SexoMF")));
        dm->tbParamsGrf->Close();
        call->getDataSet(dm->tbParamsGrf);
        FCurvas = true;
    }
    TClientDataSet* curvas = dmCareRoute()->tbParamsGrf;
    return curvas->Active() && !curvas->IsEmpty();
}

void TfrmCareRouteFormsAtPr::DesviacionPT(double peso, double talla)
{
    const GrowthTable& t = *GrowthClassifier::table(GrowthRecord::Preconception, GrowthIndicator::WeightForHeight);
    GrowthClassifier::showBand(this, t, -1);
    if (!cargarCurvas())
        return;
    if (const auto cuts = GrowthClassifier::cutsAt(*dmCareRoute()->tbParamsGrf, atpr::curva("C", FEdadMM, false), talla))
        GrowthClassifier::showBand(this, t, GrowthClassifier::classify(t, *cuts, peso));
}

void TfrmCareRouteFormsAtPr::DesviacionTE(double talla)
{
    const GrowthTable& t = *GrowthClassifier::table(GrowthRecord::Preconception, GrowthIndicator::HeightForAge);
    GrowthClassifier::showBand(this, t, -1);
    if (!cargarCurvas())
        return;
    if (const auto cuts = GrowthClassifier::cutsAt(*dmCareRoute()->tbParamsGrf, atpr::curva("T", FEdadMM, true), FEdadMM))
        GrowthClassifier::showBand(this, t, GrowthClassifier::classify(t, *cuts, talla));
}

void TfrmCareRouteFormsAtPr::OcultarPanelesIMC()
{
    for (const char* name : atpr::kPanelesIMC)
        atpr::host(this, name)->hide();
    QWidget* link = atpr::host(this, "LbVerGraficaIMC");
    link->hide();
    const char* const* shown = nullptr;
    static const char* const kMenor5[] = {"pnIMCMenor5", "pnClasIMCMenor5", nullptr};
    static const char* const k5a17[] = {"pnIMC5a17", "pnClasIMC5a17", nullptr};
    static const char* const kMayor18[] = {"pnIMCMayor18", "pnClasIMCMayor18", nullptr};
    if (FEdadAA < 5)
        shown = kMenor5;
    else if (FEdadAA <= 17)
        shown = k5a17;
    else
        shown = kMayor18;
    for (const char* const* n = shown; *n; ++n)
        atpr::host(this, *n)->show();
    link->setVisible(FEdadAA <= 17);
}

void TfrmCareRouteFormsAtPr::DesviacionIMC(double imc)
{
    using I = GrowthIndicator;
    for (I indicator : {I::BmiForAge, I::BmiForAgeFrom5, I::BmiAdult})
        GrowthClassifier::showBand(this, *GrowthClassifier::table(GrowthRecord::Preconception, indicator), -1);
    for (const char* name : {"ClasIMCGest4", "ClasIMCGest5", "ClasIMCGest6", "ClasIMCGest7"})
        FormControls::setValue(atpr::host(this, name), QStringLiteral("N"));
    // While the curves are not there nothing is marked, the adult bands included.
    if (!cargarCurvas())
        return;
    OcultarPanelesIMC();
    if (FEdadAA > 17) {
        const GrowthTable& t = *GrowthClassifier::table(GrowthRecord::Preconception, I::BmiAdult);
        GrowthClassifier::showBand(this, t, GrowthClassifier::classify(t, GrowthClassifier::kPreconceptionAdultCuts, imc));
        return;
    }
    const I indicator = FEdadAA < 5 ? I::BmiForAge : I::BmiForAgeFrom5;
    const QString code = FEdadAA < 5 ? GrowthClassifier::curveCode(I::BmiForAge, FEdadMM) : QStringLiteral("I18");
    const GrowthTable& t = *GrowthClassifier::table(GrowthRecord::Preconception, indicator);
    if (const auto cuts = GrowthClassifier::cutsAt(*dmCareRoute()->tbParamsGrf, code, FEdadMM))
        GrowthClassifier::showBand(this, t, GrowthClassifier::classify(t, *cuts, imc));
}

void TfrmCareRouteFormsAtPr::setColour(unsigned rgb)
{
    QPalette p = PColorestNutric->palette();
    p.setColor(QPalette::Window, QColor::fromRgb(QRgb(0xFF000000u | rgb)));
    PColorestNutric->setPalette(p);
}

void TfrmCareRouteFormsAtPr::PesoPropertiesEditValueChanged()
{
    if (FCalculando)
        return;
    FCalculando = true;
    const double peso = atpr::numero(this, "Peso");
    const double talla = atpr::numero(this, "Talla");
    const bool medido = peso > 0 && talla > 0;
    double imc = medido ? Scales::bodyMassIndex(peso, talla) : 0;
    FormControls::setValue(atpr::host(this, "IMC"), imc);
    if (medido) {
        // A failing curve call leaves the index at 0 and skips the classes not yet run.
        try {
            DesviacionPT(peso, talla);
            DesviacionIMC(imc);
            DesviacionTE(talla);
        } catch (const std::exception&) {
            imc = 0;
            FormControls::setValue(atpr::host(this, "IMC"), imc);
        }
    } else {
        // A measure taken back leaves no band of the measures that were there before.
        using I = GrowthIndicator;
        for (I indicator : {I::WeightForHeight, I::HeightForAge, I::BmiForAge, I::BmiForAgeFrom5, I::BmiAdult})
            GrowthClassifier::showBand(this, *GrowthClassifier::table(GrowthRecord::Preconception, indicator), -1);
    }
    FormControls::setValue(atpr::host(this, "PesoPT"), FormControls::valueText(atpr::host(this, "Peso")));
    FormControls::setValue(atpr::host(this, "TallaPT"), FormControls::valueText(atpr::host(this, "Talla")));
    FormControls::setValue(atpr::host(this, "TallaTE"), FormControls::valueText(atpr::host(this, "Talla")));
    FormControls::setValue(atpr::host(this, "IMCE"), FormControls::valueText(atpr::host(this, "IMC")));
    const int posicion = imc > 0 || medido ? Anthropometry::nutritionalPosition(imc, medido) : -1;
    FormControls::setValue(atpr::host(this, "EstadoNutricional"),
                           posicion >= 0 ? QVariant(QString::number(Scales::nutritionalState(imc))) : QVariant());
    // Below 18.5 maroon, also without an index.
    setColour(Anthropometry::nutritionalColour(imc, true).value_or(0x811828u));
    FCalculando = false;
}

void TfrmCareRouteFormsAtPr::EstadoNutricionalPropertiesEditValueChanged()
{
    if (FCalculando)
        return;
    const double imc = atpr::numero(this, "IMC");
    const bool medido = atpr::numero(this, "Peso") > 0 && atpr::numero(this, "Talla") > 0;
    if (const auto rgb = Anthropometry::nutritionalColour(imc, imc >= 18.5 || medido))
        setColour(*rgb);
}

void TfrmCareRouteFormsAtPr::PerAbdominalPropertiesChange()
{
    const double cintura = atpr::numero(this, "PerAbdominal");
    const double cadera = atpr::numero(this, "cadera");
    const bool mujer = ASexoMF == QLatin1String("F");
    const bool sobre = cintura > 0 && mujer && cintura >= 80;
    FormControls::setValue(atpr::host(this, "LbCircCin"), QStringLiteral("≥ 80"));
    // The classification's copy of the waist: none once the waist is taken back.
    FormControls::setValue(atpr::host(this, "CirCintEdit"), cintura > 0 ? cintura : 0.0);
    for (const char* name : {"CircCin", "ClasCircCin"})
        FormControls::setValue(atpr::host(this, name), sobre ? QStringLiteral("S") : QStringLiteral("N"));
    FormControls::setValue(atpr::host(this, "ICC"), Anthropometry::waistHipRatio(cintura, cadera));
    const int riesgo = mujer ? Anthropometry::waistRiskPosition(cintura, ASexoMF) : -1;
    FormControls::setValue(atpr::host(this, "RiesgoPerimAbdominal"),
                           riesgo >= 0 ? QVariant(QString::number(riesgo + 1)) : QVariant());
}

void TfrmCareRouteFormsAtPr::LbVerGraficaClick(int AGraficaId)
{
    TClientDataSet* datos = dataset(QStringLiteral("tbDatoGrf"));
    datos->EmptyDataSet();
    TClientDataSet* ingreso = dataset(QStringLiteral("tbIngreso"));
    if (FOperation == rcAdd) {
        datos->Append();
        TField* entrada = ingreso->Active() && !ingreso->IsEmpty() ? ingreso->FindField(QStringLiteral("FechaEnt")) : nullptr;
        if (entrada && !entrada->IsNull())
            datos->FieldByName(QStringLiteral("FechaReg"))->SetAsDateTime(entrada->AsDateTime());
        datos->FieldByName(QStringLiteral("Peso"))->SetAsFloat(atpr::numero(this, "Peso"));
        datos->FieldByName(QStringLiteral("Talla"))->SetAsFloat(atpr::numero(this, "Talla"));
        datos->FieldByName(QStringLiteral("ParamId"))->SetAsFloat(FEdadMM);
        datos->FieldByName(QStringLiteral("Perimetrocefalico"))->SetAsFloat(atpr::numero(this, "PerimetroCefalico"));
        datos->FieldByName(QStringLiteral("IMC"))->SetAsFloat(atpr::numero(this, "IMC"));
        datos->Post();
    }
    StringList params{QStringLiteral("HistoriaId=") + ingresoText(QStringLiteral("HistoriaId")),
                      QStringLiteral("EdadMM=") + QString::number(FEdadMM)};
    params.addObject(QStringLiteral("Datos"), datos);
    params.add(QStringLiteral("GraficaId=") + QString::number(AGraficaId));
    // The class decides where the chart lives; each link names its own library.
    FormHelpers::showModalForm(*this, AGraficaId == 0 ? QStringLiteral("CAREROUTEFORMS.BPL")
                                                      : QStringLiteral("CLINICALHISTORYFORMS.BPL"),
                               QStringLiteral("TfrmCareRouteFormsPrimGrfc"), params);
}
