#include "health/preventionforms/common/PreventionVisitForm.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "health/formengine/OpeningGuard.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "health/formengine/AnswerRules.h"
#include "health/formengine/AssessedSections.h"
#include "health/formengine/ChronicConsultation.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/formengine/grids/AdmissionLink.h"
#include "health/preventionforms/dmPreventionFormsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"

#include <QFormLayout>
#include <QLabel>
#include <QToolButton>

namespace {
namespace visit {

QString text(const char* s)
{
    return FormControls::tableText(s);
}

const QString kFisico = QStringLiteral("tbFisico");
const QString kHabito = QStringLiteral("tbHabito");
const QString kLaboratorio = QStringLiteral("tbLaboratorio");

} // namespace visit
} // namespace

PreventionVisitForm::PreventionVisitForm(const CareEventSpec& ASpec, const PreventionVisitMember& AMember, QObject* AOwner)
    : CareEventForm(ASpec, AOwner), FMember(AMember)
{
    // The visits' window, their edit action's caption and no copy of the last consultation.
    resize(1000, 720);
    acEditar->setText(QStringLiteral("Modificar Atención"));
    btnCopiarUltCns->hide();
    dsFisico = new TDataSource(QStringLiteral("dsFisico"), this);
    dsHabito = new TDataSource(QStringLiteral("dsHabito"), this);
    dsLaboratorio = new TDataSource(QStringLiteral("dsLaboratorio"), this);
    dsControl = new TDataSource(QStringLiteral("dsControl"), this);
}

PreventionVisitForm::~PreventionVisitForm()
{
    // The grids let go of the data module's rows before it goes.
    for (TDataSource* ds : {dsFisico, dsHabito, dsLaboratorio, dsControl})
        ds->SetDataSet(nullptr);
}

ClinicalDataModule* PreventionVisitForm::createDataModule()
{
    auto* dm = new TdmPreventionForms(this);
    const QList<TFieldDef> answerRows = {{QStringLiteral("Codigo"), ftString, 8},
                                         {QStringLiteral("Nombre"), ftString, 120},
                                         {QStringLiteral("Indicador"), ftString, 2},
                                         {QStringLiteral("Resultado"), ftMemo}};
    dm->addDataSets({{.name = visit::kFisico, .fields = answerRows},
                     {.name = visit::kHabito, .fields = answerRows},
                     {.name = visit::kLaboratorio}});
    // A zone added starts "SI", a habit as the visit says.
    const std::pair<const QString*, const char*> defaults[] = {{&visit::kFisico, "SI"}, {&visit::kHabito, FMember.habitStart}};
    for (const auto& [name, value] : defaults)
        dm->requireDataSet(*name).OnNewRecord = [v = visit::text(value)](TClientDataSet& ds) {
            if (TField* f = ds.FindField(QStringLiteral("Indicador")))
                f->SetAsString(v);
        };
    addMemberDataSets(dm);
    return dm;
}

void PreventionVisitForm::buildVisitGrids(const char* AFisicoHost, const char* AHabitoHost, const char* ALabHost,
                                          const char* AControlHost)
{
    tvFisico = ChronicConsultation::addAnswerGrid(this, AFisicoHost, "tvFisico", dsFisico, false, "Zona");
    tvHabitos = ChronicConsultation::addAnswerGrid(this, AHabitoHost, "tvHabitos", dsHabito, false, "Hábito");

    auto host = [this](const char* name) { return qobject_cast<QFormLayout*>(FormControls::control(this, visit::text(name))->layout()); };
    if (ALabHost) {
        QFormLayout* lab = host(ALabHost);
        tvLaboratorio = new GridView(lab->parentWidget(), QStringLiteral("tvLaboratorio"));
        tvLaboratorio->setDataSource(dsLaboratorio);
        tvLaboratorio->setMinimumHeight(320);
        FLab = new LabResultsGrid(tvLaboratorio, LabResultsGrid::ListKey::ExamAndVariable);
        FLab->createColumns(true);
        lab->insertRow(0, tvLaboratorio);
    }

    QFormLayout* controles = host(AControlHost);
    tvControl = new GridView(controles->parentWidget(), QStringLiteral("tvControl"));
    tvControl->setDataSource(dsControl);
    tvControl->setMinimumHeight(320);
    tvControl->BeginUpdate();
    GridColumn* fecha = tvControl->addColumn(QStringLiteral("tvControlFechaAtn"), QStringLiteral("FechaAtn"), QStringLiteral("Fecha"), 90);
    fecha->DisplayFormat = QStringLiteral("dd/mm/yyyy");
    GridColumn* ingreso =
        tvControl->addColumn(QStringLiteral("tvControlIngreso"), QStringLiteral("IngresoId"), QStringLiteral("Ingreso"), 70);
    tvControl->addColumn(QStringLiteral("tvControlCodigoUsr"), QStringLiteral("CodigoUsr"), QStringLiteral("Profesional"), 90);
    tvControl->addColumn(QStringLiteral("tvControlNombreUsr"), QStringLiteral("NombreUsr"), QStringLiteral("Nombre del Profesional"), 240);
    tvControl->addColumn(QStringLiteral("tvControlNombreEsp"), QStringLiteral("NombreEsp"), QStringLiteral("Especialidad"), 200);
    tvControl->EndUpdate();
    AdmissionLink::bind(this, tvControl, ingreso);
    controles->addRow(tvControl);
}

void PreventionVisitForm::addSectionMarks()
{
    for (const VisitSection& s : FMember.sections)
        AssessedSections::addMark(FormControls::control(this, visit::text(s.group)), visit::text(s.mark));
}

void PreventionVisitForm::checkSections()
{
    for (const VisitSection& s : FMember.sections) {
        auto* mark = qobject_cast<QLabel*>(FormControls::control(this, visit::text(s.mark)));
        if (!AssessedSections::check(FormControls::control(this, visit::text(s.group)), mark))
            RaiseException(FormControls::control(this, visit::text(s.focus)), visit::text(s.message));
    }
}

void PreventionVisitForm::enableWithLabel(const char* AName, bool AEnabled)
{
    FormControls::control(this, visit::text(AName))->setEnabled(AEnabled);
    if (auto* label = findChild<QLabel*>(QStringLiteral("lb") + visit::text(AName)))
        label->setEnabled(AEnabled);
}

// ---------------------------------------------------------------- opening

void PreventionVisitForm::doCreateForm(StringList& AParams)
{
    const OpeningGuard guard(FLoading, FFindCont);
    CareEventForm::doCreateForm(AParams);
}

void PreventionVisitForm::readMemberParams(const StringList& AParams)
{
    FTipoConsId = AParams.values(QStringLiteral("TipoConsId")).trimmed().toInt();
    auto* ocupacion = qobject_cast<LookupComboBox*>(FormControls::control(this, QStringLiteral("Ocupacion")));
    if (!FFindCont) {
        FFindCont = new TFindCont(this, dmLocal->svrFind);
        FFindCont->BuscarOcupacion(ocupacion);
    }
    ocupacion->OnValidate = [this](QVariant& value, QString& error, bool& refused) {
        if (DataEditor::insideClosing(this))
            return;
        error = PersonalDataLookups::OcupacionPropertiesValidate(personalDataEnv(), value.toString());
        refused = !error.isEmpty();
    };
    markCodeBox(*ocupacion);
}

void PreventionVisitForm::beforeOpeningCall()
{
    // The laboratory rows are set up as they arrive (their references and list editors).
    if (FLab)
        FLabLoading.emplace(FLab, dataset(visit::kLaboratorio));
}

void PreventionVisitForm::afterOpeningCall()
{
    FLabLoading.reset();
    dsFisico->SetDataSet(dataset(visit::kFisico));
    dsHabito->SetDataSet(dataset(visit::kHabito));
    if (FLab)
        dsLaboratorio->SetDataSet(dataset(visit::kLaboratorio));
    dsControl->SetDataSet(dataset(QStringLiteral("tbControl")));
    bindMemberGrids();
}

void PreventionVisitForm::CrearRegistroNuevo()
{
    CareEventForm::CrearRegistroNuevo();
    loadVisitProgramme(FMember.programmeOfItem);
    TClientDataSet* programa = dataset(QStringLiteral("tbPrograma"));
    TClientDataSet* trabajo = dataset(QStringLiteral("tbTrabajo"));
    TClientDataSet* datos = dataset(QStringLiteral("tbDatosForm"));
    if (programa->Active() && !programa->IsEmpty())
        ConfigurarDiagnostico(*programa);
    if (trabajo->Active() && !trabajo->IsEmpty())
        ChronicConsultation::setPatientData(this, *trabajo);
    if (datos->Active() && datos->FindField(QStringLiteral("NombreVar"))) {
        auto hold = holdRules();
        TFormUtil::cargarDataForm(this, datos);
    }
    if (FTipoConsId == 1 && FFechaIni.isValid())
        FormControls::setValue(FormControls::control(this, visit::text(FMember.firstVisitControl)),
                               QDateTime(FFechaIni.date(), QTime(0, 0)));
}

void PreventionVisitForm::CargarDatosForm()
{
    TClientDataSet* datos = dataset(QStringLiteral("tbDatosForm"));
    TClientDataSet* tb = dataset(QStringLiteral("tbTrabajo"));
    const bool loading = FLoading;
    FLoading = true;
    struct Restore {
        bool& flag;
        bool value;
        ~Restore() { flag = value; }
    } restore{FLoading, loading};
    {
        TTCPClientCall call(*dmLocal->svrCont, spec().loadMethod, spec().serverClass);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
        addLoadParams(call.client());
        datos->SetIndexFieldNames(QString());
        datos->Close();
        call->getDataSet(datos);
        for (const CareMerge& m : spec().loadMerges) {
            tb->Close();
            call->getDataSet(tb, nullptr, m.result, false, true);
            if (tb->Active())
                ClinicalDataModule::ActualizarDataTbl(tb, dataset(m.dataset), m.key);
        }
        // The saved results onto their exam and variable; one the opening did not list is added.
        if (FLab) {
            tb->Close();
            call->getDataSet(tb, nullptr, QStringLiteral("Laboratorio"), false, true);
            if (tb->Active())
                FLab->mergeSaved(tb, LabResultsGrid::Unmatched::Append);
        }
        // The previous controls as the record's reply lists them (kept when it lists none).
        call->getDataSet(dataset(QStringLiteral("tbControl")), nullptr, QStringLiteral("HistoriaPyPCtl"), false, true);
    }
    if (datos->Active() && datos->FindField(QStringLiteral("NombreVar"))) {
        datos->SetIndexFieldNames(QStringLiteral("NombreVar"));
        auto hold = holdRules();
        TFormUtil::cargarDataForm(this, datos);
    }
    for (const QString& name : {visit::kFisico, visit::kHabito, visit::kLaboratorio})
        if (TClientDataSet* ds = dataset(name); ds->Active())
            ds->First();
    MostrarDatosForm();
}

void PreventionVisitForm::MostrarDatosForm()
{
    CareEventForm::MostrarDatosForm();
    // The marks are asked of a new record of a first consultation only.
    for (const VisitSection& s : FMember.sections)
        FormControls::control(this, visit::text(s.mark))->setVisible(FOperation == rcAdd && FTipoConsId == 1);
    // What the programme set stays as it set it.
    lockProgrammeValues({{QStringLiteral("FinalidadConsulta"), QStringLiteral("Finalidad")},
                         {QStringLiteral("CausaExtConsulta"), QStringLiteral("CausaExt")}});
}

std::optional<LoadHold> PreventionVisitForm::holdRules() const
{
    std::optional<LoadHold> hold;
    if (FRules)
        hold.emplace(FRules->holdForLoad());
    return hold;
}

void PreventionVisitForm::beforeSave()
{
    // Every grid of the visit, its own ones included (the adult's screening, the youth's
    // Tanner grades and vaccines): a cell still being typed goes into its row.
    for (GridView* g : findChildren<GridView*>())
        if (!g->postEditor())
            Abort();
}

// ---------------------------------------------------------------- cytology

void PreventionVisitForm::applyCytology(const char* APeriod)
{
    QWidget* periodo = FormControls::control(this, visit::text(APeriod));
    const bool nunca = FormControls::valueText(periodo) == QLatin1String("N");
    const bool abierto = periodo->isEnabled() && !nunca;
    for (const char* name : {"FechaUltCitologia", "ResultadoCitologia"})
        enableWithLabel(name, abierto);
    // "Nunca" chosen in a record being written leaves no date or result behind.
    if (nunca && !FLoading && (FOperation == rcAdd || FOperation == rcMod)) {
        FormControls::setValue(FormControls::control(this, QStringLiteral("FechaUltCitologia")), QVariant());
        FormControls::setValue(FormControls::control(this, QStringLiteral("ResultadoCitologia")), QVariant());
    }
}

QString PreventionVisitForm::cytologyRefusal(const char* APeriod) const
{
    QWidget* periodo = FormControls::control(const_cast<PreventionVisitForm*>(this), visit::text(APeriod));
    if (!periodo->isEnabled())
        return {};
    auto* e = DataEditor::of(FormControls::control(const_cast<PreventionVisitForm*>(this), QStringLiteral("FechaUltCitologia")));
    const QVariant v = e ? e->editValue() : QVariant();
    // The day typed (at 00:00) against the attention's date and time: a cytology of the
    // very day a year (or three) before the attention lies before that limit.
    const QDate dia = v.isValid() && !v.isNull() ? v.toDate() : QDate();
    const QDateTime fecha = dia.isValid() ? naive::dateTime(dia) : QDateTime();
    const QDateTime atencion = naive::fromWallClock(FFechaIni);
    const QString codigo = FormControls::valueText(periodo);
    if (codigo == QLatin1String("1") && (!fecha.isValid() || fecha < atencion.addDays(-365)))
        return QStringLiteral("La Fecha última citología no corresponde al Último año");
    if (codigo == QLatin1String("2") && (!fecha.isValid() || fecha < atencion.addDays(-1095)))
        return QStringLiteral("La Fecha última citología no corresponde a los Últimos 3 años");
    if (codigo == QLatin1String("3") && fecha.isValid() && fecha > atencion.addDays(-1095))
        return QStringLiteral("La Fecha última citología no corresponde a mas de 3 años");
    return {};
}
