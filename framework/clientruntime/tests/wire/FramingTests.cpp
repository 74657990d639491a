#include "framework/clientruntime/IndyUtilsUnt.h"
#include "MemoryChannel.h"

#include "platform/rtl/Exceptions.h"

#include <QBuffer>
#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QByteArray kPermisosRequest =
    R"({"cmd":"exec","cls":"TConsole","mth":"getPermisosPrg","sid":"","CodigoProg":"HOME.BPL"})";

// A stream that claims to be larger than the size field can carry.
class HugeDevice : public QIODevice {
public:
    HugeDevice() { open(QIODevice::ReadOnly); }
    qint64 size() const override { return qint64(1) << 31; }
    bool isSequential() const override { return false; }

protected:
    qint64 readData(char* data, qint64 maxlen) override { memset(data, 'x', size_t(maxlen)); return maxlen; }
    qint64 writeData(const char*, qint64) override { return -1; }
};

} // namespace

TEST(Framing, Rc4AndKeyMatchThePublishedVectors)
{
    QByteArray plain = "Plaintext";
    const QByteArray key = "Key";
    Rc4 rc4(reinterpret_cast<const unsigned char*>(key.constData()), key.size());
    rc4.apply(plain.data(), plain.size());
    EXPECT_EQ(plain.toHex(), "bbf316e8d940af0ad3");

    QString header;
    QByteArray messageKey;
    BuildFrameKey(KeyDigits{33, 65, 82, 4}, header, messageKey);
    EXPECT_EQ(header, "1133658204");
    EXPECT_EQ(uint32_t(header.toInt()), 0x4392405Cu);
    EXPECT_EQ(messageKey, "Aar$");
    EXPECT_EQ(QCryptographicHash::hash(messageKey, QCryptographicHash::Sha1).toHex(),
              "16fdc2ff03de7639be670d6216c7a9c33c978588");
}

TEST(Framing, Rc4GivesTheSameBytesHoweverTheTextIsCut)
{
    // The key stream is applied eight bytes at a time, from where the table's index
    // allows it and across the table's end: texts cut anywhere must come out as the
    // plain byte-by-byte algorithm gives them.
    const QByteArray key = QCryptographicHash::hash("Aar$", QCryptographicHash::Sha1);
    QByteArray text(700, Qt::Uninitialized);
    for (int i = 0; i < text.size(); ++i)
        text[i] = char(i * 37 + 11);
    QByteArray reference = text;
    {
        unsigned char s[256];
        for (int i = 0; i < 256; ++i)
            s[i] = uchar(i);
        for (int i = 0, j = 0; i < 256; ++i) {
            j = (j + s[i] + uchar(key[i % key.size()])) & 0xFF;
            std::swap(s[i], s[j]);
        }
        for (int k = 0, i = 0, j = 0; k < reference.size(); ++k) {
            i = (i + 1) & 0xFF;
            j = (j + s[i]) & 0xFF;
            std::swap(s[i], s[j]);
            reference[k] = char(uchar(reference[k]) ^ s[(s[i] + s[j]) & 0xFF]);
        }
    }
    // Also with the key stream taken on its own (as the helper thread takes it) for
    // every other piece, then applied by hand.
    for (const bool mixed : {false, true}) {
        for (const std::vector<int>& cuts :
             std::vector<std::vector<int>>{{700}, {1, 699}, {7, 9, 684}, {8, 8, 3, 681}, {300, 1, 399}, {6, 250, 2, 442}}) {
            QByteArray got = text;
            Rc4 rc4(reinterpret_cast<const unsigned char*>(key.constData()), int(key.size()));
            int at = 0;
            bool own = mixed;
            for (int n : cuts) {
                if (own) {
                    QByteArray ks(n, 'z');
                    rc4.keystream(ks.data(), n);
                    for (int k = 0; k < n; ++k)
                        got[at + k] = char(got[at + k] ^ ks[k]);
                } else {
                    rc4.apply(got.data() + at, n);
                }
                own = mixed && !own;
                at += n;
            }
            EXPECT_EQ(got, reference) << cuts.size() << (mixed ? " mixed" : "");
        }
    }
}

TEST(Framing, EnciphersTheReferenceRequestByteForByte)
{
    MemoryChannel ch;
    QByteArray payload = kPermisosRequest;
    ASSERT_EQ(payload.size(), 87);
    SendBuffer(ch, payload, KeyDigits{33, 65, 82, 4});
    EXPECT_EQ(ch.written.size(), 4 + 4 + 87);
    EXPECT_TRUE(ch.written.toHex().startsWith("000000574392405c248c01db17bc2df89709a20f7e012cec"));
    EXPECT_EQ(payload, ch.written.mid(8));   // enciphered in place

    // And it reads back as the original text, flagged as enciphered.
    MemoryChannel back;
    back.input = ch.written;
    QByteArray got;
    QString mode;
    ReceiveBuffer(back, got, mode);
    EXPECT_EQ(got, kPermisosRequest);
    EXPECT_EQ(mode, "11");
    EXPECT_EQ(back.unread(), 0);
}

TEST(Framing, SizesAndModes)
{
    struct Case { int size; QString mode; int frameSize; bool header; };
    const Case cases[] = {
        {0, "11", 4, false},
        {10, "11", 14, false},   // ten bytes or fewer never carry a header
        {11, "11", 19, true},
        {11, "", 15, false},
        {5000, "", 5004, false},
        {5000, "11", 5008, true},
        {200000, "11", 200008, true},   // the large-frame write path
    };
    for (const Case& c : cases) {
        MemoryChannel ch;
        QByteArray payload(c.size, 'a');
        if (c.size)
            payload[0] = '{';
        const QByteArray original = payload;
        SendBuffer(ch, payload, c.mode);
        EXPECT_EQ(ch.written.size(), c.frameSize) << c.size;
        EXPECT_EQ(ch.written.left(4), int32BigEndian(c.size));
        if (!c.header) {
            EXPECT_EQ(ch.written.mid(4), original);
        }
        MemoryChannel back;
        back.input = ch.written;
        QByteArray got;
        QString mode = "x";
        ReceiveBuffer(back, got, mode);
        EXPECT_EQ(got, original) << c.size;
        EXPECT_EQ(mode, c.header ? "11" : "");
    }
}

TEST(Framing, TwoSendsOfOneTextDiffer)
{
    MemoryChannel a, b;
    QByteArray p1 = kPermisosRequest, p2 = kPermisosRequest;
    SendBuffer(a, p1, kCipherMode);
    SendBuffer(b, p2, kCipherMode);
    // 95^4 keys: equal frames would mean the key is not random.
    EXPECT_NE(a.written, b.written);
}

TEST(Framing, ReceiverDecodesAnyDigitsAfter11)
{
    // Pair 99 gives the key character 131, hashed as its two UTF-8 bytes.
    MemoryChannel ch;
    QByteArray payload = kPermisosRequest;
    SendBuffer(ch, payload, KeyDigits{99, 0, 95, 12});
    MemoryChannel back;
    back.input = ch.written;
    QByteArray got;
    QString mode;
    ReceiveBuffer(back, got, mode);
    EXPECT_EQ(got, kPermisosRequest);
}

TEST(Framing, RefusesBadLengthsBeforeReading)
{
    struct Case { int32_t length; };
    const Case cases[] = {{-1}, {INT32_MIN}, {int32_t(FrameLimits::DefaultMaxBytes + 1)}, {INT32_MAX}};
    for (const Case& c : cases) {
        MemoryChannel ch;
        ch.input = int32BigEndian(c.length) + QByteArray(64, '{');
        QByteArray got;
        QString mode;
        EXPECT_THROW(ReceiveBuffer(ch, got, mode), ConnectionLost) << c.length;
        EXPECT_EQ(ch.readPos, 4);
        QBuffer sink;
        sink.open(QIODevice::WriteOnly);
        MemoryChannel st;
        st.input = ch.input;
        EXPECT_THROW(ReceiveBuffer(st, sink), ConnectionLost);
        EXPECT_EQ(sink.size(), 0);
    }
    // The cap is a setting.
    FrameLimits::setMaxMessageBytes(20);
    MemoryChannel ch;
    QByteArray p(21, '{');
    SendBuffer(ch, p, QString());
    MemoryChannel back;
    back.input = ch.written;
    QByteArray got;
    QString mode;
    EXPECT_THROW(ReceiveBuffer(back, got, mode), ConnectionLost);
    FrameLimits::setMaxMessageBytes(0);
    back.readPos = 0;
    ReceiveBuffer(back, got, mode);
    EXPECT_EQ(got, QByteArray(21, '{'));
}

TEST(Framing, StreamsTravelWholeFromTheFirstByte)
{
    QByteArray data;
    for (int i = 0; i < 3 * 1024 * 1024 + 17; ++i)
        data.append(char(i * 7));
    QBuffer src(&data);
    src.open(QIODevice::ReadOnly);
    src.seek(data.size());   // at its end: still sent whole
    MemoryChannel ch;
    int64_t lastDone = 0, lastTotal = 0;
    SendBuffer(ch, src, [&](int64_t d, int64_t t) { lastDone = d; lastTotal = t; });
    EXPECT_EQ(ch.written.left(4), int32BigEndian(data.size()));
    EXPECT_EQ(ch.written.mid(4), data);
    EXPECT_EQ(lastDone, data.size());
    EXPECT_EQ(lastTotal, data.size());

    // Received at the target's current position.
    QByteArray target = "HEAD";
    QBuffer dst(&target);
    dst.open(QIODevice::ReadWrite);
    dst.seek(4);
    MemoryChannel back;
    back.input = ch.written;
    ReceiveBuffer(back, dst);
    EXPECT_EQ(target, "HEAD" + data);

    // An empty stream is a zero size and nothing else.
    QBuffer empty;
    empty.open(QIODevice::ReadOnly);
    MemoryChannel e;
    SendBuffer(e, empty);
    EXPECT_EQ(e.written, int32BigEndian(0));
}

TEST(Framing, StreamErrorsKeepOrDropStepAsTheyMust)
{
    // 2 GiB cannot be described by the size field: nothing is written.
    HugeDevice huge;
    MemoryChannel ch;
    EXPECT_THROW(SendBuffer(ch, huge), AppError);
    EXPECT_TRUE(ch.written.isEmpty());

    // A local write failure still reads the whole transfer off the connection.
    MemoryChannel in;
    in.input = int32BigEndian(5) + QByteArray("abcde") + QByteArray("next");
    QByteArray ro = "x";
    QBuffer readOnly(&ro);
    readOnly.open(QIODevice::ReadOnly);
    EXPECT_THROW(ReceiveBuffer(in, readOnly), FileError);
    EXPECT_EQ(in.readPos, 9);
}

TEST(Framing, PairsBecomeAnOrderedObject)
{
    MemoryChannel ch;
    SendBuffer(ch, QStringList{"b", "1", "a", "2", "a", "3"}, 6, QString());
    EXPECT_EQ(ch.written.mid(4), R"({"b":"1","a":"2","a":"3"})");
}

TEST(Framing, LargeFramesDecipherAsTheyArrive)
{
    // Past 4 MB the key stream is made ahead; the bytes must come out the same,
    // read in pieces of any size.
    QByteArray payload(9 * 1024 * 1024 + 123, Qt::Uninitialized);
    for (qsizetype i = 0; i < payload.size(); ++i)
        payload[i] = char((i * 131 + i / 7) & 0xFF);
    MemoryChannel ch;
    QByteArray sent = payload;
    SendBuffer(ch, sent, KeyDigits{1, 2, 3, 94});
    ch.input = ch.written;
    FrameReader frame(ch);
    EXPECT_EQ(frame.mode(), kCipherMode);
    QByteArray got;
    std::vector<char> piece(700001);
    while (size_t n = frame.read(piece.data(), piece.size()))
        got.append(piece.data(), qsizetype(n));
    EXPECT_EQ(got, payload);

    // Two large frames read at once, in turns (two connections): each gets its own
    // key stream ahead, and the helpers serve later frames again.
    for (int round = 0; round < 2; ++round) {
        MemoryChannel a, b;
        QByteArray other = payload;
        std::reverse(other.begin(), other.end());
        QByteArray sentA = payload, sentB = other;
        SendBuffer(a, sentA, KeyDigits{5, 6, 7, 8});
        SendBuffer(b, sentB, KeyDigits{9, 10, 11, 12});
        a.input = a.written;
        b.input = b.written;
        FrameReader fa(a), fb(b);
        QByteArray gotA, gotB;
        for (;;) {
            const size_t na = fa.read(piece.data(), 300007);
            gotA.append(piece.data(), qsizetype(na));
            const size_t nb = fb.read(piece.data(), piece.size());
            gotB.append(piece.data(), qsizetype(nb));
            if (na == 0 && nb == 0)
                break;
        }
        EXPECT_EQ(gotA, payload);
        EXPECT_EQ(gotB, other);
    }

    // Left half read: the reader goes without waiting for the rest.
    MemoryChannel again;
    again.input = ch.written;
    auto partial = std::make_unique<FrameReader>(again);
    partial->read(piece.data(), piece.size());
    partial.reset();
}
