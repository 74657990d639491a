#include "platform/system/FileVersion.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>

namespace FileVersion {

namespace {

constexpr uint32_t kVersionType = 16;          // RT_VERSION
constexpr uint32_t kFixedSignature = 0xFEEF04BD;
constexpr int kMaxSections = 96;               // the loader's own limit
constexpr qint64 kMaxFileSize = qint64(1) << 30;

struct Damaged {
    QString why;
};

[[noreturn]] void damaged(const char* why) { throw Damaged{QString::fromUtf8(why)}; }

// Little-endian reads that never leave the bytes they are given.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : m_bytes(bytes) {}

    qint64 size() const { return m_bytes.size(); }
    bool holds(qint64 offset, qint64 length) const
    {
        return offset >= 0 && length >= 0 && offset <= size() && length <= size() - offset;
    }
    uint16_t u16(qint64 offset) const
    {
        if (!holds(offset, 2))
            damaged("un encabezado termina antes de tiempo");
        return uint16_t(byte(offset) | byte(offset + 1) << 8);
    }
    uint32_t u32(qint64 offset) const
    {
        if (!holds(offset, 4))
            damaged("un encabezado termina antes de tiempo");
        return uint32_t(u16(offset)) | uint32_t(u16(offset + 2)) << 16;
    }

private:
    unsigned byte(qint64 offset) const { return uint8_t(m_bytes[offset]); }

    QByteArrayView m_bytes;
};

struct Section {
    uint32_t address = 0;   // where it is loaded (relative virtual address)
    uint32_t span = 0;      // how much of that the file holds
    uint32_t rawOffset = 0; // where its bytes are in the file
};

class Image {
public:
    explicit Image(QByteArrayView bytes) : r(bytes) {}

    Info read()
    {
        Info info;
        if (r.size() < 64 || r.u16(0) != 0x5A4D) // "MZ"
            return info;
        const qint64 pe = r.u32(0x3C);
        if (!r.holds(pe, 24))
            damaged("el encabezado del programa está fuera del archivo");
        if (r.u32(pe) != 0x00004550) // "PE\0\0": an old DOS program, or another format
            return info;
        const int sections = r.u16(pe + 6);
        const int optionalSize = r.u16(pe + 20);
        const qint64 optional = pe + 24;
        if (sections > kMaxSections)
            damaged("el programa declara demasiadas secciones");
        qint64 directories = 0;
        qint64 directoryCount = 0;
        switch (r.u16(optional)) {
        case 0x10B: directories = optional + 96; directoryCount = optional + 92; break;  // 32 bits
        case 0x20B: directories = optional + 112; directoryCount = optional + 108; break; // 64 bits
        default: damaged("el encabezado opcional es de un tipo desconocido");
        }
        // The resource directory is the third; it must lie inside the optional header.
        if (r.u32(directoryCount) < 3 || directories + 3 * 8 > optional + optionalSize) {
            info.status = Status::NoVersion;
            return info;
        }
        const uint32_t resources = r.u32(directories + 16);
        loadSections(optional + optionalSize, sections);
        if (resources == 0) {
            info.status = Status::NoVersion;
            return info;
        }
        return readResources(resources);
    }

private:
    void loadSections(qint64 table, int count)
    {
        if (!r.holds(table, qint64(count) * 40))
            damaged("la tabla de secciones está fuera del archivo");
        for (int i = 0; i < count; ++i) {
            const qint64 at = table + qint64(i) * 40;
            Section s;
            const uint32_t virtualSize = r.u32(at + 8);
            s.address = r.u32(at + 12);
            const uint32_t rawSize = r.u32(at + 16);
            s.rawOffset = r.u32(at + 20);
            // Bytes the section holds in the file; the rest of its memory is zeros.
            s.span = virtualSize ? std::min(virtualSize, rawSize) : rawSize;
            m_sections[m_count++] = s;
        }
    }

    // File offset of length bytes at a relative virtual address, all of them in one
    // section and in the file.
    qint64 offsetOf(uint32_t rva, qint64 length, qint64* available = nullptr) const
    {
        for (int i = 0; i < m_count; ++i) {
            const Section& s = m_sections[i];
            if (rva < s.address || qint64(rva) - s.address >= s.span)
                continue;
            const qint64 into = qint64(rva) - s.address;
            const qint64 offset = qint64(s.rawOffset) + into;
            if (length > s.span - into || !r.holds(offset, length))
                damaged("un recurso apunta fuera del archivo");
            if (available)
                *available = std::min<qint64>(s.span - into, r.size() - offset);
            return offset;
        }
        damaged("un recurso apunta fuera de las secciones del programa");
    }

    // The entry of a resource directory at rel (from the start of the resources):
    // the one with the given id, or the first when id is negative. -1 when none matches.
    qint64 entry(qint64 rel, int64_t id) const
    {
        if (rel < 0 || rel + 16 > m_span)
            damaged("un directorio de recursos está fuera de los recursos");
        const qint64 at = m_base + rel;
        const qint64 count = qint64(r.u16(at + 12)) + r.u16(at + 14);
        if (rel + 16 + count * 8 > m_span)
            damaged("un directorio de recursos está fuera de los recursos");
        for (qint64 i = 0; i < count; ++i) {
            const qint64 e = at + 16 + i * 8;
            if (id < 0 || r.u32(e) == uint32_t(id))
                return e;
        }
        return -1;
    }

    // Where an entry leads: a subdirectory (wanted true) or a data entry.
    qint64 target(qint64 entryAt, bool subdirectory) const
    {
        const uint32_t to = r.u32(entryAt + 4);
        if (bool(to & 0x80000000u) != subdirectory)
            damaged("el árbol de recursos no tiene la forma esperada");
        return qint64(to & 0x7FFFFFFFu);
    }

    Info readResources(uint32_t rva)
    {
        Info info;
        m_base = offsetOf(rva, 16, &m_span);
        // Type, name, language: three levels, no more.
        const qint64 type = entry(0, kVersionType);
        if (type < 0) {
            info.status = Status::NoVersion;
            return info;
        }
        const qint64 name = entry(target(type, true), -1);
        const qint64 language = name < 0 ? -1 : entry(target(name, true), -1);
        if (language < 0) {
            info.status = Status::NoVersion;
            return info;
        }
        const qint64 data = target(language, false);
        if (data + 16 > m_span)
            damaged("un recurso está fuera de los recursos");
        const uint32_t size = r.u32(m_base + data + 4);
        const qint64 block = offsetOf(r.u32(m_base + data), size);
        return readVersionBlock(block, size);
    }

    Info readVersionBlock(qint64 block, qint64 size) const
    {
        // VS_VERSIONINFO: length, value length, type, the key "VS_VERSION_INFO", padding
        // to four bytes, then the fixed file information.
        static const char16_t key[] = u"VS_VERSION_INFO";
        constexpr qint64 keyBytes = qint64(sizeof(key));  // with its terminating zero
        constexpr qint64 valueAt = (6 + keyBytes + 3) / 4 * 4;
        constexpr qint64 fixedSize = 52;
        Info info;
        const qint64 length = size < 6 ? 0 : r.u16(block);
        if (length < 6 + keyBytes || length > size)
            damaged("el recurso de versión está cortado");
        for (qint64 i = 0; i < keyBytes / 2; ++i)
            if (r.u16(block + 6 + 2 * i) != uint16_t(key[i]))
                damaged("el recurso de versión no tiene la forma esperada");
        const qint64 valueLength = r.u16(block + 2);
        if (valueLength == 0) {
            info.status = Status::NoVersion;
            return info;
        }
        if (valueLength < fixedSize || valueAt + fixedSize > length)
            damaged("el recurso de versión está cortado");
        const qint64 v = block + valueAt;
        if (r.u32(v) != kFixedSignature)
            damaged("el recurso de versión no tiene la forma esperada");
        const auto version = [this](qint64 at) {
            const uint32_t ms = r.u32(at);
            const uint32_t ls = r.u32(at + 4);
            return Version{uint16_t(ms >> 16), uint16_t(ms), uint16_t(ls >> 16), uint16_t(ls)};
        };
        info.status = Status::Found;
        info.file = version(v + 8);
        info.product = version(v + 16);
        return info;
    }

    Reader r;
    Section m_sections[kMaxSections];
    int m_count = 0;
    qint64 m_base = 0;  // file offset of the resource directory
    qint64 m_span = 0;  // bytes of its section from there on, inside the file
};

} // namespace

QString Version::text() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(major).arg(minor).arg(release).arg(build);
}

Info read(QByteArrayView image)
{
    try {
        return Image(image).read();
    } catch (const Damaged& d) {
        Info info;
        info.status = Status::Damaged;
        info.problem = QStringLiteral("El archivo está dañado: ") + d.why;
        return info;
    }
}

Info readFile(const QString& fileName)
{
    Info info;
    info.status = Status::Unreadable;
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) {
        info.problem = QStringLiteral("No se pudo abrir el archivo \"%1\"").arg(fileName);
        return info;
    }
    const qint64 size = f.size();
    if (size > kMaxFileSize) {
        info.problem = QStringLiteral("El archivo \"%1\" es demasiado grande para leer su versión").arg(fileName);
        return info;
    }
    if (size == 0)
        return read(QByteArrayView());
    if (const uchar* mapped = f.map(0, size))
        return read(QByteArrayView(reinterpret_cast<const char*>(mapped), size));
    const QByteArray bytes = f.readAll();
    return read(bytes);
}

} // namespace FileVersion
