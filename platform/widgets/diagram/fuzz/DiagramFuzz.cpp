// libFuzzer target for the diagram file reader: any bytes end in a diagram or in a
// refusal, never in a crash, a hang or unbounded memory. Built with -DQUORLA_FUZZ=ON
// under clang; the corpus lives beside it.
#include "platform/widgets/diagram/DiagramModel.h"

#include "platform/rtl/Exceptions.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        const diagram::Diagram d = diagram::loadDiagram(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
        // What was read saves and reads back the same.
        if (!(diagram::loadDiagram(diagram::saveDiagram(d)) == d))
            __builtin_trap();
    } catch (const AppError&) {
    }
    return 0;
}
