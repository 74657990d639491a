#include "health/carerouteforms/frmCareRouteFormsInstUnt.h"

#include "health/carerouteforms/CareRouteFormsForms.h"
#include "health/carerouteforms/common/CareRouteScreens.h"
#include "health/carerouteforms/common/GeriatricScreens.h"
#include "health/carerouteforms/dmCareRouteFormsUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/formengine/RecordLayout.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/PageControl.h"

#include <QLabel>

#include <vector>

TfrmBase* newTfrmCareRouteFormsInst(QObject* AOwner) { return new TfrmCareRouteFormsInst(AOwner); }

namespace {
// The module's sources share one unit in a batch build: this file's names stay in `inst`.
namespace inst {

const CareEventSpec kSpec{
    .className = QStringLiteral("TfrmCareRouteFormsInst"),
    .caption = QStringLiteral(" Escalas de Barthel & Lawton-Brody"),
    .library = QStringLiteral("PATIENTADMISSION.BPL"),
    .editLibrary = QStringLiteral("CAREROUTEFORMS.BPL"),
    .defaultFormId = 131,
    .openMethod = QStringLiteral("getParamsFormSalida"),
    .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                    careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                    careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")), careServerTime(QStringLiteral("FechaSys"))},
    .loadMethod = QStringLiteral("getNovedadDataForm"),
    .saveMethod = QStringLiteral("guardarNovedadSeguridad"),
    // The record keeps no opening time of its own: FechaIni goes as the zero date, as the
    // patient-safety records send it.
    .saveParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::Operacion),
                   careParam(CareParam::FormId), careParam(CareParam::DatosForm),
                   careParam(CareParam::FechaAtn, QStringLiteral("FechaIni"))},
    .printMethod = QStringLiteral("getNovedadConsultaImpr"),
    .printParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId)},
    .printResults = {careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa"))},
    .reportCode = QStringLiteral("CAREROUTEFORMSINS"),
    .reportDataSets = careRecordReportData(),
    .lockNoun = QStringLiteral("Escalas de Barthel & Lawton-Brody"),
    .ownershipMessage = QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"),
    .forceViewWhenClosed = false,
    .editRule = CareEditRule::Always,
    .hideEditWhenLocked = false,
    .notificationReminder = false,
    .rights = careClinicalRights(),
    .diagnoses = {},
    .prefill = {CarePrefill::AdmissionData, CarePrefill::MemberDefaults},
    .historyBar = false,
    .attentionTime = false,
    .registroPage = false,
    .autosave = false,
    .viewSkin = false,
    .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir")},
    .designApart = false,
};

// The two scales as the old-age record has them, with the items kept as Tag 1 (the
// totals and classes stay 3), no numbers in the page captions and the headings telling
// that the score comes once every item is answered.
const LayoutRow kResumen[] = {
    {LayoutKind::Memo, "DatoGrid1", nullptr, nullptr, 1},
    {LayoutKind::Memo, "DatoGrid2", nullptr, nullptr, 1},
};

std::vector<LayoutChange> changes()
{
    std::vector<LayoutChange> out{
        {LayoutOp::Change, "tsIndiceBarthel", {.caption = "Índice de Barthel"}},
        {LayoutOp::Change, "lblBarthelTitulo",
         {.initial = "Índice de Barthel (Mide la capacidad de una persona para realizar diez actividades de la vida "
                     "diaria, El puntaje se obtendrá al diligenciar todos los items) "}},
        {LayoutOp::Change, "LawtonBrody", {.caption = "Escala de Lawton-Brody"}},
        {LayoutOp::Change, "lblLawtonTitulo",
         {.initial = "Escala de Lawton Brody (Mide autonomía física de las personas en las actividades instrumentales de "
                     "la vida diaria, El puntaje se obtendrá al diligenciar todos los items)"}},
    };
    for (const char* item : GeriatricLayout::kBarthelItems)
        out.push_back({LayoutOp::Change, item, {.tag = 1}});
    for (const char* item : GeriatricLayout::kLawtonItems)
        out.push_back({LayoutOp::Change, item, {.tag = 1}});
    return out;
}

} // namespace inst
} // namespace

TfrmCareRouteFormsInst::TfrmCareRouteFormsInst(QObject* AOwner) : CareEventForm(inst::kSpec, AOwner)
{
    static const std::vector<LayoutRow> kRows =
        joinRows({GeriatricLayout::barthelPage(), GeriatricLayout::lawtonPage(), inst::kResumen});
    static const std::vector<LayoutChange> kChanges = inst::changes();
    buildPages(RecordLayout(kRows, kChanges));
    acEditar->setText(QStringLiteral("Modificar Atención"));
    for (const char* memo : {"DatoGrid1", "DatoGrid2"})
        FormControls::control(this, QString::fromLatin1(memo))->hide();
    for (const char* page : {"tsIndiceBarthel", "LawtonBrody"})
        scrollByWheel(FormControls::control(this, QString::fromLatin1(page)), WheelStep::DeltaOver10);
    FGeriatric = new GeriatricScreens(this, {.oldAge = false, .summaries = true});
    FGeriatric->bind();
}

TfrmCareRouteFormsInst::~TfrmCareRouteFormsInst() = default;

ClinicalDataModule* TfrmCareRouteFormsInst::createDataModule()
{
    return new TdmCareRouteForms(this);
}

void TfrmCareRouteFormsInst::doCreateForm(StringList& AParams)
{
    // The admission's rows and a saved record arrive as they were given.
    const LoadHold hold = FGeriatric->holdForLoad();
    CareEventForm::doCreateForm(AParams);
    pcAtencion->setCurrentIndex(0);
}

void TfrmCareRouteFormsInst::memberDefaults()
{
    FNovedadId = 0;
    TClientDataSet* novedad = dmLocal->tbNovedad;
    if (!novedad->Active() || !novedad->FindField(QStringLiteral("IngresoId")) || !novedad->FindField(QStringLiteral("NovedadId"))) {
        novedad->Close();
        novedad->FieldDefs().Clear();
        for (const char* field : {"IngresoId", "NovedadId"})
            novedad->FieldDefs().Add(QString::fromLatin1(field), ftInteger);
        novedad->CreateDataSet();
    }
    novedad->EmptyDataSet();
    novedad->Append();
    novedad->FieldByName(QStringLiteral("IngresoId"))->SetAsInteger(FIngresoId);
    novedad->FieldByName(QStringLiteral("NovedadId"))->SetAsInteger(0);
    novedad->Post();
}

void TfrmCareRouteFormsInst::ModificarRegistro()
{
    pcAtencion->setCurrentIndex(0);
    CareEventForm::ModificarRegistro();
}

void TfrmCareRouteFormsInst::MostrarDatosForm()
{
    showPlainPatientHeader(QStringLiteral("EdadMin"));
    FGeriatric->setPatient(ingresoText(QStringLiteral("SexoMF")));
}

void TfrmCareRouteFormsInst::CargarDatosForm()
{
    const LoadHold hold = FGeriatric->holdForLoad();
    auto* dm = static_cast<TdmCareRouteForms*>(dmLocal);
    TClientDataSet* datos = dm->tbDatosForm;
    {
        TTCPClientCall call(*dmLocal->svrCont, spec().loadMethod, spec().serverClass);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
        datos->SetIndexFieldNames(QString());
        datos->Close();
        call->getDataSet(datos);
        // The programme's controls come along; this record does not show them.
        dm->tbControl->Close();
        call->getDataSet(dm->tbControl, nullptr, QStringLiteral("HistoriaPyPCtl"), false, true);
    }
    if (datos->Active() && datos->FindField(QStringLiteral("NombreVar"))) {
        datos->SetIndexFieldNames(QStringLiteral("NombreVar"));
        TFormUtil::cargarDataForm(this, datos);
    }
    MostrarDatosForm();
}
