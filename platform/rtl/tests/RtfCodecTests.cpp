// Rich text as the server stores it: read into paragraphs and runs, written back byte for
// byte while unchanged, and written whole, readable again, once edited.
#include "platform/rtl/RtfCodec.h"

#include <gtest/gtest.h>

namespace {

struct Stored {
    const char* name;
    QByteArray rtf;
    const char* plain; // UTF-8
};

const QList<Stored>& storedTexts()
{
    static const QList<Stored> texts = {
        {"plain",
         "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang3082{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}}\r\n"
         "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
         "\\pard\\sa200\\sl276\\slmult1\\f0\\fs22\\lang10 Paciente estable.\\par\r\n"
         "Sin novedad.\\par\r\n}\r\n",
         "Paciente estable.\r\nSin novedad."},
        {"bold and colour runs",
         "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman Times New Roman;}}\r\n"
         "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
         "\\pard\\qc\\f0\\fs20 Texto \\b negrilla\\b0  y \\cf1 rojo\\cf0 , \\i\\cf2 azul cursiva\\i0\\cf0  \\ul subrayado\\ulnone  "
         "\\f1\\fs28 grande\\par\r\n}",
         "Texto negrilla y rojo, azul cursiva subrayado grande"},
        {"a table",
         "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard Resultados:\\par\r\n"
         "\\trowd\\trgaph108\\cellx2000\\cellx4000\\cellx6000\\pard\\intbl Glucosa\\cell 95 mg/dl\\cell Normal\\cell\\row\r\n"
         "\\trowd\\trgaph108\\cellx2000\\cellx4000\\cellx6000\\pard\\intbl Urea\\cell\\cell Pendiente\\par revisar\\cell\\row\r\n"
         "\\pard Fin\\par}",
         "Resultados:\r\nGlucosa\t95 mg/dl\tNormal\r\nUrea\t\tPendiente\r\nrevisar\r\nFin"},
        {"Windows-1252 characters",
         "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Tahoma;}}\\uc1\\pard "
         "Ni\\'f1o con fiebre de 38\\'b0C \\'80 \\u8364? \\'e1\\'e9\\'ed\\'f3\\'fa \\u937?\\u8805? 5\\~mg\\par}",
         "Niño con fiebre de 38°C € € áéíóú Ω≥ 5\xc2\xa0mg"},
        {"unknown groups",
         "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red0\\green0\\blue255;}"
         "{\\stylesheet{\\s0 Normal;}}{\\info{\\author Dr. P\\'e9rez}}\\paperw12240\r\n"
         "\\pard Ver {\\*\\bkmkstart inicio}{\\*\\bkmkend inicio}"
         "{\\field{\\*\\fldinst{HYPERLINK \"http://ejemplo/informe\"}}{\\fldrslt{\\ul\\cf1 el informe}}} y la imagen "
         "{\\pict\\pngblip\\picw10\\pich10\\bin4 }{}x}\\par\\pard{\\*\\unknownword con {anidado}} fin.\\par}",
         "Ver el informe y la imagen [imagen]\r\n fin."},
        {"bullets",
         "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fnil\\fcharset2 Symbol;}}\r\n"
         "\\pard{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'b7}}\\fi-360\\li360 Primero\\par\r\n"
         "{\\pntext\\f1\\'b7\\tab}Segundo\\par\r\n\\pard Sin vi\\'f1eta\\par}",
         "Primero\r\nSegundo\r\nSin viñeta"},
        // Two fonts whose names differ only in case stay two fonts once edited.
        {"fonts named alike but for their case",
         "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 ARIAL;}}\\pard\\f1 Uno \\f0 dos\\par}", "Uno dos"},
        {"plain text stored as it is", "L\xednea uno\r\nL\xednea dos\r\n", "Línea uno\r\nLínea dos"},
    };
    return texts;
}

RtfRun run(const QString& text, RtfCharFormat f = {})
{
    RtfRun r;
    r.text = text;
    r.format = f;
    return r;
}

} // namespace

TEST(RtfCodec, StoredTextsReadAndWriteBackByteForByte)
{
    for (const Stored& s : storedTexts()) {
        const RtfDocument doc = RtfCodec::read(s.rtf);
        EXPECT_EQ(doc.plainText(), QString::fromUtf8(s.plain)) << s.name;
        EXPECT_EQ(RtfCodec::write(doc), s.rtf) << s.name;
    }
}

TEST(RtfCodec, EditedTextsAreWrittenWholeAndReadBackAsEdited)
{
    for (const Stored& s : storedTexts()) {
        RtfDocument doc = RtfCodec::read(s.rtf);
        doc.paragraphs[0].align = RtfAlign::Right;
        RtfParagraph added;
        RtfCharFormat f;
        f.bold = true;
        f.font = QStringLiteral("Courier New");
        f.halfPoints = 18;
        f.color = qRgb(0x12, 0x80, 0x40);
        added.runs << run(QStringLiteral("Añadido {con} \\llaves\\ €, Ω y\ttabulador"), f);
        added.bullet = true;
        doc.paragraphs << added;
        const QByteArray written = RtfCodec::write(doc);
        EXPECT_NE(written, s.rtf) << s.name;
        const RtfDocument back = RtfCodec::read(written);
        EXPECT_EQ(back.paragraphs, doc.paragraphs) << s.name << "\n" << written.toStdString();
        // The header's unknown parts and the kept groups travel with the text.
        EXPECT_EQ(back.header, doc.header) << s.name;
        // Unchanged since, the written text is written back as it is.
        EXPECT_EQ(RtfCodec::write(back), written) << s.name;
    }
}

TEST(RtfCodec, ReadsRunsTablesAndKeptGroups)
{
    const QList<Stored>& texts = storedTexts();
    const RtfDocument runs = RtfCodec::read(texts[1].rtf);
    ASSERT_EQ(runs.paragraphs.size(), 1);
    const RtfParagraph& p = runs.paragraphs[0];
    EXPECT_EQ(p.align, RtfAlign::Center);
    ASSERT_GE(p.runs.size(), 8);
    EXPECT_EQ(p.runs[0].text, "Texto ");
    EXPECT_FALSE(p.runs[0].format.bold);
    EXPECT_EQ(p.runs[0].format.font, "Arial");
    EXPECT_EQ(p.runs[0].format.halfPoints, 20);
    EXPECT_EQ(p.runs[1].text, "negrilla");
    EXPECT_TRUE(p.runs[1].format.bold);
    EXPECT_EQ(p.runs[2].text, " y ");
    EXPECT_EQ(p.runs[3].text, "rojo");
    EXPECT_EQ(p.runs[3].format.color, qRgb(255, 0, 0));
    EXPECT_EQ(p.runs[4].format.color, std::nullopt);
    EXPECT_TRUE(p.runs[5].format.italic);
    EXPECT_EQ(p.runs[5].format.color, qRgb(0, 0, 255));
    EXPECT_TRUE(p.runs[7].format.underline);
    EXPECT_EQ(p.runs.last().text, "grande");
    EXPECT_EQ(p.runs.last().format.font, "Times New Roman");
    EXPECT_EQ(p.runs.last().format.halfPoints, 28);

    const RtfDocument table = RtfCodec::read(texts[2].rtf);
    ASSERT_EQ(table.paragraphs.size(), 4);
    EXPECT_TRUE(table.paragraphs[1].tableRow);
    EXPECT_EQ(table.paragraphs[1].cellEdges, (QList<int>{2000, 4000, 6000}));
    EXPECT_EQ(table.paragraphs[2].plainText(), QStringLiteral("Urea\t\tPendiente\r\nrevisar"));
    EXPECT_FALSE(table.paragraphs[3].tableRow);

    const RtfDocument kept = RtfCodec::read(texts[4].rtf);
    EXPECT_EQ(kept.header, QByteArray("{\\stylesheet{\\s0 Normal;}}{\\info{\\author Dr. P\\'e9rez}}\\paperw12240"));
    QList<QByteArray> groups;
    for (const RtfRun& r : kept.paragraphs[0].runs)
        if (r.isGroup())
            groups << r.group;
    EXPECT_EQ(groups, (QList<QByteArray>{"{\\*\\bkmkstart inicio}", "{\\*\\bkmkend inicio}",
                                         "{\\field{\\*\\fldinst{HYPERLINK \"http://ejemplo/informe\"}}{\\fldrslt{\\ul\\cf1 el informe}}}",
                                         "{\\pict\\pngblip\\picw10\\pich10\\bin4 }{}x}"}));

    const RtfDocument bullets = RtfCodec::read(texts[5].rtf);
    EXPECT_TRUE(bullets.paragraphs[0].bullet);
    EXPECT_TRUE(bullets.paragraphs[1].bullet);
    EXPECT_FALSE(bullets.paragraphs[2].bullet);
}

TEST(RtfCodec, PlainTextBecomesRichTextAndBack)
{
    RtfDocument doc = RtfCodec::fromPlainText(QStringLiteral("Primera línea\r\n\r\nTercera {x}"));
    ASSERT_EQ(doc.paragraphs.size(), 3);
    const QByteArray rtf = RtfCodec::write(doc);
    EXPECT_TRUE(RtfCodec::isRtf(rtf));
    const RtfDocument back = RtfCodec::read(rtf);
    EXPECT_EQ(back.paragraphs, doc.paragraphs);
    EXPECT_EQ(back.plainText(), QStringLiteral("Primera línea\r\n\r\nTercera {x}"));
    EXPECT_EQ(RtfCodec::plainText(QByteArray()), QString());
    EXPECT_EQ(RtfCodec::read(QByteArray()).paragraphs.size(), 1);
}

TEST(RtfCodec, HostileTextIsReadWithinBounds)
{
    struct Case { QByteArray rtf; QString plain; };
    const Case cases[] = {
        // Nesting far beyond the limit: read past, the text around it kept.
        {"{\\rtf1 antes" + QByteArray(100000, '{') + "hondo" + QByteArray(100000, '}') + " despu\\'e9s}", QStringLiteral("antes después")},
        // Binary data longer than the text: it ends there.
        {"{\\rtf1 a{\\pict\\bin999999999 xyz", QStringLiteral("a")},
        // Numbers and words beyond their limits, an escape cut at the end.
        {"{\\rtf1\\fs99999999999999999999 b\\" + QByteArray(5000, 'x') + "9 c\\'4", QStringLiteral("bc")},
        // Unicode escapes skip as many characters as told, and no more than ten.
        {"{\\rtf1 \\u-4064?d\\uc2\\u65 efg\\uc99999\\u66 0123456789X}", QString(QChar(0xF020)) + QStringLiteral("dAgBX")},
        // Braces too many, too few, or nothing at all.
        {"{\\rtf1 x}}}}} y", QStringLiteral("x")},
        {"{\\rtf1 {{{z", QStringLiteral("z")},
        {"{\\rtf", QString()},
    };
    for (const Case& c : cases) {
        const RtfDocument doc = RtfCodec::read(c.rtf);
        EXPECT_EQ(doc.plainText(), c.plain) << c.rtf.left(60).toStdString();
        EXPECT_EQ(RtfCodec::write(doc), c.rtf);
    }
}
