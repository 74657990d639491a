// An examination result of 500 KB of RTF (formatted paragraphs and text tables, no
// pictures) through the rich-text editor as the result form uses it: loaded, turned into
// its plain text, changed and written back as RTF. The form's budget is 300 ms for the
// whole round.
#include "platform/widgets/RichTextEdit.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QTextCursor>
#include <QTextEdit>

namespace {

const QByteArray& resultRtf()
{
    static const QByteArray rtf = [] {
        QByteArray t = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
                       "{\\f1\\fmodern\\fcharset0 Courier New;}}{\\colortbl ;\\red0\\green0\\blue128;}\r\n";
        int row = 0;
        while (t.size() < 500 * 1024) {
            t += "\\pard\\f0\\fs20\\b HALLAZGO " + QByteArray::number(row) + ":\\b0  estructura de aspecto "
                 "\\i normal\\i0 , sin lesiones focales ni colecciones; ecogenicidad conservada.\\par\r\n";
            // A table row of measurements every few paragraphs.
            if (row % 4 == 0)
                t += "\\trowd\\cellx2000\\cellx4000\\cellx6000\\intbl\\cf1 Medida " + QByteArray::number(row)
                     + "\\cf0\\cell " + QByteArray::number(row * 1.5, 'f', 1) + " mm\\cell normal\\cell\\row\r\n";
            ++row;
        }
        t += "}";
        return t;
    }();
    return rtf;
}

void BM_ResultLoadPlainAndSave(benchmark::State& state)
{
    const QByteArray& rtf = resultRtf();
    RichTextEdit editor;
    for (auto _ : state) {
        editor.setRtf(rtf);
        const QString plain = editor.plainText();
        QTextCursor end = editor.editor()->textCursor();
        end.movePosition(QTextCursor::End);
        end.insertText(QStringLiteral(" revisado"));
        const QByteArray saved = editor.rtf();
        benchmark::DoNotOptimize(plain.size());
        benchmark::DoNotOptimize(saved.size());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * rtf.size());
}
BENCHMARK(BM_ResultLoadPlainAndSave)->Unit(benchmark::kMillisecond);

} // namespace
