#include "health/morbidityforms/frmMorbidityFormsCronUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/lookupcore/FindContUnt.h"
#include "health/formengine/AnswerRules.h"
#include "health/formengine/AssessedSections.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/grids/LabResultsGrid.h"
#include "health/formengine/scales/Scales.h"
#include "health/morbidityforms/CronCodes.h"
#include "health/morbidityforms/MorbidityFormsForms.h"
#include "health/morbidityforms/dmMorbidityFormsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QToolButton>

#include <cmath>
#include <iterator>

namespace {

using namespace CronCodes;
using FormControls::numberValue;
using FormControls::valueText;
using K = LayoutKind;

const QString kHabito = QStringLiteral("tbHabito");
const QString kFisico = QStringLiteral("tbFisico");
const QString kEduSalud = QStringLiteral("tbEduSalud");
const QString kLaboratorio = QStringLiteral("tbLaboratorio");
// The laboratory's creatinine, the row that follows the vital signs' Creatinina.
const QString kCreatinina = QStringLiteral("903825");

const LayoutRow kPaginas[] = {
    {K::Page, "tsBasicos", "Datos Básicos"},
    {K::Date, "FechaPrimeraVezDiab", "Fecha Primera Vez :", nullptr, 1, 120, nullptr, 0, true},
    {K::Date, "FechaUltAtencion", "Fecha Última Atención :", nullptr, 1, 120},
    {K::Group, "gbPersonal", " Información Personal "},
    {K::Lookup, "Ocupacion", "Ocupación * :", nullptr, 1, 100},
    {K::Label, "NombreOcupacion", nullptr, nullptr, 1},
    {K::List, "NivelEducativo", "Nivel Educativo * :", kNivelEducativo, 1},
    {K::List, "PertenenciaEtnica", "Pertenencia Etnica * :", kPertenenciaEtnica, 1},
    {K::List, "EstadoCivil", "Estado Civil :", kEstadoCivil, 1},
    {K::List, "NivelSocioeconomico", "Nivel Socioeconómico :", kNivelSocioeconomico, 1},
    {K::Text, "Procedencia", "Procedencia :", nullptr, 1},
    {K::List, "PoblacionEspecial", "Población Especial :", kPoblacionEspecial, 1},
    {K::Group, "gbMotivo", "Motivo de la Consulta"},
    {K::Memo, "MotivoConsulta", "Motivo de la Consulta * :", nullptr, 1},
    {K::Memo, "EnfermedadActual", "Enfermedad Actual :", nullptr, 1},

    {K::Page, "tsFamiliares", "Antecedentes Familiares"},
    {K::Group, "Familiares", " Antecedentes Médicos Familiares "},
    {K::Check, "HipertensionFam", "Hipertensión Arterial", nullptr, 1},
    {K::Check, "DiabetesFam", "Diabetes", nullptr, 1},
    {K::Check, "CardiopatiaFam", "Cardiopatías", nullptr, 1},
    {K::Check, "EnfRenalFam", "Enfermedad Renal", nullptr, 1},
    {K::Check, "ACVFam", "Accidente Cerebrovascular", nullptr, 1},
    {K::Check, "DislipidemiaFam", "Dislipidemia", nullptr, 1},
    {K::Check, "ObesidadFam", "Obesidad", nullptr, 1},
    {K::Check, "EnferMentalesFam", "Enfermedades Mentales", nullptr, 1},
    {K::Check, "CancerSenoFam", "Cáncer de Seno", nullptr, 1},
    {K::Check, "CancerUteroFam", "Cáncer de Útero", nullptr, 1},
    {K::Check, "CancerEstomagoFam", "Cáncer de Estómago", nullptr, 1},
    {K::Check, "CancerColonFam", "Cáncer Colo Rectal", nullptr, 1},
    {K::Check, "CancerProstataFam", "Cáncer de Próstata", nullptr, 1},
    {K::Memo, "OtrosAntecedentesFam", "Otros Antecedentes :", nullptr, 1},
    {K::Group, "AntHereditarios", " Antecedentes Hereditarios "},
    {K::Memo, "AntHeredaHermanos", "Hermanos :", nullptr, 1},
    {K::Memo, "AntHeredaAbuelos", "Abuelos :", nullptr, 1},
    {K::Memo, "AntHeredaPadres", "Padres :", nullptr, 1},
    {K::Memo, "AntHeredaHijos", "Hijos :", nullptr, 1},

    {K::Page, "tsPersonales", "Antecedentes Personales"},
    {K::Group, "Personales", " Antecedentes Personales "},
    {K::Check, "Hipercolesterolemia", "Hipercolesterolemia", nullptr, 1},
    {K::Check, "EnfCardiovascular", "Enfermedad Cardiovascular", nullptr, 1},
    {K::Check, "EnfRenal", "Enfermedad Renal", nullptr, 1},
    {K::Check, "EnfCerebrovascular", "Enfermedad Cerebrovascular", nullptr, 1},
    {K::Check, "Tabaquismo", "Tabaquismo", nullptr, 1},
    {K::Check, "Alcoholismo", "Alcoholismo", nullptr, 1},
    {K::Check, "CancerSeno", "Cáncer de Seno", nullptr, 1},
    {K::Check, "CancerUtero", "Cáncer de Útero", nullptr, 1},
    {K::Check, "CancerOvario", "Cáncer de Ovario", nullptr, 1},
    {K::Check, "CancerCervix", "Cáncer de Cérvix", nullptr, 1},
    {K::Check, "CancerProstata", "Cáncer de Próstata", nullptr, 1},
    {K::Text, "AntQuirurgicos", "Quirúrgicos :", nullptr, 1},
    {K::Text, "AntAlergicos", "Alérgicos :", nullptr, 1},
    {K::Text, "AntPatologicos", "Patológicos :", nullptr, 1},
    {K::Text, "AntHospitalizacion", "Hospitalizaciones :", nullptr, 1},
    {K::Text, "Mamografia", "Mamografía :", nullptr, 1},
    {K::Text, "Citologia", "Citología :", nullptr, 1},
    {K::Text, "PSA", "PSA :", nullptr, 1},
    {K::Text, "SangreOculta", "Sangre Oculta :", nullptr, 1},
    {K::Group, "gbGestacion", " Antecedentes Gineco-Obstétricos "},
    {K::Number, "Gestaciones", "Gestaciones :", nullptr, 1, 60, nullptr, 0, true},
    {K::Number, "PartosNormal", "Partos :", nullptr, 1, 60},
    {K::Number, "Cesarias", "Cesáreas :", nullptr, 1, 60},
    {K::Number, "Abortos", "Abortos :", nullptr, 1, 60},
    {K::Number, "Ectopicos", "Ectópicos :", nullptr, 1, 60},
    {K::Number, "PartosVivos", "Nacidos Vivos :", nullptr, 1, 60},
    {K::Number, "PartosMuertos", "Nacidos Muertos :", nullptr, 1, 60},
    {K::Number, "Mortinatos", "Mortinatos :", nullptr, 1, 60},
    {K::Number, "Macrosomicos", "Macrosómicos :", nullptr, 1, 60},
    {K::Group, "gbCronicos", "Datos Programa Crónicos"},
    {K::Date, "FechaIngresoHTA", "Fecha Ingreso al Programa :", nullptr, 1, 120},
    {K::UpperText, "EtiologiaERC", "Etiología ERC :", nullptr, 1},
    {K::Choice, "ValoracionMINefrologia", "Valoración por Medicina Interna o Nefrología :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "HTA", "Hipertensión Arterial (HTA) :", kSiNo, 1, 0, "NO", 2},
    {K::Date, "FechaDxHTA", "Fecha Diagnóstico HTA :", nullptr, 1, 120, nullptr, 0, true},
    {K::Number, "EdadDxHTA", "Edad al Diagnóstico HTA :", nullptr, 1, 60, nullptr, 0, true},
    {K::Choice, "DiabetisM", "Diabetes Mellitus (DM) :", kSiNo, 1, 0, "NO", 2},
    {K::Date, "FechaDxDiabetisM", "Fecha Diagnóstico DM :", nullptr, 1, 120, nullptr, 0, true},
    {K::Number, "EdadDxDiabetis", "Edad al Diagnóstico DM :", nullptr, 1, 60, nullptr, 0, true},
    {K::List, "TipoDiabetisM", "Tipo de Diabetes :", kTipoDiabetisM, 1, 0, nullptr, 0, true},

    {K::Page, "tsHabitos", "Hábitos Personales"},
    {K::Group, "gbHabitos", nullptr},
    {K::Group, "ActividadFis", "Actividad Física"},
    {K::Text, "TipoEjercicio", "Tipo de Ejercicio :", nullptr, 1},
    {K::Number, "Dias", "Días por Semana :", nullptr, 1, 60},
    {K::Text, "Duracion", "Duración :", nullptr, 1},

    {K::Page, "tsExamen", "Examen Físico"},
    {K::Group, "gbFisico", nullptr},

    {K::Page, "tsSignos", "Signos Vitales y Antropológicos"},
    {K::Check, "SinSignos", "No Tomar Signos Vitales (Teleconsulta)", nullptr, 1},
    {K::Group, "gbMedidas", " Medidas "},
    {K::Number, "Peso", "Peso (Kg) * :", nullptr, 1, 80},
    {K::Number, "Talla", "Talla (cms) * :", nullptr, 1, 80},
    {K::Number, "IMC", "IMC (kg/m2) :", nullptr, 1, 80, nullptr, 0, true},
    {K::Number, "PesoIdeal", "Peso Ideal (Kg) :", nullptr, 1, 80},
    {K::List, "EstadoNutricional", "Estado Nutricional :", kEstadoNutricional, 1},
    {K::Number, "PerAbdominal", "Perímetro Abdominal (cms) :", nullptr, 1, 80},
    {K::Choice, "RiesgoPerimAbdominal", "Riesgo por Perímetro Abdominal :", kSiNo, 1, 0, nullptr, 2},
    {K::Number, "Temperatura", "Temperatura * :", nullptr, 1, 80},
    {K::Number, "FrecuenciaCard", "Frecuencia Cardiaca * :", nullptr, 1, 80},
    {K::Number, "FrecuenciaResp", "Frecuencia Respiratoria * :", nullptr, 1, 80},
    {K::Number, "PerMuneca", "Perímetro de Muñeca (cms) * :", nullptr, 1, 80},
    {K::Number, "cintura", "Cintura (cms) * :", nullptr, 1, 80},
    {K::Group, "gbTension", " Tensión Arterial "},
    {K::Number, "TASentadoS", "Sentado Sístole :", nullptr, 1, 60},
    {K::Number, "TASentadoD", "Sentado Diástole :", nullptr, 1, 60},
    {K::Number, "TAAcostadoS", "Acostado Sístole :", nullptr, 1, 60},
    {K::Number, "TAAcostadoD", "Acostado Diástole :", nullptr, 1, 60},
    {K::Number, "TAParadoS", "Parado Sístole :", nullptr, 1, 60},
    {K::Number, "TAParadoD", "Parado Diástole :", nullptr, 1, 60},
    {K::Number, "TAPromedioS", "Promedio Sístole :", nullptr, 1, 60, nullptr, 0, true},
    {K::Number, "TAPromedioD", "Promedio Diástole :", nullptr, 1, 60, nullptr, 0, true},
    {K::List, "IndicadorHTA", "Clasificación HTA :", kIndicadorHTA, 1},
    {K::Choice, "TensionControlada", "Tensión Controlada :", kSiNo, 1, 0, nullptr, 2},
    {K::Group, "gbRenal", " Glicemia, Lesión de Órgano Blanco y Función Renal "},
    {K::Number, "GlucoAyunas", "Glucometría en Ayunas :", nullptr, 1, 80},
    {K::Number, "GlucoPost", "Glucometría Postprandial :", nullptr, 1, 80},
    {K::Choice, "LesionTejidoBlando", "Lesión de Órgano Blanco :", kSiNo, 1, 0, nullptr, 2},
    {K::Text, "edDiscapLOB", "Cuál :", nullptr, 1, 0, nullptr, 0, true},
    {K::Number, "Creatinina", "Creatinina (mg/dl) :", nullptr, 1, 80},
    {K::Text, "TFG", "Tasa de Filtración Glomerular :", nullptr, 1, 80},
    {K::List, "IndicadorTFG", "Estadio Renal :", kIndicadorTFG, 1},
    {K::List, "cbERC", "Enfermedad Renal Crónica :", kERC, 1},
    {K::Date, "FechaDxERC", "Fecha Diagnóstico ERC :", nullptr, 1, 120, nullptr, 0, true},
    {K::List, "IndicadorCardio", "Riesgo CardioVascular * :", kIndicadorCardio, 1},
    {K::Text, "edElectrocardiograma", "Electrocardiograma :", nullptr, 1},
    {K::Group, "gbVisual", "Valoración de la salud visual"},
    {K::Choice, "VisualEOftalmo", "Examen Oftalmológico :", kVisualEOftalmo, 1, 0, nullptr, 2},
    {K::Choice, "VisualAgudeza", "Agudeza Visual :", kVisualAgudeza, 1, 0, nullptr, 2},
    {K::List, "VisualEOd", "Agudeza Ojo Derecho :", kAgudezaVisual, 1, 80},
    {K::List, "VisualEOi", "Agudeza Ojo Izquierdo :", kAgudezaVisual, 1, 80},
    {K::Text, "VisualRutaEspec", "Ruta Especial :", nullptr, 1},
    {K::Memo, "VisualObservac", "Observaciones :", nullptr, 1},

    {K::Page, "tsEducacion", "Educación y Síntomas"},
    {K::Group, "gbEduSalud", nullptr},
    {K::Group, "Sintomas", "Síntomas Actuales"},
    {K::Check, "Polifagia", "Polifagia", nullptr, 1},
    {K::Check, "Polidipsia", "Polidipsia", nullptr, 1},
    {K::Check, "Poliuria", "Poliuria", nullptr, 1},
    {K::Check, "PerdidaPeso", "Pérdida de Peso", nullptr, 1},
    {K::Check, "Cefalea", "Cefalea", nullptr, 1},
    {K::Check, "Mareo", "Mareo", nullptr, 1},
    {K::Check, "Vertigo", "Vértigo", nullptr, 1},
    {K::Check, "Tinnitus", "Tinnitus", nullptr, 1},
    {K::Check, "Fosfenos", "Fosfenos", nullptr, 1},
    {K::Check, "VisionBorrosa", "Visión Borrosa", nullptr, 1},
    {K::Check, "DolorPrecordial", "Dolor Precordial", nullptr, 1},
    {K::Check, "Palpitaciones", "Palpitaciones", nullptr, 1},
    {K::Check, "Disnea", "Disnea", nullptr, 1},
    {K::Check, "Edemas", "Edemas", nullptr, 1},
    {K::Check, "Parestesias", "Parestesias", nullptr, 1},
    {K::Check, "Claudicacion", "Claudicación", nullptr, 1},
    {K::Check, "Nicturia", "Nicturia", nullptr, 1},
    {K::Check, "Astenia", "Astenia", nullptr, 1},

    {K::Page, "tsLaboratorio", "Laboratorio y Tratamiento Actual"},
    {K::Group, "gbLaboratorio", nullptr},
    {K::Group, "TratamientoFarma", "Tratamiento Farmacológico"},
    {K::Text, "Caaptopril", "Captopril :", nullptr, 1},
    {K::Text, "Enelapril", "Enalapril :", nullptr, 1},
    {K::Text, "Losartan", "Losartán :", nullptr, 1},
    {K::Text, "Nifedipino", "Nifedipino :", nullptr, 1},
    {K::Text, "Amlodipino", "Amlodipino :", nullptr, 1},
    {K::Text, "Clonidina", "Clonidina :", nullptr, 1},
    {K::Text, "Glibenclamida", "Glibenclamida :", nullptr, 1},
    {K::Text, "Insulina", "Insulina :", nullptr, 1},
    {K::Text, "Metformina", "Metformina :", nullptr, 1},
    {K::Text, "Metoprolol", "Metoprolol :", nullptr, 1},
    {K::Text, "Carvedilol", "Carvedilol :", nullptr, 1},
    {K::Memo, "OtrosMedicamentos", "Otros Medicamentos :", nullptr, 1},
    {K::Memo, "Tratamiento", "Tratamiento :", nullptr, 1},
    {K::List, "cbIECA", "Recibe IECA :", kRecibio, 1},
    {K::List, "cbARA2", "Recibe ARA II :", kRecibio, 1, 0, nullptr, 0, true},

    {K::Page, "tsDieta", "Regimen Dietético y Actividad Física"},
    {K::Group, "gbDesayuno", " Desayuno "},
    {K::Choice, "DesFruta", "Fruta :", kSiNoAveces, 1, 0, "NO", 3},
    {K::Choice, "DesPan", "Pan :", kSiNoAveces, 1, 0, "NO", 3},
    {K::Choice, "DesGrasa", "Grasa :", kSiNoAveces, 1, 0, "NO", 3},
    {K::Choice, "DesLeche", "Leche :", kSiNoAveces, 1, 0, "NO", 3},
    {K::Memo, "DesLista", "Lista :", nullptr, 1},
    {K::Group, "gbOnces", " Media Mañana "},
    {K::Choice, "OncesPan", "Pan :", kSiNoAveces, 1, 0, "NO", 3},
    {K::Choice, "OncesLeche", "Leche :", kSiNoAveces, 1, 0, "NO", 3},
    {K::Choice, "OncesFruta", "Fruta :", kSiNoAveces, 1, 0, "NO", 3},
    {K::Group, "gbAlmuerzo", " Almuerzo "},
    {K::Choice, "AlmCarne", "Carne :", kSiNoAveces, 1, 0, "NO", 3},
    {K::Choice, "AlmPan", "Pan :", kSiNoAveces, 1, 0, "NO", 3},
    {K::Choice, "AlmVerdura", "Verdura :", kSiNoAveces, 1, 0, "NO", 3},
    {K::Choice, "AlmFruta", "Fruta :", kSiNoAveces, 1, 0, "NO", 3},
    {K::Choice, "AlmGrasa", "Grasa :", kSiNoAveces, 1, 0, "NO", 3},
    {K::Memo, "AlmLista", "Lista :", nullptr, 1},
    {K::Group, "gbTarde", " Media Tarde "},
    {K::Choice, "TardePan", "Pan :", kSiNoAveces, 1, 0, "NO", 3},
    {K::Choice, "TardeLeche", "Leche :", kSiNoAveces, 1, 0, "NO", 3},
    {K::Choice, "TardeFruta", "Fruta :", kSiNoAveces, 1, 0, "NO", 3},
    {K::Group, "gbCena", " Cena "},
    {K::Choice, "CenaCarne", "Carne :", kSiNoAveces, 1, 0, "NO", 3},
    {K::Choice, "CenaPan", "Pan :", kSiNoAveces, 1, 0, "NO", 3},
    {K::Choice, "CenaVerdura", "Verdura :", kSiNoAveces, 1, 0, "NO", 3},
    {K::Choice, "CenaFruta", "Fruta :", kSiNoAveces, 1, 0, "NO", 3},
    {K::Choice, "CenaGrasa", "Grasa :", kSiNoAveces, 1, 0, "NO", 3},
    {K::Memo, "CenaLista", "Lista :", nullptr, 1},

    {K::Page, "tsDiagnostico", " Diagnóstico "},
    {K::Lookup, "DiagnosticoPpal", "Diagnóstico Principal * :", nullptr, 1, 100},
    {K::Label, "NomDiagnosticoPpal", nullptr, nullptr, 1},
    {K::Lookup, "DiagnosticoRel1", "Diagnóstico Relacionado 1 :", nullptr, 1, 100},
    {K::Label, "NomDiagnosticoRel1", nullptr, nullptr, 1},
    {K::Lookup, "DiagnosticoRel2", "Diagnóstico Relacionado 2 :", nullptr, 1, 100},
    {K::Label, "NomDiagnosticoRel2", nullptr, nullptr, 1},
    {K::Lookup, "DiagnosticoRel3", "Diagnóstico Relacionado 3 :", nullptr, 1, 100},
    {K::Label, "NomDiagnosticoRel3", nullptr, nullptr, 1},
    {K::List, "TipoDiagnostico", "Tipo Diagnóstico Principal * :", kTipoDiagnostico, 1},
    {K::Memo, "DiagnosticoMedico", "Análisis y Conducta :", nullptr, 1},
    {K::List, "CausaExtConsulta", "Causa Externa * :", nullptr, 1},
    {K::List, "FinalidadConsulta", "Finalidad de la Consulta * :", nullptr, 1},
    {K::Memo, "Observaciones", "Observaciones :", nullptr, 1},
    {K::List, "RemEspecialista", "Remisión a Especialista :", kRemEspecialista, 1},
    {K::List, "RemOtroPyP", "Remisión a otro Programa :", kRemOtroPyP, 1},
    {K::Date, "ProximaCitaCronico", "Próxima Cita :", nullptr, 1, 120},
    {K::Choice, "cbHTAControlado", "HTA Controlado por Cifras Tensionales :", kSiNo, 1, 0, nullptr, 2, true},
    {K::Choice, "cbDMControlado", "DM Controlado por Meta Terapeutica :", kSiNo, 1, 0, nullptr, 2, true},
};

// What a diagnosis answer opens; switching it away empties what it opened.
const AnswerRule kReglas[] = {
    {"HTA", "SI", RuleEffect::Enable, "cbHTAControlado,EdadDxHTA,FechaDxHTA,cbARA2"},
    {"HTA", "!SI", RuleEffect::Clear, "EdadDxHTA,FechaDxHTA,cbHTAControlado,cbARA2"},
    {"DiabetisM", "SI", RuleEffect::Enable, "cbDMControlado,FechaDxDiabetisM,TipoDiabetisM,EdadDxDiabetis"},
    {"DiabetisM", "!SI", RuleEffect::Clear, "FechaDxDiabetisM,TipoDiabetisM,cbDMControlado,EdadDxDiabetis"},
    {"LesionTejidoBlando", "SI", RuleEffect::Enable, "edDiscapLOB"},
};

// The sections a first-time consultation declares assessed, each with its mark, the
// control its refusal focuses and the refusal.
struct Section {
    const char* group;
    const char* mark;
    const char* focus;
    const char* message;
};
const Section kSecciones[] = {
    {"Familiares", "ValoradoAntFam", "EnferMentalesFam",
     "No se ha indicado si se ha realizado la Valoración de los Antecedentes Médicos Familiares"},
    {"AntHereditarios", "ValoradoAntHered", "AntHeredaAbuelos",
     "No se ha indicado si se ha realizado la Valoración de los Antecedentes Hereditarios"},
    {"ActividadFis", "ValoradoActividadFis", "TipoEjercicio",
     "No se ha indicado si se ha realizado la Valoración de Actividades Físicas"},
    {"Sintomas", "ValoradoSintomas", "Polifagia",
     "No se ha indicado si se ha realizado la Valoración de los Sintomas Actuales"},
    {"TratamientoFarma", "ValoradoTratamiento", "Caaptopril",
     "No se ha indicado si se ha realizado la Valoración del Tratamiento Farmacológico"},
};
const char* const kSeccionesFamiliares[] = {"Familiares", "AntHereditarios", nullptr};
const char* const kSeccionActividad[] = {"ActividadFis", nullptr};
const char* const kSeccionesSintomas[] = {"Sintomas", "TratamientoFarma", nullptr};

struct Required {
    const char* control;
    const char* message;
};
const Required kDatosBasicos[] = {
    {"Ocupacion", "No se ha especificado la Ocupación del paciente"},
    {"NivelEducativo", "No se ha especificado el Nivel Educativo"},
    {"PertenenciaEtnica", "No se ha especificado la Pertenencia Etnica del paciente"},
    {"MotivoConsulta", "No se ha especificado el motivo de la Consulta"},
};
const Required kMedidas[] = {
    {"Peso", "No se ha especificado un valor para el PESO (en kgs)"},
    {"Talla", "No se ha especificado un valor para la TALLA (en cms)"},
    {"Temperatura", "No se ha especificado un valor para la TEMPERATURA (en c°)"},
    {"FrecuenciaCard", "No se ha especificado un valor para la Frecuencia Cardiaca"},
    {"FrecuenciaResp", "No se ha especificado un valor para la Frecuencia Respiratoria"},
    {"PerMuneca", "No se ha especificado un valor para el périmetro de Muñeca (en cms)"},
    {"cintura", "No se ha especificado un valor para Cintura (en cms)"},
    {"TASentadoS", "No se ha especificado un valor de Sístole Sentado"},
    {"TASentadoD", "No se ha especificado un valor de Diástole Sentado"},
    {"TAAcostadoS", "No se ha especificado un valor de Sístole Acostado"},
    {"TAAcostadoD", "No se ha especificado un valor de Diástole Acostado"},
    {"TAParadoS", "No se ha especificado un valor de Sístole Parado"},
    {"TAParadoD", "No se ha especificado un valor de Diástole Parado"},
};
// The meals' answers in the order they are checked, with the food and the meal named.
const struct {
    const char* control;
    const char* food;
    const char* meal;
} kDieta[] = {
    {"DesFruta", "Fruta", " en el Desayuno"},   {"DesPan", "Pan", " en el Desayuno"},
    {"DesGrasa", "Grasa", " en el Desayuno"},   {"DesLeche", "Leche", " en el Desayuno"},
    {"AlmCarne", "Carne", " en el Almuerzo"},   {"AlmPan", "Pan", " en el Almuerzo"},
    {"AlmVerdura", "Verdura", " en el Almuerzo"}, {"AlmFruta", "Fruta", " en el Almuerzo"},
    {"AlmGrasa", "Grasa", " en el Almuerzo"},   {"OncesPan", "Pan", " a la media mañana"},
    {"OncesFruta", "Fruta", " a la media mañana"}, {"OncesLeche", "Leche", " a la media mañana"},
    {"CenaCarne", "Carne", " en la Cena"},      {"CenaPan", "Pan", " en la Cena"},
    {"CenaVerdura", "Verdura", " en la Cena"},  {"CenaFruta", "Fruta", " en la Cena"},
    {"CenaGrasa", "Grasa", " en la Cena"},      {"TardePan", "Pan", " a la media Tarde"},
    {"TardeFruta", "Fruta", " a la media Tarde"}, {"TardeLeche", "Leche", " a la media Tarde"},
};
const Required kDiagnostico[] = {
    {"FinalidadConsulta", "No se ha especificado la finalidad de la consulta"},
    {"CausaExtConsulta", "No se ha especificado la causa externa de la consulta"},
    {"DiagnosticoPpal", "No se ha especificado el diagnóstico principal"},
    {"TipoDiagnostico", "No se ha especificado el tipo de diagnóstico principal"},
};
const Required kControlados[] = {
    {"cbHTAControlado", "No se ha especificado HTA Controlado por Cifras Tensionales"},
    {"cbDMControlado", "No se ha especificado DM Controlado por Meta Terapeutica"},
};

QString text(const char* s)
{
    return FormControls::tableText(s);
}

const CareEventSpec kCron{
    .className = QStringLiteral("TfrmMorbidityFormsCron"),
    .caption = QStringLiteral("Diabetes / Hipertensión"),
    .library = QStringLiteral("PATIENTADMISSION.BPL"),
    .editLibrary = QStringLiteral("MORBIDITYFORMS.BPL"),
    .defaultFormId = 41,
    .openMethod = QStringLiteral("getParamsFormDiabetes"),
    .openParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::FormId)},
    .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                    careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                    careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                    careRows(QStringLiteral("Zonas"), kFisico),
                    careRows(QStringLiteral("Habitos"), kHabito),
                    careRows(QStringLiteral("EduSalud"), kEduSalud),
                    careTable(QStringLiteral("Laboratorio"), kLaboratorio, QStringLiteral("tbDetalleFld")),
                    careTable(QStringLiteral("CamposForm"), QStringLiteral("tbCampos")),
                    careCombo(QStringLiteral("CausaExt"), QStringLiteral("CausaExtConsulta"), QStringLiteral("CausaNombre"),
                              QStringLiteral("CausaCod")),
                    careCombo(QStringLiteral("Finalidad"), QStringLiteral("FinalidadConsulta"), QStringLiteral("ValorCar"),
                              QStringLiteral("Codigo")),
                    careServerTime(QStringLiteral("FechaSys"))},
    .loadMethod = QStringLiteral("getNovedadDataDiabetes"),
    .saveMethod = QStringLiteral("guardarNovedadDiabetes"),
    .saveParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::NovedadIn),
                   careParam(CareParam::ItemId), careParam(CareParam::Operacion), careParam(CareParam::FormId),
                   careParam(CareParam::FechaIni), careParam(CareParam::DatosForm),
                   careDataSet(QStringLiteral("Habitos"), kHabito), careDataSet(QStringLiteral("Fisico"), kFisico),
                   careDataSet(QStringLiteral("EduSalud"), kEduSalud),
                   careDataSet(QStringLiteral("Laboratorio"), kLaboratorio)},
    .printMethod = QStringLiteral("getNovedadConsultaImpr"),
    .printParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId)},
    .printResults = {careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                     careTable(QStringLiteral("Detalle"), QStringLiteral("tbDetalle"))},
    .reportCode = QStringLiteral("PATIENTADMISSIONHTA2"),
    .reportDataSets = {{QStringLiteral("Ingreso"), QStringLiteral("tbIngreso")},
                       {QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")},
                       {QStringLiteral("Novedad"), QStringLiteral("tbNovedad")},
                       {QStringLiteral("Atencion"), QStringLiteral("tbAtencion")},
                       {QStringLiteral("Fisico"), kFisico},
                       {QStringLiteral("EduSalud"), kEduSalud},
                       {QStringLiteral("Habitos"), kHabito},
                       {QStringLiteral("Ordenes"), QStringLiteral("tbDetalle")},
                       {QStringLiteral("Laboratorio"), kLaboratorio}},
    .lockNoun = QStringLiteral("Diabetes/Hipertensión"),
    .ownershipMessage = QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"),
    .forceViewWhenClosed = false,
    .editRule = CareEditRule::OpenAdmission,
    .hideEditWhenLocked = false,
    .notificationReminder = false,
    .rights = careClinicalRights(),
    .diagnoses = careDiagnoses(),
    .historyBar = true,
    .attentionTime = false,
    .focusControl = QStringLiteral("MotivoConsulta"),
    .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir")},
};

QDateTime dateOf(TClientDataSet* ds, const char* field)
{
    TField* f = ds && ds->Active() && !ds->IsEmpty() ? ds->FindField(QString::fromLatin1(field)) : nullptr;
    if (!f || f->IsNull() || naive::toSerial(f->AsDateTime()) <= 0)
        return {};
    return f->AsDateTime();
}

QString fieldOf(TClientDataSet& ds, const char* name)
{
    TField* f = ds.FindField(QString::fromLatin1(name));
    return f ? f->AsString() : QString();
}

// A date control's value; invalid while it holds none.
QDateTime dateValue(QWidget* control)
{
    auto* e = DataEditor::of(control);
    const QVariant v = e ? e->editValue() : QVariant();
    if (!v.isValid() || v.isNull())
        return {};
    const QDateTime d = v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
    return d.isValid() && naive::toSerial(d) > 0 ? d : QDateTime();
}

// A number typed in the locale's way or with "." for decimals; false when none.
bool parseNumber(const QString& s, double& value)
{
    const QString t = s.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    value = QLocale().toDouble(t, &ok);
    if (!ok)
        value = QLocale::c().toDouble(t, &ok);
    return ok;
}

std::optional<double> countOf(QWidget* control)
{
    double v = 0;
    if (!numberValue(control, v))
        return std::nullopt;
    return v;
}

} // namespace

TfrmBase* newTfrmMorbidityFormsCron(QObject* AOwner)
{
    return new TfrmMorbidityFormsCron(AOwner);
}

TfrmMorbidityFormsCron::TfrmMorbidityFormsCron(QObject* AOwner) : CareEventForm(kCron, AOwner)
{
    resize(1000, 720);
    acEditar->setText(QStringLiteral("Modificar Atención"));
    mnHistoria->setObjectName(QStringLiteral("mnMenu"));
    mnHistoria->setWindowTitle(QStringLiteral("Consulta"));
    // This record copies nothing from the last one.
    btnCopiarUltCns->hide();
    dsHabito = new TDataSource(QStringLiteral("dsHabito"), this);
    dsFisico = new TDataSource(QStringLiteral("dsFisico"), this);
    dsEduSalud = new TDataSource(QStringLiteral("dsEduSalud"), this);
    dsLaboratorio = new TDataSource(QStringLiteral("dsLaboratorio"), this);
    buildContent();
}

TfrmMorbidityFormsCron::~TfrmMorbidityFormsCron()
{
    // The grids let go of the data module's rows before it goes.
    for (TDataSource* ds : {dsHabito, dsFisico, dsEduSalud, dsLaboratorio})
        if (ds)
            ds->SetDataSet(nullptr);
}

ClinicalDataModule* TfrmMorbidityFormsCron::createDataModule()
{
    auto* dm = new TdmMorbidityForms(this);
    const QList<TFieldDef> checkRows = {{QStringLiteral("Codigo"), ftString, 8},
                                        {QStringLiteral("Nombre"), ftString, 120},
                                        {QStringLiteral("Indicador"), ftString, 2},
                                        {QStringLiteral("Resultado"), ftMemo}};
    dm->addDataSets({{.name = kHabito, .fields = checkRows},
                     {.name = kFisico, .fields = checkRows},
                     {.name = kEduSalud, .fields = checkRows},
                     {.name = kLaboratorio}});
    // A habit added starts answered "NO"; a zone or a topic "SI".
    const struct {
        const QString& name;
        const char* value;
    } defaults[] = {{kHabito, "NO"}, {kFisico, "SI"}, {kEduSalud, "SI"}};
    for (const auto& d : defaults)
        dm->requireDataSet(d.name).OnNewRecord = [value = text(d.value)](TClientDataSet& ds) {
            if (TField* f = ds.FindField(QStringLiteral("Indicador")))
                f->SetAsString(value);
        };
    return dm;
}

void TfrmMorbidityFormsCron::buildContent()
{
    buildPages(RecordLayout(kPaginas));
    for (const Section& s : kSecciones)
        AssessedSections::addMark(FormControls::control(this, text(s.group)), text(s.mark));
    buildGrids();
    bindHandlers();
}

void TfrmMorbidityFormsCron::buildGrids()
{
    auto host = [this](const char* name) {
        return qobject_cast<QFormLayout*>(FormControls::control(this, text(name))->layout());
    };
    // A grid of answers: its code and name, "SI" and "NO" both on Indicador, an annotation.
    auto checkGrid = [&](const char* hostName, const char* name, TDataSource* source, bool codigo, const char* caption) {
        QFormLayout* form = host(hostName);
        auto* g = new GridView(form->parentWidget(), text(name));
        g->setDataSource(source);
        g->setMinimumHeight(260);
        g->RowHeight = 31;
        g->BeginUpdate();
        if (codigo)
            g->addColumn(text(name) + QStringLiteral("Codigo"), QStringLiteral("Codigo"), QStringLiteral("Código"), 60);
        g->addColumn(text(name) + QStringLiteral("Nombre"), QStringLiteral("Nombre"), text(caption), 220);
        for (const char* v : {"SI", "NO"}) {
            GridColumn* c = g->addColumn(text(name) + text(v), QStringLiteral("Indicador"), text(v), 40);
            c->Kind = GridCellKind::Check;
            c->ValueChecked = text(v);
            c->ValueUnchecked = text(qstrcmp(v, "SI") == 0 ? "NO" : "SI");
            c->Options.Editing = true;
        }
        GridColumn* nota = g->addColumn(text(name) + QStringLiteral("Resultado"), QStringLiteral("Resultado"),
                                        QStringLiteral("Anotación"), 320);
        nota->Kind = GridCellKind::Memo;
        nota->Options.Editing = true;
        g->EndUpdate();
        form->addRow(g);
        return g;
    };
    tvHabitos = checkGrid("gbHabitos", "tvHabitos", dsHabito, false, "Hábito");
    tvFisico = checkGrid("gbFisico", "tvFisico", dsFisico, true, "Zona");
    tvEducacionSalud = checkGrid("gbEduSalud", "tvEducacionSalud", dsEduSalud, true, "Educación en");

    QFormLayout* lab = host("gbLaboratorio");
    tvLaboratorio = new GridView(lab->parentWidget(), QStringLiteral("tvLaboratorio"));
    tvLaboratorio->setDataSource(dsLaboratorio);
    tvLaboratorio->setMinimumHeight(300);
    FLab = new LabResultsGrid(tvLaboratorio, LabResultsGrid::ListKey::ExamAndVariable);
    FLab->createColumns();
    FLab->setValidation([](const GridRecord& row, QString& typed) {
        if (row.Values(QStringLiteral("TipoDato")).toString() != QLatin1String("N") || typed.trimmed().isEmpty())
            return QString();
        double v = 0;
        if (!parseNumber(typed, v))
            return QStringLiteral("El valor especificado no es valor válido para este campo");
        typed = QLocale().toString(v, 'f', QLocale::FloatingPointShortest);
        return QString();
    });
    FLab->moveDownOnEnter();
    lab->addRow(tvLaboratorio);
}

void TfrmMorbidityFormsCron::bindHandlers()
{
    FRules = new AnswerRules(this, kReglas);
    auto on = [this](const char* name, void (TfrmMorbidityFormsCron::*fn)()) {
        FormControls::onChange(FormControls::control(this, text(name)), this, [this, fn] {
            if (!FLoading)
                (this->*fn)();
        });
    };
    for (const char* name : {"Peso", "Talla"})
        on(name, &TfrmMorbidityFormsCron::PesoPropertiesEditValueChanged);
    on("PerAbdominal", &TfrmMorbidityFormsCron::PerAbdominalPropertiesExit);
    for (const char* name : {"TASentadoS", "TASentadoD", "TAAcostadoS", "TAAcostadoD", "TAParadoS", "TAParadoD"})
        on(name, &TfrmMorbidityFormsCron::TASentadoSPropertiesExit);
    for (const char* name : {"PartosNormal", "Cesarias", "Abortos", "Ectopicos", "PartosMuertos", "Mortinatos", "Macrosomicos"})
        on(name, &TfrmMorbidityFormsCron::PartosNormalPropertiesChange);
    on("Creatinina", &TfrmMorbidityFormsCron::CreatininaPropertiesChange);
    on("TFG", &TfrmMorbidityFormsCron::TFGPropertiesChange);
    on("IndicadorTFG", &TfrmMorbidityFormsCron::IndicadorTFGPropertiesChange);
    on("cbERC", &TfrmMorbidityFormsCron::cbERCPropertiesChange);

    // HTA answered "SI" proposes that the ARA II was received.
    QWidget* hta = FormControls::control(this, QStringLiteral("HTA"));
    FormControls::onChange(hta, this, [this, hta] {
        QWidget* ara2 = FormControls::control(this, QStringLiteral("cbARA2"));
        if (!FLoading && !FRules->loading() && valueText(hta) == QLatin1String("SI") && valueText(ara2).isEmpty())
            FormControls::setValue(ara2, QStringLiteral("1"));
    });
    // The diagnosis dates give the age at diagnosis in calendar years.
    const struct {
        const char* date;
        const char* age;
    } edades[] = {{"FechaDxHTA", "EdadDxHTA"}, {"FechaDxDiabetisM", "EdadDxDiabetis"}};
    for (const auto& e : edades)
        FormControls::onChange(FormControls::control(this, text(e.date)), this, [this, e] {
            if (FLoading)
                return;
            const QDateTime dx = dateValue(FormControls::control(this, text(e.date)));
            const QDateTime nacimiento = dateOf(dataset(QStringLiteral("tbIngreso")), "FechaNac");
            if (dx.isValid() && nacimiento.isValid())
                FormControls::setValue(FormControls::control(this, text(e.age)),
                                       double(dx.date().year() - nacimiento.date().year()));
        });
    // The target-organ lesion's detail starts over whenever the lesion or a control answer changes.
    for (const char* name : {"LesionTejidoBlando", "cbHTAControlado", "cbDMControlado"})
        FormControls::onChange(FormControls::control(this, text(name)), this, [this] {
            if (FLoading)
                return;
            QWidget* lob = FormControls::control(this, QStringLiteral("edDiscapLOB"));
            FormControls::setValue(lob, QVariant());
            lob->setEnabled(valueText(FormControls::control(this, QStringLiteral("LesionTejidoBlando"))) == QLatin1String("SI"));
        });
    auto* ocupacion = qobject_cast<LookupComboBox*>(FormControls::control(this, QStringLiteral("Ocupacion")));
    ocupacion->OnValidate = [this](QVariant& value, QString& error, bool& refused) {
        if (DataEditor::insideClosing(this))
            return;
        error = OcupacionPropertiesValidate(value.toString());
        refused = !error.isEmpty();
    };
}

// ---------------------------------------------------------------- opening

void TfrmMorbidityFormsCron::doCreateForm(StringList& AParams)
{
    FLoading = true;
    struct Done {
        TfrmMorbidityFormsCron* f;
        ~Done()
        {
            f->FLoading = false;
            if (f->FFindCont)
                f->FFindCont->setActive(true);
        }
    } done{this};
    CareEventForm::doCreateForm(AParams);
    // Only now: loading the rows posted none of them through the creatinine's hook.
    dataset(kLaboratorio)->BeforePost = [this](TClientDataSet& row) { tbLaboratorioBeforePost(row); };
}

void TfrmMorbidityFormsCron::readMemberParams(const StringList& AParams)
{
    FTipoConsId = AParams.values(QStringLiteral("TipoConsId")).trimmed().toInt();
    if (!FFindCont) {
        FFindCont = new TFindCont(this, dmLocal->svrFind);
        FFindCont->BuscarOcupacion(qobject_cast<LookupComboBox*>(FormControls::control(this, QStringLiteral("Ocupacion"))));
    }
}

void TfrmMorbidityFormsCron::beforeOpeningCall()
{
    // The laboratory rows are set up as they arrive (their references and list editors).
    dataset(kLaboratorio)->BeforePost = [this](TClientDataSet& row) { FLab->prepareRow(row); };
}

void TfrmMorbidityFormsCron::afterOpeningCall()
{
    dataset(kLaboratorio)->BeforePost = {};
    dsHabito->SetDataSet(dataset(kHabito));
    dsFisico->SetDataSet(dataset(kFisico));
    dsEduSalud->SetDataSet(dataset(kEduSalud));
    dsLaboratorio->SetDataSet(dataset(kLaboratorio));
    // The marks of assessed sections are asked of a new first-time consultation only.
    showMarks(FOperation == rcAdd && FTipoConsId == 1);
}

void TfrmMorbidityFormsCron::showMarks(bool AVisible)
{
    for (const Section& s : kSecciones)
        FormControls::control(this, text(s.mark))->setVisible(AVisible);
}

void TfrmMorbidityFormsCron::CrearRegistroNuevo()
{
    CareEventForm::CrearRegistroNuevo();
    TClientDataSet* programa = dataset(QStringLiteral("tbPrograma"));
    TClientDataSet* trabajo = dataset(QStringLiteral("tbTrabajo"));
    TClientDataSet* datos = dataset(QStringLiteral("tbDatosForm"));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getProgramaPyPIngreso"), spec().serverClass);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        programa->Close();
        call->getDataSet(programa);
        trabajo->Close();
        call->getDataSet(trabajo, nullptr, QStringLiteral("Historia"), false, true);
        datos->SetIndexFieldNames(QString());
        datos->Close();
        call->getDataSet(datos, nullptr, QStringLiteral("HistoriaData"), false, true);
    }
    {
        auto hold = FRules->holdForLoad();
        if (programa->Active() && !programa->IsEmpty())
            ConfigurarDiagnostico(*programa);
        if (trabajo->Active() && !trabajo->IsEmpty())
            ConfigurarBeneficiario(*trabajo);
        if (datos->Active() && datos->FindField(QStringLiteral("NombreVar"))) {
            datos->SetIndexFieldNames(QStringLiteral("NombreVar"));
            TFormUtil::cargarDataForm(this, datos);
        }
    }
    if (FTipoConsId == 1 && FFechaIni.isValid())
        FormControls::setValue(FormControls::control(this, QStringLiteral("FechaPrimeraVezDiab")),
                               QDateTime(FFechaIni.date(), QTime(0, 0)));
    CargarHistoriaAnterior();
}

void TfrmMorbidityFormsCron::CargarHistoriaAnterior()
{
    TClientDataSet* trabajo = dataset(QStringLiteral("tbTrabajo"));
    int64_t anterior = 0;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getHistoriaAntDiabetes"), spec().serverClass);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
        call->AddParam(QStringLiteral("FormId"), FFormId);
        call->ExecuteUpdate();
        anterior = call->getValueInt(QStringLiteral("AtencionAnt"), false);
        trabajo->Close();
        call->getDataSet(trabajo, nullptr, QStringLiteral("Laboratorio"), false, true);
    }
    if (anterior > 0)
        FormControls::setValue(FormControls::control(this, QStringLiteral("FechaUltAtencion")),
                               naive::fromSerial(double(anterior)));
    // The earlier results onto the rows the form opened with; others are not asked now.
    if (trabajo->Active())
        FLab->mergeSaved(trabajo, LabResultsGrid::Unmatched::Drop);
    dataset(kLaboratorio)->First();
}

void TfrmMorbidityFormsCron::ConfigurarDiagnostico(TClientDataSet& APrograma)
{
    auto set = [this](const char* control, const QString& value) {
        FormControls::setValue(FormControls::control(this, text(control)), value);
    };
    set("FinalidadConsulta", fieldOf(APrograma, "Finalidad"));
    set("CausaExtConsulta", fieldOf(APrograma, "CausaExt"));
    if (!fieldOf(APrograma, "Diagnostico").isEmpty()) {
        set("DiagnosticoPpal", fieldOf(APrograma, "Diagnostico"));
        set("NomDiagnosticoPpal", fieldOf(APrograma, "NombreDiag"));
    }
    set("TipoDiagnostico", fieldOf(APrograma, "TipoDiagId"));
}

void TfrmMorbidityFormsCron::ConfigurarBeneficiario(TClientDataSet& AHistoria)
{
    auto set = [this](const char* control, const QString& value) {
        if (!value.isEmpty())
            FormControls::setValue(FormControls::control(this, text(control)), value);
    };
    set("Ocupacion", fieldOf(AHistoria, "CodigoOcup"));
    set("NombreOcupacion", fieldOf(AHistoria, "NombreOcup"));
    set("NivelEducativo", fieldOf(AHistoria, "NivEducacion"));
    set("PertenenciaEtnica", fieldOf(AHistoria, "GrupoEtnia"));
}

QString TfrmMorbidityFormsCron::OcupacionPropertiesValidate(const QString& ACodigo)
{
    QWidget* nombre = FormControls::control(this, QStringLiteral("NombreOcupacion"));
    const QString codigo = ACodigo.trimmed();
    if (codigo.isEmpty() || !dmLocal || !dmLocal->svrCont) {
        FormControls::setValue(nombre, QVariant());
        return {};
    }
    TClientDataSet* tb = dataset(QStringLiteral("tbTrabajo"));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getOcupacionXCodigo"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("CodigoOcup"), codigo);
        tb->Close();
        call->getDataSet(tb);
    }
    if (!tb->Active() || tb->IsEmpty()) {
        FormControls::setValue(nombre, QVariant());
        return QStringLiteral("La Ocupación especificada no es válida");
    }
    FormControls::setValue(nombre, fieldOf(*tb, "NombreOcup"));
    return {};
}

void TfrmMorbidityFormsCron::MostrarDatosForm()
{
    TClientDataSet* ingreso = dataset(QStringLiteral("tbIngreso"));
    // 1. The age in years at the admission, to four decimals.
    const QDateTime nacimiento = dateOf(ingreso, "FechaNac");
    const QDateTime entrada = dateOf(ingreso, "FechaEnt");
    FAnios = 0;
    if (nacimiento.isValid() && entrada.isValid()) {
        const double days = naive::toSerial(entrada) - naive::toSerial(nacimiento);
        FAnios = std::nearbyint(days / 365.25 * 10000) / 10000;
    }
    lbPaciente->setText(ingresoText(QStringLiteral("NombreBen")) + QStringLiteral(" (") + ingresoText(QStringLiteral("TipoDoc"))
                        + QLatin1Char('-') + ingresoText(QStringLiteral("NumeroNit")) + QStringLiteral(")  ")
                        + ingresoText(QStringLiteral("SexoCalc")) + QStringLiteral(" DE ")
                        + ingresoText(QStringLiteral("EdadMin")));
    // 2. What only a woman or only a man is asked.
    const QString sexo = ingresoText(QStringLiteral("SexoMF"));
    const bool mujer = sexo == QLatin1String("F");
    for (const char* name : {"CancerUtero", "CancerOvario", "CancerCervix", "gbGestacion"})
        FormControls::control(this, text(name))->setEnabled(mujer);
    FormControls::control(this, QStringLiteral("CancerProstata"))->setEnabled(sexo == QLatin1String("M"));
}

// ---------------------------------------------------------------- loading

void TfrmMorbidityFormsCron::CargarDatosForm()
{
    TClientDataSet* datos = dataset(QStringLiteral("tbDatosForm"));
    TClientDataSet* tb = dataset(QStringLiteral("tbTrabajo"));
    const bool loading = FLoading;
    FLoading = true;
    struct Restore {
        bool& flag;
        bool value;
        ~Restore() { flag = value; }
    } restore{FLoading, loading};
    // The hook stays off while the saved rows come in.
    TClientDataSet* lab = dataset(kLaboratorio);
    auto hook = std::exchange(lab->BeforePost, TClientDataSet::Event{});
    struct Rehook {
        TClientDataSet* lab;
        TClientDataSet::Event hook;
        ~Rehook() { lab->BeforePost = std::move(hook); }
    } rehook{lab, std::move(hook)};
    {
        TTCPClientCall call(*dmLocal->svrCont, spec().loadMethod, spec().serverClass);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
        call->AddParam(QStringLiteral("FormId"), FFormId);
        datos->SetIndexFieldNames(QString());
        datos->Close();
        call->getDataSet(datos);
        const struct {
            const char* result;
            const QString& dataset;
        } grids[] = {{"Habitos", kHabito}, {"Fisico", kFisico}, {"EduSalud", kEduSalud}};
        for (const auto& g : grids) {
            tb->Close();
            call->getDataSet(tb, nullptr, text(g.result), false, true);
            if (tb->Active())
                ClinicalDataModule::ActualizarDataTbl(tb, dataset(g.dataset), QStringLiteral("Codigo"));
        }
        tb->Close();
        call->getDataSet(tb, nullptr, QStringLiteral("Laboratorio"), false, true);
        if (tb->Active())
            FLab->mergeSaved(tb, LabResultsGrid::Unmatched::Drop);
    }
    if (datos->Active() && datos->FindField(QStringLiteral("NombreVar"))) {
        datos->SetIndexFieldNames(QStringLiteral("NombreVar"));
        auto hold = FRules->holdForLoad();
        TFormUtil::cargarDataForm(this, datos);
    }
    // What the loaded answers open (the kidney-disease date, the lesion's detail).
    FormControls::control(this, QStringLiteral("FechaDxERC"))
        ->setEnabled(valueText(FormControls::control(this, QStringLiteral("cbERC"))) == QLatin1String("1"));
    for (TClientDataSet* ds : {dataset(kHabito), dataset(kFisico), dataset(kEduSalud), lab})
        if (ds->Active())
            ds->First();
    MostrarDatosForm();
}

// ---------------------------------------------------------------- calculators

void TfrmMorbidityFormsCron::PesoPropertiesEditValueChanged()
{
    double peso = 0;
    double talla = 0;
    const bool read = numberValue(FormControls::control(this, QStringLiteral("Peso")), peso)
                      && numberValue(FormControls::control(this, QStringLiteral("Talla")), talla);
    const double imc = read ? Scales::bodyMassIndex(peso, talla) : 0.0;
    FormControls::setValue(FormControls::control(this, QStringLiteral("IMC")), imc);
    QWidget* estado = FormControls::control(this, QStringLiteral("EstadoNutricional"));
    FormControls::setValue(estado, QVariant());
    FormControls::setValue(estado, QString::number(Scales::nutritionalState(imc)));
    double creatinina = 0;
    if (numberValue(FormControls::control(this, QStringLiteral("Creatinina")), creatinina) && creatinina != 0)
        CalcularTFG();
}

void TfrmMorbidityFormsCron::PerAbdominalPropertiesExit()
{
    QWidget* riesgo = FormControls::control(this, QStringLiteral("RiesgoPerimAbdominal"));
    FormControls::setValue(riesgo, QVariant());
    double perimetro = 0;
    if (!numberValue(FormControls::control(this, QStringLiteral("PerAbdominal")), perimetro))
        return;
    if (const std::optional<bool> r = Scales::abdominalRisk(perimetro, ingresoText(QStringLiteral("SexoMF")) == QLatin1String("M")))
        FormControls::setValue(riesgo, *r ? QStringLiteral("SI") : QStringLiteral("NO"));
}

void TfrmMorbidityFormsCron::TASentadoSPropertiesExit()
{
    auto read = [this](const char* name) {
        double v = 0;
        return numberValue(FormControls::control(this, text(name)), v) ? v : 0.0;
    };
    Scales::PressureReadings r;
    r.sentadoS = read("TASentadoS");
    r.acostadoS = read("TAAcostadoS");
    r.paradoS = read("TAParadoS");
    r.sentadoD = read("TASentadoD");
    r.acostadoD = read("TAAcostadoD");
    r.paradoD = read("TAParadoD");
    const Scales::PressureClass c = Scales::pressureClass(r);
    FormControls::setValue(FormControls::control(this, QStringLiteral("TAPromedioS")), double(c.promedioS));
    FormControls::setValue(FormControls::control(this, QStringLiteral("TAPromedioD")), double(c.promedioD));
    QWidget* indicador = FormControls::control(this, QStringLiteral("IndicadorHTA"));
    FormControls::setValue(indicador, QVariant());
    if (c.indicadorHTA)
        FormControls::setValue(indicador, QString::number(*c.indicadorHTA));
    FormControls::setValue(FormControls::control(this, QStringLiteral("TensionControlada")),
                           c.controlada ? QStringLiteral("SI") : QStringLiteral("NO"));
}

void TfrmMorbidityFormsCron::PartosNormalPropertiesChange()
{
    Scales::ObstetricHistory h;
    h.normales = countOf(FormControls::control(this, QStringLiteral("PartosNormal")));
    h.cesareas = countOf(FormControls::control(this, QStringLiteral("Cesarias")));
    h.abortos = countOf(FormControls::control(this, QStringLiteral("Abortos")));
    h.ectopicos = countOf(FormControls::control(this, QStringLiteral("Ectopicos")));
    h.mortinatos = countOf(FormControls::control(this, QStringLiteral("Mortinatos")));
    h.muertos = countOf(FormControls::control(this, QStringLiteral("PartosMuertos")));
    FormControls::setValue(FormControls::control(this, QStringLiteral("Gestaciones")), Scales::gestations(h));
}

void TfrmMorbidityFormsCron::CalcularTFG()
{
    ++FCalculosTFG;
    setProperty("FCalculosTFG", FCalculosTFG);
    auto read = [this](const char* name) {
        double v = 0;
        return numberValue(FormControls::control(this, text(name)), v) ? v : 0.0;
    };
    const std::optional<double> rate = Scales::filtrationRate(
        FAnios, ingresoText(QStringLiteral("SexoMF")) == QLatin1String("F"), read("Peso"), read("Talla"), read("Creatinina"));
    // Without the measures it needs the rate is emptied and the stage stays as it is.
    FormControls::setValue(FormControls::control(this, QStringLiteral("TFG")),
                           rate ? QVariant(Scales::filtrationRateText(*rate)) : QVariant());
}

void TfrmMorbidityFormsCron::TFGPropertiesChange()
{
    double rate = 0;
    if (!parseNumber(valueText(FormControls::control(this, QStringLiteral("TFG"))), rate))
        return;
    QWidget* indicador = FormControls::control(this, QStringLiteral("IndicadorTFG"));
    FormControls::setValue(indicador, QVariant());
    FormControls::setValue(indicador, QString::number(Scales::kidneyStage(rate)));
}

void TfrmMorbidityFormsCron::IndicadorTFGPropertiesChange()
{
    QWidget* fecha = FormControls::control(this, QStringLiteral("FechaDxERC"));
    FormControls::setValue(fecha, QVariant());
    fecha->setEnabled(false);
    bool isStage = false;
    const int stage = valueText(FormControls::control(this, QStringLiteral("IndicadorTFG"))).toInt(&isStage);
    if (!isStage)
        return;
    if (const std::optional<int> erc = Scales::kidneyDiseaseForStage(stage))
        FormControls::setValue(FormControls::control(this, QStringLiteral("cbERC")), QString::number(*erc));
    if (stage == 5)
        fecha->setEnabled(true);
}

void TfrmMorbidityFormsCron::cbERCPropertiesChange()
{
    QWidget* fecha = FormControls::control(this, QStringLiteral("FechaDxERC"));
    const bool enabled = Scales::kidneyDiagnosisDateEnabled(valueText(FormControls::control(this, QStringLiteral("cbERC"))).toInt());
    if (!enabled)
        FormControls::setValue(fecha, QVariant());
    fecha->setEnabled(enabled);
}

void TfrmMorbidityFormsCron::CreatininaPropertiesChange()
{
    if (FSyncCreatinina)
        return;
    QWidget* creatinina = FormControls::control(this, QStringLiteral("Creatinina"));
    double value = 0;
    if (numberValue(creatinina, value) && value != 0)
        CalcularTFG();
    // The laboratory's creatinine row takes the same result.
    TClientDataSet* lab = dataset(kLaboratorio);
    if (!lab->Active() || !lab->FindField(QStringLiteral("CodigoProd")) || !lab->FindField(QStringLiteral("Resultado")))
        return;
    const int keep = lab->RecNo();
    if (!lab->Locate(QStringLiteral("CodigoProd"), kCreatinina))
        return;
    FSyncCreatinina = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{FSyncCreatinina};
    lab->Edit();
    lab->FieldByName(QStringLiteral("Resultado"))->SetAsString(valueText(creatinina));
    lab->Post();
    if (keep > 0)
        lab->SetRecNo(keep);
}

void TfrmMorbidityFormsCron::tbLaboratorioBeforePost(TClientDataSet& ARow)
{
    FLab->prepareRow(ARow);
    if (FSyncCreatinina || fieldOf(ARow, "CodigoProd") != kCreatinina)
        return;
    const QString resultado = fieldOf(ARow, "Resultado").trimmed();
    if (resultado.isEmpty())
        return;
    double value = 0;
    if (!parseNumber(resultado, value))
        return;
    // The result goes into Creatinina without flowing back into the grid.
    FSyncCreatinina = true;
    {
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{FSyncCreatinina};
        FormControls::setValue(FormControls::control(this, QStringLiteral("Creatinina")), value);
    }
    CalcularTFG();
}

// ---------------------------------------------------------------- saving

void TfrmMorbidityFormsCron::beforeSave()
{
    for (GridView* g : {tvHabitos, tvFisico, tvEducacionSalud, tvLaboratorio})
        if (!g->postEditor())
            Abort();
}

void TfrmMorbidityFormsCron::ValidarSecciones(const char* const* ASections)
{
    for (; *ASections; ++ASections)
        for (const Section& s : kSecciones) {
            if (qstrcmp(s.group, *ASections) != 0)
                continue;
            auto* mark = qobject_cast<QLabel*>(FormControls::control(this, text(s.mark)));
            if (!AssessedSections::check(FormControls::control(this, text(s.group)), mark))
                RaiseException(FormControls::control(this, text(s.focus)), text(s.message));
        }
}

void TfrmMorbidityFormsCron::ValidarAntecedentes()
{
    QWidget* hta = FormControls::control(this, QStringLiteral("HTA"));
    if (valueText(hta) == QLatin1String("NO") && valueText(FormControls::control(this, QStringLiteral("DiabetisM"))) == QLatin1String("NO"))
        RaiseException(hta, QStringLiteral("No se ha especificado Diagnostico confirmado (SI), de HTA ó DM"));
    QWidget* ingresoHTA = FormControls::control(this, QStringLiteral("FechaIngresoHTA"));
    const QDateTime ingresoPrograma = dateValue(ingresoHTA);
    const QDateTime entrada = dateOf(dataset(QStringLiteral("tbIngreso")), "FechaEnt");
    if (ingresoPrograma.isValid() && entrada.isValid() && ingresoPrograma.date() > entrada.date())
        RaiseException(ingresoHTA, QStringLiteral("La Fecha de Ingreso al Programa es Mayor a la Fecha Actual"));
    QWidget* dxHTA = FormControls::control(this, QStringLiteral("FechaDxHTA"));
    QWidget* dxDM = FormControls::control(this, QStringLiteral("FechaDxDiabetisM"));
    const QDateTime fechaHTA = dateValue(dxHTA);
    const QDateTime fechaDM = dateValue(dxDM);
    if (dxHTA->isEnabled() && !fechaHTA.isValid())
        RaiseException(dxHTA, QStringLiteral("No se ha especificado la Fecha del Diagnóstico de HTA"));
    if (dxDM->isEnabled() && !fechaDM.isValid())
        RaiseException(dxDM, QStringLiteral("No se ha especificado la Fecha del Diagnóstico de DM"));
    if (ingresoPrograma.isValid()) {
        const bool htaLater = dxHTA->isEnabled() && fechaHTA > ingresoPrograma;
        const bool dmLater = dxDM->isEnabled() && fechaDM > ingresoPrograma;
        if (dxHTA->isEnabled() && dxDM->isEnabled()) {
            if (htaLater && dmLater)
                RaiseException(dxHTA, QStringLiteral("La Fecha del Diagnóstico de DM  o HTA debe ser Inferior a la Fecha de "
                                                     "Ingreso al Programa"));
        } else if (htaLater) {
            RaiseException(dxHTA, QStringLiteral("La Fecha del Diagnóstico de HTA debe ser Inferior a la Fecha de Ingreso al Programa"));
        } else if (dmLater) {
            RaiseException(dxDM, QStringLiteral("La Fecha del Diagnóstico de DM debe ser Inferior a la Fecha de Ingreso al Programa"));
        }
    }
    ValidarSecciones(kSeccionActividad);
}

void TfrmMorbidityFormsCron::ValidarSignos()
{
    if (valueText(FormControls::control(this, QStringLiteral("SinSignos"))) == QLatin1String("SI"))
        return;
    for (const Required& m : kMedidas) {
        QWidget* w = FormControls::control(this, text(m.control));
        double v = 0;
        if (!numberValue(w, v) || v <= 0)
            RaiseException(w, text(m.message));
    }
    VerificarRequerido(FormControls::control(this, QStringLiteral("IndicadorCardio")),
                       QStringLiteral("No se ha especificado el factor de Riesgo CardioVascular"));
}

void TfrmMorbidityFormsCron::ValidarDieta()
{
    for (const auto& d : kDieta) {
        QWidget* w = FormControls::control(this, text(d.control));
        if (valueText(w).isEmpty())
            RaiseException(w, QStringLiteral("No se ha especificado si consume ") + text(d.food) + text(d.meal));
    }
}

void TfrmMorbidityFormsCron::ValidarDiagnostico()
{
    for (const Required& r : kDiagnostico)
        VerificarRequerido(FormControls::control(this, text(r.control)), text(r.message));
    for (const Required& r : kControlados)
        if (QWidget* w = FormControls::control(this, text(r.control)); w->isEnabled())
            VerificarRequerido(w, text(r.message));
    // The fields the server requires of this form, by the names of its controls.
    TClientDataSet* campos = dataset(QStringLiteral("tbCampos"));
    if (!campos->Active() || !campos->FindField(QStringLiteral("NombreVar")))
        return;
    const QList<QWidget*> controls = findChildren<QWidget*>();
    for (campos->First(); !campos->Eof(); campos->Next()) {
        if (fieldOf(*campos, "Obligatorio") != QLatin1String("S"))
            continue;
        const QString name = fieldOf(*campos, "NombreVar");
        for (QWidget* w : controls)
            if (!name.isEmpty() && DataEditor::of(w) && w->objectName().compare(name, Qt::CaseInsensitive) == 0) {
                VerificarRequerido(w, fieldOf(*campos, "msjError"));
                break;
            }
    }
}

void TfrmMorbidityFormsCron::ValidarLaboratorio()
{
    TClientDataSet* lab = dataset(kLaboratorio);
    if (!lab->Active() || !lab->FindField(QStringLiteral("Resultado")) || !lab->FindField(QStringLiteral("FechaLab")))
        return;
    const QDateTime entrada = dateOf(dataset(QStringLiteral("tbIngreso")), "FechaEnt");
    const int keep = lab->RecNo();
    for (lab->First(); !lab->Eof(); lab->Next()) {
        const QString resultado = fieldOf(*lab, "Resultado").trimmed();
        TField* f = lab->FieldByName(QStringLiteral("FechaLab"));
        const QDateTime fecha = f->IsNull() || naive::toSerial(f->AsDateTime()) <= 0 ? QDateTime() : f->AsDateTime();
        const QString producto = fieldOf(*lab, "NombreProd");
        if (!resultado.isEmpty() && !fecha.isValid())
            RaiseException(tvLaboratorio, QStringLiteral("No se ha especificado la fecha del resultado para  ") + producto);
        if (fecha.isValid() && entrada.isValid() && fecha > entrada)
            RaiseException(tvLaboratorio,
                           QStringLiteral("La fecha del resultado para  ") + producto + QStringLiteral(" No puede ser mayor a la actual"));
        if (fecha.isValid() && resultado.isEmpty())
            RaiseException(tvLaboratorio,
                           QStringLiteral("Ha indicado fecha pero no ha especificado el resultado para  ") + producto);
    }
    if (keep > 0)
        lab->SetRecNo(keep);
}

void TfrmMorbidityFormsCron::ValidarDatosEntrada()
{
    for (const Required& r : kDatosBasicos)
        VerificarRequerido(FormControls::control(this, text(r.control)), text(r.message));
    ValidarSecciones(kSeccionesFamiliares);
    ValidarAntecedentes();
    ValidarSignos();
    ValidarSecciones(kSeccionesSintomas);
    ValidarDieta();
    ValidarDiagnostico();
    ValidarLaboratorio();
}
