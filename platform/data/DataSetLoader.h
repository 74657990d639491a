#pragma once
// Fills a dataset with many rows at once, straight into its column storage: no
// edit buffer and no per-row notices. Rows are built apart and reach the dataset
// only at commit(), so a load that fails half-way either keeps the rows before
// (commit) or leaves the dataset exactly as it was (no commit).
#include "platform/data/ClientDataSet.h"

#include <cstddef>
#include <cstdint>
#include <memory>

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

    // A new row with every field null; the setters fill the row begun last.
    void beginRow();
    void setInt32(int f, int32_t v);
    void setInt64(int f, int64_t v);
    void setFloat(int f, double v);
    void setMoneyRaw(int f, int64_t raw);
    void setDateTimeMs(int f, int64_t msSinceEpoch);
    void setBool(int f, bool v);
    // Text is written in place: textBuffer gives room for maxChars characters,
    // endText stores the chars actually written (cut to the field's size).
    char16_t* textBuffer(int f, size_t maxChars);
    void endText(int f, size_t chars);
    // Takes back the row begun last (a value in it was refused).
    void dropRow();
    // Raises "Field 'X' must have a value" when a required field is null, as a
    // posted record does.
    void checkRequired() const;

    // Hands the rows over: one change notice, the cursor on the first row (its
    // scroll events fire once). The dataset's per-record events (insert and
    // post) fire for each row as when the rows are appended one by one; with
    // none set the rows move in at once.
    void commit();

private:
    struct Stage;
    std::unique_ptr<Stage> d;
    TClientDataSet& m_target;
    size_t m_rows = 0;
};
