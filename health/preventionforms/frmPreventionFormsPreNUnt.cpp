#include "health/preventionforms/frmPreventionFormsPreNUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "health/formengine/AnswerRules.h"
#include "health/formengine/ChronicConsultation.h"
#include "health/formengine/ClinicalDataModule.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/formengine/RecordCalculators.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/PrenatalChecks.h"
#include "health/formengine/SaveChecks.h"
#include "health/formengine/TemplatePicker.h"
#include "health/formengine/grids/FindingsGrid.h"
#include "health/formengine/grids/LabResultsGrid.h"
#include "health/formengine/scales/PrenatalScales.h"
#include "health/preventionforms/PreventionFormsForms.h"
#include "health/preventionforms/common/ChildVisitRows.h"
#include "health/preventionforms/common/PreventionCodes.h"
#include "health/preventionforms/dmPreventionFormsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/data/ScopedBeforePost.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

namespace {
// The module's sources share one unit in a batch build: this file's names stay in `prn`.
namespace prn {

using K = LayoutKind;
using PreventionCodes::kSiNo;

const char* const kSN = "SI=S|NO=N";
const char* const kSuministro = "1. Si se Suministra=1|16. No se suministra por una tradición =16|"
                                "17. No se suministra por una condición de salud=17|"
                                "18. No se suministra por negación de la usuaria=18|20. No se suministra por otras razones=20|"
                                "21. Riesgo no evaluado=21";
const char* const kSexos = "Femenino=F|Masculino=M|No definido=N";
const char* const kSituaciones = "Longitudinal cefálica=LC|Longitudinal pódalica=LP|Transversa=T|Oblicua=O";
const char* const kPresentaciones = "Cefálica=C|Pelvica=P|Transversa=T|De cara=DC|De frente=DF|Compuesta=CO";
const char* const kPosiciones = "Occipito púbica=OP|Occipito sacra=OS|Occipito posterior derecha=OPD|"
                                "Occipito transversa derecha=OTD|Occipito anterior derecha=OAD|"
                                "Occipito posterior izquierda=OPI|Occipito transversa izquierda=OTI|"
                                "Occipito anterior izquierda=OAI";
const char* const kMovimientos = "SI=S|NO=N";

const QString kFisico = QStringLiteral("tbFisico");
const QString kHabito = QStringLiteral("tbHabito");
const QString kZung = QStringLiteral("tbZung");
const QString kLaboratorio = QStringLiteral("tbLaboratorio");
const QString kHijos = QStringLiteral("tbHijos");
const QString kHijosCtl = QStringLiteral("tbHijosCtl");

const LayoutRow kAntecedentes[] = {
    {K::Page, "tsBasicos", "1.Datos Básicos"},
    {K::Memo, "MotivoConsulta", "Motivo de la Consulta * :", nullptr, 1},
    {K::Memo, "EnfermedadActual", "Enfermedad Actual :", nullptr, 1},
    {K::Date, "FechaPrimeraVezPreN", "Fecha consulta de primera vez :", nullptr, 1, 120},
    {K::Group, "gbPersonal", " Información Personal "},
    {K::Lookup, "Ocupacion", "Ocupación * :", nullptr, 1, 100},
    {K::Label, "NombreOcupacion", nullptr, nullptr, 1},
    {K::List, "NivelEducativo", "Nivel Educativo * :", nullptr, 1},
    {K::List, "PertenenciaEtnica", "Pertenencia Etnica * :",
     "Indigena=1|ROM(gitano)=2|Raizal(Archipielago de San Andres y Providencia)=3|Palenquero de San Basilio=4|"
     "Negro(a),Mulato(a),Afrocolombiano(a) o Afro descendiente=5|Ninguna de las Anteriores=6",
     1},
    {K::List, "EstadoCivil", "Estado Civil :", "Soltero(a)=SO|Casado(a)=CA|Unión libre=UL|Separado(a)=SE|Viudo(a)=VI", 1},
    {K::List, "NivelSocioeconomico", "Nivel Socioeconómico :",
     "1. Bajo - Bajo=1|2. Bajo=2|3. Medio - Bajo=3|4. Medio=4|5. Medio - Alto=5|6. Alto=6", 1},
    {K::UpperText, "Procedencia", "Procedencia :", nullptr, 1},
    {K::List, "GrupoSanguineo", "Grupo Sanguíneo :", "A+|A-|B+|B-|AB+|AB-|O+|O-", 1},

    {K::Page, "tsFamiliares", "2. Antecedentes Familiares"},
    {K::Group, "gbHistoriaFamiliar", " Historia Familiar "},
    {K::UpperText, "NombresMadre", "Nombre Madre :", nullptr, 1},
    {K::UpperText, "ApellidosMadre", "Apellidos Madre :", nullptr, 1},
    {K::UpperText, "OcupacionMadre", "Ocupación Madre :", nullptr, 1},
    {K::UpperText, "EstudioMadre", "Escolaridad :", nullptr, 1},
    {K::UpperText, "NombresPadre", "Nombre Padre :", nullptr, 1},
    {K::UpperText, "ApellidosPadre", "Apellidos Padre :", nullptr, 1},
    {K::UpperText, "OcupacionPadre", "Ocupación Padre :", nullptr, 1},
    {K::UpperText, "EstudioPadre", "Escolaridad :", nullptr, 1},
    {K::Choice, "SituacionEconomica", "Situación Económica * :",
     "Dependencia Económica Padres=DE|Otra Dependencia Económica=OT|Responsabilidad Económica=RE", 1, 0, nullptr, 3},
    {K::Choice, "RelacionFamiliar", "Relación familiar * :", PreventionCodes::kBuenaRegularMala, 1, 0, nullptr, 3},
    {K::Choice, "ComunicacionFamiliar", "Comunicación familiar * :", PreventionCodes::kBuenaRegularMala, 1, 0, nullptr, 3},
    {K::Group, "gbFamiliares", " Antecedentes Médicos Familiares "},
    {K::Check, "ConvulsionesFam", "Convulsiones", nullptr, 1},
    {K::Check, "EnferMentalesFam", "Enfermedades Mentales", nullptr, 1},
    {K::Check, "AlcoholismoFam", "Alcoholismo", nullptr, 1},
    {K::Check, "DrogadiccionFam", "Drogadicción", nullptr, 1},
    {K::Check, "TrastornosMetabolicosFam", "Trastornos Metabolismo Lípidos", nullptr, 1},
    {K::Check, "TabaquismoFam", "Tabaquismo", nullptr, 1},
    {K::Check, "HiperlipidemiasFam", "Hiperlipidemias", nullptr, 1},
    {K::Check, "FHTACronico", "HTA Crónica", nullptr, 1},
    {K::Check, "PreeclampsiaFam", "Preeclampsia", nullptr, 1},
    {K::Check, "EclampsiaFam", "Eclampsia", nullptr, 1},
    {K::Check, "DiabetesFam", "Diabetes", nullptr, 1},
    {K::Check, "GestacionMultipleFam", "Gestaciones Múltiples", nullptr, 1},
    {K::Check, "TuberculosisFam", "Tuberculosis", nullptr, 1},
    {K::Check, "NeoplasiasFam", "Neoplasias", nullptr, 1},
    {K::Check, "MalformacionesFam", "Malformaciones", nullptr, 1},
    {K::Group, "gbCancerFam", "Antecedentes Cancer :"},
    {K::Check, "CancerSenoFam", "Seno", nullptr, 1},
    {K::Check, "CancerOvarioFam", "Ovario", nullptr, 1},
    {K::Check, "CancerUteroFam", "Útero", nullptr, 1},
    {K::Check, "CancerCervixFam", "Cervix", nullptr, 1},
    {K::Check, "CancerProstataFam", "Próstata", nullptr, 1},
    {K::Check, "CancerEstomagoFam", "Estómago", nullptr, 1},
    {K::Check, "CancerColonFam", "Colo Rectal", nullptr, 1},
    {K::Memo, "OtrosAntecedentesFam", "Otros Anteced Familiares :", nullptr, 1},

    {K::Page, "tsHabitos", "3. Antecedentes y Hábitos Personales"},
    {K::Group, "gbHabitos", nullptr},
    {K::Group, "gbPersonales", " Antecedentes Personales "},
    {K::Check, "PielAP", "Piel", nullptr, 1},
    {K::Check, "ConvulsionesAP", "Convulsiones", nullptr, 1},
    {K::Check, "AuditivoAP", "Auditivos", nullptr, 1},
    {K::Check, "OjosAP", "Ojos", nullptr, 1},
    {K::Check, "RespiratorioAP", "Respiratorios", nullptr, 1},
    {K::Check, "IntoxicacionesAP", "Intoxicaciones", nullptr, 1},
    {K::Check, "CardiacoAP", "Cardiacos", nullptr, 1},
    {K::Check, "CirculatorioAP", "Circulatorios", nullptr, 1},
    {K::Check, "HematologicoAP", "Hematológicos", nullptr, 1},
    {K::Check, "AlergicoAP", "Alérgicos", nullptr, 1},
    {K::Check, "ETSAP", "Infecciones de Transmisión Sexual", nullptr, 1},
    {K::Check, "QuirurgicoAP", "Quirúrgicos", nullptr, 1},
    {K::Check, "DiabetesAP", "Diabetes", nullptr, 1},
    {K::Check, "PreeclampsiaAP", "Preeclampsia", nullptr, 1},
    {K::Check, "EclampsiaAP", "Eclampsia", nullptr, 1},
    {K::Check, "RenalCronicaAP", "Enfermedad Renal Crónica", nullptr, 1},
    {K::Check, "TuberculosisAP", "Tuberculosis", nullptr, 1},
    {K::Check, "ExposicionToxicosAP", "Exposición a Tóxicos", nullptr, 1},
    {K::Check, "InfertilidadAP", "Tratamiento de Infertilidad", nullptr, 1},
    {K::Check, "DificultadLactanciaAP", "Dificultad en la Lactancia", nullptr, 1},
    {K::Check, "RhNegativoAP", "Rh(-)", nullptr, 1},
    {K::Check, "HTACronicaAP", "HTA Crónica", nullptr, 1},
    {K::Check, "FenilcetonuriaAP", "Fenilcetonuria", nullptr, 1},
    {K::Check, "AnemiaAP", "Anemia", nullptr, 1},
    {K::Check, "ObesidadMorbidaAP", "Obesidad Morbida(IMC>35) ", nullptr, 1},
    {K::Check, "NeoplasiasAP", "Neoplasias", nullptr, 1},
    {K::Check, "TrombofiliaAP", "Trombofilia", nullptr, 1},
    {K::Check, "HipotiroidismoAP", "Hipotiroidismo", nullptr, 1},
    {K::Check, "CirugiaPelvicaAP", "Cirugía Pélvica - Uterina", nullptr, 1},
    {K::Check, "EnfMentalAP", "Enfermedad Mental", nullptr, 1},
    {K::Check, "HemofiliaAP", "Hemofilia", nullptr, 1},
    {K::Check, "AsmaAP", "Asma", nullptr, 1},
    {K::Group, "gbCancerPersonal", "Antecedentes Cancer :"},
    {K::Check, "CancerSeno", "Seno", nullptr, 1},
    {K::Check, "CancerOvario", "Ovario", nullptr, 1},
    {K::Check, "CancerUtero", "Útero", nullptr, 1},
    {K::Check, "CancerCervix", "Cervix", nullptr, 1},
    {K::Check, "CancerEstomago", "Estómago", nullptr, 1},
    {K::Check, "CancerColon", "Colo Rectal", nullptr, 1},
    {K::Group, "gbVacunasPersonales", " Vacunas "},
    {K::Number, "VacunaFiebreAm", "Dosis Fiebre Amarilla :", nullptr, 1, 60},
    {K::Number, "VacunaTD", "Dosis TD :", nullptr, 1, 60},
    {K::Number, "VacunaVPH", "Dosis VPH :", nullptr, 1, 60},
    {K::Memo, "Complicaciones", "Complicaciones :", nullptr, 1},

    {K::Page, "tsGinecologicos", "4. Antecedentes Ginecológicos / Obstetricos"},
    {K::Group, "gbGinecologicos", " Antecedentes Ginecológicos "},
    {K::Number, "Menarquia", "Menarquía :", nullptr, 1, 60},
    {K::Choice, "CicloM", "Ciclos :", "Regular=R|Irregular=I", 1, 0, nullptr, 2},
    {K::Text, "PatronCiclos", "Patrón de los Ciclos :", nullptr, 1},
    {K::Date, "FUM", "F.U.M. :", nullptr, 1, 120},
    {K::Choice, "FumConfiable", "F.U.M. Confiable :", kSiNo, 1, 0, nullptr, 2},
    {K::Text, "FlujoVaginal", "Flujo Vaginal :", nullptr, 1},
    {K::Choice, "Citologia", "Citología :", kSiNo, 1, 0, nullptr, 2},
    {K::Date, "FechaUltCito", "Fecha Última Citología :", nullptr, 1, 120, nullptr, 0, true},
    {K::Text, "Colposcopia", "Colposcopia :", nullptr, 1},
    {K::Number, "Intergenesico", "Período Intergenésico :", nullptr, 1, 60},
    {K::Choice, "TratamInfert", "Tratamiento de Infertilidad :", kSiNo, 1, 0, nullptr, 2},
    {K::Memo, "AntecedenteGineco", "Otros Antecedentes Ginecológicos :", nullptr, 1},
    {K::List, "SumAcidoFolico", "Suministro de Ácido Fólico :", "1 - Sí=1|2 - No=2|21 - Registro no evaluado=21", 1},
    {K::Group, "gbObstetricos", " Antecedentes Obstétricos "},
    {K::Number, "Gestaciones", "Gestaciones :", nullptr, 1, 60, nullptr, 0, true},
    {K::Number, "PartosVivos", "Vivos :", nullptr, 1, 60, nullptr, 0, true},
    {K::Number, "PartosNormales", "Partos Normales :", nullptr, 1, 60},
    {K::Number, "Cesareas", "Cesáreas :", nullptr, 1, 60},
    {K::Memo, "CausaCesarea", "Causa de la Cesárea :", nullptr, 1, 0, nullptr, 0, true},
    {K::Number, "Abortos", "Abortos :", nullptr, 1, 60},
    {K::Number, "Ectopicos", "Ectópicos :", nullptr, 1, 60},
    {K::Number, "Mortinatos", "Mortinatos :", nullptr, 1, 60},
    {K::Number, "PartosMuertos", "Muertos :", nullptr, 1, 60},
    {K::Number, "Primeragest", "Edad Primera Gestación :", nullptr, 1, 60},
    {K::Date, "FUP", "F.U.P. :", nullptr, 1, 120},
    {K::Choice, "GestacionMultiple", "Gestación Múltiple :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "AmenazaAborto", "Amenaza de Aborto :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "Malformaciones", "Malformaciones :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "PartoPrem", "Parto Prematuro :", kSiNo, 1, 0, nullptr, 2},
    {K::Number, "CantidadPartPrem", "Cantidad :", nullptr, 1, 60, nullptr, 0, true},
    {K::Choice, "Polihidramnios", "Polihidramnios :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "Oligohidramnios", "Oligohidramnios :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "Embprolongado", "Embarazo Prolongado :", kSiNo, 1, 0, nullptr, 2},
    {K::Number, "CantidadEmbProl", "Cantidad :", nullptr, 1, 60, nullptr, 0, true},
    {K::Choice, "TratamientosRecibidos", "Tratamientos Recibidos :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "RupturaPrematura", "Ruptura Prematura de Membranas :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "RestriccionCrecimiento", "Restricción del Crecimiento :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "HemorragiaPosparto", "Hemorragia Posparto :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "PartoTermino", "Partos a Término :", kSiNo, 1, 0, nullptr, 2},
    {K::Number, "CantidadPartTermino", "Cantidad :", nullptr, 1, 60, nullptr, 0, true},
    {K::Choice, "RetencionPlacenta", "Retención Placentaria :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "InfeccionesPosparto", "Infecciones Posparto :", kSiNo, 1, 0, nullptr, 2},
    {K::Memo, "OtrosAntAObs", "Otros Antecedentes Obstétricos :", nullptr, 1},
    {K::Number, "PesoPregestacional", "Peso Pregestacional (Kg) :", nullptr, 1, 80},

    {K::Page, "tsRelaciones", "5. Relaciones Interpersonales"},
    {K::Group, "gbSaludSexual", " Salud Sexual "},
    {K::Choice, "ActividadSexual", "Actividad Sexual * :", kSiNo, 1, 0, nullptr, 2},
    {K::Number, "CompanerosSexuales", "Compañeros sexuales :", nullptr, 1, 60, nullptr, 0, true},
    {K::Choice, "PlanificacionFamiliar", "Planificación Familiar * :", kSiNo, 1, 0, nullptr, 2},
    {K::List, "MetodoPlanUsado", "Método Usado :", PreventionCodes::kMetodoActual, 1, 0, "N", 0, true},
    {K::Text, "TiempoUsoPlan", "Tiempo de Uso :", nullptr, 1, 0, nullptr, 0, true},
    {K::Choice, "ConocimientosETS", "Conocimientos ETS * :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "AntecedentesETS", "Antecedentes ETS * :", kSiNo, 1, 0, nullptr, 2},
    {K::Text, "CuandoETS", "Cuándo :", nullptr, 1, 0, nullptr, 0, true},
    {K::Text, "AntecedenteETS", "Cuál :", nullptr, 1, 0, nullptr, 0, true},
    {K::Memo, "ObservacionRelaciones", "Observaciones :", nullptr, 1},
    {K::Group, "gbMaltrato", " Maltrato "},
    {K::Choice, "VictimaMaltrato", "Víctima de Maltrato :", kSiNo, 1, 0, nullptr, 2},
    {K::Memo, "DescripcionMaltrato", "Descripción :", nullptr, 1, 0, nullptr, 0, true},
    {K::Text, "ParentescoMaltratador", "Parentesco del Maltratador :", nullptr, 1, 0, nullptr, 0, true},

    {K::Page, "tsExamen", "6. Exámen Físico"},
    {K::Group, "gbFisico", nullptr},
    {K::Memo, "ValoracionGinecologica", "Valoración Ginecológica :", nullptr, 1},
    {K::Group, "gbSignosVitales", " Signos Vitales "},
    {K::Number, "Peso", "Peso (Kg) * :", nullptr, 1, 80, "0"},
    {K::Number, "FrecuenciaResp", "Frecuencia Respiratoria * :", nullptr, 1, 80, "0"},
    {K::Number, "FrecuenciaCard", "Frecuencia Cardiaca * :", nullptr, 1, 80, "0"},
    {K::Number, "Temperatura", "Temperatura * :", nullptr, 1, 80, "0"},
    {K::Number, "Talla", "Talla (cms) * :", nullptr, 1, 80, "0"},
    {K::Number, "IMC", "IMC (kg/m2) :", nullptr, 1, 80, "0", 0, true},
    {K::Number, "PresionArtS", "Presión Arterial (Sístole) :", nullptr, 1, 80, "0"},
    {K::Number, "PresionArtD", "Presión Arterial (Diástole) :", nullptr, 1, 80, "0"},
    {K::Number, "SemanaGestacion", "Semana de Gestación * :", nullptr, 1, 80, "0"},
    {K::Number, "PesoTalla", "% Peso/Talla * :", nullptr, 1, 80, "0"},
    {K::Date, "FPP", "F. probable del parto * :", nullptr, 1, 120},
    {K::List, "htagestacion", "HTA Inducida Gestación * :", "Si=1|No=2|Riesgo no evaluado=21", 1},
    {K::Check, "SinSignos", "No Tomar Signos Vitales (Teleconsulta)", nullptr, 1},
};

// The biopsychosocial scale's items: the column items end in their column's number.
const char* const kCondiciones[] = {"cxPrevioCA", "RenalCronicaCA", "DiabetisGestCA", "DiabetisMellCA",
                                    "EnfCardiacaCA", "EnfInfeciosaCA", "EnfAutoInmuneCA", "AnemiaCA"};
const char* const kEmbarazo[] = {"HemorragiaEA", "VaginalEA", "HTAEA", "RPMEA", "PolihidraminiosEA",
                                 "AcidoEA", "EmbMultiple", "MalaPresentacionEA", "IsoInmunizacionEA"};
const char* const kHistoria[] = {"EdadHR", "ParidadHR", "AbortoHabitualHR", "RetencionPlacentaHR", "RecienNacido4000HC",
                                 "RecienNacido2000HR", "HTAEmbarazoHC", "GemelarCesariaHR", "MotinatoHR",
                                 "TRPartoDificilHR"};
// Item, caption and score when present.
const struct {
    const char* stem;
    const char* caption;
    int score;
} kItemsColumna[] = {
    {"cxPrevioCA", "Cx. Ginecológica Previa :", 1},  {"RenalCronicaCA", "Enf. Renal Crónica :", 1},
    {"DiabetisGestCA", "Diabetes Gestacional :", 2}, {"DiabetisMellCA", "Diabetes Mellitus :", 3},
    {"EnfCardiacaCA", "Enf. Cardiaca :", 3},         {"EnfInfeciosaCA", "Enf. Infecciosa Aguda :", 1},
    {"EnfAutoInmuneCA", "Enf. Autoinmune :", 3},     {"AnemiaCA", "Anemia (HB<10g/L) :", 1},
    {"HemorragiaEA", "Hemorragias < 20 sem :", 1},   {"VaginalEA", "Vaginal > 20 sem :", 3},
    {"HTAEA", "H.T.A. :", 2},                        {"RPMEA", "R.P.M. :", 2},
    {"PolihidraminiosEA", "Polihidramnios :", 2},    {"AcidoEA", "R.C.I.U. :", 3},
    {"EmbMultiple", "EMB, Múltiple :", 3},           {"MalaPresentacionEA", "Mala Presentación :", 1},
    {"IsoInmunizacionEA", "Isoinmunización :", 3},
};
const struct {
    const char* name;
    const char* caption;
    const char* items;
} kItemsHistoria[] = {
    {"EdadHR", "Edad :", "<16=1|16-36=0|>35=2"},
    {"ParidadHR", "Paridad :", "0=1|1-4=0|>=5=2"},
    {"AbortoHabitualHR", "Aborto Habitual / Infertilidad :", "NO=0|SI=1"},
    {"RetencionPlacentaHR", "Retención Placentaria :", "NO=0|SI=1"},
    {"RecienNacido4000HC", "Recién Nacido > 4000 gr :", "NO=0|SI=1"},
    {"RecienNacido2000HR", "Recién Nacido < 2500 gr :", "NO=0|SI=1"},
    {"HTAEmbarazoHC", "HTA Inducida por Embarazo :", "NO=0|SI=1"},
    {"GemelarCesariaHR", "Embarazo Gemelar / Cesárea :", "NO=0|SI=1"},
    {"MotinatoHR", "Mortinato / Muerte Neonatal :", "NO=0|SI=1"},
    {"TRPartoDificilHR", "T.P. Prolongado / Parto Difícil :", "NO=0|SI=1"},
};
// The maternal risk's rows, each with its boxes (AUSENTE/INTENSO; CASI SIEMPRE/A VECES/NUNCA).
const struct {
    const char* stem;
    const char* caption;
} kAnsiedad[] = {{"RiesgoPS1", "Tensión Emocional :"}, {"RiesgoPS2", "Humor Depresivo :"}, {"RiesgoPS3", "Síntomas Neurovegetativos :"}};
const char* const kFamilia[] = {"FamiliarTiempo1", "FamiliarDinero1", "FamiliarEspacio1"};
const char* const kFamiliaTexto[] = {"El Tiempo :", "El Dinero :", "El Espacio :"};

bool esCondicion(const char* stem)
{
    return std::any_of(
        std::begin(kCondiciones), std::end(kCondiciones), [stem](const char* c) { return std::string(c) == stem; });
}
// The periods of the weeks, one column each in the scale's tables.
const char* const kPeriodos[] = {"Semanas 14 a 27", "Semanas 28 a 32", "Semanas 33 a 42"};

// The scale's page, made once from the tables above (names built as texts that live as
// long as the program).
const std::vector<LayoutRow>& escalaRows()
{
    static std::deque<std::string> names;
    static const std::vector<LayoutRow> rows = [] {
        std::vector<LayoutRow> out;
        auto keep = [](std::string s) { return names.emplace_back(std::move(s)).c_str(); };
        out.push_back({K::Page, "tsEscala", "7. Escala BioPsicosocial"});
        out.push_back({K::Group, "gbHistoriaRep", "I. Historia Reproductiva "});
        // Age and parity start unchosen: the history counts once both are.
        for (const auto& h : kItemsHistoria)
            out.push_back({K::List, h.name, h.caption, h.items, 1, 0, h.name == kItemsHistoria[0].name || h.name == kItemsHistoria[1].name ? nullptr : "0"});
        out.push_back({K::Number, "TotalHistoriaRep", "Subtotal :", nullptr, 1, 60, nullptr, 0, true});
        // Each group stands as a table of its items by period (arranged by tablaPorPeriodo):
        // an item's three columns in a row, then the group's subtotals.
        auto grupo = [&](const char* name, const char* caption, bool condiciones) {
            out.push_back({K::Group, name, caption});
            for (const auto& item : kItemsColumna) {
                if (esCondicion(item.stem) != condiciones)
                    continue;
                const char* items = keep("NO=0|SI=" + std::to_string(item.score));
                for (int column = 1; column <= 3; ++column)
                    out.push_back(
                        {K::List, keep(item.stem + std::to_string(column)), item.caption, items, 1, 0, "0", 0, true});
            }
            if (!condiciones)
                out.push_back({K::List, "EmbPrologadoEA", "E. Prolongado (42 cem) :", "NO=0|SI=1", 1, 0, "0", 0, true});
            for (int column = 1; column <= 3; ++column)
                out.push_back({K::Number, keep((condiciones ? "TotalCA" : "TotalEA") + std::to_string(column)),
                    "Subtotal :", nullptr, 1, 60, nullptr, 0, true});
        };
        grupo("gbCondiciones", " Condiciones Asociadas ", true);
        grupo("gbEmbarazo", " Embarazo Actual ", false);
        out.push_back({K::Group, "gbRiesgoMaterno", " Riesgo Materno "});
        for (const auto& a : kAnsiedad) {
            out.push_back({K::Check, keep(std::string(a.stem) + "1"), keep(std::string(a.caption) + " AUSENTE"), nullptr, 1});
            out.push_back({K::Check, keep(std::string(a.stem) + "2"), "INTENSO", nullptr, 1});
        }
        for (size_t i = 0; i < std::size(kFamilia); ++i) {
            out.push_back({K::Check, keep(std::string(kFamilia[i]) + "1"), keep(std::string(kFamiliaTexto[i]) + " CASI SIEMPRE"),
                           nullptr, 1});
            out.push_back({K::Check, keep(std::string(kFamilia[i]) + "2"), "A VECES", nullptr, 1});
            out.push_back({K::Check, keep(std::string(kFamilia[i]) + "3"), "NUNCA", nullptr, 1});
        }
        for (int period = 1; period <= 3; ++period) {
            const std::string n = std::to_string(period);
            out.push_back({K::Number, keep("RiesgoPS" + n), keep("Ansiedad Período " + n + " :"), nullptr, 1, 60, nullptr, 0, true});
            out.push_back({K::Number, keep("TotalFam" + n), keep("Soporte Familiar Período " + n + " :"), nullptr, 1, 60, nullptr, 0,
                           true});
            out.push_back({K::Number, keep("TotalPS" + n), keep("Total Período " + n + " :"), nullptr, 1, 60, nullptr, 0, true});
            out.push_back({K::Label, keep("Riesgo" + n), nullptr, nullptr, 1});
        }
        out.push_back({K::Page, "tsZung", "8. Escala de Zung"});
        out.push_back({K::Group, "gbZung", nullptr});
        out.push_back({K::Number, "SumZung", "Sumatoria  Test Zung :", nullptr, 1, 80, nullptr, 0, true});
        out.push_back({K::Number, "IndiceEAA", "Indice EAMD :", nullptr, 1, 80, nullptr, 0, true});
        out.push_back({K::Label, "LbZung", nullptr, nullptr, 1});
        out.push_back({K::Page, "tsConsulta", "9. Datos de la Consulta"});
        return out;
    }();
    return rows;
}

// The sub-pages of "9. Datos de la Consulta".
const LayoutRow kControl[] = {
    {K::Page, "tsDatosControl", "Datos del Control"},
    {K::Group, "gbControl", " Control "},
    {K::Date, "FechaControl", "Fecha Control :", nullptr, 1, 120},
    {K::Number, "ControlNro", "Control Nro. :", nullptr, 1, 60},
    {K::Number, "AlturaUterina", "Altura Uterina (cms) :", nullptr, 1, 60},
    {K::Choice, "CuelloUterino", "Cuello Uterino :", kSN, 1, 0, nullptr, 2},
    {K::Choice, "Mamas", "Mamas :", kSN, 1, 0, nullptr, 2},
    {K::Choice, "Varices", "Várices :", kSN, 1, 0, nullptr, 2},
    {K::Choice, "Sangrado", "Sangrado :", kSN, 1, 0, nullptr, 2},
    {K::Choice, "Leucorrea", "Leucorrea :", kSN, 1, 0, nullptr, 2},
    {K::Choice, "Epigastralgia", "Epigastralgia :", kSN, 1, 0, nullptr, 2},
    {K::Choice, "Disuria", "Disuria :", kSN, 1, 0, nullptr, 2},
    {K::Choice, "Fostenos", "Fosfenos :", kSN, 1, 0, nullptr, 2},
    {K::Choice, "Cefalea", "Cefalea :", kSN, 1, 0, nullptr, 2},
    {K::Choice, "Edemas", "Edemas :", kSN, 1, 0, nullptr, 2},
    {K::Group, "gbMedicamentos", " Medicamentos "},
    {K::List, "acidofolico", "Ácido Fólico :", kSuministro, 1},
    {K::List, "Sulfatoferroso", "Sulfato Ferroso :", kSuministro, 1},
    {K::List, "Carbonatocalcio", "Carbonato de Calcio :", kSuministro, 1},
    {K::Group, "gbAlarma", " Signos de Alarma "},
    {K::Choice, "Dolorpelvico", "Dolor Pélvico :", kSN, 1, 0, nullptr, 2},
    {K::Choice, "Vertigo", "Vértigo :", kSN, 1, 0, nullptr, 2},
    {K::Choice, "PerdidaLiquido", "Pérdida de Líquido :", kSN, 1, 0, nullptr, 2},
    {K::Choice, "SintomasUriControl", "Síntomas Urinarios :", kSN, 1, 0, nullptr, 2},
    {K::Choice, "MovFetal", "Disminución Movimientos Fetales :", kSN, 1, 0, nullptr, 2},
    {K::Choice, "Fiebre", "Fiebre :", kSN, 1, 0, nullptr, 2},
    {K::Choice, "Zumbidos", "Zumbidos :", kSN, 1, 0, nullptr, 2},
    {K::List, "VictimaMatrato", "Víctima de Maltrato :", PreventionCodes::kMaltratoActual, 1},
    {K::Choice, "DeseaAyudaMaltrato", "¿Desea Ayuda? :", kSiNo, 1, 0, nullptr, 2},
    {K::Choice, "RiesgoMaltratador", "¿Riesgo con el Maltratador? :", kSiNo, 1, 0, nullptr, 2},
    {K::List, "ViolenciaSexual", "Violencia Sexual :", "SI=1|NO=2|No Evaluado=21", 1},
    {K::Group, "gbLactancia", " Lactancia Materna "},
    {K::Date, "ConsejeriaLactancia", "Fecha Consejería en Lactancia :", nullptr, 1, 120},
    {K::Memo, "ObservControl", "Observaciones :", nullptr, 1},
    {K::Page, "tsResumenControl", "Resumen Control"},
    {K::Group, "gbResumen", nullptr},
};

const LayoutRow kFinal[] = {
    {K::Page, "tsLaboratorio", "10. Resultados Laboratorios"},
    {K::Group, "gbLaboratorio", nullptr},
    {K::Memo, "ConceptoMedico", "Concepto Médico :", nullptr, 1},
    {K::Memo, "ResultadoExamen", "Resultado de los Exámenes :", nullptr, 1},
    {K::Page, "tsProducto", "11. Productos"},
    {K::Group, "gbProductos", nullptr},
    {K::Group, "gbProducto", " Producto "},
    {K::Number, "fcFetal", "F.C. Fetal :", nullptr, 0, 80},
    {K::Memo, "Monitereofetal", "Monitoreo Fetal :", nullptr},
    {K::List, "PresentacionF", "Presentación fetal :", kPresentaciones},
    {K::List, "Situacion", "Situación :", kSituaciones},
    {K::List, "Posicion", "Posición :", kPosiciones},
    {K::List, "SexoRN", "Sexo :", kSexos},
    {K::List, "MovimientoF", "Movimiento Fetal :", kMovimientos},
    {K::Memo, "Observacion", "Observación :", nullptr},
    {K::Page, "tsPlan", "12. Plan Mantenimiento"},
    {K::Group, "gbEducacion", nullptr},
    {K::Memo, "Educacion", "Educación, Notas Médicas :", nullptr, 1},
    {K::Group, "gbIntervenciones", nullptr},
    {K::Memo, "Intervenciones", "Intervención equipo de salud :", nullptr, 1},
    {K::Group, "gbAyudasDx", nullptr},
    {K::Memo, "AyudasDx", "Otras ayudas diagnósticas de mantenimiento :", nullptr, 1},
    {K::Group, "gbRecomendaciones", nullptr},
    {K::Memo, "Recomendaciones", "Recomendaciones de hábitos y actividades diarias :", nullptr, 1},
    {K::Page, "tsDiagnostico", "13. Diagnóstico "},
};
const LayoutRow kCierre[] = {
    {K::Memo, "DiagnosticoMedico", "Diagnóstico Médico :", nullptr, 1},
    {K::List, "CausaExtConsulta", "Causa Externa * :", nullptr, 1},
    {K::List, "FinalidadConsulta", "Finalidad de la Consulta * :", nullptr, 1},
};

// The detail editors of the current product and its fields.
const struct {
    const char* control;
    const char* field;
} kProducto[] = {{"fcFetal", "FCF"},         {"Monitereofetal", "Monitoreo"}, {"PresentacionF", "Presentacion"},
                 {"Situacion", "Situacion"}, {"Posicion", "Posicion"},       {"SexoRN", "Sexo"},
                 {"MovimientoF", "Movimiento"}, {"Observacion", "Observacion"}};
// The care plan's memos, by their template numbers.
const char* const kPlanes[] = {"Educacion", "Intervenciones", "AyudasDx", "Recomendaciones"};

// Answers that open their follow-up questions.
const AnswerRule kReglasCesareas[] = {
    {"Cesareas", ">0", RuleEffect::Enable, "CausaCesarea"},
    {"Cesareas", "<=0", RuleEffect::Clear, "CausaCesarea"},
};
const std::vector<AnswerRule> kReglas =
    joinRules({PrenatalChecks::sexualHealthRules(), PrenatalChecks::pastPregnancyRules(), kReglasCesareas});

const SaveCheck kChecksInicio[] = {
    {SaveCheck::Required, "MotivoConsulta", "No se ha especificado el motivo de la Consulta"},
    {SaveCheck::Required, "FechaPrimeraVezPreN", "No se ha especificado la fecha de la consulta de primera vez"},
};
const SaveCheck kChecksSemana[] = {
    {SaveCheck::Positive, "SemanaGestacion", "No se ha especificado un valor para la semana de gestación"},
};
const SaveCheck kChecksParto[] = {
    {.kind = SaveCheck::Rule, .control = "FPP", .message = "La fecha probable del parto no puede ser inferior a la fecha de la consulta",
     .rule = "fpp"},
};
const SaveCheck kChecksFinales[] = {
    {.kind = SaveCheck::Rule, .control = "ConsejeriaLactancia",
     .message = "La Fecha de consejería en lactancia materna no puede ser inferior a la fecha de Nacimiento",
     .rule = "lactanciaNacimiento"},
    {.kind = SaveCheck::Rule, .control = "ConsejeriaLactancia",
     .message = "La Fecha de consejería en lactancia materna no puede ser mayor a la fecha Actual", .rule = "lactanciaActual"},
    {.kind = SaveCheck::Rule, .control = "CantidadEmbProl",
     .message = "la sumatoria de la cantidad de embarazos prolongados,partos prematuros y partos a términos no puede ser mayor "
                "a la sumatoria de los partos normales y cesareas ",
     .rule = "cantidades"},
    {.kind = SaveCheck::Rule, .control = "tvHijos", .rule = "productos"},
};
// The prenatal controls' shared runs in this control's order.
const std::vector<SaveCheck> kChecks =
    joinChecks({kChecksInicio, PrenatalChecks::vitalSigns(), kChecksSemana, PrenatalChecks::dosesAndWeeks(),
                patientAndFamilyChecks(), PrenatalChecks::lastBirthAndPeriod(), kChecksParto,
                PrenatalChecks::sexualHealthAndCoding(), kChecksFinales});

const CareEventSpec kPreN{
    .className = QStringLiteral("TfrmPreventionFormsPreN"),
    .caption = QStringLiteral("Control Prenatal"),
    .library = QStringLiteral("PATIENTADMISSION.BPL"),
    .editLibrary = QStringLiteral("PREVENTIONFORMS.BPL"),
    .defaultFormId = 59,
    .openMethod = QStringLiteral("getParamsFormPyPrenatal"),
    .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                    careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                    careTable(QStringLiteral("ProgramaPyP"), QStringLiteral("tbPrograma")),
                    careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                    careRows(QStringLiteral("Zonas"), kFisico),
                    careRows(QStringLiteral("Habitos"), kHabito),
                    careRows(QStringLiteral("Zung"), kZung),
                    careTable(QStringLiteral("Laboratorio"), kLaboratorio, QStringLiteral("tbDetalleFld")),
                    careCombo(QStringLiteral("CausaExt"), QStringLiteral("CausaExtConsulta"), QStringLiteral("CausaNombre"),
                              QStringLiteral("CausaCod")),
                    careCombo(QStringLiteral("Finalidad"), QStringLiteral("FinalidadConsulta"), QStringLiteral("ValorCar"),
                              QStringLiteral("Codigo")),
                    careServerTime(QStringLiteral("FechaSys"))},
    .loadMethod = QStringLiteral("getNovedadDataPyPrenatal"),
    .saveMethod = QStringLiteral("guardarNovedadPyPrenatal"),
    .saveParams = careRecordSaveParams({careDataSet(QStringLiteral("Habitos"), kHabito),
                                        careDataSet(QStringLiteral("Fisico"), kFisico),
                                        careDataSet(QStringLiteral("Zung"), kZung),
                                        careDataSet(QStringLiteral("Productos"), kHijos),
                                        careDataSet(QStringLiteral("Laboratorio"), kLaboratorio)}),
    .printMethod = QStringLiteral("getDatosEmpresa"),
    .printResults = {careTable(QString(), QStringLiteral("tbEmpresa"))},
    .reportCode = QStringLiteral("PATIENTADMISSIONPREN"),
    .reportDataSets = {{QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")},
                       {QStringLiteral("Ingreso"), QStringLiteral("tbIngreso")},
                       {QStringLiteral("Novedad"), QStringLiteral("tbNovedad")},
                       {QStringLiteral("Atencion"), QStringLiteral("tbAtencion")},
                       {QStringLiteral("Fisico"), kFisico},
                       {QStringLiteral("Habitos"), kHabito},
                       {QStringLiteral("Zung"), kZung},
                       {QStringLiteral("Hijos"), kHijos},
                       {QStringLiteral("Laboratorio"), kLaboratorio}},
    .lockNoun = QStringLiteral("Control Prenatal"),
    .ownershipMessage = QStringLiteral("No se puede Modificar Evolución Registrada por otro Profesional"),
    .actLiftsOwnership = false,
    .forceViewWhenClosed = false,
    .hideEditWhenLocked = false,
    .notificationReminder = false,
    .clearDiagnosisLabel = false,
    .rights = careClinicalRights(),
    .checks = kChecks,
    .diagnoses = careDiagnoses(),
    .historyBar = false,
    .attentionTime = false,
    .viewSkin = false,
    .focusControl = QStringLiteral("MotivoConsulta"),
    .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir"), QStringLiteral("|acGrafica")},
};

QString text(const char* s)
{
    return QString::fromUtf8(s);
}

QByteArray stem(const char* s, int n)
{
    return QByteArray(s) + QByteArray::number(n);
}

// Lays a group of the scale out as a table: the periods' headings on top, then a row per
// item with its caption once and its answer of each period under that period's heading,
// and last the group's subtotals.
void tablaPorPeriodo(QWidget* form, const char* group, bool condiciones)
{
    auto* box = form->findChild<QGroupBox*>(QString::fromLatin1(group));
    if (!box)
        return;
    delete box->layout();
    auto* grid = new QGridLayout(box);
    for (int c = 0; c < 3; ++c) {
        auto* head = new QLabel(QString::fromLatin1(kPeriodos[c]), box);
        head->setObjectName(
            QStringLiteral("lbPeriodo%1%2").arg(condiciones ? QStringLiteral("CA") : QStringLiteral("EA")).arg(c + 1));
        head->setAlignment(Qt::AlignCenter);
        grid->addWidget(head, 0, c + 1);
    }
    int row = 1;
    // One row: the first control's label as its caption, the others' labels dropped.
    auto addRow = [&](const QList<QWidget*>& cells, int firstColumn) {
        for (int i = 0; i < cells.size(); ++i) {
            QLabel* label = FormControls::labelOf(cells[i]);
            if (i == 0 && label) {
                label->setEnabled(true);
                grid->addWidget(label, row, 0);
            } else {
                delete label;
            }
            grid->addWidget(cells[i], row, firstColumn + i);
        }
        ++row;
    };
    auto control = [form](const QByteArray& name) { return FormControls::control(form, QString::fromLatin1(name)); };
    for (const auto& item : kItemsColumna) {
        if (esCondicion(item.stem) != condiciones)
            continue;
        addRow({control(stem(item.stem, 1)), control(stem(item.stem, 2)), control(stem(item.stem, 3))}, 1);
    }
    if (!condiciones)
        addRow({control("EmbPrologadoEA")}, 3);
    const char* total = condiciones ? "TotalCA" : "TotalEA";
    addRow({control(stem(total, 1)), control(stem(total, 2)), control(stem(total, 3))}, 1);
    grid->setColumnStretch(4, 1);
}

QDateTime dateOnly(const QDateTime& d)
{
    return d.isValid() ? QDateTime(d.date(), QTime(0, 0)) : QDateTime();
}

TField* fieldOf(TClientDataSet* ds, const char* name)
{
    return ds && ds->Active() ? ds->FindField(QString::fromLatin1(name)) : nullptr;
}

} // namespace prn
} // namespace

// What the form hooks on its tables for one step.
struct TfrmPreventionFormsPreN::Hooks {
    std::unique_ptr<LabResultsGrid::Preparing> lab;
};

TfrmBase* newTfrmPreventionFormsPreN(QObject* AOwner)
{
    return new TfrmPreventionFormsPreN(AOwner);
}

TfrmPreventionFormsPreN::TfrmPreventionFormsPreN(QObject* AOwner)
    : CareEventForm(prn::kPreN, AOwner), FHooks(std::make_unique<Hooks>())
{
    resize(1040, 740);
    acEditar->setText(QStringLiteral("Modificar Atención"));
    btnCopiarUltCns->hide();
    acGrafica = addAction(QStringLiteral("acGrafica"), QStringLiteral("Gráficas"), QStringLiteral("graph"));
    acGrafica->setExecuteHandler([this](Action&) { acGraficaExecute(); });
    acNuevoProd = addAction(QStringLiteral("acNuevoProd"), QStringLiteral("Nuevo"), QStringLiteral("new"), 0);
    acEditarProd = addAction(QStringLiteral("acEditarProd"), QStringLiteral("Modificar"), QStringLiteral("edit"), 1);
    acEliminarProd = addAction(QStringLiteral("acEliminarProd"), QStringLiteral("Eliminar"), QStringLiteral("delete"), 2);
    acNuevoProd->setShortcut(QKeySequence(Qt::Key_Insert));
    acEditarProd->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    acEliminarProd->setShortcut(QKeySequence(Qt::Key_Delete));
    for (Action* a : {acNuevoProd, acEditarProd, acEliminarProd}) {
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        a->setExecuteHandler([this](Action& act) { acNuevoProdExecute(int(act.Tag())); });
    }
    auto focused = [this](Action& a) {
        TClientDataSet* hijos = dmLocal ? dmLocal->dataset(prn::kHijos) : nullptr;
        a.setEnabled(a.hasExecuteHandler() && hijos && hijos->Active() && !hijos->IsEmpty() && tvHijos->focusedSourceRow() >= 0);
    };
    acEditarProd->setUpdateHandler(focused);
    acEliminarProd->setUpdateHandler(focused);
    buildContent();
}

TfrmPreventionFormsPreN::~TfrmPreventionFormsPreN()
{
    // The grids let go of the data module's rows before it goes.
    for (auto* ds : findChildren<TDataSource*>())
        ds->SetDataSet(nullptr);
}

void TfrmPreventionFormsPreN::buildContent()
{
    buildPages(RecordLayout(joinRows({prn::kAntecedentes, prn::escalaRows()})));
    prn::tablaPorPeriodo(this, "gbCondiciones", true);
    prn::tablaPorPeriodo(this, "gbEmbarazo", false);
    // The consultation's page holds pages of its own in place of the rows' scroll area.
    QWidget* consulta = FormControls::control(this, QStringLiteral("tsConsulta"));
    delete consulta->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    auto* box = qobject_cast<QBoxLayout*>(consulta->layout());
    if (!box)
        box = new QVBoxLayout(consulta);
    box->setContentsMargins(0, 0, 0, 0);
    pcConsulta = new PageControl(consulta, QStringLiteral("pcConsulta"));
    box->addWidget(pcConsulta);
    RecordLayout(prn::kControl).build(pcConsulta);
    buildPages(RecordLayout(joinRows({prn::kFinal, ChildVisitRows::kDiagnosticos, prn::kCierre})));

    // The risk of a period reads in red when it is high.
    for (int p = 1; p <= 3; ++p)
        FormControls::control(this, QString::fromLatin1(prn::stem("Riesgo", p)))->setStyleSheet(QStringLiteral("font-weight: bold;"));
    // A template button beside each care-plan memo, numbered as its memo.
    for (int i = 0; i < int(std::size(prn::kPlanes)); ++i) {
        QWidget* memo = FormControls::control(this, prn::text(prn::kPlanes[i]));
        auto* form = qobject_cast<QFormLayout*>(memo->parentWidget()->layout());
        auto* boton = new QToolButton(memo->parentWidget());
        boton->setObjectName(QStringLiteral("btPlantilla%1").arg(i + 1));
        boton->setText(QStringLiteral("Plantillas"));
        boton->setProperty("Tag", i + 1);
        if (form)
            form->insertRow(0, QString(), boton);
        connect(boton, &QToolButton::clicked, this, [this, tag = i + 1] { guarded([this, tag] {
            if (FPlantillas)
                FPlantillas->open(tag);
        }); });
    }
    buildGrids();
    bindHandlers();
}

void TfrmPreventionFormsPreN::buildGrids()
{
    auto source = [this](const char* name) { return new TDataSource(QString::fromLatin1(name), this); };
    auto place = [this](const char* host, QWidget* w, int height) {
        w->setMinimumHeight(height);
        qobject_cast<QFormLayout*>(FormControls::control(this, prn::text(host))->layout())->addRow(w);
    };
    tvHabitos = FindingsGrid::build(FormControls::control(this, QStringLiteral("gbHabitos")), QStringLiteral("tvHabitos"),
                                    source("dsHabito"), QStringLiteral("Hábito"));
    place("gbHabitos", tvHabitos, 220);
    tvFisico = FindingsGrid::build(FormControls::control(this, QStringLiteral("gbFisico")), QStringLiteral("tvFisico"),
                                   source("dsFisico"), QStringLiteral("Zona"));
    place("gbFisico", tvFisico, 240);

    // The Zung items, each answered from the four frequencies.
    tvZung = new GridView(FormControls::control(this, QStringLiteral("gbZung")), QStringLiteral("tvZung"));
    tvZung->BeginUpdate();
    GridColumn* variables = tvZung->addColumn(QStringLiteral("tvZungNombre"), QStringLiteral("Nombre"), QStringLiteral("Variables"), 520);
    variables->Kind = GridCellKind::Memo;
    GridColumn* valorar = tvZung->addColumn(QStringLiteral("tvZungResultado"), QStringLiteral("Resultado"), QStringLiteral("Valorar"), 220);
    for (const auto& [caption, value] : {std::pair{"Poco tiempo", 1}, std::pair{"Algo de tiempo", 2},
                                         std::pair{"Una buena parte del tiempo", 3}, std::pair{"La mayor parte del tiempo", 4}})
        valorar->ImageItems.Add(prn::text(caption), value);
    valorar->Kind = GridCellKind::ImageCombo;
    valorar->Options.Editing = true;
    valorar->Properties.Kind = GridEditorKind::List;
    valorar->Properties.Items = valorar->ImageItems;
    tvZung->EndUpdate();
    tvZung->setDataSource(source("dsZung"));
    place("gbZung", tvZung, 360);

    // The pregnancy's earlier controls and the products recorded at each.
    auto columns = [](GridView* grid, std::initializer_list<std::pair<const char*, const char*>> fields) {
        grid->BeginUpdate();
        for (const auto& [field, caption] : fields) {
            GridColumn* c = grid->addColumn(grid->objectName() + prn::text(field), prn::text(field), prn::text(caption), 90);
            if (QByteArray(field).toLower() == "fechacontrol")
                c->DisplayFormat = QStringLiteral("dd/mm/yyyy");
        }
        grid->EndUpdate();
    };
    tvControl = new GridView(FormControls::control(this, QStringLiteral("gbResumen")), QStringLiteral("tvControl"));
    columns(tvControl, {{"controlnro", "Control Nro."}, {"fechacontrol", "Fecha"}, {"peso", "Peso(Kg)"}, {"talla", "Talla(cm)"},
                        {"temperatura", "Temp."}, {"frecuenciacard", "F.C."}, {"frecuenciaresp", "F.R."},
                        {"presionarts", "P.A.S."}, {"presionartd", "P.A.D"}, {"semanagestacion", "Sem. Gest."},
                        {"alturauterina", "Altura Uterina"}});
    tvControl->setDataSource(source("dsControl"));
    place("gbResumen", tvControl, 200);
    tvHijosCtl = new GridView(FormControls::control(this, QStringLiteral("gbResumen")), QStringLiteral("tvHijosCtl"));
    columns(tvHijosCtl, {{"controlnro", "Control Nro."}, {"fechacontrol", "Fecha"}, {"ProductoId", "Producto"}, {"Sexo", "Sexo"},
                         {"FCF", "F.C.F"}, {"Situacion", "Situación"}, {"Presentacion", "Presentación"},
                         {"Posicion", "Posición"}, {"Movimiento", "Movimiento"}});
    tvHijosCtl->setDataSource(source("dsHijosCtl"));
    place("gbResumen", tvHijosCtl, 160);

    // The laboratory results: only the result and the reference are typed.
    tvLaboratorio = new GridView(FormControls::control(this, QStringLiteral("gbLaboratorio")), QStringLiteral("tvLaboratorio"));
    FLab = new LabResultsGrid(tvLaboratorio, LabResultsGrid::ListKey::ExamAndVariable);
    FLab->createColumns(true);
    // The result's date travels with its row but is neither shown nor typed here.
    if (GridColumn* fecha = tvLaboratorio->columnByName(QStringLiteral("tvLaboratorioFechaLab")))
        fecha->setVisible(false);
    tvLaboratorio->setDataSource(source("dsLaboratorio"));
    place("gbLaboratorio", tvLaboratorio, 320);

    // The products of this control, changed through the product editor.
    QWidget* productos = FormControls::control(this, QStringLiteral("gbProductos"));
    auto* mnProducto = new ToolBar(productos, QStringLiteral("mnProducto"));
    for (const auto& [name, action] : {std::pair{"btNuevoPrd", acNuevoProd}, std::pair{"btEditarPrd", acEditarProd},
                                       std::pair{"btEliminarPrd", acEliminarProd}}) {
        if (action == acEliminarProd)
            mnProducto->addSeparator();
        auto* boton = new QToolButton(mnProducto);
        boton->setObjectName(prn::text(name));
        boton->setDefaultAction(action);
        boton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        mnProducto->addWidget(boton);
    }
    qobject_cast<QFormLayout*>(productos->layout())->addRow(mnProducto);
    tvHijos = new GridView(productos, QStringLiteral("tvHijos"));
    columns(tvHijos, {{"ProductoId", "Producto"}, {"Sexo", "Sexo"}, {"FCF", "F.C.F"}, {"Situacion", "Situación"},
                      {"Presentacion", "Presentación"}, {"Posicion", "Posición"}, {"Movimiento", "Movimiento"}});
    tvHijos->setDataSource(source("dsHijos"));
    place("gbProductos", tvHijos, 180);
    // Ctrl+Enter, Insert and Delete on the products reach their actions.
    for (Action* a : {acNuevoProd, acEditarProd, acEliminarProd})
        productos->addAction(a);
    // The current product's details are shown, not typed here.
    for (const auto& p : prn::kProducto)
        if (auto* e = DataEditor::of(FormControls::control(this, prn::text(p.control))))
            e->setEditorReadOnly(true);
}

void TfrmPreventionFormsPreN::bindHandlers()
{
    FRules = new AnswerRules(this, prn::kReglas);
    RecordCalculators::bindBodyMassIndex(this);
    for (const char* name : {"PartosNormales", "Cesareas", "Abortos", "Ectopicos", "Mortinatos", "PartosMuertos"})
        FormControls::onChange(FormControls::control(this, prn::text(name)), this, [this] {
            if (!FLoading)
                ObstetricFormula();
        });
    // The week opens its column of the scale; leaving it out of range is refused.
    QWidget* semana = FormControls::control(this, QStringLiteral("SemanaGestacion"));
    FormControls::onChange(semana, this, [this] { SemanaGestacionPropertiesChange(); });
    if (auto* e = DataEditor::of(semana))
        e->OnValidate = [](QVariant& value, QString& error, bool& refused) {
            bool ok = false;
            const double week = value.toString().trimmed().toDouble(&ok);
            if (!ok || week < 1 || week > 42) {
                error = QStringLiteral("El valor para la semana de gestación no es válido");
                refused = true;
            }
        };
    // The scale's items score their column; the reproductive history needs age and parity.
    for (int column = 1; column <= 3; ++column) {
        for (const char* item : prn::kCondiciones)
            FormControls::onChange(FormControls::control(this, QString::fromLatin1(prn::stem(item, column))), this, [this, column] {
                sumColumn("TotalCA", prn::kCondiciones, int(std::size(prn::kCondiciones)), column);
            });
        for (const char* item : prn::kEmbarazo)
            FormControls::onChange(FormControls::control(this, QString::fromLatin1(prn::stem(item, column))), this, [this, column] {
                sumColumn("TotalEA", prn::kEmbarazo, int(std::size(prn::kEmbarazo)), column, column == 3 ? "EmbPrologadoEA" : nullptr);
            });
    }
    FormControls::onChange(FormControls::control(this, QStringLiteral("EmbPrologadoEA")), this,
                           [this] { sumColumn("TotalEA", prn::kEmbarazo, int(std::size(prn::kEmbarazo)), 3, "EmbPrologadoEA"); });
    for (const char* item : prn::kHistoria)
        FormControls::onChange(FormControls::control(this, prn::text(item)), this, [this] { TotalHistoriaReproductiva(); });
    // The maternal risk's boxes: one per row, then the period's subtotal.
    for (const auto& a : prn::kAnsiedad)
        for (int box = 1; box <= 2; ++box)
            FormControls::onChange(FormControls::control(this, QString::fromLatin1(prn::stem(a.stem, box))), this, [this, a, box] {
                if (FLoading)
                    return;
                if (FormControls::valueText(FormControls::control(this, QString::fromLatin1(prn::stem(a.stem, box)))) == QLatin1String("SI"))
                    FormControls::setValue(FormControls::control(this, QString::fromLatin1(prn::stem(a.stem, 3 - box))), QStringLiteral("NO"));
                RiesgoMaterno(true);
            });
    for (const char* row : prn::kFamilia)
        for (int box = 1; box <= 3; ++box)
            FormControls::onChange(FormControls::control(this, QString::fromLatin1(prn::stem(row, box))), this, [this, row, box] {
                if (FLoading)
                    return;
                if (FormControls::valueText(FormControls::control(this, QString::fromLatin1(prn::stem(row, box)))) == QLatin1String("SI"))
                    for (int other = 1; other <= 3; ++other)
                        if (other != box)
                            FormControls::setValue(FormControls::control(this, QString::fromLatin1(prn::stem(row, other))),
                                                   QStringLiteral("NO"));
                RiesgoMaterno(false);
            });
    // The occupation typed: its name, or the refusal.
    if (auto* ocupacion = DataEditor::of(FormControls::control(this, QStringLiteral("Ocupacion")))) {
        ocupacion->OnValidate = [this](QVariant& value, QString& error, bool& refused) {
            if (DataEditor::insideClosing(this) || !dmLocal)
                return;
            error = PersonalDataLookups::OcupacionPropertiesValidate(personalDataEnv(), value.toString());
            refused = !error.isEmpty();
        };
        markCodeBox(*ocupacion);
    }
}

ClinicalDataModule* TfrmPreventionFormsPreN::createDataModule()
{
    auto* dm = new TdmPreventionForms(this);
    dm->addDataSets({{.name = prn::kFisico, .fields = FindingsGrid::fields()},
                     {.name = prn::kHabito, .fields = FindingsGrid::fields()},
                     {.name = prn::kZung, .fields = ClinicalDataModule::zungFields()},
                     {.name = prn::kLaboratorio},
                     {.name = prn::kHijos, .fields = ClinicalDataModule::productoFields()},
                     {.name = prn::kHijosCtl}});
    dm->requireDataSet(prn::kFisico).OnNewRecord = FindingsGrid::startNormal;
    dm->requireDataSet(prn::kHabito).OnNewRecord = [](TClientDataSet& ds) {
        ds.FieldByName(QStringLiteral("Indicador"))->SetAsString(QStringLiteral("NO"));
    };
    return dm;
}

void TfrmPreventionFormsPreN::readMemberParams(const StringList& AParams)
{
    bool ok = false;
    FTipoConsId = AParams.values(QStringLiteral("TipoConsId")).trimmed().toInt(&ok);
    if (!ok)
        FTipoConsId = 0;
    // The occupation looks up as it is typed, from the end of the opening on.
    FFindCont = new TFindCont(this, dmLocal->svrFind);
    FFindCont->BuscarOcupacion(qobject_cast<LookupComboBox*>(FormControls::control(this, QStringLiteral("Ocupacion"))));
    FPlantillas = new TemplatePicker(this, FFormId);
    for (int i = 0; i < int(std::size(prn::kPlanes)); ++i)
        FPlantillas->addMemo(i + 1, FormControls::control(this, prn::text(prn::kPlanes[i])));
    // The education levels come from the data module's list.
    FormHelpers::fillImageCombo(qobject_cast<ImageComboBox*>(FormControls::control(this, QStringLiteral("NivelEducativo"))),
                                dmLocal->dataset(QStringLiteral("tbNivelEduc")), QStringLiteral("NombreNiv"),
                                QStringLiteral("NivelId"));
}

void TfrmPreventionFormsPreN::beforeOpeningCall()
{
    // Only the rows of the opening get their reference text and list editors.
    FHooks->lab = std::make_unique<LabResultsGrid::Preparing>(FLab->prepareWhileLoading(dataset(prn::kLaboratorio)));
}

void TfrmPreventionFormsPreN::afterOpeningCall()
{
    FHooks->lab.reset();
    FEdadAA = FormHelpers::fieldInt(dataset(QStringLiteral("tbIngreso")), QStringLiteral("EdadAA"));
    TClientDataSet* zung = dataset(prn::kZung);
    zung->SetIndexFieldNames(QStringLiteral("ValorInt"));
    zung->First();
    const struct {
        GridView* grid;
        const QString table;
    } grids[] = {{tvFisico, prn::kFisico},   {tvHabitos, prn::kHabito},        {tvZung, prn::kZung},
                 {tvLaboratorio, prn::kLaboratorio}, {tvControl, QStringLiteral("tbControl")},
                 {tvHijosCtl, prn::kHijosCtl}, {tvHijos, prn::kHijos}};
    for (const auto& g : grids)
        g.grid->DataSource()->SetDataSet(dataset(g.table));
}

void TfrmPreventionFormsPreN::doCreateForm(StringList& AParams)
{
    CareEventForm::doCreateForm(AParams);
    TClientDataSet* zung = dataset(prn::kZung);
    // From now on an answer scores its item and the scale's sum; the load scored nothing.
    zung->BeforePost = [](TClientDataSet& row) {
        TField* resultado = row.FindField(QStringLiteral("Resultado"));
        TField* indicador = row.FindField(QStringLiteral("Indicador"));
        TField* item = row.FindField(QStringLiteral("ValorInt"));
        if (resultado && indicador && item)
            indicador->SetAsInteger(PrenatalScales::zungScore(item->AsInteger(), resultado->IsNull() ? 0 : resultado->AsInteger()));
    };
    zung->AfterPost = [this](TClientDataSet&) { ZungResumen(); };
    // The current product's details follow the products' grid.
    auto* dsHijos = tvHijos->DataSource();
    for (const auto& p : prn::kProducto)
        if (auto* e = DataEditor::of(FormControls::control(this, prn::text(p.control))))
            e->setDataBinding(dsHijos, prn::text(p.field));
    FFindCont->setActive(true);
}

void TfrmPreventionFormsPreN::CrearRegistroNuevo()
{
    CareEventForm::CrearRegistroNuevo();
    // The programme's presets and the patient's data; the visit starts from her last record.
    loadVisitProgramme();
    TClientDataSet* programa = dataset(QStringLiteral("tbPrograma"));
    TClientDataSet* trabajo = dataset(QStringLiteral("tbTrabajo"));
    TClientDataSet* datos = dataset(QStringLiteral("tbDatosForm"));
    ConfigurarDiagnostico(*programa);
    if (trabajo->Active() && !trabajo->IsEmpty())
        ChronicConsultation::setPatientData(this, *trabajo, "Ocupacion");
    if (datos->Active() && datos->FindField(QStringLiteral("NombreVar"))) {
        FLoading = true;
        auto hold = FRules->holdForLoad();
        TFormUtil::cargarDataForm(this, datos);
        FLoading = false;
    }
    const QDateTime hoy = prn::dateOnly(FFechaIni);
    if (FTipoConsId == 1) {
        FormControls::setValue(FormControls::control(this, QStringLiteral("FechaPrimeraVezPreN")), hoy);
        FormControls::setValue(FormControls::control(this, QStringLiteral("ControlNro")), 1);
        FormControls::setValue(FormControls::control(this, QStringLiteral("FPP")), QVariant());
    } else {
        TClientDataSet* hijos = dataset(prn::kHijos);
        TClientDataSet* hijosCtl = dataset(prn::kHijosCtl);
        TClientDataSet* control = dataset(QStringLiteral("tbControl"));
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getControlesCpnXHist"), QStringLiteral("THospitalInf"));
            call->AddParam(QStringLiteral("HistoriaId"), ingresoText(QStringLiteral("HistoriaId")));
            call->AddParam(QStringLiteral("ProgPypId"), ingresoText(QStringLiteral("ProgPyPId")));
            trabajo->Close();
            call->getDataSet(trabajo);
            hijosCtl->Close();
            call->getDataSet(hijosCtl, nullptr, QStringLiteral("ControlH"), false, true);
            control->Close();
            call->getDataSet(control, nullptr, QStringLiteral("control"), false, true);
        }
        // The products carry over to this control.
        if (trabajo->Active()) {
            hijos->EmptyDataSet();
            for (trabajo->First(); !trabajo->Eof(); trabajo->Next())
                AppendRecordCDS(trabajo, hijos);
            hijos->First();
        }
        if (control->Active() && control->FindField(QStringLiteral("controlNro"))) {
            control->SetIndexFieldNames(QStringLiteral("controlNro"));
            if (!control->IsEmpty()) {
                control->Last();
                FormControls::setValue(FormControls::control(this, QStringLiteral("ControlNro")),
                                       control->FieldByName(QStringLiteral("controlNro"))->AsInteger() + 1);
                QWidget* fpp = FormControls::control(this, QStringLiteral("FPP"));
                TField* ultima = control->FindField(QStringLiteral("fpp"));
                if (FormControls::valueText(fpp).isEmpty() && ultima && !ultima->IsNull())
                    FormControls::setValue(fpp, prn::dateOnly(ultima->AsDateTime()));
            }
        }
    }
    FormControls::setValue(FormControls::control(this, QStringLiteral("FechaControl")), hoy);
    TClientDataSet* habitos = dataset(prn::kHabito);
    loadPreviousHabits(*habitos);
    {
        // The patient's latest results in the programme.
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getUltimosLab"), spec().serverClass);
        call->AddParam(QStringLiteral("HistoriaId"), ingresoText(QStringLiteral("HistoriaId")));
        call->AddParam(QStringLiteral("ProgPyPId"), ingresoText(QStringLiteral("ProgPyPId")));
        trabajo->Close();
        call->getDataSet(trabajo);
    }
    if (trabajo->Active() && !trabajo->IsEmpty())
        FLab->mergeSaved(trabajo, LabResultsGrid::Unmatched::Append);
}

void TfrmPreventionFormsPreN::ModificarRegistro()
{
    CareEventForm::ModificarRegistro();
}

void TfrmPreventionFormsPreN::ConsultarRegistro()
{
    CareEventForm::ConsultarRegistro();
    // Products and templates are not changed in a record only shown.
    for (Action* a : {acNuevoProd, acEditarProd, acEliminarProd})
        a->setExecuteHandler({});
    for (auto* boton : findChildren<QToolButton*>())
        if (boton->objectName().startsWith(QLatin1String("btPlantilla")))
            boton->setEnabled(false);
}

void TfrmPreventionFormsPreN::MostrarDatosForm()
{
    FRules->applyStates();
    const bool mujer = ingresoText(QStringLiteral("SexoMF")) == QLatin1String("F");
    for (const char* name : {"Menarquia", "CancerUtero", "CancerOvario", "CancerCervix"}) {
        QWidget* w = FormControls::control(this, prn::text(name));
        w->setEnabled(mujer);
        if (QLabel* label = FormControls::labelOf(w))
            label->setEnabled(mujer);
    }
    showPlainPatientHeader(QStringLiteral("EdadMin"));
    // What the care programme presets stays; a value it leaves empty is the user's to give.
    lockProgrammeValues({{QStringLiteral("FinalidadConsulta"), QStringLiteral("Finalidad")},
                         {QStringLiteral("CausaExtConsulta"), QStringLiteral("CausaExt")},
                         {QStringLiteral("DiagnosticoPpal"), QStringLiteral("Diagnostico")},
                         {QStringLiteral("TipoDiagnostico"), QStringLiteral("TipoDiagId")}},
                        true);
}

void TfrmPreventionFormsPreN::CargarDatosForm()
{
    TClientDataSet* datos = dataset(QStringLiteral("tbDatosForm"));
    TClientDataSet* trabajo = dataset(QStringLiteral("tbTrabajo"));
    TClientDataSet* zung = dataset(prn::kZung);
    TClientDataSet* hijos = dataset(prn::kHijos);
    {
        FLoading = true;
        auto hold = FRules->holdForLoad();
        struct Done {
            bool& loading;
            ~Done() { loading = false; }
        } done{FLoading};
        {
            TTCPClientCall call(*dmLocal->svrCont, spec().loadMethod, spec().serverClass);
            call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
            call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
            datos->SetIndexFieldNames(QString());
            call->getDataSet(datos);
            for (const auto& [result, table] : {std::pair{"Habitos", prn::kHabito}, std::pair{"Fisico", prn::kFisico}}) {
                trabajo->Close();
                call->getDataSet(trabajo, nullptr, prn::text(result), false, true);
                if (trabajo->Active())
                    dmLocal->ActualizarDataTbl(trabajo, dataset(table), QStringLiteral("Codigo"));
            }
            {
                // Stored scores stay as they were saved.
                const ScopedBeforePost keep(*zung, {});
                trabajo->Close();
                call->getDataSet(trabajo, nullptr, QStringLiteral("Zung"), false, true);
                if (trabajo->Active())
                    dmLocal->ActualizarDataTbl(trabajo, zung, QStringLiteral("Codigo"));
            }
            if (datos->Active() && datos->FindField(QStringLiteral("NombreVar"))) {
                datos->SetIndexFieldNames(QStringLiteral("NombreVar"));
                TFormUtil::cargarDataForm(this, datos);
            }
            trabajo->Close();
            call->getDataSet(trabajo, nullptr, QStringLiteral("Laboratorio"), false, true);
            if (trabajo->Active())
                FLab->mergeSaved(trabajo, LabResultsGrid::Unmatched::Append);
            // The products and each control's products are this reply's alone: a reload after an
            // edit whose reply lists none shows and prints none, not the ones read before.
            tvHijos->DataSource()->SetDataSet(nullptr);
            takeReplyRows(call.client(), hijos, nullptr, QStringLiteral("Productos"), false, true);
            tvHijos->DataSource()->SetDataSet(hijos);
        }
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getControlesCpnXIng"), QStringLiteral("THospitalInf"));
            call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
            call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
            TClientDataSet* control = dataset(QStringLiteral("tbControl"));
            // The controls shown stay until the reply is in: a read that fails leaves them.
            call->ExecuteUpdate();
            control->Close();
            call->getDataSet(control, nullptr, QString(), false);
            if (control->Active() && control->FindField(QStringLiteral("controlnro")))
                control->SetIndexFieldNames(QStringLiteral("controlnro"));
            takeReplyRows(call.client(), dataset(prn::kHijosCtl), nullptr, QStringLiteral("ControlH"), false, true);
        }
    }
    zung->First();
    MostrarDatosForm();
    SemanaGestacionPropertiesChange();
}

void TfrmPreventionFormsPreN::SemanaGestacionPropertiesChange()
{
    double semana = 0;
    FormControls::numberValue(FormControls::control(this, QStringLiteral("SemanaGestacion")), semana);
    const int abierta = PrenatalScales::columnOfWeek(int(semana));
    for (int column = 1; column <= 3; ++column) {
        for (const char* item : prn::kCondiciones)
            FormControls::control(this, QString::fromLatin1(prn::stem(item, column)))->setEnabled(column == abierta);
        for (const char* item : prn::kEmbarazo)
            FormControls::control(this, QString::fromLatin1(prn::stem(item, column)))->setEnabled(column == abierta);
    }
    FormControls::control(this, QStringLiteral("EmbPrologadoEA"))->setEnabled(abierta == 3);
}

void TfrmPreventionFormsPreN::sumColumn(const char* total, const char* const* stems, int count, int column, const char* extra)
{
    if (FLoading)
        return;
    // An item without a value leaves the subtotal as it was.
    double sum = 0;
    for (int i = 0; i <= count; ++i) {
        const char* name = i < count ? stems[i] : extra;
        if (!name)
            continue;
        QWidget* w = FormControls::control(this, i < count ? QString::fromLatin1(prn::stem(name, column)) : prn::text(name));
        double v = 0;
        if (!FormControls::numberValue(w, v))
            return;
        sum += v;
    }
    FormControls::setValue(FormControls::control(this, QString::fromLatin1(prn::stem(total, column))), sum);
    ResultadosTotales();
}

void TfrmPreventionFormsPreN::TotalHistoriaReproductiva()
{
    if (FLoading)
        return;
    // Only once the age and the parity are chosen.
    for (const char* name : {"EdadHR", "ParidadHR"})
        if (FormControls::valueText(FormControls::control(this, prn::text(name))).isEmpty())
            return;
    double sum = 0;
    for (const char* item : prn::kHistoria) {
        double v = 0;
        if (!FormControls::numberValue(FormControls::control(this, prn::text(item)), v))
            return;
        sum += v;
    }
    FormControls::setValue(FormControls::control(this, QStringLiteral("TotalHistoriaRep")), sum);
    ResultadosTotales();
}

void TfrmPreventionFormsPreN::RiesgoMaterno(bool anxiety)
{
    double semana = 0;
    if (!FormControls::numberValue(FormControls::control(this, QStringLiteral("SemanaGestacion")), semana) || semana <= 0)
        return;
    const int period = PrenatalScales::periodOfWeek(semana);
    int marked = 0;
    if (anxiety) {
        for (const auto& a : prn::kAnsiedad)
            marked += FormControls::valueText(FormControls::control(this, QString::fromLatin1(prn::stem(a.stem, 2)))) == QLatin1String("SI");
    } else {
        for (const char* row : prn::kFamilia)
            marked += FormControls::valueText(FormControls::control(this, QString::fromLatin1(prn::stem(row, 3)))) == QLatin1String("SI");
    }
    FormControls::setValue(FormControls::control(this, QString::fromLatin1(prn::stem(anxiety ? "RiesgoPS" : "TotalFam", period))),
                           PrenatalScales::markedRowsScore(marked));
    ResultadosTotales();
}

void TfrmPreventionFormsPreN::ResultadosTotales()
{
    double semana = 0;
    if (!FormControls::numberValue(FormControls::control(this, QStringLiteral("SemanaGestacion")), semana) || semana <= 0)
        return;
    const int p = PrenatalScales::periodOfWeek(semana);
    auto number = [this](const QString& name) {
        double v = 0;
        FormControls::numberValue(FormControls::control(this, name), v);
        return v;
    };
    const double total = number(QStringLiteral("TotalHistoriaRep")) + number(QString::fromLatin1(prn::stem("TotalCA", p)))
                         + number(QString::fromLatin1(prn::stem("TotalEA", p))) + number(QString::fromLatin1(prn::stem("RiesgoPS", p)))
                         + number(QString::fromLatin1(prn::stem("TotalFam", p)));
    FormControls::setValue(FormControls::control(this, QString::fromLatin1(prn::stem("TotalPS", p))), total);
    QWidget* riesgo = FormControls::control(this, QString::fromLatin1(prn::stem("Riesgo", p)));
    const QString resultado = PrenatalScales::riskResult(total);
    FormControls::setValue(riesgo, resultado);
    riesgo->setStyleSheet(resultado == QLatin1String("ALTO") ? QStringLiteral("font-weight: bold; color: red;")
                                                             : QStringLiteral("font-weight: bold;"));
}

void TfrmPreventionFormsPreN::ZungResumen()
{
    TClientDataSet* zung = dataset(prn::kZung);
    QLabel* etiqueta = qobject_cast<QLabel*>(FormControls::control(this, QStringLiteral("LbZung")));
    FormControls::setValue(etiqueta, QVariant());
    double sum = 0;
    bool any = false;
    const int keep = zung->RecNo();
    zung->DisableControls();
    for (zung->First(); !zung->Eof(); zung->Next())
        if (TField* f = zung->FindField(QStringLiteral("Indicador")); f && !f->IsNull()) {
            sum += f->AsFloat();
            any = true;
        }
    if (keep > 0)
        zung->SetRecNo(keep);
    zung->EnableControls();
    if (!any)
        return;
    const int indice = PrenatalScales::zungIndex(sum);
    FormControls::setValue(FormControls::control(this, QStringLiteral("SumZung")), sum);
    FormControls::setValue(FormControls::control(this, QStringLiteral("IndiceEAA")), indice);
    FormControls::setValue(etiqueta, PrenatalScales::zungClass(indice));
}

void TfrmPreventionFormsPreN::ObstetricFormula()
{
    auto count = [this](const char* name) -> std::optional<int> {
        double v = 0;
        if (!FormControls::numberValue(FormControls::control(this, prn::text(name)), v))
            return std::nullopt;
        return int(v);
    };
    if (const auto f = PrenatalScales::obstetricFormula(count("PartosNormales"), count("Cesareas"), count("Abortos"),
                                                        count("Ectopicos"), count("Mortinatos"), count("PartosMuertos"))) {
        FormControls::setValue(FormControls::control(this, QStringLiteral("Gestaciones")), f->gestaciones);
        FormControls::setValue(FormControls::control(this, QStringLiteral("PartosVivos")), f->vivos);
    }
}

void TfrmPreventionFormsPreN::ValidarDatosEntrada()
{
    // A cell still being typed (a finding's note, a result, a Zung answer) goes into its
    // row first: the checks, the scores and the save see it, and it is never dropped.
    for (GridView* g : {tvFisico, tvHabitos, tvZung, tvLaboratorio, tvControl, tvHijosCtl, tvHijos})
        if (g && !g->postEditor())
            Abort();
    // A week refused when it was typed is checked again: the record is never saved with a
    // week out of range (the occupation, a code box, is looked up again with the form's
    // other code boxes).
    if (DataEditor* semana = DataEditor::of(FormControls::control(this, QStringLiteral("SemanaGestacion"))))
        recheckCodeBox(*semana);
    CareEventForm::ValidarDatosEntrada();
}

void TfrmPreventionFormsPreN::saveCheckConditions(SaveChecks& AChecks)
{
    auto date = [this](const char* name) {
        DataEditor* e = DataEditor::of(FormControls::control(this, prn::text(name)));
        const QVariant v = e ? e->editValue() : QVariant();
        return v.isValid() ? prn::dateOnly(v.toDateTime()) : QDateTime();
    };
    auto number = [this](const char* name) {
        double v = 0;
        FormControls::numberValue(FormControls::control(this, prn::text(name)), v);
        return v;
    };
    auto ingresoDate = [this](const char* name) {
        TField* f = prn::fieldOf(dataset(QStringLiteral("tbIngreso")), name);
        return f && !f->IsNull() ? prn::dateOnly(f->AsDateTime()) : QDateTime();
    };
    AChecks.when("quince", FEdadAA >= 15)
        .rule("semanaAnterior",
              [this, number] {
                  TClientDataSet* control = dataset(QStringLiteral("tbControl"));
                  TField* semana = prn::fieldOf(control, "semanagestacion");
                  if (FOperation != rcAdd || !semana || control->IsEmpty())
                      return false;
                  control->Last();
                  return number("SemanaGestacion") < semana->AsFloat();
              })
        .rule("fupMes",
              [this, date] {
                  const QDateTime fup = date("FUP");
                  return fup.isValid() && fup > prn::dateOnly(FFechaIni).addDays(-30);
              })
        .rule("fupFum",
              [date] {
                  const QDateTime fum = date("FUM");
                  const QDateTime fup = date("FUP");
                  return fum.isValid() && fup.isValid() && fum <= fup;
              })
        .rule("fumControl",
              [date] {
                  const QDateTime fum = date("FUM");
                  const QDateTime control = date("FechaControl");
                  return fum.isValid() && (!control.isValid() || control < fum);
              })
        .rule("fpp",
              [date] {
                  const QDateTime fpp = date("FPP");
                  const QDateTime control = date("FechaControl");
                  return !fpp.isValid() || (control.isValid() && fpp < control);
              })
        .rule("lactanciaNacimiento",
              [date, ingresoDate] {
                  const QDateTime consejeria = date("ConsejeriaLactancia");
                  const QDateTime nacimiento = ingresoDate("FechaNac");
                  return consejeria.isValid() && nacimiento.isValid() && consejeria < nacimiento;
              })
        .rule("lactanciaActual",
              [date, ingresoDate] {
                  const QDateTime consejeria = date("ConsejeriaLactancia");
                  const QDateTime entrada = ingresoDate("FechaEnt");
                  return consejeria.isValid() && entrada.isValid() && consejeria > entrada;
              })
        .rule("cantidades",
              [number] {
                  // A negative count makes no room for the others.
                  auto cantidad = [number](const char* name) { return std::max(0.0, number(name)); };
                  return cantidad("CantidadEmbProl") + cantidad("CantidadPartPrem") + cantidad("CantidadPartTermino")
                         > number("PartosNormales") + number("Cesareas");
              })
        .ruleText("productos", [this] { return ValidarProductos(); });
}

QString TfrmPreventionFormsPreN::ValidarProductos()
{
    double semana = 0;
    FormControls::numberValue(FormControls::control(this, QStringLiteral("SemanaGestacion")), semana);
    return PrenatalChecks::productsGap(this, *dataset(prn::kHijos), semana);
}

void TfrmPreventionFormsPreN::acNuevoProdExecute(int ATag)
{
    TClientDataSet* hijos = dataset(prn::kHijos);
    StringList params;
    params.addObject(QStringLiteral("Ingreso"), dataset(QStringLiteral("tbIngreso")));
    params.addObject(QStringLiteral("Producto"), hijos);
    params.add(QStringLiteral("Operacion=") + QString::number(ATag));
    // The editor is modal: what it hands back goes to the row its action started from.
    FormHelpers::showModalForm(*this, QStringLiteral("PREVENTIONFORMS.BPL"), QStringLiteral("TfrmPreventionFormsPrEdit"), params,
                               [hijos](StringList& results) { UpdateRecordEdit(hijos, results, QStringLiteral("Producto")); });
}

void TfrmPreventionFormsPreN::acGraficaExecute()
{
    StringList params{QStringLiteral("HistoriaId=") + ingresoText(QStringLiteral("HistoriaId")),
                      QStringLiteral("IngresoId=") + QString::number(FIngresoId),
                      QStringLiteral("NovedadId=") + QString::number(FNovedadId)};
    OpenNewForm(QStringLiteral("PREVENTIONFORMS.BPL"), QStringLiteral("TfrmPreventionFormsPreNGrfs"), &params, {});
}
