#include "health/carerouteforms/frmCareRouteFormsAJvnUnt.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "health/carerouteforms/CareRouteFormsForms.h"
#include "health/carerouteforms/common/CareRouteScreens.h"
#include "health/carerouteforms/common/ChildhoodRecord.h"
#include "health/carerouteforms/dmCareRouteFormsUnt.h"
#include "health/formengine/AnswerRules.h"
#include "health/formengine/AssessedSections.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/grids/VaccinePlanGrid.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QFormLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <deque>
#include <string>

TfrmBase* newTfrmCareRouteFormsAJvn(QObject* AOwner) { return new TfrmCareRouteFormsAJvn(AOwner); }

namespace {
// The module's sources share one unit in a batch build: this file's names stay in `jvn`.
namespace jvn {

using K = LayoutKind;

const CareRouteTexts kJoven{.className = "TfrmCareRouteFormsAJvn",
                            .caption = "Atención al joven",
                            .defaultFormId = 124,
                            .openMethod = "getParamsFormPyPJoven",
                            .loadMethod = "getNovedadDataPyPJoven",
                            .saveMethod = "guardarNovedadPyPJoven",
                            .reportCode = "CAREROUTEFORMSJV",
                            .editLibrary = "CAREROUTEFORMS.BPL",
                            .lockNoun = "Atención al joven",
                            .focusControl = "MotivoConsulta",
                            .autosave = true};

const CareRouteMember kMiembro{.ecoMapaTab = "13. EcoMapa",
                               .familioGramaTab = "14. FamilioGrama",
                               .measures = youthFamilyMeasures(),
                               .requiredAfter = {},
                               .fieldRules = true,
                               .firstVisitControl = "FechaPrimeraVezJoven",
                               .controlsOnLoad = true};

} // namespace jvn
} // namespace

CareEventSpec youthFamilySpec(const CareRouteTexts& ATexts, std::span<const SaveCheck> AChecks)
{
    CareEventSpec s = careRouteSpec(ATexts, AChecks);
    s.openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                     careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                     careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                     careRows(QStringLiteral("Zonas"), QStringLiteral("tbFisico")),
                     careRows(QStringLiteral("Habitos"), QStringLiteral("tbHabito")),
                     careRows(QStringLiteral("Taner"), QStringLiteral("tbTaner")),
                     careTable(QStringLiteral("Laboratorio"), QStringLiteral("tbLaboratorio"), QStringLiteral("tbDetalleFld")),
                     careTable(QStringLiteral("PlanVacunas"), QStringLiteral("tbVacuna"), QStringLiteral("tbVacunaFld")),
                     careMergeRows(QStringLiteral("Vacunas"), QStringLiteral("tbVacuna"), QStringLiteral("VacunaId")),
                     careTable(QStringLiteral("HistoriaPyPCtl"), QStringLiteral("tbControl")),
                     careTable(QStringLiteral("ProgramaPyP"), QStringLiteral("tbPrograma")),
                     careCombo(QStringLiteral("CausaExt"), QStringLiteral("CausaExtConsulta"), QStringLiteral("CausaNombre"),
                               QStringLiteral("CausaCod")),
                     careCombo(QStringLiteral("Finalidad"), QStringLiteral("FinalidadConsulta"), QStringLiteral("ValorCar"),
                               QStringLiteral("Codigo")),
                     careServerTime(QStringLiteral("FechaSys")),
                     careTable(QStringLiteral("CamposForm"), QStringLiteral("tbCampos"))};
    s.loadMerges = {{QStringLiteral("Habitos"), QStringLiteral("tbHabito"), QStringLiteral("Codigo")},
                    {QStringLiteral("Vacunas"), QStringLiteral("tbVacuna"), QStringLiteral("VacunaId")}};
    s.saveParams = careRecordSaveParams({careDataSet(QStringLiteral("Habitos"), QStringLiteral("tbHabito")),
                                         careDataSet(QStringLiteral("Fisico"), QStringLiteral("tbFisico")),
                                         careDataSet(QStringLiteral("Taner"), QStringLiteral("tbTaner")),
                                         careDataSet(QStringLiteral("Laboratorio"), QStringLiteral("tbLaboratorio")),
                                         careDataSet(QStringLiteral("Vacunas"), QStringLiteral("tbVacuna"))});
    s.reportDataSets = careRecordReportData({{QStringLiteral("Fisico"), QStringLiteral("tbFisico")},
                                             {QStringLiteral("Habitos"), QStringLiteral("tbHabito")},
                                             {QStringLiteral("Tanner"), QStringLiteral("tbTaner")},
                                             {QStringLiteral("Detalle"), QStringLiteral("tbDetalle")},
                                             {QStringLiteral("Laboratorio"), QStringLiteral("tbLaboratorio")},
                                             {QStringLiteral("Vacunas"), QStringLiteral("tbVacuna")}});
    return s;
}

namespace {
namespace jvn {

const CareEventSpec kSpec = youthFamilySpec(kJoven, careRouteReasonChecks());

const char* const kSiNo = "Si=SI|No=NO";
const char* const kNAS = "Normal=N|Anormal=A|No valorado=S";
const char* const kNRAN = "Normal=NR|Anormal=AN|No valorado=NV";
const char* const kBRM = "Buena=B|Regular=R|Mala=M";
const char* const kVisual = "No aplica=0|Menor o igual a 20/20 normal=3|Entre 20/25 y 20/40=4|"
                            "Mayor o igual de 20/50 hasta 1200 anormal=5|Cuenta dedos=6|Percepcion de bultos=7|"
                            "Proyecion y percepcion de luz=8|No percibe luz=9";
const char* const kSuministro = "0 - No aplica=0|1 - Si se suministra=1|16 - No se suministra por una tradición=16|"
                                "17 - No se suministra por una condición de salud=17|"
                                "18 - No se suministra por negacion del usuario=18|"
                                "20 - No se suministra por otras razones=20|21 - Registro no evaluado=21";

// An answer, then its note (disabled until the answer's rule opens it).
#define JVN_NOTE(name) {K::Memo, "M" name, nullptr, nullptr, 3, 0, nullptr, 0, true}
#define JVN_CHECK_NOTE(name, caption) {K::Check, name, caption, nullptr, 3}, JVN_NOTE(name)
#define JVN_SINO_NOTE(name, caption) {K::Choice, name, caption, kSiNo, 3, 0, nullptr, 2}, JVN_NOTE(name)
#define JVN_NAS_NOTE(name, caption) {K::Choice, name, caption, kNAS, 3, 0, nullptr, 3}, JVN_NOTE(name)

// Pages 1 to 4 up to the risk identification (its page control is built apart).
const LayoutRow kPaginas[] = {
    {K::Page, "tsBasicos", "1. Datos Básicos"},
    {K::Memo, "MotivoConsulta", "Motivo de la Consulta * :", nullptr, 2},
    {K::Memo, "EnfermedadActual", "Enfermedad Actual :", nullptr, 2},
    {K::Date, "FechaPrimeraVezJoven", "Fecha consulta de primera vez :", nullptr, 3, 0, nullptr, 0, true},
    {K::Group, "gbPersonal", " Información Personal "},
    {K::Lookup, "Ocupacion", "Ocupación * :", nullptr, 3, 100},
    {K::Label, "NombreOcupacion", nullptr, nullptr, 1},
    {K::List, "NivelEducativo", "Nivel Educativo * :",
     CareRouteLayout::kNivelEducativo,
     3},
    {K::List, "PertenenciaEtnica", "Pertenencia Etnica * :",
     CareRouteLayout::kPertenenciaEtnica,
     3},
    {K::List, "EstadoCivil", "Estado Civil :", "Soltero(a)=SO|Casado(a)=CA|Unión libre=UL|Separado(a)=SE|Viudo(a)=VI", 3},
    {K::List, "NivelSocioeconomico", "Nivel Socioeconómico :",
     CareRouteLayout::kNivelSocioeconomico, 3},
    {K::UpperText, "Procedencia", "Procedencia :", nullptr, 3},
    {K::List, "GrupoSanguineo", "Grupo Sanguíneo :", CareRouteLayout::kGrupoSanguineo, 3},
    {K::Lookup, "Ciudad", "Ciudad :", nullptr, 3, 100},
    {K::Label, "lbNombreCiudad", nullptr, nullptr, 1},
    {K::List, "Barrio", "Barrio :", nullptr, 3},
    {K::UpperText, "Direccion", "Dirección :", nullptr, 1},
    {K::UpperText, "Telefono", "Teléfono :", nullptr, 1},
    {K::Group, "gbAcompanante", "Acompañante"},
    {K::UpperText, "NombreAcompanante", "Nombre :", nullptr, 1},
    {K::Choice, "AcompananteJVN", "Parentesco :",
     "Padre=PA|Madre=MA|Esposo (a)=ES|Hijo (a)=HI|Hermano=HE|Amigo=AM|Otro  (Cual)=OT", 1, 0, nullptr, 4},
    {K::UpperText, "CualAcompananteJVN", "Cuál ? :", nullptr, 1, 0, nullptr, 0, true},
    {K::UpperText, "DireccionAcompanantejJVN", "Dirección :", nullptr, 1},
    {K::UpperText, "TelefonoAcompananteJVN", "Teléfono :", nullptr, 1},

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
    JVN_CHECK_NOTE("CancerSenoFam", "Mamá hija o hermana  con cáncer de mama"),
    JVN_CHECK_NOTE("CancerOvarioFam", "Mamá hija o hermana con cáncer de ovario"),
    JVN_CHECK_NOTE("CancerEstomagoFam", "Familiar primer grado con Ca. de estomago"),
    JVN_CHECK_NOTE("CancercervixFam", "Mamá hija o hermana con cáncer de cervix"),
    JVN_CHECK_NOTE("CancerProstataFAM", "Padre o hermano con cáncer de próstata"),
    JVN_CHECK_NOTE("CancerColonFam", "Familiar en primer grado con cáncer de colon"),
    JVN_CHECK_NOTE("CancerUteroFam", "Mamá hija o hermana con cáncer de útero"),
    JVN_CHECK_NOTE("AntecMuerteHermFam", "Antecedente de muerte en hermanos"),
    JVN_CHECK_NOTE("TrastornosMentalesFam", "Trastornos mentales"),
    JVN_CHECK_NOTE("AlgunTipoViolenciaFam", "Algún tipo de violencia"),
    JVN_CHECK_NOTE("RelacionesProgenitFam", "Problemas en relaciones de los progenitores"),
    {K::Memo, "MOtrosAntecedentesFam", "Otros antecedentes :", nullptr, 3},
    {K::Group, "gbRutaFam", nullptr},
    {K::Choice, "RutaEspecificaFam", "Derivar a ruta especifica? :", kSiNo, 0, 0, nullptr, 2},
    {K::Group, "gbHereditarios", " Antecedentes Hereditarios "},
    {K::Memo, "AntHeredaHermanosJV", "Hermanos :", nullptr, 3},
    {K::Memo, "AntHeredAbuelosJV", "Abuelos :", nullptr, 3},
    {K::Memo, "AntHeredaPadresJV", "Padres :", nullptr, 3},
    {K::Memo, "AntHeredaHijosJV", "Hijos :", nullptr, 3},

    {K::Page, "AntecAnamnesis", "3. Antecedentes y Anamnesis"},
    {K::Group, "gbSaludSexual", "Salud Sexual y Reproductiva "},
    {K::Number, "EdadMenarquia", "Edad de la menarquia :", nullptr, 3, 80},
    {K::Choice, "Ciclos", "Ciclos :", "Regulares=R|Irregulares=I", 3, 0, nullptr, 2},
    {K::Choice, "AlteracionesCiclos", "Alteraciones de los ciclos :", "Regulares=R|Irregulares=I", 3, 0, nullptr, 2},
    {K::Memo, "ObservacionesGinec", "Observaciones :", nullptr, 3},
    JVN_CHECK_NOTE("IVEJAG", "IVE"),
    {K::Memo, "FormulaObstAG", "Fórmula obstétrica :", nullptr, 3},
    {K::Memo, "OrientaSexualAG", "Orientación sexual :", nullptr, 3},
    {K::Memo, "IdentidadGenero", "Identidad de género :", nullptr, 3},
    {K::Choice, "MetdAnticoncepJAG", "Método anticonceptivo :",
     "Dispositivo intrauterino=DIU                        |Dispositivo intrauterino y barrera=DIB       |"
     "Implante subdérmico=ISD                          |Implante subdérmico y barrera=IS          |Oral=ORl|"
     "Oral y barrera=OB|Inyectable mensua=IMl |Inyectable mensual y barrera=IMB|Inyectable trimestral=IT|"
     "Inyectable trimestral y barrera=ITB|Emergencia=EM|Emergencia y barrera=EB  |Esterilización=ES|"
     "Esterilización y barrera=ESB|Barrera=BR |No aplica=NA",
     3, 0, nullptr, 4},
    {K::Number, "InicioRelacSxAG", "Inicio de relaciones sexuales :", nullptr, 3, 80},
    {K::Number, "NumCompSxAG", "Número de compañeros sexuales :", nullptr, 3, 80},
    {K::Group, "gbDificultades", "Dificultades durante relaciones sexuales"},
    JVN_CHECK_NOTE("ExitacionJAG", "Excitación"),
    JVN_CHECK_NOTE("LubricacionJAG", "Lubricación"),
    JVN_CHECK_NOTE("EreccionJAG", "Erección"),
    JVN_CHECK_NOTE("OrgasmoJAG", "Orgasmo"),
    JVN_CHECK_NOTE("DolorJAG", "Dolor"),
    JVN_CHECK_NOTE("EyaculacionJAG", "Eyaculación"),
    JVN_CHECK_NOTE("OtroJAG", "Otro"),
    {K::Group, "gbDecisiones", "Toma de decisiones alrededor de la sexualidad y la reproducción"},
    {K::Check, "TMSRDecAutonom", "Autonomía", nullptr, 1},
    {K::Check, "TMSRMatPlan", "Maternidad planeada", nullptr, 1},
    {K::Check, "TMSRPatPlan", "Paternidad planeada", nullptr, 1},
    {K::Check, "TMSRIVE", "IVE", nullptr, 1},
    {K::Group, "gbMetabolicas", "Enfermedades metabólicas"},
    JVN_CHECK_NOTE("DiabetesJAP", "Diabetes"),
    JVN_CHECK_NOTE("DislipidemiasJAP", "Dislipidemias"),
    JVN_CHECK_NOTE("OtraJAP", "Otra"),
    JVN_CHECK_NOTE("SobrepesoJAP", "Sobrepeso"),
    {K::Group, "gbCardiovasculares", "Enfermedades Cardiovasculares"},
    JVN_CHECK_NOTE("CrbrvascularesJAP", "Cerebrovasculares"),
    JVN_CHECK_NOTE("HipertensionJAP", "Hipertensión"),
    JVN_CHECK_NOTE("InfartosJAP", "Infartos"),
    {K::Group, "gbPulmonares", "Enfermedades Pulmonares"},
    JVN_CHECK_NOTE("AsmaJAP", "Asma"),
    JVN_CHECK_NOTE("EPOCJAP", "EPOC"),
    {K::Group, "gbOtrasEnfermedades", nullptr},
    JVN_SINO_NOTE("EnfGinecologicaJAP", "Enfermedades ginecológicas :"),
    JVN_SINO_NOTE("EnfMentalCompJAP", "Enfermedades mentales o del comportamiento :"),
    JVN_SINO_NOTE("EnfMusEsqJAP", "Enfermedades musculo-esqueléticas :"),
    JVN_SINO_NOTE("EnfUrologicaJAP", "Enfermedades urológicas :"),
    JVN_CHECK_NOTE("EnfNeurologicJAP", "Enfermedades neurológicas"),
    JVN_CHECK_NOTE("TuberculosisJAP", "Tuberculosis"),
    {K::Group, "gbCancer", "Cáncer"},
    JVN_CHECK_NOTE("CColorrectalJAP", "Colorrectal"),
    JVN_CHECK_NOTE("CCuelloUterinoJAP", "Cuello uterino"),
    JVN_CHECK_NOTE("CEstomagoJAP", "Estómago"),
    JVN_CHECK_NOTE("CMamaJAP", "Mama"),
    JVN_CHECK_NOTE("cProstataJAP", "Próstata"),
    JVN_CHECK_NOTE("COtroJAP", "Otro"),
    {K::Group, "gbTransmisibles", "Enfermedades transmisibles"},
    JVN_CHECK_NOTE("ItsJAP", "ITS"),
    JVN_CHECK_NOTE("OTrasETJAP", "Otras"),
    {K::Group, "gbLaborales", nullptr},
    JVN_SINO_NOTE("EnfAccidentesLabJAP", "Enfermedades o accidentes laborales"),
    {K::Group, "gbDiscapacidadAP", "Discapacidad"},
    JVN_CHECK_NOTE("DisSensorialJAP", "Sensorial"),
    JVN_CHECK_NOTE("DisFisicaJAP", "Física"),
    JVN_CHECK_NOTE("DisCognitivaJAP", "Cognitiva"),
    JVN_CHECK_NOTE("DisPsiquicaJAP", "Psíquica"),
    JVN_CHECK_NOTE("DisOtraJAP", "Otra"),
    {K::Group, "gbSensoriales", "Alteraciones sensoriales"},
    JVN_CHECK_NOTE("AltSensDrefractarioAP", "Defectos refractarios"),
    JVN_CHECK_NOTE("AltSensGlaucomaAP", "Glaucoma"),
    JVN_CHECK_NOTE("AltSensOtroAP", "Otro"),
    JVN_CHECK_NOTE("AltSensEstrabismoAP", "Estrabismo"),
    JVN_CHECK_NOTE("AltSensAuCualesAP", "Cuales"),
    {K::Group, "gbHospitalarios", nullptr},
    JVN_SINO_NOTE("AntTransfuncionalJAP", "Antecedentes Transfusionales:"),
    JVN_SINO_NOTE("AntHospitalariJAP", "Antecedentes Hospitalarios :"),
    JVN_SINO_NOTE("AntQuirugicoslJAP", "Antecedentes Quirúrgicos :"),
    JVN_SINO_NOTE("AntTraumatismJAP", "Antecedentes de traumatismos"),
    {K::Group, "gbFactoresTrabajo", "Exposición a factores de riesgo derivados del trabajo"},
    JVN_CHECK_NOTE("FactRieFisicoJAP", "Físicos"),
    JVN_CHECK_NOTE("FactRieQuimicoJAP", "Químicos"),
    JVN_CHECK_NOTE("FactRieErgonomJAP", "Ergonómicos"),
    JVN_CHECK_NOTE("FactRieBiologJAP", "Biológicos"),
    JVN_CHECK_NOTE("FactRieMecanicJAP", "Mecánicos"),
    JVN_CHECK_NOTE("FactRiePsicosoJAP", "Psicosociales"),
    JVN_CHECK_NOTE("FactRieAmbientJAP", "Ambientales"),
    {K::Group, "gbToxicologicos", "Antecedentes toxicológicos"},
    JVN_CHECK_NOTE("AntToxAlcoholJAP", "Alcohol"),
    JVN_CHECK_NOTE("AntToxSpaJAP", "SPA"),
    JVN_CHECK_NOTE("AntToxHumoJAP", "Exposición al humo de leña o carbón"),
    JVN_CHECK_NOTE("AntToxTabacoJAP", "Tabaco"),
    JVN_CHECK_NOTE("AntToxFumadorJAP", "Fumador"),
    JVN_CHECK_NOTE("AntToxExFumaJAP", "Ex Fumador"),
    {K::Group, "gbAlimentarios", "Consumo y hábitos alimentarios"},
    {K::Check, "GrasasSaturaJHabA", "Grasas saturadas", nullptr, 3},
    {K::Check, "SodioJHabA", "Sodio", nullptr, 3},
    {K::Check, "AzucarJHabA", "Azúcar", nullptr, 3},
    {K::Check, "FibraJHabA", "Fibra", nullptr, 3},
    {K::Check, "FrutasJHabA", "Frutas", nullptr, 3},
    {K::Check, "VerdurasJHabA", "Verduras", nullptr, 3},
    {K::Check, "CalcioJHabA", "Calcio", nullptr, 3},
    {K::Check, "HierroJHabA", "Hierro", nullptr, 3},
    {K::Check, "OtrosJHabA", "Otros", nullptr, 3},
    {K::Check, "SaltaComidas", "Se Saltan Comidas", nullptr, 3},
    JVN_SINO_NOTE("DietaEspecifJHabA", "Consumo de dietas especificas :"),
    {K::Memo, "ObservacioJHabA", "Observaciones :", nullptr, 3},
    {K::Group, "gbPracticas", "Practicas y Hábitos Saludables"},
    {K::Choice, "ActiviFiscaJHS", "Actividad fisica :", kSiNo, 3, 0, nullptr, 2},
    JVN_NOTE("ActiviFiscaJHS"),
    {K::Memo, "ActiviFiscaFrJHS", "Frecuencia :", nullptr, 3, 0, nullptr, 0, true},
    {K::Memo, "ActiviFiscaTiJHS", "Tipo :", nullptr, 3, 0, nullptr, 0, true},
    {K::Number, "HigieneOraldJHS", "Higiene oral (veces al día) :", nullptr, 3, 80},
    {K::Number, "HorasSuenoJHS", "Horas de sueño :", nullptr, 3, 80},
    {K::Number, "TiempoInternetHS", "Tiempo de pantalla al día :", nullptr, 3, 80},
    JVN_SINO_NOTE("LavadoManosJHS", "Lavado de manos :"),
    JVN_SINO_NOTE("MeFotoprotecJHS", "Medidas de fotoprotección :"),
    JVN_SINO_NOTE("AutoexSenoJHS", "Autoexamen de seno :"),
    JVN_SINO_NOTE("AutoexTsticulJHS", "Autoexamen de testículo :"),
    JVN_SINO_NOTE("PrevenAccideJHS", "Prevención de accidentes :"),
    JVN_SINO_NOTE("ActividTLibreJHS", "Actividades de tiempo libre :"),
    JVN_SINO_NOTE("ActividMEstresJHS", "Manejo del estrés :"),
    JVN_SINO_NOTE("ExposViolenciaJHS", "Exposición a violencia :"),
    {K::Memo, "HabIntestinalJHS", "Hábito intestinal :", nullptr, 3},
    {K::Memo, "HabUrinarioJHS", "Hábito urinario :", nullptr, 3},
    {K::Memo, "RutaEspecificaJHS", "Derivar a ruta especifica :", nullptr, 3},
    {K::Memo, "ObseracionJHS", "Observaciones :", nullptr, 3},
    {K::Choice, "FrecHigieneJHS", "Frecuencia de higiene :", "Más de una vez al día=MU|Diario=DI|Interdiario=ID|Otra (Cual)=OT",
     3, 0, nullptr, 4},
    {K::UpperText, "FrecHigieneOtrJHS", "Cuál ? :", nullptr, 3},
    {K::Group, "gbLaboral", "Actividad laboral o economica actual y previa"},
    {K::UpperText, "EdadInicActLAB", "Edad de inicio laboral :", nullptr, 3},
    {K::UpperText, "TipoLaborActLAB", "Tipo de labor actual :", nullptr, 3},
    {K::UpperText, "TipoVinculacioLAB", "Tipo de vinculación laboral :", nullptr, 3},
    {K::UpperText, "AntiguedadLAB", "Antigüedad en la actividad laboral :", nullptr, 3},
    JVN_SINO_NOTE("CargaLaboralLAB", "Carga laboral :"),
    JVN_SINO_NOTE("FactorRiesgoLAB", "¿Exposición a factores de riesgo? :"),
    {K::Memo, "ObservacionLAB", "Observaciones :", nullptr, 3},
    {K::Memo, "RutaEspecificaLAB", "Derivar a ruta especifica :", nullptr, 3},
    {K::Group, "gbMujer", " Antecedendes Ginecológicos "},
    {K::Number, "Menarquia", "Menarquia :", nullptr, 3, 80},
    {K::Text, "PatronCiclos", "Patrón de ciclos :", nullptr, 3},
    {K::Date, "FUM", "FUM :", nullptr, 3},
    {K::List, "CicloM", "Ciclo :", "Regular=R|Irregular=I", 3},
    {K::Choice, "FumConfiable", "FUM confiable :", kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "FlujoVaginal", "Flujo vaginal :", kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "Citologia", "Citología :", kSiNo, 3, 0, nullptr, 2},
    {K::Date, "FechaUltCito", "Fecha última citología :", nullptr, 3, 0, nullptr, 0, true},
    {K::Choice, "Colposcopia", "Colposcopia :", kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "Intergenesico", "Periodo intergenésico :", kSiNo, 3, 0, nullptr, 2},
    {K::UpperText, "CualIntergenesico", "Cuál ? :", nullptr, 3, 0, nullptr, 0, true},
    {K::Choice, "TratamInfert", "Tratamiento de infertilidad :", kSiNo, 3, 0, nullptr, 2},
    {K::Memo, "AntecedenteGineco", "Antecedentes ginecológicos :", nullptr, 3},

    {K::Page, "tsExamen", "4. Examen Físico"},
    {K::Group, "gbSaludAuditiva", "Valoración de la salud auditiva y comunicativa"},
    {K::Choice, "ValAuInsVisualJEF", "Inspección visual :", kNRAN, 3, 0, nullptr, 3},
    {K::Choice, "ValAuOtoscopiaJEF", "Otoscopia :", kNRAN, 3, 0, nullptr, 3},
    {K::Choice, "ValAuFuncionesJEF", "Función articulatoria, voz y habla :", kNRAN, 3, 0, nullptr, 3},
    {K::Choice, "ValAuProbOidoJEF", "¿Tiene usted o ha tenido algún problema en el oído? :", kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "ValEscuchaBienJEF", "¿Cree usted que escucha bien? :", kSiNo, 3, 0, nullptr, 2},
    {K::Text, "ValAuRutaEspecJEF", "Derivar a ruta especifica :", nullptr, 3},
    {K::Memo, "ValAuObservacioJEF", "Observaciones :", nullptr, 3},
    {K::Group, "gbCondicionesSexuales", "Identificar condiciones  médicas que afectan la salud sexual "},
    {K::Check, "SSexAspeNutricionalJEF", "Aspecto nutricional", nullptr, 3},
    {K::Check, "SSexEnfCardiacaJEF", "Enfermedad cardiaca", nullptr, 3},
    {K::Check, "SSexepocJEF", "EPOC", nullptr, 3},
    {K::Check, "SSexEnfCerebrovas", "Enfermedad cerebrovascular", nullptr, 3},
    {K::Check, "SSexDiabetesJEF", "Diabetes", nullptr, 3},
    {K::Check, "SSexOtraJEF", "Otra", nullptr, 3},
    {K::Group, "gbFactoresSexuales", "Factores que afectan la participación o satisfacción en las actividad sexuales"},
    {K::Check, "ASexFuncionSexJEF", "Funcionalidad sexual", nullptr, 3},
    {K::Check, "ASexDeseoJEF", "Deseo", nullptr, 3},
    {K::Check, "ASexOrientacSexJEF", "Orientación sexual", nullptr, 3},
    {K::Check, "ASexExitacionJEF", "Excitación", nullptr, 3},
    {K::Check, "ASexLubricacionJEF", "Lubricación", nullptr, 3},
    {K::Check, "ASexOrgasmoJEF", "Orgasmo", nullptr, 3},
    {K::Check, "ASexSatisfaccioJEF", "Satisfacción", nullptr, 3},
    {K::Check, "ASexEreccionJEF", "Erección", nullptr, 3},
    {K::Check, "ASexEyaculacionJEF", "Eyaculación", nullptr, 3},
    {K::Check, "ASexDolorJEF", "Dolor", nullptr, 3},
    JVN_SINO_NOTE("ASexViolenciaFisJEF", "Signos de violencia fisica"),
    JVN_SINO_NOTE("ASexViolenciaSexJEF", "Signos de violencia sexual"),
    {K::Memo, "ASexRutaEspecifJEF", "Derivar a ruta especifica :", nullptr, 3},
    {K::Memo, "MASexObservacioJEF", "Observaciones :", nullptr, 3},
    {K::Group, "gbExamen", "Examen físico"},
    {K::Group, "gbSaludBucal", "Valoración de la salud bucal"},
    {K::Choice, "BucalEstDentoMXFJEF", "Estructura dento-maxilofacial :", kNAS, 3, 0, nullptr, 3},
    {K::Choice, "BucalFuncionalidadJEF", "Funcionalidad :", kNAS, 3, 0, nullptr, 3},
    {K::Memo, "BucalObservacionesJEF", "Observaciones :", nullptr, 3},
    {K::Text, "BucalRutaEspecifJEF", "Derivar a ruta especifica :", nullptr, 3},
    {K::Group, "gbSaludMental", "Valoración de la salud mental "},
    JVN_NAS_NOTE("PensamLogicaJEF", "Pensamiento - lógica :"),
    JVN_NAS_NOTE("PensamVelocidadJEF", "Pensamiento - velocidad :"),
    JVN_NAS_NOTE("PensamContenidoJEF", "Pensamiento - contenido :"),
    JVN_NAS_NOTE("LengCoherenciaJEF", "Lenguaje - coherencia :"),
    JVN_NAS_NOTE("LengFluidezJEF", "Lenguaje - fluidez :"),
    JVN_NAS_NOTE("SMentalAfectoJEF", "Afecto :"),
    JVN_NAS_NOTE("SMentalOrientacJEF", "Orientación :"),
    JVN_NAS_NOTE("SMentalMemoriaJEF", "Memoria :"),
    JVN_NAS_NOTE("SMentalCalculoJEF", "Cálculo :"),
    JVN_NAS_NOTE("SMentalRAbstactJEF", "Razonamiento abstracto :"),
    JVN_NAS_NOTE("SMentalIntrospeccJEF", "Introspección :"),
    JVN_NAS_NOTE("SMentalJuicioJEF", "Juicio :"),
    JVN_NAS_NOTE("SMentalAfrontamieSVJEF", "Afrontamiento de sucesos vitales :"),
    JVN_NAS_NOTE("SMentalConcentraJEF", "Concentración :"),
    JVN_SINO_NOTE("SMentalLesionViolencJEF", "Lesiones fisicas por exposición a violencias"),
    {K::Memo, "ObsSaludMentalEF", "Observaciones :", nullptr, 3},
    {K::Text, "RutaEspecifSMEF", "Derivar a ruta especifica :", nullptr, 3},
    {K::Group, "GIdentificacionRiesgos", "Identificación de riesgos"},
};

// The instruments' results after the ASSIST summary, and the rest of the pages.
const LayoutRow kResto1[] = {
    {K::Group, "gbSignos", "Valoración del estado nutricional y seguimiento de los parámetros antropométricos"},
    {K::Number, "FrecuenciaResp", "Frecuencia Respiratoria * :", nullptr, 6, 80},
    {K::Number, "FrecuenciaCard", "Frecuencia Cardiaca * :", nullptr, 6, 80},
    {K::Number, "PresionArtS", "Presión Arterial Sístole :", nullptr, 6, 80},
    {K::Number, "PresionArtD", "Presión Arterial Diástole :", nullptr, 6, 80},
    {K::Number, "Oximetría", "Oximetría :", nullptr, 6, 80},
    {K::Number, "Peso", "Peso (Kg) * :", nullptr, 6, 80},
    {K::Number, "PesoIdeal", "Peso ideal :", nullptr, 6, 80},
    {K::Number, "Talla", "Talla (cm) * :", nullptr, 6, 80},
    {K::Number, "IMC", "IMC :", nullptr, 6, 80, nullptr, 0, true},
    {K::Number, "PerAbdominal", "Perímetro abdominal (cm) * :", nullptr, 6, 80},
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
    {K::Memo, "ObseracioJSV", "Observaciones :", nullptr, 1},
    {K::Check, "SinSignos", "No Tomar Signos Vitales (Teleconsulta)", nullptr, 1},
};

const LayoutRow kResto2[] = {
    {K::Group, "gbRiesgo", nullptr},
    {K::Memo, "ObservRCVJEF", "Observaciones :", nullptr, 3},
    {K::Memo, "RutaEspecifRCVJEF", "Derivar a ruta especifica :", nullptr, 3},
    {K::Group, "gbSaludVisual", "Valoración de la salud visual"},
    {K::Choice, "VisualEOftalmoJEF", "Examen oftalmológico :", "Normal=N|Anormal=A", 3, 0, nullptr, 2},
    {K::Choice, "VisualAgudezaJEF", "Agudeza visual :", "Con alteraciones=CA|Sin alteraciones=SA", 3, 0, nullptr, 2},
    {K::Text, "VisualRutaEspecJEF", "Derivar a ruta especifica :", nullptr, 3},
    {K::Memo, "VisualObservacJEF", "Observaciones :", nullptr, 3},
    {K::List, "VisualEOd", "Ojo derecho :", kVisual, 1},
    {K::List, "VisualEOi", "Ojo izquierdo :", kVisual, 1},
    {K::List, "VisualEAo", "Ambos ojos :", kVisual, 1},
    {K::Text, "VisualEOdEF", nullptr, nullptr, 3},
    {K::Text, "VisualEOiEF", nullptr, nullptr, 3},
    {K::Text, "VisualEAoEF", nullptr, nullptr, 3},

    {K::Page, "PAntropometricos", "5. Patrones Antropométricos"},
    {K::Group, "gbIMC", "Indice de Masa Corporal IMC(Kg/m²)"},
    {K::Label, "lbEdadIMCE", "Edad :"},
    {K::Label, "lbSexoIMCE", "Sexo :"},
};

const LayoutRow kResto3[] = {
    {K::Group, "gbCircunferencia", "Circunferencia de la Cintura"},
    {K::Label, "lbEdadICI", "Edad :"},
    {K::Label, "lbSexoICI", "Sexo :"},
};

const LayoutRow kResto4[] = {
    {K::Page, "DimamicaFam", "6. Dinámica familiar y comunitaria"},
};

const LayoutRow kResto5[] = {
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
    {K::Group, "gvVacunas", nullptr},
    {K::Group, "gbSuministros", nullptr},
    {K::List, "SumSulfatoFerroso", "Sulfato ferroso :", kSuministro, 1},
    {K::List, "SumVitaminaA", "Vitamina A :", kSuministro, 1},
    {K::Memo, "VacunasPendientes", "Vacunas pendientes :", nullptr, 1},

    {K::Page, "PLaboratorios", "10. Resultados Laboratorios"},
    {K::Group, "gbLaboratorio", nullptr},
    {K::Group, "gbConcepto", nullptr},
    {K::Memo, "ConceptoMedico", "Concepto Profesional :", nullptr, 1},
    {K::Memo, "ResultadoExamen", "Resultado :", nullptr, 1},

    {K::Page, "PControles", "11. Controles"},
    {K::Group, "Controles", nullptr},

    {K::Page, "tsNutricional", "12. Vigilancia Nutricional"},
};

const LayoutRow kResto6[] = {
    {K::Group, "gbSuplementacion", "Recibe suplementación Alimienticia"},
    {K::Choice, "SupCalcio", "Calcio :", kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "SupHierro", "Hierro :", kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "SupZinc", "Zinc :", kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "SupVitaminaA", "Vitamina A :", kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "OrdenaCompNutricional", "Ordena Complemento Nutricional :", kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "EducacionNutricional", "Educación Nutricional :", kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "SupNinguno", "Ningún Suplemento :", kSiNo, 3, 0, nullptr, 2, true},
    {K::Group, "gbComplementacion", nullptr},
    {K::List, "ActividadFisicaI", "Intensidad Actividad Física :", "Ninguna=0|Ligera=1|Moderada=2|Pesada=3", 3},
    {K::List, "ProgCompl", "Programa Complementación :",
     "Mercado ración para preparar=13|Almuerzo ración servida=16|Subsidio económico=17|Varios=14|Ninguno=18", 3},

    {K::Page, "PDiagnostico", "15.  Diagnóstico "},
};


#undef JVN_SINO_NOTE
#undef JVN_NAS_NOTE
#undef JVN_CHECK_NOTE
#undef JVN_NOTE

// The first page of the risk identification: the boxes that open the instruments.
const LayoutRow kRiesgos[] = {
    {K::Check, "ConsumoAlcohJEF", "Consumo de alcohol", nullptr, 3},
    {K::Check, "ConsumoSPAJEF", "Consumo problemático de SPA propio, hijos, pareja   u otro miembro de la familia", nullptr,
     3},
    {K::Check, "TranstorMentalesJEF", "Trastornos mentales familiares", nullptr, 3},
    {K::Check, "BajoRendiLabJEF", "Bajo rendimiento o fracaso laboral escolar", nullptr, 3},
    {K::Check, "ProblemComerJEF", "Problemas en el hábito de comer", nullptr, 3},
    {K::Check, "RolCuidadorJEF", "Rol de cuidador", nullptr, 3},
    {K::Check, "DisfuncFamiliarJEF", "Disfuncionalidad familiar", nullptr, 3},
    {K::Check, "DueloPerdidaJEF", "Duelo o pérdida significativa", nullptr, 3},
};

// Check boxes whose note opens while ticked and keeps its text when closed.
const char* const kNotasMarcadas[] = {
    "CancerSenoFam",      "CancerOvarioFam",     "CancerEstomagoFam",     "CancercervixFam",      "CancerProstataFAM",
    "CancerColonFam",     "CancerUteroFam",      "AntecMuerteHermFam",    "TrastornosMentalesFam", "AlgunTipoViolenciaFam",
    "RelacionesProgenitFam", "IVEJAG",           "ExitacionJAG",          "LubricacionJAG",       "EreccionJAG",
    "OrgasmoJAG",         "DolorJAG",            "EyaculacionJAG",        "OtroJAG",              "DiabetesJAP",
    "DislipidemiasJAP",   "OtraJAP",             "SobrepesoJAP",          "CrbrvascularesJAP",    "HipertensionJAP",
    "InfartosJAP",        "AsmaJAP",             "EPOCJAP",               "EnfNeurologicJAP",     "TuberculosisJAP",
    "CColorrectalJAP",    "CCuelloUterinoJAP",   "CEstomagoJAP",          "CMamaJAP",             "cProstataJAP",
    "COtroJAP",           "ItsJAP",              "OTrasETJAP",            "DisSensorialJAP",      "DisPsiquicaJAP",
    "DisOtraJAP",         "FactRieFisicoJAP",    "FactRieQuimicoJAP",     "FactRieErgonomJAP",    "FactRieBiologJAP",
    "FactRieMecanicJAP",  "FactRiePsicosoJAP",   "FactRieAmbientJAP",     "AntToxAlcoholJAP",     "AntToxSpaJAP",
    "AntToxHumoJAP",      "AntToxTabacoJAP",     "AntToxFumadorJAP",      "AntToxExFumaJAP",      "AltSensDrefractarioAP",
    "AltSensGlaucomaAP",  "AltSensOtroAP",       "AltSensEstrabismoAP",   "AltSensAuCualesAP",    "DisCognitivaJAP",
    "DisFisicaJAP",
};
// Yes/no answers whose note opens on "SI" and is emptied otherwise.
const char* const kNotasSiVacias[] = {
    "AntTransfuncionalJAP", "AntHospitalariJAP",   "AntQuirugicoslJAP",  "AntTraumatismJAP",     "EnfMentalCompJAP",
    "EnfMusEsqJAP",         "EnfUrologicaJAP",     "EnfAccidentesLabJAP", "DietaEspecifJHabA",   "LavadoManosJHS",
    "MeFotoprotecJHS",      "AutoexSenoJHS",       "AutoexTsticulJHS",   "PrevenAccideJHS",      "ExposViolenciaJHS",
    "ASexViolenciaFisJEF",  "ASexViolenciaSexJEF", "SMentalLesionViolencJEF",
};
// Yes/no answers whose note opens on "SI" and is emptied only while unanswered.
const char* const kNotasSiGuardadas[] = {"EnfGinecologicaJAP", "ActividTLibreJHS", "ActividMEstresJHS"};
// Mental-health items whose note opens on "N" (Normal) and is emptied otherwise.
const char* const kNotasNormal[] = {
    "PensamLogicaJEF",    "PensamVelocidadJEF",   "PensamContenidoJEF",   "LengCoherenciaJEF",   "LengFluidezJEF",
    "SMentalAfectoJEF",   "SMentalOrientacJEF",   "SMentalMemoriaJEF",    "SMentalCalculoJEF",   "SMentalRAbstactJEF",
    "SMentalIntrospeccJEF", "SMentalJuicioJEF",   "SMentalAfrontamieSVJEF", "SMentalConcentraJEF",
};
// Answers whose note opens once either answer is given and is emptied while unanswered.
const char* const kNotasRespondidas[] = {"CargaLaboralLAB", "FactorRiesgoLAB"};

// Rule names live as long as the program: the table keeps pointers to them.
std::vector<AnswerRule> reglas()
{
    static std::deque<std::string> textos;
    auto keep = [](std::string t) { return textos.emplace_back(std::move(t)).c_str(); };
    std::vector<AnswerRule> out;
    appendNoteRules(out, kNotasMarcadas, "SI", false);
    for (const auto& [box, copy] : {std::pair{"DisCognitivaJAP", "DisCognitivaI"}, std::pair{"DisFisicaJAP", "DisFisicaI"}}) {
        out.push_back({box, "SI", RuleEffect::SetValue, copy, "SI"});
        out.push_back({box, "NO", RuleEffect::SetValue, copy, "NO"});
    }
    for (const char* n : kNotasSiVacias) {
        out.push_back({n, "SI", RuleEffect::Enable, keep(std::string("M") + n)});
        out.push_back({n, "!SI", RuleEffect::Clear, keep(std::string("M") + n)});
    }
    appendNoteRules(out, kNotasSiGuardadas, "SI", true);
    for (const char* n : kNotasNormal) {
        out.push_back({n, "N", RuleEffect::Enable, keep(std::string("M") + n)});
        out.push_back({n, "!N", RuleEffect::Clear, keep(std::string("M") + n)});
    }
    appendNoteRules(out, kNotasRespondidas, "SI|NO", true);
    const AnswerRule fijas[] = {
        {"AcompananteJVN", "OT", RuleEffect::Enable, "CualAcompananteJVN"},
        {"ActiviFiscaJHS", "SI", RuleEffect::Enable, "MActiviFiscaJHS,ActiviFiscaFrJHS,ActiviFiscaTiJHS"},
        {"ActiviFiscaJHS", "!SI", RuleEffect::Clear, "MActiviFiscaJHS,ActiviFiscaFrJHS,ActiviFiscaTiJHS"},
        // Every click empties the other frequency, whichever is chosen.
        {"ActividadFisicaORD", "O", RuleEffect::Enable, "ActividadFisOtrORD"},
        {"ActividadFisicaORD", "!\x01", RuleEffect::Clear, "ActividadFisOtrORD"},
        {"Citologia", "SI", RuleEffect::Enable, "FechaUltCito"},
        {"Citologia", "!SI", RuleEffect::Clear, "FechaUltCito"},
        {"Intergenesico", "SI", RuleEffect::Enable, "CualIntergenesico"},
        {"Intergenesico", "!SI", RuleEffect::Clear, "CualIntergenesico"},
        {"DisSensorialI", "V", RuleEffect::Enable, "DiscpVis"},
        {"DisSensorialI", "!V", RuleEffect::Clear, "DiscpVis"},
        {"DisSensorialI", "A", RuleEffect::Enable, "DiscpAud"},
        {"DisSensorialI", "!A", RuleEffect::Clear, "DiscpAud"},
        {"DisFisicaI", "SI", RuleEffect::Enable, "DiscpMot"},
        {"DisFisicaI", "!SI", RuleEffect::Clear, "DiscpMot"},
        {"ConsumoAlcohJEF", "SI", RuleEffect::Enable, "lbInstrumentoAUDIT"},
        {"ConsumoSPAJEF", "SI", RuleEffect::Enable, "lbInstrumentoASSIT"},
        {"RolCuidadorJEF", "SI", RuleEffect::Enable, "LblEscalaZarit"},
    };
    out.insert(out.end(), std::begin(fijas), std::end(fijas));
    return out;
}

const char* const kSuplementos[] = {"SupCalcio", "SupHierro", "SupZinc", "SupVitaminaA"};

const ScreenStage kJovenStage{
    .waist = "PerAbdominal",
    .tobacco = nullptr,
    .cigarettes = nullptr,
    .years = nullptr,
    .packs = nullptr,
    .keepRiskImcWhenEmpty = true,
    .keepTablesLabel = true,
    .wrist = nullptr,
    .nutritionalState = true,
    .bmiAlso = "RiskEdad,EdadMenarquia,InicioRelacSxAG,NumCompSxAG,HigieneOraldJHS,HorasSuenoJHS,TiempoInternetHS,"
               "TotalApgarDF",
    .waistAlso = "RiskPeAbdomin,GadPuntaje,PuntajeZarit,PuntosZarit,AUDITPuntaje,RiskPuntosTotal,ASSpuntosTotTabaco,"
                 "ASSpuntosTotAlcohol,ASSpuntosTotCannabis,ASSpuntosTotCocaina,ASSpuntosTotAnfetamina,"
                 "ASSpuntosTotInhalante,ASSpuntosTotSedante,ASSpuntosTotAlucinogeno,ASSpuntosTotOpiaceos,"
                 "ASSpuntosTotOtras",
};

const std::vector<LayoutRow>& registro()
{
    static const std::vector<LayoutRow> kRecord = joinRows({kPaginas, CareRouteLayout::assistSummary(), CareRouteLayout::auditZaritSummary(), kResto1, CareRouteLayout::cardiovascularRows(), kResto2, CareRouteLayout::bmiClassRows(), kResto3, CareRouteLayout::waistClassRows(), kResto4, CareRouteLayout::familyApgarRows(), CareRouteLayout::orderingPage(), kResto5, CareRouteLayout::disabilityRows(), kResto6, CareRouteLayout::diagnosisRows()});
    return kRecord;
}

// The youth record's captions of the shared risk groups.
const LayoutChange kCambios[] = {
    {LayoutOp::Change, "GFinnisRisk", {.caption = "Test Finnis Risk Score (Riesgo DMT2)  a 5 años"}},
    {LayoutOp::Change, "RiskMedicamHTA", {.caption = "¿Toma medicación para la hipertensión, regularmente? "}},
    {LayoutOp::Change, "GEstratOMS", {.caption = "Riesgo de Enfermedad Cardiovascular a 10 años"}},
};

const std::vector<AnswerRule>& reglasJoven()
{
    static const std::vector<AnswerRule> kReglas = reglas();
    return kReglas;
}

const char* const kOcultos[] = {"ecomapa", "FamilioGrama", "VisualEAo", "VisualEOdEF", "VisualEOiEF", "VisualEAoEF"};
const char* const kRueda[] = {"tsBasicos", "AntecFamiliar", "AntecAnamnesis", "tsExamen", "PAntropometricos",
                              "POrdenamiento", "PlanAccion"};

const YouthVariant& variante()
{
    static const YouthVariant kJovenVariant{.rows = registro(),
                                            .changes = kCambios,
                                            .riskBoxes = kRiesgos,
                                            .rules = reglasJoven(),
                                            .stage = kJovenStage,
                                            .hidden = kOcultos,
                                            .wheelPages = kRueda};
    return kJovenVariant;
}

QWidget* host(QWidget* form, const char* name) { return FormControls::control(form, QString::fromLatin1(name)); }

// A choice group takes the focus on its first option.
QWidget* firstFocus(QWidget* w)
{
    if (w->focusPolicy() == Qt::NoFocus)
        for (QWidget* child : w->findChildren<QWidget*>())
            if (child->focusPolicy() != Qt::NoFocus && child->isEnabled())
                return child;
    return w;
}

void addRow(QWidget* group, QWidget* w)
{
    if (auto* form = qobject_cast<QFormLayout*>(group->layout()))
        form->addRow(w);
}

} // namespace jvn
} // namespace

TfrmCareRouteFormsAJvn::TfrmCareRouteFormsAJvn(QObject* AOwner)
    : TfrmCareRouteFormsAJvn(jvn::kSpec, jvn::kMiembro, jvn::variante(), AOwner)
{
}

TfrmCareRouteFormsAJvn::TfrmCareRouteFormsAJvn(const CareEventSpec& ASpec, const CareRouteMember& AMember,
                                               const YouthVariant& AVariant, QObject* AOwner)
    : CareRouteRecordForm(ASpec, AMember, AOwner), FVariant(AVariant)
{
    buildPages(RecordLayout(AVariant.rows, AVariant.changes));
    FScreens = new CareRouteScreens(this, AVariant.stage);
    FScreens->buildRiskPages(jvn::host(this, "GIdentificacionRiesgos"), AVariant.riskBoxes);
    if (auto* estrat = qobject_cast<QFormLayout*>(jvn::host(this, "GEstratOMS")->layout())) {
        auto* swatch = new ColourSwatch(jvn::host(this, "GEstratOMS"), QStringLiteral("PRCVColorOMS"));
        estrat->insertRow(estrat->rowCount() - 3, QStringLiteral("Color :"), swatch);
    }
    if (auto* signos = qobject_cast<QFormLayout*>(jvn::host(this, "gbSignos")->layout()))
        signos->addRow(QStringLiteral("Color :"), new ColourSwatch(jvn::host(this, "gbSignos"), QStringLiteral("PColorestNutric")));
    // The maps ride with the record's values, out of sight; so do the acuity's texts.
    for (const char* name : AVariant.hidden) {
        QWidget* w = jvn::host(this, name);
        w->hide();
        if (QLabel* label = FormControls::labelOf(w))
            label->hide();
    }
    buildGrids(jvn::host(this, "gbExamen"), jvn::host(this, "gbLaboratorio"));
    if (AVariant.labEnterDown)
        FLab->moveDownOnEnter();

    tvVacuna = new GridView(jvn::host(this, "gvVacunas"), QStringLiteral("tvVacuna"));
    tvVacuna->setMinimumHeight(420);
    jvn::addRow(jvn::host(this, "gvVacunas"), tvVacuna);
    dsVacuna = new TDataSource(QStringLiteral("dsVacuna"), this);
    buildControlsGrid(jvn::host(this, "Controles"));

    ValoradoAntFam = AssessedSections::addMark(jvn::host(this, "Familiares"), QStringLiteral("ValoradoAntFam"));
    for (const char* page : AVariant.wheelPages)
        scrollByWheel(jvn::host(this, page), WheelStep::DeltaOver10);
    FScreens->bind();
    // The history and examination pages open at their top.
    connect(pcAtencion, &QTabWidget::currentChanged, this, [this](int index) {
        QWidget* page = pcAtencion->widget(index);
        if (!page || !QStringList{"AntecFamiliar", "AntecAnamnesis", "tsExamen"}.contains(page->objectName()))
            return;
        if (auto* area = page->findChild<QScrollArea*>())
            area->verticalScrollBar()->setValue(0);
    });

    for (const char* name : jvn::kSuplementos)
        FormControls::onChange(jvn::host(this, name), this, [this] {
            if (!FRules->loading())
                FormControls::setValue(jvn::host(this, "SupNinguno"), ChildhoodRecord::noneFlag(this, jvn::kSuplementos));
        });
    for (const char* name : {"FrecHigieneJHS", "IngestCalorias"})
        FormControls::onChange(jvn::host(this, name), this, [this] {
            if (!FRules->loading())
                FrecHigieneJHSClick();
        });
    FRules = new AnswerRules(this, AVariant.rules);
}

TfrmCareRouteFormsAJvn::~TfrmCareRouteFormsAJvn() = default;

void addYouthFamilyDataSets(ClinicalDataModule& ADm)
{
    ADm.addDataSets({{.name = QStringLiteral("tbHabito"),
                      .fields = {{QStringLiteral("Codigo"), ftString, 8},
                                 {QStringLiteral("Nombre"), ftString, 120},
                                 {QStringLiteral("Indicador"), ftString, 2},
                                 {QStringLiteral("Resultado"), ftMemo}}},
                     {.name = QStringLiteral("tbTaner"),
                      .fields = ClinicalDataModule::tanerFields(),
                      .beforePost = &ClinicalDataModule::tanerBeforePost},
                     {.name = QStringLiteral("tbVacuna")},
                     {.name = QStringLiteral("tbVacunaFld"), .fields = ClinicalDataModule::vacunaFldFields()}});
    // A habit added to the record starts answered "NO".
    ADm.requireDataSet(QStringLiteral("tbHabito")).OnNewRecord = [](TClientDataSet& ds) {
        if (TField* f = ds.FindField(QStringLiteral("Indicador")))
            f->SetAsString(QStringLiteral("NO"));
    };
}

void showVaccinePlan(TClientDataSet& APlan, GridView& AView, TDataSource& ASource, VaccinePlanGrid*& AGrid, int AIngresoId,
                     TdmBase* ASession)
{
    if (APlan.Active() && APlan.FindField(QStringLiteral("OrdenId")))
        APlan.SetIndexFieldNames(QStringLiteral("OrdenId"));
    if (!AGrid) {
        AGrid = new VaccinePlanGrid(&AView, AIngresoId);
        AGrid->createColumns(23, QStringLiteral("Me protege de"));
        static const QRgb kColores[] = {qRgb(255, 255, 224), qRgb(255, 238, 229), qRgb(229, 255, 229), qRgb(220, 244, 255)};
        if (ASession)
            AGrid->setStyles(ASession, kColores, 4);
    }
    ASource.SetDataSet(&APlan);
    AView.setDataSource(&ASource);
    if (APlan.Active())
        AGrid->buildGroups();
}

ClinicalDataModule* TfrmCareRouteFormsAJvn::createDataModule()
{
    ClinicalDataModule* dm = CareRouteRecordForm::createDataModule();
    addYouthFamilyDataSets(*dm);
    return dm;
}

void TfrmCareRouteFormsAJvn::afterOpeningCall()
{
    CareRouteRecordForm::afterOpeningCall();
    showVaccinePlan(*dataset(QStringLiteral("tbVacuna")), *tvVacuna, *dsVacuna, FVacunas, FIngresoId, dmData());
}

std::vector<LoadHold> TfrmCareRouteFormsAJvn::holdAnswers()
{
    std::vector<LoadHold> holds = FScreens->holdForLoad();
    holds.push_back(FRules->holdForLoad());
    return holds;
}

void TfrmCareRouteFormsAJvn::MostrarDatosForm()
{
    CareRouteRecordForm::MostrarDatosForm();
    ASexoMF = ingresoText(QStringLiteral("SexoMF"));
    FEdadAA = ingresoText(QStringLiteral("EdadAA")).toInt();
    FScreens->setPatient(ASexoMF, FEdadAA);
    EdadCR = 0;
    if (TClientDataSet* ingreso = dmCareRoute()->tbIngreso; ingreso && ingreso->Active()) {
        TField* nac = ingreso->FindField(QStringLiteral("FechaNac"));
        TField* ent = ingreso->FindField(QStringLiteral("FechaEnt"));
        // Whole months: the days between the two over 30.4375, the fraction cut off.
        if (nac && ent && !nac->IsNull() && !ent->IsNull())
            EdadCR = std::max<qint64>(0, qint64(double(nac->AsDateTime().daysTo(ent->AsDateTime())) / 30.4375));
    }
    const QString meses = QString::number(qint64(EdadCR)) + QStringLiteral(" Meses");
    const QString sexoCalc = ingresoText(QStringLiteral("SexoCalc"));
    for (const char* name : {"lbEdadIMCE", "lbEdadICI"})
        FormControls::setValue(jvn::host(this, name), meses);
    for (const char* name : {"lbSexoIMCE", "lbSexoICI"})
        FormControls::setValue(jvn::host(this, name), sexoCalc);
    // The women's sections (the old-age record has none).
    const bool mujer = ASexoMF == QLatin1String("F");
    if (auto* menarquia = findChild<QWidget*>(QStringLiteral("EdadMenarquia"))) {
        menarquia->setEnabled(mujer && FOperation != rcCon);
        jvn::host(this, "gbMujer")->setEnabled(mujer);
        for (const char* name : {"FormulaObstAG", "IVEJAG", "Ciclos", "AlteracionesCiclos"}) {
            QWidget* w = jvn::host(this, name);
            w->setEnabled(menarquia->isEnabled());
            if (QLabel* label = FormControls::labelOf(w))
                label->setEnabled(menarquia->isEnabled());
        }
        if (QLabel* label = FormControls::labelOf(menarquia))
            label->setEnabled(menarquia->isEnabled());
    }
    QWidget* testiculos = jvn::host(this, "AutoexamenTesticulos");
    testiculos->setEnabled(ASexoMF == QLatin1String("M"));
    if (QLabel* label = FormControls::labelOf(testiculos))
        label->setEnabled(testiculos->isEnabled());
    FormControls::setValue(jvn::host(this, "RiskEdad"), double(FEdadAA));
    // The family history is declared assessed only on a new first-time consultation.
    ValoradoAntFam->setVisible(FOperation == rcAdd && FTipoConsId == 1);
}

void TfrmCareRouteFormsAJvn::ValidarDatosMiembro()
{
    if (FormControls::valueText(jvn::host(this, "SinSignos")) != QLatin1String("SI") && FEdadAA > 14) {
        const struct {
            const char* control;
            const char* message;
        } presiones[] = {{"PresionArtS", "No se ha especificado un valor para la Presión Arterial (Sístole)"},
                         {"PresionArtD", "No se ha especificado un valor para la Presión Arterial (Diástole)"}};
        for (const auto& p : presiones) {
            QWidget* w = jvn::host(this, p.control);
            double v = 0;
            if (!FormControls::numberValue(w, v) || v <= 0)
                RaiseException(w, QString::fromUtf8(p.message));
        }
    }
    if (FVariant.companion) {
        QWidget* acompanante = jvn::host(this, FVariant.companion);
        if (FormControls::valueText(acompanante).isEmpty())
            RaiseException(jvn::firstFocus(acompanante), QStringLiteral("No se ha especificado el acompañante"));
    }
    const struct {
        const char* control;
        const char* message;
    } requeridos[] = {
        {"Ocupacion", "No se ha especificado la Ocupación del paciente"},
        {"NivelEducativo", "No se ha especificado el Nivel Educativo"},
        {"PertenenciaEtnica", "No se ha especificado la Pertenencia Etnica del paciente"},
        {"SituacionEconomica", "No se ha especificado la Situación Económica"},
        {"RelacionFamiliar", "No se ha especificado la Relación Familiar"},
        {"ComunicacionFamiliar", "No se ha especificado la Comunicación Familiar"},
        {"FinalidadConsulta", "No se ha especificado la finalidad de la consulta"},
        {"CausaExtConsulta", "No se ha especificado la causa externa de la consulta"},
        {"DiagnosticoPpal", "No se ha especificado el diagnóstico principal"},
        {"TipoDiagnostico", "No se ha especificado el tipo de diagnóstico principal"},
    };
    for (const auto& r : requeridos) {
        QWidget* w = jvn::host(this, r.control);
        if (FormControls::valueText(w).trimmed().isEmpty())
            RaiseException(jvn::firstFocus(w), QString::fromUtf8(r.message));
    }
    if (!AssessedSections::check(jvn::host(this, "Familiares"), ValoradoAntFam))
        RaiseException(jvn::host(this, "EnferMentalesFam"),
                       QStringLiteral("No se ha indicado si se ha realizado la Valoración de los Antecedentes Familiares"));
}

void TfrmCareRouteFormsAJvn::FrecHigieneJHSClick()
{
    QWidget* otra = jvn::host(this, "FrecHigieneOtrJHS");
    const bool abierta = FormControls::valueText(jvn::host(this, "FrecHigieneJHS")) == QLatin1String("OT");
    otra->setEnabled(abierta);
    if (QLabel* label = FormControls::labelOf(otra))
        label->setEnabled(abierta);
}
