#include "health/carerouteforms/common/MaternalRecord.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "health/carerouteforms/common/CareRouteScreens.h"
#include "health/carerouteforms/dmCareRouteFormsUnt.h"
#include "health/formengine/AnswerRules.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/HistoryRows.h"
#include "health/formengine/PrenatalChecks.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/SaveChecks.h"
#include "health/formengine/TemplatePicker.h"
#include "health/formengine/grids/FindingsGrid.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/ToolBar.h"

#include <QFormLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

// The module builds as one unit: this file's names stay in `mat`.
namespace mat {

using K = LayoutKind;

constexpr const char* kSINO = "Si=SI|No=NO";
constexpr const char* kBRM = "Buena=B|Regular=R|Mala=M";

#define MAT_SINO(name, caption) {K::Choice, name, caption, kSINO, 3, 0, nullptr, 2}
#define MAT_CB(name, caption) {K::Check, name, caption, nullptr, 3}
#define MAT_NUM(name, caption) {K::Number, name, caption, nullptr, 3, 80}
#define MAT_UP(name, caption) {K::UpperText, name, caption, nullptr, 3}

// Page 1: the reason, the patient and her companion.
const LayoutRow kBasicos[] = {
    {K::Page, "tsBasicos", "1.Datos Básicos"},
    {K::Memo, "MotivoConsulta", "Motivo de la Consulta * :", nullptr, 2},
    {K::Memo, "EnfermedadActual", "Enfermedad Actual :", nullptr, 2},
    {K::Group, "gbPersonal", " Información Personal "},
    {K::Lookup, "Ocupacion", "Ocupación * :", nullptr, 3, 100},
    {K::Label, "NombreOcupacion", nullptr, nullptr, 1},
    {K::List, "NivelEducativo", "Nivel Educativo * :", nullptr, 3},
    {K::List, "PertenenciaEtnica", "Pertenencia Etnica * :", CareRouteLayout::kPertenenciaEtnica, 3},
    {K::List, "EstadoCivil", "Estado Civil :", "Soltero(a)=SO|Casado(a)=CA|Unión libre=UL|Separado(a)=SE|Viudo(a)=VI", 3},
    {K::List, "NivelSocioeconomico", "Nivel Socioeconómico :", CareRouteLayout::kNivelSocioeconomico, 3},
    MAT_UP("Procedencia", "Procedencia :"),
    {K::List, "GrupoSanguineo", "Grupo Sanguíneo :", CareRouteLayout::kGrupoSanguineo, 3},
    {K::Lookup, "Ciudad", "Ciudad :", nullptr, 3, 100},
    {K::Label, "lbNombreCiudad", nullptr, nullptr, 1},
    {K::List, "Barrio", "Barrio :", nullptr, 3},
    {K::UpperText, "Telefono", "Teléfono :", nullptr, 1},
    {K::UpperText, "Direccion", "Dirección :", nullptr, 1},
    {K::Group, "gbAcompanante", "Acompañante"},
    {K::UpperText, "NombreAcompanante", "Nombre :", nullptr, 1},
    {K::UpperText, "TelefonoAcompanante", "Teléfono :", nullptr, 1},
    {K::UpperText, "DireccionAcompanante", "Dirección :", nullptr, 1},
    {K::Choice, "Acompanante", "Parentesco * :",
     "Padre=PA|Madre=MA|Esposo (a)=ES|Hijo (a)=HI|Hermano=HE|Amigo=AM|Tía(o)=TI|Otro=OT", 1, 0, nullptr, 4},
    {K::UpperText, "CualAcompanante", "Cuál ? :", nullptr, 1, 0, nullptr, 0, true},
};

// Pages 2 to 5: the family, the personal history, the gynaecological and obstetric
// history and the interpersonal relations.
const LayoutRow kHistoriaFamiliar[] = {
    {K::Page, "tsAntecedentesFam", "2. Antecedentes Familiares"},
    {K::Group, "gbHistoriaFamiliar", " Historia Familiar "},
    MAT_UP("NombresMadre", "Nombres Madre :"),
    MAT_UP("ApellidosMadre", "Apellidos Madre :"),
    MAT_UP("OcupacionMadre", "Ocupación Madre :"),
    MAT_UP("EstudioMadre", "Escolaridad :"),
    MAT_UP("NombresPadre", "Nombres Padre :"),
    MAT_UP("ApellidosPadre", "Apellidos Padre :"),
    MAT_UP("OcupacionPadre", "Ocupación Padre :"),
    MAT_UP("EstudioPadre", "Escolaridad :"),
    {K::Choice, "SituacionEconomica", "Situación Económica :",
     "Dependencia Económica Padres=DE|Otra Dependencia Económica=OT|Responsabilidad Económica=RE", 3, 0, nullptr, 3},
    {K::Choice, "RelacionFamiliar", "Relación Familiar :", kBRM, 3, 0, nullptr, 3},
    {K::Choice, "ComunicacionFamiliar", "Comunicación Familiar :", kBRM, 3, 0, nullptr, 3},
    {K::Group, "gbAntecedentesFam", " Antecedentes Médicos Familiares "},
    MAT_CB("ConvulsionesFam", "Convulsiones"),
    MAT_CB("EnferMentalesFam", "Enfermedades Mentales"),
    MAT_CB("AlcoholismoFam", "Alcoholismo"),
    MAT_CB("DrogadiccionFam", "Drogadicción"),
    MAT_CB("TabaquismoFam", "Tabaquismo"),
    MAT_CB("TrastornosMetabolicosFam", "Trastornos Metabolismo Lípidos"),
    MAT_CB("HiperlipidemiasFam", "Hiperlipidemias"),
    MAT_CB("FHTACronico", "HTA Crónico"),
    MAT_CB("FPreclamsia", "Preclamsia"),
    MAT_CB("FEclamsia", "Eclamsia"),
    MAT_CB("FDiabetes", "Diabetes"),
    MAT_CB("GestMultiple", "Gestaciones Múltiples"),
    MAT_CB("FTBC", "Tuberculosis"),
    MAT_CB("Neoplasia", "Neoplasias"),
    MAT_CB("Malformacion", "Malformaciones / Alteraciones Genéticas"),
};

// Pages 3 to 5, after the family's cancers and other history.
const LayoutRow kHistoriaPersonal[] = {
    {K::Page, "tsAntecedentesPer", "3. Antecedentes y Hábitos Personales"},
    {K::Group, "gbHabitos", "Hábitos"},
    {K::Group, "gbPatologicos", "Antecedentes Patológicos :"},
    MAT_CB("ProblemasPiel", "Problemas de Piel"),
    MAT_CB("Convulsiones", "Convulsiones"),
    MAT_CB("Auditivos", "Auditivos"),
    MAT_CB("Oculares", "Oculares"),
    MAT_CB("Respiratorios", "Respiratorios"),
    MAT_CB("Intoxicaciones", "Intoxicaciones"),
    MAT_CB("Cardiacos", "Cardiacos"),
    MAT_CB("Circulatorios", "Circulatorios"),
    MAT_CB("Hematologicos", "Hematológicos"),
    MAT_CB("Alergicos", "Alérgicos"),
    {K::Check, "Venereos", "I.T. Sexual", nullptr, 3, 0, nullptr, 0, false, "Infecciones de Transmisión Sexual"},
    MAT_CB("Quirurgicos", "Quirúrgicos"),
    {K::Group, "gbCancer", "Antecedentes Cáncer :"},
    MAT_CB("CancerSeno", "Seno"),
    MAT_CB("CancerOvario", "Ovario"),
    MAT_CB("CancerUtero", "Útero"),
    MAT_CB("CancerCervix", "Cérvix"),
    MAT_CB("CancerEstomago", "Estómago"),
    MAT_CB("CancerColor", "Colo Rectal"),
    {K::Group, "gbPersonales", "Antecedentes Personales :"},
    MAT_CB("PDiabetes", "Diabetes"),
    MAT_CB("PPreclamsia", "Preclamsia"),
    MAT_CB("PPeclamsia", "Eclamsia"),
    MAT_CB("PEnfRenal", "Enf. renal crónico"),
    MAT_CB("PTuberculosis", "Tuberculosis"),
    MAT_CB("PExpoToxico", "Exposición a tóxicos"),
    MAT_CB("PInfertilidad", "Tratamiento Infertilidad"),
    MAT_CB("PDifLactancia", "Dificultad lactancia"),
    MAT_CB("PFactorRH", "Factor RH(-)"),
    MAT_CB("HTACronica", "HTA Crónica"),
    MAT_CB("Fenilcetonuria", "Fenilcetonuria"),
    MAT_CB("Anemia", "Anemia"),
    MAT_CB("Obesidad", "Obesidad Morbida(IMC>35) "),
    MAT_CB("Neoplasiaap", "Neoplasias"),
    MAT_CB("Trombofilia", "Trombofilia"),
    MAT_CB("Hipotiroidismo", "Hipotiroidismo"),
    MAT_CB("Cirugiapu", "Cirugia Pélvico-uterina"),
    MAT_CB("EnfMental", "Enfermedad Mental"),
    MAT_CB("Hemofilia", "Hemofilia"),
    MAT_CB("Asma", "Asma"),
    {K::Memo, "OtrosAntecedentesPer", "Otros Antecedentes :", nullptr, 3},
    {K::Memo, "Complicaciones", "Complicaciones y tratamientos recibidos durante la gestación actual", nullptr, 3},
    {K::Group, "gbVacunas", "Vacunas :"},
    MAT_NUM("VacunaFiebreAm", "Dosis Fiebre Amarilla :"),
    MAT_NUM("VacunaTD", "Dosis TD :"),
    MAT_NUM("VacunaVPH", "Dosis VPH :"),

    {K::Page, "tsGinecoObstetricos", "4. Antecedentes Ginecológicos / Obstétricos"},
    {K::Group, "gbGinecologicos", "Antecedendes Ginecológicos"},
    MAT_NUM("Menarquia", "Menarquia (años) :"),
    {K::List, "CicloM", "Ciclos Menstrual :", "Regular=R|Irregular=I", 3},
    {K::Text, "PatronCiclos", "Patrón de los Ciclos :", nullptr, 3},
    {K::Date, "FUM", "FUM :", nullptr, 3},
    MAT_SINO("FumConfiable", "FUM Confiable :"),
    MAT_SINO("FlujoVaginal", "Flujo Vaginal :"),
    MAT_SINO("Citologia", "Citologías :"),
    {K::Date, "FechaUltCito", "Fecha Ult. Citología :", nullptr, 3, 0, nullptr, 0, true},
    MAT_SINO("Colposcopia", "Colposcopia :"),
    MAT_SINO("Intergenesico", "Período Intergenésico :"),
    MAT_SINO("TratamInfert", "Tratamiento Infertilidad :"),
    {K::Memo, "AntecedenteGineco", "Observaciones :", nullptr, 3},
    {K::Group, "gbObstetricos", "Antecedentes Obstétricos"},
    {K::Number, "Gestaciones", "Gestaciones :", nullptr, 3, 80, nullptr, 0, true},
    MAT_NUM("PartosNormales", "Partos Normales :"),
    MAT_NUM("Cesareas", "Cesáreas :"),
    {K::Number, "PartosVivos", "Vivos :", nullptr, 3, 80, nullptr, 0, true},
    MAT_NUM("Abortos", "Abortos :"),
    MAT_NUM("Ectopicos", "Ectópicos :"),
    MAT_NUM("Mortinatos", "Mortinatos :"),
    MAT_NUM("PartosMuertos", "Muertos :"),
    MAT_NUM("Primeragest", "Primera gestación :"),
    MAT_NUM("PesoPregestacional", "Peso Pregestacional (kg) :"),
    {K::Date, "FUP", "FUP :", nullptr, 3},
    MAT_SINO("GestMultipleAntObs", "Gestación Múltiple :"),
    MAT_SINO("AmenazaAbortoAObs", "Amenaza de Aborto :"),
    MAT_SINO("MalformacionesAObs", "Malformaciones :"),
    MAT_SINO("PartoPrem", "Parto Prematuro :"),
    {K::Number, "CantidadPartPrem", "Cantidad :", nullptr, 3, 80, nullptr, 0, true},
    MAT_SINO("PolihidramniosAObs", "Polihidramnios :"),
    MAT_SINO("OligohidramniosAObs", "Oligohidramnios :"),
    MAT_SINO("Embprolongado", "Embarazo Prolongado :"),
    {K::Number, "CantidadEmbProl", "Cantidad :", nullptr, 3, 80, nullptr, 0, true},
    MAT_SINO("PartoTermino", "Partos a término :"),
    {K::Number, "CantidadPartTermino", "Cantidad :", nullptr, 3, 80, nullptr, 0, true},
    MAT_SINO("TTORecAObs", "Tto. Recibidos :"),
    MAT_SINO("RPMAObs", "R.P.M. :"),
    MAT_SINO("RCIUAObs", "R.C.I.U. :"),
    MAT_SINO("HemoPostPartAObs", "Hemorragia Postparto :"),
    MAT_SINO("RetePlacentAObs", "Retención Placentaria :"),
    MAT_SINO("InfPospartoAObs", "Infección Postparto :"),
    {K::Memo, "CausaCesarea", "Causas de Cesárea :", nullptr, 3, 0, nullptr, 0, true},
    {K::Memo, "OtrosAntAObs", "Otros :", nullptr, 3},

    {K::Page, "tsRelaciones", "5. Relaciones Interpersonales"},
    {K::Group, "gbSaludSexual", " Salud Sexual "},
    MAT_NUM("CompanerosSexuales", "Compañeros Sexuales :"),
    MAT_SINO("ActividadSexual", "Actividad Sexual :"),
    MAT_SINO("PlanificacionFamiliar", "Planificación Familiar :"),
    MAT_SINO("ConocimientosETS", "Conocimientos E.T.S. :"),
    MAT_SINO("AntecedentesETS", "Antecedentes E.T.S. :"),
    {K::List, "MetodoPlanUsado", "Método Actual :",
     "Anticonceptivo Oral (ACO)=ACO|Dispositivo Intrauterino (DIU)=DIU|Inyectable Mensual=IYM|Inyectable Trimestral=IYT|"
     "Preservativo=PRE|Implante Subdérmico=SUB|Esterilización Quirúrjica=EST|Natural=NAT|Medicamento=MED",
     3, 0, "N"},
    {K::Text, "TiempoUsoPlan", "Tiempo de Uso :", nullptr, 3},
    {K::Text, "AntecedenteETS", "Cuál :", nullptr, 3},
    {K::Text, "CuandoETS", "Cuándo :", nullptr, 3},
    {K::Memo, "ObservacionRelaciones", "Comentarios médicos :", nullptr, 3},
    {K::Group, "gbMaltrato", " Maltrato "},
    MAT_SINO("VictimaMaltrato", "Víctima de Maltrato :"),
    {K::Text, "DescripcionMaltrato", "Descripción :", nullptr, 3, 0, nullptr, 0, true},
    {K::Text, "ParentescoMaltratador", "Parentesco del Maltratador :", nullptr, 3, 0, nullptr, 0, true},
};

#undef MAT_UP
#undef MAT_NUM
#undef MAT_CB
#undef MAT_SINO


#define MAT_SIGNO(name, caption) {K::Number, name, caption, nullptr, 6, 80}
#define MAT_CB1(name, caption) {K::Check, name, caption, nullptr, 1}
#define MAT_MEMO(name, caption) {K::Memo, name, caption, nullptr, 1}

// The physical examination with the vital signs.
const LayoutRow kExamen[] = {
    {K::Page, "tsExamen", "6. Examen Físico"},
    {K::Group, "gbExamen", nullptr},
    {K::Memo, "ValoracionGinecologica", "Valoración Ginecológica :", nullptr, 1},
    {K::Group, "gbSignos", " Signos Vitales "},
    MAT_SIGNO("Peso", "Peso (Kg) * :"),
    MAT_SIGNO("Talla", "Talla (cms) * :"),
    {K::Number, "IMC", "IMC (kg/m2) :", nullptr, 6, 80, nullptr, 0, true},
    MAT_SIGNO("PesoTalla", "% Peso/Talla * :"),
    MAT_SIGNO("Temperatura", "Temperatura (c°) * :"),
    MAT_SIGNO("FrecuenciaCard", "Frecuencia Cardiaca * :"),
    MAT_SIGNO("FrecuenciaResp", "Frecuencia Respiratoria * :"),
    MAT_SIGNO("PresionArtS", "Presión Arterial Sístole * :"),
    MAT_SIGNO("PresionArtD", "Presión Arterial Diástole * :"),
    MAT_CB1("SinSignos", "No Tomar Signos Vitales (Teleconsulta)"),

};

// The laboratory.
const LayoutRow kLaboratorio[] = {
    {K::Page, "tsLaboratorio", "8. Resultados Laboratorios"},
    {K::Group, "gbLaboratorio", nullptr},
    MAT_MEMO("ConceptoMedico", "Concepto Profesional :"),
    MAT_MEMO("ResultadoExamen", "Resultado :"),

};

// The maintenance plan's memos (built into their tabs by the form).
const LayoutRow kPlanPagina[] = {
    {K::Page, "tsPlan", "9. Plan Mantenimiento"},
    {K::Memo, "Educacion", nullptr, nullptr, 1},
    {K::Memo, "Intervenciones", nullptr, nullptr, 1},
    {K::Memo, "AyudasDx", nullptr, nullptr, 1},
    {K::Memo, "Recomendaciones", nullptr, nullptr, 1},

};

// The diagnoses.
const LayoutRow kDiagnosticoPagina[] = {
    {K::Page, "tsDiagnostico", "13. Diagnóstico "},
};
const LayoutRow kDiagnosticoResto[] = {
    {K::Memo, "DiagnosticoMedico", "Diagnóstico Médico :", nullptr, 2},
    {K::List, "CausaExtConsulta", "Causa Externa * :", nullptr, 2},
    {K::List, "FinalidadConsulta", "Finalidad de la Consulta * :", nullptr, 2},
};
const std::vector<LayoutRow> kDiagnostico =
    joinRows({kDiagnosticoPagina, HistoryRows::consultationDiagnoses(), kDiagnosticoResto});

#undef MAT_MEMO
#undef MAT_CB1
#undef MAT_SIGNO

const MaternalRecord::PlanMemo kPlan[] = {
    {1, "Educacion", "Educación, Notas Médicas"},
    {2, "Intervenciones", "Intervención equipo de salud"},
    {3, "AyudasDx", "Otras ayudas diagnósticas de mantenimiento"},
    {4, "Recomendaciones", "Recomendaciones de hábitos y actividades diarias"},
};

const std::vector<LayoutRow> kPaginas =
    joinRows({kBasicos, kHistoriaFamiliar, HistoryRows::familyCancerGroup(), HistoryRows::otherFamilyHistory(), kHistoriaPersonal});

const AnswerRule kAcompanante[] = {
    {"Acompanante", "OT", RuleEffect::Enable, "CualAcompanante"},
    {"Acompanante", "!OT", RuleEffect::Clear, "CualAcompanante"},
};
const AnswerRule kCesareas[] = {
    {"Cesareas", ">0", RuleEffect::Enable, "CausaCesarea"},
    {"Cesareas", "!\x01", RuleEffect::Clear, "CausaCesarea"},
};
const std::vector<AnswerRule> kReglas = joinRules(
    {kAcompanante, PrenatalChecks::sexualHealthRules(), PrenatalChecks::pastPregnancyRules(), kCesareas});

const SaveCheck kPartos[] = {
    {.kind = SaveCheck::Rule, .control = "CantidadEmbProl",
     .message = "la sumatoria de la cantidad de embarazos prolongados,partos prematuros y partos a términos no puede ser mayor "
                "a la sumatoria de los partos normales y cesareas ",
     .rule = "partos"},
};
// The doses without the prenatal control's weeks, the last birth without its period's.
const std::vector<SaveCheck> kChecks = joinChecks(
    {PrenatalChecks::vitalSigns(), PrenatalChecks::dosesAndWeeks().first(6), patientAndFamilyChecks(),
     PrenatalChecks::lastBirthAndPeriod().first(2), PrenatalChecks::sexualHealthAndCoding(), kPartos});

QString text(const char* s) { return FormControls::tableText(s); }

// A day to compare; an empty date comes before any.
qint64 dia(QWidget* w)
{
    const QDate d = FormControls::dateValue(w).date();
    return d.isValid() ? d.toJulianDay() : std::numeric_limits<qint64>::min();
}

} // namespace mat

namespace MaternalRecord {

CareEventSpec prenatalSpec(const CareRouteTexts& ATexts, std::span<const SaveCheck> AChecks, bool AHabitos,
                           std::span<const Datasets> ASaved, std::span<const Datasets> APrinted)
{
    CareEventSpec s = careRouteSpec(ATexts, AChecks);
    s.openParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId)};
    QList<CareResult> abiertos{careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                               careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                               careTable(QStringLiteral("ProgramaPyP"), QStringLiteral("tbPrograma")),
                               careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa"))};
    QList<CareMerge> leidos;
    if (AHabitos) {
        abiertos << careRows(QStringLiteral("Zonas"), QStringLiteral("tbFisico"))
                 << careRows(QStringLiteral("Habitos"), QStringLiteral("tbHabito"));
        leidos << CareMerge{QStringLiteral("Habitos"), QStringLiteral("tbHabito"), QStringLiteral("Codigo")};
        for (const Datasets& d : ASaved)
            if (qstrcmp(d.name, "Signos") == 0) {
                abiertos << careRows(QStringLiteral("Signos"), QStringLiteral("tbSignos"));
                leidos << CareMerge{QStringLiteral("Signos"), QStringLiteral("tbSignos"), QStringLiteral("Codigo")};
            }
        abiertos << careTable(QStringLiteral("Laboratorio"), QStringLiteral("tbLaboratorio"), QStringLiteral("tbDetalleFld"));
    }
    abiertos << careCombo(QStringLiteral("CausaExt"), QStringLiteral("CausaExtConsulta"), QStringLiteral("CausaNombre"),
                          QStringLiteral("CausaCod"))
             << careCombo(QStringLiteral("Finalidad"), QStringLiteral("FinalidadConsulta"), QStringLiteral("ValorCar"),
                          QStringLiteral("Codigo"))
             << careServerTime(QStringLiteral("FechaSys"));
    s.openResults = SpecList<CareResult>(abiertos);
    s.loadMerges = SpecList<CareMerge>(leidos);
    QList<CareParam> guardar = careRecordSaveParams().list();
    for (const Datasets& d : ASaved)
        guardar << careDataSet(text(d.name), text(d.dataset));
    s.saveParams = SpecList<CareParam>(guardar);
    // The company's row (the call's only result) is what the print asks of the server.
    s.printMethod = QStringLiteral("getDatosEmpresa");
    s.printParams = {};
    s.printResults = {careTable(QString(), QStringLiteral("tbEmpresa"))};
    QList<CareReportData> impresos;
    for (const Datasets& d : APrinted)
        impresos << CareReportData{text(d.name), text(d.dataset)};
    s.reportDataSets = SpecList<CareReportData>(impresos);
    // Another professional's record is never modified, whatever the rights.
    s.ownershipMessage = QStringLiteral("No se puede Modificar Evolución Registrada por otro Profesional");
    s.actLiftsOwnership = false;
    s.rights = careClinicalRights(false);
    return s;
}

std::span<const LayoutRow> historyPages() { return mat::kPaginas; }
std::span<const LayoutRow> basicDataPage() { return mat::kBasicos; }
std::span<const LayoutRow> examPage() { return mat::kExamen; }
std::span<const LayoutRow> labPage() { return mat::kLaboratorio; }
std::span<const LayoutRow> planPage() { return mat::kPlanPagina; }
std::span<const LayoutRow> diagnosisPage() { return mat::kDiagnostico; }
std::span<const PlanMemo> planMemos() { return mat::kPlan; }
std::span<const AnswerRule> historyRules() { return mat::kReglas; }
std::span<const AnswerRule> companionRules() { return mat::kAcompanante; }
std::span<const SaveCheck> historyChecks() { return mat::kChecks; }
std::span<const SaveCheck> birthCountsCheck() { return mat::kPartos; }

ScaleResult epdsTotal(const QStringList& AAnswers)
{
    int suma = 0;
    for (const QString& a : AAnswers) {
        bool ok = false;
        const int puntos = a.trimmed().toInt(&ok);
        if (a.trimmed().isEmpty() || !ok)
            return {.valid = true, .score = 0};
        suma += puntos;
    }
    return {.valid = true, .score = double(suma)};
}

} // namespace MaternalRecord

// ---------------------------------------------------------------- the form

MaternalRecordForm::MaternalRecordForm(const CareEventSpec& ASpec, const CareRouteMember& AMember, QObject* AOwner)
    : CareRouteRecordForm(ASpec, AMember, AOwner)
{
}

QWidget* MaternalRecordForm::ctl(const char* AName) const
{
    return FormControls::control(const_cast<MaternalRecordForm*>(this), mat::text(AName));
}

double MaternalRecordForm::numero(const char* AName) const
{
    double v = 0;
    return FormControls::numberValue(ctl(AName), v) ? v : 0;
}

ClinicalDataModule* MaternalRecordForm::createDataModule()
{
    ClinicalDataModule* dm = CareRouteRecordForm::createDataModule();
    if (tvHabitos) {
        dm->addDataSets({{.name = QStringLiteral("tbHabito"), .fields = FindingsGrid::fields()}});
        // A habit added to the record starts answered "NO".
        dm->requireDataSet(QStringLiteral("tbHabito")).OnNewRecord = [](TClientDataSet& ds) {
            if (TField* f = ds.FindField(QStringLiteral("Indicador")))
                f->SetAsString(QStringLiteral("NO"));
        };
    }
    return dm;
}

void MaternalRecordForm::buildExamAndLabGrids()
{
    buildGrids(FormControls::control(this, QStringLiteral("gbExamen")),
               FormControls::control(this, QStringLiteral("gbLaboratorio")));
    if (GridColumn* fecha = tvDetalle ? tvDetalle->columnByName(QStringLiteral("gvDetalleFechaLab")) : nullptr)
        fecha->setVisible(false);
}

void MaternalRecordForm::buildHabitsGrid()
{
    dsHabito = new TDataSource(QStringLiteral("dsHabito"), this);
    QWidget* host = ctl("gbHabitos");
    tvHabitos = FindingsGrid::build(host, QStringLiteral("gvHabitos"), dsHabito, QStringLiteral("Hábito"));
    tvHabitos->setMinimumHeight(220);
    if (auto* form = qobject_cast<QFormLayout*>(host->layout()))
        form->addRow(tvHabitos);
}

void MaternalRecordForm::buildPlanMemos(const char* APage, std::span<const MaternalRecord::PlanMemo> AMemos)
{
    QWidget* page = ctl(APage);
    QVBoxLayout* content = RecordLayout::pageContent(page);
    for (const MaternalRecord::PlanMemo& m : AMemos) {
        // Each memo on a tab of its own, its template button on the tab's bar.
        auto* tabs = new QTabWidget(page);
        tabs->setObjectName(QStringLiteral("pc") + mat::text(m.memo));
        auto* tab = new QWidget(tabs);
        auto* column = new QVBoxLayout(tab);
        tabs->addTab(tab, mat::text(m.caption));
        Action* a = addAction(QStringLiteral("acPlantilla%1").arg(m.tag), QStringLiteral("Plantillas"), QStringLiteral("Comment"),
                              m.tag);
        a->setExecuteHandler([this](Action& act) {
            if (FPlantillas)
                FPlantillas->open(act.Tag());
        });
        // Templates are written while the record is open for editing.
        a->setUpdateHandler([this, inView = m.inView](Action& act) { act.setEnabled(inView || FOperation != rcCon); });
        FPlantillaActions.push_back(a);
        auto* bar = new ToolBar(tab, QStringLiteral("mnPlantilla%1").arg(m.tag));
        auto* boton = new QToolButton(bar);
        boton->setObjectName(QStringLiteral("btPlantilla%1").arg(m.tag));
        boton->setDefaultAction(a);
        boton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        bar->addWidget(boton);
        column->addWidget(bar);
        QWidget* memo = ctl(m.memo);
        if (QLabel* label = FormControls::labelOf(memo))
            label->hide();
        memo->setParent(tab);
        memo->show();
        memo->setMinimumHeight(140);
        column->addWidget(memo);
        if (content)
            content->addWidget(tabs);
        FMemos.emplace_back(m.tag, m.memo);
    }
}

void MaternalRecordForm::bindHistory(std::span<const AnswerRule> ARules, bool AObstetric)
{
    if (AObstetric) {
        for (const char* name : {"PartosNormales", "Cesareas", "Abortos", "Ectopicos", "Mortinatos", "PartosMuertos"})
            FormControls::onChange(ctl(name), this, [this] {
                if (calculando())
                    CalcularObstetricos();
            });
    }
    for (const char* name : {"Peso", "Talla", "PesoPregestacional", "AlturaUterina", "ControlNro"})
        if (findChild<QWidget*>(QString::fromLatin1(name)))
            FormControls::onChange(ctl(name), this, [this] {
                if (calculando())
                    CalcularIMC();
            });
    FRules = new AnswerRules(this, ARules);
}

void MaternalRecordForm::readMemberParams(const StringList& AParams)
{
    CareRouteRecordForm::readMemberParams(AParams);
    if (FPlantillas || FMemos.empty())
        return;
    FPlantillas = new TemplatePicker(this, FFormId);
    for (const auto& [tag, memo] : FMemos)
        FPlantillas->addMemo(tag, ctl(memo));
}

void MaternalRecordForm::PlantillaEditFinish(StringList& AResults)
{
    if (FPlantillas)
        FPlantillas->PlantillaEditFinish(AResults);
}

void MaternalRecordForm::afterOpeningCall()
{
    CareRouteRecordForm::afterOpeningCall();
    if (dsHabito)
        dsHabito->SetDataSet(&dmLocal->requireDataSet(QStringLiteral("tbHabito")));
    // The education levels are the data module's.
    if (auto* nivel = findChild<ImageComboBox*>(QStringLiteral("NivelEducativo")))
        FormHelpers::fillImageCombo(nivel, dmCareRoute()->tbNivelEduc, QStringLiteral("NombreNiv"), QStringLiteral("NivelId"));
}

void MaternalRecordForm::CrearRegistroNuevo()
{
    CareRouteRecordForm::CrearRegistroNuevo();
    nuevoRegistroMiembro();
    if (!tvHabitos)
        return;
    // The habits the patient answered before.
    loadPreviousHabits(dmCareRoute()->requireDataSet(QStringLiteral("tbHabito")));
}

void MaternalRecordForm::ConsultarRegistro()
{
    CareRouteRecordForm::ConsultarRegistro();
    for (Action* a : FPlantillaActions)
        a->update();
}

void MaternalRecordForm::MostrarDatosForm()
{
    CareRouteRecordForm::MostrarDatosForm();
    FEdadAA = ingresoText(QStringLiteral("EdadAA")).toInt();
    showPlainPatientHeader(QStringLiteral("EdadMin"));
    // A programme's diagnosis and its type stay as the programme gives them.
    lockProgrammeValues({{QStringLiteral("FinalidadConsulta"), QStringLiteral("Finalidad")},
                         {QStringLiteral("CausaExtConsulta"), QStringLiteral("CausaExt")},
                         {QStringLiteral("DiagnosticoPpal"), QStringLiteral("Diagnostico")},
                         {QStringLiteral("TipoDiagnostico"), QStringLiteral("TipoDiagId")}});
    // The menarche and the female organs' cancers are asked of women.
    const bool mujer = ingresoText(QStringLiteral("SexoMF")) == QLatin1String("F");
    for (const char* name : {"Menarquia", "CancerUtero", "CancerOvario", "CancerCervix"})
        if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(name))) {
            w->setEnabled(mujer);
            if (QLabel* label = FormControls::labelOf(w))
                label->setEnabled(mujer);
        }
    if (FRules)
        FRules->applyStates();
}

std::vector<LoadHold> MaternalRecordForm::holdAnswers()
{
    std::vector<LoadHold> holds;
    if (FRules)
        holds.push_back(FRules->holdForLoad());
    return holds;
}

void MaternalRecordForm::saveCheckConditions(SaveChecks& AChecks)
{
    const QDate consulta = FFechaIni.date();
    AChecks.when("quince", FEdadAA > 14)
        .rule("fupMes", [this, consulta] { return mat::dia(ctl("FUP")) > consulta.addDays(-30).toJulianDay(); })
        .rule("fupFum",
              [this] {
                  const qint64 fum = mat::dia(ctl("FUM"));
                  return fum != std::numeric_limits<qint64>::min() && mat::dia(ctl("FUP")) >= fum;
              })
        .rule("partos", [this] {
            // A negative count makes no room for the others.
            auto cantidad = [this](const char* name) { return std::max(0.0, numero(name)); };
            return cantidad("CantidadEmbProl") + cantidad("CantidadPartPrem") + cantidad("CantidadPartTermino")
                   > numero("PartosNormales") + numero("Cesareas");
        });
}

void MaternalRecordForm::CalcularObstetricos()
{
    auto caja = [this](const char* name) -> std::optional<double> {
        QWidget* w = ctl(name);
        double v = 0;
        if (FormControls::valueText(w).trimmed().isEmpty() || !FormControls::numberValue(w, v))
            return std::nullopt;
        return v;
    };
    const Scales::ObstetricTotals t = Scales::obstetricCountsOrEmpty({.normales = caja("PartosNormales"),
                                                                      .cesareas = caja("Cesareas"),
                                                                      .abortos = caja("Abortos"),
                                                                      .ectopicos = caja("Ectopicos"),
                                                                      .mortinatos = caja("Mortinatos"),
                                                                      .muertos = caja("PartosMuertos")});
    FormControls::setValue(ctl("Gestaciones"), t.gestaciones ? QVariant(*t.gestaciones) : QVariant());
    FormControls::setValue(ctl("PartosVivos"), t.vivos ? QVariant(*t.vivos) : QVariant());
}

void MaternalRecordForm::CalcularIMC()
{
    const double peso = numero("Peso");
    const double talla = numero("Talla");
    FormControls::setValue(ctl("IMC"), peso > 0 && talla > 0 ? Scales::bodyMassIndex(peso, talla) : 0.0);
}
