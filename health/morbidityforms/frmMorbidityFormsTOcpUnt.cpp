// The therapist's notes of an admission: "Terapia Ocupacional" (FormId 88) and
// "Terapia Respiratoria" (FormId 87), one form with the respiratory note's auscultation
// and printed orders on top. The note (treatment goals, inspection, palpation, function,
// conduct) and its diagnoses are saved as the generic name/value record. A new note
// starts from the admission's rows and, while it has no main diagnosis of its own, takes
// the consultation's four diagnoses and their type. Anyone with "MED" may amend a note
// at any time: no owner check and no edit-time lock (the company row is not read).
#include "health/formengine/CareEventForm.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/HistoryRows.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/SaveChecks.h"
#include "health/morbidityforms/MorbidityCareTables.h"
#include "health/morbidityforms/MorbidityFormsForms.h"
#include "health/morbidityforms/dmMorbidityFormsUnt.h"
#include "platform/widgets/ActionList.h"

namespace tocp {

using K = LayoutKind;

const SaveCheck kChecks[] = {
    {SaveCheck::Required, "inspeccion", "No se ha especificado la Inspección"},
    {SaveCheck::Required, "Palpacion", "No se ha especificado la palpación"},
    {SaveCheck::Required, "FinalidadConsulta", "No se ha especificado la finalidad de la Consulta"},
    {SaveCheck::Required, "CausaExtConsulta", "No se ha especificado la causa externa de la consulta"},
    {SaveCheck::Required, "DiagnosticoSal", "No se ha especificado el diagnóstico principal"},
    {SaveCheck::Required, "TipoDiagnosticoSal", "No se ha especificado el tipo de diagnóstico principal"},
};

const LayoutRow kOcupacional[] = {
    {K::Page, "tsTerapia", "Terapia Ocupacional"},
    {K::Memo, "ObjetivosTratm", "Objetivos de tratamiento :", nullptr, 1},
    {K::Memo, "inspeccion", "Inspección *:", nullptr, 1},
    {K::Memo, "Palpacion", "Palpación *:", nullptr, 1},
    {K::Memo, "Funcion", "Función :", nullptr, 1},
    {K::Memo, "Conducta", "Conducta :", nullptr, 1},
};

const LayoutRow kRespiratoria[] = {
    {K::Page, "tsTerapia", "Terapia Respiratoria"},
    {K::Memo, "ObjetivosTratm", "Objetivos tratamiento :", nullptr, 1},
    {K::Memo, "inspeccion", "Inspección *:", nullptr, 1},
    {K::Memo, "Palpacion", "Palpación *:", nullptr, 1},
    {K::Memo, "Auscultacion", "Auscultación :", nullptr, 1},
    {K::Memo, "Funcion", "Función :", nullptr, 1},
    {K::Memo, "Conducta", "Conducta :", nullptr, 1},
};

const LayoutRow kDiagnostico[] = {
    {K::Page, "tsDiagnostico", " Diagnóstico "},
};

const LayoutRow kCausaFinalidad[] = {
    {K::List, "CausaExtConsulta", "Causa Externa Consulta * :", nullptr, 2},
    {K::List, "FinalidadConsulta", "Finalidad de la Consulta * :", nullptr, 2},
};

struct Therapy {
    const char* className;
    const char* caption;
    int formId;
    const char* reportCode;
    bool orders;   // the print reads the order rows ("Detalle") and binds them as "Ordenes"
};

CareEventSpec therapySpec(const Therapy& t)
{
    CareEventSpec s{
        .className = QString::fromLatin1(t.className),
        .caption = QString::fromUtf8(t.caption),
        .library = QStringLiteral("PATIENTADMISSION.BPL"),
        .defaultFormId = t.formId,
        .openMethod = QStringLiteral("getParamsFormSalida"),
        .openResults = morbidity::salidaOpenResults(false),
        .loadMethod = QStringLiteral("getNovedadDataForm"),
        .saveMethod = QStringLiteral("guardarNovedadForm"),
        .saveParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::Operacion),
                       careParam(CareParam::FormId), careParam(CareParam::DatosForm)},
        .printMethod = QStringLiteral("getNovedadConsultaImpr"),
        .printParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId)},
        .printResults = {careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa"))},
        .reportCode = QString::fromLatin1(t.reportCode),
        .reportDataSets = morbidity::recordReportDataSets(),
        .lockNoun = QString::fromUtf8(t.caption),
        .editRule = CareEditRule::OpenAdmission,
        .responsableStates = {QStringLiteral("AC")},
        .responsableQuestion = QStringLiteral("Confirma Aceptar la Responsabilidad sobre los Información registrada en esta "
                                              "Evolución? "),
        .hideEditWhenLocked = false,
        .notificationReminder = false,
        .rights = {{.option = QStringLiteral("MED"), .actions = {QStringLiteral("acEditar")}},
                   {.option = QStringLiteral("DSG"), .actions = {QStringLiteral("acDiseno")}},
                   {.option = QStringLiteral("MES"), .actions = {QStringLiteral("acResponsable")}}},
        .checks = kChecks,
        .diagnoses = {{QStringLiteral("DiagnosticoSal"), QStringLiteral("NomDiagnosticoSal")},
                      {QStringLiteral("DiagnosticoSal1"), QStringLiteral("NomDiagnosticoSal1")},
                      {QStringLiteral("DiagnosticoSal2"), QStringLiteral("NomDiagnosticoSal2")},
                      {QStringLiteral("DiagnosticoSal3"), QStringLiteral("NomDiagnosticoSal3")}},
        .prefill = {CarePrefill::AdmissionData, CarePrefill::MemberDefaults},
        .historyBar = false,
        .attentionTime = false,
        .focusControl = QStringLiteral("inspeccion"),
        .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir")},
    };
    if (t.orders) {
        s.printResults.append(careTable(QStringLiteral("Detalle"), QStringLiteral("tbDetalle")));
        s.reportDataSets.append({QStringLiteral("Ordenes"), QStringLiteral("tbDetalle")});
    }
    return s;
}

const CareEventSpec kOcupacionalSpec = therapySpec(
    {.className = "TfrmMorbidityFormsTOcp", .caption = "Terapia Ocupacional", .formId = 88, .reportCode = "MORBIDITYFORMSTO", .orders = false});
const CareEventSpec kRespiratoriaSpec =
    therapySpec({.className = "TfrmMorbidityFormsTrsp", .caption = "Terapia Respiratoria", .formId = 87,
                 .reportCode = "MORBIDITYFORMSTR", .orders = true});

const std::vector<LayoutRow>& noteLayout(bool ARespiratory)
{
    static const std::vector<LayoutRow> kOcp = joinRows({kOcupacional, kDiagnostico, HistoryRows::recordDiagnoses(), kCausaFinalidad});
    static const std::vector<LayoutRow> kRsp = joinRows({kRespiratoria, kDiagnostico, HistoryRows::recordDiagnoses(), kCausaFinalidad});
    return ARespiratory ? kRsp : kOcp;
}

class TherapyNoteForm : public CareEventForm {
public:
    TherapyNoteForm(const CareEventSpec& ASpec, bool ARespiratory, QObject* AOwner) : CareEventForm(ASpec, AOwner)
    {
        resize(900, 640);
        buildPages(RecordLayout(noteLayout(ARespiratory)));
        useSummaryPage(QStringLiteral("Resumen Atención"));
        acEditar->setText(QStringLiteral("Modificar Atención"));
        acImprimir->setText(QStringLiteral("Imprimir Atención"));
    }

protected:
    ClinicalDataModule* createDataModule() override { return new TdmMorbidityForms(this); }

    // The consultation's diagnoses, unless the admission's rows gave the note its own.
    void memberDefaults() override
    {
        if (FormControls::valueText(FormControls::control(this, QStringLiteral("DiagnosticoSal"))).isEmpty())
            copyRecordDiagnoses(tbDatosIngreso);
    }
};

} // namespace tocp

TfrmBase* newTfrmMorbidityFormsTOcp(QObject* AOwner)
{
    return new tocp::TherapyNoteForm(tocp::kOcupacionalSpec, false, AOwner);
}

TfrmBase* newTfrmMorbidityFormsTrsp(QObject* AOwner)
{
    return new tocp::TherapyNoteForm(tocp::kRespiratoriaSpec, true, AOwner);
}
