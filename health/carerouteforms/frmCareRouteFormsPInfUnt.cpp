#include "health/carerouteforms/frmCareRouteFormsPInfUnt.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/carerouteforms/CareRouteFormsForms.h"
#include "health/carerouteforms/common/CareRouteScreens.h"
#include "health/carerouteforms/common/ChildhoodRecord.h"
#include "health/carerouteforms/dmCareRouteFormsUnt.h"
#include "health/common/AgeMath.h"
#include "health/formengine/AnswerRules.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/grids/Ead3Grid.h"
#include "health/formengine/grids/VaccinePlanGrid.h"
#include "health/formengine/grids/ValeGrids.h"
#include "health/formengine/scales/CareRouteScales.h"
#include "health/formengine/scales/ScaleBinding.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>

TfrmBase* newTfrmCareRouteFormsPInf(QObject* AOwner) { return new TfrmCareRouteFormsPInf(AOwner); }

// The record's tables, in a namespace of their own: the module builds as one unit.
namespace pinf {

constexpr const char* kSN = "Si=S|No=N";
constexpr const char* kSINO = "Si=SI|No=NO";
constexpr const char* kNAE = "Normal=N|Anormal=A|No Evalua=NA";
constexpr const char* kSUM = "0 - No aplica=0|1 - Si se suministra=1|16 - No se suministra por una tradición=16|"
                             "17 - No se suministra por una condición de salud=17|"
                             "18 - No se suministra por negacion del usuario=18|20 - No se suministra por otras razones=20|"
                             "21 - Registro no evaluado=21";
constexpr const char* kVisual = "No aplica=0|Menor o igual a 20/20 normal=3|Entre 20/25 y 20/40=4|"
                                "Mayor o igual de 20/50 hasta 1200 anormal=5|Cuenta dedos=6|Percepcion de bultos=7|"
                                "Proyecion y percepcion de luz=8|No percibe luz=9";
constexpr const char* kNivelD = "Esperado para la edad=5|Riesgo de problemas=4|Sospecha de problemas=3";
constexpr const char* kApgar = " Nunca=0| Casi nunca=1| Algunas veces=2| Casi siempre=3| Siempre=4";

const CareRouteTexts kTextos{.className = "TfrmCareRouteFormsPInf",
                             .caption = "Atención Primera Infancia",
                             .defaultFormId = 121,
                             .openMethod = "getParamsFormPrimeraInf",
                             .loadMethod = "getNovedadDataPrimeraInf",
                             .saveMethod = "guardarNovedadPrimInfanc",
                             .reportCode = "CAREROUTEFORMSPINF",
                             .editLibrary = "CAREROUTEFORMS.BPL",
                             .lockNoun = "La Atención de Primera Infancia",
                             .focusControl = "NombreAcompanante",
                             .autosave = true};

const SaveCheck kRequeridos[] = {
    {SaveCheck::Required, "MotivoConsulta", "No se ha especificado el motivo de la Consulta"},
    {SaveCheck::Required, "NivelEducativo", "No se ha especificado el Nivel Educativo"},
    {SaveCheck::Required, "PertenenciaEtnica", "No se ha especificado la Pertenencia Etnica del paciente"},
    {SaveCheck::Required, "NombreAcompanante", "No se ha especificado el Nombre del acompañante"},
    {SaveCheck::Required, "ParentescoAcompanante", "No se ha especificado el Parentesco Parentesco del Acompanante"},
    {SaveCheck::Required, "DireccionAcompanante", "No se ha especificado la Dirección"},
};

const CareRouteCheck kMedidas[] = {
    {"Peso", "No se ha especificado un valor para el PESO (en kgs)"},
    {"Talla", "No se ha especificado un valor para la TALLA (en cms)"},
    {"Temperatura", "No se ha especificado un valor para la TEMPERATURA (en c°)"},
    {"PerMuneca", "El valor especificado no es un valor válido para el périmetro de Muñeca (en cms)", true},
    {"cintura", "El valor especificado no es un valor válido para Cintura (en cms)", true},
    {"PerimetroCefalico", "No se ha especificado un valor para el perimetro cefálico (en cms)"},
};

const CareRouteCheck kDiagnostico[] = {
    {"DiagnosticoPpal", "No se ha especificado el diagnóstico principal"},
    {"TipoDiagnostico", "No se ha especificado el tipo de diagnóstico principal"},
};

const CareRouteMember kMiembro{.ecoMapaTab = "15. EcoMapa",
                               .familioGramaTab = "16. FamilioGrama",
                               .measures = kMedidas,
                               .requiredAfter = kDiagnostico,
                               .fieldRules = true,
                               .firstVisitControl = "FechaPrimeraInf"};

} // namespace pinf

CareEventSpec childhoodRecordSpec(const CareRouteTexts& ATexts, bool ANewborn)
{
    CareEventSpec s = careRouteSpec(ATexts, pinf::kRequeridos);
    s.toolbar.append(QStringLiteral("|acGrafica"));
    // The newborn record reads no company nor zones and has no examination grid.
    QList<CareResult> abrir{careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                            careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                            careTable(QStringLiteral("PlanVacunas"), QStringLiteral("tbVacuna"), QStringLiteral("tbVacunaFld")),
                            careTable(QStringLiteral("ProgramaPyP"), QStringLiteral("tbPrograma")),
                            careTable(QStringLiteral("CamposForm"), QStringLiteral("tbCampos"))};
    if (!ANewborn)
        abrir << careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa"));
    abrir << careMergeRows(QStringLiteral("Vacunas"), QStringLiteral("tbVacuna"), QStringLiteral("VacunaId"));
    if (!ANewborn)
        abrir << careRows(QStringLiteral("Zonas"), QStringLiteral("tbFisico"));
    abrir << careTable(QStringLiteral("Escala"), QStringLiteral("tbEscala"), QStringLiteral("tbEscalaFld"))
          << careTable(QStringLiteral("DetalleEAD"), QStringLiteral("tbDetEscala"))
          << careTable(QStringLiteral("PuntajePD"), QStringLiteral("tbPuntajePD"))
          << careTable(QStringLiteral("Generales"), QStringLiteral("tbPerinatal"), QStringLiteral("tbValeFld"))
          << careTable(QStringLiteral("Estructurales"), QStringLiteral("tbEstructural"), QStringLiteral("tbValeFld"))
          << careTable(QStringLiteral("Valoracion"), QStringLiteral("tbValoracion"), QStringLiteral("tbValeFld"))
          << careTable(QStringLiteral("Vestibular"), QStringLiteral("tbVestibular"), QStringLiteral("tbValeFld"))
          << careCombo(QStringLiteral("CausaExt"), QStringLiteral("CausaExtConsulta"), QStringLiteral("CausaNombre"),
                       QStringLiteral("CausaCod"))
          << careCombo(QStringLiteral("Finalidad"), QStringLiteral("FinalidadConsulta"), QStringLiteral("ValorCar"),
                       QStringLiteral("Codigo"))
          << careServerTime(QStringLiteral("FechaSys"));
    s.openResults = SpecList<CareResult>(abrir);
    s.loadMerges = {{QStringLiteral("Perinatal"), QStringLiteral("tbPerinatal"), QStringLiteral("Codigo")},
                    {QStringLiteral("Estructural"), QStringLiteral("tbEstructural"), QStringLiteral("Codigo")},
                    {QStringLiteral("Valoracion"), QStringLiteral("tbValoracion"), QStringLiteral("Codigo")},
                    {QStringLiteral("Vestibular"), QStringLiteral("tbVestibular"), QStringLiteral("Codigo")}};
    QList<CareParam> guardar = careRecordSaveParams().list();
    if (!ANewborn)
        guardar << careDataSet(QStringLiteral("Fisico"), QStringLiteral("tbFisico"));
    guardar << careDataSet(QStringLiteral("Vacunas"), QStringLiteral("tbVacuna"))
            << careDataSet(QStringLiteral("Escala"), QStringLiteral("tbEscala"))
            << careDataSet(QStringLiteral("Valoracion"), QStringLiteral("tbValoracion"))
            << careDataSet(QStringLiteral("Vestibular"), QStringLiteral("tbVestibular"))
            << careDataSet(QStringLiteral("Perinatal"), QStringLiteral("tbPerinatal"))
            << careDataSet(QStringLiteral("Estructural"), QStringLiteral("tbEstructural"));
    s.saveParams = SpecList<CareParam>(guardar);
    // One read of the print call; its unnamed result, when the server sends one, is the
    // company's row.
    s.printResults = {careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                      careTable(QStringLiteral("Detalle"), QStringLiteral("tbDetalle")),
                      careTable(QString(), QStringLiteral("tbEmpresa"))};
    QList<CareReportData> informe = careRecordReportData().list();
    if (!ANewborn)
        informe << CareReportData{QStringLiteral("Fisico"), QStringLiteral("tbFisico")};
    informe << CareReportData{QStringLiteral("Vacunas"), QStringLiteral("tbVacuna")}
            << CareReportData{QStringLiteral("Escala"), QStringLiteral("tbEscala")}
            << CareReportData{QStringLiteral("Detalle"), QStringLiteral("tbDetalle")};
    s.reportDataSets = SpecList<CareReportData>(informe);
    if (ANewborn) {
        // No rights asked, no owner check and no edit lock: the server keeps those.
        s.rights = {};
        s.ownershipMessage.clear();
    }
    return s;
}

namespace pinf {

const CareEventSpec kSpec = childhoodRecordSpec(kTextos, false);

using K = LayoutKind;

const LayoutRow kPaginas[] = {
    {K::Page, "tsBasicos", "1. Datos Básicos"},
    {K::Memo, "MotivoConsulta", "Motivo de la Consulta * :", nullptr, 2},
    {K::Memo, "EnfermedadActual", "Enfermedad Actual :", nullptr, 2},
    {K::Date, "FechaPrimeraInf", "Fecha consulta de primera vez :", nullptr, 2, 0, nullptr, 0, true},
    {K::Group, "gbPersonal", " Información Personal "},
    {K::List, "PertenenciaEtnica", "Pertenencia Etnica * :",
     CareRouteLayout::kPertenenciaEtnica,
     3},
    {K::List, "NivelSocioeconomico", "Nivel Socioeconómico :",
     CareRouteLayout::kNivelSocioeconomico, 3},
    {K::Text, "Procedencia", "Procedencia :", nullptr, 3},
    {K::List, "NivelEducativo", "Nivel Educativo * :",
     CareRouteLayout::kNivelEducativo,
     3},
    {K::List, "GrupoSanguineo", "Grupo Sanguíneo :", CareRouteLayout::kGrupoSanguineo, 3},
    {K::Lookup, "Ciudad", "Ciudad :", nullptr, 3, 100},
    {K::Label, "lbNombreCiudad", nullptr, nullptr, 0},
    {K::List, "Barrio", "Barrio :", nullptr, 3},
    {K::Text, "Direccion", "Dirección :", nullptr, 1},
    {K::Text, "Telefono", "Teléfono :", nullptr, 1},
    {K::Group, "gbAcompanante", "Acompañante"},
    {K::Choice, "ParentescoAcompanante", "Parentesco * :", "Padre=PA|Madre=MA|Hermano=HE|Tía(o)=TI|Amigo=AM|Otro=OT", 1,
     0, nullptr, 6},
    {K::Text, "CualAcompanante", "Cuál ? :", nullptr, 1, 0, nullptr, 0, true},
    {K::Text, "NombreAcompanante", "Nombre * :", nullptr, 1},
    {K::Text, "DireccionAcompanante", "Dirección * :", nullptr, 1},
    {K::Text, "TelefonoAcompanante", "Teléfono :", nullptr, 1},

    {K::Page, "tsAntecedentes", "2. Antecedentes"},
    {K::Group, "gbAntcFamiliares", " Antecedentes  Familiares "},
    {K::CheckNull, "ConvulsionesFam", "Convulsiones", nullptr, 3},
    {K::CheckNull, "DepresionAntcFam", "Depresión", nullptr, 3},
    {K::CheckNull, "AlcoholismoFam", "Alcoholismo", nullptr, 3},
    {K::CheckNull, "DrogadiccionFam", "Drogadicción", nullptr, 3},
    {K::CheckNull, "TrastornosMetabolicosFam", "Trastornos Metabólicos", nullptr, 3},
    {K::CheckNull, "TabaquismoFam", "Tabaquismo", nullptr, 3},
    {K::CheckNull, "HiperlipidemiasFam", "Hiperlipidemias", nullptr, 3},
    {K::CheckNull, "InfartoMenor50Fam", "Infarto en menor de 50 años", nullptr, 3},
    {K::CheckNull, "AsmaAntcFam", "Asma", nullptr, 3},
    {K::CheckNull, "DermatitisAntcFam", "Dermatitis", nullptr, 3},
    {K::CheckNull, "ProblemaDesaAntcFam", "Problemas del desarrollo", nullptr, 3},
    {K::CheckNull, "EnfHeredAntcFam", "Enfermedades hereditarias", nullptr, 3},
    {K::CheckNull, "MuerteHernAntcFam", "Muerte de hermanos", nullptr, 3},
    {K::CheckNull, "EsquizofreniaAntcFam", "Esquizofrenia", nullptr, 3},
    {K::CheckNull, "TranstornoBAntcFam", "Trastorno bipolar", nullptr, 3},
    {K::CheckNull, "AlteraCompAntcFam", "Alteraciones del comportamiento", nullptr, 3},
    {K::CheckNull, "Tuberculosis", "Tuberculosis", nullptr, 3},
    {K::CheckNull, "Cardiovasculares", "Cardiovasculares", nullptr, 3},
    {K::CheckNull, "Diabetes", "Diabetes", nullptr, 3},
    {K::CheckNull, "ConductaSuicida", "Conducta suicida", nullptr, 3},
    {K::Check, "CancerSenoFam", "Cáncer de seno", nullptr, 3},
    {K::Check, "CancerOvarioFam", "Cáncer de ovario", nullptr, 3},
    {K::Check, "CancerUteroFam", "Cáncer de útero", nullptr, 3},
    {K::Check, "CancercervixFam", "Cáncer de cérvix", nullptr, 3},
    {K::Check, "CancerProstataFam", "Cáncer de próstata", nullptr, 3},
    {K::Check, "CancerEstomagoFam", "Cáncer de estómago", nullptr, 3},
    {K::Check, "CancerColonFam", "Cáncer de colon", nullptr, 3},
    {K::Check, "CacerPielFam", "Cáncer de piel", nullptr, 3},
    {K::Check, "CancerPulmonarFam", "Cáncer pulmonar", nullptr, 3},
    {K::Memo, "OtrosAntecedentesFam", "Otros :", nullptr, 3},
    {K::Group, "gbAntcPersonales", " Antecedentes  Personales"},
    {K::CheckNull, "ConsUrgAntcPers", "Consultas a urgencias", nullptr, 3},
    {K::CheckNull, "SintRecAntcPers", "Síntomas recurrentes", nullptr, 3},
    {K::CheckNull, "HospAntcPers", "Hospitalizaciones", nullptr, 3},
    {K::CheckNull, "CirugAntcPers", "Cirugías", nullptr, 3},
    {K::CheckNull, "AlergiasAntcPers", "Alergias", nullptr, 3},
    {K::CheckNull, "TransfAntcPers", "Transfusiones", nullptr, 3},
    {K::CheckNull, "ProbOtoAntcPers", "Problemas otológicos", nullptr, 3},
    {K::CheckNull, "TratamMedAntcPers", "Tratamientos médicos", nullptr, 3},
    {K::CheckNull, "Quirurgicos", "Quirúrgicos", nullptr, 3},
    {K::CheckNull, "EnfCronicas", "Enfermedades crónicas", nullptr, 3},
    {K::Memo, "OtrosAntcPers", "Otros :", nullptr, 3},
    {K::Choice, "EmbarDeseado", "Embarazo deseado :", kSINO, 3, 0, nullptr, 2},
    {K::Text, "LugarNac", "Lugar de nacimiento :", nullptr, 3},
    {K::Number, "PesoNacer", "Peso al nacer (g) :", nullptr, 3, 80},
    {K::Number, "TallaNacer", "Talla al nacer (cm) :", nullptr, 3, 80},
    {K::Number, "EdadGestacional", "Edad gestacional (semanas) :", nullptr, 3, 80},
    {K::Number, "NumHermanos", "Número de hermanos :", nullptr, 3, 80},
    {K::List, "TSHNeonatal", "TSH neonatal :", "Normal=N|Anormal=A|Sin Dato=SD", 3},
    {K::Date, "FechaTshneon", "Fecha TSH neonatal :", nullptr, 3},
    {K::Choice, "Adesparacitacion", "Desparasitación :", kSINO, 3, 0, nullptr, 2},
    {K::Date, "DesparacitacionF", "Fecha desparasitación :", nullptr, 3},
    {K::Group, "gbAntcPsicosocial", "Antecedentes Psicosocial"},
    {K::CheckNull, "MaltratoInfAntcPsic", "Maltrato infantil", nullptr, 3},
    {K::CheckNull, "MatoneoAntcPsic", "Matoneo", nullptr, 3},
    {K::CheckNull, "AbusoSexAntcPsic", "Abuso sexual", nullptr, 3},
    {K::CheckNull, "AbandonoAntcPsic", "Abandono", nullptr, 3},
    {K::CheckNull, "NegligenciaAntcPsic", "Negligencia", nullptr, 3},
    {K::CheckNull, "ViolenciaIntrFamAntcPsic", "Violencia intrafamiliar", nullptr, 3},
    {K::CheckNull, "ViolenciaSexAntcPsic", "Violencia sexual", nullptr, 3},
    {K::CheckNull, "VicConflictoAntcPsic", "Víctima del conflicto", nullptr, 3},
    {K::CheckNull, "MuerteFamAntcPisc", "Muerte de un familiar", nullptr, 3},
    {K::CheckNull, "DivorcioPaAntcPisc", "Divorcio de los padres", nullptr, 3},
    {K::CheckNull, "ProblemasRelAntcPsic", "Problemas de relación", nullptr, 3},
    {K::Memo, "OtrosAntcPisc", "Otros :", nullptr, 3},
    {K::Group, "gbAntcToxicologicos", " Antecedentes Toxicológicos "},
    {K::Choice, "ExpTabaco", "Exposición a tabaco :", kSINO, 3, 0, nullptr, 2},
    {K::Choice, "ExpAlcohol", "Exposición a alcohol :", kSINO, 3, 0, nullptr, 2},
    {K::Choice, "ExpAgentesQ", "Exposición a agentes químicos :", kSINO, 3, 0, nullptr, 2},
    {K::Choice, "ExpSustPsico", "Exposición a sustancias psicoactivas :", kSINO, 3, 0, nullptr, 2},

    {K::Page, "tsExamen", "3. Exámen Físico"},
    {K::Group, "gbSignos", " Signos Vitales "},
    {K::Number, "Peso", "Peso (Kg) * :", nullptr, 6, 80},
    {K::Number, "FrecuenciaResp", "Frecuencia Respiratoria :", nullptr, 6, 80},
    {K::Number, "FrecuenciaCard", "Frecuencia Cardiaca :", nullptr, 6, 80},
    {K::Number, "Temperatura", "Temperatura * :", nullptr, 6, 80},
    {K::Number, "PresionArtS", "Presión Arterial Sístole :", nullptr, 6, 80},
    {K::Number, "PresionArtD", "Presión Arterial Diástole :", nullptr, 6, 80},
    {K::Number, "Talla", "Talla (cm) * :", nullptr, 6, 80},
    {K::Number, "IMC", "IMC (Kg/m2) :", nullptr, 6, 80, nullptr, 0, true},
    {K::Number, "PerimetroCefalico", "Perímetro Cefálico (cm) * :", nullptr, 6, 80},
    {K::Number, "PerMuneca", "Perímetro de Muñeca (cm) :", nullptr, 6, 80},
    {K::Number, "cintura", "Cintura (cm) :", nullptr, 6, 80},
    {K::Number, "PerBrazo", "Perímetro de Brazo (cm) :", nullptr, 6, 80},
    {K::Number, "Oximetría", "Oximetría :", nullptr, 6, 80},
    {K::Check, "SinSignos", "No Tomar Signos Vitales (Teleconsulta)", nullptr, 1},
    {K::Group, "gbExamen", " Examen Físico "},

    {K::Page, "tsAntropometria", "4. Patrones Antropométricos"},
};

// The anthropometric page's groups (ChildhoodRecord::patternRows) stand here.

const LayoutRow kPaginasResto[] = {
    {K::Page, "tsSalud", "5. Valorar la Salud"},
    {K::Group, "gbSaludBucal", "Salud Bucal"},
    {K::Choice, "Labios", "Labios :", kNAE, 1, 0, nullptr, 3},
    {K::Choice, "Maxilar", "Maxilar :", kNAE, 1, 0, nullptr, 3},
    {K::Choice, "Cara", "Cara :", kNAE, 1, 0, nullptr, 3},
    {K::Choice, "Lengua", "Lengua :", kNAE, 1, 0, nullptr, 3},
    {K::Choice, "Paladar", "Paladar :", kNAE, 1, 0, nullptr, 3},
    {K::Choice, "Orofaringe", "Orofaringe :", kNAE, 1, 0, nullptr, 3},
    {K::Choice, "EstructDental", "Estructura dental :", kNAE, 1, 0, nullptr, 3},
    {K::Choice, "Atm", "ATM :", kNAE, 1, 0, nullptr, 3},
    {K::Choice, "Masticacion", "Masticación :", kNAE, 1, 0, nullptr, 3},
    {K::Choice, "Deglucion", "Deglución :", kNAE, 1, 0, nullptr, 3},
    {K::Choice, "Habla", "Habla :", kNAE, 1, 0, nullptr, 3},
    {K::Choice, "Fonacion", "Fonación :", kNAE, 1, 0, nullptr, 3},
    {K::Choice, "Socializacion", "Socialización :", kNAE, 1, 0, nullptr, 3},
    {K::Choice, "Afecto", "Afecto :", kNAE, 1, 0, nullptr, 3},
    {K::Choice, "Encias", "Encías :", kNAE, 1, 0, nullptr, 3},
    {K::Choice, "Mejillas", "Mejillas :", kNAE, 1, 0, nullptr, 3},
    {K::Choice, "Carrillos", "Carrillos :", kNAE, 1, 0, nullptr, 3},
    {K::Choice, "PisoBoca", "Piso de boca :", kNAE, 1, 0, nullptr, 3},
    {K::Choice, "ZonaRetromolar", "Zona retromolar :", kNAE, 1, 0, nullptr, 3},
    {K::Choice, "RiesgSaludBuc", "Riesgo en salud bucal :", kSN, 1, 0, nullptr, 2},
    {K::Group, "gbSaludAuditiva", "Salud Auditiva y Comunicativa"},
    {K::Choice, "FactRiesgSaludAud", "Factores de riesgo :", kSN, 1, 0, nullptr, 2},
    {K::Choice, "InspVisual", "Inspección visual :", kNAE, 1, 0, nullptr, 3},
    {K::Choice, "Otoscopia", "Otoscopia :", kNAE, 1, 0, nullptr, 3},
    {K::Choice, "FuncArticul", "Función articulatoria :", kNAE, 1, 0, nullptr, 3},
    {K::Memo, "ObservSaludAud", "Observaciones :", nullptr, 1},
    {K::Group, "gbSaludVisual", "Salud Visual"},
    {K::Choice, "FactRiesgSaludVis", "Factores de riesgo :", kSN, 1, 0, nullptr, 2},
    {K::Choice, "ExamOftal", "Examen oftalmológico :", kNAE, 1, 0, nullptr, 3},
    {K::Choice, "AgudezaVis", "Agudeza visual :", "Sin Alteraciones=SA|Con Alteraciones=CA", 1, 0, nullptr, 2},
    {K::List, "VisualEOd", "Ojo derecho :", kVisual, 1},
    {K::List, "VisualEOi", "Ojo izquierdo :", kVisual, 1},
    {K::List, "VisualEAo", "Ambos ojos :", kVisual, 1},
    {K::Number, "OD1", "OD :", nullptr, 1, 50},
    {K::Number, "OD2", "OD :", nullptr, 1, 50},
    {K::Number, "OI1", "OI :", nullptr, 1, 50},
    {K::Number, "OI2", "OI :", nullptr, 1, 50},
    {K::Number, "AO1", "AO :", nullptr, 1, 50},
    {K::Number, "AO2", "AO :", nullptr, 1, 50},
    {K::Memo, "ObservaSaludVis", "Observaciones :", nullptr, 1},
    {K::Group, "gbSaludMental", "Salud Mental"},
    {K::Choice, "FactRiesgoTrans", "Factores de riesgo de trastornos :", kSN, 1, 0, nullptr, 2},
    {K::Choice, "FactRiesgoCondSui", "Factores de riesgo de conducta suicida :", kSN, 1, 0, nullptr, 2},
    {K::Choice, "FactorRiesgoViol", "Factores de riesgo de violencia :", kSN, 1, 0, nullptr, 2},
    {K::Choice, "TransComp", "Trastornos del comportamiento :", kSN, 1, 0, nullptr, 2},
    {K::Choice, "TransMent", "Trastornos mentales :", kSN, 1, 0, nullptr, 2},
    {K::Choice, "ConductSuic", "Conducta suicida :", kSN, 1, 0, nullptr, 2},
    {K::Choice, "SPAPadres", "Consumo de SPA de los padres :", kSN, 1, 0, nullptr, 2},
    {K::Choice, "DepresionPadres", "Depresión de los padres :", kSN, 1, 0, nullptr, 2},
    {K::Choice, "StressPadres", "Estrés de los padres :", kSN, 1, 0, nullptr, 2},
    {K::Choice, "Padresadolec", "Padres adolescentes :", kSN, 1, 0, nullptr, 2},
    {K::Memo, "ObservSaludMent", "Observaciones :", nullptr, 1},
    {K::Group, "gbSaludSexual", "Salud Sexual"},
    {K::Choice, "FactoresRiesSS", "Factores de riesgo :", kSN, 1, 0, nullptr, 2},
    {K::Choice, "ViolenciaFisSS", "Violencia física :", kSN, 1, 0, nullptr, 2},
    {K::Choice, "CriptoquidiaSS", "Criptorquidia :", kSN, 1, 0, nullptr, 2},
    {K::Choice, "EpispadiasSS", "Epispadias :", kSN, 1, 0, nullptr, 2},
    {K::Choice, "HipospadiasSS", "Hipospadias :", kSN, 1, 0, nullptr, 2},
    {K::Choice, "MaltratoSS", "Maltrato :", kSN, 1, 0, nullptr, 2},
    {K::Choice, "ViolenciaSexSS", "Violencia sexual :", kSN, 1, 0, nullptr, 2},
    {K::Choice, "AbusoSS", "Abuso :", kSN, 1, 0, nullptr, 2},
    {K::Choice, "SinequiasSS", "Sinequias :", kSN, 1, 0, nullptr, 2},
    {K::Memo, "ObservacionSS", "Observaciones :", nullptr, 1},
    {K::Choice, "MutilacionFemenina", "Mutilación femenina :", kSINO, 3, 0, nullptr, 2},
    {K::Choice, "MatrimonioInfantil", "Matrimonio infantil :", kSINO, 3, 0, nullptr, 2},
    {K::Choice, "Intersexualidad", "Intersexualidad :", kSINO, 3, 0, nullptr, 2},

    {K::Page, "tsEscala", "6. Escala EAD-3"},
    {K::Group, "gbEscala", nullptr},
    {K::Group, "gbProceso", "+ Detalle del Proceso"},
    {K::Group, "gbResumen", "+ Resumen de la Escala"},
    {K::List, "NivelDMg", "MG - Estado del Desarrollo :", kNivelD, 3, 0, nullptr, 0, true},
    {K::List, "NivelDMF", "MF - Estado del Desarrollo :", kNivelD, 3, 0, nullptr, 0, true},
    {K::List, "NivelDAL", "AL - Estado del Desarrollo :", kNivelD, 3, 0, nullptr, 0, true},
    {K::List, "NivelDPS", "PS - Estado del Desarrollo :", kNivelD, 3, 0, nullptr, 0, true},

    {K::Page, "tsApgar", "7. Apgar Familiar"},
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

    {K::Page, "tsVale", "8. Instrumento VALE"},
    {K::Group, "gbVale", nullptr},
    {K::Group, "gbValeTotales", nullptr},
    {K::Number, "PuntComprension", "Comprensión (C) :", nullptr, 1, 60, nullptr, 0, true},
    {K::Number, "PuntExpresion", "Expresión (E) :", nullptr, 1, 60, nullptr, 0, true},
    {K::Number, "PuntInteraccion", "Interacción (I) :", nullptr, 1, 60, nullptr, 0, true},
    {K::Number, "PuntVestibular", "Vestibular (V) :", nullptr, 1, 60, nullptr, 0, true},
    {K::Number, "TotalValora", "Total :", nullptr, 1, 60, nullptr, 0, true},
    {K::UpperText, "Valevaloracion", nullptr, nullptr, 1},
    {K::UpperText, "ValorVale", nullptr, nullptr, 1},

    {K::Page, "tsAlimentacion", "9. Valorar Alimentación (Menores a 6 meses)"},
    {K::Choice, "TipoAlimenta", "Tipo de alimentación :", "Lactancia Materna=LM|Leche de Fómula=LF", 1, 0, nullptr, 2},
    {K::Group, "gbLactancia", "Alimentación con lactancia Materna"},
    {K::Memo, "FecuenciaAlim", "Frecuencia :", nullptr, 1},
    {K::Memo, "PosturaMadreNino", "Postura madre - niño :", nullptr, 1},
    {K::Memo, "AgarreSuccion", "Agarre y succión :", nullptr, 1},
    {K::Memo, "ReconoceHamb", "Reconoce señales de hambre :", nullptr, 1},
    {K::Memo, "InconvenientesLact", "Inconvenientes :", nullptr, 1},
    {K::Memo, "AlimentaMadre", "Alimentación de la madre :", nullptr, 1},
    {K::Memo, "CuidadoSeno", "Cuidado del seno :", nullptr, 1},
    {K::Memo, "PlanLactan", "Plan de lactancia :", nullptr, 1},
    {K::Memo, "Inquietudes", "Inquietudes :", nullptr, 1},
    {K::Memo, "ObservacionLactm", "Observaciones :", nullptr, 1},
    {K::Group, "gbLecheFormula", "Alimentación con leche de fórmula"},
    {K::Memo, "TipoLechForm", "Tipo de leche :", nullptr, 1},
    {K::Memo, "FrecAlimLechForm", "Frecuencia :", nullptr, 1},
    {K::Memo, "CantLechForm", "Cantidad :", nullptr, 1},
    {K::Memo, "ModoPrepLechForm", "Modo de preparación :", nullptr, 1},
    {K::Memo, "AdminLechForm", "Administración :", nullptr, 1},
    {K::Memo, "ObservacionLechform", "Observaciones :", nullptr, 1},
    {K::Group, "gbComplementaria", "Alimentación Complementaria"},
    {K::Memo, "OfreceAlimNoLech", "Ofrece alimentos diferentes a la leche :", nullptr, 1},
    {K::Choice, "RiesgEnfAlim", "Riesgo de enfermedad por alimentación :", kSN, 1, 0, nullptr, 2},
    {K::CheckNull, "RecibioAgua", "Recibió agua ayer", nullptr, 3},
    {K::CheckNull, "RecibioJugo", "Recibió jugo ayer", nullptr, 3},
    {K::CheckNull, "RecibioTe", "Recibió té ayer", nullptr, 3},
    {K::CheckNull, "RecibioAromatica", "Recibió aromática ayer", nullptr, 3},
    {K::Choice, "RecibioLecheF", "Recibió leche de fórmula :", kSINO, 3, 0, nullptr, 2},
    {K::Choice, "RecibioOtrLeche", "Recibió otra leche :", kSINO, 3, 0, nullptr, 2},
    {K::Choice, "RecibioOtrosAl", "Recibió alimentos espesos :", kSINO, 3, 0, nullptr, 2},
    {K::Date, "ConsejeriaLactancia", "Consejería en lactancia :", nullptr, 1},

    {K::Page, "tsAlimentacion6", "9.1. Valorar Alimentación (Mayores a 6 meses)"},
    {K::Group, "gbComplementaria6", "Alimentación Complementaria"},
    {K::Memo, "TipoAlimen", "Tipo de alimentos :", nullptr, 1},
    {K::Memo, "FecuenciaAliment", "Frecuencia :", nullptr, 1},
    {K::Memo, "CantidadAliment", "Cantidad :", nullptr, 1},
    {K::Memo, "PreparacionAliment", "Preparación :", nullptr, 1},
    {K::Memo, "ToleraNueAlim", "Tolerancia a nuevos alimentos :", nullptr, 1},
    {K::Memo, "ObservacionAliment", "Observaciones :", nullptr, 1},
    {K::Text, "EdadAlimCompl", "Edad de inicio de la alimentación complementaria :", nullptr, 1},
    {K::Text, "EdadDietaFam", "Edad de inicio de la dieta familiar :", nullptr, 1},
    {K::Choice, "FactEnfexAlimen", "Factores de enfermedad por alimentación :", kSN, 1, 0, nullptr, 2},

    {K::Page, "tsFactores", "10. Factores de riesgo para alteraciones nutricionales"},
    {K::Group, "gbFactores", "Factores de Riesgo"},
    {K::Choice, "Madresincpn", "Madre sin control prenatal, bajo peso, baja adherencia al hierro, adolescente, anemia o "
                               "periodo intergenésico corto :", kSN, 1, 0, nullptr, 2},
    {K::Choice, "MadreNutSubop", "Nutrición subóptima de la madre :", kSN, 1, 0, nullptr, 2},
    {K::Choice, "BajoPesoNac", "Prematurez o bajo peso al nacer :", kSN, 1, 0, nullptr, 2},
    {K::Choice, "PinzPrecCordon", "Pinzamiento precoz del cordón :", kSN, 1, 0, nullptr, 2},
    {K::Choice, "ConsumeLecheVac", "Leche de vaca antes de los 6 meses sin hierro :", kSN, 1, 0, nullptr, 2},
    {K::Choice, "AlimCompdef", "Alimentación complementaria pobre en hierro :", kSN, 1, 0, nullptr, 2},
    {K::Choice, "RezagoCrec", "Rezago en el crecimiento :", kSN, 1, 0, nullptr, 2},
    {K::Choice, "InfeccRecurr", "Infecciones recurrentes :", kSN, 1, 0, nullptr, 2},
    {K::Choice, "PretGrupoEtn", "Grupo étnico o zona endémica de parasitosis :", kSN, 1, 0, nullptr, 2},
    {K::Choice, "ExpmetalPes", "Exposición a metales pesados :", kSN, 1, 0, nullptr, 2},

    {K::Page, "tsHabitos", "11. Hábitos Saludables"},
    {K::Group, "gbSueno", "Sueño"},
    {K::Number, "NumSuenodia", "Siestas al día :", nullptr, 1, 60},
    {K::Number, "DuraSueno", "Duración (minutos) :", nullptr, 1, 60},
    {K::Memo, "LugarDuerm", "Lugar donde duerme :", nullptr, 1},
    {K::Memo, "ComoDuerme", "Cómo duerme :", nullptr, 1},
    {K::Memo, "ConQuienDuerme", "Con quién duerme :", nullptr, 1},
    {K::Memo, "RutinaDormir", "Rutina para dormir :", nullptr, 1},
    {K::Memo, "MedSueñoSeg", "Medidas de sueño seguro :", nullptr, 1},
    {K::Group, "gbHigiene", "Higiene general"},
    {K::Memo, "FecHigiene", "Frecuencia del baño :", nullptr, 1},
    {K::Memo, "CambioPanal", "Cambio de pañal :", nullptr, 1},
    {K::Memo, "Caractdepos", "Características de las deposiciones :", nullptr, 1},
    {K::Memo, "LavManos", "Lavado de manos :", nullptr, 1},
    {K::Memo, "CuidBucal", "Cuidado bucal :", nullptr, 1},
    {K::Memo, "FotoProtecc", "Fotoprotección :", nullptr, 1},
    {K::Memo, "LimpPerineal", "Limpieza perineal :", nullptr, 1},
    {K::Memo, "ActividadFis", "Actividad física :", nullptr, 1},

    {K::Page, "tsVacunas", "12. Esquema Vacunación"},
    {K::Group, "gbVacunas", nullptr},

    {K::Page, "tsCrianza", "13. Práctica de Crianza y Cuidado"},
    {K::Group, "gbCreencias", "Creencias, prácticas e inquietudes sobre el establecimiento de limites y disciplina para "
                              "corregir"},
    {K::Choice, "CastigoCorp", "Castigo corporal :", kSN, 3, 0, nullptr, 2},
    {K::Choice, "ViolenciaFis", "Violencia física :", kSN, 3, 0, nullptr, 2},
    {K::Choice, "ViolenciaPsic", "Violencia psicológica :", kSN, 3, 0, nullptr, 2},
    {K::Choice, "ViolenciaSex", "Violencia sexual :", kSN, 3, 0, nullptr, 2},
    {K::Choice, "Negligencia", "Negligencia :", kSN, 3, 0, nullptr, 2},
    {K::Choice, "Abandono", "Abandono :", kSN, 3, 0, nullptr, 2},
    {K::Choice, "Rabietas", "Rabietas :", kSN, 3, 0, nullptr, 2},
    {K::Choice, "RefuerzoPos", "Refuerzo positivo :", kSN, 3, 0, nullptr, 2},
    {K::Memo, "ObservacionCree", "Observaciones :", nullptr, 3},
    {K::Group, "gbRelacion", "Relación del Niño"},
    {K::Memo, "RelacionFam", "Con la familia :", nullptr, 3},
    {K::Memo, "RelacionOtraPers", "Con otras personas :", nullptr, 3},
    {K::Memo, "RelacOtrosNino", "Con otros niños :", nullptr, 3},
    {K::Memo, "ActividadEstim", "Actividades de estimulación :", nullptr, 3},
    {K::Group, "gbReconocimientos", "Reconocimientos, conductas y medidas de prevención"},
    {K::Memo, "RecGustosNin", "Reconoce los gustos del niño :", nullptr, 3},
    {K::Memo, "ReconEnfermNin", "Reconoce cuando el niño está enfermo :", nullptr, 3},
    {K::Memo, "ConductaEnferNin", "Conducta cuando el niño enferma :", nullptr, 3},
    {K::Memo, "ConductaPataNin", "Conducta ante una pataleta :", nullptr, 3},
    {K::Memo, "MedidadPreven", "Medidas de prevención :", nullptr, 3},

    {K::Page, "tsVigilancia", "14. Vigilancia Nutricional"},
    {K::Group, "gbDesarrolloMotor", "Desarrollo Motor"},
    {K::Choice, "DesSentado", "Se sienta :", kSINO, 3, 0, nullptr, 2},
    {K::Choice, "DesCamina", "Camina con apoyo :", kSINO, 3, 0, nullptr, 2},
    {K::Choice, "DesParado", "Se para con apoyo :", kSINO, 3, 0, nullptr, 2},
    {K::Choice, "DesParadoSolo", "Se para solo :", kSINO, 3, 0, nullptr, 2},
    {K::Choice, "DesGatea", "Gatea :", kSINO, 3, 0, nullptr, 2},
    {K::Choice, "DesCaminaSolo", "Camina solo :", kSINO, 3, 0, nullptr, 2},
    {K::Group, "gbAnemia", "Anemia"},
    {K::Choice, "AnemiaDetect", "Anemia detectada :", kSINO, 1, 0, nullptr, 2},
    {K::Choice, "PielReseca", "Piel reseca :", kSINO, 3, 0, nullptr, 2},
    {K::Choice, "Edema", "Edema :", kSINO, 3, 0, nullptr, 2},
    {K::Choice, "CambiosPigmenPiel", "Cambios de pigmentación de la piel :", kSINO, 3, 0, nullptr, 2},
    {K::Choice, "DelgadezVis", "Delgadez visible :", kSINO, 3, 0, nullptr, 2},
    {K::Choice, "LesionesCabello", "Lesiones del cabello :", kSINO, 3, 0, nullptr, 2},
    {K::Choice, "Desnutricion", "Desnutrición :", kSINO, 3, 0, nullptr, 2},
    {K::Number, "Hemoglobina", "Hemoglobina :", nullptr, 1, 60, nullptr, 0, true},
    {K::List, "NivelHemo", "Nivel de hemoglobina :", "Nivel Normal=1|Nivel Bajo=2|Nivel Alto=3|No Aplica=4", 1, 0, nullptr,
     0, true},
    {K::Date, "FechaTHemo", "Fecha de toma de hemoglobina :", nullptr, 3, 0, nullptr, 0, true},
    {K::Group, "gbSuplementos", "Recibe suplementos alimenticios"},
    {K::Choice, "SupCalcio", "Calcio :", kSINO, 3, 0, nullptr, 2},
    {K::Date, "Fcalcio", "Fecha calcio :", nullptr, 3},
    {K::Choice, "SupZinc", "Zinc :", kSINO, 3, 0, nullptr, 2},
    {K::Date, "Fzinc", "Fecha zinc :", nullptr, 3},
    {K::Choice, "SupOtro", "Otro :", kSINO, 3, 0, nullptr, 2},
    {K::Date, "Fotro", "Fecha otro :", nullptr, 3},
    {K::List, "sumsulfatoferroso", "Sulfato ferroso :", kSUM, 3},
    {K::Date, "Fhierro", "Fecha sulfato ferroso :", nullptr, 3},
    {K::List, "sumvitaminaa", "Vitamina A :", kSUM, 3},
    {K::Date, "FvitaminaA", "Fecha vitamina A :", nullptr, 3},
    {K::List, "SumForCasero", "Fortificación casera :", kSUM, 3},
    {K::Date, "Ffortificacion", "Fecha fortificación casera :", nullptr, 3},
    {K::Choice, "SupHierro", nullptr, kSINO, 3, 0, nullptr, 2},
    {K::Choice, "SupVitaminaA", nullptr, kSINO, 3, 0, nullptr, 2},
    {K::Choice, "SupForCasera", nullptr, kSINO, 3, 0, nullptr, 2},
    {K::Choice, "SupNinguno", "Ninguno :", kSINO, 3, 0, nullptr, 2, true},
    {K::Choice, "FTLC", "F-TLC :", kSINO, 3, 0, nullptr, 2},
    {K::Choice, "FT75", "F-75 :", kSINO, 3, 0, nullptr, 2},
    {K::Choice, "OrdenaCompNutricional", "Ordena complemento nutricional :", kSINO, 3, 0, nullptr, 2},
    {K::Choice, "EducacionNutricional", "Educación nutricional :", kSINO, 3, 0, nullptr, 2},
    {K::List, "ProgCompl", "Programa complementario :", CareRouteLayout::kProgramaComplementacion, 3, 0, "0"},
    {K::List, "ActividadFisicaI", "Actividad física :", "Ninguna=0|Ligera=1|Moderada=2|Pesada=3", 3},
    {K::Group, "gbDiscapacidad", "Discapacidad"},
    {K::Choice, "DisCognitivaI", "Cognitiva :", kSINO, 3, 0, nullptr, 2},
    {K::Choice, "DisSensorialI", "Sensorial :", "Visual=V|Auditiva=A|Otra=O", 3, 0, nullptr, 3},
    {K::List, "DiscpVis", "Visual :", "Parcial=P|Total=T", 3, 0, nullptr, 0, true},
    {K::List, "DiscpAud", "Auditiva :", "Parcial=P|Total=T", 3, 0, nullptr, 0, true},
    {K::Choice, "DisFisicaI", "Física :", kSINO, 3, 0, nullptr, 2},
    {K::List, "DiscpMot", "Motora :", "1 Extremidad=1|2 Extremidades=2|3 Extremidades=3|4 Extremidades=4", 3, 0, nullptr,
     0, true},
    {K::Group, "gbLactanciaVN", "Lactancia"},
    {K::Choice, "Exclusiva", "Exclusiva :", kSINO, 3, 0, nullptr, 2},
    {K::Number, "DiasExclusiva", "Días :", nullptr, 3, 60, nullptr, 0, true},
    {K::Choice, "Complementaria", "Complementaria :", kSINO, 3, 0, nullptr, 2},
    {K::Number, "MesComplementaria", "Meses :", nullptr, 3, 60, nullptr, 0, true},
    {K::Group, "gbOtrosVN", nullptr},
    {K::Choice, "carneCYD", "Tiene carné de crecimiento y desarrollo :", kSINO, 3, 0, nullptr, 2},
    {K::Choice, "Desparasitado", "Desparasitado :", kSINO, 3, 0, nullptr, 2},
    {K::Choice, "Prematuro", "Prematuro :", kSINO, 3, 0, nullptr, 2},
    {K::Number, "SemPrematuro", "Semanas :", nullptr, 3, 60, nullptr, 0, true},
    {K::Choice, "ActivaRuta", "Activa ruta :", kSINO, 3, 0, nullptr, 2},
    {K::List, "Remitea", "Remite a :", "Médico General=MG|Pediatría=PE|Nutricionista=NU", 3, 0, nullptr, 0, true},

    {K::Page, "tsDiagnostico", "17. Diagnóstico "},
    {K::List, "FinalidadConsulta", "Finalidad de la Consulta :", nullptr, 2},
    {K::List, "CausaExtConsulta", "Causa Externa :", nullptr, 2},
    {K::Lookup, "DiagnosticoPpal", "Diagnóstico Principal * :", nullptr, 2, 100},
    {K::Label, "NomDiagnosticoPpal", nullptr, nullptr, 2},
    {K::List, "TipoDiagnostico", "Tipo Diagnóstico * :", "Impresión Diagnóstica=1|Confirmado Nuevo=2|Confirmado Repetido=3",
     2},
    {K::Lookup, "DiagnosticoRel1", "Diagnóstico Relacionado 1 :", nullptr, 2, 100},
    {K::Label, "NomDiagnosticoRel1", nullptr, nullptr, 2},
    {K::Lookup, "DiagnosticoRel2", "Diagnóstico Relacionado 2 :", nullptr, 2, 100},
    {K::Label, "NomDiagnosticoRel2", nullptr, nullptr, 2},
    {K::Lookup, "DiagnosticoRel3", "Diagnóstico Relacionado 3 :", nullptr, 2, 100},
    {K::Label, "NomDiagnosticoRel3", nullptr, nullptr, 2},
    {K::Memo, "DiagnosticoMedico", "Diagnóstico Médico :", nullptr, 2},
    // The maps' texts, kept as they are (base64 lines ended by CR LF).
    {K::Label, "ecomapa", nullptr, nullptr, 3},
    {K::Label, "FamilioGrama", nullptr, nullptr, 3},
};

// What an answer does to other controls: the rows the newborn record shares, then the
// record's own.
const AnswerRule kReglasComunes[] = {
    {"ParentescoAcompanante", "OT", RuleEffect::Enable, "CualAcompanante"},
    {"ParentescoAcompanante", "!OT", RuleEffect::Clear, "CualAcompanante"},
    {"DisFisicaI", "SI", RuleEffect::Enable, "DiscpMot"},
    {"DisFisicaI", "!SI", RuleEffect::Clear, "DiscpMot"},
    {"DisSensorialI", "V", RuleEffect::Enable, "DiscpVis"},
    {"DisSensorialI", "!V", RuleEffect::Clear, "DiscpVis"},
    {"DisSensorialI", "A", RuleEffect::Enable, "DiscpAud"},
    {"DisSensorialI", "!A", RuleEffect::Clear, "DiscpAud"},
    {"Exclusiva", "SI", RuleEffect::Enable, "DiasExclusiva"},
    {"Exclusiva", "SI", RuleEffect::SetValue, "Complementaria", "NO"},
    {"Exclusiva", "!SI", RuleEffect::SetValue, "DiasExclusiva", "0"},
    {"Complementaria", "SI", RuleEffect::Enable, "MesComplementaria"},
    {"Complementaria", "!SI", RuleEffect::SetValue, "MesComplementaria", "0"},
    {"Prematuro", "SI", RuleEffect::Enable, "SemPrematuro"},
    {"Prematuro", "!SI", RuleEffect::SetValue, "SemPrematuro", "0"},
    {"ActivaRuta", "SI", RuleEffect::Enable, "Remitea"},
    {"ActivaRuta", "!SI", RuleEffect::Clear, "Remitea"},
};

const AnswerRule kReglasPropias[] = {
    // The level and the date follow the haemoglobin's state.
    {"AnemiaDetect", "SI", RuleEffect::Enable, "Hemoglobina,NivelHemo,FechaTHemo"},
    {"AnemiaDetect", "!SI", RuleEffect::SetValue, "Hemoglobina", "0"},
    {"AnemiaDetect", "!SI", RuleEffect::Clear, "NivelHemo"},
    // The supplies' boxes as yes/no answers, out of sight.
    {"sumsulfatoferroso", "1", RuleEffect::SetValue, "SupHierro", "SI"},
    {"sumsulfatoferroso", "!1", RuleEffect::SetValue, "SupHierro", "NO"},
    {"sumvitaminaa", "1", RuleEffect::SetValue, "SupVitaminaA", "SI"},
    {"sumvitaminaa", "!1", RuleEffect::SetValue, "SupVitaminaA", "NO"},
    {"SumForCasero", "1", RuleEffect::SetValue, "SupForCasera", "SI"},
    {"SumForCasero", "!1", RuleEffect::SetValue, "SupForCasera", "NO"},
};

const char* const kSuplementos[] = {"SupCalcio", "SupHierro", "SupZinc", "SupVitaminaA", "SupOtro", "SupForCasera"};

// Shown from 12 months.
const char* const kDesparasitacion[] = {"Adesparacitacion", "DesparacitacionF"};

// Out of sight: kept with the record, shown by rules of their own.
const char* const kOcultos[] = {"ecomapa", "FamilioGrama", "Valevaloracion", "ValorVale", "VisualEAo", "OD1", "OD2",
                                "OI1", "OI2", "AO1", "AO2", "SupHierro", "SupVitaminaA", "SupForCasera"};

// The EAD-3 summary of one area: PI, PC, the accumulated total, the correct items, the
// direct and the typical score.
const char* const kResumen[] = {"PI", "PC", "Acum", "Items", "Total"};
// The summary's column captions: those values, PT and the area's state.
const char* const kResumenColumnas[] = {"PI", "PC", "Total Acum.(Inicio)", "Items Correctos", "Total(PD)", "Total(PT)",
                                        "Estado del Desarrollo"};

QString text(const char* s) { return FormControls::tableText(s); }

QWidget* host(QWidget* form, const char* name)
{
    return FormControls::control(form, QString::fromLatin1(name));
}

void addRow(QWidget* group, QWidget* w)
{
    if (auto* form = qobject_cast<QFormLayout*>(group->layout()))
        form->addRow(w);
}

} // namespace pinf

namespace pinf {

const std::vector<LayoutRow>& registro()
{
    static const std::vector<LayoutRow> rows = joinRows({kPaginas, ChildhoodRecord::patternRows(), kPaginasResto});
    return rows;
}

const std::vector<AnswerRule>& reglas()
{
    static const std::vector<AnswerRule> rows = joinRules({kReglasComunes, kReglasPropias});
    return rows;
}

const ChildhoodVariant kPrimeraInfancia{.rows = registro(),
                                        .hidden = kOcultos,
                                        .examGrid = true,
                                        .rules = reglas(),
                                        .supplements = kSuplementos,
                                        .familyApgar = true,
                                        .growth = {.olderCurves = true, .classifyFrom60 = true},
                                        .deworming = true};

} // namespace pinf

std::span<const AnswerRule> TfrmCareRouteFormsPInf::sharedRules()
{
    return pinf::kReglasComunes;
}

std::span<const LayoutRow> TfrmCareRouteFormsPInf::recordRows()
{
    return pinf::registro();
}

TfrmCareRouteFormsPInf::TfrmCareRouteFormsPInf(QObject* AOwner)
    : TfrmCareRouteFormsPInf(pinf::kSpec, pinf::kMiembro, pinf::kPrimeraInfancia, AOwner)
{
}

TfrmCareRouteFormsPInf::TfrmCareRouteFormsPInf(const CareEventSpec& ASpec, const CareRouteMember& AMember,
                                               const ChildhoodVariant& AVariant, QObject* AOwner)
    : CareRouteRecordForm(ASpec, AMember, AOwner), FVariant(AVariant)
{
    buildPages(RecordLayout(AVariant.rows));
    for (const char* name : AVariant.hidden)
        pinf::host(this, name)->hide();
    if (AVariant.examGrid)
        buildGrids(pinf::host(this, "gbExamen"), AVariant.labHost ? pinf::host(this, AVariant.labHost) : nullptr);
    buildScalePage();
    FValePage = new ChildhoodVale(this, pinf::host(this, "gbVale"));
    tvVale = FValePage->grids;
    FVale = FValePage->vale;
    tvVacuna = new GridView(pinf::host(this, "gbVacunas"), QStringLiteral("tvVacuna"));
    tvVacuna->setMinimumHeight(420);
    pinf::addRow(pinf::host(this, "gbVacunas"), tvVacuna);
    dsVacuna = new TDataSource(QStringLiteral("dsVacuna"), this);
    FGrowth = new ChildhoodGrowth(this, AVariant.growth);
    acGrafica = addAction(QStringLiteral("acGrafica"), QStringLiteral("Graficas"), QStringLiteral("graph"));
    acGrafica->setExecuteHandler([this](Action&) { FGrowth->acGraficaExecute(); });
    for (const char* name : AVariant.supplements)
        FormControls::onChange(pinf::host(this, name), this, [this] {
            if (!FRules->loading())
                FormControls::setValue(pinf::host(this, "SupNinguno"), ChildhoodRecord::noneFlag(this, FVariant.supplements));
        });
    const QStringList apgar{"ApgarP1", "ApgarP2", "ApgarP3", "ApgarP4", "ApgarP5"};
    if (AVariant.familyApgar)
        FApgar = new ScaleBinding(
            this, apgar,
            [](const QStringList& v) {
                std::array<int, 5> a{};
                for (size_t i = 0; i < a.size(); ++i)
                    a[i] = v[int(i)].isEmpty() ? -1 : v[int(i)].toInt();
                return FamilyApgar::score(a);
            },
            {.score = "TotalApgarDF", .label = "ResultadoApgaDF"});
    if (FApgar)
        FScales.push_back(FApgar);
    FRules = new AnswerRules(this, AVariant.rules);
}

std::vector<LoadHold> TfrmCareRouteFormsPInf::holdAnswers()
{
    std::vector<LoadHold> holds;
    holds.push_back(FRules->holdForLoad());
    for (ScaleBinding* scale : FScales)
        holds.push_back(scale->holdForLoad());
    return holds;
}

TfrmCareRouteFormsPInf::~TfrmCareRouteFormsPInf() = default;

void TfrmCareRouteFormsPInf::buildScalePage()
{
    tvEscala = new GridView(pinf::host(this, "gbEscala"), QStringLiteral("tvEscala"));
    tvEscala->setMinimumHeight(360);
    pinf::addRow(pinf::host(this, "gbEscala"), tvEscala);
    dsEscala = new TDataSource(QStringLiteral("dsEscala"), this);
    auto* proceso = qobject_cast<QFormLayout*>(pinf::host(this, "gbProceso")->layout());
    const struct {
        const char* name;
        const char* caption;
    } labels[] = {{"lbArea", "Area en Evaluación :"}, {"LbEstado", "Estado :"}, {"lbDescripcion", "Descripción :"}};
    for (const auto& l : labels) {
        auto* value = new QLabel(pinf::host(this, "gbProceso"));
        value->setObjectName(QString::fromLatin1(l.name));
        value->setWordWrap(true);
        if (proceso)
            proceso->addRow(pinf::text(l.caption), value);
    }
    // One row per area (MG, MF, AL, PS) under the summary's column captions: PI, PC, the
    // accumulated total, the correct items, PD, PT and the area's state box.
    QWidget* gbResumen = pinf::host(this, "gbResumen");
    auto* resumen = qobject_cast<QFormLayout*>(gbResumen->layout());
    auto* tabla = new QWidget(gbResumen);
    tabla->setObjectName(QStringLiteral("pnResumen"));
    auto* celdas = new QGridLayout(tabla);
    celdas->setContentsMargins(0, 0, 0, 0);
    for (int c = 0; c < int(std::size(pinf::kResumenColumnas)); ++c) {
        auto* titulo = new QLabel(pinf::text(pinf::kResumenColumnas[c]), tabla);
        titulo->setObjectName(QStringLiteral("lbResumenCol%1").arg(c + 1));
        titulo->setAlignment(Qt::AlignCenter);
        celdas->addWidget(titulo, 0, c + 1);
    }
    for (const Ead3Walk::Area& a : Ead3Walk::kAreas) {
        const int fila = 1 + int(&a - Ead3Walk::kAreas.data());
        const QString prefix = QString::fromLatin1(a.prefix);
        celdas->addWidget(new QLabel(prefix, tabla), fila, 0);
        int c = 1;
        for (const char* part : pinf::kResumen) {
            auto* box = new QLabel(QStringLiteral("0"), tabla);
            box->setObjectName(QStringLiteral("Resumen") + prefix + QString::fromLatin1(part));
            box->setMinimumWidth(40);
            box->setAlignment(Qt::AlignCenter);
            celdas->addWidget(box, fila, c++);
        }
        auto* pt = new QLabel(QStringLiteral("0"), tabla);
        pt->setObjectName(QStringLiteral("Puntaje") + prefix + QStringLiteral("Total"));
        pt->setAlignment(Qt::AlignCenter);
        celdas->addWidget(pt, fila, c++);
        // The state box leaves its own row for the table's last column.
        if (QWidget* estado = pinf::host(this, a.stateBox); estado && resumen) {
            FormControls::takeOutOfFormRow(resumen, estado);
            estado->setParent(tabla);
            celdas->addWidget(estado, fila, c);
        }
    }
    celdas->setColumnStretch(int(std::size(pinf::kResumenColumnas)) + 1, 1);
    if (resumen)
        resumen->addRow(tabla);
    FEscala = new Ead3Grid(tvEscala, FVariant.childhoodScale ? Ead3Walk::kChildhood : Ead3Walk::kEarlyChildhood);
    showPanel(QStringLiteral("MOTRICIDAD GRUESA"), QString(), QString());
    FEscala->OnPanel = [this](const Ead3Walk::Panel& p) { showPanel(p.area, p.estado, p.descripcion); };
    FEscala->OnSummary = [this](const Ead3Grid::AreaResult& r) {
        if (!r.area)
            return;
        const QString prefix = QString::fromLatin1(r.area->prefix);
        const int values[] = {r.summary.pi, r.summary.pc, r.summary.acum, r.summary.items, r.summary.total};
        for (size_t i = 0; i < std::size(pinf::kResumen); ++i)
            if (auto* l = findChild<QLabel*>(QStringLiteral("Resumen") + prefix + QString::fromLatin1(pinf::kResumen[i])))
                l->setText(QString::number(values[i]));
        if (auto* l = findChild<QLabel*>(QStringLiteral("Puntaje") + prefix + QStringLiteral("Total")))
            l->setText(QString::number(r.typical));
        FormControls::setValue(pinf::host(this, r.area->stateBox), QString::number(Ead3Walk::kStateValues[r.state]));
    };
}

ClinicalDataModule* TfrmCareRouteFormsPInf::createDataModule()
{
    ClinicalDataModule* dm = CareRouteRecordForm::createDataModule();
    dm->addDataSets({{.name = QStringLiteral("tbVacuna")},
                     {.name = QStringLiteral("tbVacunaFld"),
                      .fields = ClinicalDataModule::vacunaFldFields()},
                     {.name = QStringLiteral("tbEscalaFld"),
                      .fields = {{QStringLiteral("Habilita"), ftInteger},
                                 {QStringLiteral("Evalua0"), ftInteger},
                                 {QStringLiteral("Evalua1"), ftInteger},
                                 {QStringLiteral("PtInicio"), ftInteger},
                                 {QStringLiteral("PtCierre"), ftInteger},
                                 {QStringLiteral("ToTAcum"), ftInteger},
                                 {QStringLiteral("ToTItems"), ftInteger},
                                 {QStringLiteral("ToTArea"), ftInteger}}},
                     {.name = QStringLiteral("tbDatoGrf"),
                      .fields = ClinicalDataModule::datoGrfFields()}});
    // A new item of the scale starts unrated, closed and without totals.
    dm->requireDataSet(QStringLiteral("tbEscala")).OnNewRecord = [](TClientDataSet& ds) {
        for (const char* name : {"Evalua0", "Evalua1", "Habilita", "PtInicio", "PtCierre", "ToTAcum", "ToTItems", "ToTArea"})
            if (TField* f = ds.FindField(QString::fromLatin1(name)))
                f->SetAsInteger(0);
    };
    ChildhoodVale::addDataSets(*dm, false);
    return dm;
}

void TfrmCareRouteFormsPInf::afterOpeningCall()
{
    CareRouteRecordForm::afterOpeningCall();
    TClientDataSet* escala = dataset(QStringLiteral("tbEscala"));
    // A saved record's answers onto the scale's items.
    if (escala->Active())
        Ead3Grid::applyStored(*dataset(QStringLiteral("tbDetEscala")), *escala);
    FEscala->createColumns(dmData() ? dmData()->AddAppStyle(QStringLiteral("EstiloEdad"), QColor(209, 240, 255), QColor())
                                    : nullptr);
    FEscala->setData(escala, dataset(QStringLiteral("tbPuntajePD")));
    dsEscala->SetDataSet(escala);
    tvEscala->setDataSource(dsEscala);

    FValePage->bind();

    TClientDataSet* plan = dataset(QStringLiteral("tbVacuna"));
    if (plan->Active() && plan->FindField(QStringLiteral("OrdenId")))
        plan->SetIndexFieldNames(QStringLiteral("OrdenId"));
    FVacunas = new VaccinePlanGrid(tvVacuna, FIngresoId);
    FVacunas->createColumns(23);
    static const QRgb kColores[] = {qRgb(255, 255, 224), qRgb(255, 238, 229), qRgb(229, 255, 229), qRgb(220, 244, 255),
                                    qRgb(255, 225, 255)};
    if (TdmBase* session = dmData())
        FVacunas->setStyles(session, kColores);
    dsVacuna->SetDataSet(plan);
    tvVacuna->setDataSource(dsVacuna);
    if (plan->Active())
        FVacunas->buildGroups();
}

void TfrmCareRouteFormsPInf::MostrarDatosForm()
{
    CareRouteRecordForm::MostrarDatosForm();
    // The child's age in years, months and days, without the differential approach.
    lbPaciente->setText(ingresoText(QStringLiteral("NombreBen")) + QStringLiteral(" (") + ingresoText(QStringLiteral("TipoDoc"))
                        + QLatin1Char('-') + ingresoText(QStringLiteral("NumeroNit")) + QStringLiteral(")  ")
                        + ingresoText(QStringLiteral("SexoCalc")) + QStringLiteral(" DE ")
                        + ingresoText(QStringLiteral("EdadDMin")));
    // A care programme's diagnosis and its type stay as the programme set them; the
    // purpose and the cause are the user's here.
    TClientDataSet* programa = dmCareRoute()->tbPrograma;
    if (FVariant.programmeDiagnosis && FOperation != rcCon && ingresoText(QStringLiteral("ProgPyPId")).toInt() > 0 && programa->Active()
        && !programa->IsEmpty()) {
        for (const char* libre : {"FinalidadConsulta", "CausaExtConsulta"})
            pinf::host(this, libre)->setEnabled(true);
        const struct {
            const char* control;
            const char* field;
        } bloqueos[] = {{"DiagnosticoPpal", "Diagnostico"}, {"TipoDiagnostico", "TipoDiagId"}};
        for (const auto& b : bloqueos) {
            TField* f = programa->FindField(QString::fromLatin1(b.field));
            QWidget* w = pinf::host(this, b.control);
            w->setEnabled(!f || FormControls::valueText(w) != f->AsString());
        }
    }
    TClientDataSet* ingreso = dataset(QStringLiteral("tbIngreso"));
    const QDateTime nacimiento = ingreso->Active() ? ingreso->FieldByName(QStringLiteral("FechaNac"))->AsDateTime() : QDateTime();
    const QDateTime entrada = ingreso->Active() ? ingreso->FieldByName(QStringLiteral("FechaEnt"))->AsDateTime() : QDateTime();
    FEdadCR = nacimiento.isValid() && entrada.isValid() && nacimiento <= entrada ? AgeMath::monthsBetween(nacimiento, entrada) : 0;
    EdadVal = ValeCount::ageBand(FEdadCR);
    FVale->setAgeBand(EdadVal);
    FEscala->begin(FEdadCR, FOperation == rcAdd);
    if (FOperation == rcCon)
        showPanel(QString(), QString(), QString());
    // Deworming is asked from 12 months; breastfeeding counselling up to 7 months.
    for (const char* name : FVariant.deworming ? std::span<const char* const>(pinf::kDesparasitacion)
                                               : std::span<const char* const>()) {
        QWidget* w = pinf::host(this, name);
        w->setVisible(FEdadCR >= 12);
        if (QLabel* label = FormControls::labelOf(w))
            label->setVisible(FEdadCR >= 12);
    }
    if (FVariant.counselling) {
        QWidget* consejeria = pinf::host(this, FVariant.counselling);
        consejeria->setEnabled(FEdadCR <= 7);
        if (QLabel* label = FormControls::labelOf(consejeria))
            label->setEnabled(FEdadCR <= 7);
    }
    FGrowth->setPatient(FEdadCR, ingresoText(QStringLiteral("SexoMF")), ingresoText(QStringLiteral("Edad")),
                        ingresoText(QStringLiteral("SexoCalc")));
    FGrowth->setLinksVisible(FOperation != rcCon);
}

void TfrmCareRouteFormsPInf::CargarDatosForm()
{
    {
        const std::vector<LoadHold> holds = holdAnswers();
        CareRouteRecordForm::CargarDatosForm();
        // Older records kept the relationship as free text.
        if (FVariant.restoreCompanion)
            ChildhoodRecord::restoreCompanion(this, *dataset(QStringLiteral("tbDatosForm")));
    }
    FValePage->restoreCounters();
}

void TfrmCareRouteFormsPInf::showPanel(const QString& area, const QString& estado, const QString& descripcion)
{
    const std::pair<const char*, QString> values[] = {{"lbArea", area}, {"LbEstado", estado}, {"lbDescripcion", descripcion}};
    for (const auto& [name, value] : values)
        if (auto* l = findChild<QLabel*>(QString::fromLatin1(name)))
            l->setText(value);
}

// ---------------------------------------------------------------- checks

namespace pinf {

// A date counts as given when the editor's date is above 0.
QDateTime dateValue(QWidget* w)
{
    auto* editor = dynamic_cast<DataEditor*>(w);
    const QDateTime d = editor ? editor->editValue().toDateTime() : QDateTime();
    return d.isValid() && naive::toSerial(d) > 0 ? d : QDateTime();
}

} // namespace pinf

void TfrmCareRouteFormsPInf::verificarSuplemento(const char* answer, const char* date, bool byCode,
                                                 const char* missingDate, const char* notGiven)
{
    const QString value = FormControls::valueText(pinf::host(this, answer));
    const bool given = byCode ? value == QLatin1String("1") : value == QLatin1String("SI");
    QWidget* fecha = pinf::host(this, date);
    const bool dated = pinf::dateValue(fecha).isValid();
    if (given && !dated)
        RaiseException(fecha, pinf::text(missingDate));
    if (!given && dated)
        RaiseException(pinf::host(this, answer), pinf::text(notGiven));
}

void TfrmCareRouteFormsPInf::verificarFecha(const char* control)
{
    QWidget* w = pinf::host(this, control);
    const QDateTime fecha = pinf::dateValue(w);
    if (!fecha.isValid())
        return;
    TClientDataSet* ingreso = dataset(QStringLiteral("tbIngreso"));
    const QDateTime nacimiento = ingreso->FieldByName(QStringLiteral("FechaNac"))->AsDateTime();
    const QDateTime entrada = ingreso->FieldByName(QStringLiteral("FechaEnt"))->AsDateTime();
    if (nacimiento.isValid() && fecha.date() < nacimiento.date())
        RaiseException(w, QStringLiteral(" La fecha no puede ser menor que la de nacimiento"));
    if (entrada.isValid() && fecha.date() > entrada.date())
        RaiseException(w, QStringLiteral(" La fecha no puede ser mayor que la de la consulta"));
}

void TfrmCareRouteFormsPInf::ValidarDatosMiembro()
{
    // Under three years the vestibular list counts as assessed.
    if (FEdadCR < 36)
        FormControls::setValue(pinf::host(this, "ValorVale"), QString::fromLatin1(ValeCount::kAnswered));
    double hemoglobina = 0;
    FormControls::numberValue(pinf::host(this, "Hemoglobina"), hemoglobina);
    // A value below zero is no haemoglobin either.
    if (pinf::dateValue(pinf::host(this, "FechaTHemo")).isValid() && hemoglobina <= 0)
        RaiseException(pinf::host(this, "Hemoglobina"), QStringLiteral("No se ha especificado el Valor de la Hemoglobina"));

    const QString desparasitado = FormControls::valueText(pinf::host(this, "Adesparacitacion"));
    const bool fechaDesp = pinf::dateValue(pinf::host(this, "DesparacitacionF")).isValid();
    if (desparasitado == QLatin1String("NO") && fechaDesp)
        RaiseException(pinf::host(this, "Adesparacitacion"),
                       QStringLiteral("No se ha indicado que se haya realizado una Desparacitación"));
    if (desparasitado == QLatin1String("SI") && !fechaDesp)
        RaiseException(pinf::host(this, "DesparacitacionF"),
                       QStringLiteral("No se ha indicado la fecha cuando se realizo una Desparacitación"));

    QWidget* tsh = pinf::host(this, "TSHNeonatal");
    const QString tshCodigo = FormControls::valueText(tsh);
    const bool fechaTsh = pinf::dateValue(pinf::host(this, "FechaTshneon")).isValid();
    const bool sinDato = tshCodigo.isEmpty() || tshCodigo == QLatin1String("SD");   // "Sin Dato"
    if (!sinDato && !fechaTsh)
        RaiseException(pinf::host(this, "FechaTshneon"),
                       QStringLiteral("No se ha indicado la fecha cuando se realizo el examen TSH neonatal"));
    if (sinDato && fechaTsh)
        RaiseException(tsh, QStringLiteral("No se ha indicado el resultado de la toma TSH neonatal"));

    verificarSuplemento("SupCalcio", "Fcalcio", false, "No se ha indicado la fecha cuando se realizo la toma de suplemento Calcio",
                        "No se ha indicado que se haya realizado una toma de Calcio");
    verificarSuplemento("SupZinc", "Fzinc", false, "No se ha indicado la fecha cuando se realizo la toma de suplemento Zinc",
                        "No se ha indicado que se haya realizado una toma de zinc");
    verificarSuplemento("SupOtro", "Fotro", false, "No se ha indicado la fecha cuando se  realizo la toma de suplemento Otro",
                        "No se ha indicado que se haya realizado una toma de otro suministro");
    verificarSuplemento("sumsulfatoferroso", "Fhierro", true,
                        "No se ha indicado la fecha cuando se realizo la toma de suplemento suministro ferroso",
                        "No se ha indicado que se haya realizado una toma de suministro ferroso");
    verificarSuplemento("sumvitaminaa", "FvitaminaA", true,
                        "No se ha indicado la fecha cuandose realizo la toma de suministro vitamina A",
                        "No se ha indicado que se haya realizado una toma de suministro vitamina A");
    verificarSuplemento("SumForCasero", "Ffortificacion", true,
                        "No se ha indicado la fecha cuando se realizo la toma de suministro fortificacion Casera",
                        "No se ha indicado que se haya realizado una toma de suministro fortificacion Casera");
    for (const char* f : {"Fcalcio", "Fzinc", "Fotro", "Fhierro", "FvitaminaA", "Ffortificacion", "FechaTshneon", "DesparacitacionF"})
        verificarFecha(f);
    const QDateTime tomaHemo = pinf::dateValue(pinf::host(this, "FechaTHemo"));
    TClientDataSet* ingreso = dataset(QStringLiteral("tbIngreso"));
    const QDateTime entrada = ingreso->FieldByName(QStringLiteral("FechaEnt"))->AsDateTime();
    if (tomaHemo.isValid() && entrada.isValid() && tomaHemo > entrada)
        RaiseException(pinf::host(this, "FechaTHemo"),
                       QStringLiteral("La Fecha de Toma de Hemoglobina No puede ser mayor a la Atención"));
}
