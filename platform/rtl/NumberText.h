#pragma once
// Numbers read from their decimal text (a JSON number, a numeric text from a reply or
// a file), converted exactly for each target type and never through double where the
// target is not a double: integers exact with a range check, money exact to four
// decimals (half to even beyond), floats correctly rounded whatever the number of
// digits. Nothing is allocated: the text is read where it lies.
//
// The text: optional blanks, an optional sign ("+" or "-"), digits with at most one
// decimal point (at least one digit), an optional exponent ("e" or "E", optional
// sign, digits), optional blanks. Nothing else ("inf", "nan", hexadecimal, commas).
#include <cstdint>
#include <string_view>

namespace NumberText {

enum class Result {
    Ok,
    Invalid,      // not a number, or (integers) a number with a fraction
    OutOfRange,   // a number beyond the target's range
};

// An integral value (also written "12.0" or "1.5e3") that fits 64 bits.
Result toInt64(std::string_view text, int64_t& out);

// The nearest double; a value too small for a double is a zero of its sign, one
// beyond the largest double is OutOfRange.
Result toDouble(std::string_view text, double& out);

// Ten-thousandths of the value (a Currency's raw), rounded half to even beyond the
// fourth decimal (or half away from zero when asked); OutOfRange past what 64 bits
// of ten-thousandths hold.
enum class Halves { ToEven, AwayFromZero };
Result toScaled4(std::string_view text, int64_t& out, Halves halves = Halves::ToEven);

// The nearest double to the value rounded to four decimals (exactly, on the decimal
// text; halves away from zero); values of 1e14 and beyond, whose doubles hold no
// fourth decimal to speak of, the nearest double to the value itself.
Result toDoubleRounded4(std::string_view text, double& out);

// Whether the text is a number as JSON writes it: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool isJsonNumber(std::string_view text);

} // namespace NumberText
