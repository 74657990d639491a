#include "platform/system/IniFile.h"

#include "platform/rtl/AnsiText.h"
#include "platform/rtl/Exceptions.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <mutex>
#include <optional>
#include <vector>

namespace {

// Writers in this process take turns, so that two settings saved at once both land.
std::mutex g_writeMutex;

struct Line {
    QByteArray raw;   // the bytes as read, without the line end
    QString text;     // decoded
};

struct Document {
    std::vector<Line> lines;
    QByteArray lineEnd = "\r\n";
    bool utf8 = true;
    bool bom = false;
    bool endsWithLineEnd = true;

    // Files without UTF-8 are in the workstation's ANSI code page. Each line is decoded on
    // its own, so a byte-order mark opening a line is a character of that line (a key may
    // start with one), never a mark to drop; the file's own mark is taken off on loading.
    QString decode(const QByteArray& b) const
    {
        if (!utf8)
            return AnsiText::decodeWindows1252(b);
        QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        return dec.decode(b);
    }
    QByteArray encode(const QString& s) const { return utf8 ? s.toUtf8() : AnsiText::encodeWindows1252(s); }
    bool canEncode(const QString& s) const { return utf8 || AnsiText::decodeWindows1252(encode(s)) == s; }

    static std::optional<QString> sectionName(const QString& text)
    {
        const QString t = text.trimmed();
        if (!t.startsWith(QLatin1Char('[')))
            return std::nullopt;
        const int close = t.indexOf(QLatin1Char(']'));
        if (close < 0)
            return std::nullopt;
        return t.mid(1, close - 1).trimmed();
    }

    // Name and value of a key line; nothing for comments and other lines.
    static bool keyLine(const QString& text, QString& name, QString& value)
    {
        const QString t = text.trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('[')))
            return false;
        const int eq = t.indexOf(QLatin1Char('='));
        if (eq <= 0)
            return false;
        name = t.left(eq).trimmed();
        value = t.mid(eq + 1).trimmed();
        return !name.isEmpty();
    }

    // [begin, end) of the section's body (the lines after its header), or -1. Names are
    // compared as the reader sees them: blanks around them do not count.
    int findSection(const QString& section, int& end) const
    {
        const QString wanted = section.trimmed();
        for (int i = 0; i < int(lines.size()); ++i) {
            const auto name = sectionName(lines[size_t(i)].text);
            if (name && QString::compare(*name, wanted, Qt::CaseInsensitive) == 0) {
                end = i + 1;
                while (end < int(lines.size()) && !sectionName(lines[size_t(end)].text))
                    ++end;
                return i + 1;
            }
        }
        return -1;
    }

    int findKey(int begin, int end, const QString& key) const
    {
        const QString wanted = key.trimmed();
        QString name, value;
        for (int i = begin; i < end; ++i)
            if (keyLine(lines[size_t(i)].text, name, value) && QString::compare(name, wanted, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }

    Line makeLine(const QString& text) const { return Line{encode(text), text}; }
};

Document load(const QString& fileName)
{
    Document doc;
    QFile f(fileName);
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        return doc;
    QByteArray data = f.readAll();
    if (data.startsWith("\xEF\xBB\xBF")) {
        doc.bom = true;
        data.remove(0, 3);
    } else {
        QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString probe = dec.decode(data);
        Q_UNUSED(probe);
        doc.utf8 = !dec.hasError();
    }
    doc.lineEnd = data.contains("\r\n") || !data.contains('\n') ? QByteArray("\r\n") : QByteArray("\n");
    doc.endsWithLineEnd = data.isEmpty() || data.endsWith('\n');
    int start = 0;
    const int n = int(data.size());
    for (int i = 0; i < n; ++i) {
        if (data.at(i) == '\n') {
            int stop = i;
            if (stop > start && data.at(stop - 1) == '\r')
                --stop;
            const QByteArray raw = data.mid(start, stop - start);
            doc.lines.push_back(Line{raw, doc.decode(raw)});
            start = i + 1;
        }
    }
    if (start < n) {
        const QByteArray raw = data.mid(start);
        doc.lines.push_back(Line{raw, doc.decode(raw)});
    }
    return doc;
}

void save(const QString& fileName, const Document& doc)
{
    QByteArray out;
    if (doc.bom)
        out += "\xEF\xBB\xBF";
    for (size_t i = 0; i < doc.lines.size(); ++i) {
        out += doc.lines[i].raw;
        if (i + 1 < doc.lines.size() || doc.endsWithLineEnd)
            out += doc.lineEnd;
    }
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(out) != out.size() || !f.commit())
        throw FileError(QStringLiteral("No se puede escribir en el archivo \"%1\": %2").arg(fileName, f.errorString()));
}

// A value with a line break would split into lines of its own and damage the file;
// blanks take their place.
QString oneLine(QString s)
{
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s;
}

bool hasLineBreak(const QString& s) { return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r')); }

// Names the file could not give back as written are refused: a "]" ends a section's
// name early, a key with "=" is split at it, a key read as a comment (";") or as a
// section header ("[") is lost, and characters outside the file's code page change.
void checkWritable(const Document& doc, const QString& fileName, const QString& section, const QString& key,
                   const QString& value)
{
    auto refuse = [&](const QString& why) {
        throw AppError(QStringLiteral("No se puede guardar en \"%1\": %2").arg(fileName, why));
    };
    const QString sec = section.trimmed(), k = key.trimmed();
    if (sec.contains(QLatin1Char(']')) || hasLineBreak(sec))
        refuse(QStringLiteral("el nombre de la sección \"%1\" no puede contener \"]\" ni saltos de línea").arg(section));
    if (k.isEmpty())
        refuse(QStringLiteral("falta el nombre del valor en la sección \"%1\"").arg(section));
    if (k.contains(QLatin1Char('=')) || k.startsWith(QLatin1Char(';')) || k.startsWith(QLatin1Char('[')) || hasLineBreak(k))
        refuse(QStringLiteral("el nombre \"%1\" no puede contener \"=\" ni saltos de línea, ni empezar por \";\" o \"[\"")
                   .arg(key));
    for (const auto& [what, text] : {std::pair{QStringLiteral("la sección"), sec}, std::pair{QStringLiteral("el nombre"), k},
                                     std::pair{QStringLiteral("el valor de"), value}}) {
        if (!doc.canEncode(text)) {
            const QString shown = what == QLatin1String("el valor de") ? k : text;
            refuse(QStringLiteral("%1 \"%2\" tiene caracteres que la codificación del archivo (Windows-1252) no admite")
                       .arg(what, shown));
        }
    }
}

} // namespace

IniFile::IniFile(const QString& fileName) : m_fileName(fileName) {}

QString IniFile::readString(const QString& section, const QString& key, const QString& def) const
{
    const Document doc = load(m_fileName);
    int end = 0;
    const int begin = doc.findSection(section, end);
    if (begin < 0)
        return def;
    const int i = doc.findKey(begin, end, key);
    if (i < 0)
        return def;
    QString name, value;
    Document::keyLine(doc.lines[size_t(i)].text, name, value);
    return value;
}

int IniFile::readInteger(const QString& section, const QString& key, int def) const
{
    const QString v = readString(section, key, QString());
    if (v.isEmpty())
        return def;
    bool ok = false;
    int r = 0;
    if (v.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        r = v.mid(2).toInt(&ok, 16);
    else if (v.startsWith(QLatin1Char('$')))
        r = v.mid(1).toInt(&ok, 16);
    else
        r = v.toInt(&ok);
    return ok ? r : def;
}

bool IniFile::readBool(const QString& section, const QString& key, bool def) const
{
    return readInteger(section, key, def ? 1 : 0) != 0;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    std::lock_guard lock(g_writeMutex);
    Document doc = load(m_fileName);
    checkWritable(doc, m_fileName, section, key, value);
    const QString sec = section.trimmed(), k = key.trimmed(), v = oneLine(value);
    int end = 0;
    const int begin = doc.findSection(sec, end);
    if (begin < 0) {
        if (!doc.lines.empty() && !doc.endsWithLineEnd)
            doc.endsWithLineEnd = true;
        doc.lines.push_back(doc.makeLine(QLatin1Char('[') + sec + QLatin1Char(']')));
        doc.lines.push_back(doc.makeLine(k + QLatin1Char('=') + v));
        doc.endsWithLineEnd = true;
    } else {
        const int i = doc.findKey(begin, end, k);
        if (i >= 0) {
            // Keep the name as the file spells it.
            QString name, old;
            Document::keyLine(doc.lines[size_t(i)].text, name, old);
            doc.lines[size_t(i)] = doc.makeLine(name + QLatin1Char('=') + v);
        } else {
            // After the section's last non-blank line.
            int at = end;
            while (at > begin && doc.lines[size_t(at - 1)].text.trimmed().isEmpty())
                --at;
            doc.lines.insert(doc.lines.begin() + at, doc.makeLine(k + QLatin1Char('=') + v));
            if (at == int(doc.lines.size()) - 1)
                doc.endsWithLineEnd = true;
        }
    }
    save(m_fileName, doc);
}

void IniFile::writeInteger(const QString& section, const QString& key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::deleteKey(const QString& section, const QString& key)
{
    std::lock_guard lock(g_writeMutex);
    Document doc = load(m_fileName);
    int end = 0;
    const int begin = doc.findSection(section, end);
    if (begin < 0)
        return;
    const int i = doc.findKey(begin, end, key);
    if (i < 0)
        return;
    doc.lines.erase(doc.lines.begin() + i);
    save(m_fileName, doc);
}

void IniFile::eraseSection(const QString& section)
{
    std::lock_guard lock(g_writeMutex);
    Document doc = load(m_fileName);
    int end = 0;
    const int begin = doc.findSection(section, end);
    if (begin < 0)
        return;
    doc.lines.erase(doc.lines.begin() + (begin - 1), doc.lines.begin() + end);
    save(m_fileName, doc);
}

bool IniFile::sectionExists(const QString& section) const
{
    int end = 0;
    return load(m_fileName).findSection(section, end) >= 0;
}

bool IniFile::valueExists(const QString& section, const QString& key) const
{
    const Document doc = load(m_fileName);
    int end = 0;
    const int begin = doc.findSection(section, end);
    return begin >= 0 && doc.findKey(begin, end, key) >= 0;
}

QStringList IniFile::readSections() const
{
    QStringList out;
    for (const Line& l : load(m_fileName).lines)
        if (const auto name = Document::sectionName(l.text))
            out << *name;
    return out;
}

QStringList IniFile::readSection(const QString& section) const
{
    QStringList out;
    const StringList values = readSectionValues(section);
    for (int i = 0; i < values.count(); ++i)
        out << values.names(i);
    return out;
}

StringList IniFile::readSectionValues(const QString& section) const
{
    StringList out;
    const Document doc = load(m_fileName);
    int end = 0;
    const int begin = doc.findSection(section, end);
    if (begin < 0)
        return out;
    QString name, value;
    for (int i = begin; i < end; ++i)
        if (Document::keyLine(doc.lines[size_t(i)].text, name, value) && out.indexOfName(name) < 0)
            out.add(name + QLatin1Char('=') + value);
    return out;
}
