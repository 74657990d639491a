#pragma once
// Small Windows program images built byte by byte for the version reader's tests: the
// DOS header, the PE headers (32 or 64 bits), one ".rsrc" section holding a resource
// tree type 16 / name 1 / language 0x0C0A and the VS_VERSIONINFO block with its fixed
// file information.
#include <QByteArray>
#include <QtEndian>

#include <cstdint>

namespace pe_test {

struct PeSpec {
    bool bits64 = false;
    bool withResources = true;     // the resource directory and the ".rsrc" section
    bool withVersion = true;       // a type 16 entry in the resource tree
    uint16_t file[4] = {1, 0, 0, 0};
    uint16_t product[4] = {1, 0, 0, 0};
};

inline void put16(QByteArray& b, int at, uint16_t v) { qToLittleEndian(v, b.data() + at); }
inline void put32(QByteArray& b, int at, uint32_t v) { qToLittleEndian(v, b.data() + at); }

// Offsets of the parts, for tests that damage one of them.
constexpr int kPeAt = 0x40;
constexpr int kSectionRaw = 0x200;
constexpr uint32_t kSectionRva = 0x1000;
constexpr int kVersionBlockAt = 0x60; // inside the section

inline QByteArray peImage(const PeSpec& s)
{
    const int optionalSize = s.bits64 ? 240 : 224;
    const int sectionTable = kPeAt + 24 + optionalSize;
    const int rsrcSize = 0x100;
    QByteArray b(kSectionRaw + (s.withResources ? rsrcSize : 0), '\0');
    b[0] = 'M';
    b[1] = 'Z';
    put32(b, 0x3C, kPeAt);
    b.replace(kPeAt, 4, QByteArray("PE\0\0", 4));
    put16(b, kPeAt + 4, s.bits64 ? 0x8664 : 0x14C);
    put16(b, kPeAt + 6, s.withResources ? 1 : 0);
    put16(b, kPeAt + 20, uint16_t(optionalSize));
    const int opt = kPeAt + 24;
    put16(b, opt, s.bits64 ? 0x20B : 0x10B);
    const int count = opt + (s.bits64 ? 108 : 92);
    const int dirs = opt + (s.bits64 ? 112 : 96);
    put32(b, count, 16);
    if (!s.withResources)
        return b;
    put32(b, dirs + 16, kSectionRva);
    put32(b, dirs + 20, rsrcSize);
    b.replace(sectionTable, 5, QByteArray(".rsrc"));
    put32(b, sectionTable + 8, rsrcSize);
    put32(b, sectionTable + 12, kSectionRva);
    put32(b, sectionTable + 16, rsrcSize);
    put32(b, sectionTable + 20, kSectionRaw);

    // The tree: three directories of one id entry each, then the data entry.
    const int r = kSectionRaw;
    const auto directory = [&](int at, uint32_t id, uint32_t to) {
        put16(b, r + at + 14, 1);
        put32(b, r + at + 16, id);
        put32(b, r + at + 20, to);
    };
    directory(0x00, s.withVersion ? 16 : 3, 0x80000018);
    directory(0x18, 1, 0x80000030);
    directory(0x30, 0x0C0A, 0x48);
    const int blockSize = 92;
    put32(b, r + 0x48, kSectionRva + kVersionBlockAt);
    put32(b, r + 0x4C, blockSize);

    const int v = r + kVersionBlockAt;
    put16(b, v, blockSize);
    put16(b, v + 2, 52);
    const char16_t key[] = u"VS_VERSION_INFO";
    for (int i = 0; i < 16; ++i)
        put16(b, v + 6 + 2 * i, uint16_t(key[i]));
    const int f = v + 40;
    put32(b, f, 0xFEEF04BD);
    put32(b, f + 4, 0x00010000);
    put32(b, f + 8, uint32_t(s.file[0]) << 16 | s.file[1]);
    put32(b, f + 12, uint32_t(s.file[2]) << 16 | s.file[3]);
    put32(b, f + 16, uint32_t(s.product[0]) << 16 | s.product[1]);
    put32(b, f + 20, uint32_t(s.product[2]) << 16 | s.product[3]);
    return b;
}

} // namespace pe_test
