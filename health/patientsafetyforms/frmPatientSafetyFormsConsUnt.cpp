// The programme's general medical consultation ("Consulta Médica", FormId 103): the
// engine's consultation with the review of systems and the examination written as free
// text (no grids), the vital signs with the body-mass index and the mean arterial
// pressure, every one of them required, and the event of an accident, a poisoning or
// violence shown only for emergency admissions ("U"). Its rights are asked on the
// module's own program, but for modifying another professional's record.
#include "health/formengine/ConsultationForm.h"
#include "health/formengine/HistoryRows.h"
#include "health/formengine/RecordCalculators.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/SaveChecks.h"
#include "health/patientsafetyforms/PatientSafetyFormsForms.h"
#include "health/patientsafetyforms/common/SafetyRecordForm.h"
#include "health/patientsafetyforms/dmPatientSafetyFormsUnt.h"

namespace {

using K = LayoutKind;

const LayoutRow kConsDatos[] = {
    {K::Page, "tsBasicos", " Datos Consulta "},
    {K::List, "FinalidadConsulta", "Finalidad de la Consulta * :", nullptr, 2},
    {K::List, "CausaExtConsulta", "Causa Externa Consulta * :", nullptr, 2},
    {K::Memo, "MotivoConsulta", "Motivo de la Consulta * :", nullptr, 2},
    {K::Memo, "EnfermedadActual", "Enfermedad Actual :", nullptr, 2},
};

const LayoutRow kConsExamen[] = {
    {K::Page, "tsAntecedente", " Examen Físico "},
    {K::Memo, "AntecedentesPersonales", "Antecedentes Personales :", nullptr, 2},
    {K::Memo, "Revisionxsistema", "Revisión por Sistema :", nullptr, 2},
    {K::Group, "gbSignos", " Signos Vitales "},
    {K::Number, "Peso", "Peso (Kg) * :", nullptr, 6, 80, "0"},
    {K::Number, "Talla", "Talla (cms) * :", nullptr, 6, 80, "0"},
    {K::Number, "IMC", "IMC (kg/m2) :", nullptr, 6, 80, "0", 0, true},
    {K::Number, "FrecuenciaCard", "Frecuencia Cardiaca * :", nullptr, 6, 80, "0"},
    {K::Number, "FrecuenciaResp", "Frecuencia Respiratoria * :", nullptr, 6, 80, "0"},
    {K::Number, "Temperatura", "Temperatura * :", nullptr, 6, 80, "0"},
    {K::Number, "PresionArtS", "Presión Arterial Sístole * :", nullptr, 6, 80, "0"},
    {K::Number, "PresionArtD", "Presión Arterial  Diástole * :", nullptr, 6, 80, "0"},
    {K::Number, "PAM", "PAM :", nullptr, 6, 80, "0"},
    {K::Group, "gbExamen", nullptr},
    {K::Memo, "ExamenFisico", "Examen Físico :", nullptr, 2},
    {K::Page, "tsDiagnostico", "Diagnóstico"},
};

const LayoutRow kConsDiagnostico[] = {
    {K::Memo, "DiagnosticoMedico", "Diagnóstico Médico :", nullptr, 2},
};

const std::vector<LayoutRow>& consLayout()
{
    static const std::vector<LayoutRow> kRows =
        joinRows({kConsDatos, HistoryRows::violenceEvent(), kConsExamen, HistoryRows::consultationDiagnoses(), kConsDiagnostico});
    return kRows;
}

// The save's checks, in order: the consultation's but the state of consciousness (the
// required fields, the event's while it is shown), then every vital sign (a child's
// pressures too; no exemption).
const SaveCheck kConsSignos[] = {
    {SaveCheck::Positive, "Peso", "No se ha especificado un valor para el PESO (en kgs)"},
    {SaveCheck::Positive, "Talla", "No se ha especificado un valor para la TALLA (en cms)"},
    {SaveCheck::Positive, "Temperatura", "No se ha especificado un valor para la TEMPERATURA (en c°)"},
    {SaveCheck::Positive, "FrecuenciaCard", "No se ha especificado un valor para la Frecuencia Cardiaca"},
    {SaveCheck::Positive, "FrecuenciaResp", "No se ha especificado un valor para la Frecuencia Respiratoria"},
    {SaveCheck::Positive, "PresionArtS", "No se ha especificado un valor para la Presión Arterial (Sístole)"},
    {SaveCheck::Positive, "PresionArtD", "No se ha especificado un valor para la Presión Arterial (Diástole)"},
};

const std::vector<SaveCheck> kConsChecks = joinChecks({consultationChecks(false), kConsSignos});

CareEventSpec consSpec()
{
    CareEventSpec s = consultationSpec({.className = "TfrmPatientSafetyFormsCons",
                                        .caption = "Consulta Médica",
                                        .editLibrary = "PATIENTSAFETYFORMS.BPL",
                                        .formId = 103,
                                        .reportCode = "PATIENTSAFETYFORMSCONS",
                                        .lockNoun = "La Consulta Médica",
                                        .checks = kConsChecks});
    s.library = QStringLiteral("PATIENTSAFETYFORMS.BPL");
    // No grids: neither the systems and zones of the opening, nor their merge, save or print.
    QList<CareResult> abre;
    for (const CareResult& r : s.openResults)
        if (r.result != QLatin1String("Sistema") && r.result != QLatin1String("Zonas"))
            abre.append(r);
    s.openResults = abre;
    s.loadMerges = {};
    QList<CareParam> guarda;
    for (const CareParam& p : s.saveParams)
        if (p.kind != CareParam::DataSet)
            guarda.append(p);
    s.saveParams = guarda;
    s.reportDataSets = careRecordReportData({{QStringLiteral("Detalle"), QStringLiteral("tbDetalle")},
                                             {QStringLiteral("Notas"), QStringLiteral("tbNotas")}});
    s.ordersReportCode = QStringLiteral("PATIENTSAFETYFORMSORDN");
    s.rights = {{.option = QStringLiteral("DSG"), .actions = {QStringLiteral("acDiseno")}},
                {.option = QStringLiteral("MED"), .actions = {QStringLiteral("acEditar")}},
                {.option = QStringLiteral("MES"), .actions = {QStringLiteral("acResponsable")}},
                {.option = QStringLiteral("ACT"), .library = QStringLiteral("PATIENTADMISSION.BPL")}};
    return s;
}

const CareEventSpec kConsSpec = consSpec();

class TfrmPatientSafetyFormsCons : public MedicalConsultationForm {
public:
    explicit TfrmPatientSafetyFormsCons(QObject* AOwner)
        : MedicalConsultationForm(kConsSpec, RecordLayout(consLayout()), AOwner)
    {
        FTiposIngresoViolencia = {QStringLiteral("U")};
        printAdmissionNotes();
        RecordCalculators::bindMeanArterialPressure(this);
    }

protected:
    ClinicalDataModule* newDataModule() override { return new TdmPatientSafetyForms(this); }
};

} // namespace

TfrmBase* newTfrmPatientSafetyFormsCons(QObject* AOwner)
{
    return new TfrmPatientSafetyFormsCons(AOwner);
}
