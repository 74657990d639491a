#pragma once
// Fills a dataset with many rows at once, straight into its column storage: no
// edit buffer and no per-row notices. Rows are built apart and reach the dataset
// only at commit(), so a load that fails half-way either keeps the rows before
// (commit) or leaves the dataset exactly as it was (no commit).
#include "platform/data/ClientDataSet.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class DataSetLoader {
public:
    // The rows get the fields of defs. With recreate the dataset is rebuilt with
    // them at commit (fields whose name and type stay keep their objects);
    // otherwise defs must be the dataset's own and its fields stay.
    DataSetLoader(TClientDataSet& target, const TFieldDefs& defs, bool recreate);
    ~DataSetLoader();
    DataSetLoader(const DataSetLoader&) = delete;
    DataSetLoader& operator=(const DataSetLoader&) = delete;

    int fieldCount() const;
    const TFieldDef& field(int f) const;
    TField::Kind kind(int f) const;

    // Room for this many rows in all, and this many characters of text per row
    // (an estimate: storage grows past it when needed).
    void reserve(size_t rows, double textCharsPerRow);
    size_t rowCount() const { return m_rows; }
    // Characters of text stored so far in all columns.
    size_t textChars() const;

    // A new row with every field null; the setters fill the row begun last, each
    // with the setter of its field's kind (setInt32 for Int32 fields, setInt64 for
    // Int64, and so on).
    void beginRow();
    void setInt32(int f, int32_t v) { set<int32_t>(f, v); }
    void setInt64(int f, int64_t v) { set<int64_t>(f, v); }
    void setFloat(int f, double v) { set<double>(f, v); }
    void setMoneyRaw(int f, int64_t raw) { set<int64_t>(f, raw); }
    void setDateTimeMs(int f, int64_t msSinceEpoch) { set<int64_t>(f, msSinceEpoch); }
    void setBool(int f, bool v) { set<uint8_t>(f, v ? 1 : 0); }
    // Text is written in place: textBuffer gives room for maxChars characters,
    // endText stores the chars actually written (cut to the field's size). A second
    // text for the field in the same row replaces the first.
    char16_t* textBuffer(int f, size_t maxChars)
    {
        TextTail& t = m_text[size_t(f)];
        if (t.rowOff + maxChars > t.size)
            growText(f, t.rowOff + maxChars);
        return t.base + t.rowOff;
    }
    void endText(int f, size_t chars)
    {
        TextTail& t = m_text[size_t(f)];
        if (t.limit > 0 && chars > t.limit)
            chars = t.limit;
        if (t.rowOff + chars > UINT32_MAX)
            textTooLong(f);
        *t.len = uint32_t(chars);
        t.end = t.rowOff + chars;
        *m_nullWord[size_t(f)] &= ~m_nullBit;
    }
    // Characters the field's text storage holds after the row's start before it
    // must grow (a text that fits costs no growth).
    size_t textRoom(int f) const { return m_text[size_t(f)].size - m_text[size_t(f)].rowOff; }
    // Takes back the row begun last (a value in it was refused).
    void dropRow();
    // Raises "El campo 'X' debe tener un valor" when a required field is null, as a
    // posted record does.
    void checkRequired() const
    {
        if (m_anyRequired)
            checkRequiredFields();
    }

    // Hands the rows over: one change notice, the cursor on the first row (its
    // scroll events fire once). The dataset's per-record events (insert and
    // post) fire for each row as when the rows are appended one by one; with
    // none set the rows move in at once.
    void commit();

private:
    // The row begun last: where each field's value lies (set by beginRow, valid
    // until the next row), and its bit in each field's word of nulls.
    template <class T> void set(int f, T v)
    {
        *static_cast<T*>(m_slot[size_t(f)]) = v;
        *m_nullWord[size_t(f)] &= ~m_nullBit;
    }
    void checkRequiredFields() const;
    // Points the setters at the places of the row begun last.
    void placeRow();
    void growText(int f, size_t chars);
    [[noreturn]] void textTooLong(int f) const;
    // Refreshes a text field's view of its storage after the storage moved.
    void viewText(int f);

    // A text field's storage while rows are read: its characters are used up to
    // `end`; the storage is kept sized to all it can hold (`size`, uninitialised
    // past `end`) and cut to `end` when the rows are handed over.
    struct TextTail {
        char16_t* base = nullptr;
        size_t size = 0;
        size_t end = 0;
        size_t rowOff = 0;          // where the row begun last has its text
        size_t limit = 0;           // characters kept; 0 = all
        uint32_t* len = nullptr;    // the row's length
    };

    struct Stage;
    std::unique_ptr<Stage> d;
    TClientDataSet& m_target;
    size_t m_rows = 0;
    bool m_anyRequired = false;
    std::vector<void*> m_slot;
    std::vector<uint64_t*> m_nullWord;
    std::vector<TextTail> m_text;   // by field (unused for fields of other kinds)
    uint64_t m_nullBit = 0;
};
