// Numbers read from their text for each target type: exact integers and amounts,
// correctly rounded doubles, and a clear refusal for what does not fit.
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Json.h"
#include "platform/rtl/NumberText.h"

#include <QString>

#include <cfloat>
#include <string>

#include <gtest/gtest.h>

using NumberText::Result;

namespace {

const std::string kZero400 = "0." + std::string(400, '0');
const std::string kTiny400 = kZero400 + "1";

} // namespace

TEST(NumberText, AmountsAreExactAndHalvesGoToEven)
{
    const struct {
        std::string text;
        Result result;
        int64_t raw;
    } cases[] = {
        {"922337203685477", Result::Ok, INT64_C(9223372036854770000)},
        {"98765432109876.54", Result::Ok, INT64_C(987654321098765400)},
        {"4503599627370.49", Result::Ok, INT64_C(45035996273704900)},
        {"922337203685477.5807", Result::Ok, INT64_MAX},
        {"-922337203685477.5808", Result::Ok, INT64_MIN},
        {"922337203685477.5808", Result::OutOfRange, 0},
        {"-922337203685477.58085", Result::Ok, INT64_MIN},   // a half: to the even 8
        {"-922337203685477.58086", Result::OutOfRange, 0},
        {"922337203685477.58074999", Result::Ok, INT64_MAX},
        {"0.00005", Result::Ok, 0},          // a half: to the even 0
        {"0.00015", Result::Ok, 2},          // a half: to the even 2
        {"0.000050000001", Result::Ok, 1},   // past the half
        {"-1.23455", Result::Ok, -12346},
        {"123.45", Result::Ok, 1234500},
        {"-7.0001", Result::Ok, -70001},
        {"99999999999999.9999", Result::Ok, INT64_C(999999999999999999)},
        {"100000000000000", Result::Ok, INT64_C(1000000000000000000)},
        {"-100000000000000.0001", Result::Ok, INT64_C(-1000000000000000001)},
        {" +2.5e3 ", Result::Ok, 25000000},
        {"1e-400", Result::Ok, 0},
        {kTiny400, Result::Ok, 0},
        {"-0", Result::Ok, 0},
        {"1e400", Result::OutOfRange, 0},
        {"1e99999999999999999999999", Result::OutOfRange, 0},
        {"", Result::Invalid, 0},
        {"1,5", Result::Invalid, 0},
        {"1e", Result::Invalid, 0},
        {"nan", Result::Invalid, 0},
        {"- 1", Result::Invalid, 0},
    };
    for (const auto& c : cases) {
        int64_t raw = -1;
        EXPECT_EQ(NumberText::toScaled4(c.text, raw), c.result) << c.text.substr(0, 40);
        if (c.result == Result::Ok)
            EXPECT_EQ(raw, c.raw) << c.text.substr(0, 40);
    }
    // The same through Currency, with the range error it always gave.
    EXPECT_EQ(Currency::fromText("98765432109876.54").raw(), INT64_C(987654321098765400));
    try {
        Currency::fromText("922337203685478");
        ADD_FAILURE() << "out of range accepted";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.message(), QString::fromUtf8("922337203685478 está fuera del rango de un valor monetario"));
    }
    EXPECT_THROW(Currency::fromText("doce"), ConversionError);
}

TEST(NumberText, IntegersAreExactAndDoublesCorrectlyRounded)
{
    const struct {
        std::string text;
        Result integer;
        int64_t value;
    } integers[] = {
        {"12345678901234567", Result::Ok, INT64_C(12345678901234567)},
        {"9223372036854775807", Result::Ok, INT64_MAX},
        {"-9223372036854775808", Result::Ok, INT64_MIN},
        {"9223372036854775808", Result::OutOfRange, 0},
        {"12.000", Result::Ok, 12},
        {"123456789012345678", Result::Ok, INT64_C(123456789012345678)},
        {"-123456789012345678", Result::Ok, INT64_C(-123456789012345678)},
        {"1.5e3", Result::Ok, 1500},
        {kZero400, Result::Ok, 0},
        {"-0", Result::Ok, 0},
        {"1.5", Result::Invalid, 0},
        {"1e-400", Result::Invalid, 0},
        {"1e400", Result::OutOfRange, 0},
    };
    for (const auto& c : integers) {
        int64_t v = -1;
        EXPECT_EQ(NumberText::toInt64(c.text, v), c.integer) << c.text.substr(0, 40);
        if (c.integer == Result::Ok)
            EXPECT_EQ(v, c.value) << c.text.substr(0, 40);
    }
    const struct {
        std::string text;
        Result result;
        double value;
    } doubles[] = {
        {"12345678901234567", Result::Ok, 12345678901234568.0},
        {"98765432109876.54", Result::Ok, 98765432109876.54},
        {"0.1", Result::Ok, 0.1},
        {kTiny400, Result::Ok, 0.0},
        {"1e-400", Result::Ok, 0.0},
        {"4.9e-324", Result::Ok, 4.9406564584124654e-324},
        {"1.7976931348623157e308", Result::Ok, DBL_MAX},
        {"1.7976931348623159e308", Result::OutOfRange, 0},
        {"1e400", Result::OutOfRange, 0},
        // Many digits past the seventeenth still decide the rounding.
        {"0.100000000000000012490009027033011079765856266021728515625", Result::Ok, 0.1},   // the half: to even
        {"0.100000000000000012490009027033011079765856266021728515625000000000001", Result::Ok, 0.10000000000000002},
    };
    for (const auto& c : doubles) {
        double v = -1;
        EXPECT_EQ(NumberText::toDouble(c.text, v), c.result) << c.text.substr(0, 40);
        if (c.result == Result::Ok)
            EXPECT_EQ(v, c.value) << c.text.substr(0, 40);
    }
    double minusZero = 1;
    ASSERT_EQ(NumberText::toDouble("-0", minusZero), Result::Ok);
    EXPECT_TRUE(std::signbit(minusZero));

    // Float fields keep four decimals, halves away from zero; a zero is a plain zero.
    const struct {
        std::string text;
        double value;
    } rounded[] = {
        {"2.5", 2.5},   {"-0.50", -0.5},         {"123.4567", 123.4567}, {"0.00015", 0.0002},
        {"-1.23455", -1.2346}, {"1e2", 100.0}, {"-0.00", 0.0},         {"-0.00001", 0.0},
    };
    for (const auto& c : rounded) {
        double v = -1;
        ASSERT_EQ(NumberText::toDoubleRounded4(c.text, v), Result::Ok) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
        EXPECT_FALSE(v == 0 && std::signbit(v)) << c.text;
    }
}

TEST(Json, NumbersKeepTheirTextAndAreReadExactlyForEachType)
{
    const QByteArray text = R"({"m":98765432109876.54,"i":12345678901234567,"t":)" + QByteArray::fromStdString(kTiny400)
                            + R"(,"z":-0,"s":"4503599627370.49","c":["A",1,)" + QByteArray::fromStdString(kTiny400) + "]}";
    for (bool inPlace : {false, true}) {
        JsonDocument d;
        ASSERT_TRUE(inPlace ? d.parseInPlace(QByteArray(text)) : d.parse(text));
        const JsonValue r = d.root();
        bool ok = false;
        EXPECT_EQ(r.member("m").toCurrency(&ok).raw(), INT64_C(987654321098765400));
        EXPECT_TRUE(ok);
        EXPECT_TRUE(r.member("m").isNumber());
        EXPECT_FALSE(r.member("m").isInteger());
        EXPECT_EQ(r.member("m").toString(), "98765432109876.54");
        EXPECT_EQ(r.member("i").toInt64(), INT64_C(12345678901234567));
        EXPECT_TRUE(r.member("i").isInteger());
        EXPECT_EQ(r.member("t").toDouble(&ok), 0.0);
        EXPECT_TRUE(ok);
        r.member("t").toInt64(&ok);
        EXPECT_FALSE(ok);
        EXPECT_EQ(r.member("s").toCurrency().raw(), INT64_C(45035996273704900));   // a numeric text too
        EXPECT_TRUE(r.member("s").isString());
        EXPECT_EQ(r.member("c").at(2).toInt64(&ok), 0);
        EXPECT_FALSE(ok);
        // Written back as they came.
        EXPECT_EQ(d.toJson(), text);
        EXPECT_EQ(d.clone().toJson(), text);
    }
    // An amount written into a request goes out exactly.
    JsonDocument out;
    JsonNode o = out.makeObject();
    o.addMember("v").setNumberText(Currency::fromRaw(INT64_MIN).toString().toStdString());
    EXPECT_EQ(out.toJson(), R"({"v":-922337203685477.5808})");
    EXPECT_THROW(o.addMember("w").setNumberText("1,5"), ConversionError);
}
