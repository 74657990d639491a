#include "health/carerouteforms/common/CareRouteScreens.h"

#include "health/formengine/scales/CareRouteScales.h"
#include "health/formengine/scales/ScaleBinding.h"
#include "health/formengine/scales/Scales.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QFont>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <deque>

namespace {

using FormControls::tableText;

// Texts of rows made at run time, kept for the program's life (the rows point at them).
const char* keep(const QString& text)
{
    static std::deque<QByteArray> texts;
    texts.push_back(text.toUtf8());
    return texts.back().constData();
}

// ---------------------------------------------------------------- ASSIST tables

struct AssistSubstance {
    const char* suffix;
    const char* caption;
    const char* summary;
    const char* total;
    const char* level;
    const char* route;
};
const AssistSubstance kSubstances[Assist::kSubstances] = {
    {"Tabaco", "Tabaco (cigarrillos, cigarros habanos, tabaco de mascar, pipa, etc.)", "Tabaco :", "ASSpuntosTotTabaco",
     "ASSInterpTabaco", "ASSRutaTabaco"},
    {"Alcohol", "Bebidas alcohólicas (cerveza, vino, licores, destilados, etc.)", "Alcohol :", "ASSpuntosTotAlcohol",
     "ASSInterpAlcohol", "ASSRutaAlcohol"},
    {"Cannabis", "Cannabis (marihuana, costo, hierba, hashish, etc.)", "Cannabis :", "ASSpuntosTotCannabis",
     "ASSInterpCannabis", "ASSRutaCannabis"},
    {"Cocaina", "Cocaína (coca, farlopa, crack, base, etc.)", "Cocaina :", "ASSpuntosTotCocaina", "ASSInterpCocaina",
     "ASSRutaCocaina"},
    {"Anfetamina", "Anfetaminas u otro tipo de estimulantes (speed, éxtasis, píldoras, adelgazantes, etc.)",
     "Anfetaminas :", "ASSpuntosTotAnfetamina", "ASSInterpAnfetamina", "ASSRutaAnfetamina"},
    {"Inhalantes", "Inhalantes (colas, gasolina/nafta, pegamento, etc.)", "Inhalantes :", "ASSpuntosTotInhalante",
     "ASSInterpInhalante", "ASSRutaInhalante"},
    {"Tranquilizante",
     "Tranquilizantes o pastillas para dormir (valium/ diazepam,Trankimazin/ Alprazolam/Xanax, Orfidal/Lorazepam, "
     "Rohipnol, etc.)",
     "Sedantes :", "ASSpuntosTotSedante", "ASSInterpSedante", "ASSRutaSedantes"},
    {"Alucinogeno", "Alucinógenos (LSD, ácidos, ketamina, PCP, etc.)", "Alucinógenos :", "ASSpuntosTotAlucinogeno",
     "ASSInterpAlucinogeno", "ASSRutaAlucinogeno"},
    {"Heroina", "Opiáceos (heroína, metadona, codeína, morfina, dolantina/petidina, etc.)", "Opiáceos :",
     "ASSpuntosTotOpiaceos", "ASSInterpOpiaceos", "ASSRutaOpiaceos"},
    {"Otros", "Otros - especifique: ", "Otras drogas  :", "ASSpuntosTotOtras", "ASSInterpOtras", "ASSRutaOtros"},
};

struct AssistQuestion {
    const char* prefix;
    const char* caption;
    const char* items;
    const char* hint;
};
const AssistQuestion kQuestions[Assist::kQuestions] = {
    {"ASSCons",
     "¿A lo largo de su vida, ¿cuál de las siguientes sustancias ha consumido alguna vez? (sólo para usos no-médicos).",
     "Si=3|No=0",
     "-Pregunte por todas las sustancias que se\rencuentran en la tarjetas de respuesta.\r-Registre cualquier uso "
     "(incluso si fue solo una vez).\r-Compruebe: ¿Ni siquiera en una fiesta?\r-Si contestó “No” para todas las "
     "sustancias, termine\r-la entrevista."},
    {"ASSFrecuen", "¿Con que frecuencia ha consumido? (ültimos 3 meses)",
     "Nunca=0|1 o 2 veces=2|Mensualmente=3|Semanalmente=4|Diario o casi diario=6",
     "-Esta pregunta debe hacerse para cada una de las\rsustancias consumidas alguna vez en la vida. Si la\rpersona "
     "responde NUNCA para todas las opciones\rse pasa a la pregunta número 6.\r-Si la persona ha consumido alguna "
     "sustancia en los\rúltimos tres meses, se continúa con las preguntas 3,\r4 y 5 para cada sustancia consumida."},
    {"ASSDeseo", "¿Con que frecuencia Siente deseo intenso o ansias de consumir? (ültimos 3 meses)",
     "Nunca=0|1 o 2 veces=3|Mensualmente=4|Semanalmente=5|Diario o casi diario=6",
     "Esta pregunta debe hacerse para cada una de las\rsustancias consumidas en los últimos 3 meses. Una\rpuntuación "
     "alta da indicios de un alto riesgo de\rdependencia. "},
    {"ASSProblem", "¿Con que frecuencia ha tenido problemas de salud, legales o económicos por consumir ?(ültimos 3 meses)",
     "Nunca=0|1 o 2 veces=4|Mensualmente=5|Semanalmente=6|Diario o casi diario=7",
     "-Dé ejemplos de problemas que se pueden presentar\rpor el consumo de cada droga. Por ejemplo, el alcohol\rprovoca "
     "un “guayabo” muy desagradable, pérdida de\rmemoria y la persona puede terminar haciendo cosas\rde las cuales "
     "después se puede arrepentir. Las\ranfetaminas, por ejemplo, producen una sensación de\rirritabilidad, rabia y "
     "ansiedad. A su vez, la cocaína,\rpuede generar pensamientos irracionales, ansiedad, y\rsentimientos de rabia e "
     "irritación.\r-Esta pregunta puede convertirse el primer paso para\rtomar consciencia de los problemas que causa "
     "el\rconsumo de drogas."},
    {"ASSQueDejo",
     "¿Con que frecuencia dejó de hacer lo que se esperaba de usted habitualmente por consumir? (ültimos 3 meses)",
     "Nunca=0|1 o 2 veces=5|Mensualmente=6|Semanalmente=7|Diario o casi diario=8",
     "-Muéstrele a la persona que esta pregunta no aplica\rpara el consumo de cigarrillo, ya que un fumador\rnormalmente "
     "no descuida sus obligaciones por\rconsumir.\r-Dé ejemplos de lo que quiere decir descuidar\robligaciones y "
     "resalte las consecuencias de ello, como\rpor ejemplo, no ir a trabajar y por esto, tener una\rrelación difícil "
     "con su jefe o perder el trabajo, gastar la\rplata en drogas, pelear con la pareja y desatender a\rlos hijos."},
    {"ASSPreocupa",
     "¿Un amigo, un familiar o alguien más ha mostrado preocupación alguna vez por su consumo? (úlimos 3 meses)",
     "No=0|Si=6|Si, no en últimos 3 m =3",
     "En esta pregunta también hay que preguntar por todas las\rsustancias que la persona ha consumido alguna vez en "
     "su\rvida"},
    {"ASSIntentDejar", "¿Ha intentado alguna vez controlar,reducir o suspender el consumo y no lo ha logrado?",
     "No=0|Si=6|Si, no en últimos 3 m =3",
     "Para simplificar la pregunta es posible preguntar: ¿Alguna\rvez ha tratado de dejar de consumir alcohol, sin "
     "haberlo\rlogrado?\rLa persona puede tener una puntuación de cero en esta\rpregunta por tres razones:\r-Nunca ha "
     "tratado de dejar de consumir alcohol porque esto\rno es un problema (por ejemplo, solo ha consumido\rmarihuana "
     "una vez, y toma alcohol con moderación).\r-Nunca ha tratado de dejar de consumir alcohol porque\raunque toma de "
     "manera riesgosa, no cree tener ningún\rproblema con la bebida.\r-Trató de dejar de beber alcohol una vez y lo "
     "logró en esa\rocasión. Por lo tanto, su puntuación es cero. Si hubo\rvarios intentos exitosos, se debe entonces "
     "preguntar\rcuándo fue la última vez que trató de dejar de consumir sin\rhaberlo logrado, y registrar esa "
     "respuesta."},
};

const char* const kAssistLevels3 = "1. Nivel de riesgo bajo=1|2. Nivel de riesgo moderado =2|3. Nivel de riesgo alto=3";
const char* const kAssistLevels4 =
    "1. Nivel de riesgo bajo=1|2. Nivel de riesgo moderado =2|3. Nivel de riesgo alto=3|4. Nivel de riesgo muy alto=4";
const char* const kInyeccionBreve = "Intervención Breve, incluyendo la tarjeta “riesgos asociados con inyectarse”";

QString groupName(int q, int s)
{
    return tableText(kQuestions[q].prefix) + tableText(kSubstances[s].suffix);
}

std::vector<LayoutRow> assistPage()
{
    std::vector<LayoutRow> rows;
    rows.push_back({LayoutKind::Page, "TabASSIST", "ASSIST  Smoking and Substance Involvement Screening Test"});
    rows.push_back({LayoutKind::Group, "gbAssistPreguntas", "Preguntas"});
    for (int q = 0; q < Assist::kQuestions; ++q)
        rows.push_back({.kind = LayoutKind::Label, .name = keep(QStringLiteral("lblAssist%1").arg(q + 1)),
                        .initial = keep(QStringLiteral("%1. ").arg(q + 1) + tableText(kQuestions[q].caption)),
                        .hint = kQuestions[q].hint});
    for (int s = 0; s < Assist::kSubstances; ++s) {
        const AssistSubstance& sub = kSubstances[s];
        rows.push_back({LayoutKind::Group, keep(QStringLiteral("gbASS") + tableText(sub.suffix)), sub.caption});
        if (s == Assist::kSubstances - 1)
            rows.push_back({LayoutKind::UpperText, "ASSConsOtrosDescrip", "Especifique :", nullptr, 3});
        for (int q = 0; q < Assist::kQuestions; ++q)
            rows.push_back({.kind = LayoutKind::Choice, .name = keep(groupName(q, s)),
                            .caption = keep(QString::number(q + 1)), .items = kQuestions[q].items, .tag = 3,
                            .columns = 5, .disabled = q > 0});
        rows.push_back({.kind = LayoutKind::Number, .name = keep(QStringLiteral("ASSPuntos") + tableText(sub.suffix)),
                        .caption = "Puntaje :", .tag = 3, .width = 80, .disabled = true});
        rows.push_back({.kind = LayoutKind::Memo, .name = keep(QStringLiteral("ASSAccion") + tableText(sub.suffix)),
                        .caption = "Acciones a seguir :", .tag = 3, .disabled = true});
    }
    rows.push_back({LayoutKind::Group, "GSustaciasInyectadas", "8"});
    rows.push_back({.kind = LayoutKind::Choice, .name = "ASSInyectadas",
                    .caption = "¿Ha consumido alguna vez una droga por vía inyectada para uso no médico?",
                    .items = "No, nunca=0|Si, en los últimos tres meses=2|Si, pero no en los últimos tres meses =1",
                    .tag = 3, .columns = 3});
    rows.push_back({.kind = LayoutKind::Choice, .name = "ASSInyectadasFrecuen", .caption = "Patrón de inyección",
                    .items = "Una vez a la semana o menos o menos de 3 días seguidos=1|"
                             "Más de una vez a la semana o 3 o más días seguidos=2",
                    .tag = 3, .columns = 1, .disabled = true});
    rows.push_back({.kind = LayoutKind::Number, .name = "ASSPuntosInyec", .caption = "Puntaje :", .tag = 3, .width = 80,
                    .disabled = true});
    rows.push_back({.kind = LayoutKind::Memo,
        .name = "ASSAccionDrgInyectada",
        .caption = "Guias de intevención",
        .tag = 3,
        .disabled = true});
    return rows;
}

// ---------------------------------------------------------------- AUDIT, Zarit

const char* const kAuditFrecuencia =
    "Nunca=0|Menos de una vez al mes=1|Mensualmente=2|Semanalmente=3|A diario o casi a diario=4";
const char* const kAuditHerido = "No=0|Sí, pero no en el curso del último año=2|Si, en el último año=4";
const struct {
    const char* caption;
    const char* items;
} kAudit[Audit::kItems] = {
    {"1. ¿Con qué frecuencia consume alguna bebida alcohólica? (0) Nunca (Pase a las preguntas 9 – 10).",
     "Nunca=0|Una o menos veces al mes=1|De 2 a 4 veces al mes=2|De 2 a 3 veces a la semana=3|4 o más veces a la semana=4"},
    {"2. ¿Cuántos consumos de bebidas alcohólicas suele realizar en un día de consumo normal? ",
     "1 o 2=0|3 o 4=1|5 o 6=2|7, 8 o 9=3|10 o más=4"},
    {"3. ¿Con qué frecuencia toma 6 o más bebidas alcohólicas en un solo día?  (Pase a las preguntas 9 y 10 sí la suma "
     "total de las preguntas 2 y 3= 0)",
     kAuditFrecuencia},
    {"4. ¿Con qué frecuencia en el curso del último año ha sido incapaz de parar de beber una vez había empezado? ",
     kAuditFrecuencia},
    {"5. ¿Con qué frecuencia en el curso del último año no pudo hacer lo que se esperaba de usted porque había bebido",
     kAuditFrecuencia},
    {"6. ¿Con qué frecuencia en el curso del último año ha necesitado beber en ayunas para recuperarse después de haber "
     "bebido mucho el día anterior? ",
     kAuditFrecuencia},
    {"7. ¿Con qué frecuencia en el curso del último año ha tenido remordimientos o sentimientos de culpa después de haber "
     "bebido? ",
     kAuditFrecuencia},
    {"8. ¿Con qué frecuencia en el curso del último año no ha podido recordar lo que sucedió la noche anterior porque "
     "había estado bebiendo?",
     kAuditFrecuencia},
    {"9. ¿Usted o alguna otra persona ha resultado herido porque usted había bebido?", kAuditHerido},
    {"10. ¿Algún familiar, amigo, médico o profesional sanitario ha mostrado preocupación por su consumo de bebidas "
     "alcohólicas o le han sugerido que deje de beber? ",
     kAuditHerido},
};
const char* const kAuditLevels = "1. Nivel de riesgo I (Bajo)=1|2. Nivel de riesgo II (Medio)=2|"
                                 "3. Nivel de riesgo III (Mayor)=3|4. Nivel de riesgo IV (Alto)=4";

std::vector<LayoutRow> auditPage()
{
    std::vector<LayoutRow> rows;
    rows.push_back({LayoutKind::Page, "TabAUDIT", "AUDIT Consumo problemático de alcohol "});
    rows.push_back({LayoutKind::Group, "gbAuditPreguntas", nullptr});
    rows.push_back({.kind = LayoutKind::Label, .name = "lblAUDITInstruccion",
                    .initial = "Test de Identificación de Trastornos por consumo de Alcohol:  Lea las preguntas tal y "
                               "como están escritas. Registre las respuestas cuidadosamente. Empiece el AUDIT diciendo "
                               "“Ahora voy a hacerle algunas preguntas sobre su consumo de bebidas alcohólicas durante "
                               "el último año”. Explique qué entiende por “bebidas alcohólicas” utilizando ejemplos "
                               "típicos como cerveza, vino, vodka, entre otros. Codifique las respuestas en términos de "
                               "consumiciones (tragos estándar x bebida). Marque la cifra de la respuesta adecuada en el "
                               "recuadro de la derecha."});
    for (int i = 0; i < Audit::kItems; ++i) {
        rows.push_back({.kind = LayoutKind::Label, .name = keep(QStringLiteral("lblAUDIT_%1").arg(i + 1)),
                        .initial = kAudit[i].caption});
        rows.push_back({.kind = LayoutKind::Choice, .name = keep(QStringLiteral("AUDIT_%1").arg(i + 1)),
                        .items = kAudit[i].items, .tag = 3, .columns = 5, .disabled = i > 0});
    }
    rows.push_back({LayoutKind::Group, "gbAuditResultado", nullptr});
    rows.push_back({.kind = LayoutKind::Number, .name = "AUDITpuntos", .caption = "Puntos :", .tag = 3, .width = 80,
                    .disabled = true});
    rows.push_back({.kind = LayoutKind::List, .name = "AUDITestadoRiesgo", .caption = "Resultado :", .items = kAuditLevels,
                    .tag = 3, .disabled = true});
    rows.push_back({.kind = LayoutKind::Text, .name = "AUDITIndicaciones", .caption = "Indicación :", .tag = 3,
                    .disabled = true});
    return rows;
}

const char* const kZarit[Zarit::kItems] = {
    "1. ¿Piensa que su familiar le pide más ayuda de la que realmente necesita?",
    "2. ¿Piensa que debido al tiempo que dedica a su familiar no tiene suficiente tiempo para usted?",
    "3. ¿Se siente agobiado por intentar compatibilizar el cuidado de su familiar con otras responsabilidades?",
    "4. ¿Siente vergüenza por la conducta de su familiar?",
    "5. ¿Se siente enfadado cuando está cerca de su familiar?",
    "6. ¿Piensa que el cuidar de su familiar afecta negativamente la relación con otros miembros de su familia?",
    "7. ¿Tiene miedo por el futuro de su familiar?",
    "8. ¿Piensa que su familiar depende de usted?",
    "9. ¿Se siente tenso cuando está cerca de su familiar?",
    "10. ¿Piensa que su salud ha empeorado debido a tener que cuidar de su familiar?",
    "11. ¿Piensa que no tiene tanta intimidad como le gustaría debido a tener que cuidar de su familiar?",
    "12. ¿Piensa que su vida social se ha visto afectada negativamente por tener que cuidar de su familiar?",
    "13. ¿Se siente incómodo por distanciarse de sus amistades debido a tener que cuidar de su familiar?",
    "14. ¿Piensa que su familiar le considera a usted la única persona que le puede cuidar?",
    "15. ¿Piensa que no tiene suficientes ingresos económicos para los gastos de cuidar a su familiar?",
    "16. ¿Piensa que no será capaz de cuidar a su familiar por mucho más tiempo?",
    "17. ¿Siente que ha perdido el control de su vida desde que comenzó la enfermedad de su familiar?",
    "18. ¿Desearía poder dejar el cuidado de su familiar a otra persona?",
    "19. ¿Se siente indeciso sobre qué hacer con su familiar?",
    "20. ¿Piensa que debería hacer más por su familiar?",
    "21. ¿Piensa que podría cuidar mejor a su familiar?",
    "22. Globalmente, ¿qué grado de carga experimenta por el hecho de cuidar a su familiar?",
};

std::vector<LayoutRow> zaritPage()
{
    std::vector<LayoutRow> rows;
    rows.push_back({LayoutKind::Page, "TabZARIT", "Escala de ZARIT"});
    rows.push_back({LayoutKind::Group, "gbZarit", nullptr});
    rows.push_back({.kind = LayoutKind::Label, .name = "lblZaritIntro",
                    .initial = "Responda todas las preguntas para obtener el puntaje total. "
                               "0 = Nunca, 1 = Casi Nunca, 2 = A Veces, 3 = Bastantes Veces, 4 = Casi Siempre"});
    for (int i = 0; i < Zarit::kItems; ++i)
        rows.push_back({.kind = LayoutKind::Choice, .name = keep(QStringLiteral("Zarit%1").arg(i + 1)),
                        .caption = kZarit[i], .items = "0=0|1=1|2=2|3=3|4=4", .tag = 3, .columns = 5});
    rows.push_back({.kind = LayoutKind::Number, .name = "PuntajeZarit", .caption = "Puntaje total :", .tag = 3,
                    .width = 80, .disabled = true});
    rows.push_back({.kind = LayoutKind::Label, .name = "lblZaritNota",
                    .initial = "Puntuación máxima de 88 puntos. No existen normas ni puntos de corte establecidos; "
                               "suele considerarse indicativa de \"no sobrecarga\" una puntuación inferior a 46 y de "
                               "\"sobrecarga intensa\" una puntuación superior a 56."});
    return rows;
}

const LayoutRow kWhooleyGad[] = {
    {LayoutKind::Page, "TabWhooley", "Test WHOOLEY"},
    {LayoutKind::Choice, "WhoolPregunta1",
     "¿Durante el pasado mes has estado preocupado por sentirte bajo de ánimo, depresivo o sin esperanza?", "Si=1|No=0",
     3, 0, nullptr, 2},
    {LayoutKind::Choice, "WhoolPregunta2",
     "¿Durante el pasado mes ha estado preocupado por tu bajo interés o disminución del placer en la realización de tus "
     "actividades?",
     "Si=1|No=0", 3, 0, nullptr, 2},
    {LayoutKind::Text, "WhoolDiagProvisional", "Indicaciones según resultado :", nullptr, 3},
    {LayoutKind::Memo, "WhoObservaciones", "Observaciones :", nullptr, 3},
    {LayoutKind::Page, "TabGad2", "Test GAD- 2"},
    {LayoutKind::Label, "lblGadEncabezado", nullptr, nullptr, 0, 0,
     "Durante las últimas 2 semanas, ¿qué tan seguido se ha molestado por los siguientes problemas? "},
    {LayoutKind::Choice, "GadPregunta1", "1-Sentirse nervioso(a), ansioso(a), o inquieto :",
     "Para nada=0|Algunos dias=1|Mäs de la mitad de los días=2|Casi todos los días=3", 3, 0, nullptr, 4},
    {LayoutKind::Choice, "GadPregunta2", "2-No poder parar o controlar la preocupación :",
     "Para nada=0|Algunos dias=1|Mäs de la mitad de los días=2|Casi todos los días=3", 3, 0, nullptr, 4},
    {LayoutKind::Number, "GadPuntaje", "Puntuación :", nullptr, 3, 80, nullptr, 0, true},
    {LayoutKind::Memo, "GadSugerencia", "Sugerencia :", nullptr, 3},
};

QLabel* labelNamed(QWidget* form, const QString& name)
{
    return qobject_cast<QLabel*>(FormControls::control(form, name));
}

void addToPage(QWidget* page, QWidget* w)
{
    if (QVBoxLayout* content = RecordLayout::pageContent(page))
        content->insertWidget(content->count() - 1, w);
}

// The width of the ASSIST page's right-hand column (each substance's score and action).
constexpr int kAssistResultWidth = 320;

// One row of a built group: its label (none for a control that shows its own caption)
// and its control.
struct GroupRow {
    QWidget* label = nullptr;
    QWidget* control = nullptr;
};

// Takes the rows out of the form layout of a built group (the widgets stay in the group,
// which is left without a layout).
std::vector<GroupRow> takeRows(QWidget* group)
{
    std::vector<GroupRow> rows;
    auto* form = group ? qobject_cast<QFormLayout*>(group->layout()) : nullptr;
    if (!form)
        return rows;
    auto widgetAt = [form](int row, QFormLayout::ItemRole role) {
        QLayoutItem* item = form->itemAt(row, role);
        return item ? item->widget() : nullptr;
    };
    for (int r = 0; r < form->rowCount(); ++r) {
        QWidget* spanning = widgetAt(r, QFormLayout::SpanningRole);
        rows.push_back({spanning ? nullptr : widgetAt(r, QFormLayout::LabelRole),
            spanning ? spanning : widgetAt(r, QFormLayout::FieldRole)});
    }
    delete form;
    return rows;
}

// A substance's group of the ASSIST page (or the injection's): its questions on the left,
// its score and action (`score`, `action`) in the right-hand column.
void assistResultColumn(QWidget* group, const QString& score, const QString& action)
{
    const std::vector<GroupRow> rows = takeRows(group);
    if (rows.empty())
        return;
    auto isResult = [&score, &action](const GroupRow& r) {
        const QString name = r.control ? r.control->objectName() : QString();
        return name == score || name == action;
    };
    const int questions = int(std::count_if(rows.begin(), rows.end(), [&](const GroupRow& r) { return !isResult(r); }));
    auto* grid = new QGridLayout(group);
    int left = 0;
    int right = 0;
    for (const GroupRow& r : rows) {
        const bool result = isResult(r);
        int& at = result ? right : left;
        const int column = result ? 2 : 0;
        // The action's memo runs down beside the questions.
        const int span = result && r.control->objectName() == action ? std::max(1, questions - at) : 1;
        if (r.label)
            grid->addWidget(r.label, at, column);
        if (r.control)
            grid->addWidget(r.control, at, r.label ? column + 1 : column, span, r.label ? 1 : 2);
        at += span;
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(3, kAssistResultWidth - 100);
}

// The ASSIST page: the column heading "Puntaje y Acciones a seguir" over the substances'
// scores and actions, each substance's pair in that column beside its questions.
void arrangeAssistPage(QWidget* form)
{
    for (const AssistSubstance& sub : kSubstances)
        assistResultColumn(FormControls::control(form, QStringLiteral("gbASS") + tableText(sub.suffix)),
            QStringLiteral("ASSPuntos") + tableText(sub.suffix), QStringLiteral("ASSAccion") + tableText(sub.suffix));
    assistResultColumn(FormControls::control(form, QStringLiteral("GSustaciasInyectadas")),
        QStringLiteral("ASSPuntosInyec"), QStringLiteral("ASSAccionDrgInyectada"));
    QWidget* first = FormControls::control(form, QStringLiteral("gbASS") + tableText(kSubstances[0].suffix));
    QVBoxLayout* content = RecordLayout::pageContent(FormControls::control(form, QStringLiteral("TabASSIST")));
    if (!first || !content)
        return;
    auto* heading = new QWidget(first->parentWidget());
    heading->setObjectName(QStringLiteral("pnAssistResultados"));
    auto* line = new QHBoxLayout(heading);
    line->setContentsMargins(0, 0, 0, 0);
    line->addStretch(1);
    auto* caption = new QLabel(QStringLiteral("Puntaje y Acciones a seguir"), heading);
    caption->setObjectName(QStringLiteral("lblAssistResultados"));
    caption->setAlignment(Qt::AlignCenter);
    caption->setFixedWidth(kAssistResultWidth);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    line->addWidget(caption);
    content->insertWidget(content->indexOf(first), heading);
}

// The ASSIST summary "GResultadoASSIST" as a table: a row per substance (its label, score,
// level and route) under the headings "Puntos", "Riesgo" and "Ruta a seguir", then the
// injected drugs' score and route.
void arrangeAssistSummary(QWidget* form)
{
    QWidget* group = FormControls::control(form, QStringLiteral("GResultadoASSIST"));
    if (takeRows(group).empty())
        return;
    auto* grid = new QGridLayout(group);
    const struct {
        const char* name;
        const char* caption;
    } headings[] = {{"lbASSPuntos", "Puntos"}, {"lbASSRiesgo", "Riesgo"}, {"lbASSRuta", "Ruta a seguir"}};
    for (int c = 0; c < 3; ++c) {
        auto* heading = new QLabel(tableText(headings[c].caption), group);
        heading->setObjectName(tableText(headings[c].name));
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        grid->addWidget(heading, 0, c + 1);
    }
    auto place = [form, grid](int row, int column, const QString& name) {
        grid->addWidget(FormControls::control(form, name), row, column);
    };
    int row = 1;
    for (const AssistSubstance& sub : kSubstances) {
        place(row, 0, QStringLiteral("lb") + tableText(sub.total));
        place(row, 1, tableText(sub.total));
        place(row, 2, tableText(sub.level));
        place(row, 3, tableText(sub.route));
        ++row;
    }
    place(row, 0, QStringLiteral("lbASSpuntosTotInyect"));
    place(row, 1, QStringLiteral("ASSpuntosTotInyect"));
    place(row, 3, QStringLiteral("ASSRutaInyectadas"));
    grid->setColumnStretch(3, 1);
}

// The rows the care-route records share, as the adult record has them.
const char* const kRowSiNo = "Si=SI|No=NO";
const char* const kRowApgar = " Nunca=0| Casi nunca=1| Algunas veces=2| Casi siempre=3| Siempre=4";

const LayoutRow kAuditZarit[] = {
    {LayoutKind::Group, "GAUDIT", "AUDIT Consumo problemático de alcohol "},
    {LayoutKind::Number, "AUDITPuntaje", "Puntos :", nullptr, 3, 80, nullptr, 0, true},
    {LayoutKind::List, "AUDITRiesgo", "Riesgo :",
     "1. Nivel de riesgo I (Bajo)=1|2. Nivel de riesgo II (Medio)=2|3. Nivel de riesgo III (Mayor)=3|"
     "4. Nivel de riesgo IV (Alto)=4",
     3, 0, nullptr, 0, true},
    {LayoutKind::Text, "AUDITRutaSeguir", "Indicación :", nullptr, 3, 0, nullptr, 0, true},
    {LayoutKind::Group, "GZarit", "Zarit (Sobrecarga del cuidador)"},
    {LayoutKind::Number, "PuntosZarit", "Resultado :", nullptr, 3, 80, nullptr, 0, true},
};

const LayoutRow kCardiovascular[] = {
    {LayoutKind::Group, "GRiesgoCvscular", "Valoración del riesgo cardiovascular y metabólico"},
    {LayoutKind::Number, "RiskEdad", "Edad :", nullptr, 3, 80, nullptr, 0, true},
    {LayoutKind::Number, "RiskIMC", "IMC (kg/m2) :", nullptr, 3, 80, nullptr, 0, true},
    {LayoutKind::Number, "RiskPeAbdomin", "Perím. Abdominal :", nullptr, 3, 80, nullptr, 0, true},
    {LayoutKind::Number, "RiskPASistole", "P.A. Sístole :", nullptr, 3, 80, nullptr, 0, true, "P.A. Sístole Sentado"},
    {LayoutKind::Group, "GFinnisRisk", "Test Finnis Risk Score (Riesgo DMT2)"},
    {LayoutKind::Choice, "RiskActivFisica", "¿Realiza normalmente al menos 30 minutos diarios de actividad física? :",
     kRowSiNo, 3, 0, nullptr, 2},
    {LayoutKind::Choice, "RiskVegetalesFH", "¿Consume a diario de vegetales, frutas y hortalizas? :", kRowSiNo, 3, 0,
     nullptr, 2},
    {LayoutKind::Choice, "RiskMedicamHTA", "¿Le han recetado alguna vez medicamentos para la presión arterial? :", kRowSiNo,
     3, 0, nullptr, 2},
    {LayoutKind::Choice, "RiskGlucosaSangre", "¿Le han detectado alguna vez niveles altos de glucosa en sangre? :", kRowSiNo,
     3, 0, nullptr, 2},
    {LayoutKind::Choice, "RiskDiagDiabestes", "¿Ha habido algún diagnóstico de DM en su família? :",
     "No=0|Sí: abuelos, tíos o primos hermanos (pero no padres,hermanos o hijos)=3|Sí: padres, hermanos o hijos=5", 3, 0,
     nullptr, 1},
    {LayoutKind::Number, "RiskPuntosTotal", "Puntuación total :", nullptr, 3, 80, nullptr, 0, true},
    {LayoutKind::List, "RiskInterpretacion", "Interpretación :",
     "1. Nivel de riesgo bajo=1|2. Nivel de riesgo moderado =2|3. Nivel de riesgo alto=3|4. Nivel de riesgo muy alto=4", 3,
     0, nullptr, 0, true},
    {LayoutKind::Group, "GEstratOMS", "Tablas de estratificación de la OMS"},
    {LayoutKind::Choice, "RCVDiabeticoOMS", "¿Usted es diabético?", kRowSiNo, 3, 0, nullptr, 2},
    {LayoutKind::Choice, "RCVFumadorOMS",
     "¿Usted consume algún producto derivado del tabaco?(cigarrillo, puro, pipa, tabaco en polvo o tabaco para mascar)",
     kRowSiNo, 3, 0, nullptr, 2},
    {LayoutKind::Number, "ColesterolTotal", "Colesterol total :", nullptr, 3, 80},
    {LayoutKind::Number, "VColesterolHDL", "Colesterol HDL :", nullptr, 3, 80},
    {LayoutKind::Label, "LblRCVColorOMS", "Riesgo :"},
    {LayoutKind::List, "PRCVResultadoOMS", "Resultado :",
     "1. Riesgo cardiovascular Bajo=1|2. Riesgo  cardiovascula Moderado =2|3. Riesgo cardiovascula Alto=3|"
     "4. Riesgo cardiovascula muy alto=4|5. Riesgo cardiovascula extremadamente alto=5",
     3, 0, nullptr, 0, true},
    {LayoutKind::Label, "LblTablasUsadas"},
};

const LayoutRow kBmiClasses[] = {
    {LayoutKind::Text, "IMCE", "IMC :", nullptr, 6, 80, nullptr, 0, true},
    {LayoutKind::Flag, "IMC1", "< 18.5", nullptr, 1, 0, nullptr, 0, true},
    {LayoutKind::Flag, "IMC2", "≥ 18.5  a < 25", nullptr, 1, 0, nullptr, 0, true},
    {LayoutKind::Flag, "IMC3", "≥ 25 a < 30", nullptr, 1, 0, nullptr, 0, true},
    {LayoutKind::Flag, "IMC4", "≥ 30 a < 35", nullptr, 1, 0, nullptr, 0, true},
    {LayoutKind::Flag, "IMC5", "≥ 35 a < 40", nullptr, 1, 0, nullptr, 0, true},
    {LayoutKind::Flag, "IMC6", "≥ 40", nullptr, 1, 0, nullptr, 0, true},
    {LayoutKind::Group, "gbClasificacion", "Clasificación Antropométrica"},
    {LayoutKind::Flag, "ClasIMC1", "Delgadez", nullptr, 1, 0, nullptr, 0, true},
    {LayoutKind::Flag, "ClasIMC2", "Normal", nullptr, 1, 0, nullptr, 0, true},
    {LayoutKind::Flag, "ClasIMC3", "Sobrepeso", nullptr, 1, 0, nullptr, 0, true},
    {LayoutKind::Flag, "ClasIMC4", "Obesidad Grado I", nullptr, 1, 0, nullptr, 0, true},
    {LayoutKind::Flag, "ClasIMC5", "Obesidad Grado II", nullptr, 1, 0, nullptr, 0, true},
    {LayoutKind::Flag, "ClasIMC6", "Obesidad Grado III", nullptr, 1, 0, nullptr, 0, true},
};

const LayoutRow kWaistClasses[] = {
    {LayoutKind::Number, "CirCintEdit", "Cintura (cm) :", nullptr, 6, 80, nullptr, 0, true},
    {LayoutKind::Label, "LbCircCin", "Punto de corte :"},
    {LayoutKind::Flag, "CircCin", "Perímetro sobre el punto de corte", nullptr, 1, 0, nullptr, 0, true},
    {LayoutKind::Flag, "ClasCircCin", "Obesidad Abdominal", nullptr, 1, 0, nullptr, 0, true},
};

const LayoutRow kFamilyApgar[] = {
    {LayoutKind::Group, "gbApgar", "APGAR familiar"},
    {LayoutKind::Choice, "ApgarP1",
     "Me satisface la ayuda que recibo de mi familia cuando tengo algún problema y/o necesidad", kRowApgar, 3, 0, nullptr, 5},
    {LayoutKind::Choice, "ApgarP2", "Me satisface cómo en mi familia hablamos y compartimos nuestros problemas", kRowApgar,
     3, 0, nullptr, 5},
    {LayoutKind::Choice, "ApgarP3", "Me satisface cómo mi familia acepta y apoya mi deseo de emprender nuevas actividades",
     kRowApgar, 3, 0, nullptr, 5},
    {LayoutKind::Choice, "ApgarP4",
     "Me satisface cómo mi familia expresa afecto y responde a mis emociones como rabia, tristeza, amor", kRowApgar, 3, 0,
     nullptr, 5},
    {LayoutKind::Choice, "ApgarP5",
     "Me satisface cómo compartimos en mi familia: 1. el tiempo para estar juntos, 2. los espacios en la casa, "
     "3. el dinero",
     kRowApgar, 3, 0, nullptr, 5},
    {LayoutKind::Number, "TotalApgarDF", "Puntaje :", nullptr, 3, 80, nullptr, 0, true},
    {LayoutKind::Text, "ResultadoApgaDF", "Resultado :", nullptr, 3, 0, nullptr, 0, true},
};

const LayoutRow kDisability[] = {
    {LayoutKind::Group, "gbDiscapacidad", "Discapacidad"},
    {LayoutKind::Choice, "DisCognitivaI", "Cognitiva :", kRowSiNo, 3, 0, nullptr, 2},
    {LayoutKind::Choice, "DisSensorialI", "Sensorial :", "Visual=V|Auditiva=A|Otra=O", 3, 0, nullptr, 3},
    {LayoutKind::List, "DiscpVis", "Visual :", "Parcial=P|Total=T", 3, 0, nullptr, 0, true},
    {LayoutKind::List, "DiscpAud", "Auditiva :", "Parcial=P|Total=T", 3, 0, nullptr, 0, true},
    {LayoutKind::Choice, "DisFisicaI", "Física :", kRowSiNo, 3, 0, nullptr, 2},
    {LayoutKind::List, "DiscpMot", "Motora :", "1 Extremidad=1|2 Extremidades=2|3 Extremidades=3|4 Extremidades=4", 3, 0,
     nullptr, 0, true},
};

const LayoutRow kDiagnosis[] = {
    {LayoutKind::List, "FinalidadConsulta", "Finalidad de la Consulta * :", nullptr, 2},
    {LayoutKind::List, "CausaExtConsulta", "Causa Externa * :", nullptr, 2},
    {LayoutKind::Lookup, "DiagnosticoPpal", "Diagnóstico Principal * :", nullptr, 2, 100},
    {LayoutKind::Label, "NomDiagnosticoPpal", nullptr, nullptr, 2},
    {LayoutKind::List, "TipoDiagnostico", "Tipo Diagnóstico * :",
     "Impresión Diagnóstica=1|Confirmado Nuevo=2|Confirmado Repetido=3", 2},
    {LayoutKind::Lookup, "DiagnosticoRel1", "Diagnóstico Relacionado 1 :", nullptr, 2, 100},
    {LayoutKind::Label, "NomDiagnosticoRel1", nullptr, nullptr, 2},
    {LayoutKind::Lookup, "DiagnosticoRel2", "Diagnóstico Relacionado 2 :", nullptr, 2, 100},
    {LayoutKind::Label, "NomDiagnosticoRel2", nullptr, nullptr, 2},
    {LayoutKind::Lookup, "DiagnosticoRel3", "Diagnóstico Relacionado 3 :", nullptr, 2, 100},
    {LayoutKind::Label, "NomDiagnosticoRel3", nullptr, nullptr, 2},
    {LayoutKind::Memo, "DiagnosticoMedico", "Diagnóstico Médico :", nullptr, 2},
    // The maps' texts, kept as they are (base64 lines ended by CR LF).
    {LayoutKind::Label, "ecomapa", nullptr, nullptr, 3},
    {LayoutKind::Label, "FamilioGrama", nullptr, nullptr, 3},
};

} // namespace

const std::vector<LayoutRow>& CareRouteLayout::assistSummary()
{
    static const std::vector<LayoutRow> rows = [] {
        std::vector<LayoutRow> out;
        out.push_back({LayoutKind::Group, "GResultadoASSIST",
                       "ASSIST  Smoking and Substance Involvement Screening Test-Puntuación"});
        for (int s = 0; s < Assist::kSubstances; ++s) {
            const AssistSubstance& sub = kSubstances[s];
            out.push_back({.kind = LayoutKind::Number, .name = sub.total, .caption = sub.summary, .tag = 3, .width = 80,
                           .disabled = true});
            out.push_back({.kind = LayoutKind::List, .name = sub.level, .items = s == 0 ? kAssistLevels3 : kAssistLevels4,
                           .tag = 3, .disabled = true});
            out.push_back({.kind = LayoutKind::Text, .name = sub.route, .tag = 3, .disabled = true});
        }
        out.push_back({.kind = LayoutKind::Number, .name = "ASSpuntosTotInyect", .caption = "Drogas inyectadas :",
                       .tag = 3, .width = 80, .disabled = true});
        out.push_back({.kind = LayoutKind::Text, .name = "ASSRutaInyectadas", .tag = 3, .disabled = true});
        return out;
    }();
    return rows;
}

std::span<const LayoutRow> CareRouteLayout::auditZaritSummary() { return kAuditZarit; }
std::span<const LayoutRow> CareRouteLayout::cardiovascularRows() { return kCardiovascular; }
std::span<const LayoutRow> CareRouteLayout::bmiClassRows() { return kBmiClasses; }
std::span<const LayoutRow> CareRouteLayout::waistClassRows() { return kWaistClasses; }
std::span<const LayoutRow> CareRouteLayout::familyApgarRows() { return kFamilyApgar; }

std::span<const LayoutRow> CareRouteLayout::physicalActivityRows()
{
    using K = LayoutKind;
    static const LayoutRow kActividad[] = {
        {K::Group, "gbActividadFisica", "Actividad física"},
        {K::Choice, "ActividadFisicaORD", nullptr,
         "60   Minutos=60M|150 Minutos=150M|75   Minutos=75M|3 Días semana=3D|Otra frecuencia=O|"
         "Actividad física con restricción=RE|Contraindicada la actividad física=CI",
         3, 0, nullptr, 2},
        {K::Memo, "ActividadFisOtrORD", "Cuál ? :", nullptr, 3, 0, nullptr, 0, true},
    };
    return kActividad;
}

std::span<const LayoutRow> CareRouteLayout::orderingPage()
{
    using K = LayoutKind;
    static const LayoutRow kEducacion[] = {
        {K::Page, "POrdenamiento", "7. Ordenamiento"},
        {K::Group, "gbConsultasEducativas", "Consultas educativas"},
        {K::CheckNull, "ConsuEducaInd", "Educación individual en Salud", nullptr, 3},
        {K::CheckNull, "ConsuEducaGrup", "Educación grupal en salud", nullptr, 3},
        {K::CheckNull, "ConsuEducaFami", "Educación en salud dirigida a la familia", nullptr, 3},
    };
    static const LayoutRow kAlimentacion[] = {
        {K::Group, "gbAlimentacion", "Alimentación saludable"},
        {K::Check, "ORConsumoFrtVer", "Consumo de 5 porciones al día entre frutas y verduras", nullptr, 3},
        {K::Check, "ORConsumoAgua", "Consumo de agua en vez de bebidas gaseosas", nullptr, 3},
        {K::Check, "ORDisminucSal", "Disminuir consumo de sal", nullptr, 3},
        {K::Check, "ORDOtro", "Otro. Cual:", nullptr, 3},
        {K::UpperText, "ORDOtroCual", nullptr, nullptr, 3},
    };
    static const std::vector<LayoutRow> rows = joinRows({kEducacion, physicalActivityRows(), kAlimentacion});
    return rows;
}

std::span<const LayoutRow> CareRouteLayout::disabilityRows() { return kDisability; }
std::span<const LayoutRow> CareRouteLayout::diagnosisRows() { return kDiagnosis; }

// ---------------------------------------------------------------- swatch

ColourSwatch::ColourSwatch(QWidget* parent, const QString& name) : QWidget(parent)
{
    setObjectName(name);
    setMinimumSize(40, 20);
}

void ColourSwatch::setColour(unsigned rgb)
{
    m_rgb = rgb & 0xFFFFFF;
    update();
}

void ColourSwatch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(Qt::black);
    p.setBrush(QColor::fromRgb(QRgb(0xFF000000u | m_rgb)));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// ---------------------------------------------------------------- wheel

namespace {
class WheelFilter : public QObject {
public:
    WheelFilter(QScrollArea* area, WheelStep step) : QObject(area), m_area(area), m_step(step) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel)
            return QObject::eventFilter(watched, event);
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        QScrollBar* bar = m_area->verticalScrollBar();
        int target = bar->value();
        if (m_step == WheelStep::DeltaOver10)
            target -= delta / 10;
        else if (delta != 0)
            target -= (delta > 0 ? 1 : -1) * (bar->singleStep() + 10);
        bar->setValue(std::clamp(target, 0, bar->maximum()));
        return true;
    }

private:
    QScrollArea* m_area;
    WheelStep m_step;
};
} // namespace

void scrollByWheel(QWidget* page, WheelStep step)
{
    auto* area = page ? page->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (area)
        area->viewport()->installEventFilter(new WheelFilter(area, step));
}

// ---------------------------------------------------------------- screens

CareRouteScreens::CareRouteScreens(QWidget* form, const ScreenStage& stage) : QObject(form), m_form(form), m_stage(stage) {}

CareRouteScreens::~CareRouteScreens() = default;

QWidget* CareRouteScreens::ctl(const QString& name) const { return FormControls::control(m_form, name); }
QWidget* CareRouteScreens::ctl(const char* name) const { return ctl(QString::fromUtf8(name)); }

double CareRouteScreens::number(const char* name) const
{
    double v = 0;
    return FormControls::numberValue(ctl(name), v) ? v : 0;
}

QString CareRouteScreens::value(const char* name) const { return FormControls::valueText(ctl(name)); }

void CareRouteScreens::set(const char* name, const QVariant& v)
{
    QWidget* w = ctl(name);
    if (auto* combo = qobject_cast<ImageComboBox*>(w); combo && v.typeId() == QMetaType::Int)
        combo->setItemIndex(v.toInt());
    else
        FormControls::setValue(w, v);
}

void CareRouteScreens::buildRiskPages(QWidget* host, std::span<const LayoutRow> firstPage)
{
    PgASSIST_AUDIT = new PageControl(host, QStringLiteral("PgASSIST_AUDIT"));
    // The instruments' rows are made once; their names live as long as the program.
    static const std::vector<LayoutRow> kInstruments = [] {
        std::vector<LayoutRow> rows;
        for (const auto& page : {assistPage(), auditPage(), zaritPage()})
            rows.insert(rows.end(), page.begin(), page.end());
        return rows;
    }();
    std::vector<LayoutRow> rows{{LayoutKind::Page, "TabIdentidicaRiesgo", "Identificación de riesgos"}};
    rows.insert(rows.end(), firstPage.begin(), firstPage.end());
    rows.insert(rows.end(), kInstruments.begin(), kInstruments.end());
    RecordLayout(rows).build(PgASSIST_AUDIT);
    arrangeAssistPage(PgASSIST_AUDIT);
    arrangeAssistSummary(m_form);
    PgASSIST_AUDIT->setTabsVisible(false);
    for (const char* page : {"TabASSIST", "TabZARIT"})
        scrollByWheel(FormControls::control(m_form, QString::fromLatin1(page)), WheelStep::DeltaOver10);
    PgASSIST_AUDIT->setCurrentIndex(0);
    PgASSIST_AUDIT->setMinimumHeight(420);
    if (auto* form = qobject_cast<QFormLayout*>(host->layout()))
        form->addRow(PgASSIST_AUDIT);

    QWidget* first = PgASSIST_AUDIT->widget(0);
    const struct {
        const char* name;
        const char* caption;
        void (CareRouteScreens::*run)();
    } links[] = {{"lbInstrumentoASSIT", "Diligenciar instrumento ASSIST", &CareRouteScreens::lbInstrumentoASSITClick},
                 {"lbInstrumentoAUDIT", "Diligenciar instrumento AUDIT", &CareRouteScreens::lbInstrumentoAUDITClick},
                 {"LblEscalaZarit", "Diligenciar escala de ZARIT", nullptr}};
    for (const auto& l : links) {
        auto* link = new LinkLabel(tableText(l.caption), first, tableText(l.name));
        link->setEnabled(false);
        const auto run = l.run;
        connect(link, &LinkLabel::clicked, this, [this, run] {
            if (run)
                (this->*run)();
            else
                showRiskPage(3);
        });
        addToPage(first, link);
    }
    PWhooleyGad = new PageControl(first, QStringLiteral("PWhooleyGad"));
    RecordLayout(kWhooleyGad).build(PWhooleyGad);
    PWhooleyGad->setMinimumHeight(260);
    PWhooleyGad->setEnabled(false);
    addToPage(first, PWhooleyGad);

    // The pages' "Aceptar": back to the risk boxes, at the box that opened the page.
    const struct {
        int page;
        const char* name;
        const char* focus;
    } buttons[] = {{1, "cxButton1", m_stage.substanceBox},
                   {2, "cxButton2", m_stage.substanceBox},
                   {3, "btnEscalaZarit", m_stage.caregiverBox}};
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QStringLiteral("Aceptar"), PgASSIST_AUDIT->widget(b.page));
        button->setObjectName(tableText(b.name));
        const QString focus = tableText(b.focus);
        connect(button, &QPushButton::clicked, this, [this, focus] {
            showRiskPage(0);
            if (QWidget* w = m_form->findChild<QWidget*>(focus))
                w->setFocus();
        });
        addToPage(PgASSIST_AUDIT->widget(b.page), button);
    }
}

void CareRouteScreens::showRiskPage(int index)
{
    if (PgASSIST_AUDIT)
        PgASSIST_AUDIT->setCurrentIndex(index);
}

void CareRouteScreens::bindClick(const QString& group, std::function<void()> fn)
{
    auto* g = qobject_cast<RadioGroup*>(ctl(group));
    if (!g)
        throw AppError(QStringLiteral("El control \"%1\" no es un grupo de opciones").arg(group));
    g->OnClick = std::move(fn);
}

void CareRouteScreens::bind()
{
    // ASSIST: questions 2 to 7 and the injection pattern start hidden.
    for (int s = 0; s < Assist::kSubstances; ++s) {
        for (int q = 1; q < Assist::kQuestions; ++q)
            ctl(groupName(q, s))->setVisible(false);
        bindClick(groupName(0, s), [this, s] { ASSConsClick(s); });
        bindClick(groupName(1, s), [this, s] { ASSFrecuenClick(s); });
        for (int q = 2; q < Assist::kQuestions; ++q)
            bindClick(groupName(q, s), [this] { calculoASSIST(); });
    }
    ctl("ASSInyectadasFrecuen")->setVisible(false);
    bindClick(QStringLiteral("ASSInyectadas"), [this] { ASSInyectadasClick(); });
    bindClick(QStringLiteral("ASSInyectadasFrecuen"), [this] { calculoASSIST(); });

    // AUDIT: only question 1 open at first.
    for (int i = 1; i <= Audit::kItems; ++i)
        setAuditAsked(i, i == 1, false);
    bindClick(QStringLiteral("AUDIT_1"), [this] { AUDIT_1Click(); });
    bindClick(QStringLiteral("AUDIT_2"), [this] { AUDIT_2Click(); });
    bindClick(QStringLiteral("AUDIT_3"), [this] { AUDIT_2Click(); });
    for (int i = 4; i <= Audit::kItems; ++i)
        bindClick(QStringLiteral("AUDIT_%1").arg(i), [this] { calculoAUDIT(); });

    // What runs on a value's change, by code too (never while a record loads).
    auto onChange = [this](const char* name, void (CareRouteScreens::*run)()) {
        if (!name)
            return;
        FormControls::onChange(ctl(name), this, [this, run] {
            if (m_holds == 0 && !m_writing)
                (this->*run)();
        });
    };
    for (const char* name : {"RCVDiabeticoOMS", "RCVFumadorOMS", "ColesterolTotal", "VColesterolHDL", "RiskPASistole"})
        onChange(name, &CareRouteScreens::RCVTablasEstratificacionOMS);
    FormControls::onChange(ctl("PresionArtS"), this, [this] {
        if (m_holds == 0)
            set("RiskPASistole", FormControls::valueText(ctl("PresionArtS")).isEmpty() ? QVariant(0.0)
                                                                                         : QVariant(number("PresionArtS")));
    });
    onChange("Peso", &CareRouteScreens::PesoPropertiesEditValueChanged);
    onChange("Talla", &CareRouteScreens::PesoPropertiesEditValueChanged);
    for (const char* name : {m_stage.waist, "cadera", m_stage.wrist})
        onChange(name, &CareRouteScreens::cinturaPropertiesChange);
    for (const auto& [also, run] : {std::pair{m_stage.bmiAlso, &CareRouteScreens::PesoPropertiesEditValueChanged},
                                    std::pair{m_stage.waistAlso, &CareRouteScreens::cinturaPropertiesChange}})
        if (also)
            for (const QString& name : tableText(also).split(QLatin1Char(',')))
                FormControls::onChange(ctl(name), this, [this, run] {
                    if (m_holds == 0 && !m_writing)
                        (this->*run)();
                });
    if (m_stage.nutritionalState)
        onChange("EstadoNutricional", &CareRouteScreens::EstadoNutricionalPropertiesEditValueChanged);
    onChange(m_stage.cigarettes, &CareRouteScreens::NumCigarrilloPropertiesEditValueChanged);
    onChange(m_stage.years, &CareRouteScreens::NumCigarrilloPropertiesEditValueChanged);
    for (const QString& box : tableText(m_stage.moodBoxes).split(QLatin1Char(',')))
        FormControls::onChange(ctl(box), this, [this] {
            if (m_holds == 0)
                HabilitaWHOlGAD2();
        });

    // FINDRISC runs on its five answers only, with the index and waist then present;
    // the treated-pressure answer then runs the cardiovascular risk (bound above after it).
    auto* findrisc = new ScaleBinding(
        m_form, {"RiskActivFisica", "RiskVegetalesFH", "RiskMedicamHTA", "RiskGlucosaSangre", "RiskDiagDiabestes"},
        [this](const QStringList& v) {
            double imc = 0, waist = 0;
            FormControls::numberValue(ctl("IMC"), imc);
            FormControls::numberValue(ctl(m_stage.waist), waist);
            return Findrisc::score({.age = m_edad, .bmi = imc, .waist = waist, .sex = m_sexo, .activity = v[0],
                                    .vegetables = v[1], .treated = v[2], .glucose = v[3], .familyDiabetes = v[4]});
        },
        {.score = "RiskPuntosTotal", .klass = "RiskInterpretacion"});
    onChange("RiskMedicamHTA", &CareRouteScreens::RCVTablasEstratificacionOMS);
    // An answer beside the five that scores again with the index and waist now present.
    if (m_stage.findriscAlso)
        for (const QString& name : tableText(m_stage.findriscAlso).split(QLatin1Char(',')))
            FormControls::onChange(ctl(name), this, [this, findrisc] {
                if (m_holds == 0)
                    findrisc->recompute();
            });

    QStringList zarit;
    for (int i = 1; i <= Zarit::kItems; ++i)
        zarit << QStringLiteral("Zarit%1").arg(i);
    auto zaritSum = [](const QStringList& v) { return Zarit::score(v); };
    m_scales = {
        findrisc,
        new ScaleBinding(m_form, zarit, zaritSum, {.score = "PuntajeZarit", .keepWhenInvalid = true}),
        // The summary's result mirrors the total.
        new ScaleBinding(m_form, zarit, zaritSum, {.score = "PuntosZarit", .keepWhenInvalid = true}),
        new ScaleBinding(
            m_form, {"ApgarP1", "ApgarP2", "ApgarP3", "ApgarP4", "ApgarP5"},
            [](const QStringList& v) {
                return FamilyApgar::score({screenAnswer(v[0]), screenAnswer(v[1]), screenAnswer(v[2]), screenAnswer(v[3]),
                                           screenAnswer(v[4])});
            },
            {.score = "TotalApgarDF", .label = "ResultadoApgaDF"}),
        new ScaleBinding(
            m_form, {"GadPregunta1", "GadPregunta2"},
            [](const QStringList& v) { return Gad2::score(screenAnswer(v[0]), screenAnswer(v[1])); },
            {.score = "GadPuntaje", .label = "GadSugerencia"}),
        new ScaleBinding(
            m_form, {"WhoolPregunta1", "WhoolPregunta2"},
            [](const QStringList& v) {
                return ScaleResult{.valid = true, .label = Whooley::result(screenAnswer(v[0]), screenAnswer(v[1]))};
            },
            {.label = "WhoolDiagProvisional"}),
    };
}

void CareRouteScreens::setPatient(const QString& sexo, int edadAA)
{
    m_sexo = sexo;
    m_edad = edadAA;
}

std::vector<LoadHold> CareRouteScreens::holdForLoad()
{
    std::vector<LoadHold> holds;
    holds.emplace_back(this, m_holds, [this] { applyStates(); });
    for (ScaleBinding* s : m_scales)
        holds.push_back(s->holdForLoad());
    return holds;
}

// A loaded record shows its questions as the same answers given by hand showed them;
// nothing is cleared or computed.
void CareRouteScreens::applyStates()
{
    for (int s = 0; s < Assist::kSubstances; ++s) {
        const int q1 = screenAnswer(FormControls::valueText(ctl(groupName(0, s))));
        const int q2 = screenAnswer(FormControls::valueText(ctl(groupName(1, s))));
        const Assist::Shown a = Assist::afterQuestion1(q1);
        const Assist::Shown b = q1 == 3 ? Assist::afterQuestion2(q2) : a;
        for (int q = 1; q < Assist::kQuestions; ++q) {
            const bool open = q == 1 ? a[1].value_or(false) : b[q].value_or(false);
            ctl(groupName(q, s))->setVisible(open);
            ctl(groupName(q, s))->setEnabled(open);
        }
    }
    const bool pattern = Assist::injectionPatternAsked(screenAnswer(value("ASSInyectadas")));
    ctl("ASSInyectadasFrecuen")->setVisible(pattern);
    ctl("ASSInyectadasFrecuen")->setEnabled(pattern);

    const int a1 = screenAnswer(value("AUDIT_1"));
    Audit::States asked = Audit::afterQuestion1(a1).asked;
    if (a1 > 0) {
        const Audit::States later = Audit::afterQuestion2or3(screenAnswer(value("AUDIT_2")), screenAnswer(value("AUDIT_3"))).asked;
        for (int i = 3; i < Audit::kItems; ++i)
            asked[size_t(i)] = later[size_t(i)];
    }
    for (int i = 2; i <= Audit::kItems; ++i)
        setAuditAsked(i, asked[size_t(i - 1)].value_or(false), false);
    HabilitaWHOlGAD2();
}

// ---------------------------------------------------------------- ASSIST

void CareRouteScreens::calculoASSIST()
{
    for (int s = 0; s < Assist::kSubstances; ++s) {
        std::array<int, Assist::kQuestions> answers{};
        std::array<bool, Assist::kQuestions> enabled{};
        for (int q = 0; q < Assist::kQuestions; ++q) {
            QWidget* g = ctl(groupName(q, s));
            answers[size_t(q)] = screenAnswer(FormControls::valueText(g));
            enabled[size_t(q)] = g->isEnabled();
        }
        const Assist::Substance r = Assist::substance(s, answers, enabled);
        for (int q = 1; q < Assist::kQuestions; ++q) {
            QWidget* g = ctl(groupName(q, s));
            g->setEnabled(r.enabled[size_t(q)]);
            if (r.answers[size_t(q)] != answers[size_t(q)])
                FormControls::setValue(g, QVariant());
        }
        const AssistSubstance& sub = kSubstances[s];
        const QByteArray puntos = "ASSPuntos" + QByteArray(sub.suffix);
        const QByteArray accion = "ASSAccion" + QByteArray(sub.suffix);
        const QVariant score = r.scored ? QVariant(double(r.score)) : QVariant();
        const QVariant action = r.scored ? QVariant(r.action) : QVariant();
        set(puntos.constData(), score);
        set(sub.total, score);
        set(accion.constData(), action);
        set(sub.route, action);
        set(sub.level, r.scored ? r.level : -1);
    }
    set("ASSPuntosInyec", 0.0);
    const Assist::Injection inj =
        Assist::injection(screenAnswer(value("ASSInyectadas")), screenAnswer(value("ASSInyectadasFrecuen")));
    if (inj.answered) {
        const QVariant action = inj.action.isEmpty() ? QVariant() : QVariant(inj.action);
        set("ASSPuntosInyec", double(inj.score));
        set("ASSpuntosTotInyect", double(inj.score));
        set("ASSAccionDrgInyectada", action);
        set("ASSRutaInyectadas", action);
    }
}

void CareRouteScreens::ASSConsClick(int substance)
{
    calculoASSIST();
    const Assist::Shown shown = Assist::afterQuestion1(screenAnswer(FormControls::valueText(ctl(groupName(0, substance)))));
    for (int q = 1; q < Assist::kQuestions; ++q)
        if (shown[size_t(q)])
            ctl(groupName(q, substance))->setVisible(*shown[size_t(q)]);
}

void CareRouteScreens::ASSFrecuenClick(int substance)
{
    calculoASSIST();
    const Assist::Shown shown = Assist::afterQuestion2(screenAnswer(FormControls::valueText(ctl(groupName(1, substance)))));
    for (int q = 2; q < Assist::kQuestions; ++q)
        if (shown[size_t(q)])
            ctl(groupName(q, substance))->setVisible(*shown[size_t(q)]);
}

void CareRouteScreens::ASSInyectadasClick()
{
    QWidget* pattern = ctl("ASSInyectadasFrecuen");
    const bool asked = Assist::injectionPatternAsked(screenAnswer(value("ASSInyectadas")));
    pattern->setVisible(asked);
    pattern->setEnabled(asked);
    if (!asked)
        FormControls::setValue(pattern, QVariant());
    calculoASSIST();
}

void CareRouteScreens::lbInstrumentoASSITClick()
{
    showRiskPage(1);
    calculoASSIST();
    ctl(groupName(0, 0))->setFocus();
}

// ---------------------------------------------------------------- AUDIT

void CareRouteScreens::setAuditAsked(int item, bool asked, bool clear)
{
    QWidget* group = ctl(QStringLiteral("AUDIT_%1").arg(item));
    group->setEnabled(asked);
    if (clear)
        FormControls::setValue(group, QVariant());
    QLabel* label = labelNamed(m_form, QStringLiteral("lblAUDIT_%1").arg(item));
    // A label with a font of its own keeps its colour when the form lays its labels out.
    if (!label->testAttribute(Qt::WA_SetFont)) {
        QFont f = label->font();
        f.setWeight(QFont::DemiBold);
        label->setFont(f);
    }
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, asked ? QColor(0, 0, 128) : QColor(192, 192, 192));
    label->setPalette(p);
}

void CareRouteScreens::AUDIT_1Click()
{
    const Audit::Skip skip = Audit::afterQuestion1(screenAnswer(value("AUDIT_1")));
    for (int i = 2; i <= Audit::kItems; ++i)
        if (const auto& a = skip.asked[size_t(i - 1)])
            setAuditAsked(i, *a, true);
    if (skip.calculate)
        calculoAUDIT();
}

void CareRouteScreens::AUDIT_2Click()
{
    const Audit::Skip skip = Audit::afterQuestion2or3(screenAnswer(value("AUDIT_2")), screenAnswer(value("AUDIT_3")));
    for (int i = 4; i <= Audit::kItems; ++i)
        if (const auto& a = skip.asked[size_t(i - 1)])
            setAuditAsked(i, *a, true);
    if (skip.calculate)
        calculoAUDIT();
}

void CareRouteScreens::calculoAUDIT()
{
    std::array<int, Audit::kItems> answers{};
    for (int i = 0; i < Audit::kItems; ++i)
        answers[size_t(i)] = screenAnswer(FormControls::valueText(ctl(QStringLiteral("AUDIT_%1").arg(i + 1))));
    const Audit::Result r = Audit::score(answers, m_sexo == QLatin1String("M"));
    const QVariant action = r.action.isEmpty() ? QVariant() : QVariant(r.action);
    set("AUDITPuntaje", double(r.total));
    set("AUDITpuntos", double(r.total));
    set("AUDITRiesgo", r.level);
    set("AUDITestadoRiesgo", r.level);
    set("AUDITRutaSeguir", action);
    set("AUDITIndicaciones", action);
}

void CareRouteScreens::lbInstrumentoAUDITClick()
{
    showRiskPage(2);
}

// ---------------------------------------------------------------- cardiovascular risk

void CareRouteScreens::RCVTablasEstratificacionOMS()
{
    auto* swatch = m_form->findChild<ColourSwatch*>(QStringLiteral("PRCVColorOMS"));
    const double systolic = number("RiskPASistole");
    swatch->setColour(0xFFFFFF);
    set("LblRCVColorOMS", QVariant());
    const QString diabetico = value("RCVDiabeticoOMS");
    const QString fumador = value("RCVFumadorOMS");
    const QString no = QStringLiteral("NO");
    if (diabetico.isEmpty() || fumador.isEmpty() || systolic == 0) {
        set("PRCVResultadoOMS", -1);
        if (!m_stage.keepTablesLabel)
            set("LblTablasUsadas", QVariant());
        return;
    }
    const double total = number("ColesterolTotal");
    const double hdl = number("VColesterolHDL");
    const QString tratado = value("RiskMedicamHTA");
    CardioRisk risk;
    if (total <= 0 || hdl <= 0 || tratado.isEmpty()) {
        set("LblTablasUsadas", QStringLiteral("Según tablas de estratificación de riesgo cardiovascular de la OMS"));
        risk = WhoRiskChart::risk({.age = m_edad, .male = m_sexo == QLatin1String("M"), .diabetic = diabetico != no,
                                   .smoker = fumador != no, .systolic = systolic});
    } else {
        set("LblTablasUsadas", QStringLiteral("Según tablas de estratificación de riesgo cardiovascular de FRAMINGHAM"));
        risk = Framingham::risk(Framingham::points({.age = m_edad, .female = m_sexo == QLatin1String("F"),
                                                    .totalCholesterol = total, .hdl = hdl, .smoker = fumador != no,
                                                    .treated = tratado != no, .systolic = systolic}));
    }
    swatch->setColour(risk.rgb);
    set("LblRCVColorOMS", risk.text);
    set("PRCVResultadoOMS", risk.position);
}

// ---------------------------------------------------------------- anthropometry

void CareRouteScreens::PesoPropertiesEditValueChanged()
{
    const double bmi = Scales::bodyMassIndex(number("Peso"), number("Talla"));
    m_writing = true;
    set("IMC", bmi);
    if (bmi > 0 || !m_stage.keepRiskImcWhenEmpty)
        set("RiskIMC", bmi);
    if (m_stage.friedImc)
        set(m_stage.friedImc, bmi);
    set("IMCE", FormControls::valueText(ctl("IMC")));
    const int klass = Anthropometry::bmiClass(bmi);
    for (int i = 1; i <= 6; ++i) {
        const QVariant flag = i == klass ? QStringLiteral("S") : QStringLiteral("N");
        FormControls::setValue(ctl(QStringLiteral("IMC%1").arg(i)), flag);
        FormControls::setValue(ctl(QStringLiteral("ClasIMC%1").arg(i)), flag);
    }
    if (m_stage.nutritionalState) {
        const bool measured = number("Peso") > 0 && number("Talla") > 0;
        set("EstadoNutricional", Anthropometry::nutritionalPosition(bmi, measured));
        if (const std::optional<unsigned> rgb = Anthropometry::nutritionalColour(bmi, measured))
            if (auto* swatch = m_form->findChild<ColourSwatch*>(QStringLiteral("PColorestNutric")))
                swatch->setColour(*rgb);
    }
    m_writing = false;
}

void CareRouteScreens::EstadoNutricionalPropertiesEditValueChanged()
{
    const double bmi = Scales::bodyMassIndex(number("Peso"), number("Talla"));
    if (const std::optional<unsigned> rgb = Anthropometry::nutritionalColour(bmi, number("Peso") > 0 && number("Talla") > 0))
        if (auto* swatch = m_form->findChild<ColourSwatch*>(QStringLiteral("PColorestNutric")))
            swatch->setColour(*rgb);
}

void CareRouteScreens::cinturaPropertiesChange()
{
    m_writing = true;
    set("CircCin", QStringLiteral("N"));
    set("ClasCircCin", QStringLiteral("N"));
    set("LbCircCin", Anthropometry::waistThreshold(m_sexo));
    const double waist = number(m_stage.waist);
    if (waist > 0) {
        set("CirCintEdit", waist);
        set("RiskPeAbdomin", waist);
        if (Anthropometry::abdominalObesity(waist, m_sexo)) {
            set("CircCin", QStringLiteral("S"));
            set("ClasCircCin", QStringLiteral("S"));
        }
    }
    set("ICC", Anthropometry::waistHipRatio(waist, number("cadera")));
    if (m_stage.nutritionalState)
        set("RiesgoPerimAbdominal", Anthropometry::waistRiskPosition(waist, m_sexo));
    m_writing = false;
}

void CareRouteScreens::NumCigarrilloPropertiesEditValueChanged()
{
    const bool tabaco = value(m_stage.tobacco) == QLatin1String("SI");
    m_writing = true;
    if (!tabaco) {
        set(m_stage.cigarettes, 0.0);
        set(m_stage.years, 0.0);
    }
    set(m_stage.packs, double(PackYears::index(number(m_stage.cigarettes), number(m_stage.years), tabaco)));
    m_writing = false;
}

void CareRouteScreens::HabilitaWHOlGAD2()
{
    bool any = false;
    for (const QString& box : tableText(m_stage.moodBoxes).split(QLatin1Char(',')))
        any = any || FormControls::valueText(ctl(box)) == QLatin1String("SI");
    PWhooleyGad->setEnabled(any);
}
