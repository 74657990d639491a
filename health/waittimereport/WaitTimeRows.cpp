#include "health/waittimereport/WaitTimeRows.h"

#include "health/common/AgeMath.h"
#include "platform/data/ClientDataSet.h"

namespace {

int countOf(TClientDataSet& ARow, const char* AField)
{
    TField* f = ARow.FindField(QLatin1String(AField));
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

void setInt(TClientDataSet& ARow, const char* AField, int AValue)
{
    if (TField* f = ARow.FindField(QLatin1String(AField)))
        f->SetAsInteger(AValue);
}

QDateTime dateOf(TClientDataSet& ARow, const char* AField)
{
    TField* f = ARow.FindField(QLatin1String(AField));
    return f && !f->IsNull() ? f->AsDateTime() : QDateTime();
}

} // namespace

namespace WaitTimeRows {

void computeWaits(TClientDataSet& ARow)
{
    const QDateTime birth = dateOf(ARow, "FechaNac");
    const QDateTime appointment = dateOf(ARow, "FechaCta");
    // Born after the appointment (or no appointment): nothing is worked out. A row
    // without a birth date still has its waits, only no age.
    if (!appointment.isValid() || (birth.isValid() && birth > appointment))
        return;
    if (birth.isValid()) {
        const AgeMath::Age age = AgeMath::calendarAge(birth, appointment);
        setInt(ARow, "EdadAA", age.years);
        setInt(ARow, "EdadMM", age.months);
        setInt(ARow, "EdadDD", age.days);
    }
    setInt(ARow, "Dias", AgeMath::waitingDays(dateOf(ARow, "FechaAsg"), appointment, countOf(ARow, "numFestivos")));
    // A programme appointment was asked for its own day.
    if (countOf(ARow, "ProgPyPId") > 0)
        if (TField* requested = ARow.FindField(QStringLiteral("FechaReq")))
            requested->SetAsDateTime(appointment);
    setInt(ARow, "DiasSol",
           AgeMath::waitingDays(dateOf(ARow, "FechaReq"), appointment, countOf(ARow, "numFestivosReq")));
}

void recode0256(TClientDataSet& ARow)
{
    if (TField* sex = ARow.FindField(QStringLiteral("SexoMF")))
        sex->SetAsString(sex->AsString() == QLatin1String("F") ? QStringLiteral("M") : QStringLiteral("H"));
    if (TField* type = ARow.FindField(QStringLiteral("TipoRegId")))
        type->SetAsString(QStringLiteral("2"));
    if (TField* assigned = ARow.FindField(QStringLiteral("Asignada")))
        assigned->SetAsString(QStringLiteral("1"));
}

std::pair<QDate, QDate> period0256(int AYear, const QString& AEntry)
{
    const QDate from(AYear, 1, 1);
    return {from, AEntry.trimmed() == QLatin1String("2") ? QDate(AYear, 12, 31) : QDate(AYear, 6, 30)};
}

} // namespace WaitTimeRows
