// The pieces of the analyzer links that stand beside the port: the port names of the
// settings, writes that wait without blocking, and the traffic log's lines.
#include "platform/devices/SerialLink.h"
#include "platform/devices/TimedWriter.h"
#include "platform/devices/TrafficLog.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"

#include <QFile>
#include <QObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(SerialLinkTexts, APortNameIsTheIniMappingOrTheMatchingSerialDevice)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("quorla.ini");
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[PUERTOS]\r\nCOM3=/dev/ttyUSB0\r\n");
    f.close();
    struct Case {
        const char* port;
        const char* device;
    };
    const Case cases[] = {{"COM3", "/dev/ttyUSB0"}, {"com3", "/dev/ttyUSB0"}, {"COM1", "/dev/ttyS0"},
                          {"COM12", "/dev/ttyS11"}, {"/dev/pts/4", "/dev/pts/4"}, {"COM0", "COM0"}, {"COMX", "COMX"}};
    for (const Case& c : cases)
        EXPECT_EQ(SerialLinkTexts::devicePath(QString::fromLatin1(c.port), ini), QString::fromLatin1(c.device)) << c.port;
}

TEST(SerialLinkTexts, ACustomSpeedIsTheCustomNumber)
{
    SerialLinkSettings s;
    s.BaudRate = QStringLiteral("Custom");
    s.CustomBaudRate = 10400;
    EXPECT_EQ(s.bitsPerSecond(), 10400);
    s.BaudRate = QStringLiteral("19200");
    EXPECT_EQ(s.bitsPerSecond(), 19200);
    EXPECT_EQ(SerialLinkTexts::speeds().first(), QStringLiteral("Custom"));
    EXPECT_EQ(SerialLinkTexts::dataBits().first(), QStringLiteral("5"));
    EXPECT_EQ(SerialLinkTexts::stopBits().first(), QStringLiteral("1"));
    EXPECT_EQ(SerialLinkTexts::parities().first(), QStringLiteral("None"));
    EXPECT_EQ(SerialLinkTexts::flowControls().first(), QStringLiteral("Hardware"));
}

TEST(TimedWriter, WritesWaitForTheirTimeInOrderWithoutBlocking)
{
    ManualClock clock(naive::dateTime(2024, 5, 10, 9, 0));
    ScopedClock scoped(clock);
    QObject context;
    QByteArrayList out;
    TimedWriter w(&context, [&](const QByteArray& b) { out << b; });
    w.write("a");
    EXPECT_EQ(out, QByteArrayList{"a"});
    w.writeAfter(200, "b");
    w.write("c");   // never overtakes the waiting "b"
    EXPECT_EQ(out, QByteArrayList{"a"});
    clock.advanceMs(199);
    EXPECT_EQ(out, QByteArrayList{"a"});
    clock.advanceMs(1);
    EXPECT_EQ(out, (QByteArrayList{"a", "b", "c"}));
    w.pause(500);
    w.write("d");
    clock.advanceMs(499);
    EXPECT_EQ(out.size(), 3);
    clock.advanceMs(1);
    EXPECT_EQ(out.last(), QByteArray("d"));
    w.writeAfter(100, "e");
    w.clear();
    clock.advanceMs(200);
    EXPECT_EQ(out.last(), QByteArray("d"));
    EXPECT_FALSE(w.pending());
}

TEST(TrafficLog, ChunksOfOneDirectionShareALineAndADirectionChangeStartsAnother)
{
    ManualClock clock(naive::dateTime(2024, 5, 10, 9, 5, 7));
    ScopedClock scoped(clock);
    QTemporaryDir dir;
    const QString path = dir.filePath("Logs/Log_C311.txt");
    TrafficLog log(path);
    log.write('E', QByteArray());   // only makes the file
    ASSERT_TRUE(QFile::exists(path));
    log.write('E', "\x05");
    log.write('E', "1H|\\^&\r\n");
    log.write('S', "\x06");
    log.write('E', QByteArray("\xD1", 1));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\r10/05/2024 09:05:07  E: \x05" "1H|\\^&<CR><LF>"
                                      "\r10/05/2024 09:05:07  S: \x06"
                                      "\r10/05/2024 09:05:07  E: \xD1"));
    f.close();
    // A new log over a file that is gone starts with a header again.
    QFile::remove(path);
    log.write('E', "x");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\r10/05/2024 09:05:07  E: x"));
}

} // namespace
