#include "framework/clientruntime/IndyUtilsUnt.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Json.h"

#include <QCryptographicHash>
#include <QIODevice>
#include <QRandomGenerator>

#include <atomic>
#include <bit>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>
#include <cstring>

namespace {

std::atomic<int64_t> g_maxMessage{FrameLimits::DefaultMaxBytes};
std::atomic<int64_t> g_maxStream{FrameLimits::DefaultMaxBytes};

constexpr int64_t kChunk = 1 << 20;
// Frames above this size have their key stream made ahead on a helper thread.
constexpr int64_t kAheadFrom = 4 * 1024 * 1024;

QByteArray cipherKey(const QByteArray& messageKey)
{
    return QCryptographicHash::hash(messageKey, QCryptographicHash::Sha1);
}

void writeHeaderAndPayload(ByteChannel& channel, const QByteArray& head, const QByteArray& payload)
{
    // Small frames go out in one write so they leave in one segment.
    if (payload.size() < 64 * 1024) {
        QByteArray all;
        all.reserve(head.size() + payload.size());
        all.append(head).append(payload);
        channel.writeAll(all.constData(), all.size());
    } else {
        channel.writeAll(head.constData(), head.size());
        channel.writeAll(payload.constData(), payload.size());
    }
}

void checkPayloadSize(int64_t n)
{
    if (n > INT32_MAX)
        throw AppError(QStringLiteral("El mensaje es demasiado grande para enviarlo al servidor."));
}

} // namespace

int64_t FrameLimits::maxMessageBytes() { return g_maxMessage.load(); }
int64_t FrameLimits::maxStreamBytes() { return g_maxStream.load(); }
void FrameLimits::setMaxMessageBytes(int64_t n) { g_maxMessage.store(n > 0 ? n : DefaultMaxBytes); }
void FrameLimits::setMaxStreamBytes(int64_t n) { g_maxStream.store(n > 0 ? n : DefaultMaxBytes); }

// ---------------------------------------------------------------- RC4

Rc4::Rc4(const unsigned char* key, int keyLength)
{
    for (uint32_t i = 0; i < 256; ++i)
        m_s[i] = i;
    uint32_t j = 0;
    for (int i = 0; i < 256; ++i) {
        j = (j + m_s[i] + key[i % keyLength]) & 0xFF;
        std::swap(m_s[i], m_s[j]);
    }
}

void Rc4::apply(char* data, int64_t size) { run<true>(data, size); }
void Rc4::keystream(char* out, int64_t size) { run<false>(out, size); }

template <bool Xor> void Rc4::run(char* data, int64_t size)
{
    uint32_t i = m_i, j = m_j;
    uint32_t* s = m_s;
    unsigned char* d = reinterpret_cast<unsigned char*>(data);
    // One step of the key stream: its byte.
    auto next = [&]() -> uint64_t {
        i = (i + 1) & 0xFF;
        const uint32_t si = s[i];
        j = (j + si) & 0xFF;
        const uint32_t sj = s[j];
        s[i] = sj;
        s[j] = si;
        return s[(si + sj) & 0xFF] & 0xFF;
    };
    int64_t k = 0;
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    // Eight steps at a time from an i one short of a multiple of eight, so the eight
    // entries s[i+1..i+8] sit at fixed offsets from one pointer and never wrap. The
    // indexes stay bytes by adding in the registers' low bytes, and each key-stream
    // byte goes into the low byte of the word that is then turned by eight bits: the
    // sequence of steps itself is the plain algorithm's, entry for entry.
    for (; k < size && (i & 7) != 7; ++k)
        d[k] = static_cast<unsigned char>((Xor ? d[k] : 0) ^ next());
    if (k + 8 <= size) {
        uint64_t y = j;
        uint32_t* b = s + ((i + 1) & 0xFF);
        for (; k + 8 <= size; k += 8) {
            uint64_t w, t0, t1, ty;
            asm volatile(
            "movl (%[b]), %k[t0]\n\t"
            "addb %b[t0], %b[y]\n\t"
            "movl (%[s],%[y],4), %k[ty]\n\t"
            "movl %k[t0], (%[s],%[y],4)\n\t"
            "movl 4(%[b]), %k[t1]\n\t"
            "rorq $8, %[w]\n\t"
            "movl %k[ty], 0(%[b])\n\t"
            "addb %b[t0], %b[ty]\n\t"
            "movb (%[s],%[ty],4), %b[w]\n\t"
            "addb %b[t1], %b[y]\n\t"
            "movl (%[s],%[y],4), %k[ty]\n\t"
            "movl %k[t1], (%[s],%[y],4)\n\t"
            "movl 8(%[b]), %k[t0]\n\t"
            "rorq $8, %[w]\n\t"
            "movl %k[ty], 4(%[b])\n\t"
            "addb %b[t1], %b[ty]\n\t"
            "movb (%[s],%[ty],4), %b[w]\n\t"
            "addb %b[t0], %b[y]\n\t"
            "movl (%[s],%[y],4), %k[ty]\n\t"
            "movl %k[t0], (%[s],%[y],4)\n\t"
            "movl 12(%[b]), %k[t1]\n\t"
            "rorq $8, %[w]\n\t"
            "movl %k[ty], 8(%[b])\n\t"
            "addb %b[t0], %b[ty]\n\t"
            "movb (%[s],%[ty],4), %b[w]\n\t"
            "addb %b[t1], %b[y]\n\t"
            "movl (%[s],%[y],4), %k[ty]\n\t"
            "movl %k[t1], (%[s],%[y],4)\n\t"
            "movl 16(%[b]), %k[t0]\n\t"
            "rorq $8, %[w]\n\t"
            "movl %k[ty], 12(%[b])\n\t"
            "addb %b[t1], %b[ty]\n\t"
            "movb (%[s],%[ty],4), %b[w]\n\t"
            "addb %b[t0], %b[y]\n\t"
            "movl (%[s],%[y],4), %k[ty]\n\t"
            "movl %k[t0], (%[s],%[y],4)\n\t"
            "movl 20(%[b]), %k[t1]\n\t"
            "rorq $8, %[w]\n\t"
            "movl %k[ty], 16(%[b])\n\t"
            "addb %b[t0], %b[ty]\n\t"
            "movb (%[s],%[ty],4), %b[w]\n\t"
            "addb %b[t1], %b[y]\n\t"
            "movl (%[s],%[y],4), %k[ty]\n\t"
            "movl %k[t1], (%[s],%[y],4)\n\t"
            "movl 24(%[b]), %k[t0]\n\t"
            "rorq $8, %[w]\n\t"
            "movl %k[ty], 20(%[b])\n\t"
            "addb %b[t1], %b[ty]\n\t"
            "movb (%[s],%[ty],4), %b[w]\n\t"
            "addb %b[t0], %b[y]\n\t"
            "movl (%[s],%[y],4), %k[ty]\n\t"
            "movl %k[t0], (%[s],%[y],4)\n\t"
            "movl 28(%[b]), %k[t1]\n\t"
            "rorq $8, %[w]\n\t"
            "movl %k[ty], 24(%[b])\n\t"
            "addb %b[t0], %b[ty]\n\t"
            "movb (%[s],%[ty],4), %b[w]\n\t"
            "addb %b[t1], %b[y]\n\t"
            "movl (%[s],%[y],4), %k[ty]\n\t"
            "movl %k[t1], (%[s],%[y],4)\n\t"
            "rorq $8, %[w]\n\t"
            "movl %k[ty], 28(%[b])\n\t"
            "addb %b[t1], %b[ty]\n\t"
            "movb (%[s],%[ty],4), %b[w]\n\t"
            "rorq $8, %[w]\n\t"
            : [y] "+r"(y), [w] "=&r"(w), [t0] "=&r"(t0), [t1] "=&r"(t1), [ty] "=&r"(ty)
            : [s] "r"(s), [b] "r"(b)
            : "memory", "cc");
            b += 8;
            if (b == s + 256)
                b = s;
            uint64_t x = 0;
            if constexpr (Xor)
                std::memcpy(&x, d + k, 8);
            x ^= w;
            std::memcpy(d + k, &x, 8);
        }
        i = uint32_t(b - s + 255) & 0xFF;
        j = uint32_t(y);
    }
#else
    // Eight bytes of key stream gathered into a word and applied with one load
    // and one store: the byte-wise loads and stores of the data otherwise
    // compete with the table's.
    for (; k + 8 <= size; k += 8) {
        uint64_t w = next();
        w |= next() << 8;
        w |= next() << 16;
        w |= next() << 24;
        w |= next() << 32;
        w |= next() << 40;
        w |= next() << 48;
        w |= next() << 56;
        if constexpr (std::endian::native == std::endian::big)
            w = __builtin_bswap64(w);
        uint64_t x = 0;
        if constexpr (Xor)
            std::memcpy(&x, d + k, 8);
        x ^= w;
        std::memcpy(d + k, &x, 8);
    }
#endif
    for (; k < size; ++k)
        d[k] = static_cast<unsigned char>((Xor ? d[k] : 0) ^ next());
    m_i = i;
    m_j = j;
}

// ---------------------------------------------------------------- keys

void BuildFrameKey(const KeyDigits& digits, QString& headerText, QByteArray& messageKey)
{
    headerText = QStringLiteral("11");
    QString key;
    for (int d : digits) {
        headerText += QString::number(d).rightJustified(2, QLatin1Char('0'));
        key += QChar(d + 32);
    }
    // Pairs above 94 (never sent by us, accepted from peers) give characters
    // beyond ASCII, hashed as their UTF-8 bytes.
    messageKey = key.toUtf8();
}

void BuildFrameKey(QString& headerText, QByteArray& messageKey)
{
    KeyDigits d;
    for (int& v : d)
        v = int(QRandomGenerator::system()->bounded(95));
    BuildFrameKey(d, headerText, messageKey);
}

void ScrambleFrame(QByteArray& data, const QByteArray& messageKey)
{
    const QByteArray k = cipherKey(messageKey);
    Rc4 rc4(reinterpret_cast<const unsigned char*>(k.constData()), int(k.size()));
    rc4.apply(data.data(), data.size());
}

void UnscrambleFrame(QByteArray& data, const QByteArray& messageKey) { ScrambleFrame(data, messageKey); }

// ---------------------------------------------------------------- frames

QByteArray int32BigEndian(int32_t v)
{
    const uint32_t u = uint32_t(v);
    const char b[4] = {char(u >> 24), char(u >> 16), char(u >> 8), char(u)};
    return QByteArray(b, 4);
}

int32_t readInt32(ByteChannel& channel)
{
    unsigned char b[4];
    channel.readExact(reinterpret_cast<char*>(b), 4);
    return int32_t((uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | uint32_t(b[3]));
}

static void sendFrame(ByteChannel& channel, QByteArray& bytes, const KeyDigits* digits, bool encipher)
{
    checkPayloadSize(bytes.size());
    const int32_t n = int32_t(bytes.size());
    QByteArray head = int32BigEndian(n);
    if (n > 10 && encipher) {
        QString headerText;
        QByteArray key;
        if (digits)
            BuildFrameKey(*digits, headerText, key);
        else
            BuildFrameKey(headerText, key);
        head += int32BigEndian(int32_t(headerText.toInt()));
        ScrambleFrame(bytes, key);
    }
    writeHeaderAndPayload(channel, head, bytes);
}

void SendBuffer(ByteChannel& channel, QByteArray& bytes, const QString& mode)
{
    sendFrame(channel, bytes, nullptr, !mode.isEmpty());
}

void SendBuffer(ByteChannel& channel, QByteArray& bytes, const KeyDigits& digits)
{
    sendFrame(channel, bytes, &digits, true);
}

// ---------------------------------------------------------------- key stream ahead

namespace {

// A long-lived helper thread that makes a frame's key stream ahead of its reader
// (the key stream depends on the key alone), into blocks it keeps from frame to
// frame: no thread is made and no fresh memory is touched per frame.
class KeystreamWorker {
public:
    static constexpr size_t kBlock = size_t(2) << 20;
    static constexpr int64_t kBlocks = 4;

    // An idle worker, or a new one when every worker serves a frame.
    static KeystreamWorker* acquire()
    {
        Pool& p = pool();
        {
            std::lock_guard<std::mutex> g(p.lock);
            if (!p.idle.empty()) {
                KeystreamWorker* w = p.idle.back();
                p.idle.pop_back();
                return w;
            }
        }
        return new KeystreamWorker;   // lives as long as the process, idle between frames
    }

    void start(const Rc4& rc4, int64_t total)
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_rc4.emplace(rc4);
        m_total = total;
        m_made = m_freed = 0;
        m_cancel = false;
        m_working = true;
        m_changed.notify_all();
    }
    // Waits until block b is made; its bytes.
    const char* block(int64_t b)
    {
        std::unique_lock<std::mutex> g(m_lock);
        m_changed.wait(g, [&] { return m_made > b; });
        return m_blocks[size_t(b % kBlocks)].data();
    }
    // Blocks before b are used up.
    void freeUpTo(int64_t b)
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_freed = b;
        m_changed.notify_all();
    }
    // Ends the frame's work (at once when the reader leaves early) and goes idle.
    void finish()
    {
        {
            std::unique_lock<std::mutex> g(m_lock);
            m_cancel = true;
            m_changed.notify_all();
            m_changed.wait(g, [&] { return !m_working; });
        }
        Pool& p = pool();
        std::lock_guard<std::mutex> g(p.lock);
        p.idle.push_back(this);
    }

private:
    struct Pool {
        std::mutex lock;
        std::vector<KeystreamWorker*> idle;
    };
    static Pool& pool()
    {
        static Pool* p = new Pool;   // never destroyed: its threads outlive static destruction
        return *p;
    }

    KeystreamWorker()
    {
        for (auto& b : m_blocks)
            b.resize(kBlock);
        std::thread([this] { run(); }).detach();
    }

    void run()
    {
        std::unique_lock<std::mutex> g(m_lock);
        for (;;) {
            m_changed.wait(g, [&] { return m_working; });
            const int64_t blocks = (m_total + int64_t(kBlock) - 1) / int64_t(kBlock);
            for (int64_t b = 0; b < blocks; ++b) {
                m_changed.wait(g, [&] { return m_cancel || b - m_freed < kBlocks; });
                if (m_cancel)
                    break;
                std::vector<char>& out = m_blocks[size_t(b % kBlocks)];
                const size_t n = size_t(std::min<int64_t>(int64_t(kBlock), m_total - b * int64_t(kBlock)));
                g.unlock();
                m_rc4->keystream(out.data(), int64_t(n));
                g.lock();
                m_made = b + 1;
                m_changed.notify_all();
            }
            // Until the reader says it is done (it may still be reading the last blocks).
            m_changed.wait(g, [&] { return m_cancel; });
            m_working = false;
            m_changed.notify_all();
        }
    }

    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<char> m_blocks[kBlocks];
    std::optional<Rc4> m_rc4;
    int64_t m_total = 0;
    int64_t m_made = 0;    // blocks of key stream made
    int64_t m_freed = 0;   // blocks used up by the reader
    bool m_working = false;
    bool m_cancel = false;
};

} // namespace

// One frame's use of a worker; the reader's side of the blocks.
class FrameReader::KeystreamAhead {
public:
    KeystreamAhead(const Rc4& rc4, int64_t total) : m_worker(KeystreamWorker::acquire()) { m_worker->start(rc4, total); }
    ~KeystreamAhead() { m_worker->finish(); }
    // XORs the next n bytes of the key stream into data.
    void apply(char* data, size_t n)
    {
        constexpr size_t kBlock = KeystreamWorker::kBlock;
        while (n > 0) {
            const int64_t block = m_used / int64_t(kBlock);
            const size_t at = size_t(m_used % int64_t(kBlock));
            const size_t take = std::min(n, kBlock - at);
            const char* ks = m_worker->block(block) + at;
            for (size_t i = 0; i < take; ++i)
                data[i] ^= ks[i];
            data += take;
            n -= take;
            m_used += int64_t(take);
            if (m_used % int64_t(kBlock) == 0)
                m_worker->freeUpTo(m_used / int64_t(kBlock));
        }
    }

private:
    KeystreamWorker* m_worker;
    int64_t m_used = 0;   // bytes used by the reader
};

FrameReader::~FrameReader() = default;

FrameReader::FrameReader(ByteChannel& channel) : m_channel(channel)
{
    const int32_t n = readInt32(channel);
    if (n < 0 || n > FrameLimits::maxMessageBytes())
        throw ConnectionLost(QStringLiteral("Se recibió un mensaje de longitud no válida (%1 bytes).").arg(n));
    m_size = n;
    if (n <= 10)
        return;
    const int32_t h = readInt32(channel);
    const QString text = QString::number(h);
    if (text.size() == 10 && text.startsWith(QLatin1String("11"))) {
        QString key;
        for (int i = 2; i < 10; i += 2)
            key += QChar(text.mid(i, 2).toInt() + 32);
        m_mode = kCipherMode;
        const QByteArray k = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1);
        m_rc4.emplace(reinterpret_cast<const unsigned char*>(k.constData()), int(k.size()));
        if (m_size > kAheadFrom)
            m_ahead = std::make_unique<KeystreamAhead>(*m_rc4, m_size);
        return;
    }
    // No header: those four bytes open the plain payload, in arrival order.
    const QByteArray b = int32BigEndian(h);
    std::memcpy(m_first, b.constData(), 4);
    m_firstCount = 4;
}

size_t FrameReader::read(char* dst, size_t max)
{
    size_t n = size_t(std::min<int64_t>(int64_t(max), m_size - m_done));
    if (n == 0)
        return 0;
    size_t given = 0;
    if (m_done < m_firstCount) {
        given = std::min(n, size_t(m_firstCount - m_done));
        std::memcpy(dst, m_first + m_done, given);
    }
    m_channel.readExact(dst + given, int64_t(n - given));
    if (m_ahead)
        m_ahead->apply(dst, n);
    else if (m_rc4)
        m_rc4->apply(dst, int64_t(n));
    m_done += int64_t(n);
    return n;
}

void ReceiveBuffer(ByteChannel& channel, QByteArray& bytes, QString& mode)
{
    mode.clear();
    FrameReader frame(channel);
    mode = frame.mode();
    bytes.resize(qsizetype(frame.totalSize()));
    int64_t done = 0;
    while (done < frame.totalSize())
        done += int64_t(frame.read(bytes.data() + done, size_t(std::min<int64_t>(kChunk, frame.totalSize() - done))));
}

void SendBuffer(ByteChannel& channel, QIODevice& stream, const TransferProgress& progress)
{
    const int64_t size = stream.size();
    if (size > INT32_MAX)
        throw AppError(QStringLiteral("El archivo es demasiado grande para enviarlo al servidor (2 GB o más)."));
    if (!stream.isSequential() && !stream.seek(0))
        throw FileError(QStringLiteral("No se pudo leer el archivo a enviar: ") + stream.errorString());
    const QByteArray head = int32BigEndian(int32_t(size));
    channel.writeAll(head.constData(), 4);
    QByteArray chunk;
    int64_t done = 0;
    while (done < size) {
        chunk.resize(int(std::min<int64_t>(kChunk, size - done)));
        const int64_t got = stream.read(chunk.data(), chunk.size());
        if (got <= 0)
            // The size is already on the wire: the connection is out of step.
            throw ConnectionLost(QStringLiteral("No se pudo leer el archivo a enviar: ") + stream.errorString());
        channel.writeAll(chunk.constData(), got);
        done += got;
        if (progress)
            progress(done, size);
    }
}

void ReceiveBuffer(ByteChannel& channel, QIODevice& stream, const TransferProgress& progress)
{
    const int32_t size = readInt32(channel);
    const bool toDisk = stream.property(kStreamsToDisk).toBool();
    if (size < 0 || (!toDisk && size > FrameLimits::maxStreamBytes()))
        throw ConnectionLost(QStringLiteral("Se recibió un archivo de tamaño no válido (%1 bytes).").arg(size));
    QByteArray chunk;
    int64_t done = 0;
    QString writeError;
    while (done < size) {
        chunk.resize(int(std::min<int64_t>(kChunk, size - done)));
        channel.readExact(chunk.data(), chunk.size());
        // Keep reading after a local write error so the connection stays in step.
        if (writeError.isEmpty() && stream.write(chunk.constData(), chunk.size()) != chunk.size())
            writeError = stream.errorString();
        done += chunk.size();
        if (progress)
            progress(done, size);
    }
    if (!writeError.isEmpty())
        throw FileError(QStringLiteral("No se pudo escribir el archivo recibido: ") + writeError);
}

void SendBuffer(ByteChannel& channel, const QStringList& pairs, int count, const QString& mode)
{
    JsonDocument doc;
    JsonNode o = doc.makeObject();
    for (int i = 0; i + 1 < count && i + 1 < pairs.size(); i += 2)
        o.addMember(pairs[i], pairs[i + 1]);
    QByteArray bytes = doc.toJson();
    SendBuffer(channel, bytes, mode);
}
