#include "framework/clientruntime/ClientAppUnt.h"
#include "framework/clientruntime/ShellUnt.h"
#include "framework/clientruntime/iniFilesUnt.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/BitmapList.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/MessageService.h"
#include "platform/system/DesktopService.h"
#include "platform/system/SystemInfo.h"
#include "platform/system/tests/PeImageBuilder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
void writeFile(const QString& path, const QByteArray& data = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

struct ProgramDir : ::testing::Test {
    QTemporaryDir tmp;
    QString dir;
    void SetUp() override
    {
        dir = tmp.path() + "/";
        ProgramFolder::setPath(tmp.path());
    }
    void TearDown() override { ProgramFolder::setPath(QString()); }
};
} // namespace

TEST_F(ProgramDir, VerNombreArchivoGivesAFreeName)
{
    EXPECT_EQ(VerNombreArchivo(dir, "Ventas.2024", "xlsx"), dir + "Ventas2024_1.xlsx");

    // A previous export that is not open is replaced.
    writeFile(dir + "Ventas2024_1.xlsx");
    EXPECT_EQ(VerNombreArchivo(dir, "Ventas.2024", "xlsx"), dir + "Ventas2024_1.xlsx");
    EXPECT_FALSE(QFile::exists(dir + "Ventas2024_1.xlsx"));

    // One still open in the spreadsheet program is kept.
    writeFile(dir + "Ventas2024_1.xlsx");
    writeFile(dir + ".~lock.Ventas2024_1.xlsx#");
    EXPECT_EQ(VerNombreArchivo(dir, "Ventas.2024", "xlsx"), dir + "Ventas2024_2.xlsx");
    EXPECT_TRUE(QFile::exists(dir + "Ventas2024_1.xlsx"));

    // Names from data cannot leave the folder; the folder may lack its separator.
    EXPECT_EQ(VerNombreArchivo(tmp.path(), "..\\..\\etc/C:$x", "txt"), dir + "etcCx_1.txt");
}

TEST_F(ProgramDir, FoldersBesideTheProgram)
{
    EXPECT_EQ(GetTempDirectory(), dir + "Temp/");
    EXPECT_TRUE(QFileInfo(dir + "Temp").isDir());
    VerificarCarpeta(dir + "Exportar");
    VerificarCarpeta(dir + "Exportar"); // already there
    EXPECT_TRUE(QFileInfo(dir + "Exportar").isDir());
    EXPECT_THROW(VerificarCarpeta(dir + "falta/hija"), FileError);

    SystemInfo::setComputerName("CAJA-01");
    EXPECT_EQ(GetPCName(), "CAJA-01");
    // An administrator's name for the workstation wins over the host's.
    setIniParam("CLIENT", "PuestoPC", " PUESTO-CAJA1 ", getProgramIniFile());
    EXPECT_EQ(GetPCName(), "PUESTO-CAJA1");
    setIniParam("CLIENT", "PuestoPC", "", getProgramIniFile());
    EXPECT_EQ(GetPCName(), "CAJA-01");
    SystemInfo::setComputerName(QString());
    EXPECT_LE(GetPCName().size(), 256);
}

TEST_F(ProgramDir, VerArchivoOpensOnlyDocuments)
{
    RecordingDesktopService desktop;
    ScopedDesktopService scoped(desktop);
    verArchivo(dir + "Informe.PDF");
    verArchivo(dir + "script.sh");
    verArchivo(dir + "Programa.exe");
    desktop.openSucceeds = false;
    verArchivo(dir + "Libro.xlsx");
    EXPECT_EQ(desktop.opened, QStringList({dir + "Informe.PDF", dir + "Libro.xlsx"}));
    EXPECT_EQ(desktop.revealed, QStringList({dir + "script.sh", dir + "Programa.exe", dir + "Libro.xlsx"}));
}

TEST_F(ProgramDir, ADocumentNoProgramOpensIsShownByTheProgramOrItsPlaceIsTold)
{
    RecordingDesktopService desktop;
    ScopedDesktopService scoped(desktop);
    RecordingMessageService messages;
    ScopedMessageService scopedMessages(messages);
    desktop.openSucceeds = false;
    verArchivo(dir + "Errores.txt");
    EXPECT_EQ(desktop.revealed, QStringList{dir + "Errores.txt"});
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.lastText().endsWith(QDir::toNativeSeparators(dir + "Errores.txt"))) << messages.lastText().toStdString();

    // With the program's own window: the file goes there, nothing else happens.
    QStringList shown;
    setUnopenedFileHandler([&](const QString& f) { shown << f; });
    verArchivo(dir + "Errores.txt");
    verArchivo(dir + "script.sh");   // a program is still only shown in its folder
    setUnopenedFileHandler({});
    EXPECT_EQ(shown, QStringList{dir + "Errores.txt"});
    EXPECT_EQ(desktop.revealed.size(), 2);
    EXPECT_EQ(messages.texts().size(), 1);
}

TEST_F(ProgramDir, FileDatesOfWritableFilesOnly)
{
    const QString f = dir + "Home.bpl";
    writeFile(f);
    const QDateTime when = naive::dateTime(2024, 3, 1, 8, 30, 15);
    setFileDate(f, when);
    EXPECT_EQ(getFileDate(f), when);

    const QDateTime zero = naive::fromSerial(0);
    EXPECT_EQ(getFileDate(dir + "falta.bpl"), zero);
    setFileDate(dir + "falta.bpl", when); // ignored
    EXPECT_FALSE(QFile::exists(dir + "falta.bpl"));

    const QString ro = dir + "SoloLectura.bpl";
    writeFile(ro);
    QFile::setPermissions(ro, QFileDevice::ReadOwner | QFileDevice::ReadUser);
    EXPECT_EQ(getFileDate(ro), zero);

    const QString open = dir + "Abierto.xlsx";
    writeFile(open);
    writeFile(dir + ".~lock.Abierto.xlsx#");
    EXPECT_EQ(getFileDate(open), zero);
}

TEST_F(ProgramDir, GetAppVersionReadsTheEmbeddedMarker)
{
    const QByteArray marker = QByteArray("@@QUORLA-FILE-") + "VERSION@@";
    struct Case { QByteArray content; const char* version; };
    const Case cases[] = {
        {"ELF..." + marker + "2.1.0.10@@...", "2.1.0.10"},
        {marker + "\0\0junk" + QByteArray(3, '@') + marker + "3.4@@", "3.4.0.0"},
        {QByteArray((1 << 20) - 10, 'x') + marker + "5.6.7.8@@", "5.6.7.8"}, // across chunks
        {marker + "1.x.0.0@@", "0.0.0.0"},
        {"sin marca", "0.0.0.0"},
        {"", "0.0.0.0"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString f = dir + QString("f%1.so").arg(n++);
        writeFile(f, c.content);
        EXPECT_EQ(GetAppVersion(f), c.version) << n;
    }
    EXPECT_EQ(GetAppVersion(dir + "falta.so"), "0.0.0.0");

    // A Windows library answers with its version resource, the marker aside; one without
    // a resource falls back to the marker.
    pe_test::PeSpec bpl;
    bpl.file[0] = 4, bpl.file[1] = 0, bpl.file[2] = 28, bpl.file[3] = 3;
    writeFile(dir + "HEALTHSETTINGS.BPL", pe_test::peImage(bpl) + marker + "9.9@@");
    EXPECT_EQ(GetAppVersion(dir + "HEALTHSETTINGS.BPL"), "4.0.28.3");
    pe_test::PeSpec bare;
    bare.withVersion = false;
    writeFile(dir + "SINRECURSO.BPL", pe_test::peImage(bare) + marker + "9.9@@");
    EXPECT_EQ(GetAppVersion(dir + "SINRECURSO.BPL"), "9.9.0.0");

    // Our own libraries carry the project's version.
    const QString lib = qEnvironmentVariable("QUORLA_TEST_BINARY_DIR") + "/bin/libClientRuntime.so";
    if (QFile::exists(lib))
        EXPECT_EQ(GetAppVersion(lib), QString(QUORLA_VERSION));
}

TEST(VersionReciente, ComparesFieldByField)
{
    struct Case { const char* a; const char* b; bool newer; };
    const Case cases[] = {
        {"2.1.0.10", "2.1.0.9", true}, {"2.1.0.9", "2.1.0.10", false}, {"", "0.0.0.1", false},
        {"1.0.0.0", "1.0.0.0", false}, {"3.0.0.0", "2.9.9.9", true}, {"2.0.0.0", "10.0.0.0", false},
        {"7", "6", true}, {"4.0.28", "4.0.28.0", false}, {"4.0.28.0", "4.0.28", false}, {"4.1", "4.0.9", true},
        {"10.0", "9.9.9.9", true}, {"1.0.0.1", "", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VersionReciente(c.a, c.b), c.newer) << c.a << " vs " << c.b;
    EXPECT_THROW(VersionReciente("1.a.0.0", "1.0.0.0"), ConversionError);
    EXPECT_THROW(VersionReciente("1.0.0.0", "4.x"), ConversionError);
    EXPECT_THROW(VersionReciente("1..0", "1.0"), ConversionError);
}

TEST_F(ProgramDir, LoadImageAddsEachBitmapOnce)
{
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(QColor(10, 20, 30));
    small.setPixel(0, 0, qRgb(255, 0, 255));
    QDir().mkpath(dir + "Images");
    ASSERT_TRUE(small.save(dir + "Images/home.bmp", "BMP"));
    QImage big(32, 32, QImage::Format_RGB32);
    big.fill(Qt::white);
    ASSERT_TRUE(big.save(dir + "Images/Grande.bmp", "BMP"));
    writeFile(dir + "Images/Roto.bmp", "no es un bmp");
    writeFile(tmp.path() + "/Fuera.bmp");

    BitmapList list(16, 16);
    StringList loaded;
    loadImage(list, "HOME", loaded); // the file is home.bmp
    loadImage(list, "HOME", loaded);
    for (const char* ignored : {"Grande", "Roto", "Falta", "../Fuera"})
        loadImage(list, ignored, loaded);
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(loaded.toStringList(), QStringList({"HOME"}));
    EXPECT_EQ(list.indexOfName("home"), 0);
    EXPECT_EQ(qAlpha(list.image(0).pixel(0, 0)), 0);      // fuchsia is transparent
    EXPECT_EQ(list.image(0).pixel(1, 1), qRgb(10, 20, 30));

    // A strip gives one image per width.
    QImage strip(48, 16, QImage::Format_RGB32);
    strip.fill(Qt::blue);
    EXPECT_EQ(list.addMasked(strip, BitmapList::fuchsia(), "tira"), 1);
    EXPECT_EQ(list.count(), 4);
    EXPECT_FALSE(list.pixmap(3).isNull());
}
