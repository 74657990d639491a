#pragma once
// The value lists of the prevention records ("Caption=Code|Caption=Code"), as their
// layout tables use them.

namespace PreventionCodes {

inline constexpr const char* kSiNo = "Si=SI|No=NO";

// Ethnic groups and socio-economic levels of a patient.
inline constexpr const char* kPertenenciaEtnica =
    "1 - Indígena=1|2 - ROM (Gitano)=2|3 - Raizal del Archipiélago=3|4 - Palenquero de San Basilio=4|"
    "5 - Negro(a), Mulato(a), Afrocolombiano(a)=5|6 - Ninguno de los anteriores=6";
inline constexpr const char* kNivelSocioEconomico =
    "1. Bajo - Bajo=1|2. Bajo=2|3. Medio - Bajo=3|4. Medio=4|5. Medio - Alto=5|6. Alto=6";
// The patient's education level (the codes of the patient row's NivEducacion).
inline constexpr const char* kNivelEducativo =
    "Preescolar=1|Básica Primaria=2|Básica Secundaria=3|Media Académica o Clásica=4|"
    "Media Técnica (Bachillerato Técnico)=5|Normalista=6|Técnica Profesional=7|Tecnológica=8|Profesional=9|"
    "Especialización=10|Maestría=11|Doctorado=12|Ninguno=13";

// The youth and adult visits' answers.
inline constexpr const char* kBuenaRegularMala = "Buena=B|Regular=R|Mala=M";
inline constexpr const char* kMetodoActual =
    "Anticonceptivo Oral (ACO)=ACO|Dispositivo Intrauterino (DIU)=DIU|Inyectable Mensual=IYM|Inyectable Trimestral=IYT|"
    "Preservativo=PRE|Implante Subdérmico=SUB|Esterilización Quirúrjica=EST|Natural=NAT|Medicamento=MED";
inline constexpr const char* kMaltratoActual = "0. No Aplica=0|1. Mujer Victima de Maltrato=1|2. Menor Victima de Maltrato=2|"
                                         "3. No es Victima de Maltrato=3|21. Riesgo no Evaluado=21";
// The adult visit's education levels: the youth's list with every code one higher.
inline constexpr const char* kNivelEducativoAdulto =
    "No Definido=1|Preescolar=2|Básica Primaria=3|Básica Secundaria(Bachillerato Básico)=4|"
    "Media Académica o Clásica(Bachillerato Básico)=5|Media Técnica (Bachillerato Técnico)=6|Normalista=7|"
    "Técnico Profesional=8|Tecnológica=9|Profesional=10|Especializacion=11|Maestría=12|Doctorado=13";
inline constexpr const char* kCitologia = "Nunca=N|Ultimo año=1|Ultimos 3 años=2|Más de 3 años=3";
inline constexpr const char* kResultadoCitologia = "Normal=NORMAL|ANormal=ANORMAL";
inline constexpr const char* kDentadura = "Natural=N|Protesis=P";
inline constexpr const char* kProtesis = "Natural=N|Protesis Fija=F|Protesis Removible=R";

// Supply of ferrous sulphate and vitamin A.
inline constexpr const char* kSuministro =
    "0 - No aplica=0|1 - Si se suministra=1|16 - No se suministra por una tradición=16|"
    "17 - No se suministra por una condición de salud=17|18 - No se suministra por negacion del usuario=18|"
    "20 - No se suministra por otras razones=20|21 - Registro no evaluado=21";

// The childhood-illness classifications.
inline constexpr const char* kEvalEnfermedad = "ENFERMEDAD MUY GRAVE=MG|NO ENFERMEDAD GRAVE=NG";
inline constexpr const char* kEvalRespirar =
    "CRUP GRAVE=CG|BRONQUIOLITIS GRAVE=BG|CRUP=CR|BRONQUIOLITIS=BR|SIBILANCIA (RECURRENTE)=SB|NEUMONÍA=NE|"
    "TO O RESFRIADO=RS|NINGUNO=NO";
inline constexpr const char* kEvalDiarrea =
    "DESHIDRATACIÓN GRAVE=DG|ALGÚN GRADO DESHIDRATACIÓN=GD|ALTO RIESGO DESHIDRATACIÓN=RD|SIN DESHIDRATACIÓN=SD|"
    "DIARREA PERSISTENTE GRAVE=DP|DIARREA PERSISTENTE=DI|DESINTERÍA=DE|NINGUNO=NO";
inline constexpr const char* kEvalFiebre =
    "ENF FEBRIL DE RIESGO ALTO=FA|ENF FEBRIL RIESGO INTERMEDIO=FI|ENF FEBRIL DE RIESGO BAJO=FB|MALARIA COMPLICADA=MC|"
    "MALARIA=ML|DENGUE GRAVE=DG|DENGUE CON SIGNOS ALARMA=DA|PROBABLE DENGUE=PD|NINGUNO=NO";
inline constexpr const char* kEvalOido =
    "MASTODITIS=MA|OTITIS MEDIA CRÓNICA=OC|OTITIS MEDIA RECURRENTE=OR|OTITIS MEDIA AGUDA=OA|NO TIENE OTITIS=NO";
inline constexpr const char* kEvalGarganta =
    "FARINGOAMIGDALITIS=FG|ESTREPTOCÓCICA=ET|FARINGOAMIGDALITIS VIRAL=FV|NO TIENE FARINGOAMIGDALITIS=NF|NINGUNO=NO";
inline constexpr const char* kEvalBucal =
    "CELULITIS FACIAL=CF|ENFERMEDAD BUCAL GRAVE=EG|TRAUMA BUCODENTAL=TB|ESTOMATITIS=EM|ENFERM DENTAL Y GINGIVAL=ED|"
    "ALTO RIESGO DE ENFER BUCAL=AR|BAJO RIESGO DE ENFER BUCAL=BR|NINGUNO=NO";
inline constexpr const char* kEvalCrecimiento =
    "OBESO=OB|SOBREPESO=SP|DESNUTRICIÓN SEVERA=DS|DESNUTRICIÓN=DN|RIESGO DESNUTRICIÓN=RD|"
    "ADECUADO ESTADO NUTRICIONAL=AN|NINGUNO=NO";
inline constexpr const char* kClasAnemia = "ANEMIA SEVERA=AS|ANEMIA=AN|NO TIENE ANEMIA=NA";
inline constexpr const char* kClasMaltrato =
    "MALTRATO FÍSICO MUY GRAVE=MG|ABUSO SEXUAL=AS|MALTRATO FÍSICO=MF|SOSPECHA ABUSO SEXUAL=SS|"
    "MALTRATO EMOCIONAL, NEGLICENCIA O ABANDONO=ME|NO HAY SOSPECHA  MALTRATO=NM";
inline constexpr const char* kClasDesarrollo =
    "PROBABLE RETRASO DESARROLLO=RD|RIESGO PROBLEMA DESARROLLO=PR|DESARROLLO NORMAL CON FACTOR DE RIESGO=FR|"
    "DESARROLLO NORMAL=DN";
inline constexpr const char* kObsDesarrollo =
    "1. Ausencia de una o más condiciones para el grupo de edad anterior a la edad del niño.=1|"
    "2. Ausencia de una o más condiciones para el grupo de edad al que pertenece el niño.=2|"
    "3. Todas las condiciones para el grupo de edad al que pertenece pero hay uno o más factores de riesgo.=3|"
    "4. Cumple todas las condiciones para el grupo de edad al que pertenece el niño.=4|"
    "5. Hay una o más alteraciones fenotípicas.=5|"
    "6. Hay uno o más factores de riesgo.=6|"
    "7. Perímetro cefálico < de -2 DE ó > de +2 DE para la edad.=7";

// Other coded answers.
inline constexpr const char* kPliegue = "Pliegue cutáneo Inmediato=I|Pliegue cutáneo Lento=L|Pliegue cutáneo Muy Lento=M";
inline constexpr const char* kZonaMalaria = "Urbana=U|Rural=R";
inline constexpr const char* kPiel = "Pálida=PA|Moteada=MO|Cenicienta=CE|Azul=AZ";
inline constexpr const char* kSupervisaLimpieza = "Le limpia dientes=SI|Niño Solo=NO";
inline constexpr const char* kManchas = "Blancas=BL|Cafes=CF";
inline constexpr const char* kPalidez = "Intensa=IN|Leve=LE";
inline constexpr const char* kTendencia = "Ascendente=AC|Horizontal=HR|Descendente=DC";

// The growth classes of a typed standard deviation, by their codes.
inline constexpr const char* kClasPesoTalla =
    "<-3 Desnutrición aguda severa=1|≥-3 a <-2 DNT aguda peso bajo/talla=2|≥-2 a <1 Riesgo DNT con bajo P/T=3|"
    "≥-1 a ≤1 Peso adecuado para talla=4|>1 a ≤2 Sobre peso=5|>2 Obesidad=6";
inline constexpr const char* kClasIMCEdad =
    "<-2 Delgadez=1|≥-2 <-1 Riesgo de Delgadez=2|≥-1 ≤1 Adecuado para la Edad=3|>1 a ≤2 Sobrepeso=4|>2 Obesidad=5";
inline constexpr const char* kClasTallaEdad =
    "<2 Desnutrición Crónico=1|≥-2 <-1 Riesgo DNT con bajo P/T=2|>-1 Talla adecuada /edad=3";
inline constexpr const char* kClasPesoEdad =
    "<3 Desnutrición global severa=1|<2 a ≥-3 Desnutrición global=2|<1 a ≥-2 Riesgo de Desnutrición=3|"
    "<1 a ≥-1 Peso adecuado para edad=4";

inline constexpr const char* kTipoDiagnostico = "Impresión Diagnóstica=1|Confirmado Nuevo=2|Confirmado Repetido=3";

} // namespace PreventionCodes
