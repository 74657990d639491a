// The engine's standard library: what scripts find without the host
// registering anything.
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/MonthMath.h"
#include "platform/rtl/StringList.h"
#include "platform/script/ScriptEngine.h"
#include "platform/script/ScriptError.h"
#include "platform/script/ScriptMemory.h"
#include "platform/script/ScriptLibrary.h"
#include "platform/script/ScriptUnit.h"

#include <QRandomGenerator>

#include <cmath>

namespace script {

namespace {

using Args = std::vector<Value>;

QString trimText(const QString& s, bool left, bool right)
{
    int a = 0, b = int(s.size());
    if (left)
        while (a < b && s[a].unicode() <= ' ')
            ++a;
    if (right)
        while (b > a && s[b - 1].unicode() <= ' ')
            --b;
    return s.mid(a, b - a);
}

QString asciiCase(const QString& s, bool upper)
{
    QString r = s;
    for (QChar& c : r) {
        const ushort u = c.unicode();
        if (upper && u >= 'a' && u <= 'z')
            c = QChar(u - 32);
        else if (!upper && u >= 'A' && u <= 'Z')
            c = QChar(u + 32);
    }
    return r;
}

// Flags given as a set literal ([a, b]) or as a number.
int64_t flagsOf(const Value& v)
{
    if (v.isArray()) {
        int64_t bits = 0;
        for (const Value& item : v.arrayData()->items)
            bits |= item.toInt();
        return bits;
    }
    if (v.isEmptyOrNull() || v.isNil())
        return 0;
    return v.toInt();
}

QDateTime checkedDate(int y, int m, int d)
{
    const QDate date(y, m, d);
    if (!date.isValid())
        throw ConversionError(QStringLiteral("Fecha no válida: %1/%2/%3").arg(d).arg(m).arg(y));
    return naive::dateTime(date);
}

QString decimalsFormat(const QString& integerPart, int precision)
{
    const int p = precision < 0 ? 2 : precision;
    return p == 0 ? integerPart : integerPart + QLatin1Char('.') + QString(p, QLatin1Char('0'));
}

double roundHalfEven(double v) { return std::nearbyint(v); }

QString formatOne(QChar type, const Value& arg, int precision)
{
    switch (type.toLower().unicode()) {
    case 'd':
        if (precision >= 0) {
            const int64_t n = arg.toInt();
            QString digits = QString::number(n < 0 ? -n : n).rightJustified(precision, QLatin1Char('0'));
            return n < 0 ? QLatin1Char('-') + digits : digits;
        }
        return QString::number(arg.toInt());
    case 'u':
        return QString::number(uint64_t(arg.toInt()));
    case 'x':
        return QString::number(uint64_t(arg.toInt()), 16).toUpper().rightJustified(std::max(precision, 0), QLatin1Char('0'));
    case 'f':
        return FormatFloat(decimalsFormat(QStringLiteral("0"), precision), arg.toDouble());
    case 'n':
        return FormatFloat(decimalsFormat(QStringLiteral("#,##0"), precision), arg.toDouble());
    case 'm':
        return FormatFloat(decimalsFormat(QStringLiteral("$#,##0"), precision), arg.toDouble());
    case 'e': {
        QString s = QString::number(arg.toDouble(), 'E', precision < 0 ? 14 : std::max(precision - 1, 0));
        return s;
    }
    case 'g':
        return precision < 0 ? FloatToStr(arg.toDouble()) : QString::number(arg.toDouble(), 'g', precision);
    case 's': {
        const QString s = arg.toString();
        return precision >= 0 ? s.left(precision) : s;
    }
    default:
        throw ConversionError(QStringLiteral("Formato no válido: '%%1'").arg(type));
    }
}

} // namespace

// Format('%d: %-10s %.2f', [a, b, c]) with the platform's specifiers.
QString formatText(const QString& fmt, const std::vector<Value>& args)
{
    QString out;
    size_t next = 0;
    for (int i = 0; i < fmt.size(); ++i) {
        const QChar c = fmt[i];
        if (c != QLatin1Char('%')) {
            out += c;
            continue;
        }
        if (++i >= fmt.size())
            throw ConversionError(QStringLiteral("Formato no válido: '%1'").arg(fmt));
        if (fmt[i] == QLatin1Char('%')) {
            out += QLatin1Char('%');
            continue;
        }
        auto number = [&](int& value) {
            if (i < fmt.size() && fmt[i] == QLatin1Char('*')) {
                if (next >= args.size())
                    throw ConversionError(QStringLiteral("Faltan argumentos para el formato '%1'").arg(fmt));
                value = int(args[next++].toInt());
                ++i;
                return true;
            }
            const int start = i;
            while (i < fmt.size() && fmt[i].isDigit())
                ++i;
            if (i == start)
                return false;
            value = fmt.mid(start, i - start).toInt();
            return true;
        };
        int width = -1, precision = -1, index = -1;
        bool left = false;
        int first = -1;
        if (number(first)) {
            if (i < fmt.size() && fmt[i] == QLatin1Char(':')) {
                index = first;
                ++i;
            } else {
                width = first;
            }
        }
        if (width < 0) {
            if (i < fmt.size() && fmt[i] == QLatin1Char('-')) {
                left = true;
                ++i;
            }
            number(width);
        }
        if (i < fmt.size() && fmt[i] == QLatin1Char('.')) {
            ++i;
            if (!number(precision))
                precision = 0;
        }
        if (i >= fmt.size())
            throw ConversionError(QStringLiteral("Formato no válido: '%1'").arg(fmt));
        if (index >= 0)
            next = size_t(index);
        if (next >= args.size())
            throw ConversionError(QStringLiteral("Faltan argumentos para el formato '%1'").arg(fmt));
        QString piece = formatOne(fmt[i], args[next++], precision);
        if (width > piece.size()) {
            reserveScriptMemory(textBytes(out.size() + width));
            piece = left ? piece.leftJustified(width) : piece.rightJustified(width);
        }
        out += piece;
    }
    return out;
}

namespace {

StringList* listOf(const Value& self)
{
    if (!self.isObject() || !self.object() || !self.object()->owned || !self.object()->cls
        || !self.object()->cls->inheritsFrom(QStringLiteral("TStringList")))
        throw ScriptError(QStringLiteral("El objeto no es una lista de textos"));
    return static_cast<StringList*>(self.object()->owned.get());
}

struct ExceptionData {
    QString message;
};

ExceptionData* exceptionOf(const Value& self)
{
    if (!self.isObject() || !self.object() || !self.object()->owned || !self.object()->cls
        || !self.object()->cls->inheritsFrom(QStringLiteral("Exception")))
        throw ScriptError(QStringLiteral("El objeto no es una excepción"));
    return static_cast<ExceptionData*>(self.object()->owned.get());
}

Value ownedObject(std::shared_ptr<void> data, const ScriptClass* cls, qint64 (*ownedBytes)(const void*) = nullptr)
{
    auto h = std::make_shared<ObjectHandle>();
    h->owned = std::move(data);
    h->cls = cls;
    h->ownedBytes = ownedBytes;
    return Value::object(std::move(h));
}

qint64 stringListBytes(const void* owned)
{
    const auto* l = static_cast<const StringList*>(owned);
    qint64 n = 0;
    for (int i = 0; i < l->count(); ++i)
        n += textBytes(l->strings(i).size());
    return n;
}

int listIndex(StringList* l, const Value& v)
{
    const int64_t i = v.toInt();
    if (i < 0 || i >= l->count())
        throw ScriptError(QStringLiteral("Índice de lista fuera de rango (%1)").arg(i));
    return int(i);
}

void registerStrings(ScriptUnit& u)
{
    u.addFunction(QStringLiteral("function IntToStr(Value: Int64): String"),
                  [](ScriptCall& c) { return Value(QString::number(c.arg(0).toInt())); });
    u.addFunction(QStringLiteral("function IntToHex(Value: Int64; Digits: Integer): String"), [](ScriptCall& c) {
        return Value(QString::number(uint64_t(c.arg(0).toInt()), 16).toUpper().rightJustified(int(c.arg(1).toInt()), QLatin1Char('0')));
    });
    u.addFunction(QStringLiteral("function StrToInt(S: String): Integer"),
                  [](ScriptCall& c) { return Value(int64_t(StrToInt64(c.arg(0).toString()))); });
    u.addFunction(QStringLiteral("function StrToIntDef(S: String; Default: Integer): Integer"), [](ScriptCall& c) {
        try {
            return Value(int64_t(StrToInt64(c.arg(0).toString())));
        } catch (const AppError&) {
            return c.arg(1);
        }
    });
    u.addFunction(QStringLiteral("function FloatToStr(Value: Extended): String"),
                  [](ScriptCall& c) { return Value(FloatToStr(c.arg(0).toDouble())); });
    u.addFunction(QStringLiteral("function StrToFloat(S: String): Extended"),
                  [](ScriptCall& c) { return Value(StrToFloat(c.arg(0).toString())); });
    u.addFunction(QStringLiteral("function StrToFloatDef(S: String; Default: Extended): Extended"), [](ScriptCall& c) {
        double d = 0;
        return TryStrToFloat(c.arg(0).toString(), d) ? Value(d) : c.arg(1);
    });
    u.addFunction(QStringLiteral("function CurrToStr(Value: Currency): String"),
                  [](ScriptCall& c) { return Value(c.arg(0).toCurrency().toString()); });
    u.addFunction(QStringLiteral("function StrToCurr(S: String): Currency"),
                  [](ScriptCall& c) { return Value(StrToCurr(c.arg(0).toString())); });
    u.addFunction(QStringLiteral("function FormatFloat(Format: String; Value: Variant): String"), [](ScriptCall& c) {
        const Value& v = c.arg(1);
        if (v.kind() == ValueKind::Currency)
            return Value(FormatCurr(c.arg(0).toString(), v.toCurrency()));
        return Value(FormatFloat(c.arg(0).toString(), v.toDouble()));
    });
    u.addFunction(QStringLiteral("function Format(Fmt: String; Args: Variant): String"), [](ScriptCall& c) {
        const Value& a = c.arg(1);
        return Value(formatText(c.arg(0).toString(), a.isArray() ? a.arrayData()->items : std::vector<Value>{a}));
    });
    u.addFunction(QStringLiteral("function Copy(S: Variant; Index, Count: Integer): Variant"), [](ScriptCall& c) {
        const int64_t index = std::max<int64_t>(c.arg(1).toInt(), 1);
        const int64_t count = c.arg(2).toInt();
        if (c.arg(0).isArray()) {
            const auto& items = c.arg(0).arrayData()->items;
            std::vector<Value> out;
            for (int64_t i = index - 1; i < int64_t(items.size()) && i < index - 1 + count; ++i)
                out.push_back(items[size_t(i)]);
            return Value::array(std::move(out));
        }
        const QString s = c.arg(0).toString();
        if (count <= 0 || index > s.size())
            return Value(QString());
        return Value(s.mid(int(index - 1), int(std::min<int64_t>(count, s.size()))));
    });
    u.addFunction(QStringLiteral("function Pos(SubStr, S: String): Integer"), [](ScriptCall& c) {
        const QString sub = c.arg(0).toString();
        return Value(int64_t(sub.isEmpty() ? 0 : c.arg(1).toString().indexOf(sub) + 1));
    });
    u.addFunction(QStringLiteral("function Length(S: Variant): Integer"), [](ScriptCall& c) {
        if (c.arg(0).isArray())
            return Value(int64_t(c.arg(0).arrayData()->items.size()));
        return Value(int64_t(c.arg(0).toString().size()));
    });
    u.addFunction(QStringLiteral("procedure Delete(var S: String; Index, Count: Integer)"), [](ScriptCall& c) {
        QString s = c.arg(0).toString();
        const int64_t index = c.arg(1).toInt(), count = c.arg(2).toInt();
        if (index >= 1 && index <= s.size() && count > 0)
            s.remove(int(index - 1), int(std::min<int64_t>(count, s.size())));
        c.args[0] = Value(s);
        return Value();
    });
    u.addFunction(QStringLiteral("procedure Insert(Source: String; var S: String; Index: Integer)"), [](ScriptCall& c) {
        QString s = c.arg(1).toString();
        const QString source = c.arg(0).toString();
        const int64_t index = std::clamp<int64_t>(c.arg(2).toInt(), 1, s.size() + 1);
        reserveScriptMemory(textBytes(s.size() + source.size()));
        s.insert(int(index - 1), source);
        c.args[1] = Value(s);
        return Value();
    });
    u.addFunction(QStringLiteral("function Trim(S: String): String"),
                  [](ScriptCall& c) { return Value(trimText(c.arg(0).toString(), true, true)); });
    u.addFunction(QStringLiteral("function TrimLeft(S: String): String"),
                  [](ScriptCall& c) { return Value(trimText(c.arg(0).toString(), true, false)); });
    u.addFunction(QStringLiteral("function TrimRight(S: String): String"),
                  [](ScriptCall& c) { return Value(trimText(c.arg(0).toString(), false, true)); });
    u.addFunction(QStringLiteral("function UpperCase(S: String): String"),
                  [](ScriptCall& c) { return Value(asciiCase(c.arg(0).toString(), true)); });
    u.addFunction(QStringLiteral("function LowerCase(S: String): String"),
                  [](ScriptCall& c) { return Value(asciiCase(c.arg(0).toString(), false)); });
    u.addFunction(QStringLiteral("function AnsiUpperCase(S: String): String"),
                  [](ScriptCall& c) { return Value(c.arg(0).toString().toUpper()); });
    u.addFunction(QStringLiteral("function AnsiLowerCase(S: String): String"),
                  [](ScriptCall& c) { return Value(c.arg(0).toString().toLower()); });
    u.addFunction(QStringLiteral("function QuotedStr(S: String): String"), [](ScriptCall& c) {
        QString s = c.arg(0).toString();
        s.replace(QLatin1Char('\''), QStringLiteral("''"));
        return Value(QLatin1Char('\'') + s + QLatin1Char('\''));
    });
    u.addFunction(QStringLiteral("function CompareText(S1, S2: String): Integer"), [](ScriptCall& c) {
        return Value(int64_t(QString::compare(asciiCase(c.arg(0).toString(), true), asciiCase(c.arg(1).toString(), true))));
    });
    u.addFunction(QStringLiteral("function CompareStr(S1, S2: String): Integer"),
                  [](ScriptCall& c) { return Value(int64_t(QString::compare(c.arg(0).toString(), c.arg(1).toString()))); });
    u.addFunction(QStringLiteral("function SameText(S1, S2: String): Boolean"), [](ScriptCall& c) {
        return Value(QString::compare(c.arg(0).toString(), c.arg(1).toString(), Qt::CaseInsensitive) == 0);
    });
    u.addConst(QStringLiteral("rfReplaceAll"), QStringLiteral("Integer"), Value(int64_t(1)));
    u.addConst(QStringLiteral("rfIgnoreCase"), QStringLiteral("Integer"), Value(int64_t(2)));
    u.addFunction(QStringLiteral("function StringReplace(S, OldPattern, NewPattern: String; Flags: Variant): String"),
                  [](ScriptCall& c) {
                      QString s = c.arg(0).toString();
                      const QString from = c.arg(1).toString(), to = c.arg(2).toString();
                      const int64_t flags = flagsOf(c.arg(3));
                      if (from.isEmpty())
                          return Value(s);
                      const Qt::CaseSensitivity cs = (flags & 2) ? Qt::CaseInsensitive : Qt::CaseSensitive;
                      if (flags & 1) {
                          if (to.size() > from.size())
                              reserveScriptMemory(textBytes(s.size() + s.count(from, cs) * (to.size() - from.size())));
                          return Value(s.replace(from, to, cs));
                      }
                      const int at = s.indexOf(from, 0, cs);
                      if (at >= 0)
                          s.replace(at, from.size(), to);
                      return Value(s);
                  });
    u.addFunction(QStringLiteral("function StringOfChar(Ch: Char; Count: Integer): String"), [](ScriptCall& c) {
        const QString ch = c.arg(0).toString();
        // A count past what the script may hold raises the memory error (never a shorter text).
        const int64_t n = std::clamp<int64_t>(c.arg(1).toInt(), 0, int64_t(1) << 40);
        reserveScriptMemory(textBytes(qsizetype(n)));
        return Value(ch.isEmpty() ? QString() : QString(qsizetype(n), ch[0]));
    });
    u.addFunction(QStringLiteral("function Chr(X: Integer): Char"), [](ScriptCall& c) {
        const int64_t code = c.arg(0).toInt();
        if (code < 0 || code > 0xFFFF)
            throw ScriptError(QStringLiteral("Código de carácter fuera de rango: %1").arg(code));
        return Value(QString(QChar(char16_t(code))));
    });
    u.addFunction(QStringLiteral("function Ord(X: Variant): Integer"), [](ScriptCall& c) {
        const Value& v = c.arg(0);
        if (v.isString()) {
            const QString s = v.toString();
            if (s.size() != 1)
                throw ScriptError(QStringLiteral("Ord requiere un carácter"));
            return Value(int64_t(s[0].unicode()));
        }
        return Value(v.toInt());
    });
    u.addFunction(QStringLiteral("function VarToStr(V: Variant): String"), [](ScriptCall& c) {
        return Value(c.arg(0).isEmptyOrNull() ? QString() : c.arg(0).toString());
    });
    u.addFunction(QStringLiteral("function VarIsNull(V: Variant): Boolean"), [](ScriptCall& c) { return Value(c.arg(0).isNull()); });
    u.addFunction(QStringLiteral("function VarIsEmpty(V: Variant): Boolean"), [](ScriptCall& c) { return Value(c.arg(0).isEmpty()); });
    u.addFunction(QStringLiteral("function Null: Variant"), [](ScriptCall&) { return Value::null(); });
    u.addFunction(QStringLiteral("function ExtractFileName(FileName: String): String"), [](ScriptCall& c) {
        const QString f = c.arg(0).toString();
        const int at = std::max(f.lastIndexOf(QLatin1Char('\\')), f.lastIndexOf(QLatin1Char('/')));
        return Value(f.mid(at + 1));
    });
    u.addFunction(QStringLiteral("function ExtractFilePath(FileName: String): String"), [](ScriptCall& c) {
        const QString f = c.arg(0).toString();
        const int at = std::max(f.lastIndexOf(QLatin1Char('\\')), f.lastIndexOf(QLatin1Char('/')));
        return Value(f.left(at + 1));
    });
    u.addFunction(QStringLiteral("function ExtractFileExt(FileName: String): String"), [](ScriptCall& c) {
        const QString f = c.arg(0).toString();
        const int slash = std::max(f.lastIndexOf(QLatin1Char('\\')), f.lastIndexOf(QLatin1Char('/')));
        const int dot = f.lastIndexOf(QLatin1Char('.'));
        return Value(dot > slash ? f.mid(dot) : QString());
    });
}

void registerMath(ScriptUnit& u)
{
    u.addFunction(QStringLiteral("function Round(X: Variant): Int64"), [](ScriptCall& c) {
        const Value& v = c.arg(0);
        if (v.kind() == ValueKind::Integer)
            return v;
        if (v.kind() == ValueKind::Currency)
            return Value(v.toInt());
        const double d = roundHalfEven(v.toDouble());
        if (!std::isfinite(d) || std::fabs(d) > 9.2e18)
            throw ScriptError(QStringLiteral("Valor fuera de rango para Round"));
        return Value(int64_t(d));
    });
    u.addFunction(QStringLiteral("function Trunc(X: Extended): Int64"), [](ScriptCall& c) {
        const double d = std::trunc(c.arg(0).toDouble());
        if (!std::isfinite(d) || std::fabs(d) > 9.2e18)
            throw ScriptError(QStringLiteral("Valor fuera de rango para Trunc"));
        return Value(int64_t(d));
    });
    u.addFunction(QStringLiteral("function Int(X: Extended): Extended"), [](ScriptCall& c) { return Value(std::trunc(c.arg(0).toDouble())); });
    u.addFunction(QStringLiteral("function Frac(X: Extended): Extended"), [](ScriptCall& c) {
        const double d = c.arg(0).toDouble();
        return Value(d - std::trunc(d));
    });
    u.addFunction(QStringLiteral("function Abs(X: Variant): Variant"), [](ScriptCall& c) {
        const Value& v = c.arg(0);
        if (binaryOp(BinaryOp::Lt, v, Value(int64_t(0))).toBool())
            return negate(v);
        return v.isString() ? Value(v.toDouble()) : v;
    });
    u.addFunction(QStringLiteral("function Sqr(X: Variant): Variant"),
                  [](ScriptCall& c) { return binaryOp(BinaryOp::Mul, c.arg(0), c.arg(0)); });
    u.addFunction(QStringLiteral("function Sqrt(X: Extended): Extended"), [](ScriptCall& c) {
        const double d = c.arg(0).toDouble();
        if (d < 0)
            throw ScriptError(QStringLiteral("Operación de punto flotante no válida: raíz de un número negativo"));
        return Value(std::sqrt(d));
    });
    u.addFunction(QStringLiteral("function Power(Base, Exponent: Extended): Extended"), [](ScriptCall& c) {
        const double r = std::pow(c.arg(0).toDouble(), c.arg(1).toDouble());
        if (std::isnan(r))
            throw ScriptError(QStringLiteral("Operación de punto flotante no válida"));
        return Value(r);
    });
    u.addFunction(QStringLiteral("function Ln(X: Extended): Extended"), [](ScriptCall& c) {
        const double d = c.arg(0).toDouble();
        if (d <= 0)
            throw ScriptError(QStringLiteral("Operación de punto flotante no válida: logaritmo de %1").arg(FloatToStr(d)));
        return Value(std::log(d));
    });
    u.addFunction(QStringLiteral("function Exp(X: Extended): Extended"), [](ScriptCall& c) { return Value(std::exp(c.arg(0).toDouble())); });
    u.addFunction(QStringLiteral("function Sin(X: Extended): Extended"), [](ScriptCall& c) { return Value(std::sin(c.arg(0).toDouble())); });
    u.addFunction(QStringLiteral("function Cos(X: Extended): Extended"), [](ScriptCall& c) { return Value(std::cos(c.arg(0).toDouble())); });
    u.addFunction(QStringLiteral("function ArcTan(X: Extended): Extended"), [](ScriptCall& c) { return Value(std::atan(c.arg(0).toDouble())); });
    u.addFunction(QStringLiteral("function Pi: Extended"), [](ScriptCall&) { return Value(M_PI); });
    u.addFunction(QStringLiteral("function Min(A, B: Variant): Variant"), [](ScriptCall& c) {
        return binaryOp(BinaryOp::Le, c.arg(0), c.arg(1)).toBool() ? c.arg(0) : c.arg(1);
    });
    u.addFunction(QStringLiteral("function Max(A, B: Variant): Variant"), [](ScriptCall& c) {
        return binaryOp(BinaryOp::Ge, c.arg(0), c.arg(1)).toBool() ? c.arg(0) : c.arg(1);
    });
    u.addFunction(QStringLiteral("function Odd(X: Int64): Boolean"), [](ScriptCall& c) { return Value((c.arg(0).toInt() & 1) != 0); });
    u.addFunction(QStringLiteral("function Random(Range: Integer = -1): Variant"), [](ScriptCall& c) {
        const int64_t n = c.arg(0).toInt();
        if (n < 0)
            return Value(QRandomGenerator::global()->generateDouble());
        return Value(int64_t(n > 0 ? QRandomGenerator::global()->bounded(quint64(n)) : 0));
    });
    u.addFunction(QStringLiteral("procedure Randomize"), [](ScriptCall&) { return Value(); });
    u.addFunction(QStringLiteral("procedure Inc(var X: Variant; N: Integer = 1)"), [](ScriptCall& c) {
        c.args[0] = binaryOp(BinaryOp::Add, c.arg(0), c.arg(1));
        return Value();
    });
    u.addFunction(QStringLiteral("procedure Dec(var X: Variant; N: Integer = 1)"), [](ScriptCall& c) {
        c.args[0] = binaryOp(BinaryOp::Sub, c.arg(0), c.arg(1));
        return Value();
    });
    u.addFunction(QStringLiteral("procedure SetLength(var S: Variant; NewLength: Integer)"), [](ScriptCall& c) {
        const int64_t n = c.arg(1).toInt();
        if (n < 0 || n > 10'000'000)
            throw ScriptError(QStringLiteral("Longitud no válida: %1").arg(n));
        Value& v = c.args[0];
        if (v.isArray()) {
            auto& d = *v.arrayData();
            if (d.fixed)
                throw ScriptError(QStringLiteral("No se puede cambiar la longitud de un arreglo de tamaño fijo"));
            reserveScriptMemory(n * qint64(sizeof(Value)));
            d.items.resize(size_t(n), defaultForType(d.elementType));
        } else {
            reserveScriptMemory(textBytes(n));
            QString s = v.toString();
            s.resize(int(n), QLatin1Char(' '));
            v = Value(s);
        }
        return Value();
    });
    u.addFunction(QStringLiteral("function High(X: Variant): Integer"), [](ScriptCall& c) {
        const Value& v = c.arg(0);
        if (v.isArray())
            return Value(int64_t(v.arrayData()->low + int64_t(v.arrayData()->items.size()) - 1));
        return Value(int64_t(v.toString().size()));
    });
    u.addFunction(QStringLiteral("function Low(X: Variant): Integer"), [](ScriptCall& c) {
        const Value& v = c.arg(0);
        return Value(int64_t(v.isArray() ? v.arrayData()->low : 1));
    });
}

void registerDates(ScriptUnit& u)
{
    u.addFunction(QStringLiteral("function Now: TDateTime"), [](ScriptCall&) { return Value::dateTime(Clock::instance().now()); });
    u.addFunction(QStringLiteral("function Date: TDateTime"), [](ScriptCall&) {
        return Value::dateTime(naive::dateTime(Clock::instance().now().date()));
    });
    u.addFunction(QStringLiteral("function Time: TDateTime"), [](ScriptCall&) {
        return Value::dateTime(naive::timeOnly(Clock::instance().now().time()));
    });
    u.addFunction(QStringLiteral("function DateToStr(D: TDateTime): String"),
                  [](ScriptCall& c) { return Value(DateToStr(c.arg(0).toDateTime())); });
    u.addFunction(QStringLiteral("function TimeToStr(D: TDateTime): String"),
                  [](ScriptCall& c) { return Value(TimeToStr(c.arg(0).toDateTime())); });
    u.addFunction(QStringLiteral("function DateTimeToStr(D: TDateTime): String"),
                  [](ScriptCall& c) { return Value(DateTimeToStr(c.arg(0).toDateTime())); });
    u.addFunction(QStringLiteral("function StrToDate(S: String): TDateTime"),
                  [](ScriptCall& c) { return Value::dateTime(StrToDate(c.arg(0).toString())); });
    u.addFunction(QStringLiteral("function StrToDateTime(S: String): TDateTime"),
                  [](ScriptCall& c) { return Value::dateTime(StrToDateTime(c.arg(0).toString())); });
    u.addFunction(QStringLiteral("function StrToTime(S: String): TDateTime"),
                  [](ScriptCall& c) { return Value::dateTime(StrToTime(c.arg(0).toString())); });
    u.addFunction(QStringLiteral("function FormatDateTime(Format: String; D: TDateTime): String"),
                  [](ScriptCall& c) { return Value(FormatDateTime(c.arg(0).toString(), c.arg(1).toDateTime())); });
    u.addFunction(QStringLiteral("function EncodeDate(Year, Month, Day: Integer): TDateTime"), [](ScriptCall& c) {
        return Value::dateTime(checkedDate(int(c.arg(0).toInt()), int(c.arg(1).toInt()), int(c.arg(2).toInt())));
    });
    u.addFunction(QStringLiteral("function EncodeTime(Hour, Min, Sec, MSec: Integer): TDateTime"), [](ScriptCall& c) {
        const QTime t(int(c.arg(0).toInt()), int(c.arg(1).toInt()), int(c.arg(2).toInt()), int(c.arg(3).toInt()));
        if (!t.isValid())
            throw ConversionError(QStringLiteral("Hora no válida"));
        return Value::dateTime(naive::timeOnly(t));
    });
    u.addFunction(QStringLiteral("procedure DecodeDate(Date: TDateTime; var Year, Month, Day: Word)"), [](ScriptCall& c) {
        const QDate d = c.arg(0).toDateTime().date();
        c.args[1] = Value(int64_t(d.year()));
        c.args[2] = Value(int64_t(d.month()));
        c.args[3] = Value(int64_t(d.day()));
        return Value();
    });
    u.addFunction(QStringLiteral("procedure DecodeTime(Time: TDateTime; var Hour, Min, Sec, MSec: Word)"), [](ScriptCall& c) {
        const QTime t = c.arg(0).toDateTime().time();
        c.args[1] = Value(int64_t(t.hour()));
        c.args[2] = Value(int64_t(t.minute()));
        c.args[3] = Value(int64_t(t.second()));
        c.args[4] = Value(int64_t(t.msec()));
        return Value();
    });
    u.addFunction(QStringLiteral("function IncMonth(Date: TDateTime; NumberOfMonths: Integer = 1): TDateTime"), [](ScriptCall& c) {
        return Value::dateTime(MonthMath::incMonth(naive::fromWallClock(c.arg(0).toDateTime()), int(c.arg(1).toInt())));
    });
    u.addFunction(QStringLiteral("function DayOfWeek(Date: TDateTime): Integer"), [](ScriptCall& c) {
        return Value(int64_t(c.arg(0).toDateTime().date().dayOfWeek() % 7 + 1));
    });
    u.addFunction(QStringLiteral("function IsLeapYear(Year: Integer): Boolean"),
                  [](ScriptCall& c) { return Value(QDate::isLeapYear(int(c.arg(0).toInt()))); });
    u.addFunction(QStringLiteral("function DaysInAMonth(Year, Month: Integer): Integer"), [](ScriptCall& c) {
        const QDate d(int(c.arg(0).toInt()), int(c.arg(1).toInt()), 1);
        if (!d.isValid())
            throw ConversionError(QStringLiteral("Fecha no válida"));
        return Value(int64_t(d.daysInMonth()));
    });
    u.addFunction(QStringLiteral("function YearOf(Date: TDateTime): Integer"),
                  [](ScriptCall& c) { return Value(int64_t(c.arg(0).toDateTime().date().year())); });
    u.addFunction(QStringLiteral("function MonthOf(Date: TDateTime): Integer"),
                  [](ScriptCall& c) { return Value(int64_t(c.arg(0).toDateTime().date().month())); });
    u.addFunction(QStringLiteral("function DayOf(Date: TDateTime): Integer"),
                  [](ScriptCall& c) { return Value(int64_t(c.arg(0).toDateTime().date().day())); });
}

void registerDialogs(ScriptUnit& u)
{
    const std::pair<const char*, int64_t> types[] = {
        {"mtWarning", mtWarning}, {"mtError", mtError}, {"mtInformation", mtInformation},
        {"mtConfirmation", mtConfirmation}, {"mtCustom", mtCustom}};
    for (const auto& t : types)
        u.addConst(QString::fromLatin1(t.first), QStringLiteral("Integer"), Value(t.second));
    const std::pair<const char*, int64_t> buttons[] = {
        {"mbYes", mbYes}, {"mbNo", mbNo}, {"mbOK", mbOK}, {"mbCancel", mbCancel}, {"mbAbort", mbAbort},
        {"mbRetry", mbRetry}, {"mbIgnore", mbIgnore}, {"mbAll", mbAll}, {"mbNoToAll", mbNoToAll},
        {"mbYesToAll", mbYesToAll}, {"mbHelp", mbHelp}, {"mbClose", mbClose}, {"mbYesNo", mbYesNo},
        {"mbYesNoCancel", mbYesNoCancel}, {"mbOKCancel", mbOKCancel}, {"mbAbortRetryIgnore", mbAbortRetryIgnore}};
    for (const auto& b : buttons)
        u.addConst(QString::fromLatin1(b.first), QStringLiteral("Integer"), Value(b.second));
    const std::pair<const char*, int64_t> results[] = {
        {"mrNone", mrNone}, {"mrOk", mrOk}, {"mrCancel", mrCancel}, {"mrAbort", mrAbort}, {"mrRetry", mrRetry},
        {"mrIgnore", mrIgnore}, {"mrYes", mrYes}, {"mrNo", mrNo}, {"mrClose", mrClose}, {"mrAll", mrAll},
        {"mrNoToAll", mrNoToAll}, {"mrYesToAll", mrYesToAll}};
    for (const auto& r : results)
        u.addConst(QString::fromLatin1(r.first), QStringLiteral("Integer"), Value(r.second));

    u.addFunction(QStringLiteral("procedure ShowMessage(Msg: String)"), [](ScriptCall& c) {
        MessageService::instance().showMessage(c.arg(0).toString());
        return Value();
    });
    u.addFunction(QStringLiteral("function MessageDlg(Msg: String; DlgType: Integer; Buttons: Variant; HelpCtx: Integer = 0): Integer"),
                  [](ScriptCall& c) {
                      const int64_t type = c.arg(1).toInt();
                      if (type < mtWarning || type > mtCustom)
                          throw ScriptError(QStringLiteral("Tipo de diálogo no válido: %1").arg(type));
                      return Value(int64_t(MessageService::instance().messageDlg(
                          c.arg(0).toString(), TMsgDlgType(type), TMsgDlgButtons(flagsOf(c.arg(2))))));
                  });
    u.addFunction(QStringLiteral("function InputBox(ACaption, APrompt, ADefault: String): String"), [](ScriptCall& c) {
        return Value(InputBox(c.arg(0).toString(), c.arg(1).toString(), c.arg(2).toString()));
    });
    u.addFunction(QStringLiteral("function InputQuery(ACaption, APrompt: String; var Value: String): Boolean"), [](ScriptCall& c) {
        QString v = c.arg(2).toString();
        const bool ok = MessageService::instance().inputQuery(c.arg(0).toString(), c.arg(1).toString(), v);
        c.args[2] = Value(v);
        return Value(ok);
    });
}

void registerExceptions(ScriptUnit& u)
{
    ScriptClass& ex = u.addClass(QStringLiteral("Exception"), QStringLiteral("TObject"));
    ex.addConstructor(QStringLiteral("constructor Create(Msg: String)"), [](ScriptCall& c) {
        auto data = std::make_shared<ExceptionData>();
        data->message = c.arg(0).toString();
        return ownedObject(data, c.self.classValue());
    });
    ex.addConstructor(QStringLiteral("constructor CreateFmt(Msg: String; Args: Variant)"), [](ScriptCall& c) {
        auto data = std::make_shared<ExceptionData>();
        const Value& a = c.arg(1);
        data->message = formatText(c.arg(0).toString(), a.isArray() ? a.arrayData()->items : std::vector<Value>{a});
        return ownedObject(data, c.self.classValue());
    });
    ex.addProperty(QStringLiteral("Message"), QStringLiteral("String"),
                   [](const Value& self, const Args&) { return Value(exceptionOf(self)->message); },
                   [](const Value& self, const Args&, const Value& v) { exceptionOf(self)->message = v.toString(); });
    for (const char* name : {"EAbort", "EConvertError", "EZeroDivide", "EDivByZero"})
        u.addClass(QString::fromLatin1(name), QStringLiteral("Exception"));

    u.addFunction(QStringLiteral("function ExceptionMessage: String"),
                  [](ScriptCall& c) { return Value(c.engine ? c.engine->currentExceptionMessage() : QString()); });
    u.addFunction(QStringLiteral("function ExceptionClassName: String"),
                  [](ScriptCall& c) { return Value(c.engine ? c.engine->currentExceptionClass() : QString()); });
    u.addFunction(QStringLiteral("procedure Abort"), [](ScriptCall&) -> Value { throw AbortError(); });
}

void registerStringList(ScriptUnit& u)
{
    u.addClass(QStringLiteral("TStrings"), QStringLiteral("TPersistent"));
    ScriptClass& sl = u.addClass(QStringLiteral("TStringList"), QStringLiteral("TStrings"));
    sl.addConstructor(QStringLiteral("constructor Create"), [](ScriptCall& c) {
        return ownedObject(std::make_shared<StringList>(), c.self.classValue(), stringListBytes);
    });
    sl.addMethod(QStringLiteral("function Add(S: String): Integer"),
                 [](ScriptCall& c) { return Value(int64_t(listOf(c.self)->add(c.arg(0).toString()))); });
    sl.addMethod(QStringLiteral("procedure Clear"), [](ScriptCall& c) {
        listOf(c.self)->clear();
        return Value();
    });
    sl.addMethod(QStringLiteral("procedure Delete(Index: Integer)"), [](ScriptCall& c) {
        StringList* l = listOf(c.self);
        l->removeAt(listIndex(l, c.arg(0)));
        return Value();
    });
    sl.addMethod(QStringLiteral("procedure Insert(Index: Integer; S: String)"), [](ScriptCall& c) {
        StringList* l = listOf(c.self);
        const int64_t i = c.arg(0).toInt();
        if (i < 0 || i > l->count())
            throw ScriptError(QStringLiteral("Índice de lista fuera de rango (%1)").arg(i));
        l->insert(int(i), c.arg(1).toString());
        return Value();
    });
    sl.addMethod(QStringLiteral("function IndexOf(S: String): Integer"),
                 [](ScriptCall& c) { return Value(int64_t(listOf(c.self)->indexOf(c.arg(0).toString()))); });
    sl.addMethod(QStringLiteral("function IndexOfName(Name: String): Integer"),
                 [](ScriptCall& c) { return Value(int64_t(listOf(c.self)->indexOfName(c.arg(0).toString()))); });
    sl.addMethod(QStringLiteral("procedure Sort"), [](ScriptCall& c) {
        listOf(c.self)->sort();
        return Value();
    });
    sl.addMethod(QStringLiteral("procedure LoadFromFile(FileName: String)"), unavailableHandler(QStringLiteral("TStringList.LoadFromFile")));
    sl.addMethod(QStringLiteral("procedure SaveToFile(FileName: String)"), unavailableHandler(QStringLiteral("TStringList.SaveToFile")));
    sl.addProperty(QStringLiteral("Count"), QStringLiteral("Integer"),
                   [](const Value& self, const Args&) { return Value(int64_t(listOf(self)->count())); });
    sl.addProperty(QStringLiteral("Text"), QStringLiteral("String"),
                   [](const Value& self, const Args&) { return Value(listOf(self)->text()); },
                   [](const Value& self, const Args&, const Value& v) { listOf(self)->setText(v.toString()); });
    sl.addProperty(QStringLiteral("CommaText"), QStringLiteral("String"),
                   [](const Value& self, const Args&) { return Value(listOf(self)->commaText()); },
                   [](const Value& self, const Args&, const Value& v) { listOf(self)->setCommaText(v.toString()); });
    sl.addProperty(QStringLiteral("DelimitedText"), QStringLiteral("String"),
                   [](const Value& self, const Args&) { return Value(listOf(self)->delimitedText()); },
                   [](const Value& self, const Args&, const Value& v) { listOf(self)->setDelimitedText(v.toString()); });
    sl.addProperty(QStringLiteral("Delimiter"), QStringLiteral("Char"),
                   [](const Value& self, const Args&) { return Value(QString(listOf(self)->delimiter())); },
                   [](const Value& self, const Args&, const Value& v) {
                       const QString s = v.toString();
                       if (s.size() != 1)
                           throw ScriptError(QStringLiteral("Se esperaba un carácter"));
                       listOf(self)->setDelimiter(s[0]);
                   });
    sl.addProperty(QStringLiteral("Sorted"), QStringLiteral("Boolean"),
                   [](const Value& self, const Args&) { return Value(listOf(self)->sorted()); },
                   [](const Value& self, const Args&, const Value& v) { listOf(self)->setSorted(v.toBool()); });
    sl.addIndexedProperty(QStringLiteral("Strings"), QStringLiteral("String"), 1,
                          [](const Value& self, const Args& i) {
                              StringList* l = listOf(self);
                              return Value(l->strings(listIndex(l, i[0])));
                          },
                          [](const Value& self, const Args& i, const Value& v) {
                              StringList* l = listOf(self);
                              l->setStrings(listIndex(l, i[0]), v.toString());
                          },
                          true);
    sl.addIndexedProperty(QStringLiteral("Names"), QStringLiteral("String"), 1, [](const Value& self, const Args& i) {
        StringList* l = listOf(self);
        return Value(l->names(listIndex(l, i[0])));
    });
    sl.addIndexedProperty(QStringLiteral("Values"), QStringLiteral("String"), 1,
                          [](const Value& self, const Args& i) { return Value(listOf(self)->values(i[0].toString())); },
                          [](const Value& self, const Args& i, const Value& v) {
                              listOf(self)->setValue(i[0].toString(), v.toString());
                          });
}

// Declared so that scripts written for the desktop compile; this client does
// not let scripts touch files, ini files, processes or the registry.
void registerUnavailable(ScriptUnit& u)
{
    for (const char* decl : {
             "function FileExists(FileName: String): Boolean",
             "function DirectoryExists(Directory: String): Boolean",
             "function DeleteFile(FileName: String): Boolean",
             "function RenameFile(OldName, NewName: String): Boolean",
             "function CreateDir(Dir: String): Boolean",
             "function ForceDirectories(Dir: String): Boolean",
             "function GetCurrentDir: String",
             "procedure ChDir(Dir: String)",
             "function ShellExecute(Handle: Integer; Operation, FileName, Parameters, Directory: String; ShowCmd: Integer): Integer",
             "function WinExec(CmdLine: String; CmdShow: Integer): Integer",
             "function GetEnvironmentVariable(Name: String): String",
         })
        u.addUnavailableFunction(QString::fromLatin1(decl));

    ScriptClass& ini = u.addClass(QStringLiteral("TIniFile"), QStringLiteral("TObject"));
    ini.addConstructor(QStringLiteral("constructor Create(FileName: String)"), unavailableHandler(QStringLiteral("TIniFile.Create")));
    for (const char* decl : {
             "function ReadString(Section, Ident, Default: String): String",
             "procedure WriteString(Section, Ident, Value: String)",
             "function ReadInteger(Section, Ident: String; Default: Integer): Integer",
             "procedure WriteInteger(Section, Ident: String; Value: Integer)",
             "function ReadBool(Section, Ident: String; Default: Boolean): Boolean",
             "procedure WriteBool(Section, Ident: String; Value: Boolean)",
             "function SectionExists(Section: String): Boolean",
             "procedure EraseSection(Section: String)",
             "procedure DeleteKey(Section, Ident: String)",
         })
        ini.addMethod(QString::fromLatin1(decl), unavailableHandler(QStringLiteral("TIniFile")));

    ScriptClass& reg = u.addClass(QStringLiteral("TRegistry"), QStringLiteral("TObject"));
    reg.addConstructor(QStringLiteral("constructor Create"), unavailableHandler(QStringLiteral("TRegistry.Create")));
    for (const char* decl : {
             "function OpenKey(Key: String; CanCreate: Boolean): Boolean",
             "function ReadString(Name: String): String",
             "procedure WriteString(Name, Value: String)",
             "procedure CloseKey",
         })
        reg.addMethod(QString::fromLatin1(decl), unavailableHandler(QStringLiteral("TRegistry")));
}

} // namespace

void registerStandardLibrary(ScriptUnit& u)
{
    u.addConst(QStringLiteral("True"), QStringLiteral("Boolean"), Value(true));
    u.addConst(QStringLiteral("False"), QStringLiteral("Boolean"), Value(false));
    u.addConst(QStringLiteral("taLeftJustify"), QStringLiteral("Integer"), Value(int64_t(0)));
    u.addConst(QStringLiteral("taRightJustify"), QStringLiteral("Integer"), Value(int64_t(1)));
    u.addConst(QStringLiteral("taCenter"), QStringLiteral("Integer"), Value(int64_t(2)));
    u.addConst(QStringLiteral("loCaseInsensitive"), QStringLiteral("Integer"), Value(int64_t(1)));
    u.addConst(QStringLiteral("loPartialKey"), QStringLiteral("Integer"), Value(int64_t(2)));

    ScriptClass& obj = u.addClass(QStringLiteral("TObject"), QString());
    obj.addMethod(QStringLiteral("function ClassName: String"), [](ScriptCall& c) {
        const ScriptClass* cls = c.engine ? c.engine->classOf(c.self) : nullptr;
        return Value(cls ? cls->name() : c.self.typeName());
    });
    obj.addMethod(QStringLiteral("procedure Free"), [](ScriptCall& c) {
        // Objects the script created go when no longer referenced; a control
        // the script frees is removed once the current event is over.
        if (QObject* o = c.self.toQObject(); o && c.self.object()->key.isEmpty())
            o->deleteLater();
        return Value();
    });
    u.addClass(QStringLiteral("TPersistent"), QStringLiteral("TObject"));

    registerStrings(u);
    registerMath(u);
    registerDates(u);
    registerDialogs(u);
    registerExceptions(u);
    registerStringList(u);
    registerUnavailable(u);
}

} // namespace script
