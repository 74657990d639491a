#include "health/appointmentreport/AppointmentRows.h"

#include "health/common/AgeMath.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"

namespace AppointmentRows {

const State kStates[12] = {{"ADE", "ADELANTADO"},    {"PAC", "CANCELADO PAC"}, {"CMD", "CANCELADO MD"},
                           {"ATE", "ATENDIDO"},      {"RES", "RESERVADO"},     {"BLO", "BLOQUEADA"},
                           {"NAS", "NO ASISTIÓ"},    {"ACT", "ACTIVA"},        {"CON", "CONFIRMADA"},
                           {"ESA", "EN SALA"},       {"EPR", "EN PROCESO"},    {"REP", "REPROGRAMADO"}};

QString stateName(const QString& ACode)
{
    for (const State& s : kStates)
        if (ACode == QLatin1String(s.code))
            return QString::fromUtf8(s.name);
    return {};
}

QString reasonName(int ACode)
{
    switch (ACode) {
    case 1:
        return QStringLiteral("Inducida por la IPS");
    case 2:
        return QStringLiteral("Inducida por la EPS");
    case 3:
        return QStringLiteral("Espontanea");
    case 4:
        return QStringLiteral("Familia en Acción");
    case 99:
        return QStringLiteral("Otra");
    default:
        return {};
    }
}

namespace {

void setInt(TClientDataSet& ARow, const char* AField, int AValue)
{
    if (TField* f = ARow.FindField(QLatin1String(AField)))
        f->SetAsInteger(AValue);
}

} // namespace

void compute(TClientDataSet& ARow, const QString& AAtField, bool AService)
{
    if (TField* nacido = ARow.FindField(QStringLiteral("FechaNac"))) {
        const QDateTime birth = nacido->IsNull() ? QDateTime() : nacido->AsDateTime();
        // A birth date in the future stops the row's computation altogether.
        if (birth.isValid() && birth > naive::now())
            return;
        TField* at = ARow.FindField(AAtField);
        if (birth.isValid() && at && !at->IsNull() && ARow.FindField(QStringLiteral("EdadAA"))) {
            const AgeMath::Age age = AgeMath::calendarAge(birth, at->AsDateTime());
            setInt(ARow, "EdadAA", age.years);
            setInt(ARow, "EdadMM", age.months);
            setInt(ARow, "EdadDD", age.days);
            if (TField* text = ARow.FindField(QStringLiteral("EdadCita")))
                text->SetAsString(AgeMath::formatAge(age, AgeMath::AgeFormat::YearsMonthsDays));
        }
    }
    if (TField* code = ARow.FindField(QStringLiteral("CausaEst"))) {
        const QString name = stateName(code->AsString());
        if (!name.isEmpty())
            if (TField* shown = ARow.FindField(QStringLiteral("NombreEstd")))
                shown->SetAsString(name);
    }
    TField* motivoId = ARow.FindField(QStringLiteral("MotivoId"));
    TField* motivo = ARow.FindField(QStringLiteral("Motivo"));
    if (motivoId && motivo && !motivoId->IsNull() && !motivoId->AsString().trimmed().isEmpty())
        motivo->SetAsString(reasonName(motivoId->AsString().trimmed().toInt()));
    if (!AService)
        return;
    TField* other = ARow.FindField(QStringLiteral("CodigoProdOt"));
    TField* code = ARow.FindField(QStringLiteral("CodigoProdInf"));
    if (!other || !code)
        return;
    const bool given = !other->AsString().trimmed().isEmpty();
    TField* own = ARow.FindField(QStringLiteral("CodigoProd"));
    code->SetAsString(given ? other->AsString() : own ? own->AsString() : QString());
    if (TField* name = ARow.FindField(QStringLiteral("NombreProdInf"))) {
        TField* from = ARow.FindField(given ? QStringLiteral("NombreProdOt") : QStringLiteral("NombreProd"));
        name->SetAsString(from ? from->AsString() : QString());
    }
}

} // namespace AppointmentRows
