// "Índice de Karnofsky ": the patient's functional status, one choice from 100 down to
// 0 with its text. A record saved without a click keeps 100; nothing is required.
#include "health/formengine/scales/SafetyScores.h"
#include "health/patientsafetyforms/PatientSafetyFormsForms.h"
#include "health/patientsafetyforms/common/SafetyRecordForm.h"

namespace {

const LayoutRow kEkarLayout[] = {
    {LayoutKind::Page, "tsBasicos", "Índice de Karnofsky"},
    {LayoutKind::Choice, "indice", " ESCALA FUNCIONAL DE KARNOFSKY - ÍNDICE DE KARNOFSKY",
     "Actividad normal. Sin síntomas ni evidencia de enfermedad=100|"
     "Capaz de realizar actividad normal. Signos o síntomas leves de enfermedad=90|"
     "Actividad normal con esfuerzo. Algunos signos o síntomas de enfermedad=80|"
     "Cuida de sí mismo pero es incapaz de llevar a cabo una actividad o trabajo normal=70|"
     "Asistencia ocasional. Se hace cargo de la mayoría de sus necesidades=60|"
     "Requiere ayuda considerable de otros y cuidados especiales frecuentes=50|"
     "Incapacitado. Requiere cuidados especiales=40|"
     "Severamente incapacitado. Indicación de hospitalización aunque no hay indicios de muerte inminente=30|"
     "Severamente enfermo. Necesita asistencia activa de soporte=20|Moribundo=10|Fallecido=0",
     1, 0, "100", 1},
    {LayoutKind::Group, "gbTotal", " Resultado "},
    {LayoutKind::Label, "lbtotal", "Índice :", nullptr, 1, 0, "100"},
    {LayoutKind::Label, "lbRiesgo", "Estado :", nullptr, 1, 0, "Actividad normal. Sin síntomas ni evidencia de enfermedad"},
    {LayoutKind::Memo, "DatoGrid1", nullptr, nullptr, 1, 0, "100 Actividad normal. Sin síntomas ni evidencia de enfermedad"},
    {LayoutKind::Memo, "DatoGrid2", nullptr, nullptr, 1, 0, " "},
};

const char* const kIndice[] = {"indice"};

void scoreKarnofsky(SafetyRecordForm& f)
{
    const ScaleResult r = Scales::karnofsky(f.answer(QStringLiteral("indice")));
    f.showScore(r);
}

const SafetyRecordSpec kEkar{
    .className = "TfrmPatientSafetyFormsEkar",
    .caption = "Índice de Karnofsky ",
    .defaultFormId = 90,
    .reportCode = "PATIENTSAFETYFORMSKARN",
    .lockNoun = "Índice de Karnofsky",
    .layout = kEkarLayout,
    .scored = kIndice,
    .score = scoreKarnofsky,
    .size = {760, 560},
};

} // namespace

TfrmBase* newTfrmPatientSafetyFormsEkar(QObject* AOwner)
{
    return new SafetyRecordForm(kEkar, AOwner);
}
