// The table object loader over a hostile reply: the bytes are parsed as the reply's
// JSON, then loaded into a new dataset and into one with fields of its own, and every
// loaded value is read back; the same bytes, as the table of a reply arriving in
// pieces (their size chosen by the input's length), are also read as they come. Anything
// but a loaded table or an AppError is a fault.
#include "framework/clientruntime/BlockingSocket.h"
#include "framework/clientruntime/JSONTools.h"
#include "fuzz/FuzzSupport.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Json.h"

#include <algorithm>
#include <cstring>

namespace {

// Bytes handed over in pieces of a fixed size, the total not told.
class Pieces : public ByteSource {
public:
    Pieces(const QByteArray& bytes, size_t piece) : m_bytes(bytes), m_piece(piece) {}
    size_t read(char* dst, size_t max) override
    {
        const size_t n = std::min({max, m_piece, size_t(m_bytes.size()) - m_pos});
        std::memcpy(dst, m_bytes.constData() + m_pos, n);
        m_pos += n;
        return n;
    }
    int64_t totalSize() const override { return -1; }

private:
    const QByteArray& m_bytes;
    size_t m_piece;
    size_t m_pos = 0;
};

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
    {
        const QByteArray reply = "{\"result\":" + QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)) + "}";
        Pieces src(reply, 1 + size % 61);
        TClientDataSet streamed;
        TTableTarget target;
        target.target = &streamed;
        target.name = QStringLiteral("result");
        try {
            TJSONReply r;
            r.read(src, &target);
            if (r.holdsTable(target))
                r.commitTable();
            readAll(streamed);
        } catch (const AppError&) {
        }
    }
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
