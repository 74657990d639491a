#pragma once
// The field definitions the accounting data modules declare their parameter and result
// tables with, by kind:
//
//     using namespace FieldDefs;
//     {.name = "tbParams", .fields = {integer("PeriodoId"), text("CuentaIni", 20), dateTime("FechaFin")}}
#include "platform/data/ClientDataSet.h"

namespace FieldDefs {

inline TFieldDef text(const char* AName, int ASize)
{
    return TFieldDef(QLatin1String(AName), ftString, ASize);
}

inline TFieldDef integer(const char* AName)
{
    return TFieldDef(QLatin1String(AName), ftInteger);
}

inline TFieldDef dateTime(const char* AName)
{
    return TFieldDef(QLatin1String(AName), ftDateTime);
}

inline TFieldDef money(const char* AName)
{
    return TFieldDef(QLatin1String(AName), ftCurrency);
}

} // namespace FieldDefs
