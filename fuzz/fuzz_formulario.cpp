// The stored form of the form designer ("Formulario") over hostile text: a form that
// reads must write out and read again to the same form. Anything but a form or an
// AppError (a refused text) is a fault.
#include "fuzz/FuzzSupport.h"
#include "platform/widgets/formdesigner/FormDocument.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    formdesigner::FormDocument form;
    try {
        form = formdesigner::FormDocument::read(inputBytes(data, size));
    } catch (const AppError&) {
        return 0;
    }
    try {
        if (formdesigner::FormDocument::read(form.write()) != form) {
            std::fprintf(stderr, "formulario: a form read does not read back as written\n");
            std::abort();
        }
    } catch (const AppError& e) {
        std::fprintf(stderr, "formulario: a form read is refused once written: %s\n", qPrintable(e.message()));
        std::abort();
    }
    return 0;
}
