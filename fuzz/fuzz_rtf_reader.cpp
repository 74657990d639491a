// The rich-text reader over hostile bytes. Whatever it reads must write back unchanged
// as the same bytes; and the text it writes once edited must read back as edited (the
// runs, paragraphs and kept groups it held), and write back unchanged again.
#include "fuzz/FuzzSupport.h"
#include "platform/rtl/RtfCodec.h"

#include <cstdio>
#include <cstdlib>

namespace {

void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "rtf: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = inputBytes(data, size);
    RtfDocument doc = RtfCodec::read(input);
    check(!doc.paragraphs.isEmpty(), "a document without paragraphs");
    check(RtfCodec::write(doc) == input, "an unchanged text written back otherwise");
    (void)doc.plainText();

    // An edit: the first paragraph centred and a paragraph added.
    doc.paragraphs[0].align = doc.paragraphs[0].align == RtfAlign::Center ? RtfAlign::Right : RtfAlign::Center;
    RtfParagraph added;
    RtfRun run;
    run.text = QStringLiteral("añadido {\\} €\tΩ");
    run.format.bold = true;
    run.format.color = qRgb(0x12, 0x34, 0x56);
    added.runs << run;
    doc.paragraphs << added;
    const QByteArray written = RtfCodec::write(doc);
    const RtfDocument back = RtfCodec::read(written);
    check(back.paragraphs == doc.paragraphs, "an edited text read back otherwise");
    check(RtfCodec::write(back) == written, "a written text written back otherwise");
    return 0;
}
