#include "health/specialtyrecordforms/SpecialtyAssessmentForm.h"

#include "framework/formfoundation/FormHelpers.h"
#include "health/formengine/ClinicalDataModule.h"
#include "health/formengine/ConsultationForm.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/RecordLayout.h"
#include "health/specialtyrecordforms/dmSpecialtyRecordFormsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Formats.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/ToolBar.h"

#include <QLabel>
#include <QToolButton>

namespace {

QString str(const char* s) { return QString::fromUtf8(s); }

using K = LayoutKind;

const LayoutRow kPrimeraPagina[] = {
    {K::Page, "tsBasicos", " Datos Consulta "},
    {K::Memo, "MotivoConsulta", "Motivo de la Consulta * :", nullptr, 1},
    {K::List, "CausaExtConsulta", "Causa Externa Consulta * :", nullptr, 1},
    {K::List, "FinalidadConsulta", "Finalidad de la Consulta * :", nullptr, 1},
    {K::Group, "gbSesiones", "NÚMERO DE SESIONES REMITIDAS O TIEMPO DE EVOLUCIÓN :"},
    {K::Label, "lbCantidad", "Ordenado :"},
    {K::Label, "lbEjecutado", "Realizado :"},
    {K::Group, "gbPlan", nullptr},
    {K::Memo, "objetivos", "Objetivo :", nullptr, 1},
    {K::Memo, "Analisis", "Análisis :", nullptr, 1},
    {K::Memo, "Observaciones", "Observaciones :", nullptr, 1},
    {K::Text, "Fase", "Fase :", nullptr, 1},
};

} // namespace

std::span<const LayoutRow> assessmentFirstPage()
{
    return kPrimeraPagina;
}

CareEventSpec specialtyAssessmentSpec(const SpecialtyAssessmentArgs& A)
{
    SpecList<CareRight> rights = {{.option = QStringLiteral("DSG"), .actions = {QStringLiteral("acDiseno")}},
                                  {.option = QStringLiteral("MED"), .actions = {QStringLiteral("acEditar")}},
                                  {.option = QStringLiteral("MES"), .actions = {QStringLiteral("acResponsable")}}};
    if (A.othersRecords)
        rights.append({.option = QStringLiteral("ACT")});
    return {
        .className = str(A.className),
        .caption = str(A.caption),
        .library = QStringLiteral("PATIENTADMISSION.BPL"),
        .defaultFormId = A.formId,
        .openMethod = QStringLiteral("getParamsProcNovedad"),
        .openParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::FormId)},
        .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                        careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                        careTable(QStringLiteral("Detalle"), QStringLiteral("tbDetalle"), QStringLiteral("tbProcFld")),
                        careTable(QStringLiteral("Variables"), QStringLiteral("tbVariable")),
                        careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                        careTable(QStringLiteral("Procedimiento"), QStringLiteral("tbRegistro"), QStringLiteral("tbProcFld")),
                        careCombo(QStringLiteral("CausaExt"), QStringLiteral("CausaExtConsulta"), QStringLiteral("CausaNombre"),
                                  QStringLiteral("CausaCod")),
                        careCombo(QStringLiteral("Finalidad"), QStringLiteral("FinalidadConsulta"), QStringLiteral("ValorCar"),
                                  QStringLiteral("Codigo")),
                        careServerTime(QStringLiteral("FechaSys"))},
        .loadMethod = QStringLiteral("getNovedadDataConsulta"),
        .saveMethod = QStringLiteral("guardarNovedadConsulta"),
        .saveParams = careRecordSaveParams(),
        .printMethod = QStringLiteral("getNovedadConsultaImpr"),
        .printParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId)},
        .printResults = {careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                         careTable(QStringLiteral("Detalle"), QStringLiteral("tbDetalle"))},
        .reportCode = str(A.reportCode),
        .reportDataSets = careRecordReportData({{QStringLiteral("Ordenes"), QStringLiteral("tbDetalle")}}),
        .ordersReportCode = QStringLiteral("PATIENTADMISSIONORDN"),
        .lockNoun = str(A.lockNoun),
        .ownershipMessage = QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"),
        .responsableStates = {QStringLiteral("AC"), QStringLiteral("SU")},
        .hideEditWhenLocked = A.hideEditWhenLocked,
        .notificationReminder = false,
        .clearDiagnosisLabel = false,
        .rights = rights,
        .checks = consultationChecks(false).first(5),
        .diagnoses = careDiagnoses(),
        .prefill = {CarePrefill::AdmissionData, CarePrefill::PreviousRecord, CarePrefill::MemberDefaults},
        .attentionTime = false,
        .registroPage = false,
        .viewSkin = false,
        .focusControl = QStringLiteral("FinalidadConsulta"),
        .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir"), QStringLiteral("acImpOrden")},
    };
}

SpecialtyAssessmentForm::SpecialtyAssessmentForm(const CareEventSpec& ASpec, std::span<const LayoutRow> APages, QObject* AOwner,
                                                 HistoryBar ABar)
    : CareEventForm(ASpec, AOwner), FHistoryBar(ABar)
{
    acEditar->setText(QStringLiteral("Modificar Atención"));
    buildPages(RecordLayout(APages));
    if (FHistoryBar == HistoryBar::Docked)
        return;
    // The previous attentions, merged into the main bar while the form is active.
    mnHistoria->setWindowTitle(QStringLiteral("Nutrición"));
    acLaboratorio->setVisible(false);
    btnCopiarUltCns->hide();
    AddMenu(mnHistoria);
}

SpecialtyAssessmentForm::~SpecialtyAssessmentForm() = default;

ClinicalDataModule* SpecialtyAssessmentForm::createDataModule()
{
    auto* dm = new TdmSpecialtyRecordForms(this);
    dm->addDataSet({.name = QStringLiteral("tbProcFld"),
                    .fields = {{QStringLiteral("NomNum1"), ftString, 30},
                               {QStringLiteral("NomNum2"), ftString, 30},
                               {QStringLiteral("Modifica"), ftString, 1}}});
    return dm;
}

void SpecialtyAssessmentForm::memberDefaults()
{
    for (const auto& [name, code] : {std::pair{"FinalidadConsulta", "10"}, std::pair{"CausaExtConsulta", "13"}}) {
        QWidget* combo = FormControls::control(this, str(name));
        if (FormControls::valueText(combo).isEmpty())
            FormControls::setValue(combo, str(code));
    }
}

void SpecialtyAssessmentForm::MostrarDatosForm()
{
    showPlainPatientHeader(QStringLiteral("EdadMin"));
    TClientDataSet* registro = dataset(QStringLiteral("tbRegistro"));
    TClientDataSet* detalle = dataset(QStringLiteral("tbDetalle"));
    TField* cantidad = registro->Active() && !registro->IsEmpty() ? registro->FindField(QStringLiteral("Cantidad")) : nullptr;
    if (auto* l = findChild<QLabel*>(QStringLiteral("lbCantidad")))
        l->setText(FormatFloat(QStringLiteral("#,##0"), cantidad && !cantidad->IsNull() ? cantidad->AsFloat() : 0.0));
    if (auto* l = findChild<QLabel*>(QStringLiteral("lbEjecutado")))
        l->setText(FormatFloat(QStringLiteral("#,##0"), detalle->Active() ? detalle->RecordCount() : 0));
}

void SpecialtyAssessmentForm::ConsultarRegistro()
{
    CareEventForm::ConsultarRegistro();
    // The previous attentions stay at hand in every mode.
    if (FHistoryBar == HistoryBar::Merged)
        mnHistoria->show();
}
