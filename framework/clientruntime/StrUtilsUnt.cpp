#include "framework/clientruntime/StrUtilsUnt.h"

#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"

QString StrZero(const QString& text, int length, QChar fill, bool right)
{
    if (length <= 0)
        return QString();
    if (text.size() >= length)
        return right ? text.left(length) : text.right(length);
    const QString pad(length - text.size(), fill);
    return right ? text + pad : pad + text;
}

QString StrZero(qint64 number, int length, QChar fill)
{
    return StrZero(QString::number(number), length, fill, false);
}

// ---------------------------------------------------------------------------
// Amounts in words

namespace {

struct Words {
    const char* units[10];
    const char* teens[10];
    const char* tens[10];
    const char* hundreds[10];
    bool english;
};

const Words kSpanish = {
    {"", "UNO ", "DOS ", "TRES ", "CUATRO ", "CINCO ", "SEIS ", "SIETE ", "OCHO ", "NUEVE "},
    {"", "ONCE ", "DOCE ", "TRECE ", "CATORCE ", "QUINCE ", "DIECISEIS ", "DIECISIETE ", "DIECIOCHO ", "DIECINUEVE "},
    {"", "DIEZ ", "VEINTE ", "TREINTA ", "CUARENTA ", "CINCUENTA ", "SESENTA ", "SETENTA ", "OCHENTA ", "NOVENTA "},
    {"", "CIENTO ", "DOSCIENTOS ", "TRESCIENTOS ", "CUATROCIENTOS ", "QUINIENTOS ", "SEISCIENTOS ",
     "SETECIENTOS ", "OCHOCIENTOS ", "NOVECIENTOS "},
    false,
};

const Words kEnglish = {
    {"", "ONE ", "TWO ", "THREE ", "FOUR ", "FIVE ", "SIX ", "SEVEN ", "EIGHT ", "NINE "},
    {"", "ELEVEN ", "TWELVE ", "THIRTEEN ", "FOURTEEN ", "FIFTEEN ", "SIXTEEN ", "SEVENTEEN ", "EIGHTEEN ", "NINETEEN "},
    {"", "TEN ", "TWENTY ", "THIRTY ", "FORTY ", "FIFTY ", "SIXTY ", "SEVENTY ", "EIGHTY ", "NINETY "},
    {"", "ONE HUNDRED ", "TWO HUNDRED ", "THREE HUNDRED ", "FOUR HUNDRED ", "FIVE HUNDRED ", "SIX HUNDRED ",
     "SEVEN HUNDRED ", "EIGHT HUNDRED ", "NINE HUNDRED "},
    true,
};

// The words of a 12-digit number, read in groups of three from the thousands of
// millions down; leading zeros give nothing.
QString numberWords(const QString& d, const Words& w)
{
    QString out;
    auto digit = [&](int p) { return d.at(p - 1).unicode() - '0'; }; // p is 1-based
    int first = 1;
    while (first <= 12 && digit(first) == 0)
        ++first;
    for (int p = first; p <= 12; ++p) {
        const int v = digit(p);
        switch (p % 3) {
        case 1: // hundreds
            if (v == 1 && !w.english && d.mid(p, 2) == QLatin1String("00"))
                out += QStringLiteral("CIEN ");
            else
                out += QLatin1String(w.hundreds[v]);
            break;
        case 2: { // tens
            const int u = digit(p + 1);
            if (v == 0)
                break;
            if (u == 0)
                out += QLatin1String(w.tens[v]);
            else if (v == 1)
                out += QLatin1String(w.teens[u]);
            else if (w.english)
                out += QString::fromLatin1(w.tens[v]).trimmed() + QLatin1Char('-');
            else if (v == 2)
                out += QStringLiteral("VEINTI");
            else
                out += QLatin1String(w.tens[v]) + QStringLiteral("Y ");
            break;
        }
        default: { // units, closing a group
            const int t = p >= 2 ? digit(p - 1) : 0;
            const QString group = d.mid(p - 3, 3);
            if (v != 0 && t != 1) {
                if (w.english)
                    out += QLatin1String(w.units[v]);
                else if (group == QLatin1String("001") && (p == 3 || p == 9))
                    ; // "MIL", not "UN MIL"
                else if (v == 1 && (p == 3 || p == 6 || p == 9))
                    out += QStringLiteral("UN ");
                else
                    out += QLatin1String(w.units[v]);
            }
            if ((p == 3 || p == 9) && group != QLatin1String("000"))
                out += w.english ? QStringLiteral("THOUSAND ") : QStringLiteral("MIL ");
            if (p == 6) {
                const bool one = d.left(6) == QLatin1String("000001");
                if (w.english)
                    out += one ? QStringLiteral("MILLION ") : QStringLiteral("MILLIONS ");
                else
                    out += one ? QStringLiteral("MILLON ") : QStringLiteral("MILLONES ");
            }
            break;
        }
        }
    }
    return out;
}

QString amountWords(Currency amount, const Words& w)
{
    if (amount.raw() < 0)
        return QStringLiteral("- o -");
    // Cents first, half away from zero: 10.995 is eleven, not ten with a hundred cents.
    const qint64 cents = (amount.raw() + 50) / 100;
    if (cents > 99999999999999LL)
        return QStringLiteral("- o -");
    const qint64 whole = cents / 100;
    const int hundredths = int(cents % 100);
    QString out = numberWords(QString::number(whole).rightJustified(12, QLatin1Char('0')), w);
    if (out.isEmpty())
        out = w.english ? QStringLiteral("ZERO ") : QStringLiteral("CERO ");
    if (hundredths != 0)
        out += (w.english ? QStringLiteral("WITH ") : QStringLiteral("CON "))
               + numberWords(QString::number(hundredths).rightJustified(12, QLatin1Char('0')), w);
    return out.trimmed();
}

QString keepOnly(const QString& text, const QString& allowed)
{
    QString out;
    for (QChar c : text)
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || allowed.contains(c))
            out += c;
    return out;
}

} // namespace

QString MontoEscrito(Currency amount) { return amountWords(amount, kSpanish); }
QString MontoEscrito(double amount) { return MontoEscrito(Currency::fromDouble(amount)); }
QString MontoEscritoEN(Currency amount) { return amountWords(amount, kEnglish); }
QString MontoEscritoEN(double amount) { return MontoEscritoEN(Currency::fromDouble(amount)); }

// ---------------------------------------------------------------------------
// Parsers

Currency ValorCurrency(const QString& text, Currency def)
{
    Currency v;
    return TryStrToCurr(keepOnly(text, QStringLiteral("-.")), v) ? v : def;
}

double ValorDouble(const QString& text, double def)
{
    double v = 0;
    return TryStrToFloat(keepOnly(text, QStringLiteral("-.")), v) ? v : def;
}

Currency ValorCurrComa(const QString& text, Currency def)
{
    QString s = keepOnly(text, QStringLiteral("-,"));
    const int comma = s.indexOf(QLatin1Char(','));
    if (comma >= 0)
        s[comma] = QLatin1Char('.');
    Currency v;
    return TryStrToCurr(s, v) ? v : def;
}

int ValorInteger(const QString& text, int def)
{
    return StrToIntDef(keepOnly(text, QString()), def);
}

QDateTime ValorFecha(const QString& text, const QString& dateFormat)
{
    if (text.trimmed().isEmpty())
        return naive::fromSerial(0);
    QDateTime v;
    if (!TryStrToDateFmt(text, dateFormat, v))
        throw ConversionError(QStringLiteral("'%1' no es una fecha válida").arg(text));
    return v;
}

QDateTime ValorHora(const QString& text)
{
    if (text.trimmed().isEmpty())
        return naive::fromSerial(0);
    return StrToTime(text);
}

// ---------------------------------------------------------------------------

QString ReplaceSChar(const QString& text)
{
    static const QString from = QStringLiteral("áéíóúÁÉÍÓÚ");
    static const QString to = QStringLiteral("aeiouAEIOU");
    QString out = text;
    for (QChar& c : out) {
        if (c.unicode() < 128)
            continue;
        const int i = from.indexOf(c);
        if (i >= 0)
            c = to.at(i);
        else if (c != QChar(0x00F1) && c != QChar(0x00D1))
            c = QLatin1Char(' ');
    }
    return out;
}

QString LeadingZero(const QString& text)
{
    int i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char('0'))
        ++i;
    return text.mid(i);
}

int CountCharInString(const QString& text, QChar c) { return int(text.count(c)); }
