// Versions read from Windows program images built here byte by byte: both header
// widths, images without a version, cut and damaged ones, and files on disk.
#include "platform/system/FileVersion.h"
#include "platform/system/tests/PeImageBuilder.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using FileVersion::Status;
using pe_test::PeSpec;
using pe_test::peImage;
using pe_test::put32;

TEST(FileVersion, ReadsTheFixedVersionOfProgramsOfBothWidths)
{
    PeSpec exe;
    exe.file[0] = 4, exe.file[1] = 0, exe.file[2] = 28, exe.file[3] = 65535;
    exe.product[0] = 4, exe.product[1] = 1, exe.product[2] = 0, exe.product[3] = 0;
    PeSpec dll = exe;
    dll.bits64 = true;
    dll.file[0] = 10, dll.file[1] = 2, dll.file[2] = 3, dll.file[3] = 1;
    const struct { PeSpec spec; const char* file; const char* product; } cases[] = {
        {exe, "4.0.28.65535", "4.1.0.0"},
        {dll, "10.2.3.1", "4.1.0.0"},
    };
    for (const auto& c : cases) {
        const FileVersion::Info info = FileVersion::read(peImage(c.spec));
        ASSERT_EQ(info.status, Status::Found) << info.problem.toStdString();
        EXPECT_EQ(info.file.text(), c.file);
        EXPECT_EQ(info.product.text(), c.product);
    }
    EXPECT_LT(FileVersion::read(peImage(exe)).file, FileVersion::read(peImage(dll)).file);
}

TEST(FileVersion, TellsAProgramWithoutVersionFromOtherFiles)
{
    PeSpec noResources;
    noResources.withResources = false;
    PeSpec otherResources;
    otherResources.withVersion = false;
    QByteArray dosOnly = peImage(PeSpec{});
    dosOnly.replace(pe_test::kPeAt, 4, "NE\0\0");
    const struct { QByteArray bytes; Status status; } cases[] = {
        {peImage(noResources), Status::NoVersion},
        {peImage(otherResources), Status::NoVersion},
        {dosOnly, Status::NotProgram},
        {QByteArray("{\\rtf1 no soy un programa}"), Status::NotProgram},
        {QByteArray(), Status::NotProgram},
        {QByteArray(200, 'M'), Status::NotProgram},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileVersion::read(c.bytes).status, c.status) << c.bytes.left(8).toHex().toStdString();
}

TEST(FileVersion, RefusesCutAndDamagedImagesWithoutReadingPastTheEnd)
{
    const QByteArray whole = peImage(PeSpec{});
    const int versionEnd = pe_test::kSectionRaw + pe_test::kVersionBlockAt + 92;
    // Every cut: never a version read from bytes that are not there.
    for (int n = 64; n < versionEnd; ++n) {
        const FileVersion::Info info = FileVersion::read(QByteArrayView(whole.constData(), n));
        EXPECT_EQ(info.status, Status::Damaged) << n;
        EXPECT_TRUE(info.problem.startsWith(QStringLiteral("El archivo está dañado: "))) << n;
    }
    const auto withWord = [&](int at, uint32_t value) {
        QByteArray b = whole;
        put32(b, at, value);
        return b;
    };
    const int section = pe_test::kPeAt + 24 + 224;
    const int r = pe_test::kSectionRaw;
    const QByteArray damaged[] = {
        withWord(0x3C, 0x7FFFFFF0),                          // the PE header beyond the end
        withWord(section + 20, 0xFFFFFF00),                  // section bytes beyond the end
        withWord(section + 12, 0x5000),                      // resources in no section
        withWord(r + 0x14, 0x80000000),                      // a directory that leads to itself
        withWord(r + 0x2C, 0x00000030),                      // a name that leads to data, not to a directory
        withWord(r + 0x0C, 0x0001FFFF),                      // more entries than the resources hold
        withWord(r + 0x48, 0x7FFFFFFF),                      // the version block outside every section
        withWord(r + 0x4C, 0x7FFFFFFF),                      // a version block larger than its section
        withWord(r + pe_test::kVersionBlockAt + 40, 0x12345678), // not the fixed information's signature
        withWord(r + pe_test::kVersionBlockAt, 0x0034003C),  // a block shorter than its fixed information
        withWord(pe_test::kPeAt + 24, 0x0000010C),           // an unknown optional header
    };
    for (const QByteArray& b : damaged) {
        const FileVersion::Info info = FileVersion::read(b);
        EXPECT_EQ(info.status, Status::Damaged) << &b - damaged;
        EXPECT_FALSE(info.problem.isEmpty());
    }
}

TEST(FileVersion, ReadsFilesOnDisk)
{
    QTemporaryDir dir;
    PeSpec spec;
    spec.file[0] = 3, spec.file[1] = 7;
    const QString program = dir.filePath(QStringLiteral("HEALTHSETTINGS.BPL"));
    QFile f(program);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(peImage(spec));
    f.close();
    EXPECT_EQ(FileVersion::readFile(program).file.text(), "3.7.0.0");
    QFile empty(dir.filePath(QStringLiteral("vacio.dll")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_EQ(FileVersion::readFile(empty.fileName()).status, Status::NotProgram);
    const FileVersion::Info missing = FileVersion::readFile(dir.filePath(QStringLiteral("falta.dll")));
    EXPECT_EQ(missing.status, Status::Unreadable);
    EXPECT_TRUE(missing.problem.contains(QStringLiteral("falta.dll")));
}
