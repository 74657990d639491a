// Saving and loading, data source signals and the grid model.
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/DataSource.h"

#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"

#include <QSignalSpy>
#include <algorithm>
#include <functional>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void defineAll(TClientDataSet& ds)
{
    ds.FieldDefs().Add(QStringLiteral("Id"), ftInteger, 0, true);
    ds.FieldDefs().Add(QStringLiteral("Nombre"), ftString, 12);
    ds.FieldDefs().Add(QStringLiteral("Nota"), ftMemo);
    ds.FieldDefs().Add(QStringLiteral("Valor"), ftCurrency);
    ds.FieldDefs().Add(QStringLiteral("Peso"), ftFloat);
    ds.FieldDefs().Add(QStringLiteral("Fecha"), ftDate);
    ds.FieldDefs().Add(QStringLiteral("Hora"), ftTime);
    ds.FieldDefs().Add(QStringLiteral("Momento"), ftDateTime);
    ds.FieldDefs().Add(QStringLiteral("Activo"), ftBoolean);
    ds.FieldDefs().Add(QStringLiteral("Grande"), ftLargeint);
    ds.FieldDefs().Add(QStringLiteral("Foto"), ftBlob);
    ds.CreateDataSet();
}

} // namespace

TEST(ClientDataSetFiles, SaveThenLoadKeepsTypesNullsSizesAndValues)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("DataForm_15_7.xml"));
    TClientDataSet src;
    defineAll(src);
    src.AppendRecord({1, QStringLiteral("Ñandú \"x\""), QStringLiteral("línea 1\nlínea 2"), QVariant(), 0.1,
                      naive::dateTime(2024, 3, 1), naive::timeOnly(QTime(8, 30)), naive::dateTime(1969, 7, 20, 20, 17, 40, 250),
                      true, QVariant(9007199254740993LL), QByteArray("\x00\x01\xff", 3)});
    src.AppendRecord({2}); // all else null
    src.Append();
    src.FieldByName(QStringLiteral("Id"))->SetAsInteger(3);
    src.FieldByName(QStringLiteral("Valor"))->SetAsCurrency(Currency::fromRaw(922337203685477LL)); // 92,233,720,368.5477
    src.Post();
    src.SaveToFile(file);

    TClientDataSet dst;
    dst.FieldDefs().Add(QStringLiteral("Otro"), ftInteger);
    dst.CreateDataSet();
    int opened = 0;
    dst.AfterOpen = [&](TClientDataSet&) { ++opened; };
    dst.LoadFromFile(file);
    EXPECT_EQ(opened, 1);
    ASSERT_EQ(dst.FieldCount(), src.FieldCount());
    for (int i = 0; i < src.FieldCount(); ++i) {
        EXPECT_EQ(dst.Fields(i)->FieldName(), src.Fields(i)->FieldName());
        EXPECT_EQ(dst.Fields(i)->DataType(), src.Fields(i)->DataType());
        EXPECT_EQ(dst.Fields(i)->Size(), src.Fields(i)->Size());
        EXPECT_EQ(dst.Fields(i)->Required(), src.Fields(i)->Required());
    }
    ASSERT_EQ(dst.RecordCount(), 3);
    src.First();
    dst.First();
    while (!src.Eof()) {
        for (int i = 0; i < src.FieldCount(); ++i) {
            EXPECT_EQ(dst.Fields(i)->IsNull(), src.Fields(i)->IsNull()) << src.RecNo() << " " << i;
            EXPECT_EQ(dst.Fields(i)->Value(), src.Fields(i)->Value()) << src.RecNo() << " " << i;
        }
        EXPECT_EQ(dst.FieldByName(QStringLiteral("Valor"))->AsCurrency(), src.FieldByName(QStringLiteral("Valor"))->AsCurrency());
        src.Next();
        dst.Next();
    }
    EXPECT_EQ(dst.RecNo(), 3);
}

TEST(ClientDataSetFiles, NumbersAreReadExactlyForTheirFields)
{
    TClientDataSet ds;
    ds.loadFromJson("{\"qcds\":1,\"table\":[[\"M\",7,0],[\"L\",25,0],[\"F\",6,0],[\"D\",11,0]],\"data\":["
                    "[98765432109876.54,12345678901234567,0." + QByteArray(400, '0') + "1,1700000000.123],"
                    "[-922337203685477.5808,-9223372036854775808,-0,-0.5]]}");
    ASSERT_EQ(ds.RecordCount(), 2);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("M"))->AsCurrency().raw(), INT64_C(987654321098765400));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("L"))->AsLargeInt(), INT64_C(12345678901234567));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("F"))->AsFloat(), 0.0);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("D"))->AsDateTime().time().msec(), 123);
    ds.Next();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("M"))->AsCurrency().raw(), INT64_MIN);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("L"))->AsLargeInt(), INT64_MIN);
    // Saved and read back: the same values.
    TClientDataSet back;
    back.loadFromJson(ds.saveToJson());
    back.Last();
    EXPECT_EQ(back.FieldByName(QStringLiteral("M"))->AsCurrency().raw(), INT64_MIN);
    EXPECT_EQ(back.FieldByName(QStringLiteral("D"))->AsDateTime(), ds.FieldByName(QStringLiteral("D"))->AsDateTime());
}

TEST(ClientDataSetFiles, BadFilesRaiseAndLeaveTheDatasetAlone)
{
    QTemporaryDir dir;
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("Id"), ftInteger);
    ds.CreateDataSet();
    ds.AppendRecord({5});
    EXPECT_THROW(ds.LoadFromFile(dir.filePath(QStringLiteral("no.xml"))), FileError);
    const QByteArray bad[] = {
        "<xml/>", R"({"qcds":2,"table":[["A",3,0]],"data":[]})", R"({"qcds":1,"table":[["A",99,0]],"data":[]})",
        R"({"qcds":1,"table":[["A",3,0]],"data":[["x"]]})", R"({"qcds":1,"table":[["A",3,0]],"data":[[1,2]]})",
        // Numbers that fit no field of the type, and nesting that would exhaust the stack.
        R"({"qcds":1,"table":[["A",3,0]],"data":[[2147483648]]})", R"({"qcds":1,"table":[["A",3,0]],"data":[[1.5]]})",
        R"({"qcds":1,"table":[["A",7,0]],"data":[[922337203685477.5808]]})",
        R"({"qcds":1,"table":[["A",6,0]],"data":[[1e400]]})", R"({"qcds":1,"table":[["A",11,0]],"data":[[1e300]]})",
        R"({"qcds":1,"table":[["A",3,0.5]],"data":[]})",
        R"({"qcds":1,"table":[["A",3,0]],"data":)" + QByteArray(100000, '[') + QByteArray(100000, ']') + "}",
    };
    for (const QByteArray& b : bad) {
        EXPECT_THROW(ds.loadFromJson(b), FileError) << b.left(80).constData();
        EXPECT_EQ(ds.RecordCount(), 1) << b.left(80).constData();
        EXPECT_EQ(ds.FieldByName(QStringLiteral("Id"))->AsInteger(), 5);
    }
}

TEST(TDataSource, SignalsFollowTheDatasetAndBatchesResetOnce)
{
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("Id"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("Nombre"), ftString, 10);
    ds.CreateDataSet();
    TDataSource src;
    src.SetDataSet(&ds);
    DataSetModel model(&src);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy fields(&src, &TDataSource::recordChanged);
    QSignalSpy states(&src, &TDataSource::stateChanged);

    ds.DisableControls();
    ds.DisableControls();
    for (int i = 1; i <= 3; ++i)
        ds.AppendRecord({i, QStringLiteral("n%1").arg(i)});
    ds.EnableControls();
    EXPECT_EQ(resets.count(), 0);
    ds.EnableControls();
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(states.count(), 0);

    ds.Edit();
    EXPECT_EQ(states.count(), 1);
    fields.clear();
    ds.FieldByName(QStringLiteral("Nombre"))->SetAsString(QStringLiteral("x"));
    ASSERT_GE(fields.count(), 1);
    EXPECT_EQ(fields.first().at(0).toString(), QStringLiteral("Nombre"));
    ds.Post();

    // The data source lets go of a dataset that is destroyed.
    auto* tmp = new TClientDataSet;
    tmp->FieldDefs().Add(QStringLiteral("A"), ftInteger);
    tmp->CreateDataSet();
    src.SetDataSet(tmp);
    delete tmp;
    EXPECT_EQ(src.DataSet(), nullptr);
    EXPECT_EQ(src.State(), dsInactive);
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(DataSetModel, ShowsRowsAndFollowsTheCursorBothWays)
{
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("Id"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("Valor"), ftCurrency);
    ds.CreateDataSet();
    ds.FieldByName(QStringLiteral("Valor"))->SetDisplayFormat(QStringLiteral("#,##0.00"));
    ds.FieldByName(QStringLiteral("Valor"))->SetDisplayLabel(QStringLiteral("Valor total"));
    for (int i = 1; i <= 4; ++i)
        ds.AppendRecord({i, i * 1000.5});
    ds.SetIndexFieldNames(QStringLiteral("Id"));
    DataSetModel model(&ds);
    QSignalSpy current(&model, &DataSetModel::currentRowChanged);

    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Valor total"));
    EXPECT_EQ(model.data(model.index(2, 1)).toString(), QStringLiteral("3,001.50"));
    EXPECT_DOUBLE_EQ(model.data(model.index(2, 1), Qt::EditRole).toDouble(), 3001.5);
    EXPECT_EQ(model.data(model.index(2, 1), Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(model.currentRow(), ds.RecNo() - 1);

    ds.SetRecNo(3);
    ASSERT_FALSE(current.isEmpty());
    EXPECT_EQ(current.last().at(0).toInt(), 2);
    EXPECT_EQ(model.currentRow(), 2);

    model.setCurrentRow(0);
    EXPECT_EQ(ds.RecNo(), 1);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Id"))->AsInteger(), 1);

    // Editing through the model posts and the index moves the row; the cursor follows it.
    EXPECT_TRUE(model.setData(model.index(0, 0), 10));
    EXPECT_EQ(ds.State(), dsBrowse);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Id"))->AsInteger(), 10);
    EXPECT_EQ(model.currentRow(), 3);
    EXPECT_EQ(model.data(model.index(3, 0)).toString(), QStringLiteral("10"));

    // A refused value is reported, not thrown, and leaves the row as it was.
    QSignalSpy errors(&model, &DataSetModel::editError);
    EXPECT_FALSE(model.setData(model.index(1, 0), QStringLiteral("abc")));
    EXPECT_EQ(errors.count(), 1);
    EXPECT_EQ(ds.State(), dsBrowse);
    EXPECT_EQ(model.data(model.index(1, 0)).toString(), QStringLiteral("3"));

    // The record being appended shows as an extra row at the end until it is posted.
    ds.Append();
    EXPECT_EQ(model.rowCount(), 5);
    EXPECT_EQ(model.currentRow(), 4);
    EXPECT_EQ(model.recNoForRow(4), 0);
    ds.FieldByName(QStringLiteral("Id"))->SetAsInteger(0);
    EXPECT_EQ(model.data(model.index(4, 0)).toString(), QStringLiteral("0"));
    ds.Post();
    EXPECT_EQ(model.rowCount(), 5);
    EXPECT_EQ(model.currentRow(), 0);
    EXPECT_EQ(model.rowForRecNo(1), 0);
}

TEST(DataSetModel, ARowComingOrGoingIsInsertedOrRemovedAlone)
{
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("Id"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("Nombre"), ftString, 10);
    ds.CreateDataSet();
    for (int i : {10, 20, 30, 40})
        ds.AppendRecord({i, QStringLiteral("n%1").arg(i)});
    ds.SetIndexFieldNames(QStringLiteral("Id"));
    ds.SetFilter(QStringLiteral("Id < 100"));
    ds.SetFiltered(true);
    DataSetModel model(&ds);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy current(&model, &DataSetModel::currentRowChanged);
    auto setId = [&](int id) { ds.FieldByName(QStringLiteral("Id"))->SetAsInteger(id); };

    const struct {
        const char* what;
        std::function<void()> step;
        QList<int> inserted, removed;   // the rows the model was told of, in order
    } steps[] = {
        {"append", [&] { ds.Append(); }, {4}, {}},
        {"post: moves to its place", [&] { setId(15); ds.Post(); }, {1}, {4}},
        {"append, post at the end", [&] { ds.Append(); setId(50); ds.Post(); }, {5}, {}},
        {"insert before the current", [&] { ds.SetRecNo(3); ds.Insert(); }, {2}, {}},
        {"cancel", [&] { ds.Cancel(); }, {}, {2}},
        {"edit: the key moves the row", [&] { ds.SetRecNo(1); ds.Edit(); setId(35); ds.Post(); }, {3}, {0}},
        {"edit: filtered out", [&] { ds.SetRecNo(1); ds.Edit(); setId(500); ds.Post(); }, {}, {0}},
        {"post filtered out", [&] { ds.Append(); setId(700); ds.Post(); }, {5}, {5}},
        {"delete", [&] { ds.SetRecNo(2); ds.Delete(); }, {}, {1}},
        {"edit in place", [&] { ds.Edit(); ds.FieldByName(QStringLiteral("Nombre"))->SetAsString("x"); ds.Post(); }, {}, {}},
    };
    for (const auto& st : steps) {
        SCOPED_TRACE(st.what);
        inserted.clear();
        removed.clear();
        current.clear();
        st.step();
        QList<int> in, out;
        for (const auto& args : inserted)
            in << args.at(1).toInt();
        for (const auto& args : removed)
            out << args.at(1).toInt();
        EXPECT_EQ(in, st.inserted);
        EXPECT_EQ(out, st.removed);
        // The model shows the dataset's rows, and the cursor's row, as a reset would.
        ASSERT_EQ(model.rowCount(), ds.displayRowCount());
        for (int r = 0; r < model.rowCount(); ++r)
            EXPECT_EQ(model.data(model.index(r, 0), Qt::EditRole), ds.cellValue(r, 0)) << r;
        EXPECT_EQ(model.currentRow(), ds.currentDisplayRow());
        if (!st.inserted.isEmpty() || !st.removed.isEmpty()) {
            ASSERT_FALSE(current.isEmpty());
            EXPECT_EQ(current.last().at(0).toInt(), ds.currentDisplayRow());
        }
    }
    EXPECT_EQ(resets.count(), 0);
    QList<int> ids;
    for (int r = 0; r < model.rowCount(); ++r)
        ids << model.data(model.index(r, 0), Qt::EditRole).toInt();
    EXPECT_EQ(ids, (QList<int>{20, 35, 40, 50}));
}

TEST(DataSetModel, ASortedSetOfManyRowsAndItsGridStayInStepThroughSingleChanges)
{
    // Thousands of rows (many chunks of the view), keys with ties (kept in arrival
    // order), a grid's model attached: each one-row change is told to the grid as the
    // rows that came or went, and the grid, the dataset and a plain model agree.
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("Id"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("Clave"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("Nombre"), ftString, 10);
    ds.CreateDataSet();
    ds.SetIndexFieldNames(QStringLiteral("Clave"));
    constexpr int Keys = 400;
    std::vector<int> natural;        // ids in arrival order
    std::vector<int> keyOf(120000);  // id -> key
    ds.DisableControls();
    for (int id = 0; id < 2500; ++id) {
        const int key = (id * 7919) % Keys;
        ds.AppendRecord({id, key});
        natural.push_back(id);
        keyOf[size_t(id)] = key;
    }
    ds.EnableControls();
    DataSetModel model(&ds);
    const auto idAt = [&](int r) { return model.data(model.index(r, 0), Qt::EditRole).toInt(); };
    // What the grid was told, row by row.
    QList<int> told;
    int resets = 0;
    const auto readAll = [&] {
        told.clear();
        for (int r = 0; r < model.rowCount(); ++r)
            told << idAt(r);
    };
    readAll();
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&](const QModelIndex&, int first, int last) {
        for (int r = first; r <= last; ++r)
            told.insert(r, idAt(r));
    });
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [&](const QModelIndex&, int first, int last) {
        told.remove(first, last - first + 1);
    });
    QObject::connect(&model, &QAbstractItemModel::dataChanged, [&](const QModelIndex& a, const QModelIndex& b) {
        for (int r = a.row(); r <= b.row(); ++r)
            told[r] = idAt(r);
    });
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] {
        ++resets;
        readAll();
    });
    const auto expected = [&] {
        std::vector<int> v = natural;
        std::stable_sort(v.begin(), v.end(), [&](int a, int b) { return keyOf[size_t(a)] < keyOf[size_t(b)]; });
        return v;
    };

    uint32_t seed = 99;
    const auto rnd = [&](int n) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 8) % uint32_t(n));
    };
    int nextId = 100000;
    int deletedAt = -1;
    const auto setKey = [&](int key) { ds.FieldByName(QStringLiteral("Clave"))->SetAsInteger(key); };
    const struct {
        const char* what;
        std::function<int()> step;   // returns the id the cursor must be on, -1 for the row after
    } kinds[] = {
        {"edit the key", [&] {
             ds.SetRecNo(1 + rnd(ds.RecordCount()));
             const int id = ds.Fields(0)->AsInteger();
             const int key = rnd(Keys + 20) - 10;   // past both ends too
             ds.Edit();
             setKey(key);
             ds.Post();
             keyOf[size_t(id)] = key;
             return id;
         }},
        {"edit another field", [&] {
             ds.SetRecNo(1 + rnd(ds.RecordCount()));
             ds.Edit();
             ds.FieldByName(QStringLiteral("Nombre"))->SetAsString(QStringLiteral("x"));
             ds.Post();
             return ds.Fields(0)->AsInteger();
         }},
        {"append", [&] {
             const int id = nextId++, key = rnd(Keys);
             ds.Append();
             ds.Fields(0)->SetAsInteger(id);
             setKey(key);
             ds.Post();
             natural.push_back(id);
             keyOf[size_t(id)] = key;
             return id;
         }},
        {"insert before the current record", [&] {
             ds.SetRecNo(1 + rnd(ds.RecordCount()));
             const int before = ds.Fields(0)->AsInteger();
             const int id = nextId++, key = rnd(Keys);
             ds.Insert();
             ds.Fields(0)->SetAsInteger(id);
             setKey(key);
             ds.Post();
             natural.insert(std::find(natural.begin(), natural.end(), before), id);
             keyOf[size_t(id)] = key;
             return id;
         }},
        {"delete", [&] {
             ds.SetRecNo(1 + rnd(ds.RecordCount()));
             const int id = ds.Fields(0)->AsInteger();
             deletedAt = ds.RecNo() - 1;
             ds.Delete();
             natural.erase(std::find(natural.begin(), natural.end(), id));
             return -1;
         }},
    };
    for (int step = 0; step < 250; ++step) {
        const auto& k = kinds[size_t(rnd(int(std::size(kinds))))];
        SCOPED_TRACE(testing::Message() << "step " << step << ": " << k.what);
        const int cursorId = k.step();
        const std::vector<int> want = expected();
        ASSERT_EQ(ds.RecordCount(), int(want.size()));
        ASSERT_EQ(model.rowCount(), int(want.size()));
        ASSERT_EQ(told.size(), qsizetype(want.size()));
        for (size_t r = 0; r < want.size(); ++r)
            ASSERT_EQ(told[qsizetype(r)], want[r]) << "told at " << r;
        for (size_t r = step % 25 ? want.size() : 0; r < want.size(); ++r)   // and read afresh now and then
            ASSERT_EQ(idAt(int(r)), want[r]) << "shown at " << r;
        const int at = ds.RecNo() - 1;
        ASSERT_GE(at, 0);
        EXPECT_EQ(ds.Fields(0)->AsInteger(), want[size_t(at)]);
        if (cursorId >= 0)
            EXPECT_EQ(ds.Fields(0)->AsInteger(), cursorId);
        else   // the row after the deleted one, or the new last
            EXPECT_EQ(at, std::min(deletedAt, int(want.size()) - 1));
        EXPECT_EQ(model.currentRow(), at);
    }
    EXPECT_EQ(resets, 0);
}
