#include "health/clinicalhistoryforms/frmClinicalHistoryFormsPre3Unt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "health/clinicalhistoryforms/ClinicalHistoryFormsForms.h"
#include "health/clinicalhistoryforms/dmClinicalHistoryFormsUnt.h"
#include "health/formengine/AnswerRules.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/HistoryRows.h"
#include "health/formengine/PrenatalChecks.h"
#include "health/formengine/PrenatalProducts.h"
#include "health/formengine/SaveChecks.h"
#include "health/formengine/TemplatePicker.h"
#include "health/formengine/grids/FindingsGrid.h"
#include "health/formengine/grids/LabResultsGrid.h"
#include "health/formengine/scales/PrenatalScales.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QFormLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

TfrmBase* newTfrmClinicalHistoryFormsPre3(QObject* AOwner) { return new TfrmClinicalHistoryFormsPre3(AOwner); }

namespace {

using FormControls::tableText;
using FormControls::valueText;
using FormHelpers::fieldInt;
using FormHelpers::fieldText;
using K = LayoutKind;

const char* const kSiNoS = "SI=S|NO=N";
const char* const kSiNoSI = "SI=SI|NO=NO";
const char* const kSiNoCap = "Si=SI|No=NO";
const char* const kBuenaMala = "Buena=B|Regular=R|Mala=M";
const char* const kParcialTotal = "Parcial=P|Total=T";
const char* const kSuministro =
    "1. Si se Suministra=1|16. No se suministra por una tradición =16|17. No se suministra por una condición de salud=17|"
    "18. No se suministra por negación de la usuaria=18|20. No se suministra por otras razones=20|"
    "21. Riesgo no evaluado=21";
const char* const kPosiciones =
    "Occipito púbica=OP|Occipito sacra=OS|Occipito posterior derecha=OPD|Occipito transversa derecha=OTD|"
    "Occipito anterior derecha=OAD|Occipito posterior izquierda=OPI|Occipito transversa izquierda=OTI|"
    "Occipito anterior izquierda=OAI";

// The prenatal control record, pages 1 to 7.
const LayoutRow kPaginasPre3[] = {
    {K::Page, "tsBasicos", "1. Datos Básicos"},
    {K::Date, "FechaPrimeraVezPreN", "Fecha consulta de primera vez :", nullptr, 3},
    {K::Group, "gbPersonal", " Información Personal "},
    {K::Lookup, "Ocupacion", "Ocupación * :", nullptr, 3, 100},
    {K::Label, "NombreOcupacion", nullptr, nullptr, 1},
    {K::List, "NivelEducativo", "Nivel Educativo * :", nullptr, 3},
    {K::List, "PertenenciaEtnica", "Pertenencia Étnica * :",
     "Indigena=1|ROM(gitano)=2|Raizal(Archipielago de San Andres y Providencia)=3|Palenquero de San Basilio=4|"
     "Negro(a),Mulato(a),Afrocolombiano(a) o Afro descendiente=5|Ninguna de las Anteriores=6",
     3},
    {K::List, "EstadoCivil", "Estado Civil * :",
     "Soltero(a)=SO|Casado(a)=CA|Unión libre=UL|Separado(a)=SE|Viudo(a)=VI", 3},
    {K::List, "NivelSocioeconomico", "Nivel Socioeconómico * :",
     "1. Bajo - Bajo=1|2. Bajo=2|3. Medio - Bajo=3|4. Medio=4|5. Medio - Alto=5|6. Alto=6", 3},
    {K::List, "GrupoSanguineo", "Grupo Sanguíneo :", "A+|A-|B+|B-|AB+|AB-|O+|O-", 3},
    {K::Lookup, "Ciudad", "Ciudad  :", nullptr, 3, 100},
    {K::Label, "lbNombreCiudad", nullptr, nullptr, 1},
    {K::List, "Barrio", "Barrio * :", nullptr, 3},
    {K::UpperText, "Procedencia", "Procedencia * :", nullptr, 3},
    {K::Group, "gbConsulta", " Información de la Consulta"},
    {K::Memo, "MotivoConsulta", "Motivo de la Consulta * :", nullptr, 2},
    {K::Memo, "EnfermedadActual", "Enfermedad Actual :", nullptr, 2},
    {K::Choice, "EmbDeseado", "Embarazo deseado * :", kSiNoS, 3, 0, nullptr, 2},
    {K::Choice, "EmbPlaneado", "Embarazo Planeado * :", kSiNoS, 3, 0, nullptr, 2},
    {K::Choice, "IVE",
     "Se brinda asesoría sobre Derechos y Opciones de la interrupción Voluntaria del Embarazo(IVE) * :", kSiNoS, 3, 0,
     nullptr, 2},
    {K::Date, "FUM", "FUM :", nullptr, 3},
    {K::Date, "FUP", "FUP :", nullptr, 3},
    {K::Date, "fpp", "FPP * :", nullptr, 3},
    {K::Number, "SemanaGestacion", "Sem. Gestación * :", nullptr, 1, 80, "0"},
    {K::Choice, "FumConfiable", "Confiable * :", kSiNoSI, 3, 0, nullptr, 2},
    {K::Group, "gbSeguimiento", nullptr},
    {K::List, "MotivoSeguimiento", "Motivo de seguimiento :",
     "Mayor de 35 años=1|Alteraciones Nutricionales=2|Consulta servicios de Urgencias=3|Hospitalización=4|"
     "Laboratorios Alterados=5|Antecedentes de Preeclampsia=6|Riesgo de Preeclampsia=7|"
     "Menos de 4 Controles, mediando 30 Semana=8|Morbilidad Materna Extrema=9|Riesgo de Tromboembolismo=10|"
     "Diagnóstico de Enfermedad del Colágeno=11|Diagnóstico de Algún Tipo de Cáncer=12",
     1},
    {K::Choice, "CuidadoSalud", "Cuidado de Salud :", kSiNoS, 1, 0, nullptr, 2},
    {K::Date, "FechaSeguimiento", "Fecha de seguimiento :", nullptr, 1},
    {K::List, "TipoSeguimiento", "Tipo de seguimiento :",
     "Contacto Teléfonico=1|Visita Domiciliaria=2|Visita Auditor Concurrente en Hospitalización=3|Otro=4", 1},

    {K::Page, "tsAntecedenteFam", "2. Antecedentes Familiares"},
    {K::Group, "gbHistoriaFam", " Historia Familiar "},
    {K::UpperText, "OcupacionMadre", "Ocupación Madre :", nullptr, 3},
    {K::UpperText, "EstudioMadre", "Estudios Madre :", nullptr, 3},
    {K::UpperText, "NombresMadre", "Nombres Madre :", nullptr, 3},
    {K::UpperText, "ApellidosMadre", "Apellidos Madre :", nullptr, 3},
    {K::UpperText, "OcupacionPadre", "Ocupación Padre :", nullptr, 3},
    {K::UpperText, "EstudioPadre", "Estudios Padre :", nullptr, 3},
    {K::UpperText, "NombresPadre", "Nombres Padre :", nullptr, 3},
    {K::UpperText, "ApellidosPadre", "Apellidos Padre :", nullptr, 3},
    {K::Choice, "SituacionEconomica", "Situación Económica :",
     "Dependencia Económica Padres=DE|Otra Dependencia Económica=OT|Responsabilidad Económica=RE", 3, 0, nullptr, 3},
    {K::Choice, "RelacionFamiliar", "Relación familiar :", kBuenaMala, 3, 0, nullptr, 3},
    {K::Choice, "ComunicacionFamiliar", "Comunicación familiar :", kBuenaMala, 3, 0, nullptr, 3},
    {K::Group, "gbAntecedentesFam", " Antecedentes Médicos Familiares "},
    {K::CheckNull, "ConvulsionesFam", "Convulsiones", nullptr, 3},
    {K::CheckNull, "EnferMentalesFam", "Enfermedades Mentales", nullptr, 3},
    {K::CheckNull, "AlcoholismoFam", "Alcoholismo", nullptr, 3},
    {K::CheckNull, "DrogadiccionFam", "Drogadicción", nullptr, 3},
    {K::CheckNull, "TrastornosMetabolicosFam", "Trastornos Metabolismo Lípidos", nullptr, 3},
    {K::CheckNull, "TabaquismoFam", "Tabaquismo", nullptr, 3},
    {K::CheckNull, "HiperlipidemiasFam", "Hiperlipidemias", nullptr, 3},
    {K::CheckNull, "FHTACronico", "HTA Crónica", nullptr, 3},
    {K::CheckNull, "FPreclamsia", "Preeclampsia", nullptr, 3},
    {K::CheckNull, "FEclamsia", "Eclampsia", nullptr, 3},
    {K::CheckNull, "FDiabetes", "Diabetes", nullptr, 3},
    {K::CheckNull, "GestMultiple", "Gestaciones Múltiples", nullptr, 3},
    {K::CheckNull, "FTBC", "Tuberculosis", nullptr, 3},
    {K::CheckNull, "Malformacion", "Malformaciones / Alteraciones Genéticas", nullptr, 3},
    {K::CheckNull, "FEnfermedadCard", "Enfermedades Cardiacas", nullptr, 3},
    {K::CheckNull, "FEnfermedadAuto", "Enfermedades Autoinmunes", nullptr, 3},
    {K::CheckNull, "FEnfermedadInfcc", "Enfermedades Infecciosas", nullptr, 3},
    {K::CheckNull, "NingunaAntcFam", "Ninguna de las Anteriores", nullptr, 3},
};

// ... the family's cancers and other history (shared rows) ...
// The habits' grid goes at the top of this page.
const LayoutRow kPaginasHabitosPre3[] = {
    {K::Page, "tsHabitos", "3. Antecedentes y Hábitos Personales"},
    {K::Group, "gbHabitos", nullptr},
    {K::Memo, "Complicaciones", "Complicaciones y tratamientos recibidos durante la gestación actual", nullptr, 3},
    {K::Choice, "ActFisica", "Actividad Física :", "Ligera=L|Pesada=P|Moderada=M|Ninguna=N| ", 3, 0, nullptr, 5},
    {K::Group, "gbAntecedentes", "Antecedentes"},
    {K::Check, "ProblemasPiel", "Problemas de Piel", nullptr, 3},
    {K::Check, "Convulsiones", "Convulsiones", nullptr, 3},
    {K::Check, "Auditivos", "Auditivos", nullptr, 3},
    {K::Check, "Oculares", "Oculares", nullptr, 3},
    {K::Check, "Respiratorios", "Respiratorios", nullptr, 3},
    {K::Check, "Intoxicaciones", "Intoxicaciones", nullptr, 3},
    {K::Check, "Cardiacos", "Cardiacos", nullptr, 3},
    {K::Check, "Circulatorios", "Circulatorios", nullptr, 3},
    {K::Check, "Hematologicos", "Hematológicos", nullptr, 3},
    {K::Check, "Alergicos", "Alérgicos", nullptr, 3},
    {K::Check, "Venereos", "I.T. Sexual", nullptr, 3, 0, nullptr, 0, false, "Infecciones de Transmisión Sexual"},
    {K::Check, "Quirurgicos", "Quirúrgicos", nullptr, 3},
    {K::Check, "PDiabetes", "Diabetes", nullptr, 3},
    {K::Check, "PPreclamsia", "Preeclamsia", nullptr, 3},
    {K::Check, "PPeclamsia", "Eclamsia", nullptr, 3},
    {K::Check, "PEnfRenal", "Enf. renal crónico", nullptr, 3},
    {K::Check, "PTuberculosis", "Tuberculosis", nullptr, 3},
    {K::Check, "PExpoToxico", "Exposición a tóxicos", nullptr, 3},
    {K::Check, "PInfertilidad", "Tratamiento Infertilidad", nullptr, 3},
    {K::Check, "PDifLactancia", "Dificultad lactancia", nullptr, 3},
    {K::Check, "PFactorRH", "Factor RH(-)", nullptr, 3},
    {K::Check, "HTACronica", "HTA crónica", nullptr, 3},
    {K::Check, "Fenilcetonuria", "Fenilcetonuria", nullptr, 3},
    {K::Check, "Anemia", "Anemia", nullptr, 3},
    {K::Check, "Obesidad", "Obesidad Morbida(IMC>35) ", nullptr, 3},
    {K::Check, "Trombofilia", "Trombofilia", nullptr, 3},
    {K::Check, "Hipotiroidismo", "Hipotiroidismo", nullptr, 3},
    {K::Check, "Cirugiapu", "Cirugia Pélvico-uterina", nullptr, 3},
    {K::Check, "EnfMental", "Enfermedad Mental", nullptr, 3},
    {K::Check, "Hemofilia", "Hemofilia", nullptr, 3},
    {K::Check, "Asma", "Asma", nullptr, 3},
    {K::Check, "NingunoPersn", "Ninguna de las Anteriores", nullptr, 3},
    {K::Group, "gbCancer", "Cancer :"},
    {K::Check, "CancerSeno", "Seno", nullptr, 3},
    {K::Check, "CancerUtero", "Útero", nullptr, 3},
    {K::Check, "CancerOvario", "Ovario", nullptr, 3},
    {K::Check, "CancerCervix", "Cervix", nullptr, 3},
    {K::Check, "CancerEstomago", "Estomago", nullptr, 3},
    {K::Check, "CancerColor", "Colorrectal", nullptr, 3},
    {K::Group, "gbOtrosPer", nullptr},
    {K::Memo, "OtrosAntecedentesPer", "Otros Anteced Personales :", nullptr, 3},
    {K::Group, "gbVacunas", "Vacunas"},
    {K::Number, "VacunaFiebreAm", "Fiebre Amarilla :", nullptr, 3, 60, "0"},
    {K::Date, "FechaVFiebreAm", "Fecha :", nullptr, 3},
    {K::Number, "VacunaTD", "Dosis TD :", nullptr, 3, 60, "0"},
    {K::Date, "FechaVTD", "Fecha :", nullptr, 3},
    {K::Number, "VacunaVPH", "Dosis VPH :", nullptr, 3, 60, "0"},
    {K::Date, "FechaVVPH", "Fecha :", nullptr, 3},
    {K::Number, "VacunaDPT", "DPT Acelular :", nullptr, 3, 60, "0"},
    {K::Date, "FechaVDPT", "Fecha :", nullptr, 3},
    {K::Number, "VacunaInfluenza", "Influenza :", nullptr, 3, 60, "0"},
    {K::Date, "FechaVInfluenza", "Fecha :", nullptr, 3},
    {K::Group, "gbDiscapacidad", "Discapacidad"},
    {K::Choice, "DisCognitiva", "Cognitiva :", kSiNoSI, 3, 0, nullptr, 2},
    {K::Choice, "DisSensorial", "Sensorial :", "Visual=V|Auditiva=A|Otra=O", 3, 0, nullptr, 3},
    {K::List, "DiscpVis", "Visual :", kParcialTotal, 3, 0, nullptr, 0, true},
    {K::List, "DiscpAud", "Auditiva :", kParcialTotal, 3, 0, nullptr, 0, true},
    {K::Choice, "DisFisica", "Física :", kSiNoSI, 3, 0, nullptr, 2},
    {K::List, "DiscpMot", "Extremidades :", "1 Extremidad=1|2 Extremidades=2|3 Extremidades=3|4 Extremidades=4", 3, 0,
     nullptr, 0, true},

    {K::Page, "tsGinecologico", "4. Antecedentes Ginecológicos / Obstetricos"},
    {K::Group, "gbGinecologicos", "Antecedendes Ginecológicos"},
    {K::Number, "Menarquia", "Menarquia :", nullptr, 3, 60, "0"},
    {K::Text, "PatronCiclos", "Patron ciclos :", nullptr, 3},
    {K::List, "CicloM", "Ciclos Menstrual :", "Regular=R|Irregular=I", 3},
    {K::Choice, "FlujoVaginal", "Flujo Vaginal :", kSiNoCap, 3, 0, nullptr, 2},
    {K::Choice, "Citologia", "Citologías :", kSiNoCap, 3, 0, nullptr, 2},
    {K::Date, "FechaUltCito", "Fecha Ult. Citología :", nullptr, 3, 0, nullptr, 0, true},
    {K::Choice, "Colposcopia", "Colposcopia :", kSiNoCap, 3, 0, nullptr, 2},
    {K::Choice, "TratamInfert", "Tratamiento Infertilidad :", kSiNoCap, 3, 0, nullptr, 2},
    {K::List, "MetodoPlanUsado", "Ultimo Método Utilizado Anticonceptivo :",
     "Anticonceptivo Oral (ACO)=ACO|Dispositivo Intrauterino (DIU)=DIU|Inyectable Mensual=IYM|"
     "Inyectable Trimestral=IYT|Preservativo=PRE|Implante Subdérmico=SUB|Esterilización Quirúrjica=EST|Natural=NAT|"
     "Medicamento=MED|Ninguno=AN",
     3, 0, nullptr, 0, true},
    {K::Text, "TiempoUsoPlan", "Tiempo de uso :", nullptr, 3, 0, nullptr, 0, true},
    {K::List, "SumAcidoFolico", "Ácido Fólico Preconcepcional :", "1 - Sí=1|2 - No=2|21 - Registro no evaluado=21", 3},
    {K::Memo, "AntecedenteGineco", "Otros Antecedentes :", nullptr, 3},
    {K::Group, "gbObstetricos", "Antecedentes Obstetricos"},
    {K::Number, "Gestaciones", "Gestaciones :", nullptr, 3, 60, "0", 0, true},
    {K::Number, "PartosNormales", "Partos Normales :", nullptr, 3, 60, "0"},
    {K::Number, "Cesareas", "Cesáreas :", nullptr, 3, 60, "0"},
    {K::Number, "PartosVivos", "Vivos :", nullptr, 3, 60, "0", 0, true},
    {K::Number, "Abortos", "Abortos :", nullptr, 3, 60, "0"},
    {K::Number, "Ectopicos", "Ectópico :", nullptr, 3, 60, "0"},
    {K::Number, "Mortinatos", "Mortinatos :", nullptr, 3, 60, "0"},
    {K::Number, "PartosMuertos", "Muertos :", nullptr, 3, 60, "0"},
    {K::Number, "PerIntergenesico", "Período Intergénesico :", nullptr, 3, 60},
    {K::List, "UndPerIntergenesico", "Unidad :", "Años=A|Meses=M", 3},
    {K::Choice, "RPMAObs", "RPM :", kSiNoSI, 3, 0, nullptr, 2, false, "Ruptura Prematura de Membranas"},
    {K::Choice, "PolihidramniosAObs", "Polihidramnios :", kSiNoSI, 3, 0, nullptr, 2},
    {K::Choice, "OligohidramniosAObs", "Oligohidramnios :", kSiNoSI, 3, 0, nullptr, 2},
    {K::Choice, "RCIUAObs", "RCIU :", kSiNoSI, 3, 0, nullptr, 2, false, "Retardo de Crecimiento Intrauterino."},
    {K::Choice, "Abrupcio", "Abrupcio :", kSiNoSI, 3, 0, nullptr, 2},
    {K::Choice, "Molas", "Molas :", kSiNoSI, 3, 0, nullptr, 2},
    {K::Choice, "PlacPrevia", "Placenta Previa :", kSiNoSI, 3, 0, nullptr, 2},
    {K::Choice, "GestMultipleAntObs", "Gestación Múltiple :", kSiNoSI, 3, 0, nullptr, 2},
    {K::Choice, "RetePlacentAObs", "Retención placentaria :", kSiNoSI, 3, 0, nullptr, 2},
    {K::Choice, "InfPospartoAObs", "Infecciones Posparto :", kSiNoSI, 3, 0, nullptr, 2},
    {K::Choice, "MalformacionesAObs", "Malformaciones :", kSiNoSI, 3, 0, nullptr, 2},
    {K::Choice, "MuertePerin", "Muerte Perinatal :", kSiNoSI, 3, 0, nullptr, 2},
    {K::Choice, "HemoPostPartAObs", "Hemorragia post parto :", kSiNoSI, 3, 0, nullptr, 2},
    {K::Choice, "TTORecAObs", "Tto. Recibidos :", kSiNoSI, 3, 0, nullptr, 2},
    {K::Choice, "AmenazaAbortoAObs", "Amenaza aborto :", kSiNoSI, 3, 0, nullptr, 2},
    {K::Choice, "Embprolongado", "Embarazo Prolongado :", kSiNoSI, 3, 0, nullptr, 2},
    {K::Number, "CantidadEmbProl", "Cantidad :", nullptr, 3, 60, "0", 0, true},
    {K::Choice, "PartoPrem", "Parto Prematuro :", kSiNoSI, 3, 0, nullptr, 2},
    {K::Number, "CantidadPartPrem", "Cantidad :", nullptr, 3, 60, "0", 0, true},
    {K::Choice, "PartoTermino", "Partos a termino :", kSiNoSI, 3, 0, nullptr, 2},
    {K::Number, "CantidadPartTermino", "Cantidad :", nullptr, 3, 60, "0", 0, true},
    {K::Memo, "CausaCesarea", "Causas de Cesarea :", nullptr, 3, 0, nullptr, 0, true},
    {K::Memo, "OtrosAntAObs", "Otros Antecedentes :", nullptr, 3},
    {K::Number, "PesoPregestacional", "Peso Pregestacional (Kg) :", nullptr, 3, 60, "0"},
    {K::Number, "Primeragest", "Primera gestación (Años) :", nullptr, 3, 60, "0"},

    {K::Page, "tsRelaciones", "5. Relaciones Interpersonales"},
    {K::Group, "gbSaludSexual", " Salud Sexual "},
    {K::Choice, "ActividadSexual", "Actividad Sexual :", kSiNoCap, 3, 0, nullptr, 2},
    {K::Number, "CompanerosSexuales", "Compañeros sexuales :", nullptr, 3, 60, "0", 0, true},
    {K::Choice, "PlanificacionFamiliar", "Planificación Familiar :", kSiNoCap, 3, 0, nullptr, 2},
    {K::Choice, "ConocimientosETS", "Conocimiento ETS :", kSiNoCap, 3, 0, nullptr, 2},
    {K::Choice, "AntecedentesETS", "Antecedentes de ETS :", kSiNoCap, 3, 0, nullptr, 2},
    {K::Text, "CuandoETS", "Cuando :", nullptr, 3, 0, nullptr, 0, true},
    {K::Text, "AntecedenteETS", "Cúal :", nullptr, 3, 0, nullptr, 0, true},
    {K::Group, "gbMaltrato", " Maltrato "},
    {K::Choice, "VictimaMaltrato", "Alguna vez ha sido victima de maltrato :", kSiNoCap, 3, 0, nullptr, 2},
    {K::Text, "DescripcionMaltrato", "Cuál :", nullptr, 3, 0, nullptr, 0, true},
    {K::Text, "ParentescoMaltratador", "Parentesco del Maltratador :", nullptr, 3, 0, nullptr, 0, true},
    {K::Memo, "ObservacionRelaciones", "Observación :", nullptr, 3},
    {K::Group, "gbHistoriaPersonal", "Historia Personal"},
    {K::Number, "EdadCompanero", "Edad :", nullptr, 3, 60, "0"},
    {K::Number, "IngresoMadre", "Ingresos Madre :", nullptr, 3, 100, "0"},
    {K::Number, "IngresoPareja", "Ingresos Pareja :", nullptr, 3, 100, "0"},
    {K::Choice, "CompaneroSentm", "Compañero Sentimental :", kSiNoCap, 3, 0, nullptr, 2},
    {K::Choice, "MadreCabFam", "Madre Cabeza de familia :", kSiNoCap, 3, 0, nullptr, 2},
    {K::Choice, "CargoNino", "Tiene a cargo niños menores de 5 años ? :", kSiNoCap, 3, 0, nullptr, 2},
    {K::Choice, "CArgoPersDisc", "Tiene a cargo personas discapacitadas ? :", kSiNoCap, 3, 0, nullptr, 2},
    {K::List, "ProgCompl", "Programa Complementación :", "Madres familia=2|Hogar tradicional=1|Varios=4|Ninguno=3", 3},

    // The examination's grid goes below the signs.
    {K::Page, "tsExamen", "6. Exámen Físico"},
    {K::Group, "gbSignos", " Signos Vitales "},
    {K::Number, "Peso", "Peso (Kg) * :", nullptr, 6, 80, "0"},
    {K::Number, "Talla", "Talla (cms) * :", nullptr, 6, 80, "0"},
    {K::Number, "IMC", "IMC (kg/m2) :", nullptr, 6, 80, "0", 0, true},
    {K::Number, "Temperatura", "Temperatura :", nullptr, 6, 80, "0"},
    {K::Number, "FrecuenciaCard", "Frecuencia Cardiaca :", nullptr, 6, 80, "0"},
    {K::Number, "FrecuenciaResp", "Frecuencia Respiratoria :", nullptr, 6, 80, "0"},
    {K::Number, "PresionArtS", "Presión Arterial Sístole * :", nullptr, 6, 80, "0"},
    {K::Number, "PresionArtD", "Presión Arterial Diástole * :", nullptr, 6, 80, "0"},
    {K::Number, "Pam", "Presión Arterial Media :", nullptr, 6, 80, "0", 0, true},
    {K::Number, "PesoTalla", "% Peso/Talla * :", nullptr, 6, 80, "0"},
    {K::Number, "AlturaUterina", "Altura Uterina :", nullptr, 6, 80, "0"},
    {K::Check, "SinSignos", "No Tomar Signos Vitales (Teleconsulta)", nullptr, 1},
    {K::Group, "PnResumen", "+ Control Anterior :"},
    {K::Label, "PesoAnt", "Peso :", nullptr, 1},
    {K::Label, "lbTallaAnt", "Talla :"},
    {K::Label, "lbIMCAnt", "IMC :"},
    {K::Group, "gbValoracionGin", nullptr},
    {K::Memo, "ValoracionGinecologica", "Valoración Ginecologica  :", nullptr, 1},

    {K::Page, "tsValoracion", "7. Valoración Nutricional"},
    {K::Group, "gbIMCGE", "IMG para la edad Gestacional - IMC/EG"},
    {K::Number, "PrmIMCGE", "IMC :", nullptr, 1, 80, nullptr, 0, true},
    {K::Label, "lbSemanas", "Semanas :"},
    {K::Check, "IMCGE1", "< ", nullptr, 1, 0, nullptr, 0, true},
    {K::Label, "LbIMCGE1"},
    {K::Check, "IMCGE2", " - ", nullptr, 1, 0, nullptr, 0, true},
    {K::Label, "LbIMCGE2"},
    {K::Check, "IMCGE3", " - ", nullptr, 1, 0, nullptr, 0, true},
    {K::Label, "LbIMCGE3"},
    {K::Check, "IMCGE4", "> ", nullptr, 1, 0, nullptr, 0, true},
    {K::Label, "LbIMCGE4"},
    {K::Group, "gbClasificacion", "Clasificación Antropométrica"},
    {K::Check, "ClasIMCGE1", "Bajo Peso para la Edad Gestacional", nullptr, 1, 0, nullptr, 0, true},
    {K::Check, "ClasIMCGE2", "IMC Adecuado para la Edad Gestacional", nullptr, 1, 0, nullptr, 0, true},
    {K::Check, "ClasIMCGE3", "Sobrepeso Para la Edad Gestacional", nullptr, 1, 0, nullptr, 0, true},
    {K::Check, "ClasIMCGE4", "Obesidad Para la Edad Gestacional", nullptr, 1, 0, nullptr, 0, true},
    {K::Memo, "ValoraIMCEG", "Observación :", nullptr, 1},
    {K::Group, "gbAlturaUterina", "Altura Uterina"},
    {K::Label, "lbSemanas1", "Semanas :"},
    {K::Number, "edAlturaUterina", "Altura Uterina :", nullptr, 1, 80, nullptr, 0, true},
    {K::Memo, "ObservacionAU", "Observación :", nullptr, 1},
    {K::Choice, "RiesgRCIU", "Riesgo RCIU :", kSiNoCap, 1, 0, nullptr, 2},
    {K::Group, "gbIncrementoPeso", "Incremento de Peso"},
    {K::Label, "lbSemanas2", "Semanas :"},
    {K::Number, "PorcentPesoTalla", "% Peso/Talla :", nullptr, 1, 80, nullptr, 0, true},
    {K::Memo, "ObservacionPT", "Observación :", nullptr, 1},
    {K::Choice, "RiesgBPN", "Riesgo Bajo Peso al Nacer :", kSiNoCap, 1, 0, nullptr, 2},
    {K::Group, "gbPresionDiastolica", "Presión Arterial Diastólica"},
    {K::Label, "lbSemanas3", "Semanas :"},
    {K::Number, "edPam", "Presión Arterial Media :", nullptr, 1, 80, nullptr, 0, true},
    {K::Memo, "edObservacionPAD", "Observación :", nullptr, 1},
    {K::Choice, "RiesgHTA", "Riesgo HTA Embarazo :", kSiNoCap, 1, 0, nullptr, 2},
};

// Page 8: the biopsychosocial risk scale. Each risk has one list per gestational period
// (suffix 1 to 3), enabled for the period of the weeks.
const LayoutRow kPaginaBiopsicosocial[] = {
    {K::Page, "tsEscalaBiopsicosocial", "8. Escala BioPsicosocial"},
    {K::Group, "gbHistoriaRep", "I. Historia Reproductiva "},
    {K::List, "EdadHR", "Edad :", "<16=1|16-36=0|>35=2", 8},
    {K::List, "ParidadHR", "Paridad :", "0=1|1-4=0|>=5=2", 8},
    {K::List, "AbortoHabitualHR", "Aborto Habitual Infertilidad :", "0|1", 8, 0, "0"},
    {K::List, "RetencionPlacentaHR", "Retención Placenteria :", "0|1", 8, 0, "0"},
    {K::List, "RecienNacido4000HC", "Recien Nacido > 4000 g :", "0|1", 8, 0, "0"},
    {K::List, "RecienNacido2000HR", "Recien Nacido < 2500 g :", "0|1", 8, 0, "0"},
    {K::List, "HTAEmbarazoHC", "HTA Inducida por Embarazo :", "0|1", 8, 0, "0"},
    {K::List, "GemelarCesariaHR", "Emb. Gemelar/Cesaria Previa :", "0|1", 8, 0, "0"},
    {K::List, "MotinatoHR", "Motinato / Muerte Neonatal :", "0|1", 8, 0, "0"},
    {K::List, "TRPartoDificilHR", "TR Prolongado / parto Dificil :", "0|1", 8, 0, "0"},
    {K::Number, "TotalHistoriaRep", "Subtotal :", nullptr, 1, 60, nullptr, 0, true},
    {K::Check, "ValoradoHistRep", "Valorado", nullptr, 1},
    {K::Group, "gbCondicionesAsoc", " Condiciones Asociadas "},
    {K::List, "cxPrevioCA1", "Cx Ginecología Previa / FC Topico :", "0|1", 1, 0, "0", 0, true},
    {K::List, "cxPrevioCA2", "", "0|1", 1, 0, "0", 0, true},
    {K::List, "cxPrevioCA3", "", "0|1", 1, 0, "0", 0, true},
    {K::List, "RenalCronicaCA1", "Enf Renal Crónica :", "0|1", 1, 0, "0", 0, true},
    {K::List, "RenalCronicaCA2", "", "0|1", 1, 0, "0", 0, true},
    {K::List, "RenalCronicaCA3", "", "0|1", 1, 0, "0", 0, true},
    {K::List, "DiabetisGestCA1", "Diabetes Gestional :", "0|2", 1, 0, "0", 0, true},
    {K::List, "DiabetisGestCA2", "", "0|2", 1, 0, "0", 0, true},
    {K::List, "DiabetisGestCA3", "", "0|2", 1, 0, "0", 0, true},
    {K::List, "DiabetisMellCA1", "Diabetes Mellitus :", "0|3", 1, 0, "0", 0, true},
    {K::List, "DiabetisMellCA2", "", "0|3", 1, 0, "0", 0, true},
    {K::List, "DiabetisMellCA3", "", "0|3", 1, 0, "0", 0, true},
    {K::List, "EnfCardiacaCA1", "Enfermedad Cardiaca :", "0|3", 1, 0, "0", 0, true},
    {K::List, "EnfCardiacaCA2", "", "0|3", 1, 0, "0", 0, true},
    {K::List, "EnfCardiacaCA3", "", "0|3", 1, 0, "0", 0, true},
    {K::List, "EnfInfeciosaCA1", "Enfermedad Infecciosa Aguda (Bacteriana) :", "0|1", 1, 0, "0", 0, true},
    {K::List, "EnfInfeciosaCA2", "", "0|1", 1, 0, "0", 0, true},
    {K::List, "EnfInfeciosaCA3", "", "0|1", 1, 0, "0", 0, true},
    {K::List, "EnfAutoInmuneCA1", "Enf. AutoInmune :", "0|3", 1, 0, "0", 0, true},
    {K::List, "EnfAutoInmuneCA2", "", "0|3", 1, 0, "0", 0, true},
    {K::List, "EnfAutoInmuneCA3", "", "0|3", 1, 0, "0", 0, true},
    {K::List, "AnemiaCA1", "Anemia (HB<10g/L) :", "0|1", 1, 0, "0", 0, true},
    {K::List, "AnemiaCA2", "", "0|1", 1, 0, "0", 0, true},
    {K::List, "AnemiaCA3", "", "0|1", 1, 0, "0", 0, true},
    {K::Number, "TotalCA1", "Subtotal :", nullptr, 1, 60, nullptr, 0, true},
    {K::Number, "TotalCA2", "Subtotal :", nullptr, 1, 60, nullptr, 0, true},
    {K::Number, "TotalCA3", "Subtotal :", nullptr, 1, 60, nullptr, 0, true},
    {K::Check, "ValoradoCondAsc", "Valorado", nullptr, 1},
    {K::Group, "gbEmbarazoActual", " Embarazo Actual "},
    {K::List, "HemorragiaEA1", "Hemorragias < 20 sem :", "0|1", 1, 0, "0", 0, true},
    {K::List, "HemorragiaEA2", "", "0|1", 1, 0, "0", 0, true},
    {K::List, "HemorragiaEA3", "", "0|1", 1, 0, "0", 0, true},
    {K::List, "VaginalEA1", "Vaginal > 20 sem :", "0|3", 1, 0, "0", 0, true},
    {K::List, "VaginalEA2", "", "0|3", 1, 0, "0", 0, true},
    {K::List, "VaginalEA3", "", "0|3", 1, 0, "0", 0, true},
    {K::List, "EmbPrologadoEA", "E. Prolongado (42 cem) :", "0|1", 1, 0, "0", 0, true},
    {K::List, "HTAEA1", "HTA :", "0|2", 1, 0, "0", 0, true},
    {K::List, "HTAEA2", "", "0|2", 1, 0, "0", 0, true},
    {K::List, "HTAEA3", "", "0|2", 1, 0, "0", 0, true},
    {K::List, "RPMEA1", "RPM :", "0|2", 1, 0, "0", 0, true},
    {K::List, "RPMEA2", "", "0|2", 1, 0, "0", 0, true},
    {K::List, "RPMEA3", "", "0|2", 1, 0, "0", 0, true},
    {K::List, "PolihidraminiosEA1", "Polihidraminios :", "0|2", 1, 0, "0", 0, true},
    {K::List, "PolihidraminiosEA2", "", "0|2", 1, 0, "0", 0, true},
    {K::List, "PolihidraminiosEA3", "", "0|2", 1, 0, "0", 0, true},
    {K::List, "AcidoEA1", "RCIU :", "0|3", 1, 0, "0", 0, true},
    {K::List, "AcidoEA2", "", "0|3", 1, 0, "0", 0, true},
    {K::List, "AcidoEA3", "", "0|3", 1, 0, "0", 0, true},
    {K::List, "EmbMultiple1", "EMB, Múltiple :", "0|3", 1, 0, "0", 0, true},
    {K::List, "EmbMultiple2", "", "0|3", 1, 0, "0", 0, true},
    {K::List, "EmbMultiple3", "", "0|3", 1, 0, "0", 0, true},
    {K::List, "MalaPresentacionEA1", "Mala Presentación :", "0|1", 1, 0, "0", 0, true},
    {K::List, "MalaPresentacionEA2", "", "0|1", 1, 0, "0", 0, true},
    {K::List, "MalaPresentacionEA3", "", "0|1", 1, 0, "0", 0, true},
    {K::List, "IsoInmunizacionEA1", "IsoInmunización RH :", "0|3", 1, 0, "0", 0, true},
    {K::List, "IsoInmunizacionEA2", "", "0|3", 1, 0, "0", 0, true},
    {K::List, "IsoInmunizacionEA3", "", "0|3", 1, 0, "0", 0, true},
    {K::Number, "TotalEA1", "Subtotal :", nullptr, 1, 60, nullptr, 0, true},
    {K::Number, "TotalEA2", "Subtotal :", nullptr, 1, 60, nullptr, 0, true},
    {K::Number, "TotalEA3", "Subtotal :", nullptr, 1, 60, nullptr, 0, true},
    {K::Check, "ValoradoEmbAct", "Valorado", nullptr, 1},
    {K::Group, "gbRiesgoMaterno", " Riesgo Materno "},
    {K::Label, "Label139", nullptr, nullptr, 1},
    {K::Check, "RiesgoPS11", "TENSIÓN EMOCIONAL: Llanto facil, Tensión muscular, Sobresalto, Temblor, No poder quedarse quieto. AUSENTE", nullptr, 1, 0, "SI"},
    {K::Check, "RiesgoPS12", "INTENSO", nullptr, 1},
    {K::Check, "RiesgoPS21", "HUMOR DEPRESIVO: Insomnio, Falto de interés, No disfruta pasatiempo, Depresión, Malgenio. AUSENTE", nullptr, 1, 0, "SI"},
    {K::Check, "RiesgoPS22", "INTENSO", nullptr, 1},
    {K::Check, "RiesgoPS31", "SINT. NEUROVEGETATIVOS: Transpiración manos, Boca seca, Accesos rubor, Palidez, Cefalea de tensión. AUSENTE", nullptr, 1, 0, "SI"},
    {K::Check, "RiesgoPS32", "INTENSO", nullptr, 1},
    {K::Number, "RiesgoPS1", "Puntaje psicosocial :", nullptr, 1, 60, nullptr, 0, true},
    {K::Number, "RiesgoPS2", "Puntaje psicosocial :", nullptr, 1, 60, nullptr, 0, true},
    {K::Number, "RiesgoPS3", "Puntaje psicosocial :", nullptr, 1, 60, nullptr, 0, true},
    {K::Check, "FamiliarTiempo11", "El Tiempo : CASI SIEMPRE", nullptr, 1, 0, "SI"},
    {K::Check, "FamiliarTiempo12", "A VECES", nullptr, 1},
    {K::Check, "FamiliarTiempo13", "NUNCA", nullptr, 1},
    {K::Check, "FamiliarEspacio11", "El Espacio : CASI SIEMPRE", nullptr, 1, 0, "SI"},
    {K::Check, "FamiliarEspacio12", "A VECES", nullptr, 1},
    {K::Check, "FamiliarEspacio13", "NUNCA", nullptr, 1},
    {K::Check, "FamiliarDinero11", "El Dinero : CASI SIEMPRE", nullptr, 1, 0, "SI"},
    {K::Check, "FamiliarDinero12", "A VECES", nullptr, 1},
    {K::Check, "FamiliarDinero13", "NUNCA", nullptr, 1},
    {K::Number, "TotalFam1", "Soporte familiar :", nullptr, 1, 60, nullptr, 0, true},
    {K::Number, "TotalFam2", "Soporte familiar :", nullptr, 1, 60, nullptr, 0, true},
    {K::Number, "TotalFam3", "Soporte familiar :", nullptr, 1, 60, nullptr, 0, true},
    {K::Number, "TotalPS1", "Semana 14 - 27 :", nullptr, 1, 60, nullptr, 0, true},
    {K::Number, "TotalPS2", "Semana 28 - 32 :", nullptr, 1, 60, nullptr, 0, true},
    {K::Number, "TotalPS3", "Semana 32 - 42 :", nullptr, 1, 60, nullptr, 0, true},
    {K::Label, "Riesgo1", nullptr, nullptr, 1},
    {K::Label, "Riesgo2", nullptr, nullptr, 1},
    {K::Label, "Riesgo3"},

};

// The risks of page 8 with a list per period.
const char* const kRiesgosPeriodo[] = {"cxPrevioCA",     "RenalCronicaCA", "DiabetisGestCA",    "DiabetisMellCA",
                                       "EnfCardiacaCA",  "EnfInfeciosaCA", "EnfAutoInmuneCA",   "AnemiaCA",
                                       "HemorragiaEA",   "VaginalEA",      "HTAEA",             "RPMEA",
                                       "PolihidraminiosEA", "AcidoEA",     "EmbMultiple",       "MalaPresentacionEA",
                                       "IsoInmunizacionEA"};

// Page 9: the Zung items' grid goes below the sums.
const LayoutRow kPaginaZung[] = {
    {K::Page, "tsZung", "9. Escala de Zung"},
    {K::Group, "gbZung", nullptr},
    {K::Number, "SumZung", "Sumatoria  Test Zung :", nullptr, 1, 80, nullptr, 0, true},
    {K::Number, "IndiceEAA", "Indice EAMD :", nullptr, 1, 80, nullptr, 0, true},
    {K::Label, "LbZung", "Clasificación :", nullptr, 1},

    {K::Page, "cxTabSheet1", "10. Riesgo E.V.T"},
    {K::Group, "gbRiesgoMuyAlto", "Riesgo muy alto"},
    {K::CheckNull, "TromboaltoR", "Trombofilia heredada de muy alto Riesgo", nullptr, 1},
    {K::CheckNull, "TromboAdq", "Trombofilia adquirida o heredada con Evento Tromboembólico venoso previo(EVT)", nullptr, 1},
    {K::CheckNull, "EvtRecurrente", "EVT recurrente (dos o más)", nullptr, 1},
    {K::Group, "gbRiesgoAlto", "Riesgo alto"},
    {K::CheckNull, "ObesidadMor", "Obesidad mórbida pregestacional IMC > 40 Kg/m2", nullptr, 1, 0, nullptr, 0, true},
    {K::CheckNull, "TRomboSindrome",
     "Trombofilia heredada de algo riesgo o adquirida (Síndrome de Anticuerpos Antifosfolípidos)", nullptr, 1},
    {K::CheckNull, "EvtPrevio", "EVT previo", nullptr, 1},
    {K::CheckNull, "HiperEstOvarica", "Síndrome de Hiperestimulación Ovárica", nullptr, 1},
    {K::CheckNull, "Obito", "Óbito", nullptr, 1},
    {K::CheckNull, "EnfColageno",
     "Enfermedades del colágeno: Lupus Eritematoso Sistemático, Artritis Reumatoidea, Dermatomiositis", nullptr, 1},
    {K::CheckNull, "GestHosp3d", "Gestante Hospitalizada > 3 días", nullptr, 1},
    {K::Group, "gbRiesgoModerado", "Riesgo moderado"},
    {K::CheckNull, "Obspregest", "Obesidad pregestacional IMC a 30 - 39 Kg/m2", nullptr, 1, 0, nullptr, 0, true},
    {K::CheckNull, "VaricesEmb", "Várices", nullptr, 1},
    {K::CheckNull, "Diabetestipo", "Diabetes tipo I y tipo II", nullptr, 1},
    {K::CheckNull, "EnfRenalPre", "Enfermedad Renal Preexistente", nullptr, 1},
    {K::CheckNull, "ReprodAsistida", "Técnicas de reproducción asistida", nullptr, 1},
    {K::CheckNull, "EmbMultiple", "Embarazo Múltiple", nullptr, 1},
    {K::CheckNull, "Hemopostp", "Hemorragia Postparto", nullptr, 1},
    {K::CheckNull, "preeclampsia", "Preeclampsia", nullptr, 1},
    {K::CheckNull, "HiperGravidica", "Hiperémesis Gravídica (alteración hidroelectrolítica o del estado ácido base)",
     nullptr, 1},
    {K::CheckNull, "PartoPre", "Parto Pretérmino", nullptr, 274},
    {K::CheckNull, "CesareaAct", "Cesárea", nullptr, 1},
    {K::CheckNull, "GestHosp", "Gestante hospitalizada < 3 días", nullptr, 418},
    {K::CheckNull, "TransfusMult", "Transfusión > 2 Unidades", nullptr, 1},
    {K::CheckNull, "EnfInflaIntes", "Enfermedad inflamatoria intestinal", nullptr, 1},
    {K::CheckNull, "SepsisEmb", "Sepsis durante el embarazo", nullptr, 1},
    {K::CheckNull, "ProcedQxEmb", "Procedimiento quirúrgico en embarazo", nullptr, 1},
    {K::Group, "gbRiesgoBajo", "Riesgo bajo"},
    {K::CheckNull, "EdadmayorEmb", "Edad > 35 años", nullptr, 1, 0, nullptr, 0, true},
    {K::CheckNull, "SobrePesoEmb", "Sobrepeso Pregestacional IMC 25-30 Kg/m2", nullptr, 1, 0, nullptr, 0, true},
    {K::CheckNull, "Tabaquismo", "Tabaquismo", nullptr, 1},
    {K::CheckNull, "HiperTenArt", "Hipertensión Arterial Crónica", nullptr, 1},
    {K::CheckNull, "HemorragiaAntParto", "Hemorragia Anteparto", nullptr, 1},
    {K::CheckNull, "IndTrabajoParto", "Inducción del trabajo de parto", nullptr, 1},
    {K::CheckNull, "Partosmulti", "3 o más partos", nullptr, 1},
    {K::CheckNull, "Corioamnionitis", "Corioamnionitis", nullptr, 1},
    {K::CheckNull, "viajehoras", "Viaje mayor de 4 horas", nullptr, 1},
    {K::CheckNull, "SepsisPuerperal", "Sepsis puerperal", nullptr, 1},
    {K::Group, "gbValoracionEvt", nullptr},
    {K::Label, "ValoracionEvt", "Clasificación del Riesgo :", nullptr, 1},
};

// Page 11's own pages: the control's data; the earlier controls' grids go on the second.
const LayoutRow kPaginasConsulta[] = {
    {K::Page, "tsConsulta", "Datos del Control"},
    {K::Group, "gbDatosControl", "Datos de Control"},
    {K::Date, "fechacontrol", "Fecha del Control :", nullptr, 1},
    {K::Number, "ControlNro", "Control Nro :", nullptr, 1, 60, "0"},
    {K::Memo, "CuelloUterino", "Cuello Uterino :", nullptr, 1},
    {K::Memo, "Mamas", "Mamas :", nullptr, 1},
    {K::Memo, "Varices", "Varices :", nullptr, 1},
    {K::Memo, "Edemas", "Edemas :", nullptr, 1},
    {K::Choice, "Sangrado", "Sangrado :", kSiNoS, 1, 0, nullptr, 2},
    {K::Choice, "Leucorrea", "Leucorrea :", kSiNoS, 1, 0, nullptr, 2},
    {K::Choice, "Epigastralgia", "Epigastralgia :", kSiNoS, 1, 0, nullptr, 2},
    {K::Choice, "Disuria", "Disuria :", kSiNoS, 1, 0, nullptr, 2},
    {K::Choice, "Fostenos", "Fostenos :", kSiNoS, 1, 0, nullptr, 2},
    {K::Choice, "Cefalea", "Cefaleas :", kSiNoS, 1, 0, nullptr, 2},
    {K::Group, "gbMedicamentos", "Medicamentos"},
    {K::List, "acidofolico", "Ácido fólico :", kSuministro, 1},
    {K::List, "sulfatoferroso", "Sulfato ferroso :", kSuministro, 1},
    {K::List, "carbonatocalcio", "Carbonato Calcio :", kSuministro, 1},
    {K::Group, "gbSignosAlarma", "Signos de Alarma"},
    {K::Choice, "Dolorpelvico", "Dolor pélvico :", kSiNoS, 1, 0, nullptr, 2},
    {K::Choice, "Vertigo", "Vértigo :", kSiNoS, 1, 0, nullptr, 2},
    {K::Choice, "PerdidaLiquido", "Perdida de liquido :", kSiNoS, 1, 0, nullptr, 2},
    {K::Choice, "SintomasUriControl", "Sintomas urinarios :", kSiNoS, 1, 0, nullptr, 2},
    {K::Choice, "MovFetal", "Ausencia Mov. fetal :", kSiNoS, 1, 0, nullptr, 2},
    {K::Choice, "Fiebre", "Fiebre :", kSiNoS, 1, 0, nullptr, 2},
    {K::Choice, "Zumbidos", "Tinnitus(Zumbidos) :", kSiNoS, 1, 0, nullptr, 2},
    {K::Group, "gbMaltratoActual", nullptr},
    {K::List, "VictimaMatrato", "Está siendo maltratada actualmente :",
     "0. No Aplica=0|1. Mujer Victima de Maltrato=1|2. Menor Victima de Maltrato=2|3. No es Victima de Maltrato=3|"
     "21. Riesgo no Evaluado=21",
     3},
    {K::Choice, "DeseaAyudaMaltrato", "Desea ayuda :", kSiNoSI, 3, 0, nullptr, 2},
    {K::Choice, "RiesgoMaltratador", "Se siente en riesgo con la persona que la maltrata :", kSiNoSI, 3, 0, nullptr, 2},
    {K::List, "ViolenciaSexual", "Es Victima de violencia sexual :", "SI=1|NO=2|No Evaluado=21", 3},
    {K::Group, "gbLactancia", "Lactancia Materna"},
    {K::Date, "consejerialactancia", "Fecha de  consejería en lactancia materna:", nullptr, 1},
    {K::Memo, "ObservControl", "Observación:", nullptr, 1},
    {K::Page, "tsResumenCtl", "Resumen Control"},
};

// Pages 12 to 15: the laboratory grid and the products' grid go at the top of theirs.
const LayoutRow kPaginasFinales[] = {
    {K::Page, "tsLaboratorio", "12. Resultados Laboratorios"},
    {K::Group, "gbAyudasDx", nullptr},
    {K::Memo, "Ecografia", "Ecografia : ", nullptr, 1},
    {K::Memo, "ResultadoExamen", "Interpretacion Ayudas dx. :", nullptr, 1},

    {K::Page, "tsProducto", "13. Productos"},
    {K::Group, "gbDatosProducto", "Datos del Producto"},
    {K::Number, "fcFetal", "F.C. Fetal :", nullptr, 1, 80},
    {K::Memo, "Monitereofetal", "Monitoreo Fetal :", nullptr, 1},
    {K::List, "PresentacionF", "Presentación fetal :", "Cefálica=C|Pelvica=P|Transversa=T|De cara=DC|De frente=DF", 1},
    {K::List, "Situacion", "Situación :", "Longitudinal cefálica=LC|Longitudinal pódalica=LP|Transversa=T|Oblicua=O", 1},
    {K::List, "Posicion", "Posición :", kPosiciones, 1},
    {K::List, "SexoRN", "Sexo :", "Femenino=F|Masculino=M|No definido=N", 1},
    {K::List, "MovimientoF", "Movimiento Fetal :", "SI=S|NO=N", 1},
    {K::Memo, "Observacion", "Observación :", nullptr, 1},

    {K::Page, "tsPlanM", "14. Plan Mantenimiento"},
    {K::Group, "gbEducacion", "Educación, Notas Médicas"},
    {K::Memo, "Educacion", nullptr, nullptr, 1},
    {K::Choice, "EducNutric", "Se brindó educación Nutricional :", kSiNoCap, 1, 0, nullptr, 2},
    {K::Group, "gbIntervenciones", "Intervención equipo de salud"},
    {K::Memo, "Intervenciones", nullptr, nullptr, 1},
    {K::Group, "gbAyudasDxPlan", "Otras ayudas diagnósticas de mantenimiento"},
    {K::Memo, "AyudasDx", nullptr, nullptr, 1},
    {K::Group, "gbRecomendaciones", "Recomendaciones de hábitos y actividades diarias"},
    {K::Memo, "Recomendaciones", nullptr, nullptr, 1},

    {K::Page, "tsDiagnostico", "15. Diagnóstico "},
    {K::Group, "gbDiagnostico", nullptr},
    {K::Lookup, "DiagnosticoPpal", "Diagnóstico Principal * :", nullptr, 2, 100},
    {K::Label, "NomDiagnosticoPpal", nullptr, nullptr, 2},
    {K::List, "TipoDiagnostico", "Tipo Diagnóstico Principal * :",
     "Impresión Diagnóstica=1|Confirmado Nuevo=2|Confirmado Repetido=3", 2},
    {K::Lookup, "DiagnosticoRel1", "Diagnóstico Relacionado 1 :", nullptr, 2, 100},
    {K::Label, "NomDiagnosticoRel1", nullptr, nullptr, 2},
    {K::Lookup, "DiagnosticoRel2", "Diagnóstico Relacionado 2 :", nullptr, 2, 100},
    {K::Label, "NomDiagnosticoRel2", nullptr, nullptr, 2},
    {K::Lookup, "DiagnosticoRel3", "Diagnóstico Relacionado 3 :", nullptr, 2, 100},
    {K::Label, "NomDiagnosticoRel3", nullptr, nullptr, 2},
    {K::Memo, "DiagnosticoMedico", "Diagnóstico Médico :", nullptr, 2},
    {K::List, "CausaExtConsulta", "Causa Externa Consulta * :", nullptr, 2},
    {K::List, "FinalidadConsulta", "Finalidad de la Consulta * :", nullptr, 2},
    {K::List, "htagestacion", "HTA Inducida Gestación * :", "Si=1|No=2|Riesgo no evaluado=21", 3},
    {K::Group, "gbRiesgos", nullptr},
    {K::Choice, "RiesgERC", "Riesgo Enfermedad Crónica Renal :", kSiNoSI, 1, 0, nullptr, 2},
    {K::Choice, "RiesgEI", "Riesgo Enfermedad Infecciosa :", kSiNoSI, 1, 0, nullptr, 2},
    {K::Choice, "RiesgPrec", "Riesgo Preeclamsia :", kSiNoSI, 1, 0, nullptr, 2},
    {K::Choice, "RiesgDG", "Riesgo Diabetes Gestacional :", kSiNoSI, 1, 0, nullptr, 2},
    {K::Choice, "AnemiaDetect", "Anemia Detectada :", kSiNoSI, 1, 0, nullptr, 2},
    {K::Number, "Hemoglobina", "Hemoglobina :", nullptr, 1, 80, "0", 0, true},
    {K::List, "NivelHemo", "Nivel :", "Nivel Normal=1|Nivel Bajo=2|Nivel Alto=3|No Aplica=4", 1, 0, nullptr, 0, true},
};

// What an answer does to the controls that depend on it.
const AnswerRule kReglasCesareas[] = {
    {"Cesareas", ">0", RuleEffect::Enable, "CausaCesarea"},
    {"Cesareas", "<=0", RuleEffect::Clear, "CausaCesarea"},
};
// ... the past pregnancies ...
const AnswerRule kReglasPropias[] = {
    {"DisSensorial", "V", RuleEffect::Enable, "DiscpVis"},
    {"DisSensorial", "!V", RuleEffect::Clear, "DiscpVis"},
    {"DisSensorial", "A", RuleEffect::Enable, "DiscpAud"},
    {"DisSensorial", "!A", RuleEffect::Clear, "DiscpAud"},
    {"DisFisica", "SI", RuleEffect::Enable, "DiscpMot"},
    {"DisFisica", "!SI", RuleEffect::Clear, "DiscpMot"},
    {"AnemiaDetect", "SI", RuleEffect::Enable, "Hemoglobina,NivelHemo"},
    {"AnemiaDetect", "!SI", RuleEffect::SetValue, "Hemoglobina", "0"},
    {"AnemiaDetect", "!SI", RuleEffect::Clear, "NivelHemo"},
};
const std::vector<AnswerRule> kReglas = joinRules(
    {PrenatalChecks::sexualHealthRules(), kReglasCesareas, PrenatalChecks::pastPregnancyRules(), kReglasPropias});

// The last control's values a new follow-up control starts with: the column of the row
// and the control it goes into.
const struct {
    const char* column;
    const char* control;
} kAntecedenteAnt[] = {
    {"Educacion", "Educacion"}, {"Intervenciones", "Intervenciones"}, {"AyudasDx", "AyudasDx"},
    {"Recomendaciones", "Recomendaciones"}, {"Fostenos", "Fostenos"}, {"Sangrado", "Sangrado"},
    {"Epigastralgia", "Epigastralgia"}, {"Leucorrea", "Leucorrea"}, {"Disuria", "Disuria"}, {"Cefalea", "Cefalea"},
    {"motivoconsulta", "MotivoConsulta"}, {"mamas", "Mamas"}, {"varices", "Varices"}, {"edemas", "Edemas"},
    {"cuellouterino", "CuelloUterino"}, {"diagnosticomedico", "DiagnosticoMedico"}, {"ecografia", "Ecografia"},
    {"resultadoexamen", "ResultadoExamen"}, {"dolorpelvico", "Dolorpelvico"}, {"vertigo", "Vertigo"},
    {"perdidaliquido", "PerdidaLiquido"}, {"fiebre", "Fiebre"}, {"sintomasuricontrol", "SintomasUriControl"},
    {"zumbidos", "Zumbidos"}, {"movfetal", "MovFetal"}, {"victimamaltrato", "VictimaMaltrato"},
    {"riesgomaltratador", "RiesgoMaltratador"}, {"deseaayudamaltrato", "DeseaAyudaMaltrato"},
    {"consejerialactancia", "consejerialactancia"},
};

// The medication combos take the coded column only where the row has the plain one.
const struct {
    const char* column;
    const char* code;
    const char* control;
} kMedicamentosAnt[] = {
    {"acidofolico", "acidofolico_code", "acidofolico"},
    {"sulfatoferroso", "sulfatoferroso_code", "sulfatoferroso"},
    {"violenciasexual", "violenciasexual_code", "ViolenciaSexual"},
    {"carbonatocalcio", "carbonatocalcio_code", "carbonatocalcio"},
};

// The four "(Ver Gráficas)" links by chart number, and the page group each stands in.
const struct {
    const char* name;
    const char* group;
} kEnlacesGrafica[] = {
    {"LbVerGraficasPT", "gbIMCGE"}, {"lbGraficaAU", "gbAlturaUterina"},
    {"LbGRaficaIP", "gbIncrementoPeso"}, {"lbGraficaPAD", "gbPresionDiastolica"},
};

// The care plan's template actions, their memo's number and group.
const struct {
    const char* action;
    const char* button;
    const char* memo;
    const char* group;
} kPlantillas[] = {
    {"acPlanilla", "btEducacion", "Educacion", "gbEducacion"},
    {"acPlantillaInt", "btIntervencion", "Intervenciones", "gbIntervenciones"},
    {"acPlantillaDx", "btAyudaDx", "AyudasDx", "gbAyudasDxPlan"},
    {"acPlantillaRec", "btRecomendaciones", "Recomendaciones", "gbRecomendaciones"},
};

const char* const kSexos = "Femenino=F|Masculino=M|no definido=N";
const char* const kSituaciones = "Longitudinal Cefálica=LC|Lungitudinal Pódalica=LP|Transversa=T|Oblicua=O";
const char* const kPresentaciones = "Cefálica=C|Pelvica=P|Transversa=T|Compuesta=CO|De cara=DC|De frente=DF";
const char* const kMovimientos = "SI=S|NO=N";


// "Caption=Code|..." into an image combo column's items.
void setItems(GridColumn* col, const char* items)
{
    col->Kind = GridCellKind::ImageCombo;
    for (const QString& line : tableText(items).split(QLatin1Char('|'))) {
        const int eq = line.indexOf(QLatin1Char('='));
        col->ImageItems.Add(line.left(eq), line.mid(eq + 1));
    }
}

// The checks before the save, in order; the server's required fields last.
const SaveCheck kChecksInicio[] = {
    {SaveCheck::Required, "MotivoConsulta", "No se ha especificado el motivo de la Consulta"},
    {SaveCheck::Required, "FechaPrimeraVezPreN", "No se ha especificado la fecha de la consulta de primera vez"},
    {SaveCheck::Required, "Ocupacion", "No se ha especificado la Ocupación del paciente"},
    {SaveCheck::Required, "NivelEducativo", "No se ha especificado el Nivel Educativo"},
    {SaveCheck::Required, "PertenenciaEtnica", "No se ha especificado la Pertenencia Etnica del paciente"},
    {SaveCheck::Positive, "SemanaGestacion", "No se ha especificado un valor para la semana de gestación"},
};
// ... the last birth and period ...
const SaveCheck kChecksParto[] = {
    {.kind = SaveCheck::Rule, .control = "fpp", .message = "La fecha probable del parto no puede ser inferior a la fecha de la consulta",
     .rule = "fppControl"},
    {.kind = SaveCheck::Rule, .control = "fpp",
     .message = "La fecha probable del parto no puede ser inferior a la fecha de la última menstruación", .rule = "fppFum"},
    {SaveCheck::Required, "IVE",
     "No se ha especificado si Se brinda asesoria sobre Derechos y Opciones de la interrupción Voluntaria del Embarazo(IVE)"},
    {SaveCheck::Required, "Citologia", "No se ha especificado si se realizó la citología "},
    {SaveCheck::Required, "FlujoVaginal", "No se ha especificado si se realizó Flujo Vaginal "},
    {SaveCheck::Required, "Colposcopia", "No se ha especificado si se realizó Colposcopia "},
    {SaveCheck::Required, "TratamInfert", "No se ha especificado Tratamientos de Infertilidad "},
};
// ... the vital signs, the doses and the weeks against the last control ...
const SaveCheck kChecksFamilia[] = {
    {SaveCheck::Required, "SituacionEconomica", "No se ha especificado la Situación Económica"},
    {SaveCheck::Required, "RelacionFamiliar", "No se ha especificado la Relación Familiar"},
    {SaveCheck::Required, "ComunicacionFamiliar", "No se ha especificado la Comunicación Familiar"},
};
// ... sexual health and the consultation's coding ...
const SaveCheck kChecksFinales[] = {
    {.kind = SaveCheck::Rule, .control = "consejerialactancia",
     .message = "La Fecha de consejería en lactancia materna no puede ser inferior a la fecha de Nacimiento",
     .rule = "lactanciaNacimiento"},
    {.kind = SaveCheck::Rule, .control = "consejerialactancia",
     .message = "La Fecha de consejería en lactancia materna no puede ser mayor a la fecha Actual", .rule = "lactanciaActual"},
    {.kind = SaveCheck::Rule, .control = "CantidadEmbProl",
     .message = "la sumatoria de la cantidad de embarazos prolongados,partos prematuros y partos a términos no puede ser mayor "
                "a la sumatoria de los partos normales y cesareas ",
     .rule = "cantidades"},
    {.kind = SaveCheck::Rule, .control = "Producto", .rule = "productos"},
    {SaveCheck::FieldRules},
};
const std::vector<SaveCheck> kChecks =
    joinChecks({kChecksInicio, PrenatalChecks::lastBirthAndPeriod(), kChecksParto, PrenatalChecks::vitalSigns(),
                PrenatalChecks::dosesAndWeeks(), kChecksFamilia,
                PrenatalChecks::sexualHealthAndCoding(), kChecksFinales});

const CareEventSpec kPrenatal{
    .className = QStringLiteral("TfrmClinicalHistoryFormsPre3"),
    .caption = QStringLiteral("Control Prenatal"),
    .library = QStringLiteral("PATIENTADMISSION.BPL"),
    .editLibrary = QStringLiteral("CLINICALHISTORYFORMS.BPL"),
    .defaultFormId = 151,
    .openMethod = QStringLiteral("getParamsFormPyPrenatal"),
    .openParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::FormId)},
    .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                    careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                    careTable(QStringLiteral("ProgramaPyP"), QStringLiteral("tbPrograma")),
                    careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                    careRows(QStringLiteral("Zonas"), QStringLiteral("tbFisico")),
                    careRows(QStringLiteral("Habitos"), QStringLiteral("tbHabito")),
                    careRows(QStringLiteral("Zung"), QStringLiteral("tbZung")),
                    careTable(QStringLiteral("Laboratorio"), QStringLiteral("tbLaboratorio"), QStringLiteral("tbDetalleFld")),
                    careCombo(QStringLiteral("CausaExt"), QStringLiteral("CausaExtConsulta"), QStringLiteral("CausaNombre"),
                              QStringLiteral("CausaCod")),
                    careCombo(QStringLiteral("Finalidad"), QStringLiteral("FinalidadConsulta"), QStringLiteral("ValorCar"),
                              QStringLiteral("Codigo")),
                    careServerTime(QStringLiteral("FechaSys")),
                    careTable(QStringLiteral("CamposForm"), QStringLiteral("tbCampos"))},
    .loadMethod = QStringLiteral("getNovedadDataPyPrenatal3"),
    .saveMethod = QStringLiteral("guardarNovedadPyPrenatal"),
    .saveParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::NovedadIn),
                   careParam(CareParam::ItemId), careParam(CareParam::Operacion), careParam(CareParam::FormId),
                   careParam(CareParam::FechaIni), careParam(CareParam::DatosForm),
                   careDataSet(QStringLiteral("Habitos"), QStringLiteral("tbHabito")),
                   careDataSet(QStringLiteral("Fisico"), QStringLiteral("tbFisico")),
                   careDataSet(QStringLiteral("Zung"), QStringLiteral("tbZung")),
                   careDataSet(QStringLiteral("Productos"), QStringLiteral("tbHijos")),
                   careDataSet(QStringLiteral("Laboratorio"), QStringLiteral("tbLaboratorio"))},
    .printMethod = QStringLiteral("getNovedadConsultaImpr"),
    .printParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId)},
    .printResults = {careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                     careTable(QStringLiteral("Detalle"), QStringLiteral("tbDetalle"))},
    .reportCode = QStringLiteral("CLINICALHISTORYFORMSPREN"),
    .reportDataSets = {{QStringLiteral("Ingreso"), QStringLiteral("tbIngreso")},
                       {QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")},
                       {QStringLiteral("Novedad"), QStringLiteral("tbNovedad")},
                       {QStringLiteral("Atencion"), QStringLiteral("tbAtencion")},
                       {QStringLiteral("Fisico"), QStringLiteral("tbFisico")},
                       {QStringLiteral("Habitos"), QStringLiteral("tbHabito")},
                       {QStringLiteral("Zung"), QStringLiteral("tbZung")},
                       {QStringLiteral("Hijos"), QStringLiteral("tbHijos")},
                       {QStringLiteral("Laboratorio"), QStringLiteral("tbLaboratorio")},
                       {QStringLiteral("Ordenes"), QStringLiteral("tbDetalle")}},
    .lockNoun = QStringLiteral("Control Prenatal"),
    .ownershipMessage = QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"),
    .forceViewWhenClosed = false,
    .hideEditWhenLocked = false,
    .notificationReminder = false,
    .clearDiagnosisLabel = false,
    .rights = careClinicalRights(),
    .checks = kChecks,
    .diagnoses = careDiagnoses(),
    .attentionTime = false,
    .registroPage = false,
    .viewSkin = false,
    .focusControl = QStringLiteral("MotivoConsulta"),
    .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir"), QStringLiteral("|acGrafica")},
};

QDateTime rowDate(TClientDataSet* ds, const QString& field)
{
    TField* f = ds && ds->Active() && !ds->IsEmpty() ? ds->FindField(field) : nullptr;
    return f && !f->IsNull() ? f->AsDateTime() : QDateTime();
}

// Whole months between two days as the date library counts them: the elapsed days
// divided by 30.4375, truncated. An empty date counts as day 0.
int wholeMonths(const QDateTime& from, const QDateTime& to)
{
    const double a = from.isValid() ? std::floor(naive::toSerial(from)) : 0;
    const double b = to.isValid() ? std::floor(naive::toSerial(to)) : 0;
    return int((b - a) / 30.4375);
}

QDateTime dateOnly(const QDateTime& dt)
{
    return dt.isValid() ? QDateTime(dt.date(), QTime(0, 0)) : QDateTime();
}

// A number in general format ("68", "24.5").
QString general(double v)
{
    return QString::number(v, 'g', 15);
}

} // namespace

TfrmClinicalHistoryFormsPre3::TfrmClinicalHistoryFormsPre3(QObject* AOwner) : CareEventForm(kPrenatal, AOwner)
{
    resize(1100, 760);
    acEditar->setText(QStringLiteral("Modificar Atención"));
    acImprimir->setText(QStringLiteral("Imprimir Atención"));
    acHistoria->setText(QStringLiteral("Atenciones Anteriores"));
    acLaboratorio->setText(QStringLiteral("Resultados de Laboratorio"));
    acGrafica = addAction(QStringLiteral("acGrafica"), QStringLiteral("Gráficas"), QStringLiteral("graph"));
    acGrafica->setExecuteHandler([this](Action&) { acGraficaExecute(); });
    acNuevoProd = addAction(QStringLiteral("acNuevoProd"), QStringLiteral("Nuevo Producto"), QStringLiteral("new"), 0);
    acEditarProd = addAction(QStringLiteral("acEditarProd"), QStringLiteral("Editar Producto"), QStringLiteral("edit"), 1);
    acEliminarProd = addAction(QStringLiteral("acEliminarProd"), QStringLiteral("Eliminar Producto"), QStringLiteral("delete"), 2);
    acNuevoProd->setShortcut(QKeySequence(Qt::Key_Insert));
    acEditarProd->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    acEliminarProd->setShortcut(QKeySequence(Qt::Key_Delete));
    for (Action* a : {acNuevoProd, acEditarProd, acEliminarProd})
        a->setExecuteHandler([this](Action& act) { acProductoExecute(act.Tag()); });
    int tag = 1;
    for (const auto& p : kPlantillas) {
        Action* a = addAction(tableText(p.action), QStringLiteral("Plantillas"), QStringLiteral("Comment"), tag++);
        a->setExecuteHandler([this](Action& act) {
            if (FPlantillas)
                FPlantillas->open(act.Tag());
        });
    }
    acPlanilla = findChild<Action*>(QStringLiteral("acPlanilla"));
    acPlantillaInt = findChild<Action*>(QStringLiteral("acPlantillaInt"));
    acPlantillaDx = findChild<Action*>(QStringLiteral("acPlantillaDx"));
    acPlantillaRec = findChild<Action*>(QStringLiteral("acPlantillaRec"));
    buildContent();
}

TfrmClinicalHistoryFormsPre3::~TfrmClinicalHistoryFormsPre3()
{
    // The Zung rows' hooks call into this form, which is going.
    if (TClientDataSet* zung = dmLocal ? dmLocal->dataset(QStringLiteral("tbZung")) : nullptr) {
        zung->BeforePost = {};
        zung->AfterPost = {};
    }
    // The grids let go of the data module's rows before it goes.
    for (TDataSource* ds : {dsFisico, dsHabito, dsZung, dsLaboratorio, dsControles, dsHijosCtl, dsDetalle})
        if (ds)
            ds->SetDataSet(nullptr);
}

QWidget* TfrmClinicalHistoryFormsPre3::ctl(const char* AName) const
{
    return FormControls::control(const_cast<TfrmClinicalHistoryFormsPre3*>(this), tableText(AName));
}

QString TfrmClinicalHistoryFormsPre3::value(const char* AName) const
{
    return valueText(ctl(AName));
}

void TfrmClinicalHistoryFormsPre3::buildContent()
{
    buildPages(RecordLayout(joinRows({kPaginasPre3, HistoryRows::familyCancerGroup(), HistoryRows::otherFamilyHistory(), kPaginasHabitosPre3})));
    buildPages(RecordLayout(kPaginaBiopsicosocial));
    buildPages(RecordLayout(kPaginaZung));
    TabSheet* control = addPage(QStringLiteral("tsControl"), QStringLiteral("11. Datos de la Consulta"));
    auto* box = new QVBoxLayout(control);
    box->setContentsMargins(0, 0, 0, 0);
    pcConsulta = new PageControl(control, QStringLiteral("pcConsulta"));
    box->addWidget(pcConsulta);
    RecordLayout(kPaginasConsulta).build(pcConsulta);
    buildPages(RecordLayout(kPaginasFinales));
    PnResumen = ctl("PnResumen");
    // The product's data follow the products' grid: shown, never typed into.
    ctl("gbDatosProducto")->setEnabled(false);
    // The classification boxes store "S" and "N" and are never typed into.
    for (const char* name : {"IMCGE1", "IMCGE2", "IMCGE3", "IMCGE4", "ClasIMCGE1", "ClasIMCGE2", "ClasIMCGE3", "ClasIMCGE4"})
        if (auto* box = qobject_cast<CheckBox*>(ctl(name))) {
            box->ValueChecked = QStringLiteral("S");
            box->ValueUnchecked = QStringLiteral("N");
            box->setChecked(false);
        }
    buildGrids();

    // The chart links: the nomogram beside the signs, each chart in its group.
    auto link = [this](const char* name, const char* group, int tag) {
        QWidget* host = ctl(group);
        auto* label = new QLabel(QStringLiteral("(Ver Gráficas)"), host);
        label->setObjectName(tableText(name));
        label->setProperty("Tag", tag);
        label->setCursor(Qt::PointingHandCursor);
        label->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
        if (auto* form = qobject_cast<QFormLayout*>(host->layout()))
            form->addRow(QString(), label);
        return label;
    };
    QLabel* nomograma = link("lbNomograma", "gbSignos", 0);
    nomograma->setText(QStringLiteral("(Nomograma)"));
    FormHelpers::onLeftClick(nomograma, [this] { lbNomogramaClick(); });
    int grafica = 0;
    for (const auto& e : kEnlacesGrafica) {
        QLabel* label = link(e.name, e.group, grafica);
        FormHelpers::onLeftClick(label, [this, grafica] { LbVerGraficasPTClick(grafica); });
        ++grafica;
    }

    // A template button beside each care-plan memo.
    for (const auto& p : kPlantillas) {
        QWidget* host = ctl(p.group);
        auto* bar = new ToolBar(host, QStringLiteral("mn") + tableText(p.button).mid(2));
        auto* boton = new QToolButton(bar);
        boton->setObjectName(tableText(p.button));
        boton->setDefaultAction(findChild<Action*>(tableText(p.action)));
        boton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        bar->addWidget(boton);
        if (auto* form = qobject_cast<QFormLayout*>(host->layout()))
            form->insertRow(0, bar);
    }
    bindHandlers();
    bindCalculators();
}

void TfrmClinicalHistoryFormsPre3::buildGrids()
{
    dsFisico = new TDataSource(QStringLiteral("dsFisico"), this);
    dsHabito = new TDataSource(QStringLiteral("dsHabito"), this);
    dsZung = new TDataSource(QStringLiteral("dsZung"), this);
    dsLaboratorio = new TDataSource(QStringLiteral("dsLaboratorio"), this);
    dsControles = new TDataSource(QStringLiteral("dsControles"), this);
    dsHijosCtl = new TDataSource(QStringLiteral("dsHijosCtl"), this);
    dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
    auto top = [](QWidget* page, GridView* grid) {
        if (QVBoxLayout* content = RecordLayout::pageContent(page))
            content->insertWidget(0, grid, 1);
    };

    // The habits: present ("SI") or not ("NO"), with an annotation.
    tvHabitos = FindingsGrid::build(ctl("tsHabitos"), QStringLiteral("gvHabitos"), dsHabito, QStringLiteral("Hábito"));
    tvHabitos->setMinimumHeight(220);
    top(ctl("tsHabitos"), tvHabitos);
    tvFisico = FindingsGrid::build(ctl("tsExamen"), QStringLiteral("ExamenFisico"), dsFisico, QStringLiteral("Zona"));
    tvFisico->setMinimumHeight(240);
    if (QVBoxLayout* content = RecordLayout::pageContent(ctl("tsExamen")))
        content->insertWidget(content->count() - 1, tvFisico, 1);

    // The Zung items, each answered from the four frequencies.
    QWidget* zung = ctl("tsZung");
    tvZung = new GridView(zung, QStringLiteral("gvZung"));
    tvZung->setMinimumHeight(360);
    tvZung->BeginUpdate();
    GridColumn* variables = tvZung->addColumn(QStringLiteral("tvZungNombre"), QStringLiteral("Nombre"), QStringLiteral("Variables"), 520);
    variables->Kind = GridCellKind::Memo;
    GridColumn* valorar = tvZung->addColumn(QStringLiteral("tvZungResultado"), QStringLiteral("Resultado"), QStringLiteral("Valorar"), 200);
    setItems(valorar, "Poco tiempo=1|Algo de tiempo=2|Una buena parte del tiempo=3|La mayor parte del tiempo=4");
    valorar->Options.Editing = true;
    valorar->Properties.Kind = GridEditorKind::List;
    valorar->Properties.Items = valorar->ImageItems;
    // Each item's score, summed under the grid.
    GridColumn* indicador = tvZung->addColumn(QStringLiteral("tvZungIndicador"), QStringLiteral("Indicador"), QStringLiteral("Puntaje"), 80);
    indicador->FooterSummary = {SummaryKind::Sum, QStringLiteral("0")};
    tvZung->setFooterVisible(true);
    tvZung->EndUpdate();
    tvZung->setDataSource(dsZung);
    top(zung, tvZung);

    // The pregnancy's earlier controls and their products.
    QWidget* resumen = ctl("tsResumenCtl");
    QVBoxLayout* resumenBox = RecordLayout::pageContent(resumen);
    tvControles = new GridView(resumen, QStringLiteral("gvControles"));
    const struct {
        const char* field;
        const char* caption;
    } controles[] = {{"controlnro", "Control Nro."}, {"IngresoId", "Ingreso"},  {"fechacontrol", "Fecha"},
                     {"peso", "Peso(Kg)"},         {"talla", "Talla(cm)"},    {"temperatura", "Temp."},
                     {"frecuenciacard", "F.C."},    {"frecuenciaresp", "F.R."}, {"presionarts", "P.A.S."},
                     {"presionartd", "P.A.D"},      {"semanagestacion", "Sem. Gest."}, {"alturauterina", "Altura Uterina"}};
    tvControles->BeginUpdate();
    for (const auto& c : controles) {
        GridColumn* col = tvControles->addColumn(QStringLiteral("tvControles") + tableText(c.field), tableText(c.field), tableText(c.caption), 80);
        if (qstrcmp(c.field, "fechacontrol") == 0)
            col->DisplayFormat = QStringLiteral("dd/mm/yyyy");
    }
    tvControles->EndUpdate();
    tvControles->setDataSource(dsControles);
    resumenBox->insertWidget(0, tvControles, 1);
    tvCtrlProd = new GridView(resumen, QStringLiteral("gvCtrlProd"));
    const struct {
        const char* field;
        const char* caption;
        const char* items;
    } hijos[] = {{"controlnro", "Control Nro.", nullptr}, {"fechacontrol", "fecha", nullptr},
                 {"ProductoId", "Producto", nullptr},     {"Sexo", "Sexo", kSexos},
                 {"FCF", "F.C.F", nullptr},               {"Situacion", "Situacion", kSituaciones},
                 {"Presentacion", "Presentacion", kPresentaciones}, {"Posicion", "Posicion", kPosiciones},
                 {"Movimiento", "Movimiento", kMovimientos}};
    tvCtrlProd->BeginUpdate();
    for (const auto& h : hijos) {
        GridColumn* col = tvCtrlProd->addColumn(QStringLiteral("tvCtrlProd") + tableText(h.field), tableText(h.field), tableText(h.caption), 100);
        if (h.items)
            setItems(col, h.items);
        if (qstrcmp(h.field, "fechacontrol") == 0)
            col->DisplayFormat = QStringLiteral("dd/mm/yyyy");
    }
    tvCtrlProd->EndUpdate();
    tvCtrlProd->setDataSource(dsHijosCtl);
    resumenBox->insertWidget(1, tvCtrlProd, 1);

    // The programme's laboratory variables, each result typed in the editor of its kind.
    tvDetalle = new GridView(ctl("tsLaboratorio"), QStringLiteral("tvDetalle"));
    tvDetalle->setMinimumHeight(340);
    FLab = new LabResultsGrid(tvDetalle, LabResultsGrid::ListKey::ExamAndVariable);
    FLab->createColumns();
    if (GridColumn* titulo = tvDetalle->columnByField(QStringLiteral("Titulo"))) {
        titulo->MergeCells = true;
        titulo->OnCompareRowValuesForCellMerging = [](const GridRecord& a, const GridRecord& b, GridColumn*) {
            return a.Values(QStringLiteral("CodigoProd")) == b.Values(QStringLiteral("CodigoProd"));
        };
    }
    if (GridColumn* referencia = tvDetalle->columnByField(QStringLiteral("Referencia")))
        referencia->Kind = GridCellKind::Memo;
    tvDetalle->RowHeight = 26;
    tvDetalle->OnGetContentStyle = [this](const GridRecord& row, GridColumn*) -> CellStyle* {
        const QVariant code = row.Values(QStringLiteral("CodigoProd"));
        TdmBase* session = dmData();
        if (!session || !code.isValid())
            return nullptr;
        const int at = FGrupoVac.indexOf(code.toString());
        return session->getStyle(QStringLiteral("Producto") + QString::number(at < 0 ? 0 : at % 2));
    };
    tvDetalle->setDataSource(dsLaboratorio);
    top(ctl("tsLaboratorio"), tvDetalle);

    // The fetuses of this control, edited through the product editor.
    QWidget* producto = ctl("tsProducto");
    auto* mnProducto = new ToolBar(producto, QStringLiteral("mnProducto"));
    const struct {
        const char* button;
        Action* action;
    } botones[] = {{"btNuevoPrd", acNuevoProd}, {"btEditarPrd", acEditarProd}, {"btEliminarPrd", acEliminarProd}};
    for (const auto& b : botones) {
        if (b.action == acEliminarProd)
            mnProducto->addSeparator();
        auto* boton = new QToolButton(mnProducto);
        boton->setObjectName(tableText(b.button));
        boton->setDefaultAction(b.action);
        boton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        mnProducto->addWidget(boton);
    }
    tvProducto = new GridView(producto, QStringLiteral("Producto"));
    tvProducto->setMinimumHeight(200);
    const struct {
        const char* field;
        const char* caption;
        const char* items;
        bool visible;
    } productos[] = {{"ProductoId", "Producto", nullptr, false}, {"Sexo", "Sexo", kSexos, true},
                     {"FCF", "F.C.F", nullptr, true},            {"Situacion", "Situacion", kSituaciones, true},
                     {"Presentacion", "Presentacion", kPresentaciones, true},
                     {"Posicion", "Posicion", kPosiciones, true}, {"Movimiento", "Movimiento", kMovimientos, true}};
    tvProducto->BeginUpdate();
    for (const auto& p : productos) {
        GridColumn* col = tvProducto->addColumn(QStringLiteral("tvProducto") + tableText(p.field), tableText(p.field), tableText(p.caption), 120);
        col->setVisible(p.visible);
        if (p.items)
            setItems(col, p.items);
    }
    tvProducto->EndUpdate();
    tvProducto->setDataSource(dsDetalle);
    if (QVBoxLayout* content = RecordLayout::pageContent(producto)) {
        content->insertWidget(0, tvProducto, 1);
        content->insertWidget(0, mnProducto);
    }
}

void TfrmClinicalHistoryFormsPre3::ParametrosBiopsicosocial()
{
    double semanas = 0;
    FormControls::numberValue(ctl("SemanaGestacion"), semanas);
    const int columna = PrenatalScales::columnOfControlWeek(semanas);
    for (const char* riesgo : kRiesgosPeriodo)
        for (int p = 1; p <= 3; ++p)
            ctl((QByteArray(riesgo) + QByteArray::number(p)).constData())->setEnabled(p == columna);
    ctl("EmbPrologadoEA")->setEnabled(columna == 3);
}

void TfrmClinicalHistoryFormsPre3::bindHandlers()
{
    FRules = new AnswerRules(this, kReglas);
    // The biopsychosocial columns follow the gestational weeks.
    FormControls::onChange(ctl("SemanaGestacion"), this, [this] { ParametrosBiopsicosocial(); });
    // Copies between pages.
    const struct {
        const char* source;
        const char* target;
    } copias[] = {{"PesoTalla", "PorcentPesoTalla"}, {"AlturaUterina", "edAlturaUterina"}};
    for (const auto& c : copias)
        FormControls::onChange(ctl(c.source), this, [this, c] { FormControls::setValue(ctl(c.target), value(c.source)); });

    if (auto* ocupacion = DataEditor::of(ctl("Ocupacion"))) {
        CodeCheck check{.objectName = QStringLiteral("Ocupacion"),
                        .cls = QStringLiteral("TConsole"),
                        .method = QStringLiteral("getOcupacionXCodigo"),
                        .params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoOcup")}},
                        .refusals = {{.kind = CodeRefusal::NoRow,
                                      .message = QStringLiteral("La Ocupación especificada no es válida")}},
                        .labelObject = QStringLiteral("NombreOcupacion"),
                        .labelField = QStringLiteral("NombreOcup")};
        CodeCheckEnv env;
        env.dataset = [this](const QString& name) { return dmLocal ? dmLocal->dataset(name) : nullptr; };
        env.form = this;
        // The connection is the data module's, there once the form has opened.
        ocupacion->OnValidate = [this, check, env](QVariant& value, QString& error, bool& refused) mutable {
            if (DataEditor::insideClosing(this) || !dmLocal)
                return;
            if (auto* label = findChild<Label*>(QStringLiteral("NombreOcupacion")))
                label->setText(QString());
            env.conn = dmLocal->svrCont;
            error = runCodeCheck(check, env, *DataEditor::of(ctl("Ocupacion")), value.toString());
            refused = !error.isEmpty();
        };
        markCodeBox(*ocupacion);
    }
    if (auto* ciudad = DataEditor::of(ctl("Ciudad"))) {
        ciudad->OnValidate = [this](QVariant& value, QString& error, bool& refused) {
            if (DataEditor::insideClosing(this) || !dmLocal)
                return;
            error = CiudadPropertiesValidate(value.toString());
            refused = !error.isEmpty();
        };
        markCodeBox(*ciudad);
    }
}

ClinicalDataModule* TfrmClinicalHistoryFormsPre3::createDataModule()
{
    auto* dm = new TdmClinicalHistoryForms(this);
    for (const char* name : {"tbFisico", "tbHabito"})
        dm->addDataSet({.name = tableText(name), .fields = FindingsGrid::fields()});
    dm->requireDataSet(QStringLiteral("tbFisico")).OnNewRecord = FindingsGrid::startNormal;
    dm->requireDataSet(QStringLiteral("tbHabito")).OnNewRecord = [](TClientDataSet& ds) {
        ds.FieldByName(QStringLiteral("Indicador"))->SetAsString(QStringLiteral("NO"));
    };
    dm->addDataSets({{.name = QStringLiteral("tbZung"), .fields = ClinicalDataModule::zungFields()},
                     {.name = QStringLiteral("tbLaboratorio")},
                     {.name = QStringLiteral("tbHijos"), .fields = ClinicalDataModule::productoFields()},
                     {.name = QStringLiteral("tbHijosCtl")},
                     {.name = QStringLiteral("tbAntecedenteAnt")},
                     {.name = QStringLiteral("tbEscala")},
                     {.name = QStringLiteral("tbDatoGrf"),
                      .fields = {{QStringLiteral("FechaReg"), ftDateTime},
                                 {QStringLiteral("Peso"), ftFloat},
                                 {QStringLiteral("Talla"), ftFloat},
                                 {QStringLiteral("IMC"), ftFloat},
                                 {QStringLiteral("ParamId"), ftFloat},
                                 {QStringLiteral("PesoTalla"), ftFloat},
                                 {QStringLiteral("PresionArtS"), ftFloat},
                                 {QStringLiteral("PresionArtD"), ftFloat},
                                 {QStringLiteral("AlturaUterina"), ftFloat}}}});
    dm->requireDataSet(QStringLiteral("tbHijos")).AfterScroll = [this](TClientDataSet&) { ActualizarProducto(); };
    return dm;
}

void TfrmClinicalHistoryFormsPre3::setIniParams()
{
    CareEventForm::setIniParams();
    for (GridView* grid : {tvDetalle, tvCtrlProd, tvControles, tvProducto})
        setGridParams(grid);
    // The results (and their date) are typed in the laboratory grid.
    FLab->bindResultColumn(FLab->resultColumn());
    if (GridColumn* fecha = tvDetalle->columnByField(QStringLiteral("FechaLab")))
        fecha->Options.Editing = true;
    PnResumen->hide();
    for (const char* name : {"NombreOcupacion", "lbNombreCiudad", "LbZung", "NomDiagnosticoPpal", "NomDiagnosticoRel1",
                             "NomDiagnosticoRel2", "NomDiagnosticoRel3", "lbSemanas", "lbSemanas1", "lbSemanas2",
                             "lbSemanas3"})
        FormControls::setValue(ctl(name), QString());
    pcAtencion->setCurrentWidget(ctl("tsBasicos"));
    pcConsulta->setCurrentWidget(ctl("tsConsulta"));
    if (TdmBase* session = dmData()) {
        // The laboratory's products alternate these two colours.
        session->AddAppStyle(QStringLiteral("Producto0"), QColor(255, 255, 255), QColor(Qt::black));
        session->AddAppStyle(QStringLiteral("Producto1"), QColor(255, 255, 240), QColor(Qt::black));
        FormHelpers::setActionImages(session, *acManager);
    }
}

void TfrmClinicalHistoryFormsPre3::memberRights()
{
    acNuevoProd->setUpdateHandler([](Action& a) { a.setEnabled(a.hasExecuteHandler()); });
    for (Action* a : {acEditarProd, acEliminarProd})
        a->setUpdateHandler([this](Action& act) {
            act.setEnabled(act.hasExecuteHandler() && GridHaveRecords(tvProducto, false));
        });
    for (Action* a : {acPlanilla, acPlantillaInt, acPlantillaDx, acPlantillaRec, acGrafica})
        a->setUpdateHandler([](Action& act) { act.setEnabled(act.hasExecuteHandler()); });
}

void TfrmClinicalHistoryFormsPre3::readMemberParams(const StringList& AParams)
{
    bool ok = false;
    FTipoConsId = AParams.values(QStringLiteral("TipoConsId")).trimmed().toInt(&ok);
    if (!ok)
        FTipoConsId = 0;
    FPlantillas = new TemplatePicker(this, FFormId);
    for (const auto& p : kPlantillas)
        FPlantillas->addMemo(findChild<Action*>(tableText(p.action))->Tag(), ctl(p.memo));
    if (!FFindCont) {
        FFindCont = new TFindCont(this, dmLocal->svrFind);
        FFindCont->BuscarOcupacion(findChild<LookupComboBox*>(QStringLiteral("Ocupacion")));
        FFindCont->BuscarCiudad(findChild<LookupComboBox*>(QStringLiteral("Ciudad")));
    }
}

void TfrmClinicalHistoryFormsPre3::tbVariableBeforePost(TClientDataSet& ARow)
{
    if (TField* orden = ARow.FindField(QStringLiteral("OrdenId")); orden && orden->AsInteger() == 0)
        orden->SetAsInteger(1000);
    FLab->prepareRow(ARow);
}

void TfrmClinicalHistoryFormsPre3::beforeOpeningCall()
{
    // Rows of a record only looked at keep their references as stored.
    if (FOperation == rcCon)
        return;
    FLabHook = dataset(QStringLiteral("tbLaboratorio"));
    FLabHook->BeforePost = [this](TClientDataSet& row) { tbVariableBeforePost(row); };
}

void TfrmClinicalHistoryFormsPre3::afterOpeningCall()
{
    if (FLabHook) {
        FLabHook->BeforePost = {};
        FLabHook = nullptr;
    }
    TClientDataSet* ingreso = dataset(QStringLiteral("tbIngreso"));
    FEdadAA = fieldInt(ingreso, QStringLiteral("EdadAA"));
    FormControls::setValue(ctl("EdadmayorEmb"), FEdadAA > 35 ? QStringLiteral("SI") : QStringLiteral("NO"));
    TClientDataSet* lab = dataset(QStringLiteral("tbLaboratorio"));
    FGrupoVac.clear();
    if (lab->Active() && lab->FindField(QStringLiteral("ProductoId")) && lab->FindField(QStringLiteral("OrdenId")))
        lab->SetIndexFieldNames(QStringLiteral("ProductoId;OrdenId"));
    if (lab->Active() && lab->FindField(QStringLiteral("CodigoProd"))) {
        for (lab->First(); !lab->Eof(); lab->Next()) {
            const QString code = lab->FieldByName(QStringLiteral("CodigoProd"))->AsString();
            if (!FGrupoVac.contains(code))
                FGrupoVac << code;
        }
        lab->First();
    }
    FormHelpers::fillImageCombo(findChild<ImageComboBox*>(QStringLiteral("NivelEducativo")),
                                dataset(QStringLiteral("tbNivelEduc")), QStringLiteral("NombreNiv"), QStringLiteral("NivelId"));
    TClientDataSet* zung = dataset(QStringLiteral("tbZung"));
    if (zung->Active())
        zung->SetIndexFieldNames(QStringLiteral("ValorInt"));
    dsFisico->SetDataSet(dataset(QStringLiteral("tbFisico")));
    dsHabito->SetDataSet(dataset(QStringLiteral("tbHabito")));
    dsLaboratorio->SetDataSet(lab);
    dsZung->SetDataSet(zung);
    dsControles->SetDataSet(dataset(QStringLiteral("tbControl")));
    dsHijosCtl->SetDataSet(dataset(QStringLiteral("tbHijosCtl")));
    dsDetalle->SetDataSet(dataset(QStringLiteral("tbHijos")));
}

void TfrmClinicalHistoryFormsPre3::doCreateForm(StringList& AParams)
{
    FLoading = true;
    struct Done {
        TfrmClinicalHistoryFormsPre3* f;
        ~Done()
        {
            if (f->FLabHook) {
                f->FLabHook->BeforePost = {};
                f->FLabHook = nullptr;
            }
            if (f->dmLocal && f->dmLocal->svrFind)
                f->dmLocal->svrFind->CloseConexion();
            if (f->FFindCont)
                f->FFindCont->setActive(true);
            f->FLoading = false;
        }
    } done{this};
    CareEventForm::doCreateForm(AParams);
    // From now on an answer scores its item and the scale's sum; the load kept the stored ones.
    TClientDataSet* zung = dataset(QStringLiteral("tbZung"));
    zung->BeforePost = [](TClientDataSet& row) {
        TField* resultado = row.FindField(QStringLiteral("Resultado"));
        TField* indicador = row.FindField(QStringLiteral("Indicador"));
        TField* item = row.FindField(QStringLiteral("ValorInt"));
        if (!resultado || !indicador || !item)
            return;
        if (resultado->IsNull())
            indicador->SetAsInteger(0);
        else
            indicador->SetAsInteger(PrenatalScales::zungScore(item->AsInteger(), resultado->AsInteger()));
    };
    zung->AfterPost = [this](TClientDataSet&) { ZungResumen(); };
}

// ---------------------------------------------------------------- modes

void TfrmClinicalHistoryFormsPre3::ConfigurarBeneficiario(TClientDataSet& AHistoria)
{
    if (!AHistoria.Active() || AHistoria.IsEmpty())
        return;
    auto field = [&](const char* name) { return fieldText(&AHistoria, tableText(name)); };
    FormControls::setValue(ctl("Ocupacion"), field("CodigoOcup"));
    FormControls::setValue(ctl("NombreOcupacion"), field("NombreOcup"));
    FormControls::setValue(ctl("Ciudad"), field("CiudadId"));
    FormControls::setValue(ctl("lbNombreCiudad"), field("NombreCiudad"));
    FormHelpers::selectValue(findChild<ImageComboBox*>(QStringLiteral("NivelEducativo")), field("NivEducacion"));
    FormHelpers::selectValue(findChild<ImageComboBox*>(QStringLiteral("PertenenciaEtnica")), field("GrupoEtnia"));
    CargarBarrios(field("CiudadId"));
    if (field("BarrioId").toInt() > 0)
        FormHelpers::selectValue(findChild<ImageComboBox*>(QStringLiteral("Barrio")), field("BarrioId"));
    FormHelpers::selectValue(findChild<ImageComboBox*>(QStringLiteral("GrupoSanguineo")), field("TipoSangre"));
}

void TfrmClinicalHistoryFormsPre3::CrearRegistroNuevo()
{
    CareEventForm::CrearRegistroNuevo();
    FormControls::setValue(ctl("fechacontrol"), dateOnly(FFechaIni));
    TClientDataSet* ingreso = dataset(QStringLiteral("tbIngreso"));
    TClientDataSet* programa = dataset(QStringLiteral("tbPrograma"));
    TClientDataSet* datos = dataset(QStringLiteral("tbDatosForm"));
    TClientDataSet* trabajo = dataset(QStringLiteral("tbTrabajo"));
    TClientDataSet* labCtrl = dataset(QStringLiteral("tbLaboratorioCtrl"));
    TClientDataSet* hijosCtl = dataset(QStringLiteral("tbHijosCtl"));
    TClientDataSet* controles = dataset(QStringLiteral("tbControl"));
    TClientDataSet* anterior = dataset(QStringLiteral("tbAntecedenteAnt"));
    TClientDataSet* historia = dataset(QStringLiteral("tbBenefici"));
    TClientDataSet* hijos = dataset(QStringLiteral("tbHijos"));
    QDateTime fechaUltCPN;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getProgramaPyPIngreso3"), spec().serverClass);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("HistoriaId"), fieldInt(ingreso, QStringLiteral("HistoriaId")));
        call->AddParam(QStringLiteral("ProgPypId"), fieldInt(ingreso, QStringLiteral("ProgPypId")));
        call->AddParam(QStringLiteral("FormId"), FFormId);
        call->AddParam(QStringLiteral("TipoConsId"), FTipoConsId);
        programa->Close();
        call->getDataSet(programa);
        datos->SetIndexFieldNames(QString());
        datos->Close();
        call->getDataSet(datos, nullptr, QStringLiteral("HistoriaData"), false, true);
        for (TClientDataSet* ds : {labCtrl, trabajo, hijosCtl, controles, anterior, historia})
            ds->Close();
        call->getDataSet(labCtrl, nullptr, QStringLiteral("Laboratorio"), false, true);
        call->getDataSet(trabajo, nullptr, QStringLiteral("Habitos"), false, true);
        if (trabajo->Active() && !trabajo->IsEmpty() && trabajo->FindField(QStringLiteral("Codigo")))
            ClinicalDataModule::ActualizarDataTbl(trabajo, dataset(QStringLiteral("tbHabito")), QStringLiteral("Codigo"));
        // The products keep the form's fields: the rows are copied by field name.
        trabajo->Close();
        call->getDataSet(trabajo, nullptr, QStringLiteral("Hijos"), false, true);
        hijos->EmptyDataSet();
        if (trabajo->Active())
            for (trabajo->First(); !trabajo->Eof(); trabajo->Next())
                AppendRecordCDS(trabajo, hijos);
        call->getDataSet(hijosCtl, nullptr, QStringLiteral("ControlH"), false, true);
        call->getDataSet(controles, nullptr, QStringLiteral("Control"), false, true);
        call->getDataSet(anterior, nullptr, QStringLiteral("AntecedenteAnt"), false, true);
        fechaUltCPN = call->getValueDate(QStringLiteral("FechaUltCPN"), false);
        call->getDataSet(historia, nullptr, QStringLiteral("Historia"), false, true);
    }
    ConfigurarDiagnostico(*programa);
    if (datos->Active() && datos->FindField(QStringLiteral("NombreVar"))) {
        datos->SetIndexFieldNames(QStringLiteral("NombreVar"));
        auto hold = FRules->holdForLoad();
        TFormUtil::cargarDataForm(this, datos);
    }
    ConfigurarBeneficiario(*historia);
    if (FTipoConsId == 1)
        PrepararPrimeraVez(fechaUltCPN);
    else
        PrepararControl();
    // The calculators held while the record was set up run once on what it holds: the
    // weeks on today's date from the last period (one refused waits for the save's
    // check), the measures' results, the age box and the thromboembolism class.
    FormControls::setValue(ctl("EdadmayorEmb"), FEdadAA > 35 ? QStringLiteral("SI") : QStringLiteral("NO"));
    PesoChange();
    IMCChange();
    PresionArtChange();
    PartosChange();
    CalcularSemanas();
    SemanaGestacionChange();
    CalculaRiesgoEVT();
}

void TfrmClinicalHistoryFormsPre3::PrepararPrimeraVez(const QDateTime& AFechaUltCPN)
{
    // What belongs to one pregnancy does not come over from an earlier one.
    FormControls::setValue(ctl("FechaPrimeraVezPreN"), dateOnly(FFechaIni));
    FormControls::setValue(ctl("ControlNro"), 1);
    for (const char* name : {"fpp", "FUP", "FUM", "EmbDeseado", "EmbPlaneado", "FumConfiable", "IVE"})
        FormControls::setValue(ctl(name), QVariant());
    FormControls::setValue(ctl("SemanaGestacion"), 0);
    const QDateTime fechaControl = dateOnly(FFechaIni);
    if (AFechaUltCPN.isValid() && naive::toSerial(AFechaUltCPN) > 0 && wholeMonths(AFechaUltCPN, fechaControl) < 10) {
        const QString pregunta =
            QStringLiteral("La consulta que intenta diligenciar es de primera vez y existe ya una consulta de primera vez "
                           "diligenciada con fecha  %1 ")
                .arg(FormatDateTime(QStringLiteral("dd/mm/yyyy"), AFechaUltCPN))
            + QStringLiteral("Confirma que desea Continuar?");
        if (MessageDlg(pregunta, mtConfirmation, mbYesNo) != mrYes)
            throw AbortError();
    }
}

void TfrmClinicalHistoryFormsPre3::PrepararControl()
{
    PnResumen->show();
    const QDateTime fechaControl = dateOnly(FFechaIni);
    QWidget* primeraVez = ctl("FechaPrimeraVezPreN");
    if (wholeMonths(FormControls::valueText(primeraVez).isEmpty() ? QDateTime()
                                                                   : DataEditor::of(primeraVez)->editValue().toDateTime(),
                    fechaControl)
        > 12) {
        if (MessageDlg(QStringLiteral("El Control con respecto a la Fecha de Primera vez supera los 12 Meses. Confirma "
                                      "que desea diligenciar?"),
                       mtConfirmation, mbYesNo)
            != mrYes)
            throw AbortError();
    }
    // The last control's results go onto the same variables; empty ones and variables
    // no longer in the programme's list are left out.
    TClientDataSet* labCtrl = dataset(QStringLiteral("tbLaboratorioCtrl"));
    if (labCtrl->Active() && !labCtrl->IsEmpty() && labCtrl->FindField(QStringLiteral("Resultado"))
        && labCtrl->FindField(QStringLiteral("ProductoId")) && labCtrl->FindField(QStringLiteral("VariableId"))) {
        TClientDataSet conResultado;
        CreateFromDataSet(labCtrl, &conResultado);
        for (labCtrl->First(); !labCtrl->Eof(); labCtrl->Next())
            if (!labCtrl->FieldByName(QStringLiteral("Resultado"))->AsString().trimmed().isEmpty())
                AppendRecordCDS(labCtrl, &conResultado);
        FLab->mergeSaved(&conResultado, LabResultsGrid::Unmatched::Drop);
    }
    FormControls::setValue(ctl("ControlNro"), 0);
    TClientDataSet* controles = dataset(QStringLiteral("tbControl"));
    if (controles->Active() && !controles->IsEmpty() && controles->FindField(QStringLiteral("controlnro"))) {
        controles->SetIndexFieldNames(QStringLiteral("controlnro"));
        controles->Last();
        auto number = [&](const char* name) {
            TField* f = controles->FindField(tableText(name));
            return f ? f->AsFloat() : 0.0;
        };
        FormControls::setValue(ctl("ControlNro"), int(number("controlnro")) + 1);
        FormControls::setValue(ctl("Talla"), number("talla"));
        if (value("fpp").isEmpty()) {
            const QDateTime fpp = rowDate(controles, QStringLiteral("fpp"));
            if (fpp.isValid())
                FormControls::setValue(ctl("fpp"), dateOnly(fpp));
        }
        if (controles->FindField(QStringLiteral("fechaprimeravezpren")) && value("FechaPrimeraVezPreN").isEmpty()) {
            const QDateTime primera = rowDate(controles, QStringLiteral("fechaprimeravezpren"));
            if (primera.isValid())
                FormControls::setValue(primeraVez, dateOnly(primera));
        }
        const struct {
            const char* field;
            const char* label;
        } resumen[] = {{"peso", "PesoAnt"}, {"imc", "lbIMCAnt"}, {"talla", "lbTallaAnt"}};
        for (const auto& r : resumen)
            if (number(r.field) > 0)
                FormControls::setValue(ctl(r.label), general(number(r.field)));
        controles->First();
    }
    TClientDataSet* anterior = dataset(QStringLiteral("tbAntecedenteAnt"));
    if (anterior->Active() && !anterior->IsEmpty())
        CopiarAntecedenteAnt(*anterior);
}

void TfrmClinicalHistoryFormsPre3::CopiarAntecedenteAnt(TClientDataSet& AAnterior)
{
    AAnterior.First();
    auto hold = FRules->holdForLoad();
    for (const auto& a : kAntecedenteAnt)
        if (TField* f = AAnterior.FindField(tableText(a.column)))
            FormControls::setValue(ctl(a.control), f->IsNull() ? QVariant() : f->Value());
    for (const auto& m : kMedicamentosAnt) {
        TField* code = AAnterior.FindField(tableText(m.code));
        if (AAnterior.FindField(tableText(m.column)) && code)
            FormControls::setValue(ctl(m.control), code->AsString());
    }
}

void TfrmClinicalHistoryFormsPre3::ConsultarRegistro()
{
    CareEventForm::ConsultarRegistro();
    for (Action* a : {acNuevoProd, acEditarProd, acEliminarProd, acPlanilla, acPlantillaInt, acPlantillaDx, acPlantillaRec})
        a->setExecuteHandler({});
    setChartLinksEnabled(false);
}

void TfrmClinicalHistoryFormsPre3::ModificarRegistro()
{
    CareEventForm::ModificarRegistro();
}

void TfrmClinicalHistoryFormsPre3::setChartLinksEnabled(bool AEnabled)
{
    ctl("lbNomograma")->setEnabled(AEnabled);
    for (const auto& e : kEnlacesGrafica)
        ctl(e.name)->setEnabled(AEnabled);
}

// ---------------------------------------------------------------- loading and showing

void TfrmClinicalHistoryFormsPre3::CargarDatosForm()
{
    TClientDataSet* ingreso = dataset(QStringLiteral("tbIngreso"));
    TClientDataSet* datos = dataset(QStringLiteral("tbDatosForm"));
    TClientDataSet* trabajo = dataset(QStringLiteral("tbTrabajo"));
    TClientDataSet* hijos = dataset(QStringLiteral("tbHijos"));
    TClientDataSet* controles = dataset(QStringLiteral("tbControl"));
    TClientDataSet* hijosCtl = dataset(QStringLiteral("tbHijosCtl"));
    TClientDataSet* zung = dataset(QStringLiteral("tbZung"));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getNovedadDataPyPrenatal3"), spec().serverClass);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
        call->AddParam(QStringLiteral("HistoriaId"), fieldInt(ingreso, QStringLiteral("HistoriaId")));
        call->AddParam(QStringLiteral("ProgPypId"), fieldInt(ingreso, QStringLiteral("ProgPypId")));
        datos->SetIndexFieldNames(QString());
        datos->Close();
        call->getDataSet(datos);
        const struct {
            const char* result;
            TClientDataSet* target;
        } porCodigo[] = {{"Habitos", dataset(QStringLiteral("tbHabito"))},
                         {"Fisico", dataset(QStringLiteral("tbFisico"))},
                         {"Zung", zung}};
        for (const auto& r : porCodigo) {
            trabajo->Close();
            call->getDataSet(trabajo, nullptr, tableText(r.result), false, true);
            if (trabajo->Active() && trabajo->FindField(QStringLiteral("Codigo")))
                ClinicalDataModule::ActualizarDataTbl(trabajo, r.target, QStringLiteral("Codigo"));
        }
        trabajo->Close();
        call->getDataSet(trabajo, nullptr, QStringLiteral("Laboratorio"), false, true);
        if (trabajo->Active() && trabajo->FindField(QStringLiteral("ProductoId")) && trabajo->FindField(QStringLiteral("VariableId")))
            FLab->mergeSaved(trabajo, LabResultsGrid::Unmatched::Append);
        trabajo->Close();
        call->getDataSet(trabajo, nullptr, QStringLiteral("Productos"), false, true);
        hijos->EmptyDataSet();
        if (trabajo->Active())
            for (trabajo->First(); !trabajo->Eof(); trabajo->Next())
                AppendRecordCDS(trabajo, hijos);
        hijos->First();
        controles->SetIndexFieldNames(QString());
        controles->Close();
        call->getDataSet(controles, nullptr, QStringLiteral("Control"), false, true);
        hijosCtl->Close();
        call->getDataSet(hijosCtl, nullptr, QStringLiteral("ControlH"), false, true);
    }
    if (datos->Active() && datos->FindField(QStringLiteral("NombreVar"))) {
        // The city's neighbourhoods are there before the record's one is chosen.
        const QString ciudad = TFormUtil::getVarValueStr(datos, QStringLiteral("ciudad"));
        if (!ciudad.isEmpty())
            CargarBarrios(ciudad);
        datos->SetIndexFieldNames(QStringLiteral("NombreVar"));
        auto hold = FRules->holdForLoad();
        TFormUtil::cargarDataForm(this, datos);
    }
    if (controles->Active() && controles->FindField(QStringLiteral("controlnro")))
        controles->SetIndexFieldNames(QStringLiteral("controlnro"));
    ParametrosBiopsicosocial();
    MostrarDatosForm();
    // The stored classes stay; the week's cut points are shown and the risk in its colour.
    CargarEscalaIMC();
    MostarRiesgoEVT();
}

void TfrmClinicalHistoryFormsPre3::MostrarDatosForm()
{
    FRules->applyStates();
    const QString fechaControl = value("fechacontrol");
    FechaEnt = fechaControl.isEmpty() ? QDateTime() : DataEditor::of(ctl("fechacontrol"))->editValue().toDateTime();
    const bool mujer = ingresoText(QStringLiteral("SexoMF")) == QLatin1String("F");
    for (const char* name : {"Menarquia", "CancerUtero", "CancerOvario", "CancerCervix"}) {
        ctl(name)->setEnabled(mujer);
        if (QLabel* label = FormControls::labelOf(ctl(name)))
            label->setEnabled(mujer);
    }
    showPlainPatientHeader(QStringLiteral("EdadMin"));
    // Values the care programme presets cannot be changed.
    if (FOperation != rcCon)
        lockProgrammeValues({{QStringLiteral("FinalidadConsulta"), QStringLiteral("Finalidad")},
                             {QStringLiteral("CausaExtConsulta"), QStringLiteral("CausaExt")},
                             {QStringLiteral("TipoDiagnostico"), QStringLiteral("TipoDiagId")}});
}

// ---------------------------------------------------------------- look-ups

QString TfrmClinicalHistoryFormsPre3::CiudadPropertiesValidate(const QString& ACiudadId)
{
    const QString codigo = ACiudadId.trimmed();
    QString error;
    if (!codigo.isEmpty()) {
        CodeCheck check = cityCheck(QStringLiteral("Ciudad"), QStringLiteral("La ciudad especificada no es una ciudad válida"));
        check.assign = {};
        check.labelObject = QStringLiteral("lbNombreCiudad");
        check.labelField = QStringLiteral("NombreCiudad");
        CodeCheckEnv env;
        env.conn = dmLocal->svrCont;
        env.dataset = [this](const QString& name) { return dmLocal ? dmLocal->dataset(name) : nullptr; };
        env.form = this;
        error = runCodeCheck(check, env, *DataEditor::of(ctl("Ciudad")), codigo);
    }
    // Valid or not, the neighbourhoods follow the city typed.
    CargarBarrios(codigo);
    return error;
}

void TfrmClinicalHistoryFormsPre3::CargarBarrios(const QString& ACiudadId)
{
    auto* barrio = findChild<ImageComboBox*>(QStringLiteral("Barrio"));
    TClientDataSet* barrios = dataset(QStringLiteral("tbBarrios"));
    if (ACiudadId.trimmed().isEmpty() || !barrio)
        return;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getBarriosXCiudad"), spec().serverClass);
        call->AddParam(QStringLiteral("CiudadId"), ACiudadId.trimmed());
        barrios->Close();
        call->getDataSet(barrios);
    }
    if (barrios->Active() && barrios->FindField(QStringLiteral("NombreBarrio")))
        barrios->SetIndexFieldNames(QStringLiteral("NombreBarrio"));
    else
        barrios->Close();
    FormHelpers::fillImageCombo(barrio, barrios, QStringLiteral("NombreBarrio"), QStringLiteral("BarrioId"));
}

// ---------------------------------------------------------------- products and charts

void TfrmClinicalHistoryFormsPre3::acProductoExecute(int ATag)
{
    PrenatalProducts::edit(*this, dataset(QStringLiteral("tbIngreso")), dataset(QStringLiteral("tbHijos")), ATag,
                           [this] { ActualizarProducto(); });
}

void TfrmClinicalHistoryFormsPre3::ProductoEditFinish(StringList& AResults)
{
    UpdateRecordEdit(dataset(QStringLiteral("tbHijos")), AResults, QStringLiteral("Producto"));
    ActualizarProducto();
}

void TfrmClinicalHistoryFormsPre3::ActualizarProducto()
{
    PrenatalProducts::show(this, dmLocal ? dmLocal->dataset(QStringLiteral("tbHijos")) : nullptr);
}

void TfrmClinicalHistoryFormsPre3::acGraficaExecute()
{
    StringList params{QStringLiteral("HistoriaId=") + ingresoText(QStringLiteral("HistoriaId")),
                      QStringLiteral("IngresoId=") + QString::number(FIngresoId),
                      QStringLiteral("NovedadId=") + QString::number(FNovedadId)};
    OpenNewForm(QStringLiteral("CLINICALHISTORYFORMS.BPL"), QStringLiteral("TfrmClinicalHistoryFormsP3Gf"), &params, {});
}

void TfrmClinicalHistoryFormsPre3::lbNomogramaClick()
{
    StringList none;
    FormHelpers::showModalForm(*this, QStringLiteral("CLINICALHISTORYFORMS.BPL"), QStringLiteral("TfrmClinicalHistoryFormsP3No"),
                               none);
}

void TfrmClinicalHistoryFormsPre3::LbVerGraficasPTClick(int AGraficaId)
{
    TClientDataSet* datos = dataset(QStringLiteral("tbDatoGrf"));
    datos->EmptyDataSet();
    if (FOperation == rcAdd) {
        datos->Append();
        QWidget* primeraVez = ctl("FechaPrimeraVezPreN");
        if (!value("FechaPrimeraVezPreN").isEmpty())
            datos->FieldByName(QStringLiteral("FechaReg"))->SetAsDateTime(dateOnly(DataEditor::of(primeraVez)->editValue().toDateTime()));
        const struct {
            const char* field;
            const char* control;
        } medidas[] = {{"Peso", "Peso"},           {"Talla", "Talla"},           {"ParamId", "SemanaGestacion"},
                       {"IMC", "IMC"},             {"PresionArtS", "PresionArtS"}, {"PresionArtD", "PresionArtD"},
                       {"PesoTalla", "PesoTalla"}, {"AlturaUterina", "AlturaUterina"}};
        for (const auto& m : medidas) {
            double v = 0;
            FormControls::numberValue(ctl(m.control), v);
            datos->FieldByName(tableText(m.field))->SetAsFloat(v);
        }
        datos->Post();
    }
    StringList params{QStringLiteral("HistoriaId=") + ingresoText(QStringLiteral("HistoriaId")),
                      QStringLiteral("progpypId=") + ingresoText(QStringLiteral("ProgPypId")),
                      QStringLiteral("FTipoConsId=") + QString::number(FOperation == rcAdd ? FTipoConsId : 0)};
    params.addObject(QStringLiteral("Datos"), datos);
    params.add(QStringLiteral("GraficaId=") + QString::number(AGraficaId));
    FormHelpers::showModalForm(*this, QStringLiteral("CLINICALHISTORYFORMS.BPL"), QStringLiteral("TfrmClinicalHistoryFormsP3Gr"),
                               params);
}
