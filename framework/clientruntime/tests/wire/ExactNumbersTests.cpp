// Numbers through the wire into each column type: read from their text, each gives
// the exact value its type can hold or the field's clear error; none, however long,
// can upset the reader.
#include "framework/clientruntime/TCPClientUnt.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "testing/standin/StandInServer.h"

#include <gtest/gtest.h>


namespace {

// What a value becomes in one column type: its value as text, or "error".
struct Expected {
    const char* integer;    // ftInteger
    const char* large;      // ftLargeint
    const char* real;       // ftFloat (a text of the same double)
    const char* money;      // ftCurrency (its raw ten-thousandths)
};

const QByteArray kZero400 = "0." + QByteArray(400, '0');
const QByteArray kTiny400 = "0." + QByteArray(400, '0') + "1";

struct Case {
    QByteArray text;
    Expected expected;
};

const Case kCases[] = {
    // Amounts a double would change.
    {"922337203685477", {"error", "922337203685477", "922337203685477", "9223372036854770000"}},
    {"98765432109876.54", {"error", "error", "98765432109876.54", "987654321098765400"}},
    {"4503599627370.49", {"error", "error", "4503599627370.49", "45035996273704900"}},
    // A zero written with 400 decimals, a tiny number, numbers beyond every range.
    {kZero400, {"0", "0", "0", "0"}},
    {kTiny400, {"error", "error", "0", "0"}},
    {"1e-400", {"error", "error", "0", "0"}},
    {"1e400", {"error", "error", "error", "error"}},
    {"-1e400", {"error", "error", "error", "error"}},
    {"-0", {"0", "0", "0", "0"}},
    // Seventeen digits: exact as an integer, the nearest double as a float.
    {"12345678901234567", {"error", "12345678901234567", "12345678901234568", "error"}},
    {"-9223372036854775808", {"error", "-9223372036854775808", "-9.223372036854776e+18", "error"}},
    {"9223372036854775808", {"error", "error", "9.223372036854776e+18", "error"}},
    // The currency's limits, and half to even past its fourth decimal.
    {"922337203685477.5807", {"error", "error", "922337203685477.6", "9223372036854775807"}},
    {"922337203685477.5808", {"error", "error", "922337203685477.6", "error"}},
    {"-922337203685477.5808", {"error", "error", "-922337203685477.6", "-9223372036854775808"}},
    {"-922337203685477.5809", {"error", "error", "-922337203685477.6", "error"}},
    {"0.00005", {"error", "error", "0.0001", "0"}},
    {"0.00015", {"error", "error", "0.0002", "2"}},
    {"2.5e3", {"2500", "2500", "2500", "25000000"}},
};

class ExactNumbers : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.setRequireSession(false);
        server.start();
        cn.svrParams().setValue("Server", StandInServer::host());
        cn.svrParams().setValue("TCPPort", QString::number(server.port()));
        cn.setCursorDefault();
        cn.setReadTimeoutSecs(5);
    }

    // The value as the column of that type holds it after the reply, or "error" when
    // the load raised; the error text in *error.
    QString load(TFieldType type, const QByteArray& text, QString* error)
    {
        const QByteArray reply = R"({"result":{"table":[["V",)" + QByteArray::number(int(type)) + R"(,0]],"data":[[)" + text + "]]}}";
        server.on("TPruebas.numero", StandInReply::object(reply));
        TClientDataSet ds;
        try {
            TTCPClientCall call(cn, "numero", "TPruebas");
            cn.getDataSet(&ds);
        } catch (const AppError& e) {
            *error = e.message();
            return QStringLiteral("error");
        }
        TField* f = ds.FieldByName("V");
        switch (type) {
        case ftCurrency: return QString::number(f->AsCurrency().raw());
        case ftFloat: return QString::number(f->AsFloat(), 'g', 17);
        default: return QString::number(f->AsLargeInt());
        }
    }

    StandInServer server;
    TTCPClient cn;
};

} // namespace

TEST_F(ExactNumbers, EachColumnTypeTakesTheExactValueOrRefusesItNamingTheField)
{
    const struct {
        TFieldType type;
        const char* Expected::*column;
    } types[] = {{ftInteger, &Expected::integer}, {ftLargeint, &Expected::large}, {ftFloat, &Expected::real},
                 {ftCurrency, &Expected::money}};
    for (const Case& c : kCases) {
        for (const auto& t : types) {
            QString error;
            const QString got = load(t.type, c.text, &error);
            const QString want = QString::fromLatin1(c.expected.*(t.column));
            if (t.type == ftFloat && want != QLatin1String("error") && got != QLatin1String("error"))
                EXPECT_EQ(got.toDouble(), want.toDouble()) << got.toStdString() << " value " << c.text.left(40).constData();
            else
                EXPECT_EQ(got, want) << "type " << int(t.type) << " value " << c.text.left(40).constData();
            if (got == QLatin1String("error"))
                EXPECT_TRUE(error.endsWith(QStringLiteral("' no es un valor válido para el campo V")))
                    << error.left(200).toStdString();
        }
        // A text column keeps the number as it was written.
        QString error;
        server.on("TPruebas.texto", StandInReply::object(R"({"result":{"table":[["T",1,0]],"data":[[)" + c.text + "]]}}"));
        TClientDataSet ds;
        TTCPClientCall call(cn, "texto", "TPruebas");
        cn.getDataSet(&ds);
        EXPECT_EQ(ds.FieldByName("T")->AsString(), QString::fromLatin1(c.text));
    }
}

TEST_F(ExactNumbers, LongNumbersInColumnDefinitionsAndReplyValuesAreRead)
{
    // A size written with 400 decimals, with or without a last digit: read, the
    // size that is no whole number taken as none.
    for (const QByteArray& size : {kZero400, kTiny400}) {
        server.on("TPruebas.columnas", StandInReply::object(R"({"result":{"table":[["A",1,)" + size + R"(]],"data":[["xyz"]]}})"));
        TClientDataSet ds;
        TTCPClientCall call(cn, "columnas", "TPruebas");
        cn.getDataSet(&ds);
        EXPECT_EQ(ds.FieldByName("A")->AsString(), "xyz");
        EXPECT_EQ(ds.FieldByName("A")->Size(), 0);
    }

    // A reply's own values: integers exact, numbers the nearest double.
    server.on("TPruebas.valor", StandInReply::object(R"({"Total":922337203685477,"Tasa":)" + kTiny400 + R"(,"Max":1e400})"));
    TTCPClientCall call(cn, "valor", "TPruebas");
    EXPECT_EQ(cn.getValueInt("Total"), INT64_C(922337203685477));
    EXPECT_EQ(cn.getValueNum("Tasa", false), 0.0);
    EXPECT_THROW(cn.getValueNum("Max", false), ConversionError);
}

// A reply's amount (a service's unit value, a co-payment percentage) as it is written:
// exact past a double's digits, halves to even on the decimal text; the clear error
// for what is no amount.
TEST_F(ExactNumbers, AReplysAmountIsReadAsWritten)
{
    server.on("TPruebas.precio",
              StandInReply::object(R"({"Valor":98765432109876.54,"Medio":1.00015,"Texto":"4503599627370.49","Nulo":null,)"
                                   R"("Largo":1e400,"Letras":"abc","Cero":)" + kZero400 + "}"));
    TTCPClientCall call(cn, "precio", "TPruebas");
    call->ExecuteUpdate();
    const struct {
        const char* member;
        const char* amount;   // nullptr: refused
    } cases[] = {
        {"Valor", "98765432109876.54"}, {"Medio", "1.0002"}, {"Texto", "4503599627370.49"}, {"Nulo", "0"},
        {"Falta", "0"}, {"Cero", "0"}, {"Largo", nullptr}, {"Letras", nullptr},
    };
    for (const auto& c : cases) {
        if (c.amount)
            EXPECT_EQ(cn.getValueCurr(c.member, false), Currency::fromText(c.amount)) << c.member;
        else
            EXPECT_THROW(cn.getValueCurr(c.member, false), ConversionError) << c.member;
    }
}
