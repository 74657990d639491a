#pragma once
// The columns the specialists' activities work out for each billed service as it loads:
// the billing month (Mes as yyyymm and its name), the service type's name and the
// patient's completed years at the billing date with their age group.
#include <QDateTime>
#include <QString>

class TClientDataSet;

namespace SpecialistRows {

struct Computed {
    int mes = 0;               // 0: no billing month
    QString nombreMes{};
    bool aged = false;         // false: a date missing, no age
    int edadAA = 0;            // -1 when the birth date is after the billing date
    QString grupoEdad{};
};

// From the billing date and the birth date (either may be invalid: missing).
Computed compute(const QDateTime& AFechaDoc, const QDateTime& AFechaNac);

// Writes the row's Mes, NombreMes, EdadAA, GrupoEdad and NombreTSer (the name of the
// row's TipoSerId in ATipos, empty when none).
void fill(TClientDataSet& ARow, TClientDataSet& ATipos);

} // namespace SpecialistRows
