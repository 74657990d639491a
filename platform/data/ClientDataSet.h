#pragma once
// The client's in-memory table: every server result lands in one and every form
// binds its editors and grids to one. Rows are stored compactly per column and
// never move; indexes, filters and ranges only change the order in which the
// cursor visits them.
#include "platform/rtl/Currency.h"

#include <QByteArray>
#include <QDateTime>
#include <QFlags>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Field types with the ordinals the wire sends.
enum TFieldType {
    ftUnknown = 0,
    ftString = 1,
    ftSmallint = 2,
    ftInteger = 3,
    ftWord = 4,
    ftBoolean = 5,
    ftFloat = 6,
    ftCurrency = 7,
    ftBCD = 8,
    ftDate = 9,
    ftTime = 10,
    ftDateTime = 11,
    ftBytes = 12,
    ftVarBytes = 13,
    ftAutoInc = 14,
    ftBlob = 15,
    ftMemo = 16,
    ftGraphic = 17,
    ftFixedChar = 23,
    ftWideString = 24,
    ftLargeint = 25,
    ftVariant = 32,
    ftTimeStamp = 36,
    ftFMTBcd = 37,
    ftWideMemo = 39,
    ftLongWord = 42,
    ftShortint = 43,
    ftByte = 44,
};

// True when the ordinal is one of the types above.
bool IsKnownFieldType(int ordinal);

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

enum TLocateOption { loCaseInsensitive = 0x1, loPartialKey = 0x2 };
Q_DECLARE_FLAGS(TLocateOptions, TLocateOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TLocateOptions)

enum TIndexOption { ixPrimary = 0x1, ixUnique = 0x2, ixDescending = 0x4, ixCaseInsensitive = 0x8 };
Q_DECLARE_FLAGS(TIndexOptions, TIndexOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TIndexOptions)

class TClientDataSet;

// One column definition; fields are created from these by CreateDataSet.
class TFieldDef {
public:
    TFieldDef() = default;
    TFieldDef(QString name, TFieldType type, int size = 0, bool required = false)
        : m_name(std::move(name)), m_type(type), m_size(size), m_required(required) {}

    const QString& Name() const { return m_name; }
    TFieldType DataType() const { return m_type; }
    // Character length of string fields; 0 means unlimited.
    int Size() const { return m_size; }
    bool Required() const { return m_required; }
    bool ReadOnly() const { return m_readOnly; }
    void SetName(const QString& v) { m_name = v; }
    void SetDataType(TFieldType v) { m_type = v; }
    void SetSize(int v) { m_size = v; }
    void SetRequired(bool v) { m_required = v; }
    void SetReadOnly(bool v) { m_readOnly = v; }

private:
    QString m_name;
    TFieldType m_type = ftUnknown;
    int m_size = 0;
    bool m_required = false;
    bool m_readOnly = false;
};

class TFieldDefs {
public:
    // Adds a definition; a duplicate name (case-insensitive) raises ConversionError.
    TFieldDef& Add(const QString& name, TFieldType type, int size = 0, bool required = false);
    void Clear();
    int Count() const { return int(m_defs.size()); }
    // A definition open to change (its name too): the name index is rebuilt when next asked.
    TFieldDef& Items(int i) { m_byNameStale = true; return m_defs.at(size_t(i)); }
    const TFieldDef& Items(int i) const { return m_defs.at(size_t(i)); }
    TFieldDef& operator[](int i) { return Items(i); }
    const TFieldDef& operator[](int i) const { return Items(i); }
    // Case-insensitive, through a hash of the names (a reply may bring tens of
    // thousands of columns); -1 when missing.
    int IndexOf(const QString& name) const;
    TFieldDef* Find(const QString& name);
    void Assign(const TFieldDefs& other);

private:
    std::vector<TFieldDef> m_defs;
    mutable QHash<QString, int> m_byName;   // case-folded name -> index
    mutable bool m_byNameStale = false;
};

// A column of an open dataset, reading and writing the current record.
class TField {
public:
    TField(const TField&) = delete;
    TField& operator=(const TField&) = delete;

    const QString& FieldName() const { return m_name; }
    TFieldType DataType() const { return m_type; }
    int Size() const { return m_size; }
    // Position among the dataset's fields, from 0.
    int Index() const { return m_index; }
    TClientDataSet* DataSet() const { return m_dataSet; }

    bool Required() const { return m_required; }
    bool ReadOnly() const { return m_readOnly; }
    bool Visible() const { return m_visible; }
    // The field name unless set.
    QString DisplayLabel() const { return m_displayLabel.isEmpty() ? m_name : m_displayLabel; }
    const QString& DisplayFormat() const { return m_displayFormat; }
    Qt::Alignment Alignment() const { return m_alignment; }
    void SetRequired(bool v) { m_required = v; }
    void SetReadOnly(bool v) { m_readOnly = v; }
    void SetVisible(bool v) { m_visible = v; }
    void SetDisplayLabel(const QString& v) { m_displayLabel = v; }
    void SetDisplayFormat(const QString& v) { m_displayFormat = v; }
    void SetAlignment(Qt::Alignment v) { m_alignment = v; }

    bool IsNull() const;
    QString AsString() const;
    int AsInteger() const;
    int64_t AsLargeInt() const;
    double AsFloat() const;
    Currency AsCurrency() const;
    // A naive date-time; invalid when the field is null.
    QDateTime AsDateTime() const;
    bool AsBoolean() const;
    QByteArray AsBytes() const;
    // Typed value; an invalid QVariant when null.
    QVariant Value() const;
    // The value as a grid shows it, through DisplayFormat when one is set.
    QString DisplayText() const;

    // Setters raise "Dataset not in edit or insert mode" outside Edit/Insert and
    // ConversionError when the value does not convert to the field's type.
    void SetAsString(const QString& v);
    void SetAsInteger(int v);
    void SetAsLargeInt(int64_t v);
    void SetAsFloat(double v);
    void SetAsCurrency(Currency v);
    void SetAsDateTime(const QDateTime& v);
    void SetAsBoolean(bool v);
    void SetAsBytes(const QByteArray& v);
    // An invalid or null QVariant clears the field.
    void SetValue(const QVariant& v);
    void Clear();

    // The internal storage family of the type (shared with the engine).
    enum class Kind : uint8_t { Int32, Int64, Float, Money, DateTime, Bool, Text, Bytes, Variant };
    Kind kind() const { return m_kind; }

private:
    friend class TClientDataSet;
    TField(TClientDataSet* ds, const TFieldDef& def, int index);

    TClientDataSet* m_dataSet;
    QString m_name;
    TFieldType m_type;
    Kind m_kind;
    int m_size;
    int m_index;
    bool m_required;
    bool m_readOnly;
    bool m_visible = true;
    QString m_displayLabel;
    QString m_displayFormat;
    Qt::Alignment m_alignment;
};

// Receives the dataset's changes; TDataSource is the usual one.
class DataSetObserver {
public:
    virtual ~DataSetObserver() = default;
    // Rows, their order, the field list or the active state changed.
    virtual void dataSetChanged() = 0;
    // One shown row changed its values in place (same position, same count).
    virtual void rowChanged(int displayRow) = 0;
    // One row is shown at displayRow now; the rows from there on moved down one. A row
    // that moves (a posted record taking its place in the index) is removed, then inserted.
    virtual void rowInserted(int displayRow) { (void)displayRow; dataSetChanged(); }
    // The row shown at displayRow is gone; the rows after it moved up one.
    virtual void rowRemoved(int displayRow) { (void)displayRow; dataSetChanged(); }
    // A field of the current record changed; nullptr means the whole record.
    virtual void recordChanged(TField* field) = 0;
    virtual void stateChanged() = 0;
    virtual void scrolled() = 0;
    // The dataset is being destroyed; forget it.
    virtual void dataSetDestroyed() = 0;
};

// A record's place, kept across moves, sorts, filters and other records' changes:
// GotoBookmark returns to that record while it exists. Deleting the record, or emptying,
// closing or reloading the dataset, leaves the bookmark pointing nowhere.
struct TBookmark {
    uint32_t row = 0;
    uint64_t generation = 0;   // 0: no record
    bool isNull() const { return generation == 0; }
};

class TClientDataSet : public QObject {
    Q_OBJECT
public:
    explicit TClientDataSet(QObject* parent = nullptr);
    TClientDataSet(const QString& name, QObject* parent = nullptr);
    ~TClientDataSet() override;

    QString Name() const { return objectName(); }

    // ---- structure and life cycle
    TFieldDefs& FieldDefs() { return m_fieldDefs; }
    const TFieldDefs& FieldDefs() const { return m_fieldDefs; }
    // Builds the fields from FieldDefs and opens an empty table. Fields whose name
    // and type did not change keep their object and display attributes.
    void CreateDataSet();
    // Opens with the existing definitions (as CreateDataSet); raises when there are none.
    void Open();
    // Cancels pending changes and discards all rows.
    void Close();
    bool Active() const { return m_state != dsInactive; }
    void SetActive(bool v) { v ? Open() : Close(); }
    void EmptyDataSet();
    // Accepted for compatibility: no change log is kept.
    void SetLogChanges(bool) {}
    bool LogChanges() const { return false; }

    int FieldCount() const { return int(m_fields.size()); }
    TField* Fields(int i) const { return m_fields.at(size_t(i)).get(); }
    // Case-insensitive; raises ConversionError "No se encontró el campo 'X'".
    TField* FieldByName(const QString& name) const;
    TField* FindField(const QString& name) const;

    // ---- editing
    TDataSetState State() const { return m_state; }
    void Append();
    void Insert();
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    // Append, assign the values to the fields in order, Post.
    void AppendRecord(const QVariantList& values);
    // A field was assigned since Edit/Append/Insert.
    bool Modified() const { return m_modified; }

    // ---- navigation
    void First();
    void Last();
    void Next();
    void Prior();
    int MoveBy(int distance);
    bool Eof() const { return m_eof; }
    bool Bof() const { return m_bof; }
    // 1-based position among the visible records; 0 when there is none.
    int RecNo() const;
    void SetRecNo(int recNo);
    // Visible records (after filter and range).
    int RecordCount() const;
    bool IsEmpty() const;

    // ---- bookmarks
    // The current record's bookmark; a null one when there is no current stored record
    // (an empty or closed dataset, a record being inserted).
    TBookmark GetBookmark() const;
    // Whether the record still exists (it may be hidden by a filter or range).
    bool BookmarkValid(const TBookmark& bookmark) const;
    // Moves to the record (posting a pending edit first, as any move does); false, and no
    // move, when it no longer exists or is not visible.
    bool GotoBookmark(const TBookmark& bookmark);

    // ---- order
    QString IndexFieldNames() const { return m_indexFieldNames; }
    // "A;B; C": ascending by typed comparison; empty = insertion order.
    void SetIndexFieldNames(const QString& names);
    void AddIndex(const QString& name, const QString& fields, TIndexOptions options = {},
                  const QString& descFields = {}, const QString& caseInsFields = {});
    void DeleteIndex(const QString& name);
    QString IndexName() const { return m_indexName; }
    void SetIndexName(const QString& name);

    // ---- search
    // Keys by field list "A;B"; moves the cursor and fires AfterScroll when found.
    bool Locate(const QString& keyFields, const QVariantList& keyValues, TLocateOptions options = {});
    bool Locate(const QString& keyFields, const QVariant& keyValue, TLocateOptions options = {});
    // Value(s) of resultFields in the first matching record, without moving; null QVariant if none.
    QVariant Lookup(const QString& keyFields, const QVariantList& keyValues, const QString& resultFields);
    QVariant Lookup(const QString& keyFields, const QVariant& keyValue, const QString& resultFields);
    // The amount resultField holds in the first matching record, exactly; nothing when
    // no record matches or the value is null.
    std::optional<Currency> LookupCurrency(const QString& keyFields, const QVariant& keyValue,
                                           const QString& resultField);

    // ---- filter and range
    QString Filter() const { return m_filterText; }
    // Comparisons "Field op literal" (= <> < > <= >=), IS [NOT] NULL, IN (...),
    // AND, OR, NOT, parentheses. Raises ConversionError on a malformed text.
    void SetFilter(const QString& text);
    bool Filtered() const { return m_filtered; }
    void SetFiltered(bool v);
    // Limits the visible records to keys between start and end (inclusive) on the
    // active index; fewer values than index fields compare a prefix.
    void SetRange(const QVariantList& startValues, const QVariantList& endValues);
    void CancelRange();

    // ---- controls
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return m_disableCount > 0; }
    void addObserver(DataSetObserver* o);
    void removeObserver(DataSetObserver* o);

    // ---- files
    // The table as JSON: {"qcds":1,"table":[[name,type,size,required],...],"data":[[...],...]}.
    QByteArray saveToJson() const;
    void loadFromJson(const QByteArray& json);
    void SaveToFile(const QString& fileName) const;
    void LoadFromFile(const QString& fileName);

    // ---- rows as controls show them, without moving the cursor: the visible records
    // plus the record being inserted at its place.
    int displayRowCount() const;
    // Shown row of the current record; -1 when there is none.
    int currentDisplayRow() const;
    QVariant cellValue(int displayRow, int field) const;
    // A cell as an amount, as AsCurrency reads a field: a money field's exactly (the
    // variant above holds a double); 0 when null.
    Currency cellCurrency(int displayRow, int field) const;
    QString cellDisplayText(int displayRow, int field) const;
    bool cellIsNull(int displayRow, int field) const;
    // RecNo of a shown row (0 for the record being inserted) and back.
    int recNoForDisplayRow(int displayRow) const;
    int displayRowForRecNo(int recNo) const;

    // ---- events (settable and clearable at any time)
    using Event = std::function<void(TClientDataSet&)>;
    Event BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    Event BeforeInsert, AfterInsert, OnNewRecord;
    Event BeforeEdit, AfterEdit;
    Event BeforePost, AfterPost;
    Event BeforeCancel, AfterCancel;
    Event BeforeDelete, AfterDelete;
    Event BeforeScroll, AfterScroll;

    // Engine internals, shared by the library's own units.
    struct Impl;
    Impl& impl() const { return *m_impl; }

private:
    friend struct Impl;

    std::unique_ptr<Impl> m_impl;
    TFieldDefs m_fieldDefs;
    std::vector<std::unique_ptr<TField>> m_fields;
    TDataSetState m_state = dsInactive;
    bool m_eof = true;
    bool m_bof = true;
    bool m_modified = false;
    bool m_filtered = false;
    int m_disableCount = 0;
    QString m_indexFieldNames;
    QString m_indexName;
    QString m_filterText;
};
