#pragma once
// The rich text the server stores (notes, examination results, version descriptions):
// RTF as the rich-text editors write it, read into paragraphs of formatted runs and
// written back.
//
// What is understood: paragraphs and line breaks, alignment, bullets, bold, italic,
// underline, font, size and colour, tabs, tables (a row becomes one paragraph whose
// cells are separated by tabs, and is written back as a table row), and text in the
// code page (Windows-1252, through AnsiText) or as Unicode escapes. What is not
// understood is kept as it was: a group of the header (style sheet, document
// information, generator...) and the header's own control words go back into the
// header, and a group inside the text (a picture, a field, a bookmark...) becomes a run
// holding its bytes, written back in its place. Other control words of the text
// (spacing, language, highlighting) are read past.
//
// A text read and written back with its paragraphs unchanged is the same text, byte for
// byte: the writer hands back what was read. An edited text is written whole, with the
// header, fonts and colours of the text it came from.
//
// The reader is bounded: it never recurses, nesting deeper than 200 groups is read past,
// control words and numbers have a length limit, and "\binN" data never runs past the end.
// Text that is not RTF at all reads as plain text (one paragraph per line).
//
//   RtfDocument doc = RtfCodec::read(tbAnotacion->FieldByName("Anotacion")->AsBytes());
//   const QString plano = doc.plainText();              // "AnotacionTxt"
//   doc.paragraphs[0].runs[0].format.bold = true;
//   const QByteArray rtf = RtfCodec::write(doc);
#include <QByteArray>
#include <QList>
#include <QRgb>
#include <QString>

#include <optional>

struct RtfCharFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QString font;                 // family name; "" when the text names none
    int halfPoints = 24;          // size in half points (\fs): 24 is 12 pt
    std::optional<QRgb> color;    // none: the automatic colour

    bool operator==(const RtfCharFormat&) const = default;
};

struct RtfRun {
    QString text;           // '\t' tab (a cell boundary in a table row), U+2028 line break
    RtfCharFormat format;
    QByteArray group;       // not empty: a group kept as it was ("{\field...}"); text is then empty
    QString shown;          // what such a group shows (a field's result), for display only

    bool isGroup() const { return !group.isEmpty(); }
    bool operator==(const RtfRun&) const = default;
};

enum class RtfAlign { Left, Center, Right, Justify };

struct RtfParagraph {
    RtfAlign align = RtfAlign::Left;
    bool bullet = false;
    bool tableRow = false;  // a table row: its cells are the text between tabs
    // The row's cell right edges in twips (\cellx), as read: layout carried along, not
    // content. They are written back when they are as many as the cells (otherwise the
    // cells get even widths) and paragraphs compare without them.
    QList<int> cellEdges;
    QList<RtfRun> runs;

    QString plainText() const;
    // Appends text in a format: to the last run when it has that format, else as a run
    // of its own (runs of one format never stand side by side).
    void appendText(const QString& text, const RtfCharFormat& format);
    bool operator==(const RtfParagraph& o) const
    {
        return align == o.align && bullet == o.bullet && tableRow == o.tableRow && runs == o.runs;
    }
};

struct RtfFont {
    int number = 0;
    QByteArray family = "fnil";  // \fnil, \fswiss, \froman...
    int charset = 0;
    QString name;

    bool operator==(const RtfFont&) const = default;
};

struct RtfDocument {
    QList<RtfParagraph> paragraphs;   // at least one

    // What the writer takes from the text read.
    QList<RtfFont> fonts;
    int defaultFont = 0;
    QList<std::optional<QRgb>> colors; // the colour table; an empty entry is the automatic colour
    QByteArray header;                 // header words and groups not understood, as they were
    QByteArray source;                 // the bytes read
    QList<RtfParagraph> sourceParagraphs;

    // The text without formatting: paragraphs joined with CR LF, a table row's cells
    // with tabs, a line break as CR LF, a kept group as what it shows.
    QString plainText() const;
};

namespace RtfCodec {

// Whether the bytes are RTF ("{\rtf" after optional blanks).
bool isRtf(const QByteArray& bytes);
RtfDocument read(const QByteArray& bytes);
QByteArray write(const RtfDocument& doc);
// A document of plain text: one paragraph per line, in Arial 10.
RtfDocument fromPlainText(const QString& text);
// The plain text of stored rich text (or of plain text stored as it is).
QString plainText(const QByteArray& bytes);

} // namespace RtfCodec
