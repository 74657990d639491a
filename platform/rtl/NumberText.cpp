#include "platform/rtl/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>

namespace NumberText {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Exponents are read up to this magnitude; beyond it every nonzero number is out of
// any range (or a zero of its sign) anyway.
constexpr int64_t kExponentCap = int64_t(1) << 50;

// A number's text taken apart: value = (intPart fracPart as one digit string) x
// 10^(exponent - fracPart.size()).
struct Parts {
    bool negative = false;
    std::string_view intPart, fracPart;
    int64_t exponent = 0;
    std::string_view number;   // the text without blanks nor a leading "+"
};

bool split(std::string_view t, Parts& p)
{
    size_t i = 0, n = t.size();
    while (i < n && isBlank(t[i]))
        ++i;
    while (n > i && isBlank(t[n - 1]))
        --n;
    if (i < n && t[i] == '+')
        ++i;
    const size_t start = i;
    if (i < n && t[i] == '-') {
        p.negative = true;
        ++i;
    }
    const size_t intFrom = i;
    while (i < n && isDigit(t[i]))
        ++i;
    p.intPart = t.substr(intFrom, i - intFrom);
    if (i < n && t[i] == '.') {
        const size_t fracFrom = ++i;
        while (i < n && isDigit(t[i]))
            ++i;
        p.fracPart = t.substr(fracFrom, i - fracFrom);
    }
    if (p.intPart.empty() && p.fracPart.empty())
        return false;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        bool negExp = false;
        if (i < n && (t[i] == '+' || t[i] == '-'))
            negExp = t[i++] == '-';
        const size_t expFrom = i;
        int64_t e = 0;
        for (; i < n && isDigit(t[i]); ++i)
            if (e < kExponentCap)
                e = e * 10 + (t[i] - '0');
        if (i == expFrom)
            return false;
        p.exponent = negExp ? -e : e;
    }
    if (i != n)
        return false;
    p.number = t.substr(start, n - start);
    return true;
}

// The significant digits of a number: D x 10^scale, D without leading or trailing
// zeros (count digits, none for a zero).
struct Significand {
    const Parts& p;
    size_t first = 0, count = 0;
    int64_t scale = 0;

    explicit Significand(const Parts& parts) : p(parts)
    {
        const size_t total = p.intPart.size() + p.fracPart.size();
        size_t f = 0;
        while (f < total && digit(f) == 0)
            ++f;
        if (f == total)
            return;
        size_t l = total - 1;
        while (digit(l) == 0)
            --l;
        first = f;
        count = l - f + 1;
        scale = p.exponent - int64_t(p.fracPart.size()) + int64_t(total - 1 - l);
    }
    int digit(size_t i) const
    {
        return (i < p.intPart.size() ? p.intPart[i] : p.fracPart[i - p.intPart.size()]) - '0';
    }
    // The k-th significant digit, from 0.
    int at(size_t k) const { return digit(first + k); }
    bool zero() const { return count == 0; }
    // Decimal magnitude: the value lies in [10^(m-1), 10^m).
    int64_t magnitude() const { return int64_t(count) + scale; }
};

using U128 = unsigned __int128;

// value = D x 10^shift as an integer of at most 19 digits (the caller checked the
// magnitude), with the sign applied and the 64-bit range checked.
Result integer(const Significand& s, size_t digits, int64_t shift, bool roundUp, bool negative, int64_t& out)
{
    U128 acc = 0;
    for (size_t k = 0; k < digits; ++k)
        acc = acc * 10 + U128(s.at(k));
    for (int64_t k = 0; k < shift; ++k)
        acc *= 10;
    if (roundUp)
        ++acc;
    const U128 limit = negative ? U128(uint64_t(1) << 63) : U128(std::numeric_limits<int64_t>::max());
    if (acc > limit)
        return Result::OutOfRange;
    out = negative ? int64_t(uint64_t(0) - uint64_t(acc)) : int64_t(acc);
    return Result::Ok;
}

// The common shape, read at once: an optional '-', digits, and an optional '.'
// with digits; 18 digits in all at most (so the value fits without a check).
struct Simple {
    bool negative = false;
    uint64_t digits = 0;   // all the digits as one integer
    int fraction = 0;      // how many of them follow the point
};

bool simple(std::string_view t, Simple& out)
{
    size_t i = 0;
    const size_t n = t.size();
    if (n == 0 || n > 20)
        return false;
    if (t[0] == '-') {
        out.negative = true;
        i = 1;
    }
    const size_t intFrom = i;
    uint64_t v = 0;
    while (i < n && isDigit(t[i]))
        v = v * 10 + uint64_t(t[i++] - '0');
    if (i == intFrom)
        return false;
    size_t count = i - intFrom;
    if (i < n) {
        if (t[i] != '.')
            return false;
        const size_t fracFrom = ++i;
        while (i < n && isDigit(t[i]))
            v = v * 10 + uint64_t(t[i++] - '0');
        if (i != n || i == fracFrom)
            return false;
        out.fraction = int(i - fracFrom);
        count += i - fracFrom;
    }
    if (count > 18)
        return false;
    out.digits = v;
    return true;
}

constexpr uint64_t kPow10[] = {1, 10, 100, 1000, 10000};

// The value times 10^decimals as a 64-bit integer: exact, or (unless exactOnly) with the
// digits past it rounded by halves.
Result scaled(std::string_view text, int decimals, bool exactOnly, Halves halves, int64_t& out)
{
    if (Simple q; decimals <= 4 && simple(text, q) && q.fraction <= decimals) {
        // No digit to round; below 10^18 the scaled value fits as it is.
        const int extra = decimals - q.fraction;
        if (q.digits < uint64_t(1000000000000000000) / kPow10[extra]) {
            const uint64_t v = q.digits * kPow10[extra];
            out = q.negative ? -int64_t(v) : int64_t(v);
            return Result::Ok;
        }
    }
    Parts p;
    if (!split(text, p))
        return Result::Invalid;
    const Significand s(p);
    if (s.zero()) {
        out = 0;
        return Result::Ok;
    }
    // D x 10^(scale + decimals).
    const int64_t shift = s.scale + decimals;
    if (shift < 0 && exactOnly)
        return Result::Invalid;
    if (s.magnitude() + decimals > 19)
        return Result::OutOfRange;
    if (shift >= 0)
        return integer(s, s.count, shift, false, p.negative, out);
    // Digits past the last decimal kept: the first k digits stay, the rest round.
    const int64_t k = int64_t(s.count) + shift;
    if (k < 0) {
        out = 0;   // below half a unit of the last decimal
        return Result::Ok;
    }
    const int dropped = s.at(size_t(k));
    const bool more = s.count > size_t(k) + 1;   // the last digit is never a zero
    const bool keptOdd = k > 0 && (s.at(size_t(k) - 1) % 2) != 0;
    const bool up = dropped > 5 || (dropped == 5 && (more || keptOdd || halves == Halves::AwayFromZero));
    return integer(s, size_t(k), 0, up, p.negative, out);
}

} // namespace

Result toInt64(std::string_view text, int64_t& out)
{
    return scaled(text, 0, true, Halves::ToEven, out);
}

Result toScaled4(std::string_view text, int64_t& out, Halves halves)
{
    return scaled(text, 4, false, halves, out);
}

Result toDouble(std::string_view text, double& out)
{
    Parts p;
    if (!split(text, p))
        return Result::Invalid;
    const Significand s(p);
    const double zero = p.negative ? -0.0 : 0.0;
    if (s.zero()) {
        out = zero;
        return Result::Ok;
    }
    // DBL_MAX is 1.8e308; half the smallest denormal is 2.5e-324.
    if (s.magnitude() > 309)
        return Result::OutOfRange;
    if (s.magnitude() < -323) {
        out = zero;
        return Result::Ok;
    }
    double v = 0;
    const char* end = p.number.data() + p.number.size();
    const auto r = std::from_chars(p.number.data(), end, v, std::chars_format::general);
    if (r.ptr != end)
        return Result::Invalid;
    if (r.ec == std::errc::result_out_of_range) {
        if (s.magnitude() > 0)
            return Result::OutOfRange;
        v = zero;
    } else if (r.ec != std::errc()) {
        return Result::Invalid;
    }
    out = v;
    return Result::Ok;
}

Result toDoubleRounded4(std::string_view text, double& out)
{
    // Four decimals or fewer need no rounding: the nearest double of the text itself
    // (a zero of either sign is a plain zero, as below).
    if (Simple q; simple(text, q) && q.fraction <= 4) {
        double v = 0;
        std::from_chars(text.data(), text.data() + text.size(), v);
        out = q.digits == 0 ? 0.0 : v;
        return Result::Ok;
    }
    const Result r = toDouble(text, out);
    if (r != Result::Ok || std::fabs(out) >= 1e14)
        return r;
    int64_t raw = 0;
    if (toScaled4(text, raw, Halves::AwayFromZero) != Result::Ok)
        return Result::Invalid;
    // The rounded value written out again, and read as the nearest double.
    char buf[48];
    const uint64_t a = raw < 0 ? uint64_t(0) - uint64_t(raw) : uint64_t(raw);
    const int n = std::snprintf(buf, sizeof buf, "%s%llu.%04llu", raw < 0 ? "-" : "", (unsigned long long)(a / 10000),
                                (unsigned long long)(a % 10000));
    double v = 0;
    std::from_chars(buf, buf + n, v);
    out = raw == 0 ? 0.0 : v;
    return Result::Ok;
}

bool isJsonNumber(std::string_view p)
{
    size_t i = 0;
    const size_t n = p.size();
    if (i < n && p[i] == '-')
        ++i;
    if (i >= n)
        return false;
    if (p[i] == '0')
        ++i;
    else if (p[i] >= '1' && p[i] <= '9')
        while (i < n && isDigit(p[i]))
            ++i;
    else
        return false;
    if (i < n && p[i] == '.') {
        if (++i >= n || !isDigit(p[i]))
            return false;
        while (i < n && isDigit(p[i]))
            ++i;
    }
    if (i < n && (p[i] == 'e' || p[i] == 'E')) {
        ++i;
        if (i < n && (p[i] == '+' || p[i] == '-'))
            ++i;
        if (i >= n || !isDigit(p[i]))
            return false;
        while (i < n && isDigit(p[i]))
            ++i;
    }
    return i == n;
}

} // namespace NumberText
