// "Evaluación Riesgo de Úlcera": the Braden scale of pressure-ulcer risk. Six answers,
// each worth its points; the total and its band are shown as the nurse answers, and
// every answer is required before saving.
#include "health/formengine/scales/SafetyScores.h"
#include "health/patientsafetyforms/PatientSafetyFormsForms.h"
#include "health/patientsafetyforms/common/SafetyRecordForm.h"

namespace {

const LayoutRow kBradLayout[] = {
    {LayoutKind::Page, "tsBasicos", "Escala de Braden"},
    {LayoutKind::Group, "gbEscala", " Escala de Braden "},
    {LayoutKind::Choice, "PercepcionSn", "Percepción Sensorial :",
     "Completamente Limitada=1|Muy Limitada=2|Ligeramente Limitada=3|Sin Limitaciones=4", 1, 0, "0", 4},
    {LayoutKind::Choice, "Actividad", "Actividad :",
     "Encamado=1|En silla=2|Deambula ocasionalmente=3|Deambula frecuentemente=4", 1, 0, "0", 4},
    {LayoutKind::Choice, "Nutricion", "Nutrición :", "Muy Pobre=1|Probablemente Inadecuada=2|Adecuada=3|Excelente=4", 1,
     0, "0", 4},
    {LayoutKind::Choice, "Humedad", "Humedad :",
     "Constantemente Humedad=1|Humeda con Frecuencia=2|Ocasionalmente Humeda=3|Raramente Humeda=4", 1, 0, "0", 4},
    {LayoutKind::Choice, "Movilidad", "Movilidad :",
     "Completamente Inmovil=1|Muy Limitada=2|Ligeramente Limitada=3|Sin Limitaciones=4", 1, 0, "0", 4},
    {LayoutKind::Choice, "LesionesCut", "Riesgo de Lesiones Cutáneas :",
     "Problema=1|Problema Potencial=2|No Existe Problema Aparente=3", 1, 0, "0", 3},
    {LayoutKind::Group, "gbTotal", " Resultado "},
    {LayoutKind::Label, "lbtotal", "Total :", nullptr, 1, 0, "0"},
    {LayoutKind::Label, "lbRiesgo", "Riesgo :", nullptr, 1, 0, "Riesgo no Evaluado"},
    {LayoutKind::Memo, "DatoGrid1", nullptr, nullptr, 1},
    {LayoutKind::Memo, "DatoGrid2", nullptr, nullptr, 1, 0, " "},
};

const char* const kBradGroups[] = {"PercepcionSn", "Actividad", "Nutricion", "Humedad", "Movilidad", "LesionesCut"};

void scoreBraden(SafetyRecordForm& f)
{
    const ScaleResult r = Scales::braden(f.answers(kBradGroups));
    f.showScore(r);
}

const SafetyRecordSpec kBrad{
    .className = "TfrmPatientSafetyFormsBrad",
    .caption = "Evaluación Riesgo de Úlcera",
    .defaultFormId = 90,
    .reportCode = "PATIENTSAFETYFORMSRBRD",
    .lockNoun = "La Evaluación de Riesgo de Úlcera",
    .focusControl = "PercepcionSn",
    .layout = kBradLayout,
    .scored = kBradGroups,
    .score = scoreBraden,
    .required = kBradGroups,
    .requiredItems = Scales::kBradenItems,
    .size = {760, 560},
};

} // namespace

TfrmBase* newTfrmPatientSafetyFormsBrad(QObject* AOwner)
{
    return new SafetyRecordForm(kBrad, AOwner);
}
