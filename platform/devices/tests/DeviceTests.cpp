// Serial link through a pseudo-terminal pair, the scanner and camera stand-ins chosen by
// the settings, the signature pad's crop and the font dialog service.
#include "doubles/FakeByteChannel.h"
#include "doubles/PtyPair.h"

#include "platform/devices/CameraService.h"
#include "platform/devices/DeviceSettings.h"
#include "platform/devices/FontDialogService.h"
#include "platform/devices/ScannerKeyTranslator.h"
#include "platform/devices/ScannerSelection.h"
#include "platform/devices/ScannerService.h"
#include "platform/devices/SerialChannel.h"
#include "platform/devices/SignatureCanvas.h"
#include "platform/devices/SignaturePad.h"
#include "platform/devices/tests/doubles/FakeSignaturePad.h"
#include "platform/rtl/ProgramFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {
SerialSettings settingsFor(const PtyPair& pty, int timeoutMs = 2000)
{
    SerialSettings s;
    s.PortName = pty.devicePath();
    s.BaudRate = 9600;
    s.ReadTimeoutMs = timeoutMs;
    return s;
}
} // namespace

TEST(Serial, AFrameEchoesThroughThePtyPair)
{
    PtyPair pty;
    pty.startEcho();
    SerialChannel port;
    port.open(settingsFor(pty));
    ASSERT_TRUE(port.isOpen());
    // An analyzer frame: STX, text, ETX, checksum, CR LF.
    const QByteArray frame = QByteArray("\x02") + "1H|\\^&|||ANALIZADOR" + "\x03" + "A7\r\n";
    port.writeAll(frame);
    EXPECT_EQ(port.readUntil('\n', 1024, 2000), frame);
    // Exact reads through the shared byte-channel interface.
    ByteChannel& channel = port;
    channel.writeAll("\x06", 1);
    char ack = 0;
    channel.readExact(&ack, 1);
    EXPECT_EQ(ack, '\x06');
}

TEST(Serial, SilenceGarbageAndBadPortsAreSpanishErrorsWithNothingLost)
{
    PtyPair pty;
    SerialChannel port;
    port.open(settingsFor(pty, 200));
    char buf[4];
    try {
        port.readExact(buf, 4);
        FAIL() << "a silent device must fail";
    } catch (const DeviceError& e) {
        EXPECT_TRUE(e.message().contains("no respondió a tiempo")) << e.message().toStdString();
    }
    // A frame cut by the time-out is kept for the next read.
    pty.deviceWrite("AB");
    EXPECT_THROW(port.readUntil('\n', 100, 200), DeviceError);
    pty.deviceWrite("C\n");
    EXPECT_EQ(port.readUntil('\n', 100, 1000), "ABC\n");
    // A device that never ends its frame does not grow memory without bound.
    pty.deviceWrite(QByteArray(64, 'x'));
    EXPECT_THROW(port.readUntil('\n', 32, 1000), DeviceError);

    const struct { const char* port; int baud; const char* message; } bad[] = {
        {"", 9600, "No se ha especificado el puerto serie"},
        {"/dev/no-existe-este-puerto", 9600, "No se pudo abrir el puerto serie /dev/no-existe-este-puerto"},
        {"ttyS0", 0, "la configuración de la línea no es válida"},
    };
    for (const auto& b : bad) {
        SerialChannel p;
        SerialSettings s;
        s.PortName = b.port;
        s.BaudRate = b.baud;
        try {
            p.open(s);
            FAIL() << b.port;
        } catch (const DeviceError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(b.message))) << e.message().toStdString();
        }
        EXPECT_FALSE(p.isOpen());
    }
}

TEST(Serial, FakeChannelKeepsWritesAndFailsWhenTheDeviceIsSilent)
{
    FakeByteChannel fake;
    fake.queue("OK");
    ByteChannel& ch = fake;
    ch.writeAll("PING", 4);
    char two[2];
    ch.readExact(two, 2);
    EXPECT_EQ(QByteArray(two, 2), "OK");
    EXPECT_EQ(fake.written(), "PING");
    EXPECT_THROW(ch.readExact(two, 1), DeviceError);
}

TEST(StandIns, ScannerAndCameraReturnTheirFileWhenTheSettingsSaySo)
{
    QTemporaryDir dir;
    QImage page(40, 30, QImage::Format_RGB32);
    page.fill(Qt::blue);
    ASSERT_TRUE(page.save(dir.filePath("pagina.png")));
    QImage face(20, 20, QImage::Format_RGB32);
    face.fill(Qt::green);
    ASSERT_TRUE(face.save(dir.filePath("foto.png")));
    {
        QFile ini(dir.filePath("quorla.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[SERVER]\r\nServer=127.0.0.1\r\n[DISPOSITIVOS]\r\nEscaner=ARCHIVO\r\nEscanerArchivo=pagina.png\r\n"
                  "Camara=archivo\r\nCamaraArchivo=" + dir.filePath("foto.png").toUtf8() + "\r\n");
    }
    const QString previous = ProgramFolder::path();
    ProgramFolder::setPath(dir.path() + "/");
    ProgramFolder::setProgramName("quorla");
    ScannerService::setInstance(nullptr);
    CameraService::setInstance(nullptr);
    const QImage scanned = ScannerService::instance().scan({});
    const QImage taken = CameraService::instance().takePicture(nullptr);
    EXPECT_EQ(scanned.size(), QSize(40, 30));
    EXPECT_EQ(scanned.pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_EQ(taken.size(), QSize(20, 20));
    EXPECT_EQ(taken.pixelColor(5, 5), QColor(Qt::green));

    // A stand-in whose file is missing or is no image says so.
    FileScannerService missing(dir.filePath("no-esta.png"));
    QFile notImage(dir.filePath("texto.png"));
    ASSERT_TRUE(notImage.open(QIODevice::WriteOnly));
    notImage.write("no es una imagen");
    notImage.close();
    FileCameraService broken(notImage.fileName());
    for (const auto& call : {std::function<void()>([&] { missing.scan({}); }),
                             std::function<void()>([&] { broken.takePicture(nullptr); })}) {
        try {
            call();
            ADD_FAILURE() << "a bad stand-in file must fail";
        } catch (const DeviceError& e) {
            EXPECT_TRUE(e.message().startsWith("No se pudo leer la imagen")) << e.message().toStdString();
        }
    }
    // Without the section: the machine's own devices.
    EXPECT_EQ(DeviceSettings::fromIni(dir.filePath("otro.ini")).Scanner, DeviceSettings::Source::Device);
    ProgramFolder::setPath(previous);
    ScannerService::setInstance(nullptr);
    CameraService::setInstance(nullptr);
}

// A window's scanner: the only source taken at once, one of several picked the first
// time only, no source or a closed list leaving nothing taken.
TEST(ScannerSelection, TheSourceIsTakenOnceAndKeptForLaterPages)
{
    FakeScannerService fake;
    ScopedScannerService scoped(fake);
    RecordingScannerSourceChooser chooser;
    ScopedScannerSourceChooser scopedChooser(chooser);
    QImage page(40, 60, QImage::Format_RGB32);
    page.fill(Qt::white);
    fake.pages = {page};

    ScannerSelection none;
    EXPECT_FALSE(none.chooseSource(nullptr));
    EXPECT_EQ(none.acquireOne(), std::nullopt);

    fake.sources = {"uno - Canon LiDE"};
    ScannerSelection one;
    EXPECT_TRUE(one.chooseSource(nullptr));
    EXPECT_TRUE(chooser.offered().isEmpty());
    ASSERT_TRUE(one.acquireOne().has_value());
    EXPECT_EQ(fake.requests.last().Device, "uno - Canon LiDE");

    fake.sources = {"uno - Canon LiDE", "dos - Epson DS"};
    ScannerSelection closed;
    chooser.close();
    EXPECT_FALSE(closed.chooseSource(nullptr));
    EXPECT_TRUE(closed.selected().isEmpty());

    ScannerSelection two;
    chooser.answer(1);
    EXPECT_TRUE(two.chooseSource(nullptr));
    EXPECT_TRUE(two.chooseSource(nullptr));
    EXPECT_EQ(chooser.offered().size(), 2);   // the closed list and this window's first choice
    ASSERT_TRUE(two.acquireOne().has_value());
    EXPECT_EQ(fake.requests.last().Device, "dos - Epson DS");

    fake.failure = "el papel se atascó";
    EXPECT_THROW(two.acquireOne(), DeviceError);
}

TEST(Signature, InkIsCroppedToItsBoxInclusive)
{
    SignatureCanvas pad(nullptr, "imFirma");
    pad.resize(200, 100);
    pad.PenWidth = 1;
    pad.show();
    EXPECT_TRUE(pad.isEmpty());
    EXPECT_TRUE(pad.signature().isNull());
    // A 10 x 10 square of ink: from (30,40) to (39,49), both ends drawn.
    QTest::mousePress(&pad, Qt::LeftButton, {}, QPoint(30, 40));
    for (const QPoint p : {QPoint(39, 40), QPoint(39, 49), QPoint(30, 49)})
        QTest::mouseMove(&pad, p);
    QTest::mouseRelease(&pad, Qt::LeftButton, {}, QPoint(30, 40));
    EXPECT_FALSE(pad.isEmpty());
    const QImage sig = pad.signature();
    EXPECT_EQ(sig.size(), QSize(10, 10));
    EXPECT_EQ(sig.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(sig.pixelColor(9, 9), QColor(Qt::black));
    EXPECT_EQ(sig.pixelColor(5, 5), QColor(Qt::white));
    EXPECT_FALSE(pad.signaturePng().isEmpty());
    // A single press is a dot.
    pad.Clear();
    QTest::mouseClick(&pad, Qt::LeftButton, {}, QPoint(70, 20));
    EXPECT_EQ(pad.signature().size(), QSize(1, 1));
}

TEST(Signature, TheWholePadComesBackAndCropsInclusiveOfBothEdges)
{
    SignatureCanvas pad(nullptr, "imFirma");
    pad.resize(240, 100);
    pad.show();
    // Untouched: a white picture of the pad's size, no ink.
    const QImage blank = pad.picture();
    EXPECT_EQ(blank.size(), QSize(240, 100));
    EXPECT_TRUE(SignatureCanvas::inkBox(blank).isEmpty());
    EXPECT_TRUE(SignatureCanvas::cropToInk(blank).isNull());
    EXPECT_TRUE(SignatureCanvas::cropToInk(QImage()).isNull());

    QTest::mousePress(&pad, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(&pad, QPoint(50, 30));
    QTest::mouseRelease(&pad, Qt::LeftButton, {}, QPoint(50, 30));
    const QImage drawn = pad.picture();
    EXPECT_EQ(drawn.size(), QSize(240, 100));
    EXPECT_FALSE(SignatureCanvas::inkBox(drawn).isEmpty());

    // Any colour but pure white is ink; the box keeps its last row and column.
    QImage square(40, 30, QImage::Format_RGB32);
    square.fill(Qt::white);
    QPainter(&square).fillRect(QRect(5, 7, 10, 10), QColor(0xFE, 0xFF, 0xFF));
    EXPECT_EQ(SignatureCanvas::inkBox(square), QRect(5, 7, 10, 10));
    EXPECT_EQ(SignatureCanvas::cropToInk(square).size(), QSize(10, 10));
    QImage corner(8, 8, QImage::Format_RGB32);
    corner.fill(Qt::white);
    corner.setPixelColor(7, 7, Qt::black);
    EXPECT_EQ(SignatureCanvas::cropToInk(corner).size(), QSize(1, 1));
}

TEST(Signature, APenOnATabletDrawsAsTheLeftButton)
{
    SignatureCanvas pad(nullptr, "imFirma");
    pad.resize(200, 100);
    pad.show();
    const auto tablet = [&](QEvent::Type type, QPointF at) {
        QTabletEvent e(type, QPointingDevice::primaryPointingDevice(), at, pad.mapToGlobal(at), 0.5, 0, 0, 0, 0, 0,
                       Qt::NoModifier, type == QEvent::TabletRelease ? Qt::NoButton : Qt::LeftButton,
                       type == QEvent::TabletRelease ? Qt::LeftButton : Qt::NoButton);
        QApplication::sendEvent(&pad, &e);
    };
    tablet(QEvent::TabletMove, {5, 5});   // hovering draws nothing
    EXPECT_TRUE(pad.isEmpty());
    tablet(QEvent::TabletPress, {20, 10});
    tablet(QEvent::TabletMove, {60, 30});
    tablet(QEvent::TabletRelease, {60, 30});
    EXPECT_FALSE(pad.isEmpty());
    const QRect box = SignatureCanvas::inkBox(pad.picture());
    EXPECT_TRUE(box.contains(QPoint(20, 10)) && box.contains(QPoint(60, 30))) << box.x() << "," << box.y();
}

TEST(Signature, ThePadsPictureGoesThroughAPrivateFileRemovedAfterUse)
{
    FakeSignaturePad pad;
    EXPECT_THROW(pad.WriteImageFile(), DeviceError);
    QImage ink(30, 12, QImage::Format_RGB32);
    ink.fill(Qt::black);
    pad.sign(ink);
    QString path;
    QString folder;
    {
        const SignatureFile file = pad.WriteImageFile();
        path = file.path();
        folder = QFileInfo(path).absolutePath();
        ASSERT_TRUE(QFile::exists(path));
        EXPECT_EQ(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        EXPECT_EQ(QFile::permissions(folder) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), QByteArray("bmp"));
        EXPECT_EQ(reader.size(), QSize(30, 12));
        // Two hand-overs never share a file.
        const SignatureFile other = pad.WriteImageFile();
        EXPECT_NE(other.path(), path);
    }
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST(ScannerKeys, KeyPressesBecomeVirtualKeyCodes)
{
#ifdef Q_OS_WIN
    const unsigned one = 0x02, zero = 0x0B, minus = 0x0C;
#else
    const unsigned one = 10, zero = 19, minus = 20;
#endif
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        unsigned scanCode;
        int expected;
    };
    const Case cases[] = {
        {Qt::Key_Shift, Qt::ShiftModifier, "", 50, 16},
        {Qt::Key_Return, Qt::NoModifier, "\r", 36, 13},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", 104, 13},
        {Qt::Key_A, Qt::NoModifier, "a", 38, 65},        // lower-case text
        {Qt::Key_Z, Qt::ShiftModifier, "Z", 52, 90},
        {Qt::Key_P, Qt::NoModifier, "P", 33, 80},        // Caps Lock on
        {Qt::Key_0, Qt::NoModifier, "0", zero, 48},
        {Qt::Key_7, Qt::KeypadModifier, "7", 79, 55},
        {Qt::Key_Exclam, Qt::ShiftModifier, "!", one, 49},      // Shift+1 on a US layout
        {Qt::Key_Equal, Qt::ShiftModifier, "=", zero, 48},      // Shift+0 on a Spanish layout
        {Qt::Key_Underscore, Qt::ShiftModifier, "_", minus, 95},
        {Qt::Key_Ntilde, Qt::NoModifier, QString(QChar(0xF1)), 47, 0xD1},
        {Qt::Key_Control, Qt::ControlModifier, "", 37, 0},
        {Qt::Key_F5, Qt::NoModifier, "", 71, 0},
    };
    for (const Case& c : cases) {
        const QKeyEvent e(QEvent::KeyPress, c.key, c.modifiers, c.scanCode, 0, 0, c.text);
        EXPECT_EQ(ScannerKeyTranslator::virtualKey(e), c.expected) << "key " << c.key;
    }
    EXPECT_EQ(ScannerKeyTranslator::topRowDigit(one), 1);
    EXPECT_EQ(ScannerKeyTranslator::topRowDigit(zero), 0);
    EXPECT_EQ(ScannerKeyTranslator::topRowDigit(minus), -1);
    EXPECT_EQ(ScannerKeyTranslator::topRowDigit(0), -1);
}

TEST(FontDialog, AnsweredFromAScriptOrCancelled)
{
    RecordingFontDialogService fonts;
    ScopedFontDialogService scope(fonts);
    fonts.answer(QFont("DejaVu Sans", 14));
    fonts.cancel();
    QFont f("DejaVu Serif", 10);
    EXPECT_TRUE(FontDialogService::instance().getFont(f, nullptr, "Fuente"));
    EXPECT_EQ(f.pointSize(), 14);
    EXPECT_FALSE(FontDialogService::instance().getFont(f, nullptr, "Fuente"));
    EXPECT_EQ(f.pointSize(), 14);
    ASSERT_EQ(fonts.offered().size(), 2u);
    EXPECT_EQ(fonts.offered()[0].family(), "DejaVu Serif");
    EXPECT_EQ(fonts.captions()[1], "Fuente");
}
