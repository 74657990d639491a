#include "health/preventionforms/frmPreventionFormsDiabUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/lookupcore/FindContUnt.h"
#include "health/formengine/ChronicCodes.h"
#include "health/formengine/ChronicConsultation.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/formengine/RecordCalculators.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/grids/LabResultsGrid.h"
#include "health/formengine/scales/Scales.h"
#include "health/preventionforms/PreventionFormsForms.h"
#include "health/preventionforms/dmPreventionFormsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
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
#include <QLabel>
#include <QToolButton>

#include <cmath>

namespace {
// The module's sources share one unit in a batch build: this file's names stay in `dia`.
namespace dia {

using LK = LayoutKind;

const QString kHabito = QStringLiteral("tbHabito");
const QString kFisico = QStringLiteral("tbFisico");
const QString kEduSalud = QStringLiteral("tbEduSalud");
const QString kLaboratorio = QStringLiteral("tbLaboratorio");

const char* const kProgramaERC = "SI=1|NO=2|No Aplica=98|Sin Dato=99";

// This programme's pages: the chronic-disease consultation's with these differences (a
// change takes the texts it sets; its kind is not read).
const LayoutChange kCambios[] = {
    {LayoutOp::Change, "FechaUltAtencion", {LK::Text, nullptr, "Fecha última atención :"}},
    {LayoutOp::Insert, "CardiopatiaFam", {LK::Check, "InfartosFam", "Infartos a menores de 50 años", nullptr, 1}},
    {LayoutOp::Change, "Personales", {LK::Text, nullptr, " Antecedentes Patológicos Personales "}},
    {LayoutOp::Change, "gbGestacion", {LK::Text, nullptr, " Gestaciones "}},
    {LayoutOp::Change, "PartosVivos", {LK::Number, nullptr, nullptr, nullptr, 0, 0, nullptr, 0, true}},
    {LayoutOp::Change, "PerMuneca", {LK::Text, nullptr, "Perímetro de Muñeca (cms) :"}},
    {LayoutOp::Remove, "cintura"},
    {LayoutOp::Remove, "TFG"},
    {LayoutOp::Insert, "Creatinina", {LK::Number, "TFG", "Estadío Renal :", nullptr, 1, 80}},
    {LayoutOp::Insert, "FechaDxERC", {LK::List, "ProgramaERC", "Programa ERC :", kProgramaERC, 1, 0, nullptr, 0, true}},
    {LayoutOp::Remove, "edElectrocardiograma"},
    {LayoutOp::Remove, "VisualEOftalmo"},
    {LayoutOp::Remove, "VisualAgudeza"},
    {LayoutOp::Remove, "VisualEOd"},
    {LayoutOp::Remove, "VisualEOi"},
    {LayoutOp::Remove, "VisualRutaEspec"},
    {LayoutOp::Remove, "VisualObservac"},
    {LayoutOp::Remove, "gbVisual"},
    {LayoutOp::Change, "tsEducacion", {LK::Text, nullptr, "Educación y Síntomas "}},
    {LayoutOp::Insert, "Polifagia", {LK::Check, "Prurito", "Prurito", nullptr, 1}},
    {LayoutOp::Insert, "Prurito", {LK::Check, "Cetoacidosis", "Cetoacidosis", nullptr, 1}},
    {LayoutOp::Insert, "Nicturia", {LK::Check, "Hipoglicemia", "Hipoglicemia", nullptr, 1}},
    {LayoutOp::Insert, "Poliuria", {LK::Check, "Infeccion", "Infección", nullptr, 1}},
    {LayoutOp::Insert, "Infeccion", {LK::Check, "Cansancio", "Cansancio", nullptr, 1}},
    {LayoutOp::Insert, "DolorPrecordial", {LK::Check, "PiesAdormecidos", "Adormecimiento de Pies", nullptr, 1}},
    {LayoutOp::Remove, "Vertigo"},
    {LayoutOp::Remove, "Palpitaciones"},
    {LayoutOp::Remove, "Disnea"},
    {LayoutOp::Remove, "Parestesias"},
    {LayoutOp::Remove, "Claudicacion"},
    {LayoutOp::Remove, "Astenia"},
    {LayoutOp::Change, "ProximaCitaCronico", {LK::Text, nullptr, "Fecha Próxima Cita :"}},
};

// The measures the visit requires unless the signs are not taken.
const char* const kMedidasDiab[] = {"Peso",       "Talla",       "Temperatura", "FrecuenciaCard", "FrecuenciaResp",
                                    "TASentadoS", "TASentadoD",  "TAAcostadoS", "TAAcostadoD",    "TAParadoS",
                                    "TAParadoD"};

QString text(const char* s)
{
    return FormControls::tableText(s);
}

QWidget* control(QWidget* form, const char* name)
{
    return FormControls::control(form, text(name));
}

QString answer(QWidget* form, const char* name)
{
    return FormControls::valueText(control(form, name));
}

double number(QWidget* form, const char* name)
{
    double v = 0;
    return FormControls::numberValue(control(form, name), v) ? v : 0.0;
}

// A control and its caption enabled together.
void enableWithLabel(QWidget* form, const char* name, bool enabled)
{
    control(form, name)->setEnabled(enabled);
    if (auto* label = form->findChild<QLabel*>(QStringLiteral("lb") + text(name)))
        label->setEnabled(enabled);
}

const CareEventSpec kDiab{
    .className = QStringLiteral("TfrmPreventionFormsDiab"),
    .caption = QStringLiteral("Diabetes / Hipertensión"),
    .library = QStringLiteral("PATIENTADMISSION.BPL"),
    .editLibrary = QStringLiteral("PREVENTIONFORMS.BPL"),
    .defaultFormId = 40,
    .openMethod = QStringLiteral("getParamsFormDiabetes"),
    .openParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::FormId)},
    .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                    careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                    careRows(QStringLiteral("Zonas"), kFisico),
                    careRows(QStringLiteral("Habitos"), kHabito),
                    careRows(QStringLiteral("EduSalud"), kEduSalud),
                    careRows(QStringLiteral("Laboratorio"), kLaboratorio),
                    careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                    careTable(QStringLiteral("CamposForm"), QStringLiteral("tbCampos")),
                    careCombo(QStringLiteral("CausaExt"), QStringLiteral("CausaExtConsulta"), QStringLiteral("CausaNombre"),
                              QStringLiteral("CausaCod")),
                    careCombo(QStringLiteral("Finalidad"), QStringLiteral("FinalidadConsulta"), QStringLiteral("ValorCar"),
                              QStringLiteral("Codigo")),
                    careServerTime(QStringLiteral("FechaSys"))},
    .loadMethod = QStringLiteral("getNovedadDataDiabetes"),
    .saveMethod = QStringLiteral("guardarNovedadDiabetes"),
    .saveParams = careRecordSaveParams({careDataSet(QStringLiteral("Habitos"), kHabito),
                                        careDataSet(QStringLiteral("Fisico"), kFisico),
                                        careDataSet(QStringLiteral("EduSalud"), kEduSalud),
                                        careDataSet(QStringLiteral("Laboratorio"), kLaboratorio)}),
    .printMethod = QStringLiteral("getNovedadConsultaImpr"),
    .printParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId)},
    .printResults = {careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                     careTable(QStringLiteral("Detalle"), QStringLiteral("tbDetalle"))},
    .reportCode = QStringLiteral("PATIENTADMISSIONMHTA"),
    .reportDataSets = {{QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")},
                       {QStringLiteral("Ingreso"), QStringLiteral("tbIngreso")},
                       {QStringLiteral("Novedad"), QStringLiteral("tbNovedad")},
                       {QStringLiteral("Ordenes"), QStringLiteral("tbDetalle")},
                       {QStringLiteral("Atencion"), QStringLiteral("tbAtencion")},
                       {QStringLiteral("Fisico"), kFisico},
                       {QStringLiteral("EduSalud"), kEduSalud},
                       {QStringLiteral("Habitos"), kHabito},
                       {QStringLiteral("Laboratorio"), kLaboratorio}},
    .lockNoun = QStringLiteral("Diabetes/Hipertensión"),
    .ownershipMessage = QStringLiteral("No se puede Modificar Evolución Registrada por otro Profesional"),
    .actLiftsOwnership = false,
    .forceViewWhenClosed = false,
    .editRule = CareEditRule::OpenAdmission,
    .hideEditWhenLocked = false,
    .notificationReminder = false,
    .rights = careClinicalRights(),
    .diagnoses = careDiagnoses(),
    .historyBar = true,
    .attentionTime = false,
    .focusControl = QStringLiteral("MotivoConsulta"),
    .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir")},
};

} // namespace dia
} // namespace

TfrmBase* newTfrmPreventionFormsDiab(QObject* AOwner)
{
    return new TfrmPreventionFormsDiab(AOwner);
}

TfrmPreventionFormsDiab::TfrmPreventionFormsDiab(QObject* AOwner) : ChronicConsultationForm(dia::kDiab, AOwner)
{
    // The bar merged into the shell's is this programme's "Consulta".
    mnHistoria->setWindowTitle(QStringLiteral("Consulta"));
    buildContent();
}

TfrmPreventionFormsDiab::~TfrmPreventionFormsDiab()
{
    // The grids let go of the data module's rows before it goes.
    for (TDataSource* ds : {dsHabito, dsFisico, dsEduSalud, dsLaboratorio})
        if (ds)
            ds->SetDataSet(nullptr);
}

ClinicalDataModule* TfrmPreventionFormsDiab::createDataModule()
{
    auto* dm = new TdmPreventionForms(this);
    ChronicConsultation::addAnswerTables(dm);
    dm->addDataSets({{.name = dia::kLaboratorio,
                      .fields = {{QStringLiteral("ExamenId"), ftInteger},
                                 {QStringLiteral("NombreLab"), ftString, 120},
                                 {QStringLiteral("Resultado"), ftString, 100},
                                 {QStringLiteral("FechaLab"), ftDateTime}}}});
    return dm;
}

void TfrmPreventionFormsDiab::buildContent()
{
    buildPages(RecordLayout(ChronicCodes::kPaginas, dia::kCambios));
    ChronicConsultation::addMarks(this);
    // The clearance is kept as a number; its format is for the eye only.
    if (auto* tfg = qobject_cast<CalcEdit*>(dia::control(this, "TFG")))
        tfg->setDisplayFormat(QStringLiteral("#,##0.##"));
    buildGrids();
    bindHandlers();
}

void TfrmPreventionFormsDiab::buildGrids()
{
    tvHabitos = ChronicConsultation::addAnswerGrid(this, "gbHabitos", "tvHabitos", dsHabito, false, "Hábito");
    tvFisico = ChronicConsultation::addAnswerGrid(this, "gbFisico", "tvFisico", dsFisico, false, "Zona");
    tvEducacionSalud =
        ChronicConsultation::addAnswerGrid(this, "gbEduSalud", "tvEducacionSalud", dsEduSalud, false, "Educación en");

    auto* lab = qobject_cast<QFormLayout*>(dia::control(this, "gbLaboratorio")->layout());
    tvLaboratorio = new GridView(lab->parentWidget(), QStringLiteral("tvLaboratorio"));
    tvLaboratorio->setDataSource(dsLaboratorio);
    tvLaboratorio->setMinimumHeight(300);
    tvLaboratorio->RowHeight = 31;
    tvLaboratorio->BeginUpdate();
    tvLaboratorio->addColumn(QStringLiteral("tvLaboratorioNombreLab"), QStringLiteral("NombreLab"), QStringLiteral("Exámen"), 260);
    GridColumn* resultado = tvLaboratorio->addColumn(QStringLiteral("tvLaboratorioResultado"), QStringLiteral("Resultado"),
                                                     QStringLiteral("Resultado"), 160);
    resultado->Options.Editing = true;
    GridColumn* fecha = tvLaboratorio->addColumn(QStringLiteral("tvLaboratorioFechaLab"), QStringLiteral("FechaLab"),
                                                 QStringLiteral("Fecha"), 100);
    fecha->Kind = GridCellKind::Date;
    fecha->DisplayFormat = QStringLiteral("dd/mm/yyyy");
    fecha->Options.Editing = true;
    tvLaboratorio->EndUpdate();
    // Enter goes to the next row rather than staying in the editor.
    (new LabResultsGrid(tvLaboratorio))->moveDownOnEnter();
    lab->addRow(tvLaboratorio);
}

void TfrmPreventionFormsDiab::bindHandlers()
{
    RecordCalculators::bindBodyMassIndex(this);
    RecordCalculators::bindObstetricCounts(this);
    auto on = [this](const char* name, void (TfrmPreventionFormsDiab::*fn)()) {
        FormControls::onChange(dia::control(this, name), this, [this, fn] {
            if (!FLoading)
                (this->*fn)();
        });
    };
    for (const char* name : {"Peso", "Talla"})
        on(name, &TfrmPreventionFormsDiab::PesoPropertiesEditValueChanged);
    on("PerAbdominal", &TfrmPreventionFormsDiab::PerAbdominalExit);
    for (const char* name : {"TASentadoS", "TASentadoD", "TAAcostadoS", "TAAcostadoD", "TAParadoS", "TAParadoD"})
        on(name, &TfrmPreventionFormsDiab::TASentadoSExit);
    on("Creatinina", &TfrmPreventionFormsDiab::CreatininaPropertiesEditValueChanged);
    on("TFG", &TfrmPreventionFormsDiab::TFGPropertiesEditValueChanged);
    on("IndicadorTFG", &TfrmPreventionFormsDiab::IndicadorTFGPropertiesEditValueChanged);
    on("cbERC", &TfrmPreventionFormsDiab::cbERCPropertiesEditValueChanged);
    on("FechaDxERC", &TfrmPreventionFormsDiab::FechaDxERCPropertiesEditValueChanged);
    on("HTA", &TfrmPreventionFormsDiab::HTAClick);
    on("DiabetisM", &TfrmPreventionFormsDiab::DiabetisMClick);
    // The diagnosis dates give the age at diagnosis in calendar years.
    ChronicConsultation::bindDiagnosisAges(this, FLoading,
                                           [this] { return ingresoDate(QStringLiteral("FechaNac")); });
    // The target-organ lesion's detail starts over whenever the lesion or a control answer changes.
    ChronicConsultation::bindLesionDetail(this, FLoading);
    auto* ocupacion = qobject_cast<LookupComboBox*>(dia::control(this, "Ocupacion"));
    ocupacion->OnValidate = [this](QVariant& value, QString& error, bool& refused) {
        if (DataEditor::insideClosing(this))
            return;
        error = OcupacionPropertiesValidate(value.toString());
        refused = !error.isEmpty();
    };
    markCodeBox(*ocupacion);
}

// ---------------------------------------------------------------- opening

void TfrmPreventionFormsDiab::readMemberParams(const StringList& AParams)
{
    // The bar "Consulta" with its "Historia Clínica" goes to the shell's main bar.
    AddMenu(mnHistoria);
    FTipoConsId = AParams.values(QStringLiteral("TipoConsId")).trimmed().toInt();
    if (!FFindCont) {
        FFindCont = new TFindCont(this, dmLocal->svrFind);
        FFindCont->BuscarOcupacion(qobject_cast<LookupComboBox*>(dia::control(this, "Ocupacion")));
    }
}

void TfrmPreventionFormsDiab::afterOpeningCall()
{
    dsHabito->SetDataSet(dataset(dia::kHabito));
    dsFisico->SetDataSet(dataset(dia::kFisico));
    dsEduSalud->SetDataSet(dataset(dia::kEduSalud));
    dsLaboratorio->SetDataSet(dataset(dia::kLaboratorio));
}

void TfrmPreventionFormsDiab::CrearRegistroNuevo()
{
    CareEventForm::CrearRegistroNuevo();
    loadVisitProgramme();
    TClientDataSet* programa = dataset(QStringLiteral("tbPrograma"));
    TClientDataSet* trabajo = dataset(QStringLiteral("tbTrabajo"));
    TClientDataSet* datos = dataset(QStringLiteral("tbDatosForm"));
    if (programa->Active() && !programa->IsEmpty())
        ConfigurarDiagnostico(*programa);
    if (trabajo->Active() && !trabajo->IsEmpty())
        ChronicConsultation::setPatientData(this, *trabajo);
    if (datos->Active() && datos->FindField(QStringLiteral("NombreVar"))) {
        TFormUtil::cargarDataForm(this, datos);
        // The previous record's answers open what they ask, as a saved record's do.
        applyLoadedAnswers();
    }
    if (FTipoConsId == 1 && FFechaIni.isValid())
        FormControls::setValue(dia::control(this, "FechaPrimeraVezDiab"), QDateTime(FFechaIni.date(), QTime(0, 0)));
    CargarHistoriaAnterior();
}

void TfrmPreventionFormsDiab::CargarHistoriaAnterior()
{
    TClientDataSet* trabajo = dataset(QStringLiteral("tbTrabajo"));
    double anterior = 0;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getHistoriaAntDiabetes"), spec().serverClass);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
        call->ExecuteUpdate();
        anterior = call->getValueNum(QStringLiteral("AtencionAnt"), false);
        const struct {
            const char* result;
            const QString& dataset;
            const char* key;
        } merges[] = {{"Laboratorio", dia::kLaboratorio, "ExamenId"}, {"Habitos", dia::kHabito, "Codigo"}};
        for (const auto& m : merges) {
            trabajo->Close();
            call->getDataSet(trabajo, nullptr, dia::text(m.result), false, true);
            if (trabajo->Active())
                ClinicalDataModule::ActualizarDataTbl(trabajo, dataset(m.dataset), dia::text(m.key));
        }
    }
    // The day of the previous attention (a day serial; its time of day is dropped).
    if (anterior > 0)
        FormControls::setValue(dia::control(this, "FechaUltAtencion"), naive::fromSerial(std::floor(anterior)));
    for (const QString& name : {dia::kLaboratorio, dia::kHabito})
        if (TClientDataSet* ds = dataset(name); ds->Active())
            ds->First();
}

QString TfrmPreventionFormsDiab::OcupacionPropertiesValidate(const QString& ACodigo)
{
    return PersonalDataLookups::OcupacionPropertiesValidate(personalDataEnv(), ACodigo);
}

void TfrmPreventionFormsDiab::MostrarDatosForm()
{
    // What only a woman or only a man is asked.
    const QString sexo = ingresoText(QStringLiteral("SexoMF"));
    for (const char* name : {"CancerUtero", "CancerOvario", "CancerCervix", "gbGestacion"})
        dia::control(this, name)->setEnabled(sexo == QLatin1String("F"));
    dia::control(this, "CancerProstata")->setEnabled(sexo == QLatin1String("M"));
    // The assessment marks are asked of a new record of a first visit only.
    ChronicConsultation::showMarks(this, FOperation == rcAdd && FTipoConsId == 1);
    showPlainPatientHeader(QStringLiteral("EdadMin"));
    const QDateTime nacimiento = ingresoDate(QStringLiteral("FechaNac"));
    const QDateTime entrada = ingresoDate(QStringLiteral("FechaEnt"));
    FAnios = nacimiento.isValid() && entrada.isValid() ? entrada.date().year() - nacimiento.date().year() : 0;
    // The loaded diagnosis answers open what they ask.
    HTAClick();
    DiabetisMClick();
}

void TfrmPreventionFormsDiab::CargarDatosForm()
{
    TClientDataSet* datos = dataset(QStringLiteral("tbDatosForm"));
    const LoadingHold loading = holdLoading();
    readSavedRecord([this](TTCPClient& call, TClientDataSet& tb) {
        tb.Close();
        call.getDataSet(&tb, nullptr, QStringLiteral("Laboratorio"), false, true);
        if (tb.Active())
            ClinicalDataModule::ActualizarDataTbl(&tb, dataset(dia::kLaboratorio), QStringLiteral("ExamenId"));
    });
    if (datos->Active() && datos->FindField(QStringLiteral("NombreVar"))) {
        datos->SetIndexFieldNames(QStringLiteral("NombreVar"));
        TFormUtil::cargarDataForm(this, datos);
    }
    applyLoadedAnswers();
    for (const QString& name : {dia::kHabito, dia::kFisico, dia::kEduSalud, dia::kLaboratorio})
        if (TClientDataSet* ds = dataset(name); ds->Active())
            ds->First();
    MostrarDatosForm();
}

// What loaded answers open, their handlers being held while values load: the
// kidney-disease date and its programme, the lesion's detail. The values stay.
void TfrmPreventionFormsDiab::applyLoadedAnswers()
{
    const bool erc = dia::answer(this, "cbERC") == QLatin1String("1");
    dia::control(this, "FechaDxERC")->setEnabled(erc);
    dia::control(this, "ProgramaERC")->setEnabled(erc && FormControls::dateValue(dia::control(this, "FechaDxERC")).isValid());
    dia::control(this, "edDiscapLOB")->setEnabled(dia::answer(this, "LesionTejidoBlando") == QLatin1String("SI"));
}

// ---------------------------------------------------------------- diagnosis answers

void TfrmPreventionFormsDiab::HTAClick()
{
    QWidget* controlado = dia::control(this, "cbHTAControlado");
    if (!FLoading)
        FormControls::setValue(controlado, QVariant());
    const bool si = dia::answer(this, "HTA") == QLatin1String("SI");
    for (const char* name : {"cbHTAControlado", "cbARA2", "EdadDxHTA", "FechaDxHTA"})
        dia::enableWithLabel(this, name, si);
    QWidget* ara2 = dia::control(this, "cbARA2");
    if (si && FormControls::valueText(ara2).isEmpty())
        FormControls::setValue(ara2, QStringLiteral("1"));
    if (!si)
        for (const char* name : {"cbARA2", "EdadDxHTA", "FechaDxHTA"})
            FormControls::setValue(dia::control(this, name), QVariant());
}

void TfrmPreventionFormsDiab::DiabetisMClick()
{
    if (!FLoading)
        FormControls::setValue(dia::control(this, "cbDMControlado"), QVariant());
    const bool si = dia::answer(this, "DiabetisM") == QLatin1String("SI");
    for (const char* name : {"FechaDxDiabetisM", "TipoDiabetisM", "EdadDxDiabetis", "cbDMControlado"})
        dia::enableWithLabel(this, name, si);
    if (!si)
        for (const char* name : {"FechaDxDiabetisM", "EdadDxDiabetis", "TipoDiabetisM"})
            FormControls::setValue(dia::control(this, name), QVariant());
}

// ---------------------------------------------------------------- classifiers

void TfrmPreventionFormsDiab::PesoPropertiesEditValueChanged()
{
    // IMC itself follows the measures (bound with the other records' calculator).
    RecordCalculators::updateBodyMassIndex(this);
    RecordCalculators::updateNutritionalState(this);
}

void TfrmPreventionFormsDiab::PerAbdominalExit()
{
    RecordCalculators::updateAbdominalRisk(this, ingresoText(QStringLiteral("SexoMF")) == QLatin1String("M"));
}

void TfrmPreventionFormsDiab::TASentadoSExit()
{
    // Controlled only in the controlled class.
    FormControls::setValue(dia::control(this, "TensionControlada"),
                           ChronicConsultation::classifyPressure(this) == 0 ? QStringLiteral("SI") : QStringLiteral("NO"));
}

void TfrmPreventionFormsDiab::CreatininaPropertiesEditValueChanged()
{
    const double creatinina = dia::number(this, "Creatinina");
    if (creatinina == 0)
        return;
    // Without a weight the clearance is emptied rather than read as a kidney failure.
    const std::optional<double> rate = Scales::cockcroftGault(
        FAnios, ingresoText(QStringLiteral("SexoMF")) == QLatin1String("F"), dia::number(this, "Peso"), creatinina);
    FormControls::setValue(dia::control(this, "TFG"), rate ? QVariant(*rate) : QVariant());
}

void TfrmPreventionFormsDiab::TFGPropertiesEditValueChanged()
{
    RecordCalculators::updateKidneyStage(this);
}

void TfrmPreventionFormsDiab::IndicadorTFGPropertiesEditValueChanged()
{
    ChronicConsultation::applyKidneyStage(this);
}

void TfrmPreventionFormsDiab::cbERCPropertiesEditValueChanged()
{
    ChronicConsultation::applyKidneyDisease(this);
}

void TfrmPreventionFormsDiab::FechaDxERCPropertiesEditValueChanged()
{
    QWidget* programa = dia::control(this, "ProgramaERC");
    FormControls::setValue(programa, QVariant());
    programa->setEnabled(FormControls::dateValue(dia::control(this, "FechaDxERC")).isValid());
}

// ---------------------------------------------------------------- saving

void TfrmPreventionFormsDiab::beforeSave()
{
    for (GridView* g : {tvHabitos, tvFisico, tvEducacionSalud, tvLaboratorio})
        if (!g->postEditor())
            Abort();
}

void TfrmPreventionFormsDiab::ValidarAntPersonales()
{
    QWidget* hta = dia::control(this, "HTA");
    if (dia::answer(this, "HTA") == QLatin1String("NO") && dia::answer(this, "DiabetisM") == QLatin1String("NO"))
        RaiseException(hta, QStringLiteral("No se ha especificado Diagnostisco confirmado (SI), de HTA ó DM"));
    QWidget* ingresoHTA = dia::control(this, "FechaIngresoHTA");
    const QDateTime programa = FormControls::dateValue(ingresoHTA);
    const QDateTime entrada = ingresoDate(QStringLiteral("FechaEnt"));
    if (programa.isValid() && entrada.isValid() && programa.date() > entrada.date())
        RaiseException(ingresoHTA, QStringLiteral("La Fecha de Ingreso al Programa es Mayor a la Fecha Actual"));
    // A diagnosis date must come before the admission to the programme; with no
    // programme date every diagnosis date is later than it.
    const struct {
        const char* answer;
        const char* date;
        const char* missing;
        const char* later;
    } diagnosticos[] = {
        {"HTA", "FechaDxHTA", "No se ha especificado la Fecha del Diagnóstico de HTA",
         "La Fecha del Diagnóstico de HTA debe ser Inferior a la Fecha de Ingreso al Programa"},
        {"DiabetisM", "FechaDxDiabetisM", "No se ha especificado la Fecha del Diagnóstico de DM",
         "La Fecha del Diagnóstico de DM debe ser Inferior a la Fecha de Ingreso al Programa"},
    };
    for (const auto& d : diagnosticos) {
        QWidget* fecha = dia::control(this, d.date);
        if (dia::answer(this, d.answer) != QLatin1String("SI") || !fecha->isEnabled())
            continue;
        const QDateTime dx = FormControls::dateValue(fecha);
        if (!dx.isValid())
            RaiseException(fecha, dia::text(d.missing));
        if (!programa.isValid() || dx > programa)
            RaiseException(fecha, dia::text(d.later));
    }
    ChronicConsultation::checkSections(this, {"ActividadFis"});
}

void TfrmPreventionFormsDiab::ValidarSignosVitales()
{
    if (dia::answer(this, "SinSignos") == QLatin1String("SI"))
        return;
    for (const char* name : dia::kMedidasDiab)
        for (const ChronicCodes::Required& m : ChronicCodes::kMedidas)
            if (qstrcmp(m.control, name) == 0 && dia::number(this, name) <= 0)
                RaiseException(dia::control(this, name), dia::text(m.message));
    VerificarRequerido(dia::control(this, "IndicadorCardio"),
                       QStringLiteral("No se ha especificado el factor de Riesgo CardioVascular"));
}

void TfrmPreventionFormsDiab::ValidarDatosEntrada()
{
    for (const ChronicCodes::Required& r : ChronicCodes::kDatosBasicos)
        VerificarRequerido(dia::control(this, r.control), dia::text(r.message));
    ChronicConsultation::checkSections(this, {"Familiares", "AntHereditarios"});
    ValidarAntPersonales();
    ValidarSignosVitales();
    ChronicConsultation::checkSections(this, {"Sintomas", "TratamientoFarma"});
    ChronicConsultation::checkDiet(this);
    ChronicConsultation::checkDiagnosis(this, dataset(QStringLiteral("tbCampos")));
    // These refusals focus no control.
    ChronicConsultation::checkLaboratory(dataset(dia::kLaboratorio), "NombreLab",
                                         ingresoDate(QStringLiteral("FechaEnt")), nullptr);
}
