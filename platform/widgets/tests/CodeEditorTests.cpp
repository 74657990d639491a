// The script editor: the dialect coloured across lines, the caret placed where a check
// says, text found around the end, a line gone to, answers through the dialog service.
#include "platform/widgets/CodeEditor.h"

#include "platform/rtl/MessageService.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

// The colour the editor gives to the text at (line, column), both from 1.
QColor colourAt(const CodeEditor& ed, int line, int column)
{
    const QTextBlock b = ed.editor()->document()->findBlockByNumber(line - 1);
    for (const QTextLayout::FormatRange& r : b.layout()->formats())
        if (column - 1 >= r.start && column - 1 < r.start + r.length)
            return r.format.foreground().color();
    return QColor();
}

} // namespace

TEST(CodeEditor, ColoursTheDialectAcrossLines)
{
    CodeEditor ed(nullptr, QStringLiteral("fsFormula"));
    ed.setKeywords({QStringLiteral("begin"), QStringLiteral("end"), QStringLiteral("if"), QStringLiteral("then")});
    ed.setLines({QStringLiteral("BEGIN // inicio"),
                 QStringLiteral("  if Sueldo > 1000 then ValorTotal := 'a''b' + #13; { abierto"),
                 QStringLiteral("  sigue if } ValorTotal := $1F; (* otro *) end.")});
    const QColor blue(0, 0, 255), red(255, 0, 0), fuchsia(255, 0, 255), grey(Qt::darkGray);
    struct Case { int line, column; QColor colour; };
    const Case cases[] = {
        {1, 1, blue},    {1, 8, grey},    {2, 3, blue},    {2, 6, QColor()}, {2, 15, fuchsia}, {2, 20, blue},
        {2, 39, red},    {2, 42, red},    {2, 49, red},    {2, 51, QColor()}, {2, 53, grey},   {2, 56, grey},
        {3, 3, grey},    {3, 9, grey},    {3, 14, QColor()}, {3, 29, fuchsia}, {3, 35, grey},  {3, 44, blue},
    };
    for (const Case& c : cases)
        EXPECT_EQ(colourAt(ed, c.line, c.column), c.colour) << c.line << ":" << c.column;
}

TEST(CodeEditor, PlacesTheCaretAndShowsTheCheck)
{
    CodeEditor ed;
    ed.setLines({QStringLiteral("begin"), QStringLiteral("  x := 1;"), QStringLiteral("end.")});
    EXPECT_EQ(ed.lines(), (QStringList{"begin", "  x := 1;", "end."}));
    ed.showCheck(2, 3, QStringLiteral("Identificador no declarado: 'x'"));
    EXPECT_EQ(ed.caretLine(), 2);
    EXPECT_EQ(ed.caretColumn(), 3);
    EXPECT_EQ(ed.message(), QStringLiteral("Identificador no declarado: 'x'"));
    // Out of range: the nearest place.
    struct Case { int line, column, wantLine, wantColumn; };
    const Case cases[] = {{0, 0, 1, 1}, {9, 1, 3, 1}, {1, 99, 1, 6}, {3, -4, 3, 1}};
    for (const Case& c : cases) {
        ed.setCaret(c.line, c.column);
        EXPECT_EQ(ed.caretLine(), c.wantLine) << c.line << ":" << c.column;
        EXPECT_EQ(ed.caretColumn(), c.wantColumn) << c.line << ":" << c.column;
    }
    ed.setText(QStringLiteral("otro"));
    EXPECT_EQ(ed.message(), QString());
}

TEST(CodeEditor, FindsAroundTheEndAndGoesToALine)
{
    RecordingMessageService dialogs;
    ScopedMessageService scoped(dialogs);
    CodeEditor ed;
    ed.setLines({QStringLiteral("uno Total"), QStringLiteral("dos"), QStringLiteral("total tres")});
    ed.setCaret(2, 1);
    dialogs.answerInput(QStringLiteral("total"));
    ed.actionFind->trigger();
    EXPECT_EQ(ed.caretLine(), 3);
    ed.actionFindNext->trigger(); // around the end
    EXPECT_EQ(ed.caretLine(), 1);
    EXPECT_EQ(ed.editor()->textCursor().selectedText(), QStringLiteral("Total"));
    ed.actionFindPrevious->trigger();
    EXPECT_EQ(ed.caretLine(), 3);
    dialogs.answerInput(QStringLiteral("cuatro"));
    ed.actionFind->trigger();
    EXPECT_EQ(ed.message(), QStringLiteral("No se encontró \"cuatro\""));

    dialogs.answerInput(QStringLiteral("2"));
    ed.actionGoToLine->trigger();
    EXPECT_EQ(ed.caretLine(), 2);
    EXPECT_EQ(ed.caretColumn(), 1);
    dialogs.answerInput(QStringLiteral("7"));
    ed.actionGoToLine->trigger();
    EXPECT_EQ(ed.caretLine(), 2);
    EXPECT_EQ(ed.message(), QStringLiteral("\"7\" no es un número de línea del texto"));
    EXPECT_TRUE(dialogs.scriptConsumed());
    EXPECT_TRUE(dialogs.texts().contains(QStringLiteral("Número de línea (1 - 3) :")));
}
