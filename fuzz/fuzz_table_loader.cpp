// The table object loader over a hostile reply: the bytes are parsed as the reply's
// JSON, then loaded into a new dataset and into one with fields of its own, and every
// loaded value is read back. Anything but a loaded table or an AppError is a fault.
#include "framework/clientruntime/JSONTools.h"
#include "fuzz/FuzzSupport.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Json.h"

namespace {

void readAll(TClientDataSet& ds)
{
    for (ds.First(); !ds.Eof(); ds.Next())
        for (int i = 0; i < ds.FieldCount(); ++i)
            (void)ds.Fields(i)->AsString();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    JsonDocument doc;
    if (!doc.parse(reinterpret_cast<const char*>(data), size))
        return 0;
    const JsonValue root = doc.root();
    if (!root.isObject())
        return 0;
    try {
        TClientDataSet created;
        TJSONTools::JSONToDataset(root, &created, nullptr, true);
        readAll(created);
    } catch (const AppError&) {
    }
    try {
        TClientDataSet existing;
        existing.FieldDefs().Add(QStringLiteral("Id"), ftInteger);
        existing.FieldDefs().Add(QStringLiteral("Nombre"), ftString, 20);
        existing.FieldDefs().Add(QStringLiteral("Valor"), ftCurrency);
        existing.FieldDefs().Add(QStringLiteral("Fecha"), ftDateTime);
        existing.CreateDataSet();
        TJSONTools::JSONToDataset(root, &existing, nullptr, false);
        readAll(existing);
    } catch (const AppError&) {
    }
    return 0;
}
