// Copying records and datasets, and applying an editor's record to its list.
#include "framework/clientruntime/UtilesDBUnt.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

namespace {

void defineList(TClientDataSet& ds)
{
    ds.FieldDefs().Add(QStringLiteral("Id"), ftInteger, 0, true);
    ds.FieldDefs().Add(QStringLiteral("Nombre"), ftString, 20);
    ds.FieldDefs().Add(QStringLiteral("Valor"), ftCurrency);
    ds.CreateDataSet();
}

void fill(TClientDataSet& ds, int rows)
{
    for (int i = 1; i <= rows; ++i)
        ds.AppendRecord({i, QStringLiteral("n%1").arg(i), i * 1.5});
}

QStringList ids(TClientDataSet& ds)
{
    QStringList out;
    ds.First();
    while (!ds.Eof()) {
        out << ds.FieldByName(QStringLiteral("Id"))->AsString();
        ds.Next();
    }
    return out;
}

} // namespace

TEST(setFieldValue, CopiesEachSupportedTypeAndRefusesOthers)
{
    TClientDataSet src, dst;
    const struct { const char* name; TFieldType type; QVariant value; } cols[] = {
        {"S", ftString, QStringLiteral("abc")}, {"W", ftWideString, QStringLiteral("ñú")},
        {"M", ftMemo, QStringLiteral("Ωmega ñandú 漢字")}, {"I", ftInteger, 42}, {"B", ftBoolean, true},
        {"F", ftFloat, 2.5}, {"C", ftCurrency, 12.3456}, {"D", ftDateTime, naive::dateTime(2024, 3, 1, 8, 30)},
        {"L", ftLargeint, QVariant(5000000000LL)}, {"O", ftBlob, QByteArray("\x01\x02", 2)}, {"N", ftInteger, QVariant()},
    };
    for (const auto& c : cols) {
        src.FieldDefs().Add(QLatin1String(c.name), c.type, c.type == ftString ? 10 : 0);
        dst.FieldDefs().Add(QLatin1String(c.name), c.type, c.type == ftString ? 10 : 0);
    }
    src.CreateDataSet();
    dst.CreateDataSet();
    src.Append();
    for (const auto& c : cols)
        src.FieldByName(QLatin1String(c.name))->SetValue(c.value);
    src.Post();
    dst.Append();
    dst.FieldByName(QStringLiteral("N"))->SetAsInteger(7); // a null source clears the target
    for (int i = 0; i < src.FieldCount(); ++i)
        setFieldValue(src.Fields(i), dst.Fields(i));
    dst.Post();
    for (int i = 0; i < src.FieldCount(); ++i)
        EXPECT_EQ(dst.Fields(i)->Value(), src.Fields(i)->Value()) << src.Fields(i)->FieldName().toStdString();
    EXPECT_TRUE(dst.FieldByName(QStringLiteral("N"))->IsNull());

    TClientDataSet v, t;
    v.FieldDefs().Add(QStringLiteral("Campo"), ftVariant);
    v.CreateDataSet();
    v.AppendRecord({QStringLiteral("x")});
    t.FieldDefs().Add(QStringLiteral("Campo"), ftVariant);
    t.CreateDataSet();
    t.Append();
    try {
        setFieldValue(v.FieldByName(QStringLiteral("Campo")), t.FieldByName(QStringLiteral("Campo")));
        FAIL();
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Tipo de dato no soportado:  Campo. (setFieldValue)"));
    }
}

TEST(copyFieldValue, CopiesAnyTypeAndAnAmountToTheLastDecimal)
{
    TClientDataSet src, dst;
    for (TClientDataSet* ds : {&src, &dst}) {
        ds->FieldDefs().Add(QStringLiteral("Valor"), ftCurrency);
        ds->FieldDefs().Add(QStringLiteral("Nombre"), ftString, 10);
        ds->FieldDefs().Add(QStringLiteral("Campo"), ftVariant);
        ds->CreateDataSet();
    }
    src.Append();
    // Past 900 thousand million an amount no longer survives a double.
    src.FieldByName(QStringLiteral("Valor"))->SetAsCurrency(Currency::fromRaw(9223372036854775));
    src.FieldByName(QStringLiteral("Nombre"))->SetAsString(QStringLiteral("abc"));
    src.FieldByName(QStringLiteral("Campo"))->SetValue(QStringLiteral("x"));
    src.Post();
    dst.Append();
    for (int i = 0; i < src.FieldCount(); ++i)
        copyFieldValue(src.Fields(i), dst.Fields(i));
    EXPECT_EQ(dst.FieldByName(QStringLiteral("Valor"))->AsCurrency().toString(), QStringLiteral("922337203685.4775"));
    EXPECT_EQ(dst.FieldByName(QStringLiteral("Nombre"))->AsString(), QStringLiteral("abc"));
    EXPECT_EQ(dst.FieldByName(QStringLiteral("Campo"))->Value(), QVariant(QStringLiteral("x")));

    // A null amount makes the target null.
    src.Edit();
    src.FieldByName(QStringLiteral("Valor"))->Clear();
    src.Post();
    copyFieldValue(src.FieldByName(QStringLiteral("Valor")), dst.FieldByName(QStringLiteral("Valor")));
    EXPECT_TRUE(dst.FieldByName(QStringLiteral("Valor"))->IsNull());
}

TEST(CopyRecordCDS, CreatesOrOverwritesAndPostsOnlyWhatItOpened)
{
    TClientDataSet list, rec;
    defineList(list);
    fill(list, 3);
    list.FieldByName(QStringLiteral("Nombre"))->SetReadOnly(true);
    list.SetRecNo(2);

    CopyRecordCDS(&list, &rec, true);
    EXPECT_EQ(rec.RecordCount(), 1);
    EXPECT_EQ(rec.State(), dsBrowse);
    EXPECT_EQ(rec.FieldByName(QStringLiteral("Id"))->AsInteger(), 2);
    EXPECT_FALSE(rec.FieldByName(QStringLiteral("Id"))->Required()); // cleared on the copy
    EXPECT_FALSE(rec.FieldByName(QStringLiteral("Nombre"))->ReadOnly());

    // A target already editing stays open for the caller to post.
    TClientDataSet other;
    other.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
    other.FieldDefs().Add(QStringLiteral("Extra"), ftString, 5);
    other.CreateDataSet();
    other.AppendRecord({99, QStringLiteral("keep")});
    other.Edit();
    CopyRecordCDS(&rec, &other, false);
    EXPECT_EQ(other.State(), dsEdit);
    EXPECT_EQ(other.FieldByName(QStringLiteral("ID"))->AsInteger(), 2); // matched case-insensitively
    EXPECT_EQ(other.FieldByName(QStringLiteral("Extra"))->AsString(), QStringLiteral("keep")); // absent in source: kept
    other.Post();
}

TEST(CopyClientDataSet, CopiesFromTheCurrentRowWithAMaximum)
{
    TClientDataSet src, dst;
    defineList(src);
    fill(src, 5);
    int beforePosts = 0;
    dst.BeforePost = [&](TClientDataSet&) { ++beforePosts; };

    src.SetRecNo(3);
    CopyClientDataSet(&src, &dst, true);
    EXPECT_EQ(ids(dst), (QStringList{"3", "4", "5"}));
    EXPECT_EQ(beforePosts, 3);
    EXPECT_TRUE(src.Eof());
    dst.First();
    EXPECT_EQ(dst.RecNo(), 1);

    src.SetRecNo(4);
    CopyClientDataSet(&src, &dst, true, nullptr, 1);
    EXPECT_EQ(ids(dst), (QStringList{"4"}));
    EXPECT_EQ(src.RecNo(), 4); // stopped on the last copied row

    // Extra definitions are added; a source field missing in the target is ignored.
    TFieldDefs extra;
    extra.Add(QStringLiteral("Marca"), ftString, 1);
    src.First();
    CopyClientDataSet(&src, &dst, true, &extra);
    EXPECT_NE(dst.FindField(QStringLiteral("Marca")), nullptr);
    EXPECT_EQ(dst.RecordCount(), 5);

    TClientDataSet narrow;
    narrow.FieldDefs().Add(QStringLiteral("Id"), ftInteger);
    src.First();
    CopyClientDataSet(&src, &narrow, false);
    EXPECT_EQ(narrow.FieldCount(), 1);
    EXPECT_EQ(ids(narrow), (QStringList{"1", "2", "3", "4", "5"}));
}

TEST(UpdateRecordCDS, AppliesEachOperation)
{
    TClientDataSet list, rec;
    defineList(list);
    fill(list, 3);
    rec.FieldDefs().Add(QStringLiteral("Id"), ftInteger);
    rec.FieldDefs().Add(QStringLiteral("Nombre"), ftString, 20);
    rec.CreateDataSet();
    rec.AppendRecord({2, QStringLiteral("cambiado")});

    struct Case { TRecOperation op; QStringList ids; QStringList names; };
    const Case cases[] = {
        {rcAdd, {"1", "2", "3", "2"}, {"n1", "n2", "n3", "cambiado"}},
        // Without keys the current record (the third) is the one overwritten or deleted.
        {rcMod, {"1", "2", "2"}, {"n1", "n2", "cambiado"}},
        {rcAnl, {"1", "2", "2"}, {"n1", "n2", "cambiado"}},
        {rcDel, {"1", "2"}, {"n1", "n2"}},
        {rcBlq, {"1", "2", "3"}, {"n1", "n2", "n3"}},
        {rcCon, {"1", "2", "3"}, {"n1", "n2", "n3"}},
        {rcNone, {"1", "2", "3"}, {"n1", "n2", "n3"}},
        {rcCopy, {"1", "2", "3"}, {"n1", "n2", "n3"}},
    };
    for (const auto& c : cases) {
        list.EmptyDataSet();
        fill(list, 3);
        list.SetRecNo(3);
        UpdateRecordCDS(&rec, &list, c.op);
        QStringList names;
        list.First();
        while (!list.Eof()) {
            names << list.FieldByName(QStringLiteral("Nombre"))->AsString();
            list.Next();
        }
        EXPECT_EQ(ids(list), c.ids) << int(c.op);
        EXPECT_EQ(names, c.names) << int(c.op);
    }
}

// An editor whose save brought back no row leaves the list as it was; a deletion, which
// needs no row back, still takes the current one.
TEST(UpdateRecordCDS, ARecordWithoutARowChangesNothingButADeletion)
{
    TClientDataSet list, rec;
    defineList(list);
    rec.FieldDefs().Add(QStringLiteral("Id"), ftInteger);
    rec.FieldDefs().Add(QStringLiteral("Nombre"), ftString, 20);
    rec.CreateDataSet();
    TClientDataSet closed;
    closed.FieldDefs() = rec.FieldDefs();
    const struct {
        TRecOperation op;
        QStringList ids;
    } cases[] = {
        {rcAdd, {"1", "2", "3"}},
        {rcMod, {"1", "2", "3"}},
        {rcAnl, {"1", "2", "3"}},
        {rcDel, {"1", "2"}},
    };
    // With or without key fields: there is no key to find another row by.
    for (const QString& keys : {QString(), QStringLiteral("Id")})
    for (TClientDataSet* empty : {&rec, &closed, static_cast<TClientDataSet*>(nullptr)})
        for (const auto& c : cases) {
            list.EmptyDataSet();
            fill(list, 3);
            list.SetRecNo(3);
            UpdateRecordCDS(empty, &list, c.op, keys);
            EXPECT_EQ(ids(list), c.ids) << int(c.op) << " " << keys.toStdString();
            list.Last();
            if (c.op != rcDel)
                EXPECT_EQ(list.FieldByName(QStringLiteral("Nombre"))->AsString(), QStringLiteral("n3")) << int(c.op);
        }
}

TEST(UpdateRecordCDS, WithKeyFieldsFindsTheRecordWhenTheListMoved)
{
    TClientDataSet list, rec;
    defineList(list);
    fill(list, 3);
    rec.FieldDefs().Add(QStringLiteral("Id"), ftInteger);
    rec.FieldDefs().Add(QStringLiteral("Nombre"), ftString, 20);
    rec.CreateDataSet();
    rec.AppendRecord({2, QStringLiteral("cambiado")});

    list.SetRecNo(3);
    UpdateRecordCDS(&rec, &list, rcMod, QStringLiteral("Id"));
    EXPECT_EQ(list.RecNo(), 2);
    EXPECT_EQ(list.FieldByName(QStringLiteral("Nombre"))->AsString(), QStringLiteral("cambiado"));
    list.SetRecNo(3);
    EXPECT_EQ(list.FieldByName(QStringLiteral("Nombre"))->AsString(), QStringLiteral("n3"));

    UpdateRecordCDS(&rec, &list, rcDel, QStringLiteral("Id"));
    EXPECT_EQ(ids(list), (QStringList{"1", "3"}));
    UpdateRecordCDS(&rec, &list, rcDel, QStringLiteral("Id")); // already gone: nothing else is deleted
    EXPECT_EQ(ids(list), (QStringList{"1", "3"}));
}

TEST(mergeRowsByKey, CopiesReplyRowsOverTheRowsOfTheirKeyAndSkipsTheRest)
{
    TClientDataSet list, reply;
    list.FieldDefs().Add(QStringLiteral("Tipo"), ftString, 4);
    list.FieldDefs().Add(QStringLiteral("Numero"), ftLargeint);
    list.FieldDefs().Add(QStringLiteral("Estado"), ftString, 2);
    list.FieldDefs().Add(QStringLiteral("Nota"), ftString, 20);
    list.CreateDataSet();
    for (int i = 1; i <= 6; ++i)
        list.AppendRecord({i % 2 ? QStringLiteral("NC") : QStringLiteral("FV"), QVariant(4294967296LL + i),
                           QStringLiteral("AC"), QStringLiteral("n%1").arg(i)});
    // Sorted on the state the replies change: applied rows move while the others are applied.
    list.SetIndexFieldNames(QStringLiteral("Estado;Numero"));
    list.SetRecNo(4);
    int scrolls = 0;
    list.AfterScroll = [&](TClientDataSet&) { ++scrolls; };

    reply.FieldDefs().Add(QStringLiteral("Tipo"), ftString, 4);
    reply.FieldDefs().Add(QStringLiteral("Numero"), ftLargeint);
    reply.FieldDefs().Add(QStringLiteral("Estado"), ftString, 2);
    reply.CreateDataSet();
    reply.AppendRecord({QStringLiteral("NC"), QVariant(4294967297LL), QStringLiteral("CE")});
    reply.AppendRecord({QStringLiteral("FV"), QVariant(4294967297LL), QStringLiteral("CE")});   // no such key
    reply.AppendRecord({QStringLiteral("NC"), QVariant(4294967301LL), QStringLiteral("CE")});
    reply.AppendRecord({QStringLiteral("FV"), QVariant(4294967298LL), QStringLiteral("AN")});

    EXPECT_EQ(mergeRowsByKey(&reply, &list, QStringLiteral("Tipo; Numero")), 3);
    EXPECT_EQ(scrolls, 0);
    EXPECT_EQ(list.RecNo(), 4);
    QStringList states;
    list.SetIndexFieldNames(QString());
    for (list.First(); !list.Eof(); list.Next())
        states << list.FieldByName(QStringLiteral("Estado"))->AsString() + list.FieldByName(QStringLiteral("Nota"))->AsString();
    EXPECT_EQ(states, (QStringList{"CEn1", "ANn2", "ACn3", "ACn4", "CEn5", "ACn6"}));

    TClientDataSet noKey;
    noKey.FieldDefs().Add(QStringLiteral("Tipo"), ftString, 4);
    noKey.CreateDataSet();
    noKey.AppendRecord({QStringLiteral("NC")});
    EXPECT_THROW(mergeRowsByKey(&noKey, &list, QStringLiteral("Tipo;Numero")), ConversionError);
}

TEST(mergeRowsByKey, RowsLocatedByTheirFormerKeyTakeTheirNewKeyOnce)
{
    TClientDataSet list, reply;
    list.FieldDefs().Add(QStringLiteral("TipoDocId"), ftString, 4);
    list.FieldDefs().Add(QStringLiteral("Documento"), ftInteger);
    list.FieldDefs().Add(QStringLiteral("Nota"), ftString, 20);
    list.CreateDataSet();
    list.AppendRecord({QStringLiteral("FV"), 10, QStringLiteral("diez")});
    list.AppendRecord({QStringLiteral("FV"), 11, QStringLiteral("once")});
    list.AppendRecord({QStringLiteral("FE"), 900, QStringLiteral("otra")});
    reply.FieldDefs().Add(QStringLiteral("TipoDocId"), ftString, 4);
    reply.FieldDefs().Add(QStringLiteral("Documento"), ftInteger);
    reply.FieldDefs().Add(QStringLiteral("TipoDocAn"), ftString, 4);
    reply.FieldDefs().Add(QStringLiteral("DocumentoAn"), ftInteger);
    reply.CreateDataSet();
    // FV-10 becomes FE-901; a second row naming FV-10 finds nothing (the row moved on to
    // its new key), nor does one naming an invoice the list lacks.
    reply.AppendRecord({QStringLiteral("FE"), 901, QStringLiteral("FV"), 10});
    reply.AppendRecord({QStringLiteral("FE"), 902, QStringLiteral("FV"), 10});
    reply.AppendRecord({QStringLiteral("FE"), 903, QStringLiteral("FV"), 99});
    reply.AppendRecord({QStringLiteral("FE"), 904, QStringLiteral("FV"), 11});

    EXPECT_EQ(mergeRowsByKey(&reply, &list, QStringLiteral("TipoDocId;Documento"), QStringLiteral("TipoDocAn;DocumentoAn")), 2);
    QStringList rows;
    for (list.First(); !list.Eof(); list.Next())
        rows << list.FieldByName(QStringLiteral("TipoDocId"))->AsString() + QLatin1Char('-') +
                    list.FieldByName(QStringLiteral("Documento"))->AsString() + QLatin1Char(' ') +
                    list.FieldByName(QStringLiteral("Nota"))->AsString();
    EXPECT_EQ(rows, (QStringList{"FE-901 diez", "FE-904 once", "FE-900 otra"}));
    EXPECT_THROW(mergeRowsByKey(&reply, &list, QStringLiteral("TipoDocId;Documento"), QStringLiteral("TipoDocAn")), AppError);
}

TEST(upsertRowsByKey, ReplacesTheRowsOfTheirKeyAndAppendsTheNewOnesOnce)
{
    TClientDataSet list, reply;
    for (TClientDataSet* ds : {&list, &reply}) {
        ds->FieldDefs().Add(QStringLiteral("ProductoId"), ftInteger);
        ds->FieldDefs().Add(QStringLiteral("NombreProd"), ftString, 20);
    }
    list.FieldDefs().Add(QStringLiteral("Nota"), ftString, 20);
    // An empty list takes every row.
    list.CreateDataSet();
    reply.CreateDataSet();
    reply.AppendRecord({7, QStringLiteral("SIETE")});
    MergedRows r = upsertRowsByKey(&reply, &list, QStringLiteral("ProductoId"));
    EXPECT_EQ(r.replaced, 0);
    EXPECT_EQ(r.appended, 1);

    list.AppendRecord({9, QStringLiteral("NUEVE"), QStringLiteral("n9")});
    list.SetIndexFieldNames(QStringLiteral("NombreProd"));
    list.First();
    int scrolls = 0;
    list.AfterScroll = [&](TClientDataSet&) { ++scrolls; };
    reply.EmptyDataSet();
    reply.AppendRecord({9, QStringLiteral("ANTES NUEVE")});
    reply.AppendRecord({12, QStringLiteral("DOCE")});
    reply.AppendRecord({12, QStringLiteral("DOCE BIS")});   // the same new key: one row, the last values
    r = upsertRowsByKey(&reply, &list, QStringLiteral("ProductoId"));
    EXPECT_EQ(r.replaced, 2);
    EXPECT_EQ(r.appended, 1);
    EXPECT_EQ(scrolls, 0);
    QStringList rows;
    for (list.First(); !list.Eof(); list.Next())
        rows << list.FieldByName(QStringLiteral("ProductoId"))->AsString() + QLatin1Char(' ') +
                    list.FieldByName(QStringLiteral("NombreProd"))->AsString() + QLatin1Char(' ') +
                    list.FieldByName(QStringLiteral("Nota"))->AsString();
    EXPECT_EQ(rows, (QStringList{"9 ANTES NUEVE n9", "12 DOCE BIS ", "7 SIETE "}));
}
