#include "health/clinicalhistoryforms/ClinicalHistoryPrenatalPages.h"

#include "health/formengine/HistoryRows.h"
#include "platform/rtl/Exceptions.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace PrenatalPages {

const char* const kPosiciones =
    "Occipito púbica=OP|Occipito sacra=OS|Occipito posterior derecha=OPD|Occipito transversa derecha=OTD|"
    "Occipito anterior derecha=OAD|Occipito posterior izquierda=OPI|Occipito transversa izquierda=OTI|"
    "Occipito anterior izquierda=OAI";

namespace {

using K = LayoutKind;
using Op = LayoutOp;

const char* const kSiNoS = "SI=S|NO=N";
const char* const kSiNoSI = "SI=SI|NO=NO";
const char* const kSiNoCap = "Si=SI|No=NO";
const char* const kBuenaMala = "Buena=B|Regular=R|Mala=M";
const char* const kParcialTotal = "Parcial=P|Total=T";
const char* const kSuministro =
    "1. Si se Suministra=1|16. No se suministra por una tradición =16|17. No se suministra por una condición de salud=17|"
    "18. No se suministra por negación de la usuaria=18|20. No se suministra por otras razones=20|"
    "21. Riesgo no evaluado=21";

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
    {K::Number, "PesoPregestacional", "Peso Pregestacional :", nullptr, 3, 60, "0"},
    {K::Number, "Primeragest", "Primera gestación :", nullptr, 3, 60, "0"},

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
    {K::Label, "lbValoracionPsicosocial", nullptr, nullptr, 0, 0,
     "VALORACIÓN RIESGO PSICOSOCIAL (CLASIFICACION DE RIESGO OBSTETRICO)"},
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
    {K::Label, "lbSoporteFamiliar", nullptr, nullptr, 0, 0,
     "SOPORTE FAMILIAR: Satisfecha por la forma como usted comparte con su familia o compañero:"},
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
    // Kept with the record like the other periods' results (the earliest record, saved
    // by the same call, always sent it).
    {K::Label, "Riesgo3", nullptr, nullptr, 1},

};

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
};

// After the consultation's coded diagnoses (HistoryRows::consultationDiagnoses()).
const LayoutRow kPaginasFinalesCierre[] = {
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
// --- The second generation: what its pages change over the third's ---

// A change of one row: the fields it gives replace the row's.
#define CHANGE(target, ...) {Op::Change, target, {.kind = K::Text, .name = target, __VA_ARGS__}}

const LayoutChange kHistoria2[] = {
    // 1. Datos Básicos: no city, neighbourhood or current illness; the delivery date is "FPP".
    {Op::Remove, "Ciudad"},
    {Op::Remove, "lbNombreCiudad"},
    {Op::Remove, "Barrio"},
    {Op::Remove, "EnfermedadActual"},
    {Op::Remove, "fpp"},
    {Op::Insert, "FUP", {K::Date, "FPP", "FPP * :", nullptr, 3}},
    CHANGE("IVE", .tag = 1),
    CHANGE("FumConfiable", .items = kSiNoCap),
    CHANGE("GrupoSanguineo", .caption = "Grupo Sanguíneo * :"),
    // 2. Antecedentes Familiares
    {Op::Insert, "Malformacion", {K::CheckNull, "Neoplasia", "Neoplasias", nullptr, 3}},
    {Op::Remove, "NingunaAntcFam"},
    {Op::Remove, "FEnfermedadCard"},
    {Op::Remove, "FEnfermedadAuto"},
    {Op::Remove, "FEnfermedadInfcc"},
    CHANGE("FHTACronico", .caption = "HTA Crónico"),
    CHANGE("FPreclamsia", .caption = "Preclamsia"),
    CHANGE("FEclamsia", .caption = "Eclamsia"),
    // 3. Antecedentes y Hábitos Personales: no vaccine dates, DPT and influenza doses,
    // disability or physical activity.
    {Op::Insert, "Asma", {K::Check, "Neoplasiaap", "Neoplasias", nullptr, 3}},
    {Op::Remove, "NingunoPersn"},
    {Op::Remove, "ActFisica"},
    {Op::Remove, "VacunaDPT"},
    {Op::Remove, "VacunaInfluenza"},
    {Op::Remove, "FechaVFiebreAm"},
    {Op::Remove, "FechaVDPT"},
    {Op::Remove, "FechaVVPH"},
    {Op::Remove, "FechaVTD"},
    {Op::Remove, "FechaVInfluenza"},
    {Op::Remove, "gbDiscapacidad"},
    CHANGE("PPreclamsia", .caption = "Preclamsia"),
    CHANGE("CancerColor", .caption = "Colo Rectal"),
    CHANGE("VacunaFiebreAm", .caption = "Dosis Fiebre Amarilla :"),
    // 4. Antecedentes Ginecológicos / Obstetricos: no "Ninguno" method; the interpregnancy
    // period is not stored (its unit is).
    CHANGE("MetodoPlanUsado", .items = "Anticonceptivo Oral (ACO)=ACO|Dispositivo Intrauterino (DIU)=DIU|Inyectable Mensual=IYM|"
               "Inyectable Trimestral=IYT|Preservativo=PRE|Implante Subdérmico=SUB|Esterilización Quirúrjica=EST|"
               "Natural=NAT|Medicamento=MED"),
    {Op::Remove, "PerIntergenesico"},
    {Op::Insert, "PartosMuertos", {K::Number, "PerIntergenesico", "Período Intergénesico :", nullptr, 0, 60}},
    // 5. Relaciones Interpersonales: the abuse questions and the route they lead to; no
    // personal history group.
    {Op::Insert, "ParentescoMaltratador",
     {K::Choice, "MaltratoP1",
      "¿DURANTE EL ÚLTIMO AÑO, ha sido humillada, menospreciada, o insultada amenazada por su pareja? ", kSiNoCap, 1,
      0, nullptr, 2}},
    {Op::Insert, "ParentescoMaltratador",
     {K::Choice, "MaltratoP2",
      "¿DURANTE EL ÚLTIMO AÑO, fue golpeada, bofeteada, pateada, o lastimada físicamente de otra manera?", kSiNoCap, 1,
      0, nullptr, 2}},
    {Op::Insert, "ParentescoMaltratador",
     {K::Choice, "MaltratoP3",
      "¿DESDE QUE ESTÁ EN GESTACIÓN, ha sido golpeada, bofeteada, pateada, o lastimada físicamente de alguna manera?",
      kSiNoCap, 1, 0, nullptr, 2}},
    {Op::Insert, "ParentescoMaltratador",
     {K::Choice, "MaltratoP4", "¿DURANTE EL ÚLTIMO AÑO, fue forzada a tener relaciones sexuales?", kSiNoCap, 1, 0,
      nullptr, 2}},
    {Op::Insert, "ParentescoMaltratador",
     {K::Text, "RutaEspeMaltrato", "Derivar a ruta especifica? :", nullptr, 1, 0, nullptr, 0, true}},
    {Op::Remove, "gbHistoriaPersonal"},
    CHANGE("ObservacionRelaciones", .caption = "Comentarios médicos :"),
    // 6. Exámen Físico: no mean arterial pressure, no summary of the last control.
    {Op::Remove, "Pam"},
    {Op::Remove, "PnResumen"},
    CHANGE("AlturaUterina", .tag = 1),
    // 7. Valoración Nutricional: only the body-mass index for the gestational age and
    // the anthropometric class.
    {Op::Remove, "gbAlturaUterina"},
    {Op::Remove, "gbIncrementoPeso"},
    {Op::Remove, "gbPresionDiastolica"},
    CHANGE("PrmIMCGE", .tag = 6),
};

// 8. Escala BioPsicosocial: the family support asked first; its boxes, scores and
// descriptions in one group the answer enables; no "Valorado" boxes.
#define SOPORTE(name, caption) {Op::Insert, "Riesgo3", {K::Check, name, caption, nullptr, 1}}
const LayoutChange kBiopsicosocial2[] = {
    {Op::Remove, "ValoradoHistRep"},
    {Op::Remove, "ValoradoCondAsc"},
    {Op::Remove, "ValoradoEmbAct"},
    {Op::Remove, "Label139"},
    // The family support is one question of its own here.
    {Op::Remove, "lbSoporteFamiliar"},
    CHANGE("TotalPS3", .caption = "Semana 33 - 42 :"),
    CHANGE("AcidoEA1", .caption = "Acido :"),
    CHANGE("RiesgoPS11", .caption = "TENSIÓN EMOCIONAL: Llanto facil, Tensión muscular, Sobresalto, Temblor, No poder quedarse quieto, "
                 "Incapaz de relajarse. AUSENTE"),
    CHANGE("RiesgoPS21", .caption = "HUMOR DEPRESIVO: Insomnio, Falta de interés, No disfruta de pasatiempos, Depresión, Variaciones del "
                 "humor durante el día. AUSENTE"),
    CHANGE("RiesgoPS31", .caption = "SÍNTOMAS NEUROVEGETATIVOS: Transpiración excesiva, Boca seca, Cefalea de tensión. AUSENTE"),
    {Op::Remove, "FamiliarTiempo11"}, {Op::Remove, "FamiliarTiempo12"}, {Op::Remove, "FamiliarTiempo13"},
    {Op::Remove, "FamiliarEspacio11"}, {Op::Remove, "FamiliarEspacio12"}, {Op::Remove, "FamiliarEspacio13"},
    {Op::Remove, "FamiliarDinero11"}, {Op::Remove, "FamiliarDinero12"}, {Op::Remove, "FamiliarDinero13"},
    {Op::Remove, "TotalFam1"}, {Op::Remove, "TotalFam2"}, {Op::Remove, "TotalFam3"},
    {Op::Insert, "Riesgo3",
     {K::Choice, "SoporteFmPe",
      "¿Esta usted satisfecha con el apoyo y la ayuda que recibe de su familia durante este embarazo?", kSiNoCap, 1, 0,
      nullptr, 2}},
    {Op::Insert, "Riesgo3", {K::Group, "gbTenEmo", nullptr}},
    SOPORTE("FamiliarTiempo11", "El Tiempo : CASI SIEMPRE"), SOPORTE("FamiliarTiempo12", "A VECES"),
    SOPORTE("FamiliarTiempo13", "NUNCA"),
    {Op::Insert, "Riesgo3", {K::Memo, "SoporteFmDTiempo", "Descripción :", nullptr, 1}},
    SOPORTE("FamiliarEspacio11", "El Espacio : CASI SIEMPRE"), SOPORTE("FamiliarEspacio12", "A VECES"),
    SOPORTE("FamiliarEspacio13", "NUNCA"),
    {Op::Insert, "Riesgo3", {K::Memo, "SoporteFmDEspacio", "Descripción :", nullptr, 1}},
    SOPORTE("FamiliarDinero11", "El Dinero : CASI SIEMPRE"), SOPORTE("FamiliarDinero12", "A VECES"),
    SOPORTE("FamiliarDinero13", "NUNCA"),
    {Op::Insert, "Riesgo3", {K::Memo, "SoporteFmDDinero", "Descripción :", nullptr, 1}},
    {Op::Insert, "Riesgo3", {K::Number, "TotalFam1", "Soporte familiar :", nullptr, 1, 60, nullptr, 0, true}},
    {Op::Insert, "Riesgo3", {K::Number, "TotalFam2", "Soporte familiar :", nullptr, 1, 60, nullptr, 0, true}},
    {Op::Insert, "Riesgo3", {K::Number, "TotalFam3", "Soporte familiar :", nullptr, 1, 60, nullptr, 0, true}},
};
#undef SOPORTE

// 10. Riesgo E.V.T: the preterm delivery and the short stay are plain data controls.
const LayoutChange kZung2[] = {
    CHANGE("PartoPre", .tag = 1),
    CHANGE("GestHosp", .tag = 1),
};

// 11. Datos de la Consulta: the controls keep the third generation's stored names in
// their own spelling; five more supplies.
#define SUMINISTRO(name, caption) {Op::Insert, "acidofolico", {K::List, name, caption, kSuministro, 1}}
const LayoutChange kConsulta2[] = {
    {Op::Remove, "fechacontrol"},
    {Op::Insert, "gbDatosControl", {K::Date, "FechaControl", "Fecha del Control :", nullptr, 1}},
    {Op::Remove, "sulfatoferroso"},
    {Op::Remove, "carbonatocalcio"},
    SUMINISTRO("Sulfatoferroso", "Sulfato ferroso :"),
    SUMINISTRO("Carbonatocalcio", "Carbonato Calcio :"),
    SUMINISTRO("toxoidetetanico", "Toxoide tetánico diftérico del adulto (Td) :"),
    SUMINISTRO("Tetanos", "Tétanos, difteria y Tos ferina acelular (Tdap) :"),
    SUMINISTRO("influenzaestacional", "Influenza estacional :"),
    SUMINISTRO("desparasitacionAntihelmintica", "Desparasitación antihelmíntica :"),
    SUMINISTRO("Preservativo", "Preservativo :"),
    {Op::Remove, "consejerialactancia"},
    {Op::Insert, "gbLactancia",
     {K::Date, "ConsejeriaLactancia", "Fecha de  consejería en lactancia materna:", nullptr, 1}},
};
#undef SUMINISTRO

// 12 to 15: the professional's concept instead of the ultrasound; no nutrition
// education; no risk, anaemia or haemoglobin in the diagnosis.
const LayoutChange kFinales2[] = {
    {Op::Remove, "Ecografia"},
    CHANGE("ResultadoExamen", .caption = "Resultado :"),
    {Op::Insert, "ResultadoExamen", {K::Memo, "ConceptoMedico", "Concepto Profesional :", nullptr, 1}},
    {Op::Remove, "EducNutric"},
    {Op::Remove, "RiesgERC"},
    {Op::Remove, "RiesgEI"},
    {Op::Remove, "RiesgPrec"},
    {Op::Remove, "AnemiaDetect"},
    {Op::Remove, "Hemoglobina"},
    {Op::Remove, "NivelHemo"},
    {Op::Remove, "RiesgDG"},
};

#undef CHANGE

RecordLayout layout(std::span<const LayoutRow> ARows, Generation AGeneration, std::span<const LayoutChange> ASecond)
{
    return AGeneration == Generation::Second ? RecordLayout(ARows, ASecond) : RecordLayout(ARows);
}

// --- The first generation: its ten pages take the later generations' rows by name ---

// A row of the first generation: a later row by name (the second generation's where the
// two differ) with the fields of `row` that are set replacing its own; a run of later
// rows from `name` to `last`, with or without the groups between them; or a row of its
// own.
struct FirstRow {
    enum What : unsigned char { Take, Run, RunControls, Own } what;
    const char* name = nullptr;
    const char* last = nullptr;
    LayoutRow row = {};
    bool enabled = false;   // a row the later generations start disabled, enabled here
};

#define TAKE(target, ...) {FirstRow::Take, target, nullptr, {.kind = K::Text, .name = target, __VA_ARGS__}}
#define TAKE_ENABLED(target, ...) \
    {FirstRow::Take, target, nullptr, {.kind = K::Text, .name = target, __VA_ARGS__}, true}
#define RUN(from, to) {FirstRow::Run, from, to}
#define RUN_CONTROLS(from, to) {FirstRow::RunControls, from, to}
#define OWN(...) {FirstRow::Own, nullptr, nullptr, {__VA_ARGS__}}

// Rows of the later generations that the first one's runs leave out.
const char* const kFueraPrimera[] = {"Malformacion", "CancerProstataFam", "DiagnosticoMedico"};

// Pages 1 to 4.
const FirstRow kHistoria1[] = {
    OWN(K::Page, "tsBasicos", "1.Datos Básicos"),
    TAKE("FechaPrimeraVezPreN"),
    TAKE("ControlNro"),
    TAKE("gbPersonal"),
    TAKE("Ocupacion"),
    TAKE("NombreOcupacion"),
    TAKE("NivelEducativo"),
    TAKE("PertenenciaEtnica"),
    TAKE("EstadoCivil"),
    TAKE("NivelSocioeconomico"),
    OWN(K::List, "edProcedencia", "Procedencia * :", "Urbano=U|Rural=R", 3),
    OWN(K::UpperText, "Direccion", "Dirección * :", nullptr, 3),
    OWN(K::UpperText, "edTelefono", "Telefono * :", nullptr, 3),
    TAKE("gbConsulta"),
    TAKE("MotivoConsulta"),
    TAKE("EmbDeseado"),
    TAKE("EmbPlaneado"),
    TAKE("FUM"),
    TAKE("FUP"),
    TAKE("FPP"),
    TAKE("SemanaGestacion", .tag = 3),

    OWN(K::Page, "tsAntecedenteFam", "2. Antecedentes"),
    OWN(K::Group, "Familiares", " Antecedentes Médicos Familiares "),
    RUN_CONTROLS("ConvulsionesFam", "CancerColonFam"),
    TAKE("OtrosAntecedentesFam"),
    OWN(K::Group, "AntPersonales", "Antecedentes Personales"),
    TAKE("PTuberculosis"),
    TAKE("PExpoToxico"),
    TAKE("OtrosAntecedentesPer"),
    TAKE("VacunaFiebreAm"),
    TAKE("VacunaTD"),
    TAKE("VacunaVPH"),
    TAKE("Complicaciones"),
    OWN(K::Group, "Antmalfor", "Antecedentes Personales Riesgo Malformaciones Congenitas "),
    TAKE("Fenilcetonuria"),
    TAKE("Trombofilia"),
    TAKE("Obesidad"),
    TAKE("Anemia"),
    TAKE("Asma"),
    TAKE("PEnfRenal"),
    TAKE("Hemofilia"),
    TAKE("EnfMental"),
    TAKE("PFactorRH"),
    TAKE("Hipotiroidismo"),
    TAKE("PInfertilidad"),
    TAKE("Neoplasiaap"),
    OWN(K::Check, "PLupus", "Lupus", nullptr, 3),
    OWN(K::Check, "PEpilepsias", "Epilepsias", nullptr, 3),
    OWN(K::Group, "AntDiscapacidad", "Discapacidad"),
    OWN(K::Check, "DisCognitiva", "Cognitiva", nullptr, 3),
    OWN(K::Check, "DisSensorial", "Sensorial", nullptr, 3),
    OWN(K::Check, "DisFisica", "Física", nullptr, 3),
    OWN(K::Check, "DisNinguna", "Ninguna", nullptr, 3),

    OWN(K::Page, "tsGinecologico", "3. Antecedentes Ginecológicos / Obstetricos"),
    TAKE("gbGinecologicos"),
    TAKE("Menarquia"),
    TAKE("CicloM"),
    TAKE("PatronCiclos"),
    OWN(K::Choice, "InfecVaginal", "Infecciones Vaginales:", kSiNoSI, 3, 0, nullptr, 2),
    TAKE("TratamInfert", .items = kSiNoSI),
    // Asked whatever the patient answers on family planning: there is no such question.
    TAKE_ENABLED("MetodoPlanUsado"),
    TAKE_ENABLED("TiempoUsoPlan"),
    TAKE("AntecedentesETS", .items = kSiNoSI),
    TAKE("CuandoETS"),
    TAKE("AntecedenteETS"),
    TAKE("SumAcidoFolico"),
    OWN(K::Group, "AntGineco", "Antecedentes Obstetricos"),
    RUN_CONTROLS("Gestaciones", "CausaCesarea"),
    TAKE("PesoPregestacional"),
    TAKE("Primeragest"),
    OWN(K::Memo, "CausaMuertePerin", "Causa Muerte :", nullptr, 3, 0, nullptr, 0, true),

    OWN(K::Page, "tsExamen", "4. Exámen Físico"),
    TAKE("gbSignos"),
    TAKE("Peso"),
    TAKE("Talla"),
    TAKE("IMC"),
    TAKE("PesoTalla"),
    TAKE("Temperatura"),
    TAKE("FrecuenciaCard"),
    TAKE("FrecuenciaResp"),
    TAKE("PresionArtS"),
    TAKE("PresionArtD"),
    TAKE("AlturaUterina"),
    OWN(K::Group, "gbHallazgos", nullptr),
    TAKE("Varices"),
    TAKE("Edemas"),
    TAKE("Mamas"),
    TAKE("CuelloUterino"),
    OWN(K::Memo, "AnalisisCurvas", "Analisis Curvas de incremento de peso, altura uterina y Presion Arterial :", nullptr,
        1),
    OWN(K::Group, "SignosAlarma", "Signos de Alarma"),
    TAKE("Sangrado", .items = kSiNoSI),
    TAKE("Leucorrea", .items = kSiNoSI),
    TAKE("Epigastralgia", .items = kSiNoSI),
    TAKE("Dolorpelvico", .items = kSiNoSI),
    TAKE("Disuria", .items = kSiNoSI),
    TAKE("Fostenos", .items = kSiNoSI),
    TAKE("Vertigo", .items = kSiNoSI),
    TAKE("PerdidaLiquido", .items = kSiNoSI),
    TAKE("SintomasUriControl", .items = kSiNoSI),
    TAKE("MovFetal", .items = kSiNoSI),
    TAKE("Cefalea", .items = kSiNoSI),
    TAKE("Fiebre", .items = kSiNoSI),
    TAKE("Zumbidos", .items = kSiNoSI),
};

// Page 5's own pages: the product's grid goes on "Valoración Obstetrica", the earlier
// controls' on "Resumen Control".
const FirstRow kConsulta1[] = {
    OWN(K::Page, "tsConsulta", "Datos del Control"),
    // The control's date is stored with the record and never shown.
    OWN(K::Group, "gbDatosControl", nullptr),
    TAKE("FechaControl"),
    TAKE("gbLactancia"),
    TAKE("ConsejeriaLactancia"),
    OWN(K::Page, "tsProducto", "Valoración Obstetrica"),
    TAKE("gbDatosProducto"),
    TAKE("fcFetal", .tag = 3),
    TAKE("Monitereofetal", .tag = 3),
    TAKE("PresentacionF", .tag = 3),
    TAKE("Situacion", .tag = 3),
    TAKE("Posicion", .tag = 3),
    TAKE("SexoRN", .tag = 3),
    TAKE("MovimientoF", .tag = 3),
    TAKE("Observacion", .tag = 3),
    OWN(K::Page, "tsPlanM", "Educación, Notas Médicas"),
    TAKE("gbEducacion"),
    TAKE("Educacion"),
    TAKE("tsResumenCtl"),
};

// Page 6: the third generation's scale without its "Valorado" boxes, with the current
// abuse questions.
const FirstRow kBiopsicosocial1[] = {
    TAKE("tsEscalaBiopsicosocial", .caption = "6. Escala BioPsicosocial"),
    RUN("gbHistoriaRep", "TotalHistoriaRep"),
    RUN("gbCondicionesAsoc", "TotalCA3"),
    RUN("gbEmbarazoActual", "TotalEA3"),
    RUN("gbRiesgoMaterno", "TotalPS2"),
    TAKE("TotalPS3", .caption = "Semana 33 - 42 :"),
    TAKE("Riesgo1"),
    TAKE("Riesgo2"),
    TAKE("Riesgo3", .tag = 1),
    TAKE("gbMaltratoActual", .caption = "Signos de Alarma"),
    TAKE("VictimaMatrato", .tag = 1),
    TAKE("DeseaAyudaMaltrato", .items = kSiNoCap, .tag = 1),
    TAKE("RiesgoMaltratador", .items = kSiNoCap, .tag = 1),
    TAKE("ViolenciaSexual", .tag = 1),
};

// Pages 7 to 9: the Zung items' grid goes below the sums, the laboratory grid at the
// top of the diagnostic aids.
const FirstRow kZung1[] = {
    TAKE("tsZung", .caption = "7. Escala de Zung"),
    RUN("gbZung", "LbZung"),
    OWN(K::Page, "tsLaboratorio", "8. Ayudas diagnósticas"),
    OWN(K::Group, "gbAyudasDx", nullptr),
    OWN(K::Memo, "ConceptoMedico", "Interpretacion Ayudas dx. :", nullptr, 1),
    OWN(K::Memo, "Ecografias", "Ecografía", nullptr, 1),
    OWN(K::Page, "tsEvt", "9. Riesgo E.V.T"),
    RUN("gbRiesgoMuyAlto", "ValoracionEvt"),
};

// Page 10.
const FirstRow kFinales1[] = {
    TAKE("tsDiagnostico", .caption = "10. Diagnóstico "),
    RUN("gbDiagnostico", "FinalidadConsulta"),
    TAKE("htagestacion", .tag = 1),
};

// The first generation's table: its rows looked up in the later generations' tables,
// in the order given (the first table holding a name gives its row).
RecordLayout firstLayout(std::span<const FirstRow> ARows, std::initializer_list<Generation> AFuentes)
{
    std::vector<std::vector<LayoutRow>> fuentes;
    for (Generation g : AFuentes)
        for (RecordLayout (*parte)(Generation) :
             {historyPages, biopsychosocialPage, zungAndRiskPages, controlPages, closingPages})
            fuentes.push_back(parte(g).rows());
    auto faltante = [](const char* AName) {
        return AppError(QStringLiteral("La fila \"%1\" no está en las páginas del control prenatal").arg(QString::fromUtf8(AName)));
    };
    auto buscar = [&](const char* AName) -> std::pair<const std::vector<LayoutRow>*, std::size_t> {
        for (const auto& f : fuentes)
            for (std::size_t i = 0; i < f.size(); ++i)
                if (qstrcmp(f[i].name, AName) == 0)
                    return {&f, i};
        throw faltante(AName);
    };
    auto fuera = [](const char* AName) {
        return std::any_of(std::begin(kFueraPrimera), std::end(kFueraPrimera),
                           [AName](const char* n) { return qstrcmp(n, AName) == 0; });
    };
    std::vector<LayoutRow> filas;
    for (const FirstRow& r : ARows) {
        switch (r.what) {
        case FirstRow::Own:
            filas.push_back(r.row);
            break;
        case FirstRow::Take: {
            const auto [fuente, i] = buscar(r.name);
            LayoutRow fila = (*fuente)[i];
            const LayoutRow& o = r.row;
            if (o.caption)
                fila.caption = o.caption;
            if (o.items)
                fila.items = o.items;
            if (o.tag)
                fila.tag = o.tag;
            if (o.width)
                fila.width = o.width;
            if (o.initial)
                fila.initial = o.initial;
            if (o.columns)
                fila.columns = o.columns;
            if (o.hint)
                fila.hint = o.hint;
            fila.disabled = !r.enabled && (fila.disabled || o.disabled);
            filas.push_back(fila);
            break;
        }
        case FirstRow::Run:
        case FirstRow::RunControls: {
            // A run stays inside the table that holds its first row.
            const auto [fuente, desde] = buscar(r.name);
            std::size_t hasta = desde;
            while (hasta < fuente->size() && qstrcmp((*fuente)[hasta].name, r.last) != 0)
                ++hasta;
            if (hasta == fuente->size())
                throw faltante(r.last);
            for (std::size_t i = desde; i <= hasta; ++i) {
                const LayoutRow& fila = (*fuente)[i];
                const bool contenedor = fila.kind == K::Page || fila.kind == K::Group;
                if (fuera(fila.name) || (contenedor && r.what == FirstRow::RunControls))
                    continue;
                filas.push_back(fila);
            }
            break;
        }
        }
    }
    return RecordLayout(filas);
}

#undef TAKE
#undef TAKE_ENABLED
#undef RUN
#undef RUN_CONTROLS
#undef OWN

} // namespace

RecordLayout historyPages(Generation AGeneration)
{
    if (AGeneration == Generation::First)
        return firstLayout(kHistoria1, {Generation::Second, Generation::Third});
    return layout(joinRows({kPaginasPre3, HistoryRows::familyCancerGroup(), HistoryRows::otherFamilyHistory(),
                            kPaginasHabitosPre3}),
                  AGeneration, kHistoria2);
}

RecordLayout biopsychosocialPage(Generation AGeneration)
{
    if (AGeneration == Generation::First)
        return firstLayout(kBiopsicosocial1, {Generation::Third});
    return layout(kPaginaBiopsicosocial, AGeneration, kBiopsicosocial2);
}

RecordLayout zungAndRiskPages(Generation AGeneration)
{
    if (AGeneration == Generation::First)
        return firstLayout(kZung1, {Generation::Third});
    return layout(kPaginaZung, AGeneration, kZung2);
}

RecordLayout controlPages(Generation AGeneration)
{
    if (AGeneration == Generation::First)
        return firstLayout(kConsulta1, {Generation::Second, Generation::Third});
    return layout(kPaginasConsulta, AGeneration, kConsulta2);
}

RecordLayout closingPages(Generation AGeneration)
{
    if (AGeneration == Generation::First)
        return firstLayout(kFinales1, {Generation::Third});
    return layout(joinRows({kPaginasFinales, HistoryRows::consultationDiagnoses(), kPaginasFinalesCierre}), AGeneration,
                  kFinales2);
}

} // namespace PrenatalPages
