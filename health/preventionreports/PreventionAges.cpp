#include "health/preventionreports/PreventionAges.h"

#include "health/common/AgeMath.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"

namespace PreventionAges {

namespace {

// A date of the row above the day serial 0, else none.
QDateTime dateOf(TClientDataSet& ARow, const char* AField)
{
    TField* f = ARow.FindField(QLatin1String(AField));
    if (!f || f->IsNull())
        return {};
    const QDateTime d = f->AsDateTime();
    return d.isValid() && d.date() > naive::epochOfSerials() ? d : QDateTime();
}

void setInt(TClientDataSet& ARow, const char* AField, int AValue)
{
    if (TField* f = ARow.FindField(QLatin1String(AField)))
        f->SetAsInteger(AValue);
}

} // namespace

void computeRow(TClientDataSet& ARow)
{
    const QDateTime birth = dateOf(ARow, "FechaNac");
    if (!birth.isValid())
        return;
    const QDateTime exit = dateOf(ARow, "FechaSal");
    if (exit.isValid() && birth <= exit)
        setInt(ARow, "EdadAA", AgeMath::wholeYears(birth, exit));
    const QDateTime attention = dateOf(ARow, "FechaAtn");
    if (!attention.isValid())
        return;
    const int years = birth > attention ? -1 : AgeMath::wholeYears(birth, attention);
    if (ARow.FindField(QStringLiteral("EdadMM")) && years != -1) {
        const AgeMath::Age age = AgeMath::calendarAge(birth, attention);
        setInt(ARow, "EdadAA", age.years);
        setInt(ARow, "EdadMM", age.months);
        setInt(ARow, "EdadDD", age.days);
    }
    if (TField* group = ARow.FindField(QStringLiteral("GrupoEdad")))
        group->SetAsString(AgeMath::ageGroup(years));
}

QString ageName(const QDateTime& ABirth, const QDateTime& AAt)
{
    return AgeMath::ageText(ABirth, AAt);
}

} // namespace PreventionAges
