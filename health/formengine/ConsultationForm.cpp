#include "health/formengine/ConsultationForm.h"

#include "framework/formfoundation/FormHelpers.h"
#include "health/formengine/ClinicalDataModule.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/RecordCalculators.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/SaveChecks.h"
#include "health/formengine/grids/FindingsGrid.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The groups shown only for the external causes of an accident, a poisoning or violence.
const char* const kGruposViolencia[] = {"GrupoViolencia", "gbNotificaPolicia", "gbNotificaFamilia",
                                        "gbNotificaInstSalud", "lbSeparador2"};
const char* const kCausasViolencia[] = {"02", "07", "08", "09", "10", "11", "12"};

QString str(const char* s) { return QString::fromUtf8(s); }

const SaveCheck kConsultationChecks[] = {
    {.kind = SaveCheck::Required, .control = "EstadoConciencia", .message = "No se ha especificado el estado de Conciencia",
     .onlyEnabled = true},
    {SaveCheck::Required, "MotivoConsulta", "No se ha especificado el motivo de la Consulta"},
    {SaveCheck::Required, "FinalidadConsulta", "No se ha especificado la finalidad de la consulta"},
    {SaveCheck::Required, "CausaExtConsulta", "No se ha especificado la causa externa de la consulta"},
    {SaveCheck::Required, "DiagnosticoPpal", "No se ha especificado el diagnóstico principal"},
    {SaveCheck::Required, "TipoDiagnostico", "No se ha especificado el tipo de diagnóstico principal"},
    {.kind = SaveCheck::Required, .control = "FechaOcurrencia",
     .message = "No se ha especificado la Fecha y Hora de la ocurrencia del Evento", .within = "GrupoViolencia"},
    {.kind = SaveCheck::Required, .control = "SitioOcurrencia", .message = "No se ha especificado el sitio de la ocurrencia del Evento",
     .within = "GrupoViolencia"},
    {.kind = SaveCheck::Required, .control = "CausaAtencion", .message = "No se ha especificado la causa de la atención",
     .within = "GrupoViolencia"},
};

} // namespace

std::span<const SaveCheck> consultationChecks(bool AEstadoConciencia)
{
    const std::span<const SaveCheck> all = kConsultationChecks;
    return AEstadoConciencia ? all : all.subspan(1);
}

SpecList<CareResult> consultationOpenResults()
{
    return {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
            careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
            careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
            careRows(QStringLiteral("Sistema"), QStringLiteral("tbSistema")),
            careRows(QStringLiteral("Zonas"), QStringLiteral("tbFisico")),
            careCombo(QStringLiteral("CausaExt"), QStringLiteral("CausaExtConsulta"),
                   QStringLiteral("CausaNombre"), QStringLiteral("CausaCod")),
            careCombo(QStringLiteral("Finalidad"), QStringLiteral("FinalidadConsulta"),
                   QStringLiteral("ValorCar"), QStringLiteral("Codigo")),
            careServerTime(QStringLiteral("FechaSys"))};
}

SpecList<CareMerge> consultationLoadMerges()
{
    return {{QStringLiteral("Fisico"), QStringLiteral("tbFisico"), QStringLiteral("Codigo")},
            {QStringLiteral("Sistema"), QStringLiteral("tbSistema"), QStringLiteral("Codigo")}};
}

SpecList<CareParam> consultationSaveParams()
{
    return careRecordSaveParams({careDataSet(QStringLiteral("Fisico"), QStringLiteral("tbFisico")),
                                 careDataSet(QStringLiteral("Sistema"), QStringLiteral("tbSistema"))});
}

SpecList<CareReportData> consultationReportDataSets()
{
    return careRecordReportData({{QStringLiteral("Sistema"), QStringLiteral("tbSistema")},
                                 {QStringLiteral("Fisico"), QStringLiteral("tbFisico")},
                                 {QStringLiteral("Detalle"), QStringLiteral("tbDetalle")},
                                 {QStringLiteral("Notas"), QStringLiteral("tbNotas")}});
}

CareEventSpec consultationSpec(const ConsultationSpecArgs& A)
{
    return {
    .className = QString::fromUtf8(A.className),
    .caption = QString::fromUtf8(A.caption),
    .library = QStringLiteral("PATIENTADMISSION.BPL"),
    .editLibrary = QString::fromUtf8(A.editLibrary),
    .defaultFormId = A.formId,
    .openMethod = QStringLiteral("getParamsFormConsulta"),
    .openResults = consultationOpenResults(),
    .loadMethod = QStringLiteral("getNovedadDataConsulta"),
    .loadMerges = consultationLoadMerges(),
    .saveMethod = QStringLiteral("guardarNovedadConsulta"),
    .saveParams = consultationSaveParams(),
    .printMethod = QStringLiteral("getNovedadConsultaImpr"),
    .printParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId)},
    .printResults = {careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                     careTable(QStringLiteral("Detalle"), QStringLiteral("tbDetalle"))},
    .reportCode = QString::fromUtf8(A.reportCode),
    .reportDataSets = consultationReportDataSets(),
    .ordersReportCode = QStringLiteral("PATIENTADMISSIONORDN"),
    .lockNoun = QString::fromUtf8(A.lockNoun),
    .ownershipMessage = QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"),
    .responsableStates = {QStringLiteral("AC"), QStringLiteral("SU")},
    .hideEditWhenLocked = false,
    .notificationReminder = false,
    .clearDiagnosisLabel = false,
    .rights = {{.option = QStringLiteral("DSG"), .actions = {QStringLiteral("acDiseno"), QStringLiteral("acDisenoSoat")}},
               {.option = QStringLiteral("MED"), .actions = {QStringLiteral("acEditar")}},
               {.option = QStringLiteral("MES"), .actions = {QStringLiteral("acResponsable")}},
               {.option = QStringLiteral("ACT")}},
    .checks = A.checks,
    .diagnoses = careDiagnoses(),
    .prefill = {CarePrefill::AdmissionData, CarePrefill::PreviousRecord, CarePrefill::MemberDefaults},
    .attentionTime = false,
    .patientHeader = true,
    .viewSkin = false,
    .focusControl = QStringLiteral("FinalidadConsulta"),
    .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir"), QStringLiteral("acImpOrden")},
};
}

MedicalConsultationForm::MedicalConsultationForm(const CareEventSpec& ASpec, const RecordLayout& ALayout, QObject* AOwner)
    : CareEventForm(ASpec, AOwner)
{
    dsSistema = new TDataSource(QStringLiteral("dsSistema"), this);
    dsFisico = new TDataSource(QStringLiteral("dsFisico"), this);
    buildPages(ALayout);
    useSummaryPage(QStringLiteral("Resumen Atención"));
    acEditar->setText(QStringLiteral("Modificar Atención"));

    tsSistema = findChild<TabSheet*>(QStringLiteral("tsSistema"));
    tsExamen = findChild<TabSheet*>(QStringLiteral("tsExamen"));
    // The grids take the room of their pages (a record that writes its review and
    // examination as free text has neither page).
    if (tsSistema) {
        RevisionSistema = FindingsGrid::build(tsSistema, QStringLiteral("RevisionSistema"), dsSistema, QStringLiteral("Sistema"));
        RevisionSistema->setMinimumHeight(320);
        if (QVBoxLayout* content = RecordLayout::pageContent(tsSistema))
            content->insertWidget(0, RevisionSistema, 1);
    }
    if (tsExamen) {
        ExamenFisico = FindingsGrid::build(tsExamen, QStringLiteral("ExamenFisico"), dsFisico, QStringLiteral("Zona"));
        ExamenFisico->setMinimumHeight(260);
        if (QVBoxLayout* content = RecordLayout::pageContent(tsExamen))
            content->insertWidget(content->count() - 1, ExamenFisico, 1);
    }

    // The separator under the external cause, shown with the violence groups.
    if (QVBoxLayout* content = RecordLayout::pageContent(findChild<TabSheet*>(QStringLiteral("tsBasicos")))) {
        auto* separador = new QLabel(content->parentWidget());
        separador->setObjectName(QStringLiteral("lbSeparador2"));
        separador->setFrameShape(QFrame::HLine);
        QWidget* grupo = findChild<QWidget*>(QStringLiteral("GrupoViolencia"));
        content->insertWidget(content->indexOf(grupo), separador);
    }
    // The history bar offers the previous attentions only.
    acLaboratorio->setExecuteHandler({});
    acLaboratorio->setVisible(false);

    if (findChild<QWidget*>(QStringLiteral("Gestaciones"))) {
        // A record whose live births are typed, not computed, counts the gestations alone.
        auto* vivos = findChild<QWidget*>(QStringLiteral("PartosVivos"));
        if (vivos && vivos->isEnabled())
            RecordCalculators::bindGestations(this);
        else
            RecordCalculators::bindObstetricCounts(this);
    }
    RecordCalculators::bindBodyMassIndex(this);
    FormControls::onChange(ctl("CausaExtConsulta"), this, [this] { CausaExtConsultaPropertiesChange(); });
    showViolenceEvent(false);
}

MedicalConsultationForm::~MedicalConsultationForm() = default;

QWidget* MedicalConsultationForm::ctl(const char* AName) const
{
    return FormControls::control(const_cast<MedicalConsultationForm*>(this), str(AName));
}

QString MedicalConsultationForm::value(const char* AName) const
{
    return FormControls::valueText(ctl(AName));
}

bool MedicalConsultationForm::isWoman() const
{
    return ingresoText(QStringLiteral("SexoMF")) == QLatin1String("F");
}

ClinicalDataModule* MedicalConsultationForm::createDataModule()
{
    ClinicalDataModule* dm = newDataModule();
    for (const char* name : {"tbSistema", "tbFisico"})
        dm->addDataSet({.name = str(name), .fields = FindingsGrid::fields()})->OnNewRecord = FindingsGrid::startNormal;
    if (FNotas)
        dm->addDataSet({.name = QStringLiteral("tbNotas")});
    return dm;
}

void MedicalConsultationForm::beforePrint()
{
    if (FNotas)
        loadAdmissionNotes();
}

void MedicalConsultationForm::afterOpeningCall()
{
    dsSistema->SetDataSet(dataset(QStringLiteral("tbSistema")));
    dsFisico->SetDataSet(dataset(QStringLiteral("tbFisico")));
    FEdadAA = FormHelpers::fieldInt(dataset(QStringLiteral("tbIngreso")), QStringLiteral("EdadAA"));
    if (TField* f = dmLocal->tbNovedad->FindField(QStringLiteral("FechaAtn")))
        f->SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
}

void MedicalConsultationForm::memberDefaults()
{
    // The signs are taken again; weight, height and the other measures keep the copy.
    for (const char* name : {"Temperatura", "FrecuenciaCard", "FrecuenciaResp", "Fetocardia", "PresionArtS",
                             "PresionArtD", "PerimetroCefalico"})
        if (QWidget* w = findChild<QWidget*>(str(name)))
            FormControls::setValue(w, 0);
    if (value("FinalidadConsulta").isEmpty())
        FormControls::setValue(ctl("FinalidadConsulta"), QStringLiteral("10"));
    if (value("CausaExtConsulta").isEmpty())
        FormControls::setValue(ctl("CausaExtConsulta"), QStringLiteral("13"));
    if (QWidget* cervix = findChild<QWidget*>(QStringLiteral("CancerCervix")); cervix && !isWoman())
        FormControls::setValue(cervix, QStringLiteral("NA"));
}

void MedicalConsultationForm::MostrarDatosForm()
{
    CareEventForm::MostrarDatosForm();
    if (QWidget* gestacion = findChild<QWidget*>(QStringLiteral("gbGestacion")))
        gestacion->setHidden(!isWoman());
    if (FOperation != rcCon)
        for (const char* name : {"CancerCervix", "AntGinecologico", "Fetocardia"})
            if (QWidget* w = findChild<QWidget*>(str(name)))
                w->setEnabled(isWoman());
    // The SOAT attention follows the cause loaded, not the one being typed.
    if (acImpSoat)
        mnAtencion->setWidgetVisible(findChild<QToolButton*>(QStringLiteral("btImpSoat")),
                                     value("CausaExtConsulta") == QLatin1String("02"));
}

void MedicalConsultationForm::useSoatPrint()
{
    acImpSoat = addAction(QStringLiteral("acImpSoat"), QStringLiteral("Atención SOAT"), QStringLiteral("print"), 0);
    acPrelSoat = addAction(QStringLiteral("acPrelSoat"), QStringLiteral("Presentación Preliminar"), QString(), 1);
    acDisenoSoat = addAction(QStringLiteral("acDisenoSoat"), QStringLiteral("Modificar Diseño"), QString(), 2);
    for (Action* a : {acImpSoat, acPrelSoat, acDisenoSoat})
        a->setExecuteHandler([this](Action& act) { printSoat(act.Tag()); });
}

void MedicalConsultationForm::setIniParams()
{
    CareEventForm::setIniParams();
    // After the attention's and the orders' prints.
    if (acImpSoat)
        FormHelpers::addMenuButton(mnAtencion, QStringLiteral("btImpSoat"), QStringLiteral("Atención SOAT"),
                                   {acImpSoat, acPrelSoat, nullptr, acDisenoSoat}, QStringLiteral("print"));
}

void MedicalConsultationForm::memberRights()
{
    for (Action* a : {acImpSoat, acPrelSoat, acDisenoSoat})
        if (a)
            a->setUpdateHandler([](Action& act) { act.setEnabled(act.hasExecuteHandler()); });
}

void MedicalConsultationForm::CausaExtConsultaPropertiesChange()
{
    // A record that shows the event only for some admission types leaves it as it is
    // (hidden from the start) for the others.
    if (!FTiposIngresoViolencia.isEmpty() && !FTiposIngresoViolencia.contains(ingresoText(QStringLiteral("TipoIngId"))))
        return;
    bool violencia = false;
    for (const char* code : kCausasViolencia)
        violencia = violencia || value("CausaExtConsulta") == QLatin1String(code);
    showViolenceEvent(violencia);
}

void MedicalConsultationForm::showViolenceEvent(bool AShow)
{
    for (const char* name : kGruposViolencia)
        if (QWidget* w = findChild<QWidget*>(str(name)))
            w->setHidden(!AShow);
}

void MedicalConsultationForm::saveCheckConditions(SaveChecks& AChecks)
{
    AChecks.when("adulto", FEdadAA > 14)
        .rule("sistemas",
              [this] {
                  FindingsGrid::requireAnnotations(RevisionSistema, tsSistema,
                                                   QStringLiteral("No se ha especificado una anotación para el sistema "),
                                                   QStringLiteral(", encontrado como ANORMAL"));
                  return false;
              })
        .rule("examen", [this] {
            FindingsGrid::requireAnnotations(ExamenFisico, tsExamen, QStringLiteral("No se ha especificado una anotación para la zona "),
                                             QStringLiteral(" del exámen físico, encontrado como ANORMAL"));
            return false;
        });
}
