#pragma once
// Engine internals shared by the dataset's own units: column storage, the edit
// buffer, the visiting order and the filter tree. Not for use outside platform/data.
#include "platform/data/ClientDataSet.h"
#include "platform/data/RowList.h"

#include <QHash>
#include <QStringView>

#include <cstring>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace qdata {

// Column storage. Blocks of 256 KB or more are mapped apart: from a megabyte on
// in whole huge pages where the kernel gives them without stopping to make room (in
// plain pages, made as they are first written, elsewhere), below that with their
// pages made at once; freed ones are kept for the next load up to a bound.
constexpr size_t kBigBlockBytes = size_t(256) << 10;
void* takeBigBlock(size_t bytes);
void giveBigBlock(void* p, size_t bytes);
// Whether huge pages are asked for, by the kernel's setting for hinted memory (the text
// of /sys/kernel/mm/transparent_hugepage/defrag, its choice in brackets): only where a
// hinted first touch takes a huge page that is free and never compacts memory for one
// on the spot, which stalls a fresh load on a long-running machine for many
// milliseconds a page.
bool hugePageHintWithoutStall(std::string_view defragSetting);

// Uninitialised: growth leaves new elements as they are (text is written over
// them at once, so zero-filling them first would only cost time).
template <class T, bool Uninitialised = false> struct ColumnAllocator {
    using value_type = T;
    template <class U> struct rebind {
        using other = ColumnAllocator<U, Uninitialised>;
    };
    ColumnAllocator() = default;
    template <class U> ColumnAllocator(const ColumnAllocator<U, Uninitialised>&) noexcept {}
    T* allocate(size_t n)
    {
        const size_t bytes = n * sizeof(T);
        return static_cast<T*>(bytes >= kBigBlockBytes ? takeBigBlock(bytes) : ::operator new(bytes));
    }
    void deallocate(T* p, size_t n) noexcept
    {
        const size_t bytes = n * sizeof(T);
        if (bytes >= kBigBlockBytes)
            giveBigBlock(p, bytes);
        else
            ::operator delete(p);
    }
    template <class U> void construct(U* p) noexcept(Uninitialised)
    {
        if constexpr (Uninitialised)
            ::new (static_cast<void*>(p)) U;
        else
            ::new (static_cast<void*>(p)) U();
    }
    template <class U, class... A> void construct(U* p, A&&... a) { ::new (static_cast<void*>(p)) U(std::forward<A>(a)...); }
    friend bool operator==(const ColumnAllocator&, const ColumnAllocator&) { return true; }
};
template <class T> using ColumnStore = std::vector<T, ColumnAllocator<T>>;
using TextArena = std::vector<char16_t, ColumnAllocator<char16_t, true>>;

// Rows by position (insertion order, visiting order): chunked, O(log n) anywhere.
using RowList = BasicRowList<ColumnAllocator<uint32_t>>;

using Kind = TField::Kind;
Kind kindOf(TFieldType t);
bool isNumericKind(Kind k);

// A value held outside the table: the edit buffer, keys, filter literals.
struct Cell {
    bool null = true;
    int64_t i = 0; // Int32, Int64, Money (raw), DateTime (ms since epoch), Bool
    double f = 0;  // Float
    QString s;     // Text
    QByteArray b;  // Bytes
    QVariant v;    // Variant
    void reset()
    {
        null = true;
        i = 0;
        f = 0;
        if (!s.isNull())
            s = QString();
        if (!b.isNull())
            b = QByteArray();
        if (v.isValid())
            v = QVariant();
    }
};

// One field's values for every physical row, typed and compact.
struct Column {
    Kind kind = Kind::Variant;
    ColumnStore<int32_t> i32;
    ColumnStore<int64_t> i64;
    ColumnStore<double> f64;
    ColumnStore<uint8_t> b8;
    // Text lives in one arena per column; replaced texts leave garbage until compacted.
    ColumnStore<uint32_t> off;
    ColumnStore<uint32_t> len;
    TextArena chars;
    size_t garbage = 0;
    std::vector<QByteArray> bytes;
    std::vector<QVariant> vars;
    std::vector<uint64_t> nulls;

    bool isNull(uint32_t r) const { return (nulls[r >> 6] >> (r & 63)) & 1u; }
    void setNull(uint32_t r, bool n)
    {
        if (n)
            nulls[r >> 6] |= (uint64_t(1) << (r & 63));
        else
            nulls[r >> 6] &= ~(uint64_t(1) << (r & 63));
    }
    QStringView text(uint32_t r) const { return QStringView(chars.data() + off[r], qsizetype(len[r])); }
    int64_t integer(uint32_t r) const
    {
        switch (kind) {
        case Kind::Int32: return i32[r];
        case Kind::Bool: return b8[r];
        default: return i64[r];
        }
    }
    void appendRow(const Cell& c);
    void writeRow(uint32_t r, const Cell& c);
    void readRow(uint32_t r, Cell& c) const;
    void clear();
    void reserve(size_t n);
    void compactText(const RowList& liveRows);
    size_t memoryBytes() const;
};

// Where a value is read from: a stored row, or a loose cell.
struct Src {
    const Column* col = nullptr;
    uint32_t row = 0;
    const Cell* cell = nullptr;

    bool isNull() const { return cell ? cell->null : col->isNull(row); }
    int64_t integer() const { return cell ? cell->i : col->integer(row); }
    double real() const { return cell ? cell->f : col->f64[row]; }
    QStringView text() const { return cell ? QStringView(cell->s) : col->text(row); }
    QByteArray bytes() const { return cell ? cell->b : col->bytes[row]; }
    QVariant var() const { return cell ? cell->v : col->vars[row]; }
};

// Typed comparison of two values of one kind; nulls sort first.
int compareValues(Kind k, const Src& a, const Src& b, bool caseInsensitive);
// Collation used for ordering text ("es", case-sensitive or not).
int compareText(QStringView a, QStringView b, bool caseInsensitive);

// Conversions between the outside and a cell of a field's kind (ConversionError on failure).
void cellFromVariant(const TField& f, const QVariant& v, Cell& out);
void cellFromString(const TField& f, const QString& s, Cell& out);
QVariant variantFromSrc(const TField& f, const Src& s);
QString stringFromSrc(const TField& f, const Src& s);
QString displayFromSrc(const TField& f, const Src& s);
// String fields keep at most Size characters (0 = unlimited).
void truncateToSize(const TField& f, QString& s);

struct FilterNode;
void destroyFilter(FilterNode* node);
struct FilterDeleter {
    void operator()(FilterNode* n) const { destroyFilter(n); }
};
using FilterPtr = std::unique_ptr<FilterNode, FilterDeleter>;
// Parses filter text; raises ConversionError on a malformed text.
FilterPtr parseFilter(const QString& text);
// Resolves field names and converts literals to the fields' types.
void bindFilter(FilterNode& node, const TClientDataSet& ds);
bool evalFilter(const FilterNode& node, const std::vector<Column>& cols, uint32_t row);
// The same judgement for `count` rows at once (faster for a whole table): out[i] is 1 when
// rows[i] passes.
void evalFilterRows(const FilterNode& node, const std::vector<Column>& cols, const uint32_t* rows, size_t count,
                    uint8_t* out);

} // namespace qdata

struct TClientDataSet::Impl {
    explicit Impl(TClientDataSet* owner) : q(owner) {}

    TClientDataSet* q;
    std::vector<qdata::Column> cols;
    uint32_t rows = 0; // physical rows, deleted ones included
    uint64_t generation = 1; // counts the row sets: a bookmark of an earlier one points nowhere
    qdata::RowList natural; // live rows in insertion order (ascending rank)
    // Insertion order of each physical row as a number with gaps, so a row
    // inserted between two others gets one without renumbering the rest.
    qdata::ColumnStore<uint64_t> rank;
    uint64_t lastRank = 0;
    static constexpr uint64_t RankGap = uint64_t(1) << 24;
    qdata::RowList view; // visible rows in visiting order
    // Posted rows whose place in an index is not settled yet wait at the end of
    // the view from pendingFrom on; the first look at positions sorts them in.
    bool orderPending = false;
    size_t pendingFrom = 0;
    int pos = -1;

    // Edit buffer of the record being edited or inserted.
    std::vector<qdata::Cell> buf;
    uint32_t editRow = 0;
    int insPos = 0;
    int64_t insertBefore = -1; // physical row the inserted record goes before; -1 = at the end

    struct KeyPart {
        int field;
        bool desc;
        bool caseIns;
    };
    std::vector<KeyPart> keys;
    struct IndexDef {
        QString name, fields, descFields, caseInsFields;
        TIndexOptions options;
    };
    std::vector<IndexDef> indexes;

    qdata::FilterPtr filter;
    bool rangeActive = false;
    QVariantList rangeStartRaw, rangeEndRaw;
    std::vector<qdata::Cell> rangeStart, rangeEnd;

    std::vector<DataSetObserver*> observers;
    bool pending = false;
    mutable QHash<QString, int> nameCache;   // names as asked -> field
    QHash<QString, int> foldedNames;         // case-folded field names -> field

    // ---- reading
    bool editing() const { return q->m_state == dsEdit || q->m_state == dsInsert; }
    qdata::Src current(int field) const;
    qdata::Src at(uint32_t physRow, int field) const { return {&cols[size_t(field)], physRow, nullptr}; }
    int resolveField(const QString& name) const; // -1 when missing
    std::vector<int> fieldList(const QString& names) const; // raises when a name is missing

    // ---- order and visibility
    void rebuildFields();
    void resolveIndex();
    void bindRange();
    void rebuildView();
    bool visible(uint32_t row) const;
    bool inRange(uint32_t row) const;   // visible() without the filter
    bool keyLess(uint32_t a, uint32_t b) const;
    int compareKeys(uint32_t a, uint32_t b) const;
    int compareRangeKey(uint32_t row, const std::vector<qdata::Cell>& bound) const;
    void appendRank(uint32_t row);
    // Puts row into natural order just before the live row `before`.
    void insertRankBefore(uint32_t row, uint32_t before);
    // Makes room in the ranks before natural position `at`.
    void spreadRanks(size_t at);
    size_t naturalIndex(uint32_t row) const;
    // Whether the physical row is a live (not deleted) record.
    bool live(uint32_t row) const;
    void placeInView(uint32_t row, int hintPos);
    // Sorts rows a batch left at the end of the view, keeping the cursor on its record.
    void ensureOrder();
    // Position of a physical row in the (settled) view, -1 when it is not shown.
    int viewIndex(uint32_t row) const;
    void resetData();

    // ---- editing
    void checkActive() const;
    void checkBrowseMode();
    void beginInsert(bool append);
    void storeBuffer();
    void checkWritable(const TField& f) const;
    qdata::Cell& cellForWrite(TField& f);
    void assigned(TField& f);

    // ---- navigation
    void scrollTo(int newPos, bool fireEvents = true);
    bool matches(uint32_t row, const std::vector<int>& fields, const std::vector<qdata::Cell>& keys,
                 TLocateOptions options) const;
    int findRecord(const QString& keyFields, const QVariantList& values, TLocateOptions options);
    // Binary search on the active index when the key fields lead it; -2 when the
    // index cannot answer (the caller scans), -1 when no row matches.
    int findByIndex(const std::vector<int>& fields, const std::vector<qdata::Cell>& keyCells, TLocateOptions options);

    // ---- bulk load: the rows of staged columns become the dataset's rows
    // (fields rebuilt from defs when given), one change notice at the end.
    void adoptRows(std::vector<qdata::Column>&& staged, uint32_t count, const TFieldDefs* defs);

    // ---- notifications
    void notifyReset();
    void notifyRow(int displayRow);
    void notifyInserted(int displayRow);
    void notifyRemoved(int displayRow);
    void notifyRecord(TField* f);
    void notifyState();
    void notifyScroll();
    void fire(const TClientDataSet::Event& e) { if (e) e(*q); }

    // ---- files
    void loadJson(const QByteArray& json, const QString& source);

    // ---- shown rows
    int displayCount() const;
    // Physical row of a shown row; -1 for the record being inserted.
    int64_t displayToPhysical(int displayRow) const;
};
