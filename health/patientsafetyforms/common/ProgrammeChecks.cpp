#include "health/patientsafetyforms/common/ProgrammeChecks.h"

namespace ProgrammeChecks {

namespace {

const SaveCheck kReviewSignsAndZones[] = {
    {.kind = SaveCheck::Rule, .control = "RevisionSistema", .rule = "sistemas"},
    {SaveCheck::Positive, "Peso", "No se ha especificado un valor para el PESO (en kgs)"},
    {SaveCheck::Positive, "Talla", "No se ha especificado un valor para la TALLA (en cms)"},
    {SaveCheck::Positive, "Temperatura", "No se ha especificado un valor para la TEMPERATURA (en c°)"},
    {SaveCheck::Positive, "FrecuenciaCard", "No se ha especificado un valor para la Frecuencia Cardiaca"},
    {SaveCheck::Positive, "FrecuenciaResp", "No se ha especificado un valor para la Frecuencia Respiratoria"},
    {.kind = SaveCheck::Rule, .control = "ExamenFisico", .rule = "examen"},
};

} // namespace

std::span<const SaveCheck> reviewSignsAndZones() { return kReviewSignsAndZones; }

} // namespace ProgrammeChecks
