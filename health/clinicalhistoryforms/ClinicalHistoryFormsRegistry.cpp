// What the module registers when it loads: its form classes in their fixed order, each
// under its name once its form is part of the module. The consultations and controls of
// a clinical event, which the episode hub docks when the server's rows name them, carry
// the event-form mark; the charts, nomograms and the laboratory history, opened by the
// forms themselves, do not. Nothing else runs on load.
#include "health/clinicalhistoryforms/ClinicalHistoryFormsForms.h"
#include "health/formengine/FormModule.h"

#include <iterator>
#include <optional>

namespace {

using FormModule::kEvent;

const FormModule::Class kClasses[] = {
    {"TfrmClinicalHistoryFormsBiom", newTfrmClinicalHistoryFormsBiom, kEvent},  // Consulta Médica Homeopática
    {"TfrmClinicalHistoryFormsCon2", newTfrmClinicalHistoryFormsCon2, kEvent},  // Consulta Médica
    {"TfrmClinicalHistoryFormsHlab", newTfrmClinicalHistoryFormsHlab},          // Histórico Laboratorios
    {"TfrmClinicalHistoryFormsMen5Grfc", newTfrmClinicalHistoryFormsMen5Grfc},   // Gráficas de Crecimiento y desarrollo
    {"TfrmClinicalHistoryFormsMen5Grfs", newTfrmClinicalHistoryFormsMen5Grfs},   // Gráficas de Crecimiento y desarrollo
    {"TfrmClinicalHistoryFormsMen5", newTfrmClinicalHistoryFormsMen5, kEvent},   // Crecimiento y Desarrollo
    {"TfrmClinicalHistoryFormsOpto", newTfrmClinicalHistoryFormsOpto, kEvent},   // Optometría
    {"TfrmClinicalHistoryFormsP3Gf", newTfrmClinicalHistoryFormsP3Gf},   // Gráficas de Control Prenatal
    {"TfrmClinicalHistoryFormsP3Gr", newTfrmClinicalHistoryFormsP3Gr},   // Gráficas de Control Prenatal
    {"TfrmClinicalHistoryFormsP3No", newTfrmClinicalHistoryFormsP3No},   // Nomograma
    {"TfrmClinicalHistoryFormsPrn2Graf", newTfrmClinicalHistoryFormsPrn2Graf},       // Gráficas de Control Prenatal
    {"TfrmClinicalHistoryFormsPre3", newTfrmClinicalHistoryFormsPre3, kEvent},   // Control Prenatal
    {"TfrmClinicalHistoryFormsPrenGrfs", newTfrmClinicalHistoryFormsPrenGrfs},       // Gráficas de control prenatal
    {"TfrmClinicalHistoryFormsPren", newTfrmClinicalHistoryFormsPren, kEvent},   // Control Prenatal
    {"TfrmClinicalHistoryFormsPrn2Gfca", newTfrmClinicalHistoryFormsPrn2Gfca},       // Gráficas de Control Prenatal
    {"TfrmClinicalHistoryFormsPrn2Norm", newTfrmClinicalHistoryFormsPrn2Norm},       // Nomograma
    {"TfrmClinicalHistoryFormsPrn2", newTfrmClinicalHistoryFormsPrn2, kEvent},   // Control Prenatal
    {"TfrmClinicalHistoryFormsTRes", newTfrmClinicalHistoryFormsTRes, kEvent},   // Terapia Respiratoria
};

std::optional<FormRegistrar> gRegistrars[std::size(kClasses)];
const bool gRegistered = FormModule::registerClasses(kClasses, gRegistrars);

} // namespace
