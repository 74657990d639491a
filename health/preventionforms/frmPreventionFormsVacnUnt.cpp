#include "health/preventionforms/frmPreventionFormsVacnUnt.h"

#include "framework/formfoundation/dmBaseUnt.h"
#include "health/formengine/grids/VaccinePlanGrid.h"
#include "health/preventionforms/PreventionFormsForms.h"
#include "health/preventionforms/dmPreventionFormsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QVBoxLayout>

namespace {

const QString kVacuna = QStringLiteral("tbVacuna");

// The plan's row colours, by style index; the groups cycle through the first four.
const QRgb kColores[] = {qRgb(255, 255, 179), qRgb(255, 225, 210), qRgb(185, 255, 185), qRgb(183, 232, 255),
                         qRgb(255, 191, 255)};

const CareEventSpec kVacn{
    .className = QStringLiteral("TfrmPreventionFormsVacn"),
    .caption = QStringLiteral("Plan de Vacunación"),
    .library = QStringLiteral("PATIENTADMISSION.BPL"),
    .editLibrary = QStringLiteral("PREVENTIONFORMS.BPL"),
    .defaultFormId = 6,
    .openMethod = QStringLiteral("getParamsFormVacuna"),
    .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                    careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                    careTable(QStringLiteral("Vacunas"), kVacuna, QStringLiteral("tbVacunaFld")),
                    careServerTime(QStringLiteral("FechaSys"))},
    .loadMethod = QStringLiteral("getNovedadDataVacuna"),
    .loadMerges = {{QStringLiteral("Vacunas"), kVacuna, QStringLiteral("VacunaId")}},
    .saveMethod = QStringLiteral("guardarNovedadVacuna"),
    .saveParams = careRecordSaveParams({careDataSet(QStringLiteral("Vacunas"), kVacuna)}),
    .printMethod = QStringLiteral("getDatosEmpresa"),
    .printResults = {careTable(QString(), QStringLiteral("tbEmpresa"))},
    .reportCode = QStringLiteral("PATIENTADMISSIONVACN"),
    .reportDataSets = {{QStringLiteral("Ingreso"), QStringLiteral("tbIngreso")},
                       {QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")},
                       {QStringLiteral("Novedad"), QStringLiteral("tbNovedad")},
                       {QStringLiteral("Vacunas"), kVacuna}},
    .forceViewWhenClosed = false,
    .hideEditWhenLocked = false,
    .notificationReminder = false,
    .rights = {{.option = QStringLiteral("DSG"), .actions = {QStringLiteral("acDiseno")}}},
    .historyBar = false,
    .attentionTime = false,
    .registroPage = false,
    .patientHeader = false,
    .viewSkin = false,
    .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir")},
};

} // namespace

TfrmPreventionFormsVacn::TfrmPreventionFormsVacn(QObject* AOwner) : CareEventForm(kVacn, AOwner)
{
    resize(900, 560);
    TabSheet* page = addPage(QStringLiteral("tsVacunas"), QStringLiteral(" Plan de Vacunación "));
    auto* box = new QVBoxLayout(page);
    box->setContentsMargins(2, 2, 2, 2);
    dsVacuna = new TDataSource(QStringLiteral("dsVacuna"), this);
    tvVacuna = new GridView(page, QStringLiteral("tvVacuna"));
    box->addWidget(tvVacuna);
    acEditar->setText(QStringLiteral("Modificar Registro"));
}

TfrmPreventionFormsVacn::~TfrmPreventionFormsVacn() = default;

ClinicalDataModule* TfrmPreventionFormsVacn::createDataModule()
{
    auto* dm = new TdmPreventionForms(this);
    dm->addDataSets({{.name = kVacuna},
                     {.name = QStringLiteral("tbVacunaFld"),
                      .fields = ClinicalDataModule::vacunaFldFields()}});
    return dm;
}

void TfrmPreventionFormsVacn::afterOpeningCall()
{
    // The plan in its order, grouped by due age, on its first dose; only the doses of
    // this admission or not applied yet can be edited.
    FVacunas = new VaccinePlanGrid(tvVacuna, FIngresoId);
    FVacunas->createColumns(29);
    if (TdmBase* session = dmData())
        FVacunas->setStyles(session, kColores);
    TClientDataSet* plan = dataset(kVacuna);
    if (plan->Active() && plan->FindField(QStringLiteral("OrdenId")))
        plan->SetIndexFieldNames(QStringLiteral("OrdenId"));
    dsVacuna->SetDataSet(plan);
    tvVacuna->setDataSource(dsVacuna);
    FVacunas->buildGroups();
    // The plan's columns share the grid's width in the proportion of what they show.
    tvVacuna->setColumnAutoWidth(true);
    tvVacuna->fitColumns();
}

void TfrmPreventionFormsVacn::doCreateForm(StringList& AParams)
{
    CareEventForm::doCreateForm(AParams);
    // The doses already applied are read for a new record too.
    if (FOperation == rcAdd)
        CargarDatosForm();
}

void TfrmPreventionFormsVacn::ModificarRegistro()
{
    // No owner check and no edit time: any nurse completes the plan.
    setFocusCtl(tvVacuna);
}

void TfrmPreventionFormsVacn::CargarDatosForm()
{
    hookDefaultVaccinator(false);
    tvVacuna->BeginUpdate();
    struct Resume {
        TfrmPreventionFormsVacn* f;
        ~Resume()
        {
            f->tvVacuna->EndUpdate();
            f->hookDefaultVaccinator(f->FOperation == rcAdd || f->FOperation == rcMod);
        }
    } resume{this};
    CareEventForm::CargarDatosForm();
}

void TfrmPreventionFormsVacn::hookDefaultVaccinator(bool on)
{
    if (!FVacunas)
        return;
    TdmBase* session = dmData();
    FVacunas->setDefaultVaccinator(on && session ? session->svrParams().values(QStringLiteral("NombreUsr")) : QString());
}

TfrmBase* newTfrmPreventionFormsVacn(QObject* AOwner)
{
    return new TfrmPreventionFormsVacn(AOwner);
}

// A cell still being typed (a vaccine's date or vaccinator) goes into its row before the
// save: it is never dropped with the editor.
void TfrmPreventionFormsVacn::beforeSave()
{
    if (tvVacuna && !tvVacuna->postEditor())
        Abort();
}
