#include "health/preventionactivities/PreventionGoals.h"

#include "platform/data/ClientDataSet.h"

namespace PreventionGoals {

double percent(int64_t AProduced, int64_t AGoal)
{
    if (AGoal <= 0)
        return 100.0;
    return double(AProduced) / double(AGoal) * 100.0;
}

namespace {

void fill(TClientDataSet& ARow, const char* AProduced, const char* AGoal, const char* APercent)
{
    TField* produced = ARow.FindField(QLatin1String(AProduced));
    TField* goal = ARow.FindField(QLatin1String(AGoal));
    TField* result = ARow.FindField(QLatin1String(APercent));
    if (produced && goal && result)
        result->SetAsFloat(percent(produced->AsLargeInt(), goal->AsLargeInt()));
}

} // namespace

void computeRow(TClientDataSet& ARow)
{
    fill(ARow, "Cantidad", "Meta", "PorcMeta");
    fill(ARow, "CatVig", "Metatot", "PorcMetaTot");
}

QString productionCaption(const QString& AMeses)
{
    if (AMeses == QLatin1String("1"))
        return QStringLiteral("Producción Mes");
    return QStringLiteral("Producción ") + AMeses + QStringLiteral(" Meses");
}

} // namespace PreventionGoals
