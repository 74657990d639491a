#include "framework/clientruntime/JSONTools.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Json.h"
#include "framework/clientruntime/tests/wire/ErrorOf.h"

#include <gtest/gtest.h>

namespace {

JsonDocument load(const QByteArray& text, TClientDataSet& target, bool create = true, TClientDataSet* extra = nullptr)
{
    JsonDocument d = JsonDocument::fromJson(text);
    TJSONTools::JSONToDataset(d.root(), &target, extra, create);
    return d;
}

} // namespace

TEST(TableObject, DatasetGoesOutAsTheServerReadsIt)
{
    TClientDataSet ds;
    ds.FieldDefs().Add("Nombre", ftString, 50);
    ds.FieldDefs().Add("Id", ftInteger);
    ds.FieldDefs().Add("Valor", ftCurrency);
    ds.FieldDefs().Add("Fecha", ftDateTime);
    ds.CreateDataSet();
    ds.Append();
    ds.FieldByName("Nombre")->SetAsString(QString::fromUtf8("Niño"));
    ds.FieldByName("Id")->SetAsInteger(7);
    ds.FieldByName("Valor")->SetAsCurrency(Currency::fromDouble(12.5));
    ds.FieldByName("Fecha")->SetAsDateTime(naive::dateTime(2024, 3, 1, 8, 30));
    ds.Post();
    ds.Append();   // all null
    ds.Post();
    const JsonDocument d = TJSONTools::DatasetToJSON(ds);
    EXPECT_EQ(d.toJson(), QString::fromUtf8(
        R"({"table":[["Nombre",1,50],["Id",3,0],["Valor",7,0],["Fecha",11,0]],)"
        R"("data":[["Niño",7,12.5,1709281800],[null,null,null,null]]})").toUtf8());
    EXPECT_TRUE(ds.Eof());

    TClientDataSet empty;
    empty.FieldDefs().Add("A", ftWideString, 20);
    empty.CreateDataSet();
    EXPECT_EQ(TJSONTools::DatasetToJSON(empty).toJson(), R"({"table":[["A",24,20]],"data":[]})");
}

TEST(TableObject, TypesThatCannotTravel)
{
    struct Case { TFieldType type; bool sends; };
    const Case cases[] = {
        {ftBoolean, false}, {ftBlob, false}, {ftWideMemo, false}, {ftVariant, false},
        {ftByte, true}, {ftLargeint, true}, {ftTime, true}, {ftMemo, true},
    };
    for (const Case& c : cases) {
        TClientDataSet ds;
        ds.FieldDefs().Add("F", c.type);
        ds.CreateDataSet();
        ds.Append();
        if (c.type == ftBoolean)
            ds.Fields(0)->SetAsBoolean(true);
        else if (c.type == ftBlob || c.type == ftWideMemo)
            ds.Fields(0)->SetAsBytes("x");
        else if (c.type == ftVariant)
            ds.Fields(0)->SetValue(QVariant(1));
        else if (c.type == ftTime)
            ds.Fields(0)->SetAsDateTime(naive::timeOnly(QTime(8, 30)));
        else
            ds.Fields(0)->SetAsString("1");
        ds.Post();
        const QString err = errorOf([&] { TJSONTools::DatasetToJSON(ds); });
        EXPECT_EQ(err, c.sends ? "<no error>" : "Tipo de dato no soportado") << int(c.type);
    }

    // Receiving: byte and the unsupported kinds refuse with the type number.
    TClientDataSet t;
    t.FieldDefs().Add("B", ftByte);
    t.CreateDataSet();
    EXPECT_EQ(errorOf([&] { load(R"({"table":[["B",44,0]],"data":[[1]]})", t, false); }),
              "Tipo de dato no soportado al recibir datos. Tipo de dato: 44");
}

TEST(TableObject, RepliesLoadWithTheirTypes)
{
    TClientDataSet ds;
    load(R"({"table":[["Nombre","1",30],["Activo",5,0],["Valor",7,0],["Tasa",6,0],["Hora",10,0],)"
         R"(["Doc",25,0],["Obs",24,99],["Id",3,0]],)"
         R"("data":[["Ana",true,1.23456,0.00005,-2209131000,9007199254740993,"x",5],)"
         R"(["Luis",1,null,"2.5",0,-1,null],)"
         R"(["Eva",false,3,4,0,0,"y",6,"extra"]]})",
         ds);
    ASSERT_EQ(ds.FieldCount(), 8);
    EXPECT_EQ(ds.FieldByName("Nombre")->DataType(), ftString);
    EXPECT_EQ(ds.FieldByName("Nombre")->Size(), 30);
    EXPECT_EQ(ds.FieldByName("Obs")->Size(), 0);   // only strings keep their size
    EXPECT_EQ(ds.RecordCount(), 3);
    EXPECT_EQ(ds.RecNo(), 1);   // on the first record
    EXPECT_TRUE(ds.FieldByName("Activo")->AsBoolean());
    EXPECT_EQ(ds.FieldByName("Valor")->AsCurrency(), Currency::fromRaw(12346));
    EXPECT_DOUBLE_EQ(ds.FieldByName("Tasa")->AsFloat(), 0.0001);
    EXPECT_EQ(ds.FieldByName("Hora")->AsDateTime(), naive::timeOnly(QTime(8, 30)));
    EXPECT_EQ(ds.FieldByName("Doc")->AsLargeInt(), INT64_C(9007199254740993));
    ds.Next();
    EXPECT_FALSE(ds.FieldByName("Activo")->AsBoolean());   // only JSON true is true
    EXPECT_TRUE(ds.FieldByName("Valor")->IsNull());
    EXPECT_DOUBLE_EQ(ds.FieldByName("Tasa")->AsFloat(), 2.5);
    EXPECT_TRUE(ds.FieldByName("Id")->IsNull());           // short row
    ds.Next();
    EXPECT_EQ(ds.FieldByName("Id")->AsInteger(), 6);       // extra cell ignored

    // Large integers go back out with all their digits.
    ds.First();
    TClientDataSet back;
    back.FieldDefs().Add("Doc", ftLargeint);
    back.CreateDataSet();
    back.Append();
    back.Fields(0)->SetAsLargeInt(INT64_C(9007199254740993));
    back.Post();
    EXPECT_EQ(TJSONTools::DatasetToJSON(back).toJson(), R"({"table":[["Doc",25,0]],"data":[[9007199254740993]]})");
}

TEST(TableObject, ExistingFieldsAndExtraDefinitions)
{
    TClientDataSet target;
    target.FieldDefs().Add("NOMBRE", ftString, 40);
    target.FieldDefs().Add("Local", ftInteger);
    target.CreateDataSet();
    target.Append();
    target.Fields(0)->SetAsString("viejo");
    target.Post();
    load(R"({"table":[["Nombre",1,10],["Otro",3,0]],"data":[["nuevo",1]]})", target, false);
    EXPECT_EQ(target.RecordCount(), 1);
    EXPECT_EQ(target.FieldCount(), 2);
    EXPECT_EQ(target.FieldByName("NOMBRE")->AsString(), "nuevo");
    EXPECT_TRUE(target.FieldByName("Local")->IsNull());

    TClientDataSet extra;
    extra.FieldDefs().Add("Marca", ftBoolean);
    TClientDataSet created;
    load(R"({"table":[["A",3,0]],"data":[]})", created, true, &extra);
    EXPECT_EQ(created.FieldCount(), 2);
    EXPECT_EQ(created.Fields(1)->FieldName(), "Marca");
    EXPECT_TRUE(created.IsEmpty());

    // An extra definition the server's columns already have: the server's column stays.
    extra.FieldDefs().Add("Resultado", ftMemo);
    TClientDataSet both;
    load(R"({"table":[["A",3,0],["RESULTADO",1,250]],"data":[[1,"10.8"]]})", both, true, &extra);
    EXPECT_EQ(both.FieldCount(), 3);
    EXPECT_EQ(both.FieldByName("Resultado")->Size(), 250);
    EXPECT_EQ(both.FieldByName("Resultado")->AsString(), "10.8");
}

TEST(TableObject, MalformedTablesAreRefused)
{
    const char* bad[] = {
        R"({"data":[],"table":[]})",          // members swapped
        R"({"table":[["A",3,0]]})",           // one member
        R"({"table":{},"data":[]})",          // not arrays
        R"({"columns":[],"rows":[]})",
    };
    for (const char* t : bad) {
        TClientDataSet ds;
        EXPECT_THROW(load(t, ds), ConversionError) << t;
    }
    // Values that do not read as the field needs; rows before stay.
    struct Case { const char* text; };
    const Case cells[] = {
        {R"({"table":[["I",3,0]],"data":[[1],[2.5]]})"},
        {R"({"table":[["F",11,0]],"data":[[1],["ayer"]]})"},
        {R"({"table":[["V",7,0]],"data":[[1],["mucho"]]})"},
    };
    for (const Case& c : cells) {
        TClientDataSet ds;
        EXPECT_THROW(load(c.text, ds), ConversionError) << c.text;
        EXPECT_EQ(ds.RecordCount(), 1) << c.text;
    }
}

TEST(TableObject, RecordEventsAndRequiredFieldsStillApplyToLoadedRows)
{
    // A dataset that reacts to each new record gets each loaded row through them.
    TClientDataSet ds;
    ds.FieldDefs().Add("A", ftInteger);
    ds.FieldDefs().Add("Marca", ftString, 2);
    ds.CreateDataSet();
    int created = 0;
    ds.OnNewRecord = [&](TClientDataSet& d) {
        ++created;
        d.FieldByName("Marca")->SetAsString("N");
    };
    load(R"({"table":[["A",3,0]],"data":[[1],[2],[3]]})", ds, false);
    EXPECT_EQ(created, 3);
    EXPECT_EQ(ds.RecordCount(), 3);
    EXPECT_EQ(ds.FieldByName("Marca")->AsString(), "N");

    // A required field the reply leaves empty stops the load at that row.
    TClientDataSet req;
    req.FieldDefs().Add("A", ftInteger, 0, true);
    req.CreateDataSet();
    EXPECT_EQ(errorOf([&] { load(R"({"table":[["A",3,0]],"data":[[1],[null],[3]]})", req, false); }),
              "El campo 'A' debe tener un valor");
    EXPECT_EQ(req.RecordCount(), 1);

    // Loaded at once, a dataset still scrolls to its first row where a form
    // follows it (a detail list, say).
    TClientDataSet master;
    int scrolls = 0;
    master.AfterScroll = [&](TClientDataSet& d) {
        ++scrolls;
        EXPECT_EQ(d.FieldByName("A")->AsInteger(), 1);
    };
    load(R"({"table":[["A",3,0]],"data":[[1],[2]]})", master);
    EXPECT_EQ(scrolls, 1);
}

TEST(TableObject, TextsDecodeExactlyWhereverTheirSpecialCharactersFall)
{
    // Plain ASCII is copied in blocks: each kind of special character at every
    // position of texts around a block's length must come out exactly.
    struct Special {
        const char* json;     // as written in the reply
        const char16_t* text; // as decoded
    };
    const Special specials[] = {
        {"\xC3\x91", u"\u00D1"},              // two-byte UTF-8
        {"\xE2\x82\xAC", u"\u20AC"},          // three bytes
        {"\xF0\x9D\x84\x9E", u"\U0001D11E"},  // four bytes: a surrogate pair
        {"\\n", u"\n"},
        {"\\\"", u"\""},
        {"\\\\", u"\\"},
        {"\\u00e9", u"\u00E9"},
        {"\x7F", u"\u007F"},
    };
    QByteArray data;
    std::vector<QString> expected;
    for (const Special& sp : specials) {
        for (int length : {15, 16, 17, 33}) {
            for (int at = 0; at < length; ++at) {
                QByteArray json;
                QString text;
                for (int k = 0; k < length; ++k) {
                    if (k == at) {
                        json += sp.json;
                        text += QString::fromUtf16(sp.text);
                    } else {
                        json += char('a' + k % 26);
                        text += QChar('a' + k % 26);
                    }
                }
                data += (data.isEmpty() ? "[\"" : ",[\"") + json + "\"]";
                expected.push_back(text);
            }
        }
    }
    TClientDataSet ds;
    load("{\"table\":[[\"T\",1,100]],\"data\":[" + data + "]}", ds);
    ASSERT_EQ(ds.RecordCount(), int(expected.size()));
    for (const QString& want : expected) {
        EXPECT_EQ(ds.Fields(0)->AsString(), want);
        ds.Next();
    }

    // What is not a valid text is refused wherever it falls.
    const char* refused[] = {"\x01", "\xC0\x80", "\x80", "\xED\xA0\x80", "\\x", "\\u12G4"};
    for (const char* bad : refused) {
        for (int at : {0, 7, 15, 16, 20}) {
            QByteArray text(24, 'a');
            text.insert(at, bad);
            TClientDataSet t;
            const QByteArray reply = "{\"table\":[[\"T\",1,100]],\"data\":[[\"" + text + "\"]]}";
            EXPECT_THROW(TJSONTools::JSONTextToDataset(reply, &t, nullptr, true), ConversionError) << text.toHex().constData();
        }
    }
}
