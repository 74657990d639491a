// "Gastroenterología": an endoscopy report, a diagnostic report of the findings of the
// server's table "GASTR" (DiagnosticReportForm), its equipment, referring physician,
// indication and sedation, and its diagnoses with the colonoscopy's result.
#include "health/clinicalrecordforms/ClinicalRecordFormsForms.h"
#include "health/clinicalrecordforms/DiagnosticReportForm.h"
#include "health/formengine/RecordLayout.h"

namespace {

const ReportMember kGastMember{.className = "TfrmClinicalRecordFormsGast",
                               .caption = "Gastroenterología",
                               .defaultFormId = 28,
                               .tablaPrm = "GASTR",
                               .lockNoun = "La Gastroenterología",
                               .reportCode = "PATIENTADMISSIONGAST",
                               .focusControl = "Equipo",
                               .templateImage = "Comment",
                               .singleClick = false};

const CareEventSpec kGastSpec = diagnosticReportSpec(kGastMember);

const LayoutRow kGastPages[] = {
    {LayoutKind::Page, "tsDatosIniciales", " Datos Iniciales "},
    {LayoutKind::UpperText, "Equipo", "Equipo :", nullptr, 1},
    {LayoutKind::UpperText, "MedicoRemite", "Médico Remitente :", nullptr, 1},
    {LayoutKind::Memo, "Indicacion", "Indicación :", nullptr, 1},
    {LayoutKind::Memo, "Sedaccion", "Sedacción :", nullptr, 1},
    {LayoutKind::Memo, "Analgesia", "Analgesia :", nullptr, 1},
    {LayoutKind::Memo, "Anestesia", "Anestesia :", nullptr, 1},
    {LayoutKind::Page, "tsDiagnostico", " Diagnóstico "},
    {LayoutKind::Memo, "DiagnosticoEnd", "Diagnóstico : Endóscopico  ", nullptr, 1},
    {LayoutKind::Memo, "DiagnosticoMedico", "Diagnósticos :", nullptr, 1},
    {LayoutKind::Memo, "Comentario", "Comentarios :", nullptr, 1},
    {LayoutKind::Memo, "Control", "Control :", nullptr, 1},
    {LayoutKind::List, "Rcolonoscopia", "Resultado : Colonoscopia ",
     "No aplica=0|Hallazgos compatibles con pólipos hiperplásicos=2|Hallazgos sugestivos de proceso preneoplásico=3|"
     "Hallazgos sugestivos de proceso neoplásico=4|Colonoscopia normal=5|Otros hallazgos=6|Riesgo no evaluado=21",
     1},
};

class TfrmClinicalRecordFormsGast : public DiagnosticReportForm {
public:
    explicit TfrmClinicalRecordFormsGast(QObject* AOwner) : DiagnosticReportForm(kGastSpec, kGastMember, kGastPages, AOwner) {}
};

} // namespace

TfrmBase* newTfrmClinicalRecordFormsGast(QObject* AOwner) { return new TfrmClinicalRecordFormsGast(AOwner); }
