#include "health/carerouteforms/frmCareRouteFormsInfcUnt.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "health/carerouteforms/CareRouteFormsForms.h"
#include "health/carerouteforms/common/CareRouteScreens.h"
#include "health/carerouteforms/common/ChildhoodRecord.h"
#include "health/carerouteforms/dmCareRouteFormsUnt.h"
#include "health/formengine/AnswerRules.h"
#include "health/formengine/AssessedSections.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/SaveChecks.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ApplicationHints.h"
#include "platform/widgets/PageControl.h"

#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmBase* newTfrmCareRouteFormsInfc(QObject* AOwner) { return new TfrmCareRouteFormsInfc(AOwner); }

// The record's tables, in a namespace of their own: the module builds as one unit.
namespace infc {

using K = LayoutKind;

constexpr const char* kSINO = "Si=SI|No=NO";
constexpr const char* kNAS = "Normal=N|Anormal=A|No valorado=S";
constexpr const char* kBRM = "Buena=B|Regular=R|Mala=M";
constexpr const char* kApgar = " Nunca=0| Casi nunca=1| Algunas veces=2| Casi siempre=3| Siempre=4";
constexpr const char* kVisual = "No aplica=0|Menor o igual a 20/20 normal=3|Entre 20/25 y 20/40=4|"
                                "Mayor o igual de 20/50 hasta 1200 anormal=5|Cuenta dedos=6|Percepcion de bultos=7|"
                                "Proyecion y percepcion de luz=8|No percibe luz=9";
constexpr const char* kSUM = "0 - No aplica=0|1 - Si se suministra=1|16 - No se suministra por una tradición=16|"
                             "17 - No se suministra por una condición de salud=17|"
                             "18 - No se suministra por negacion del usuario=18|20 - No se suministra por otras razones=20|"
                             "21 - Registro no evaluado=21";
constexpr const char* kNivelD = "Esperado para la edad=5|Riesgo de problemas=4|Sospecha de problemas=3";

const CareRouteTexts kTextos{.className = "TfrmCareRouteFormsInfc",
                             .caption = "Infancia",
                             .defaultFormId = 122,
                             .openMethod = "getParamsFormInfancia",
                             .loadMethod = "getNovedadDataInfancia",
                             .saveMethod = "guardarNovedadInfancia",
                             .reportCode = "PATIENTADMISSIONINFC",
                             .editLibrary = "CAREROUTEFORMS.BPL",
                             .lockNoun = "Infancia",
                             .focusControl = "MotivoConsulta",
                             .autosave = true};

const CareRouteMember kMiembro{.ecoMapaTab = "15. EcoMapa",
                               .familioGramaTab = "16. FamilioGrama",
                               .measures = childhoodMeasures(),
                               .requiredAfter = {},
                               .fieldRules = true,
                               .firstVisitControl = "FechaPrimeraVezJoven",
                               .controlsOnLoad = true};

// The rest of the checks, in their order after the measures; the server's required
// fields and the laboratory's follow.
const SaveCheck kAcompanante[] = {
    {SaveCheck::Required, "Acompañante", "No se ha especificado el acompañante del menor"},
};
// ... the patient and her family, the consultation's coding ...
const SaveCheck kCapturaResto[] = {
    {.kind = SaveCheck::Rule, .control = "ConsultasUrgencias",
     .message = "No se ha indicado si se ha realizado consultas a urgencias", .rule = "personales"},
    {.kind = SaveCheck::AnswerDated, .control = "Adesparacitacion",
     .message = "No se ha indicado la fecha cuando se realizo una Desparacitación", .date = "Desparacitacionf",
     .needs = "Si", .refuses = "No", .otherMessage = "No se ha indicado que se haya realizado una Desparacitación"},
    {.kind = SaveCheck::DateRange, .control = "Desparacitacionf", .message = " La fecha no puede ser menor que la de nacimiento",
     .otherMessage = " La fecha no puede ser mayor que la de la consulta"},
#define INFC_SUPPLEMENT(ANSWER, DATE, MISSING, NOT_GIVEN)                                                             \
    {.kind = SaveCheck::AnswerDated, .control = ANSWER, .message = MISSING, .date = DATE, .needs = "SI", .refuses = "!SI",   \
     .otherMessage = NOT_GIVEN},                                                                                             \
        {.kind = SaveCheck::DateRange, .control = DATE, .message = " La fecha no puede ser menor que la de nacimiento",     \
         .otherMessage = " La fecha no puede ser mayor que la de la consulta"}
    INFC_SUPPLEMENT("SupCalcio", "Fcalcio", "No se ha indicado la fecha cuando se realizo la toma de suplemento Calcio",
                    "Se ha indicado la fecha de la toma de calcio"),
    INFC_SUPPLEMENT("SupZinc", "Fzinc", "No se ha indicado la fecha cuando se realizo la toma de suplemento Zinc",
                    "Se ha indicado la fecha de la toma de Zinc"),
    INFC_SUPPLEMENT("SupHierro", "Fhierro", "No se ha indicado la fecha cuando se realizo la toma de suplemento Hierro",
                    "Se ha indicado la fecha de la toma de hierro"),
    INFC_SUPPLEMENT("SupVitaminaA", "FvitaminaA",
                    "No se ha indicado la fecha cuando se realizo la toma de suplemento Vitamina A",
                    "Se ha indicado la fecha de la toma de vitamina A"),
    INFC_SUPPLEMENT("SupOtro", "Fotro", "No se ha indicado la fecha cuando se realizo la toma de suplemento Otro",
                    "Se ha indicado la fecha de la toma de otro suplemento"),
#undef INFC_SUPPLEMENT
    // A result shown other than "Sin Dato" needs its date, and a date its result.
    {.kind = SaveCheck::AnswerDated, .control = "TSHNeonatal",
     .message = "No se ha indicado la fecha cuando se realizo la toma de TSH Neonatal", .date = "FechaTshNeon",
     .needs = "!|SD", .refuses = "|SD", .otherMessage = "No se ha indicado el resultado de TSH Neonatal"},
    {.kind = SaveCheck::DateRange, .control = "FechaTshNeon", .message = " La fecha no puede ser menor que la de nacimiento",
     .otherMessage = " La fecha no puede ser mayor que la de la consulta"},
    {.kind = SaveCheck::AnswerDated, .control = "Hemoglobina", .message = "No se ha indicado Fecha de la toma de Hemoglobina",
     .date = "fechathemo", .needs = ">0", .refuses = "<=0", .otherMessage = "No se ha indicado el resultado de Hemoglobina"},
    {.kind = SaveCheck::DateRange, .control = "fechathemo", .message = " La fecha no puede ser menor que la de nacimiento",
     .otherMessage = " La fecha no puede ser mayor que la de la consulta"},
};
const std::vector<SaveCheck> kCaptura =
    joinChecks({childhoodPressureChecks(), kAcompanante, patientAndFamilyChecks(), careRouteCodingChecks(), kCapturaResto});

// An answer, then its note (disabled until the answer's rule opens it).
#define INFC_NOTE(name) {K::Memo, "M" name, nullptr, nullptr, 3, 0, nullptr, 0, true}
#define INFC_SINO(name, caption) {K::Choice, name, caption, kSINO, 3, 0, nullptr, 2}
#define INFC_SINO_NOTE(name, caption) INFC_SINO(name, caption), INFC_NOTE(name)
#define INFC_CHECK_NOTE(name, caption) {K::Check, name, caption, nullptr, 3}, INFC_NOTE(name)
#define INFC_CB(name, caption) {K::CheckNull, name, caption, nullptr, 3}
#define INFC_NAS(name, caption) {K::Choice, name, caption, kNAS, 3, 0, nullptr, 3}

// Pages 1 to 5; the anthropometric page's groups (ChildhoodRecord::patternRows) follow.
const LayoutRow kPaginas[] = {
    {K::Page, "tsBasicos", "1. Datos Básicos"},
    {K::Memo, "MotivoConsulta", "Motivo de la Consulta * :", nullptr, 2},
    {K::Memo, "EnfermedadActual", "Enfermedad Actual :", nullptr, 2},
    {K::Date, "FechaPrimeraVezJoven", "Fecha consulta de primera vez :", nullptr, 3, 0, nullptr, 0, true},
    {K::Group, "gbPersonal", " Información Personal "},
    {K::List, "PertenenciaEtnica", "Pertenencia Etnica * :",
     CareRouteLayout::kPertenenciaEtnica,
     3},
    {K::List, "NivelSocioeconomico", "Nivel Socioeconómico :",
     CareRouteLayout::kNivelSocioeconomico, 3},
    {K::UpperText, "Procedencia", "Procedencia :", nullptr, 3},
    {K::List, "NivelEducativo", "Nivel Educativo * :",
     CareRouteLayout::kNivelEducativo,
     3},
    {K::List, "GrupoSanguineo", "Grupo Sanguíneo :", CareRouteLayout::kGrupoSanguineo, 3},
    {K::Lookup, "Ciudad", "Ciudad :", nullptr, 3, 100},
    {K::Label, "lbNombreCiudad", nullptr, nullptr, 0},
    {K::List, "Barrio", "Barrio :", nullptr, 3},
    {K::UpperText, "Direccion", "Dirección :", nullptr, 1},
    {K::UpperText, "Telefono", "Teléfono :", nullptr, 1},
    {K::Lookup, "Ocupacion", "Ocupación * :", nullptr, 3, 100},
    {K::Label, "NombreOcupacion", nullptr, nullptr, 0},
    {K::Group, "gbAcompanante", "Acompañante"},
    {K::Choice, "Acompañante", "Acompañante * :", "Padre=P|Madre=M|Hermano=H|Tía(o)=T|Amigo=A|Otro  (Cual)=O", 1, 0,
     nullptr, 3},
    {K::UpperText, "txtCualAcompañante", "Cuál ? :", nullptr, 1, 0, nullptr, 0, true},
    {K::UpperText, "NombreAcompanante", "Nombre :", nullptr, 1},
    {K::UpperText, "DireccionAcompanante", "Dirección :", nullptr, 1},
    {K::UpperText, "TelefonoAcompanante", "Teléfono :", nullptr, 1},

    {K::Page, "AntecFamiliar", "2. Antecedentes Familiares"},
    {K::Group, "gbHistoriaFamiliar", " Historia Familiar "},
    {K::UpperText, "OcupacionMadre", "Ocupación de la madre :", nullptr, 3},
    {K::UpperText, "EstudioMadre", "Estudios de la madre :", nullptr, 3},
    {K::UpperText, "NombresMadre", "Nombres de la madre :", nullptr, 3},
    {K::UpperText, "ApellidosMadre", "Apellidos de la madre :", nullptr, 3},
    {K::UpperText, "OcupacionPadre", "Ocupación del padre :", nullptr, 3},
    {K::UpperText, "EstudioPadre", "Estudios del padre :", nullptr, 3},
    {K::UpperText, "NombresPadre", "Nombres del padre :", nullptr, 3},
    {K::UpperText, "ApellidosPadre", "Apellidos del padre :", nullptr, 3},
    {K::UpperText, "AutoridadHogar", "Figura de autoridad en el hogar :", nullptr, 3},
    {K::Choice, "SituacionEconomica", "Situación Económica * :", "Dependencia Económica=DE|Responsabilidad Económica=RE", 3,
     0, nullptr, 2},
    {K::Choice, "RelacionFamiliar", "Relación Familiar * :", kBRM, 3, 0, nullptr, 3},
    {K::Choice, "ComunicacionFamiliar", "Comunicación Familiar * :", kBRM, 3, 0, nullptr, 3},
    {K::Group, "Familiares", " Antecedentes Médicos Familiares "},
    INFC_CB("ConvulsionesFam", "Convulsiones"),
    INFC_CB("EnferMentalesFam", "Enfermedades mentales"),
    INFC_CB("AlcoholismoFam", "Alcoholismo"),
    INFC_CB("DrogadiccionFam", "Drogadicción"),
    INFC_CB("TabaquismoFam", "Tabaquismo"),
    INFC_CB("EnfHeredAntcFam", "Enfermedades hereditarias"),
    INFC_CB("ProblemaDesaAntcFam", "Problemas del desarrollo"),
    INFC_CB("ConductaSuicida", "Conducta suicida"),
    INFC_CB("InfartoMenor50Fam", "Infarto en menores de 50 años"),
    INFC_CB("TrastornosMetabolicosFam", "Trastornos metabólicos"),
    INFC_CB("HiperlipidemiasFam", "Hiperlipidemias"),
    INFC_CB("AsmaAntcFam", "Asma"),
    INFC_CB("Tuberculosis", "Tuberculosis"),
    INFC_CB("DermatitisAntcFam", "Dermatitis"),
    {K::Choice, "RutaEspecificaFam", "Derivar a ruta especifica? :", kSINO, 0, 0, nullptr, 2},
    INFC_CHECK_NOTE("CancerUteroFam", "Útero"),
    INFC_CHECK_NOTE("CancerSenoFam", "Mamá hija o hermana  con cáncer de mama "),
    INFC_CHECK_NOTE("CancerOvarioFam", "Ovario"),
    INFC_CHECK_NOTE("CancerEstomagoFam", "Estomago"),
    INFC_CHECK_NOTE("CancercervixFam", "Cervix"),
    INFC_CHECK_NOTE("CancerProstataFAM", " Padre o hermano con cáncer de próstata   "),
    INFC_CHECK_NOTE("CancerColonFam", "Familiar en primer grado con cáncer de colon "),
    INFC_CHECK_NOTE("AntecMuerteHermFam", "Antecedente de muerte en hermanos "),
    INFC_CHECK_NOTE("TrastornosMentalesFam", "Trastornos mentales "),
    INFC_CHECK_NOTE("AlgunTipoViolenciaFam", "Algún tipo de violencia"),
    INFC_CHECK_NOTE("RelacionesProgenitFam", "Problemas en relaciones de los progenitores"),
    {K::Memo, "MOtrosAntecedentesFam", "Otros antecedentes :", nullptr, 3},

    {K::Page, "AntecAnamnesis", "3. Antecedentes y Anamnesis"},
    {K::Group, "Personales", " Antecedentes Personales "},
    INFC_CB("ConsultasUrgencias", "Consultas a urgencias"),
    INFC_CB("SintomasRecurrentes", "Síntomas recurrentes"),
    INFC_CB("Hospitalizaciones", "Hospitalizaciones"),
    INFC_CB("Cirugias", "Cirugías"),
    INFC_CB("EsquemaVacuna", "Esquema de vacunación completo para la edad"),
    INFC_CB("Alergias", "Alergias"),
    INFC_CB("ConsumoSPA", "Consumo de SPA"),
    INFC_CB("EnfCronicas", "Enfermedades crónicas"),
    INFC_CB("TransfAntcPers", "Transfusiones"),
    {K::Memo, "CuidadoExtracurricular", "Cuidado extracurricular :", nullptr, 3},
    {K::Memo, "ObservacionesPerso", "Observaciones :", nullptr, 3},
    INFC_SINO("EmbarDeseado", "Embarazo deseado :"),
    {K::UpperText, "LugarNac", "Lugar de nacimiento :", nullptr, 3},
    {K::Number, "PesoNacer", "Peso al nacer (g) :", nullptr, 3, 80},
    {K::Number, "TallaNacer", "Talla al nacer (cm) :", nullptr, 3, 80},
    {K::Number, "EdadGestacional", "Edad gestacional (semanas) :", nullptr, 3, 80},
    {K::Number, "NumHermanos", "Número de hermanos :", nullptr, 3, 80},
    {K::List, "TSHNeonatal", "TSH neonatal :", "Normal=N|Anormal=A|Sin Dato=SD", 3},
    {K::Date, "FechaTshNeon", "Fecha TSH neonatal :", nullptr, 3},
    {K::Choice, "Adesparacitacion", "Desparasitación :", "Si|No", 3, 0, nullptr, 2},
    {K::Date, "Desparacitacionf", "Fecha desparasitación :", nullptr, 3},
    {K::Group, "gbDesarrollo", "Desarrollo y aprendizaje"},
    {K::Memo, "MActitudAulaANT", "Actitud en el aula :", nullptr, 3},
    {K::Memo, "MObserDesarrolloANT", "Observaciones del desarrollo :", nullptr, 3},
    INFC_SINO_NOTE("EscuchaBienANT", "¿Escucha bien? :"),
    INFC_SINO_NOTE("HijoVeBienANT", "¿Ve bien? :"),
    INFC_SINO_NOTE("RutinasEstudioANT", "Rutinas de estudio :"),
    INFC_SINO_NOTE("AptitudAprendizANT", "Aptitud para el aprendizaje :"),
    INFC_SINO_NOTE("RendimieEscolarANT", "Rendimiento escolar :"),
    INFC_SINO_NOTE("AltersLenguajeANT", "Alteraciones del lenguaje :"),
    {K::Group, "gbPracticas", "Practicas y Hábitos Saludables"},
    {K::Number, "txtNumeroVecesSueño", "Veces que duerme al día :", nullptr, 3, 80},
    {K::Number, "txtTiempoDuraSueño", "Duración del sueño :", nullptr, 3, 80},
    {K::Choice, "chkTiempoDuraSueño", nullptr, "Minutos=M|Horas=H", 3, 0, nullptr, 2},
    {K::UpperText, "txtLugardondeduerme", "Lugar donde duerme :", nullptr, 3},
    {K::UpperText, "txtConQuienDuerme", "Con quién duerme :", nullptr, 3},
    {K::Choice, "FrecuenciaBaño", "Frecuencia del baño :", "Mas de una vez al día=3|Diario=2|Interdiario=1|Otro  (Cual)=0",
     3, 0, nullptr, 4},
    {K::UpperText, "txtOtroFrecuenciaBaño", "Cuál ? :", nullptr, 3, 0, nullptr, 0, true},
    {K::UpperText, "txtHabitoIntestinal", "Hábito intestinal :", nullptr, 3},
    {K::UpperText, "txtHabitoUrinario", "Hábito urinario :", nullptr, 3},
    {K::UpperText, "TxtLavadoManos", "Lavado de manos :", nullptr, 3},
    INFC_SINO_NOTE("RutinaDormirANT", "Rutina para dormir :"),
    INFC_SINO_NOTE("MedidasSueñoSeguroANT", "Medidas de sueño seguro :"),
    {K::Number, "HorasJuego", "Horas de juego al día :", nullptr, 6, 80},
    {K::Number, "HorasActFisica", "Horas de actividad física al día :", nullptr, 6, 80},
    {K::Number, "HorasTV", "Horas de televisión al día :", nullptr, 6, 80},
    {K::Number, "HorasInternet", "Horas de internet al día :", nullptr, 6, 80},
    {K::Number, "HorasVideoJuegos", "Horas de videojuegos al día :", nullptr, 6, 80},
    {K::Group, "gbCrianza", "Practicas de Crianza y cuidado"},
    INFC_SINO("DerivaRutaEspANT", "Derivar a ruta especifica :"),
    INFC_SINO("SecionEducativaind", "Sesión educativa individual :"),
    INFC_SINO_NOTE("ObservaPracticasCrianzaANT", "Prácticas de crianza observadas :"),
    INFC_SINO_NOTE("MedidasPrevAccidentesANT", "Medidas de prevención de accidentes :"),
    INFC_SINO_NOTE("AvanceCompromisosANT", "Avance de los compromisos :"),
    INFC_SINO_NOTE("TrabajoInfantilANT", "Trabajo infantil :"),
    INFC_SINO_NOTE("ExposicionNegligencia", "Exposición a negligencia :"),
    INFC_SINO_NOTE("ExposicionAbandonoANT", "Exposición a abandono :"),
    INFC_SINO_NOTE("ExposicionVPsicoANT", "Exposición a violencia psicológica :"),
    INFC_SINO_NOTE("ViolenciaSexualANT", "Violencia sexual :"),
    INFC_SINO_NOTE("ExposicionCastigoANT", "Exposición a castigo :"),
    INFC_SINO_NOTE("ExposicionViolenciaFisANT", "Exposición a violencia física :"),
    INFC_SINO_NOTE("ActivDesarrolloANT", "Actividades para el desarrollo :"),
    INFC_SINO_NOTE("ExpresionAfectoANT", "Expresión de afecto :"),
    INFC_SINO_NOTE("ReconocimGustosANT", "Reconocimiento de gustos :"),
    {K::Memo, "MRelacionPersonasANT", "Relación con otras personas :", nullptr, 3},
    {K::Memo, "MRelacionNiñosANT", "Relación con otros niños :", nullptr, 3},
    {K::Memo, "MRelacionFamiliaANT", "Relación con la familia :", nullptr, 3},
    {K::Group, "gbAlimentarios", "Consumo y hábitos alimentarios"},
    {K::UpperText, "txtTipoAlimentosConsumo", "Tipo de alimentos que consume :", nullptr, 3},
    {K::Number, "txtComidasAldia", "Comidas al día :", nullptr, 3, 80},
    {K::Memo, "MLugarComeANT", "Lugar donde come :", nullptr, 3},
    {K::Memo, "MObservacionesHabitosANT", "Observaciones :", nullptr, 3},
    INFC_SINO_NOTE("TranstornosConductaANT", "Trastornos de la conducta alimentaria :"),
    INFC_SINO_NOTE("AcompañaComidaANT", "Comidas acompañado :"),
    INFC_SINO_NOTE("ProblHabitoComerANT", "Problemas en el hábito de comer :"),
    INFC_SINO_NOTE("ConsumeSalANT", "Consumo de sal :"),
    INFC_SINO_NOTE("ConsumeAzucarANT", "Consumo de azúcar :"),
    {K::Group, "gbGinecologicos", "Antecedentes ginecológicos"},
    {K::Number, "EdadMenarquia", "Edad de la menarquia :", nullptr, 3, 80},
    {K::Choice, "Ciclos", "Ciclos :", "Regulares=R|Irregulares=I", 3, 0, nullptr, 2},
    {K::Choice, "AlteracionesCiclos", "Alteraciones de los ciclos :", "Regulares=R|Irregulares=I", 3, 0, nullptr, 2},
    {K::Memo, "FormulaObstetrica", "Fórmula obstétrica :", nullptr, 3},
    {K::Memo, "IVE", "IVE :", nullptr, 3},
    {K::Memo, "ObservacionesGinec", "Observaciones :", nullptr, 3},
    {K::Group, "gbAntcPsicosocial", "Antecedentes Psicosocial"},
    INFC_CB("MaltratoInfAntcPsic", "Maltrato infantil"),
    INFC_CB("MatoneoAntcPsic", "Matoneo"),
    INFC_CB("AbusoSexAntcPsic", "Abuso sexual"),
    INFC_CB("AbandonoAntcPsic", "Abandono"),
    INFC_CB("NegligenciaAntcPsic", "Negligencia"),
    INFC_CB("ViolenciaIntrFamAntcPsic", "Violencia intrafamiliar"),
    INFC_CB("ViolenciaSexAntcPsic", "Violencia sexual"),
    INFC_CB("VicConflictoAntcPsic", "Víctima del conflicto"),
    INFC_CB("MuerteFamAntcPisc", "Muerte de un familiar"),
    INFC_CB("DivorcioPaAntcPisc", "Divorcio de los padres"),
    INFC_CB("ProblemasRelAntcPsic", "Problemas de relación"),
    {K::Memo, "OtrosAntcPisc", "Otros :", nullptr, 3},
    {K::Group, "gbAntcToxicologicos", " Antecedentes Toxicológicos "},
    INFC_SINO("ExpTabaco", "Exposición a tabaco :"),
    INFC_SINO("ExpAlcohol", "Exposición a alcohol :"),
    INFC_SINO("ExpAgentesQ", "Exposición a agentes químicos :"),
    INFC_SINO("ExpSustPsico", "Exposición a sustancias psicoactivas :"),

    {K::Page, "DimamicaFam", "4. Dinámica familiar y comunitaria"},
    {K::Group, "gbApgar", "APGAR familiar"},
    {K::Choice, "ApgarP1", "¿Está satisfecho con la ayuda que recibe de su familia cuando tiene un problema? :", kApgar, 1,
     0, nullptr, 5},
    {K::Choice, "ApgarP2", "¿Conversan entre ustedes los problemas que tienen en casa? :", kApgar, 1, 0, nullptr, 5},
    {K::Choice, "ApgarP3", "¿Las decisiones importantes se toman en conjunto en la casa? :", kApgar, 1, 0, nullptr, 5},
    {K::Choice, "ApgarP4", "¿Está satisfecho con el tiempo que su familia y usted pasan juntos? :", kApgar, 1, 0, nullptr, 5},
    {K::Choice, "ApgarP5", "¿Siente que su familia lo quiere? :", kApgar, 1, 0, nullptr, 5},
    {K::Number, "TotalApgarDF", "Total :", nullptr, 3, 60, nullptr, 0, true},
    {K::Text, "ResultadoApgaDF", "Resultado :", nullptr, 3, 0, nullptr, 0, true},
    {K::Memo, "ObservacApgar", "Observaciones :", nullptr, 3},

    {K::Page, "tsExamen", "5. Examen Físico"},
    {K::Group, "gbSignos", " Signos Vitales "},
    {K::Number, "Peso", "Peso (Kg) * :", nullptr, 6, 80},
    {K::Number, "FrecuenciaResp", "Frecuencia Respiratoria * :", nullptr, 6, 80},
    {K::Number, "FrecuenciaCard", "Frecuencia Cardiaca * :", nullptr, 6, 80},
    {K::Number, "Temperatura", "Temperatura * :", nullptr, 6, 80},
    {K::Number, "PresionArtS", "Presión Arterial Sístole :", nullptr, 6, 80},
    {K::Number, "PresionArtD", "Presión Arterial Diástole :", nullptr, 6, 80},
    {K::Number, "Talla", "Talla (cm) * :", nullptr, 6, 80},
    {K::Number, "IMC", "IMC (Kg/m2) :", nullptr, 6, 80, nullptr, 0, true},
    {K::Number, "cintura", "Cintura (cm) * :", nullptr, 6, 80},
    {K::Number, "Muneca", "Muñeca (cm) * :", nullptr, 6, 80},
    {K::Number, "Oximetría", "Oximetría :", nullptr, 6, 80},
    {K::Check, "SinSignos", "No Tomar Signos Vitales (Teleconsulta)", nullptr, 1},
    {K::Group, "gbSaludVisual", "Valoración de la salud visual"},
    {K::UpperText, "OD11", nullptr, nullptr, 3},
    {K::UpperText, "OI11", nullptr, nullptr, 3},
    {K::UpperText, "AO11", nullptr, nullptr, 3},
    {K::Choice, "ExaOftalmoscopicoEF", "Examen oftalmoscópico :", "Normal=N|Anormal=A", 3, 0, nullptr, 2},
    {K::Choice, "ValAgudezaVisualEF", "Agudeza visual :", "Con alteraciones=CA|Sin alteraciones=SA", 3, 0, nullptr, 2},
    {K::UpperText, "RutaEspecifSVIEF", "Derivar a ruta especifica :", nullptr, 3},
    {K::Memo, "ObservaSaludVis", "Observaciones :", nullptr, 3},
    {K::Choice, "FactRiesgSaludVis", "Factores de riesgo :", "Si=S|No=N", 3, 0, nullptr, 2},
    {K::List, "VisualEOd", "Ojo derecho :", kVisual, 1},
    {K::List, "VisualEOi", "Ojo izquierdo :", kVisual, 1},
    {K::List, "VisualEAo", "Ambos ojos :", kVisual, 1},
    {K::Group, "gbDesarrolloEscolar", "Valoración del desarrollo y rendimiento escolar"},
    {K::Memo, "MInstGoodenoughVDR", "Test de Goodenough :", nullptr, 3},
    {K::Memo, "MObservacionesVDR", "Observaciones :", nullptr, 3},
    {K::Check, "PreocupaPadDesarrVDR", "Preocupación de los padres, cuidadores sobre el desarrollo del niño", nullptr, 3},
    {K::Check, "PreocupaPadRendimVDR", "Preocupación de los padres, cuidadores sobre el rendimiento escolar del niño",
     nullptr, 3},
    {K::UpperText, "RutaEspecifVDREF", "Derivar a ruta especifica :", nullptr, 3},
    {K::Group, "gbSaludSexual", "Valoración de la salud sexual - Maduración sexual "},
    INFC_SINO_NOTE("HallazgosAnoGenitalEF", "Hallazgos en la región ano-genital :"),
    INFC_SINO_NOTE("HallazgosViolenciafEF", "Hallazgos de violencia física :"),
    INFC_SINO_NOTE("HallazgosVSexualEF", "Hallazgos de violencia sexual :"),
    INFC_SINO_NOTE("MutilacionFemEF", "Mutilación genital femenina :"),
    INFC_SINO_NOTE("EpispadiasEF", "Epispadias :"),
    INFC_SINO_NOTE("CriptorquidiaEF", "Criptorquidia :"),
    INFC_SINO_NOTE("VaricoceleEF", "Varicocele :"),
    INFC_SINO_NOTE("SinequiasVulvares", "Sinequias vulvares :"),
    INFC_SINO_NOTE("IntersexualidadEF", "Intersexualidad :"),
    INFC_SINO_NOTE("HipospadiasEF", "Hipospadias :"),
    {K::List, "EscalaTannerEF", "Escala de Tanner :", "I|II|III|IV|V", 3, 0, "N"},
    {K::Memo, "MObservacionesMASX", "Observaciones :", nullptr, 3},
    {K::Group, "gbExamen", "Examen físico"},
    {K::Group, "gbValNutricional", "Valoración del estado nutricional y seguimiento de los parámetros antropométricos"},
    {K::Number, "PesoValNutr", "Peso (Kg) :", nullptr, 3, 80, nullptr, 0, true},
    {K::Number, "IMCValNutr", "IMC :", nullptr, 3, 80, nullptr, 0, true},
    {K::Number, "TallaValNutr", "Talla (cm) :", nullptr, 3, 80, nullptr, 0, true},
    {K::Memo, "MobservacionesValNutr", "Observaciones :", nullptr, 3},
    {K::UpperText, "RutaEspecifVENEF", "Derivar a ruta especifica :", nullptr, 3},
    {K::Group, "gbSaludAuditiva", "Valoración de la salud auditiva y comunicativa"},
    INFC_NAS("InspVisualEF", "Inspección visual :"),
    INFC_NAS("OtoscopiaEF", "Otoscopia :"),
    INFC_NAS("FuncionVHDCEF", "Función de la voz, el habla y la comunicación :"),
    {K::Memo, "MObservSACEF", "Observaciones :", nullptr, 3},
    {K::UpperText, "RutaEspecifSAUEF", "Derivar a ruta especifica :", nullptr, 3},
    {K::Group, "gbSaludBucal", "Valoración de la salud bucal"},
    INFC_NAS("EstDentoMXFEF", "Estructura dento-maxilofacial :"),
    INFC_NAS("FuncionaSBucalEF", "Funcionalidad :"),
    {K::Memo, "MObservSBucalEF", "Observaciones :", nullptr, 3},
    // The mental health page control's two pages (built into "gbSaludMental").
    {K::Group, "gbSaludMental", "Valoración de la salud mental "},
    {K::Group, "gbSaludMentalEF", nullptr},
    {K::Memo, "ObsSaludMentalEF", "Observaciones :", nullptr, 3},
    INFC_SINO_NOTE("lesionSpaEF", "Lesiones por consumo de SPA :"),
    INFC_SINO_NOTE("RiesgoPsicosEF", "Riesgo psicosocial :"),
    INFC_SINO_NOTE("RiSaludMentalEF", "Riesgo en salud mental :"),
    {K::UpperText, "RutaEspecifSMEF", "Derivar a ruta especifica :", nullptr, 3},
    {K::Label, "lbInstrumentoRQC", nullptr, nullptr, 0, 0, nullptr, 0, true},
    {K::Group, "gbRQC", "Cuestionario de Síntomas para niños RQC"},
    INFC_SINO("RQC1", "1. ¿El lenguaje del niño es anormal en alguna forma?"),
    INFC_SINO("RQC2", "2. ¿El niño duerme mal?"),
    INFC_SINO("RQC3", "3. ¿Ha tenido el niño en algunas ocasiones convulsiones o caídas al suelo sin razón? "),
    INFC_SINO("RQC4", "4. ¿Sufre el niño de dolores frecuentes de cabeza?"),
    INFC_SINO("RQC5", "5. ¿El niño ha huido de la casa frecuentemente?"),
    INFC_SINO("RQC6", "6. ¿Ha robado cosas de la casa? "),
    INFC_SINO("RQC7", "7. ¿Se asusta  o se pone nervioso sin razón?"),
    INFC_SINO("RQC8", "8. ¿Parece como retardado o lento para aprender? "),
    INFC_SINO("RQC9", "9. ¿El niño casi nunca juega con otros niños?"),
    INFC_SINO("RQC10", "10. ¿El niño se orina o defeca en la ropa?"),

    {K::Page, "PAntropometricos", "6. Patrones antropométricos"},
};

const LayoutRow kPaginasResto[] = {
    {K::Page, "tsVale", "7. Instrumento VALE"},
    {K::Group, "gbVale", nullptr},
    {K::Group, "gbValeTotales", nullptr},
    {K::Number, "PuntComprension", "Comprensión (C) :", nullptr, 1, 60, nullptr, 0, true},
    {K::Number, "PuntExpresion", "Expresión (E) :", nullptr, 1, 60, nullptr, 0, true},
    {K::Number, "PuntInteraccion", "Interacción (I) :", nullptr, 1, 60, nullptr, 0, true},
    {K::Number, "PuntVestibular", "Vestibular (V) :", nullptr, 1, 60, nullptr, 0, true},
    {K::Number, "TotalValora", "Total :", nullptr, 1, 60, nullptr, 0, true},
    {K::UpperText, "Valevaloracion", nullptr, nullptr, 1},
    {K::UpperText, "ValorVale", nullptr, nullptr, 1},

    {K::Page, "PlanAccion", "8. Plan de Acción Consulta"},
    {K::Group, "gbTemasEducativos", " Temas educativos desarrollados "},
    {K::UpperText, "Autoestima", "Autoestima :", nullptr, 1},
    {K::UpperText, "PrevencionMaltrato", "Prevención del maltrato :", nullptr, 1},
    {K::UpperText, "PrevencionAccidentes", "Prevención de accidentes :", nullptr, 1},
    {K::UpperText, "AlcoholismoFarmaco", "Alcoholismo y farmacodependencia :", nullptr, 1},
    {K::UpperText, "PrevencionITS", "Prevención de ITS :", nullptr, 1},
    {K::UpperText, "AutoexamenMama", "Autoexamen de mama :", nullptr, 1},
    {K::UpperText, "AutoexamenTesticulos", "Autoexamen de testículos :", nullptr, 1},
    {K::Group, "gbIntervenciones", nullptr},
    {K::Memo, "Intervenciones", " Intervenciones a Realizar :", nullptr, 1},
    {K::Memo, "AnalisisRiesgo", "Analisis del Riesgo :", nullptr, 1},

    {K::Page, "PVacunas", "9. Vacunas y Multivitamínicos"},
    {K::Group, "gbSuministros", nullptr},
    {K::List, "SumSulfatoFerroso", "Sulfato ferroso :", kSUM, 2},
    {K::List, "SumVitaminaA", "Vitamina A :", kSUM, 2},
    {K::Memo, "VacunasPendientes", "Vacunas pendientes :", nullptr, 1},
    {K::Group, "gbVacunas", nullptr},

    {K::Page, "PLaboratorios", "10. Resultados Laboratorios"},
    {K::Group, "gbLaboratorio", nullptr},
    {K::Group, "gbConcepto", nullptr},
    {K::Memo, "ConceptoMedico", "Concepto Profesional :", nullptr, 1},
    {K::Memo, "ResultadoExamen", "Resultado :", nullptr, 1},

    {K::Page, "PControles", "11. Controles"},
    {K::Group, "Controles", nullptr},

    {K::Page, "POrdenamiento", "12. Ordenamiento"},
    {K::Group, "gbConsultasEducativas", "Consultas educativas"},
    {K::Choice, "ConsuEducatORD", nullptr,
     "Educación individual en salud=I|Educación grupal en salud=G|Educación en salud dirigida a la familia=F", 3, 0, nullptr,
     1},
};

// ... the physical activity ordered (shared rows) ...
const LayoutRow kPaginasServicios[] = {
    {K::Group, "gbServicioSocial", "Servicios sociales"},
    {K::Choice, "ServicioSocialORD", nullptr,
     "Adolescentes desescolarizados=AD|Apoyo alimentario=AA|Transferencias monetarias condicionadas=TM|"
     "Prevención y atención del trabajo infantil=PTI|Otro      (Cual)=OT",
     3, 0, nullptr, 1},
    {K::Memo, "ServicioSocOtrORD", "Cuál ? :", nullptr, 3, 0, nullptr, 0, true},

    {K::Page, "tsNutricional", "13. Vigilancia Nutricional"},
    {K::Group, "gbDesarrolloMotor", "Desarrollo Motor"},
    INFC_SINO("DesSentado", "Se sienta :"),
    INFC_SINO("DesCamina", "Camina :"),
    INFC_SINO("DesParado", "Se para con apoyo :"),
    INFC_SINO("DesParadoSolo", "Se para solo :"),
    INFC_SINO("DesGatea", "Gatea :"),
    INFC_SINO("DesCaminaSolo", "Camina solo :"),
    {K::Group, "gbAnemia", "Anemia"},
    {K::Choice, "AnemiaDetect", "Detección de anemia :", kSINO, 1, 0, nullptr, 2},
    INFC_SINO("PielReseca", "Piel reseca :"),
    INFC_SINO("Edema", "Edema :"),
    INFC_SINO("CambiosPigmenPiel", "Cambios de pigmentación de la piel :"),
    INFC_SINO("DelgadezVis", "Delgadez visible :"),
    INFC_SINO("LesionesCabello", "Lesiones del cabello :"),
    INFC_SINO("Desnutricion", "Desnutrición :"),
    {K::Number, "Hemoglobina", "Hemoglobina :", nullptr, 1, 80, nullptr, 0, true},
    {K::List, "NivelHemo", "Nivel de hemoglobina :", "Nivel Normal=1|Nivel Bajo=2|Nivel Alto=3|No Aplica=4", 1, 0, nullptr,
     0, true},
    {K::Date, "fechathemo", "Fecha toma de hemoglobina :", nullptr, 3, 0, nullptr, 0, true},
    {K::Group, "gbSuplementos", "Recibe suplementos alimenticios"},
    INFC_SINO("SupCalcio", "Calcio :"),
    {K::Date, "Fcalcio", "Fecha :", nullptr, 3},
    INFC_SINO("SupHierro", "Hierro :"),
    {K::Date, "Fhierro", "Fecha :", nullptr, 3},
    {K::Choice, "SupZinc", "Zinc :", kSINO, 2, 0, nullptr, 2},
    {K::Date, "Fzinc", "Fecha :", nullptr, 3},
    INFC_SINO("SupVitaminaA", "Vitamina A :"),
    {K::Date, "FvitaminaA", "Fecha :", nullptr, 3},
    INFC_SINO("SupOtro", "Otro :"),
    {K::Date, "Fotro", "Fecha :", nullptr, 3},
    {K::Choice, "SupNinguno", "Ningún suplemento :", kSINO, 3, 0, nullptr, 2, true},
    INFC_SINO("FTLC", "FTLC :"),
    INFC_SINO("FT75", "F-75 :"),
    INFC_SINO("OrdenaCompNutricional", "Ordena complemento nutricional :"),
    INFC_SINO("EducacionNutricional", "Educación nutricional :"),
    {K::List, "ProgCompl", "Programa de complementación :", CareRouteLayout::kProgramaComplementacion, 3, 0, "0"},
    {K::List, "ActividadFisicaI", "Intensidad de la actividad física :", "Ninguna=0|Ligera=1|Moderada=2|Pesada=3", 3},
};

// The disability group (CareRouteLayout::disabilityRows) stands here.

const LayoutRow kPaginasFinal[] = {
    {K::Group, "gbLactancia", "Lactancia"},
    {K::Choice, "Exclusiva", "Lactancia exclusiva :", kSINO, 3, 0, "NO", 2},
    {K::Number, "DiasExclusiva", "Días :", nullptr, 3, 80, nullptr, 0, true},
    {K::Choice, "Complementaria", "Lactancia complementaria :", kSINO, 3, 0, "NO", 2},
    {K::Number, "MesComplementaria", "Meses :", nullptr, 3, 80, nullptr, 0, true},
    {K::Group, "gbOtrosNutricion", nullptr},
    INFC_SINO("carneCYD", "Carné de crecimiento y desarrollo :"),
    INFC_SINO("Desparasitado", "Desparasitado :"),
    INFC_SINO("Prematuro", "Prematuro :"),
    {K::Number, "SemPrematuro", "Semanas :", nullptr, 3, 80, nullptr, 0, true},
    INFC_SINO("ActivaRuta", "Activa ruta :"),
    {K::List, "Remitea", "Remitir a :", "Médico General=MG|Pediatría=PE|Nutricionista=NU", 3, 0, nullptr, 0, true},

    {K::Page, "tsEscala", "14. Escala EAD-3"},
    {K::Group, "gbEscala", nullptr},
    {K::Group, "gbProceso", "+ Detalle del Proceso"},
    {K::Group, "gbResumen", "+ Resumen de la Escala"},
    {K::List, "NivelDMg", "MG - Estado del Desarrollo :", kNivelD, 3, 0, nullptr, 0, true},
    {K::List, "NivelDMF", "MF - Estado del Desarrollo :", kNivelD, 3, 0, nullptr, 0, true},
    {K::List, "NivelDAL", "AL - Estado del Desarrollo :", kNivelD, 3, 0, nullptr, 0, true},
    {K::List, "NivelDPS", "PS - Estado del Desarrollo :", kNivelD, 3, 0, nullptr, 0, true},

    {K::Page, "PDiagnostico", "17.  Diagnóstico "},
};

#undef INFC_NAS
#undef INFC_CB
#undef INFC_CHECK_NOTE
#undef INFC_SINO_NOTE
#undef INFC_SINO
#undef INFC_NOTE

const std::vector<LayoutRow>& registro()
{
    static const std::vector<LayoutRow> rows =
        joinRows({kPaginas, ChildhoodRecord::patternRows(GrowthRecord::Childhood), kPaginasResto,
                  CareRouteLayout::physicalActivityRows(), kPaginasServicios, CareRouteLayout::disabilityRows(),
                  kPaginasFinal, CareRouteLayout::diagnosisRows()});
    return rows;
}

// Answers whose note opens on "SI" or "NO" and is emptied while unanswered.
const char* const kNotasRespondidas[] = {
    "AcompañaComidaANT",  "ActivDesarrolloANT",  "AltersLenguajeANT",       "AptitudAprendizANT",   "AvanceCompromisosANT",
    "ConsumeAzucarANT",   "ConsumeSalANT",       "CriptorquidiaEF",         "EpispadiasEF",         "EscuchaBienANT",
    "ExposicionAbandonoANT", "ExposicionCastigoANT", "ExposicionViolenciaFisANT", "ExposicionVPsicoANT", "ExpresionAfectoANT",
    "HallazgosAnoGenitalEF", "HallazgosViolenciafEF", "HallazgosVSexualEF",  "HijoVeBienANT",        "HipospadiasEF",
    "IntersexualidadEF",  "MedidasPrevAccidentesANT", "MedidasSueñoSeguroANT", "MutilacionFemEF",   "ObservaPracticasCrianzaANT",
    "ProblHabitoComerANT", "ReconocimGustosANT", "RendimieEscolarANT",      "RutinaDormirANT",      "RutinasEstudioANT",
    "SinequiasVulvares",  "TrabajoInfantilANT",  "TranstornosConductaANT",  "VaricoceleEF",         "ViolenciaSexualANT",
    "lesionSpaEF",        "RiesgoPsicosEF",      "RiSaludMentalEF",
};
// Check boxes whose note opens while ticked and keeps its text when closed.
const char* const kNotasMarcadas[] = {
    "CancerUteroFam", "CancerSenoFam",      "CancerOvarioFam",       "CancerEstomagoFam",     "CancercervixFam",
    "CancerProstataFAM", "CancerColonFam",  "AntecMuerteHermFam",    "TrastornosMentalesFam", "AlgunTipoViolenciaFam",
    "RelacionesProgenitFam",
};

const std::vector<AnswerRule>& reglas()
{
    static const std::vector<AnswerRule> rows = [] {
        std::vector<AnswerRule> out;
        appendNoteRules(out, kNotasRespondidas, "SI|NO", true);
        // Its note is never emptied.
        out.push_back({"ExposicionNegligencia", "SI|NO", RuleEffect::Enable, "MExposicionNegligencia"});
        appendNoteRules(out, kNotasMarcadas, "SI", false);
        const AnswerRule fijas[] = {
            {"Acompañante", "O", RuleEffect::Enable, "txtCualAcompañante"},
            {"FrecuenciaBaño", "0", RuleEffect::Enable, "txtOtroFrecuenciaBaño"},
            // Every click empties the other frequency, whichever is chosen.
            {"ActividadFisicaORD", "O", RuleEffect::Enable, "ActividadFisOtrORD"},
            {"ActividadFisicaORD", "!\x01", RuleEffect::Clear, "ActividadFisOtrORD"},
            {"ServicioSocialORD", "OT", RuleEffect::Enable, "ServicioSocOtrORD"},
            {"ServicioSocialORD", "!OT", RuleEffect::Clear, "ServicioSocOtrORD"},
            {"ActivaRuta", "SI", RuleEffect::Enable, "Remitea"},
            {"ActivaRuta", "!SI", RuleEffect::Clear, "Remitea"},
            {"DisFisicaI", "SI", RuleEffect::Enable, "DiscpMot"},
            {"DisFisicaI", "!SI", RuleEffect::Clear, "DiscpMot"},
            {"Prematuro", "SI", RuleEffect::Enable, "SemPrematuro"},
            {"Prematuro", "!SI", RuleEffect::SetValue, "SemPrematuro", "0"},
            {"Complementaria", "SI", RuleEffect::Enable, "MesComplementaria"},
            {"Complementaria", "!SI", RuleEffect::SetValue, "MesComplementaria", "0"},
            {"Exclusiva", "SI", RuleEffect::Enable, "DiasExclusiva"},
            {"Exclusiva", "SI", RuleEffect::SetValue, "Complementaria", "NO"},
            {"Exclusiva", "!SI", RuleEffect::SetValue, "DiasExclusiva", "0"},
            {"AnemiaDetect", "SI", RuleEffect::Enable, "Hemoglobina,NivelHemo,fechathemo"},
            {"AnemiaDetect", "!SI", RuleEffect::SetValue, "Hemoglobina", "0"},
            {"AnemiaDetect", "!SI", RuleEffect::Clear, "NivelHemo"},
            {"DisSensorialI", "V", RuleEffect::Enable, "DiscpVis"},
            {"DisSensorialI", "!V", RuleEffect::Clear, "DiscpVis"},
            {"DisSensorialI", "A", RuleEffect::Enable, "DiscpAud"},
            {"DisSensorialI", "!A", RuleEffect::Clear, "DiscpAud"},
            // The questionnaire's link follows the group answered last.
            {"lesionSpaEF", "SI", RuleEffect::Enable, "lbInstrumentoRQC"},
            {"RiesgoPsicosEF", "SI", RuleEffect::Enable, "lbInstrumentoRQC"},
            {"RiSaludMentalEF", "SI", RuleEffect::Enable, "lbInstrumentoRQC"},
        };
        out.insert(out.end(), std::begin(fijas), std::end(fijas));
        return out;
    }();
    return rows;
}

const char* const kSuplementos[] = {"SupCalcio", "SupHierro", "SupZinc", "SupVitaminaA", "SupOtro"};

// Out of sight: kept with the record.
const char* const kOcultos[] = {"ecomapa", "FamilioGrama", "Valevaloracion", "ValorVale", "OD11", "OI11", "AO11",
                                "VisualEAo"};

// The pages whose scroll box moves by the bar's step plus 10 a wheel notch.
const char* const kRueda[] = {"AntecFamiliar", "AntecAnamnesis", "tsExamen", "PAntropometricos", "PlanAccion",
                              "POrdenamiento"};

// Rules that also run on a click of other controls.
const struct {
    const char* rule;
    const char* sources[7];
} kReglasAjenas[] = {
    {"IntersexualidadEF",
     {"ExaOftalmoscopicoEF", "ValAgudezaVisualEF", "InspVisualEF", "OtoscopiaEF", "FuncionVHDCEF", "EstDentoMXFEF",
      "FuncionaSBucalEF"}},
    {"CancerColonFam", {"PreocupaPadDesarrVDR", "PreocupaPadRendimVDR"}},
    {"RiSaludMentalEF", {"RQC1", "RQC2", "RQC3", "RQC4", "RQC5", "RQC6", "RQC7"}},
    {"RiSaludMentalEF", {"RQC8", "RQC9", "RQC10"}},
};

// The sex's own parts: the gynaecological history for girls, the testicular
// self-examination for boys.
const char* const kGinecologicos[] = {"EdadMenarquia", "Ciclos", "AlteracionesCiclos", "FormulaObstetrica", "IVE",
                                      "ObservacionesGinec"};

const ChildhoodVariant kInfancia{.rows = registro(),
                                 .hidden = kOcultos,
                                 .examGrid = true,
                                 .rules = reglas(),
                                 .supplements = kSuplementos,
                                 .familyApgar = true,
                                 .growth = {.olderCurves = true, .classifyFrom60 = true, .record = GrowthRecord::Childhood},
                                 .deworming = false,
                                 .childhoodScale = true,
                                 .counselling = nullptr,
                                 .restoreCompanion = false,
                                 .programmeDiagnosis = false,
                                 .labHost = "gbLaboratorio"};

CareEventSpec especificacion()
{
    CareEventSpec s = careRouteSpec(kTextos, careRouteReasonChecks());
    s.toolbar.append(QStringLiteral("|acGrafica"));
    s.openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                     careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                     careRows(QStringLiteral("Zonas"), QStringLiteral("tbFisico")),
                     careRows(QStringLiteral("Taner"), QStringLiteral("tbTaner")),
                     careTable(QStringLiteral("CamposForm"), QStringLiteral("tbCampos")),
                     careTable(QStringLiteral("PlanVacunas"), QStringLiteral("tbVacuna"), QStringLiteral("tbVacunaFld")),
                     careMergeRows(QStringLiteral("Vacunas"), QStringLiteral("tbVacuna"), QStringLiteral("VacunaId")),
                     careTable(QStringLiteral("HistoriaPyPCtl"), QStringLiteral("tbControl")),
                     careTable(QStringLiteral("ProgramaPyP"), QStringLiteral("tbPrograma")),
                     careTable(QStringLiteral("Generales"), QStringLiteral("tbPerinatal"), QStringLiteral("tbValeFld")),
                     careTable(QStringLiteral("Estructurales"), QStringLiteral("tbEstructural"), QStringLiteral("tbValeFld")),
                     careTable(QStringLiteral("Valoracion"), QStringLiteral("tbValoracion"), QStringLiteral("tbValeFld")),
                     careTable(QStringLiteral("Vestibular"), QStringLiteral("tbVestibular"), QStringLiteral("tbValeFld")),
                     careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                     careTable(QStringLiteral("Escala"), QStringLiteral("tbEscala"), QStringLiteral("tbEscalaFld")),
                     careTable(QStringLiteral("DetalleEAD"), QStringLiteral("tbDetEscala")),
                     careTable(QStringLiteral("PuntajePD"), QStringLiteral("tbPuntajePD")),
                     careCombo(QStringLiteral("CausaExt"), QStringLiteral("CausaExtConsulta"), QStringLiteral("CausaNombre"),
                               QStringLiteral("CausaCod")),
                     careCombo(QStringLiteral("Finalidad"), QStringLiteral("FinalidadConsulta"), QStringLiteral("ValorCar"),
                               QStringLiteral("Codigo")),
                     careServerTime(QStringLiteral("FechaSys")),
                     careTable(QStringLiteral("Laboratorio"), QStringLiteral("tbLaboratorio"), QStringLiteral("tbDetalleFld"))};
    s.loadMerges = {{QStringLiteral("Perinatal"), QStringLiteral("tbPerinatal"), QStringLiteral("Codigo")},
                    {QStringLiteral("Estructural"), QStringLiteral("tbEstructural"), QStringLiteral("Codigo")},
                    {QStringLiteral("Valoracion"), QStringLiteral("tbValoracion"), QStringLiteral("Codigo")},
                    {QStringLiteral("Vestibular"), QStringLiteral("tbVestibular"), QStringLiteral("Codigo")}};
    s.saveParams = careRecordSaveParams({careDataSet(QStringLiteral("Fisico"), QStringLiteral("tbFisico")),
                                         careDataSet(QStringLiteral("Taner"), QStringLiteral("tbTaner")),
                                         careDataSet(QStringLiteral("Laboratorio"), QStringLiteral("tbLaboratorio")),
                                         careDataSet(QStringLiteral("Vacunas"), QStringLiteral("tbVacuna")),
                                         careDataSet(QStringLiteral("Valoracion"), QStringLiteral("tbValoracion")),
                                         careDataSet(QStringLiteral("Vestibular"), QStringLiteral("tbVestibular")),
                                         careDataSet(QStringLiteral("Perinatal"), QStringLiteral("tbPerinatal")),
                                         careDataSet(QStringLiteral("Estructural"), QStringLiteral("tbEstructural")),
                                         careDataSet(QStringLiteral("Escala"), QStringLiteral("tbEscala"))});
    s.reportDataSets = {{QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")},
                        {QStringLiteral("Ingreso"), QStringLiteral("tbIngreso")},
                        {QStringLiteral("Novedad"), QStringLiteral("tbNovedad")},
                        {QStringLiteral("Atencion"), QStringLiteral("tbAtencion")},
                        {QStringLiteral("Fisico"), QStringLiteral("tbFisico")},
                        {QStringLiteral("Tanner"), QStringLiteral("tbTaner")},
                        {QStringLiteral("Detalle"), QStringLiteral("tbDetalle")},
                        {QStringLiteral("Laboratorio"), QStringLiteral("tbLaboratorio")},
                        {QStringLiteral("Vacunas"), QStringLiteral("tbVacuna")}};
    return s;
}

const CareEventSpec kSpec = especificacion();

QWidget* host(QWidget* form, const char* name) { return FormControls::control(form, FormControls::tableText(name)); }

// A label underlined while the mouse is over it.
class Subrayado : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Enter || e->type() == QEvent::Leave)
            if (auto* label = qobject_cast<QLabel*>(o)) {
                QFont f = label->font();
                f.setUnderline(e->type() == QEvent::Enter);
                label->setFont(f);
            }
        return false;
    }
};

} // namespace infc

TfrmCareRouteFormsInfc::TfrmCareRouteFormsInfc(QObject* AOwner)
    : TfrmCareRouteFormsPInf(infc::kSpec, infc::kMiembro, infc::kInfancia, AOwner)
{
    // The application's hints as this record shows them, for every form from now on.
    ApplicationHints::setColor(QColor(0x00, 0xFF, 0xFF));
    ApplicationHints::setPause(250);
    ApplicationHints::setHidePause(30000);

    buildControlsGrid(infc::host(this, "Controles"));
    ValoradoAntFam = AssessedSections::addMark(infc::host(this, "Familiares"), QStringLiteral("ValoradoAntFam"));
    ValoradoAntPer = AssessedSections::addMark(infc::host(this, "Personales"), QStringLiteral("ValoradoAntPer"));
    for (const char* page : infc::kRueda)
        scrollByWheel(infc::host(this, page), WheelStep::IncrementPlus10);

    // The Tanner table beside the stage, underlined under the mouse.
    QWidget* tanner = infc::host(this, "EscalaTannerEF");
    lbConsultaAmb = new QLabel(QStringLiteral("Ver"), tanner->parentWidget());
    lbConsultaAmb->setObjectName(QStringLiteral("lbConsultaAmb"));
    lbConsultaAmb->setStyleSheet(QStringLiteral("color: blue;"));
    lbConsultaAmb->installEventFilter(new infc::Subrayado(lbConsultaAmb));
    if (auto* form = qobject_cast<QFormLayout*>(tanner->parentWidget()->layout())) {
        int row = -1;
        QFormLayout::ItemRole role;
        form->getWidgetPosition(tanner, &row, &role);
        form->insertRow(row + 1, QString(), lbConsultaAmb);
    }

    buildMentalHealthPages();
    for (const auto& r : infc::kReglasAjenas)
        for (const char* name : r.sources)
            if (name)
                FormControls::onChange(infc::host(this, name), this, [this, rule = r.rule] {
                    if (!FRules->loading())
                        FRules->sourceChanged(infc::host(this, rule));
                });
}

TfrmCareRouteFormsInfc::~TfrmCareRouteFormsInfc() = default;

void TfrmCareRouteFormsInfc::buildMentalHealthPages()
{
    const ChildhoodRecord::QuestionnairePage paginas[] = {{"tsSaludMental", "Salud mental", "gbSaludMentalEF"},
                                                          {"tsRQC", "Cuestionario de Síntomas para niños RQC", "gbRQC"}};
    pcSaludMental = ChildhoodRecord::buildQuestionnairePages(this, "gbSaludMental", "pcSaludMental", paginas);
    lbInstrumentoRQC = qobject_cast<QLabel*>(infc::host(this, "lbInstrumentoRQC"));
}

ClinicalDataModule* TfrmCareRouteFormsInfc::createDataModule()
{
    ClinicalDataModule* dm = TfrmCareRouteFormsPInf::createDataModule();
    dm->addDataSets({{.name = QStringLiteral("tbTaner"),
                      .fields = ClinicalDataModule::tanerFields(),
                      .beforePost = &ClinicalDataModule::tanerBeforePost}});
    return dm;
}

void TfrmCareRouteFormsInfc::MostrarDatosForm()
{
    TfrmCareRouteFormsPInf::MostrarDatosForm();
    FEdadAA = ingresoText(QStringLiteral("EdadAA")).toInt();
    const QString sexo = ingresoText(QStringLiteral("SexoMF"));
    for (const char* name : infc::kGinecologicos)
        FormControls::enableWithLabel(infc::host(this, name), sexo == QLatin1String("F"));
    FormControls::enableWithLabel(infc::host(this, "AutoexamenTesticulos"), sexo == QLatin1String("M"));
    // The history is declared assessed only on a new first-time consultation.
    const bool primeraVez = FOperation == rcAdd && FTipoConsId == 1;
    ValoradoAntFam->setVisible(primeraVez);
    ValoradoAntPer->setVisible(primeraVez);
    lbConsultaAmb->setToolTip(ChildhoodRecord::tannerHint(sexo));
}

void TfrmCareRouteFormsInfc::ValidarDatosMiembro()
{
    TClientDataSet* ingreso = dmCareRoute()->tbIngreso;
    auto dia = [ingreso](const char* field) {
        TField* f = ingreso && ingreso->Active() && !ingreso->IsEmpty() ? ingreso->FindField(QString::fromLatin1(field)) : nullptr;
        return f && !f->IsNull() ? f->AsDateTime().date() : QDate();
    };
    SaveChecks(this, infc::kCaptura)
        .when("quince", FEdadAA > 14)
        .rule("familiares", [this] { return !AssessedSections::check(infc::host(this, "Familiares"), ValoradoAntFam); })
        .rule("personales", [this] { return !AssessedSections::check(infc::host(this, "Personales"), ValoradoAntPer); })
        .dateRange(dia("FechaNac"), dia("FechaEnt"))
        .run();
}
