#include "health/clinicalrecordforms/DiagnosticReportForm.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "health/clinicalrecordforms/dmClinicalRecordFormsUnt.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/TemplatePicker.h"
#include "health/formengine/grids/FindingsGrid.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Guarded.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QVBoxLayout>

namespace {

QString reportText(const char* s)
{
    return s ? QString::fromUtf8(s) : QString();
}

const QString kHallazgos = QStringLiteral("tbDetalle");

} // namespace

CareEventSpec diagnosticReportSpec(const ReportMember& m)
{
    return CareEventSpec{
        .className = reportText(m.className),
        .caption = reportText(m.caption),
        .library = QStringLiteral("PATIENTADMISSION.BPL"),
        .editLibrary = QStringLiteral("CLINICALRECORDFORMS.BPL"),
        .defaultFormId = m.defaultFormId,
        .openMethod = QStringLiteral("getParamsFormNovedad"),
        .openParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careMember(QStringLiteral("TablaPrm"))},
        .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                        careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                        careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                        careTable(QStringLiteral("TablaPrm"), kHallazgos, QStringLiteral("tbHallazgoFld")),
                        careServerTime(QStringLiteral("FechaSys"))},
        .loadMethod = QStringLiteral("getNovedadDataForm"),
        .saveMethod = QStringLiteral("guardarNovedadDetalle"),
        .saveParams = careRecordSaveParams({careDataSet(QStringLiteral("Detalle"), kHallazgos)}),
        .printMethod = QStringLiteral("getDatosEmpresa"),
        .printResults = {careTable(QStringLiteral("result"), QStringLiteral("tbEmpresa"))},
        .reportCode = reportText(m.reportCode),
        .reportDataSets = careRecordReportData({{QStringLiteral("Hallazgo"), kHallazgos}}),
        .lockNoun = reportText(m.lockNoun),
        .ownershipMessage = QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"),
        .editRule = CareEditRule::Always,
        .hideEditWhenLocked = false,
        .rights = {{.option = QStringLiteral("DSG"), .actions = {QStringLiteral("acDiseno")}},
                   {.option = QStringLiteral("AYD"), .actions = {QStringLiteral("acEditar")}},
                   {.option = QStringLiteral("ACT")}},
        .historyBar = false,
        .attentionTime = false,
        .registroPage = false,
        .viewSkin = false,
        .focusControl = reportText(m.focusControl),
        .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir")},
        .designApart = false,
    };
}

DiagnosticReportForm::DiagnosticReportForm(const CareEventSpec& ASpec, const ReportMember& AMember,
                                           std::span<const LayoutRow> APages, QObject* AOwner)
    : CareEventForm(ASpec, AOwner), FMember(AMember)
{
    acEditar->setText(QStringLiteral("Modificar Atención"));
    acImprimir->setText(QStringLiteral("Imprimir Atención"));
    dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
    // The first page, the findings, then the other pages.
    size_t second = 1;
    while (second < APages.size() && APages[second].kind != LayoutKind::Page)
        ++second;
    buildPages(RecordLayout(APages.first(second)));
    TabSheet* hallazgos = addPage(QStringLiteral("tsHallazgos"), QStringLiteral(" Hallazgos "));
    auto* v = new QVBoxLayout(hallazgos);
    v->setContentsMargins(0, 0, 0, 0);
    tvDetalle = FindingsGrid::buildWithTemplates(hallazgos, QStringLiteral("tvDetalle"), dsDetalle, FMember.memoWidth,
                                                 FMember.memoHeight);
    v->addWidget(tvDetalle);
    if (second < APages.size())
        buildPages(RecordLayout(APages.subspan(second)));

    Action* plantilla = addAction(QStringLiteral("acPlantilla"), QStringLiteral("Plantilla"), QStringLiteral("comment"));
    plantilla->setExecuteHandler([this](Action&) { acPlantillaExecute(); });
    auto openOnLink = [this] {
        GridColumn* focused = tvDetalle->focusedColumn();
        if (focused && focused->objectName() == QLatin1String("colPlantilla") && focused->Visible())
            guarded([this] { acPlantillaExecute(); });
    };
    if (FMember.singleClick)
        connect(tvDetalle, &QAbstractItemView::clicked, this, openOnLink);
    else
        tvDetalle->OnCellDblClick = [openOnLink](GridColumn*) { openOnLink(); };
}

DiagnosticReportForm::~DiagnosticReportForm() = default;

ClinicalDataModule* DiagnosticReportForm::createDataModule()
{
    return new TdmClinicalRecordForms(this);
}

void DiagnosticReportForm::setIniParams()
{
    CareEventForm::setIniParams();
    FindingsGrid::bindTemplateLink(this, tvDetalle, reportText(FMember.templateImage));
}

void DiagnosticReportForm::beforeOpeningCall()
{
    dmLocal->addDataSet({.name = QStringLiteral("tbHallazgoFld"), .fields = FindingsGrid::templateFields()});
}

void DiagnosticReportForm::afterOpeningCall()
{
    FPlantillas = new TemplatePicker(this, FFormId);
    TClientDataSet* hallazgos = dataset(kHallazgos);
    if (hallazgos->Active()) {
        // Every item offers its template.
        for (hallazgos->First(); !hallazgos->Eof(); hallazgos->Next()) {
            hallazgos->Edit();
            hallazgos->FieldByName(QStringLiteral("EditarPlan"))->SetAsString(QStringLiteral("1"));
            hallazgos->Post();
        }
        if (hallazgos->FindField(QStringLiteral("ValorInt")))
            hallazgos->SetIndexFieldNames(QStringLiteral("ValorInt"));
        hallazgos->First();
    }
    dsDetalle->SetDataSet(hallazgos);
}

void DiagnosticReportForm::ConsultarRegistro()
{
    CareEventForm::ConsultarRegistro();
    tvDetalle->columnByName(QStringLiteral("colPlantilla"))->setVisible(false);
}

void DiagnosticReportForm::CargarDatosForm()
{
    TClientDataSet* datos = dataset(QStringLiteral("tbDatosForm"));
    TClientDataSet* trabajo = dataset(QStringLiteral("tbTrabajo"));
    {
        TTCPClientCall call(*dmLocal->svrCont, spec().loadMethod, spec().serverClass);
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        call->AddParam(QStringLiteral("NovedadId"), FNovedadId);
        call->AddParam(QStringLiteral("TablaPrm"), reportText(FMember.tablaPrm));
        datos->SetIndexFieldNames(QString());
        call->getDataSet(datos);
        trabajo->Close();
        call->getDataSet(trabajo, nullptr, QStringLiteral("TablaPrm"), false, true);
    }
    // The saved findings onto the items of today's table; an item no longer there is dropped.
    TClientDataSet* hallazgos = dataset(kHallazgos);
    if (trabajo->Active() && hallazgos->Active() && trabajo->FindField(QStringLiteral("Codigo")))
        mergeRowsByKey(trabajo, hallazgos, QStringLiteral("Codigo"));
    trabajo->Close();
    if (datos->Active() && datos->FindField(QStringLiteral("NombreVar"))) {
        datos->SetIndexFieldNames(QStringLiteral("NombreVar"));
        TFormUtil::cargarDataForm(this, datos);
    }
    MostrarDatosForm();
}

void DiagnosticReportForm::acPlantillaExecute()
{
    TClientDataSet* hallazgos = dataset(kHallazgos);
    if (!hallazgos->Active() || hallazgos->IsEmpty() || FOperation == rcCon)
        return;
    TField* valor = hallazgos->FindField(QStringLiteral("ValorInt"));
    FPlantillas->openForRow(valor ? valor->AsInteger() : 0, hallazgos, QStringLiteral("Resultado"));
}

QVariant DiagnosticReportForm::memberValue(const QString& AName) const
{
    if (AName == QLatin1String("TablaPrm"))
        return reportText(FMember.tablaPrm);
    return CareEventForm::memberValue(AName);
}
