#include "health/specialistactivities/SpecialistRows.h"

#include "framework/formfoundation/reports/ReportParams.h"
#include "health/common/AgeMath.h"
#include "platform/data/ClientDataSet.h"

namespace SpecialistRows {

Computed compute(const QDateTime& AFechaDoc, const QDateTime& AFechaNac)
{
    Computed c;
    if (!AFechaDoc.isValid())
        return c;
    const int m = AFechaDoc.date().month();
    if (m >= 1 && m <= 12) {
        c.nombreMes = ReportParams::monthNames().at(m - 1);
        c.mes = AFechaDoc.date().year() * 100 + m;
    }
    // Without a birth date there is no age to count (not one of 1899's).
    if (!AFechaNac.isValid())
        return c;
    c.aged = true;
    c.edadAA = AFechaNac > AFechaDoc ? -1 : AgeMath::wholeYears(AFechaNac, AFechaDoc);
    c.grupoEdad = AgeMath::ageGroup(c.edadAA);
    return c;
}

namespace {

QDateTime dateOf(TClientDataSet& ARow, const QString& AName)
{
    TField* f = ARow.FindField(AName);
    return f && !f->IsNull() ? f->AsDateTime() : QDateTime();
}

} // namespace

void fill(TClientDataSet& ARow, TClientDataSet& ATipos)
{
    const Computed c = compute(dateOf(ARow, QStringLiteral("FechaDoc")), dateOf(ARow, QStringLiteral("FechaNac")));
    if (c.mes > 0) {
        ARow.FieldByName(QStringLiteral("Mes"))->SetAsInteger(c.mes);
        ARow.FieldByName(QStringLiteral("NombreMes"))->SetAsString(c.nombreMes);
    }
    if (c.aged) {
        ARow.FieldByName(QStringLiteral("EdadAA"))->SetAsInteger(c.edadAA);
        ARow.FieldByName(QStringLiteral("GrupoEdad"))->SetAsString(c.grupoEdad);
    }
    TField* tipo = ARow.FindField(QStringLiteral("TipoSerId"));
    if (tipo && !tipo->IsNull() && ATipos.Active() && ATipos.FindField(QStringLiteral("TipoSerId")) &&
        ATipos.FindField(QStringLiteral("NombreTSer"))) {
        const QVariant name = ATipos.Lookup(QStringLiteral("TipoSerId"), tipo->Value(), QStringLiteral("NombreTSer"));
        if (name.isValid() && !name.isNull())
            ARow.FieldByName(QStringLiteral("NombreTSer"))->SetAsString(name.toString());
    }
}

} // namespace SpecialistRows
