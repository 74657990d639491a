#include "health/formengine/scales/GeriatricScales.h"

#include "health/formengine/scales/CareRouteScales.h"

#include <cmath>

namespace {

int wholePart(double v)
{
    return std::isfinite(v) ? int(std::trunc(v)) : 0;
}

// The sum of answered yes/no codes ("1" / "0"); nothing while one is unanswered.
template <size_t N>
std::optional<int> answeredSum(const std::array<QString, N>& codes)
{
    int sum = 0;
    for (const QString& c : codes) {
        const int v = screenAnswer(c);
        if (v < 0)
            return std::nullopt;
        sum += v;
    }
    return sum;
}

} // namespace

namespace Mmse {

int agePoints(int age)
{
    return age > 75 ? 2 : age > 65 ? 1 : 0;
}

int cutPoint(int educationPosition)
{
    if (educationPosition <= 1)
        return 21;
    return educationPosition <= 4 ? 24 : 26;
}

Result score(const Input& in)
{
    Result r;
    r.temporal = answeredSum(in.temporal);
    r.spatial = answeredSum(in.spatial);
    int total = agePoints(in.age) + (in.visualImpairment ? 2 : 0) + r.temporal.value_or(0) + r.spatial.value_or(0);
    for (double item : {in.items.memory, in.items.attention, in.items.recall, in.items.naming, in.items.commands})
        total += wholePart(item);
    for (const QString& code : in.language)
        total += std::max(0, screenAnswer(code));
    r.total = total;
    r.adequate = total > cutPoint(in.educationPosition);
    r.text = r.adequate ? QStringLiteral("La persona presenta una adecuada capacidad cognoscitiva.")
                        : QStringLiteral("Sospecha de deterioro cognoscitivo, remitir a psiquiatría o neurología.");
    return r;
}

std::optional<QString> overMaximum(double value, int maximum)
{
    // No item takes points away: a negative score would turn the total into a suspicion.
    if (value < 0)
        return QStringLiteral("El puntaje para este item no debe ser negativo");
    if (!(value > maximum))
        return std::nullopt;
    return QStringLiteral("El puntaje para este item no debe exeder de %1").arg(maximum);
}

} // namespace Mmse

namespace LindaFried {

ScaleResult score(const std::array<QString, kQuestions>& answers)
{
    int si = 0;
    for (const QString& a : answers) {
        if (a.isEmpty())
            return {};
        si += a == QLatin1String("SI") ? 1 : 0;
    }
    static const char* const kClasses[] = {"RUBUSTO", "PREFRÁGIL", "FRÁGIL"};
    const int klass = si == 0 ? 0 : si <= 2 ? 1 : 2;
    return {.valid = true, .score = double(si), .klass = klass, .label = QString::fromUtf8(kClasses[klass])};
}

} // namespace LindaFried

namespace LawtonBrody {

ScaleResult score(const std::array<QString, kItems>& codes, bool male)
{
    int total = 0;
    for (size_t i = 0; i < codes.size(); ++i) {
        QString code = codes[i].trimmed();
        if (code.size() < 2)
            return {.valid = true, .score = 0, .klass = -1};
        // Going on public transport only when accompanied counts for a woman, not for a man.
        if (male && i == size_t(kTransport) && code == QLatin1String("C1"))
            code = QStringLiteral("C0");
        const int points = code.mid(1, 1).toInt();
        total += points;
    }
    static const char* const kClasses[] = {"Dependencia total ", "Dependencia severa", "Dependencia moderada",
                                           "Dependencia Ligera", "Independiente "};
    const int klass = total <= 1 ? 0 : total <= 3 ? 1 : total <= 5 ? 2 : total <= 7 ? 3 : 4;
    return {.valid = true, .score = double(total), .klass = klass, .label = QString::fromUtf8(kClasses[klass])};
}

} // namespace LawtonBrody

namespace Barthel {

ScaleResult score(const std::array<QString, kItems>& codes)
{
    int total = 0;
    for (const QString& c : codes) {
        const int v = screenAnswer(c);
        if (v < 0)
            return {.valid = true, .score = 0, .klass = -1};
        total += v;
    }
    static const char* const kClasses[] = {"Dependencia total ", "Dependencia severa", "Dependencia moderada",
                                           "Dependencia escasa", "Independencia "};
    const int klass = total <= 20 ? 0 : total <= 60 ? 1 : total <= 90 ? 2 : total <= 99 ? 3 : 4;
    return {.valid = true, .score = double(total), .klass = klass, .label = QString::fromUtf8(kClasses[klass])};
}

} // namespace Barthel

namespace CopdRisk {

QString result(const std::array<QString, kQuestions>& answers)
{
    int si = 0;
    for (const QString& a : answers)
        si += a == QLatin1String("SI") ? 1 : 0;
    return si >= 3 ? QStringLiteral("P") : QStringLiteral("N");
}

} // namespace CopdRisk

QString scaleSummary(int total, const QString& classText)
{
    return QString::number(total) + QLatin1Char(' ') + classText;
}
