#include "health/clinicalhistoryforms/frmClinicalHistoryFormsPre3Unt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "health/clinicalhistoryforms/ClinicalHistoryFormsForms.h"
#include "health/clinicalhistoryforms/ClinicalHistoryPrenatalFirstChecks.h"
#include "health/clinicalhistoryforms/ClinicalHistoryPrenatalPages.h"
#include "health/clinicalhistoryforms/dmClinicalHistoryFormsUnt.h"
#include "health/formengine/AnswerRules.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/formengine/RecordLayout.h"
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
#include <QHBoxLayout>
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

using PrenatalPages::kPosiciones;
using PrenatalPages::Generation;


// The risks of page 8 with a list per period.
const char* const kRiesgosPeriodo[] = {"cxPrevioCA",     "RenalCronicaCA", "DiabetisGestCA",    "DiabetisMellCA",
                                       "EnfCardiacaCA",  "EnfInfeciosaCA", "EnfAutoInmuneCA",   "AnemiaCA",
                                       "HemorragiaEA",   "VaginalEA",      "HTAEA",             "RPMEA",
                                       "PolihidraminiosEA", "AcidoEA",     "EmbMultiple",       "MalaPresentacionEA",
                                       "IsoInmunizacionEA"};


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
// The earlier generation has no disability or anaemia answers.
const std::vector<AnswerRule> kReglasSegunda =
    joinRules({PrenatalChecks::sexualHealthRules(), kReglasCesareas, PrenatalChecks::pastPregnancyRules()});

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

// The four "(Ver Gráficas)" links by chart number, and the page group each stands in;
// the earlier generation has the first one only.
const struct ChartLink {
    const char* name;
    const char* group;
} kEnlacesGrafica[] = {
    {"LbVerGraficasPT", "gbIMCGE"}, {"lbGraficaAU", "gbAlturaUterina"},
    {"LbGRaficaIP", "gbIncrementoPeso"}, {"lbGraficaPAD", "gbPresionDiastolica"},
};

std::span<const ChartLink> chartLinks(Generation AGeneracion)
{
    return AGeneracion == Generation::Third ? std::span<const ChartLink>(kEnlacesGrafica)
                                            : std::span<const ChartLink>(kEnlacesGrafica).first(1);
}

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

// The template memos of a generation: the earliest has the education notes only.
std::span<const std::remove_extent_t<decltype(kPlantillas)>> plantillasDe(Generation AGeneracion)
{
    return AGeneracion == Generation::First ? std::span(kPlantillas).first(1) : std::span(kPlantillas);
}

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
const SaveCheck kSemanasDadas[] = {
    {SaveCheck::Positive, "SemanaGestacion", "No se ha especificado un valor para la semana de gestación"},
};
// ... the last birth and period, the delivery date ...
const SaveCheck kChecksParto[] = {
    {SaveCheck::Required, "IVE",
     "No se ha especificado si Se brinda asesoria sobre Derechos y Opciones de la interrupción Voluntaria del Embarazo(IVE)"},
    {SaveCheck::Required, "Citologia", "No se ha especificado si se realizó la citología "},
    {SaveCheck::Required, "FlujoVaginal", "No se ha especificado si se realizó Flujo Vaginal "},
    {SaveCheck::Required, "Colposcopia", "No se ha especificado si se realizó Colposcopia "},
    {SaveCheck::Required, "TratamInfert", "No se ha especificado Tratamientos de Infertilidad "},
};
// ... the vital signs, the doses and the weeks against the last control, the family,
// sexual health and the consultation's coding, the breastfeeding counselling, then the
// counts, the fetuses and the server's fields.
const std::vector<SaveCheck> kChecks =
    joinChecks({PrenatalChecks::reasonAndFirstVisit(), patientAndFamilyChecks().first(3), kSemanasDadas,
                PrenatalChecks::lastBirthAndPeriod(), PrenatalChecks::deliveryDate("fpp"), kChecksParto,
                PrenatalChecks::vitalSigns(), PrenatalChecks::dosesAndWeeks(), patientAndFamilyChecks().last(3),
                PrenatalChecks::sexualHealthAndCoding(), PrenatalChecks::breastfeedingCounselling("consejerialactancia"),
                PrenatalChecks::countsProductsAndFields()});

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
    .saveParams = careRecordSaveParams({careDataSet(QStringLiteral("Habitos"), QStringLiteral("tbHabito")),
                                        careDataSet(QStringLiteral("Fisico"), QStringLiteral("tbFisico")),
                                        careDataSet(QStringLiteral("Zung"), QStringLiteral("tbZung")),
                                        careDataSet(QStringLiteral("Productos"), QStringLiteral("tbHijos")),
                                        careDataSet(QStringLiteral("Laboratorio"), QStringLiteral("tbLaboratorio"))}),
    .printMethod = QStringLiteral("getNovedadConsultaImpr"),
    .printParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId)},
    .printResults = {careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                     careTable(QStringLiteral("Detalle"), QStringLiteral("tbDetalle"))},
    .reportCode = QStringLiteral("CLINICALHISTORYFORMSPREN"),
    .reportDataSets = careRecordReportData({{QStringLiteral("Fisico"), QStringLiteral("tbFisico")},
                                            {QStringLiteral("Habitos"), QStringLiteral("tbHabito")},
                                            {QStringLiteral("Zung"), QStringLiteral("tbZung")},
                                            {QStringLiteral("Hijos"), QStringLiteral("tbHijos")},
                                            {QStringLiteral("Laboratorio"), QStringLiteral("tbLaboratorio")},
                                            {QStringLiteral("Ordenes"), QStringLiteral("tbDetalle")}}),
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

TfrmClinicalHistoryFormsPre3::TfrmClinicalHistoryFormsPre3(QObject* AOwner)
    : TfrmClinicalHistoryFormsPre3(kPrenatal, Generation::Third, AOwner)
{
}

const CareEventSpec& TfrmClinicalHistoryFormsPre3::thirdSpec()
{
    return kPrenatal;
}

bool TfrmClinicalHistoryFormsPre3::tercera() const
{
    return FGeneracion == Generation::Third;
}

bool TfrmClinicalHistoryFormsPre3::primera() const
{
    return FGeneracion == Generation::First;
}

TfrmClinicalHistoryFormsPre3::TfrmClinicalHistoryFormsPre3(const CareEventSpec& ASpec, Generation AGeneracion,
                                                           QObject* AOwner)
    : CareEventForm(ASpec, AOwner), FGeneracion(AGeneracion)
{
    resize(1100, 760);
    acEditar->setText(QStringLiteral("Modificar Atención"));
    acImprimir->setText(QStringLiteral("Imprimir Atención"));
    acHistoria->setText(QStringLiteral("Atenciones Anteriores"));
    acHistoria->setObjectName(QStringLiteral("acConsultas"));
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
    // The control's own pages: page 11 of the later generations, page 5 of the earliest.
    auto controlPage = [this](const QString& ACaption) {
        TabSheet* control = addPage(QStringLiteral("tsControl"), ACaption);
        auto* box = new QVBoxLayout(control);
        box->setContentsMargins(0, 0, 0, 0);
        pcConsulta = new PageControl(control, QStringLiteral("pcConsulta"));
        box->addWidget(pcConsulta);
        PrenatalPages::controlPages(FGeneracion).build(pcConsulta);
    };
    buildPages(PrenatalPages::historyPages(FGeneracion));
    // The labels the history's answers enable with their boxes go by their own names.
    for (const auto& [box, title] : {std::pair{"CuandoETS", "lbCuentaETS"}, std::pair{"AntecedenteETS", "lbCualETS"},
             std::pair{"CompanerosSexuales", "lbCompanero"}, std::pair{"MetodoPlanUsado", "lbMetodoUsado"},
             std::pair{"TiempoUsoPlan", "lbTiempoUso"}})
        if (QLabel* label = FormControls::labelOf(findChild<QWidget*>(tableText(box))))
            label->setObjectName(tableText(title));
    FormControls::showUnitBeside(findChild<QWidget*>(QStringLiteral("PesoPregestacional")), "lbPesoPregestacionalKg", "Kg");
    FormControls::showUnitBeside(findChild<QWidget*>(QStringLiteral("Primeragest")), "lbPrimeragestAnios", "Años");
    if (primera())
        controlPage(QStringLiteral("5. Datos de la Consulta"));
    buildPages(PrenatalPages::biopsychosocialPage(FGeneracion));
    buildPages(PrenatalPages::zungAndRiskPages(FGeneracion));
    if (!primera())
        controlPage(QStringLiteral("11. Datos de la Consulta"));
    buildPages(PrenatalPages::closingPages(FGeneracion));
    PnResumen = tercera() ? ctl("PnResumen") : nullptr;
    // The product's data follow the products' grid: shown, never typed into.
    ctl("gbDatosProducto")->setEnabled(false);
    // The classification boxes store "S" and "N" and are never typed into.
    for (const char* name : {"IMCGE1", "IMCGE2", "IMCGE3", "IMCGE4", "ClasIMCGE1", "ClasIMCGE2", "ClasIMCGE3", "ClasIMCGE4"})
        if (auto* box = findChild<CheckBox*>(tableText(name))) {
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
    // The earliest generation has one chart link of its own and no nomogram.
    if (!primera()) {
        QLabel* nomograma = link("lbNomograma", "gbSignos", 0);
        nomograma->setText(QStringLiteral("(Nomograma)"));
        FormHelpers::onLeftClick(nomograma, [this] { lbNomogramaClick(); });
        int grafica = 0;
        for (const auto& e : chartLinks(FGeneracion)) {
            QLabel* label = link(e.name, e.group, grafica);
            FormHelpers::onLeftClick(label, [this, grafica] { LbVerGraficasPTClick(grafica); });
            ++grafica;
        }
    }

    // A template button beside each care-plan memo (the earliest generation has the
    // education notes' bar only, its button named as the later recommendations').
    for (const auto& p : plantillasDe(FGeneracion)) {
        QWidget* host = ctl(p.group);
        auto* bar = new ToolBar(host, primera() ? QStringLiteral("mnEducativas") : QStringLiteral("mn") + tableText(p.button).mid(2));
        auto* boton = new QToolButton(bar);
        boton->setObjectName(primera() ? QStringLiteral("btRecomendaciones") : tableText(p.button));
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
    // The earliest generation keeps them on its history page, under the groups.
    QWidget* habitos = ctl(primera() ? "tsAntecedenteFam" : "tsHabitos");
    tvHabitos = FindingsGrid::build(habitos, QStringLiteral("gvHabitos"), dsHabito, QStringLiteral("Hábito"));
    tvHabitos->setMinimumHeight(220);
    if (!primera())
        top(habitos, tvHabitos);
    else if (QVBoxLayout* content = RecordLayout::pageContent(habitos))
        content->insertWidget(content->count() - 1, tvHabitos, 1);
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
        // The earlier generation's summary has no admission column.
        if (!tercera() && qstrcmp(c.field, "IngresoId") == 0)
            continue;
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
    if (GridColumn* referencia = tvDetalle->columnByField(QStringLiteral("Referencia")))
        referencia->Kind = GridCellKind::Memo;
    tvDetalle->setDataSource(dsLaboratorio);
    top(ctl("tsLaboratorio"), tvDetalle);
    // The earliest generation takes no result date.
    if (GridColumn* fecha = tvDetalle->columnByField(QStringLiteral("FechaLab")); fecha && primera())
        fecha->setVisible(false);
    // Only this generation's laboratory rows merge their titles, alternate the colours of
    // their products and stand taller.
    if (!tercera()) {
        buildProductGrid();
        return;
    }
    if (GridColumn* titulo = tvDetalle->columnByField(QStringLiteral("Titulo"))) {
        titulo->MergeCells = true;
        titulo->OnCompareRowValuesForCellMerging = [](const GridRecord& a, const GridRecord& b, GridColumn*) {
            return a.Values(QStringLiteral("CodigoProd")) == b.Values(QStringLiteral("CodigoProd"));
        };
    }
    tvDetalle->RowHeight = 26;
    tvDetalle->OnGetContentStyle = [this](const GridRecord& row, GridColumn*) -> CellStyle* {
        const QVariant code = row.Values(QStringLiteral("CodigoProd"));
        TdmBase* session = dmData();
        if (!session || !code.isValid())
            return nullptr;
        const int at = FGrupoVac.indexOf(code.toString());
        return session->getStyle(QStringLiteral("Producto") + QString::number(at < 0 ? 0 : at % 2));
    };
    buildProductGrid();
}

void TfrmClinicalHistoryFormsPre3::buildProductGrid()
{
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
    // The earlier generation opens a column by the whole weeks: 14 to 27, 28 to 32, 33 to 42.
    const int columna = tercera() ? PrenatalScales::columnOfControlWeek(semanas)
                                  : (semanas > 0 ? PrenatalScales::columnOfWeek(int(std::floor(semanas))) : 0);
    for (const char* riesgo : kRiesgosPeriodo)
        for (int p = 1; p <= 3; ++p)
            ctl((QByteArray(riesgo) + QByteArray::number(p)).constData())->setEnabled(p == columna);
    ctl("EmbPrologadoEA")->setEnabled(columna == 3);
}

void TfrmClinicalHistoryFormsPre3::bindHandlers()
{
    FRules = new AnswerRules(this, tercera()   ? std::span<const AnswerRule>(kReglas)
                                   : primera() ? PrenatalFirstChecks::answerRules()
                                               : std::span<const AnswerRule>(kReglasSegunda));
    // The biopsychosocial columns follow the gestational weeks.
    FormControls::onChange(ctl("SemanaGestacion"), this, [this] { ParametrosBiopsicosocial(); });
    // Copies between pages (the earlier generation's page 7 has none of them).
    const struct {
        const char* source;
        const char* target;
    } copias[] = {{"PesoTalla", "PorcentPesoTalla"}, {"AlturaUterina", "edAlturaUterina"}};
    if (tercera())
        for (const auto& c : copias)
            FormControls::onChange(ctl(c.source), this, [this, c] { FormControls::setValue(ctl(c.target), value(c.source)); });

    // The earlier generation keeps no city.
    PersonalDataLookups::bind(personalDataEnv(), ctl("Ocupacion"), tercera() ? ctl("Ciudad") : nullptr);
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
                     {.name = QStringLiteral("tbEscala")}});
    // The chart's measures of this control: the earlier generation's chart plots the
    // body-mass index only.
    QList<TFieldDef> grafica = {{QStringLiteral("FechaReg"), ftDateTime},
                                {QStringLiteral("Peso"), ftFloat},
                                {QStringLiteral("Talla"), ftFloat},
                                {QStringLiteral("IMC"), ftFloat},
                                {QStringLiteral("ParamId"), ftFloat}};
    if (tercera()) {
        grafica += {{QStringLiteral("PesoTalla"), ftFloat},
                    {QStringLiteral("PresionArtS"), ftFloat},
                    {QStringLiteral("PresionArtD"), ftFloat},
                    {QStringLiteral("AlturaUterina"), ftFloat}};
        dm->addDataSet({.name = QStringLiteral("tbAntecedenteAnt")});
    }
    if (!primera())
        dm->addDataSet({.name = QStringLiteral("tbDatoGrf"), .fields = grafica});
    dm->requireDataSet(QStringLiteral("tbHijos")).AfterScroll = [this](TClientDataSet&) { ActualizarProducto(); };
    return dm;
}

void TfrmClinicalHistoryFormsPre3::setIniParams()
{
    CareEventForm::setIniParams();
    for (GridView* grid : {tvDetalle, tvCtrlProd, tvControles, tvProducto})
        setGridParams(grid);
    // The results (and their date) are typed in the laboratory grid; a number result that
    // is no number is refused on its cell.
    FLab->bindResultColumn(FLab->resultColumn());
    FLab->checkNumbers();
    if (GridColumn* fecha = tvDetalle->columnByField(QStringLiteral("FechaLab")); fecha && !primera())
        fecha->Options.Editing = true;
    for (const char* name : {"NombreOcupacion", "LbZung", "NomDiagnosticoPpal", "NomDiagnosticoRel1", "NomDiagnosticoRel2",
                             "NomDiagnosticoRel3"})
        FormControls::setValue(ctl(name), QString());
    // The earliest generation shows no computed weeks or cut points.
    if (!primera())
        FormControls::setValue(ctl("lbSemanas"), QString());
    pcAtencion->setCurrentWidget(ctl("tsBasicos"));
    pcConsulta->setCurrentWidget(ctl("tsConsulta"));
    if (!tercera()) {
        // The week's cut points wait for the week.
        for (const char* name : {"LbIMCGE1", "LbIMCGE2", "LbIMCGE3", "LbIMCGE4"})
            if (!primera())
                FormControls::setValue(ctl(name), QString());
        if (TdmBase* session = dmData())
            FormHelpers::setActionImages(session, *acManager);
        return;
    }
    PnResumen->hide();
    for (const char* name : {"lbNombreCiudad", "lbSemanas1", "lbSemanas2", "lbSemanas3"})
        FormControls::setValue(ctl(name), QString());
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
    for (const auto& p : plantillasDe(FGeneracion))
        FPlantillas->addMemo(findChild<Action*>(tableText(p.action))->Tag(), ctl(p.memo));
    if (!FFindCont) {
        FFindCont = new TFindCont(this, dmLocal->svrFind);
        FFindCont->BuscarOcupacion(findChild<LookupComboBox*>(QStringLiteral("Ocupacion")));
        if (tercera())
            FFindCont->BuscarCiudad(findChild<LookupComboBox*>(QStringLiteral("Ciudad")));
    }
}

void TfrmClinicalHistoryFormsPre3::tbVariableBeforePost(TClientDataSet& ARow)
{
    // The rows without an order go last in this generation's order.
    if (TField* orden = ARow.FindField(QStringLiteral("OrdenId")); tercera() && orden && orden->AsInteger() == 0)
        orden->SetAsInteger(1000);
    FLab->prepareRow(ARow);
}

void TfrmClinicalHistoryFormsPre3::beforeOpeningCall()
{
    // Rows of a record only looked at keep their references as stored (the earlier
    // generation prepares them in every mode).
    if (FOperation == rcCon && tercera())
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
    // The earlier generation shows the rows as they come.
    if (tercera() && lab->Active() && lab->FindField(QStringLiteral("ProductoId")) && lab->FindField(QStringLiteral("OrdenId")))
        lab->SetIndexFieldNames(QStringLiteral("ProductoId;OrdenId"));
    if (tercera() && lab->Active() && lab->FindField(QStringLiteral("CodigoProd"))) {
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
    FormHelpers::selectValue(findChild<ImageComboBox*>(QStringLiteral("NivelEducativo")), field("NivEducacion"));
    FormHelpers::selectValue(findChild<ImageComboBox*>(QStringLiteral("PertenenciaEtnica")), field("GrupoEtnia"));
    // The earliest generation keeps the address, telephone and origin instead; the
    // earlier ones keep no city, neighbourhood or blood group.
    if (primera()) {
        FormControls::setValue(ctl("Direccion"), field("Direccion"));
        FormControls::setValue(ctl("edTelefono"), field("Telefono"));
        FormHelpers::selectValue(findChild<ImageComboBox*>(QStringLiteral("edProcedencia")), field("Ubicacion"));
    }
    if (!tercera())
        return;
    FormControls::setValue(ctl("Ciudad"), field("CiudadId"));
    FormControls::setValue(ctl("lbNombreCiudad"), field("NombreCiudad"));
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
    if (primera()) {
        ctl("LbVerGraficas")->setEnabled(AEnabled);
        return;
    }
    ctl("lbNomograma")->setEnabled(AEnabled);
    for (const auto& e : chartLinks(FGeneracion))
        ctl(e.name)->setEnabled(AEnabled);
}

// ---------------------------------------------------------------- loading and showing

void TfrmClinicalHistoryFormsPre3::CargarDatosForm()
{
    TClientDataSet* ingreso = dataset(QStringLiteral("tbIngreso"));
    TClientDataSet* datos = dataset(QStringLiteral("tbDatosForm"));
    TClientDataSet* controles = dataset(QStringLiteral("tbControl"));
    TClientDataSet* hijosCtl = dataset(QStringLiteral("tbHijosCtl"));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getNovedadDataPyPrenatal3"), spec().serverClass);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
        call->AddParam(QStringLiteral("HistoriaId"), fieldInt(ingreso, QStringLiteral("HistoriaId")));
        call->AddParam(QStringLiteral("ProgPypId"), fieldInt(ingreso, QStringLiteral("ProgPypId")));
        datos->SetIndexFieldNames(QString());
        datos->Close();
        call->getDataSet(datos);
        CargarDetalles(call.client());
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

void TfrmClinicalHistoryFormsPre3::CargarDetalles(TTCPClient& ACall, const std::function<void()>& AAfterZung)
{
    TClientDataSet* trabajo = dataset(QStringLiteral("tbTrabajo"));
    TClientDataSet* hijos = dataset(QStringLiteral("tbHijos"));
    const struct {
        const char* result;
        const char* target;
    } porCodigo[] = {{"Habitos", "tbHabito"}, {"Fisico", "tbFisico"}, {"Zung", "tbZung"}};
    for (const auto& r : porCodigo) {
        trabajo->Close();
        ACall.getDataSet(trabajo, nullptr, tableText(r.result), false, true);
        if (trabajo->Active() && trabajo->FindField(QStringLiteral("Codigo")))
            ClinicalDataModule::ActualizarDataTbl(trabajo, dataset(tableText(r.target)), QStringLiteral("Codigo"));
    }
    if (AAfterZung)
        AAfterZung();
    trabajo->Close();
    ACall.getDataSet(trabajo, nullptr, QStringLiteral("Laboratorio"), false, true);
    if (trabajo->Active() && trabajo->FindField(QStringLiteral("ProductoId")) && trabajo->FindField(QStringLiteral("VariableId")))
        FLab->mergeSaved(trabajo, LabResultsGrid::Unmatched::Append);
    // The products keep the form's fields: the rows are copied by field name.
    trabajo->Close();
    ACall.getDataSet(trabajo, nullptr, QStringLiteral("Productos"), false, true);
    hijos->EmptyDataSet();
    if (trabajo->Active())
        for (trabajo->First(); !trabajo->Eof(); trabajo->Next())
            AppendRecordCDS(trabajo, hijos);
    hijos->First();
}

void TfrmClinicalHistoryFormsPre3::MostrarDatosForm()
{
    FRules->applyStates();
    const QString fechaControl = value(fechaControlName());
    FechaEnt = fechaControl.isEmpty() ? QDateTime() : DataEditor::of(ctl(fechaControlName()))->editValue().toDateTime();
    const bool mujer = ingresoText(QStringLiteral("SexoMF")) == QLatin1String("F");
    for (const char* name : {"Menarquia", "CancerUtero", "CancerOvario", "CancerCervix"}) {
        // The earliest generation asks the menarche only.
        if (primera() && qstrcmp(name, "Menarquia") != 0)
            continue;
        ctl(name)->setEnabled(mujer);
        if (QLabel* label = FormControls::labelOf(ctl(name)))
            label->setEnabled(mujer);
    }
    showPlainPatientHeader(QStringLiteral("EdadMin"));
    // Values the care programme presets cannot be changed (in the earlier generation the
    // main diagnosis neither).
    QList<QPair<QString, QString>> preset = {{QStringLiteral("FinalidadConsulta"), QStringLiteral("Finalidad")},
                                             {QStringLiteral("CausaExtConsulta"), QStringLiteral("CausaExt")},
                                             {QStringLiteral("TipoDiagnostico"), QStringLiteral("TipoDiagId")}};
    if (!tercera())
        preset.append({QStringLiteral("DiagnosticoPpal"), QStringLiteral("Diagnostico")});
    if (FOperation != rcCon)
        lockProgrammeValues(preset);
}

// ---------------------------------------------------------------- look-ups

void TfrmClinicalHistoryFormsPre3::CargarBarrios(const QString& ACiudadId)
{
    PersonalDataLookups::CargarBarrios(personalDataEnv(), ACiudadId);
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
    // Each generation has its own charts: the earliest its floating window.
    const QString clase = tercera()   ? QStringLiteral("TfrmClinicalHistoryFormsP3Gf")
                          : primera() ? QStringLiteral("TfrmClinicalHistoryFormsPrenGrfs")
                                      : QStringLiteral("TfrmClinicalHistoryFormsPrn2Gfca");
    OpenNewForm(QStringLiteral("CLINICALHISTORYFORMS.BPL"), clase, &params, {});
}

void TfrmClinicalHistoryFormsPre3::lbNomogramaClick()
{
    StringList none;
    FormHelpers::showModalForm(*this, QStringLiteral("CLINICALHISTORYFORMS.BPL"),
                               tercera() ? QStringLiteral("TfrmClinicalHistoryFormsP3No")
                                         : QStringLiteral("TfrmClinicalHistoryFormsPrn2Norm"),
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
        // The earlier generation's chart takes the body-mass measures only.
        for (const auto& m : medidas)
            if (TField* f = datos->FindField(tableText(m.field))) {
                double v = 0;
                FormControls::numberValue(ctl(m.control), v);
                f->SetAsFloat(v);
            }
        datos->Post();
    }
    StringList params{QStringLiteral("HistoriaId=") + ingresoText(QStringLiteral("HistoriaId")),
                      QStringLiteral("progpypId=") + ingresoText(QStringLiteral("ProgPypId")),
                      QStringLiteral("FTipoConsId=") + QString::number(FOperation == rcAdd ? FTipoConsId : 0)};
    params.addObject(QStringLiteral("Datos"), datos);
    params.add(QStringLiteral("GraficaId=") + QString::number(AGraficaId));
    FormHelpers::showModalForm(*this, QStringLiteral("CLINICALHISTORYFORMS.BPL"),
                               tercera() ? QStringLiteral("TfrmClinicalHistoryFormsP3Gr")
                                         : QStringLiteral("TfrmClinicalHistoryFormsPrn2Graf"),
                               params);
}
