#include "health/specialtyrecordforms/PsychologyInstruments.h"

#include "health/formengine/FormControls.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/scales/GeriatricScales.h"
#include "health/formengine/scales/MinimentalControls.h"
#include "health/formengine/scales/ScaleBinding.h"
#include "platform/widgets/Editors.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

#include <deque>
#include <optional>
#include <string>
#include <iterator>
#include <vector>

namespace PsychologyInstruments {

namespace {

using K = LayoutKind;

const char* const kSiUnoNoCero = "Si=1|No=0";
const char* const kAuditFrecuencia
    = "Nunca=0|Menos de una vez al mes=1|Mensualmente=2|Semanalmente=3|A diario o casi a diario=4";
const char* const kAuditHerido = "No=0|Sí, pero no en el curso del último año=2|Si, en el último año=4";

const struct {
    const char* group;
    const char* question;
    const char* items;
} kAudit[] = {
    {"AUDIT_1", "1. ¿Con qué frecuencia consume alguna bebida alcohólica? (0) Nunca (Pase a las preguntas 9 – 10).",
     "Nunca=0|Una o menos veces al mes=1|De 2 a 4 veces al mes=2|De 2 a 3 veces a la semana=3|4 o más veces a la semana=4"},
    {"AUDIT_2", "2. ¿Cuántos consumos de bebidas alcohólicas suele realizar en un día de consumo normal? ",
     "1 o 2=0|3 o 4=1|5 o 6=2|7, 8 o 9=3|10 o más=4"},
    {"AUDIT_3",
     "3. ¿Con qué frecuencia toma 6 o más bebidas alcohólicas en un solo día?  (Pase a las preguntas 9 y 10 sí la suma "
     "total de las preguntas 2 y 3= 0)",
     kAuditFrecuencia},
    {"AUDIT_4", "4. ¿Con qué frecuencia en el curso del último año ha sido incapaz de parar de beber una vez había empezado? ",
     kAuditFrecuencia},
    {"AUDIT_5", "5. ¿Con qué frecuencia en el curso del último año no pudo hacer lo que se esperaba de usted porque había bebido",
     kAuditFrecuencia},
    {"AUDIT_6",
     "6. ¿Con qué frecuencia en el curso del último año ha necesitado beber en ayunas para recuperarse después de haber "
     "bebido mucho el día anterior? ",
     kAuditFrecuencia},
    {"AUDIT_7",
     "7. ¿Con qué frecuencia en el curso del último año ha tenido remordimientos o sentimientos de culpa después de haber "
     "bebido? ",
     kAuditFrecuencia},
    {"AUDIT_8",
     "8. ¿Con qué frecuencia en el curso del último año no ha podido recordar lo que sucedió la noche anterior porque había "
     "estado bebiendo?",
     kAuditFrecuencia},
    {"AUDIT_9", "9. ¿Usted o alguna otra persona ha resultado herido porque usted había bebido?", kAuditHerido},
    {"AUDIT_10",
     "10. ¿Algún familiar, amigo, médico o profesional sanitario ha mostrado preocupación por su consumo de bebidas "
     "alcohólicas o le han sugerido que deje de beber? ",
     kAuditHerido},
};
// ASSIST: the substances in their order of computation, with the words of their group
// names, the result row's word and the route field.
const struct {
    const char* s;
    const char* caption;
    const char* r;
    const char* ruta;
    const char* resultado;
} kSustancias[] = {
    {"Tabaco", "Tabaco (cigarrillos, cigarros habanos, tabaco de mascar, pipa, etc.)", "Tabaco", "ASSRutaTabaco", "Tabaco :"},
    {"Alcohol", "Bebidas alcohólicas (cerveza, vino, licores, destilados, etc.)", "Alcohol", "ASSRutaAlcohol", "Alcohol :"},
    {"Cannabis", "Cannabis (marihuana, hierba, hashish, etc.)", "Cannabis", "ASSRutaCannabis", "Cannabis :"},
    {"Cocaina", "Cocaína (coca, basuco, crack, paco, etc.)", "Cocaina", "ASSRutaCocaina", "Cocaina :"},
    {"Anfetamina", "Anfetaminas u otro tipo de estimulantes (speed, éxtasis, píldoras, adelgazantes, etc.)", "Anfetamina",
     "ASSRutaAnfetamina", "Anfetaminas :"},
    {"Inhalantes", "Inhalantes (pegantes, colas, gasolina, solventes, etc.)", "Inhalante", "ASSRutaInhalante",
     "Inhalantes :"},
    {"Tranquilizante",
     "Tranquilizantes o pastillas para dormir (valium/ diazepam,Trankimazin/ Alprazolam/Xanax, Orfidal/Lorazepam, "
     "Rohipnol, etc.)",
     "Sedante", "ASSRutaSedantes", "Sedantes :"},
    {"Alucinogeno", "Alucinógenos (LSD, ácidos, hongos, mezcalina, ketamina, PCP, etc.)", "Alucinogeno",
     "ASSRutaAlucinogeno", "Alucinógenos :"},
    {"Heroina", "Opiáceos (heroína, metadona, codeína, morfina, dolantina/petidina, etc.) ", "Opiaceos",
     "ASSRutaOpiaceos", "Opiáceos :"},
    {"Otros", "Otros - especifique: ", "Otras", "ASSRutaOtros", "Otras drogas  :"},
};
constexpr int kTabaco = 0;
constexpr int kInhalantes = 5;

// The questions 1 to 7: the group name's prefix, the caption and the codes of the
// frequency items (questions 2 to 5) or the items themselves.
const char* const kAssistPrefijos[] = {"ASSCons", "ASSFrecuen", "ASSDeseo", "ASSProblem", "ASSQueDejo", "ASSPreocupa",
                                       "ASSIntentDejar"};
const char* const kAssistPreguntas[] = {
    "¿A lo largo de su vida, ¿cuál de las siguientes sustancias ha consumido alguna vez? (sólo para usos no-médicos).",
    "¿con qué frecuencia ha consumido las sustancias que mencionó? (ültimos 3 meses)",
    "¿con qué frecuencia ha tenido deseos fuertes o ansias de consumir? (ültimos 3 meses)",
    "¿con qué frecuencia le ha llevado su consumo de a problemas de salud, sociales, legales o económicos? (últimos 3 "
    "meses)",
    "¿Con que frecuencia dejó de hacer lo que se esperaba de usted habitualmente por consumir? (ültimos 3 meses)",
    "¿Un amigo, un familiar o alguien más alguna vez ha mostrado preocupación por su consumo? (úlimos 3 meses)",
    "¿Ha intentado alguna vez controlar, reducir o dejar de consumir y no lo ha logrado?",
    "¿Ha consumido alguna vez una droga por vía inyectada para uso no médico?",
};
const char* const kAssistFrecuencias[] = {
    "Nunca=0|1 o 2 veces=2|Mensualmente=3|Semanalmente=4|Diario o casi diario=6",
    "Nunca=0|1 o 2 veces=3|Mensualmente=4|Semanalmente=5|Diario o casi diario=6",
    "Nunca=0|1 o 2 veces=4|Mensualmente=5|Semanalmente=6|Diario o casi diario=7",
    "Nunca=0|1 o 2 veces=5|Mensualmente=6|Semanalmente=7|Diario o casi diario=8",
};
const char* const kAssistTabacoDejo = "Nunca=0|1 o 2 veces=0|Mensualmente=0|Semanalmente=0|Diario o casi diario=0";
const char* const kAssistPreocupa = "No=0|Si=6|Si, no en últimos 3 m =3";
const char* const kAssistPreocupaTabaco = "No=0|Si=6|Si, no en últimos 3 m=3";
const char* const kRiesgoTabaco = "1. Nivel de riesgo bajo=1|2. Nivel de riesgo moderado =2|3. Nivel de riesgo alto=3";
const char* const kRiesgo
    = "1. Nivel de riesgo bajo=1|2. Nivel de riesgo moderado =2|3. Nivel de riesgo alto=3|4. Nivel de riesgo muy alto=4";
const char* const kInyeccionBreve = "Intervención Breve, incluyendo la tarjeta “riesgos asociados con inyectarse”";
const char* const kInyeccionIntensiva = "Requiere mayor evaluación y tratamiento más intensivo";

// The names built from the words, kept for the life of the program.
const char* keep(const std::string& AText)
{
    static std::deque<std::string> store;
    store.push_back(AText);
    return store.back().c_str();
}

std::string assistName(int AQuestion, int ASubstance)
{
    return std::string(kAssistPrefijos[AQuestion]) + kSustancias[ASubstance].s;
}

// The question labels of items 2 to 10 (the first one's is plain).
const char* const kAuditLabels[] = {nullptr,      "lblAUDIT_2", "lblAUDIT_3", "lblAUDIT_4", "lblAUDIT_5",
                                    "lblAUDIT_6", "lblAUDIT_7", "lblAUDIT_8", "lblAUDIT_9", "lblAUDIT_10"};
const char* const kCuatroNiveles = "0 Ausente=0|1 Leve=1|2 Moderado=2|3 Grave=3";
// The sleep and the appetite: more or less than usual at each level.
const char* const kSieteNiveles = "0 Sin cambios=0|1a Algo más de lo habitual=1|1b Algo menos de lo habitual=2|"
                                  "2a Bastante más de lo habitual=3|2b Bastante menos de lo habitual=4|"
                                  "3a Mucho más de lo habitual=5|3b Mucho menos de lo habitual=6";
const char* const kHallazgos = "Alucinaciones moderadamente intensas=4|Alucinaciones intensas=5|"
                               "Alucinaciones extremadamente intensas=6|Alucinaciones continuas=7";

// The withdrawal items: each group with its points editor.
const struct {
    const char* box;
    const char* group;
    const char* heading;
    const char* points;
} kCiwa[] = {
    {"gbCIWA_Ar_1", "CIWA_Ar_1", "NÁUSEAS Y VÓMITOS: ", "PuntosNauseas"},
    {"gbCIWA_Ar_2", "CIWA_Ar_2", "TEMBLORES: ", "PuntosTemblores"},
    {"gbCIWA_Ar_3", "CIWA_Ar_3", "SUDORES PAROXÍSTICOS:  ", "PuntosSudores"},
    {"gbCIWA_Ar_4", "CIWA_Ar_4", "ANSIEDAD:", "PuntosAnsiedad"},
    {"gbCIWA_Ar_5", "CIWA_Ar_5", "AGITACIÓN: Observación ", "PuntosAgitacion"},
    {"gbCIWA_Ar_6", "CIWA_Ar_6", "ALTERACIONES DEL TACTO: Pregunte ", "PuntosAlterTacto"},
    {"gbCIWA_Ar_7", "CIWA_Ar_7", "ALTERACIONES AUDITIVAS: Preguntar ", "PuntosAlterAuditivas"},
    {"gbCIWA_Ar_8", "CIWA_Ar_8", "ALTERACIONES VISUALES: Pregunte ", "PuntosAlterVisuales"},
    {"gbCIWA_Ar_9", "CIWA_Ar_9", "CEFALEA Y OPRESIÓN EN LA CABEZA: Pregunte ", "PuntosCefalea"},
    {"gbCIWA_Ar_10", "CIWA_Ar_10", "ORIENTACIÓN Y OBNUBILACIÓN: Pregunte ", "PuntosOrientacion"},
};

const std::string kTactoItems = std::string("Ningunal=0|Sensación muy leve de picor, hormigueo, ardor o entumecimiento=1|"
                                            "Sensación leve de picor, hormigueo, ardor o entumecimiento=2|"
                                            "Sensación moderada de picor, hormigueo, ardor o entumecimiento=3|")
                                + kHallazgos;
const std::string kAuditivasItems = std::string("Ausente=0|Estridencia o capacidad para atemorizar muy leve=1|"
                                                "Estridencia o capacidad para atemorizar leve=2|"
                                                "Estridencia o capacidad para atemorizar moderada=3|")
                                    + kHallazgos;
const std::string kVisualesItems
    = std::string("Ausente=0|Sensibilidad muy leve=1|Sensibilidad leve=2|Sensibilidad moderada=3|") + kHallazgos;

const char* const kCiwaItems[] = {
    "Sin náuseas ni vómitos=0|Náuseas ligeras sin vómitos=1|(2 puntos)=2|(3 puntos)=3|"
    "Náuseas intermitentes con arcadas improductivas=4|(5 puntos)=5|(6 puntos)=6|"
    "Náuseas constantes, arcadas improductivas frecuentes y vómitos=7",
    "Sin temblores=0|No visibles, pero se pueden sentir al tacto=1|(2 puntos)=2|(3 puntos)=3|"
    "Moderados, con los brazos del paciente extendidos=4|(5 puntos)=5|(6 puntos)=6|"
    "Intensos, incluso sin los brazos extendidos=7",
    "Sin sudor visible=0|Sudor apenas perceptible, palmas húmedas=1|(2 puntos)=2|(3 puntos)=3|"
    "Gotas de sudor obvias en la frente=4|(5 puntos)=5|(6 puntos)=6|Empapado en sudor=7",
    "Nada de ansiedad, tranquilo=0|Ligeramente ansioso=1|(2 puntos)=2|(3 puntos)=3|"
    "Moderadamente ansioso, o precavido, de lo que se infiere ansiedad=4|(5 puntos)=5|(6 puntos)=6|"
    "Equivalente a estados de pánico agudos, tal como observa en el delirio grave o en reacciones esquizofrénicas "
    "agudas=7",
    "Actividad normal=0|Actividad algo mayor de lo normal=1|(2 puntos)=2|(3 puntos)=3|"
    "Moderadamente inquieto y agitado=4|(5 puntos)=5|(6 puntos)=6|"
    "Camina de un lado a otro durante la mayor parte de la entrevista o se mueve inquieto constantemente=7",
    kTactoItems.c_str(),
    kAuditivasItems.c_str(),
    kVisualesItems.c_str(),
    "Ausente=0|Muy leve=1|Leve=2|Moderada=3|Moderadamente intensa=4|Intensa=5|Muy intensa=6|Extremadamente intensa=7",
    "Orientado y puede hacer sumas de series=0|No puede hacer sumas de series o no está seguro de la fecha=1|"
    "Desorientado en cuanto a la fecha en no más de dos días naturales=2|"
    "Desorientado en cuanto a la fecha en más de dos días naturales=3|Desorientado en cuanto al lugar y/o la persona=4",
};


const struct {
    const char* group;
    const char* title;
    bool sevenLevels = false;
} kBeck[] = {
    {"BDITristeza", "1. Tristeza"},
    {"BDIPesimismo", "2. Pesimismo"},
    {"BDIFracaso", "3. Fracaso "},
    {"BDIPerdidaPlacer", "4. Pérdida de Placer "},
    {"BDISentCulpa", "5. Sentimientos de Culpa  "},
    {"BDISentCastigo", "6. Sentimientos de Castigo "},
    {"BDIDisconform", "7. Disconformidad con uno mismo"},
    {"BDIAutocritica", "8. Autocrítica"},
    {"BDIDeseoSuicida", "9. Pensamientos o Deseos Suicidas "},
    {"BDILlanto", "10. Llanto"},
    {"BDIAgitacion", "11 Agitación "},
    {"BDIPerdidaInteres", "12 Pérdida de Interés "},
    {"BDIIndecision", "13. Indecisión "},
    {"BDIDesvalorizacion", "14. Desvalorización"},
    {"BDIPerdidaEnerg", "15. Pérdida de Energía"},
    {"BDIHabitoSueño", "16. Cambios en los Hábitos de Sueño", true},
    {"BDIIrritabilidad", "17. Irritabilidad"},
    {"BDIApetito", "18. Cambios en el Apetito", true},
    {"BDIConcentracion", "19. Dificultad de Concentración"},
    {"BDICansancio", "20. Cansancio o Fatiga"},
    {"BDIInteresSexo", "21. Pérdida de Interés en el Sexo"},
};

const struct {
    const char* group;
    const char* caption;
} kSad[] = {
    {"SADGenero", "Genero masclino "},
    {"SADEdad", "Edad < 20 o > 45 años "},
    {"SADDepresion", "Presencia de Depresión "},
    {"SADTentaSuicidio", "Intento de Suicidio Previo "},
    {"SADAbusoAlcohol", "Abuso de Alcohol "},
    {"SADPensaRacional", "Ausencia de pensamiento racional   (psicosis  o trastornos cognitivos)"},
    {"SADApoyoSocial", "Carencia de Apoyo Social"},
    {"SADPlanSuicida", "Plan Organizado de Suicidio "},
    {"SADNoPareja", "No Pareja o Conyuge "},
    {"SADProbleSalud", "Problemas de Salud "},
};

const LayoutRow kMinimental[] = {
    {K::Page, "tsMinimental", "MINIMENTAL"},
    {K::Group, "gbMinimTitulo", "Test Minimental State "},
    {K::Group, "gbOrTemporal", "1. ORIENTACIÓN TEMPORAL"},
    {K::Label, "lblRespuestaCorrecta", nullptr, nullptr, 0, 0, "¿La espuesta fue correcta?"},
    {K::Choice, "MinimAnoEstamos", "¿En qué año estamos?", kSiUnoNoCero, 1, 0, nullptr, 2},
    {K::Choice, "MinimMesEstamos", "¿En qué mes?", kSiUnoNoCero, 1, 0, nullptr, 2},
    {K::Choice, "MinimDiaEstamos", "¿En qué día?", kSiUnoNoCero, 1, 0, nullptr, 2},
    {K::Choice, "MinimFechaEstamos", "¿En qué fecha? (día de la semana)", kSiUnoNoCero, 1, 0, nullptr, 2},
    {K::Choice, "MinimHoraEstamos", "¿En qué hora?", kSiUnoNoCero, 1, 0, nullptr, 2},
    {K::Number, "PtosOrTemporal", "Puntos :", nullptr, 1, 80, nullptr, 0, true},
    {K::Group, "gbOrEspacial", "2. ORIENTACIÓN ESPACIAL"},
    {K::Choice, "MinimPaisEstamos", "¿En qué País?", kSiUnoNoCero, 1, 0, nullptr, 2},
    {K::Choice, "MinimCiudadEstamos", "¿En qué Ciudad?", kSiUnoNoCero, 1, 0, nullptr, 2},
    {K::Choice, "MinimDeptoEstamos", "¿En qué Departamento?", kSiUnoNoCero, 1, 0, nullptr, 2},
    {K::Choice, "MinimSitioEstamos", "¿En qué Sitio o lugar?", kSiUnoNoCero, 1, 0, nullptr, 2},
    {K::Choice, "MinimPisoEstamos", "¿En qué Piso/barrio/vereda?", kSiUnoNoCero, 1, 0, nullptr, 2},
    {K::Number, "PtosOrEspacial", "Puntos :", nullptr, 1, 80, nullptr, 0, true},
    {K::Group, "gbMemoria", "3. MEMORIA"},
    {K::Label, "lblMemoriaPalabras", nullptr, nullptr, 0, 0, "Diga tres palabras y pida que las repita"},
    {K::Number, "MemoriaPuntaje", "Puntuación (Max 3) :", nullptr, 1, 80},
    {K::Number, "MemoriaNumEnsayos", "Número de ensayos requeridos :", nullptr, 1, 80},
    {K::Group, "gbAtencionCalculo", "4. ATENCIÓN Y CÁLCULO"},
    {K::Number, "PuntosAtencion", "Puntuación (Max 5) :", nullptr, 1, 80},
    {K::Group, "gbEvocacion", "5. EVOCACIÓN"},
    {K::Number, "PuntosEvocacion", "Puntuación (Max 3) :", nullptr, 1, 80},
    {K::Group, "gbDenominacion", "6. LENGUAJE -DENOMINACIÓN"},
    {K::Number, "puntosDenominacion", "Puntuación (Max 2) :", nullptr, 1, 80},
    {K::Group, "gbRepeticion", "7. LENGUAJE -REPETICIÓN"},
    {K::Choice, "LengRepeticion", "¿Lo hizo correctamente?  :", kSiUnoNoCero, 1, 0, nullptr, 2},
    {K::Group, "gbOrdenes", "8. LENGUAJE -ÓRDENES"},
    {K::Number, "puntosOrdenes", "Puntuación (Max 3) :", nullptr, 1, 80},
    {K::Group, "gbLectura", "9. LENGUAJE -LECTURA"},
    {K::Choice, "LengLectura", "¿Lo hizo correctamente?  :", kSiUnoNoCero, 1, 0, nullptr, 2},
    {K::Group, "gbEscritura", "10. LENGUAJE -ESCRITURA"},
    {K::Choice, "LengEscritura", "¿Lo hizo correctamente?  :", kSiUnoNoCero, 1, 0, nullptr, 2},
    {K::Group, "gbCopia", "11. LENGUAJE -COPIA"},
    {K::Choice, "LengCopia", "¿Lo hizo correctamente?  :", kSiUnoNoCero, 1, 0, nullptr, 2},
    {K::Group, "gbMinimAjustes", nullptr},
    {K::Number, "MinimEdad", "Edad:", nullptr, 1, 80, nullptr, 0, true},
    {K::List, "MinimNivelEducativo", "Nivel de escolaridad:",
     "Ninguno=13|Preescolar=1|Básica Primaria=2|Básica Secundaria(Bachillerato Básico)=3|"
     "Media Académica o Clásica(Bachillerato Básico)=4|Media Técnica (Bachillerato Técnico)=5|Normalista=6|"
     "Técnico Profesional=7|Tecnológica=8|Profesional=9|Especializacion=10|Maestría=11|Doctorado=12",
     1, 0, nullptr, 0, true},
    {K::Check, "MinimAlterVisual", "¿ Denota alteración visual evidente?", nullptr, 1},
    {K::Number, "MinimPuntajeTotal", "Puntaje total :", nullptr, 1, 80, nullptr, 0, true},
    // Shown, not stored.
    {K::Label, "LblResultadoTest"},
};

void addAssistRows(std::vector<LayoutRow>& rows)
{
    rows.push_back({K::Page, "tsASSIST", "ASSIST "});
    rows.push_back({K::Group, "gbAssistPreguntas", "ASSIST  Smoking and Substance Involvement Screening Test"});
    for (int q = 0; q < 8; ++q)
        rows.push_back({K::Label, keep("lblAssistPregunta" + std::to_string(q + 1)), nullptr, nullptr, 0, 0,
                        keep(std::to_string(q + 1) + ". " + kAssistPreguntas[q])});
    for (int i = 0; i < int(std::size(kSustancias)); ++i) {
        rows.push_back({K::Group, keep(std::string("gbASS") + kSustancias[i].s), kSustancias[i].caption});
        if (i == int(std::size(kSustancias)) - 1)
            rows.push_back({K::UpperText, "ASSConsOtrosDescrip", nullptr, nullptr, 1});
        for (int q = 0; q < 7; ++q) {
            const char* items = q == 0                     ? "Si=3|No=0"
                                : q == 4 && i == kTabaco   ? kAssistTabacoDejo
                                : q <= 4                   ? kAssistFrecuencias[q - 1]
                                : i == kTabaco             ? kAssistPreocupaTabaco
                                                           : kAssistPreocupa;
            rows.push_back({K::Choice, keep(assistName(q, i)), keep("Pregunta " + std::to_string(q + 1) + " :"), items, 1,
                            0, nullptr, 5, q > 0});
        }
        rows.push_back({K::Number, keep(std::string("ASSPuntos") + kSustancias[i].s), "Puntaje y Acciones a seguir",
                        nullptr, 1, 80, nullptr, 0, true});
        rows.push_back({K::Memo, keep(std::string("ASSAccion") + kSustancias[i].s), nullptr, nullptr, 1, 0, nullptr, 0,
                        true});
    }
    rows.push_back({K::Group, "gbAssistInyectadas", "Pregunta 8"});
    rows.push_back({K::Choice, "ASSInyectadas", nullptr,
                    "No, nunca=0|Si, en los últimos tres meses=2|Si, pero no en los últimos tres meses =1", 1, 0, nullptr,
                    1});
    rows.push_back({K::Label, "lblPatronInyeccion", nullptr, nullptr, 0, 0, "Patrón de inyección"});
    rows.push_back({K::Choice, "ASSInyectadasFrecuen", nullptr,
                    "Una vez a la semana o menos o menos de 3 días seguidos=1|"
                    "Más de una vez a la semana o 3 o más días seguidos=2",
                    1, 0, nullptr, 1, true});
    rows.push_back({K::Label, "lblGuiasIntervencion", nullptr, nullptr, 0, 0, "Guias de intevención"});
    rows.push_back({K::Number, "ASSPuntosInyec", nullptr, nullptr, 1, 80, nullptr, 0, true});
    rows.push_back({K::Memo, "ASSAccionDrgInyectada", nullptr, nullptr, 1, 0, nullptr, 0, true});
    rows.push_back({K::Group, "gbAssistResultado", "Resultado Test-Puntuación"});
    for (int i = 0; i < int(std::size(kSustancias)); ++i) {
        rows.push_back({K::Number, keep(std::string("ASSpuntosTot") + kSustancias[i].r), kSustancias[i].resultado,
                        nullptr, 1, 80, nullptr, 0, true});
        // The risk and the route stand beside the points, under the result's column heads.
        rows.push_back({K::List, keep(std::string("ASSInterp") + kSustancias[i].r), nullptr,
                        i == kTabaco ? kRiesgoTabaco : kRiesgo, 1, 0, nullptr, 0, true});
        rows.push_back({K::Text, kSustancias[i].ruta, nullptr, nullptr, 1, 0, nullptr, 0, true});
    }
    rows.push_back({K::Number, "ASSpuntosTotInyect", "Drogas inyectadas :", nullptr, 1, 80, nullptr, 0, true});
    rows.push_back({K::Text, "ASSRutaInyectadas", nullptr, nullptr, 1, 0, nullptr, 0, true});
}

std::vector<LayoutRow> buildPages()
{
    std::vector<LayoutRow> rows;
    addAssistRows(rows);
    rows.push_back({K::Page, "tsAUDIT", "AUDIT "});
    rows.push_back({K::Group, "gbAuditPreguntas", nullptr});
    rows.push_back({K::Label, "lblAUDITIntro", nullptr, nullptr, 0, 0,
                    "Test de Identificación de Trastornos por consumo de Alcohol: lea las preguntas tal como están "
                    "escritas, registre las respuestas con cuidado y marque la que corresponda a cada una."});
    for (size_t i = 0; i < std::size(kAudit); ++i) {
        rows.push_back({K::Label, kAuditLabels[i] ? kAuditLabels[i] : "lblAUDIT_1", nullptr, nullptr, 0, 0,
                        kAudit[i].question});
        rows.push_back({K::Choice, kAudit[i].group, nullptr, kAudit[i].items, 1, 0, nullptr, 3, i > 0});
    }
    rows.push_back({K::Group, "gbAuditResultado", "Consumo problemático de alcohol "});
    rows.push_back({K::Number, "AUDITPuntaje", "Puntos :", nullptr, 1, 80, nullptr, 0, true});
    rows.push_back({K::List, "AUDITRiesgo", "Riesgo :",
                    "1. Nivel de riesgo I (Bajo)=1|2. Nivel de riesgo II (Medio)=2|3. Nivel de riesgo III (Mayor)=3|"
                    "4. Nivel de riesgo IV (Alto)=4",
                    1, 0, nullptr, 0, true});
    rows.push_back({K::Text, "AUDITRutaSeguir", "Indicación :", nullptr, 1, 0, nullptr, 0, true});

    rows.push_back({K::Page, "tsCIWA", "CIWA-AR"});
    for (size_t i = 0; i < std::size(kCiwa); ++i) {
        rows.push_back({K::Group, kCiwa[i].box, kCiwa[i].heading});
        rows.push_back({K::Choice, kCiwa[i].group, nullptr, kCiwaItems[i], 1, 0, nullptr, 1});
        rows.push_back({K::Number, kCiwa[i].points, "Puntuación :", nullptr, 1, 80, nullptr, 0, true});
    }
    rows.push_back({K::Group, "gbCiwaTotal", nullptr});
    rows.push_back({K::Number, "CIWA_ARpuntos", "Recuento total de puntos de criterios :", nullptr, 1, 80, nullptr, 0,
                    true});
    rows.push_back({K::Group, "gbCiwaInterpretacion", "Interpretación de la puntuación de CIWA "});
    rows.push_back({K::Number, "CIWA_ARTpuntos", nullptr, nullptr, 1, 80, nullptr, 0, true});
    rows.push_back({K::List, "CIWAInterpretacion", nullptr,
                    "Síndrome de abstinencia muy leve=1|Síndrome de abstinencia leve=2|"
                    "Síndrome de abstinencia moderado=3|Síndrome de abstinencia intenso=4",
                    1, 0, nullptr, 0, true});

    rows.insert(rows.end(), std::begin(kMinimental), std::end(kMinimental));

    rows.push_back({K::Page, "tsBeck", "Inventario de Depresión de Beck "});
    for (const auto& b : kBeck)
        rows.push_back({K::Choice, b.group, b.title, b.sevenLevels ? kSieteNiveles : kCuatroNiveles, 1, 0, nullptr, 1});
    rows.push_back({K::Group, "gbBeckTotal", nullptr});
    rows.push_back({K::Number, "BDITotalPuntos", "Puntaje Total :", nullptr, 1, 80, nullptr, 0, true});

    rows.push_back({K::Page, "tsSadPerson", "SAD PERSON"});
    rows.push_back({K::Group, "gbSadPerson", "Escala SAD PERSON "});
    for (const auto& q : kSad)
        rows.push_back({K::Choice, q.group, q.caption, kSiUnoNoCero, 1, 0, nullptr, 2});
    rows.push_back({K::Group, "gbSadValoracion", "Valoración "});
    rows.push_back({K::Number, "SADPuntajeTotal", "Puntaje :", nullptr, 1, 80, nullptr, 0, true});
    rows.push_back({K::Text, "ValoracionPerson", "Resultado :", nullptr, 1, 0, nullptr, 0, true});
    return rows;
}

// The code of an answered group as a number; unanswered or not a number: nothing.
std::optional<int> code(const QString& AValue)
{
    bool ok = false;
    const int n = AValue.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

int answeredSum(const QStringList& AValues, int (*ALevel)(int) = nullptr)
{
    int sum = 0;
    for (const QString& v : AValues)
        if (const std::optional<int> c = code(v))
            sum += ALevel ? ALevel(*c) : *c;
    return sum;
}

ScaleResult points(int ATotal, const char* ALabel = nullptr)
{
    ScaleResult r;
    r.valid = true;
    r.score = ATotal;
    r.label = ALabel ? QString::fromUtf8(ALabel) : QString();
    return r;
}

// ASSIST: each substance's questions shown and opened as its first answers call for,
// its points, action, risk and route; the injected drugs apart.
class Assist : public QObject {
public:
    explicit Assist(QWidget* AForm) : QObject(AForm), m_form(AForm)
    {
        setObjectName(QStringLiteral("psychologyAssist"));
        for (int i = 0; i < int(std::size(kSustancias)); ++i)
            for (int q = 0; q < 7; ++q)
                FormControls::onChange(question(q, i), this, [this, q, i] { clicked(q, i); });
        for (const char* n : {"ASSInyectadas", "ASSInyectadasFrecuen"})
            FormControls::onChange(ctl(n), this, [this] {
                if (m_holds > 0 || m_busy)
                    return;
                m_busy = true;
                calculoASSIST();
                showInjection(true);
                m_busy = false;
            });
        applyStates();
    }

    LoadHold hold() { return LoadHold(this, m_holds, [this] { applyStates(); }); }

private:
    QWidget* ctl(const char* AName) const { return FormControls::control(m_form, QString::fromUtf8(AName)); }
    QWidget* ctl(const std::string& AName) const { return ctl(AName.c_str()); }
    QWidget* question(int q, int i) const { return ctl(assistName(q, i)); }
    QString answer(int q, int i) const { return FormControls::valueText(question(q, i)); }

    static void show(QWidget* w, bool AShown)
    {
        w->setVisible(AShown);
        if (QLabel* l = FormControls::labelOf(w))
            l->setVisible(AShown);
    }

    void clicked(int q, int i)
    {
        if (m_holds > 0 || m_busy)
            return;
        m_busy = true;
        calculoASSIST();
        if (q <= 1)
            showQuestions(i);
        m_busy = false;
    }

    // Question 2 while question 1 is "Si"; 3 to 5 while question 2 is answered and not
    // "Nunca"; 6 and 7 while it is answered (the inhalants' unanswered 2 leaves them).
    void showQuestions(int i)
    {
        const bool segunda = answer(0, i) == QLatin1String("3");
        show(question(1, i), segunda);
        if (!segunda) {
            for (int q = 2; q < 7; ++q)
                show(question(q, i), false);
            return;
        }
        const QString frecuencia = answer(1, i);
        if (frecuencia.isEmpty() && i == kInhalantes)
            return;
        for (int q = 2; q < 5; ++q)
            show(question(q, i), !frecuencia.isEmpty() && frecuencia != QLatin1String("0"));
        for (int q = 5; q < 7; ++q)
            show(question(q, i), !frecuencia.isEmpty());
    }

    // The injection's frequency: hidden, closed and cleared while question 8 is
    // unanswered; shown and open for a use; hidden and closed, its answer kept, for "never".
    void showInjection(bool AClear)
    {
        QWidget* frecuencia = ctl("ASSInyectadasFrecuen");
        const QString inyectadas = FormControls::valueText(ctl("ASSInyectadas"));
        if (inyectadas.isEmpty() && AClear)
            FormControls::setValue(frecuencia, QVariant());
        const bool abierta = !inyectadas.isEmpty() && inyectadas != QLatin1String("0");
        show(frecuencia, abierta);
        frecuencia->setEnabled(abierta);
    }

    void applyStates()
    {
        for (int i = 0; i < int(std::size(kSustancias)); ++i) {
            const QString primera = answer(0, i);
            const QString frecuencia = answer(1, i);
            question(1, i)->setEnabled(primera == QLatin1String("3"));
            const bool nunca = frecuencia == QLatin1String("0");
            for (int q = 2; q < 7; ++q)
                question(q, i)->setEnabled(primera == QLatin1String("3") && !frecuencia.isEmpty() && (q >= 5 || !nunca));
            showQuestions(i);
        }
        showInjection(false);
    }

    void setOpen(int q, int i, bool AOpen, bool AClear)
    {
        if (AClear)
            FormControls::setValue(question(q, i), QVariant());
        question(q, i)->setEnabled(AOpen);
    }

    void calculoASSIST()
    {
        for (int i = 0; i < int(std::size(kSustancias)); ++i) {
            const auto& sus = kSustancias[i];
            QWidget* puntos = ctl(std::string("ASSPuntos") + sus.s);
            QWidget* accion = ctl(std::string("ASSAccion") + sus.s);
            QWidget* total = ctl(std::string("ASSpuntosTot") + sus.r);
            QWidget* ruta = ctl(sus.ruta);
            auto* riesgo = qobject_cast<ImageComboBox*>(ctl(std::string("ASSInterp") + sus.r));
            const QString primera = answer(0, i);
            if (primera.isEmpty()) {
                for (QWidget* w : {puntos, accion, total, ruta})
                    FormControls::setValue(w, QVariant());
                riesgo->setItemIndex(-1);
                continue;
            }
            int puntaje = 0;
            if (primera == QLatin1String("0")) {
                setOpen(1, i, false, true);
                for (int q = 2; q < 7; ++q)
                    FormControls::setValue(question(q, i), QVariant());
            } else {
                question(1, i)->setEnabled(true);
                const QString frecuencia = answer(1, i);
                if (frecuencia == QLatin1String("0")) {
                    for (int q = 2; q < 5; ++q)
                        setOpen(q, i, false, true);
                    for (int q = 5; q < 7; ++q)
                        setOpen(q, i, true, false);
                    puntaje = answeredSum({frecuencia, answer(5, i), answer(6, i)});
                } else if (!frecuencia.isEmpty()) {
                    QStringList codes;
                    for (int q = 1; q < 7; ++q) {
                        setOpen(q, i, true, false);
                        codes << answer(q, i);
                    }
                    puntaje = answeredSum(codes);
                }
            }
            FormControls::setValue(puntos, puntaje);
            FormControls::setValue(total, puntaje);
            const char* texto = puntaje <= 3    ? "Sin intervención"
                                : puntaje <= 26 ? "Intervención breve"
                                                : "Tratamiento más intensivo";
            FormControls::setValue(accion, QString::fromUtf8(texto));
            FormControls::setValue(ruta, QString::fromUtf8(texto));
            riesgo->setItemIndex(puntaje <= 10 ? 0 : puntaje <= 26 ? 1 : 2);
        }

        FormControls::setValue(ctl("ASSPuntosInyec"), 0);
        const QString inyectadas = FormControls::valueText(ctl("ASSInyectadas"));
        if (inyectadas.isEmpty())
            return;
        for (const char* n : {"ASSPuntosInyec", "ASSpuntosTotInyect"})
            FormControls::setValue(ctl(n), inyectadas.toInt());
        // "Never" keeps the frequency's earlier answer, hidden: it asks for no guidance.
        const QString frecuencia = inyectadas == QLatin1String("0") ? QString()
                                                                    : FormControls::valueText(ctl("ASSInyectadasFrecuen"));
        const QString texto = frecuencia.isEmpty()               ? QString()
                              : frecuencia == QLatin1String("1") ? QString::fromUtf8(kInyeccionBreve)
                                                                 : QString::fromUtf8(kInyeccionIntensiva);
        for (const char* n : {"ASSAccionDrgInyectada", "ASSRutaInyectadas"})
            FormControls::setValue(ctl(n), texto);
    }

    QWidget* m_form;
    int m_holds = 0;
    bool m_busy = false;
};

const char* const kAuditTextos[] = {
    "Sin acciones",
    "Fuerte probabilidad de daños debido al consumo de alcohol(Consejería + Información)",
    "Indicativo de una probable dependencia(Intervención breve + Grupo de apoyo)",
    "Dependencia del alcohol(Intervención breve + Remisión)",
};

// The AUDIT's questions opened as its first answers call for, and its score by the
// patient's sex.
class Audit : public QObject {
public:
    Audit(QWidget* AForm, std::function<QString()> ASexo) : QObject(AForm), m_form(AForm), m_sexo(std::move(ASexo))
    {
        setObjectName(QStringLiteral("psychologyAudit"));
        for (size_t i = 0; i < std::size(kAudit); ++i)
            FormControls::onChange(group(int(i)), this, [this, i] { clicked(int(i)); });
        applyStates();
    }

    LoadHold hold() { return LoadHold(this, m_holds, [this] { applyStates(); }); }

private:
    QWidget* group(int i) const { return FormControls::control(m_form, QString::fromLatin1(kAudit[i].group)); }
    QString answer(int i) const { return FormControls::valueText(group(i)); }

    // Items first..last (0-based) opened or closed, each cleared.
    void setOpen(int first, int last, bool open, bool clear = true)
    {
        for (int i = first; i <= last; ++i) {
            if (clear)
                FormControls::setValue(group(i), QVariant());
            group(i)->setEnabled(open);
            if (kAuditLabels[i])
                FormControls::control(m_form, QString::fromLatin1(kAuditLabels[i]))
                    ->setStyleSheet(open ? QStringLiteral("color: navy") : QStringLiteral("color: silver"));
        }
    }

    void clicked(int i)
    {
        if (m_holds > 0 || m_busy)
            return;
        m_busy = true;
        if (i == 0) {
            openAfterFirst(true);
            if (!answer(0).isEmpty())
                calculoAUDIT();
        } else if (i <= 2) {
            if (openAfterSecondAndThird(true))
                calculoAUDIT();
        } else {
            calculoAUDIT();
        }
        m_busy = false;
    }

    void openAfterFirst(bool clear)
    {
        const QString primero = answer(0);
        if (primero.isEmpty()) {
            setOpen(1, 9, false, clear);
        } else if (primero == QLatin1String("0")) {
            setOpen(1, 7, false, clear);
            setOpen(8, 9, true, clear);
        } else {
            setOpen(1, 2, true, clear);
            setOpen(3, 9, false, clear);
        }
    }

    // False while item 2 or 3 is unanswered (nothing scored then).
    bool openAfterSecondAndThird(bool clear)
    {
        const QString segundo = answer(1);
        const QString tercero = answer(2);
        if (segundo.isEmpty() || tercero.isEmpty()) {
            setOpen(3, 9, false, clear);
            return false;
        }
        if (segundo == QLatin1String("0") && tercero == QLatin1String("0")) {
            setOpen(3, 7, false, clear);
            setOpen(8, 9, true, clear);
        } else {
            setOpen(3, 9, true, clear);
        }
        return true;
    }

    // After a load: the questions open as the stored answers call for, none cleared.
    void applyStates()
    {
        openAfterFirst(false);
        if (!answer(0).isEmpty() && answer(0) != QLatin1String("0"))
            openAfterSecondAndThird(false);
    }

    void calculoAUDIT()
    {
        QStringList codes;
        for (size_t i = 0; i < std::size(kAudit); ++i)
            codes << answer(int(i));
        const int total = answeredSum(codes);
        FormControls::setValue(FormControls::control(m_form, QStringLiteral("AUDITPuntaje")), total);
        QWidget* riesgo = FormControls::control(m_form, QStringLiteral("AUDITRiesgo"));
        QWidget* ruta = FormControls::control(m_form, QStringLiteral("AUDITRutaSeguir"));
        int zona = -1;
        if (total > 0) {
            if (m_sexo() == QLatin1String("M"))
                zona = total <= 7 ? 0 : total <= 14 ? 1 : total <= 19 ? 2 : 3;
            else
                // A woman's 12, between the bands 7 to 11 and 13 to 19, is counted with the lower one.
                zona = total <= 6 ? 0 : total <= 12 ? 1 : total <= 19 ? 2 : 3;
        }
        if (auto* combo = qobject_cast<ImageComboBox*>(riesgo))
            combo->setItemIndex(zona);
        const bool hombre = m_sexo() == QLatin1String("M");
        FormControls::setValue(ruta, zona < 0 || (zona == 0 && !hombre) ? QString() : QString::fromUtf8(kAuditTextos[zona]));
    }

    QWidget* m_form;
    std::function<QString()> m_sexo;
    int m_holds = 0;
    bool m_busy = false;
};

void bindMinimental(QWidget* AForm)
{
    auto calcula = [AForm] {
        QWidget* texto = FormControls::control(AForm, QStringLiteral("LblResultadoTest"));
        FormControls::setValue(texto, QVariant());
        MinimentalControls::write(AForm, Mmse::score(MinimentalControls::read(AForm)));
    };
    // The age and the schooling come from the admission when the record is shown: they
    // count in the score but do not run it, or an examination nobody has given would show
    // a total and a reading.
    const QStringList triggers = MinimentalControls::triggers();
    for (const QString& n : triggers)
        FormControls::onChange(FormControls::control(AForm, n), AForm, calcula);
    MinimentalControls::guardTypedItems(AForm);
    // The copy figure stands under the copy item.
    QWidget* copia = FormControls::control(AForm, QStringLiteral("gbCopia"));
    if (copia->layout())
        copia->layout()->addWidget(new MinimentalCopyFigure(copia));
}

} // namespace

std::span<const LayoutRow> pages()
{
    static const std::vector<LayoutRow> kRows = buildPages();
    return kRows;
}

// The ASSIST's result as a table: under the heads "Puntos", "Riesgo" and "Ruta a seguir",
// one row per substance (and one for the injected drugs) with its points, risk and route.
static void layAssistResult(QWidget* AForm)
{
    auto* grupo = AForm->findChild<QWidget*>(QStringLiteral("gbAssistResultado"));
    auto* form = grupo ? qobject_cast<QFormLayout*>(grupo->layout()) : nullptr;
    if (!form)
        return;
    constexpr int kRiesgoAncho = 220;
    auto fila = [&](const QString& puntos, const QString& riesgo, const QString& ruta) {
        QWidget* p = FormControls::control(AForm, puntos);
        QWidget* r = riesgo.isEmpty() ? nullptr : FormControls::control(AForm, riesgo);
        QWidget* t = FormControls::control(AForm, ruta);
        int row = -1;
        QFormLayout::ItemRole role = QFormLayout::FieldRole;
        form->getWidgetPosition(p, &row, &role);
        if (row < 0 || role != QFormLayout::FieldRole)
            return;
        for (QWidget* w : {r, t})
            if (w)
                FormControls::takeOutOfFormRow(form, w);
        form->getWidgetPosition(p, &row, &role);
        form->removeWidget(p);
        auto* line = new QHBoxLayout;
        line->addWidget(p);
        if (r) {
            r->setFixedWidth(kRiesgoAncho);
            line->addWidget(r);
        } else {
            line->addSpacing(kRiesgoAncho + line->spacing());
        }
        line->addWidget(t, 1);
        form->setLayout(row, QFormLayout::FieldRole, line);
    };
    for (const auto& sustancia : kSustancias)
        fila(QStringLiteral("ASSpuntosTot") + QLatin1String(sustancia.r),
             QStringLiteral("ASSInterp") + QLatin1String(sustancia.r), QString::fromLatin1(sustancia.ruta));
    fila(QStringLiteral("ASSpuntosTotInyect"), QString(), QStringLiteral("ASSRutaInyectadas"));
    // The column heads, over the first row.
    auto* cabeza = new QWidget(grupo);
    cabeza->setObjectName(QStringLiteral("pnAssistColumnas"));
    auto* heads = new QHBoxLayout(cabeza);
    heads->setContentsMargins(0, 0, 0, 0);
    QWidget* primero = FormControls::control(AForm, QStringLiteral("ASSpuntosTot") + QLatin1String(kSustancias[0].r));
    const int puntosAncho = primero->minimumWidth() > 0 ? primero->minimumWidth() : primero->sizeHint().width();
    const struct {
        const char* name;
        const char* text;
        int width;
    } columnas[] = {{"lbAssistPuntos", "Puntos", puntosAncho},
                    {"lbAssistRiesgo", "Riesgo", kRiesgoAncho},
                    {"lbAssistRuta", "Ruta a seguir", 0}};
    for (const auto& c : columnas) {
        auto* head = new QLabel(QString::fromUtf8(c.text), cabeza);
        head->setObjectName(QString::fromLatin1(c.name));
        if (c.width > 0)
            head->setFixedWidth(c.width);
        heads->addWidget(head, c.width > 0 ? 0 : 1);
    }
    form->insertRow(0, QString(), cabeza);
}

void bind(QWidget* AForm, std::function<QString()> ASexo)
{
    layAssistResult(AForm);
    new Assist(AForm);
    new Audit(AForm, std::move(ASexo));

    // CIWA-Ar: each item's points, the total and its band.
    QStringList ciwa;
    for (const auto& c : kCiwa) {
        ciwa << QString::fromLatin1(c.group);
        new ScaleBinding(
            AForm, {QString::fromLatin1(c.group)},
            [](const QStringList& v) { return points(answeredSum(v)); },
            {.score = c.points});
    }
    static const ScoreBand kCiwaBands[] = {{0, 9, "Síndrome de abstinencia muy leve"},
                                           {10, 15, "Síndrome de abstinencia leve"},
                                           {16, 20, "Síndrome de abstinencia moderado"},
                                           {21, 67, "Síndrome de abstinencia intenso"}};
    auto ciwaTotal = [](const QStringList& v) {
        const int total = answeredSum(v);
        ScaleResult r = points(total);
        for (size_t i = 0; i < std::size(kCiwaBands); ++i)
            if (total >= kCiwaBands[i].from && total <= kCiwaBands[i].to)
                r.klass = int(i);
        return r;
    };
    new ScaleBinding(AForm, ciwa, ciwaTotal, {.score = "CIWA_ARpuntos"});
    new ScaleBinding(AForm, ciwa, ciwaTotal, {.score = "CIWA_ARTpuntos", .klass = "CIWAInterpretacion"});

    bindMinimental(AForm);

    // Beck: the levels of the answered statements; the sleep's and the appetite's codes
    // 1 and 2 are level 1, 3 and 4 level 2, 5 and 6 level 3.
    QStringList beckCuatro;
    QStringList beckSiete;
    for (const auto& b : kBeck)
        (b.sevenLevels ? beckSiete : beckCuatro) << QString::fromUtf8(b.group);
    const qsizetype cuatro = beckCuatro.size();
    new ScaleBinding(
        AForm, beckCuatro + beckSiete,
        [cuatro](const QStringList& v) {
            const int total = answeredSum(v.mid(0, cuatro)) + answeredSum(v.mid(cuatro), [](int c) { return (c + 1) / 2; });
            return points(total);
        },
        {.score = "BDITotalPuntos"});

    // SAD PERSONS: the answered points and the risk's indication.
    QStringList sad;
    for (const auto& q : kSad)
        sad << QString::fromLatin1(q.group);
    new ScaleBinding(
        AForm, sad,
        [](const QStringList& v) {
            const int total = answeredSum(v);
            const char* text = total <= 2   ? "Riesgo bajo, Alta medica al domicilio con seguimiento ambulatorio "
                               : total <= 4 ? "Riesgo moderado, Seguimiento ambulatorio intensivo, considerar ingreso "
                               : total <= 6 ? "Riesgo alto, se recomienda ingreso, especialmente si presenta ausencia de "
                                              "apoyo social "
                                            : "Ingreso obligado incluso en contra de su voluntad ";
            return points(total, text);
        },
        {.score = "SADPuntajeTotal", .label = "ValoracionPerson"});
}

Holds holdForLoad(QWidget* AForm)
{
    return {AForm->findChild<Assist*>(QStringLiteral("psychologyAssist"), Qt::FindDirectChildrenOnly)->hold(),
            AForm->findChild<Audit*>(QStringLiteral("psychologyAudit"), Qt::FindDirectChildrenOnly)->hold()};
}

void setPatient(QWidget* AForm, int AEdadAA, const QString& ANivEducacion)
{
    FormControls::setValue(FormControls::control(AForm, QStringLiteral("MinimEdad")), AEdadAA);
    QWidget* nivel = FormControls::control(AForm, QStringLiteral("MinimNivelEducativo"));
    FormControls::setValue(nivel, ANivEducacion.trimmed().isEmpty() ? QVariant() : QVariant(ANivEducacion.trimmed()));
}

} // namespace PsychologyInstruments
