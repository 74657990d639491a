#include "health/formengine/scales/CareRouteScales.h"

#include <algorithm>
#include <cmath>

int screenAnswer(const QString& code)
{
    bool ok = false;
    const int v = code.trimmed().toInt(&ok);
    return ok && v >= 0 ? v : -1;
}

// ---------------------------------------------------------------- ASSIST

namespace Assist {

QString actionText(int level)
{
    switch (level) {
    case 0: return QStringLiteral("Sin intervención");
    case 1: return QStringLiteral("Intervención breve");
    case 2: return QStringLiteral("Tratamiento más intensivo");
    default: return {};
    }
}

Substance substance(int index, const std::array<int, kQuestions>& answers, const std::array<bool, kQuestions>& enabled)
{
    Substance s{.answers = answers, .enabled = enabled};
    s.enabled[0] = true;
    if (answers[0] < 0)
        return s;
    s.scored = true;
    auto clear = [&s](int from, int to, bool enable) {
        for (int q = from; q <= to; ++q) {
            s.enabled[q] = enable;
            if (!enable)
                s.answers[q] = -1;
        }
    };
    if (answers[0] == 0) {
        s.enabled[1] = false;
        s.answers[1] = -1;
        for (int q = 2; q < kQuestions; ++q)
            s.answers[q] = -1;
    } else {
        s.enabled[1] = true;
        if (answers[1] == 0) {
            clear(5, 6, true);
            clear(2, 4, false);
        } else if (answers[1] > 0) {
            clear(2, 6, true);
        }
        if (answers[1] >= 0)
            for (int q = 1; q < kQuestions; ++q)
                s.score += std::max(0, s.answers[q]);
    }
    const int brief = index == kAlcohol ? 11 : 4;
    s.level = s.score >= 27 ? 2 : s.score >= brief ? 1 : 0;
    s.action = actionText(s.level);
    return s;
}

Shown afterQuestion1(int answer1)
{
    Shown shown{};
    shown[1] = answer1 == 3;
    if (answer1 != 3)
        for (int q = 2; q < kQuestions; ++q)
            shown[q] = false;
    return shown;
}

Shown afterQuestion2(int answer2)
{
    Shown shown{};
    for (int q = 2; q < kQuestions; ++q)
        shown[q] = answer2 > 0 || (answer2 == 0 && q >= 5);
    return shown;
}

Injection injection(int answer, int pattern)
{
    if (answer < 0)
        return {};
    Injection r{.score = answer, .answered = true};
    if (pattern == 1)
        r.action = QStringLiteral("Intervención Breve, incluyendo la tarjeta “riesgos asociados con inyectarse”");
    else if (pattern >= 0)
        r.action = QStringLiteral("Requiere mayor evaluación y tratamiento más intensivo");
    return r;
}

} // namespace Assist

// ---------------------------------------------------------------- AUDIT

namespace Audit {

namespace {
void mark(States& s, int from, int to, bool asked)
{
    for (int q = from; q <= to; ++q)
        s[q - 1] = asked;
}
} // namespace

Skip afterQuestion1(int answer1)
{
    Skip r;
    if (answer1 < 0) {
        mark(r.asked, 2, 10, false);
    } else if (answer1 == 0) {
        mark(r.asked, 2, 8, false);
        mark(r.asked, 9, 10, true);
        r.calculate = true;
    } else {
        mark(r.asked, 2, 3, true);
        mark(r.asked, 4, 10, false);
        r.calculate = true;
    }
    return r;
}

Skip afterQuestion2or3(int answer2, int answer3)
{
    Skip r;
    if (answer2 < 0 || answer3 < 0) {
        mark(r.asked, 4, 10, false);
    } else if (answer2 + answer3 == 0) {
        mark(r.asked, 4, 8, false);
        mark(r.asked, 9, 10, true);
        r.calculate = true;
    } else {
        mark(r.asked, 4, 10, true);
        r.calculate = true;
    }
    return r;
}

Result score(const std::array<int, kItems>& answers, bool male)
{
    Result r;
    for (int a : answers)
        r.total += std::max(0, a);
    if (r.total == 0)
        return r;
    static const int kMen[] = {1, 8, 15, 20};
    static const int kWomen[] = {1, 7, 13, 20};
    const int* bounds = male ? kMen : kWomen;
    for (int level = 3; level >= 0; --level)
        if (r.total >= bounds[level]) {
            r.level = level;
            break;
        }
    static const char* const kActions[] = {
        "Sin acciones",
        "Fuerte probabilidad de daños debido al consumo de alcohol(Consejería + Información)",
        "Indicativo de una probable dependencia(Intervención breve + Grupo de apoyo)",
        "Dependencia del alcohol(Intervención breve + Remisión)",
    };
    if (male || r.level > 0)
        r.action = QString::fromUtf8(kActions[r.level]);
    return r;
}

} // namespace Audit

// ---------------------------------------------------------------- Framingham

namespace Framingham {

namespace {
int ageBand(int age)   // 20-34, 35-39, 40-44, ... 75-79
{
    if (age < 20 || age > 79)
        return -1;
    return age < 35 ? 0 : (age - 30) / 5;
}
} // namespace

int points(const Input& in)
{
    static const int kAge[2][10] = {{-9, -4, 0, 3, 6, 8, 10, 11, 12, 13}, {-7, -3, 0, 3, 6, 8, 10, 12, 14, 16}};
    // Rows 160-199, 200-239, 240-279, 280 or more; columns 20-39 ... 70-79.
    static const int kCholesterol[2][4][5] = {
        {{4, 3, 2, 1, 0}, {7, 5, 3, 1, 0}, {9, 6, 4, 2, 1}, {11, 8, 5, 3, 1}},
        {{4, 3, 2, 1, 1}, {8, 6, 4, 2, 1}, {11, 8, 5, 3, 2}, {13, 10, 7, 4, 2}},
    };
    static const int kSmoking[2][5] = {{8, 5, 3, 1, 1}, {9, 7, 4, 2, 1}};
    // Bands below 120, 120-129, 130-139, 140-159, 160 or more; untreated, treated.
    static const int kSystolic[2][2][5] = {{{0, 0, 1, 1, 2}, {0, 1, 2, 2, 3}}, {{0, 1, 2, 3, 4}, {0, 3, 4, 5, 6}}};

    const int sex = in.female ? 1 : 0;
    int total = 0;
    if (const int band = ageBand(in.age); band >= 0) {
        total += kAge[sex][band];
        const int decade = in.age < 40 ? 0 : (in.age - 30) / 10;
        const double tc = std::nearbyint(in.totalCholesterol);
        const int row = tc < 160 ? -1 : tc < 200 ? 0 : tc < 240 ? 1 : tc < 280 ? 2 : 3;
        if (row >= 0)
            total += kCholesterol[sex][row][decade];
        if (in.smoker)
            total += kSmoking[sex][decade];
    }
    const double hdl = std::nearbyint(in.hdl);
    total += hdl >= 60 ? -1 : hdl >= 50 ? 0 : hdl >= 40 ? 1 : 2;
    const double s = in.systolic;
    const int sys = s < 120 ? 0 : s < 130 ? 1 : s < 140 ? 2 : s < 160 ? 3 : 4;
    total += kSystolic[sex][in.treated ? 1 : 0][sys];
    return total;
}

CardioRisk risk(int points)
{
    const CardioRisk low{0x39906F, QStringLiteral("< 5 %"), 0};
    const CardioRisk mid{0xCAB51E, QStringLiteral("5 - 9 %"), 1};
    const CardioRisk high{0xBD0711, QStringLiteral(" > 10 %"), 2};
    if (points < 0)
        return low;
    if (points >= 17)
        return high;
    static const int kPercent[17] = {1, 1, 1, 1, 1, 2, 2, 3, 4, 5, 6, 8, 10, 12, 16, 20, 25};
    const double adjusted = std::nearbyint(kPercent[points] * 0.75);
    return adjusted < 5 ? low : adjusted < 10 ? mid : high;
}

} // namespace Framingham

// ---------------------------------------------------------------- WHO chart

namespace WhoRiskChart {

namespace {
// Rows by age band (under 50, 50-59, 60-69, 70 or more), then diabetic (no, yes), sex
// (woman, man), smoker (no, yes); columns by systolic band. 'x' is class 4 shown as
// ">40%"; 'a' is a cell that shows class 0 as "< 10%".
const char* const kChart[32] = {
    "00003", "00014", "00002", "00014", "00014", "00034", "00003", "00024",
    "00003", "00014", "00013", "00a24", "00014", "00134", "0001x", "00134",
    "00003", "00014", "00013", "00124", "00014", "00134", "0012x", "11244",
    "00013", "00124", "00113", "11124", "11134", "11344", "1123x", "22344",
};

char cell(const Input& in)
{
    const int age = in.age < 50 ? 0 : in.age < 60 ? 1 : in.age < 70 ? 2 : 3;
    const double s = in.systolic;
    const int col = s < 120 ? 0 : s < 140 ? 1 : s < 160 ? 2 : s < 180 ? 3 : 4;
    return kChart[age * 8 + (in.diabetic ? 4 : 0) + (in.male ? 2 : 0) + (in.smoker ? 1 : 0)][col];
}
} // namespace

int cellClass(const Input& in)
{
    const char c = cell(in);
    return c == 'x' ? 4 : c == 'a' ? 0 : c - '0';
}

CardioRisk risk(const Input& in)
{
    static const CardioRisk kClasses[5] = {
        {0x00FF00, QStringLiteral("< 10 %"), 0},        {0xFFFF00, QStringLiteral("10% a < 20%"), 1},
        {0xFF8000, QStringLiteral("20% a < 30%"), 2},   {0xFF0000, QStringLiteral("30% a < 40%"), 3},
        {0xB90000, QStringLiteral(">= 40%"), 4},
    };
    const char c = cell(in);
    CardioRisk r = kClasses[cellClass(in)];
    if (c == 'x')
        r.text = QStringLiteral(">40%");
    else if (c == 'a')
        r.text = QStringLiteral("< 10%");
    return r;
}

} // namespace WhoRiskChart

// ---------------------------------------------------------------- FINDRISC

namespace Findrisc {

ScaleResult score(const Input& in)
{
    const QString si = QStringLiteral("SI");
    for (const QString* choice : {&in.activity, &in.vegetables, &in.treated, &in.glucose, &in.familyDiabetes})
        if (choice->trimmed().isEmpty())
            return {.valid = true, .score = 0, .klass = -1};
    int total = in.age < 45 ? 0 : in.age <= 54 ? 2 : in.age <= 64 ? 3 : 4;
    total += in.bmi < 25 ? 0 : in.bmi <= 30 ? 1 : 3;
    if (in.sex == QLatin1String("M"))
        total += in.waist < 94 ? 0 : in.waist <= 102 ? 3 : 4;
    else if (in.sex == QLatin1String("F"))
        total += in.waist < 80 ? 0 : in.waist <= 88 ? 3 : 4;
    total += in.activity == si ? 0 : 2;
    total += in.vegetables == si ? 0 : 1;
    total += in.treated == si ? 2 : 0;
    total += in.glucose == si ? 5 : 0;
    total += std::max(0, screenAnswer(in.familyDiabetes));
    const int klass = total < 7 ? 0 : total <= 11 ? 1 : total <= 14 ? 2 : 3;
    return {.valid = true, .score = double(total), .klass = klass};
}

} // namespace Findrisc

namespace PackYears {
int index(double cigarettesPerDay, double years, bool tobacco)
{
    if (!tobacco || !(cigarettesPerDay > 0) || !(years > 0))
        return 0;
    return int(std::floor(std::floor(cigarettesPerDay) * std::floor(years) / 20));
}
} // namespace PackYears

// ---------------------------------------------------------------- anthropometry

namespace Anthropometry {

int bmiClass(double bmi)
{
    if (!(bmi > 0))
        return 0;
    return bmi < 18.5 ? 1 : bmi < 25 ? 2 : bmi < 30 ? 3 : bmi < 35 ? 4 : bmi < 40 ? 5 : 6;
}

bool abdominalObesity(double waistCm, const QString& sex)
{
    if (sex == QLatin1String("M"))
        return waistCm >= 90;
    return sex == QLatin1String("F") && waistCm >= 80;
}

double waistHipRatio(double waistCm, double hipCm)
{
    if (!(hipCm > 0) || !std::isfinite(waistCm) || !std::isfinite(hipCm))
        return 0;
    return std::nearbyint(waistCm / hipCm * 100) / 100;
}

QString waistThreshold(const QString& sex)
{
    return sex == QLatin1String("M") ? QStringLiteral("≥ 90") : QStringLiteral("≥ 80");
}

int nutritionalPosition(double bmi, bool measured)
{
    return measured ? Scales::nutritionalState(bmi) - 1 : -1;
}

std::optional<unsigned> nutritionalColour(double bmi, bool measured)
{
    if (!measured)
        return std::nullopt;
    if (bmi < 18.5)
        return 0x811828u;
    return bmi < 25 ? 0x39906Fu : bmi < 30 ? 0xCAB51Eu : bmi < 35 ? 0xFFC000u : bmi < 40 ? 0xFF0000u : 0x811828u;
}

int waistRiskPosition(double waistCm, const QString& sex)
{
    if (!(waistCm > 0))
        return -1;
    if (sex == QLatin1String("M"))
        return waistCm < 95 ? 0 : waistCm <= 102 ? 1 : 2;
    if (sex == QLatin1String("F"))
        return waistCm < 82 ? 0 : waistCm <= 88 ? 1 : 2;
    return -1;
}

} // namespace Anthropometry

// ---------------------------------------------------------------- caregiver and mood

namespace Zarit {
std::optional<int> total(const std::array<int, kItems>& answers)
{
    int sum = 0;
    for (int a : answers) {
        if (a < 0)
            return std::nullopt;
        sum += a;
    }
    return sum;
}

ScaleResult score(const QStringList& codes)
{
    std::array<int, kItems> answers{};
    for (int i = 0; i < kItems; ++i)
        answers[size_t(i)] = screenAnswer(codes.value(i));
    const std::optional<int> t = total(answers);
    return t ? ScaleResult{.valid = true, .score = double(*t)} : ScaleResult{};
}
} // namespace Zarit

namespace FamilyApgar {
ScaleResult score(const std::array<int, 5>& answers)
{
    int total = 0;
    for (int a : answers) {
        if (a < 0)
            return {.valid = true, .score = 0, .klass = -1};
        total += a;
    }
    static const ScoreBand kBands[] = {{17, 20, "Funcionalidad normal"},
                                       {13, 16, "Disfunción leve"},
                                       {10, 12, "Disfunción moderada"},
                                       {0, 9, "Disfunción severa"}};
    ScaleResult r{.valid = true, .score = double(total)};
    for (int i = 0; i < 4; ++i)
        if (total >= kBands[i].from && total <= kBands[i].to) {
            r.klass = i;
            r.label = QString::fromUtf8(kBands[i].label);
        }
    return r;
}

ScaleResult score(const QStringList& codes)
{
    std::array<int, 5> answers{};
    for (size_t i = 0; i < answers.size(); ++i) {
        const QString code = codes.value(int(i)).trimmed();
        answers[i] = code.isEmpty() ? -1 : code.toInt();
    }
    return score(answers);
}
} // namespace FamilyApgar

namespace Gad2 {
ScaleResult score(int answer1, int answer2)
{
    ScaleResult r{.valid = true, .score = double(std::max(0, answer1) + std::max(0, answer2))};
    if (answer1 >= 0 && answer2 >= 0 && r.score >= 4)
        r.label = QStringLiteral("Se debe realizar la valoración correspondiente para confirmar un diagnóstico de "
                                 "ansiedad generalizada.");
    return r;
}
} // namespace Gad2

namespace Whooley {
QString result(int answer1, int answer2)
{
    if (answer1 < 0 || answer2 < 0)
        return {};
    return answer1 + answer2 == 0 ? QStringLiteral("Paciente no depresivo") : QStringLiteral("Requiere evaluación adicional");
}
} // namespace Whooley
