// What the report engine reads from a bound dataset: its fields and its rows, one
// pass forward at a time. TClientDataSet is bound through an adapter; ReportTable
// holds rows in memory (sample data, tests, generated lists).
#pragma once

#include <algorithm>

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace report {

enum class FieldKind { Text, Integer, Number, Currency, Date, DateTime, Time, Boolean, Blob };

class ReportDataSource {
public:
    virtual ~ReportDataSource() = default;

    virtual int fieldCount() const = 0;
    virtual QString fieldName(int i) const = 0;
    virtual QString displayLabel(int i) const { return fieldName(i); }
    virtual FieldKind fieldKind(int i) const = 0;
    // Width in characters a column of this field wants (the field's size for text).
    virtual int displayWidth(int i) const;
    virtual bool fieldVisible(int i) const { return true; }
    // -1 when there is no such field (case-insensitive).
    virtual int indexOf(const QString& field) const;

    // Printing walks the rows with these; begin/end let a live dataset keep its
    // cursor and its controls where the user left them.
    virtual void beginRead() {}
    virtual void endRead() {}
    virtual void first() = 0;
    virtual void next() = 0;
    virtual bool eof() const = 0;
    // Sources that can go straight to a row say how many rows they hold (-1: they can only
    // be walked with first/next) and go there with seek (rowCount() is past the end). A
    // detail band then finds its master's rows by key instead of reading every row each time.
    virtual int rowCount() const { return -1; }
    virtual void seek(int row) { (void)row; }

    // Value of the current row; a null QVariant for null.
    virtual QVariant value(int field) const = 0;
    // The text the dataset itself would show (its display format); empty for null.
    virtual QString displayText(int field) const;
};

// Rows in memory.
class ReportTable : public ReportDataSource {
public:
    struct Field {
        QString name;
        FieldKind kind = FieldKind::Text;
        int size = 0;
        QString label;
    };

    ReportTable() = default;
    explicit ReportTable(std::vector<Field> fields) : m_fields(std::move(fields)) {}

    void addField(const QString& name, FieldKind kind, int size = 0, const QString& label = {});
    void appendRow(QVariantList row);  // one value per field, in field order
    int rowCount() const override { return int(m_rows.size()); }
    void seek(int row) override { m_pos = size_t(std::clamp(row, 0, rowCount())); }
    void clearRows() { m_rows.clear(); m_pos = 0; }

    int fieldCount() const override { return int(m_fields.size()); }
    QString fieldName(int i) const override { return m_fields.at(i).name; }
    QString displayLabel(int i) const override;
    FieldKind fieldKind(int i) const override { return m_fields.at(i).kind; }
    int displayWidth(int i) const override;
    void first() override { m_pos = 0; }
    void next() override { if (m_pos < m_rows.size()) ++m_pos; }
    bool eof() const override { return m_pos >= m_rows.size(); }
    QVariant value(int field) const override;

private:
    std::vector<Field> m_fields;
    std::vector<QVariantList> m_rows;
    size_t m_pos = 0;
};

}  // namespace report
