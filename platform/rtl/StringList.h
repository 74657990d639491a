#pragma once
// A list of strings with the platform's string-list rules: "Name=Value" lines read by
// name without regard to case, an object riding on each line, the whole list as text
// (one line each) or as comma text ("a b",c -> two items), optional sorting.
#include <QString>
#include <QStringList>

#include <vector>

class QObject;

class StringList {
public:
    enum class Duplicates { Accept, Ignore, Error };

    StringList() = default;
    StringList(const QStringList& lines);
    StringList(std::initializer_list<QString> lines);

    int count() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    QString operator[](int i) const { return strings(i); }
    QString strings(int i) const;
    void setStrings(int i, const QString& s);
    QObject* objects(int i) const;
    void setObject(int i, QObject* obj);

    int add(const QString& s);
    int addObject(const QString& s, QObject* obj);
    void addStrings(const StringList& other);
    void addStrings(const QStringList& other);
    void insert(int i, const QString& s);
    void insertObject(int i, const QString& s, QObject* obj);
    void removeAt(int i); // the platform's Delete
    void clear();
    void exchange(int i, int j);
    void move(int from, int to);

    int indexOf(const QString& s) const;
    int indexOfObject(const QObject* obj) const;
    // Binary search in a sorted list: true when found; index is where it is or would go.
    bool find(const QString& s, int& index) const;

    // Name=Value access. The separator is the first "=".
    QString names(int i) const;
    QString valueFromIndex(int i) const;
    void setValueFromIndex(int i, const QString& value);
    int indexOfName(const QString& name) const;
    QString values(const QString& name) const;
    // An empty value removes the line, as the platform does.
    void setValue(const QString& name, const QString& value);
    QChar nameValueSeparator() const { return m_nameValueSeparator; }
    void setNameValueSeparator(QChar c) { m_nameValueSeparator = c; }

    // Every line followed by the line break ("\r\n" unless changed).
    QString text() const;
    // Splits on CR LF, LF or CR; a final line break adds no empty line.
    void setText(const QString& text);
    QString lineBreak() const { return m_lineBreak; }
    void setLineBreak(const QString& lb) { m_lineBreak = lb; }

    QString commaText() const;
    void setCommaText(const QString& text);
    QString delimitedText() const;
    void setDelimitedText(const QString& text);
    QChar delimiter() const { return m_delimiter; }
    void setDelimiter(QChar c) { m_delimiter = c; }
    QChar quoteChar() const { return m_quoteChar; }
    void setQuoteChar(QChar c) { m_quoteChar = c; }
    // When strict, only the delimiter splits (blanks stay inside items).
    bool strictDelimiter() const { return m_strictDelimiter; }
    void setStrictDelimiter(bool b) { m_strictDelimiter = b; }

    bool caseSensitive() const { return m_caseSensitive; }
    void setCaseSensitive(bool b);
    bool sorted() const { return m_sorted; }
    void setSorted(bool b);
    Duplicates duplicates() const { return m_duplicates; }
    void setDuplicates(Duplicates d) { m_duplicates = d; }
    void sort();

    // Reads a text file (UTF-8 or UTF-16 with a byte-order mark, UTF-8, else Latin-1);
    // throws FileError. Writes UTF-8.
    void loadFromFile(const QString& fileName);
    void saveToFile(const QString& fileName) const;

    QStringList toStringList() const;
    bool operator==(const StringList& o) const;

private:
    struct Item {
        QString text;
        QObject* object = nullptr;
    };
    std::vector<Item> m_items;
    QChar m_nameValueSeparator = QLatin1Char('=');
    QChar m_delimiter = QLatin1Char(',');
    QChar m_quoteChar = QLatin1Char('"');
    QString m_lineBreak = QStringLiteral("\r\n");
    bool m_strictDelimiter = false;
    bool m_caseSensitive = false;
    bool m_sorted = false;
    Duplicates m_duplicates = Duplicates::Ignore;

    int compare(const QString& a, const QString& b) const;
    void checkIndex(int i) const;
    QString delimited(QChar delimiter, QChar quote, bool strict) const;
    void setDelimited(const QString& text, QChar delimiter, QChar quote, bool strict);
    int addItem(const QString& s, QObject* obj);
};
