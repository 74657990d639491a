#include "health/formengine/scales/SafetyScores.h"

namespace Scales {

namespace {

// A group's code as a whole number; anything else counts as 0.
int codeValue(const QString& value)
{
    bool ok = false;
    const int v = value.trimmed().toInt(&ok);
    return ok ? v : 0;
}

bool answered(const QString& value, bool zeroIsAnswer)
{
    const QString v = value.trimmed();
    return !v.isEmpty() && (zeroIsAnswer || v != QLatin1String("0"));
}

ScaleResult banded(int total, std::span<const ScoreBand> bands)
{
    ScaleResult r;
    r.valid = true;
    r.score = total;
    for (size_t i = 0; i < bands.size(); ++i)
        if (total >= bands[i].from && total <= bands[i].to) {
            r.klass = int(i);
            r.label = QString::fromUtf8(bands[i].label);
            break;
        }
    return r;
}

constexpr double kLow = -1e9;
constexpr double kHigh = 1e9;

const ScoreBand kBradenBands[] = {
    {kLow, 12, "Riesgo Alto"},
    {13, 18, "Riesgo Moderado"},
    {19, kHigh, "Sin Riesgo"},
};

const ScoreBand kDowntonBands[] = {
    {kLow, 2, "Sin Riesgo"},
    {3, 4, "Riesgo Medio"},
    {5, kHigh, "Riesgo Alto"},
};

const ScoreBand kHumptyBands[] = {
    {kLow, 7, "Sin Riesgo"},
    {8, 12, "Riesgo Bajo"},
    {13, kHigh, "Riesgo Alto"},
};

const char* const kKarnofskyTexts[] = {
    "Fallecido",
    "Moribundo",
    "Severamente enfermo. Necesita asistencia activa de soporte",
    "Severamente incapacitado. Indicación de hospitalización aunque no hay indicios de muerte inminente",
    "Incapacitado. Requiere cuidados especiales",
    "Requiere ayuda considerable de otros y cuidados especiales frecuentes",
    "Asistencia ocasional. Se hace cargo de la mayoría de sus necesidades",
    // The record keeps this text with its trailing blank.
    "Cuida de sí mismo pero es incapaz de llevar a cabo una actividad o trabajo normal ",
    "Actividad normal con esfuerzo. Algunos signos o síntomas de enfermedad",
    "Capaz de realizar actividad normal. Signos o síntomas leves de enfermedad",
    "Actividad normal. Sin síntomas ni evidencia de enfermedad",
};

} // namespace

const std::array<const char*, 6> kBradenItems = {
    "Percepción Sensorial", "Actividad", "Nutrición", "Humedad", "Movilidad", "Riesgo de Lesiones Cutáneas",
};

const std::array<const char*, 5> kAldreteItems = {
    "Actividad", "Respiración", "Circulación", "Consciencia", "Saturación Arterial",
};

const std::array<const char*, 5> kFallPlanItems = {
    "Acompañante permanente", "Sujeción Terapéutica", "Educación Paciente", "Baño Asistido",
    "Empleo de dispositivos de Aditamiento",
};

QString scoreSummary(const ScaleResult& r)
{
    return QString::number(qint64(r.score)) + QLatin1Char(' ') + r.label;
}

QString firstUnanswered(const QStringList& answers, std::span<const char* const> items, bool zeroIsAnswer)
{
    for (size_t i = 0; i < items.size(); ++i) {
        const QString v = i < size_t(answers.size()) ? answers[qsizetype(i)] : QString();
        if (!answered(v, zeroIsAnswer))
            return QStringLiteral("No se ha Evaluado el Item ") + QString::fromUtf8(items[i]);
    }
    return {};
}

ScaleResult braden(const QStringList& answers)
{
    int total = 0;
    for (const QString& a : answers)
        if (answered(a, false))
            total += codeValue(a);
    return banded(total, kBradenBands);
}

ScaleResult aldrete(const QStringList& answers)
{
    int total = 0;
    for (const QString& a : answers)
        if (answered(a, true))
            total += codeValue(a);
    return banded(total, {});
}

QString aldreteSummary(const ScaleResult& r)
{
    return QStringLiteral("Total ") + QString::number(qint64(r.score));
}

ScaleResult karnofsky(const QString& value)
{
    bool ok = false;
    const int v = value.trimmed().toInt(&ok);
    const int index = (ok && v >= 0 && v <= 90 && v % 10 == 0) ? v / 10 : 10;
    ScaleResult r;
    r.valid = true;
    r.score = index * 10;
    r.klass = index;
    r.label = QString::fromUtf8(kKarnofskyTexts[index]);
    return r;
}

ScaleResult downton(const DowntonAnswers& a)
{
    // A group counts when it holds an answer other than "0"; an unanswered group is no
    // risk factor unless the record says it counts.
    int total = 0;
    for (const QString* g : {&a.caidasPrevias, &a.estadoMental, &a.deambulacion, &a.edad})
        total += (a.unansweredCounts ? g->trimmed() != QLatin1String("0") : answered(*g, false)) ? 1 : 0;
    for (bool b : a.medicamentos)
        total += b ? 1 : 0;
    for (bool b : a.deficits)
        total += b ? 1 : 0;
    return banded(total, kDowntonBands);
}

ScaleResult humptyDumpty(const QStringList& answers)
{
    int total = 2;
    for (const QString& a : answers)
        if (answered(a, false))
            total += codeValue(a);
    return banded(total, kHumptyBands);
}

int legacyMedicationBox(const QString& code)
{
    const QString c = code.trimmed();
    if (c == QLatin1String("T"))
        return 1;
    if (c == QLatin1String("D"))
        return 2;
    if (c == QLatin1String("H"))
        return 3;
    if (c == QLatin1String("A"))
        return 5;
    return 0;
}

int legacyDeficitBox(const QString& code)
{
    const QString c = code.trimmed();
    if (c == QLatin1String("V"))
        return 1;
    if (c == QLatin1String("A"))
        return 2;
    if (c == QLatin1String("E"))
        return 3;
    return 0;
}

QString legacyMedicationCode(int box)
{
    switch (box) {
    case 1: return QStringLiteral("T");
    case 2: return QStringLiteral("D");
    case 3: return QStringLiteral("H");
    case 5: return QStringLiteral("A");
    default: return {};
    }
}

} // namespace Scales
