#include "health/patientadmission/frmPatientAdmissionEvolUnt.h"

#include "health/formengine/HistoryRows.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/SaveChecks.h"
#include "health/patientadmission/ConsultationRecord.h"
#include "health/patientadmission/PatientAdmissionForms.h"
#include "health/patientadmission/PatientAdmissionRights.h"
#include "health/patientadmission/dmPatientAdmissionUnt.h"

#include <array>
#include <vector>

using namespace PatientAdmissionRights;

TfrmBase* newTfrmPatientAdmissionEvol(QObject* AOwner) { return new TfrmPatientAdmissionEvol(AOwner); }
TfrmBase* newTfrmPatientAdmissionICns(QObject* AOwner) { return new TfrmPatientAdmissionICns(AOwner); }
TfrmBase* newTfrmPatientAdmissionEvGn(QObject* AOwner) { return new TfrmPatientAdmissionEvGn(AOwner); }

namespace {

using K = LayoutKind;

// The evolution's page: the texts, the vital signs, then the diagnoses.
const LayoutRow kEvolNotaTextos[] = {
    {K::Page, "tsBasicos", " Evolución Médica "},
    {K::Group, "gbEvolucion", nullptr},
    {K::Memo, "EstadoActual", "Estado Actual :", nullptr, 1},
    {K::Memo, "ConceptoMedico", "Concepto del Médico * :", nullptr, 1},
    {K::Memo, "PlanManejo", "Plan de Manejo :", nullptr, 1},
    {K::Group, "gbSignosVitales", " Signos Vitales "},
    {K::Number, "FrecuenciaResp", "Frecuencia Respiratoria :", nullptr, 6, 80, "0"},
    {K::Number, "FrecuenciaCard", "Frecuencia Cardiaca :", nullptr, 6, 80, "0"},
    {K::Number, "Temperatura", "Temperatura :", nullptr, 6, 80, "0"},
    {K::Number, "Peso", "Peso (Kg) :", nullptr, 6, 80, "0"},
    {K::Number, "Talla", "Talla (cms) :", nullptr, 6, 80, "0"},
    {K::Number, "IMC", "IMC (kg/m2) :", nullptr, 6, 80, "0", 0, true},
    {K::Number, "PerCefalico", "PC (cms) :", nullptr, 6, 80, "0"},
    {K::Number, "Fetocardia", "Frecuencia Cardiaca Fetal :", nullptr, 6, 80, "0"},
    {K::Group, "gbPresionArterial", "Presión Arterial :"},
    {K::Number, "PresionArtS", "Sístole :", nullptr, 6, 80, "0"},
    {K::Number, "PresionArtD", "Diástole :", nullptr, 6, 80, "0"},
    {K::Group, "gbDiagnosticos", " Diagnósticos "},
    {K::List, "FinalidadConsulta", "Finalidad de la Consulta * :", nullptr, 2},
    {K::List, "CausaExtConsulta", "Causa Externa Consulta * :", nullptr, 2},
};
const LayoutRow kEvolNotaAislamiento[] = {
    {K::List, "medidaAislamiento", "Medida de Aislamiento :", ConsultationRecord::kMedidasAislamiento, 2},
};

std::span<const LayoutRow> evolNota()
{
    static const std::vector<LayoutRow> rows =
        joinRows({kEvolNotaTextos, HistoryRows::recordDiagnoses(), kEvolNotaAislamiento});
    return rows;
}

// The inter-consultation and the gynaecological consultation: no isolation measure, and
// the head's perimeter only shows a loaded value.
const LayoutChange kEvolSinAislamiento[] = {
    {LayoutOp::Remove, "medidaAislamiento"},
    {LayoutOp::Change, "PerCefalico", {.kind = K::Number, .name = "PerCefalico", .disabled = true}},
};
const LayoutChange kEvolInterConsulta[] = {
    {LayoutOp::Remove, "medidaAislamiento"},
    {LayoutOp::Change, "PerCefalico", {.kind = K::Number, .name = "PerCefalico", .disabled = true}},
    {LayoutOp::Change, "tsBasicos", {.kind = K::Page, .name = "tsBasicos", .caption = " Inter Consulta "}},
};

// The checks of the three notes, in order; the evolution's concept needs six characters
// with three letters besides.
const SaveCheck kEvolChecks[] = {
    {SaveCheck::Required, "ConceptoMedico", "No se ha especificado el concepto médico"},
    {SaveCheck::Required, "FinalidadConsulta", "No se ha especificado la finalidad de la Consulta"},
    {SaveCheck::Required, "CausaExtConsulta", "No se ha especificado la causa externa de la consulta"},
    {.kind = SaveCheck::Rule, .control = "ConceptoMedico", .rule = "minimoTexto"},
    {SaveCheck::Required, "DiagnosticoSal", "No se ha especificado el diagnóstico principal"},
    {SaveCheck::Required, "TipoDiagnosticoSal", "No se ha especificado el tipo de diagnóstico principal"},
};
// The same without the concept's length: the rule's row left out.
const std::array<SaveCheck, 5> kEvolChecksSinMinimo = {kEvolChecks[0], kEvolChecks[1], kEvolChecks[2], kEvolChecks[4],
                                                       kEvolChecks[5]};

const QString kEvolCopia = QStringLiteral(
    "Este proceso copia la información de la última Evolución. Es su responsabilidad modificar, eliminar o confirmar "
    "los datos copiados. ¿Confirma que desea copiar la información de la última Evolución?");

// What the three share over the engine's note.
CareEventSpec evolMember(const EvolutionNoteTexts& ATexts, std::span<const SaveCheck> AChecks)
{
    CareEventSpec s = evolutionNoteSpec(ATexts);
    s.checks = AChecks;
    s.historyBar = false;
    s.attentionTime = false;
    s.clearDiagnosisLabel = true;
    s.focusControl = QStringLiteral("EstadoActual");
    return s;
}

const CareEventSpec kEvolSpec = [] {
    CareEventSpec s = evolMember({.className = "TfrmPatientAdmissionEvol", .lockNoun = "La Evolucion"}, kEvolChecks);
    s.copyMethod = QStringLiteral("getUltEvolucion");
    s.copyQuestion = kEvolCopia;
    s.hideEditWhenLocked = true;
    s.rights = {{.option = Opcion::MED, .actions = {QStringLiteral("acEditar")}},
                {.option = Opcion::DSG, .actions = {QStringLiteral("acDiseno")}},
                {.option = Opcion::MES, .actions = {QStringLiteral("acResponsable")}},
                {.option = Opcion::CUC, .actions = {QStringLiteral("acCopiarUltEvol")}}};
    return s;
}();

const EvolutionNoteVariant kEvolVariant{
    .layout = evolNota(),
    .modifyFocus = "EstadoActual",
    .lockExemptService = "",
    .signs = EvolutionNoteVariant::Signs::Positive,
    .zeroMeasures = true,
    .plainHeader = true,
    .summaryCaption = " Registro  ",
    .summaryDate = "Fecha del Registro :",
    .copyBar = true,
};

const CareEventSpec kICnsSpec = [] {
    CareEventSpec s = evolMember({.className = "TfrmPatientAdmissionICns",
                                  .caption = "Inter-Consulta",
                                  .defaultFormId = 13,
                                  .reportCode = "PATIENTADMISSIONICNS",
                                  .lockNoun = "La Inter-Consulta"},
                                 kEvolChecksSinMinimo);
    // No reading of the last vital signs.
    s.openResults = careRecordOpenResults();
    s.saveParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId), careParam(CareParam::NovedadIn),
                    careParam(CareParam::ItemId),    careParam(CareParam::Operacion), careParam(CareParam::FormId),
                    careParam(CareParam::DatosForm)};
    s.editRule = CareEditRule::Always;
    // Co-responsibility asks no right here.
    s.rights = {{.option = Opcion::MED, .actions = {QStringLiteral("acEditar")}},
                {.option = Opcion::DSG, .actions = {QStringLiteral("acDiseno")}}};
    s.patientHeader = false;
    s.viewSkin = false;
    return s;
}();

const EvolutionNoteVariant kICnsVariant{
    .layout = evolNota(),
    .changes = kEvolInterConsulta,
    .modifyFocus = "EstadoActual",
    .lockExemptService = "",
    .newRecordIdZero = false,
    .signs = EvolutionNoteVariant::Signs::None,
    .captionByFormId = false,
};

const CareEventSpec kEvGnSpec = [] {
    CareEventSpec s = evolMember({.className = "TfrmPatientAdmissionEvGn",
                                  .caption = "Consulta Ginecológica",
                                  .defaultFormId = 130,
                                  .reportCode = "PATIENTADMISSIONGINE",
                                  .lockNoun = "La Consulta Ginecológica"},
                                 kEvolChecksSinMinimo);
    s.copyMethod = QStringLiteral("getUltEvolucion");
    s.copyQuestion = kEvolCopia;
    return s;
}();

const EvolutionNoteVariant kEvGnVariant{
    .layout = evolNota(),
    .changes = kEvolSinAislamiento,
    .modifyFocus = "EstadoActual",
    .lockExemptService = "",
    .signs = EvolutionNoteVariant::Signs::AsRecorded,
    .zeroMeasures = true,
    .plainHeader = true,
    .summaryCaption = " Registro  ",
    .summaryDate = "Fecha del Registro :",
    .copyBar = true,
};

} // namespace

TfrmPatientAdmissionEvol::TfrmPatientAdmissionEvol(QObject* AOwner) : EvolutionNoteForm(kEvolSpec, kEvolVariant, AOwner) {}
TfrmPatientAdmissionEvol::~TfrmPatientAdmissionEvol() = default;
ClinicalDataModule* TfrmPatientAdmissionEvol::createDataModule() { return new TdmPatientAdmission(this); }

TfrmPatientAdmissionICns::TfrmPatientAdmissionICns(QObject* AOwner) : EvolutionNoteForm(kICnsSpec, kICnsVariant, AOwner) {}
TfrmPatientAdmissionICns::~TfrmPatientAdmissionICns() = default;
ClinicalDataModule* TfrmPatientAdmissionICns::createDataModule() { return new TdmPatientAdmission(this); }

TfrmPatientAdmissionEvGn::TfrmPatientAdmissionEvGn(QObject* AOwner) : EvolutionNoteForm(kEvGnSpec, kEvGnVariant, AOwner) {}
TfrmPatientAdmissionEvGn::~TfrmPatientAdmissionEvGn() = default;
ClinicalDataModule* TfrmPatientAdmissionEvGn::createDataModule() { return new TdmPatientAdmission(this); }
