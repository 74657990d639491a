#include "health/preventionforms/frmPreventionFormsRAdlUnt.h"

#include "health/formengine/AnswerRules.h"
#include "health/formengine/RecordLayout.h"
#include "health/preventionforms/PreventionFormsForms.h"
#include "health/preventionforms/common/PreventionCodes.h"
#include "health/preventionforms/dmPreventionFormsUnt.h"
#include "platform/widgets/ActionList.h"

#include <QToolButton>

namespace {
// The module's sources share one unit in a batch build: this file's names stay in `rad`.
namespace rad {

using K = LayoutKind;

// Why a test was not done, kept as the fixed dates the programme's reports read.
const char* const kMotivos =
    "Sin dato=01/01/1800|No se realiza por una tradición=01/01/1805|No se realiza por una condición de salud=01/01/1810|"
    "No se realiza por negación del usuario=01/01/1825|"
    "No se realiza por tener datos de contacto del usuario no actualizados=01/01/1830|"
    "No se realiza por otras razones=01/01/1835|No Aplica=01/01/1845";

// Each test: done or not ("...Lab"), its result, its date ("...Fec") and the reason it was not done ("...Mot").
const LayoutRow kFilasRAdl[] = {
    {K::Page, "tsLaboratorio", "Laboratorio y Plan de Manejo"},
    {K::Group, "gbLaboratorio", " Resultados de Laboratorio "},
    {K::Choice, "GlicemiaLab", "Glicemia :", PreventionCodes::kSiNo, 3, 0, nullptr, 2},
    {K::Number, "Glicemia", "Resultado :", nullptr, 3, 90, nullptr, 0, true},
    {K::Date, "GlicemiaFec", "Fecha :", nullptr, 3, 120, nullptr, 0, true},
    {K::List, "GlicemiaMot", "Motivo", kMotivos, 3, 0, nullptr, 0, true},
    {K::Choice, "ColesterolLab", "Colesterol total :", PreventionCodes::kSiNo, 3, 0, nullptr, 2},
    {K::Number, "Colesterol", "Resultado :", nullptr, 3, 90, nullptr, 0, true},
    {K::Date, "ColesterolFec", "Fecha :", nullptr, 3, 120, nullptr, 0, true},
    {K::List, "ColesterolMot", "Motivo", kMotivos, 3, 0, nullptr, 0, true},
    {K::Choice, "UroAnalisisLab", "Uroanálisis :", PreventionCodes::kSiNo, 3, 0, nullptr, 2},
    {K::Number, "UroAnalisis", "Resultado :", nullptr, 3, 90, nullptr, 0, true},
    {K::Date, "UroAnalisisFec", "Fecha :", nullptr, 3, 120, nullptr, 0, true},
    {K::List, "UroAnalisisMot", "Motivo", kMotivos, 3, 0, nullptr, 0, true},
    {K::Choice, "CreatininaLab", "Creatinina :", PreventionCodes::kSiNo, 3, 0, nullptr, 2},
    {K::Number, "Creatinina", "Resultado :", nullptr, 3, 90, nullptr, 0, true},
    {K::Date, "CreatininaFec", "Fecha :", nullptr, 3, 120, nullptr, 0, true},
    {K::List, "CreatininaMot", "Motivo", kMotivos, 3, 0, nullptr, 0, true},
    {K::Choice, "HemoglobinaLab", "Hemoglobina Glicolisada :", PreventionCodes::kSiNo, 3, 0, nullptr, 2},
    {K::Number, "Hemoglobina", "Resultado :", nullptr, 3, 90, nullptr, 0, true},
    {K::Date, "HemoglobinaFec", "Fecha :", nullptr, 3, 120, nullptr, 0, true},
    {K::List, "HemoglobinaMot", "Motivo", kMotivos, 3, 0, nullptr, 0, true},
    {K::Choice, "AlbuminuriaLab", "Microalbuminuria :", PreventionCodes::kSiNo, 3, 0, nullptr, 2},
    {K::Number, "Albuminuria", "Resultado :", nullptr, 3, 90, nullptr, 0, true},
    {K::Date, "AlbuminuriaFec", "Fecha :", nullptr, 3, 120, nullptr, 0, true},
    {K::List, "AlbuminuriaMot", "Motivo", kMotivos, 3, 0, nullptr, 0, true},
    {K::Choice, "HDLLab", "H.D.L. :", PreventionCodes::kSiNo, 3, 0, nullptr, 2},
    {K::Number, "HDL", "Resultado :", nullptr, 3, 90, nullptr, 0, true},
    {K::Date, "HDLFec", "Fecha :", nullptr, 3, 120, nullptr, 0, true},
    {K::List, "HDLMot", "Motivo", kMotivos, 3, 0, nullptr, 0, true},
    {K::Choice, "LDLLab", "L.D.L. :", PreventionCodes::kSiNo, 3, 0, nullptr, 2},
    {K::Number, "LDL", "Resultado :", nullptr, 3, 90, nullptr, 0, true},
    {K::Date, "LDLFec", "Fecha :", nullptr, 3, 120, nullptr, 0, true},
    {K::List, "LDLMot", "Motivo", kMotivos, 3, 0, nullptr, 0, true},
    {K::Choice, "TrigliceridosLab", "Triglicéridos :", PreventionCodes::kSiNo, 3, 0, nullptr, 2},
    {K::Number, "Trigliceridos", "Resultado :", nullptr, 3, 90, nullptr, 0, true},
    {K::Date, "TrigliceridosFec", "Fecha :", nullptr, 3, 120, nullptr, 0, true},
    {K::List, "TrigliceridosMot", "Motivo", kMotivos, 3, 0, nullptr, 0, true},
};

// "SI" opens the result and its date, "NO" the reason; no answer closes all three. Closing keeps what was typed.
const AnswerRule kReglasRAdl[] = {
    {"GlicemiaLab", "SI", RuleEffect::Enable, "Glicemia,GlicemiaFec"},
    {"GlicemiaLab", "NO", RuleEffect::Enable, "GlicemiaMot"},
    {"ColesterolLab", "SI", RuleEffect::Enable, "Colesterol,ColesterolFec"},
    {"ColesterolLab", "NO", RuleEffect::Enable, "ColesterolMot"},
    {"UroAnalisisLab", "SI", RuleEffect::Enable, "UroAnalisis,UroAnalisisFec"},
    {"UroAnalisisLab", "NO", RuleEffect::Enable, "UroAnalisisMot"},
    {"CreatininaLab", "SI", RuleEffect::Enable, "Creatinina,CreatininaFec"},
    {"CreatininaLab", "NO", RuleEffect::Enable, "CreatininaMot"},
    {"HemoglobinaLab", "SI", RuleEffect::Enable, "Hemoglobina,HemoglobinaFec"},
    {"HemoglobinaLab", "NO", RuleEffect::Enable, "HemoglobinaMot"},
    {"AlbuminuriaLab", "SI", RuleEffect::Enable, "Albuminuria,AlbuminuriaFec"},
    {"AlbuminuriaLab", "NO", RuleEffect::Enable, "AlbuminuriaMot"},
    {"HDLLab", "SI", RuleEffect::Enable, "HDL,HDLFec"},
    {"HDLLab", "NO", RuleEffect::Enable, "HDLMot"},
    {"LDLLab", "SI", RuleEffect::Enable, "LDL,LDLFec"},
    {"LDLLab", "NO", RuleEffect::Enable, "LDLMot"},
    {"TrigliceridosLab", "SI", RuleEffect::Enable, "Trigliceridos,TrigliceridosFec"},
    {"TrigliceridosLab", "NO", RuleEffect::Enable, "TrigliceridosMot"},
};

const CareEventSpec kRAdl{
    .className = QStringLiteral("TfrmPreventionFormsRAdl"),
    .caption = QStringLiteral("Atención al Adulto"),
    .library = QStringLiteral("PATIENTADMISSION.BPL"),
    .editLibrary = QStringLiteral("PREVENTIONFORMS.BPL"),
    // Shared with the visual-acuity record: a caller that passes its own "FormId" is obeyed.
    .defaultFormId = 57,
    .openMethod = QStringLiteral("getParamsFormNovedad"),
    .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                    careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                    careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                    careServerTime(QStringLiteral("FechaSys"))},
    .loadMethod = QStringLiteral("getNovedadDataForm"),
    .saveMethod = QStringLiteral("guardarNovedadForm"),
    .saveParams = careRecordSaveParams(),
    .printMethod = QStringLiteral("getDatosEmpresa"),
    .printResults = {careTable(QString(), QStringLiteral("tbEmpresa"))},
    .reportCode = QStringLiteral("PATIENTADMISSIONRADL"),
    // "Novedad" is the record's own values as one row, not the event row.
    .reportDataSets = {{QStringLiteral("Ingreso"), QStringLiteral("tbIngreso")},
                       {QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")},
                       {QStringLiteral("Novedad"), QStringLiteral("tbAtencion")}},
    .lockNoun = QStringLiteral("Atención al Adulto"),
    .ownershipMessage = QStringLiteral("No se puede Modificar Evolución Registrada por otro Profesional"),
    .actLiftsOwnership = false,
    .forceViewWhenClosed = false,
    .editRule = CareEditRule::Always,
    .hideEditWhenLocked = false,
    .notificationReminder = false,
    .rights = careClinicalRights(false),
    .historyBar = false,
    .attentionTime = false,
    .toolbar = {QStringLiteral("acEditar"), QStringLiteral("acImprimir")},
};

} // namespace rad
} // namespace

TfrmBase* newTfrmPreventionFormsRAdl(QObject* AOwner)
{
    return new TfrmPreventionFormsRAdl(AOwner);
}

TfrmPreventionFormsRAdl::TfrmPreventionFormsRAdl(QObject* AOwner) : CareEventForm(rad::kRAdl, AOwner)
{
    resize(900, 640);
    acEditar->setText(QStringLiteral("Modificar Atención"));
    btnCopiarUltCns->hide();
    buildPages(RecordLayout(rad::kFilasRAdl));
    FRules = new AnswerRules(this, rad::kReglasRAdl);
}

TfrmPreventionFormsRAdl::~TfrmPreventionFormsRAdl() = default;

ClinicalDataModule* TfrmPreventionFormsRAdl::createDataModule()
{
    return new TdmPreventionForms(this);
}

void TfrmPreventionFormsRAdl::MostrarDatosForm()
{
    CareEventForm::MostrarDatosForm();
    // Each test's controls follow its answer as shown.
    FRules->applyStates();
}
