// The TCP device server: a device connecting over loopback, its settings lines, the
// peers and second devices it refuses, a handler waiting on the owner's thread while
// the server stops, and one blocking link that reads the same over a serial port and a
// socket; the signature pad's private hand-off file.
#include "doubles/FakeSignaturePad.h"
#include "doubles/PtyPair.h"
#include "doubles/TcpDevice.h"

#include "platform/devices/DeviceTcpServer.h"
#include "platform/devices/SerialChannel.h"
#include "platform/devices/SignatureCanvas.h"
#include "platform/devices/SignaturePad.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <sys/stat.h>
#include <thread>

namespace {

constexpr char ENQ = 5, ACK = 6, EOT = 4, CR = 13;

DeviceTcpSettings loopback(const QString& peers = QString())
{
    DeviceTcpSettings s;
    s.Address = QStringLiteral("127.0.0.1");
    s.Port = 0;
    if (!peers.isEmpty())
        s.Peers = peers.split(QLatin1Char(','));
    return s;
}

// Runs the events until the condition holds or the time runs out.
bool waitUntil(const std::function<bool()>& done, int ms = 3000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// A small blocking link of the kind the record-level analyzers speak: ENQ is answered
// ACK, every record up to CR is kept and answered ACK, EOT ends the message.
QStringList readMessage(DeviceChannel& ch)
{
    QStringList records;
    while (ch.readByte(-1) != ENQ) {
    }
    ch.writeByte(ACK);
    for (;;) {
        const QByteArray r = ch.readUntil(CR, 4096, 5000);
        if (r.startsWith(EOT))
            break;
        records << QString::fromLatin1(r.chopped(1));
        ch.writeByte(ACK);
    }
    return records;
}

const QByteArray kMessage = QByteArray(1, ENQ) + "H|\\^&|||M600\rR|1|^^^GLU|5.2\rL|1|N\r" + QByteArray(1, EOT) + "\r";
const QStringList kRecords{"H|\\^&|||M600", "R|1|^^^GLU|5.2", "L|1|N"};

} // namespace

TEST(DeviceTcp, SettingsComeFromTheParamsLines)
{
    const struct {
        const char* params;
        int port;
        const char* ip;
        QStringList peers;
    } cases[] = {
        {"", 1024, "", {}},
        {"Port=5001\r\nIP=192.168.1.10\r\nPeerIP=192.168.1.50", 5001, "192.168.1.10", {"192.168.1.50"}},
        {"Port=abc", 1024, "", {}},
        {"Port=70000", 1024, "", {}},
        {"Port=0", 1024, "", {}},
        {"CheckSum=NO\nport=4100\nPeerIP=10.0.0.5, 10.0.0.6;10.0.0.7", 4100, "", {"10.0.0.5", "10.0.0.6", "10.0.0.7"}},
    };
    for (const auto& c : cases) {
        const DeviceTcpSettings s = DeviceTcpSettings::fromParams(QString::fromLatin1(c.params));
        EXPECT_EQ(s.Port, c.port) << c.params;
        EXPECT_EQ(s.Address, QString::fromLatin1(c.ip)) << c.params;
        EXPECT_EQ(s.Peers, c.peers) << c.params;
    }
    DeviceTcpSettings s;
    EXPECT_TRUE(s.allows(QStringLiteral("10.1.1.1")));
    s.Peers = {QStringLiteral("10.1.1.1")};
    EXPECT_TRUE(s.allows(QStringLiteral("10.1.1.1")));
    EXPECT_TRUE(s.allows(QStringLiteral("::ffff:10.1.1.1")));
    EXPECT_FALSE(s.allows(QStringLiteral("10.1.1.2")));
}

TEST(DeviceTcp, ChunksArriveOnTheOwnersThreadAndWritesGoBack)
{
    QByteArray received;
    Qt::HANDLE receivedOn = nullptr;
    DeviceTcpServer server;
    server.setSettings(loopback());
    server.setReceiver([&](const QByteArray& chunk) {
        received += chunk;
        receivedOn = QThread::currentThreadId();
    });
    QSignalSpy connected(&server, &DeviceTcpServer::connected);
    QSignalSpy disconnected(&server, &DeviceTcpServer::disconnected);
    EXPECT_THROW(server.write("x"), DeviceError);   // no device yet
    server.start();
    ASSERT_TRUE(server.isActive());
    ASSERT_GT(server.listeningPort(), 0);

    {
        TcpDevice device(server.listeningPort());
        ASSERT_TRUE(waitUntil([&] { return connected.size() == 1; }));
        EXPECT_EQ(connected.at(0).at(0).toString(), QStringLiteral("127.0.0.1"));
        device.deviceWrite(kMessage);
        ASSERT_TRUE(waitUntil([&] { return received.size() == kMessage.size(); }));
        EXPECT_EQ(received, kMessage);
        EXPECT_EQ(receivedOn, QThread::currentThreadId());
        server.write(QByteArray(1, ACK));
        EXPECT_EQ(readFrom(device, 1), QByteArray(1, ACK));
    }
    ASSERT_TRUE(waitUntil([&] { return disconnected.size() == 1; }));
    EXPECT_FALSE(server.hasDevice());
    // The next device is served as the first was.
    TcpDevice again(server.listeningPort());
    ASSERT_TRUE(waitUntil([&] { return connected.size() == 2; }));
    server.stop();
    EXPECT_FALSE(server.isActive());
    // Stopping closed the connection: the device sees its end.
    EXPECT_TRUE(readFrom(again, 1, 500).isEmpty());
    EXPECT_TRUE(again.closedByPeer());
}

TEST(DeviceTcp, AnUnlistedPeerAndASecondDeviceAreRefused)
{
    DeviceTcpServer server;
    server.setSettings(loopback(QStringLiteral("127.0.0.2")));
    QSignalSpy connected(&server, &DeviceTcpServer::connected);
    QSignalSpy refused(&server, &DeviceTcpServer::refused);
    server.start();
    {
        TcpDevice stranger(server.listeningPort(), QStringLiteral("127.0.0.1"));
        ASSERT_TRUE(waitUntil([&] { return refused.size() == 1; }));
        EXPECT_EQ(refused.at(0).at(0).toString(), QStringLiteral("127.0.0.1"));
        EXPECT_TRUE(refused.at(0).at(1).toString().contains(QStringLiteral("no está autorizada")));
        readFrom(stranger, 1, 300);
        EXPECT_TRUE(stranger.closedByPeer());
    }
    TcpDevice analyzer(server.listeningPort(), QStringLiteral("127.0.0.2"));
    ASSERT_TRUE(waitUntil([&] { return connected.size() == 1; }));
    TcpDevice second(server.listeningPort(), QStringLiteral("127.0.0.2"));
    ASSERT_TRUE(waitUntil([&] { return refused.size() == 2; }));
    EXPECT_TRUE(refused.at(1).at(1).toString().contains(QStringLiteral("ya hay un equipo conectado")));
    EXPECT_TRUE(server.hasDevice());
    EXPECT_EQ(connected.size(), 1);
}

TEST(DeviceTcp, StartRefusesABusyPortAndABadAddressInSpanish)
{
    DeviceTcpServer first;
    first.setSettings(loopback());
    first.start();
    DeviceTcpSettings same = loopback();
    same.Port = first.listeningPort();
    const struct {
        DeviceTcpSettings settings;
        const char* message;
    } cases[] = {
        {same, "No fue posible escuchar en el puerto 127.0.0.1:"},
        {DeviceTcpSettings::fromParams(QStringLiteral("IP=192.168.1.300\nPort=4000")), "La dirección IP 192.168.1.300 no es válida"},
        {[] { DeviceTcpSettings s; s.Port = 70000; return s; }(), "El puerto 70000 no es válido"},
    };
    for (const auto& c : cases) {
        DeviceTcpServer server;
        server.setSettings(c.settings);
        try {
            server.start();
            FAIL() << c.message;
        } catch (const DeviceError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message))) << e.message().toStdString();
        }
        EXPECT_FALSE(server.isActive());
    }
}

TEST(DeviceTcp, StoppingLetsAHandlerWaitingOnTheOwnerGo)
{
    std::atomic<int> calls{0};
    std::atomic<bool> answered{true};
    std::atomic<bool> waiting{false};
    DeviceTcpServer server;
    server.setSettings(loopback());
    server.setExecute([&](DeviceTcpConnection& c) {
        c.readByte(-1);
        waiting = true;
        // The owner's thread is busy in the test: the call waits until the stop.
        answered = server.callOnOwner([&] { ++calls; });
    });
    server.start();
    TcpDevice device(server.listeningPort());
    device.deviceWrite("x");
    QElapsedTimer t;
    t.start();
    while (!waiting && t.elapsed() < 3000)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(waiting);
    server.stop();   // no events run meanwhile: stop must not wait on the handler's call
    EXPECT_FALSE(answered);
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0);   // the call that was let go never runs
}

TEST(DeviceTcp, AnErrorEscapingTheHandlerEndsTheConnectionAndIsReported)
{
    DeviceTcpServer server;
    server.setSettings(loopback());
    server.setExecute([&](DeviceTcpConnection& c) {
        const char b = c.readByte(-1);
        if (b == '!')
            throw DeviceError(QStringLiteral("trama no válida"));
        server.callOnOwner([&] { c.writeByte(b); });
    });
    QSignalSpy failed(&server, &DeviceTcpServer::failed);
    QSignalSpy disconnected(&server, &DeviceTcpServer::disconnected);
    server.start();
    TcpDevice device(server.listeningPort());
    device.deviceWrite("a");
    EXPECT_EQ(readFrom(device, 1), "a");
    device.deviceWrite("!");
    ASSERT_TRUE(waitUntil([&] { return disconnected.size() == 1; }));
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed.at(0).at(0).toString(), QStringLiteral("trama no válida"));
    // The device leaving is no error.
    TcpDevice next(server.listeningPort());
    next.deviceWrite("b");
    EXPECT_EQ(readFrom(next, 1), "b");
    next.close();
    ASSERT_TRUE(waitUntil([&] { return disconnected.size() == 2; }));
    EXPECT_EQ(failed.size(), 1);
}

TEST(DeviceTcp, OneBlockingLinkReadsTheSameOverASerialPortAndASocket)
{
    const auto play = [](DeviceEnd& device) {
        QByteArray answers;
        device.deviceWrite(kMessage.left(1));
        answers += readFrom(device, 1);
        // Records in pieces, as a device's writes arrive.
        for (const QByteArray& piece : {QByteArray("H|\\^&|||M6"), QByteArray("00\r"), QByteArray("R|1|^^^GLU|5.2\rL|1|N\r")})
            device.deviceWrite(piece);
        answers += readFrom(device, 3);
        device.deviceWrite(QByteArray(1, EOT) + "\r");
        return answers;
    };

    // Over a serial port: the link on a thread of its own, the channel opened there.
    PtyPair pty;
    QStringList overSerial;
    std::atomic<bool> opened{false};
    std::thread serialLink([&] {
        SerialChannel port;
        SerialSettings s;
        s.PortName = pty.devicePath();
        port.open(s);
        opened = true;
        overSerial = readMessage(port);
    });
    ASSERT_TRUE(waitUntil([&] { return opened.load(); }));
    const QByteArray serialAnswers = play(pty);
    serialLink.join();

    // Over the socket: the same function as the connection's handler.
    QStringList overTcp;
    std::atomic<bool> done{false};
    DeviceTcpServer server;
    server.setSettings(loopback());
    server.setExecute([&](DeviceTcpConnection& c) {
        if (done) {
            c.readByte(-1);   // the message is read; wait for the device to leave
            return;
        }
        overTcp = readMessage(c);
        done = true;
    });
    server.start();
    TcpDevice device(server.listeningPort());
    const QByteArray tcpAnswers = play(device);
    ASSERT_TRUE(waitUntil([&] { return done.load(); }));

    EXPECT_EQ(overSerial, kRecords);
    EXPECT_EQ(overTcp, kRecords);
    EXPECT_EQ(serialAnswers, QByteArray(4, ACK));
    EXPECT_EQ(tcpAnswers, serialAnswers);
}

TEST(DeviceTcp, ReadsTimeOutAndKeepWhatCameWithoutALineEnd)
{
    // The rest of the line is sent only once the first read has given up, however late the
    // connection's thread starts on a loaded machine.
    std::atomic<int> step{0};
    std::atomic<bool> gaveUp{false};
    QStringList seen;
    DeviceTcpServer server;
    server.setSettings(loopback());
    server.setExecute([&](DeviceTcpConnection& c) {
        if (step > 0) {
            c.readByte(-1);
            return;
        }
        try {
            c.readUntil('\n', 100, 150);
        } catch (const DeviceError& e) {
            seen << e.message();
        }
        gaveUp = true;
        seen << QString::fromLatin1(c.readUntil('\n', 100, 3000));
        c.writeLine("OK");
        step = 1;
    });
    server.start();
    TcpDevice device(server.listeningPort());
    device.deviceWrite("AB");
    ASSERT_TRUE(waitUntil([&] { return gaveUp.load(); }, 10000));
    device.deviceWrite("C\n");
    EXPECT_EQ(readFrom(device, 4), "OK\r\n");
    ASSERT_TRUE(waitUntil([&] { return step.load() == 1; }));
    ASSERT_EQ(seen.size(), 2);
    EXPECT_TRUE(seen[0].contains(QStringLiteral("no respondió a tiempo"))) << seen[0].toStdString();
    EXPECT_EQ(seen[1], QStringLiteral("ABC\n"));
}

TEST(SignaturePadTest, TheSignatureGoesThroughAPrivateFileRemovedAfterwards)
{
    FakeSignaturePad pad;
    EXPECT_FALSE(pad.hasSignature());
    try {
        pad.WriteImageFile();
        FAIL() << "nothing was signed";
    } catch (const DeviceError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("No se ha capturado la firma en el dispositivo."));
    }
    QImage ink(30, 12, QImage::Format_RGB32);
    ink.fill(Qt::black);
    pad.sign(ink);
    QString path, other;
    {
        const SignatureFile file = pad.WriteImageFile();
        const SignatureFile second = pad.WriteImageFile();
        path = file.path();
        other = second.path();
        EXPECT_NE(path, other);   // never one shared name
        struct stat st{};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        ASSERT_EQ(::stat(QFile::encodeName(QFileInfo(path).path()).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), "bmp");
        EXPECT_EQ(reader.read().size(), QSize(30, 12));
    }
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(path).path()));
    pad.ClearTablet();
    EXPECT_FALSE(pad.hasSignature());
}

TEST(SignaturePadTest, TheCanvasPadIsClearedAndGivesTheInkSigned)
{
    QWidget dialog;
    std::unique_ptr<SignaturePad> pad = SignaturePad::create(&dialog);
    auto* canvas = qobject_cast<SignatureCanvas*>(pad->widget());
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->objectName(), QStringLiteral("SigPlus1"));
    canvas->resize(200, 80);
    dialog.show();
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(canvas, QPoint(40, 20));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(40, 20));
    EXPECT_TRUE(pad->hasSignature());
    EXPECT_FALSE(pad->signature().isNull());
    pad->ClearTablet();
    EXPECT_FALSE(pad->hasSignature());

    // A test's fake takes the canvas's place while installed.
    SignaturePad::setMaker([](QWidget*) { return std::make_unique<FakeSignaturePad>(); });
    EXPECT_FALSE(SignaturePad::create(&dialog)->widget());
    SignaturePad::setMaker({});
    EXPECT_TRUE(SignaturePad::create(&dialog)->widget());
}
