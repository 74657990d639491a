#include "health/formengine/scales/ValeCount.h"

namespace ValeCount {

namespace {

bool isAnswer(const QString& v)
{
    return v == QLatin1String("SI") || v == QLatin1String("NO");
}

} // namespace

QString ageBand(int months)
{
    static const struct {
        int to;   // exclusive
        const char* text;
    } bands[] = {
        {4, "0 a 3 Meses"},
        {7, "4 a 6 Meses"},
        {10, "7 a 9 Meses"},
        {13, "10 a 12 Meses"},
        {16, "13 a 15 Meses"},
        {19, "16 a 18 Meses"},
        {25, "19 a 24 Meses"},
        {37, "25 a 36 Meses"},
        {49, "3 Años 1 Mes, a 4 Años"},
        {61, "4 Años 1 Mes, a 5 Años"},
        {109, "5 Años 1 Mes, a 9 Años"},
        {156, "9 Años 1 Mes, a 12 Años 11 Meses"},
    };
    if (months < 0)
        return {};
    for (const auto& b : bands)
        if (months < b.to)
            return QString::fromUtf8(b.text);
    return {};
}

QString countAssessment(std::span<const Row> rows, Counters& counters)
{
    counters.comprension = counters.expresion = counters.interaccion = 0;
    bool answered = false;
    for (const Row& r : rows) {
        if (r.indicador == QLatin1String("NO")) {
            if (r.tipoValora == QLatin1String("C"))
                ++counters.comprension;
            else if (r.tipoValora == QLatin1String("E"))
                ++counters.expresion;
            else if (r.tipoValora == QLatin1String("I"))
                ++counters.interaccion;
        }
        if (r.tipoValora == QLatin1String("I") && isAnswer(r.indicador))
            answered = true;
    }
    return answered ? QString::fromLatin1(kAnswered) : QString();
}

QString countVestibular(std::span<const Row> rows, Counters& counters)
{
    counters.vestibular = 0;
    bool answered = false;
    for (const Row& r : rows) {
        if (r.indicador == QLatin1String("NO") && r.tipoValora == QLatin1String("V"))
            ++counters.vestibular;
        if (isAnswer(r.indicador))
            answered = true;
    }
    return answered ? QString::fromLatin1(kAnswered) : QString();
}

QString pairWrite(const QString& columnValue, bool checked)
{
    const bool si = columnValue == QLatin1String("SI");
    return QString::fromLatin1(checked == si ? "SI" : "NO");
}

bool pairShows(const QString& columnValue, const QString& stored)
{
    return !stored.isEmpty() && stored == columnValue;
}

} // namespace ValeCount
