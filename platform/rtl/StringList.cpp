#include "platform/rtl/StringList.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/PrivateFile.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>

StringList::StringList(const QStringList& lines)
{
    for (const QString& s : lines)
        m_items.push_back({s, nullptr});
}

StringList::StringList(std::initializer_list<QString> lines)
{
    for (const QString& s : lines)
        m_items.push_back({s, nullptr});
}

int StringList::compare(const QString& a, const QString& b) const
{
    return QString::compare(a, b, m_caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

void StringList::checkIndex(int i) const
{
    if (i < 0 || i >= count())
        throw AppError(QStringLiteral("Índice de lista fuera de límites (%1)").arg(i));
}

QString StringList::strings(int i) const
{
    checkIndex(i);
    return m_items[size_t(i)].text;
}

void StringList::setStrings(int i, const QString& s)
{
    checkIndex(i);
    m_items[size_t(i)].text = s;
}

QObject* StringList::objects(int i) const
{
    checkIndex(i);
    return m_items[size_t(i)].object;
}

void StringList::setObject(int i, QObject* obj)
{
    checkIndex(i);
    m_items[size_t(i)].object = obj;
}

int StringList::addItem(const QString& s, QObject* obj)
{
    if (!m_sorted) {
        m_items.push_back({s, obj});
        return count() - 1;
    }
    int at = 0;
    if (find(s, at)) {
        if (m_duplicates == Duplicates::Ignore)
            return at;
        if (m_duplicates == Duplicates::Error)
            throw AppError(QStringLiteral("La lista no admite duplicados"));
    }
    m_items.insert(m_items.begin() + at, Item{s, obj});
    return at;
}

int StringList::add(const QString& s) { return addItem(s, nullptr); }
int StringList::addObject(const QString& s, QObject* obj) { return addItem(s, obj); }

void StringList::addStrings(const StringList& other)
{
    for (const Item& it : other.m_items)
        addItem(it.text, it.object);
}

void StringList::addStrings(const QStringList& other)
{
    for (const QString& s : other)
        addItem(s, nullptr);
}

void StringList::insert(int i, const QString& s) { insertObject(i, s, nullptr); }

void StringList::insertObject(int i, const QString& s, QObject* obj)
{
    if (m_sorted)
        throw AppError(QStringLiteral("Operación no permitida en una lista ordenada"));
    if (i < 0 || i > count())
        throw AppError(QStringLiteral("Índice de lista fuera de límites (%1)").arg(i));
    m_items.insert(m_items.begin() + i, Item{s, obj});
}

void StringList::removeAt(int i)
{
    checkIndex(i);
    m_items.erase(m_items.begin() + i);
}

void StringList::clear() { m_items.clear(); }

void StringList::exchange(int i, int j)
{
    checkIndex(i);
    checkIndex(j);
    std::swap(m_items[size_t(i)], m_items[size_t(j)]);
}

void StringList::move(int from, int to)
{
    checkIndex(from);
    checkIndex(to);
    Item it = m_items[size_t(from)];
    m_items.erase(m_items.begin() + from);
    m_items.insert(m_items.begin() + to, it);
}

int StringList::indexOf(const QString& s) const
{
    if (m_sorted) {
        int i = 0;
        return find(s, i) ? i : -1;
    }
    for (int i = 0; i < count(); ++i)
        if (compare(m_items[size_t(i)].text, s) == 0)
            return i;
    return -1;
}

int StringList::indexOfObject(const QObject* obj) const
{
    for (int i = 0; i < count(); ++i)
        if (m_items[size_t(i)].object == obj)
            return i;
    return -1;
}

bool StringList::find(const QString& s, int& index) const
{
    int lo = 0, hi = count() - 1;
    bool found = false;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const int c = compare(m_items[size_t(mid)].text, s);
        if (c < 0) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
            if (c == 0) {
                found = true;
                if (m_duplicates != Duplicates::Accept)
                    lo = mid;
            }
        }
    }
    index = lo;
    return found;
}

QString StringList::names(int i) const
{
    checkIndex(i);
    const QString& s = m_items[size_t(i)].text;
    const int p = s.indexOf(m_nameValueSeparator);
    return p < 0 ? QString() : s.left(p);
}

QString StringList::valueFromIndex(int i) const
{
    checkIndex(i);
    const QString& s = m_items[size_t(i)].text;
    const int p = s.indexOf(m_nameValueSeparator);
    return p < 0 ? QString() : s.mid(p + 1);
}

void StringList::setValueFromIndex(int i, const QString& value)
{
    checkIndex(i);
    if (value.isEmpty()) {
        removeAt(i);
        return;
    }
    QString& s = m_items[size_t(i)].text;
    const int p = s.indexOf(m_nameValueSeparator);
    s = (p < 0 ? QString() : s.left(p)) + m_nameValueSeparator + value;
}

int StringList::indexOfName(const QString& name) const
{
    for (int i = 0; i < count(); ++i) {
        const QString& s = m_items[size_t(i)].text;
        const int p = s.indexOf(m_nameValueSeparator);
        if (p >= 0 && compare(s.left(p), name) == 0)
            return i;
    }
    return -1;
}

QString StringList::values(const QString& name) const
{
    const int i = indexOfName(name);
    return i < 0 ? QString() : valueFromIndex(i);
}

void StringList::setValue(const QString& name, const QString& value)
{
    const int i = indexOfName(name);
    if (value.isEmpty()) {
        if (i >= 0)
            removeAt(i);
        return;
    }
    const QString line = name + m_nameValueSeparator + value;
    if (i < 0)
        add(line);
    else
        m_items[size_t(i)].text = line;
}

QString StringList::text() const
{
    QString out;
    for (const Item& it : m_items) {
        out += it.text;
        out += m_lineBreak;
    }
    return out;
}

void StringList::setText(const QString& text)
{
    clear();
    const int n = int(text.size());
    int start = 0;
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            add(text.mid(start, i - start));
            if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        add(text.mid(start));
}

QString StringList::delimited(QChar delimiter, QChar quote, bool strict) const
{
    if (count() == 1 && m_items[0].text.isEmpty())
        return QString(2, quote);
    QString out;
    for (int i = 0; i < count(); ++i) {
        QString s = m_items[size_t(i)].text;
        bool needsQuotes = false;
        for (QChar c : s) {
            if (c == quote || c == delimiter || c == QChar(0) || (!strict && c.unicode() <= ' ')) {
                needsQuotes = true;
                break;
            }
        }
        if (needsQuotes) {
            s.replace(quote, QString(2, quote));
            s = quote + s + quote;
        }
        if (i > 0)
            out += delimiter;
        out += s;
    }
    return out;
}

void StringList::setDelimited(const QString& text, QChar delimiter, QChar quote, bool strict)
{
    clear();
    const int n = int(text.size());
    auto isBlank = [&](int i) { return !strict && i < n && text.at(i).unicode() >= 1 && text.at(i).unicode() <= ' '; };
    int i = 0;
    while (isBlank(i))
        ++i;
    while (i < n) {
        QString item;
        if (text.at(i) == quote) {
            ++i;
            while (i < n) {
                if (text.at(i) == quote) {
                    if (i + 1 < n && text.at(i + 1) == quote) {
                        item += quote;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text.at(i++);
            }
        } else {
            const int start = i;
            while (i < n && text.at(i) != delimiter && (strict || text.at(i).unicode() > ' '))
                ++i;
            item = text.mid(start, i - start);
        }
        add(item);
        while (isBlank(i))
            ++i;
        if (i < n && text.at(i) == delimiter) {
            if (i + 1 == n)
                add(QString());
            ++i;
            while (isBlank(i))
                ++i;
        }
    }
}

QString StringList::commaText() const { return delimited(QLatin1Char(','), QLatin1Char('"'), false); }
void StringList::setCommaText(const QString& text) { setDelimited(text, QLatin1Char(','), QLatin1Char('"'), false); }
QString StringList::delimitedText() const { return delimited(m_delimiter, m_quoteChar, m_strictDelimiter); }
void StringList::setDelimitedText(const QString& text) { setDelimited(text, m_delimiter, m_quoteChar, m_strictDelimiter); }

void StringList::setCaseSensitive(bool b)
{
    m_caseSensitive = b;
    if (m_sorted)
        sort();
}

void StringList::setSorted(bool b)
{
    m_sorted = b;
    if (b)
        sort();
}

void StringList::sort()
{
    std::stable_sort(m_items.begin(), m_items.end(),
                     [this](const Item& a, const Item& b) { return compare(a.text, b.text) < 0; });
}

void StringList::loadFromFile(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("No se puede abrir el archivo \"%1\": %2").arg(fileName, f.errorString()));
    const QByteArray data = f.readAll();
    QString text;
    if (data.startsWith("\xEF\xBB\xBF")) {
        text = QString::fromUtf8(data.mid(3));
    } else if (data.startsWith("\xFF\xFE") || data.startsWith("\xFE\xFF")) {
        auto dec = QStringDecoder(QStringDecoder::Utf16, QStringDecoder::Flag::ConvertInitialBom);
        text = dec(data);
    } else {
        auto dec = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = dec(data);
        if (dec.hasError())
            text = QString::fromLatin1(data);
    }
    setText(text);
}

void StringList::saveToFile(const QString& fileName) const
{
    // Lists carry whatever the program keeps in them (names, amounts): the file is the user's alone.
    PrivateFile::SaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(text().toUtf8()) < 0 || !f.commit())
        throw FileError(QStringLiteral("No se puede escribir el archivo \"%1\": %2").arg(fileName, f.errorString()));
}

QStringList StringList::toStringList() const
{
    QStringList out;
    for (const Item& it : m_items)
        out << it.text;
    return out;
}

bool StringList::operator==(const StringList& o) const
{
    if (count() != o.count())
        return false;
    for (int i = 0; i < count(); ++i)
        if (m_items[size_t(i)].text != o.m_items[size_t(i)].text)
            return false;
    return true;
}
