// Archives written by ZipWriter read back with QuaZip: names as given, bytes equal,
// every entry deflated.
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/ZipWriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

#include <gtest/gtest.h>

#include <map>

namespace {

void writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

struct Entry {
    QByteArray data;
    int method = -1;
};

std::map<QString, Entry> readBack(QuaZip& zip)
{
    std::map<QString, Entry> out;
    if (!zip.open(QuaZip::mdUnzip))
        return out;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        zip.getCurrentFileInfo(&info);
        QuaZipFile f(&zip);
        f.open(QIODevice::ReadOnly);
        out[info.name] = Entry{f.readAll(), int(info.method)};
        f.close();
    }
    zip.close();
    return out;
}

std::map<QString, Entry> readBack(const QString& zipName)
{
    QuaZip zip(zipName);
    return readBack(zip);
}

TEST(ZipWriter, TwoFilesAndAFolderReadBackEqual)
{
    QTemporaryDir tmp;
    const QByteArray pdf = QByteArray("%PDF-1.4 ") + QByteArray(20000, 'x');
    const QByteArray xml = "<?xml version=\"1.0\"?><Factura>Ñandú</Factura>";
    writeFile(tmp.filePath("in/factura.pdf"), pdf);
    writeFile(tmp.filePath("in/AD.xml"), xml);
    writeFile(tmp.filePath("fuentes/Unidad.pas"), "unit Unidad;");
    writeFile(tmp.filePath("fuentes/sub/Form.dfm"), "object Form");
    QDir().mkpath(tmp.filePath("fuentes/vacia"));

    const QString zipName = tmp.filePath("docs_1.zip");
    writeFile(zipName, "an older archive of the same name");
    ZipWriter zip(zipName);
    zip.addFile(tmp.filePath("in/factura.pdf"), "FV1001/FV1001-35000.pdf");
    zip.addFile(tmp.filePath("in/AD.xml"));
    EXPECT_EQ(zip.addFolder(tmp.filePath("fuentes"), "Módulo/"), 2);
    zip.addData("Informe.txt", "FV1002 => Server Error: sin XML\r\n");
    EXPECT_EQ(zip.count(), 6);
    zip.close();

    const auto entries = readBack(zipName);
    std::map<QString, QByteArray> expected = {
        {"FV1001/FV1001-35000.pdf", pdf},
        {"AD.xml", xml},
        {"Módulo/Unidad.pas", "unit Unidad;"},
        {"Módulo/sub/Form.dfm", "object Form"},
        {"Módulo/vacia/", ""},
        {"Informe.txt", "FV1002 => Server Error: sin XML\r\n"},
    };
    ASSERT_EQ(entries.size(), expected.size());
    for (const auto& [name, data] : expected) {
        const auto it = entries.find(name);
        ASSERT_NE(it, entries.end()) << name.toStdString();
        EXPECT_EQ(it->second.data, data) << name.toStdString();
        EXPECT_EQ(it->second.method, Z_DEFLATED) << name.toStdString();
    }
}

TEST(ZipWriter, FolderFilesOnlyAtTheTopWhenNotRecursive)
{
    QTemporaryDir tmp;
    writeFile(tmp.filePath("PROGRAMADMIN/a.pas"), "a");
    writeFile(tmp.filePath("PROGRAMADMIN/b.dfm"), "b");
    writeFile(tmp.filePath("PROGRAMADMIN/sub/c.pas"), "c");
    ZipWriter zip(tmp.filePath("PROGRAMADMIN.zip"));
    EXPECT_EQ(zip.addFolder(tmp.filePath("PROGRAMADMIN"), QString(), false), 2);
    zip.close();
    const auto entries = readBack(tmp.filePath("PROGRAMADMIN.zip"));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries.begin()->first, "a.pas");
    EXPECT_EQ(entries.rbegin()->first, "b.dfm");
}

TEST(ZipWriter, EntryNamesThatWouldUnpackElsewhereAreRefused)
{
    QTemporaryDir tmp;
    const QString zipName = tmp.filePath("nombres.zip");
    ZipWriter zip(zipName);
    for (const char* bad : {"../x.txt", "a/../../x.txt", "..", "a\\..\\..\\x.txt", "/etc/x", "\\x.txt", "C:x.txt",
                            "C:/x.txt", "d:\\x"}) {
        try {
            zip.addData(QString::fromLatin1(bad), "x");
            ADD_FAILURE() << "accepted: " << bad;
        } catch (const FileError& e) {
            EXPECT_TRUE(e.message().contains("no es válido para una entrada")) << e.message().toStdString();
        }
    }
    for (const char* good : {"a.txt", "carpeta/b.txt", "..a/c.txt", "a..b.txt"})
        zip.addData(QString::fromLatin1(good), "y");
    zip.close();
    QStringList names;
    for (const auto& [name, entry] : readBack(zipName))
        names << name;
    EXPECT_EQ(names, (QStringList{"..a/c.txt", "a..b.txt", "a.txt", "carpeta/b.txt"}));
}

TEST(ZipWriter, ErrorsNameTheFileAndDiscardLeavesNothing)
{
    QTemporaryDir tmp;
    const QString zipName = tmp.filePath("vacio.zip");
    {
        ZipWriter zip(zipName);
        try {
            zip.addFile(tmp.filePath("no-existe.pdf"));
            ADD_FAILURE() << "a missing file was added";
        } catch (const FileError& e) {
            EXPECT_TRUE(e.message().contains("no-existe.pdf")) << e.message().toStdString();
        }
        EXPECT_THROW(zip.addFolder(tmp.filePath("no-existe")), FileError);
        EXPECT_THROW(zip.addData(QString(), "x"), FileError);
        zip.discard();
        EXPECT_THROW(zip.addData("a.txt", "x"), FileError);
    }
    EXPECT_FALSE(QFile::exists(zipName));

    EXPECT_THROW(ZipWriter(tmp.filePath("no/existe/la/carpeta.zip")), FileError);
}

} // namespace

// A package built in memory: the same archive in the buffer, nothing on disk; a
// discarded one leaves the caller's buffer alone.
TEST(ZipWriter, ArchiveInMemoryReadsBackLikeAFile)
{
    QBuffer buffer;
    {
        ZipWriter zip(&buffer, QStringLiteral("z900FV1.zip"));
        zip.addData("ADFV1.xml", "<x/>");
        zip.addData("FVFV1.pdf", QByteArray("%PDF-1.4 ") + QByteArray(5000, 'p'));
        zip.close();
    }
    const QByteArray bytes = buffer.data();
    ASSERT_TRUE(bytes.startsWith("PK"));
    QBuffer in;
    in.setData(bytes);
    QuaZip zip(&in);
    const auto entries = readBack(zip);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries.at("ADFV1.xml").data, "<x/>");
    EXPECT_EQ(entries.at("FVFV1.pdf").method, Z_DEFLATED);
    EXPECT_THROW(ZipWriter(nullptr, QStringLiteral("x.zip")), FileError);
}

// What unpacks the archive sees of each entry: a program keeps its execute bit, a file
// its time (to the two seconds ZIP keeps), an empty folder is an entry of its own, and an
// archive closed by its destructor alone is whole.
TEST(ZipWriter, ModeTimeAndFoldersTravelWithTheEntries)
{
    QTemporaryDir tmp;
    const QString program = tmp.filePath("actualizar.sh");
    writeFile(program, "#!/bin/sh\necho listo\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                       | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    const QDateTime when(QDate(2024, 3, 10), QTime(14, 22, 37));
    {
        QFile f(program);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    }
    QDir().mkpath(tmp.filePath("carpeta/vacia"));
    const QString zipName = tmp.filePath("paquete.zip");
    {
        ZipWriter zip(zipName);
        zip.setCompressionLevel(1);
        zip.addFile(program);
        zip.addFolder(tmp.filePath("carpeta"), "carpeta");
    }

    QuaZip zip(zipName);
    ASSERT_TRUE(zip.open(QuaZip::mdUnzip));
    std::map<QString, QuaZipFileInfo64> info;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 i;
        zip.getCurrentFileInfo(&i);
        info[i.name] = i;
    }
    zip.close();
    ASSERT_EQ(info.size(), 2u);
    const QuaZipFileInfo64& p = info.at("actualizar.sh");
    EXPECT_TRUE(p.getPermissions() & QFile::ExeOwner);
    EXPECT_FALSE(p.getPermissions() & QFile::WriteOther);
    EXPECT_EQ(p.dateTime, QDateTime(QDate(2024, 3, 10), QTime(14, 22, 36)));
    ASSERT_EQ(info.count("carpeta/vacia/"), 1u);
    EXPECT_EQ(info.at("carpeta/vacia/").uncompressedSize, 0u);
}
