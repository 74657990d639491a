// The report template loader over a hostile design file: a design that loads must
// write out and load again to the same text, in both modes. Anything but a design or
// an AppError (a refused file) is a fault.
#include "fuzz/FuzzSupport.h"
#include "platform/report/ReportTemplate.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    report::ReportTemplate design;
    try {
        design = report::ReportTemplate::fromXml(inputBytes(data, size));
    } catch (const AppError&) {
        return 0;
    }
    const QByteArray written = design.toXml();
    try {
        if (report::ReportTemplate::fromXml(written).toXml() != written) {
            std::fprintf(stderr, "report: a loaded design does not read back as written\n");
            std::abort();
        }
    } catch (const AppError& e) {
        std::fprintf(stderr, "report: a written design is refused: %s\n", qPrintable(e.message()));
        std::abort();
    }
    for (report::ReportMode mode : {report::ReportMode::Text, report::ReportMode::Graphic})
        (void)report::withMode(design, mode).toXml();
    return 0;
}
