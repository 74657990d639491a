#include "health/carerouteforms/frmCareRouteFormsRNacUnt.h"

#include "health/carerouteforms/CareRouteFormsForms.h"
#include "health/formengine/AnswerRules.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/scales/ScaleBinding.h"
#include "platform/widgets/ToolBar.h"

#include <QStringList>

TfrmBase* newTfrmCareRouteFormsRNac(QObject* AOwner) { return new TfrmCareRouteFormsRNac(AOwner); }

// The record's tables, in a namespace of their own: the module builds as one unit.
namespace rnac {

using K = LayoutKind;
using Op = LayoutOp;

constexpr const char* kSINO = "Si=SI|No=NO";
constexpr const char* kAudicion = "1. No Aplica=0|2. No Pasó=4|3. Pasó=5|4. Riesgo no Evaluado=21";
constexpr const char* kTamizaje = "1. No Aplica=0|2. Alterado=4|3. Normal=5|4. Riesgo no Evaluado=21";

const CareRouteTexts kTextos{.className = "TfrmCareRouteFormsRNac",
                             .caption = "Atención para el seguimiento al recién nacido",
                             .defaultFormId = 156,
                             .openMethod = "getParamsFormPrimeraInf",
                             .loadMethod = "getNovedadDataPrimeraInf",
                             .saveMethod = "guardarNovedadPrimInfanc",
                             .reportCode = "CAREROUTEFORMSRNAC",
                             .editLibrary = "CAREROUTEFORMS.BPL",
                             .lockNoun = "",
                             .focusControl = "NombreAcompanante",
                             .autosave = true};

const CareEventSpec kSpec = childhoodRecordSpec(kTextos, true);

// Always checked: the record has no box to skip the vital signs.
const CareRouteCheck kMedidas[] = {
    {"Peso", "No se ha especificado un valor para el PESO (en kgs)"},
    {"Talla", "No se ha especificado un valor para la TALLA (en cms)"},
    {"Temperatura", "No se ha especificado un valor para la TEMPERATURA (en c°)"},
    {"PerMuneca", "El valor especificado no es un valor válido para el périmetro de Muñeca (en cms)", true},
    {"Cintura", "El valor especificado no es un valor válido para Cintura (en cms)", true},
    {"PerimetroCefalico", "No se ha especificado un valor para el perimetro cefálico (en cms)"},
};

const CareRouteCheck kDiagnostico[] = {
    {"DiagnosticoPpal", "No se ha especificado el diagnóstico principal"},
    {"TipoDiagnostico", "No se ha especificado el tipo de diagnóstico principal"},
};

// No values are carried from the patient's earlier records.
const CareRouteMember kMiembro{.measures = kMedidas, .requiredAfter = kDiagnostico, .fieldRules = true, .carryOver = false};

// The newborn APGAR's answers, each coded 0, 1 and 2 in its order.
const char* const kApgar[] = {"FrecuenciaCardiaca", "Respiracion", "Tonomuscular", "Rptaestímulos", "ColorPiel"};

// The early-childhood record less what the newborn's does not ask, plus its own pages.
const LayoutChange kCambios[] = {
    // 1. Basic data: no first-visit date; the reason and illness are event data.
    {Op::Remove, "FechaPrimeraInf"},
    {Op::Change, "MotivoConsulta", {K::Memo, nullptr, nullptr, nullptr, 1}},
    {Op::Change, "EnfermedadActual", {K::Memo, nullptr, nullptr, nullptr, 1}},
    // 2. Antecedents: the personal group holds its check boxes only.
    {Op::Remove, "EmbarDeseado"},
    {Op::Remove, "LugarNac"},
    {Op::Remove, "PesoNacer"},
    {Op::Remove, "TallaNacer"},
    {Op::Remove, "EdadGestacional"},
    {Op::Remove, "NumHermanos"},
    {Op::Remove, "TSHNeonatal"},
    {Op::Remove, "FechaTshneon"},
    {Op::Remove, "Adesparacitacion"},
    {Op::Remove, "DesparacitacionF"},
    // 3. Antecedents and anamnesis: the screenings and the first days.
    {Op::Insert, "tsAntecedentes", {K::Page, "tsAnamnesis", "3. Antecedentes y Anamnesis"}},
    {Op::Insert, "tsAntecedentes", {K::Group, "gbTamizaje", "Tamizaje "}},
    {Op::Insert, "tsAntecedentes", {K::List, "TamiAudiNeonatal", "Tamizaje Auditivo Neonatal :", kAudicion, 1, 0, "0"}},
    {Op::Insert, "tsAntecedentes", {K::Date, "FechaTamizAudi", "Fecha Tamización :", nullptr, 1}},
    {Op::Insert, "tsAntecedentes", {K::List, "TamiVisuNeonatal", "Tamizaje Visual Neonatal :", kTamizaje, 1, 0, "0"}},
    {Op::Insert, "tsAntecedentes", {K::Date, "FechaTamizVisu", "Fecha Tamización :", nullptr, 1}},
    {Op::Insert, "tsAntecedentes", {K::List, "TamiOximetria", "Tamizaje de Oximetría :", kTamizaje, 1, 0, "0"}},
    {Op::Insert, "tsAntecedentes", {K::Date, "FechaTamizOxim", "Fecha Tamización :", nullptr, 1}},
    {Op::Insert, "tsAntecedentes", {K::List, "ResultadoTSHNeon", "Resultado TSH Neonatal :", kTamizaje, 3, 0, "0"}},
    {Op::Insert, "tsAntecedentes", {K::Date, "FechaTSHneon", "Fecha Tamización :", nullptr, 3}},
    {Op::Insert, "tsAntecedentes", {K::Group, "gbAlimentacionRN", "Alimentación y Eliminación"}},
    {Op::Insert, "tsAntecedentes", {K::Choice, "LactanciaMaterna", "Lactancia Materna :", kSINO, 1, 0, nullptr, 2}},
    {Op::Insert, "tsAntecedentes", {K::Memo, "ConsLecheMaterna", "Otros :", nullptr, 1}},
    {Op::Insert, "tsAntecedentes", {K::Number, "CantMiccion", "Micción (veces) :", nullptr, 1, 60}},
    {Op::Insert, "tsAntecedentes", {K::Text, "ColorMiccion", "Color :", nullptr, 1}},
    {Op::Insert, "tsAntecedentes", {K::Number, "CantDeposicion", "Deposiciones (veces) :", nullptr, 1, 60}},
    {Op::Insert, "tsAntecedentes", {K::Text, "ColorDeposicion", "Color :", nullptr, 1}},
    {Op::Insert, "tsAntecedentes", {K::Text, "ConsistenciaDepo", "Consistencia :", nullptr, 1}},
    // 4. Physical examination: the oximetry of hand and foot, jaundice and cyanosis, the
    // newborn APGAR; no box to skip the signs, no single oximetry, no examination grid.
    {Op::Change, "tsExamen", {K::Page, nullptr, "4. Exámen Físico"}},
    {Op::Remove, "cintura"},
    {Op::Remove, "Oximetría"},
    {Op::Remove, "SinSignos"},
    {Op::Remove, "gbExamen"},
    {Op::Remove, "tsApgar"},
    {Op::Insert, "PerMuneca", {K::Number, "Cintura", "Cintura (cm) :", nullptr, 6, 80}},
    {Op::Insert, "PerBrazo", {K::Number, "OximetriaMano", "Oximetría Mano :", nullptr, 6, 80}},
    {Op::Insert, "PerBrazo", {K::Number, "Oximetriapie", "Oximetría Pie :", nullptr, 6, 80}},
    {Op::Insert, "PerBrazo", {K::Choice, "Ictericia", "Ictericia :", "Si=1|No=0", 3, 0, nullptr, 2}},
    {Op::Insert, "PerBrazo", {K::Choice, "Cianosis", "Cianosis o Palidez :", "Si=1|No=0", 3, 0, nullptr, 2}},
    {Op::Insert, "gbSignos", {K::Group, "gbApgarRN", "APGAR  RECIEN NADICO "}},
    {Op::Insert, "gbSignos",
     {K::Choice, "FrecuenciaCardiaca", "1. Frecuencia cardíaca",
      "No hay ritmo cardíaco=0|Frecuencia cardiaca menor de 100 latidos por minuto=1|"
      "Frecuencia cardiaca superior a 100 latidos por minuto=2",
      1}},
    {Op::Insert, "gbSignos",
     {K::Choice, "Respiracion", "2. Esfuerzo respiratorio",
      "No hay respiraciones=0|Respiraciones irregulares, lentas y entrecortadas=1|"
      "Respiración correcta, buena, o está llorando=2",
      1}},
    {Op::Insert, "gbSignos",
     {K::Choice, "Tonomuscular", "3. Tono muscular",
      "Músculos flácidos, sin presencia de tono muscular=0|Hay cierta flexión de las extremidades=1|"
      "Presencia de movimiento activo del bebé=2",
      1}},
    {Op::Insert, "gbSignos",
     {K::Choice, "Rptaestímulos", "4. Respuesta a estímulos",
      "No hay reacción=0|Hace gestos o muecas con la cara=1|llora con fuerza, tose o estornuda=2", 1}},
    {Op::Insert, "gbSignos",
     {K::Choice, "ColorPiel", "5. Color de la piel",
      "El color de la piel es azul pálido=0|El cuerpo del bebé es rosado y las extremidades son azules=1|"
      "Todo el cuerpo del bebé es rosado=2",
      1}},
    {Op::Insert, "gbSignos", {K::Number, "TotalApgarDF", "Puntaje", nullptr, 3, 60, nullptr, 0, true}},
    {Op::Insert, "gbSignos", {K::Text, "ResultadoApgaDF", "Resultado :", nullptr, 3, 0, nullptr, 0, true}},
    {Op::Insert, "gbSignos", {K::Memo, "Observaciones", "Observaciones :", nullptr, 3}},
    // 5 to 13: the pages that stay, renumbered.
    {Op::Change, "tsAntropometria", {K::Page, nullptr, "5. Patrones Antropométricos"}},
    {Op::Change, "tsSalud", {K::Page, nullptr, "6. Valorar la Salud"}},
    {Op::Remove, "gbSaludMental"},
    {Op::Remove, "gbSaludSexual"},
    {Op::Change, "tsEscala", {K::Page, nullptr, "7. Escala EAD-3"}},
    {Op::Remove, "Valevaloracion"},
    {Op::Remove, "ValorVale"},
    {Op::Remove, "tsAlimentacion6"},
    {Op::Remove, "tsHabitos"},
    {Op::Remove, "tsCrianza"},
    {Op::Change, "tsVacunas", {K::Page, nullptr, "11. Esquema Vacunación"}},
    {Op::Change, "tsVigilancia", {K::Page, nullptr, "12. Vigilancia Nutricional"}},
    // The anaemia group has no date; the supplements are five yes/no answers.
    {Op::Remove, "FechaTHemo"},
    {Op::Remove, "Fcalcio"},
    {Op::Remove, "Fzinc"},
    {Op::Remove, "Fotro"},
    {Op::Remove, "sumsulfatoferroso"},
    {Op::Remove, "Fhierro"},
    {Op::Remove, "sumvitaminaa"},
    {Op::Remove, "FvitaminaA"},
    {Op::Remove, "SumForCasero"},
    {Op::Remove, "Ffortificacion"},
    {Op::Remove, "SupHierro"},
    {Op::Remove, "SupVitaminaA"},
    {Op::Remove, "SupForCasera"},
    {Op::Insert, "SupCalcio", {K::Choice, "SupHierro", "Hierro :", kSINO, 3, 0, nullptr, 2}},
    {Op::Insert, "SupZinc", {K::Choice, "SupVitaminaA", "Vitamina A :", kSINO, 3, 0, nullptr, 2}},
    {Op::Change, "tsDiagnostico", {K::Page, nullptr, "13. Diagnóstico "}},
    {Op::Remove, "ecomapa"},
    {Op::Remove, "FamilioGrama"},
};

const std::vector<LayoutRow>& registro()
{
    static const RecordLayout layout(TfrmCareRouteFormsPInf::recordRows(), kCambios);
    return layout.rows();
}

// Each screening's date, shown while it was done ("2." or "3.": codes 4 and 5).
const struct {
    const char* screening;
    const char* date;
} kTamizajes[] = {{"TamiAudiNeonatal", "FechaTamizAudi"},
                  {"TamiVisuNeonatal", "FechaTamizVisu"},
                  {"TamiOximetria", "FechaTamizOxim"},
                  {"ResultadoTSHNeon", "FechaTSHneon"}};

const AnswerRule kReglasPropias[] = {
    {"AnemiaDetect", "SI", RuleEffect::Enable, "Hemoglobina,NivelHemo"},
    {"AnemiaDetect", "!SI", RuleEffect::SetValue, "Hemoglobina", "0"},
    {"AnemiaDetect", "!SI", RuleEffect::Clear, "NivelHemo"},
    {"TamiAudiNeonatal", "4|5", RuleEffect::Show, "FechaTamizAudi"},
    {"TamiVisuNeonatal", "4|5", RuleEffect::Show, "FechaTamizVisu"},
    {"TamiOximetria", "4|5", RuleEffect::Show, "FechaTamizOxim"},
    {"ResultadoTSHNeon", "4|5", RuleEffect::Show, "FechaTSHneon"},
};

const std::vector<AnswerRule>& reglas()
{
    static const std::vector<AnswerRule> rows = joinRules({TfrmCareRouteFormsPInf::sharedRules(), kReglasPropias});
    return rows;
}

const char* const kOcultos[] = {"VisualEAo", "OD1", "OD2", "OI1", "OI2", "AO1", "AO2"};
const char* const kSuplementos[] = {"SupCalcio", "SupHierro", "SupZinc", "SupVitaminaA", "SupOtro"};

const ChildhoodVariant kRecienNacido{.rows = registro(),
                                     .hidden = kOcultos,
                                     .examGrid = false,
                                     .rules = reglas(),
                                     .supplements = kSuplementos,
                                     .familyApgar = false,
                                     .growth = {.olderCurves = false, .classifyFrom60 = false},
                                     .deworming = false};

} // namespace rnac

TfrmCareRouteFormsRNac::TfrmCareRouteFormsRNac(QObject* AOwner)
    : TfrmCareRouteFormsPInf(rnac::kSpec, rnac::kMiembro, rnac::kRecienNacido, AOwner)
{
    QStringList apgar;
    for (const char* name : rnac::kApgar)
        apgar << QString::fromUtf8(name);
    // The sum of the five answers once all are given; no reading of it is written.
    FScales.push_back(new ScaleBinding(
        this, apgar,
        [](const QStringList& v) {
            int total = 0;
            for (const QString& a : v) {
                if (a.isEmpty())
                    return ScaleResult{.valid = true, .score = 0};
                total += a.toInt();
            }
            return ScaleResult{.valid = true, .score = double(total)};
        },
        {.score = "TotalApgarDF", .label = "ResultadoApgaDF"}));
}

TfrmCareRouteFormsRNac::~TfrmCareRouteFormsRNac() = default;

void TfrmCareRouteFormsRNac::ModificarRegistro()
{
    // Another professional's record is modified too, at any time: no owner check, no lock.
    mnHistoria->setVisible(spec().historyBar);
    if (QWidget* w = findChild<QWidget*>(QStringLiteral("NombreAcompanante")))
        setFocusCtl(w);
}

void TfrmCareRouteFormsRNac::ValidarTamizaje()
{
    for (const auto& t : rnac::kTamizajes) {
        const QString codigo = FormControls::valueText(FormControls::control(this, QString::fromLatin1(t.screening)));
        if (codigo == QLatin1String("0") || codigo == QLatin1String("21"))
            FormControls::setValue(FormControls::control(this, QString::fromLatin1(t.date)), QVariant());
    }
}

void TfrmCareRouteFormsRNac::ValidarDatosEntrada()
{
    ValidarTamizaje();
    TfrmCareRouteFormsPInf::ValidarDatosEntrada();
}
