// The initial occupational-therapy assessment ("valoración inicial Terapia Ocupacional ",
// FormId 148) of a course of sessions: the reason and the sessions ordered and given, the
// occupational model's three components, the Pfeiffer questionnaire (its errors counted
// as the answers are marked, its band shown) and the diagnoses. No professional modifies
// another's record here: the right "ACT" is not asked.
#include "health/formengine/FormControls.h"
#include "health/formengine/HistoryRows.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/scales/ScaleBinding.h"
#include "health/specialtyrecordforms/SpecialtyAssessmentForm.h"
#include "health/specialtyrecordforms/SpecialtyLayout.h"
#include "health/specialtyrecordforms/SpecialtyRecordFormsForms.h"

#include <vector>

namespace {
namespace vtoc {

using K = LayoutKind;

// "Si" the answer was right; "No" counts one error.
const char* const kCorrecta = "Si=0|No=1";

// The treatment plan before the phase.
const LayoutChange kPlan[] = {
    {LayoutOp::Insert, "Observaciones", {K::Memo, "cxMemo1", "Plan de Tratamiento :", nullptr, 1}},
};

const LayoutRow kModelo[] = {
    {K::Page, "tsGaryKielhofner", " Modelo Gary Kielhofner "},
    {K::Memo, "SistemaVolitivo", "Sistema volitivo: ", nullptr, 1},
    {K::Memo, "SubsistemaHabit", "Subsistema de habituación :", nullptr, 1},
    {K::Memo, "CapDesempeño", "Capacidad de desempeño :", nullptr, 1},
};

// The questionnaire: each question's answer as said and whether it was right.
const struct {
    const char* answer;
    const char* question;
    const char* right;
} kPfeiffer[] = {
    {"FechaHoy", "1. ¿Cuál es la fecha de hoy?", "Fecha"},
    {"DiaSemana", "2. ¿Qué día de la semana?  ", "Dia"},
    {"LugarEstamos", "3. ¿En qué lugar estamos?  ", "Lugar"},
    {"TelefonoDir", "4. ¿Cuál es su número de teléfono? (si no tiene teléfono ¿Cuál es su dirección completa?) ", "Telefono"},
    {"Anios", "5. ¿Cuántos años tiene?  ", "Edad"},
    {"LugarNac", "6. ¿Dónde nació?    ", "LugNacimiento"},
    {"PresidenteAct", "7. ¿Cuál es el nombre del presidente?  ", "NomPresidAct"},
    {"PresidenteAnt", "8. ¿Cuál es el nombre del presidente anterior?   ", "NomPresidAnt"},
    {"NomMadre", "9. ¿Cuál es el nombre de soltera de su madre?   ", "NombreMad"},
    {"Resta", "10. Reste de tres en tres desde 29   ", "Restar"},
};

std::vector<LayoutRow> pfeifferRows()
{
    // Whether each answer was right stands beside it, under the one heading.
    std::vector<LayoutRow> rows = {{K::Page, "tsPFEIFFER", "Cuestionario de PFEIFFER"},
                                   {K::Group, "gbPreguntas", nullptr},
                                   {K::Label, "lbRespuestaCorrecta", nullptr, nullptr, 0, 0, "Respuesta Correcta :"}};
    for (const auto& q : kPfeiffer) {
        rows.push_back({K::Text, q.answer, q.question, nullptr, 1});
        rows.push_back({K::Choice, q.right, nullptr, kCorrecta, 3, 0, nullptr, 2});
    }
    rows.push_back({K::Group, "gbValoracion", "Valoración "});
    rows.push_back({K::Number, "PuntajeTotal", "Errores :", nullptr, 1, 80, "0", 0, true});
    // The band is shown, not stored.
    rows.push_back({K::Label, "LblResultadoTest", "Resultado :"});
    return rows;
}

const LayoutRow kDiagnosticoPagina[] = {
    {K::Page, "tsDiagnostico", "Diagnóstico"},
};

const LayoutRow kDiagnosticoFinal[] = {
    {K::Memo, "DiagnosticoMedico", "Diagnóstico Médico :", nullptr, 1},
};

// The diagnoses carry the data tag 1 here.
const std::vector<LayoutRow>& vtocRows()
{
    static const std::vector<LayoutRow> kRows = [] {
        const std::vector<LayoutRow> pfeiffer = pfeifferRows();
        std::vector<LayoutRow> rows = joinRows({RecordLayout(assessmentFirstPage(), kPlan).rows(), kModelo, pfeiffer,
                                                kDiagnosticoPagina, HistoryRows::consultationDiagnoses(), kDiagnosticoFinal});
        for (LayoutRow& r : rows)
            if (r.tag == 2 && r.kind != K::Choice)
                r.tag = 1;
        return rows;
    }();
    return kRows;
}

const CareEventSpec kVTocSpec = [] {
    CareEventSpec s = specialtyAssessmentSpec({.className = "TfrmSpecialtyRecordFormsVToc",
                                               .caption = "valoración inicial Terapia Ocupacional ",
                                               .formId = 148,
                                               .reportCode = "SPECIALTYRECORDFORMSTOC",
                                               .lockNoun = "Valoración Inicial Terapia Ocupacional",
                                               .othersRecords = false,
                                               .hideEditWhenLocked = false});
    // The print drop-down runs print, preview and design on.
    s.designApart = false;
    return s;
}();

// Errors: one per answer marked wrong; the band of the count.
ScaleResult pfeiffer(const QStringList& codes)
{
    int errores = 0;
    for (const QString& c : codes)
        errores += c.trimmed() == QLatin1String("1") ? 1 : 0;
    const char* band = errores <= 2 ? "Valoración cognitiva normal."
                       : errores <= 4 ? "Deterioro leve."
                       : errores <= 7 ? "Deterioro moderado."
                                      : "Deterioro severo.";
    return {.valid = true, .score = double(errores), .label = QString::fromUtf8(band)};
}

class TfrmSpecialtyRecordFormsVToc : public SpecialtyAssessmentForm {
public:
    explicit TfrmSpecialtyRecordFormsVToc(QObject* AOwner) : SpecialtyAssessmentForm(kVTocSpec, vtocRows(), AOwner)
    {
        QStringList grupos;
        for (const auto& q : kPfeiffer) {
            grupos << QString::fromLatin1(q.right);
            specialty::besideInRow(FormControls::control(this, QString::fromLatin1(q.answer)),
                                   FormControls::control(this, QString::fromLatin1(q.right)));
        }
        new ScaleBinding(this, grupos, pfeiffer, {.score = "PuntajeTotal", .label = "LblResultadoTest"});
    }
};

} // namespace vtoc
} // namespace

TfrmBase* newTfrmSpecialtyRecordFormsVToc(QObject* AOwner)
{
    return new vtoc::TfrmSpecialtyRecordFormsVToc(AOwner);
}
