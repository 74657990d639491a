#include "health/carerouteforms/frmCareRouteFormsAdolUnt.h"

#include "framework/formfoundation/dmBaseUnt.h"
#include "health/carerouteforms/CareRouteFormsForms.h"
#include "health/carerouteforms/common/CareRouteScreens.h"
#include "health/carerouteforms/common/ChildhoodRecord.h"
#include "health/carerouteforms/dmCareRouteFormsUnt.h"
#include "health/common/AgeMath.h"
#include "health/formengine/AssessedSections.h"
#include "health/formengine/ClinicalDataModule.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/SaveChecks.h"
#include "health/formengine/grids/ValeGrids.h"
#include "health/formengine/scales/CareRouteScales.h"
#include "health/formengine/scales/ScaleBinding.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/ApplicationHints.h"
#include "platform/widgets/PageControl.h"

#include <QCheckBox>
#include <QLabel>

#include <algorithm>

TfrmBase* newTfrmCareRouteFormsAdol(QObject* AOwner) { return new TfrmCareRouteFormsAdol(AOwner); }

namespace AdolescentRecord {

Waist waist(const QString& sexoMF, double cintura, double cadera)
{
    const double medida = cintura > 0 ? cintura : 0;
    return {.threshold = Anthropometry::waistThreshold(sexoMF),
            .abdominalObesity = medida > 0 && Anthropometry::abdominalObesity(medida, sexoMF),
            .icc = cadera > 0 && cintura > 0 ? Anthropometry::waistHipRatio(cintura, cadera) : 0};
}

} // namespace AdolescentRecord

// The record's tables, in a namespace of their own: the module builds as one unit.
namespace adol {

using K = LayoutKind;

constexpr const char* kSINO = "Si=SI|No=NO";
constexpr const char* kSN = "Si=S|No=N";
constexpr const char* kBRM = "Buena=B|Regular=R|Mala=M";
constexpr const char* kTiempo = "1 Semana=1S|1 Mes=1M|3 Meses=3M|6 Meses=6M|1 Año=1A";
constexpr const char* kFrecuencia = "Díario=D|Semanal=S|Mensual=M";
constexpr const char* kVisual = "No aplica=0|Menor o igual a 20/20 normal=3|Entre 20/25 y 20/40=4|"
                                "Mayor o igual de 20/50 hasta 1200 anormal=5|Cuenta dedos=6|Percepcion de bultos=7|"
                                "Proyecion y percepcion de luz=8|No percibe luz=9";

const CareRouteTexts kTextos{.className = "TfrmCareRouteFormsAdol",
                             .caption = "Atención al Adolescente",
                             .defaultFormId = 123,
                             .openMethod = "getParamsFormAdolc",
                             .loadMethod = "getNovedadDataAdolc",
                             .saveMethod = "guardarNovedadAdolc",
                             .reportCode = "PATIENTADMISSIONADOL",
                             .editLibrary = "CAREROUTEFORMS.BPL",
                             .lockNoun = "Atención al Adolescente",
                             .focusControl = "Ocupacion",
                             .autosave = true};

// The reason and the companion come before the measures.
const SaveCheck kPrimeros[] = {
    {SaveCheck::Required, "MotivoConsulta", "No se ha especificado el motivo de la Consulta"},
    {SaveCheck::Required, "Acompañante", "No se ha especificado el acompañante del menor"},
};

const CareRouteMember kMiembro{.ecoMapaTab = "16. EcoMapa",
                               .familioGramaTab = "17. FamilioGrama",
                               .measures = childhoodMeasures(),
                               .requiredAfter = {},
                               .fieldRules = true,
                               .firstVisitControl = "FechaPrimeraVezJoven",
                               .controlsOnLoad = true};

// After the measures: the blood pressure from 15 years, the patient and the family, the
// consultation's coding and the two assessed histories; the server's fields follow.
const SaveCheck kPersonales[] = {
    {.kind = SaveCheck::Rule, .control = "ProblemasPiel",
     .message = "No se ha indicado si se ha realizado la Valoración de los Antecedentes Patológicos Personales",
     .rule = "personales"},
};
const std::vector<SaveCheck> kCaptura =
    joinChecks({childhoodPressureChecks(), patientAndFamilyChecks(), careRouteCodingChecks(), kPersonales});

#define ADOL_SINO(name, caption) {K::Choice, name, caption, kSINO, 3, 0, nullptr, 2}
#define ADOL_CB(name, caption) {K::Check, name, caption, nullptr, 3}
#define ADOL_MEMO(name, caption) {K::Memo, name, caption, nullptr, 3}
#define ADOL_TEXT(name, caption) {K::UpperText, name, caption, nullptr, 3}
#define ADOL_OFF(kind, name, caption) {K::kind, name, caption, nullptr, 3, 0, nullptr, 0, true}
// A separator line between two groups: a panel of its own holding the label, no value.
#define ADOL_SEPARADOR(suffix) {K::Group, "gbSeparador" suffix, nullptr}, {K::Label, "lbSeparador" suffix, nullptr, nullptr, 0}

// Pages 1 to 6; the anthropometric page's groups follow.
const LayoutRow kPaginas[] = {
    {K::Page, "tsBasicos", "1. Datos Básicos"},
    {K::Memo, "MotivoConsulta", "Motivo de la Consulta * :", nullptr, 2},
    {K::Memo, "EnfermedadActual", "Enfermedad Actual :", nullptr, 2},
    {K::Date, "FechaPrimeraVezJoven", "Fecha consulta de primera vez :", nullptr, 3, 0, nullptr, 0, true},
    {K::Group, "gbPersonal", " Información Personal "},
    {K::Lookup, "Ocupacion", "Ocupación * :", nullptr, 3, 100},
    {K::Label, "NombreOcupacion", nullptr, nullptr, 0},
    {K::List, "PertenenciaEtnica", "Pertenencia Etnica * :", CareRouteLayout::kPertenenciaEtnica, 3},
    {K::List, "EstadoCivil", "Estado Civil :", "Soltero(a)=SO|Casado(a)=CA|Unión libre=UL|Separado(a)=SE|Viudo(a)=VI", 3},
    {K::List, "NivelSocioeconomico", "Nivel Socioeconómico :", CareRouteLayout::kNivelSocioeconomico, 3},
    ADOL_TEXT("Procedencia", "Procedencia :"),
    {K::List, "NivelEducativo", "Nivel Educativo * :", CareRouteLayout::kNivelEducativo, 3},
    {K::Choice, "AmbitoTerritorial", "Ámbito Territorial :", "Urbano=U|Rural=R|Rural disperso=D", 3, 0, nullptr, 3},
    ADOL_TEXT("Discapacidad", "Discapacidad :"),
    {K::Choice, "Desplazado", "Desplazado :", kSN, 3, 0, nullptr, 2},
    {K::Lookup, "Ciudad", "Ciudad :", nullptr, 3, 100},
    {K::Label, "lbNombreCiudad", nullptr, nullptr, 0},
    {K::UpperText, "Direccion", "Dirección :", nullptr, 1},
    {K::UpperText, "Telefono", "Teléfono :", nullptr, 1},
    {K::List, "Barrio", "Barrio :", nullptr, 3},
    {K::List, "GrupoSanguineo", "Grupo Sanguíneo :", CareRouteLayout::kGrupoSanguineo, 3},
    ADOL_SEPARADOR("Bas"),
    {K::Group, "gbAcompanante", "Acompañante"},
    {K::Choice, "Acompañante", "Acompañante * :", "Padre=P|Madre=M|Hermano=H|Tía(o)=T|Amigo=A|Otro  (Cual)=O", 1, 0,
     nullptr, 3},
    {K::UpperText, "CualAcompanante", "Cuál ? :", nullptr, 1, 0, nullptr, 0, true},
    {K::UpperText, "NombreAcompanante", "Nombre :", nullptr, 1},
    {K::UpperText, "DireccionAcompanante", "Dirección :", nullptr, 1},
    {K::UpperText, "TelefonoAcompanante", "Teléfono :", nullptr, 1},

    {K::Page, "AntecPersonal", "2. Antecedentes y Hábitos Personales"},
    {K::Group, "Personales", " Antecedentes Patológicos Personales "},
    ADOL_CB("ProblemasPiel", "Problemas de piel"),
    ADOL_CB("Convulsiones", "Convulsiones"),
    ADOL_CB("Auditivos", "Auditivos"),
    ADOL_CB("Oculares", "Oculares"),
    ADOL_CB("Respiratorios", "Respiratorios"),
    ADOL_CB("Intoxicaciones", "Intoxicaciones"),
    ADOL_CB("Cardiacos", "Cardiacos"),
    ADOL_CB("Circulatorios", "Circulatorios"),
    ADOL_CB("Hematologicos", "Hematológicos"),
    ADOL_CB("Alergicos", "Alérgicos"),
    ADOL_CB("Venereos", "Venéreos"),
    ADOL_CB("Quirurgicos", "Quirúrgicos"),
    ADOL_CB("CancerSeno", "Cáncer de seno"),
    ADOL_CB("CancerOvario", "Cáncer de ovario"),
    ADOL_CB("CancerUtero", "Cáncer de útero"),
    ADOL_CB("CancerCervix", "Cáncer de cérvix"),
    ADOL_CB("CancerProstata", "Cáncer de próstata"),
    ADOL_CB("CancerEstomago", "Cáncer de estómago"),
    ADOL_CB("CancerColor", "Cáncer de colon"),
    ADOL_MEMO("OtrosAntecedentesPer", "Otros :"),
    ADOL_TEXT("VacunaFiebreAm", "Vacuna fiebre amarilla :"),
    ADOL_TEXT("VacunaTD", "Vacuna TD :"),
    ADOL_TEXT("VacunaVPH", "Vacuna VPH :"),
    ADOL_SEPARADOR("2"),
    {K::Group, "gbHabitos", " Hábitos "},
    ADOL_SINO("Fuma", "Fuma :"),
    {K::Choice, "FumaFrecuencia", "Frecuencia :", kFrecuencia, 3, 0, nullptr, 3, true},
    ADOL_OFF(Number, "FumaNCigarros", "Nº de cigarrillos :"),
    ADOL_SINO("FueFumador", "Fue fumador :"),
    {K::Choice, "TiempoNoFuma", "Tiempo sin fumar :", kTiempo, 3, 0, nullptr, 5, true},
    ADOL_SINO("Bebe", "Bebe :"),
    {K::Choice, "BebeFrecuencia", "Frecuencia :", kFrecuencia, 3, 0, nullptr, 3, true},
    ADOL_OFF(Number, "BebeNCopas", "Nº de copas :"),
    ADOL_SINO("Bebio", "Bebió :"),
    {K::Choice, "TiempoNoBebe", "Tiempo sin beber :", kTiempo, 3, 0, nullptr, 5, true},
    {K::Choice, "PorcionesFrutas", "Porciones de frutas y verduras al día :", "5|4|3|2|1|0", 3, 0, nullptr, 6},
    {K::Choice, "FrecuenciaActFisica", "Frecuencia de actividad física :",
     "Diariamente=DM|3 veces por semana=3V|2 veces por semana=2V|1 vez por semana=1V|Ninguna=0V", 3, 0, nullptr, 5},
    {K::Group, "gbPracticas", " Prácticas y Hábitos Saludables "},
    ADOL_SINO("CheckGroup69", "Lavado de Manos :"),
    ADOL_SINO("CheckGroup66", "Lavado Área Perineal :"),
    ADOL_SINO("CheckGroup70", "Uso de Elementos para Fotoprotección :"),
    ADOL_SINO("CheckGroup71", "Actividad Física 300 Minutos a la Semana :"),
    {K::Number, "HorasJuego", "Horas de Juego :", nullptr, 3, 80},
    {K::Number, "HorasActFisica", "Horas de Actividad Física :", nullptr, 3, 80},
    {K::Number, "HorasSuenio", "Horas de Sueño :", nullptr, 3, 80},
    {K::Number, "cxCalcEdit8", "Horas Exposic. a TV :", nullptr, 3, 80},
    {K::Number, "HorasInternet", "Horas de Internet :", nullptr, 3, 80},
    {K::Number, "HorasVideoJuegos", "Horas de Video Juegos :", nullptr, 3, 80},
    ADOL_TEXT("cxTextEdit8", "Higiene Oral :"),
    ADOL_TEXT("cxTextEdit9", "Act. Tiempo Libre :"),
    ADOL_TEXT("cxTextEdit6", "Habito Intestinal :"),
    ADOL_TEXT("cxTextEdit7", "Hábito Urinario :"),
    {K::Group, "gbAlimenticios", " Consumo y Hábitos Alimenticios "},
    ADOL_SINO("Energia", "Energía :"),
    ADOL_SINO("Sodio", "Sodio :"),
    ADOL_SINO("Grasas", "Grasas :"),
    ADOL_SINO("Calcio", "Calcio :"),
    ADOL_SINO("Azucar", "Azúcar :"),
    ADOL_SINO("Fibra", "Fibra :"),
    ADOL_SINO("Hierro", "Hierro :"),
    ADOL_SINO("Vitaminas", "Vitaminas :"),
    ADOL_SINO("Calorias", "Calorías :"),
    ADOL_SINO("RealizaDieta", "Realiza dieta :"),
    {K::Number, "ComidasDia", "Comidas al día :", nullptr, 3, 80},
    ADOL_MEMO("Observaciones", "Observaciones :"),

    {K::Page, "AntecFamiliar", "3. Antecedentes Familiares"},
    {K::Group, "gbHistoriaFamiliar", " Historia Familiar "},
    ADOL_TEXT("NombresMadre", "Nombres de la madre :"),
    ADOL_TEXT("ApellidosMadre", "Apellidos de la madre :"),
    ADOL_TEXT("OcupacionMadre", "Ocupación de la madre :"),
    ADOL_TEXT("EstudioMadre", "Estudios de la madre :"),
    ADOL_TEXT("NombresPadre", "Nombres del padre :"),
    ADOL_TEXT("ApellidosPadre", "Apellidos del padre :"),
    ADOL_TEXT("OcupacionPadre", "Ocupación del padre :"),
    ADOL_TEXT("EstudioPadre", "Estudios del padre :"),
    ADOL_TEXT("AutoridadHogar", "Autoridad en el hogar :"),
    {K::Choice, "SituacionEconomica", "Situación Económica * :", "Dependencia Económica=DE|Responsabilidad Económica=RE", 3,
     0, nullptr, 2},
    {K::Choice, "RelacionFamiliar", "Relación Familiar * :", kBRM, 3, 0, nullptr, 3},
    {K::Choice, "ComunicacionFamiliar", "Comunicación Familiar * :", kBRM, 3, 0, nullptr, 3},
    {K::Group, "gbEnfermedadesFam", " Enfermedades "},
    ADOL_SINO("AFCardio", "Cardiovasculares :"),
    ADOL_SINO("AFDiabetes", "Diabetes :"),
    ADOL_SINO("AFObesidad", "Obesidad :"),
    ADOL_SINO("AFCancer", "Cáncer :"),
    ADOL_SINO("AFAsma", "Asma :"),
    ADOL_SINO("AFInsulina", "Insulinoresistencia :"),
    ADOL_SINO("AFRinitis", "Rinitis :"),
    ADOL_SINO("AFTuberculosis", "Tuberculosis :"),
    ADOL_SINO("AFAnemia", "Anemia :"),
    ADOL_SINO("AFDiscapacidad", "Discapacidad :"),
    ADOL_SINO("AFAccidentes", "Accidentes :"),
    ADOL_OFF(UpperText, "AFCualAccidente", "Cuál ? :"),
    ADOL_SINO("AFInfecto", "Infectocontagiosas :"),
    ADOL_OFF(UpperText, "AFCualInfecto", "Cuál ? :"),
    ADOL_TEXT("cxTextEdit3", "Otra Enfermedad :"),
    {K::Group, "gbToxicologicosFam", " Antecedentes Toxicológicos "},
    ADOL_SINO("AFTabaco", "Tabaco :"),
    ADOL_SINO("AFAlcohol", "Alcohol :"),
    ADOL_SINO("AFAgentesQ", "Agentes químicos :"),
    ADOL_SINO("AFIntoxicaciones", "Intoxicaciones :"),
    ADOL_SINO("AFSustPsico", "Sustancias psicoactivas :"),
    ADOL_SINO("ASEsteroides", "Esteroides :"),
    {K::Group, "Familiares", " Antecedentes Médicos Familiares "},
    ADOL_CB("ConvulsionesFam", "Convulsiones"),
    ADOL_CB("EnferMentalesFam", "Enfermedades mentales"),
    ADOL_CB("TrastornosMetabolicosFam", "Trastornos metabólicos"),
    ADOL_CB("HiperlipidemiasFam", "Hiperlipidemias"),
    ADOL_CB("InfartoMenor50Fam", "Infarto en menores de 50 años"),
    ADOL_CB("CancerSenoFam", "Cáncer de seno"),
    ADOL_CB("CancerOvarioFam", "Cáncer de ovario"),
    ADOL_CB("CancerUteroFam", "Cáncer de útero"),
    ADOL_CB("CancercervixFam", "Cáncer de cérvix"),
    ADOL_CB("CancerProstataFam", "Cáncer de próstata"),
    ADOL_CB("CancerEstomagoFam", "Cáncer de estómago"),
    ADOL_CB("CancerColonFam", "Cáncer de colon"),
    ADOL_MEMO("OtrosAntecedentesFam", "Otros :"),
    {K::Group, "gbPsicosocialesFam", " Antecedentes Psícosociales "},
    ADOL_SINO("AFVictimaViolencia", "Víctima de violencia :"),
    ADOL_SINO("AFVictimaMaltrato", "Víctima de maltrato :"),
    ADOL_SINO("AFSuicida", "Conducta suicida :"),
    ADOL_SINO("AFEsquizofrenia", "Esquizofrenia :"),
    ADOL_SINO("AFDepresion", "Depresión :"),
    ADOL_SINO("AFTransMental", "Trastornos mentales :"),
    ADOL_SINO("AFBipolar", "Bipolaridad :"),
    ADOL_SINO("AFMalaRelPadres", "Mala relación de los padres :"),
    ADOL_SINO("AFDivorsioPadres", "Divorcio de los padres :"),

    {K::Page, "AntecGineco", "4. Antecedendes Ginecológicos y Psicosociales"},
    {K::Group, "gbPsicosociales", " Antecedentes Psicosociales "},
    ADOL_SINO("VicViolencia", "Víctima de violencia :"),
    ADOL_SINO("VicMaltrato", "Víctima de maltrato :"),
    ADOL_SINO("ConducSuicida", "Conducta suicida :"),
    ADOL_SINO("Esquizofrenia", "Esquizofrenia :"),
    ADOL_SINO("Depresion", "Depresión :"),
    ADOL_SINO("TrastornosMen", "Trastornos mentales :"),
    ADOL_SINO("Bipolar", "Bipolaridad :"),
    ADOL_SINO("ConsumoAlcohol", "Consumo de alcohol :"),
    ADOL_SINO("SustPsico", "Sustancias psicoactivas :"),
    ADOL_SINO("MalaRelacPadres", "Mala relación con los padres :"),
    ADOL_SINO("DivorsioPadres", "Divorcio de los padres :"),
    ADOL_SINO("Riesgo", "Riesgo :"),
    ADOL_SINO("Repitencia", "Repitencia escolar :"),
    ADOL_SINO("BajoEscolar", "Bajo rendimiento escolar :"),
    ADOL_SINO("MalaConducta", "Mala conducta :"),
    ADOL_TEXT("Extraescolar", "Cuidado Extraescolar :"),
    {K::Group, "gbMujer", " Antecedendes Ginecológicos "},
    {K::Number, "Menarquia", "Menarquia :", nullptr, 3, 80},
    ADOL_TEXT("PatronCiclos", "Patrón de ciclos :"),
    {K::Date, "FUM", "F.U.M. :", nullptr, 3},
    ADOL_SINO("FumConfiable", "F.U.M. confiable :"),
    {K::Choice, "CicloM", "Ciclo :", "Regular=R|Irregular=I", 3, 0, nullptr, 2},
    ADOL_SINO("FlujoVaginal", "Flujo vaginal :"),
    ADOL_SINO("Citologia", "Citología :"),
    ADOL_OFF(Date, "FechaUltCito", "Fecha última citología :"),
    ADOL_SINO("Colposcopia", "Colposcopia :"),
    ADOL_SINO("Intergenesico", "Periodo intergenésico :"),
    ADOL_OFF(UpperText, "CualIntergenesico", "Cuál ? :"),
    ADOL_SINO("TratamInfert", "Tratamiento de infertilidad :"),
    ADOL_MEMO("AntecedenteGineco", "Observaciones :"),
    {K::Group, "gbDerechosGineco", "Derechos Sexuales y Reproductivos"},
    ADOL_TEXT("OrientaSexual", "Orientación sexual :"),
    ADOL_TEXT("IdentGenero", "Identidad de género :"),
    {K::Number, "InicioRelSexual", "Inicio de relaciones sexuales (edad) :", nullptr, 3, 80},
    {K::Number, "NumCompSexual", "Número de compañeros sexuales :", nullptr, 3, 80},
    ADOL_CB("DifRSExcitacion", "Dificultad en la excitación"),
    ADOL_CB("DifRSLubricacion", "Dificultad en la lubricación"),
    ADOL_CB("DifRSOrgasmo", "Dificultad en el orgasmo"),
    ADOL_CB("DifRSEreccion", "Dificultad en la erección"),
    ADOL_CB("DifRSEyacula", "Dificultad en la eyaculación"),
    ADOL_CB("DifRSDolor", "Dolor"),
    ADOL_CB("DifRSOtro", "Otra"),
    {K::List, "MetodoPlanUsado", "Método de planificación usado :",
     "Ninguno=N|Anticonceptivo oral=ACO|Dispositivo intrauterino=DIU|Inyectable mensual=IYM|Inyectable trimestral=IYT|"
     "Preservativo=PRE|Subdérmico=SUB|Esterilización=EST|Natural=NAT|Medicamentoso=MED",
     3, 0, "N"},
    ADOL_CB("TMSRDecAutonom", "Decisión autónoma"),
    ADOL_CB("TMSRMatPlan", "Maternidad planeada"),
    ADOL_CB("TMSRPatPlan", "Paternidad planeada"),
    ADOL_CB("TMSRIVE", "IVE"),
    ADOL_MEMO("TMSRObserva", "Observaciones :"),

    {K::Page, "AntecMedicos", "5. Antecedentes Médicos y anamnesis "},
    {K::Group, "gbMedicos", " Antecedentes Médicos "},
    ADOL_SINO("ConsUrgencia", "Consultas a urgencias :"),
    ADOL_OFF(Date, "FechaUrg", "Fecha :"),
    ADOL_OFF(Memo, "MotivoUrg", "Motivo :"),
    ADOL_SINO("Hospitalizaciones", "Hospitalizaciones :"),
    ADOL_OFF(Date, "FechaHosp", "Fecha :"),
    ADOL_OFF(Memo, "MotivoHosp", "Motivo :"),
    ADOL_SINO("Cirugias", "Cirugías :"),
    ADOL_OFF(Date, "FechaCirug", "Fecha :"),
    ADOL_OFF(Memo, "MotivoCirug", "Motivo :"),
    ADOL_SINO("ProblemasVisuales", "Problemas visuales :"),
    ADOL_SINO("ProblemasAudi", "Problemas auditivos :"),
    ADOL_SINO("cromosomopatia", "Cromosomopatía :"),
    ADOL_MEMO("SintomasRecurr", "Síntomas recurrentes :"),
    ADOL_MEMO("Vacunacion", "Vacunación :"),
    ADOL_MEMO("Alergias", "Alergias :"),
    ADOL_MEMO("PreocupaSalud", "Preocupaciones sobre su salud :"),
    ADOL_SEPARADOR("AntA"),
    {K::Group, "gbToxicologicos", " Antecedentes Toxicológicos "},
    ADOL_SINO("ConsTabaco", "Tabaco :"),
    ADOL_SINO("ConsAlcohol", "Alcohol :"),
    ADOL_SINO("ExpAgentesQ", "Agentes químicos :"),
    ADOL_SINO("AntTxIntoxicaciones", "Intoxicaciones :"),
    ADOL_SINO("SustPsicoactivas", "Sustancias psicoactivas :"),
    ADOL_SINO("Esteroides", "Esteroides :"),
    {K::Group, "gbEnfermedades", " Enfermedades "},
    ADOL_SINO("Cardiovasculares", "Cardiovasculares :"),
    ADOL_SINO("Diabetes", "Diabetes :"),
    ADOL_SINO("Obesidad", "Obesidad :"),
    ADOL_SINO("Cancer", "Cáncer :"),
    ADOL_SINO("Asma", "Asma :"),
    ADOL_SINO("Insulinoresistencia", "Insulinoresistencia :"),
    ADOL_SINO("Rinitis", "Rinitis :"),
    ADOL_SINO("Tuberculosis", "Tuberculosis :"),
    ADOL_SINO("Anemia", "Anemia :"),
    ADOL_SINO("EnfDiscapacidad", "Discapacidad :"),
    ADOL_TEXT("CualDiscapacidad", "Cuál ? :"),
    ADOL_SINO("Accidentes", "Accidentes :"),
    ADOL_OFF(UpperText, "CualAccidente", "Cuál ? :"),
    ADOL_SINO("Infectocontagiosas", "Infectocontagiosas :"),
    ADOL_OFF(UpperText, "CualInfectocontagiosas", "Cuál ? :"),
    ADOL_TEXT("OtraEnfermedad", "Otra enfermedad :"),

    {K::Page, "tsExamen", "6. Examen Físico"},
    {K::Group, "gbSignos", " Signos Vitales "},
    {K::Number, "Peso", "Peso (Kg) * :", nullptr, 6, 80},
    {K::Number, "Talla", "Talla (cm) * :", nullptr, 6, 80},
    {K::Number, "IMC", "IMC (Kg/m2) :", nullptr, 6, 80, nullptr, 0, true},
    {K::Number, "FrecuenciaCard", "Frecuencia Cardiaca * :", nullptr, 6, 80},
    {K::Number, "FrecuenciaResp", "Frecuencia Respiratoria * :", nullptr, 6, 80},
    {K::Number, "Temperatura", "Temperatura * :", nullptr, 6, 80},
    {K::Number, "PresionArtS", "Presión Arterial Sístole :", nullptr, 6, 80},
    {K::Number, "PresionArtD", "Presión Arterial Diástole :", nullptr, 6, 80},
    {K::Number, "Oximetría", "Oximetría :", nullptr, 6, 80},
    {K::Number, "cintura", "Cintura (cm) * :", nullptr, 6, 80},
    {K::Number, "cadera", "Cadera (cm) :", nullptr, 6, 80},
    {K::Number, "ICC", "Índice Cintura Cadera :", nullptr, 6, 80, nullptr, 0, true},
    {K::Number, "Muneca", "Muñeca (cm) * :", nullptr, 6, 80},
    {K::Check, "SinSignos", "No Tomar Signos Vitales (Teleconsulta)", nullptr, 1},
    {K::Group, "gbSaludAuditiva", " Valoración de la Salud Auditiva y Comunicativa "},
    ADOL_SINO("CheckGroup84", "Escucha Bien :"),
    ADOL_SINO("CheckGroup85", "Tiene o ha Tenido Algun Problema del Oido :"),
    ADOL_MEMO("cxMemo17", "Evaluación del Estado del Oido :"),
    {K::Group, "gbExamen", "Examen físico"},
    {K::Group, "gbValoracionEF", " Valoración "},
    ADOL_MEMO("valDesarrollo", "Desarrollo :"),
    ADOL_MEMO("Observa", "Observaciones :"),
    ADOL_MEMO("ExploAnoGenital", "Exploración ano-genital :"),
    ADOL_MEMO("ProyectoVida", "Proyecto de vida :"),
    ADOL_MEMO("ActitudPadres", "Actitud de los padres :"),
    ADOL_MEMO("EvComportamiento", "Evaluación del comportamiento :"),
    ADOL_MEMO("NivIndependencia", "Nivel de independencia :"),
    ADOL_MEMO("Autoeficacia", "Autoeficacia :"),
    ADOL_MEMO("ResuelveProblemas", "Resuelve problemas :"),
    ADOL_MEMO("NecesOtrPersona", "Necesidad de otra persona :"),
    {K::List, "EscalaTannerEF", "Escala de Tanner :", "I|II|III|IV|V", 3, 0, "N"},
    {K::Label, "lbEscTanner", nullptr, nullptr, 0},
    ADOL_SINO("GustoRefEspejo", "Le gusta su reflejo en el espejo :"),
    ADOL_OFF(Memo, "MGustoRefEspejo", nullptr),
    ADOL_SINO("AutoActitudinal", "Autonomía actitudinal :"),
    ADOL_OFF(Memo, "MAutoActitudinal", nullptr),
    ADOL_SINO("AutEmocional", "Autonomía emocional :"),
    ADOL_OFF(Memo, "MAutEmocional", nullptr),
    ADOL_SINO("AutFuncional", "Autonomía funcional :"),
    ADOL_OFF(Memo, "MAutFuncional", nullptr),
    ADOL_SINO("Criptorquidia", "Criptorquidia :"),
    ADOL_SINO("Varicocele", "Varicocele :"),
    ADOL_SINO("Hipospadia", "Hipospadia :"),
    ADOL_SINO("DiabetesMell", "Diabetes mellitus :"),
    ADOL_SINO("SeveraAsma", "Asma severa :"),
    ADOL_SINO("AcidosisRenal", "Acidosis renal :"),
    ADOL_SINO("InsufRenal", "Insuficiencia renal :"),
    ADOL_SINO("Fibrosis", "Fibrosis quística :"),
    ADOL_SINO("EnfCardiaca", "Enfermedad cardiaca :"),
    ADOL_SINO("SIDA", "VIH/SIDA :"),
    ADOL_SINO("Intersexualidad", "Intersexualidad :"),
    ADOL_SINO("MutilacionGenitalF", "Mutilación genital femenina :"),
    ADOL_SINO("MatrimInfantil", "Matrimonio infantil :"),
    {K::Group, "gbSaludVisual", "Valoración de la Salud Visual"},
    {K::Choice, "ExaOftalmoscopicoEF", "Examen oftalmoscópico :", "Normal=N|Anormal=A", 3, 0, nullptr, 2},
    {K::Choice, "ValAgudezaVisualEF", "Agudeza visual :", "Con alteraciones=CA|Sin alteraciones=SA", 3, 0, nullptr, 2},
    ADOL_TEXT("RutaEspecifSVIEF", "Derivar a ruta especifica :"),
    {K::Choice, "FactRiesgSaludVis", "Factores de riesgo :", kSN, 3, 0, nullptr, 2},
    ADOL_MEMO("ObservaSaludVis", "Observaciones :"),
    {K::List, "VisualEOd", "Ojo derecho :", kVisual, 1},
    {K::List, "VisualEOi", "Ojo izquierdo :", kVisual, 1},
    {K::List, "VisualEAo", "Ambos ojos :", kVisual, 1},
    ADOL_TEXT("OD11", nullptr),
    ADOL_TEXT("OI11", nullptr),
    ADOL_TEXT("AO11", nullptr),

    {K::Page, "PAntropometricos", "7. Patrones Antropométricos"},
};

// The waist's groups, between the index's and the height's.
const LayoutRow kCintura[] = {
    {K::Group, "gbCintura", "Circunferencia de la Cintura"},
    {K::Number, "CirCintEdit", "Cintura (cm) :", nullptr, 6, 80, nullptr, 0, true},
    {K::Label, "lbEdadICI", "Edad :"},
    {K::Label, "lbSexoICI", "Sexo :"},
    {K::Label, "LbCircCin", nullptr, nullptr, 0},
    {K::Flag, "CircCin", nullptr, nullptr, 1, 0, nullptr, 0, true},
    {K::Group, "gbClasCintura", "Clasificación Antropométrica"},
    {K::Flag, "ClasCircCin", "Obesidad Abdominal", nullptr, 1, 0, nullptr, 0, true},
};

const LayoutRow kPaginasResto[] = {
    {K::Page, "DinamicaFam", "8. Dinámica familiar y comunitaria"},
    // The family APGAR's group (CareRouteLayout::familyApgarRows) stands here.
};

const LayoutRow kSaludBucal[] = {
    {K::Page, "tsSaludBucal", "9. Valoración de la Salud Bucal, Física y Mental"},
    {K::Group, "gbSaludBucal", " Valoración "},
    ADOL_MEMO("SaludBucal", "Salud bucal :"),
    ADOL_SINO("Labios", "Labios :"),
    ADOL_SINO("Mejillas", "Mejillas :"),
    ADOL_SINO("Habla", "Habla :"),
    ADOL_SINO("Maxilar", "Maxilar :"),
    ADOL_SINO("Cara", "Cara :"),
    ADOL_SINO("Encima", "Encía :"),
    ADOL_SINO("Lengua", "Lengua :"),
    ADOL_SINO("Paladar", "Paladar :"),
    ADOL_SINO("Labial", "Frenillo labial :"),
    ADOL_SINO("AltDentales", "Alteraciones dentales :"),
    ADOL_SINO("Retromolar", "Zona retromolar :"),
    ADOL_SINO("Temporomandibular", "Articulación temporomandibular :"),
    ADOL_SINO("Faringe", "Faringe :"),
    ADOL_SINO("PisoBoca", "Piso de boca :"),
    ADOL_SINO("Deglucion", "Deglución :"),
    ADOL_SINO("Fonacion", "Fonación :"),
    ADOL_SINO("Masticacion", "Masticación :"),
    ADOL_SINO("Socializacion", "Socialización :"),
    ADOL_SINO("Mandibula", "Mandíbula :"),
    // The mental health page control's two pages (built into "gbSaludMental").
    {K::Group, "gbSaludMental", " Valoración "},
    {K::Group, "gbSaludMentalEF", nullptr},
    ADOL_SINO("ConsumeAlcohol", "Consume alcohol :"),
    ADOL_SINO("LesionFisica", "Lesión física :"),
    ADOL_SINO("LesionesAuto", "Lesiones autoinfligidas :"),
    ADOL_SINO("SPA", "Consumo de SPA :"),
    ADOL_SINO("ViolenciaPares", "Violencia entre pares :"),
    ADOL_SINO("RiesgoSaludMental", "Riesgo en salud mental :"),
    ADOL_MEMO("OtrosFisicos", "Otros :"),
    ADOL_MEMO("ValorSaludMental", "Valoración de la salud mental :"),
    {K::Label, "lbInstrumentoRQC", nullptr, nullptr, 0, 0, nullptr, 0, true},
    {K::Group, "gbRQC", "Cuestionario RQC"},
    ADOL_SINO("RQC1", "1. ¿El lenguaje del niño es anormal en alguna forma?"),
    ADOL_SINO("RQC2", "2. ¿El niño duerme mal?"),
    ADOL_SINO("RQC3", "3. ¿Ha tenido el niño en algunas ocasiones convulsiones o caídas al suelo sin razón? "),
    ADOL_SINO("RQC4", "4. ¿Sufre el niño de dolores frecuentes de cabeza?"),
    ADOL_SINO("RQC5", "5. ¿El niño ha huido de la casa frecuentemente?"),
    ADOL_SINO("RQC6", "6. ¿Ha robado cosas de la casa? "),
    ADOL_SINO("RQC7", "7. ¿Se asusta  o se pone nervioso sin razón?"),
    ADOL_SINO("RQC8", "8. ¿Parece como retardado o lento para aprender? "),
    ADOL_SINO("RQC9", "9. ¿El niño casi nunca juega con otros niños?"),
    ADOL_SINO("RQC10", "10. ¿El niño se orina o defeca en la ropa?"),
    {K::Group, "gbCrianza", " Prácticas de Crianza de los Cuidadores "},
    ADOL_SINO("CastigoCorporal", "Castigo corporal :"),
    ADOL_SINO("Abandono", "Abandono :"),
    ADOL_SINO("VolenciaPsico", "Violencia psicológica :"),
    ADOL_SINO("ViolenciaFis", "Violencia física :"),
    ADOL_SINO("ViolenciaSex", "Violencia sexual :"),
    ADOL_SINO("Negligencia", "Negligencia :"),
    ADOL_SINO("ActosViolentos", "Actos violentos :"),
    ADOL_MEMO("Observ", "Observaciones :"),

    {K::Page, "tsDerechos", "10. Derechos Sexuales y Reproductivos"},
    {K::Group, "gbDerechos", " Derechos Sexuales y Reproductivos "},
    ADOL_MEMO("SexualidadReprod", "Sexualidad y reproducción :"),
    ADOL_MEMO("ComponenteAfecto", "Componente afectivo :"),
    ADOL_MEMO("CompRelacional", "Componente relacional :"),
    ADOL_MEMO("ComponenteErotico", "Componente erótico :"),
    ADOL_MEMO("OrientacionSex", "Orientación sexual :"),
    ADOL_MEMO("IdentidadGenero", "Identidad de género :"),
    {K::Number, "IniRelSex", "Inicio de relaciones sexuales (edad) :", nullptr, 3, 80},
    {K::Number, "NCompSexuales", "Número de compañeros sexuales :", nullptr, 3, 80},
    ADOL_SINO("Preservativos", "Uso de preservativos :"),
    ADOL_TEXT("OtrosMetodos", "Otros métodos :"),
    {K::Group, "gbDificultades", " Dificultades Durante las Relaciones Sexuales "},
    ADOL_SINO("Exitacion", "Excitación :"),
    ADOL_SINO("Ereccion", "Erección :"),
    ADOL_SINO("Eyaculacion", "Eyaculación :"),
    ADOL_SINO("Lubricacion", "Lubricación :"),
    ADOL_SINO("Orgasmo", "Orgasmo :"),
    ADOL_SINO("Dolor", "Dolor :"),
    ADOL_SINO("IVE", "IVE :"),
    ADOL_SINO("MaterPlaneado", "Maternidad / paternidad planeada :"),
    ADOL_SINO("Sexismo", "Sexismo :"),
    ADOL_SINO("Homofobia", "Homofobia :"),
    ADOL_SINO("Transfobia", "Transfobia :"),
    {K::Group, "gbPuberal", " Desarrollo Puberal "},
    ADOL_SINO("CambioVoz", "Cambio de voz :"),
    ADOL_SINO("VelloPubico", "Vello púbico :"),
    ADOL_SINO("VelloAxilar", "Vello axilar :"),
    {K::Number, "EdadMenarquia", "Edad de la menarquia :", nullptr, 3, 80},
    {K::Number, "EdadEspermarquia", "Edad de la espermarquia :", nullptr, 3, 80},

    {K::Page, "tsVale", "11. Valoración VALE"},
    {K::Group, "gbVale", nullptr},
    {K::Group, "gbValeTotales", nullptr},
    {K::Number, "PuntComprension", "Comprensión (C) :", nullptr, 1, 60, nullptr, 0, true},
    {K::Number, "PuntExpresion", "Expresión (E) :", nullptr, 1, 60, nullptr, 0, true},
    {K::Number, "PuntInteraccion", "Interacción (I) :", nullptr, 1, 60, nullptr, 0, true},
    {K::Number, "PuntVestibular", "Vestibular (V) :", nullptr, 1, 60, nullptr, 0, true},
    {K::Number, "TotalValora", "Total :", nullptr, 1, 60, nullptr, 0, true},

    {K::Page, "PlanCuidado", "12. Plan de Cuidado"},
    {K::Group, "gbRutaPYMS", " Ruta PYMS "},
    ADOL_MEMO("RutaPYMS", "Ruta PYMS :"),
    ADOL_MEMO("ActPendientesRuta", "Actividades pendientes :"),
    {K::Date, "ProxConsulRuta", "Próxima consulta :", nullptr, 3},
    {K::Group, "gbActividadFisicaPLN", " Recomendaciones Actividad Física "},
    {K::Choice, "ActividadFisicaPLN", nullptr,
     "60   Minutos=60M|150 Minutos=150M|75   Minutos=75M|3 Días semana=3D|Otra frecuencia=O|"
     "Actividad física con restricción=RE|Contraindicada la actividad física=CI",
     3, 0, nullptr, 2},
    ADOL_OFF(Memo, "ActividadFisOtrPLN", "Cuál ? :"),
    {K::Group, "gbAlimentacionPLN", " Recomendaciones Alimentación Saludable "},
    ADOL_CB("cxCheckBox3", "Consumo de 5 porc. al dia entre frutas y verduras"),
    ADOL_CB("cxCheckBox4", "Consumo de agua en vez de bebidas gaseosas"),
    ADOL_CB("cxCheckBox5", "Disminuir consumo de sal"),
    {K::Group, "gbTiempoLibre", " Tiempo Libre "},
    ADOL_MEMO("cxMemo24", "Uso del Tiempo Libre :"),

    {K::Page, "PControles", "13. Controles"},
    {K::Group, "Controles", nullptr},

    {K::Page, "tsNutricional", "14. Vigilancia Nutricional"},
    {K::Group, "gbAnemia", "Anemia"},
    {K::Choice, "AnemiaDetect", "Detección de anemia :", kSINO, 1, 0, nullptr, 2},
    ADOL_OFF(Number, "Hemoglobina", "Hemoglobina :"),
    {K::List, "NivelHemo", "Nivel de hemoglobina :", "Nivel Normal=1|Nivel Bajo=2|Nivel Alto=3|No Aplica=4", 1, 0, nullptr,
     0, true},
    ADOL_SINO("PielReseca", "Piel reseca :"),
    ADOL_SINO("Edema", "Edema :"),
    ADOL_SINO("CambiosPigmenPiel", "Cambios de pigmentación de la piel :"),
    ADOL_SINO("DelgadezVis", "Delgadez visible :"),
    ADOL_SINO("LesionesCabello", "Lesiones del cabello :"),
    ADOL_SINO("Desnutricion", "Desnutrición :"),
    {K::Group, "gbSuplementos", "Recibe suplementos alimenticios"},
    ADOL_SINO("SupCalcio", "Calcio :"),
    ADOL_SINO("SupHierro", "Hierro :"),
    ADOL_SINO("SupZinc", "Zinc :"),
    ADOL_SINO("SupVitaminaA", "Vitamina A :"),
    ADOL_SINO("SupOtro", "Otro :"),
    {K::Choice, "SupNinguno", "Ningún suplemento :", kSINO, 3, 0, nullptr, 2, true},
    {K::Choice, "FTLC", "FTLC :", kSINO, 3, 0, "NO", 2, true},
    {K::Choice, "FT75", "F-75 :", kSINO, 3, 0, "NO", 2, true},
    ADOL_SINO("OrdenaCompNutricional", "Ordena complemento nutricional :"),
    ADOL_SINO("EducacionNutricional", "Educación nutricional :"),
    {K::List, "ProgCompl", "Programa de complementación :", CareRouteLayout::kProgramaComplementacion, 3, 0, "0"},
    {K::List, "ActividadFisicaI", "Intensidad de la actividad física :", "Ninguna=0|Ligera=1|Moderada=2|Pesada=3", 3},
};

// The disability group (CareRouteLayout::disabilityRows) stands here.

const LayoutRow kPaginasFinal[] = {
    {K::Group, "gbLactancia", "Lactancia"},
    {K::Choice, "Exclusiva", "Lactancia exclusiva :", kSINO, 3, 0, "NO", 2},
    ADOL_OFF(Number, "DiasExclusiva", "Días :"),
    {K::Choice, "Complementaria", "Lactancia complementaria :", kSINO, 3, 0, "NO", 2},
    ADOL_OFF(Number, "MesComplementaria", "Meses :"),
    ADOL_SEPARADOR("Vigilencia"),
    {K::Group, "gbOtrosNutricion", nullptr},
    ADOL_SINO("carneCYD", "Carné de crecimiento y desarrollo :"),
    ADOL_SINO("Desparasitado", "Desparasitado :"),
    ADOL_SINO("Prematuro", "Prematuro :"),
    ADOL_OFF(Number, "SemPrematuro", "Semanas :"),
    ADOL_SINO("ActivaRuta", "Activa ruta :"),
    {K::List, "Remitea", "Remitir a :", "Médico General=MG|Pediatría=PE|Nutricionista=NU", 3, 0, nullptr, 0, true},

    {K::Page, "PLaboratorios", "15. Resultados Laboratorios"},
    {K::Group, "gbLaboratorio", nullptr},
    {K::Group, "gbConcepto", nullptr},
    {K::Memo, "ConceptoMedico", "Concepto Profesional :", nullptr, 1},
    {K::Memo, "ResultadoExamen", "Resultado :", nullptr, 1},

    {K::Page, "PDiagnostico", "18.  Diagnóstico "},
};

const LayoutRow kManejo[] = {
    {K::Memo, "ManejoConducta", "Manejo y Conducta :", nullptr, 2},
};

#undef ADOL_SEPARADOR
#undef ADOL_OFF
#undef ADOL_TEXT
#undef ADOL_MEMO
#undef ADOL_CB
#undef ADOL_SINO

const std::vector<LayoutRow>& registro()
{
    static const std::vector<LayoutRow> rows = [] {
        const std::vector<LayoutRow>& patrones = ChildhoodRecord::patternRows(GrowthRecord::Adolescent);
        auto talla = std::find_if(patrones.begin(), patrones.end(),
                                  [](const LayoutRow& r) { return qstrcmp(r.name, "gbTallaTE") == 0; });
        const std::span<const LayoutRow> imc(patrones.data(), size_t(talla - patrones.begin()));
        const std::span<const LayoutRow> resto(patrones.data() + imc.size(), patrones.size() - imc.size());
        return joinRows({kPaginas, imc, kCintura, resto, kPaginasResto, CareRouteLayout::familyApgarRows(), kSaludBucal,
                         CareRouteLayout::disabilityRows(), kPaginasFinal, CareRouteLayout::diagnosisRows(), kManejo});
    }();
    return rows;
}

// The notes each autonomy answer opens, emptied while unanswered.
const char* const kNotasRespondidas[] = {"GustoRefEspejo", "AutoActitudinal", "AutEmocional", "AutFuncional"};

const std::vector<AnswerRule>& reglas()
{
    static const std::vector<AnswerRule> rows = [] {
        std::vector<AnswerRule> out;
        appendNoteRules(out, kNotasRespondidas, "SI|NO", true);
        const AnswerRule fijas[] = {
            {"Acompañante", "O", RuleEffect::Enable, "CualAcompanante"},
            {"Acompañante", "!O", RuleEffect::Clear, "CualAcompanante"},
            // The details of these answers keep what was typed while they are closed.
            {"Fuma", "SI", RuleEffect::Enable, "FumaFrecuencia,FumaNCigarros"},
            {"FueFumador", "SI", RuleEffect::Enable, "TiempoNoFuma"},
            {"Bebe", "SI", RuleEffect::Enable, "BebeFrecuencia,BebeNCopas"},
            {"Bebio", "SI", RuleEffect::Enable, "TiempoNoBebe"},
            {"AFAccidentes", "SI", RuleEffect::Enable, "AFCualAccidente"},
            {"AFInfecto", "SI", RuleEffect::Enable, "AFCualInfecto"},
            {"Citologia", "SI", RuleEffect::Enable, "FechaUltCito"},
            {"Intergenesico", "SI", RuleEffect::Enable, "CualIntergenesico"},
            {"ConsUrgencia", "SI", RuleEffect::Enable, "FechaUrg,MotivoUrg"},
            {"Hospitalizaciones", "SI", RuleEffect::Enable, "FechaHosp,MotivoHosp"},
            {"Cirugias", "SI", RuleEffect::Enable, "FechaCirug,MotivoCirug"},
            {"Accidentes", "SI", RuleEffect::Enable, "CualAccidente"},
            {"Infectocontagiosas", "SI", RuleEffect::Enable, "CualInfectocontagiosas"},
            // Every click empties the other frequency, whichever is chosen.
            {"ActividadFisicaPLN", "O", RuleEffect::Enable, "ActividadFisOtrPLN"},
            {"ActividadFisicaPLN", "!\x01", RuleEffect::Clear, "ActividadFisOtrPLN"},
            {"AnemiaDetect", "SI", RuleEffect::Enable, "Hemoglobina,NivelHemo"},
            {"AnemiaDetect", "!SI", RuleEffect::Clear, "Hemoglobina,NivelHemo"},
            {"DisSensorialI", "V", RuleEffect::Enable, "DiscpVis"},
            {"DisSensorialI", "!V", RuleEffect::Clear, "DiscpVis"},
            {"DisSensorialI", "A", RuleEffect::Enable, "DiscpAud"},
            {"DisSensorialI", "!A", RuleEffect::Clear, "DiscpAud"},
            {"DisFisicaI", "SI", RuleEffect::Enable, "DiscpMot"},
            {"DisFisicaI", "!SI", RuleEffect::Clear, "DiscpMot"},
            {"Exclusiva", "SI", RuleEffect::Enable, "DiasExclusiva"},
            {"Exclusiva", "SI", RuleEffect::SetValue, "Complementaria", "NO"},
            {"Exclusiva", "!SI", RuleEffect::Clear, "DiasExclusiva"},
            {"Complementaria", "SI", RuleEffect::Enable, "MesComplementaria"},
            {"Complementaria", "!SI", RuleEffect::Clear, "MesComplementaria"},
            {"Prematuro", "SI", RuleEffect::Enable, "SemPrematuro"},
            {"Prematuro", "!SI", RuleEffect::Clear, "SemPrematuro"},
            {"ActivaRuta", "SI", RuleEffect::Enable, "Remitea"},
            {"ActivaRuta", "!SI", RuleEffect::Clear, "Remitea"},
            // The questionnaire's link follows the answer changed last.
            {"ConsumeAlcohol", "SI", RuleEffect::Enable, "lbInstrumentoRQC"},
            {"LesionFisica", "SI", RuleEffect::Enable, "lbInstrumentoRQC"},
            {"LesionesAuto", "SI", RuleEffect::Enable, "lbInstrumentoRQC"},
            {"SPA", "SI", RuleEffect::Enable, "lbInstrumentoRQC"},
            {"RiesgoSaludMental", "SI", RuleEffect::Enable, "lbInstrumentoRQC"},
        };
        out.insert(out.end(), std::begin(fijas), std::end(fijas));
        return out;
    }();
    return rows;
}

const char* const kSuplementos[] = {"SupCalcio", "SupHierro", "SupZinc", "SupVitaminaA", "SupOtro"};

// The separators between the groups of the basic data, the personal history, the
// medical history and the nutritional surveillance.
const char* const kSeparadores[] = {"lbSeparadorBas", "lbSeparador2", "lbSeparadorAntA", "lbSeparadorVigilencia"};

// Out of sight: kept with the record.
const char* const kOcultos[] = {"ecomapa", "FamilioGrama", "OD11", "OI11", "AO11", "VisualEAo"};

// The pages whose scroll box moves by the bar's step plus 10 a wheel notch (the first
// page's by the wheel's delta over 10).
const char* const kRueda[] = {"AntecPersonal", "AntecFamiliar", "AntecGineco", "AntecMedicos", "tsExamen",
                              "PAntropometricos", "tsSaludBucal", "tsDerechos", "tsVale", "PlanCuidado", "tsNutricional"};

// Values that work the index out again as they change.
const char* const kCalculaImc[] = {"TotalApgarDF", "ComidasDia", "HorasJuego", "HorasActFisica", "HorasSuenio",
                                   "cxCalcEdit8", "HorasInternet", "HorasVideoJuegos"};

// The sex's own parts: the gynaecological history for girls; the spermarche, the voice
// and the prostate for boys.
const char* const kMujer[] = {"gbMujer", "Menarquia", "EdadMenarquia", "FUM", "CicloM", "PatronCiclos", "FumConfiable",
                              "Citologia", "Intergenesico", "FlujoVaginal", "Colposcopia", "TratamInfert",
                              "AntecedenteGineco", "CancerUtero"};
const char* const kHombre[] = {"EdadEspermarquia", "CambioVoz", "CancerProstata"};

CareEventSpec especificacion()
{
    // The frame's calls with the Tanner rows (saved after the zones), the programme's
    // controls and the VALE lists.
    CareEventSpec s = careRouteSpec(kTextos, kPrimeros);
    s.toolbar.append(QStringLiteral("|acGrafica"));
    s.openResults.append(careRows(QStringLiteral("Taner"), QStringLiteral("tbTaner")));
    s.openResults.append(careTable(QStringLiteral("HistoriaPyPCtl"), QStringLiteral("tbControl")));
    QList<CareParam> guardar = s.saveParams.list();
    const auto fisico = std::find_if(guardar.begin(), guardar.end(),
                                     [](const CareParam& p) { return p.paramName() == QLatin1String("Fisico"); });
    guardar.insert(fisico == guardar.end() ? guardar.end() : fisico + 1,
                   careDataSet(QStringLiteral("Taner"), QStringLiteral("tbTaner")));
    s.saveParams = guardar;
    ChildhoodVale::addToSpec(s);
    s.reportDataSets = {{QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")},
                        {QStringLiteral("Ingreso"), QStringLiteral("tbIngreso")},
                        {QStringLiteral("Novedad"), QStringLiteral("tbNovedad")},
                        {QStringLiteral("Atencion"), QStringLiteral("tbAtencion")},
                        {QStringLiteral("Tanner"), QStringLiteral("tbTaner")},
                        {QStringLiteral("Detalle"), QStringLiteral("tbDetalle")},
                        {QStringLiteral("Laboratorio"), QStringLiteral("tbLaboratorio")}};
    return s;
}

const CareEventSpec kSpec = especificacion();

QWidget* host(QWidget* form, const char* name) { return FormControls::control(form, FormControls::tableText(name)); }

double number(QWidget* form, const char* name)
{
    double v = 0;
    FormControls::numberValue(host(form, name), v);
    return v;
}

} // namespace adol

TfrmCareRouteFormsAdol::TfrmCareRouteFormsAdol(QObject* AOwner) : CareRouteRecordForm(adol::kSpec, adol::kMiembro, AOwner)
{
    // The application's hints as this record shows them, for every form from now on.
    ApplicationHints::setColor(QColor(0x00, 0xFF, 0xFF));
    ApplicationHints::setPause(250);
    ApplicationHints::setHidePause(30000);

    buildPages(RecordLayout(adol::registro()));
    for (const char* name : adol::kOcultos) {
        QWidget* w = adol::host(this, name);
        w->hide();
        if (QLabel* label = FormControls::labelOf(w))
            label->hide();
    }
    for (const char* name : adol::kSeparadores)
        if (auto* separador = qobject_cast<QLabel*>(adol::host(this, name))) {
            separador->setFrameShape(QFrame::HLine);
            separador->setText(QString());
        }
    buildGrids(adol::host(this, "gbExamen"), adol::host(this, "gbLaboratorio"));
    buildControlsGrid(adol::host(this, "Controles"));
    ValoradoAntFam = AssessedSections::addMark(adol::host(this, "Familiares"), QStringLiteral("ValoradoAntFam"));
    ValoradoAntPer = AssessedSections::addMark(adol::host(this, "Personales"), QStringLiteral("ValoradoAntPer"));
    scrollByWheel(adol::host(this, "tsBasicos"), WheelStep::DeltaOver10);
    for (const char* page : adol::kRueda)
        scrollByWheel(adol::host(this, page), WheelStep::IncrementPlus10);
    // Breastfeeding is not asked of an adolescent: its answers stay "NO".
    adol::host(this, "gbLactancia")->setEnabled(false);

    lbEscTanner = qobject_cast<QLabel*>(adol::host(this, "lbEscTanner"));
    lbEscTanner->setText(QStringLiteral("Ver"));
    lbEscTanner->setStyleSheet(QStringLiteral("color: blue;"));

    const ChildhoodRecord::QuestionnairePage paginas[] = {{"tsSaludMental", "Salud Mental", "gbSaludMentalEF"},
                                                          {"TestRQC", "TestRQC", "gbRQC"}};
    pcSaludMental = ChildhoodRecord::buildQuestionnairePages(this, "gbSaludMental", "pcSaludMental", paginas);
    lbInstrumentoRQC = qobject_cast<QLabel*>(adol::host(this, "lbInstrumentoRQC"));

    FValePage = new ChildhoodVale(this, adol::host(this, "gbVale"));
    tvVale = FValePage->grids;
    FVale = FValePage->vale;

    FGrowth = new ChildhoodGrowth(this, {.olderCurves = true, .classifyFrom60 = true, .record = GrowthRecord::Adolescent});
    for (const char* name : adol::kCalculaImc)
        FormControls::onChange(adol::host(this, name), this, [this] {
            if (typingOpen())
                FGrowth->PesoPropertiesEditValueChanged();
        });
    for (const char* name : {"cintura", "cadera"})
        FormControls::onChange(adol::host(this, name), this, [this] {
            if (typingOpen())
                cinturaPropertiesEditValueChanged();
        });
    acGrafica = addAction(QStringLiteral("acGrafica"), QStringLiteral("Graficas "), QStringLiteral("graph"));
    acGrafica->setExecuteHandler([this](Action&) { FGrowth->acGraficaExecute(); });

    for (const char* name : adol::kSuplementos)
        FormControls::onChange(adol::host(this, name), this, [this] {
            if (!FRules->loading())
                FormControls::setValue(adol::host(this, "SupNinguno"), ChildhoodRecord::noneFlag(this, adol::kSuplementos));
        });
    FApgar = new ScaleBinding(
        this, {"ApgarP1", "ApgarP2", "ApgarP3", "ApgarP4", "ApgarP5"},
        [](const QStringList& v) { return FamilyApgar::score(v); }, {.score = "TotalApgarDF", .label = "ResultadoApgaDF"});
    FRules = new AnswerRules(this, adol::reglas());
}

TfrmCareRouteFormsAdol::~TfrmCareRouteFormsAdol() = default;

std::vector<LoadHold> TfrmCareRouteFormsAdol::holdAnswers()
{
    std::vector<LoadHold> holds;
    holds.push_back(FRules->holdForLoad());
    holds.push_back(FApgar->holdForLoad());
    return holds;
}

ClinicalDataModule* TfrmCareRouteFormsAdol::createDataModule()
{
    ClinicalDataModule* dm = CareRouteRecordForm::createDataModule();
    QList<TFieldDef> grafica = ClinicalDataModule::datoGrfFields();
    grafica.append({QStringLiteral("PuntoAct"), ftString, 2});
    dm->addDataSets({{.name = QStringLiteral("tbTaner"),
                      .fields = ClinicalDataModule::tanerFields(),
                      .beforePost = &ClinicalDataModule::tanerBeforePost},
                     {.name = QStringLiteral("tbDatoGrf"), .fields = grafica}});
    // The lists' new rows take their item's number as their code.
    ChildhoodVale::addDataSets(*dm, true);
    return dm;
}

void TfrmCareRouteFormsAdol::afterOpeningCall()
{
    CareRouteRecordForm::afterOpeningCall();
    if (dmData())
        dmData()->AddAppStyle(QStringLiteral("EstiloEdad"), QColor(209, 240, 255), QColor());
    FValePage->bind();
}

void TfrmCareRouteFormsAdol::MostrarDatosForm()
{
    CareRouteRecordForm::MostrarDatosForm();
    FEdadAA = ingresoText(QStringLiteral("EdadAA")).toInt();
    ASexoMF = ingresoText(QStringLiteral("SexoMF"));
    const QDateTime nacimiento = ingresoDate(QStringLiteral("FechaNac"));
    const QDateTime entrada = ingresoDate(QStringLiteral("FechaEnt"));
    EdadCR = nacimiento.isValid() && entrada.isValid() && nacimiento <= entrada ? AgeMath::monthsBetween(nacimiento, entrada) : 0;
    const int meses = int(EdadCR);

    for (const char* name : adol::kMujer)
        FormControls::enableWithLabel(adol::host(this, name), ASexoMF == QLatin1String("F"));
    for (const char* name : adol::kHombre)
        FormControls::enableWithLabel(adol::host(this, name), ASexoMF == QLatin1String("M"));

    const QString sexoCalc = ingresoText(QStringLiteral("SexoCalc"));
    FGrowth->setPatient(meses, ASexoMF, ingresoText(QStringLiteral("Edad")), sexoCalc);
    FormControls::setValue(adol::host(this, "lbEdadICI"), QString::number(meses) + QStringLiteral(" Meses"));
    FormControls::setValue(adol::host(this, "lbSexoICI"), sexoCalc);
    const QString umbral = AdolescentRecord::waist(ASexoMF, 0, 0).threshold;
    FormControls::setValue(adol::host(this, "LbCircCin"), umbral);
    if (auto* circ = qobject_cast<QCheckBox*>(adol::host(this, "CircCin")))
        circ->setText(umbral);

    EdadVal = ValeCount::ageBand(meses);
    FVale->setAgeBand(EdadVal);

    // The histories are declared assessed only on a new first-time consultation.
    const bool primeraVez = FOperation == rcAdd && FTipoConsId == 1;
    ValoradoAntFam->setVisible(primeraVez);
    ValoradoAntPer->setVisible(primeraVez);
    lbEscTanner->setToolTip(ChildhoodRecord::tannerHint(ASexoMF));
}

void TfrmCareRouteFormsAdol::CargarDatosForm()
{
    CareRouteRecordForm::CargarDatosForm();
    FValePage->restoreCounters();
}

void TfrmCareRouteFormsAdol::cinturaPropertiesEditValueChanged()
{
    const AdolescentRecord::Waist w =
        AdolescentRecord::waist(ASexoMF, adol::number(this, "cintura"), adol::number(this, "cadera"));
    FormControls::setValue(adol::host(this, "LbCircCin"), w.threshold);
    // The classification's copy of the waist: none once the waist is taken back.
    const double cintura = adol::number(this, "cintura");
    FormControls::setValue(adol::host(this, "CirCintEdit"), cintura > 0 ? cintura : 0.0);
    const QString marca = w.abdominalObesity ? QStringLiteral("S") : QStringLiteral("N");
    FormControls::setValue(adol::host(this, "CircCin"), marca);
    FormControls::setValue(adol::host(this, "ClasCircCin"), marca);
    FormControls::setValue(adol::host(this, "ICC"), w.icc);
}

void TfrmCareRouteFormsAdol::ValidarDatosMiembro()
{
    SaveChecks(this, adol::kCaptura)
        .when("quince", FEdadAA > 14)
        .rule("familiares", [this] { return !AssessedSections::check(adol::host(this, "Familiares"), ValoradoAntFam); })
        .rule("personales", [this] { return !AssessedSections::check(adol::host(this, "Personales"), ValoradoAntPer); })
        .run();
}
