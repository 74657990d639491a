#include "health/morbidityforms/frmMorbidityFormsCronUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/lookupcore/FindContUnt.h"
#include "health/formengine/AnswerRules.h"
#include "health/formengine/ChronicConsultation.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/formengine/RecordCalculators.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/grids/LabResultsGrid.h"
#include "health/formengine/scales/Scales.h"
#include "health/formengine/ChronicCodes.h"
#include "health/morbidityforms/MorbidityFormsForms.h"
#include "health/morbidityforms/dmMorbidityFormsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QToolButton>

#include <cmath>
#include <iterator>

namespace {

using namespace ChronicCodes;
using FormControls::numberValue;
using FormControls::valueText;

const QString kHabito = QStringLiteral("tbHabito");
const QString kFisico = QStringLiteral("tbFisico");
const QString kEduSalud = QStringLiteral("tbEduSalud");
const QString kLaboratorio = QStringLiteral("tbLaboratorio");
// The laboratory's creatinine, the row that follows the vital signs' Creatinina.
const QString kCreatinina = QStringLiteral("903825");


// What a diagnosis answer opens; switching it away empties what it opened.
const AnswerRule kReglas[] = {
    {"HTA", "SI", RuleEffect::Enable, "cbHTAControlado,EdadDxHTA,FechaDxHTA,cbARA2"},
    {"HTA", "!SI", RuleEffect::Clear, "EdadDxHTA,FechaDxHTA,cbHTAControlado,cbARA2"},
    {"DiabetisM", "SI", RuleEffect::Enable, "cbDMControlado,FechaDxDiabetisM,TipoDiabetisM,EdadDxDiabetis"},
    {"DiabetisM", "!SI", RuleEffect::Clear, "FechaDxDiabetisM,TipoDiabetisM,cbDMControlado,EdadDxDiabetis"},
    {"LesionTejidoBlando", "SI", RuleEffect::Enable, "edDiscapLOB"},
};


QString text(const char* s)
{
    return FormControls::tableText(s);
}

const CareEventSpec kCron{
    .className = QStringLiteral("TfrmMorbidityFormsCron"),
    .caption = QStringLiteral("Diabetes / Hipertensión"),
    .library = QStringLiteral("PATIENTADMISSION.BPL"),
    .editLibrary = QStringLiteral("MORBIDITYFORMS.BPL"),
    .defaultFormId = 41,
    .openMethod = QStringLiteral("getParamsFormDiabetes"),
    .openParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::FormId)},
    .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                    careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                    careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                    careRows(QStringLiteral("Zonas"), kFisico),
                    careRows(QStringLiteral("Habitos"), kHabito),
                    careRows(QStringLiteral("EduSalud"), kEduSalud),
                    careTable(QStringLiteral("Laboratorio"), kLaboratorio, QStringLiteral("tbDetalleFld")),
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
    .reportCode = QStringLiteral("PATIENTADMISSIONHTA2"),
    .reportDataSets = careRecordReportData({{QStringLiteral("Fisico"), kFisico},
                                            {QStringLiteral("EduSalud"), kEduSalud},
                                            {QStringLiteral("Habitos"), kHabito},
                                            {QStringLiteral("Ordenes"), QStringLiteral("tbDetalle")},
                                            {QStringLiteral("Laboratorio"), kLaboratorio}}),
    .lockNoun = QStringLiteral("Diabetes/Hipertensión"),
    .ownershipMessage = QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"),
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

QString fieldOf(TClientDataSet& ds, const char* name)
{
    TField* f = ds.FindField(QString::fromLatin1(name));
    return f ? f->AsString() : QString();
}

// A number typed in the locale's way or with "." for decimals; false when none.
bool parseNumber(const QString& s, double& value)
{
    const QString t = s.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    value = QLocale().toDouble(t, &ok);
    if (!ok)
        value = QLocale::c().toDouble(t, &ok);
    return ok;
}

std::optional<double> countOf(QWidget* control)
{
    double v = 0;
    if (!numberValue(control, v))
        return std::nullopt;
    return v;
}

} // namespace

TfrmBase* newTfrmMorbidityFormsCron(QObject* AOwner)
{
    return new TfrmMorbidityFormsCron(AOwner);
}

TfrmMorbidityFormsCron::TfrmMorbidityFormsCron(QObject* AOwner) : ChronicConsultationForm(kCron, AOwner)
{
    acHistoria->setObjectName(QStringLiteral("acConsultas"));
    // The bar merged into the shell's is this programme's "Consulta".
    mnHistoria->setWindowTitle(QStringLiteral("Consulta"));
    buildContent();
}

TfrmMorbidityFormsCron::~TfrmMorbidityFormsCron()
{
    // The grids let go of the data module's rows before it goes.
    for (TDataSource* ds : {dsHabito, dsFisico, dsEduSalud, dsLaboratorio})
        if (ds)
            ds->SetDataSet(nullptr);
}

ClinicalDataModule* TfrmMorbidityFormsCron::createDataModule()
{
    auto* dm = new TdmMorbidityForms(this);
    ChronicConsultation::addAnswerTables(dm);
    dm->addDataSets({{.name = kLaboratorio}});
    return dm;
}

void TfrmMorbidityFormsCron::buildContent()
{
    buildPages(RecordLayout(kPaginas));
    ChronicConsultation::addMarks(this);
    buildGrids();
    bindHandlers();
}

void TfrmMorbidityFormsCron::buildGrids()
{
    tvHabitos = ChronicConsultation::addAnswerGrid(this, "gbHabitos", "tvHabitos", dsHabito, false, "Hábito");
    tvFisico = ChronicConsultation::addAnswerGrid(this, "gbFisico", "tvFisico", dsFisico, true, "Zona");
    tvEducacionSalud =
        ChronicConsultation::addAnswerGrid(this, "gbEduSalud", "tvEducacionSalud", dsEduSalud, true, "Educación en");

    auto* lab = qobject_cast<QFormLayout*>(FormControls::control(this, QStringLiteral("gbLaboratorio"))->layout());
    tvLaboratorio = new GridView(lab->parentWidget(), QStringLiteral("tvLaboratorio"));
    tvLaboratorio->setDataSource(dsLaboratorio);
    tvLaboratorio->setMinimumHeight(300);
    FLab = new LabResultsGrid(tvLaboratorio, LabResultsGrid::ListKey::ExamAndVariable);
    FLab->createColumns();
    FLab->setValidation([](const GridRecord& row, QString& typed) {
        if (row.Values(QStringLiteral("TipoDato")).toString() != QLatin1String("N") || typed.trimmed().isEmpty())
            return QString();
        double v = 0;
        if (!parseNumber(typed, v))
            return QStringLiteral("El valor especificado no es valor válido para este campo");
        typed = QLocale().toString(v, 'f', QLocale::FloatingPointShortest);
        return QString();
    });
    FLab->moveDownOnEnter();
    lab->addRow(tvLaboratorio);
}

void TfrmMorbidityFormsCron::bindHandlers()
{
    FRules = new AnswerRules(this, kReglas);
    auto on = [this](const char* name, void (TfrmMorbidityFormsCron::*fn)()) {
        FormControls::onChange(FormControls::control(this, text(name)), this, [this, fn] {
            if (!FLoading)
                (this->*fn)();
        });
    };
    for (const char* name : {"Peso", "Talla"})
        on(name, &TfrmMorbidityFormsCron::PesoPropertiesEditValueChanged);
    on("PerAbdominal", &TfrmMorbidityFormsCron::PerAbdominalPropertiesExit);
    for (const char* name : {"TASentadoS", "TASentadoD", "TAAcostadoS", "TAAcostadoD", "TAParadoS", "TAParadoD"})
        on(name, &TfrmMorbidityFormsCron::TASentadoSPropertiesExit);
    for (const char* name : {"PartosNormal", "Cesarias", "Abortos", "Ectopicos", "PartosMuertos", "Mortinatos", "Macrosomicos"})
        on(name, &TfrmMorbidityFormsCron::PartosNormalPropertiesChange);
    on("Creatinina", &TfrmMorbidityFormsCron::CreatininaPropertiesChange);
    on("TFG", &TfrmMorbidityFormsCron::TFGPropertiesChange);
    on("IndicadorTFG", &TfrmMorbidityFormsCron::IndicadorTFGPropertiesChange);
    on("cbERC", &TfrmMorbidityFormsCron::cbERCPropertiesChange);

    // HTA answered "SI" proposes that the ARA II was received.
    QWidget* hta = FormControls::control(this, QStringLiteral("HTA"));
    FormControls::onChange(hta, this, [this, hta] {
        QWidget* ara2 = FormControls::control(this, QStringLiteral("cbARA2"));
        if (!FLoading && !FRules->loading() && valueText(hta) == QLatin1String("SI") && valueText(ara2).isEmpty())
            FormControls::setValue(ara2, QStringLiteral("1"));
    });
    // The diagnosis dates give the age at diagnosis in calendar years.
    ChronicConsultation::bindDiagnosisAges(this, FLoading, [this] { return ingresoDate(QStringLiteral("FechaNac")); });
    // The target-organ lesion's detail starts over whenever the lesion or a control answer changes.
    ChronicConsultation::bindLesionDetail(this, FLoading);
    auto* ocupacion = qobject_cast<LookupComboBox*>(FormControls::control(this, QStringLiteral("Ocupacion")));
    ocupacion->OnValidate = [this](QVariant& value, QString& error, bool& refused) {
        if (DataEditor::insideClosing(this))
            return;
        error = OcupacionPropertiesValidate(value.toString());
        refused = !error.isEmpty();
    };
    markCodeBox(*DataEditor::of(ocupacion));
}

// ---------------------------------------------------------------- opening

void TfrmMorbidityFormsCron::doCreateForm(StringList& AParams)
{
    ChronicConsultationForm::doCreateForm(AParams);
    // Only now: loading the rows posted none of them through the creatinine's hook.
    dataset(kLaboratorio)->BeforePost = [this](TClientDataSet& row) { tbLaboratorioBeforePost(row); };
}

void TfrmMorbidityFormsCron::readMemberParams(const StringList& AParams)
{
    FTipoConsId = AParams.values(QStringLiteral("TipoConsId")).trimmed().toInt();
    if (!FFindCont) {
        FFindCont = new TFindCont(this, dmLocal->svrFind);
        FFindCont->BuscarOcupacion(qobject_cast<LookupComboBox*>(FormControls::control(this, QStringLiteral("Ocupacion"))));
    }
}

void TfrmMorbidityFormsCron::beforeOpeningCall()
{
    // The laboratory rows are set up as they arrive (their references and list editors).
    dataset(kLaboratorio)->BeforePost = [this](TClientDataSet& row) { FLab->prepareRow(row); };
}

void TfrmMorbidityFormsCron::afterOpeningCall()
{
    dataset(kLaboratorio)->BeforePost = {};
    dsHabito->SetDataSet(dataset(kHabito));
    dsFisico->SetDataSet(dataset(kFisico));
    dsEduSalud->SetDataSet(dataset(kEduSalud));
    dsLaboratorio->SetDataSet(dataset(kLaboratorio));
    // The marks of assessed sections are asked of a new first-time consultation only.
    ChronicConsultation::showMarks(this, FOperation == rcAdd && FTipoConsId == 1);
}

void TfrmMorbidityFormsCron::CrearRegistroNuevo()
{
    CareEventForm::CrearRegistroNuevo();
    loadVisitProgramme();
    TClientDataSet* programa = dataset(QStringLiteral("tbPrograma"));
    TClientDataSet* trabajo = dataset(QStringLiteral("tbTrabajo"));
    TClientDataSet* datos = dataset(QStringLiteral("tbDatosForm"));
    {
        auto hold = FRules->holdForLoad();
        if (programa->Active() && !programa->IsEmpty())
            ConfigurarDiagnostico(*programa);
        if (trabajo->Active() && !trabajo->IsEmpty())
            ChronicConsultation::setPatientData(this, *trabajo);
        if (datos->Active() && datos->FindField(QStringLiteral("NombreVar")))
            TFormUtil::cargarDataForm(this, datos);
    }
    if (FTipoConsId == 1 && FFechaIni.isValid())
        FormControls::setValue(FormControls::control(this, QStringLiteral("FechaPrimeraVezDiab")),
                               QDateTime(FFechaIni.date(), QTime(0, 0)));
    CargarHistoriaAnterior();
}

void TfrmMorbidityFormsCron::CargarHistoriaAnterior()
{
    TClientDataSet* trabajo = dataset(QStringLiteral("tbTrabajo"));
    int64_t anterior = 0;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getHistoriaAntDiabetes"), spec().serverClass);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
        call->AddParam(QStringLiteral("FormId"), FFormId);
        call->ExecuteUpdate();
        anterior = call->getValueInt(QStringLiteral("AtencionAnt"), false);
        trabajo->Close();
        call->getDataSet(trabajo, nullptr, QStringLiteral("Laboratorio"), false, true);
    }
    if (anterior > 0)
        FormControls::setValue(FormControls::control(this, QStringLiteral("FechaUltAtencion")),
                               naive::fromSerial(double(anterior)));
    // The earlier results onto the rows the form opened with; others are not asked now.
    if (trabajo->Active())
        FLab->mergeSaved(trabajo, LabResultsGrid::Unmatched::Drop);
    dataset(kLaboratorio)->First();
}

void TfrmMorbidityFormsCron::ConfigurarDiagnostico(TClientDataSet& APrograma)
{
    auto set = [this](const char* control, const QString& value) {
        FormControls::setValue(FormControls::control(this, text(control)), value);
    };
    set("FinalidadConsulta", fieldOf(APrograma, "Finalidad"));
    set("CausaExtConsulta", fieldOf(APrograma, "CausaExt"));
    if (!fieldOf(APrograma, "Diagnostico").isEmpty()) {
        set("DiagnosticoPpal", fieldOf(APrograma, "Diagnostico"));
        set("NomDiagnosticoPpal", fieldOf(APrograma, "NombreDiag"));
    }
    set("TipoDiagnostico", fieldOf(APrograma, "TipoDiagId"));
}

QString TfrmMorbidityFormsCron::OcupacionPropertiesValidate(const QString& ACodigo)
{
    return PersonalDataLookups::OcupacionPropertiesValidate(personalDataEnv(), ACodigo);
}

void TfrmMorbidityFormsCron::MostrarDatosForm()
{
    // 1. The age in years at the admission, to four decimals.
    const QDateTime nacimiento = ingresoDate(QStringLiteral("FechaNac"));
    const QDateTime entrada = ingresoDate(QStringLiteral("FechaEnt"));
    FAnios = 0;
    if (nacimiento.isValid() && entrada.isValid()) {
        const double days = naive::toSerial(entrada) - naive::toSerial(nacimiento);
        FAnios = std::nearbyint(days / 365.25 * 10000) / 10000;
    }
    showPlainPatientHeader(QStringLiteral("EdadMin"));
    // 2. What only a woman or only a man is asked.
    const QString sexo = ingresoText(QStringLiteral("SexoMF"));
    const bool mujer = sexo == QLatin1String("F");
    for (const char* name : {"CancerUtero", "CancerOvario", "CancerCervix", "gbGestacion"})
        FormControls::control(this, text(name))->setEnabled(mujer);
    FormControls::control(this, QStringLiteral("CancerProstata"))->setEnabled(sexo == QLatin1String("M"));
}

// ---------------------------------------------------------------- loading

void TfrmMorbidityFormsCron::CargarDatosForm()
{
    TClientDataSet* datos = dataset(QStringLiteral("tbDatosForm"));
    const LoadingHold loading = holdLoading();
    // The hook stays off while the saved rows come in.
    TClientDataSet* lab = dataset(kLaboratorio);
    auto hook = std::exchange(lab->BeforePost, TClientDataSet::Event{});
    struct Rehook {
        TClientDataSet* lab;
        TClientDataSet::Event hook;
        ~Rehook() { lab->BeforePost = std::move(hook); }
    } rehook{lab, std::move(hook)};
    readSavedRecord([this](TTCPClient& call, TClientDataSet& tb) {
        tb.Close();
        call.getDataSet(&tb, nullptr, QStringLiteral("Laboratorio"), false, true);
        if (tb.Active())
            FLab->mergeSaved(&tb, LabResultsGrid::Unmatched::Drop);
    });
    if (datos->Active() && datos->FindField(QStringLiteral("NombreVar"))) {
        datos->SetIndexFieldNames(QStringLiteral("NombreVar"));
        auto hold = FRules->holdForLoad();
        TFormUtil::cargarDataForm(this, datos);
    }
    // What the loaded answers open (the kidney-disease date, the lesion's detail).
    FormControls::control(this, QStringLiteral("FechaDxERC"))
        ->setEnabled(valueText(FormControls::control(this, QStringLiteral("cbERC"))) == QLatin1String("1"));
    for (TClientDataSet* ds : {dataset(kHabito), dataset(kFisico), dataset(kEduSalud), lab})
        if (ds->Active())
            ds->First();
    MostrarDatosForm();
}

// ---------------------------------------------------------------- calculators

void TfrmMorbidityFormsCron::PesoPropertiesEditValueChanged()
{
    double peso = 0;
    double talla = 0;
    const bool read = numberValue(FormControls::control(this, QStringLiteral("Peso")), peso)
                      && numberValue(FormControls::control(this, QStringLiteral("Talla")), talla);
    const double imc = read ? Scales::bodyMassIndex(peso, talla) : 0.0;
    FormControls::setValue(FormControls::control(this, QStringLiteral("IMC")), imc);
    QWidget* estado = FormControls::control(this, QStringLiteral("EstadoNutricional"));
    FormControls::setValue(estado, QVariant());
    FormControls::setValue(estado, QString::number(Scales::nutritionalState(imc)));
    double creatinina = 0;
    if (numberValue(FormControls::control(this, QStringLiteral("Creatinina")), creatinina) && creatinina != 0)
        CalcularTFG();
}

void TfrmMorbidityFormsCron::PerAbdominalPropertiesExit()
{
    RecordCalculators::updateAbdominalRisk(this, ingresoText(QStringLiteral("SexoMF")) == QLatin1String("M"));
}

void TfrmMorbidityFormsCron::TASentadoSPropertiesExit()
{
    // Any class found counts as controlled here.
    const std::optional<int> clase = ChronicConsultation::classifyPressure(this);
    FormControls::setValue(FormControls::control(this, QStringLiteral("TensionControlada")),
                           clase ? QStringLiteral("SI") : QStringLiteral("NO"));
}

void TfrmMorbidityFormsCron::PartosNormalPropertiesChange()
{
    Scales::ObstetricHistory h;
    h.normales = countOf(FormControls::control(this, QStringLiteral("PartosNormal")));
    h.cesareas = countOf(FormControls::control(this, QStringLiteral("Cesarias")));
    h.abortos = countOf(FormControls::control(this, QStringLiteral("Abortos")));
    h.ectopicos = countOf(FormControls::control(this, QStringLiteral("Ectopicos")));
    h.mortinatos = countOf(FormControls::control(this, QStringLiteral("Mortinatos")));
    h.muertos = countOf(FormControls::control(this, QStringLiteral("PartosMuertos")));
    FormControls::setValue(FormControls::control(this, QStringLiteral("Gestaciones")), Scales::gestations(h));
}

void TfrmMorbidityFormsCron::CalcularTFG()
{
    ++FCalculosTFG;
    setProperty("FCalculosTFG", FCalculosTFG);
    auto read = [this](const char* name) {
        double v = 0;
        return numberValue(FormControls::control(this, text(name)), v) ? v : 0.0;
    };
    const std::optional<double> rate = Scales::filtrationRate(
        FAnios, ingresoText(QStringLiteral("SexoMF")) == QLatin1String("F"), read("Peso"), read("Talla"), read("Creatinina"));
    // Without the measures it needs the rate is emptied and the stage stays as it is.
    FormControls::setValue(FormControls::control(this, QStringLiteral("TFG")),
                           rate ? QVariant(Scales::filtrationRateText(*rate)) : QVariant());
}

void TfrmMorbidityFormsCron::TFGPropertiesChange()
{
    double rate = 0;
    if (!parseNumber(valueText(FormControls::control(this, QStringLiteral("TFG"))), rate))
        return;
    QWidget* indicador = FormControls::control(this, QStringLiteral("IndicadorTFG"));
    FormControls::setValue(indicador, QVariant());
    FormControls::setValue(indicador, QString::number(Scales::kidneyStage(rate)));
}

void TfrmMorbidityFormsCron::IndicadorTFGPropertiesChange()
{
    ChronicConsultation::applyKidneyStage(this);
}

void TfrmMorbidityFormsCron::cbERCPropertiesChange()
{
    ChronicConsultation::applyKidneyDisease(this);
}

void TfrmMorbidityFormsCron::CreatininaPropertiesChange()
{
    if (FSyncCreatinina)
        return;
    QWidget* creatinina = FormControls::control(this, QStringLiteral("Creatinina"));
    double value = 0;
    if (numberValue(creatinina, value) && value != 0)
        CalcularTFG();
    // The laboratory's creatinine row takes the same result.
    TClientDataSet* lab = dataset(kLaboratorio);
    if (!lab->Active() || !lab->FindField(QStringLiteral("CodigoProd")) || !lab->FindField(QStringLiteral("Resultado")))
        return;
    const int keep = lab->RecNo();
    if (!lab->Locate(QStringLiteral("CodigoProd"), kCreatinina))
        return;
    FSyncCreatinina = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{FSyncCreatinina};
    lab->Edit();
    lab->FieldByName(QStringLiteral("Resultado"))->SetAsString(valueText(creatinina));
    lab->Post();
    if (keep > 0)
        lab->SetRecNo(keep);
}

void TfrmMorbidityFormsCron::tbLaboratorioBeforePost(TClientDataSet& ARow)
{
    FLab->prepareRow(ARow);
    if (FSyncCreatinina || fieldOf(ARow, "CodigoProd") != kCreatinina)
        return;
    const QString resultado = fieldOf(ARow, "Resultado").trimmed();
    if (resultado.isEmpty())
        return;
    double value = 0;
    if (!parseNumber(resultado, value))
        return;
    // The result goes into Creatinina without flowing back into the grid.
    FSyncCreatinina = true;
    {
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{FSyncCreatinina};
        FormControls::setValue(FormControls::control(this, QStringLiteral("Creatinina")), value);
    }
    CalcularTFG();
}

// ---------------------------------------------------------------- saving

void TfrmMorbidityFormsCron::beforeSave()
{
    for (GridView* g : {tvHabitos, tvFisico, tvEducacionSalud, tvLaboratorio})
        if (!g->postEditor())
            Abort();
}

void TfrmMorbidityFormsCron::ValidarAntecedentes()
{
    QWidget* hta = FormControls::control(this, QStringLiteral("HTA"));
    if (valueText(hta) == QLatin1String("NO") && valueText(FormControls::control(this, QStringLiteral("DiabetisM"))) == QLatin1String("NO"))
        RaiseException(hta, QStringLiteral("No se ha especificado Diagnostico confirmado (SI), de HTA ó DM"));
    QWidget* ingresoHTA = FormControls::control(this, QStringLiteral("FechaIngresoHTA"));
    const QDateTime ingresoPrograma = FormControls::dateValue(ingresoHTA);
    const QDateTime entrada = ingresoDate(QStringLiteral("FechaEnt"));
    if (ingresoPrograma.isValid() && entrada.isValid() && ingresoPrograma.date() > entrada.date())
        RaiseException(ingresoHTA, QStringLiteral("La Fecha de Ingreso al Programa es Mayor a la Fecha Actual"));
    QWidget* dxHTA = FormControls::control(this, QStringLiteral("FechaDxHTA"));
    QWidget* dxDM = FormControls::control(this, QStringLiteral("FechaDxDiabetisM"));
    const QDateTime fechaHTA = FormControls::dateValue(dxHTA);
    const QDateTime fechaDM = FormControls::dateValue(dxDM);
    if (dxHTA->isEnabled() && !fechaHTA.isValid())
        RaiseException(dxHTA, QStringLiteral("No se ha especificado la Fecha del Diagnóstico de HTA"));
    if (dxDM->isEnabled() && !fechaDM.isValid())
        RaiseException(dxDM, QStringLiteral("No se ha especificado la Fecha del Diagnóstico de DM"));
    if (ingresoPrograma.isValid()) {
        const bool htaLater = dxHTA->isEnabled() && fechaHTA > ingresoPrograma;
        const bool dmLater = dxDM->isEnabled() && fechaDM > ingresoPrograma;
        if (dxHTA->isEnabled() && dxDM->isEnabled()) {
            if (htaLater && dmLater)
                RaiseException(dxHTA, QStringLiteral("La Fecha del Diagnóstico de DM  o HTA debe ser Inferior a la Fecha de "
                                                     "Ingreso al Programa"));
        } else if (htaLater) {
            RaiseException(dxHTA, QStringLiteral("La Fecha del Diagnóstico de HTA debe ser Inferior a la Fecha de Ingreso al Programa"));
        } else if (dmLater) {
            RaiseException(dxDM, QStringLiteral("La Fecha del Diagnóstico de DM debe ser Inferior a la Fecha de Ingreso al Programa"));
        }
    }
    ChronicConsultation::checkSections(this, {"ActividadFis"});
}

void TfrmMorbidityFormsCron::ValidarSignos()
{
    if (valueText(FormControls::control(this, QStringLiteral("SinSignos"))) == QLatin1String("SI"))
        return;
    for (const Required& m : kMedidas) {
        QWidget* w = FormControls::control(this, text(m.control));
        double v = 0;
        if (!numberValue(w, v) || v <= 0)
            RaiseException(w, text(m.message));
    }
    VerificarRequerido(FormControls::control(this, QStringLiteral("IndicadorCardio")),
                       QStringLiteral("No se ha especificado el factor de Riesgo CardioVascular"));
}

void TfrmMorbidityFormsCron::ValidarDatosEntrada()
{
    for (const Required& r : kDatosBasicos)
        VerificarRequerido(FormControls::control(this, text(r.control)), text(r.message));
    ChronicConsultation::checkSections(this, {"Familiares", "AntHereditarios"});
    ValidarAntecedentes();
    ValidarSignos();
    ChronicConsultation::checkSections(this, {"Sintomas", "TratamientoFarma"});
    ChronicConsultation::checkDiet(this);
    ChronicConsultation::checkDiagnosis(this, dataset(QStringLiteral("tbCampos")));
    ChronicConsultation::checkLaboratory(dataset(kLaboratorio), "NombreProd", ingresoDate(QStringLiteral("FechaEnt")),
                                         tvLaboratorio);
}
