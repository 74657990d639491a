#pragma once
// The layout rows the module's specialist consultations (endocrinology and the
// pre-anaesthetic consultation) share on their examination page.
#include "health/formengine/RecordLayout.h"

#include <span>

namespace morbidity {

// The group gbSignos " Signos Vitales " (Tag 6, editors 80 wide, new records at "0"):
// weight, height, the body-mass index (disabled), temperature, heart and breathing
// rates, both pressures, the foetal heart rate, the head's perimeter, waist and wrist.
inline std::span<const LayoutRow> consultationVitalSigns()
{
    using K = LayoutKind;
    static const LayoutRow kRows[] = {
        {K::Group, "gbSignos", " Signos Vitales "},
        {K::Number, "Peso", "Peso (Kg) * :", nullptr, 6, 80, "0"},
        {K::Number, "Talla", "Talla (cms) * :", nullptr, 6, 80, "0"},
        {K::Number, "IMC", "IMC (kg/m2) :", nullptr, 6, 80, "0", 0, true},
        {K::Number, "Temperatura", "Temperatura * :", nullptr, 6, 80, "0"},
        {K::Number, "FrecuenciaCard", "Frecuencia Cardiaca * :", nullptr, 6, 80, "0"},
        {K::Number, "FrecuenciaResp", "Frecuencia Respiratoria * :", nullptr, 6, 80, "0"},
        {K::Number, "PresionArtS", "Presión Arterial Sístole * :", nullptr, 6, 80, "0"},
        {K::Number, "PresionArtD", "Presión Arterial Diástole * :", nullptr, 6, 80, "0"},
        {K::Number, "Fetocardia", "Frecuencia Cardiaca Fetal :", nullptr, 6, 80, "0"},
        {K::Number, "PerimetroCefalico", "Perímetro Cefálico :", nullptr, 6, 80, "0"},
        {K::Number, "cintura", "Cintura (cm) :", nullptr, 6, 80, "0"},
        {K::Number, "muneca", "Muñeca (cm) :", nullptr, 6, 80, "0"},
    };
    return kRows;
}

} // namespace morbidity
