#include "health/dentalforms/odontogram/TreatmentPlan.h"

#include "health/dentalforms/odontogram/Odontogram.h"

namespace TreatmentPlan {

namespace {

bool deciduous(int tooth)
{
    return tooth / 10 >= 5 && tooth / 10 <= 8;
}

enum class Procedure { Restoration, Fixed, Extraction, RootCanal };

struct PlanRow {
    const char* field;
    int code;
    Procedure procedure;
    const char* fixed;   // Procedure::Fixed
    bool surfaces;       // described by its surfaces
};

const PlanRow kPlan[] = {
    {"Caries", 2, Procedure::Restoration, nullptr, true},
    {"Retraccion", 21, Procedure::Restoration, nullptr, true},
    {"PorSellar", 6, Procedure::Fixed, "997107", false},
    {"ExodonciaInd", 8, Procedure::Extraction, nullptr, false},
    {"EndodonciaInd", 11, Procedure::RootCanal, nullptr, false},
    {"RestauraDes", 18, Procedure::Restoration, nullptr, true},
    {"Cemento", 2, Procedure::Restoration, nullptr, true},
    {"CariesNC", 2, Procedure::Restoration, nullptr, true},
    {"Incrustacion", 47, Procedure::Fixed, "233100", false},
    {"AmalgamaDes", 48, Procedure::Fixed, "232101", false},
};

} // namespace

QString restorationCode(int ATooth, bool AAmalgama)
{
    const int q = ATooth / 10, p = ATooth % 10;
    return AAmalgama && q >= 1 && q <= 4 && p >= 4 && p <= 8 ? QStringLiteral("232101") : QStringLiteral("232102");
}

QString extractionCode(int ATooth)
{
    const int p = ATooth % 10;
    if (deciduous(ATooth) && p >= 1 && p <= 3)
        return QStringLiteral("230201");
    if (deciduous(ATooth) && p >= 4 && p <= 5)
        return QStringLiteral("230202");
    if (ATooth == 14 || ATooth == 24 || (p >= 6 && p <= 8))
        return QStringLiteral("230102");
    return QStringLiteral("230101");
}

QString rootCanalCode(int ATooth)
{
    const int p = ATooth % 10;
    if (p >= 6 && p <= 8)
        return QStringLiteral("237303");
    if (ATooth == 14 || ATooth == 24)
        return QStringLiteral("237302");
    return QStringLiteral("237301");
}

QList<Line> linesOf(TClientDataSet& ARow, bool AAmalgama)
{
    const int tooth = Odontogram::value(ARow, "DienteId");
    QList<Line> out;
    for (const PlanRow& r : kPlan) {
        const int v = Odontogram::value(ARow, r.field);
        if (v <= 0)
            continue;
        QString procedure;
        switch (r.procedure) {
        case Procedure::Restoration: procedure = restorationCode(tooth, AAmalgama); break;
        case Procedure::Fixed: procedure = QString::fromLatin1(r.fixed); break;
        case Procedure::Extraction: procedure = extractionCode(tooth); break;
        case Procedure::RootCanal: procedure = rootCanalCode(tooth); break;
        }
        out.append({r.code, procedure, r.surfaces ? Odontogram::surfacesText(tooth, v) : QString()});
    }
    return out;
}

QString procedureOfAction(int AAction, int ATooth, bool AAmalgamaEmp)
{
    const int q = ATooth / 10, p = ATooth % 10;
    const bool permanent = q >= 1 && q <= 4 && p >= 1 && p <= 8;
    const bool primary = deciduous(ATooth) && p >= 1 && p <= 5;
    switch (AAction) {
    case 3: return AAmalgamaEmp ? QStringLiteral("232101") : QStringLiteral("232102");
    case 4: return QStringLiteral("232102");
    case 41: return QStringLiteral("232103");
    case 42: return QStringLiteral("232200");
    case 5: {
        // Sealants: every upper permanent tooth, the lower premolars and molars, the
        // deciduous molars.
        const bool sealable = ((q == 1 || q == 2) && p >= 1 && p <= 8) || ((q == 3 || q == 4) && p >= 4 && p <= 8)
                              || (primary && p >= 4);
        return sealable ? QStringLiteral("997107") : QString();
    }
    case 9: return extractionCode(ATooth);
    case 12: return rootCanalCode(ATooth);
    case 26: return QStringLiteral("232401");
    case 27: return permanent ? QStringLiteral("237101") : primary ? QStringLiteral("237100") : QString();
    case 50: return QStringLiteral("997103");
    case 51: return QStringLiteral("997106");
    case 52: return QStringLiteral("997301");
    case 53: return QStringLiteral("997002");
    default: return QString();
    }
}

} // namespace TreatmentPlan
