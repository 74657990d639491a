#include "health/preventionactivityfiles/ActivityRules.h"

#include "platform/rtl/Formats.h"

#include <cmath>

namespace ActivityRules {

double bmi(double AWeight, double AHeight)
{
    if (!(AWeight > 0) || !(AHeight > 0))
        return 0;
    const double value = AWeight / (AHeight * AHeight / 10000.0);
    if (!std::isfinite(value))
        return 0;
    // nearbyint rounds halves to even under the default rounding mode.
    return std::nearbyint(value * 100.0) / 100.0;
}

namespace {

double number(const QString& AText)
{
    double v = 0;
    return TryStrToFloat(AText.trimmed(), v) ? v : 0;
}

} // namespace

double bmiOfTexts(const QString& AWeight, const QString& AHeight)
{
    return bmi(number(AWeight), number(AHeight));
}

QDate periodStart(int APeriod)
{
    const int month = APeriod % 100;
    if (APeriod <= 0 || month < 1 || month > 12)
        return QDate();
    return QDate(APeriod / 100, month, 1);
}

QDate cutDate(int APeriod, int AMonths)
{
    const QDate start = periodStart(APeriod);
    return start.isValid() ? start.addMonths(AMonths).addDays(-1) : QDate();
}

int precedingPeriod(int APeriod)
{
    const QDate start = periodStart(APeriod);
    if (!start.isValid())
        return 0;
    const QDate before = start.addMonths(-1);
    return before.year() * 100 + before.month();
}

QString cutDateRefusal(const QDate& ADate, const QDate& ACut)
{
    if (!ADate.isValid() || !ACut.isValid() || ADate <= ACut)
        return QString();
    return QStringLiteral("La Fecha no puede ser Superior a la fecha de Corte (") + ACut.toString(QStringLiteral("dd/MM/yyyy"))
        + QLatin1Char(')');
}

QString creatinineRefusal(const QString& AText)
{
    if (AText.trimmed().isEmpty())
        return QString();
    const double v = number(AText);
    if (v == 0 || v == 999)
        return QString();
    if (v < 0.2 || v > 25)
        return QStringLiteral("El valor debe estar entre el Rango 0.2 a 25");
    return QString();
}

QString glycatedRefusal(const QString& AText)
{
    const QString text = AText.trimmed();
    if (text.isEmpty())
        return QString();
    // A value with decimals is no whole number: the conversion's own error.
    const int v = StrToInt(text);
    if (v == 0 || v == 999)
        return QString();
    if (v < 5 || v > 20)
        return QStringLiteral("El valor debe estar entre el Rango 5 y 20");
    return QString();
}

QString fileName4505(const QDate& AFechaFin, const QString& ANit, const QString& ARegimen)
{
    return QStringLiteral("SGD280RPED") + AFechaFin.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("NI")
        + ANit.rightJustified(12, QLatin1Char('0')) + ARegimen + QStringLiteral("01");
}

QString errorLine(const QString& ATipoDoc, const QString& ADocumento, const QString& AMensaje)
{
    return ATipoDoc + QStringLiteral(" - ") + ADocumento + QStringLiteral("  => ") + AMensaje;
}

bool sameMonth(const QDate& AFechaIni, const QDate& AFechaFin)
{
    const QDate zero(1899, 12, 30);
    const QDate a = AFechaIni.isValid() ? AFechaIni : zero;
    const QDate b = AFechaFin.isValid() ? AFechaFin : zero;
    return a.year() == b.year() && a.month() == b.month();
}

} // namespace ActivityRules
