#include "health/formengine/HistoryRows.h"

#include "health/formengine/RecordLayout.h"

namespace HistoryRows {

namespace {

using K = LayoutKind;

const char* const kCancerItems = "No Aplica=NA|SI=SI|NO=NO|No Evaluado=NE";

const LayoutRow kCancerScreening[] = {
    {K::Choice, "CancerCervix", "Cancer de Cervix :", kCancerItems, 1, 0, nullptr, 4},
    {K::Choice, "CancerSeno", "Cancer de Seno :", kCancerItems, 1, 0, nullptr, 4},
};

const LayoutRow kCancerOrgans[] = {
    {K::Check, "CancerOvario", "Ovario", nullptr, 3},   {K::Check, "CancerUtero", "Útero", nullptr, 3},
    {K::Check, "CancerProstata", "Próstata", nullptr, 3}, {K::Check, "CancerEstomago", "Estomago", nullptr, 3},
    {K::Check, "CancerColon", "Colo Rectal", nullptr, 3}, {K::Check, "CancerPiel", "Piel", nullptr, 3},
    {K::Check, "CancerPulmonar", "Pulmonar", nullptr, 3},
};

const LayoutRow kFamilyCancer[] = {
    {K::Check, "CancerSenoFam", "Seno", nullptr, 3},          {K::Check, "CancerOvarioFam", "Ovario", nullptr, 3},
    {K::Check, "CancerUteroFam", "Útero", nullptr, 3},        {K::Check, "CancercervixFam", "Cervix", nullptr, 3},
    {K::Check, "CAProstataFam", "Próstata", nullptr, 3},      {K::Check, "CancerEstomagoFam", "Estomago", nullptr, 3},
    {K::Check, "CancerColonFam", "Colo Rectal", nullptr, 3},  {K::Check, "CancerPielFam", "Piel", nullptr, 3},
    {K::Check, "CancerPulmonarFam", "Pulmonar", nullptr, 3},
};

const LayoutRow kRecordDiagnoses[] = {
    {K::Lookup, "DiagnosticoSal", "Diagnóstico Principal * :", nullptr, 2, 100},
    {K::Label, "NomDiagnosticoSal", nullptr, nullptr, 2},
    {K::List, "TipoDiagnosticoSal", "Tipo Diagnóstico Principal * :",
     "Impresión Diagnóstica=1|Confirmado Nuevo=2|Confirmado Repetido=3", 2},
    {K::Lookup, "DiagnosticoSal1", "Diagnóstico Relacionado 1 :", nullptr, 2, 100},
    {K::Label, "NomDiagnosticoSal1", nullptr, nullptr, 2},
    {K::Lookup, "DiagnosticoSal2", "Diagnóstico Relacionado 2 :", nullptr, 2, 100},
    {K::Label, "NomDiagnosticoSal2", nullptr, nullptr, 2},
    {K::Lookup, "DiagnosticoSal3", "Diagnóstico Relacionado 3 :", nullptr, 2, 100},
    {K::Label, "NomDiagnosticoSal3", nullptr, nullptr, 2},
};

const LayoutRow kReferralCompanion[] = {
    {K::UpperText, "DocumentoAcomp", "Identificación :", nullptr, 1},
    {K::List, "TipoDocAcomp", "Tipo Documento :", nullptr, 1},
    {K::UpperText, "Apellido1Acomp", "1. Apellido", nullptr, 1},
    {K::UpperText, "Apellido2Acomp", "2. Apellido", nullptr, 1},
    {K::UpperText, "Nombre1Acomp", "1. Nombre", nullptr, 1},
    {K::UpperText, "Nombre2Acomp", "2. Nombre", nullptr, 1},
    {K::Text, "DireccionAcomp", "Dirección :", nullptr, 1},
    {K::Text, "TlefonoAcomp", "Teléfono :", nullptr, 1},
    {K::Lookup, "CiudadAcomp", "Ciudad :", nullptr, 1, 100},
    {K::Label, "NombreCiudadAcomp", nullptr, nullptr, 1},
    {K::Label, "NombreDeptoAcomp", nullptr, nullptr, 1},
};

const LayoutRow kReferralVitalSigns[] = {
    {K::Number, "Peso", "Peso (Kg) :", nullptr, 6, 80, "0"},
    {K::Number, "Talla", "Talla (cms) :", nullptr, 6, 80, "0"},
    {K::Number, "IMC", "IMC (kg/m2) :", nullptr, 6, 80, "0", 0, true},
    {K::Number, "Temperatura", "Temperatura :", nullptr, 6, 80, "0"},
    {K::Number, "FrecuenciaCard", "Frecuencia Cardiaca :", nullptr, 6, 80, "0"},
    {K::Number, "FrecuenciaResp", "Frecuencia Respiratoria :", nullptr, 6, 80, "0"},
    {K::Number, "PresionArtS", "Presión Arterial Sístole :", nullptr, 6, 80, "0"},
    {K::Number, "PresionArtD", "Presión Arterial  Diástole :", nullptr, 6, 80, "0"},
};

} // namespace

std::span<const LayoutRow> recordDiagnoses() { return kRecordDiagnoses; }
std::span<const LayoutRow> referralCompanion() { return kReferralCompanion; }
std::span<const LayoutRow> referralVitalSigns() { return kReferralVitalSigns; }

std::span<const LayoutRow> cancerScreening() { return kCancerScreening; }
std::span<const LayoutRow> cancerOrgans() { return kCancerOrgans; }
std::span<const LayoutRow> familyCancer() { return kFamilyCancer; }

} // namespace HistoryRows
