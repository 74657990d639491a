// The rich-text editor gives back what it was given while nothing changes, and what it
// shows once edited: bold, colour, alignment and bullets from its bar survive a trip
// through the stored text.
#include "platform/widgets/RichTextEdit.h"

#include <QAction>
#include <QComboBox>
#include <QFontComboBox>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

const QByteArray kStored[] = {
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang3082{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}}\r\n"
    "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
    "\\pard\\sa200\\sl276\\slmult1\\f0\\fs22\\lang10 Paciente estable.\\par\r\nSin novedad.\\par\r\n}\r\n",
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman Times New Roman;}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
    "\\pard\\qc\\f0\\fs20 Texto \\b negrilla\\b0  y \\cf1 rojo\\cf0 , \\i\\cf2 azul cursiva\\i0\\cf0  \\ul subrayado\\ulnone  "
    "\\f1\\fs28 grande\\par\r\n\\pard\\qj Justificado\\par\r\n}",
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard Resultados:\\par\r\n"
    "\\trowd\\trgaph108\\cellx2000\\cellx4000\\cellx6000\\pard\\intbl Glucosa\\cell 95 mg/dl\\cell Normal\\cell\\row\r\n"
    "\\pard Fin\\line segunda l\\'ednea\\par}",
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Tahoma;}}\\uc1\\pard "
    "Ni\\'f1o con fiebre de 38\\'b0C \\'80 \\u8364? \\u937?\\u8805? 5\\~mg\\par}",
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red0\\green0\\blue255;}{\\stylesheet{\\s0 Normal;}}\r\n"
    "\\pard Ver {\\*\\bkmkstart inicio}{\\*\\bkmkend inicio}"
    "{\\field{\\*\\fldinst{HYPERLINK \"http://ejemplo/informe\"}}{\\fldrslt{\\ul\\cf1 el informe}}} y la imagen "
    "{\\pict\\pngblip\\picw10\\pich10\\bin4 }{}x}\\par}",
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fnil\\fcharset2 Symbol;}}\r\n"
    "\\pard{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'b7}}\\fi-360\\li360 Primero\\par\r\n"
    "{\\pntext\\f1\\'b7\\tab}Segundo\\par\r\n\\pard Sin vi\\'f1eta\\par}",
    "{\\rtf1 sin tabla de fuentes\\par}",
    "L\xednea uno\r\nL\xednea dos\r\n",
};

// Selects the characters [from, to) of the editor's text.
void select(RichTextEdit& ed, int from, int to)
{
    QTextCursor c = ed.editor()->textCursor();
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    ed.editor()->setTextCursor(c);
}

} // namespace

TEST(RichTextEdit, GivesBackWhatItShowsByteForByte)
{
    for (const QByteArray& stored : kStored) {
        RichTextEdit ed(nullptr, QStringLiteral("edAnotacion"));
        ed.setRtf(stored);
        const RtfDocument read = RtfCodec::read(stored);
        EXPECT_EQ(ed.document().paragraphs, read.paragraphs) << stored.toStdString();
        EXPECT_EQ(ed.rtf(), stored) << stored.toStdString();
        EXPECT_EQ(ed.plainText(), read.plainText());
        EXPECT_FALSE(ed.isModified());
        // The memo field's text form too.
        ed.setRtfText(QString::fromLatin1(stored));
        EXPECT_EQ(ed.rtfText().toLatin1(), stored);
    }
}

TEST(RichTextEdit, EditsMadeWithTheBarSurviveTheStoredText)
{
    RichTextEdit::setColorChooser([](QWidget*, const QColor&) { return std::optional<QColor>(QColor(0, 128, 0)); });
    for (const QByteArray& stored : kStored) {
        RichTextEdit ed;
        ed.setRtf(stored);
        select(ed, 0, 3);
        ed.actionBold->trigger();
        ed.actionColor->trigger();
        ed.actionAlignRight->trigger();
        ed.setBullets(true);
        ed.setFontFamily(QStringLiteral("Courier New"));
        ed.setFontPointSize(13.5);
        QTextCursor end = ed.editor()->textCursor();
        end.movePosition(QTextCursor::End);
        ed.editor()->setTextCursor(end);
        QTest::keyClicks(ed.editor(), QStringLiteral(" nuevo"));
        ed.editor()->insertPlainText(QStringLiteral(" añadido {€}"));
        EXPECT_TRUE(ed.isModified());

        const QByteArray written = ed.rtf();
        ASSERT_NE(written, stored);
        const RtfDocument shown = ed.document();
        const RtfRun& first = shown.paragraphs[0].runs[0];
        EXPECT_TRUE(first.format.bold) << stored.toStdString();
        EXPECT_EQ(first.format.color, qRgb(0, 128, 0));
        EXPECT_EQ(first.format.font, QStringLiteral("Courier New"));
        EXPECT_EQ(first.format.halfPoints, 27);
        EXPECT_EQ(shown.paragraphs[0].align, RtfAlign::Right);
        EXPECT_TRUE(shown.paragraphs[0].bullet);
        EXPECT_TRUE(shown.plainText().endsWith(QStringLiteral(" nuevo añadido {€}")));

        // Read again, the same text shows, and it is given back as it came.
        RichTextEdit again;
        again.setRtf(written);
        EXPECT_EQ(again.document().paragraphs, shown.paragraphs) << written.toStdString();
        EXPECT_EQ(again.rtf(), written);
    }
    RichTextEdit::setColorChooser(nullptr);
}

TEST(RichTextEdit, TheBarFollowsTheCaretAndTheAutomaticColourComesBack)
{
    RichTextEdit ed;
    ed.setRtf(kStored[1]);
    select(ed, 7, 8); // inside "negrilla"
    EXPECT_TRUE(ed.actionBold->isChecked());
    EXPECT_TRUE(ed.actionAlignCenter->isChecked());
    EXPECT_EQ(ed.cbTamano->currentText(), QStringLiteral("10"));
    EXPECT_EQ(ed.cbFuente->currentText(), QStringLiteral("Arial"));
    select(ed, 17, 21); // "rojo"
    ASSERT_EQ(ed.document().paragraphs[0].runs[3].text, QStringLiteral("rojo"));
    ed.setTextColor(QColor());
    EXPECT_EQ(ed.document().paragraphs[0].runs[2].text, QStringLiteral(" y rojo, "));
    EXPECT_EQ(ed.document().paragraphs[0].runs[2].format.color, std::nullopt);

    ed.setReadOnly(true);
    EXPECT_FALSE(ed.toolBar()->isEnabled());
    ed.clear();
    EXPECT_EQ(ed.plainText(), QString());
    EXPECT_TRUE(RtfCodec::isRtf(ed.rtf()));
}
