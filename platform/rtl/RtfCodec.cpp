#include "platform/rtl/RtfCodec.h"

#include "platform/rtl/AnsiText.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <vector>

namespace RtfCodec {

namespace {

constexpr int kMaxDepth = 200;        // groups deeper than this are read past
constexpr int kMaxWordLength = 32;    // letters of a control word
constexpr int kMaxDigits = 10;        // digits of its number
constexpr char16_t kLineBreak = 0x2028;
const char* const kDefaultFontName = "Arial";

// Where the text of a group goes.
enum class Dest {
    Body,        // the document's text
    FontTable,   // the font table, or one of its entries
    FontEntry,
    ColorTable,
    Bullet,      // "{\*\pn ...}": the paragraph's numbering, read for its bullet
    Skip,        // read past: bullet texts drawn by readers, parts of a font entry
    Kept,        // a group not understood: kept whole, as it was
};

struct CharState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int font = -1;     // font number; -1: the default font
    int halfPoints = 24;
    int color = 0;     // colour table index; 0 is the automatic colour unless the table says otherwise
};

struct ParaState {
    RtfAlign align = RtfAlign::Left;
    bool bullet = false;
    bool inTable = false;
};

struct Group {
    Dest dest = Dest::Body;
    CharState chr;
    ParaState para;
    int uc = 1;
    qsizetype start = 0;      // offset of its "{"
    bool fresh = true;        // nothing read in it yet
    bool ignorable = false;   // it began with "\*"
    bool keptRoot = false;    // the outermost group of a kept one
    bool fieldResult = false; // "{\fldrslt ...}" inside a kept field: what it shows
};

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Destinations whose content is not text of the document.
bool isDestination(const QByteArray& w)
{
    static const QSet<QByteArray> words = {
        "stylesheet", "info", "pict", "object", "field", "fldinst", "fldrslt", "shp", "shppict", "nonshppict",
        "header", "footer", "headerl", "headerr", "headerf", "footerl", "footerr", "footerf", "footnote",
        "annotation", "atnid", "atnauthor", "bkmkstart", "bkmkend", "listtable", "listoverridetable",
        "revtbl", "rsidtbl", "generator", "xmlnstbl", "themedata", "colorschememapping", "latentstyles",
        "datastore", "pgdsctbl", "mmathPr", "userprops", "docvar", "template", "filetbl", "title",
        "subject", "author", "operator", "keywords", "comment", "doccomm", "company", "nonesttables",
        "fontemb", "fontfile", "private", "result", "txe", "xe", "tc", "objdata", "objclass", "objname",
        "shpinst", "shptxt", "sp", "sn", "sv", "blipuid", "falt", "panose", "ftnsep", "ftnsepc", "ftncn",
        "aftnsep", "aftnsepc", "aftncn", "buptim", "creatim", "printim", "revtim", "hlinkbase", "ud",
    };
    return words.contains(w);
}

// The control words of the text this codec reads (anything else is read past in the
// text, and kept in the header before the text begins).
bool isTextWord(const QByteArray& w)
{
    static const QSet<QByteArray> words = {
        "b", "i", "ul", "ulnone", "uld", "uldb", "ulw", "ulwave", "uldash", "uldashd", "uldashdd", "ulth",
        "plain", "f", "fs", "cf", "pard", "par", "line", "tab", "ql", "qc", "qr", "qj", "intbl", "trowd",
        "cellx", "cell", "row", "ls", "emdash", "endash", "bullet", "lquote", "rquote", "ldblquote",
        "rdblquote", "emspace", "enspace", "page", "sect", "u",
    };
    return words.contains(w);
}

class Reader {
public:
    explicit Reader(const QByteArray& in) : m_in(in) {}

    // The tables of the whole text, known from the start: text read before a late font
    // or colour table then reads as the writer, which puts the tables first, writes it.
    void seedTables(const RtfDocument& first)
    {
        m_doc.fonts = first.fonts;
        m_doc.colors = first.colors;
        m_doc.defaultFont = first.defaultFont;
        for (const RtfFont& f : first.fonts)
            m_fonts.insert(f.number, f.name);
        m_seeded = true;
    }

    RtfDocument read()
    {
        m_groups.reserve(64);
        m_groups.push_back(Group{});
        const qsizetype n = m_in.size();
        while (m_pos < n && !m_done) {
            const char c = m_in[m_pos];
            if (c == '{') {
                openGroup();
                ++m_pos;
            } else if (c == '}') {
                flushText();
                closeGroup();
                ++m_pos;
            } else if (c == '\\') {
                controlWord();
            } else {
                ++m_pos;
                if (c != '\r' && c != '\n')
                    textByte(c);
            }
        }
        flushText();
        // What the text held after its last paragraph mark, when it holds anything.
        if (!m_para.runs.isEmpty())
            endParagraph(false);
        if (m_doc.paragraphs.isEmpty())
            m_doc.paragraphs << RtfParagraph{};
        m_doc.source = m_in;
        m_doc.sourceParagraphs = m_doc.paragraphs;
        return std::move(m_doc);
    }

private:
    Group& top() { return m_groups.back(); }
    bool inText() const { return m_groups.size() > 1 && m_groups.back().dest == Dest::Body && m_overflow == 0; }
    bool inKept() const { return m_groups.size() > 1 && m_groups.back().dest == Dest::Kept; }

    void openGroup()
    {
        flushText();
        m_skip = 0;
        if (m_groups.size() >= kMaxDepth || m_overflow > 0) {
            ++m_overflow;
            return;
        }
        Group g = top();
        g.start = m_pos;
        g.fresh = true;
        g.ignorable = false;
        g.keptRoot = false; // fieldResult is inherited: a result's inner groups are its text too
        if (g.dest == Dest::FontTable)
            g.dest = Dest::FontEntry;
        else if (g.dest == Dest::FontEntry || g.dest == Dest::ColorTable || g.dest == Dest::Bullet)
            g.dest = Dest::Skip;
        m_groups.push_back(g);
    }

    void closeGroup()
    {
        m_skip = 0;
        if (m_overflow > 0) {
            --m_overflow;
            return;
        }
        if (m_groups.size() <= 1)
            return; // a brace too many: read past
        const Group g = top();
        if (g.dest == Dest::FontEntry || (g.dest == Dest::FontTable && !m_fontName.isEmpty()))
            endFont();
        m_groups.pop_back();
        if (g.keptRoot) {
            const QByteArray bytes = m_in.mid(g.start, m_pos - g.start + 1);
            if (!m_bodyStarted && m_groups.size() == 2) {
                m_doc.header += bytes;
            } else {
                RtfRun run;
                run.group = bytes;
                run.shown = m_shown;
                run.format = formatOf(top().chr);
                m_para.runs << run;
            }
            m_shown.clear();
        }
        if (m_groups.size() == 1)
            m_done = true; // the end of the document
    }

    // The first control word of a group says what the group is.
    void firstWord(const QByteArray& w)
    {
        Group& g = top();
        g.fresh = false;
        const Dest parent = m_groups[m_groups.size() - 2].dest;
        if (parent == Dest::Kept) {
            if (w == "fldrslt")
                g.fieldResult = true;
            return;
        }
        if (parent != Dest::Body)
            return;
        if (w == "fonttbl") {
            g.dest = Dest::FontTable;
        } else if (w == "colortbl") {
            g.dest = Dest::ColorTable;
        } else if (w == "pntext" || w == "listtext") {
            g.dest = Dest::Skip;
        } else if (w == "pn") {
            g.dest = Dest::Bullet;
        } else if (g.ignorable || isDestination(w)) {
            g.dest = Dest::Kept;
            g.keptRoot = true;
            m_shown = w == "pict" || w == "shppict" || w == "nonshppict" ? QStringLiteral("[imagen]")
                      : w == "object" || w == "shp"                       ? QStringLiteral("[objeto]")
                                                                          : QString();
        } else if (m_groups.size() == 3) {
            startBody();
        }
    }

    // The text begins: header words and groups from here on belong to it.
    void startBody() { m_bodyStarted = true; }

    void controlWord()
    {
        const qsizetype start = m_pos;
        const qsizetype n = m_in.size();
        ++m_pos; // the backslash
        if (m_pos >= n)
            return;
        const char c = m_in[m_pos];
        if (!isLetter(c)) {
            ++m_pos;
            controlSymbol(c);
            return;
        }
        qsizetype end = m_pos;
        while (end < n && isLetter(m_in[end]) && end - m_pos < kMaxWordLength)
            ++end;
        const QByteArray word = m_in.mid(m_pos, end - m_pos);
        while (end < n && isLetter(m_in[end]))
            ++end; // a word too long: the rest of its letters are read past
        m_pos = end;
        bool hasParam = false;
        int64_t param = 0;
        bool negative = false;
        if (m_pos < n && m_in[m_pos] == '-' && m_pos + 1 < n && isDigit(m_in[m_pos + 1])) {
            negative = true;
            ++m_pos;
        }
        int digits = 0;
        while (m_pos < n && isDigit(m_in[m_pos])) {
            if (digits++ < kMaxDigits)
                param = param * 10 + (m_in[m_pos] - '0');
            hasParam = true;
            ++m_pos;
        }
        param = std::clamp<int64_t>(negative ? -param : param, INT32_MIN, INT32_MAX);
        const qsizetype spelled = m_pos;
        if (m_pos < n && m_in[m_pos] == ' ')
            ++m_pos; // the delimiter
        if (word == "bin") {
            flushText();
            // Binary data: that many bytes, whatever they are, never past the end.
            m_pos += std::min<qsizetype>(std::max<int64_t>(param, 0), n - m_pos);
            return;
        }
        if (m_skip > 0 && word != "par") {
            --m_skip;
            return;
        }
        flushText();
        if (m_overflow > 0)
            return;
        if (top().fresh && m_groups.size() > 1) {
            firstWord(word);
        }
        word_(word, hasParam, int(param), start, spelled);
    }

    void controlSymbol(char c)
    {
        // Only a first word makes a group a destination; "\*" leaves that word first.
        if (c != '*' && m_groups.size() > 1 && m_overflow == 0)
            top().fresh = false;
        if (c == '\'') {
            // A byte of the code page in hexadecimal.
            const qsizetype n = m_in.size();
            if (m_pos + 2 > n) {
                m_pos = n; // cut at the end
                return;
            }
            bool ok = false;
            const int v = m_in.mid(m_pos, 2).toInt(&ok, 16);
            m_pos += 2;
            if (!ok)
                return; // not a byte: read past
            if (m_skip > 0) {
                --m_skip;
                return;
            }
            textByte(char(v));
            return;
        }
        if (m_skip > 0) {
            --m_skip;
            return;
        }
        switch (c) {
        case '\\':
        case '{':
        case '}': textByte(c); return;
        case '*': top().ignorable = true; return;
        case '~': textChar(0x00A0); return;
        case '-': textChar(0x00AD); return;
        case '_': textChar(0x2011); return;
        case '\r':
        case '\n': word_("par", false, 0, m_pos - 2, m_pos); return; // "\" at a line end is a paragraph mark
        case '\t': textChar(u'\t'); return;
        default: return;
        }
    }

    void word_(const QByteArray& w, bool hasParam, int param, qsizetype start, qsizetype spelled)
    {
        Group& g = top();
        switch (g.dest) {
        case Dest::Kept:
        case Dest::Skip:
            return;
        case Dest::FontTable:
        case Dest::FontEntry: fontWord(w, param); return;
        case Dest::ColorTable: colorWord(w, param); return;
        case Dest::Bullet:
            if (w == "pnlvlblt")
                m_groups[m_groups.size() - 2].para.bullet = true;
            return;
        case Dest::Body: break;
        }
        if (m_groups.size() == 2 && !m_bodyStarted && !isTextWord(w)) {
            // The document's own words: those this codec writes itself, and the rest
            // kept for the header.
            if (w == "uc")
                g.uc = std::clamp(param, 0, 10);
            else if (w == "deff") {
                if (!m_seeded)
                    m_doc.defaultFont = param;
            }
            else if (w != "rtf" && w != "ansi" && w != "ansicpg" && w != "mac" && w != "pc" && w != "pca")
                m_doc.header += m_in.mid(start, spelled - start);
            return;
        }
        const bool on = !hasParam || param != 0;
        if (isTextWord(w))
            startBody();
        CharState& chr = g.chr;
        ParaState& para = g.para;
        if (w == "b") chr.bold = on;
        else if (w == "i") chr.italic = on;
        else if (w == "ulnone") chr.underline = false;
        else if (w.startsWith("ul") && isTextWord(w)) chr.underline = on;
        else if (w == "plain") chr = CharState{};
        else if (w == "f") chr.font = param;
        else if (w == "fs") chr.halfPoints = hasParam && param > 0 ? std::min(param, 3276) : 24;
        else if (w == "cf") chr.color = std::max(param, 0);
        else if (w == "uc") g.uc = std::clamp(param, 0, 10);
        else if (w == "u") {
            textChar(char16_t(param < 0 ? param + 65536 : param));
            m_skip = g.uc;
        }
        else if (w == "pard") para = ParaState{};
        else if (w == "ql") para.align = RtfAlign::Left;
        else if (w == "qc") para.align = RtfAlign::Center;
        else if (w == "qr") para.align = RtfAlign::Right;
        else if (w == "qj") para.align = RtfAlign::Justify;
        else if (w == "intbl") para.inTable = true;
        else if (w == "ls") para.bullet = true;
        else if (w == "trowd") m_cellEdges.clear();
        else if (w == "cellx") {
            if (m_cellEdges.size() < 256)
                m_cellEdges << param;
        }
        else if (w == "par" || w == "page" || w == "sect") {
            if (para.inTable)
                textChar(kLineBreak); // a paragraph inside a cell: a line of the row
            else
                endParagraph(false);
        }
        else if (w == "row") {
            if (!m_para.runs.isEmpty() || m_rowCells)
                endParagraph(true);
        }
        else if (w == "cell") {
            textChar(u'\t');
            m_rowCells = true;
        }
        else if (w == "line") textChar(kLineBreak);
        else if (w == "tab") textChar(u'\t');
        else if (w == "emdash") textChar(0x2014);
        else if (w == "endash") textChar(0x2013);
        else if (w == "bullet") textChar(0x2022);
        else if (w == "lquote") textChar(0x2018);
        else if (w == "rquote") textChar(0x2019);
        else if (w == "ldblquote") textChar(0x201C);
        else if (w == "rdblquote") textChar(0x201D);
        else if (w == "emspace") textChar(0x2003);
        else if (w == "enspace") textChar(0x2002);
    }

    void fontWord(const QByteArray& w, int param)
    {
        if (w == "f") {
            if (!m_fontName.isEmpty())
                endFont();
            m_font = RtfFont{};
            m_font.number = param;
        } else if (w == "fcharset") {
            m_font.charset = param;
        } else if (w == "fnil" || w == "froman" || w == "fswiss" || w == "fmodern" || w == "fscript" || w == "fdecor"
                   || w == "ftech" || w == "fbidi") {
            m_font.family = w;
        }
    }

    void endFont()
    {
        QString name = AnsiText::decodeWindows1252(m_fontName).trimmed();
        if (name.endsWith(u';'))
            name.chop(1);
        m_fontName.clear();
        m_font.name = name.trimmed();
        if (m_seeded || m_fonts.contains(m_font.number))
            return; // the first of a number stands
        m_fonts.insert(m_font.number, m_font.name);
        m_doc.fonts << m_font;
    }

    void colorWord(const QByteArray& w, int param)
    {
        const int v = std::clamp(param, 0, 255);
        if (w == "red") m_red = v, m_colorSet = true;
        else if (w == "green") m_green = v, m_colorSet = true;
        else if (w == "blue") m_blue = v, m_colorSet = true;
    }

    void textByte(char c)
    {
        if (m_skip > 0) {
            --m_skip;
            return;
        }
        if (uint8_t(c) < 0x20 && c != '\t')
            return; // control characters are no text
        if (m_overflow > 0 || m_groups.size() < 2)
            return;
        top().fresh = false;
        switch (top().dest) {
        case Dest::FontTable:
        case Dest::FontEntry:
            if (m_fontName.size() < 256 && c != '\t')
                m_fontName += c;
            if (c == ';')
                endFont();
            return;
        case Dest::ColorTable:
            if (c == ';' && !m_seeded) {
                m_doc.colors << (m_colorSet ? std::optional<QRgb>(qRgb(m_red, m_green, m_blue)) : std::nullopt);
                m_red = m_green = m_blue = 0;
                m_colorSet = false;
            }
            return;
        case Dest::Kept:
            if (top().fieldResult && m_shown.size() < 4096)
                m_pending += c;
            return;
        case Dest::Body:
            startBody();
            m_pending += c;
            return;
        default:
            return;
        }
    }

    void textChar(char16_t u)
    {
        if (u < 0x20 && u != u'\t')
            return;
        flushText();
        if (m_groups.size() > 1)
            top().fresh = false;
        if (inText()) {
            startBody();
            appendText(QString(QChar(u)));
        } else if (inKept() && top().fieldResult && m_shown.size() < 4096) {
            m_shown += QChar(u);
        }
    }

    void flushText()
    {
        if (m_pending.isEmpty())
            return;
        const QString text = AnsiText::decodeWindows1252(m_pending);
        m_pending.clear();
        if (inKept())
            m_shown += text;
        else if (inText())
            appendText(text);
    }

    RtfCharFormat formatOf(const CharState& c) const
    {
        RtfCharFormat f;
        f.bold = c.bold;
        f.italic = c.italic;
        f.underline = c.underline;
        f.font = m_fonts.value(c.font < 0 ? m_doc.defaultFont : c.font);
        f.halfPoints = c.halfPoints;
        if (c.color >= 0 && c.color < m_doc.colors.size())
            f.color = m_doc.colors[c.color];
        return f;
    }

    void appendText(const QString& text) { m_para.appendText(text, formatOf(top().chr)); }

    void endParagraph(bool row)
    {
        flushText();
        RtfParagraph p;
        const ParaState& para = top().para;
        p.align = para.align;
        p.bullet = para.bullet;
        p.tableRow = row;
        if (row) {
            p.cellEdges = m_cellEdges;
            // The last cell's mark ends the row, it starts no cell.
            if (!m_para.runs.isEmpty() && !m_para.runs.last().isGroup() && m_para.runs.last().text.endsWith(u'\t')) {
                m_para.runs.last().text.chop(1);
                if (m_para.runs.last().text.isEmpty())
                    m_para.runs.removeLast();
            }
        }
        p.runs = std::move(m_para.runs);
        m_para.runs.clear();
        m_rowCells = false;
        m_doc.paragraphs << p;
    }

    const QByteArray& m_in;
    qsizetype m_pos = 0;
    std::vector<Group> m_groups;
    int m_overflow = 0;   // groups opened beyond the depth limit
    int m_skip = 0;       // characters still to skip after a Unicode escape
    bool m_done = false;
    bool m_seeded = false;
    bool m_bodyStarted = false;
    QByteArray m_pending; // bytes of text not yet decoded
    RtfParagraph m_para;  // the runs of the paragraph being read
    bool m_rowCells = false;
    QList<int> m_cellEdges;
    QString m_shown;      // what the kept group being read shows
    RtfDocument m_doc;
    QHash<int, QString> m_fonts;
    RtfFont m_font;
    QByteArray m_fontName;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colorSet = false;
};

// ---------------------------------------------------------------- writing

void writeText(QByteArray& out, QStringView text, bool tableRow, bool& delimit)
{
    const auto word = [&](const char* w) {
        out += w;
        delimit = true;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u == u'\t') {
            word(tableRow ? "\\cell" : "\\tab");
            continue;
        }
        if (u == kLineBreak || u == u'\n' || u == u'\r') {
            if (u == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            word("\\line");
            continue;
        }
        if (u < 0x20)
            continue;
        if (delimit && (u == u' ' || u == u'-' || (u < 0x80 && (isLetter(char(u)) || isDigit(char(u))))))
            out += ' ';
        delimit = false;
        switch (u) {
        case u'\\': out += "\\\\"; continue;
        case u'{': out += "\\{"; continue;
        case u'}': out += "\\}"; continue;
        case 0x00A0: out += "\\~"; continue;
        case 0x00AD: out += "\\-"; continue;
        case 0x2011: out += "\\_"; continue;
        default: break;
        }
        if (u < 0x80) {
            out += char(u);
            continue;
        }
        const QByteArray ansi = QChar(u).isSurrogate() ? QByteArray("?") : AnsiText::encodeWindows1252(QString(QChar(u)));
        if (ansi != "?") {
            out += "\\'" + ansi.toHex();
            continue;
        }
        // Beyond the code page: a Unicode escape with "?" for readers that skip it.
        out += "\\u" + QByteArray::number(int(int16_t(u))) + '?';
    }
}

void appendFontName(QByteArray& out, const QString& name)
{
    for (QChar c : name) {
        if (c == u';' || c.unicode() < 0x20)
            continue;
        if (c == u'\\' || c == u'{' || c == u'}') {
            out += '\\';
            out += char(c.unicode());
        } else if (c.unicode() < 0x80) {
            out += char(c.unicode());
        } else {
            out += "\\'" + AnsiText::encodeWindows1252(QString(c)).toHex();
        }
    }
}

class Writer {
public:
    explicit Writer(const RtfDocument& doc) : m_doc(doc), m_fonts(doc.fonts), m_colors(doc.colors) {}

    QByteArray write()
    {
        // Fonts and colours the text needs that the table lacks go at the end of it,
        // so the numbers kept groups use stay what they were.
        const bool anyBullet = std::any_of(m_doc.paragraphs.begin(), m_doc.paragraphs.end(),
                                           [](const RtfParagraph& p) { return p.bullet; });
        // A text that named no font keeps naming none: its default font stays unnamed.
        if (m_fonts.isEmpty())
            m_fonts << RtfFont{m_doc.defaultFont, "fnil", 0, QString()};
        for (const RtfParagraph& p : m_doc.paragraphs)
            for (const RtfRun& r : p.runs) {
                fontNumber(r.format.font);
                colorIndex(r.format.color);
            }
        m_symbol = anyBullet ? fontNumber(QStringLiteral("Symbol"), 2) : 0;

        QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff" + QByteArray::number(m_doc.defaultFont) + "{\\fonttbl";
        for (const RtfFont& f : std::as_const(m_fonts)) {
            out += "{\\f" + QByteArray::number(f.number) + '\\' + f.family + "\\fcharset" + QByteArray::number(f.charset) + ' ';
            appendFontName(out, f.name);
            out += ";}";
        }
        out += "}\r\n";
        if (!m_colors.isEmpty()) {
            out += "{\\colortbl ";
            for (const std::optional<QRgb>& c : std::as_const(m_colors)) {
                if (c)
                    out += "\\red" + QByteArray::number(qRed(*c)) + "\\green" + QByteArray::number(qGreen(*c)) + "\\blue"
                           + QByteArray::number(qBlue(*c));
                out += ';';
            }
            out += "}\r\n";
        }
        out += m_doc.header;
        out += "\\uc1\r\n";
        CharState cur;
        cur.font = m_doc.defaultFont;
        for (const RtfParagraph& p : m_doc.paragraphs)
            paragraph(out, p, cur);
        out += "}\r\n";
        return out;
    }

private:
    // The number of a font by its exact name (names that differ in case are different
    // fonts, as the reader keeps them); a text that names no font ("") takes a font entry
    // without a name, so that it reads back naming none.
    int fontNumber(const QString& name, int charset = 0)
    {
        if (name.isEmpty() && m_fonts.isEmpty())
            return m_doc.defaultFont;
        QSet<int> used;
        for (const RtfFont& f : std::as_const(m_fonts)) {
            if (f.name == name)
                return f.number;
            used.insert(f.number);
        }
        used.insert(m_doc.defaultFont);
        int number = 0;
        while (used.contains(number))
            ++number;
        m_fonts << RtfFont{number, "fnil", charset, name};
        return number;
    }

    int colorIndex(const std::optional<QRgb>& color)
    {
        if (!color) {
            // The automatic colour: an empty entry, else (a table that starts with a real
            // colour) an index past the table, which reads as automatic.
            const qsizetype automatic = m_colors.indexOf(std::nullopt);
            return int(m_colors.isEmpty() ? 0 : automatic >= 0 ? automatic : m_colors.size());
        }
        for (qsizetype i = 0; i < m_colors.size(); ++i)
            if (m_colors[i] == color)
                return int(i);
        if (m_colors.isEmpty())
            m_colors << std::nullopt; // the automatic colour comes first
        m_colors << color;
        return int(m_colors.size() - 1);
    }

    void paragraph(QByteArray& out, const RtfParagraph& p, CharState& cur)
    {
        bool delimit = false;
        const auto word = [&](const QByteArray& w) {
            out += w;
            delimit = true;
        };
        if (p.tableRow) {
            qsizetype cells = 1;
            for (const RtfRun& r : p.runs)
                cells += r.text.count(u'\t');
            out += "\\trowd\\trgaph108";
            for (qsizetype i = 0; i < cells; ++i)
                out += "\\cellx" + QByteArray::number(i < p.cellEdges.size() && p.cellEdges.size() == cells
                                                          ? p.cellEdges[i]
                                                          : int(1500 * (i + 1)));
            out += "\r\n";
        }
        word("\\pard");
        if (p.tableRow)
            word("\\intbl");
        switch (p.align) {
        case RtfAlign::Left: break;
        case RtfAlign::Center: word("\\qc"); break;
        case RtfAlign::Right: word("\\qr"); break;
        case RtfAlign::Justify: word("\\qj"); break;
        }
        if (p.bullet) {
            const QByteArray s = QByteArray::number(m_symbol);
            out += "{\\pntext\\f" + s + "\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf" + s + "\\pnindent0{\\pntxtb\\'b7}}";
            word("\\fi-360\\li360");
        }
        for (const RtfRun& r : p.runs) {
            CharState want;
            want.bold = r.format.bold;
            want.italic = r.format.italic;
            want.underline = r.format.underline;
            want.font = fontNumber(r.format.font);
            want.halfPoints = r.format.halfPoints;
            want.color = colorIndex(r.format.color);
            if (want.bold != cur.bold)
                word(want.bold ? "\\b" : "\\b0");
            if (want.italic != cur.italic)
                word(want.italic ? "\\i" : "\\i0");
            if (want.underline != cur.underline)
                word(want.underline ? "\\ul" : "\\ulnone");
            if (want.font != cur.font)
                word("\\f" + QByteArray::number(want.font));
            if (want.halfPoints != cur.halfPoints)
                word("\\fs" + QByteArray::number(want.halfPoints));
            if (want.color != cur.color)
                word("\\cf" + QByteArray::number(want.color));
            cur = want;
            if (r.isGroup()) {
                out += r.group;
                delimit = false;
            } else {
                writeText(out, r.text, p.tableRow, delimit);
            }
        }
        out += p.tableRow ? "\\cell\\row\r\n" : "\\par\r\n";
    }

    const RtfDocument& m_doc;
    QList<RtfFont> m_fonts;
    QList<std::optional<QRgb>> m_colors;
    int m_symbol = 0;
};

} // namespace

bool isRtf(const QByteArray& bytes)
{
    qsizetype i = 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    return bytes.mid(i, 5) == "{\\rtf";
}

RtfDocument read(const QByteArray& bytes)
{
    if (!isRtf(bytes)) {
        RtfDocument doc = fromPlainText(AnsiText::decodeStoredText(bytes));
        doc.source = bytes;
        doc.sourceParagraphs = doc.paragraphs;
        return doc;
    }
    // Twice: once for the font and colour tables, once for the text with them.
    Reader tables(bytes);
    const RtfDocument first = tables.read();
    Reader text(bytes);
    text.seedTables(first);
    return text.read();
}

QByteArray write(const RtfDocument& doc)
{
    // A text read (an empty one too) and not changed since goes back as it came.
    if (!doc.sourceParagraphs.isEmpty() && doc.paragraphs == doc.sourceParagraphs)
        return doc.source;
    return Writer(doc).write();
}

RtfDocument fromPlainText(const QString& text)
{
    RtfDocument doc;
    doc.fonts << RtfFont{0, "fswiss", 0, QString::fromLatin1(kDefaultFontName)};
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(u'\r', u'\n');
    if (t.endsWith(u'\n'))
        t.chop(1);
    for (QString line : t.split(u'\n')) {
        line.removeIf([](QChar c) { return c.unicode() < 0x20 && c != u'\t'; }); // control characters are no text
        RtfParagraph p;
        if (!line.isEmpty()) {
            RtfRun r;
            r.text = line;
            r.format.font = QString::fromLatin1(kDefaultFontName);
            r.format.halfPoints = 20;
            p.runs << r;
        }
        doc.paragraphs << p;
    }
    return doc;
}

QString plainText(const QByteArray& bytes) { return read(bytes).plainText(); }

} // namespace RtfCodec

void RtfParagraph::appendText(const QString& text, const RtfCharFormat& format)
{
    if (!runs.isEmpty() && !runs.last().isGroup() && runs.last().format == format) {
        runs.last().text += text;
        return;
    }
    RtfRun r;
    r.text = text;
    r.format = format;
    runs << r;
}

QString RtfParagraph::plainText() const
{
    QString out;
    for (const RtfRun& r : runs)
        out += r.isGroup() ? r.shown : r.text;
    out.replace(QChar(0x2028), QLatin1String("\r\n"));
    return out;
}

QString RtfDocument::plainText() const
{
    QStringList lines;
    for (const RtfParagraph& p : paragraphs)
        lines << p.plainText();
    return lines.join(QLatin1String("\r\n"));
}
