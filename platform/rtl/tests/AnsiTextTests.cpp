// Texts exchanged with the server as files: Windows-1252, CR LF, byte-order marks read.
#include "platform/rtl/AnsiText.h"

#include <QByteArray>
#include <QStringList>
#include <gtest/gtest.h>

using namespace AnsiText;

TEST(AnsiText, Windows1252WithCrLfAndByteOrderMarks)
{
    const QStringList lines = {QStringLiteral("begin"), QStringLiteral("  Valor := 'Año €'; // ñ"), QStringLiteral("end.")};
    const QByteArray ansi = linesToAnsiText(lines);
    EXPECT_EQ(ansi, QByteArray("begin\r\n  Valor := 'A\xF1o \x80'; // \xF1\r\nend.\r\n"));
    EXPECT_EQ(linesFromStoredText(ansi), lines);

    struct Case {
        QByteArray bytes;
        QStringList lines;
    };
    const Case cases[] = {
        {QByteArray("\xEF\xBB\xBFl\xC3\xADnea\r\nb"), {QStringLiteral("línea"), QStringLiteral("b")}},
        {QByteArray("\xFF\xFE" "a\0\r\0\n\0b\0", 10), {QStringLiteral("a"), QStringLiteral("b")}},
        {QByteArray("a\nb\rc\r\n\r\n"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QString()}},
        {QByteArray("\x93" "comillas\x94"), {QStringLiteral("\u201Ccomillas\u201D")}},
        {QByteArray(), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(linesFromStoredText(c.bytes), c.lines) << c.bytes.toHex().toStdString();

    // What the code page lacks becomes '?'; unassigned bytes survive a round trip.
    EXPECT_EQ(encodeWindows1252(QStringLiteral("x\u4E2Dy")), QByteArray("x?y"));
    EXPECT_EQ(encodeWindows1252(decodeWindows1252(QByteArray("\x81\x8D"))), QByteArray("\x81\x8D"));
}

TEST(AnsiText, CharactersTheCodePageLacksAreCounted)
{
    const struct {
        QString text;
        int lacking;
    } cases[] = {
        {QStringLiteral("Año € “x” ñ\t1\r\n"), 0},
        {QStringLiteral("Ω\t\u4E2D"), 2},
        {QStringLiteral("a\U0001F600b"), 1},   // one character, two UTF-16 units
        {QString(), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(unencodableCount(c.text), c.lacking) << c.text.toStdString();
}

TEST(AnsiText, TheFirstCharacterTheCodePageLacksIsFoundWithItsPlace)
{
    const struct {
        QStringList lines;
        int line, column;
        QString character;
    } cases[] = {
        {{QStringLiteral("begin"), QStringLiteral("  Año := '€“”';"), QStringLiteral("end.")}, 0, 0, QString()},
        {{QStringLiteral("begin"), QString(), QStringLiteral("  x := 'Ω'; y := '中';")}, 3, 9, QStringLiteral("Ω")},
        {{QStringLiteral("a\U0001F600b\u4E2D")}, 1, 2, QStringLiteral("\U0001F600")},
        {{}, 0, 0, QString()},
    };
    for (const auto& c : cases) {
        const Unencodable u = firstUnencodable(c.lines);
        EXPECT_EQ(u.found(), c.line > 0) << c.lines.join('|').toStdString();
        EXPECT_EQ(u.line, c.line);
        EXPECT_EQ(u.column, c.column);
        EXPECT_EQ(u.character, c.character);
    }
}
