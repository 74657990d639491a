#include "health/clinicalrecordforms/frmClinicalRecordFormsObstUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/lookupcore/FindContUnt.h"
#include "health/clinicalrecordforms/ClinicalRecordFormsForms.h"
#include "health/clinicalrecordforms/dmClinicalRecordFormsUnt.h"
#include "health/common/HealthChecks.h"
#include "health/formengine/AnswerRules.h"
#include "health/formengine/ChronicCodes.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/formengine/HistoryRows.h"
#include "health/formengine/PrenatalChecks.h"
#include "health/formengine/RecordCalculators.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/SaveChecks.h"
#include "health/formengine/grids/FindingsGrid.h"
#include "health/formengine/grids/LabResultsGrid.h"
#include "health/formengine/scales/Scales.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <optional>
#include <vector>

TfrmBase* newTfrmClinicalRecordFormsObst(QObject* AOwner) { return new TfrmClinicalRecordFormsObst(AOwner); }

namespace {

using FormControls::tableText;
using FormControls::valueText;
using FormHelpers::fieldText;
using K = LayoutKind;

const char* const kObstBuenaMala = "Buena=B|Regular=R|Mala=M";

const LayoutRow kObstPaginas[] = {
    {K::Page, "tsBasicos", "1.Datos Básicos"},
    {K::Memo, "MotivoConsulta", "Motivo de la Consulta * :", nullptr, 2},
    {K::Memo, "EnfermedadActual", "Enfermedad Actual :", nullptr, 2},
    {K::Group, "gbPersonal", " Información Personal "},
    {K::Lookup, "Ocupacion", "Ocupación * :", nullptr, 3, 100},
    {K::Label, "NombreOcupacion", nullptr, nullptr, 1},
    {K::List, "NivelEducativo", "Nivel Educativo * :", nullptr, 3},
    {K::List, "PertenenciaEtnica", "Pertenencia Étnica * :",
     ChronicCodes::kPertenenciaEtnica, 3},
    {K::List, "EstadoCivil", "Estado Civil * :", ChronicCodes::kEstadoCivil, 3},
    {K::List, "NivelSocioeconomico", "Nivel Socioeconómico * :", ChronicCodes::kNivelSocioeconomico, 3},
    {K::UpperText, "Procedencia", "Procedencia * :", nullptr, 3},
    {K::UpperText, "DireccionAcompanante", "Dirección :", nullptr, 1},
    {K::UpperText, "TelefonoAcompanante", "Teléfono :", nullptr, 1},
    {K::UpperText, "NombreAcompanante", "Acompañante :", nullptr, 1},
    {K::UpperText, "ParentescoAcompanante", "Parentesco :", nullptr, 1},

    {K::Page, "tsAntecedenteFam", "2. Antecedentes Familiares"},
    {K::Group, "gbHistoriaFam", " Historia Familiar "},
    {K::UpperText, "NombresMadre", "Nombre Madre :", nullptr, 3},
    {K::UpperText, "ApellidosMadre", "Apellidos :", nullptr, 3},
    {K::UpperText, "OcupacionMadre", "Ocupación :", nullptr, 3},
    {K::UpperText, "EstudioMadre", "Escolaridad :", nullptr, 3},
    {K::UpperText, "NombresPadre", "Nombre Padre :", nullptr, 3},
    {K::UpperText, "ApellidosPadre", "Apellidos :", nullptr, 3},
    {K::UpperText, "OcupacionPadre", "Ocupación :", nullptr, 3},
    {K::UpperText, "EstudioPadre", "Escolaridad :", nullptr, 3},
    {K::Choice, "SituacionEconomica", "Situación Económica :", "Dependencia Económica=DE|Responsabilidad Económica=RE", 3, 0,
     nullptr, 2},
    {K::Choice, "RelacionFamiliar", "Relación familiar :", kObstBuenaMala, 3, 0, nullptr, 3},
    {K::Choice, "ComunicacionFamiliar", "Comunicación familiar :", kObstBuenaMala, 3, 0, nullptr, 3},
    {K::Group, "gbAntecedentesFam", " Antecedentes Médicos Familiares "},
    {K::CheckNull, "ConvulsionesFam", "Convulsiones", nullptr, 3},
    {K::CheckNull, "EnferMentalesFam", "Enfermedades Mentales", nullptr, 3},
    {K::CheckNull, "AlcoholismoFam", "Alcoholismo", nullptr, 3},
    {K::CheckNull, "DrogadiccionFam", "Drogadicción", nullptr, 3},
    {K::CheckNull, "TrastornosMetabolicosFam", "Trastornos Metabolismo Lípidos", nullptr, 3},
    {K::CheckNull, "TabaquismoFam", "Tabaquismo", nullptr, 3},
    {K::CheckNull, "HiperlipidemiasFam", "Hiperlipidemias", nullptr, 3},
    {K::CheckNull, "FHTACronico", "HTA Crónico", nullptr, 3},
    {K::CheckNull, "FPreclamsia", "Preclamsia", nullptr, 3},
    {K::CheckNull, "FEclamsia", "Eclamsia", nullptr, 3},
    {K::CheckNull, "FDiabetes", "Diabetes", nullptr, 3},
    {K::CheckNull, "GestMultiple", "Gestaciones Múltiples", nullptr, 3},
    {K::CheckNull, "FTBC", "Tuberculosis", nullptr, 3},
    {K::CheckNull, "Neoplasia", "Neoplasias", nullptr, 3},
};

// ... the family's cancers and other history (shared rows) ...
// The habits' grid goes at the top of this page.
const LayoutRow kObstPaginasHabitos[] = {
    {K::Page, "tsHabitos", "3. Antecedentes y Hábitos Personales"},
    {K::Group, "gbPatologicos", " Antecedentes Patológicos Personales "},
    {K::CheckNull, "ProblemasPiel", "Problemas de Piel", nullptr, 3},
    {K::CheckNull, "Convulsiones", "Convulsiones", nullptr, 3},
    {K::CheckNull, "Auditivos", "Auditivos", nullptr, 3},
    {K::CheckNull, "Oculares", "Oculares", nullptr, 3},
    {K::CheckNull, "Respiratorios", "Respiratorios", nullptr, 3},
    {K::CheckNull, "Intoxicaciones", "Intoxicaciones", nullptr, 3},
    {K::CheckNull, "Cardiacos", "Cardiacos", nullptr, 3},
    {K::CheckNull, "Circulatorios", "Circulatorios", nullptr, 3},
    {K::CheckNull, "Hematologicos", "Hematológicos", nullptr, 3},
    {K::CheckNull, "Alergicos", "Alérgicos", nullptr, 3},
    {K::CheckNull, "Venereos", "Venereos", nullptr, 3},
    {K::CheckNull, "Quirurgicos", "Quirúrgicos", nullptr, 3},
    {K::Group, "gbCancer", "Antecedentes Cancer :"},
    {K::Check, "CancerSeno", "Seno", nullptr, 3},
    {K::Check, "CancerOvario", "Ovario", nullptr, 3},
    {K::Check, "CancerUtero", "Útero", nullptr, 3},
    {K::Check, "CancerCervix", "Cervix", nullptr, 3},
    {K::Check, "CancerEstomago", "Estomago", nullptr, 3},
    {K::Check, "CancerColor", "Colo Rectal", nullptr, 3},
    {K::Group, "gbPersonales", "Antecedentes Personales :"},
    {K::Check, "PDiabetes", "Diabetes", nullptr, 3},
    {K::Check, "PPreclamsia", "Preclamsia", nullptr, 3},
    {K::Check, "PPeclamsia", "Eclamsia", nullptr, 3},
    {K::Check, "PEnfRenal", "Enf. renal crónico", nullptr, 3},
    {K::Check, "PTuberculosis", "Tuberculosis", nullptr, 3},
    {K::Check, "PExpoToxico", "Exposición a tóxicos", nullptr, 3},
    {K::Check, "PInfertilidad", "Tratamiento Infertilidad", nullptr, 3},
    {K::Check, "PDifLactancia", "Dificultad lactancia", nullptr, 3},
    {K::Check, "PFactorRH", "Factor RH(-)", nullptr, 3},
    {K::Group, "gbVacunas", "Vacunas :"},
    {K::UpperText, "VacunaFiebreAm", "Fecha Fiebre Amarilla :", nullptr, 3},
    {K::UpperText, "VacunaTD", " Fecha TD :", nullptr, 3},
    {K::UpperText, "VacunaVPH", "Fecha VPH :", nullptr, 3},
    {K::Group, "gbOtrosPer", nullptr},
    {K::Memo, "OtrosAntecedentesPer", "Otros Anteced Personales :", nullptr, 3},
    {K::Memo, "Complicaciones", "Complicaciones y tratamientos recibidos durante la gestación actual", nullptr, 3},

    {K::Page, "tsGinecologico", "4. Antecedentes Obstetricos"},
    {K::Group, "gbGinecologicos", "Antecedendes Ginecológicos"},
    {K::Number, "Menarquia", "Menarquia :", nullptr, 3, 60, "0"},
    {K::List, "CicloM", "Ciclos Menstrual :", "Regular=R|Irregular=I", 3},
    {K::Text, "PatronCiclos", "Patron ciclos :", nullptr, 3},
    {K::Text, "PerInterge", "Período Intergénesico :", nullptr, 3},
    {K::Date, "FUM", "FUM :", nullptr, 3},
    {K::Choice, "FumConfiable", "FUM Confiable :", ChronicCodes::kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "FlujoVaginal", "Flujo Vaginal :", ChronicCodes::kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "Citologia", "Citologías :", ChronicCodes::kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "Colposcopia", "Colposcopia :", ChronicCodes::kSiNo, 3, 0, nullptr, 2},
    {K::Memo, "RColposcopia", "Resultado Colposcopia:", nullptr, 3, 0, nullptr, 0, true},
    {K::Choice, "TratamInfert", "Tratamiento Infertilidad :", ChronicCodes::kSiNo, 3, 0, nullptr, 2},
    {K::Memo, "AntecedenteGineco", "Otros Antecedentes :", nullptr, 3},
    {K::Group, "gbObstetricos", "Antecedentes Obstetricos"},
    {K::Number, "Gestaciones", "Gestaciones :", nullptr, 3, 60, "0", 0, true},
    {K::Number, "PartosNormales", "Partos Normales :", nullptr, 3, 60, "0"},
    {K::Number, "Cesareas", "Cesareas :", nullptr, 3, 60, "0"},
    {K::Number, "Abortos", "Abortos :", nullptr, 3, 60, "0"},
    {K::Number, "Ectopicos", "Ectópico :", nullptr, 3, 60, "0"},
    {K::Number, "Mortinatos", "Mortinatos :", nullptr, 3, 60, "0"},
    {K::Number, "PartosMuertos", "Muertos :", nullptr, 3, 60, "0"},
    {K::Number, "PartosVivos", "Vivos :", nullptr, 3, 60, "0", 0, true},
    {K::Number, "Primeragest", "Primera gestación :", nullptr, 3, 60, "0"},
    {K::Number, "PesoPregestacional", "Peso Pregestacional :", nullptr, 3, 60, "0"},
    {K::Date, "FUP", "FUP :", nullptr, 3},
    {K::Choice, "GestMultipleAntObs", "Gestación Múltiple :", ChronicCodes::kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "AmenazaAbortoAObs", "Amenaza aborto :", ChronicCodes::kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "MalformacionesAObs", "Malformaciones :", ChronicCodes::kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "PolihidramniosAObs", "Polihidramnios :", ChronicCodes::kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "OligohidramniosAObs", "Oligohidramnios :", ChronicCodes::kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "TTORecAObs", "Tto. Recibidos :", ChronicCodes::kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "RPMAObs", "RPM :", ChronicCodes::kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "RCIUAObs", "RCIU :", ChronicCodes::kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "HemoPostPartAObs", "Hemorragia post parto :", ChronicCodes::kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "RetePlacentAObs", "Retención placentaria :", ChronicCodes::kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "InfPospartoAObs", "Infecciones Posparto :", ChronicCodes::kSiNo, 3, 0, nullptr, 2},
    {K::Choice, "PartoPrem", "Parto Prematuro :", ChronicCodes::kSiNo, 3, 0, nullptr, 2},
    {K::Number, "CantidadPartPrem", "Cantidad :", nullptr, 3, 60, "0", 0, true},
    {K::Choice, "Embprolongado", "Embarazo Prolongado :", ChronicCodes::kSiNo, 3, 0, nullptr, 2},
    {K::Number, "CantidadEmbProl", "Cantidad :", nullptr, 3, 60, "0", 0, true},
    {K::Choice, "PartoTermino", "Partos a termino :", ChronicCodes::kSiNo, 3, 0, nullptr, 2},
    {K::Number, "CantidadPartTermino", "Cantidad :", nullptr, 3, 60, "0", 0, true},
    {K::Memo, "CausaCesarea", "Causas de Cesarea :", nullptr, 3, 0, nullptr, 0, true},
    {K::Memo, "OtrosAntAObs", "Otros Antecedentes :", nullptr, 3},

    // The zones' grid goes at the top of this page.
    {K::Page, "tsExamen", "5. Exámen Físico"},
    {K::Group, "gbValoracion", nullptr},
    {K::Memo, "ValoracionGinecologica", "Valoración ginecológica :", nullptr, 1},
    {K::Group, "gbSignos", " Signos Vitales "},
    {K::Number, "Peso", "Peso (Kg) * :", nullptr, 6, 80, "0"},
    {K::Number, "Talla", "Talla (cms) * :", nullptr, 6, 80, "0"},
    {K::Number, "IMC", "IMC (kg/m2) :", nullptr, 6, 80, "0", 0, true},
    {K::Number, "Temperatura", "Temperatura * :", nullptr, 6, 80, "0"},
    {K::Number, "FrecuenciaCard", "Frecuencia Cardiaca * :", nullptr, 6, 80, "0"},
    {K::Number, "FrecuenciaResp", "Frecuencia Respiratoria * :", nullptr, 6, 80, "0"},
    {K::Number, "PresionArtS", "Presión Arterial Sístole * :", nullptr, 6, 80, "0"},
    {K::Number, "PresionArtD", "Presión Arterial  Diástole * :", nullptr, 6, 80, "0"},
    {K::Number, "SemanaGestacion", "Sem. Gestación * :", nullptr, 1, 80, "0"},
    {K::Number, "AlturaUterina", "Altura Uterina :", nullptr, 1, 80, "0"},
    {K::Number, "FrecCardFetal", "Frec. cardiaca Fetal :", nullptr, 1, 80, "0"},
    {K::Date, "FPP", "F. probable del parto * :", nullptr, 6},
    {K::List, "Posicion", "Posición :",
     "Occipito púbica=OP|Occipito sacra=OS|Occipito posterior derecha=OPD|Occipito transversa derecha=OTD|"
     "Occipito anterior derecha=OAD|Occipito posterior izquierda=OPI|Occipito transversa izquierda=OTI|"
     "Occipito anterior izquierda=OAI",
     3},

    // The laboratory grid goes at the top of this page.
    {K::Page, "tsLaboratorio", "6.Resultados Laboratorio"},
    {K::Group, "gbConcepto", nullptr},
    {K::Memo, "ConceptoMedico", "Concepto Profesional :", nullptr, 1},
    {K::Memo, "ResultadoExamen", "Resultado :", nullptr, 1},
};

const LayoutRow kObstPaginaDiagnostico[] = {
    {K::Page, "tsDiagnostico", "7. Diagnóstico "},
};

const LayoutRow kObstDiagnosticoResto[] = {
    {K::List, "CausaExtConsulta", "Causa Externa Consulta * :", nullptr, 2},
    {K::List, "FinalidadConsulta", "Finalidad de la Consulta * :", nullptr, 2},
    {K::Memo, "DiagnosticoMedico", "Diagnóstico Médico :", nullptr, 2},
    {K::Memo, "planmanejo", "Análisis y plan de manejo :", nullptr, 3},
    {K::Memo, "Recomendaciones", "Recomendaciones y Signos de Alarma :", nullptr, 3},
};

// The dependent editors of the history's answers.
const AnswerRule kObstReglasPropias[] = {
    {"Colposcopia", "SI", RuleEffect::Enable, "RColposcopia"},
    {"Colposcopia", "NO", RuleEffect::Clear, "RColposcopia"},
    {"Cesareas", ">0", RuleEffect::Enable, "CausaCesarea"},
    {"Cesareas", "<=0", RuleEffect::Clear, "CausaCesarea"},
};
const std::vector<AnswerRule> kObstReglas = joinRules({PrenatalChecks::pastPregnancyRules(), kObstReglasPropias});

const char* const kObstConteos[] = {"PartosNormales", "Cesareas", "Abortos", "Ectopicos", "Mortinatos", "PartosMuertos"};

const SaveCheck kObstChecksInicio[] = {
    {SaveCheck::Required, "MotivoConsulta", "No se ha especificado el motivo de la Consulta"},
    {SaveCheck::Positive, "Peso", "No se ha especificado un valor para el PESO (en kgs)"},
    {SaveCheck::Positive, "Talla", "No se ha especificado un valor para la TALLA (en cms)"},
    {SaveCheck::Positive, "Temperatura", "No se ha especificado un valor para la TEMPERATURA (en c°)"},
    {SaveCheck::Positive, "FrecuenciaCard", "No se ha especificado un valor para la Frecuencia Cardiaca"},
    {SaveCheck::Positive, "FrecuenciaResp", "No se ha especificado un valor para la Frecuencia Respiratoria"},
    {.kind = SaveCheck::Positive, .control = "PresionArtS",
     .message = "No se ha especificado un valor para la Presión Arterial (Sístole)", .when = "adulto"},
    {.kind = SaveCheck::Positive, .control = "PresionArtD",
     .message = "No se ha especificado un valor para la Presión Arterial (Diástole)", .when = "adulto"},
    {SaveCheck::Positive, "SemanaGestacion", "No se ha especificado un valor para la semana de gestación"},
};
const char* const kObstCantidadNegativa = "La cantidad especificada no puede ser negativa";
// ... the patient and her family ...
const SaveCheck kObstChecksFechas[] = {
    {.kind = SaveCheck::Rule, .control = "FUP",
     .message = "Valor de la fecha último parto debe ser inferior por lo menos un mes a la fecha de la consulta ",
     .rule = "fupReciente"},
    {.kind = SaveCheck::Rule, .control = "FUP",
     .message = "Valor de la fecha último parto debe ser inferior a la fecha de la última menstruacción",
     .rule = "fupDespuesFum"},
    {.kind = SaveCheck::Rule, .control = "FUM",
     .message = "Valor de la fecha última menstruación debe ser inferior a la fecha de la consulta ", .when = "nuevo",
     .rule = "fumFutura"},
    {.kind = SaveCheck::Rule, .control = "FPP",
     .message = "La fecha probable del parto no puede ser inferior a la fecha de la consulta", .when = "nuevo",
     .rule = "fppPasada"},
    {.kind = SaveCheck::Rule, .control = "FPP",
     .message = "La fecha probable del parto no puede ser inferior a la fecha de la última menstruación",
     .rule = "fppAntesFum"},
    {SaveCheck::Required, "FinalidadConsulta", "No se ha especificado la finalidad de la consulta"},
    {SaveCheck::Required, "CausaExtConsulta", "No se ha especificado la causa externa de la consulta"},
    {SaveCheck::Required, "DiagnosticoPpal", "No se ha especificado el diagnóstico principal"},
    {SaveCheck::Required, "TipoDiagnostico", "No se ha especificado el tipo de diagnóstico principal"},
    // A count below 0 means nothing, and would let the sum below pass more pregnancies
    // than there were births.
    {SaveCheck::NotNegative, "PartosNormales", kObstCantidadNegativa},
    {SaveCheck::NotNegative, "Cesareas", kObstCantidadNegativa},
    {SaveCheck::NotNegative, "Abortos", kObstCantidadNegativa},
    {SaveCheck::NotNegative, "Ectopicos", kObstCantidadNegativa},
    {SaveCheck::NotNegative, "Mortinatos", kObstCantidadNegativa},
    {SaveCheck::NotNegative, "PartosMuertos", kObstCantidadNegativa},
    {SaveCheck::NotNegative, "CantidadEmbProl", kObstCantidadNegativa},
    {SaveCheck::NotNegative, "CantidadPartPrem", kObstCantidadNegativa},
    {SaveCheck::NotNegative, "CantidadPartTermino", kObstCantidadNegativa},
    {.kind = SaveCheck::Rule, .control = "CantidadEmbProl",
     .message = "la sumatoria de la cantidad de embarazos prolongados,partos prematuros y partos a términos no puede "
                "ser mayor a la sumatoria de los partos normales y cesareas ",
     .rule = "cantidades"},
};
const std::vector<SaveCheck> kObstChecks = joinChecks({kObstChecksInicio, patientAndFamilyChecks(), kObstChecksFechas});

const CareEventSpec kObstetricia{
    .className = QStringLiteral("TfrmClinicalRecordFormsObst"),
    .caption = QStringLiteral("Consulta Obstetrica"),
    .library = QStringLiteral("PATIENTADMISSION.BPL"),
    // The edit copy is opened under the prevention library's name, as the hub's own
    // entries name it; the form is found by its class whichever module holds it.
    .editLibrary = QStringLiteral("PREVENTIONFORMS.BPL"),
    .defaultFormId = 94,
    .openMethod = QStringLiteral("getParamsFormObstetricia"),
    .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                    careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                    careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                    careRows(QStringLiteral("Zonas"), QStringLiteral("tbFisico")),
                    careRows(QStringLiteral("Habitos"), QStringLiteral("tbHabito")),
                    careCombo(QStringLiteral("CausaExt"), QStringLiteral("CausaExtConsulta"), QStringLiteral("CausaNombre"),
                              QStringLiteral("CausaCod")),
                    careCombo(QStringLiteral("Finalidad"), QStringLiteral("FinalidadConsulta"), QStringLiteral("ValorCar"),
                              QStringLiteral("Codigo")),
                    careServerTime(QStringLiteral("FechaSys"))},
    .loadMethod = QStringLiteral("getNovedadDataObstetricia"),
    .saveMethod = QStringLiteral("guardarNovedadObst"),
    .saveParams = careRecordSaveParams({careDataSet(QStringLiteral("Habitos"), QStringLiteral("tbHabito")),
                                        careDataSet(QStringLiteral("Fisico"), QStringLiteral("tbFisico")),
                                        careDataSet(QStringLiteral("Laboratorio"), QStringLiteral("tbLaboratorio"))}),
    .printMethod = QStringLiteral("getNovedadConsultaImpr"),
    .printParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId)},
    .printResults = {careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                     careTable(QStringLiteral("Detalle"), QStringLiteral("tbDetalle"))},
    .reportCode = QStringLiteral("PATIENTADMISSIONOBST"),
    .reportDataSets = {{QStringLiteral("Ingreso"), QStringLiteral("tbIngreso")},
                       {QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")},
                       {QStringLiteral("Laboratorio"), QStringLiteral("tbLaboratorio")},
                       {QStringLiteral("Novedad"), QStringLiteral("tbNovedad")},
                       {QStringLiteral("Atencion"), QStringLiteral("tbAtencion")},
                       {QStringLiteral("Fisico"), QStringLiteral("tbFisico")},
                       {QStringLiteral("Habitos"), QStringLiteral("tbHabito")},
                       {QStringLiteral("Ordenes"), QStringLiteral("tbDetalle")}},
    .lockNoun = QStringLiteral("La Consulta Obstetrica"),
    .ownershipMessage = QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"),
    .forceViewWhenClosed = false,
    .editRule = CareEditRule::Always,
    .hideEditWhenLocked = false,
    .notificationReminder = false,
    .clearDiagnosisLabel = false,
    .rights = careClinicalRights(),
    .checks = kObstChecks,
    .diagnoses = careDiagnoses(),
    .attentionTime = false,
    .registroPage = false,
    .viewSkin = false,
    .focusControl = QStringLiteral("MotivoConsulta"),
    .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir")},
};

// A date box as a day number (0 when empty), the time of day left out.
double obstDayOf(QWidget* ADate)
{
    const QDateTime d = FormControls::dateValue(ADate);
    return d.isValid() ? std::floor(naive::toSerial(d)) : 0;
}


double obstNumberOf(QWidget* AControl)
{
    double v = 0;
    return FormControls::numberValue(AControl, v) ? v : 0;
}

} // namespace

TfrmClinicalRecordFormsObst::TfrmClinicalRecordFormsObst(QObject* AOwner) : CareEventForm(kObstetricia, AOwner)
{
    resize(1000, 720);
    acEditar->setText(QStringLiteral("Modificar Atención"));
    // The bar "Consulta" with the history menu stays in every mode; there is no copy.
    mnHistoria->setWindowTitle(QStringLiteral("Consulta"));
    acHistoria->setObjectName(QStringLiteral("acConsultas"));
    btnCopiarUltCns->hide();
    acCopiarUltEvol->setExecuteHandler({});
    // "Cancelar" hands the opener an empty list rather than a cancel.
    disconnect(btCerrar, &QPushButton::clicked, this, nullptr);
    connect(btCerrar, &QPushButton::clicked, this, [this] { guarded([this] { btCerrarClick(); }); });
    buildContent();
}

TfrmClinicalRecordFormsObst::~TfrmClinicalRecordFormsObst()
{
    // The grids let go of the data module's rows before it goes.
    for (TDataSource* ds : {dsHabito, dsFisico, dsLaboratorio})
        if (ds)
            ds->SetDataSet(nullptr);
}

QWidget* TfrmClinicalRecordFormsObst::ctl(const char* AName) const
{
    return FormControls::control(const_cast<TfrmClinicalRecordFormsObst*>(this), tableText(AName));
}

void TfrmClinicalRecordFormsObst::buildContent()
{
    buildPages(RecordLayout(joinRows({kObstPaginas, HistoryRows::familyCancerGroup(), HistoryRows::otherFamilyHistory(), kObstPaginasHabitos,
                                      kObstPaginaDiagnostico, HistoryRows::consultationDiagnoses(), kObstDiagnosticoResto})));
    FormControls::showUnitBeside(ctl("Menarquia"), "lbMenarquiaAnios", "Años");
    FormControls::showUnitBeside(ctl("Primeragest"), "lbPrimeragestAnios", "Años");
    FormControls::showUnitBeside(ctl("PesoPregestacional"), "lbPesoPregestacionalKg", "Kg");
    dsHabito = new TDataSource(QStringLiteral("dsHabito"), this);
    dsFisico = new TDataSource(QStringLiteral("dsFisico"), this);
    dsLaboratorio = new TDataSource(QStringLiteral("dsLaboratorio"), this);
    auto top = [](QWidget* page, QWidget* grid) {
        if (QVBoxLayout* content = RecordLayout::pageContent(page))
            content->insertWidget(0, grid, 1);
    };
    gvHabitos = FindingsGrid::build(ctl("tsHabitos"), QStringLiteral("gvHabitos"), dsHabito, QStringLiteral("Hábito"));
    gvHabitos->setMinimumHeight(220);
    top(ctl("tsHabitos"), gvHabitos);
    ExamenFisico = FindingsGrid::build(ctl("tsExamen"), QStringLiteral("ExamenFisico"), dsFisico, QStringLiteral("Zona"));
    ExamenFisico->setMinimumHeight(240);
    top(ctl("tsExamen"), ExamenFisico);
    // A habit is answered yes or no, under no band "Normal"; each grid's annotation opens
    // a pop-up of its own size.
    gvHabitos->setBandHeadersVisible(false);
    gvHabitos->setHeaderHeight(22);
    for (const auto& [grid, width] : {std::pair{gvHabitos, 500}, std::pair{ExamenFisico, 550}})
        if (GridColumn* anotacion = grid->columnByName(QStringLiteral("colResultado"))) {
            anotacion->Properties.PopupWidth = width;
            anotacion->Properties.PopupHeight = 250;
        }

    gvDetalle = new GridView(ctl("tsLaboratorio"), QStringLiteral("gvDetalle"));
    gvDetalle->setMinimumHeight(300);
    FLab = new LabResultsGrid(gvDetalle);
    FLab->createColumns(true);
    // The consultation keeps no date of its own for a result.
    if (GridColumn* fecha = gvDetalle->columnByField(QStringLiteral("FechaLab")))
        fecha->setVisible(false);
    gvDetalle->setDataSource(dsLaboratorio);
    top(ctl("tsLaboratorio"), gvDetalle);
    bindHandlers();
}

void TfrmClinicalRecordFormsObst::bindHandlers()
{
    for (const char* name : kObstConteos)
        FormControls::onChange(ctl(name), this, [this] { PartosNormalesPropertiesEditValueChanged(); });
    RecordCalculators::bindBodyMassIndex(this);
    FormControls::onChange(ctl("PesoPregestacional"), this, [this] { RecordCalculators::updateBodyMassIndex(this); });
    FRules = new AnswerRules(this, kObstReglas);

    if (auto* semana = DataEditor::of(ctl("SemanaGestacion")))
        semana->OnValidate = [this](QVariant& value, QString& error, bool& refused) {
            if (DataEditor::insideClosing(this))
                return;
            bool ok = false;
            const double v = value.toString().trimmed().toDouble(&ok);
            if (ok && (v < 0 || v > 42)) {
                error = QStringLiteral("El valor para la semana de gestación no es válido");
                refused = true;
            }
        };
    // Leaving the uterine height or the fetal heart rate checks the week once more (a
    // week loaded with the record).
    for (const char* name : {"AlturaUterina", "FrecCardFetal"})
        if (auto* edit = qobject_cast<CalcEdit*>(ctl(name)))
            edit->OnExit = [this] {
                if (DataEditor::insideClosing(this))
                    return;
                const QString error = SemanaGestacionExit();
                if (error.isEmpty())
                    return;
                guarded([this, error] { RaiseException(ctl("SemanaGestacion"), error); });
            };

    if (auto* ocupacion = DataEditor::of(ctl("Ocupacion"))) {
        const CodeCheck check = occupationCheck(QStringLiteral("Ocupacion"), QStringLiteral("NombreOcupacion"));
        ocupacion->OnValidate = [this, check](QVariant& value, QString& error, bool& refused) {
            if (DataEditor::insideClosing(this) || !dmLocal)
                return;
            FormControls::setValue(ctl("NombreOcupacion"), QString());
            CodeCheckEnv env;
            env.conn = dmLocal->svrCont;
            env.dataset = [this](const QString& name) { return dmLocal ? dmLocal->dataset(name) : nullptr; };
            env.form = this;
            error = runCodeCheck(check, env, *DataEditor::of(ctl("Ocupacion")), value.toString());
            refused = !error.isEmpty();
        };
        markCodeBox(*ocupacion);
    }
}

ClinicalDataModule* TfrmClinicalRecordFormsObst::createDataModule()
{
    auto* dm = new TdmClinicalRecordForms(this);
    dm->addDataSets({{.name = QStringLiteral("tbHabito"), .fields = FindingsGrid::fields()},
                     {.name = QStringLiteral("tbFisico"), .fields = FindingsGrid::fields()},
                     {.name = QStringLiteral("tbLaboratorio")}});
    // A zone starts normal; a habit starts absent.
    dm->requireDataSet(QStringLiteral("tbFisico")).OnNewRecord = FindingsGrid::startNormal;
    dm->requireDataSet(QStringLiteral("tbHabito")).OnNewRecord = [](TClientDataSet& ds) {
        ds.FieldByName(QStringLiteral("Indicador"))->SetAsString(QStringLiteral("NO"));
    };
    return dm;
}

void TfrmClinicalRecordFormsObst::setIniParams()
{
    CareEventForm::setIniParams();
    setGridParams(gvDetalle);
    // Results and their references are typed in the laboratory grid.
    FLab->bindResultColumn(FLab->resultColumn());
    // A number result that is no number is refused on its cell, as in the laboratory's own form.
    FLab->checkNumbers();
    if (GridColumn* referencia = gvDetalle->columnByField(QStringLiteral("Referencia")))
        referencia->Options.Editing = true;
    FormControls::setValue(ctl("NombreOcupacion"), QString());
    pcAtencion->setCurrentWidget(ctl("tsBasicos"));
}

void TfrmClinicalRecordFormsObst::readMemberParams(const StringList&)
{
    if (!FFindCont) {
        FFindCont = new TFindCont(this, dmLocal->svrFind);
        FFindCont->BuscarOcupacion(findChild<LookupComboBox*>(QStringLiteral("Ocupacion")));
    }
}

void TfrmClinicalRecordFormsObst::doCreateForm(StringList& AParams)
{
    FOpening = true;
    struct Done {
        TfrmClinicalRecordFormsObst* f;
        ~Done()
        {
            f->FOpening = false;
            if (f->FFindCont)
                f->FFindCont->setActive(true);
        }
    } done{this};
    CareEventForm::doCreateForm(AParams);
    dsFisico->SetDataSet(dataset(QStringLiteral("tbFisico")));
    dsHabito->SetDataSet(dataset(QStringLiteral("tbHabito")));
    dsLaboratorio->SetDataSet(dataset(QStringLiteral("tbLaboratorio")));
}

void TfrmClinicalRecordFormsObst::afterOpeningCall()
{
    FEdadAA = FormHelpers::fieldInt(dataset(QStringLiteral("tbIngreso")), QStringLiteral("EdadAA"));
    FormHelpers::fillImageCombo(findChild<ImageComboBox*>(QStringLiteral("NivelEducativo")),
                                dataset(QStringLiteral("tbNivelEduc")), QStringLiteral("NombreNiv"), QStringLiteral("NivelId"));
}

// ---------------------------------------------------------------- modes

void TfrmClinicalRecordFormsObst::CrearRegistroNuevo()
{
    CareEventForm::CrearRegistroNuevo();
    TClientDataSet* trabajo = dataset(QStringLiteral("tbTrabajo"));
    TClientDataSet* datos = dataset(QStringLiteral("tbDatosForm"));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getObstetriciaIngreso"), spec().serverClass);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        trabajo->Close();
        call->getDataSet(trabajo);
        ConfigurarBeneficiario(*trabajo);
        datos->SetIndexFieldNames(QString());
        datos->Close();
        call->getDataSet(datos, nullptr, QStringLiteral("HistoriaData"), false, true);
    }
    if (datos->Active() && datos->FindField(QStringLiteral("NombreVar"))) {
        datos->SetIndexFieldNames(QStringLiteral("NombreVar"));
        auto hold = FRules->holdForLoad();
        TFormUtil::cargarDataForm(this, datos);
    }
    loadPreviousHabits(*dataset(QStringLiteral("tbHabito")));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getParamsServicioLab"), spec().serverClass);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        loadLaboratory(call.client(), true);
    }
}

void TfrmClinicalRecordFormsObst::ConsultarRegistro()
{
    CareEventForm::ConsultarRegistro();
    // The previous encounters and the laboratory history are offered in every mode.
    mnHistoria->show();
}

void TfrmClinicalRecordFormsObst::ConfigurarBeneficiario(TClientDataSet& AHistoria)
{
    if (!AHistoria.Active() || AHistoria.IsEmpty())
        return;
    auto field = [&](const char* name) { return fieldText(&AHistoria, tableText(name)); };
    FormControls::setValue(ctl("Ocupacion"), field("CodigoOcup"));
    FormControls::setValue(ctl("NombreOcupacion"), field("NombreOcup"));
    FormHelpers::selectValue(findChild<ImageComboBox*>(QStringLiteral("NivelEducativo")), field("NivEducacion"));
    FormHelpers::selectValue(findChild<ImageComboBox*>(QStringLiteral("PertenenciaEtnica")), field("GrupoEtnia"));
}

// ---------------------------------------------------------------- loading and showing

void TfrmClinicalRecordFormsObst::loadLaboratory(TTCPClient& ACall, bool AWithFieldTemplate)
{
    TClientDataSet* lab = dataset(QStringLiteral("tbLaboratorio"));
    // While the form opens each row gets its reference text and its list editor as it
    // arrives; a reload afterwards takes the rows as they come.
    std::optional<LabResultsGrid::Preparing> prepare;
    if (FOpening)
        prepare.emplace(FLab, lab);
    lab->SetIndexFieldNames(QString());
    lab->Close();
    ACall.getDataSet(lab, AWithFieldTemplate ? dmLocal->dataset(QStringLiteral("tbDetalleFld")) : nullptr, QString(), true,
                     true);
    if (lab->Active())
        lab->First();
}

void TfrmClinicalRecordFormsObst::CargarDatosForm()
{
    TClientDataSet* datos = dataset(QStringLiteral("tbDatosForm"));
    TClientDataSet* trabajo = dataset(QStringLiteral("tbTrabajo"));
    TClientDataSet* habitos = dataset(QStringLiteral("tbHabito"));
    auto merge = [&](TClientDataSet* target) {
        if (trabajo->Active() && trabajo->FindField(QStringLiteral("Codigo")))
            ClinicalDataModule::ActualizarDataTbl(trabajo, target, QStringLiteral("Codigo"));
    };
    {
        TTCPClientCall call(*dmLocal->svrCont, spec().loadMethod, spec().serverClass);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
        datos->SetIndexFieldNames(QString());
        datos->Close();
        call->getDataSet(datos);
        trabajo->Close();
        call->getDataSet(trabajo, nullptr, QStringLiteral("Habitos"), false, true);
        merge(habitos);
        trabajo->Close();
        call->getDataSet(trabajo, nullptr, QStringLiteral("Fisico"), false, true);
        merge(dataset(QStringLiteral("tbFisico")));
    }
    if (datos->Active() && datos->FindField(QStringLiteral("NombreVar"))) {
        datos->SetIndexFieldNames(QStringLiteral("NombreVar"));
        auto hold = FRules->holdForLoad();
        TFormUtil::cargarDataForm(this, datos);
    }
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getHistorialHabitosXIng"), spec().serverClass);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
        trabajo->Close();
        call->getDataSet(trabajo);
    }
    merge(habitos);
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getNovedadDataLabXIng"), spec().serverClass);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
        loadLaboratory(call.client(), false);
    }
    MostrarDatosForm();
}

void TfrmClinicalRecordFormsObst::MostrarDatosForm()
{
    // The dependent editors follow the answers loaded.
    FRules->applyStates();
    showPlainPatientHeader(QStringLiteral("EdadMin"));
    const bool mujer = ingresoText(QStringLiteral("SexoMF")) == QLatin1String("F");
    for (const char* name : {"Menarquia", "CancerUtero", "CancerOvario", "CancerCervix"}) {
        ctl(name)->setEnabled(mujer);
        if (QLabel* label = FormControls::labelOf(ctl(name)))
            label->setEnabled(mujer);
    }
    if (auto* anios = findChild<QLabel*>(QStringLiteral("lbMenarquiaAnios")))
        anios->setEnabled(mujer);
}

// ---------------------------------------------------------------- calculators and checks

void TfrmClinicalRecordFormsObst::PartosNormalesPropertiesEditValueChanged()
{
    Scales::ObstetricHistory h;
    h.lessStillbirths = false;
    std::optional<double>* counts[] = {&h.normales, &h.cesareas, &h.abortos, &h.ectopicos, &h.mortinatos, &h.muertos};
    bool complete = true;
    for (size_t i = 0; i < std::size(kObstConteos); ++i) {
        double v = 0;
        if (FormControls::numberValue(ctl(kObstConteos[i]), v))
            *counts[i] = v;
        else
            complete = false;
    }
    if (!complete) {
        FormControls::setValue(ctl("Gestaciones"), QVariant());
        FormControls::setValue(ctl("PartosVivos"), QVariant());
        return;
    }
    const Scales::ObstetricCounts c = Scales::obstetricCounts(h);
    FormControls::setValue(ctl("Gestaciones"), c.gestaciones);
    FormControls::setValue(ctl("PartosVivos"), c.vivos);
}

QString TfrmClinicalRecordFormsObst::SemanaGestacionExit() const
{
    double semana = 0;
    if (FormControls::numberValue(ctl("SemanaGestacion"), semana) && (semana < 0 || semana > 42))
        return QStringLiteral("El valor para la semana de gestación no es válido");
    return {};
}

void TfrmClinicalRecordFormsObst::ValidarDatosEntrada()
{
    // The week keeps what it refused: a week outside 0..42 is refused again, never saved
    // (the occupation, a code box, is looked up again with the form's other code boxes).
    if (DataEditor* editor = DataEditor::of(ctl("SemanaGestacion")))
        recheckCodeBox(*editor);
    CareEventForm::ValidarDatosEntrada();
}

void TfrmClinicalRecordFormsObst::saveCheckConditions(SaveChecks& AChecks)
{
    const double consulta = FFechaIni.isValid() ? std::floor(naive::toSerial(FFechaIni)) : 0;
    AChecks.when("adulto", FEdadAA > 14)
        .when("nuevo", FOperation == rcAdd)
        .rule("fupReciente", [this, consulta] { return obstDayOf(ctl("FUP")) > consulta - 30; })
        .rule("fupDespuesFum",
              [this] {
                  const double fum = obstDayOf(ctl("FUM"));
                  const double fup = obstDayOf(ctl("FUP"));
                  return fum > 0 && fup > 0 && !(fum > fup);
              })
        .rule("fumFutura", [this, consulta] { return obstDayOf(ctl("FUM")) > consulta; })
        .rule("fppPasada", [this, consulta] { return obstDayOf(ctl("FPP")) < consulta; })
        .rule("fppAntesFum", [this] { return obstDayOf(ctl("FUM")) > obstDayOf(ctl("FPP")); })
        .rule("cantidades", [this] {
            const double cantidades = obstNumberOf(ctl("CantidadEmbProl")) + obstNumberOf(ctl("CantidadPartPrem"))
                                      + obstNumberOf(ctl("CantidadPartTermino"));
            return cantidades > obstNumberOf(ctl("PartosNormales")) + obstNumberOf(ctl("Cesareas"));
        });
}

void TfrmClinicalRecordFormsObst::btCerrarClick()
{
    // No cancel result: the opener's close notification receives the list, emptied.
    Results().clear();
    Close();
}
