#include "health/formengine/UnderFiveVisitForm.h"

#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/common/AgeMath.h"
#include "health/formengine/AssessedSections.h"
#include "health/formengine/ClinicalDataModule.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/formengine/SaveChecks.h"
#include "health/formengine/TemplatePicker.h"
#include "health/formengine/grids/VaccinePlanGrid.h"
#include "health/formengine/scales/ChildGrowth.h"
#include "health/formengine/scales/GrowthClassifier.h"
#include "health/formengine/scales/MotherLookup.h"
#include "health/formengine/scales/Scales.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QFormLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using FormControls::numberValue;
using FormControls::valueText;

const QString kVacunaMen5 = QStringLiteral("tbVacuna");
const QString kFisicoMen5 = QStringLiteral("tbFisico");
const QString kEscalaMen5 = QStringLiteral("tbEscala");

// The advice memos, by the number of their template button.
const char* const kMemosPlantilla[] = {"Recomendaciones", "ConsultaControl", "CuandoVolver", "MedidasPreventivas",
                                       "Tratamiento",     "Evolucion",       "Alimentacion"};

QString text(const char* s)
{
    return QString::fromUtf8(s);
}

QDateTime rowDate(TClientDataSet* ds, const char* field)
{
    TField* f = ds && ds->Active() && !ds->IsEmpty() ? ds->FindField(QString::fromLatin1(field)) : nullptr;
    return f && !f->IsNull() ? f->AsDateTime() : QDateTime();
}

// The value of a name=value line of a text ("ITEM=12").
QString lineValue(const QString& lines, const QString& name)
{
    for (const QString& line : lines.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts)) {
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq > 0 && line.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1).trimmed();
    }
    return {};
}

// The scale's two pages: its items' grid, then the areas' scores and the total, each with
// the label of its valuation.
using K = LayoutKind;
const LayoutRow kEscalaU5[] = {
    {K::Page, "tsEscalaItems", " Escala EAD-1 "},
    {K::Group, "gbEscalaItems", nullptr},
    {K::Page, "tsEscalaResultados", " Resultados y Observaciones "},
    {K::Group, "gbPuntajes", " Puntajes "},
    {K::Number, "PuntMotGruesa", "Motricidad Gruesa :", nullptr, 1, 80, nullptr, 0, true},
    {K::Label, "LbValoracionMGruesa", nullptr, nullptr, 1},
    {K::Number, "PuntMotFino", "Motricidad Fino Adaptativa :", nullptr, 1, 80, nullptr, 0, true},
    {K::Label, "lbvaloracionMotFino", nullptr, nullptr, 1},
    {K::Number, "PuntAudLeng", "Audición y Lenguaje :", nullptr, 1, 80, nullptr, 0, true},
    {K::Label, "lbvaloracionleng", nullptr, nullptr, 1},
    {K::Number, "PuntPSocial", "Personal Social :", nullptr, 1, 80, nullptr, 0, true},
    {K::Label, "lbvaloracionPsocial", nullptr, nullptr, 1},
    {K::Number, "TotEscala", "Total Escala :", nullptr, 1, 80, nullptr, 0, true},
    {K::Label, "lbvaloraciontotal", nullptr, nullptr, 1},
};

// The checks before the save, in order (SaveChecks): the personal data, the reason and the
// measures before the wrist's perimeter, the waist and supplements after it, the illness's
// assessment, then growth, anaemia, abuse, development and diagnosis.
using C = SaveCheck;
const SaveCheck kChecksU5Medidas[] = {
    {C::Required, "NivelEducativo", "No se ha especificado el Nivel Educativo"},
    {C::Required, "PertenenciaEtnica", "No se ha especificado la Pertenencia Etnica del paciente"},
    {C::Required, "MotivoConsulta", "No se ha especificado el motivo de la Consulta"},
    {.kind = C::Positive, .control = "Peso", .message = "No se ha especificado un valor para el PESO (en kgs)", .unlessYes = "SinSignos"},
    {.kind = C::Positive, .control = "Talla", .message = "No se ha especificado un valor para la TALLA (en cms)", .unlessYes = "SinSignos"},
    {.kind = C::Positive, .control = "Temperatura", .message = "No se ha especificado un valor para la TEMPERATURA (en c°)",
     .unlessYes = "SinSignos"},
};

const SaveCheck kChecksU5Suministros[] = {
    {.kind = C::NotNegative, .control = "cintura", .message = "El valor especificado no es un valor válido para Cintura (en cms)",
     .unlessYes = "SinSignos"},
    {C::Required, "SumSulfatoFerroso", "No se ha especificado Suministro de Sulfato Ferroso"},
    {C::Required, "SumVitaminaA", "No se ha especificado Suministro de Vitamina A"},
};

// The illness's assessment; a `symptom` row asks whether the child has it, checked only by
// the visits that ask it.
const struct {
    SaveCheck check;
    bool symptom = false;
} kChecksU5Enfermedad[] = {
    {{C::Required, "EvalEnfermedad", "No se ha especificado el resultado de Evaluar Enfermedad Grave"}},
    {{C::Required, "DifultadRespirar", "No se ha especificado si presenta Tos o Dificultad para Respirar"}, true},
    {{C::Required, "EvalRespirar", "No se ha especificado el resultado de Evaluar la Respiración"}},
    {{C::Required, "TieneDiarrea", "No se ha especificado si presenta Diarrea"}, true},
    {{C::Required, "EvalDiarrea", "No se ha especificado el resultado de Evaluar la condición de Diarrea"}},
    {{C::Required, "TieneFiebre", "No se ha especificado si presenta Fiebre"}, true},
    {{C::Required, "EvalFiebre", "No se ha especificado el resultado de Evaluar la Fiebre"}},
    {{C::Required, "Problemasdeoido", "No se ha especificado si presenta Problemas de Oido"}, true},
    {{C::Required, "EvalOido", "No se ha especificado el resultado de Evaluar problemas de Oido"}},
    {{.kind = C::Rule, .control = "tsEvaluacion3", .rule = "garganta"}},
    {{C::Required, "ProblemaGarganta", "No se ha especificado si presenta Problemas de Garganta"}, true},
    {{C::Required, "EvalGarganta", "No se ha especificado el resultado de Evaluar problemas de Garganta"}},
};

const SaveCheck kChecksU5Cierre[] = {
    {C::Required, "EvalBucal", "No se ha especificado el resultado de Evaluar la Salud Bucal"},
    {.kind = C::Required, .control = "ClasTallaEdad", .message = "No se ha especificado el resultado de Evaluar Talla/Edad",
     .onlyEnabled = true},
    {.kind = C::Required, .control = "ClasPesoTalla", .message = "No se ha especificado el resultado de Evaluar Peso/Talla",
     .onlyEnabled = true},
    {.kind = C::Required, .control = "ClasIMCEdad", .message = "No se ha especificado el resultado de Evaluar IMC/Edad",
     .onlyEnabled = true},
    {.kind = C::Required, .control = "EvalCrecimiento", .message = "No se ha especificado el resultado de Evaluar el Crecimiento",
     .onlyEnabled = true},
    {C::Required, "HierroAnemia", "No se ha especificado si el menor ha recibido Hierro en los últimos 6 meses"},
    {C::Required, "ClasAnemia", "No se ha especificado el resultado de Evaluar la Anemia"},
    {C::Required, "DetectaMaltrato", "No se ha especificado si el profesional detecta el maltrato"},
    {C::Required, "relataMaltrato", "No se ha especificado si el niño relata maltrato"},
    {C::Required, "TestigoMaltrato", "No se ha especificado si un Testigo relata maltrato"},
    {C::Required, "ClasMaltrato", "No se ha especificado el resultado de Evaluar Maltrato"},
    {C::Required, "ClasDesarrollo", "No se ha especificado el resultado de Evaluar el Desarrollo"},
    {C::Required, "DiagnosticoPpal", "No se ha especificado el diagnóstico principal"},
    {C::Required, "TipoDiagnostico", "No se ha especificado el tipo de diagnóstico principal"},
};

} // namespace

UnderFiveVisitForm::UnderFiveVisitForm(const CareEventSpec& ASpec, const UnderFiveVisit& AVisit, QObject* AOwner)
    : CareEventForm(ASpec, AOwner), FVisit(AVisit)
{
    resize(1000, 720);
    acEditar->setText(QStringLiteral("Modificar Atención"));
    acGrafica = addAction(QStringLiteral("acGrafica"), QStringLiteral("Gráficas C y D"), QStringLiteral("graph"));
    acGrafica->setExecuteHandler([this](Action&) { acGraficaExecute(); });
    buildContent();
}

UnderFiveVisitForm::~UnderFiveVisitForm()
{
    // The grids let go of the data module's rows before it goes.
    for (TDataSource* ds : {dsFisico, dsEscala, dsVacuna})
        if (ds)
            ds->SetDataSet(nullptr);
}

void UnderFiveVisitForm::buildContent()
{
    buildPages(RecordLayout(FVisit.pages));
    TabSheet* escala = addPage(QStringLiteral("tsEscala"), QStringLiteral("5. Escala Abreviada (EAD-1)"));
    auto* box = new QVBoxLayout(escala);
    box->setContentsMargins(0, 0, 0, 0);
    pcEscala = new PageControl(escala, QStringLiteral("pcEscala"));
    box->addWidget(pcEscala);
    RecordLayout(FVisit.scalePages).build(pcEscala);
    buildPages(RecordLayout(FVisit.lastPages));

    auto grid = [this](const char* host, const char* name, int height) {
        auto* form = qobject_cast<QFormLayout*>(FormControls::control(this, text(host))->layout());
        auto* g = new GridView(form->parentWidget(), text(name));
        g->setMinimumHeight(height);
        form->addRow(g);
        return g;
    };
    dsFisico = new TDataSource(QStringLiteral("dsFisico"), this);
    dsEscala = new TDataSource(QStringLiteral("dsEscala"), this);
    dsVacuna = new TDataSource(QStringLiteral("dsVacuna"), this);

    // The exam zones: normal ("SI") or not ("NO"), with an annotation.
    tvFisico = grid("gbFisico", "tvFisico", 240);
    tvFisico->BeginUpdate();
    tvFisico->addColumn(QStringLiteral("tvFisicoNombre"), QStringLiteral("Nombre"), QStringLiteral("Zona"), 220);
    for (const char* v : {"SI", "NO"}) {
        GridColumn* c = tvFisico->addColumn(QStringLiteral("tvFisico") + text(v), QStringLiteral("Indicador"), text(v), 40);
        c->Kind = GridCellKind::Check;
        c->ValueChecked = text(v);
        c->ValueUnchecked = text(qstrcmp(v, "SI") == 0 ? "NO" : "SI");
        c->Options.Editing = true;
    }
    GridColumn* anotacion =
        tvFisico->addColumn(QStringLiteral("tvFisicoResultado"), QStringLiteral("Resultado"), QStringLiteral("Anotación"), 360);
    anotacion->Options.Editing = true;
    anotacion->Properties.Kind = GridEditorKind::Text;
    tvFisico->EndUpdate();

    // The development scale's items by area; the child's band stands out.
    tvEscala = grid("gbEscalaItems", "tvEscala", 420);
    tvEscala->BeginUpdate();
    GridColumn* area = tvEscala->addColumn(QStringLiteral("tvEscalaNombre"), QStringLiteral("Nombre"), QStringLiteral("Área"), 200);
    GridColumn* edad = tvEscala->addColumn(QStringLiteral("tvEscalaEdad"), QStringLiteral("Edad"), QStringLiteral("Edad"), 80);
    edad->MergeCells = true;
    tvEscala->addColumn(QStringLiteral("tvEscalaItem"), QStringLiteral("Item"), QStringLiteral("Item"), 50);
    tvEscala->addColumn(QStringLiteral("tvEscalaEvalua"), QStringLiteral("Evalua"), QStringLiteral("Evalúa"), 420);
    GridColumn* resultado =
        tvEscala->addColumn(QStringLiteral("tvEscalaResultado"), QStringLiteral("Resultado"), QStringLiteral("Cumple"), 60);
    resultado->Kind = GridCellKind::Check;
    resultado->ValueChecked = QStringLiteral("1");
    resultado->ValueUnchecked = QStringLiteral("0");
    resultado->Options.Editing = true;
    tvEscala->EndUpdate();
    area->setGroupIndex(0);
    tvEscala->OnGetContentStyle = [this](const GridRecord& row, GridColumn*) -> CellStyle* {
        TdmBase* session = dmData();
        if (!session || FGrupoEdad.isEmpty() || row.Values(QStringLiteral("Edad")).toString() != FGrupoEdad)
            return nullptr;
        return session->getStyle(QStringLiteral("StateSU"));
    };

    tvVacuna = grid("gbVacunas", "tvVacuna", 320);

    // A template button beside each advice memo, numbered as its memo.
    for (int i = 0; i < int(std::size(kMemosPlantilla)); ++i) {
        QWidget* memo = FormControls::control(this, text(kMemosPlantilla[i]));
        auto* form = qobject_cast<QFormLayout*>(memo->parentWidget()->layout());
        auto* boton = new QToolButton(memo->parentWidget());
        boton->setObjectName(QStringLiteral("cxImage%1").arg(i + 1));
        boton->setText(QStringLiteral("Plantillas"));
        boton->setProperty("Tag", i + 1);
        if (form)
            form->addRow(QString(), boton);
        connect(boton, &QToolButton::clicked, this, [this, tag = i + 1] { guarded([this, tag] {
            if (FPlantillas)
                FPlantillas->open(tag);
        }); });
    }

    // The danger signs' "Valorado" mark: clicked once the signs are reviewed.
    AssessedSections::addMark(FormControls::control(this, QStringLiteral("gbSigPeligro")), QStringLiteral("ValoradoSigPeligro"));

    // The growth charts, also from the growth page.
    auto* crecimiento = qobject_cast<QFormLayout*>(FormControls::control(this, QStringLiteral("gbMedidas"))->layout());
    auto* graficas = new QToolButton(FormControls::control(this, QStringLiteral("gbMedidas")));
    graficas->setObjectName(QStringLiteral("btGrafica"));
    graficas->setDefaultAction(acGrafica);
    graficas->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    crecimiento->addRow(QString(), graficas);

    auto* lbEdad = new Label(QString(), pnAceptar, QStringLiteral("lbEdad"));
    auto* lbSexo = new Label(QString(), pnAceptar, QStringLiteral("lbSexo"));
    if (auto* row = qobject_cast<QBoxLayout*>(pnAceptar->layout())) {
        row->insertWidget(1, lbEdad);
        row->insertWidget(2, lbSexo);
    }
    bindHandlers();
}

void UnderFiveVisitForm::bindHandlers()
{
    FRules = new AnswerRules(this, FVisit.rules);
    bindGroups(this, FVisit.groups, [this] { return FLoading; });
    for (const char* name : {"Peso", "Talla"})
        FormControls::onChange(FormControls::control(this, text(name)), this, [this] { PesoPropertiesEditValueChanged(); });
    FormControls::onChange(FormControls::control(this, QStringLiteral("PerimetroCefalico")), this, [this] {
        FormControls::setValue(FormControls::control(this, QStringLiteral("PerimetroCefCrecimiento")),
                               valueText(FormControls::control(this, QStringLiteral("PerimetroCefalico"))));
    });
    const struct {
        const char* source;
        const char* target;
        GrowthIndicator indicator;
    } clases[] = {
        {"TendenciaPesoTalla", "ClasPesoTalla", GrowthIndicator::WeightForHeight},
        {"IMCEdadDe", "ClasIMCEdad", GrowthIndicator::BmiForAge},
        {"IMCTallaEdad", "ClasTallaEdad", GrowthIndicator::HeightForAge},
        {"PesoEdad", "ClasPesoEdad", GrowthIndicator::WeightForAge},
    };
    for (const auto& c : clases)
        FormControls::onChange(FormControls::control(this, text(c.source)), this,
                               [this, c] { classify(c.source, c.target, c.indicator); });
    if (auto* cedula = DataEditor::of(FormControls::control(this, QStringLiteral("CedulaMadre")))) {
        cedula->OnValidate = [this](QVariant& value, QString& error, bool& refused) {
            if (DataEditor::insideClosing(this))
                return;
            error = CedulaMadrePropertiesValidate(value.toString());
            refused = !error.isEmpty();
        };
        // A document whose look-up failed when it was left is looked up again by the save.
        markCodeBox(*cedula);
    }
}

void UnderFiveVisitForm::addVisitDataSets(ClinicalDataModule& ADm)
{
    ClinicalDataModule* dm = &ADm;
    dm->addDataSets({{.name = kFisicoMen5,
                      .fields = {{QStringLiteral("Codigo"), ftString, 8},
                                 {QStringLiteral("Nombre"), ftString, 120},
                                 {QStringLiteral("Indicador"), ftString, 2},
                                 {QStringLiteral("Resultado"), ftMemo}}},
                     {.name = kEscalaMen5,
                      .fields = {{QStringLiteral("Codigo"), ftString, 8},
                                 {QStringLiteral("Nombre"), ftString, 120},
                                 {QStringLiteral("ValorCar"), ftMemo},
                                 {QStringLiteral("Item"), ftString, 20},
                                 {QStringLiteral("Evalua"), ftMemo},
                                 {QStringLiteral("Edad"), ftString, 20},
                                 {QStringLiteral("ValorInt"), ftInteger},
                                 {QStringLiteral("Resultado"), ftInteger}},
                      .beforePost = [this](TClientDataSet& ds) { tbEscalaBeforePost(ds); }},
                     {.name = kVacunaMen5},
                     {.name = QStringLiteral("tbVacunaFld"),
                      .fields = ClinicalDataModule::vacunaFldFields()}});
    // A new item starts not passed.
    dm->requireDataSet(kEscalaMen5).OnNewRecord = [](TClientDataSet& ds) {
        ds.FieldByName(QStringLiteral("Resultado"))->SetAsInteger(0);
    };
}

void UnderFiveVisitForm::readMemberParams(const StringList& AParams)
{
    bool ok = false;
    FTipoConsId = AParams.values(QStringLiteral("TipoConsId")).trimmed().toInt(&ok);
    if (!ok)
        FTipoConsId = 0;
    FPlantillas = new TemplatePicker(this, FFormId, FVisit.templateLibrary);
    for (int i = 0; i < int(std::size(kMemosPlantilla)); ++i)
        FPlantillas->addMemo(i + 1, FormControls::control(this, text(kMemosPlantilla[i])));
    if (FVisit.defaultTemplateMemo)
        FPlantillas->setDefaultMemo(FormControls::control(this, text(FVisit.defaultTemplateMemo)));
}

void UnderFiveVisitForm::afterOpeningCall()
{
    TClientDataSet* escala = dataset(kEscalaMen5);
    escala->SetIndexFieldNames(QStringLiteral("ValorInt"));
    escala->First();
    TClientDataSet* plan = dataset(kVacunaMen5);
    if (plan->Active() && plan->FindField(QStringLiteral("OrdenId")))
        plan->SetIndexFieldNames(QStringLiteral("OrdenId"));
    FVacunas = new VaccinePlanGrid(tvVacuna, FIngresoId);
    FVacunas->createColumns(23);
    if (TdmBase* session = dmData())
        FVacunas->setStyles(session, kChildVaccineColours);
    dsFisico->SetDataSet(dataset(kFisicoMen5));
    tvFisico->setDataSource(dsFisico);
    dsEscala->SetDataSet(escala);
    tvEscala->setDataSource(dsEscala);
    dsVacuna->SetDataSet(plan);
    tvVacuna->setDataSource(dsVacuna);
    FVacunas->buildGroups();
    if (TField* f = dmLocal->tbNovedad->FindField(QStringLiteral("FechaAtn")))
        f->SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
}

void UnderFiveVisitForm::doCreateForm(StringList& AParams)
{
    CareEventForm::doCreateForm(AParams);
    // From now on every item answered scores the scale; the load scored nothing.
    attachTotals(true);
}

void UnderFiveVisitForm::attachTotals(bool on)
{
    FTotals = on;
    TClientDataSet* escala = dataset(kEscalaMen5);
    if (on)
        escala->AfterPost = [this](TClientDataSet&) { CalcularTotalesEscala(); };
    else
        escala->AfterPost = {};
}

void UnderFiveVisitForm::CrearRegistroNuevo()
{
    setFocusCtl(FormControls::control(this, QStringLiteral("MotivoConsulta")));
    loadVisitProgramme();
    ConfigurarDiagnostico(*dataset(QStringLiteral("tbPrograma")));
    setPatientRow(this, *dataset(QStringLiteral("tbTrabajo")));
    TClientDataSet* datos = dataset(QStringLiteral("tbDatosForm"));
    if (datos->Active() && datos->FindField(QStringLiteral("NombreVar"))) {
        auto hold = FRules->holdForLoad();
        TFormUtil::cargarDataForm(this, datos);
    }
    if (FTipoConsId == 1 && FFechaIni.isValid())
        FormControls::setValue(FormControls::control(this, QStringLiteral("FechaPrimeraVezMen5")), QDateTime(FFechaIni.date(), QTime(0, 0)));
    pcEscala->setCurrentIndex(0);
}

void UnderFiveVisitForm::ModificarRegistro()
{
    CareEventForm::ModificarRegistro();
    pcEscala->setCurrentIndex(0);
}

void UnderFiveVisitForm::ConsultarRegistro()
{
    CareEventForm::ConsultarRegistro();
    pcEscala->setCurrentIndex(1);
    // Nothing is written in view mode: no templates.
    for (int i = 1; i <= int(std::size(kMemosPlantilla)); ++i)
        if (QWidget* b = findChild<QWidget*>(QStringLiteral("cxImage%1").arg(i)))
            b->setVisible(false);
}

void UnderFiveVisitForm::MostrarDatosForm()
{
    TClientDataSet* ingreso = dataset(QStringLiteral("tbIngreso"));
    const int edadAA = FormHelpers::fieldInt(ingreso, QStringLiteral("EdadAA"));
    // 1. From five years on, no head circumference and no weight for height.
    if (edadAA >= 5) {
        QWidget* cefalico = FormControls::control(this, QStringLiteral("PerimetroCefalico"));
        cefalico->setEnabled(false);
        if (QLabel* label = FormControls::labelOf(cefalico))
            label->setEnabled(false);
        QWidget* grupo = FormControls::control(this, QStringLiteral("PesoTallaCrecimiento"));
        FormControls::setControlsActive(grupo, QString(), false);
        grupo->setEnabled(false);
    }
    // 2. The header, without the differential-approach notes.
    lbPaciente->setText(ingresoText(QStringLiteral("NombreBen")) + QStringLiteral(" (") + ingresoText(QStringLiteral("TipoDoc"))
                        + QLatin1Char('-') + ingresoText(QStringLiteral("NumeroNit")) + QStringLiteral(")  ")
                        + ingresoText(QStringLiteral("SexoCalc")) + QStringLiteral(" DE ")
                        + ingresoText(QStringLiteral("EdadMin")));
    FormControls::control(this, QStringLiteral("lbEdad"))->setProperty("text", QStringLiteral("Edad : ") + ingresoText(QStringLiteral("Edad")));
    FormControls::control(this, QStringLiteral("lbSexo"))->setProperty("text", QStringLiteral("Sexo: ") + ingresoText(QStringLiteral("SexoCalc")));
    // 3. From two years on, no weight for age.
    if (edadAA >= 2) {
        QWidget* grupo = FormControls::control(this, QStringLiteral("EdadPesoCrecimiento"));
        FormControls::setControlsActive(grupo, QString(), false);
        grupo->setEnabled(false);
    }
    // 4. The child's band of the development scale.
    const QDateTime nacimiento = rowDate(ingreso, "FechaNac");
    const QDateTime entrada = rowDate(ingreso, "FechaEnt");
    if (nacimiento.isValid() && entrada.isValid() && naive::toSerial(nacimiento) > 0) {
        const ChildGrowth::AgeBand band = ChildGrowth::ageBand(AgeMath::monthsBetween(nacimiento, entrada));
        FGrupoEdad = band.group;
        FItemIdI = band.firstItem;
    }
    tvEscala->refresh();
    // 5. Values preset from the care programme stay as the programme gives them.
    if (FVisit.programmePresets && FormHelpers::fieldInt(ingreso, QStringLiteral("ProgPyPId")) > 0 && FOperation != rcCon) {
        TClientDataSet* programa = dataset(QStringLiteral("tbPrograma"));
        const struct {
            const char* combo;
            const char* field;
        } fijos[] = {{"FinalidadConsulta", "Finalidad"}, {"CausaExtConsulta", "CausaExt"}};
        for (const auto& f : fijos) {
            QWidget* combo = FormControls::control(this, text(f.combo));
            combo->setEnabled(valueText(combo) != FormHelpers::fieldText(programa, text(f.field)));
        }
    }
}

void UnderFiveVisitForm::CargarDatosForm()
{
    const bool totals = FTotals;
    attachTotals(false);
    FLoading = true;
    {
        auto hold = FRules->holdForLoad();
        struct Done {
            UnderFiveVisitForm* f;
            bool totals;
            ~Done()
            {
                f->FLoading = false;
                f->attachTotals(totals);
            }
        } done{this, totals};
        CareEventForm::CargarDatosForm();
        applyGroups(this, FVisit.groups);
    }
    dataset(kEscalaMen5)->First();
}

void UnderFiveVisitForm::tbEscalaBeforePost(TClientDataSet& ds)
{
    scaleRowBeforePost(ds);
}

void UnderFiveVisitForm::scaleRowBeforePost(TClientDataSet& ds)
{
    const QString lines = FormHelpers::fieldText(&ds, QStringLiteral("ValorCar"));
    if (lines.isEmpty())
        return;
    ds.FieldByName(QStringLiteral("Item"))->SetAsString(lineValue(lines, QStringLiteral("ITEM")));
    ds.FieldByName(QStringLiteral("Edad"))->SetAsString(lineValue(lines, QStringLiteral("EDAD")));
    ds.FieldByName(QStringLiteral("Evalua"))->SetAsString(lineValue(lines, QStringLiteral("EVALUA")));
}

void UnderFiveVisitForm::CalcularTotalesEscala()
{
    scoreScale(this, *dataset(kEscalaMen5), dataset(QStringLiteral("tbParams")), tvEscala, FItemIdI, FGrupoEdad);
}

void UnderFiveVisitForm::scoreScale(QWidget* form, TClientDataSet& escalaRef, TClientDataSet* params, QWidget* grid,
                                    int firstItem, const QString& group)
{
    TClientDataSet* escala = &escalaRef;
    const int posted = escala->RecNo();
    struct Restore {
        TClientDataSet* escala;
        QWidget* grid;
        int recNo;
        decltype(escala->AfterPost) after;
        ~Restore()
        {
            if (recNo > 0 && recNo <= escala->RecordCount())
                escala->SetRecNo(recNo);
            escala->EnableControls();
            if (grid)
                grid->setEnabled(true);
            escala->AfterPost = after;
        }
    } restore{escala, grid, posted, escala->AfterPost};
    escala->AfterPost = {};
    if (grid)
        grid->setEnabled(false);
    escala->DisableControls();

    std::vector<ChildGrowth::ScaleItem> items;
    for (escala->First(); !escala->Eof(); escala->Next())
        items.push_back({FormHelpers::fieldText(escala, QStringLiteral("Nombre")),
                         FormHelpers::fieldText(escala, QStringLiteral("Item")).toInt(),
                         FormHelpers::fieldInt(escala, QStringLiteral("Resultado")) == 1});
    if (posted > 0 && ChildGrowth::applyBasalRule(items, size_t(posted - 1), firstItem)) {
        int recNo = 0;
        for (escala->First(); !escala->Eof(); escala->Next(), ++recNo)
            if (items[size_t(recNo)].passed && FormHelpers::fieldInt(escala, QStringLiteral("Resultado")) != 1) {
                escala->Edit();
                escala->FieldByName(QStringLiteral("Resultado"))->SetAsInteger(1);
                escala->Post();
            }
    }
    const ChildGrowth::ScaleTotals t = ChildGrowth::totals(items);
    std::vector<ChildGrowth::ClassRow> clases;
    if (params && params->Active() && params->FindField(QStringLiteral("GrupoId")))
        for (params->First(); !params->Eof(); params->Next())
            clases.push_back({FormHelpers::fieldText(params, QStringLiteral("GrupoId")),
                              FormHelpers::fieldText(params, QStringLiteral("GrupoEdad")),
                              params->FieldByName(QStringLiteral("PuntoInf"))->AsFloat(),
                              params->FieldByName(QStringLiteral("PuntoSup"))->AsFloat(),
                              FormHelpers::fieldText(params, QStringLiteral("NombreEsc"))});
    const struct {
        const char* score;
        const char* label;
        const char* group;
        int value;
    } salidas[] = {
        {"PuntMotGruesa", "LbValoracionMGruesa", "A", t.motorGruesa},
        {"PuntMotFino", "lbvaloracionMotFino", "B", t.motorFino},
        {"PuntAudLeng", "lbvaloracionleng", "C", t.lenguaje},
        {"PuntPSocial", "lbvaloracionPsocial", "D", t.social},
        {"TotEscala", "lbvaloraciontotal", "T", t.total},
    };
    for (const auto& s : salidas) {
        FormControls::setValue(FormControls::control(form, text(s.score)), double(s.value));
        FormControls::setValue(FormControls::control(form, text(s.label)),
                               ChildGrowth::classLabel(clases, text(s.group), group, s.value));
    }
}

void UnderFiveVisitForm::PesoPropertiesEditValueChanged()
{
    double peso = 0;
    double talla = 0;
    const bool read = numberValue(FormControls::control(this, QStringLiteral("Peso")), peso)
                      && numberValue(FormControls::control(this, QStringLiteral("Talla")), talla);
    const double imc = read ? Scales::bodyMassIndex(peso, talla) : 0.0;
    FormControls::setValue(FormControls::control(this, QStringLiteral("IMC")), imc);
    FormControls::setValue(FormControls::control(this, QStringLiteral("IMCCrecimiento")), imc);
    FormControls::setValue(FormControls::control(this, QStringLiteral("PesoCrecimiento")), valueText(FormControls::control(this, QStringLiteral("Peso"))));
    FormControls::setValue(FormControls::control(this, QStringLiteral("TallaCrecimiento")), valueText(FormControls::control(this, QStringLiteral("Talla"))));
}

void UnderFiveVisitForm::classify(const char* source, const char* target, GrowthIndicator indicator)
{
    if (FLoading)
        return;
    double z = 0;
    if (!numberValue(FormControls::control(this, text(source)), z))
        return;
    // A z in no class leaves the choice as it was.
    if (const GrowthBand* band = GrowthClassifier::band(FVisit.growth, indicator, z))
        if (band->flag)
            FormControls::setValue(FormControls::control(this, text(target)), QString::fromLatin1(band->flag));
}

QString UnderFiveVisitForm::CedulaMadrePropertiesValidate(const QString& ADocumento)
{
    if (!dmLocal || !dmLocal->svrCont)
        return {};
    return MotherLookup::validate(this, *dmLocal->svrCont, ADocumento);
}

void UnderFiveVisitForm::acGraficaExecute()
{
    StringList params{QStringLiteral("HistoriaId=") + ingresoText(QStringLiteral("HistoriaId"))};
    OpenNewForm(QStringLiteral("PREVENTIONFORMS.BPL"), QStringLiteral("TfrmPreventionFormsMen5Grfs"), &params, {});
}

void UnderFiveVisitForm::saveCheckConditions(SaveChecks& AChecks)
{
    // The throat's questions are answered on their own page, brought to the front first.
    AChecks.rule("garganta", [this] {
        pcAtencion->setCurrentWidget(FormControls::control(this, QStringLiteral("tsEvaluacion3")));
        return false;
    });
}

void UnderFiveVisitForm::bindGroups(QWidget* form, std::span<const UnderFiveGroup> groups, std::function<bool()> loading)
{
    for (const UnderFiveGroup& g : groups) {
        QWidget* question = FormControls::control(form, text(g.question));
        QWidget* group = FormControls::control(form, text(g.group));
        const QString excepted = text(g.excepted);
        FormControls::onChange(question, form, [question, group, excepted, loading] {
            if (!loading || !loading())
                FormControls::setControlsActive(group, excepted, valueText(question) == QLatin1String("SI"));
        });
        FormControls::setControlsActive(group, excepted, false);
    }
}

void UnderFiveVisitForm::applyGroups(QWidget* form, std::span<const UnderFiveGroup> groups)
{
    for (const UnderFiveGroup& g : groups)
        FormControls::setControlsActive(FormControls::control(form, text(g.group)), text(g.excepted),
                                        valueText(FormControls::control(form, text(g.question))) == QLatin1String("SI"));
}

void UnderFiveVisitForm::setPatientRow(QWidget* form, TClientDataSet& AHistoria)
{
    if (!AHistoria.Active() || AHistoria.IsEmpty())
        return;
    const struct {
        const char* field;
        const char* combo;
    } campos[] = {{"NivEducacion", "NivelEducativo"}, {"GrupoEtnia", "PertenenciaEtnica"}};
    for (const auto& c : campos)
        if (const QString value = FormHelpers::fieldText(&AHistoria, QString::fromLatin1(c.field)); !value.isEmpty())
            FormHelpers::selectValue(qobject_cast<ImageComboBox*>(FormControls::control(form, QString::fromLatin1(c.combo))), value);
}

SpecList<CareResult> UnderFiveVisitForm::openResults(bool AProgramme)
{
    QList<CareResult> rows{careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                           careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                           careTable(QStringLiteral("PlanVacunas"), kVacunaMen5, QStringLiteral("tbVacunaFld"))};
    if (AProgramme)
        rows << careTable(QStringLiteral("ProgramaPyP"), QStringLiteral("tbPrograma"));
    rows << careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa"))
         << careMergeRows(QStringLiteral("Vacunas"), kVacunaMen5, QStringLiteral("VacunaId"))
         << careRows(QStringLiteral("Zonas"), kFisicoMen5) << careRows(QStringLiteral("Escala"), kEscalaMen5)
         << careTable(QStringLiteral("EscalaClas"), QStringLiteral("tbParams"))
         << careCombo(QStringLiteral("CausaExt"), QStringLiteral("CausaExtConsulta"), QStringLiteral("CausaNombre"),
                      QStringLiteral("CausaCod"))
         << careCombo(QStringLiteral("Finalidad"), QStringLiteral("FinalidadConsulta"), QStringLiteral("ValorCar"),
                      QStringLiteral("Codigo"))
         << careServerTime(QStringLiteral("FechaSys"));
    return rows;
}

SpecList<CareMerge> UnderFiveVisitForm::loadMerges(bool AVaccines)
{
    QList<CareMerge> rows{{QStringLiteral("Fisico"), kFisicoMen5, QStringLiteral("Codigo")},
                          {QStringLiteral("Escala"), kEscalaMen5, QStringLiteral("Codigo")}};
    if (AVaccines)
        rows << CareMerge{QStringLiteral("Vacunas"), kVacunaMen5, QStringLiteral("VacunaId")};
    return rows;
}

SpecList<CareParam> UnderFiveVisitForm::saveParams()
{
    return careRecordSaveParams({careDataSet(QStringLiteral("Fisico"), kFisicoMen5),
                                 careDataSet(QStringLiteral("Vacunas"), kVacunaMen5),
                                 careDataSet(QStringLiteral("Escala"), kEscalaMen5)});
}

SpecList<CareReportData> UnderFiveVisitForm::reportDataSets()
{
    return careRecordReportData({{QStringLiteral("Fisico"), kFisicoMen5}, {QStringLiteral("Vacunas"), kVacunaMen5}});
}

std::vector<LayoutRow> UnderFiveVisitForm::scalePages(const char* AObservations)
{
    std::vector<LayoutRow> rows(std::begin(kEscalaU5), std::end(kEscalaU5));
    rows.push_back({K::Memo, AObservations, "Observaciones :", nullptr, 1});
    return rows;
}

std::vector<SaveCheck> UnderFiveVisitForm::saveChecks(const char* AWrist, bool ASymptoms)
{
    std::vector<SaveCheck> rows(std::begin(kChecksU5Medidas), std::end(kChecksU5Medidas));
    rows.push_back({.kind = C::NotNegative, .control = AWrist,
                    .message = "El valor especificado no es un valor válido para el périmetro de Muñeca (en cms)",
                    .unlessYes = "SinSignos"});
    rows.insert(rows.end(), std::begin(kChecksU5Suministros), std::end(kChecksU5Suministros));
    for (const auto& row : kChecksU5Enfermedad)
        if (ASymptoms || !row.symptom)
            rows.push_back(row.check);
    rows.insert(rows.end(), std::begin(kChecksU5Cierre), std::end(kChecksU5Cierre));
    return rows;
}
