#include "platform/rtl/Json.h"

#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <clocale>

TEST(Json, KeepsMemberOrderAndRepeatedNames)
{
    const QByteArray text = R"({"b":1,"a":2,"a":3})";
    JsonDocument doc = JsonDocument::fromJson(text);
    const JsonValue r = doc.root();
    ASSERT_EQ(r.memberCount(), 3);
    EXPECT_EQ(r.memberName(0), "b");
    EXPECT_EQ(r.memberName(1), "a");
    EXPECT_EQ(r.memberName(2), "a");
    EXPECT_EQ(r.member("a").toInt64(), 2);   // first of the repeated name
    EXPECT_EQ(r.memberValue(2).toInt64(), 3);
    EXPECT_EQ(doc.toJson(), text);

    // Built by hand, repeated names are written twice, in call order.
    JsonDocument built;
    JsonNode o = built.makeObject();
    o.addMember("cmd", "exec");
    o.addMember("x", "1");
    o.addMember("x", "2");
    EXPECT_EQ(built.toJson(), R"({"cmd":"exec","x":"1","x":"2"})");
}

TEST(Json, NumbersIgnoreTheProcessLocale)
{
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    // A locale with a decimal comma, when the machine has one.
    const bool commaLocale = std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "es_CO.UTF-8");
    JsonDocument d;
    JsonNode a = d.makeArray();
    a.addElement().setDouble(12.5);
    a.addElement().setDouble(-0.0001);
    a.addElement().setInt64(INT64_C(9007199254740993));
    EXPECT_EQ(d.toJson(), "[12.5,-0.0001,9007199254740993]");
    JsonDocument p = JsonDocument::fromJson("[1.23456,\"2.5\"]");
    EXPECT_DOUBLE_EQ(p.root().at(0).toDouble(), 1.23456);
    EXPECT_DOUBLE_EQ(p.root().at(1).toDouble(), 2.5);
    std::setlocale(LC_ALL, saved.c_str());
    if (!commaLocale)
        GTEST_LOG_(INFO) << "no decimal-comma locale installed; checked under the C locale";
}

TEST(Json, ReadsValuesAsTheWireNeeds)
{
    JsonDocument doc = JsonDocument::fromJson(
        R"({"s":"5","n":42,"f":2.5,"big":9223372036854775807,"t":true,"z":null,)"
        R"("u":"Se\u00f1or \u20ac","raw":"Señor","neg":"-7","txt":"abc"})");
    const JsonValue r = doc.root();
    struct Case { const char* name; bool intOk; int64_t asInt; QString text; };
    const Case cases[] = {
        {"s", true, 5, "5"},
        {"n", true, 42, "42"},
        {"f", false, 0, "2.5"},
        {"big", true, INT64_MAX, "9223372036854775807"},
        {"t", false, 0, "true"},
        {"z", false, 0, ""},
        {"neg", true, -7, "-7"},
        {"txt", false, 0, "abc"},
        {"absent", false, 0, ""},
    };
    for (const Case& c : cases) {
        bool ok = true;
        EXPECT_EQ(r.member(c.name).toInt64(&ok), c.asInt) << c.name;
        EXPECT_EQ(ok, c.intOk) << c.name;
        EXPECT_EQ(r.member(c.name).toString(), c.text) << c.name;
    }
    EXPECT_EQ(r.member("u").toString(), QString::fromUtf8("Señor €"));
    EXPECT_EQ(r.member("raw").toString(), QString::fromUtf8("Señor"));
    EXPECT_TRUE(r.member("t").toBool());
    EXPECT_FALSE(r.member("s").toBool());
    EXPECT_TRUE(r.member("n").isInteger());
    EXPECT_FALSE(r.member("f").isInteger());
    EXPECT_FALSE(r.member("S").isValid());
    EXPECT_EQ(r.memberAnyCase("S").toString(), "5");
    // Non-ASCII is written as raw UTF-8.
    JsonDocument w;
    w.makeObject().addMember("n", QString::fromUtf8("año"));
    EXPECT_EQ(w.toJson(), QByteArray("{\"n\":\"a\xc3\xb1o\"}"));
}

TEST(Json, RefusesWhatIsNotJson)
{
    const QByteArray bad[] = {"", "abc", "{\"a\":1", "{\"a\":1} x", "[1,]", "\"\xff\""};
    for (const QByteArray& t : bad) {
        JsonDocument d;
        QString err;
        EXPECT_FALSE(d.parse(t, &err)) << t.constData();
        EXPECT_TRUE(err.startsWith("JSON no válido")) << err.toStdString();
        EXPECT_TRUE(d.root().isNull());
    }
    EXPECT_THROW(JsonDocument::fromJson("nope"), ConversionError);

    // Hostile texts: nesting that would exhaust the stack, numbers beyond a double.
    struct Case { QByteArray text; const char* error; };
    const Case hostile[] = {
        {QByteArray(100000, '[') + QByteArray(100000, ']'), "anidamiento de más de 512 niveles"},
        {"{\"a\":" + QByteArray(600, '[') + QByteArray(600, ']') + "}", "anidamiento"},
        {"[9999999999999999999e290]", "número demasiado grande"},
        {"[-1e309]", "número demasiado grande"},
        {"[2e308]", "número demasiado grande"},
        {"[0.000000000000000000000000000001e340]", "número demasiado grande"},
    };
    for (const Case& c : hostile) {
        QString err;
        JsonDocument d;
        EXPECT_FALSE(d.parse(c.text, &err)) << c.text.left(40).constData();
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.error))) << err.toStdString();
        EXPECT_FALSE(d.parseInPlace(QByteArray(c.text), &err));
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.error))) << err.toStdString();
    }
    // Deep but within the limit still parses (and writes back without trouble).
    const QByteArray deep = QByteArray(500, '[') + QByteArray(500, ']');
    EXPECT_EQ(JsonDocument::fromJson(deep).toJson(), deep);
    EXPECT_DOUBLE_EQ(JsonDocument::fromJson("[1.7e308]").root().at(0).toDouble(), 1.7e308);
    EXPECT_DOUBLE_EQ(JsonDocument::fromJson("[1e-400]").root().at(0).toDouble(), 0.0);

    // Zero with any exponent is zero, by either parse, and the text around it is read as written.
    for (const QByteArray& zero : {QByteArray("0e91"), QByteArray("-0.0E-400"), QByteArray("0.000e+350"), QByteArray("0E5")}) {
        const QByteArray text = "{\"a\":[" + zero + ",\"" + zero + "\"]}";
        JsonDocument d;
        ASSERT_TRUE(d.parse(text)) << zero.constData();
        EXPECT_EQ(d.root().member("a").at(0).toDouble(), 0.0) << zero.constData();
        EXPECT_EQ(d.root().member("a").at(1).toString(), QString::fromLatin1(zero));
        JsonDocument inPlace;
        ASSERT_TRUE(inPlace.parseInPlace(QByteArray(text))) << zero.constData();
        EXPECT_EQ(inPlace.toJson(), d.toJson());
    }
    // An exponent without digits is still refused, at the same place.
    for (const QByteArray& bad : {QByteArray("[0e]"), QByteArray("[0e+]"), QByteArray("[0e91x]")}) {
        QString err, errInPlace;
        JsonDocument d;
        EXPECT_FALSE(d.parse(bad, &err)) << bad.constData();
        EXPECT_FALSE(d.parseInPlace(QByteArray(bad), &errInPlace)) << bad.constData();
        EXPECT_EQ(err, errInPlace);
    }
}

TEST(Json, CopiesAcrossDocuments)
{
    JsonDocument table = JsonDocument::fromJson(R"({"table":[["A",1,5]],"data":[["x"]]})");
    JsonDocument cmd;
    JsonNode o = cmd.makeObject();
    o.addMember("cmd", "exec");
    o.addMember("Datos").setCopy(table.root());
    JsonDocument copy = cmd.clone();
    table = JsonDocument();   // the copies do not depend on the source
    cmd = JsonDocument();
    EXPECT_EQ(copy.toJson(), R"({"cmd":"exec","Datos":{"table":[["A",1,5]],"data":[["x"]]}})");
}

TEST(Json, ParsesInPlaceLikeACopy)
{
    JsonDocument d;
    ASSERT_TRUE(d.parseInPlace(QByteArray(R"({"a":"x\"y","b":[1,2.5]})")));
    EXPECT_EQ(d.root().member("a").toString(), "x\"y");
    EXPECT_EQ(d.toJson(), R"({"a":"x\"y","b":[1,2.5]})");
    // A zero byte after the value is trailing data, not the end of the text.
    QString err;
    EXPECT_FALSE(d.parseInPlace(QByteArray("{\"a\":1}\0junk", 12), &err));
    EXPECT_FALSE(d.parseInPlace(QByteArray("abc"), &err));
}
