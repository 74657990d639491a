#include "health/carerouteforms/frmCareRouteFormsAtPuUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "health/carerouteforms/CareRouteFormsForms.h"
#include "health/carerouteforms/dmCareRouteFormsUnt.h"
#include "health/formengine/AnswerRules.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/grids/FindingsGrid.h"
#include "health/formengine/scales/PrenatalScales.h"
#include "health/formengine/scales/ScaleBinding.h"
#include "health/formengine/scales/ThromboembolismRisk.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QFormLayout>
#include <QLabel>
#include <QTabBar>

#include <algorithm>

TfrmBase* newTfrmCareRouteFormsAtPu(QObject* AOwner) { return new TfrmCareRouteFormsAtPu(AOwner); }

// The module builds as one unit: the record's tables stay in `atpu`.
namespace atpu {

using K = LayoutKind;
using MaternalRecord::Datasets;

constexpr const char* kSN = "SI=S|NO=N";
constexpr const char* kSINO = "Si=SI|No=NO";
using MaternalRecord::kSuministro;

const CareRouteTexts kTextos{.className = "TfrmCareRouteFormsAtPu",
                             .caption = "Atención del Puerperio",
                             .defaultFormId = 158,
                             .openMethod = "getParamsFormPyPrenatal",
                             .loadMethod = "getNovedadDataPyPrenatal",
                             .saveMethod = "guardarNovedadPyPrenatal",
                             .reportCode = "CAREROUTEFORMSATPU",
                             .editLibrary = "PREVENTIONFORMS.BPL",
                             .lockNoun = "Control Prenatal",
                             .focusControl = "MotivoConsulta",
                             .autosave = false};

const CareRouteMember kMiembro{.ecoMapaTab = "10. EcoMapa",
                               .fieldRules = false,
                               .carryOver = true,
                               .programmeOfItem = false,
                               .labChecked = false};

const Datasets kGuardados[] = {{"Habitos", "tbHabito"}, {"Fisico", "tbFisico"}, {"Laboratorio", "tbLaboratorio"},
                               {"Signos", "tbSignos"}};
const Datasets kImpresos[] = {{"Ingreso", "tbIngreso"},       {"Novedad", "tbNovedad"}, {"Atencion", "tbAtencion"},
                              {"Fisico", "tbFisico"},         {"Habitos", "tbHabito"},  {"Laboratorio", "tbLaboratorio"},
                              {"Signos", "tbSignos"},         {"Empresa", "tbEmpresa"}};

const SaveCheck kMotivo[] = {
    {SaveCheck::Required, "MotivoConsulta", "No se ha especificado el motivo de la Consulta"},
};
const std::vector<SaveCheck> kChecks = joinChecks({kMotivo, MaternalRecord::historyChecks()});

#define ATPU_SN(name, caption) {K::Choice, name, caption, kSN, 1, 0, nullptr, 2}
#define ATPU_SN3(name, caption) {K::Choice, name, caption, kSN, 3, 0, nullptr, 2}
#define ATPU_MEMO(name, caption) {K::Memo, name, caption, nullptr, 1}
#define ATPU_CB(name, caption) {K::Check, name, caption, nullptr, 1}
#define ATPU_CALC(name, caption) {K::Check, name, caption, nullptr, 1, 0, nullptr, 0, true}
#define ATPU_SIGNO(name, caption) {K::Number, name, caption, nullptr, 6, 80}

const LayoutRow kConsulta[] = {
    {K::Page, "tsConsulta", "7. Datos de la Consulta"},
    {K::Group, "gbConsulta", "Datos de la Consulta"},
    {K::Number, "AlturaUterina", "Altura Uterina :", nullptr, 1, 80},
    ATPU_MEMO("CuelloUterino", "Cuello Uterino :"),
    ATPU_MEMO("Mamas", "Mamas :"),
    ATPU_MEMO("Varices", "Várices :"),
    ATPU_MEMO("Edemas", "Edemas :"),
    ATPU_MEMO("EstadoSuturas", "Estado de suturas, episiotomía :"),
    ATPU_MEMO("Alimentacion", "Alimentación :"),
    ATPU_MEMO("Deambulacion", "Deambulación :"),
    ATPU_MEMO("AspectoLoquios", "Aspecto de los Loquios :"),
    ATPU_SN("Sangrado", "Sangrado :"),
    {K::List, "TipoSangrado", "Tipo :", "Normal=N|Anormal=A", 3, 0, nullptr, 0, true},
    ATPU_SN("Leucorrea", "Leucorrea :"),
    ATPU_SN("Epigastralgia", "Epigastralgia :"),
    ATPU_SN("Disuria", "Disuria :"),
    ATPU_SN("Fostenos", "Fosfenos :"),
    ATPU_SN("Cefalea", "Cefalea :"),
    ATPU_SN("GloboSeguridad", "Globo de seguridad :"),
    {K::List, "Loquios", "Loquios :", "Rubra (loquios rojos)=1|Sanguinolentos=2|Alba o albinos=3", 3},
    {K::Group, "gbMedicamentos", "Medicamentos"},
    {K::List, "acidofolico", "Ácido Fólico :", kSuministro, 1},
    {K::List, "Sulfatoferroso", "Sulfato Ferroso :", kSuministro, 1},
    {K::List, "Carbonatocalcio", "Carbonato de Calcio :", kSuministro, 1},
    {K::Group, "gbSignosAlarma", "Signos de Alarma"},
    ATPU_SN("Dolorpelvico", "Dolor pélvico :"),
    ATPU_SN("Vertigo", "Vértigo :"),
    ATPU_SN("PerdidaLiquido", "Pérdida de líquido :"),
    ATPU_SN("SintomasUriControl", "Síntomas urinarios :"),
    ATPU_SN("Fiebre", "Fiebre :"),
    ATPU_SN("Zumbidos", "Tinnitus(Zumbidos) :"),
    ATPU_SN("AtoniaUterina", "Atonía uterina :"),
    ATPU_SN("Hemorragia", "Hemorragia :"),
    ATPU_SN("InfeccionPuerperal", "Infección puerperal :"),
    ATPU_SN("Taquicardia", "Taquicardia :"),
    ATPU_SN("Taquipnea", "Taquipnea :"),
    ATPU_SN("SubinvolucionUterina", "Subinvolución uterina :"),
    ATPU_SN("HSenUterina", "Hipersensibilidad a la palpación uterina :"),
    ATPU_SN("LoquiosFetidos", "Loquios fétidos :"),
    {K::List, "VictimaMatrato", "Está siendo maltratada actualmente :", MaternalRecord::kMaltratoActual, 3},
    {K::Choice, "DeseaAyudaMaltrato", "Desea ayuda :", kSINO, 3, 0, nullptr, 2},
    {K::Choice, "RiesgoMaltratador", "Se siente en riesgo con la persona que la maltrata :", kSINO, 3, 0, nullptr, 2},
    {K::List, "ViolenciaSexual", "Violencia sexual :", "SI=1|NO=2|No Evaluado=21", 3},
    {K::Group, "gbLactancia", "Lactancia Materna"},
    {K::Date, "ConsejeriaLactancia", "Consejería en lactancia :", nullptr, 1},
    {K::Group, "gbObservacion", nullptr},
    ATPU_MEMO("ObservControl", "Observación:"),
    {K::Group, "gbDepresion", "Depresión Posparto"},
    ATPU_SN("SienteTriste",
            "Durante el último mes, ¿Se ha preocupado porque con frecuencia se ha sentido triste, deprimida o sin esperanza? :"),
    ATPU_SN("PocoInteres",
            "Durante el último mes, ¿Se ha preocupado porque con frecuencia sentía poco interés por realizar actividades y "
            "además no sentía que le proporcionaran placer? :"),
    {K::Group, "gbEPDS", "Escala de Depresión Posnatal de Edinburgo (EPDS)"},
    {K::Group, "gbPasados7Dias", "En los pasados 7 días:"},
    {K::Choice, "EPDS1", "1. He sido capaz de reírme y ver el lado positivo de las cosas",
     "Igual que siempre=0|Ahora, no tanto como siempre=1|Ahora, mucho menos=2|No, nada en absoluto=3", 1, 0, nullptr, 1},
    {K::Choice, "EPDS2", "2. He mirado las cosas con ilusión",
     "Igual que siempre=0|Algo menos de lo que es habitual en mí=1|Bastante menos de lo que es habitual en mí=2|"
     "Mucho menos que antes=3",
     1, 0, nullptr, 1},
    {K::Choice, "EPDS3", "3. Me he culpado innecesariamente cuando las cosas han salido mal",
     "Sí, la mayor parte del tiempo=3|Sí, a veces=2|No muy a menudo=1|No, en ningún momento=0", 1, 0, nullptr, 1},
    {K::Choice, "EPDS4", "4. Me he sentido nerviosa o preocupada sin tener motivo",
     "No, en ningún momento=0|Casi nunca=1|Sí, algunas veces=2|Sí, con mucha frecuencia=3", 1, 0, nullptr, 1},
    {K::Choice, "EPDS5", "5. He sentido miedo o he estado asustada sin motivo",
     "Sí, bastante=3|Sí, a veces=2|No, no mucho=1|No, en absoluto=0", 1, 0, nullptr, 1},
    {K::Choice, "EPDS6", "6. Las cosas me han agobiado",
     "Sí, la mayoría de las veces no he sido capaz de afrontarlas=3|"
     "Sí, a veces no he sido capaz de afrontarlas tan bien como siempre=2|"
     "No, la mayor parte de las veces las he afrontado bastante bien=1|No, he afrontado las cosas tan bien como siempre=0",
     1, 0, nullptr, 1},
    {K::Choice, "EPDS7", "7. Me he sentio tan infeliz que he tenido dificultades para dormir",
     "Sí, la mayor parte del tiempo=3|Sí, a veces=2|No muy a menudo=1|No, en ningún momento=0", 1, 0, nullptr, 1},
    {K::Choice, "EPDS8", "8. Me he sentido triste o desgraciada",
     "Sí, la mayor parte del tiempo=3|Sí, bastante a menudo=2|No con mucha frecuencia=1|No, en ningún momento=0", 1, 0,
     nullptr, 1},
    {K::Choice, "EPDS9", "9. Me he sentido tan infeliz que  he estado llorando",
     "Sí, la mayor parte del tiempo=3|Sí, bastante a menudo=2|Solo en alguna ocasión=1|No, en ningún momento=0", 1, 0,
     nullptr, 1},
    {K::Choice, "EPDS10", "10. He tenido pensamientos de hacerme daño",
     "Sí, bastante a menudo=3|A veces=2|Casi nunca=1|En ningún momento=0", 1, 0, nullptr, 1},
    {K::Number, "TotalEPDS", "Puntaje :", nullptr, 3, 80, "0", 0, true},

};

const LayoutRow kRiesgo[] = {
    {K::Page, "tsRiesgoEvt", "11. Riesgo E.V.T"},
    {K::Group, "gbValoracionEvt", nullptr},
    {K::Label, "ValoracionEvt", "Clasificación del Riesgo :", nullptr, 1},
    {K::Group, "gbEvtMuyAlto", "Muy Alto"},
    ATPU_CB("TromboaltoR", "Trombofilia heredada de muy alto Riesgo"),
    ATPU_CB("TromboAdq", "Trombofilia adquirida o heredada con Evento Tromboembólico venoso previo(EVT)"),
    ATPU_CB("EvtRecurrente", "EVT recurrente (dos o más)"),
    {K::Group, "gbEvtAlto", "Alto"},
    ATPU_CALC("ObesidadMor", "Obesidad mórbida pregestacional IMC > 40 Kg/m2"),
    ATPU_CB("TRomboSindrome",
            "Trombofilia heredada de algo riesgo o adquirida (Síndrome de Anticuerpos Antifosfolípidos)"),
    ATPU_CB("EvtPrevio", "EVT previo"),
    ATPU_CB("HiperEstOvarica", "Síndrome de Hiperestimulación Ovárica"),
    ATPU_CB("Obito", "Óbito"),
    ATPU_CB("EnfColageno",
            "Enfermedades del colágeno: Lupus Eritematoso Sistemático, Artritis Reumatoidea, Dermatomiositis"),
    ATPU_CB("GestHosp3d", "Gestante Hospitalizada > 3 días"),
    {K::Group, "gbEvtModerado", "Moderado"},
    ATPU_CALC("Obspregest", "Obesidad pregestacional IMC a 30 - 39 Kg/m2"),
    ATPU_CB("VaricesEmb", "Várices"),
    ATPU_CB("Diabetestipo", "Diabetes tipo I y tipo II"),
    ATPU_CB("EnfRenalPre", "Enfermedad Renal Preexistente"),
    ATPU_CB("ReprodAsistida", "Técnicas de reproducción asistida"),
    ATPU_CB("EmbMultiple", "Embarazo Múltiple"),
    ATPU_CB("Hemopostp", "Hemorragia Postparto"),
    ATPU_CB("preeclampsia", "Preeclampsia"),
    ATPU_CB("HiperGravidica", "Hiperémesis Gravídica (alteración hidroelectrolítica o del estado ácido base)"),
    ATPU_CB("PartoPre", "Parto Pretérmino"),
    ATPU_CB("CesareaAct", "Cesárea"),
    ATPU_CB("GestHosp", "Gestante hospitalizada < 3 días"),
    ATPU_CB("TransfusMult", "Transfusión > 2 Unidades"),
    ATPU_CB("EnfInflaIntes", "Enfermedad inflamatoria intestinal"),
    ATPU_CB("SepsisEmb", "Sepsis durante el embarazo"),
    ATPU_CB("ProcedQxEmb", "Procedimiento quirúrgico en embarazo"),
    {K::Group, "gbEvtBajo", "Bajo"},
    ATPU_CALC("EdadmayorEmb", "Edad > 35 años"),
    ATPU_CALC("SobrePesoEmb", "Sobrepeso Pregestacional IMC 25-30 Kg/m2"),
    ATPU_CB("Tabaquismo", "Tabaquismo"),
    ATPU_CB("HiperTenArt", "Hipertensión Arterial Crónica"),
    ATPU_CB("HemorragiaAntParto", "Hemorragia Anteparto"),
    ATPU_CB("IndTrabajoParto", "Inducción del trabajo de parto"),
    ATPU_CB("Partosmulti", "3 o más partos"),
    ATPU_CB("Corioamnionitis", "Corioamnionitis"),
    ATPU_CB("viajehoras", "Viaje mayor de 4 horas"),

    {K::Page, "tsSignosAlarma", "12. Signos de Alarma"},
    {K::Group, "gbSignosGrid", nullptr},

};

#undef ATPU_SIGNO
#undef ATPU_CALC
#undef ATPU_CB
#undef ATPU_MEMO
#undef ATPU_SN3
#undef ATPU_SN

const LayoutRow kEcomapa[] = {
    // The ecomap's text, kept as it is with the record.
    {K::Label, "ecomapa", nullptr, nullptr, 3},
};
const std::vector<LayoutRow> kPaginas =
    joinRows({MaternalRecord::historyPages(), MaternalRecord::examPage(), kConsulta, MaternalRecord::labPage(), MaternalRecord::planPage(), kRiesgo,
              MaternalRecord::diagnosisPage(), kEcomapa});

const AnswerRule kSangrado[] = {
    {"Sangrado", "S", RuleEffect::Enable, "TipoSangrado"},
    {"Sangrado", "!S", RuleEffect::Clear, "TipoSangrado"},
};
const std::vector<AnswerRule> kReglas = joinRules({MaternalRecord::historyRules(), kSangrado});


// The risk boxes by class, from the highest.
const char* const kMuyAlto[] = {"TromboaltoR", "TromboAdq", "EvtRecurrente"};
const char* const kAlto[] = {"ObesidadMor", "TRomboSindrome", "EvtPrevio", "HiperEstOvarica",
                             "Obito",       "EnfColageno",    "GestHosp3d"};
const char* const kModerado[] = {"Obspregest", "VaricesEmb", "Diabetestipo", "EnfRenalPre",    "ReprodAsistida", "EmbMultiple",
                                 "Hemopostp",  "preeclampsia", "HiperGravidica", "PartoPre",   "CesareaAct",     "GestHosp",
                                 "TransfusMult", "EnfInflaIntes", "SepsisEmb", "ProcedQxEmb"};
const char* const kBajo[] = {"EdadmayorEmb",    "SobrePesoEmb", "Tabaquismo",      "HiperTenArt", "HemorragiaAntParto",
                             "IndTrabajoParto", "Partosmulti",  "Corioamnionitis", "viajehoras"};
const std::span<const char* const> kClases[] = {kMuyAlto, kAlto, kModerado, kBajo};

const char* const kEpds[] = {"EPDS1", "EPDS2", "EPDS3", "EPDS4", "EPDS5", "EPDS6", "EPDS7", "EPDS8", "EPDS9", "EPDS10"};

const CareEventSpec kSpec = MaternalRecord::prenatalSpec(kTextos, kChecks, true, kGuardados, kImpresos);

} // namespace atpu

TfrmCareRouteFormsAtPu::TfrmCareRouteFormsAtPu(QObject* AOwner) : MaternalRecordForm(atpu::kSpec, atpu::kMiembro, AOwner)
{
    buildPages(RecordLayout(atpu::kPaginas));
    for (const char* name : {"ecomapa"}) {
        ctl(name)->hide();
        if (QLabel* label = FormControls::labelOf(ctl(name)))
            label->hide();
    }
    buildExamAndLabGrids();
    buildHabitsGrid();
    dsSignos = new TDataSource(QStringLiteral("dsSignos"), this);
    tvSignos = FindingsGrid::build(ctl("gbSignosGrid"), QStringLiteral("Signos"), dsSignos, QStringLiteral("Signo"));
    tvSignos->setMinimumHeight(320);
    if (auto* form = qobject_cast<QFormLayout*>(ctl("gbSignosGrid")->layout()))
        form->addRow(tvSignos);
    buildPlanMemos("tsPlan", MaternalRecord::planMemos());
    // The label shows its class on its own colour.
    if (auto* etiqueta = qobject_cast<QLabel*>(ctl("ValoracionEvt"))) {
        etiqueta->setAutoFillBackground(true);
        etiqueta->setMinimumWidth(160);
    }

    for (std::span<const char* const> clase : atpu::kClases)
        for (const char* box : clase)
            FormControls::onChange(ctl(box), this, [this] {
                if (riesgoSigue())
                    CalculaRiesgoEVT();
            });
    FormControls::onChange(ctl("IMC"), this, [this] {
        if (riesgoSigue())
            IMCPropertiesChange();
    });
    FEpds = new ScaleBinding(this, QStringList(std::begin(atpu::kEpds), std::end(atpu::kEpds)), &MaternalRecord::epdsTotal,
                             {.score = "TotalEPDS"});
    bindHistory(atpu::kReglas, true);
}

ClinicalDataModule* TfrmCareRouteFormsAtPu::createDataModule()
{
    ClinicalDataModule* dm = MaternalRecordForm::createDataModule();
    dm->addDataSets({{.name = QStringLiteral("tbSignos"),
                      .fields = {{QStringLiteral("Codigo"), ftString, 20},
                                 {QStringLiteral("Nombre"), ftString, 320},
                                 {QStringLiteral("Indicador"), ftString, 20},
                                 {QStringLiteral("Resultado"), ftMemo}}}});
    // A sign added to the checklist starts answered "SI".
    dm->requireDataSet(QStringLiteral("tbSignos")).OnNewRecord = [](TClientDataSet& ds) {
        if (TField* f = ds.FindField(QStringLiteral("Indicador")))
            f->SetAsString(QStringLiteral("SI"));
    };
    return dm;
}

void TfrmCareRouteFormsAtPu::doCreateForm(StringList& AParams)
{
    FLoading = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{FLoading};
    MaternalRecordForm::doCreateForm(AParams);
    if (FOperation == rcAdd)
        UltimosLaboratorios();
}

void TfrmCareRouteFormsAtPu::afterOpeningCall()
{
    MaternalRecordForm::afterOpeningCall();
    dsSignos->SetDataSet(&dmLocal->requireDataSet(QStringLiteral("tbSignos")));
    FEdadAA = ingresoText(QStringLiteral("EdadAA")).toInt();
    FormControls::setValue(ctl("EdadmayorEmb"), FEdadAA > 35 ? QStringLiteral("SI") : QStringLiteral("NO"));
    // The ecomap is the tenth page, before the risk's.
    if (FFrmEcoMapa) {
        const int from = pcAtencion->indexOf(FFrmEcoMapa);
        const int to = pcAtencion->indexOf(ctl("tsRiesgoEvt"));
        if (from >= 0 && to >= 0 && from != to)
            pcAtencion->tabBar()->moveTab(from, from < to ? to - 1 : to);
        pcAtencion->setCurrentIndex(0);
    }
}

std::vector<LoadHold> TfrmCareRouteFormsAtPu::holdAnswers()
{
    std::vector<LoadHold> holds = MaternalRecordForm::holdAnswers();
    holds.push_back(FEpds->holdForLoad());
    return holds;
}

void TfrmCareRouteFormsAtPu::UltimosLaboratorios()
{
    TClientDataSet* tb = dmCareRoute()->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getUltimosLab"), spec().serverClass);
        call->AddParam(QStringLiteral("HistoriaId"), ingresoText(QStringLiteral("HistoriaId")).toInt());
        call->AddParam(QStringLiteral("ProgPyPId"), ingresoText(QStringLiteral("ProgPyPId")).toInt());
        tb->Close();
        call->getDataSet(tb);
    }
    if (FLab && tb->Active() && !tb->IsEmpty())
        FLab->mergeSaved(tb, LabResultsGrid::Unmatched::Drop);
}

void TfrmCareRouteFormsAtPu::MostrarDatosForm()
{
    MaternalRecordForm::MostrarDatosForm();
    MostarRiesgoEVT();
}

void TfrmCareRouteFormsAtPu::puntajeEPDS()
{
    FEpds->recompute();
}

namespace atpu {

void pintar(QWidget* etiqueta, std::optional<QRgb> colour)
{
    QPalette pal = etiqueta->palette();
    pal.setColor(QPalette::Window, colour ? QColor(*colour) : QPalette().color(QPalette::Window));
    etiqueta->setPalette(pal);
}

} // namespace atpu

void TfrmCareRouteFormsAtPu::CalculaRiesgoEVT()
{
    QWidget* etiqueta = ctl("ValoracionEvt");
    auto marcado = [this](std::span<const char* const> boxes) {
        return std::any_of(boxes.begin(), boxes.end(),
                           [this](const char* b) { return FormControls::valueText(ctl(b)) == QLatin1String("SI"); });
    };
    const ThromboembolismRisk::Level level = ThromboembolismRisk::level(
        marcado(atpu::kMuyAlto), marcado(atpu::kAlto), marcado(atpu::kModerado), marcado(atpu::kBajo));
    FormControls::setValue(etiqueta, ThromboembolismRisk::text(level));
    atpu::pintar(etiqueta, ThromboembolismRisk::colour(level));
}

void TfrmCareRouteFormsAtPu::MostarRiesgoEVT()
{
    QWidget* etiqueta = ctl("ValoracionEvt");
    const ThromboembolismRisk::Level level = ThromboembolismRisk::fromText(FormControls::valueText(etiqueta));
    // Another text keeps the label's colour.
    if (level != ThromboembolismRisk::Level::None)
        atpu::pintar(etiqueta, ThromboembolismRisk::colour(level));
}

void TfrmCareRouteFormsAtPu::IMCPropertiesChange()
{
    using B = PrenatalScales::PrePregnancyBox;
    const B box = PrenatalScales::prePregnancyBox(numero("IMC"));
    if (box == B::None)
        return;
    const struct {
        const char* name;
        B box;
    } boxes[] = {{"SobrePesoEmb", B::Sobrepeso}, {"Obspregest", B::Obesidad}, {"ObesidadMor", B::ObesidadMorbida}};
    for (const auto& b : boxes)
        FormControls::setValue(ctl(b.name), b.box == box ? QStringLiteral("SI") : QStringLiteral("NO"));
}
