#include "admin/supportrequests/SupportBoardRules.h"

namespace SupportBoard {

int nextDestacado(const QVariant& ACurrent)
{
    bool ok = false;
    int mark = ACurrent.isNull() ? 0 : ACurrent.toInt(&ok);
    if (!ok)
        mark = 0;
    ++mark;
    return mark >= kHighlightImages ? -1 : mark;
}

QString rowStyle(const QString& AEstado, const QString& ABitacora)
{
    if (AEstado.isEmpty())
        return QString();
    QString style;
    if (AEstado == QLatin1String("AN"))
        style = QStringLiteral("StateAN");
    else if (AEstado == QLatin1String("CE"))
        style = QStringLiteral("StateCE");
    if (ABitacora == QLatin1String("S"))
        style = QStringLiteral("StateSU");
    return style;
}

int overdueDays(int ATipoSolId)
{
    switch (ATipoSolId) {
    case 1:
        return 2;
    case 2:
        return 1;
    case 5:
    case 6:
        return 7;
    default:
        return 0;
    }
}

bool ticketOverdue(const QString& AEstado, int ATipoSolId, const QDateTime& AFechaNov, const QDateTime& AFechaIng,
                   const QDateTime& ANow)
{
    if (AEstado != QLatin1String("AC"))
        return false;
    const int limit = overdueDays(ATipoSolId);
    if (limit == 0)
        return false;
    const QDateTime reference = AFechaNov.isValid() ? AFechaNov : AFechaIng;
    if (!reference.isValid())
        return false;
    // Strictly more than the limit: exactly two days is still in time.
    return reference.msecsTo(ANow) > qint64(limit) * 86400000;
}

} // namespace SupportBoard
