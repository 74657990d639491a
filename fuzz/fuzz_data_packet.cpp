// The XML data packet reader over hostile bytes: a packet, or a FileError saying why
// not. A packet read is written and must read back equal, and write back the same
// bytes; a flat one loads into a dataset (or is refused with a FileError), and the
// dataset saves and loads back to the same packet.
#include "fuzz/FuzzSupport.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataPacketXml.h"

#include <cstdio>
#include <cstdlib>

namespace {

void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "data packet: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = inputBytes(data, size);
    DataPacketXml::Packet p;
    try {
        p = DataPacketXml::read(input, QStringLiteral("fuzz.xml"));
    } catch (const FileError& e) {
        check(e.message().startsWith(QStringLiteral("El archivo \"fuzz.xml\" no es un paquete de datos válido: ")),
              "a refusal without its reason");
        return 0;
    }
    const QByteArray written = DataPacketXml::write(p);
    DataPacketXml::Packet back;
    try {
        back = DataPacketXml::read(written, QStringLiteral("fuzz.xml"));
    } catch (const FileError& e) {
        std::fprintf(stderr, "%s\n", e.message().toUtf8().constData());
        check(false, "a written packet refused");
    }
    check(back == p, "a written packet read back otherwise");
    check(DataPacketXml::write(back) == written, "a packet written twice otherwise");

    TClientDataSet ds;
    try {
        DataPacketXml::toDataSet(p, ds, QStringLiteral("fuzz.xml"));
    } catch (const FileError&) {
        return 0; // nested rows, or a duplicate field name
    }
    const QByteArray saved = DataPacketXml::write(DataPacketXml::fromDataSet(ds));
    TClientDataSet again;
    DataPacketXml::toDataSet(DataPacketXml::read(saved, QStringLiteral("fuzz.xml")), again, QStringLiteral("fuzz.xml"));
    check(DataPacketXml::write(DataPacketXml::fromDataSet(again)) == saved, "a dataset saved twice otherwise");
    return 0;
}
