#pragma once
// The wire's frames. A message is: length N (int32 big-endian), then, only when
// the payload is enciphered, a key header (int32 whose decimal text is "11"
// followed by four two-digit numbers), then the N payload bytes. The payload is
// RC4-enciphered with the SHA-1 of a four-character key carried in the header:
// this only keeps the bytes from being read at a glance (the key travels with
// the message); it is the server's format, kept byte for byte.
//
// A file travels as a stream transfer: size S (int32 big-endian) + S raw bytes.
#include "framework/clientruntime/BlockingSocket.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QIODevice;

// Largest message or stream accepted from a peer; anything larger (or a
// negative length) drops the connection before a byte is allocated.
struct FrameLimits {
    static constexpr int64_t DefaultMaxBytes = int64_t(256) * 1024 * 1024;
    static int64_t maxMessageBytes();
    static int64_t maxStreamBytes();
    static void setMaxMessageBytes(int64_t n);   // <= 0 restores the default
    static void setMaxStreamBytes(int64_t n);
};

// The mode text that asks for enciphering.
inline const QString kCipherMode = QStringLiteral("11");

// RC4, one state per message.
class Rc4 {
public:
    Rc4(const unsigned char* key, int keyLength);
    void apply(char* data, int64_t size);
    // The next size bytes of the key stream themselves (what apply XORs in).
    void keystream(char* out, int64_t size);

private:
    template <bool Xor> void run(char* data, int64_t size);

    // Word-sized entries: byte-sized ones make every step wait on partial loads.
    uint32_t m_s[256];
    uint32_t m_i = 0, m_j = 0;
};

using KeyDigits = std::array<int, 4>;

// A new header text ("11" + four random pairs 00..94) and its four-character key.
void BuildFrameKey(QString& headerText, QByteArray& messageKey);
// The same for given pairs (tests, and the receiver's decoding).
void BuildFrameKey(const KeyDigits& digits, QString& headerText, QByteArray& messageKey);
// RC4 keyed with SHA-1 of the message key's bytes; the same operation both ways.
void ScrambleFrame(QByteArray& data, const QByteArray& messageKey);
void UnscrambleFrame(QByteArray& data, const QByteArray& messageKey);

// Progress of a stream transfer: bytes moved so far, total.
using TransferProgress = std::function<void(int64_t done, int64_t total)>;

// Writes one message frame. With mode "11" and more than 10 bytes the payload is
// enciphered in place (bytes holds the ciphertext afterwards).
void SendBuffer(ByteChannel& channel, QByteArray& bytes, const QString& mode);
// Same with the key pairs chosen by the caller.
void SendBuffer(ByteChannel& channel, QByteArray& bytes, const KeyDigits& digits);
// Reads one message frame; mode returns "11" when it carried a key header.
// A length outside 0..FrameLimits::maxMessageBytes() raises ConnectionLost.
void ReceiveBuffer(ByteChannel& channel, QByteArray& bytes, QString& mode);

// One message frame read as it arrives: the constructor reads its length and
// key header; read() then gives the payload chunk by chunk, deciphered as each
// chunk comes off the connection. Read it to the end or drop the connection.
class FrameReader : public ByteSource {
public:
    // A length outside 0..FrameLimits::maxMessageBytes() raises ConnectionLost.
    explicit FrameReader(ByteChannel& channel);
    ~FrameReader() override;
    // "11" when the frame carried a key header.
    const QString& mode() const { return m_mode; }
    size_t read(char* dst, size_t max) override;
    int64_t totalSize() const override { return m_size; }

private:
    ByteChannel& m_channel;
    int64_t m_size = 0;
    int64_t m_done = 0;
    QString m_mode;
    char m_first[4] = {};   // payload bytes read as a possible header
    int m_firstCount = 0;
    std::optional<Rc4> m_rc4;
    // Large frames: the key stream is made ahead on a helper thread (it depends
    // on the key alone), so deciphering is a plain XOR as the bytes arrive.
    class KeystreamAhead;
    std::unique_ptr<KeystreamAhead> m_ahead;
};

// Writes the whole stream from its first byte. A stream of 2 GiB or more cannot
// be described by the size field and is refused before anything is written.
void SendBuffer(ByteChannel& channel, QIODevice& stream, const TransferProgress& progress = {});
// Reads a stream transfer into the stream at its position, chunk by chunk as it
// arrives. A size outside 0..FrameLimits::maxStreamBytes() raises ConnectionLost,
// unless the stream carries the property kStreamsToDisk (a file written as the bytes
// arrive holds no body in memory): then only the wire's 32-bit size bounds it.
void ReceiveBuffer(ByteChannel& channel, QIODevice& stream, const TransferProgress& progress = {});
inline constexpr char kStreamsToDisk[] = "streamsToDisk";

// Builds a JSON object from name/value pairs (names at even indexes) and sends it.
void SendBuffer(ByteChannel& channel, const QStringList& pairs, int count, const QString& mode);

// Big-endian helpers.
QByteArray int32BigEndian(int32_t v);
int32_t readInt32(ByteChannel& channel);
