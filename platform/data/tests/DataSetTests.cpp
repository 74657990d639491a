// Fields, states, editing, events and navigation of the client dataset.
#include "platform/data/ClientDataSet.h"
#include "platform/data/tests/DataSetColumns.h"

#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

namespace {

// Id, Nombre(10), Valor currency, Fecha date-time, Activo boolean, Total float, Grande large int.
void defineSample(TClientDataSet& ds)
{
    ds.FieldDefs().Add(QStringLiteral("Id"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("Nombre"), ftString, 10);
    ds.FieldDefs().Add(QStringLiteral("Valor"), ftCurrency);
    ds.FieldDefs().Add(QStringLiteral("Fecha"), ftDateTime);
    ds.FieldDefs().Add(QStringLiteral("Activo"), ftBoolean);
    ds.FieldDefs().Add(QStringLiteral("Total"), ftFloat);
    ds.FieldDefs().Add(QStringLiteral("Grande"), ftLargeint);
    ds.CreateDataSet();
}

void addRow(TClientDataSet& ds, int id, const QString& name)
{
    ds.Append();
    ds.FieldByName(QStringLiteral("Id"))->SetAsInteger(id);
    ds.FieldByName(QStringLiteral("Nombre"))->SetAsString(name);
    ds.Post();
}

} // namespace

TEST(ClientDataSet, TypedFieldsStoreAndConvert)
{
    TClientDataSet ds;
    defineSample(ds);
    ds.Append();
    ds.FieldByName(QStringLiteral("id"))->SetAsInteger(7); // names are case-insensitive
    ds.FieldByName(QStringLiteral("Nombre"))->SetAsString(QStringLiteral("ABCDEFGHIJKLMN"));
    ds.FieldByName(QStringLiteral("Valor"))->SetAsFloat(1.23456);
    ds.FieldByName(QStringLiteral("Fecha"))->SetAsDateTime(naive::dateTime(2024, 3, 1, 8, 30));
    ds.FieldByName(QStringLiteral("Activo"))->SetAsBoolean(true);
    ds.FieldByName(QStringLiteral("Total"))->SetAsString(QStringLiteral("12.5"));
    ds.FieldByName(QStringLiteral("Grande"))->SetAsLargeInt(9007199254740993LL);
    ds.Post();

    EXPECT_EQ(ds.FieldByName(QStringLiteral("Id"))->AsString(), QStringLiteral("7"));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Nombre"))->AsString(), QStringLiteral("ABCDEFGHIJ")); // cut to Size
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Valor"))->AsCurrency().raw(), 12346);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Fecha"))->AsDateTime(), naive::dateTime(2024, 3, 1, 8, 30));
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("Activo"))->AsBoolean());
    EXPECT_DOUBLE_EQ(ds.FieldByName(QStringLiteral("Total"))->AsFloat(), 12.5);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Total"))->AsInteger(), 13);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Grande"))->AsLargeInt(), 9007199254740993LL);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Grande"))->Value().toLongLong(), 9007199254740993LL);

    // Nulls: fresh fields are null, read as empty or zero, and Clear() brings them back.
    ds.Append();
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("Valor"))->IsNull());
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Id"))->AsInteger(), 0);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Nombre"))->AsString(), QString());
    EXPECT_FALSE(ds.FieldByName(QStringLiteral("Fecha"))->AsDateTime().isValid());
    EXPECT_FALSE(ds.FieldByName(QStringLiteral("Id"))->Value().isValid());
    ds.FieldByName(QStringLiteral("Id"))->SetAsInteger(1);
    ds.FieldByName(QStringLiteral("Id"))->Clear();
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("Id"))->IsNull());
    ds.FieldByName(QStringLiteral("Id"))->SetAsString(QString()); // empty text clears a number
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("Id"))->IsNull());
    ds.Cancel();
}

// An amount handed over as a variant: exact into money and text, as its number into the
// other kinds (never refused as "not a number", never read as 0).
TEST(ClientDataSet, AnAmountVariantGoesIntoEveryKindOfField)
{
    TClientDataSet ds;
    defineSample(ds);
    ds.Append();
    const Currency big = Currency::fromText("98765432109876.54");
    ds.FieldByName(QStringLiteral("Valor"))->SetValue(QVariant::fromValue(big));
    ds.FieldByName(QStringLiteral("Nombre"))->SetValue(QVariant::fromValue(Currency::fromText("-12.5")));
    ds.FieldByName(QStringLiteral("Total"))->SetValue(QVariant::fromValue(Currency::fromText("1.2345")));
    ds.FieldByName(QStringLiteral("Id"))->SetValue(QVariant::fromValue(Currency::fromText("42")));
    ds.FieldByName(QStringLiteral("Grande"))->SetValue(QVariant::fromValue(Currency::fromText("9007199254")));
    ds.Post();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Valor"))->AsCurrency(), big);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Nombre"))->AsString(), QStringLiteral("-12.5"));
    EXPECT_DOUBLE_EQ(ds.FieldByName(QStringLiteral("Total"))->AsFloat(), 1.2345);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Id"))->AsInteger(), 42);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Grande"))->AsLargeInt(), 9007199254LL);
}

TEST(ClientDataSet, RefusesBadValuesAndWritesOutsideEditing)
{
    TClientDataSet ds;
    defineSample(ds);
    addRow(ds, 1, QStringLiteral("A"));

    try {
        ds.FieldByName(QStringLiteral("Id"))->SetAsInteger(2);
        FAIL() << "assignment in browse accepted";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("La tabla no está en edición ni en inserción"));
    }
    try {
        ds.FieldByName(QStringLiteral("NoExiste"));
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("No se encontró el campo 'NoExiste'"));
    }
    EXPECT_EQ(ds.FindField(QStringLiteral("NoExiste")), nullptr);

    ds.Edit();
    struct Case { const char* field; const char* text; };
    const Case bad[] = {{"Id", "2.5"}, {"Id", "abc"}, {"Id", "3000000000"}, {"Activo", "quizá"}, {"Fecha", "31/02/2024"}};
    for (const auto& c : bad)
        EXPECT_THROW(ds.FieldByName(QLatin1String(c.field))->SetAsString(QString::fromUtf8(c.text)), ConversionError) << c.field << " " << c.text;
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Id"))->AsInteger(), 1); // refused values change nothing

    ds.FieldByName(QStringLiteral("Nombre"))->SetReadOnly(true);
    EXPECT_THROW(ds.FieldByName(QStringLiteral("Nombre"))->SetAsString(QStringLiteral("X")), ConversionError);
    ds.Cancel();
}

TEST(ClientDataSet, BeforePostComputesRefusesAndRunsPerRow)
{
    TClientDataSet ds;
    defineSample(ds);
    int before = 0, after = 0;
    ds.BeforePost = [&](TClientDataSet& d) {
        ++before;
        d.FieldByName(QStringLiteral("Total"))->SetAsFloat(d.FieldByName(QStringLiteral("Id"))->AsInteger() * 10.0);
    };
    ds.AfterPost = [&](TClientDataSet&) { ++after; };
    addRow(ds, 1, QStringLiteral("A"));
    addRow(ds, 2, QStringLiteral("B"));
    EXPECT_EQ(before, 2);
    EXPECT_EQ(after, 2);
    EXPECT_EQ(column(ds, "Total"), (QStringList{QStringLiteral("10"), QStringLiteral("20")}));

    // An abort from BeforePost leaves the record open and nothing stored.
    ds.BeforePost = [](TClientDataSet&) { throw AbortError(); };
    ds.Append();
    ds.FieldByName(QStringLiteral("Id"))->SetAsInteger(3);
    EXPECT_THROW(ds.Post(), AbortError);
    EXPECT_EQ(ds.State(), dsInsert);
    EXPECT_EQ(ds.RecordCount(), 2);
    EXPECT_EQ(after, 2);
    ds.BeforePost = nullptr; // handlers detach at run time
    ds.Post();
    EXPECT_EQ(ds.RecordCount(), 3);
}

TEST(ClientDataSet, RequiredFieldsAreCheckedAfterBeforePost)
{
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("Codigo"), ftString, 5, true);
    ds.FieldDefs().Add(QStringLiteral("Nombre"), ftString, 20);
    ds.CreateDataSet();
    ds.Append();
    ds.FieldByName(QStringLiteral("Nombre"))->SetAsString(QStringLiteral("X"));
    try {
        ds.Post();
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("El campo 'Codigo' debe tener un valor"));
    }
    EXPECT_EQ(ds.State(), dsInsert);
    // A BeforePost that fills the required field lets the record through.
    ds.BeforePost = [](TClientDataSet& d) { d.FieldByName(QStringLiteral("Codigo"))->SetAsString(QStringLiteral("C1")); };
    ds.Post();
    EXPECT_EQ(ds.RecordCount(), 1);
}

TEST(ClientDataSet, StatesCancelDeleteAndInsertPosition)
{
    TClientDataSet ds;
    defineSample(ds);
    EXPECT_EQ(ds.State(), dsBrowse);
    EXPECT_TRUE(ds.IsEmpty());
    EXPECT_TRUE(ds.Eof());
    EXPECT_TRUE(ds.Bof());
    addRow(ds, 1, QStringLiteral("A"));
    addRow(ds, 2, QStringLiteral("B"));
    addRow(ds, 3, QStringLiteral("C"));

    ds.SetRecNo(2);
    ds.Edit();
    EXPECT_EQ(ds.State(), dsEdit);
    ds.FieldByName(QStringLiteral("Nombre"))->SetAsString(QStringLiteral("Z"));
    EXPECT_TRUE(ds.Modified());
    ds.Cancel();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Nombre"))->AsString(), QStringLiteral("B"));

    ds.Insert(); // goes before the current record
    ds.FieldByName(QStringLiteral("Id"))->SetAsInteger(9);
    ds.Post();
    EXPECT_EQ(ds.RecNo(), 2);
    EXPECT_EQ(column(ds, "Id"), (QStringList{"1", "9", "2", "3"}));

    // Navigating away from a modified record posts it; from an untouched new record cancels it.
    ds.SetRecNo(1);
    ds.Edit();
    ds.FieldByName(QStringLiteral("Nombre"))->SetAsString(QStringLiteral("AA"));
    ds.Next();
    EXPECT_EQ(ds.State(), dsBrowse);
    ds.First();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Nombre"))->AsString(), QStringLiteral("AA"));
    ds.Append();
    ds.First();
    EXPECT_EQ(ds.RecordCount(), 4);

    // Deleting the last record moves to the new last one and reports the end.
    ds.Last();
    ds.Delete();
    EXPECT_EQ(ds.RecordCount(), 3);
    EXPECT_TRUE(ds.Eof());
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Id"))->AsInteger(), 2);
    ds.First();
    ds.Delete();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Id"))->AsInteger(), 9);

    // Edit on an empty table starts a new record.
    ds.EmptyDataSet();
    EXPECT_EQ(ds.RecordCount(), 0);
    ds.Edit();
    EXPECT_EQ(ds.State(), dsInsert);
    ds.Cancel();
    EXPECT_THROW(ds.Delete(), ConversionError);

    ds.Close();
    EXPECT_FALSE(ds.Active());
    EXPECT_EQ(ds.RecordCount(), 0);
    EXPECT_THROW(ds.Append(), ConversionError);
}

TEST(ClientDataSet, NavigationFlagsAndScrollEvents)
{
    TClientDataSet ds;
    defineSample(ds);
    for (int i = 1; i <= 3; ++i)
        addRow(ds, i, QString::number(i));
    int scrolls = 0;
    ds.AfterScroll = [&](TClientDataSet&) { ++scrolls; };

    ds.First();
    EXPECT_TRUE(ds.Bof());
    EXPECT_FALSE(ds.Eof());
    EXPECT_EQ(ds.RecNo(), 1);
    ds.Next();
    ds.Next();
    EXPECT_EQ(ds.RecNo(), 3);
    EXPECT_FALSE(ds.Eof());
    ds.Next(); // no move: Eof, no scroll
    EXPECT_TRUE(ds.Eof());
    EXPECT_EQ(ds.RecNo(), 3);
    EXPECT_EQ(scrolls, 3);
    ds.Prior();
    EXPECT_FALSE(ds.Eof());
    EXPECT_EQ(ds.MoveBy(-5), -1);
    EXPECT_TRUE(ds.Bof());
    EXPECT_EQ(ds.MoveBy(10), 2);
    EXPECT_TRUE(ds.Eof());
    ds.SetRecNo(2);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Id"))->AsInteger(), 2);
    ds.Last();
    EXPECT_TRUE(ds.Eof());
    EXPECT_EQ(ds.RecNo(), 3);
}

TEST(ClientDataSet, OpenAndCloseEventsAndRecreationKeepsFieldAttributes)
{
    TClientDataSet ds(QStringLiteral("tbDatos"));
    EXPECT_EQ(ds.objectName(), QStringLiteral("tbDatos"));
    int opened = 0, closed = 0, newRecords = 0;
    ds.AfterOpen = [&](TClientDataSet&) { ++opened; };
    ds.AfterClose = [&](TClientDataSet&) { ++closed; };
    ds.OnNewRecord = [&](TClientDataSet& d) {
        ++newRecords;
        d.FieldByName(QStringLiteral("Activo"))->SetAsBoolean(true);
    };
    EXPECT_THROW(ds.Open(), ConversionError); // nothing to open
    defineSample(ds);
    TField* valor = ds.FieldByName(QStringLiteral("Valor"));
    valor->SetDisplayFormat(QStringLiteral("#,##0.00"));
    ds.Append();
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("Activo"))->AsBoolean());
    EXPECT_FALSE(ds.Modified()); // defaults from OnNewRecord are not a change
    ds.Cancel();
    ds.CreateDataSet(); // closes and reopens
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(newRecords, 1);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Valor")), valor);
    EXPECT_EQ(valor->DisplayFormat(), QStringLiteral("#,##0.00"));
}

TEST(ClientDataSet, DisplayTextUsesTheDisplayFormat)
{
    TClientDataSet ds;
    defineSample(ds);
    ds.Append();
    ds.FieldByName(QStringLiteral("Valor"))->SetAsCurrency(Currency::fromDouble(1234.5));
    ds.FieldByName(QStringLiteral("Fecha"))->SetAsDateTime(naive::dateTime(2024, 3, 1, 8, 5));
    ds.FieldByName(QStringLiteral("Total"))->SetAsFloat(0.5);
    ds.Post();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Valor"))->DisplayText(), QStringLiteral("1234.5"));
    ds.FieldByName(QStringLiteral("Valor"))->SetDisplayFormat(QStringLiteral("#,##0.00"));
    ds.FieldByName(QStringLiteral("Fecha"))->SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
    ds.FieldByName(QStringLiteral("Total"))->SetDisplayFormat(QStringLiteral("0.00"));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Valor"))->DisplayText(), QStringLiteral("1,234.50"));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Fecha"))->DisplayText(), QStringLiteral("01/03/2024 08:05"));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Total"))->DisplayText(), QStringLiteral("0.50"));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Fecha"))->AsString(), QStringLiteral("01/03/2024 08:05"));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Id"))->DisplayText(), QString()); // null shows empty
}

TEST(ClientDataSet, RewrittenTextsSurviveStorageCompaction)
{
    // Many longer rewrites and deletes leave garbage in the text storage until it is
    // compacted; every value must read back the same afterwards.
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("Id"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("Texto"), ftWideString);
    ds.CreateDataSet();
    for (int i = 0; i < 300; ++i)
        ds.AppendRecord({i, QStringLiteral("t%1").arg(i)});
    for (int round = 0; round < 4; ++round) {
        ds.First();
        while (!ds.Eof()) {
            ds.Edit();
            const int id = ds.FieldByName(QStringLiteral("Id"))->AsInteger();
            ds.FieldByName(QStringLiteral("Texto"))->SetAsString(QStringLiteral("r%1-%2-").arg(round).arg(id).repeated(round + 2));
            ds.Post();
            ds.Next();
        }
        ds.SetRecNo(round * 10 + 1);
        ds.Delete();
    }
    ds.First();
    while (!ds.Eof()) {
        const int id = ds.FieldByName(QStringLiteral("Id"))->AsInteger();
        EXPECT_EQ(ds.FieldByName(QStringLiteral("Texto"))->AsString(), QStringLiteral("r3-%1-").arg(id).repeated(5)) << id;
        ds.Next();
    }
    EXPECT_EQ(ds.RecordCount(), 296);
}
