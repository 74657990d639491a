// The version reader of Windows programs over hostile bytes: a version, "no version",
// "not a program" or "damaged" are the only answers; reading past the input (which the
// sanitizer sees, the input being an exact-size copy) or looping is a fault. A version
// read must read again the same from the same bytes with junk after them.
#include "fuzz/FuzzSupport.h"
#include "platform/system/FileVersion.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An exact-size heap copy, so a read one byte past the end is reported.
    std::unique_ptr<char[]> copy(new char[size ? size : 1]);
    std::memcpy(copy.get(), data, size);
    const FileVersion::Info info = FileVersion::read(QByteArrayView(copy.get(), qsizetype(size)));
    const bool explained = info.status != FileVersion::Status::Damaged || info.problem.startsWith(QStringLiteral("El archivo está dañado: "));
    if (!explained || info.status == FileVersion::Status::Unreadable) {
        std::fprintf(stderr, "file_version: an answer without its reason\n");
        std::abort();
    }
    if (info.status == FileVersion::Status::Found) {
        QByteArray longer(copy.get(), qsizetype(size));
        longer += QByteArray(64, '\xCC');
        const FileVersion::Info again = FileVersion::read(longer);
        if (again.status != FileVersion::Status::Found || again.file != info.file || again.product != info.product) {
            std::fprintf(stderr, "file_version: bytes after the image changed the version\n");
            std::abort();
        }
    }
    return 0;
}
