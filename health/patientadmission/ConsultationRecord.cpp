#include "health/patientadmission/ConsultationRecord.h"

#include "health/formengine/AnswerRules.h"
#include "health/formengine/ConsultationForm.h"
#include "health/formengine/HistoryRows.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/SaveChecks.h"
#include "health/formengine/grids/FindingsGrid.h"

namespace ConsultationRecord {

namespace {

using K = LayoutKind;

const char* const kSiNo = "Si=SI|No=NO";
const char* const kDiscapacidad = "Parcial=P|Total=T|Ninguna=N";

const LayoutRow kLayout[] = {
    // 1. The consultation.
    {K::Page, "tsBasicos", " Datos Consulta "},
    {K::Group, "gbConsulta", nullptr},
    {K::Memo, "EstadoConciencia", "Estado de Conciencia * :", nullptr, 2},
    {K::Memo, "MotivoConsulta", "Motivo de la Consulta * :", nullptr, 2},
    {K::Memo, "EnfermedadActual", "Enfermedad Actual :", nullptr, 2},
    {K::List, "CausaExtConsulta", "Causa Externa Consulta * :", nullptr, 2},
    {K::List, "FinalidadConsulta", "Finalidad de la Consulta * :", nullptr, 2},
    {K::Group, "GrupoViolencia", "En caso de accidente intoxicación o Violencia"},
    {K::Date, "FechaOcurrencia", "Fecha y Hora de la Ocurrencia * :", nullptr, 1},
    {K::Time, "FechaOcurrenciaHora", "Hora :", nullptr, 1},
    {K::Text, "SitioOcurrencia", "Sitio de la Ocurrencia * :", nullptr, 1},
    {K::Text, "CausaAtencion", "Causa Básica que origina la atención * :", nullptr, 1},
    {K::List, "ViolenciaSexual", "Víctima de Violencia Sexual :", "SI=1|NO=2|No Evaluado=21", 1},
    {K::List, "VictimaMatrato", "Víctima de Maltrato :",
     "0. No Aplica=0|1. Mujer Victima de Maltrato=1|2. Menor Victima de Maltrato=2|3. No es Victima de Maltrato=3|"
     "21. Riesgo no Evaluado=21",
     1},
    {K::List, "CondEspecialV", "Condición Especial :",
     "Desplazados=1|Reintegrados=2|Migrantes=3|Indigentes=4|Retornados=5|Víctimas=6|Otros=7|"
     "Sin condición de violencia=0",
     1},
    {K::Choice, "ActivarRuta", "Activar Ruta de Atención :", kSiNo, 1, 0, nullptr, 2},
    {K::Memo, "ActivarRutaNotas", "Notas de la Ruta :", nullptr, 1, 0, nullptr, 0, true},
    {K::Group, "gbNotificaPolicia", "Notificación a la Policía"},
    {K::Choice, "NotificaPolicia", nullptr, "Si|No", 1, 0, nullptr, 2},
    {K::Date, "FechaNotifPol", "Fecha :", nullptr, 1},
    {K::Time, "FechaNotifPolHora", "Hora :", nullptr, 1},
    {K::Group, "gbNotificaFamilia", "Notificación a los Familiares"},
    {K::Choice, "NotificaFamilia", nullptr, "Si|No", 1, 0, nullptr, 2},
    {K::Date, "FechaNotifFam", "Fecha :", nullptr, 1},
    {K::Time, "FechaNotifFamHora", "Hora :", nullptr, 1},
    {K::Group, "gbNotificaInstSalud", "Notificación al Instituto de Salud"},
    {K::Choice, "NotificaInstSalud", nullptr, "Si|No", 1, 0, nullptr, 2},
    {K::Date, "FechaNotifInst", "Fecha :", nullptr, 1},
    {K::Time, "FechaNotifInstHora", "Hora :", nullptr, 1},
    {K::Group, "gbAcompanante", nullptr},
    {K::Memo, "Paraclinicos", "Paraclínicos :", nullptr, 2},
    {K::Text, "NombreAcompanante", "Nombre del Acompañante :", nullptr, 2},
    {K::Text, "ParentescoAcompanante", "Parentesco :", nullptr, 2},
    {K::Text, "TelefonoAcompanante", "Teléfono :", nullptr, 2},

    // 2. Personal history.
    {K::Page, "tsAntecedente", " Antecedentes Personales "},
    {K::Group, "gbAntecedentes", nullptr},
    {K::Memo, "AntGinecologico", "Ginecológicos :", nullptr, 3},
    {K::Memo, "AntQuirurgicos", "Quirúrgicos :", nullptr, 3},
    {K::Memo, "AntTransfuncionales", "Transfusionales :", nullptr, 3},
    {K::Memo, "AntTraumaticos", "Traumáticos :", nullptr, 3},
    {K::Choice, "Alergico", "Alérgico :", kSiNo, 3, 0, nullptr, 2},
    {K::Memo, "AntAlergicos", "Alérgicos :", nullptr, 3, 0, nullptr, 0, true},
    {K::Memo, "AntHospitalizacion", "Hospitalizaciones :", nullptr, 3},
    {K::Memo, "AntPatologicos", "Patológicos :", nullptr, 3},
    {K::Memo, "AntToxicologicos", "Toxicológicos :", nullptr, 3},
    {K::Memo, "antFarmacologicos", "Farmacológicos :", nullptr, 3},
    {K::Group, "gbCancer", "Antecedentes Cáncer :"},
};

// After the patient's cancer history (shared rows).
const LayoutRow kGestaciones[] = {
    {K::Group, "gbGestacion", " Gestaciones "},
    {K::Number, "Gestaciones", "Gestaciones :", nullptr, 3, 80, "0", 0, true},
    {K::Number, "PartosNormal", "Partos Normales :", nullptr, 3, 80, "0"},
    {K::Number, "Cesarias", "Cesáreas :", nullptr, 3, 80, "0"},
    {K::Number, "Abortos", "Abortos :", nullptr, 3, 80, "0"},
    {K::Number, "Ectopicos", "Ectópicos :", nullptr, 3, 80, "0"},
    {K::Number, "PartosVivos", "Nacidos Vivos :", nullptr, 3, 80, "0"},
    {K::Number, "PartosMuertos", "Nacidos Muertos :", nullptr, 3, 80, "0"},
    {K::Number, "Mortinatos", "Mortinatos :", nullptr, 3, 80, "0"},
    {K::Number, "Macrosomicos", "Macrosómicos :", nullptr, 3, 80, "0"},
    {K::Group, "gbDiscapacidad", "Discapacidad"},
    {K::Choice, "DisAuditiva", "Auditiva :", kDiscapacidad, 3, 0, nullptr, 3},
    {K::Choice, "DisVisual", "Visual :", kDiscapacidad, 3, 0, nullptr, 3},
    {K::List, "DisMotriz", "Motriz :",
     "Una extremidad=1|Dos extremidades=2|Tres extremidades=3|Cuatro extremidades=4|Ninguna=0", 3},

    // 3. Family history.
    {K::Page, "tsFamiliares", "Antecedentes Familiares"},
    {K::Group, "gbFamiliares", " Antecedentes Médicos Familiares "},
    {K::Check, "ConvulsionesFam", "Convulsiones", nullptr, 3},
    {K::Check, "EnferMentalesFam", "Enfermedades Mentales", nullptr, 3},
    {K::Check, "AlcoholismoFam", "Alcoholismo", nullptr, 3},
    {K::Check, "DrogadiccionFam", "Drogadicción", nullptr, 3},
    {K::Check, "TrastornosMetabolicosFam", "Trastornos Metabolismo Lípidos", nullptr, 3},
    {K::Check, "TabaquismoFam", "Tabaquismo", nullptr, 3},
    {K::Check, "HiperlipidemiasFam", "Hiperlipidemias", nullptr, 3},
    {K::Check, "InfartoMenor50Fam", "Infartos a menores de 50 años", nullptr, 3},
    {K::Group, "gbCancerFam", "Antecedentes Cáncer :"},
};

// After the family's cancer history (shared rows).
const LayoutRow kOtrosFamiliares[] = {
    {K::Group, "gbOtrosFam", nullptr},
    {K::Memo, "OtrosAntecedentesFam", "Otros Antecedentes Familiares :", nullptr, 3},

    // 4. The review of systems: its grid takes the page.
    {K::Page, "tsSistema", "Revisión x Sistema"},

    // 5. The examination: the signs, then the zones' grid.
    {K::Page, "tsFisico", " Examen Físico "},
    {K::Group, "gbSignos", " Signos Vitales "},
    {K::Number, "Peso", "Peso (Kg) * :", nullptr, 6, 80, "0"},
    {K::Number, "FrecuenciaResp", "Frecuencia Respiratoria * :", nullptr, 6, 80, "0"},
    {K::Number, "FrecuenciaCard", "Frecuencia Cardiaca * :", nullptr, 6, 80, "0"},
    {K::Number, "Temperatura", "Temperatura * :", nullptr, 6, 80, "0"},
    {K::Number, "Talla", "Talla (cms) * :", nullptr, 6, 80, "0"},
    {K::Number, "IMC", "IMC (kg/m2) :", nullptr, 6, 80, "0", 0, true},
    {K::Number, "PresionArtS", "Presión Arterial Sístole * :", nullptr, 6, 80, "0"},
    {K::Number, "PresionArtD", "Presión Arterial Diástole * :", nullptr, 6, 80, "0"},
    {K::Number, "Fetocardia", "Frecuencia Cardiaca Fetal :", nullptr, 6, 80, "0"},
    {K::Number, "PerimetroCefalico", "Perímetro Cefálico :", nullptr, 6, 80, "0"},
    {K::Number, "cintura", "Cintura (cm) :", nullptr, 6, 80, "0"},
    {K::Number, "muneca", "Muñeca (cm) :", nullptr, 6, 80, "0"},
    {K::Number, "SaturacionOxi", "Saturación de Oxígeno :", nullptr, 6, 80, "0"},
    {K::Number, "PerBrazo", "Perímetro del Brazo (cm) :", nullptr, 6, 80, "0"},
    {K::Check, "chSinSignos", "El paciente no presenta Signos Vitales", nullptr, 6},
    {K::Check, "SinSignos", "No Tomar Signos Vitales (Teleconsulta)", nullptr, 6},

    // 6. Nutritional surveillance, with the anthropometric groups.
    {K::Page, "tsNutricional", "Vigilancia Nutricional"},
    {K::Group, "gbNutricion", " Nutrición "},
    {K::List, "ProgramaSAN", "Programa SAN :",
     "Ninguno=1|Varios=2|Almuerzo Ración Servida=3|Ancianato Municipal=4|Mercado Ración para Preparar=5|"
     "Subsidio Económico=6|Hogar Tradicional=7|Madres de Familia=8",
     4},
    {K::Choice, "OrdenaCompNutricional", "Ordena Complementos Nutricionales :", kSiNo, 4, 0, nullptr, 2},
    {K::Memo, "ComplNutricional", "Cuales :", nullptr, 4, 0, nullptr, 0, true},
    {K::Choice, "EducacionNutricional", "Educación Nutricional :", kSiNo, 4, 0, nullptr, 2},
    {K::List, "ActividadFisica", "Actividad Física :", "Ninguna=0|Ligera=1|Moderada=2|Pesada=3", 4},
    {K::Choice, "SupCalcio", "Suplemento de Calcio :", kSiNo, 4, 0, nullptr, 2},
    {K::Choice, "SupZinc", "Suplemento de Zinc :", kSiNo, 4, 0, nullptr, 2},
    {K::Choice, "SupVitaminaA", "Suplemento de Vitamina A :", kSiNo, 4, 0, nullptr, 2},
    {K::Choice, "SupHierro", "Suplemento de Hierro :", kSiNo, 4, 0, nullptr, 2},
    {K::Choice, "FTLC", "Fórmula Terapéutica Lista para el Consumo (FTLC) :", kSiNo, 4, 0, nullptr, 2},
    {K::Choice, "FT75", "Fórmula Terapéutica F-75 :", kSiNo, 4, 0, nullptr, 2},
    {K::List, "EdemaNutricional", "Edema Nutricional :",
     "Edema leve (+)=1|Edema moderado (++)=2|Edema severo (+++)=3|Ninguno=0", 4},
    {K::Choice, "PielReseca", "Piel Reseca :", kSiNo, 4, 0, nullptr, 2},
    {K::Choice, "CambiosPigmenPiel", "Cambios en la Pigmentación de la Piel :", kSiNo, 4, 0, nullptr, 2},
    {K::Choice, "LesionesCabello", "Lesiones en el Cabello :", kSiNo, 4, 0, nullptr, 2},
    {K::Group, "gbDesarrollo", " Desarrollo Motor "},
    {K::Choice, "DesSentado", "Se sienta :", kSiNo, 4, 0, nullptr, 2},
    {K::Choice, "DesGatea", "Gatea :", kSiNo, 4, 0, nullptr, 2},
    {K::Choice, "DesParado", "Se para con apoyo :", kSiNo, 4, 0, nullptr, 2},
    {K::Choice, "DesParadoSolo", "Se para solo :", kSiNo, 4, 0, nullptr, 2},
    {K::Choice, "DesCamina", "Camina con apoyo :", kSiNo, 4, 0, nullptr, 2},
    {K::Choice, "DesCaminaSolo", "Camina solo :", kSiNo, 4, 0, nullptr, 2},
    {K::Choice, "DesAplica", "No Aplica :", kSiNo, 4, 0, nullptr, 2},
    {K::Group, "gbMenor2", "Lactancia materna"},
    {K::Choice, "Prematuro", "Prematuro :", kSiNo, 4, 0, nullptr, 2},
    {K::Number, "SemGestacionNacer", "Semanas de Gestación al Nacer :", nullptr, 4, 80},
    {K::Choice, "LactanciaMaterna", "Lactancia Materna :", "Exclusiva=E|Complementaria=C", 4, 0, nullptr, 2},
    {K::Number, "TiempoLactancia", "Número Meses :", nullptr, 4, 80},
    {K::Group, "gbGestante", " Gestante "},
    {K::Check, "Gestante", "Gestante", nullptr, 4},
    {K::Number, "SemGestacion", "Semanas de Gestación :", nullptr, 4, 80},

    // The anthropometric groups: the inputs' copies and the markers, highest band first.
    {K::Group, "gbPT", "Peso para la Talla(P/T)"},
    {K::Number, "PesoPT", "Peso (Kg) :", nullptr, 5, 80, nullptr, 0, true},
    {K::Number, "TallaPT", "Talla (cms) :", nullptr, 5, 80, nullptr, 0, true},
    {K::Label, "EdadPT", "Edad :"},
    {K::Label, "SexoPT", "Sexo :"},
    {K::Group, "gDesvPT", "Desviación Estandar"},
    {K::Flag, "PTRg8", "> +3", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "PTRg7", "> +2 a ≤ +3", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "PTRg6", "> +1 a ≤ +2", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "PTRg45", "≥ -1 a ≤ +1", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "PTRg3", "≥ -2 a < -1", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "PTRg2", "< -2 a ≥ -3", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "PTRg1", "< -3", nullptr, 5, 0, nullptr, 0, true},
    {K::Group, "gClasPT", "Clasificación Antropométrica"},
    {K::Flag, "ClasPTRg8", "Obesidad", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "ClasPTRg7", "Sobrepeso", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "ClasPTRg6", "Riesgo de Sobrepeso", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "ClasPTRg45", "Peso adecuado para la talla", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "ClasPTRg3", "Riesgo de desnutrición Aguda", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "ClasPTRg2", "Desnutrición Aguda Moderada*", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "ClasPTRg1", "Desnutrición Aguda Severa*", nullptr, 5, 0, nullptr, 0, true},

    {K::Group, "gbIMC", "IMC para la Edad(IMC/E)"},
    {K::Number, "IMCE", "IMC (kg/m2) :", nullptr, 5, 80, nullptr, 0, true},
    {K::Label, "EdadIMC", "Edad :"},
    {K::Label, "SexoIMC", "Sexo :"},
    {K::Group, "gIMCMenorA5", "Desviación Estandar"},
    {K::Flag, "IMCRg7", "> +3", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "IMCRg6", "> +2 a ≤ +3", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "IMCRg5", "> +1 a ≤ +2", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "IMCRg4", "≤ +1", nullptr, 5, 0, nullptr, 0, true},
    {K::Group, "gClasMenorA5", "Clasificación Antropométrica"},
    {K::Flag, "ClasIMCRg7", "Obesidad", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "ClasIMCRg6", "Sobrepeso", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "ClasIMCRg5", "Riesgo de Sobrepeso", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "ClasIMCRg4", "No Aplica (Verificar con P/T)", nullptr, 5, 0, nullptr, 0, true},
    {K::Group, "gIMCHasta17", "Desviación Estandar"},
    {K::Flag, "IMCRg5a17", "> +2", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "IMCRg4a17", "> +1 a ≤ +2", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "IMCRg3a17", "> -1 a ≤ +1", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "IMCRg2a17", "≥ -2 a < -1", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "IMCRg1a17", "< -2", nullptr, 5, 0, nullptr, 0, true},
    {K::Group, "gClas5A17", "Clasificación Antropométrica"},
    {K::Flag, "ClasIMCRg5a17", "Obesidad", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "ClasIMCRg4a17", "Sobrepeso", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "ClasIMCRg3a17", "IMC Adecuado para la Edad", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "ClasIMCRg2a17", "Riesgo de Delgadez", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "ClasIMCRg1a17", "Delgadez", nullptr, 5, 0, nullptr, 0, true},
    {K::Group, "gIMCMayor18", "Desviación Estandar"},
    {K::Flag, "IMCRg6Mayor18", "≥ +40", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "IMCRg5Mayor18", "+35 a +39,9", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "IMCRg4Mayor18", "+30 a +34,9", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "IMCRg3Mayor18", "≥ 25 < +30", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "IMCRg2Mayor18", "≥ 18,5 < +25", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "IMCRg1Mayor18", "< +18,5", nullptr, 5, 0, nullptr, 0, true},
    {K::Group, "gClasMayor18", "Clasificación Antropométrica"},
    {K::Flag, "ClasIMCRg6Mayor18", "Obesidad Grado III", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "ClasIMCRg5Mayor18", "Obesidad Grado II", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "ClasIMCRg4Mayor18", "Obesidad Grado I", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "ClasIMCRg3Mayor18", "Sobrepeso", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "ClasIMCRg2Mayor18", "Normal", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "ClasIMCRg1Mayor18", "Delgadez", nullptr, 5, 0, nullptr, 0, true},
    {K::Group, "gClasGestantes", "Clasificación Antropométrica"},
    {K::Flag, "ClasIMCGest7", "Obesidad", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "ClasIMCGest6", "Sobrepeso", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "ClasIMCGest5", "IMC Adecuado", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "ClasIMCGest4", "Bajo Peso", nullptr, 5, 0, nullptr, 0, true},

    {K::Group, "gbTE", "Talla para la Edad(T/E)"},
    {K::Number, "TallaTE", "Talla (cms) :", nullptr, 5, 80, nullptr, 0, true},
    {K::Label, "EdadTE", "Edad :"},
    {K::Label, "SexoTE", "Sexo :"},
    {K::Group, "gDesvTE", "Desviación Estandar"},
    {K::Flag, "TERg3", "≥ -1", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "TERg2", "≥ -2 a < -1", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "TERg1", "< -2", nullptr, 5, 0, nullptr, 0, true},
    {K::Group, "gClasTE", "Clasificación Antropométrica"},
    {K::Flag, "ClasTERg3", "Talla Adecuada para la Edad", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "ClasTERg2", "Riesgo de Talla Baja", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "ClasTERg1", "Talla Baja para la edad o Retraso en Talla", nullptr, 5, 0, nullptr, 0, true},

    {K::Group, "gbPCE", "Perimetro cefálico para la Edad(PC/E)  menores de 5 años"},
    {K::Number, "PerimetroCef", "Perímetro Cefálico (cms) :", nullptr, 5, 80, nullptr, 0, true},
    {K::Label, "EdadPCE", "Edad :"},
    {K::Label, "SexoPCE", "Sexo :"},
    {K::Group, "gDesvPCE", "Desviación Estandar"},
    {K::Flag, "PCERg3", "≥ +2", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "PCERg2", "≥ -2 a ≤ 2", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "PCERg1", "< -2", nullptr, 5, 0, nullptr, 0, true},
    {K::Group, "gClasPCE", "Clasificación Antropométrica"},
    {K::Flag, "ClasPCERg3", "Factor de Riesgo para el Neurodesarrollo", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "ClasPCERg2", "Normal", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "ClasPCERg1", "Factor de Riesgo para el Neurodesarrollo", nullptr, 5, 0, nullptr, 0, true},

    {K::Group, "gbPE", "Peso para la Edad P/E menores de 5 años"},
    {K::Number, "PesoPE", "Peso (Kg) :", nullptr, 5, 80, nullptr, 0, true},
    {K::Label, "EdadPE", "Edad :"},
    {K::Label, "SexoPE", "Sexo :"},
    {K::Group, "gDesvPE", "Desviación Estandar"},
    {K::Flag, "PERg4", "> +1", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "PERg3", "≥ -1 a ≤ +1", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "PERg2", "≥ -2 a < -1", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "PERg1", "< -2", nullptr, 5, 0, nullptr, 0, true},
    {K::Group, "gClasPE", "Clasificación Antropométrica"},
    {K::Flag, "ClasPERg4", "No Aplica (Verificar con IMC\\E)", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "ClasPERg3", "Peso Adecuado para la Edad", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "ClasPERg2", "Riesgo de Desnutrición Global", nullptr, 5, 0, nullptr, 0, true},
    {K::Flag, "ClasPERg1", "Desnutrición Global", nullptr, 5, 0, nullptr, 0, true},

    // 7. The diagnoses.
    {K::Page, "tsDiagnostico", "Diagnóstico"},
    {K::Group, "gbDiagnostico", nullptr},
    {K::Lookup, "DiagnosticoPpal", "Diagnóstico Principal * :", nullptr, 2, 100},
    {K::Label, "NomDiagnosticoPpal", nullptr, nullptr, 2},
    {K::List, "TipoDiagnostico", " * ", "Impresión Diagnóstica=1|Confirmado Nuevo=2|Confirmado Repetido=3", 2},
    {K::Lookup, "DiagnosticoRel1", "Diagnóstico Relacionado 1 :", nullptr, 2, 100},
    {K::Label, "NomDiagnosticoRel1", nullptr, nullptr, 2},
    {K::Lookup, "DiagnosticoRel2", "Diagnóstico Relacionado 2 :", nullptr, 2, 100},
    {K::Label, "NomDiagnosticoRel2", nullptr, nullptr, 2},
    {K::Lookup, "DiagnosticoRel3", "Diagnóstico Relacionado 3 :", nullptr, 2, 100},
    {K::Label, "NomDiagnosticoRel3", nullptr, nullptr, 2},
    {K::Memo, "DiagnosticoMedico", "Diagnóstico Médico :", nullptr, 2},
    {K::Memo, "Analisis", "Análisis :", nullptr, 2},
    {K::List, "medidaAislamiento", "Medida de Aislamiento :", kMedidasAislamiento, 2},
};

const AnswerRule kRules[] = {
    // Accidents, poisonings and violence show their group (and its separator).
    {"CausaExtConsulta", "02|07|08|09|10|11|12", RuleEffect::Show,
     "GrupoViolencia,gbNotificaPolicia,gbNotificaFamilia,gbNotificaInstSalud,lbSeparador2"},
    {"ActivarRuta", "SI", RuleEffect::Enable, "ActivarRutaNotas"},
    {"Alergico", "SI", RuleEffect::Enable, "AntAlergicos"},
    {"Alergico", "NO", RuleEffect::Clear, "AntAlergicos"},
    {"OrdenaCompNutricional", "SI", RuleEffect::Enable, "ComplNutricional"},
};

// The save's checks after the consultation's, in order. The allergy, the grids and the
// vital signs' box are the record's rules; the signs are asked unless the box of the
// service is ticked.
const SaveCheck kChecks[] = {
    {.kind = SaveCheck::Rule, .control = "Alergico", .message = "No se ha especificado si el paciente es alérgico",
     .rule = "sinAlergia"},
    {.kind = SaveCheck::Rule, .control = "AntAlergicos", .message = "No se ha especificado el antecedente alergico",
     .rule = "alergiaSinAntecedente"},
    {.kind = SaveCheck::Rule, .control = "tvSistema", .rule = "sistemas"},
    {.kind = SaveCheck::Positive, .control = "Peso", .message = "No se ha especificado un valor para el PESO (en kgs)",
     .when = "signos"},
    {.kind = SaveCheck::Positive, .control = "Talla", .message = "No se ha especificado un valor para la TALLA (en cms)",
     .when = "signos"},
    {.kind = SaveCheck::Positive, .control = "Temperatura",
     .message = "No se ha especificado un valor para la TEMPERATURA (en c°)", .when = "signos"},
    {.kind = SaveCheck::Positive, .control = "FrecuenciaCard",
     .message = "No se ha especificado un valor para la Frecuencia Cardiaca", .when = "signos"},
    {.kind = SaveCheck::Positive, .control = "FrecuenciaResp",
     .message = "No se ha especificado un valor para la Frecuencia Respiratoria", .when = "signos"},
    {.kind = SaveCheck::Positive, .control = "PresionArtS",
     .message = "No se ha especificado un valor para la Presión Arterial (Sístole)", .when = "signosAdulto"},
    {.kind = SaveCheck::Positive, .control = "PresionArtD",
     .message = "No se ha especificado un valor para la Presión Arterial (Diástole)", .when = "signosAdulto"},
    {.kind = SaveCheck::Rule, .control = "tvFisico", .rule = "examen"},
    {.kind = SaveCheck::Required, .control = "ProgramaSAN", .message = "No se ha especificado el Programa SAN",
     .within = "tsNutricional", .onlyEnabled = true},
    {.kind = SaveCheck::NotNegative, .control = "SemGestacionNacer",
     .message = "No se ha especificado las semanas de gestación al Nacer", .within = "tsNutricional"},
    {.kind = SaveCheck::AtMost, .control = "SemGestacionNacer",
     .message = "El valor especificado en semanas de Gestación no es un valor válido", .within = "tsNutricional",
     .limit = 45},
};

const ChartGroup kChartGroups[] = {
    {"gbPT", "EdadPT", "SexoPT", "lbGraficaPT", 0},
    {"gbTE", "EdadTE", "SexoTE", "lbGraficaTE", 1},
    {"gbPCE", "EdadPCE", "SexoPCE", "lbGraficaPCE", 2},
    {"gbIMC", "EdadIMC", "SexoIMC", "lbGraficaIMC", 3},
    {"gbPE", "EdadPE", "SexoPE", "lbGraficaPE", 4},
};

} // namespace

std::span<const LayoutRow> layout()
{
    static const std::vector<LayoutRow> kFilas =
        joinRows({kLayout, HistoryRows::cancerScreening(), HistoryRows::cancerOrgans(), kGestaciones,
                  HistoryRows::familyCancer(), kOtrosFamiliares});
    return kFilas;
}
std::span<const AnswerRule> rules() { return kRules; }
std::span<const SaveCheck> checks()
{
    // Built when first asked: the consultation's table in another unit reads it as it starts.
    static const std::vector<SaveCheck> kTodos = joinChecks({consultationChecks(), kChecks});
    return kTodos;
}
std::span<const ChartGroup> chartGroups() { return kChartGroups; }

void findingsRules(SaveChecks& AChecks, GridView* ASistema, QWidget* APaginaSistema, GridView* AFisico,
                   QWidget* APaginaFisico)
{
    AChecks
        .rule("sistemas",
              [=] {
                  FindingsGrid::requireAnnotations(ASistema, APaginaSistema,
                                                   QStringLiteral("No se ha especificado una anotación para el sistema "),
                                                   QStringLiteral(", encontrado como ANORMAL"));
                  return false;
              })
        .rule("examen", [=] {
            FindingsGrid::requireAnnotations(AFisico, APaginaFisico,
                                             QStringLiteral("No se ha especificado una anotación para la zona "),
                                             QStringLiteral(" del exámen físico, encontrado como ANORMAL"));
            return false;
        });
}

} // namespace ConsultationRecord
