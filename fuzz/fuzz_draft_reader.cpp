// The clinical draft reader over hostile bytes: the draft file taken apart, then its rows
// loaded into a dataset as the form's autosave does. Anything but a loaded draft or an
// AppError (a refused file) is a fault.
#include "fuzz/FuzzSupport.h"
#include "health/formengine/DraftFile.h"
#include "platform/data/ClientDataSet.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        const DraftFile::Contents draft = DraftFile::read(inputBytes(data, size));
        TClientDataSet rows;
        rows.loadFromJson(draft.rows);
        // A loaded draft is written and read back the same.
        TClientDataSet again;
        again.loadFromJson(rows.saveToJson());
        if (again.RecordCount() != rows.RecordCount() || again.FieldCount() != rows.FieldCount())
            __builtin_trap();
    } catch (const AppError&) {
    }
    return 0;
}
