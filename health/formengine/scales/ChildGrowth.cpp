#include "health/formengine/scales/ChildGrowth.h"

#include <iterator>

namespace ChildGrowth {

namespace {

struct BandRow {
    int upTo;   // last month of the band
    const char* group;
    int firstItem;
};

const BandRow kBands[] = {
    {0, "<1", 0},        {3, "1 A 3", 1},     {6, "4 A 6", 4},     {9, "7 A 9", 7},
    {12, "10 A 12", 10}, {18, "13 A 18", 13}, {24, "19 A 24", 16}, {36, "25 A 36", 19},
    {48, "37 A 48", 22}, {60, "49 A 60", 25}, {72, "61 A 72", 28},
};

const char* const kSchooling[] = {
    "No Definido",
    "Preescolar",
    "Básica Primaria",
    "Básica Secundaria(Bachillerato Básico)",
    "Media Académica o Clásica(Bachillerato Básico)",
    "Media Técnica (Bachillerato Técnico)",
    "Normalista",
    "Técnico Profesional",
    "Tecnológica",
    "Profesional",
    "Especializacion",
    "Maestría",
    "Doctorado",
};

QChar letterOf(const QString& area)
{
    return area.isEmpty() ? QChar() : area.at(0).toUpper();
}

} // namespace

AgeBand ageBand(int months)
{
    if (months >= 0)
        for (const BandRow& b : kBands)
            if (months <= b.upTo)
                return {QString::fromLatin1(b.group), b.firstItem};
    return {QString::number(months), 0};
}

bool applyBasalRule(std::vector<ScaleItem>& items, size_t posted, int firstItem)
{
    if (posted >= items.size())
        return false;
    const ScaleItem& row = items[posted];
    const QString area = row.area;
    bool changed = false;
    auto pass = [&](size_t i) {
        if (!items[i].passed) {
            items[i].passed = true;
            changed = true;
        }
    };
    if (row.item == firstItem) {
        if (!row.passed)
            return false;
        for (size_t i = 0; i < posted; ++i)
            if (items[i].area == area)
                pass(i);
        return changed;
    }
    if (row.item > firstItem)
        return false;
    // From the area's end backwards: the first run of three passes below the first item.
    int run = 0;
    for (size_t i = items.size(); i-- > 0;) {
        if (items[i].area != area)
            continue;
        if (items[i].passed && items[i].item < firstItem)
            ++run;
        else
            run = 0;
        if (run == 3) {
            for (size_t j = 0; j < i; ++j)
                if (items[j].area == area)
                    pass(j);
            break;
        }
    }
    return changed;
}

ScaleTotals totals(std::span<const ScaleItem> items)
{
    ScaleTotals t;
    for (const ScaleItem& it : items) {
        if (!it.passed)
            continue;
        switch (letterOf(it.area).unicode()) {
        case 'A': ++t.motorGruesa; break;
        case 'B': ++t.motorFino; break;
        case 'C': ++t.lenguaje; break;
        case 'D': ++t.social; break;
        default: break;
        }
    }
    t.total = t.motorGruesa + t.motorFino + t.lenguaje + t.social;
    return t;
}

QString classLabel(std::span<const ClassRow> rows, const QString& group, const QString& ageGroup, double score)
{
    QString label;
    for (const ClassRow& r : rows)
        if (r.group == group && r.ageGroup == ageGroup && r.low <= score && score <= r.high)
            label = r.name;
    return label;
}

std::optional<QString> motherSchooling(int code)
{
    if (code < 1 || code > int(std::size(kSchooling)))
        return std::nullopt;
    return QString::fromUtf8(kSchooling[code - 1]);
}

} // namespace ChildGrowth
