// The disability report ("Informe de Discapacidad", FormId 153): a summary of the
// clinical history, the diagnoses and the kinds of disability found, on the generic
// form-event calls. Nothing is required (the starred captions are captions only), an
// admission that is no longer active still opens in the mode asked, and the report has
// no edit copy: its view prints it.
#include "health/formengine/CareEventForm.h"
#include "health/formengine/HistoryRows.h"
#include "health/formengine/RecordLayout.h"
#include "health/specialtyrecordforms/SpecialtyRecordFormsForms.h"
#include "health/specialtyrecordforms/dmSpecialtyRecordFormsUnt.h"
#include "platform/widgets/ActionList.h"

#include <QLabel>

#include <vector>

namespace {
namespace cdis {

using K = LayoutKind;

const LayoutRow kInforme[] = {
    {K::Page, "tsBasicos", "Informe de Discapacidad"},
    {K::Memo, "HistoriaClin", "RESUMEN HISTORIA CLINICA", nullptr, 1},
    {K::Group, "gbDiagnostico", nullptr},
};

const LayoutRow kDiscapacidad[] = {
    {K::Group, "gbDiscapacidad", "TIPO DE DISCAPACIDAD :"},
    {K::Check, "DiscFisica", "FISICA", nullptr, 3},
    {K::Check, "DiscMental", "MENTAL", nullptr, 3},
    {K::Check, "DiscAuditiva", "AUDITIVA", nullptr, 3},
    {K::Check, "DiscVisual", "VISUAL", nullptr, 3},
    {K::Check, "DiscIntelectual", "INTELECTUAL", nullptr, 3},
    {K::Check, "DiscMultiple", "MULTIPLE", nullptr, 3},
};

// The report's codes and their type carry the data tag 1 (the consultations' carry 2).
const LayoutChange kTags[] = {
    {LayoutOp::Change, "DiagnosticoPpal", {.kind = K::Lookup, .name = nullptr, .tag = 1}},
    {LayoutOp::Change, "TipoDiagnostico", {.kind = K::List, .name = nullptr, .tag = 1}},
    {LayoutOp::Change, "DiagnosticoRel1", {.kind = K::Lookup, .name = nullptr, .tag = 1}},
    {LayoutOp::Change, "DiagnosticoRel2", {.kind = K::Lookup, .name = nullptr, .tag = 1}},
    {LayoutOp::Change, "DiagnosticoRel3", {.kind = K::Lookup, .name = nullptr, .tag = 1}},
};

const std::vector<LayoutRow> kFilas = joinRows({kInforme, HistoryRows::consultationDiagnoses(), kDiscapacidad});

const CareEventSpec kCDis{
    .className = QStringLiteral("TfrmSpecialtyRecordFormsCDis"),
    .caption = QStringLiteral("Informe de Discapacidad"),
    .library = QStringLiteral("PATIENTADMISSION.BPL"),
    .defaultFormId = 153,
    .openMethod = QStringLiteral("getParamsFormNovedad"),
    .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                    careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                    careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                    careServerTime(QStringLiteral("FechaSys"))},
    .loadMethod = QStringLiteral("getNovedadDataForm"),
    .saveMethod = QStringLiteral("guardarNovedadForm"),
    .saveParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::Operacion),
                   careParam(CareParam::FormId), careParam(CareParam::DatosForm)},
    .printMethod = QStringLiteral("getNovedadImpr"),
    .printParams = {},
    .printResults = {careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa"))},
    .reportCode = QStringLiteral("SPECIALTYRECORDFORMSCDIS"),
    .reportDataSets = careRecordReportData(),
    .lockNoun = QStringLiteral("Informe de Discapacidad"),
    .ownershipMessage = QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"),
    .forceViewWhenClosed = false,
    .hideEditWhenLocked = false,
    .notificationReminder = false,
    .clearDiagnosisLabel = false,
    // Printing and previewing need no right of their own.
    .rights = {{.option = QStringLiteral("DSG"), .actions = {QStringLiteral("acDiseno")}}, {.option = QStringLiteral("ACT")}},
    .diagnoses = careDiagnoses(),
    .prefill = {CarePrefill::AdmissionData},
    .historyBar = false,
    .attentionTime = false,
    .registroPage = false,
    .viewSkin = false,
    .toolbar = {QStringLiteral("acImprimir")},
};

class TfrmSpecialtyRecordFormsCDis : public CareEventForm {
public:
    explicit TfrmSpecialtyRecordFormsCDis(QObject* AOwner) : CareEventForm(kCDis, AOwner)
    {
        resize(820, 560);
        acImprimir->setText(QStringLiteral("Imprimir Discapacidad"));
        buildPages(RecordLayout(kFilas, kTags));
        // The starred captions in dark red.
        for (const char* name : {"lbDiagnosticoPpal", "lbTipoDiagnostico"})
            if (auto* label = findChild<QLabel*>(QString::fromLatin1(name)))
                label->setStyleSheet(QStringLiteral("color: #600000;"));
    }

    // The header without the differential-approach notes.
    void MostrarDatosForm() override { showPlainPatientHeader(QStringLiteral("EdadMin")); }

protected:
    ClinicalDataModule* createDataModule() override { return new TdmSpecialtyRecordForms(this); }
};

} // namespace cdis
} // namespace

TfrmBase* newTfrmSpecialtyRecordFormsCDis(QObject* AOwner)
{
    return new cdis::TfrmSpecialtyRecordFormsCDis(AOwner);
}
