#include "platform/rtl/AnsiText.h"

#include <QHash>
#include <QStringDecoder>

namespace AnsiText {

namespace {
// 0x80..0x9F of Windows-1252; 0 marks the five unassigned bytes.
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

const QHash<char16_t, char>& reverseHigh()
{
    static const QHash<char16_t, char> table = [] {
        QHash<char16_t, char> t;
        for (int i = 0; i < 32; ++i)
            if (kHigh[i])
                t.insert(kHigh[i], char(0x80 + i));
        return t;
    }();
    return table;
}
} // namespace

QByteArray encodeWindows1252(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF) || (u >= 0x80 && u <= 0x9F && kHigh[u - 0x80] == 0))
            out.append(char(u));
        else
            out.append(reverseHigh().value(u, '?'));
    }
    return out;
}

QString decodeWindows1252(const QByteArray& bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* to = out.data();
    for (char ch : bytes) {
        const unsigned char b = static_cast<unsigned char>(ch);
        if (b >= 0x80 && b <= 0x9F)
            // Unassigned bytes keep their own code, as the platform's conversion does.
            *to++ = QChar(kHigh[b - 0x80] ? kHigh[b - 0x80] : char16_t(b));
        else
            *to++ = QChar(char16_t(b));
    }
    return out;
}

int unencodableCount(const QString& text)
{
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++count;
            ++i;
            continue;
        }
        const QString one(c);
        if (decodeWindows1252(encodeWindows1252(one)) != one)
            ++count;
    }
    return count;
}

Unencodable firstUnencodable(const QStringList& lines)
{
    for (qsizetype l = 0; l < lines.size(); ++l) {
        const QString& text = lines.at(l);
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
            const QString one = text.mid(i, pair ? 2 : 1);
            if (pair || decodeWindows1252(encodeWindows1252(one)) != one)
                return {int(l) + 1, int(i) + 1, one};
        }
    }
    return {};
}

QByteArray linesToAnsiText(const QStringList& lines)
{
    QByteArray out;
    for (const QString& line : lines) {
        out += encodeWindows1252(line);
        out += "\r\n";
    }
    return out;
}

QString decodeStoredText(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE")) {
        QStringDecoder d(QStringDecoder::Utf16LE);
        return d.decode(bytes.mid(2));
    }
    if (bytes.startsWith("\xFE\xFF")) {
        QStringDecoder d(QStringDecoder::Utf16BE);
        return d.decode(bytes.mid(2));
    }
    return decodeWindows1252(bytes);
}

QStringList linesFromStoredText(const QByteArray& bytes)
{
    const QString text = decodeStoredText(bytes);
    QStringList lines;
    // Each line is cut out whole: files of many megabytes are read here.
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines << text.mid(start, i - start);
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines << text.mid(start);
    return lines;
}

} // namespace AnsiText
