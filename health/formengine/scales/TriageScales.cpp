#include "health/formengine/scales/TriageScales.h"

namespace TriageScales {

namespace {

struct PainBand {
    int from;
    int to;
    const char* text;
    unsigned rgb;
};
const PainBand kPainBands[] = {
    {1, 3, "Leve", 0x6262FF}, {4, 6, "Moderado", 0x00A85A}, {7, 8, "Severo", 0xF58734}, {9, 10, "Insoportale", 0xEC3237}};

const Priority kPriorities[] = {
    {"1", "I - Rojo", "Rojo", 0xEC3237, "Resucitación"},
    {"2", "II -  Naranja", "Naranja", 0xF58734, "Atención de Emergencia"},
    {"3", "III - Amarillo", "Amarillo", 0xFFCC2A, "Atención de Urgencia"},
    {"4", "IV - Verde", "Verde", 0x00A85A, "Atención Prioritaria"},
    {"5", "V - Azul", "Azul", 0x6262FF, "No Urgente"},
};

} // namespace

std::optional<PainRating> painRating(int score)
{
    for (const PainBand& b : kPainBands)
        if (score >= b.from && score <= b.to)
            return PainRating{QString::fromUtf8(b.text), QColor(QRgb(b.rgb))};
    return std::nullopt;
}

std::span<const Priority> priorities()
{
    return kPriorities;
}

QStringList priorityItems()
{
    QStringList out;
    for (const Priority& p : kPriorities)
        out << QString::fromUtf8(p.caption) + QLatin1Char('=') + QString::fromLatin1(p.value);
    return out;
}

} // namespace TriageScales
