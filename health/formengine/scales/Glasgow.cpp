#include "health/formengine/scales/Glasgow.h"

namespace Glasgow {

namespace {

const Item kOcularAdulto[] = {{"Espontánea", 4}, {"A la orden verbal", 3}, {"Al dolor", 2}, {"Ninguna", 1}};
const Item kOcularInfante[] = {{"Espontánea", 4}, {"Al grito", 3}, {"Al dolor", 2}, {"Ninguna", 1}};
const Item kVerbalAdulto[] = {{"Se orienta - conversa", 5}, {"Conversa confusa", 4}, {"Palabras inadecuada", 3},
                              {"Sonidos raros", 2},          {"Ninguna", 1}};
const Item kVerbalInfante[] = {{"Balbucea", 5}, {"Llora consolable", 4}, {"Llora persistente", 3}, {"Gruñe o se queja", 2},
                               {"Ninguna", 1}};
const Item kMotriz[] = {{"Obedece órdenes", 6},   {"Localiza el dolor", 5}, {"Defensa al dolor", 4},
                        {"Flexión anormal", 3},   {"Extensión anormal", 2}, {"Ninguna", 1}};

// The score's bands, both ends included.
struct Band {
    int from;
    int to;
    const char* text;
};
const Band kConciencia[] = {{15, 15, "CONSCIENTE"},      {13, 14, "ESTUPOR LIGERO"}, {11, 12, "ESTUPOR MODERADO"},
                            {9, 10, "ESTUPOR PROFUNDO"}, {7, 8, "COMA SUPERFICIAL"}, {5, 6, "COMA MODERADO"},
                            {3, 4, "COMA PROFUNDO"}};
const Band kTrauma[] = {{13, 15, "LEVE"}, {9, 12, "MODERADO"}, {3, 8, "SEVERO"}};

QString bandText(std::span<const Band> bands, int score)
{
    for (const Band& b : bands)
        if (score >= b.from && score <= b.to)
            return QString::fromUtf8(b.text);
    return QString();
}

int points(const QString& code)
{
    bool ok = false;
    const int v = code.trimmed().toInt(&ok);
    return ok ? v : 0;
}

} // namespace

std::span<const Item> items(Group group, int ageYears)
{
    const bool infant = ageYears < 2;
    switch (group) {
    case Group::Eye: return infant ? std::span<const Item>(kOcularInfante) : std::span<const Item>(kOcularAdulto);
    case Group::Verbal: return infant ? std::span<const Item>(kVerbalInfante) : std::span<const Item>(kVerbalAdulto);
    case Group::Motor: return kMotriz;
    }
    return {};
}

QStringList itemLines(std::span<const Item> items)
{
    QStringList out;
    for (const Item& i : items)
        out << QString::fromUtf8(i.caption) + QLatin1Char('=') + QString::number(i.points);
    return out;
}

int score(const QString& eye, const QString& verbal, const QString& motor)
{
    return points(eye) + points(verbal) + points(motor);
}

Reading read(int score)
{
    return {bandText(kConciencia, score), bandText(kTrauma, score), score > 0};
}

} // namespace Glasgow
