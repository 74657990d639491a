#include "health/patientadmission/DoseCalculator.h"

#include "platform/rtl/Formats.h"

#include <QStringList>

namespace DoseCalculator {

namespace {

// num ÷ den rounded to a whole number, exact halves to the even neighbour (den > 0).
__int128 roundHalfEven(__int128 num, __int128 den)
{
    const bool negative = num < 0;
    if (negative)
        num = -num;
    __int128 q = num / den;
    const __int128 r2 = (num % den) * 2;
    if (r2 > den || (r2 == den && (q % 2) != 0))
        ++q;
    return negative ? -q : q;
}

bool hours(const DoseInput& AInput) { return AInput.frequencyUnit != QLatin1String("D"); }

} // namespace

QString number(Currency AValue)
{
    return FloatToStr(AValue.toDouble());
}

DoseResult calculate(const DoseInput& AInput)
{
    DoseResult out;
    out.sameUnits = AInput.unit == AInput.unitInv;
    const Currency zero;
    if (!out.sameUnits) {
        out.quantity = Currency::fromInt(1);
    } else if (AInput.dose > zero && AInput.frequency > zero && AInput.duration > zero) {
        // dose × factor × duration ÷ frequency, all in units of 1/Scale: the scales of the
        // dose and the duration leave one Scale to take out of the divisor.
        const __int128 factor = hours(AInput) ? 24 : 1;
        const __int128 num = __int128(AInput.dose.raw()) * factor * __int128(AInput.duration.raw());
        const __int128 den = __int128(AInput.frequency.raw()) * Currency::Scale;
        out.quantity = Currency::fromInt(int64_t(roundHalfEven(num, den)));
    } else if (AInput.dose > zero) {
        out.quantity = AInput.dose;
    }
    out.text = dosageText(AInput);
    return out;
}

QString dosageText(const DoseInput& AInput)
{
    const Currency zero;
    const Currency one = Currency::fromInt(1);
    QString text;
    if (AInput.dose > zero)
        text += number(AInput.dose) + QLatin1Char(' ') + AInput.unit;
    if (AInput.frequency > zero) {
        text += QStringLiteral(" CADA ") + number(AInput.frequency) + (hours(AInput) ? QStringLiteral(" HORA") : QStringLiteral(" DÍA"));
        if (AInput.frequency > one)
            text += QLatin1Char('S');
    }
    if (AInput.duration > zero) {
        text += QStringLiteral(" POR ") + number(AInput.duration) + QStringLiteral(" DIA");
        if (AInput.duration > one)
            text += QLatin1Char('S');
    }
    if (!AInput.route.isEmpty())
        text += QStringLiteral(" VÍA ") + AInput.route;
    return text;
}

QString withFirstLine(const QString& ADescription, const QString& AFirstLine)
{
    if (ADescription.isEmpty())
        return AFirstLine;
    // Lines end in CR LF or LF, as a memo gives them back.
    QString rest = ADescription;
    const int lf = rest.indexOf(QLatin1Char('\n'));
    const int cr = rest.indexOf(QLatin1Char('\r'));
    int end = lf < 0 ? cr : (cr < 0 ? lf : std::min(lf, cr));
    if (end < 0)
        return AFirstLine;
    return AFirstLine + rest.mid(end);
}

} // namespace DoseCalculator
